#pragma once
// The main of the benchmarks that need windows: a GUI application on a private Xvfb with
// openbox (or on the platform named in QT_QPA_PLATFORM), then the benchmarks.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "desktop.h"

#define NVQ_QT_BENCHMARK_MAIN() NVQ_QT_BENCHMARK_MAIN_WITH([](int, char**) { return -1; })

// The same, with `special(argc, argv)` asked first: a status it returns (0 or more) ends
// the program before any desktop is started (a run of the program under callgrind, say).
#define NVQ_QT_BENCHMARK_MAIN_WITH(special)                     \
  int main(int argc, char** argv) {                             \
    if (const int s = (special)(argc, argv); s >= 0) return s;  \
    nvq::bench::PrivateDesktop desktop;                         \
    int status = 0;                                             \
    {                                                           \
      QApplication app(argc, argv);                             \
      benchmark::Initialize(&argc, argv);                       \
      if (benchmark::ReportUnrecognizedArguments(argc, argv)) { \
        status = 1;                                             \
      } else {                                                  \
        benchmark::RunSpecifiedBenchmarks();                    \
        benchmark::Shutdown();                                  \
      }                                                         \
    }                                                           \
    return status;                                              \
  }
