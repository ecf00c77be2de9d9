// How workers take the way a completed match booked them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "booking/booking_morale.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "tests/support/card_fixture.h"


namespace test_booking_morale {
using namespace core;

namespace {

// Every stored worker gets this promotion as its first employer, and SetUp makes it the player's
// promotion, so all 32 workers count as the player's own.
constexpr int16_t player_fed = 4;
// Each worker's morale before the match. The check in the loop compares against this unless a case
// gives the worker another starting morale.
constexpr int16_t start_morale = 60;

// Cases build workers by position as {id, over, attitude, woman, disposition, turn_prepared,
// morale}. For example, {2, 61, 74, false, "H", false, 7} is a man with over 61, attitude 74 and
// morale 7. Fields left out keep the defaults below.
struct Worker {
  int16_t id;
  int16_t over = 50;
  int16_t attitude = 80;
  bool woman = false;
  const char* disposition = "H";
  bool turn_prepared = false;
  int16_t morale = start_morale;
};

// Cases build matches by position as {style, type, winner, people, losers, finish, aftermath,
// purpose, run_in}. For example, {1, 1, 1, {1, 2}, {2}, 2, 0, 4} has worker 1 beat worker 2 with
// finish 2 and purpose 4.
struct Match {
  int16_t style, type, winner;
  std::vector<int16_t> people;
  std::vector<int16_t> losers = {};
  int16_t finish = 2, aftermath = 0, purpose = 0, run_in = 0;
};

// A case names only the workers that differ from the defaults and only the morale values that
// should change.
struct Case {
  const char* what;
  std::vector<Worker> workers;  // the rest are men of over 50 and attitude 80
  Match match;
  std::map<int16_t, int16_t> morale_after;  // the rest keep their morale
};

// TearDown resets the globals, so match_rec and player_fed_id set by one test do not reach the
// next.
class BookingMoraleTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot();
    player_fed_id = player_fed;
  }
  void TearDown() override { reset_globals(); }

  // Writes all 32 worker records over the file. Each id takes the defaults unless a special entry
  // has that id; if several do, the last one listed wins. A woman is stored with gender flag_false
  // and a man with flag_true.
  static void store_workers(const std::vector<Worker>& special) {
    std::vector<WrestlerRecord> records;
    // Ids 1 to 32 cover the largest case, the grand melee of workers 1 to 30.
    for (int16_t id = 1; id <= 32; ++id) {
      Worker w{id};
      for (const Worker& s : special) {
        if (s.id == id) w = s;
      }
      WrestlerRecord r;
      r.id = id;
      r.name = fixed_text("Worker " + std::to_string(id), 25);
      r.gender = w.woman ? flag_false : flag_true;
      r.over = w.over;
      r.attitude = w.attitude;
      r.morale = w.morale;
      r.turn_prepared = to_flag(w.turn_prepared);
      r.employer[0] = player_fed;
      r.disposition[0] = w.disposition;
      records.push_back(r);
    }
    ASSERT_TRUE(rewrite_file(wres_stem, records));
  }

  // The record starts from blank() each time, so fields and participant slots from the previous
  // case do not carry over. Slots after the given people and losers keep their blank values.
  static void book(const Match& m) {
    match_rec = SegmentRecord::blank();
    match_rec.segment_type = segment_kind::match;
    match_rec.style = m.style;
    match_rec.match_type = m.type;
    match_rec.winner_id = m.winner;
    for (std::size_t k = 0; k < m.people.size(); ++k) match_rec.participants[k] = m.people[k];
    for (std::size_t k = 0; k < m.losers.size(); ++k) match_rec.loser_ids[k] = m.losers[k];
    match_rec.finish = m.finish;
    match_rec.aftermath = m.aftermath;
    match_rec.purpose = m.purpose;
    // Only the first run-in slot is filled; run_in2 stays blank.
    match_rec.run_in1 = m.run_in;
  }

  // Reads the morale values back from the worker file rather than from memory, so the test sees
  // what apply_booking_morale actually stored.
  static std::map<int16_t, int16_t> morale_now() {
    std::map<int16_t, int16_t> out;
    for (const WrestlerRecord& w : all_records(wres_stem)) out[w.id] = w.morale;
    return out;
  }
};

// Both ends are included, so range(1, 6) gives six ids. If from is greater than to, the result is
// empty.
std::vector<int16_t> range(int16_t from, int16_t to) {
  std::vector<int16_t> ids;
  for (int16_t id = from; id <= to; ++id) ids.push_back(id);
  return ids;
}

// Gives every id from from to to, both included, the same expected morale.
std::map<int16_t, int16_t> all_lose(int16_t from, int16_t to, int16_t morale) {
  std::map<int16_t, int16_t> out;
  for (int16_t id = from; id <= to; ++id) out[id] = morale;
  return out;
}

TEST_F(BookingMoraleTest, CompletedMatchesLowerTheMoraleOfTheOffended) {
  // Worked examples from the table. When the loser is 31 over above the winner (40 against 71),
  // his morale falls from 60 to 45. At 21 above, attitude 74 costs 10 (60 to 50) but attitude 75
  // costs nothing. "Morale never below 0" repeats that 10-point loss from a start of 7 and expects
  // 0. An empty morale_after means nobody changes.
  const std::vector<Case> cases{
      {"a woman beats a man", {{1, 50, 80, true}}, {1, 1, 1, {1, 2}, {2}}, {{2, 10}}},
      {"a man well below her with a good attitude takes it", {{1, 50, 80, true}, {2, 40, 85}},
       {1, 1, 1, {1, 2}, {2}}, {}},
      {"a man draws with a woman", {{1, 50, 80, true}}, {1, 1, 0, {1, 2}, {1}}, {{2, 35}}},
      {"the loser 31 more popular", {{1, 40}, {2, 71}}, {1, 1, 1, {1, 2}, {2}}, {{2, 45}}},
      {"21 more popular, attitude 74", {{1, 40}, {2, 61, 74}}, {1, 1, 1, {1, 2}, {2}}, {{2, 50}}},
      {"21 more popular, attitude 75", {{1, 40}, {2, 61, 75}}, {1, 1, 1, {1, 2}, {2}}, {}},
      {"purpose 4, loser 26 more popular", {{1, 40}, {2, 66}},
       {1, 1, 1, {1, 2}, {2}, 2, 0, 4}, {{2, 35}}},
      {"purpose 4, first-listed loses 21 more popular", {{1, 61}, {2, 40}},
       {1, 1, 2, {1, 2}, {1}, 2, 0, 4}, {{1, 35}}},
      {"purpose 4, second-listed loses 21 more popular", {{1, 40}, {2, 61}},
       {1, 1, 1, {1, 2}, {2}, 2, 0, 4}, {}},
      {"a face winner refuses the handshake", {{1, 50, 80, false, "F"}},
       {1, 1, 1, {1, 2}, {2}, 2, 21}, {{1, 50}}},
      {"the same with a turn prepared", {{1, 50, 80, false, "F", true}}, {1, 1, 1, {1, 2}, {2}, 2, 21}, {}},
      {"a face loser made to run away", {{2, 50, 80, false, "F"}}, {1, 1, 1, {1, 2}, {2}, 2, 18}, {{2, 50}}},
      {"a sour loser made to lose cleanly", {{2, 50, 35}}, {1, 1, 1, {1, 2}, {2}, 1}, {{2, 55}}},
      {"a singles draw: the star complains", {{1, 85}, {2, 50}}, {1, 1, 0, {1, 2}, {1}}, {{1, 45}}},
      {"morale never below 0", {{1, 40}, {2, 61, 74, false, "H", false, 7}}, {1, 1, 1, {1, 2}, {2}}, {{2, 0}}},
      {"singles against nobody", {}, {1, 1, 1, {1, 0}, {0}}, {}},
      {"a tag team losing to a far weaker one", {{3, 70}, {4, 75}},
       {2, 1, 1, {1, 2, 3, 4}, {3}}, {{3, 40}, {4, 40}}},
      {"tag team draw, men against a woman's team", {{3, 50, 80, true}},
       {2, 1, 0, {1, 2, 3, 4}, {1}}, {{1, 50}, {2, 50}}},
      {"the first-listed team loses to one 31 below", {{1, 65}, {2, 66}},
       {2, 1, 3, {1, 2, 3, 4}, {1}}, {{1, 45}, {2, 45}}},
      {"the first-listed team loses to one 30 below", {{1, 65}, {2, 65}}, {2, 1, 3, {1, 2, 3, 4}, {1}}, {}},
      {"a sour second team loses cleanly", {{3, 50, 45}, {4, 50, 45}},
       {2, 1, 1, {1, 2, 3, 4}, {3}, 1}, {{3, 45}, {4, 45}}},
      {"a sour second team loses by a pin", {{3, 50, 45}, {4, 50, 45}}, {2, 1, 1, {1, 2, 3, 4}, {3}, 2}, {}},
      {"a sour loser beaten by a weaker run-in", {{2, 50, 35}, {5, 69}},
       {1, 1, 1, {1, 2}, {2}, 3, 0, 0, 5}, {{2, 55}}},
      {"a sour loser beaten by a run-in 20 below him", {{2, 50, 35}, {5, 70}}, {1, 1, 1, {1, 2}, {2}, 3, 0, 0, 5}, {}},
      {"tag draw, the stars' attitudes 174", {{1, 50, 87}, {2, 75, 87}},
       {2, 1, 0, {1, 2, 3, 4}, {1}}, {{1, 50}, {2, 50}}},
      {"tag draw, the stars' attitudes 175", {{1, 50, 87}, {2, 75, 88}}, {2, 1, 0, {1, 2, 3, 4}, {1}}, {}},
      {"elimination, 21 above the winner with attitude 91", {{2, 71, 91}},
       {3, 1, 1, {1, 2, 3}, {2, 3}}, {{2, 50}}},
      {"elimination, 21 above the winner with attitude 92", {{2, 71, 92}}, {3, 1, 1, {1, 2, 3}, {2, 3}}, {}},
      {"3 vs 3 draw judges nobody", {{4, 50, 80, true}}, {7, 1, 0, range(1, 6), {1}}, {}},
      {"3 vs 3 won by a woman", {{4, 50, 80, true}}, {7, 1, 4, range(1, 6), {1}}, {{1, 30}}},
      {"three-way elimination won by a woman", {{1, 50, 80, true}, {2, 50, 89}, {3, 50, 95}},
       {3, 1, 1, {1, 2, 3}, {2, 3}}, {{2, 30}}},
      {"triangle tag won by a woman's team", {{1, 50, 80, true}, {5, 50, 80, true}},
       {4, 2, 1, range(1, 6), {3}}, {{3, 30}, {4, 30}}},
      {"triangle tag without winner", {{1, 50, 80, true}}, {4, 2, 0, range(1, 6), {1}}, {}},
      {"handicap matches judge nobody", {{1, 50, 80, true}}, {10, 1, 1, {1, 2, 3}, {2}}, {}},
      {"grand melee", {{1, 29}, {30, 50, 92}}, {9, 1, 1, range(1, 30), {2}}, [] {
         // The winner, worker 1, has over 29, and workers 2 to 29 at over 50 stand 21 above him,
         // so each drops to 50. Worker 30 is just as far above but has attitude 92, so it keeps
         // 60, in line with the elimination cases at attitude 91 and 92.
         auto m = all_lose(2, 29, 50);
         return m;
       }()},
      {"10 man battle royal", {{1, 20}}, {9, 3, 1, range(1, 10), {2}}, {}},
  };
  // Each case rewrites the whole worker file and rebuilds match_rec, so no case depends on the
  // morale left by an earlier one.
  for (const Case& c : cases) {
    store_workers(c.workers);
    book(c.match);
    apply_booking_morale();
    const auto now = morale_now();
    for (const auto& [id, morale] : now) {
      // The expected value for an unchanged worker is its own starting morale: start_morale, or
      // the morale given in the case's worker list.
      int16_t start = start_morale;
      for (const Worker& w : c.workers) {
        if (w.id == id) start = w.morale;
      }
      // A worker missing from morale_after must keep its starting morale exactly.
      const auto wanted = c.morale_after.count(id) ? c.morale_after.at(id) : start;
      EXPECT_EQ(morale, wanted) << c.what << ", worker " << id;
    }
    // Each run of apply_booking_morale must leave no file open.
    EXPECT_EQ(open_file_count(), 0) << c.what;
  }
}

// This booking, as a match, drops worker 2 from 60 to 10 in the first case above. Here the same
// booking must leave worker 2 at 60.
TEST_F(BookingMoraleTest, InterviewsAndAnglesChangeNoMorale) {
  store_workers({{1, 50, 80, true}});
  for (int16_t kind : {segment_kind::interview, segment_kind::angle}) {
    book({1, 1, 1, {1, 2}, {2}});
    // book sets the segment type to match, so the kind is overridden only after book returns.
    match_rec.segment_type = kind;
    apply_booking_morale();
    EXPECT_EQ(morale_now().at(2), start_morale);
  }
}

}  // namespace
}  // namespace test_booking_morale
