// Worksheet Form 2, the cover page, the analysis report and the client questionnaire as the
// preview reads and prints them: each loads from its file in our RTF reader, shows entered
// text as typed and prints to PDF with the pages the document has, none of them a page
// that holds the footer alone.
#include <gtest/gtest.h>

#include "documents/analysisreport.h"
#include "documents/coverpage.h"
#include "documents/form1fixture.h"
#include "documents/ui/renderingcheck.h"
#include "documents/worksheetform2.h"

namespace nvq::testing {
namespace {

struct RenderedDocument {
  const char* name;
  int pages;
  std::function<void(Form1Fixture&)> build;
};

void PrintTo(const RenderedDocument& d, std::ostream* os) { *os << d.name; }

class DocumentRendering : public Form1Fixture, public ::testing::WithParamInterface<RenderedDocument> {};

TEST_P(DocumentRendering, LoadsAndPrintsWithItsPages) {
  caserecord.name1 = "John O'Brien {Jr.} \\ Smith";
  caserecord.copyto1 = "CSRU";
  caserecord.firmstreet = "1 Main St";
  GetParam().build(*this);
  ASSERT_EQ(viewer.previewPaths.size(), 1u) << "the document was not handed to the preview";

  QTextDocument doc;
  const int printed = printedPages(viewer.previewPaths[0], QString::fromStdString(folder.path()) + "doc.pdf", doc);
  EXPECT_TRUE(doc.toPlainText().contains("O'Brien {Jr.} \\ Smith")) << "an entered value did not read back as typed";
  EXPECT_FALSE(doc.toPlainText().contains("\\par")) << "RTF control words shown as text";
  EXPECT_EQ(doc.pageCount(), GetParam().pages);
  EXPECT_EQ(printed, GetParam().pages);
  expectNoPageWithOnlyTheFooter(doc, QStringLiteral("Prepared by Drussel & Karvey"));
}


const RenderedDocument kDocuments[] = {
    {"worksheet_form_2", 2, form2worksheets::plainCase},
    // The weekly amounts and the medical shares add five lines to page 2; the two pages
    // still hold them, footer included.
    {"worksheet_form_2_with_weekly_amounts_and_medical_shares", 2, form2worksheets::withAllOptions},
    {"worksheet_form_2_three_children_with_visitation", 3,
     [](Form1Fixture& f) {
       f.caserecord.childrenforsupport = "3";
       f.caserecord.visitdays = "148 to 166";
       f.caserecord.qadclist = std::vector<std::string>{"Ann Smith               01/02/03  Y N N Y"};
       WorksheetForm2(f.context).doform2();
     }},
    {"worksheet_form_2_long", 3, form2worksheets::longCase},
    {"cover_page", 1, [](Form1Fixture& f) { CoverPage(f.context).docoverpage(); }},
    {"cover_page_long", 1,
     [](Form1Fixture& f) {
       f.caserecord.petitioner = "C";
       f.caserecord.firmfax = "515-555-0101";
       f.caserecord.copyto2 = "Child Support Recovery Unit, Des Moines";
       CoverPage(f.context).docoverpage();
     }},
    {"analysis", 2, [](Form1Fixture& f) { AnalysisReport(f.context).pressAnalysis(); }},
};

INSTANTIATE_TEST_SUITE_P(Documents, DocumentRendering, ::testing::ValuesIn(kDocuments),
                         [](const ::testing::TestParamInfo<RenderedDocument>& i) { return std::string(i.param.name); });

// The questionnaire is shipped, not built: it is read and printed as it stands.
TEST(ClientQuestionnaire, LoadsAndPrintsOnOnePage) {
  TemporaryFolder folder;
  QTextDocument doc;
  EXPECT_EQ(printedPages(NVQ_PROGRAM_DIR "/questionaire.rtf", QString::fromStdString(folder.path()) + "q.pdf", doc), 1);
  EXPECT_EQ(doc.pageCount(), 1);
  expectNoPageWithOnlyTheFooter(doc, QStringLiteral("Prepared by "));
}

}  // namespace
}  // namespace nvq::testing
