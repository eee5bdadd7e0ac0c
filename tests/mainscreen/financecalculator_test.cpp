/*
 * Checks loan, savings and depreciation arithmetic, first as plain functions and then through the
 * calculator's dialogs. The functions are compared with known figures and with sums built up
 * period by period. For the dialogs, a test first scripts the expected messages and questions with
 * their answers, in the order they will appear, and then runs one calculation. The Outcome tells
 * whether a listing was made and where the focus goes, while shown() keeps the messages for checks
 * of their full text.
 */
#include "mainscreen/financecalculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/scripteddialogs.h"

using namespace nvq;
using namespace nvq::finance;
using nvq::testing::ScriptedDialogs;

TEST(FinanceFunctions, AgreeWithTheSpreadsheetDefinitions) {
  // Signs follow the spreadsheet convention: money received is positive and money paid is
  // negative. A loan of 10000 therefore has a payment of -888.4879, while a present value of
  // -10000 gives positive parts, 788.4879 of principal and 100 of interest, which add up to the
  // same payment.
  EXPECT_NEAR(pmt(0.01, 12, 10000, 0, 0), -888.4879, 1e-4);
  EXPECT_NEAR(ppmt(0.01, 1, 12, -10000, 0, 0), 788.4879, 1e-4);
  EXPECT_NEAR(ipmt(0.01, 1, 12, -10000, 0, 0), 100.0, 1e-9);
  EXPECT_DOUBLE_EQ(ipmt(0.01, 1, 12, -10000, 0, 1), 0.0);  // paid at the start: no interest yet
  EXPECT_NEAR(fv(0.005, 12, -100, 0, 0), 1233.5562, 1e-4);
  // These two turn the first calculation round: the rounded payment goes in, and the 12 months and
  // the 1 percent come back within a tolerance.
  EXPECT_NEAR(*nper(0.01, -888.4879, 10000, 0, 0), 12.0, 1e-6);
  EXPECT_NEAR(*rate(12, -888.4879, 10000, 0, 0, 0.1), 0.01, 1e-7);
  EXPECT_DOUBLE_EQ(pmt(0, 4, 1000, 0, 0), -250);  // a rate of 0 shares the debt out equally
  // Straight line is 9000 / 5 = 1800, and sum-of-years takes 5/15 of 9000 in year 1. Double
  // declining takes 2/5 of the remaining book value: 4000 from 10000, then 2400 from 6000. With a
  // salvage value of 5000, only 1000 is left for year 2.
  EXPECT_DOUBLE_EQ(sln(10000, 1000, 5), 1800);
  EXPECT_DOUBLE_EQ(syd(10000, 1000, 5, 1), 3000);
  EXPECT_DOUBLE_EQ(ddb(10000, 1000, 5, 1), 4000);
  EXPECT_DOUBLE_EQ(ddb(10000, 1000, 5, 2), 2400);
  EXPECT_DOUBLE_EQ(ddb(10000, 5000, 5, 2), 1000);  // never below the salvage value
  // Paying exactly the monthly interest never repays the debt.
  EXPECT_FALSE(nper(0.01, -10, 1000, 0, 0).has_value());
}

TEST(FinanceFunctions, RatesAndRows) {
  // A rate above 1 is read as a percentage and divided by 100, while 1 or less is taken as a
  // fraction already. So 1 means 100 percent but 1.5 means 1.5 percent.
  EXPECT_DOUBLE_EQ(annualRate(12), 0.12);
  EXPECT_DOUBLE_EQ(annualRate(0.5), 0.5);
  EXPECT_DOUBLE_EQ(annualRate(1), 1);
  EXPECT_DOUBLE_EQ(annualRate(1.5), 0.015);
  EXPECT_EQ(money(1234567.891), "1,234,567.89");
  // The first column is the month and the year it falls in, so month 13 is "13/2". It is padded to
  // keep the slash in the same place as the month grows.
  EXPECT_EQ(listingRow(1, 888.4879, 788.49, 100), "    1/1    888.49     788.49     100.00");
  EXPECT_EQ(listingRow(13, 1, 1, 0).substr(0, 11), "   13/2    ");
}

namespace {

// Scripts the dialogs up to the question about the end of the month, in the order the calculator
// asks. The caller adds the result message to the returned reference. An answer of Yes means
// payments at the end of each month, No at the beginning.
ScriptedDialogs& monthlyPaymentOf(ScriptedDialogs& d, const char* debt, const char* rate,
                                  const char* n, Answer end) {
  return d.expectMessage("FIND THE MONTHLY PAYMENT FOR A DEBT")
      .expectInput("How much is the debt or loan?", debt)
      .expectInput("What is the annual percentage rate?", rate)
      .expectInput("How many monthly payments will be made?", n)
      .expectMessage("Will payments be made at the end of month?", end);
}

}  // namespace

TEST(FinanceCalculator, MonthlyPaymentWithItsBreakdown) {
  ScriptedDialogs d;
  // Yes to the result message asks for the breakdown, which becomes the listing with one row for
  // each month.
  monthlyPaymentOf(d, "10000", "12", "12", Answer::Yes)
      .expectMessage("The monthly payment is \t888.49 \r", Answer::Yes);
  Outcome o = FinanceCalculator(d).monthlyPayment();
  ASSERT_TRUE(o.listing.has_value());
  ASSERT_EQ(o.listing->size(), 12u);
  EXPECT_EQ(o.listing->front(), "    1/1    888.49     788.49     100.00");
  EXPECT_TRUE(o.focusExit);
  const std::string& summary = d.shown().back().text;
  EXPECT_NE(summary.find("Annual interest rate\t\t12%\r"), std::string::npos) << summary;
  EXPECT_NE(summary.find("Payment type\t\tEnding Period\r\r"), std::string::npos);
  EXPECT_EQ(d.shown().front().title, "Finance Calculator");
  EXPECT_EQ(d.shown().front().buttons, Buttons::OKCancel);
}

TEST(FinanceCalculator, MonthlyPaymentListsAtMostSixtyYears) {
  ScriptedDialogs d;
  // 721 is one month past the limit of the listing. The payment is still worked out and shown;
  // only the breakdown is cut to 720 rows, after a message.
  monthlyPaymentOf(d, "100000", "6", "721", Answer::No)
      .expectMessage("Beginning Period", Answer::Yes)
      .expectMessage("This program can only display up to 60 years (720 monthly periods).");
  Outcome o = FinanceCalculator(d).monthlyPayment();
  ASSERT_TRUE(o.listing.has_value());
  EXPECT_EQ(o.listing->size(), 720u);
  // Rows are counted from 0, so index 12 holds month 13, the first of year 2.
  EXPECT_EQ((*o.listing)[12].substr(0, 11), "   13/2    ");
}

TEST(FinanceCalculator, ZeroCancelsAndNonsenseFails) {
  {
    ScriptedDialogs d;
    // Zero and unreadable text both end the calculation at the first question, with messages that
    // differ only in the capital C of "Cancelled".
    d.expectMessage("FIND THE MONTHLY").expectInput("debt", "0").expectMessage("Calculation cancelled");
    EXPECT_FALSE(FinanceCalculator(d).monthlyPayment().listing);
  }
  {
    ScriptedDialogs d;
    d.expectMessage("FIND THE MONTHLY").expectInput("debt", "ten").expectMessage("Calculation Cancelled");
    FinanceCalculator(d).monthlyPayment();
  }
  {
    ScriptedDialogs d;
    // Cancel on the opening message ends the calculation before any question is asked.
    d.expectMessage("FIND THE MONTHLY", Answer::Cancel);
    EXPECT_TRUE(FinanceCalculator(d).monthlyPayment().focusExit);
  }
}

TEST(FinanceCalculator, MonthsToRepay) {
  ScriptedDialogs d;
  d.expectMessage("MONTHLY PAYMENT KNOWN")
      .expectInput("How much is the debt or loan?", "1000")
      .expectInput("annual percentage rate", "12")
      .expectInput("How much will be paid each month?", "100")
      .expectMessage("end of each month?", Answer::Yes)
      .expectMessage("It will take 11 months to pay off this debt or loan.");
  FinanceCalculator(d).monthsToRepay();

  // At 12 percent a year, a debt of 1000 costs 10 a month in interest. A payment of 10 never
  // reduces it, so there is no number of months to show and the calculation is cancelled.
  ScriptedDialogs never;
  never.expectMessage("MONTHLY PAYMENT KNOWN")
      .expectInput("debt", "1000").expectInput("rate", "12").expectInput("paid", "10")
      .expectMessage("end of each month?", Answer::Yes)
      .expectMessage("Calculation cancelled");
  FinanceCalculator(never).monthsToRepay();
}

TEST(FinanceCalculator, InterestOwedAndInterestRate) {
  ScriptedDialogs d;
  // Twelve payments of 888.4879 come to 10661.85, which is 661.85 more than the debt.
  d.expectMessage("FIND THE INTEREST OWED")
      .expectInput("debt", "10000").expectInput("rate", "12").expectInput("How many monthly payments?", "12")
      .expectMessage("end of the month?", Answer::Yes)
      .expectMessage("There is a total of 661.85 in interest for this debt or loan.");
  EXPECT_TRUE(FinanceCalculator(d).interestOwed().focusExit);

  // The rate to two decimals (figures from solving the payment equation independently).
  struct RateCase {
    // The same twelve payments of 900 mean 14.45 percent when paid at the end of the month but
    // 17.18 at the start. Early payments leave less debt outstanding, so it takes a higher rate to
    // reach the same total.
    const char *debt, *payment, *months;
    Answer endOfMonth;
    const char* shown;
  } rates[] = {
      {"10000", "888.49", "12", Answer::Yes, "12.00"},   // 12.000452 %
      {"10000", "900", "12", Answer::Yes, "14.45"},      // 14.452148 %
      {"10000", "900", "12", Answer::No, "17.18"},       // paid at the start: 17.175758 %
      {"10000", "850", "12", Answer::Yes, "3.67"},       // 3.671743 %
      {"10000", "500", "24", Answer::Yes, "18.16"},      // 18.157013 %
      {"100000", "665.30", "360", Answer::Yes, "7.00"},  // 6.999963 %
  };
  for (const RateCase& c : rates) {
    SCOPED_TRACE(std::string(c.payment) + " x " + c.months);
    ScriptedDialogs r;
    r.expectMessage("INTEREST ON A DEBT")
        .expectInput("How much is the debt?", c.debt)
        .expectInput("What is the monthly payment?", c.payment)
        .expectInput("How many monthly payments will be made?", c.months)
        .expectMessage("Are payments at the end of the month?", c.endOfMonth)
        .expectMessage("The interest rate is ");
    EXPECT_FALSE(FinanceCalculator(r).interestRate().focusExit);
    // The script matches only the start of the message, so the figure itself is checked here
    // against the full text.
    EXPECT_EQ(r.shown().back().text, std::string("The interest rate is ") + c.shown + " percent.");
  }

  ScriptedDialogs less;
  // Twelve payments of 100 make 1200, less than the 10000 owed, so no interest rate above zero
  // fits. The calculation stops before it asks when payments are made.
  less.expectMessage("INTEREST ON A DEBT")
      .expectInput("debt", "10000").expectInput("payment", "100").expectInput("payments", "12")
      .expectMessage("Payments are less than loan amount");
  EXPECT_TRUE(FinanceCalculator(less).interestRate().focusExit);

  ScriptedDialogs zero;
  // An empty answer counts as a debt of 0.
  zero.expectMessage("INTEREST ON A DEBT").expectInput("debt", "").expectMessage("Calculation cancelled 0");
  FinanceCalculator(zero).interestRate();
  EXPECT_EQ(zero.shown().back().text, "Calculation cancelled 0");
}

TEST(FinanceCalculator, FutureValueAndDepreciation) {
  ScriptedDialogs d;
  d.expectMessage("FUTURE VALUE")
      .expectInput("save each month", "100").expectInput("rate", "6").expectInput("months", "12")
      .expectMessage("end of the month?", Answer::Yes)
      .expectInput("How much is in this savings account now?", "0")
      .expectMessage("This savings will be worth 1,233.56.");
  FinanceCalculator(d).futureValue();

  ScriptedDialogs dep;
  // A life under 12 months and a year outside the asset's life are each refused with a message and
  // asked again. The 30 months count as 3 years, which gives the limit in the question and the
  // figures: 9000 / 3 = 3000, 9000 * 3/6 = 4500 and 10000 * 2/3 = 6666.67.
  dep.expectMessage("ASSET DEPRECIATION")
      .expectInput("initial cost", "10000")
      .expectInput("value at end of its life", "1000")
      .expectInput("useful life in months", "11")
      .expectMessage("Asset life must be a year or more.")
      .expectInput("useful life in months", "30")
      .expectInput("not more than 3 years.", "4")
      .expectMessage("You must enter at least 1 but not more than 3 years.")
      .expectInput("not more than 3 years.", "1")
      .expectMessage("Double declining balance method for year 1 is  $6,666.67.");
  FinanceCalculator(dep).depreciation();
  const std::string& text = dep.shown().back().text;
  // A position of 0 means that the text begins with this heading.
  EXPECT_EQ(text.find("Depreciation of Assets\r\rInitial Cost:           10000 \r"), 0u) << text;
  EXPECT_NE(text.find("Straight line depreciation is $3,000.00 per year."), std::string::npos);
  EXPECT_NE(text.find("Sum-of-years depreciation for year 1 is $4,500.00."), std::string::npos);
}

// The closed forms give what the period-by-period definitions give.
TEST(FinanceFunctions, ClosedFormsAgreeWithThePeriodByPeriodDefinitions) {
  struct Loan {
    double r, n, pv;
    int t;
  } loans[] = {{0.01, 12, -10000, 0}, {0.01, 12, -10000, 1}, {0.005, 360, -250000, 0},
               {0.005, 360, -250000, 1}, {0, 24, -1200, 0},   {0.02, 12.5, -1000, 0},
               {0.01, 1, -500, 1},       {0.01, 1200, -80000, 0}};
  for (const Loan& l : loans) {
    SCOPED_TRACE(std::to_string(l.r) + " " + std::to_string(l.n) + " " + std::to_string(l.t));
    double sum = 0;
    // Only whole payments are added up: with n = 12.5 the loop ends at 12, although the payment
    // itself is based on 12.5. interestTotal has to count in the same way.
    for (int k = 1; k <= l.n; ++k) sum += ipmt(l.r, k, l.n, l.pv, 0, l.t);
    // The tolerance grows with the total but never falls below 1e-6, so the loan at a rate of 0,
    // whose sum is 0, can be compared as well.
    EXPECT_NEAR(interestTotal(l.r, l.n, l.pv, l.t), sum, 1e-6 * std::max(1.0, std::fabs(sum)));
  }
  EXPECT_EQ(interestTotal(0.01, 0.5, -1000, 0), 0);  // not one whole payment

  // Besides ordinary assets, the table holds a salvage value above the cost, negative values, and
  // a life of 1 year, where the doubled rate would take twice the book value.
  struct Asset {
    double cost, salvage, life;
  } assets[] = {{10000, 1000, 5}, {10000, 5000, 5}, {10000, 0, 3},    {10000, -500, 4},
                {10000, 1000, 1}, {10000, 1000, 2}, {10000, -20000, 1}, {1000, 5000, 5},
                {-1000, 0, 5},    {10000, 1, 100}};
  for (const Asset& a : assets) {
    double book = a.cost;
    // The loop runs two years past the life to show that nothing more is taken once the salvage
    // value is reached.
    for (int k = 1; k <= a.life + 2; ++k) {
      SCOPED_TRACE(std::to_string(a.cost) + " " + std::to_string(a.salvage) + " " +
                   std::to_string(a.life) + " year " + std::to_string(k));
      // Each year takes the doubled rate of the book value, but no more than what lies above the
      // salvage value, and never less than 0. For 10000, 1000 and 5 years that is 4000, 2400, 1440
      // and 864, then 296 where the rate alone would give 518.40.
      double taken = std::max(0.0, std::min(book * 2 / a.life, book - a.salvage));
      book -= taken;
      EXPECT_NEAR(ddb(a.cost, a.salvage, a.life, k), taken, 1e-9 * std::fabs(a.cost) + 1e-12);
    }
  }
  EXPECT_EQ(ddb(10000, 1000, 5, 0.5), 0);
  EXPECT_EQ(ddb(10000, 1000, 5, 1e300), 0);  // far past the life: nothing left to take
}

// A count of months longer than any loan is refused in the calculator's words, however long.
TEST(FinanceCalculator, CountsBeyondAHundredYearsAreRefused) {
  const char* kRefusal = "This program can only calculate up to 100 years (1200 monthly periods).";
  struct Calculation {
    const char *heading, *first, *second, *months;
    Outcome (FinanceCalculator::*run)();
  } calculations[] = {
      {"FIND THE INTEREST OWED", "debt", "rate", "How many monthly payments?", &FinanceCalculator::interestOwed},
      {"FIND THE MONTHLY PAYMENT", "debt", "rate", "How many monthly payments will be made?",
       &FinanceCalculator::monthlyPayment},
      {"INTEREST ON A DEBT", "debt", "payment", "How many monthly payments will be made?",
       &FinanceCalculator::interestRate},
      {"FUTURE VALUE", "save each month", "rate", "For how many months do you expect to save?",
       &FinanceCalculator::futureValue},
      {"ASSET DEPRECIATION", "initial cost", "value at end of its life", "useful life in months",
       &FinanceCalculator::depreciation},
  };
  // Every calculation must refuse the count as soon as it is entered, before its next question.
  // The two longer counts do not fit in 32-bit and 64-bit integers, so the limit has to be checked
  // before the number is narrowed to such a type.
  for (const Calculation& c : calculations) {
    for (const char* months : {"1201", "3000000000", "99999999999999999999"}) {
      SCOPED_TRACE(std::string(c.heading) + ": " + months);
      ScriptedDialogs d;
      d.expectMessage(c.heading)
          .expectInput(c.first, "10000").expectInput(c.second, "12")
          .expectInput(c.months, months)
          .expectMessage(kRefusal);
      // The parentheses are needed because a call binds more tightly than `.*`.
      Outcome o = (FinanceCalculator(d).*c.run)();
      EXPECT_TRUE(o.focusExit);
      EXPECT_FALSE(o.listing);
      EXPECT_EQ(d.shown().back().text, kRefusal);
    }
  }
  // A hundred years is still answered.
  ScriptedDialogs d;
  // 1200 months is the limit itself and is accepted. Only the start of the answer is checked here,
  // not the amount.
  d.expectMessage("FIND THE INTEREST OWED")
      .expectInput("debt", "10000").expectInput("rate", "12").expectInput("How many monthly payments?", "1200")
      .expectMessage("end of the month?", Answer::Yes)
      .expectMessage("There is a total of ");
  FinanceCalculator(d).interestOwed();
}
