#pragma once
// What the calculation shows outside its own state: the main screen's monthly support box
// and "Beyond Guidelines" note, the period list it hides, and the results it hands to the
// every-other-year and shared-custody calculators while one of their passes runs. The main
// screen implements it; the core never includes a window. The credit amounts of the
// additional tax credits page and the child care counts are case-record fields, which the
// calculation writes directly and the bound controls show.
#include <optional>
#include <string>

namespace nvq {

enum class ScenarioCalculator {
  EveryOtherYear,  // Form15
  SharedCustody,   // Form16
};

class CalcOutput {
 public:
  virtual ~CalcOutput() = default;

  // The monthly support box (Label95): emptied at the start of every run, then given the
  // amount, which the box shows as "$##,##0.00".
  virtual void clearMonthlySupport() = 0;
  virtual void showMonthlySupport(double amount) = 0;

  // The note beside it (Label40), e.g. "Beyond Guidelines: Actual % is $2,400.00".
  virtual void showBeyondGuidelines(const std::string& caption) = 0;
  virtual void hideBeyondGuidelines() = 0;

  // The period list (List3) that waits for the period of an amount just typed.
  virtual void hidePeriodList() = 0;

  // year1 (year 1) or year2 (year 2) of a scenario calculator.
  virtual void passResult(ScenarioCalculator which, int year, double amount) = 0;
};

// An output with no window: it keeps the support amount shown last (none once cleared) and
// drops the rest, for a calculation run away from the main screen.
class SupportAmountOutput : public CalcOutput {
 public:
  void clearMonthlySupport() override { amount.reset(); }
  void showMonthlySupport(double shown) override { amount = shown; }
  void showBeyondGuidelines(const std::string&) override {}
  void hideBeyondGuidelines() override {}
  void hidePeriodList() override {}
  void passResult(ScenarioCalculator, int, double) override {}

  std::optional<double> amount;
};

}  // namespace nvq
