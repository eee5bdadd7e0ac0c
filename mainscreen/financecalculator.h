#pragma once
// The finance calculator's arithmetic and its question-and-answer dialogues. Each
// calculation asks through the program's message and input boxes and ends in a result
// message; the monthly payment can also give a month-by-month listing. Nothing is written to
// the case or to any file.
#include <optional>
#include <string>
#include <vector>

#include "common/dialogs.h"

namespace nvq::finance {

// The spreadsheet functions, with r the rate per period, n the number of periods and t the
// timing (0 at the end of a period, 1 at its beginning). No value where the function has
// none (a payment that never repays the debt, a rate that does not converge).
double pmt(double r, double n, double pv, double fv, int t);
double fv(double r, double n, double pmt, double pv, int t);
double ipmt(double r, int k, double n, double pv, double fv, int t);
double ppmt(double r, int k, double n, double pv, double fv, int t);
std::optional<double> nper(double r, double pmt, double pv, double fv, int t);
std::optional<double> rate(double n, double pmt, double pv, double fv, int t, double guess);
double sln(double cost, double salvage, double life);
double syd(double cost, double salvage, double life, double period);
double ddb(double cost, double salvage, double life, double period);
// The interest parts of payments 1 to n (whole payments only) of a debt pv repaid in n
// periods: the sum of ipmt(r, k, n, pv, 0, t), in closed form.
double interestTotal(double r, double n, double pv, int t);

// An annual rate as typed: above 1 it is a percentage (10 is 10 %), else a fraction.
double annualRate(double typed);
// Money in results, "###,###,##0.00".
std::string money(double v);
// A cent amount rounded upward from the half: Int(100 (x + 0.005)) / 100.
double roundCents(double v);
// One row of the payment listing.
std::string listingRow(int month, double payment, double principal, double interest);

// What a calculation leaves behind for the window.
struct Outcome {
  bool focusExit = true;
  // The rows to show in the listing (the monthly payment's breakdown); none: keep hidden.
  std::optional<std::vector<std::string>> listing;
};

class FinanceCalculator {
 public:
  explicit FinanceCalculator(Dialogs& dialogs) : dialogs_(dialogs) {}

  Outcome monthlyPayment();   // Command9
  Outcome monthsToRepay();    // Command7
  Outcome interestOwed();     // Command4
  Outcome interestRate();     // Command11
  Outcome futureValue();      // Command1
  Outcome depreciation();     // Command3

 private:
  bool introduction(const std::string& heading, const std::string& text);
  Dialogs& dialogs_;
};

// The captions of the calculations' buttons, which head their introductions.
inline constexpr const char* kMonthlyPaymentCaption = "Find the monthly payment for a debt";
inline constexpr const char* kMonthsCaption = "Monthly payment known, find the number of months to repay a debt";
inline constexpr const char* kInterestOwedCaption = "Find the interest owed on a debt";
inline constexpr const char* kInterestRateCaption = "Find the interest rate behind a debt payment";
inline constexpr const char* kFutureValueCaption = "Future Value";
inline constexpr const char* kDepreciationCaption = "Asset Depreciation (DDB Method, Straight Line, Sum of Years)";

}  // namespace nvq::finance
