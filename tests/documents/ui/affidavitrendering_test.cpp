// The affidavit as the preview reads and prints it: a full case loads from its file in our
// RTF reader, shows entered text as typed, and prints to PDF with the pages it fills.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include "documents/affidavitfixture.h"
#include "documents/ui/renderingcheck.h"
#include "documents/ui/windowtest_support.h"
#include "richtext/pagesetup.h"
#include "richtext/rtfreader.h"

namespace nvq::testing {
namespace {

class AffidavitRendering : public AffidavitFixture {
 public:
  void fullCase() {
    caserecord.name1 = "John O'Brien {Jr.}";
    store("realestate", {assetRow("Farm", 'J', "120000.00", "80000.00"), assetRow("House \\ lot", 'H', "90000.00", "")});
    store("vehicles", {assetRow("Car", 'W', "Unknown", "500.00")});
    store("lessotherdebts", {assetRow("Visa", 'J', "", "2500.00")});
    caserecord.retainer1 = "1500";
    std::vector<std::string> house;
    for (const char* d : {"Rent", "Electricity", "Water", "Telephone", "Lawn Care"}) house.push_back(expenseRow(d, "55.00"));
    store("houseexpenses", house);
    store("installmentdebts", {installmentRow("Car loan", "250.00", "9000.00")});
    caserecord.reqchildsupport = "400";
  }

  QTextDocument doc;
};

TEST_F(AffidavitRendering, LoadsAndPrintsOnLetterPages) {
  fullCase();
  builder().dofinancialaffidavit();
  ASSERT_EQ(viewer.previewPaths.size(), 1u);
  QString error;
  ASSERT_TRUE(richtext::loadRtfFile(QString::fromStdString(viewer.previewPaths[0]), doc, &error))
      << error.toStdString();
  const QString text = doc.toPlainText();
  EXPECT_TRUE(text.contains("I, John O'Brien {Jr.}, the Petitioner")) << "an entered value did not read back";
  EXPECT_TRUE(text.contains("House \\ lot"));
  EXPECT_TRUE(text.contains("NET WORTH:"));
  EXPECT_TRUE(text.contains("Prepared by Drussel & Karvey"));
  EXPECT_FALSE(text.contains("\\par")) << "RTF control words shown as text";

  const QString pdfPath = QString::fromStdString(folder.path()) + "affidavit.pdf";
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    ASSERT_TRUE(richtext::printOnLetterPages(doc, printer));
  }
  // Division I fills the first page; Division II, the signature and the jurat follow on two.
  EXPECT_EQ(pdfPageCount(pdfPath), doc.pageCount());
  EXPECT_EQ(doc.pageCount(), 3);
  expectNoPageWithOnlyTheFooter(doc, QStringLiteral("Prepared by Drussel & Karvey"));

  // A picture of the first page, to be looked at.
  const QString dir = QStringLiteral(NVQ_BUILD_DIR "/screenshots");
  QDir().mkpath(dir);
  QImage page(850, 1100, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  doc.drawContents(&painter, QRectF(0, 0, 850, 1100));
  painter.end();
  page.save(dir + "/affidavit_document_page1.png");
}

TEST_F(AffidavitRendering, TheAlteredFormFitsOnFewerPages) {
  fullCase();
  builder().deb();
  ASSERT_EQ(viewer.previewPaths.size(), 1u);
  QString error;
  ASSERT_TRUE(richtext::loadRtfFile(QString::fromStdString(viewer.previewPaths[0]), doc, &error))
      << error.toStdString();
  EXPECT_FALSE(doc.toPlainText().contains("Farm"));
  EXPECT_EQ(doc.pageCount(), 2);
  expectNoPageWithOnlyTheFooter(doc, QStringLiteral("Prepared with Norvane 2006"));
}

TEST_F(AffidavitRendering, ALongCaseFillsItsPagesWithoutAPageForTheFooter) {
  fullCase();
  longCase();
  builder().dofinancialaffidavit();
  ASSERT_EQ(viewer.previewPaths.size(), 1u);
  QString error;
  ASSERT_TRUE(richtext::loadRtfFile(QString::fromStdString(viewer.previewPaths[0]), doc, &error))
      << error.toStdString();
  EXPECT_EQ(doc.pageCount(), 4);
  expectNoPageWithOnlyTheFooter(doc, QStringLiteral("Prepared by Drussel & Karvey"));

  viewer.previewPaths.clear();
  builder().deb();
  ASSERT_EQ(viewer.previewPaths.size(), 1u);
  ASSERT_TRUE(richtext::loadRtfFile(QString::fromStdString(viewer.previewPaths[0]), doc, &error))
      << error.toStdString();
  EXPECT_EQ(doc.pageCount(), 2);
  expectNoPageWithOnlyTheFooter(doc, QStringLiteral("Prepared with Norvane 2006"));
}

// Forty expense rows fill the last page to where only the footer would be left for a page
// of its own; the affiant's signature and the jurat go over with it.
TEST_F(AffidavitRendering, AFullLastPageSendsTheJuratOverWithTheFooter) {
  std::vector<std::string> expenses;
  for (int i = 1; i <= 40; ++i) expenses.push_back(expenseRow("Expense " + std::to_string(i), "1.00"));
  store("personalexpenses", expenses);
  builder().dofinancialaffidavit();
  ASSERT_EQ(viewer.previewPaths.size(), 1u);
  ASSERT_TRUE(richtext::loadRtfFile(QString::fromStdString(viewer.previewPaths[0]), doc));
  EXPECT_EQ(doc.pageCount(), 4);
  expectNoPageWithOnlyTheFooter(doc, QStringLiteral("Prepared by Drussel & Karvey"));
  EXPECT_TRUE(linesByPage(doc).back().join('\n').contains("Subscribed and sworn to before me"));
}

}  // namespace
}  // namespace nvq::testing
