/*
 * Lowers the morale of workers who object to how the finished match in match_rec was booked.
 * apply_booking_morale picks one procedure by the match's style and type. Each procedure builds a
 * Judging, which keeps the worker file open for its lifetime and reads workers into Judged
 * snapshots. Rules then raise one complaint level per worker through at_least, and write turns
 * each level into a morale loss. Levels from several rules never add up: a worker keeps only the
 * highest level raised, and workers whose record is not found are never judged.
 */
#include "booking/booking_morale.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <utility>

#include "core/globals.h"
#include "core/lookups.h"
#include "core/teams.h"
#include "core/text.h"

using namespace core;

namespace {

// What the judging needs of one worker. Someone no record carries (an empty
// place) has popularity and attitude 0 and is neither man nor woman.
struct Judged {
  int16_t id = 0;
  // found is false when the file failed to open, the id is 0 or no record matches; at_least then
  // ignores the worker.
  bool found = false;
  int over = 0;
  int attitude = 0;
  bool man = false;
  bool woman = false;
  bool turn_prepared = false;
  bool face = false;
};

// Morale lost at complaint levels 1 to 5.
constexpr std::array<int, 5> singles_loss{5, 10, 15, 25, 50};
// The loss for level n is element n-1. Only morale_singles uses the steeper singles table; every
// other procedure uses this one.
constexpr std::array<int, 5> usual_loss{5, 10, 15, 20, 30};

// The complaint levels of one judging, by worker id; written at the end.
class Judging {
 public:
  // The file stays open from construction to destruction so look_up and write can search it. A
  // failed open leaves every worker unfound and write doing nothing, and the destructor closes
  // only what was opened.
  Judging() : opened_(open_file(wres_stem)) {}
  ~Judging() {
    if (opened_) close_file(wres_stem);
  }
  Judging(const Judging&) = delete;
  Judging& operator=(const Judging&) = delete;

  // Copies what the rules need out of wres_rec just after find_wres, so the rules compare these
  // snapshots rather than the shared buffer.
  Judged look_up(int16_t id) const {
    Judged j;
    j.id = id;
    if (!opened_ || id == 0 || !find_wres(id)) return j;
    j.found = true;
    j.over = wres_rec.over;
    j.attitude = wres_rec.attitude;
    j.man = wres_rec.gender == flag_true;
    j.woman = wres_rec.gender == flag_false;
    j.turn_prepared = wres_rec.turn_prepared != 0;
    j.face = trim(slot_disposition(player_fed_id)) == "F";
    return j;
  }

  // Raises the worker's level to at least `level`.
  void at_least(const Judged& who, int level) {
    if (!who.found) return;
    // operator[] starts a new worker at 0, so the first call stores the level itself and a later,
    // lower level leaves it unchanged.
    int& current = levels_[who.id];
    current = std::max(current, level);
  }

  // Example with singles_loss: morale 12 at level 3 loses 15, and 12 - 15 = -3 is clamped to 0, so
  // morale stays within 0 to 100. Level-0 entries and workers no longer found are skipped, and
  // records are written in id order because levels_ is a map.
  void write(const std::array<int, 5>& loss) {
    if (!opened_) return;
    for (const auto& [id, level] : levels_) {
      if (level <= 0 || !find_wres(id)) continue;
      wres_rec.morale = static_cast<int16_t>(std::clamp(wres_rec.morale - loss[static_cast<std::size_t>(level - 1)], 0, 100));
      write_record(wres_stem, wres_pos);
    }
  }

 private:
  bool opened_;
  std::map<int16_t, int> levels_;
};

// n counts from 1, so participant(1) is element 0. In the team layouts, entries 2n-1 and 2n form
// team n.
int16_t participant(int n) { return match_rec.participants[static_cast<std::size_t>(n - 1)]; }

// An id of 0 matches nothing, so an empty entry never counts as the winner, and a winner_id of 0
// finds no team.
bool is_one_of(int16_t id, std::initializer_list<int16_t> ids) {
  return id != 0 && std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Rules 1 to 5 for the loser, rule 6 for the winner of a singles match.
void judge_singles_result(Judging& judging, const Judged& winner, const Judged& loser, const Judged& run_in,
                          int purpose_gap, int16_t loser_runs_or_cheap, int16_t loser_refuses,
                          int16_t winner_refuses) {
  int level = 0;
  auto raise = [&level](int value) { level = std::max(level, value); };
  // Each rule only raises level, so the loser ends with the strongest rule that fires. A man
  // losing to a woman gets 5 unless he is at least 10 points less popular and his attitude is 85
  // or more.
  if (winner.woman && loser.man && !(loser.over <= winner.over - 10 && loser.attitude >= 85)) raise(5);
  // gap is how much more popular the loser is. Example: a loser at 70 against a winner at 35 gives
  // 35, which is above 30 and so gives level 3; the attitude rules below it can only tie or stay
  // under that.
  const int gap = loser.over - winner.over;
  if (gap > 0) {
    if (gap > 30) raise(3);
    if (gap > 20 && loser.attitude < 75) raise(2);
    if (gap > 10 && loser.attitude < 40) raise(1);
  }
  if (loser.attitude < 40) {
    if (winner.over - 30 < loser.over && match_rec.finish == 1) raise(1);
    // A run-in with no record counts as popularity 0, so on finish 3 this rule fires for any loser
    // whose popularity is above -20.
    if (run_in.over - 20 < loser.over && match_rec.finish == 3) raise(1);
    const int16_t after = match_rec.aftermath;
    const bool loser_lets_off = after == 2 || after == 3 || after == 7 || after == 9 || after == 11 || after == 16;
    if (loser.attitude < 30 && !loser_lets_off) raise(1);
  }
  // purpose_gap comes from the caller: 25 when participant 1 won, 20 when participant 2 won.
  if (match_rec.purpose == 4) {
    if (gap > purpose_gap) raise(4);
    if (gap > 10 && loser.attitude < 75) raise(2);
  }
  if (loser.face) {
    if (match_rec.aftermath == 18) raise(2);
    if ((match_rec.aftermath == loser_runs_or_cheap || match_rec.aftermath == loser_refuses) && !loser.turn_prepared) {
      raise(2);
    }
  }
  judging.at_least(loser, level);
  // The winner is judged on its own, at a fixed level 2, and only for the aftermath code
  // winner_refuses.
  if (winner.face && match_rec.aftermath == winner_refuses && !winner.turn_prepared) judging.at_least(winner, 2);
}

// The popularity gap rules of a draw for the more popular side.
int draw_gap_level(int gap, int attitude, int big, int mid_limit, int small_limit) {
  int level = 0;
  // The thresholds are strict: with big at 30, a gap of exactly 30 gives at most 2, and only when
  // the attitude is below mid_limit.
  if (gap > big) level = std::max(level, 3);
  if (gap > 20 && attitude < mid_limit) level = std::max(level, 2);
  if (gap > 10 && attitude < small_limit) level = std::max(level, 1);
  return level;
}

struct Team {
  Judged first, second;
  // An empty place adds 0 to both sums, so a team with one worker is measured by that worker
  // alone.
  int over() const { return first.over + second.over; }
  int attitude() const { return first.attitude + second.attitude; }
  bool has_woman() const { return first.woman || second.woman; }
  bool two_men() const { return first.man && second.man; }
};

Team team_of(const Judging& judging, int n) {
  return Team{judging.look_up(participant(2 * n - 1)), judging.look_up(participant(2 * n))};
}

void raise_team(Judging& judging, const Team& team, int level) {
  judging.at_least(team.first, level);
  judging.at_least(team.second, level);
}

// The level of a losing tag team. `losers_listed_second` picks the variant of
// the rules for team 2 losing (team 1 won) or team 1 losing.
int tag_loser_level(const Team& winners, const Team& losers, bool losers_listed_second) {
  int level = 0;
  auto raise = [&level](int value) { level = std::max(level, value); };
  // t_win, t_lose and s are sums over two workers, which is why the thresholds run to 185 and 130.
  // In the team-2-losing variant, a gap above 40 gives 4 and finish 1 gives 3. In the other
  // variant, a gap above 30 gives 3, a gap above 40 gives 4 only when s is under 180, and finish 1
  // gives 2.
  const int t_win = winners.over(), t_lose = losers.over(), s = losers.attitude();
  if (winners.has_woman() && losers.two_men() && !(t_lose + 20 <= t_win && s >= 185)) raise(4);
  const int gap = t_lose - t_win;
  if (losers_listed_second) {
    if (gap > 0) {
      if (gap > 40) raise(4);
      if (gap > 20 && s < 130) raise(2);
      // This attitude-only rule sits inside gap > 0, so a losing team that is less popular never
      // gets it.
      if (s < 100) raise(1);
    }
    if (s < 100 && t_win - 30 < t_lose && match_rec.finish == 1) raise(3);
    if (match_rec.purpose == 4) {
      if (gap > 40) raise(4);
      if (gap > 25 && s < 130) raise(3);
      if (gap > 0 && s < 100) raise(2);
    }
  } else {
    if (gap > 0) {
      if (gap > 30) raise(3);
      if (gap > 40 && s < 180) raise(4);
      if (gap > 20 && s < 130) raise(2);
      if (s < 100) raise(1);
    }
    if (s < 100 && t_win - 30 < t_lose && match_rec.finish == 1) raise(2);
    if (match_rec.purpose == 4) {
      if (gap > 40) raise(4);
      if (gap > 25 && s < 130) raise(3);
      if (gap > 0 && s < 100) raise(1);
    }
  }
  return level;
}

// The popularity rules shared by the first loser and the losing teams of
// multi-team matches.
int outdrawn_level(int gap, int attitude) {
  // Every rule needs gap > 0, so a loser no more popular than the winner gets 0 whatever the
  // attitude.
  int level = 0;
  if (gap > 0) {
    if (gap > 30) level = std::max(level, 3);
    if (gap > 20 && attitude < 95) level = std::max(level, 2);
    if (gap > 10 && attitude < 90) level = std::max(level, 1);
    if (attitude < 50) level = std::max(level, 1);
  }
  return level;
}

}  // namespace

void apply_booking_morale() {
  // Only matches are judged. For styles 3, 5, 8 and 11 the match type narrows the choice further,
  // while style 10 and unknown styles judge nobody.
  if (match_rec.segment_type != segment_kind::match) return;
  const int16_t type = match_rec.match_type;
  switch (match_rec.style) {
    case 1:
      morale_singles();
      break;
    case 2:
      morale_tag();
      break;
    case 3:
      if (type == 1) {
        morale_elimination(3);
      } else {
        morale_first_loser();
      }
      break;
    case 4:
      morale_team_multi(3);
      break;
    case 5:
      if (type == 1) {
        morale_elimination(4);
      } else {
        morale_first_loser();
      }
      break;
    case 6:
      morale_team_multi(4);
      break;
    case 7:
      morale_first_loser();
      break;
    case 8:
    case 11:
      if (type == 1) morale_first_loser();
      break;
    case 9:
      morale_battle_royal();
      break;
    default:
      break;
  }
}

void morale_singles() {
  Judging judging;
  const Judged a = judging.look_up(participant(1));
  const Judged b = judging.look_up(participant(2));
  const Judged run_in = judging.look_up(match_rec.run_in1);
  const int16_t w = match_rec.winner_id;
  // The w != 0 tests keep an empty entry, whose id is 0, from counting as the winner of a draw.
  if (w != 0 && w == a.id) {
    judge_singles_result(judging, a, b, run_in, 25, 20, 22, 21);
  } else if (w != 0 && w == b.id) {
    judge_singles_result(judging, b, a, run_in, 20, 20, 22, 21);
  } else if (w == 0) {
    // A draw checks both orderings so that either participant can be the man held to a draw by a
    // woman; this rule gives 4 rather than 5.
    for (const auto& [man, woman] : {std::pair{a, b}, std::pair{b, a}}) {
      if (man.man && woman.woman && !(man.over <= woman.over - 10 && man.attitude >= 85)) judging.at_least(man, 4);
    }
    if (a.over != b.over) {
      // Example: a at 60 and b at 25 give a gap of 35 > 30, so star a gets level 3. Equal
      // popularity judges nobody on this rule.
      const Judged& star = a.over > b.over ? a : b;
      const int gap = std::abs(a.over - b.over);
      judging.at_least(star, draw_gap_level(gap, star.attitude, 30, 75, 40));
    }
  }
  judging.write(singles_loss);
}

void morale_tag() {
  Judging judging;
  const Team one = team_of(judging, 1);
  const Team two = team_of(judging, 2);
  const int16_t w = match_rec.winner_id;
  // Team 1 holds entries 1 and 2; when one of them won, team 2 lost and the listed-second variant
  // applies. A winner in neither team judges nobody.
  if (is_one_of(w, {participant(1), participant(2)})) {
    raise_team(judging, two, tag_loser_level(one, two, true));
  } else if (is_one_of(w, {participant(3), participant(4)})) {
    raise_team(judging, one, tag_loser_level(two, one, false));
  } else if (w == 0) {
    for (const auto& [men, other] : {std::pair{one, two}, std::pair{two, one}}) {
      if (men.two_men() && other.has_woman() && !(men.over() + 20 <= other.over() && men.attitude() >= 185)) {
        raise_team(judging, men, 2);
      }
    }
    if (one.over() != two.over()) {
      const Team& star = one.over() > two.over() ? one : two;
      const int gap = std::abs(one.over() - two.over());
      int level = 0;
      // A gap of 45 gives 3 outright. Gaps above 20 and above 10 count only when the star team's
      // attitude sum is under 175 and under 150.
      if (gap > 40) level = 3;
      if (gap > 20 && star.attitude() < 175) level = std::max(level, 2);
      if (gap > 10 && star.attitude() < 150) level = std::max(level, 1);
      raise_team(judging, star, level);
    }
  }
  judging.write(usual_loss);
}

void morale_first_loser() {
  // A draw judges nobody. Only loser_ids[0] is judged, and a man losing to a woman gets 5 with no
  // exception.
  if (match_rec.winner_id == 0) return;
  Judging judging;
  const Judged winner = judging.look_up(match_rec.winner_id);
  const Judged loser = judging.look_up(match_rec.loser_ids[0]);
  if (winner.woman && loser.man) judging.at_least(loser, 5);
  judging.at_least(loser, outdrawn_level(loser.over - winner.over, loser.attitude));
  judging.write(usual_loss);
}

void morale_team_multi(int teams) {
  Judging judging;
  int winning = 0;
  for (int n = 1; n <= teams; ++n) {
    // The loop does not stop at a match, so a winner id present in two teams picks the later team.
    if (is_one_of(match_rec.winner_id, {participant(2 * n - 1), participant(2 * n)})) winning = n;
  }
  // A draw, or a winner outside every team, ends here; the Judging's destructor still closes the
  // file.
  if (winning == 0) return;
  const Team winners = team_of(judging, winning);
  for (int n = 1; n <= teams; ++n) {
    if (n == winning) continue;
    const Team team = team_of(judging, n);
    const int a = team.second.attitude;
    int level = outdrawn_level(team.over() - winners.over(), a);
    // Plain assignment is enough here because 5 is the highest level.
    if (winners.has_woman() && team.two_men() && a < 90) level = 5;
    raise_team(judging, team, level);
  }
  judging.write(usual_loss);
}

void morale_elimination(int competitors) {
  if (match_rec.winner_id == 0) return;
  Judging judging;
  const Judged winner = judging.look_up(match_rec.winner_id);
  for (int n = 1; n <= competitors; ++n) {
    if (participant(n) == winner.id) continue;
    // An empty entry looks up as unfound, so at_least drops it.
    const Judged other = judging.look_up(participant(n));
    if (other.over - winner.over > 20 && other.attitude < 92) judging.at_least(other, 2);
    if (other.man && winner.woman && other.attitude < 90) judging.at_least(other, 5);
  }
  judging.write(usual_loss);
}

void morale_battle_royal() {
  int entrants = 0;
  if (match_rec.match_type == 1) entrants = 30;
  if (match_rec.match_type == 2) entrants = 20;
  // Only types 1 and 2 have an entrant count; any other type, or a draw, judges nobody.
  if (entrants == 0 || match_rec.winner_id == 0) return;
  Judging judging;
  const Judged winner = judging.look_up(match_rec.winner_id);
  for (int n = 1; n <= entrants; ++n) {
    if (participant(n) == winner.id || participant(n) == 0) continue;
    const Judged entrant = judging.look_up(participant(n));
    if (entrant.over - winner.over > 20 && entrant.attitude < 92) judging.at_least(entrant, 2);
  }
  judging.write(usual_loss);
}
