// The match rating engine: quality and crowd of a match from its workers,
// its layout and type, chemistry and tag-team experience, and what the match
// means for the feuds and the workers in it.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "show/engine/arithmetic.h"
#include "show/engine/show_engine.h"

using namespace core;

namespace show {

namespace {

// Both helpers read 1-based slots, so worker(1) is participants[0] and loser(1) is loser_ids[0].
int16_t worker(int k) { return match_rec.participants[static_cast<std::size_t>(k - 1)]; }
int16_t loser(int k) { return match_rec.loser_ids[static_cast<std::size_t>(k - 1)]; }

// True when code appears anywhere in codes; an empty list never matches.
template <class Codes>
bool in_codes(int16_t code, const Codes& codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool any_of(int16_t code, std::initializer_list<int> codes) { return in_codes(code, codes); }

// A finish that beats the loser fairly.
bool clean_finish(int16_t finish) { return any_of(finish, {1, 2, 10, 11}); }

// What a match type does to the base ratings: a random cut (negative) or
// lift (positive) of up to n points, quality first.
struct TypeAdjustment {
  // Layout and type together are the key; type_adjustments uses only the first row that matches.
  int16_t layout;
  int16_t type;
  // The sign picks a cut or a lift, and the size is the upper bound handed to random_number.
  int quality;            // +n, -n or 0
  bool quality_below_70;  // the quality cut applies only to a quality below 70
  int crowd;
};

// Example: layout 1, type 3 (Iron Man) takes random_number(15) off both quality and crowd. Layout
// 1, type 10 (Tables) cuts quality only when it is below 70 at that moment, but always lifts the
// crowd.
constexpr std::array<TypeAdjustment, 20> type_adjustments_table{{
    {1, 2, 0, false, -10},   // Submission
    {1, 3, -15, false, -15}, // Iron Man
    {1, 5, -10, false, 5},   // Cage
    {1, 9, 0, false, 5},     // Ladder
    {1, 10, -10, true, 5},   // Tables
    {1, 11, -20, false, 10}, // Bra and Panties
    {1, 14, -10, false, 5},  // Inferno
    {1, 15, 0, false, 15},   // Devil's Cage
    {1, 16, -30, false, 15}, // High Incident
    {1, 17, -10, false, 5},  // Barbed Wire
    {1, 19, -10, false, 20}, // Buck Naked
    {2, 3, -10, false, 0},   // Cage
    {2, 4, 10, false, 10},   // Ladder
    {2, 5, -5, false, 5},    // Tables
    {3, 4, 0, false, 5},     // Cage
    {4, 3, 15, false, 10},   // Ladder
    {4, 4, 18, false, 15},   // Ladder Chaos
    {8, 2, -15, false, 10},  // Survivor
    {9, 2, -20, false, 0},   // 20 Man Battle Royal
    {9, 3, -20, false, 0},   // 10 Man Battle Royal
}};

// How hard a match type is on the body: the types of wear levels 2 to 5.
struct WearTypes {
  int16_t layout;
  // types[0] lists the level-2 types, through types[3] for level 5.
  std::array<std::vector<int>, 4> types;  // levels 2, 3, 4, 5
};

const std::array<WearTypes, 6>& wear_table() {
  // Example: layout 1, type 15 is found in types[2], so the level is 4. A layout or type not
  // listed stays at level 1. A type listed twice would end at the higher level, because later
  // lists overwrite earlier ones.
  static const std::array<WearTypes, 6> table{{
      {1, {{{2, 3, 5, 6, 8, 10, 13, 14}, {4, 7, 9, 12}, {15}, {16, 17, 18}}}},
      {2, {{{2, 3, 5}, {}, {4}, {}}}},
      {3, {{{3}, {4}, {}, {}}}},
      {4, {{{}, {3}, {4}, {}}}},
      {5, {{{1}, {}, {}, {}}}},
      {6, {{{}, {}, {2}, {}}}},
  }};
  return table;
}

// Workers rated in a layout (and type, for the special and handicap
// layouts); 0 for a layout or type that is not rated.
int rated_workers() {
  // The count is how many slots base_ratings averages. A result of 0 makes match_ratings skip
  // rating altogether, so quality and crowd stay 0.
  switch (match_rec.style) {
    case 1: return 2;
    case 2: return 4;
    case 3: return 3;
    case 4: return 6;
    case 5: return 4;
    case 6: return 8;
    case 7: return 6;
    case 8: return 8;
    case 9:
      switch (match_rec.match_type) {
        case 1: return 30;
        case 2: return 20;
        case 3: return 10;
        default: return 0;
      }
    case 10:
      switch (match_rec.match_type) {
        case 1: return 3;
        case 2: return 5;
        default: return 0;
      }
    case 11: return 10;
    default: return 0;
  }
}

// Maps summed tiers to the most a random lift may add: 0 gives none, 1–4 give 5, 5–10 give 8,
// 11–13 give 10, 14 and up give 12.
int experience_bonus(int points) {
  if (points <= 0) return 0;
  if (points <= 4) return 5;
  if (points <= 10) return 8;
  if (points <= 13) return 10;
  return 12;
}

}  // namespace

// ---- Tag-team experience ----------------------------------------------------------

int16_t ShowEngine::team_experience_tier(int16_t a, int16_t b) {
  // Works on whatever team record is in team_rec, so the caller must have read one first. The
  // thresholds are strict: experience 80 gives tier 3, while 75 gives only 2 and 25 gives 0.
  if (!team_rec.joins(a, b)) return 0;
  const int experience = team_rec.experience;
  if (experience > 95) return 4;
  if (experience > 75) return 3;
  if (experience > 50) return 2;
  if (experience > 25) return 1;
  return 0;
}

// Every team record is tested against each pair, so a pair matched by two records scores twice.
// Example: a tag match of teams at experience 96 and 60 sums to 4 + 2 = 6, a bonus of up to 8.
int16_t ShowEngine::team_experience() {
  if (!open_file(team_stem)) return 0;
  int sum = 0;
  const int16_t layout = match_rec.style;
  for (int32_t p = 1; p <= team_count; ++p) {
    if (!read_record(team_stem, p)) break;
    sum += team_experience_tier(worker(1), worker(2)) + team_experience_tier(worker(3), worker(4));
    if (layout == 4 || layout == 6) sum += team_experience_tier(worker(5), worker(6));
    if (layout == 6) sum += team_experience_tier(worker(7), worker(8));
  }
  close_file(team_stem);
  return to_i16(sum);
}

// ---- The engine -------------------------------------------------------------------

void ShowEngine::match_ratings() {
  const int16_t layout = match_rec.style;
  // Only the tag layouts 2, 4 and 6 collect experience; every other layout gets no bonus.
  experience_points = (layout == 2 || layout == 4 || layout == 6) ? team_experience() : int16_t{0};
  wear_level = 1;
  // The feud file stays open for all the rating helpers below and is closed only if it was opened
  // here.
  const bool feuds_open = open_file(feud_stem);
  match_quality = 0;
  match_crowd = 0;
  segment_overall = 0;

  if (rated_workers() > 0) {
    switch (layout) {
      case 1: singles_match(); break;
      case 2: tag_match(); break;
      case 3: multi_way_match(false); break;
      case 5: multi_way_match(true); break;
      case 4:
      case 6: multi_tag_match(); break;
      case 7:
      case 8:
      case 11: team_match(); break;
      case 9:
        base_ratings(rated_workers());
        type_adjustments();
        break;
      case 10: handicap_match(); break;
      default: break;
    }
  }

  if (feuds_open) close_file(feud_stem);
  // Applied last, after every layout's own adjustments, with separate random draws for quality and
  // crowd.
  const int bonus = experience_bonus(experience_points);
  if (bonus > 0) {
    match_quality = to_i16(match_quality + random_number(bonus));
    match_crowd = to_i16(match_crowd + random_number(bonus));
  }
}

// Quality and crowd are the averages of the workers' values; the chemistry
// of a singles or tag match scales the quality before the crowd is taken.
void ShowEngine::base_ratings(int workers) {
  int ring = 0;
  for (int k = 1; k <= workers; ++k) ring += wres_ring_value(worker(k));
  // Divides by workers, so callers must pass a positive count. Example: ring values 60 and 75 give
  // whole(67.5). Chemistry applies only to layouts 1 and 2.
  match_quality = to_i16(whole(static_cast<double>(ring) / workers));
  if (match_rec.style == 1) ring_chemistry(worker(1), worker(2));
  if (match_rec.style == 2) team_chemistry(worker(1), worker(2), worker(3), worker(4));
  int crowd = 0;
  for (int k = 1; k <= workers; ++k) crowd += wres_crowd_value(worker(k));
  match_crowd = to_i16(whole(static_cast<double>(crowd) / workers));
}

void ShowEngine::type_adjustments() {
  for (const TypeAdjustment& t : type_adjustments_table) {
    if (t.layout != match_rec.style || t.type != match_rec.match_type) continue;
    // random_number gets the size of the cut or lift, and the sign of the table entry sets the
    // direction.
    if (t.quality != 0 && (!t.quality_below_70 || match_quality < 70)) {
      const int points = random_number(std::abs(t.quality));
      match_quality = to_i16(match_quality + (t.quality > 0 ? points : -points));
    }
    if (t.crowd != 0) {
      const int points = random_number(std::abs(t.crowd));
      match_crowd = to_i16(match_crowd + (t.crowd > 0 ? points : -points));
    }
    // At most one row is applied; a layout and type with no row leave the ratings as the averages.
    return;
  }
}

void ShowEngine::set_wear_level() {
  // Reset first, so a layout or type missing from the table ends at level 1.
  wear_level = 1;
  for (const WearTypes& w : wear_table()) {
    if (w.layout != match_rec.style) continue;
    for (std::size_t level = 0; level < w.types.size(); ++level) {
      if (in_codes(match_rec.match_type, w.types[level])) wear_level = static_cast<int16_t>(level + 2);
    }
  }
}

void ShowEngine::touch_every_pair(int workers) {
  // Each unordered pair is touched once, in slot order. Example: 4 workers make 6 calls and 10
  // workers make 45.
  for (int i = 1; i <= workers; ++i) {
    for (int j = i + 1; j <= workers; ++j) touch_feud(worker(i), worker(j));
  }
}

void ShowEngine::workers_take_part(int workers) {
  // Every worker gets the loser-side effects; each caller then calls again with true for the
  // winners, so a winner gets both.
  for (int k = 1; k <= workers; ++k) match_worker_effects(worker(k), false);
}

// ---- 1 vs 1 -----------------------------------------------------------------------

void ShowEngine::singles_match() {
  const SegmentRecord& s = match_rec;
  base_ratings(2);
  type_adjustments();

  // A run-in is fed into both workers' feuds. A second run-in feeds against the winner on finish 3
  // or the loser on finishes 4 and 13, and always against the first run-in.
  if (s.run_in1 != 0) {
    touch_feud(worker(1), s.run_in1);
    touch_feud(worker(2), s.run_in1);
  }
  if (s.run_in2 != 0) {
    if (s.finish == 3) touch_feud(s.winner_id, s.run_in2);
    if (s.finish == 4 || s.finish == 13) touch_feud(loser(1), s.run_in2);
    touch_feud(s.run_in1, s.run_in2);
  }
  if (s.referee_id != 0 && loser(1) != 0) touch_feud(s.referee_id, loser(1));

  feud_crowd_lift(worker(1), worker(2));
  update_feud_heat();
  singles_ambushes();
  set_wear_level();
  match_worker_effects(worker(1), false);
  match_worker_effects(worker(2), false);
  if (s.winner_id != 0) {
    match_worker_effects(s.winner_id, true);
    // Finishes 1, 2, 10 and 11 count as clean wins for the feud.
    record_feud_win(s.winner_id, loser(1), clean_finish(s.finish));
    singles_result_overness(s.winner_id, loser(1));
  }
  // Singles use purpose 4 for this review; tag matches use purpose 6.
  if (s.purpose == 4) feud_end_reviews();
  same_alignment_penalty(worker(1), worker(2));
}

void ShowEngine::singles_ambushes() {
  const SegmentRecord& s = match_rec;
  const int16_t f = s.finish, a = s.aftermath;
  // The conditions are independent, so one finish can record several ambushes. Example: finish 3
  // with aftermath 26 records run_in1 against the loser, then run_in2 against the winner and
  // against run_in1.
  if (any_of(f, {8, 13}) || any_of(a, {6, 13})) record_ambush(s.run_in1, s.winner_id);
  if (any_of(f, {3, 8}) || any_of(a, {6, 13})) record_ambush(s.run_in1, loser(1));
  if (a == 4) record_ambush(s.run_in1, worker(1));
  if (a == 5) record_ambush(s.run_in1, worker(2));
  if (f == 17) record_ambush(s.winner_id, s.run_in1);
  if (any_of(f, {18, 19, 20})) record_ambush(s.referee_id, loser(1));
  if (a == 26 && f == 3) {
    record_ambush(s.run_in2, s.winner_id);
    record_ambush(s.run_in2, s.run_in1);
  }
  if (a == 26 && any_of(f, {4, 13})) {
    record_ambush(s.run_in2, loser(1));
    record_ambush(s.run_in2, s.run_in1);
  }
  if (a == 27 && f == 3) {
    record_ambush(s.winner_id, s.run_in2);
    record_ambush(s.run_in1, s.run_in2);
  }
  if (a == 27 && any_of(f, {4, 13})) {
    record_ambush(loser(1), s.run_in2);
    record_ambush(s.run_in1, s.run_in2);
  }
  if (f == 4) record_ambush(s.winner_id, s.run_in1);
  if (a == 34) record_ambush(s.referee_id, loser(1));
  if (a == 36) record_ambush(worker(1), s.run_in1);
  if (a == 37) record_ambush(worker(2), s.run_in1);
}

// ---- 2 vs 2 -----------------------------------------------------------------------

void ShowEngine::tag_match() {
  const SegmentRecord& s = match_rec;
  base_ratings(4);
  type_adjustments();
  tag_feud_crowd_lift(worker(1), worker(2), worker(3), worker(4));
  update_feud_heat();
  tag_ambushes();
  for (int k = 1; k <= 4; ++k) {
    for (int16_t other : {s.run_in1, s.run_in2, s.attacker1, s.attacker2}) touch_feud(worker(k), other);
  }
  touch_feud(s.referee_id, loser(1));
  set_wear_level();
  workers_take_part(4);

  // A missing winner makes the second pair the nominal winners, but both uses below require a
  // winner. Example: winner = worker(2) gives w1, w2 = slots 1 and 2.
  const bool first_pair_won = s.winner_id != 0 && (s.winner_id == worker(1) || s.winner_id == worker(2));
  const int16_t w1 = first_pair_won ? worker(1) : worker(3), w2 = first_pair_won ? worker(2) : worker(4);
  const int16_t l1 = first_pair_won ? worker(3) : worker(1), l2 = first_pair_won ? worker(4) : worker(2);
  if (s.winner_id != 0) {
    match_worker_effects(w1, true);
    match_worker_effects(w2, true);
    record_feud_win(s.winner_id, loser(1), clean_finish(s.finish));
  }
  if (s.purpose == 6) feud_end_reviews();
  if (s.winner_id != 0) tag_result_overness(w1, w2, l1, l2);
}

void ShowEngine::tag_ambushes() {
  const SegmentRecord& s = match_rec;
  const int16_t f = s.finish, a = s.aftermath;
  // With two run-ins, the finish records go through record_tag_ambush with both run-ins as one
  // side.
  const bool two_run_ins = s.run_in2 != 0;
  if (f == 8) record_ambush(s.run_in1, s.winner_id);
  if (!two_run_ins) {
    if (any_of(f, {3, 8})) record_ambush(s.run_in1, loser(1));
    if (f == 4) record_ambush(s.winner_id, s.run_in1);
    if (f == 13) record_ambush(s.run_in1, s.winner_id);
  } else {
    if (any_of(f, {3, 8})) record_tag_ambush(s.run_in1, s.run_in2, loser(1), 0);
    if (f == 4) record_tag_ambush(s.winner_id, 0, s.run_in1, s.run_in2);
    if (f == 13) record_tag_ambush(s.run_in1, s.run_in2, s.winner_id, 0);
  }
  if (f == 17) {
    record_ambush(s.winner_id, s.run_in1);
    if (two_run_ins) record_ambush(s.winner_id, s.run_in2);
  }
  if (any_of(f, {18, 19}) || a == 20) record_ambush(s.referee_id, loser(1));
  if (a == 18) {
    if (s.attacker2 == 0) {
      record_ambush(s.attacker1, s.run_in1);
      if (two_run_ins) record_ambush(s.attacker1, s.run_in2);
    } else {
      record_tag_ambush(s.attacker1, s.attacker2, s.run_in1, s.run_in2);
    }
  }
  if (a == 19) {
    if (s.attacker2 == 0) {
      record_ambush(s.run_in1, s.attacker1);
      if (two_run_ins) record_ambush(s.run_in2, s.attacker1);
    } else {
      record_tag_ambush(s.run_in1, s.run_in2, s.attacker1, s.attacker2);
    }
  }
  if (a >= 21 && a <= 24) {
    // Aftermath 21 to 24 names the victim's slot as code - 20. Example: 23 makes worker(3) the
    // victim of each attacker present.
    const int16_t victim = worker(a - 20);
    record_ambush(s.attacker1, victim);
    if (s.attacker2 != 0) record_ambush(s.attacker2, victim);
  }
  // Aftermath 27 matches both lines, so both pairs are recorded.
  if (a == 25 || a == 27) record_tag_ambush(s.attacker1, s.attacker2, worker(1), worker(2));
  if (a == 26 || a == 27) record_tag_ambush(s.attacker1, s.attacker2, worker(3), worker(4));
  if (any_of(f, {18, 19, 20}) || a == 29) record_ambush(s.referee_id, loser(1));
  if (a >= 31 && a <= 34) {
    // Aftermath 31 to 34 names the slot code - 30, recorded against each attacker present.
    const int16_t defender = worker(a - 30);
    record_ambush(defender, s.attacker1);
    if (s.attacker2 != 0) record_ambush(defender, s.attacker2);
  }
  if (a == 35) record_tag_ambush(worker(1), worker(2), s.attacker1, s.attacker2);
  if (a == 36) record_tag_ambush(worker(3), worker(4), s.attacker1, s.attacker2);
}

// ---- Three-way and four-way -------------------------------------------------------

void ShowEngine::multi_way_match(bool four_way) {
  const SegmentRecord& s = match_rec;
  const int workers = four_way ? 4 : 3;
  base_ratings(workers);
  type_adjustments();
  set_wear_level();
  workers_take_part(workers);
  bool winner_took_part = false;
  // The winner gets winner effects only when the id sits in one of the rated slots.
  for (int k = 1; k <= workers; ++k) winner_took_part = winner_took_part || (s.winner_id != 0 && worker(k) == s.winner_id);
  if (winner_took_part) match_worker_effects(s.winner_id, true);
  touch_every_pair(workers);
  if (s.run_in1 != 0) {
    for (int k = 1; k <= workers; ++k) touch_feud(worker(k), s.run_in1);
  }
  // In an elimination match the last one out lost to the winner.
  const int16_t last_loser = s.match_type == 1 ? loser(four_way ? 3 : 2) : loser(1);
  // Here only finish 1 counts as clean, unlike clean_finish.
  record_feud_win(s.winner_id, last_loser, s.finish == 1);
  if (s.finish == 3) {
    record_ambush(s.run_in1, last_loser);
    // In a three-way match the run-in (finish 3) or the winner (finish 4) is also given a
    // non-clean feud win; four-way matches record only the ambush.
    if (!four_way) record_feud_win(s.run_in1, last_loser, false);
  }
  if (s.finish == 4) {
    record_ambush(s.winner_id, s.run_in1);
    if (!four_way) record_feud_win(s.winner_id, s.run_in1, false);
  }
}

void ShowEngine::multi_tag_match() {
  const SegmentRecord& s = match_rec;
  const int workers = s.style == 4 ? 6 : 8;
  base_ratings(workers);
  type_adjustments();
  set_wear_level();
  workers_take_part(workers);
  // Sides are the slot pairs 1–2, 3–4 and so on; only the first pair holding the winner gets
  // winner effects.
  for (int first = 1; first < workers; first += 2) {
    if (s.winner_id == 0 || (worker(first) != s.winner_id && worker(first + 1) != s.winner_id)) continue;
    match_worker_effects(worker(first), true);
    match_worker_effects(worker(first + 1), true);
    break;
  }
  touch_every_pair(workers);
}

// ---- 3 vs 3, 4 vs 4 and 5 vs 5 ----------------------------------------------------

void ShowEngine::team_match() {
  const SegmentRecord& s = match_rec;
  const int16_t layout = s.style;
  // Layout 7 rates 6 workers, layout 8 rates 8, and layout 11 rates 10.
  const int workers = layout == 7 ? 6 : layout == 8 ? 8 : 10;
  base_ratings(workers);
  type_adjustments();

  // Results are recorded only with a winner, and outside layout 7 only for match type 1.
  if (s.winner_id != 0 && (layout == 7 || s.match_type == 1)) {
    // Finishes from 3 to the last turn code name the worker who turned on
    // his own side (k = code - 2); the five codes after them are the same
    // finishes in every layout.
    const int last_turn = layout == 7 ? 8 : 10;
    const int f = s.finish;
    int turning = 0;
    if (f >= 3 && f <= last_turn) turning = f - 2;
    if (layout == 11 && f == 16) turning = 9;
    if (layout == 11 && f == 17) turning = 10;
    if (f == 1) {
      record_feud_win(s.winner_id, loser(1), true);
    } else if (f == 2) {
      record_feud_win(s.winner_id, loser(1), false);
    } else if (turning != 0) {
      record_feud_win(worker(turning), loser(1), false);
    } else if (f == last_turn + 1) {  // by interference
      record_ambush(s.run_in1, loser(1));
    } else if (f == last_turn + 2) {  // by botched interference
      record_ambush(s.winner_id, s.run_in1);
    } else if (f == last_turn + 3) {  // by DQ through interference
      record_ambush(s.run_in1, s.winner_id);
    } else if (f == last_turn + 4) {  // the special DQ finish
      record_feud_win(s.winner_id, loser(1), false);
    } else if (f == last_turn + 5) {  // the special DQ finish with a run-in
      record_feud_win(s.winner_id, loser(1), false);
      record_ambush(s.winner_id, s.run_in1);
    }
  }
  // Team matches never call set_wear_level, so every worker takes part at level 1.
  wear_level = 1;
  workers_take_part(workers);
  touch_every_pair(workers);
  if (s.run_in1 != 0) {
    touch_feud(s.run_in1, s.winner_id);
    touch_feud(s.run_in1, loser(1));
  }
}

// ---- Handicap ---------------------------------------------------------------------

void ShowEngine::handicap_match() {
  const SegmentRecord& s = match_rec;
  // 3 workers for type 1 and 5 for type 2.
  const int workers = rated_workers();
  base_ratings(workers);
  type_adjustments();
  // Finish 1 is the only one recorded as a feud win; finishes 2 and 3 record ambushes with the
  // run-in.
  if (s.finish == 1) record_feud_win(s.winner_id, loser(1), true);
  if (s.finish == 2) record_ambush(s.run_in1, loser(1));
  if (s.finish == 3) record_ambush(s.winner_id, s.run_in1);
  wear_level = 1;
  workers_take_part(workers);
  touch_every_pair(workers);
  if (s.run_in1 != 0) {
    touch_feud(s.run_in1, s.winner_id);
    touch_feud(s.run_in1, loser(1));
  }
  // The lone worker beat the pair: a loser who was close to him in overness
  // is embarrassed.
  if (s.match_type == 1 && s.winner_id != 0 && s.winner_id == worker(1)) {
    if (!locate_wres(worker(1))) return;
    // The lone worker's overness is saved before the second lookup replaces wres_rec. If either
    // worker is not on file, nothing happens.
    const int16_t lone_over = wres_rec.over;
    if (!locate_wres(loser(1))) return;
    // The test is the loser's over + 10 > the lone worker's over. Example: lone 60 and loser 55
    // give 65 > 60, so change_morale (10) and change_overness (4) are called; a loser at 50 gives
    // 60 and is left alone.
    if (wres_rec.over + 10 > lone_over) {
      change_morale(loser(1), 10, false);
      change_overness(loser(1), 4, false);
    }
  }
}

}  // namespace show
