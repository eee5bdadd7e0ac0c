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

double visitationFloor(double children) {
  return children > 3 ? 125 : children == 3 ? 100 : children == 2 ? 75 : children == 1 ? 50 : 0;
}

VisitationAdjustment adjustForVisitation(double msa, const std::string& visitdays, double children) {
  VisitationAdjustment a;
  a.percent = beginsWith(visitdays, "128")   ? 15
              : beginsWith(visitdays, "148") ? 20
              : beginsWith(visitdays, "167") ? 25
                                             : 0;
  a.reduction = msa * a.percent / 100;
  a.adjusted = msa - a.reduction;
  const double floor = visitationFloor(children);
  a.minimum = a.adjusted < floor;
  if (a.minimum) a.adjusted = floor;
  return a;
}

int noncustodialMedicalShare(double nmi1, double nmi2) {
  const double share = std::strtod(numberText(100 * nmi1 / (nmi1 + nmi2)).c_str(), nullptr);
  const int saved = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(share);
  std::fesetround(saved);
  return static_cast<int>(rounded);
}

std::string percentNumber(const Variant& fraction) { return numberText(fraction.num() * 100); }

SplitCustodySides splitCustodySides(const Caserecord& r, const CalcState& s, const MainScreenState& m) {
  const SplitCustodySide noncustodial{s.nmi1, m.splity, m.splitgpx, m.sp4};
  const SplitCustodySide custodial{s.nmi2, m.splitx, m.splitgpy, m.sp5};
  if (r.petitioner.get() == "C") return {custodial, noncustodial};
  return {noncustodial, custodial};
}

}  // namespace nvq
