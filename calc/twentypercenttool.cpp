/*
 * Switches a set of tax overrides on or off at one menu choice. run() asks which parents to set,
 * has twentycalc fill the boxes, recalculates and reports the monthly support before and after; a
 * further run() while the tool is on empties the boxes and ends it. The flags are shared with the
 * calculation, so they must be right before each recalculation.
 */
#include "calc/twentypercenttool.h"

#include "common/format.h"

namespace nvq {

// The references must outlive the tool; either callback may be empty and is then skipped.
TwentyPercentTool::TwentyPercentTool(Caserecord& record, CalcState& state,
                                     TwentyPercentFlags& flags, Dialogs& dialogs,
                                     std::function<void()> recalculate,
                                     std::function<void()> doform2)
    : record_(record),
      state_(state),
      flags_(flags),
      dialogs_(dialogs),
      recalculate_(std::move(recalculate)),
      doform2_(std::move(doform2)) {}

void TwentyPercentTool::emptyTaxOverrides() {
  for (Text* t : {&record_.fedtaxoverride1, &record_.statetaxoverride1, &record_.ficaoverride1,
                  &record_.fedtaxoverride2, &record_.statetaxoverride2, &record_.ficaoverride2})
    *t = std::string();
}

void TwentyPercentTool::removeTool() {
  // Cleared before the recalculation, which would otherwise fill the boxes again.
  flags_ = TwentyPercentFlags{};
  if (recalculate_) recalculate_();
  if (doform2_) doform2_();
  dialogs_.message("20 percent removed - click again to reactivate 20%");
}

void TwentyPercentTool::run() {
  if (flags_.twentypercent == 1) {
    // The six boxes hold the tool's own figures, which go with it.
    emptyTaxOverrides();
    removeTool();
    return;
  }
  // Until the user has said which parents to set, what was typed into the six boxes stays.
  if (dialogs_.message("This will set the overrides to 20% of gross income evenly divided over "
                       "federal, state and FICA.\r\rContinue?",
                       Buttons::YesNo, Icon::None, 1, kTitle) != Answer::Yes)
    return;

  // Read now, because the recalculation replaces it.
  const double before = state_.msa.num();
  flags_.twentypercent = 1;
  if (dialogs_.message("Do you want to set NONCUSTODIAL income to 20% of gross?", Buttons::YesNo,
                       Icon::None, 1, kTitle) == Answer::Yes)
    flags_.twentypercentnc = 1;
  if (dialogs_.message("Do you want to set CUSTODIAL income to 20% of gross?", Buttons::YesNo,
                       Icon::None, 1, kTitle) == Answer::Yes)
    flags_.twentypercentc = 1;
  // From here the tool counts as on, so an exit without figures has to go through removeTool().
  if (!flags_.anyParent()) {
    // Neither parent: the tool goes off again, and the boxes keep what was typed.
    removeTool();
    return;
  }
  // Reads the flags just set and the incomes already in the state, so it follows both questions.
  twentycalc(record_, state_, flags_);

  if (recalculate_) recalculate_();
  const double after = state_.msa.num();
  if (doform2_) doform2_();
  dialogs_.message(
      "Form #2 now displayed. Overrides set to 20% of gross evenly divided over federal, state "
      "and FICA.\r\rMonthly child support changed from " +
      formatMoney(before) + " to " + formatMoney(after) +
      "\r\n\r\nIF YOU MAKE ANY FURTHER CHANGES YOU MUST REDO THIS 20% CALCULATION (see "
      "overrides).");
}

}  // namespace nvq
