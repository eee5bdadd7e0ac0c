/*
 * Works out single figures of a 2006 federal and Iowa tax and support calculation; each function
 * depends on its arguments alone and keeps no state between calls. Filing status text becomes a
 * FilingStatus that picks deductions, thresholds and rate schedules, except for the child tax
 * credit threshold, which matches the text itself. Both income taxes run through bandTax, which
 * walks a table of bands. Edges of computed figures are mostly tested with atMost and below, so
 * that binary noise does not move an income across them. visitationCredit joins the visitation
 * rate and floor into one result.
 */
#include "calc/taxrules2006.h"

#include <algorithm>
#include <cmath>

namespace nvq::tax2006 {

namespace {

// The floor of 1.0 keeps the margin at 1e-9 when the limit is near zero; at 7,550 it is
// 0.00000755.
double margin(double limit) { return 1e-9 * std::max(1.0, std::fabs(limit)); }

// base must equal the tax at over, summed through the bands below, or the tax would jump at the
// edge: 755 + 0.15 * (30,650 - 7,550) = 4,220.
struct Band {
  double over;  // lower bound (exclusive)
  double base;
  double rate;
};

// Each band runs from its lower bound up to the next band's; the last has no limit.
template <std::size_t N>
double bandTax(const Band (&bands)[N], double income) {
  if (income <= 0) return 0;
  // An income on an edge stays in the lower band; i + 1 < N keeps the look-ahead inside the table.
  std::size_t i = 0;
  while (i + 1 < N && !atMost(income, bands[i + 1].over)) ++i;
  return bands[i].base + bands[i].rate * (income - bands[i].over);
}

constexpr Band kFederalSingle[] = {{0, 0, 0.10},         {7550, 755.00, 0.15},
                                   {30650, 4220.00, 0.25},  {74200, 15107.50, 0.28},
                                   {154800, 37675.50, 0.33}, {336550, 97653.00, 0.35}};
constexpr Band kFederalHead[] = {{0, 0, 0.10},           {10750, 1075.00, 0.15},
                                 {41050, 5620.00, 0.25},   {106000, 21857.50, 0.28},
                                 {171650, 40239.50, 0.33}, {336550, 94656.50, 0.35}};
constexpr Band kFederalSeparate[] = {{0, 0, 0.10},          {7550, 755.00, 0.15},
                                     {30650, 4220.00, 0.25}, {61850, 12020.00, 0.28},
                                     {94225, 21085.00, 0.33}, {168275, 45521.50, 0.35}};
constexpr Band kIowa[] = {{0, 0, 0.0036},         {1300, 4.68, 0.0072},     {2600, 14.04, 0.0243},
                          {5200, 77.22, 0.045},   {11700, 369.72, 0.0612},  {19500, 847.08, 0.0648},
                          {26000, 1268.28, 0.068}, {39000, 2152.28, 0.0792}, {58500, 3696.68, 0.0898}};

}  // namespace

// A figure within the margin counts as equal to the limit: atMost is true for it and below is
// false.
bool atMost(double a, double limit) { return a <= limit + margin(limit); }
bool below(double a, double limit) { return a < limit - margin(limit); }
double ceilWhole(double x) {
  // The nearest whole number is tried first, so 5.0000000001 gives 5 while 4.2 goes up to 5.
  double whole = std::round(x);
  if (std::fabs(x - whole) <= margin(x)) return whole;
  return std::ceil(x);
}

FilingStatus filingStatus(std::string_view text) {
  if (text == "Single") return FilingStatus::Single;
  if (text == "Head of House") return FilingStatus::HeadOfHouse;
  if (text == "Married-Separated") return FilingStatus::MarriedSeparated;
  return FilingStatus::Other;
}

FilingStatus filingStatusByPrefix(std::string_view text) {
  std::string_view two = text.substr(0, 2);
  if (two == "Si") return FilingStatus::Single;
  if (two == "He") return FilingStatus::HeadOfHouse;
  if (two == "Ma") return FilingStatus::MarriedSeparated;
  return FilingStatus::Other;
}

double federalStandardDeduction(FilingStatus s) {
  switch (s) {
    case FilingStatus::Single: return 5150;
    case FilingStatus::HeadOfHouse: return 7550;
    case FilingStatus::MarriedSeparated: return 5150;
    case FilingStatus::Other: break;
  }
  return 0;
}

double additionalStandardDeduction(FilingStatus s, bool agedOrBlind) {
  if (!agedOrBlind) return 0;
  if (s == FilingStatus::Single || s == FilingStatus::HeadOfHouse) return 1250;
  if (s == FilingStatus::MarriedSeparated) return 1000;
  return 0;
}

double exemptionAfterPhaseOut(FilingStatus byPrefix, double exemptionAmount, double agi) {
  // The 2006 thresholds (the 2005 ones are 145,950 / 182,450 / 109,475): the phase-out
  // begins one dollar above the threshold, each step or part of a step above it takes 2 %,
  // and for 2006 only two thirds of that reduction applies.
  double threshold, step;
  switch (byPrefix) {
    case FilingStatus::Single: threshold = 150500; step = 2500; break;
    case FilingStatus::HeadOfHouse: threshold = 188150; step = 2500; break;
    case FilingStatus::MarriedSeparated: threshold = 112875; step = 1250; break;
    default: return exemptionAmount;
  }
  if (agi <= threshold) return exemptionAmount;
  // Single with 160,000 and 3,300: 9,500 / 2,500 = 3.8 makes 4 steps, a reduction of 264, of which
  // 176 is taken, leaving 3,124. Noise just above the threshold gives 0 steps.
  double steps = ceilWhole((agi - threshold) / step);
  // The cap is reached at 50 steps; with two thirds of it taken, a third of the amount remains,
  // 1,100 of 3,300.
  double reduction = std::min(exemptionAmount, steps * exemptionAmount * 2 / 100);
  double left = exemptionAmount - reduction * 2 / 3;
  return left < 0 ? 0 : left;
}

double federalTax(FilingStatus byPrefix, double taxableIncome) {
  switch (byPrefix) {
    case FilingStatus::Single: return bandTax(kFederalSingle, taxableIncome);
    case FilingStatus::HeadOfHouse: return bandTax(kFederalHead, taxableIncome);
    case FilingStatus::MarriedSeparated: return bandTax(kFederalSeparate, taxableIncome);
    case FilingStatus::Other: break;
  }
  return 0;
}

double selfEmploymentTax(double selfEmployment, double federalIncome) {
  if (selfEmployment == 0) return 0;
  // Wages and the other federal income use up the social security wage base first.
  double other = federalIncome - selfEmployment;
  double earnings = 0.9235 * selfEmployment;
  // Net earnings under 400 owe nothing, which also ends the case of a loss.
  if (below(earnings, 400)) return 0;
  // The test uses the whole federal income, so all the earnings fit under the base and take both
  // rates, 0.029 + 0.124.
  if (atMost(federalIncome, kSocialSecurityWageBase)) return 0.153 * earnings;
  if (!below(other, kSocialSecurityWageBase)) return 0.029 * earnings;
  // With 20,000 of self-employment in 100,000 of income, 14,200 of the base is open: 0.029 *
  // 18,470 + 0.124 * 14,200 = 2,296.43.
  double open = kSocialSecurityWageBase - other;
  return 0.029 * earnings + 0.124 * std::min(earnings, open);
}

double employeeSocialSecurityMedicare(double wagePart) {
  return 0.0145 * wagePart + 0.062 * std::min(wagePart, kSocialSecurityWageBase);
}

double childCareEligibleExpenses(double expenses, double childrenInCare) {
  if (childrenInCare > 1) return std::min(expenses, 6000.0);
  if (childrenInCare == 1) return std::min(expenses, 3000.0);
  return expenses;
}

double federalChildCareRate(double earnedIncome) {
  // 35 % up to 15,000, one point less for each 2,000 (or part) above, 20 % above 43,000.
  static constexpr double kUpTo[] = {15000, 17000, 19000, 21000, 23000, 25000, 27000, 29000,
                                     31000, 33000, 35000, 37000, 39000, 41000, 43000};
  // The index is the number of points lost: 22,400 first fits under 23,000 at i = 4, giving 31 %.
  for (int i = 0; i < 15; ++i)
    if (atMost(earnedIncome, kUpTo[i])) return (35 - i) / 100.0;
  return 0.20;
}

double iowaChildCareShare(double iowaIncome) {
  if (below(iowaIncome, 10000)) return 0.75;
  if (below(iowaIncome, 20000)) return 0.65;
  if (below(iowaIncome, 25000)) return 0.55;
  if (below(iowaIncome, 35000)) return 0.50;
  if (below(iowaIncome, 40000)) return 0.40;
  // Iowa added the 30 % band from 40,000 to below 45,000 for 2006.
  if (below(iowaIncome, 45000)) return 0.30;
  return 0;
}

std::optional<double> childTaxCreditThreshold(std::string_view filingStatusText) {
  // A head of household phases out at 75,000 like a single filer; 110,000 is the figure
  // of a joint return, which this program does not compute.
  if (filingStatusText == "Head of House") return 75000;
  if (filingStatusText == "Single") return 75000;
  if (filingStatusText == "Married-Separated") return 55000;
  return std::nullopt;
}

// Expects an excess of zero or more; -1,500 would give -50. An excess of 4,200 is raised to 5,000
// and gives 250.
double childTaxCreditReduction(double excess) {
  // 50 for each 1,000 or part of 1,000: an excess of exactly 5,000 is five steps, not six.
  return ceilWhole(excess / 1000) * 1000 * 5 / 100;
}

double iowaStandardDeduction(FilingStatus s) {
  switch (s) {
    case FilingStatus::Single: return 1650;
    case FilingStatus::HeadOfHouse: return 4060;
    case FilingStatus::MarriedSeparated: return 1650;
    case FilingStatus::Other: break;
  }
  return 0;
}

double iowaTax(double taxableIncome) { return bandTax(kIowa, taxableIncome); }

double iowaCredits(FilingStatus s, bool aged, bool blind, double dependents) {
  double credits = 40;
  if (s == FilingStatus::HeadOfHouse) credits += 40;
  if (aged) credits += 20;
  if (blind) credits += 20;
  return credits + 40 * dependents;
}

// Every status but Single, Other included, takes the higher limit.
double iowaLowIncomeLimit(FilingStatus s) { return s == FilingStatus::Single ? 9000 : 13500; }

double qualifiedDependentsDeduction(double count) {
  if (count >= 5) return 4596;
  if (count >= 4) return 3960;
  if (count >= 3) return 3348;
  if (count >= 2) return 2556;
  if (count >= 1) return 1620;
  return 0;
}

double minimumSupport(double supportChildren) {
  if (supportChildren == 1) return 50;
  if (supportChildren == 2) return 75;
  if (supportChildren >= 3) return 100;
  return 0;
}

double visitationFloor(double supportChildren) {
  if (supportChildren == 1) return 50;
  if (supportChildren == 2) return 75;
  if (supportChildren == 3) return 100;
  if (supportChildren >= 4) return 125;
  return 0;
}

double visitationRate(std::string_view visitdays) {
  std::string_view three = visitdays.substr(0, 3);
  if (three == "128") return 0.15;
  if (three == "148") return 0.20;
  if (three == "167") return 0.25;
  return 0;
}

VisitationCredit visitationCredit(double msa, bool minimumOrder, std::string_view visitdays,
                                  double supportChildren) {
  VisitationCredit c;
  c.adjusted = msa;
  // The length test comes first so that [0] is not read on empty text; a leading 0 marks the class
  // "0 to 127".
  c.applies = visitdays.size() > 2 && visitdays[0] != '0' && !minimumOrder;
  if (!c.applies) return c;
  const double rate = visitationRate(visitdays);
  // Rounding guards against a product a hair under the whole percent, which the cast alone would
  // cut by one.
  c.percent = static_cast<int>(std::lround(rate * 100));
  c.reduction = rate * msa;
  c.adjusted = msa - c.reduction;
  const double floor = visitationFloor(supportChildren);
  if (floor > 0 && below(c.adjusted, floor)) {
    // 80 less 20 % is 64, raised to the 75 for two children; 60 less 25 % is 45 and goes back only
    // to 60. reduction keeps the full credit in both cases.
    c.adjusted = std::min(floor, msa);
    c.minimum = true;
  }
  return c;
}

}  // namespace nvq::tax2006
