#pragma once
// The item lists of the affidavit of financial status: nine asset categories, twelve
// monthly-expense categories and one installment list, each a list of fixed-column rows
// with a count of the rows in use.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nvq {

enum class AffidavitKind { Asset, Expense, Installment };

struct AffidavitCategory {
  const char* key;
  AffidavitKind kind;
  const char* caption;  // the caption the affidavit window shows above the category's list
  int sectionIndex;     // row of the affidavit window's section list
};

// Row widths of the three layouts.
constexpr int kAssetLineWidth = 58;
constexpr int kExpenseLineWidth = 39;
constexpr int kInstallmentLineWidth = 54;

constexpr int kAffidavitCategoryCount = 22;
constexpr int kAssetCategoryCount = 9;
constexpr int kExpenseCategoryCount = 12;

// The 22 categories in their fixed order (also the order of the client-file section).
const std::array<AffidavitCategory, kAffidavitCategoryCount>& affidavitCategories();

class Affidavitlists {
 public:
  struct List {
    std::vector<std::string> rows;  // rows beyond the count may remain and mean nothing
    std::optional<int> count;       // unset until first cleared or stored
    int used() const { return count.value_or(0); }
  };

  List& list(int category) { return lists_.at(category); }
  const List& list(int category) const { return lists_.at(category); }

  // The rows in use of a category (rows 1 to count).
  std::vector<std::string> rowsInUse(int category) const;

  // Category chosen by the window's caption; -1 when the caption names none.
  static int assetCategoryForCaption(std::string_view caption);
  static int expenseCategoryForStoring(std::string_view caption);
  static int expenseCategoryForLoading(std::string_view caption);
  static bool installmentCaptionForStoring(std::string_view caption);
  static bool installmentCaptionForLoading(std::string_view caption);

  // Store: the window's rows replace the category's rows; an empty list sets the count to
  // 0 and leaves the rows. A caption that names no category changes nothing.
  void storeassetlist(std::string_view caption, const std::vector<std::string>& windowRows);
  void storeexpenselist(std::string_view caption, const std::vector<std::string>& windowRows);
  void storeinstallmentlist(std::string_view caption, const std::vector<std::string>& windowRows);

  // Load: the rows to append to the window's list. An empty row inside the stored list
  // cuts the category after the previous row.
  std::vector<std::string> loadassetlist(std::string_view caption);
  std::vector<std::string> loadexpenselist(std::string_view caption);
  std::vector<std::string> loadinstallmentlist(std::string_view caption);

  // Every count becomes 0; the rows are not erased.
  void clearaffidavitlists();

  // Appends the item-list section of a client file: the nine asset counts, the rows in use
  // of each asset category, the twelve expense counts and their rows, the installment count
  // and its rows. Counts are in print form (" 3 "); an unset count is an empty line.
  void writeaffidavitlists(std::vector<std::string>& out) const;

  // Reads the item-list section that starts at lines[pos] into lists that
  // clearaffidavitlists has just emptied, and moves pos past it. Rows go in as the
  // affidavit window's sorted list boxes hand them over (see listBoxOrder) through the
  // store operations; the asset counts as the file gives them go to *assetCounts. Returns
  // false, with the reason in *error, when the section is cut off or a count is more than
  // the lines that are left; the lists are then incomplete and must be thrown away.
  bool readaffidavitlists(const std::vector<std::string>& lines, std::size_t& pos,
                          std::array<double, kAssetCategoryCount>* assetCounts,
                          std::string* error);

  bool operator==(const Affidavitlists& o) const;

 private:
  void store(int category, const std::vector<std::string>& windowRows);
  std::vector<std::string> load(int category);

  std::array<List, kAffidavitCategoryCount> lists_{};
};

// The order in which a sorted list box of the affidavit window keeps its rows: alphabetical,
// letter case ignored, rows that differ only in case in byte order. The window's list
// boxes must sort the same way, so that what is shown is what is stored.
void listBoxOrder(std::vector<std::string>& rows);

inline bool operator==(const Affidavitlists::List& a, const Affidavitlists::List& b) {
  return a.count == b.count && a.rows == b.rows;
}

}  // namespace nvq
