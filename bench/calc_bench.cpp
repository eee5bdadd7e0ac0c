// One calculation from the case record to the monthly support, schedule file included,
// and the seven in a row that a split-custody offset runs after every change. The
// instruction count of one calculation comes from callgrind: it holds while other work
// loads the machine, where the times do not.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "calc/calcoutput.h"
#include "calc/calculator.h"
#include "calc/splitcustody.h"
#include "mainscreen/reverse.h"
#include "callgrindcount.h"

namespace {

class NoDialogs : public nvq::Dialogs {
 public:
  nvq::Answer messageBox(const nvq::Message&) override {
    ++shown;
    return nvq::Answer::OK;
  }
  std::optional<std::string> inputBox(const nvq::InputRequest&) override {
    ++shown;
    return std::nullopt;
  }
  int shown = 0;
};

struct Case {
  nvq::Caserecord record;
  nvq::CalcState state;
  nvq::MainScreenState mainScreen;
  nvq::TwentyPercentFlags twenty;
  nvq::SupportAmountOutput output;
  NoDialogs dialogs;
  nvq::Calculator calculator{record,  state,   mainScreen,
                             twenty,  output,  dialogs,
                             NVQ_SOURCE_DIR "/data/sample-schedule", "/nonexistent/xnvqnet06.dat"};

  // Both parents earning, self-employment, child care, credits, a district surtax and
  // visitation: every step of the run has work to do.
  Case() {
    record.wage1 = "52000.00";
    record.selfemp1 = "8000.00";
    record.otheramounta1 = "1200.00";
    record.dependents1 = "1";
    record.ccexpense1 = "3500.00";
    record.ccchildren1 = "2";
    record.uniondues1 = "600.00";
    record.medins1 = "2400.00";
    record.schooldistrict1 = "Sample District 5%";
    record.wage2 = "31000.00";
    record.dependents2 = "2";
    record.ccexpense2 = "2000.00";
    record.ccchildren2 = "1";
    record.childrenforsupport = "2";
    record.visitdays = "128 to 147";
  }
};

void BM_CalcOnce(benchmark::State& st) {
  Case c;

  for (auto _ : st) {
    c.calculator.calc();
    benchmark::ClobberMemory();
  }
  if (c.dialogs.shown != 0 || c.output.amount.value_or(0) <= 0) st.SkipWithError("the calculation failed");
}
BENCHMARK(BM_CalcOnce);

void BM_CalcSevenTimes(benchmark::State& st) {
  Case c;
  for (auto _ : st) {
    for (int i = 0; i < 7; ++i) c.calculator.calc();
    benchmark::ClobberMemory();
  }
  if (c.dialogs.shown != 0 || c.output.amount.value_or(0) <= 0) st.SkipWithError("the calculation failed");
}
BENCHMARK(BM_CalcSevenTimes);

constexpr const char* kCountFlag = "--count-calc-instructions";
constexpr int kCountedCalcs = 200;

// Run under callgrind by BM_CalcInstructions: one calculation first (the schedule read into
// its table, the program's first calls bound), then only the counted ones are collected.
int countedCalcs() {
#ifdef NVQ_HAVE_CALLGRIND
  Case c;
  c.calculator.calc();
  CALLGRIND_TOGGLE_COLLECT;
  for (int i = 0; i < kCountedCalcs; ++i) c.calculator.calc();
  CALLGRIND_TOGGLE_COLLECT;
  return c.dialogs.shown == 0 && c.output.amount.value_or(0) > 0 ? 0 : 2;
#else
  return nvq::bench::kNoCallgrind;
#endif
}

// The instructions of one calculation, schedule lookup and formatting included.
void BM_CalcInstructions(benchmark::State& st) {
  double perCalc = 0;
  for (auto _ : st) {
    std::string why;
    const long long total = nvq::bench::countedInstructions(kCountFlag, why);
    if (total <= 0) return st.SkipWithError(why.c_str());
    perCalc = static_cast<double>(total) / kCountedCalcs;
  }
  st.counters["instructions"] = perCalc;
  st.counters["goal"] = 40000;
}
BENCHMARK(BM_CalcInstructions)->Iterations(1)->Unit(benchmark::kMillisecond);

// The main screen's controls as split custody and Reverse reach them: nothing to show.
class QuietScreen : public nvq::ReverseScreen, public nvq::SplitCustodyScreen {
 public:
  bool periodListGuard() override { return false; }
  int sectionRow() override { return 0; }
  void selectSection(int) override {}
  void ident() override {}
  void showOwedBy(const std::string&) override {}
  void hideOwedBy() override {}
  void setSplitCaption(const std::string&) override {}
  void focusSectionList() override {}
};

// What the user waits for in split-custody mode after every change: `split` with its seven
// runs and the two exchanges of the parents by Reverse.
void BM_SplitCustodyPress(benchmark::State& st) {
  Case c;
  QuietScreen screen;
  std::unique_ptr<nvq::SplitCustody> split;
  nvq::Reverse reverse(c.record, c.state, c.mainScreen, c.calculator, c.dialogs, screen,
                       [&split] { split->split(); });
  split = std::make_unique<nvq::SplitCustody>(c.calculator, c.record, c.state, c.mainScreen, c.dialogs,
                                              c.output, screen, [&reverse] { reverse.press(); });
  c.mainScreen.split = 2;
  c.mainScreen.splitx = "1";
  c.mainScreen.splity = "1";
  c.calculator.calc();
  const double unsplit = c.output.amount.value_or(0);
  const std::string wageBefore = c.record.wage1.get();
  for (auto _ : st) {
    split->split();
    benchmark::ClobberMemory();
  }
  if (c.dialogs.shown != 0 || !split->lastSplitSucceeded() || c.output.amount.value_or(0) == unsplit ||
      c.output.amount.value_or(0) <= 0 || c.record.wage1.get() != wageBefore)
    st.SkipWithError("the split-custody offset was not computed, or the case was left changed");
  st.counters["offset"] = c.output.amount.value_or(0);
}
BENCHMARK(BM_SplitCustodyPress)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], kCountFlag) == 0) return countedCalcs();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
