#pragma once
// The IPERS helper: employees covered by IPERS pay a fixed percentage of their covered
// wages as a mandatory pension, one of the guideline deductions. The helper asks for the
// covered wages and the percentage and writes the yearly pension into that parent's
// "Mandatory Pension" box, raising the parent's wages when the covered wages are higher.
//
// It leaves nothing pending behind on any path: `ip` is back at 0 and no box waits for a
// period choice. The pension it writes counts as the box's current value, so leaving the
// box afterwards asks no period for it, while a pension typed later is handled as typed.
#include <functional>
#include <string>

#include "common/caserecord.h"
#include "common/dialogs.h"
#include "common/mainscreenstate.h"

namespace nvq {

// What the helper asks of the main screen.
class IpersScreen {
 public:
  virtual ~IpersScreen() = default;
  // While an amount waits for its period, the period list keeps the focus: true when it
  // has just been given the focus and nothing else may happen.
  virtual bool periodListGuard() = 0;
  virtual void focusSectionList() = 0;
  // The parent's pension box: Text12 (1) or Text20 (2).
  virtual void focusPensionBox(int parent) = 0;
};

class Ipers {
 public:
  // `recalculate` runs the calculation and then the split-custody offset.
  Ipers(Caserecord& record, MainScreenState& mainScreen, Dialogs& dialogs, IpersScreen& screen,
        std::function<void()> recalculate);

  // The IPERS buttons: Command18 (parent 1, noncustodial) and Command19 (parent 2).
  void button(int parent);

  // `ipers`: works for the parent that `ip` names (1 or 2); anything else does nothing.
  void ipers();

  static constexpr double kDefaultPercent = 3.70;
  static constexpr double kMaximumPercent = 15.3;

  static std::string questionTitle(int parent);
  static std::string question(int parent);
  static std::string wagesPrompt(int parent);
  static std::string incomeUpdated(int parent);
  static const std::string kPercentPrompt;
  static const std::string kNoDollarSigns;
  static const std::string kPercentTooLarge;
  static const std::string kPercentNotPositive;

 private:
  Caserecord& record_;
  MainScreenState& mainScreen_;
  Dialogs& dialogs_;
  IpersScreen& screen_;
  std::function<void()> recalculate_;
};

}  // namespace nvq
