#pragma once
// A case information window over a stand-in main screen: showing the main screen unloads
// the window, as the main screen's activation does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <memory>

#include "caseinfo/ui/caseinformationhost.h"
#include "common/caserecord.h"
#include "common/mainscreenstate.h"
#include "tests/support/scratch.h"
#include "tests/support/scripteddialogs.h"

namespace nvq::testing {

class CaseInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The colour file is read by its bare name, from the current folder.
    oldFolder = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    CaseInformationServices services{record, state, dialogs,
                                     [this] { return mainGeometry; },
                                     [this] {
                                       ++mainScreenShown;
                                       host->unload();
                                     },
                                     [this](std::string* error) {
                                       rememberedLawyer = record.lawyername.get();
                                       ++rememberCalls;
                                       if (!rememberWorks && error) *error = "disk full";
                                       return rememberWorks;
                                     },
                                     {}};
    host = std::make_unique<CaseInformationHost>(services, folder.str() + "/");
  }
  void TearDown() override {
    host.reset();
    settle();
    std::filesystem::current_path(oldFolder);
  }

  CaseInformationWindow& open() {
    CaseInformationWindow* w = host->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return *w;
  }
  CaseInformationWindow& openOn(int row) {
    CaseInformationWindow& w = open();
    w.List1->setListIndex(row);
    return w;
  }
  // Types into a field and leaves it for the section list, as a user would.
  void typeAndLeave(CaseInformationWindow& w, QWidget* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, text);
    w.List1->setFocus();
  }
  // Lets windows that were unloaded go.
  static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  ScratchFolder folder;
  std::filesystem::path oldFolder;
  Caserecord record;
  MainScreenState state;
  ScriptedDialogs dialogs;
  // Well inside the test screen (800 x 600), which would move a window reaching its edge.
  QRect mainGeometry{40, 30, 700, 500};
  int mainScreenShown = 0;
  int rememberCalls = 0;
  bool rememberWorks = true;
  std::string rememberedLawyer;
  std::unique_ptr<CaseInformationHost> host;
};

}  // namespace nvq::testing
