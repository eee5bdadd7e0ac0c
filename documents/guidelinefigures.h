#pragma once
// Figures that several documents work out the same way from the calculation's results:
// the extraordinary visitation adjustment, the uncovered medical share and the guideline
// percentage as it is joined into text, the split custody figures by party.
#include <string>

#include "common/variant.h"

namespace nvq {

class Caserecord;
struct CalcState;
struct MainScreenState;

bool beginsWith(const std::string& text, const char* prefix);

// The adjustment for the visitation bracket: the bracket "0 to 127" (or any bracket not
// listed) has none.
struct VisitationAdjustment {
  int percent = 0;         // 15, 20 or 25
  double reduction = 0;    // percent of the guideline amount
  double adjusted = 0;     // the amount less the reduction, raised to the floor
  bool minimum = false;    // the floor was applied
};

// The extraordinary visitation brackets are every bracket but the first ("0 to 127").
bool extraordinaryVisitation(const std::string& visitdays);
// 50, 75 or 100 for one to three children, 125 above three; no floor below one child.
double visitationFloor(double children);
VisitationAdjustment adjustForVisitation(double msa, const std::string& visitdays, double children);

// The noncustodial parent's share of uncovered medical expenses, in whole percent: the
// share of the two net incomes taken on its 15-digit form, a half going to the even
// neighbour. Both incomes must be above 0.
int noncustodialMedicalShare(double nmi1, double nmi2);

// The guideline fraction as a percentage joined into text: 0.2275 gives "22.75".
std::string percentNumber(const Variant& fraction);

// One party's split custody figures. The calculation keeps them by parent (1 the
// noncustodial, 2 the custodial); the documents show them by petitioner and respondent.
struct SplitCustodySide {
  const Variant& income;    // net monthly income
  const Variant& children;  // number of children shown for that party
  const Variant& fraction;  // guideline fraction
  const Variant& amount;    // guideline amount of support
};
struct SplitCustodySides {
  SplitCustodySide petitioner, respondent;
};
SplitCustodySides splitCustodySides(const Caserecord& r, const CalcState& s, const MainScreenState& m);

}  // namespace nvq
