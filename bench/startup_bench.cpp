// Cold start: from starting the program to its main screen painted and on the X server (a
// private Xvfb with openbox, as the journeys run), against a trivial Qt Widgets window that
// draws text, started the same way, in one run. Both are separate processes started
// with the same environment; a small Qt plugin loaded into each (paintwatch_plugin.cpp)
// reports the moment of the first paint of the watched window and the resident size then,
// and ends the process. The real xnvq06 runs from a program folder of its own (a copy of
// build/bin, or of NVQ_BENCH_PROGRAM_DIR, without the other programs, with the firm name
// already given, so no first-start question comes).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "desktop.h"

namespace {

namespace fs = std::filesystem;

long long nowNs() {
  timespec t{};
  ::clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

struct Started {
  bool painted = false;
  double millis = 0;
  long residentKiB = 0;
  std::string shownWindows;
};

// A program folder with everything of build/bin, a private runtime and configuration
// folder, and the environment that loads the paint watch.
struct Bench {
  Bench() {
    std::string tmpl = (fs::temp_directory_path() / "nvq-startup-bench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    root = tmpl;
    // Another program folder may be named, to compare two builds in one run.
    const char* programs = std::getenv("NVQ_BENCH_PROGRAM_DIR");
    // The data files and the main program; the other programs are not started.
    fs::create_directories(root / "bin");
    for (const fs::directory_entry& e : fs::directory_iterator(programs ? programs : NVQ_PROGRAM_DIR)) {
      const bool program = (e.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
      if (e.is_regular_file() && (!program || e.path().filename() == "xnvq06"))
        fs::copy_file(e.path(), root / "bin" / e.path().filename());
    }
    std::ofstream(root / "bin" / "nvq-firmname.txt", std::ios::binary) << "Benchmark Law Firm\r\n";
    fs::create_directories(root / "runtime");
    fs::permissions(root / "runtime", fs::perms::owner_all);
    fs::create_directories(root / "config");
    setenv("QT_QPA_GENERIC_PLUGINS", "nvqpaintwatch", 1);
    setenv("QT_PLUGIN_PATH", NVQ_BENCH_PLUGIN_DIR, 1);
    setenv("NVQ_WATCH_WINDOW", "Form1", 1);
    setenv("XDG_RUNTIME_DIR", (root / "runtime").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
  }
  ~Bench() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  Started start(const std::string& program, const std::vector<std::string>& args = {}) {
    Started s;
    int fds[2];
    if (::pipe(fds) != 0) return s;
    setenv("NVQ_WATCH_FD", std::to_string(fds[1]).c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const long long begin = nowNs();
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    ::close(fds[1]);
    if (spawned != 0) {
      ::close(fds[0]);
      return s;
    }
    std::string line;
    char buf[512];
    // A program that waits for an answer nobody gives is ended after a while.
    pollfd readable{fds[0], POLLIN, 0};
    while (::poll(&readable, 1, 30000) > 0) {
      ssize_t n = ::read(fds[0], buf, sizeof buf);
      if (n <= 0) break;
      line.append(buf, static_cast<size_t>(n));
    }
    ::close(fds[0]);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    long long paintedAt = 0;
    char shown[400] = "";
    if (std::sscanf(line.c_str(), "%lld %ld %399s", &paintedAt, &s.residentKiB, shown) >= 2) {
      s.painted = true;
      s.shownWindows = shown;
      s.millis = static_cast<double>(paintedAt - begin) / 1e6;
    }
    return s;
  }

  std::string mainProgram() const { return (root / "bin" / "xnvq06").string(); }

  fs::path root;
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// One iteration starts the trivial window and then the main program; the reported time is
// the main program's, the counters give both medians and their ratio.
void BM_ColdStartToPaintedMainScreen(benchmark::State& state) {
  Bench bench;
  std::vector<double> trivial, main;
  long trivialKiB = 0, mainKiB = 0;
  for (auto _ : state) {
    Started t = bench.start(NVQ_BENCH_DIR "/trivialwindow");
    Started m = bench.start(bench.mainProgram());
    if (!t.painted || !m.painted) {
      state.SkipWithError("a program ended before its window was painted");
      return;
    }
    trivial.push_back(t.millis);
    main.push_back(m.millis);
    trivialKiB = t.residentKiB;
    mainKiB = m.residentKiB;
    state.SetIterationTime(m.millis / 1000);
  }
  state.counters["trivial_ms"] = median(trivial);
  state.counters["main_ms"] = median(main);
  state.counters["ratio"] = median(main) / median(trivial);
  state.counters["trivial_MiB"] = trivialKiB / 1024.0;
  state.counters["main_MiB"] = mainKiB / 1024.0;
}
BENCHMARK(BM_ColdStartToPaintedMainScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// Resident size with a case open (the full client-file fixture, named on the command line),
// the case-information window, the affidavit window and Worksheet Form 1 in the preview,
// against the trivial window with a screen-sized second window (as the preview is), once
// painted. The time reported is the main program's, from
// its start until the three windows were shown and painted.
void BM_ResidentWithCaseAndWindowsOpen(benchmark::State& state) {
  Bench bench;
  const std::string clientFile = (bench.root / "full.nvq").string();
  fs::copy_file(NVQ_SOURCE_DIR "/tests/clientfiles/data/xnvq06-full.nvq", clientFile);
  std::vector<double> trivial, main;
  std::string shown;
  for (auto _ : state) {
    setenv("NVQ_WATCH_WINDOW", "Form1,ScreenSized", 1);
    Started t = bench.start(NVQ_BENCH_DIR "/trivialwindow", {"--screen-sized-window"});
    setenv("NVQ_WATCH_WINDOW", "Form1", 1);
    setenv("NVQ_WATCH_OPEN", "1", 1);
    Started m = bench.start(bench.mainProgram(), {clientFile});
    unsetenv("NVQ_WATCH_OPEN");
    shown = m.shownWindows;
    auto wasShown = [&](const char* w) { return ("," + shown + ",").find(std::string(",") + w + ",") != std::string::npos; };
    if (!t.painted || !m.painted || !wasShown("Form4") || !wasShown("Form2") || !wasShown("nvq::PreviewWindow")) {
      state.SkipWithError(("the windows were not all shown: " + shown).c_str());
      return;
    }
    trivial.push_back(t.residentKiB / 1024.0);
    main.push_back(m.residentKiB / 1024.0);
    state.SetIterationTime(m.millis / 1000);
  }
  state.counters["trivial_MiB"] = median(trivial);
  state.counters["main_MiB"] = median(main);
  state.counters["ratio"] = median(main) / median(trivial);
}
BENCHMARK(BM_ResidentWithCaseAndWindowsOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  nvq::bench::PrivateDesktop desktop;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
