// OPEN A FILE and SAVE A FILE of a full case on the real main screen: every field of the
// case set (the full fixture of the client-file tests) and every one of the 22 affidavit
// lists at the largest count a client file may hold (the file just under its 16 MiB).
// Timed from the button press, with the file dialog answering at once, to the case shown or
// the file written and reported as saved.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "fullcase.h"
#include "app/wiring/clientfilecommands.h"
#include "mainscreenprogram.h"
#include "qtbenchmain.h"

namespace {

namespace fs = std::filesystem;

class AnsweringFileDialogs : public nvq::FileDialogs {
 public:
  std::optional<std::string> openFile(const nvq::FileDialogRequest&) override { return path; }
  std::optional<std::string> saveFile(const nvq::FileDialogRequest&) override { return path; }
  std::string path;
};

// The main screen with the full case saved as "full.nvq" in the client-files folder.
struct FullCase {
  FullCase() {
    program.showLoaded();
    commands = std::make_unique<nvq::ClientFileCommands>(*program.screen, program.calcState, fileDialogs);
    program.screen->Command4->click();  // the client-files panel
    fileDialogs.path = NVQ_SOURCE_DIR "/tests/clientfiles/data/xnvq06-full.nvq";
    program.screen->Command10->click();
    rows = nvq::bench::largestRowsPerList();
    nvq::bench::fillAffidavitLists(program.record.affidavitlists, rows);
    name = program.record.name1.get();
    fileDialogs.path = (program.folder / "full.nvq").string();
    program.screen->Command11->click();
  }
  ~FullCase() { commands.reset(); }

  bool saved() const {
    std::error_code ec;
    const auto size = fs::file_size(fileDialogs.path, ec);
    return !ec && size > 15u * 1024 * 1024 && size <= 16u * 1024 * 1024 &&
           program.dialogs.last.find("has been saved") != std::string::npos;
  }
  bool shown() const {
    if (program.record.name1.get() != name || name.empty()) return false;
    for (int c = 0; c < nvq::kAffidavitCategoryCount; ++c)
      if (program.record.affidavitlists.list(c).used() != rows) return false;
    return true;
  }

  nvq::bench::MainScreenProgram program;
  AnsweringFileDialogs fileDialogs;
  std::unique_ptr<nvq::ClientFileCommands> commands;
  int rows = 0;
  std::string name;
};

void BM_SaveAFullCase(benchmark::State& state) {
  FullCase c;
  if (!c.saved()) return state.SkipWithError("the full case could not be saved");
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(c.fileDialogs.path);
    c.program.dialogs.last.clear();
    state.ResumeTiming();
    c.program.screen->Command11->click();
    if (!c.saved()) return state.SkipWithError("the file was not saved");
  }
  state.counters["rows_per_list"] = c.rows;
  state.counters["MiB"] = fs::file_size(c.fileDialogs.path) / (1024.0 * 1024.0);
}
BENCHMARK(BM_SaveAFullCase)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_OpenAFullCase(benchmark::State& state) {
  FullCase c;
  if (!c.saved()) return state.SkipWithError("the full case could not be saved");
  for (auto _ : state) {
    state.PauseTiming();
    c.program.record.clear(c.program.programFolder);
    state.ResumeTiming();
    c.program.screen->Command10->click();
    if (!c.shown()) return state.SkipWithError("the full case was not opened");
  }
  state.counters["rows_per_list"] = c.rows;
}
BENCHMARK(BM_OpenAFullCase)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

NVQ_QT_BENCHMARK_MAIN()
