#pragma once
// Figures that several documents work out the same way from the calculation's results:
// the extraordinary visitation adjustment, the uncovered medical share and the guideline
// percentage as it is joined into text, the split custody figures by party.
#include <string>

#include "calc/taxrules2006.h"
#include "common/variant.h"

namespace nvq {

class Caserecord;
struct CalcState;
struct MainScreenState;

bool beginsWith(const std::string& text, const char* prefix);

// The extraordinary visitation brackets are every bracket but the first ("0 to 127").
bool extraordinaryVisitation(const std::string& visitdays);
// The visitation adjustment of the case as it stands, the same the calculation gave the
// support box: none on a minimum order, and never above the support without it.
using VisitationAdjustment = tax2006::VisitationCredit;
VisitationAdjustment adjustForVisitation(const CalcState& s, const Caserecord& r);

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
