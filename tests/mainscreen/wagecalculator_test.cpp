/*
 * Checks the wage arithmetic and the key filter with plain text and no window. A column of four
 * texts goes in, and amounts come out as numbers or as formatted text.
 */
#include "mainscreen/wagecalculator.h"

#include <gtest/gtest.h>

using namespace nvq::wagecalc;

TEST(WageCalculator, YearlyIncomeAndTimeAndAHalf) {
  Column c{"40", "20", "5", "30"};
  // (40 x 20 + 5 x 30) x 52 = 49,400.
  EXPECT_DOUBLE_EQ(yearlyIncome(c), 49400);
  EXPECT_EQ(shownAmount(yearlyIncome(c)), "$49,400.00");
  EXPECT_EQ(shownAmount(timeAndAHalf(c)), "$30.00");

  // The overtime wage is never taken from the hint.
  Column wageOnly{"", "20", "", ""};
  EXPECT_EQ(shownAmount(yearlyIncome(wageOnly)), "$0.00");
  EXPECT_EQ(shownAmount(timeAndAHalf(wageOnly)), "$30.00");
  Column overtimeNoRate{"", "20", "10", ""};
  EXPECT_EQ(shownAmount(yearlyIncome(overtimeNoRate)), "$0.00");

  // A pasted text counts by its leading number.
  EXPECT_DOUBLE_EQ(yearlyIncome({"10abc", "2.5x", "", ""}), 1300);
}

TEST(WageCalculator, KeyFilter) {
  // Eight digits before the point keep out a ninth, but not a point, a decimal after it or a
  // backspace.
  struct Case { const char* text; char key; bool accepted; } cases[] = {
      {"", '5', true},          {"12", 'a', false},      {"12", '-', false},
      {"12", '$', false},       {"1.2", '.', false},     {"12", '.', true},
      {"12345678", '9', false}, {"12345678", '.', true}, {"12345678", '\b', true},
      {"1234567", '8', true},   {"12345678.1", '2', true}, {"1.2", '\b', true},
      {"", ' ', false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(acceptsKey(c.text, c.key), c.accepted) << '"' << c.text << "\" + '" << c.key << "'";
}
