#include "booking/tag_after_forms.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "booking/participant_dialog.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/teams.h"
#include "core/text.h"

using namespace core;

namespace {

// The four workers of the tag match: team 1 is entries 0 and 1, team 2 entries 2 and 3.
std::array<int16_t, 4> tag_workers() {
  return {match_rec.participants[0], match_rec.participants[1], match_rec.participants[2], match_rec.participants[3]};
}

// The winner is in team 1 (else team 2 won).
bool team1_won() { return match_rec.winner_id == match_rec.participants[0] || match_rec.winner_id == match_rec.participants[1]; }

std::string full_name(int16_t id) { return wres_id_to_name_open(id); }

// Scenes that bring workers in after the match, the first of them in Run In #1.
constexpr std::initializer_list<int16_t> attacker_scenes{18, 19, 21, 22, 23, 24, 25, 26, 27,
                                                         31, 32, 33, 34, 35, 36};

}  // namespace

// ---- The aftermath of a tag match ---------------------------------------------------------

frmBook2vs2After::frmBook2vs2After()
    : CodeStep("frmBook2vs2After", "Book Step 8",
               {{"lblstyle", "Aftermath", "cmbafter", "What happens after the match"},
                {"lblrun1", "Run In #1", "lstrun1", "Who will run in on this match", true},
                {"lblrun2", "Run In #2", "lstrun2", "", true}}) {}

void frmBook2vs2After::clear_fields() {
  match_rec.attacker1 = 0;
  match_rec.attacker2 = 0;
  match_rec.aftermath = 0;
}

void frmBook2vs2After::fill_lists() { fill_aftermaths(); }

void frmBook2vs2After::fill_run_ins() {
  const auto p = tag_workers();
  CodeStep::fill_run_ins({p[0], p[1], p[2], p[3], match_rec.run_in1, match_rec.run_in2, match_rec.referee_id});
}

void frmBook2vs2After::fill_aftermaths() {
  fill_run_ins();
  const MatchRoles r = match_roles();
  const auto p = tag_workers();
  const int16_t f = match_rec.finish;
  clear_codes();
  if (open_file(wres_stem)) {
    const std::string t1 = team_name(p[0], p[1]), t2 = team_name(p[2], p[3]);
    const bool first_won = team1_won();
    const std::string& wt = first_won ? t1 : t2;
    const std::string& lt = first_won ? t2 : t1;
    const std::string rt = r.r1 != 0 && r.r2 != 0 ? team_name(r.r1, r.r2) : std::string();
    if (r.w != 0) {
      offer(28, wt + " celebrate");
      if (f != 12) {
        offer(2, lt + " get revenge");
        offer(3, lt + " get beaten down");
        // A worker of the losing pair who is ready to turn may turn on his partner.
        for (std::size_t k = first_won ? 2 : 0, last = k + 2; k < last; ++k) {
          if (find_wres(p[k]) && wres_rec.turn_prepared == -1) {
            offer(static_cast<int16_t>(4 + k), trim(wres_rec.name) + " turns");
          }
        }
        offer(16, "Losers Argue");
      } else {
        offer(17, "Three-on-one assault");
      }
      if (f == 3) {
        if (r.r2 != 0) {
          offer(11, rt + " continue assault");
        } else {
          offer(12, "Three-on-two on " + lt);
        }
      }
      if (is_one_of(f, {4, 17})) {
        if (r.r2 != 0) {
          offer(14, lt + " attack " + rt);
        } else {
          offer(13, lt + " attack " + full_name(r.r1));
        }
      }
      if (is_one_of(f, {13, 17})) {
        if (r.r2 != 0) {
          offer(11, rt + " continue assault");
        } else {
          offer(12, "Three-on-two on " + wt);
        }
      }
      if (is_one_of(f, {3, 4, 13, 17})) {
        offer(18, "Run in for the save");
        offer(19, "Run in for failed save attempt");
      }
      if (is_one_of(f, {18, 19, 20})) {
        offer(29, full_name(r.ref) + " beats down " + full_name(r.l));
        offer(30, full_name(r.l) + " attacks " + full_name(r.ref));
      }
    } else {
      offer(8, "Continue brawling");
      offer(9, t1 + " beat-down " + t2);
      offer(10, t2 + " beat-down " + t1);
    }
    if (r.r2 != 0 && is_one_of(f, {3, 4, 8, 13})) offer(15, "Three team brawl");
    if (r.r1 == 0 && r.r2 == 0) {
      // Each worker, then each team.
      const std::array<std::string, 6> targets{full_name(p[0]), full_name(p[1]), full_name(p[2]),
                                               full_name(p[3]), t1, t2};
      offer(20, "Brawl to the back");
      for (std::size_t k = 0; k < targets.size(); ++k) offer(static_cast<int16_t>(21 + k), "Run in attack on " + targets[k]);
      offer(27, "Run in attack on both teams");
      for (std::size_t k = 0; k < targets.size(); ++k) {
        offer(static_cast<int16_t>(31 + k), "Failed run in attack on " + targets[k]);
      }
    }
    close_file(wres_stem);
  }
  offer(1, "Nothing");
  main_list().set_list_index(main_list().list_count() - 1);
}

void frmBook2vs2After::cmddone_Click() {
  match_rec.aftermath = chosen_code();
  if (is_one_of(match_rec.aftermath, attacker_scenes)) {
    const std::string first = trim(lstrun1().text()), second = trim(lstrun2().text());
    if (first == "None" || first == second) {
      match_rec.aftermath = 0;
      refuse_booking(first == "None" ? "You must select someone to run in for this aftermath"
                                     : "You can't select the same person to run in twice!");
      return;
    }
    int16_t a1 = 0, a2 = 0;
    if (!picked_run_in(a1, 1) || !picked_run_in(a2, 2)) return;
    match_rec.attacker1 = a1;
    match_rec.attacker2 = a2;
  }
  report_booked(false);
}

// ---- The purpose of a tag match -----------------------------------------------------------

frmBook2vs2Purpose::frmBook2vs2Purpose() : PurposeStep("frmBook2vs2Purpose", "Continue Anyway?") {}

bool frmBook2vs2Purpose::turner(int16_t x) { return find_wres(x) && wres_rec.turn_prepared == -1; }

namespace {

// The worker with the id is in the file and has not debuted; "wrestler.dat" open.
bool new_worker(int16_t id) { return id != 0 && find_wres(id) && wres_rec.debuted == 0; }

// The worker a post-match attacker may turn against, by the aftermath; 0 for none.
int16_t attacked(const MatchRoles& r, const std::array<int16_t, 4>& p) {
  switch (match_rec.aftermath) {
    case 18: return r.r1;
    case 21:
    case 25: return p[0];
    case 22: return p[1];
    case 23:
    case 26: return p[2];
    case 24: return p[3];
    default: return 0;
  }
}

// The pairs whose feud continues in this match. A tag feud slot holding the
// four workers, or a run-in against one of them, always sets one of these
// pairs against each other.
std::vector<std::pair<int16_t, int16_t>> feuding_pairs(const MatchRoles& r, const std::array<int16_t, 4>& p) {
  std::vector<std::pair<int16_t, int16_t>> pairs{{p[0], p[1]}, {p[0], p[2]}, {p[0], p[3]},
                                                 {p[1], p[2]}, {p[1], p[3]}, {p[2], p[3]}};
  if (r.r1 != 0) {
    for (int16_t worker : p) {
      pairs.emplace_back(r.r1, worker);
      pairs.emplace_back(r.r2, worker);
    }
  }
  if (r.w == 0) return pairs;
  // After a win, the attackers with whom they went after and the guest
  // referee with the loser he decided the match against.
  struct Target {
    int16_t code1, code2;  // either scene
    int16_t target;
  };
  const std::array<Target, 10> targets{{{18, 19, r.r1},
                                        {18, 19, r.r2},
                                        {21, 25, p[0]},
                                        {22, 25, p[1]},
                                        {23, 26, p[2]},
                                        {24, 26, p[3]},
                                        {31, 35, p[0]},
                                        {32, 35, p[1]},
                                        {33, 36, p[2]},
                                        {34, 36, p[3]}}};
  for (int16_t attacker : {match_rec.attacker1, match_rec.attacker2}) {
    for (const Target& t : targets) {
      if (is_one_of(match_rec.aftermath, {t.code1, t.code2})) pairs.emplace_back(attacker, t.target);
    }
  }
  if (is_one_of(match_rec.finish, {18, 19, 20})) pairs.emplace_back(r.ref, r.l);
  return pairs;
}

// A tag feud slot holds all four workers of the match, whichever way round.
bool match_is_feud(const std::array<int16_t, 4>& p) {
  return some_feud_slot([&](const FeudRecord& slot) {
    if (slot.singles != 0) return false;
    const std::array<int16_t, 4> in_slot{slot.wres1, slot.wres2, slot.wres3, slot.wres4};
    return std::all_of(p.begin(), p.end(), [&](int16_t worker) {
      return std::find(in_slot.begin(), in_slot.end(), worker) != in_slot.end();
    });
  });
}

}  // namespace

void frmBook2vs2Purpose::fill_purposes() {
  const MatchRoles r = match_roles();
  const auto p = tag_workers();
  const int16_t f = match_rec.finish, a1 = match_rec.attacker1, a2 = match_rec.attacker2;
  // The feud slots are read before the worker file is opened: one file at a time.
  const bool feud = any_feud(feuding_pairs(r, p));
  const bool ends_feud = r.w != 0 && match_is_feud(p);
  if (!open_file(wres_stem)) return;
  // A pair's debut: the pair when neither has debuted, else the one who has not.
  auto debut = [&](int16_t x, int16_t y, int16_t both, int16_t x_code, int16_t y_code) {
    const bool x_new = new_worker(x), y_new = new_worker(y);
    if (x_new && y_new) {
      offer(both, "Debut " + team_name(x, y));
    } else if (y_new) {
      offer(y_code, "Debut " + full_name(y));
    } else if (x_new) {
      offer(x_code, "Debut " + full_name(x));
    }
  };
  debut(p[0], p[1], 22, 24, 25);
  debut(p[2], p[3], 23, 26, 27);
  if (r.r1 != 0 && r.r2 != 0) {
    debut(r.r1, r.r2, 28, 29, 30);
  } else if (new_worker(r.r1)) {
    offer(29, "Debut " + full_name(r.r1));
  }
  if (a1 != 0 && a2 != 0) {
    debut(a1, a2, 41, 39, 40);
  } else if (new_worker(a1)) {
    offer(39, "Debut " + full_name(a1));
  }

  offer(2, "Put " + team_name(p[0], p[1]) + " over");
  offer(3, "Put " + team_name(p[2], p[3]) + " over");
  for (std::size_t k = 0; k < 4; ++k) offer(static_cast<int16_t>(8 + k), "Put " + full_name(p[k]) + " over");
  offer(4, "Put on a good match");
  if (r.w == 0) offer(7, "Put both teams over");
  if (feud) offer(5, "Continue Feud");
  if (ends_feud) offer(6, "End Feud");

  // A partner who turned in the aftermath.
  if (match_rec.aftermath >= 4 && match_rec.aftermath <= 7) {
    offer(static_cast<int16_t>(match_rec.aftermath + 8), "Turn " + full_name(p[static_cast<std::size_t>(match_rec.aftermath - 4)]));
  }
  // A winning team that cheated, both ready to turn.
  if (f == 5) {
    if (turner(p[0]) && turner(p[1]) && team1_won()) offer(16, "Turn " + team_name(p[0], p[1]));
    if (turner(p[2]) && turner(p[3]) && (r.w == p[2] || r.w == p[3])) offer(17, "Turn " + team_name(p[2], p[3]));
  }
  // The run-ins: against the loser after interference, against the winner after it went wrong.
  auto turns_on = [&](int16_t x) {
    if (f == 3) return turner2(x, r.l);
    if (is_one_of(f, {4, 13})) return turner2(x, r.w);
    return false;
  };
  bool r1_turns = false;
  if (r.r1 != 0) {
    if (r.r2 == 0) offer(20, "Put " + full_name(r.r1) + " over");
    r1_turns = turns_on(r.r1);
    if (r1_turns) offer(18, "Turn " + full_name(r.r1));
  }
  if (r.r2 != 0) {
    offer(21, "Put " + team_name(r.r1, r.r2) + " over");
    const bool r2_turns = turns_on(r.r2);
    if (r2_turns) offer(33, "Turn " + full_name(r.r2));
    if (r1_turns && r2_turns) offer(19, "Turn " + team_name(r.r1, r.r2));
  }
  // The post-match attackers, against the worker they went after.
  const int16_t y = attacked(r, p);
  bool a1_turns = false;
  if (a1 != 0) {
    if (a2 == 0) offer(37, "Put " + full_name(a1) + " over");
    a1_turns = y != 0 && turner2(a1, y);
    if (a1_turns) offer(34, "Turn " + full_name(a1));
  }
  if (a2 != 0) {
    offer(38, "Put " + team_name(a1, a2) + " over");
    const bool a2_turns = y != 0 && turner2(a2, y);
    if (a2_turns) offer(35, "Turn " + full_name(a2));
    if (a1_turns && a2_turns) offer(36, "Turn " + team_name(a1, a2));
  }
  if (r.ref != 0 && r.w != 0 && is_one_of(f, {18, 19, 20}) && turner2(r.ref, r.l)) offer(43, "Turn " + full_name(r.ref));
  close_file(wres_stem);
}

Verdict frmBook2vs2Purpose::check_refusal() {
  const auto p = tag_workers();
  const int16_t w = match_rec.winner_id;
  if (match_rec.purpose != 6 || w == 0 || std::find(p.begin(), p.end(), w) == p.end()) return Verdict::accepted;
  std::vector<WrestlerRecord> rec;
  if (!read_workers({p[0], p[1], p[2], p[3]}, rec)) return Verdict::unjudged;
  const std::size_t won = team1_won() ? 0 : 2, lost = 2 - won;
  const int winners_over = rec[won].over + rec[won + 1].over;
  const int losers_over = rec[lost].over + rec[lost + 1].over;
  const int losers_attitude = rec[lost].attitude + rec[lost + 1].attitude;
  std::string sentence;
  if (losers_over - 40 > winners_over || (losers_over - 25 > winners_over && losers_attitude < 130)) {
    sentence = ": We are not losing this feud, they are not in our league.";
  } else if (losers_over > winners_over && losers_attitude < 100) {
    sentence = ": We are not losing this feud.";
  } else {
    return Verdict::accepted;
  }
  const std::vector<std::string> teams = ResultDialog::team_names(2);
  if (teams.size() != 2) return Verdict::unjudged;
  refusal_box(teams[lost / 2] + sentence);
  return Verdict::refused;
}
