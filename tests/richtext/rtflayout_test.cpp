// How a read document lies on its pages: letter paper, the document's margins, tab stops
// where the RTF puts them, page breaks, and printing every page.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include "richtext/pagesetup.h"
#include "richtext/rtfdocumentbuilder.h"
#include "richtext/rtfreader.h"
#include "rtftest_support.h"

namespace nvq::richtext {
namespace {

using testing::read;
using testing::worksheet;

// Where, in twips from the margin, the character at pos of the block's first line starts.
double xOfCharacter(const QTextBlock& block, int pos) {
  block.document()->documentLayout()->blockBoundingRect(block);  // lays the block out
  EXPECT_GT(block.layout()->lineCount(), 0);
  if (block.layout()->lineCount() == 0) return -1;
  const QTextLine line = block.layout()->lineAt(0);
  return unitsToTwipsX(line.cursorToX(pos));
}

TEST(RtfLayout, LetterPageWithTheDocumentsMargins) {
  auto doc = read(worksheet("x\\par"));
  ASSERT_TRUE(doc);
  EXPECT_NEAR(doc->pageSize().width(), twipsToUnitsX(12240), 0.01);
  EXPECT_NEAR(doc->pageSize().height(), twipsToUnitsY(15840), 0.01);
  const QTextFrameFormat frame = doc->rootFrame()->frameFormat();
  EXPECT_NEAR(frame.leftMargin(), twipsToUnitsX(1440), 0.01);
  EXPECT_NEAR(frame.rightMargin(), twipsToUnitsX(1440), 0.01);
  EXPECT_NEAR(frame.topMargin(), twipsToUnitsY(1440), 0.01);
  EXPECT_NEAR(frame.bottomMargin(), twipsToUnitsY(900), 0.01);
  // The text starts at the margin's corner.
  const QRectF first = doc->documentLayout()->blockBoundingRect(doc->firstBlock());
  EXPECT_NEAR(first.left(), twipsToUnitsX(1440), 0.5);
  EXPECT_NEAR(first.top(), twipsToUnitsY(1440), 0.5);
}

TEST(RtfLayout, DocumentWithoutMarginsGetsTheRtfDefaults) {
  auto doc = read("{\\rtf1 x\\par}");
  ASSERT_TRUE(doc);
  const QTextFrameFormat frame = doc->rootFrame()->frameFormat();
  EXPECT_NEAR(unitsToTwipsX(frame.leftMargin()), 1800, 1);
  EXPECT_NEAR(unitsToTwipsX(frame.rightMargin()), 1800, 1);
  EXPECT_NEAR(frame.topMargin(), twipsToUnitsY(1440), 0.01);
}

TEST(RtfLayout, TabsWithoutStopsFollowTheHalfInchGrid) {
  auto doc = read(worksheet("a\\tab b\\tab c\\par"));
  ASSERT_TRUE(doc);
  EXPECT_NEAR(xOfCharacter(doc->firstBlock(), 2), 720, 15);
  EXPECT_NEAR(xOfCharacter(doc->firstBlock(), 4), 1440, 15);
}

TEST(RtfLayout, LeftAndRightStopsPlaceTheText) {
  // Row 1 of section III: the label at 360, the amount ending at the right stop 7450.
  auto doc = read(worksheet(R"(\pard \tx360\tqr\tx7450 A.\tab Net income: \tab $2,510.00\par)"));
  ASSERT_TRUE(doc);
  const QTextBlock block = doc->firstBlock();
  const QString text = block.text();
  EXPECT_NEAR(xOfCharacter(block, text.indexOf('N')), 360, 15);
  EXPECT_NEAR(xOfCharacter(block, text.size()), 7450, 15);
  // The amount really is pushed to the stop, not left where the label ended.
  EXPECT_GT(xOfCharacter(block, text.indexOf('$')), 5000);
}

TEST(RtfLayout, DefaultGridGoesOnAfterTheLastStop) {
  auto doc = read(worksheet(R"(\pard \tx360 a\tab b\tab c\par)"));
  ASSERT_TRUE(doc);
  EXPECT_NEAR(xOfCharacter(doc->firstBlock(), 2), 360, 15);
  EXPECT_NEAR(xOfCharacter(doc->firstBlock(), 4), 720, 15);
}

TEST(RtfLayout, PageBreaksGiveOnePagePerSection) {
  auto doc = read(worksheet(R"(one\par\page two\par\page three\par)"));
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->pageCount(), 3);
  // Each section starts on its own page: the first at the top margin, the others below the
  // empty line a page break opens its page with, as LibreOffice lays it out.
  const qreal pageHeight = doc->pageSize().height();
  const qreal top = twipsToUnitsY(1440);
  QTextBlock block = doc->firstBlock();
  EXPECT_NEAR(doc->documentLayout()->blockBoundingRect(block).top(), top, 1);
  for (int page = 1; page < 3; ++page) {
    block = block.next();
    EXPECT_TRUE(block.text().isEmpty());
    EXPECT_NEAR(doc->documentLayout()->blockBoundingRect(block).top(), page * pageHeight + top, 1);
    block = block.next();
    EXPECT_NEAR(doc->documentLayout()->blockBoundingRect(block).top(),
                page * pageHeight + top + block.layout()->lineAt(0).height(), 2)
        << block.text().toStdString();
  }
}

TEST(RtfLayout, LongTextFlowsOntoFurtherPagesWithinTheMargins) {
  QByteArray body;
  for (int i = 0; i < 150; ++i)
    body += "\\pard \\tx360\\tqr\\tx8800 line " + QByteArray::number(i) + "\\tab 1.00\\par\r\n";
  auto doc = read(worksheet(body));
  ASSERT_TRUE(doc);
  EXPECT_GE(doc->pageCount(), 2);
  const qreal pageHeight = doc->pageSize().height();
  const qreal top = twipsToUnitsY(1440);
  const qreal bottom = twipsToUnitsY(15840 - 900);
  for (QTextBlock b = doc->firstBlock(); b.isValid(); b = b.next()) {
    const QTextLayout* layout = b.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const qreal y = layout->position().y() + line.y();
      const qreal onPage = y - int(y / pageHeight) * pageHeight;
      EXPECT_GE(onPage, top - 0.5) << b.text().toStdString();
      EXPECT_LE(onPage + line.height(), bottom + 0.5) << b.text().toStdString();
    }
  }
}

int pageOfBlock(const QTextDocument& doc, const QString& text) {
  const QTextBlock b = doc.find(text).block();
  EXPECT_TRUE(b.isValid()) << text.toStdString();
  return int(doc.documentLayout()->blockBoundingRect(b).center().y() / doc.pageSize().height());
}

// \keepn keeps a paragraph on the page of the next one: a run of them that a page end would
// split starts the next page, and a new layout (another font) finds its place again.
TEST(RtfLayout, KeptParagraphsGoOverTogether) {
  QByteArray filler;
  for (int i = 0; i < 200; ++i) filler += "\\pard line " + QByteArray::number(i) + "\\par\r\n";
  auto full = read(worksheet(filler));
  ASSERT_TRUE(full);
  int perPage = 0;
  while (pageOfBlock(*full, "line " + QString::number(perPage)) == 0) ++perPage;

  QByteArray body;
  for (int i = 0; i < perPage - 2; ++i) body += "\\pard line " + QByteArray::number(i) + "\\par\r\n";
  body += "\\pard\\keepn kept one\\par kept two\\par kept three\\par\\pard the end\\par";
  auto doc = read(worksheet(body));
  ASSERT_TRUE(doc);
  EXPECT_EQ(pageOfBlock(*doc, "line " + QString::number(perPage - 3)), 0);
  EXPECT_EQ(pageOfBlock(*doc, "kept one"), 1) << "the run starts the next page";
  EXPECT_EQ(pageOfBlock(*doc, "the end"), 1);
  EXPECT_EQ(doc->pageCount(), 2);

  // Without \keepn the same lines break where the page ends.
  body.replace("\\keepn", "");
  auto plain = read(worksheet(body));
  EXPECT_EQ(pageOfBlock(*plain, "kept one"), 0);

  // A smaller font brings everything onto one page: the break put in before goes.
  QTextCursor all(doc.get());
  all.select(QTextCursor::Document);
  QTextCharFormat smaller;
  smaller.setFontPointSize(6);
  all.mergeCharFormat(smaller);
  setWordProcessorMetrics(*doc);
  keepParagraphsWithNext(*doc);
  EXPECT_EQ(doc->pageCount(), 1);
}

// The builder sets the text as the word processor sets it while it builds: each run at its
// font's true widths, each paragraph (a table cell's, an empty one's, the one a page break
// opens) as tall as its tallest text or its mark, so that the pass over the whole document
// after reading finds nothing left to change.
TEST(RtfLayout, TheBuilderSetsTheWordProcessorsMetricsAsItBuilds) {
  QTextDocument doc;
  QFont base(QStringLiteral("Liberation Serif"));
  base.setPointSizeF(12);
  doc.setDefaultFont(base);
  DocumentTables tables;
  tables.fonts[0] = FontEntry{QStringLiteral("Times New Roman"), FontClass::Roman};
  CharProps small, bold, tiny;
  small.halfPoints = 20;
  bold.halfPoints = 20;
  bold.bold = true;
  tiny.halfPoints = 6;
  {
    DocumentBuilder build(doc, tables);
    ParaProps para;
    para.tabs = {{360, TabKind::Left}, {8800, TabKind::Right}};
    build.addText(QStringLiteral("Net Annual Income:"), bold);
    build.addText(QStringLiteral("\t$39,724.75"), small);
    build.endParagraph(para, small);
    build.endParagraph(ParaProps{}, tiny);  // empty: as tall as its mark
    build.addText(QStringLiteral("BIG"), CharProps{});
    build.addText(QStringLiteral(" and small"), tiny);
    build.pageBreak(ParaProps{}, small);
    TableRow row;
    row.cellRights = {2440, 4000};
    build.tableParagraph(true, row);
    build.addText(QStringLiteral("Loan"), small);
    build.endCell(ParaProps{}, small);
    build.tableParagraph(true, row);
    build.endCell(ParaProps{}, tiny);
    build.endRow(row);
    build.tableParagraph(false, row);
    build.addText(QStringLiteral("after"), small);
    build.finish(ParaProps{}, small);
  }
  int lines = 0;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    EXPECT_EQ(b.blockFormat().lineHeightType(), QTextBlockFormat::FixedHeight) << b.text().toStdString();
    ++lines;
  }
  EXPECT_GE(lines, 8);
  int changes = 0;
  doc.documentLayout();  // a document without a layout reports no changes
  QObject::connect(&doc, &QTextDocument::contentsChange, [&](int, int, int) { ++changes; });
  setWordProcessorMetrics(doc);
  EXPECT_EQ(changes, 0) << "the pass had to change what the builder made";
}

// A table: its cells hold their paragraphs at the widths \cellx gives, a row marked \trhdr
// at its start is its heading, repeated above the rows on each further page, and the text
// after the last row follows the table.
TEST(RtfLayout, TableRowsHoldTheirCellsAndRepeatTheirHeading) {
  const QByteArray cells = "\\trgaph0\\trleft360\\cellx2440\\cellx4000";
  QByteArray body = "\\pard before\\par\\trowd\\trhdr" + cells +
                    "\\pard\\intbl Item\\cell\\pard\\intbl\\qr Amount\\cell\\row\r\n";
  // One cell holds two paragraphs: the cells after it keep their places.
  for (int i = 1; i <= 90; ++i)
    body += "\\trowd" + cells + "\\pard\\intbl row " + QByteArray::number(i) +
            (i == 45 ? "\\par\\pard\\intbl second line" : "") + "\\cell\\pard\\intbl\\qr " +
            QByteArray::number(i) + ".00\\cell\\row\r\n";
  body += "\\pard after\\par";
  auto doc = read(worksheet(body));
  ASSERT_TRUE(doc);
  QTextTable* table = nullptr;
  for (QTextFrame* f : doc->rootFrame()->childFrames())
    if ((table = qobject_cast<QTextTable*>(f))) break;
  ASSERT_TRUE(table) << "no table was read";
  EXPECT_EQ(table->rows(), 91);
  EXPECT_EQ(table->columns(), 2);
  EXPECT_EQ(table->format().headerRowCount(), 1);
  EXPECT_EQ(table->cellAt(0, 1).firstCursorPosition().block().text(), "Amount");
  EXPECT_EQ(table->cellAt(0, 1).firstCursorPosition().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignRight);
  for (int r = 1; r <= 90; ++r) {
    const QTextTableCell item = table->cellAt(r, 0), amount = table->cellAt(r, 1);
    EXPECT_EQ(item.firstCursorPosition().block().text(), "row " + QString::number(r));
    EXPECT_EQ(item.lastCursorPosition().block().text(), r == 45 ? "second line" : "row " + QString::number(r));
    EXPECT_EQ(amount.firstCursorPosition().block().text(), QString::number(r) + ".00");
    EXPECT_EQ(amount.firstCursorPosition().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  }
  const QList<QTextLength> widths = table->format().columnWidthConstraints();
  ASSERT_EQ(widths.size(), 2);
  EXPECT_NEAR(widths[0].rawValue(), twipsToUnitsX(2440 - 360), 0.5);
  EXPECT_NEAR(widths[1].rawValue(), twipsToUnitsX(4000 - 2440), 0.5);
  // The cells stand where \trleft and \cellx put them.
  const QRectF item = doc->documentLayout()->blockBoundingRect(table->cellAt(0, 0).firstCursorPosition().block());
  const QRectF amount = doc->documentLayout()->blockBoundingRect(table->cellAt(0, 1).firstCursorPosition().block());
  EXPECT_NEAR(unitsToTwipsX(item.left()), 1440 + 360, 20);
  EXPECT_NEAR(unitsToTwipsX(amount.right()), 1440 + 4000, 20);
  EXPECT_TRUE(doc->toPlainText().endsWith("after"));
  EXPECT_FALSE(table->cellAt(90, 0).firstCursorPosition().block().text().contains("after"));

  // The first row on page 2 stands below the top margin by the heading's height: the
  // heading is drawn above it there.
  ASSERT_GE(doc->pageCount(), 2);
  const qreal pageHeight = doc->pageSize().height();
  const qreal heading = doc->documentLayout()->blockBoundingRect(table->cellAt(0, 0).firstCursorPosition().block()).height();
  for (int r = 1; r < table->rows(); ++r) {
    const QRectF rect = doc->documentLayout()->blockBoundingRect(table->cellAt(r, 0).firstCursorPosition().block());
    if (rect.top() < pageHeight) continue;
    EXPECT_GE(rect.top() - pageHeight, twipsToUnitsY(1440) + heading - 1);
    break;
  }
}

// The reader lays the text out on its page as its edit ends, in one pass (Qt otherwise lays
// a long table out twice). The pages are the ones Qt's layout in steps gives, and the ones
// of a page read after the first text, which the document is laid out again for.
TEST(RtfLayout, TheTextIsLaidOutOnItsPageAsTheReadingEnds) {
  const QByteArray cells = "\\trgaph0\\trleft360\\cellx2440\\cellx4000";
  QByteArray rest;
  for (int i = 1; i <= 120; ++i) rest += "\\pard paragraph " + QByteArray::number(i) + "\\par\r\n";
  for (int i = 1; i <= 150; ++i)
    rest += "\\trowd" + cells + "\\pard\\intbl row " + QByteArray::number(i) + "\\cell\\pard\\intbl\\qr " +
            QByteArray::number(i) + ".00\\cell\\row\r\n";
  for (int i = 1; i <= 80; ++i) rest += "\\pard after " + QByteArray::number(i) + "\\par\r\n";
  auto doc = read(worksheet("\\pard first\\par\r\n" + rest));
  ASSERT_TRUE(doc);
  EXPECT_GT(doc->lastBlock().layout()->lineCount(), 0) << "the end of the text was left for later";

  // Laid out anew in Qt's steps (setting the page does that), block by block.
  auto stepped = read(worksheet("\\pard first\\par\r\n" + rest));
  ASSERT_TRUE(stepped);
  stepped->setPageSize(stepped->pageSize());
  // The same text with its margins read after the first paragraph.
  QByteArray late = worksheet("\\pard first\\par\r\n" + rest);
  late.replace("\\margl1440\\margr1440\\margt1440\\margb900", "");
  late.replace("\\pard first\\par", "\\pard first\\par\\margl1440\\margr1440\\margt1440\\margb900 ");
  auto relaid = read(late);
  ASSERT_TRUE(relaid);
  EXPECT_GE(doc->pageCount(), 4);
  for (QTextDocument* other : {stepped.get(), relaid.get()}) {
    ASSERT_EQ(other->blockCount(), doc->blockCount());
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    QAbstractTextDocumentLayout* theirs = other->documentLayout();
    for (QTextBlock a = doc->begin(), b = other->begin(); a.isValid() && b.isValid(); a = a.next(), b = b.next()) {
      ASSERT_EQ(a.text(), b.text());
      EXPECT_EQ(theirs->blockBoundingRect(b), layout->blockBoundingRect(a)) << a.text().toStdString();
      EXPECT_EQ(b.layout()->lineCount(), a.layout()->lineCount()) << a.text().toStdString();
    }
    EXPECT_EQ(other->pageCount(), doc->pageCount());
  }
}

// Each paragraph has its own format, also when the one before had another, and the empty
// line Qt leaves before a table has none of the paragraph before it.
TEST(RtfLayout, EveryParagraphKeepsItsOwnFormat) {
  auto doc = read(worksheet("\\pard\\li720\\qc\\keepn\\pagebb first\\par\\pard second\\par"
                            "\\pard\\li720\\qc\\keepn third\\par"
                            "\\trowd\\trgaph0\\cellx2000\\pard\\intbl cell\\cell\\row\\pard after\\par"));
  ASSERT_TRUE(doc);
  const QTextBlock first = doc->begin(), second = first.next(), third = second.next(), beforeTable = third.next();
  ASSERT_EQ(third.text(), "third");
  EXPECT_EQ(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_TRUE(first.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
  for (const QTextBlock& b : {second, beforeTable}) {
    EXPECT_EQ(b.blockFormat().leftMargin(), 0) << b.text().toStdString();
    EXPECT_EQ(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft) << b.text().toStdString();
    EXPECT_FALSE(b.blockFormat().boolProperty(kKeepWithNextProperty)) << b.text().toStdString();
    EXPECT_FALSE(b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) << b.text().toStdString();
  }
  EXPECT_TRUE(beforeTable.text().isEmpty());
  EXPECT_EQ(beforeTable.blockFormat().lineHeightType(), QTextBlockFormat::FixedHeight);
  EXPECT_NEAR(third.blockFormat().leftMargin(), twipsToUnitsX(720), 0.01);
  EXPECT_TRUE(third.blockFormat().boolProperty(kKeepWithNextProperty));
  EXPECT_TRUE(doc->toPlainText().endsWith("after"));
}

// A table that ends the document, or is cut off inside a row, has the rows it was given.
TEST(RtfLayout, ATableHasTheRowsItWasGivenWhereverItEnds) {
  const QByteArray row = "\\trowd\\cellx2000\\cellx4000\\pard\\intbl a\\cell\\pard\\intbl b\\cell\\row\r\n";
  for (int rows : {1, 3, 5, 9}) {
    for (bool cutOff : {false, true}) {
      QByteArray body = "\\pard before\\par";
      for (int i = 0; i < rows; ++i) body += row;
      if (cutOff) body += "\\trowd\\cellx2000\\cellx4000\\pard\\intbl last";
      auto doc = read(worksheet(body));
      ASSERT_TRUE(doc);
      QTextTable* table = nullptr;
      for (QTextFrame* f : doc->rootFrame()->childFrames())
        if ((table = qobject_cast<QTextTable*>(f))) break;
      ASSERT_TRUE(table) << rows << " rows";
      EXPECT_EQ(table->rows(), rows + (cutOff ? 1 : 0)) << rows << (cutOff ? " rows and one cut off" : " rows");
      EXPECT_EQ(table->cellAt(table->rows() - 1, 0).firstCursorPosition().block().text(), cutOff ? "last" : "a");
    }
  }
}

// Cells the RTF never finishes (a row cut off at the end, a row with fewer cells than its
// \cellx) are not built with the word processor's metrics; the document read has them all
// the same, as has every block of complete rows.
TEST(RtfLayout, EveryBlockIsMeasuredAlsoInARowTheRtfLeavesUnfinished) {
  const QByteArray row = "\\trowd\\cellx2000\\cellx4000\\pard\\intbl a\\cell\\pard\\intbl b\\cell\\row\r\n";
  const QByteArray cases[] = {
      row + row + "\\pard after\\par",
      row + "\\trowd\\cellx2000\\cellx4000\\pard\\intbl last",
      row + "\\trowd\\cellx2000\\cellx4000\\pard\\intbl one\\cell\\row\r\n\\pard after\\par",
      "\\trowd\\cellx2000\\cellx4000\\cellx6000\\pard\\intbl x\\cell\\row\r\n" + row + "\\pard after\\par",
  };
  for (const QByteArray& body : cases) {
    auto doc = read(worksheet("\\pard before\\par" + body));
    ASSERT_TRUE(doc);
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
      EXPECT_EQ(b.blockFormat().lineHeightType(), QTextBlockFormat::FixedHeight)
          << "block \"" << b.text().toStdString() << "\" of " << body.toStdString();
    int changes = 0;
    QObject::connect(doc.get(), &QTextDocument::contentsChange, [&](int, int, int) { ++changes; });
    setWordProcessorMetrics(*doc);
    EXPECT_EQ(changes, 0) << body.toStdString();
  }
}

// The reader sets each line's height and the characters' spacing as the word processor has
// them while it builds the text: the pass that sets them after a change of font then has
// nothing to change in a document as read.
TEST(RtfLayout, TheBuilderSetsTheWordProcessorMetricsAsItBuildsTheText) {
  QTextDocument doc;
  QFont base(QStringLiteral("Liberation Serif"));
  base.setPointSizeF(12);
  doc.setDefaultFont(base);
  DocumentTables tables;
  tables.fonts[0] = {QStringLiteral("Times New Roman"), FontClass::Roman};
  tables.fonts[1] = {QStringLiteral("Arial"), FontClass::Swiss};
  CharProps plain, bold, large, sans;
  plain.font = 0;
  plain.halfPoints = 20;
  bold = plain;
  bold.bold = true;
  large = plain;
  large.halfPoints = 28;
  sans = plain;
  sans.font = 1;
  sans.halfPoints = 16;
  ParaProps para;
  TableRow row;
  row.cellRights = {2000, 4000};
  {
    DocumentBuilder builder(doc, tables);
    builder.addText(QStringLiteral("plain "), plain);
    builder.addText(QStringLiteral("bold"), bold);
    builder.endParagraph(para, plain);
    builder.endParagraph(para, large);  // an empty paragraph: its mark's line
    builder.addText(QStringLiteral("small "), sans);
    builder.addText(QStringLiteral("large"), large);
    builder.endParagraph(para, sans);
    for (int r = 0; r < 3; ++r) {
      builder.tableParagraph(true, row);
      builder.addText(QStringLiteral("cell"), large);
      builder.endCell(para, large);
      builder.addText(QStringLiteral("1.00"), sans);
      builder.endCell(para, sans);
      builder.endRow(row);
    }
    builder.tableParagraph(false, row);
    builder.addText(QStringLiteral("last line without a paragraph end"), bold);
    builder.finish(para, plain);
  }
  int blocks = 0;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next(), ++blocks) {
    const std::string text = b.text().toStdString();
    qreal twips = 0;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      const QFont font = format.font().resolve(base);
      twips = std::max(twips, wordProcessorLineTwips(font));
      EXPECT_EQ(format.fontLetterSpacingType(), QFont::PercentageSpacing) << text;
      EXPECT_DOUBLE_EQ(format.fontLetterSpacing(), wordProcessorLetterSpacing(font)) << text;
    }
    if (twips == 0) twips = wordProcessorLineTwips(b.charFormat().font().resolve(base));
    EXPECT_EQ(b.blockFormat().lineHeightType(), QTextBlockFormat::FixedHeight) << text;
    EXPECT_DOUBLE_EQ(b.blockFormat().lineHeight(), twipsToUnitsY(twips)) << text;
  }
  EXPECT_GE(blocks, 10);
}

TEST(RtfLayout, WorksheetFileLoadsOnThreePages) {
  QTextDocument doc;
  QString error;
  ASSERT_TRUE(loadRtfFile(NVQ_TEST_DATA_DIR "/worksheet.rtf", doc, &error)) << error.toStdString();
  EXPECT_EQ(doc.pageCount(), 3);
  const QString text = doc.toPlainText();
  EXPECT_TRUE(text.startsWith("FORM 1\nCHILD SUPPORT GUIDELINES WORKSHEET"));
  EXPECT_TRUE(text.contains("\tAcme Feed & Grain \t41000.00"));
  EXPECT_TRUE(text.contains("(cont'd)"));
  EXPECT_TRUE(text.endsWith("Prepared by Example Law Firm Publishing"));
  EXPECT_EQ(testing::formatOf(doc, "NET MONTHLY").fontWeight(), QFont::Bold);
  EXPECT_TRUE(testing::formatOf(doc, "cont'd").fontItalic());
  EXPECT_DOUBLE_EQ(testing::formatOf(doc, "Prepared").fontPointSize(), 6);
  EXPECT_EQ(doc.firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignHCenter);
}

TEST(RtfLayout, LoadingAFileThatCannotBeReadNamesIt) {
  QTextDocument doc;
  doc.setPlainText("shown before");
  QString error;
  EXPECT_FALSE(loadRtfFile(NVQ_TEST_DATA_DIR "/no-such-file.rtf", doc, &error));
  EXPECT_TRUE(error.contains("no-such-file.rtf")) << error.toStdString();
  EXPECT_EQ(doc.toPlainText(), "shown before");

  const QString notRtf = QDir(NVQ_BUILD_DIR).filePath("richtext-not-rtf.txt");
  {
    QFile f(notRtf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Just a letter.\r\n");
  }
  EXPECT_FALSE(loadRtfFile(notRtf, doc, &error));
  EXPECT_TRUE(error.contains("not an RTF document")) << error.toStdString();
  EXPECT_EQ(doc.toPlainText(), "shown before");
  QFile::remove(notRtf);
}

int pdfPageCount(const QByteArray& pdf) {
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
  int n = 0;
  for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next()) ++n;
  return n;
}

TEST(RtfLayout, PrintingGivesEveryPageOnLetterPaper) {
  auto doc = read(worksheet(R"(\pard\qc one\par\page two\par\page three\par)"));
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->pageCount(), 3);

  const QString path = QDir(NVQ_BUILD_DIR).filePath("richtext-print-test.pdf");
  QFile::remove(path);
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // A printer's own margins must not shrink the page: ours are in the document.
    printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    ASSERT_TRUE(printOnLetterPages(*doc, printer));
  }
  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_EQ(pdfPageCount(bytes), 3);
  static const QRegularExpression letter(
      QStringLiteral("/MediaBox \\[0 0 612(\\.0+)? 792(\\.0+)?\\]"));
  EXPECT_EQ(QString::fromLatin1(bytes).count(letter), 3) << "not letter paper";
}

}  // namespace
}  // namespace nvq::richtext
