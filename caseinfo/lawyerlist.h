#pragma once
// The lawyers of one office, kept in "nvqlawy.txt" in the program folder: one lawyer a line,
// the name in columns 1 to 40 and the PIN right-aligned in columns 41 to 60. The list is
// kept in alphabetical order of the whole row (so by name first), letter case aside.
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

// Every line of the file that is not empty, unchanged, in sorted order. A missing or
// unreadable file gives an empty list.
std::vector<std::string> readLawyerList(const std::string& path);
// One line per row, in the given order; false (with the reason) when it cannot be written,
// and then the file keeps what it held.
bool writeLawyerList(const std::string& path, const std::vector<std::string>& rows,
                     std::string* error = nullptr);

}  // namespace nvq
