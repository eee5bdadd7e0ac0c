#pragma once
// Turns the reader's stream of text runs and paragraph ends into QTextDocument blocks.
// RTF gives a paragraph its settings at its end (a \qc or \tx may come after the text),
// so each block gets its format when its \par arrives.
#include <QColor>
#include <QFont>
#include <QString>
#include <QTextCursor>
#include <QTextFormat>
#include <map>
#include <optional>
#include <vector>

#include "richtext/pagesetup.h"

class QTextDocument;
class QTextTable;

namespace nvq::richtext {

enum class FontClass { Unknown, Roman, Swiss, Modern, Script, Decor, Tech };

struct FontEntry {
  QString name;
  FontClass fontClass = FontClass::Unknown;
};

// The document's font and colour tables, as its header declares them.
struct DocumentTables {
  std::map<int, FontEntry> fonts;
  int defaultFont = 0;         // \deffN
  std::vector<QColor> colors;  // index 0 is the automatic colour; invalid = automatic
  int revision = 0;            // counts the changes above, so that formats made from them can be kept
};

struct CharProps {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  int font = -1;        // -1: the document's default font
  int halfPoints = 24;  // RTF's default size, 12 points
  int color = 0;
  int vertical = 0;  // 0 normal, 1 superscript, 2 subscript
  bool operator==(const CharProps&) const = default;
};

enum class TabKind { Left, Center, Right, Decimal };

struct TabStop {
  int position = 0;  // twips from the left margin
  TabKind kind = TabKind::Left;
  bool operator==(const TabStop&) const = default;
};

enum class ParaAlign { Left, Center, Right, Justify };

struct ParaProps {
  ParaAlign align = ParaAlign::Left;
  std::vector<TabStop> tabs;
  TabKind nextTabKind = TabKind::Left;  // \tqr and friends qualify the next \tx
  int leftIndent = 0;                   // twips
  int rightIndent = 0;
  int firstIndent = 0;
  int spaceBefore = 0;
  int spaceAfter = 0;
  bool pageBreakBefore = false;  // \pagebb
  bool keepWithNext = false;     // \keepn
  bool operator==(const ParaProps&) const = default;
};

// A table row as \trowd ... \cellxN define it, in twips from the left margin. Our documents
// give their cells no side padding (\trgaph0); the text stands between the cells' edges.
struct TableRow {
  int left = 0;                // \trleft: where the first cell begins
  std::vector<int> cellRights; // \cellx: each cell's right edge
  bool header = false;         // \trhdr: repeated at the top of each page the table runs onto
};

class DocumentBuilder {
 public:
  // The document must be empty; the tables are read whenever a format is made.
  // `page`, when given, is the page as read so far: it is set on the document before its
  // first text.
  DocumentBuilder(QTextDocument& doc, const DocumentTables& tables, const PageSetup* page = nullptr);
  ~DocumentBuilder();
  DocumentBuilder(const DocumentBuilder&) = delete;
  DocumentBuilder& operator=(const DocumentBuilder&) = delete;

  void addText(const QString& text, const CharProps& props);
  // Ends the paragraph with the settings in force; mark is the format of the paragraph
  // mark, which gives an empty paragraph its height.
  void endParagraph(const ParaProps& para, const CharProps& mark);
  // What follows starts on a new page.
  void pageBreak(const ParaProps& para, const CharProps& mark);
  // A paragraph of a table cell (\intbl) or of the text (\pard without it) begins: the first
  // opens a table with the row, or its next row after a \row; the second ends the table.
  void tableParagraph(bool inTable, const TableRow& row);
  // Ends the cell's paragraph (\cell) and moves to the next cell.
  void endCell(const ParaProps& para, const CharProps& mark);
  // Ends the row (\row); a header row at the table's start repeats on each page.
  void endRow(const TableRow& row);
  // Formats the last paragraph. A last paragraph left empty by a final \par is dropped,
  // since it is only the end of the one before.
  void finish(const ParaProps& para, const CharProps& mark);

  // Whether every paragraph and every run has the word processor's metrics as built (see
  // setWordProcessorMetrics): all but the cells of a row that the RTF left unfinished.
  bool everyLineMeasured() const { return !cellsLeftUnmeasured_; }

  QTextCharFormat charFormat(const CharProps& props) const;
  QTextBlockFormat blockFormat(const ParaProps& para) const;

 private:
  void flush();
  // Text outside the table after its last row: rows defined later make a new table.
  void leaveFinishedTable();
  // Takes away the rows made ready that the table did not need.
  void dropSpareRows();
  // Ends the one edit the document is built in (at the end, or when the reading stops).
  void endEdit();
  // Before the document's first text: the page it is laid out on.
  void beforeText();
  // A character format as the text and as a paragraph mark use it: the text is set at its
  // font's true widths, and each line is as tall as the word processor makes it
  // (setWordProcessorMetrics, which then finds nothing left to do).
  struct CharFormats {
    CharProps props;
    QTextCharFormat mark;
    QTextCharFormat text;
    qreal lineTwips = 0;
  };
  // The formats made so far: a document uses a handful of settings over and over, and
  // making a format (its font family above all) costs more than inserting the text.
  const CharFormats& cachedCharFormat(const CharProps& props);
  QTextBlockFormat cachedBlockFormat(const ParaProps& para, qreal lineTwips);
  // The block format of the paragraph that ends, its lines as tall as its tallest text's
  // (its mark's, when it has none).
  QTextBlockFormat endingBlockFormat(const ParaProps& para, const CharFormats& mark);
  QTextBlockFormat withLineHeight(QTextBlockFormat f, qreal lineTwips) const;

  QTextDocument& doc_;
  const DocumentTables& tables_;
  const PageSetup* page_;  // until the first text
  QTextCursor cursor_;
  QString run_;
  CharProps runProps_;
  bool blockHasText_ = false;
  bool breakBeforeBlock_ = false;
  bool endedByPar_ = false;
  // The formats of the paragraph before, while the block began with them.
  struct BlockStart {
    QTextBlockFormat block;
    QTextCharFormat mark;
  };
  std::optional<BlockStart> startedAsBefore_;
  bool editing_ = true;
  QTextTable* table_ = nullptr;
  int tableColumns_ = 0;
  int tableRows_ = 0;  // those of the table so far, and spare ones made ready
  int tableRow_ = 0;
  int tableColumn_ = 0;
  bool rowEnded_ = false;
  int cellsEnded_ = 0;  // of the row so far
  bool cellsLeftUnmeasured_ = false;
  int headerRows_ = 0;
  bool headersOnly_ = true;  // no body row yet: a header row still counts
  bool inTableParagraph_ = false;
  QFont defaultFont_;        // what the formats' fonts are resolved against
  qreal blockLineTwips_ = 0;  // the tallest line of the text in the paragraph so far
  std::vector<CharFormats> charFormats_;
  int charFormatsRevision_ = -1;
  struct BlockFormat {
    ParaProps para;
    qreal lineTwips;
    QTextBlockFormat format;
  };
  std::vector<BlockFormat> blockFormats_;
};

}  // namespace nvq::richtext
