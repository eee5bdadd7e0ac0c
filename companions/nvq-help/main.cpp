// The help viewer.
#include <QApplication>

#include "companions/companionsettings.h"
#include "companions/ui/helpviewer.h"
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
  dialogs.setProgramTitle(kHelpViewerTitle);
  HelpViewer window(folder, webSite(folder), starter, dialogs);
  dialogs.setParent(&window);
  // The queued connection lets the code that emits the signal return before quit runs from the
  // event loop. A signal emitted before app.exec() is kept until the loop starts, so it still ends
  // the program.
  QObject::connect(&window, &HelpViewer::ended, &app, &QApplication::quit, Qt::QueuedConnection);
  window.show();
  return app.exec();
}
