// The calculators and the content list behind a real main screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "app/wiring/calculatorswiring.h"
#include "mainscreen/ui/mainscreenfixture.h"

using namespace nvq;
using namespace nvq::testing;

namespace {

class CalculatorsWiring : public MainScreenTest {
 protected:
  // The counting seams go in before loaded(), and the calculator windows are built last, on the
  // finished screen. Loading may already raise the counters, so a test compares them with a value
  // taken just before its own step.
  void SetUp() override {
    seams.calc = [this] { ++calcs; };
    seams.split = [this] { ++splits; };
    loaded();
    windows = std::make_unique<CalculatorWindows>(*screen);
  }
  // The windows were built on *screen, so they go before the base class cleans up.
  void TearDown() override {
    windows.reset();
    MainScreenTest::TearDown();
  }
  std::unique_ptr<CalculatorWindows> windows;
  int calcs = 0, splits = 0;
};

// The program's windows of that object name, shown or not.
int windowsNamed(const char* name) {
  int n = 0;
  // topLevelWidgets() returns hidden windows too, which lets a test tell a window that was never
  // built from one that is built but not shown. A match adds 1, anything else 0.
  for (QWidget* w : QApplication::topLevelWidgets()) n += w->objectName() == QLatin1String(name);
  return n;
}

TEST_F(CalculatorsWiring, TheWageCalculatorIsBuiltWhenFirstOpenedAndFillsTheWageBox) {
  EXPECT_EQ(windowsNamed("Form9"), 0) << "built before it was asked for";
  EXPECT_FALSE(screen->seams().wageCalculatorVisible());
  EXPECT_EQ(windowsNamed("Form9"), 0) << "asking whether it shows built it";
  screen->show();
  screen->selectSection(2);
  screen->Command27->click();
  EXPECT_EQ(windowsNamed("Form9"), 1);
  WageCalculatorWindow& w = windows->wageCalculator();
  ASSERT_TRUE(windows->wageCalculatorVisible());
  EXPECT_TRUE(screen->seams().wageCalculatorVisible());
  w.Text5->setFocus();
  QTest::keyClicks(w.Text5, "40");
  QTest::keyClicks(w.Text9, "15");
  int before = calcs;
  w.Command2->click();
  // 40 times 15 is 600, and 600 times 52 is 31200.00. The figure has to reach both the box and the
  // record field behind it.
  EXPECT_EQ(screen->Text4->text(), "31200.00");
  EXPECT_EQ(record.wage2.get(), "31200.00");
  // One press runs each calculation exactly once; filling the box must not set off a second run.
  EXPECT_EQ(calcs, before + 1);
  EXPECT_EQ(splits, before + 1);
}

TEST_F(CalculatorsWiring, TheContentListTakesTheUserToTheWageBox) {
  screen->show();
  screen->Command22->click();
  ContentListWindow* list = windows->contentList();
  ASSERT_NE(list, nullptr);
  // front() needs a match, so the text has to be spelled exactly as the list shows it.
  list->List1->setCurrentItem(list->List1->findItems("Wages", Qt::MatchExactly).front());
  list->Command1->click();
  EXPECT_TRUE(screen->isVisible());
  EXPECT_EQ(screen->List1->currentRow(), 2);
  EXPECT_FALSE(screen->Frame2->isHidden());
  EXPECT_EQ(screen->focusWidget(), screen->Text3);
}

TEST_F(CalculatorsWiring, TheFinanceCalculatorOpensFromTheListAndGoesBack) {
  screen->show();
  screen->Command22->click();
  ContentListWindow* list = windows->contentList();
  list->List1->setCurrentItem(list->List1->findItems("Interest - Finance", Qt::MatchExactly).front());
  list->Command1->click();
  ASSERT_NE(windows->financeCalculator(), nullptr);
  EXPECT_TRUE(windows->financeCalculator()->isVisible());
  EXPECT_TRUE(screen->isHidden());
  // Section 5 is selected while the screen is hidden, so row 0 below shows that coming back from
  // the calculator goes to the first section and not to the one left selected.
  screen->selectSection(5);
  windows->financeCalculator()->Command5->click();
  EXPECT_TRUE(screen->isVisible());
  EXPECT_EQ(screen->List1->currentRow(), 0);
}

}  // namespace
