#include "mainscreen/reverse.h"

#include <deque>
#include <utility>

namespace nvq {

namespace {

std::vector<ReversedPair> buildPairs() {
  std::vector<ReversedPair> p = {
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
  // case information: the parties' details, employers, incomes and income sources
  static const char* const kParty[] = {"street",    "city",      "state", "zip",  "streetm",
                                       "citym",     "statem",    "zipm",  "homephone",
                                       "workphone", "ssn",       "countyrez", "dob", "mdate",
                                       "dln"};
  static const char* const kEmployer[] = {"name", "street", "city", "state", "zip", "phone", "gyi"};
  // The composed names live as long as the table; a deque keeps them in place as it grows.
  static std::deque<std::string> names;
  auto add = [&](std::string nc, std::string c) {
    names.push_back(std::move(nc));
    const char* a = names.back().c_str();
    names.push_back(std::move(c));
    p.push_back({a, names.back().c_str()});
  };
  for (const char* f : kParty) add(std::string("p") + f, std::string("r") + f);
  for (const char* e : {"emp1", "emp2"})
    for (const char* f : kEmployer) add(std::string("p") + e + f, std::string("r") + e + f);
  add("incimpp", "incimpr");
  add("estincp", "estincr");
  for (const char* n : {"1", "2", "3"})
    add(std::string("pincsource") + n + "check", std::string("rincsource") + n + "check");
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
