#pragma once
// Letter pages for the documents we preview and print. Our documents give their margins in
// twips (1440 to the inch); a QTextDocument measures in its own units, pixels at the
// program's default resolution, so everything from the RTF passes through here once.
#include <QTextFormat>
#include <QtGlobal>

class QFont;
class QPagedPaintDevice;
class QTextCharFormat;
class QTextDocument;

namespace nvq::richtext {

constexpr int kTwipsPerInch = 1440;

struct PageSetup {
  // US letter, 8.5 x 11 inches.
  int paperWidth = 12240;
  int paperHeight = 15840;
  // RTF's own defaults, for a document that names no margins.
  int marginLeft = 1800;
  int marginRight = 1800;
  int marginTop = 1440;
  int marginBottom = 1440;

  int textWidth() const { return paperWidth - marginLeft - marginRight; }
  int textHeight() const { return paperHeight - marginTop - marginBottom; }
};

// Document units for a horizontal or a vertical length in twips.
qreal twipsToUnitsX(qreal twips);
qreal twipsToUnitsY(qreal twips);
qreal unitsToTwipsX(qreal units);

// Makes the document paginated on the given paper with the given margins on every page,
// so that pageCount() and print() give the real pages (the paper, the margins, the fonts'
// own widths); changes only what differs. Set on the empty document before its text is
// added, it has the text laid out in one pass when the edit that adds it ends: Qt lays a
// paginated document out in steps otherwise, and lays a table out again in the step after
// the one that ended with it.
void setPageGeometry(QTextDocument& doc, const PageSetup& setup);
// How much of a document's opening (in characters: the first page and a half of a
// worksheet, what a screen-sized preview shows at first) keeps the glyphs its layout shaped,
// which its first paint would otherwise shape again; further on, text is shaped when it
// comes into view.
constexpr int kFirstScreenful = 4000;

// The block property of a paragraph that must stay on the page of the paragraph after it.
constexpr int kKeepWithNextProperty = QTextFormat::UserProperty + 1;
// Moves each run of such paragraphs, with the paragraph that follows it (or the end of the
// document), onto one page when the run would be split by a page end and fits on a page:
// the run then starts the next page. Called by the reader, after the page is known, and
// again whenever the text is laid out anew (another font); breaks it made before go first.
void keepParagraphsWithNext(QTextDocument& doc);

// Sets the text as a word processor sets it, so that the pages hold the lines LibreOffice's
// pages hold: each paragraph's lines as tall as the line spacing of its largest characters'
// font (its mark's, when it is empty), unrounded; and the characters at their font's true
// widths, which Qt rounds on the screen. Called by the reader where the builder could not
// set them as it went, and again (before keepParagraphsWithNext) whenever the text takes
// another font.
void setWordProcessorMetrics(QTextDocument& doc);

// What setWordProcessorMetrics gives text of one font (resolved against the document's
// default font): its line height in twips, and the percentage letter spacing that sets its
// characters at their true widths. The reader builds its text with them, so that the pass
// after it finds the work done.
qreal wordProcessorLineTwips(const QFont& font);
qreal wordProcessorLetterSpacing(const QFont& font);

// Prints every page of a document laid out by setPageGeometry onto letter paper, one
// document page to one sheet at its real size (the device's own margins are not added on
// top of the document's). Returns false when a printer reports that printing failed.
bool printOnLetterPages(const QTextDocument& doc, QPagedPaintDevice& device);

}  // namespace nvq::richtext
