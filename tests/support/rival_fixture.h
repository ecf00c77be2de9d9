// A save slot for the rival promotions office's tests: the player's National
// promotion beside rivals made to order, with their owners, workers,
// sponsors, events and shows, opened through the main screen's "Other
// Promotions".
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
#include "rivals/frmOtherFed.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"

namespace rival_fixture {
using namespace core;

// SetUp stores the rival before the player, so the player's promotion is record 2 of promos.dat,
// not record 4.
inline constexpr int16_t player = 4;
inline constexpr int16_t rival = 7;

// A promotion of `size` with the given public image and no month-end record yet.
inline PromotionRecord fed(int16_t id, const std::string& name, const std::string& initials, int16_t size,
                           int16_t image = 50) {
  PromotionRecord p = basic_promotion(id, name, initials);
  p.size = size;
  p.base = 1;
  p.image = image;
  p.logo = fixed_text("None", 20);
  // Every month-end entry is -1.
  p.status_history.fill(-1);
  return p;
}

inline StaffRecord owner(int16_t id, const std::string& name, int16_t fed_id, int16_t preference = 0,
                         const std::string& picture = "None") {
  StaffRecord s = basic_staff(id, name, staff_role::owner, fed_id);
  // The owner's preference is kept in the wage field.
  s.wage = preference;
  s.picture = fixed_text(picture, 20);
  return s;
}

// Each nonzero employer gets position 3 and split "Grit", and each zero gets position 0 and
// "None". For example, {7, 4, 0} gives positions {3, 3, 0} and splits Grit, Grit, None.
inline WrestlerRecord worker(int16_t id, const std::string& name, std::array<int16_t, 3> employers, int16_t over,
                             const std::string& contract = "Opn") {
  WrestlerRecord w = basic_worker(id, name, employers[0]);
  // This replaces the single employer set by basic_worker with all three.
  w.employer = employers;
  w.position = {static_cast<int16_t>(employers[0] ? 3 : 0), static_cast<int16_t>(employers[1] ? 3 : 0),
                static_cast<int16_t>(employers[2] ? 3 : 0)};
  for (std::size_t i = 0; i < 3; ++i) w.split[i] = fixed_text(employers[i] ? "Grit" : "None", 10);
  w.over = over;
  w.morale = 50;
  w.contract = fixed_text(contract, 3);
  w.japan = "  ";
  return w;
}

class RivalOfficeTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot();
    game_.make_standard();
    name_the_days();
    name_the_months();
    new_game_info(player, make_date(2004, 5, 10));
    ASSERT_TRUE(store_game_info());
    player_fed_id = player;
    // Only the promotions are filled here; every other vector stays empty until a test fills it.
    promotions_ = {fed(rival, "Rival Wrestling", "RIV", 2), fed(player, "Tarnvale Wrestling", "TVW", 2)};
  }
  void TearDown() override {
    forms::unload_all();
    close_all_files();
    reset_globals();
  }

  // All nine files are rewritten on each call, so an empty vector leaves an empty file rather than
  // the earlier contents.
  void write_slot() {
    write_file("promos.dat", promotions_);
    write_file("staff.dat", staff_);
    write_file("wrestler.dat", workers_);
    write_file("sponsor.dat", sponsors_);
    write_file("event.dat", events_);
    write_file("tv.dat", shows_);
    write_file("network.dat", networks_);
    write_file("belt.dat", belts_);
    write_file("stables.dat", stables_);
  }

  frmOtherFed& open_office() {
    // The slot is written before the main screen loads, so a test must finish filling the vectors
    // before it calls this; main_ keeps the screen for later clicks.
    write_slot();
    main_ = &forms::load<frmMainScreen>();
    main_->cmdotherfed.click();
    EXPECT_TRUE(forms::is_loaded<frmOtherFed>());
    return forms::instance<frmOtherFed>();
  }

  static std::vector<std::string> listed(const forms::ListBox& list) {
    std::vector<std::string> names;
    // Entries are trimmed, so names compare without their padding.
    for (int i = 0; i < list.list_count(); ++i) names.push_back(trim(list.list(i)));
    return names;
  }

  // Picks the first entry whose trimmed text matches. ADD_FAILURE does not stop the test, so the
  // test carries on with the selection unchanged.
  static void select(forms::ListBox& list, const std::string& name) {
    for (int i = 0; i < list.list_count(); ++i) {
      if (trim(list.list(i)) == name) {
        list.set_list_index(i);
        return;
      }
    }
    ADD_FAILURE() << name << " is not listed";
  }

  std::vector<PromotionRecord> promotions_;
  std::vector<StaffRecord> staff_;
  std::vector<WrestlerRecord> workers_;
  std::vector<SponsorRecord> sponsors_;
  std::vector<EventRecord> events_;
  std::vector<TvShowRecord> shows_;
  std::vector<NetworkRecord> networks_;
  std::vector<BeltRecord> belts_;
  std::vector<StableRecord> stables_;
  ScriptedDialogs dialogs_;
  frmMainScreen* main_ = nullptr;
};

}  // namespace rival_fixture
