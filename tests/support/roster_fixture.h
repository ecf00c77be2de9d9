// A save slot for the roster's tests: the player's promotion with two roster
// splits and a development territory beside two others, and workers made to
// order, opened through the main screen's Roster button.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "mainscreen/frmMainScreen.h"
#include "roster/frmRoster.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"

namespace roster_fixture {
using namespace core;

// promotions_ orders these ids as abc, player, def, so the player's promotion is record 2.
inline constexpr int16_t player = 4;
inline constexpr int16_t abc = 7;
inline constexpr int16_t def = 8;

// The worker defaults to the player's promotion at position 3, with no splits, no picture, and
// debuted and proposed_gimmick both set to -1.
inline WrestlerRecord worker(int16_t id, const std::string& name, int16_t position = 3) {
  WrestlerRecord w = basic_worker(id, name, player);
  w.age = 30;
  w.position = {position, 0, 0};
  w.split = {fixed_text("None", 10), fixed_text("None", 10), fixed_text("None", 10)};
  w.disposition = {"F", "F", "F"};
  w.picture = fixed_text("None", 20);
  w.debuted = -1;
  w.japan = "  ";
  w.proposed_gimmick = -1;
  return w;
}

class RosterTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot();
    game_.make_standard();
    name_the_days();
    name_the_months();
    new_game_info(player, make_date(2004, 5, 10));
    ASSERT_TRUE(store_game_info());
    // Difficulty and the player's id are globals; TearDown clears them through reset_globals.
    difficulty = 2;
    player_fed_id = player;
    PromotionRecord mine = basic_promotion(player, "Tarnvale Wrestling", "TVW");
    // Of the four split slots, the first is Red and the third is Blue; the other two are "None".
    mine.split_name = {fixed_text("Red", 10), fixed_text("None", 10), fixed_text("Blue", 10), fixed_text("None", 10)};
    mine.dev_name = fixed_text("Harbour Mat Club", 35);
    mine.size = 1;
    // The player's promotion sits between two others in the file.
    promotions_ = {basic_promotion(abc, "Alpha", "ABC"), mine, basic_promotion(def, "Delta", "DEF")};
  }
  void TearDown() override {
    forms::unload_all();
    close_all_files();
    reset_globals();
  }

  // The promotions and the given workers are written before the main screen loads, so the roster
  // sees them when it opens.
  frmRoster& open_roster(const std::vector<WrestlerRecord>& workers) {
    write_file("promos.dat", promotions_);
    write_file("wrestler.dat", workers);
    main_ = &forms::load<frmMainScreen>();
    main_->cmdroster.click();
    EXPECT_TRUE(forms::is_loaded<frmRoster>());
    return forms::instance<frmRoster>();
  }

  static std::vector<std::string> listed(const frmRoster& roster) {
    std::vector<std::string> names;
    for (int i = 0; i < roster.lstroster.list_count(); ++i) names.push_back(trim(roster.lstroster.list(i)));
    return names;
  }

  // Selects the first trimmed match; if none matches, it records a non-fatal failure and returns
  // with the selection unchanged.
  void select(frmRoster& roster, const std::string& name) {
    for (int i = 0; i < roster.lstroster.list_count(); ++i) {
      if (trim(roster.lstroster.list(i)) == name) {
        roster.lstroster.set_list_index(i);
        return;
      }
    }
    ADD_FAILURE() << name << " is not listed";
  }

  std::vector<PromotionRecord> promotions_;
  ScriptedDialogs dialogs_;
  frmMainScreen* main_ = nullptr;
};

}  // namespace roster_fixture
