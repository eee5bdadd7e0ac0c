#pragma once
// The rules of the main screen's amount boxes that need no window: which typed characters
// an amount box takes, how a left box is written, and how an amount typed for a period
// becomes the yearly figure that every box holds.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace nvq {

// The largest yearly amount the program takes; a larger one becomes 0.
inline constexpr double kYearlyAmountLimit = 9999999.99;
inline constexpr const char* kYearlyAmountLimitMessage = "Income exceeds program limits";
// What the user may type into an amount box.
inline constexpr int kAmountTypedLength = 10;
// A wage without a point is at most eight digits long: the yearly limit has seven.
inline constexpr int kWageDigitsWithoutPoint = 8;

// The characters that reach the key filter.
inline constexpr char32_t kBackspace = 8;

// Whether a character typed into an amount box that holds `text` goes in. Only digits, one
// point and Backspace do; the whole text counts, whatever part of it is selected. With
// `wageRule` (the noncustodial wage box) a text of eight or more characters without a
// point takes nothing but a point and Backspace.
bool amountKeyPasses(std::string_view text, char32_t typed, bool wageRule = false);

// The value of an amount box: the leading digits with at most one point; a text that does
// not begin with a digit, or with a point and a digit, is 0.
double amountValue(std::string_view text);

// The text of a left box, "###0.00" (1234.5 -> "1234.50", ".5" -> "0.50", "12." ->
// "12.00"). No value when the text is not a plain decimal figure (a lone ".", or text put
// in by older files): such a text stays as it is.
std::optional<std::string> formattedAmount(std::string_view text);

// ---- periods --------------------------------------------------------------------------------
struct Period {
  const char* row;   // the period list's row text
  const char* code;  // the code the choice is kept as
  int factor;        // times a year
};
// "Yearly", "Monthly", "Biweekly", "Weekly", in the period list's row order.
const std::array<Period, 4>& periods();
// The code of a period list row; "y" for a row that is none of them.
const char* periodCode(int row);
// Times a year for a code; an empty or unknown code is yearly.
int periodFactor(std::string_view code);

struct YearlyAmount {
  double value = 0;        // after the limit
  bool overLimit = false;  // the yearly amount was above the limit and became 0
  std::string text;        // "###0.00"
};
YearlyAmount yearlyAmount(double amount, std::string_view code);

// ---- the amount boxes by name -----------------------------------------------------------------
// The number of an amount box from its lower-case name ("text12" -> 12); 0 when the name
// is none of the 28 amount boxes (Text3 to Text26, Text28, Text30, Text34, Text36).
int amountBoxNumber(std::string_view name);
std::string amountBoxName(int number);

// Where the period list opens for a box, in twips from the main screen's top left corner.
// For the deduction boxes the top is the box's own top within its section (`boxTop`).
struct PeriodListPlace {
  int top = 0;
  int left = 0;
  bool boxTop = false;
};
std::optional<PeriodListPlace> periodListPlace(std::string_view boxName);

}  // namespace nvq
