#include "toolkit/paintnow.h"

#include <QGuiApplication>
#include <QWidget>
#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#include <QtGui/qguiapplication_platform.h>
#define NVQ_HAVE_XCB 1
#endif

namespace nvq {

void paintNow(QWidget* control) {
  if (!control || !control->isVisible()) return;
  control->repaint();
  // The image just painted goes now, not when the event loop goes idle.
  sendToWindowSystem();
}

void sendToWindowSystem() {
#ifdef NVQ_HAVE_XCB
  // The X connection sends its buffered requests when the event loop goes idle.
  if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
    if (xcb_connection_t* c = x11->connection()) xcb_flush(c);
#endif
}

}  // namespace nvq
