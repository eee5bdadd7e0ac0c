// The ANALYSIS command: the report's sections, the effects of each way of claiming the
// children as tax dependents, the warnings, and its output.
#include "common/format.h"
#include "common/rtfescape.h"
#include "documents/analysisreport.h"
#include "documents/buildfailure.h"
#include "documents/casevaluesguard.h"
#include "documents/guidelinefigures.h"
#include "documents/rtfheader.h"
#include "common/settingsfiles.h"

namespace nvq {

namespace {

// Two right-aligned tab stops, at 5000 and 7500 twips, so figures of different lengths line up at
// their right ends. The setting carries on to the following paragraphs, so effects() writes it
// once ahead of all the rows.
const char* const kTwoColumns = "\\pard \\tqr\\tx5000\\tqr\\tx7500";

// Stages named in the message.
constexpr int kSectionsStage = 600;
constexpr int kEffectsStage = 610;
constexpr int kPutBackStage = 620;
constexpr int kWarningsStage = 630;
constexpr int kClosingStage = 640;

// Tells whether a change by the given rate would carry the income across a cutoff. At 3%, 980
// rises to 1009.4 and reaches 1000, and 1020 falls to 989.4 and drops below it. An income exactly
// on a cutoff is not near that cutoff in either direction.
bool nearCutoff(double income, const std::vector<double>& cutoffs, double rate, bool increase) {
  for (double c : cutoffs) {
    if (increase && income < c && income + rate * income >= c) return true;
    if (!increase && income > c && income - rate * income < c) return true;
  }
  return false;
}

// The steps are uneven: 100 apart from 500 to 1000, then 1000 apart up to 10000.
const std::vector<double>& noncustodialCutoffs() {
  static const std::vector<double> cutoffs = {500,  600,  700,  800,  900,  1000, 2000, 3000,
                                              4000, 5000, 6000, 7000, 8000, 9000, 10000};
  return cutoffs;
}

const std::vector<double>& custodialCutoffs() {
  static const std::vector<double> cutoffs = [] {
    std::vector<double> c;
    for (int i = 100; i <= 10000; i += 100) c.push_back(i);
    return c;
  }();
  return cutoffs;
}

}  // namespace

// Notes the stage before calculating, so that a failure is reported under the right one. A nonzero
// code becomes a BuildFailure, which leaves the section being written and is caught in
// pressAnalysis.
void AnalysisReport::runCalculation(int stage) {
  stage_ = stage;
  int error = c_.calc();
  if (error != 0) throw BuildFailure{error};
}

// Gathers the report in text_ and hands it to s.fhh and the preview only when every section is
// written. The outcome starts as Failed and is replaced by the last statement, so each earlier
// exit reports failure. An exception from any section ends in one message that names the stage
// reached.
void AnalysisReport::pressAnalysis() {
  lastOutcome_ = {PreviewResult::Failed, {}};
  CalcState& s = c_.calcstate;
  Caserecord& r = c_.caserecord;
  text_.clear();
  try {
    s.v = 6;
    runCalculation(kSectionsStage);
    text_ = std::string("{\\rtf1\\ansi \\deflang1033\\deff0{\\fonttbl{\\f0\\fswiss \\fcharset0 \\fprq2 Times New Roman;}}") +
            kDocumentMargins + "{\\colortbl ;\\red0\\green0\\blue128;\\red255\\green0\\blue0;}";
    incomeAndFederal();
    iowaFicaAndDeductions();
    if (c_.mainscreen.splitOn()) splitCustody();
    else guidelineAmount();

    stage_ = kEffectsStage;
    {
      // The passes try each division of the claimed children; the claims go back as
      // entered, recalculated, however the section ends.
      CaseValuesGuard guard(c_.calc, {&r.dependents1, &r.dependents2});
      effects();
      // Changed before the restore, so an error in the recalculation there is not reported as one
      // of the passes.
      stage_ = kPutBackStage;
      s.old1 = 0;
      s.old2 = 0;
      if (int error = guard.restore(); error != 0) throw BuildFailure{error};
    }
    // Must follow the guard's block: the warnings read the claims and net incomes, which have to
    // be those of the case as entered and not those of the last pass.
    stage_ = kWarningsStage;
    warnings();
    stage_ = kClosingStage;
    closingNotes();
    line("\\par");
    line("\\par");
    // Closes the group opened by the RTF header at the start of text_.
    add("}");
  } catch (...) {
    // Unwinding has already destroyed the guard when control gets here from the effects section.
    // The half-built text is dropped and no preview is opened.
    const int error = currentBuildError();
    s.old1 = 0;
    s.old2 = 0;
    text_.clear();
    c_.dialogs.message(documentErrorText(documentkinds::kAnalysis, error, stage_));
    return;
  }
  s.fhh = std::move(text_);
  // A moved-from string has unspecified content, so it is emptied explicitly.
  text_.clear();
  lastOutcome_ = previewdocument(c_.output(), documentkinds::kAnalysis, s.fhh);
}

void AnalysisReport::effects() {
  const Caserecord& r = c_.caserecord;
  line("\\par");
  rule(false);
  line("\\plain\\fs20\\f0\\b EFFECTS OF CLAIMING THE CHILDREN AS TAX DEPENDENTS\\b0\\par");
  line("\\par");
  add(kTwoColumns);
  const char* refusal = nullptr;
  if (c_.mainscreen.splitOn())
    refusal = "\\plain\\fs20\\f0   This analysis is not provided for split custody.\\par";
  else if (extraordinaryVisitation(r.visitdays.get()))
    refusal = "\\plain\\fs20\\f0   This analysis is not provided with extraordinary visitation.\\par";
  else if (r.lockcredits.get() == 1)
    refusal = "\\plain\\fs20\\f0   This analysis is not provided when the tax credits cannot be updated.\\par";
  else if (!r.fedtaxoverride1.get().empty() || !r.statetaxoverride1.get().empty() || !r.ficaoverride1.get().empty() ||
           !r.fedtaxoverride2.get().empty() || !r.statetaxoverride2.get().empty() || !r.ficaoverride2.get().empty())
    refusal = "\\plain\\fs20\\f0   This analysis is not provided when tax overrides are used.\\par";
  // The tests above form a chain, so one reason is printed even when several apply: split custody
  // together with tax overrides gives the split custody line. Refusing returns before any claim is
  // changed.
  if (refusal) {
    line(refusal);
    return;
  }
  dependentsPasses();
}

// Recalculates the case once for each way of dividing the claimed children and prints the figures
// of each pass. Claims of 2 and 1 make a total of 3 and four passes: 0 and 3, 1 and 2, 2 and 1, 3
// and 0. A total of 0 still gives one pass. If a pass throws, the lines at the end that put the
// claims back are skipped, and the guard in pressAnalysis does that work.
void AnalysisReport::dependentsPasses() {
  Caserecord& r = c_.caserecord;
  CalcState& s = c_.calcstate;
  s.old1 = r.dependents1.get();
  s.old2 = r.dependents2.get();
  const double total = readAmount(r.dependents1.get()) + readAmount(r.dependents2.get());
  for (double k = 0; k <= total; ++k) {
    const std::string noncustodial = numberText(k), custodial = numberText(total - k);
    r.dependents1 = noncustodial;
    r.dependents2 = custodial;
    runCalculation(kEffectsStage);
    // Read at once, since the next pass calculates over the same fields.
    const double nmi1 = s.nmi1.num(), nmi2 = s.nmi2.num(), msa = s.msa.num();
    line("\\plain\\fs20\\f0 Noncustodial claims " + noncustodial + " and custodial claims " + custodial + "\\par");
    valueRow("\\plain\\fs20\\f0 Net Monthly Income\\tab ", nmi1, nmi2, false);
    line("\\plain\\fs20\\f0 Monthly Child Support Amount\\tab " + analysisValue(msa) + "\\par");
    // Moves the support from one parent's net income to the other's: 3000 and 2000 with support of
    // 500 become 2500 and 2500.
    valueRow("\\plain\\fs20\\f0 Actual Monthly Income\\tab ", nmi1 - msa, nmi2 + msa, true, "\\par\\par");
    line("");
  }
  // Puts back the claims but not the figures calculated from them; those still belong to the last
  // pass until pressAnalysis calls guard.restore().
  r.dependents1 = s.old1.str();
  r.dependents2 = s.old2.str();
}

void AnalysisReport::warnings() {
  const Caserecord& r = c_.caserecord;
  const CalcState& s = c_.calcstate;
  line("");
  rule(false);
  line("\\plain\\fs20\\f0\\b WARNINGS AND PRECAUTIONS\\b0 \\par");
  line("");
  int count = 0;
  // Writes the note when its condition holds and counts it as a finding. A note passed with counts
  // as false is information only, so the line saying that nothing unusual was found can still
  // follow it.
  auto warn = [&](bool condition, const char* note, bool counts = true) {
    if (!condition) return;
    line(note);
    if (counts) ++count;
  };
  // Any text in the field counts as an expense entered, even a 0.
  const bool care1 = !r.ccexpense1.get().empty(), care2 = !r.ccexpense2.get().empty();
  warn(r.dependents1.get() == "0" && r.dependents2.get() == "0",
       "Neither parent has claimed a child as a tax dependent\\par");
  warn(care1, " - Noncustodial parent has claimed Child Care Expenses\\par");
  warn(care1 && r.ccchildren1.get() == "0", "\\plain\\fs20\\f0 - Noncustodial claimed Child Care Expense for no children\\par");
  warn(care2 && r.ccchildren2.get() == "0", "\\plain\\fs20\\f0 - Custodial parent shows Child Care Expense for no children.\\par");
  warn(care2 && readAmount(r.wage2.get()) + readAmount(r.selfemp2.get()) == 0,
       "\\plain\\fs20\\f0 - Note that only earned income is used to calculate child care tax credits\\par");
  warn(readAmount(r.dependents1.get()) > 0 && readAmount(r.fedcredit1.get()) == 0,
       "\\plain\\fs20\\f0 - Noncustodial tax dependent but no additional child tax credit\\par");
  warn(readAmount(r.dependents2.get()) > 0 && readAmount(r.fedcredit2.get()) == 0,
       "\\plain\\fs20\\f0 - Custodial tax dependent but no additional child tax credit\\par");
  warn(extraordinaryVisitation(r.visitdays.get()),
       "Some functions, such as determining split custody and reversing all information, are not available with "
       "extended visitation.\\par",
       false);

  bool noncustodialNear = false, custodialNear = false;
  // Split custody skips the cutoff tests and leaves both flags false, so the closing lines then
  // depend on the count alone.
  if (!c_.mainscreen.splitOn()) {
    const double n = s.nmi1.num(), m = s.nmi2.num();
    // The parents are tested at different rates. At 2950 the noncustodial 3% gives 3038.5 and
    // crosses 3000, while the custodial 1% gives 2979.5 upward and 2920.5 downward and crosses
    // nothing.
    const bool ncUp = nearCutoff(n, noncustodialCutoffs(), 0.03, true);
    const bool ncDown = nearCutoff(n, noncustodialCutoffs(), 0.03, false);
    const bool cUp = nearCutoff(m, custodialCutoffs(), 0.01, true);
    const bool cDown = nearCutoff(m, custodialCutoffs(), 0.01, false);
    if (ncUp) line(" * A 3% or less increase in Noncustodial income could change child support\\par\\par");
    if (ncDown) line(" * A 3% or less decrease in Noncustodial income could change child support\\par\\par");
    if (cUp) line(" * A 1% or less increase in Custodial income could change child support\\par\\par");
    if (cDown) line(" * A 1% or less decrease in Custodial income could change child support\\par");
    noncustodialNear = ncUp || ncDown;
    custodialNear = cUp || cDown;
  }
  // The cutoff lines are not part of count, so both flags have to be tested here as well.
  if (count == 0 && !noncustodialNear && !custodialNear)
    line("\\plain\\fs20\\f0 No unusual information was found.\\par");
  if (noncustodialNear && custodialNear)
    line(" * Both net monthly incomes are near percentage cutoffs points in the tables.\\par  * Child support could "
         "change significantly if either of these income levels change\\par");
}

void AnalysisReport::closingNotes() {
  const CalcState& s = c_.calcstate;
  // A missing or unreadable setting gives no note: updates count as on.
  if (!automaticUpdatesOn(c_.mainscreen.startdir))
    line("Note: The automatic update feature in this program has been turned off.\\par");
  const double nmi1 = s.nmi1.num(), nmi2 = s.nmi2.num();
  // This note and the next exclude each other: one needs an income of 0, the other needs both
  // above 0.
  if (nmi1 == 0 || nmi2 == 0)
    line("If a parent has no income 'Uncovered Medical Percentage' will not be displayed.\\par");
  // The text has no \par of its own; the ones pressAnalysis writes next end its paragraph.
  if (nmi1 > 0 && nmi2 > 0 && c_.options.showmedpercent != 1)
    add("Display of Uncovered Medical Expenses percentage in worksheets has been turned off.");
}

}  // namespace nvq
