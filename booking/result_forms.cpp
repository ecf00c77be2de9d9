#include "booking/result_forms.h"

#include <algorithm>
#include <array>
#include <set>

#include "booking/participant_dialog.h"
#include "core/globals.h"
#include "core/text.h"

using namespace core;

namespace {

constexpr int16_t man = -1, woman = 0;

constexpr std::string_view worker_in_both = "A worker cannot both win and lose a match";
constexpr std::string_view same_bout = "The same worker cannot win and lose the same bout!";
constexpr std::string_view league_of_their_own = ": We are not losing this match to them.";

std::vector<int16_t> participants(int first, int last) {
  std::vector<int16_t> ids;
  for (int entry = first; entry <= last; ++entry) ids.push_back(match_rec.participants.at(static_cast<std::size_t>(entry - 1)));
  return ids;
}

// The winner W and the loser L of a one-on-one result, as written by Done.
bool read_winner_and_loser(std::vector<WrestlerRecord>& pair) {
  return read_workers({match_rec.winner_id, match_rec.loser_ids[0]}, pair);
}

// The loser's refusals when he is picked by name: losing to a woman, then,
// when he is the more popular, the gaps and his attitude. `one_only`: the
// first refusal ends the tests even when it is overridden. `larger_side`: he
// lost a handicap match from the larger side.
bool loser_refusals(const WrestlerRecord& w, const WrestlerRecord& l, bool one_only, bool larger_side) {
  bool ok = true, refused = false;
  auto open = [&] { return ok && !(one_only && refused); };
  auto refuse = [&](const std::string& sentence) {
    refused = true;
    ok = refusal_overridden(trim(l.name), sentence, l.creative_control != 0);
  };
  const std::string not_to_w = ": I am not losing this match to " + trim(w.name) + ".";
  if (open() && w.gender == woman && l.gender == man && l.attitude < 95) refuse(": I am not losing to a woman.");
  if (l.over > w.over) {
    if (open() && l.over - 30 > w.over) refuse(not_to_w);
    if (open() && l.over - 20 > w.over && l.attitude < 95) refuse(not_to_w);
    if (open() && l.over - 10 > w.over && l.attitude < 90) refuse(not_to_w);
    if (open() && l.attitude < 50) refuse(not_to_w);
  }
  if (larger_side && open() && l.over - 10 > w.over) {
    refuse(": I am not losing this handicap match to " + trim(w.name) + ".");
  }
  return ok;
}

// The pairs 1-2, 3-4, ... of `teams` teams: every team but the winners' may
// refuse, by the woman rule and the popularity gaps (`all_rules`; else only
// the gap above 30).
bool team_refusals(int teams, bool all_rules) {
  std::vector<WrestlerRecord> w;
  const std::vector<std::string> names = ResultDialog::team_names(teams);
  if (names.size() != static_cast<std::size_t>(teams) || !read_workers(participants(1, 2 * teams), w)) return false;
  std::vector<TeamFigures> team;
  int winners = -1;
  for (int k = 0; k < teams; ++k) {
    const auto first = static_cast<std::size_t>(2 * k);
    team.push_back(team_figures(w[first], w[first + 1], names[static_cast<std::size_t>(k)]));
    if (w[first].id == match_rec.winner_id || w[first + 1].id == match_rec.winner_id) winners = k;
  }
  if (winners < 0) return true;  // Done always writes one of the match's workers
  const TeamFigures& won = team[static_cast<std::size_t>(winners)];

  bool ok = true;
  for (int k = 0; k < teams && ok; ++k) {
    if (k == winners) continue;
    const TeamFigures& r = team[static_cast<std::size_t>(k)];
    auto refuse = [&](std::string_view sentence) { ok = refusal_overridden(r.name, sentence, r.creative != 0); };
    if (won.woman == woman && r.woman == man && r.attitude < 90) refuse(": We are not losing to a team containing a woman.");
    if (r.over <= won.over) continue;
    if (ok && r.over - 30 > won.over) refuse(league_of_their_own);
    if (!all_rules) continue;
    if (ok && r.over - 20 > won.over && r.attitude < 95) refuse(league_of_their_own);
    if (ok && r.over - 10 > won.over && r.attitude < 90) refuse(league_of_their_own);
    if (ok && r.attitude < 50) refuse(league_of_their_own);
  }
  return ok;
}

// Three or four workers each on his own, the winner picked and the others
// eliminated: each one but the winner, in participant order, may think
// himself the worthier winner or refuse to lose to a woman.
bool elimination_refusals(int workers) {
  std::vector<WrestlerRecord> w;
  if (!read_workers(participants(1, workers), w)) return false;
  const auto winner = std::find_if(w.begin(), w.end(), [](const WrestlerRecord& r) { return r.id == match_rec.winner_id; });
  if (winner == w.end()) return true;  // Done always writes one of the match's workers
  bool ok = true;
  for (const WrestlerRecord& p : w) {
    if (!ok) break;
    if (p.id == winner->id) continue;
    if (p.over - 20 > winner->over && p.attitude < 92) {
      ok = refusal_overridden(trim(p.name), ": I think i am a more worthy winner of this match.", p.creative_control != 0);
    }
    if (ok && p.gender == man && winner->gender == woman && p.attitude < 90) {
      ok = refusal_overridden(trim(p.name), ": I am not losing out to a woman.", p.creative_control != 0,
                              creative_control_text, "Refusal");
    }
  }
  return ok;
}

}  // namespace

// ---- 1 vs 1 ------------------------------------------------------------------------------

frmBook1vs1Winner::frmBook1vs1Winner() : ResultDialog("frmBook1vs1Winner", {winner_row()}, 3) {}

namespace {
constexpr int16_t singles = 1, tag = 1;
}

void frmBook1vs1Winner::fill_lists() {
  std::vector<std::string> entries = worker_names(1, 2);
  if (match_rec.match_type == singles) entries.insert(entries.begin(), "Draw");
  fill_boxes(entries);
}

void frmBook1vs1Winner::cmddone_Click() {
  if (match_rec.match_type == singles && cmbwinner().list_index() == 0) {
    match_rec.winner_id = 0;
    match_rec.loser_ids[0] = 1;
  } else {
    std::vector<int16_t> ids;
    if (!resolve_names({cmbwinner().text()}, ids)) return;
    match_rec.winner_id = ids[0];
    match_rec.loser_ids[0] = ids[0] == participant(1) ? participant(2) : participant(1);
  }
  if (!check_refusals()) return;
  report_booked(false);
}

bool frmBook1vs1Winner::check_refusals() {
  std::vector<WrestlerRecord> p;
  if (!read_workers(participants(1, 2), p)) return false;
  bool ok = true;
  auto refuse = [&](const WrestlerRecord& r, const std::string& sentence) {
    ok = refusal_overridden(trim(r.name), sentence, r.creative_control != 0,
                            "Because " + pronoun(r) + " has creative control, you cannot challenge this.");
  };
  // A man booked against a woman: he needs to be well below her or of a very good attitude.
  auto above_a_woman = [](const WrestlerRecord& him, const WrestlerRecord& her) {
    return her.gender == woman && him.gender == man && (him.over + 10 > her.over || him.attitude < 85);
  };
  // The three rungs of popularity and attitude for `high` against `low`.
  auto rungs = [&](const WrestlerRecord& high, const WrestlerRecord& low, const std::string& words) {
    if (high.over <= low.over) return;
    const std::string sentence = words + pronoun(low) + " is not in my league.";
    if (ok && high.over - 30 > low.over) refuse(high, sentence);
    if (ok && high.over - 20 > low.over && high.attitude < 75) refuse(high, sentence);
    if (ok && high.over - 10 > low.over && high.attitude < 40) refuse(high, sentence);
  };

  if (match_rec.winner_id == 0) {
    if (ok && above_a_woman(p[0], p[1])) refuse(p[0], ": I am not drawing with a woman.");
    if (ok && above_a_woman(p[1], p[0])) refuse(p[1], ": I am not drawing with a woman.");
    rungs(p[0], p[1], ": I should win this match, ");
    rungs(p[1], p[0], ": I should win this match, ");
  } else {
    const bool first_won = match_rec.winner_id == p[0].id;
    const WrestlerRecord& w = first_won ? p[0] : p[1];
    const WrestlerRecord& l = first_won ? p[1] : p[0];
    if (ok && above_a_woman(l, w)) refuse(l, ": I am not losing to a woman.");
    rungs(l, w, ": I am not losing this match, ");
  }
  return ok;
}

// ---- Winner and loser boxes ------------------------------------------------------------------

WinnerLoserDialog::WinnerLoserDialog(std::string name, Plan plan)
    : ResultDialog(std::move(name), {winner_row(), plan.second}, plan.cleared, plan.sorted), plan_(std::move(plan)) {}

void WinnerLoserDialog::fill_lists() {
  const std::vector<std::string> names = worker_names(1, workers());
  fill_boxes(names);
  if (!offers_draw()) return;
  cmbwinner().clear();
  cmbwinner().add_item("Draw");
  for (const std::string& name : names) cmbwinner().add_item(name);
  cmbwinner().set_list_index(0);
}

void WinnerLoserDialog::cmddone_Click() {
  if (offers_draw() && cmbwinner().list_index() == 0) {
    match_rec.winner_id = 0;
    match_rec.loser_ids[0] = 1;
  } else {
    if (cmbwinner().text() == cmbloser().text()) {
      refuse_booking(plan_.same);
      return;
    }
    std::vector<int16_t> ids;
    if (!resolve_names({cmbwinner().text(), cmbloser().text()}, ids)) return;
    if (same_side(ids[0], ids[1])) {
      refuse_booking(team_mates());
      return;
    }
    match_rec.winner_id = ids[0];
    match_rec.loser_ids[0] = ids[1];
  }
  if (!check_refusals()) return;
  report_booked(plan_.ends_match);
}

bool WinnerLoserDialog::same_side(int16_t a, int16_t b) const {
  auto side_of = [this](int16_t id) {
    int entry = 1;
    const std::vector<int> sizes = sides();
    for (std::size_t side = 0; side < sizes.size(); ++side) {
      for (int k = 0; k < sizes[side]; ++k, ++entry) {
        if (participant(entry) == id) return static_cast<int>(side);
      }
    }
    return -1;
  };
  const int side = side_of(a);
  return side >= 0 && side == side_of(b);
}

// ---- 2 vs 2 --------------------------------------------------------------------------------

frmBook2vs2Winner::frmBook2vs2Winner() : WinnerLoserDialog("frmBook2vs2Winner", {4, false, worker_in_both}) {}

bool frmBook2vs2Winner::offers_draw() const { return match_rec.match_type == tag; }

namespace {

// A pair of the 2 vs 2 check; `refused` once its refusal has been shown.
struct Pair {
  std::string name;
  int over = 0, attitude = 0;
  bool woman = false, all_men = false, creative = false, refused = false;
};

Pair pair_of(const WrestlerRecord& a, const WrestlerRecord& b, std::string name) {
  return {std::move(name),
          a.over + b.over,
          a.attitude + b.attitude,
          a.gender == woman || b.gender == woman,
          a.gender == man && b.gender == man,
          a.creative_control != 0 || b.creative_control != 0,
          false};
}

}  // namespace

bool frmBook2vs2Winner::check_refusals() {
  std::vector<WrestlerRecord> w;
  const std::vector<std::string> names = team_names(2);
  if (names.size() != 2 || !read_workers(participants(1, 4), w)) return false;
  std::array<Pair, 2> team{pair_of(w[0], w[1], names[0]), pair_of(w[2], w[3], names[1])};
  bool ok = true;
  auto refuse = [&](Pair& t, std::string_view sentence) {
    t.refused = true;
    ok = refusal_overridden(t.name, sentence, t.creative, "Because they have creative control, you cannot challenge this.");
  };
  // The test of two men booked with a team that has a woman.
  auto against_a_woman = [](const Pair& men, const Pair& with_woman) {
    return with_woman.woman && men.all_men && (men.over + 20 > with_woman.over || men.attitude < 185);
  };

  if (match_rec.winner_id == 0) {
    constexpr std::string_view drawing = ": We are not drawing with a team that has a woman on it.";
    if (ok && against_a_woman(team[0], team[1])) refuse(team[0], drawing);
    if (ok && against_a_woman(team[1], team[0])) refuse(team[1], drawing);
    for (int k = 0; k < 2; ++k) {
      Pair& high = team[static_cast<std::size_t>(k)];
      const Pair& low = team[static_cast<std::size_t>(1 - k)];
      if (high.over <= low.over) continue;
      constexpr std::string_view should_win = ": We should win this match, they are not in our league.";
      if (ok && !high.refused && high.over - 40 > low.over) refuse(high, should_win);
      if (ok && !high.refused && high.over - 20 > low.over && high.attitude < 175) refuse(high, should_win);
      if (ok && !high.refused && high.over - 10 > low.over && high.attitude < 150) refuse(high, should_win);
    }
    return ok;
  }

  const bool first_won = match_rec.winner_id == w[0].id || match_rec.winner_id == w[1].id;
  const Pair& won = team[first_won ? 0 : 1];
  Pair& lost = team[first_won ? 1 : 0];
  // Team 1 refuses to lose from a gap above 30, team 2 only from above 40.
  const int gap = first_won ? 40 : 30;
  constexpr std::string_view not_in_league = ": We are not losing this match, they are not in our league.";
  if (ok && against_a_woman(lost, won)) refuse(lost, ": We are not losing to a team including a woman.");
  if (lost.over > won.over) {
    if (ok && !lost.refused && lost.over - gap > won.over) refuse(lost, not_in_league);
    if (ok && !lost.refused && lost.over - 20 > won.over && lost.attitude < 130) refuse(lost, not_in_league);
    if (ok && !lost.refused && lost.attitude < 100) refuse(lost, ": We are not losing this match.");
  }
  return ok;
}

// ---- 3 vs 3, 4 vs 4, 5 vs 5 -------------------------------------------------------------------

TeamWinnerDialog::TeamWinnerDialog(std::string name, int side, bool sorted)
    : WinnerLoserDialog(std::move(name), {side == 3 ? 6 : 7, sorted, worker_in_both}), side_(side) {}

bool TeamWinnerDialog::check_refusals() {
  std::vector<WrestlerRecord> pair;
  return read_winner_and_loser(pair) && loser_refusals(pair[0], pair[1], false, false);
}

frmBook3vs3Winner::frmBook3vs3Winner() : TeamWinnerDialog("frmBook3vs3Winner", 3, false) {}
frmBook4vs4Winner::frmBook4vs4Winner() : TeamWinnerDialog("frmBook4vs4Winner", 4, true) {}
frmBook5vs5Winner::frmBook5vs5Winner() : TeamWinnerDialog("frmBook5vs5Winner", 5, true) {}

// ---- Handicap ---------------------------------------------------------------------------------

namespace {
constexpr int16_t two_vs_three = 2;
}

frmBookHandicapWinner::frmBookHandicapWinner() : WinnerLoserDialog("frmBookHandicapWinner", {6, false, worker_in_both}) {}

int frmBookHandicapWinner::workers() const { return match_rec.match_type == two_vs_three ? 5 : 3; }

std::vector<int> frmBookHandicapWinner::sides() const {
  return match_rec.match_type == two_vs_three ? std::vector<int>{2, 3} : std::vector<int>{1, 2};
}

bool frmBookHandicapWinner::check_refusals() {
  std::vector<WrestlerRecord> pair;
  if (!read_winner_and_loser(pair)) return false;
  const int smaller = sides().front();
  bool larger_side = false;
  for (int entry = smaller + 1; entry <= workers(); ++entry) larger_side = larger_side || participant(entry) == pair[1].id;
  return loser_refusals(pair[0], pair[1], true, larger_side);
}

// ---- Three-way and four-way ------------------------------------------------------------------

frmBook3x1Winner::frmBook3x1Winner() : WinnerLoserDialog("frmBook3x1Winner", {1, false, same_bout}) {}

int frmBook3x1Winner::workers() const { return match_rec.style == 5 ? 4 : 3; }

bool frmBook3x1Winner::check_refusals() {
  std::vector<WrestlerRecord> pair;
  return read_winner_and_loser(pair) && loser_refusals(pair[0], pair[1], false, false);
}

// ---- Battle royal -------------------------------------------------------------------------------

frmBookSpecialWinner::frmBookSpecialWinner()
    : WinnerLoserDialog("frmBookSpecialWinner", {1, true, "The same person cannot win and be runner up!", true,
                                                 {"lblrunner", "Runner Up", "cmbloser"}}) {}

int frmBookSpecialWinner::workers() const {
  const int16_t type = match_rec.match_type;
  return 10 + (type < 3 ? 10 : 0) + (type == 1 ? 10 : 0);
}

bool frmBookSpecialWinner::check_refusals() {
  std::vector<WrestlerRecord> entrants;
  std::vector<WrestlerRecord> winner;
  if (!read_workers({match_rec.winner_id}, winner) || !read_workers(participants(1, workers()), entrants)) return false;
  bool ok = true;
  for (const WrestlerRecord& e : entrants) {
    if (!ok) break;
    if (e.over - 20 > winner[0].over && e.attitude < 92) {
      ok = refusal_overridden(trim(e.name), ": I'm not being in a match where the winner is so much lower than me.",
                              e.creative_control != 0);
    }
  }
  return ok;
}

// ---- 2 vs 2 vs 2 Triangle ------------------------------------------------------------------------

frmBook3x2Winner::frmBook3x2Winner() : WinnerLoserDialog("frmBook3x2Winner", {1, false, same_bout, true}) {}

bool frmBook3x2Winner::check_refusals() { return team_refusals(3, true); }

// ---- The winner and the order of eliminations ----------------------------------------------------

OrderDialog::OrderDialog(std::string name, const std::vector<BoxRow>& rows, Plan plan)
    : ResultDialog(std::move(name), rows, std::max(plan.eliminations, 1)), plan_(plan) {}

void OrderDialog::fill_lists() { fill_boxes(plan_.teams ? team_names(sides()) : worker_names(1, sides())); }

bool OrderDialog::all_different() {
  for (int a = 0; a < rows(); ++a) {
    for (int b = a + 1; b < rows(); ++b) {
      if (box(a).list_index() != box(b).list_index()) continue;
      refuse_booking(plan_.different);
      return false;
    }
  }
  return true;
}

int16_t OrderDialog::side_id(int row) {
  const int place = box(row).list_index();
  return participant(plan_.teams ? 2 * place + 1 : place + 1);
}

void OrderDialog::cmddone_Click() {
  // An empty box (no worker file to fill it from) names nobody.
  for (int row = 0; row < rows(); ++row) {
    if (box(row).list_index() >= 0) continue;
    refuse_booking("There is no worker to pick in one of the lists.");
    return;
  }
  if (plan_.eliminations > 0 && !all_different()) return;
  match_rec.winner_id = side_id(0);
  if (plan_.eliminations == 0) {
    match_rec.loser_ids[0] = 1;  // a result, with no loser named
  } else {
    for (int row = 1; row < rows(); ++row) match_rec.loser_ids.at(static_cast<std::size_t>(row - 1)) = side_id(row);
  }
  if (!check_refusals()) return;
  // A match of teams has no finish step: the result ends it.
  report_booked(plan_.teams);
}

namespace {

constexpr std::string_view different_worker = "Please select a different worker for each box!";
constexpr std::string_view different_team = "Please select a different team for each box!";

// The winner's row and one row per elimination, "person" or "team".
std::vector<BoxRow> order_rows(int eliminations, const std::string& who) {
  std::vector<BoxRow> rows{winner_row(), {"lblloser", "Loser #1", "cmbloser1", "The first " + who + " eliminated"}};
  for (int k = 2; k <= eliminations; ++k) {
    const std::string number = std::to_string(k);
    rows.push_back({"lblloser" + number, "Loser #" + number, "cmbloser" + number,
                    (k == eliminations ? "The final " : "The second ") + who + " eliminated"});
  }
  return rows;
}

}  // namespace

frmBook3x1eWinner::frmBook3x1eWinner()
    : OrderDialog("frmBook3x1eWinner", order_rows(2, "person"), {3, false, 2, different_worker}) {}
frmBook4x1eWinner::frmBook4x1eWinner()
    : OrderDialog("frmBook4x1eWinner", order_rows(3, "person"), {4, false, 3, different_worker}) {}
frmBook3x2oWinner::frmBook3x2oWinner() : OrderDialog("frmBook3x2oWinner", {winner_row()}, {3, true, 0, different_team}) {}
frmBook3x2eWinner::frmBook3x2eWinner()
    : OrderDialog("frmBook3x2eWinner", order_rows(2, "team"), {3, true, 2, different_team}) {}
frmBook4x2eWinner::frmBook4x2eWinner()
    : OrderDialog("frmBook4x2eWinner", order_rows(3, "team"), {4, true, 3, different_team}) {}

bool frmBook3x1eWinner::check_refusals() { return elimination_refusals(3); }
bool frmBook4x1eWinner::check_refusals() { return elimination_refusals(4); }

int frmBook3x2oWinner::sides() const { return match_rec.style == 6 ? 4 : 3; }
bool frmBook3x2oWinner::check_refusals() { return team_refusals(sides(), true); }
bool frmBook3x2eWinner::check_refusals() { return team_refusals(3, false); }
bool frmBook4x2eWinner::check_refusals() { return team_refusals(4, false); }

// ---- Survivor matches ---------------------------------------------------------------------------------

namespace {

std::vector<BoxRow> survivor_rows(int boxes) {
  std::vector<BoxRow> rows;
  for (int k = 1; k <= boxes; ++k) {
    const std::string number = std::to_string(k);
    rows.push_back({"lblloser" + number, "Loser #" + number, "cmbloser", k == 1 ? "The first person to be eliminated" : ""});
  }
  return rows;
}

}  // namespace

SurvivorDialog::SurvivorDialog(std::string name, int side)
    : ResultDialog(std::move(name), survivor_rows(2 * side - 1), 2 * side - 1, true), side_(side) {}

frmBookSurvivorWinner::frmBookSurvivorWinner() : SurvivorDialog("frmBookSurvivorWinner", 4) {}
frmBookSurvivor10Winner::frmBookSurvivor10Winner() : SurvivorDialog("frmBookSurvivor10Winner", 5) {}

void SurvivorDialog::fill_lists() {
  std::vector<std::string> entries{std::string(none_text)};
  for (const std::string& name : worker_names(1, 2 * side_)) entries.push_back(name);
  fill_boxes(entries);
  for (int row = 0; row < rows(); ++row) box(row).set_text(std::string(none_text));
}

void SurvivorDialog::cmddone_Click() {
  // The worker of every box, 0 for "None".
  std::vector<std::string> names;
  for (int row = 0; row < rows(); ++row) {
    if (box(row).text() != none_text) names.push_back(box(row).text());
  }
  std::vector<int16_t> ids;
  if (!resolve_names(names, ids)) return;
  std::vector<int16_t> picked;
  for (int row = 0, k = 0; row < rows(); ++row) picked.push_back(box(row).text() == none_text ? 0 : ids[static_cast<std::size_t>(k++)]);

  int16_t winner = 0;
  const bool eliminated = check_eliminations(picked, winner);
  const bool first_filled = check_first_box();
  if (!eliminated || !first_filled) return;
  std::vector<WrestlerRecord> workers;
  if (!read_workers(participants(1, 2 * side_), workers)) return;

  match_rec.winner_id = winner;
  std::copy(picked.begin(), picked.end(), match_rec.loser_ids.begin());
  if (!check_refusals(workers) &&
      forms::msg_box("Continue Anyway?", forms::Buttons::yes_no, forms::Icon::none, "Continue?") != forms::Answer::yes) {
    return;
  }
  report_booked(true);
}

bool SurvivorDialog::check_eliminations(const std::vector<int16_t>& picked, int16_t& winner) {
  std::set<int16_t> seen;
  for (int16_t id : picked) {
    if (id == 0) continue;
    if (!seen.insert(id).second) {
      refuse_booking(same_worker_twice);
      return false;
    }
  }
  // The eliminations in order, until one team has nobody left; the boxes
  // after that are not read here (they are stored as they are, and the
  // match's story ends when the team is out).
  std::set<int16_t> out;
  auto team_out = [&](int first) {
    for (int entry = first; entry < first + side_; ++entry) {
      if (!out.contains(participant(entry))) return false;
    }
    return true;
  };
  for (int16_t id : picked) {
    if (team_out(1) || team_out(side_ + 1)) break;
    if (id != 0) out.insert(id);
  }
  if (team_out(1)) {
    winner = participant(side_ + 1);
  } else if (team_out(side_ + 1)) {
    winner = participant(1);
  } else {
    refuse_booking("One team must be totally eliminated!");
    return false;
  }
  return true;
}

bool SurvivorDialog::check_first_box() {
  if (box(0).text() != none_text) return true;
  refuse_booking("Sorry, the first elimination box MUST be filled in.");
  return false;
}

bool SurvivorDialog::check_refusals(const std::vector<WrestlerRecord>& w) {
  const int16_t winner = match_rec.winner_id;
  int first = 0, second = 0;
  for (int k = 0; k < side_; ++k) {
    first += w[static_cast<std::size_t>(k)].over;
    second += w[static_cast<std::size_t>(side_ + k)].over;
  }
  const WrestlerRecord& first_captain = w[0];
  const WrestlerRecord& second_captain = w[static_cast<std::size_t>(side_)];
  auto refuse = [](const WrestlerRecord& captain) {
    forms::msg_box(trim(captain.name) + ": I think my team should win this bout.", forms::Buttons::ok,
                   forms::Icon::critical, "Refusal!");
  };
  bool ok = true;
  if (first - 25 > second && winner == second_captain.id) {
    refuse(first_captain);
    ok = false;
  }
  if (second - 25 > first && winner == first_captain.id) {
    refuse(second_captain);
    ok = false;
  }
  return ok;
}
