// The every-other-year and shared-custody windows over the real calculation and the real
// Worksheet Form 1: what they show, what the boxes do, their lifetimes, and the case as
// entered after every pass.
#include "calc/ui/scenariocalculators.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "common/format.h"

#include "calc/ui/scenariofixture_ui.h"

namespace {

using nvq::EveryOtherYearCalculator;
using nvq::EveryOtherYearPasses;
using nvq::SharedCustodyCalculator;
using nvq::testing::ScenarioWindowsTest;

std::string text(const QLabel* l) { return l->text().toStdString(); }
std::string text(const QComboBox* b) { return b->currentText().toStdString(); }

// A pick from the list with the keyboard, as the user makes it.
void pickNext(QComboBox* box) {
  box->setFocus(Qt::OtherFocusReason);
  // Down moves one entry on from the current one, so the tests expect "Single" to become "Head of
  // House" and "0" to become "1".
  QTest::keyClick(box, Qt::Key_Down);
}

// Drives the every-other-year window through the holder that builds and keeps it. Expected figures
// come from plain(), which runs the same calculator without the window.
class EveryOtherYearWindow : public ScenarioWindowsTest {
 protected:
  // Shows the window without activating it. Tests that depend on gaining or losing activation call
  // activate() themselves, and a second call returns the same window unless it was closed in
  // between.
  EveryOtherYearCalculator* open() {
    windows->showEveryOtherYear();
    EveryOtherYearCalculator* w = windows->everyOtherYearWindow();
    EXPECT_NE(w, nullptr);
    return w;
  }
  // Gives the monthly support for one set of dependents and filing statuses: it writes the four
  // fields into the record, calculates and reads msa. Each call costs two calculator runs, which a
  // test has to discard before it counts the window's own.
  double plain(const char* d1, const char* f1, const char* d2, const char* f2) {
    const auto keep = snapshot();
    record.dependents1 = d1;
    record.filingstatus1 = f1;
    record.dependents2 = d2;
    record.filingstatus2 = f2;
    calculator->calc();
    const double msa = state.msa.num();
    // Just the four fields written above are put back, so a further parameter would need its own
    // restore here.
    record.dependents1 = keep.at("dependents1");
    record.filingstatus1 = keep.at("filingstatus1");
    record.dependents2 = keep.at("dependents2");
    record.filingstatus2 = keep.at("filingstatus2");
    // Without this second run the state would still hold the scenario's figures although the
    // record is back to the case.
    calculator->calc();
    return msa;
  }
};

TEST_F(EveryOtherYearWindow, OpensWithBothYearsAndTheCaseAsEntered) {
  const double thisYear = plain("2", "Head of House", "0", "Single");
  // Next year is this year with the parents' claims exchanged: Ann goes from 2 children to 0 and
  // Bob from 0 to 2, and the filing statuses swap with them.
  const double nextYear = plain("0", "Single", "2", "Head of House");
  const auto before = snapshot();
  // runs() gives the calculations since it was last asked, so this call throws away those made by
  // plain().
  runs();
  EXPECT_EQ(windows->everyOtherYearWindow(), nullptr) << "built before it was asked for";
  EXPECT_EQ(windows->sharedCustodyWindow(), nullptr) << "built before it was asked for";
  EveryOtherYearCalculator* w = open();
  ASSERT_NE(w, nullptr);

  EXPECT_EQ(w->windowTitle().toStdString(), "NORVANE 2006");
  EXPECT_EQ(text(w->Label1), "CLAIMING THE CHILDREN EVERY OTHER YEAR");
  EXPECT_EQ(text(w->Combo5), "2");
  EXPECT_EQ(text(w->Combo6), "Head of House");
  EXPECT_EQ(text(w->Combo7), "0");
  EXPECT_EQ(text(w->Combo8), "Single");
  EXPECT_EQ(text(w->Combo1), "0");
  EXPECT_EQ(text(w->Combo3), "Single");
  EXPECT_EQ(text(w->Combo2), "2");
  EXPECT_EQ(text(w->Combo4), "Head of House");
  EXPECT_EQ(text(w->LabelCombo5), "Current year, number of children Ann claims");
  EXPECT_EQ(text(w->LabelCombo4), "Next year, what will be Bob's filing status?");
  EXPECT_EQ(w->Combo1->count(), 13);  // "0" to "12"
  // The label breaks its lines with a bare \n while resultText() uses \r\n, so the expected text
  // is converted before the comparison.
  EXPECT_EQ(text(w->Label2), QString::fromStdString(EveryOtherYearPasses::resultText(thisYear, nextYear))
                                 .replace("\r\n", "\n")
                                 .toStdString());
  // Two of the three passes are the two years. The state must nevertheless end on this year's
  // figure, as the msa check below requires, and not on next year's.
  EXPECT_EQ(runs(), 3);
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(state.everyotheryear.num(), 0);
  EXPECT_DOUBLE_EQ(state.msa.num(), thisYear);
  shoot(w, "form15-every-other-year");
}

TEST_F(EveryOtherYearWindow, MissingNamesReadAsTheRoles) {
  record.name1 = "";
  // A name made only of spaces counts as missing, just like an empty one.
  record.name2 = "  ";
  EveryOtherYearCalculator* w = open();
  EXPECT_EQ(text(w->LabelCombo6), "Current year, Noncustodial Parent's filing status");
  EXPECT_EQ(text(w->LabelCombo2), "Next year, how many children will Custodial Parent claim?");
  // Names typed while the window was away show at its next activation.
  record.name1 = "Ann";
  activateOther();
  activate(w);
  EXPECT_EQ(text(w->LabelCombo6), "Current year, Ann's filing status");
}

TEST_F(EveryOtherYearWindow, ANextYearChoiceRecalculatesWithoutChangingTheCase) {
  EveryOtherYearCalculator* w = open();
  const auto before = snapshot();
  const std::string shownBefore = text(w->Label2);
  runs();
  pickNext(w->Combo3);  // Ann files as head of house next year
  EXPECT_EQ(text(w->Combo3), "Head of House");
  // Three runs are one Calculate. Next year's choice belongs to the window and not to the case, so
  // no run for the case itself comes on top.
  EXPECT_EQ(runs(), 3);
  EXPECT_EQ(snapshot(), before);
  EXPECT_NE(text(w->Label2), shownBefore);
  // The choice is kept in the shared values instead of the record, which is why the snapshot stays
  // equal.
  EXPECT_EQ(forwarding.everyOtherYearValues.nextYearFilingstatus1, "Head of House");
  EXPECT_EQ(w->focusWidget(), w->Combo3);
}

TEST_F(EveryOtherYearWindow, AThisYearChoiceChangesTheCase) {
  EveryOtherYearCalculator* w = open();
  runs();
  pickNext(w->Combo7);  // Bob claims 1 this year
  EXPECT_EQ(record.dependents2.get(), "1");
  // One run for the changed case plus the three of Calculate makes four, against three for a
  // next-year choice.
  EXPECT_EQ(runs(), 4);  // the case, then Calculate
  // The case now is this year's scenario, so the first year's stored figure and the state's final
  // result must agree.
  EXPECT_DOUBLE_EQ(forwarding.everyOtherYearValues.year1.num(), state.msa.num());
}

TEST_F(EveryOtherYearWindow, TypedTextStartsNothingAndTheNextCalculateUsesIt) {
  EveryOtherYearCalculator* w = open();
  runs();
  w->Combo5->setFocus(Qt::OtherFocusReason);
  // Selecting the old text first makes the typed "1" replace the "2" instead of joining it.
  w->Combo5->lineEdit()->selectAll();
  QTest::keyClicks(w->Combo5, "1");
  EXPECT_EQ(runs(), 0);
  EXPECT_EQ(record.dependents1.get(), "2");
  w->Command3->click();
  // Calculate itself carries the typed text into the record, within its usual three runs.
  EXPECT_EQ(record.dependents1.get(), "1");
  EXPECT_EQ(runs(), 3);
}

TEST_F(EveryOtherYearWindow, LosingActivationHidesItAndReopeningKeepsTheResult) {
  EveryOtherYearCalculator* w = open();
  // The window has to be active first, or there would be no activation to lose.
  activate(w);
  const std::string shown = text(w->Label2);
  activateOther();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(mainScreenShown, 1);
  EXPECT_EQ(state.everyotheryear.num(), 0);
  runs();
  open();
  EXPECT_EQ(windows->everyOtherYearWindow(), w);
  // Hiding keeps the window object and its text, so opening it again needs no calculation.
  EXPECT_EQ(runs(), 0);
  EXPECT_EQ(text(w->Label2), shown);
}

// A change made on the main screen while the window was hidden shows when it comes back,
// and its Calculate keeps it.
TEST_F(EveryOtherYearWindow, ThisYearFollowsTheCaseWhenTheWindowComesBack) {
  EveryOtherYearCalculator* w = open();
  activate(w);
  pickNext(w->Combo1);  // next year's choice is the window's own
  const std::string nextYear = text(w->Combo1);
  activateOther();
  ASSERT_FALSE(w->isVisible());
  // These edits go straight into the record while the window is hidden, so its boxes still hold
  // the values from the opening.
  record.dependents1 = "4";
  record.filingstatus2 = "Head of House";

  open();
  activate(w);
  EXPECT_EQ(text(w->Combo5), "4");
  EXPECT_EQ(text(w->Combo8), "Head of House");
  EXPECT_EQ(text(w->Combo1), nextYear);
  // Calculate writes this year's boxes into the record. Had activation not refreshed them, the old
  // "2" and "Single" would overwrite the two edits made above.
  w->Command3->click();
  EXPECT_EQ(record.dependents1.get(), "4");
  EXPECT_EQ(record.filingstatus2.get(), "Head of House");
  EXPECT_EQ(record.dependents2.get(), "0");
  EXPECT_EQ(record.filingstatus1.get(), "Head of House");
}

TEST_F(EveryOtherYearWindow, ExitClosesItForGood) {
  EveryOtherYearCalculator* w = open();
  w->Command2->click();
  EXPECT_EQ(mainScreenShown, 1);
  // The window's end is checked only once settle() has run; after the click w must no longer be
  // used.
  settle();
  EXPECT_EQ(windows->everyOtherYearWindow(), nullptr);
  // The next opening starts afresh from the case.
  record.dependents2 = "1";
  w = open();
  EXPECT_EQ(text(w->Combo7), "1");
}

TEST_F(EveryOtherYearWindow, CreateWorksheetBuildsBothYearsAndTheirAverage) {
  EveryOtherYearCalculator* w = open();
  // Both figures are taken before the click, since the worksheet is expected to quote the results
  // the window already held.
  const double year1 = forwarding.everyOtherYearValues.year1.num();
  const double year2 = forwarding.everyOtherYearValues.year2.num();
  const auto before = snapshot();
  w->Command1->click();
  // Both years go into a single build, whereas the shared-custody worksheet takes one build for
  // each pass.
  EXPECT_EQ(builds, 1);
  ASSERT_EQ(viewer.previewed, std::vector<std::string>{"~form1.tmp"});
  const std::string& doc = state.fhh;
  EXPECT_NE(doc.find("SUMMARY AND OFFSET OF CLAIMING CHILDREN AS TAX DEPENDENTS EVERY OTHER YEAR"),
            std::string::npos);
  EXPECT_NE(doc.find("Ann owes " + nvq::formatMoney(year1) + " monthly for the first year and " +
                     nvq::formatMoney(year2) + " monthly for the next year."),
            std::string::npos);
  // The average is formed from the unrounded figures and formatted afterwards, so it can differ by
  // a cent from the average of the two printed amounts.
  EXPECT_NE(doc.find("average monthly child support amount owed is " +
                     nvq::formatMoney((year1 + year2) / 2)),
            std::string::npos);
  EXPECT_EQ(previewShown, 1);
  EXPECT_EQ(state.everyotheryear.num(), 0);
  EXPECT_EQ(snapshot(), before);
  settle();
  EXPECT_EQ(windows->everyOtherYearWindow(), nullptr);
}

TEST_F(EveryOtherYearWindow, TheTwentyPercentToolRefusesTheWorksheetButThePreviewShows) {
  EveryOtherYearCalculator* w = open();
  twentyPercentOn = 1;
  dialogs.expectMessage("Please use Form #2 while calculating 20% of the gross");
  w->Command1->click();
  EXPECT_TRUE(viewer.previewed.empty());
  // The refusal stops the worksheet but not the rest of the sequence: the preview appears, the
  // everyotheryear flag returns to 0 and the window closes, as after a successful build.
  EXPECT_EQ(previewShown, 1);
  EXPECT_EQ(state.everyotheryear.num(), 0);
  settle();
  EXPECT_EQ(windows->everyOtherYearWindow(), nullptr);
}

TEST_F(EveryOtherYearWindow, QuestionMarkExplains) {
  EveryOtherYearCalculator* w = open();
  dialogs.expectMessage("This is called 'splitting the difference'.");
  w->Command4->click();
  EXPECT_EQ(dialogs.shown().back().title, "Norvane 2006");
}

TEST_F(EveryOtherYearWindow, CustodialBoxesTakeTheCustodialColour) {
  writeFile("nvq-ccolor.txt", "255\r\n");  // red, in the Windows order
  EveryOtherYearCalculator* w = open();
  activate(w);
  // Combo7 is Bob's number of children this year and Combo4 his filing status next year, so both
  // years' custodial boxes are painted. Combo5 is Ann's and keeps its colour.
  EXPECT_EQ(w->Combo7->palette().color(QPalette::Base), QColor(255, 0, 0));
  EXPECT_EQ(w->Combo4->palette().color(QPalette::Base), QColor(255, 0, 0));
  EXPECT_NE(w->Combo5->palette().color(QPalette::Base), QColor(255, 0, 0));
}

// ---- shared custody ------------------------------------------------------------------------

class SharedCustodyWindow : public ScenarioWindowsTest {
 protected:
  // Sets up a case whose results can be checked by hand. The zeros are overrides that replace the
  // computed taxes; empty texts would bring those taxes back.
  SharedCustodyWindow() {
    // Net monthly incomes 3,000 and 2,000 with no taxes, one child (see the schedule's
    // README): 17 % of 3,000 as entered, 16 % of 2,000 reversed.
    for (nvq::Text* t : {&record.fedtaxoverride1, &record.statetaxoverride1, &record.ficaoverride1,
                    &record.fedtaxoverride2, &record.statetaxoverride2, &record.ficaoverride2})
      *t = "0";
    // 36,000 a year is 3,000 a month, and 17 % of that is 510. 24,000 a year is 2,000 a month, and
    // 16 % of that is 320.
    record.wage1 = "36000.00";
    record.wage2 = "24000.00";
    record.childrenforsupport = "1";
    record.dependents1 = "1";
    // Leaves the case's own result in the state, so that a test can compare it with what remains
    // after the window's passes.
    calculator->calc();
  }
  // Shows the window and activates it, which fills the boxes from the case and runs both passes.
  // The null check only guards activate(); callers test the returned pointer themselves.
  SharedCustodyCalculator* openPreset() {
    windows->showSharedCustody();
    SharedCustodyCalculator* w = windows->sharedCustodyWindow();
    EXPECT_NE(w, nullptr);
    if (w) activate(w);
    return w;
  }
};

TEST_F(SharedCustodyWindow, ActivationShowsBothPassesAndTheDifference) {
  const auto before = snapshot();
  const double own = state.msa.num();
  SharedCustodyCalculator* w = openPreset();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle().toStdString(), "Norvane 2006 - Shared Custody");
  // Combo1 and Combo2 match Bob's entries in the case, Combo3 and Combo4 match Ann's. The two
  // labels below repeat the same pairs in words.
  EXPECT_EQ(text(w->Combo1), "Single");
  EXPECT_EQ(text(w->Combo2), "0");
  EXPECT_EQ(text(w->Combo3), "Head of House");
  EXPECT_EQ(text(w->Combo4), "1");
  EXPECT_EQ(text(w->Label4), "Noncustodial parent (Ann) filing status is Head of House claiming 1 child");
  EXPECT_EQ(text(w->Label5), "Custodial parent (Bob) filing status is Single claiming 0 children");
  // The larger amount decides who owes the difference: 510 - 320 = 190, owed by Ann. The leading
  // spaces belong to the expected text.
  EXPECT_EQ(text(w->Label10),
            " $510.00 owed by Ann \n  $320.00 owed by Bob \nThe difference of $190.00 is owed by Ann");
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(state.sharedcustody.num(), 0);
  EXPECT_DOUBLE_EQ(state.msa.num(), own);
  // Each press of Reverse exchanges the parents, so only an even number leaves the case as
  // entered. The lower limit of 2 allows for activation running the passes more than once.
  EXPECT_EQ(reversePresses % 2, 0);
  EXPECT_GE(reversePresses, 2);
  EXPECT_TRUE(dialogs.shown().empty());
  shoot(w, "form16-shared-custody");
}

TEST_F(SharedCustodyWindow, FromTheContentListTheBoxesHoldTheirLoadValues) {
  // This way of opening does not preset the boxes from the case, which would have given Head of
  // House and 1 child in Combo3 and Combo4.
  windows->showSharedCustodyAsLoaded();
  SharedCustodyCalculator* w = windows->sharedCustodyWindow();
  ASSERT_NE(w, nullptr);
  for (QComboBox* b : {w->Combo1, w->Combo3}) EXPECT_EQ(text(b), "Single");
  for (QComboBox* b : {w->Combo2, w->Combo4}) EXPECT_EQ(text(b), "0");
  EXPECT_EQ(w->Combo2->count(), 16);  // "0" to "15"
}

TEST_F(SharedCustodyWindow, AChoiceRecalculates) {
  SharedCustodyCalculator* w = openPreset();
  ASSERT_NE(w, nullptr);
  // Drops the presses made while opening, so that the count below covers this one choice.
  reversePresses = 0;
  pickNext(w->Combo4);
  EXPECT_EQ(text(w->Combo4), "2");
  // One press sets up the reversed pass and the other turns the parents back.
  EXPECT_EQ(reversePresses, 2);
  // Here the focus moves on to Text1 after a choice, while the every-other-year window keeps it on
  // the box.
  EXPECT_EQ(w->focusWidget(), w->Text1);
  // The 2 children picked are used for the passes alone; the case still claims 1.
  EXPECT_EQ(record.dependents1.get(), "1");
}

TEST_F(SharedCustodyWindow, LosingActivationClosesItAndTheNextOpeningPresetsAgain) {
  SharedCustodyCalculator* w = openPreset();
  ASSERT_NE(w, nullptr);
  activateOther();
  settle();
  EXPECT_EQ(windows->sharedCustodyWindow(), nullptr);
  // Losing activation closes this window without calling up the main screen; the Exit button does
  // call it up.
  EXPECT_EQ(mainScreenShown, 0);
  // With the old window gone, the next one is built anew and takes its presets from the record as
  // it is now.
  record.filingstatus2 = "Married-Separated";
  w = openPreset();
  EXPECT_EQ(text(w->Combo1), "Married-Separated");
}

TEST_F(SharedCustodyWindow, TheWorksheetHoldsBothPassesAndTheOffset) {
  SharedCustodyCalculator* w = openPreset();
  ASSERT_NE(w, nullptr);
  const auto before = snapshot();
  w->Command1->click();
  EXPECT_EQ(builds, 2);
  ASSERT_EQ(viewer.previewed, std::vector<std::string>{"~form1.tmp"});
  const std::string& doc = state.fhh;
  EXPECT_NE(doc.find("SUMMARY AND OFFSET OF SHARED CUSTODY CALCULATION"), std::string::npos);
  EXPECT_NE(doc.find("\\tab\\tab $510.00 is owed by Ann\\par"), std::string::npos);
  EXPECT_NE(doc.find("\\tab\\tab $320.00 is owed by Bob\\par"), std::string::npos);
  EXPECT_NE(doc.find("The offset of $190.00 is owed by Ann"), std::string::npos);
  // The first and last header found being the same one shows that the second build was joined to
  // the first and not added as a document of its own.
  EXPECT_EQ(doc.find("{\\rtf1"), doc.rfind("{\\rtf1"));  // one header
  // The worksheet rewrites the label in a shorter form, without the difference line that
  // activation shows.
  EXPECT_EQ(text(w->Label10), "$510.00 is owed by Ann\n$320.00 is owed by Bob");
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(state.sharedcustody.num(), 0);
}

TEST_F(SharedCustodyWindow, TheQuestionnaireGoesToTheWordProcessorOrIsSaidToBeMissing) {
  SharedCustodyCalculator* w = openPreset();
  ASSERT_NE(w, nullptr);
  // The count is compared before and after, so starts recorded earlier do not matter.
  const std::size_t startsBefore = starter.calls().size();
  dialogs.expectMessage("The document \"sharedexpense.doc\" is not installed.\r\rPut the file sharedexpense.doc in "
                        "the program folder, " + programFolder() + ", and try again.");
  w->Command5->click();
  EXPECT_EQ(starter.calls().size(), startsBefore);

  // The file is looked for at each click, so once it is there the same window can start the word
  // processor. Its contents play no part here.
  writeFile("sharedexpense.doc", "questionnaire");
  w->Command5->click();
  ASSERT_FALSE(starter.calls().empty());
  EXPECT_EQ(starter.calls().back().program, programFolder() + "nvq-wp.exe");
  EXPECT_EQ(starter.calls().back().arguments, std::vector<std::string>{programFolder() + "sharedexpense.doc"});
}

TEST_F(SharedCustodyWindow, ExitShowsTheMainScreen) {
  SharedCustodyCalculator* w = openPreset();
  ASSERT_NE(w, nullptr);
  w->Command3->click();
  EXPECT_EQ(mainScreenShown, 1);
  settle();
  EXPECT_EQ(windows->sharedCustodyWindow(), nullptr);
}

// Results can be handed over with neither window built. The number picks the year, 2 going to
// year2 and 1 to year1, and each calculator has its own set of values.
TEST_F(SharedCustodyWindow, TheHandOffLandsInTheCalculatorsValues) {
  windows->passResult(nvq::ScenarioCalculator::SharedCustody, 2, 12.5);
  windows->passResult(nvq::ScenarioCalculator::EveryOtherYear, 1, 7);
  EXPECT_EQ(forwarding.sharedCustodyValues.year2.num(), 12.5);
  EXPECT_EQ(forwarding.everyOtherYearValues.year1.num(), 7);
}

}  // namespace
