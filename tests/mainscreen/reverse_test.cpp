// Reverse: the pairs it exchanges, its question and messages, its silent mode, and that two
// presses give back exactly the case and the figures as entered.
#include "mainscreen/reverse.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "calc/splitfixture.h"
#include "common/format.h"

namespace {

using nvq::Answer;
using nvq::Reverse;
using nvq::testing::SplitFixture;

std::map<std::string, std::string> fieldTexts(const nvq::Caserecord& r) {
  std::map<std::string, std::string> out;
  r.forEachField([&](const char* name, const nvq::FieldBase& f, int, const char*) { out[name] = f.text(); });
  return out;
}

// ---- generated cases ------------------------------------------------------------------------

// Sets every field of the record to a value of its form, at random.
class CaseGenerator {
 public:
  explicit CaseGenerator(unsigned seed) : rng_(seed) {}

  void fill(nvq::Caserecord& r) {
    r.forEachField([&](const char* name, nvq::FieldBase& f, int, const char*) {
      f.setText(valueFor(name, dynamic_cast<nvq::Check*>(&f) != nullptr,
                         dynamic_cast<nvq::Rows*>(&f) != nullptr));
    });
    // A parent with child care expenses has a child in child care (else the calculation
    // corrects the count with a message).
    for (auto [expense, children] : {std::pair{&r.ccexpense1, &r.ccchildren1},
                                     std::pair{&r.ccexpense2, &r.ccchildren2}})
      if (nvq::readAmount(expense->get()) > 0 && children->get() == "0") *children = "1";
    // With extraordinary visitation the Reverse and Split buttons are disabled.
    r.visitdays = "0 to 127";
  }

 private:
  int upTo(int n) { return std::uniform_int_distribution<int>(0, n)(rng_); }
  bool chance(int percent) { return upTo(99) < percent; }
  template <std::size_t N>
  std::string pick(const char* const (&choices)[N]) { return choices[upTo(N - 1)]; }

  std::string amount(double top) {
    if (chance(25)) return "";
    return nvq::formatPlain(std::uniform_real_distribution<double>(0, top)(rng_));
  }
  std::string text() {
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyz ABCXYZ0123456789.,-'/#&";
    std::string s;
    for (int n = upTo(12); n > 0; --n) s += kChars[upTo(sizeof kChars - 2)];
    if (chance(5)) s += "\xc3\xa9";  // a character outside ASCII
    return s;
  }
  static bool is(const std::string& name, std::initializer_list<const char*> stems) {
    for (const char* stem : stems)
      if (name.rfind(stem, 0) == 0) return true;
    return false;
  }

  std::string valueFor(const std::string& name, bool check, bool rows) {
    if (check) return std::to_string(upTo(1));
    if (rows) {
      std::string s;
      for (int n = upTo(3); n > 0; --n) s += (s.empty() ? "" : "\n") + text();
      return s;
    }
    if (is(name, {"wage", "selfemp"})) return amount(150000);
    if (is(name, {"alimony", "interest", "otheramount", "uniondues", "pension", "medins",
                  "unreimbmed", "priorcs", "priorss", "priorms", "ccexpense"}))
      return amount(12000);
    if (is(name, {"fedtaxoverride", "statetaxoverride", "ficaoverride", "fedstddedoverride",
                  "statestddedoverride", "eicoverride", "cc"}) &&
        name.find("override") != std::string::npos)
      return chance(80) ? "" : amount(9000);
    if (is(name, {"fedcredit", "statecredit"}) && name.find("desc") == std::string::npos)
      return amount(3000);
    if (is(name, {"qadc", "dependents", "eicchildren", "ccchildren"})) return std::to_string(upTo(6));
    if (name == "childrenforsupport") return std::to_string(1 + upTo(6));
    if (is(name, {"aged", "blind"})) return chance(50) ? "Yes" : "No";
    if (is(name, {"filingstatus"}))
      return pick({"Single", "Head of House", "Married-Separated"});
    if (is(name, {"schooldistrict"}))
      return pick({nvq::kNoSchoolDistrict, "Adair-Casey 2%", "Sample District 10%", "Ames 5%"});
    if (name == "petitioner") return pick({"NC", "C", "", "Judge"});
    if (name == "represent") return pick({"Petitioner", "Respondent"});
    return text();
  }

  std::mt19937 rng_;
};

class ReverseTest : public SplitFixture {
 protected:
  void SetUp() override { wire(); }

  void answerTheQuestion(Answer a) {
    dialogs.expectMessage("Do you want to reverse this information?", a);
    if (a == Answer::Yes) dialogs.expectMessage("The information has been reversed!");
  }
};

// Every field of the case, at random over fixed seeds: one press exchanges exactly the
// listed pairs and flips `petitioner`, a second gives back the case and the figures.
TEST_F(ReverseTest, TwoPressesGiveBackTheCaseAsEntered) {
  std::set<std::string> noncustodial, custodial;
  std::map<std::string, std::string> twin;
  for (const nvq::ReversedPair& p : nvq::reversedPairs()) {
    twin[p.noncustodial] = p.custodial;
    twin[p.custodial] = p.noncustodial;
  }
  for (unsigned seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    CaseGenerator(seed).fill(record);
    // Pressed by the user, by a split-custody pass (mode 2 or 1) or a shared-custody pass.
    const int how = seed % 4;
    mainScreen.split = how == 1 ? 2 : how == 2 ? 1 : 0;
    state.sharedcustody = how == 3 ? 1 : 0;
    calculator->calc();
    ASSERT_FALSE(calculator->lastRunFailed());
    const nvq::Caserecord entered = record;
    const nvq::CalcState figures = state;
    const auto before = fieldTexts(record);

    if (how == 0) answerTheQuestion(Answer::Yes);
    reverse->press();
    const auto once = fieldTexts(record);
    for (const auto& [name, value] : before) {
      if (name == "petitioner") {
        const std::string flipped = value == "NC" ? "C" : value == "C" ? "NC" : value;
        EXPECT_EQ(once.at(name), flipped);
      } else if (auto t = twin.find(name); t != twin.end()) {
        EXPECT_EQ(once.at(name), before.at(t->second)) << name;
      } else {
        EXPECT_EQ(once.at(name), value) << name << " is not exchanged";
      }
    }

    if (how == 0) answerTheQuestion(Answer::Yes);
    reverse->press();
    EXPECT_TRUE(record.sameValues(entered));
    EXPECT_TRUE(state == figures);
    if (::testing::Test::HasFailure()) break;
  }
}

// Every value of one parent has its twin of the other parent in the table, apart from the
// ones that belong to the case or to neither parent.
TEST(ReversedPairs, CoverEveryParentValue) {
  nvq::Caserecord r;
  std::set<std::string> names, paired;
  r.forEachField([&](const char* n, const nvq::FieldBase&, int, const char*) { names.insert(n); });
  for (const nvq::ReversedPair& p : nvq::reversedPairs()) {
    EXPECT_TRUE(names.count(p.noncustodial)) << p.noncustodial;
    EXPECT_TRUE(names.count(p.custodial)) << p.custodial;
    EXPECT_TRUE(paired.insert(p.noncustodial).second) << p.noncustodial << " twice";
    EXPECT_TRUE(paired.insert(p.custodial).second) << p.custodial << " twice";
  }
  const std::set<std::string> notExchanged = {"copyto1", "copyto2", "pname", "rname"};
  for (const std::string& n : names) {
    std::string other;
    if (n.back() == '1') other = n.substr(0, n.size() - 1) + "2";
    if (n.back() == '2') other = n.substr(0, n.size() - 1) + "1";
    if (n[0] == 'p' && names.count("r" + n.substr(1))) other = "r" + n.substr(1);
    if (n[0] == 'r' && names.count("p" + n.substr(1))) other = "p" + n.substr(1);
    if (n.back() == 'p' && names.count(n.substr(0, n.size() - 1) + "r")) other = n.substr(0, n.size() - 1) + "r";
    if (n.back() == 'r' && names.count(n.substr(0, n.size() - 1) + "p")) other = n.substr(0, n.size() - 1) + "p";
    if (other.empty() || !names.count(other) || notExchanged.count(n)) continue;
    EXPECT_TRUE(paired.count(n)) << n << " has a twin " << other << " but is not exchanged";
  }
  // The first pairs run in the order of the main screen's other-income rows.
  EXPECT_STREQ(nvq::reversedPairs().front().noncustodial, "otherdesca1");
  EXPECT_STREQ(nvq::reversedPairs()[4].noncustodial, "otherfedtaxa1");
}

TEST_F(ReverseTest, AskedByTheUser) {
  record.wage1 = "50000.00";
  record.ccexpense2 = "0.00";
  calculator->calc();
  calcRuns();
  int splits = 0;
  reverse = std::make_unique<Reverse>(record, state, mainScreen, *calculator, dialogs, screen,
                                      [&] {
                                        ++splits;
                                        screen.events.push_back("split");
                                      });
  answerTheQuestion(Answer::Yes);
  reverse->press();

  EXPECT_EQ(record.wage2.get(), "50000.00");
  const auto& q = dialogs.shown()[0];
  EXPECT_EQ(q.title, "Reversing Information");
  EXPECT_EQ(q.buttons, nvq::Buttons::YesNo);
  EXPECT_EQ(q.defaultButton, 2);
  EXPECT_EQ(q.text,
            "This option will reverse the Noncustodial and Custodial information.\r\rThis is "
            "useful to create Child Support Worksheets for either scenario when it is unknown who "
            "will be the Noncustodial or Custodial parent.\r\rThe Petitioner and Respondent will "
            "remain as Petitioner and Respondent\r\rDo you want to reverse this information?");
  // The custodial parent's 0.00 is now the noncustodial parent's: the box is not empty.
  EXPECT_EQ(dialogs.shown()[1].text,
            "The information has been reversed!\rWarning!  The noncustodial parent is now "
            "claiming child care expenses!");
  EXPECT_EQ(dialogs.shown()[1].buttons, nvq::Buttons::OK);
  EXPECT_EQ(calcRuns(), 3);
  EXPECT_EQ(splits, 1);
  EXPECT_EQ(screen.events, (std::vector<std::string>{"row 0", "split", "ident", "row 6"}));

  // Back, without the warning: the box is empty now.
  answerTheQuestion(Answer::Yes);
  reverse->press();
  EXPECT_EQ(dialogs.shown()[3].text, "The information has been reversed!\r");
}

TEST_F(ReverseTest, NoChangesNothing) {
  record.wage1 = "50000.00";
  const nvq::Caserecord entered = record;
  answerTheQuestion(Answer::No);
  reverse->press();
  EXPECT_TRUE(record.sameValues(entered));
  EXPECT_EQ(calcRuns(), 0);
  EXPECT_TRUE(screen.events.empty());
}

TEST_F(ReverseTest, SilentInSplitAndSharedCustody) {
  record.wage1 = "50000.00";
  struct Mode {
    int split;
    int shared;
  } modes[] = {{2, 0}, {1, 0}, {0, 1}, {0, 2}};
  for (const Mode& m : modes) {
    mainScreen.split = m.split;
    state.sharedcustody = m.shared;
    screen.events.clear();
    calcRuns();
    reverse->press();
    EXPECT_EQ(calcRuns(), 2);
    EXPECT_TRUE(screen.events.empty());  // no section change, no ident
  }
  EXPECT_EQ(dialogs.shown().size(), 0u);
  EXPECT_EQ(record.wage1.get(), "50000.00");  // four presses
}

TEST_F(ReverseTest, TheOpenPeriodListKeepsTheFocus) {
  record.wage1 = "50000.00";
  screen.periodListOpen = true;
  reverse->press();
  EXPECT_EQ(record.wage1.get(), "50000.00");
  EXPECT_EQ(screen.events, std::vector<std::string>{"period guard"});
  EXPECT_EQ(calcRuns(), 0);
}

// Each parent is taxed at the surtax of the district where that parent lives, in either
// column.
TEST_F(ReverseTest, SchoolDistrictsGoWithTheirParents) {
  record.wage1 = "60000.00";
  record.wage2 = "30000.00";
  record.schooldistrict1 = "Sample District 10%";
  calculator->calc();
  const double surtax = state.ncsts.num();
  ASSERT_GT(surtax, 0);
  mainScreen.split = 2;
  reverse->press();
  EXPECT_EQ(record.schooldistrict2.get(), "Sample District 10%");
  EXPECT_EQ(record.schooldistrict1.get(), nvq::kNoSchoolDistrict);
  EXPECT_NEAR(state.csts.num(), surtax, 1e-9);
  EXPECT_EQ(state.ncsts.num(), 0);
  EXPECT_NEAR(state.cstsp.num(), 0.10, 1e-12);
  // The number of support children and the visitation bracket belong to the case.
  EXPECT_EQ(record.childrenforsupport.get(), "1");
  EXPECT_EQ(record.visitdays.get(), "0 to 127");
}

// A press from a handler that the exchange sets off does nothing: the case is exchanged
// once.
TEST_F(ReverseTest, APressDuringTheExchangeIsIgnored) {
  record.spouseexemption1 = 1;
  record.wage1 = "50000.00";
  int nested = 0;
  record.spouseexemption2.subscribe([&] {
    ++nested;
    reverse->press();
  });
  mainScreen.split = 2;
  reverse->press();
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(record.wage2.get(), "50000.00");
  EXPECT_EQ(record.spouseexemption2.get(), 1);
  EXPECT_FALSE(reverse->running());
}

}  // namespace
