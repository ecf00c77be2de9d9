/*
 * Holds what the benchmark programs share: a quick-run switch read once from the environment, the
 * usage text for the library's help callback, and the targets and summaries that benchmark files
 * register through statics before main runs. The Reporter records each run as the library reports
 * it, keeping processor time and counters under the full benchmark name, then passes the runs on
 * to the console table. print_targets and print_summaries look those results up by the name as
 * registered, so they only have something to print after RunSpecifiedBenchmarks. exit_status comes
 * last and turns failures into the exit code.
 */
#include "bench/bench_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace bench {

bool quick_run() {
  // Computed on the first call only; any non-empty value other than "0" turns the quick run on, so
  // "00" or "false" also count as set.
  static const bool quick = [] {
    const char* value = std::getenv("TARNVALE_BENCH_QUICK");
    return value != nullptr && *value != '\0' && std::string(value) != "0";
  }();
  return quick;
}

namespace {
// Kept at namespace scope because the library's help callback takes no arguments.
const char* program_usage = "";
void print_usage() {
  std::fputs(program_usage, stdout);
  benchmark::PrintDefaultHelp();
}
}  // namespace

bool initialize(int* argc, char** argv, const char* usage) {
  program_usage = usage;
  benchmark::Initialize(argc, argv, print_usage);
  // True from the library means arguments it did not take are left over.
  if (!benchmark::ReportUnrecognizedArguments(*argc, argv)) return true;
  std::fputs(usage, stderr);
  return false;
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

namespace {
// Function-local statics, so registration from other files' static initializers works whatever
// order those run in.
std::vector<Target>& registered_targets() {
  static std::vector<Target> targets;
  return targets;
}
std::vector<std::function<void(const Reporter&)>>& registered_summaries() {
  static std::vector<std::function<void(const Reporter&)>> summaries;
  return summaries;
}
}  // namespace

bool add_targets(std::vector<Target> targets) {
  registered_targets().insert(registered_targets().end(), targets.begin(), targets.end());
  return true;
}

bool add_summary(std::function<void(const Reporter&)> summary) {
  registered_summaries().push_back(std::move(summary));
  return true;
}

void Reporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    ++runs_;
    // An errored run still counts toward runs_ but leaves no time or counters.
    if (run.error_occurred) failures_.push_back(run.benchmark_name() + ": " + run.error_message);
    else if (run.run_type == Run::RT_Iteration) {
      cpu_ms_[run.benchmark_name()] = run.GetAdjustedCPUTime() * benchmark::GetTimeUnitMultiplier(run.time_unit) /
                                      benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond);
      // A later report of the same name overwrites the earlier values.
      for (const auto& [name, value] : run.counters) counters_[run.benchmark_name()][name] = value.value;
    }
  }
  ConsoleReporter::ReportRuns(runs);
}

template <class Value>
const Value* Reporter::ran(const std::map<std::string, Value>& runs, const std::string& benchmark) {
  // The name as registered, before the settings the table adds ("/min_time:2.000").
  const auto run = std::find_if(runs.begin(), runs.end(), [&](const auto& r) {
    // Prefix then end or '/': "BM_DayAdvance/0" matches "BM_DayAdvance/0/min_time:2.000" but not
    // "BM_DayAdvance/01"; the first match in map order wins.
    return r.first.rfind(benchmark, 0) == 0 &&
           (r.first.size() == benchmark.size() || r.first[benchmark.size()] == '/');
  });
  return run == runs.end() ? nullptr : &run->second;
}

std::optional<double> Reporter::counter(const std::string& benchmark, const std::string& name) const {
  const auto* counters = ran(counters_, benchmark);
  if (counters == nullptr) return std::nullopt;
  const auto value = counters->find(name);
  return value == counters->end() ? std::nullopt : std::optional<double>(value->second);
}

void Reporter::print_targets(const std::vector<Target>& given) const {
  std::vector<Target> targets = given;
  // Targets the program gives are printed before those the files registered.
  targets.insert(targets.end(), registered_targets().begin(), registered_targets().end());
  bool heading = false;
  for (const Target& target : targets) {
    const double* cpu = ran(cpu_ms_, target.benchmark);
    if (cpu == nullptr) continue;
    // An empty counter name holds the iteration's processor time to the bound; a named counter the
    // benchmark lacks skips the target silently.
    const std::optional<double> value = target.counter.empty() ? std::optional<double>(*cpu)
                                                               : counter(target.benchmark, target.counter);
    if (!value) continue;
    if (!heading) std::printf("\nTargets, processor time of the whole process:\n");
    heading = true;
    // Met only when strictly below the bound.
    std::printf("  %-46s %9.2f ms  under %6.0f ms: %s\n", target.what.c_str(), *value, target.under_ms,
                *value < target.under_ms ? "met" : "NOT MET");
  }
}

void Reporter::print_summaries() const {
  for (const auto& summary : registered_summaries()) summary(*this);
}

int Reporter::exit_status() const {
  if (runs_ == 0) std::fprintf(stderr, "No benchmark ran.\n");
  for (const std::string& failure : failures_) std::fprintf(stderr, "FAILED %s\n", failure.c_str());
  // Also 1 when no benchmark ran.
  return failed() ? 1 : 0;
}

}  // namespace bench
