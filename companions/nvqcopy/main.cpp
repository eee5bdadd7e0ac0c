// The client-file copier.
#include <QApplication>

#include <filesystem>
#include <system_error>

#include "companions/clientfilecopy.h"
#include "companions/ui/clientfilecopier.h"
#include "platform/folders.h"
#include "toolkit/qtdialogs.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  using namespace nvq::companions;
  std::error_code ec;
  // With the error code, a current folder that cannot be read, for instance one that was deleted,
  // gives an empty path instead of an exception.
  std::string current = std::filesystem::current_path(ec).string();
  nvq::QtDialogs dialogs;
  dialogs.setProgramTitle(kClientFileCopierTitle);
  ClientFileCopier window(defaultFromFolder(nvq::platform::LinuxFolders::executableFolder(),
                                            nvq::platform::LinuxFolders::homeFolder()),
                          current, dialogs);
  dialogs.setParent(&window);
  // EXIT, Escape, closing the window and a failed copy all arrive here, and the window emits the
  // signal only once.
  QObject::connect(&window, &ClientFileCopier::ended, &app, &QApplication::quit, Qt::QueuedConnection);
  window.show();
  return app.exec();
}
