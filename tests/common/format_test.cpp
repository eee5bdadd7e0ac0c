/*
 * Fixes the text forms of numbers and the reading of amounts typed as text. Amounts are formatted
 * plain, with thousands separators, or as money, and all three must round alike. Rounding works on
 * the decimal form of a number and not on its binary value, which is why the tables are full of
 * values close to half a cent.
 */
#include "common/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

// One value with the text expected from each of the three formats.
struct FormatCase {
  double value;
  const char* plain;
  const char* grouped;
  const char* money;
};

// As a double, 1.005 is slightly less than 1.005 and would round down to 1.00. Its 15-digit
// decimal form is exactly 1.005, and that half is rounded away from zero to 1.01. A value that
// rounds to zero loses its minus sign: -0.001 gives "0.00".
TEST(Format, RoundsHalfAwayFromZeroOnTheDecimalForm) {
  const FormatCase cases[] = {
      {1.005, "1.01", "1.01", "$1.01"},
      {2.675, "2.68", "2.68", "$2.68"},
      {0.125, "0.13", "0.13", "$0.13"},
      {1e7, "10000000.00", "10,000,000.00", "$10,000,000.00"},
      {-1.005, "-1.01", "-1.01", "-$1.01"},
      {-1234.5, "-1234.50", "-1,234.50", "-$1,234.50"},
      {0, "0.00", "0.00", "$0.00"},
      {-0.001, "0.00", "0.00", "$0.00"},
      {999.995, "1000.00", "1,000.00", "$1,000.00"},
      {9999999.99, "9999999.99", "9,999,999.99", "$9,999,999.99"},
      {0.004999, "0.00", "0.00", "$0.00"},
      {123456789012.345, "123456789012.35", "123,456,789,012.35", "$123,456,789,012.35"},
      // The 15-digit form of these ends in an exact half, which goes to the even digit
      // before the rounding to cents.
      {1000000000000.125, "1000000000000.12", "1,000,000,000,000.12", "$1,000,000,000,000.12"},
      {1000000000000.375, "1000000000000.38", "1,000,000,000,000.38", "$1,000,000,000,000.38"},
      {-1000000000000.625, "-1000000000000.62", "-1,000,000,000,000.62", "-$1,000,000,000,000.62"},
      {9999999999999.995, "9999999999999.99", "9,999,999,999,999.99", "$9,999,999,999,999.99"},
      {1e13, "10000000000000.00", "10,000,000,000,000.00", "$10,000,000,000,000.00"},
      {0.07 * 100, "7.00", "7.00", "$7.00"},
      {4.35 * 100, "435.00", "435.00", "$435.00"},
      {99.995, "100.00", "100.00", "$100.00"},
      {1234567.895, "1234567.90", "1,234,567.90", "$1,234,567.90"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(nvq::formatPlain(c.value), c.plain);
    EXPECT_EQ(nvq::formatGrouped(c.value), c.grouped);
    EXPECT_EQ(nvq::formatMoney(c.value), c.money);
  }
  // With no decimals the point disappears too. The last value rounds up through all its nines and
  // gains a digit.
  EXPECT_EQ(nvq::fixedDecimal(1000000000000.125, 0), "1000000000000");
  EXPECT_EQ(nvq::fixedDecimal(-1000000000000.625, 0), "-1000000000001");
  EXPECT_EQ(nvq::fixedDecimal(9999999999999.995, 0), "10000000000000");
}

// An empty value stays empty and does not turn into "$0.00", while a real 0 is printed as zero.
// Text that holds a number is formatted as that number.
TEST(Format, EmptyFormatsToEmpty) {
  EXPECT_EQ(nvq::formatMoney(nvq::Variant()), "");
  EXPECT_EQ(nvq::formatPlain(nvq::Variant("")), "");
  EXPECT_EQ(nvq::formatMoney(nvq::Variant("50")), "$50.00");
  EXPECT_EQ(nvq::formatGrouped(nvq::Variant(0)), "0.00");
}

TEST(Format, PercentAndNumberText) {
  EXPECT_EQ(nvq::formatPercent(0.07), "7%");
  // 25.5 percent is a half and goes up to 26.
  EXPECT_EQ(nvq::formatPercent(0.255), "26%");
  EXPECT_EQ(nvq::formatPercent(0.0), "0%");
  EXPECT_EQ(nvq::numberText(0.05 * 100), "5");
  EXPECT_EQ(nvq::numberText(2.5), "2.5");
  // The sum is 0.30000000000000004 as a double; the text must not show that tail.
  EXPECT_EQ(nvq::numberText(0.1 + 0.2), "0.3");
  EXPECT_EQ(nvq::numberText(-0.0), "0");
}

// A positive number and zero get a blank where the minus sign would stand.
TEST(Format, PrintFormHasSignPlaceAndTrailingBlank) {
  EXPECT_EQ(nvq::printForm(1), " 1 ");
  EXPECT_EQ(nvq::printForm(-2.5), "-2.5 ");
  EXPECT_EQ(nvq::printForm(0), " 0 ");
  EXPECT_EQ(nvq::printForm(14745599), " 14745599 ");
}

// Reading stops at the first character that does not fit: "12.3.4" gives 12.3 and "1,234" gives 1.
// Blanks and one sign may come first, but the number must follow the sign directly, so "+-5" and
// "+ 5" give 0.
TEST(Format, ReadAmountTakesLeadingDigitsWithOnePoint) {
  struct {
    const char* text;
    double value;
  } cases[] = {{"", 0},         {"abc", 0},       {"1234.56", 1234.56}, {"12.3.4", 12.3},
               {"  42", 42},    {"5000abc", 5000}, {".5", 0.5},         {".", 0},
               {"1,234", 1},    {"-7.5", -7.5},   {"$10", 0},           {"0012", 12},
               {"+500", 500},   {" +7.5", 7.5},   {"+", 0},             {"+-5", 0},
               {"--5", 0},      {"+ 5", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(nvq::readAmount(c.text), c.value);
  }
}

// An amount reads as the very double the general parser gives, however many digits it has.
TEST(Format, ReadAmountIsTheNearestDouble) {
  // "9007199254740993" is 2^53 + 1, which no double can hold, so the nearest one, ending in 992,
  // is expected.
  for (const char* text : {"2.675", "0.1", "1234567.895", "999999999999999", "9007199254740993",
                           "0.30000000000000004441", "123456789.123456789", "-0"}) {
    SCOPED_TRACE(text);
    const double expected = std::strtod(text, nullptr);
    // An exact comparison on purpose: EXPECT_DOUBLE_EQ would accept a neighbouring double.
    EXPECT_EQ(nvq::readAmount(text), expected);
    // 0 and -0 compare as equal, so the sign of "-0" needs its own check.
    EXPECT_EQ(std::signbit(nvq::readAmount(text)), std::signbit(expected));
  }
}

}  // namespace
