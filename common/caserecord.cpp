#include "common/caserecord.h"

#include <algorithm>
#include <vector>

#include "common/settingsfile.h"
#include "common/textfile.h"

namespace nvq {

namespace {
std::string inFolder(const std::string& folder, const char* name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}
}  // namespace

Caserecord::Caserecord() { setNewCaseInputs(); }

// The choices and check boxes of a new case.
void Caserecord::setNewCaseInputs() {
  qadc1 = "0";
  qadc2 = "0";
  dependents1 = "0";
  eicchildren1 = "0";
  dependents2 = "1";
  eicchildren2 = "0";
  aged1 = "No";
  aged2 = "No";
  blind1 = "No";
  blind2 = "No";
  filingstatus1 = "Single";
  filingstatus2 = "Head of House";
  childrenforsupport = "1";
  visitdays = "0 to 127";
  ccchildren1 = "0";
  ccchildren2 = "0";
  Check* flags[16] = {&otherfedtaxa1, &otherstatetaxa1, &otherficaa1, &othereica1,
                      &otherfedtaxb1, &otherstatetaxb1, &otherficab1, &othereicb1,
                      &otherfedtaxa2, &otherstatetaxa2, &otherficaa2, &othereica2,
                      &otherfedtaxb2, &otherstatetaxb2, &otherficab2, &othereicb2};
  for (int i = 0; i < 16; ++i) *flags[i] = (i % 4 == 3) ? 0 : 1;
  petitioner = "C";
  represent = "Petitioner";
  assetowner = "Joint";
  samedwelling = "No";
  childrenreside = "Family Dwelling";
  statusmonth = "January";
  statusday = "1st";
  statusyear = "2006";
  swornmonth = "January";
  swornday = "1st";
  swornyear = "2006";
  dependents17plus1 = "0";
  dependents17plus2 = "0";
  schooldistrict1 = kNoSchoolDistrict;
  schooldistrict2 = kNoSchoolDistrict;
}

void Caserecord::clear(const std::string& programFolder) {
  // Built apart and assigned field by field, so that each bound control hears of a field
  // once, and only when its value changes. Every value of the previous case goes,
  // including the ones that only a client file sets, so a new case never carries a
  // previous client's data; the remembered values whose line may be missing from
  // "nvqmem.txt" (the lawyer and the court values) keep what they had.
  Caserecord fresh;
  fresh.lawyername = lawyername.get();
  fresh.days2answer = days2answer.get();
  fresh.courtcity = courtcity.get();
  fresh.courtzip = courtzip.get();
  fresh.adaphonenumber = adaphonenumber.get();
  fresh.affidavitlists = affidavitlists;  // rows stay, the counts become 0
  fresh.affidavitlists.clearaffidavitlists();
  fresh.readRemembered(programFolder);
  *this = fresh;
}

void Caserecord::readRemembered(const std::string& programFolder) {
  auto lines = readTextLines(inFolder(programFolder, "nvqmem.txt"));
  if (!lines) return;
  for (std::size_t i = 0; i < kRememberedFields.size() && i < lines->size(); ++i)
    field(kRememberedFields[i])->setText(trimBlanks((*lines)[i]));
}

namespace {

// Every field by name, sorted for a binary search: Reverse and split custody look up each of
// their pairs by name on every exchange, the client files and the remembered values too.
struct NamedField {
  std::string_view name;
  Caserecord::FieldAccess of;
};

const std::vector<NamedField>& fieldsByName() {
  static const std::vector<NamedField> index = [] {
    std::vector<NamedField> v = {
#define NVQ_NAMED(name, type, line, control) {#name, [](Caserecord& r) -> FieldBase& { return r.name; }},
        NVQ_CASE_ALL_FIELDS(NVQ_NAMED)
#undef NVQ_NAMED
    };
    std::sort(v.begin(), v.end(), [](const NamedField& a, const NamedField& b) { return a.name < b.name; });
    return v;
  }();
  return index;
}

}  // namespace

Caserecord::FieldAccess Caserecord::fieldAccess(std::string_view name) {
  const auto& index = fieldsByName();
  auto it = std::lower_bound(index.begin(), index.end(), name,
                             [](const NamedField& f, std::string_view n) { return f.name < n; });
  return it != index.end() && it->name == name ? it->of : nullptr;
}

FieldBase* Caserecord::field(std::string_view name) {
  FieldAccess of = fieldAccess(name);
  return of ? &of(*this) : nullptr;
}

const FieldBase* Caserecord::field(std::string_view name) const {
  return const_cast<Caserecord*>(this)->field(name);
}

bool Caserecord::sameValues(const Caserecord& o) const {
  bool same = affidavitlists == o.affidavitlists && suggesteditemsplaced == o.suggesteditemsplaced;
#define NVQ_COMPARE(name, type, line, control) same = same && name.get() == o.name.get();
  NVQ_CASE_ALL_FIELDS(NVQ_COMPARE)
#undef NVQ_COMPARE
  return same;
}

}  // namespace nvq
