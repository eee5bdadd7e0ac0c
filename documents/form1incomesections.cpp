// Worksheet Form 1, the heading and sections I and II: one parent block per section, the
// petitioning parent first.
#include <stdexcept>

#include "common/format.h"
#include "common/parentfields.h"
#include "common/rtfescape.h"
#include "common/textcase.h"
#include "documents/worksheetform1.h"

namespace nvq {

namespace {

// Writes the heading of the worksheet and a full income block for each parent, from gross income
// through taxes and other deductions to the monthly average. ncpetform1() and cpetform1() are the
// two entry points; they differ in which parent comes first and in small details of spacing. Both
// set rowMode_ before their first row, then call parentBlock() with the entries and figures that
// parent() has joined. Each piece of text goes through row(), which builds it completely before
// appending it and handles a failure according to rowMode_.
const char* const kProblemMessage = "There was a problem creating Child Support Worksheet Form #1";
const char* const kCrLf = "\r\n";

// A failure inside the noncustodial petitioner's builder ends it.
struct StopSections {};

std::string money(const Variant& v) { return formatMoney(v); }
std::string money(double v) { return formatMoney(v); }
// An amount that is subtracted: "<1,234.50>".
std::string less(const Variant& v) { return "<" + formatGrouped(v) + ">"; }
std::string less(double v) { return "<" + formatGrouped(v) + ">"; }
// A plain amount, "0.00" where the value formats to nothing.
std::string plainOrZero(const Variant& v) {
  // For rows without angle brackets of their own, where an empty amount would leave a caption with
  // nothing beside it.
  std::string s = formatGrouped(v);
  return s.empty() ? "0.00" : s;
}

}  // namespace

// Joins what was entered for a parent with what was calculated for the same parent, so that a
// block reads both from one object.
struct WorksheetForm1::Parent : ParentRecord, ParentFigures {};

WorksheetForm1::Parent WorksheetForm1::parent(int which) const {
  // 1 selects the noncustodial parent, any other number the custodial one. The same choice is used
  // for the entries and the figures, which keeps the two halves of a Parent from belonging to
  // different people.
  const Which w = which == 1 ? Which::Noncustodial : Which::Custodial;
  return Parent{parentRecord(c_.caserecord, w), parentFigures(c_.calcstate, w)};
}

// A row that cannot be built appends nothing. The custodial petitioner's builder says so
// and goes on with its next row; the noncustodial petitioner's builder says so and stops,
// leaving what it appended so far.
void WorksheetForm1::row(const std::function<std::string()>& text) {
  // The text is built into a local string first, so an exception halfway through leaves no broken
  // RTF in the document. The callback runs before row() returns, which is why callers may capture
  // their locals by reference.
  std::string piece;
  try {
    piece = text();
  } catch (const std::exception&) {
    c_.dialogs.message(kProblemMessage);
    if (rowMode_ == Builder::NoncustodialPetitioner) throw StopSections{};
    return;
  }
  add(piece);
}

// Writes one parent's sections A to E and ends the page. `custodial` selects wording and spacing,
// `petitionerSection` the party named beside the monthly income, and `builder` the few details
// that depend on the form as a whole. The figures are taken as calculated; apart from a few
// differences shown for information, nothing is worked out here. The order of the rows is the
// order on the page.
void WorksheetForm1::parentBlock(const Parent& p, bool custodial, bool petitionerSection,
                                 Builder builder) {
  // A std::string, because the rows join it to string literals, and two character pointers cannot
  // be added.
  const std::string crlf = kCrLf;
  // One less than the stored count, which includes the parent: the exemption row below reads "self
  // plus n dependents", so 3 gives 2 dependents.
  const std::string n = numberText(p.pe.num() - 1);
  const bool keepspousalsupport = c_.caserecord.keepspousalsupport.get() == 1;
  // The first letter decides the filing status. An empty entry becomes '\0', which matches none of
  // the cases below.
  const char first = p.filingstatus.get().empty() ? '\0' : p.filingstatus.get()[0];
  const double fedcredit = readAmount(p.fedcredit.get());

  row([&] {
    // Singular for exactly 1; 0 reads "0 children". The closing \fs10 makes the paragraph end
    // smaller than the text (RTF sizes are in half points, so this is 5 points).
    return "\\plain\\fs20\\f0\\f0\\b\\tab\\tab (claiming " + n + " " +
           (p.pe.num() - 1 == 1 ? "child" : "children") + " as tax dependents)" + "\\fs10\\par" +
           crlf;
  });
  row([&] {
    return std::string("\\pard \\tx360") +
           (custodial ? "\\plain\\fs20\\f0\\f0\\b A." : "\\plain\\fs20\\f0\\b A.") +
           "\\tab Sources and Amounts of Annual Income:\\b0\\par" + crlf;
  });
  // An employer without a name gets no row, whatever amount is stored with it. The spacing around
  // the tab differs between the two parents' blocks.
  auto employer = [&](const std::string& name, const std::string& gyi) {
    if (name.empty()) return;
    row([&] {
      return std::string(custodial ? "\\pard \\tx720\\tqr\\tx7700 " : "\\pard \\tx720\\tqr\\tx7700") +
             "\\plain\\fs20\\f0 \\tab " + rtfEscape(name) + (custodial ? "\\tab " : " \\tab ") +
             rtfEscape(gyi) + "\\par" + crlf;
    });
  };
  employer(p.emp1name.get(), p.emp1gyi.get());
  employer(p.emp2name.get(), p.emp2gyi.get());
  // With no employer named, an empty paragraph holds the place between the heading and the total.
  if (p.emp1name.get().empty() && p.emp2name.get().empty()) row([&] { return "\\par" + crlf; });
  row([&] {
    return std::string("\\pard \\tx6300\\tqr\\tx8800") +
           (custodial ? "\\plain\\fs20\\f0\\f0 \\tab TOTAL:\\tab " : "\\plain\\fs20\\f0 \\tab TOTAL:\\tab ") +
           money(p.ti) + "\\par" + crlf;
  });
  // A 3-point empty paragraph, used as the gap between the sections.
  row([&] { return "\\fs6  \\par" + crlf; });

  // B. Federal tax.
  row([&] { return "\\pard \\tx360\\plain\\fs20\\f0\\f0\\b B.\\tab Federal Tax Deduction:\\b0\\par" + crlf; });
  row([&] { return "\\pard " + crlf; });
  row([&] {
    // The note explains why the taxable figure is below the total: a total of 50,000 with 48,000
    // taxable shows 2,000 as untaxed. When the two are equal, or the taxable figure is higher,
    // there is no note.
    double untaxed = p.ti.num() - p.fyr.num();
    return "\\pard \\tx360 \\tqr \\tx6880\\plain\\fs20\\f0\\f0 \\tab Gross Annual Taxable Income " +
           (untaxed > 0 ? "   (" + money(untaxed) + " untaxed)" : std::string()) + "\\tab " +
           money(p.fyr) + "\\par" + crlf;
  });
  // Amounts in angle brackets have their stop 120 twips to the right of the plain amounts in the
  // same column (7000 against 6880, 8920 against 8800), which leaves room for the closing bracket.
  row([&] {
    return std::string("\\pard \\tx720 \\tqr \\tx7000") +
           (custodial ? "\\plain\\fs20\\f0\\f0 \\tab less 1/2 self-employment (FICA) tax \\tab "
                      : "\\plain\\fs20\\f0\\f0 \\tab less 1/2 self-employment (FICA) tax: \\tab ") +
           less(p.set) + "\\par" + crlf;
  });
  row([&] {
    return std::string(
        "\\pard \\tx720 \\tqr \\tx7000\\plain\\fs20\\f0\\f0 \\tab less federal adjustments to income \\par");
  });
  row([&] {
    return "\\pard \\tx720 \\tqr \\tx7000\\plain\\fs20\\f0 \\tab less personal exemptions,  self plus " + n +
           " dependents \\tab" + less(p.fpe) + "\\par" + crlf;
  });
  row([&] { return std::string("\\pard \\tx720\\plain\\fs20\\f0 \\tab less standard deduction\\par"); });
  row([&] {
    std::string text = "\\pard \\tx1080\\tqr\\tx7000";
    const char* filing = first == 'H'   ? "\\plain\\fs20\\f0 \\tab filing as Head of Household \\tab "
                         : first == 'S' ? "\\plain\\fs20\\f0 \\tab filing as Single \\tab "
                         : first == 'M' ? "\\plain\\fs20\\f0 \\tab filing as Married Filing Separately \\tab "
                                        : nullptr;
    // Without a known filing status just the tab stops are written: no caption, amount or
    // paragraph end. The state section below differs, as it prints its amount in either case.
    if (filing) text += filing + less(p.fs) + "\\par" + crlf;
    return text;
  });
  // Used in both the federal and the state section, so the two agree on when the deduction
  // appears. It is left out when the case keeps spousal support out of the calculation or when the
  // amount is 0.
  auto spousalSupport = [&] {
    if (keepspousalsupport || p.sspo.num() == 0) return;
    row([&] {
      return "\\pard \\tx720 \\tqr \\tx7000\\plain\\fs20\\f0 \\tab less spousal support: \\tab " +
             less(p.sspo) + "\\par" + crlf;
    });
  };
  spousalSupport();
  row([&] {
    return "\\pard \\tx360\\tqr\\tx6880\\plain\\fs20\\f0 \\tab Net taxable income - federal:\\tab " +
           money(p.ntif) + "\\par" + crlf;
  });
  // The liability before credits and the credits themselves appear only if there is a credit to
  // subtract; otherwise the final liability follows the net income directly.
  if (fedcredit > 0) {
    row([&] {
      return "\\pard \\tx360\\tqr\\tx6880\\plain\\fs20\\f0 \\tab Federal Tax Liability:\\tab " +
             money(p.bftl) + "\\par";
    });
    row([&] {
      // The run of blanks before the tab depends on the form and, within the custodial
      // petitioner's form, on the parent.
      const char* blanks = builder == Builder::NoncustodialPetitioner ? "   "
                           : custodial                                 ? " "
                                                                       : "        ";
      return std::string("\\pard \\tx360 \\tx720\\tqr\\tx7000\\plain\\fs20\\f0 \\tab Federal Tax Credits") +
             blanks + "\\tab <" + formatGrouped(fedcredit) + ">\\par" + crlf;
    });
  }
  row([&] {
    return "\\pard \\tx360\\tqr\\tx8920\\plain\\fs20\\f0 \\tab Final federal tax liability:\\tab " +
           less(p.ftl) + "\\par" + crlf;
  });
  row([&] { return "\\fs6  \\par" + crlf; });

  // C. Iowa tax.
  row([&] { return "\\pard \\tx360\\plain\\fs20\\f0\\b C.\\tab State Tax Deduction:\\b0\\par" + crlf; });
  row([&] {
    return "\\pard \\tx360\\tqr\\tx6880\\plain\\fs20\\f0 \\tab Gross Annual Taxable Income:\\tab " +
           money(p.syr) + "\\par" + crlf;
  });
  row([&] {
    return "\\pard \\tx720\\tqr\\tx7000\\plain\\fs20\\f0 \\tab less 1/2 self employment (FICA) tax:\\tab " +
           less(p.set) + "\\par";
  });
  // Uses the same figure as the final federal liability printed above, so it is the tax after
  // federal credits that is subtracted here.
  row([&] {
    return "\\pard \\tx720\\tqr\\tx7000\\plain\\fs20\\f0 \\tab less federal tax liability (adjusted for "
           "dependent tax credit)\\tab " +
           less(p.ftl) + "\\par";
  });
  row([&] { return "\\pard \\tx720\\plain\\fs20\\f0 \\tab less standard deduction\\par" + crlf; });
  row([&] {
    std::string text = "\\pard \\tx1080\\tqr\\tx7000";
    if (first == 'S') text += "\\plain\\fs20\\f0 \\tab filing as Single ";
    else if (first == 'H') text += "\\plain\\fs20\\f0 \\tab filing as Head of Household ";
    else if (first == 'M') text += "\\plain\\fs20\\f0 \\tab filing as Married Filing Separately ";
    // The second \tqr\tx7000 repeats the stop set at the start of the row, so the amount lands in
    // the same column with or without a status caption.
    return text + "\\plain\\fs20\\f0\\tqr\\tx7000 \\tab " + less(p.iowasd) + "\\par" + crlf;
  });
  spousalSupport();
  row([&] {
    return "\\pard \\tx360\\tqr\\tx6880\\plain\\fs20\\f0 \\tab Net taxable income - state:\\tab " +
           money(p.ntis) + "\\par" + crlf;
  });
  row([&] {
    return "\\pard \\tx360\\tqr\\tx4800\\plain\\fs20\\f0 \\tab State tax liability (tables):\\tab " +
           money(p.stl) + "\\par" + crlf;
  });
  row([&] {
    return "\\pard \\tx720\\tqr\\tx4920\\plain\\fs20\\f0 \\tab less pers/dep. credits:\\tab " +
           less(p.iacred) + "\\par" + crlf;
  });
  row([&] {
    // The surtax rate is stored as a fraction and shown in percent: 0.05 becomes 5.
    const char* close = builder == Builder::CustodialPetitioner && custodial ? "%) \\tab " : "%)\\tab ";
    return "\\pard \\tx720\\tqr\\tx4800\\plain\\fs20\\f0 \\tab plus school district surtax (" +
           numberText(p.stsp.num() * 100) + close + plainOrZero(p.sts) + "\\par" + crlf;
  });
  row([&] {
    // The state credit is an entry of the case, not a calculated figure. It is wrapped in a
    // Variant so that an entry that formats to nothing prints as 0.00.
    return "\\pard \\tx720\\tqr\\tx4920\\plain\\fs20\\f0 \\tab less tax credits\\tab <" +
           plainOrZero(Variant(p.statecredit.get())) + ">\\par" + crlf;
  });
  // A child care credit refund changes two rows: the refund gets a row of its own, and the final
  // state liability below is shown as an addition instead of a deduction.
  const bool refund = p.tempc.num() != 0;
  if (refund)
    row([&] {
      return "\\pard \\tx720\\tqr\\tx4800\\plain\\fs20\\f0 \\tab plus child care tax credit refund\\tab " +
             plainOrZero(p.tempc) + "\\par" + crlf;
    });
  row([&] {
    if (!refund)
      return "\\pard \\tx360\\tqr\\tx8920\\plain\\fs20\\f0 \\tab Final state tax liability:\\tab " +
             less(p.estl) + "\\par" + crlf;
    // With a refund the stored liability is turned round and loses its brackets: -150 prints as
    // 150.00. The stop is therefore 8800, that of the plain amounts, and not 8920.
    return "\\pard \\tx360\\tqr\\tx8800\\plain\\fs20\\f0 \\tab Final state tax liability:\\tab " +
           formatGrouped(-p.estl.num()) + "\\par" + crlf;
  });
  row([&] { return "\\fs6  \\par" + crlf; });

  // D. Social Security and Medicare.
  row([&] {
    return "\\pard \\tx360\\plain\\fs20\\f0\\b D.\\tab Social Security and Medicare Tax Deduction:\\b0\\par" +
           crlf;
  });
  row([&] {
    return "\\pard \\tx360\\tqr\\tx6880\\plain\\fs20\\f0 \\tab Annual earned income:\\tab " +
           money(p.ficayr) + "\\par" + crlf;
  });
  row([&] {
    // The part of total income on which no Social Security or Medicare tax is due: a total of
    // 40,000 with 35,000 earned shows 5,000.
    return "\\pard \\tx360\\plain\\fs20\\f0 \\tab Income not subject to FICA:  " +
           money(p.ti.num() - p.ficayr.num()) + "\\par" + crlf;
  });
  row([&] {
    return std::string("\\pard \\tx360") +
           (custodial
                ? "\\plain\\fs20\\f0 \\tab Applicable rate (7.65% wages or 15.3% self-employment as adjusted)\\par"
                : "\\plain\\fs20\\f0 \\tab Applicable rate (7.65% or 15.3% as adjusted)\\par") +
           crlf;
  });
  row([&] {
    return "\\pard \\tx360\\tqr\\tx8920\\plain\\fs20\\f0 \\tab Annual Social Security and Medicare tax "
           "liability\\tab " +
           less(p.ficatax) + "\\par" + crlf;
  });
  row([&] { return "\\fs6  \\par" + crlf; });

  // E. Other deductions.
  row([&] { return "\\pard \\tx360\\plain\\fs20\\f0\\b E.\\tab Other Deductions (annual basis):\\b0\\par" + crlf; });
  // The captions come from a table shared through common/parentfields.h. The two items after it
  // carry the numbers 7 and 8 in their own text, so a change in the length of the table means
  // renumbering them. `p` is passed twice because it serves both as the entries and as the
  // figures.
  for (const ParentRow& deduction : kForm1DeductionRows)
    row([&] {
      return "\\pard \\tx360\\tqr\\tx8920\\plain\\fs20\\f0 \\tab " + std::string(deduction.caption) + "\\tab " +
             less(rowAmount(deduction, p, p)) + "\\par";
    });
  row([&] {
    return "\\pard \\tx360\\tqr\\tx8920\\plain\\fs20\\f0 \\tab 7. Deductions for " + rtfEscape(p.qadc.get()) +
           " additional qualified dependents:\\tab " + less(p.add) + "\\par";
  });
  // Starts a small calculation: the expense, less three credits or refunds, gives the net figure.
  // That net figure is the calculated one and is not summed from these rows.
  row([&] {
    return "\\pard \\tx360\\tqr\\tx6880\\plain\\fs20\\f0 \\tab 8. Child care expenses: (present action)\\tab " +
           money(p.cce) + "\\par";
  });
  row([&] {
    return "\\pard \\tx720\\tqr\\tx7000\\plain\\fs20\\f0 \\tab less federal tax credits:\\tab " + less(p.tempf) +
           "\\par";
  });
  row([&] {
    return "\\pard \\tx720\\tqr\\tx7000\\plain\\fs20\\f0 \\tab less state tax credits:\\tab " + less(p.temps) +
           "\\par";
  });
  row([&] {
    return "\\pard \\tx720\\tqr\\tx7000\\plain\\fs20\\f0 \\tab less state tax refund:\\tab " + less(p.tempc) +
           "\\par";
  });
  row([&] {
    std::string note;
    // The number of children is mentioned only when an expense was entered: "(1 child)" or "(2
    // children)". Otherwise the caption runs straight on to the amount.
    if (readAmount(p.ccexpense.get()) != 0)
      note = "(" + rtfEscape(p.ccchildren.get()) + (readAmount(p.ccchildren.get()) == 1 ? " child" : " children") + ")";
    return "\\pard \\tx360\\tqr\\tx8920\\plain\\fs20\\f0 \\tab Net child care expenses: " + note + "\\tab " +
           less(p.ncce) + "\\par" + crlf;
  });
  row([&] { return "\\fs6  \\par" + crlf; });
  row([&] {
    return "\\pard \\tqr\\tx8800\\plain\\fs20\\f0\\b Net Annual Income:\\b0\\tab " + money(p.nai) + "\\par" +
           crlf;
  });
  row([&] {
    return std::string("\\pard \\tqr\\tx8800\\plain\\fs20\\f0\\b Average Monthly Income: ") +
           (petitionerSection ? "(Petitioner)" : "(Respondent)") + "\\b0\\tab " + money(p.nmi) + "\\par" +
           crlf;
  });
  const double pass = c_.calcstate.everyotheryear.num();
  // In an alternate-year calculation both passes produce a page for the same parent, and this note
  // tells them apart.
  if (pass == 1 || pass == 2)
    row([&] {
      return std::string("*Claiming kids every other year - this page represents the ") +
             (pass == 1 ? "1st" : "2nd") + " year for " + rtfEscape(p.name.get()) + " \\par" + crlf;
    });
  // Ends the page, so what the calling builder writes next starts on a new one.
  row([&] { return "\\page" + crlf; });
}

void WorksheetForm1::ncpetform1() {
  // Must be set before the first row, because row() looks at it to decide whether a failure ends
  // the form.
  rowMode_ = Builder::NoncustodialPetitioner;
  const Caserecord& r = c_.caserecord;
  const std::string crlf = kCrLf;
  try {
    row([&] { return "\\pard\\qc\\f1\\b0\\fs20\\b " + crlf; });
    row([&] {
      // The exhibit is marked for the represented party. Without an exhibit, or with a role that
      // is neither of the two, the mark stays empty and the title stands alone.
      std::string mark;
      if (!r.exhibit.get().empty() && r.represent.get() == "Petitioner")
        mark = "        Petitioner's Exhibit " + rtfEscape(r.exhibit.get());
      else if (!r.exhibit.get().empty() && r.represent.get() == "Respondent")
        mark = "        Respondent's Exhibit " + rtfEscape(r.exhibit.get());
      return "\\b0\\b FORM 1\\par" + crlf + "CHILD SUPPORT GUIDELINES WORKSHEET\\b0" + mark + "\\par" + crlf;
    });
    row([&] {
      // A missing docket number still takes up a paragraph, so the income section starts at the
      // same height.
      if (r.docket.get().empty()) return "\\par" + crlf;
      return "\\plain\\pard Docket No: " + rtfEscape(r.docket.get()) + "\\par" + crlf;
    });
    row([&] {
      return "\\pard \\tx360\\plain\\fs20\\f0\\b I.\\tab NET MONTHLY INCOME OF PETITIONER\\b0, " +
             rtfEscape(upperCase(r.name1.get())) + "\\par" + crlf;
    });
    parentBlock(parent(1), false, true, Builder::NoncustodialPetitioner);
    row([&] {
      return "\\pard \\plain\\fs20\\f0 Child Support Guidelines Worksheet (\\i cont'd\\i0)\\par\\par" + crlf;
    });
    row([&] {
      return "\\pard \\ql\\tx360\\plain\\fs20\\f0\\b II.\\tab NET MONTHLY INCOME OF RESPONDENT\\b0, " +
             rtfEscape(upperCase(r.name2.get())) + "\\par" + crlf;
    });
    parentBlock(parent(2), true, false, Builder::NoncustodialPetitioner);
  } catch (const StopSections&) {
  }
}

void WorksheetForm1::cpetform1() {
  // In this mode row() reports a failure and returns normally, so StopSections is not thrown and
  // this method needs no handler.
  rowMode_ = Builder::CustodialPetitioner;
  const Caserecord& r = c_.caserecord;
  const std::string crlf = kCrLf;
  row([&] { return "\\pard \\f20\\qc" + crlf; });
  row([&] {
    std::string mark;
    if (!r.exhibit.get().empty() && r.represent.get() == "Petitioner")
      mark = "\\tab Petitioner's Exhibit " + rtfEscape(r.exhibit.get());
    else if (!r.exhibit.get().empty() && r.represent.get() == "Respondent")
      mark = "\\tab Respondent's Exhibit " + rtfEscape(r.exhibit.get());
    return "\\b0\\b FORM 1 \\par \\tx2300 \\tx7000" + crlf + " \\b CHILD SUPPORT GUIDELINES WORKSHEET \\b0" +
           mark + " \\par " + crlf;
  });
  row([&] {
    if (r.docket.get().empty()) return " \\par " + crlf;
    return "\\pard\\plain\\fs20\\f0 Docket No: " + rtfEscape(r.docket.get()) + "\\par " + crlf;
  });
  row([&] {
    return "\\pard \\tx360\\plain\\fs20\\f0\\f0\\b I.\\tab NET MONTHLY INCOME OF PETITIONER\\b0, " +
           rtfEscape(upperCase(r.name2.get())) + "\\par" + crlf;
  });
  // The reverse of ncpetform1(): the custodial parent (2), with name2, fills section I, and the
  // noncustodial parent (1), with name1, section II.
  parentBlock(parent(2), true, true, Builder::CustodialPetitioner);
  row([&] { return "\\par\\plain\\fs20\\f0 " + crlf; });
  row([&] {
    return "\\plain\\fs20\\f0 Child Support Guidelines Worksheet (\\i cont'd\\i0)\\par\\par" + crlf;
  });
  row([&] { return std::string("\\pard \\ql \\tqr \\tx7500"); });
  row([&] {
    return "\\pard \\tx360\\plain\\fs20\\f0\\b II.\\tab NET MONTHLY INCOME OF RESPONDENT\\b0, " +
           rtfEscape(upperCase(r.name1.get())) + "\\par" + crlf;
  });
  parentBlock(parent(1), false, false, Builder::CustodialPetitioner);
}

}  // namespace nvq
