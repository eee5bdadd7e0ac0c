/*
 * Finds one numbered record in a help text file by walking its lines, and fills the caller's
 * record only when the answer is Found.
 */
#include "caseinfo/helprecords.h"

#include "common/format.h"
#include "common/settingsfile.h"
#include "common/textfile.h"

namespace nvq {

HelpRecordLookup findHelpRecord(const std::string& path, int index, HelpRecord* record) {
  const auto lines = readTextLines(path);
  if (!lines) return HelpRecordLookup::Unreadable;
  std::size_t i = 0;
  for (; i < lines->size(); ++i)
    if (readAmount(trimBlanks((*lines)[i])) == index) break;
  if (i >= lines->size()) return HelpRecordLookup::NoRecord;
  HelpRecord found;
  if (++i < lines->size()) found.title = trimBlanks((*lines)[i]);
  ++i;  // the skipped line
  // A lone "@" in place of the skipped line ends the record with an empty body; the loop below
  // would step past it into the next record.
  if (i < lines->size() && trimBlanks((*lines)[i]) == "@") {
    *record = found;
    return HelpRecordLookup::Found;
  }
  for (++i; i < lines->size(); ++i) {
    const std::string line = trimBlanks((*lines)[i]);
    if (line.rfind('@', 0) == 0) break;
    found.body += line + "\r";
  }
  *record = found;
  return HelpRecordLookup::Found;
}

}  // namespace nvq
