#pragma once
// Loading a built document in our RTF reader and printing it to PDF, as the preview does.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <vector>

#include "richtext/pagesetup.h"
#include "richtext/rtfreader.h"

namespace nvq::testing {

inline int pdfPageCount(const QByteArray& pdf) {
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
  int n = 0;
  for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next()) ++n;
  return n;
}

// Loads the document at rtfPath into `doc` and prints it to pdfPath on letter pages;
// the number of pages printed, or -1 when it could not be loaded or printed.
inline int printedPages(const std::string& rtfPath, const QString& pdfPath, QTextDocument& doc) {
  QString error;
  if (!richtext::loadRtfFile(QString::fromStdString(rtfPath), doc, &error)) {
    ADD_FAILURE() << error.toStdString();
    return -1;
  }
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    if (!richtext::printOnLetterPages(doc, printer)) return -1;
  }
  QFile pdf(pdfPath);
  if (!pdf.open(QIODevice::ReadOnly)) return -1;
  return pdfPageCount(pdf.readAll());
}

// The text of each page as it prints: the non-blank lines that the layout puts on it.
inline std::vector<QStringList> linesByPage(const QTextDocument& doc) {
  std::vector<QStringList> pages(static_cast<std::size_t>(std::max(doc.pageCount(), 1)));
  const qreal pageHeight = doc.pageSize().height();
  QAbstractTextDocumentLayout* layout = doc.documentLayout();
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const qreal top = layout->blockBoundingRect(b).top();
    const QTextLayout* lines = b.layout();
    for (int i = 0; i < lines->lineCount(); ++i) {
      const QTextLine line = lines->lineAt(i);
      const QString text = b.text().mid(line.textStart(), line.textLength()).trimmed();
      if (text.isEmpty()) continue;
      const auto page = static_cast<std::size_t>((top + line.y() + line.height() / 2) / pageHeight);
      if (page >= pages.size()) pages.resize(page + 1);
      pages[page] << text;
    }
  }
  return pages;
}

// Every page carries something besides the footer line: a page that is blank, or that
// holds the footer alone, is a sheet a clerk would have to throw away.
inline void expectNoPageWithOnlyTheFooter(const QTextDocument& doc, const QString& footer) {
  const std::vector<QStringList> pages = linesByPage(doc);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    QStringList others = pages[i];
    others.removeIf([&](const QString& line) { return line.startsWith(footer); });
    EXPECT_FALSE(others.isEmpty()) << "page " << i + 1 << " of " << pages.size() << " holds "
                                   << (pages[i].isEmpty() ? "nothing" : "only the footer");
  }
}

}  // namespace nvq::testing
