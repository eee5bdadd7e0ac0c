/*
 * Reads and writes one-value and number-list settings files on top of the text-file functions.
 * Number readers pass their text through parseNumberSetting, which trims it and accepts it only if
 * the whole of it is one finite number. Failed reads come back as an empty optional or a shorter
 * list, without a reason. Writers replace the whole file, and no state is kept between calls.
 */
#include "common/settingsfile.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "common/format.h"
#include "common/textfile.h"

namespace nvq {

std::string trimBlanks(const std::string& s) {
  auto b = s.find_first_not_of(" \t");
  // Text of blanks alone must leave here: substr throws when its start is npos.
  if (b == std::string::npos) return {};
  auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

std::string withTrailingSeparator(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string inFolder(const std::string& folder, const std::string& name) {
  return withTrailingSeparator(folder) + name;
}

bool fileUnreadable(const std::string& path, std::string* reason) {
  std::string bytes;
  const ReadProblem problem = readFileInto(path, bytes, kLargestTextFile, reason);
  return problem != ReadProblem::None && problem != ReadProblem::Missing;
}

std::optional<double> parseNumberSetting(const std::string& text) {
  const std::string t = trimBlanks(text);
  if (t.empty()) return std::nullopt;
  // strtod alone would also take "inf", "nan" and hexadecimal forms, none of which a
  // settings file of ours ever holds.
  for (char c : t)
    if (!(c >= '0' && c <= '9') && c != '.' && c != '-' && c != '+' && c != 'E' && c != 'e')
      return std::nullopt;
  // strtod sets errno on a range error but never clears it, so a leftover ERANGE would reject a
  // good number.
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  // The end check refuses what the character filter lets through: in "1-2" strtod stops after the
  // "1". "1e999" fails with ERANGE.
  if (end != t.c_str() + t.size() || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<double> readNumberSetting(const std::string& path) {
  auto line = readFirstLine(path);
  if (!line) return std::nullopt;
  // Without a comma find gives npos and substr keeps the whole line; "130, 5" yields 130.
  return parseNumberSetting(line->substr(0, line->find(',')));
}

bool writeNumberSetting(const std::string& path, double value, std::string* error) {
  return writeTextLines(path, {printForm(value)}, error);
}

std::vector<double> readNumberLines(const std::string& path, std::size_t count) {
  std::vector<double> values;
  auto lines = readTextLines(path);
  if (!lines) return values;
  for (std::size_t i = 0; i < lines->size() && values.size() < count; ++i) {
    auto v = parseNumberSetting((*lines)[i]);
    // Skipping a bad line would shift later numbers; stopping keeps values[i] the number of line
    // i.
    if (!v) break;
    values.push_back(*v);
  }
  return values;
}

bool writeNumberLines(const std::string& path, const std::vector<double>& values) {
  std::vector<std::string> lines;
  lines.reserve(values.size());
  for (double v : values) lines.push_back(printForm(v));
  return writeTextLines(path, lines);
}

std::optional<std::string> readFirstLine(const std::string& path) {
  auto lines = readTextLines(path);
  if (!lines || lines->empty()) return std::nullopt;
  return lines->front();
}

bool writeLineSetting(const std::string& path, const std::string& text, std::string* error) {
  return writeTextLines(path, {text}, error);
}

}  // namespace nvq
