/*
 * Works out figures shared by several documents from the calculation's results and the case
 * record. The functions keep nothing between calls. Percentages pass through the number's text
 * form, so they agree with what is printed.
 */
#include "documents/guidelinefigures.h"

#include <cfenv>
#include <cmath>
#include <cstdlib>

#include "common/calcstate.h"
#include "common/caserecord.h"
#include "common/format.h"
#include "common/mainscreenstate.h"

namespace nvq {

bool beginsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

bool extraordinaryVisitation(const std::string& visitdays) { return !beginsWith(visitdays, "0"); }

VisitationAdjustment adjustForVisitation(const CalcState& s, const Caserecord& r) {
  return tax2006::visitationCredit(s.msa.num(), s.mincs.num() == 1, r.visitdays.get(),
                                   readAmount(r.childrenforsupport.get()));
}

int noncustodialMedicalShare(double nmi1, double nmi2) {
  // Incomes of 1 and 7 give 12.5 and so 12; 3 and 5 give 37.5 and so 38.
  const double share = std::strtod(numberText(100 * nmi1 / (nmi1 + nmi2)).c_str(), nullptr);
  // nearbyint follows the current rounding mode, so the mode is set for that call and the caller's
  // put back.
  const int saved = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(share);
  std::fesetround(saved);
  return static_cast<int>(rounded);
}

std::string percentNumber(const Variant& fraction) { return numberText(fraction.num() * 100); }

SplitCustodySides splitCustodySides(const Caserecord& r, const CalcState& s, const MainScreenState& m) {
  // The sides hold references, so the result must not outlive s and m.
  const SplitCustodySide noncustodial{s.nmi1, m.splity, m.splitgpx, m.sp4};
  const SplitCustodySide custodial{s.nmi2, m.splitx, m.splitgpy, m.sp5};
  if (r.petitioner.get() == "C") return {custodial, noncustodial};
  return {noncustodial, custodial};
}

}  // namespace nvq
