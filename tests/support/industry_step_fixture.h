// A save slot for the tests of the rival promotions' day steps: promotions,
// staff, workers and sponsors written straight into the slot, the loaded
// game-info record and the globals the day advance sets, the inbox read back,
// and one whole day advance run with only the step under test in place.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "simulation/day_advance.h"
#include "tests/support/quiet_day_steps.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"

namespace industry_step_fixture {
using namespace core;

inline constexpr int16_t player = 9;
// A Wednesday in the middle of a month.
inline const Date ordinary_day = make_date(2004, 3, 10);

inline PromotionRecord promotion(int16_t id, const std::string& initials, int16_t size) {
  PromotionRecord p = basic_promotion(id, initials + " Wrestling", initials);
  p.logo = fixed_text(initials + ".jpg", 20);
  p.size = size;
  p.image = 50;
  p.risk = 30;
  return p;
}

inline StaffRecord staff(int16_t id, const std::string& name, int16_t role, int16_t employer, int16_t talent) {
  StaffRecord s = basic_staff(id, name, role, employer);
  s.talent = talent;
  s.contract = fixed_text(employer == 0 ? "Non" : "Wri", 3);
  s.picture = fixed_text(name.substr(0, 4) + ".jpg", 20);
  s.morale = 50;
  s.wage = 10;
  return s;
}

inline SponsorRecord sponsor(int16_t id, const std::string& name, int16_t fed_id, int16_t morality, int32_t pay,
                             int16_t months_left = 0) {
  SponsorRecord s = SponsorRecord::new_record();
  s.id = id;
  s.name = fixed_text(name, 20);
  s.fed_id = fed_id;
  s.morality = morality;
  s.pay = pay;
  s.months_left = months_left;
  return s;
}

class IndustryStepTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot();
    keep_errors();
    name_the_days();
    name_the_months();
    player_fed_id = player;
    player_name = fixed_text("Rowan Vale", 25);
    game_date = ordinary_day;
    new_game_info(player, ordinary_day);
    gameinfo_rec.start_date = ordinary_day;
    gameinfo_rec.industry_state = 60;
    gameinfo_rec.industry_rising = flag_true;
    for (int16_t* option : {&gameinfo_rec.mail_owners, &gameinfo_rec.mail_wres_leave, &gameinfo_rec.mail_staff_hire,
                            &gameinfo_rec.mail_staff_leave, &gameinfo_rec.mail_sponsor})
      *option = 0;
    player_fed_size = 4;
  }
  void TearDown() override {
    forms::unload_all();
    restore_day_steps();
    expect_clean_finish();
    player_fed_size = 0;
    reset_globals();
  }

  template <class Rec>
  Rec first_with_id(const std::string& file, int16_t id) const {
    for (const Rec& r : read_file<Rec>(file))
      if (r.id == id) return r;
    ADD_FAILURE() << "no record " << id << " in " << file;
    return {};
  }
  PromotionRecord fed(int16_t id) const { return first_with_id<PromotionRecord>("promos.dat", id); }
  StaffRecord staff_member(int16_t id) const { return first_with_id<StaffRecord>("staff.dat", id); }
  WrestlerRecord worker(int16_t id) const { return first_with_id<WrestlerRecord>("wrestler.dat", id); }
  SponsorRecord sponsor_of(int16_t id) const { return first_with_id<SponsorRecord>("sponsor.dat", id); }

  // Every message of the inbox as "sender | text | picture".
  std::vector<std::string> inbox() const {
    std::vector<std::string> lines;
    for (const MailRecord& m : read_file<MailRecord>("news.dat"))
      lines.push_back(trim(m.sender) + " | " + trim(m.text) + " | " + trim(m.picture));
    return lines;
  }
  std::vector<std::string> inbox_texts() const {
    std::vector<std::string> texts;
    for (const MailRecord& m : read_file<MailRecord>("news.dat")) texts.push_back(trim(m.text));
    return texts;
  }

  // One whole day advance from `today` (stored as the game's date) in which
  // only the named step of the game runs; the others answer done at once.
  void advance_with_only(const std::string& step, Date today) {
    restore_day_steps();
    const std::function<bool()> own = day_step_table().steps.at(step);
    quiet_day_steps();
    day_step_table().steps[step] = own;
    game_.make_standard();
    graphical_buttons = flag_false;
    game_date = today;
    gameinfo_rec.current_date = today;
    ASSERT_TRUE(store_game_info());
    bool cancelled = false;
    advance_day(cancelled);
    EXPECT_EQ(game_date, today + 1);
  }

  ScriptedDialogs dialogs_;
};

}  // namespace industry_step_fixture
