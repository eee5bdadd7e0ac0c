#pragma once
// Shared pieces of the document window tests: printers that print into PDF files, the page
// count of a PDF, mouse clicks on list rows, and pictures of the windows for a look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QPrinter>
#include <QRegularExpression>
#include <QWidget>

#include "documents/ui/printers.h"

// Readable QStrings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace nvq::testing {

// Two printers that "print" into a PDF file each; `fail` makes setting up a printer fail.
class PdfPrinters : public Printers {
 public:
  QStringList names{QStringLiteral("Office Laser"), QStringLiteral("Front Desk")};
  QString pdfFolder;
  bool fail = false;
  mutable QStringList setUpFor;  // the device names printed on, in order ("" = default)

  QStringList installedPrinters() const override { return names; }
  bool setUp(QPrinter& printer, const QString& deviceName) const override {
    setUpFor << deviceName;
    if (fail) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath(deviceName));
    return true;
  }
  QString pdfPath(const QString& deviceName) const {
    return pdfFolder + "/" + (deviceName.isEmpty() ? QStringLiteral("default") : deviceName) + ".pdf";
  }
};

// The title in the PDF file's information: a literal string, in UTF-16 after its byte
// order mark or in plain bytes.
inline QString pdfTitle(const QString& path) {
  QFile pdf(path);
  if (!pdf.open(QIODevice::ReadOnly)) return QStringLiteral("(no file)");
  const QByteArray bytes = pdf.readAll();
  qsizetype at = bytes.indexOf("/Title");
  if (at < 0) return QStringLiteral("(no title)");
  at = bytes.indexOf('(', at);
  QByteArray raw;
  for (qsizetype i = at + 1; at >= 0 && i < bytes.size() && bytes[i] != ')'; ++i) {
    if (bytes[i] == '\\' && i + 1 < bytes.size()) ++i;
    raw += bytes[i];
  }
  if (raw.startsWith("\xfe\xff")) {
    QString text;
    for (qsizetype i = 2; i + 1 < raw.size(); i += 2)
      text += QChar(static_cast<char16_t>((static_cast<unsigned char>(raw[i]) << 8) | static_cast<unsigned char>(raw[i + 1])));
    return text;
  }
  return QString::fromLatin1(raw);
}

inline int pdfPageCount(const QString& path) {
  QFile pdf(path);
  if (!pdf.open(QIODevice::ReadOnly)) return -1;
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
  int n = 0;
  for (auto it = page.globalMatch(QString::fromLatin1(pdf.readAll())); it.hasNext(); it.next()) ++n;
  return n;
}

inline void sendMouse(QWidget* target, QEvent::Type type, QPoint at) {
  QMouseEvent e(type, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &e);
}

// A press and a release on the row, as the user's click.
inline void clickRow(QListWidget* list, int row) {
  const QPoint at = list->visualItemRect(list->item(row)).center();
  sendMouse(list->viewport(), QEvent::MouseButtonPress, at);
  sendMouse(list->viewport(), QEvent::MouseButtonRelease, at);
}

inline void pressKey(QWidget* target, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

// Writes a picture of the window under build/screens, to be looked at.
inline void savePicture(QWidget* window, const QString& name) {
  const QString dir = QStringLiteral(NVQ_BUILD_DIR "/screens");
  QDir().mkpath(dir);
  EXPECT_TRUE(window->grab().save(dir + "/" + name + ".png")) << name.toStdString();
}

}  // namespace nvq::testing
