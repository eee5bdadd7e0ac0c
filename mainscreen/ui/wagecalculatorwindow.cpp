/*
 * Lays out two columns of four boxes, noncustodial and custodial, and turns what is typed into a
 * yearly wage for each. A key press passes the event filter first; an accepted edit then
 * recomputes its column through the wagecalc functions and refreshes the result labels. Nothing
 * reaches the case record until a "Use This" button calls useThis. Column numbers 0 and 1 choose
 * the boxes, labels and record field throughout, so they must mean the same parent everywhere.
 */
#include "mainscreen/ui/wagecalculatorwindow.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>

#include "mainscreen/amountentry.h"
#include "common/settingsfiles.h"
#include "toolkit/activation.h"
#include "toolkit/binding.h"
#include "toolkit/fonts.h"
#include "toolkit/keypreview.h"
#include "toolkit/layout.h"
#include "toolkit/quietly.h"
#include "toolkit/twips.h"

namespace nvq {

namespace {

constexpr int kCaptionLeft = 120, kCaptionWidth = 2340;
// In twips: the noncustodial boxes end at 2520 + 1320 = 3840, which leaves 120 before the
// custodial ones at 3960.
constexpr int kNcLeft = 2520, kCLeft = 3960, kBoxWidth = 1320, kRowHeight = 285;
constexpr int kFirstRow = 1020, kRowStep = 375;

}  // namespace

WageCalculatorWindow::WageCalculatorWindow(Caserecord& record, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), record_(record), dialogs_(dialogs) {
  // This window does not count when Qt decides whether the last window has closed and the
  // application should quit.
  setAttribute(Qt::WA_QuitOnClose, false);
  setObjectName("Form9");
  setWindowTitle("Norvane 2006");
  setFont(fonts::sans(8.25));
  setFixedSize(twips::size(kDesignWidth, kDesignHeight));
  // No title bar draws the window's edge, so the window draws its own.
  setAutoFillBackground(true);
  // Must come before the activation callbacks are registered, because activation colours the
  // custodial boxes created here.
  build();
  keyPreview_ = new KeyPreview(this, [this](QKeyEvent* e) { return keyPressed(e); });
  WindowActivation::instance().track(this, [this] { activation(); });
  WindowActivation::instance().placeWhenShown(this, [this] { activation(); });
}

// The tracked callback captures this window and must not outlast it.
WageCalculatorWindow::~WageCalculatorWindow() { WindowActivation::instance().untrack(this); }

void WageCalculatorWindow::build() {
  // Created first so that it lies beneath the controls that follow; later siblings are stacked
  // above earlier ones.
  auto edge = layout::frame(this, "Edge", 0, 0, kDesignWidth, kDesignHeight);
  edge->setFrameShape(QFrame::Panel);
  edge->setFrameShadow(QFrame::Raised);
  edge->setLineWidth(2);

  Label1 = layout::caption(this, "Label1", "  Determining Wage Income  ", 600, 150, 4260, 390,
                           Qt::AlignCenter);
  Label1->setFont(fonts::sans(12, true));
  Label1->setFrameShape(QFrame::Box);

  // One label spans both columns (3960 + 1320 - 2520 = 2760 twips); the spaces inside the text set
  // the two headings apart.
  Label9 = layout::caption(this, "Label9", "Noncustodial              Custodial", kNcLeft, 660,
                           kCLeft + kBoxWidth - kNcLeft, kRowHeight, Qt::AlignCenter);
  Label9->setFont(fonts::sans(8.25, true));
  QPalette blue = Label9->palette();
  blue.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
  Label9->setPalette(blue);
  Label9->setCursor(Qt::PointingHandCursor);
  connect(Label9, &ClickLabel::clicked, this, [this] {
    if (ident) ident();
  });

  // Each row fills three members through their addresses. The custodial boxes run Text5, Text9,
  // Text7, Text8 from top to bottom, not in number order; column(), the tab order and the box
  // lists below rely on the same sequence.
  const layout::ParentRow rows[] = {
      {&Label2, "Label2", "Regular time hours per week", &Text1, "Text1", &Text5, "Text5"},
      {&Label3, "Label3", "Wage per hour", &Text2, "Text2", &Text9, "Text9"},
      {&Label4, "Label4", "Overtime hours per week", &Text3, "Text3", &Text7, "Text7"},
      {&Label5, "Label5", "Overtime wage per hour", &Text4, "Text4", &Text8, "Text8"},
  };
  // The entry rows start at 1020, 1395, 1770 and 2145; the two result rows follow at 2520 and
  // 2895, and the "Use This" buttons at 2895 + 375 + 60 = 3330.
  int top = kFirstRow;
  for (const layout::ParentRow& r : rows) {
    *r.label = layout::caption(this, r.labelName, r.caption, kCaptionLeft, top, kCaptionWidth, kRowHeight);
    *r.nc = layout::textBox(this, r.ncName, kNcLeft, top, kBoxWidth, kRowHeight, true);
    *r.c = layout::textBox(this, r.cName, kCLeft, top, kBoxWidth, kRowHeight, true);
    top += kRowStep;
  }

  auto result = [this](const char* name, int left, int top) {
    auto l = layout::caption(this, name, QString(), left, top, kBoxWidth, kRowHeight,
                             Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
  };
  Label6 = layout::caption(this, "Label6", "Time and a half is:", kCaptionLeft, top, kCaptionWidth, kRowHeight);
  Label10 = result("Label10", kNcLeft, top);
  Label11 = result("Label11", kCLeft, top);
  top += kRowStep;
  Label12 = layout::caption(this, "Label12", "Yearly income", kCaptionLeft, top, kCaptionWidth, kRowHeight);
  Label12->setFont(fonts::sans(8.25, true));
  Label7 = result("Label7", kNcLeft, top);
  Label8 = result("Label8", kCLeft, top);
  for (QLabel* l : {Label7, Label8}) l->setFont(fonts::sans(8.25, true));
  top += kRowStep + 60;

  Command1 = layout::button(this, "Command1", "Use This", kNcLeft, top, kBoxWidth, 330);
  Command2 = layout::button(this, "Command2", "Use This", kCLeft, top, kBoxWidth, 330);
  Command3 = layout::button(this, "Command3", "Return", kCLeft, kDesignHeight - 570, kBoxWidth, 390);

  const QLineEdit* const ncBoxes[] = {Text1, Text2, Text3, Text4};
  const QLineEdit* const cBoxes[] = {Text5, Text9, Text7, Text8};
  for (int col = 0; col < 2; ++col)
    for (const QLineEdit* b : col == 0 ? ncBoxes : cBoxes) {
      auto box = const_cast<QLineEdit*>(b);
      box->installEventFilter(this);
      typeInsertedFigure(box);
      // Only what the user types recomputes; the results follow the box at once.
      bool wageBox = box == Text2 || box == Text9;
      // The column number and the wage test are captured by value, as both are gone when the loop
      // moves on.
      connect(box, &QLineEdit::textEdited, this, [this, col, wageBox] {
        recompute(col);
        if (wageBox) recomputeTimeAndAHalf(col);
      });
    }
  connect(Command1, &QPushButton::clicked, this, [this] { useThis(0); });
  connect(Command2, &QPushButton::clicked, this, [this] { useThis(1); });
  connect(Command3, &QPushButton::clicked, this, [this] { giveBack(); });
  // Tab goes down the noncustodial column first, then down the custodial one, instead of across
  // the rows.
  setTabOrder(Text1, Text2);
  setTabOrder(Text2, Text3);
  setTabOrder(Text3, Text4);
  setTabOrder(Text4, Text5);
  setTabOrder(Text5, Text9);
  setTabOrder(Text9, Text7);
  setTabOrder(Text7, Text8);
}

// The braces fill Column by position: regular hours, wage, overtime hours, overtime wage. A
// changed order here or in the struct would mix up the figures without a compile error, since all
// four are strings.
wagecalc::Column WageCalculatorWindow::column(int which) const {
  auto t = [](const QLineEdit* b) { return b->text().toStdString(); };
  if (which == 0) return {t(Text1), t(Text2), t(Text3), t(Text4)};
  return {t(Text5), t(Text9), t(Text7), t(Text8)};
}

void WageCalculatorWindow::recompute(int which) {
  wagecalc::Column c = column(which);
  (which == 0 ? Label7 : Label8)
      ->setText(QString::fromStdString(wagecalc::shownAmount(wagecalc::yearlyIncome(c))));
}

void WageCalculatorWindow::recomputeTimeAndAHalf(int which) {
  (which == 0 ? Label10 : Label11)
      ->setText(QString::fromStdString(wagecalc::shownAmount(wagecalc::timeAndAHalf(column(which)))));
}

// The stored figure is computed afresh from the boxes, not read back from the label, whose text is
// formatted for display.
void WageCalculatorWindow::useThis(int which) {
  recompute(which);
  // The calculation reads only the leading digits of a box, so the figure goes in as the
  // box keeps a typed amount: written with an exponent, a huge wage would count as 5.2.
  YearlyAmount yearly = yearlyAmount(wagecalc::yearlyIncome(column(which)), "y");
  if (yearly.overLimit) dialogs_.message(kYearlyAmountLimitMessage);
  (which == 0 ? record_.wage1 : record_.wage2) = yearly.text;
  // Runs after the record has its new wage, so that the calculation can see it; the callback may
  // be unset.
  if (recalculate) recalculate();
}

void WageCalculatorWindow::giveBack() { hide(); }

// Returning true swallows the key before the box sees it, so the text tested is the one before the
// key takes effect: with "12.5" in the box a second point is dropped. Keys that carry no text,
// such as the arrows, are not tested.
bool WageCalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto box = qobject_cast<QLineEdit*>(watched);
    auto key = static_cast<QKeyEvent*>(event);
    if (box && !key->text().isEmpty()) {
      QChar ch = key->key() == Qt::Key_Backspace ? QChar('\b') : key->text().front();
      // A character outside ASCII becomes 0x7F, which acceptsKey refuses, instead of being cut
      // down to a byte that might pass as a digit.
      char c = ch.unicode() < 128 ? static_cast<char>(ch.unicode()) : '\x7f';
      if (!wagecalc::acceptsKey(box->text().toStdString(), c)) return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

bool WageCalculatorWindow::keyPressed(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    giveBack();
    return true;
  }
  return false;
}

// The file is read anew at each call, so a changed colour shows at the next activation.
void WageCalculatorWindow::ccolors() {
  colourCustodialBoxes(readColourFile(kColourFile), {Text5, Text9, Text7, Text8});
}

void WageCalculatorWindow::activation() {
  quietly([this] {
    // The corner callback is assigned after construction and may still be empty; the window then
    // stays where it is. Otherwise each activation puts it back beside the main screen, wherever
    // that has moved.
    if (mainScreenCorner)
      move(mainScreenCorner() + QPoint(twips::toPixelsX(kOffsetRight), twips::toPixelsY(kOffsetDown)));
    ccolors();
  });
}

}  // namespace nvq
