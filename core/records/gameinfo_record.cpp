/*
 * Encodes and decodes the single game-info record in stored field order, and applies game changes
 * to it: starting a new game, a change of job, additions to the shortlist, and whether a mail
 * option sends. new_game_info builds on new_record, and record_job_change treats jobs[0] as the
 * current job.
 */
#include "core/records/gameinfo_record.h"

#include <algorithm>

namespace core {

void JobEntry::read(RecordReader& r) {
  r.text(fed_name, 40);
  start_date = r.date();
  start_image = r.i16();
  start_size = r.i16();
  end_image = r.i16();
  end_size = r.i16();
}

void JobEntry::write(RecordWriter& w) const {
  w.text(fed_name, 40);
  w.date(start_date);
  w.i16(start_image);
  w.i16(start_size);
  w.i16(end_image);
  w.i16(end_size);
}

void GameInfoRecord::read(RecordReader& r) {
  r.text(player_name, 25);
  goodwill = r.i16();
  start_date = r.date();
  read_i16s(r, shortlist);
  breakaway_done = r.flag();
  read_blocks(r, jobs);
  r.text(save_name, 30);
  graphics_set = r.i16();
  promo_tape_network = r.i16();
  tv_offer_network = r.i16();
  player_fed_id = r.i16();
  difficulty = r.i16();
  current_date = r.date();
  mail_owners = r.i16();
  show_progress = r.flag();
  mail_wres_hire = r.i16();
  mail_wres_leave = r.i16();
  mail_staff_hire = r.i16();
  mail_staff_leave = r.i16();
  mail_tv = r.i16();
  mail_retirement = r.i16();
  mail_bankruptcy = r.i16();
  mail_sponsor = r.i16();
  end_code = r.i16();
  mail_big_events = r.i16();
  mail_tv_shows = r.i16();
  mail_staff_retire = r.i16();
  mail_dev = r.i16();
  commentary_voice = r.i16();
  industry_state = r.i16();
  industry_rising = r.flag();
  notepad_bold = r.flag();
  r.text(version_text, 11);
  r.text(skin_back, 30);
  r.text(skin_button, 30);
  r.text(skin_button_down, 30);
  r.text(skin_button_off, 30);
}

void GameInfoRecord::write(RecordWriter& w) const {
  w.text(player_name, 25);
  w.i16(goodwill);
  w.date(start_date);
  write_i16s(w, shortlist);
  w.flag(breakaway_done);
  write_blocks(w, jobs);
  w.text(save_name, 30);
  w.i16(graphics_set);
  w.i16(promo_tape_network);
  w.i16(tv_offer_network);
  w.i16(player_fed_id);
  w.i16(difficulty);
  w.date(current_date);
  w.i16(mail_owners);
  w.flag(show_progress);
  w.i16(mail_wres_hire);
  w.i16(mail_wres_leave);
  w.i16(mail_staff_hire);
  w.i16(mail_staff_leave);
  w.i16(mail_tv);
  w.i16(mail_retirement);
  w.i16(mail_bankruptcy);
  w.i16(mail_sponsor);
  w.i16(end_code);
  w.i16(mail_big_events);
  w.i16(mail_tv_shows);
  w.i16(mail_staff_retire);
  w.i16(mail_dev);
  w.i16(commentary_voice);
  w.i16(industry_state);
  w.flag(industry_rising);
  w.flag(notepad_bold);
  w.text(version_text, 11);
  w.text(skin_back, 30);
  w.text(skin_button, 30);
  w.text(skin_button_down, 30);
  w.text(skin_button_off, 30);
}

GameInfoRecord GameInfoRecord::new_record() {
  GameInfoRecord rec;
  rec.goodwill = 80;
  // Entry 0, the current job, stays blank for new_game_info to fill; entries from 1 on are marked
  // "None".
  for (std::size_t k = 1; k < rec.jobs.size(); ++k) rec.jobs[k].fed_name = fixed_text(none_text, 40);
  rec.mail_owners = 1;
  rec.mail_wres_hire = 1;
  rec.mail_wres_leave = 1;
  rec.mail_staff_hire = 1;
  rec.mail_staff_leave = 1;
  rec.mail_tv = 1;
  rec.mail_retirement = 1;
  rec.mail_bankruptcy = 1;
  rec.mail_sponsor = 1;
  rec.mail_big_events = 1;
  rec.mail_tv_shows = 1;
  rec.mail_staff_retire = 1;
  rec.mail_dev = mail_option::always;
  rec.version_text = fixed_text(gameinfo_version_text, 11);
  rec.skin_back = fixed_text(default_skin_back, 30);
  rec.skin_button = fixed_text(default_skin_button, 30);
  rec.skin_button_down = fixed_text(default_skin_button_down, 30);
  rec.skin_button_off = fixed_text(default_skin_button_off, 30);
  return rec;
}

std::string graphics_set_text(int16_t graphics_set) {
  // Set 0 reads as "Default"; any other number is printed as it is, so 3 gives "Graphics Set 3".
  if (graphics_set == 0) return "Graphics Set Default";
  return "Graphics Set " + std::to_string(graphics_set);
}

GameInfoRecord new_game_info(std::string_view player_name, int16_t player_fed_id, int16_t difficulty,
                             double game_date, int voice_draw, int state_draw, int rising_draw) {
  GameInfoRecord rec = GameInfoRecord::new_record();
  rec.player_name = fixed_text(player_name, 25);
  rec.difficulty = difficulty;
  rec.player_fed_id = player_fed_id;
  rec.start_date = game_date;
  rec.current_date = game_date;
  // The draws come from the caller: voice_draw 1 gives voice 0, and state_draw 7 gives an
  // industry_state of 57.
  rec.commentary_voice = static_cast<int16_t>(voice_draw - 1);
  rec.industry_state = static_cast<int16_t>(50 + state_draw);
  // The industry starts rising on a rising draw of 1, and always on easy difficulty whatever the
  // draw.
  rec.industry_rising = to_flag(rising_draw == 1 || difficulty == difficulty_level::easy);
  rec.jobs[0].start_date = game_date;
  return rec;
}

bool mail_option_sends(int16_t option, int16_t about_size, int16_t player_size) {
  // Any option other than these two sends nothing. With rivals_or_above and player_size 5,
  // about_size 3 or 5 sends and 6 does not.
  if (option == mail_option::always) return true;
  if (option == mail_option::rivals_or_above) return about_size <= player_size;
  return false;
}

void record_job_change(GameInfoRecord& rec, int16_t old_image, int16_t old_size, std::string_view new_fed_name,
                       int16_t new_fed_id, int16_t new_image, int16_t new_size, double game_date) {
  // The end figures go on the current entry before the shift, so they travel with it to entry 1;
  // after the shift they would land on the new job.
  rec.jobs[0].end_image = old_image;
  rec.jobs[0].end_size = old_size;
  // The oldest job drops out, and the moved-from entry 0 is replaced on the next line.
  std::shift_right(rec.jobs.begin(), rec.jobs.end(), 1);
  rec.jobs[0] = JobEntry{fixed_text(new_fed_name, 40), game_date, new_image, new_size, 0, 0};
  rec.player_fed_id = new_fed_id;
  rec.promo_tape_network = 0;
}

ShortlistAdd add_to_shortlist(GameInfoRecord& rec, int16_t wres_id) {
  // A duplicate is refused before fullness is checked. Because 0 marks a free slot, an id of 0 is
  // reported as already listed while any slot is free.
  if (std::ranges::find(rec.shortlist, wres_id) != rec.shortlist.end()) return ShortlistAdd::already_listed;
  const auto empty = std::ranges::find(rec.shortlist, int16_t{0});
  // The first free slot is filled, so slots cleared earlier are reused before later ones.
  if (empty == rec.shortlist.end()) return ShortlistAdd::full;
  *empty = wres_id;
  return ShortlistAdd::added;
}

}  // namespace core
