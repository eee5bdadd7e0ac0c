// The reinstall launcher: opens the installer's download in the browser and ends.
#include <QApplication>

#include "companions/companionsettings.h"
#include "companions/launchers.h"
#include "platform/folders.h"
#include "platform/programstarter.h"
#include "toolkit/qtdialogs.h"
#include "toolkit/programsetup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  nvq::setUpProgram();
  using namespace nvq::companions;
  const std::string folder = nvq::platform::LinuxFolders::executableFolder();
  nvq::platform::LinuxProgramStarter starter;
  nvq::QtDialogs dialogs;
  dialogs.setProgramTitle(kReinstallTitle);
  // No window stays open, so there is no app.exec(). The exit code is 0 once linkrelay has
  // started, whatever becomes of the download, and 1 after the message box has been shown.
  return startReinstall(webSite(folder), starter, dialogs) ? 0 : 1;
}
