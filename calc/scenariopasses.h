#pragma once
// The two what-if calculators that run the calculation more than once and offset the
// results: claiming the children as tax dependents every other year (Form15), and shared
// custody (Form16). Each pass sets its code in the calculation state (`everyotheryear`,
// `sharedcustody`), and while the code is 1 or 2 the calculation hands its monthly support
// to the calculator's `year1` or `year2`.
//
// A pass changes a few values of the case. Whatever happens, failures included, the case
// is put back and the calculation runs once more on it, so the calculation state and the
// support box describe the case as entered when a pass is over.
#include <functional>
#include <string>

#include "calc/calcoutput.h"
#include "calc/calculator.h"
#include "common/calcstate.h"
#include "common/caserecord.h"
#include "common/windowvalues.h"

namespace nvq {

// Where the calculation's hand-off lands: year1 or year2 of the calculator named.
void storeScenarioResult(EveryOtherYearValues& everyOtherYear, SharedCustodyValues& sharedCustody,
                         ScenarioCalculator which, int year, double amount);

// ---- every other year ------------------------------------------------------------------------

class EveryOtherYearPasses {
 public:
  EveryOtherYearPasses(Caserecord& record, CalcState& state, EveryOtherYearValues& values,
                       Calculator& calculator);

  // The boxes as the window opens: this year as the case stands, next year with each
  // parent claiming what the other claims now ("Single" without children, else "Head of
  // House").
  void load();
  // This year's boxes from the case as it stands, so that a change made on the main screen
  // while the window was hidden is not undone by the next Calculate. Nothing while a pass
  // has next year's values on the case.
  void reloadThisYear();

  // Both years and their average; the case gets this year's boxes back and is
  // recalculated. The result box's text, empty when a pass could not be computed.
  std::string calculate();

  // A choice for this year changes the case itself: the four this-year boxes go onto the
  // main screen and the case is recalculated (then the window calculates both years).
  void putThisYearOnMainScreen();

  // "Create Worksheet": Worksheet Form 1 with both years and their offset. The code is 0
  // again afterwards.
  void createWorksheet(const std::function<void()>& doform1);

  // The window closes or hides: no pass is running any more.
  void stop();

  static std::string resultText(double year1, double year2);

 private:
  Caserecord& record_;
  CalcState& state_;
  EveryOtherYearValues& values_;
  Calculator& calculator_;
};

// ---- shared custody ------------------------------------------------------------------------

// The four boxes of the shared-custody calculator: each parent's filing status and number
// of children claimed in the other parent's position.
struct SharedCustodyChoices {
  std::string sharedfiling1 = "Single";  // Combo1: the noncustodial parent as custodial parent
  std::string sharedclaimed1 = "0";      // Combo2
  std::string sharedfiling2 = "Single";  // Combo3: the custodial parent as noncustodial parent
  std::string sharedclaimed2 = "0";      // Combo4
};

class SharedCustodyPasses {
 public:
  // `pressReverse` presses the main screen's Reverse button; it asks nothing while a
  // shared-custody pass runs.
  SharedCustodyPasses(Caserecord& record, CalcState& state, SharedCustodyValues& values,
                      Calculator& calculator, std::function<void()> pressReverse);

  // The presets of the FORMS-PRINT menu: each parent's choices in the other position are
  // the other parent's present ones.
  static SharedCustodyChoices presetFrom(const Caserecord& record);

  // "Noncustodial parent (Ann) filing status is Single claiming 1 child".
  static std::string situationLine(const std::string& role, const std::string& name,
                                   const std::string& filingstatus, const std::string& dependents);

  // Both passes (as entered, then reversed) and the difference. The result box's text,
  // empty when a pass could not be computed.
  std::string calculate(const SharedCustodyChoices& choices);

  // Worksheet Form 1 with both passes and their offset (`difference` and `party` of the
  // last Calculate). The result box's text afterwards, empty when the first pass could
  // not be built.
  std::string createWorksheet(const SharedCustodyChoices& choices,
                              const std::function<void()>& doform1);

 private:
  class PassScope;
  void putSecondPassOnMainScreen(const SharedCustodyChoices& choices);

  Caserecord& record_;
  CalcState& state_;
  SharedCustodyValues& values_;
  Calculator& calculator_;
  std::function<void()> pressReverse_;
};

}  // namespace nvq
