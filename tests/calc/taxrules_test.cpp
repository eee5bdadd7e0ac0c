/*
 * Runs the 2006 federal and Iowa tax rules and the child support guideline tables on literal
 * inputs and compares the results with figures worked out by hand. Most tests loop over a local
 * table of cases, with the input as a trace so that a failure names its row. The rows sit on both
 * sides of a threshold, since which side an edge belongs to is what differs between the rules.
 * Sums are compared within a tiny tolerance and table values exactly. No test keeps state, so they
 * can run in any order.
 */
#include "calc/taxrules2006.h"

#include <gtest/gtest.h>

namespace {

using namespace nvq::tax2006;
// Far smaller than a cent on purpose: a rule that started rounding to cents would fail, as with
// the 61.322247 expected for self-employment income of 434.
constexpr double kCent = 1e-9;  // the rules do not round; only binary noise is allowed

struct TaxCase {
  FilingStatus status;
  double income;
  double tax;
};

// The dollar above an edge shows the next band's rate: 7,550 gives 755.00 and 7,551 gives 755.15,
// so 15 %. In the top band the expected value is base plus excess: 400,000 - 336,550 = 63,450 at
// 35 %. Negative income and the status Other both give zero.
TEST(FederalTax, RateSchedulesAtTheirEdges) {
  const TaxCase cases[] = {
      {FilingStatus::Single, 0, 0},
      {FilingStatus::Single, -10, 0},
      {FilingStatus::Single, 7550, 755.00},
      {FilingStatus::Single, 7551, 755.15},
      {FilingStatus::Single, 400000, 97653 + 0.35 * 63450},
      {FilingStatus::HeadOfHouse, 10750, 1075},
      {FilingStatus::HeadOfHouse, 500000, 151864.00},
      {FilingStatus::MarriedSeparated, 61851, 12020.28},
      {FilingStatus::MarriedSeparated, 200000, 45521.50 + 0.35 * 31725},
      {FilingStatus::Other, 50000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.income);
    EXPECT_NEAR(federalTax(c.status, c.income), c.tax, kCent);
  }
}

// Each band's base must be the tax at its lower bound computed with the band below: a
// mistyped base or rate shows as a jump.
TEST(FederalTax, BandsJoinWithoutAJump) {
  // One row per status, in the order of the statuses array below; the two must be changed
  // together.
  const double edges[3][5] = {{7550, 30650, 74200, 154800, 336550},
                              {10750, 41050, 106000, 171650, 336550},
                              {7550, 30650, 61850, 94225, 168275}};
  const FilingStatus statuses[3] = {FilingStatus::Single, FilingStatus::HeadOfHouse,
                                    FilingStatus::MarriedSeparated};
  for (int s = 0; s < 3; ++s)
    for (double edge : edges[s]) {
      SCOPED_TRACE(edge);
      // The two incomes are two cents apart, so even at the highest rate the tax may rise by no
      // more than 0.02 * 0.35 = 0.007. A base one cent too high breaks the first check, and one a
      // cent too low makes the tax fall and breaks the second.
      double below = federalTax(statuses[s], edge - 0.01);
      double above = federalTax(statuses[s], edge + 0.01);
      EXPECT_LT(above - below, 0.01 * 2 * 0.35 + kCent);
      EXPECT_GT(above, below);
    }
}

TEST(FederalTax, StandardAndAdditionalDeductions) {
  EXPECT_EQ(federalStandardDeduction(FilingStatus::Single), 5150);
  EXPECT_EQ(federalStandardDeduction(FilingStatus::HeadOfHouse), 7550);
  EXPECT_EQ(federalStandardDeduction(FilingStatus::MarriedSeparated), 5150);
  EXPECT_EQ(additionalStandardDeduction(FilingStatus::Single, true), 1250);
  EXPECT_EQ(additionalStandardDeduction(FilingStatus::HeadOfHouse, true), 1250);
  EXPECT_EQ(additionalStandardDeduction(FilingStatus::MarriedSeparated, true), 1000);
  EXPECT_EQ(additionalStandardDeduction(FilingStatus::Single, false), 0);
}

// The match is case-sensitive: "single" becomes Other, which federalTax charges nothing, so a
// misspelt status shows up as a missing tax and not as an error. A lone "S" is too short for the
// prefix variant as well.
TEST(FederalTax, FilingStatusTexts) {
  EXPECT_EQ(filingStatus("Head of House"), FilingStatus::HeadOfHouse);
  EXPECT_EQ(filingStatus("Married-Separated"), FilingStatus::MarriedSeparated);
  EXPECT_EQ(filingStatus("single"), FilingStatus::Other);
  EXPECT_EQ(filingStatusByPrefix("Married-Separated"), FilingStatus::MarriedSeparated);
  EXPECT_EQ(filingStatusByPrefix("Head of House"), FilingStatus::HeadOfHouse);
  EXPECT_EQ(filingStatusByPrefix("S"), FilingStatus::Other);
}

// The 2006 thresholds, steps rounded up, two thirds of 2 % of the exemptions per step.
TEST(ExemptionPhaseOut, TwoThousandSixThresholdsAndSteps) {
  // For 6,600 of exemptions a step takes 6,600 * 0.02 * 2/3 = 88. Steps are 2,500 wide for Single
  // but 1,250 for MarriedSeparated, so 3,750 over that threshold is exactly three steps and one
  // dollar more starts a fourth. Other is never reduced in these cases.
  struct Case {
    FilingStatus status;
    double exemptions, agi, left;
  } cases[] = {
      {FilingStatus::Single, 6600, 150500, 6600},          // at the threshold: no step
      {FilingStatus::Single, 6600, 150501, 6600 - 88},     // one dollar above: one step
      {FilingStatus::Single, 6600, 153000, 6600 - 88},     // exactly one step's width
      {FilingStatus::Single, 6600, 153001, 6600 - 176},    // into the second step
      {FilingStatus::Single, 6600, 145950, 6600},          // the 2005 threshold takes nothing
      {FilingStatus::HeadOfHouse, 9900, 188150, 9900},
      {FilingStatus::HeadOfHouse, 9900, 188151, 9900 - 132},
      {FilingStatus::MarriedSeparated, 3300, 112875 + 1250 * 3, 3300 - 3 * 44},
      {FilingStatus::MarriedSeparated, 3300, 112875 + 1250 * 3 + 1, 3300 - 4 * 44},
      // Fifty steps take all of it before the two thirds: a third stays, however high.
      {FilingStatus::Single, 6600, 150500 + 2500 * 50, 2200},
      {FilingStatus::Single, 6600, 2000000, 2200},
      {FilingStatus::Other, 6600, 2000000, 6600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.agi);
    EXPECT_NEAR(exemptionAfterPhaseOut(c.status, c.exemptions, c.agi), c.left, kCent);
  }
}

TEST(SelfEmploymentTax, EdgeCases) {
  struct Case {
    double selfemp, otherFederal, tax;
  } cases[] = {
      {0, 50000, 0},
      {400, 0, 0},                        // net earnings 369.40
      {434, 0, 61.322247},                // net earnings 400.799
      {433, 100000, 0},                   // below 400 whatever the wages
      {10000, 100000, 267.815},           // wage base used up: Medicare part only
      {10000, 90000, 267.815 + 520.80},   // 4,200 of the base left
      {10000, 50000, 0.153 * 9235},       // whole income within the base
      {200000, 0, 0.029 * 184700 + 0.124 * 94200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selfemp);
    // The second argument is the total, self-employment income included, so the rule has to take
    // the first argument off to find the wages. For 10,000 beside 90,000 of wages, 94,200 - 90,000
    // = 4,200 of the base is left, and 4,200 * 0.124 = 520.80 comes on top of the 2.9 % part.
    EXPECT_NEAR(selfEmploymentTax(c.selfemp, c.selfemp + c.otherFederal), c.tax, kCent);
  }
}

// Only the 6.2 % part stops at the wage base: 94,200 * 0.062 = 5,840.40, while 1.45 % is taken on
// the full 100,000.
TEST(Fica, WagePartLimitedToTheWageBase) {
  EXPECT_NEAR(employeeSocialSecurityMedicare(100000), 1450 + 5840.40, kCent);
  EXPECT_NEAR(employeeSocialSecurityMedicare(50000), 725 + 3100, kCent);
  EXPECT_EQ(employeeSocialSecurityMedicare(0), 0);
}

// An upper edge belongs to the higher rate: 15,000 still gets 35 %, and one cent more gets 34 %.
// The rate falls a point per 2,000 until it stays at 20 % above 43,000.
TEST(ChildCare, FederalRateByEarnedIncome) {
  struct Case {
    double earned, rate;
  } cases[] = {{1, 0.35},      {15000, 0.35},    {15000.01, 0.34}, {17000, 0.34},
               {29000, 0.28},  {29000.01, 0.27}, {43000, 0.21},    {43000.01, 0.20},
               {1e6, 0.20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.earned);
    EXPECT_DOUBLE_EQ(federalChildCareRate(c.earned), c.rate);
  }
  // Two typed amounts with cents that add up to 15,000 stay in the 35 % band.
  EXPECT_DOUBLE_EQ(federalChildCareRate(7500.1 + 7499.9), 0.35);
}

// Here the edge belongs to the band above, the opposite of the federal rate: exactly 10,000
// already drops to 65 %.
TEST(ChildCare, IowaShareByIowaIncome) {
  struct Case {
    double income, share;
  } cases[] = {{9999.99, 0.75}, {10000, 0.65}, {19999.99, 0.65}, {20000, 0.55}, {25000, 0.50},
               {35000, 0.40},   {39999.99, 0.40},
               // 2006 band: 40,000 to below 45,000 at 30 %.
               {40000, 0.30},   {44999.99, 0.30}, {45000, 0},     {100000, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.income);
    EXPECT_DOUBLE_EQ(iowaChildCareShare(c.income), c.share);
  }
}

// The cap is 3,000 for one child and 6,000 from two on, and smaller expenses pass unchanged. With
// no child in care no cap applies, so 5,000 comes back whole.
TEST(ChildCare, EligibleExpensesByChildrenInCare) {
  EXPECT_EQ(childCareEligibleExpenses(5000, 1), 3000);
  EXPECT_EQ(childCareEligibleExpenses(8000, 2), 6000);
  EXPECT_EQ(childCareEligibleExpenses(2000, 3), 2000);
  EXPECT_EQ(childCareEligibleExpenses(5000, 0), 5000);
}

// A status text without a threshold gives a result that tests false, so callers must check it
// before use. The reduction is 50 for each started 1,000: 2,500.01 counts as three, giving 150.
TEST(ChildTaxCredit, ThresholdsAndReduction) {
  EXPECT_EQ(childTaxCreditThreshold("Single"), 75000);
  EXPECT_EQ(childTaxCreditThreshold("Head of House"), 75000);
  EXPECT_EQ(childTaxCreditThreshold("Married-Separated"), 55000);
  EXPECT_FALSE(childTaxCreditThreshold("Married"));
  struct Case {
    double excess, reduction;
  } cases[] = {{0.01, 50}, {1000, 50}, {2500.01, 150}, {3000, 150}, {3000.01, 200}, {5000, 250}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.excess);
    EXPECT_DOUBLE_EQ(childTaxCreditReduction(c.excess), c.reduction);
  }
  // An income typed with cents that lands on a whole thousand above the threshold.
  EXPECT_DOUBLE_EQ(childTaxCreditReduction((80000.30 - 2000.30) - 75000), 150);
}

// Each edge adds a full band to the one before: 1,300 at 0.36 % is 4.68, and the next 1,300 at
// 0.72 % adds 9.36 to make 14.04.
TEST(IowaTax, RateTableEdges) {
  struct Case {
    double income, tax;
  } cases[] = {{0, 0},          {1300, 4.68},     {2600, 14.04},    {5200, 77.22},
               {11700, 369.72}, {19500, 847.08},  {26000, 1268.28}, {39000, 2152.28},
               {58500, 3696.68}, {100000, 7423.38}, {1000, 3.6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.income);
    EXPECT_NEAR(iowaTax(c.income), c.tax, 1e-8);
  }
}

// The credits add up as 80 + 20 + 2 * 40 = 180, 40 + 20 + 20 = 80 and 40 + 3 * 40 = 160.
// MarriedSeparated shares Single's deduction but HeadOfHouse's income limit, so the statuses
// cannot be grouped the same way in both.
TEST(IowaTax, CreditsStandardDeductionAndLowIncomeLimit) {
  EXPECT_EQ(iowaCredits(FilingStatus::HeadOfHouse, true, false, 2), 180);
  EXPECT_EQ(iowaCredits(FilingStatus::Single, true, true, 0), 80);
  EXPECT_EQ(iowaCredits(FilingStatus::MarriedSeparated, false, false, 3), 160);
  EXPECT_EQ(iowaStandardDeduction(FilingStatus::Single), 1650);
  EXPECT_EQ(iowaStandardDeduction(FilingStatus::HeadOfHouse), 4060);
  EXPECT_EQ(iowaStandardDeduction(FilingStatus::MarriedSeparated), 1650);
  EXPECT_EQ(iowaLowIncomeLimit(FilingStatus::Single), 9000);
  EXPECT_EQ(iowaLowIncomeLimit(FilingStatus::HeadOfHouse), 13500);
  EXPECT_EQ(iowaLowIncomeLimit(FilingStatus::MarriedSeparated), 13500);
}

// Each array is indexed by the number of children or dependents, and its repeated last values show
// where the table stops growing: at five for the deduction, three for the minimum and four for the
// floor.
TEST(Guideline, DeductionMinimumFloorAndVisitationTables) {
  const double qad[] = {0, 1620, 2556, 3348, 3960, 4596, 4596};
  for (int n = 0; n <= 6; ++n) EXPECT_EQ(qualifiedDependentsDeduction(n), qad[n]) << n;
  const double minimum[] = {0, 50, 75, 100, 100, 100};
  const double floor[] = {0, 50, 75, 100, 125, 125};
  for (int n = 0; n <= 5; ++n) {
    EXPECT_EQ(minimumSupport(n), minimum[n]) << n;
    EXPECT_EQ(visitationFloor(n), floor[n]) << n;
  }
  // The rate is looked up by the text of the range, not by a number of days: "12" is no range and
  // gives 0, like the lowest one.
  EXPECT_EQ(visitationRate("0 to 127"), 0);
  EXPECT_EQ(visitationRate("128 to 147"), 0.15);
  EXPECT_EQ(visitationRate("148 to 166"), 0.20);
  EXPECT_EQ(visitationRate("167 and more"), 0.25);
  EXPECT_EQ(visitationRate("12"), 0);
}

// A difference in the last binary digits counts as equal, while a cent does not. Without that,
// 501.0000000000001 would round up to 502 and 500.9999999999999 would pass as below 501.
TEST(Comparisons, IgnoreNoiseButNotCents) {
  EXPECT_TRUE(atMost(15000.000000000002, 15000));
  EXPECT_FALSE(atMost(15000.01, 15000));
  EXPECT_TRUE(below(500.99, 501));
  EXPECT_FALSE(below(500.9999999999999, 501));
  EXPECT_EQ(ceilWhole(501), 501);
  EXPECT_EQ(ceilWhole(501.0000000000001), 501);
  EXPECT_EQ(ceilWhole(600.01), 601);
  EXPECT_EQ(ceilWhole(0), 0);
}

}  // namespace
