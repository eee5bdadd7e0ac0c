/*
 * Creates the two calculator windows on request and connects them to the callbacks, values and
 * colour held here. Each window deletes itself on closing, and the QPointer members then turn
 * null, so a null pointer means that a new window is needed. The every-other-year window is reused
 * while it exists, whereas the shared-custody window is replaced at each opening. Results go into
 * the value objects, so they can arrive with no window open.
 */
#include "calc/ui/scenariocalculators.h"

#include "calc/scenariopasses.h"

namespace nvq {

ScenarioCalculators::ScenarioCalculators(Caserecord& record, CalcState& state,
                                         EveryOtherYearValues& everyOtherYear,
                                         SharedCustodyValues& sharedCustody, Calculator& calculator,
                                         Dialogs& dialogs, platform::ProgramStarter& starter,
                                         std::string programFolder)
    : record_(record),
      state_(state),
      everyOtherYear_(everyOtherYear),
      sharedCustody_(sharedCustody),
      calculator_(calculator),
      dialogs_(dialogs),
      starter_(starter),
      programFolder_(std::move(programFolder)) {}

ScenarioCalculators::~ScenarioCalculators() {
  // The windows have no parent to delete them, and their callbacks capture this object, so they
  // must not outlive it. Deleting a null pointer does nothing.
  delete everyOtherYearWindow_.data();
  delete sharedCustodyWindow_.data();
}

void ScenarioCalculators::bringUp(QWidget* w) {
  w->show();
  w->raise();
  w->activateWindow();
}

void ScenarioCalculators::showEveryOtherYear() {
  if (!everyOtherYearWindow_) {
    auto w = new EveryOtherYearCalculator(record_, state_, everyOtherYear_, calculator_, dialogs_);
    // Closing ends it; the next opening starts afresh from the main screen's values.
    w->setAttribute(Qt::WA_DeleteOnClose);
    // The wrapper looks up the member at call time, so a callback assigned or changed after the
    // window was built still takes effect.
    w->doform1 = [this] {
      if (doform1) doform1();
    };
    w->showPreview = [this] {
      if (showPreview) showPreview();
    };
    w->showMainScreen = [this] {
      if (showMainScreen) showMainScreen();
    };
    w->mainScreenGeometry = [this] { return mainScreenGeometry ? mainScreenGeometry() : QRect(); };
    everyOtherYearWindow_ = w;
  }
  bringUp(everyOtherYearWindow_);
}

SharedCustodyCalculator* ScenarioCalculators::newSharedCustody() {
  // An earlier window that has not gone yet makes way for the new one.
  delete sharedCustodyWindow_.data();
  auto w = new SharedCustodyCalculator(record_, state_, sharedCustody_, calculator_, starter_,
                                       programFolder_, [this] {
                                         if (pressReverse) pressReverse();
                                       });
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->doform1 = [this] {
    if (doform1) doform1();
  };
  w->showMainScreen = [this] {
    if (showMainScreen) showMainScreen();
  };
  // With no corner supplied this returns (0, 0), and the window moves there, because its own test
  // sees a callback that is set.
  w->mainScreenCorner = [this] { return mainScreenCorner ? mainScreenCorner() : QPoint(); };
  w->message = [this](const std::string& text) { dialogs_.message(text); };
  // The colour is invalid until colourSharedCustodyBoxes has been called; the new window then
  // keeps its default boxes.
  if (custodialColour_.isValid()) w->colourCustodialBoxes(custodialColour_);
  sharedCustodyWindow_ = w;
  return w;
}

void ScenarioCalculators::showSharedCustody() {
  SharedCustodyCalculator* w = newSharedCustody();
  // The presets must be in the boxes before the window comes up, since its activation calculates
  // from them.
  w->presetFromMainScreen();
  bringUp(w);
}

void ScenarioCalculators::showSharedCustodyAsLoaded() { bringUp(newSharedCustody()); }

void ScenarioCalculators::passResult(ScenarioCalculator which, int year, double amount) {
  storeScenarioResult(everyOtherYear_, sharedCustody_, which, year, amount);
}

void ScenarioCalculators::colourSharedCustodyBoxes(const QColor& colour) {
  // Kept even when a window is open, because the next opening builds new boxes that need it again.
  custodialColour_ = colour;
  if (sharedCustodyWindow_) sharedCustodyWindow_->colourCustodialBoxes(colour);
}

}  // namespace nvq
