/*
 * Builds the save slot for show tests and the records those tests put into it. make_show_slot
 * writes the game info and a promotion file before any card exists. write_card and run_segment
 * then place a segment on a card and process it with the card and wrestler files open.
 * SegmentEffectsTest stores worker, promotion and feud records, and reads wrestler, feud and mail
 * records back by reading the whole file each time.
 */
#include "show_fixture.h"

#include "core/dates.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"

using namespace core;

void ShowTest::make_show_slot() {
  make_slot();
  new_game_info(show_fed, make_date(2003, 3, 12));
  gameinfo_rec.commentary_voice = 0;
  // ASSERT_TRUE in a void method returns from this method only; the caller goes on unless it
  // checks for fatal failures.
  ASSERT_TRUE(store_game_info());
  player_fed_id = show_fed;
  game_date = make_date(2003, 3, 12);
  PromotionRecord mine = basic_promotion(show_fed, "Granite Valley Wrestling", "GVW");
  mine.size = 4;
  mine.production = 100;
  mine.money = 500000;
  // The rival comes first in the file, so the player's promotion is its second record.
  ASSERT_TRUE(rewrite_file(promo_stem, std::vector<PromotionRecord>{basic_promotion(2, "Rival", "RIV"), mine}));
}

void ShowTest::write_card(int slots, const std::vector<std::pair<int, SegmentRecord>>& segments) {
  std::vector<SegmentRecord> card(static_cast<std::size_t>(slots), SegmentRecord::blank());
  // Card slots are counted from 1, so slot 1 fills index 0, and every slot not given stays blank.
  for (const auto& [slot, s] : segments) card[static_cast<std::size_t>(slot - 1)] = s;
  ASSERT_TRUE(rewrite_file(match_stem, card));
}

void ShowTest::run_segment(show::ShowEngine& engine, const SegmentRecord& segment, bool off_night) {
  write_card(tv_card_slots, {{1, segment}});
  engine.off_night = off_night;
  // Both files are opened before record 1 is read and the segment processed, and both are closed
  // afterwards, as in a show.
  ASSERT_TRUE(open_file(match_stem));
  ASSERT_TRUE(open_file(wres_stem));
  match_pos = 1;
  read_record(match_stem, 1);
  engine.process_segment();
  close_file(match_stem);
  close_file(wres_stem);
}

WrestlerRecord plain_worker(int16_t id, int16_t skill, int16_t over) {
  WrestlerRecord w = basic_worker(id, "Worker " + std::to_string(id), show_fed);
  w.short_name = fixed_text("W" + std::to_string(id), 10);
  // Odd ids get "F" and even ids "H": for example, worker 3 gets "F" and worker 4 gets "H".
  w.disposition[0] = fixed_text(id % 2 == 1 ? "F" : "H", 1);
  w.brawl = skill;
  w.over = over;
  w.morale = 60;
  w.condition = 100;
  w.proposed_gimmick = no_proposed_gimmick;
  w.picture = fixed_text("w" + std::to_string(id) + ".jpg", 20);
  return w;
}

SegmentRecord match_of(int16_t layout, int16_t type, int workers, int16_t first_worker) {
  SegmentRecord s = SegmentRecord::blank();
  s.segment_type = segment_kind::match;
  s.style = layout;
  s.match_type = type;
  // With first_worker 3 and three workers, the participants are 3, 4 and 5, the winner is 3 and
  // the loser is 4.
  for (int k = 0; k < workers; ++k) s.participants[static_cast<std::size_t>(k)] = static_cast<int16_t>(first_worker + k);
  s.winner_id = first_worker;
  s.loser_ids[0] = static_cast<int16_t>(first_worker + 1);
  s.finish = 1;
  return s;
}

SegmentRecord interview_of(int16_t type, int16_t speaker, const std::string& stable) {
  SegmentRecord s = SegmentRecord::blank();
  s.segment_type = segment_kind::interview;
  s.style = type;
  s.participants[0] = speaker;
  s.stable_name = fixed_text(stable, 25);
  return s;
}

SegmentRecord angle_of(int16_t category, int16_t type, std::vector<int16_t> cast, const std::string& stable) {
  SegmentRecord s = SegmentRecord::blank();
  s.segment_type = segment_kind::angle;
  s.style = category;
  s.match_type = type;
  for (std::size_t k = 0; k < cast.size(); ++k) s.participants[k] = cast[k];
  s.stable_name = fixed_text(stable, 25);
  return s;
}

void SegmentEffectsTest::SetUp() {
  make_show_slot();
  keep_errors();
  seed_random(28);
}

void SegmentEffectsTest::TearDown() {
  expect_clean_finish();
  reset_globals();
}

WrestlerRecord SegmentEffectsTest::worker(int16_t id, int16_t over) {
  WrestlerRecord w = plain_worker(id, 50, over);
  w.position[0] = 2;
  w.attitude = 10;
  return w;
}

void SegmentEffectsTest::store(const std::vector<WrestlerRecord>& w) { ASSERT_TRUE(rewrite_file(wres_stem, w)); }

WrestlerRecord SegmentEffectsTest::stored(int16_t id) {
  // Returns the first record with the id, or a default record when no record has it.
  for (const WrestlerRecord& w : read_file<WrestlerRecord>("wrestler.dat")) {
    if (w.id == id) return w;
  }
  return {};
}

void SegmentEffectsTest::store_size(int16_t size) {
  PromotionRecord mine = basic_promotion(show_fed, "Granite Valley Wrestling", "GVW");
  mine.size = size;
  ASSERT_TRUE(rewrite_file(promo_stem, std::vector<PromotionRecord>{mine}));
}

std::vector<MailRecord> SegmentEffectsTest::mails() { return read_file<MailRecord>("news.dat"); }

void SegmentEffectsTest::store_feuds(const std::vector<FeudRecord>& feuds) {
  std::vector<FeudRecord> all = feuds;
  while (all.size() < 8) all.push_back(FeudRecord::blank());
  ASSERT_TRUE(rewrite_file(feud_stem, all));
}

FeudRecord SegmentEffectsTest::feud(int slot) {
  // Slot numbers are counted from 1; a slot past the end of the file throws from at().
  return read_file<FeudRecord>("feudinfo.dat").at(static_cast<std::size_t>(slot - 1));
}

FeudRecord singles_feud(int16_t a, int16_t b, int16_t heat) {
  FeudRecord f = FeudRecord::blank();
  f.singles = flag_true;
  f.wres1 = a;
  f.wres2 = b;
  f.heat = heat;
  return f;
}

FeudRecord tag_feud(int16_t a1, int16_t a2, int16_t b1, int16_t b2, int16_t heat) {
  // The first team's two workers go through singles_feud into wres1 and wres2, and the singles
  // flag is then cleared.
  FeudRecord f = singles_feud(a1, a2, heat);
  f.singles = 0;
  f.wres3 = b1;
  f.wres4 = b2;
  return f;
}
