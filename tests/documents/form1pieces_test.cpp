// The pieces of Worksheet Form 1 that differ by builder, parent and case, each checked in
// the document that one build produces.
#include <gtest/gtest.h>

#include "form1fixture.h"

namespace nvq::testing {
namespace {

// Raw string literals leave \r and \n as plain letters, so line ends are spliced in from this
// constant. A piece joined with it also proves that its lines follow one another with nothing in
// between.
const std::string CRLF = "\r\n";

// A row of the table: what to change in the fixture, and what the resulting document must and must
// not contain. The fields are filled by position, so their order matters to each entry of kCases.
struct PieceCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits or underscores, as GoogleTest demands.
  const char* name;
  // Runs inside the test body, after the fixture is set up and before the form is built. A nullptr
  // means the fixture's own values are used unchanged.
  std::function<void(Form1Fixture&)> setup;
  // Pieces are looked up one by one from the start of the document, so their order in this list is
  // not checked. Order is proved only inside a single piece.
  std::vector<std::string> present;
  // An entry passes merely by not being found, so it has to match the builder's spelling and
  // spacing exactly to prove anything. Short fragments are the stronger choice here, because they
  // rule out more variants.
  std::vector<std::string> absent;
};

// GoogleTest prints the parameter when a case fails; without this operator it would fall back to a
// dump of the object's bytes. It has to sit in the namespace of PieceCase to be found by
// argument-dependent lookup.
std::ostream& operator<<(std::ostream& os, const PieceCase& c) { return os << c.name; }

// The fixture already brings the GoogleTest base class, so only the parameter interface is added.
// Deriving from TestWithParam as well would bring in that base a second time.
class Form1Pieces : public Form1Fixture, public ::testing::WithParamInterface<PieceCase> {};

// Each case gets a fresh fixture, so changes made by one setup do not reach the next. The body
// applies the setup, builds the form once and then searches the text of that single document.
TEST_P(Form1Pieces, BuildsThePiecesOfItsCase) {
  const PieceCase& c = GetParam();
  // An empty std::function throws when called, hence the check. The setup must come before
  // doform1, as the records it changes are the input of the build.
  if (c.setup) c.setup(*this);
  builder().doform1();
  // ASSERT ends the test here, since searching for pieces means little if no worksheet was
  // produced. The count must be exactly one, so a form shown twice fails too.
  ASSERT_EQ(viewer.previewed.size(), 1u) << "the worksheet was not shown";
  // EXPECT lets the loop go on, so one run reports all the missing pieces of a case. The search is
  // exact: letter case, blanks and the order of control words all count.
  for (const auto& piece : c.present)
    EXPECT_NE(fhh().find(piece), std::string::npos) << "missing: " << piece;
  for (const auto& piece : c.absent)
    EXPECT_EQ(fhh().find(piece), std::string::npos) << "unexpected: " << piece;
  // Checked in each case, whatever its lists hold, because a brace dropped or added by an optional
  // section damages the whole RTF document even when the searched pieces are all there.
  EXPECT_TRUE(bracesBalance(fhh())) << "the document is not one closed group";
}

// Changes to calculated figures go through this helper, while changes to the records are made
// directly in the setup. It only stores the change in the fixture's extra hook and does not touch
// calcstate itself. A second call replaces the first, so a case puts all its figures into one
// lambda.
void set(Form1Fixture& f, std::function<void(CalcState&)> figures) {
  // The callback is copied into the lambda because the parameter is gone once set returns. The
  // fixture is held by reference, which works because it lives until the test ends.
  f.extra = [&f, figures] { figures(f.calcstate); };
}

// The first entry walks through nearly the whole form with the fixture's values; later ones change
// a few fields and check the affected text. Suffix 1 marks the noncustodial parent's fields and
// suffix 2 the custodial parent's, whoever petitions. The expected amounts agree with each other:
// 4,800 less 1,000 of credits gives 3,800 of federal tax, and 3,000 less 600, 450 and 250 gives
// 1,700 of child care. The table must stay below CRLF, since objects in one source file are
// initialized in order of definition.
const PieceCase kCases[] = {
    {"NoncustodialPetitioner",
     nullptr,
     {
         // heading and section I (noncustodial parent, petitioner)
         R"(\pard\qc\f1\b0\fs20\b )" + CRLF + R"(\b0\b FORM 1\par)" + CRLF +
             R"(CHILD SUPPORT GUIDELINES WORKSHEET\b0        Petitioner's Exhibit A\par)" + CRLF +
             R"(\plain\pard Docket No: DM 1234\par)" + CRLF +
             R"(\pard \tx360\plain\fs20\f0\b I.\tab NET MONTHLY INCOME OF PETITIONER\b0, JOHN SMITH\par)" + CRLF +
             R"(\plain\fs20\f0\f0\b\tab\tab (claiming 2 children as tax dependents)\fs10\par)" + CRLF +
             R"(\pard \tx360\plain\fs20\f0\b A.\tab Sources and Amounts of Annual Income:\b0\par)" + CRLF +
             R"(\pard \tx720\tqr\tx7700\plain\fs20\f0 \tab Acme Tools \tab 50000\par)" + CRLF +
             R"(\pard \tx6300\tqr\tx8800\plain\fs20\f0 \tab TOTAL:\tab $52,000.00\par)",
         R"(\pard \tx360 \tqr \tx6880\plain\fs20\f0\f0 \tab Gross Annual Taxable Income    ($2,000.00 untaxed)\tab $50,000.00\par)",
         R"(\pard \tx720 \tqr \tx7000\plain\fs20\f0\f0 \tab less 1/2 self-employment (FICA) tax: \tab <0.00>\par)",
         R"(\plain\fs20\f0\f0 \tab less federal adjustments to income \par\pard \tx720 \tqr \tx7000\plain\fs20\f0 \tab less personal exemptions,  self plus 2 dependents \tab<9,900.00>\par)",
         R"(\pard \tx1080\tqr\tx7000\plain\fs20\f0 \tab filing as Single \tab <5,150.00>\par)",
         R"(\pard \tx360\tqr\tx6880\plain\fs20\f0 \tab Federal Tax Liability:\tab $4,800.00\par\pard \tx360 \tx720\tqr\tx7000\plain\fs20\f0 \tab Federal Tax Credits   \tab <1,000.00>\par)",
         R"(\pard \tx360\tqr\tx8920\plain\fs20\f0 \tab Final federal tax liability:\tab <3,800.00>\par)",
         R"(\pard \tx1080\tqr\tx7000\plain\fs20\f0 \tab filing as Single \plain\fs20\f0\tqr\tx7000 \tab <1,650.00>\par)",
         R"(\pard \tx720\tqr\tx4800\plain\fs20\f0 \tab plus school district surtax (7%)\tab 165.20\par)",
         R"(\pard \tx720\tqr\tx4920\plain\fs20\f0 \tab less tax credits\tab <40.00>\par)",
         R"(\pard \tx360\tqr\tx8920\plain\fs20\f0 \tab Final state tax liability:\tab <2,505.20>\par)",
         R"(\pard \tx360\plain\fs20\f0 \tab Income not subject to FICA:  $2,000.00\par)",
         R"(\pard \tx360\plain\fs20\f0 \tab Applicable rate (7.65% or 15.3% as adjusted)\par)",
         R"(\pard \tx360\tqr\tx8920\plain\fs20\f0 \tab 1. Union dues:\tab <300.00>\par\pard \tx360\tqr\tx8920\plain\fs20\f0 \tab 2. Mandatory Pension:\tab <1,200.00>\par)",
         R"(\tab 6. Court-ordered spousal / medical support obligations:\tab <150.00>\par)",
         R"(\tab 7. Deductions for 0 additional qualified dependents:\tab <0.00>\par)",
         R"(\pard \tx360\tqr\tx8920\plain\fs20\f0 \tab Net child care expenses: \tab <0.00>\par)",
         R"(\pard \tqr\tx8800\plain\fs20\f0\b Average Monthly Income: (Petitioner)\b0\tab $3,500.00\par)" + CRLF +
             R"(\page)" + CRLF + R"(\pard \plain\fs20\f0 Child Support Guidelines Worksheet (\i cont'd\i0)\par\par)" +
             CRLF + R"(\pard \ql\tx360\plain\fs20\f0\b II.\tab NET MONTHLY INCOME OF RESPONDENT\b0, MARY SMITH\par)",
         // section II (custodial parent, respondent)
         R"(\plain\fs20\f0\f0\b\tab\tab (claiming 1 child as tax dependents)\fs10\par)" + CRLF +
             R"(\pard \tx360\plain\fs20\f0\f0\b A.\tab Sources and Amounts of Annual Income:\b0\par)" + CRLF +
             R"(\pard \tx720\tqr\tx7700 \plain\fs20\f0 \tab City Library\tab 24000\par)" + CRLF +
             R"(\pard \tx6300\tqr\tx8800\plain\fs20\f0\f0 \tab TOTAL:\tab $24,000.00\par)",
         R"(\plain\fs20\f0\f0 \tab Gross Annual Taxable Income \tab $24,000.00\par)",
         R"(\plain\fs20\f0\f0 \tab less 1/2 self-employment (FICA) tax \tab <0.00>\par)",
         R"(\pard \tx1080\tqr\tx7000\plain\fs20\f0 \tab filing as Head of Household \tab <7,550.00>\par)",
         R"(\pard \tx720\tqr\tx4800\plain\fs20\f0 \tab plus school district surtax (0%)\tab 0.00\par)",
         R"(\pard \tx720\tqr\tx4920\plain\fs20\f0 \tab less tax credits\tab <0.00>\par)",
         R"(\pard \tx720\tqr\tx4800\plain\fs20\f0 \tab plus child care tax credit refund\tab 250.00\par)" + CRLF +
             R"(\pard \tx360\tqr\tx8800\plain\fs20\f0 \tab Final state tax liability:\tab 180.00\par)",
         R"(\plain\fs20\f0 \tab Applicable rate (7.65% wages or 15.3% self-employment as adjusted)\par)",
         R"(\tab 8. Child care expenses: (present action)\tab $3,000.00\par\pard \tx720\tqr\tx7000\plain\fs20\f0 \tab less federal tax credits:\tab <600.00>\par)",
         R"(\tab less state tax credits:\tab <450.00>\par\pard \tx720\tqr\tx7000\plain\fs20\f0 \tab less state tax refund:\tab <250.00>\par)",
         R"(\tab Net child care expenses: (1 child)\tab <1,700.00>\par)",
         R"(\plain\fs20\f0\b Average Monthly Income: (Respondent)\b0\tab $1,000.00\par)" + CRLF + R"(\page)" + CRLF +
             R"(\plain\fs20\f0 Child Support Guidelines Worksheet (\i cont'd\i0)\par\par)",
         // section III normal form and section IV without visitation
         R"(\pard \tx360\plain\f0\fs20\b III.\tab CALCULATION OF THE GUIDELINE AMOUNT OF SUPPORT \b0\par)" + CRLF +
             R"(\pard \par)" + CRLF +
             R"(\pard \tx360\tqr\tx7450\plain\fs20\f0 A.\tab Custodial parent's net monthly income: \tab$1,000.00\par)" + CRLF +
             R"(\pard \tx360\tqr\tx8700\plain\fs20\f0\tab Noncustodial parent's net monthly income:\tab $3,500.00\par\par)" + CRLF +
             R"(\pard \tx360\tx7100\plain\fs20\f0 B.\tab Number of children for whom support is sought: \tab 2\par\par)" + CRLF +
             R"(\pard \tx360\tqr\tx8850\plain\fs20\f0 \tab Guideline percentage\tab  22.75%\par)" + CRLF + R"(\par)" + CRLF +
             R"(\pard \tx360\tqr\tx8700\plain\fs20\f0 C.\tab Guideline monthly amount of support\tab $400.00\par)" + CRLF +
             R"(\par)" + CRLF + R"(\pard \tx360\plain\f0\fs20\b IV.  EXTRAORDINARY VISITATION ADJUSTMENT )" + CRLF +
             R"(\b0  \par\tab (only if court-ordered visitation exceeds 127 overnights per year)  - None\par\par)" + CRLF +
             R"(\pard \tx360)" + CRLF,
         // section V
         R"(\plain\f0\fs20\b V. SPECIAL FINDINGS\b0\par)" + CRLF + R"(\par)" + CRLF +
             R"(\pard \tx360\plain\fs20\f0 A.\tab Income imputed to Respondent:  15000\par\par)" + CRLF +
             R"(\pard \tx360\plain\fs20\f0 \tab Income imputed to Petitioner:  20000\par\par)" + CRLF +
             R"(\pard \tx360\plain\fs20\f0 B.\tab Estimated income of Respondent:  24000\par\par)" + CRLF +
             R"(\pard \tx360\plain\fs20\f0 \tab Estimated income of Petitioner:  52000\par)" + CRLF + R"(\par)" + CRLF +
             R"(\pard \tx360\plain\fs20\f0 C.\tab Deviations made from Child Support Guidelines:\par)" + CRLF + R"(\par)" +
             CRLF + R"(\pard \tx360\tqr\tx8800\plain\fs20\f0 D.\tab Requested amount of child support \tab $400.00 per month\par)",
         // sworn statement, certificate, footer
         R"(\keepn  STATE OF IOWA, COUNTY OF POLK:   ss:\par\par)" + CRLF +
             R"(\pard \keepn\tx1080\plain\f0\fs20\tab I, JOHN SMITH, do hereby swear or affirm that the foregoing)",
         R"( information available to me at this time.\par\par\par)" + CRLF +
             R"( Date: __________________         __________________________________________\par)" + CRLF +
             R"(\pard \keepn\tx5000\plain\f0\fs20\tab (Petitioner)\par)",
         R"(\pard \keepn\tx720\plain\f0\fs20\tab The undersigned attorney for the Petitioner hereby certifies that)",
         R"(\pard \keepn\tx4000\plain\fs20\f0 \tab Ann Lawyer, PIN# AT0001\par)" + CRLF +
             R"(\pard \keepn\tx4000\plain\fs20\f0 \tab (Attorney for Petitioner)\par)" + CRLF +
             R"(\pard \keepn\tx4000\plain\f0\fs20 \tab Lawyer & Lawyer\par)" + CRLF + R"(\pard \keepn )" + CRLF +
             R"(\plain\f0\fs12\par\par\par Prepared by Drussel & Karvey\par)" + CRLF + "} " + CRLF,
     },
     {"less spousal support", "VI. UNCOVERED", "\\pard \\f20\\qc", "This child support is owed by",
      "*Claiming kids", " owes "}},

    {"CustodialPetitioner",
     [](Form1Fixture& f) { f.caserecord.petitioner = "C"; },
     {
         R"(\pard \f20\qc)" + CRLF + R"(\b0\b FORM 1 \par \tx2300 \tx7000)" + CRLF +
             R"( \b CHILD SUPPORT GUIDELINES WORKSHEET \b0\tab Petitioner's Exhibit A \par )" + CRLF +
             R"(\pard\plain\fs20\f0 Docket No: DM 1234\par )" + CRLF +
             R"(\pard \tx360\plain\fs20\f0\f0\b I.\tab NET MONTHLY INCOME OF PETITIONER\b0, MARY SMITH\par)" + CRLF +
             R"(\plain\fs20\f0\f0\b\tab\tab (claiming 1 child as tax dependents)\fs10\par)",
         R"(\pard \tx720\tqr\tx4800\plain\fs20\f0 \tab plus school district surtax (0%) \tab 0.00\par)",
         R"(\plain\fs20\f0\b Average Monthly Income: (Petitioner)\b0\tab $1,000.00\par)" + CRLF + R"(\page)" + CRLF +
             R"(\par\plain\fs20\f0 )" + CRLF +
             R"(\plain\fs20\f0 Child Support Guidelines Worksheet (\i cont'd\i0)\par\par)" + CRLF +
             R"(\pard \ql \tqr \tx7500\pard \tx360\plain\fs20\f0\b II.\tab NET MONTHLY INCOME OF RESPONDENT\b0, JOHN SMITH\par)" +
             CRLF + R"(\plain\fs20\f0\f0\b\tab\tab (claiming 2 children as tax dependents)\fs10\par)",
         R"(\plain\fs20\f0 \tab Federal Tax Credits        \tab <1,000.00>\par)",
         R"(\tab plus school district surtax (7%)\tab 165.20\par)",
         R"(\plain\fs20\f0\b Average Monthly Income: (Respondent)\b0\tab $3,500.00\par)",
         R"(A.\tab Income imputed to Respondent:  20000\par\par)",
         R"(\tab Income imputed to Petitioner:  15000\par\par)",
         R"(B.\tab Estimated income of Respondent:  52000\par\par)",
         R"(\tab Estimated income of Petitioner:  24000\par)",
         R"(\tab I, MARY SMITH, do hereby swear)",
     },
     {"\\pard\\qc\\f1", "Federal Tax Credits   \\tab"}},

    {"EmptyPetitionerIsTheCustodialParent",
     [](Form1Fixture& f) { f.caserecord.petitioner = ""; },
     {R"(\pard \tx360\plain\fs20\f0\f0\b I.\tab NET MONTHLY INCOME OF PETITIONER\b0, MARY SMITH\par)"},
     {"\\pard\\qc\\f1"}},

    {"UnknownPetitionerHasNoSectionsIAndII",
     [](Form1Fixture& f) { f.caserecord.petitioner = "X"; },
     {R"(\fs20 )" + CRLF + R"(\plain\fs20\f0 Child Support Guidelines Worksheet (\i cont'd\i0)\par\par)" + CRLF +
      R"(\pard \tx360\plain\f0\fs20\b III.)"},
     {"NET MONTHLY INCOME", "I, JOHN", "I, MARY"}},

    {"RespondentRepresentedWithoutDocket",
     [](Form1Fixture& f) {
       // Changes the exhibit label, the person who swears and the attorney's certificate together.
       // The petitioner is still the noncustodial parent, so the custodial parent now signs.
       f.caserecord.represent = "Respondent";
       // The docket text goes away but its paragraph mark stays, so an empty line is expected
       // between the title and section I.
       f.caserecord.docket = "";
     },
     {R"(CHILD SUPPORT GUIDELINES WORKSHEET\b0        Respondent's Exhibit A\par)" + CRLF + R"(\par)" + CRLF +
          R"(\pard \tx360\plain\fs20\f0\b I.)",
      R"(\tab I, MARY SMITH, do hereby)", R"(\pard \keepn\tx5000\plain\f0\fs20\tab (Respondent)\par)",
      R"(The undersigned attorney for the Respondent hereby)", R"(\tab (Attorney for Respondent)\par)"},
     {"Docket No:"}},

    {"CustodialPetitionerRespondentRepresentedWithoutExhibit",
     [](Form1Fixture& f) {
       f.caserecord.petitioner = "C";
       // The respondent is the noncustodial parent in this arrangement, so the name in the sworn
       // statement is the opposite of the one in the previous case.
       f.caserecord.represent = "Respondent";
       // Without an exhibit the whole label disappears, including the possessive "Respondent's",
       // and the title line ends right after the bold is switched off.
       f.caserecord.exhibit = "";
       // This heading leaves an empty docket line with blanks around \par, unlike the other
       // heading, which has none. The expected piece keeps that difference.
       f.caserecord.docket = "";
     },
     {R"( \b CHILD SUPPORT GUIDELINES WORKSHEET \b0 \par )" + CRLF + R"( \par )" + CRLF + R"(\pard \tx360)",
      R"(\tab I, JOHN SMITH, do hereby)"},
     {"Exhibit", "Docket No:"}},

    {"FilingStatusOfAnotherLetterAndNoFederalCredits",
     [](Form1Fixture& f) {
       // A status that is not recognized prints no "filing as" text. The federal part then shows
       // only its tab settings before the net income line, while the state part still prints its
       // 1,650.00. The deduction still counts in the net figure: 50,000 - 9,900 - 5,150 = 34,950.
       f.caserecord.filingstatus1 = "Qualifying widow";
       // A credit of zero removes the federal liability line along with the credit line, so both
       // are listed as absent.
       f.caserecord.fedcredit1 = "0";
     },
     {R"(\pard \tx1080\tqr\tx7000\pard \tx360\tqr\tx6880\plain\fs20\f0 \tab Net taxable income - federal:\tab $34,950.00\par)",
      R"(\pard \tx1080\tqr\tx7000\plain\fs20\f0\tqr\tx7000 \tab <1,650.00>\par)"},
     {"Federal Tax Liability:\\tab $4,800.00", "Federal Tax Credits   \\tab <"}},

    {"SpousalSupportDeducted",
     [](Form1Fixture& f) { set(f, [](CalcState& s) { s.sspo1 = 500; }); },
     {R"(\pard \tx1080\tqr\tx7000\plain\fs20\f0 \tab filing as Single \tab <5,150.00>\par)" + CRLF +
          R"(\pard \tx720 \tqr \tx7000\plain\fs20\f0 \tab less spousal support: \tab <500.00>\par)",
      R"(\tab <1,650.00>\par)" + CRLF + R"(\pard \tx720 \tqr \tx7000\plain\fs20\f0 \tab less spousal support: \tab <500.00>\par)"},
     {}},

    {"SpousalSupportKeptOutByTheOverride",
     [](Form1Fixture& f) {
       // Uses the same 500 of spousal support as the case before, so the missing deduction lines
       // can only come from this flag.
       f.caserecord.keepspousalsupport = 1;
       set(f, [](CalcState& s) { s.sspo1 = 500; });
     },
     {},
     {"less spousal support"}},

    {"CustodialPetitionerWithFederalCredits",
     [](Form1Fixture& f) {
       // Swaps the sections, so each parent's credit has to move to the other builder. The two
       // lines differ in the blanks before the tab, which shows which section printed which
       // amount.
       f.caserecord.petitioner = "C";
       f.caserecord.fedcredit2 = "500";
     },
     {R"(\tab Federal Tax Liability:\tab $1,000.00\par\pard \tx360 \tx720\tqr\tx7000\plain\fs20\f0 \tab Federal Tax Credits \tab <500.00>\par)",
      R"(\tab Federal Tax Credits        \tab <1,000.00>\par)"},
     {}},

    {"NoncustodialPetitionerWithBothFederalCredits",
     [](Form1Fixture& f) { f.caserecord.fedcredit2 = "500"; },
     {R"(\tab Federal Tax Credits   \tab <500.00>\par)", R"(\tab Federal Tax Credits   \tab <1,000.00>\par)"},
     {}},

    {"NegativeAmountKeepsItsSignInTheBrackets",
     [](Form1Fixture& f) { set(f, [](CalcState& s) { s.estl1 = -250; }); },
     {R"(\pard \tx360\tqr\tx8920\plain\fs20\f0 \tab Final state tax liability:\tab <-250.00>\par)"},
     {}},

    {"StateCreditsTextAndEmptySurtax",
     [](Form1Fixture& f) {
       // The credit is entered as text and must come out as a formatted amount: "1234.5" becomes
       // 1,234.50. The empty Variant set below must print as 0.00 and leave the 7% rate in place.
       f.caserecord.statecredit1 = "1234.5";
       set(f, [](CalcState& s) { s.ncsts = Variant(); });
     },
     {R"(\tab less tax credits\tab <1,234.50>\par)", R"(\tab plus school district surtax (7%)\tab 0.00\par)"},
     {}},

    {"NoEmployersGiveOneEmptyLine",
     [](Form1Fixture& f) { f.caserecord.remp1name = ""; },
     {R"(\tab Sources and Amounts of Annual Income:\b0\par)" + CRLF + R"(\par)" + CRLF +
      R"(\pard \tx6300\tqr\tx8800\plain\fs20\f0\f0 \tab TOTAL:)"},
     {"City Library"}},

    {"ChildCareNoteCounts",
     [](Form1Fixture& f) { f.caserecord.ccchildren2 = "2"; },
     {R"(\tab Net child care expenses: (2 children)\tab <1,700.00>\par)"},
     {}},

    {"NoChildCareExpenseNoNote",
     [](Form1Fixture& f) { f.caserecord.ccexpense2 = ""; },
     {R"(\tab Net child care expenses: \tab <1,700.00>\par)"},
     {"(1 child)"}},

    {"VisitationWithWeeklyAmounts",
     [](Form1Fixture& f) {
       // Adds a weekly line to section III and another to section IV. Weekly means twelve months
       // spread over 52 weeks: 400 * 12 / 52 = 92.31, and 320 * 12 / 52 = 73.85.
       f.options.showweekly = 1;
       // The range is printed as entered and also selects the percentage. Here it is 20%, so 400
       // loses 80 and 320 remains, well above the minimum, and no minimum note is expected.
       f.caserecord.visitdays = "148 to 166";
     },
     {R"(\pard \tx360\tqr\tx5700\plain\fs20\f0 \tab Guideline weekly amount of support\tab $92.31\par)",
      R"(overnights per year) \par\par )" + CRLF +
          R"(\pard \tx360\tqr\tx7450\plain\fs20\f0 A.\tab  Guideline amount of child support\tab\f2 $400.00\par)" + CRLF +
          R"(\pard \tx360\plain\fs20\f0 B.\tab  Number of court-ordered visitation overnights with the non-custodial parent: \f2 148 to 166\par)" +
          CRLF + R"(\pard \tx360\tqr\tx7450\plain\fs20\f0 C.\tab Extraordinary Visitation Adjustment Percentage:\tab\f2 20%\par)" +
          CRLF + R"(\pard \tx360\tqr\tx7450\plain\fs20\f0 D.\tab Extraordinary Visitation Adjustment:\tab $80.00\par)" + CRLF +
          R"(\pard \tx360\tqr\tx7450\plain\f0\fs20 E.\tab Guideline Monthly Amount - Adjusted\tab $320.00\par)" + CRLF +
          R"(\pard \tx360\tqr\tx8700\plain\fs20\f0 \tab Guideline Weekly Amount - Adjusted\tab $73.85\par)" + CRLF +
          R"(\par)"},
     {"* Minimum child support", " - None"}},

    {"VisitationBelowTheMinimum",
     [](Form1Fixture& f) {
       // The minimum depends on the number of children; for one child it is 50.
       f.caserecord.childrenforsupport = "1";
       // This range gives 15%. With support of 55 the adjustment is 8.25, leaving 46.75, which is
       // raised to 50.00 and marked with the note.
       f.caserecord.visitdays = "128 to 147";
       set(f, [](CalcState& s) { s.msa = 55; });
     },
     {R"(Adjustment Percentage:\tab\f2 15%\par)", R"(Visitation Adjustment:\tab $8.25\par)",
      R"(E.\tab Guideline Monthly Amount - Adjusted\tab $50.00\par)" + CRLF +
          R"(\pard \tx720\plain\f0\fs20\tab * Minimum child support under guidelines\par)"},
     {"Weekly Amount"}},

    // The floor of 125 for four children never lifts the support above the amount without
    // the credit.
    {"VisitationFloorForFourChildren",
     [](Form1Fixture& f) {
       // Four children have a higher minimum than the support of 110 set below, so the upper limit
       // comes into play as well.
       f.caserecord.childrenforsupport = "4";
       // The top range gives 25%: 110 less 27.50 is 82.50. The minimum would raise that to 125,
       // but the result stops at 110. The note is still printed, as the minimum did decide the
       // outcome.
       f.caserecord.visitdays = "167 and more";
       set(f, [](CalcState& s) { s.msa = 110; });
     },
     {R"(Percentage:\tab\f2 25%\par)", R"(Adjustment:\tab $27.50\par)", R"(Adjusted\tab $110.00\par)",
      "* Minimum child support under guidelines"},
     {"$125.00"}},

    // A minimum order gets no visitation credit, so section IV has none to show.
    {"NoVisitationAdjustmentOnAMinimumOrder",
     [](Form1Fixture& f) {
       // Same children and visitation as the case above, so the different result comes from the
       // calculated figures alone.
       f.caserecord.childrenforsupport = "4";
       f.caserecord.visitdays = "167 and more";
       set(f, [](CalcState& s) {
         // Lies below the 125 minimum for four children, so an adjustment applied by mistake would
         // bring the minimum note with it, which the absent list would catch.
         s.msa = 100;
         s.gp = 0;
         // Together with the zero percentage this describes a minimum order. The entered
         // visitation is then ignored and section IV ends in " - None", as it does when there are
         // no visit days.
         s.mincs = 1;
       });
     },
     {R"(overnights per year)  - None\par\par)"},
     {"$125.00", "Guideline Monthly Amount - Adjusted", "* Minimum child support"}},

    {"SplitCustodyWithTheCustodialParentPetitioning",
     [](Form1Fixture& f) {
       // Makes the custodial parent the petitioner, so the x values below describe the petitioner
       // and the y values the respondent.
       f.caserecord.petitioner = "C";
       // Only mode 2 selects the split form; a later case shows that mode 1 keeps the normal
       // section III.
       f.mainscreen.split = 2;
       // Children living with the custodial parent. The count also picks the wording, "1 child"
       // against "2 children".
       f.mainscreen.splitx = "1";
       f.mainscreen.splity = "2";
       // The percentages are crossed over: the x value is printed for the noncustodial parent,
       // here the respondent, and the y value for the custodial parent. Exchanging the two would
       // still give plausible text.
       f.mainscreen.splitgpx = 0.2275;
       f.mainscreen.splitgpy = 0.16;
       // Support amount of the noncustodial parent, printed for the respondent in this case.
       f.mainscreen.sp4 = 250;
       // Support amount of the custodial parent. It is the larger of the two by 50, which is why
       // this parent is the one who owes.
       f.mainscreen.sp5 = 300;
       // Names the debtor by role, not by side of the case. The builder turns "C" into the
       // custodial parent's name, in normal letter case and not in the capitals used by the
       // section headings.
       f.mainscreen.splitowe = "C";
       // Given as text with its dollar sign, and expected in the sentence in the same form. It has
       // to agree with the two amounts above: 300 - 250 = 50.
       f.mainscreen.splitowe1 = "$50.00";
     },
     {R"(\pard \par)" + CRLF +
          R"(\pard \tx360\tqr\tx5500\tqr\tx7200\plain\f0\fs20 A.\tab Petitioner's net monthly income:\tab $1,000.00\par)" + CRLF +
          R"(\plain\f0\fs20\tab Respondent's net monthly income:\tab\tab $3,500.00\par)" + CRLF +
          R"(\pard \tx360\plain\f0\fs20 B.\tab Number of children for whom support is sought:  (split custody)\par)" + CRLF +
          R"(\pard \tx360\plain\f0\fs20\tab Petitioner has 1 child, Respondent has 2 children\par)" + CRLF + R"(\par)" + CRLF +
          R"(\pard \tx360\tqr\tx5500\tqr\tx7200\plain\f0\fs20\tab Petitioner's Guideline percentage\tab X16%\par)" + CRLF +
          R"(\plain\f0\fs20\tab Respondent's Guideline percentage\tab\tab X22.75%\par)" + CRLF + R"(\par)" + CRLF +
          R"(\pard \tx360\tqr\tx5500\plain\f0\fs20 C.\tab Petitioner's Guideline amount of support\tab $300.00\par)" + CRLF +
          R"(\pard \tx360\tqr\tx7200\plain\f0\fs20\tab Respondent's Guideline amount of support\tab $250.00\par)" + CRLF +
          R"(\tab Mary Smith owes $50.00 in monthly child support\par)" + CRLF + R"(\par)" + CRLF +
          R"(\pard \tx360\plain\f0\fs20\b IV.)"},
     {"Custodial parent's net monthly income", "Guideline weekly"}},

    {"SplitCustodyEvenWithTheNoncustodialParentPetitioning",
     [](Form1Fixture& f) {
       // The petitioner is the noncustodial parent here, so the same x and y counts must appear on
       // opposite sides: the petitioner has 2 children and the respondent has 1.
       f.mainscreen.split = 2;
       f.mainscreen.splitx = "1";
       f.mainscreen.splity = "2";
       f.mainscreen.sp4 = 250;
       f.mainscreen.sp5 = 250;
       // Equal amounts of 250 leave no debtor, and with this field empty the whole "owes" sentence
       // is left out.
       f.mainscreen.splitowe = "";
     },
     {R"(\tab Petitioner's net monthly income:\tab $3,500.00\par)",
      R"(\tab Petitioner has 2 children, Respondent has 1 child\par)"},
     {" owes "}},

    {"SplitModeOneKeepsTheNormalForm",
     [](Form1Fixture& f) { f.mainscreen.split = 1; },
     {R"(A.\tab Custodial parent's net monthly income: \tab$1,000.00\par)"},
     {"(split custody)"}},

    {"UncoveredMedicalShares",
     [](Form1Fixture& f) {
       // The shares come from the two net monthly incomes. With 3,000 set below and the fixture's
       // 1,000 for the other parent, they are 3,000 / 4,000 = 75% and 25%.
       f.options.showmedpercent = 1;
       set(f, [](CalcState& s) { s.nmi1 = 3000; });
     },
     {R"(\pard \tx360\plain\fs20\f0\b VI. UNCOVERED MEDICAL EXPENSES \b0 (after first $250 per child or $500 total obligation)\par)" +
      CRLF + R"(\plain\fs20\f0              John Smith  75%\par)" + CRLF +
      R"(\plain\fs20\f0              Mary Smith  25%\par\par)" + CRLF + R"(\keepn  STATE OF IOWA)"},
     {}},

    {"UncoveredMedicalHalfGoesToEven",
     [](Form1Fixture& f) {
       // The incomes below are chosen so that both shares end in exactly one half, where the
       // rounding rule shows.
       f.options.showmedpercent = 1;
       set(f, [](CalcState& s) {
         // 1 of 8 is 12.5%, which goes down to the even 12.
         s.nmi1 = 1;
         // 7 of 8 is 87.5%, which goes up to the even 88, so the shares still add up to 100.
         // Rounding halves upward would print 13% and 88%.
         s.nmi2 = 7;
       });
     },
     {R"(John Smith  12%\par)", R"(Mary Smith  88%\par\par)"},
     {}},

    {"UncoveredMedicalNeedsBothIncomes",
     [](Form1Fixture& f) {
       // The option is on, so it is the zero income set below that removes section VI.
       f.options.showmedpercent = 1;
       set(f, [](CalcState& s) { s.nmi2 = 0; });
     },
     {},
     {"VI. UNCOVERED"}},

    {"LawyerWithoutPinAndNoCaseFirm",
     [](Form1Fixture& f) {
       // Drops the separator together with the number, so the line ends right after the name. The
       // reverse case, a number without a name, keeps the comma.
       f.caserecord.lawyerpin = "";
       // This is the firm on the case record, whose line vanishes when empty. The "Prepared by"
       // footer takes its firm from mainscreen and must remain. The absent fragment has a blank
       // before \tab, which sets the firm's line apart from similar ones in the sworn statement.
       f.caserecord.firmname = "";
     },
     {R"(\pard \keepn\tx4000\plain\fs20\f0 \tab Ann Lawyer\par)" + CRLF + R"(\pard \keepn\tx4000\plain\fs20\f0 \tab (Attorney for Petitioner)\par)" +
      CRLF + R"(\pard \keepn )" + CRLF + R"(\plain\f0\fs12\par\par\par Prepared by Drussel & Karvey\par)"},
     {"PIN#", "\\plain\\f0\\fs20 \\tab "}},

    {"PinWithoutLawyerName",
     [](Form1Fixture& f) { f.caserecord.lawyername = ""; },
     {R"(\pard \keepn\tx4000\plain\fs20\f0 \tab , PIN# AT0001\par)"},
     {}},

    {"Deviations",
     [](Form1Fixture& f) { f.caserecord.deviations = "Travel costs {see order}"; },
     {R"(Guidelines:\par)" + CRLF + R"(\pard \tx720\plain\fs20\f0 \tab Travel costs \{see order\}\par)" + CRLF + R"(\par)"},
     {}},

    {"EnteredTextIsEscaped",
     [](Form1Fixture& f) {
       // Braces and backslashes are RTF syntax and must each gain a backslash. The name is used in
       // capitals in the headings and as entered in the medical shares, so both forms are checked.
       f.caserecord.name1 = "O'Brien {Jr.} \\ Smith";
       // Letters outside ASCII become \' and two hex digits. Capitals have to be made before
       // escaping and must cover accented letters: ë is \'eb and its capital \'cb. Uppercasing
       // afterwards would change the hex digits instead of the letter.
       f.caserecord.name2 = "Zoë Ångström";
       // Unescaped, this would start a new paragraph and close the document's group early.
       // Escaped, it is ordinary text, and even "par" is capitalized with the rest.
       f.caserecord.county = "Des Moines\\par}";
       // These braces are balanced, so the brace check alone would not notice if they went through
       // as real bold formatting. Only the expected piece shows that they are printed as text.
       f.caserecord.pemp1name = "{\\b Bold}";
       // A backslash at the very end would otherwise merge with the \par that follows, giving a
       // printed backslash and the word "par" in place of a line end.
       f.mainscreen.firmname = "Smith {&} Co\\";
       // Switches on section VI, the place where this case sees the names in their entered letter
       // case. The fixture's 3,500 and 1,000 give 78% and 22%.
       f.options.showmedpercent = 1;
     },
     {R"(NET MONTHLY INCOME OF PETITIONER\b0, O'BRIEN \{JR.\} \\ SMITH\par)",
      R"(NET MONTHLY INCOME OF RESPONDENT\b0, ZO\'cb \'c5NGSTR\'d6M\par)",
      R"(\plain\fs20\f0 \tab \{\\b Bold\} \tab 50000\par)",
      R"(              O'Brien \{Jr.\} \\ Smith  78%\par)", R"(              Zo\'eb \'c5ngstr\'f6m  22%\par\par)",
      R"( STATE OF IOWA, COUNTY OF DES MOINES\\PAR\}:   ss:\par\par)", R"(\tab I, O'BRIEN \{JR.\} \\ SMITH, do hereby)",
      R"(Prepared by Smith \{&\} Co\\\par)"},
     {}},
};

// ValuesIn copies the table, and the generator names each test after its row instead of its index.
// A single case can then be picked with a filter such as *Form1Pieces*Deviations, and adding rows
// does not rename the others.
INSTANTIATE_TEST_SUITE_P(Form1, Form1Pieces, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PieceCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace nvq::testing
