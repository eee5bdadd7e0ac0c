// How long the main screen takes from a typed amount to the new support: the real window
// (offscreen) with the real calculation behind it, keys sent to the window as the window
// system sends them. One iteration types a wage, leaves the box with Enter, chooses
// "Yearly" in the period list with Enter, and ends when the support box shows the new
// amount. The median of the single iterations is reported as median_ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "calc/calculator.h"
#include "calc/twentypercent.h"
#include "common/calcstate.h"
#include "common/caserecord.h"
#include "common/mainscreenstate.h"
#include "mainscreen/ui/mainscreen.h"
#include "platform/programstarter.h"

namespace {

namespace fs = std::filesystem;

class NoDialogs : public nvq::Dialogs {
 public:
  nvq::Answer messageBox(const nvq::Message& m) override {
    ++shown;
    return m.buttons == nvq::Buttons::OK ? nvq::Answer::OK : nvq::Answer::No;
  }
  std::optional<std::string> inputBox(const nvq::InputRequest&) override { return std::nullopt; }
  int shown = 0;
};

class NoPrograms : public nvq::platform::ProgramStarter {
 public:
  nvq::platform::StartResult start(const std::string&, const std::vector<std::string>&) override { return {}; }
  nvq::platform::StartResult canStart(const std::string&) const override { return {}; }
};

// A program folder of its own with the guideline schedule, the main screen loaded in it.
struct Program {
  Program() {
    std::string tmpl = (fs::temp_directory_path() / "nvq-bench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    folder = tmpl;
    for (const char* schedule : {"nvqnoc1", "nvqnoc2", "nvqnoc3", "nvqnoc4", "nvqnoc5"})
      fs::copy_file(fs::path(NVQ_PROGRAM_DIR) / schedule, folder / schedule);
    if (::chdir(folder.c_str()) != 0) std::abort();
    std::string programFolder = folder.string() + "/";
    screen = std::make_unique<nvq::MainScreen>(
        nvq::ProgramServices{record, state, dialogs, starter, programFolder, {}, "http://www.norvane.example", [] {}});
    calculator = std::make_unique<nvq::Calculator>(record, calcState, state, twenty, *screen, dialogs,
                                                   programFolder, (folder / "net.dat").string());
    screen->seams().calc = [this] { calculator->calc(); };
    screen->load();
    screen->show();
    screen->activateWindow();
    QApplication::processEvents();
    record.wage2 = "31000.00";
    record.childrenforsupport = "2";
    screen->selectSection(2);
  }
  ~Program() {
    screen.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }

  void key(Qt::Key k, const QString& text = {}) {
    QWindow* window = screen->windowHandle();
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
    QCoreApplication::sendEvent(window, &release);
  }
  void type(const std::string& digits) {
    for (char c : digits) key(static_cast<Qt::Key>(Qt::Key_0 + (c - '0')), QString(QChar(c)));
  }

  fs::path folder;
  nvq::Caserecord record;
  nvq::MainScreenState state;
  nvq::CalcState calcState;
  nvq::TwentyPercentFlags twenty;
  NoDialogs dialogs;
  NoPrograms starter;
  std::unique_ptr<nvq::MainScreen> screen;
  std::unique_ptr<nvq::Calculator> calculator;
};

void BM_TypeAnAmountUntilTheSupportShows(benchmark::State& bench) {
  Program program;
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

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
