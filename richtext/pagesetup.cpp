#include "richtext/pagesetup.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPrinter>
#include <QTextDocument>
#include <QTextFrame>

// The resolution QTextDocument lays out at when it paints on no particular device; our
// conversions must use the same one or page sizes and tab stops drift from the fonts.
Q_GUI_EXPORT int qt_defaultDpiX();
Q_GUI_EXPORT int qt_defaultDpiY();

namespace nvq::richtext {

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
