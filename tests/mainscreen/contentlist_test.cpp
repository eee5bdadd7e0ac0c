/*
 * Checks the table of subjects that lead the user to a row, box or window of the program. The
 * entries are first tested as a whole for count, uniqueness and order, because the keyboard search
 * depends on a sorted list. Sample subjects are then looked up by exact name and compared with the
 * place they should lead to. Last, typed characters are turned into row numbers, which index the
 * same list of subjects in the same order.
 */
#include "mainscreen/contentlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

using namespace nvq::contentlist;

namespace {
// Keeps the order of entries(), so a position in this vector is also the row that rowForKey
// returns.
std::vector<std::string> subjects() {
  std::vector<std::string> s;
  for (const auto& e : entries()) s.push_back(e.subject);
  return s;
}
std::string lower(std::string s) {
  // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned char
  // first.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

TEST(ContentList, HoldsEveryEntryOnceInAlphabeticalOrder) {
  auto s = subjects();
  EXPECT_EQ(s.size(), 110u);
  EXPECT_EQ(std::set<std::string>(s.begin(), s.end()).size(), s.size());
  // The comparison is strict and ignores case, so two subjects that differ only in capitals fail
  // here although the set above would accept them.
  for (std::size_t i = 1; i < s.size(); ++i) EXPECT_LT(lower(s[i - 1]), lower(s[i])) << s[i];
}

TEST(ContentList, EveryEntryLeadsSomewhere) {
  // A row of -1 goes with targets that have no row to select, and a null box means that no box is
  // named.
  struct Case { const char* subject; Target target; int row; const char* box; } cases[] = {
      {"Wages", Target::MainScreenRow, 2, "Text3"},
      {"Parent Names", Target::MainScreenRow, 1, "Text1"},
      {"Spousal Support - Deduction", Target::MainScreenRow, 6, "Text16"},
      {"Worksheet Information", Target::MainScreenRow, 10, nullptr},
      {"Mailing Address - Noncustodial", Target::CaseInformationRow, 3, nullptr},
      {"Address - Noncustodial", Target::CaseInformationRow, 3, nullptr},
      {"Affiant Requests - Affidavit", Target::AffidavitRow, 32, nullptr},
      {"Tax Overrides", Target::TaxOverrides, 8, nullptr},
      {"Interest - Finance", Target::FinanceCalculator, -1, nullptr},
      {"Cover Page - Child Support", Target::CoverPage, -1, nullptr},
      {"Clear", Target::StartOver, -1, nullptr},
  };
  for (const auto& c : cases) {
    const Entry* e = find(c.subject);
    ASSERT_NE(e, nullptr) << c.subject;
    EXPECT_EQ(e->target, c.target) << c.subject;
    EXPECT_EQ(e->row, c.row) << c.subject;
    // A null box is compared as empty text, so the two count as equal here.
    EXPECT_STREQ(e->box ? e->box : "", c.box ? c.box : "") << c.subject;
  }
  // The three subjects without a fixed place still lead to one that shows a window.
  for (const char* s : {"Cover Sheet", "State Where Married", "Child Names & Information"}) {
    const Entry* e = find(s);
    ASSERT_NE(e, nullptr) << s;
    EXPECT_NE(e->target, Target::MainScreenRow) << s;
  }
  EXPECT_TRUE(keepsMainScreen("Child Tax Credit"));
  EXPECT_FALSE(keepsMainScreen("Tax Credits"));
  // Lookup by name is case-sensitive, unlike the search by typed character, and a miss gives a
  // null pointer.
  EXPECT_EQ(find("wages"), nullptr);
}

TEST(ContentList, TypedCharacterSelectsTheFirstSubjectAtOrBelowIt) {
  auto s = subjects();
  // A letter without subjects steps back to the nearest earlier initial that has some, and lands
  // on the first of them: 'k' gives "Income", not the later "Interest - Finance". Characters that
  // sort before the letters, such as '1' or a blank, land on the first row.
  auto at = [&](char key) { return s[static_cast<std::size_t>(rowForKey(s, key))]; };
  EXPECT_EQ(at('z'), "Wages");
  EXPECT_EQ(at('k'), "Income");
  EXPECT_EQ(at('j'), "Income");
  EXPECT_EQ(at('f'), "Earned Income Credit");
  EXPECT_EQ(at('g'), "Earned Income Credit");
  EXPECT_EQ(at('q'), "Qualified Additional Dependents");
  EXPECT_EQ(at('T'), "Tax Credits");
  EXPECT_EQ(at('1'), "Additional Tax Credits");
  EXPECT_EQ(at(' '), "Additional Tax Credits");
  EXPECT_EQ(at('\b'), "Additional Tax Credits");
}
