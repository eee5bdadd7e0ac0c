/*
 * Builds, splits and checks the fixed-width rows of the children list. checkChild tests an entry
 * and, when it passes, returns the row that childRow makes; adding it is left to the caller, as
 * nothing here changes the list. childRowParts cuts a row back by column, so it and childRow
 * depend on the same two widths.
 */
#include "caseinfo/childlist.h"

#include "common/textcolumns.h"

namespace nvq {
namespace {

// The number the text begins with, as the year check reads it.
int leadingNumber(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  int v = 0;
  bool any = false;
  // checkChild passes the last two characters of the date, so v stays below 100 and cannot
  // overflow.
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    v = v * 10 + (s[i++] - '0');
    any = true;
  }
  return any ? v : 0;
}

}  // namespace

std::string childRow(const std::string& name, const std::string& birthDate,
                     const std::array<bool, 4>& answers) {
  std::string row = columns::padRight(name, kChildNameWidth) + " " +
                    columns::padRight(birthDate, kChildDateWidth);
  // Four answers of two characters bring a full row to 23 + 1 + 8 + 8 = 40.
  for (bool yes : answers) row += yes ? " Y" : " N";
  return row;
}

ChildRowParts childRowParts(const std::string& row) {
  constexpr std::size_t kDateFrom = kChildNameWidth + 1;  // after the name and its blank
  constexpr std::size_t kAnswersWidth = 8;
  ChildRowParts parts;
  const std::size_t length = columns::length(row);
  parts.name = columns::trim(columns::left(row, kChildNameWidth));
  // Dropping the first 24 characters of a 40-character row leaves 16, and the first 8 of those are
  // the date.
  if (length > kDateFrom) parts.birthDate = columns::left(columns::right(row, length - kDateFrom), kChildDateWidth);
  // Below 24 + 8 + 8 = 40 characters the last 8 would reach into the date, so the answers stay
  // empty.
  if (length >= kDateFrom + kChildDateWidth + kAnswersWidth) parts.answers = columns::right(row, kAnswersWidth);
  return parts;
}

AddChildOutcome checkChild(const std::string& name, const std::string& date,
                           const std::array<bool, 4>& answers,
                           const std::vector<std::string>& existingRows) {
  AddChildOutcome out;
  out.name = name;
  out.birthDate = date;
  const std::size_t len = columns::length(date);
  if (name.empty()) {
    out.messages.push_back("Please enter a name");
    return out;
  }
  if (date.empty()) {
    out.messages.push_back("Please enter a birth date in the format mm/dd/yy");
    return out;
  }
  // One digit of the year is missing: "03/15/8" is answered with the examples "03/15/98" and
  // "03/15/08".
  if (len == 7) {
    const std::string first6 = columns::left(date, 6), seventh = columns::right(date, 1);
    out.messages.push_back("Please finish the year of birth\r\r(example: " + first6 + "9" + seventh +
                           " or " + first6 + "0" + seventh + ")");
    return out;
  }
  if (len < 7) {
    out.messages.push_back("Please enter a birth date in the format mm/dd/yy");
    return out;
  }
  if (len != 8) return out;  // the field takes at most 8 characters

  const int year = leadingNumber(columns::right(date, 2));
  // Years 04 to 69 add this message without ending the check, so a row can still come with it.
  if (year > 3 && year < 70) out.messages.push_back("That is a very old child!");
  out.name = columns::padRight(name, kChildNameWidth);
  out.birthDate = columns::padRight(date, kChildDateWidth);
  std::string row = childRow(name, date, answers);
  for (const auto& existing : existingRows) {
    // Whole rows are compared, so the same name and date with other answers count as a new row.
    if (columns::trim(existing) == columns::trim(row)) {
      out.messages.push_back("This information already exists");
      return out;
    }
  }
  out.row = std::move(row);
  return out;
}

}  // namespace nvq
