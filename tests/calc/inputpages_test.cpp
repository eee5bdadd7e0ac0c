// The typing and leaving rules of the overrides and the credits pages.
#include "calc/inputpages.h"

#include <gtest/gtest.h>

namespace {

using namespace nvq;

TEST(LeftAmountText, NumbersTakeTwoDecimalsOtherTextStays) {
  // Text that reads as a number in full gets two decimals, and anything else, the empty string
  // included, comes back as typed. The 1.005 row demands 1.01, although the nearest double lies
  // just below 1.005, so rounding the plain binary value would give 1.00.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},          {"1234.5", "1234.50"}, {"12345678", "12345678.00"},
      {"0", "0.00"},     {".5", "0.50"},        {"1.005", "1.01"},
      {"-3", "-3.00"},   {".", "."},            {"12abc", "12abc"},
      {"1.2.3", "1.2.3"}, {" 7 ", "7.00"}};
  for (const auto& [typed, left] : cases) EXPECT_EQ(leftAmountText(typed), left) << typed;
}

TEST(OverrideKeys, DigitsOnePointAndBackspace) {
  // The second argument is the text already in the box, so the same key can pass or fail: a point
  // is accepted after 12 but not after 12.5.
  EXPECT_TRUE(overrideKeyAccepted('7', "12"));
  EXPECT_TRUE(overrideKeyAccepted('.', "12"));
  EXPECT_FALSE(overrideKeyAccepted('.', "12.5"));
  EXPECT_TRUE(overrideKeyAccepted('\b', "12.5"));
  for (char c : {'a', '-', ',', ' ', '$'}) EXPECT_FALSE(overrideKeyAccepted(c, "")) << c;
}

TEST(CreditAmountKeys, EightDigitsBeforeThePoint) {
  EXPECT_TRUE(creditAmountKeyAccepted('1', "1234567"));
  EXPECT_FALSE(creditAmountKeyAccepted('1', "12345678"));
  EXPECT_TRUE(creditAmountKeyAccepted('.', "12345678"));
  EXPECT_TRUE(creditAmountKeyAccepted('\b', "12345678"));
  // The limit counts only the digits before the point. Once the text holds a point, a ninth digit
  // such as this one is accepted.
  EXPECT_TRUE(creditAmountKeyAccepted('9', "12345678.5"));
  EXPECT_FALSE(creditAmountKeyAccepted('.', "1.5"));
  EXPECT_FALSE(creditAmountKeyAccepted('x', ""));
}

TEST(SchoolDistrict, TrimmedAndCompletedWithAPercent) {
  // Only the ends are trimmed, so the double space inside the ADAIR row survives. A percent sign
  // is added to a bare number but not doubled, and blank text stays empty.
  const std::pair<const char*, const char*> cases[] = {
      {" (none selected) ", "(none selected)"},
      {"(none selected)", "(none selected)"},
      {"5", "5%"},
      {"  12 ", "12%"},
      {"STORY - Example Lake 10%", "STORY - Example Lake 10%"},
      {"ADAIR - Example Valley  2%  ", "ADAIR - Example Valley  2%"},
      {"", ""},
      {"   ", ""}};
  for (const auto& [typed, left] : cases) EXPECT_EQ(normalisedSchoolDistrict(typed), left) << typed;
}

}  // namespace
