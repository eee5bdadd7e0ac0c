#pragma once
// Loading a built document in our RTF reader and printing it to PDF, as the preview does.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextDocument>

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

}  // namespace nvq::testing
