// What a day costs as the world grows: a new game of the shipped database
// (topped up to 750 workers as every new game is) beside one of the database
// scaled eight times over (about 3,800 workers), each made once by the idle player.
// On each, a month of the idle player's days with the processor time of every
// step, and days of the day advance alone, played the same way in a slot held
// in memory (/dev/shm) and in one on the disk (a folder of the build), to
// show what the disk adds to the player's wait.
#include <benchmark/benchmark.h>

#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/scaled_database.h"
#include "core/file_images.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "forms/forms.h"
#include "simulation/day_advance.h"
#include "tests/support/idle_player.h"

namespace fs = std::filesystem;
using namespace core;

namespace {

constexpr uint32_t bench_seed = 4242;
constexpr int world_slot = 1;
// The shipped database as it is, and scaled eight times over.
constexpr int shipped = 1;
constexpr int scaled = 8;
// Days of the day advance timed one by one in each place.
constexpr int timed_days = 40;

// Where a slot is played.
enum Place { in_memory = 0, on_disk = 1 };

const char* place_name(int place) { return place == in_memory ? "in memory" : "on the disk"; }

// The folder a place's game folders go in.
fs::path place_root(int place) {
  return place == in_memory ? fs::path("/dev/shm") : fs::path(TARNVALE_BENCH_DISK_FOLDER);
}

// The file system under `folder` keeps its files in memory.
bool held_in_memory(const fs::path& folder) {
  constexpr long tmpfs_magic = 0x01021994;
  struct statfs about {};
  return ::statfs(folder.c_str(), &about) == 0 && static_cast<long>(about.f_type) == tmpfs_magic;
}

// The working folder for a while, put back after.
class WorkingFolder {
 public:
  explicit WorkingFolder(const fs::path& folder) : previous_(fs::current_path()) { fs::current_path(folder); }
  ~WorkingFolder() {
    close_all_files();
    std::error_code ec;
    fs::current_path(previous_, ec);
  }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

 private:
  fs::path previous_;
};

// A game folder: "data/" and the eight slot folders, removed at the end.
struct GameFolder {
  fs::path root;
  explicit GameFolder(fs::path folder) : root(std::move(folder)) {
    fs::remove_all(root);
    for (int slot = 1; slot <= save_slot_count; ++slot) fs::create_directories(root / ("s" + std::to_string(slot)));
  }
  ~GameFolder() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;
  fs::path slot() const { return root / ("s" + std::to_string(world_slot)); }
};

// A new game's world, made once from the database scaled `copies` times;
// `refused` says why when it could not be made.
struct World {
  std::unique_ptr<GameFolder> folder;
  fs::path kept;  // the slot as the new game left it
  std::string refused;
  int32_t workers = 0;

  explicit World(int copies) {
    const std::string name = "tarnvale-world-bench-" + std::to_string(copies) + "-" + std::to_string(::getpid());
    folder = std::make_unique<GameFolder>(fs::temp_directory_path() / name);
    kept = folder->root / "kept";
    if (!bench::scale_database(fs::path(TARNVALE_BUILT_GAMEFOLDER) / "data", folder->root / "data", copies,
                               refused))
      return;
    WorkingFolder working(folder->root);
    idle::Player maker;
    if (!maker.new_game({.slot = world_slot, .seed = bench_seed})) {
      refused = maker.failures().empty() ? "the new game failed" : maker.failures().front();
      return;
    }
    std::vector<WrestlerRecord> all;
    data_folder = slot_folder(world_slot);
    if (read_all_records(wres_stem, all)) workers = static_cast<int32_t>(all.size());
    fs::copy(folder->slot(), kept, fs::copy_options::recursive);
  }

  // A game folder in `parent` holding this world's database and its slot as
  // the new game left it.
  std::unique_ptr<GameFolder> copy_to(const fs::path& parent, const std::string& name) const {
    auto copy = std::make_unique<GameFolder>(parent / name);
    fs::copy(folder->root / "data", copy->root / "data", fs::copy_options::recursive);
    fs::remove_all(copy->slot());
    fs::copy(kept, copy->slot(), fs::copy_options::recursive);
    return copy;
  }
};

const World& world(int copies) {
  static std::map<int, std::unique_ptr<World>> made;
  auto& one = made[copies];
  if (!one) one = std::make_unique<World>(copies);
  return *one;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

double milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// A month of the idle player's days on a world, from its new game and under
// one seed each run, with the processor time per day of every step of the
// day advance and the records it reads and writes ("step:" counters, shown
// in a table of their own).
void BM_WorldIdleDays(benchmark::State& state) {
  const World& w = world(static_cast<int>(state.range(0)));
  if (!w.refused.empty()) {
    state.SkipWithError(w.refused.c_str());
    return;
  }
  constexpr int days = 30;
  const auto place = w.copy_to(fs::temp_directory_path(), "tarnvale-world-days-" + std::to_string(::getpid()));
  WorkingFolder working(place->root);
  idle::StepTimes steps;
  double cpu_ms = 0;
  long played = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(place->slot());
    fs::copy(w.kept, place->slot(), fs::copy_options::recursive);
    restore_day_steps();
    idle::Player player;
    if (!player.load(world_slot)) {
      state.SkipWithError("the game could not be loaded");
      break;
    }
    idle::time_day_steps(steps);
    seed_random(bench_seed);
    state.ResumeTiming();
    const double start = bench::process_cpu_ms();
    for (int day = 0; day < days && !player.game_over(); ++day, ++played) player.play_day();
    cpu_ms += bench::process_cpu_ms() - start;
    if (!player.failures().empty()) {
      state.SkipWithError(player.failures().front().c_str());
      break;
    }
  }
  restore_day_steps();
  forms::unload_all();
  state.counters["workers"] = w.workers;
  if (played == 0) return;
  const auto per_day = static_cast<double>(played);
  state.counters["days"] = days;
  state.counters["cpu_ms_per_day"] = cpu_ms / per_day;
  for (const auto& [name, spent] : steps.spent) {
    state.counters["step:" + name] = std::chrono::duration<double, std::milli>(spent).count() / per_day;
    state.counters["reads:" + name] = static_cast<double>(steps.reads[name]) / per_day;
    state.counters["writes:" + name] = static_cast<double>(steps.writes[name]) / per_day;
  }
}
BENCHMARK(BM_WorldIdleDays)
    ->ArgName("copies")
    ->Arg(shipped)
    ->Arg(scaled)
    ->Unit(benchmark::kMillisecond)
    ->Apply(bench::iterations<3>);

// The day advance alone, one iteration a day, from a world's new game under
// one seed, in a slot in memory or on the disk: the same days in both.
// Counters: the processor time and the wall time of a day, the least and
// the median.
void BM_WorldDay(benchmark::State& state) {
  const World& w = world(static_cast<int>(state.range(0)));
  const auto where = static_cast<int>(state.range(1));
  if (!w.refused.empty()) {
    state.SkipWithError(w.refused.c_str());
    return;
  }
  const fs::path root = place_root(where);
  if (held_in_memory(root) != (where == in_memory)) {
    state.SkipWithError((root.string() + (where == in_memory ? " is not held in memory" : " is held in memory"))
                            .c_str());
    return;
  }
  const auto place = w.copy_to(root, "tarnvale-world-day-" + std::to_string(::getpid()));
  WorkingFolder working(place->root);
  restore_day_steps();
  idle::Player player;
  if (!player.load(world_slot)) {
    state.SkipWithError("the game could not be loaded");
    return;
  }
  seed_random(bench_seed);
  std::vector<double> cpu, wall;
  const long flushes = disk_counts().flushes;
  for (auto _ : state) {
    const double cpu_start = bench::process_cpu_ms();
    const auto wall_start = std::chrono::steady_clock::now();
    bool show_cancelled = false;
    advance_day(show_cancelled);
    wall.push_back(milliseconds(std::chrono::steady_clock::now() - wall_start));
    cpu.push_back(bench::process_cpu_ms() - cpu_start);
  }
  forms::unload_all();
  if (!player.failures().empty()) state.SkipWithError(player.failures().front().c_str());
  state.counters["workers"] = w.workers;
  if (cpu.empty()) return;
  state.counters["cpu_min_ms"] = *std::min_element(cpu.begin(), cpu.end());
  state.counters["cpu_median_ms"] = median(cpu);
  state.counters["wall_min_ms"] = *std::min_element(wall.begin(), wall.end());
  state.counters["wall_median_ms"] = median(wall);
  state.counters["flushes_per_day"] = static_cast<double>(disk_counts().flushes - flushes) / cpu.size();
}
BENCHMARK(BM_WorldDay)
    ->ArgNames({"copies", "place"})
    ->ArgsProduct({{shipped, scaled}, {in_memory, on_disk}})
    ->Unit(benchmark::kMillisecond)
    ->Apply(bench::iterations<timed_days>);

[[maybe_unused]] const bool targets_added = bench::add_targets({
    {"BM_WorldDay/copies:8/place:0", "a day of the database scaled eightfold (median)", 5, "cpu_median_ms"},
});

// Each world's day on the disk beside the same day in memory.
[[maybe_unused]] const bool summary_added = bench::add_summary([](const bench::Reporter& reporter) {
  bool heading = false;
  for (int copies : {shipped, scaled}) {
    const std::string name = "BM_WorldDay/copies:" + std::to_string(copies) + "/place:";
    const auto memory = reporter.counter(name + "0", "wall_median_ms");
    const auto disk = reporter.counter(name + "1", "wall_median_ms");
    const auto workers = reporter.counter(name + "0", "workers");
    if (!memory || !disk || !workers) continue;
    if (!heading) std::printf("\nA day's wall time, median of %d days:\n", timed_days);
    heading = true;
    std::printf("  %5.0f workers: %7.2f ms %s, %7.2f ms %s (%.1f x)\n", *workers, *memory, place_name(in_memory),
                *disk, place_name(on_disk), *memory > 0 ? *disk / *memory : 0.0);
  }
});

}  // namespace
