#pragma once
// Help topic files ("affhelp.txt"): records of a number line, a title line, one skipped line
// and a body up to a line that begins with "@".
#include <optional>
#include <string>

namespace nvq {

struct HelpRecord {
  std::string title;
  std::string body;  // each line followed by CR
};

enum class HelpRecordLookup { Found, NoRecord, Unreadable };

// Looks for the first line (any line, trimmed) whose leading number equals `index`; a line
// without a leading number counts as 0.
HelpRecordLookup findHelpRecord(const std::string& path, int index, HelpRecord* record);

}  // namespace nvq
