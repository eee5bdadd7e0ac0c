/*
 * Builds the reverse, split and IPERS operations with this object as their screen, and passes what
 * they ask for on to the main screen's controls. Reverse and SplitCustody each hold a callback
 * into the other, so they are created together here. Focus entering Combo13 or Combo14 is first
 * put to the split, which may refuse the change; a bracket chosen in Combo14 then enables or
 * disables the Split and Reverse buttons.
 */
#include "mainscreen/ui/custodybuttons.h"

#include <QFocusEvent>

#include "mainscreen/ui/mainscreen.h"

namespace nvq {

CustodyButtons::CustodyButtons(MainScreen& screen, Calculator& calculator, CalcState& state)
    : screen_(screen) {
  ProgramServices& services = screen.services();
  // The callback reads split_ when it is called, not now, so Reverse can be built first; it must
  // not run before split_ is set below.
  reverse_ = std::make_unique<Reverse>(services.caserecord, state, services.state, calculator,
                                       services.dialogs, *this, [this] { split_->split(); });
  // The passes exchange the parents through the operation itself, not the button, which is
  // disabled whenever the visitation bracket forbids the user to press it.
  split_ = std::make_unique<SplitCustody>(calculator, services.caserecord, state, services.state,
                                          services.dialogs, screen, *this,
                                          [this] { reverse_->press(); });
  ipers_ = std::make_unique<Ipers>(services.caserecord, services.state, services.dialogs, *this,
                                   [this] { screen_.recalculate(); });
  // recalculate() runs this after seams().calc, so the split works on fresh results.
  screen.seams().split = [this] { split_->split(); };

  connect(screen.Command17, &QPushButton::clicked, this, [this] { reverse_->press(); });
  connect(screen.Command20, &QPushButton::clicked, this, [this] { split_->splitButton(); });
  connect(screen.Command18, &QPushButton::clicked, this, [this] { ipers_->button(1); });
  connect(screen.Command19, &QPushButton::clicked, this, [this] { ipers_->button(2); });
  // activated comes from a user's choice only, so filling the box or setting its index in code
  // does not run the rule.
  connect(screen.Combo14, &QComboBox::activated, this, [this] { visitationChosen(); });
  screen.Combo13->installEventFilter(this);
  screen.Combo14->installEventFilter(this);
}

// The seam's callback captures this object; once it is null, recalculate() skips it.
CustodyButtons::~CustodyButtons() { screen_.seams().split = nullptr; }

bool CustodyButtons::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::FocusIn) return false;
  // The focus coming back from a message box, or from the box's own list, is no new entry.
  auto reason = static_cast<QFocusEvent*>(event)->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || refusing_)
    return false;
  // A focus change set off while refuseChange runs would enter here again, and the flag turns it
  // away.
  refusing_ = true;
  if (split_->refuseChange()) {
    screen_.Frame6->hide();
    focusSectionList();
  }
  refusing_ = false;
  // False lets the box handle the event in any case; a refusal works by moving the focus away
  // afterwards.
  return false;
}

void CustodyButtons::visitationChosen() {
  const bool allowed =
      SplitCustody::visitationAllowsSplit(screen_.Combo14->currentText().toStdString());
  screen_.Command20->setEnabled(allowed);
  screen_.Command17->setEnabled(allowed);
  focusSectionList();
}

bool CustodyButtons::periodListGuard() { return screen_.periodListGuard(); }

int CustodyButtons::sectionRow() { return screen_.List1->currentRow(); }

void CustodyButtons::selectSection(int row) { screen_.selectSection(row); }

void CustodyButtons::ident() { screen_.ident(); }

void CustodyButtons::showOwedBy(const std::string& caption) {
  screen_.Label8->setText(QString::fromStdString(caption));
  screen_.Label8->show();
}

void CustodyButtons::hideOwedBy() {
  screen_.Label8->clear();
  screen_.Label8->hide();
}

void CustodyButtons::setSplitCaption(const std::string& caption) {
  screen_.Command20->setText(QString::fromStdString(caption));
}

void CustodyButtons::focusSectionList() { screen_.List1->setFocus(); }

// Parent 1 gets Text12; any other number gets Text20.
void CustodyButtons::focusPensionBox(int parent) {
  (parent == 1 ? screen_.Text12 : screen_.Text20)->setFocus();
}

}  // namespace nvq
