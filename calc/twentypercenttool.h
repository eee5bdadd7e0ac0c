#pragma once
// The "20%" item of the preview's testing menu: switches the 20 %-of-gross figures on (for
// the parents the user names) or off, recalculates, shows Worksheet Form 2 and reports how
// the monthly support changed. The figures themselves live in the six tax override fields;
// while the tool is on every calculation re-applies them (twentycalc).
#include <functional>

#include "calc/twentypercent.h"
#include "common/calcstate.h"
#include "common/caserecord.h"
#include "common/dialogs.h"

namespace nvq {

class TwentyPercentTool {
 public:
  // recalculate: `calc` then `split`; doform2: builds Worksheet Form 2 into the preview.
  TwentyPercentTool(Caserecord& record, CalcState& state, TwentyPercentFlags& flags,
                    Dialogs& dialogs, std::function<void()> recalculate,
                    std::function<void()> doform2);

  static constexpr const char* kTitle = "20% of Gross Calculation";

  // One use of the menu item.
  void run();

 private:
  void emptyTaxOverrides();
  void removeTool();

  Caserecord& record_;
  CalcState& state_;
  TwentyPercentFlags& flags_;
  Dialogs& dialogs_;
  std::function<void()> recalculate_;
  std::function<void()> doform2_;
};

}  // namespace nvq
