// What every benchmark program shares: the quick run the test run makes, the
// settings benchmarks are registered with, and a console reporter that
// remembers whether a benchmark failed, so the program can say so.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace bench {

// The quick run (TARNVALE_BENCH_QUICK set, as the test run sets it): every
// benchmark runs once, with one iteration, so that a crash or a benchmark
// that cannot run fails the tests; the timings mean nothing then.
bool quick_run();

// Registration settings, for ->Apply(...).
// At least two seconds of iterations (one iteration in the quick run).
void two_seconds(benchmark::internal::Benchmark* b);
// One iteration in the quick run, as many as the library chooses otherwise.
void once_when_quick(benchmark::internal::Benchmark* b);
// N iterations (one in the quick run).
template <int N>
void iterations(benchmark::internal::Benchmark* b) {
  b->Iterations(quick_run() ? 1 : N);
}

// Processor time of the whole process, every thread of it, in seconds.
double process_cpu_seconds();
// Processor time of the calling thread, in milliseconds.
double thread_cpu_ms();

// The console table, noting every benchmark that failed (skipped with an
// error: the reason is printed in the table) and how many ran.
class Reporter : public benchmark::ConsoleReporter {
 public:
  Reporter();
  void ReportRuns(const std::vector<Run>& runs) override;

  // A benchmark failed, or none ran at all.
  bool failed() const { return !failures_.empty() || runs_ == 0; }
  // Prints what failed (to standard error); the program's exit status.
  int exit_status() const;

 private:
  std::vector<std::string> failures_;
  int runs_ = 0;
};

}  // namespace bench
