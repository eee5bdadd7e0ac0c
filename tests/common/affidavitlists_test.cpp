/*
 * Checks the affidavit's item lists, which are stored and loaded by caption. A caption is turned
 * into a category number, and each category holds rows and a separate count of the rows in use.
 * Most tests are about the two disagreeing: the count decides what is loaded, while rows beyond it
 * may stay in memory.
 */
#include "common/affidavitlists.h"

#include <gtest/gtest.h>

using nvq::Affidavitlists;

namespace {

TEST(Affidavitlists, ExpenseCaptionsChooseTheirCategory) {
  struct {
    const char* caption;
    int storing;
    int loading;
  } cases[] = {
      {"Household Expenses", 9, 9},
      {"Child Care", 15, 15},
      {"Child and Spouse Support", 16, 16},
      {"Miscellaneous (Any Other Expenses)", 20, 20},
      {"Personal and Incidental Related Expenses", 10, 10},
      {"Pers", 10, -1},  // storing needs four letters, loading nine
      {"", -1, -1},
      {"REAL ESTATE", -1, -1},
  };
  // A result of -1 means that the caption names no expense category.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(Affidavitlists::expenseCategoryForStoring(c.caption), c.storing);
    EXPECT_EQ(Affidavitlists::expenseCategoryForLoading(c.caption), c.loading);
  }
  EXPECT_EQ(Affidavitlists::assetCategoryForCaption("VEHICLES"), 1);
  // Captions are compared with their letter case.
  EXPECT_EQ(Affidavitlists::assetCategoryForCaption("vehicles"), -1);
}

TEST(Affidavitlists, StoringAnEmptyListSetsTheCountToZeroAndKeepsTheRows) {
  Affidavitlists l;
  l.storeinstallmentlist("Installments", {"loan a", "loan b"});
  EXPECT_EQ(l.list(21).used(), 2);
  // The longer caption reaches the same category 21, so this call empties the list stored above.
  l.storeinstallmentlist("Installments and Other Debts", {});
  EXPECT_EQ(l.list(21).used(), 0);
  EXPECT_EQ(l.list(21).rows.size(), 2u);
  EXPECT_TRUE(l.loadinstallmentlist("Installments and Other Debts").empty());
}

TEST(Affidavitlists, AnEmptyStoredRowCutsTheListWhenLoaded) {
  Affidavitlists l;
  l.storeassetlist("REAL ESTATE", {"a", "", "c", "d"});
  // Loading stops at the first empty row, so "c" and "d" are lost to the caller; the count is 1
  // afterwards.
  EXPECT_EQ(l.loadassetlist("REAL ESTATE"), (std::vector<std::string>{"a"}));
  EXPECT_EQ(l.list(0).used(), 1);
}

TEST(Affidavitlists, ClearZeroesCountsButNotRowsAndUnsetCountsReadAsZero) {
  Affidavitlists l;
  EXPECT_FALSE(l.list(3).count.has_value());
  EXPECT_EQ(l.list(3).used(), 0);
  l.storeexpenselist("Medical Expenses", {"doctor"});
  l.clearaffidavitlists();
  // The count is optional, and an unset one does not equal 0, so clearing must set it in every
  // category.
  for (int i = 0; i < nvq::kAffidavitCategoryCount; ++i) EXPECT_EQ(l.list(i).count, 0);
  EXPECT_EQ(l.list(12).rows.size(), 1u);
  EXPECT_TRUE(l.rowsInUse(12).empty());
}

TEST(Affidavitlists, ACaptionThatNamesNoCategoryChangesNothing) {
  // The second object stays untouched as the measure for the comparison.
  Affidavitlists l, before;
  l.storeassetlist("", {"x"});
  l.storeexpenselist("Other", {"x"});
  l.storeinstallmentlist("Debts", {"x"});
  EXPECT_TRUE(l == before);
}

}  // namespace
