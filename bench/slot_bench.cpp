// What a whole save slot costs: the first start's copy of the game folder
// (and the program's first start against its second, to the title window),
// making a new game's world from the shipped database (by itself and through
// the new-game screens), advancing one day, a month and a year of days played
// by the idle player, and, as the floor any of them is measured against,
// reading and writing every file of the slot once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/game_folder.h"
#include "bench/bench_support.h"
#include "core/dates.h"
#include "core/errors.h"
#include "core/day_transaction.h"
#include "core/file_images.h"
#include "core/files.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/new_game.h"
#include "core/random.h"
#include "core/text.h"
#include "forms/forms.h"
#include "core/record_file.h"
#include "games/frmLoadGame.h"
#include "games/frmNewGame.h"
#include "games/frmPickSaveSlot.h"
#include "games/frmTitleScreen.h"
#include "mainscreen/frmMainScreen.h"
#include "simulation/day_advance.h"
#include "tests/support/idle_player.h"

namespace fs = std::filesystem;
using namespace core;

namespace {

constexpr uint32_t bench_seed = 4242;
constexpr int new_game_slot = 1;
constexpr int playing_slot = 2;
constexpr int idle_slot = 3;

// A game folder holding a copy of the shipped database and interface
// pictures, made the working folder for the whole run.
struct GameFolder {
  fs::path folder;
  fs::path previous;
  int errors = 0;
  GameFolder() {
    previous = fs::current_path();
    folder = fs::temp_directory_path() / ("tarnvale-slot-bench-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path shipped = TARNVALE_BUILT_GAMEFOLDER;
    for (const char* sub : {"data", "gfx", "pics", "logos", "banners"})
      fs::copy(shipped / sub, folder / sub, fs::copy_options::recursive);
    for (int slot = 1; slot <= save_slot_count; ++slot) fs::create_directories(folder / ("s" + std::to_string(slot)));
    fs::current_path(folder);
    set_error_reporter([this](const std::string& message) {
      ++errors;
      std::fprintf(stderr, "Error! %s\n", message.c_str());
    });
  }
  ~GameFolder() {
    close_all_files();
    set_error_reporter({});
    std::error_code ec;
    fs::current_path(previous, ec);
    fs::remove_all(folder, ec);
  }
};

GameFolder& game_folder() {
  static GameFolder folder;
  return folder;
}

// A new game in `slot` from the database in "data/", always with the same
// draws: the first promotion of the database, a fixed first day and seed.
bool make_new_game(int slot) {
  reset_globals();
  seed_random(bench_seed);
  data_folder = "data/";
  player_name = "Bench Player";
  player_fed_id = 1;
  difficulty = difficulty_level::medium;
  game_date = make_date(2005, 4, 1);
  if (!set_up_slot(slot, "Bench")) return false;
  if (!create_game_world(true)) return false;
  first_message();
  return end_new_world(slot_folder(slot));
}

// The globals of the game in `slot`, as the main screen restores them.
bool load_game(int slot) {
  data_folder = slot_folder(slot);
  if (!open_file(gameinfo_stem)) return false;
  const bool read = read_record(gameinfo_stem, 1);
  close_file(gameinfo_stem);
  player_fed_id = gameinfo_rec.player_fed_id;
  game_date = gameinfo_rec.current_date;
  difficulty = gameinfo_rec.difficulty;
  for (int k = 0; k < 7; ++k) day_names[k] = fixed_text(format_date(make_date(2003, 6, 23) + k, "dddd"), 10);
  for (int m = 1; m <= 12; ++m) month_names[m - 1] = fixed_text(format_date(make_date(2003, m, 1), "mmmm"), 10);
  return read;
}

void BM_NewGameWorld(benchmark::State& state) {
  GameFolder& folder = game_folder();
  const long flushes = disk_counts().flushes;
  long worlds = 0;
  for (auto _ : state) {
    if (!make_new_game(new_game_slot)) {
      state.SkipWithError("the new game failed");
      break;
    }
    ++worlds;
  }
  if (folder.errors != 0) state.SkipWithError("errors were reported");
  if (worlds > 0) state.counters["flushes"] = static_cast<double>(disk_counts().flushes - flushes) / worlds;
}
BENCHMARK(BM_NewGameWorld)->Unit(benchmark::kMillisecond)->Apply(bench::two_seconds);

// The answers of a player making a new game: a used slot is overwritten, the
// game is named "Bench", the warning before the world is made is read. Any
// other box is noted.
class NewGameAnswers : public forms::DialogService {
 public:
  NewGameAnswers() : previous_(forms::dialog_service()) { forms::set_dialog_service(this); }
  ~NewGameAnswers() override { forms::set_dialog_service(previous_); }
  NewGameAnswers(const NewGameAnswers&) = delete;
  NewGameAnswers& operator=(const NewGameAnswers&) = delete;

  forms::Answer show_message(std::string_view text, forms::Buttons buttons, forms::Icon,
                             std::string_view title) override {
    if (title == "Are you sure?") return forms::Answer::yes;
    if (title == "Database creation") return forms::Answer::ok;
    unexpected = std::string(title) + ": " + std::string(text);
    return buttons == forms::Buttons::yes_no ? forms::Answer::no : forms::Answer::ok;
  }
  std::string show_input(std::string_view, std::string_view, std::string_view) override { return "Bench"; }

  std::string unexpected;

 private:
  forms::DialogService* previous_;
};

// A new game made as the player makes it, from Begin on the new-game screen
// (the shipped database's first promotion) through the save-slot screen, its
// warning and the progress window, to the main screen of the new game.
void BM_NewWorldThroughScreens(benchmark::State& state) {
  GameFolder& folder = game_folder();
  NewGameAnswers answers;
  const long flushes = disk_counts().flushes;
  long worlds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    forms::unload_all();
    reset_globals();
    set_start_up_globals();
    data_folder = "data/";
    seed_random(bench_seed);
    frmNewGame& screen = forms::load<frmNewGame>();
    screen.txtname.set_text("Bench Player");
    state.ResumeTiming();
    screen.cmdbegin.click();
    if (forms::is_loaded<frmPickSaveSlot>()) forms::instance<frmPickSaveSlot>().cmdload[new_game_slot - 1].click();
    state.PauseTiming();
    if (!forms::is_loaded<frmMainScreen>() || !answers.unexpected.empty()) {
      state.SkipWithError(answers.unexpected.empty() ? "the main screen did not open" : answers.unexpected.c_str());
      break;
    }
    ++worlds;
    state.ResumeTiming();
  }
  forms::unload_all();
  if (folder.errors != 0) state.SkipWithError("errors were reported");
  if (worlds > 0) state.counters["flushes"] = static_cast<double>(disk_counts().flushes - flushes) / worlds;
}
BENCHMARK(BM_NewWorldThroughScreens)->Unit(benchmark::kMillisecond)->Apply(bench::two_seconds);

// The first start: the game folder the build made copied into an empty
// player's folder, flushed to the disk.
void BM_FirstStart(benchmark::State& state) {
  const fs::path shipped = TARNVALE_BUILT_GAMEFOLDER;
  const fs::path player = fs::temp_directory_path() / ("tarnvale-first-start-bench-" + std::to_string(::getpid()));
  const long flushes = disk_counts().flushes;
  long starts = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(player);
    state.ResumeTiming();
    std::string failed;
    if (!app::copy_missing(shipped, player, failed)) {
      state.SkipWithError(("could not copy " + failed).c_str());
      break;
    }
    ++starts;
  }
  std::error_code ec;
  fs::remove_all(player, ec);
  if (starts > 0) state.counters["flushes"] = static_cast<double>(disk_counts().flushes - flushes) / starts;
}
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Apply(bench::two_seconds);

// The game program started as a player starts it, with its player's folder
// in `home`, up to its title window (TARNVALE_START_ONLY). The wall time of
// the whole process, in ms, and the flushes it made; false when it failed.
bool start_program(const fs::path& home, double& wall_ms, double& flushes) {
  int out[2];
  if (::pipe(out) != 0) return false;
  const std::string xdg = "XDG_DATA_HOME=" + home.string();
  std::vector<std::string> settings = {xdg, "QT_QPA_PLATFORM=offscreen", "TARNVALE_START_ONLY=1"};
  for (char** var = environ; *var != nullptr; ++var) {
    const std::string_view setting = *var;
    if (!setting.starts_with("XDG_DATA_HOME=") && !setting.starts_with("QT_QPA_PLATFORM=") &&
        !setting.starts_with("TARNVALE_")) settings.emplace_back(setting);
  }
  std::vector<char*> env;
  for (std::string& setting : settings) env.push_back(setting.data());
  env.push_back(nullptr);
  std::string program = TARNVALE_PROGRAM;
  char* argv[] = {program.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto began = std::chrono::steady_clock::now();
  pid_t pid = -1;
  const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, env.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string printed;
  char buffer[256];
  for (long got; spawned == 0 && (got = ::read(out[0], buffer, sizeof buffer)) != 0;) {
    if (got > 0) printed.append(buffer, static_cast<std::size_t>(got));
    else if (errno != EINTR) break;
  }
  ::close(out[0]);
  int status = 0;
  if (spawned != 0 || ::waitpid(pid, &status, 0) != pid) return false;
  wall_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
  const std::size_t at = printed.find("flushes ");
  if (at == std::string::npos) return false;
  flushes = std::stod(printed.substr(at + 8));
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The program from its start to its title window: a first start (an empty
// player's folder: the game folder is copied and flushed) and a second one.
void BM_ProgramStart(benchmark::State& state) {
  const bool first = state.range(0) == 0;
  const fs::path home = fs::temp_directory_path() / ("tarnvale-start-bench-" + std::to_string(::getpid()));
  double wall_ms = 0, flushes = 0, total_ms = 0, total_flushes = 0;
  long starts = 0;
  fs::remove_all(home);
  if (!first && !start_program(home, wall_ms, flushes)) state.SkipWithError("the program did not start");
  for (auto _ : state) {
    if (first) {
      state.PauseTiming();
      fs::remove_all(home);
      state.ResumeTiming();
    }
    if (!start_program(home, wall_ms, flushes)) {
      state.SkipWithError("the program did not reach its title window");
      break;
    }
    state.SetIterationTime(wall_ms / 1e3);
    total_ms += wall_ms;
    total_flushes += flushes;
    ++starts;
  }
  std::error_code ec;
  fs::remove_all(home, ec);
  if (starts == 0) return;
  state.counters["wall_ms"] = total_ms / starts;
  state.counters["flushes"] = total_flushes / starts;
}
BENCHMARK(BM_ProgramStart)
    ->ArgName("second")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Apply(bench::two_seconds);

// A first start against a second: a new player waits under 2 s for the
// title window, and not three times what every later start costs.
[[maybe_unused]] const bool start_summary_added = bench::add_summary([](const bench::Reporter& reporter) {
  const auto first = reporter.counter("BM_ProgramStart/second:0", "wall_ms");
  const auto second = reporter.counter("BM_ProgramStart/second:1", "wall_ms");
  const auto flushes = reporter.counter("BM_ProgramStart/second:0", "flushes");
  if (!first || !second || !flushes) return;
  const double ratio = *second > 0 ? *first / *second : 0.0;
  std::printf("\nThe program's start to its title window, wall time:\n");
  std::printf("  a first start  %9.2f ms (%.0f flush%s), a second start %9.2f ms: %.1f x\n", *first, *flushes,
              *flushes == 1 ? "" : "es", *second, ratio);
  std::printf("  %-46s %9.2f ms  under %6.0f ms: %s\n", "the first start", *first, 2000.0,
              *first < 2000.0 ? "met" : "NOT MET");
  std::printf("  %-46s %9.1f x   under %6.0f x:  %s\n", "the first start against the second", ratio, 3.0,
              ratio < 3.0 ? "met" : "NOT MET");
});

// With an argument, the inbox is first grown to that many bytes (copies of
// its first mail): a day must cost the same with a large inbox.
void BM_DayAdvance(benchmark::State& state) {
  GameFolder& folder = game_folder();
  if (!make_new_game(playing_slot) || !load_game(playing_slot)) {
    state.SkipWithError("the game could not be made");
    return;
  }
  if (state.range(0) > 0) {
    const std::string inbox = slot_folder(playing_slot) + "news.dat";
    std::vector<uint8_t> bytes;
    if (!read_file_bytes(inbox, bytes) || bytes.size() < static_cast<std::size_t>(MailRecord::length)) {
      state.SkipWithError("the inbox is empty");
      return;
    }
    const std::vector<uint8_t> mail(bytes.begin(), bytes.begin() + MailRecord::length);
    while (bytes.size() < static_cast<std::size_t>(state.range(0))) bytes.insert(bytes.end(), mail.begin(), mail.end());
    if (!write_new_file(inbox, bytes)) {
      state.SkipWithError("the inbox could not be grown");
      return;
    }
  }
  restore_day_steps();
  const long flushes = disk_counts().flushes;
  long days = 0;
  for (auto _ : state) {
    bool show_cancelled = false;
    advance_day(show_cancelled);
    ++days;
  }
  if (days > 0) state.counters["flushes_per_day"] = static_cast<double>(disk_counts().flushes - flushes) / days;
  forms::unload_all();
  if (folder.errors != 0) state.SkipWithError("errors were reported");
}
BENCHMARK(BM_DayAdvance)->Arg(0)->Arg(2 << 20)->Unit(benchmark::kMillisecond)->Apply(bench::two_seconds);

// The slot of a new game with its inbox grown to `mails` mails (copies of
// its first), as one change of the slot: a five-year world's inbox holds
// about 6,700.
bool grow_inbox(int slot, int mails) {
  if (mails <= 0) return true;
  data_folder = slot_folder(slot);
  return change_slot(data_folder, [mails] {
    if (!open_file(news_stem) || news_count < 1 || !read_record(news_stem, 1)) return false;
    close_file(news_stem);
    return rewrite_file(news_stem, std::vector<MailRecord>(static_cast<std::size_t>(mails), news_rec));
  });
}

// A saved game loaded as the player loads it, from its button on the load
// screen to the main screen of the game, with a new game's inbox and with a
// five-year one (the argument: mails in the inbox): a load must cost the
// same with a large inbox.
void BM_LoadGame(benchmark::State& state) {
  GameFolder& folder = game_folder();
  constexpr int loaded_slot = 4;
  if (!make_new_game(loaded_slot) || !grow_inbox(loaded_slot, static_cast<int>(state.range(0)))) {
    state.SkipWithError("the game could not be made");
    return;
  }
  NewGameAnswers answers;
  for (auto _ : state) {
    state.PauseTiming();
    forms::unload_all();
    close_all_files();
    reset_globals();
    set_start_up_globals();
    frmLoadGame& screen = forms::load<frmLoadGame>();
    state.ResumeTiming();
    screen.cmdload[loaded_slot - 1].click();
    state.PauseTiming();
    if (!forms::is_loaded<frmMainScreen>() || !answers.unexpected.empty()) {
      state.SkipWithError(answers.unexpected.empty() ? "the main screen did not open" : answers.unexpected.c_str());
      break;
    }
    state.ResumeTiming();
  }
  forms::unload_all();
  if (folder.errors != 0) state.SkipWithError("errors were reported");
}
BENCHMARK(BM_LoadGame)->Arg(0)->Arg(6700)->Unit(benchmark::kMillisecond)->Apply(bench::two_seconds);

// A day advance with a new game's inbox and with a five-year one grown as
// the game grows it (the argument: mails in the inbox).
void BM_DayWithInbox(benchmark::State& state) {
  GameFolder& folder = game_folder();
  constexpr int inbox_slot = 5;
  if (!make_new_game(inbox_slot) || !grow_inbox(inbox_slot, static_cast<int>(state.range(0))) ||
      !load_game(inbox_slot)) {
    state.SkipWithError("the game could not be made");
    return;
  }
  restore_day_steps();
  const double cpu_start = bench::process_cpu_ms();
  for (auto _ : state) {
    bool show_cancelled = false;
    advance_day(show_cancelled);
  }
  if (state.iterations() > 0)
    state.counters["cpu_per_day_ms"] = (bench::process_cpu_ms() - cpu_start) / static_cast<double>(state.iterations());
  forms::unload_all();
  if (folder.errors != 0) state.SkipWithError("errors were reported");
}
BENCHMARK(BM_DayWithInbox)->Arg(0)->Arg(6700)->Unit(benchmark::kMillisecond)->Apply(bench::two_seconds);

[[maybe_unused]] const bool inbox_targets_added = bench::add_targets({
    {"BM_LoadGame/6700", "a load of a game with a five-year inbox", 30},
});

// A day must cost the same whatever the size of the inbox.
[[maybe_unused]] const bool inbox_summary_added = bench::add_summary([](const bench::Reporter& reporter) {
  const auto fresh = reporter.counter("BM_DayWithInbox/0", "cpu_per_day_ms");
  const auto grown = reporter.counter("BM_DayWithInbox/6700", "cpu_per_day_ms");
  if (!fresh || !grown || *fresh <= 0) return;
  const double more = (*grown / *fresh - 1) * 100;
  std::printf("\nA day with a five-year inbox: %.2f ms against %.2f ms with a new one (%+.1f%%, within 5%%: %s)\n",
              *grown, *fresh, more, more <= 5 ? "yes" : "no");
});

// Days played by the idle player from a new game of the shipped database
// (its first promotion, Medium), the same seed on every run. The game is made
// once and put back before each run of days, outside the timing. Counters:
// ms per day (mean and slowest), the processor time per day of the whole
// process (every thread of it), records read and written per day, and the
// processor time per day of each step of the day advance with the records it
// reads and writes ("step:" counters, shown in a table of their own).
void simulated_days(benchmark::State& state, int days) {
  GameFolder& folder = game_folder();
  const fs::path slot = folder.folder / ("s" + std::to_string(idle_slot));
  const fs::path kept = folder.folder / "idle-kept";
  {
    idle::Player maker;
    if (!maker.new_game({.slot = idle_slot, .seed = bench_seed})) {
      state.SkipWithError("the game could not be made");
      return;
    }
  }
  fs::remove_all(kept);
  fs::copy(slot, kept, fs::copy_options::recursive);

  idle::StepTimes steps;
  std::chrono::duration<double, std::milli> slowest{0}, total{0};
  double cpu_seconds = 0;
  RecordTraffic traffic{};
  long flushes = 0;
  long played = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(slot);
    fs::copy(kept, slot, fs::copy_options::recursive);
    restore_day_steps();
    idle::Player player;
    if (!player.load(idle_slot)) {
      state.SkipWithError("the game could not be loaded");
      break;
    }
    idle::time_day_steps(steps);
    seed_random(bench_seed);
    const RecordTraffic before = record_traffic();
    const long flushes_before = disk_counts().flushes;
    state.ResumeTiming();
    const double cpu_start = bench::process_cpu_seconds();
    for (int day = 0; day < days; ++day) {
      const auto start = std::chrono::steady_clock::now();
      if (player.game_over()) player.start_over();
      player.play_day();
      const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
      slowest = std::max(slowest, took);
      total += took;
    }
    cpu_seconds += bench::process_cpu_seconds() - cpu_start;
    state.PauseTiming();
    played += days;
    traffic.reads += record_traffic().reads - before.reads;
    traffic.writes += record_traffic().writes - before.writes;
    flushes += disk_counts().flushes - flushes_before;
    if (!player.failures().empty()) {
      state.SkipWithError(player.failures().front().c_str());
      break;
    }
    state.ResumeTiming();
  }
  restore_day_steps();
  forms::unload_all();
  if (folder.errors != 0) state.SkipWithError("errors were reported");
  if (played == 0) return;
  const double per_day = static_cast<double>(played);
  state.counters["days"] = days;
  state.counters["ms_per_day"] = total.count() / per_day;
  state.counters["cpu_ms_per_day"] = cpu_seconds * 1e3 / per_day;
  state.counters["slowest_day_ms"] = slowest.count();
  state.counters["reads_per_day"] = static_cast<double>(traffic.reads) / per_day;
  state.counters["writes_per_day"] = static_cast<double>(traffic.writes) / per_day;
  state.counters["flushes_per_day"] = static_cast<double>(flushes) / per_day;
  for (const auto& [name, spent] : steps.spent) {
    state.counters["step:" + name] = std::chrono::duration<double, std::milli>(spent).count() / per_day;
    state.counters["reads:" + name] = static_cast<double>(steps.reads[name]) / per_day;
    state.counters["writes:" + name] = static_cast<double>(steps.writes[name]) / per_day;
  }
}

void BM_SimulatedDays(benchmark::State& state) { simulated_days(state, static_cast<int>(state.range(0))); }
BENCHMARK(BM_SimulatedDays)->Arg(30)->Unit(benchmark::kMillisecond)->Apply(bench::iterations<5>);

// A year of the idle player's days. The quick run leaves it out: the soak
// test plays a year already.
[[maybe_unused]] const bool year_registered =
    !bench::quick_run() &&
    benchmark::RegisterBenchmark("BM_SimulatedDays/365", [](benchmark::State& state) { simulated_days(state, 365); })
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime()
            ->Iterations(1) != nullptr;

// Every file of the slot read whole and written whole once, straight through
// the C library: what touching the slot costs at the least.
void BM_SlotFloor(benchmark::State& state) {
  game_folder();
  if (!make_new_game(playing_slot)) {
    state.SkipWithError("the game could not be made");
    return;
  }
  std::vector<std::string> files;
  const std::string slot = slot_folder(playing_slot);
  for (const std::string& name : list_files(slot, "*")) files.push_back(slot + name);
  std::vector<char> bytes;
  long long total = 0;
  for (auto _ : state) {
    total = 0;
    for (const std::string& path : files) {
      std::FILE* in = std::fopen(path.c_str(), "rb");
      if (in == nullptr) continue;
      std::fseek(in, 0, SEEK_END);
      bytes.resize(static_cast<std::size_t>(std::ftell(in)));
      std::fseek(in, 0, SEEK_SET);
      const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), in);
      std::fclose(in);
      std::FILE* out = std::fopen(path.c_str(), "wb");
      if (out == nullptr) continue;
      std::fwrite(bytes.data(), 1, read, out);
      std::fclose(out);
      total += static_cast<long long>(read);
    }
  }
  state.counters["files"] = static_cast<double>(files.size());
  state.counters["bytes"] = static_cast<double>(total);
}
BENCHMARK(BM_SlotFloor)->Unit(benchmark::kMillisecond)->Apply(bench::once_when_quick);

}  // namespace
