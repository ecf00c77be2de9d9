// A save slot for the training camp and development territory tests: the
// player's promotion beside a rival, with trainers and bookers on both sides
// (the rival's first in the file, one of them bearing the name of one of the
// player's), opened through the main screen's promotion button and the
// business office's two buttons.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/frmCamp.h"
#include "business/frmDev.h"
#include "business/frmFed.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "mainscreen/frmMainScreen.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"

namespace camp_territory_fixture {
using namespace core;

inline constexpr int16_t player = 4;
inline constexpr int16_t rival = 7;

// Staff ids.
inline constexpr int16_t rival_hank = 60;   // the rival's trainer, named as the player's first
inline constexpr int16_t hank = 61;         // the player's trainers
inline constexpr int16_t ivy = 62;
inline constexpr int16_t writer_booker = 63;  // the player's, with the booker flag
inline constexpr int16_t agent_booker = 64;
inline constexpr int16_t rival_booker = 65;
inline constexpr int16_t plain_writer = 66;  // the player's, no booker flag

// "mmmm yy" a year on from the fixture's day, 15 July 2003.
inline constexpr const char* a_year_on = "July 04";
// The same month as the camp screen shows it, its year whole.
inline constexpr const char* a_year_on_shown = "July 2004";

inline StaffRecord camp_staff(int16_t id, const std::string& name, int16_t role, int16_t employer,
                              bool booker = false) {
  StaffRecord s = basic_staff(id, name, role, employer);
  s.booker = booker ? flag_true : flag_false;
  s.talent = 70;
  return s;
}

// The entries of a list, in order.
inline std::vector<std::string> entries(const forms::ListBox& list) {
  std::vector<std::string> all;
  for (int i = 0; i < list.list_count(); ++i) all.push_back(list.list(i));
  return all;
}

class CampTerritoryTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot();
    game_.make_standard();
    name_the_days();
    name_the_months();
    new_game_info(player, make_date(2003, 7, 15));
    ASSERT_TRUE(store_game_info());
    game_date = make_date(2003, 7, 15);
    player_fed_id = player;
    PromotionRecord mine = basic_promotion(player, "Tarnvale Wrestling", "TVW");
    mine.size = 1;
    mine.money = 1'000'000;
    mine.camp_name = fixed_text("None", 25);
    mine.camp_graduation = fixed_text("March 04", 12);
    mine.dev_name = fixed_text("None", 35);
    PromotionRecord other = basic_promotion(rival, "Rival Wrestling", "RIV");
    other.camp_name = fixed_text("None", 25);
    other.dev_name = fixed_text("None", 35);
    promotions_ = {other, mine};
    staff_ = {camp_staff(80, "Rex Rival", staff_role::owner, rival),
              camp_staff(rival_hank, "Hank Moss", staff_role::trainer, rival),
              camp_staff(81, "Vera Holt", staff_role::owner, player),
              camp_staff(hank, "Hank Moss", staff_role::trainer, player),
              camp_staff(writer_booker, "Wes Quill", staff_role::writer, player, true),
              camp_staff(rival_booker, "Bo Lark", staff_role::writer, rival, true),
              camp_staff(ivy, "Ivy Stone", staff_role::trainer, player),
              camp_staff(plain_writer, "Pat Inkley", staff_role::writer, player),
              camp_staff(agent_booker, "Ada Crane", staff_role::road_agent, player, true)};
  }
  void TearDown() override {
    forms::unload_all();
    close_all_files();
    reset_globals();
  }

  PromotionRecord& mine() { return promotions_[1]; }
  PromotionRecord stored() const { return read_file<PromotionRecord>("promos.dat").at(1); }

  frmFed& open_office() {
    write_file("promos.dat", promotions_);
    write_file("staff.dat", staff_);
    if (!workers_.empty()) write_file("wrestler.dat", workers_);
    main_ = &forms::load<frmMainScreen>();
    main_->cmdfed.click();
    EXPECT_TRUE(forms::is_loaded<frmFed>());
    return forms::instance<frmFed>();
  }
  frmCamp& open_camp() {
    open_office().cmdcamp.click();
    EXPECT_TRUE(forms::is_loaded<frmCamp>());
    return forms::instance<frmCamp>();
  }
  frmDev& open_territory() {
    open_office().cmddev.click();
    EXPECT_TRUE(forms::is_loaded<frmDev>());
    return forms::instance<frmDev>();
  }

  // A camp named "Iron Yard" with these facilities and head trainer.
  void give_camp(int16_t facilities, int16_t trainer) {
    mine().camp_name = fixed_text("Iron Yard", 25);
    mine().camp_facilities = facilities;
    mine().camp_trainer = trainer;
  }
  // A territory named "Dust Circuit" with this booker.
  void give_territory(int16_t booker) {
    mine().dev_name = fixed_text("Dust Circuit", 35);
    mine().dev_booker = booker;
  }

  void answer(std::initializer_list<forms::Answer> answers) {
    for (forms::Answer a : answers) dialogs_.answer_next(a);
  }

  std::vector<PromotionRecord> promotions_;
  std::vector<StaffRecord> staff_;
  std::vector<WrestlerRecord> workers_;
  ScriptedDialogs dialogs_;
  frmMainScreen* main_ = nullptr;
};

}  // namespace camp_territory_fixture
