// The benchmarks run the game's own routines, the day advance included, so
// the application object exists (offscreen: no display is needed). After the
// table, the new game and the day advance are given as multiples of the
// slot floor.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "forms/application.h"

namespace {

// The console table, remembering each benchmark's mean wall time in ms.
class FloorRatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal.
  FloorRatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      const double ms = run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(run.time_unit) /
                        benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond);
      const std::string name = run.run_name.function_name;
      totals_[name] += ms;
      ++counts_[name];
    }
  }

  void print_ratios() const {
    const auto mean = [&](const std::string& name) {
      const auto it = totals_.find(name);
      return it == totals_.end() ? 0.0 : it->second / counts_.at(name);
    };
    const double floor = mean("BM_SlotFloor");
    if (floor <= 0) return;
    std::printf("\nAgainst the slot floor (%.2f ms):\n", floor);
    for (const char* name : {"BM_NewGameWorld", "BM_DayAdvance"})
      if (mean(name) > 0) std::printf("  %-16s %9.2f ms  %7.1f x the floor\n", name, mean(name), mean(name) / floor);
  }

 private:
  std::map<std::string, double> totals_;
  std::map<std::string, int> counts_;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  forms::init_application(argc, argv);
  FloorRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.print_ratios();
  benchmark::Shutdown();
  forms::shutdown_application();
  return 0;
}
