#pragma once
// A calculation wired to a recording output, scripted dialogs and a program folder of its
// own, for the calculation tests.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/calcoutput.h"
#include "calc/calculator.h"
#include "support/scratch.h"
#include "support/scripteddialogs.h"

namespace nvq::testing {

// Records what the calculation shows, in order: "clear", "show 646.02", "note <caption>",
// "hide note", "hide list", "pass EveryOtherYear 1 320.00".
class RecordingOutput : public CalcOutput {
 public:
  void clearMonthlySupport() override {
    events.push_back("clear");
    box.reset();
  }
  void showMonthlySupport(double amount) override {
    events.push_back("show " + fixed(amount));
    box = amount;
  }
  void showBeyondGuidelines(const std::string& caption) override {
    events.push_back("note " + caption);
    note = caption;
  }
  void hideBeyondGuidelines() override {
    events.push_back("hide note");
    note.reset();
  }
  void hidePeriodList() override { events.push_back("hide list"); }
  void passResult(ScenarioCalculator which, int year, double amount) override {
    events.push_back(std::string("pass ") +
                     (which == ScenarioCalculator::EveryOtherYear ? "EveryOtherYear" : "SharedCustody") +
                     " " + std::to_string(year) + " " + fixed(amount));
    (which == ScenarioCalculator::EveryOtherYear ? everyOtherYear : sharedCustody)[year - 1] = amount;
  }

  // How many runs of the calculation (each starts with "clear") since the last call.
  int runsSinceLastAsked() {
    int n = 0;
    for (std::size_t i = seen_; i < events.size(); ++i)
      if (events[i] == "clear") ++n;
    seen_ = events.size();
    return n;
  }

  static std::string fixed(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
  }

  std::vector<std::string> events;
  std::optional<double> box;          // what the support box holds; empty when cleared
  std::optional<std::string> note;    // the Beyond Guidelines note while shown
  double everyOtherYear[2] = {-1, -1};
  double sharedCustody[2] = {-1, -1};

 private:
  std::size_t seen_ = 0;
};

// The case, the states and the recording output a calculation works on, with the
// calculation itself made once the test knows its program folder. The calculation tests and
// the input-page tests both build on it.
struct CalculationParts {
  Calculator& makeCalculator(const std::string& programFolder, const std::string& pathFile) {
    calculator = std::make_unique<Calculator>(record, state, mainScreen, twenty, output, dialogs,
                                              programFolder, pathFile);
    return *calculator;
  }

  Caserecord record;
  CalcState state;
  MainScreenState mainScreen;
  TwentyPercentFlags twenty;
  RecordingOutput output;
  ScriptedDialogs dialogs;
  std::unique_ptr<Calculator> calculator;
};

class CalcFixture : public ::testing::Test, public CalculationParts {
 protected:
  CalcFixture() { std::filesystem::create_directories(tmp / "program"); }

  // The calculation reading the synthetic schedule of tests/calc/data.
  Calculator& fixtureSchedule() { return make(NVQ_TEST_DATA_DIR); }
  // The calculation reading the (initially empty) program folder of this test.
  Calculator& ownFolder() { return make((tmp / "program").string()); }

  Calculator& make(const std::string& programFolder) { return makeCalculator(programFolder, pathFile()); }

  std::string pathFile() const { return (tmp / "config" / "norvane2006" / "xnvqnet06.dat").string(); }

  // A schedule file in this test's program folder whose every percentage is `percent`.
  void writeFlatSchedule(int children, double percent, int records = 64) {
    std::ofstream f(tmp / "program" / ("nvqnoc" + std::to_string(children)), std::ios::binary);
    for (int i = 1; i <= records; ++i) {
      f << 250 * i;
      for (int k = 2; k <= 15; ++k) f << "," << percent;
      f << "\r\n";
    }
  }
  void writeProgramFile(const std::string& name, const std::string& bytes) {
    std::ofstream(tmp / "program" / name, std::ios::binary) << bytes;
  }

  // The path file of an earlier recovery, so that a failure passes without a dialog.
  void recordNetworkPath(const std::string& path = "/srv/norvane") {
    std::filesystem::create_directories(tmp / "config" / "norvane2006");
    std::ofstream(pathFile(), std::ios::binary) << path << "\r\n";
  }

  // Federal, Iowa and FICA overrides of 0 for both parents, so that net income is gross
  // income less the guideline deductions and a support amount can be set exactly.
  void untaxed() {
    for (Text* t : {&record.fedtaxoverride1, &record.statetaxoverride1, &record.ficaoverride1,
                    &record.fedtaxoverride2, &record.statetaxoverride2, &record.ficaoverride2})
      *t = "0";
  }

  ScratchFolder scratch_;
  const std::filesystem::path tmp = scratch_.path();
};

}  // namespace nvq::testing
