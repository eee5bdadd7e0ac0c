#pragma once
// Putting one control's new look on the screen at once, before other work of the same event
// repaints more of the window.
class QWidget;

namespace nvq {

// Paints what is waiting to be painted in the control's window (the control included) and
// sends it to the window system without waiting for the end of the event.
void paintNow(QWidget* control);

// Sends the requests waiting in the connection to the window system now (a window to map,
// an image painted), so that it works on them while the program goes on with other work.
void sendToWindowSystem();

}  // namespace nvq
