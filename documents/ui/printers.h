#pragma once
// The installed printers and the program's current printer. The preview prints on the
// current printer; the printer list changes it. Tests put a printer of their own in place
// of the system's (one that writes PDF files), so printing can be checked page by page.
#include <QString>
#include <QStringList>

class QPrinter;

namespace nvq {

class Printers {
 public:
  virtual ~Printers() = default;
  // The device names of the installed printers, in the order the system gives them.
  virtual QStringList installedPrinters() const = 0;
  // Makes `printer` print on the named printer, or on the system's default printer when
  // the name is empty. False when there is no such printer (or no printer at all).
  virtual bool setUp(QPrinter& printer, const QString& deviceName) const = 0;
};

// The printers of the print system (CUPS), as Qt sees them.
class SystemPrinters : public Printers {
 public:
  QStringList installedPrinters() const override;
  bool setUp(QPrinter& printer, const QString& deviceName) const override;
};

// The printer the preview prints on: the one chosen in the printer list during this run,
// else (an empty name) the system's default printer. One for the whole program.
// kSaveAsPdf, which the printer list offers beside the printers, writes a PDF file instead
// (a print queue's name never holds a blank, so no printer goes by it).
struct CurrentPrinter {
  static constexpr const char* kSaveAsPdf = "Save as PDF";
  QString deviceName;
  bool savesAsPdf() const { return deviceName == QLatin1String(kSaveAsPdf); }
};

}  // namespace nvq
