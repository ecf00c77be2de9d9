// A save slot to run shows in: the player's promotion, workers whose values
// are easy to reckon, and a card written straight into "match.dat".
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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
