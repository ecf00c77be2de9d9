// How fast the record engine reads and compacts a large worker file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "bench/bench_support.h"
#include "core/globals.h"

namespace fs = std::filesystem;
using namespace core;

namespace {

constexpr int32_t worker_count = 5000;

// A folder holding a worker file of `worker_count` records, made once.
struct WorkerFile {
  fs::path folder;
  WorkerFile() {
    // The process id in the folder name keeps benchmark processes that run at once from sharing a
    // folder.
    folder = fs::temp_directory_path() / ("tarnvale-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // The record engine takes its files from this global, so it is set before write() opens the
    // worker file.
    data_folder = folder.string() + "/";
    write();
  }
  ~WorkerFile() {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  void write() {
    std::error_code ec;
    // Deleting first makes every call start from an empty file instead of appending another 5000
    // records to the last run's.
    fs::remove(folder / "wrestler.dat", ec);
    open_file(wres_stem);
    for (int32_t i = 1; i <= worker_count; ++i) {
      // The reset keeps fields of the previous worker from carrying over into this one.
      wres_rec = WrestlerRecord{};
      wres_rec.version = "4";
      wres_rec.id = static_cast<int16_t>(i);
      wres_rec.name = "Worker " + std::to_string(i);
      append_record(wres_stem);
    }
    close_file(wres_stem);
  }
};

WorkerFile& worker_file() {
  // Made on the first call and removed at exit; both benchmarks share it.
  static WorkerFile file;
  return file;
}

void BM_ReadEveryWorkerByNumber(benchmark::State& state) {
  worker_file();
  for (auto _ : state) {
    open_file(wres_stem);
    // Positions run from 1 to the count the open found.
    for (wres_pos = 1; wres_pos <= wres_count; ++wres_pos) read_record(wres_stem, wres_pos);
    close_file(wres_stem);
    benchmark::DoNotOptimize(wres_rec.id);
  }
}
BENCHMARK(BM_ReadEveryWorkerByNumber)->Unit(benchmark::kMillisecond)->Apply(bench::once_when_quick);

void BM_CompactWorkerFile(benchmark::State& state) {
  WorkerFile& file = worker_file();
  for (auto _ : state) {
    state.PauseTiming();
    // Compaction shrinks the file, so it is rewritten outside the timing; each timed compaction
    // then starts from 5000 records, of which the 500 at positions 10, 20, …, 5000 match.
    file.write();
    state.ResumeTiming();
    // Remove every tenth worker.
    compact_file<WrestlerRecord>(wres_stem, [](int32_t pos, const WrestlerRecord&) { return pos % 10 == 0; });
  }
}
BENCHMARK(BM_CompactWorkerFile)->Unit(benchmark::kMillisecond)->Apply(bench::once_when_quick);

}  // namespace

