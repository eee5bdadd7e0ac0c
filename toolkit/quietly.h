#pragma once

// Windows call back into the main screen (recalculate, show a window, show a topic) and
// place and colour themselves from Qt's event handlers. An exception must not leave a
// handler: Qt cannot unwind through its event loop, and the program would end with the
// user's case unsaved. A failed callback leaves the window as it is; what went wrong is the
// callee's to tell the user.

namespace nvq {

template <class F>
void quietly(F&& f) {
  try {
    f();
  } catch (...) {
  }
}

}  // namespace nvq
