#pragma once
// Window geometry in twips, as the windows were designed: 1440 twips are one inch at the
// screen's logical DPI, so a window keeps its designed look at any display scale.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace nvq::twips {

inline constexpr int kPerInch = 1440;

// The logical DPI of the primary screen (96 where there is no screen).
double logicalDpiX();
double logicalDpiY();

int toPixelsX(int twips);
int toPixelsY(int twips);
int fromPixelsX(int pixels);
int fromPixelsY(int pixels);
// For designed values that come from a settings file and need not be whole.
int toPixelsX(double twips);
int toPixelsY(double twips);

QPoint point(int left, int top);
QSize size(int width, int height);
QRect rect(int left, int top, int width, int height);

// Places a control inside its parent (or a window on the screen) at a designed spot.
void place(QWidget* w, int left, int top, int width, int height);
void move(QWidget* w, int left, int top);
void resize(QWidget* w, int width, int height);

// The designed outer size of a window includes its border and caption bar; the client
// area a window gets here is that size less a border each side (60 twips) and the caption
// with the border beneath it (345 and 60 twips), never less than a pixel. The windows'
// controls were placed to fill that area. outerSizeOfWindow is the way back, in twips, for
// the size a window writes to its settings file.
QSize clientSizeOfWindow(double outerWidth, double outerHeight);
QSize outerSizeOfWindow(const QSize& client);

// The size of the primary screen in twips (1024 x 768 pixels at 96 DPI where there is none).
QSize screenSize();

// A window's outer rectangle (pixels) as it may stand in `available`: unchanged where it
// fits, else moved inside and, where it is larger, cut to the available size.
QRect fitted(const QRect& outer, const QRect& available);
// The primary screen's area less the desktop's panels (empty where there is no screen).
QRect availableArea();
// Fits a window that would not fit the available area into it; a window of fixed size
// is only moved.
void fitToAvailableArea(QWidget* window);

// The width a window needs for the window manager to show its whole title: the title in a
// bold caption font and room for the caption bar's icon and buttons (the window manager's
// font and buttons are not known, so both are reckoned generously).
int widthForTitle(const QString& title);
// Widens a window of fixed size that is too narrow for its title, the controls staying
// where they are; its title set first. A window wide enough is left as it is.
void widenForTitle(QWidget* window);

}  // namespace nvq::twips
