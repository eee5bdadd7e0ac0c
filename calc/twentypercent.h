#pragma once
// The 20 %-of-gross tool's state and the re-application that every calculation starts
// with while the tool is on. The tool's menu and messages belong to the preview window.
#include <string>

#include "common/caserecord.h"
#include "common/calcstate.h"

namespace nvq {

// Never saved; Start Over and opening a client file leave them as they are.
struct TwentyPercentFlags {
  int twentypercent = 0;    // 1 while the tool is on
  int twentypercentnc = 0;  // 1: the noncustodial parent's three tax overrides are set
  int twentypercentc = 0;   // 1: the custodial parent's three tax overrides are set

  bool anyParent() const { return twentypercentnc == 1 || twentypercentc == 1; }
};

// One third of 20 % of a federal income, as the plain decimal text written into the
// override boxes (50,000 gives "3333.33333333333", 30,000 gives "2000").
std::string twentyPercentFigure(double federalIncome);

// Empties the federal tax, state tax and FICA overrides of both parents and refills those
// of each flagged parent from that parent's federal income as the state holds it.
void twentycalc(Caserecord& record, const CalcState& state, const TwentyPercentFlags& flags);

}  // namespace nvq
