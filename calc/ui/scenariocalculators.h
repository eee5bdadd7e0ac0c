#pragma once
// Opens the two scenario calculators as the main screen asks for them and keeps track of
// their lifetimes: the every-other-year window is hidden when it loses activation and
// shown again as it was, until Exit or Create Worksheet closes it; the shared-custody window
// is created for each opening and closes when it loses activation. The calculation's
// hand-off lands in their values through passResult.
#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <functional>
#include <string>

#include "calc/calcoutput.h"
#include "calc/calculator.h"
#include "calc/ui/everyotheryearcalculator.h"
#include "calc/ui/sharedcustodycalculator.h"
#include "common/calcstate.h"
#include "common/caserecord.h"
#include "common/dialogs.h"
#include "common/windowvalues.h"
#include "platform/programstarter.h"

namespace nvq {

class ScenarioCalculators {
 public:
  ScenarioCalculators(Caserecord& record, CalcState& state, EveryOtherYearValues& everyOtherYear,
                      SharedCustodyValues& sharedCustody, Calculator& calculator, Dialogs& dialogs,
                      platform::ProgramStarter& starter, std::string programFolder);
  ~ScenarioCalculators();
  ScenarioCalculators(const ScenarioCalculators&) = delete;
  ScenarioCalculators& operator=(const ScenarioCalculators&) = delete;

  // ---- what other windows provide -------------------------------------------------------
  std::function<void()> doform1;
  std::function<void()> pressReverse;          // the main screen's Reverse button
  std::function<void()> showPreview;
  std::function<void()> showMainScreen;
  std::function<QRect()> mainScreenGeometry;   // the main screen's geometry() (client area)
  std::function<QPoint()> mainScreenCorner;    // its outer top-left corner

  // FORMS-PRINT row 8 and the content list's row: the window as it was left when it is only
  // hidden, else a new one (which calculates as it opens).
  void showEveryOtherYear();
  // FORMS-PRINT row 7: a new window, its four boxes preset from the main screen.
  void showSharedCustody();
  // The content list's row: a new window with its boxes as loaded ("Single" and "0").
  void showSharedCustodyAsLoaded();

  // The calculation's hand-off (the main screen's passScenarioResult).
  void passResult(ScenarioCalculator which, int year, double amount);
  // The main screen's custodial colour for the shared-custody window's custodial boxes.
  void colourSharedCustodyBoxes(const QColor& colour);

  // The open windows, or nullptr.
  EveryOtherYearCalculator* everyOtherYearWindow() const { return everyOtherYearWindow_.data(); }
  SharedCustodyCalculator* sharedCustodyWindow() const { return sharedCustodyWindow_.data(); }

 private:
  SharedCustodyCalculator* newSharedCustody();
  static void bringUp(QWidget* w);

  Caserecord& record_;
  CalcState& state_;
  EveryOtherYearValues& everyOtherYear_;
  SharedCustodyValues& sharedCustody_;
  Calculator& calculator_;
  Dialogs& dialogs_;
  platform::ProgramStarter& starter_;
  std::string programFolder_;
  QPointer<EveryOtherYearCalculator> everyOtherYearWindow_;
  QPointer<SharedCustodyCalculator> sharedCustodyWindow_;
  QColor custodialColour_;
};

}  // namespace nvq
