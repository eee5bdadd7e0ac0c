#pragma once
// A message from a small helper program that has no window of its own: written to standard
// error and, when there is a desktop to show it on, in a message box titled "Norvane 2006".
#include <string>

namespace nvq {

// May be called before any QApplication exists; makes one for the box when needed.
void showStandaloneMessage(const std::string& text);

}  // namespace nvq
