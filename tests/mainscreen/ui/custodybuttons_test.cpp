// The main screen's Reverse, Split and IPERS buttons, driven as the user drives them, with
// the real calculation over the synthetic schedule and scripted message and input boxes.
#include "mainscreen/ui/custodybuttons.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>

#include "calc/calculator.h"
#include "calc/twentypercent.h"
#include "common/calcstate.h"
#include "mainscreenfixture.h"
#include "toolkit/binding.h"

using namespace nvq;
using namespace nvq::testing;

namespace {

class CustodyWindow : public MainScreenTest {
 protected:
  // The loaded main screen, shown and active, with the calculation and the buttons wired as
  // the program wires them.
  MainScreen& ready() {
    MainScreen& s = loaded();
    calculator = std::make_unique<Calculator>(record, calcState, state, twenty, s, dialogs,
                                              std::string(NVQ_SOURCE_DIR) + "/tests/calc/data",
                                              folder / "xnvqnet06.dat");
    s.seams().calc = [this] { calculator->calc(); };
    custody = std::make_unique<CustodyButtons>(s, *calculator, calcState);
    s.show();
    s.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&s));
    return s;
  }

  // Net monthly incomes of 3,000 (Ann, noncustodial) and 2,000 (Bob, custodial).
  void twoEarners() {
    for (Text* t : {&record.fedtaxoverride1, &record.statetaxoverride1, &record.ficaoverride1,
                    &record.fedtaxoverride2, &record.statetaxoverride2, &record.ficaoverride2})
      *t = "0";
    record.name1 = "Ann";
    record.name2 = "Bob";
    record.wage1 = "36000.00";
    record.wage2 = "24000.00";
  }

  // The Split button with Ann keeping one child and Bob two: 810.00 against 320.00.
  void enterSplitMode(MainScreen& s) {
    dialogs.expectInput("How many children will Ann have?", "1")
        .expectInput("How many children will Bob have?", "2")
        .expectMessage("This program is now in the SPLIT CUSTODY mode.");
    s.Command20->click();
  }

  // The section of the number of support children, shown afresh.
  void showCountSection(MainScreen& s) {
    s.selectSection(0);
    s.selectSection(7);
    ASSERT_FALSE(s.Frame6->isHidden());
  }

  std::string text(QWidget* w) {
    if (auto* box = qobject_cast<QLineEdit*>(w)) return box->text().toStdString();
    if (auto* choice = qobject_cast<QComboBox*>(w)) return choice->currentText().toStdString();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text().toStdString();
    return qobject_cast<QPushButton*>(w)->text().toStdString();
  }

  void TearDown() override {
    custody.reset();
    calculator.reset();
    MainScreenTest::TearDown();
  }

  CalcState calcState;
  TwentyPercentFlags twenty;
  std::unique_ptr<Calculator> calculator;
  std::unique_ptr<CustodyButtons> custody;
};

TEST_F(CustodyWindow, ReverseExchangesTheParentsOnScreen) {
  MainScreen& s = ready();
  twoEarners();
  record.otherfedtaxa2 = 0;
  record.filingstatus1 = "Married-Separated";
  s.recalculate();
  ASSERT_EQ(text(s.Label95), "$510.00");
  s.selectSection(6);

  dialogs.expectMessage("Do you want to reverse this information?", Answer::Yes)
      .expectMessage("The information has been reversed!")
      .expectMessage("Noncustodial Parent:   Bob  (Petitioner)");
  s.Command17->click();

  EXPECT_EQ(text(s.Text1), "Bob");
  EXPECT_EQ(text(s.Text2), "Ann");
  EXPECT_EQ(text(s.Text3), "24000.00");
  EXPECT_EQ(text(s.Text4), "36000.00");
  EXPECT_EQ(text(s.Combo12), "Married-Separated");
  EXPECT_FALSE(s.Check1->isChecked());
  EXPECT_TRUE(s.Check9->isChecked());
  EXPECT_EQ(record.petitioner.get(), "NC");
  // Bob pays now: 16 % of 2,000 for the one child.
  EXPECT_EQ(text(s.Label95), "$320.00");
  EXPECT_EQ(s.List1->currentRow(), 6);
  EXPECT_FALSE(s.Frame5->isHidden());

  dialogs.expectMessage("Do you want to reverse", Answer::Yes)
      .expectMessage("reversed")
      .expectMessage("Noncustodial Parent:   Ann");
  s.Command17->click();
  EXPECT_EQ(text(s.Text1), "Ann");
  EXPECT_EQ(text(s.Label95), "$510.00");

  // No: nothing changes.
  dialogs.expectMessage("Do you want to reverse", Answer::No);
  s.Command17->click();
  EXPECT_EQ(text(s.Text1), "Ann");
}

TEST_F(CustodyWindow, TheButtonsWaitForAPendingPeriod) {
  MainScreen& s = ready();
  twoEarners();
  state.m1 = "text3";  // an amount waits for its period
  s.List3->show();
  for (QPushButton* b : {s.Command17, s.Command20, s.Command18, s.Command19}) {
    s.Text1->setFocus();
    b->click();
    EXPECT_TRUE(s.List3->hasFocus()) << b->objectName().toStdString();
  }
  EXPECT_EQ(text(s.Text1), "Ann");
  EXPECT_FALSE(state.splitOn());
  EXPECT_EQ(state.ip.num(), 0);
}

TEST_F(CustodyWindow, SplitModeOnAndOff) {
  MainScreen& s = ready();
  twoEarners();
  record.childrenforsupport = "3";
  s.recalculate();
  s.selectSection(7);

  dialogs.expectMessage("may need to be reset if you leave the SPLIT CUSTODY mode.");
  enterSplitMode(s);

  EXPECT_EQ(text(s.Combo13), "1");
  EXPECT_EQ(text(s.Command20), "UNSPLIT");
  EXPECT_EQ(text(s.Label95), "$490.00");
  EXPECT_FALSE(s.Label8->isHidden());
  EXPECT_EQ(text(s.Label8), "Owed by Ann");
  EXPECT_EQ(s.List1->currentRow(), 0);
  EXPECT_TRUE(s.List1->hasFocus());
  EXPECT_EQ(dialogs.shown().back().text,
            "Noncustodial Child Support: $810.00\rCustodial Child Support: $320.00\r"
            "Noncustodial owes: $490.00\r\rThis program is now in the SPLIT CUSTODY mode.\r\r"
            "Click the button UNSPLIT to end split custody calculations and forms.");

  // Any recalculation repeats the offset.
  record.wage2 = "72000.00";
  s.recalculate();
  EXPECT_EQ(text(s.Command20), "UnSplit");
  EXPECT_EQ(text(s.Label8), "Owed by Bob");
  EXPECT_EQ(text(s.Text4), "72000.00");
  EXPECT_EQ(text(s.Text1), "Ann");

  // The role summary names each side's children.
  dialogs.expectMessage("Split Custody\rPetitioner has 2 children, Respondent has 1 child");
  QTest::mouseClick(s.Label1, Qt::LeftButton);

  s.Command20->click();
  EXPECT_EQ(text(s.Command20), "Split");
  EXPECT_TRUE(s.Label8->isHidden());
  EXPECT_FALSE(state.splitOn());
  EXPECT_EQ(text(s.Combo13), "1");
  // The case's own support again: 16 % of 3,000 for the one child, Bob earning 6,000.
  EXPECT_EQ(text(s.Label95), "$480.00");
}

// The offset's passes exchange the parents and put them back: the boxes keep showing the
// case as entered and are not set (and redrawn) for it, while the offset is still computed
// from the exchanged figures.
TEST_F(CustodyWindow, TheSplitPassesLeaveTheBoxesAlone) {
  MainScreen& s = ready();
  twoEarners();
  record.childrenforsupport = "3";
  s.recalculate();
  s.selectSection(2);
  dialogs.expectMessage("may need to be reset if you leave the SPLIT CUSTODY mode.");
  enterSplitMode(s);
  int changes = 0;
  for (QLineEdit* box : {s.Text3, s.Text4})
    QObject::connect(box, &QLineEdit::textChanged, box, [&changes] { ++changes; });
  s.recalculate();
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(text(s.Text3), "36000.00");
  EXPECT_EQ(text(s.Label95), "$490.00");
  // A change made outside the passes still shows at once.
  record.wage1 = "48000.00";
  EXPECT_EQ(text(s.Text3), "48000.00");
}

TEST_F(CustodyWindow, CancellingTheQuestionsPutsTheCountBack) {
  MainScreen& s = ready();
  twoEarners();
  record.childrenforsupport = "3";
  s.recalculate();
  dialogs.expectMessage("may need to be reset")
      .expectInput("Ann", "2")
      .expectInput("Bob", std::nullopt);
  s.Command20->click();
  EXPECT_EQ(text(s.Combo13), "3");
  EXPECT_EQ(text(s.Command20), "Split");
  // 37 % of 3,000 for three children.
  EXPECT_EQ(text(s.Label95), "$1,110.00");
  EXPECT_TRUE(s.List1->hasFocus());
}

TEST_F(CustodyWindow, SplitModeLocksTheCountAndTheBracket) {
  MainScreen& s = ready();
  twoEarners();
  enterSplitMode(s);
  for (QComboBox* box : {s.Combo13, s.Combo14}) {
    showCountSection(s);
    dialogs.expectMessage("Unable to change when calculating split custody.");
    box->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(s.Frame6->isHidden()) << box->objectName().toStdString();
    EXPECT_TRUE(s.List1->hasFocus());
  }
  // Outside the mode the boxes take the focus.
  s.Command20->click();
  showCountSection(s);
  s.Combo13->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(s.Combo13->hasFocus());
  EXPECT_FALSE(s.Frame6->isHidden());
}

TEST_F(CustodyWindow, ExtraordinaryVisitationDisablesSplitAndReverse) {
  MainScreen& s = ready();
  s.selectSection(7);
  s.Combo14->setFocus(Qt::TabFocusReason);
  QTest::keyClick(s.Combo14, Qt::Key_Down);
  EXPECT_EQ(record.visitdays.get(), "128 to 147");
  EXPECT_FALSE(s.Command20->isEnabled());
  EXPECT_FALSE(s.Command17->isEnabled());
  EXPECT_TRUE(s.List1->hasFocus());

  s.Combo14->setFocus(Qt::TabFocusReason);
  QTest::keyClick(s.Combo14, Qt::Key_Up);
  EXPECT_EQ(record.visitdays.get(), "0 to 127");
  EXPECT_TRUE(s.Command20->isEnabled());
  EXPECT_TRUE(s.Command17->isEnabled());
}

// The overrides page's spouse-exemption boxes recalculate whenever their value changes, and
// Reverse sets them. With the two different, the passes of split custody must not start
// themselves again from there.
TEST_F(CustodyWindow, SpouseExemptionBoxesDuringSplitCustody) {
  MainScreen& s = ready();
  twoEarners();
  QCheckBox check2, check3;
  int clicks = 0;
  for (auto [box, field] : {std::pair{&check2, &record.spouseexemption1},
                            std::pair{&check3, &record.spouseexemption2}})
    bindCheck(box, *field)->setClickHandler([&] {
      ++clicks;
      s.recalculate();
    });
  check2.click();
  ASSERT_EQ(clicks, 1);
  enterSplitMode(s);
  EXPECT_TRUE(check2.isChecked());
  EXPECT_FALSE(check3.isChecked());
  EXPECT_EQ(text(s.Label95), "$490.00");

  clicks = 0;
  check3.click();  // the user ticks the other box: one offset, two exchanges
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(check2.isChecked());
  EXPECT_TRUE(check3.isChecked());
  check2.click();
  EXPECT_EQ(clicks, 1 + 1 + 4);
  EXPECT_FALSE(check2.isChecked());
  EXPECT_TRUE(check3.isChecked());
  EXPECT_EQ(text(s.Label95), "$490.00");
  EXPECT_EQ(text(s.Text1), "Ann");
}

TEST_F(CustodyWindow, IpersFillsThePensionBox) {
  MainScreen& s = ready();
  twoEarners();
  record.wage2 = "35000.00";
  s.selectSection(6);
  dialogs.expectMessage("Proceed?", Answer::Yes)
      .expectInput("Enter the amount of Custodial wages covered under IPERS.", "40000")
      .expectMessage("Income for the Custodial parent has been updated.")
      .expectInput("Enter the percentage of wages to be considered.", "3.70");
  s.Command19->click();

  EXPECT_EQ(text(s.Text4), "40000.00");
  EXPECT_EQ(text(s.Text20), "1480.00");
  EXPECT_TRUE(s.Text20->hasFocus());
  EXPECT_EQ(dialogs.shown()[0].title, "CUSTODIAL IPERS - MANDATORY PENSION");
  EXPECT_EQ(dialogs.shown()[1].defaultText, "35000.00");
  EXPECT_EQ(state.ip.num(), 0);
  EXPECT_EQ(state.m1, "");
  // Bob's net income is (40,000 - 1,480) / 12 = 3,210: record 13, field 8 of nvqnoc1.
  EXPECT_EQ(text(s.Label95), "$510.00");
  EXPECT_NEAR(calcState.nmi2.num(), 3210, 1e-9);

  dialogs.expectMessage("Proceed?", Answer::No);
  s.Command18->click();
  EXPECT_EQ(text(s.Text12), "");
  EXPECT_EQ(state.ip.num(), 0);
}

}  // namespace
