#pragma once
// Putting one control's new look on the screen at once, before other work of the same event
// repaints more of the window.
class QWidget;

namespace nvq {

// Paints what is waiting to be painted in the control's window (the control included) and
// sends it to the window system without waiting for the end of the event.
void paintNow(QWidget* control);

}  // namespace nvq
