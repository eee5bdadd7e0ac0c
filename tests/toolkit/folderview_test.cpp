// The folder view that stands in for the drive, folder and file lists, and the Qt form of
// the file dialogs' filters.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <memory>

#include "support/scratch.h"
#include "toolkit/folderview.h"
#include "toolkit/qtfiledialogs.h"

using namespace nvq;
using namespace nvq::testing;
namespace fs = std::filesystem;

namespace {

TEST(FolderView, ListsSubfoldersThenTheFilesItIsGivenAndMovesWithTheKeys) {
  ScratchFolder folder;
  fs::create_directories(folder.path() / "b-sub");
  fs::create_directories(folder.path() / "A-sub");
  for (const char* name : {"one.nvq", "two.txt"}) writeFile(folder / name, "x");
  FolderView view;
  view.setFileLister([](const QString&) { return QStringList{"one.nvq"}; });
  QSignalSpy changed(&view, &FolderView::pathChanged);
  QSignalSpy activated(&view, &FolderView::fileActivated);
  ASSERT_TRUE(view.setPath(QString::fromStdString(folder.str())));
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(view.folderNames(), (QStringList{"A-sub", "b-sub"}));
  EXPECT_EQ(view.fileNames(), QStringList{"one.nvq"});
  EXPECT_EQ(view.fileName(), "") << "nothing highlighted at first";

  // The same folder again is no change; a highlighted file survives a refresh.
  ASSERT_TRUE(view.selectFile("one.nvq"));
  view.setPath(QString::fromStdString(folder.str() + "/"));
  view.refresh();
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(view.fileName(), "one.nvq");

  // A highlighted folder is no file; Enter on a file reports it, on a folder enters it.
  view.list()->setCurrentItem(view.itemFor("A-sub"));
  EXPECT_EQ(view.fileName(), "");
  view.list()->setCurrentItem(view.itemFor("one.nvq"));
  QTest::keyClick(view.list(), Qt::Key_Return);
  ASSERT_EQ(activated.count(), 1);
  EXPECT_EQ(activated[0][0].toString(), "one.nvq");
  view.list()->setCurrentItem(view.itemFor("b-sub"));
  QTest::keyClick(view.list(), Qt::Key_Return);
  EXPECT_EQ(view.path().toStdString(), folder.str() + "/b-sub");
  QTest::keyClick(view.list(), Qt::Key_Backspace);
  EXPECT_EQ(view.path().toStdString(), folder.str());
  EXPECT_EQ(changed.count(), 3);

  // No folder, or a file, is not gone to.
  EXPECT_FALSE(view.setPath(QString::fromStdString(folder / "gone")));
  EXPECT_FALSE(view.setPath(QString::fromStdString(folder / "two.txt")));
  EXPECT_FALSE(view.setPath(""));
  EXPECT_EQ(view.path().toStdString(), folder.str());

  view.setPath("/");
  EXPECT_FALSE(view.upButton()->isEnabled());
}

// A view off the screen reads its folder once it is shown or asked what it lists, not at
// every change of folder (the main screen's hidden panel changes it three times at start).
TEST(FolderView, AHiddenViewReadsItsFolderWhenShownOrAsked) {
  ScratchFolder folder;
  fs::create_directories(folder.path() / "sub");
  writeFile(folder / "one.nvq", "x");
  int reads = 0;
  FolderView view;
  view.setFileLister([&](const QString&) {
    ++reads;
    return QStringList{"one.nvq"};
  });
  ASSERT_TRUE(view.setPath(QString::fromStdString(folder.str() + "/sub")));
  ASSERT_TRUE(view.setPath(QString::fromStdString(folder.str())));
  view.refresh();
  EXPECT_EQ(reads, 0);
  EXPECT_EQ(view.fileNames(), QStringList{"one.nvq"});  // asked: read now
  EXPECT_EQ(reads, 1);

  // A highlighted file stays highlighted through a refresh that waits for the showing.
  ASSERT_TRUE(view.selectFile("one.nvq"));
  view.refresh();
  EXPECT_EQ(reads, 1);
  auto up = view.findChild<QToolButton*>("up");
  ASSERT_NE(up, nullptr);
  const QSize upSize = up->sizeHint();
  EXPECT_TRUE(up->icon().isNull());  // no theme looked up while hidden
  view.show();
  EXPECT_EQ(reads, 2);
  EXPECT_FALSE(up->icon().isNull());
  EXPECT_EQ(up->sizeHint(), upSize);
  EXPECT_EQ(view.fileName(), "one.nvq");
  view.refresh();  // shown: at once
  EXPECT_EQ(reads, 3);
  EXPECT_EQ(view.folderNames(), QStringList{"sub"});
}

TEST(QtFileDialogs, FiltersNameTheirPatternsInBothLetterCases) {
  EXPECT_EQ(qtFileFilters({{"Norvane Files", {"*.nvq"}}, {"All Files", {"*"}}}),
            (QStringList{"Norvane Files (*.nvq *.NVQ)", "All Files (*)"}));
}

}  // namespace

namespace {

// Runs `act` on the file dialog once it runs modally.
template <class F>
void whenDialogShown(F act) {
  auto attempt = std::make_shared<std::function<void(int)>>();
  *attempt = [act, attempt](int left) {
    if (auto dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      act(dialog);
      return;
    }
    if (left > 0) QTimer::singleShot(10, [attempt, left] { (*attempt)(left - 1); });
    else ADD_FAILURE() << "no file dialog shown";
  };
  QTimer::singleShot(0, [attempt] { (*attempt)(100); });
}

TEST(QtFileDialogs, OpenStartsOnTheGivenFileAndSaveLeavesTheOverwriteQuestionToTheCaller) {
  ScratchFolder folder;
  writeFile(folder / "Doe case.nvq", "x");
  QtFileDialogs dialogs;
  FileDialogRequest request{"Open Client File", folder.str(), folder / "Doe case.nvq",
                            {{"Norvane Files", {"*.nvq"}}, {"All Files", {"*"}}}};
  QString title, filter;
  whenDialogShown([&](QFileDialog* d) {
    title = d->windowTitle();
    filter = d->selectedNameFilter();
    static_cast<QDialog*>(d)->accept();
  });
  EXPECT_EQ(dialogs.openFile(request), std::optional<std::string>(folder / "Doe case.nvq"));
  EXPECT_EQ(title, "Open Client File");
  EXPECT_EQ(filter, "Norvane Files (*.nvq *.NVQ)");

  whenDialogShown([](QFileDialog* d) { d->reject(); });
  EXPECT_EQ(dialogs.openFile(request), std::nullopt);

  // An existing file chosen to save over comes back without a question of the dialog's own.
  request.title = "Save File";
  whenDialogShown([&](QFileDialog* d) {
    EXPECT_TRUE(d->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
    static_cast<QDialog*>(d)->accept();
  });
  EXPECT_EQ(dialogs.saveFile(request), std::optional<std::string>(folder / "Doe case.nvq"));
}

}  // namespace
