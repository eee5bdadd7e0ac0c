#include "richtext/rtfdocumentbuilder.h"

#include <QAbstractTextDocumentLayout>
#include <QBrush>
#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QTextTable>
#include <algorithm>

#include "richtext/pagesetup.h"
#include "richtext/rtfreader.h"

namespace nvq::richtext {
namespace {

QFont::StyleHint styleHint(FontClass c) {
  switch (c) {
    case FontClass::Roman: return QFont::Serif;
    case FontClass::Swiss: return QFont::SansSerif;
    case FontClass::Modern: return QFont::TypeWriter;
    case FontClass::Script: return QFont::Cursive;
    case FontClass::Decor: return QFont::Decorative;
    default: return QFont::AnyStyle;
  }
}

QTextOption::TabType tabType(TabKind k) {
  switch (k) {
    case TabKind::Center: return QTextOption::CenterTab;
    case TabKind::Right: return QTextOption::RightTab;
    case TabKind::Decimal: return QTextOption::DelimiterTab;
    default: return QTextOption::LeftTab;
  }
}

// A document that keeps changing its settings is searched no further than this.
constexpr std::size_t kMostFormatsKept = 64;

Qt::Alignment alignment(ParaAlign a) {
  switch (a) {
    case ParaAlign::Center: return Qt::AlignHCenter;
    case ParaAlign::Right: return Qt::AlignRight;
    case ParaAlign::Justify: return Qt::AlignJustify;
    default: return Qt::AlignLeft;
  }
}

}  // namespace

QString installedFontFamily(const QString& documentFamily) {
  const QString name = documentFamily.trimmed().toLower();
  if (name.isEmpty() || name == u"times new roman" || name == u"times")
    return QStringLiteral("Liberation Serif");
  if (name == u"arial" || name == u"helvetica") return QStringLiteral("Liberation Sans");
  if (name == u"courier new" || name == u"courier") return QStringLiteral("Liberation Mono");
  return documentFamily.trimmed();
}

DocumentBuilder::DocumentBuilder(QTextDocument& doc, const DocumentTables& tables, const PageSetup* page)
    : doc_(doc), tables_(tables), page_(page), cursor_(&doc), defaultFont_(doc.defaultFont()) {
  // One edit for the whole document: the document's bookkeeping after an edit runs once.
  cursor_.beginEditBlock();
}

DocumentBuilder::~DocumentBuilder() { endEdit(); }

void DocumentBuilder::beforeText() {
  if (!page_) return;
  // A page with no room for a line is mended after the reading; laid out as it stands, it
  // would cost a layout of its own.
  if (page_->textWidth() < kTwipsPerInch || page_->textHeight() < kTwipsPerInch) {
    page_ = nullptr;
    return;
  }
  // The empty document is laid out at once; the text added in this edit is then laid out
  // when the edit ends, in one pass. A page read after the first text lays it out again.
  setPageGeometry(doc_, *page_);
  doc_.documentLayout()->documentSize();
  page_ = nullptr;
}

void DocumentBuilder::endEdit() {
  if (!editing_) return;
  if (table_ && !rowEnded_) cellsLeftUnmeasured_ = true;
  dropSpareRows();
  editing_ = false;
  // The opening keeps the glyphs the layout shapes when the edit ends, for the first paint.
  for (QTextBlock b = doc_.begin(); b.isValid() && b.position() < kFirstScreenful; b = b.next())
    b.layout()->setCacheEnabled(true);
  cursor_.endEditBlock();
}

const DocumentBuilder::CharFormats& DocumentBuilder::cachedCharFormat(const CharProps& props) {
  if (charFormatsRevision_ != tables_.revision) {
    charFormats_.clear();
    charFormatsRevision_ = tables_.revision;
  }
  for (const CharFormats& f : charFormats_)
    if (f.props == props) return f;
  if (charFormats_.size() >= kMostFormatsKept) charFormats_.clear();
  CharFormats made{props, charFormat(props), {}, 0};
  const QFont font = made.mark.font().resolve(defaultFont_);
  made.text = made.mark;
  made.text.setFontLetterSpacingType(QFont::PercentageSpacing);
  made.text.setFontLetterSpacing(wordProcessorLetterSpacing(font));
  made.lineTwips = wordProcessorLineTwips(font);
  charFormats_.push_back(std::move(made));
  return charFormats_.back();
}

QTextBlockFormat DocumentBuilder::withLineHeight(QTextBlockFormat f, qreal lineTwips) const {
  f.setLineHeight(twipsToUnitsY(lineTwips), QTextBlockFormat::FixedHeight);
  return f;
}

QTextBlockFormat DocumentBuilder::cachedBlockFormat(const ParaProps& para, qreal lineTwips) {
  // A break before the block is the builder's state, not the paragraph's: made apart.
  if (breakBeforeBlock_) return withLineHeight(blockFormat(para), lineTwips);
  for (const BlockFormat& f : blockFormats_)
    if (f.lineTwips == lineTwips && f.para == para) return f.format;
  if (blockFormats_.size() >= kMostFormatsKept) blockFormats_.clear();
  blockFormats_.push_back({para, lineTwips, withLineHeight(blockFormat(para), lineTwips)});
  return blockFormats_.back().format;
}

QTextBlockFormat DocumentBuilder::endingBlockFormat(const ParaProps& para, const CharFormats& mark) {
  const qreal twips = blockLineTwips_ > 0 ? blockLineTwips_ : mark.lineTwips;
  blockLineTwips_ = 0;
  return cachedBlockFormat(para, twips);
}

QTextCharFormat DocumentBuilder::charFormat(const CharProps& p) const {
  const FontEntry* font = nullptr;
  auto it = tables_.fonts.find(p.font < 0 ? tables_.defaultFont : p.font);
  // A font number the table does not declare shows in the document's default font.
  if (it == tables_.fonts.end()) it = tables_.fonts.find(tables_.defaultFont);
  if (it != tables_.fonts.end()) font = &it->second;

  QTextCharFormat f;
  f.setFontFamilies({installedFontFamily(font ? font->name : QString())});
  f.setFontStyleHint(styleHint(font ? font->fontClass : FontClass::Roman));
  f.setFontPointSize(p.halfPoints / 2.0);
  f.setFontWeight(p.bold ? QFont::Bold : QFont::Normal);
  f.setFontItalic(p.italic);
  f.setFontUnderline(p.underline);
  f.setFontStrikeOut(p.strike);
  if (p.vertical == 1) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
  if (p.vertical == 2) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
  if (p.color > 0 && p.color < static_cast<int>(tables_.colors.size()) &&
      tables_.colors[p.color].isValid())
    f.setForeground(QBrush(tables_.colors[p.color]));
  return f;
}

QTextBlockFormat DocumentBuilder::blockFormat(const ParaProps& para) const {
  QTextBlockFormat f;
  f.setAlignment(alignment(para.align));

  // RTF measures stops from the margin, Qt from where the paragraph's lines start.
  std::vector<TabStop> stops = para.tabs;
  std::stable_sort(stops.begin(), stops.end(),
                   [](const TabStop& a, const TabStop& b) { return a.position < b.position; });
  QList<QTextOption::Tab> tabs;
  for (std::size_t i = 0; i < stops.size(); ++i) {
    if (i + 1 < stops.size() && stops[i + 1].position == stops[i].position) continue;
    const int pos = stops[i].position - para.leftIndent;
    if (pos <= 0) continue;
    QTextOption::Tab tab(twipsToUnitsX(pos), tabType(stops[i].kind));
    if (stops[i].kind == TabKind::Decimal) tab.delimiter = QLatin1Char('.');
    tabs << tab;
  }
  f.setTabPositions(tabs);

  if (para.leftIndent) f.setLeftMargin(twipsToUnitsX(para.leftIndent));
  if (para.rightIndent) f.setRightMargin(twipsToUnitsX(para.rightIndent));
  if (para.firstIndent) f.setTextIndent(twipsToUnitsX(para.firstIndent));
  if (para.spaceBefore) f.setTopMargin(twipsToUnitsY(para.spaceBefore));
  if (para.spaceAfter) f.setBottomMargin(twipsToUnitsY(para.spaceAfter));
  if (para.pageBreakBefore || breakBeforeBlock_)
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  if (para.keepWithNext) f.setProperty(kKeepWithNextProperty, true);
  return f;
}

void DocumentBuilder::leaveFinishedTable() {
  if (!table_ || !rowEnded_ || inTableParagraph_) return;
  dropSpareRows();
  table_ = nullptr;
}

void DocumentBuilder::dropSpareRows() {
  if (!table_ || tableRows_ <= tableRow_ + 1) return;
  table_->removeRows(tableRow_ + 1, tableRows_ - tableRow_ - 1);
  tableRows_ = tableRow_ + 1;
}

void DocumentBuilder::addText(const QString& text, const CharProps& props) {
  if (text.isEmpty()) return;
  leaveFinishedTable();
  if (!run_.isEmpty() && !(props == runProps_)) flush();
  if (run_.isEmpty()) runProps_ = props;
  run_ += text;
  blockHasText_ = true;
  endedByPar_ = false;
}

void DocumentBuilder::flush() {
  if (run_.isEmpty()) return;
  beforeText();
  const CharFormats& formats = cachedCharFormat(runProps_);
  cursor_.insertText(run_, formats.text);
  blockLineTwips_ = std::max(blockLineTwips_, formats.lineTwips);
  run_.clear();
}

void DocumentBuilder::endParagraph(const ParaProps& para, const CharProps& mark) {
  beforeText();
  leaveFinishedTable();
  flush();
  const CharFormats markFormats = cachedCharFormat(mark);
  // The paragraph began with the format of the one before, and most paragraphs end with it
  // too: setting a block's format costs more than comparing it. What it began with is known
  // without asking the document for it.
  const QTextBlockFormat ending = endingBlockFormat(para, markFormats);
  if ((startedAsBefore_ ? startedAsBefore_->block : cursor_.blockFormat()) != ending) cursor_.setBlockFormat(ending);
  if ((startedAsBefore_ ? startedAsBefore_->mark : cursor_.blockCharFormat()) != markFormats.mark)
    cursor_.setBlockCharFormat(markFormats.mark);
  cursor_.insertBlock(ending, markFormats.mark);
  startedAsBefore_ = BlockStart{ending, markFormats.mark};
  blockHasText_ = false;
  breakBeforeBlock_ = false;
  endedByPar_ = true;
}

void DocumentBuilder::pageBreak(const ParaProps& para, const CharProps& mark) {
  if (blockHasText_) endParagraph(para, mark);
  // The new page opens with an empty line, as in LibreOffice: the word processor's pages
  // are the ones the preview shows and prints.
  breakBeforeBlock_ = true;
  endParagraph(para, mark);
}

void DocumentBuilder::tableParagraph(bool inTable, const TableRow& row) {
  inTableParagraph_ = inTable;
  if (!inTable) return;  // the table ends with the first text after its last row
  if (table_ && !rowEnded_) return;  // another paragraph of the same cell
  const int columns = std::max<int>(1, static_cast<int>(row.cellRights.size()));
  beforeText();
  flush();
  if (!table_) {
    // The paragraph the table follows keeps its place before it, with its own height.
    const qreal twips = blockLineTwips_ > 0 ? blockLineTwips_
                                             : wordProcessorLineTwips(cursor_.blockCharFormat().font().resolve(defaultFont_));
    // An empty paragraph that began with the format of the one before has a blank one.
    cursor_.setBlockFormat(withLineHeight(startedAsBefore_ ? QTextBlockFormat() : cursor_.blockFormat(), twips));
    QTextTableFormat format;
    format.setBorder(0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    format.setCellSpacing(0);
    format.setCellPadding(0);
    format.setMargin(0);
    format.setLeftMargin(twipsToUnitsX(std::max(0, row.left)));
    QList<QTextLength> widths;
    int from = row.left;
    for (int right : row.cellRights) {
      widths << QTextLength(QTextLength::FixedLength, twipsToUnitsX(std::max(1, right - from)));
      from = right;
    }
    if (widths.isEmpty()) widths << QTextLength(QTextLength::PercentageLength, 100);
    format.setColumnWidthConstraints(widths);
    format.setAlignment(Qt::AlignLeft);
    table_ = cursor_.insertTable(1, columns, format);
    startedAsBefore_.reset();
    tableColumns_ = columns;
    tableRow_ = 0;
    tableRows_ = 1;
    headerRows_ = 0;
    headersOnly_ = true;
  } else if (++tableRow_ == tableRows_) {
    // Rows are added in batches that grow with the table, and those left over go when it
    // ends: after each addition the table rebuilds its whole grid of cells, so one row at
    // a time would cost as much as the table is long for every row.
    table_->appendRows(tableRows_);
    tableRows_ *= 2;
  }
  cursor_ = table_->cellAt(tableRow_, 0).firstCursorPosition();
  tableColumn_ = 0;
  cellsEnded_ = 0;
  rowEnded_ = false;
  blockHasText_ = false;
  blockLineTwips_ = 0;
}

void DocumentBuilder::endCell(const ParaProps& para, const CharProps& mark) {
  if (!table_ || rowEnded_) {
    endParagraph(para, mark);
    return;
  }
  flush();
  const CharFormats markFormats = cachedCharFormat(mark);
  cursor_.setBlockFormat(endingBlockFormat(para, markFormats));
  cursor_.setBlockCharFormat(markFormats.mark);
  blockHasText_ = false;
  cellsEnded_ = std::max(cellsEnded_, tableColumn_ + 1);
  // The cell's last block is followed by the next cell's first.
  if (tableColumn_ + 1 < tableColumns_) {
    ++tableColumn_;
    cursor_.movePosition(QTextCursor::NextBlock);
    startedAsBefore_.reset();
  }
}

void DocumentBuilder::endRow(const TableRow& row) {
  if (!table_ || rowEnded_) return;
  flush();
  if (cellsEnded_ < tableColumns_) cellsLeftUnmeasured_ = true;
  if (row.header && headersOnly_) {
    QTextTableFormat format = table_->format();
    format.setHeaderRowCount(++headerRows_);
    table_->setFormat(format);
  } else {
    headersOnly_ = false;
  }
  rowEnded_ = true;
  // What follows the table goes after it.
  cursor_ = table_->lastCursorPosition();
  cursor_.movePosition(QTextCursor::NextBlock);
  startedAsBefore_.reset();
  blockHasText_ = false;
  blockLineTwips_ = 0;
  // The block after the table stays, also when the document ends there.
  endedByPar_ = false;
}

void DocumentBuilder::finish(const ParaProps& para, const CharProps& mark) {
  beforeText();
  dropSpareRows();
  flush();
  if (endedByPar_ && !breakBeforeBlock_ && doc_.blockCount() > 1) {
    // Take away the empty last block together with the separator before it.
    cursor_.movePosition(QTextCursor::PreviousBlock);
    cursor_.movePosition(QTextCursor::EndOfBlock);
    const QTextBlockFormat kept = cursor_.blockFormat();
    const QTextCharFormat keptMark = cursor_.blockCharFormat();
    cursor_.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor_.removeSelectedText();
    cursor_.setBlockFormat(kept);
    cursor_.setBlockCharFormat(keptMark);
    endEdit();
    return;
  }
  const CharFormats markFormats = cachedCharFormat(mark);
  const qreal twips = blockLineTwips_ > 0 ? blockLineTwips_ : markFormats.lineTwips;
  cursor_.setBlockFormat(withLineHeight(blockFormat(para), twips));
  cursor_.setBlockCharFormat(markFormats.mark);
  endEdit();
}

}  // namespace nvq::richtext
