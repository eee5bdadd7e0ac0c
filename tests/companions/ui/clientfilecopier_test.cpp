/*
 * Drives the client file copier's window as a user would, by clicks and keys, with scripted
 * answers to its questions. Each test starts from two scratch folders, one holding two client
 * files and one other file, and the other empty. The outcome is read from three places: the list
 * and labels in the window, the messages shown, and the files in the target folder. The last tests
 * look at the layout, checking that a deep target path is readable and that both folder trees open
 * at the folders in use.
 */
#include "companions/ui/clientfilecopier.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/scratch.h"
#include "support/scripteddialogs.h"
#include "toolkit/programsetup.h"

namespace nvq::companions {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::writeFile;

class CopierFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(from);
    fs::create_directories(to);
    writeFile(from + "/smith.nvq", "smith 2005");
    writeFile(from + "/jones.dat", "jones");
    // A file that is no client file: it must neither be listed nor copied.
    writeFile(from + "/readme.txt", "no");
  }
  std::vector<std::string> listed(const ClientFileCopier& w) {
    std::vector<std::string> names;
    for (int i = 0; i < w.File1->count(); ++i) names.push_back(w.File1->item(i)->text().toStdString());
    return names;
  }
  // root has to be declared before from and to, because members are initialised in order of
  // declaration and both paths are built from it.
  testing::ScratchFolder root;
  std::string from = root / "2005";
  std::string to = root / "2006";
  testing::ScriptedDialogs dialogs;
};

// In the main program's font every caption shows whole inside the window.
TEST_F(CopierFixture, EveryCaptionShowsWholeInTheProgramsFont) {
  const QFont before = QApplication::font();
  nvq::setUpProgram();
  ClientFileCopier w(from, to, dialogs);
  for (QLabel* l : w.findChildren<QLabel*>()) {
    const QString text = l->text();
    if (text.isEmpty()) continue;
    // A wrapped label is too small when its text needs more height at the given width. One that
    // does not wrap is too small when the text is wider than the label.
    if (l->wordWrap())
      EXPECT_LE(l->heightForWidth(l->width()), l->height()) << text.toStdString();
    else
      EXPECT_LE(l->sizeHint().width(), l->width()) << text.toStdString();
    EXPECT_TRUE(w.rect().contains(l->geometry())) << text.toStdString();
  }
  // The font and the quit setting belong to the whole application, so they are put back for the
  // tests that follow in the same process.
  QApplication::setFont(before);
  QApplication::setQuitOnLastWindowClosed(true);
}

TEST_F(CopierFixture, ListsTheClientFilesAndCopiesThemWithTheCount) {
  ClientFileCopier w(from, to, dialogs);
  EXPECT_EQ(w.windowTitle(), "Copy Client Files - 2006 Norvane");
  EXPECT_EQ(listed(w), (std::vector<std::string>{"jones.dat", "smith.nvq"}));
  dialogs.expectMessage("2 files successfully transferred");
  w.Command1->click();
  EXPECT_EQ(dialogs.shown().at(0).title, "Success");
  EXPECT_EQ(readFile(to + "/smith.nvq"), "smith 2005");
  EXPECT_FALSE(fs::exists(to + "/readme.txt"));
  // A successful copy leaves the window open, while the failed one further down ends it.
  EXPECT_FALSE(w.hasEnded());
}

TEST_F(CopierFixture, AnExistingFileIsKeptWhenTheUserSaysNo) {
  writeFile(to + "/smith.nvq", "this year's work");
  ClientFileCopier w(from, to, dialogs);
  // The count covers only files really copied: smith.nvq is declined, jones.dat goes through, and
  // that makes 1.
  dialogs.expectMessage("already holds a client file named smith.nvq", Answer::No)
      .expectMessage("1 files successfully transferred");
  w.Command1->click();
  EXPECT_EQ(dialogs.shown().at(0).buttons, Buttons::YesNo);
  // The second button is No, so pressing Enter without reading keeps the existing file.
  EXPECT_EQ(dialogs.shown().at(0).defaultButton, 2);
  EXPECT_EQ(readFile(to + "/smith.nvq"), "this year's work");
  EXPECT_EQ(readFile(to + "/jones.dat"), "jones");
}

TEST_F(CopierFixture, TheSameFolderOnBothSidesFailsAndEnds) {
  ClientFileCopier w(from, from, dialogs);
  QSignalSpy ended(&w, &ClientFileCopier::ended);
  dialogs.expectMessage("Unable to copy files");
  w.Command1->click();
  EXPECT_EQ(dialogs.shown().at(0).title, "Unable to copy files");
  EXPECT_EQ(ended.count(), 1);
}

TEST_F(CopierFixture, AnEmptyFolderCopiesNothingAndChangingFolderRefreshesTheList) {
  // The folders are swapped here, so the window starts on the empty one.
  ClientFileCopier w(to, from, dialogs);
  EXPECT_TRUE(listed(w).empty());
  w.Command1->click();  // nothing to copy: no message
  EXPECT_TRUE(dialogs.shown().empty());
  w.setFromFolder(from);
  EXPECT_EQ(listed(w).size(), 2u);
  // The folder was set without a closing slash and comes back with one, ready for a file name to
  // be appended.
  EXPECT_EQ(w.fromFolder(), from + "/");
}

TEST_F(CopierFixture, EscAndExitEndTheProgram) {
  ClientFileCopier w(from, to, dialogs);
  QSignalSpy ended(&w, &ClientFileCopier::ended);
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_EQ(ended.count(), 1);
  ClientFileCopier w2(from, to, dialogs);
  QSignalSpy ended2(&w2, &ClientFileCopier::ended);
  w2.Command2->click();
  EXPECT_EQ(ended2.count(), 1);
  // The window sees Esc before the control that has the focus.
  for (QWidget* control : std::vector<QWidget*>{w.Dir1, w.File1, w.Dir2}) {
    ClientFileCopier w3(from, to, dialogs);
    QSignalSpy ended3(&w3, &ClientFileCopier::ended);
    QWidget* inW3 = control == w.Dir1 ? static_cast<QWidget*>(w3.Dir1) : control == w.File1 ? static_cast<QWidget*>(w3.File1) : w3.Dir2;
    QTest::keyClick(inW3, Qt::Key_Escape);
    EXPECT_EQ(ended3.count(), 1);
  }
}

// The folder list shows the TO folder only by its last name; the window shows it whole,
// however deep, and follows the user's choice.
TEST_F(CopierFixture, TheWholeToFolderIsShown) {
  const std::string deep = to + "/Clients of the firm/2006/a folder with a rather long name/and deeper";
  fs::create_directories(deep);
  ClientFileCopier w(from, deep, dialogs);
  // The label may hold zero-width spaces, which let a long path wrap where it has no blanks. They
  // are taken out before the text is compared.
  auto shown = [&w] { return w.ToFolderPath->text().remove(QChar(0x200B)).toStdString(); };
  EXPECT_EQ(shown(), "Copies into: " + deep + "/");
  EXPECT_LE(w.ToFolderPath->heightForWidth(w.ToFolderPath->width()), w.ToFolderPath->height());
  EXPECT_TRUE(w.rect().contains(w.ToFolderPath->geometry()));
  w.setToFolder(to);
  // Setting the folder from code has to refresh the label as well, or it would go on naming the
  // old target.
  EXPECT_EQ(shown(), "Copies into: " + to + "/");
}

TEST_F(CopierFixture, BothTreesAreOpenedDownToTheFoldersInUseAndShowThem) {
  // A folder deep down, and one right under the root, whose row comes with the root's.
  for (const std::string& fromFolder : {from, std::string("/tmp")}) {
    ClientFileCopier w(fromFolder, to, dialogs);
    w.show();
    // The folders are read in the background; what counts is what the user sees after that.
    QTest::qWait(1500);
    for (QTreeView* tree : {w.Dir1, w.Dir2}) {
      const std::string expected = tree == w.Dir1 ? fromFolder : to;
      auto* model = static_cast<QFileSystemModel*>(tree->model());
      QModelIndex current = tree->currentIndex();
      // The checks below need a valid row, so the test stops here if the folder was not found in
      // the model.
      ASSERT_TRUE(current.isValid()) << expected;
      EXPECT_EQ(model->filePath(current).toStdString(), expected);
      EXPECT_TRUE(tree->selectionModel()->isSelected(current));
      EXPECT_TRUE(tree->viewport()->rect().contains(tree->visualRect(current)))
          << expected << " is out of sight in its tree";
      long opened = 0;
      for (QModelIndex up = current.parent(); up.isValid(); up = up.parent(), ++opened)
        EXPECT_TRUE(tree->isExpanded(up)) << model->filePath(up).toStdString();
      // Each slash in the path stands for one folder above the current one: /tmp has one slash and
      // one parent, the root, while /tmp/x/2006 has three of both. A smaller count would mean that
      // the walk up broke off before the root.
      EXPECT_EQ(opened, std::count(expected.begin(), expected.end(), '/')) << "the way from the root is open";
    }
  }
}

}  // namespace
}  // namespace nvq::companions
