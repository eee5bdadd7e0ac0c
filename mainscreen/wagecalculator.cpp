/*
 * Holds the calculator's arithmetic and key rule as functions of their arguments alone, with no
 * window or stored state.
 */
#include "mainscreen/wagecalculator.h"

#include "common/format.h"

namespace nvq::wagecalc {

// For example, 40 hours at 10 plus 5 at 15 give (400 + 75) x 52 = 24700.
double yearlyIncome(const Column& c) {
  return (readAmount(c.regularHours) * readAmount(c.wage) +
          readAmount(c.overtimeHours) * readAmount(c.overtimeWage)) *
         52;
}

double timeAndAHalf(const Column& c) { return readAmount(c.wage) * 1.5; }

std::string shownAmount(double v) { return formatMoney(v); }

bool acceptsKey(std::string_view text, char key) {
  if (key == '\b') return true;
  bool hasPoint = text.find('.') != std::string_view::npos;
  if (key == '.') return !hasPoint;
  if (key < '0' || key > '9') return false;
  // "12345678" refuses a ninth digit but takes a point, after which digits are no longer limited.
  return hasPoint || text.size() < 8;
}

}  // namespace nvq::wagecalc
