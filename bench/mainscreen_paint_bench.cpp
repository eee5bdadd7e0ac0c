// Leaving an amount box until the new support is on the screen, with the event loop
// running as it does for the user: the real main screen, a wage typed and the box left
// with Enter, "Yearly" chosen in the period list with Enter; the time runs from that last
// key until the support box has been painted with the new amount (the window's repaint is
// delivered through the event loop, and the backing store is flushed in the same pass).
// Plain mode and split-custody mode, where every recalculation runs the offset as well.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "mainscreenprogram.h"
#include "qtbenchmain.h"

namespace {

// Notes each paint of the watched widget.
class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

void leaveAmountBox(benchmark::State& bench, bool splitMode) {
  nvq::bench::MainScreenProgram program;
  program.showOnIncomes();
  nvq::MainScreen& s = *program.screen;
  // On a real display the window is painted only once the window system has exposed it.
  for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
       !(s.windowHandle() && s.windowHandle()->isExposed()) && std::chrono::steady_clock::now() < until;)
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  if (splitMode) {
    // Split custody entered as the Split button leaves it: one child with each parent.
    program.state.split = 2;
    program.state.splitx = "1";
    program.state.splity = "1";
  }
  s.recalculate();
  QApplication::processEvents();
  if (splitMode && !program.custody->splitCustody().lastSplitSucceeded()) {
    bench.SkipWithError("the split-custody offset could not be computed");
    return;
  }

  PaintCounter counter;
  s.Label95->installEventFilter(&counter);
  std::vector<double> millis;
  int i = 0;
  for (auto _ : bench) {
    std::string wage = std::to_string(40000 + (i++ % 50) * 1000);
    std::string before = s.monthlySupport();
    s.Text3->setFocus();
    s.Text3->selectAll();
    program.type(wage);
    program.key(Qt::Key_Return);  // leaves the box: the period list waits
    QApplication::processEvents();
    const int paintsBefore = counter.paints;
    auto start = std::chrono::steady_clock::now();
    program.key(Qt::Key_Return);  // "Yearly"
    auto deadline = start + std::chrono::seconds(2);
    while (counter.paints == paintsBefore && std::chrono::steady_clock::now() < deadline)
      QApplication::processEvents(QEventLoop::AllEvents);
    auto end = std::chrono::steady_clock::now();
    millis.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    if (counter.paints == paintsBefore) return bench.SkipWithError("the support box was not painted");
    if (s.Text3->text().toStdString() != wage + ".00" || !s.List3->isHidden())
      return bench.SkipWithError(("the wage was not taken: " + s.Text3->text().toStdString()).c_str());
    if (s.monthlySupport() == before) return bench.SkipWithError("the support did not change");
    bench.SetIterationTime(millis.back() / 1000);
  }
  std::sort(millis.begin(), millis.end());
  bench.counters["median_ms"] = millis[millis.size() / 2];
  bench.counters["p90_ms"] = millis[millis.size() * 9 / 10];
  if (program.dialogs.shown) bench.SkipWithError("a message box came up");
  if (splitMode && !program.custody->splitCustody().lastSplitSucceeded())
    bench.SkipWithError("the split-custody offset could not be computed");
}

void BM_LeaveAmountBoxUntilSupportPainted_Plain(benchmark::State& bench) { leaveAmountBox(bench, false); }
void BM_LeaveAmountBoxUntilSupportPainted_Split(benchmark::State& bench) { leaveAmountBox(bench, true); }
BENCHMARK(BM_LeaveAmountBoxUntilSupportPainted_Plain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_LeaveAmountBoxUntilSupportPainted_Split)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

NVQ_QT_BENCHMARK_MAIN()
