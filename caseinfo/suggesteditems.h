#pragma once
// The ready-made rows the expense pages offer while a category's tips flag is not set.
#include <string>
#include <vector>

namespace nvq {

// The suggested rows of expense category `expenseIndex` (0 household ... 11 miscellaneous),
// each its description left-aligned in 35 columns and "0.00", in the order they are placed.
std::vector<std::string> suggestedExpenseRows(int expenseIndex);

// A tips flag is set when it holds -1 (as "-1" or " -1 "); anything else means not set.
bool suggestionsPlaced(const std::string& flag);

}  // namespace nvq
