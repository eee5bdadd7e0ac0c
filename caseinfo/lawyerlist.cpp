/*
 * Keeps the lawyer list as fixed-width text rows and moves it between memory and its file. Reading
 * sorts the rows with lawyerRowBefore, and insertLawyerRow relies on that same order.
 * changeLawyerList joins the steps: read, let the caller change the rows, write back, stopping
 * after the read when the file is unreadable.
 */
#include "caseinfo/lawyerlist.h"

#include <algorithm>
#include <cctype>
#include <exception>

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
  // Taken as unsigned char because std::tolower is undefined for negative values other than EOF.
  auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
  const bool less = std::lexicographical_compare(
      a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) < lower(y); });
  const bool greater = std::lexicographical_compare(
      b.begin(), b.end(), a.begin(), a.end(), [&](char x, char y) { return lower(x) < lower(y); });
  if (less || greater) return less;
  // Without this, "Smith" and "smith" would rank as equal; here the capital, with the lower code,
  // comes first.
  return a < b;  // the same but for letter case: a fixed order all the same
}

std::size_t insertLawyerRow(std::vector<std::string>& rows, std::string row) {
  // The binary search needs rows already sorted by lawyerRowBefore.
  auto at = std::upper_bound(rows.begin(), rows.end(), row, lawyerRowBefore);
  // Worked out before the insert, which may move the vector's storage and leave the iterator
  // invalid.
  const auto index = static_cast<std::size_t>(at - rows.begin());
  rows.insert(at, std::move(row));
  return index;
}

LawyerListFile readLawyerListFile(const std::string& path) {
  LawyerListFile file;
  std::string bytes;
  // Starts as the failure value, so a read that throws before assigning it ends up as unreadable
  // and not as an empty list.
  ReadProblem problem = ReadProblem::Unreadable;
  try {
    problem = readFileInto(path, bytes, kLargestTextFile, &file.reason);
  } catch (const std::exception& e) {
    file.reason = e.what();
  }
  if (problem == ReadProblem::Missing) {
    file.reason.clear();
    return file;
  }
  if (problem != ReadProblem::None) {
    file.unreadable = true;
    return file;
  }
  for (auto& line : splitTextLines(bytes))
    if (!line.empty()) file.rows.push_back(std::move(line));
  std::stable_sort(file.rows.begin(), file.rows.end(), lawyerRowBefore);
  return file;
}

std::vector<std::string> readLawyerList(const std::string& path) { return readLawyerListFile(path).rows; }

bool writeLawyerList(const std::string& path, const std::vector<std::string>& rows,
                     std::string* error) {
  try {
    return writeTextLines(path, rows, error);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
}

LawyerListUpdate changeLawyerList(const std::string& path,
                                  const std::function<void(std::vector<std::string>&)>& change) {
  LawyerListUpdate update;
  update.list = readLawyerListFile(path);
  if (update.list.unreadable) return update;
  // The rows are written in the order the callback leaves them; they are not sorted again before
  // the write.
  change(update.list.rows);
  update.written = writeLawyerList(path, update.list.rows, &update.error);
  return update;
}

}  // namespace nvq
