// What every benchmark program shares: the quick run the test run makes, the
// settings benchmarks are registered with, and a console reporter that
// remembers whether a benchmark failed, so the program can say so.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// The quick run (TARNVALE_BENCH_QUICK set, as the test run sets it): every
// benchmark runs once, with one iteration, so that a crash or a benchmark
// that cannot run fails the tests; the timings mean nothing then.
bool quick_run();

// Registration settings, for ->Apply(...). The CPU column of every
// benchmark counts every thread of the process.
// At least two seconds of iterations (one iteration in the quick run).
void two_seconds(benchmark::internal::Benchmark* b);
// One iteration in the quick run, as many as the library chooses otherwise.
void once_when_quick(benchmark::internal::Benchmark* b);
// N iterations (one in the quick run).
template <int N>
void iterations(benchmark::internal::Benchmark* b) {
  b->MeasureProcessCPUTime();
  b->Iterations(quick_run() ? 1 : N);
}

// Processor time of the whole process, every thread of it, in seconds.
double process_cpu_seconds();
// The same in milliseconds.
double process_cpu_ms();

// A bound the processor time of one iteration of a benchmark is held to.
struct Target {
  std::string benchmark;  // the name as registered, with its argument ("BM_DayAdvance/0")
  std::string what;       // what one iteration is, for the player's eye
  double under_ms;
};

// The console table, noting every benchmark that failed (skipped with an
// error: the reason is printed in the table) and how many ran.
class Reporter : public benchmark::ConsoleReporter {
 public:
  Reporter();
  void ReportRuns(const std::vector<Run>& runs) override;

  // Each target whose benchmark ran, with the processor time of one of its
  // iterations (every thread of the process) and whether it is under the
  // bound. Measured on one core when the program runs on one (taskset -c 0).
  void print_targets(const std::vector<Target>& targets) const;

  // A benchmark failed, or none ran at all.
  bool failed() const { return !failures_.empty() || runs_ == 0; }
  // Prints what failed (to standard error); the program's exit status.
  int exit_status() const;

 private:
  std::vector<std::string> failures_;
  std::map<std::string, double> cpu_ms_;  // by benchmark, of one iteration
  int runs_ = 0;
};

}  // namespace bench
