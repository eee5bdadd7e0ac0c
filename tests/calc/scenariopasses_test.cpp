// The every-other-year and shared-custody passes: both results, the text shown, and the
// case with its own figures again on every path, failures included.
#include "calc/scenariopasses.h"

#include <gtest/gtest.h>

#include "scenariofixture.h"

namespace {

using nvq::EveryOtherYearPasses;
using nvq::SharedCustodyChoices;
using nvq::SharedCustodyPasses;
using nvq::testing::ScenarioFixture;

// Runs the two-pass calculations on a real calculator and checks what they leave on the case.
// During a pass state.everyotheryear or state.sharedcustody holds 1 or 2, and the calculator's
// hand-off through ForwardingOutput stores that pass's support in eoy() or shared().
// Every-other-year passes change the claims and filing statuses, while shared-custody passes
// exchange the parents themselves by pressing Reverse, once before the second pass and once after
// it. Several tests take a snapshot() first and call runs() to empty the run counter before the
// step they measure.
class Scenarios : public ScenarioFixture {
 protected:
  // Wires the passes to the synthetic schedule. The failure tests call wireScenarios() again with
  // a folder that has none, which replaces the calculator and both pass objects.
  void SetUp() override { wireScenarios(); }
};

// ---- every other year ------------------------------------------------------------------------

TEST_F(Scenarios, LoadGivesNextYearsClaimsToTheOtherParent) {
  taxedCase();
  everyOtherYear->load();
  const nvq::EveryOtherYearValues& v = eoy();
  EXPECT_EQ(v.thisYearDependents1, "2");
  EXPECT_EQ(v.thisYearFilingstatus1, "Head of House");
  EXPECT_EQ(v.thisYearDependents2, "0");
  EXPECT_EQ(v.thisYearFilingstatus2, "Single");
  EXPECT_EQ(v.nextYearDependents1, "0");
  EXPECT_EQ(v.nextYearFilingstatus1, "Single");
  EXPECT_EQ(v.nextYearDependents2, "2");
  EXPECT_EQ(v.nextYearFilingstatus2, "Head of House");

  // Counts above the boxes' lists load all the same.
  record.dependents1 = "13";
  everyOtherYear->load();
  EXPECT_EQ(eoy().thisYearDependents1, "13");
  EXPECT_EQ(eoy().nextYearDependents2, "13");
}

// This year follows the case; next year's choices stay. While a pass has next year's
// values on the case they are not taken for this year's.
TEST_F(Scenarios, ReloadTakesThisYearFromTheCaseOutsideAPass) {
  taxedCase();
  everyOtherYear->load();
  // A value load() would not give here, so a reload that rebuilt next year from the case would
  // show.
  eoy().nextYearFilingstatus1 = "Married-Separated";
  record.dependents1 = "4";
  record.filingstatus2 = "Head of House";
  everyOtherYear->reloadThisYear();
  EXPECT_EQ(eoy().thisYearDependents1, "4");
  EXPECT_EQ(eoy().thisYearFilingstatus2, "Head of House");
  EXPECT_EQ(eoy().nextYearFilingstatus1, "Married-Separated");

  // Code 2 marks the next-year pass. The 0 dependents then on the case belong to next year, so
  // this year's box has to stay at 4.
  state.everyotheryear = 2;
  record.dependents1 = "0";
  everyOtherYear->reloadThisYear();
  EXPECT_EQ(eoy().thisYearDependents1, "4");
}

TEST_F(Scenarios, CalculateGivesBothYearsAndPutsThisYearBack) {
  taxedCase();
  // plainSupport() gives the expected figures without the pass object. It puts the case back and
  // recalculates, so these reference runs leave the entered values alone.
  const double thisYear = plainSupport("2", "Head of House", "0", "Single");
  const double nextYear = plainSupport("0", "Single", "2", "Head of House");
  ASSERT_NE(thisYear, nextYear) << "the claims should change the support in this case";
  everyOtherYear->load();
  const auto before = snapshot();
  // Throws away the runs made by plainSupport(), so the count below covers calculate() alone: this
  // year, next year and one run to restore.
  runs();

  const std::string text = everyOtherYear->calculate();

  EXPECT_DOUBLE_EQ(eoy().year1.num(), thisYear);
  EXPECT_DOUBLE_EQ(eoy().year2.num(), nextYear);
  EXPECT_EQ(text, EveryOtherYearPasses::resultText(thisYear, nextYear));
  EXPECT_EQ(runs(), 3);
  EXPECT_EQ(state.everyotheryear.num(), 0);
  EXPECT_EQ(snapshot(), before);
  // The support box and the figures are this year's again.
  ASSERT_TRUE(forwarding.box.has_value());
  EXPECT_DOUBLE_EQ(*forwarding.box, thisYear);
  EXPECT_DOUBLE_EQ(state.msa.num(), thisYear);
}

TEST_F(Scenarios, ResultTextLayout) {
  // The average is half the sum, (300 + 250) / 2 = 275, and a year of zero still counts: (1,234.50
  // + 0) / 2 = 617.25.
  EXPECT_EQ(EveryOtherYearPasses::resultText(300, 250),
            " This year: $300.00\r\n  Next year: $250.00\r\n  Average:   $275.00");
  EXPECT_EQ(EveryOtherYearPasses::resultText(1234.5, 0),
            " This year: $1,234.50\r\n  Next year: $0.00\r\n  Average:   $617.25");
}

// What stays on the case is the this-year boxes, not the values it had before: dependents1 goes
// from 2 to 1, because "1 child" is reduced to its number. dependents2 is 0 at the end although
// next year's box holds 2.
TEST_F(Scenarios, CalculatePutsTheThisYearBoxesOnTheCaseAsWholeNumbers) {
  taxedCase();
  everyOtherYear->load();
  eoy().thisYearDependents1 = "1 child";  // typed into the box
  eoy().thisYearFilingstatus2 = "Married-Separated";
  everyOtherYear->calculate();
  EXPECT_EQ(record.dependents1.get(), "1");
  EXPECT_EQ(record.filingstatus2.get(), "Married-Separated");
  EXPECT_EQ(record.dependents2.get(), "0");
}

TEST_F(Scenarios, AFailedPassShowsNoFiguresAndLeavesTheCaseAsEntered) {
  // A program folder without schedule files: every run fails (the recovery's path file
  // is there, so it asks nothing).
  recordNetworkPath();
  wireScenarios(ownFolder().programFolder());
  taxedCase();
  // Calculated before the snapshot, so the comparison starts from a case that has already been
  // through a failed run, as it will have been after calculate().
  calculator->calc();
  everyOtherYear->load();
  const auto before = snapshot();
  runs();

  EXPECT_EQ(everyOtherYear->calculate(), "");
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(state.everyotheryear.num(), 0);
  EXPECT_EQ(eoy().year1.num(), 0);
  // The first pass failed, so next year was never put on the case; one run to restore.
  EXPECT_EQ(runs(), 2);
}

TEST_F(Scenarios, ChoosingThisYearChangesTheCase) {
  taxedCase();
  everyOtherYear->load();
  eoy().thisYearDependents2 = "1";
  runs();
  // Writes the boxes to the case and recalculates once; unlike calculate(), there is no second
  // year to run.
  everyOtherYear->putThisYearOnMainScreen();
  EXPECT_EQ(record.dependents2.get(), "1");
  EXPECT_EQ(runs(), 1);
}

TEST_F(Scenarios, CreateWorksheetRunsTheBuilderInTheFirstYearPassAndEndsIt) {
  taxedCase();
  // -1 is no pass code, so a builder that was not called would show. The code has to be 0 again
  // afterwards, since one left on would mark later work as part of a pass.
  double codeSeen = -1;
  everyOtherYear->createWorksheet([&] { codeSeen = state.everyotheryear.num(); });
  EXPECT_EQ(codeSeen, 1);
  EXPECT_EQ(state.everyotheryear.num(), 0);
}

// ---- shared custody ------------------------------------------------------------------------

TEST_F(Scenarios, SituationLines) {
  // A blank name drops the brackets, and a count of 1 takes the singular, while 0 and 2 both read
  // "children".
  EXPECT_EQ(SharedCustodyPasses::situationLine("Noncustodial parent", "Ann", "Single", "1"),
            "Noncustodial parent (Ann) filing status is Single claiming 1 child");
  EXPECT_EQ(SharedCustodyPasses::situationLine("Noncustodial parent", "  ", "Single", "0"),
            "Noncustodial parent filing status is Single claiming 0 children");
  EXPECT_EQ(SharedCustodyPasses::situationLine("Custodial parent", "Bob", "Head of House", "2"),
            "Custodial parent (Bob) filing status is Head of House claiming 2 children");
}

TEST_F(Scenarios, PresetsAreTheOtherParentsPresentValues) {
  taxedCase();
  SharedCustodyChoices c = SharedCustodyPasses::presetFrom(record);
  // The values are crossed: fields ending in 1 take the second parent's, so Ann is preset to Bob's
  // Single and 0, and Bob to her Head of House and 2.
  EXPECT_EQ(c.sharedfiling1, "Single");
  EXPECT_EQ(c.sharedclaimed1, "0");
  EXPECT_EQ(c.sharedfiling2, "Head of House");
  EXPECT_EQ(c.sharedclaimed2, "2");
}

// Net monthly incomes 3,000 and 2,000, one support child: 17 % of 3,000 as entered, 16 %
// of 2,000 reversed (see the schedule's README).
struct SharedCase {
  // A yearly wage: 24,000 is 2,000 a month and 36,000 is 3,000.
  const char* wage2;
  // Support from the pass as entered, owed by Ann, and from the reversed pass, owed by Bob.
  double year1, year2;
  const char* text;
};

class SharedOffset : public Scenarios, public ::testing::WithParamInterface<SharedCase> {};

TEST_P(SharedOffset, BothPassesTheDifferenceAndTheCaseAsBefore) {
  const SharedCase& c = GetParam();
  twoEarners();
  record.wage2 = c.wage2;
  record.childrenforsupport = "1";
  record.visitdays = "0 to 127";
  record.dependents1 = "1";
  record.filingstatus1 = "Head of House";
  record.petitioner = "NC";
  calculator->calc();
  // Kept to check that the last run was for the case as entered and not for a reversed one.
  const double own = state.msa.num();
  const auto before = snapshot();
  runs();

  const std::string text = sharedCustody->calculate(SharedCustodyPasses::presetFrom(record));

  EXPECT_EQ(text, c.text);
  EXPECT_DOUBLE_EQ(shared().year11.num(), c.year1);
  EXPECT_DOUBLE_EQ(shared().year22.num(), c.year2);
  EXPECT_DOUBLE_EQ(shared().difference.num(), std::abs(c.year1 - c.year2));
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(state.sharedcustody.num(), 0);
  // One press exchanges the parents for the second pass and the other puts them back; an odd
  // number would leave the case reversed.
  EXPECT_EQ(reversePresses, 2);
  // Two passes, two runs inside each Reverse, one for the case as entered.
  EXPECT_EQ(runs(), 7);
  EXPECT_DOUBLE_EQ(state.msa.num(), own);
  EXPECT_TRUE(dialogs.shown().empty());
}

// In the first case 17 % of 3,000 is 510 and 16 % of 2,000 is 320, so Ann, with the larger debt,
// owes 190. In the second both have 3,000 and both passes give 17 %, 510 each, so nobody is named
// for the difference.
INSTANTIATE_TEST_SUITE_P(
    Cases, SharedOffset,
    ::testing::Values(
        SharedCase{"24000.00", 510, 320,
                   " $510.00 owed by Ann \r\n  $320.00 owed by Bob \r\nThe difference of $190.00 is owed by Ann"},
        SharedCase{"36000.00", 510, 510,
                   " $510.00 owed by Ann \r\n  $510.00 owed by Bob \r\nThe difference of $0.00 cancels out."}));

TEST_F(Scenarios, EqualAmountsKeepTheEarlierDebtor) {
  twoEarners();
  record.childrenforsupport = "1";
  record.visitdays = "0 to 127";
  // A name neither parent has, so a party that was rewritten can be told from one left alone.
  // Equal amounts leave it; once the wages differ, the parent with the larger amount replaces it.
  shared().party = "Carl";
  record.wage2 = "36000.00";
  sharedCustody->calculate(SharedCustodyPasses::presetFrom(record));
  EXPECT_EQ(shared().party, "Carl");
  record.wage1 = "24000.00";  // now the custodial parent would pay more
  sharedCustody->calculate(SharedCustodyPasses::presetFrom(record));
  EXPECT_EQ(shared().party, "Bob");
}

TEST_F(Scenarios, TheSecondPassUsesTheBoxesInTheReversedPositions) {
  taxedCase();
  SharedCustodyChoices c;
  c.sharedfiling1 = "Head of House";  // Ann as custodial parent
  c.sharedclaimed1 = "2";
  c.sharedfiling2 = "Single";  // Bob as noncustodial parent
  c.sharedclaimed2 = "0";
  std::string seen;
  // Bob pays in the second pass: his filing status and claims are the first parent's.
  reverse = std::make_unique<nvq::Reverse>(record, state, mainScreen, *calculator, dialogs, screen,
                                           std::function<void()>{});
  // Captures by reference, so reverse is looked up at each press and has to exist by the time
  // calculate() runs.
  sharedCustody = std::make_unique<SharedCustodyPasses>(record, state, shared(), *calculator, [&] {
    reverse->press();
  });
  // Compare with a plain calculation of the reversed case with those values.
  exchangeParents(record, state);
  // The expected figure, worked out without the passes: with the parents exchanged Bob stands
  // first, so his 0 and Single come before Ann's 2 and Head of House. The second exchange and
  // calc() bring the entered case back before the real run.
  const double reversed = plainSupport("0", "Single", "2", "Head of House");
  exchangeParents(record, state);
  calculator->calc();

  sharedCustody->calculate(c);
  EXPECT_DOUBLE_EQ(shared().year22.num(), reversed);
  EXPECT_EQ(record.name1.get(), "Ann");
  EXPECT_EQ(record.dependents1.get(), "2");
  EXPECT_EQ(record.filingstatus1.get(), "Head of House");
}

TEST_F(Scenarios, AFailedSharedPassLeavesTheCaseAsEntered) {
  recordNetworkPath();
  wireScenarios(ownFolder().programFolder());
  twoEarners();
  calculator->calc();
  const auto before = snapshot();
  shared().party = "Carl";
  EXPECT_EQ(sharedCustody->calculate(SharedCustodyPasses::presetFrom(record)), "");
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(state.sharedcustody.num(), 0);
  EXPECT_EQ(shared().party, "Carl");
  // The second pass needs a Reverse, so a count of 0 shows that the failure stopped the work in
  // the first pass. The earlier party stays too, as there are no two amounts to compare.
  EXPECT_EQ(reversePresses, 0);
}

TEST_F(Scenarios, SharedWorksheetBuildsBothPassesAndPutsTheCaseBack) {
  twoEarners();
  record.childrenforsupport = "1";
  record.visitdays = "0 to 127";
  calculator->calc();
  const auto before = snapshot();
  std::vector<std::string> passes;
  const std::string text = sharedCustody->createWorksheet(SharedCustodyPasses::presetFrom(record), [&] {
    const int pass = static_cast<int>(state.sharedcustody.num());
    passes.push_back(std::to_string(pass) + " " + record.name1.get());
    // Text in fpass1 is the sign that the first worksheet was built; without it createWorksheet()
    // stops, as the next test shows.
    if (pass == 1) shared().fpass1 = "first";
  });
  // The builder runs while the pass's values are on the case, so the second time it finds Bob as
  // the first parent.
  EXPECT_EQ(passes, (std::vector<std::string>{"1 Ann", "2 Bob"}));
  EXPECT_EQ(text, "$510.00 is owed by Ann\r\n$320.00 is owed by Bob");
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(state.sharedcustody.num(), 0);
  EXPECT_EQ(reversePresses, 2);
}

TEST_F(Scenarios, AFirstWorksheetPassThatWasNotBuiltStopsTheWorksheet) {
  twoEarners();
  calculator->calc();
  const auto before = snapshot();
  int builds = 0;
  // This builder counts its calls but does not set fpass1, so the result is an empty text, with no
  // Reverse and no second build.
  EXPECT_EQ(sharedCustody->createWorksheet(SharedCustodyPasses::presetFrom(record), [&] { ++builds; }), "");
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(reversePresses, 0);
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(state.sharedcustody.num(), 0);
}

}  // namespace
