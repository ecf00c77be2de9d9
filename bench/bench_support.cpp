#include "bench/bench_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace bench {

bool quick_run() {
  static const bool quick = [] {
    const char* value = std::getenv("TARNVALE_BENCH_QUICK");
    return value != nullptr && *value != '\0' && std::string(value) != "0";
  }();
  return quick;
}

void two_seconds(benchmark::internal::Benchmark* b) {
  b->MeasureProcessCPUTime();
  if (quick_run())
    b->Iterations(1);
  else
    b->MinTime(2.0);
}

void once_when_quick(benchmark::internal::Benchmark* b) {
  b->MeasureProcessCPUTime();
  if (quick_run()) b->Iterations(1);
}

namespace {
double clock_ms(clockid_t clock) {
  timespec now{};
  ::clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}
}  // namespace

double process_cpu_seconds() { return clock_ms(CLOCK_PROCESS_CPUTIME_ID) / 1e3; }

double process_cpu_ms() { return clock_ms(CLOCK_PROCESS_CPUTIME_ID); }

// Colours only on a terminal.
Reporter::Reporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

void Reporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    ++runs_;
    if (run.error_occurred) failures_.push_back(run.benchmark_name() + ": " + run.error_message);
    else if (run.run_type == Run::RT_Iteration)
      cpu_ms_[run.benchmark_name()] = run.GetAdjustedCPUTime() * benchmark::GetTimeUnitMultiplier(run.time_unit) /
                                      benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond);
  }
  ConsoleReporter::ReportRuns(runs);
}

void Reporter::print_targets(const std::vector<Target>& targets) const {
  bool heading = false;
  for (const Target& target : targets) {
    // The name as registered, before the settings the table adds ("/min_time:2.000").
    const auto ran = std::find_if(cpu_ms_.begin(), cpu_ms_.end(), [&](const auto& run) {
      return run.first.rfind(target.benchmark, 0) == 0 &&
             (run.first.size() == target.benchmark.size() || run.first[target.benchmark.size()] == '/');
    });
    if (ran == cpu_ms_.end()) continue;
    if (!heading) std::printf("\nTargets, processor time of the whole process:\n");
    heading = true;
    std::printf("  %-34s %9.2f ms  under %6.0f ms: %s\n", target.what.c_str(), ran->second, target.under_ms,
                ran->second < target.under_ms ? "met" : "NOT MET");
  }
}

int Reporter::exit_status() const {
  if (runs_ == 0) std::fprintf(stderr, "No benchmark ran.\n");
  for (const std::string& failure : failures_) std::fprintf(stderr, "FAILED %s\n", failure.c_str());
  return failed() ? 1 : 0;
}

}  // namespace bench
