#pragma once
// The finance calculator (Finance): six money calculations, each a short dialogue of
// message and input boxes, and the desktop's calculator. The monthly payment can also fill a
// month-by-month listing in the window. It is created each time it is shown and closes,
// handing control back to the main screen, by Exit, its close box, Esc or another window of
// the program becoming active.
#include <QWidget>
#include <functional>

#include "common/dialogs.h"
#include "mainscreen/financecalculator.h"
#include "platform/programstarter.h"

class QCloseEvent;
class QKeyEvent;
class QLabel;
class QListWidget;
class QPushButton;

namespace nvq {

class KeyPreview;

class FinanceWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kCaption = "Finance Calculator  -  Norvane 2006";
  static constexpr int kDesignWidth = 5925;
  static constexpr int kDesignHeight = 4590;

  FinanceWindow(Dialogs& dialogs, platform::ProgramStarter& starter, QWidget* parent = nullptr);
  ~FinanceWindow() override;

  // The main screen at its welcome row, shown, its section list focused.
  std::function<void()> showMainScreen;

  // ---- the buttons -------------------------------------------------------------------------
  void run(finance::Outcome (finance::FinanceCalculator::*calculation)());
  void desktopCalculator();  // Command2
  void exitOrReturn();       // Command5
  bool listingShown() const;

  // ---- controls, by their design names ---------------------------------------------------------
  QPushButton *Command9, *Command7, *Command4, *Command11, *Command1, *Command3, *Command2, *Command5;
  QLabel* Label1;
  QListWidget* List1;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void build();
  bool keyPressed(QKeyEvent* e);
  void backToMainScreen();

  Dialogs& dialogs_;
  platform::ProgramStarter& starter_;
  finance::FinanceCalculator calculator_;
  KeyPreview* keyPreview_ = nullptr;
  bool closing_ = false;
};

}  // namespace nvq
