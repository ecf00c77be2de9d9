// The battle royals and the Survivor matches: who enters, who goes out and in
// what order, read back from the text in every commentary voice; the falls in
// the booked order; empty places and bookings with too few workers ending
// cleanly; a few whole matches kept in golden files.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/records.h"
#include "narration/flows/eliminations.h"
#include "narration/flows/flows.h"
#include "tests/support/golden_files.h"
#include "tests/support/random_draws.h"
#include "tests/support/thirty_workers.h"

namespace test_elimination_flows {
using namespace core;
using namespace narration;

namespace {

class EliminationFlows : public ThirtyWorkersTest {
 protected:
  // Places 1 to `entrants` hold workers 1 to `entrants` in reverse, so that
  // place and worker differ; the winner and the runner-up by worker number.
  static void book_battle_royal(int16_t type, int entrants, int winner, int runner_up) {
    match_rec = SegmentRecord::blank();
    match_rec.segment_type = segment_kind::match;
    match_rec.style = 9;
    match_rec.match_type = type;
    for (int p = 1; p <= entrants; ++p) {
      match_rec.participants[static_cast<std::size_t>(p - 1)] = worker(entrants + 1 - p);
    }
    match_rec.winner_id = worker(winner);
    match_rec.loser_ids[0] = worker(runner_up);
  }
  // Two teams of `size` in places 1 to 2 * size (workers 1 to 2 * size), and
  // the losers of the falls by worker number.
  static void book_survivor(int size, const std::vector<int>& losers) {
    match_rec = SegmentRecord::blank();
    match_rec.segment_type = segment_kind::match;
    match_rec.style = size == 4 ? 8 : 11;
    match_rec.match_type = size == 4 ? 2 : 3;
    for (int p = 1; p <= 2 * size; ++p) match_rec.participants[static_cast<std::size_t>(p - 1)] = worker(p);
    for (std::size_t f = 0; f < losers.size(); ++f) match_rec.loser_ids[f] = worker(losers[f]);
    match_rec.winner_id = worker(losers.back() <= size ? size + 1 : 1);
  }
  // The same with the order as the result step writes it: 0 for a box left
  // at "None".
  static void book_survivor_boxes(int size, const std::vector<int>& boxes) {
    book_survivor(size, {1});
    for (std::size_t b = 0; b < boxes.size(); ++b) match_rec.loser_ids[b] = boxes[b] == 0 ? int16_t{0} : worker(boxes[b]);
  }

  // The battle royal read back from its text: every worker enters once
  // (numbered from 3 in the Grand Melee), eliminations are numbered from 1,
  // each throws out one worker of the turns before it, who is never named again
  // (everyone else in is named later, in his own elimination or the ending),
  // nobody is named before entering, and the winner and the runner-up are
  // the last two, the winner throwing the runner-up out.
  static void expect_battle_royal(const std::string& text, const std::set<int>& in, int winner, int runner_up,
                                  bool entries, const std::string& where) {
    static const std::regex marker(R"(Entry # (\d+) : ([^!]*)! |\(Elimination # (\d+)\) )");
    std::set<int> entered, out;
    std::string rest = text;
    if (entries) {
      const std::regex opening(R"(^Worker (\d\d) and Worker (\d\d) are the first two competitors\. )");
      std::smatch m;
      ASSERT_TRUE(std::regex_search(rest, m, opening)) << where << ": " << text.substr(0, 80);
      entered = {std::stoi(m[1]), std::stoi(m[2])};
      rest = m.suffix();
    } else {
      entered = in;
    }
    int next_entry = 3, next_elimination = 1;
    std::smatch m;
    while (std::regex_search(rest, m, marker)) {
      const std::string turn = m.prefix();
      const std::string after = m.suffix();
      for (int k : named_in(turn)) EXPECT_TRUE(entered.count(k)) << where << ": worker " << k << " not yet in";
      if (m[1].matched) {
        EXPECT_EQ(std::stoi(m[1]), next_entry++) << where;
        const int k = std::stoi(m.str(2).substr(7));
        EXPECT_TRUE(in.count(k) && !entered.count(k)) << where << ": entry of worker " << k;
        entered.insert(k);
      } else {
        EXPECT_EQ(std::stoi(m[3]), next_elimination++) << where;
        std::set<int> gone;
        for (int k : named_in(turn)) {
          if (!named_in(after).count(k)) gone.insert(k);
        }
        ASSERT_EQ(gone.size(), 1u) << where << ": one worker goes out: " << turn;
        EXPECT_NE(*gone.begin(), winner) << where;
        EXPECT_NE(*gone.begin(), runner_up) << where;
        out.insert(*gone.begin());
      }
      rest = after;
    }
    EXPECT_EQ(entered, in) << where;
    EXPECT_EQ(next_elimination - 1, static_cast<int>(in.size()) - 2) << where;
    EXPECT_EQ(out.size(), in.size() - 2) << where;
    EXPECT_EQ(named_in(rest), (std::set<int>{winner, runner_up})) << where << ": " << rest;
  }

  // The falls read back from their text: the headers in order, each fall
  // naming its booked loser and one member of the other team still in.
  static void expect_falls(const std::string& text, int size, const std::vector<int>& losers,
                           const std::string& where) {
    static const std::array<const char*, 8> ordinals{"First", "Second", "Third", "Fourth",
                                                     "Fifth", "Sixth",  "Seventh", "Eighth"};
    static const std::regex header(R"((\w+) Fall : )");
    std::vector<std::string> headers, falls;
    std::string rest = text;
    std::smatch m;
    while (std::regex_search(rest, m, header)) {
      if (!headers.empty()) falls.push_back(m.prefix());
      headers.push_back(m[1]);
      rest = m.suffix();
    }
    falls.push_back(rest);
    ASSERT_EQ(headers.size(), losers.size()) << where;
    for (std::size_t f = 0; f < losers.size(); ++f) {
      const bool last_possible = static_cast<int>(f) + 1 == 2 * size - 1;
      EXPECT_EQ(headers[f], last_possible ? "Final" : ordinals[f]) << where;
      const std::set<int> named = named_in(falls[f]);
      ASSERT_EQ(named.size(), 2u) << where << ", fall " << f + 1 << ": " << falls[f];
      EXPECT_TRUE(named.count(losers[f])) << where << ", fall " << f + 1 << " is lost by worker " << losers[f];
      int scorer = *named.begin() == losers[f] ? *named.rbegin() : *named.begin();
      EXPECT_NE(scorer <= size, losers[f] <= size) << where << ": the other team scores fall " << f + 1;
      for (std::size_t before = 0; before < f; ++before) EXPECT_NE(scorer, losers[before]) << where;
    }
  }
};

// ---- The small routines ------------------------------------------------------------

TEST_F(EliminationFlows, EntrantsAndTheFallsLostSoFarComeFromTheBooking) {
  book_survivor(4, {5, 2, 6});
  for (const auto& [n, expected] : std::vector<std::pair<int, int16_t>>{
           {0, 0}, {-1, 0}, {1, worker(1)}, {8, worker(8)}, {9, 0}, {30, 0}, {31, 0}}) {
    EXPECT_EQ(entrant_id(n), expected) << "place " << n;
  }
  match_rec.participants[29] = worker(30);
  EXPECT_EQ(entrant_id(30), worker(30));

  match_rec.loser_ids[8] = worker(7);
  struct Case {
    int k, f;
    bool out;
  };
  for (const Case& c : std::vector<Case>{{5, 0, false}, {5, -1, false}, {5, 1, true},  {2, 1, false},
                                         {2, 2, true},  {6, 2, false},  {6, 3, true},  {7, 8, false},
                                         {7, 9, true},  {7, 12, true},  {1, 9, false}}) {
    EXPECT_EQ(wres_eliminated(worker(c.k), c.f), c.out) << "worker " << c.k << " after fall " << c.f;
  }
  match_rec.loser_ids[3] = 0;  // an empty place is nobody who lost
  EXPECT_FALSE(wres_eliminated(0, 9));
}

TEST_F(EliminationFlows, ATeamMemberIsDrawnOnlyAmongThoseStillInAndNeverFromAnEmptyPlace) {
  book_survivor(5, {1, 7, 2, 8});
  match_rec.participants[3] = 0;  // place 4 is empty
  for (uint32_t seed = 0; seed < 40; ++seed) {
    seed_random(seed);
    const int16_t first = pick_remaining_5v5(1, 3);
    EXPECT_TRUE(first == worker(3) || first == worker(5)) << "seed " << seed << ": " << first;
    const int16_t second = pick_remaining_5v5(2, 4);
    EXPECT_TRUE(second == worker(6) || second == worker(9) || second == worker(10)) << "seed " << seed;
    const int16_t other = pick_remaining_4v4(7, 2);  // any team but 1 is places 5-8
    EXPECT_TRUE(other >= worker(5) && other <= worker(8) && other != worker(7)) << "seed " << seed;
  }
  // A team with nobody left gives nobody and draws nothing.
  match_rec.participants[2] = 0;
  match_rec.participants[4] = 0;
  seed_random(3);
  EXPECT_EQ(pick_remaining_5v5(1, 3), 0);
  EXPECT_TRUE(drawn_since(3, 0));
}

// ---- Battle royals -------------------------------------------------------------------

TEST_F(EliminationFlows, EveryBattleRoyalInEveryVoiceThrowsOutAllButTheBookedPairLast) {
  struct Case {
    int16_t type;
    int entrants, winner, runner_up;
  };
  std::set<int> thirty;
  for (int k = 1; k <= 30; ++k) thirty.insert(k);
  for (int16_t voice = 0; voice < 4; ++voice) {
    gameinfo_rec.commentary_voice = voice;
    for (const Case& c : std::vector<Case>{{1, 30, 17, 4}, {2, 20, 2, 19}, {3, 10, 10, 1}}) {
      for (uint32_t seed : {11u, 12u}) {
        book_battle_royal(c.type, c.entrants, c.winner, c.runner_up);
        std::set<int> in;
        for (int k = 1; k <= c.entrants; ++k) in.insert(k);
        seed_random(seed);
        const std::string text = c.type == 1 ? flow_battle_royal_entries() : flow_battle_royal();
        const std::string where = "voice " + std::to_string(voice + 1) + ", type " + std::to_string(c.type) +
                                  ", seed " + std::to_string(seed);
        expect_battle_royal(text, in, c.winner, c.runner_up, c.type == 1, where);
        EXPECT_EQ(text.find("Error"), std::string::npos) << where;
      }
    }
  }
}

TEST_F(EliminationFlows, TheGrandMeleesFirstTurnIsAnExchangeOfTheFirstTwo) {
  book_battle_royal(1, 30, 1, 2);
  for (uint32_t seed = 20; seed < 26; ++seed) {
    seed_random(seed);
    const std::string text = flow_battle_royal_entries();
    const std::string first_turn = text.substr(0, text.find("Entry # 3 : "));
    EXPECT_EQ(first_turn.find("Elimination"), std::string::npos) << first_turn;
    EXPECT_EQ(named_in(first_turn).size(), 2u) << first_turn;
  }
}

TEST_F(EliminationFlows, EmptyPlacesAreLeftOutOfABattleRoyal) {
  // A ten-man battle royal with four places empty: six go in, four go out.
  book_battle_royal(3, 10, 9, 3);
  for (int place : {1, 4, 5, 10}) match_rec.participants[static_cast<std::size_t>(place - 1)] = 0;
  seed_random(31);
  std::string text = flow_battle_royal();
  expect_battle_royal(text, {2, 3, 4, 5, 8, 9}, 9, 3, false, "six of ten");
  EXPECT_EQ(text.find("Error"), std::string::npos);

  // A Grand Melee of the booked pair alone: the opening, one exchange, the
  // winner throwing the runner-up out.
  book_battle_royal(1, 2, 2, 1);
  seed_random(32);
  text = flow_battle_royal_entries();
  expect_battle_royal(text, {1, 2}, 2, 1, true, "the pair alone");
  EXPECT_EQ(text.find("Entry #"), std::string::npos);
}

TEST_F(EliminationFlows, ABattleRoyalWithoutItsBookedPairAmongTheEntrantsTellsNothing) {
  struct Case {
    int16_t type;
    int winner, runner_up;
    const char* what;
  };
  // Place p holds worker 31 - p: places 1 to 10 hold workers 30 to 21.
  for (const Case& c : std::vector<Case>{{1, 17, 17, "winner and runner-up the same worker"},
                                         {2, 5, 13, "the winner beyond the twenty places"},
                                         {3, 25, 0, "no runner-up"},
                                         {3, 0, 25, "no winner"}}) {
    book_battle_royal(c.type, 30, 1, 2);
    match_rec.winner_id = c.winner == 0 ? int16_t{0} : worker(c.winner);
    match_rec.loser_ids[0] = c.runner_up == 0 ? int16_t{0} : worker(c.runner_up);
    seed_random(40);
    EXPECT_EQ(c.type == 1 ? flow_battle_royal_entries() : flow_battle_royal(), "") << c.what;
    EXPECT_TRUE(drawn_since(40, 0)) << c.what;
  }
}

// ---- Survivor matches ------------------------------------------------------------

TEST_F(EliminationFlows, EverySurvivorMatchInEveryVoiceLosesItsFallsInTheBookedOrder) {
  struct Case {
    int size;
    std::vector<int> losers;
    const char* what;
  };
  const std::vector<Case> cases{
      {4, {5, 6, 7, 8}, "4 vs 4, places 5-8 lose four straight"},
      {4, {1, 5, 2, 6, 3, 7, 8}, "4 vs 4, seven falls"},
      {5, {6, 1, 7, 2, 8, 3, 9, 4, 5}, "5 vs 5, nine falls, the first team loses the last"},
      {5, {5, 4, 3, 2, 1}, "5 vs 5, places 1-5 lose five straight"},
  };
  for (int16_t voice = 0; voice < 4; ++voice) {
    gameinfo_rec.commentary_voice = voice;
    for (const Case& c : cases) {
      book_survivor(c.size, c.losers);
      seed_random(50 + static_cast<uint32_t>(voice));
      const std::string text = c.size == 4 ? flow_4v4_falls() : flow_5v5_falls();
      expect_falls(text, c.size, c.losers, "voice " + std::to_string(voice + 1) + ", " + c.what);
    }
  }
}

TEST_F(EliminationFlows, ASurvivorMatchEndsWhereItsBookingRunsOut) {
  struct Case {
    std::vector<int> empty_places;
    std::vector<int> booked, told;
    const char* what;
  };
  for (const Case& c : std::vector<Case>{
           {{3}, {1, 5, 2, 4}, {1, 5, 2, 4}, "an empty place: the first team has three to lose"},
           {{}, {5, 1}, {5, 1}, "only two losers booked"},
           {{}, {5, 1, 29, 6}, {5, 1}, "a loser from neither team"},
           {{}, {5, 1, 5, 6}, {5, 1}, "a loser who is out already"},
           {{5, 6, 7, 8}, {1, 2}, {}, "nobody in the second team"},
       }) {
    book_survivor(4, c.booked);
    for (int place : c.empty_places) match_rec.participants[static_cast<std::size_t>(place - 1)] = 0;
    seed_random(60);
    const std::string text = flow_4v4_falls();
    expect_falls(text, 4, c.told, c.what);
    EXPECT_EQ(text.find("Error"), std::string::npos) << c.what;
  }
}

// A "None" left between booked losers is no fall: every booked loser after
// it still loses his fall, in order, until one team is out, and the story
// ends there whatever the boxes after it name.
TEST_F(EliminationFlows, AGapInTheOrderIsSkippedAndTheStoryEndsWithATeamOut) {
  struct Case {
    int size;
    std::vector<int> boxes, told;
    const char* what;
  };
  const std::vector<Case> cases{
      {4, {5, 1, 0, 6, 7, 8, 0}, {5, 1, 6, 7, 8}, "one gap, the second team out"},
      {4, {1, 0, 0, 2, 3, 4, 0}, {1, 2, 3, 4}, "two gaps in a row"},
      {4, {5, 1, 6, 2, 7, 0, 8}, {5, 1, 6, 2, 7, 8}, "the last box after a gap"},
      {4, {1, 2, 3, 4, 8, 0, 5}, {1, 2, 3, 4}, "survivors named after the first team is out"},
      {5, {6, 0, 7, 0, 8, 0, 9, 0, 10}, {6, 7, 8, 9, 10}, "5 vs 5, a gap after every fall"},
      {5, {1, 6, 0, 2, 7, 3, 8, 4, 5}, {1, 6, 2, 7, 3, 8, 4, 5}, "5 vs 5, eight falls"},
  };
  for (int16_t voice = 0; voice < 4; ++voice) {
    gameinfo_rec.commentary_voice = voice;
    for (const Case& c : cases) {
      const std::string where = "voice " + std::to_string(voice + 1) + ", " + c.what;
      book_survivor_boxes(c.size, c.boxes);
      seed_random(80 + static_cast<uint32_t>(voice));
      const std::string text = c.size == 4 ? flow_4v4_falls() : flow_5v5_falls();
      expect_falls(text, c.size, c.told, where);
      EXPECT_EQ(text.find("Error"), std::string::npos) << where;
      // The last fall puts the last member of its team out.
      const bool first_team = c.told.back() <= c.size;
      int lost = 0;
      for (int loser : c.told) lost += (loser <= c.size) == first_team ? 1 : 0;
      EXPECT_EQ(lost, c.size) << where;
    }
  }
}

// ---- Whole matches, read once and kept -----------------------------------------------

TEST_F(EliminationFlows, AFewWholeMatchesReadAsKept) {
  gameinfo_rec.commentary_voice = 0;
  book_battle_royal(1, 30, 17, 4);
  seed_random(70);
  expect_golden(__FILE__, "elimination_grand_melee_voice1.txt", flow_battle_royal_entries());

  gameinfo_rec.commentary_voice = 2;
  book_battle_royal(3, 10, 10, 1);
  seed_random(71);
  expect_golden(__FILE__, "elimination_ten_man_voice3.txt", flow_battle_royal());

  gameinfo_rec.commentary_voice = 3;
  book_survivor(4, {1, 5, 2, 6, 3, 7, 8});
  seed_random(72);
  expect_golden(__FILE__, "elimination_survivor_4v4_voice4.txt", flow_4v4_falls());

  gameinfo_rec.commentary_voice = 1;
  book_survivor(5, {6, 1, 7, 2, 8});
  seed_random(73);
  expect_golden(__FILE__, "elimination_survivor_5v5_voice2.txt", flow_5v5_falls());
}

}  // namespace
}  // namespace test_elimination_flows
