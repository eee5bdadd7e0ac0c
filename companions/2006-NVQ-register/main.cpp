// The file-type registrar: registers the main program as the one that opens client files,
// in the registry stand-in and with the desktop, and ends. Nothing is shown; a step that
// fails is passed over.
#include "companions/filetyperegistration.h"
#include "mainscreen/settingsfiles.h"
#include "platform/folders.h"
#include "platform/programstarter.h"
#include "platform/registrystore.h"

int main() {
  using namespace nvq::companions;
  try {
    // The main program lies beside the registrar in the program folder.
    const std::string mainProgram = nvq::inFolder(nvq::platform::LinuxFolders::executableFolder(), "xnvq06");
    nvq::platform::FileRegistryStore registry;
    registerfiles(registry, mainProgram);
    nvq::platform::LinuxProgramStarter starter;
    registerWithDesktop(userDesktopRegistration(), mainProgram, starter);
  } catch (...) {
  }
  return 0;
}
