/*
 * Works out loan, savings and depreciation figures and runs the dialogues that ask for their
 * inputs. The arithmetic functions at the top touch no dialogue and share one sign rule: money
 * received is positive and money paid out negative, so callers negate a debt or a payment to get a
 * positive result. Each calculation shows an introduction, asks its questions in turn, computes,
 * and shows a message. A question or result that cannot be used throws one of three small types,
 * and the calculation's own catch blocks turn it into a closing message or silence.
 */
#include "mainscreen/financecalculator.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <algorithm>

#include "common/format.h"

namespace nvq::finance {

// ---- the spreadsheet functions ------------------------------------------------------------

double pmt(double r, double n, double pv, double fv, int t) {
  // Without interest the general formula would divide zero by zero, so the sum is simply spread
  // over the periods: pv 1200 over 12 periods gives -100.
  if (r == 0) return -(pv + fv) / n;
  double g = std::pow(1 + r, n);
  // Solves pv * g + payment * (1 + r * t) * (g - 1) / r + fv = 0 for the payment. fv(), nper() and
  // rate() rest on the same equation, so a change of sign or timing here must be made in all of
  // them.
  return -(pv * g + fv) * r / ((1 + r * t) * (g - 1));
}

double fv(double r, double n, double payment, double pv, int t) {
  // The limit of the formula below as r goes to 0, where (g - 1) / r becomes n.
  if (r == 0) return -(pv + payment * n);
  double g = std::pow(1 + r, n);
  return -(pv * g + payment * (1 + r * t) * (g - 1) / r);
}

// The last amount is called fvalue here because a parameter named fv would hide the function fv(),
// which the body calls.
double ipmt(double r, int k, double n, double pv, double fvalue, int t) {
  // A first payment made at the start comes before any interest has built up, so all of it is
  // principal.
  if (t == 1 && k == 1) return 0;
  double payment = pmt(r, n, pv, fvalue, t);
  // The balance standing after the payments before this one earns this period's interest.
  double interest = fv(r, k - 1, payment, pv, t) * r;
  // With payments at the start, fv() lets the balance grow for one period after the last payment
  // counted. Dividing by 1 + r takes that growth off again, leaving the interest on the balance
  // just after that payment.
  return t == 1 ? interest / (1 + r) : interest;
}

double ppmt(double r, int k, double n, double pv, double fvalue, int t) {
  // Principal is whatever the payment holds beyond its interest, so the two parts add up to pmt()
  // by construction.
  return pmt(r, n, pv, fvalue, t) - ipmt(r, k, n, pv, fvalue, t);
}

std::optional<double> nper(double r, double payment, double pv, double fvalue, int t) {
  double m;
  if (r == 0) {
    if (payment == 0) return std::nullopt;
    // The result may be fractional or negative; the caller decides what to do with either.
    m = -(pv + fvalue) / payment;
  } else {
    double a = payment * (1 + r * t);
    // A payment that does not cover the interest makes the quotient negative or its divisor zero,
    // and the logarithm then has no finite value. At r 0.01 and pv 1000, a payment of -5 gives -5
    // / 5 = -1, which the check below turns into no value.
    m = std::log((a - fvalue * r) / (a + pv * r)) / std::log(1 + r);
  }
  if (!std::isfinite(m)) return std::nullopt;
  return m;
}

// Newton's method: starting from guess, each step follows the slope of the balance equation
// towards the rate at which it becomes zero.
std::optional<double> rate(double n, double payment, double pv, double fvalue, int t, double guess) {
  auto f = [&](double r) {
    // Dividing by a rate this close to zero would lose all precision, so the interest-free form of
    // the equation takes over.
    if (std::fabs(r) < 1e-12) return pv + payment * n + fvalue;
    double g = std::pow(1 + r, n);
    return pv * g + payment * (1 + r * t) * (g - 1) / r + fvalue;
  };
  double r = guess;
  for (int step = 0; step < 200; ++step) {
    // The slope is measured over a small distance to both sides of r. It scales with r but has a
    // floor, so that it does not vanish when r nears zero.
    double h = std::max(1e-7, std::fabs(r) * 1e-6);
    double slope = (f(r + h) - f(r - h)) / (2 * h);
    if (!std::isfinite(slope) || slope == 0) return std::nullopt;
    double next = r - f(r) / slope;
    // At -1 or below, 1 + r is no longer positive and the powers in f lose their meaning, so the
    // search gives up.
    if (!std::isfinite(next) || next <= -1) return std::nullopt;
    if (std::fabs(next - r) < 1e-12) return next;
    r = next;
  }
  return std::nullopt;
}

double sln(double cost, double salvage, double life) { return (cost - salvage) / life; }

double syd(double cost, double salvage, double life, double period) {
  // The first year takes the largest part: cost 10000, salvage 1000 and life 5 give 9000 * 5 * 2 /
  // 30 = 3000 for year 1 and 600 for year 5.
  return (cost - salvage) * (life - period + 1) * 2 / (life * (life + 1));
}

double ddb(double cost, double salvage, double life, double period) {
  double k = std::trunc(period);
  // Written as a negation so that a period that is not a number also ends here.
  if (!(k >= 1)) return 0;
  double share = 2 / life;
  // A share of a whole book value or more leaves nothing to take after the first period.
  if (share >= 1 && k >= 2) return 0;
  // Each period takes the same share of the book value, so the value a period starts from is
  // the cost shrunk that many times, held at the salvage value once it gets there. In closed
  // form, so that no typed life or period can make it loop.
  double book = std::max(salvage, cost * std::pow(1 - share, k - 1));
  // The second limit stops the book value from falling below salvage. With cost 10000, salvage
  // 1000 and life 5, year 5 starts at 1296; its 40 % share would be 518.40, but only 296 may still
  // be taken.
  return std::max(0.0, std::min(book * share, book - salvage));
}

double interestTotal(double r, double n, double pv, int t) {
  // Only whole payments are counted, while the payment below is still worked out from n as given.
  double periods = std::floor(n);
  if (!(periods >= 1)) return 0;
  double payment = pmt(r, n, pv, 0, t);
  // The interest paid is what the balance grew by over the payments made: paid at the start
  // of a period, the last payment carries no interest of its own period.
  double m = periods - t;
  // With pv negative for a debt, this is balance left plus payments made minus the debt. A single
  // payment at the start gives m = 0, and the terms cancel to no interest.
  return fv(r, m, payment, pv, t) + pv + m * payment;
}

// ---- conventions ---------------------------------------------------------------------------

double annualRate(double typed) { return typed > 1 ? typed / 100 : typed; }

std::string money(double v) { return formatGrouped(v); }

// floor, not truncation, keeps negative amounts right: -2.346 becomes -234.1 and then -2.35, where
// cutting off the decimals would give -2.34.
double roundCents(double v) { return std::floor(100 * (v + 0.005)) / 100; }

std::string listingRow(int month, double payment, double principal, double interest) {
  // Taking 1 off first keeps month 12 in year 1 and starts year 2 at month 13.
  std::string k = std::to_string(month), year = std::to_string((month - 1) / 12 + 1);
  // The size test comes before the subtraction because sizes are unsigned: a text longer than five
  // would otherwise wrap round to a huge count.
  auto pad = [](const std::string& s) { return std::string(s.size() < 5 ? 5 - s.size() : 0, ' '); };
  return pad(k) + k + "/" + year + pad(year) + money(payment) + "     " + money(principal) +
         "     " + money(interest);
}

// ---- the dialogues -------------------------------------------------------------------------

namespace {

constexpr const char* kTitle = "Finance Calculator";
constexpr const char* kCancelled = "Calculation cancelled";
constexpr int kTypeMismatch = 13;
constexpr int kInvalidCall = 5;

// A calculation that cannot go on: the text typed is not a number, a question that needs an
// answer was cancelled, or the figures have no result.
struct Failure {
  // Reaches the user only through interestRate(), which adds the number to its closing message.
  int error;
};
// A question answered with 0 (or left empty, or cancelled) where 0 ends the calculation.
struct Cancelled {};
// The calculation has already said why it ends.
struct Stopped {};

// No loan or saving plan runs longer than a hundred years; a longer count is a slip of the
// keyboard, and a result for it would only mislead.
constexpr double kMostMonths = 1200;
// Spells out the limit held in kMostMonths, so the two must change together.
constexpr const char* kTooManyMonths =
    "This program can only calculate up to 100 years (1200 monthly periods).";

// Accepts a plain decimal figure with spaces or tabs around it. " 12.5 " gives 12.5, while "1,000"
// and "$50" give no value, as does blank text.
std::optional<double> parseNumber(const std::string& text) {
  std::size_t b = text.find_first_not_of(" \t");
  if (b == std::string::npos) return std::nullopt;
  std::size_t e = text.find_last_not_of(" \t");
  std::string s = text.substr(b, e - b + 1);
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it, so a value left by an earlier call
  // would reject a good number.
  errno = 0;
  double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
  // Only plain figures: no hexadecimal or exponent forms sneak in through strtod.
  if (s.find_first_not_of("+-.0123456789") != std::string::npos) return std::nullopt;
  return v;
}

// Puts the questions and hands back usable answers, or throws. That lets each calculation read as
// a straight run of questions with its endings gathered in the catch blocks.
class Asking {
 public:
  explicit Asking(Dialogs& d) : d_(d) {}
  // A figure where 0, nothing or Cancel ends the calculation.
  std::pair<double, std::string> figure(const std::string& prompt) {
    auto reply = d_.inputBox(InputRequest{prompt, {}, {}, false});
    // Blank text is sorted out before parsing, since parseNumber() gives no value for it and it
    // would then count as a typing error instead of a cancellation.
    if (!reply || reply->find_first_not_of(" \t") == std::string::npos) throw Cancelled{};
    auto v = parseNumber(*reply);
    if (!v) throw Failure{kTypeMismatch};
    if (*v == 0) throw Cancelled{};
    // The text goes back with the value so that a result message can repeat the figure just as it
    // was typed.
    return {*v, *reply};
  }
  // A number of months where 0 ends the calculation and more than a loan can have is refused.
  std::pair<double, std::string> months(const std::string& prompt) {
    auto answer = figure(prompt);
    if (answer.first > kMostMonths) {
      d_.message(kTooManyMonths);
      // The message has been shown, and the handlers for Stopped add no other.
      throw Stopped{};
    }
    return answer;
  }
  // A figure that must be a number, 0 allowed.
  std::pair<double, std::string> anyFigure(const std::string& prompt) {
    auto reply = d_.inputBox(InputRequest{prompt, {}, {}, false});
    // Since 0 is a real answer here, Cancel cannot be treated like it and ends the calculation as
    // a failure. Blank text goes the same way, through parseNumber().
    if (!reply) throw Failure{kTypeMismatch};
    auto v = parseNumber(*reply);
    if (!v) throw Failure{kTypeMismatch};
    return {*v, *reply};
  }
  // 0 for Yes (payments at the end of the month), 1 for No.
  int timing(const std::string& question) {
    return d_.message(question, Buttons::YesNo) == Answer::Yes ? 0 : 1;
  }

 private:
  Dialogs& d_;
};

double checked(std::optional<double> v) {
  // Stops infinities and values that are not numbers, such as those from a division by zero,
  // before they are shown as a result.
  if (!v || !std::isfinite(*v)) throw Failure{kInvalidCall};
  return *v;
}
// The explicit wrapping selects the overload above; passing v alone would call this function again
// without end.
double checked(double v) { return checked(std::optional<double>(v)); }

std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

}  // namespace

bool FinanceCalculator::introduction(const std::string& heading, const std::string& text) {
  return dialogs_.message(heading + "\r\r" + text, Buttons::OKCancel, Icon::None, 1, kTitle) == Answer::OK;
}

Outcome FinanceCalculator::monthlyPayment() {
  Outcome o;
  if (!introduction(upper(kMonthlyPaymentCaption),
                    "This program returns monthly payments of an equal value on a debt or loan.\r\r"
                    "Afterwards, you will be offered a breakdown of principal and interest.\r\r"
                    "You provide the amount of the debt or loan, the annual interest percentage "
                    "rate, the payment period, the total number of payments, and whether the "
                    "payment is due at the beginning or end of the payment period.  The future "
                    "value of the debt is assumed to be zero."))
    return o;
  Asking ask(dialogs_);
  try {
    double debt = ask.figure("How much is the debt or loan?").first;
    // anyFigure() lets an interest-free loan through with a rate of 0, which pmt() handles apart.
    double r = annualRate(ask.anyFigure("What is the annual percentage rate? \r\rIf 10% then enter 10.").first);
    auto [n, nTyped] = ask.months("How many monthly payments will be made?");
    int t = ask.timing("Will payments be made at the end of month?");
    // pmt() is negative for a positive debt. A debt of 10000 at 12 % over 12 months gives -888.49,
    // shown as 888.49.
    double payment = checked(std::fabs(pmt(r / 12, n, debt, 0, t)));
    std::string text = "Amount of Debt or Loan\t" + money(debt) + "\r" + "Annual interest rate\t\t" +
                       numberText(r * 100) + "%\r" + "Number of monthly payments\t" + nTyped + "\r" +
                       "Payment type\t\t" + (t == 0 ? "Ending Period" : "Beginning Period") +
                       "\r\rRESULTS\r\r" + "The monthly payment is \t" + money(payment) + " \r" +
                       "Total interest on debt is \t" + money(n * payment - debt) + " \r" +
                       "The total of all payments is \t" + money(n * payment) + " \r\r" +
                       "Would you like a breakdown of the principal and interest per period?";
    if (dialogs_.message(text, Buttons::YesNo) != Answer::Yes) return o;
    // A count from 721 to 1200 passes months() but is longer than the listing; the totals above
    // still cover all of it.
    if (n > 720) dialogs_.message("This program can only display up to 60 years (720 monthly periods).");
    std::vector<std::string> rows;
    for (int k = 1; k <= n && k <= 720; ++k) {
      // The negated debt makes the principal positive.
      double principal = roundCents(ppmt(r / 12, k, n, -debt, 0, t));
      // Taken from the payment and the rounded principal, not from ipmt(), so that the printed
      // parts match the payment. In the 888.49 example month 1 has principal 788.49, and 888.4879
      // - 788.49 rounds to 100.00.
      double interest = roundCents(payment - principal);
      rows.push_back(listingRow(k, payment, principal, interest));
    }
    // Set only once all rows are built, so a calculation that ends early leaves no listing.
    o.listing = std::move(rows);
  } catch (const Stopped&) {
  } catch (const Cancelled&) {
    dialogs_.message(kCancelled);
  } catch (const Failure&) {
    dialogs_.message("Calculation Cancelled");
  }
  return o;
}

Outcome FinanceCalculator::monthsToRepay() {
  Outcome o;
  if (!introduction(upper(kMonthsCaption),
                    "This program returns the number of periods over which payments must be made to "
                    "pay off a debt or loan.\r\r"
                    "You will need to provide the interest percentage rate per period, the payment, "
                    "and whether the payment is due at the beginning or end of the payment period. "
                    "The future value is assumed to be zero."))
    return o;
  Asking ask(dialogs_);
  try {
    double debt = ask.figure("How much is the debt or loan?").first;
    double r = annualRate(
        ask.figure("What is the annual percentage rate of the debt or loan? If 10% then enter 10.").first);
    double payment = ask.figure("How much will be paid each month?").first;
    int t = ask.timing("Will payments be made at the end of each month?");
    // The payment is negated because it runs against the debt. One too small to cover the interest
    // has no result, and checked() ends the calculation.
    double m = checked(nper(r / 12, -payment, debt, 0, t));
    // A payment typed as a negative figure makes the debt grow and the count come out below zero.
    if (m <= 0) throw Failure{kInvalidCall};
    // A part month still needs a payment, so 12.3 becomes 13. The tiny amount taken off keeps a
    // rounding error just above 12 from adding a month.
    m = std::ceil(m - 1e-9);
    dialogs_.message("It will take " + numberText(m) + " months to pay off this debt or loan.");
  } catch (...) {
    dialogs_.message(kCancelled);
  }
  return o;
}

Outcome FinanceCalculator::interestOwed() {
  Outcome o;
  if (!introduction(upper(kInterestOwedCaption),
                    "This program calculates how much of a payment is interest when all the "
                    "payments are of equal value.\r\r"
                    "You must provide the interest percentage rate per period, the payment period "
                    "for which the interest portion is desired, the total number of payments, the "
                    "present value or principal of the loan, and whether the payment is due at the "
                    "beginning or end of the payment period. The future value is assumed to be zero."))
    return o;
  Asking ask(dialogs_);
  try {
    double debt = ask.figure("How much is the debt or loan?").first;
    double r = annualRate(ask.figure("What is the annual percentage rate?\rIf 10% then enter 10.").first);
    double n = ask.months("How many monthly payments?").first;
    int t = ask.timing("Will payments be made at end of the month?");
    // The negated debt makes the interest come out positive.
    double sum = interestTotal(r / 12, n, -debt, t);
    dialogs_.message("There is a total of " + money(checked(sum)) + " in interest for this debt or loan.");
  } catch (const Stopped&) {
  } catch (...) {
    dialogs_.message(kCancelled);
    o.focusExit = false;
  }
  return o;
}

Outcome FinanceCalculator::interestRate() {
  Outcome o;
  if (!introduction("INTEREST ON A DEBT",
                    "This program calculates the interest rate of a debt or loan given the total "
                    "number of payments, the amount of the loan payment, the present value or "
                    "principal of the loan, the future value of the loan, and whether the payment "
                    "is due at the beginning or end of the payment period."))
    return o;
  // Set after the introduction, so declining that keeps the default of true. From here on, only
  // the two refusals below, for the payments and for the month count, set it back.
  o.focusExit = false;
  Asking ask(dialogs_);
  try {
    double debt = ask.figure("How much is the debt?").first;
    double payment = ask.figure("What is the monthly payment?").first;
    double n = ask.months("How many monthly payments will be made?").first;
    // Payments that add up to less than the debt would need a rate below zero: 10 payments of 90
    // cannot repay 1000.
    if (debt > n * payment) {
      dialogs_.message("Payments are less than loan amount");
      o.focusExit = true;
      return o;
    }
    int t = ask.timing("Are payments at the end of the month?");
    // rate() gives a monthly fraction, so 0.01 becomes 12 percent a year.
    double percent = checked(rate(n, -payment, debt, 0, t, 0.1)) * 12 * 100;
    // Two decimals: a whole percent could be half a point off the rate asked for.
    dialogs_.message("The interest rate is " + formatPlain(percent) + " percent.");
  } catch (const Stopped&) {
    o.focusExit = true;
  } catch (const Cancelled&) {
    dialogs_.message(std::string(kCancelled) + " 0");
  } catch (const Failure& f) {
    // Shows 13 when an answer was not a number and 5 when no rate could be found.
    dialogs_.message(std::string(kCancelled) + " " + std::to_string(f.error));
  }
  return o;
}

Outcome FinanceCalculator::futureValue() {
  Outcome o;
  if (!introduction(upper(kFutureValueCaption),
                    "This example returns the future value of an investment given the percentage "
                    "rate that accrues per period, the total number of payments, the payment, the "
                    "current value of the investment, and whether the payment is made at the "
                    "beginning or end of the payment period."))
    return o;
  Asking ask(dialogs_);
  try {
    double saving = ask.figure("How much do you plan to save each month?").first;
    double r = annualRate(ask.figure("Enter the expected interest annual percentage rate.").first);
    double n = ask.months("For how many months do you expect to save?").first;
    int t = ask.timing("Will payments be made at the end of the month?");
    // An account may still be empty, so 0 is accepted here.
    double balance = ask.anyFigure("How much is in this savings account now?").first;
    // Savings and opening balance are money paid in, hence negative, which makes the result
    // positive. Two payments of 100 at 12 % a year come to 201.00 at month ends and 203.01 at
    // month starts.
    dialogs_.message("This savings will be worth " + money(checked(fv(r / 12, n, -saving, -balance, t))) + ".");
  } catch (const Stopped&) {
  } catch (...) {
    dialogs_.message(kCancelled);
  }
  return o;
}

Outcome FinanceCalculator::depreciation() {
  Outcome o;
  if (!introduction(upper(kDepreciationCaption),
                    "This program returns the depreciation of an asset using the Double Declining "
                    "Balance method, Straight Line depreciation and the 'Sum-Of-Years' method. \r\r"
                    "You will need to provide the initial cost, the salvage value at the end of the "
                    "asset's useful life, the total life of the asset in years, and the period for "
                    "which the depreciation is calculated, also in years."))
    return o;
  Asking ask(dialogs_);
  try {
    auto [cost, costTyped] = ask.figure("What's the initial cost of the asset?");
    auto [salvage, salvageTyped] = ask.anyFigure("Enter the asset's value at end of its life.");
    auto [months, monthsTyped] = ask.months("What's the asset's useful life in months?");
    // Cancel or 0 leaves this loop by an exception from months().
    while (months < 12) {
      dialogs_.message("Asset life must be a year or more.");
      std::tie(months, monthsTyped) = ask.months("What's the asset's useful life in months?");
    }
    // A part year counts as a whole one, so 30 months become 3 years in all three methods, while
    // the message repeats the months as typed.
    double life = std::ceil(months / 12);
    std::string range = "You must enter at least 1 but not more than " + numberText(life) + " years.";
    // In the default rounding mode a half goes to the even year: 2.5 becomes 2, and 0.5 becomes 0,
    // which the loop below refuses.
    double year = std::nearbyint(ask.anyFigure("Enter year for depreciation calculation.\r\r" + range).first);
    while (year < 1 || year > life) {
      dialogs_.message(range);
      year = std::nearbyint(ask.anyFigure("Enter year for depreciation calculation.\r\r" + range).first);
    }
    std::string y = numberText(year);
    // The text is built in full before the box opens, so if any method has no result, checked()
    // throws and no partial answer appears.
    dialogs_.message("Depreciation of Assets\r\rInitial Cost:           " + costTyped +
                     " \rEnd of life value:    " + salvageTyped + " \rUseful life (months): " +
                     monthsTyped + " \r\rDouble declining balance method for year " + y + " is  $" +
                     money(checked(ddb(cost, salvage, life, year))) +
                     ".\r\rStraight line depreciation is $" + money(checked(sln(cost, salvage, life))) +
                     " per year.\r\rSum-of-years depreciation for year " + y + " is $" +
                     money(checked(syd(cost, salvage, life, year))) + ".");
  } catch (const Stopped&) {
  } catch (...) {
    dialogs_.message(kCancelled);
  }
  return o;
}

}  // namespace nvq::finance
