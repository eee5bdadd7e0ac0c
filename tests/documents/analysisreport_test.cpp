// The analysis report: its value format, its rows by case, the tax-dependent passes, the
// warnings and what a build leaves of the case.
#include <gtest/gtest.h>

#include "common/format.h"
#include "common/textfile.h"
#include "documents/analysisreport.h"
#include "form1fixture.h"

namespace nvq::testing {
namespace {

const std::string CRLF = "\r\n";
// This opens each two-column row: two right-aligned tab stops, at 5000 twips for the noncustodial
// figure and 7500 for the custodial one. The pieces match the RTF literally, so a changed stop or
// a dropped space fails the row.
const std::string TWO = "\\pard \\tqr\\tx5000\\tqr\\tx7500";

// The value is padded on the left to twelve characters with two decimals, so figures line up under
// the right-aligned stops. The minus sign counts as one of the twelve.
TEST(AnalysisValue, IsTheAmountInTwelveCharacters) {
  EXPECT_EQ(analysisValue(1234.5), "     1234.50");
  EXPECT_EQ(analysisValue(0), "        0.00");
  EXPECT_EQ(analysisValue(9999999.99), "  9999999.99");
  EXPECT_EQ(analysisValue(-12.5), "      -12.50");
  // Ten digits, the point and two decimals make 13 characters, so the last decimal is lost. The
  // largest amount that keeps both decimals is 999999999.99, which fills the twelve exactly.
  EXPECT_EQ(analysisValue(1234567890.12), "1234567890.1") << "cut to its first 12 characters";
}

// The fake calculation's support follows the claimed dependents, so each pass shows
// figures of its own.
class AnalysisFixture : public Form1Fixture {
 public:
  // The case starts with one claimed child for each parent, two in all, which is the total the
  // passes divide up. A setup that changes claims or wages runs after this and overrides it.
  AnalysisFixture() {
    caserecord.dependents1 = "1";
    caserecord.dependents2 = "1";
    caserecord.wage2 = "24000";
    // The hook holds the fixture and reads the claims when it runs, not when it is set, so it sees
    // the division a pass has just put into the case.
    extra = [this] {
      claims.push_back(caserecord.dependents1.get() + "/" + caserecord.dependents2.get());
      // Custodial claims of 0, 1 and 2 give 400, 410 and 420. A support amount in the report
      // therefore tells which division it was calculated for.
      calcstate.msa = 400 + 10 * readAmount(caserecord.dependents2.get());
      // It runs last so that a case can replace the amount set just above. The check is needed
      // because calling an empty std::function throws.
      if (more) more();
    };
  }
  void build() { AnalysisReport(context).pressAnalysis(); }
  // The search is for exact bytes, control words and spacing included. It says nothing about where
  // in the document a piece stands.
  bool has(const std::string& piece) const { return fhh().find(piece) != std::string::npos; }

  // Each entry has the noncustodial claim first, so "0/2" means that the custodial parent claims
  // both children.
  std::vector<std::string> claims;  // the claims at each calculation
  std::function<void()> more;
};

// One row of the table. An empty setup leaves the fixture's case as it is, and a list that is left
// out is empty. Rows joined by CRLF in one piece must follow each other directly, while separate
// pieces may stand in any order. The name becomes part of the test's name, so it must be unique
// and hold no spaces or punctuation.
struct AnalysisCase {
  const char* name;
  std::function<void(AnalysisFixture&)> setup;
  std::vector<std::string> present;
  std::vector<std::string> absent;
};
// GoogleTest finds this by argument lookup. Without it a failing case would be shown as the raw
// bytes of its struct.
void PrintTo(const AnalysisCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from the GoogleTest base class, so only the parameter interface is
// added. TestWithParam would bring in that base a second time.
class AnalysisPieces : public AnalysisFixture, public ::testing::WithParamInterface<AnalysisCase> {};

TEST_P(AnalysisPieces, BuildsThePiecesOfItsCase) {
  // The setup must come before the build, which reads the case and triggers the calculations that
  // call the hooks.
  if (GetParam().setup) GetParam().setup(*this);
  build();
  // An assertion rather than an expectation: if the one expected preview did not happen, the piece
  // checks below would only add noise.
  ASSERT_EQ(viewer.previewed, std::vector<std::string>{"~analysis.tmp"});
  for (const auto& piece : GetParam().present) EXPECT_TRUE(has(piece)) << "missing: " << piece;
  for (const auto& piece : GetParam().absent) EXPECT_FALSE(has(piece)) << "unexpected: " << piece;
  // The pieces cover only parts of the text, so this catches a group left open or closed twice
  // anywhere else.
  EXPECT_TRUE(bracesBalance(fhh()));
  if (HasFailure()) std::cerr << fhh();
}

// In the plain case the first pass has custodial claims of 2, so support is 420. The actual
// monthly incomes follow from it: 3500 - 420 = 3080 for the payer and 1000 + 420 = 1420 for the
// recipient.
const AnalysisCase kCases[] = {
    {"PlainCase",
     nullptr,
     {"{\\rtf1\\ansi \\deflang1033\\deff0{\\fonttbl{\\f0\\fswiss \\fcharset0 \\fprq2 Times New Roman;}}\\margl1440",
      "\\endnhere\\endnhere{\\colortbl ;\\red0\\green0\\blue128;\\red255\\green0\\blue0;}\\pard \\tqr\\tx5000\\tqr\\tx7500"
      "\\plain\\fs20\\f0 \\tab Noncustodial\\tab Custodial\\par" + CRLF +
          "\\pard \\tqr\\tx5000\\tqr\\tx7500\\plain\\fs20\\f0 \\tab John Smith\\tab Mary Smith\\par" + CRLF +
          "\\pard \\tqr\\tx5000\\tqr\\tx7500\\plain\\fs20\\f0\\b TOTAL INCOME\\b0 :\\tab     52000.00\\tab     24000.00\\par" +
          CRLF + "\\pard" + std::string(74, '_') + "\\par" + CRLF + "\\pard\\plain\\fs20\\f0\\b FEDERAL TAX ANALYSIS\\b0\\par",
      "Personal Exemptions\\tab         3.00\\tab         2.00\\par",
      "Filing Status:\\tab Single\\tab Head of House\\par" + CRLF +
          "\\pard \\tqr\\tx5000\\tqr\\tx7500\\plain\\fs20\\f0 Self Employment Tax\\tab          0.00\\tab ",
      // the custodial refund: its note, and the ending liability as the amount refunded
      "+ plus child care tax credit refund\\tab         0.00\\tab       250.00\\par" + CRLF +
          "\\plain\\fs20\\f0 ** Custodial parent has refundable child care tax credits\\par" + CRLF +
          "\\pard \\tqr\\tx5000\\tqr\\tx7500Ending Iowa Tax Liability\\tab      2505.20\\tab       180.00\\par",
      "- less state Tax Liability\\tab      2505.20\\tab      -180.00\\par",
      "Children In Child Care:\\tab 0\\tab 1\\par",
      "Net Child Care Expenses\\tab         0.00\\tab      1700.00\\par",
      "\\pard \\tqr\\tx5180\\tqr\\tx7610Guideline Percentage\\tab        22.75%\\par",
      "Monthly Child Support Amount\\b\\tab       410.00\\b0\\par",
      // three passes
      "\\plain\\fs20\\f0 Noncustodial claims 0 and custodial claims 2\\par" + CRLF +
          "\\plain\\fs20\\f0 Net Monthly Income\\tab      3500.00\\tab      1000.00\\par" + CRLF +
          "\\plain\\fs20\\f0 Monthly Child Support Amount\\tab       420.00\\par" + CRLF +
          "\\pard \\tqr\\tx5000\\tqr\\tx7500\\plain\\fs20\\f0 Actual Monthly Income\\tab      3080.00\\tab      1420.00\\par\\par" +
          CRLF + CRLF,
      "Noncustodial claims 1 and custodial claims 1\\par", "Noncustodial claims 2 and custodial claims 0\\par",
      "\\plain\\fs20\\f0\\b WARNINGS AND PRECAUTIONS\\b0 \\par" + CRLF + CRLF +
          "\\plain\\fs20\\f0 - Custodial tax dependent but no additional child tax credit\\par",
      "\\par" + CRLF + "\\par" + CRLF + "}"},
     {"No unusual information", "Extraordinary visition", "not provided", "Minimum Child Support", "Override",
      "Phaseout", "automatic update"}},

    // The deductions entered for each parent, a row each, in the report's order.
    {"EnteredDeductionsEachOnTheirRow",
     [](AnalysisFixture& f) {
       // All sixteen amounts differ, so a figure printed in the wrong row or under the wrong
       // parent cannot pass. The expected rows form a single piece, which also fixes their order
       // and leaves no room for a row between them.
       f.caserecord.uniondues1 = "120";
       f.caserecord.uniondues2 = "20";
       f.caserecord.pension1 = "240";
       f.caserecord.pension2 = "40";
       f.caserecord.medins1 = "360";
       f.caserecord.medins2 = "60";
       f.caserecord.unreimbmed1 = "12";
       f.caserecord.unreimbmed2 = "2";
       f.caserecord.priorcs1 = "600";
       f.caserecord.priorcs2 = "100";
       f.caserecord.priorss1 = "1200";
       f.caserecord.priorss2 = "200";
       f.caserecord.priorms1 = "2400";
       f.caserecord.priorms2 = "400";
       f.caserecord.ccexpense1 = "3000";
       f.caserecord.ccexpense2 = "300";
     },
     {TWO +
      "Union Dues\\tab       120.00\\tab        20.00\\par" +
      CRLF + TWO + "Mandatory Pension\\tab       240.00\\tab        40.00\\par" +
      CRLF + TWO + "Medical Insurance\\tab       360.00\\tab        60.00\\par" +
      CRLF + TWO + "Actual Medical Support Paid\\tab        12.00\\tab         2.00\\par" +
      CRLF + TWO + "Child Support\\tab       600.00\\tab       100.00\\par" +
      CRLF + TWO + "Spousal Support\\tab      1200.00\\tab       200.00\\par" +
      CRLF + TWO + "Medical Support\\tab      2400.00\\tab       400.00\\par" +
      CRLF + TWO + "Child Care Expenses\\tab      3000.00\\tab       300.00\\par"},
     {}},

    {"LockedCreditsStopThePasses",
     [](AnalysisFixture& f) { f.caserecord.lockcredits = 1; },
     {"\\pard \\tqr\\tx5000\\tqr\\tx7500\\plain\\fs20\\f0   This analysis is not provided when the tax credits cannot be updated.\\par"},
     {"Noncustodial claims"}},

    {"TaxOverridesStopThePassesButAStandardDeductionOverrideDoesNot",
     [](AnalysisFixture& f) {
       // The digit at the end of a field names the parent, 1 for noncustodial and 2 for custodial.
       // The two overrides are on different parents so that each note must name the right one.
       f.caserecord.ficaoverride2 = "100";
       f.caserecord.fedstddedoverride1 = "5000";
     },
     {"This analysis is not provided when tax overrides are used.", " ** Custodial FICA override\\par",
      "\\plain\\fs20\\f0 ** Noncustodial Federal Standard Deduction Override\\par"},
     {"Noncustodial claims"}},

    {"ExtraordinaryVisitation",
     [](AnalysisFixture& f) {
       f.caserecord.visitdays = "167 and more";
       // The amount has to be set through the hook. Written straight into the state here, it would
       // be overwritten by the fixture's 410 at the next calculation.
       f.more = [&f] { f.calcstate.msa = 75; };
     },
     {"\\par" + CRLF + "\\b Extraordinary visition\\b0\\par" + CRLF +
          "\\pard \\tqr\\tx5000\\plain\\fs20\\f0 Extraordinary visitation days:\\tab 167 and more\\par" + CRLF +
          "\\plain\\fs20\\f0 Extraordinary visitation percentage:\\tab 25%\\par" + CRLF +
          "\\plain\\fs20\\f0 Child support after adjustment:\\tab $75.00\\par" + CRLF +
          "\\plain\\fs20\\f0 * Minimum support under guidelines\\par",
      "This analysis is not provided with extraordinary visitation.",
      "Some functions, such as determining split custody and reversing all information, are not available with extended visitation.\\par"},
     {"Noncustodial claims"}},

    {"MinimumSupport",
     [](AnalysisFixture& f) { f.more = [&f] { f.calcstate.mincs = 1; }; },
     {"\\plain\\fs20\\f0 ** Minimum Child Support under Guidelines\\par" + CRLF +
      "\\plain\\fs20\\f0 ** Otherwise, 22.75% of $3,500.00 would be $796.25" + CRLF + "\\par" + CRLF}},

    {"SplitCustodyWithTheNoncustodialPetitioner",
     [](AnalysisFixture& f) {
       // The two sides get unequal figures so that a swap shows. The petitioner, here the
       // noncustodial parent, is expected with 1 child from splity but 20% from splitgpx, and the
       // respondent with 2 children from splitx and 25% from splitgpy.
       f.mainscreen.split = 1;
       f.mainscreen.splitx = "2";
       f.mainscreen.splity = "1";
       f.mainscreen.splitgpx = 0.2;
       f.mainscreen.splitgpy = 0.25;
       f.mainscreen.sp4 = 300;
       f.mainscreen.sp5 = 120;
       // "NC" makes John Smith the one who owes. The amount is handed over as finished text and
       // agrees with the two sides: 300 - 120 = 180.
       f.mainscreen.splitowe = "NC";
       f.mainscreen.splitowe1 = "$180.00";
       // This income sets off the cutoff warning in an ordinary case, as the next row shows. Here
       // the warning must stay away.
       f.more = [&f] { f.calcstate.nmi1 = 485.44; };
     },
     {"\\b This is a split custody situation\\b0 \\par" + CRLF + CRLF +
          "\\pard \\tqr\\tx5000Petitioner's net monthly income:\\tab $485.44\\par",
      "Petitioner has " + CRLF + "1 child\\par" + CRLF + "Respondent has " + CRLF + "2 children\\par" + CRLF + CRLF + CRLF +
          "Petitioner's Guideline percentage\\tab X20%\\par" + CRLF + "Respondent's Guideline percentage\\tab X25%\\par",
      "Petitioner's Guideline amount of support\\tab $300.00\\par",
      CRLF + "John Smith owes $180.00 in monthly child support\\par",
      "This analysis is not provided for split custody."},
     {"Guideline Percentage\\tab", "increase in Noncustodial", "Noncustodial claims"}},

    {"NoncustodialJustBelowACutoffAndCustodialJustBelowOne",
     [](AnalysisFixture& f) {
       f.more = [&f] {
         // An increase of 3% on 485.44 gives 500.0032, just past 500. For the custodial parent the
         // margin is 1%: 990.10 becomes 1000.001, just past 1000.
         f.calcstate.nmi1 = 485.44;
         f.calcstate.nmi2 = 990.10;
       };
     },
     {" * A 3% or less increase in Noncustodial income could change child support\\par\\par" + CRLF +
          " * A 1% or less increase in Custodial income could change child support\\par\\par" + CRLF +
          " * Both net monthly incomes are near percentage cutoffs points in the tables."},
     {"decrease"}},

    {"JustOutsideTheCutoffs",
     [](AnalysisFixture& f) {
       // Without this credit the plain case's warning about the additional child tax credit would
       // appear, and the line saying that nothing unusual was found would not.
       f.caserecord.fedcredit2 = "500";
       f.more = [&f] {
         // One cent less than the case above on both sides: 485.43 raised by 3% is 499.9929 and
         // 990.09 raised by 1% is 999.9909, so neither reaches its cutoff.
         f.calcstate.nmi1 = 485.43;
         f.calcstate.nmi2 = 990.09;
       };
     },
     {"\\plain\\fs20\\f0 No unusual information was found.\\par"},
     {"could change child support"}},

    {"NoncustodialJustAboveACutoffAndCustodialAboveAHundred",
     [](AnalysisFixture& f) {
       f.more = [&f] {
         // Now the cutoff lies below the income: 515.46 less 3% is 499.9962, under 500, and 1505
         // less 1% is 1489.95, under 1500.
         f.calcstate.nmi1 = 515.46;
         f.calcstate.nmi2 = 1505;
       };
     },
     {" * A 3% or less decrease in Noncustodial income could change child support\\par\\par",
      " * A 1% or less decrease in Custodial income could change child support\\par" + CRLF},
     {"increase in"}},

    {"NoCustodialIncomeAndUpdatesOff",
     [](AnalysisFixture& f) {
       // The spaces around the zero check that the setting is still read as off when it is padded.
       writeTextLines(f.folder.path() + "nvq-autoupdateconfig.txt", {" 0 "});
       // With no custodial income the closing note about uncovered medical expenses changes to the
       // one for a parent without income, so the usual wording must be absent.
       f.more = [&f] { f.calcstate.nmi2 = 0; };
     },
     {"Note: The automatic update feature in this program has been turned off.\\par" + CRLF +
      "If a parent has no income 'Uncovered Medical Percentage' will not be displayed.\\par" + CRLF + "\\par"},
     {"Display of Uncovered"}},
};

INSTANTIATE_TEST_SUITE_P(Analysis, AnalysisPieces, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using Analysis = AnalysisFixture;

// Five calculations are expected: the case as entered, the three ways to divide two claims, and
// one more after the claims are put back. Without that last run the state would keep the 400 of
// the 2/0 pass instead of 410.
TEST_F(Analysis, PassesTryEachDivisionAndPutTheClaimsBack) {
  Caserecord before = caserecord;
  build();
  EXPECT_EQ(claims, (std::vector<std::string>{"1/1", "0/2", "1/1", "2/0", "1/1"}));
  EXPECT_TRUE(caserecord.sameValues(before));
  EXPECT_EQ(calcstate.msa.num(), 410) << "the figures describe the case as entered";
  EXPECT_EQ(calcstate.v, 6);
  EXPECT_EQ(calcstate.old1.num(), 0);
  EXPECT_EQ(calcstate.old2.num(), 0);
  EXPECT_TRUE(fhh().ends_with("Display of Uncovered Medical Expenses percentage in worksheets has been turned off.\\par\r\n\\par\r\n}"));
  EXPECT_EQ(written("~analysis.tmp"), fhh() + "\r\n");
}

// With a total of zero there is only one division to try. The three runs are the case as entered,
// that single pass and the recalculation afterwards.
TEST_F(Analysis, NoClaimsGiveOnePassAndAWarning) {
  caserecord.dependents1 = "0";
  caserecord.dependents2 = "0";
  build();
  EXPECT_EQ(claims, (std::vector<std::string>{"0/0", "0/0", "0/0"}));
  EXPECT_TRUE(has("Noncustodial claims 0 and custodial claims 0\\par"));
  EXPECT_TRUE(has("Neither parent has claimed a child as a tax dependent\\par"));
}

TEST_F(Analysis, AFailedPassPutsTheClaimsBackAndBuildsNothing) {
  // This marker text shows whether a failed build touches the document that was there before.
  calcstate.fhh = "previous";
  calcError = 53;
  // Run 1 is the case as entered, run 2 the 0/2 pass and run 3 the 1/1 pass, which fails. Run 4,
  // made after the claims are put back, fails as well, and the claims must still come out as
  // entered.
  failFromRun = 3;  // the second pass fails, and every later calculation too
  dialogs.expectMessage("An error occured generating the analysis. Error code: 53, 610");
  build();
  EXPECT_EQ(caserecord.dependents1.get(), "1");
  EXPECT_EQ(caserecord.dependents2.get(), "1");
  EXPECT_EQ(calcRuns, 4) << "the claims were put back and calculated once more";
  EXPECT_EQ(calcstate.fhh, "previous");
  EXPECT_TRUE(viewer.previewPaths.empty());
}

TEST_F(Analysis, FileInUseIsWrittenUnderTheTimeOfDay) {
  // Only the usual file name is refused. Any other name goes to the real writer, so the second
  // attempt under a new name can succeed. The slash in the comparison ties it to the whole file
  // name.
  context.write = [](const std::string& path, const std::string& text) {
    return path.ends_with("/~analysis.tmp") ? fileerror::kPermissionDenied : writeDocumentFile(path, text);
  };
  build();
  EXPECT_EQ(viewer.previewed, std::vector<std::string>{"~analysis at 3-07-09PM.tmp"});
}

}  // namespace
}  // namespace nvq::testing
