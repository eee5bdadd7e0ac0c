#pragma once
// Small helpers shared by the reader's tests.
#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>

#include "richtext/rtfreader.h"

namespace nvq::richtext::testing {

// The header our worksheet builder writes, so that snippets read as they would in a real
// document.
inline QByteArray worksheet(const QByteArray& body) {
  return QByteArray(
             "{\\rtf1\\ansi \\deflang1033\\deff0\r\n{\\fonttbl\r\n"
             "{\\f0\\froman \\fcharset0 \\fprq2 Times New Roman;}\r\n}\r\n"
             "\\margl1440\\margr1440\\margt1440\\margb900\\hyphhotz936\\ftnbj\\ftnrstpg"
             "\\aftnnar\\viewkind1\\subfontbysize \\sectd \\sbknone\\headery1440"
             "\\footery1440\\endnhere\\endnhere\r\n\\fs20 \r\n") +
         body + "} \r\n";
}

// A snippet that is a whole document is taken as it is; anything else gets the header.
inline QByteArray asDocument(const QByteArray& snippet) {
  return snippet.startsWith("{\\rtf") ? snippet : worksheet(snippet);
}

// The format of the first character of the first occurrence of text.
inline QTextCharFormat formatOf(const QTextDocument& doc, const QString& text) {
  const QTextCursor found = doc.find(text);
  EXPECT_FALSE(found.isNull()) << "not in the document: " << text.toStdString();
  if (found.isNull()) return {};
  QTextCursor c(const_cast<QTextDocument*>(&doc));
  c.setPosition(found.selectionStart() + 1);
  return c.charFormat();
}

inline std::unique_ptr<QTextDocument> read(const QByteArray& rtf, LoadResult* result = nullptr) {
  LoadResult local;
  auto doc = readRtf(rtf, result ? result : &local);
  EXPECT_TRUE(doc) << "not read: " << (result ? result : &local)->error.toStdString();
  return doc;
}

}  // namespace nvq::richtext::testing
