#pragma once
// What every program of the system sets up once its QApplication exists: the fonts and
// metrics of the main program, two painting helper threads, and an end only through the
// program's own exit paths.
namespace nvq {

// Qt's default of quitting when the last window closes would end a program whose main
// window is hidden as soon as a message box or another window closes; each program ends
// through its own exit paths instead (an explicit quit or exit there).
// Call it right after the QApplication is made.
void setUpProgram();

}  // namespace nvq
