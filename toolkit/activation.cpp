#include "toolkit/activation.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace nvq {

WindowActivation& WindowActivation::instance() {
  static WindowActivation* the = new WindowActivation;
  return *the;
}

WindowActivation::WindowActivation() { qApp->installEventFilter(this); }

void WindowActivation::track(QWidget* window, std::function<void()> onActivate,
                             std::function<void()> onDeactivate) {
  untrack(window);
  tracked_.push_back({window, std::move(onActivate), std::move(onDeactivate)});
  connect(window, &QObject::destroyed, this, [this, window] { untrack(window); });
}

void WindowActivation::untrack(QWidget* window) {
  std::erase_if(tracked_, [window](const Tracked& t) { return !t.window || t.window == window; });
  if (current_ == window) current_ = nullptr;
}

WindowActivation::Tracked* WindowActivation::find(QWidget* w) {
  for (auto& t : tracked_)
    if (t.window == w) return &t;
  return nullptr;
}

void WindowActivation::windowActivated(QWidget* window) {
  Tracked* now = find(window);
  if (!now) return;  // a message box, a dialog or a window nobody asked about
  if (window == current_ && !currentHidden_) return;
  QWidget* before = current_;
  current_ = window;
  currentHidden_ = false;
  if (before && before != window) {
    if (Tracked* old = find(before); old && old->onDeactivate) old->onDeactivate();
  }
  // The handlers may have untracked the window; look it up again.
  if (Tracked* t = find(window); t && t->onActivate) t->onActivate();
}

bool WindowActivation::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    if (auto w = qobject_cast<QWidget*>(watched); w && w->isWindow()) windowActivated(w);
  } else if (event->type() == QEvent::Hide) {
    if (watched == current_) currentHidden_ = true;
  }
  return false;
}

}  // namespace nvq
