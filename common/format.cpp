#include "common/format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace nvq {

double readAmount(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  // One sign may lead, as the old program read amounts: "+500" is 500, "-500" is -500.
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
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

std::string fixedDecimal(double v, int decimals) {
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
std::string formatGrouped(double v) { return group(fixedDecimal(v, 2)); }
std::string formatMoney(double v) {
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
