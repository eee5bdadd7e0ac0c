// The update checker: one check of the update file list, one second after it starts.
#include <QApplication>

#include "companions/companionsettings.h"
#include "companions/ui/qtdownloader.h"
#include "companions/ui/updatecheckwindow.h"
#include "platform/closesignal.h"
#include "platform/folders.h"
#include "platform/programstarter.h"
#include "toolkit/qtdialogs.h"
#include "toolkit/programsetup.h"

// Stops with a message and exit code 1 when the update host setting is unusable; otherwise shows
// the update window and runs until it reports its end. The objects handed to the window are
// declared before it, so they are destroyed after it.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  nvq::setUpProgram();
  using namespace nvq::companions;
  const std::string folder = nvq::platform::LinuxFolders::executableFolder();
  QtUpdateListDownloader downloader;
  nvq::QtDialogs dialogs;
  dialogs.setProgramTitle(kUpdateCheckTitle);
  if (const std::string problem = updateHostProblem(folder); !problem.empty()) {
    dialogs.message(problem, nvq::Buttons::OK, nvq::Icon::Exclamation);
    return 1;
  }
  nvq::platform::LocalCloseSignalSender closeSignal;
  nvq::platform::LinuxProgramStarter starter;
  UpdateCheckWindow window(folder, updateAddress(folder), downloader, dialogs, closeSignal, starter);
  // Queued, so the quit is carried out by the event loop; a direct quit before exec() would have
  // no effect.
  QObject::connect(&window, &UpdateCheckWindow::ended, &app, &QApplication::quit, Qt::QueuedConnection);
  window.show();
  return app.exec();
}
