#include "show_fixture.h"

#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"

using namespace core;

void ShowTest::make_show_slot() {
  make_slot();
  new_game_info(show_fed, make_date(2003, 3, 12));
  gameinfo_rec.commentary_voice = 0;
  ASSERT_TRUE(store_game_info());
  player_fed_id = show_fed;
  game_date = make_date(2003, 3, 12);
  PromotionRecord mine = basic_promotion(show_fed, "Granite Valley Wrestling", "GVW");
  mine.size = 4;
  mine.production = 100;
  mine.money = 500000;
  ASSERT_TRUE(rewrite_file(promo_stem, std::vector<PromotionRecord>{basic_promotion(2, "Rival", "RIV"), mine}));
}

void ShowTest::write_card(int slots, const std::vector<std::pair<int, SegmentRecord>>& segments) {
  std::vector<SegmentRecord> card(static_cast<std::size_t>(slots), SegmentRecord::blank());
  for (const auto& [slot, s] : segments) card[static_cast<std::size_t>(slot - 1)] = s;
  ASSERT_TRUE(rewrite_file(match_stem, card));
}

void ShowTest::run_segment(show::ShowEngine& engine, const SegmentRecord& segment, bool off_night) {
  write_card(tv_card_slots, {{1, segment}});
  engine.off_night = off_night;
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
