#pragma once
// Topic help files: "nvqhelp.txt" for the main screen and the overrides page, "affhelp.txt"
// for the affidavit. A file is a run of records, each
//   a number line (its leading number is the record's key),
//   a title line,
//   one line that is not shown,
//   body lines, shown as they stand,
//   an end line beginning with "@".
// A record is found by reading from the start for the first line whose leading number is
// the key; every line is tested, body lines of earlier records included, so a body line
// must not begin with a number.
#include <string>
#include <string_view>

namespace nvq {

inline constexpr const char* kMainHelpFile = "nvqhelp.txt";

struct HelpTopic {
  std::string title;
  // Each body line followed by CR, as a message box shows it.
  std::string body;
};

struct HelpLookup {
  enum class Status { Found, NotFound, Unreadable };
  Status status = Status::NotFound;
  // For Unreadable: the classic error number of the failed open (53 file not found,
  // 75 path or file access error).
  int error = 0;
  HelpTopic topic;
};

HelpLookup findHelpTopic(const std::string& path, int key);

// The number a line begins with: leading blanks skipped, an optional sign, digits with at
// most one point; 0 for a line without one.
double leadingNumber(std::string_view line);

// The IPERS information line's telephone number: the first line of "nvq-ipersphone.txt"
// in the program folder, else the agency's member line.
inline constexpr const char* kIpersPhoneFile = "nvq-ipersphone.txt";
inline constexpr const char* kDefaultIpersPhone = "1-800-622-3849";
std::string ipersPhoneNumber(const std::string& programFolder);

}  // namespace nvq
