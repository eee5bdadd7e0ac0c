// Worksheet Form 1 as the preview reads and prints it: each kind of worksheet loads from
// its file in our RTF reader and prints to PDF with the pages the court form has.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextDocument>

#include "documents/form1fixture.h"
#include "documents/ui/renderingcheck.h"
#include "richtext/pagesetup.h"
#include "richtext/rtfreader.h"

namespace nvq::testing {
namespace {

struct RenderedKind {
  const char* name;
  int pages;
  std::function<void(Form1Fixture&)> build;
};

void PrintTo(const RenderedKind& k, std::ostream* os) { *os << k.name; }

class Form1Rendering : public Form1Fixture, public ::testing::WithParamInterface<RenderedKind> {};

TEST_P(Form1Rendering, LoadsAndPrintsWithItsPages) {
  options.showweekly = 1;
  options.showmedpercent = 1;
  caserecord.deviations = "O'Brien {Jr.} \\ Smith pays travel";
  GetParam().build(*this);
  ASSERT_EQ(viewer.previewPaths.size(), 1u) << "the worksheet was not handed to the preview";

  QTextDocument doc;
  QString error;
  ASSERT_TRUE(richtext::loadRtfFile(QString::fromStdString(viewer.previewPaths[0]), doc, &error))
      << error.toStdString();
  EXPECT_TRUE(doc.toPlainText().contains("O'Brien {Jr.} \\ Smith pays travel"))
      << "an entered value did not read back as typed";
  EXPECT_FALSE(doc.toPlainText().contains("\\par")) << "RTF control words shown as text";
  EXPECT_EQ(doc.pageCount(), GetParam().pages);
  expectNoPageWithOnlyTheFooter(doc, QStringLiteral("Prepared by Drussel & Karvey"));

  const QString pdfPath = QString::fromStdString(folder.path()) + "form1.pdf";
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    ASSERT_TRUE(richtext::printOnLetterPages(doc, printer));
  }
  QFile pdf(pdfPath);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_EQ(pdfPageCount(pdf.readAll()), GetParam().pages);
  // Kept beside the screenshots, for a reviewer to look at.
  QFile::remove(QStringLiteral(NVQ_BUILD_DIR "/screenshots/form1-") + GetParam().name + ".pdf");
  QFile::copy(pdfPath, QStringLiteral(NVQ_BUILD_DIR "/screenshots/form1-") + GetParam().name + ".pdf");
}

const RenderedKind kKinds[] = {
    {"plain_noncustodial_petitioner", 3, form1worksheets::plainNoncustodialPetitioner},
    {"plain_custodial_petitioner", 3,
     [](Form1Fixture& f) {
       f.caserecord.petitioner = "C";
       f.builder().doform1();
     }},
    {"custodial_petitioner_runs_over_with_visitation", 4,
     [](Form1Fixture& f) {
       f.caserecord.petitioner = "C";
       f.caserecord.visitdays = "148 to 166";
       f.builder().doform1();
     }},
    // Visitation adds ten lines to the closing page; with the weekly amounts and the
    // medical share as well it no longer fits on one letter page at ten points, and the
    // sworn statement and the attorney's certificate go over to page 4 with the footer.
    {"closing_page_runs_over_with_visitation", 4, form1worksheets::closingPageRunsOver},
    // With the weekly amounts, the medical share and a deviation the split-custody section
    // III fills the closing page; the statement and the certificate go over to page 4, and
    // to page 7 after the second shared-custody pass, as in LibreOffice.
    {"split_custody", 4, form1worksheets::splitCustody},
    {"every_other_year", 6, form1worksheets::everyOtherYear},
    {"shared_custody", 7, form1worksheets::sharedCustody},
};

// A closing page filled to its last line: the sworn statement goes over to page 4 with the
// attorney's certificate and the footer, which would otherwise stand there alone.
TEST_F(Form1Fixture, AFullClosingPageSendsTheStatementOverWithTheCertificate) {
  form1worksheets::closingPageRunsOver(*this);
  ASSERT_EQ(viewer.previewPaths.size(), 1u);
  QTextDocument doc;
  ASSERT_TRUE(richtext::loadRtfFile(QString::fromStdString(viewer.previewPaths[0]), doc));
  ASSERT_EQ(doc.pageCount(), 4);
  expectNoPageWithOnlyTheFooter(doc, QStringLiteral("Prepared by Drussel & Karvey"));
  const QStringList lastPage = linesByPage(doc).back();
  ASSERT_FALSE(lastPage.isEmpty());
  EXPECT_TRUE(lastPage.first().startsWith("STATE OF IOWA")) << lastPage.first().toStdString();
  EXPECT_TRUE(lastPage.join(' ').contains("The undersigned attorney"));
}

INSTANTIATE_TEST_SUITE_P(Form1, Form1Rendering, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<RenderedKind>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace nvq::testing
