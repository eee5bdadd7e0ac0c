#pragma once
// Rows of the qualified-additional-dependents list: 40 characters each, the name padded to
// 23, a blank, the birth date "mm/dd/yy" padded to 8, then a blank before each of four
// "Y"/"N" answers (court or administrative order; in-court statement and consent;
// paternity affidavit; born during the marriage). Worksheet Form 2 finds the date by the
// row's first "/" and the answers as its last 8 characters, so the columns are fixed.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace nvq {

inline constexpr std::size_t kChildNameWidth = 23;
inline constexpr std::size_t kChildDateWidth = 8;

std::string childRow(const std::string& name, const std::string& birthDate,
                     const std::array<bool, 4>& answers);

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
