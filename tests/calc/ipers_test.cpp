// The IPERS helper: its questions and defaults, the pension it writes, the wages it raises,
// the answers it refuses, and that no path leaves anything pending for the pension box.
#include "calc/ipers.h"

#include <gtest/gtest.h>

#include "splitfixture.h"

namespace {

using nvq::Answer;
using nvq::Ipers;
using nvq::testing::SplitFixture;

// Each test queues the expected dialogs with their answers in the order they must appear, then
// presses the button of parent 1 (noncustodial) or parent 2 (custodial) and checks the record, the
// screen events and the dialogs shown.
class IpersHelper : public SplitFixture {
 protected:
  void SetUp() override {
    wire();
    // The two wages differ, so a question that offered the wrong parent's wage box as its default
    // would show up.
    record.wage1 = "45000.00";
    record.wage2 = "30000.00";
  }

  // Nothing of the helper is pending.
  void expectIdle() {
    // The parent number in ip must be back at 0 and the name of the waiting box in m1 empty; a
    // value left in either would still be pending after the helper ends.
    EXPECT_EQ(mainScreen.ip.num(), 0);
    EXPECT_EQ(mainScreen.m1, "");
  }
};

TEST_F(IpersHelper, PensionFromCoveredWagesAndPercentage) {
  dialogs.expectMessage("Proceed?", Answer::Yes)
      .expectInput("wages covered under IPERS", "40000")
      .expectInput("percentage of wages", "3.70");

  ipersHelper->button(1);

  // The pension is the covered wages times the percentage: 40000 * 3.70 / 100 = 1480.00, written
  // with two decimals.
  EXPECT_EQ(record.pension1.get(), "1480.00");
  EXPECT_EQ(record.wage1.get(), "45000.00");  // covered wages below the wages: unchanged
  EXPECT_EQ(record.pension2.get(), "");
  EXPECT_EQ(recalculations, 1);
  EXPECT_NEAR(state.toad1.num(), 1480, 1e-9);
  expectIdle();
  // Leaving the box afterwards is no change to ask a period for.
  EXPECT_EQ(mainScreen.m.num(), 1480);
  // The whole list is compared, so an additional event or a different order fails as well.
  EXPECT_EQ(screen.events,
            (std::vector<std::string>{"focus sections", "focus pension 1", "owed hidden"}));

  const auto& shown = dialogs.shown();
  // Just the opening question and the two inputs appear. Covered wages of 40000 do not exceed the
  // 45000 in the wage box, so no message about updated income comes between them.
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].title, "NONCUSTODIAL IPERS - MANDATORY PENSION");
  EXPECT_EQ(shown[0].buttons, nvq::Buttons::YesNo);
  // Button 2 of a Yes/No box is No, so pressing Enter at once declines.
  EXPECT_EQ(shown[0].defaultButton, 2);
  EXPECT_EQ(shown[0].text,
            "This function allows the program to calculate the Mandatory Pension amount for IPERS "
            "employees.  These employees fall into three classes:\r\r"
            "     Class 1 - Common IPERS\r"
            "                   (Teachers, etc. - most common) - 3.70%\r\r"
            "     Class 2 - Protection Occupation\r"
            "                   (Fire/Police/Airport firefighters) - 6.08%\r\r"
            "     Class 3 - Sheriff / Deputy Sheriff - 8.37%\r\r"
            "Noncustodial wages will be used to determine the mandatory pension.\r\rProceed?");
  EXPECT_EQ(shown[1].text,
            "Enter the amount of Noncustodial wages covered under IPERS.\r\r"
            "Do NOT enter comma's, dollar signs or negative numbers!");
  EXPECT_EQ(shown[1].title, "Norvane 2006");
  EXPECT_EQ(shown[1].defaultText, "45000.00");  // the parent's wage box
  EXPECT_EQ(shown[2].defaultText, "3.70");
  // Searching backwards from position 0 can match only at the very start, which makes this a test
  // of the prefix.
  EXPECT_EQ(shown[2].text.rfind("Enter the percentage of wages to be considered.\r\r"
                                "Common percentages for each group:\r\r     Class 1",
                                0),
            0u);
  EXPECT_NE(shown[2].text.find("\r\rThe most common percentage of 3.70% is entered below and you "
                               "may change this as needed.\r\rEnter percentages (such as 3.70) "
                               "without the percent sign."),
            std::string::npos);
}

TEST_F(IpersHelper, HigherCoveredWagesRaiseTheWageBox) {
  struct Row {
    int parent;
    const char* message;
  } rows[] = {{1, "Income for the Noncustodial parent has been updated"},
              {2, "Income for the Custodial parent has been updated."}};
  // Both parents run against the same fixture. The wage box is first set to 35000, below the
  // covered 40000, so the helper raises it and announces that before asking for the percentage;
  // the pension is then 40000 * 6.08 / 100 = 2432.00.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.parent);
    (r.parent == 1 ? record.wage1 : record.wage2) = "35000.00";
    dialogs.expectMessage("Proceed?", Answer::Yes)
        .expectInput("wages covered", "40000")
        .expectMessage(r.message)
        .expectInput("percentage", "6.08");
    // The list of shown dialogs keeps growing over the passes, so each pass notes where its own
    // begin: 0 for the first and 4 for the second. The income message is the third of its pass,
    // hence first + 2.
    std::size_t first = dialogs.shown().size();
    ipersHelper->button(r.parent);
    EXPECT_EQ((r.parent == 1 ? record.wage1 : record.wage2).get(), "40000.00");
    EXPECT_EQ((r.parent == 1 ? record.pension1 : record.pension2).get(), "2432.00");
    // Compared in full because the two messages differ in their ending: the custodial one has a
    // final period, the noncustodial one has none.
    EXPECT_EQ(dialogs.shown()[first + 2].text, r.message);
    expectIdle();
  }
  // Indexes 4 and 5 are the opening question and the wages question of the second pass, the
  // custodial one.
  EXPECT_EQ(dialogs.shown()[4].title, "CUSTODIAL IPERS - MANDATORY PENSION");
  EXPECT_NE(dialogs.shown()[5].text.find("amount of Custodial wages"), std::string::npos);
}

TEST_F(IpersHelper, PercentagesOutOfRangeAreAskedAgain) {
  // A refused answer brings its message and then the same question again, without going back to an
  // earlier step. The wages answer with a space, 40 000, is accepted and reads as 40000, which
  // gives 40000 * 15.3 / 100 = 6120.00. The upper limit is inclusive: 15.31 is refused and 15.3
  // passes. Text such as abc gets the same message as 0.
  dialogs.expectMessage("Proceed?", Answer::Yes)
      .expectInput("wages covered", "$40,000")
      .expectMessage(Ipers::kNoDollarSigns)
      .expectInput("wages covered", "40 000")
      .expectInput("percentage", "15.31")
      .expectMessage(Ipers::kPercentTooLarge)
      .expectInput("percentage", "0")
      .expectMessage(Ipers::kPercentNotPositive)
      .expectInput("percentage", "abc")
      .expectMessage(Ipers::kPercentNotPositive)
      .expectInput("percentage", "-2")
      .expectMessage(Ipers::kPercentNotPositive)
      .expectInput("percentage", "15.3");
  ipersHelper->button(1);
  // The covered wages of the first answer, times the percentage accepted.
  EXPECT_EQ(record.pension1.get(), "6120.00");
  // These are the five percentage questions; the entries between them are the refusals. Each
  // repeat offers 3.70 again, not the refused entry.
  for (std::size_t i : {4u, 6u, 8u, 10u, 12u}) EXPECT_EQ(dialogs.shown()[i].defaultText, "3.70");
  EXPECT_EQ(dialogs.shown()[2].text, "Do not enter dollar signs or comma's");
  EXPECT_EQ(dialogs.shown()[3].defaultText, "45000.00");
  EXPECT_EQ(dialogs.shown()[5].text, "Percentage is too large - 15.3% maximum");
  EXPECT_EQ(dialogs.shown()[7].text, "Percentage must be greater than zero");
  expectIdle();
}

// Every way out before the pension is written leaves the pension box as it was and nothing
// pending; only a wage already raised is recalculated.
TEST_F(IpersHelper, EveryEarlyEndLeavesNothingBehind) {
  // A pension is already in the box, so a path that cleared or overwrote it would be noticed.
  record.pension1 = "100.00";
  struct Row {
    const char* what;
    // The script is a function so that its expectations are queued only when its row runs; all
    // rows share one dialogs object.
    std::function<void()> script;
    const char* wage1;
    int recalculations;
  } rows[] = {
      {"No", [&] { dialogs.expectMessage("Proceed?", Answer::No); }, "45000.00", 0},
      {"cancelled wages",
       [&] { dialogs.expectMessage("Proceed?", Answer::Yes).expectInput("wages", std::nullopt); },
       "45000.00", 0},
      {"empty wages",
       [&] { dialogs.expectMessage("Proceed?", Answer::Yes).expectInput("wages", ""); }, "45000.00",
       0},
      {"wages of 0",
       [&] { dialogs.expectMessage("Proceed?", Answer::Yes).expectInput("wages", "0"); }, "45000.00",
       0},
      {"negative wages",
       [&] { dialogs.expectMessage("Proceed?", Answer::Yes).expectInput("wages", "-5"); },
       "45000.00", 0},
      {"cancelled percentage",
       [&] {
         dialogs.expectMessage("Proceed?", Answer::Yes)
             .expectInput("wages", "1000")
             .expectInput("percentage", std::nullopt);
       },
       "45000.00", 0},
      {"cancelled percentage after raised wages",
       [&] {
         // 50000 exceeds the 45000 in the box, so the wage is raised before the percentage is
         // asked. Ending at that question does not take the raise back, which is why this row
         // alone expects 50000.00 and one recalculation.
         dialogs.expectMessage("Proceed?", Answer::Yes)
             .expectInput("wages", "50000")
             .expectMessage("has been updated")
             .expectInput("percentage", "");
       },
       "50000.00", 1},
  };
  for (Row& r : rows) {
    SCOPED_TRACE(r.what);
    // The wage and the counter are reset for each row, since the fixture lives through the whole
    // loop.
    record.wage1 = "45000.00";
    recalculations = 0;
    r.script();
    ipersHelper->button(1);
    EXPECT_EQ(record.pension1.get(), "100.00");
    EXPECT_EQ(record.wage1.get(), r.wage1);
    EXPECT_EQ(recalculations, r.recalculations);
    expectIdle();
  }
}

TEST_F(IpersHelper, OpenPeriodListOrNoParentDoNothing) {
  // With the period list open, the button stops at the guard before any dialog, and the name
  // waiting in m1 must survive.
  screen.periodListOpen = true;
  mainScreen.m1 = "text3";  // the wage waiting for its period
  ipersHelper->button(1);
  EXPECT_EQ(mainScreen.m1, "text3");
  EXPECT_EQ(screen.events, std::vector<std::string>{"period guard"});

  screen.periodListOpen = false;
  mainScreen.m1.clear();
  // Calling ipers() directly lets the test choose the parent number itself. Empty, 0 and 3 are
  // neither parent, and expectIdle also requires the 3 to be reset to 0.
  for (nvq::Variant ip : {nvq::Variant(), nvq::Variant(0), nvq::Variant(3)}) {
    mainScreen.ip = ip;
    ipersHelper->ipers();
    expectIdle();
  }
  // The count covers both halves of the test: neither the guarded button nor the three direct
  // calls may ask anything.
  EXPECT_EQ(dialogs.shown().size(), 0u);
}

}  // namespace
