// The desktop-shortcut maker: copies the program's launcher from the applications menu to
// the desktop and ends; its window is never seen.
#include <QApplication>

#include <iostream>

#include "companions/desktopshortcut.h"
#include "platform/folders.h"
#include "toolkit/qtdialogs.h"
#include "toolkit/programsetup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  nvq::setUpProgram();
  using namespace nvq::companions;
  nvq::platform::LinuxFolders folders;
  ShortcutStatus status = createDesktopShortcut(folders);
  if (!status.copied) {
    std::cerr << "nvq-createicon: " << status.reason << std::endl;
    nvq::QtDialogs dialogs;
    dialogs.setProgramTitle(kShortcutMakerTitle);
    // At the first start the word-processor chooser opens right after the icon maker.
    dialogs.keepAbove();
    dialogs.message(unableToCreateIconMessage(status));
    return 1;
  }
  return 0;
}
