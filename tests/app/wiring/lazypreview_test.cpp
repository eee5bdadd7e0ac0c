// The preview behind document production, built when it is first needed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <filesystem>

#include "app/wiring/lazypreview.h"
#include "common/textfile.h"
#include "documents/previewdocument.h"
#include "documents/ui/previewwindow.h"
#include "documents/ui/windowtest_support.h"
#include "support/fakeplatform.h"
#include "support/scratch.h"
#include "support/scripteddialogs.h"

namespace nvq::testing {
namespace {

// Drives a LazyPreview against scripted dialogs and a fake program starter to pin down when its
// window comes into being. The tests probe with built(), which can return null and so tells
// whether a window exists, while previewing a document or calling bringForward() creates one. Each
// test has its own scratch folder and preview, so none inherits a window from another.
const std::string kThreePages = NVQ_SOURCE_DIR "/tests/documents/ui/data/threepages.rtf";

class LazyPreviewTest : public ::testing::Test {
 protected:
  // Runs before the members are destroyed, so objects queued with deleteLater() go while the
  // preview and the fakes still exist.
  ~LazyPreviewTest() override { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  std::string folder() const { return dir.str() + "/"; }
  std::string rtf() const {
    std::string bytes;
    // EXPECT, because a fatal ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(readFileInto(kThreePages, bytes, 1 << 20), ReadProblem::None);
    return bytes;
  }

  ScratchFolder dir;
  ScriptedDialogs dialogs;
  FakeProgramStarter starter;
  PdfPrinters printers;
  CurrentPrinter current;
  // Declared last: its initialiser uses the members above, and it is destroyed before them.
  LazyPreview preview{folder(), dialogs, starter, printers, current};
};

TEST_F(LazyPreviewTest, WhatTheProgramAsksAtStartAndTheWordProcessorBuildNoWindow) {
  preview.closePrinterList();  // each activation of the main screen
  EXPECT_EQ(preview.built(), nullptr);

  EXPECT_EQ(preview.startWordProcessor(folder() + "~quest.tmp"), 0);
  // Fatal, since the next lines index the first call.
  ASSERT_EQ(starter.calls().size(), 1u);
  EXPECT_EQ(starter.calls()[0].program, folder() + "nvq-wp");
  EXPECT_EQ(starter.calls()[0].arguments, std::vector<std::string>{folder() + "~quest.tmp"});
  // From here the start fails, and the caller gets 53 rather than the errno value.
  starter.fail(folder() + "nvq-wp", ENOENT);
  EXPECT_EQ(preview.startWordProcessor(folder() + "~quest.tmp"), 53);
  EXPECT_EQ(preview.built(), nullptr);
}

TEST_F(LazyPreviewTest, TheFirstDocumentBuildsAndShowsItWiredToTheOtherWindows) {
  DocumentOutput out{folder(), dialogs, preview};
  // Text the reader refuses goes to the word processor; the window is left unshown.
  EXPECT_EQ(previewdocument(out, documentkinds::kWorksheetForm2, "not a document").result,
            PreviewResult::HandedToWordProcessor);
  // Either state passes: no window yet, or one built but still hidden.
  EXPECT_TRUE(preview.built() == nullptr || preview.built()->isHidden());

  EXPECT_EQ(previewdocument(out, documentkinds::kCoverPage, rtf()).result, PreviewResult::Previewed);
  PreviewWindow* w = preview.built();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(&preview.window(), w) << "built once";
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("PREVIEW - ~Cover_Page.tmp"));
  EXPECT_EQ(w->TXTextControl1->pageCount(), 3);

  // Filled in after the build, and still reaching the window's menu and keys.
  int mainScreen = 0, twenty = 0, altered = 0;
  // These lambdas refer to locals of the test, so they must not run after it returns.
  preview.showMainScreen = [&] { ++mainScreen; };
  preview.twentyPercentTool = [&] { ++twenty; };
  preview.alteredFinancialAffidavit = [&] { ++altered; };
  w->Exit->trigger();
  w->twenty->trigger();
  w->d->trigger();
  EXPECT_EQ(mainScreen, 1);
  EXPECT_EQ(twenty, 1);
  EXPECT_EQ(altered, 1);
}

TEST_F(LazyPreviewTest, BroughtForwardBeforeAnyDocumentItShowsEmpty) {
  preview.bringForward();
  ASSERT_NE(preview.built(), nullptr);
  EXPECT_TRUE(preview.built()->isVisible());
  EXPECT_EQ(preview.built()->windowTitle().toStdString(), PreviewWindow::kDesignCaption);
  preview.built()->selectPrinter();
  // Without an open list, the check after closePrinterList() would pass trivially.
  ASSERT_NE(preview.built()->printerList(), nullptr);
  preview.closePrinterList();
  QApplication::processEvents();
  // The list may be deleted or merely hidden once pending events have run.
  EXPECT_TRUE(preview.built()->printerList() == nullptr || preview.built()->printerList()->isHidden());
}

}  // namespace
}  // namespace nvq::testing
