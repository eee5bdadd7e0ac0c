/*
 * Lists the system's printers and points a QPrinter at one, failing when no printer matches.
 */
#include "documents/ui/printers.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace nvq {

QStringList SystemPrinters::installedPrinters() const { return QPrinterInfo::availablePrinterNames(); }

bool SystemPrinters::setUp(QPrinter& printer, const QString& deviceName) const {
  const QPrinterInfo info =
      deviceName.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(deviceName);
  if (info.isNull()) return false;
  printer.setOutputFormat(QPrinter::NativeFormat);
  // Set after the format, because switching to the native format may itself select the default
  // printer.
  printer.setPrinterName(info.printerName());
  return printer.isValid();
}

}  // namespace nvq
