#pragma once
// Reverse: the two parents of the case change places. Every value entered for the
// noncustodial parent moves to the custodial parent and back, so that the same two people
// can be computed with their roles exchanged. The user presses it to prepare worksheets for
// either outcome; split custody and shared custody press it twice from code to compute the
// mirrored case and put the case back.
//
// Two presses give back exactly the case as entered, and after the recalculation the
// calculation state is the one the case had before.
#include <functional>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "common/calcstate.h"
#include "common/caserecord.h"
#include "common/dialogs.h"
#include "common/mainscreenstate.h"

namespace nvq {

// One exchanged pair of case-record fields: the noncustodial and the custodial value.
struct ReversedPair {
  const char* noncustodial;
  const char* custodial;
};

// The pairs in the order in which they are exchanged. The order matters to the windows:
// a check box set from code runs its click behaviour as it changes.
const std::vector<ReversedPair>& reversedPairs();

// The exchange itself: `petitioner` flips between "NC" and "C" (any other value stays),
// then every pair swaps its two values. The surtax rates of the last run (`ncstsp`,
// `cstsp`) go with their districts.
void exchangeParents(Caserecord& record, CalcState& state);

// What Reverse asks of the main screen.
class ReverseScreen {
 public:
  virtual ~ReverseScreen() = default;
  // While an amount waits for its period, the period list keeps the focus: true when it
  // has just been given the focus and nothing else may happen.
  virtual bool periodListGuard() = 0;
  // The section list's selected row, and selecting a row as a click would.
  virtual int sectionRow() = 0;
  virtual void selectSection(int row) = 0;
  // The role summary of the two parents.
  virtual void ident() = 0;
};

class Reverse {
 public:
  // `split` is the split-custody offset, run after the closing recalculation of a press
  // by the user.
  Reverse(Caserecord& record, CalcState& state, const MainScreenState& mainScreen,
          Calculator& calculator, Dialogs& dialogs, ReverseScreen& screen,
          std::function<void()> split);

  // The Reverse button (Command17): asks, exchanges, recalculates and tells the user.
  // Silent while split-custody mode is on or a shared-custody pass runs: no question, no
  // message, no change of section and no split-custody pass, just the exchange and two
  // recalculations. A press made while a press is running (by a handler that the exchange
  // sets off) does nothing.
  void press();

  // True from the exchange to the end of a press.
  bool running() const { return running_; }

  // Whether a press now would be silent.
  bool silent() const;

  static constexpr const char* kQuestionTitle = "Reversing Information";
  static const std::string kQuestion;
  static const std::string kDone;
  static const std::string kChildCareWarning;

 private:
  Caserecord& record_;
  CalcState& state_;
  const MainScreenState& mainScreen_;
  Calculator& calculator_;
  Dialogs& dialogs_;
  ReverseScreen& screen_;
  std::function<void()> split_;
  bool running_ = false;
};

}  // namespace nvq
