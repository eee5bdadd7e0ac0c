/*
 * Measures, cuts and pads UTF-8 text by code points, taking each byte that is not a continuation
 * byte as the start of a character, so that cuts in valid text never split one.
 */
#include "common/textcolumns.h"

namespace nvq::columns {
namespace {

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset of the character with index n (the end when there are fewer).
std::size_t offsetOf(std::string_view s, std::size_t n) {
  // For "Łuc" and n = 1 the result is 2, since the first letter takes two bytes.
  std::size_t pos = 0;
  while (pos < s.size() && n > 0) {
    ++pos;
    while (pos < s.size() && continuation(static_cast<unsigned char>(s[pos]))) ++pos;
    --n;
  }
  return pos;
}

}  // namespace

std::size_t length(std::string_view s) {
  std::size_t n = 0;
  for (char c : s)
    if (!continuation(static_cast<unsigned char>(c))) ++n;
  return n;
}

std::string left(std::string_view s, std::size_t n) { return std::string(s.substr(0, offsetOf(s, n))); }

std::string right(std::string_view s, std::size_t n) {
  std::size_t len = length(s);
  // This guard also keeps the unsigned len - n below from wrapping round.
  if (len <= n) return std::string(s);
  return std::string(s.substr(offsetOf(s, len - n)));
}

std::string padRight(std::string_view s, std::size_t n) {
  std::string out(s);
  std::size_t len = length(s);
  // The shortfall is counted in characters, but each blank is one byte, so appending n - len bytes
  // fills exactly that many columns.
  if (len < n) out.append(n - len, ' ');
  return out;
}

std::string padLeft(std::string_view s, std::size_t n) {
  std::size_t len = length(s);
  std::string out;
  if (len < n) out.assign(n - len, ' ');
  out += s;
  return out;
}

std::string trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return std::string(s.substr(b, e - b));
}

}  // namespace nvq::columns
