#include "roster/feud_rules.h"

#include <algorithm>
#include <cstdlib>

#include "core/reaction_mails.h"

using namespace core;

namespace feud_rules {

// ---- Advice ----------------------------------------------------------------------

namespace {

struct Tallies {
  int t1, t2;  // battles won by each side
  int c1, c2;  // cheap wins
  int k1, k2;  // clean wins
};

Tallies tallies_of(const FeudRecord& f) {
  return {f.clean_wins1 + f.cheap_wins1 + f.other_wins1 + f.ambush_wins1,
          f.clean_wins2 + f.cheap_wins2 + f.other_wins2 + f.ambush_wins2,
          f.cheap_wins1,
          f.cheap_wins2,
          f.clean_wins1,
          f.clean_wins2};
}

// Side 2 far ahead with cheap wins only, side 1 yet to win: the stage is set
// for side 1's clean win (and the other way round).
bool set_up_for_side1(const Tallies& t) { return t.t2 > t.t1 + 5 && t.t1 == 0 && t.k1 == 0 && t.c2 >= 4; }
bool set_up_for_side2(const Tallies& t) { return t.t1 > t.t2 + 5 && t.t2 == 0 && t.k2 == 0 && t.c1 >= 4; }

std::string singles_advice(const Tallies& t, const AdviceNames& n) {
  const int total = t.t1 + t.t2;
  const int lead = t.t1 - t.t2;
  if (total < 4) return "You need to build this rivalry up more. Use matches, interviews and angles to heat things up.";
  if (t.c1 == 0 && t.c2 == 0)
    return "How about giving one worker a few victories by cheating? Good vs Evil always draws well.";
  if (set_up_for_side1(t))
    return "I like the way this has been set-up. Giving " + n.side1 +
           " the big clean victory would end the feud nicely.";
  if (set_up_for_side2(t))
    return "I like the way this has been set-up. Giving " + n.side2 +
           " the big clean victory would end the feud nicely.";
  if (total >= 13)
    return "This feud has been built up superbly. I'd end it with a gimmick match, then move both workers onto new "
           "feuds.";
  if (total >= 6 && t.t1 == t.t2)
    return "Nice evenly balanced feud, if this continues then both workers should benefit from it when you choose to "
           "end it.";
  if (t.t1 > t.t2 + 5)
    return "Giving " + n.side1 + " the win at this stage would give " + n.pronoun1 +
           "a huge lift, but seriously dent the popularity of " + n.side2 + "!";
  if (t.t2 > t.t1 + 5)
    return "Giving " + n.side2 + " the win at this stage would give " + n.pronoun2 +
           "a huge lift, but seriously dent the popularity of " + n.side1 + "!";
  if (lead >= -2 && lead <= 2 && total < 12)
    return "I'd either continue keeping the feud relatively even, or let one of the workers get a large advantage.";
  if (lead >= -2 && lead <= 2) return "I think this feud is about ready to be ended.";
  return "I'd keep developing this feud, it is getting interesting.";
}

std::string tag_advice(const Tallies& t, const AdviceNames& n) {
  const int total = t.t1 + t.t2;
  if (total < 4) return "You need to build this rivalry up more, it has barely begun.";
  if (t.c1 == 0 && t.c2 == 0)
    return "I'd give one of the teams a few cheap wins - clean-cut faces vs cheating heels always draws.";
  if (set_up_for_side1(t))
    return "This feud is poised perfectly for " + n.side1 + " to get a climatic clean victory to end the feud.";
  if (set_up_for_side2(t))
    return "This feud is poised perfectly for " + n.side2 + " to get a climatic clean victory to end the feud.";
  if (total >= 14)
    return "This feud has been built up well, i think we should end it with a big gimmick bout, then move both teams "
           "onto new feuds.";
  if (t.t1 == t.t2)
    return "A nice even feud - i'd let one team get slightly ahead, then have the other team win the feud-ending "
           "bout to even the score.";
  if (t.t2 < t.t1 + 5) return n.side2 + " would lose popularity if they lost the feud at this stage.";
  return n.side1 + " would lose popularity if they lost the feud at this stage.";
}

}  // namespace

std::string advice_pronoun(int16_t gender) { return gender == -1 ? "him " : "her "; }

std::string feud_advice_text(const FeudRecord& feud, const AdviceNames& names) {
  const Tallies t = tallies_of(feud);
  return feud.singles == -1 ? singles_advice(t, names) : tag_advice(t, names);
}

// ---- Ending a feud off camera ----------------------------------------------------

OffCameraPenalty off_camera_penalty_for(int16_t position) {
  switch (position) {
    case 1:
      return {25, 8, 85, 10, reaction::feud_ended_off_camera_main_event};
    case 2:
      return {20, 6, 70, 10, reaction::feud_ended_off_camera};
    case 3:
      return {10, 5, 60, 10, reaction::feud_ended_off_camera};
    default:
      return {};
  }
}

bool apply_off_camera_penalty(WrestlerRecord& w, const OffCameraPenalty& p) {
  const int over = w.over - p.over;
  const bool complains = p.over_below >= 0 && over < p.over_below;
  w.morale = static_cast<int16_t>(std::max(0, w.morale - p.morale));
  w.over = static_cast<int16_t>(std::max(0, over));
  if (complains) w.player_opinion = static_cast<int16_t>(std::max(0, w.player_opinion - p.opinion));
  return complains;
}

// ---- Refusals --------------------------------------------------------------------

namespace {

bool close_kind(int16_t kind) {
  return kind == relationship_kind::blood_relative || kind == relationship_kind::love ||
         kind == relationship_kind::loyalty;
}

}  // namespace

int16_t singles_relationship_level(RelationKind kind) {
  if (!kind) return 0;
  if (close_kind(*kind)) return 2;
  if (*kind == relationship_kind::friendship) return 1;
  return 0;
}

int16_t tag_relationship_level(RelationKind with_w3, RelationKind with_w4) {
  int sum = singles_relationship_level(with_w3);
  if (with_w4) {
    if (close_kind(*with_w4)) sum += 2;
    else if (*with_w4 == relationship_kind::friendship) sum += 1;
    else if (*with_w4 == relationship_kind::hate || *with_w4 == relationship_kind::dislike) sum -= 1;
  }
  if (sum > 2) return 2;
  if (sum >= 1) return 1;
  return 0;
}

Refusal judge_refusal(bool singles, const std::array<int16_t, 4>& over, int16_t level) {
  const int shift = 10 * level;
  Refusal r;
  if (singles) {
    const int o1 = over[0], o2 = over[1];
    int gap = 0;
    if (o2 - shift > o1 + 20) {
      r.refuser = r.speaker = 2;
      gap = o2 - shift - o1;
    } else if (o1 - shift > o2 + 20) {
      r.refuser = r.speaker = 1;
      gap = o1 - shift - o2;
    } else {
      return r;
    }
    r.penalty = gap > 60 ? 70 : gap > 40 ? 50 : 25;
    return r;
  }
  const int team1 = over[0] + over[1], team2 = over[2] + over[3];
  int gap = 0;
  if (team2 - shift > team1 + 30) {
    r.refuser = 2;
    r.speaker = over[2] >= over[3] ? 3 : 4;
    gap = team2 - shift - team1;
  } else if (team1 - shift > team2 + 30) {
    r.refuser = 1;
    r.speaker = over[0] >= over[1] ? 1 : 2;
    gap = team1 - shift - team2;
  } else {
    return r;
  }
  r.penalty = gap > 75 ? 75 : gap > 55 ? 50 : 25;
  return r;
}

// ---- Starting heat ---------------------------------------------------------------

int16_t disposition_code(const std::string& disposition) {
  if (disposition == "T") return 1;
  if (disposition == "H") return 2;
  return 0;
}

int position_heat_change(int gap) {
  if (gap == 0) return 5;
  int change = 0;
  if (gap > 1) change -= 5;
  if (gap > 2) change -= 5;
  if (gap > 3) change -= 5;
  if (gap > 4) change -= 15;
  return change;
}

int16_t feud_heat(bool singles, const std::array<HeatWorker, 4>& w) {
  constexpr int no_position = 25;  // a non-wrestler: the card plays no part
  const auto avg = [](int a, int b) { return (a + b) / 2; };
  int heat = 0;
  if (singles) {
    heat = std::min(w[0].over, w[1].over);
    if (std::abs(w[0].over - w[1].over) > 14) heat -= 10;
    if (w[0].disposition == w[1].disposition) heat -= 15;
    if (std::abs(w[0].disposition - w[1].disposition) == 2) heat += 5;
    if (w[0].position < no_position && w[1].position < no_position)
      heat += position_heat_change(std::abs(w[0].position - w[1].position));
  } else {
    heat = std::min(avg(w[0].over, w[1].over), avg(w[2].over, w[3].over));
    if (std::abs(w[0].disposition - w[1].disposition) == 2) heat -= 10;
    if (std::abs(w[2].disposition - w[3].disposition) == 2) heat -= 10;
    if (w[0].disposition == w[1].disposition && w[2].disposition == w[3].disposition &&
        w[0].disposition == w[2].disposition)
      heat -= 15;
    if (std::all_of(w.begin(), w.end(), [](const HeatWorker& k) { return k.position < no_position; }))
      heat += position_heat_change(
          std::abs(avg(w[0].position, w[1].position) - avg(w[2].position, w[3].position)));
  }
  return static_cast<int16_t>(std::clamp(heat, 0, 100));
}

}  // namespace feud_rules
