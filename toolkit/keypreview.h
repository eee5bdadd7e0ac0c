#pragma once
// A window that sees every key pressed in it before the control with the focus does. The
// handler returns true to keep the key from the control.
//
// Keys are looked at where the window system hands them to the window, once per press,
// before Qt passes them to the focused control (and on to its parents when it does not take
// them). A key event that code sends straight to a control is not seen.
#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QWidget;

namespace nvq {

class KeyPreview : public QObject {
 public:
  using Handler = std::function<bool(QKeyEvent*)>;
  KeyPreview(QWidget* window, Handler handler);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> window_;
  Handler handler_;
};

}  // namespace nvq
