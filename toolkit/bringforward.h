#pragma once
// Shows a window in front of the others and asks the window system to activate it, as
// the program does whenever it takes the user to a window.
#include <QWidget>

namespace nvq {

inline void bringForward(QWidget* w) {
  w->show();
  w->raise();
  w->activateWindow();
}

}  // namespace nvq
