// notepad: opens the text file of its command line in the desktop's text editor and ends.
// The credits page starts it by its bare name with the surtax list's path, which finds this
// program beside the main program.
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/programstarter.h"
#include "toolkit/standalonemessage.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    nvq::showStandaloneMessage("notepad opens one text file: notepad <file>");
    return 2;
  }
  // Only a file that is there goes to the desktop opener, never an address or an option.
  std::error_code ec;
  std::filesystem::path file = std::filesystem::absolute(argv[1], ec);
  if (ec || !std::filesystem::is_regular_file(file, ec)) {
    nvq::showStandaloneMessage("The file " + std::string(argv[1]) + " could not be found.");
    return 1;
  }
  nvq::platform::LinuxProgramStarter starter;
  if (!starter.start("xdg-open", {file.string()}).started) {
    nvq::showStandaloneMessage("No text editor could be started for " + file.string() + ".");
    return 1;
  }
  return 0;
}
