/*
 * Runs the support calculation twice, with other tax claims or with the parents exchanged, and
 * turns the two results into text. A pass sets its code in the state, adjusts the boxes of the
 * case and calls `calc`; the figure lands through `storeScenarioResult` in the values the pass
 * classes hold by reference, so it is read once `calc` has returned without failure. Guard objects
 * undo the changes in their destructors, which is why early returns need no cleanup. They set the
 * code to 0 before the closing recalculation, so that run cannot overwrite a figure of the passes.
 */
#include "calc/scenariopasses.h"

#include <cmath>
#include <utility>

#include "common/format.h"

namespace nvq {

namespace {

// A count box read as the main screen keeps counts: a plain whole number.
std::string wholeNumber(const std::string& text) {
  // The fraction is cut off, not rounded: 2.7 children count as 2.
  return numberText(std::trunc(readAmount(text)));
}

std::string nextYearFilingStatus(const std::string& children) {
  return readAmount(children) > 0 ? "Head of House" : "Single";
}

// A name made up of blanks counts as no text, just like an empty one.
bool hasText(const std::string& s) { return s.find_first_not_of(' ') != std::string::npos; }

}  // namespace

// There is no range check: a `year` other than 1 lands in year2, so callers pass 1 or 2.
void storeScenarioResult(EveryOtherYearValues& everyOtherYear, SharedCustodyValues& sharedCustody,
                         ScenarioCalculator which, int year, double amount) {
  Variant& target = which == ScenarioCalculator::EveryOtherYear
                        ? (year == 1 ? everyOtherYear.year1 : everyOtherYear.year2)
                        : (year == 1 ? sharedCustody.year1 : sharedCustody.year2);
  target = amount;
}

// ---- every other year ------------------------------------------------------------------------

EveryOtherYearPasses::EveryOtherYearPasses(Caserecord& record, CalcState& state,
                                           EveryOtherYearValues& values, Calculator& calculator)
    : record_(record), state_(state), values_(values), calculator_(calculator) {}

// With code 1 or 2 the record may hold next year's values; copying them here would make them this
// year's, and the way out of `calculate` would then write them to the case for good.
void EveryOtherYearPasses::reloadThisYear() {
  if (state_.everyotheryear.num() != 0) return;
  EveryOtherYearValues& v = values_;
  v.thisYearDependents1 = record_.dependents1.get();
  v.thisYearFilingstatus1 = record_.filingstatus1.get();
  v.thisYearDependents2 = record_.dependents2.get();
  v.thisYearFilingstatus2 = record_.filingstatus2.get();
}

// The filing statuses come from the crossed counts, so the counts are set first. If parent 1
// claims 2 and parent 2 claims 0, next year gives parent 1 a 0 and "Single", parent 2 a 2 and
// "Head of House".
void EveryOtherYearPasses::load() {
  reloadThisYear();
  EveryOtherYearValues& v = values_;
  v.nextYearDependents1 = wholeNumber(record_.dependents2.get());
  v.nextYearDependents2 = wholeNumber(record_.dependents1.get());
  v.nextYearFilingstatus1 = nextYearFilingStatus(v.nextYearDependents1);
  v.nextYearFilingstatus2 = nextYearFilingStatus(v.nextYearDependents2);
}

std::string EveryOtherYearPasses::resultText(double year1, double year2) {
  return " This year: " + formatMoney(year1) + "\r\n" + "  Next year: " + formatMoney(year2) +
         "\r\n" + "  Average:   " + formatMoney((year1 + year2) / 2);
}

void EveryOtherYearPasses::putThisYearOnMainScreen() {
  record_.dependents1 = values_.thisYearDependents1;
  record_.filingstatus1 = values_.thisYearFilingstatus1;
  record_.dependents2 = values_.thisYearDependents2;
  record_.filingstatus2 = values_.thisYearFilingstatus2;
  calculator_.calc();
}

// The first pass takes the case as it stands, while the way out writes the this-year boxes to it.
// The two must therefore agree beforehand, through `reloadThisYear` or `putThisYearOnMainScreen`.
std::string EveryOtherYearPasses::calculate() {
  // On every way out the case gets this year's values back, the pass is over and the
  // calculation describes the case again.
  struct ThisYearBack {
    EveryOtherYearPasses& p;
    ~ThisYearBack() {
      p.record_.dependents1 = wholeNumber(p.values_.thisYearDependents1);
      p.record_.dependents2 = wholeNumber(p.values_.thisYearDependents2);
      p.record_.filingstatus1 = p.values_.thisYearFilingstatus1;
      p.record_.filingstatus2 = p.values_.thisYearFilingstatus2;
      // Must come before the `calc` below: with the code still at 2, that run would replace year2
      // with this year's support.
      p.state_.everyotheryear = 0;
      p.calculator_.calc();
    }
  };

  values_.year1 = 0;
  values_.year2 = 0;
  bool computed = false;
  {
    ThisYearBack back{*this};
    state_.everyotheryear = 1;
    calculator_.calc();
    if (!calculator_.lastRunFailed()) {
      state_.everyotheryear = 2;
      record_.dependents1 = values_.nextYearDependents1;
      record_.dependents2 = values_.nextYearDependents2;
      record_.filingstatus1 = values_.nextYearFilingstatus1;
      record_.filingstatus2 = values_.nextYearFilingstatus2;
      calculator_.calc();
      // Read before the guard closes, because its own `calc` is a further run and would replace
      // the outcome of this one.
      computed = !calculator_.lastRunFailed();
    }
  }
  // No figures from a pass that could not be computed.
  if (!computed) return {};
  return resultText(values_.year1.num(), values_.year2.num());
}

// The code is reset even if `doform1` throws. The boxes of the case are not changed here, and an
// empty `doform1` does nothing.
void EveryOtherYearPasses::createWorksheet(const std::function<void()>& doform1) {
  struct Over {
    CalcState& s;
    ~Over() { s.everyotheryear = 0; }
  } over{state_};
  state_.everyotheryear = 1;
  if (doform1) doform1();
}

void EveryOtherYearPasses::stop() { state_.everyotheryear = 0; }

// ---- shared custody ------------------------------------------------------------------------

// Keeps the four values the passes change (in `f1c4`, `f1c5`, `f1c11`, `f1c12`) and, on
// every way out, exchanges the parents back if a pass left them exchanged, ends the pass,
// puts the four values back and recalculates.
class SharedCustodyPasses::PassScope {
 public:
  // The values are kept in the shared state, not in this object, so two scopes must not overlap:
  // the inner one would save the changed values over the originals. Open it before a pass changes
  // a box.
  explicit PassScope(SharedCustodyPasses& p) : p_(p) {
    CalcState& s = p_.state_;
    s.f1c4 = p_.record_.dependents1.get();
    s.f1c5 = p_.record_.dependents2.get();
    s.f1c11 = p_.record_.filingstatus1.get();
    s.f1c12 = p_.record_.filingstatus2.get();
  }
  PassScope(const PassScope&) = delete;
  PassScope& operator=(const PassScope&) = delete;

  void reverse() {
    p_.pressReverse_();
    reversed_ = !reversed_;
  }

  // The order matters. The parents are exchanged back first, since the saved values belong to the
  // positions as entered; then the code goes to 0, so that the last `calc` is an ordinary run on
  // the restored case.
  ~PassScope() {
    CalcState& s = p_.state_;
    if (reversed_) {
      // Reverse asks nothing only while a pass runs.
      if (s.sharedcustody.num() <= 0) s.sharedcustody = 2;
      p_.pressReverse_();
    }
    s.sharedcustody = 0;
    p_.record_.dependents1 = s.f1c4.str();
    p_.record_.dependents2 = s.f1c5.str();
    p_.record_.filingstatus1 = s.f1c11.str();
    p_.record_.filingstatus2 = s.f1c12.str();
    p_.calculator_.calc();
  }

 private:
  SharedCustodyPasses& p_;
  bool reversed_ = false;
};

SharedCustodyPasses::SharedCustodyPasses(Caserecord& record, CalcState& state,
                                         SharedCustodyValues& values, Calculator& calculator,
                                         std::function<void()> pressReverse)
    : record_(record),
      state_(state),
      values_(values),
      calculator_(calculator),
      pressReverse_(std::move(pressReverse)) {
  // Calling an empty std::function throws, so a press that does nothing stands in and `PassScope`
  // needs no check.
  if (!pressReverse_) pressReverse_ = [] {};
}

SharedCustodyChoices SharedCustodyPasses::presetFrom(const Caserecord& record) {
  SharedCustodyChoices c;
  c.sharedfiling1 = record.filingstatus2.get();
  c.sharedclaimed1 = record.dependents2.get();
  c.sharedfiling2 = record.filingstatus1.get();
  c.sharedclaimed2 = record.dependents1.get();
  return c;
}

// Any count other than 1 takes the plural, so 0 gives "0 children". A blank name drops the
// parentheses.
std::string SharedCustodyPasses::situationLine(const std::string& role, const std::string& name,
                                               const std::string& filingstatus,
                                               const std::string& dependents) {
  std::string line = role;
  if (hasText(name)) line += " (" + name + ")";
  line += " filing status is " + filingstatus + " claiming " + dependents + " child";
  if (readAmount(dependents) != 1) line += "ren";
  return line;
}

// Call it after `reverse`, or the exchange would move these values too. With untouched presets the
// positions keep their boxes: if parent 1 claimed 0 and parent 2 claimed 2, the second pass again
// has 0 in the first position and 2 in the second.
void SharedCustodyPasses::putSecondPassOnMainScreen(const SharedCustodyChoices& c) {
  // The parents stand exchanged: each one's choices for the other position go there.
  record_.dependents2 = c.sharedclaimed1;
  record_.dependents1 = c.sharedclaimed2;
  record_.filingstatus1 = c.sharedfiling2;
  record_.filingstatus2 = c.sharedfiling1;
}

std::string SharedCustodyPasses::calculate(const SharedCustodyChoices& choices) {
  {
    PassScope scope(*this);
    state_.sharedcustody = 1;
    calculator_.calc();
    if (calculator_.lastRunFailed()) return {};
    // Built before the parents are exchanged, because name1 must still be the parent who stands
    // first in this pass.
    values_.sc1 = " " + formatMoney(values_.year1.num()) + " owed by " + record_.name1.get() + " \r\n";
    values_.year11 = values_.year1.num();

    scope.reverse();
    putSecondPassOnMainScreen(choices);
    state_.sharedcustody = 2;
    calculator_.calc();
    // Leaving here still puts the case back: the scope knows that the parents are exchanged and
    // presses Reverse again.
    if (calculator_.lastRunFailed()) return {};
    values_.sc2 = "  " + formatMoney(values_.year2.num()) + " owed by " + record_.name1.get() + " ";
    values_.year22 = values_.year2.num();
  }

  const double first = values_.year11.num();
  const double second = values_.year22.num();
  values_.difference = std::fabs(second - first);
  std::string text = values_.sc1 + values_.sc2 + "\r\n" + "The difference of " +
                     formatMoney(values_.difference.num());
  if (first == second) return text + " cancels out.";
  // The scope has closed, so both names are in their entered order. With 500 in the first pass and
  // 200 in the second, the difference is 300 and name1 owes it; with 200 and 500 it is name2, who
  // stood first in the second pass.
  values_.party = first > second ? record_.name1.get() : record_.name2.get();
  return text + " is owed by " + values_.party;
}

// Both passes run as in `calculate`, with `doform1` called inside each while its code and figures
// are current. The texts are emptied first because a still empty `fpass1` is how a failed first
// worksheet is noticed.
std::string SharedCustodyPasses::createWorksheet(const SharedCustodyChoices& choices,
                                                 const std::function<void()>& doform1) {
  PassScope scope(*this);
  values_.sc1.clear();
  values_.sc2.clear();
  values_.fpass1.clear();
  values_.fpass2.clear();

  state_.sharedcustody = 1;
  calculator_.calc();
  if (calculator_.lastRunFailed() || !doform1) return {};
  doform1();
  // Worksheet Form 1 has reported why the first pass could not be built; a second pass
  // alone would be a document without its first worksheet.
  if (values_.fpass1.empty()) return {};
  values_.sc1 = formatMoney(values_.year1.num()) + " is owed by " + record_.name1.get();

  scope.reverse();
  putSecondPassOnMainScreen(choices);
  state_.sharedcustody = 2;
  calculator_.calc();
  if (calculator_.lastRunFailed()) return {};
  doform1();
  values_.sc2 = formatMoney(values_.year2.num()) + " is owed by " + record_.name1.get();
  return values_.sc1 + "\r\n" + values_.sc2;
}

}  // namespace nvq
