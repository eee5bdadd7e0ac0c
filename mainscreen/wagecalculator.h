#pragma once
// The figures of the hourly and overtime wage calculator: a parent's yearly wage from hours
// and hourly pay, the time-and-a-half hint and which keys its boxes take. "Use This" hands
// the yearly wage to the main screen's box under the rules of an amount typed there
// (amountentry.h).
#include <string>
#include <string_view>

namespace nvq::wagecalc {

// One parent's column as typed; each box counts by its leading number (empty is 0).
struct Column {
  std::string regularHours, wage, overtimeHours, overtimeWage;
};

// (regular hours x wage + overtime hours x overtime wage) x 52 weeks.
double yearlyIncome(const Column& c);
// The wage x 1.5; the overtime wage is typed by the user, never taken from it.
double timeAndAHalf(const Column& c);

// The result labels' text, "$##,##0.00".
std::string shownAmount(double v);
// Whether a typed character may go into a box that holds `text`: Backspace always, digits
// and one point; without a point at most 8 characters.
bool acceptsKey(std::string_view text, char key);

}  // namespace nvq::wagecalc
