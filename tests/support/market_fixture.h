// A save slot for the worker market's tests: the player's promotion beside
// two others, and free agents made to order (men of 30, heavyweight and
// American, on no contract, who think well enough of the player to talk),
// opened through the main screen's Other Workers.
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
#include "market/frmOtherWres.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"

namespace market_fixture {
using namespace core;

// The ids of the three promotions that SetUp puts in promotions_, which open_market writes in the
// order abc, player, def.
inline constexpr int16_t player = 4;
inline constexpr int16_t abc = 7;
inline constexpr int16_t def = 8;

// Starts from basic_worker and sets each field below to a fixed value, so two agents made here
// differ only by id and name unless a test changes more.
inline WrestlerRecord free_agent(int16_t id, const std::string& name) {
  WrestlerRecord w = basic_worker(id, name, 0);
  w.age = 30;
  w.wage = 10;
  w.player_opinion = 60;
  w.morale = 50;
  w.weight = "H";
  w.nationality = 1;
  w.position = {0, 0, 0};
  w.contract = "Non";
  w.picture = fixed_text("None", 20);
  w.japan = "  ";
  w.injury = fixed_text("", 15);
  return w;
}

// A worker of `fed` in his first employer slot, on `contract`.
inline WrestlerRecord hired(int16_t id, const std::string& name, int16_t fed, const std::string& contract = "Opn") {
  // Starts as a free agent and overwrites only employer, position and contract, so age, wage,
  // opinion and the rest stay those of free_agent; the second and third slots stay 0.
  WrestlerRecord w = free_agent(id, name);
  w.employer = {fed, 0, 0};
  w.position = {3, 0, 0};
  w.contract = contract;
  return w;
}

inline RelationshipRecord relation(int16_t a, int16_t b, int16_t kind) {
  RelationshipRecord r;
  r.version = "4";
  r.wres1 = a;
  r.wres2 = b;
  r.kind = kind;
  return r;
}

class MarketTest : public SaveSlotTest {
 protected:
  // store_game_info is asserted so a failed write ends the test before any form is loaded;
  // promotions_ is only held in memory until open_market writes it.
  void SetUp() override {
    make_slot();
    game_.make_standard();
    name_the_days();
    name_the_months();
    new_game_info(player, make_date(2004, 5, 10));
    ASSERT_TRUE(store_game_info());
    player_fed_id = player;
    promotions_ = {basic_promotion(abc, "Alpha", "ABC"), basic_promotion(player, "Tarnvale Wrestling", "TVW"),
                   basic_promotion(def, "Delta", "DEF")};
  }
  // Forms are unloaded first so files they hold are closed before the count is expected to be 0;
  // close_all_files then runs anyway, so a leak fails this test without reaching the next.
  void TearDown() override {
    forms::unload_all();
    EXPECT_EQ(open_file_count(), 0);
    close_all_files();
    reset_globals();
  }

  // All five files come from the fixture's vectors, so a test fills teams_, relations_ or
  // alter_egos_ before calling this; the market is reached by clicking the main screen's button,
  // and the instance is returned even if the expectation fails.
  frmOtherWres& open_market(const std::vector<WrestlerRecord>& workers) {
    write_file("promos.dat", promotions_);
    write_file("wrestler.dat", workers);
    write_file("teams.dat", teams_);
    write_file("relate.dat", relations_);
    write_file("alter.dat", alter_egos_);
    main_ = &forms::load<frmMainScreen>();
    main_->cmdotherwres.click();
    EXPECT_TRUE(forms::is_loaded<frmOtherWres>());
    return forms::instance<frmOtherWres>();
  }

  static std::vector<std::string> listed(const frmOtherWres& market) {
    std::vector<std::string> names;
    for (int i = 0; i < market.lstwres.list_count(); ++i) names.push_back(market.lstwres.list(i));
    return names;
  }

  // Picks the first entry whose text matches exactly; a missing name adds a failure and leaves the
  // selection as it was.
  static void select(frmOtherWres& market, const std::string& name) {
    for (int i = 0; i < market.lstwres.list_count(); ++i) {
      if (market.lstwres.list(i) == name) {
        market.lstwres.set_list_index(i);
        return;
      }
    }
    ADD_FAILURE() << name << " is not listed";
  }

  std::vector<PromotionRecord> promotions_;
  std::vector<TeamRecord> teams_;
  std::vector<RelationshipRecord> relations_;
  std::vector<AlterEgoRecord> alter_egos_;
  ScriptedDialogs dialogs_;
  // Set by open_market to the loaded main screen and nullptr until then.
  frmMainScreen* main_ = nullptr;
};

}  // namespace market_fixture
