/*
 * Maps the subjects of a contents list to the places in the program where they are entered or
 * shown. The table in entries() is the only data; find looks a chosen subject up in it by its
 * exact text, and the entry found tells the caller which target to open and, where given, which
 * row and box. keepsMainScreen answers a separate question from the subject text alone. rowForKey
 * does not read the table: it works on whatever list of subjects the caller passes, so its result
 * is an index into that list and not into entries().
 */
#include "mainscreen/contentlist.h"

namespace nvq::contentlist {

const std::vector<Entry>& entries() {
  using T = Target;
  // Each entry holds the subject, its target and, where the target needs them, a row number and a
  // box name; values left out take the defaults of Entry. The order is alphabetical without regard
  // to case, which is why "IPERS" follows "Interest - Income", and a new subject belongs in its
  // alphabetical place. Several subjects may lead to the same place, as the two "Personal" expense
  // subjects both do with affidavit row 20, but the subject texts themselves must differ, because
  // find stops at the first match.
  static const std::vector<Entry> table = {
      {"Additional Tax Credits", T::CreditsPage},
      {"Address - Custodial", T::CaseInformationRow, 3},
      {"Address - Law Firm", T::CaseInformationRow, 6},
      {"Address - Noncustodial", T::CaseInformationRow, 3},
      {"Affiant Requests - Affidavit", T::AffidavitRow, 32},
      {"Affidavit Of Financial Status", T::AffidavitRow, 2},
      {"Alimony - Income", T::MainScreenRow, 2},
      {"Alimony - Prior Order - Deduction", T::MainScreenRow, 6},
      {"Analysis", T::Analysis},
      {"Blind Tax Credit", T::MainScreenRow, 5},
      {"Calculation Overrides", T::OverridesPage},
      {"Cash And Bank Accounts - Affidavit", T::AffidavitRow, 9},
      {"Child And Spouse Support - Expenses, Affidavit", T::AffidavitRow, 26},
      {"Child Care", T::MainScreenRow, 6},
      {"Child Care - Expense, Affidavit", T::AffidavitRow, 25},
      // The child list is kept on the case information's dependents page.
      {"Child Names & Information", T::CaseInformationRow, 26},
      {"Child Support - Deduction", T::MainScreenRow, 6},
      {"Child Tax Credit", T::CreditsPage},
      {"Claiming Children Every Other Year", T::EveryOtherYear},
      {"Clear", T::StartOver},
      {"County Where Filing", T::CaseInformationRow, 7},
      {"Cover Page - Affidavit", T::AffidavitRow, 3},
      {"Cover Page - Child Support", T::CoverPage},
      // Another name for the child support cover page.
      {"Cover Sheet", T::CoverPage},
      {"Date", T::CaseInformationRow, 23},
      {"Date - Affidavit", T::AffidavitRow, 3},
      {"Date Of Marriage", T::CaseInformationRow, 3},
      {"Dates Of Birth", T::CaseInformationRow, 3},
      {"Dependents - Tax", T::MainScreenRow, 5},
      {"Dependents - Worksheet Form #2", T::CaseInformationRow, 24},
      {"Deviations From Guidelines", T::CaseInformationRow, 16},
      {"Division I - Net Worth - Affidavit", T::AffidavitRow, 4},
      {"Division II - Income & Expenses - Affidavit", T::AffidavitRow, 15},
      {"Docket / Equity Number", T::CaseInformationRow, 9},
      {"Donations And Gifts - Expenses, Affidavit", T::AffidavitRow, 28},
      {"Driver's License Number", T::CaseInformationRow, 3},
      {"Earned Income Credit", T::MainScreenRow, 5},
      {"Education - Expenses, Affidavit", T::AffidavitRow, 23},
      {"Employer Address", T::CaseInformationRow, 4},
      {"Employer Information", T::CaseInformationRow, 4},
      {"Employer Phone Number", T::CaseInformationRow, 4},
      {"Estimated Income Of Custodial", T::CaseInformationRow, 15},
      {"Estimated Income Of Noncustodial", T::CaseInformationRow, 15},
      {"Exhibit Notice", T::CaseInformationRow, 8},
      {"Extraordinary Visitation", T::MainScreenRow, 7},
      {"House & Residence - Expenses, Affidavit", T::AffidavitRow, 19},
      {"Household Contents - Assets, Affidavit", T::AffidavitRow, 10},
      {"Income", T::MainScreenRow, 2},
      {"Income Imputed To Custodial", T::CaseInformationRow, 14},
      {"Income Imputed To Noncustodial", T::CaseInformationRow, 14},
      {"Income Information - Affidavit", T::AffidavitRow, 16},
      {"Income Sources", T::CaseInformationRow, 25},
      {"Installments And Other Debts - Affidavit", T::AffidavitRow, 31},
      {"Insurance - Expenses, Affidavit", T::AffidavitRow, 24},
      {"Interest - Finance", T::FinanceCalculator},
      {"Interest - Income", T::MainScreenRow, 2},
      {"IPERS", T::MainScreenRow, 6},
      {"Lawyer's Name & Pin #", T::CaseInformationRow, 5},
      {"Less Other Debts - Assets, Affidavit", T::AffidavitRow, 13},
      {"Life Insurance - Expenses, Affidavit", T::AffidavitRow, 24},
      {"Mailing Address - Custodial", T::CaseInformationRow, 3},
      {"Mailing Address - Noncustodial", T::CaseInformationRow, 3},
      {"Mandatory Pension", T::MainScreenRow, 6, "Text12"},
      {"Medical - Expenses, Affidavit", T::AffidavitRow, 22},
      {"Medical Insurance", T::MainScreenRow, 6, "Text13"},
      {"Medical Support Paid", T::MainScreenRow, 6, "Text14"},
      {"Miscellaneous - Expenses, Affidavit", T::AffidavitRow, 30},
      {"Monetary, Banking, Legal - Expenses, Affidavit", T::AffidavitRow, 29},
      {"Noncustodial Visitation Days", T::MainScreenRow, 7},
      {"Number Of Children For Support", T::MainScreenRow, 7},
      {"Other Assets - Assets, Affidavit", T::AffidavitRow, 11},
      {"Other Deductions", T::MainScreenRow, 6},
      {"Other Income", T::MainScreenRow, 3},
      {"Over Age 65 Tax Credit", T::MainScreenRow, 5},
      {"Parent Financial Statement", T::CaseInformationRow, 25},
      {"Parent Names", T::MainScreenRow, 1, "Text1"},
      {"Pension's, Keogh's, Ira's - Assets, Affidavit", T::AffidavitRow, 12},
      {"Personal & Incidental - Expenses, Affidavit", T::AffidavitRow, 20},
      {"Personal Expenses - Expenses, Affidavit", T::AffidavitRow, 20},
      {"Petitioner / Respondent", T::CaseInformationRow, 2},
      {"PIN # of Lawyer", T::CaseInformationRow, 5},
      {"Qualified Additional Dependents", T::MainScreenRow, 4},
      {"Qualified Dependents Information", T::CaseInformationRow, 26},
      {"Real Estate - Assets, Affidavit", T::AffidavitRow, 5},
      {"Recommended Support Amount", T::CaseInformationRow, 17},
      {"Recreation And Hobbies - Expenses, Affidavit", T::AffidavitRow, 27},
      {"Residential Arrangements - Affidavit", T::AffidavitRow, 17},
      {"Retainer Fee - Attorney, Affidavit", T::AffidavitRow, 14},
      {"Reversing Information", T::Reverse},
      {"School District Surtax", T::CreditsPage},
      {"Securities - Assets, Affidavit", T::AffidavitRow, 8},
      {"Self-Employment", T::MainScreenRow, 2, "Text5"},
      {"Shared Custody", T::SharedCustody},
      {"Social Security Numbers", T::CaseInformationRow, 3},
      {"Source of Income", T::CaseInformationRow, 25},
      {"Split Custody", T::Split},
      {"Spousal Support - Deduction", T::MainScreenRow, 6, "Text16"},
      // Entered with the date of marriage on the parent information page.
      {"State Where Married", T::CaseInformationRow, 3},
      {"Tax Credits", T::CreditsPage},
      {"Tax Filing Status", T::MainScreenRow, 5},
      {"Tax Information", T::MainScreenRow, 5},
      {"Tax Overrides", T::TaxOverrides, 8},
      {"Telephone Number - Custodial", T::CaseInformationRow, 3},
      {"Telephone Number - Noncustodial", T::CaseInformationRow, 3},
      {"Transportation - Expenses, Affidavit", T::AffidavitRow, 21},
      {"Union Dues", T::MainScreenRow, 6},
      {"Vehicles - Assets, Affidavit", T::AffidavitRow, 6},
      {"Wages", T::MainScreenRow, 2, "Text3"},
      {"Who You Represent", T::CaseInformationRow, 2},
      {"Worksheet Information", T::MainScreenRow, 10},
  };
  // The table is built on the first call and lives until the program ends, so references to it and
  // the pointers that find returns stay valid.
  return table;
}

// The comparison is exact, including case, spaces and punctuation: "Wages" is found, "wages" is
// not. A caller must be ready for null when the text is no subject of the table.
const Entry* find(std::string_view subject) {
  for (const Entry& e : entries())
    if (subject == e.subject) return &e;
  return nullptr;
}

// The test is on the subject and not on its target: "Tax Credits" and "School District Surtax"
// also lead to the credits page, yet give false. The two texts repeat those in the table, so a
// subject renamed there must be renamed here too.
bool keepsMainScreen(std::string_view subject) {
  return subject == "Child Tax Credit" || subject == "Additional Tax Credits";
}

// Gives the row to select when a key is pressed: the first subject that begins with that letter
// or, failing that, with the nearest earlier letter that has one. With the table's own subjects,
// 'g' becomes 'G', finds nothing under G or F and lands on "Earned Income Credit", the first under
// E. The result is -1 only for an empty list.
int rowForKey(const std::vector<std::string>& subjects, char key) {
  // Unsigned, so that a character above 127 does not turn negative where char is signed and fall
  // under the test for keys below 'A'.
  unsigned char c = static_cast<unsigned char>(key);
  // Lower-case letters become capitals by taking off 32, 'a' (97) giving 'A' (65). Subjects are
  // not converted, so a letter key finds only those that begin with a capital.
  if (c >= 96) c = static_cast<unsigned char>(c - 32);
  // Digits, spaces and other characters below 'A' select the first row.
  if (c < 'A') return subjects.empty() ? -1 : 0;
  // The outer loop steps down through the letters and the inner one runs from the top of the list,
  // so the first row of a letter wins even if the list is not sorted. Empty subjects are skipped
  // before their first character is read.
  for (int ch = c; ch >= 'A'; --ch)
    for (std::size_t i = 0; i < subjects.size(); ++i)
      if (!subjects[i].empty() && static_cast<unsigned char>(subjects[i][0]) == ch)
        return static_cast<int>(i);
  // Reached when no subject begins with the key's letter or an earlier one, as with 'A' on a list
  // that starts at B; the first row is then the closest.
  return subjects.empty() ? -1 : 0;
}

}  // namespace nvq::contentlist
