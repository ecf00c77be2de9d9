// What a segment does to the workers in it: a match wears them down, lifts
// or sinks their morale by how it compared with their worth, and may make
// them more over; upsets and post-match scenes move overness; workers
// pushed too high or kept too low lose overness or morale; talk moves the
// overness of the speakers. Every change is written to "wrestler.dat" at
// once, through the engine's look-ups (the file stays open for the show).
#include <algorithm>
#include <array>
#include <string>

#include "core/globals.h"
#include "core/lookups.h"
#include "core/mail.h"
#include "core/random.h"
#include "core/reaction_mails.h"
#include "core/record_file.h"
#include "core/teams.h"
#include "core/text.h"
#include "show/engine/arithmetic.h"
#include "show/engine/show_engine.h"

using namespace core;

namespace show {

namespace {

// The gimmick a perfect segment gives: "Unique".
constexpr int16_t unique_gimmick = 66;

int16_t entry(int k) { return match_rec.participants[static_cast<std::size_t>(k - 1)]; }

std::string him_or_her() { return wres_rec.gender == flag_true ? "him" : "her"; }

void write_worker() { write_record(wres_stem, wres_pos); }

// The change d kept so that overness stays within 0..100.
int limited(int over, int d) { return std::clamp(over + d, 0, 100) - over; }

// The card position a worker of that overness deserves in a promotion of
// that size: the bounds for positions 5, 4, 3, 2 and 1, and the position
// below the first bound (-1: no such column).
struct PushRow {
  // bounds[k] is the overness a worker must exceed to deserve position 5 - k; a bound of -1 is
  // skipped, so that position is never deserved through it.
  std::array<int, 5> bounds;
  // The deserved position when no active bound is exceeded.
  int otherwise;
};
// Indexed by promotion size minus 1, in the order of the rows' own comments; each row's bounds
// rise from left to right.
constexpr std::array<PushRow, 6> push_table{{
    {{20, 40, 60, 80, 90}, 6},   // Global
    {{20, 40, 55, 70, 80}, 6},   // National
    {{10, 20, 40, 50, 65}, 6},   // Cult
    {{10, 20, 35, 45, 55}, 6},   // Regional
    {{-1, 10, 20, 30, 40}, 5},   // Small
    {{-1, -1, -1, 5, 10}, 3},    // Backyard
}};

}  // namespace

// Each exceeded bound overwrites e, and the bounds rise, so the last one exceeded decides. For
// example, National with over 65 exceeds 20, 40 and 55 but not 70, giving 3; over 15 exceeds none,
// giving 6; Small with over 5 skips the -1 and fails 10, giving 5. A smaller number is higher on
// the card. A size outside 1..6 gives 0.
int expected_position(int size, int over) {
  if (size < 1 || size > 6) return 0;
  const PushRow& row = push_table[static_cast<std::size_t>(size - 1)];
  int e = row.otherwise;
  for (std::size_t k = 0; k < row.bounds.size(); ++k) {
    if (row.bounds[k] >= 0 && over > row.bounds[k]) e = 5 - static_cast<int>(k);
  }
  return e;
}

// Uses promo_rec's size only when that record already holds the player's promotion; a zero id
// always goes through find_fed_size.
int16_t ShowEngine::player_size() {
  if (promo_rec.id == player_fed_id && player_fed_id != 0) return promo_rec.size;
  return find_fed_size(player_fed_id);
}

// Appends one sentence to the road agent's box and nothing on a zero change. The number of points
// appears only at difficulty 1, and feud_ending takes precedence over the match or segment
// wording: change -3 at difficulty 1 in a match gives "<name> lost 3 points of overness from this
// match. ".
void ShowEngine::overness_message(int change, bool is_match) {
  if (change == 0) return;
  std::string& road = view.txtroad.text;
  road += trim(wres_rec.name) + (change < 0 ? " lost " : " gained ");
  const int points = change < 0 ? -change : change;
  if (difficulty == 1) road += std::to_string(points) + " " + (points == 1 ? "point of " : "points of ");
  road += "overness from this ";
  road += feud_ending ? "feud ending. " : (is_match ? "match. " : "segment. ");
}

// The message is added only when the unclamped result stays within 0..100, so a change that
// clamp_rating cuts is stored but not reported.
void ShowEngine::change_overness(int16_t worker, int16_t amount, bool raise) {
  if (!locate_wres(worker)) return;
  int over = wres_rec.over;
  if (raise) {
    if (over + amount <= 100) overness_message(amount, true);
    over += amount;
  } else {
    if (over - amount >= 0) overness_message(-amount, true);
    over -= amount;
  }
  wres_rec.over = clamp_rating(over);
  write_worker();
}

void ShowEngine::change_morale(int16_t worker, int16_t amount, bool raise) {
  if (!locate_wres(worker)) return;
  wres_rec.morale = clamp_rating(wres_rec.morale + (raise ? amount : -amount));
  write_worker();
}

// The first worker's disposition is read before the second is located, because locate_wres
// replaces wres_rec. When both dispositions match, the crowd loses 20 for two "H" workers and a
// random amount otherwise. If either worker is not found, nothing changes.
void ShowEngine::same_alignment_penalty(int16_t a, int16_t b) {
  if (!locate_wres(a)) return;
  const std::string first = trim(slot_disposition(player_fed_id));
  if (!locate_wres(b)) return;
  if (trim(slot_disposition(player_fed_id)) != first) return;
  match_crowd = to_i16(match_crowd - (first == "H" ? 20 : random_number(10)));
}

// Updates the winner three times in a fixed order. First the scene loss is written, then the loser
// is judged against the winner's overness from before that loss (oa), then the winner's upset gain
// is added. The winner's two changes are reported together at the end.
void ShowEngine::singles_result_overness(int16_t winner, int16_t loser) {
  const int16_t aftermath = match_rec.aftermath;
  const bool clean = match_rec.finish == 1;
  // Post-match scenes cost a face who refuses a handshake or runs away, and a
  // heel who shakes hands.
  auto scene_loss = [&](int16_t id, bool is_winner) {
    const std::string d = trim(slot_disposition(player_fed_id));
    int loss = 0;
    // For the winner the last matching rule replaces the loss; for the loser every matching rule
    // adds to it.
    auto apply = [&](int value) { loss = is_winner ? value : loss + value; };
    if (aftermath == 19 && d == "H") apply(-random_number(5));
    if (id == entry(1) && aftermath == 21 && d == "F") apply(-random_number(5));
    if (id == entry(2) && aftermath == 22 && d == "F") apply(-random_number(5));
    if (is_winner && aftermath == 24 && d == "F") apply(-2);
    if (!is_winner && aftermath == 18 && d == "F") apply(-2);
    return loss;
  };

  if (!locate_wres(winner)) return;
  const int oa = wres_rec.over;
  const int da = scene_loss(winner, true);
  // da is never positive, so only the floor of 0 is needed.
  wres_rec.over = to_i16(std::max(0, oa + da));
  write_worker();

  // The loser of an upset loses a little, unless the crowd loved the match.
  if (!locate_wres(loser)) return;
  const int ob = wres_rec.over;
  const int r = random_number(5);
  int db = 0;
  // Example: oa 40 and ob 52 give -1 when r is 2, a further -1 for a clean finish, and +1 back if
  // match_crowd is above 52.
  if (ob > oa + 5 && r == 2) db = -1;
  if (ob > oa + 10 && clean) db -= 1;
  if (ob > oa + 10 && match_crowd > ob) db += 1;
  db += scene_loss(loser, false);
  // Clipping before the write keeps the reported change equal to the stored one.
  db = limited(ob, db);
  wres_rec.over = to_i16(ob + db);
  write_worker();
  overness_message(db, true);

  // The winner of an upset gains.
  if (!locate_wres(winner)) return;
  const int r2 = random_number(5);
  int dw = 0;
  if (ob > oa + 10 && r2 == 2) dw += 1;
  if (ob > oa + 7 && clean) dw += 1;
  // Compares the crowd with the winner's overness after the scene loss written above.
  if (ob > oa + 7 && match_crowd > wres_rec.over) dw += 1;
  // Caps the gain so overness stays at or below 100.
  dw = std::min(dw, 100 - wres_rec.over);
  wres_rec.over = to_i16(wres_rec.over + dw);
  write_worker();
  overness_message(da + dw, true);
}

void ShowEngine::tag_result_overness(int16_t winner1, int16_t winner2, int16_t loser1, int16_t loser2) {
  // A worker who cannot be located counts as 0 toward his team's total.
  auto over_of = [this](int16_t id) { return locate_wres(id) ? static_cast<int>(wres_rec.over) : 0; };
  const int sw = over_of(winner1) + over_of(winner2);
  const int sl = over_of(loser1) + over_of(loser2);
  // Example: winners totalling 80 against losers totalling 101 make an upset, and 100 does not.
  const bool upset = sl > sw + 20;
  const bool clean = match_rec.finish == 1;
  // The draw is taken before the lookup, so every call consumes one random number. The crowd term
  // always adds 1, so a loser can end at 0 when the crowd beats his overness.
  auto settle = [&](int16_t id, int draw_range, int sign) {
    const int r = random_number(draw_range);
    if (!locate_wres(id)) return;
    int d = 0;
    if (upset && r == 2) d += sign;
    if (upset && clean) d += sign;
    if (upset && match_crowd > wres_rec.over) d += 1;
    d = limited(wres_rec.over, d);
    wres_rec.over = to_i16(wres_rec.over + d);
    write_worker();
    overness_message(d, true);
  };
  // The call order fixes which draw and which draw range each worker receives.
  settle(loser1, 8, -1);
  settle(loser2, 6, -1);
  settle(winner2, 5, 1);
  settle(winner1, 5, 1);
}

// Works on the worker already in wres_rec and does not write. match_worker_effects clamps and
// stores the changed overness and morale afterwards. Positions 25 and 50 are left alone.
void ShowEngine::push_check() {
  const int p = slot_position(player_fed_id);
  if (p == 25 || p == 50) return;
  const int e = expected_position(player_size(), wres_rec.over);
  const int r = random_number(8);
  const std::string name = trim(wres_rec.name);
  // A smaller position than deserved means pushed too high. Example: deserving 4 but at 2 costs 1
  // + 2 overness and sends the road agent's mail.
  if (p < e) {
    wres_rec.over = to_i16(wres_rec.over - 1);
    if (p < e - 1) {
      wres_rec.over = to_i16(wres_rec.over - 2);
      add_mail("Road Agent", name + " is losing heat because you are pushing " + him_or_her() + " too much.",
               road_agent_picture);
    }
    if (r == 2 && wres_rec.attitude >= 91) {
      add_mail(name, "I think you might be pushing me too high up the card, the fans seem to be resenting me.",
               trim(wres_rec.picture));
    }
  } else if (p > e) {
    // Two positions below deserved costs 3 morale. Three or more costs 3 + 5 and sends a mail.
    // Only one below changes no morale but can still draw a reaction mail.
    if (p - 1 > e) wres_rec.morale = to_i16(wres_rec.morale - 3);
    if (p - 2 > e) {
      wres_rec.morale = to_i16(wres_rec.morale - 5);
      add_mail("Road Agent", name + " is losing morale because you are not pushing " + him_or_her() + " enough.",
               road_agent_picture);
    }
    if (r == 2) worker_reaction_mail(name, wres_rec.attitude >= 61 ? 12 : 13, "");
  }
}

void ShowEngine::match_worker_effects(int16_t worker, bool is_winner) {
  // Taken before the lookup: the segment's overall rating plus 15, compared below with the
  // worker's worth.
  const int t = match_overall(match_quality, match_crowd) + 15;
  if (!locate_wres(worker)) return;
  WrestlerRecord& w = wres_rec;
  int s = w.brawl;
  // s becomes the best of the three skills; ties go to brawl.
  if (w.tech > w.brawl && w.tech > w.speed) s = w.tech;
  if (w.speed > w.brawl && w.speed > w.tech) s = w.speed;
  // The worth leans toward overness when skill does not exceed it. Over 60 with skill 50 gives
  // 0.7*60 + 0.3*50 = 57; over 40 with skill 70 gives 0.5*40 + 0.5*70 = 55.
  const int v = s <= w.over ? whole(0.7 * w.over + 0.3 * s) : whole(0.5 * w.over + 0.5 * s);

  if (!is_winner) {
    push_check();
    // Each row holds a fixed toll and the range of a random extra, chosen by wear_level clamped to
    // 1..5. Level 3 costs 8 plus random_number(7). Condition never drops below 0.
    static constexpr std::array<std::array<int, 2>, 5> wear{{{3, 2}, {5, 5}, {8, 7}, {12, 16}, {20, 30}}};
    const auto& toll = wear[static_cast<std::size_t>(std::clamp<int>(wear_level, 1, 5) - 1)];
    w.condition = to_i16(std::max(0, w.condition - (toll[0] + random_number(toll[1]))));
    // Morale by how the match compared with the worker's worth, by attitude.
    int band = -1;
    // An attitude below 25 leaves band at -1, and the match does not move morale.
    if (w.attitude >= 75) band = 0;
    else if (w.attitude >= 50) band = 1;
    else if (w.attitude >= 25) band = 2;
    if (band >= 0) {
      // Rows apply to t above worth, t below worth, t more than 5 below and t more than 10 below;
      // columns are the attitude bands. The rows stack: attitude 80, worth 70 and t 55 give -5 - 5
      // - 7 = -17, and attitude 30 gives -9.
      static constexpr std::array<std::array<int, 3>, 4> steps{{{3, 3, 2}, {-5, -5, -3}, {-5, -5, -3}, {-7, -5, -3}}};
      const auto b = static_cast<std::size_t>(band);
      int morale = w.morale;
      if (t > v) morale += steps[0][b];
      if (t < v) morale += steps[1][b];
      if (t + 5 < v) morale += steps[2][b];
      if (t + 10 < v) morale += steps[3][b];
      w.morale = to_i16(morale);
    }
  } else {
    w.morale = to_i16(w.morale + random_number(3));
  }
  // Both boosts can apply: over 30 with quality 95 gains 5, then 35 is still under 40 and gains 3,
  // ending at 38.
  if (w.over < 80 && match_quality > 90) w.over = to_i16(w.over + 5);
  if (w.over < 40 && match_quality > 65) w.over = to_i16(w.over + 3);
  // Clamps here also cover the unclamped changes push_check made.
  w.over = clamp_rating(w.over);
  w.morale = clamp_rating(w.morale);
  write_worker();
}

// ---- Talking segments -------------------------------------------------------------

void ShowEngine::talk_overness(bool reduced, bool protect) {
  // Judges the worker in wres_rec, which the caller located. A reduced speaker draws from
  // random_number(2) - 1 instead of the full range.
  const int r = segment_overall;
  const int o = wres_rec.over;
  int change = 0;
  auto gain = [&](int most) { return reduced ? random_number(2) - 1 : random_number(most); };
  if (r > o) {
    if (r >= 91) {
      change = gain(4);
    } else if (r > o + 8 && o < 90) {
      change = gain(3);
    }
    wres_rec.over = to_i16(std::min(100, o + change));
    write_worker();
  } else if (r < o - 15 && !protect) {
    change = -2;
    if (r < o - 20 && !reduced) change = -random_number(4);
    wres_rec.over = to_i16(std::max(0, o + change));
    write_worker();
  }
  // A perfect segment makes a charismatic face or heel with a gimmick unique.
  if (r == 100 && !reduced && !protect && slot_gimmick(player_fed_id) != 0 && wres_rec.charisma > 80 &&
      trim(slot_disposition(player_fed_id)) != "T") {
    wres_rec.over = to_i16(std::min(100, wres_rec.over + 5));
    // Only the gimmick slots whose employer is the player's promotion become the unique gimmick.
    for (std::size_t k = 0; k < wres_rec.employer.size(); ++k) {
      if (wres_rec.employer[k] == player_fed_id) wres_rec.gimmick[k] = unique_gimmick;
    }
    wres_rec.gimmick_freshness = 100;
    write_worker();
  }
  overness_message(change, false);
}

void ShowEngine::interview_overness() {
  // An id of 0 or a worker who cannot be found is skipped without a draw.
  auto speak = [this](int16_t id, bool reduced, bool protect) {
    if (id != 0 && locate_wres(id)) talk_overness(reduced, protect);
  };
  switch (match_rec.style) {
    case 1:
      speak(entry(1), false, false);
      break;
    case 2:
      speak(entry(1), false, false);
      speak(entry(2), false, false);
      break;
    case 3:
      speak(entry(1), false, false);
      speak(entry(2), true, false);
      break;
    case 4:
      speak(entry(1), false, false);
      speak(entry(2), true, false);
      speak(entry(3), true, false);
      break;
    // Both speakers in style 5 are reduced and protected, so they can gain a little and never
    // lose. Other styles have no speakers.
    case 5: {
      const int16_t top = stable_top_member(0);
      speak(top, true, true);
      speak(stable_top_talker(trim(match_rec.stable_name), top), true, true);
      break;
    }
    default:
      break;
  }
}

}  // namespace show
