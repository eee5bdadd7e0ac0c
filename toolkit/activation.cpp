#include "toolkit/activation.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QInputEvent>
#include <QWidget>

#include "toolkit/twips.h"

namespace nvq {

WindowActivation& WindowActivation::instance() {
  static WindowActivation* the = new WindowActivation;
  return *the;
}

namespace {
// How long the owner of a closed box may take to get its activation back before a window
// activated in its place counts after all (a window manager that refuses the request).
constexpr int kReturnGraceMs = 500;

// How far the pointer may stray from where the user's last click or key left it and still
// be a hand at rest: a window the program activates in answer to it is not the pointer's.
constexpr int kRestingPointer = 4;

bool isInputEnd(QEvent::Type type) {
  return type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease || type == QEvent::TouchEnd ||
         type == QEvent::TabletRelease;
}

bool isUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:  // a shortcut takes its key before any KeyPress
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
      return true;
    default:
      return false;
  }
}

}  // namespace

WindowActivation::WindowActivation() : returnTimer_(new QTimer(this)) {
  returnTimer_->setSingleShot(true);
  returnTimer_->setInterval(kReturnGraceMs);
  connect(returnTimer_, &QTimer::timeout, this, [this] { endReturn(); });
  qApp->installEventFilter(this);
}

void WindowActivation::track(QWidget* window, std::function<void()> onActivate,
                             std::function<void()> onDeactivate) {
  untrack(window);
  tracked_.push_back({window, std::move(onActivate), std::move(onDeactivate)});
  connect(window, &QObject::destroyed, this, [this, window] { untrack(window); });
}

void WindowActivation::placeWhenShown(QWidget* window, std::function<void()> place) {
  if (Tracked* t = find(window)) t->onShow = std::move(place);
}

void WindowActivation::untrack(QWidget* window) {
  std::erase_if(tracked_, [window](const Tracked& t) { return !t.window || t.window == window; });
  if (current_ == window) current_ = nullptr;
}

QWidget* WindowActivation::shownAndComing() const {
  return shownByProgram_ && shownByProgram_->isVisible() ? shownByProgram_.data() : nullptr;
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
  // Under an open box, or just after one while its owner is still there, an activation of
  // another window waits: endReturn looks at the window that is active by then.
  if (window != returning_ && (openBoxes_ > 0 || (returning_ && returning_->isVisible()))) {
    // A window manager's fallback focus after a box: ask again for the box's owner.
    if (openBoxes_ == 0) returning_->activateWindow();
    return;
  }
  if (window == shownByProgram_) shownByProgram_ = nullptr;
  held_ = nullptr;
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

bool WindowActivation::mayHold(QWidget* window) const {
  // Only a change away from a window still shown can close something; a box, the grace
  // after one and a window the program has just shown keep their own rules.
  if (!current_ || currentHidden_ || !current_->isVisible() || window == current_) return false;
  if (openBoxes_ > 0 || returning_ || window == shownByProgram_) return false;
  if (!window->isVisible()) return false;
  bool tracked = false, leavingMatters = false;
  for (const Tracked& t : tracked_) {
    tracked = tracked || t.window == window;
    leavingMatters = leavingMatters || (t.window == current_ && t.onDeactivate);
  }
  // Only leaving a window that goes or changes when left needs the user's word for it.
  return tracked && leavingMatters;
}

bool WindowActivation::heldByPointer(QWidget* window) const {
  if (!mayHold(window)) return false;
  // On X11 the pointer's place is known (elsewhere nothing is held). The window manager
  // followed the pointer when the pointer is in the window and was moved there since the
  // user's last click or key; a click to focus comes right after and lets it count.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
  if (QGuiApplication::mouseButtons() != Qt::NoButton) return false;
  const QPoint pointer = QCursor::pos(window->screen());
  if (!window->frameGeometry().contains(pointer)) return false;
  return !pointerAtInput_ || (pointer - *pointerAtInput_).manhattanLength() > kRestingPointer;
}

bool WindowActivation::heldAfterBox(QWidget* window) const { return quietSinceBox_ && mayHold(window); }

void WindowActivation::boxOpened() {
  ++openBoxes_;
  // The grace of an earlier box of the chain must not run out while this one is open.
  returnTimer_->stop();
}

void WindowActivation::boxClosed(QWidget* owner) {
  if (openBoxes_ > 0) --openBoxes_;
  if (owner && owner->isVisible() && find(owner)) returning_ = owner;
  if (openBoxes_ == 0) {
    quietSinceBox_ = true;
    if (returning_) {
      returnTimer_->start();
    } else {
      // Nothing to wait for: what became active under the boxes counts now.
      QMetaObject::invokeMethod(this, [this] { endReturn(); }, Qt::QueuedConnection);
    }
  }
  if (owner && owner->isVisible()) owner->activateWindow();
}

void WindowActivation::setReturnGrace(std::chrono::milliseconds grace) {
  returnTimer_->setInterval(grace);
}

std::chrono::milliseconds WindowActivation::returnGrace() const {
  return returnTimer_->intervalAsDuration();
}

void WindowActivation::endReturn() {
  if (openBoxes_ > 0) return;
  QPointer<QWidget> owner = returning_;
  returning_ = nullptr;
  returnTimer_->stop();
  QWidget* active = QApplication::activeWindow();
  // The box's owner is still there: whatever the window manager focused in its place was
  // its choice, not the user's, and the owner stays the program's window.
  if (owner && owner->isVisible()) {
    if (active && active != owner && find(active)) owner->activateWindow();
    return;
  }
  if (active && active->isVisible() && find(active)) windowActivated(active);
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
  if (isUserInput(event->type()) || isInputEnd(event->type())) {
    if (isUserInput(event->type())) quietSinceBox_ = false;
    if (event->isPointerEvent())
      pointerAtInput_ = static_cast<QPointerEvent*>(event)->points().value(0).globalPosition().toPoint();
    else if (QGuiApplication::platformName() == QLatin1String("xcb"))
      pointerAtInput_ = QCursor::pos();
  }
  if (held_ && isUserInput(event->type())) {
    // The user's click or key in the window the pointer had focused: now it is the change
    // of window, counted before the window handles the input.
    if (auto w = qobject_cast<QWidget*>(watched); w && w->window() == held_) windowActivated(held_);
  }
  if (event->type() == QEvent::WindowActivate) {
    if (auto w = qobject_cast<QWidget*>(watched); w && w->isWindow()) {
      if (event->spontaneous() && (heldByPointer(w) || heldAfterBox(w)))
        held_ = w;
      else
        windowActivated(w);
    }
  } else if (event->type() == QEvent::Show) {
    auto w = qobject_cast<QWidget*>(watched);
    const Qt::WindowType type = w ? w->windowType() : Qt::Widget;
    if (w && w->isWindow() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen) {
      std::erase_if(shown_, [w](const QPointer<QWidget>& p) { return !p || p == w; });
      shown_.push_back(w);
      // A window the program shows after a box is its own choice: its activation counts.
      if (returning_ && w != returning_ && openBoxes_ == 0 && find(w)) {
        returning_ = nullptr;
        returnTimer_->stop();
      }
      if (Tracked* t = find(w); t && !event->spontaneous()) {
        shownByProgram_ = w;
        if (t->onShow) t->onShow();
        twips::fitToAvailableArea(w);
      }
    }
  } else if (event->type() == QEvent::Hide) {
    if (watched == current_) {
      currentHidden_ = true;
      // The window manager gave the focus to the held window before; it will not again.
      if (held_)
        QMetaObject::invokeMethod(this, [this] {
          if (held_ && held_->isVisible() && QApplication::activeWindow() == held_) windowActivated(held_);
        }, Qt::QueuedConnection);
    }
    // The owner went away before it had its activation back: what came meanwhile counts.
    if (returning_ && watched == returning_)
      QMetaObject::invokeMethod(this, [this] { endReturn(); }, Qt::QueuedConnection);
  }
  return false;
}

}  // namespace nvq
