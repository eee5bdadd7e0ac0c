// The choice boxes and other-income flags of the main screen, and the rules of what runs a
// recalculation: text set by code runs nothing, a flag set by code runs its click
// behaviour, and nothing recalculates while a client file is being read.
#include <gtest/gtest.h>

#include <QAbstractItemView>

#include "entryfixture.h"
#include "mainscreen/ui/custodybuttons.h"

using namespace nvq;
using namespace nvq::testing;

namespace {

class Choices : public EntryTest {};

TEST_F(Choices, AChoiceMovesOnToTheSectionListAndRecalculates) {
  MainScreen& s = ready();
  chooseSection(5);
  s.Combo4->setFocus();
  type("3");  // typing chooses nothing
  EXPECT_EQ(s.Combo4->currentText(), "0");
  EXPECT_EQ(record.dependents1.get(), "0");
  EXPECT_TRUE(s.Combo4->hasFocus());
  EXPECT_EQ(calcRuns, 0);

  // Leaving a box recalculates, changed or not.
  s.Combo11->setFocus();
  EXPECT_EQ(calcRuns, 1);
  EXPECT_EQ(splitRuns, 1);

  key(Qt::Key_Down);
  EXPECT_EQ(s.Combo11->currentText(), "Head of House");
  EXPECT_EQ(record.filingstatus1.get(), "Head of House");
  EXPECT_TRUE(s.List1->hasFocus());
  EXPECT_EQ(calcRuns, 2);
  EXPECT_EQ(splitRuns, 2);
  EXPECT_EQ(s.monthlySupport(), expectedSupport());

  // Tabbing through a box without changing it recalculates as it is left.
  s.Combo7->setFocus();
  EXPECT_EQ(calcRuns, 2);
  key(Qt::Key_Tab);
  EXPECT_FALSE(s.Combo7->hasFocus());
  EXPECT_EQ(calcRuns, 3);
  EXPECT_EQ(splitRuns, 3);
}

TEST_F(Choices, EachEnabledFlagRecalculatesWithSplitAndTheEicColumnIsKeptOnly) {
  MainScreen& s = ready();
  chooseSection(3);
  record.otheramounta2 = "9000.00";
  int runs = 0;
  for (QCheckBox* flag : {s.Check1, s.Check2, s.Check3, s.Check5, s.Check6, s.Check7, s.Check9,
                          s.Check10, s.Check11, s.Check13, s.Check14, s.Check15}) {
    click(flag);
    ++runs;
    EXPECT_EQ(calcRuns, runs) << flag->objectName().toStdString();
    EXPECT_EQ(splitRuns, runs) << flag->objectName().toStdString();
  }
  EXPECT_EQ(record.otherficaa2.get(), 0);
  EXPECT_EQ(s.monthlySupport(), expectedSupport());

  for (QCheckBox* eic : {s.Check4, s.Check8, s.Check12, s.Check16}) {
    EXPECT_FALSE(eic->isEnabled());
    click(eic);
  }
  EXPECT_EQ(record.othereica1.get(), 0);
  record.othereicb2 = 1;  // as read from a file: shown, kept, and no recalculation
  EXPECT_TRUE(s.Check16->isChecked());
  EXPECT_EQ(calcRuns, runs);
}

// ---- the event rules, one each --------------------------------------------------------------

TEST_F(Choices, TextSetByCodeRunsNoHandler) {
  MainScreen& s = ready();
  chooseSection(2);
  click(s.Text3);  // a box with the focus too
  record.wage1 = "52000";
  record.wage2 = "31000.00";
  record.filingstatus1 = "Married-Separated";
  record.childrenforsupport = "3";
  record.visitdays = "128 to 147";
  record.ccchildren1 = "2";
  EXPECT_EQ(s.Text3->text(), "52000");
  EXPECT_EQ(s.Combo11->currentText(), "Married-Separated");
  EXPECT_EQ(s.Combo14->currentText(), "128 to 147");
  EXPECT_EQ(calcRuns, 0);
  EXPECT_TRUE(s.List3->isHidden());
  EXPECT_EQ(state.m1, "");
}

TEST_F(Choices, AFlagSetByCodeRunsItsClickBehaviour) {
  MainScreen& s = ready();
  record.otheramounta1 = "12000.00";
  record.otherfedtaxa1 = 0;
  EXPECT_FALSE(s.Check1->isChecked());
  EXPECT_EQ(calcRuns, 1);
  EXPECT_EQ(splitRuns, 1);
  EXPECT_EQ(s.monthlySupport(), expectedSupport());
  record.otherfedtaxa1 = 0;  // no change, no click
  EXPECT_EQ(calcRuns, 1);
}

TEST_F(Choices, TheFileReadGuardKeepsTheFlagsFromRecalculating) {
  MainScreen& s = ready();
  state.oold = -3;
  record.otherfedtaxa1 = 0;
  record.otherstatetaxb2 = 0;
  EXPECT_FALSE(s.Check1->isChecked());
  EXPECT_EQ(calcRuns, 0);
  state.oold = 0;
  record.otherfedtaxa1 = 1;
  EXPECT_EQ(calcRuns, 1);
}

TEST_F(Choices, NothingOnTheMainScreenRecalculatesWhileAFileIsRead) {
  MainScreen& s = ready();
  chooseSection(2);
  click(s.Text3);
  // What OPEN A FILE does: both guards on, every value of the screen written from the
  // file, the guards off, one recalculation at the end.
  state.oold = -3;
  state.f7old = 1;
  Caserecord fromFile;
  fromFile.wage1 = "48000.00";
  fromFile.selfemp2 = "12000.00";
  fromFile.otheramountb1 = "3000.00";
  fromFile.dependents1 = "2";
  fromFile.childrenforsupport = "2";
  fromFile.filingstatus2 = "Single";
  fromFile.visitdays = "148 to 166";
  for (Check* flag : {&fromFile.otherfedtaxb1, &fromFile.otherficab1, &fromFile.otherstatetaxa2})
    *flag = 0;
  fromFile.othereica2 = 1;
  record = fromFile;
  EXPECT_EQ(calcRuns, 0);
  EXPECT_TRUE(s.List3->isHidden());
  state.oold = 0;
  state.f7old = 0;
  s.recalculate();
  EXPECT_EQ(calcRuns, 1);
  EXPECT_EQ(s.Text3->text(), "48000.00");
  EXPECT_FALSE(s.Check5->isChecked());
  EXPECT_EQ(s.monthlySupport(), expectedSupport());
}

// ---- the two mends ------------------------------------------------------------------------------

TEST_F(Choices, AFlagClickedWhileAPeriodWaitsLeavesNoAmountUnconverted) {
  MainScreen& s = ready();
  chooseSection(3);
  enterAmount(s.Text28, "1000");  // a monthly amount, not yet converted
  ASSERT_FALSE(s.List3->isHidden());
  click(s.Check3);
  // The flag changes at once; its recalculation waits for the period.
  EXPECT_EQ(record.otherficaa1.get(), 0);
  EXPECT_FALSE(s.List3->isHidden());
  EXPECT_TRUE(s.List3->hasFocus());
  EXPECT_EQ(calcRuns, 0);
  choosePeriodRow(1);
  EXPECT_EQ(s.Text28->text(), "12000.00");
  EXPECT_EQ(calcRuns, 1);
  EXPECT_EQ(splitRuns, 1);
  EXPECT_EQ(s.monthlySupport(), expectedSupport());

  // When the list closes without a choice (the main screen hides for another window) the
  // waiting flag still recalculates.
  enterAmount(s.Text28, "50");
  click(s.Check1);
  EXPECT_EQ(calcRuns, 1);
  s.hide();
  EXPECT_TRUE(s.List3->isHidden());
  EXPECT_TRUE(s.Text27->isEnabled());
  EXPECT_EQ(s.Text28->text(), "50.00");
  EXPECT_EQ(calcRuns, 2);
}

TEST_F(Choices, InSplitCustodyAFlagClickShowsTheOffset) {
  MainScreen& s = ready();
  s.seams().split = [&] {
    ++splitRuns;
    if (state.splitOn()) s.setMonthlySupport("12.34");
  };
  state.split = 2;
  record.otheramountb2 = "4000.00";
  chooseSection(3);
  click(s.Check13);
  EXPECT_EQ(calcRuns, 1);
  EXPECT_EQ(splitRuns, 1);
  EXPECT_EQ(s.monthlySupport(), "$12.34");
}

}  // namespace

namespace {
TEST_F(Choices, AMouseChoiceFromTheDropDownList) {
  MainScreen& s = ready();
  chooseSection(4);
  click(s.Combo2->lineEdit());
  QApplication::processEvents();
  QAbstractItemView* view = s.Combo2->view();
  ASSERT_TRUE(view->isVisible());
  EXPECT_EQ(calcRuns, 0);  // opening the list is no departure
  QRect row = view->visualRect(s.Combo2->model()->index(2, 0));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
  QApplication::processEvents();
  EXPECT_FALSE(view->isVisible());
  EXPECT_EQ(record.qadc2.get(), "2");
  EXPECT_TRUE(s.List1->hasFocus());
  EXPECT_EQ(calcRuns, 1);
  EXPECT_EQ(splitRuns, 1);
}
}  // namespace

namespace {
// With the program's own split-custody passes behind the screen.
TEST_F(Choices, InSplitCustodyAFlagClickShowsTheOffsetOfThePasses) {
  MainScreen& s = ready();
  CustodyButtons custody(s, *calculator, calcState);
  record.name1 = "Ann";
  record.name2 = "Bob";
  record.wage1 = "48000.00";
  record.wage2 = "30000.00";
  record.otheramounta1 = "9000.00";
  dialogs.expectInput("How many children will Ann have?", "1")
      .expectInput("How many children will Bob have?", "2")
      .expectMessage("This program is now in the SPLIT CUSTODY mode.");
  s.Command20->click();
  ASSERT_TRUE(state.splitOn());
  std::string before = s.monthlySupport();

  chooseSection(3);
  click(s.Check1);  // Ann's other income no longer federally taxed
  EXPECT_EQ(record.otherfedtaxa1.get(), 0);
  EXPECT_EQ(s.monthlySupport(), state.splitowe1.str());
  EXPECT_NE(s.monthlySupport(), before);
  EXPECT_NE(s.monthlySupport(), formatMoney(calcState.msa.num()));  // not the unsplit support
  EXPECT_EQ(s.Text1->text(), "Ann");  // the passes put the parents back
  s.seams().split = nullptr;
}
}  // namespace
