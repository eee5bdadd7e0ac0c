#pragma once
// A loaded main screen on the screen, with the real calculation behind it, driven through
// its window as a user drives it: keys go to the window (so the screen sees them first),
// clicks go to the controls. `expectedSupport` runs the calculation on its own over a copy
// of the case, for comparison with what the support box shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <filesystem>
#include <memory>
#include <optional>

#include "calc/calculator.h"
#include "calc/twentypercent.h"
#include "common/calcstate.h"
#include "common/format.h"
#include "mainscreenfixture.h"

namespace nvq::testing {

class EntryTest : public MainScreenTest {
 protected:
  void SetUp() override {
    for (const char* schedule : {"nvqnoc1", "nvqnoc2", "nvqnoc3", "nvqnoc4", "nvqnoc5"})
      std::filesystem::copy_file(std::string(NVQ_PROGRAM_DIR) + "/" + schedule, file(schedule));
  }
  void TearDown() override {
    screen.reset();
    calculator.reset();
  }

  // The main screen after its load, shown and active, with no calculation counted yet.
  MainScreen& ready() {
    seams.calc = [this] {
      ++calcRuns;
      if (calculator) calculator->calc();
    };
    seams.split = [this] { ++splitRuns; };
    MainScreen& s = loaded();
    calculator = std::make_unique<Calculator>(record, calcState, state, twenty, s, dialogs,
                                              programFolder(), file("net.dat"));
    s.show();
    s.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&s));
    calcRuns = splitRuns = 0;
    return s;
  }

  QWindow* window() { return screen->windowHandle(); }
  void type(const std::string& text) {
    for (char c : text) QTest::keyClick(window(), c);
  }
  void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window(), k, modifiers);
  }
  void click(QWidget* w, QPoint at = {}) {
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at.isNull() ? w->rect().center() : at);
  }
  // A click on a row of the section list, as the user chooses a section.
  void chooseSection(int row) {
    ListBox* list = screen->List1;
    click(list->viewport(), list->visualItemRect(list->item(row)).center());
  }
  // Into a box, type, and leave it with Enter; the period list then waits when the amount
  // changed.
  void enterAmount(QLineEdit* box, const std::string& text) {
    if (box->hasFocus()) key(Qt::Key_Return);  // entered afresh, as a user comes back to it
    click(box);
    EXPECT_TRUE(box->hasFocus()) << box->objectName().toStdString();
    box->selectAll();
    type(text);
    key(Qt::Key_Return);
  }
  // Chooses a period row in the waiting list with the keys.
  void choosePeriodRow(int row) {
    ASSERT_FALSE(screen->List3->isHidden());
    ASSERT_TRUE(screen->List3->hasFocus());
    for (int i = 0; i < 3; ++i) key(Qt::Key_Up);
    for (int i = 0; i < row; ++i) key(Qt::Key_Down);
    key(Qt::Key_Return);
  }

  // The support the calculation gives for the case as it stands, as the box shows it.
  std::string expectedSupport() {
    Caserecord copy = record;
    CalcState figures;
    MainScreenState mainState;
    TwentyPercentFlags flags;
    SupportAmountOutput box;
    ScriptedDialogs quiet;
    Calculator own(copy, figures, mainState, flags, box, quiet, programFolder(), file("net2.dat"));
    own.calc();
    return box.amount ? formatMoney(*box.amount) : std::string();
  }

  CalcState calcState;
  TwentyPercentFlags twenty;
  std::unique_ptr<Calculator> calculator;
  int calcRuns = 0;
  int splitRuns = 0;
};

}  // namespace nvq::testing
