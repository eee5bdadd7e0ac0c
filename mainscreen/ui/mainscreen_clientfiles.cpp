// The client-files panel's own handlers: the folder view (remembered in "nvq2006f.ini", a
// double click on a file presses OPEN A FILE), DELETE A FILE, a click on the panel, and the
// window's steps at the end of a load. OPEN A FILE and SAVE A FILE themselves live beside
// the main screen (app/wiring/clientfilecommands.h), behind its seams.
#include <exception>

#include "clientfiles/clientfolder.h"
#include "mainscreen/ui/mainscreen.h"

namespace nvq {

void MainScreen::connectClientFilesPanel() {
  Dir1->setFileLister([](const QString& folder) {
    QStringList names;
    for (const std::string& name : listClientFiles(folder.toStdString())) names << QString::fromStdString(name);
    return names;
  });
  // Every change of the folder, by the user or by code, is remembered; a file that cannot
  // be written leaves it for this run only.
  connect(Dir1, &FolderView::pathChanged, this,
          [this] { writeDefaultClientFolder(services_.programFolder, Dir1->path().toStdString()); });
  // The file goes to OPEN A FILE, whose dialog starts on it: the user confirms what is
  // opened in place of the case on screen.
  connect(Dir1, &FolderView::fileActivated, this, [this](const QString& name) {
    services_.state.temp = name.toStdString();
    Command10->click();
  });
  connect(Dir1, &FolderView::mouseMoved, this, [this] { List4.hide(); });
  connect(Command12, &QPushButton::clicked, this, [this] { command12Click(); });
  connect(Frame13, &Frame::clicked, Command13, &QPushButton::click);
}

void MainScreen::command12Click() {
  try {
    std::string name = Dir1->fileName().toStdString();
    if (!name.empty()) services_.state.temp = name;
    if (deleteClientFile(Dir1->path().toStdString(), name, services_.dialogs) == DeleteOutcome::Deleted)
      Dir1->refresh();
  } catch (const std::exception&) {
    // A file that cannot be deleted is left as it is, without a message.
  }
}

void MainScreen::showOpenedClientFile(const std::string& path) {
  // What clearing the case resets on this window; the rest of the case came with the file.
  setMonthlySupport("");
  Command20->setText("Split");

  Label13->setText(QString::fromStdString("Open file: " + path));
  if (List1->currentRow() == 1)
    list1Click();
  else
    selectSection(1);
  recalculate();
  recalculate();
  Frame13->hide();
  Frame1->show();
  ident();
}

}  // namespace nvq
