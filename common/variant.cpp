/*
 * Reads a Variant as a number or as text, whichever of the two it holds.
 */
#include "common/variant.h"

#include <cstdio>
#include <cstdlib>

namespace nvq {

double Variant::num() const {
  if (auto d = std::get_if<double>(&v_)) return *d;
  if (auto s = std::get_if<std::string>(&v_)) {
    // A number held as text (a formatted amount such as "1,234.50" or "$50.00").
    std::string digits;
    for (char c : *s)
      if (c != ',' && c != '$' && c != ' ') digits += c;
    if (digits.empty()) return 0.0;
    char* end = nullptr;
    // strtod stops at the first character it cannot use: "12abc" gives 12, while "abc" leaves
    // `end` at the start and gives 0.
    double d = std::strtod(digits.c_str(), &end);
    return end == digits.c_str() ? 0.0 : d;
  }
  return 0.0;
}

std::string Variant::str() const {
  if (auto s = std::get_if<std::string>(&v_)) return *s;
  if (auto d = std::get_if<double>(&v_)) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", *d);
    std::string out = buf;
    // Negative zero prints as "-0".
    if (out == "-0") out = "0";
    return out;
  }
  return {};
}

}  // namespace nvq
