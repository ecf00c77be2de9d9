// The recap of the player's show just run: its title, its rating and one line
// per booked segment (who beat whom, which interview, which angle) with the
// segment's rating; and the show-history entry made from it. Built from the
// card in "match.dat", the database's names and show_rating; no windows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/records.h"

namespace recap {

inline constexpr const char* untitled = "Recap Sheet for ???";
inline constexpr int max_lines = 11;

struct Line {
  std::string text;
  int16_t rating = 0;
};

struct ShowRecap {
  std::string title = untitled;
  int16_t show_rating = 0;
  // The booked segments in card order, without the empty slots.
  std::vector<Line> lines;
};

// The recap of today's card: an event card (`event_card`) is named after the
// promotion's last event of this month or weekly event, a TV card after its
// last show airing today.
ShowRecap build_recap(bool event_card);

// The recap line of one segment. Names are read from "wrestler.dat", which
// must be open (wres_file), "teams.dat" and "stables.dat".
std::string segment_line(const core::SegmentRecord& segment);

// A rating as the recap shows it: "57%".
std::string percent(int rating);

// The history entry of a recap: texts cut to their fields, unused lines
// "None" with "0%".
core::HistoryRecord history_entry(const ShowRecap& recap);
// Appends the recap to "history.dat" (created when missing); false after a
// reported failure.
bool store_in_history(const ShowRecap& recap);

}  // namespace recap
