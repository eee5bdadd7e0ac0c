/*
 * Converts between twips and pixels at the primary screen's logical DPI, across and down
 * separately, and derives rectangles and window sizes from that. The DPI is read again on each
 * call, and 96 stands in when there is no screen.
 */
#include "documents/ui/twipsunits.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace nvq::docui {

namespace {

double dpiX() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->logicalDotsPerInchX() : 96.0;
}
double dpiY() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->logicalDotsPerInchY() : 96.0;
}

}  // namespace

// At 96 DPI a pixel is 15 twips, so 240 twips give 16 pixels.
int twipsToPixelsX(double twips) { return static_cast<int>(std::lround(twips * dpiX() / kTwipsPerInch)); }
int twipsToPixelsY(double twips) { return static_cast<int>(std::lround(twips * dpiY() / kTwipsPerInch)); }
double pixelsToTwipsX(int pixels) { return std::round(pixels * kTwipsPerInch / dpiX()); }
double pixelsToTwipsY(int pixels) { return std::round(pixels * kTwipsPerInch / dpiY()); }

QRect twipsRect(int left, int top, int width, int height) {
  return QRect(twipsToPixelsX(left), twipsToPixelsY(top), twipsToPixelsX(width), twipsToPixelsY(height));
}

// At 96 DPI a 4515 x 3705 window has a 293 x 216 client area: 4395 / 15 and 3240 / 15. Neither
// side goes below 1.
QSize clientSizeForOuter(double widthTwips, double heightTwips) {
  return QSize(std::max(1, twipsToPixelsX(widthTwips - 2 * kBorderTwips)),
               std::max(1, twipsToPixelsY(heightTwips - 2 * kBorderTwips - kCaptionTwips)));
}

QSizeF outerTwipsForClient(const QSize& client) {
  return QSizeF(pixelsToTwipsX(client.width()) + 2 * kBorderTwips,
                pixelsToTwipsY(client.height()) + 2 * kBorderTwips + kCaptionTwips);
}

QSizeF screenTwips() {
  QScreen* s = QGuiApplication::primaryScreen();
  // 15 twips to the pixel matches the 96 DPI fallback.
  if (!s) return QSizeF(1024 * 15.0, 768 * 15.0);
  return QSizeF(pixelsToTwipsX(s->geometry().width()), pixelsToTwipsY(s->geometry().height()));
}

}  // namespace nvq::docui
