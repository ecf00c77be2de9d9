// What a segment does to the player's feuds: the feud between the workers
// who face each other lifts the crowd, the segment moves its heat, and the
// outcome is counted in one side's tallies. Every feud a segment touches is
// marked as featured, so it does not cool at the end of an event. All of
// these work on the open "feudinfo.dat" and write a changed slot at once.
#include <algorithm>
#include <array>
#include <string>

#include "core/globals.h"
#include "core/mail.h"
#include "core/random.h"
#include "core/reaction_mails.h"
#include "core/record_file.h"
#include "core/text.h"
#include "show/engine/arithmetic.h"
#include "show/engine/show_engine.h"

using namespace core;

namespace show {

namespace {

// Tests on the feud in feud_rec. Worker 0 is nobody and never in a feud.
bool in_team1(int16_t w) { return w != 0 && (feud_rec.wres1 == w || feud_rec.wres2 == w); }
bool in_team2(int16_t w) { return w != 0 && (feud_rec.wres3 == w || feud_rec.wres4 == w); }
bool is_singles() { return feud_rec.singles != 0; }
bool singles_between(int16_t a, int16_t b) { return in_team1(a) && in_team1(b); }
bool tag_between(int16_t a, int16_t b) { return (in_team1(a) && in_team2(b)) || (in_team2(a) && in_team1(b)); }
// The feud between a and b: a singles feud of the two, or a tag feud with
// them on opposite sides.
bool feud_between(int16_t a, int16_t b) { return is_singles() ? singles_between(a, b) : tag_between(a, b); }

// Side 1 is credited when the worker is wres1 (singles) or in team 1 (tag).
bool side1_of(int16_t w) { return is_singles() ? feud_rec.wres1 == w : in_team1(w); }

int16_t raised(int16_t value) { return to_i16(value + 1); }

// The heat moves toward a target: up to four steps down, then up to four up,
// each on the heat as already changed. The raising steps stop at their
// ceilings (a heat of 100 everywhere for a match).
void move_heat(int target, const std::array<int, 4>& ceilings) {
  int heat = feud_rec.heat;
  if (heat > target) heat -= 1;
  if (heat - 5 > target) heat -= 2;
  if (heat - 10 > target) heat -= 3;
  if (heat - 15 > target) heat -= 4;
  if (heat < target && heat < ceilings[0]) heat += 1;
  if (heat + 5 < target && heat < ceilings[1]) heat += 2;
  if (heat + 10 < target && heat < ceilings[2]) heat += 3;
  if (heat + 15 < target && heat < ceilings[3]) heat += 4;
  feud_rec.heat = clamp_rating(heat);
}

constexpr std::array<int, 4> no_ceiling{32767, 32767, 32767, 32767};
constexpr std::array<int, 4> talk_ceiling{90, 86, 79, 75};

// A one-sided feud loses heat: a side with many clean wins, or one far ahead
// of a side that has won cleanly at least once.
void heat_balance() {
  const FeudRecord& f = feud_rec;
  int heat = f.heat;
  if (f.clean_wins1 > 8) heat -= 2;
  if (f.clean_wins2 > 8) heat -= 2;
  if (f.clean_wins1 + f.cheap_wins1 > f.clean_wins2 + f.cheap_wins2 + 5 && f.clean_wins2 != 0) heat -= 5;
  if (f.clean_wins2 + f.cheap_wins2 > f.clean_wins1 + f.cheap_wins1 + 5 && f.clean_wins1 != 0) heat -= 5;
  feud_rec.heat = clamp_rating(heat);
}

}  // namespace

namespace {

// Visits the feud slots from 1, each read into feud_rec; `act` answers true
// to stop. Empty slots are passed over.
template <typename Act>
void visit_feuds(Act act) {
  for (int32_t slot = 1; slot <= feud_count; ++slot) {
    if (!read_record(feud_stem, slot)) return;
    if (feud_rec.wres1 == 0) continue;
    if (act(slot)) return;
  }
}

}  // namespace

void ShowEngine::mark_feud(int32_t slot) {
  if (slot >= 1 && slot <= 8) feud_featured[static_cast<std::size_t>(slot - 1)] = true;
}

// The crowd warms to a feud hotter than its reaction, up to the heat.
void ShowEngine::lift_crowd_to_heat() {
  if (match_crowd >= feud_rec.heat) return;
  match_crowd = to_i16(std::min<int>(match_crowd + 5 + random_number(5), feud_rec.heat));
}

void ShowEngine::feud_crowd_lift(int16_t a, int16_t b) {
  visit_feuds([&](int32_t slot) {
    if (!feud_between(a, b)) return false;
    mark_feud(slot);
    lift_crowd_to_heat();
    return true;
  });
}

void ShowEngine::tag_feud_crowd_lift(int16_t a1, int16_t a2, int16_t b1, int16_t b2) {
  visit_feuds([&](int32_t slot) {
    if (is_singles()) return false;
    const bool found = (in_team1(a1) && in_team1(a2) && in_team2(b1) && in_team2(b2)) ||
                       (in_team2(a1) && in_team2(a2) && in_team1(b1) && in_team1(b2));
    if (!found) return false;
    mark_feud(slot);
    lift_crowd_to_heat();
    return true;
  });
}

// The match moves the heat of the feud between its first two entrants
// toward the match's overall rating.
void ShowEngine::update_feud_heat() {
  const int target = match_overall(match_quality, match_crowd);
  const int16_t a = match_rec.participants[0];
  const int16_t b = match_rec.participants[1];
  visit_feuds([&](int32_t slot) {
    if (!feud_between(a, b)) return false;
    mark_feud(slot);
    move_heat(target, no_ceiling);
    write_record(feud_stem, slot);
    return true;
  });
}

// Talk moves every feud between the two toward a target drawn from the
// crowd's reaction; talk alone cannot make a feud red hot.
void ShowEngine::interview_feud_heat(int16_t a, int16_t b) {
  const int target = std::min(100, whole(0.85 * match_crowd + random_number(15)) + 15);
  visit_feuds([&](int32_t slot) {
    if (!feud_between(a, b)) return false;
    mark_feud(slot);
    move_heat(target, talk_ceiling);
    write_record(feud_stem, slot);
    return false;
  });
}

void ShowEngine::touch_feud(int16_t a, int16_t b) {
  if (a == 0 || b == 0) return;
  visit_feuds([&](int32_t slot) {
    const bool found = is_singles() ? (feud_rec.wres1 == a && feud_rec.wres2 == b) ||
                                          (feud_rec.wres1 == b && feud_rec.wres2 == a)
                                    : tag_between(a, b);
    if (found) mark_feud(slot);
    return false;
  });
}

void ShowEngine::record_feud_win(int16_t winner, int16_t loser, bool clean) {
  visit_feuds([&](int32_t slot) {
    if (!feud_between(winner, loser)) return false;
    const bool side1 = side1_of(winner);
    int16_t& tally = clean ? (side1 ? feud_rec.clean_wins1 : feud_rec.clean_wins2)
                           : (side1 ? feud_rec.cheap_wins1 : feud_rec.cheap_wins2);
    tally = raised(tally);
    heat_balance();
    if (is_singles()) mark_feud(slot);
    write_record(feud_stem, slot);
    return true;
  });
}

void ShowEngine::record_interview_win(int16_t speaker, int16_t target) {
  visit_feuds([&](int32_t slot) {
    if (!feud_between(speaker, target)) return false;
    int16_t& tally = side1_of(speaker) ? feud_rec.other_wins1 : feud_rec.other_wins2;
    tally = raised(tally);
    heat_balance();
    if (is_singles()) mark_feud(slot);
    write_record(feud_stem, slot);
    return true;
  });
}

void ShowEngine::record_tag_interview_win(int16_t speaker1, int16_t speaker2, int16_t target1, int16_t target2) {
  visit_feuds([&](int32_t slot) {
    bool found = false;
    bool side1 = false;
    if (is_singles()) {
      found = (in_team1(speaker1) || in_team1(speaker2)) && (in_team1(target1) || in_team1(target2));
      side1 = feud_rec.wres1 == speaker1 || feud_rec.wres1 == speaker2;
    } else {
      found = ((in_team1(speaker1) || in_team1(speaker2)) && (in_team2(target1) || in_team2(target2))) ||
              ((in_team2(speaker1) || in_team2(speaker2)) && (in_team1(target1) || in_team1(target2)));
      side1 = in_team1(speaker1) || in_team1(speaker2);
    }
    if (!found) return false;
    int16_t& tally = side1 ? feud_rec.other_wins1 : feud_rec.other_wins2;
    tally = raised(tally);
    heat_balance();
    if (is_singles()) mark_feud(slot);
    write_record(feud_stem, slot);
    return true;
  });
}

void ShowEngine::record_ambush(int16_t attacker, int16_t victim) {
  visit_feuds([&](int32_t slot) {
    if (!feud_between(attacker, victim)) return false;
    int16_t& tally = side1_of(attacker) ? feud_rec.ambush_wins1 : feud_rec.ambush_wins2;
    tally = raised(tally);
    if (is_singles()) mark_feud(slot);
    write_record(feud_stem, slot);
    return true;
  });
}

// Tag feuds only: two attackers on one team and a victim on the other, or
// one attacker against a whole team.
void ShowEngine::record_tag_ambush(int16_t attacker, int16_t partner, int16_t victim, int16_t victim_partner) {
  visit_feuds([&](int32_t slot) {
    if (is_singles()) return false;
    bool found = false;
    if (partner != 0) {
      found = (in_team1(attacker) && in_team1(partner) && in_team2(victim)) ||
              (in_team2(attacker) && in_team2(partner) && in_team1(victim));
    } else {
      found = (in_team1(attacker) && in_team2(victim) && in_team2(victim_partner)) ||
              (in_team2(attacker) && in_team1(victim) && in_team1(victim_partner));
    }
    if (!found) return false;
    int16_t& tally = in_team1(attacker) ? feud_rec.ambush_wins1 : feud_rec.ambush_wins2;
    tally = raised(tally);
    write_record(feud_stem, slot);
    return true;
  });
}

// ---- The end of a feud -----------------------------------------------------------------

namespace {

// What the workers of a feud say about it, by the verdict on it.
enum class Verdict { none, short_feud, comeback, long_feud, one_sided };

// Tag teams' words, for the team of side 1 and the team of side 2, when side
// 1 won and when side 2 won.
struct TagWords {
  const char* side1_won_team1;
  const char* side1_won_team2;
  const char* side2_won_team1;
  const char* side2_won_team2;
};

TagWords tag_words(Verdict v) {
  switch (v) {
    case Verdict::short_feud: {
      const char* mine = "Such a short feud has done us no favours at all. ";
      const char* theirs = "Why waste time with such a short 'feud'? No effort was put into booking it. ";
      return {mine, theirs, mine, theirs};
    }
    case Verdict::comeback:
      return {"The previous feud was excellent. ", "That last feud was well booked, thank you. ",
              "Great feud, thanks for booking it. ", "That last feud ruled, we hope the next one is just as good! "};
    case Verdict::long_feud:
      return {"The last feud was well booked, and has really helped us both. Thanks! ", nullptr, nullptr,
              "Great feud, that helped both us and our opponents get over. "};
    case Verdict::one_sided:
      return {nullptr, "That last feud was terrible for us, it has hurt our image. ",
              "That last feud sucked, we were much better off before. ", nullptr};
    default:
      return {nullptr, nullptr, nullptr, nullptr};
  }
}

// Singles workers' reactions: wres1 and wres2, when side 1 won and when side
// 2 won (0: no mail).
struct SinglesReactions {
  int16_t side1_won_wres1, side1_won_wres2, side2_won_wres1, side2_won_wres2;
};

SinglesReactions singles_reactions(Verdict v) {
  switch (v) {
    case Verdict::short_feud:
      return {14, 15, 14, 15};
    case Verdict::comeback:
      return {16, 17, 20, 21};
    case Verdict::long_feud:
      return {18, 0, 0, 22};
    case Verdict::one_sided:
      return {0, 19, 23, 0};
    default:
      return {0, 0, 0, 0};
  }
}

}  // namespace

// A match booked to end a feud: the whole feud is judged by its tallies,
// its workers gain or lose overness by the verdict and say what they
// thought of it, and the slot is emptied.
void ShowEngine::feud_end_reviews() {
  feud_ending = true;
  const int16_t p1 = match_rec.participants[0], p2 = match_rec.participants[1];
  const int16_t p3 = match_rec.participants[2], p4 = match_rec.participants[3];
  int32_t found = 0;
  visit_feuds([&](int32_t slot) {
    if (is_singles()) {
      const bool among = (feud_rec.wres1 == p1 || feud_rec.wres1 == p2) && (feud_rec.wres2 == p1 || feud_rec.wres2 == p2);
      if (among) found = slot;
    } else if ((in_team1(p1) && in_team1(p2) && in_team2(p3) && in_team2(p4)) ||
               (in_team2(p1) && in_team2(p2) && in_team1(p3) && in_team1(p4))) {
      found = slot;
    }
    return found != 0;
  });
  if (found == 0) {
    feud_ending = false;
    return;
  }
  FeudRecord f = feud_rec;
  mark_feud(found);
  const bool singles = is_singles();
  const int t1 = f.clean_wins1 + f.cheap_wins1 + f.other_wins1 + f.ambush_wins1;
  const int t2 = f.clean_wins2 + f.cheap_wins2 + f.other_wins2 + f.ambush_wins2;
  const std::array<int16_t, 4> workers{f.wres1, f.wres2, f.wres3, f.wres4};
  const int count = singles ? 2 : 4;
  // Side 1 is wres1 (singles) or wres1 and wres2 (tag).
  auto on_side1 = [&](int k) { return singles ? k == 0 : k < 2; };
  std::array<int, 4> d{};
  auto everyone = [&](int change) {
    for (int k = 0; k < count; ++k) d[static_cast<std::size_t>(k)] += change;
  };

  Verdict verdict = Verdict::none;
  const int16_t winner = match_rec.winner_id;
  const bool side1_won = singles ? winner == f.wres1 : (winner == f.wres1 || winner == f.wres2);
  if (t1 + t2 < 4) {
    everyone(-5);
    verdict = Verdict::short_feud;
  } else {
    const int tw = side1_won ? t1 : t2, tl = side1_won ? t2 : t1;
    const int clean_w = side1_won ? f.clean_wins1 : f.clean_wins2;
    const int cheap_l = side1_won ? f.cheap_wins2 : f.cheap_wins1;
    auto sides = [&](int won, int lost) {
      for (int k = 0; k < count; ++k) d[static_cast<std::size_t>(k)] += on_side1(k) == side1_won ? won : lost;
    };
    sides(2, -2);
    if (f.cheap_wins1 == 0 && f.cheap_wins2 == 0) everyone(-3);
    if (tw + 5 < tl && tw == 1 && clean_w == 1 && cheap_l > 3) {
      everyone(7);
      verdict = Verdict::comeback;
    } else if (t1 + t2 > (singles ? 12 : 13)) {
      sides(7, singles && side1_won ? 5 : 4);
      verdict = Verdict::long_feud;
    } else if (t1 == t2) {
      everyone(singles ? 4 : 3);
    } else if (singles ? tw > tl + 5 : tw + 5 > tl) {
      sides(4, -7);
      verdict = Verdict::one_sided;
    } else if (tw + 5 < tl) {
      everyone(3);
    }
  }

  // Their verdicts in the inbox.
  if (singles) {
    const SinglesReactions r = singles_reactions(verdict);
    const int16_t to1 = side1_won ? r.side1_won_wres1 : r.side2_won_wres1;
    const int16_t to2 = side1_won ? r.side1_won_wres2 : r.side2_won_wres2;
    if (to1 != 0) worker_reaction_mail(lookup_wres_name(f.wres1), to1, "None");
    if (to2 != 0) worker_reaction_mail(lookup_wres_name(f.wres2), to2, "None");
  } else {
    const TagWords w = tag_words(verdict);
    const char* team1 = side1_won ? w.side1_won_team1 : w.side2_won_team1;
    const char* team2 = side1_won ? w.side1_won_team2 : w.side2_won_team2;
    if (team1 != nullptr) add_mail(trim(lookup_team_name(f.wres1, f.wres2)), team1, "None");
    if (team2 != nullptr) add_mail(trim(lookup_team_name(f.wres3, f.wres4)), team2, "None");
  }

  // A minor feud (slots 4 to 8) can only do so much good.
  for (int k = 0; k < count; ++k) {
    int& change = d[static_cast<std::size_t>(k)];
    if (found >= 4) change = std::min(change, 4);
    const int16_t id = workers[static_cast<std::size_t>(k)];
    if (change > 0) change_overness(id, to_i16(change), true);
    if (change < 0) change_overness(id, to_i16(-change), false);
  }

  f.wres1 = f.wres2 = f.wres3 = f.wres4 = 0;
  feud_rec = f;
  write_record(feud_stem, found);
  feud_ending = false;
}

// A feud left alone cools: now and then it loses a tenth of its heat.
void ShowEngine::feud_decay(int16_t slot) {
  if (slot > feud_count || !read_record(feud_stem, slot)) return;
  if (random_number(3) == 2) feud_rec.heat = to_i16(std::max(0, feud_rec.heat - whole(feud_rec.heat * 0.1)));
  write_record(feud_stem, slot);
}

}  // namespace show
