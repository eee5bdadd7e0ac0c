// The missing-information report and the questionnaire.
#include <gtest/gtest.h>

#include "documents/missinginformation.h"
#include "form1fixture.h"

namespace nvq::testing {
namespace {

using MissingInformation = Form1Fixture;

TEST_F(MissingInformation, ListsEverythingMissingUnderItsDocument) {
  // Starting from a blank record drops what the fixture filled in, so that all four headings have
  // something to report.
  caserecord = Caserecord();
  caserecord.statusday = "";
  caserecord.swornmonth = "";
  mainscreen.firmname.clear();
  calcstate.add2 = 1620;
  // The expected text is set before the call because the dialogs fake fails on any message it was
  // not told of. Lines end in a bare \r, and the doubled \r puts an empty line before each
  // heading.
  dialogs.expectMessage(
      "MISSING INFORMATION REPORT\r\rWORKSHEET FORM 1\rA name of a parent is missing.\r"
      "\rWORKSHEET FORM 2\rDate of worksheet missing\rIncome source for the Noncustodial parent missing. \r"
      "Income source for the Custodial parent missing.\r"
      "\rCOVER PAGE\rThe law firm name is missing\rThe law firm's street address is missing\r"
      "The law firm's city is missing\rThe law firm's state is missing\rThe law firm's zip code is missing\r"
      "The law firm's phone number is missing\r"
      "The Cover Page is not being 'copied' to another party (not required)\r"
      "\rFINANCIAL AFFIDAVIT\rYou have not entered any assets\r* You have not entered any expenses\r"
      "* The date of the financial information is missing\r* The date sworn to the notary public is missing\r"
      "* Custodial Qualified Additional Dependent deduction excluded\r");
  missinginfo(context);
  // The report only reads the case: asking for it must neither start a calculation nor leave a
  // result behind.
  EXPECT_EQ(calcRuns, 0);
  EXPECT_EQ(calcstate.v, 0);
}

TEST_F(MissingInformation, NothingMissingLeavesTheHeadings) {
  caserecord.form2date = "June 1, 2006";
  // One ticked source for each parent is enough to drop both income source lines, and it need not
  // be the same source number.
  caserecord.pincsource2check = 1;
  caserecord.rincsource1check = 1;
  caserecord.firmname = "";  // the installation's firm signs the cover page
  caserecord.firmstreet = "1 Main St";
  caserecord.firmcity = "Des Moines";
  caserecord.firmstate = "IA";
  caserecord.firmzip = "50309";
  caserecord.firmphone = "515-555-0100";
  // A single recipient is enough to drop the line saying that the cover page is not being copied.
  caserecord.copyto1 = "CSRU";
  caserecord.statusmonth = "January";
  caserecord.statusday = "1st";
  caserecord.swornmonth = "January";
  caserecord.swornday = "2nd";
  calcstate.totalassets = 1500;  // as the financial affidavit leaves them
  calcstate.totalex = "$1,200.00";
  EXPECT_EQ(missingInformationText(context),
            "MISSING INFORMATION REPORT\r\rWORKSHEET FORM 1\r\rWORKSHEET FORM 2\r\rCOVER PAGE\r\rFINANCIAL AFFIDAVIT\r");
  // The total is formatted text, so a zero amount is not an empty string and must still count as
  // no expenses. The \r on both sides of the searched text makes it match a whole line.
  calcstate.totalex = "$0.00";
  EXPECT_NE(missingInformationText(context).find("\r* You have not entered any expenses\r"), std::string::npos);
}

TEST_F(MissingInformation, QuestionnaireGoesToTheWordProcessorEvenWhenItCannotStart) {
  doquestionaire(context);
  viewer.wordProcessorError = 53;
  doquestionaire(context);  // no message: the dialogs fake fails on any
  // The second entry shows that the file is handed over again with error 53 set, and that the
  // failure stays silent.
  EXPECT_EQ(viewer.handedToWordProcessor,
            (std::vector<std::string>{folder.path() + "questionaire.rtf", folder.path() + "questionaire.rtf"}));
  EXPECT_TRUE(viewer.previewPaths.empty());
}

// The test above checks only the path that is handed over; this one checks that the file itself
// exists.
TEST(ShippedQuestionnaire, IsInTheProgramFolder) {
  EXPECT_TRUE(std::filesystem::exists(std::string(NVQ_PROGRAM_DIR) + "/questionaire.rtf"));
}

}  // namespace
}  // namespace nvq::testing
