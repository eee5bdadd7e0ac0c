#pragma once
// The main of the benchmarks that need windows: a GUI application on a private Xvfb with
// openbox (or on the platform named in QT_QPA_PLATFORM), then the benchmarks.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "desktop.h"

#define NVQ_QT_BENCHMARK_MAIN()                                 \
  int main(int argc, char** argv) {                             \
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
