// What every benchmark program shares: the quick run the test run makes, the
// settings benchmarks are registered with, and a console reporter that
// remembers whether a benchmark failed, so the program can say so.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// The quick run (TARNVALE_BENCH_QUICK set, as the test run sets it): every
// benchmark runs once, with one iteration, so that a crash or a benchmark
// that cannot run fails the tests; the timings mean nothing then.
bool quick_run();

// The benchmark library's start: "--help" gives the program's usage
// (`usage`, then the library's options) and ends the program; an unknown
// option gives it too, and false: the program ends doing nothing.
bool initialize(int* argc, char** argv, const char* usage);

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
  // When set, the benchmark's counter of that name (in ms) is held to the
  // bound instead, a median say.
  std::string counter = {};
};

class Reporter;

// Targets and summaries a file of benchmarks registers for itself (at its
// start, through a static), printed by print_targets and print_summaries
// after those the program names. They answer true.
bool add_targets(std::vector<Target> targets);
bool add_summary(std::function<void(const Reporter&)> summary);

// The console table, noting every benchmark that failed (skipped with an
// error: the reason is printed in the table) and how many ran.
class Reporter : public benchmark::ConsoleReporter {
 public:
  Reporter();
  void ReportRuns(const std::vector<Run>& runs) override;

  // Each target whose benchmark ran, with the processor time of one of its
  // iterations (every thread of the process) and whether it is under the
  // bound. Measured on one core when the program runs on one (taskset -c 0).
  // The targets the files registered follow those given.
  void print_targets(const std::vector<Target>& targets) const;
  // What the files registered to print once every benchmark ran.
  void print_summaries() const;

  // A counter of one iteration of a benchmark that ran (the name as
  // registered, with its arguments); nothing when it did not run.
  std::optional<double> counter(const std::string& benchmark, const std::string& name) const;

  // A benchmark failed, or none ran at all.
  bool failed() const { return !failures_.empty() || runs_ == 0; }
  // Prints what failed (to standard error); the program's exit status.
  int exit_status() const;

 private:
  std::vector<std::string> failures_;
  // The run of a benchmark by the name as registered, settings left out.
  template <class Value>
  static const Value* ran(const std::map<std::string, Value>& runs, const std::string& benchmark);

  std::map<std::string, double> cpu_ms_;  // by benchmark, of one iteration
  std::map<std::string, std::map<std::string, double>> counters_;  // by benchmark
  int runs_ = 0;
};

}  // namespace bench
