// The benchmarks run the game's own routines, the day advance included, so
// the application object exists (offscreen: no display is needed).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "forms/application.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  forms::init_application(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  forms::shutdown_application();
  return 0;
}
