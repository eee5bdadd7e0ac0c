#include "common/format.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase {
  double value;
  const char* plain;
  const char* grouped;
  const char* money;
};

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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(nvq::formatPlain(c.value), c.plain);
    EXPECT_EQ(nvq::formatGrouped(c.value), c.grouped);
    EXPECT_EQ(nvq::formatMoney(c.value), c.money);
  }
}

TEST(Format, EmptyFormatsToEmpty) {
  EXPECT_EQ(nvq::formatMoney(nvq::Variant()), "");
  EXPECT_EQ(nvq::formatPlain(nvq::Variant("")), "");
  EXPECT_EQ(nvq::formatMoney(nvq::Variant("50")), "$50.00");
  EXPECT_EQ(nvq::formatGrouped(nvq::Variant(0)), "0.00");
}

TEST(Format, PercentAndNumberText) {
  EXPECT_EQ(nvq::formatPercent(0.07), "7%");
  EXPECT_EQ(nvq::formatPercent(0.255), "26%");
  EXPECT_EQ(nvq::formatPercent(0.0), "0%");
  EXPECT_EQ(nvq::numberText(0.05 * 100), "5");
  EXPECT_EQ(nvq::numberText(2.5), "2.5");
  EXPECT_EQ(nvq::numberText(0.1 + 0.2), "0.3");
  EXPECT_EQ(nvq::numberText(-0.0), "0");
}

TEST(Format, PrintFormHasSignPlaceAndTrailingBlank) {
  EXPECT_EQ(nvq::printForm(1), " 1 ");
  EXPECT_EQ(nvq::printForm(-2.5), "-2.5 ");
  EXPECT_EQ(nvq::printForm(0), " 0 ");
  EXPECT_EQ(nvq::printForm(14745599), " 14745599 ");
}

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

}  // namespace
