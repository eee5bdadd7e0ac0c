// Entering amounts on the main screen: what the amount boxes take, what they remember when
// entered and do when left, and the period list that turns an amount typed for a month, a
// pay period or a week into the yearly figure every box holds.
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>

#include "mainscreen/amountentry.h"
#include "mainscreen/ui/mainscreen.h"
#include "toolkit/binding.h"
#include "toolkit/eventhook.h"
#include "toolkit/paintnow.h"
#include "toolkit/twips.h"

namespace nvq {

namespace {

const char* const kSpousalSupportNotice =
    "The program, by default, automatically lowers the taxable income by the amount of spousal "
    "support entered into the 'Other Deductions' category.\r\r"
    "See calculation overrides to prevent this from occuring.\r\r";

int boxNumber(const QWidget* box) { return amountBoxNumber(box->objectName().toLower().toStdString()); }

// The pointer shows the program at work while a recalculation runs.
class BusyPointer {
 public:
  BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QApplication::restoreOverrideCursor(); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace

void MainScreen::connectEntry() {
  connectAmountBoxes();
  connectPeriodList();
  connectChoices();
  connectHelp();
  connect(Command3, &QPushButton::clicked, this, [this] { startOver(); });
}

// ---- focus of the inputs ----------------------------------------------------------------------

bool MainScreen::inputFocusIn(QWidget* w, QFocusEvent* e) {
  // Coming back from another window or from the box's own drop-down list is no entry.
  bool returning = e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
  return !(returning && w == entered_);
}

bool MainScreen::inputFocusOut(QWidget* w, QFocusEvent* e) {
  if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return false;
  if (w != entered_) return false;
  entered_ = nullptr;
  return true;
}

// ---- amount boxes ------------------------------------------------------------------------------

void MainScreen::connectAmountBoxes() {
  // amountFields_ was filled when the record was bound, from the same look-up by name.
  auto hook = new EventHook(this, [this](QObject* watched, QEvent* e) {
    auto box = static_cast<QLineEdit*>(watched);
    switch (e->type()) {
      case QEvent::KeyPress: return amountKey(box, static_cast<QKeyEvent*>(e));
      case QEvent::FocusIn: {
        // Entering a box selects nothing, whichever key brought the focus (a text box
        // selects its whole text when tabbed into).
        auto reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
          QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
          QCoreApplication::sendEvent(box, &plain);
          return true;
        }
        if (inputFocusIn(box, static_cast<QFocusEvent*>(e))) amountEntered(box);
        return false;
      }
      case QEvent::FocusOut:
        if (inputFocusOut(box, static_cast<QFocusEvent*>(e))) amountLeft(box);
        return false;
      default: return false;
    }
  });
  for (auto& [box, field] : amountFields_) {
    hook->watch(box);
    setTypedLengthLimit(box, kAmountTypedLength);
    typeInsertedFigure(box);
  }
}

QLineEdit* MainScreen::amountBox(int number) const {
  for (const auto& [box, field] : amountFields_)
    if (boxNumber(box) == number) return box;
  return nullptr;
}

bool MainScreen::wageCalculatorShown() const {
  return seams_.wageCalculatorVisible && seams_.wageCalculatorVisible();
}

bool MainScreen::amountKey(QLineEdit* box, QKeyEvent* e) {
  // Copy, cut and paste arrive as control characters and do nothing here.
  if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Copy))
    return true;
  // Keys that are no character (arrows, Home, End, Delete) and the focus keys work as usual.
  switch (e->key()) {
    case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Delete: case Qt::Key_Escape: return false;
    case Qt::Key_Backspace: return !amountKeyPasses(box->text().toStdString(), kBackspace);
    default: break;
  }
  QString typed = e->text();
  if (typed.isEmpty()) return false;
  char32_t c = typed.toUcs4().value(0);
  return !amountKeyPasses(box->text().toStdString(), c, box == Text3);
}

void MainScreen::amountEntered(QLineEdit* box) {
  MainScreenState& st = services_.state;
  int n = boxNumber(box);
  if ((n == 3 || n == 4) && wageCalculatorShown()) {
    entered_ = box;
    List3.hide();
    return;
  }
  if (periodListGuard()) return;
  // The first box of a group hands the focus on to the box whose amount was just
  // converted (after the period list, or after the IPERS questions).
  if (n == 3 || n == 11) {
    int waiting = amountBoxNumber(st.m1);
    bool inGroup = n == 3 ? waiting >= 4 && waiting <= 10 : waiting >= 11 && waiting <= 26;
    if (inGroup) {
      st.m1.clear();
      if (QLineEdit* target = amountBox(waiting); target && target != box) {
        target->setFocus(Qt::OtherFocusReason);
        return;
      }
    }
  }
  st.m = amountValue(amountFields_.at(box)->get());
  entered_ = box;
}

void MainScreen::amountLeft(QLineEdit* box) {
  MainScreenState& st = services_.state;
  Caserecord& r = services_.caserecord;
  Text& field = *amountFields_.at(box);
  int n = boxNumber(box);
  if ((n == 3 || n == 4) && wageCalculatorShown()) {
    List3.hide();
    return;
  }
  if (periodListGuard()) return;
  if (n == 18 || n == 26) {
    Text& children = n == 18 ? r.ccchildren1 : r.ccchildren2;
    if (field.get().empty() && children.get() != "0") children = "0";
    else if (!field.get().empty() && children.get() == "0") children = "1";
  }
  if (field.get().empty()) {
    recalculate();
    return;
  }
  if ((n == 12 || n == 20) && (st.ip.num() == 1 || st.ip.num() == 2)) {
    // The IPERS helper wrote a yearly pension here.
    st.ip = 0;
    recalculate();
    return;
  }
  if (auto formatted = formattedAmount(field.get())) field = *formatted;
  if (amountValue(field.get()) != st.m.num()) openPeriodList(box);
}

// ---- period list ---------------------------------------------------------------------------------

void MainScreen::connectPeriodList() {
  // The period list joins the watch when it is built.
  periodListHook_ = new EventHook(this, [this](QObject* watched, QEvent* e) {
    ListBox* periodList = List3.ifBuilt();
    if (periodList && watched == periodList) {
      switch (e->type()) {
        case QEvent::KeyPress: return periodListKey(static_cast<QKeyEvent*>(e));
        case QEvent::FocusIn: {
          // Back from a message box shown while the list waits: it waits on.
          auto reason = static_cast<QFocusEvent*>(e)->reason();
          if (!(periodListOpen_ && reason == Qt::ActiveWindowFocusReason)) periodListEntered();
          return false;
        }
        case QEvent::FocusOut: periodListLeft(static_cast<QFocusEvent*>(e)); return false;
        case QEvent::Hide:
          if (!closingPeriodList_ && periodListOpen_) periodListClosedWithoutChoice();
          return false;
        default: return false;
      }
    }
    if (periodList && watched == periodList->viewport()) {
      if (e->type() == QEvent::MouseButtonPress) {
        auto m = static_cast<QMouseEvent*>(e);
        QModelIndex at = periodList->indexAt(m->position().toPoint());
        choosePeriod(at.isValid() ? at.row() : std::max(0, periodList->currentRow()));
        return true;
      }
      return e->type() == QEvent::MouseButtonDblClick || e->type() == QEvent::MouseButtonRelease;
    }
    if (watched == List1->viewport()) {
      // A press on the section list while an amount waits takes it as a yearly amount;
      // the press then goes on to choose its section.
      if (e->type() == QEvent::MouseButtonPress && List3.isShown()) {
        services_.state.m2 = "y";
        period();
      }
      return false;
    }
    if (watched == this && e->type() == QEvent::Hide && periodListOpen_ && List3.isShown()) {
      // The main screen hides for another window: the list cannot keep the focus.
      closingPeriodList_ = true;
      List3->hide();
      closingPeriodList_ = false;
      periodListClosedWithoutChoice();
    }
    return false;
  });
  periodListHook_->watch({List1->viewport(), this});
}

void MainScreen::openPeriodList(QLineEdit* box) {
  services_.state.m1 = box->objectName().toLower().toStdString();
  List3->show();
  List3->raise();
  List3->setFocus(Qt::OtherFocusReason);
  // Without the window's focus (another window active) the list is set up at once.
  if (!List3->hasFocus()) periodListEntered();
}

void MainScreen::periodListEntered() {
  MainScreenState& st = services_.state;
  if (st.m1.empty()) {
    List3.hide();
    return;
  }
  if (wageCalculatorShown()) return;
  st.m2.clear();
  if (List3->currentRow() < 0) List3->setCurrentRow(0);
  if (auto place = periodListPlace(st.m1)) {
    int top = place->top;
    if (place->boxTop)
      if (QLineEdit* box = amountBox(amountBoxNumber(st.m1))) top = twips::fromPixelsY(box->y());
    twips::move(List3, place->left, top);
  }
  List3->raise();
  setInputsEnabled(false);
  periodListOpen_ = true;
}

void MainScreen::periodListLeft(QFocusEvent* e) {
  if (closingPeriodList_ || !List3.isShown()) return;
  // A message box or another program taking the focus leaves the list waiting.
  if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
  MainScreenState& st = services_.state;
  if (st.m2.empty()) {
    List3->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (st.m1 == "text4") Text4->setFocus(Qt::OtherFocusReason);
}

void MainScreen::periodListClosedWithoutChoice() {
  // The amount keeps its formatted, unconverted text.
  periodListOpen_ = false;
  setInputsEnabled(true);
  if (flagRecalculationWaits_) {
    flagRecalculationWaits_ = false;
    recalculate();
  }
}

void MainScreen::hidePeriodList() {
  // A calculation is starting: the flags ticked while the list waited are in this run.
  flagRecalculationWaits_ = false;
  List3.hide();
}

bool MainScreen::periodListKey(QKeyEvent* e) {
  int rows = List3->count();
  int row = List3->currentRow();
  switch (e->key()) {
    case Qt::Key_Up: List3->setCurrentRow(row < 0 ? 0 : std::max(0, row - 1)); return true;
    case Qt::Key_Down: List3->setCurrentRow(row < 0 ? 0 : std::min(rows - 1, row + 1)); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: choosePeriod(row < 0 ? 0 : row); return true;
    default: break;
  }
  if (row < 0) {
    List3->setCurrentRow(0);
    return true;
  }
  // A letter selects the next row that begins with it.
  QString typed = e->text();
  if (typed.size() == 1 && typed.at(0).isLetter()) {
    for (int step = 1; step <= rows; ++step) {
      int candidate = (row + step) % rows;
      if (List3->item(candidate)->text().startsWith(typed, Qt::CaseInsensitive)) {
        List3->setCurrentRow(candidate);
        break;
      }
    }
  }
  return true;
}

void MainScreen::choosePeriod(int row) {
  List3->setCurrentRow(row);
  services_.state.m2 = periodCode(row);
  period();
}

void MainScreen::period() {
  if (!List3.isShown()) return;
  MainScreenState& st = services_.state;
  QLineEdit* box = amountBox(amountBoxNumber(st.m1));
  if (box) {
    Text& field = *amountFields_.at(box);
    YearlyAmount yearly = yearlyAmount(amountValue(field.get()), st.m2);
    if (yearly.overLimit) services_.dialogs.message(kYearlyAmountLimitMessage);
    field = yearly.text;
    int n = boxNumber(box);
    if (n == 16 || n == 24) services_.dialogs.message(kSpousalSupportNotice);
  }

  // The list lets go of the focus before it hides, so the focus goes straight back to the
  // converted box rather than on to whatever follows the list.
  closingPeriodList_ = true;
  List3->clearFocus();
  List3->hide();
  List3->setCurrentRow(0);
  closingPeriodList_ = false;
  periodListOpen_ = false;
  if (box) st.m1.clear();

  // Flags ticked while the list waited are in this recalculation.
  flagRecalculationWaits_ = false;
  {
    BusyPointer busy;
    recalculate();
  }
  // The new support is what the user waits for: it reaches the screen before the boxes
  // are enabled again, whose repaint covers forty times its area.
  paintNow(Label95);
  setInputsEnabled(true);
  if (box) box->setFocus(Qt::OtherFocusReason);
}

void MainScreen::setInputsEnabled(bool on) {
  for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10,
                         Text11, Text12, Text13, Text14, Text15, Text16, Text17, Text18, Text19,
                         Text20, Text21, Text22, Text23, Text24, Text25, Text26, Text27, Text28,
                         Text29, Text30, Text33, Text34, Text35, Text36})
    box->setEnabled(on);
  for (QComboBox* box : {Combo1, Combo2, Combo4, Combo5, Combo7, Combo8, Combo9, Combo10, Combo11,
                         Combo12, Combo13, Combo14, Combo15, Combo17})
    box->setEnabled(on);
  // The children-for-EIC choices stay off whatever happens.
  Combo3->setEnabled(false);
  Combo6->setEnabled(false);
}

}  // namespace nvq
