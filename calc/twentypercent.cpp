#include "calc/twentypercent.h"

#include "common/format.h"

namespace nvq {

std::string twentyPercentFigure(double federalIncome) {
  double figure = federalIncome * 0.2 / 3;
  std::string text = numberText(figure);
  // The boxes are read back as amounts, which know no exponent: a figure too small or
  // too large for the short form is written out in full.
  if (text.find('e') == std::string::npos) return text;
  text = fixedDecimal(figure, 10);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

void twentycalc(Caserecord& record, const CalcState& state, const TwentyPercentFlags& flags) {
  // Each box gets its final text in one write, so a bound box that already shows it hears
  // nothing.
  std::string nc = flags.twentypercentnc == 1 ? twentyPercentFigure(state.fyr1.num()) : "";
  std::string c = flags.twentypercentc == 1 ? twentyPercentFigure(state.fyr2.num()) : "";
  record.fedtaxoverride1 = nc;
  record.statetaxoverride1 = nc;
  record.ficaoverride1 = nc;
  record.fedtaxoverride2 = c;
  record.statetaxoverride2 = c;
  record.ficaoverride2 = c;
}

}  // namespace nvq
