#pragma once
// The program's number formats and the print form of numbers. Rounding is decimal, half
// away from zero, on the value's 15-significant-digit form, so that 1.005 gives "1.01"
// and 0.07 * 100 prints as "7" (never printf("%.2f") on a raw double).
#include <string>
#include <string_view>

#include "common/variant.h"

namespace nvq {

// The value of plain decimal digits with at most one point from `p` on, up to the first
// other character: the same double strtod gives. Returns where the number ends, or nullptr
// when there is no digit or more than 15 (for the caller's general parser).
const char* readPlainDecimal(const char* p, const char* end, double& value);

// Reads an amount as typed: leading blanks, an optional plus or minus, the leading digits
// with at most one point. Empty or other text reads as 0.
double readAmount(std::string_view text);

// The value rounded to `decimals` places, as plain digits ("-1234.57"; "0.00" for 0).
std::string fixedDecimal(double v, int decimals);

// "###0.00" (also "##0.00"): 1234.5 -> "1234.50".
std::string formatPlain(double v);
// "##,##0.00": 1234.5 -> "1,234.50".
std::string formatGrouped(double v);
// "$##,##0.00" (also "$#,#0.00"): 1234.5 -> "$1,234.50", -3 -> "-$3.00".
std::string formatMoney(double v);
// "#0%": 0.25 -> "25%".
std::string formatPercent(double fraction);

// The same formats on a variant value: an empty value or empty text gives "", a text is
// read as the number it spells.
std::string formatPlain(const Variant& v);
std::string formatGrouped(const Variant& v);
std::string formatMoney(const Variant& v);
std::string formatPercent(const Variant& v);

// A number joined into text: its shortest decimal form of at most 15 significant digits,
// no trailing zeros ("5", "2.5", "0.125").
std::string numberText(double v);

// The print form of a number in settings and client files: a blank (or "-") for the sign,
// the shortest form, a blank: " 1 ", "-2.5 ", " 0 ".
std::string printForm(double v);

}  // namespace nvq
