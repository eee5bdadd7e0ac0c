#pragma once
// What the X server holds: a round trip (every request sent before it has been carried out
// once it returns) and the pixels of a window's area as the server has them.
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace nvq::bench {

// Notes each paint of the widgets it is installed on.
class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

inline xcb_connection_t* xConnection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

// Waits until the server has handled every request sent so far. False off X.
inline bool serverRoundTrip() {
  xcb_connection_t* c = xConnection();
  if (!c) return false;
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  return true;
}

// The pixels the server shows for `area` of the window of `widget` (window coordinates), as
// 32-bit RGB; a null image off X or on an error.
inline QImage serverPixels(QWidget* window, QRect area) {
  xcb_connection_t* c = xConnection();
  if (!c) return {};
  auto* reply = xcb_get_image_reply(
      c,
      xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, static_cast<xcb_drawable_t>(window->winId()),
                    static_cast<int16_t>(area.x()), static_cast<int16_t>(area.y()),
                    static_cast<uint16_t>(area.width()), static_cast<uint16_t>(area.height()), ~0u),
      nullptr);
  if (!reply) return {};
  QImage image(area.size(), QImage::Format_RGB32);
  const int length = xcb_get_image_data_length(reply);
  if (reply->depth == 24 && length == area.width() * area.height() * 4) {
    std::memcpy(image.bits(), xcb_get_image_data(reply), static_cast<std::size_t>(length));
  } else {
    image = QImage();
  }
  std::free(reply);
  return image;
}

// The same area as the window's widgets paint it.
inline QImage widgetPixels(QWidget* window, QRect area) {
  return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace nvq::bench
