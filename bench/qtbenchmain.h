#pragma once
// The main of the benchmarks that need windows: a GUI application (offscreen unless a
// platform is named), then the benchmarks.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#define NVQ_QT_BENCHMARK_MAIN()                                                    \
  int main(int argc, char** argv) {                                                \
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1); \
    QApplication app(argc, argv);                                                  \
    benchmark::Initialize(&argc, argv);                                            \
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;              \
    benchmark::RunSpecifiedBenchmarks();                                           \
    benchmark::Shutdown();                                                         \
    return 0;                                                                      \
  }
