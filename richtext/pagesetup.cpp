#include "richtext/pagesetup.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

// The resolution QTextDocument lays out at when it paints on no particular device; our
// conversions must use the same one or page sizes and tab stops drift from the fonts.
Q_GUI_EXPORT int qt_defaultDpiX();
Q_GUI_EXPORT int qt_defaultDpiY();

namespace nvq::richtext {
namespace {
// A page break that keepParagraphsWithNext put in, not the document.
constexpr int kBrokenForKeepProperty = QTextFormat::UserProperty + 2;
}  // namespace

qreal twipsToUnitsX(qreal twips) { return twips * qt_defaultDpiX() / kTwipsPerInch; }
qreal twipsToUnitsY(qreal twips) { return twips * qt_defaultDpiY() / kTwipsPerInch; }
qreal unitsToTwipsX(qreal units) { return units * kTwipsPerInch / qt_defaultDpiX(); }

void applyPageSetup(QTextDocument& doc, const PageSetup& setup) {
  doc.setPageSize(QSizeF(twipsToUnitsX(setup.paperWidth), twipsToUnitsY(setup.paperHeight)));
  // The root frame's margins are repeated on every page of a paginated document.
  QTextFrameFormat frame = doc.rootFrame()->frameFormat();
  frame.setLeftMargin(twipsToUnitsX(setup.marginLeft));
  frame.setRightMargin(twipsToUnitsX(setup.marginRight));
  frame.setTopMargin(twipsToUnitsY(setup.marginTop));
  frame.setBottomMargin(twipsToUnitsY(setup.marginBottom));
  frame.setPadding(0);
  frame.setBorder(0);
  doc.rootFrame()->setFrameFormat(frame);
  keepParagraphsWithNext(doc);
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
