#include "calc/calculator.h"

#include <algorithm>
#include <cmath>

#include "calc/taxrules2006.h"
#include "common/format.h"
#include "common/parentfields.h"

namespace nvq {

using namespace tax2006;

namespace {

// Raised where a figure cannot be computed; it ends the routine or the run that meets it.
struct CalcFailure {};

double checked(double v) {
  if (!std::isfinite(v)) throw CalcFailure{};
  return v;
}

// An amount field as the calculation reads it: the leading number of its text, 0 when
// there is none. A text of more digits than a double holds cannot be used.
double amount(const Text& t) { return checked(readAmount(t.get())); }

// An override or credit box counts when its text is not empty, even when it is no number.
bool given(const Text& t) { return !t.get().empty(); }

// An other-income amount counts when it is above 0 and its column's flag is ticked.
double flaggedIncome(const Text& value, const Check& flag) {
  double v = amount(value);
  return v > 0 && flag.get() == 1 ? v : 0;
}

double positiveIncome(const Text& value) {
  double v = amount(value);
  return v > 0 ? v : 0;
}

bool yes(const Text& t) { return t.get() == "Yes"; }

constexpr const char* kChildCareCountText =
    "The number of children in childcare cannot be zero if you list child care expenses.  "
    "This has been changed to one child.  Please check to make sure the actual number of "
    "children in childcare in the OTHER DEDUCTIONS category is accurate.";

}  // namespace

// One parent's inputs and figures under one set of names, so that each rule is written
// once for both parents.
struct Calculator::Parent : ParentRecord, ParentFigures {
  // The spousal support deductible for tax in this run.
  double spousalSupport = 0;
};

Calculator::Calculator(Caserecord& record, CalcState& state, MainScreenState& mainScreen,
                       TwentyPercentFlags& twenty, CalcOutput& output, Dialogs& dialogs,
                       std::string programFolder, std::string networkPathFile)
    : record_(record),
      state_(state),
      mainScreen_(mainScreen),
      twenty_(twenty),
      output_(output),
      dialogs_(dialogs),
      programFolder_(std::move(programFolder)),
      networkPathFile_(std::move(networkPathFile)),
      schedule_(programFolder_) {
  auto parent = [this](Which w) {
    return std::unique_ptr<Parent>(new Parent{parentRecord(record_, w), parentFigures(state_, w)});
  };
  nc_ = parent(Which::Noncustodial);
  c_ = parent(Which::Custodial);
}

Calculator::~Calculator() = default;

void Calculator::calc() noexcept {
  // A message box shown inside a run lets other events through; a change handled there
  // must not start a second run over the figures of this one.
  if (running_) return;
  running_ = true;
  lastRunFailed_ = false;
  scheduleProblem_.clear();
  try {
    run();
  } catch (...) {
    lastRunFailed_ = true;
    try {
      // The support box stays empty, and no note of an earlier result stands beside it.
      output_.hideBeyondGuidelines();
      network();
    } catch (...) {
    }
  }
  running_ = false;
}

void Calculator::run() {
  output_.clearMonthlySupport();
  supportShown_ = false;
  output_.hidePeriodList();
  mainScreen_.m2.clear();

  federalIncomeAndDeductions();
  // The 20 %-of-gross figures rest on this run's federal income, so one run gives the final
  // figure after an income changes; no step before this one reads the tax overrides.
  if (twenty_.anyParent()) twentycalc(record_, state_, twenty_);
  taxableIncome();
  federalTaxAndCredits();
  iowaIncomeTax();
  fica();
  deductionsAndNetIncome();
  guidelineSupport();
}

// ---- federal income tax ---------------------------------------------------------------------

void Calculator::federalIncomeAndDeductions() {
  for (Parent* p : {nc_.get(), c_.get()}) {
    p->fyr = checked(amount(p->wage) + amount(p->selfemp) + amount(p->alimony) +
                     amount(p->interest) + flaggedIncome(p->otheramounta, p->otherfedtaxa) +
                     flaggedIncome(p->otheramountb, p->otherfedtaxb));
  }
  for (Parent* p : {nc_.get(), c_.get()}) {
    p->pe = amount(p->dependents) + 1;
    p->fpe = kPersonalExemption * p->pe.num();
  }
  for (Parent* p : {nc_.get(), c_.get()}) {
    p->oldblind = additionalStandardDeduction(filingStatus(p->filingstatus.get()),
                                              yes(p->aged) || yes(p->blind));
  }
  for (Parent* p : {nc_.get(), c_.get()}) {
    p->fs = federalStandardDeduction(filingStatus(p->filingstatus.get()));
    if (given(p->fedstddedoverride)) p->fs = amount(p->fedstddedoverride);
  }
}

void Calculator::taxableIncome() {
  for (Parent* p : {nc_.get(), c_.get()}) {
    p->eic = 0;
    p->steic = 0;
  }
  secalc1();
  secalc2();
  for (Parent* p : {nc_.get(), c_.get()}) {
    p->sspo = 0;
    p->spousalSupport = 0;
    if (given(p->priorss) && record_.keepspousalsupport.get() != 1)
      p->spousalSupport = amount(p->priorss);
  }
  for (Parent* p : {nc_.get(), c_.get()})
    p->agi = checked(p->fyr.num() - p->spousalSupport - p->set.num());
  exemptincome();
  for (Parent* p : {nc_.get(), c_.get()}) {
    double taxable = p->fyr.num() - p->fpe.num() - p->oldblind.num() - p->fs.num() -
                     p->spousalSupport - p->set.num();
    p->ntif = taxable > 0 ? taxable : 0;
  }
}

void Calculator::exemptincome() {
  // A failure here leaves the exemptions as far as they were lowered.
  try {
    for (Parent* p : {nc_.get(), c_.get()}) {
      p->fpe = checked(exemptionAfterPhaseOut(filingStatusByPrefix(p->filingstatus.get()),
                                              p->fpe.num(), p->agi.num()));
    }
  } catch (...) {
  }
}

void Calculator::federalTaxAndCredits() {
  for (Parent* p : {nc_.get(), c_.get()}) p->sd = p->filingstatus.get().substr(0, 2);
  for (Parent* p : {nc_.get(), c_.get()})
    p->ftl = federalTax(filingStatusByPrefix(p->sd.str()), p->ntif.num());
  for (Parent* p : {nc_.get(), c_.get()}) p->ftlb4credits = p->ftl.num();

  childcarecalculation();
  childtaxcreditphaseout();

  if (record_.lockcredits.get() != 1) {
    for (Parent* p : {nc_.get(), c_.get()})
      p->fedcredit = formatPlain(p->tempf.num() + p->ctc.num());
  }
  for (Parent* p : {nc_.get(), c_.get()}) p->bftl = p->ftl.num();

  for (Parent* p : {nc_.get(), c_.get()}) {
    double credits = amount(p->fedcredit);
    p->atc = 0;
    if (credits > 0) {
      p->atc = credits;
      p->ftl = p->ftl.num() - credits;
    }
    if (p->ftl.num() < 0) p->ftl = 0;
    if (given(p->fedtaxoverride)) p->ftl = amount(p->fedtaxoverride);
  }
}

// ---- self-employment tax and FICA -------------------------------------------------------------

void Calculator::secalc1() {
  secalc(*nc_, "There was an error while calculating self employment tax (nc) - attempting to resolve...");
}
void Calculator::secalc2() {
  secalc(*c_, "There was an error while calculating self employment tax (c) - attempting to resolve...");
}

void Calculator::secalc(Parent& p, const char* message) {
  try {
    p.set = checked(selfEmploymentTax(amount(p.selfemp), p.fyr.num()) / 2);
  } catch (...) {
    // The run goes on; a tax that could not be figured is none.
    p.set = 0;
    dialogs_.message(message);
  }
}

void Calculator::fica() {
  for (Parent* p : {nc_.get(), c_.get()}) {
    p->ficayr = checked(amount(p->wage) + amount(p->selfemp) +
                        flaggedIncome(p->otheramounta, p->otherficaa) +
                        flaggedIncome(p->otheramountb, p->otherficab));
  }
  for (Parent* p : {nc_.get(), c_.get()}) {
    double wagePart = p->ficayr.num() - amount(p->selfemp);
    p->ssmtd = employeeSocialSecurityMedicare(wagePart);
    p->ficatax = p->ssmtd.num() + 2 * p->set.num();
    if (given(p->ficaoverride)) p->ficatax = amount(p->ficaoverride);
  }
}

// ---- child care credits and child tax credit --------------------------------------------------

void Calculator::childcare1() {
  childcare(*nc_, "Alert - Non-Custodial Parent",
            "There was an error while calculating child care (nc) - attempting to resolve...");
}
void Calculator::childcare2() {
  childcare(*c_, "Alert - Custodial Parent",
            "There was an error while calculating child care (c) - attempting to resolve...");
}

void Calculator::childcare(Parent& p, const char* alertTitle, const char* message) {
  try {
    if (amount(p.ccchildren) == 0 && amount(p.ccexpense) > 0) {
      p.ccchildren = "1";
      dialogs_.message(std::string(alertTitle) + "\r\n\r\n" + kChildCareCountText);
    }
    p.cce = amount(p.ccexpense);
    double earned = checked(amount(p.wage) + amount(p.selfemp));
    double eligible = childCareEligibleExpenses(p.cce.num(), amount(p.ccchildren));
    if (earned == 0) {
      p.fcc = 0;
      p.scc = 0;
      p.sfcctc = 0;
      return;
    }
    p.fcc = eligible * federalChildCareRate(earned);
    p.scc = p.fcc.num() * iowaChildCareShare(p.syr.num());
    p.sfcctc = p.scc.num() + p.fcc.num();
  } catch (...) {
    // The run goes on without this parent's child care figures rather than with half
    // of them.
    p.cce = 0;
    p.fcc = 0;
    p.scc = 0;
    p.sfcctc = 0;
    dialogs_.message(message);
  }
}

void Calculator::childcarecalculation() {
  childcare1();
  childcare2();
  for (Parent* p : {nc_.get(), c_.get()}) {
    // The federal credit is limited by the tax-table tax of this run (the same figure as
    // bftl in the second pass).
    double fed = p->fcc.num();
    if (fed > p->ftlb4credits.num()) fed = p->ftlb4credits.num();
    if (given(p->ccfedcreditoverride)) {
      fed = amount(p->ccfedcreditoverride);
      p->fcc = fed;
    }
    double iowaTaxBefore = p->estl.num();
    double state = p->scc.num();
    if (state > iowaTaxBefore) state = iowaTaxBefore;
    if (state < 0) state = -state;
    if (iowaTaxBefore == 0) state = 0;
    if (given(p->ccstatecreditoverride)) {
      state = amount(p->ccstatecreditoverride);
      p->scc = state;
    }
    double refund = p->scc.num() - iowaTaxBefore;
    if (refund <= 0) refund = 0;
    if (given(p->ccstaterefundoverride)) refund = amount(p->ccstaterefundoverride);
    double net = p->cce.num() - fed - state - refund;
    if (p->cce.num() == 0) {
      net = 0;
      fed = 0;
      state = 0;
      refund = 0;
    }
    if (given(p->ccfedcreditoverride)) fed = amount(p->ccfedcreditoverride);
    if (given(p->ccstatecreditoverride)) state = amount(p->ccstatecreditoverride);
    if (given(p->ccstaterefundoverride)) refund = amount(p->ccstaterefundoverride);
    if (given(p->ccnetexpenseoverride)) net = amount(p->ccnetexpenseoverride);
    p->tempf = fed;
    p->temps = state;
    p->tempc = refund;
    p->ncce = net;
  }
  if (record_.lockcredits.get() != 1) {
    for (Parent* p : {nc_.get(), c_.get()}) p->statecredit = formatPlain(p->temps.num());
  }
}

void Calculator::childtaxcreditphaseout() {
  nc_->ctco = 0;
  c_->ctco = 0;
  if (record_.lockcredits.get() == 1) return;
  for (Parent* p : {nc_.get(), c_.get()}) {
    double children = amount(p->dependents) - amount(p->dependents17plus);
    if (children < 0) children = 0;
    double credit = 1000 * children;
    double excess = 0;
    if (auto threshold = childTaxCreditThreshold(p->filingstatus.get()))
      excess = p->agi.num() - *threshold;
    if (!atMost(excess, 0)) {
      p->ctco = 1;
      credit -= childTaxCreditReduction(excess);
      // The credit cannot exceed the tax it offsets: the tax-table tax less the child care
      // credit of this run. Built from this run's figures only, so the same case always
      // gives the same credit.
      double cap = p->ftlb4credits.num() - p->tempf.num();
      if (cap < 0) cap = 0;
      if (credit > cap) credit = cap;
      if (credit < 0) credit = 0;
    }
    p->ctc = credit;
  }
}

// ---- Iowa income tax --------------------------------------------------------------------------

void Calculator::iowaIncomeTax() {
  for (Parent* p : {nc_.get(), c_.get()}) {
    p->syr = checked(amount(p->wage) + amount(p->selfemp) + amount(p->alimony) +
                     amount(p->interest) + flaggedIncome(p->otheramounta, p->otherstatetaxa) +
                     flaggedIncome(p->otheramountb, p->otherstatetaxb));
  }
  for (Parent* p : {nc_.get(), c_.get()}) p->stset = p->set.num();
  for (Parent* p : {nc_.get(), c_.get()}) p->atc = 0;
  for (Parent* p : {nc_.get(), c_.get()}) {
    p->iowasd = iowaStandardDeduction(filingStatus(p->filingstatus.get()));
    if (given(p->statestddedoverride)) p->iowasd = amount(p->statestddedoverride);
  }
  for (Parent* p : {nc_.get(), c_.get()}) {
    if (given(p->priorss)) p->sspo = amount(p->priorss);
    if (record_.keepspousalsupport.get() == 1) p->sspo = 0;
  }
  for (Parent* p : {nc_.get(), c_.get()}) {
    double taxable = p->syr.num() - p->ftl.num() - p->iowasd.num() - p->stset.num() -
                     p->sspo.num() - p->atc.num();
    p->ntis = taxable < 0 ? 0 : taxable;
  }
  for (Parent* p : {nc_.get(), c_.get()}) p->stl = iowaTax(p->ntis.num());
  for (Parent* p : {nc_.get(), c_.get()}) {
    p->iacred = iowaCredits(filingStatus(p->filingstatus.get()), yes(p->aged), yes(p->blind),
                            amount(p->dependents));
  }
  for (Parent* p : {nc_.get(), c_.get()}) {
    p->liste = 0;
    p->tntis = p->syr.num() - p->stset.num() - p->sspo.num();
  }
  for (Parent* p : {nc_.get(), c_.get()}) {
    if (atMost(p->tntis.num(), iowaLowIncomeLimit(filingStatus(p->filingstatus.get())))) {
      p->stl = 0;
      p->liste = 1;
    }
  }
  for (Parent* p : {nc_.get(), c_.get()}) {
    double tax = p->stl.num() - p->iacred.num() - p->steic.num();
    p->estl = tax < 0 ? 0 : tax;
  }

  // The second child care pass, now with this run's Iowa income and Iowa tax.
  childcarecalculation();

  for (Parent* p : {nc_.get(), c_.get()}) {
    if (given(p->statecredit)) {
      p->atc = amount(p->statecredit);
      p->estl = p->estl.num() - p->atc.num();
    }
  }
  for (Parent* p : {nc_.get(), c_.get()}) {
    // The refundable part of the child care credit is paid out over the tax the other
    // credits leave (never below 0), so a tax left over or a state credit typed under the
    // lock still counts, and a refund override does not wipe out the whole tax.
    if (p->tempc.num() > 0) p->estl = std::max(p->estl.num(), 0.0) - p->tempc.num();
  }
  for (Parent* p : {nc_.get(), c_.get()}) {
    if (p->estl.num() <= 0 && p->tempc.num() <= 0) p->estl = 0;
  }
  for (Parent* p : {nc_.get(), c_.get()}) {
    p->sts = 0;
    // The rate is this run's: a district without one gives none, so that no rate from an
    // earlier district is printed beside a surtax of 0.
    p->stsp = 0;
    const std::string& district = p->schooldistrict.get();
    if (!district.empty() && district.back() == '%') {
      // The rate is the number in the (at most) two characters before the "%": "10%",
      // " 5%", or "5%" as the credits page completes a typed 5.
      std::size_t digits = std::min<std::size_t>(2, district.size() - 1);
      p->stsp = readAmount(std::string_view(district).substr(district.size() - 1 - digits, digits)) / 100;
      if (p->estl.num() > 0) {
        p->sts = p->estl.num() * p->stsp.num();
        p->estl = p->estl.num() + p->sts.num();
      }
    }
  }
  for (Parent* p : {nc_.get(), c_.get()}) {
    if (given(p->statetaxoverride)) p->estl = amount(p->statetaxoverride);
  }
}

// ---- net income and guideline support ---------------------------------------------------------

void Calculator::deductionsAndNetIncome() {
  for (Parent* p : {nc_.get(), c_.get()}) p->add = qualifiedDependentsDeduction(amount(p->qadc));
  for (Parent* p : {nc_.get(), c_.get()}) {
    // Spousal support counts here whether or not it was deducted for tax, and child care
    // only net of its credits.
    p->toad = checked(amount(p->uniondues) + amount(p->pension) + amount(p->medins) +
                      amount(p->unreimbmed) + amount(p->priorcs) + amount(p->priorss) +
                      amount(p->priorms) + p->ncce.num() + p->add.num());
  }
  for (Parent* p : {nc_.get(), c_.get()}) {
    p->ti = checked(amount(p->wage) + amount(p->selfemp) + amount(p->alimony) +
                    amount(p->interest) + positiveIncome(p->otheramounta) +
                    positiveIncome(p->otheramountb));
  }
  for (Parent* p : {nc_.get(), c_.get()}) {
    double net = checked(p->ti.num() - p->ftl.num() - p->estl.num() - p->ficatax.num() -
                         p->toad.num() + p->eic.num());
    p->nai = net < 0 ? 0 : net;
  }
  for (Parent* p : {nc_.get(), c_.get()}) p->nmi = p->nai.num() / 12;
}

void Calculator::showSupport(double amount) {
  output_.showMonthlySupport(amount);
  supportShown_ = true;
}

void Calculator::handOff(double amount) {
  double eoy = state_.everyotheryear.num();
  if (eoy == 1) output_.passResult(ScenarioCalculator::EveryOtherYear, 1, amount);
  if (eoy == 2) output_.passResult(ScenarioCalculator::EveryOtherYear, 2, amount);
  double shared = state_.sharedcustody.num();
  if (shared == 1) output_.passResult(ScenarioCalculator::SharedCustody, 1, amount);
  if (shared == 2) output_.passResult(ScenarioCalculator::SharedCustody, 2, amount);
}

void Calculator::guidelineSupport() {
  const double nmi1 = state_.nmi1.num();
  const double nmi2 = state_.nmi2.num();
  const bool aboveCap = !atMost(nmi1, 10000);

  // Below the floor of 501 the schedule is not read at all.
  if (below(nmi1, 501)) {
    state_.gp = 0;
    state_.msa = 0;
  } else {
    double children = amount(record_.childrenforsupport);
    if (children <= 0) children = 1;
    state_.gp = 0;
    state_.msa = 0;
    ScheduleLookup found = schedule_.lookup(children, ceilWhole(nmi2), ceilWhole(nmi1));
    if (!found.found()) {
      scheduleProblem_ = scheduleProblemText(schedule_.folder(), schedule_.filePath(children), found.status);
      throw CalcFailure{};
    }
    double gp = found.percent / 100;
    state_.gp = gp;
    // Above 10,000 a month the percentage for the income is applied to 10,000.
    state_.msa = gp * (aboveCap ? 10000 : nmi1);
  }

  state_.mincs = 0;
  state_.maxcs = 0;
  output_.hideBeyondGuidelines();
  const double m = amount(record_.childrenforsupport);
  const double minimum = minimumSupport(m);
  if (minimum > 0 && below(state_.msa.num(), minimum)) {
    state_.msa = minimum;
    state_.gp = 0;
    state_.mincs = 1;
  }
  if (aboveCap) state_.maxcs = 1;

  if (state_.maxcs.num() == 1)
    output_.showBeyondGuidelines("Beyond Guidelines: Actual % is " +
                                 formatMoney(state_.gp.num() * nmi1));

  // While the analysis report is being built the box is filled only at the end.
  if (state_.v != 6) showSupport(state_.msa.num());
  handOff(state_.msa.num());

  const VisitationCredit credit =
      visitationCredit(state_.msa.num(), state_.mincs.num() == 1, record_.visitdays.get(), m);
  if (credit.applies) {
    showSupport(credit.adjusted);
    state_.emsa = credit.adjusted;
    handOff(credit.adjusted);
  }

  if (!supportShown_) showSupport(state_.msa.num());
}

}  // namespace nvq
