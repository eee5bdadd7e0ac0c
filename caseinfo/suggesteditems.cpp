/*
 * Supplies the starting rows of an expense category and tells whether a category's flag says they
 * were placed. The rows come from a fixed table, picked by the category's index.
 */
#include "caseinfo/suggesteditems.h"

#include "common/format.h"

namespace nvq {

namespace {
// The position in this table is the category index, so entries must not be moved. The empty last
// entry keeps index 11 valid, with no suggestions.
const std::vector<std::vector<const char*>> kSuggestions = {
    {"House Payment or Rent", "Household Insurance", "Real Estate Taxes", "Repairs and Maintenance", "Lawn Care",
     "Snow Removal", "Association Fees", "Electricity, Oil, Gas", "Water, Garbage, Sewer", "Telephone"},
    {"Meals and Food", "Clothing (include children)", "Laundry and Dry Cleaning", "Cosmetics/Personal Grooming",
     "Incidentals", "Vacation", "Club and Membership Dues", "Pet Care and Maintenance"},
    {"Car Payments", "Gas and Oil for Cars", "Car Insurance", "Car Registration", "Car Maintenance/Repairs",
     "Parking Fees"},
    {"Medical and Chiropractic", "Dental and Orthodontia", "Optical and Optometrist", "Health Insurance",
     "Drugs, Prescription, Medicine", "Unreimbursed medical"},
    {"School Activities/Supplies", "Classes, Lessons, Tutors", "YMCA, Campfire, Preschool", "Allowances, Books, Games",
     "School lunches", "Special Events/Circumstances"},
    {"Life Insurance", "Disability Insurance"},
    {"Day Care", "Babysitting"},
    {"Child Support", "Spouse Support"},
    {"Recreation and Entertainment", "Cable-Satellite TV", "Newspapers", "Magazines", "Books and Novels",
     "Hobbies (Sports and Crafts)"},
    {"Donations", "Gifts"},
    {"Attorney and Broker Fees", "Bank and Investment Fees", "Savings Plans", "IRA's", "Tax Preparation / Accounting"},
    {},
};
}  // namespace

std::vector<std::string> suggestedExpenseRows(int expenseIndex) {
  std::vector<std::string> rows;
  // An index outside 0 to 11 gives no rows, as the empty category does.
  if (expenseIndex < 0 || expenseIndex >= static_cast<int>(kSuggestions.size())) return rows;
  for (const char* d : kSuggestions[expenseIndex]) {
    std::string row = d;
    // "Lawn Care" gets 26 blanks, so "0.00" stands in columns 36 to 39. The row is then 39
    // characters long, like those of the expense page, which reads the amount from the last 9.
    row.resize(35, ' ');
    rows.push_back(row + "0.00");
  }
  return rows;
}

bool suggestionsPlaced(const std::string& flag) {
  // A blank flag is settled by the first test, before any number is read from it.
  return flag.find_first_not_of(' ') != std::string::npos && readAmount(flag) == -1;
}

}  // namespace nvq
