// Start Over and the reset of a case. `clear` is the reset that Start Over and OPEN A FILE
// run: the case record goes back to a new case (the record does that itself) and the
// window's own parts follow. Start Over then also lets go of everything the other pages
// built from the case, so the program is as it was after start-up.
#include <exception>

#include "mainscreen/ui/mainscreen.h"

namespace nvq {

namespace {
const char* const kStartOverQuestion = "All information will be erased!\r\rDo you want to continue ?";
const char* const kStartOverTitle = "CLEARING ALL INFORMATION!";
}  // namespace

void MainScreen::clear() {
  Caserecord& r = services_.caserecord;
  // Split-custody mode ends before the inputs go back, so that the flags set back on the
  // way recalculate the case without split passes over a half-reset case.
  services_.state.endSplitMode();
  Command20->setText("Split");

  r.clear(services_.programFolder);
  setMonthlySupport("");
  Label13->clear();
  if (seams_.clearAffidavitWindow) seams_.clearAffidavitWindow();
  selectSection(0);
  if (seams_.calc) seams_.calc();
}

void MainScreen::startOver() {
  if (periodListGuard()) return;
  if (!services_.dialogs.confirmDestructive(kStartOverQuestion, kStartOverTitle)) return;
  // A step that fails ends Start Over there, quietly.
  try {
    clear();
    // The credits page goes with its entries, the amounts that the calculation just put
    // there among them.
    Caserecord& r = services_.caserecord;
    const Caserecord newCase;
#define NVQ_RESET(name, type, line, control) r.name = newCase.name.get();
    NVQ_CASE_FIELDS_FORM7(NVQ_RESET)
#undef NVQ_RESET
    if (seams_.discardCreditsPage) seams_.discardCreditsPage();
    // The case variables go with the viewing window that holds them; the remembered ones
    // are read again below.
#define NVQ_EMPTY(name, type, line, control) r.name.setText("");
    NVQ_CASE_FIELDS_CASEINFO(NVQ_EMPTY)
#undef NVQ_EMPTY
    if (seams_.discardViewingWindow) seams_.discardViewingWindow();
    Label8->clear();
    Label8->hide();
    r.readRemembered(services_.programFolder);
    setMonthlySupport("$50.00");
    Command17->setEnabled(true);
    Command20->setEnabled(true);
  } catch (const std::exception&) {
  }
}

}  // namespace nvq
