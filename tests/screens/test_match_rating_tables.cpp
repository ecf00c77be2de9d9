// The match rating engine's tables checked whole: who is credited with an
// ambush for every finish and aftermath of a singles and a tag match, the
// finishes of the team matches and the handicap, the loser an elimination
// win is counted against, the handicap's embarrassed loser on both sides of
// his bound, and the tag-team experience bonus on both sides of every band.
//
// The feud tallies show what the engine records: every case writes one feud
// for each pair it expects to be credited (a singles feud, or a tag feud for
// a team's ambush) and for each pair it expects to be left alone, then
// compares the wins of both sides of every feud after the match.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "show/engine/show_engine.h"
#include "tests/support/random_draws.h"
#include "tests/support/show_fixture.h"

namespace test_match_rating_tables {
using namespace core;
using show::ShowEngine;

namespace {

// ---- Roles of a booked match ---------------------------------------------------------

// Workers 1 to 10 by their place in the booking, then the booked roles.
enum Role : int {
  none = 0,
  W1 = 1, W2, W3, W4, W5, W6, W7, W8, W9, W10,
  WIN = 101, L1, L2, L3, R1, R2, REF, A1, A2,
};

int16_t resolve(const SegmentRecord& s, int role) {
  switch (role) {
    case none: return 0;
    case WIN: return s.winner_id;
    case L1: return s.loser_ids[0];
    case L2: return s.loser_ids[1];
    case L3: return s.loser_ids[2];
    case R1: return s.run_in1;
    case R2: return s.run_in2;
    case REF: return s.referee_id;
    case A1: return s.attacker1;
    case A2: return s.attacker2;
    default: return s.participants[static_cast<std::size_t>(role - 1)];
  }
}

enum class Kind { clean, cheap, ambush, team_ambush, untouched };

// One thing the engine records: a clean or cheap win of a over v, an ambush
// of v by a, an ambush of the team of v (and v2) by a (and a2), or a pair
// whose feud the match leaves alone. A partner of 0 is what the engine is
// handed.
struct Credit {
  Kind kind;
  int a, a2, v, v2;
};
Credit clean(int a, int v) { return {Kind::clean, a, none, v, none}; }
Credit cheap(int a, int v) { return {Kind::cheap, a, none, v, none}; }
Credit ambush(int a, int v) { return {Kind::ambush, a, none, v, none}; }
Credit team_ambush(int a, int a2, int v, int v2) { return {Kind::team_ambush, a, a2, v, v2}; }
Credit untouched(int a, int v) { return {Kind::untouched, a, none, v, none}; }

// Partners in the fixture: 1 and 2, 3 and 4, ... 19 and 20.
int16_t partner_of(int16_t id) { return static_cast<int16_t>(id % 2 == 1 ? id + 1 : id - 1); }

bool on_team(const FeudRecord& f, int16_t id, bool first) {
  return first ? (f.wres1 == id || f.wres2 == id) : (f.wres3 == id || f.wres4 == id);
}

// The feuds a case watches, singles feuds before tag feuds, and the tallies
// the credits should leave in them.
struct Watched {
  std::vector<FeudRecord> feuds;
  std::vector<FeudRecord> expected;
};

Watched watch(const SegmentRecord& s, const std::vector<Credit>& credits) {
  std::vector<FeudRecord> singles, tags;
  auto singles_of = [&](int16_t a, int16_t v) {
    for (const FeudRecord& f : singles) {
      if ((f.wres1 == a && f.wres2 == v) || (f.wres1 == v && f.wres2 == a)) return;
    }
    singles.push_back(singles_feud(a, v, 50));
  };
  auto tag_of = [&](int16_t a, int16_t a2, int16_t v, int16_t v2) {
    for (const FeudRecord& f : tags) {
      if ((on_team(f, a, true) && on_team(f, v, false)) || (on_team(f, a, false) && on_team(f, v, true))) return;
    }
    tags.push_back(tag_feud(a, a2 != 0 ? a2 : partner_of(a), v, v2 != 0 ? v2 : partner_of(v), 50));
  };
  // First every feud, then the tallies.
  for (const Credit& c : credits) {
    const int16_t a = resolve(s, c.a), v = resolve(s, c.v);
    if (c.kind == Kind::team_ambush) {
      tag_of(a, resolve(s, c.a2), v, resolve(s, c.v2));
    } else {
      singles_of(a, v);
    }
  }
  std::vector<FeudRecord> singles_after = singles, tags_after = tags;
  for (const Credit& c : credits) {
    const int16_t a = resolve(s, c.a), v = resolve(s, c.v);
    if (c.kind == Kind::untouched) continue;
    if (c.kind == Kind::team_ambush) {
      for (std::size_t k = 0; k < tags.size(); ++k) {
        const FeudRecord& f = tags[k];
        if (on_team(f, a, true) && on_team(f, v, false)) tags_after[k].ambush_wins1++;
        else if (on_team(f, a, false) && on_team(f, v, true)) tags_after[k].ambush_wins2++;
        else continue;
        break;
      }
      continue;
    }
    for (std::size_t k = 0; k < singles.size(); ++k) {
      FeudRecord& f = singles_after[k];
      if (!((f.wres1 == a && f.wres2 == v) || (f.wres1 == v && f.wres2 == a))) continue;
      const bool side1 = f.wres1 == a;
      int16_t& tally = c.kind == Kind::clean   ? (side1 ? f.clean_wins1 : f.clean_wins2)
                       : c.kind == Kind::cheap ? (side1 ? f.cheap_wins1 : f.cheap_wins2)
                                               : (side1 ? f.ambush_wins1 : f.ambush_wins2);
      ++tally;
      break;
    }
  }
  Watched w;
  w.feuds = singles;
  w.feuds.insert(w.feuds.end(), tags.begin(), tags.end());
  w.expected = singles_after;
  w.expected.insert(w.expected.end(), tags_after.begin(), tags_after.end());
  return w;
}

// The tallies of a feud and who it sets against whom, as one line.
std::string tallies(const FeudRecord& f) {
  std::string line = f.singles != 0 ? "singles " : "tag ";
  for (int16_t id : {f.wres1, f.wres2, f.wres3, f.wres4}) line += std::to_string(id) + " ";
  line += "| clean " + std::to_string(f.clean_wins1) + "-" + std::to_string(f.clean_wins2);
  line += " cheap " + std::to_string(f.cheap_wins1) + "-" + std::to_string(f.cheap_wins2);
  line += " ambush " + std::to_string(f.ambush_wins1) + "-" + std::to_string(f.ambush_wins2);
  line += " other " + std::to_string(f.other_wins1) + "-" + std::to_string(f.other_wins2);
  return line;
}

// A singles or tag match run both ways round: its finish and aftermath, the
// roles booked besides the first run-in, and the credits it should give.
struct Booked {
  int16_t finish, aftermath;
  std::vector<int> extras;  // R2, REF, A1, A2 booked besides the first run-in
  std::vector<Credit> credits;
};

// A layout with its result given in full: winner, losers in order.
struct Result {
  const char* what;
  int16_t layout, type, finish;
  int16_t winner;
  std::vector<int16_t> losers;
  std::vector<Credit> credits;
};

class MatchRatingTablesTest : public SegmentEffectsTest {
 protected:
  void SetUp() override {
    SegmentEffectsTest::SetUp();
    std::vector<WrestlerRecord> workers;
    for (int16_t id = 1; id <= 30; ++id) workers.push_back(worker(id));
    store(workers);
  }

  // Rates the match with "wrestler.dat" open, as the segment processor does.
  void rate(const SegmentRecord& s) {
    match_rec = s;
    ASSERT_TRUE(open_file(wres_stem));
    engine_.match_ratings();
    close_file(wres_stem);
  }

  // Rates the match over the feuds its credits watch and compares every
  // watched feud's tallies.
  void check_credits(const SegmentRecord& s, const std::vector<Credit>& credits, const std::string& what) {
    const Watched w = watch(s, credits);
    ASSERT_LE(w.feuds.size(), 8u) << what;
    store_feuds(w.feuds);
    rate(s);
    for (std::size_t k = 0; k < w.feuds.size(); ++k) {
      EXPECT_EQ(tallies(feud(static_cast<int>(k + 1))), tallies(w.expected[k])) << what;
    }
  }
};

std::string booked_name(const char* layout, const Booked& b, const char* side) {
  std::string name = std::string(layout) + " finish " + std::to_string(b.finish) + " aftermath " +
                     std::to_string(b.aftermath);
  for (int e : b.extras) {
    name += e == R2 ? " +run-in 2" : e == REF ? " +referee" : e == A1 ? " +attacker 1" : " +attacker 2";
  }
  return name + ", won by " + side;
}

// ---- 1 vs 1 --------------------------------------------------------------------------

TEST_F(MatchRatingTablesTest, SinglesAmbushesGoToTheRightSideForEveryFinishAndAftermath) {
  // Worker 1 and 2 (ids 1 and 2), run-ins 3 and 4, guest referee 5. Every
  // case is run with worker 1 winning and with worker 2 winning.
  const std::vector<Booked> cases{
      {1, 0, {R2, REF}, {untouched(R1, W1), untouched(R1, W2), untouched(R2, R1), untouched(REF, L1)}},
      {3, 0, {}, {ambush(R1, L1), untouched(R1, WIN)}},
      {4, 0, {}, {ambush(WIN, R1), untouched(R1, L1)}},
      {8, 0, {}, {ambush(R1, WIN), ambush(R1, L1)}},
      {13, 0, {}, {ambush(R1, WIN), untouched(R1, L1)}},
      {17, 0, {}, {ambush(WIN, R1), untouched(R1, L1)}},
      {18, 0, {REF}, {ambush(REF, L1), untouched(REF, WIN)}},
      {19, 0, {REF}, {ambush(REF, L1), untouched(REF, WIN)}},
      {20, 0, {REF}, {ambush(REF, L1), untouched(REF, WIN)}},
      {1, 4, {}, {ambush(R1, W1), untouched(R1, W2)}},
      {1, 5, {}, {ambush(R1, W2), untouched(R1, W1)}},
      {1, 6, {}, {ambush(R1, WIN), ambush(R1, L1)}},
      {1, 13, {}, {ambush(R1, WIN), ambush(R1, L1)}},
      {1, 26, {R2}, {untouched(R2, WIN), untouched(R2, L1), untouched(R2, R1)}},
      {3, 26, {R2}, {ambush(R1, L1), ambush(R2, WIN), ambush(R2, R1), untouched(R2, L1)}},
      {4, 26, {R2}, {ambush(WIN, R1), ambush(R2, L1), ambush(R2, R1), untouched(R2, WIN)}},
      {13, 26, {R2}, {ambush(R1, WIN), ambush(R2, L1), ambush(R2, R1), untouched(R2, WIN)}},
      {1, 27, {R2}, {untouched(WIN, R2), untouched(L1, R2), untouched(R1, R2)}},
      {3, 27, {R2}, {ambush(R1, L1), ambush(WIN, R2), ambush(R1, R2), untouched(L1, R2)}},
      {4, 27, {R2}, {ambush(WIN, R1), ambush(L1, R2), ambush(R1, R2), untouched(WIN, R2)}},
      {13, 27, {R2}, {ambush(R1, WIN), ambush(L1, R2), ambush(R1, R2), untouched(WIN, R2)}},
      {1, 34, {REF}, {ambush(REF, L1), untouched(REF, WIN)}},
      {1, 36, {}, {ambush(W1, R1), untouched(W2, R1)}},
      {1, 37, {}, {ambush(W2, R1), untouched(W1, R1)}},
  };
  for (const Booked& b : cases) {
    for (bool first_wins : {true, false}) {
      SegmentRecord s = match_of(1, 1, 2);
      s.winner_id = first_wins ? 1 : 2;
      s.loser_ids[0] = first_wins ? 2 : 1;
      s.finish = b.finish;
      s.aftermath = b.aftermath;
      s.run_in1 = 3;
      for (int e : b.extras) {
        if (e == R2) s.run_in2 = 4;
        if (e == REF) s.referee_id = 5;
      }
      check_credits(s, b.credits, booked_name("1 vs 1", b, first_wins ? "worker 1" : "worker 2"));
    }
  }
}

// ---- 2 vs 2 --------------------------------------------------------------------------

TEST_F(MatchRatingTablesTest, TagAmbushesGoToTheRightSideForEveryFinishAndAftermath) {
  // Workers 1-2 against 3-4; run-ins 5 and 6, post-match attackers 7 and 8,
  // guest referee 9. Every case is run with worker 1 beating worker 3 and
  // with worker 4 beating worker 2.
  const std::vector<Booked> cases{
      {1, 0, {R2, REF}, {untouched(R1, WIN), untouched(R1, L1), untouched(REF, L1)}},
      {3, 0, {}, {ambush(R1, L1), untouched(R1, WIN)}},
      {3, 0, {R2}, {team_ambush(R1, R2, L1, none), untouched(R1, L1)}},
      {4, 0, {}, {ambush(WIN, R1), untouched(R1, L1)}},
      {4, 0, {R2}, {team_ambush(WIN, none, R1, R2), untouched(WIN, R1)}},
      {8, 0, {}, {ambush(R1, WIN), ambush(R1, L1)}},
      {8, 0, {R2}, {ambush(R1, WIN), team_ambush(R1, R2, L1, none), untouched(R1, L1)}},
      {13, 0, {}, {ambush(R1, WIN), untouched(R1, L1)}},
      {13, 0, {R2}, {team_ambush(R1, R2, WIN, none), untouched(R1, WIN)}},
      {17, 0, {}, {ambush(WIN, R1), untouched(R1, L1)}},
      {17, 0, {R2}, {ambush(WIN, R1), ambush(WIN, R2), untouched(R2, L1)}},
      // With finish 18 or 19 the referee's side gains two ambush wins.
      {18, 0, {REF}, {ambush(REF, L1), ambush(REF, L1), untouched(REF, WIN)}},
      {19, 0, {REF}, {ambush(REF, L1), ambush(REF, L1), untouched(REF, WIN)}},
      {20, 0, {REF}, {ambush(REF, L1), untouched(REF, WIN)}},
      {1, 20, {REF}, {ambush(REF, L1), untouched(REF, WIN)}},
      {1, 29, {REF}, {ambush(REF, L1), untouched(REF, WIN)}},
      {1, 18, {A1}, {ambush(A1, R1)}},
      {1, 18, {A1, R2}, {ambush(A1, R1), ambush(A1, R2)}},
      {1, 18, {A1, A2}, {team_ambush(A1, A2, R1, R2), untouched(A1, R1), untouched(A2, R1)}},
      {1, 18, {A1, A2, R2}, {team_ambush(A1, A2, R1, R2), untouched(A1, R1), untouched(A1, R2)}},
      {1, 19, {A1}, {ambush(R1, A1)}},
      {1, 19, {A1, R2}, {ambush(R1, A1), ambush(R2, A1)}},
      {1, 19, {A1, A2}, {team_ambush(R1, R2, A1, A2), untouched(R1, A1), untouched(R1, A2)}},
      {1, 19, {A1, A2, R2}, {team_ambush(R1, R2, A1, A2), untouched(R1, A1), untouched(R2, A1)}},
      {1, 21, {A1}, {ambush(A1, W1), untouched(A1, W2), untouched(A1, W3), untouched(A1, W4)}},
      {1, 22, {A1}, {ambush(A1, W2), untouched(A1, W1), untouched(A1, W3), untouched(A1, W4)}},
      {1, 23, {A1}, {ambush(A1, W3), untouched(A1, W1), untouched(A1, W2), untouched(A1, W4)}},
      {1, 24, {A1}, {ambush(A1, W4), untouched(A1, W1), untouched(A1, W2), untouched(A1, W3)}},
      {1, 21, {A1, A2}, {ambush(A1, W1), ambush(A2, W1), untouched(A1, W2), untouched(A2, W2)}},
      {1, 22, {A1, A2}, {ambush(A1, W2), ambush(A2, W2), untouched(A1, W1), untouched(A2, W1)}},
      {1, 23, {A1, A2}, {ambush(A1, W3), ambush(A2, W3), untouched(A1, W4), untouched(A2, W4)}},
      {1, 24, {A1, A2}, {ambush(A1, W4), ambush(A2, W4), untouched(A1, W3), untouched(A2, W3)}},
      {1, 25, {A1}, {team_ambush(A1, A2, W1, W2), untouched(A1, W3)}},
      {1, 25, {A1, A2}, {team_ambush(A1, A2, W1, W2), untouched(A1, W3)}},
      {1, 26, {A1}, {team_ambush(A1, A2, W3, W4), untouched(A1, W1)}},
      {1, 26, {A1, A2}, {team_ambush(A1, A2, W3, W4), untouched(A1, W1)}},
      {1, 27, {A1, A2}, {team_ambush(A1, A2, W1, W2), team_ambush(A1, A2, W3, W4)}},
      {1, 31, {A1}, {ambush(W1, A1), untouched(W2, A1), untouched(W3, A1), untouched(W4, A1)}},
      {1, 32, {A1}, {ambush(W2, A1), untouched(W1, A1), untouched(W3, A1), untouched(W4, A1)}},
      {1, 33, {A1}, {ambush(W3, A1), untouched(W1, A1), untouched(W2, A1), untouched(W4, A1)}},
      {1, 34, {A1}, {ambush(W4, A1), untouched(W1, A1), untouched(W2, A1), untouched(W3, A1)}},
      {1, 31, {A1, A2}, {ambush(W1, A1), ambush(W1, A2), untouched(W2, A1), untouched(W2, A2)}},
      {1, 32, {A1, A2}, {ambush(W2, A1), ambush(W2, A2), untouched(W1, A1), untouched(W1, A2)}},
      {1, 33, {A1, A2}, {ambush(W3, A1), ambush(W3, A2), untouched(W4, A1), untouched(W4, A2)}},
      {1, 34, {A1, A2}, {ambush(W4, A1), ambush(W4, A2), untouched(W3, A1), untouched(W3, A2)}},
      {1, 35, {A1}, {team_ambush(W1, W2, A1, A2), untouched(W1, A1)}},
      {1, 35, {A1, A2}, {team_ambush(W1, W2, A1, A2), untouched(W1, A1)}},
      {1, 36, {A1}, {team_ambush(W3, W4, A1, A2), untouched(W3, A1)}},
      {1, 36, {A1, A2}, {team_ambush(W3, W4, A1, A2), untouched(W3, A1)}},
      {1, 30, {A1, A2}, {untouched(W1, A1), untouched(W3, A1), untouched(A1, W1), untouched(A2, W4)}},
  };
  for (const Booked& b : cases) {
    for (bool first_wins : {true, false}) {
      SegmentRecord s = match_of(2, 1, 4);
      s.winner_id = first_wins ? 1 : 4;
      s.loser_ids[0] = first_wins ? 3 : 2;
      s.loser_ids[1] = first_wins ? 4 : 1;
      s.finish = b.finish;
      s.aftermath = b.aftermath;
      s.run_in1 = 5;
      for (int e : b.extras) {
        if (e == R2) s.run_in2 = 6;
        if (e == A1) s.attacker1 = 7;
        if (e == A2) s.attacker2 = 8;
        if (e == REF) s.referee_id = 9;
      }
      check_credits(s, b.credits, booked_name("2 vs 2", b, first_wins ? "worker 1" : "worker 4"));
    }
  }
}

// ---- The other layouts ---------------------------------------------------------------

TEST_F(MatchRatingTablesTest, MultiWayTeamAndHandicapFinishesAreCountedAgainstTheRightLoser) {
  // Run-in 20 where a finish names one.
  const std::vector<Result> cases{
      // Three-way and four-way: an elimination is won over the last one out.
      {"3-way elimination clean", 3, 1, 1, 3, {1, 2}, {clean(WIN, L2), untouched(WIN, L1)}},
      {"3-way elimination cheating", 3, 1, 5, 3, {1, 2}, {cheap(WIN, L2), untouched(WIN, L1)}},
      {"3-way elimination interference", 3, 1, 3, 3, {1, 2},
       {cheap(WIN, L2), ambush(R1, L2), cheap(R1, L2), untouched(WIN, L1), untouched(R1, L1)}},
      {"3-way elimination botched interference", 3, 1, 4, 3, {1, 2},
       {cheap(WIN, L2), ambush(WIN, R1), cheap(WIN, R1), untouched(WIN, L1)}},
      {"3-way triangle", 3, 2, 1, 3, {1, 2}, {clean(WIN, L1), untouched(WIN, L2)}},
      {"3-way cage interference", 3, 4, 3, 3, {1, 2},
       {cheap(WIN, L1), ambush(R1, L1), cheap(R1, L1), untouched(WIN, L2), untouched(R1, L2)}},
      {"4-way elimination clean", 5, 1, 1, 4, {1, 2, 3}, {clean(WIN, L3), untouched(WIN, L1), untouched(WIN, L2)}},
      {"4-way elimination interference", 5, 1, 3, 4, {1, 2, 3},
       {cheap(WIN, L3), ambush(R1, L3), untouched(WIN, L1), untouched(R1, L1)}},
      {"4-way elimination botched interference", 5, 1, 4, 4, {1, 2, 3},
       {cheap(WIN, L3), ambush(WIN, R1), untouched(WIN, L1)}},
      {"four corners", 5, 2, 1, 4, {1, 2, 3}, {clean(WIN, L1), untouched(WIN, L2), untouched(WIN, L3)}},
      {"four corners cheating", 5, 2, 5, 4, {1, 2, 3}, {cheap(WIN, L1), untouched(WIN, L3)}},
      // Three and four teams: no results counted at all.
      {"2 vs 2 vs 2", 4, 1, 1, 1, {3, 4}, {untouched(WIN, L1), untouched(W1, W3)}},
      {"2 vs 2 vs 2 vs 2", 6, 2, 1, 1, {3, 4}, {untouched(WIN, L1), untouched(W1, W5)}},

      // 3 vs 3: worker 1's team beats worker 4's.
      {"3 vs 3 clean", 7, 1, 1, 1, {4}, {clean(WIN, L1)}},
      {"3 vs 3 cheating", 7, 1, 2, 1, {4}, {cheap(WIN, L1)}},
      {"3 vs 3 worker 1 turns", 7, 1, 3, 1, {4}, {cheap(W1, L1)}},
      {"3 vs 3 worker 2 turns", 7, 1, 4, 1, {4}, {cheap(W2, L1), untouched(WIN, L1)}},
      {"3 vs 3 worker 3 turns", 7, 1, 5, 1, {4}, {cheap(W3, L1), untouched(WIN, L1)}},
      // The one who turns is never his own opponent: worker 5 is beaten here.
      {"3 vs 3 worker 4 turns", 7, 1, 6, 1, {5}, {cheap(W4, L1), untouched(WIN, L1)}},
      {"3 vs 3 worker 5 turns", 7, 1, 7, 1, {4}, {cheap(W5, L1), untouched(WIN, L1)}},
      {"3 vs 3 worker 6 turns", 7, 1, 8, 1, {4}, {cheap(W6, L1), untouched(WIN, L1)}},
      {"3 vs 3 interference", 7, 1, 9, 1, {4}, {ambush(R1, L1), untouched(WIN, L1), untouched(R1, WIN)}},
      {"3 vs 3 botched interference", 7, 1, 10, 1, {4}, {ambush(WIN, R1), untouched(WIN, L1), untouched(R1, L1)}},
      {"3 vs 3 DQ through interference", 7, 1, 11, 1, {4}, {ambush(R1, WIN), untouched(WIN, L1), untouched(R1, L1)}},
      {"3 vs 3 special DQ", 7, 1, 12, 1, {4}, {cheap(WIN, L1), untouched(R1, WIN)}},
      {"3 vs 3 special DQ with a run-in", 7, 1, 13, 1, {4}, {cheap(WIN, L1), ambush(WIN, R1), untouched(R1, L1)}},
      {"3 vs 3 past the table", 7, 1, 14, 1, {4}, {untouched(WIN, L1), untouched(R1, WIN), untouched(W6, L1)}},
      {"3 vs 3 draw", 7, 1, 1, 0, {4}, {untouched(W1, L1)}},

      // 4 vs 4: worker 1's team beats worker 5's.
      {"4 vs 4 clean", 8, 1, 1, 1, {5}, {clean(WIN, L1)}},
      {"4 vs 4 cheating", 8, 1, 2, 1, {5}, {cheap(WIN, L1)}},
      {"4 vs 4 worker 1 turns", 8, 1, 3, 1, {5}, {cheap(W1, L1)}},
      {"4 vs 4 worker 2 turns", 8, 1, 4, 1, {5}, {cheap(W2, L1), untouched(WIN, L1)}},
      {"4 vs 4 worker 3 turns", 8, 1, 5, 1, {5}, {cheap(W3, L1), untouched(WIN, L1)}},
      {"4 vs 4 worker 4 turns", 8, 1, 6, 1, {5}, {cheap(W4, L1), untouched(WIN, L1)}},
      {"4 vs 4 worker 5 turns", 8, 1, 7, 1, {6}, {cheap(W5, L1), untouched(WIN, L1)}},
      {"4 vs 4 worker 6 turns", 8, 1, 8, 1, {5}, {cheap(W6, L1), untouched(WIN, L1)}},
      {"4 vs 4 worker 7 turns", 8, 1, 9, 1, {5}, {cheap(W7, L1), untouched(WIN, L1)}},
      {"4 vs 4 worker 8 turns", 8, 1, 10, 1, {5}, {cheap(W8, L1), untouched(WIN, L1)}},
      {"4 vs 4 interference", 8, 1, 11, 1, {5}, {ambush(R1, L1), untouched(WIN, L1), untouched(R1, WIN)}},
      {"4 vs 4 botched interference", 8, 1, 12, 1, {5}, {ambush(WIN, R1), untouched(WIN, L1), untouched(R1, L1)}},
      {"4 vs 4 DQ through interference", 8, 1, 13, 1, {5}, {ambush(R1, WIN), untouched(WIN, L1), untouched(R1, L1)}},
      {"4 vs 4 special DQ", 8, 1, 14, 1, {5}, {cheap(WIN, L1), untouched(R1, WIN)}},
      {"4 vs 4 special DQ with a run-in", 8, 1, 15, 1, {5}, {cheap(WIN, L1), ambush(WIN, R1), untouched(R1, L1)}},
      {"4 vs 4 past the table", 8, 1, 16, 1, {5}, {untouched(WIN, L1), untouched(R1, WIN), untouched(W8, L1)}},
      {"4 vs 4 survivor", 8, 2, 1, 1, {5}, {untouched(WIN, L1)}},
      {"4 vs 4 survivor interference", 8, 2, 11, 1, {5}, {untouched(R1, L1), untouched(WIN, L1)}},

      // 5 vs 5: worker 1's team beats worker 6's; codes 16 and 17 are the
      // turns of workers 9 and 10.
      {"5 vs 5 clean", 11, 1, 1, 1, {6}, {clean(WIN, L1)}},
      {"5 vs 5 cheating", 11, 1, 2, 1, {6}, {cheap(WIN, L1)}},
      {"5 vs 5 worker 1 turns", 11, 1, 3, 1, {6}, {cheap(W1, L1)}},
      {"5 vs 5 worker 2 turns", 11, 1, 4, 1, {6}, {cheap(W2, L1), untouched(WIN, L1)}},
      {"5 vs 5 worker 3 turns", 11, 1, 5, 1, {6}, {cheap(W3, L1), untouched(WIN, L1)}},
      {"5 vs 5 worker 4 turns", 11, 1, 6, 1, {6}, {cheap(W4, L1), untouched(WIN, L1)}},
      {"5 vs 5 worker 5 turns", 11, 1, 7, 1, {6}, {cheap(W5, L1), untouched(WIN, L1)}},
      {"5 vs 5 worker 6 turns", 11, 1, 8, 1, {7}, {cheap(W6, L1), untouched(WIN, L1)}},
      {"5 vs 5 worker 7 turns", 11, 1, 9, 1, {6}, {cheap(W7, L1), untouched(WIN, L1)}},
      {"5 vs 5 worker 8 turns", 11, 1, 10, 1, {6}, {cheap(W8, L1), untouched(WIN, L1)}},
      {"5 vs 5 interference", 11, 1, 11, 1, {6}, {ambush(R1, L1), untouched(WIN, L1), untouched(R1, WIN)}},
      {"5 vs 5 botched interference", 11, 1, 12, 1, {6}, {ambush(WIN, R1), untouched(WIN, L1), untouched(R1, L1)}},
      {"5 vs 5 DQ through interference", 11, 1, 13, 1, {6}, {ambush(R1, WIN), untouched(WIN, L1), untouched(R1, L1)}},
      {"5 vs 5 special DQ", 11, 1, 14, 1, {6}, {cheap(WIN, L1), untouched(R1, WIN)}},
      {"5 vs 5 special DQ with a run-in", 11, 1, 15, 1, {6}, {cheap(WIN, L1), ambush(WIN, R1), untouched(R1, L1)}},
      {"5 vs 5 worker 9 turns", 11, 1, 16, 1, {6}, {cheap(W9, L1), untouched(WIN, L1), untouched(W8, L1)}},
      {"5 vs 5 worker 10 turns", 11, 1, 17, 1, {6}, {cheap(W10, L1), untouched(WIN, L1), untouched(W9, L1)}},
      {"5 vs 5 past the table", 11, 1, 18, 1, {6}, {untouched(WIN, L1), untouched(W10, L1), untouched(R1, WIN)}},
      {"5 vs 5 Cage Siege", 11, 2, 1, 1, {6}, {untouched(WIN, L1)}},
      {"5 vs 5 survivor", 11, 3, 16, 1, {6}, {untouched(WIN, L1), untouched(W9, L1)}},

      // Handicap: worker 1 alone against 2 and 3 (or 2 and 3 against 4 and 5).
      {"1 vs 2 clean", 10, 1, 1, 1, {2}, {clean(WIN, L1)}},
      {"1 vs 2 interference", 10, 1, 2, 1, {2}, {ambush(R1, L1), untouched(WIN, L1)}},
      {"1 vs 2 botched interference", 10, 1, 3, 1, {2}, {ambush(WIN, R1), untouched(WIN, L1), untouched(R1, L1)}},
      {"1 vs 2 cheating", 10, 1, 4, 1, {2}, {untouched(WIN, L1), untouched(R1, L1)}},
      {"2 vs 3 clean", 10, 2, 1, 3, {1}, {clean(WIN, L1)}},
  };
  for (const Result& c : cases) {
    static const int workers[] = {0, 2, 4, 3, 6, 4, 8, 6, 8, 0, 3, 10};
    const int16_t layout = c.layout;
    const int count = layout == 10 && c.type == 2 ? 5 : workers[layout];
    SegmentRecord s = match_of(layout, c.type, count);
    s.winner_id = c.winner;
    s.loser_ids = {};
    for (std::size_t k = 0; k < c.losers.size(); ++k) s.loser_ids[k] = c.losers[k];
    s.finish = c.finish;
    s.run_in1 = 20;
    check_credits(s, c.credits, c.what);
  }
}

// ---- The handicap's embarrassed loser ------------------------------------------------

TEST_F(MatchRatingTablesTest, ALoserCloseToTheLoneWinnersOvernessIsEmbarrassed) {
  // Loser 1 at overness 50; the lone worker (position 1, as his overness
  // deserves) beats the pair. The workers' own match effects leave the
  // loser's overness and morale alone (no push, no attitude, a plain match).
  struct Case {
    const char* what;
    int16_t type, winner, lone_over;
    int16_t loser_over, loser_morale;
  };
  const std::vector<Case> cases{
      {"10 more over than the loser", 1, 1, 60, 50, 60},
      {"9 more over", 1, 1, 59, 46, 50},
      {"as over as the loser", 1, 1, 50, 46, 50},
      {"11 more over", 1, 1, 61, 50, 60},
      {"the pair won", 1, 2, 59, 59, 60},
      {"a 2 vs 3 won by worker 1", 2, 1, 59, 50, 60},
  };
  for (const Case& c : cases) {
    std::vector<WrestlerRecord> workers;
    for (int16_t id = 1; id <= 5; ++id) workers.push_back(worker(id));
    workers[0].over = c.lone_over;
    workers[0].position[0] = c.lone_over > 55 ? int16_t{1} : int16_t{2};
    store(workers);
    store_feuds({});
    SegmentRecord s = match_of(10, c.type, c.type == 1 ? 3 : 5);
    s.winner_id = c.winner;
    s.loser_ids[0] = c.winner == 1 ? 2 : 1;
    rate(s);
    EXPECT_EQ(stored(1).over, c.lone_over) << c.what << ": the lone worker keeps his overness";
    const WrestlerRecord loser = stored(s.loser_ids[0]);
    EXPECT_EQ(loser.over, c.loser_over) << c.what;
    EXPECT_EQ(loser.morale, c.loser_morale) << c.what;
  }
}

// ---- Tag-team experience -------------------------------------------------------------

// Draws a routine makes from `seed`, found by where it leaves the generator.
int draws_made(uint32_t seed, const std::function<void()>& routine) {
  seed_random(seed);
  routine();
  const int next = random_number(1000000);
  for (int used = 0; used < 1000; ++used) {
    seed_random(seed);
    for (int k = 0; k < used; ++k) (void)random_number(2);
    if (random_number(1000000) == next) return used;
  }
  ADD_FAILURE() << "more than 1000 draws";
  return 0;
}

TEST_F(MatchRatingTablesTest, ExperiencePointsLiftQualityAndCrowdByBand) {
  // A 2 vs 2 vs 2 (no chemistry, no random part of its own type); the first
  // pair's team listed as often as it takes: 96 is worth 4 points, 76 3,
  // 51 2, 26 1. The bonus is the last two draws of the rating, taken where
  // the generator gives the top of every range, so each adds its full n.
  struct Case {
    std::vector<int16_t> experiences;
    int points, bonus;
  };
  const std::vector<Case> cases{
      {{}, 0, 0},
      {{25}, 0, 0},
      {{26}, 1, 5},
      {{96}, 4, 5},
      {{96, 26}, 5, 8},
      {{96, 96, 51}, 10, 8},
      {{96, 96, 76}, 11, 10},
      {{96, 96, 96, 26}, 13, 10},
      {{96, 96, 96, 51}, 14, 12},
      {{96, 96, 96, 96, 96}, 20, 12},
  };
  const SegmentRecord s = match_of(4, 1, 6);
  auto rate_with = [&](const std::vector<int16_t>& experiences) {
    std::vector<TeamRecord> teams;
    for (int16_t e : experiences) {
      TeamRecord t = TeamRecord::new_record();
      t.wres1 = 2;
      t.wres2 = 1;
      t.experience = e;
      teams.push_back(t);
    }
    ASSERT_TRUE(rewrite_file(team_stem, teams));
    std::vector<WrestlerRecord> workers;
    for (int16_t id = 1; id <= 6; ++id) workers.push_back(worker(id));
    store(workers);
    store_feuds({});
    rate(s);
  };
  // The draws before the bonus: the workers' match effects.
  const int before = draws_made(1, [&] { rate_with({}); });
  std::vector<std::pair<int, int>> draws(static_cast<std::size_t>(before), {2, 0});
  draws.push_back({12, 12});
  draws.push_back({12, 12});
  const uint32_t seed = seed_giving(draws);
  ASSERT_EQ(draws_made(seed, [&] { rate_with({}); }), before) << "the same draws from this seed";

  seed_random(seed);
  rate_with({});
  const int16_t quality = engine_.match_quality, crowd = engine_.match_crowd;
  for (const Case& c : cases) {
    seed_random(seed);
    rate_with(c.experiences);
    EXPECT_EQ(engine_.experience_points, c.points) << c.points << " points";
    EXPECT_EQ(engine_.match_quality - quality, c.bonus) << c.points << " points";
    EXPECT_EQ(engine_.match_crowd - crowd, c.bonus) << c.points << " points";
  }
}

}  // namespace
}  // namespace test_match_rating_tables
