#pragma once
// The lawyers of one office, kept in "nvqlawy.txt" in the program folder: one lawyer a line,
// the name in columns 1 to 40 and the PIN right-aligned in columns 41 to 60. The list is
// kept in alphabetical order of the whole row (so by name first), letter case aside.
#include <functional>
#include <string>
#include <vector>

namespace nvq {

inline constexpr const char* kLawyerListFile = "nvqlawy.txt";
inline constexpr std::size_t kLawyerNameWidth = 40;
inline constexpr std::size_t kLawyerPinWidth = 20;

// Name and PIN are trimmed, cut to their widths, the name filled to 40 and the PIN
// right-aligned in 20.
std::string lawyerRow(const std::string& name, const std::string& pin);
// Taken by position whatever the row's length: the first 40 and the last 20 characters,
// trimmed.
std::string lawyerNamePart(const std::string& row);
std::string lawyerPinPart(const std::string& row);

// Whether row a stands before row b in the list.
bool lawyerRowBefore(const std::string& a, const std::string& b);
// Puts the row at its sorted place (after equal rows); returns its index.
std::size_t insertLawyerRow(std::vector<std::string>& rows, std::string row);

// The list as the file holds it: every line that is not empty, unchanged, in sorted order.
// A missing file is an empty list. A file that is there but cannot be read (a folder of that
// name, too large, a read error) is an empty list too, but marked unreadable, with the
// reason in words: such a list must not be written back, or the lawyers in it are lost.
struct LawyerListFile {
  std::vector<std::string> rows;
  bool unreadable = false;
  std::string reason;
};
LawyerListFile readLawyerListFile(const std::string& path);
// Only the rows of readLawyerListFile.
std::vector<std::string> readLawyerList(const std::string& path);
// One line per row, in the given order; false (with the reason) when it cannot be written,
// and then the file keeps what it held.
bool writeLawyerList(const std::string& path, const std::vector<std::string>& rows,
                     std::string* error = nullptr);

// One change to the list, made to the file as it is on disk at this moment (another copy of
// the program may have changed it since this one read it), and written back at once.
// Nothing is written when the file cannot be read; `list` then holds what was read.
struct LawyerListUpdate {
  LawyerListFile list;  // the rows after the change, whether or not written
  bool written = false;
  std::string error;    // why not written, when the file was readable
};
LawyerListUpdate changeLawyerList(const std::string& path,
                                  const std::function<void(std::vector<std::string>&)>& change);

}  // namespace nvq
