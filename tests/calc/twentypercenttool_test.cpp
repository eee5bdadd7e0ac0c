// The 20 %-of-gross tool: switching on for one or both parents, refusing, switching off,
// and the figures each later calculation re-applies.
#include "calc/twentypercenttool.h"

#include <gtest/gtest.h>

#include "calcfixture.h"
#include "common/format.h"

namespace {

using nvq::Answer;
using nvq::TwentyPercentTool;

class TwentyPercentMenu : public nvq::testing::CalcFixture {
 protected:
  TwentyPercentMenu() {
    fixtureSchedule();
    record.wage1 = "60000";
    record.wage2 = "30000";
    calculator->calc();
  }
  TwentyPercentTool tool() {
    return TwentyPercentTool(record, state, twenty, dialogs,
                             [this] {
                               ++recalculations;
                               calculator->calc();
                             },
                             [this] { ++forms; });
  }
  void typeOverrides() {
    record.fedtaxoverride1 = "100";
    record.ficaoverride2 = "200";
  }
  int recalculations = 0;
  int forms = 0;
};

// The six boxes change only when the tool goes on to write its figures: answering No
// keeps what the user typed; a parent set gets the figures and the other parent's boxes
// are emptied.
TEST_F(TwentyPercentMenu, TypedOverridesStayUnlessTheToolWritesItsFigures) {
  const double computedTax1 = state.ftl1.num();
  struct Case {
    Answer proceed, noncustodial, custodial;
    const char *fedtax1, *fica2;
    int recalculations;
    double ftl1;  // the noncustodial federal tax after the tool (when it recalculated)
  } cases[] = {
      {Answer::No, Answer::No, Answer::No, "100", "200", 0, 0},
      {Answer::Yes, Answer::No, Answer::No, "100", "200", 1, 100},
      {Answer::Yes, Answer::Yes, Answer::No, "4000", "", 1, 4000},
      {Answer::Yes, Answer::No, Answer::Yes, "", "2000", 1, computedTax1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fedtax1) + " " + c.fica2);
    twenty = {};
    recalculations = 0;
    typeOverrides();
    dialogs.expectMessage("Continue?", c.proceed);
    const bool on = c.noncustodial == Answer::Yes || c.custodial == Answer::Yes;
    if (c.proceed == Answer::Yes)
      dialogs.expectMessage("NONCUSTODIAL", c.noncustodial)
          .expectMessage("CUSTODIAL income", c.custodial)
          .expectMessage(on ? "Form #2 now displayed." : "20 percent removed");
    tool().run();
    EXPECT_TRUE(dialogs.allShown());
    EXPECT_EQ(record.fedtaxoverride1.get(), c.fedtax1);
    EXPECT_EQ(record.ficaoverride2.get(), c.fica2);
    EXPECT_EQ(twenty.twentypercent, on ? 1 : 0);
    EXPECT_EQ(recalculations, c.recalculations);
    if (c.recalculations > 0) {
      EXPECT_DOUBLE_EQ(state.ftl1.num(), c.ftl1);
    }
  }
}

TEST_F(TwentyPercentMenu, TheNoncustodialParentOnlyThenOff) {
  const double before = state.msa.num();
  typeOverrides();
  dialogs.expectMessage("Continue?", Answer::Yes)
      .expectMessage("NONCUSTODIAL", Answer::Yes)
      .expectMessage("CUSTODIAL income", Answer::No)
      .expectMessage("Monthly child support changed from $646.02 to ");
  tool().run();
  EXPECT_EQ(twenty.twentypercent, 1);
  EXPECT_EQ(twenty.twentypercentnc, 1);
  EXPECT_EQ(twenty.twentypercentc, 0);
  // One third of 20 % of 60,000 in each of the three boxes; the custodial boxes empty.
  EXPECT_EQ(record.fedtaxoverride1.get(), "4000");
  EXPECT_EQ(record.statetaxoverride1.get(), "4000");
  EXPECT_EQ(record.ficaoverride1.get(), "4000");
  EXPECT_EQ(record.ficaoverride2.get(), "");
  EXPECT_DOUBLE_EQ(state.ftl1.num(), 4000);
  EXPECT_DOUBLE_EQ(state.ficatax1.num(), 4000);
  EXPECT_NE(state.msa.num(), before);
  EXPECT_EQ(recalculations, 1);
  EXPECT_EQ(forms, 1);
  const std::string& report = dialogs.shown().back().text;
  EXPECT_NE(report.find("to " + nvq::formatMoney(state.msa.num()) + "\r\n\r\nIF YOU MAKE ANY"),
            std::string::npos)
      << report;

  // While on, a custodial override typed by the user goes at the next calculation.
  record.fedtaxoverride2 = "500";
  calculator->calc();
  EXPECT_EQ(record.fedtaxoverride2.get(), "");

  dialogs.expectMessage("20 percent removed - click again to reactivate 20%");
  tool().run();
  EXPECT_EQ(twenty.twentypercent, 0);
  EXPECT_EQ(twenty.twentypercentnc, 0);
  EXPECT_EQ(record.fedtaxoverride1.get(), "");
  EXPECT_EQ(forms, 2);
  EXPECT_NEAR(state.msa.num(), before, 1e-9);
}

TEST_F(TwentyPercentMenu, NoToBothParentsEndsWithTheToolOff) {
  dialogs.expectMessage("Continue?", Answer::Yes)
      .expectMessage("NONCUSTODIAL", Answer::No)
      .expectMessage("CUSTODIAL income", Answer::No)
      .expectMessage("20 percent removed - click again to reactivate 20%");
  tool().run();
  EXPECT_EQ(twenty.twentypercent, 0);
  EXPECT_FALSE(twenty.anyParent());
  EXPECT_EQ(forms, 1);
}

TEST_F(TwentyPercentMenu, BothParentsUseTheirOwnFederalIncome) {
  dialogs.expectMessage("Continue?", Answer::Yes)
      .expectMessage("NONCUSTODIAL", Answer::Yes)
      .expectMessage("CUSTODIAL income", Answer::Yes)
      .expectMessage("Form #2 now displayed.");
  tool().run();
  EXPECT_EQ(record.fedtaxoverride1.get(), "4000");
  EXPECT_EQ(record.statetaxoverride2.get(), "2000");
  EXPECT_EQ(record.ficaoverride2.get(), "2000");
}

}  // namespace
