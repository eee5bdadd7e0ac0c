#pragma once
// The document windows were designed in twips (1440 to the inch); they are placed here at
// the screen's logical DPI so that they keep their designed look at any display scale.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace nvq::docui {

inline constexpr int kTwipsPerInch = 1440;
// What a designed outer window size holds besides its client area: the border on each
// side and the caption bar.
inline constexpr int kBorderTwips = 60;
inline constexpr int kCaptionTwips = 345;

int twipsToPixelsX(double twips);
int twipsToPixelsY(double twips);
double pixelsToTwipsX(int pixels);
double pixelsToTwipsY(int pixels);

QRect twipsRect(int left, int top, int width, int height);
// The client size of a window whose outer size was designed as width x height, and back.
QSize clientSizeForOuter(double widthTwips, double heightTwips);
QSizeF outerTwipsForClient(const QSize& client);

// The size of the primary screen in twips.
QSizeF screenTwips();

}  // namespace nvq::docui
