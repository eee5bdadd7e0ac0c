// The amount boxes' key filter, formatting and period conversion.
#include <gtest/gtest.h>

#include "mainscreen/amountentry.h"

using namespace nvq;

namespace {

// What a box shows after each character of `typed`, starting from `start`, when every
// character goes in at the end.
std::string typeInto(std::string start, const std::string& typed, bool wageRule = false) {
  // Each character is judged against the text accepted so far, and a refused one leaves that text
  // as it was. In "1.2.3" the second point is refused because "1.2" already holds one, yet the 3
  // still goes in, giving "1.23". The cast keeps a byte above 127 from turning into a huge code
  // where char is signed.
  for (char c : typed)
    if (amountKeyPasses(start, static_cast<unsigned char>(c), wageRule)) start += c;
  return start;
}

TEST(AmountKeys, OnlyDigitsAndOnePointGoIn) {
  struct Case {
    const char* start;
    const char* typed;
    bool wage;
    const char* shows;
  } cases[] = {
      {"", "12a3", false, "123"},
      {"", "1.2.3", false, "1.23"},
      {"", "-5", false, "5"},
      {"", "$5,000", false, "5000"},
      {"", " +/\r\x03\x16", false, ""},  // blanks, signs, Enter, Ctrl+C, Ctrl+V
      {"100.00", ".", false, "100.00"},  // a point anywhere in the text, selected or not
      {"", "123456789", true, "12345678"},
      {"12345678", ".9", true, "12345678.9"},
      {"1234.5", "6789", true, "1234.56789"},
      {"", "1234567890", false, "1234567890"},
  };
  // The wage rule caps the digits before the point at eight and leaves those after it alone:
  // "1234.5" still takes 6789, nine digits in all, while "123456789" stops at its eighth.
  for (const auto& c : cases) EXPECT_EQ(typeInto(c.start, c.typed, c.wage), c.shows) << c.typed;
  // Backspace has to pass even when the wage limit is reached, or a full box could not be
  // corrected.
  EXPECT_TRUE(amountKeyPasses("12345678", kBackspace, true));
  EXPECT_TRUE(amountKeyPasses("", kBackspace));
  EXPECT_FALSE(amountKeyPasses("12", U'\u00bd'));
}

TEST(AmountKeys, ValueAndFormat) {
  // amountValue reads the number at the front of the text and ignores what follows it, so "12abc"
  // is 12. Text that begins with a sign or a blank counts as 0.
  EXPECT_DOUBLE_EQ(amountValue("1234.5"), 1234.5);
  EXPECT_DOUBLE_EQ(amountValue(".5"), 0.5);
  EXPECT_DOUBLE_EQ(amountValue("12abc"), 12);
  EXPECT_DOUBLE_EQ(amountValue("."), 0);
  EXPECT_DOUBLE_EQ(amountValue(""), 0);
  EXPECT_DOUBLE_EQ(amountValue("-5"), 0);
  EXPECT_DOUBLE_EQ(amountValue(" 5"), 0);

  // formattedAmount is stricter than amountValue: the whole text must be a number. "12abc" gives
  // nullopt here, not 12.00, so a caller can tell unreadable text from a real zero.
  EXPECT_EQ(formattedAmount("1234.5"), "1234.50");
  EXPECT_EQ(formattedAmount(".5"), "0.50");
  EXPECT_EQ(formattedAmount("12."), "12.00");
  EXPECT_EQ(formattedAmount("1000"), "1000.00");
  EXPECT_EQ(formattedAmount("0.005"), "0.01");  // half a cent goes up
  EXPECT_EQ(formattedAmount("12345678.9"), "12345678.90");
  EXPECT_EQ(formattedAmount("."), std::nullopt);
  EXPECT_EQ(formattedAmount("12abc"), std::nullopt);
  EXPECT_EQ(formattedAmount("1,000"), std::nullopt);
}

TEST(Periods, FactorsAndTheLimit) {
  EXPECT_EQ(periodFactor("y"), 1);
  EXPECT_EQ(periodFactor("m"), 12);
  EXPECT_EQ(periodFactor("b"), 26);
  EXPECT_EQ(periodFactor("w"), 52);
  // An empty or unknown code counts as yearly, factor 1, and an index below the list likewise
  // falls back to "y".
  EXPECT_EQ(periodFactor(""), 1);
  EXPECT_EQ(periodFactor("x"), 1);
  EXPECT_STREQ(periodCode(2), "b");
  EXPECT_STREQ(periodCode(-1), "y");
  EXPECT_STREQ(periods()[3].row, "Weekly");

  struct Case {
    double amount;
    const char* code;
    const char* text;
    bool over;
  } cases[] = {
      {1000, "m", "12000.00", false},        {1000, "b", "26000.00", false},
      {1000, "w", "52000.00", false},        {9999999.99, "y", "9999999.99", false},
      {833333.33, "m", "9999999.96", false}, {833333.34, "m", "0.00", true},
      {192308, "w", "0.00", true},           {0, "w", "0.00", false},
  };
  // The largest yearly amount that fits is 9999999.99. 833333.33 a month gives 9999999.96 and
  // passes; one cent more gives 10000000.08 and is over.
  for (const auto& c : cases) {
    YearlyAmount y = yearlyAmount(c.amount, c.code);
    EXPECT_EQ(y.text, c.text) << c.amount << c.code;
    // The text "0.00" is shown both for a true zero and for an amount over the limit, so only
    // overLimit tells them apart.
    EXPECT_EQ(y.overLimit, c.over) << c.amount << c.code;
    if (c.over) EXPECT_EQ(y.value, 0);
  }
}

TEST(Periods, TheListOpensBesideItsBox) {
  // Zero means that the name is not an amount box. The number must match exactly, so "text03" is
  // not taken for "text3".
  EXPECT_EQ(amountBoxNumber("text3"), 3);
  EXPECT_EQ(amountBoxNumber("text36"), 36);
  for (const char* none : {"text1", "text27", "text29", "text31", "text37", "text03", "combo3", "text", ""})
    EXPECT_EQ(amountBoxNumber(none), 0) << none;

  // The place is optional and is read below without a check, so use `->` only with names that have
  // one.
  auto at = [](const char* box) { return periodListPlace(box); };
  EXPECT_EQ(at("text3")->top, 600);
  EXPECT_EQ(at("text3")->left, 6100);
  EXPECT_EQ(at("text10")->left, 7470);
  EXPECT_EQ(at("text10")->top, 1900);
  EXPECT_EQ(at("text36")->top, 5350);
  EXPECT_EQ(at("text28")->left, 6200);
  EXPECT_TRUE(at("text11")->boxTop);
  EXPECT_EQ(at("text18")->left, 6560);
  EXPECT_EQ(at("text19")->left, 8000);
  EXPECT_FALSE(at("text3")->boxTop);
  EXPECT_FALSE(at("text27").has_value());
  EXPECT_FALSE(at("").has_value());
}

}  // namespace
