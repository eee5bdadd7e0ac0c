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
#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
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

// What the window manager alone takes to map a window of `size`: a bare X window (no
// contents, no background, on a connection of its own) from the map request until the server
// reports it exposed. The window is destroyed again before it returns; negative off X or
// when no expose came within two seconds.
inline double bareWindowMapMillis(QSize size) {
  if (!xConnection()) return -1;
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    xcb_disconnect(c);
    return -1;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_window_t w = xcb_generate_id(c);
  const uint32_t values[] = {XCB_BACK_PIXMAP_NONE, XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
  xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, static_cast<uint16_t>(size.width()),
                    static_cast<uint16_t>(size.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                    XCB_CW_BACK_PIXMAP | XCB_CW_EVENT_MASK, values);
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  using Clock = std::chrono::steady_clock;
  const auto asked = Clock::now();
  xcb_map_window(c, w);
  xcb_flush(c);
  double millis = -1;
  for (const auto until = asked + std::chrono::seconds(2); millis < 0 && Clock::now() < until;) {
    xcb_generic_event_t* e = xcb_poll_for_event(c);
    if (!e) {
      pollfd readable{xcb_get_file_descriptor(c), POLLIN, 0};
      ::poll(&readable, 1, 10);
      continue;
    }
    if ((e->response_type & 0x7f) == XCB_EXPOSE && reinterpret_cast<xcb_expose_event_t*>(e)->count == 0)
      millis = std::chrono::duration<double, std::milli>(Clock::now() - asked).count();
    std::free(e);
  }
  xcb_destroy_window(c, w);
  xcb_disconnect(c);
  return millis;
}

// The same area as the window's widgets paint it.
inline QImage widgetPixels(QWidget* window, QRect area) {
  return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace nvq::bench
