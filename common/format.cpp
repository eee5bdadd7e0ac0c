#include "common/format.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace nvq {

namespace {
constexpr double kPow10Double[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6, 1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr std::uint64_t kPow10[] = {1ull,
                                    10ull,
                                    100ull,
                                    1000ull,
                                    10000ull,
                                    100000ull,
                                    1000000ull,
                                    10000000ull,
                                    100000000ull,
                                    1000000000ull,
                                    10000000000ull,
                                    100000000000ull,
                                    1000000000000ull,
                                    10000000000000ull,
                                    100000000000000ull,
                                    1000000000000000ull};
}  // namespace

// At most 15 digits are an exact integer below 2^53, and one division of two exact doubles is
// correctly rounded: the same double as the general parser.
const char* readPlainDecimal(const char* p, const char* end, double& value) {
  std::uint64_t mantissa = 0;
  int digits = 0, fraction = 0;
  bool point = false;
  for (; p < end; ++p) {
    char c = *p;
    if (c >= '0' && c <= '9') {
      if (++digits > 15) return nullptr;
      mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
      if (point) ++fraction;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return nullptr;
  value = static_cast<double>(mantissa) / kPow10Double[fraction];
  return p;
}

double readAmount(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  // One sign may lead, as the old program read amounts: "+500" is 500, "-500" is -500.
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  double fast = 0;
  if (readPlainDecimal(text.data() + i, text.data() + text.size(), fast)) return negative ? -fast : fast;
  std::string digits;
  bool point = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') {
      digits += c;
    } else if (c == '.' && !point) {
      point = true;
      digits += c;
    } else {
      break;
    }
  }
  if (digits.empty() || digits == ".") return 0.0;
  double v = std::strtod(digits.c_str(), nullptr);
  return negative ? -v : v;
}

namespace {

// The value rounded as fixedDecimal rounds it, as an integer count of 10^-decimals, worked
// out with integers: exact for 1 <= |v| < 10^13 (and 0), where the 15-significant-digit form
// keeps at least two decimals. False outside that range, for the general path.
bool scaledDecimal(double v, int decimals, std::uint64_t& scaled, bool& negative) {
  if (!std::isfinite(v) || v == 0.0) {
    scaled = 0;
    negative = false;
    return true;
  }
  negative = v < 0;
  const double a = std::fabs(v);
  if (a < 1 || a >= 1e13) return false;
  int e = 0;  // 10^e <= a < 10^(e+1)
  while (a >= kPow10Double[e + 1]) ++e;
  const int k = 14 - e;  // decimals of the 15-significant-digit form
  if (decimals > k || decimals < 0) return false;
  // a = m * 2^-shift exactly, m below 2^53; the 15 digits are a * 10^k rounded to the
  // nearest integer, an exact tie to even, as printf rounds.
  int exp = 0;
  const double frac = std::frexp(a, &exp);
  const auto m = static_cast<std::uint64_t>(std::ldexp(frac, 53));
  const int shift = 53 - exp;  // 9 to 52 in this range
  const unsigned __int128 product = static_cast<unsigned __int128>(m) * kPow10[k];
  std::uint64_t digits = static_cast<std::uint64_t>(product >> shift);
  const unsigned __int128 rest = product & ((static_cast<unsigned __int128>(1) << shift) - 1);
  const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
  if (rest > half || (rest == half && (digits & 1))) ++digits;
  // Then half away from zero on the first digit dropped.
  const std::uint64_t unit = kPow10[k - decimals];
  scaled = digits / unit;
  if (unit > 1 && (digits % unit) * 2 >= unit) ++scaled;
  if (scaled == 0) negative = false;
  return true;
}

// The scaled value as text: digits with the point before the last `decimals`, optionally
// grouped by thousands and after a dollar sign ("-$1,234.50").
std::string scaledText(std::uint64_t scaled, int decimals, bool negative, bool grouped, bool dollar) {
  char buf[48];
  char* p = buf + sizeof buf;
  int written = 0;
  for (; written < decimals; ++written) {
    *--p = static_cast<char>('0' + scaled % 10);
    scaled /= 10;
  }
  if (decimals > 0) *--p = '.';
  int whole = 0;
  do {
    if (grouped && whole > 0 && whole % 3 == 0) *--p = ',';
    *--p = static_cast<char>('0' + scaled % 10);
    scaled /= 10;
    ++whole;
  } while (scaled > 0);
  if (dollar) *--p = '$';
  if (negative) *--p = '-';
  return std::string(p, buf + sizeof buf);
}

std::string generalFixed(double v, int decimals) {
  if (!std::isfinite(v) || v == 0.0) v = 0.0;
  bool negative = v < 0;
  // 15 significant digits: d.dddddddddddddde+XX
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
  std::string mant;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p != '.') mant += *p;
  int exp = std::atoi(p + 1);
  // The digits as an integer string scaled so that the last `decimals` digits are the
  // fraction: value = mant * 10^(exp - 14).
  int shift = exp - 14 + decimals;  // power of ten to apply to mant
  std::string scaled;
  bool roundUp = false;
  if (v == 0.0) {
    scaled = "0";
  } else if (shift >= 0) {
    scaled = mant + std::string(shift, '0');
  } else {
    int keep = static_cast<int>(mant.size()) + shift;
    if (keep < 0) {
      scaled = "0";
    } else {
      roundUp = mant[keep] >= '5';
      scaled = keep > 0 ? mant.substr(0, keep) : "0";
    }
  }
  if (roundUp) {
    int k = static_cast<int>(scaled.size()) - 1;
    while (k >= 0) {
      if (scaled[k] == '9') {
        scaled[k] = '0';
        --k;
      } else {
        ++scaled[k];
        break;
      }
    }
    if (k < 0) scaled.insert(scaled.begin(), '1');
  }
  // Strip leading zeros, then place the point.
  std::size_t nz = scaled.find_first_not_of('0');
  scaled = nz == std::string::npos ? "0" : scaled.substr(nz);
  if (static_cast<int>(scaled.size()) <= decimals)
    scaled = std::string(decimals + 1 - scaled.size(), '0') + scaled;
  std::string out = scaled;
  if (decimals > 0) out.insert(out.size() - decimals, ".");
  bool allZero = out.find_first_not_of("0.") == std::string::npos;
  if (negative && !allZero) out.insert(out.begin(), '-');
  return out;
}

}  // namespace

std::string fixedDecimal(double v, int decimals) {
  std::uint64_t scaled = 0;
  bool negative = false;
  if (scaledDecimal(v, decimals, scaled, negative)) return scaledText(scaled, decimals, negative, false, false);
  return generalFixed(v, decimals);
}

namespace {
std::string group(const std::string& plain) {
  std::string sign, body = plain;
  if (!body.empty() && body[0] == '-') {
    sign = "-";
    body.erase(0, 1);
  }
  std::size_t point = body.find('.');
  std::string whole = body.substr(0, point), frac = point == std::string::npos ? "" : body.substr(point);
  std::string grouped;
  int n = static_cast<int>(whole.size());
  for (int i = 0; i < n; ++i) {
    grouped += whole[i];
    int left = n - 1 - i;
    if (left > 0 && left % 3 == 0) grouped += ',';
  }
  return sign + grouped + frac;
}
}  // namespace

std::string formatPlain(double v) { return fixedDecimal(v, 2); }
std::string formatGrouped(double v) {
  std::uint64_t scaled = 0;
  bool negative = false;
  if (scaledDecimal(v, 2, scaled, negative)) return scaledText(scaled, 2, negative, true, false);
  return group(generalFixed(v, 2));
}
std::string formatMoney(double v) {
  std::uint64_t scaled = 0;
  bool negative = false;
  if (scaledDecimal(v, 2, scaled, negative)) return scaledText(scaled, 2, negative, true, true);
  std::string g = formatGrouped(v);
  if (!g.empty() && g[0] == '-') return "-$" + g.substr(1);
  return "$" + g;
}
std::string formatPercent(double fraction) {
  // The product is taken to 15 significant digits first, as the value would print.
  return fixedDecimal(std::strtod(numberText(fraction * 100.0).c_str(), nullptr), 0) + "%";
}

namespace {
bool blank(const Variant& v) { return v.isEmpty() || (v.isText() && v.str().empty()); }
}  // namespace
std::string formatPlain(const Variant& v) { return blank(v) ? "" : formatPlain(v.num()); }
std::string formatGrouped(const Variant& v) { return blank(v) ? "" : formatGrouped(v.num()); }
std::string formatMoney(const Variant& v) { return blank(v) ? "" : formatMoney(v.num()); }
std::string formatPercent(const Variant& v) { return blank(v) ? "" : formatPercent(v.num()); }

std::string numberText(double v) {
  if (!std::isfinite(v)) return "0";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  std::string out = buf;
  if (out == "-0") out = "0";
  return out;
}

std::string printForm(double v) {
  std::string t = numberText(v);
  if (t[0] == '-') return t + " ";
  return " " + t + " ";
}

}  // namespace nvq
