#include "richtext/pagesetup.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

// The resolution QTextDocument lays out at when it paints on no particular device; our
// conversions must use the same one or page sizes and tab stops drift from the fonts.
Q_GUI_EXPORT int qt_defaultDpiX();
Q_GUI_EXPORT int qt_defaultDpiY();

namespace nvq::richtext {
namespace {
// A page break that keepParagraphsWithNext put in, not the document.
constexpr int kBrokenForKeepProperty = QTextFormat::UserProperty + 2;

// The font's ascent, descent and line gap as its designer set them, per point of its size.
// Measured unhinted at a large size: Qt's own line heights are rounded up to whole screen
// pixels, a word processor's are not.
struct VerticalMetrics {
  qreal ascent, descent, gap;
};

const VerticalMetrics& verticalMetrics(const QFont& font) {
  static std::map<QString, VerticalMetrics> known;
  const QString key = font.families().join(QLatin1Char(',')) + (font.bold() ? QStringLiteral("/b") : QString()) +
                      (font.italic() ? QStringLiteral("/i") : QString());
  auto found = known.find(key);
  if (found == known.end()) {
    QFont design = font;
    design.setPixelSize(2048);
    design.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF m(design);
    found = known.emplace(key, VerticalMetrics{m.ascent() / 2048, m.descent() / 2048, m.leading() / 2048}).first;
  }
  return found->second;
}

// A line of the font at its size, in twips, as LibreOffice spaces it: ascent and descent
// each rounded up to whole twips, the line gap down.
qreal lineTwips(const QFont& font) {
  const VerticalMetrics& m = verticalMetrics(font);
  const qreal size = font.pointSizeF() * 20;
  return std::ceil(size * m.ascent - 0.001) + std::ceil(size * m.descent - 0.001) + std::floor(size * m.gap + 0.001);
}

// How much wider the font's characters are than Qt sets them on the screen: it sets a
// font at a whole number of pixels (10 points, 13.3 pixels, at 13), a word processor at
// its size. 1 when the two agree.
qreal trueWidthFactor(QFont font) {
  static std::map<QString, qreal> known;
  font.setLetterSpacing(QFont::PercentageSpacing, 100);
  const QString key = font.key();
  auto found = known.find(key);
  if (found == known.end()) {
    static const QString sample =
        QStringLiteral("The quick brown fox jumps over the lazy dog, THE QUICK BROWN FOX 0123456789 $<>.");
    QFont design = font;
    design.setPixelSize(2048);
    const qreal pixels = font.pointSizeF() * qt_defaultDpiY() / 72;
    const qreal screen = QFontMetricsF(font).horizontalAdvance(sample);
    const qreal wanted = QFontMetricsF(design).horizontalAdvance(sample) / 2048 * pixels;
    found = known.emplace(key, screen > 0 ? wanted / screen : 1).first;
  }
  return found->second;
}
}  // namespace

qreal twipsToUnitsX(qreal twips) { return twips * qt_defaultDpiX() / kTwipsPerInch; }
qreal twipsToUnitsY(qreal twips) { return twips * qt_defaultDpiY() / kTwipsPerInch; }
qreal unitsToTwipsX(qreal units) { return units * kTwipsPerInch / qt_defaultDpiX(); }

void setPageGeometry(QTextDocument& doc, const PageSetup& setup) {
  // Each of these lays the whole document out anew, even when nothing changes.
  const QSizeF size(twipsToUnitsX(setup.paperWidth), twipsToUnitsY(setup.paperHeight));
  if (doc.pageSize() != size) doc.setPageSize(size);
  // The root frame's margins are repeated on every page of a paginated document.
  QTextFrameFormat frame = doc.rootFrame()->frameFormat();
  frame.setLeftMargin(twipsToUnitsX(setup.marginLeft));
  frame.setRightMargin(twipsToUnitsX(setup.marginRight));
  frame.setTopMargin(twipsToUnitsY(setup.marginTop));
  frame.setBottomMargin(twipsToUnitsY(setup.marginBottom));
  frame.setPadding(0);
  frame.setBorder(0);
  if (frame != doc.rootFrame()->frameFormat()) doc.rootFrame()->setFrameFormat(frame);
  // Text measured at the fonts' own widths, not rounded to whole screen pixels: lines
  // wrap where the word processor wraps them.
  if (!doc.useDesignMetrics()) doc.setUseDesignMetrics(true);
}

qreal wordProcessorLineTwips(const QFont& font) { return lineTwips(font); }
qreal wordProcessorLetterSpacing(const QFont& font) { return 100 * trueWidthFactor(font); }

void setWordProcessorMetrics(QTextDocument& doc) {
  const QFont base = doc.defaultFont();
  QTextCursor edit(&doc);
  edit.beginEditBlock();
  struct Run {
    int start, end;
    qreal spacing;
  };
  std::vector<Run> runs;
  // What one character format asks for, by its index in the document: a document uses a
  // handful of formats over and over, and a font's metrics are looked up by its name.
  struct Wanted {
    qreal twips;
    qreal spacing;
    bool spaced;  // the format already has that spacing
  };
  std::unordered_map<int, Wanted> wanted;
  auto wantedFor = [&](int index, const QTextCharFormat& format) -> const Wanted& {
    auto found = wanted.find(index);
    if (found == wanted.end()) {
      const QFont font = format.font().resolve(base);
      const qreal spacing = wordProcessorLetterSpacing(font);
      found = wanted
                  .emplace(index, Wanted{lineTwips(font), spacing,
                                         qAbs(format.fontLetterSpacing() - spacing) <= 0.01 &&
                                             format.fontLetterSpacingType() == QFont::PercentageSpacing})
                  .first;
    }
    return found->second;
  };
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    qreal twips = 0;  // the tallest line of the paragraph's characters
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid() || fragment.length() == 0) continue;
      const Wanted& w = wantedFor(fragment.charFormatIndex(), fragment.charFormat());
      twips = std::max(twips, w.twips);
      if (!w.spaced) runs.push_back({fragment.position(), fragment.position() + fragment.length(), w.spacing});
    }
    if (twips == 0) twips = lineTwips(b.charFormat().font().resolve(base));
    const qreal height = twipsToUnitsY(twips);
    QTextBlockFormat f = b.blockFormat();
    if (f.lineHeightType() == QTextBlockFormat::FixedHeight && qFuzzyCompare(f.lineHeight(), height)) continue;
    f.setLineHeight(height, QTextBlockFormat::FixedHeight);
    edit.setPosition(b.position());
    edit.setBlockFormat(f);
  }
  for (const Run& run : runs) {
    QTextCharFormat spacing;
    spacing.setFontLetterSpacingType(QFont::PercentageSpacing);
    spacing.setFontLetterSpacing(run.spacing);
    edit.setPosition(run.start);
    edit.setPosition(run.end, QTextCursor::KeepAnchor);
    edit.mergeCharFormat(spacing);
  }
  edit.endEditBlock();
}

void keepParagraphsWithNext(QTextDocument& doc) {
  const qreal pageHeight = doc.pageSize().height();
  if (pageHeight <= 0) return;
  QAbstractTextDocumentLayout* layout = doc.documentLayout();
  auto pageOf = [&](const QTextBlock& b, bool lastLine) {
    qreal y = layout->blockBoundingRect(b).top();
    if (const QTextLayout* lines = b.layout(); lines && lines->lineCount() > 0) {
      const QTextLine line = lines->lineAt(lastLine ? lines->lineCount() - 1 : 0);
      y += line.y() + line.height() / 2;
    }
    return static_cast<int>(y / pageHeight);
  };
  auto keeps = [](const QTextBlock& b) { return b.blockFormat().boolProperty(kKeepWithNextProperty); };
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    QTextBlockFormat f = b.blockFormat();
    if (!f.boolProperty(kBrokenForKeepProperty)) continue;
    f.setPageBreakPolicy(f.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysBefore);
    f.clearProperty(kBrokenForKeepProperty);
    QTextCursor(b).setBlockFormat(f);
  }
  for (QTextBlock first = doc.begin(); first.isValid(); first = first.next()) {
    if (!keeps(first)) continue;
    QTextBlock last = first;
    while (keeps(last) && last.next().isValid()) last = last.next();
    const QTextBlock before = first.previous();
    const int startPage = pageOf(first, false);
    // Only a run that begins below other text of its page and ends on the next page can be
    // helped by a page break before it; a longer run is left to break where it must.
    const bool breaksAlready = first.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
    if (!breaksAlready && before.isValid() && pageOf(before, true) == startPage &&
        pageOf(last, false) == startPage + 1) {
      QTextCursor at(first);
      QTextBlockFormat moved = first.blockFormat();
      moved.setPageBreakPolicy(moved.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
      moved.setProperty(kBrokenForKeepProperty, true);
      at.setBlockFormat(moved);
    }
    first = last;
  }
}

bool printOnLetterPages(const QTextDocument& doc, QPagedPaintDevice& device) {
  // QTextDocument::print stretches each page onto the device's paintable area; with no
  // device margins that area is the sheet itself and the page keeps its size.
  QPageLayout layout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(),
                     QPageLayout::Point);
  layout.setMode(QPageLayout::FullPageMode);
  auto* printer = dynamic_cast<QPrinter*>(&device);
  if (printer) printer->setFullPage(true);
  device.setPageLayout(layout);
  doc.print(&device);
  // print() reports nothing itself; a printer says afterwards whether it failed.
  return !printer || (printer->printerState() != QPrinter::Error &&
                      printer->printerState() != QPrinter::Aborted);
}

}  // namespace nvq::richtext
