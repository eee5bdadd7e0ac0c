// The FORMS-PRINT and Calculator menus: hover opens them, a row acts at once, the two
// worksheet options toggle and are remembered, and the scenario rows refuse split mode.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QMouseEvent>

#include "common/textfile.h"
#include "mainscreenfixture.h"

using namespace nvq;
using namespace nvq::testing;

namespace {

// Checks the pop-up lists of the main screen: their rows, what choosing a row does, and when the
// lists come into being. The setup puts callbacks in place before a test loads the screen, so the
// replaced documents and calculators just add a line to a log, and the two viewing options live in
// the fixture. Tests choose rows by passing a row number to the click handlers, then compare the
// log, the record, the option files and the scripted dialogs.
class FormsPrintMenu : public MainScreenTest {
 protected:
  void SetUp() override {
    seams.viewingOptions = [this] { return options; };
    // The first flag picks the option and the second its value: (true, true) sets showweekly to 1,
    // (false, false) sets showmedpercent to 0.
    seams.setViewingOption = [this](bool weekly, bool ticked) {
      (weekly ? options.showweekly : options.showmedpercent) = ticked ? 1 : 0;
    };
    seams.doform1 = [this] { built.push_back("form1 petitioner=" + record.petitioner.get()); };
    seams.showSharedCustody = [this] { built.push_back("shared custody"); };
    seams.showEveryOtherYear = [this] { built.push_back("every other year"); };
  }
  // The move is sent straight to the widget with no button held, so the place of the real mouse
  // pointer does not matter.
  void hover(QWidget* w) {
    QPoint at(2, 2);
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
  }
  ViewingOptions options;
  std::vector<std::string> built;
};

TEST_F(FormsPrintMenu, HoverOpensTheMenuAndTheWeeklyOptionToggles) {
  MainScreen& s = loaded();
  ASSERT_TRUE(s.List4->isHidden());
  hover(s.Command5);
  EXPECT_FALSE(s.List4->isHidden());
  EXPECT_EQ(s.List4->item(10)->text().toStdString(), "  Show Weekly Support - No");

  s.list4Click(10);
  EXPECT_EQ(options.showweekly, 1);
  EXPECT_EQ(s.List4->item(10)->text().toStdString(), "  Show Weekly Support - Yes");
  EXPECT_FALSE(s.List4->isHidden());  // the toggles leave the menu open
  EXPECT_EQ(readTextLines(file("nvq-weekly.txt"))->at(0), " 1 ");

  s.list4Click(16);
  // Two toggles take the option from 0 to 1 and back to 0; the file has to follow the second one
  // too.
  s.list4Click(16);
  EXPECT_EQ(options.showmedpercent, 0);
  EXPECT_EQ(readTextLines(file("nvq-medpercent.txt"))->at(0), " 0 ");
}

// The menus, the period list and the child list are built when first asked for, each
// then as one built with the window: its rows, the options of the last activation, the
// record's rows, and its place in the Tab order after the button bar.
TEST_F(FormsPrintMenu, TheListsAreBuiltWhenFirstAskedForAsTheyWereWithTheWindow) {
  MainScreen& s = loaded();
  // Looked up by name, since reading the screen's own member would itself build the list.
  for (const char* name : {"List2", "List3", "List4", "List5"})
    EXPECT_EQ(s.findChild<QListWidget*>(name), nullptr) << name << " built at start";
  options.showweekly = 1;
  s.activate();
  // Changed back after the activation but before the menu exists: row 10 must still say Yes, the
  // value at the activation and not the one at building.
  options.showweekly = 0;
  record.qadclist = std::vector<std::string>{"Ann", "Bo"};

  // Out of their old order.
  QListWidget* children = s.List2;
  ListBox* period = s.List3;
  ListBox* calculator = s.List5;
  ListBox* forms = s.List4;
  EXPECT_EQ(children->count(), 2);
  record.qadclist = std::vector<std::string>{"Cy"};
  ASSERT_EQ(children->count(), 1);
  EXPECT_EQ(children->item(0)->text(), "Cy");
  ASSERT_EQ(forms->count(), 17);
  EXPECT_EQ(forms->item(0)->text(), "  Worksheet Form #1");
  EXPECT_EQ(forms->item(10)->text(), "  Show Weekly Support - Yes");
  ASSERT_EQ(calculator->count(), 2);
  EXPECT_EQ(calculator->item(1)->text(), "Finance Calculator");
  ASSERT_EQ(period->count(), 4);
  EXPECT_EQ(period->currentRow(), 0);
  for (QWidget* list : {static_cast<QWidget*>(forms), static_cast<QWidget*>(calculator),
                        static_cast<QWidget*>(period), static_cast<QWidget*>(children)})
    EXPECT_TRUE(list->isHidden());

  std::vector<QWidget*> order;
  // The focus chain is a ring, so the walk ends on coming back to Command1. The lists were built
  // as children, period, calculator, forms; adding each at the end of the chain would give that
  // order instead.
  for (QWidget* w = s.Command1->nextInFocusChain(); w != s.Command1; w = w->nextInFocusChain())
    if (w == forms || w == calculator || w == period || w == children) order.push_back(w);
  EXPECT_EQ(order, (std::vector<QWidget*>{forms, calculator, period, children}));
  EXPECT_EQ(forms->previousInFocusChain(), s.Command1);
}

TEST_F(FormsPrintMenu, ADocumentRowLeavesTheAffidavitSectionAndNamesAPetitioner) {
  MainScreen& s = loaded();
  s.selectSection(12);
  // An empty petitioner is filled in before the form callback reads the record, hence the C in the
  // log.
  record.petitioner = "";
  s.list4Click(0);
  EXPECT_EQ(s.List1->currentRow(), 0);
  EXPECT_EQ(built, (std::vector<std::string>{"form1 petitioner=C"}));
  EXPECT_TRUE(s.List4->isHidden());
}

TEST_F(FormsPrintMenu, SharedCustodyAsksToDropExtraordinaryVisitation) {
  MainScreen& s = loaded();
  record.visitdays = "128 to 147";
  dialogs.expectMessage("You have already entered Extrodinary Visitation of 128 to 147.", Answer::No);
  s.list4Click(7);
  EXPECT_EQ(record.visitdays.get(), "128 to 147");
  EXPECT_TRUE(built.empty());

  dialogs.expectMessage("Continue to Shared Custody?", Answer::Yes);
  // Yes resets the visitation to the lowest range and then opens shared custody; the No above left
  // the record alone and opened nothing.
  s.list4Click(7);
  EXPECT_EQ(record.visitdays.get(), "0 to 127");
  EXPECT_EQ(built, (std::vector<std::string>{"shared custody"}));
  EXPECT_EQ(dialogs.shown().back().defaultButton, 2);
  EXPECT_EQ(dialogs.shown().back().icon, Icon::Critical);
}

TEST_F(FormsPrintMenu, TheScenarioCalculatorsRefuseSplitCustody) {
  MainScreen& s = loaded();
  state.split = 2;
  dialogs.expectMessage("This function is not allowed while you are in the 'split custody' mode.");
  // The refusal takes the place of the calculator's callback, so the log stays empty.
  s.list4Click(8);
  EXPECT_TRUE(built.empty());
}

TEST_F(FormsPrintMenu, TheCalculatorMenuStartsTheDesktopCalculator) {
  MainScreen& s = loaded();
  hover(s.Command7);
  EXPECT_FALSE(s.List5->isHidden());
  s.list5Click(0);
  EXPECT_TRUE(s.List5->isHidden());
  ASSERT_FALSE(started().empty());
  EXPECT_EQ(started().back(), "calc.exe");
}

}  // namespace
