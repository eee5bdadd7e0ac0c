/*
 * Judges one key against the text so far: it goes in, is dropped, or is dropped or let in together
 * with a new text. The tests run in order and the first that applies decides, so the later ones
 * rely on what the earlier ones have ruled out.
 */
#include "caseinfo/datekeyfilter.h"

#include <algorithm>

namespace nvq {
namespace {

DateKeyResult pass() { return {true, std::nullopt}; }
DateKeyResult swallow() { return {false, std::nullopt}; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
int digit(char c) { return c - '0'; }

}  // namespace

DateKeyResult dateKeyFilter(const std::string& t, char key) {
  if (key == kBackspace) return pass();
  if (key != '/' && !isDigit(key)) return swallow();
  const auto s = std::count(t.begin(), t.end(), '/');
  const bool endsWithSlash = !t.empty() && t.back() == '/';
  if (key == '/' && (endsWithSlash || t.empty() || s == 2)) return swallow();
  // No month or day of two zeros.
  if (key == '0' && !t.empty() && t.back() == '0' && t.size() < 5) return swallow();
  if (key == '/' && t == "0") return swallow();
  if (key == '/' && t.size() == 1) return {false, "0" + t + "/"};
  // "12/5" becomes "12/05/"; the new text already ends in the slash, so the key itself is dropped.
  if (key == '/' && t.size() == 4) return {false, t.substr(0, 3) + "0" + t.substr(3, 1) + "/"};
  if (isDigit(key) && t.size() == 2 && s == 0) return {true, t + "/"};
  if (isDigit(key) && t.size() == 5 && s == 1) return {true, t + "/"};
  if (isDigit(key) && t.size() == 1 && isDigit(t[0]) && digit(t[0]) * 10 + digit(key) > 12)
    return swallow();
  if (isDigit(key) && t.size() == 4 && isDigit(t[3]) && digit(t[3]) * 10 + digit(key) > 31)
    return swallow();
  return pass();
}

}  // namespace nvq
