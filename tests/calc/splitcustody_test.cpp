// Split custody: the offset after every calculation, the Split button's questions and
// report, leaving the mode, the locks, and the case put back on every path.
#include "calc/splitcustody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "splitfixture.h"

namespace {

using nvq::Answer;
using nvq::SplitCount;
using nvq::SplitCustody;
using nvq::testing::SplitFixture;

class Split : public SplitFixture {
 protected:
  void SetUp() override { wire(); }

  // Split mode as the Split button (or a client file) leaves it.
  void splitMode(const char* splitx, const char* splity) {
    mainScreen.split = 2;
    mainScreen.splitx = splitx;
    mainScreen.splity = splity;
  }
};

// ---- the offset -----------------------------------------------------------------------------

TEST_F(Split, OutsideSplitModeOnlyHidesTheOwedByLine) {
  twoEarners();
  for (nvq::Variant mode : {nvq::Variant(), nvq::Variant(0)}) {
    mainScreen.split = mode;
    screen.events.clear();
    splitCustody->split();
    EXPECT_EQ(screen.events, std::vector<std::string>{"owed hidden"});
    EXPECT_EQ(calcRuns(), 0);
    EXPECT_EQ(reversePresses, 0);
  }
}

// Net monthly incomes 3,000 (noncustodial) and 2,000 (custodial). First pass, the
// custodial parent's children (splitx) with the noncustodial parent paying: nvqnoc<n>
// record 8 (bound 2,000), field 8 (at most 3,000): 10 n + 7 %. Second pass reversed: record
// 12 (bound 3,000), field 7 (at most 2,000): 10 n + 6 %.
struct OffsetCase {
  const char* splitx;
  const char* splity;
  const char* name1;
  const char* name2;
  double sp4, sp5;
  const char* splitowe;
  const char* splitowe1;
  const char* owedBy;  // "" = hidden
};

class SplitOffset : public Split, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(SplitOffset, BothPassesTheOffsetAndWhoOwes) {
  const OffsetCase& c = GetParam();
  twoEarners();
  record.name1 = c.name1;
  record.name2 = c.name2;
  if (std::string(c.splitowe).empty()) record.wage2 = "36000.00";  // both 3,000
  splitMode(c.splitx, c.splity);
  calculator->calc();
  calcRuns();

  splitCustody->split();

  EXPECT_NEAR(mainScreen.sp4.num(), c.sp4, 1e-9);
  EXPECT_NEAR(mainScreen.sp5.num(), c.sp5, 1e-9);
  EXPECT_NEAR(mainScreen.sp6.num(), std::abs(c.sp4 - c.sp5), 1e-9);
  EXPECT_EQ(mainScreen.splitowe, c.splitowe);
  EXPECT_EQ(mainScreen.splitowe1.str(), c.splitowe1);
  ASSERT_TRUE(output.box.has_value());
  EXPECT_EQ(nvq::testing::RecordingOutput::fixed(*output.box), std::string(c.splitowe1).substr(1));
  EXPECT_EQ(screen.caption, "UnSplit");
  EXPECT_EQ(screen.owedByVisible, std::string(c.owedBy) != "");
  EXPECT_EQ(screen.owedBy, c.owedBy);
  // One run per pass, two inside each Reverse, one for the case as entered.
  EXPECT_EQ(calcRuns(), 7);
  EXPECT_EQ(reversePresses, 2);
  EXPECT_TRUE(splitCustody->lastSplitSucceeded());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitOffset,
    ::testing::Values(
        // 27 % of 3,000 against 16 % of 2,000
        OffsetCase{"2", "1", "Ann", "Bob", 810, 320, "NC", "$490.00", "Owed by Ann"},
        OffsetCase{"2", "1", "", "Bob", 810, 320, "NC", "$490.00", "Owed by Noncustodial"},
        // 17 % of 3,000 against 26 % of 2,000
        OffsetCase{"1", "2", "Ann", "Bob", 510, 520, "C", "$10.00", "Owed by Bob"},
        OffsetCase{"1", "2", "Ann", "", 510, 520, "C", "$10.00", "Owed by Custodial"},
        // both 3,000, one child each: 17 % both ways
        OffsetCase{"1", "1", "Ann", "Bob", 510, 510, "", "$0.00", ""}));

TEST_F(Split, LeavesTheCaseAndTheCalculationAsEntered) {
  twoEarners();
  record.childrenforsupport = "3";
  record.dependents1 = "2";
  record.dependents2 = "1";
  record.schooldistrict1 = "Sample District 5%";
  record.spouseexemption1 = 1;
  splitMode("2", "1");
  calculator->calc();
  const nvq::Caserecord entered = record;
  const nvq::CalcState figures = state;

  splitCustody->split();

  EXPECT_TRUE(record.sameValues(entered));
  EXPECT_EQ(state, figures);
  // The case's support is 37 % of 3,000 for three children; the box shows the offset.
  EXPECT_NEAR(state.msa.num(), 1110, 1e-9);
  EXPECT_EQ(nvq::testing::RecordingOutput::fixed(*output.box), "490.00");
}

TEST_F(Split, OneAndTwoAreBothSplitMode) {
  twoEarners();
  splitMode("2", "1");
  mainScreen.split = 1;  // as older client files hold it
  calculator->calc();
  splitCustody->split();
  EXPECT_EQ(mainScreen.splitowe, "NC");
  EXPECT_EQ(reversePresses, 2);
}

// A failed calculation in a pass gives no offset: nothing that could be printed as this
// case's split is left, the case is as entered and the parents are not left exchanged.
TEST_F(Split, AFailedPassShowsNoOffset) {
  wire((tmp / "program").string());
  writeFlatSchedule(1, 20);  // no schedule for two children
  recordNetworkPath();
  twoEarners();
  for (auto [splitx, splity, presses] : {std::tuple{"2", "1", 0}, std::tuple{"1", "2", 2}}) {
    SCOPED_TRACE(std::string(splitx) + "/" + splity);
    splitMode(splitx, splity);
    mainScreen.sp4 = 1;
    mainScreen.splitowe = "NC";
    reversePresses = 0;
    calculator->calc();
    const nvq::Caserecord entered = record;

    splitCustody->split();

    EXPECT_FALSE(splitCustody->lastSplitSucceeded());
    EXPECT_EQ(reversePresses, presses);
    EXPECT_TRUE(record.sameValues(entered));
    EXPECT_FALSE(output.box.has_value());
    EXPECT_TRUE(mainScreen.sp4.isEmpty());
    EXPECT_TRUE(mainScreen.sp6.isEmpty());
    EXPECT_EQ(mainScreen.splitowe, "");
    EXPECT_FALSE(screen.owedByVisible);
    EXPECT_TRUE(mainScreen.splitOn());
  }
}

// The spouse-exemption boxes recalculate and run the offset when their value changes, and
// Reverse sets them. With the two boxes different, every exchange inside a pass changes
// them: the offset must not start again from there.
TEST_F(Split, CheckBoxesSetByReverseStartNoSecondPass) {
  twoEarners();
  record.spouseexemption1 = 1;
  record.spouseexemption2 = 0;
  int handlerRuns = 0;
  auto clickHandler = [&] {
    ++handlerRuns;
    calculator->calc();
    splitCustody->split();
  };
  record.spouseexemption1.subscribe(clickHandler);
  record.spouseexemption2.subscribe(clickHandler);
  splitMode("2", "1");

  splitCustody->split();
  EXPECT_EQ(reversePresses, 2);
  EXPECT_EQ(handlerRuns, 4);  // two boxes, two exchanges
  EXPECT_EQ(record.spouseexemption1.get(), 1);
  EXPECT_EQ(record.spouseexemption2.get(), 0);
  EXPECT_EQ(mainScreen.splitowe1.str(), "$490.00");

  // The user ticks the second box: one offset, with its two exchanges.
  reversePresses = 0;
  record.spouseexemption2 = 1;
  EXPECT_EQ(reversePresses, 2);
  EXPECT_EQ(mainScreen.splitowe1.str(), "$490.00");
}

// ---- the Split button -----------------------------------------------------------------------

TEST_F(Split, EnteringAsksBothCountsAndReports) {
  twoEarners();
  record.childrenforsupport = "3";
  calculator->calc();
  dialogs.expectMessage("may need to be reset")
      .expectInput("How many children will Ann have?", "1")
      .expectInput("How many children will Bob have?", "2")
      .expectMessage("SPLIT CUSTODY mode");

  splitCustody->splitButton();

  const auto& shown = dialogs.shown();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].text, SplitCustody::kCountLowered);
  EXPECT_EQ(shown[1].text,
            "Split Custody\r\rThis feature allows you to quickly determine split custody "
            "calculations and prepare a special Child Support Worksheet.\r\rIn the field below, "
            "enter the number of children as a number (ie 1 and not 'One').\r\rHow many children "
            "will Ann have?");
  EXPECT_EQ(shown[1].title, "Norvane 2006");
  EXPECT_EQ(shown[1].defaultText, "");
  EXPECT_EQ(shown[2].text, "How many children will Bob have?");
  EXPECT_EQ(shown[3].text,
            "Noncustodial Child Support: $810.00\rCustodial Child Support: $320.00\r"
            "Noncustodial owes: $490.00\r\rThis program is now in the SPLIT CUSTODY mode.\r\r"
            "Click the button UNSPLIT to end split custody calculations and forms.");
  EXPECT_EQ(mainScreen.split.num(), 2);
  // splitx: the children with the custodial parent (asked second).
  EXPECT_EQ(mainScreen.splitx.str(), "2");
  EXPECT_EQ(mainScreen.splity.str(), "1");
  EXPECT_EQ(record.childrenforsupport.get(), "1");
  EXPECT_EQ(mainScreen.sp1.str(), "1");
  EXPECT_EQ(screen.caption, "UNSPLIT");
  EXPECT_EQ(screen.owedBy, "Owed by Ann");
  EXPECT_EQ(nvq::testing::RecordingOutput::fixed(*output.box), "490.00");
  // The case's own figures stay in the calculation: 17 % of 3,000 for the one child.
  EXPECT_NEAR(state.msa.num(), 510, 1e-9);
  ASSERT_GE(screen.events.size(), 2u);
  EXPECT_EQ(screen.events[screen.events.size() - 2], "row 0");
  EXPECT_EQ(screen.events.back(), "focus sections");
  // The button's own passes, the restoring run, then a whole offset: 7 + 7.
  EXPECT_EQ(calcRuns(), 1 + 14);
}

TEST_F(Split, EqualSupportCancelsOut) {
  twoEarners();
  record.wage2 = "36000.00";
  record.name1 = "";
  record.name2 = "";
  dialogs.expectInput("will the Noncustodial parent have?", "1")
      .expectInput("will the Custodial parent have?", "1")
      .expectMessage("Child Support Cancels Out\r\rThis program");
  splitCustody->splitButton();
  EXPECT_EQ(mainScreen.splitowe, "");
  EXPECT_EQ(mainScreen.splitowe1.str(), "$0.00");
  EXPECT_EQ(nvq::testing::RecordingOutput::fixed(*output.box), "0.00");
  EXPECT_FALSE(screen.owedByVisible);
}

TEST_F(Split, CustodialOwesInTheReport) {
  twoEarners();
  dialogs.expectInput("Ann", "2").expectInput("Bob", "1").expectMessage("Custodial owes: $10.00\r\r");
  splitCustody->splitButton();
  EXPECT_EQ(screen.owedBy, "Owed by Bob");
}

TEST(SplitCountReading, WholeNumbersFromOneToFifteen) {
  using P = SplitCount::Problem;
  struct Row {
    const char* typed;
    P problem;
    int children;
  } rows[] = {{"1", P::None, 1},        {"15", P::None, 15},     {" 3", P::None, 3},
              {"2 kids", P::None, 2},   {"4.0", P::None, 4},     {"0", P::NotANumber, 0},
              {"abc", P::NotANumber, 0}, {"One", P::NotANumber, 0}, {"16", P::TooMany, 0},
              {"99", P::TooMany, 0},    {"2.5", P::NotWhole, 0}, {"-1", P::NotWhole, 0}};
  for (const Row& r : rows) {
    SplitCount c = nvq::readSplitCount(r.typed);
    EXPECT_EQ(c.problem, r.problem) << r.typed;
    EXPECT_EQ(c.children, r.children) << r.typed;
  }
}

// Both counts are refused alike, each with its message, and asked again.
TEST_F(Split, RefusedCountsAreAskedAgain) {
  twoEarners();
  dialogs.expectInput("Ann", "0").expectMessage(SplitCustody::kNotANumber)
      .expectInput("Ann", "16").expectMessage("Wow! That seems like a lot of kids!")
      .expectInput("Ann", "1.5").expectMessage(SplitCustody::kNotWhole)
      .expectInput("Ann", "1")
      .expectInput("Bob", "x").expectMessage(SplitCustody::kNotANumber)
      .expectInput("Bob", "16").expectMessage("Sorry, this program can only handle 15")
      .expectInput("Bob", "-2").expectMessage(SplitCustody::kNotWhole)
      .expectInput("Bob", "2")
      .expectMessage("SPLIT CUSTODY mode");
  splitCustody->splitButton();
  EXPECT_EQ(mainScreen.splitx.str(), "2");
  EXPECT_EQ(mainScreen.splity.str(), "1");
  EXPECT_EQ(dialogs.shown()[3].text, SplitCustody::kTooMany);
}

// Cancel or an empty answer at either question: the mode stays off, the count lowered for
// the questions goes back and the case is recalculated.
TEST_F(Split, CancellingLeavesTheCaseAsItWas) {
  twoEarners();
  record.childrenforsupport = "3";
  mainScreen.splitx = "4";
  mainScreen.splity = "5";
  calculator->calc();
  const nvq::Caserecord entered = record;
  const nvq::CalcState figures = state;
  for (int step = 0; step < 4; ++step) {
    SCOPED_TRACE(step);
    dialogs.expectMessage("may need to be reset");
    std::optional<std::string> reply = step % 2 ? std::optional<std::string>("") : std::nullopt;
    if (step < 2) {
      dialogs.expectInput("Ann", reply);
    } else {
      dialogs.expectInput("Ann", "1").expectInput("Bob", reply);
    }
    screen.events.clear();
    calcRuns();

    splitCustody->splitButton();

    EXPECT_FALSE(mainScreen.splitOn());
    EXPECT_TRUE(record.sameValues(entered));
    EXPECT_EQ(state, figures);
    EXPECT_EQ(mainScreen.splitx.str(), "4");
    EXPECT_EQ(mainScreen.splity.str(), "5");
    EXPECT_EQ(calcRuns(), 1);
    EXPECT_NEAR(*output.box, 1110, 1e-9);
    EXPECT_TRUE(screen.contains("focus sections"));
    EXPECT_FALSE(screen.owedByVisible);
    EXPECT_EQ(screen.caption, "Split");
  }
}

TEST_F(Split, ExtraordinaryVisitationRefusesTheMode) {
  twoEarners();
  record.visitdays = "128 to 147";
  dialogs.expectMessage(SplitCustody::kExtraordinaryVisitation);
  splitCustody->splitButton();
  EXPECT_FALSE(mainScreen.splitOn());
  EXPECT_EQ(calcRuns(), 0);
  EXPECT_EQ(dialogs.shown()[0].text,
            "Sorry.  We are currently unable to perform the split custoday calculation when a "
            "parent has extraordinary visitation days.");
}

TEST_F(Split, TheOpenPeriodListTakesTheClickEitherWay) {
  twoEarners();
  screen.periodListOpen = true;
  splitCustody->splitButton();
  splitMode("2", "1");
  splitCustody->splitButton();
  EXPECT_EQ(screen.events, (std::vector<std::string>{"period guard", "period guard"}));
  EXPECT_TRUE(mainScreen.splitOn());
  EXPECT_EQ(calcRuns(), 0);
}

TEST_F(Split, LeavingKeepsTheCountAndShowsTheSupport) {
  twoEarners();
  record.childrenforsupport = "3";
  dialogs.expectMessage("may need").expectInput("Ann", "1").expectInput("Bob", "2").expectMessage(
      "SPLIT CUSTODY mode");
  splitCustody->splitButton();
  screen.events.clear();
  calcRuns();

  splitCustody->splitButton();

  EXPECT_FALSE(mainScreen.splitOn());
  EXPECT_EQ(mainScreen.split.num(), 0);
  EXPECT_EQ(record.childrenforsupport.get(), "1");
  EXPECT_EQ(screen.caption, "Split");
  EXPECT_FALSE(screen.owedByVisible);
  EXPECT_EQ(screen.events.front(), "focus sections");
  EXPECT_EQ(calcRuns(), 1);
  EXPECT_NEAR(*output.box, 510, 1e-9);
  // The offset stays on record, unshown.
  EXPECT_EQ(mainScreen.splitowe1.str(), "$490.00");
}

// The Split button's passes meet a failed calculation: the mode stays off and the case
// is as it was.
TEST_F(Split, EnteringWithAFailedPassLeavesTheModeOff) {
  wire((tmp / "program").string());
  writeFlatSchedule(1, 20);
  recordNetworkPath();
  twoEarners();
  calculator->calc();
  const nvq::Caserecord entered = record;
  dialogs.expectInput("Ann", "1").expectInput("Bob", "2");
  splitCustody->splitButton();
  EXPECT_FALSE(mainScreen.splitOn());
  EXPECT_TRUE(mainScreen.splitx.isEmpty());
  EXPECT_TRUE(record.sameValues(entered));
  EXPECT_EQ(screen.caption, "Split");
  EXPECT_FALSE(screen.owedByVisible);
}

TEST_F(Split, LocksAndVisitationBracket) {
  EXPECT_FALSE(splitCustody->refuseChange());
  mainScreen.split = 2;
  dialogs.expectMessage(SplitCustody::kLocked);
  EXPECT_TRUE(splitCustody->refuseChange());
  EXPECT_EQ(dialogs.shown()[0].text,
            "Unable to change when calculating split custody.\r\rClick on the UNSPLIT button to "
            "your right to end split custody calculations.");

  EXPECT_TRUE(SplitCustody::visitationAllowsSplit("0 to 127"));
  for (const char* bracket : {"128 to 147", "148 to 166", "167 and more", ""})
    EXPECT_FALSE(SplitCustody::visitationAllowsSplit(bracket)) << bracket;
}

}  // namespace
