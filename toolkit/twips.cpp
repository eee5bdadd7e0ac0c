/*
 * Converts between twips and pixels by the primary screen's logical DPI, horizontally and
 * vertically apart, and builds window placing and sizing on that. The DPI is read afresh at each
 * conversion and nothing is kept between calls. The functions that fit a window to the screen or
 * to its title work in pixels, so their results must not be converted again.
 */
#include "toolkit/twips.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace nvq::twips {

namespace {
constexpr int kBorder = 60;
constexpr int kCaption = 345;

// Rounds to the nearest whole unit, so a round trip can shift a value: at 96 DPI a pixel is 15
// twips, 100 twips become 7 pixels, and those come back as 105.
int scale(int value, double dpi) { return static_cast<int>(std::lround(value * dpi / kPerInch)); }
int unscale(int value, double dpi) { return static_cast<int>(std::lround(value * kPerInch / dpi)); }
}  // namespace

double logicalDpiX() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->logicalDotsPerInchX() : 96.0;
}

double logicalDpiY() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->logicalDotsPerInchY() : 96.0;
}

int toPixelsX(int t) { return scale(t, logicalDpiX()); }
int toPixelsY(int t) { return scale(t, logicalDpiY()); }
int fromPixelsX(int p) { return unscale(p, logicalDpiX()); }
int fromPixelsY(int p) { return unscale(p, logicalDpiY()); }
int toPixelsX(double t) { return static_cast<int>(std::lround(t * logicalDpiX() / kPerInch)); }
int toPixelsY(double t) { return static_cast<int>(std::lround(t * logicalDpiY() / kPerInch)); }

QPoint point(int left, int top) { return {toPixelsX(left), toPixelsY(top)}; }
QSize size(int width, int height) { return {toPixelsX(width), toPixelsY(height)}; }
QRect rect(int left, int top, int width, int height) {
  return {point(left, top), size(width, height)};
}

void place(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(rect(left, top, width, height));
}
void move(QWidget* w, int left, int top) { w->move(point(left, top)); }
void resize(QWidget* w, int width, int height) { w->resize(size(width, height)); }

QSize clientSizeOfWindow(double outerWidth, double outerHeight) {
  // At 96 DPI an outer size of 6000 by 4500 twips leaves 5880 by 4095, which is 392 by 273 pixels.
  return QSize(std::max(1, toPixelsX(outerWidth - 2 * kBorder)),
               std::max(1, toPixelsY(outerHeight - kCaption - kBorder)));
}

QSize outerSizeOfWindow(const QSize& client) {
  return QSize(fromPixelsX(client.width()) + 2 * kBorder, fromPixelsY(client.height()) + kCaption + kBorder);
}

QSize screenSize() {
  QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return QSize(1024 * 15, 768 * 15);
  return QSize(fromPixelsX(s->geometry().width()), fromPixelsY(s->geometry().height()));
}

QRect fitted(const QRect& outer, const QRect& available) {
  // An empty area means there is no screen to fit to, so the rectangle stays as it is.
  if (available.isEmpty() || available.contains(outer)) return outer;
  const QSize size = outer.size().boundedTo(available.size());
  // QRect's right() is the last pixel inside, hence the 1 added. In an area 1920 wide from 0, a
  // window 400 wide at 1800 moves to 1520. The size is cut first because std::clamp needs an upper
  // bound no lower than its lower one.
  const int left = std::clamp(outer.left(), available.left(), available.right() + 1 - size.width());
  const int top = std::clamp(outer.top(), available.top(), available.bottom() + 1 - size.height());
  return QRect(QPoint(left, top), size);
}

QRect availableArea() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->availableGeometry() : QRect();
}

void fitToAvailableArea(QWidget* window) {
  // The inside of the window: until the window manager has framed a window, its frame is
  // not known, and counting it sometimes and not at other times would move it back and forth.
  const QRect outer = window->geometry();
  const QRect fit = fitted(outer, availableArea());
  if (fit == outer) return;
  if (fit.size() != outer.size() && window->minimumSize() != window->maximumSize())
    window->resize(window->size() - (outer.size() - fit.size()));
  // By the difference: a window's position may or may not count its frame.
  window->move(window->pos() + (fit.topLeft() - outer.topLeft()));
}

int widthForTitle(const QString& title) {
  QFont caption = QApplication::font();
  caption.setBold(true);
  // A font sized in pixels reports a point size of -1, and this lower limit gives it a usable one
  // too.
  caption.setPointSizeF(std::max(caption.pointSizeF(), 9.0));
  // An icon and three buttons with their gaps, 1 2/3 inches at any scale.
  constexpr int kCaptionBarExtras = 2400;
  return QFontMetrics(caption).horizontalAdvance(title) + toPixelsX(kCaptionBarExtras);
}

void widenForTitle(QWidget* window) {
  const int needed = widthForTitle(window->windowTitle());
  if (window->width() >= needed) return;
  // A fixed width holds against resize, so both of its limits have to move together.
  if (window->minimumWidth() == window->maximumWidth())
    window->setFixedWidth(needed);
  else
    window->resize(needed, window->height());
}

}  // namespace nvq::twips
