// Worksheet Form 2: its pieces by case, the fewer-children section, the refusal, and what a
// build leaves of the case.
#include <gtest/gtest.h>

#include "caseinfo/childlist.h"
#include "common/format.h"
#include "documents/worksheetform2.h"
#include "form1fixture.h"

namespace nvq::testing {
namespace {

// Builds Worksheet Form 2 on a fake calculation and compares the RTF text it leaves with exact
// fragments. A hook run with each calculation sets the figures from the current number of support
// children and logs that number, which lets the tests follow the form as it lowers the number for
// its fewer-children section and then restores it. The table-driven cases adjust the fixture,
// build once and search the text for pieces that must or must not be there. The tests after the
// table cover the sequence of calculations, the refusal, failed calculations and the fallback file
// name. All input has to be in place before build(), which runs the whole form in one call.
const std::string CRLF = "\r\n";
// A row of the two parents' columns, up to its text.
const std::string TWO = R"(\pard \tqr\tx4400\tx4800\tqr\tx9100)";

// The fake calculation's support and percentage follow the number of support children,
// so each fewer-children run shows figures of its own.
class Form2Fixture : public Form1Fixture {
 public:
  Form2Fixture() {
    caserecord.form2date = "June 1, 2006";
    caserecord.form2dependents = "Ann, Bob";
    caserecord.deviations = "None";
    // The context keeps only the address, so the flags are a member of the fixture and live as
    // long as the form can read them.
    context.twentyPercentFlags = &flags;
    byChildren = [this] {
      const double n = readAmount(caserecord.childrenforsupport.get());
      // The first branch also takes 0 and negative counts, so a run for -1 children still gets 250
      // here. Each count from 1 to 4 has its own amount, which tells a reader of the text which
      // run a figure came from.
      calcstate.msa = n <= 1 ? 250 : n == 2 ? 400 : n == 3 ? 500 : 550;
      calcstate.gp = n <= 1 ? 0.17 : n == 2 ? 0.25 : n == 3 ? 0.29 : 0.31;
      supportShown.push_back(caserecord.childrenforsupport.get());
    };
    // The standard figures go in first and the case's own hook second, so that `more` can override
    // them, on every run or only for a certain number of children. Calling an empty std::function
    // throws, hence the test before the call.
    extra = [this] {
      byChildren();
      if (more) more();
    };
  }
  void build() { WorksheetForm2(context).doform2(); }

  TwentyPercentFlags flags;
  std::function<void()> byChildren, more;
  std::vector<std::string> supportShown;  // number of children at each calculation
};

// One row of the table. `setup` may be null for a case that needs only the fixture's defaults;
// otherwise it runs after the fixture's constructor and before the build. The strings are matched
// byte for byte, spaces and line ends included.
struct PieceCase {
  const char* name;
  std::function<void(Form2Fixture&)> setup;
  std::vector<std::string> present;
  std::vector<std::string> absent;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name for the parameter,
// so it has to stay in the namespace of PieceCase.
void PrintTo(const PieceCase& c, std::ostream* os) { *os << c.name; }

class Form2Pieces : public Form2Fixture, public ::testing::WithParamInterface<PieceCase> {};

TEST_P(Form2Pieces, BuildsThePiecesOfItsCase) {
  if (GetParam().setup) GetParam().setup(*this);
  build();
  // Stops the test here if the form was not previewed exactly once under its usual name, since
  // searching the text would then only add misleading failures.
  ASSERT_EQ(viewer.previewed, std::vector<std::string>{"~form2.tmp"});
  // Each piece is searched for on its own, so the order between pieces is not checked. Where order
  // matters, the rows are joined into one long piece.
  for (const auto& piece : GetParam().present)
    EXPECT_NE(fhh().find(piece), std::string::npos) << "missing: " << piece;
  for (const auto& piece : GetParam().absent)
    EXPECT_EQ(fhh().find(piece), std::string::npos) << "unexpected: " << piece;
  // An unclosed or surplus brace breaks the RTF group structure even when every piece is found.
  EXPECT_TRUE(bracesBalance(fhh()));
  if (::testing::Test::HasFailure()) std::cerr << fhh();
}

// Raw strings keep the RTF backslashes readable but would take \r\n literally, so line ends are
// spliced in with CRLF. CRLF and TWO must stay defined above this table: within one source file
// such objects are initialized in order of definition.
const PieceCase kCases[] = {
    {"PlainCaseTwoChildren",
     nullptr,
     {R"({\rtf1\ansi \deflang1033\deff0{\fonttbl{\f0\fswiss \fcharset0 \fprq2 Times New Roman;}}\margl1440)",
      R"(\endnhere\endnhere\fs18\qc \fs18\f0\tx2600\tx7000 \tab CHILD SUPPORT GUIDELINES WORKSHEET\tab  Petitioner's Exhibit A\par)" + CRLF +
          R"(\qc June 1, 2006\par)" + CRLF + R"(\pard \tx4800\ql\plain\fs18\f0 Case No: \par)" + CRLF +
          R"(\plain\fs18\f0 Docket No: DM 1234\tab Dependents:  Ann, Bob\par)" + CRLF +
          R"(\pard \tqr\tx4400\tx4800\tqr\tx9100\plain\fs18\f0 Noncustodial Parent Income:\tab $52,000.00\tab Custodial Parent Income:\tab $24,000.00\par)",
      R"(\pard \tx4800\tx9100\plain\fs18\f0\ul Name: John Smith\tab Name: Mary Smith \tab \ulnone\par\par)",
      R"(\pard \tx4800( )  Parent's Financial Statement/Verified Income \tab ( )  Parent's Financial Statement/Verified Income\par )" + CRLF,
      R"(Total Gross Monthly Income:\tab $4,333.33\tab Total Gross Monthly Income:\tab $2,000.00\par\par)",
      R"(Deductions:\par\par)" + CRLF + R"(\tab\par\pard \tqr\tx4400\tx4800\tqr\tx9100\plain\f0\fs18  Federal Income Tax:\tab 316.67\tab Federal Income Tax:\tab 0.00\par\par)",
      R"(\plain\f0\fs18  State Income Tax:\tab 208.77\tab State Income Tax:\tab -15.00\par\par)",
      R"(\plain\f0\fs18  Union Dues:\tab 25.00\tab Union Dues:\tab 0.00\par\par)",
      R"(\plain\f0\fs18  Obligation (if paid):\tab 8.33\tab Obligation (if paid):\tab 0.00\par\par)",
      R"(\plain\f0\fs18\tab appropriate inc. tax credit):\tab 141.67\par\par)",
      R"(\pard \tx360\plain\f0\fs18  II.\tab Number of Children for Whom Support is Sought: 2\par\par)",
      R"(\ql IV. \tab  25% \tab x \tab $3,500.00 \tab = \tab $400.00\par)" + CRLF + R"(\pard \tx360\tx2000\tx4500)",
      R"(\page\plain\f0\fs18 \qc CHILD SUPPORT GUIDELINES WORKSHEET (continued)\par\par)",
      R"(\pard \tx360\plain\f0\fs18 V.\tab Extraordinary Visitation Adjustment - None\par\par)",
      R"(VII-a. Recommended Amount of Accrued Support: $                     See attachment \par\par)",
      // section VIII: one run for one child
      R"(\plain\f0\fs18\tab\ul Number of children\ulnone :  1\par\par)" + CRLF +
          R"(\plain\f0\fs18\tab VIII-a. Guideline Percentage/Specified Dollar Amount:  17%\par\par)" + CRLF +
          R"(\pard \tx720\tx1500\tx2000\tx4000\tqr\tx5500 \tab VIII-b. \tab 17%\tab                 X\tab $3,500.00\tab =  \tab $250.00)" +
          CRLF + R"(\par)" + CRLF,
      R"(\tab of Child Support\par\par)" + CRLF + R"(\par)" + CRLF + R"(\par)" + CRLF + R"(\pard \tx360\plain\f0\fs18 IX.)",
      R"(\par \tab (No information about Qualified Dependent children given)\par)",
      R"(STATE OF IOWA, COUNTY OF POLK:  ss:\par\par)",
      R"(\tab I, JOHN SMITH, do hereby swear)",
      R"(\pard \keepn\tx6000\tab (Petitioner)\par\par\par)",
      R"(\pard \keepn\tx5300\plain\fs18\f0 \tab (Attorney for Petitioner)\par\par\par\par)",
      R"(  **Child Support Recovery Unit is not required to obtain signatures\par)" + CRLF +
          R"(\plain\f0\fs10 Prepared by Drussel & Karvey\par)" + CRLF + "}"},
     {"VIII-c.", "(minimum)", "per week", "X.   Uncovered", "20% of gross"}},

    // The deductions entered for each parent, a twelfth of each in both columns; a caption
    // of several lines stands above its row, and two of the prior obligations share a row.
    {"EnteredDeductionsUnderTheirCaptions",
     [](Form2Fixture& f) {
       // The second parent's amounts differ from the first's throughout, so swapped columns would
       // show. Here 120 / 12 is 10.00 and 12 / 12 is 1.00.
       f.caserecord.uniondues1 = "120";
       f.caserecord.uniondues2 = "12";
       f.caserecord.pension1 = "240";
       f.caserecord.pension2 = "24";
       f.caserecord.medins1 = "360";
       f.caserecord.medins2 = "36";
       // 48 / 12 is 4.00 and 12 / 12 is 1.00 a month, both well under the $25 named in the
       // caption, so the entered amounts appear unreduced.
       f.caserecord.unreimbmed1 = "48";
       f.caserecord.unreimbmed2 = "12";
       // These and the priorss amounts are added before the division: (600 + 1200) / 12 is 150.00
       // and (60 + 120) / 12 is 15.00. The priorms amounts keep a row of their own, 200.00 and
       // 20.00.
       f.caserecord.priorcs1 = "600";
       f.caserecord.priorcs2 = "60";
       f.caserecord.priorss1 = "1200";
       f.caserecord.priorss2 = "120";
       f.caserecord.priorms1 = "2400";
       f.caserecord.priorms2 = "240";
     },
     {R"(\plain\f0\fs18  Union Dues:\tab 10.00\tab Union Dues:\tab 1.00\par\par)" + CRLF + TWO +
      R"(\plain\f0\fs18  Mandatory Pension:\tab 20.00\tab Mandatory Pension:\tab 2.00\par\par)" + CRLF + TWO +
      R"(\plain\f0\fs18  Health Insurance Premium\tab 30.00\tab Health Insurance Premium\tab 3.00\par\par)" + CRLF +
      R"(\pard \tx4800\plain\f0\fs18  Parent's unreimbursed medical\tab Parent's unreimbursed medical\par)" + CRLF +
      R"(\pard \tx4800\plain\f0\fs18  expenses not to exceed $25 per \tab expenses not to exceed $25 per \par)" + CRLF +
      TWO + R"(\plain\f0\fs18  month:\tab 4.00\tab month:\tab 1.00\par\par)" + CRLF +
      R"(\pard \tx4800\plain\f0\fs18  Prior Court-Ordered Child\tab Prior Court-Ordered Child\par)" + CRLF +
      R"(\pard \tx4800\plain\f0\fs18  Support or Alimony\tab Support or Alimony\par)" + CRLF + TWO +
      R"(\plain\f0\fs18  Obligation (if paid):\tab 150.00\tab Obligation (if paid):\tab 15.00\par\par)" + CRLF +
      R"(\pard \tx4800\plain\f0\fs18  Prior Court-Ordered Medical\tab Prior Court-Ordered Medical\par)" + CRLF + TWO +
      R"(\plain\f0\fs18  Support (if paid):\tab 200.00\tab Support (if paid):\tab 20.00\par\par)"},
     {}},

    {"OneChildHasNoFewerChildrenRun",
     [](Form2Fixture& f) { f.caserecord.childrenforsupport = "1"; },
     {R"(to Support Changes (Based on present income guidelines):\par\par)" + CRLF +
      R"(\pard \tx720\plain\f0\fs18\tab None\par)" + CRLF + R"(\par)" + CRLF},
     {"VIII-a."}},

    {"ThreeChildrenWithVisitationTwoRunsEachWithItsFloor",
     [](Form2Fixture& f) {
       f.caserecord.childrenforsupport = "3";
       // This range gives a 15% adjustment: $500.00 less $75.00 is the $425.00 expected on line E.
       f.caserecord.visitdays = "128 to 147";
       f.more = [&f] {
         // The standard 400 and 250 less 15% would be 340 and 212.50, above the floors of 75 and
         // 50. The lower amounts are needed to bring the floors into play.
         if (f.caserecord.childrenforsupport.get() == "2") f.calcstate.msa = 80;
         if (f.caserecord.childrenforsupport.get() == "1") f.calcstate.msa = 55;
       };
     },
     {R"(V.\tab Extraordinary Visitation Adjustment\par\par)" + CRLF +
          R"(\pard \tx360\tx720\tqr\tx6000\plain\f0\fs18 \tab A.\tab Guideline amount of child support\tab $500.00\par)",
      R"(Percentage:\tab 15%\par)",
      R"(\tab E.\tab Guideline Amount Adjusted for Extraordinary Visitation\tab $425.00\par)" + CRLF + R"(\par)",
      // the run for two children: 80 less 15 % is 68, raised to 75
      R"(\tab =  \tab $80.00)" + CRLF + R"(  /  $75.00 Adjusted)" + CRLF + R"( (minimum))" + CRLF + R"(\par)" + CRLF,
      R"(\tx720\plain\f0\fs18 \tab VIII-b(1).  EXTRAORDINARY VISITATION ADJUSTMENT \par)",
      R"(Visitation\tab $75.00\par)" + CRLF + R"( (Minimum)\par)",
      // the run for one child: 55 less 15 % is 46.75, raised to 50; no line end after (minimum)
      R"(\pard \tx720\tx2000)" + CRLF + R"(\pard \tx720\tx2000\plain\f0\fs18\tab\ul Number of children\ulnone :  1\par\par)",
      R"(VIII-c. Guideline Percentage/Specified Dollar Amount:  17%\par\par)",
      R"(\tab VIII-d. \tab 17%\tab X\tab $3,500.00\tab =  \tab $55.00  /  $50.00 Adjusted)" + CRLF + R"( (minimum)\par)",
      R"(VIII-d(1).  EXTRAORDINARY VISITATION ADJUSTMENT \par)"},
     {}},

    {"MinimumSupportHasNoAdjustment",
     [](Form2Fixture& f) {
       // A visitation range is chosen on purpose: without one the adjustment would be missing
       // anyway, and the case would not show that minimum support suppresses it.
       f.caserecord.visitdays = "148 to 166";
       f.more = [&f] { f.calcstate.mincs = 1; };
     },
     {R"(= \tab $400.00 (minimum)\par)", "Extraordinary Visitation Adjustment - None"},
     {"EXTRAORDINARY VISITATION ADJUSTMENT", "Adjusted"}},

    {"WeeklyAmountsAndMedicalShares",
     [](Form2Fixture& f) {
       // The weekly figure is a year's support over 52 weeks: 400 * 12 / 52 is 92.31.
       f.options.showweekly = 1;
       f.options.showmedpercent = 1;
       f.more = [&f] { f.calcstate.nmi1 = 2000; };
     },
     {R"(= \tab $400.00 per month or $92.31 per week\par)" + CRLF + R"(\par)" + CRLF,
      R"(\pard \tx360\par\plain\fs20\f0 X.   Uncovered Medical Expenses   (after first $250 per child or $500 total obligation)\par)"
      R"(\plain\fs20\f0              John Smith  67%\par\plain\fs20\f0              Mary Smith  33%\par\par)"},
     {}},

    // Net incomes that add up to 0 give no shares to state (and nothing to divide by).
    {"NetIncomesAddingUpToZeroGiveNoMedicalShares",
     [](Form2Fixture& f) {
       // The option has to be on, or the missing section would prove nothing. The one expected
       // piece, VIII-b., shows that the form was still built.
       f.options.showmedpercent = 1;
       f.more = [&f] {
         f.calcstate.nmi1 = 2000;
         f.calcstate.nmi2 = -2000;
       };
     },
     {"VIII-b."},
     {"X.   Uncovered"}},

    {"TwentyPercentNotesAndTicks",
     [](Form2Fixture& f) {
       f.twentypercent = 1;
       f.flags.twentypercent = 1;
       f.flags.twentypercentc = 1;
       // One tick per parent, each in a different row, so a mix-up of columns or of rows would put
       // an X in the wrong place.
       f.caserecord.pincsource2check = 1;
       f.caserecord.rincsource3check = 1;
     },
     {R"(\plain\f0\fs14 \tab\b *Federal Tax, State Tax & FICA calculated to 20% of gross\b0 \par)",
      R"(\pard \tx4800(X)  Other Sources (Net)\tab ( )  Other Sources (Net)\par)",
      R"(\pard \tx4800( )  CSRU Median Income\tab (X)  CSRU Median Income\par\par)"},
     {}},

    {"QualifiedDependentRowsAndEnteredTextEscaped",
     [](Form2Fixture& f) {
       f.caserecord.qadclist = std::vector<std::string>{"Ann Smith               01/02/03  Y N N Y"};
       // Unescaped, the braces would open and close an RTF group and the backslash would start a
       // control word. The C++ literal holds a single backslash, while the raw string expected
       // below holds two.
       f.caserecord.deviations = "Travel {costs} \\ more";
       // John Smith still swears the oath, but now signs as Respondent instead of Petitioner.
       f.caserecord.petitioner = "C";
       f.caserecord.represent = "Respondent";
     },
     {R"(\pard \tx720\tx3400\tx4200\plain\f0\fs18 \tab Ann Smith\tab 01/02/03\tab  Y N N Y\par)",
      R"(Deviations: Travel \{costs\} \\ more\par)", R"(Respondent's Exhibit A)",
      R"(\tab I, JOHN SMITH, do hereby)", R"(\pard \keepn\tx6000\tab (Respondent)\par)"},
     {"No information about Qualified"}},

    {"AChildWithASlashInTheNameKeepsNameAndDate",
     [](Form2Fixture& f) {
       // Taking the first slash as the date's would place the date two characters before it, at
       // index 3 of "Smith/Jones", and cut the name to "Smi". The absent piece catches exactly
       // that.
       f.caserecord.qadclist = std::vector<std::string>{childRow("Smith/Jones Anna", "04/12/99", {true, false, false, true})};
     },
     {R"(\plain\f0\fs18 \tab Smith/Jones Anna\tab 04/12/99\tab  Y N N Y\par)"},
     {R"(\tab Smi\tab )"}},
};

// The case's name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Form2, Form2Pieces, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using Form2 = Form2Fixture;

// With four children the section covers three and two but not one: it stops after two runs. The
// last 4 in the log is the recalculation after the number is put back, without which msa would
// still hold the 400 of the two-children run.
TEST_F(Form2, FewerChildrenRunsPutTheNumberBackAndRecalculate) {
  caserecord.childrenforsupport = "4";
  Caserecord before = caserecord;
  build();
  EXPECT_EQ(calcstate.v, 2);
  EXPECT_EQ(supportShown, (std::vector<std::string>{"4", "3", "2", "4"}));
  EXPECT_TRUE(caserecord.sameValues(before));
  EXPECT_EQ(calcstate.msa.num(), 550) << "the figures describe the case as entered";
  EXPECT_NE(fhh().find("Number of children\\ulnone :  3"), std::string::npos);
  EXPECT_NE(fhh().find("Number of children\\ulnone :  2"), std::string::npos);
  EXPECT_EQ(written("~form2.tmp"), fhh() + "\r\n");
}

// The number is lowered to -1 and goes no further, so the second run repeats it. The fake
// calculation gives 250 for such counts, so the $0.00 and 0% in the text come from the form
// itself.
TEST_F(Form2, NoChildrenGivesTwoRunsOfZero) {
  caserecord.childrenforsupport = "0";
  build();
  EXPECT_EQ(supportShown, (std::vector<std::string>{"0", "-1", "-1", "0"}));
  EXPECT_EQ(caserecord.childrenforsupport.get(), "0");
  EXPECT_NE(fhh().find("VIII-b. \\tab 0%\\tab                 X\\tab $0.00\\tab =  \\tab $0.00"), std::string::npos);
  EXPECT_NE(fhh().find("VIII-d. \\tab 0%\\tab X\\tab $0.00\\tab =  \\tab $0.00"), std::string::npos);
}

TEST_F(Form2, RefusesSplitCustody) {
  mainscreen.split = 2;
  // A marker for the text of an earlier form: the refusal comes before any calculation and must
  // leave it in place.
  calcstate.fhh = "previous";
  dialogs.expectMessage("This form cannot be used for Split Custody.");
  build();
  EXPECT_EQ(calcRuns, 0);
  EXPECT_EQ(calcstate.fhh, "previous");
  EXPECT_EQ(calcstate.v, 0);
}

// Run 1, for three children, succeeds; run 2, for two children, fails and ends the section, so one
// child is never tried. Run 3 is the recalculation with the 3 restored, and it fails as well. The
// earlier text stays and nothing is previewed, so a half-built form never replaces a finished one.
TEST_F(Form2, AFailedCalculationInTheFewerChildrenRunsLeavesTheCaseAsEntered) {
  caserecord.childrenforsupport = "3";
  calcstate.fhh = "previous";
  calcError = 53;
  failFromRun = 2;  // the first run for fewer children fails, and so does every later one
  dialogs.expectMessage("An error occured generating Worksheet Form #2.  Error code: 53, 931");
  build();
  EXPECT_EQ(caserecord.childrenforsupport.get(), "3");
  EXPECT_EQ(calcRuns, 3) << "the number was put back and calculated once more";
  EXPECT_EQ(calcstate.fhh, "previous");
  EXPECT_TRUE(viewer.previewPaths.empty());
}

// The number of children has not been touched yet at this point, so there is nothing to restore
// and no second calculation, unlike in the test above.
TEST_F(Form2, BuildsNothingFromAFailedFirstCalculation) {
  calcError = 53;
  dialogs.expectMessage("An error occured generating Worksheet Form #2.  Error code: 53, 900");
  build();
  EXPECT_EQ(calcRuns, 1);
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "~form2.tmp"));
}

TEST_F(Form2, FileInUseIsWrittenUnderTheTimeOfDay) {
  // Only the usual name is refused; any other path is really written. The slash in the suffix ties
  // the match to the whole file name. The form is expected to retry under a name with the time,
  // written with hyphens, and to preview that file alone.
  context.write = [](const std::string& path, const std::string& text) {
    return path.ends_with("/~form2.tmp") ? fileerror::kPermissionDenied : writeDocumentFile(path, text);
  };
  build();
  EXPECT_EQ(viewer.previewed, std::vector<std::string>{"~form2 at 3-07-09PM.tmp"});
}

}  // namespace
}  // namespace nvq::testing
