// The benchmarks run the game's own routines, the day advance included, so
// the application object exists (offscreen: no display is needed). After the
// table, the new game and the day advance are given as multiples of the
// slot floor, and the counters named "step:<step>", "reads:<step>" and
// "writes:<step>" (the time of each step of the day advance and the records
// it reads and writes, per day) are shown as a table of their own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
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
        const auto column = std::find_if(step_columns.begin(), step_columns.end(),
                                         [&](const std::string& prefix) { return it->first.rfind(prefix, 0) == 0; });
        if (column == step_columns.end()) {
          ++it;
          continue;
        }
        const std::string step = it->first.substr(column->size());
        steps_[run.benchmark_name()][step][static_cast<std::size_t>(column - step_columns.begin())] =
            it->second.value;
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

  // Each benchmark's steps, slowest first, leaving out those under a
  // microsecond that read and write nothing.
  void print_steps() const {
    for (const auto& [benchmark, steps] : steps_) {
      std::vector<std::pair<std::array<double, 3>, std::string>> rows;
      for (const auto& [step, values] : steps)
        if (values[0] >= 0.001 || values[1] > 0 || values[2] > 0) rows.emplace_back(values, step);
      std::sort(rows.rbegin(), rows.rend());
      std::printf("\n%s, per day of each step:\n  %-32s %9s %12s %12s\n", benchmark.c_str(), "", "ms", "reads",
                  "writes");
      for (const auto& [values, step] : rows)
        std::printf("  %-32s %9.3f %12.1f %12.1f\n", step.c_str(), values[0], values[1], values[2]);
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
  inline static const std::array<std::string, 3> step_columns = {"step:", "reads:", "writes:"};
  std::map<std::string, std::map<std::string, std::array<double, 3>>> steps_;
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
