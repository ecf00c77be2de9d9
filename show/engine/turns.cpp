// Turns: a worker changes sides in the player's promotion, booked through a
// match's purpose, finish or aftermath, an interview, or a turn angle. The
// crowd buys a prepared turn that comes long enough after the last one;
// a rushed, unprepared or muddled turn costs overness, morale and the
// crowd's enthusiasm. Only the employer slots of the player's promotion
// change sides.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/globals.h"
#include "core/lookups.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "show/engine/arithmetic.h"
#include "show/engine/show_engine.h"

using namespace core;

namespace show {

namespace {

// Slots count from 1: entry(1) reads participants[0] and entry(8) reads participants[7].
int16_t entry(int k) { return match_rec.participants[static_cast<std::size_t>(k - 1)]; }

bool one_of(int16_t code, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Later checks in complete_turn overwrite earlier ones. not_prepared replaces any timing verdict,
// and poorly_received replaces too_soon when the turn is prepared, so each turn reports a single
// outcome.
enum Outcome { completed = 0, poorly_received = 1, too_soon = 2, not_prepared = 3 };

// Anything other than "H" or "T", an empty string included, reads as a face.
std::string side_word(const std::string& disposition) {
  if (disposition == "H") return "heel. ";
  if (disposition == "T") return "tweener. ";
  return "face. ";
}

// The new disposition of a turner who is `d` turning on a `t`, and whether
// the crowd will take it badly. Empty when the turn changes nothing.
struct Turn {
  std::string to;
  bool poorly = false;
};
// The first side is the turner's and the second the target's. more_over and less_over compare the
// turner's overness with the target's, and both are false when the two are equal. A face less over
// than the heel he turns on becomes a tweener; the same face more over becomes a heel, and both
// are poorly received. A pair outside the nine listed returns an empty side and poorly false.
Turn turn_for(const std::string& d, const std::string& t, bool more_over, bool less_over) {
  if (d == "F" && t == "F") return {"H", false};
  if (d == "F" && t == "T") return {"H", more_over};
  if (d == "F" && t == "H") return {less_over ? "T" : "H", true};
  if (d == "H" && t == "H") return {"F", false};
  if (d == "H" && t == "T") return {"F", more_over};
  if (d == "H" && t == "F") return {"T", true};
  if (d == "T" && t == "F") return {"H", false};
  if (d == "T" && t == "H") return {"F", false};
  if (d == "T" && t == "T") return {less_over ? "H" : "F", true};
  return {};
}

}  // namespace

// The target is read before the turner because each locate_wres call replaces the shared wres_rec.
// Reading the turner last leaves wres_rec and wres_pos on him for the write at the end.
void ShowEngine::complete_turn(int16_t turner, int16_t target) {
  // A worker who is not on file turns nobody (nor against anybody).
  int target_over = 0;
  std::string target_side;
  if (target != 0) {
    if (!locate_wres(target)) return;
    target_over = wres_rec.over;
    target_side = trim(slot_disposition(player_fed_id));
  }
  if (!locate_wres(turner)) return;
  WrestlerRecord& w = wres_rec;
  const std::string side = trim(slot_disposition(player_fed_id));
  // With no target the turner is measured against himself: overness is equal, and the target side
  // is H for a heel and F otherwise. So a heel turns face and a face or tweener turns heel, and
  // none of them is poorly received.
  if (target == 0) {
    target_over = w.over;
    target_side = side == "H" ? "H" : "F";
  }

  int outcome = completed;
  // A turn within 365 days of the last may be judged too soon. Within 90 days it always is;
  // between 90 and 180 days the roll is checked against 11, and beyond that against 6, so the
  // nearer window fails more often.
  if (w.last_turn_date > game_date - 365) {
    if (w.last_turn_date > game_date - 90) {
      outcome = too_soon;
    } else if (w.last_turn_date > game_date - 180) {
      if (random_number(15) < 11) outcome = too_soon;
    } else if (random_number(15) < 6) {
      outcome = too_soon;
    }
  }
  // An unprepared turn changes no disposition at all, whatever the timing.
  if (w.turn_prepared == 0) {
    outcome = not_prepared;
  } else {
    const Turn turn = turn_for(side, target_side, w.over > target_over, w.over < target_over);
    if (!turn.to.empty()) {
      // Only slots whose employer is the player's promotion change side; the worker's other slots
      // keep theirs.
      for (std::size_t k = 0; k < w.employer.size(); ++k) {
        if (w.employer[k] == player_fed_id) w.disposition[k] = fixed_text(turn.to, 1);
      }
    }
    if (turn.poorly) outcome = poorly_received;
  }

  // These lines run for every outcome, so even a failed turn uses up the preparation and restarts
  // the 365-day window.
  w.turn_prepared = 0;
  w.last_turn_date = game_date;
  const int base = w.gender == flag_true ? 150 : 350;
  const int times = random_number(5);
  // Freshness is the base plus random_number(5) steps, each 50 plus random_number(300). For
  // example, base 150 with two steps and a roll of 100 gives 150 + 2 × 150 = 450.
  w.gimmick_freshness = to_i16(base + times * (50 + random_number(300)));

  const std::string name = trim(w.name);
  std::string& road = view.txtroad.text;
  int change = 0;
  int morale = w.morale;
  switch (outcome) {
    case completed:
      // The side is read again after the change, so the text names the new side, or the old one
      // when turn_for changed nothing.
      road += name + "'s turn was completed, and " + (w.gender == flag_true ? "he " : "she ") + "is now a " +
              side_word(trim(slot_disposition(player_fed_id)));
      change = random_number(5);
      match_crowd = to_i16(match_crowd + random_number(10));
      break;
    case poorly_received:
      road += name + "'s turn didn't work very well, and that affected the crowd. ";
      match_crowd = to_i16(whole(match_crowd * 0.7));
      change = -random_number(8);
      morale -= 10 + random_number(20);
      break;
    case too_soon:
      road += "The fans realised that " + name + " turned not too long ago, and so this time they didn't care so much. ";
      match_crowd = to_i16(whole(match_crowd * 0.8));
      change = -5 - random_number(5);
      morale -= 10 + random_number(40);
      break;
    default:
      road += "The fans were baffled by " + name + "'s behaviour, and that killed their enthusiasm. ";
      match_crowd = to_i16(whole(match_crowd * 0.6));
      change = -8 - random_number(5);
      morale -= 10 + random_number(40);
      break;
  }

  // The reported change is trimmed so overness stays within 0 to 100: a worker at 3 who draws -8
  // is told he lost 3 points. The stored value then goes through bounded_over with his own floor.
  change = std::clamp(w.over + change, 0, 100) - w.over;
  if (change != 0) {
    road += name + (change < 0 ? " lost " : " gained ");
    const int points = std::abs(change);
    // Point counts are shown only at difficulty 1; at any other difficulty only the direction is
    // reported.
    if (difficulty == 1) road += std::to_string(points) + " " + (points == 1 ? "point of " : "points of ");
    road += "overness from this turn. ";
  }
  w.over = bounded_over(w.over + change, w.over_floor);
  w.morale = clamp_rating(morale);
  write_record(wres_stem, wres_pos);
}

// ---- Who turns ----------------------------------------------------------------------

void ShowEngine::match_turns() {
  const SegmentRecord& s = match_rec;
  const int16_t f = s.finish, a = s.aftermath, purpose = s.purpose;
  const int16_t loser1 = s.loser_ids[0], winner = s.winner_id;
  const int16_t run_in1 = s.run_in1, run_in2 = s.run_in2;

  // A referee's turn is checked before the layout switch and does not stop the layout's own turns.
  if (purpose == 43) complete_turn(s.referee_id, loser1);

  // Layout 2 pairs slots 1 with 2 and 3 with 4 as teams. Several blocks can fire for one match;
  // handled only holds back the aftermath 4 to 7 turns and the purpose fallback.
  switch (s.style) {
    case 2: {
      bool handled = false;
      if (f == 3) {
        if (purpose == 18 || purpose == 19) complete_turn(run_in1, loser1);
        if (purpose == 19) complete_turn(run_in2, loser1);
        handled = true;
      }
      if (f == 4 || f == 13) {
        if (purpose == 18 || purpose == 19) complete_turn(run_in1, winner);
        if (purpose == 19) complete_turn(run_in2, winner);
        handled = true;
      }
      if (f == 12) {
        // The loser's partner turns on him.
        for (int k = 1; k <= 4; ++k) {
          if (loser1 == entry(k)) {
            // An odd slot's partner is the next slot and an even slot's partner the previous one.
            // A loser in slot 3 is turned on by slot 4; a loser in slot 2 by slot 1.
            complete_turn(entry(k % 2 == 1 ? k + 1 : k - 1), loser1);
            break;
          }
        }
        handled = true;
      }
      // Attackers turn on the victims the aftermath names: 18 names the first run-in and 21 to 24
      // a single slot. 25 names the team in slots 1 and 2, and 26, through the default, slots 3
      // and 4. Purpose 34 turns the first attacker, 35 the second, 36 both.
      if ((a == 18 || (a >= 21 && a <= 26)) && one_of(purpose, {34, 35, 36})) {
        int16_t victim1 = 0, victim2 = 0;
        switch (a) {
          case 18: victim1 = victim2 = run_in1; break;
          case 21: victim1 = victim2 = entry(1); break;
          case 22: victim1 = victim2 = entry(2); break;
          case 23: victim1 = victim2 = entry(3); break;
          case 24: victim1 = victim2 = entry(4); break;
          case 25: victim1 = entry(1), victim2 = entry(2); break;
          default: victim1 = entry(3), victim2 = entry(4); break;
        }
        if (purpose == 34 || purpose == 36) complete_turn(s.attacker1, victim1);
        if (purpose == 35 || purpose == 36) complete_turn(s.attacker2, victim2);
        handled = true;
      }
      // Aftermath 4 to 7 is one partner turning on the other. It is skipped after finish 12, where
      // the partner turn has already been made.
      if (!handled && f != 12 && a >= 4 && a <= 7) {
        if (a == 4) complete_turn(entry(1), entry(2));
        if (a == 5) complete_turn(entry(2), entry(1));
        if (a == 6) complete_turn(entry(3), entry(4));
        if (a == 7) complete_turn(entry(4), entry(3));
        handled = true;
      }
      // A turn booked as the match's purpose, when nothing above carried it
      // out (a pair turning after a win by cheating, say).
      if (!handled) {
        if (f != 12) {
          if (purpose == 12) complete_turn(entry(1), entry(2));
          if (purpose == 13) complete_turn(entry(2), entry(1));
          if (purpose == 14) complete_turn(entry(3), entry(4));
          if (purpose == 15) complete_turn(entry(4), entry(3));
        }
        // Purposes 16 and 17 turn a whole team on the other, slot by slot.
        if (purpose == 16) {
          complete_turn(entry(1), entry(3));
          complete_turn(entry(2), entry(4));
        }
        if (purpose == 17) {
          complete_turn(entry(3), entry(1));
          complete_turn(entry(4), entry(2));
        }
        if (purpose == 18 || purpose == 19) complete_turn(run_in1, loser1);
        if (purpose == 19 && run_in2 != 0) complete_turn(run_in2, loser1);
      }
      break;
    }
    case 7:
      // Finish 3 to 8 names the turner as slot finish - 2, so finish 5 turns slot 3 on the first
      // loser. Layouts 8 and 11 reach slot 8 only for match type 1, and layout 11 maps finishes 16
      // and 17 to slots 9 and 10.
      if (f >= 3 && f <= 8) complete_turn(entry(f - 2), loser1);
      break;
    case 8:
      if (s.match_type == 1 && f >= 3 && f <= 10) complete_turn(entry(f - 2), loser1);
      break;
    case 11:
      if (s.match_type != 1) break;
      if (f >= 3 && f <= 10) complete_turn(entry(f - 2), loser1);
      if (f == 16) complete_turn(entry(9), loser1);
      if (f == 17) complete_turn(entry(10), loser1);
      break;
    case 1:
      if (purpose == 5) {
        if (f == 3 || a == 5 || a == 33) complete_turn(run_in1, loser1);
        if (f == 4 || f == 13 || a == 4) complete_turn(run_in1, winner);
      }
      // Under aftermath 19 the winner turns with no target, so he is measured against himself.
      if (purpose == 10) complete_turn(winner, a == 19 ? int16_t{0} : loser1);
      if (purpose == 11) {
        if (one_of(a, {7, 11, 20, 22})) complete_turn(loser1, winner);
        if (one_of(a, {5, 9, 12})) complete_turn(loser1, run_in1);
        if (one_of(a, {2, 3, 19})) complete_turn(loser1, 0);
      }
      if (a == 26 && purpose == 31) complete_turn(run_in2, run_in1);
      break;
    default:
      break;
  }
}

void ShowEngine::interview_turns() {
  // Only a segment with purpose 3 turns anyone here; its style picks which slots turn on which.
  if (match_rec.purpose != 3) return;
  switch (match_rec.style) {
    case 1:
      complete_turn(entry(1), entry(2));
      break;
    case 2:
      complete_turn(entry(1), entry(3));
      complete_turn(entry(2), entry(4));
      break;
    case 3:
      complete_turn(entry(2), entry(3));
      break;
    case 4:
      complete_turn(entry(2), entry(4));
      complete_turn(entry(3), entry(5));
      break;
    default:
      break;
  }
}

void ShowEngine::angle_turns() {
  // Only style 4 has turns here. The match type decides who turns on whom, and a target of 0 means
  // a turn without an opponent.
  if (match_rec.style != 4) return;
  const int16_t type = match_rec.match_type;
  if (one_of(type, {1, 2, 5, 18, 22, 24, 25, 27, 28, 29, 30})) {
    complete_turn(entry(1), entry(2));
  } else if (one_of(type, {3, 4, 9})) {
    complete_turn(entry(1), entry(3));
    complete_turn(entry(2), entry(4));
  } else if (one_of(type, {6, 7, 19, 20, 21, 26, 31, 32, 33})) {
    complete_turn(entry(1), 0);
  } else if (type == 8) {
    complete_turn(entry(1), entry(3));
    complete_turn(entry(2), entry(3));
  } else if (type == 10 || type == 11) {
    complete_turn(entry(1), 0);
    complete_turn(entry(2), 0);
  } else if (type == 14 || type == 15) {
    // Kicked out of the stable: they turn on its leader.
    check_stable_leader();
    // The leader is read from stb_rec after check_stable_leader has run.
    const int16_t leader = stb_rec.leader;
    complete_turn(entry(1), leader);
    if (type == 15) complete_turn(entry(2), leader);
  } else if (type == 16 || type == 23) {
    complete_turn(entry(1), entry(3));
  } else if (type == 17) {
    complete_turn(entry(1), entry(5));
    complete_turn(entry(2), entry(6));
  }
}

}  // namespace show
