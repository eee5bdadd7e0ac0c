#include "documents/viewsettings.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "common/format.h"
#include "common/textfile.h"

namespace nvq::viewsettings {

namespace {

std::string trimmed(const std::string& s) {
  const char* blanks = " \t";
  auto first = s.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  auto last = s.find_last_not_of(blanks);
  return s.substr(first, last - first + 1);
}

}  // namespace

std::optional<double> parseNumber(const std::string& text) {
  const std::string t = trimmed(text);
  if (t.empty()) return std::nullopt;
  // strtod alone would also take "inf", "nan" and hexadecimal forms, none of which a
  // settings file of ours ever holds.
  for (char c : t)
    if (!(c >= '0' && c <= '9') && c != '.' && c != '-' && c != '+' && c != 'E' && c != 'e')
      return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  if (end != t.c_str() + t.size() || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::vector<double> readNumbers(const std::string& path, std::size_t count) {
  std::vector<double> values;
  auto lines = readTextLines(path);
  if (!lines) return values;
  for (std::size_t i = 0; i < lines->size() && values.size() < count; ++i) {
    auto v = parseNumber((*lines)[i]);
    if (!v) break;
    values.push_back(*v);
  }
  return values;
}

bool writeNumbers(const std::string& path, const std::vector<double>& values) {
  std::vector<std::string> lines;
  lines.reserve(values.size());
  for (double v : values) lines.push_back(printForm(v));
  return writeTextLines(path, lines);
}

std::optional<double> readNumberValue(const std::string& path) {
  auto line = readFirstLine(path);
  if (!line) return std::nullopt;
  return parseNumber(line->substr(0, line->find(',')));
}

std::optional<std::string> readFirstLine(const std::string& path) {
  auto lines = readTextLines(path);
  if (!lines || lines->empty()) return std::nullopt;
  return lines->front();
}

bool writeLine(const std::string& path, const std::string& text) {
  return writeTextLines(path, {text});
}

std::optional<ViewingFont> readViewingFont(const std::string& path) {
  auto lines = readTextLines(path);
  if (!lines) return std::nullopt;
  ViewingFont f;
  if (!lines->empty()) f.fontName = trimmed((*lines)[0]);
  if (lines->size() > 1) {
    auto z = parseNumber((*lines)[1]);
    if (z && std::fabs(*z) < 1e6) f.zoom = static_cast<int>(std::lround(*z));
  }
  return f;
}

bool writeViewingFont(const std::string& path, const std::string& fontName, int zoom) {
  return writeTextLines(path, {fontName, printForm(zoom)});
}

bool emptyFile(const std::string& path) { return writeTextLines(path, {}); }

}  // namespace nvq::viewsettings
