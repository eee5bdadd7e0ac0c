/*
 * Keeps the affidavit's item lists, one per category, and moves them between the affidavit window
 * and the client file. The window reaches a list by its caption, which is turned into an index
 * into the category table; store and load then work on that index. A list's count, not the length
 * of its rows, decides what is in use, so rows beyond the count are ignored. The file section is
 * written and read in one fixed order, and the reader checks each count against the lines left
 * before it takes any rows.
 */
#include "common/affidavitlists.h"

#include <algorithm>
#include <cmath>

#include "common/format.h"

namespace nvq {

// The position in this table is the category index used throughout: 0 to 8 are assets, 9 to 20
// expenses and 21 the installments. The index arithmetic below relies on this grouping, and the
// order is also that of the file section, so moving a row would make existing files load into the
// wrong lists.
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
// substr shortens itself to what is there, so a caption shorter than the prefix compares unequal
// and does not throw.
bool startsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}
constexpr int kFirstExpense = kAssetCategoryCount;
constexpr int kInstallments = kAffidavitCategoryCount - 1;
}  // namespace

// Bounded by both the count and the rows present, since a count taken from a file can be larger
// than the rows held. Unlike load, it changes nothing.
std::vector<std::string> Affidavitlists::rowsInUse(int category) const {
  const List& l = list(category);
  std::vector<std::string> out;
  for (int i = 0; i < l.used() && i < static_cast<int>(l.rows.size()); ++i) out.push_back(l.rows[i]);
  return out;
}

// Asset captions must match the table exactly, letter case included; -1 means no such category.
int Affidavitlists::assetCategoryForCaption(std::string_view caption) {
  for (int i = 0; i < kAssetCategoryCount; ++i)
    if (caption == affidavitCategories()[i].caption) return i;
  return -1;
}

// Four letters are enough for most captions here, while loading wants longer prefixes. "House"
// would thus store into the household list, yet expenseCategoryForLoading gives -1 for it. The
// position in the prefix list is the distance from the first expense: "Medi" is at 3, which gives
// category 12.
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
  // Must keep the same order as the storing prefixes and the category table, as the result is
  // worked out from the position alone.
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
  // Storing nothing only sets the count to 0; the old rows stay in memory but are no longer in
  // use.
  if (windowRows.empty()) {
    l.count = 0;
    return;
  }
  l.rows = windowRows;
  l.count = static_cast<int>(windowRows.size());
}

// Returns the rows up to the first empty one and cuts the list there, so a load can change the
// list. With a count of 3 and the rows "a", "", "b", the result is "a" alone, the count becomes 1
// and "b" is dropped.
std::vector<std::string> Affidavitlists::load(int category) {
  List& l = list(category);
  std::vector<std::string> out;
  if (l.used() <= 0) return out;
  // Missing rows are filled in as empty ones, so the loop can index up to the count; the first of
  // them then ends the list.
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

// An unknown caption is passed over silently, here and in the two methods below; the matching load
// methods return an empty list for it.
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
  // Only the counts are reset. That is enough to empty the lists, since store, load and the writer
  // go by the count.
  for (auto& l : lists_) l.count = 0;
}

bool Affidavitlists::operator==(const Affidavitlists& o) const { return lists_ == o.lists_; }

}  // namespace nvq

// ---- the item-list section of a client file --------------------------------------------

namespace nvq {

namespace {

// Takes an unsigned char so that bytes above 127 give positive values and sort after the plain
// letters.
int lowerAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }

// Compares without regard to letter case, then puts the shorter text first, then goes by exact
// bytes. So "car" comes before "Cars", and "Car" before "car". Because of the last step only
// identical rows are equal, which makes the order definite.
bool listBoxLess(const std::string& a, const std::string& b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    int x = lowerAscii(static_cast<unsigned char>(a[i]));
    int y = lowerAscii(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

// Section lines are read one by one; running out of lines means the file was cut off.
class SectionReader {
 public:
  // The position is the caller's own variable, held by reference, so each line read moves it on
  // and the caller continues where the section ended. The lines and the position must outlive the
  // reader.
  SectionReader(const std::vector<std::string>& lines, std::size_t& pos, std::string* error)
      : lines_(lines), pos_(pos), error_(error) {}

  bool next(std::string& out, const char* what) {
    // At the end of the lines the position stays where it is, and the reason names what was
    // expected next.
    if (pos_ >= lines_.size()) return fail(std::string("the file ends before ") + what);
    out = lines_[pos_++];
    return true;
  }

  // A count line: its number, and how many rows follow it (none for 0 or less). A count
  // that is more than the lines left cannot be right.
  bool count(double& value, int& rows, const std::string& what) {
    std::string line;
    // Taken before the read, which moves the position; the added 1 makes it a line number counted
    // from 1, as the message gives it.
    std::size_t lineNumber = pos_ + 1;
    if (!next(line, ("the count of " + what).c_str())) return false;
    value = readAmount(line);
    double whole = std::floor(value);
    // The position is already past the count line. With 10 lines and the count on the fourth, 6
    // are left, so 6 is accepted and 7 refused. The test must come before the conversion below, as
    // it also keeps a huge number from overflowing the int.
    if (whole > static_cast<double>(lines_.size() - pos_))
      return fail("line " + std::to_string(lineNumber) + " gives a count of " + what +
                  " that is more than the file holds");
    rows = whole > 0 ? static_cast<int>(whole) : 0;
    return true;
  }

  bool rows(int n, std::vector<std::string>& out, const std::string& what) {
    // Callers reuse one vector for category after category, so the rows of the previous one must
    // go first.
    out.clear();
    for (int i = 0; i < n; ++i) {
      std::string line;
      if (!next(line, what.c_str())) return false;
      out.push_back(std::move(line));
    }
    return true;
  }

 private:
  bool fail(std::string why) {
    // The caller may pass no place for the reason. Returning false lets each check report and
    // leave in one statement.
    if (error_) *error_ = std::move(why);
    return false;
  }
  const std::vector<std::string>& lines_;
  std::size_t& pos_;
  std::string* error_;
};

// A count as the lists keep it: what the file says, within what an int holds.
int storedCount(double v) {
  // Written as a negated comparison so that a value that is not a number also ends up at the lower
  // limit and never reaches the conversion, which would be undefined for it.
  if (!(v > -1e9)) return -1000000000;
  if (v > 1e9) return 1000000000;
  return static_cast<int>(std::trunc(v));
}

}  // namespace

void listBoxOrder(std::vector<std::string>& rows) {
  // The lists of a file this program saved come in this order already.
  if (std::is_sorted(rows.begin(), rows.end(), listBoxLess)) return;
  std::stable_sort(rows.begin(), rows.end(), listBoxLess);
}

// Appends the section to what the caller already has: nine asset counts and then the asset rows,
// twelve expense counts and their rows, and the installment count and its rows. That is 22 count
// lines plus one line per row in use, so two vehicles and one donation give 25 lines.
void Affidavitlists::writeaffidavitlists(std::vector<std::string>& out) const {
  auto writeCategory = [&](int c) {
    const List& l = lists_[c];
    // Rows missing below the count are written empty, as they would load: the line count of
    // the section must always agree with its counts.
    for (int i = 0; i < l.used(); ++i)
      out.push_back(i < static_cast<int>(l.rows.size()) ? l.rows[i] : std::string());
  };
  auto countLine = [&](int c) {
    const List& l = lists_[c];
    // A count that was never set is written as an empty line, which keeps it distinct from a
    // stored 0.
    out.push_back(l.count ? printForm(*l.count) : std::string());
  };
  for (int c = 0; c < kAssetCategoryCount; ++c) countLine(c);
  for (int c = 0; c < kAssetCategoryCount; ++c) writeCategory(c);
  for (int c = kFirstExpense; c < kInstallments; ++c) countLine(c);
  for (int c = kFirstExpense; c < kInstallments; ++c) writeCategory(c);
  countLine(kInstallments);
  writeCategory(kInstallments);
}

// Reads in exactly the order writeaffidavitlists writes. It returns false at the first problem;
// lists filled before that keep their new content and the position stays where reading stopped, so
// after a failure the record should not be used as it is.
bool Affidavitlists::readaffidavitlists(const std::vector<std::string>& lines, std::size_t& pos,
                                        std::array<double, kAssetCategoryCount>* assetCounts,
                                        std::string* error) {
  SectionReader in(lines, pos, error);
  const auto& cats = affidavitCategories();
  std::vector<std::string> rows;

  std::array<double, kAssetCategoryCount> assetValues{};
  std::array<int, kAssetCategoryCount> assetRows{};
  for (int c = 0; c < kAssetCategoryCount; ++c)
    if (!in.count(assetValues[c], assetRows[c], std::string(cats[c].caption) + " rows")) return false;
  // Handed over only when all the asset counts could be read. These are the numbers as the file
  // gives them, before rounding down to a number of rows.
  if (assetCounts) *assetCounts = assetValues;
  for (int c = 0; c < kAssetCategoryCount; ++c) {
    // An asset category without rows is left untouched, count included, so the lists should be
    // cleared before the call.
    if (assetRows[c] == 0) continue;
    if (!in.rows(assetRows[c], rows, std::string("the ") + cats[c].caption + " rows")) return false;
    listBoxOrder(rows);
    storeassetlist(cats[c].caption, rows);
  }

  std::array<int, kExpenseCategoryCount> expenseRows{};
  for (int i = 0; i < kExpenseCategoryCount; ++i) {
    int c = kFirstExpense + i;
    double v = 0;
    if (!in.count(v, expenseRows[i], std::string(cats[c].caption) + " rows")) return false;
    // Unlike the assets, an expense count is kept even when no rows follow, so a 0 or a negative
    // number from the file stays in the list. Where rows do follow, storeexpenselist sets the
    // count again from their number.
    lists_[c].count = storedCount(v);
  }
  for (int i = 0; i < kExpenseCategoryCount; ++i) {
    int c = kFirstExpense + i;
    if (expenseRows[i] == 0) continue;
    if (!in.rows(expenseRows[i], rows, std::string("the ") + cats[c].caption + " rows")) return false;
    // The rows are sorted before they are stored, so a file whose rows come in another order still
    // gives the order of the window's list.
    listBoxOrder(rows);
    storeexpenselist(cats[c].caption, rows);
  }

  double v = 0;
  int installmentRows = 0;
  if (!in.count(v, installmentRows, "installment rows")) return false;
  lists_[kInstallments].count = storedCount(v);
  if (installmentRows > 0) {
    if (!in.rows(installmentRows, rows, "the installment rows")) return false;
    listBoxOrder(rows);
    // The fixed caption only has to pass the "Inst" test in storeinstallmentlist, which then fills
    // the last category.
    storeinstallmentlist("Installments", rows);
  }
  return true;
}

}  // namespace nvq
