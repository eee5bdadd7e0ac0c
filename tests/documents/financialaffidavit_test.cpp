// The pieces of the affidavit of financial status and of its altered form, each checked
// in the document that one build produces, and the totals the build leaves behind.
#include <gtest/gtest.h>

#include "affidavitfixture.h"
#include "common/textfile.h"

namespace nvq::testing {
namespace {

// CRLF and the strings below must stay above kCases: namespace-scope objects in one source file
// are initialised in the order they are defined, and kCases joins them into its expected pieces.
const std::string CRLF = "\r\n";
// The 91 underscores draw the line that closes a category. The count is part of every piece that
// uses RULE, so a rule of another length fails those cases.
const std::string RULE = "\\plain\\f0\\fs20" + std::string(91, '_') + "\\par";
// In RTF a \tqr makes the next \tx stop right-aligned, so this gives left stops at 3440 and 4000
// and right-aligned ones at 5800, 7500 and 9200. The extra stop at 3440 places the "- None" of a
// category without rows.
const std::string CATEGORY = "\\pard \\tx3440\\tx4000\\tqr\\tx5800\\tqr\\tx7500\\tqr\\tx9200";
// The stops of a category that has rows: ownership at 4000, then the value, the debt and their
// difference, each ending at a right-aligned stop. It differs from CATEGORY only by lacking the
// stop at 3440.
const std::string ROW = "\\pard \\tx4000\\tqr\\tx5800\\tqr\\tx7500\\tqr\\tx9200";
// A deduction row of an income block, up to its amount.
const std::string DEDUCTION = "\\pard \\tqr\\tx2300\\tx2450" + CRLF + "\\plain\\f0\\fs20\\tab ";

// One row of the table: how to change the fixture's starting case, which variant to build, and
// what the finished text must and must not contain. Each piece is searched for in the whole
// document, with case significant, so an absent piece has to be text that no other section prints.
struct PieceCase {
  // It also becomes the test's suffix, so it has to be unique in kCases and made of letters and
  // digits.
  const char* name;
  // True builds with deb(), false with dofinancialaffidavit().
  bool altered;
  // May be null, which leaves the fixture's starting case as it is.
  std::function<void(AffidavitFixture&)> setup;
  std::vector<std::string> present;
  std::vector<std::string> absent;
};

// GoogleTest prints the parameter through this operator when a case is reported; without it the
// struct would appear as a dump of bytes.
std::ostream& operator<<(std::ostream& os, const PieceCase& c) { return os << c.name; }

class AffidavitPieces : public AffidavitFixture, public ::testing::WithParamInterface<PieceCase> {};

// The setup runs before the builder is made, so the build sees the changed case. The checks on the
// preview name, calcstate.v and the braces hold for both variants, whatever the case asks for.
TEST_P(AffidavitPieces, BuildsThePiecesOfItsCase) {
  const PieceCase& c = GetParam();
  if (c.setup) c.setup(*this);
  FinancialAffidavit b = builder();
  if (c.altered) b.deb(); else b.dofinancialaffidavit();
  // ASSERT rather than EXPECT, because the next line reads element 0, which does not exist if
  // nothing was previewed.
  ASSERT_EQ(viewer.previewed.size(), 1u) << "the affidavit was not shown";
  EXPECT_EQ(viewer.previewed[0], "~Financial_Affidavit.tmp");
  EXPECT_EQ(calcstate.v, 5);
  for (const auto& piece : c.present)
    EXPECT_NE(fhh().find(piece), std::string::npos) << "missing: " << piece;
  for (const auto& piece : c.absent)
    EXPECT_EQ(fhh().find(piece), std::string::npos) << "unexpected: " << piece;
  // Catches an entered brace that slipped in unescaped: it would close the document's group early
  // or leave it open, even where all the expected pieces are found.
  EXPECT_TRUE(bracesBalance(fhh())) << "the document is not one closed group";
}

// Pieces that span several lines are joined with CRLF on purpose: they check that the lines follow
// each other directly, not just that each one occurs somewhere.
const PieceCase kCases[] = {
    {"FrameNoncustodialPetitioner", false, nullptr,
     {"{\\rtf1\\ansi \\deflang1033\\deff0" + CRLF + "{\\fonttbl{\\f0\\fswiss \\fcharset0 \\fprq2 Times New Roman;}}",
      "\\margl1440\\margr1440\\margt1440\\margb900", " \\fs20\\pard ",
      "\\plain\\f0\\fs20\\qc IN THE IOWA DISTRICT COURT FOR POLK COUNTY \\par",
      "\\ql\\qc IN RE THE MARRIAGE OF JOHN SMITH AND MARY SMITH" + CRLF + "\\par\\par\\pard" + CRLF +
          "JOHN SMITH," + CRLF + "\\par\\par",
      "\\plain\\f0\\fs20\\tab Petitioner,\\tab DM 1234",
      " MARY SMITH," + CRLF + "\\par" + CRLF + "\\pard \\tx5000" + CRLF +
          "\\plain\\f0\\fs20\\tab AFFIDAVIT OF FINANCIAL STATUS\\par",
      "\\plain\\f0\\fs20\\tab I, John Smith, the Petitioner in the above-entitled",
      " Division II, if applicable) as of the " + CRLF + "3rd day of March, 2006." + CRLF + "\\par\\par",
      "\\plain\\f0\\fs20\\tab " + std::string(32, '_') + "\\par" + CRLF + "\\pard \\keepn\\tx5000" + CRLF +
          "\\plain\\f0\\fs20\\tab John Smith\\par\\par\\par",
      "Subscribed and sworn to before me by the said John Smith on this 5th day of April, 2006.\\par\\par\\par",
      "\\plain\\f0\\fs20\\tab Notary Public in the State of Iowa\\par",
      "Prepared by Drussel & Karvey\\par" + CRLF + "}"},
     {}},
    {"CustodialPetitionerRespondentSwears", false,
     [](AffidavitFixture& f) {
       // With "C" the custodial parent, name2, is the petitioner and is named first in the
       // caption. The affiant follows the represented side, so the respondent John Smith still
       // swears, as he does in the first case, where he is the petitioner.
       f.caserecord.petitioner = "C";
       f.caserecord.represent = "Respondent";
       // With no docket number the "Petitioner," line ends at once, without the tab and number
       // that the first case expects.
       f.caserecord.docket = "";
     },
     {"IN RE THE MARRIAGE OF MARY SMITH AND JOHN SMITH", "MARY SMITH," + CRLF,
      "\\plain\\f0\\fs20\\tab Petitioner," + CRLF + "\\par\\par", " JOHN SMITH," + CRLF,
      "I, John Smith, the Respondent", "the said John Smith on this"},
     {}},
    {"UnknownPetitionerLeavesNamesOut", false,
     [](AffidavitFixture& f) { f.caserecord.petitioner = ""; },
     {"\\ql\\qc IN RE THE MARRIAGE OF " + CRLF, CRLF + "," + CRLF + "\\par\\par", "I, , the Petitioner",
      " JOHN SMITH," + CRLF},
     {"MARRIAGE OF JOHN"}},
    {"EmptyCategoriesSayNone", false, nullptr,
     {CATEGORY + CRLF + "\\plain\\f0\\fs20 Real Estate \\tab - None\\par" + CRLF + RULE,
      "\\plain\\f0\\fs20 Pensions \\tab - None\\par",
      "\\plain\\f0\\fs20 Lawyer Retainer Fee \\tab - None\\par",
      "\\plain\\f0\\fs20 TOTAL ASSETS:\\tab $0.00\\par\\par",
      "\\plain\\f0\\fs20 Less Other Debts\\par" + CRLF + "\\par" + CRLF + RULE,
      "TOTAL OTHER DEBTS:\\tab $0.00", "NET WORTH:\\tab $0.00",
      "             None\\par\\par" + CRLF + "\\par",
      "\\plain\\f0\\fs20\\tab TOTAL MONTHLY EXPENSES:\\tab $0.00\\par",
      "None" + CRLF + "\\par\\par" + CRLF + "\\pard \\keepn\\tx360\\tqr\\tx6000",
      "PAYMENTS AND OTHER DEBTS:\\tab $0.00\\par"},
     {"AFFIANT REQUESTS:"}},
    {"AssetRowsAndNetWorth", false,
     [](AffidavitFixture& f) {
       // Value less debt gives the last column: 120,000 - 80,000 = 40,000. The braces and the
       // backslash in the description have to come out escaped, or they would be read as RTF.
       f.store("realestate", {assetRow("Farm {north} \\ 40", 'J', "120000.00", "80000.00")});
       // A value that is not a number is printed as entered but counts as 0, so the row's
       // difference is 0 - 500 = -500. With the shares' 100 the assets come to 40,000 - 500 + 100
       // = 39,600.
       f.store("vehicles", {assetRow("Boat", 'T', "Unknown", "500.00")});
       // This category has its own total and stays out of TOTAL ASSETS: the row shows -5,000,
       // TOTAL OTHER DEBTS shows 5,000, and the net worth is 39,600 - 5,000 = 34,600. The empty
       // value is printed as blanks, not as 0.00.
       f.store("lessotherdebts", {assetRow("Visa", 'H', "", "5000.00")});
       // Columns count characters: the accented letter takes one column, as in the window.
       f.store("securities", {assetRow("Caf\xC3\xA9 shares", 'W', "100.00", "")});
     },
     {"\\plain\\f0\\fs20 Real Estate \\par" + CRLF + ROW + CRLF +
          "\\plain\\f0\\fs20 Farm \\{north\\} \\\\ 40\\tab J\\tab 120,000.00\\tab 80,000.00\\tab 40,000.00\\par" +
          CRLF + RULE,
      "\\plain\\f0\\fs20 Boat\\tab T\\tab     Unknown\\tab 500.00\\tab -500.00\\par",
      "\\plain\\f0\\fs20 Visa\\tab H\\tab " + std::string(11, ' ') + "\\tab 5,000.00\\tab -5,000.00\\par",
      "\\plain\\f0\\fs20 Caf\\'e9 shares\\tab W\\tab 100.00\\tab " + std::string(12, ' ') + "\\tab 100.00\\par",
      "TOTAL ASSETS:\\tab $39,600.00", "TOTAL OTHER DEBTS:\\tab $5,000.00", "NET WORTH:\\tab $34,600.00",
      "\\plain\\f0\\fs18 \\qc *Ownership: H=Husband  W=Wife  J=Joint  C=With Child  T=With Third Party\\par"},
     {"Real Estate \\tab - None", "Vehicles \\tab - None"}},
    {"NegativeNetWorth", false,
     [](AffidavitFixture& f) { f.store("lessotherdebts", {assetRow("Loan", 'J', "", "700.00")}); },
     {"NET WORTH:\\tab -$700.00"},
     {}},
    {"OnlyCustodialRetainer", false,
     [](AffidavitFixture& f) { f.caserecord.retainer2 = "1500"; },
     {"\\plain\\f0\\fs20 Lawyer Retainer Fee \\par" + CRLF + "\\pard \\tx1500\\tqr\\tx5800\\tqr\\tx7500\\tqr\\tx9200" +
          CRLF + "\\plain\\f0\\fs20\\tab Mary Smith\\tab 1500.00\\tab 0.00\\tab 1500.00\\par" + CRLF + RULE,
      "TOTAL ASSETS:\\tab $1,500.00"},
     {"John Smith\\tab"}},
    {"IncomeBlocks", false,
     [](AffidavitFixture& f) {
       // A second employer gets a source line of its own below the first, with two tabs in place
       // of the "Source:" label.
       f.caserecord.remp2name = "Night Shop";
       f.caserecord.otherdesca2 = "rent";
       f.caserecord.otheramounta2 = "1200";
       f.caserecord.otherdescb1 = "gifts";
       f.caserecord.otheramountb1 = "300";
       // Entered deductions are monthly amounts and come off the net as they stand: 1,000 - 20 -
       // 30 = 950. The figures of the calculation are yearly and are divided by 12, as in 24,000 /
       // 12 = 2,000 gross and -180 / 12 = -15 state tax.
       f.caserecord.disability2 = "20.00";
       f.caserecord.deductiondesca2 = "Tools";
       f.caserecord.deductionamounta2 = "30.00";
       f.caserecord.deductiondescb2 = "Zero";
       // A described deduction with a zero amount gets no row, which the absent piece "\tab
       // Zero\par" checks.
       f.caserecord.deductionamountb2 = "0.00";
       // Set through extra because sharedFigures() writes add1 as 0. The yearly 1620 gives the row
       // of 135.00 for John Smith, while his net stays at 3,500. Capturing f by reference holds
       // because the function is stored in that same fixture.
       f.extra = [&f] { f.calcstate.add1 = 1620; };
     },
     {"\\plain\\f0\\fs20 \\qc DIVISION II - CURRENT INCOME AND EXPENSES\\par\\par" + CRLF + "\\pard \\ql",
      "\\plain\\f0\\fs20 A.\\tab Income sources for Mary Smith\\par" + CRLF + "\\par",
      "\\plain\\f0\\fs20\\tab Source:\\tab City Library\\par" + CRLF + "\\plain\\f0\\fs20\\tab\\tab Night Shop\\par" +
          CRLF + "\\plain\\f0\\fs20\\tab\\tab including rent of $1200\\par" + CRLF + "\\par" + CRLF + "\\par" + CRLF +
          "\\pard \\tx360\\tqr\\tx2300\\tx2450",
      "\\plain\\f0\\fs20\\tab Gross:\\tab $2,000.00\\tab per month\\par",
      "\\plain\\f0\\fs20\\tab Net:\\tab $950.00\\tab per month\\par",
      "\\plain\\f0\\fs20\\tab 0.00\\tab Federal Tax with self plus 1 dependent exemption\\par",
      "\\plain\\f0\\fs20\\tab -15.00\\tab State Tax\\par",
      "\\plain\\f0\\fs20\\tab 141.67\\tab Child care expenses less tax credits\\par",
      "\\plain\\f0\\fs20\\tab 20.00\\tab Disability and Unemployment Insurance\\par",
      "\\plain\\f0\\fs20\\tab 30.00\\tab Tools\\par",
      "\\plain\\f0\\fs20 B.\\tab Income Sources for John Smith\\par\\par",
      "\\plain\\f0\\fs20\\tab\\tab including gifts of  $300\\par\\par",
      "\\plain\\f0\\fs20\\tab 316.67\\tab Federal Tax with self plus 2 dependent exemptions\\par",
      "\\plain\\f0\\fs20\\tab 100.00\\tab Mandatory Pension Deduction\\par",
      "\\plain\\f0\\fs20\\tab Net:\\tab $3,500.00\\tab per month\\par",
      "\\plain\\f0\\fs20\\tab 135.00\\tab Qualified Additional Dependents\\par" + CRLF + "\\par" + CRLF +
          "\\par\\par" + CRLF + "\\pard \\tx360" + CRLF + "\\plain\\f0\\fs20 C.\\tab Residential Arrangements",
      "\\plain\\f0\\fs20\\tab   Mother\\par\\par"},
     {"\\tab Zero\\par"}},
    // The deductions entered on the main screen, a twelfth of each a row, in the affidavit's
    // order; two of the prior obligations share a row.
    {"EnteredDeductionsEachOnTheirRow", false,
     [](AffidavitFixture& f) {
       // The fields are set in another order than the rows appear, and the expected rows form one
       // unbroken string, so both their order and their adjacency are checked. For example 240 /
       // 12 = 20.00 for the pension, which comes before 120 / 12 = 10.00 for the union dues.
       f.caserecord.uniondues1 = "120";
       f.caserecord.pension1 = "240";
       f.caserecord.medins1 = "360";
       f.caserecord.unreimbmed1 = "12";
       // Shares its row with priorss1 below: (600 + 1200) / 12 = 150.00. The priorms1 amount keeps
       // a row of its own, 2400 / 12 = 200.00.
       f.caserecord.priorcs1 = "600";
       f.caserecord.priorss1 = "1200";
       f.caserecord.priorms1 = "2400";
     },
     {DEDUCTION + "20.00\\tab Mandatory Pension Deduction\\par" + CRLF + DEDUCTION + "10.00\\tab Union Dues\\par" + CRLF +
      DEDUCTION + "30.00\\tab Dependent Health Insurance\\par" + CRLF + DEDUCTION +
      "1.00\\tab Actual Medical Support Paid\\par" + CRLF + DEDUCTION +
      "150.00\\tab Prior obligation of child/spouse support paid\\par" + CRLF + DEDUCTION +
      "200.00\\tab Prior obligation of medical support\\par"},
     {}},
    // Texts too wide for their columns wrap inside them; the amounts stay on the last line.
    {"LongTextsWrapInsideTheirColumns", false,
     [](AffidavitFixture& f) {
       // The name breaks after "Margaret Elizabeth"; only the second line carries the retainer's
       // three amounts, so they stay level with the end of the name.
       f.caserecord.name2 = "Margaret Elizabeth Montgomery-Fitzgerald Worthington";
       f.caserecord.retainer2 = "1500";
       // This description is 28 characters long and is followed by two blanks, filling the same 30
       // columns as the short ones in the next case. It stays whole in the text, since a table
       // cell wraps by itself.
       f.store("installmentdebts", {installmentRow("FIRST NATIONAL BANK WWW CARD", "250.00", "9000.00")});
     },
     {"\\plain\\f0\\fs20\\tab Margaret Elizabeth\\par" + CRLF +
          "\\plain\\f0\\fs20\\tab Montgomery-Fitzgerald Worthington\\tab 1500.00\\tab 0.00\\tab 1500.00\\par",
      // the installment rows are a table whose cells wrap their text
      "\\pard\\intbl\\plain\\f0\\fs20 FIRST NATIONAL BANK WWW CARD  \\cell\\pard\\intbl\\qr\\plain\\f0\\fs20 $250.00"
      "\\cell\\pard\\intbl\\qr\\plain\\f0\\fs20 $9,000.00\\cell\\row"},
     {}},
    {"ExpensesAndInstallments", false,
     [](AffidavitFixture& f) {
       // An expense of 0.00 gets no row, so "Electricity" must be absent. The other amounts add up
       // to 650.00 + 12.50 = 662.50; only the total carries a dollar sign, which is why "$650.00"
       // must be absent too.
       f.store("houseexpenses", {expenseRow("Electricity, Oil, Gas", "0.00"), expenseRow("House Payment or Rent", "650.00")});
       f.store("miscexpenses", {expenseRow("Stamps", "12.50")});
       // The total adds the balances, not the monthly payments: 9,000 + 0 = 9,000. Unlike a zero
       // expense, a zero balance keeps its row, printed as 0.00 without a dollar sign, and the
       // empty payment becomes ten blanks.
       f.store("installmentdebts",
               {installmentRow("Car", "250.00", "9000.00"), installmentRow("Dentist", "", "0.00")});
     },
     {"\\pard \\tx360\\tqr\\tx6000" + CRLF + "\\plain\\f0\\fs20\\tab House Payment or Rent         \\tab 650.00\\par",
      "\\plain\\f0\\fs20\\tab Stamps" + std::string(24, ' ') + "\\tab 12.50\\par",
      "TOTAL MONTHLY EXPENSES:\\tab $662.50\\par",
      // a table with the headings in a row repeated on each page, then a row per debt
      "\\trowd\\trhdr\\trgaph0\\trleft360\\cellx2440\\cellx4000\\cellx6000" + CRLF +
          "\\pard\\intbl\\plain\\f0\\fs20 \\cell\\pard\\intbl\\qr\\plain\\f0\\fs20 Monthly Payment\\cell"
          "\\pard\\intbl\\qr\\plain\\f0\\fs20 Balance Due\\cell\\row" + CRLF +
          "\\trowd\\trgaph0\\trleft360\\cellx2440\\cellx4000\\cellx6000",
      "\\pard\\intbl\\plain\\f0\\fs20 Car" + std::string(27, ' ') +
          "\\cell\\pard\\intbl\\qr\\plain\\f0\\fs20 $250.00\\cell\\pard\\intbl\\qr\\plain\\f0\\fs20 $9,000.00\\cell\\row",
      "\\pard\\intbl\\plain\\f0\\fs20 Dentist" + std::string(23, ' ') + "\\cell\\pard\\intbl\\qr\\plain\\f0\\fs20 " +
          std::string(10, ' ') + "\\cell\\pard\\intbl\\qr\\plain\\f0\\fs20 0.00\\cell\\row",
      "PAYMENTS AND OTHER DEBTS:\\tab $9,000.00\\par"},
     {"Electricity", "             None", "None" + CRLF + "\\par\\par", "$650.00"}},
    {"OnlyAttorneyFeesRequested", false,
     [](AffidavitFixture& f) { f.caserecord.reqattorneyfees = "2000.00"; },
     {"\\pard \\keepn\\tx360\\tqr\\tx2000\\tx2150" + CRLF + "\\plain\\f0\\fs20 AFFIANT REQUESTS:\\par" + CRLF + "\\par" +
          CRLF + "\\plain\\f0\\fs20\\tab\\tab $2,000.00\\tab per month attorney fees\\par" + CRLF + "\\par" + CRLF +
          "\\par"},
     {"child support\\par", "alimony"}},
    {"EnteredTextIsEscaped", false,
     [](AffidavitFixture& f) {
       // The caption needs upper-casing before escaping: the accented letter becomes its capital,
       // \'c9, and only then an RTF code. In the other order the letters of the escape itself
       // would be changed.
       f.caserecord.name1 = "Jos\xC3\xA9 {x}";
       // Entered text that looks like RTF has to be printed as text. Unescaped, this county would
       // end a paragraph and close the document's group in the middle of the caption.
       f.caserecord.county = "Polk\\par}";
       f.caserecord.physicalcare = "}{\\page";
       f.mainscreen.firmname = "A\\B {C}";
     },
     {"IN THE IOWA DISTRICT COURT FOR POLK\\\\PAR\\} COUNTY", "JOS\\'c9 \\{X\\}", "\\tab   \\}\\{\\\\page\\par",
      "Prepared by A\\\\B \\{C\\}"},
     {}},
    {"AlteredLeavesOutDivisionOneAndExpenses", true,
     [](AffidavitFixture& f) {
       // The entries down to the rent fill sections that the full affidavit would print, so the
       // absent pieces show that the altered form leaves them out and not merely that they were
       // empty.
       f.store("realestate", {assetRow("Farm", 'J', "1000.00", "0.00")});
       f.store("houseexpenses", {expenseRow("Rent", "650.00")});
       f.store("installmentdebts", {installmentRow("Car", "250.00", "9000.00")});
       f.caserecord.retainer1 = "500";
       f.caserecord.reqchildsupport = "400";
       f.caserecord.otherdesca1 = "rent";
       f.caserecord.otheramounta1 = "1200";
       // The altered form still takes entered deductions off the net, including the next one,
       // which has no description: 3,500 - 10 - 5 = 3,485.
       f.caserecord.disability1 = "10.00";
       f.caserecord.deductionamountb1 = "5.00";
       // Here the yearly 1620 has no row and its twelfth is added to the net instead: 1,000 + 135
       // = 1,135. In the full affidavit of the IncomeBlocks case the same figure has a row and
       // leaves the net alone.
       f.extra = [&f] { f.calcstate.add2 = 1620; };
     },
     {" matter, being first duly sworn, state that the following" + CRLF + " is a true and complete statement of my" +
          CRLF + " present income" + CRLF + " as of the " + CRLF + "3rd day of March, 2006.",
      "\\plain\\f0\\fs20\\tab Respondent.\\par\\par\\par",
      "\\par\\par" + CRLF + "\\pard \\ql" + CRLF + "\\pard \\tx360" + CRLF + "\\plain\\f0\\fs20 A.\\tab",
      "\\plain\\f0\\fs20\\tab Net:\\tab $1,135.00\\tab per month\\par",
      "\\plain\\f0\\fs20\\tab Net:\\tab $3,485.00\\tab per month\\par",
      "\\plain\\f0\\fs20\\tab\\tab \\par" + CRLF + "\\pard \\tx360\\tqr\\tx2300\\tx2450",
      "Disability and Unemployment Insurance\\par" + CRLF + "\\par" + CRLF + "\\pard \\tx360" + CRLF +
          "\\plain\\f0\\fs20 B.",
      "\\plain\\f0\\fs20\\tab Do the children reside in the family dwelling or elsewhere? Family Dwelling\\par\\par" +
          CRLF + "\\par" + CRLF + "\\par" + CRLF + "\\pard \\keepn\\tx5000",
      "Drussel & Karvey Publishing"},
     {"DIVISION I", "DIVISION II", "ASSETS", "Farm", "Rent", "Car", "None", "Lawyer Retainer", "AFFIANT REQUESTS",
      "including", "Qualified Additional Dependents", "Prepared by Drussel & Karvey\\par", "assets and liabilities"}},
};

// Names each test after its case in place of a running number, so adding a case in the middle of
// the table does not rename the others.
INSTANTIATE_TEST_SUITE_P(Affidavit, AffidavitPieces, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PieceCase>& i) { return std::string(i.param.name); });

// Both builds share one calcstate. The first leaves 250 of cash plus the 100 retainer, 350 in all.
// The second sets the assets to 0 although the same rows are still stored, and leaves the expense
// total as the first build wrote it.
TEST_F(AffidavitFixture, TotalsAreLeftForTheClientFileAndTheAlteredFormResetsAssets) {
  store("cashandbank", {assetRow("Checking", 'J', "250.00", "")});
  store("houseexpenses", {expenseRow("Rent", "650.00")});
  caserecord.retainer1 = "100";
  builder().dofinancialaffidavit();
  EXPECT_DOUBLE_EQ(calcstate.totalassets.num(), 350);
  EXPECT_EQ(calcstate.totalex.str(), "$650.00");
  builder().deb();
  EXPECT_DOUBLE_EQ(calcstate.totalassets.num(), 0);
  EXPECT_EQ(calcstate.totalex.str(), "$650.00");
}

// The petitioner is left empty so that a build which filled in a default for it would be noticed.
// The snapshot is a copy taken after the setup, and one comparison at the end covers both
// variants.
TEST_F(AffidavitFixture, BuildingChangesNothingOfTheCase) {
  store("realestate", {assetRow("Farm", 'J', "1000.00", "0.00")});
  caserecord.petitioner = "";
  const Caserecord before = caserecord;
  builder().dofinancialaffidavit();
  builder().deb();
  EXPECT_TRUE(caserecord.sameValues(before));
}

TEST_F(AffidavitFixture, AFailedCalculationBuildsNothing) {
  // A marker text: it must survive, which shows that the old document is not cleared before the
  // calculation has succeeded.
  calcstate.fhh = "previous document";
  calcError = 53;
  dialogs.expectMessage("An error occured generating the Financial Affidavit.  Error code: 53, ");
  builder().dofinancialaffidavit();
  EXPECT_EQ(fhh(), "previous document");
  // previewPaths rather than previewed, because the viewer records a path there even when it
  // refuses the file; an empty list means that no preview was attempted at all.
  EXPECT_TRUE(viewer.previewPaths.empty());
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "~Financial_Affidavit.tmp"));
}

TEST_F(AffidavitFixture, AFileInUseIsWrittenUnderATimeStampedName) {
  int attempts = 0;
  // Only the first attempt fails; the next one really writes, so the file can be read back below.
  // Any non-zero result stands for a failed write here, and the builder answers it with a second
  // name.
  context.write = [&](const std::string& path, const std::string& text) {
    if (++attempts == 1) return 70;
    return writeDocumentFile(path, text);
  };
  builder().dofinancialaffidavit();
  ASSERT_EQ(viewer.previewed.size(), 1u);
  // The time comes from fixedClock(), 15:07:09, written in twelve-hour form with hyphens in place
  // of colons, which file names cannot hold on every platform.
  EXPECT_EQ(viewer.previewed[0], "~Financial_Affidavit_at_3-07-09PM.tmp");
  // The file holds the document text plus one line end, which is not part of calcstate.fhh.
  EXPECT_EQ(readFileBytes(folder.path() + viewer.previewed[0]), fhh() + "\r\n");
}

TEST_F(AffidavitFixture, APreviewThatCannotLoadHandsTheFileToTheWordProcessor) {
  // The viewer now returns false from showInPreview() and leaves previewed empty, so the file has
  // to go to startWordProcessor(), with its full path and not just its name.
  viewer.previewTakesFiles = false;
  builder().deb();
  ASSERT_EQ(viewer.handedToWordProcessor.size(), 1u);
  EXPECT_EQ(viewer.handedToWordProcessor[0], folder.path() + "~Financial_Affidavit.tmp");
}

}  // namespace
}  // namespace nvq::testing

namespace nvq::testing {
namespace {

// The credit line of the altered affidavit carries the publisher's telephone number from
// the installation's contact lines, which the About box shows; without them it has none.
TEST_F(AffidavitFixture, TheAlteredCreditLineCarriesThePublishersTelephone) {
  // The \par directly after "Publishing" matters: a line that went on with a telephone number
  // would not match. No contact file exists yet, as the program folder starts out empty.
  const std::string creditWithout = "\\plain\\f0\\fs12\\par\\par\\par Prepared with Norvane 2006, Drussel & Karvey Publishing\\par";
  builder().deb();
  EXPECT_NE(fhh().find(creditWithout), std::string::npos);

  // The lines before the telephone are near misses: a suite number, a postal code with its
  // four-digit extension, a fax number and an e-mail address with digits in it. The right line has
  // blanks around it that must be trimmed, and a second number after it that must be ignored.
  ASSERT_TRUE(writeTextLines(folder.path() + "nvq-publisher.txt",
                             {"100 Court Ave, Suite 5", "Des Moines, IA  50309-1234", "Fax: (515) 555-0111",
                              "orders515-555-0122@example.com", " Telephone: (515) 555-0100 ", "1-800-555-0199"}));
  builder().deb();
  EXPECT_NE(fhh().find("\\plain\\f0\\fs12\\par\\par\\par Prepared with Norvane 2006, Drussel & Karvey Publishing, "
                       "Telephone: (515) 555-0100\\par"),
            std::string::npos)
      << fhh().substr(fhh().size() - 200);
  // The full affidavit keeps the preparing firm's line.
  builder().dofinancialaffidavit();
  // The contact file is still in the folder, so this shows that the full affidavit does not use
  // it. Each build replaces the text in fhh(), so the number from the build before cannot be found
  // here.
  EXPECT_NE(fhh().find("Prepared by Drussel & Karvey\\par"), std::string::npos);
  EXPECT_EQ(fhh().find("555-0100"), std::string::npos);
}

TEST(PublisherTelephone, TakesTheFirstLineWithATelephoneNumber) {
  // The first matching line wins, even though a later one also holds a number, and a leading "1-"
  // is kept as part of the result.
  EXPECT_EQ(publisherTelephone({"Drussel & Karvey Publishing", "1-800-555-0199", "(515) 555-0100"}), "1-800-555-0199");
  // Dots are accepted as separators, and a fax line is skipped whatever the case of the word.
  EXPECT_EQ(publisherTelephone({"Des Moines, IA 50309-1234", "FAX 515.555.0111", "515.555.0100"}), "515.555.0100");
  // A run of eight digits without separators is not taken for a telephone number. With no match,
  // as with no lines at all, the result is an empty string.
  EXPECT_EQ(publisherTelephone({"PO Box 12345678", "sales@example.com"}), "");
  EXPECT_EQ(publisherTelephone({}), "");
}

}  // namespace
}  // namespace nvq::testing
