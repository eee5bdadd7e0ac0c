/*
 * Finds a help record by its number in a plain text file, and supplies a telephone number that a
 * file can replace. The search reads the whole file, compares the leading number of line after
 * line with the key, then takes title and body by position from the matching line.
 */
#include "mainscreen/topichelp.h"

#include <filesystem>

#include "common/textfile.h"
#include "common/settingsfiles.h"

namespace nvq {

double leadingNumber(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  bool negative = false;
  if (i < line.size() && (line[i] == '-' || line[i] == '+')) negative = line[i++] == '-';
  double value = 0, scale = 0;
  for (; i < line.size(); ++i) {
    char c = line[i];
    if (c >= '0' && c <= '9') {
      // A zero scale means that no point has been seen yet. For "-2.5" the value goes 2, then 2 +
      // 5 * 0.1, and the sign is applied at the end.
      if (scale == 0) {
        value = value * 10 + (c - '0');
      } else {
        value += (c - '0') * scale;
        scale /= 10;
      }
    } else if (c == '.' && scale == 0) {
      scale = 0.1;
    } else {
      break;
    }
  }
  return negative ? -value : value;
}

HelpLookup findHelpTopic(const std::string& path, int key) {
  HelpLookup result;
  auto lines = readTextLines(path);
  if (!lines) {
    std::error_code ec;
    result.status = HelpLookup::Status::Unreadable;
    // The error_code overload keeps exists() from throwing, so a failed test also ends in a
    // status.
    result.error = std::filesystem::exists(path, ec) ? 75 : 53;
    return result;
  }
  const std::vector<std::string>& l = *lines;
  std::size_t i = 0;
  while (i < l.size() && leadingNumber(l[i]) != key) ++i;
  if (i == l.size()) return result;

  result.status = HelpLookup::Status::Found;
  // A record cut short by the end of the file shows what it has.
  if (++i < l.size()) result.topic.title = l[i];
  // Steps over the line that is not shown; an "@" already standing there ends the record with an
  // empty body.
  if (++i >= l.size() || l[i] == "@") return result;
  for (++i; i < l.size() && (l[i].empty() || l[i][0] != '@'); ++i) result.topic.body += l[i] + "\r";
  return result;
}

std::string ipersPhoneNumber(const std::string& programFolder) {
  auto line = readFirstLine(inFolder(programFolder, kIpersPhoneFile));
  // A line of spaces counts as missing, but an accepted line is returned untrimmed.
  if (line && line->find_first_not_of(' ') != std::string::npos) return *line;
  return kDefaultIpersPhone;
}

}  // namespace nvq
