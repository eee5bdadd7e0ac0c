// linkrelay: opens the web address of its command line in the user's browser and ends.
#include <string>

#include "platform/programstarter.h"
#include "platform/webaddress.h"
#include "toolkit/standalonemessage.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    nvq::showStandaloneMessage("linkrelay opens one web address: linkrelay <address>");
    return 2;
  }
  nvq::platform::LinuxProgramStarter starter;
  auto result = nvq::platform::openWebAddress(argv[1], starter);
  if (!result.opened) {
    nvq::showStandaloneMessage(result.message);
    return 1;
  }
  return 0;
}
