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
  if (!window->isVisible()) {
    // A late activation of a window hidden since: the window shown now keeps the focus.
    activateShownWindow();
    return;
  }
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

void WindowActivation::activateShownWindow() {
  QWidget* shown = current_ && current_->isVisible() ? current_.data() : nullptr;
  for (auto it = shown_.rbegin(); !shown && it != shown_.rend(); ++it)
    if (*it && (*it)->isVisible() && find(*it)) shown = *it;
  if (shown) shown->activateWindow();
}

QWidget* WindowActivation::lastShownWindow() const {
  for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
    if (*it && (*it)->isVisible()) return *it;
  return nullptr;
}

bool WindowActivation::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    if (auto w = qobject_cast<QWidget*>(watched); w && w->isWindow()) windowActivated(w);
  } else if (event->type() == QEvent::Show) {
    auto w = qobject_cast<QWidget*>(watched);
    const Qt::WindowType type = w ? w->windowType() : Qt::Widget;
    if (w && w->isWindow() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen) {
      std::erase_if(shown_, [w](const QPointer<QWidget>& p) { return !p || p == w; });
      shown_.push_back(w);
    }
  } else if (event->type() == QEvent::Hide) {
    if (watched == current_) currentHidden_ = true;
  }
  return false;
}

}  // namespace nvq
