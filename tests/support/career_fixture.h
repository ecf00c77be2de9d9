// A save slot for the career screen and the breakaway: the player's Global
// promotion between two rivals, a game begun on 1 January 2004 with one job,
// and today the 1st of January 2006, two years on.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "mainscreen/frmUser.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"

namespace career_fixture {
using namespace core;

inline constexpr int16_t abc = 2;
inline constexpr int16_t player = 4;
inline constexpr int16_t def = 5;

inline PromotionRecord ranked_promotion(int16_t id, const std::string& name, const std::string& initials,
                                        int16_t size, int16_t image) {
  PromotionRecord p = basic_promotion(id, name, initials);
  p.size = size;
  p.image = image;
  return p;
}

class CareerTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot();
    game_.make_standard();
    name_the_days();
    name_the_months();
    GameInfoRecord& g = new_game_info(player, today_);
    g.player_name = fixed_text("Ada Lark", 25);
    g.save_name = fixed_text("My Career", 30);
    g.difficulty = 2;
    g.start_date = make_date(2004, 1, 1);
    g.jobs[0] = JobEntry{fixed_text("Tarnvale Wrestling", 40), make_date(2004, 1, 1), 25, 2, 0, 0};
    promotions_ = {ranked_promotion(abc, "Alpha Grappling", "ABC", 2, 60),
                   ranked_promotion(player, "Tarnvale Wrestling", "TVW", 1, 70),
                   ranked_promotion(def, "Delta Mat Club", "DEF", 4, 30)};
  }
  void TearDown() override {
    forms::unload_all();
    EXPECT_EQ(open_file_count(), 0);
    close_all_files();
    reset_globals();
  }

  // The slot's files as set, the game's globals as the main screen keeps
  // them, and the career screen loaded.
  frmUser& open_career() {
    store();
    return forms::load<frmUser>();
  }
  void store() {
    write_file("promos.dat", promotions_);
    write_file("wrestler.dat", workers_);
    write_file("staff.dat", staff_);
    ASSERT_TRUE(store_game_info());
    game_date = today_;
    player_fed_id = gameinfo_rec.player_fed_id;
    difficulty = gameinfo_rec.difficulty;
  }
  GameInfoRecord stored_info() const {
    const std::vector<GameInfoRecord> info = read_file<GameInfoRecord>("gameinfo.dat");
    EXPECT_EQ(info.size(), 1u);
    return info.empty() ? GameInfoRecord{} : info[0];
  }

  Date today_ = make_date(2006, 1, 1);
  std::vector<PromotionRecord> promotions_;
  std::vector<WrestlerRecord> workers_;
  std::vector<StaffRecord> staff_;
  ScriptedDialogs dialogs_;
};

}  // namespace career_fixture
