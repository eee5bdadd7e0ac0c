/*
 * Filters keystrokes for an amount box, tidies its text on leaving and turns a period amount into
 * a yearly one. No function here keeps state; they share one constant table, periods(), which
 * supplies both the code of a list row and the factor that yearlyAmount multiplies by. Box names
 * are parsed in amountBoxNumber alone, and periodListPlace relies on it to turn away names that
 * are not amount boxes.
 */
#include "mainscreen/amountentry.h"

#include "common/format.h"

namespace nvq {

namespace {
bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }
}  // namespace

bool amountKeyPasses(std::string_view text, char32_t typed, bool wageRule) {
  if (typed == kBackspace) return true;
  bool hasPoint = text.find('.') != std::string_view::npos;
  bool passes = (typed == '.' && !hasPoint) || isDigit(typed);
  // With "12345678" in the box a ninth digit is refused but a point is taken; once the point is
  // there, this length test no longer applies.
  if (passes && wageRule && !hasPoint && text.size() >= kWageDigitsWithoutPoint && typed != '.')
    return false;
  return passes;
}

double amountValue(std::string_view text) {
  // Checked before readAmount so that "", "." and "-5" give 0, while ".5" and "12." are read.
  bool number = !text.empty() &&
                (isDigit(text[0]) || (text[0] == '.' && text.size() > 1 && isDigit(text[1])));
  return number ? readAmount(text) : 0.0;
}

std::optional<std::string> formattedAmount(std::string_view text) {
  bool digit = false, point = false;
  for (char c : text) {
    if (isDigit(c)) digit = true;
    else if (c == '.' && !point) point = true;
    else return std::nullopt;
  }
  if (!digit) return std::nullopt;
  return formatPlain(readAmount(text));
}

const std::array<Period, 4>& periods() {
  static const std::array<Period, 4> list = {{{"Yearly", "y", 1},
                                              {"Monthly", "m", 12},
                                              {"Biweekly", "b", 26},
                                              {"Weekly", "w", 52}}};
  return list;
}

const char* periodCode(int row) {
  return row >= 0 && row < static_cast<int>(periods().size()) ? periods()[row].code : "y";
}

int periodFactor(std::string_view code) {
  for (const Period& p : periods())
    if (code == p.code) return p.factor;
  return 1;
}

YearlyAmount yearlyAmount(double amount, std::string_view code) {
  YearlyAmount y;
  y.value = amount * periodFactor(code);
  // The limit applies to the yearly product, not the typed figure: 200000 weekly is 10400000, so
  // value becomes 0 and overLimit is set.
  if (y.value > kYearlyAmountLimit) {
    y.value = 0;
    y.overLimit = true;
  }
  y.text = formatPlain(y.value);
  return y;
}

int amountBoxNumber(std::string_view name) {
  if (name.size() < 5 || name.substr(0, 4) != "text") return 0;
  int n = 0;
  for (char c : name.substr(4)) {
    // Stopping once n passes 100 keeps a long run of digits from overflowing the int.
    if (!isDigit(c) || n > 100) return 0;
    n = n * 10 + (c - '0');
  }
  // A leading zero is refused, so "text03" is not a second name for "text3".
  if (name[4] == '0') return 0;
  bool amount = (n >= 3 && n <= 26) || n == 28 || n == 30 || n == 34 || n == 36;
  return amount ? n : 0;
}

std::string amountBoxName(int number) { return "text" + std::to_string(number); }

std::optional<PeriodListPlace> periodListPlace(std::string_view boxName) {
  int n = amountBoxNumber(boxName);
  if (n == 0) return std::nullopt;
  if (n >= 11 && n <= 18) return PeriodListPlace{0, 6560, true};
  if (n >= 19 && n <= 26) return PeriodListPlace{0, 8000, true};
  switch (n) {
    case 3: return PeriodListPlace{600, 6100};
    case 4: return PeriodListPlace{600, 7470};
    case 5: return PeriodListPlace{1000, 6100};
    case 6: return PeriodListPlace{1000, 7470};
    case 7: return PeriodListPlace{1400, 6100};
    case 8: return PeriodListPlace{1400, 7470};
    case 9: return PeriodListPlace{1900, 6100};
    case 10: return PeriodListPlace{1900, 7470};
    case 28: return PeriodListPlace{3600, 6200};
    case 30: return PeriodListPlace{4000, 6200};
    case 34: return PeriodListPlace{4900, 6200};
    case 36: return PeriodListPlace{5350, 6200};
    default: return std::nullopt;
  }
}

}  // namespace nvq
