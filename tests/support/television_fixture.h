// A save slot for the television office's tests: the player's promotion
// beside a rival, staff announcers (one of the rival's bearing the name of
// one of the player's), workers who can announce or cannot, a network that
// expects 4.00 in every slot, and TV shows made to order, opened through
// the main screen's Television button.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/frmTelevision.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "mainscreen/frmMainScreen.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"

namespace television_fixture {
using namespace core;

// The ids tie the save slot together: player is written as the player's promotion, as
// player_fed_id and as the default employer of announcer and talker, while rival owns only the
// staff and worker made for it.
inline constexpr int16_t player = 4;
inline constexpr int16_t rival = 7;
inline constexpr int16_t kestrel = 3;  // the network

// Every show made here belongs to the kestrel network with twelve weeks left and slot "P"; only
// name, promotion and day vary, and name and day go through fixed_text at widths 20 and 9.
inline TvShowRecord office_show(const std::string& name, int16_t fed, const std::string& day) {
  TvShowRecord t;
  t.version = "4";
  t.name = fixed_text(name, 20);
  t.fed_id = fed;
  t.day = fixed_text(day, 9);
  t.slot = "P";
  t.net_id = kestrel;
  t.weeks_left = 12;
  return t;
}

// Apart from talent, everything comes from basic_staff; the defaults make a player's announcer,
// and SetUp passes staff_role::referee once, for Otto Pell.
inline StaffRecord announcer(int16_t id, const std::string& name, int16_t talent, int16_t employer = player,
                             int16_t role = staff_role::announcer) {
  StaffRecord s = basic_staff(id, name, role, employer);
  s.talent = talent;
  return s;
}

// Charisma is 50 for every worker made here; the announcer field holds flag_true or 0, and status
// goes through fixed_text at width 3, as the "Nor", "Sus", "Hom" and "Inj" used in SetUp.
inline WrestlerRecord talker(int16_t id, const std::string& name, const std::string& status = "Nor",
                             bool can_announce = true, int16_t employer = player) {
  WrestlerRecord w = basic_worker(id, name, employer);
  w.status = fixed_text(status, 3);
  w.announcer = can_announce ? flag_true : 0;
  w.charisma = 50;
  return w;
}

class TelevisionTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    // The game info with the player and date is stored before the globals are set, and the
    // assertion ends SetUp if storing fails; game_date then repeats the same date for code that
    // reads the global.
    make_slot();
    game_.make_standard();
    name_the_days();
    name_the_months();
    new_game_info(player, make_date(2003, 6, 26));  // a Thursday
    ASSERT_TRUE(store_game_info());
    game_date = make_date(2003, 6, 26);
    difficulty = 2;
    player_fed_id = player;
    PromotionRecord mine = basic_promotion(player, "Tarnvale Wrestling", "TVW");
    mine.size = 1;
    mine.risk = 40;
    // The rival comes first, so the player's promotion is the second record of promos.dat; its
    // risk of 40 lies under the max_risk of 50 the network keeps in all four entries.
    promotions_ = {basic_promotion(rival, "Rival Wrestling", "RIV"), mine};
    // Staff 90 and 72 share the name Rita Vance but work for rival and player, with talents 95 and
    // 69; staff id 1 is also the id of worker Cole Ramsey.
    staff_ = {announcer(90, "Rita Vance", 95, rival),
              announcer(71, "Dale Corbin", 70),
              announcer(72, "Rita Vance", 69),
              announcer(73, "Otto Pell", 80, player, staff_role::referee),
              announcer(74, "Abe Nash", 80, rival),
              announcer(1, "Staff Number One", 75)};
    // Workers 1 to 4 can all announce and differ only in status, 5 is the player's but cannot
    // announce, and 6 can but works for the rival.
    workers_ = {talker(1, "Cole Ramsey"),           talker(2, "Sid Suspended", "Sus"),
                talker(3, "Hal Home", "Hom"),       talker(4, "Ian Injured", "Inj"),
                talker(5, "Mute Mike", "Nor", false), talker(6, "Rex Rival", "Nor", true, rival)};
    NetworkRecord net;
    net.version = "4";
    net.id = kestrel;
    net.name = fixed_text("Kestrel Network", 20);
    net.audience = {400, 400, 400, 400};
    net.max_risk = {50, 50, 50, 50};
    networks_ = {net};
  }
  void TearDown() override {
    // Loaded forms go first, then open files, then the globals.
    forms::unload_all();
    close_all_files();
    reset_globals();
  }

  // Each call rewrites all six data files from the fixture's vectors, events_ staying empty unless
  // a test fills it, and reaches the office only through the main screen's cmdtv click.
  // EXPECT_TRUE does not stop the test, so instance is still asked for when the office failed to
  // load.
  frmTelevision& open_office(const std::vector<TvShowRecord>& shows) {
    write_file("promos.dat", promotions_);
    write_file("staff.dat", staff_);
    write_file("wrestler.dat", workers_);
    write_file("network.dat", networks_);
    write_file("event.dat", events_);
    write_file("tv.dat", shows);
    main_ = &forms::load<frmMainScreen>();
    main_->cmdtv.click();
    EXPECT_TRUE(forms::is_loaded<frmTelevision>());
    return forms::instance<frmTelevision>();
  }

  // The office's row of the show named, clicked.
  void click_show(frmTelevision& office, const std::string& name) {
    // Only the seven show buttons are searched; a hidden button is skipped even when its caption
    // matches, and the first visible match is clicked.
    for (int i = 0; i < 7; ++i) {
      if (office.cmdshow[i].visible() && office.cmdshow[i].caption() == name) {
        office.cmdshow[i].click();
        return;
      }
    }
    ADD_FAILURE() << name << " is not in the schedule";
  }

  static std::vector<std::string> listed(const forms::ListBox& list) {
    std::vector<std::string> names;
    // The entries are copied in list order.
    for (int i = 0; i < list.list_count(); ++i) names.push_back(list.list(i));
    return names;
  }

  static void select(forms::ListBox& list, const std::string& name) {
    for (int i = 0; i < list.list_count(); ++i) {
      if (list.list(i) == name) {
        // The first entry equal to name is selected; when none is, the index is left as it was and
        // the test is failed.
        list.set_list_index(i);
        return;
      }
    }
    ADD_FAILURE() << name << " is not listed";
  }

  // tv.dat is read afresh on each call, so the result is what the office stored; at throws
  // std::out_of_range past the last record.
  TvShowRecord stored_show(int index) const { return read_file<TvShowRecord>("tv.dat").at(index); }

  std::vector<PromotionRecord> promotions_;
  std::vector<StaffRecord> staff_;
  std::vector<WrestlerRecord> workers_;
  std::vector<NetworkRecord> networks_;
  std::vector<EventRecord> events_;
  ScriptedDialogs dialogs_;
  // Set by open_office; null until then.
  frmMainScreen* main_ = nullptr;
};

}  // namespace television_fixture
