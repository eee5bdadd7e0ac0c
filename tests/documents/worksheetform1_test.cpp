// Worksheet Form 1 as a whole: its output, the refusals, the every-other-year and
// shared-custody passes, and what a build leaves of the case.
#include <gtest/gtest.h>

#include "calc/calcfixture.h"
#include "common/format.h"
#include "form1fixture.h"

namespace nvq::testing {
namespace {

// The tests run WorksheetForm1 over a fixture whose calculation, dialogs and viewer are fakes,
// then read the built text, the file written and the counters. Flags set before doform1 pick the
// path: everyotheryear builds two worksheets in one call, while sharedcustody takes two calls, the
// first leaving its text in fpass1 for the second. Runs that fail or are refused must show no
// preview. The constant here is the exact opening of a document, and the tests use it to prove
// that a text starts with one.
const std::string kHeader =
    "{\\rtf1\\ansi \\deflang1033\\deff0\r\n{\\fonttbl\r\n{\\f0\\froman \\fcharset0 \\fprq2 Times New "
    "Roman;}\r\n{\\f1\\froman \\fcharset0 \\fprq2 Times New Roman;}\r\n{\\f2\\froman \\fcharset0 \\fprq2 Times New "
    "Roman;}\r\n{\\f20\\froman \\fcharset0 \\fprq2 Times New Roman;}\r\n}\r\n\\margl1440\\margr1440\\margt1440\\margb900\\hyphhotz936\\ftnbj\\ftnrstpg\\aftnnar"
    "\\viewkind1\\subfontbysize \\sectd \\sbknone\\headery1440\\footery1440\\endnhere\\endnhere\r\n\\fs20 \r\n";

// The search moves on by one character after a hit, so overlapping hits count too: "aa" occurs
// twice in "aaa".
std::size_t count(const std::string& text, const std::string& piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

using Form1 = Form1Fixture;

TEST_F(Form1, WritesThePlainWorksheetAndShowsIt) {
  // Text from an earlier document must be replaced, not added to; the header check below would
  // fail if it stayed in front.
  calcstate.fhh = "left over";
  WorksheetForm1 form1 = builder();
  form1.doform1();

  EXPECT_EQ(calcstate.v, 1);
  EXPECT_EQ(calcRuns, 1);
  EXPECT_EQ(splitRuns, 0);
  // With a start position of 0, rfind tries the beginning only, so the result is 0 or npos.
  EXPECT_EQ(fhh().rfind(kHeader, 0), 0u) << "the document starts with its header";
  EXPECT_TRUE(fhh().ends_with("\\par\r\n} \r\n"));
  // The file holds the text and one CR LF more, in Windows-1252.
  EXPECT_EQ(written(), fhh() + "\r\n");
  EXPECT_EQ(viewer.previewed, std::vector<std::string>{"~form1.tmp"});
  EXPECT_EQ(viewer.previewPaths, std::vector<std::string>{folder.path() + "~form1.tmp"});
  EXPECT_TRUE(viewer.handedToWordProcessor.empty());
  EXPECT_EQ(form1.lastOutcome().result, PreviewResult::Previewed);
  EXPECT_EQ(form1.lastOutcome().fileName, "~form1.tmp");

  // Three pages, in the order of the court form.
  EXPECT_EQ(count(fhh(), "\\page"), 2u);
  const char* order[] = {"I.\\tab NET MONTHLY INCOME OF PETITIONER", "II.\\tab NET MONTHLY INCOME OF RESPONDENT",
                         "III.\\tab CALCULATION", "IV.  EXTRAORDINARY", "V. SPECIAL FINDINGS",
                         "STATE OF IOWA", "The undersigned attorney", "Prepared by "};
  std::size_t at = 0;
  for (const char* piece : order) {
    // Each search starts where the last piece was found, so a heading that stands too early is not
    // found and fails the test.
    std::size_t found = fhh().find(piece, at);
    ASSERT_NE(found, std::string::npos) << piece << " is missing or out of order";
    at = found;
  }
}

TEST_F(Form1, BuildingLeavesTheCaseAsEntered) {
  caserecord.firmname = "";
  caserecord.petitioner = "";
  caserecord.represent = "";
  Caserecord before = caserecord;
  // Two builds are made because anything the first one left in the case would show in the second,
  // whose text is the one examined below.
  builder().doform1();
  builder().doform1();

  // The installation's firm is the footer's; the case keeps its own (empty) law firm, so
  // a second worksheet prints no firm line either.
  EXPECT_EQ(caserecord.firmname.get(), "");
  EXPECT_EQ(fhh().find("\\pard \\keepn\\tx4000\\plain\\f0\\fs20 \\tab "), std::string::npos);
  EXPECT_NE(fhh().find("Prepared by Drussel & Karvey\\par"), std::string::npos);
  // An empty role reads as the defaults the worksheet states, and the statement is sworn
  // by the petitioner, here the custodial parent.
  EXPECT_EQ(caserecord.petitioner.get(), "C");
  EXPECT_EQ(caserecord.represent.get(), "Petitioner");
  EXPECT_NE(fhh().find("\\tab I, MARY SMITH, do hereby"), std::string::npos);
  // The copy takes over the two filled-in defaults, so sameValues then demands that nothing else
  // it compares has changed.
  before.petitioner = "C";
  before.represent = "Petitioner";
  EXPECT_TRUE(caserecord.sameValues(before));
}

TEST_F(Form1, RefusesInTheTwentyPercentMode) {
  twentypercent = 1;
  calcstate.fhh = "previous document";
  // The state of an earlier document is planted so that the refusal can be seen to come before
  // anything is touched: no calculation, the old text and the old v.
  calcstate.v = 2;
  dialogs.expectMessage("Please use Form #2 while calculating 20% of the gross");
  builder().doform1();
  EXPECT_EQ(calcRuns, 0);
  EXPECT_EQ(calcstate.fhh, "previous document");
  EXPECT_EQ(calcstate.v, 2);
  EXPECT_TRUE(viewer.previewPaths.empty());
}

TEST_F(Form1, BuildsNothingFromAFailedCalculation) {
  // The fake calculation reports this error, and the same number must appear in the message. The
  // old text stays, and no file is written.
  calcError = 53;
  calcstate.fhh = "previous document";
  dialogs.expectMessage("An error occured generating Worksheet Form #1.  Error code: 53, 0");
  builder().doform1();
  EXPECT_EQ(calcstate.fhh, "previous document");
  EXPECT_TRUE(viewer.previewPaths.empty());
  EXPECT_TRUE(viewer.handedToWordProcessor.empty());
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "~form1.tmp"));
}

TEST_F(Form1, SplitModeRunsTheOffsetOnce) {
  mainscreen.split = 2;
  builder().doform1();
  EXPECT_EQ(calcRuns, 1);
  EXPECT_EQ(splitRuns, 1);
}

TEST_F(Form1, FileInUseIsWrittenUnderTheTimeOfDay) {
  // Only the plain file name is refused. The name with the time of day does not end in
  // "/~form1.tmp", so the second attempt reaches the real writer.
  context.write = [](const std::string& path, const std::string& text) {
    return path.ends_with("/~form1.tmp") ? fileerror::kPermissionDenied : writeDocumentFile(path, text);
  };
  builder().doform1();
  EXPECT_EQ(viewer.previewed, std::vector<std::string>{"~form1 at 3-07-09PM.tmp"});
  EXPECT_EQ(written("~form1 at 3-07-09PM.tmp"), fhh() + "\r\n");
}

// The worksheet over the real calculation (the calculation tests' synthetic schedule): the
// school-district row names the rate of this run, 0 when the district gives none.
class Form1FromTheCalculation : public Form1Fixture {
 protected:
  RecordingOutput output;
  TwentyPercentFlags twenty;
  // Members are constructed in the order they are declared: the calculator takes output and
  // twenty, and the context below takes the calculator, so this order must stay.
  Calculator calculator{caserecord, calcstate, mainscreen, twenty, output, dialogs,
                        NVQ_SOURCE_DIR "/tests/calc/data", folder.path() + "xnvqnet06.dat"};
  DocumentContext real = calculatingContext(calculator);
};

TEST_F(Form1FromTheCalculation, TheSurtaxRowNamesTheRateOfThisRun) {
  caserecord.wage1 = "60000.00";
  caserecord.wage2 = "30000.00";
  caserecord.schooldistrict1 = "Sample District 10%";
  WorksheetForm1(real).doform1();
  // A failed run would leave no valid amounts to compare with, so the test stops here in that
  // case.
  ASSERT_FALSE(calculator.lastRunFailed());
  EXPECT_NE(fhh().find("plus school district surtax (10%)\\tab " + formatGrouped(calcstate.ncsts.num())),
            std::string::npos);

  // Each round first builds with the 10% district, so a rate carried over from the run before
  // would show as "(10%)". "Sample District 5" has a number but no percent sign and must give no
  // rate.
  for (const char* none : {kNoSchoolDistrict, "Sample District 5"}) {
    SCOPED_TRACE(none);
    caserecord.schooldistrict1 = "Sample District 10%";
    WorksheetForm1(real).doform1();
    caserecord.schooldistrict1 = none;
    WorksheetForm1(real).doform1();
    EXPECT_EQ(count(fhh(), "plus school district surtax (0%)"), 2u) << "both parents";
    EXPECT_EQ(calcstate.ncsts.num(), 0);
    EXPECT_EQ(fhh().find("(10%)"), std::string::npos);
  }
}

// Every other year: the fake calculation gives 300.00 while the noncustodial parent
// claims the two children and 250.00 when the custodial parent claims them.
class EveryOtherYear : public Form1Fixture {
 public:
  // The first year's values are the same as the case's own, and the second year's swap them
  // between the parents.
  EveryOtherYear() {
    everyOtherYear.thisYearDependents1 = "2";
    everyOtherYear.thisYearFilingstatus1 = "Head of House";
    everyOtherYear.thisYearDependents2 = "0";
    everyOtherYear.thisYearFilingstatus2 = "Single";
    everyOtherYear.nextYearDependents1 = "0";
    everyOtherYear.nextYearFilingstatus1 = "Single";
    everyOtherYear.nextYearDependents2 = "2";
    everyOtherYear.nextYearFilingstatus2 = "Head of House";
    caserecord.dependents1 = "2";
    caserecord.filingstatus1 = "Head of House";
    caserecord.dependents2 = "0";
    caserecord.filingstatus2 = "Single";
    options.showmedpercent = 1;
    // The amounts come from the dependents in the case at the moment of the run. The builder
    // therefore has to put a year's values into the case before it calculates: dependents1 of "2"
    // gives 300 and pe1 of 3, "0" gives 250 and pe1 of 1.
    extra = [this] {
      calcstate.msa = caserecord.dependents1.get() == "2" ? 300 : 250;
      calcstate.pe1 = readAmount(caserecord.dependents1.get()) + 1;
      calcstate.pe2 = readAmount(caserecord.dependents2.get()) + 1;
    };
    calcstate.everyotheryear = 1;  // as the calculator sets it before the build
  }
};

TEST_F(EveryOtherYear, BuildsBothYearsAndTheirAverage) {
  builder().doform1();
  ASSERT_EQ(viewer.previewed.size(), 1u);
  // Two worksheets are joined, yet the header and the closing brace may occur just once, or the
  // text would not be one RTF document.
  EXPECT_EQ(count(fhh(), "{\\rtf1"), 1u);
  EXPECT_EQ(count(fhh(), "} \r\n"), 1u);

  std::size_t yearTwo = fhh().find("this page represents the 2nd year");
  ASSERT_NE(yearTwo, std::string::npos);
  // The cut falls at the first mention of the 2nd year. That mention belongs to the first parent's
  // part, so the one for Mary Smith is looked for in the second half.
  const std::string one = fhh().substr(0, yearTwo), two = fhh().substr(yearTwo);
  EXPECT_NE(one.find("*Claiming kids every other year - this page represents the 1st year for John Smith \\par"),
            std::string::npos);
  EXPECT_NE(one.find("*Claiming kids every other year - this page represents the 1st year for Mary Smith \\par"),
            std::string::npos);
  EXPECT_NE(one.find("(claiming 2 children as tax dependents)"), std::string::npos);
  EXPECT_NE(one.find("CALCULATION OF THE GUIDELINE AMOUNT OF SUPPORT  - YEAR ONE\\b0\\par"), std::string::npos);
  EXPECT_NE(one.find("EXTRAORDINARY VISITATION ADJUSTMENT  - YEAR ONE"), std::string::npos);
  EXPECT_NE(one.find("Guideline monthly amount of support\\tab $300.00\\par"), std::string::npos);
  EXPECT_NE(two.find("CALCULATION OF THE GUIDELINE AMOUNT OF SUPPORT  - YEAR TWO\\b0\\par"), std::string::npos);
  EXPECT_NE(two.find("Guideline monthly amount of support\\tab $250.00\\par"), std::string::npos);
  EXPECT_NE(two.find("this page represents the 2nd year for Mary Smith"), std::string::npos);
  // Year one ends its worksheet with a page break; year two goes on with the summary.
  EXPECT_NE(one.find("overnights per year)  - None\\par\\par\r\n\\page\r\n"), std::string::npos);
  // The average is (300 + 250) / 2 = 275. The pieces are matched as one string, which also fixes
  // that the summary comes directly before the special findings.
  EXPECT_NE(fhh().find("overnights per year)  - None\\par\\par\r\n\\pard \\tx360\r\n"
                       "\\b SUMMARY AND OFFSET OF CLAIMING CHILDREN AS TAX DEPENDENTS EVERY OTHER YEAR \\b0 - \\par\r\n"
                       "John Smith owes $300.00 monthly for the first year and $250.00 monthly for the next year. \\par\r\n"
                       "Therefore, the average monthly child support amount owed is $275.00 \\par\\par\r\n"
                       "\\plain\\f0\\fs20\\b V. SPECIAL FINDINGS"),
            std::string::npos);
  // The section is left out although showmedpercent is 1; a plain worksheet with the same option
  // has it.
  EXPECT_EQ(fhh().find("VI. UNCOVERED"), std::string::npos);

  // The first year's values stand on the main screen again, recalculated.
  EXPECT_EQ(calcstate.everyotheryear.num(), 3);
  EXPECT_EQ(caserecord.dependents1.get(), "2");
  EXPECT_EQ(caserecord.filingstatus1.get(), "Head of House");
  EXPECT_EQ(caserecord.dependents2.get(), "0");
  EXPECT_EQ(caserecord.filingstatus2.get(), "Single");
  EXPECT_EQ(calcstate.msa.num(), 300);
  // One run for each year and a third for the restored values; without the third, msa would still
  // be year two's 250.
  EXPECT_EQ(calcRuns, 3);
}

TEST_F(EveryOtherYear, YearTwoInSplitModeDoesNotSplitAgainAndStatesNoOffset) {
  // Both years print their split custody text, but the offset runs for the first year only.
  mainscreen.split = 2;
  mainscreen.splitx = "1";
  mainscreen.splity = "1";
  builder().doform1();
  EXPECT_EQ(splitRuns, 1);
  EXPECT_EQ(count(fhh(), "(split custody)"), 2u);
  EXPECT_EQ(fhh().find("SUMMARY AND OFFSET OF CLAIMING"), std::string::npos);
}

TEST_F(EveryOtherYear, TheNextWorksheetIsAPlainOne) {
  // The flag is not set again between the two builds, so the second one starts from the 3 left by
  // the first.
  builder().doform1();
  builder().doform1();
  EXPECT_EQ(calcstate.everyotheryear.num(), 0);
  EXPECT_EQ(fhh().find("YEAR ONE"), std::string::npos);
  EXPECT_EQ(fhh().find("*Claiming kids"), std::string::npos);
  EXPECT_NE(fhh().find("VI. UNCOVERED MEDICAL EXPENSES"), std::string::npos);
}

TEST_F(EveryOtherYear, AFailedYearTwoPutsTheCaseBack) {
  // The second run (year two) fails, as with a schedule file gone missing.
  calcError = 53;
  // Run 1 succeeds, so year two's values are already in the case when the failure comes, and the
  // builder has to put the first year's back.
  failFromRun = 2;
  dialogs.expectMessage("An error occured generating Worksheet Form #1.  Error code: 53, 813");
  builder().doform1();
  EXPECT_TRUE(viewer.previewPaths.empty());
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "~form1.tmp"));
  EXPECT_EQ(caserecord.dependents1.get(), "2");
  EXPECT_EQ(caserecord.filingstatus1.get(), "Head of House");
  EXPECT_EQ(caserecord.dependents2.get(), "0");
  EXPECT_EQ(caserecord.filingstatus2.get(), "Single");
  // The flag keeps its value from before the build, unlike the 3 that a finished build leaves.
  EXPECT_EQ(calcstate.everyotheryear.num(), 1);
  EXPECT_EQ(calcRuns, 3) << "the restored case is calculated again";
}

// Shared custody: the calculator runs two passes, reversing the parents in between.
class SharedCustody : public Form1Fixture {
 public:
  // The builder prints the difference and the party as it finds them. No calculator runs here to
  // fill them in, so the fixture does.
  SharedCustody() {
    options.showmedpercent = 1;
    sharedCustody.difference = 150;
    sharedCustody.party = "John Smith";
  }
  // Only the names are exchanged, which is enough to change the parent named as owing the support.
  void reverse() {
    std::string n = caserecord.name1.get();
    caserecord.name1 = caserecord.name2.get();
    caserecord.name2 = n;
  }
};

TEST_F(SharedCustody, FirstPassKeepsItsTextAndShowsNothing) {
  calcstate.sharedcustody = 1;
  builder().doform1();
  EXPECT_TRUE(viewer.previewPaths.empty());
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "~form1.tmp"));
  // The text of this pass is kept in fpass1 alone. It ends with a page break and without the
  // closing brace, so the second pass can be added behind it.
  EXPECT_TRUE(calcstate.fhh.empty());
  EXPECT_EQ(sharedCustody.fpass1.rfind(kHeader, 0), 0u);
  EXPECT_TRUE(sharedCustody.fpass1.ends_with("\\pard \\tx360\r\n\\page\r\n"));
  EXPECT_NE(sharedCustody.fpass1.find("\\plain\\f0\\fs20\\tab This child support is owed by John Smith\\par"),
            std::string::npos);
}

TEST_F(SharedCustody, SecondPassMakesOneDocumentWithTheOffset) {
  calcstate.sharedcustody = 1;
  builder().doform1();
  // sc1 is printed as a finished sentence, whereas the second line is made from year2 and the name
  // now in the case. The figures agree: 400 - 250 = 150, the difference set by the fixture.
  sharedCustody.sc1 = "$400.00 is owed by John Smith";
  reverse();
  calcstate.sharedcustody = 2;
  sharedCustody.year2 = 250;
  builder().doform1();

  ASSERT_EQ(viewer.previewed, std::vector<std::string>{"~form1.tmp"});
  // The passes are joined by a single line end. The first brings the header and the second the
  // closing brace, which is why the braces balance only in the joined text.
  EXPECT_EQ(fhh(), sharedCustody.fpass1 + "\r\n" + sharedCustody.fpass2);
  EXPECT_EQ(count(fhh(), "{\\rtf1"), 1u);
  EXPECT_EQ(count(fhh(), "} \r\n"), 1u);
  EXPECT_TRUE(bracesBalance(fhh()));
  EXPECT_NE(sharedCustody.fpass2.find("\\tab This child support is owed by Mary Smith\\par"), std::string::npos);
  EXPECT_NE(sharedCustody.fpass2.find(
                "\\pard \\tx360\r\n"
                "\\plain\\f0\\fs20\\tab\\b SUMMARY AND OFFSET OF SHARED CUSTODY CALCULATION\\b0 \\par\r\n"
                "\\tab\\tab $400.00 is owed by John Smith\\par\r\n"
                "\\tab\\tab $250.00 is owed by Mary Smith\\par\r\n"
                "\\tab\\tab The offset of $150.00 is owed by John Smith\\par\\par\r\n"
                "\\plain\\f0\\fs20\\b V. SPECIAL FINDINGS"),
            std::string::npos);
  EXPECT_EQ(fhh().find("VI. UNCOVERED"), std::string::npos);
  EXPECT_EQ(written(), fhh() + "\r\n");
}

TEST_F(SharedCustody, EqualAmountsCancelOutInsteadOfNamingAnEarlierDebtor) {
  calcstate.sharedcustody = 1;
  builder().doform1();
  sharedCustody.difference = 0;
  // A name left from an earlier calculation is planted here. With a difference of 0 nobody owes
  // anything, so the name must not be printed.
  sharedCustody.party = "Somebody Earlier";
  calcstate.sharedcustody = 2;
  builder().doform1();
  EXPECT_NE(fhh().find("\\tab\\tab The offset of $0.00 cancels out.\\par\\par"), std::string::npos);
  EXPECT_EQ(fhh().find("Somebody Earlier"), std::string::npos);
}

TEST_F(SharedCustody, SecondPassWithoutAFirstBuildsNothing) {
  // fpass1 is still empty because no first pass was built, and a document without its first half
  // must be neither shown nor written.
  calcstate.sharedcustody = 2;
  builder().doform1();
  EXPECT_TRUE(viewer.previewPaths.empty());
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "~form1.tmp"));
}

}  // namespace
}  // namespace nvq::testing
