// Entering a case on the main screen through its widgets: the amount boxes' keys, entry and
// departure, the period list with its conversion and limit, and the support box after
// every change.
#include <gtest/gtest.h>

#include <QClipboard>
#include <algorithm>
#include <vector>
#include <QDir>
#include <QMouseEvent>

#include "entryfixture.h"
#include "mainscreen/amountentry.h"
#include "support/pasting.h"

using namespace nvq;
using namespace nvq::testing;

namespace {

class AmountEntry : public EntryTest {};

TEST_F(AmountEntry, TheMainRoadShowsTheCalculatedSupportAfterEveryChange) {
  MainScreen& s = ready();
  std::vector<std::string> shown;
  auto check = [&](const char* step) {
    EXPECT_TRUE(s.List3->isHidden()) << step;
    EXPECT_EQ(s.monthlySupport(), expectedSupport()) << step;
    shown.push_back(s.monthlySupport());
  };

  chooseSection(1);
  click(s.Text1);
  type("Pat Doe");
  key(Qt::Key_Return);
  EXPECT_TRUE(s.Text2->hasFocus());  // Enter in one name box goes to the other
  type("Chris Doe");
  EXPECT_EQ(record.name1.get(), "Pat Doe");
  EXPECT_EQ(record.name2.get(), "Chris Doe");
  EXPECT_EQ(calcRuns, 0);  // names recalculate nothing

  chooseSection(2);
  enterAmount(s.Text3, "4500");  // a monthly wage
  EXPECT_EQ(s.Text3->text(), "4500.00");
  choosePeriodRow(1);
  EXPECT_EQ(s.Text3->text(), "54000.00");
  EXPECT_EQ(record.wage1.get(), "54000.00");
  EXPECT_TRUE(s.Text3->hasFocus());  // back in the converted box
  check("monthly wage");

  click(s.Text4);
  type("1200.5");
  key(Qt::Key_Tab);  // leaving by Tab opens the list just the same
  choosePeriodRow(2);
  EXPECT_EQ(s.Text4->text(), "31213.00");
  check("biweekly wage");

  enterAmount(s.Text28, "100");
  choosePeriodRow(3);
  EXPECT_EQ(s.Text28->text(), "5200.00");
  check("weekly other income");
  click(s.Check1);  // not federal income
  EXPECT_EQ(record.otherfedtaxa1.get(), 0);
  check("other income not federally taxed");

  chooseSection(6);
  enterAmount(s.Text13, "150");
  choosePeriodRow(1);
  EXPECT_EQ(s.Text13->text(), "1800.00");
  check("monthly medical insurance");
  enterAmount(s.Text26, "3000");
  EXPECT_EQ(s.Combo17->currentText(), "1");  // the child-care count follows the expense
  choosePeriodRow(0);
  check("child care expense");

  chooseSection(5);
  s.Combo4->setFocus();
  key(Qt::Key_Down);
  EXPECT_EQ(record.dependents1.get(), "1");
  EXPECT_TRUE(s.List1->hasFocus());
  check("noncustodial claims a child");
  s.Combo11->setFocus();
  key(Qt::Key_Down);
  EXPECT_EQ(record.filingstatus1.get(), "Head of House");
  check("noncustodial files as head of house");

  chooseSection(7);
  s.Combo13->setFocus();
  key(Qt::Key_Down);
  EXPECT_EQ(record.childrenforsupport.get(), "2");
  check("two children");

  // Emptying a box recalculates at once, without a period.
  chooseSection(2);
  click(s.Text4);
  s.Text4->selectAll();
  key(Qt::Key_Backspace);
  key(Qt::Key_Return);
  EXPECT_TRUE(s.List3->isHidden());
  check("custodial wage emptied");

  // Each change moved the support.
  for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]) << i;
}

// The new support reaches the screen first: the boxes that the waiting list disabled are
// enabled (and repainted) only after the support box has been painted with the new amount.
TEST_F(AmountEntry, TheSupportIsPaintedBeforeTheBoxesAreEnabledAgain) {
  MainScreen& s = ready();
  chooseSection(2);
  struct PaintWatch : QObject {
    MainScreen* screen = nullptr;
    std::vector<std::pair<QString, bool>> paints;  // the amount painted, a box enabled then
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) paints.emplace_back(screen->Label95->text(), screen->Text4->isEnabled());
      return false;
    }
  } watch;
  watch.screen = &s;
  s.Label95->installEventFilter(&watch);
  enterAmount(s.Text3, "4500");
  ASSERT_FALSE(s.Text4->isEnabled());  // the list waits
  const QString before = s.Label95->text();
  watch.paints.clear();
  choosePeriodRow(1);
  QApplication::processEvents();
  ASSERT_NE(s.Label95->text(), before);
  auto first = std::find_if(watch.paints.begin(), watch.paints.end(),
                            [&](const auto& p) { return p.first == s.Label95->text(); });
  ASSERT_NE(first, watch.paints.end()) << "the new support was never painted";
  EXPECT_FALSE(first->second) << "the boxes were enabled before the support was painted";
  EXPECT_TRUE(s.Text4->isEnabled());
  EXPECT_TRUE(s.Text3->hasFocus());
  EXPECT_EQ(s.monthlySupport(), expectedSupport());
}

TEST_F(AmountEntry, TheKeyFilterLetsInDigitsAndOnePoint) {
  MainScreen& s = ready();
  chooseSection(2);
  struct Case {
    QLineEdit* box;
    std::string typed;
    std::string shows;
  } cases[] = {
      {s.Text5, "12a3", "123"},
      {s.Text5, "1.2.3", "1.23"},
      {s.Text5, "-5", "5"},
      {s.Text5, "$5,000", "5000"},
      {s.Text5, "1 2/3", "123"},
      {s.Text3, "123456789", "12345678"},   // eight digits, then only a point
      {s.Text3, "12345678.9", "12345678.9"},
      {s.Text3, "1234.56789", "1234.56789"},  // digits after a point are not counted
      {s.Text4, "1234567890", "1234567890"},
      {s.Text4, "12345678901", "1234567890"},  // ten typed characters at most
  };
  for (const auto& c : cases) {
    click(c.box);
    c.box->selectAll();
    key(Qt::Key_Backspace);
    int before = calcRuns;
    type(c.typed);
    EXPECT_EQ(c.box->text().toStdString(), c.shows) << c.typed;
    EXPECT_EQ(calcRuns, before) << "typing recalculates nothing";
    c.box->selectAll();
    key(Qt::Key_Backspace);
  }

  // With 100.00 all selected, a point changes nothing; a digit replaces the selection.
  click(s.Text5);
  record.selfemp1 = "100.00";
  s.Text5->selectAll();
  type(".");
  EXPECT_EQ(s.Text5->text(), "100.00");
  type("7");
  EXPECT_EQ(s.Text5->text(), "7");
  // Copy and paste do nothing in an amount box; Backspace works.
  QApplication::clipboard()->setText("999");
  key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(s.Text5->text(), "7");
  key(Qt::Key_Backspace);
  EXPECT_EQ(s.Text5->text(), "");
}

// The case field shown by an amount box, by the box's name.
template <class Field>
void considerBox(Text*&, const QString&, const char*, Field&) {}
void considerBox(Text*& found, const QString& control, const char* ctl, Text& field) {
  if (control == ctl) found = &field;
}
Text* amountField(Caserecord& r, const QString& control) {
  Text* found = nullptr;
#define NVQ_FIND_BOX(name, type, line, ctl) considerBox(found, control, ctl, r.name);
  NVQ_CASE_FIELDS_FORM1(NVQ_FIND_BOX)
#undef NVQ_FIND_BOX
  return found;
}

TEST_F(AmountEntry, PastedTextIsTakenAsIfTypedInEveryAmountBox) {
  MainScreen& s = ready();
  std::vector<int> numbers;
  for (int n = 3; n <= 36; ++n)
    if (s.amountBox(n)) numbers.push_back(n);
  ASSERT_EQ(numbers.size(), 28u);
  for (PasteWay way : pasteWays()) {
    for (int n : numbers) {
      QLineEdit* box = s.amountBox(n);
      Text* field = amountField(record, box->objectName());
      ASSERT_NE(field, nullptr) << n;
      const std::string where = std::string(pasteWayName(way)) + " into " + box->objectName().toStdString();
      chooseSection(n <= 10 ? 2 : n <= 26 ? 6 : 3);
      *field = "";
      click(box);
      paste(way, box, "52,000.00");
      EXPECT_EQ(box->text(), "52000.00") << where;
      EXPECT_EQ(field->get(), "52000.00") << where;
      // Left, it asks for its period as a typed amount does.
      if (n == 16 || n == 24) dialogs.expectMessage("automatically lowers");
      key(Qt::Key_Return);
      choosePeriodRow(0);
      EXPECT_EQ(field->get(), "52000.00") << where;
    }
  }
}

// A paste whose figure the box's rules would change is refused whole, with the bell; what
// only dresses a figure is dropped.
TEST_F(AmountEntry, PastedTextThatTheRulesWouldChangeIsRefusedWhole) {
  MainScreen& s = ready();
  chooseSection(2);
  struct Case {
    QLineEdit* box;
    QString before;
    QString pasted;
    QString shows;  // the box as it was: refused
  } cases[] = {
      {s.Text5, "", "$ 52,000.00 ", "52000.00"},
      {s.Text5, "", "1,234,567", "1234567"},
      {s.Text5, "12", "5", "125"},
      {s.Text5, "", "1e308", ""},
      {s.Text5, "", "-5000", ""},
      {s.Text5, "", "fifty dollars", ""},
      {s.Text5, "", "1.2.3", ""},
      {s.Text5, "", "1,5", ""},          // a decimal comma is no thousands comma
      {s.Text5, "", "12,34.5", ""},
      {s.Text5, "7.5", "2.5", "7.5"},    // a second point
      {s.Text5, "", "12345678901", ""},  // more than ten characters
      {s.Text4, "", "123456789.9", ""},  // eleven characters
      {s.Text3, "", "123,456,789", ""},  // the wage rule: eight digits without a point
      {s.Text3, "", "12,345,678.9", "12345678.9"},
  };
  RefusedSignals refused;
  for (PasteWay way : pasteWays()) {
    for (const auto& c : cases) {
      const std::string where = std::string(pasteWayName(way)) + ": " + c.pasted.toStdString();
      click(c.box);
      c.box->selectAll();
      key(Qt::Key_Backspace);
      type(c.before.toStdString());
      const int before = refused.count;
      paste(way, c.box, c.pasted);
      const bool refusal = c.shows == c.before;
      EXPECT_EQ(c.box->text(), refusal ? c.before : c.shows) << where;
      EXPECT_EQ(amountField(record, c.box->objectName())->get(), c.box->text().toStdString()) << where;
      EXPECT_EQ(refused.count, before + (refusal ? 1 : 0)) << where;
      c.box->selectAll();
      key(Qt::Key_Backspace);
      key(Qt::Key_Return);  // left empty: recalculated, no period asked
      EXPECT_TRUE(s.List3->isHidden());
    }
  }
}

TEST_F(AmountEntry, LeavingFormatsAndAsksForAPeriodOnlyForAChange) {
  MainScreen& s = ready();
  chooseSection(2);
  // An amount stored unformatted is formatted on leaving, and nothing is recalculated.
  record.selfemp1 = "1000";
  click(s.Text5);
  key(Qt::Key_Return);
  EXPECT_EQ(s.Text5->text(), "1000.00");
  EXPECT_TRUE(s.List3->isHidden());
  EXPECT_EQ(calcRuns, 0);

  // Tabbing into a box selects nothing of its text.
  record.selfemp2 = "2500.00";
  click(s.Text5);
  s.Text5->setCursorPosition(0);
  QWidget* next = s.Text5->nextInFocusChain();
  key(Qt::Key_Tab);
  if (next == s.Text6) {
    EXPECT_TRUE(s.Text6->hasFocus());
    EXPECT_FALSE(s.Text6->hasSelectedText());
  }
  s.Text6->setFocus();
  key(Qt::Key_Backtab);
  EXPECT_TRUE(s.Text5->hasFocus());
  EXPECT_FALSE(s.Text5->hasSelectedText());
  EXPECT_EQ(calcRuns, 0);

  // The same value written differently is no change.
  click(s.Text5);
  s.Text5->selectAll();
  type("1000");
  key(Qt::Key_Return);
  EXPECT_EQ(s.Text5->text(), "1000.00");
  EXPECT_TRUE(s.List3->isHidden());

  // ".5" and "12." are written in full.
  enterAmount(s.Text7, ".5");
  EXPECT_EQ(s.Text7->text(), "0.50");
  choosePeriodRow(0);
  enterAmount(s.Text7, "12.");
  EXPECT_EQ(s.Text7->text(), "12.00");
  choosePeriodRow(0);
  EXPECT_EQ(calcRuns, 2);
  EXPECT_EQ(splitRuns, 2);

  // Leaving an empty box recalculates each time, unformatted, without the list.
  calcRuns = splitRuns = 0;
  click(s.Text9);
  key(Qt::Key_Return);
  click(s.Text9);
  key(Qt::Key_Return);
  EXPECT_EQ(s.Text9->text(), "");
  EXPECT_TRUE(s.List3->isHidden());
  EXPECT_EQ(calcRuns, 2);
  EXPECT_EQ(splitRuns, 2);
}

TEST_F(AmountEntry, TheChildCareCountFollowsTheExpense) {
  MainScreen& s = ready();
  chooseSection(6);
  record.ccexpense1 = "2400.00";
  record.ccchildren1 = "2";
  click(s.Text18);
  s.Text18->selectAll();
  key(Qt::Key_Backspace);
  key(Qt::Key_Return);
  EXPECT_EQ(s.Combo15->currentText(), "0");
  EXPECT_EQ(calcRuns, 1);

  enterAmount(s.Text18, "500");
  EXPECT_EQ(s.Combo15->currentText(), "1");  // before the period is asked
  EXPECT_FALSE(s.List3->isHidden());
  choosePeriodRow(1);
  EXPECT_EQ(s.Text18->text(), "6000.00");
}

TEST_F(AmountEntry, APensionFromTheIpersHelperIsTakenAsYearlyOnce) {
  MainScreen& s = ready();
  chooseSection(6);
  // As the helper leaves it: the pension written, the focus in its box, ip set.
  click(s.Text12);
  record.pension1 = "1480.00";
  state.ip = 1;
  key(Qt::Key_Return);
  EXPECT_TRUE(s.List3->isHidden());
  EXPECT_EQ(s.Text12->text(), "1480.00");
  EXPECT_EQ(state.ip.num(), 0);
  EXPECT_EQ(calcRuns, 1);
  EXPECT_EQ(splitRuns, 1);

  // A later change asks for its period as usual.
  enterAmount(s.Text12, "100");
  EXPECT_FALSE(s.List3->isHidden());
  choosePeriodRow(1);
  EXPECT_EQ(s.Text12->text(), "1200.00");
}

TEST_F(AmountEntry, WhileTheWageCalculatorIsOpenTheWageBoxesLeaveTheirAmounts) {
  bool wageCalculator = false;
  seams.wageCalculatorVisible = [&] { return wageCalculator; };
  MainScreen& s = ready();
  chooseSection(2);
  wageCalculator = true;
  click(s.Text3);
  type("500");
  key(Qt::Key_Tab);
  EXPECT_EQ(s.Text3->text(), "500");
  EXPECT_TRUE(s.List3->isHidden());
  EXPECT_EQ(calcRuns, 0);
  // Other boxes go on as usual.
  enterAmount(s.Text5, "10");
  EXPECT_FALSE(s.List3->isHidden());
}

// ---- period list -----------------------------------------------------------------------------

class PeriodList : public EntryTest {};

TEST_F(PeriodList, ConvertsByThePeriodAndKeepsToTheLimit) {
  MainScreen& s = ready();
  chooseSection(2);
  struct Case {
    std::string typed;
    int row;
    std::string result;
    bool limit;
  } cases[] = {
      {"1000", 0, "1000.00", false},
      {"1000", 1, "12000.00", false},
      {"1000", 2, "26000.00", false},
      {"1000", 3, "52000.00", false},
      {"833333.33", 1, "9999999.96", false},
      {"9999999.99", 0, "9999999.99", false},  // the limit itself passes
      {"192308", 3, "0.00", true},             // 10,000,016 a year
      {"0.335", 1, "4.08", false},             // written 0.34 on leaving, then converted
  };
  for (const auto& c : cases) {
    record.selfemp2 = "";
    if (c.limit) dialogs.expectMessage("Income exceeds program limits");
    enterAmount(s.Text6, c.typed);
    choosePeriodRow(c.row);
    EXPECT_EQ(s.Text6->text().toStdString(), c.result) << c.typed << " row " << c.row;
    EXPECT_TRUE(dialogs.allShown());
  }
  const auto& limit = dialogs.shown().back();
  EXPECT_EQ(limit.text, "Income exceeds program limits");
  EXPECT_EQ(limit.buttons, Buttons::OK);
  EXPECT_EQ(limit.title, "Norvane 2006");
}

TEST_F(PeriodList, WaitsBesideItsBoxWithTheInputsLocked) {
  MainScreen& s = ready();
  chooseSection(2);
  enterAmount(s.Text4, "700");
  ASSERT_FALSE(s.List3->isHidden());
  EXPECT_TRUE(s.List3->hasFocus());
  EXPECT_EQ(state.m1, "text4");
  EXPECT_EQ(s.List3->pos(), twips::point(7470, 600));
  EXPECT_NEAR(s.List3->geometry().left(), s.Text4->mapTo(&s, QPoint(s.Text4->width(), 0)).x(), 1);
  for (QWidget* w : std::initializer_list<QWidget*>{s.Text1, s.Text3, s.Text30, s.Text33, s.Text36,
                                                    s.Combo1, s.Combo13, s.Combo17})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_TRUE(s.Check1->isEnabled());
  EXPECT_TRUE(s.Command17->isEnabled());
  EXPECT_EQ(calcRuns, 0);

  // A click on a button or into another box only hands the focus back.
  click(s.Command22);
  EXPECT_TRUE(s.List3->hasFocus());
  click(s.Text5);
  EXPECT_TRUE(s.List3->hasFocus());

  // Up stops at "Yearly", Down at "Weekly"; Home and End do nothing.
  key(Qt::Key_Up);
  EXPECT_EQ(s.List3->currentRow(), 0);
  for (int i = 0; i < 5; ++i) key(Qt::Key_Down);
  EXPECT_EQ(s.List3->currentRow(), 3);
  key(Qt::Key_Home);
  EXPECT_EQ(s.List3->currentRow(), 3);
  key(Qt::Key_M);  // a letter selects the row it begins
  EXPECT_EQ(s.List3->currentRow(), 1);
  key(Qt::Key_X);
  EXPECT_EQ(s.List3->currentRow(), 1);
  EXPECT_FALSE(s.List3->isHidden());

  key(Qt::Key_Return);
  EXPECT_TRUE(s.List3->isHidden());
  EXPECT_EQ(s.Text4->text(), "8400.00");
  EXPECT_EQ(s.List3->currentRow(), 0);  // "Yearly" for the next time
  for (QWidget* w : std::initializer_list<QWidget*>{s.Text1, s.Text3, s.Text30, s.Combo1, s.Combo17})
    EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_FALSE(s.Combo3->isEnabled());
  EXPECT_FALSE(s.Combo6->isEnabled());
  EXPECT_TRUE(s.Text4->hasFocus());
  EXPECT_EQ(calcRuns, 1);
  EXPECT_EQ(splitRuns, 1);
  EXPECT_EQ(s.monthlySupport(), expectedSupport());
}

TEST_F(PeriodList, OpensBesideEachKindOfBox) {
  MainScreen& s = ready();
  struct Case {
    int section;
    QLineEdit* box;
    QPoint place;
  } cases[] = {
      {2, s.Text9, twips::point(6100, 1900)},
      {2, s.Text36, twips::point(6200, 5350)},
      {6, s.Text15, twips::point(6560, twips::fromPixelsY(s.Text15->y()))},
      {6, s.Text24, twips::point(8000, twips::fromPixelsY(s.Text24->y()))},
  };
  for (const auto& c : cases) {
    chooseSection(c.section);
    if (c.box == s.Text24) dialogs.expectMessage("automatically lowers the taxable income");
    enterAmount(c.box, "1");
    EXPECT_EQ(s.List3->pos(), c.place) << c.box->objectName().toStdString();
    EXPECT_TRUE(s.List3->isVisible());
    EXPECT_EQ(s.childAt(s.List3->geometry().center()), s.List3->viewport());  // in front
    key(Qt::Key_Return);
  }
}

TEST_F(PeriodList, AMouseChoiceAndASectionListPressConvert) {
  MainScreen& s = ready();
  chooseSection(2);
  enterAmount(s.Text8, "20");
  ListBox* list = s.List3;
  QTest::mouseClick(list->viewport(), Qt::RightButton, Qt::NoModifier,
                    list->visualItemRect(list->item(3)).center());
  EXPECT_TRUE(list->isHidden());
  EXPECT_EQ(s.Text8->text(), "1040.00");

  // A press off the rows takes the row already selected.
  enterAmount(s.Text8, "20");
  key(Qt::Key_Down);
  QPoint offTheRows(list->viewport()->width() - 1, list->viewport()->height() - 1);
  if (list->indexAt(offTheRows).isValid()) offTheRows.setX(list->visualItemRect(list->item(3)).right() + 1);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, offTheRows);
  EXPECT_EQ(s.Text8->text(), "240.00");

  // The section list takes a waiting amount as yearly, then shows the clicked section.
  enterAmount(s.Text8, "20");
  chooseSection(6);
  EXPECT_TRUE(list->isHidden());
  EXPECT_EQ(s.Text8->text(), "20.00");
  EXPECT_FALSE(s.Frame5->isHidden());
  EXPECT_TRUE(s.Frame2->isHidden());
  EXPECT_EQ(calcRuns, 3);
}

TEST_F(PeriodList, SpousalSupportShowsItsNoticeAfterEveryConversion) {
  MainScreen& s = ready();
  chooseSection(6);
  dialogs.expectMessage("automatically lowers the taxable income");
  enterAmount(s.Text16, "500");
  choosePeriodRow(1);
  EXPECT_EQ(s.Text16->text(), "6000.00");
  EXPECT_EQ(dialogs.shown().back().text,
            "The program, by default, automatically lowers the taxable income by the amount of "
            "spousal support entered into the 'Other Deductions' category.\r\rSee calculation "
            "overrides to prevent this from occuring.\r\r");

  // Even when the limit made it 0.
  dialogs.expectMessage("Income exceeds program limits").expectMessage("automatically lowers");
  enterAmount(s.Text24, "999999");
  choosePeriodRow(3);
  EXPECT_EQ(s.Text24->text(), "0.00");
  EXPECT_TRUE(s.Text24->hasFocus());
}

TEST_F(PeriodList, TheFirstBoxOfAGroupHandsTheFocusToTheConvertedBox) {
  MainScreen& s = ready();
  chooseSection(6);
  // As after the IPERS questions: the converted box is named, the focus comes to the
  // first box of its group.
  state.m1 = "text14";
  click(s.Text11);
  EXPECT_TRUE(s.Text14->hasFocus());
  EXPECT_EQ(state.m1, "");
  // The box that passed the focus on was left without a change.
  EXPECT_EQ(calcRuns, 0);

  chooseSection(2);
  state.m1 = "text20";  // not of the income group: Text3 keeps the focus
  click(s.Text3);
  EXPECT_TRUE(s.Text3->hasFocus());
  EXPECT_EQ(state.m1, "text20");
}

TEST_F(PeriodList, ScreenshotOfTheWaitingList) {
  MainScreen& s = ready();
  chooseSection(2);
  enterAmount(s.Text3, "4500");
  QApplication::processEvents();
  QImage image = s.grab().toImage();
  QString dir = QString(NVQ_BUILD_DIR) + "/screenshots";
  QDir().mkpath(dir);
  EXPECT_TRUE(image.save(dir + "/mainscreen-period-list.png"));
  EXPECT_TRUE(s.List3->isVisible());
  choosePeriodRow(1);
  image = s.grab().toImage();
  EXPECT_TRUE(image.save(dir + "/mainscreen-income-entered.png"));
}

}  // namespace
