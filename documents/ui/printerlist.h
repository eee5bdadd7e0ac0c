#pragma once
// The printer list (Form13, "Printer Selection"): the installed printers and "Save as PDF"
// after them; a click makes
// one the program's current printer for the rest of the run, remembers its name in
// "nvqpr.txt" and closes the list. The list closes itself as soon as the user turns to
// another window, and is built anew each time it is shown.
#include <QDialog>
#include <string>

#include "documents/ui/printers.h"

class QLabel;
class QListWidget;

namespace nvq {

class PrinterList : public QDialog {
  Q_OBJECT

 public:
  // Designed place and outer size, in twips.
  static constexpr int kDesignLeft = 9390;
  static constexpr int kDesignTop = 4785;
  static constexpr int kDesignWidth = 3120;
  static constexpr int kDesignHeight = 2190;

  // Fills the list from the installed printers and shows the remembered one. The window
  // deletes itself when it closes.
  PrinterList(std::string programFolder, Printers& printers, CurrentPrinter& currentPrinter,
              QWidget* parent = nullptr);

  // What clicking row `row` of the list does.
  void choose(int row);

  QListWidget* List1;
  QLabel* Label1;

 protected:
  bool event(QEvent* e) override;

 private:
  std::string programFolder_;
  Printers& printers_;
  CurrentPrinter& currentPrinter_;
};

}  // namespace nvq
