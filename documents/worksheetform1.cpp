// Worksheet Form 1: the main sequence, the every-other-year and shared-custody passes and
// the output.
#include "documents/worksheetform1.h"


#include "documents/buildfailure.h"
#include "documents/rtfheader.h"

namespace nvq {

namespace {

const char* const kTwentyPercentRefusal = "Please use Form #2 while calculating 20% of the gross";

// The heading rows name fonts 1 and 20 and the visitation rows font 2, as the worksheet
// always has; all four numbers are the one face.
const std::string kHeader = lineByLineHeader("\\froman", "\\fs20 ", {1, 2, 20});

const char* const kContinuation = "\\plain\\fs20\\f0 Child Support Guidelines Worksheet (\\i cont'd\\i0)\\par\\par";

// The every-other-year passes put the second year's claims and filing statuses on the
// main screen. When a build stops part-way, this puts the case back as it stood before the
// build (and recalculates, so the figures describe it again) and takes back the pass code.
class PassValuesGuard {
 public:
  PassValuesGuard(Caserecord& r, CalcState& s, CalculationRun& calc)
      : r_(r),
        s_(s),
        calc_(calc),
        dependents1_(r.dependents1.get()),
        dependents2_(r.dependents2.get()),
        filingstatus1_(r.filingstatus1.get()),
        filingstatus2_(r.filingstatus2.get()),
        pass_(s.everyotheryear) {}
  PassValuesGuard(const PassValuesGuard&) = delete;
  PassValuesGuard& operator=(const PassValuesGuard&) = delete;

  void dismiss() { dismissed_ = true; }

  ~PassValuesGuard() {
    if (dismissed_) return;
    s_.everyotheryear = pass_;
    if (r_.dependents1.get() == dependents1_ && r_.dependents2.get() == dependents2_ &&
        r_.filingstatus1.get() == filingstatus1_ && r_.filingstatus2.get() == filingstatus2_)
      return;
    r_.dependents1 = dependents1_;
    r_.dependents2 = dependents2_;
    r_.filingstatus1 = filingstatus1_;
    r_.filingstatus2 = filingstatus2_;
    try {
      calc_();
    } catch (...) {
      // The build's own failure has been reported; a second one here changes nothing.
    }
  }

 private:
  Caserecord& r_;
  CalcState& s_;
  CalculationRun& calc_;
  std::string dependents1_, dependents2_, filingstatus1_, filingstatus2_;
  Variant pass_;
  bool dismissed_ = false;
};

}  // namespace

void WorksheetForm1::runCalculation(int stage) {
  stage_ = stage;
  int error = c_.calc();
  if (error != 0) throw BuildFailure{error};
}

void WorksheetForm1::putOnMainScreen(const std::string& dependents1, const std::string& dependents2,
                                     const std::string& filingstatus1, const std::string& filingstatus2) {
  Caserecord& r = c_.caserecord;
  r.dependents1 = dependents1;
  r.dependents2 = dependents2;
  r.filingstatus1 = filingstatus1;
  r.filingstatus2 = filingstatus2;
}

void WorksheetForm1::worksheetPasses() {
  CalcState& s = c_.calcstate;
  Caserecord& r = c_.caserecord;
  const EveryOtherYearValues& eoy = c_.everyOtherYear;
  for (;;) {
    stage_ = 19111;
    if (r.petitioner.get().empty()) r.petitioner = "C";
    if (r.petitioner.get() == "C") cpetform1();
    else if (r.petitioner.get() == "NC") ncpetform1();
    stage_ = 19111;
    line(kContinuation);
    sectionIII();
    sectionIV();

    stage_ = 813;
    if (s.everyotheryear.num() == 2) {
      s.everyotheryear = 3;
      putOnMainScreen(eoy.thisYearDependents1, eoy.thisYearDependents2, eoy.thisYearFilingstatus1,
                      eoy.thisYearFilingstatus2);
      runCalculation(813);
    }
    if (s.everyotheryear.num() == 1) line("\\page");
    if (s.everyotheryear.num() != 1) return;
    s.everyotheryear = 2;
    putOnMainScreen(eoy.nextYearDependents1, eoy.nextYearDependents2, eoy.nextYearFilingstatus1,
                    eoy.nextYearFilingstatus2);
    runCalculation(813);
  }
}

void WorksheetForm1::doform1() {
  lastOutcome_ = {PreviewResult::Failed, {}};
  if (c_.twentypercent > 0) {
    c_.dialogs.message(kTwentyPercentRefusal);
    return;
  }
  CalcState& s = c_.calcstate;
  SharedCustodyValues& shared = c_.sharedCustody;
  if (s.everyotheryear.num() == 3) s.everyotheryear = 0;
  stage_ = 0;
  try {
    PassValuesGuard guard(c_.caserecord, s, c_.calc);
    runCalculation(0);
    if (c_.mainscreen.splitOn()) {
      int error = c_.split();
      if (error != 0) throw BuildFailure{error};
    }
    s.v = 1;
    const double sharedPass = s.sharedcustody.num();
    if (sharedPass == 2 && shared.fpass1.empty()) {
      // The first pass did not complete (its failure has been reported): a second pass
      // alone would make a document without its header and first worksheet.
      guard.dismiss();
      return;
    }
    if (sharedPass != 2) s.fhh = kHeader;

    worksheetPasses();

    line("\\pard \\tx360");
    // In split custody section III shows both directions and keeps no yearly amount, so
    // there is no offset of the two years to state.
    if (s.everyotheryear.num() == 3 && c_.mainscreen.split.num() != 2) everyOtherYearSummary();
    if (sharedPass == 1) {
      stage_ = 814;
      line("\\page");
      shared.fpass1 = s.fhh;
      s.fhh.clear();
      guard.dismiss();
      return;
    }
    if (sharedPass == 2) {
      stage_ = 814;
      sharedCustodySummary();
    }
    stage_ = 815;
    sectionV();
    sectionVI();
    stage_ = 816;
    swornStatement();
    certificate();
    footer();
    if (sharedPass == 2) {
      shared.fpass2 = s.fhh;
      s.fhh = shared.fpass1 + "\r\n" + shared.fpass2;
    }
    guard.dismiss();
  } catch (...) {
    c_.dialogs.message(documentErrorText(documentkinds::kWorksheetForm1, currentBuildError(), stage_));
    return;
  }
  lastOutcome_ = previewdocument(c_.output(), documentkinds::kWorksheetForm1, s.fhh);
}

}  // namespace nvq
