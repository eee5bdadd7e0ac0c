// The calculation from the case record to the monthly support: one worked case per filing
// status, the driver's order and outputs, and the rules of each step through `calc`.
#include "calc/calculator.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "calcfixture.h"
#include "common/format.h"

namespace {

using nvq::testing::CalcFixture;
using Events = std::vector<std::string>;
constexpr double kExact = 1e-6;

class Calc : public CalcFixture {};

// ---- worked cases ----------------------------------------------------------------------------

// Single noncustodial parent with wages of 60,000; Head of House custodial parent with
// wages of 30,000 claiming the one child (the new-case defaults); one support child.
//
// NC federal: fyr1 60,000; fpe1 3,300; fs1 5,150; agi1 60,000 (no phase-out);
//   ntif1 = 60,000 - 3,300 - 5,150 = 51,550; Single band over 30,650:
//   ftl1 = 4,220 + 25 % of 20,900 = 9,445. No child, no child care: credits 0.
// C federal: fpe2 6,600; fs2 7,550; ntif2 = 30,000 - 6,600 - 7,550 = 15,850;
//   Head of House band over 10,750: 1,075 + 15 % of 5,100 = 1,840; child tax credit
//   1,000 (agi 30,000, no phase-out): fedcredit2 "1000.00", ftl2 840.
// NC Iowa: ntis1 = 60,000 - 9,445 - 1,650 = 48,905; band over 39,000:
//   2,152.28 + 7.92 % of 9,905 = 2,936.756; less the personal credit 40: estl1 2,896.756.
// C Iowa: ntis2 = 30,000 - 840 - 4,060 = 25,100; band over 19,500:
//   847.08 + 6.48 % of 5,600 = 1,209.96; credits 40 + 40 + 40 = 120: estl2 1,089.96.
// FICA: 7.65 % of 60,000 = 4,590 and of 30,000 = 2,295.
// Net: nai1 = 60,000 - 9,445 - 2,896.756 - 4,590 = 43,068.244, nmi1 3,589.020333;
//   nai2 = 30,000 - 840 - 1,089.96 - 2,295 = 25,775.04, nmi2 2,147.92.
// Schedule (tests/calc/data/nvqnoc1): C = 2,148 falls in record 9 (bound 2,250), N = 3,590
//   in field 9 (at most 4,000): 10 + 8 = 18 %. msa = 0.18 x 3,589.020333 = 646.02366.
TEST_F(Calc, WorkedCaseSingle) {
  record.wage1 = "60000.00";
  record.wage2 = "30000.00";
  fixtureSchedule().calc();

  EXPECT_NEAR(state.ntif1.num(), 51550, kExact);
  EXPECT_NEAR(state.ftl1.num(), 9445, kExact);
  EXPECT_EQ(record.fedcredit1.get(), "0.00");
  EXPECT_NEAR(state.bftl2.num(), 1840, kExact);
  EXPECT_NEAR(state.ctc2.num(), 1000, kExact);
  EXPECT_EQ(record.fedcredit2.get(), "1000.00");
  EXPECT_NEAR(state.ftl2.num(), 840, kExact);
  EXPECT_NEAR(state.ntis1.num(), 48905, kExact);
  EXPECT_NEAR(state.estl1.num(), 2896.756, kExact);
  EXPECT_NEAR(state.iacred2.num(), 120, kExact);
  EXPECT_NEAR(state.estl2.num(), 1089.96, kExact);
  EXPECT_EQ(record.statecredit1.get(), "0.00");
  EXPECT_NEAR(state.ficatax1.num(), 4590, kExact);
  EXPECT_NEAR(state.ficatax2.num(), 2295, kExact);
  EXPECT_NEAR(state.nai1.num(), 43068.244, kExact);
  EXPECT_NEAR(state.nmi2.num(), 2147.92, kExact);
  EXPECT_NEAR(state.gp.num(), 0.18, kExact);
  EXPECT_NEAR(state.msa.num(), 646.02366, kExact);
  EXPECT_EQ(state.mincs.num(), 0);
  EXPECT_EQ(state.maxcs.num(), 0);
  EXPECT_EQ(output.events, (Events{"clear", "hide list", "hide note", "show 646.02"}));
}

// Head of House noncustodial parent, self-employed (40,000), two children claimed and two
// in child care (4,000), school district surtax 5 %; Single custodial parent with wages
// of 20,000 and no child claimed; two support children, visitation 148 to 166 days.
//
// NC self-employment: net earnings 0.9235 x 40,000 = 36,940, tax 15.3 % = 5,651.82,
//   set1 2,825.91. agi1 = 37,174.09. fpe1 = 3 x 3,300 = 9,900; fs1 7,550;
//   ntif1 = 40,000 - 9,900 - 7,550 - 2,825.91 = 19,724.09;
//   ftl1 = 1,075 + 15 % of 8,974.09 = 2,421.1135.
// Child care: earned income 40,000 gives 22 %; 4,000 (below the 6,000 limit) earns 880,
//   within the tax. Child tax credit 2 x 1,000 (agi below 75,000).
//   fedcredit1 "2880.00", which takes the federal tax to 0.
// C federal: ntif2 = 20,000 - 3,300 - 5,150 = 11,550; ftl2 = 755 + 15 % of 4,000 = 1,355.
// NC Iowa: ntis1 = 40,000 - 0 - 4,060 - 2,825.91 = 33,114.09;
//   stl1 = 1,268.28 + 6.8 % of 7,114.09 = 1,752.03812; credits 40 + 40 + 2 x 40 = 160;
//   1,592.03812 before credits. Iowa child care credit: Iowa income 40,000 is in the
//   2006 band of 30 %: 264, all of it used (statecredit1 "264.00"), no refund;
//   1,328.03812; surtax 5 % = 66.401906; estl1 1,394.440026.
// C Iowa: ntis2 = 20,000 - 1,355 - 1,650 = 16,995; 369.72 + 6.12 % of 5,295 = 693.774,
//   less 40: estl2 653.774.
// FICA: NC 2 x 2,825.91 = 5,651.82 (no wages); C 7.65 % of 20,000 = 1,530.
// Net child care expense ncce1 = 4,000 - 880 - 264 = 2,856 (the only deduction).
// nai1 = 40,000 - 0 - 1,394.440026 - 5,651.82 - 2,856 = 30,097.739974, nmi1 2,508.144998;
//   nai2 = 20,000 - 1,355 - 653.774 - 1,530 = 16,461.226, nmi2 1,371.768833.
// Schedule nvqnoc2: C = 1,372 is in record 6 (bound 1,500), N = 2,509 in field 8:
//   20 + 7 = 27 %. msa = 677.1991494; visitation 20 %: emsa = 541.7593195 (above 75).
TEST_F(Calc, WorkedCaseHeadOfHouse) {
  record.filingstatus1 = "Head of House";
  record.selfemp1 = "40000.00";
  record.dependents1 = "2";
  record.ccexpense1 = "4000.00";
  record.ccchildren1 = "2";
  record.schooldistrict1 = "Sample District 5%";
  record.filingstatus2 = "Single";
  record.wage2 = "20000.00";
  record.dependents2 = "0";
  record.childrenforsupport = "2";
  record.visitdays = "148 to 166";
  fixtureSchedule().calc();

  EXPECT_NEAR(state.set1.num(), 2825.91, kExact);
  EXPECT_NEAR(state.agi1.num(), 37174.09, kExact);
  EXPECT_NEAR(state.ntif1.num(), 19724.09, kExact);
  EXPECT_NEAR(state.ftl1b4credits.num(), 2421.1135, kExact);
  EXPECT_NEAR(state.temp1f.num(), 880, kExact);
  EXPECT_NEAR(state.ctc1.num(), 2000, kExact);
  EXPECT_EQ(record.fedcredit1.get(), "2880.00");
  EXPECT_EQ(state.ftl1.num(), 0);
  EXPECT_NEAR(state.ftl2.num(), 1355, kExact);
  EXPECT_NEAR(state.scc1.num(), 264, kExact);
  EXPECT_NEAR(state.temp1s.num(), 264, kExact);
  EXPECT_EQ(state.temp1c.num(), 0);
  EXPECT_EQ(record.statecredit1.get(), "264.00");
  EXPECT_NEAR(state.ncce1.num(), 2856, kExact);
  EXPECT_NEAR(state.ncstsp.num(), 0.05, kExact);
  EXPECT_NEAR(state.ncsts.num(), 66.401906, kExact);
  EXPECT_NEAR(state.estl1.num(), 1394.440026, kExact);
  EXPECT_NEAR(state.estl2.num(), 653.774, kExact);
  EXPECT_NEAR(state.ficatax1.num(), 5651.82, kExact);
  EXPECT_NEAR(state.ficatax2.num(), 1530, kExact);
  EXPECT_NEAR(state.nai1.num(), 30097.739974, kExact);
  EXPECT_NEAR(state.nmi2.num(), 1371.768833, kExact);
  EXPECT_NEAR(state.gp.num(), 0.27, kExact);
  EXPECT_NEAR(state.msa.num(), 677.1991494, kExact);
  EXPECT_NEAR(state.emsa.num(), 541.7593195, kExact);
  EXPECT_EQ(output.events, (Events{"clear", "hide list", "hide note", "show 677.20", "show 541.76"}));
  EXPECT_EQ(*output.box, state.emsa.num());
}

// Married-Separated noncustodial parent with wages of 200,000, other income of 5,000 (all
// flags ticked), one child claimed and prior-order spousal support of 6,000; Head of
// House custodial parent with wages of 40,000 and one child; three support children.
//
// NC federal: fyr1 205,000; agi1 = 205,000 - 6,000 = 199,000. Exemptions 6,600 phase out
//   above 112,875 in steps of 1,250: 86,125 is 69 steps, more than the 50 that take all
//   of it; for 2006 two thirds of 6,600 go: fpe1 2,200.
//   ntif1 = 205,000 - 2,200 - 5,150 - 6,000 = 191,650; band over 168,275:
//   45,521.50 + 35 % of 23,375 = 53,702.75.
//   Child tax credit: 1,000 less 5 % of 144,000 (agi above 55,000): 0, ctco1 1.
// NC Iowa: ntis1 = 205,000 - 53,702.75 - 1,650 - 6,000 = 143,647.25;
//   3,696.68 + 8.98 % of 85,147.25 = 11,342.90305; credits 40 + 40: estl1 11,262.90305.
// NC FICA: 1.45 % of 205,000 + 6.2 % of 94,200 = 2,972.50 + 5,840.40 = 8,812.90.
// nai1 = 205,000 - 53,702.75 - 11,262.90305 - 8,812.90 - 6,000 = 125,221.44695,
//   nmi1 10,435.120579.
// C: ntif2 = 40,000 - 6,600 - 7,550 = 25,850; 1,075 + 15 % of 15,100 = 3,340, less the
//   1,000 credit: 2,340. ntis2 = 40,000 - 2,340 - 4,060 = 33,600;
//   1,268.28 + 6.8 % of 7,600 = 1,785.08, less 120: 1,665.08. FICA 3,060.
//   nai2 = 32,934.92, nmi2 2,744.576667.
// Schedule nvqnoc3: C = 2,745 in record 11 (bound 2,750), N = 10,436 in field 15:
//   30 + 14 = 44 %. Above 10,000: msa = 0.44 x 10,000 = 4,400, and the note shows
//   0.44 x 10,435.120579 = 4,591.45.
TEST_F(Calc, WorkedCaseMarriedSeparated) {
  record.filingstatus1 = "Married-Separated";
  record.wage1 = "200000.00";
  record.otheramounta1 = "5000.00";
  record.dependents1 = "1";
  record.priorss1 = "6000.00";
  record.wage2 = "40000.00";
  record.childrenforsupport = "3";
  fixtureSchedule().calc();

  EXPECT_NEAR(state.fyr1.num(), 205000, kExact);
  EXPECT_NEAR(state.agi1.num(), 199000, kExact);
  EXPECT_NEAR(state.fpe1.num(), 2200, kExact);
  EXPECT_NEAR(state.ntif1.num(), 191650, kExact);
  EXPECT_NEAR(state.ftl1.num(), 53702.75, kExact);
  EXPECT_EQ(state.ctco1.num(), 1);
  EXPECT_EQ(state.ctc1.num(), 0);
  EXPECT_EQ(record.fedcredit1.get(), "0.00");
  EXPECT_NEAR(state.sspo1.num(), 6000, kExact);
  EXPECT_NEAR(state.ntis1.num(), 143647.25, kExact);
  EXPECT_NEAR(state.estl1.num(), 11262.90305, kExact);
  EXPECT_NEAR(state.ssmtd1.num(), 8812.9, kExact);
  EXPECT_NEAR(state.toad1.num(), 6000, kExact);
  EXPECT_NEAR(state.nmi1.num(), 10435.120579, kExact);
  EXPECT_NEAR(state.ftl2.num(), 2340, kExact);
  EXPECT_NEAR(state.estl2.num(), 1665.08, kExact);
  EXPECT_NEAR(state.nmi2.num(), 2744.576667, kExact);
  EXPECT_NEAR(state.gp.num(), 0.44, kExact);
  EXPECT_NEAR(state.msa.num(), 4400, kExact);
  EXPECT_EQ(state.maxcs.num(), 1);
  EXPECT_EQ(output.events, (Events{"clear", "hide list", "hide note",
                                   "note Beyond Guidelines: Actual % is $4,591.45", "show 4400.00"}));
}

// ---- the driver --------------------------------------------------------------------------

TEST_F(Calc, RepeatedRunsGiveTheSameFigures) {
  // A case where the child tax credit is capped by the tax: eight children claimed,
  // Married-Separated, agi 60,000 (5,000 above the threshold): 8,000 - 250 = 7,750,
  // capped at the tax of 25,150 taxable: 755 + 15 % of 17,600 = 3,395.
  record.filingstatus1 = "Married-Separated";
  record.wage1 = "60000.00";
  record.dependents1 = "8";
  record.wage2 = "30000.00";
  auto& calc = fixtureSchedule();
  calc.calc();
  EXPECT_NEAR(state.ctc1.num(), 3395, kExact);
  EXPECT_EQ(record.fedcredit1.get(), "3395.00");
  const nvq::CalcState first = state;
  const std::string credits = record.fedcredit1.get() + record.statecredit1.get();
  for (int i = 2; i <= 7; ++i) {
    SCOPED_TRACE(i);
    calc.calc();
    EXPECT_EQ(state, first);
    EXPECT_EQ(record.fedcredit1.get() + record.statecredit1.get(), credits);
  }
}

TEST_F(Calc, ClearsThePendingPeriodQuestion) {
  mainScreen.m2 = "text3";
  fixtureSchedule().calc();
  EXPECT_EQ(mainScreen.m2, "");
}

TEST_F(Calc, AnalysisReportFillsTheBoxOnlyAtTheEnd) {
  record.wage1 = "60000.00";
  record.wage2 = "30000.00";
  state.everyotheryear = 1;
  auto& calc = fixtureSchedule();
  calc.calc();
  EXPECT_EQ(output.events, (Events{"clear", "hide list", "hide note", "show 646.02",
                                   "pass EveryOtherYear 1 646.02"}));
  output.events.clear();
  state.v = 6;
  calc.calc();
  EXPECT_EQ(output.events, (Events{"clear", "hide list", "hide note",
                                   "pass EveryOtherYear 1 646.02", "show 646.02"}));
}

TEST_F(Calc, ScenarioPassesReceiveTheVisitationAdjustedSupport) {
  writeFlatSchedule(1, 20);
  untaxed();
  record.wage1 = "24000.00";  // nmi1 2,000: support 400
  record.visitdays = "148 to 166";
  state.everyotheryear = 1;
  auto& calc = ownFolder();
  calc.calc();
  EXPECT_EQ(output.everyOtherYear[0], 320);
  state.everyotheryear = 0;
  state.sharedcustody = 2;
  calc.calc();
  EXPECT_EQ(output.sharedCustody[1], 320);
  EXPECT_EQ(output.everyOtherYear[1], -1);  // no pass of its own
}

TEST_F(Calc, AReentrantRunIsRefused) {
  record.wage1 = "30000.00";
  record.ccexpense1 = "1000.00";
  auto& calc = fixtureSchedule();
  // A window that recalculates when the count changes (it must not) would start a
  // second run from inside the first.
  record.ccchildren1.subscribe([&] { calc.calc(); });
  dialogs.expectMessage("Alert - Non-Custodial Parent");
  calc.calc();
  EXPECT_EQ(std::count(output.events.begin(), output.events.end(), "clear"), 1);
  EXPECT_TRUE(output.box.has_value());
}

// ---- credits page --------------------------------------------------------------------------

TEST_F(Calc, CreditAmountsAreRefreshedUnlessLocked) {
  record.wage1 = "60000.00";
  record.wage2 = "30000.00";
  record.fedcredit1 = "500.00";
  record.statecredit1 = "100.00";
  auto& calc = fixtureSchedule();
  calc.calc();
  EXPECT_EQ(record.fedcredit1.get(), "0.00");
  EXPECT_EQ(record.statecredit1.get(), "0.00");

  // Locked: the typed amounts stay and are still subtracted, the child tax credit keeps
  // its old value and no phase-out is flagged.
  record.lockcredits = 1;
  record.fedcredit1 = "500.00";
  record.statecredit1 = "100.00";
  state.ctc1 = 777;
  state.ctco2 = 1;
  calc.calc();
  EXPECT_EQ(record.fedcredit1.get(), "500.00");
  EXPECT_EQ(record.statecredit1.get(), "100.00");
  EXPECT_EQ(state.ctc1.num(), 777);
  EXPECT_EQ(state.ctco2.num(), 0);
  EXPECT_NEAR(state.ftl1.num(), 9445 - 500, kExact);
  // ntis1 = 60,000 - 8,945 - 1,650 = 49,405; 2,152.28 + 7.92 % of 10,405 = 2,976.356;
  // less 40 and the state credit of 100.
  EXPECT_NEAR(state.estl1.num(), 2836.356, kExact);
}

TEST_F(Calc, FederalAndStateCreditAmountsAreTestedDifferently) {
  record.wage1 = "60000.00";
  record.lockcredits = 1;
  auto& calc = fixtureSchedule();
  // A negative federal amount (from a client file) is ignored; a negative state amount
  // raises the Iowa tax.
  record.fedcredit1 = "-500";
  record.statecredit1 = "-100";
  calc.calc();
  EXPECT_NEAR(state.ftl1.num(), 9445, kExact);
  EXPECT_NEAR(state.estl1.num(), 2896.756 + 100, kExact);
  // Larger than the taxes: both become 0, never negative.
  record.fedcredit1 = "99999";
  record.statecredit1 = "99999";
  calc.calc();
  EXPECT_EQ(state.ftl1.num(), 0);
  EXPECT_EQ(state.estl1.num(), 0);
  // Empty boxes subtract nothing.
  record.fedcredit1 = "";
  record.statecredit1 = "";
  calc.calc();
  EXPECT_NEAR(state.ftl1.num(), 9445, kExact);
  EXPECT_NEAR(state.estl1.num(), 2896.756, kExact);
}

// ---- 20 % of gross ---------------------------------------------------------------------------

TEST_F(Calc, TwentyPercentOverridesFollowThisRunsFederalIncome) {
  record.wage1 = "60000.00";
  record.fedtaxoverride1 = "123";
  auto& calc = fixtureSchedule();
  calc.calc();
  EXPECT_EQ(record.fedtaxoverride1.get(), "123");  // the tool is off: left as typed
  EXPECT_EQ(state.ftl1.num(), 123);

  twenty.twentypercent = 1;
  twenty.twentypercentnc = 1;
  record.fedtaxoverride2 = "500";
  calc.calc();
  // One third of 20 % of 60,000 in each of the three boxes; the custodial box emptied.
  EXPECT_EQ(record.fedtaxoverride1.get(), "4000");
  EXPECT_EQ(record.statetaxoverride1.get(), "4000");
  EXPECT_EQ(record.ficaoverride1.get(), "4000");
  EXPECT_EQ(record.fedtaxoverride2.get(), "");
  EXPECT_EQ(state.ftl1.num(), 4000);
  EXPECT_EQ(state.estl1.num(), 4000);
  EXPECT_EQ(state.ficatax1.num(), 4000);
  EXPECT_NEAR(state.nai1.num(), 48000, kExact);

  // A changed income counts in the first calculation after it: a second run changes
  // nothing.
  twenty.twentypercentc = 1;
  record.wage2 = "30000.00";
  struct Change {
    nvq::Text& field;
    const char* value;
    const char* nc;  // the noncustodial figure
    const char* c;   // the custodial figure
  } changes[] = {{record.wage1, "90000.00", "6000", "2000"},
                 {record.wage2, "45000.00", "6000", "3000"},
                 {record.interest1, "1500.00", "6100", "3000"},
                 {record.wage1, "0.00", "100", "3000"}};
  for (const Change& c : changes) {
    SCOPED_TRACE(c.value);
    c.field = c.value;
    calc.calc();
    EXPECT_EQ(record.fedtaxoverride1.get(), c.nc);
    EXPECT_EQ(record.ficaoverride2.get(), c.c);
    const double first = state.msa.num(), nai1 = state.nai1.num(), nai2 = state.nai2.num();
    calc.calc();
    EXPECT_EQ(state.msa.num(), first);
    EXPECT_EQ(state.nai1.num(), nai1);
    EXPECT_EQ(state.nai2.num(), nai2);
  }
}

TEST(TwentyPercent, FigureIsAPlainDecimal) {
  EXPECT_EQ(nvq::twentyPercentFigure(50000), "3333.33333333333");
  EXPECT_EQ(nvq::twentyPercentFigure(30000), "2000");
  EXPECT_EQ(nvq::twentyPercentFigure(0), "0");
  EXPECT_EQ(nvq::twentyPercentFigure(0.0003), "0.00002");
  EXPECT_DOUBLE_EQ(nvq::readAmount(nvq::twentyPercentFigure(1e17)), 1e17 * 0.2 / 3);
}

// ---- federal income tax ------------------------------------------------------------------------

TEST_F(Calc, SpousalSupportKeptInTaxableIncome) {
  record.wage1 = "60000.00";
  record.priorss1 = "6000.00";
  auto& calc = fixtureSchedule();
  calc.calc();
  EXPECT_NEAR(state.agi1.num(), 54000, kExact);
  EXPECT_NEAR(state.ntif1.num(), 45550, kExact);
  EXPECT_NEAR(state.sspo1.num(), 6000, kExact);
  record.keepspousalsupport = 1;
  calc.calc();
  EXPECT_NEAR(state.agi1.num(), 60000, kExact);
  EXPECT_NEAR(state.ntif1.num(), 51550, kExact);
  EXPECT_EQ(state.sspo1.num(), 0);
  EXPECT_NEAR(state.toad1.num(), 6000, kExact);  // still a guideline deduction
}

TEST_F(Calc, FederalEdgeCases) {
  auto& calc = fixtureSchedule();
  record.wage1 = "5000.00";  // deductions larger than the income
  calc.calc();
  EXPECT_EQ(state.ntif1.num(), 0);
  EXPECT_EQ(state.ftl1.num(), 0);

  record.wage1 = "60000.00";
  record.aged1 = "Yes";
  record.blind1 = "Yes";
  record.fedstddedoverride1 = "1000";
  calc.calc();
  EXPECT_EQ(state.oldblind1.num(), 1250);  // one amount for both
  EXPECT_EQ(state.fs1.num(), 1000);
  EXPECT_NEAR(state.ntif1.num(), 60000 - 3300 - 1250 - 1000, kExact);

  record.fedtaxoverride1 = "0";
  calc.calc();
  EXPECT_EQ(state.ftl1.num(), 0);
  EXPECT_GT(state.bftl1.num(), 0);
  // The Iowa tax deducts the final federal tax, override included.
  EXPECT_NEAR(state.ntis1.num(), 60000 - 1650, kExact);
}

// ---- self-employment tax and FICA -----------------------------------------------------------------

TEST_F(Calc, FicaOverrideLeavesTheSelfEmploymentDeduction) {
  record.wage1 = "90000.00";
  record.selfemp1 = "10000.00";
  auto& calc = fixtureSchedule();
  calc.calc();
  EXPECT_NEAR(state.set1.num(), 394.3075, kExact);
  EXPECT_NEAR(state.ficatax1.num(), 0.0765 * 90000 + 788.615, kExact);
  const double taxable = state.ntif1.num();
  record.ficaoverride1 = "0";
  calc.calc();
  EXPECT_EQ(state.ficatax1.num(), 0);
  EXPECT_NEAR(state.set1.num(), 394.3075, kExact);
  EXPECT_EQ(state.ntif1.num(), taxable);
}

// Older client files and hand-edited ones may write amounts with a leading plus.
TEST_F(Calc, SignedAmountsFromAClientFileReadAsTheirNumber) {
  record.wage1 = "+30000.00";
  record.fedtaxoverride1 = "+500";
  record.ficaoverride1 = "-0";
  auto& calc = fixtureSchedule();
  calc.calc();
  EXPECT_NEAR(state.fyr1.num(), 30000, kExact);
  EXPECT_EQ(state.ftl1.num(), 500);
  EXPECT_EQ(state.ficatax1.num(), 0);
}

TEST_F(Calc, OtherIncomeCountsByItsFlags) {
  record.wage1 = "30000.00";
  record.otheramounta1 = "1000.00";
  record.otheramountb1 = "-500.00";  // never counts: not above 0
  auto& calc = fixtureSchedule();
  calc.calc();
  EXPECT_NEAR(state.fyr1.num(), 31000, kExact);
  EXPECT_NEAR(state.syr1.num(), 31000, kExact);
  EXPECT_NEAR(state.ficayr1.num(), 31000, kExact);
  EXPECT_NEAR(state.ssmtd1.num(), 0.0765 * 31000, kExact);
  record.otherfedtaxa1 = 0;
  record.otherstatetaxa1 = 0;
  record.otherficaa1 = 0;
  calc.calc();
  EXPECT_NEAR(state.fyr1.num(), 30000, kExact);
  EXPECT_NEAR(state.syr1.num(), 30000, kExact);
  EXPECT_NEAR(state.ficayr1.num(), 30000, kExact);
  EXPECT_NEAR(state.ti1.num(), 31000, kExact);  // total income ignores the flags
}

// ---- child care credits and child tax credit ---------------------------------------------------

TEST_F(Calc, ChildCareExpensesWithNoChildInCare) {
  record.wage1 = "30000.00";
  record.ccexpense1 = "5000.00";
  auto& calc = fixtureSchedule();
  dialogs.expectMessage(
      "Alert - Non-Custodial Parent\r\n\r\nThe number of children in childcare cannot be zero if you "
      "list child care expenses.  This has been changed to one child.  Please check to make sure the "
      "actual number of children in childcare in the OTHER DEDUCTIONS category is accurate.");
  calc.calc();  // once per calculation: the second pass finds "1"
  EXPECT_EQ(record.ccchildren1.get(), "1");
  EXPECT_NEAR(state.fcc1.num(), 3000 * 0.27, kExact);  // limited to 3,000
  calc.calc();                                         // no second message

  record.wage2 = "30000.00";
  record.ccexpense2 = "100.00";
  dialogs.expectMessage("Alert - Custodial Parent\r\n\r\n");
  calc.calc();
  EXPECT_EQ(record.ccchildren2.get(), "1");
}

TEST_F(Calc, ChildCareWithoutEarnedIncome) {
  record.interest1 = "20000.00";
  record.ccexpense1 = "2000.00";
  record.ccchildren1 = "1";
  fixtureSchedule().calc();
  EXPECT_EQ(state.fcc1.num(), 0);
  EXPECT_EQ(state.scc1.num(), 0);
  EXPECT_NEAR(state.ncce1.num(), 2000, kExact);
}

TEST_F(Calc, IowaChildCareCreditUsedAndRefunded) {
  // Earned income 34,000 (25 %) on 5,000 for two children: 1,250 federal; Iowa income
  // 36,000 (40 %): 500 Iowa. The routine is run on its own, with the Iowa tax before
  // credits set as step 4 would leave it.
  auto& calc = fixtureSchedule();
  record.wage1 = "34000.00";
  record.ccexpense1 = "5000.00";
  record.ccchildren1 = "2";
  state.syr1 = 36000;
  state.ftl1b4credits = 10000;
  state.estl1 = 300;
  calc.childcarecalculation();
  EXPECT_NEAR(state.fcc1.num(), 1250, kExact);
  EXPECT_NEAR(state.scc1.num(), 500, kExact);
  EXPECT_NEAR(state.sfcctc1.num(), 1750, kExact);
  EXPECT_NEAR(state.temp1f.num(), 1250, kExact);
  EXPECT_NEAR(state.temp1s.num(), 300, kExact);
  EXPECT_NEAR(state.temp1c.num(), 200, kExact);
  EXPECT_NEAR(state.ncce1.num(), 5000 - 1250 - 300 - 200, kExact);
  EXPECT_EQ(record.statecredit1.get(), "300.00");

  state.estl1 = 0;
  state.ftl1b4credits = 1000;  // the federal credit is limited to the tax before credits
  calc.childcarecalculation();
  EXPECT_EQ(state.temp1s.num(), 0);
  EXPECT_NEAR(state.temp1c.num(), 500, kExact);
  EXPECT_NEAR(state.temp1f.num(), 1000, kExact);
}

TEST_F(Calc, ChildCareOverrides) {
  auto& calc = fixtureSchedule();
  // No expenses, but a net expense override: the override stands.
  record.ccnetexpenseoverride1 = "750";
  calc.childcarecalculation();
  EXPECT_EQ(state.ncce1.num(), 750);
  EXPECT_EQ(state.temp1f.num(), 0);

  record.wage1 = "34000.00";
  record.ccexpense1 = "5000.00";
  record.ccchildren1 = "2";
  record.ccfedcreditoverride1 = "100";
  record.ccstatecreditoverride1 = "50";
  record.ccstaterefundoverride1 = "abc";  // not a number: overrides with 0
  record.ccnetexpenseoverride1 = "";
  state.estl1 = 300;
  calc.childcarecalculation();
  EXPECT_EQ(state.fcc1.num(), 100);
  EXPECT_EQ(state.temp1f.num(), 100);
  EXPECT_EQ(state.scc1.num(), 50);
  EXPECT_EQ(state.temp1s.num(), 50);
  EXPECT_EQ(state.temp1c.num(), 0);
  EXPECT_EQ(state.ncce1.num(), 5000 - 100 - 50);
}

TEST_F(Calc, ChildTaxCreditPhaseOut) {
  auto& calc = fixtureSchedule();
  struct Case {
    const char* status;
    const char* claimed;
    const char* seventeenPlus;
    double agi, taxBefore, childCare;
    double credit;
    int phasedOut;
  } cases[] = {
      // Two claimed, one 17 or older, 5,000 above the Single threshold: 1,000 - 250.
      {"Single", "2", "1", 80000, 20000, 0, 750, 1},
      {"Single", "2", "1", 75000, 20000, 0, 1000, 0},   // at the threshold
      {"Single", "2", "1", 75000.01, 20000, 0, 950, 1},
      {"Head of House", "2", "0", 80000, 20000, 0, 1750, 1},  // 75,000 for a head of household
      {"Married-Separated", "3", "0", 58000, 20000, 0, 2850, 1},
      // Capped by the tax before credits less the child care credit.
      {"Married-Separated", "5", "0", 56000, 4320, 500, 3820, 1},
      {"Married-Separated", "5", "0", 56000, 400, 500, 0, 1},
      // Without an excess the credit is not capped.
      {"Single", "3", "0", 50000, 100, 0, 3000, 0},
      {"Single", "1", "3", 50000, 20000, 0, 0, 0},  // more 17-year-olds than claimed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.status) + " " + std::to_string(c.agi));
    record.filingstatus1 = c.status;
    record.dependents1 = c.claimed;
    record.dependents17plus1 = c.seventeenPlus;
    state.agi1 = c.agi;
    state.ftl1b4credits = c.taxBefore;
    state.temp1f = c.childCare;
    calc.childtaxcreditphaseout();
    EXPECT_NEAR(state.ctc1.num(), c.credit, kExact);
    EXPECT_EQ(state.ctco1.num(), c.phasedOut);
  }
}

// ---- Iowa income tax --------------------------------------------------------------------------

TEST_F(Calc, IowaLowIncomeExemption) {
  auto& calc = fixtureSchedule();
  struct Case {
    const char* status;
    const char* wage;
    int exempt;
  } cases[] = {{"Single", "9000.00", 1},
               {"Single", "9000.01", 0},
               {"Head of House", "13500.00", 1},
               {"Married-Separated", "13500.00", 1},
               {"Head of House", "13500.01", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wage);
    record.filingstatus1 = c.status;
    record.wage1 = c.wage;
    calc.calc();
    EXPECT_EQ(state.liste1.num(), c.exempt);
    EXPECT_EQ(state.stl1.num() == 0, c.exempt == 1);
  }
}

TEST_F(Calc, SchoolDistrictSurtax) {
  record.wage1 = "60000.00";  // estl1 before surtax 2,896.756 (worked case)
  auto& calc = fixtureSchedule();
  struct Case {
    const char* district;
    double rate;
  } cases[] = {{"Sample District 5%", 0.05}, {"Sample District 10%", 0.10}, {"5%", 0.05}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.district);
    record.schooldistrict1 = c.district;
    calc.calc();
    EXPECT_NEAR(state.ncstsp.num(), c.rate, kExact);
    EXPECT_NEAR(state.ncsts.num(), 2896.756 * c.rate, kExact);
    EXPECT_NEAR(state.estl1.num(), 2896.756 * (1 + c.rate), kExact);
  }
  // No district chosen: no surtax and no rate, whatever district came before.
  for (const char* none : {nvq::kNoSchoolDistrict, "(none selected)", "Sample District 5"}) {
    SCOPED_TRACE(none);
    record.schooldistrict1 = "Sample District 10%";
    calc.calc();
    record.schooldistrict1 = none;
    calc.calc();
    EXPECT_EQ(state.ncsts.num(), 0);
    EXPECT_NEAR(state.estl1.num(), 2896.756, kExact);
    EXPECT_EQ(state.ncstsp.num(), 0);
  }
  // The state tax override replaces the whole figure, surtax included.
  record.schooldistrict1 = "Sample District 5%";
  record.statetaxoverride1 = "1000";
  calc.calc();
  EXPECT_EQ(state.estl1.num(), 1000);
}

TEST_F(Calc, RefundableChildCareCreditRaisesNetIncome) {
  // Single, wages 8,000: no Iowa tax (low-income exemption). Child care of 1,000 for one
  // child: federal 35 % = 350, Iowa 75 % of it = 262.50, all refundable.
  writeFlatSchedule(1, 20);
  record.wage1 = "8000.00";
  record.ccexpense1 = "1000.00";
  record.ccchildren1 = "1";
  record.schooldistrict1 = "Sample District 5%";
  auto& calc = ownFolder();
  calc.calc();
  EXPECT_NEAR(state.temp1c.num(), 262.5, kExact);
  EXPECT_NEAR(state.estl1.num(), -262.5, kExact);
  EXPECT_EQ(state.ncsts.num(), 0);  // no surtax on a refund

  // With the net expense held, a refund of 300 raises the net income by 300.
  record.ccnetexpenseoverride1 = "0";
  record.ccstaterefundoverride1 = "300";
  calc.calc();
  EXPECT_NEAR(state.estl1.num(), -300, kExact);
  const double withRefund = state.nai1.num();
  record.ccstaterefundoverride1 = "0";
  calc.calc();
  EXPECT_EQ(state.estl1.num(), 0);
  EXPECT_NEAR(withRefund - state.nai1.num(), 300, kExact);

  // A state tax override of 0 even where a refund was due.
  record.ccstaterefundoverride1 = "300";
  record.statetaxoverride1 = "0";
  calc.calc();
  EXPECT_EQ(state.estl1.num(), 0);
}

// The refundable part of the Iowa child care credit is paid out over the tax that the other
// credits leave, never below 0. Wages 15,000, child care 6,000 for two children, two
// dependents claimed, Single: no federal tax, so the federal credit of 35 % (2,100) is
// lost and the Iowa credit is 65 % of it, 1,365. Iowa tax: 369.72 + 6.12 % of 1,650 =
// 470.70 less credits 120 = 350.70; the credit used 350.70, the refundable part 1,014.30.
TEST_F(Calc, RefundablePartIsPaidOverTheTaxTheOtherCreditsLeave) {
  auto& calc = fixtureSchedule();
  struct Case {
    int parent;
    int lock;
    const char* statecredit;  // typed on the credits page (kept only under the lock)
    double estl;
  } cases[] = {
      {1, 0, "", -1014.30},  // the credit box takes the 350.70 used: nothing left
      {1, 1, "", 350.70 - 1014.30},
      {1, 1, "0", 350.70 - 1014.30},
      {1, 1, "100", 250.70 - 1014.30},
      {1, 1, "350.70", -1014.30},
      {1, 1, "500", -1014.30},  // more than the tax: the tax is 0, not below
      {2, 1, "", 350.70 - 1014.30},
      {2, 1, "100", 250.70 - 1014.30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.parent) + " lock " + std::to_string(c.lock) + " credit '" +
                 c.statecredit + "'");
    nvq::Caserecord& r = record;
    const bool nc = c.parent == 1;
    // The other parent has no income.
    r.wage1 = nc ? "15000.00" : "";
    r.wage2 = nc ? "" : "15000.00";
    r.ccexpense1 = nc ? "6000.00" : "";
    r.ccexpense2 = nc ? "" : "6000.00";
    r.ccchildren1 = r.ccchildren2 = r.dependents1 = r.dependents2 = "2";
    r.filingstatus1 = r.filingstatus2 = "Single";
    r.lockcredits = c.lock;
    r.statecredit1 = r.statecredit2 = c.statecredit;
    calc.calc();
    EXPECT_NEAR((nc ? state.temp1c : state.temp2c).num(), 1014.30, kExact);
    EXPECT_NEAR((nc ? state.estl1 : state.estl2).num(), c.estl, kExact);
  }

  // A refund override is paid out over the tax as well (worked case: Iowa taxes 2,896.756
  // and 1,089.96, no child care).
  record.lockcredits = 0;
  record.wage1 = "60000.00";
  record.wage2 = "30000.00";
  record.ccexpense1 = record.ccexpense2 = "";
  record.ccchildren1 = record.ccchildren2 = "0";
  record.dependents1 = "0";
  record.dependents2 = "1";
  record.filingstatus2 = "Head of House";
  record.ccstaterefundoverride1 = "810.25";
  record.ccstaterefundoverride2 = "1200.00";
  calc.calc();
  EXPECT_NEAR(state.estl1.num(), 2896.756 - 810.25, kExact);
  EXPECT_NEAR(state.estl2.num(), 1089.96 - 1200, kExact);
  EXPECT_NEAR(state.nai1.num(), 43068.244 + 810.25, kExact);
}

// ---- net income and guideline support ------------------------------------------------------------

TEST_F(Calc, ScheduleFieldAndRecordThroughTheCalculation) {
  untaxed();
  auto& calc = fixtureSchedule();
  struct Case {
    const char* wage1;
    const char* wage2;
    double gp;
  } cases[] = {
      {"6012.00", "", 0.11},          // nmi1 exactly 501: field 2
      {"7200.12", "", 0.12},          // 600.01 is raised to 601: field 3
      {"12000.00", "", 0.15},         // 1,000: field 6
      {"12000.12", "", 0.16},         // 1,000.01: field 7
      {"12000.00", "48000.00", 0.15}, // nmi2 4,000 is record 16's own bound
      {"12000.00", "48000.12", 0.14}, // 4,000.01: record 17, one point less
      {"12000.00", "240000.00", 0.12}, // above the last bound: the last record
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.wage1) + " " + c.wage2);
    record.wage1 = c.wage1;
    record.wage2 = c.wage2;
    calc.calc();
    EXPECT_NEAR(state.gp.num(), c.gp, kExact);
    EXPECT_NEAR(state.msa.num(), c.gp * state.nmi1.num(), kExact);
  }
}

TEST_F(Calc, BelowTheFloorNoScheduleIsRead) {
  untaxed();
  record.wage1 = "6011.88";  // nmi1 500.99
  ownFolder().calc();        // the folder has no schedule files: no failure
  EXPECT_EQ(state.gp.num(), 0);
  EXPECT_EQ(state.msa.num(), 50);
  EXPECT_EQ(state.mincs.num(), 1);
  EXPECT_EQ(output.box, 50);
}

TEST_F(Calc, CapAndBeyondGuidelinesNote) {
  writeFlatSchedule(1, 20);
  untaxed();
  record.wage1 = "144000.00";  // nmi1 12,000
  auto& calc = ownFolder();
  calc.calc();
  EXPECT_EQ(state.msa.num(), 2000);
  EXPECT_EQ(state.maxcs.num(), 1);
  EXPECT_EQ(output.note, "Beyond Guidelines: Actual % is $2,400.00");
  record.wage1 = "120000.00";  // exactly 10,000: within the guidelines
  calc.calc();
  EXPECT_EQ(state.maxcs.num(), 0);
  EXPECT_FALSE(output.note);
  EXPECT_EQ(state.msa.num(), 2000);
}

TEST_F(Calc, MinimumSupport) {
  writeFlatSchedule(1, 5);
  writeFlatSchedule(3, 5);
  untaxed();
  record.wage1 = "9600.00";  // nmi1 800: 5 % gives 40
  record.visitdays = "148 to 166";
  state.emsa = 999;
  auto& calc = ownFolder();
  calc.calc();
  EXPECT_EQ(state.msa.num(), 50);
  EXPECT_EQ(state.gp.num(), 0);
  EXPECT_EQ(state.mincs.num(), 1);
  EXPECT_EQ(state.emsa.num(), 999);  // no visitation credit on a minimum order
  EXPECT_EQ(output.box, 50);

  record.childrenforsupport = "3";
  calc.calc();
  EXPECT_EQ(state.msa.num(), 100);

  // No support children: the one-child schedule, no minimum, no visitation floor.
  record.childrenforsupport = "0";
  record.visitdays = "128 to 147";
  calc.calc();
  EXPECT_EQ(state.msa.num(), 40);
  EXPECT_EQ(state.mincs.num(), 0);
  EXPECT_NEAR(state.emsa.num(), 34, kExact);
}

TEST_F(Calc, ExtraordinaryVisitation) {
  untaxed();
  auto& calc = ownFolder();
  struct Case {
    int children;
    const char* wage1;  // untaxed: nmi1 = wage / 12, support 20 % of it
    const char* visit;
    double emsa;
  } cases[] = {
      {1, "24000.00", "148 to 166", 320},    // 400 less 20 %
      {2, "24000.00", "167 and more", 300},  // 400 less 25 %
      {1, "24000.00", "128 to 147", 340},
      {3, "6600.00", "167 and more", 100},   // 110 less 25 % = 82.50, raised to the floor
      {4, "7800.00", "167 and more", 125},   // 130 less 25 % = 97.50, raised to 125
      // 110 less 15 % = 93.50; the floor of 125 would be above the support itself.
      {4, "6600.00", "128 to 147", 110},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.visit) + " " + std::to_string(c.children));
    writeFlatSchedule(c.children > 4 ? 5 : c.children, 20);
    record.childrenforsupport = std::to_string(c.children);
    record.wage1 = c.wage1;
    record.visitdays = c.visit;
    calc.calc();
    EXPECT_NEAR(state.emsa.num(), c.emsa, kExact);
    EXPECT_NEAR(*output.box, c.emsa, kExact);
    EXPECT_LE(state.emsa.num(), state.msa.num());
  }
  // A case without the credit leaves emsa as it was, while msa and the box move on.
  record.visitdays = "0 to 127";
  record.wage1 = "12000.00";
  calc.calc();
  EXPECT_EQ(state.emsa.num(), 110);
  EXPECT_NEAR(state.msa.num(), 200, kExact);
  EXPECT_NEAR(*output.box, 200, kExact);
}

TEST_F(Calc, NetIncomeNeverBelowZero) {
  record.wage1 = "10000.00";
  record.uniondues1 = "100000.00";
  record.qadc1 = "7";
  fixtureSchedule().calc();
  EXPECT_NEAR(state.add1.num(), 4596, kExact);
  EXPECT_EQ(state.nai1.num(), 0);
  EXPECT_EQ(state.nmi1.num(), 0);
  EXPECT_EQ(state.msa.num(), 50);
}

// ---- bad input and failures ----------------------------------------------------------------------

TEST_F(Calc, AmountsThatAreNotNumbersReadAsZero) {
  record.wage1 = "abc";
  record.wage2 = "12abc";
  record.selfemp1 = "$500";
  fixtureSchedule().calc();
  EXPECT_EQ(state.fyr1.num(), 0);
  EXPECT_EQ(state.fyr2.num(), 12);
  EXPECT_EQ(state.set1.num(), 0);
  EXPECT_EQ(output.box, 50);
}

TEST_F(Calc, AFailingChildCareStepShowsItsMessageAndTheRunGoesOn) {
  record.wage1 = "30000.00";
  record.ccchildren1 = "1";
  record.ccexpense1 = std::string(400, '9');  // more digits than a number holds
  dialogs.expectMessage("There was an error while calculating child care (nc) - attempting to resolve...")
      .expectMessage("There was an error while calculating child care (nc) - attempting to resolve...");
  fixtureSchedule().calc();  // once per child care pass
  EXPECT_EQ(state.cce1.num(), 0);
  EXPECT_EQ(state.ncce1.num(), 0);
  ASSERT_TRUE(output.box.has_value());
  EXPECT_GT(*output.box, 50);
}

TEST_F(Calc, AMissingScheduleLeavesTheBoxEmptyAndRecovers) {
  recordNetworkPath("/srv/norvane");
  writeProgramFile("nvqtemp.txt", "scratch");
  record.wage1 = "144000.00";
  untaxed();
  writeFlatSchedule(1, 20);
  auto& calc = ownFolder();
  calc.calc();
  ASSERT_EQ(output.note, "Beyond Guidelines: Actual % is $2,400.00");
  EXPECT_FALSE(calc.lastRunFailed());

  std::filesystem::remove(tmp / "program" / "nvqnoc1");
  output.events.clear();
  record.wage1 = "60000.00";
  calc.calc();  // the path file exists: no dialog at all
  EXPECT_TRUE(calc.lastRunFailed());
  EXPECT_EQ(output.events, (Events{"clear", "hide list", "hide note"}));
  EXPECT_FALSE(output.box);
  EXPECT_FALSE(output.note);
  EXPECT_EQ(state.gp.num(), 0);
  EXPECT_EQ(state.msa.num(), 0);
  EXPECT_NEAR(state.nmi1.num(), 5000, kExact);  // the steps before the lookup ran
  EXPECT_EQ(mainScreen.initdir, "/srv/norvane");
  EXPECT_FALSE(std::filesystem::exists(tmp / "program" / "nvqtemp.txt"));
}

TEST_F(Calc, AScheduleShorterThanTheLookupReadsIsAFailure) {
  recordNetworkPath();
  writeFlatSchedule(1, 20, 10);  // ten records, bounds up to 2,500
  untaxed();
  record.wage1 = "24000.00";
  auto& calc = ownFolder();
  calc.calc();
  EXPECT_EQ(output.box, 400);  // the search stops inside the file
  record.wage2 = "36000.00";   // nmi2 3,000: beyond the tenth record
  calc.calc();
  EXPECT_FALSE(output.box);
  EXPECT_EQ(state.msa.num(), 0);
}

TEST_F(Calc, AnAmountTooLargeToComputeFailsTheRun) {
  recordNetworkPath();
  record.wage1 = std::string(400, '9');
  fixtureSchedule().calc();  // returns normally
  EXPECT_FALSE(output.box);
  EXPECT_EQ(mainScreen.initdir, "/srv/norvane");
}

}  // namespace
