// Worksheet Form 2, page 2: sections V to X, the oath, the certificate and the footer.
#include <algorithm>

#include "caseinfo/childlist.h"
#include "common/format.h"
#include "common/rtfescape.h"
#include "common/textcase.h"
#include "documents/buildfailure.h"
#include "documents/casevaluesguard.h"
#include "documents/guidelinefigures.h"
#include "documents/worksheetform2.h"

namespace nvq {

namespace {

// Writes the second page of Form 2 as RTF text, from the visitation adjustment to the signatures.
// Most of it prints figures that the calculation has already left in the calculation state, but
// sectionVIII() lowers the number of children in the case and recalculates to show what support
// would become. It puts the case back before it returns, since sectionX() reads incomes from the
// same state. visitationBlock() serves both section V and the reduced runs, and prints whichever
// calculation is current. closing() ends the RTF group and has to come last.
std::string money(const Variant& v) { return formatMoney(v.num()); }
std::string money(double v) { return formatMoney(v); }

// Used for the affiant and for the attorney; both paragraphs set their stops at 360 and 4000
// before it, where the date and the signature line begin.
const std::string kDateAndSignature = "\\plain\\f0\\fs18\\tab Date:  " + std::string(24, '_') + "\\tab " +
                                      std::string(39, '_') + "\\par";
// One signature line with date for a preparer; closing() prints it twice.
const std::string kPreparerLine = std::string(31, '_') + "       Date: " + std::string(24, '_') + "\\par\\par\\par";

}  // namespace

void WorksheetForm2::pageTwoToSectionVIII() {
  const CalcState& s = c_.calcstate;
  const Caserecord& r = c_.caserecord;
  const std::string settings = "\\pard \\tx360\\tx1500\\tx2000\\tx3800\\tx4500\\pard \\tx360";
  // The heading states at once whether there is an adjustment. visitationBlock() does not test
  // this itself, so the test belongs to its callers.
  if (!adjustForVisitation(s, r).applies) {
    line(settings + "\\plain\\f0\\fs18 V.\\tab Extraordinary Visitation Adjustment - None\\par\\par");
  } else {
    line(settings + "\\plain\\f0\\fs18 V.\\tab Extraordinary Visitation Adjustment\\par\\par");
    visitationBlock();
  }
  line("\\pard \\tx360\\plain\\f0\\fs18 VI.\\tab Deviations: " + rtfEscape(r.deviations.get()) + "\\par\\par");
  line("\\pard \\tx360\\plain\\f0\\fs18 VII.\\tab Recommended Amount of Support: " +
       rtfEscape(r.requestedsupportamt.get()) + "\\par\\par");
  // Accrued support is not calculated here; the line refers to the attachment with a blank where
  // the amount would stand.
  line("\\pard \\tx360\\plain\\f0\\fs18 VII-a. Recommended Amount of Accrued Support: $" + std::string(21, ' ') +
       "See attachment \\par\\par");
  line("\\pard \\tx360\\plain\\f0\\fs18 VIII.\\tab Changes in Support Obligation as Number of Children "
       "Entitled\\par");
  line("\\pard \\tx360\\plain\\fs18\\f0 \\tab to Support Changes (Based on present income guidelines):\\par\\par");
}

// For the number of children the case holds at the moment, with the figures of its own
// calculation.
void WorksheetForm2::visitationBlock() {
  const CalcState& s = c_.calcstate;
  const Caserecord& r = c_.caserecord;
  const std::string& visitdays = r.visitdays.get();
  // Worked out afresh from the current state, not handed in by the caller, so in a reduced run the
  // figures belong to the reduced number of children.
  const VisitationAdjustment adj = adjustForVisitation(s, r);
  line("\\pard \\tx360\\tx720\\tqr\\tx6000\\plain\\f0\\fs18 \\tab A.\\tab Guideline amount of child support\\tab " +
       money(s.msa) + "\\par");
  line("\\pard \\tx360\\tx720\\plain\\f0\\fs18 \\tab B.\\tab Number of court-ordered visitation overnights\\par");
  line("\\pard \\tx720\\tqr\\tx6000\\plain\\f0\\fs18\\tab with the non-custodial parent:\\tab " + rtfEscape(visitdays) +
       "\\par");
  line("\\pard \\tx360\\tx720\\tqr\\tx6000\\plain\\f0\\fs18 \\tab C.\\tab Extraordinary Visitation Adjustment "
       "Percentage:\\tab " +
       formatPercent(adj.percent / 100.0) + "\\par");
  line("\\pard \\tx360\\tx720\\tqr\\tx6000\\plain\\f0\\fs18 \\tab D.\\tab Extraordinary Visitation Adjustment\\tab " +
       money(adj.reduction) + "\\par");
  line("\\pard \\tx360\\tx720\\tqr\\tx6000\\plain\\f0\\fs18 \\tab E.\\tab Guideline Amount Adjusted for Extraordinary "
       "Visitation\\tab " +
       money(adj.adjusted) + "\\par");
  // Marks that the adjusted amount is the guideline minimum and not simply the amount less the
  // reduction.
  if (adj.minimum) add(" (Minimum)\\par");
  if (c_.options.showweekly == 1)
    line("\\pard \\tx720\\tqr\\tx6000\\plain\\f0\\fs18\\tab Guideline Weekly Amount - Adjusted\\tab " +
         money(12 * adj.adjusted / 52) + "\\par");
  line("\\par");
}

void WorksheetForm2::sectionVIII() {
  stage_ = 930;
  Caserecord& r = c_.caserecord;
  CalcState& s = c_.calcstate;
  // Keeps the number of children as entered, before the runs below change it.
  s.old1 = r.childrenforsupport.get();
  // The runs lower the number of children; it goes back, recalculated, however the
  // section ends.
  CaseValuesGuard guard(c_.calc, {&r.childrenforsupport});
  // With one child there is no smaller number left to show. Otherwise there are at most two runs:
  // 3 children give runs for 2 and 1, while 2 children give one run, for 1.
  if (readAmount(r.childrenforsupport.get()) == 1) {
    line("\\pard \\tx720\\plain\\f0\\fs18\\tab None\\par");
  } else {
    fewerChildrenRun(false);
    stage_ = 930;
    // Reads the count that the first run left behind, not the one entered. When that has come down
    // to 1, the second run is skipped.
    if (readAmount(r.childrenforsupport.get()) != 1) fewerChildrenRun(true);
  }
  stage_ = 935;
  // Restoring here, and not just when the guard goes out of scope, yields the error code of the
  // recalculation, so a failure stops the build. It also gives sectionX() the incomes of the real
  // case again.
  if (int error = guard.restore(); error != 0) throw BuildFailure{error};
}

// Lowers the number of children by one, recalculates and prints the result. The change stays in
// the case, so the second run continues from the first: 3 becomes 2, then 1. `second` selects the
// item numbers VIII-c and VIII-d in place of VIII-a and VIII-b, and some spacing.
void WorksheetForm2::fewerChildrenRun(bool second) {
  Caserecord& r = c_.caserecord;
  CalcState& s = c_.calcstate;
  const double fewer = readAmount(r.childrenforsupport.get()) - 1;
  // The new count has to be in the case before runCalculation(), which takes its input from there.
  r.childrenforsupport = numberText(fewer);
  runCalculation(second ? 932 : 931);
  // Below one child no support is due, so the figures are cleared after the calculation, which
  // would otherwise overwrite them. A count that would come to -1 is shown as 0.
  if (fewer <= 0) {
    s.msa = 0;
    s.nmi1 = 0;
    s.gp = 0;
    r.childrenforsupport = "0";
  }
  // Percentage and count are read after the calculation and the clearing above, so that they match
  // the amounts printed with them.
  const std::string percent = percentNumber(s.gp);
  const std::string children = rtfEscape(r.childrenforsupport.get());
  const bool adjusts = adjustForVisitation(s, r).applies;
  if (second) line("\\pard \\tx720\\tx2000");
  line("\\pard \\tx720\\tx2000\\plain\\f0\\fs18\\tab\\ul Number of children\\ulnone :  " + children + "\\par\\par");
  line(std::string("\\plain\\f0\\fs18\\tab ") + (second ? "VIII-c." : "VIII-a.") +
       " Guideline Percentage/Specified Dollar Amount:  " + percent + "%\\par\\par");
  // Sets out percentage X income = amount, for example 30% X 2,000 = 600. The amount is the
  // calculated one and is not multiplied here, as the item may also be a specified dollar amount.
  std::string formula = std::string("\\pard \\tx720\\tx1500\\tx2000\\tx4000\\tqr\\tx5500 \\tab ") +
                        (second ? "VIII-d." : "VIII-b.") + " \\tab " + percent + "%\\tab" +
                        (second ? " X" : std::string(17, ' ') + "X") + "\\tab " + money(s.nmi1) + "\\tab =  \\tab " +
                        money(s.msa);
  if (second) add(formula);
  else line(formula);
  if (!adjusts) {
    line("\\par");
  } else {
    const VisitationAdjustment adj = adjustForVisitation(s, r);
    // Continues the paragraph of the formula, so the adjusted amount, the minimum note and the
    // weekly amount share its line. The \par after them ends it.
    line("  /  " + money(adj.adjusted) + " Adjusted");
    if (adj.minimum) {
      if (second) add(" (minimum)");
      else line(" (minimum)");
    }
    if (c_.options.showweekly == 1) line(" (" + money(12 * adj.adjusted / 52) + " Weekly)");
    line("\\par");
  }
  line("\\pard \\tx1500\\tx1800\\tx2000\\tx2400\\tx2800\\tx3200\\tx3600\\tx4000\\tx4300\\plain\\f0\\fs18\\tab "
       "Percentage\\tab\\tab\\tab\\tab Noncustodial Parent's\\tab Guideline Amount\\par");
  line("\\plain\\f0\\fs18\\tab\\tab\\tab\\tab\\tab\\tab\\tab Net Monthly Income\\tab of Child Support\\par\\par");
  if (!adjusts) {
    line("\\par");
  } else {
    line(std::string("\\tx720\\plain\\f0\\fs18 \\tab ") + (second ? "VIII-d(1)." : "VIII-b(1).") +
         "  EXTRAORDINARY VISITATION ADJUSTMENT \\par");
    // The calculation state still holds this run's figures, so the block describes the reduced
    // number of children.
    visitationBlock();
  }
}

void WorksheetForm2::sectionIX() {
  const std::vector<std::string>& rows = c_.caserecord.qadclist.get();
  line("\\pard \\tx360\\plain\\f0\\fs18 IX.\\tab *Qualified Additional Dependent Deduction:\\par");
  // Without any rows the section consists of this one sentence, and the column headings are left
  // out.
  if (rows.empty()) {
    line("\\pard \\tx720\\par \\tab (No information about Qualified Dependent children given)\\par");
    return;
  }
  // The stops of the legend over the answer column. Each line names one way of establishing
  // paternity, and the bars lead down from the names already given, so every line has one bar more
  // than the line before.
  const char* const stops = "\\pard \\tx4300\\tx4500\\tx4700\\tx4900\\tx5020";
  line("\\pard\\tx720\\tx2000\\tx3500\\tx5000\\tx6500\\tx8000\\plain\\f0\\fs18 \\tab Child's Name  Whose Child"
       "              Date of Birth             Paternity Establishment Method\\par");
  add(std::string(stops) + "\\plain\\f0\\fs18 \\tab Court or Administrative Order\\par");
  add(std::string(stops) + "\\plain\\f0\\fs18 \\tab |\\tab In Court Statement or Consent\\par");
  add(std::string(stops) + "\\plain\\f0\\fs18 \\tab |\\tab |\\tab Paternity Affidavit\\par");
  add("\\pard\\f0\\fs18 \\tx4300\\tx4500\\tx4700\\tx4900\\tx5020\\plain\\f0\\fs18 \\tab |\\tab |\\tab |\\tab Child "
      "Born During Marriage\\par");
  line(std::string(stops) + "\\plain\\f0\\fs18 \\tab |\\tab |\\tab |\\tab |\\par");
  // Stops for the rows that follow: name at 720, birth date at 3400, answers at 4200. The rows
  // contain no \pard and so keep them.
  add("\\pard \\tx720\\tx3400\\tx4200");
  for (const std::string& row : rows) {
    // By the row's columns: a name with a "/" in it must not be taken for the date.
    const ChildRowParts child = childRowParts(row);
    line("\\plain\\f0\\fs18 \\tab " + rtfEscape(child.name) + "\\tab " + rtfEscape(child.birthDate) + "\\tab " +
         rtfEscape(child.answers) + "\\par");
  }
}

void WorksheetForm2::sectionX() {
  const CalcState& s = c_.calcstate;
  const Caserecord& r = c_.caserecord;
  const double nmi1 = s.nmi1.num(), nmi2 = s.nmi2.num();
  // The share is stated just for a single calculation with two incomes; shared custody and
  // alternate-year calculations leave the section out.
  if (c_.options.showmedpercent != 1 || nmi1 == 0 || nmi2 == 0 || s.everyotheryear.num() > 0 ||
      s.sharedcustody.num() > 0)
    return;
  // Two incomes of opposite signs could add to 0; no share can be stated then.
  if (nmi1 + nmi2 == 0) return;
  const int share = noncustodialMedicalShare(nmi1, nmi2);
  const std::string indent = "\\plain\\fs20\\f0" + std::string(14, ' ');
  add("\\pard \\tx360\\par\\plain\\fs20\\f0 X.   Uncovered Medical Expenses   (after first $250 per child or $500 "
      "total obligation)\\par");
  add(indent + rtfEscape(r.name1.get()) + "  " + std::to_string(share) + "%\\par");
  // The remainder of the first share, so the two add up to 100: 37 and 63.
  add(indent + rtfEscape(r.name2.get()) + "  " + std::to_string(100 - share) + "%\\par\\par");
}

void WorksheetForm2::closing() {
  const Caserecord& r = c_.caserecord;
  const std::string& petitioner = r.petitioner.get();
  const std::string& represent = r.represent.get();
  line("\\plain\\f0\\fs18 \\par");
  // From the sworn statement to the footer the paragraphs stay on one page (\keepn): a full
  // page 2 sends the statement over with the certificate and the footer, never the
  // signatures or the footer alone.
  line("\\keepn\\plain\\f0\\fs18 STATE OF IOWA, COUNTY OF " + rtfEscape(upperCase(r.county.get())) + ":  ss:\\par\\par");
  std::string affiant;
  // The affiant is the represented party: name1, the noncustodial parent, if that parent petitions
  // and the petitioner is represented, or if the custodial parent petitions and the respondent is
  // represented. The opposite pairings give name2, and any other leaves the name empty.
  if ((petitioner == "NC" && represent == "Petitioner") || (petitioner == "C" && represent == "Respondent"))
    affiant = r.name1.get();
  else if ((petitioner == "C" && represent == "Petitioner") || (petitioner == "NC" && represent == "Respondent"))
    affiant = r.name2.get();
  line("\\pard \\keepn\\tx720\\plain\\f0\\fs18\\tab I, " + rtfEscape(upperCase(affiant)) +
       ", do hereby swear or affirm that the foregoing statement is true, complete and correct as I verily "
       "believe from all information available to me at this time.\\par\\par\\par\\par");
  line("\\pard \\keepn\\tx360\\tx4000" + kDateAndSignature);
  // Just the two known roles are printed under the signature; with another value the paragraph
  // keeps its place without a caption.
  std::string role;
  if (represent == "Petitioner") role = "\\tab (Petitioner)";
  else if (represent == "Respondent") role = "\\tab (Respondent)";
  line("\\pard \\keepn\\tx6000" + role + "\\par\\par\\par");
  const std::string party = rtfEscape(represent);
  line("\\pard \\keepn\\tx720\\plain\\f0\\fs18\\tab The undersigned attorney for the " + party +
       " hereby certifies the foregoing Child Support Guidelines Worksheets were prepared by me or at my direction "
       "in good faith reliance upon information available to me at this time.\\par\\par\\par\\par");
  line("\\pard \\keepn\\tx360\\tx4000" + kDateAndSignature);
  line("\\pard \\keepn\\tx5300\\plain\\fs18\\f0 \\tab (Attorney for " + party + ")\\par\\par\\par\\par");
  // The empty lines after the footnotes, and the one before the footer, pushed the footer
  // past the bottom margin of a full page 2; the footer follows the footnotes directly.
  line("\\plain\\fs18\\f0 Prepared by:\\par\\par" + kPreparerLine + kPreparerLine +
       "\\plain\\f0\\fs18   *See guidelines for the definition of this term \\par"
       "\\plain\\f0\\fs18  **Child Support Recovery Unit is not required to obtain signatures\\par");
  // The installation's firm; the case's law firm stays as entered.
  line("\\plain\\f0\\fs10 Prepared by " + rtfEscape(c_.mainscreen.firmname) + "\\par");
  // Closes the RTF group around the whole form, so no text may follow it.
  add("}");
}

}  // namespace nvq
