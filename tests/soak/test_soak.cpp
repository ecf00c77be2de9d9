// A year of days from a new game of the shipped database, played by the idle
// player under a fixed seed in one world: the save slot passes every monthly
// check, and the load screen loads it at the end. A game lost on the way is
// reported and the test harness takes its ending back, so the same world
// plays on (the hand run's --keep-world; a choice of the harness, never of
// the game). The census of the industry is printed at the end. (Built with
// the sanitizers it plays a quarter; TARNVALE_SOAK_DAYS sets the number of
// days.)
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/dates.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "mainscreen/day_advance.h"
#include "tests/support/idle_player.h"
#include "tests/support/monthly_check.h"
#include "tests/support/shipped_folder.h"
#include "tests/support/temp_game_folder.h"

namespace {

int soak_days() {
  if (const char* days = std::getenv("TARNVALE_SOAK_DAYS"); days != nullptr && std::atoi(days) > 0)
    return std::atoi(days);
  return TARNVALE_SOAK_DAYS;
}

std::string sentences(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

TEST(Soak, AYearOfIdleDaysKeepsEveryMonthlyCheck) {
  TempGameFolder game;
  ASSERT_TRUE(copy_shipped_game_folder(game.path())) << "no game folder was built";
  for (int slot = 1; slot <= core::save_slot_count; ++slot)
    std::filesystem::create_directories(game.path() / ("s" + std::to_string(slot)));

  const int days = soak_days();
  const core::Date first_day = core::make_date(2005, 1, 1);
  {
    idle::Player player;
    ASSERT_TRUE(player.new_game({.slot = 1, .seed = 20050101, .promotion = "HWE", .difficulty = 2,
                                 .first_day = first_day}))
        << sentences(player.failures());
    ASSERT_EQ(idle::monthly_check("s1/"), std::vector<std::string>{}) << "the new game";
    idle::IndustryWatch watch;
    watch.start();
    auto month_start = std::chrono::steady_clock::now();
    int month_days = 0;
    for (core::Date end = first_day + days; core::game_date < end;) {
      player.play_day();
      ++month_days;
      ASSERT_EQ(player.failures(), std::vector<std::string>{}) << core::format_date(core::game_date, "dd/mm/yy");
      if (player.game_over()) {
        std::cout << core::format_date(core::game_date, "yyyy-mm-dd") << " game over: " << player.end_reason()
                  << "; the test harness takes the ending back and plays on in the same world" << std::endl;
        ASSERT_TRUE(player.take_back_ending()) << sentences(player.failures());
      }
      if (is_month_start() || core::game_date == end) {
        const std::vector<std::string> faults = idle::monthly_check("s1/");
        ASSERT_TRUE(faults.empty()) << core::format_date(core::game_date, "dd/mm/yy") << sentences(faults);
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - month_start;
        std::cout << idle::census_line(idle::take_census(), spent.count() / month_days) << std::endl;
        month_start = std::chrono::steady_clock::now();
        month_days = 0;
      }
    }
    for (const std::string& line : idle::census_lines(watch.take())) std::cout << line << std::endl;
  }

  idle::Player loader;
  ASSERT_TRUE(loader.load(1)) << sentences(loader.failures());
  EXPECT_GE(core::game_date, first_day + days);
}

}  // namespace
