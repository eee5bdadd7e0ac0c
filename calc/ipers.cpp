/*
 * Leads the user through a few dialogs and writes a percentage of the covered wages into one
 * parent's pension field. The button stores the parent's number in the main screen state, and the
 * helper reads it from there and resets it when done. The wage field may be raised on the way, so
 * a cancelled run can still change the case. Recalculation comes after the fields are written, and
 * only if one was.
 */
#include "calc/ipers.h"

#include <utility>

#include "common/format.h"

namespace nvq {

namespace {

// Must stay above kPercentPrompt: within a file such strings are built in order of definition, and
// the prompt copies this one.
const std::string kClasses =
    "     Class 1 - Common IPERS\r"
    "                   (Teachers, etc. - most common) - 3.70%\r\r"
    "     Class 2 - Protection Occupation\r"
    "                   (Fire/Police/Airport firefighters) - 6.08%\r\r"
    "     Class 3 - Sheriff / Deputy Sheriff - 8.37%\r\r";

const char* parentWord(int parent) { return parent == 1 ? "Noncustodial" : "Custodial"; }

// An answer read as its leading number, blanks anywhere skipped; 0 when there is none.
double answerValue(const std::string& answer) {
  // Blanks inside the number are dropped too, so "3. 70" is read as 3.70.
  std::string compact;
  for (char c : answer)
    if (c != ' ' && c != '\t') compact += c;
  return readAmount(compact);
}

}  // namespace

const std::string Ipers::kPercentPrompt =
    "Enter the percentage of wages to be considered.\r\r"
    "Common percentages for each group:\r\r" +
    kClasses +
    "The most common percentage of 3.70% is entered below and you may change this as needed.\r\r"
    "Enter percentages (such as 3.70) without the percent sign.";
const std::string Ipers::kNoDollarSigns = "Do not enter dollar signs or comma's";
const std::string Ipers::kPercentTooLarge = "Percentage is too large - 15.3% maximum";
const std::string Ipers::kPercentNotPositive = "Percentage must be greater than zero";

std::string Ipers::questionTitle(int parent) {
  return std::string(parent == 1 ? "NONCUSTODIAL" : "CUSTODIAL") + " IPERS - MANDATORY PENSION";
}

std::string Ipers::question(int parent) {
  return "This function allows the program to calculate the Mandatory Pension amount for IPERS "
         "employees.  These employees fall into three classes:\r\r" +
         kClasses + parentWord(parent) +
         " wages will be used to determine the mandatory pension.\r\rProceed?";
}

std::string Ipers::wagesPrompt(int parent) {
  return std::string("Enter the amount of ") + parentWord(parent) +
         " wages covered under IPERS.\r\rDo NOT enter comma's, dollar signs or negative numbers!";
}

std::string Ipers::incomeUpdated(int parent) {
  return parent == 1 ? "Income for the Noncustodial parent has been updated"
                     : "Income for the Custodial parent has been updated.";
}

Ipers::Ipers(Caserecord& record, MainScreenState& mainScreen, Dialogs& dialogs,
             IpersScreen& screen, std::function<void()> recalculate)
    : record_(record),
      mainScreen_(mainScreen),
      dialogs_(dialogs),
      screen_(screen),
      recalculate_(std::move(recalculate)) {}

void Ipers::button(int parent) {
  // While an amount waits for its period, pointing the period question at the pension box
  // would convert the wrong amount.
  if (screen_.periodListGuard()) return;
  screen_.focusSectionList();
  mainScreen_.ip = parent;
  ipers();
}

void Ipers::ipers() {
  const int parent = static_cast<int>(mainScreen_.ip.num());
  // Without a valid parent there is no field to work on, so the number is reset and no question is
  // asked.
  if (parent != 1 && parent != 2) {
    mainScreen_.ip = 0;
    return;
  }
  // References into the record, so the assignments below change the case itself.
  Text& pension = parent == 1 ? record_.pension1 : record_.pension2;
  Text& wage = parent == 1 ? record_.wage1 : record_.wage2;

  // Whatever way the helper ends, nothing of it stays pending for the pension box.
  struct Idle {
    MainScreenState& s;
    // As a destructor this also covers the early returns, which therefore need no clean-up of
    // their own.
    ~Idle() {
      s.ip = 0;
      s.m1.clear();
    }
  } idle{mainScreen_};
  bool wageRaised = false;
  auto stop = [&] {
    // A raised wage is part of the case, whatever answer follows it.
    if (wageRaised) recalculate_();
  };

  screen_.focusPensionBox(parent);
  mainScreen_.m1 = parent == 1 ? "text12" : "text20";

  if (dialogs_.messageBox(Message{question(parent), Buttons::YesNo, Icon::None, 2,
                                  questionTitle(parent)}) != Answer::Yes)
    return;

  double covered = 0;
  for (;;) {
    std::optional<std::string> answer =
        dialogs_.inputBox(InputRequest{wagesPrompt(parent), {}, wage.get(), false});
    // Cancel and an empty answer both end the helper; nothing has been written yet, so no
    // recalculation is due.
    if (!answer || answer->empty()) return;
    if (answer->find('$') != std::string::npos || answer->find(',') != std::string::npos) {
      dialogs_.message(kNoDollarSigns);
      continue;
    }
    covered = answerValue(*answer);
    break;
  }
  // Zero, a negative amount or an answer without a number ends the helper quietly, before the wage
  // is touched.
  if (covered <= 0) return;

  // Covered wages cannot exceed the recorded wage, so a larger amount replaces it: 2500 against
  // 2000 makes the wage 2500. A smaller one leaves it alone, since only part of the wage may be
  // covered.
  if (covered > readAmount(wage.get())) {
    wage = formatPlain(covered);
    wageRaised = true;
    dialogs_.message(incomeUpdated(parent));
  }

  double percent = 0;
  for (;;) {
    std::optional<std::string> answer =
        dialogs_.inputBox(InputRequest{kPercentPrompt, {}, "3.70", false});
    // From here on an exit has to go through stop(), or a wage raised above would leave the
    // calculated figures behind.
    if (!answer || answer->empty()) return stop();
    percent = answerValue(*answer);
    if (percent > kMaximumPercent) {
      dialogs_.message(kPercentTooLarge);
      continue;
    }
    // The loop is left only with a percentage above zero and within the maximum, or by cancelling.
    if (percent <= 0) {
      dialogs_.message(kPercentNotPositive);
      continue;
    }
    break;
  }

  // The percentage applies to the covered amount, not to the whole wage: 2000 at 3.70 gives 74.
  pension = formatPlain(covered * percent / 100);
  // The box now holds this figure as its value: leaving it is no change to ask a period for.
  mainScreen_.m = readAmount(pension.get());
  // This run takes in a raised wage as well, so stop() is not needed on this path.
  recalculate_();
}

}  // namespace nvq
