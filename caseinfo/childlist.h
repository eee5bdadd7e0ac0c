#pragma once
// Rows of the qualified-additional-dependents list: 40 characters each, the name padded to
// 23, a blank, the birth date "mm/dd/yy" padded to 8, then a blank before each of four
// "Y"/"N" answers (court or administrative order; in-court statement and consent;
// paternity affidavit; born during the marriage). Readers take a row apart by these fixed
// columns, never by the slashes of its date: a name may hold a "/" too.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace nvq {

inline constexpr std::size_t kChildNameWidth = 23;
inline constexpr std::size_t kChildDateWidth = 8;

std::string childRow(const std::string& name, const std::string& birthDate,
                     const std::array<bool, 4>& answers);

// A stored row by its columns: the name without its padding, the 8 characters of the
// birth date, and the answers as the row's last 8 characters (a blank before each "Y" or
// "N"). A row too short for a part gives that part empty.
struct ChildRowParts {
  std::string name, birthDate, answers;
};
ChildRowParts childRowParts(const std::string& row);

// What Add Child does with the entry: the messages to show, in order, and the row to add
// when there is one. A message that stops the entry is the last one and comes with no row.
struct AddChildOutcome {
  std::vector<std::string> messages;
  std::optional<std::string> row;
  // The entry fields as they show after the check (padded once the date was accepted).
  std::string name, birthDate;
};

AddChildOutcome checkChild(const std::string& name, const std::string& birthDate,
                           const std::array<bool, 4>& answers,
                           const std::vector<std::string>& existingRows);

}  // namespace nvq
