/*
 * Lays out the calculation buttons and a listing that starts hidden, and runs the chosen
 * calculation through a pointer to a member of calculator_. When the outcome carries a listing, it
 * takes the place of the buttons, and Command5 changes from leaving the window to returning to
 * them. The window closes by Exit, the close box, Esc or losing activity, and closing_ and the
 * kind of close event keep the main screen from being called up twice.
 */
#include "mainscreen/ui/financewindow.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "toolkit/activation.h"
#include "toolkit/fonts.h"
#include "toolkit/keypreview.h"
#include "toolkit/layout.h"
#include "toolkit/twips.h"

namespace nvq {

namespace {
constexpr int kLeft = 180, kWidth = 5565, kHeight = 420, kFirst = 150, kStep = 480;
}

FinanceWindow::FinanceWindow(Dialogs& dialogs, platform::ProgramStarter& starter, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      dialogs_(dialogs),
      starter_(starter),
      calculator_(dialogs) {
  setAttribute(Qt::WA_QuitOnClose, false);
  setAttribute(Qt::WA_DeleteOnClose, true);
  setObjectName("Finance");
  setWindowTitle(kCaption);
  setFont(fonts::sans(8.25));
  setFixedSize(twips::clientSizeOfWindow(kDesignWidth, kDesignHeight));
  build();
  keyPreview_ = new KeyPreview(this, [this](QKeyEvent* e) { return keyPressed(e); });
  // Naming this as the timer's context drops the pending close if the window is destroyed first. A
  // close made this way does not call the main screen, since the user has gone to another window.
  WindowActivation::instance().track(
      this, [this] { Command5->setFocus(); },
      [this] {
        // Another window of the program came forward: the calculator goes, once the
        // activation that told us has finished.
        QTimer::singleShot(0, this, [this] { close(); });
      });
}

FinanceWindow::~FinanceWindow() { WindowActivation::instance().untrack(this); }

void FinanceWindow::build() {
  int top = kFirst;
  auto next = [&](const char* name, const char* caption) {
    Button* b = layout::button(this, name, caption, kLeft, top, kWidth, kHeight);
    top += kStep;
    return b;
  };
  Command9 = next("Command9", finance::kMonthlyPaymentCaption);
  Command7 = next("Command7", finance::kMonthsCaption);
  Command4 = next("Command4", finance::kInterestOwedCaption);
  Command11 = next("Command11", finance::kInterestRateCaption);
  Command1 = next("Command1", finance::kFutureValueCaption);
  Command3 = next("Command3", finance::kDepreciationCaption);
  Command2 = next("Command2", "Calculator");
  // After seven buttons top is 150 + 7 * 480 = 3510, so Exit stands at 3570, its right edge in
  // line with theirs at 5745.
  Command5 = layout::button(this, "Command5", "Exit", kLeft + kWidth - 1500, top + 60, 1500, kHeight);

  Label1 = layout::caption(this, "Label1",
                           "    Month/Yr        Payment                Principal                Interest",
                           kLeft, kFirst, kWidth, kHeight, Qt::AlignLeft | Qt::AlignBottom);
  Label1->setFont(fonts::sans(8.25, true));
  Label1->hide();
  List1 = new QListWidget(this);
  List1->setObjectName("List1");
  // The list starts at 630, where the second button does, and is 6 * 480 - 60 = 2820 high. It ends
  // at 3450 with the seventh button and so covers exactly those six, while Label1 takes the place
  // of Command9.
  twips::place(List1, kLeft, kFirst + kStep, kWidth, 6 * kStep - (kStep - kHeight));
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setFamily("Liberation Mono");
  fixed.setPointSizeF(9);
  List1->setFont(fixed);
  List1->hide();

  connect(Command9, &QPushButton::clicked, this, [this] { run(&finance::FinanceCalculator::monthlyPayment); });
  connect(Command7, &QPushButton::clicked, this, [this] { run(&finance::FinanceCalculator::monthsToRepay); });
  connect(Command4, &QPushButton::clicked, this, [this] { run(&finance::FinanceCalculator::interestOwed); });
  connect(Command11, &QPushButton::clicked, this, [this] { run(&finance::FinanceCalculator::interestRate); });
  connect(Command1, &QPushButton::clicked, this, [this] { run(&finance::FinanceCalculator::futureValue); });
  connect(Command3, &QPushButton::clicked, this, [this] { run(&finance::FinanceCalculator::depreciation); });
  connect(Command2, &QPushButton::clicked, this, [this] { desktopCalculator(); });
  connect(Command5, &QPushButton::clicked, this, [this] { exitOrReturn(); });
}

// isHidden reports the list's own state; isVisible would also be false whenever the window itself
// is not on screen.
bool FinanceWindow::listingShown() const { return !List1->isHidden(); }

void FinanceWindow::run(finance::Outcome (finance::FinanceCalculator::*calculation)()) {
  // Cleared before the calculation, so a second monthly payment does not add its rows below those
  // of the first.
  if (calculation == &finance::FinanceCalculator::monthlyPayment) List1->clear();
  finance::Outcome o = (calculator_.*calculation)();
  if (o.listing) {
    for (const std::string& row : *o.listing) List1->addItem(QString::fromStdString(row));
    Command9->hide();
    Label1->show();
    List1->show();
    // Only Command9 is hidden; the other six buttons stay shown, and the list must lie above them.
    List1->raise();
    Command5->setText("Return");
  }
  show();
  if (o.focusExit) Command5->setFocus();
}

void FinanceWindow::desktopCalculator() {
  Command5->setFocus();
  // The desktop's own calculator; nothing to say when there is none.
  starter_.start("calc.exe");
  Command5->setFocus();
}

// While the listing is up, a press only restores the buttons, and a second one leaves the window.
void FinanceWindow::exitOrReturn() {
  if (listingShown()) {
    List1->hide();
    Label1->hide();
    Command9->show();
    Command5->setText("Exit");
    return;
  }
  backToMainScreen();
  close();
}

void FinanceWindow::backToMainScreen() {
  if (showMainScreen) showMainScreen();
}

void FinanceWindow::closeEvent(QCloseEvent* e) {
  // Only a close that comes from the window system is spontaneous. Exit calls close() after
  // showing the main screen itself, so it is not shown again here.
  if (!closing_ && e->spontaneous()) backToMainScreen();  // the close box
  closing_ = true;
  QWidget::closeEvent(e);
}

// Esc leaves the window even while the listing is up, unlike Command5.
bool FinanceWindow::keyPressed(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    if (showMainScreen) showMainScreen();
    hide();
    // The main screen's activation would close it; closing here also covers the case where
    // the window system does not hand the activation back.
    closing_ = true;
    close();
    return true;
  }
  return false;
}

}  // namespace nvq
