#include "common/settingsfiles.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/caserecord.h"
#include "common/format.h"
#include "common/textcase.h"
#include "common/textfile.h"

namespace nvq {

bool writeRemembered(const std::string& programFolder, const Caserecord& record,
                     std::string* error) {
  const std::string path = inFolder(programFolder, kRememberedFile);
  // The values written would be those read at start-up, which were none: every firm and
  // court value the file holds would go.
  if (std::string why; fileUnreadable(path, &why)) {
    if (error) *error = "The file " + path + " could not be read (" + why + "), so it is left as it is.";
    return false;
  }
  std::vector<std::string> lines;
  for (const char* name : kRememberedFields) lines.push_back(record.field(name)->text());
  return writeTextLines(path, lines, error);
}

bool loadRememberedOrCreate(const std::string& programFolder, Caserecord& record) {
  std::string path = inFolder(programFolder, kRememberedFile);
  std::string bytes;
  const ReadProblem problem = readFileInto(path, bytes);
  if (problem == ReadProblem::Missing) {
    writeTextLines(path, std::vector<std::string>(15));
    return true;
  }
  // One that is there but cannot be read is left as it is: its values stay empty this run.
  if (problem == ReadProblem::None) record.readRemembered(withTrailingSeparator(programFolder));
  return false;
}

std::optional<std::uint32_t> parseColourValue(const std::string& text) {
  std::string t = trimBlanks(text);
  if (t.size() > 2 && (t[0] == '&') && (t[1] == 'H' || t[1] == 'h')) {
    std::string digits = t.substr(2);
    if (!digits.empty() && digits.back() == '&') digits.pop_back();
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    std::uint32_t v = 0;
    for (char c : digits) {
      unsigned char u = static_cast<unsigned char>(c);
      if (!std::isxdigit(u)) return std::nullopt;
      v = v * 16 + static_cast<std::uint32_t>(std::isdigit(u) ? u - '0' : std::tolower(u) - 'a' + 10);
    }
    return v;
  }
  auto n = parseNumberSetting(t);
  // A 32-bit value: system colours are negative when written as a decimal number. The range
  // is tested on the double, before any conversion, which a larger number would not survive.
  if (!n || !(*n >= -2147483648.0 && *n <= 4294967295.0) || *n != std::trunc(*n)) return std::nullopt;
  return static_cast<std::uint32_t>(static_cast<long long>(*n));
}

std::optional<std::uint32_t> readColourFile(const std::string& path) {
  auto line = readFirstLine(path);
  if (!line) return std::nullopt;
  return parseColourValue(*line);
}

bool automaticUpdatesOn(const std::string& programFolder) {
  auto v = readNumberSetting(inFolder(programFolder, kAutoUpdateFile));
  return !v || *v != 0;
}

std::string makerSiteAddress(const std::string& programFolder) {
  auto line = readFirstLine(inFolder(programFolder, kWebSiteFile));
  std::string site = line ? trimBlanks(*line) : std::string();
  return site.empty() ? kDefaultWebSite : site;
}

std::optional<std::string> readFirmNameFile(const std::string& programFolder) {
  auto lines = readTextLines(inFolder(programFolder, kFirmNameFile));
  if (!lines) return std::nullopt;
  return lines->empty() ? std::string() : lines->front();
}

bool writeFirmNameFile(const std::string& programFolder, const std::string& firmName,
                       std::string* error) {
  return writeTextLines(inFolder(programFolder, kFirmNameFile), {firmName}, error);
}

std::vector<std::string> lineEndRepairFiles() {
  return {"nvqhelp.txt", "nvqsrtx.txt", "guidelines.rtf", "nvqtxfont.txt", "nvqnoc1",
          "nvqnoc2",     "nvqnoc3",     "nvqnoc4",        "nvqnoc5",       "nvqhistory.txt",
          "affhelp.txt"};
}

LineEndRepair repairLineEnds(const std::string& path) {
  auto read = readFileBytes(path);
  if (!read) return LineEndRepair::Missing;
  const std::string& data = *read;

  std::string converted;
  std::size_t pos = 0;
  bool lastEndedByCr = false;
  while (pos < data.size()) {
    std::size_t cr = data.find('\r', pos);
    std::size_t lineEnd = cr == std::string::npos ? data.size() : cr;
    std::string line = data.substr(pos, lineEnd - pos);
    if (line.find('\n') == std::string::npos) return LineEndRepair::Unchanged;
    for (char c : line) {
      if (c == '\n') converted += '\r';
      converted += c;
    }
    pos = lineEnd;
    lastEndedByCr = pos < data.size();
    if (lastEndedByCr) {
      ++pos;  // the CR
      if (pos < data.size() && data[pos] == '\n') ++pos;
      if (pos < data.size()) converted += "\r\n";
    }
  }
  // The last line gets its line end; one it already had as an LF is not doubled, so a list
  // whose lines all ended in LF gains no empty last line.
  bool endsInLineEnd =
      converted.size() >= 2 && converted.compare(converted.size() - 2, 2, "\r\n") == 0;
  if (lastEndedByCr || !endsInLineEnd) converted += "\r\n";
  return writeFileBytes(path, converted) ? LineEndRepair::Rewritten : LineEndRepair::WriteFailed;
}

WordProcessorCarryOver carryOverWordProcessorChoice(const std::vector<std::string>& lastYearFiles,
                                                    const std::string& destination) {
  std::optional<std::string> line;
  for (const auto& path : lastYearFiles) {
    line = readFirstLine(path);
    if (line) break;
  }
  if (!line) return WordProcessorCarryOver::StartChooser;
  std::string l = asciiLowerCase(*line);
  for (const char* marker : {"wpwin", "winword", "atlantis"}) {
    if (l.find(marker) != std::string::npos)
      return writeTextLines(destination, {*line}) ? WordProcessorCarryOver::Written
                                                  : WordProcessorCarryOver::NothingToCarry;
  }
  return WordProcessorCarryOver::NothingToCarry;
}

}  // namespace nvq
