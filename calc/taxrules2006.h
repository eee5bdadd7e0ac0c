#pragma once
// The 2006 federal and Iowa tax rules and the guideline constants, as plain functions of
// their inputs. The calculation reads the case and keeps the figures; the arithmetic of
// each rule lives here so that every band and threshold can be checked on its own.
// Nothing here rounds: figures stay in full double precision.
#include <optional>
#include <string_view>

namespace nvq::tax2006 {

// Comparisons of computed dollar figures. Sums of typed amounts with cents carry binary
// noise far below a cent (80000.30 - 2000.30 is not exactly 78000), which must not move
// an income across a band edge or add a phase-out step; a margin of a billionth of the
// figure is far above that noise and far below a cent.
bool atMost(double a, double limit);
bool below(double a, double limit);
// The next whole number when x has a fractional part; a whole x stays as it is.
double ceilWhole(double x);

enum class FilingStatus { Single, HeadOfHouse, MarriedSeparated, Other };

// The status by its exact list text ("Single", "Head of House", "Married-Separated").
FilingStatus filingStatus(std::string_view text);
// The status by the first two letters of its text ("Si", "He", "Ma"), the way the tax
// tables and the exemption phase-out pick it.
FilingStatus filingStatusByPrefix(std::string_view text);

// ---- federal income tax ------------------------------------------------------------------
inline constexpr double kPersonalExemption = 3300;

double federalStandardDeduction(FilingStatus s);
// Over 65 or blind (one amount for both): 1,250 Single and Head of House, 1,000
// Married-Separated.
double additionalStandardDeduction(FilingStatus s, bool agedOrBlind);
// The personal exemption amount left after the phase-out by adjusted gross income.
double exemptionAfterPhaseOut(FilingStatus byPrefix, double exemptionAmount, double agi);
// The tax of the 2006 rate schedule; 0 for a status outside the three.
double federalTax(FilingStatus byPrefix, double taxableIncome);

// ---- self-employment tax and FICA --------------------------------------------------------
inline constexpr double kSocialSecurityWageBase = 94200;
// The whole self-employment tax on `selfEmployment`, with `federalIncome` the parent's
// whole federal income (self-employment included).
double selfEmploymentTax(double selfEmployment, double federalIncome);
// Employee social security (to the wage base) and Medicare on the wage part.
double employeeSocialSecurityMedicare(double wagePart);

// ---- child care credits and child tax credit --------------------------------------------
// Expenses that earn the federal credit: 3,000 for one child in care, 6,000 for more.
double childCareEligibleExpenses(double expenses, double childrenInCare);
double federalChildCareRate(double earnedIncome);
double iowaChildCareShare(double iowaIncome);

// The adjusted gross income above which the child tax credit phases out, by the exact
// status text; no value for a text outside the three.
std::optional<double> childTaxCreditThreshold(std::string_view filingStatusText);
// The reduction for an excess above the threshold: 5 % of the excess raised to a
// multiple of 1,000.
double childTaxCreditReduction(double excess);

// ---- Iowa income tax ----------------------------------------------------------------------
double iowaStandardDeduction(FilingStatus s);
double iowaTax(double taxableIncome);
// Personal, age, blindness and dependent credits.
double iowaCredits(FilingStatus s, bool aged, bool blind, double dependents);
// No Iowa tax when the tested income is at most this.
double iowaLowIncomeLimit(FilingStatus s);

// ---- guideline support ---------------------------------------------------------------------
double qualifiedDependentsDeduction(double count);
// The minimum monthly support for the number of support children; 0 when none applies.
double minimumSupport(double supportChildren);
// The floor of the visitation-adjusted support; 0 when none applies.
double visitationFloor(double supportChildren);
// The extraordinary visitation credit rate by the visitation class text.
double visitationRate(std::string_view visitdays);

// The extraordinary visitation credit on a monthly support, as the calculation gives it and
// every document prints it.
struct VisitationCredit {
  bool applies = false;   // a class above "0 to 127" and no minimum order
  int percent = 0;        // 15, 20 or 25 (0 for a class not listed)
  double reduction = 0;   // the credit: percent of the support
  double adjusted = 0;    // the support less the credit, raised to the floor; the support itself
                          // when the credit does not apply
  bool minimum = false;   // the floor was applied
};
// No credit on a minimum order; the floor never raises the support above the amount
// without the credit.
VisitationCredit visitationCredit(double msa, bool minimumOrder, std::string_view visitdays,
                                  double supportChildren);

}  // namespace nvq::tax2006
