// The soak by hand: ./tarnvale.sh soak [--keep-world] [--careful] [years] [seed] [promotion].
//
//   soak_run <folder> [--keep-world] [--careful] [years] [seed] [promotion]
//
// With --careful the player is the careful owner of tests/support/
// careful_player.h besides (sponsors, TV deals, renewals, levels, events).
//
// Makes <folder> a copy of the game folder the build made, starts a new game
// of the promotion (initials, name or id; the first of the database unless
// given) in slot 1 under the seed, and lets the idle player play that many
// years (1 unless given), checking the slot at every month and printing one
// line a month and a census of the industry every 1 January. A lost game is
// reported with its date and reason; then a new game is made in the same
// slot (the seed moved on by one, from the 1st of the next month) to go on,
// or, with --keep-world, the harness takes the ending back and plays on in
// the same world (a choice of the test harness, never of the game: it lets
// one world be watched for years). The run stops at the first failed check,
// keeping the slot as it was.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "simulation/day_advance.h"
#include "tests/support/idle_player.h"
#include "tests/support/monthly_check.h"

namespace fs = std::filesystem;

namespace {

int report(const std::vector<std::string>& lines, const char* what) {
  std::cout << what << ':' << std::endl;
  for (const std::string& line : lines) std::cout << "  " << line << std::endl;
  std::cout << "The slot is kept in " << (fs::current_path() / "s1").string() << std::endl;
  return 1;
}

void print_census(idle::IndustryWatch& watch) {
  for (const std::string& line : idle::census_lines(watch.take())) std::cout << line << std::endl;
}

int soak(int years, uint32_t seed, const std::string& promotion, bool keep_world, bool careful) {
  const core::Date first_day = core::make_date(2005, 1, 1);
  const core::Date last_day = core::make_date(2005 + years, 1, 1);
  idle::Player player;
  if (!player.new_game({.slot = 1, .seed = seed, .promotion = promotion, .difficulty = 2, .first_day = first_day, .careful = careful})) return report(player.failures(), "The new game failed");
  idle::IndustryWatch watch;
  watch.start();
  long days = 0;
  auto month_start = std::chrono::steady_clock::now();
  int month_days = 0;
  const auto run_start = month_start;
  while (core::game_date < last_day) {
    player.play_day();
    ++days;
    ++month_days;
    if (!player.failures().empty()) return report(player.failures(), "The day failed");
    if (player.game_over()) {
      std::cout << core::format_date(core::game_date, "yyyy-mm-dd") << " game over: " << player.end_reason()
                << (keep_world ? "; the test harness takes the ending back and plays on in the same world"
                               : "; a new game in the same slot")
                << std::endl;
      if (keep_world) {
        if (!player.take_back_ending()) return report(player.failures(), "The ending could not be taken back");
      } else {
        if (!player.start_over()) return report(player.failures(), "The new game failed");
        watch.start();
        continue;
      }
    }
    if (is_month_start()) {
      const std::vector<std::string> faults = idle::monthly_check("s1/");
      const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - month_start;
      std::cout << idle::census_line(idle::take_census(), spent.count() / month_days) << std::endl;
      if (core::format_date(core::game_date, "mm") == "01") print_census(watch);
      if (!faults.empty()) return report(faults, "The monthly check failed");
      month_start = std::chrono::steady_clock::now();
      month_days = 0;
    }
  }
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - run_start;
  std::printf("%ld days in %.1f s (%.1f ms a day), %d restart%s, %d ending%s taken back\n", days, spent.count(),
              1000.0 * spent.count() / static_cast<double>(days), player.restarts(), player.restarts() == 1 ? "" : "s",
              player.endings_taken_back(), player.endings_taken_back() == 1 ? "" : "s");
  if (careful) {
    std::printf("the careful owner signed %d sponsor deal%s, extended %d TV deal%s, renewed %d contract%s, signed %d worker%s, added %d event%s\n",
                player.sponsors_signed(), player.sponsors_signed() == 1 ? "" : "s", player.tv_deals_extended(),
                player.tv_deals_extended() == 1 ? "" : "s", player.contracts_renewed(),
                player.contracts_renewed() == 1 ? "" : "s", player.workers_signed(), player.workers_signed() == 1 ? "" : "s", player.events_added(), player.events_added() == 1 ? "" : "s");
  }
  return 0;
}

}  // namespace

constexpr const char* usage = "usage: soak_run <folder> [--keep-world] [--careful] [years] [seed] [promotion]";

int main(int argc, char** argv) {
  std::vector<std::string> args;
  bool keep_world = false;
  bool careful = false;
  for (int k = 1; k < argc; ++k) {
    const std::string arg = argv[k];
    if (arg == "--keep-world") {
      keep_world = true;
    } else if (arg == "--careful") {
      careful = true;
    } else if (arg == "--help" || arg == "-h") {
      std::cout << usage << std::endl;
      return 0;
    } else if (arg.size() > 1 && arg.front() == '-') {
      std::cerr << "soak_run: unknown option " << arg << '\n' << usage << std::endl;
      return 2;
    } else {
      args.emplace_back(arg);
    }
  }
  if (args.empty()) {
    std::cerr << usage << std::endl;
    return 2;
  }
  const fs::path folder = fs::absolute(args[0]);
  const int years = args.size() > 1 ? std::atoi(args[1].c_str()) : 1;
  const uint32_t seed = args.size() > 2 ? static_cast<uint32_t>(std::strtoul(args[2].c_str(), nullptr, 10)) : 1;
  const std::string promotion = args.size() > 3 ? args[3] : "";
  if (years < 1) {
    std::cerr << "years: 1 or more" << std::endl;
    return 2;
  }
  fs::remove_all(folder);
  fs::copy(TARNVALE_BUILT_GAMEFOLDER, folder, fs::copy_options::recursive);
  for (int slot = 1; slot <= core::save_slot_count; ++slot) fs::create_directories(folder / ("s" + std::to_string(slot)));
  fs::current_path(folder);

  return soak(years, seed, promotion, keep_world, careful);
}
