#pragma once
// A case with both parents' figures and a few affidavit rows, a calculation stand-in that
// writes the figures, a viewer that records what it was handed, and a program folder of
// its own.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "documents/financialaffidavit.h"
#include "documents/form1fixture.h"
#include "support/scripteddialogs.h"

namespace nvq::testing {

inline int categoryIndex(const char* key) {
  const auto& all = affidavitCategories();
  for (int i = 0; i < kAffidavitCategoryCount; ++i)
    if (std::string(all[i].key) == key) return i;
  return -1;
}

// Pads UTF-8 text with blanks to `width` characters, as the window's rows are laid out.
inline std::string padToCharacters(std::string s, std::size_t width) {
  std::size_t characters = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++characters;
  if (characters < width) s.append(width - characters, ' ');
  return s;
}

// An asset row as the affidavit window builds it.
inline std::string assetRow(const std::string& description, char owner, const std::string& market,
                            const std::string& encumbrance) {
  auto right = [](const std::string& s, std::size_t w) { return std::string(w - s.size(), ' ') + s; };
  return padToCharacters(description, 30) + "  " + owner + "  " + right(market, 11) + " " + right(encumbrance, 11);
}
inline std::string expenseRow(const std::string& description, const std::string& amount) {
  std::string d = description;
  d.resize(30, ' ');
  return d + std::string(9 - amount.size(), ' ') + amount;
}
inline std::string installmentRow(const std::string& description, const std::string& payment,
                                  const std::string& balance) {
  auto right = [](const std::string& s, std::size_t w) { return std::string(w - s.size(), ' ') + s; };
  std::string d = description;
  d.resize(30, ' ');
  return d + "  " + right(payment, 10) + "  " + right(balance, 10);
}

class AffidavitFixture : public ::testing::Test, public DocumentParts {
 public:
  AffidavitFixture() {
    sharedCase();
    caserecord.statusday = "3rd";
    caserecord.statusmonth = "March";
    caserecord.statusyear = "2006";
    caserecord.swornday = "5th";
    caserecord.swornmonth = "April";
    caserecord.swornyear = "2006";
    caserecord.samedwelling = "No";
    caserecord.childrenreside = "Family Dwelling";
    caserecord.physicalcare = "Mother";
    caserecord.affidavitlists.clearaffidavitlists();
  }

  void store(const char* key, std::vector<std::string> rows) {
    auto& list = caserecord.affidavitlists.list(categoryIndex(key));
    list.rows = std::move(rows);
    list.count = static_cast<int>(list.rows.size());
  }

  int calculate() {
    ++calcRuns;
    if (calcError != 0) return calcError;
    sharedFigures();
    if (extra) extra();
    return 0;
  }

  // A long affidavit: twelve rows in an asset, an expense and the installment list, second
  // employers and other deductions, so that it runs over several pages.
  void longCase() {
    caserecord.pemp2name = "Night Shift Inc";
    caserecord.remp2name = "Weekend Cafe";
    caserecord.disability1 = "40";
    caserecord.deductiondesca2 = "Garnishment";
    caserecord.deductionamounta2 = "25";
    std::vector<std::string> assets, expenses, debts;
    for (int i = 1; i <= 12; ++i) {
      assets.push_back(assetRow("Account " + std::to_string(i), 'J', "1000.00", ""));
      expenses.push_back(expenseRow("Expense " + std::to_string(i), "10.00"));
      debts.push_back(installmentRow("Loan " + std::to_string(i), "50.00", "900.00"));
    }
    store("cashandbank", assets);
    store("personalexpenses", expenses);
    store("installmentdebts", debts);
  }

  FinancialAffidavit builder() { return FinancialAffidavit(context); }
  const std::string& fhh() const { return calcstate.fhh; }

  int calcRuns = 0;
  int calcError = 0;
  std::function<void()> extra;
  DocumentContext context = contextWith([this] { return calculate(); }, [] { return 0; });
};

}  // namespace nvq::testing
