// Worksheet Form 2: the main sequence, the header and page 1.
#include "documents/worksheetform2.h"

#include "common/format.h"
#include "common/parentfields.h"
#include "common/rtfescape.h"
#include "documents/buildfailure.h"
#include "documents/guidelinefigures.h"
#include "documents/rtfheader.h"

namespace nvq {

namespace {

const char* const kSplitRefusal = "This form cannot be used for Split Custody.";

// The outer brace is left open, so what is appended later belongs to the same RTF document.
const std::string kHeader = std::string("{\\rtf1\\ansi \\deflang1033\\deff0"
                                        "{\\fonttbl{\\f0\\fswiss \\fcharset0 \\fprq2 Times New Roman;}}") +
                            kDocumentMargins + "\\fs18";

// Each \tqr makes the stop after it right-aligned: amounts end at 4400 and 9100, and the right
// column's labels start at 4800.
const char* const kTwoColumns = "\\pard \\tqr\\tx4400\\tx4800\\tqr\\tx9100";
const char* const kTwentyPercentNote = "\\b *Federal Tax, State Tax & FICA calculated to 20% of gross\\b0 ";

std::string money(const Variant& v) { return formatMoney(v.num()); }
std::string money(double v) { return formatMoney(v); }
// Takes a yearly amount: 12000 is printed as 1000 a month.
std::string monthly(double yearly) { return formatGrouped(yearly / 12); }
std::string monthly(const Variant& yearly) { return monthly(yearly.num()); }
// Only 1 counts as ticked. The blank keeps the parentheses from closing up.
std::string tick(int value) { return value == 1 ? "X" : " "; }

}  // namespace

// The stage is recorded before calculating, so a failure is reported under this stage. A nonzero
// code becomes a BuildFailure, which ends the build in doform2().
void WorksheetForm2::runCalculation(int stage) {
  stage_ = stage;
  int error = c_.calc();
  if (error != 0) throw BuildFailure{error};
}

// Calculates first, then appends the parts in printed order, because the rows read the calculated
// figures. The outcome is set to Failed at the start, so the refusal and the error exit both leave
// it that way. Split custody is refused before the case or the last document is touched.
void WorksheetForm2::doform2() {
  lastOutcome_ = {PreviewResult::Failed, {}};
  if (c_.mainscreen.splitOn()) {
    c_.dialogs.message(kSplitRefusal);
    return;
  }
  CalcState& s = c_.calcstate;
  // The text is built apart: a build that fails leaves the last document in `fhh`.
  std::string previous = std::move(s.fhh);
  try {
    runCalculation(900);
    s.v = 2;
    s.fhh = kHeader;
    stage_ = 910;
    pageOne();
    stage_ = 920;
    pageTwoToSectionVIII();
    sectionVIII();  // ends with the case as entered, recalculated
    line("\\par");
    stage_ = 940;
    sectionIX();
    sectionX();
    stage_ = 950;
    closing();
  } catch (...) {
    const int error = currentBuildError();
    // Drops the half-built text and puts the earlier document back.
    s.fhh = std::move(previous);
    c_.dialogs.message(documentErrorText(documentkinds::kWorksheetForm2, error, stage_));
    return;
  }
  // Outside the try block, so a failure in the preview is not reported as a build error and the
  // finished text stays in `fhh`.
  lastOutcome_ = previewdocument(c_.output(), documentkinds::kWorksheetForm2, s.fhh);
}

void WorksheetForm2::pageOne() {
  CalcState& s = c_.calcstate;
  const Caserecord& r = c_.caserecord;
  std::string exhibit;
  // The exhibit is named only when the represented party is exactly one of these two words; with
  // any other value the heading goes without it, even if an exhibit is entered.
  if (!r.exhibit.get().empty()) {
    if (r.represent.get() == "Petitioner") exhibit = "\\tab  Petitioner's Exhibit " + rtfEscape(r.exhibit.get());
    else if (r.represent.get() == "Respondent") exhibit = "\\tab  Respondent's Exhibit " + rtfEscape(r.exhibit.get());
  }
  line("\\qc \\fs18\\f0\\tx2600\\tx7000 \\tab CHILD SUPPORT GUIDELINES WORKSHEET" + exhibit + "\\par");
  // Text from the case record goes through rtfEscape(), since a raw brace or backslash would be
  // read as RTF markup.
  line("\\qc " + rtfEscape(r.form2date.get()) + "\\par");
  line("\\pard \\tx4800\\ql\\plain\\fs18\\f0 Case No: \\par");
  line("\\plain\\fs18\\f0 Docket No: " + rtfEscape(r.docket.get()) + "\\tab Dependents:  " +
       rtfEscape(r.form2dependents.get()) + "\\par");
  // Prints the totals undivided; the gross monthly row further down prints the same two figures
  // divided by 12.
  line(std::string(kTwoColumns) + "\\plain\\fs18\\f0 Noncustodial Parent Income:\\tab " + money(s.ti1) +
       "\\tab Custodial Parent Income:\\tab " + money(s.ti2) + "\\par");
  // Has no \pard, so the tab stops of the row above still hold and the underlined tabs draw a rule
  // across both columns.
  line("\\ul\\tab\\tab\\tab  \\par");
  line("\\pard \\tx4800\\tx9100\\plain\\fs18\\f0\\ul Name: " + rtfEscape(r.name1.get()) + "\\tab Name: " +
       rtfEscape(r.name2.get()) + " \\tab \\ulnone\\par\\par");
  line("\\pard \\tx4800\\plain\\fs18\\f0 Method(s) Used to Determine Income\\tab Method(s) Used to Determine "
       "Income\\par");
  // The `pincsource` fields fill the left column, under `name1`, and the `rincsource` fields the
  // right, under `name2`.
  line("\\pard \\tx4800(" + tick(r.pincsource1check.get()) + ")  Parent's Financial Statement/Verified Income \\tab (" +
       tick(r.rincsource1check.get()) + ")  Parent's Financial Statement/Verified Income\\par ");
  line("\\pard \\tx4800(" + tick(r.pincsource2check.get()) + ")  Other Sources (Net)\\tab (" +
       tick(r.rincsource2check.get()) + ")  Other Sources (Net)\\par");
  line("\\pard \\tx4800(" + tick(r.pincsource3check.get()) + ")  CSRU Median Income\\tab (" +
       tick(r.rincsource3check.get()) + ")  CSRU Median Income\\par\\par");
  // An unset total or an empty text is replaced by 0 in the shared calculation state itself, so
  // the division below and later readers find a number.
  if (s.ti1.isEmpty() || (s.ti1.isText() && s.ti1.str().empty())) s.ti1 = 0;
  if (s.ti2.isEmpty() || (s.ti2.isText() && s.ti2.str().empty())) s.ti2 = 0;
  // A total of 60000 prints here as 5000.
  line(std::string(kTwoColumns) + "Total Gross Monthly Income:\\tab " + money(s.ti1.num() / 12) +
       "\\tab Total Gross Monthly Income:\\tab " + money(s.ti2.num() / 12) + "\\par\\par");
  line("\\pard \\tx4800\\plain\\f0\\fs18  Deductions:\\tab Deductions:\\par\\par");
  deductionRows();
  sectionsOneToFour();
}

// Prints the deductions side by side, noncustodial parent on the left. Most rows come from a table
// and have the same label in both columns; the child care and additional dependents rows differ
// between the columns and are written out by hand.
void WorksheetForm2::deductionRows() {
  const CalcState& s = c_.calcstate;
  const bool twenty = c_.twentypercent > 0;
  const TwentyPercentFlags* flags = c_.twentyPercentFlags;
  // The note needs the 20% calculation to be on, the flags to be present and this parent's own
  // flag to be 1. The pointer may be null, so it is tested before use.
  const bool noncustodial20 = twenty && flags && flags->twentypercentnc == 1;
  const bool custodial20 = twenty && flags && flags->twentypercentc == 1;
  // This row is written even without a note, as an empty line. \fs counts half-points, so \fs14 is
  // 7-point type.
  add(std::string(twenty ? "\\plain\\f0\\fs14 " : "") + (noncustodial20 ? kTwentyPercentNote : "") + "\\tab" +
      (custodial20 ? kTwentyPercentNote : "") + "\\par");

  // The label is converted to std::string because a string_view cannot be joined to a string with
  // +.
  auto pair = [&](std::string_view label, const std::string& left, const std::string& right) {
    line(std::string(kTwoColumns) + "\\plain\\f0\\fs18  " + std::string(label) + "\\tab " + left + "\\tab " +
         std::string(label) + "\\tab " + right + "\\par\\par");
  };
  auto text = [&](const char* settings, const std::string& pieces) { line(std::string(settings) + pieces); };
  const ParentValues noncustodial = parentValues(c_.caserecord, c_.calcstate, Which::Noncustodial),
                     custodial = parentValues(c_.caserecord, c_.calcstate, Which::Custodial);
  for (const ParentRow& row : kForm2DeductionRows) {
    // The caption's lines but its last stand above the row, in both columns.
    std::string_view caption = row.caption;
    // A caption "A\nB" prints "A" on a line of its own, then leaves "B" to share the line with the
    // amounts. Removing `end + 1` characters takes the line break away too.
    for (std::size_t end = caption.find('\n'); end != std::string_view::npos; end = caption.find('\n')) {
      const std::string above(caption.substr(0, end));
      text("\\pard \\tx4800", "\\plain\\f0\\fs18  " + above + "\\tab " + above + "\\par");
      caption.remove_prefix(end + 1);
    }
    // The table's amounts are yearly and are divided by 12 here.
    pair(caption, monthly(rowAmount(row, noncustodial)), monthly(rowAmount(row, custodial)));
  }
  // Not symmetric: the custodial column carries the net child care expense.
  text("\\pard \\tx4800", "\\plain\\f0\\fs18  Qualified Additional\\tab Actual Child Care Expense\\par");
  // The two columns run out of step from here: the left amount stands on this line, while the
  // right caption continues and gets its amount on the next.
  text("\\pard \\tqr\\tx4400\\tx4800", "\\plain\\f0\\fs18  Dependents Deduction:\\tab " + monthly(s.add1) +
                                            "\\tab Due to Employment (less the\\par");
  text("\\pard \\tx4800\\tqr\\tx9100",
       "\\plain\\f0\\fs18\\tab appropriate inc. tax credit):\\tab " + monthly(s.ncce2) + "\\par\\par");
  text("\\pard \\tx4800", "\\plain\\f0\\fs18 \\tab Qualified Additional\\par");
  // The custodial parent's own dependents deduction comes below the child care expense, with a
  // leading tab to pass over the left column.
  text("\\pard \\tx4800\\tqr\\tx9100", "\\plain\\f0\\fs18 \\tab Dependents Deduction:\\tab " + monthly(s.add2) +
                                           "\\par\\par");
  // Not divided by 12, unlike the rows above: these totals are already monthly.
  line(std::string(kTwoColumns) + "\\plain\\f0\\fs18  Total Net Monthly Income:\\tab " + money(s.nmi1) +
       "\\tab Total Net Monthly Income:\\tab " + money(s.nmi2) + "\\par\\par");
}

// Ends page 1 and opens page 2, so what is appended next falls under the continued heading.
void WorksheetForm2::sectionsOneToFour() {
  const CalcState& s = c_.calcstate;
  const Caserecord& r = c_.caserecord;
  line("\\pard \\tx360\\tqr\\tx6200\\plain\\f0\\fs18  I.\\tab Noncustodial Parent's Total Net Monthly Income:\\tab " +
       money(s.nmi1) + "\\par\\par");
  line("\\pard \\tx360\\tqr\\tx6200\\plain\\f0\\fs18 \\tab Custodial Parent's Total Net Monthly Income:\\tab " +
       money(s.nmi2) + "\\par");
  line("\\pard \\tx360\\plain\\f0\\fs18  II.\\tab Number of Children for Whom Support is Sought: " +
       rtfEscape(r.childrenforsupport.get()) + "\\par\\par");
  line("\\pard \\tx360\\tqr\\tx6200\\plain\\f0\\fs18  III.\\tab Guidelines Percentage/Specified Dollar Amount:\\tab " +
       money(s.msa) + "\\par\\par");
  // Uses add() and not line(), because the optional notes below continue this same row.
  add("\\pard \\tx360\\tx1500\\tx2000\\tx4000\\tqr\\tx5200\\plain\\f0\\fs18\\ql IV. \\tab  " + percentNumber(s.gp) +
      "% \\tab x \\tab " + money(s.nmi1) + " \\tab = \\tab " + money(s.msa));
  if (s.mincs.num() == 1 || s.maxcs.num() == 1) add(" (minimum)");
  // Twelve months over 52 weeks: 520 a month gives 6240 / 52 = 120 a week.
  if (c_.options.showweekly == 1)
    line(" per month or " + money(12 * s.msa.num() / 52) + " per week\\par");
  // Ends the row when no weekly amount was printed; after a weekly amount, which ends its own row,
  // it leaves a blank line.
  line("\\par");
  line("\\pard \\tx360\\tx2000\\tx4500\\plain\\f0\\fs18 \\tab Percentage\\tab Noncustodial Parent's\\tab Guideline "
       "Amount\\par");
  // Has no stop at 360, so its first tab lands at 2000, directly under "Noncustodial Parent's".
  line("\\pard \\tx2000\\tx4500\\plain\\fs18\\f0 \\tab Net Monthly Income\\tab of Child Support\\par\\par");
  // The centring stays in force until the next \pard, so the text that follows must begin with one
  // to return to the left margin.
  line("\\page\\plain\\f0\\fs18 \\qc CHILD SUPPORT GUIDELINES WORKSHEET (continued)\\par\\par");
}

}  // namespace nvq
