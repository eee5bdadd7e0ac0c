// The main screen's choice boxes and other-income flags: when a change in them
// recalculates the support. A choice box recalculates whenever it is left, a choice moves
// the focus on to the section list, and no text set from code runs anything; a flag
// recalculates whenever its value changes, by a click or by code, except while a client
// file is being read.
#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include "mainscreen/ui/mainscreen.h"
#include "toolkit/binding.h"
#include "toolkit/eventhook.h"

namespace nvq {

void MainScreen::connectChoices() {
  QComboBox* const choices[] = {Combo1, Combo2, Combo3, Combo4, Combo5, Combo6, Combo7, Combo8,
                                Combo9, Combo10, Combo11, Combo12, Combo13, Combo14, Combo15, Combo17};
  auto hook = new EventHook(this, [this](QObject* watched, QEvent* e) {
    auto box = static_cast<QComboBox*>(watched);
    switch (e->type()) {
      case QEvent::KeyPress: {
        // Typing chooses nothing; the arrow keys still move through the list.
        QString typed = static_cast<QKeyEvent*>(e)->text();
        return !typed.isEmpty() && typed.at(0).isPrint();
      }
      case QEvent::FocusIn:
        if (inputFocusIn(box, static_cast<QFocusEvent*>(e))) entered_ = box;
        return false;
      case QEvent::FocusOut: {
        // The box's own drop-down list taking the focus is no departure.
        QWidget* next = QApplication::focusWidget();
        QWidget* list = box->view() ? box->view()->window() : nullptr;
        if (list && (list->isVisible() || (next && next->window() == list))) return false;
        if (inputFocusOut(box, static_cast<QFocusEvent*>(e))) choiceLeft(box);
        return false;
      }
      default: return false;
    }
  });
  for (QComboBox* box : choices) {
    hook->watch(box);
    connect(box, &QComboBox::activated, this, [this] { List1->setFocus(Qt::OtherFocusReason); });
  }

  // The twelve flags that the calculation reads; the "*EIC" column is only kept.
  QCheckBox* const flags[] = {Check1, Check2,  Check3,  Check5,  Check6,  Check7,
                              Check9, Check10, Check11, Check13, Check14, Check15};
  for (QCheckBox* box : flags)
    if (CheckBinding* binding = checkBinding(box)) binding->setClickHandler([this] { flagChanged(); });
}

void MainScreen::choiceLeft(QComboBox*) { recalculate(); }

void MainScreen::flagChanged() {
  if (services_.state.oold == -3) return;
  // An amount waiting for its period would go into this recalculation unconverted: the
  // flag's recalculation waits for the period, whose own recalculation takes the flag in.
  if (List3.isShown()) {
    flagRecalculationWaits_ = true;
    return;
  }
  // With split, like every other input: a split-custody case shows its offset.
  recalculate();
}

}  // namespace nvq
