// How long the main screen takes from a typed amount to the new support: the real window
// (offscreen) with the real calculation behind it, keys sent to the window as the window
// system sends them. One iteration types a wage, leaves the box with Enter, chooses
// "Yearly" in the period list with Enter, and ends when the support box shows the new
// amount. The median of the single iterations is reported as median_ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "mainscreenprogram.h"
#include "qtbenchmain.h"

namespace {

using Program = nvq::bench::MainScreenProgram;

void BM_TypeAnAmountUntilTheSupportShows(benchmark::State& bench) {
  Program program;
  program.showOnIncomes();
  nvq::MainScreen& s = *program.screen;
  std::vector<double> millis;
  int i = 0;
  for (auto _ : bench) {
    std::string wage = std::to_string(40000 + (i++ % 50) * 1000);
    std::string before = s.monthlySupport();
    auto start = std::chrono::steady_clock::now();
    s.Text3->setFocus();
    s.Text3->selectAll();
    program.type(wage);
    program.key(Qt::Key_Return);  // leaves the box: the period list waits
    program.key(Qt::Key_Return);  // "Yearly"
    auto end = std::chrono::steady_clock::now();
    millis.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    if (s.Text3->text().toStdString() != wage + ".00" || s.monthlySupport() == before || !s.List3->isHidden()) {
      bench.SkipWithError("the support box did not show the new amount");
      break;
    }
  }
  if (!millis.empty()) {
    std::sort(millis.begin(), millis.end());
    bench.counters["median_ms"] = millis[millis.size() / 2];
    bench.counters["p90_ms"] = millis[millis.size() * 9 / 10];
  }
  if (program.dialogs.shown) bench.SkipWithError("a message box came up");
}
BENCHMARK(BM_TypeAnAmountUntilTheSupportShows)->Unit(benchmark::kMillisecond)->Iterations(300);

// Leaving an emptied box recalculates at once, without the period list.
void BM_EmptyABoxUntilTheSupportShows(benchmark::State& bench) {
  Program program;
  program.showOnIncomes();
  nvq::MainScreen& s = *program.screen;
  std::vector<double> millis;
  for (auto _ : bench) {
    program.record.selfemp1 = "12000.00";
    auto start = std::chrono::steady_clock::now();
    s.Text5->setFocus();
    s.Text5->selectAll();
    program.key(Qt::Key_Backspace, QString(QChar(8)));
    program.key(Qt::Key_Return);
    auto end = std::chrono::steady_clock::now();
    millis.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  std::sort(millis.begin(), millis.end());
  bench.counters["median_ms"] = millis[millis.size() / 2];
}
BENCHMARK(BM_EmptyABoxUntilTheSupportShows)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

NVQ_QT_BENCHMARK_MAIN()
