// How long a whole TV show takes to run without a window, next to one plain
// read of every record file of the default database: a card of eleven
// segments on the default database and on a new game's world (the database
// topped up to 750 workers and its staff pools filled), and the golden card
// of the show tests with its narration in each commentary voice.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/bench_support.h"
#include "bench/scaled_database.h"
#include "core/dates.h"
#include "core/day_transaction.h"
#include "core/errors.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/new_game.h"
#include "core/random.h"
#include "core/text.h"
#include "show/engine/show_engine.h"
#include "tests/support/golden_card.h"

namespace fs = std::filesystem;
using namespace core;

namespace {

const fs::path database = fs::path(TARNVALE_BUILT_GAMEFOLDER) / "data";

// Errors the game reported while a benchmark ran, printed as they come.
int errors_reported = 0;
void count_errors() {
  set_error_reporter([](const std::string& message) {
    ++errors_reported;
    std::fprintf(stderr, "Error! %s\n", message.c_str());
  });
}

// The segments of the benchmarks' card.
constexpr int card_segments = 11;

// A save slot made from the files of `source`, with a TV card of eleven
// booked segments for the promotion with the most workers. When that cannot
// be made, `refused` says why.
struct ShowSlot {
  fs::path folder;
  fs::path pristine;
  std::vector<int16_t> roster;
  std::size_t workers = 0;
  std::string refused;

  ShowSlot(const fs::path& source, const std::string& name) {
    const fs::path root = fs::temp_directory_path() / ("tarnvale-" + name + "-" + std::to_string(::getpid()));
    folder = root / "slot";
    pristine = root / "pristine";
    fs::create_directories(pristine);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(source, ec)) fs::copy_file(entry.path(), pristine / entry.path().filename());
    data_folder = pristine.string() + "/";
    if (ec) {
      refused = "no slot to copy at " + source.string();
      return;
    }
    pick_promotion();
    if (roster.empty()) {
      refused = "no promotion of " + source.string() + " has a worker on its card (" + std::to_string(workers) +
                " workers)";
      return;
    }
    write_card();
  }
  ~ShowSlot() {
    std::error_code ec;
    fs::remove_all(folder.parent_path(), ec);
  }

  void pick_promotion() {
    std::vector<WrestlerRecord> all;
    if (!read_all_records(wres_stem, all)) return;
    workers = all.size();
    std::map<int16_t, int> counts;
    for (const WrestlerRecord& w : all) {
      if (w.employer[0] != 0 && w.position[0] >= 1 && w.position[0] <= 6) ++counts[w.employer[0]];
    }
    if (counts.empty()) return;
    const auto biggest =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    player_fed_id = biggest->first;
    for (const WrestlerRecord& w : all) {
      if (w.employer[0] == player_fed_id && w.position[0] >= 1 && w.position[0] <= 6) roster.push_back(w.id);
    }
  }

  // Matches of every common layout, two interviews and an angle.
  void write_card() {
    std::size_t next = 0;
    auto match = [&](int16_t layout, int16_t type, int count) {
      SegmentRecord s = SegmentRecord::blank();
      s.segment_type = segment_kind::match;
      s.style = layout;
      s.match_type = type;
      for (int k = 0; k < count; ++k) s.participants[static_cast<std::size_t>(k)] = roster[next++ % roster.size()];
      s.winner_id = s.participants[0];
      s.loser_ids[0] = s.participants[1];
      s.finish = 1;
      return s;
    };
    auto talk = [&](int16_t kind, int16_t style, int16_t type) {
      SegmentRecord s = SegmentRecord::blank();
      s.segment_type = kind;
      s.style = style;
      s.match_type = type;
      s.participants[0] = roster[next++ % roster.size()];
      s.participants[1] = roster[next++ % roster.size()];
      return s;
    };
    const std::vector<SegmentRecord> card{
        match(1, 1, 2),  match(2, 1, 4), talk(segment_kind::interview, 1, 0), match(1, 5, 2),
        match(3, 1, 3),  talk(segment_kind::angle, 8, 1), match(4, 4, 6),     match(8, 1, 8),
        talk(segment_kind::interview, 1, 0), match(11, 1, 10), match(1, 15, 2),
    };
    rewrite_file(match_stem, card);
  }

  // The slot as it was before any show ran.
  void restore() {
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::copy(pristine, folder);
    data_folder = folder.string() + "/";
  }
};

ShowSlot& show_slot() {
  static ShowSlot slot(database, "show-bench");
  return slot;
}

// A new game's world, made once in a game folder of its own from the
// default database (scaled `copies` times, bench/scaled_database.h) under a
// fixed seed, as the player starts it, and the card of eleven segments
// booked in a copy of its slot. The game folder goes once the slot is copied.
struct NewWorld {
  Date day = 0;
  std::string refused;
  std::unique_ptr<ShowSlot> slot;

  NewWorld(const std::string& name, int copies) {
    const fs::path root = fs::temp_directory_path() / ("tarnvale-" + name + "-" + std::to_string(::getpid()));
    fs::create_directories(root / "s1");
    if (!bench::scale_database(database, root / "data", copies, refused)) return;
    const fs::path previous = fs::current_path();
    fs::current_path(root);
    reset_globals();
    seed_random(4242);
    data_folder = "data/";
    player_name = "Bench Player";
    player_fed_id = 1;
    difficulty = difficulty_level::medium;
    game_date = make_date(2005, 4, 1);
    bool made = set_up_slot(1, "Bench") && create_game_world(true);
    if (made) {
      first_message();
      made = end_new_world(slot_folder(1));
    }
    day = game_date;
    close_all_files();
    fs::current_path(previous);
    if (!made) refused = "the new world could not be made";
    else slot = std::make_unique<ShowSlot>(root / "s1", name + "-show");
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

// The new game of the default database (topped up to 750 workers), and the
// same of the database scaled eight times over (about 3,800 workers).
NewWorld& new_world() {
  static NewWorld world("new-world-bench", 1);
  return world;
}
NewWorld& large_world() {
  static NewWorld world("large-world-bench", 8);
  return world;
}

// The card of `slot` run to its end once per iteration. With `seeded`,
// iteration k runs under seed k, so every run times the same sequence of
// shows; the median and the 90th percentile of the shows' processor time
// are counters.
void run_full_show(benchmark::State& state, ShowSlot& slot, Date day, bool seeded) {
  if (!slot.refused.empty()) {
    state.SkipWithError(slot.refused.c_str());
    return;
  }
  const int errors_before = errors_reported;
  game_date = day;
  int segments = 0;
  uint32_t seed = 0;
  std::vector<double> times;
  for (auto _ : state) {
    state.PauseTiming();
    slot.restore();
    show_rating = 0;
    show_segment_count = 0;
    if (seeded) seed_random(++seed);
    // As in the game, the show runs inside its day's change of the slot:
    // its writes are held with the day's, which the day advance writes out.
    if (!begin_day(data_folder)) {
      state.SkipWithError("the show's day could not begin");
      break;
    }
    state.ResumeTiming();
    const double start = bench::process_cpu_ms();
    show::ShowEngine engine;
    engine.open_show();
    while (engine.cmdnext_Click()) {
    }
    times.push_back(bench::process_cpu_ms() - start);
    state.PauseTiming();
    roll_back_day(data_folder);
    state.ResumeTiming();
    segments = show_segment_count - 1;
    benchmark::DoNotOptimize(show_rating);
    if (segments != card_segments) {
      state.SkipWithError(("the show ran " + std::to_string(segments) + " segments of " +
                           std::to_string(card_segments)).c_str());
      break;
    }
  }
  if (errors_reported != errors_before) state.SkipWithError("errors were reported");
  state.counters["segments"] = segments;
  state.counters["workers"] = static_cast<double>(slot.workers);
  if (times.empty()) return;
  std::sort(times.begin(), times.end());
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["p90_ms"] = times[times.size() * 9 / 10];
}

void BM_FullTvShowHeadless(benchmark::State& state) {
  run_full_show(state, show_slot(), make_date(2003, 3, 12), false);
}
BENCHMARK(BM_FullTvShowHeadless)->Unit(benchmark::kMillisecond)->Apply(bench::once_when_quick);

// The card of `slot` on a new world, under a new seed each show.
void run_new_world_show(benchmark::State& state, NewWorld& world) {
  if (!world.slot) {
    state.SkipWithError(world.refused.c_str());
    return;
  }
  run_full_show(state, *world.slot, world.day, true);
}

// The same card on a new game's world of 750 workers, where every look-up
// of a worker or staff member by id meets files nearly twice the database's.
void BM_FullTvShowNewWorld(benchmark::State& state) { run_new_world_show(state, new_world()); }
BENCHMARK(BM_FullTvShowNewWorld)->Unit(benchmark::kMillisecond)->Apply(bench::two_seconds);

// And on the database scaled eight times over, where what grows with the roster shows.
void BM_FullTvShowLargeWorld(benchmark::State& state) { run_new_world_show(state, large_world()); }
BENCHMARK(BM_FullTvShowLargeWorld)->Unit(benchmark::kMillisecond)->Apply(bench::two_seconds);

// The golden card's slot, made once for each voice and copied afresh for
// every show.
struct GoldenSlot {
  fs::path folder;
  fs::path pristine;

  explicit GoldenSlot(int16_t voice) {
    const fs::path root = fs::temp_directory_path() /
                          ("tarnvale-golden-bench-" + std::to_string(::getpid()) + "-" + std::to_string(voice));
    folder = root / "slot";
    pristine = root / "pristine";
    fs::create_directories(pristine);
    data_folder = pristine.string() + "/";
    make_golden_show(voice);
  }
  ~GoldenSlot() {
    std::error_code ec;
    fs::remove_all(folder.parent_path(), ec);
  }
  void restore() {
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::copy(pristine, folder);
    data_folder = folder.string() + "/";
  }
};

// The golden card run to its end, narration and all, in the voice given
// by the argument (0 to 3) and under the golden seed.
void BM_GoldenShowWithNarration(benchmark::State& state) {
  const auto voice = static_cast<int16_t>(state.range(0));
  GoldenSlot slot(voice);
  std::size_t told = 0;
  for (auto _ : state) {
    state.PauseTiming();
    slot.restore();
    show_rating = 0;
    show_segment_count = 0;
    seed_random(golden_show_seed);
    state.ResumeTiming();
    show::ShowEngine engine;
    for (bool running = engine.open_show(); running; running = engine.cmdnext_Click()) told += engine.view.txtreport.text.size();
    benchmark::DoNotOptimize(show_rating);
  }
  state.counters["report_chars_per_show"] =
      benchmark::Counter(static_cast<double>(told), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GoldenShowWithNarration)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Apply(bench::once_when_quick);

template <class Rec>
int32_t read_every_record(Stem<Rec> stem) {
  open_file(stem);
  for (int32_t p = 1; p <= stem.count; ++p) read_record(stem, p);
  const int32_t count = stem.count;
  close_file(stem);
  return count;
}

void BM_ReadDefaultDatabase(benchmark::State& state) {
  data_folder = database.string() + "/";
  int32_t records = 0;
  for (auto _ : state) {
    records = read_every_record(wres_stem) + read_every_record(staff_stem) + read_every_record(promo_stem) +
              read_every_record(belt_stem) + read_every_record(tv_stem) + read_every_record(net_stem) +
              read_every_record(event_stem) + read_every_record(stb_stem) + read_every_record(team_stem) +
              read_every_record(spo_stem) + read_every_record(alter_stem) + read_every_record(relate_stem);
    benchmark::DoNotOptimize(records);
  }
  state.counters["records"] = records;
}
BENCHMARK(BM_ReadDefaultDatabase)->Unit(benchmark::kMillisecond)->Apply(bench::once_when_quick);

}  // namespace

int main(int argc, char** argv) {
  if (!bench::initialize(&argc, argv,
                         "usage: show_bench [benchmark options]\n"
                         "  times whole TV shows without a window (750 workers, the database scaled\n"
                         "  eightfold, the golden card in each voice) and a read of the database; then\n"
                         "  each target against its bound\n\n"))
    return 2;
  count_errors();
  bench::Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.print_targets({{"BM_FullTvShowNewWorld", "a show of 11 segments, 750 workers", 5},
                          {"BM_FullTvShowLargeWorld", "a show of 11 segments, the database scaled eightfold (median)", 3, "median_ms"}});
  reporter.print_summaries();
  benchmark::Shutdown();
  return reporter.exit_status();
}
