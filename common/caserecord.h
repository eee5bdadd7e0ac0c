#pragma once
// The case the program is working on: every value entered for it, as the user sees it.
// Amounts are the text shown in their boxes, counts "0" to "15", choices their list text,
// check boxes 0 or 1. Every field is observable so that a window can bind a control to it.
#include <array>
#include <string>
#include <string_view>

#include "common/affidavitlists.h"
#include "common/caserecord_fields.h"
#include "common/observable.h"

namespace nvq {

#define NVQ_CASE_ALL_FIELDS(X)   \
  NVQ_CASE_FIELDS_FORM1(X)       \
  NVQ_CASE_FIELDS_FORM11(X)      \
  NVQ_CASE_FIELDS_FORM7(X)       \
  NVQ_CASE_FIELDS_FORM2(X)       \
  NVQ_CASE_FIELDS_CASEINFO(X)

// The remembered lawyer, firm and court values, in the line order of "nvqmem.txt".
inline constexpr std::array<const char*, 14> kRememberedFields = {
    "county",   "lawyername",  "firmname",  "firmstreet",     "firmcity",  "firmstate", "firmzip",
    "firmphone", "days2answer", "courtcity", "courtzip", "adaphonenumber", "lawyerpin", "firmfax"};

inline constexpr const char* kNoSchoolDistrict = " (none selected) ";

class Caserecord {
 public:
#define NVQ_DECLARE(name, type, line, control) type name;
  NVQ_CASE_ALL_FIELDS(NVQ_DECLARE)
#undef NVQ_DECLARE

  // The item lists of the affidavit.
  Affidavitlists affidavitlists;
  // The affidavit window's suggested-items flags, one per expense category: "" not yet
  // placed, "-1" placed or not wanted.
  std::array<std::string, kExpenseCategoryCount> suggesteditemsplaced{};

  // A new record holds the values of a new case, without the remembered ones.
  Caserecord();

  // Resets the record for a new case and reads the remembered lawyer, firm and court
  // values from "nvqmem.txt" in programFolder. The window steps of a reset (result label,
  // section lists, split mode, recalculation) belong to the main screen.
  void clear(const std::string& programFolder);

  // Reads "nvqmem.txt": up to 14 lines into the remembered fields, each without the blanks
  // around it; the first missing line ends the reading, the values read so far stay.
  void readRemembered(const std::string& programFolder);

  // Calls f(name, field, client-file line, control) for every field, in table order.
  template <class F>
  void forEachField(F&& f) {
#define NVQ_VISIT(name, type, line, control) f(#name, static_cast<FieldBase&>(name), line, control);
    NVQ_CASE_ALL_FIELDS(NVQ_VISIT)
#undef NVQ_VISIT
  }
  template <class F>
  void forEachField(F&& f) const {
#define NVQ_VISIT(name, type, line, control) \
  f(#name, static_cast<const FieldBase&>(name), line, control);
    NVQ_CASE_ALL_FIELDS(NVQ_VISIT)
#undef NVQ_VISIT
  }

  // The field of that name, or nullptr.
  FieldBase* field(std::string_view name);
  const FieldBase* field(std::string_view name) const;

  // Reaches the field of that name in any record (nullptr: no such field), for callers that
  // visit the same fields of a record again and again and look the names up once.
  using FieldAccess = FieldBase& (*)(Caserecord&);
  static FieldAccess fieldAccess(std::string_view name);

  // Field by field equality of values (lists and flags included).
  bool sameValues(const Caserecord& o) const;

 private:
  void setNewCaseInputs();
};

}  // namespace nvq
