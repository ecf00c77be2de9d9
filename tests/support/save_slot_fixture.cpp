/*
 * Sets up SaveSlotTest's slot and its end-of-test check, builds records that have only their
 * identity fields set, and fills the day, month, skin and game-info globals. make_slot resets the
 * globals, makes the folder and points data_folder at it. keep_errors and expect_clean_finish
 * bracket a test: the first sends error reports into errors_ instead of showing them, and the
 * second checks that nothing was reported and no file stayed open, then removes the reporter.
 */
#include "save_slot_fixture.h"

#include "core/errors.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"

using namespace core;

void SaveSlotTest::make_slot(const std::string& folder) {
  reset_globals();
  slot_ = folder;
  game_.make_folders({folder});
  // The trailing slash lets a file name be appended straight onto the folder.
  data_folder = folder + "/";
}

void SaveSlotTest::keep_errors() {
  set_error_reporter([this](const std::string& message) { errors_.push_back(message); });
}

void SaveSlotTest::expect_clean_finish(const std::string& open_file_note) {
  EXPECT_EQ(open_file_count(), 0) << open_file_note;
  // The message is built only when the expectation fails, so front() is read only when errors_
  // holds something; it shows the first error.
  EXPECT_TRUE(errors_.empty()) << errors_.front();
  // Files are closed only after the count is checked, so a file left open is counted first.
  close_all_files();
  set_error_reporter({});
}

void name_the_days() {
  // Counting starts on a Monday, so day_names[0] is Monday and the seven entries follow in order.
  for (int k = 0; k < 7; ++k) day_names[k] = fixed_text(format_date(make_date(2003, 6, 23) + k, "dddd"), 10);
}

void name_the_months() {
  // January lands at index 0.
  for (int m = 1; m <= 12; ++m) month_names[m - 1] = fixed_text(format_date(make_date(2003, m, 1), "mmmm"), 10);
}

void use_default_skin() {
  skin_back = fixed_text(default_skin_back, skin_width);
  skin_button = fixed_text(default_skin_button, skin_width);
  skin_button_down = fixed_text(default_skin_button_down, skin_width);
  skin_button_off = fixed_text(default_skin_button_off, skin_width);
}

GameInfoRecord& new_game_info(int16_t player_fed, Date date) {
  gameinfo_rec = GameInfoRecord::new_record();
  gameinfo_rec.player_fed_id = player_fed;
  gameinfo_rec.current_date = date;
  return gameinfo_rec;
}

// The whole game-info file is replaced with this one record.
bool store_game_info() { return rewrite_file(gameinfo_stem, std::vector<GameInfoRecord>{gameinfo_rec}); }

WrestlerRecord basic_worker(int16_t id, const std::string& name, int16_t employer) {
  WrestlerRecord w;
  // Any field not set below keeps its default value.
  w.version = "4";
  w.id = id;
  w.name = fixed_text(name, 25);
  w.gender = -1;
  w.employer = {employer, 0, 0};
  w.position = {3, 0, 0};
  w.contract = fixed_text("Wri", 3);
  w.status = fixed_text("Nor", 3);
  return w;
}

StaffRecord basic_staff(int16_t id, const std::string& name, int16_t role, int16_t employer) {
  StaffRecord s;
  s.version = "4";
  s.id = id;
  s.name = fixed_text(name, 25);
  s.role = role;
  s.employer = employer;
  return s;
}

PromotionRecord basic_promotion(int16_t id, const std::string& name, const std::string& initials) {
  PromotionRecord p;
  p.version = "4";
  p.id = id;
  p.name = fixed_text(name, 40);
  p.initials = fixed_text(initials, 6);
  return p;
}

EventRecord basic_event(const std::string& name, int16_t fed, int16_t month, Date date, int16_t type) {
  EventRecord e;
  e.version = "4";
  e.name = fixed_text(name, 32);
  e.fed_id = fed;
  e.month = month;
  e.type = type;
  e.date = date;
  return e;
}

SponsorRecord basic_sponsor(int16_t id, const std::string& name, int16_t morality, int32_t pay, int16_t fed,
                            int16_t months) {
  SponsorRecord s;
  s.version = "4";
  s.id = id;
  s.name = fixed_text(name, 20);
  s.slogan = fixed_text(name + " for you", 40);
  s.morality = morality;
  s.pay = pay;
  s.fed_id = fed;
  s.months_left = months;
  return s;
}
