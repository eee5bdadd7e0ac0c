#include "caseinfo/helprecords.h"

#include "common/format.h"
#include "common/textfile.h"

namespace nvq {

namespace {
std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}
}  // namespace

HelpLookup findHelpRecord(const std::string& path, int index, HelpRecord* record) {
  const auto lines = readTextLines(path);
  if (!lines) return HelpLookup::Unreadable;
  std::size_t i = 0;
  for (; i < lines->size(); ++i)
    if (readAmount(trimmed((*lines)[i])) == index) break;
  if (i >= lines->size()) return HelpLookup::NoRecord;
  HelpRecord found;
  if (++i < lines->size()) found.title = trimmed((*lines)[i]);
  ++i;  // the skipped line
  if (i < lines->size() && trimmed((*lines)[i]) == "@") {
    *record = found;
    return HelpLookup::Found;
  }
  for (++i; i < lines->size(); ++i) {
    const std::string line = trimmed((*lines)[i]);
    if (line.rfind('@', 0) == 0) break;
    found.body += line + "\r";
  }
  *record = found;
  return HelpLookup::Found;
}

}  // namespace nvq
