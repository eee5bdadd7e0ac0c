/*
 * Tests the case record: the values that clearing gives a new case, access to fields by name, and
 * the notices that fields send to their observers. Clearing takes a folder, because some values
 * are remembered from one case to the next in a text file there; the tests write that file with a
 * chosen number of lines. Before most clearings the record is filled with a previous client's
 * values, so that anything left over shows up.
 */
#include "common/caserecord.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

#include "common/textfile.h"

namespace fs = std::filesystem;
using nvq::Caserecord;

namespace {

class CaserecordClear : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("nvq-case-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Each line carries its own number, so a value such as "mem13" tells which line a field was read
  // from.
  void writeMemory(int lines) {
    std::vector<std::string> v;
    for (int i = 1; i <= lines; ++i) v.push_back("mem" + std::to_string(i));
    ASSERT_TRUE(nvq::writeTextLines((dir_ / "nvqmem.txt").string(), v));
  }
  // A record that carries a previous client's values in every field.
  static void fillEverything(Caserecord& r) {
    // "1" suits text fields and checks alike. The list of children gets two rows, separated by a
    // line feed.
    r.forEachField([](const char* name, nvq::FieldBase& f, int, const char*) {
      f.setText(std::string(name) == "qadclist" ? "row a\nrow b" : "1");
    });
    // Filled separately from the walk over the fields, so that clearing has to deal with these two
    // as well.
    r.affidavitlists.storeassetlist("VEHICLES", {"car"});
    r.suggesteditemsplaced.fill("-1");
  }
  fs::path dir_;
};

TEST_F(CaserecordClear, GivesTheValuesOfANewCase) {
  writeMemory(14);
  Caserecord r;
  fillEverything(r);
  r.clear(dir_.string());

  EXPECT_EQ(r.dependents1.get(), "0");
  EXPECT_EQ(r.dependents2.get(), "1");
  EXPECT_EQ(r.filingstatus1.get(), "Single");
  EXPECT_EQ(r.filingstatus2.get(), "Head of House");
  EXPECT_EQ(r.childrenforsupport.get(), "1");
  EXPECT_EQ(r.visitdays.get(), "0 to 127");
  EXPECT_EQ(r.petitioner.get(), "C");
  EXPECT_EQ(r.represent.get(), "Petitioner");
  EXPECT_EQ(r.statusday.get(), "1st");
  EXPECT_EQ(r.swornyear.get(), "2006");
  // Some checks start at 1 in a new case, so a clear that set all of them to 0 would be wrong.
  EXPECT_EQ(r.otherfedtaxa1.get(), 1);
  EXPECT_EQ(r.otherficab2.get(), 1);
  EXPECT_EQ(r.othereica1.get(), 0);
  EXPECT_EQ(r.othereicb2.get(), 0);
  EXPECT_TRUE(r.qadclist.get().empty());
  EXPECT_EQ(r.name1.get(), "");
  EXPECT_EQ(r.wage1.get(), "");
  // Fields that only a client file sets are emptied too.
  EXPECT_EQ(r.notes.get(), "");
  EXPECT_EQ(r.pemp2gyi.get(), "");
  EXPECT_EQ(r.lockcredits.get(), 0);
  EXPECT_EQ(r.pincsource3check.get(), 0);
  EXPECT_EQ(r.schooldistrict1.get(), nvq::kNoSchoolDistrict);
  // Category 1 is VEHICLES, the list that was filled above.
  EXPECT_EQ(r.affidavitlists.list(1).used(), 0);
  EXPECT_EQ(r.suggesteditemsplaced[0], "");
  // Remembered values in their line order.
  EXPECT_EQ(r.county.get(), "mem1");
  EXPECT_EQ(r.lawyername.get(), "mem2");
  EXPECT_EQ(r.firmname.get(), "mem3");
  EXPECT_EQ(r.lawyerpin.get(), "mem13");
  EXPECT_EQ(r.firmfax.get(), "mem14");
}

TEST_F(CaserecordClear, ShortRememberedFileLeavesLaterLinesEmpty) {
  writeMemory(13);
  Caserecord r;
  fillEverything(r);
  r.clear(dir_.string());
  EXPECT_EQ(r.firmfax.get(), "");
  EXPECT_EQ(r.lawyerpin.get(), "mem13");
  EXPECT_EQ(r.adaphonenumber.get(), "mem12");
}

// Without the file, clearing treats the two names differently: the lawyer's is left as it was, the
// firm's is emptied.
TEST_F(CaserecordClear, WithoutRememberedFileTheLawyerStaysAndTheFirmGoes) {
  Caserecord r;
  r.lawyername = "Ann Lawyer";
  r.firmname = "Old Firm";
  r.clear(dir_.string());
  EXPECT_EQ(r.lawyername.get(), "Ann Lawyer");
  EXPECT_EQ(r.firmname.get(), "");
}

TEST_F(CaserecordClear, TwiceIsTheSameAsOnce) {
  writeMemory(14);
  Caserecord r;
  fillEverything(r);
  r.clear(dir_.string());
  // A copy of the values after the first clearing, to compare with those after the second.
  Caserecord once = r;
  r.clear(dir_.string());
  EXPECT_TRUE(r.sameValues(once));
}

TEST_F(CaserecordClear, TellsABoundControlOnceAndOnlyOfChanges) {
  Caserecord r;
  int wageChanges = 0, statusChanges = 0;
  r.wage1.subscribe([&] { ++wageChanges; });
  // Clearing sets this field to the value it already has, and an observer hears only of a change.
  r.filingstatus1.subscribe([&] { ++statusChanges; });
  r.wage1 = "5000.00";
  r.clear(dir_.string());
  EXPECT_EQ(wageChanges, 2);    // typed, then emptied
  EXPECT_EQ(statusChanges, 0);  // already "Single"
}

TEST(Caserecord, FieldsAreReachableByNameAndCopiesKeepNoObservers) {
  Caserecord r;
  ASSERT_NE(r.field("wage2"), nullptr);
  EXPECT_EQ(r.field("no such field"), nullptr);
  r.field("wage2")->setText("12.50");
  EXPECT_EQ(r.wage2.get(), "12.50");
  // A check takes its value from text too and holds it as a number.
  r.field("keepspousalsupport")->setText("1");
  EXPECT_EQ(r.keepspousalsupport.get(), 1);

  int told = 0;
  r.name1.subscribe([&] { ++told; });
  // The copy takes the values but not the observer, so changing the copy must not reach a control
  // bound to the original.
  Caserecord copy = r;
  copy.name1 = "Someone";
  EXPECT_EQ(told, 0);
  // The observers of the target stay in place on assignment. The name changes from empty to
  // "Someone", which gives one notice.
  r = copy;  // assigning a whole record tells the bound controls
  EXPECT_EQ(told, 1);
  EXPECT_EQ(r.name1.get(), "Someone");
}

TEST(Caserecord, EveryFieldHasAUniqueName) {
  Caserecord r;
  std::set<std::string> names;
  int count = 0;
  r.forEachField([&](const char* n, nvq::FieldBase&, int, const char*) {
    names.insert(n);
    ++count;
  });
  // The set drops duplicates, so its size falls below the count as soon as two fields share a
  // name.
  EXPECT_EQ(static_cast<int>(names.size()), count);
  // A lower bound only, so that fields can be added without changing the test.
  EXPECT_GT(count, 230);
}

// Observers that only show a value wait for the end of the outermost hold and are told once
// for each field that changed; the others are told at once, as without a hold.
TEST(Caserecord, AHoldDefersTheShowingObserversOnly) {
  nvq::Text wage, name;
  std::vector<std::string> told;
  // The second argument, true, marks an observer that only shows the value; without it the
  // observer is told at once even during a hold.
  wage.subscribe([&] { told.push_back("shown wage " + wage.get()); }, true);
  wage.subscribe([&] { told.push_back("logic wage " + wage.get()); });
  name.subscribe([&] { told.push_back("shown name " + name.get()); }, true);
  {
    nvq::DisplayHold outer;
    wage = "1";
    {
      nvq::DisplayHold inner;
      wage = "2";
      name = "Ann";
    }
    // The inner hold has ended but the outer one has not, so the showing observers are still
    // waiting.
    EXPECT_EQ(told, (std::vector<std::string>{"logic wage 1", "logic wage 2"}));
    {
      nvq::Text gone;  // a field that goes while held is forgotten
      gone.subscribe([&] { told.push_back("gone"); }, true);
      gone = "x";
    }
  }
  // Wage changed twice but is shown once, with its last value. The fields follow in the order in
  // which they first changed.
  EXPECT_EQ(told, (std::vector<std::string>{"logic wage 1", "logic wage 2", "shown wage 2", "shown name Ann"}));
  told.clear();
  wage = "3";
  // Without a hold both are told at once, the logic first, although the showing observer
  // subscribed earlier.
  EXPECT_EQ(told, (std::vector<std::string>{"logic wage 3", "shown wage 3"}));
}

}  // namespace
