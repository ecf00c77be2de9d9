// The benchmarks run the game's own routines, the day advance included, so
// the application object exists (offscreen: no display is needed). After the
// table, the new game and the day advance are given as multiples of the
// slot floor, and the counters named "step:<step>" (the time of each step of
// the day advance) are shown as a table of their own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "forms/application.h"

namespace {

// The console table, remembering each benchmark's mean wall time in ms.
class FloorRatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal.
  FloorRatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> shown = runs;
    for (Run& run : shown) {
      for (auto it = run.counters.begin(); it != run.counters.end();) {
        if (it->first.rfind(step_prefix, 0) != 0) {
          ++it;
          continue;
        }
        steps_[run.benchmark_name()][it->first.substr(step_prefix.size())] = it->second.value;
        it = run.counters.erase(it);
      }
    }
    ConsoleReporter::ReportRuns(shown);
    for (const Run& run : runs) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      const double ms = run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(run.time_unit) /
                        benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond);
      const std::string name = run.run_name.function_name;
      totals_[name] += ms;
      ++counts_[name];
    }
  }

  // Each benchmark's steps, slowest first, leaving out those under a microsecond.
  void print_steps() const {
    for (const auto& [benchmark, steps] : steps_) {
      std::vector<std::pair<double, std::string>> rows;
      for (const auto& [step, ms] : steps)
        if (ms >= 0.001) rows.emplace_back(ms, step);
      std::sort(rows.rbegin(), rows.rend());
      std::printf("\n%s, ms per day of each step:\n", benchmark.c_str());
      for (const auto& [ms, step] : rows) std::printf("  %-32s %9.3f\n", step.c_str(), ms);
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
  inline static const std::string step_prefix = "step:";
  std::map<std::string, std::map<std::string, double>> steps_;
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
  reporter.print_steps();
  benchmark::Shutdown();
  forms::shutdown_application();
  return 0;
}
