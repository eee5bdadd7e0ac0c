// Worksheet Form 1 after sections I and II: the guideline amount (III), extraordinary
// visitation (IV), the two offset summaries, special findings (V), the uncovered medical
// share (VI), the sworn statement, the attorney's certificate and the footer.
#include "common/format.h"
#include "common/rtfescape.h"
#include "common/textcase.h"
#include "documents/guidelinefigures.h"
#include "documents/worksheetform1.h"

namespace nvq {

namespace {

// Writes the closing part of the worksheet as RTF text, with figures from the calculation state
// and entries from the case record. Sections III and IV share the per-year amounts: III stores the
// guideline amount of the current pass, IV replaces it where a visitation adjustment applies, and
// everyOtherYearSummary() reads both years, so both passes must have run before it.
// swornStatement() may store a missing role in the case, and certificate() prints that role, so
// the statement has to come first. footer() closes the RTF group, after which nothing more belongs
// in the text.
std::string money(const Variant& v) { return formatMoney(v); }
std::string money(double v) { return formatMoney(v); }

// Shared by swornStatement() and certificate(), so that both signature lines have the same blanks:
// 18 underscores for the date, 9 spaces, 42 underscores for the signature.
const std::string kDateLine =
    " Date: " + std::string(18, '_') + std::string(9, ' ') + std::string(42, '_') + "\\par";

}  // namespace

// Heading suffix for sections III and IV. A pass number other than 1 or 2 means that the children
// are not claimed in alternate years, and the heading stays unmarked.
std::string WorksheetForm1::yearMark() const {
  double pass = c_.calcstate.everyotheryear.num();
  if (pass == 1) return " - YEAR ONE";
  if (pass == 2) return " - YEAR TWO";
  return {};
}

void WorksheetForm1::sectionIII() {
  line("\\pard \\tx360\\plain\\f0\\fs20\\b III.\\tab CALCULATION OF THE GUIDELINE AMOUNT OF SUPPORT " +
       yearMark() + "\\b0\\par");
  line("\\pard \\par");
  // Split custody (2) needs two incomes, two percentages and two amounts; any other value prints
  // the single calculation.
  if (c_.mainscreen.split.num() == 2) {
    stage_ = 811;
    sectionIIISplit();
  } else {
    sectionIIINormal();
  }
}

void WorksheetForm1::sectionIIINormal() {
  CalcState& s = c_.calcstate;
  const Caserecord& r = c_.caserecord;
  // \pard clears the stops of the paragraph before, and \tqr makes the \tx after it a
  // right-aligned stop, so that the amount ends at that position. Positions are in twips, 1440 to
  // the inch.
  line("\\pard \\tx360\\tqr\\tx7450\\plain\\fs20\\f0 A.\\tab Custodial parent's net monthly income: \\tab" +
       money(s.nmi2) + "\\par");
  line("\\pard \\tx360\\tqr\\tx8700\\plain\\fs20\\f0\\tab Noncustodial parent's net monthly income:\\tab " +
       money(s.nmi1) + "\\par\\par");
  line("\\pard \\tx360\\tx7100\\plain\\fs20\\f0 B.\\tab Number of children for whom support is sought: \\tab " +
       rtfEscape(r.childrenforsupport.get()) + "\\par\\par");
  line("\\pard \\tx360\\tqr\\tx8850\\plain\\fs20\\f0 \\tab Guideline percentage\\tab  " + percentNumber(s.gp) +
       "%\\par");
  line("\\par");
  line("\\pard \\tx360\\tqr\\tx8700\\plain\\fs20\\f0 C.\\tab Guideline monthly amount of support\\tab " +
       money(s.msa) + "\\par");
  // Keeps this pass's amount for everyOtherYearSummary(), because the next pass overwrites msa. It
  // stands as the year's result unless sectionIV() replaces it with the adjusted amount.
  if (s.everyotheryear.num() == 1) s.everyotheryearyear1msa = s.msa;
  if (s.everyotheryear.num() == 2) s.everyotheryearyear2msa = s.msa;
  // Twelve monthly payments spread over 52 weeks: 520 a month gives 520 * 12 / 52 = 120 a week.
  if (c_.options.showweekly == 1)
    line("\\pard \\tx360\\tqr\\tx5700\\plain\\fs20\\f0 \\tab Guideline weekly amount of support\\tab " +
         money(s.msa.num() * 12 / 52) + "\\par");
  if (s.sharedcustody.num() > 0)
    line("\\plain\\f0\\fs20\\tab This child support is owed by " + rtfEscape(r.name1.get()) + "\\par");
  line("\\par");
}

void WorksheetForm1::sectionIIISplit() {
  const CalcState& s = c_.calcstate;
  const MainScreenState& m = c_.mainscreen;
  const Caserecord& r = c_.caserecord;
  // The sides come back by party, not by custody, so the lines below need no test of who
  // petitioned.
  const auto [pet, res] = splitCustodySides(r, s, m);

  line("\\pard \\tx360\\tqr\\tx5500\\tqr\\tx7200\\plain\\f0\\fs20 A.\\tab Petitioner's net monthly income:\\tab " +
       money(pet.income) + "\\par");
  // No \pard here: the line keeps the stops set above. Its two tabs after the caption skip the
  // petitioner's column at 5500 and put the respondent's amount at 7200.
  line("\\plain\\f0\\fs20\\tab Respondent's net monthly income:\\tab\\tab " + money(res.income) + "\\par");
  line("\\pard \\tx360\\plain\\f0\\fs20 B.\\tab Number of children for whom support is sought:  (split custody)\\par");
  // "ren" is added above 1: a count of 1 gives "1 child", 2 gives "2 children".
  line("\\pard \\tx360\\plain\\f0\\fs20\\tab Petitioner has " + rtfEscape(pet.children.str()) + " child" +
       (pet.children.num() > 1 ? "ren" : "") + ", Respondent has " + rtfEscape(res.children.str()) + " child" +
       (res.children.num() > 1 ? "ren" : "") + "\\par");
  line("\\par");
  line("\\pard \\tx360\\tqr\\tx5500\\tqr\\tx7200\\plain\\f0\\fs20\\tab Petitioner's Guideline percentage\\tab X" +
       percentNumber(pet.fraction) + "%\\par");
  line("\\plain\\f0\\fs20\\tab Respondent's Guideline percentage\\tab\\tab X" + percentNumber(res.fraction) + "%\\par");
  line("\\par");
  line("\\pard \\tx360\\tqr\\tx5500\\plain\\f0\\fs20 C.\\tab Petitioner's Guideline amount of support\\tab " +
       money(pet.amount) + "\\par");
  line("\\pard \\tx360\\tqr\\tx7200\\plain\\f0\\fs20\\tab Respondent's Guideline amount of support\\tab " +
       money(res.amount) + "\\par");
  // "C" means that the custodial parent (name2) owes, "NC" the noncustodial one (name1). With any
  // other value no debtor is named and the line is left out.
  if (m.splitowe == "C" || m.splitowe == "NC")
    line("\\tab " + rtfEscape(m.splitowe == "C" ? r.name2.get() : r.name1.get()) + " owes " +
         rtfEscape(m.splitowe1.str()) + " in monthly child support\\par");
  line("\\par");
}

void WorksheetForm1::sectionIV() {
  stage_ = 812;
  CalcState& s = c_.calcstate;
  const Caserecord& r = c_.caserecord;
  const std::string& visitdays = r.visitdays.get();
  line("\\pard \\tx360\\plain\\f0\\fs20\\b IV.  EXTRAORDINARY VISITATION ADJUSTMENT " + yearMark());
  // The heading's paragraph stays open here, so that either " - None" or the paragraph end below
  // completes it.
  add("\\b0  \\par\\tab (only if court-ordered visitation exceeds 127 overnights per year) ");
  // A minimum order gets no credit, as the calculation gives none.
  const VisitationAdjustment adj = adjustForVisitation(s, r);
  // Returning here leaves the year amount that section III stored untouched, which is right for a
  // year without an adjustment.
  if (!adj.applies) {
    line(" - None\\par\\par");
    return;
  }
  line("\\par\\par ");
  line("\\pard \\tx360\\tqr\\tx7450\\plain\\fs20\\f0 A.\\tab  Guideline amount of child support\\tab\\f2 " +
       money(s.msa) + "\\par");
  line("\\pard \\tx360\\plain\\fs20\\f0 B.\\tab  Number of court-ordered visitation overnights with the "
       "non-custodial parent: \\f2 " +
       rtfEscape(visitdays) + "\\par");
  // adj.percent is in percent points while formatPercent() is given a fraction: 15 goes in as
  // 0.15.
  line("\\pard \\tx360\\tqr\\tx7450\\plain\\fs20\\f0 C.\\tab Extraordinary Visitation Adjustment Percentage:\\tab\\f2 " +
       formatPercent(adj.percent / 100.0) + "\\par");
  line("\\pard \\tx360\\tqr\\tx7450\\plain\\fs20\\f0 D.\\tab Extraordinary Visitation Adjustment:\\tab " +
       money(adj.reduction) + "\\par");
  const double adjusted = adj.adjusted;
  const bool minimum = adj.minimum;
  line("\\pard \\tx360\\tqr\\tx7450\\plain\\f0\\fs20 E.\\tab Guideline Monthly Amount - Adjusted\\tab " +
       money(adjusted) + "\\par");
  if (s.sharedcustody.num() > 0)
    line("\\plain\\f0\\fs20\\tab This child support is owed by " + rtfEscape(r.name1.get()) + "\\par");
  // Replaces the unadjusted amount that section III stored for this year, so the two-year average
  // is taken from what is really owed.
  if (s.everyotheryear.num() == 1) s.everyotheryearyear1msa = adjusted;
  if (s.everyotheryear.num() == 2) s.everyotheryearyear2msa = adjusted;
  if (minimum) line("\\pard \\tx720\\plain\\f0\\fs20\\tab * Minimum child support under guidelines\\par");
  if (c_.options.showweekly == 1)
    line("\\pard \\tx360\\tqr\\tx8700\\plain\\fs20\\f0 \\tab Guideline Weekly Amount - Adjusted\\tab " +
         money(adjusted * 12 / 52) + "\\par");
  line("\\par");
}

// Needs the amounts of both passes in the calculation state. The average is their plain mean: 400
// in the first year and 500 in the next give 450. The noncustodial parent (name1) is named as
// debtor for both years.
void WorksheetForm1::everyOtherYearSummary() {
  const CalcState& s = c_.calcstate;
  const std::string name1 = rtfEscape(c_.caserecord.name1.get());
  line("\\b SUMMARY AND OFFSET OF CLAIMING CHILDREN AS TAX DEPENDENTS EVERY OTHER YEAR \\b0 - \\par");
  line(name1 + " owes " + money(s.everyotheryearyear1msa) + " monthly for the first year and " +
       money(s.everyotheryearyear2msa) + " monthly for the next year. \\par");
  line("Therefore, the average monthly child support amount owed is " +
       money((s.everyotheryearyear1msa.num() + s.everyotheryearyear2msa.num()) / 2) + " \\par\\par");
}

// Prints the results already held in sharedCustody and calculates nothing itself. sc1 goes in as a
// finished sentence; year2 is the amount that name1 owes, and the offset is the stored difference
// with its own debtor.
void WorksheetForm1::sharedCustodySummary() {
  const SharedCustodyValues& sc = c_.sharedCustody;
  line("\\plain\\f0\\fs20\\tab\\b SUMMARY AND OFFSET OF SHARED CUSTODY CALCULATION\\b0 \\par");
  line("\\tab\\tab " + rtfEscape(sc.sc1) + "\\par");
  line("\\tab\\tab " + money(sc.year2) + " is owed by " + rtfEscape(c_.caserecord.name1.get()) + "\\par");
  // Equal amounts leave `party` at the debtor of an earlier calculation; nobody owes then.
  if (sc.difference.num() == 0)
    line("\\tab\\tab The offset of " + money(0.0) + " cancels out.\\par\\par");
  else
    line("\\tab\\tab The offset of " + money(sc.difference) + " is owed by " + rtfEscape(sc.party) +
         "\\par\\par");
}

void WorksheetForm1::sectionV() {
  const Caserecord& r = c_.caserecord;
  // The imputed and estimated income fields are kept by custody, not by party: those ending in "r"
  // belong to the custodial parent, those ending in "p" to the noncustodial one. This test turns
  // them into petitioner and respondent. Any value but "C" counts as a petition by the
  // noncustodial parent.
  const bool custodialPetitions = r.petitioner.get() == "C";
  const std::string& petImputed = custodialPetitions ? r.incimpr.get() : r.incimpp.get();
  const std::string& resImputed = custodialPetitions ? r.incimpp.get() : r.incimpr.get();
  const std::string& petEstimated = custodialPetitions ? r.estincr.get() : r.estincp.get();
  const std::string& resEstimated = custodialPetitions ? r.estincp.get() : r.estincr.get();
  line("\\plain\\f0\\fs20\\b V. SPECIAL FINDINGS\\b0\\par");
  line("\\par");
  line("\\pard \\tx360\\plain\\fs20\\f0 A.\\tab Income imputed to Respondent:  " + rtfEscape(resImputed) +
       "\\par\\par");
  line("\\pard \\tx360\\plain\\fs20\\f0 \\tab Income imputed to Petitioner:  " + rtfEscape(petImputed) +
       "\\par\\par");
  line("\\pard \\tx360\\plain\\fs20\\f0 B.\\tab Estimated income of Respondent:  " + rtfEscape(resEstimated) +
       "\\par\\par");
  line("\\pard \\tx360\\plain\\fs20\\f0 \\tab Estimated income of Petitioner:  " + rtfEscape(petEstimated) +
       "\\par");
  line("\\par");
  line("\\pard \\tx360\\plain\\fs20\\f0 C.\\tab Deviations made from Child Support Guidelines:\\par");
  // Without deviations the heading of item C stands alone, followed by the empty paragraph.
  if (!r.deviations.get().empty())
    line("\\pard \\tx720\\plain\\fs20\\f0 \\tab " + rtfEscape(r.deviations.get()) + "\\par");
  line("\\par");
  // Printed as entered, without money(), so the text in the case decides how the amount looks.
  line("\\pard \\tx360\\tqr\\tx8800\\plain\\fs20\\f0 D.\\tab Requested amount of child support \\tab " +
       rtfEscape(r.requestedsupportamt.get()) + " per month\\par");
  line("\\par");
}

void WorksheetForm1::sectionVI() {
  const CalcState& s = c_.calcstate;
  const Caserecord& r = c_.caserecord;
  const double nmi1 = s.nmi1.num(), nmi2 = s.nmi2.num();
  // The share is stated for a single calculation with two incomes. In shared custody or
  // alternate-year passes the section would appear once for each calculation with differing
  // shares, and a zero income leaves nothing to divide.
  if (c_.options.showmedpercent != 1 || nmi1 == 0 || nmi2 == 0 || s.sharedcustody.num() != 0 ||
      s.everyotheryear.num() != 0)
    return;
  line("\\pard \\tx360\\plain\\fs20\\f0\\b VI. UNCOVERED MEDICAL EXPENSES \\b0 (after first $250 per child or "
       "$500 total obligation)\\par");
  const double noncustodial = noncustodialMedicalShare(nmi1, nmi2);
  const std::string indent = "\\plain\\fs20\\f0" + std::string(14, ' ');
  line(indent + rtfEscape(r.name1.get()) + "  " + numberText(noncustodial) + "%\\par");
  // Taken as the remainder, so that the two shares add up to 100 whatever rounding the first one
  // had: 37 leaves 63.
  line(indent + rtfEscape(r.name2.get()) + "  " + numberText(100 - noncustodial) + "%\\par\\par");
}

// From the sworn statement to the footer the paragraphs keep with the next (\keepn): when
// the closing page is full the statement goes over with the certificate and the footer, so
// the last page never holds the signatures alone.
void WorksheetForm1::swornStatement() {
  Caserecord& r = c_.caserecord;
  // Upper-casing comes before escaping. The other way round it would also change the letters of
  // the escape codes, and RTF control words are case-sensitive.
  line("\\keepn  STATE OF IOWA, COUNTY OF " + rtfEscape(upperCase(r.county.get())) + ":   ss:\\par\\par");
  // A client file may store no role; the statement then speaks for the petitioner, as the
  // signature line below it does.
  if (r.represent.get().empty()) r.represent = "Petitioner";
  const std::string& petitioner = r.petitioner.get();
  const std::string& represent = r.represent.get();
  std::string name;
  // The affiant is the represented party. name1 is the noncustodial parent, so a petition by "C"
  // with the respondent represented gives name1, and with the petitioner represented name2. A
  // pairing outside these four leaves the name empty.
  if ((petitioner == "C" && represent == "Respondent") || (petitioner == "NC" && represent == "Petitioner"))
    name = r.name1.get();
  else if ((petitioner == "NC" && represent == "Respondent") || (petitioner == "C" && represent == "Petitioner"))
    name = r.name2.get();
  line("\\pard \\keepn\\tx1080\\plain\\f0\\fs20\\tab I, " + rtfEscape(upperCase(name)) +
       ", do hereby swear or affirm that the foregoing");
  // The leading space is needed: RTF readers drop raw line breaks, so without it "foregoing" and
  // "statement" would run together.
  line(" statement is true, complete and correct as I verily believe from all");
  line(" information available to me at this time.\\par\\par\\par");
  line(kDateLine);
  line("\\pard \\keepn\\tx5000\\plain\\f0\\fs20\\tab (" + rtfEscape(represent) + ")\\par");
  line("\\par");
  line("\\par");
}

void WorksheetForm1::certificate() {
  const Caserecord& r = c_.caserecord;
  // Escaped once and used twice below. The role is never empty here if swornStatement() ran first,
  // since that method fills it in.
  const std::string represent = rtfEscape(r.represent.get());
  line("\\pard \\keepn\\tx720\\plain\\f0\\fs20\\tab The undersigned attorney for the " + represent +
       " hereby certifies that");
  line(" the foregoing Child Support Guidelines Worksheets were prepared by me");
  line(" or at my direction in good faith reliance upon information available");
  line(" to me at this time.\\par\\par\\par");
  line(kDateLine);
  std::string lawyer = rtfEscape(r.lawyername.get());
  // The PIN follows the name after a comma; without one the name stands alone, with no empty
  // label.
  if (!r.lawyerpin.get().empty()) lawyer += ", PIN# " + rtfEscape(r.lawyerpin.get());
  line("\\pard \\keepn\\tx4000\\plain\\fs20\\f0 \\tab " + lawyer + "\\par");
  line("\\pard \\keepn\\tx4000\\plain\\fs20\\f0 \\tab (Attorney for " + represent + ")\\par");
  // The case's own law firm; the installation's firm goes in the footer and never
  // replaces it.
  if (!r.firmname.get().empty())
    line("\\pard \\keepn\\tx4000\\plain\\f0\\fs20 \\tab " + rtfEscape(r.firmname.get()) + "\\par");
  // Opens the paragraph that footer() continues. The footer starts with \plain, which resets the
  // character format but not the paragraph, so \keepn stays in force there.
  line("\\pard \\keepn ");
}

void WorksheetForm1::footer() {
  line("\\plain\\f0\\fs12\\par\\par\\par Prepared by " + rtfEscape(c_.mainscreen.firmname) + "\\par");
  // The brace ends the RTF group that encloses the worksheet, so this must be the last text
  // written.
  line("} ");
}

}  // namespace nvq
