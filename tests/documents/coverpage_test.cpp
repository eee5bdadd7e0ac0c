// The cover page: the caption and parties by who petitions, the title and signature block by
// whom the user represents, the optional lines, and its output.
#include <gtest/gtest.h>

#include "documents/coverpage.h"
#include "form1fixture.h"

namespace nvq::testing {
namespace {

const std::string CRLF = "\r\n";

// Adds the firm's address and phone, which the signature block prints line by line. Fax and copy
// recipients are not set here, and the first case relies on their lines being absent.
class CoverFixture : public Form1Fixture {
 public:
  CoverFixture() {
    caserecord.firmstreet = "1 Main St";
    caserecord.firmcity = "Des Moines";
    caserecord.firmstate = "IA";
    caserecord.firmzip = "50309";
    caserecord.firmphone = "515-555-0100";
  }
  void build() { CoverPage(context).docoverpage(); }
};

// Works like the analysis table: an empty setup keeps the fixture's case, present pieces must
// occur byte for byte, and absent ones must occur nowhere in the document.
struct CoverCase {
  const char* name;
  std::function<void(CoverFixture&)> setup;
  std::vector<std::string> present;
  std::vector<std::string> absent;
};
void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

class CoverPieces : public CoverFixture, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(CoverPieces, BuildsThePiecesOfItsCase) {
  // The plain case has no setup, and calling an empty std::function would throw.
  if (GetParam().setup) GetParam().setup(*this);
  build();
  // Stops the test when the page was not shown exactly once under its usual name, since the text
  // checks would then mean little.
  ASSERT_EQ(viewer.previewed, std::vector<std::string>{"~Cover_Page.tmp"});
  for (const auto& piece : GetParam().present)
    EXPECT_NE(fhh().find(piece), std::string::npos) << "missing: " << piece;
  for (const auto& piece : GetParam().absent)
    EXPECT_EQ(fhh().find(piece), std::string::npos) << "unexpected: " << piece;
  EXPECT_TRUE(bracesBalance(fhh()));
}

const CoverCase kCases[] = {
    {"NoncustodialPetitionsForThePetitioner",
     nullptr,
     {"{\\rtf1\\ansi \\deflang1033\\deff0\r\n{\\fonttbl\r\n{\\f0\\fswiss \\fcharset0 \\fprq2 Times New Roman;}\r\n}\r\n",
      "\\endnhere\\endnhere\r\n \\fs20 \r\n\\pard \\qc IN THE IOWA DISTRICT COURT FOR POLK COUNTY\\par" + CRLF + "\\par" + CRLF +
          "\\pard In Re:  the Marriage of John Smith and Mary Smith\\par" + CRLF + "\\par\\par" + CRLF +
          "Upon the Petition of\\par\\par" + CRLF + "JOHN SMITH,\\par\\par" + CRLF +
          "\\pard \\tx2000\\plain\\fs20\\f0\\tab Petitioner,\\tab\\tab\\tab DM 1234\\par\\par" + CRLF +
          "\\pard \\plain\\fs20\\f0 and Concerning,\\par\\par\\pard MARY SMITH,\\par\\par" + CRLF +
          "\\pard \\tx2000\\plain\\fs20\\f0\\tab Respondent.\\par\\par\\par\\qc PETITIONER'S CHILD SUPPORT WORKSHEET\\par\\par\\par" +
          CRLF + "\\pard \\fs20\\f0 \\tx720\\plain\\fs20\\f0 \\tab COMES NOW the Petitioner and does submit",
      "\\pard \\tx6000\\plain\\fs20\\f0 \\tab ___________________________\\par" + CRLF + CRLF +
          "\\pard \\tx6000\\plain\\fs20\\f0 \\tab Ann Lawyer AT0001\\par" + CRLF +
          "\\pard \\tx6000\\plain\\fs20\\f0 \\tab Lawyer & Lawyer\\par" + CRLF + CRLF +
          "\\pard \\tx6000\\plain\\fs20\\f0\\tab 1 Main St\\par" + CRLF + CRLF +
          "\\pard \\tx6000\\plain\\fs20\\f0\\tab Des Moines, IA   50309\\par" + CRLF +
          "\\pard \\tx6000\\plain\\fs20\\f0\\tab 515-555-0100\\par" + CRLF + CRLF +
          "\\pard \\tx6000\\plain\\fs20\\f0\\tab ATTORNEY FOR PETITIONER\\par" + CRLF +
          "\\plain\\f0\\fs10\\par\\par\\par\\par\\par Prepared by Drussel & Karvey\\par\\par" + CRLF + "}"},
     {"Copy to:", "Fax: "}},

    {"CustodialPetitionsForTheRespondentWithoutDocket",
     [](CoverFixture& f) {
       // This turns the caption round, with Mary Smith first as petitioner. It is independent of
       // the next field, which alone decides whose worksheet the title names and whose attorney
       // signs.
       f.caserecord.petitioner = "C";
       f.caserecord.represent = "Respondent";
       // A blank docket removes its three tabs as well as the number, so the petitioner's line
       // ends right after the comma.
       f.caserecord.docket = "";
       f.caserecord.firmfax = "515-555-0101";
       // The braces must come out escaped. Left bare, they would be read as an RTF group and
       // vanish from the printed name.
       f.caserecord.copyto2 = "CSRU {Polk}";
     },
     {"\\pard In Re:  the Marriage of Mary Smith and John Smith\\par\\par" + CRLF + "Upon the Petition of\\par\\par" +
          CRLF + "MARY SMITH,\\par\\par" + CRLF + "\\pard \\tx2000\\plain\\fs20\\f0\\tab Petitioner,\\par" + CRLF + CRLF +
          "\\pard \\plain\\fs20\\f0 and Concerning,\\par\\par\\pard JOHN SMITH,",
      "RESPONDENT'S CHILD SUPPORT WORKSHEET", "COMES NOW the Respondent and",
      "\\tab 515-555-0100\\par" + CRLF + CRLF + "\\pard \\tx6000\\plain\\fs20\\f0\\tab Fax: 515-555-0101\\par" + CRLF +
          "\\pard \\tx6000\\plain\\fs20\\f0\\tab ATTORNEY FOR RESPONDENT\\par",
      "\\par\\par" + CRLF + "Copy to:\\par" + CRLF + "\\par" + CRLF + "CSRU \\{Polk\\}\\par" + CRLF + "}"},
     {}},

    // Every letter that has a capital is printed as one, then escaped like any entered text;
    // the marriage line keeps the name as typed.
    {"NamesBeyondWindows1252InCapitals",
     [](CoverFixture& f) { f.caserecord.name1 = "\xC5\x81ucja \xC5\xBB\xC3\xB3\xC5\x82\xC4\x87"; },
     {"the Marriage of \\u321?ucja \\u379?\\'f3\\u322?\\u263? and Mary Smith",
      "\\u321?UCJA \\u379?\\'d3\\u321?\\u262?,\\par\\par"},
     {}},

    {"CaseWithoutLawFirmSignsWithTheInstallationsFirm",
     [](CoverFixture& f) { f.caserecord.firmname = ""; },
     {"\\pard \\tx6000\\plain\\fs20\\f0 \\tab Drussel & Karvey\\par"},
     {}},
};

// The case's name is appended to the test's name, so a single case can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Cover, CoverPieces, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using Cover = CoverFixture;

TEST_F(Cover, RunsNoCalculationAndLeavesTheCaseAsEntered) {
  // With no firm in the case, the page signs with the installation's firm. The copy is taken after
  // this line, so the comparison below fails if that substitute is written back into the record.
  caserecord.firmname = "";
  Caserecord before = caserecord;
  build();
  EXPECT_EQ(calcRuns, 0);
  EXPECT_EQ(calcstate.v, 3);
  EXPECT_TRUE(caserecord.sameValues(before));
  // The file holds the document's text followed by one line end.
  EXPECT_EQ(written("~Cover_Page.tmp"), fhh() + "\r\n");
}

// The analysis test refuses the file with a permission error and this one with a path access
// error; both must lead to a second attempt. The new name joins the time with underscores, where
// the analysis uses spaces.
TEST_F(Cover, PathAccessErrorAlsoRetriesUnderTheTimeOfDay) {
  context.write = [](const std::string& path, const std::string& text) {
    return path.ends_with("/~Cover_Page.tmp") ? fileerror::kPathFileAccess : writeDocumentFile(path, text);
  };
  build();
  EXPECT_EQ(viewer.previewed, std::vector<std::string>{"~Cover_Page_at_3-07-09PM.tmp"});
}

}  // namespace
}  // namespace nvq::testing
