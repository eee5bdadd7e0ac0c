#include "common/affidavitlists.h"

namespace nvq {

const std::array<AffidavitCategory, kAffidavitCategoryCount>& affidavitCategories() {
  static const std::array<AffidavitCategory, kAffidavitCategoryCount> table = {{
      {"realestate", AffidavitKind::Asset, "REAL ESTATE", 5},
      {"vehicles", AffidavitKind::Asset, "VEHICLES", 6},
      {"lifeinsurance", AffidavitKind::Asset, "LIFE INSURANCE", 7},
      {"securities", AffidavitKind::Asset, "SECURITIES", 8},
      {"cashandbank", AffidavitKind::Asset, "CASH AND BANK ACCOUNTS", 9},
      {"householdcontents", AffidavitKind::Asset, "HOUSEHOLD CONTENTS", 10},
      {"otherassets", AffidavitKind::Asset, "OTHER ASSETS", 11},
      {"pensions", AffidavitKind::Asset, "PENSION'S, KEOGH'S, IRA'S", 12},
      {"lessotherdebts", AffidavitKind::Asset, "LESS OTHER DEBTS", 13},
      {"houseexpenses", AffidavitKind::Expense, "Household Expenses", 19},
      {"personalexpenses", AffidavitKind::Expense, "Personal and Incidental Related Expenses", 20},
      {"transportexpenses", AffidavitKind::Expense, "Transportation Expenses", 21},
      {"medicalexpenses", AffidavitKind::Expense, "Medical Expenses", 22},
      {"educationexpenses", AffidavitKind::Expense, "Educational Expenses", 23},
      {"insuranceexpenses", AffidavitKind::Expense, "Insurance Expenses", 24},
      {"childcareexpenses", AffidavitKind::Expense, "Child Care", 25},
      {"supportexpenses", AffidavitKind::Expense, "Child and Spouse Support", 26},
      {"recreationexpenses", AffidavitKind::Expense, "Recreation and Hobbies", 27},
      {"donationexpenses", AffidavitKind::Expense, "Donations and Gifts", 28},
      {"monetaryexpenses", AffidavitKind::Expense, "Monetary, Legal and Banking Expenses", 29},
      {"miscexpenses", AffidavitKind::Expense, "Miscellaneous (Any Other Expenses)", 30},
      {"installmentdebts", AffidavitKind::Installment, "Installments and Other Debts", 31},
  }};
  return table;
}

namespace {
bool startsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}
constexpr int kFirstExpense = kAssetCategoryCount;
constexpr int kInstallments = kAffidavitCategoryCount - 1;
}  // namespace

std::vector<std::string> Affidavitlists::rowsInUse(int category) const {
  const List& l = list(category);
  std::vector<std::string> out;
  for (int i = 0; i < l.used() && i < static_cast<int>(l.rows.size()); ++i) out.push_back(l.rows[i]);
  return out;
}

int Affidavitlists::assetCategoryForCaption(std::string_view caption) {
  for (int i = 0; i < kAssetCategoryCount; ++i)
    if (caption == affidavitCategories()[i].caption) return i;
  return -1;
}

int Affidavitlists::expenseCategoryForStoring(std::string_view caption) {
  // Tested in category order; "Child Care" and "Child and" are told apart by length.
  static const char* prefixes[kExpenseCategoryCount] = {"Hous", "Pers",       "Tran",      "Medi",
                                                        "Educ", "Insu",       "Child Care", "Child and",
                                                        "Recr", "Dona",       "Mone",      "Misc"};
  for (int i = 0; i < kExpenseCategoryCount; ++i)
    if (startsWith(caption, prefixes[i])) return kFirstExpense + i;
  return -1;
}

int Affidavitlists::expenseCategoryForLoading(std::string_view caption) {
  static const char* prefixes[kExpenseCategoryCount] = {
      "Household", "Personal ", "Transport", "Medical E", "Education", "Insurance",
      "Child Car", "Child and", "Recreatio", "Donations", "Monetary,", "Miscellan"};
  for (int i = 0; i < kExpenseCategoryCount; ++i)
    if (startsWith(caption, prefixes[i])) return kFirstExpense + i;
  return -1;
}

bool Affidavitlists::installmentCaptionForStoring(std::string_view caption) {
  return startsWith(caption, "Inst");
}
bool Affidavitlists::installmentCaptionForLoading(std::string_view caption) {
  return startsWith(caption, "Installme");
}

void Affidavitlists::store(int category, const std::vector<std::string>& windowRows) {
  List& l = list(category);
  if (windowRows.empty()) {
    l.count = 0;
    return;
  }
  l.rows = windowRows;
  l.count = static_cast<int>(windowRows.size());
}

std::vector<std::string> Affidavitlists::load(int category) {
  List& l = list(category);
  std::vector<std::string> out;
  if (l.used() <= 0) return out;
  if (static_cast<int>(l.rows.size()) < l.used()) l.rows.resize(l.used());
  for (int i = 0; i < l.used(); ++i) {
    if (l.rows[i].empty()) {
      l.rows.resize(i);
      l.count = i;
      break;
    }
    out.push_back(l.rows[i]);
  }
  return out;
}

void Affidavitlists::storeassetlist(std::string_view caption, const std::vector<std::string>& rows) {
  int c = assetCategoryForCaption(caption);
  if (c >= 0) store(c, rows);
}
void Affidavitlists::storeexpenselist(std::string_view caption, const std::vector<std::string>& rows) {
  int c = expenseCategoryForStoring(caption);
  if (c >= 0) store(c, rows);
}
void Affidavitlists::storeinstallmentlist(std::string_view caption,
                                          const std::vector<std::string>& rows) {
  if (installmentCaptionForStoring(caption)) store(kInstallments, rows);
}

std::vector<std::string> Affidavitlists::loadassetlist(std::string_view caption) {
  int c = assetCategoryForCaption(caption);
  return c >= 0 ? load(c) : std::vector<std::string>{};
}
std::vector<std::string> Affidavitlists::loadexpenselist(std::string_view caption) {
  int c = expenseCategoryForLoading(caption);
  return c >= 0 ? load(c) : std::vector<std::string>{};
}
std::vector<std::string> Affidavitlists::loadinstallmentlist(std::string_view caption) {
  return installmentCaptionForLoading(caption) ? load(kInstallments) : std::vector<std::string>{};
}

void Affidavitlists::clearaffidavitlists() {
  for (auto& l : lists_) l.count = 0;
}

bool Affidavitlists::operator==(const Affidavitlists& o) const { return lists_ == o.lists_; }

}  // namespace nvq
