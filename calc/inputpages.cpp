/*
 * Judges single keys against the text already in a box, and tidies finished texts without
 * reporting errors.
 */
#include "calc/inputpages.h"

#include "common/format.h"

namespace nvq {

namespace {
bool digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool isNumericText(std::string_view text) {
  std::size_t i = 0, end = text.size();
  while (i < end && text[i] == ' ') ++i;
  while (end > i && text[end - 1] == ' ') --end;
  if (i < end && (text[i] == '-' || text[i] == '+')) ++i;
  bool digits = false, point = false;
  for (; i < end; ++i) {
    if (digit(text[i])) {
      digits = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  // Requiring a digit refuses "", "-" and "." alike.
  return digits;
}

std::string leftAmountText(const std::string& text) {
  // Text that is no number is returned untouched, so the user can still correct it; "12.5" becomes
  // "12.50".
  if (text.empty() || !isNumericText(text)) return text;
  return formatPlain(readAmount(text));
}

bool overrideKeyAccepted(char key, std::string_view text) {
  if (key == '\b' || digit(key)) return true;
  return key == '.' && text.find('.') == std::string_view::npos;
}

bool creditAmountKeyAccepted(char key, std::string_view text) {
  if (key == '\b') return true;
  bool hasPoint = text.find('.') != std::string_view::npos;
  if (key == '.') return !hasPoint;
  if (!digit(key)) return false;
  // After "12345678" only a point or Backspace passes; once there is a point, digits are no longer
  // counted here.
  return hasPoint || text.size() < 8;
}

std::string normalisedSchoolDistrict(const std::string& text) {
  std::size_t from = text.find_first_not_of(' ');
  if (from == std::string::npos) return {};
  std::string trimmed = text.substr(from, text.find_last_not_of(' ') - from + 1);
  // A character other than a blank was found above, so trimmed is not empty and back() is valid.
  if (trimmed != kNoneSelected && trimmed.back() != '%') trimmed += '%';
  return trimmed;
}

}  // namespace nvq
