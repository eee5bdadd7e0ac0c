#include "caseinfo/lawyerlist.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>

#include "common/textcolumns.h"
#include "common/textfile.h"

namespace nvq {

std::string lawyerRow(const std::string& name, const std::string& pin) {
  return columns::padRight(columns::left(columns::trim(name), kLawyerNameWidth), kLawyerNameWidth) +
         columns::padLeft(columns::left(columns::trim(pin), kLawyerPinWidth), kLawyerPinWidth);
}

std::string lawyerNamePart(const std::string& row) {
  return columns::trim(columns::left(row, kLawyerNameWidth));
}

std::string lawyerPinPart(const std::string& row) {
  return columns::trim(columns::right(row, kLawyerPinWidth));
}

bool lawyerRowBefore(const std::string& a, const std::string& b) {
  auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
  const bool less = std::lexicographical_compare(
      a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) < lower(y); });
  const bool greater = std::lexicographical_compare(
      b.begin(), b.end(), a.begin(), a.end(), [&](char x, char y) { return lower(x) < lower(y); });
  if (less || greater) return less;
  return a < b;  // the same but for letter case: a fixed order all the same
}

std::size_t insertLawyerRow(std::vector<std::string>& rows, std::string row) {
  auto at = std::upper_bound(rows.begin(), rows.end(), row, lawyerRowBefore);
  const auto index = static_cast<std::size_t>(at - rows.begin());
  rows.insert(at, std::move(row));
  return index;
}

std::vector<std::string> readLawyerList(const std::string& path) {
  std::vector<std::string> rows;
  std::optional<std::vector<std::string>> lines;
  try {
    lines = readTextLines(path);
  } catch (...) {
    // Unreadable (a folder of that name, a read error): an empty list, as when missing.
  }
  if (!lines) return rows;
  for (auto& line : *lines)
    if (!line.empty()) rows.push_back(std::move(line));
  std::stable_sort(rows.begin(), rows.end(), lawyerRowBefore);
  return rows;
}

bool writeLawyerList(const std::string& path, const std::vector<std::string>& rows,
                     std::string* error) {
  try {
    return writeTextLines(path, rows, error);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
}

}  // namespace nvq
