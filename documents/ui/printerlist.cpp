#include "documents/ui/printerlist.h"

#include <algorithm>

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>

#include "toolkit/twips.h"
#include "documents/viewsettings.h"

namespace nvq {

PrinterList::PrinterList(std::string programFolder, Printers& printers,
                         CurrentPrinter& currentPrinter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      programFolder_(std::move(programFolder)),
      printers_(printers),
      currentPrinter_(currentPrinter) {
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(QStringLiteral("Printer Selection"));
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPointSizeF(8.25);
  setFont(f);
  QSize client = twips::clientSizeOfWindow(kDesignWidth, kDesignHeight);
  // The window manager writes the caption in its own bold font beside the window's icon
  // and up to three buttons, each wider than the bar is high; at the designed width
  // "Printer Selection" would be cut short.
  QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  titleFont.setBold(true);
  titleFont.setPointSizeF(std::max(10.0, titleFont.pointSizeF()));
  const QFontMetrics title(titleFont);
  client.setWidth(std::max(client.width(), title.horizontalAdvance(windowTitle()) + 8 * title.height()));
  setFixedSize(client);
  move(twips::toPixelsX(kDesignLeft), twips::toPixelsY(kDesignTop));

  const int labelHeight = twips::toPixelsY(285);
  const int gap = twips::toPixelsY(60);
  List1 = new QListWidget(this);
  List1->setObjectName("List1");
  List1->setGeometry(0, 0, client.width(), client.height() - labelHeight - 2 * gap);
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(gap, client.height() - labelHeight - gap, client.width() - 2 * gap, labelHeight);

  // A failure here leaves what was filled: the list without the label, or nothing.
  try {
    List1->addItems(printers_.installedPrinters());
    List1->addItem(QString::fromLatin1(CurrentPrinter::kSaveAsPdf));
    if (auto name = readFirstLine(programFolder_ + viewsettings::kPrinterFile))
      Label1->setText(QStringLiteral("Printer:  ") + QString::fromStdString(*name));
  } catch (...) {
  }

  connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { choose(List1->row(item)); });
  // Enter chooses too, for those who use the keyboard.
  connect(List1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { choose(List1->row(item)); });
}

void PrinterList::choose(int row) {
  try {
    if (QListWidgetItem* item = List1->item(row)) {
      const QString name = item->text();
      if (name == QLatin1String(CurrentPrinter::kSaveAsPdf)) currentPrinter_.deviceName = name;
      for (const QString& installed : printers_.installedPrinters()) {
        if (installed == name) {
          currentPrinter_.deviceName = installed;
          break;
        }
      }
      writeLineSetting(programFolder_ + viewsettings::kPrinterFile, name.toStdString());
    }
  } catch (...) {
  }
  close();
}

bool PrinterList::event(QEvent* e) {
  // The user has turned to another window: the list goes without a choice.
  if (e->type() == QEvent::WindowDeactivate && isVisible()) {
    const bool handled = QDialog::event(e);
    close();
    return handled;
  }
  return QDialog::event(e);
}

}  // namespace nvq
