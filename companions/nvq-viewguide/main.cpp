// The guidelines viewer.
#include <QApplication>

#include "companions/companionsettings.h"
#include "companions/ui/guidelinesviewer.h"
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
  DesktopAssociatedPrograms associations;
  nvq::QtDialogs dialogs;
  dialogs.setProgramTitle(kGuidelinesViewerTitle);
  // The window is declared after the starter, the associations and the dialogs it is given, so it
  // is destroyed before them. Moving one of them below it would let the window outlive something
  // it may still be using.
  GuidelinesViewer window(folder, webSite(folder), starter, associations, dialogs);
  dialogs.setParent(&window);
  QObject::connect(&window, &GuidelinesViewer::ended, &app, &QApplication::quit, Qt::QueuedConnection);
  window.show();
  return app.exec();
}
