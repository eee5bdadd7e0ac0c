#pragma once
// Our reader for the RTF that our own document builders write (worksheets, cover page,
// affidavit, reports), for the preview. It understands groups, the font and colour tables,
// character formatting (\plain \fN \fsN \b \i \ul \ulnone \cfN), paragraphs (\pard \ql \qc
// \qr \qj, indents and spacing, left, centred and right tab stops on a 720-twip default
// grid), \tab \par \line \page, the page margins, and the escapes \\ \{ \} \'hh (Windows
// code page 1252) and \uN. Everything else is skipped, never shown as text: unknown words,
// {\*\...} groups, and destinations such as \info, \stylesheet, headers and pictures.
//
// Damaged input never stops the reader: it shows what it can and lists the repairs in
// LoadResult::warnings. Only text that is not RTF at all is refused.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <memory>

class QTextDocument;

namespace nvq::richtext {

struct LoadResult {
  bool ok = false;
  QString error;         // why nothing was read, when ok is false
  QStringList warnings;  // repairs made to damaged input, when ok is true
};

// A new document holding the RTF text, paginated on letter pages with the document's
// margins; nullptr when the text is not RTF.
std::unique_ptr<QTextDocument> readRtf(const QByteArray& rtf, LoadResult* result = nullptr);

// Whether readRtfInto takes the text as RTF: all it refuses is text that is not.
bool isRtf(const QByteArray& rtf);

// When the pages are laid out. Finding where paragraphs kept with the next one must start
// a page lays out the whole document, most of the work of reading it.
enum class PageLayout {
  Now,
  // Left to the caller, who calls keepParagraphsWithNext before the pages are used: the
  // preview asks the window system to show its window first.
  Later,
};

// Replaces the content and page setup of doc with the RTF text. On failure doc is left
// as it was.
bool readRtfInto(const QByteArray& rtf, QTextDocument& doc, LoadResult* result = nullptr,
                 PageLayout layout = PageLayout::Now);

// No document of the program comes near this; a larger file is not read.
inline constexpr std::size_t kLargestDocument = 64u * 1024 * 1024;

// Reads an RTF file into doc. On failure doc is left as it was and *error (when given)
// says why, naming the file.
bool loadRtfFile(const QString& path, QTextDocument& doc, QString* error = nullptr);

// The installed family that stands in for a font named in a document: the metric-
// compatible Liberation families for Times New Roman, Arial and Courier New.
QString installedFontFamily(const QString& documentFamily);

}  // namespace nvq::richtext
