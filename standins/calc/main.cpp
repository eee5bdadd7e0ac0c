// calc: starts the desktop's calculator, the first of the usual ones that is installed,
// and ends. The Calculator menu of the main screen starts "calc.exe" by its bare name,
// which finds this program beside the main program.
#include <string>

#include "platform/programstarter.h"
#include "toolkit/standalonemessage.h"

int main() {
  static const char* calculators[] = {"gnome-calculator", "kcalc", "galculator",
                                      "qalculate-gtk", "mate-calc", "xcalc"};
  nvq::platform::LinuxProgramStarter starter;
  for (const char* name : calculators) {
    auto path = nvq::platform::findInPath(name);
    if (path && starter.start(*path, {}).started) return 0;
  }
  nvq::showStandaloneMessage(
      "No desktop calculator is installed. Install one (for example gnome-calculator) and "
      "try again.");
  return 1;
}
