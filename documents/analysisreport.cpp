// The analysis report's sections from the calculation: income, federal tax, Iowa tax,
// FICA, the other deductions, the summary and the guideline amount or split custody.
#include "documents/analysisreport.h"

#include "common/textcolumns.h"
#include "common/format.h"
#include "common/parentfields.h"
#include "common/rtfescape.h"
#include "documents/guidelinefigures.h"

namespace nvq {

namespace {

// Each tab stop is right-aligned, so the figures line up on their right edges at 5000 and 7500
// twips (1440 to the inch). The leading \pard clears whatever stops the paragraph before had set.
const char* const kTwoColumns = "\\pard \\tqr\\tx5000\\tqr\\tx7500";
// The stops sit 180 and 110 twips further right than in kTwoColumns, which leaves room for a %
// sign after the right-aligned figure.
const char* const kPercentColumns = "\\pard \\tqr\\tx5180\\tqr\\tx7610";
const char* const kOneColumn = "\\pard \\tqr\\tx5000";

double amount(const Text& entered) { return readAmount(entered.get()); }
// An override counts as soon as its entry holds text, so an entered "0" is in force too and gets
// its note.
bool inForce(const Text& override) { return !override.get().empty(); }

}  // namespace

// 1234.5 becomes "1234.50", 7 characters, and gets 5 blanks in front. The length test must come
// first: for a longer string the unsigned 12 - s.size() would wrap to a huge count.
std::string analysisValue(double v) {
  std::string s = formatPlain(v);
  if (s.size() >= 12) return s.substr(0, 12);
  return std::string(12 - s.size(), ' ') + s;
}

// The label must bring its own \tab to reach the first column; only the tab between the two
// figures is added here. With setting false the row has no \pard and keeps the tab stops of the
// paragraph above, because RTF carries paragraph settings across \par.
void AnalysisReport::valueRow(const std::string& label, double noncustodial, double custodial, bool setting,
                              const char* end) {
  line((setting ? std::string(kTwoColumns) : std::string()) + label + analysisValue(noncustodial) + "\\tab " +
       analysisValue(custodial) + end);
}

// With plainSetting the line also clears the tab stops, so what follows must set its own; without
// it the current stops stay.
void AnalysisReport::rule(bool plainSetting) { line((plainSetting ? "\\pard" : "") + std::string(74, '_') + "\\par"); }

// The figures are read from calcstate as the last calculation left them, so the calculation must
// have run for this case first. The method ends with the Iowa heading, whose rows come from
// iowaFicaAndDeductions, so that one has to follow directly.
void AnalysisReport::incomeAndFederal() {
  const CalcState& s = c_.calcstate;
  const Caserecord& r = c_.caserecord;
  line(std::string(kTwoColumns) + "\\plain\\fs20\\f0 \\tab Noncustodial\\tab Custodial\\par");
  // Names are typed in by the user and go through rtfEscape before they join the markup, since a
  // raw brace or backslash would be read as RTF.
  line(std::string(kTwoColumns) + "\\plain\\fs20\\f0 \\tab " + rtfEscape(columns::trim(r.name1.get())) + "\\tab " +
       rtfEscape(columns::trim(r.name2.get())) + "\\par");
  valueRow("\\plain\\fs20\\f0\\b TOTAL INCOME\\b0 :\\tab ", s.ti1, s.ti2);
  rule(true);
  line("\\pard\\plain\\fs20\\f0\\b FEDERAL TAX ANALYSIS\\b0\\par");
  valueRow("\\plain\\fs20\\f0 Federal Income\\tab ", s.fyr1, s.fyr2);
  valueRow("\\plain\\fs20\\f0 Personal Exemptions\\tab ", s.pe1, s.pe2);
  valueRow("\\plain\\f0\\fs20 Personal Exemptions Value\\tab ", s.fpe1, s.fpe2);
  valueRow("Credit for Over Age 65 or Blind\\tab ", s.oldblind1, s.oldblind2);
  valueRow("Federal Standard Deduction\\tab ", s.fs1, s.fs2);
  line("Filing Status:\\tab " + rtfEscape(r.filingstatus1.get()) + "\\tab " + rtfEscape(r.filingstatus2.get()) +
       "\\par");
  if (inForce(r.fedstddedoverride1)) line("\\plain\\fs20\\f0 ** Noncustodial Federal Standard Deduction Override\\par");
  if (inForce(r.fedstddedoverride2)) line("\\plain\\fs20\\f0 ** Custodial Federal Standard Deduction Override\\par");
  valueRow("\\plain\\fs20\\f0 Self Employment Tax\\tab  ", s.set1, s.set2);
  valueRow("\\plain\\fs20\\f0 Spousal Support, Prior Order\\tab ", s.sspo1, s.sspo2);
  valueRow("\\plain\\fs20\\f0 Net Federal Taxable Income\\tab ", s.ntif1, s.ntif2);
  valueRow("\\plain\\fs20\\f0 Beginning Federal Tax Liability\\tab ", s.bftl1, s.bftl2);
  // Two credits share this row: 600 in temp1f and 1000 in ctc1 print as 1600. The temp1f and
  // temp2f part shows again by itself among the child care rows.
  valueRow("\\plain\\fs20\\f0 Additional Tax Credits\\tab ", s.temp1f.num() + s.ctc1.num(),
           s.temp2f.num() + s.ctc2.num());
  // The stops are set once here for whichever phaseout notes follow. When neither does, nothing is
  // disturbed, because the next row starts with its own \pard.
  add(kTwoColumns);
  if (s.ctco1.num() == 1) line("   ** Child Tax Credit Income Phaseout - " + rtfEscape(r.name1.get()) + "\\par");
  if (s.ctco2.num() == 1) line("   ** Child Tax Credit Income Phaseout - " + rtfEscape(r.name2.get()) + "\\par");
  valueRow("\\plain\\fs20\\f0 Final Federal Tax Liability\\tab ", s.ftl1, s.ftl2);
  if (inForce(r.fedtaxoverride1)) line(" ** Noncustodial Federal Tax Override\\par");
  if (inForce(r.fedtaxoverride2)) line(" ** Custodial Federal Tax Override\\par");
  rule(false);
  line("\\plain\\fs20\\f0\\b IOWA TAX ANALYSIS\\b0\\par");
  line("\\par");
}

// Continues under the Iowa heading that incomeAndFederal printed last, then adds FICA, other
// deductions and summary. Override notes stand directly below the figure they concern, so a row
// moved elsewhere must take its notes along.
void AnalysisReport::iowaFicaAndDeductions() {
  const CalcState& s = c_.calcstate;
  const Caserecord& r = c_.caserecord;
  valueRow("State Income\\tab ", s.syr1, s.syr2);
  valueRow("\\plain\\fs20\\f0  -less federal tax liability\\tab ", s.ftl1, s.ftl2);
  valueRow("\\plain\\fs20\\f0  -less 1/2 self employment tax\\tab ", s.stset1, s.stset2);
  valueRow("\\plain\\fs20\\f0  -less state standard deduction\\tab ", s.iowasd1, s.iowasd2);
  if (inForce(r.statestddedoverride1)) line("\\plain\\fs20\\f0 ** Noncustodial Iowa Standard Deduction Override\\par");
  if (inForce(r.statestddedoverride2)) line("\\plain\\fs20\\f0 ** Custodial Iowa Standard Deduction Override\\par");
  valueRow("\\plain\\fs20\\f0  -less alimony payments\\tab ", s.sspo1, s.sspo2);
  valueRow("Net Iowa Taxable Income\\tab ", s.ntis1, s.ntis2);
  valueRow("Beginning Iowa Tax Liability\\tab ", s.stl1, s.stl2);
  valueRow("\\plain\\fs20\\f0 - less Iowa pers/dep credits\\tab ", s.iacred1, s.iacred2);
  // These credits are entries of the case, not results of the calculation, so they are read from
  // caserecord through amount().
  valueRow("\\plain\\fs20\\f0 - less additional tax credits\\tab ", amount(r.statecredit1), amount(r.statecredit2));
  // This pair has no 1 and 2 in its names; ncsts belongs in the first, noncustodial column.
  valueRow("\\plain\\fs20\\f0 + plus school surtax\\tab ", s.ncsts, s.csts);
  // Kept for two uses: they decide whether the refund row appears, and further down they decide
  // the sign of each parent's ending liability.
  const double refund1 = s.temp1c.num(), refund2 = s.temp2c.num();
  // One parent's refund is enough to print the row for both, but each note needs that parent's own
  // amount to be above zero.
  if (refund1 != 0 || refund2 != 0) {
    valueRow("\\plain\\fs20\\f0 + plus child care tax credit refund\\tab ", refund1, refund2);
    if (refund1 > 0) line("\\plain\\fs20\\f0 ** Noncustodial parent has refundable child care tax credits\\par");
    if (refund2 > 0) line("\\plain\\fs20\\f0 ** Custodial parent has refundable child care tax credits\\par");
  }
  if (s.liste1.num() == 1) line("\\plain\\fs20\\f0 ** Noncustodial low income tax exemption\\par");
  if (s.liste2.num() == 1) line("\\plain\\fs20\\f0 ** Custodial low income tax exemption\\par");
  // A refund shows as a negative liability; here it reads as the amount refunded.
  valueRow("Ending Iowa Tax Liability\\tab ", refund1 > 0 ? -s.estl1.num() : s.estl1.num(),
           refund2 > 0 ? -s.estl2.num() : s.estl2.num());
  if (inForce(r.statetaxoverride1)) line(" ** Noncustodial state tax override\\par");
  if (inForce(r.statetaxoverride2)) line(" ** Custodial state tax override\\par");

  line("");
  rule(false);
  line("\\plain\\fs20\\f0\\b FICA LIABILITY\\b0\\par");
  line("");
  valueRow("FICA Income\\tab ", s.ficayr1, s.ficayr2);
  valueRow("\\plain\\fs20\\f0 - less FICA on Wages\\tab ", s.ssmtd1, s.ssmtd2);
  // The federal section prints set1 and set2 as they are; here they are doubled, so 700 there
  // reads as 1400 here.
  valueRow("\\plain\\fs20\\f0 - less FICA on Self Employment\\tab ", 2 * s.set1.num(), 2 * s.set2.num());
  valueRow("Total FICA Liability\\tab ", s.ficatax1, s.ficatax2);
  // The test is on the entered text and not on its amount, so an entry of "0" for either parent
  // also brings the note.
  if (!r.selfemp1.get().empty() || !r.selfemp2.get().empty())
    line("\\par * Self-employment income is reduced (multiplied by .9235) before the 15.3% is determined. \\par ");
  if (inForce(r.ficaoverride1)) line(" ** Noncustodial FICA override\\par");
  if (inForce(r.ficaoverride2)) line(" ** Custodial FICA override\\par");

  line("");
  line("");
  rule(false);
  line("\\plain\\fs20\\f0\\b OTHER DEDUCTIONS\\b0\\par");
  line("");
  // Both parents' values are gathered once, before the loop. The table kAnalysisDeductionRows then
  // supplies each caption and picks the amount, so a row added to the table appears here without a
  // change to this method.
  const ParentValues noncustodial = parentValues(c_.caserecord, c_.calcstate, Which::Noncustodial),
                     custodial = parentValues(c_.caserecord, c_.calcstate, Which::Custodial);
  for (const ParentRow& row : kAnalysisDeductionRows)
    valueRow(std::string(row.caption) + "\\tab ", rowAmount(row, noncustodial), rowAmount(row, custodial));
  line(std::string(kTwoColumns) + "\\plain\\fs20\\f0 Children In Child Care:\\tab " + rtfEscape(r.ccchildren1.get()) +
       "\\tab " + rtfEscape(r.ccchildren2.get()) + "\\par");
  valueRow("\\plain\\fs20\\f0 - less federal tax credits\\tab ", s.temp1f, s.temp2f);
  if (inForce(r.ccfedcreditoverride1)) line("** Noncustodial child care fed tax override\\par");
  if (inForce(r.ccfedcreditoverride2)) line("** Custodial child care fed tax override\\par");
  // From here to the total, rows pass false and rely on the stops set by the federal credits row.
  // A \pard put into one of the notes between them would take the columns away from the rows below
  // it.
  valueRow("\\plain\\fs20\\f0 - less state tax credits\\tab ", s.temp1s, s.temp2s, false);
  if (inForce(r.ccstatecreditoverride1)) line("** Noncustodial child care state tax override\\par");
  if (inForce(r.ccstatecreditoverride2)) line("** Custodial child care state tax override\\par");
  valueRow("\\plain\\fs20\\f0 - less state tax credit refund\\tab ", s.temp1c, s.temp2c, false);
  if (inForce(r.ccstaterefundoverride1)) line("** Noncustodial child care state tax refund override\\par");
  if (inForce(r.ccstaterefundoverride2)) line("** Custodial child care state tax refund override\\par");
  valueRow("Net Child Care Expenses\\tab ", s.ncce1, s.ncce2, false);
  if (inForce(r.ccnetexpenseoverride1)) line("** Noncustodial net child care expense override\\par");
  if (inForce(r.ccnetexpenseoverride2)) line("** Custodial net child care expense override\\par");
  valueRow("Total Other Annual Liabilities\\tab ", s.toad1, s.toad2, false);

  line("");
  line("");
  rule(false);
  line("\\plain\\fs20\\f0\\b SUMMARY\\b0\\par");
  line("");
  // Nothing is subtracted here: the net income is the calculation's own figure, printed below the
  // amounts that lead to it.
  valueRow("Total Income\\tab ", s.ti1, s.ti2);
  valueRow("\\plain\\fs20\\f0 - less federal Tax Liability\\tab ", s.ftl1, s.ftl2);
  // The liability keeps its sign here. A parent with a refund whose estl1 is -250 reads 250 in the
  // Iowa section and -250 in this row.
  valueRow("\\plain\\fs20\\f0 - less state Tax Liability\\tab ", s.estl1, s.estl2);
  valueRow("\\plain\\fs20\\f0 - less FICA Liability\\tab ", s.ficatax1, s.ficatax2);
  valueRow("\\plain\\fs20\\f0 - less Other Annual Liabilities\\tab ", s.toad1, s.toad2);
  valueRow("Net Annual Income\\tab ", s.nai1, s.nai2);
}

void AnalysisReport::guidelineAmount() {
  const CalcState& s = c_.calcstate;
  const Caserecord& r = c_.caserecord;
  // Written out instead of using valueRow because bold starts after the label and has to be
  // switched off after the second figure.
  line(std::string(kTwoColumns) + "Net Monthly Income\\b\\tab " + analysisValue(s.nmi1) + "\\tab " +
       analysisValue(s.nmi2) + "\\b0\\par");
  line("\\pard");
  // gp is a fraction: 0.245 prints as 24.50, followed by the % sign.
  line(std::string(kPercentColumns) + "Guideline Percentage\\tab " + analysisValue(100 * s.gp.num()) + "%\\par");
  line(std::string(kTwoColumns) + "Monthly Child Support Amount\\b\\tab " + analysisValue(s.msa) + "\\b0\\par");
  // Either flag means the minimum amount was used. The second note then shows what the percentage
  // alone would give: 800.00 net a month at 0.22 would be 176.00.
  if (s.maxcs.num() == 1 || s.mincs.num() == 1) {
    line("\\plain\\fs20\\f0 ** Minimum Child Support under Guidelines\\par");
    line("\\plain\\fs20\\f0 ** Otherwise, " + percentNumber(s.gp) + "% of $" + formatGrouped(s.nmi1.num()) +
         " would be $" + formatGrouped(s.nmi1.num() * s.gp.num()));
  }
  // As on the worksheets: a minimum order has no adjustment to show.
  const VisitationAdjustment adj = adjustForVisitation(s, r);
  // This leaves the whole method, so a section that must print for every case belongs above this
  // line.
  if (!adj.applies) return;
  const std::string& visitdays = r.visitdays.get();
  line("\\par");
  line("\\b Extraordinary visition\\b0\\par");
  add(kOneColumn);
  line("\\plain\\fs20\\f0 Extraordinary visitation days:\\tab " + rtfEscape(visitdays) + "\\par");
  // percent is held in whole percents, so 15 is passed on as 0.15.
  line("\\plain\\fs20\\f0 Extraordinary visitation percentage:\\tab " + formatPercent(adj.percent / 100.0) + "\\par");
  line("\\plain\\fs20\\f0 Child support after adjustment:\\tab " + formatMoney(adj.adjusted) + "\\par");
  if (adj.minimum) line("\\plain\\fs20\\f0 * Minimum support under guidelines\\par");
}

void AnalysisReport::splitCustody() {
  const CalcState& s = c_.calcstate;
  const MainScreenState& m = c_.mainscreen;
  const Caserecord& r = c_.caserecord;
  // Turns the noncustodial and custodial figures into petitioner and respondent, so the lines
  // below need not ask which parent petitioned.
  const auto [pet, res] = splitCustodySides(r, s, m);
  // A count of 1 gives "1 child" and 3 gives "3 children"; the \par included here ends the
  // sentence the caller began.
  auto children = [](const Variant& count) {
    return rtfEscape(count.str()) + " child" + (count.num() > 1 ? "ren" : "") + "\\par";
  };
  line("");
  line("\\b This is a split custody situation\\b0 \\par");
  line("");
  // This one setting serves all the tabbed lines below, since none of them contains a \pard.
  add(kOneColumn);
  line("Petitioner's net monthly income:\\tab " + formatMoney(pet.income.num()) + "\\par");
  line("Respondent's net monthly income:\\tab " + formatMoney(res.income.num()) + "\\par");
  line("");
  // There is no \par here on purpose: RTF ignores the line break in the text, so the count that
  // follows prints on the same line.
  line("Petitioner has ");
  line(children(pet.children));
  line("Respondent has ");
  line(children(res.children));
  line("");
  line("");
  line("Petitioner's Guideline percentage\\tab X" + percentNumber(pet.fraction) + "%\\par");
  line("Respondent's Guideline percentage\\tab X" + percentNumber(res.fraction) + "%\\par");
  line("");
  line("Petitioner's Guideline amount of support\\tab " + formatMoney(pet.amount.num()) + "\\par");
  line("Respondent's Guideline amount of support\\tab " + formatMoney(res.amount.num()) + "\\par");
  // "C" names the second parent as the one who owes and "NC" the first. With any other value the
  // sentence is left out. The amount is taken from the main screen, not worked out here.
  if (m.splitowe == "C" || m.splitowe == "NC") {
    line("");
    line(rtfEscape(m.splitowe == "C" ? r.name2.get() : r.name1.get()) + " owes " + rtfEscape(m.splitowe1.str()) +
         " in monthly child support\\par");
  }
}

}  // namespace nvq
