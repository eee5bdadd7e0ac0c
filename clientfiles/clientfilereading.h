#pragma once
// Pieces shared by the readers of the current and the 1999 client-file layouts.
#include <cstddef>
#include <string>
#include <vector>

#include "clientfiles/clientfile.h"

namespace nvq::clientfile {

// A check value: the number the line begins with, rounded to a whole number; no number is
// 0. Anything but 0 or 1 is no check value, and false is returned.
bool readCheckValue(const std::string& line, int& out);

// A flag or mode number (income-source flags, split): the number the line begins with, 0
// when none; a value beyond what an int holds is refused.
bool readFlag(const std::string& line, int& out);

// The filing status as the program knows it: older texts for a married parent filing alone
// ("Separated", and "Joint", for which no federal tax table exists) become
// "Married-Separated".
std::string convertFilingStatus(const std::string& line);

// The child list: the count, that many rows and, after at least one row, the empty line
// that follows them. Returns false with the reason when the file is cut off or the count
// is impossible.
bool readChildList(const std::vector<std::string>& lines, std::size_t& pos,
                   std::vector<std::string>& rows, std::string* error);

// The affidavit window's suggested items count as placed after a file is opened, for the
// eleven expense categories that have any.
void markSuggestedItemsPlaced(Caserecord& r);

// Texts of the messages a failed open shows.
std::string damagedMessage(const std::string& path, const std::string& reason);
inline constexpr const char* kWrongPassword = "The password you entered was not correct!";
inline constexpr const char* kPasswordPrompt =
    "This file is password protected. \r\rPlease enter the password...";
inline constexpr const char* kCaseUnchanged = "The case on screen has not been changed.";

// Asks for the password of the line (masked) and says so when the entry is wrong; returns
// whether the file may be opened. `asTyped` compares the entry with the line as it stands.
bool askPassword(Dialogs& dialogs, const std::string& line, bool asTyped);

// The 1999 layout, from line 2 on; `r` holds the cleared record.
void read1999(const std::vector<std::string>& lines, ClientFileResult& r, Dialogs& dialogs,
              const std::string& path);

}  // namespace nvq::clientfile
