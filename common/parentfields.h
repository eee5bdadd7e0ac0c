#pragma once
// The values that exist once for each parent, each described once: the name the
// calculation and the documents use for it, and the noncustodial and the custodial parent's
// own field; and the rows on which the documents print them. The calculation and the
// documents take a parent's values through these tables, by name, so that no list of a
// parent's values is kept in order by hand.
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "common/calcstate.h"
#include "common/caserecord.h"
#include "common/format.h"

namespace nvq {

// The case record's values of a parent.
// X(name, noncustodial parent's field, custodial parent's field)
#define NVQ_PARENT_CASE_FIELDS(X)                                                       \
  X(name, name1, name2)                                                                 \
  X(emp1name, pemp1name, remp1name)                                                     \
  X(emp1gyi, pemp1gyi, remp1gyi)                                                        \
  X(emp2name, pemp2name, remp2name)                                                     \
  X(emp2gyi, pemp2gyi, remp2gyi)                                                        \
  X(wage, wage1, wage2)                                                                 \
  X(selfemp, selfemp1, selfemp2)                                                        \
  X(alimony, alimony1, alimony2)                                                        \
  X(interest, interest1, interest2)                                                     \
  X(otherdesca, otherdesca1, otherdesca2)                                               \
  X(otheramounta, otheramounta1, otheramounta2)                                         \
  X(otherdescb, otherdescb1, otherdescb2)                                               \
  X(otheramountb, otheramountb1, otheramountb2)                                         \
  X(otherfedtaxa, otherfedtaxa1, otherfedtaxa2)                                         \
  X(otherfedtaxb, otherfedtaxb1, otherfedtaxb2)                                         \
  X(otherstatetaxa, otherstatetaxa1, otherstatetaxa2)                                   \
  X(otherstatetaxb, otherstatetaxb1, otherstatetaxb2)                                   \
  X(otherficaa, otherficaa1, otherficaa2)                                               \
  X(otherficab, otherficab1, otherficab2)                                               \
  X(dependents, dependents1, dependents2)                                               \
  X(dependents17plus, dependents17plus1, dependents17plus2)                             \
  X(aged, aged1, aged2)                                                                 \
  X(blind, blind1, blind2)                                                              \
  X(filingstatus, filingstatus1, filingstatus2)                                         \
  X(uniondues, uniondues1, uniondues2)                                                  \
  X(pension, pension1, pension2)                                                        \
  X(medins, medins1, medins2)                                                           \
  X(unreimbmed, unreimbmed1, unreimbmed2)                                               \
  X(priorcs, priorcs1, priorcs2)                                                        \
  X(priorss, priorss1, priorss2)                                                        \
  X(priorms, priorms1, priorms2)                                                        \
  X(disability, disability1, disability2)                                               \
  X(deductiondesca, deductiondesca1, deductiondesca2)                                   \
  X(deductionamounta, deductionamounta1, deductionamounta2)                             \
  X(deductiondescb, deductiondescb1, deductiondescb2)                                   \
  X(deductionamountb, deductionamountb1, deductionamountb2)                             \
  X(qadc, qadc1, qadc2)                                                                 \
  X(ccexpense, ccexpense1, ccexpense2)                                                  \
  X(ccchildren, ccchildren1, ccchildren2)                                               \
  X(fedstddedoverride, fedstddedoverride1, fedstddedoverride2)                          \
  X(fedtaxoverride, fedtaxoverride1, fedtaxoverride2)                                   \
  X(statestddedoverride, statestddedoverride1, statestddedoverride2)                    \
  X(statetaxoverride, statetaxoverride1, statetaxoverride2)                             \
  X(ficaoverride, ficaoverride1, ficaoverride2)                                         \
  X(ccfedcreditoverride, ccfedcreditoverride1, ccfedcreditoverride2)                    \
  X(ccstatecreditoverride, ccstatecreditoverride1, ccstatecreditoverride2)              \
  X(ccstaterefundoverride, ccstaterefundoverride1, ccstaterefundoverride2)              \
  X(ccnetexpenseoverride, ccnetexpenseoverride1, ccnetexpenseoverride2)                 \
  X(fedcredit, fedcredit1, fedcredit2)                                                  \
  X(statecredit, statecredit1, statecredit2)                                            \
  X(schooldistrict, schooldistrict1, schooldistrict2)

// The calculation's figures of a parent.
// X(name, noncustodial parent's figure, custodial parent's figure)
#define NVQ_PARENT_CALC_FIELDS(X)                                                       \
  X(fyr, fyr1, fyr2) X(pe, pe1, pe2) X(fpe, fpe1, fpe2) X(oldblind, oldblind1, oldblind2) \
  X(fs, fs1, fs2) X(agi, agi1, agi2) X(ntif, ntif1, ntif2) X(sd, sd1, sd2)              \
  X(ftlb4credits, ftl1b4credits, ftl2b4credits) X(bftl, bftl1, bftl2) X(ftl, ftl1, ftl2) \
  X(atc, ncatc, catc) X(eic, eic1, eic2)                                                \
  X(set, set1, set2) X(ficayr, ficayr1, ficayr2) X(ssmtd, ssmtd1, ssmtd2)               \
  X(ficatax, ficatax1, ficatax2)                                                        \
  X(cce, cce1, cce2) X(fcc, fcc1, fcc2) X(scc, scc1, scc2) X(sfcctc, sfcctc1, sfcctc2)  \
  X(tempf, temp1f, temp2f) X(temps, temp1s, temp2s) X(tempc, temp1c, temp2c)            \
  X(ncce, ncce1, ncce2) X(ctc, ctc1, ctc2) X(ctco, ctco1, ctco2)                        \
  X(syr, syr1, syr2) X(stset, stset1, stset2) X(sspo, sspo1, sspo2)                     \
  X(iowasd, iowasd1, iowasd2) X(ntis, ntis1, ntis2) X(stl, stl1, stl2)                  \
  X(iacred, iacred1, iacred2) X(tntis, tntis1, tntis2) X(liste, liste1, liste2)         \
  X(steic, steic1, steic2) X(estl, estl1, estl2) X(stsp, ncstsp, cstsp) X(sts, ncsts, csts) \
  X(add, add1, add2) X(toad, toad1, toad2) X(ti, ti1, ti2) X(nai, nai1, nai2)           \
  X(nmi, nmi1, nmi2)

// A row names two fields, one of each parent, and of one kind, so a parent's value reads the
// same way whichever parent it is. A name given twice does not compile: it would be a member
// of the structs below twice.
#define NVQ_TWO_OF_A_KIND(name, nc, c)                                                  \
  static_assert(std::is_same_v<decltype(Caserecord::nc), decltype(Caserecord::c)>,      \
                #nc " and " #c " differ in kind");                                      \
  static_assert(std::string_view(#nc) != std::string_view(#c), #name " names one field twice");
NVQ_PARENT_CASE_FIELDS(NVQ_TWO_OF_A_KIND)
#undef NVQ_TWO_OF_A_KIND
#define NVQ_TWO_FIGURES(name, nc, c) \
  static_assert(std::string_view(#nc) != std::string_view(#c), #name " names one figure twice");
NVQ_PARENT_CALC_FIELDS(NVQ_TWO_FIGURES)
#undef NVQ_TWO_FIGURES

enum class Which { Noncustodial, Custodial };

// One parent's case-record values under the table's names.
struct ParentRecord {
#define NVQ_MEMBER(name, nc, c) decltype(Caserecord::nc)& name;
  NVQ_PARENT_CASE_FIELDS(NVQ_MEMBER)
#undef NVQ_MEMBER
};

// One parent's calculation figures under the table's names.
struct ParentFigures {
#define NVQ_MEMBER(name, nc, c) Variant& name;
  NVQ_PARENT_CALC_FIELDS(NVQ_MEMBER)
#undef NVQ_MEMBER
};

inline ParentRecord parentRecord(Caserecord& r, Which which) {
  const bool nc = which == Which::Noncustodial;
#define NVQ_PICK(name, ncField, cField) .name = nc ? r.ncField : r.cField,
  return ParentRecord{NVQ_PARENT_CASE_FIELDS(NVQ_PICK)};
#undef NVQ_PICK
}

inline ParentFigures parentFigures(CalcState& s, Which which) {
  const bool nc = which == Which::Noncustodial;
#define NVQ_PICK(name, ncField, cField) .name = nc ? s.ncField : s.cField,
  return ParentFigures{NVQ_PARENT_CALC_FIELDS(NVQ_PICK)};
#undef NVQ_PICK
}

// Every name of the two tables, the case record's values first, so that a list of a parent's
// values (a document's rows, the values a window resets) names them and is checked at compile
// time.
enum class ParentValue {
#define NVQ_NAME(name, nc, c) name,
  NVQ_PARENT_CASE_FIELDS(NVQ_NAME) NVQ_PARENT_CALC_FIELDS(NVQ_NAME)
#undef NVQ_NAME
};

constexpr bool isCaseValue(ParentValue v) {
  switch (v) {
#define NVQ_CASE(name, nc, c) case ParentValue::name:
    NVQ_PARENT_CASE_FIELDS(NVQ_CASE)
#undef NVQ_CASE
    return true;
    default:
      return false;
  }
}

// A case-record value held as text (a name, an amount as typed, a choice); the others are flags.
constexpr bool isTextValue(ParentValue v) {
  switch (v) {
#define NVQ_CASE(name, nc, c) \
  case ParentValue::name:     \
    return std::is_same_v<decltype(Caserecord::nc), Text>;
    NVQ_PARENT_CASE_FIELDS(NVQ_CASE)
#undef NVQ_CASE
    default:
      return false;
  }
}

// One parent's field of a case-record value.
inline FieldBase& parentField(Caserecord& r, ParentValue v, Which which) {
  const bool nc = which == Which::Noncustodial;
  switch (v) {
#define NVQ_CASE(name, ncField, cField) \
  case ParentValue::name:               \
    return nc ? static_cast<FieldBase&>(r.ncField) : static_cast<FieldBase&>(r.cField);
    NVQ_PARENT_CASE_FIELDS(NVQ_CASE)
#undef NVQ_CASE
    default:
      throw std::logic_error("a figure of the calculation is no field of the case record");
  }
}

// One parent's case-record value, by its name in the table.
inline const FieldBase& recordValue(const ParentRecord& r, ParentValue v) {
  switch (v) {
#define NVQ_CASE(name, nc, c) \
  case ParentValue::name:     \
    return r.name;
    NVQ_PARENT_CASE_FIELDS(NVQ_CASE)
#undef NVQ_CASE
    default:
      throw std::logic_error("a figure of the calculation is no field of the case record");
  }
}

// A parent's value as an amount: a case-record value read as it is typed, a figure as the
// calculation left it.
inline double parentAmount(const ParentRecord& r, const ParentFigures& f, ParentValue v) {
  if (isCaseValue(v)) return readAmount(recordValue(r, v).text());
  switch (v) {
#define NVQ_CASE(name, nc, c) \
  case ParentValue::name:     \
    return f.name.num();
    NVQ_PARENT_CALC_FIELDS(NVQ_CASE)
#undef NVQ_CASE
    default:
      return 0;
  }
}

// A row on which a document prints a parent's amount (beside the other parent's, where the
// document has a column for each): its caption as the document prints it, and the value, or
// the sum of two where the document adds them.
struct ParentRow {
  std::string_view caption;
  ParentValue value;
  std::optional<ParentValue> plus = std::nullopt;
  // One of the affidavit's own deductions: a month's amount, not a year's, which the
  // guideline's net monthly income does not count, so the affidavit takes it off there.
  bool affidavitsOwn = false;
  // The caption is this value's text, as the parent described the amount, and the row is
  // printed only for an amount that shows above zero.
  std::optional<ParentValue> describedBy = std::nullopt;
};

inline double rowAmount(const ParentRow& row, const ParentRecord& r, const ParentFigures& f) {
  const double first = parentAmount(r, f, row.value);
  return row.plus ? first + parentAmount(r, f, *row.plus) : first;
}

// One parent's case-record values and calculation figures, for a document that prints the
// two parents side by side.
struct ParentValues {
  ParentRecord record;
  ParentFigures figures;
};
inline ParentValues parentValues(Caserecord& r, CalcState& s, Which which) {
  return {parentRecord(r, which), parentFigures(s, which)};
}
inline double rowAmount(const ParentRow& row, const ParentValues& p) { return rowAmount(row, p.record, p.figures); }

// Worksheet Form 1, section E (Other Deductions): the rows of the deductions entered for a
// parent, yearly amounts, in print order. The section's rows after them (qualified
// additional dependents, child care) are the form's own.
inline constexpr ParentRow kForm1DeductionRows[] = {
    {.caption = "1. Union dues:", .value = ParentValue::uniondues},
    {.caption = "2. Mandatory Pension:", .value = ParentValue::pension},
    {.caption = "3. Medical insurance premium:", .value = ParentValue::medins},
    {.caption = "4. Affiant's Unreimbursed Medical Expenses (up to $300)", .value = ParentValue::unreimbmed},
    {.caption = "5. Prior court-ordered child support obligations:", .value = ParentValue::priorcs},
    {.caption = "6. Court-ordered spousal / medical support obligations:",
     .value = ParentValue::priorss,
     .plus = ParentValue::priorms},
};

// The financial affidavit's income block, its deductions of a parent in print order, each a
// month's: a year's amount prints a twelfth. Before them stands the federal tax, whose caption
// counts the parent's exemptions; after them, in the full affidavit, the qualified additional
// dependents.
inline constexpr ParentRow kAffidavitDeductionRows[] = {
    {.caption = "State Tax", .value = ParentValue::estl},
    {.caption = "FICA (Social Security)", .value = ParentValue::ficatax},
    {.caption = "Mandatory Pension Deduction", .value = ParentValue::pension},
    {.caption = "Union Dues", .value = ParentValue::uniondues},
    {.caption = "Dependent Health Insurance", .value = ParentValue::medins},
    {.caption = "Actual Medical Support Paid", .value = ParentValue::unreimbmed},
    {.caption = "Prior obligation of child/spouse support paid",
     .value = ParentValue::priorcs,
     .plus = ParentValue::priorss},
    {.caption = "Prior obligation of medical support", .value = ParentValue::priorms},
    {.caption = "Child care expenses less tax credits", .value = ParentValue::ncce},
    {.caption = "Disability and Unemployment Insurance", .value = ParentValue::disability, .affidavitsOwn = true},
    {.caption = {},
     .value = ParentValue::deductionamounta,
     .affidavitsOwn = true,
     .describedBy = ParentValue::deductiondesca},
    {.caption = {},
     .value = ParentValue::deductionamountb,
     .affidavitsOwn = true,
     .describedBy = ParentValue::deductiondescb},
};

// The analysis, its other deductions: a row of both parents' yearly amounts each, in print
// order.
inline constexpr ParentRow kAnalysisDeductionRows[] = {
    {.caption = "Qualified Additional Dependents", .value = ParentValue::add},
    {.caption = "Union Dues", .value = ParentValue::uniondues},
    {.caption = "Mandatory Pension", .value = ParentValue::pension},
    {.caption = "Medical Insurance", .value = ParentValue::medins},
    {.caption = "Actual Medical Support Paid", .value = ParentValue::unreimbmed},
    {.caption = "Child Support", .value = ParentValue::priorcs},
    {.caption = "Spousal Support", .value = ParentValue::priorss},
    {.caption = "Medical Support", .value = ParentValue::priorms},
    {.caption = "Child Care Expenses", .value = ParentValue::ccexpense},
};

// Worksheet Form 2, its deductions: a row of both parents' monthly amounts each, in print
// order. Of a caption of several lines, all but the last stand above the row.
inline constexpr ParentRow kForm2DeductionRows[] = {
    {.caption = "Federal Income Tax:", .value = ParentValue::ftl},
    {.caption = "State Income Tax:", .value = ParentValue::estl},
    {.caption = "Social Security:", .value = ParentValue::ficatax},
    {.caption = "Union Dues:", .value = ParentValue::uniondues},
    {.caption = "Mandatory Pension:", .value = ParentValue::pension},
    // The insurance label has no colon, as the court form prints it.
    {.caption = "Health Insurance Premium", .value = ParentValue::medins},
    {.caption = "Parent's unreimbursed medical\nexpenses not to exceed $25 per \nmonth:",
     .value = ParentValue::unreimbmed},
    {.caption = "Prior Court-Ordered Child\nSupport or Alimony\nObligation (if paid):",
     .value = ParentValue::priorcs,
     .plus = ParentValue::priorss},
    {.caption = "Prior Court-Ordered Medical\nSupport (if paid):", .value = ParentValue::priorms},
};

// A row prints amounts: a case-record value it reads is text, and so is a description.
constexpr bool printsAmounts(const ParentRow& row) {
  auto amount = [](ParentValue v) { return !isCaseValue(v) || isTextValue(v); };
  return amount(row.value) && (!row.plus || amount(*row.plus)) &&
         (row.describedBy ? isTextValue(*row.describedBy) : !row.caption.empty());
}
template <std::size_t N>
constexpr bool allPrintAmounts(const ParentRow (&rows)[N]) {
  for (const ParentRow& row : rows)
    if (!printsAmounts(row)) return false;
  return true;
}
static_assert(allPrintAmounts(kForm1DeductionRows) && allPrintAmounts(kAffidavitDeductionRows) &&
                  allPrintAmounts(kAnalysisDeductionRows) && allPrintAmounts(kForm2DeductionRows),
              "a document's row reads a flag as an amount, or has no caption");

}  // namespace nvq
