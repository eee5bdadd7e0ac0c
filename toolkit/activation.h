#pragma once
// Activate and Deactivate of the program's own windows. A window counts as activated when
// it becomes the active window after another of the tracked windows was (or after it was
// hidden); a message box, an input box, a file dialog or another application taking the
// focus is neither. Qt's own WindowActivate and WindowDeactivate fire for all of those, so
// the filtering is done here, once, for every window. A hidden window is never activated:
// on a real window system a focus change asked for before a window was hidden can arrive
// after it, and its Activate would then close the window that is shown in its place.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace nvq {

class WindowActivation : public QObject {
 public:
  static WindowActivation& instance();

  // Reports the window's activations and deactivations from now on, until it is destroyed.
  void track(QWidget* window, std::function<void()> onActivate,
             std::function<void()> onDeactivate = {});
  void untrack(QWidget* window);
  // Runs `place` each time the tracked window is shown, before the window system maps it:
  // a window that placed and coloured itself only when activated would first appear where
  // it was and as it was, since a window manager activates it some time after it shows.
  void placeWhenShown(QWidget* window, std::function<void()> place);

  // The tracked window that was activated last (it may be hidden since).
  QWidget* current() const { return current_; }
  // The window the program showed last while its activation is still to come; null when
  // there is none or it is hidden again. It stands in front of the others.
  QWidget* shownAndComing() const;

  // What a WindowActivate of `window` does; tests call it to stand in for the window system.
  void windowActivated(QWidget* window);

  // The program's window (of any kind, tracked or not) shown most recently that is still
  // visible; null when none is.
  QWidget* lastShownWindow() const;

  // A window manager that gives the focus to the window under the pointer (focus follows
  // mouse) activates each window of the program the pointer crosses. Such an activation is
  // not the user's change of window until the user clicks or types in that window; till
  // then it is held, and the window the user works in stays the program's window. The
  // program's own activations come in answer to a click or key, with the pointer at rest,
  // and are never held.

  // A message or input box is about to open. While one is open no window of the program
  // can be the user's choice, so activations then are not changes of window.
  void boxOpened();
  // A message or input box over `owner` has closed: the owner becomes the active window
  // again. A window manager may first hand the focus to another window of the program, and
  // its focus events may come in either order with the owner's, and on a busy machine late;
  // so for a short while after the last box of a chain, activations of other windows wait
  // while the owner is asked for again, and after that, until the user's next click or key,
  // such an activation is held as the pointer's are.
  void boxClosed(QWidget* owner);
  // How long that short while lasts (half a second unless set). Tests shorten it so that
  // what comes past it needs no long wait.
  void setReturnGrace(std::chrono::milliseconds grace);
  std::chrono::milliseconds returnGrace() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  WindowActivation();
  struct Tracked {
    QPointer<QWidget> window;
    std::function<void()> onActivate, onDeactivate, onShow;
  };
  Tracked* find(QWidget* w);
  void activateShownWindow();
  void endReturn();
  // An activation of `window` may be held: it is one of ours, shown, and the current window,
  // shown too, goes or changes when it is left.
  bool mayHold(QWidget* window) const;
  bool heldByPointer(QWidget* window) const;
  bool heldAfterBox(QWidget* window) const;

  std::vector<Tracked> tracked_;
  QPointer<QWidget> current_;
  bool currentHidden_ = false;
  // Top-level windows in the order they were last shown, the latest at the back.
  std::vector<QPointer<QWidget>> shown_;
  // The owner of a box that has just closed, while other activations wait.
  QPointer<QWidget> returning_;
  int openBoxes_ = 0;
  QTimer* returnTimer_;
  QPointer<QWidget> held_;
  // The window the program showed last, whose coming activation is the program's choice.
  QPointer<QWidget> shownByProgram_;
  std::optional<QPoint> pointerAtInput_;  // where the user's last click or key left the pointer
  // No click or key has come since the last box of a chain closed.
  bool quietSinceBox_ = false;
};

}  // namespace nvq
