#include "narration/flows/match_narration.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "narration/aftermath/post_match.h"
#include "narration/aftermath/run_ins.h"
#include "narration/commentary/dispatch.h"
#include "narration/endings/endings.h"
#include "narration/finishes/finishes.h"
#include "narration/finishes/interference.h"
#include "narration/flows/flows.h"
#include "narration/flows/spots.h"

namespace narration {

namespace {

// ---- Who a booked match names --------------------------------------------------

// The workers of the tables below. W the winner, L the first loser, P1 to P4
// the first four participants, R1 and R2 the run-ins, A1 and A2 the attackers
// after the bell, G the guest referee, W2 and L2 the winner's and the loser's
// partners in a tag match. The rest belong to the tag scenes after the bell:
// LP the loser's partner and LT1-LT2 the loser's team, both read from the
// participants whatever the finish; XT1-XT2 the other team; VT1-VT2 the team
// beaten down after a run-in (the loser's, the winner's after a DQ through
// interference) and OT1-OT2 the team beside it; T the target of a run-in on
// one worker.
//
// Matches of more than two sides or bigger teams add: P5 to P10 the next
// participants; E2 and E3 the second and third workers out; W3 to W5 and L3
// to L5 the winner's and the loser's further team-mates; EP2 and EP3 the
// partners of E2 and E3 (LP that of L); X the third worker of a three-way
// match, X1-X2 the two others of a four-way match or the third team of a
// three-team match; O1 to O6 the teams that did not win a ladder match, in
// the order they are named; V the worker the finish is told on; TC the worker
// who turns on his team. `none` passes the id 0.
enum Label {
  W, L, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, R1, R2, A1, A2, G, W2, L2, LP, LT1, LT2, XT1, XT2, VT1, VT2, OT1,
  OT2, T, E2, E3, W3, W4, W5, L3, L4, L5, EP2, EP3, X, X1, X2, O1, O2, O3, O4, O5, O6, V, TC, none
};

// A worker a routine is given, and whether the booking must have set him for
// the scene to be told: a routine that meets id 0 would name "Error".
struct Who {
  enum class Need { always, never, after_run_in };
  Label label;
  Need need = Need::always;
  Who(Label l) : label(l), need(l == none ? Need::never : Need::always) {}  // NOLINT: a table lists bare labels
  Who(Label l, Need n) : label(l), need(n) {}
};
// A worker the routine may be given as 0 (it tells the scene without him).
Who maybe(Label l) { return {l, Who::Need::never}; }
// An ending's interferer: named only when the finish is a run-in (3 or 4).
Who interferer(Label l) { return {l, Who::Need::after_run_in}; }

// The place of a partner in a tag match, where the participant places 0 and
// 1 hold one team and 2 and 3 the other.
constexpr int partner_place(int place) { return place ^ 1; }

// The finishes that end a match without a winner.
bool no_winner_finish(int finish) { return finish == 6 || finish == 7 || finish == 8 || finish == 15; }

class Cast {
 public:
  explicit Cast(const core::SegmentRecord& s) : finish(s.finish), aftermath(s.aftermath), match_type(s.match_type) {
    ids_[W] = s.winner_id;
    ids_[L] = s.loser_ids[0];
    for (int k = 0; k < 10; ++k) ids_[P1 + k] = s.participants[static_cast<std::size_t>(k)];
    ids_[R1] = s.run_in1;
    ids_[R2] = s.run_in2;
    ids_[A1] = s.attacker1;
    ids_[A2] = s.attacker2;
    ids_[G] = s.referee_id;
    if (s.style == 2) tag_teams();
    if (s.style >= 3) sides(s);
  }

  int16_t operator[](const Who& who) const { return ids_[who.label]; }
  // True when every worker the scene needs was booked.
  bool has(const Who& who) const {
    switch (who.need) {
      case Who::Need::never: return true;
      case Who::Need::after_run_in: return (finish != 3 && finish != 4) || ids_[who.label] != 0;
      case Who::Need::always: break;
    }
    return ids_[who.label] != 0;
  }

  const int16_t finish, aftermath, match_type;

 private:
  int16_t place(int p) const { return ids_[P1 + p]; }
  // The participant place (0 on) of a worker among the first `places`, the
  // last that holds him; -1 when he is not among them.
  int place_of(int16_t id, int places = 4) const {
    int found = -1;
    for (int p = 0; p < places; ++p) {
      if (id != 0 && place(p) == id) found = p;
    }
    return found;
  }
  void set_team(Label first, Label second, int any_place_of_team) {
    if (any_place_of_team < 0) return;
    const int lead = any_place_of_team & ~1;
    ids_[first] = place(lead);
    ids_[second] = place(lead + 1);
  }

  // The pairs of a tag match: P1-P2 against P3-P4.
  void tag_teams() {
    const int w = place_of(ids_[W]), l = place_of(ids_[L]);
    if (!no_winner_finish(finish)) {
      if (w >= 0) ids_[W2] = place(partner_place(w));
      if (l >= 0) ids_[L2] = place(partner_place(l));
    }
    if (l >= 0) ids_[LP] = place(partner_place(l));
    set_team(LT1, LT2, l);
    set_team(XT1, XT2, l < 0 ? -1 : 2 - (l & 2));
    const int victims = finish == 13 ? w : l;
    set_team(VT1, VT2, victims);
    set_team(OT1, OT2, victims < 0 ? -1 : 2 - (victims & 2));
    if ((aftermath >= 21 && aftermath <= 24) || (aftermath >= 31 && aftermath <= 34)) {
      ids_[T] = place((aftermath - 1) % 10);
    }
  }

  // Who plays which part in a match of layout 3 to 11.
  void sides(const core::SegmentRecord& s) {
    ids_[E2] = s.loser_ids[1];
    ids_[E3] = s.loser_ids[2];
    ids_[V] = ids_[L];
    if (finish >= 3 && finish <= 12) ids_[TC] = place(finish - 3);
    switch (s.style) {
      case 3:
        for (int p = 0; p < 3; ++p) {
          if (place(p) != ids_[W] && place(p) != ids_[L]) ids_[X] = place(p);
        }
        if (match_type == 1) ids_[V] = ids_[E2];
        break;
      case 4: pairs(3); break;
      case 5: {
        int other = X1;
        for (int p = 0; p < 4; ++p) {
          if (place(p) != ids_[W] && place(p) != ids_[L] && other <= X2) ids_[other++] = place(p);
        }
        if (match_type == 1) ids_[V] = ids_[E3];
        break;
      }
      case 6: pairs(4); break;
      case 7: listed_mates(three_a_side_mates, 6); break;
      case 8: teams_of(4); break;
      case 10:
        if (match_type == 2) listed_mates(two_against_three_mates, 5);
        break;
      case 11: teams_of(5); break;
      default: break;
    }
  }

  // Teams of two: the partners of the winner and of the workers out, the
  // third team of three, and the teams that did not win, named by the
  // winner's team (the first team takes its place in the list).
  void pairs(int teams) {
    const auto partner = [&](Label of, Label is) {
      const int p = place_of(ids_[of], 2 * teams);
      if (p >= 0) ids_[is] = place(partner_place(p));
    };
    partner(W, W2);
    partner(L, LP);
    partner(E2, EP2);
    partner(E3, EP3);
    int winners = -1;
    for (int t = 0; t < teams; ++t) {
      const int16_t lead = place(2 * t);
      if (lead != 0 && (lead == ids_[W] || lead == ids_[W2])) winners = t;
      if (lead != ids_[W] && lead != ids_[W2] && lead != ids_[L] && lead != ids_[LP]) {
        ids_[X1] = lead;
        ids_[X2] = place(2 * t + 1);
      }
    }
    if (winners < 0) return;
    for (int t = 1; t < teams; ++t) {
      const int team = t == winners ? 0 : t;
      ids_[O1 + 2 * (t - 1)] = place(2 * team);
      ids_[O1 + 2 * (t - 1) + 1] = place(2 * team + 1);
    }
  }

  // Two teams of `size`: the winner's and the loser's team-mates in
  // participant order, the worker's own place taken by his team's last.
  void teams_of(int size) {
    const auto mates = [&](Label of, Label first_mate, Label second_mate) {
      const int p = place_of(ids_[of], 2 * size);
      if (p < 0) return;
      const int lead = p - p % size;
      for (int k = 0; k < size - 1; ++k) {
        ids_[(k == 0 ? first_mate : second_mate + k - 1)] = place(lead + k == p ? lead + size - 1 : lead + k);
      }
    };
    mates(W, W2, W3);
    mates(L, L2, L3);
  }

  // Team-mates given place by place: for the worker in each place, his two
  // team-mates (-1 none) on the winner's and on the loser's side.
  struct Mates {
    std::array<std::array<int, 2>, 6> winner, loser;
  };
  static constexpr Mates three_a_side_mates{{{{1, 2}, {0, 2}, {0, 1}, {4, 5}, {3, 5}, {3, 4}}},
                                            {{{1, 2}, {0, 2}, {1, 0}, {4, 5}, {5, 3}, {3, 4}}}};
  // Handicap: the pair P1-P2 against the trio P3-P5.
  static constexpr Mates two_against_three_mates{{{{1, -1}, {0, -1}, {3, 4}, {2, 4}, {2, 3}, {-1, -1}}},
                                                 {{{1, -1}, {0, -1}, {3, 4}, {4, 2}, {2, 3}, {-1, -1}}}};
  void listed_mates(const Mates& mates, int places) {
    const auto set = [&](Label of, const std::array<std::array<int, 2>, 6>& by_place, Label first, Label second) {
      const int p = place_of(ids_[of], places);
      if (p < 0) return;
      const auto& [a, b] = by_place[static_cast<std::size_t>(p)];
      if (a >= 0) ids_[first] = place(a);
      if (b >= 0) ids_[second] = place(b);
    };
    set(W, mates.winner, W2, W3);
    set(L, mates.loser, L2, L3);
  }

  std::array<int16_t, none + 1> ids_{};
};

// What a piece of the match may change besides its text.
struct Effects {
  std::string& road_report;
  int16_t& match_crowd;
};

// ---- The tables -------------------------------------------------------------------

// One routine called on the workers of its labels.
struct Call {
  std::vector<Who> workers;
  std::function<std::string(const Cast&, Effects&)> tell;
};

template <class... Params, class... Labels>
Call said(std::string (*routine)(Params...), Labels... labels) {
  static_assert(sizeof...(Params) == sizeof...(Labels), "one label for every worker the routine takes");
  return {{Who(labels)...}, [routine, ... who = Who(labels)](const Cast& c, Effects&) { return routine(c[who]...); }};
}

// A routine that reads a worker of the segment for itself, besides those it
// is given.
Call reading(Who worker, Call call) {
  call.workers.push_back(worker);
  return call;
}

// A bad fall decides the match; the loser may be hurt.
Call bad_fall(Label winner, Label loser, Label partner, Label loser_partner) {
  return {{winner, loser, partner, loser_partner}, [=](const Cast& c, Effects& e) {
            return finish_sick_bump(core::match_rec, c[winner], c[loser], c[partner], c[loser_partner],
                                    e.road_report);
          }};
}
// Someone runs in and the match is thrown out; it may baffle the crowd.
Call no_contest(Label first, Label second, Label run_in) {
  return {{first, second, run_in}, [=](const Cast& c, Effects& e) {
            return finish_no_contest(c[first], c[second], c[run_in], e.match_crowd);
          }};
}
Call no_contest_tag(Label first, Label second, Label run_in, Label first_outside, Label second_outside) {
  return {{first, second, run_in, first_outside, second_outside}, [=](const Cast& c, Effects& e) {
            return finish_no_contest_tag(c[first], c[second], c[run_in], c[first_outside], c[second_outside],
                                         e.match_crowd);
          }};
}

// A row: the codes it is for, when it applies besides, and what it tells (one
// routine, or two one after the other). Every row whose test holds is told,
// in the order of the table.
struct Row {
  struct Codes {
    Codes(int code) : first(code), last(code) {}  // NOLINT: a table lists bare codes
    Codes(int from, int to) : first(from), last(to) {}
    int first, last;
  };
  Codes codes;
  bool (*when)(const Cast&);
  std::vector<Call> calls;
};

bool always(const Cast&) { return true; }
bool no_winner(const Cast& c) { return no_winner_finish(c.finish); }
bool with_winner(const Cast& c) { return !no_winner(c); }
bool not_bad_fall(const Cast& c) { return c.finish != 10; }
bool bad_fall_finish(const Cast& c) { return c.finish == 10; }
bool one_run_in(const Cast& c) { return c[R2] == 0; }
bool two_run_ins(const Cast& c) { return c[R2] != 0; }
bool one_attacker(const Cast& c) { return c[A2] == 0; }
bool two_attackers(const Cast& c) { return c[A2] != 0; }
// Whom the finish's run-in sided with: the winner (an interference), or the
// loser (a botched interference, a DQ through interference, or the run-in
// whose win was reversed).
bool run_in_for_winner(const Cast& c) { return c.finish == 3; }
bool run_in_for_loser(const Cast& c) { return c.finish == 4 || c.finish == 13 || c.finish == 17; }
bool dq_run_in(const Cast& c) { return c.finish == 13; }
bool partner_turned(const Cast& c) { return c.finish == 12; }
bool partner_kept(const Cast& c) { return c.finish != 12; }

// The text of every row for `code`, each piece appended in turn. A row that
// would name a worker the booking left empty tells nothing.
std::string told(const std::vector<Row>& rows, int code, const Cast& cast, Effects& effects) {
  std::string text;
  for (const Row& row : rows) {
    if (code < row.codes.first || code > row.codes.last || !row.when(cast)) continue;
    bool cast_complete = true;
    for (const Call& call : row.calls) {
      for (const Who& who : call.workers) cast_complete = cast_complete && cast.has(who);
    }
    if (!cast_complete) continue;
    for (const Call& call : row.calls) text += call.tell(cast, effects);
  }
  return text;
}

// ---- One against one --------------------------------------------------------------

// Match types: 1 Singles, 2 Submission, 3 Iron Man, 4 Hardcore, 5 Cage, 6 Texas
// Death, 7 Last Man Standing, 8 Falls Count Anywhere, 9 Ladder, 10 Tables, 11
// Bra and Panties, 12 I Quit, 13 First Blood, 14 Inferno, 15 Devil's Cage, 16
// High Incident, 17 Barbed Wire, 18 Death Match, 19 Buck Naked, 20 Guest Referee.
const std::vector<Row>& singles_flows() {
  static const std::vector<Row> rows{
      {1, no_winner, {said(flow_1v1_no_winner, P1, P2)}},
      {1, with_winner, {said(flow_1v1_singles, W, L)}},
      {20, no_winner, {said(flow_1v1_no_winner, P1, P2)}},
      {20, with_winner, {said(flow_1v1_singles, W, L)}},
      {2, always, {said(flow_1v1_basic, W, L)}},
      {3, always, {said(flow_1v1_iron_man, W, L)}},
      {4, always, {said(flow_1v1_hardcore, W, L)}},
      {5, always, {said(flow_1v1_cage, W, L)}},
      {6, always, {said(flow_1v1_texas_death, W, L)}},
      {7, always, {said(flow_1v1_last_man_standing, W, L)}},
      {8, always, {said(flow_1v1_falls_count_anywhere, W, L)}},
      {9, always, {said(flow_1v1_ladder, W, L)}},
      {10, always, {said(flow_1v1_tables, W, L)}},
      {11, always, {said(flow_1v1_basic, W, L)}},
      {12, always, {said(flow_1v1_basic, W, L)}},
      {13, always, {said(flow_1v1_basic, W, L)}},
      {14, always, {said(flow_1v1_inferno, W, L)}},
      {15, always, {said(flow_1v1_basic, W, L)}},
      {16, always, {said(flow_1v1_high_incident, W, L)}},
      {17, always, {said(flow_1v1_barbed_wire, W, L)}},
      {18, always, {said(flow_1v1_death_match, W, L)}},
      {19, always, {said(flow_1v1_basic, W, L)}},
  };
  return rows;
}

// The match types won by their own rule; the finish table is not read for them.
const std::vector<Row>& singles_endings() {
  static const std::vector<Row> rows{
      {2, always, {said(end_submission, W, L, interferer(R1))}},
      {5, always, {said(end_cage, W, L, interferer(R1))}},
      {6, always, {said(end_texas_death, W, L, interferer(R1))}},
      {7, not_bad_fall, {said(end_last_man_standing, W, L, interferer(R1))}},
      {9, not_bad_fall, {reading(interferer(R1), said(end_ladder, W, L))}},
      {10, always, {said(end_tables, W, L, interferer(R1), none)}},
      {11, always, {said(end_bra_and_panties, W, L, interferer(R1))}},
      {12, not_bad_fall, {said(end_i_quit, W, L, interferer(R1))}},
      {13, always, {said(end_first_blood, W, L, interferer(R1))}},
      {19, always, {said(end_buck_naked, W, L, interferer(R1))}},
      {7, bad_fall_finish, {bad_fall(W, L, none, none)}},
      {9, bad_fall_finish, {bad_fall(W, L, none, none)}},
      {12, bad_fall_finish, {bad_fall(W, L, none, none)}},
  };
  return rows;
}

bool ends_by_finish_code(int match_type) {
  switch (match_type) {
    case 1: case 3: case 4: case 8: case 14: case 15: case 16: case 17: case 18: case 20: return true;
    default: return false;
  }
}

// The singles finish form's codes; 9, 11 and 12 are not offered there.
const std::vector<Row>& singles_finishes() {
  static const std::vector<Row> rows{
      {1, always, {said(finish_clean, W, L)}},
      {2, always, {said(finish_count_out, W, L)}},
      {3, always, {said(finish_interference, R1, L, W)}},
      {4, always, {said(finish_botched_interference, R1, W, L)}},
      {5, always, {said(finish_cheating, W, L)}},
      {6, always, {said(finish_double_dq, P1, P2)}},
      {7, always, {said(finish_double_count_out, P1, P2)}},
      {8, always, {no_contest(P1, P2, R1)}},
      {10, always, {bad_fall(W, L, none, none)}},
      {13, always, {said(finish_dq_interference, R1, W, L)}},
      {14, always, {said(finish_dq, W, L)}},
      {15, always, {said(finish_time_limit)}},
      {16, always, {said(finish_reversed_dq, W, L)}},
      // The run-in beats the eventual winner, whose loss is then reversed.
      {17, always, {said(finish_interference, R1, W, L), said(reverse_decision, L)}},
      {18, always, {said(finish_referee_attack, G, L, W)}},
      {19, always, {said(finish_quick_count, G, L, W)}},
      {20, always, {said(finish_unfair_dq, G, L, W)}},
  };
  return rows;
}

// The singles aftermath form's codes. Code 25 after the reversed decision
// with a run-in (finish 17) tells nothing, as it does after any finish but 3
// and 13; so do the saves of 26 and 27 after a finish without a run-in.
const std::vector<Row>& singles_aftermaths() {
  static const std::vector<Row> rows{
      {2, always, {said(aftermath_attacks_referee, L)}},
      {3, always, {said(aftermath_temper_tantrum, L)}},
      {4, always, {said(aftermath_run_in, R1, P1)}},
      {5, always, {said(aftermath_run_in, R1, P2)}},
      {6, always, {said(aftermath_chair_rampage, R1, P1, P2)}},
      {7, always, {said(aftermath_revenge_attack, L, W)}},
      {8, always, {said(aftermath_beat_down, W, L)}},
      {9, always, {said(aftermath_revenge_attack, L, R1)}},
      {10, always, {said(aftermath_two_on_one, W, R1, L)}},
      {11, always, {said(aftermath_two_on_one, L, R1, W)}},
      {12, always, {said(aftermath_revenge_attack, L, R1)}},
      {13, always, {said(aftermath_chair_rampage, R1, P1, P2)}},
      {14, always, {said(aftermath_two_on_one, P2, R1, P1)}},
      {15, always, {said(aftermath_two_on_one, P1, R1, P2)}},
      {16, always, {said(aftermath_two_on_one, P1, P2, R1)}},
      {17, always, {said(aftermath_three_way_brawl, P1, P2, R1)}},
      {18, always, {said(aftermath_loser_leaves, L, W, maybe(R1))}},
      {19, always, {said(aftermath_handshake, W, L)}},
      {20, always, {said(aftermath_handshake, P2, P1)}},
      {{21, 22}, always, {said(aftermath_handshake, W, L)}},
      {23, always, {said(aftermath_brawl_to_back, P1, P2)}},
      {24, always, {said(aftermath_winner_leaves, W, L, maybe(R1))}},
      {25, run_in_for_winner, {said(aftermath_continues_assault, R1, L)}},
      {25, dq_run_in, {said(aftermath_continues_assault, R1, W)}},
      {26, run_in_for_loser, {said(aftermath_save, R2, L, R1, W)}},
      {26, run_in_for_winner, {said(aftermath_save, R2, W, R1, L)}},
      {27, run_in_for_loser, {said(aftermath_failed_save, R2, L, R1, W)}},
      {27, run_in_for_winner, {said(aftermath_failed_save, R2, W, R1, L)}},
      {28, always, {said(aftermath_handshake, P1, P2)}},
      {29, always, {said(aftermath_fights_both_off, W, L, R1)}},
      {30, always, {said(aftermath_fights_both_off, L, W, R1)}},
      {31, always, {said(aftermath_victory_celebration, W)}},
      {32, always, {said(aftermath_revenge_attack, W, R1)}},
      {33, always, {said(aftermath_thank_helper, W, R1)}},
      {34, always, {said(aftermath_guest_ref_beat_down, G, L)}},
      {35, always, {said(aftermath_guest_ref_attacked, L, G)}},
      {36, always, {said(aftermath_failed_run_in, R1, P1)}},
      {37, always, {said(aftermath_failed_run_in, R1, P2)}},
  };
  return rows;
}

// ---- Two against two --------------------------------------------------------------

// Match types: 1 Tag, 2 Hardcore, 3 Cage, 4 Ladder, 5 Tables, 6 Guest Referee.
// A stipulation match without a winner leaves the partners unset: its flow
// finds them in the teams.
const std::vector<Row>& tag_flows() {
  static const std::vector<Row> rows{
      {1, no_winner, {said(flow_2v2_no_winner, P1, P2, P3, P4)}},
      {1, with_winner, {said(flow_2v2_tag, W, W2, L, L2)}},
      {6, no_winner, {said(flow_2v2_no_winner, P1, P2, P3, P4)}},
      {6, with_winner, {said(flow_2v2_tag, W, W2, L, L2)}},
      {2, always, {said(flow_2v2_hardcore, W, maybe(W2), L, maybe(L2))}},
      {3, always, {said(flow_2v2_cage, W, maybe(W2), L, maybe(L2))}},
      {4, always, {said(flow_2v2_ladder, W, maybe(W2), L, maybe(L2))}},
      {5, always, {said(flow_2v2_tables, W, maybe(W2), L, maybe(L2))}},
  };
  return rows;
}

const std::vector<Row>& tag_endings() {
  static const std::vector<Row> rows{
      {3, always, {said(end_tag_cage, W, W2, L, L2, interferer(R1), maybe(R2))}},
      {4, not_bad_fall, {reading(interferer(R1), said(end_tag_ladder, W, W2, L, L2))}},
      {4, bad_fall_finish, {bad_fall(W, L, W2, L2)}},
      {5, partner_kept, {said(end_tables, W, L, interferer(R1), maybe(R2))}},
      // The partner who turns takes the run-in's place.
      {5, partner_turned, {said(end_tables, W, L, L2, none)}},
  };
  return rows;
}

bool tag_ends_by_finish_code(int match_type) { return match_type != 3 && match_type != 4 && match_type != 5; }

// The tag finish form's codes; 9 is recorded by the form but never offered.
const std::vector<Row>& tag_finishes() {
  static const std::vector<Row> rows{
      {1, always, {said(finish_clean_tag, W, W2, L)}},
      {2, always, {said(finish_count_out, W, L)}},
      {3, one_run_in, {said(finish_interference, R1, L, W)}},
      {3, two_run_ins, {said(finish_pair_interference, R1, R2, L, W)}},
      {4, one_run_in, {said(finish_botched_interference, R1, W, L)}},
      {4, two_run_ins, {said(finish_pair_botched_interference, R1, R2, W, L)}},
      {5, always, {said(finish_cheating, W, L)}},
      {6, always, {said(line_chaos_dq, P1, P2, P3, P4)}},
      {7, always, {said(finish_double_count_out_tag, P1, P2, P3, P4)}},
      // The two legal workers, the run-in, then the partners brawling outside.
      {8, always, {no_contest_tag(P1, P3, R1, P2, P4)}},
      {10, always, {bad_fall(W, L, W2, L2)}},
      {11, always, {said(line_clothesline_miss, L, L2, W), said(finish_clean, W, L)}},
      {12, always, {said(finish_backstab, L, L2, W)}},
      {13, two_run_ins, {said(finish_pair_dq_interference, R1, R2, W, W2, L)}},
      {13, one_run_in, {said(finish_dq_interference, R1, W, L)}},
      {14, always, {said(finish_dq, W, L)}},
      {15, always, {said(finish_time_limit)}},
      {16, always, {said(finish_reversed_dq, W, L)}},
      {17, one_run_in, {said(finish_interference, R1, W, L), said(reverse_decision, L)}},
      {17, two_run_ins, {said(finish_pair_interference, R1, R2, W, L), said(reverse_decision, L)}},
      {18, always, {said(finish_referee_attack, G, L, W)}},
      {19, always, {said(finish_quick_count, G, L, W)}},
      {20, always, {said(finish_unfair_dq, G, L, W)}},
  };
  return rows;
}

// The tag aftermath form's codes.
const std::vector<Row>& tag_aftermaths() {
  static const std::vector<Row> rows{
      {2, always, {said(aftermath_team_revenge_attack, L, L2, W, W2)}},
      {3, always, {said(aftermath_team_beat_down, W, W2, L, L2)}},
      {4, always, {said(aftermath_partner_turn, P1, P2)}},
      {5, always, {said(aftermath_partner_turn, P2, P1)}},
      {6, always, {said(aftermath_partner_turn, P3, P4)}},
      {7, always, {said(aftermath_partner_turn, P4, P3)}},
      {8, always, {said(aftermath_continued_brawling, P1, P2, P3, P4)}},
      {9, always, {said(aftermath_team_beat_down, P1, P2, P3, P4)}},
      {10, always, {said(aftermath_team_beat_down, P3, P4, P1, P2)}},
      {11, always, {said(aftermath_pair_continues_assault, R1, R2, VT1, VT2)}},
      {12, always, {said(aftermath_three_on_two, OT1, OT2, R1, VT1, VT2)}},
      {13, always, {said(aftermath_team_revenge_attack, LT1, LT2, R1, none)}},
      {14, always, {said(aftermath_team_revenge_attack, LT1, LT2, R1, R2)}},
      {15, always, {said(aftermath_three_team_brawl, P1, P2, P3, P4, R1, R2)}},
      {16, always, {said(aftermath_losers_argue, LP, L)}},
      {17, always, {said(aftermath_three_on_one, L, LP, XT1, XT2)}},
      {18, always, {said(aftermath_team_save, A1, maybe(A2), R1, maybe(R2))}},
      {19, always, {said(aftermath_failed_team_save, A1, maybe(A2), R1, maybe(R2))}},
      {20, always, {said(aftermath_teams_brawl_to_back, P1, P2, P3, P4)}},
      {{21, 24}, one_attacker, {said(aftermath_run_in, A1, T)}},
      {{21, 24}, two_attackers, {said(aftermath_pair_run_in, A1, A2, T)}},
      {25, always, {said(aftermath_run_in_on_team, A1, maybe(A2), P1, P2)}},
      {26, always, {said(aftermath_run_in_on_team, A1, maybe(A2), P3, P4)}},
      {27, always, {said(aftermath_run_in_on_both_teams, A1, maybe(A2), P1, P2, P3, P4)}},
      {28, always, {said(aftermath_team_celebration, XT1, XT2)}},
      {29, always, {said(aftermath_guest_ref_beat_down, G, L)}},
      {30, always, {said(aftermath_guest_ref_attacked, L, G)}},
      {{31, 34}, one_attacker, {said(aftermath_failed_run_in, A1, T)}},
      {{31, 34}, two_attackers, {said(aftermath_failed_pair_run_in, A1, A2, T)}},
      {35, always, {said(aftermath_failed_run_in_on_team, A1, maybe(A2), P1, P2)}},
      {36, always, {said(aftermath_failed_run_in_on_team, A1, maybe(A2), P3, P4)}},
  };
  return rows;
}

// ---- Three sides and more, bigger teams, battle royals ------------------------------

// The flows of these layouts leave out the spots of a worker who is not
// there (an empty place, a team-mate not found): only the winner and the
// loser must be booked for the body of the match to be told.

// Every match type of a layout whose flow is the same whatever the type.
const Row::Codes any_type{-32768, 32767};

bool clean(const Cast& c) { return c.finish == 1; }
bool not_clean(const Cast& c) { return c.finish != 1; }
bool not_first_type(const Cast& c) { return c.match_type != 1; }
bool single_worker_won(const Cast& c) { return c.match_type == 1 && c[W] == c[P1]; }
bool second_worker_won(const Cast& c) { return c.match_type == 1 && c[W] == c[P2]; }
bool third_worker_won(const Cast& c) { return c.match_type == 1 && c[W] == c[P3]; }
bool single_worker_lost(const Cast& c) { return c[W] != c[P1]; }
bool pair_won(const Cast& c) { return c[W] == c[P1] || c[W] == c[P2]; }
bool trio_won(const Cast& c) { return !pair_won(c); }
bool second_type(const Cast& c) { return c.match_type == 2; }

bool every_type(int) { return true; }
bool no_type(int) { return false; }

const std::vector<Row>& no_rows() {
  static const std::vector<Row> rows;
  return rows;
}

// The three- and four-way finish form's codes, told on V.
const std::vector<Row>& three_way_finishes() {
  static const std::vector<Row> rows{
      {1, always, {said(finish_clean, W, V)}},
      {3, always, {said(finish_interference, R1, V, W)}},
      {4, always, {said(finish_botched_interference, R1, W, V)}},
      {5, always, {said(finish_cheating, W, V)}},
      {16, always, {said(finish_reversed_dq, W, V)}},
      {17, always, {said(finish_interference, R1, W, V), said(reverse_decision, V)}},
  };
  return rows;
}

// Layout 3, one against one against one. Match types: 1 Elimination, 2
// Triangle, 3 Hardcore, 4 Cage; the finish is told on the second worker out
// of an elimination match, else on the loser.
const std::vector<Row>& three_way_flows() {
  static const std::vector<Row> rows{
      {1, always, {said(flow_1v1v1_elimination, W, L, maybe(E2))}},
      {2, always, {said(flow_1v1v1_triangle, W, L, maybe(X))}},
      {3, always, {said(flow_1v1v1_hardcore, W, L, maybe(X))}},
      {4, always, {said(flow_1v1v1_cage, W, L, maybe(X))}},
  };
  return rows;
}
const std::vector<Row>& three_way_endings() {
  static const std::vector<Row> rows{
      {4, clean, {said(line_cage_escape, W)}},
      {4, not_clean, {said(end_cage, W, L, interferer(R1))}},
  };
  return rows;
}

// Layout 4, three teams of two. Match types: 1 Elimination, 2 Triangle, 3
// Ladder, 4 Ladder Chaos; the finish code is not read.
const std::vector<Row>& three_team_flows() {
  static const std::vector<Row> rows{
      {1, always, {said(flow_2v2v2_elimination, W, maybe(W2), L, maybe(LP), maybe(E2), maybe(EP2))}},
      {2, always, {said(flow_2v2v2_triangle, W, maybe(W2), L, maybe(LP), maybe(X1), maybe(X2))}},
      {3, always, {said(flow_2v2v2_ladder, W, maybe(W2), maybe(O1), maybe(O2), maybe(O3), maybe(O4))}},
      {4, always, {said(flow_2v2v2_tlc, W, maybe(W2), maybe(O1), maybe(O2), maybe(O3), maybe(O4))}},
  };
  return rows;
}
const std::vector<Row>& three_team_endings() {
  static const std::vector<Row> rows{
      {1, always, {said(finish_clean, W, E2)}},
      {2, always, {said(finish_clean, W, L)}},
      {{3, 32767}, always, {said(end_team_ladder, W, W2)}},
  };
  return rows;
}

// Layout 5, four workers each on his own. Match types: 1 Elimination, 2 4
// Corners; the finish is told on the third worker out of an elimination
// match, else on the loser.
const std::vector<Row>& four_way_flows() {
  static const std::vector<Row> rows{
      {1, always, {said(flow_1v1v1v1_elimination, W, L, maybe(E2), maybe(E3))}},
      {2, always, {said(flow_1v1v1v1_four_corners, W, L, maybe(X1), maybe(X2))}},
  };
  return rows;
}

// Layout 6, four teams of two. Match types: 1 Elimination, 2 Ladder Chaos; the
// finish code is not read.
const std::vector<Row>& four_team_flows() {
  static const std::vector<Row> rows{
      {1, always, {said(flow_2v2v2v2_elimination,
                        W, maybe(W2), L, maybe(LP), maybe(E2), maybe(EP2), maybe(E3), maybe(EP3))}},
      {2, always, {said(flow_2v2v2v2_tlc,
                        W, maybe(W2), maybe(O1), maybe(O2), maybe(O3), maybe(O4), maybe(O5), maybe(O6))}},
  };
  return rows;
}
const std::vector<Row>& four_team_endings() {
  static const std::vector<Row> rows{
      {1, always, {said(finish_clean, W, E3)}},
      {2, always, {said(end_team_ladder, W, W2)}},
  };
  return rows;
}

// Layout 7, three against three: one flow whatever the type.
const std::vector<Row>& three_a_side_flows() {
  static const std::vector<Row> rows{
      {any_type, always, {said(flow_3v3_tag, W, maybe(W2), maybe(W3), L, maybe(L2), maybe(L3))}},
  };
  return rows;
}
// The 3 vs 3 finish form's codes; 3 to 8 are participants 1 to 6 turning.
const std::vector<Row>& three_a_side_finishes() {
  static const std::vector<Row> rows{
      {1, always, {said(finish_clean, W, L)}},
      {2, always, {said(finish_cheating, W, L)}},
      {{3, 8}, always, {said(finish_backstab, L, TC, W)}},
      {9, always, {said(finish_interference, R1, L, W)}},
      {10, always, {said(finish_botched_interference, R1, W, L)}},
      {11, always, {said(finish_dq_interference, R1, W, L)}},
      {12, always, {said(finish_reversed_dq, W, L)}},
      {13, always, {said(finish_interference, R1, W, L), said(reverse_decision, L)}},
  };
  return rows;
}

// The 4 vs 4 and 5 vs 5 finish forms' codes: 3 to 10 are participants 1 to 8
// turning, and the 5 vs 5 form's 16 and 17 participants 9 and 10.
const std::vector<Row>& team_finishes() {
  static const std::vector<Row> rows{
      {1, always, {said(finish_clean, W, L)}},
      {2, always, {said(finish_cheating, W, L)}},
      {{3, 10}, always, {said(finish_backstab, L, TC, W)}},
      {11, always, {said(finish_interference, R1, L, W)}},
      {12, always, {said(finish_botched_interference, R1, W, L)}},
      {13, always, {said(finish_dq_interference, R1, W, L)}},
      {14, always, {said(finish_reversed_dq, W, L)}},
      {15, always, {said(finish_interference, R1, W, L), said(reverse_decision, L)}},
      {16, always, {said(finish_backstab, L, P9, W)}},
      {17, always, {said(finish_backstab, L, P10, W)}},
  };
  return rows;
}
// The Cage Siege ending closes every match of big teams but the tag match.
const std::vector<Row>& team_cage_endings() {
  static const std::vector<Row> rows{{any_type, not_first_type, {said(end_team_cage, W, L)}}};
  return rows;
}
bool tag_type(int match_type) { return match_type == 1; }
bool not_cage_type(int match_type) { return match_type != 4; }

// Layout 8, four against four. Match types: 1 Tag, 2 Survivor, 3 Cage Siege.
const std::vector<Row>& four_a_side_flows() {
  static const std::vector<Row> rows{
      {1, always, {said(flow_4v4_tag, W, maybe(W2), maybe(W3), maybe(W4), L, maybe(L2), maybe(L3), maybe(L4))}},
      {2, always, {said(flow_4v4_falls)}},
      {3, always, {said(flow_4v4_team_cage, W, maybe(W2), maybe(W3), maybe(W4), L, maybe(L2), maybe(L3), maybe(L4))}},
  };
  return rows;
}

// Layout 11, five against five. Match types: 1 Tag, 2 Cage Siege, 3 Survivor.
const std::vector<Row>& five_a_side_flows() {
  static const std::vector<Row> rows{
      {1, always, {said(flow_5v5_tag,
                        W, maybe(W2), maybe(W3), maybe(W4), maybe(W5), L, maybe(L2), maybe(L3), maybe(L4), maybe(L5))}},
      {2, always, {said(flow_5v5_team_cage,
                        W, maybe(W2), maybe(W3), maybe(W4), maybe(W5), L, maybe(L2), maybe(L3), maybe(L4), maybe(L5))}},
      {3, always, {said(flow_5v5_falls)}},
  };
  return rows;
}

// Layout 9, battle royals. Match types: 1 Grand Melee, 2 20 Man Battle
// Royal, 3 10 Man Battle Royal; the flow tells the whole match.
const std::vector<Row>& battle_royal_flows() {
  static const std::vector<Row> rows{
      {1, always, {said(flow_battle_royal_entries)}},
      {{2, 3}, always, {said(flow_battle_royal)}},
  };
  return rows;
}

// Layout 10, handicap matches. Match types: 1 "1 vs 2" (P1 alone against P2
// and P3), 2 "2 vs 3" (P1-P2 against P3-P5).
const std::vector<Row>& handicap_flows() {
  static const std::vector<Row> rows{
      {1, single_worker_won, {said(flow_handicap_1v2_single_wins, P1, maybe(P2), maybe(P3))}},
      {1, single_worker_lost, {reading(W, said(flow_handicap_1v2_pair_wins, P1, maybe(P3), maybe(P2)))}},
      {2, pair_won, {said(flow_handicap_2v3_pair_wins, W, maybe(W2), L, maybe(L2), maybe(L3))}},
      {2, trio_won, {said(flow_handicap_2v3_trio_wins, L, maybe(L2), W, maybe(W2), maybe(W3))}},
  };
  return rows;
}
bool handicap_type(int match_type) { return match_type == 1 || match_type == 2; }
// The handicap finish form's codes.
const std::vector<Row>& handicap_finishes() {
  static const std::vector<Row> rows{
      {1, single_worker_won, {said(finish_clean, W, L)}},
      {1, second_worker_won, {said(finish_clean_tag, P2, P3, P1)}},
      {1, third_worker_won, {said(finish_clean_tag, P3, P2, P1)}},
      {1, second_type, {said(finish_clean, W, L)}},
      {2, always, {said(finish_interference, R1, L, W)}},
      {3, always, {said(finish_botched_interference, R1, W, L)}},
      {4, always, {said(finish_cheating, W, L)}},
  };
  return rows;
}

// ---- A whole match ----------------------------------------------------------------

// The tables of a layout, and the match types whose booked finish is told.
struct Layout {
  const std::vector<Row>& flows;
  const std::vector<Row>& endings;
  bool (*ends_by_finish_code)(int match_type);
  const std::vector<Row>& finishes;
  const std::vector<Row>& aftermaths;
  int iron_man;  // the match type closed by "END OF BOUT. " (-1 none)
};

// The flow, the ending or the finish, the Iron Man's close, the scene after
// the bell: each appended in turn.
std::string told_match(const Layout& layout, const Cast& cast, Effects& effects) {
  std::string text = told(layout.flows, cast.match_type, cast, effects);
  text += told(layout.endings, cast.match_type, cast, effects);
  if (layout.ends_by_finish_code(cast.match_type)) text += told(layout.finishes, cast.finish, cast, effects);
  if (cast.match_type == layout.iron_man) text += "END OF BOUT. ";
  text += told(layout.aftermaths, cast.aftermath, cast, effects);
  return text;
}

}  // namespace

std::string narrate_match(std::string& road_report, int16_t& match_crowd) {
  // Layouts 1 to 11; only the one against one and the tag match have a scene
  // after the bell.
  static const std::array<Layout, 11> layouts{{
      {singles_flows(), singles_endings(), ends_by_finish_code, singles_finishes(), singles_aftermaths(), 3},
      {tag_flows(), tag_endings(), tag_ends_by_finish_code, tag_finishes(), tag_aftermaths(), -1},
      {three_way_flows(), three_way_endings(), not_cage_type, three_way_finishes(), no_rows(), -1},
      {three_team_flows(), three_team_endings(), no_type, no_rows(), no_rows(), -1},
      {four_way_flows(), no_rows(), every_type, three_way_finishes(), no_rows(), -1},
      {four_team_flows(), four_team_endings(), no_type, no_rows(), no_rows(), -1},
      {three_a_side_flows(), no_rows(), every_type, three_a_side_finishes(), no_rows(), -1},
      {four_a_side_flows(), team_cage_endings(), tag_type, team_finishes(), no_rows(), -1},
      {battle_royal_flows(), no_rows(), no_type, no_rows(), no_rows(), -1},
      {handicap_flows(), no_rows(), handicap_type, handicap_finishes(), no_rows(), -1},
      {five_a_side_flows(), team_cage_endings(), tag_type, team_finishes(), no_rows(), -1},
  }};
  const int style = core::match_rec.style;
  if (style < 1 || style > 11) return {};
  const Cast cast(core::match_rec);
  Effects effects{road_report, match_crowd};
  return told_match(layouts[static_cast<std::size_t>(style - 1)], cast, effects);
}

}  // namespace narration
