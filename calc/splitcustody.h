#pragma once
// Split custody: each parent has physical care of some of the children, so each owes the
// other guideline support for the children the other one keeps, and only the difference,
// the offset, is paid.
//
// `split` computes the offset after every recalculation while split-custody mode is on:
// one pass per direction, with the number of support children of that side and the
// parents exchanged by Reverse for the second pass. Whatever happens, the case is put back
// as entered and recalculated, so the calculation state afterwards describes the case as
// entered; only the support box shows the offset. The Split button switches the mode on
// (asking the two counts) and off.
//
// The mode and its results live in the main-screen state: `split` (1 or 2 on), `splitx`
// (children with the custodial parent), `splity` (children with the noncustodial parent),
// `sp1` to `sp6`, `splitgpx`, `splitgpy`, `splitowe` ("NC", "C" or "") and `splitowe1`.
#include <functional>
#include <optional>
#include <string>

#include "calc/calcoutput.h"
#include "calc/calculator.h"
#include "common/calcstate.h"
#include "common/caserecord.h"
#include "common/dialogs.h"
#include "common/mainscreenstate.h"

namespace nvq {

// What split custody asks of the main screen.
class SplitCustodyScreen {
 public:
  virtual ~SplitCustodyScreen() = default;
  // While an amount waits for its period, the period list keeps the focus: true when it
  // has just been given the focus and nothing else may happen.
  virtual bool periodListGuard() = 0;
  // The red "Owed by" line (Label8): shown with a caption, or emptied and hidden.
  virtual void showOwedBy(const std::string& caption) = 0;
  virtual void hideOwedBy() = 0;
  // The Split button's caption (Command20): "Split", "UNSPLIT" or "UnSplit".
  virtual void setSplitCaption(const std::string& caption) = 0;
  // The section list: the focus, and selecting a row as a click would.
  virtual void focusSectionList() = 0;
  virtual void selectSection(int row) = 0;
};

// A number of children typed for one side of split custody.
struct SplitCount {
  enum class Problem { None, NotANumber, TooMany, NotWhole };
  Problem problem = Problem::None;
  int children = 0;
};
// Read as its leading number: 0 or none is no number, above 15 too many, a negative count
// or one with a fraction is not a count of children.
SplitCount readSplitCount(const std::string& answer);

class SplitCustody {
 public:
  // `output` is the support box the calculation writes; `pressReverse` presses the main
  // screen's Reverse button (silent while the mode is on).
  SplitCustody(Calculator& calculator, Caserecord& record, CalcState& state,
               MainScreenState& mainScreen, Dialogs& dialogs, CalcOutput& output,
               SplitCustodyScreen& screen, std::function<void()> pressReverse);

  // The offset, run right after every `calc`. Outside split-custody mode it only hides
  // the owed-by line. While a pass runs (and so while Reverse exchanges the parents inside
  // one), a call does nothing: the handlers that the exchange sets off cannot start a
  // pass within a pass.
  void split();

  // The Split button (Command20): enters the mode with its two questions, or leaves it.
  void splitButton();

  // The number of support children and the visitation bracket cannot change in split
  // mode: true (after the message) when the box that got the focus is locked; the main
  // screen then hides their section and gives the section list the focus.
  bool refuseChange();

  // Split and Reverse can be used only without extraordinary visitation.
  static bool visitationAllowsSplit(const std::string& visitdays);

  // Whether the last offset could be computed (false: one of its calculations failed, and
  // no offset is shown).
  bool lastSplitSucceeded() const { return lastSplitSucceeded_; }
  bool passRunning() const { return passRunning_; }

  static const std::string kExtraordinaryVisitation;
  static const std::string kCountLowered;
  static const std::string kFirstQuestion;
  static const std::string kNotANumber;
  static const std::string kTooMany;
  static const std::string kNotWhole;
  static const std::string kLocked;

 private:
  void enter();
  void leave();
  // Both passes from splitx and splity; false when one of their calculations failed.
  bool passes();
  void offset();
  void clearResults();
  std::optional<SplitCount> askCount(const std::string& prompt);
  void cancelEntering(const Variant& modeBefore, const std::string& countBefore);
  std::string owedByCaption(const char* ncFallback, const char* cFallback) const;

  Calculator& calculator_;
  Caserecord& record_;
  CalcState& state_;
  MainScreenState& mainScreen_;
  Dialogs& dialogs_;
  CalcOutput& output_;
  SplitCustodyScreen& screen_;
  std::function<void()> pressReverse_;
  bool passRunning_ = false;
  bool lastSplitSucceeded_ = true;
};

}  // namespace nvq
