/*
 * Works out split-custody support by calculating once for each side's children and showing the
 * difference. `enter` asks the two counts, stores them in the main-screen state and tries the
 * passes; from then on `split` repeats them from the stored counts. `passes` leaves the two
 * supports in `sp4` and `sp5`, and `offset` derives the amount and the owing side from them. Scope
 * objects put the case back, after which `calc` has to run again, and the offset goes into the
 * support box last because that calculation writes the same box.
 */
#include "calc/splitcustody.h"

#include <cmath>
#include <utility>

#include "common/format.h"

namespace nvq {

namespace {

// Marks a pass as running and, on every way out, puts back the counts that the passes
// change, so that no path leaves the case as one of the passes had it.
class PassScope {
 public:
  PassScope(bool& running, Caserecord& record)
      : running_(running),
        record_(record),
        childrenforsupport_(record.childrenforsupport.get()),
        dependents1_(record.dependents1.get()),
        dependents2_(record.dependents2.get()) {
    running_ = true;
  }
  // The flag drops last, so that anything set off by putting the counts back still finds a pass
  // running. No recalculation happens here; the caller runs `calc` once the scope has closed.
  ~PassScope() {
    record_.childrenforsupport = childrenforsupport_;
    record_.dependents1 = dependents1_;
    record_.dependents2 = dependents2_;
    running_ = false;
  }
  PassScope(const PassScope&) = delete;
  PassScope& operator=(const PassScope&) = delete;

 private:
  bool& running_;
  Caserecord& record_;
  std::string childrenforsupport_, dependents1_, dependents2_;
};

// Presses Reverse again on the way out unless the pass already did, so the parents are
// never left exchanged.
class ReversedScope {
 public:
  explicit ReversedScope(const std::function<void()>& press) : press_(press) { press_(); }
  ~ReversedScope() {
    if (!done_) press_();
  }
  // Marked as done before the press, so that a press that throws is not repeated by the
  // destructor.
  void back() {
    done_ = true;
    press_();
  }
  ReversedScope(const ReversedScope&) = delete;
  ReversedScope& operator=(const ReversedScope&) = delete;

 private:
  // A reference, not a copy: the function passed in must outlive the scope, as the member
  // `pressReverse_` does.
  const std::function<void()>& press_;
  bool done_ = false;
};

std::string orDefault(const std::string& name, const char* fallback) {
  return name.empty() ? std::string(fallback) : name;
}

}  // namespace

const std::string SplitCustody::kExtraordinaryVisitation =
    "Sorry.  We are currently unable to perform the split custoday calculation when a parent "
    "has extraordinary visitation days.";
const std::string SplitCustody::kCountLowered =
    "The number of children considered for support may need to be reset if you leave the "
    "SPLIT CUSTODY mode.";
const std::string SplitCustody::kFirstQuestion =
    "Split Custody\r\r"
    "This feature allows you to quickly determine split custody calculations and prepare a "
    "special Child Support Worksheet.\r\r"
    "In the field below, enter the number of children as a number (ie 1 and not 'One').\r\r";
const std::string SplitCustody::kNotANumber = "Please enter a number";
// The limit of 15 in this text and the next must match the test in `readSplitCount`.
const std::string SplitCustody::kTooMany =
    "Wow! That seems like a lot of kids!\rSorry, this program can only handle 15 children or "
    "less.";
const std::string SplitCustody::kNotWhole =
    "Please enter the number of children as a whole number from 1 to 15.";
const std::string SplitCustody::kLocked =
    "Unable to change when calculating split custody.\r\r"
    "Click on the UNSPLIT button to your right to end split custody calculations.";

SplitCount readSplitCount(const std::string& answer) {
  SplitCount c;
  double v = readAmount(answer);
  if (v == 0) {
    c.problem = SplitCount::Problem::NotANumber;
  } else if (v > 15) {
    c.problem = SplitCount::Problem::TooMany;
  } else if (v < 0 || v != std::floor(v)) {
    c.problem = SplitCount::Problem::NotWhole;
  } else {
    c.children = static_cast<int>(v);
  }
  return c;
}

SplitCustody::SplitCustody(Calculator& calculator, Caserecord& record, CalcState& state,
                           MainScreenState& mainScreen, Dialogs& dialogs, CalcOutput& output,
                           SplitCustodyScreen& screen, std::function<void()> pressReverse)
    : calculator_(calculator),
      record_(record),
      state_(state),
      mainScreen_(mainScreen),
      dialogs_(dialogs),
      output_(output),
      screen_(screen),
      pressReverse_(std::move(pressReverse)) {}

// Only the first character is looked at: a text starting with 0 allows the split, while an empty
// one refuses it.
bool SplitCustody::visitationAllowsSplit(const std::string& visitdays) {
  return !visitdays.empty() && visitdays[0] == '0';
}

// Needs `splitx` and `splity` set and an open `PassScope`, since the support count is overwritten
// here and not put back. The first run gives what the noncustodial parent owes for the custodial
// parent's children; the second, with the parents exchanged, gives the reverse. A failure in the
// first run returns before anything is exchanged.
bool SplitCustody::passes() {
  record_.childrenforsupport = mainScreen_.splitx.str();
  calculator_.calc();
  if (calculator_.lastRunFailed()) return false;
  mainScreen_.sp4 = state_.msa;
  mainScreen_.splitgpx = state_.gp;

  ReversedScope reversed(pressReverse_);
  record_.childrenforsupport = mainScreen_.splity.str();
  calculator_.calc();
  // Kept in a variable because a recalculation set off by the second press of Reverse would
  // replace the outcome.
  const bool ok = !calculator_.lastRunFailed();
  if (ok) {
    mainScreen_.sp5 = state_.msa;
    mainScreen_.splitgpy = state_.gp;
  }
  // The parents return to their places before the caller's `PassScope` restores the dependents; in
  // the other order the exchange would move the restored values.
  reversed.back();
  return ok;
}

// With sp4 at 400 and sp5 at 250, sp6 is 150 and "NC" owes. Equal amounts give 0 and an empty
// `splitowe`, which the callers read as nobody owing.
void SplitCustody::offset() {
  const double sp4 = mainScreen_.sp4.num();
  const double sp5 = mainScreen_.sp5.num();
  const double sp6 = std::fabs(sp4 - sp5);
  mainScreen_.sp6 = sp6;
  mainScreen_.splitowe1 = formatMoney(sp6);
  mainScreen_.splitowe = sp4 > sp5 ? "NC" : sp5 > sp4 ? "C" : "";
}

// The mode and the two counts stay, so the next `split` can try again.
void SplitCustody::clearResults() {
  for (Variant* v : {&mainScreen_.sp4, &mainScreen_.sp5, &mainScreen_.sp6, &mainScreen_.splitgpx,
                     &mainScreen_.splitgpy, &mainScreen_.splitowe1})
    v->clear();
  mainScreen_.splitowe.clear();
}

std::string SplitCustody::owedByCaption(const char* ncFallback, const char* cFallback) const {
  if (mainScreen_.splitowe == "C") return "Owed by " + orDefault(record_.name2.get(), cFallback);
  if (mainScreen_.splitowe == "NC") return "Owed by " + orDefault(record_.name1.get(), ncFallback);
  return {};
}

// The owed-by line is hidden before anything else is decided, so it cannot outlast the mode, a
// failed pass or an offset of zero.
void SplitCustody::split() {
  if (passRunning_) return;
  screen_.hideOwedBy();
  if (!mainScreen_.splitOn()) return;

  bool ok;
  {
    // The passes exchange the parents and put them back: the boxes show the case as
    // entered throughout, and are not redrawn for it.
    DisplayHold boxes;
    {
      PassScope scope(passRunning_, record_);
      ok = passes();
    }
    // The calculation state again describes the case as entered.
    calculator_.calc();
  }
  lastSplitSucceeded_ = ok;
  screen_.setSplitCaption("UnSplit");
  if (!ok) {
    // No offset from figures that could not be computed: the box stays empty and nothing
    // is left that the worksheets could print as this case's split.
    clearResults();
    output_.clearMonthlySupport();
    return;
  }
  offset();
  // Has to follow the `calc` above, which writes the case's ordinary support into this box.
  output_.showMonthlySupport(mainScreen_.sp6.num());
  std::string owed = owedByCaption("Noncustodial", "Custodial");
  if (!owed.empty()) screen_.showOwedBy(owed);
}

// Returns a count from 1 to 15, or nothing when the user cancels or leaves the box empty. Any
// other answer is explained and the same question is asked again.
std::optional<SplitCount> SplitCustody::askCount(const std::string& prompt) {
  for (;;) {
    std::optional<std::string> answer = dialogs_.inputBox(InputRequest{prompt, {}, {}, false});
    if (!answer || answer->empty()) return std::nullopt;
    SplitCount count = readSplitCount(*answer);
    switch (count.problem) {
      case SplitCount::Problem::None:
        return count;
      case SplitCount::Problem::NotANumber:
        dialogs_.message(kNotANumber);
        break;
      case SplitCount::Problem::TooMany:
        dialogs_.message(kTooMany);
        break;
      case SplitCount::Problem::NotWhole:
        dialogs_.message(kNotWhole);
        break;
    }
  }
}

// The mode is put back before `split` runs, because `split` goes by it: with the mode off it
// merely hides the owed-by line.
void SplitCustody::cancelEntering(const Variant& modeBefore, const std::string& countBefore) {
  screen_.focusSectionList();
  mainScreen_.split = modeBefore;
  // The count lowered for the questions goes back, and the support shown is the case's.
  record_.childrenforsupport = countBefore;
  calculator_.calc();
  split();
}

void SplitCustody::splitButton() {
  // An amount waiting for its period would otherwise stay unconverted, in either direction.
  if (screen_.periodListGuard()) return;
  if (mainScreen_.splitOn())
    leave();
  else
    enter();
}

void SplitCustody::enter() {
  if (!visitationAllowsSplit(record_.visitdays.get())) {
    dialogs_.message(kExtraordinaryVisitation);
    return;
  }
  // Both are taken before the first change, since a cancelled question and a failed calculation
  // have to return to them.
  const Variant modeBefore = mainScreen_.split;
  const std::string countBefore = record_.childrenforsupport.get();
  if (readAmount(countBefore) > 1) {
    record_.childrenforsupport = "1";
    dialogs_.message(kCountLowered);
  }
  // The mode goes on before the passes because Reverse is silent only while it is on.
  mainScreen_.split = 2;
  // `sp1` holds the count after lowering: a case entered with 3 children keeps 1 here, and the 3
  // survives only in `countBefore`.
  mainScreen_.sp1 = record_.childrenforsupport.get();
  mainScreen_.sp2 = record_.dependents1.get();
  mainScreen_.sp3 = record_.dependents2.get();

  std::optional<SplitCount> noncustodial = askCount(
      kFirstQuestion + "How many children will " +
      orDefault(record_.name1.get(), "the Noncustodial parent") + " have?");
  if (!noncustodial) return cancelEntering(modeBefore, countBefore);
  std::optional<SplitCount> custodial =
      askCount("How many children will " + orDefault(record_.name2.get(), "the Custodial parent") +
               " have?");
  if (!custodial) return cancelEntering(modeBefore, countBefore);

  // splitx is the custodial parent's children, splity the noncustodial parent's.
  const Variant splitxBefore = mainScreen_.splitx;
  const Variant splityBefore = mainScreen_.splity;
  // Stored crosswise to the questions: if the noncustodial parent will have 1 child and the
  // custodial parent 2, `splitx` is "2" and `splity` is "1".
  mainScreen_.splitx = std::to_string(custodial->children);
  mainScreen_.splity = std::to_string(noncustodial->children);

  bool ok;
  {
    // Closed before `split` is called below, which would otherwise see a pass running and return
    // without doing anything.
    PassScope scope(passRunning_, record_);
    ok = passes();
  }
  record_.childrenforsupport = mainScreen_.sp1.str();
  record_.dependents1 = mainScreen_.sp2.str();
  record_.dependents2 = mainScreen_.sp3.str();
  calculator_.calc();
  if (ok) {
    // Runs both passes once more on the restored case, exactly as later recalculations will; the
    // mode stays on only if this succeeds too.
    split();
    ok = lastSplitSucceeded_;
  }
  if (!ok) {
    // The failed calculation has told the user; the mode stays off and the case is as it
    // was before the button.
    mainScreen_.split = modeBefore;
    mainScreen_.splitx = splitxBefore;
    mainScreen_.splity = splityBefore;
    // The count from before the lowering goes back, not `sp1`, so a case with 3 children has 3
    // again.
    record_.childrenforsupport = countBefore;
    calculator_.calc();
    screen_.setSplitCaption("Split");
    screen_.hideOwedBy();
    screen_.focusSectionList();
    return;
  }

  offset();
  screen_.setSplitCaption("UNSPLIT");
  output_.showMonthlySupport(mainScreen_.sp6.num());
  std::string owed = owedByCaption("Noncustodial", "Custodial");
  if (owed.empty())
    screen_.hideOwedBy();
  else
    screen_.showOwedBy(owed);

  std::string report = "Noncustodial Child Support: " + formatMoney(mainScreen_.sp4.num()) +
                       "\rCustodial Child Support: " + formatMoney(mainScreen_.sp5.num()) + "\r";
  if (mainScreen_.splitowe == "NC")
    report += "Noncustodial owes: " + mainScreen_.splitowe1.str() + "\r\r";
  else if (mainScreen_.splitowe == "C")
    report += "Custodial owes: " + mainScreen_.splitowe1.str() + "\r\r";
  else
    report += "Child Support Cancels Out\r\r";
  report +=
      "This program is now in the SPLIT CUSTODY mode.\r\r"
      "Click the button UNSPLIT to end split custody calculations and forms.";
  dialogs_.message(report);

  mainScreen_.split = 2;
  screen_.selectSection(0);
  screen_.focusSectionList();
}

// The mode goes off before the recalculation, so that the support shown is the ordinary one. The
// support count is not raised again: a case lowered from 3 to 1 stays at 1, as `kCountLowered`
// warned.
void SplitCustody::leave() {
  screen_.focusSectionList();
  mainScreen_.split = 0;
  screen_.setSplitCaption("Split");
  screen_.hideOwedBy();
  calculator_.calc();
}

bool SplitCustody::refuseChange() {
  if (!mainScreen_.splitOn()) return false;
  dialogs_.message(kLocked);
  return true;
}

}  // namespace nvq
