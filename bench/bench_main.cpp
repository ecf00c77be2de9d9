// The benchmarks run the game's own routines, the day advance included, so
// the application object exists (offscreen: no display is needed). After the
// table, the new game and the day advance are given as multiples of the
// slot floor, the targets' processor times against their bounds, the idle
// player's days as their processor time with their five
// costliest steps, and the counters named "step:<step>", "reads:<step>" and
// "writes:<step>" (the processor time of each step of the day advance and
// the records it reads and writes, per day) as a table of their own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_support.h"
#include "forms/application.h"

namespace {

// The console table, remembering each benchmark's mean wall time in ms.
class FloorRatioReporter : public bench::Reporter {
 public:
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
      const auto days = run.counters.find("days");
      const auto cpu = run.counters.find("cpu_ms_per_day");
      if (!run.error_occurred && days != run.counters.end() && cpu != run.counters.end())
        played_[run.benchmark_name()] = {days->second.value, cpu->second.value};
    }
    bench::Reporter::ReportRuns(shown);
    for (const Run& run : runs) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      const double ms = run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(run.time_unit) /
                        benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond);
      const std::string name = run.run_name.function_name;
      totals_[name] += ms;
      ++counts_[name];
    }
  }

  // Each benchmark's steps, costliest first, leaving out those under a
  // microsecond that read and write nothing.
  void print_steps() const {
    for (const auto& [benchmark, steps] : steps_) {
      std::printf("\n%s, per day of each step:\n  %-32s %9s %12s %12s\n", benchmark.c_str(), "", "cpu ms", "reads",
                  "writes");
      for (const auto& [values, step] : costliest(steps, steps.size()))
        std::printf("  %-32s %9.3f %12.1f %12.1f\n", step.c_str(), values[0], values[1], values[2]);
    }
  }

  // The idle player's days: the processor time of the whole process (every
  // thread of it) and the five costliest steps.
  void print_days() const {
    for (const auto& [benchmark, played] : played_) {
      const auto [days, cpu_per_day] = played;
      std::printf("\n%s: %.0f days of the idle player, %.2f s of processor time (%.2f ms a day)\n", benchmark.c_str(),
                  days, cpu_per_day * days / 1e3, cpu_per_day);
      const auto steps = steps_.find(benchmark);
      if (steps == steps_.end()) continue;
      std::printf("  its five costliest steps, processor ms a day:");
      for (const auto& [values, step] : costliest(steps->second, 5)) std::printf(" %s %.3f;", step.c_str(), values[0]);
      std::printf("\n");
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
  using StepValues = std::array<double, 3>;
  using Steps = std::map<std::string, StepValues>;

  // The steps with the most time first, at most `count` of them, leaving out
  // those under a microsecond that read and write nothing.
  static std::vector<std::pair<StepValues, std::string>> costliest(const Steps& steps, std::size_t count) {
    std::vector<std::pair<StepValues, std::string>> rows;
    for (const auto& [step, values] : steps)
      if (values[0] >= 0.001 || values[1] > 0 || values[2] > 0) rows.emplace_back(values, step);
    std::sort(rows.rbegin(), rows.rend());
    if (rows.size() > count) rows.resize(count);
    return rows;
  }

  inline static const std::array<std::string, 3> step_columns = {"step:", "reads:", "writes:"};
  std::map<std::string, Steps> steps_;
  std::map<std::string, std::pair<double, double>> played_;  // days, cpu ms a day
  std::map<std::string, double> totals_;
  std::map<std::string, int> counts_;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!bench::initialize(&argc, argv,
                         "usage: record_bench [benchmark options]\n"
                         "  times the record engine: new worlds, days, the idle player's month and year, a\n"
                         "  database scaled eightfold, the first start; then each target against its bound\n\n"))
    return 2;
  forms::init_application(argc, argv);
  FloorRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.print_ratios();
  reporter.print_summaries();
  reporter.print_targets({
      {"BM_SimulatedDays/365", "the idle player's year", 2500},
      {"BM_DayAdvance/0", "a day advance", 6},
      {"BM_NewWorldThroughScreens", "a new world through the screens", 60},
      {"BM_FirstStart", "the first start", 80},
  });
  reporter.print_days();
  reporter.print_steps();
  benchmark::Shutdown();
  forms::shutdown_application();
  return reporter.exit_status();
}
