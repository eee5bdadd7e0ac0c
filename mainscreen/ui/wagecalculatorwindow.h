#pragma once
// The hourly and overtime wage calculator (Form9): per parent, hours and hourly pay give the
// yearly wage, and "Use This" puts it into that parent's wage box on the main screen and
// recalculates. It stands beside the main screen, is created once and afterwards only shown
// and hidden, so the entries stay for the whole run.
#include <QPoint>
#include <QWidget>
#include <functional>

#include "common/caserecord.h"
#include "common/dialogs.h"
#include "mainscreen/wagecalculator.h"
#include "toolkit/controls.h"

class QLineEdit;
class QKeyEvent;

namespace nvq {

class KeyPreview;

class WageCalculatorWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kDesignWidth = 5460;
  static constexpr int kDesignHeight = 4260;
  // Its place relative to the main screen's top-left corner.
  static constexpr int kOffsetRight = 2900;
  static constexpr int kOffsetDown = 500;

  WageCalculatorWindow(Caserecord& record, Dialogs& dialogs, QWidget* parent = nullptr);
  ~WageCalculatorWindow() override;

  // ---- what the program provides -------------------------------------------------------------
  std::function<void()> recalculate;         // `calc`, then `split`
  std::function<void()> ident;               // the main screen's role summary
  std::function<QPoint()> mainScreenCorner;  // the main screen's outer top-left corner

  // ---- the window's steps ---------------------------------------------------------------------
  // The custodial column takes the back colour of "nvq-ccolor.txt" (current folder); a
  // missing or unreadable file leaves the colours as they are.
  void ccolors();
  void activation();
  // Recomputes one column's yearly income (0 noncustodial, 1 custodial), and its time and a
  // half, which only its wage box changes.
  void recompute(int column);
  void recomputeTimeAndAHalf(int column);
  // "Use This": the column's yearly wage into that parent's wage box as an amount typed
  // there is kept ("###0.00", above the yearly limit 0 after its message), then recalculate.
  void useThis(int column);
  // "Return" and Esc: hidden, the entries kept.
  void giveBack();

  // ---- controls, by their design names -------------------------------------------------------
  ClickLabel *Label1, *Label9;
  ClickLabel *Label2, *Label3, *Label4, *Label5, *Label6, *Label12;  // row captions
  QLineEdit *Text1, *Text2, *Text3, *Text4;  // noncustodial: hours, wage, overtime, its wage
  QLineEdit *Text5, *Text9, *Text7, *Text8;  // custodial, the same rows
  QLabel *Label10, *Label11;                 // time and a half
  QLabel *Label7, *Label8;                   // yearly income
  Button *Command1, *Command2, *Command3;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  bool keyPressed(QKeyEvent* e);
  wagecalc::Column column(int which) const;

  Caserecord& record_;
  Dialogs& dialogs_;
  KeyPreview* keyPreview_ = nullptr;
};

}  // namespace nvq
