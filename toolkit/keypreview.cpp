/*
 * Filters the events of the whole application and hands the handler only key presses addressed to
 * the window's own QWindow.
 */
#include "toolkit/keypreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace nvq {

KeyPreview::KeyPreview(QWidget* window, Handler handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
  qApp->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !window_) return false;
  // The handle is null until the native window is created; the same press sent on to widgets does
  // not match it.
  if (!window_->windowHandle() || watched != window_->windowHandle()) return false;
  return handler_(static_cast<QKeyEvent*>(event));
}

}  // namespace nvq
