// What the people at the staff meeting have to say: the personal assistant's
// review of the promotion, the department heads' advice, the head writer's
// review with the top workers, and the roster and staff lists. Each routine
// reads the data files of the current data folder, writes nothing and answers
// its remarks, one list entry each, in the order they are spoken.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/records.h"

namespace staff_meeting {

using Remarks = std::vector<std::string>;

// What the meeting learns when it opens and keeps until it is closed.
struct MeetingState {
  bool weekly_events = false;  // the player's promotion runs a named weekly event
  std::string writer_name;     // the writer with the highest talent
  int16_t writer_count = 0;
  std::string medic_name;  // the medic with the highest talent
  int16_t medic_count = 0;
  std::string production_name = "None";  // one of the production staff, "None" without any
  core::PromotionRecord fed;              // the player's promotion
  bool fed_found = false;
};

// True when the player's promotion runs a weekly event with a name.
bool find_weekly_events();
// The staff, promotion and event reads of the meeting's set-up.
MeetingState read_meeting_state();

// ---- The personal assistant ---------------------------------------------------

// The assistant's review; has_writer and has_medic tell whether the player
// employs at least one writer, respectively medic.
Remarks assistant_advice(const MeetingState& state, bool has_writer, bool has_medic);

// ---- The department heads -----------------------------------------------------

Remarks finance_advice(const core::PromotionRecord& fed, bool weekly_events);
Remarks medic_advice(int16_t medic_count);
// Trimmed name of the staff member with that id, "" when nobody has it.
std::string staff_name(int16_t id);
Remarks dev_booker_advice(const core::PromotionRecord& fed);
Remarks trainer_advice(const core::PromotionRecord& fed);
Remarks scout_advice(const core::PromotionRecord& fed);

// ---- The head writer ------------------------------------------------------------

// One of the top-five tables: entries 0 (best) to 4, "-" and 0 when empty.
struct TopFive {
  std::array<std::string, 5> names{"-", "-", "-", "-", "-"};
  std::array<int16_t, 5> over{};
};

// The card position (1 to 6) the writer expects for this over on a card of
// that size; table A finds workers pushed too little, table B too much.
enum class PushTable { too_little, too_much };
int16_t expected_position(int16_t size, int16_t over, PushTable table);

// For the worker in wres_rec, on the player's card of that size.
bool pushed_too_little(int16_t size);
bool pushed_too_much(int16_t size);

// How well the gimmick of the worker in wres_rec works in the player's
// promotion, held in promo_rec (below 0 it does not): the show screen's
// judgement, which tests may replace.
std::function<int16_t()>& gimmick_state();

// The head writer's review. Fills the top fives when a top draw is named.
Remarks writer_advice(const core::PromotionRecord& fed, int16_t writer_count, TopFive& faces, TopFive& heels);

// Enters a worker (trimmed name, over) into a top five; sorts by over, the
// earlier of equals staying ahead.
void enter_top(TopFive& table, const std::string& name, int16_t over);
void sort_top(TopFive& table);
// Fills both top fives from the player's roster and answers their lines.
Remarks list_top_workers(TopFive& faces, TopFive& heels);

// ---- Roster and staff lists ------------------------------------------------------

Remarks all_worker_contracts();
Remarks written_worker_contracts();
Remarks open_worker_contracts();
Remarks all_worker_conditions();
Remarks poor_worker_conditions();
Remarks unhappy_workers();
Remarks all_staff_contracts();
Remarks written_staff_contracts();
Remarks verbal_staff_contracts();

// ---- Shared reading --------------------------------------------------------------

// Reads "wrestler.dat" from the first record through wres_rec, calling
// `visit` for each until it answers false. False after a reported failure.
bool each_worker(const std::function<bool()>& visit);

}  // namespace staff_meeting
