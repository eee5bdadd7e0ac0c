#include "mainscreen/reverse.h"

#include <deque>
#include <iterator>
#include <span>
#include <string_view>
#include <utility>

#include "common/parentfields.h"

namespace nvq {

namespace {

// The pairs named one by one, in the order in which they are exchanged first.
constexpr ReversedPair kNamedPairs[] = {
    // main screen: the other-income rows and their flags
    {"otherdesca1", "otherdesca2"},
    {"otherdescb1", "otherdescb2"},
    {"otheramounta1", "otheramounta2"},
    {"otheramountb1", "otheramountb2"},
    {"otherfedtaxa1", "otherfedtaxa2"},
    {"otherstatetaxa1", "otherstatetaxa2"},
    {"otherficaa1", "otherficaa2"},
    {"othereica1", "othereica2"},
    {"otherfedtaxb1", "otherfedtaxb2"},
    {"otherstatetaxb1", "otherstatetaxb2"},
    {"otherficab1", "otherficab2"},
    {"othereicb1", "othereicb2"},
    // main screen: tax information
    {"dependents1", "dependents2"},
    {"eicchildren1", "eicchildren2"},
    {"aged1", "aged2"},
    {"blind1", "blind2"},
    {"filingstatus1", "filingstatus2"},
    // credits page
    {"dependents17plus1", "dependents17plus2"},
    // main screen: qualified additional dependents and income
    {"qadc1", "qadc2"},
    {"wage1", "wage2"},
    {"selfemp1", "selfemp2"},
    {"alimony1", "alimony2"},
    {"interest1", "interest2"},
    // overrides page
    {"fedtaxoverride1", "fedtaxoverride2"},
    {"statetaxoverride1", "statetaxoverride2"},
    {"ficaoverride1", "ficaoverride2"},
    {"fedstddedoverride1", "fedstddedoverride2"},
    {"statestddedoverride1", "statestddedoverride2"},
    {"eicoverride1", "eicoverride2"},
    {"ccfedcreditoverride1", "ccfedcreditoverride2"},
    {"ccstatecreditoverride1", "ccstatecreditoverride2"},
    {"ccstaterefundoverride1", "ccstaterefundoverride2"},
    {"ccnetexpenseoverride1", "ccnetexpenseoverride2"},
    {"spouseexemption1", "spouseexemption2"},
    // main screen: deductions, box for box
    {"uniondues1", "uniondues2"},
    {"pension1", "pension2"},
    {"medins1", "medins2"},
    {"unreimbmed1", "unreimbmed2"},
    {"priorcs1", "priorcs2"},
    {"priorss1", "priorss2"},
    {"priorms1", "priorms2"},
    {"ccexpense1", "ccexpense2"},
    {"ccchildren1", "ccchildren2"},
    {"name1", "name2"},
    // affidavit window
    {"retainer1", "retainer2"},
    {"disability1", "disability2"},
    {"deductiondesca1", "deductiondesca2"},
    {"deductionamounta1", "deductionamounta2"},
    {"deductiondescb1", "deductiondescb2"},
    {"deductionamountb1", "deductionamountb2"},
    // credits page: the credits, description with amount
    {"fedcreditdesc1", "fedcreditdesc2"},
    {"fedcredit1", "fedcredit2"},
    {"statecreditdesc1", "statecreditdesc2"},
    {"statecredit1", "statecredit2"},
    // Each parent keeps the school district of where that parent lives; left in their
    // columns, the surtax of one parent would be charged to the other.
    {"schooldistrict1", "schooldistrict2"},
};
// Then the case information's: the parties' details, employers, incomes and income sources.
constexpr std::string_view kParty[] = {"street", "city",      "state", "zip",       "streetm",
                                       "citym",  "statem",    "zipm",  "homephone", "workphone",
                                       "ssn",    "countyrez", "dob",   "mdate",     "dln"};
constexpr std::string_view kEmployers[] = {"emp1", "emp2"};
constexpr std::string_view kEmployer[] = {"name", "street", "city", "state", "zip", "phone", "gyi"};
constexpr ReversedPair kIncomePairs[] = {{"incimpp", "incimpr"},
                                         {"estincp", "estincr"},
                                         {"pincsource1check", "rincsource1check"},
                                         {"pincsource2check", "rincsource2check"},
                                         {"pincsource3check", "rincsource3check"}};

// Is `name` the noncustodial ('p') or custodial ('r') parent's field `first` + `second`?
constexpr bool composed(std::string_view name, char parent, std::string_view first, std::string_view second) {
  return name.size() == 1 + first.size() + second.size() && name[0] == parent &&
         name.substr(1, first.size()) == first && name.substr(1 + first.size()) == second;
}

// Does the exchange swap these two fields?
constexpr bool exchanged(std::string_view noncustodial, std::string_view custodial) {
  for (const auto& pairs : {std::span<const ReversedPair>(kNamedPairs), std::span<const ReversedPair>(kIncomePairs)})
    for (const ReversedPair& p : pairs)
      if (noncustodial == p.noncustodial && custodial == p.custodial) return true;
  for (std::string_view f : kParty)
    if (composed(noncustodial, 'p', "", f) && composed(custodial, 'r', "", f)) return true;
  for (std::string_view e : kEmployers)
    for (std::string_view f : kEmployer)
      if (composed(noncustodial, 'p', e, f) && composed(custodial, 'r', e, f)) return true;
  return false;
}

// Every value of the per-parent table changes parents: one added to the table and left out
// here would stay with the parent it was entered for.
#define NVQ_EXCHANGED(name, nc, c) static_assert(exchanged(#nc, #c), "Reverse does not exchange " #nc " and " #c);
NVQ_PARENT_CASE_FIELDS(NVQ_EXCHANGED)
#undef NVQ_EXCHANGED

std::vector<ReversedPair> buildPairs() {
  std::vector<ReversedPair> p(std::begin(kNamedPairs), std::end(kNamedPairs));
  // The composed names live as long as the table; a deque keeps them in place as it grows.
  static std::deque<std::string> names;
  auto add = [&](std::string nc, std::string c) {
    names.push_back(std::move(nc));
    const char* a = names.back().c_str();
    names.push_back(std::move(c));
    p.push_back({a, names.back().c_str()});
  };
  for (std::string_view f : kParty) add("p" + std::string(f), "r" + std::string(f));
  for (std::string_view e : kEmployers)
    for (std::string_view f : kEmployer)
      add("p" + std::string(e) + std::string(f), "r" + std::string(e) + std::string(f));
  p.insert(p.end(), std::begin(kIncomePairs), std::end(kIncomePairs));
  return p;
}

void swapValues(FieldBase& a, FieldBase& b) {
  std::string first = a.text();
  a.setText(b.text());
  b.setText(first);
}

}  // namespace

const std::vector<ReversedPair>& reversedPairs() {
  static const std::vector<ReversedPair> pairs = buildPairs();
  return pairs;
}

namespace {
// The pairs resolved to their fields once: split custody exchanges the parents twice after
// every change of the case.
const std::vector<std::pair<Caserecord::FieldAccess, Caserecord::FieldAccess>>& reversedFields() {
  static const auto fields = [] {
    std::vector<std::pair<Caserecord::FieldAccess, Caserecord::FieldAccess>> v;
    for (const ReversedPair& p : reversedPairs())
      v.emplace_back(Caserecord::fieldAccess(p.noncustodial), Caserecord::fieldAccess(p.custodial));
    return v;
  }();
  return fields;
}
}  // namespace

void exchangeParents(Caserecord& record, CalcState& state) {
  if (record.petitioner.get() == "NC")
    record.petitioner = "C";
  else if (record.petitioner.get() == "C")
    record.petitioner = "NC";
  for (const auto& [noncustodial, custodial] : reversedFields()) swapValues(noncustodial(record), custodial(record));
  std::swap(state.ncstsp, state.cstsp);
}

const std::string Reverse::kQuestion =
    "This option will reverse the Noncustodial and Custodial information.\r\r"
    "This is useful to create Child Support Worksheets for either scenario when it is unknown "
    "who will be the Noncustodial or Custodial parent.\r\r"
    "The Petitioner and Respondent will remain as Petitioner and Respondent\r\r"
    "Do you want to reverse this information?";
const std::string Reverse::kDone = "The information has been reversed!\r";
const std::string Reverse::kChildCareWarning =
    "Warning!  The noncustodial parent is now claiming child care expenses!";

Reverse::Reverse(Caserecord& record, CalcState& state, const MainScreenState& mainScreen,
                 Calculator& calculator, Dialogs& dialogs, ReverseScreen& screen,
                 std::function<void()> split)
    : record_(record),
      state_(state),
      mainScreen_(mainScreen),
      calculator_(calculator),
      dialogs_(dialogs),
      screen_(screen),
      split_(std::move(split)) {}

bool Reverse::silent() const {
  return mainScreen_.splitOn() || state_.sharedcustody.num() > 0;
}

void Reverse::press() {
  // The exchange sets check boxes whose handlers recalculate and run the split-custody
  // pass, which presses Reverse: that press must not exchange the case a second time.
  if (running_) return;
  if (screen_.periodListGuard()) return;
  const bool quiet = silent();
  if (!quiet && dialogs_.messageBox(Message{kQuestion, Buttons::YesNo, Icon::None, 2,
                                            kQuestionTitle}) != Answer::Yes)
    return;

  struct Running {
    bool& flag;
    explicit Running(bool& f) : flag(f) { flag = true; }
    ~Running() { flag = false; }
  } running(running_);

  const int row = screen_.sectionRow();
  exchangeParents(record_, state_);
  // Twice: the child care credits of a run start from the Iowa figures of the run before.
  calculator_.calc();
  calculator_.calc();
  if (quiet) return;

  screen_.selectSection(0);
  calculator_.calc();
  if (split_) split_();
  std::string text = kDone;
  if (!record_.ccexpense1.get().empty()) text += kChildCareWarning;
  dialogs_.message(text);
  screen_.ident();
  screen_.selectSection(row);
}

}  // namespace nvq
