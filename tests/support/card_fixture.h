// The booking screens' save slot: a standard game folder whose slot "s1" is
// the data folder, buttons drawn as text, the day and month names set and
// every message box scripted; with the records a card is booked from.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/records.h"
#include "core/record_file.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"

class CardTest : public SaveSlotTest {
 protected:
  // Fresh globals, the slot, the program folders, text buttons and the
  // names of days and months.
  void make_card_slot();

  ScriptedDialogs dialogs_;
};

// The screens a card opens beside it: the player's Regional promotion and a
// rival on 15 March 2003, and every file closed again at the end.
class CardSideScreenTest : public CardTest {
 protected:
  static constexpr int16_t player_fed = 3;
  void SetUp() override;
  void TearDown() override;
};

// Every record of a stem's file in file order.
template <class Rec>
std::vector<Rec> all_records(core::Stem<Rec> stem) {
  std::vector<Rec> out;
  EXPECT_TRUE(core::open_file(stem));
  for (int32_t p = 1; p <= stem.count; ++p) {
    core::read_record(stem, p);
    out.push_back(stem.rec);
  }
  core::close_file(stem);
  return out;
}

// The card file "match.dat" slot by slot.
std::vector<core::SegmentRecord> card_file();
// Writes each segment into its slot of the card file.
void write_slots(const std::vector<std::pair<int, core::SegmentRecord>>& slots);

// A segment of `kind` in style 1 between workers 1 and 2, won by worker 1.
core::SegmentRecord two_worker_segment(int16_t kind);

// Promotion `id` of `size` with no logo and the four split names given.
core::PromotionRecord card_promotion(int16_t id, int16_t size,
                                     const std::vector<std::string>& splits = {"None", "None", "None", "None"});
// The promotions file: a bare rival promotion 2, then `mine`.
void store_with_rival(const core::PromotionRecord& mine);

// A TV show of promotion `fed` on `day`, its time slot left blank.
core::TvShowRecord tv_show(const std::string& name, int16_t fed, const std::string& day);

// Worker `id`, "Worker <id>" (short "W<id>"), in the first slot of
// `employer` at position 3 with status normal.
core::WrestlerRecord card_worker(int16_t id, int16_t employer);

// Workers 1 to `count` (at most 13): "Alpha One" (short "Alpha") to
// "Mike Thirteen".
std::vector<core::WrestlerRecord> lettered_workers(int16_t count);
core::TeamRecord tag_team(const std::string& name, int16_t first, int16_t second);
// The stable "Iron Circle": workers 9 and 1 to 5.
core::StableRecord iron_circle();
