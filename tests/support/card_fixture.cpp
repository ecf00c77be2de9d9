/*
 * Builds the save slot and records that the booking screen tests work from. make_card_slot
 * prepares the slot, and the helpers return records whose text fields are padded to fixed widths
 * with fixed_text. card_file reads match.dat, and write_slots writes it, through match_stem's
 * shared record buffer. CardSideScreenTest stores the player's promotion after a rival and fails
 * any test that leaves a file open.
 */
#include "card_fixture.h"

#include <array>

#include "core/globals.h"
#include "core/text.h"
#include "forms/forms.h"

using namespace core;

void CardTest::make_card_slot() {
  make_slot();
  game_.make_standard();
  graphical_buttons = flag_false;
  name_the_days();
  name_the_months();
}

std::vector<SegmentRecord> card_file() { return all_records(match_stem); }

void write_slots(const std::vector<std::pair<int, SegmentRecord>>& slots) {
  ASSERT_TRUE(open_file(match_stem));
  for (const auto& [slot, rec] : slots) {
    // match_rec is the buffer write_record takes its record from, so it is set before each slot is
    // written.
    match_rec = rec;
    write_record(match_stem, slot);
  }
  close_file(match_stem);
}

SegmentRecord two_worker_segment(int16_t kind) {
  SegmentRecord s = SegmentRecord::blank();
  s.segment_type = kind;
  s.style = 1;
  s.participants[0] = 1;
  s.participants[1] = 2;
  s.winner_id = 1;
  return s;
}

PromotionRecord card_promotion(int16_t id, int16_t size, const std::vector<std::string>& splits) {
  PromotionRecord p;
  p.id = id;
  p.logo = fixed_text("None", 20);
  p.size = size;
  // splits must hold at least four names, since each of the four is read without a check; the
  // default gives four "None".
  for (std::size_t k = 0; k < 4; ++k) p.split_name[k] = fixed_text(splits[k], 10);
  return p;
}

void store_with_rival(const PromotionRecord& mine) {
  PromotionRecord rival;
  rival.id = 2;
  // The rival comes first, so the player's promotion is the second record of the promotions file.
  ASSERT_TRUE(rewrite_file(promo_stem, std::vector<PromotionRecord>{rival, mine}));
}

TvShowRecord tv_show(const std::string& name, int16_t fed, const std::string& day) {
  TvShowRecord show;
  show.name = fixed_text(name, 20);
  show.fed_id = fed;
  show.day = fixed_text(day, 9);
  return show;
}

WrestlerRecord card_worker(int16_t id, int16_t employer) {
  WrestlerRecord w;
  w.id = id;
  w.name = fixed_text("Worker " + std::to_string(id), 25);
  w.short_name = fixed_text("W" + std::to_string(id), 10);
  w.employer[0] = employer;
  w.position[0] = 3;
  w.status = fixed_text("Nor", 3);
  return w;
}

std::vector<WrestlerRecord> lettered_workers(int16_t count) {
  static const std::array<std::string, 13> first_names{"Alpha", "Bravo", "Charlie", "Delta", "Echo",
                                                       "Foxtrot", "Golf", "Hotel", "India", "Juliet",
                                                       "Kilo", "Lima", "Mike"};
  static const std::array<std::string, 13> second_names{"One",   "Two",  "Three", "Four",   "Five",
                                                        "Six",   "Seven", "Eight", "Nine",  "Ten",
                                                        "Eleven", "Twelve", "Thirteen"};
  std::vector<WrestlerRecord> workers;
  for (int16_t id = 1; id <= count; ++id) {
    WrestlerRecord w;
    w.id = id;
    // id picks the same entry from both tables: id 3 gives "Charlie Three", short "Charlie", so
    // count must stay at or below 13.
    w.name = fixed_text(first_names[id - 1] + " " + second_names[id - 1], 25);
    w.short_name = fixed_text(first_names[id - 1], 10);
    workers.push_back(w);
  }
  return workers;
}

TeamRecord tag_team(const std::string& name, int16_t first, int16_t second) {
  TeamRecord t;
  t.name = fixed_text(name, 25);
  t.wres1 = first;
  t.wres2 = second;
  return t;
}

StableRecord iron_circle() {
  StableRecord circle;
  circle.name = fixed_text("Iron Circle", 25);
  circle.members = {9, 1, 2, 3, 4, 5};
  return circle;
}

void CardSideScreenTest::SetUp() {
  make_card_slot();
  new_game_info(player_fed, core::make_date(2003, 3, 15));
  ASSERT_TRUE(store_game_info());
  core::player_fed_id = player_fed;
  store_with_rival(card_promotion(player_fed, 4));
}

void CardSideScreenTest::TearDown() {
  forms::unload_all();
  // The open file count is checked before close_all_files, so a screen that leaves a file open
  // fails here instead of being hidden by the cleanup.
  EXPECT_EQ(core::open_file_count(), 0);
  core::close_all_files();
  core::reset_globals();
}
