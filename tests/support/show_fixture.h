// A save slot to run shows in: the player's promotion, workers whose values
// are easy to reckon, and a card written straight into "match.dat".
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/record_file.h"
#include "core/records.h"
#include "show/engine/show_engine.h"
#include "tests/support/save_slot_fixture.h"

inline constexpr int16_t show_fed = 6;

class ShowTest : public SaveSlotTest {
 protected:
  // Fresh globals, the slot, the player's promotion 6 (size 4, production
  // 100), today Wednesday 12 March 2003, commentary voice 1.
  void make_show_slot();
  // Writes "match.dat" as `slots` blank slots with the segments given.
  void write_card(int slots, const std::vector<std::pair<int, core::SegmentRecord>>& segments);
  // Runs `segment` alone in slot 1 of a TV card with the off night given.
  void run_segment(show::ShowEngine& engine, const core::SegmentRecord& segment, bool off_night = false);
};

// A worker of the player's promotion whose in-ring value is
// Int(0.75 x skill) + 12 (brawling only, morale 60, condition 100) and whose
// crowd value is Int(0.8 x over) (no charisma).
core::WrestlerRecord plain_worker(int16_t id, int16_t skill, int16_t over);

// A match of `layout` and `type` between workers 1 to `workers` in order,
// won by worker 1 over worker 2 cleanly.
core::SegmentRecord match_of(int16_t layout, int16_t type, int workers, int16_t first_worker = 1);
core::SegmentRecord interview_of(int16_t type, int16_t speaker, const std::string& stable = "None");
core::SegmentRecord angle_of(int16_t category, int16_t type, std::vector<int16_t> cast,
                             const std::string& stable = "None");

// A show slot for the effects of a segment, with random numbers seeded and
// every error kept; the test ends with every file closed and no error left
// unexpected.
class SegmentEffectsTest : public ShowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Worker `id`, brawling 50, over 50, attitude 10, at card position 2 (what
  // over 50 deserves in the fixture's Regional promotion).
  static core::WrestlerRecord worker(int16_t id, int16_t over = 50);
  void store(const std::vector<core::WrestlerRecord>& w);
  core::WrestlerRecord stored(int16_t id);
  void store_size(int16_t size);
  std::vector<core::MailRecord> mails();
  // The feud slots given, then blank ones up to eight.
  void store_feuds(const std::vector<core::FeudRecord>& feuds);
  core::FeudRecord feud(int slot);

  // One step with "wrestler.dat" and "feudinfo.dat" open, as during a show.
  template <class Step>
  void during_show(Step step) {
    ASSERT_TRUE(core::open_file(core::wres_stem));
    ASSERT_TRUE(core::open_file(core::feud_stem));
    step();
    core::close_file(core::feud_stem);
    core::close_file(core::wres_stem);
  }

  show::ShowEngine engine_;
};

core::FeudRecord singles_feud(int16_t a, int16_t b, int16_t heat);
core::FeudRecord tag_feud(int16_t a1, int16_t a2, int16_t b1, int16_t b2, int16_t heat);
