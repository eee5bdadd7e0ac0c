#pragma once
// Helpers of the client-file tests: a scratch folder per test, the fixtures, and a case
// with every field set.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/caserecord.h"
#include "common/textfile.h"

namespace nvq::testing {

namespace fs = std::filesystem;

class ScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("nvq-clientfile-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  fs::path dir_;
};

inline std::string fixture(const std::string& name) { return std::string(NVQ_TEST_DATA_DIR) + "/" + name; }

inline std::vector<std::string> fixtureLines(const std::string& name) {
  auto lines = readTextLines(fixture(name));
  EXPECT_TRUE(lines.has_value()) << name;
  return lines.value_or(std::vector<std::string>{});
}

inline std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A record as clearing the case leaves it, with no remembered values.
inline Caserecord clearedCase() {
  Caserecord r;
  r.clear("/nonexistent-nvq-folder");
  return r;
}

// A case with every saved field set to a value the file keeps as it is: texts distinct by
// field, choices from their lists, checks and flags both ways, a note of several lines,
// affidavit items in several categories and two children.
inline Caserecord everyFieldSet() {
  Caserecord r = clearedCase();
  int i = 0;
  r.forEachField([&](const char* name, FieldBase& f, int line, const char*) {
    ++i;
    if (line == 0) return;  // not saved (pname, rname; the child list below)
    if (auto c = dynamic_cast<Check*>(&f)) {
      *c = i % 2;
      return;
    }
    f.setText(std::string("v ") + name + " " + std::to_string(i));
  });
  r.name1 = "Jörg Müller €";
  r.name2 = "  blanks kept  ";
  r.filingstatus1 = "Married-Separated";
  r.filingstatus2 = "Single";
  r.visitdays = "148 to 166";
  r.dependents17plus1 = "2";
  r.dependents17plus2 = "3";
  r.petitioner = "NC";
  r.notes = "First line\nSecond line with C:\\path\\new\n\nafter a blank line\\";
  r.affidavitlists.storeassetlist("REAL ESTATE", {"Cabin   J   1.00   0.00", "house   J   2.00   1.00"});
  r.affidavitlists.storeassetlist("LESS OTHER DEBTS", {"Card"});
  r.affidavitlists.storeexpenselist("Child Care", {"Day care    300.00"});
  r.affidavitlists.storeexpenselist("Miscellaneous (Any Other Expenses)", {"A", "B", "c"});
  r.affidavitlists.storeinstallmentlist("Installments", {"Car loan"});
  r.qadclist = std::vector<std::string>{"Zoe child               01/02/03 Y N Y N",
                                        "Adam child              04/05/06 N N N N"};
  for (int k = 0; k < 11; ++k) r.suggesteditemsplaced[k] = "-1";
  return r;
}

}  // namespace nvq::testing
