// One match, one name: every match type the booking sheet offers is run on
// a show in every commentary voice, and the show's panel and written report
// call it by the name the sheet showed when it was booked.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "booking/booking_steps.h"
#include "booking/sheet_rows.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/records.h"
#include "show/engine/show_engine.h"
#include "tests/support/show_fixture.h"

namespace test_match_type_names {
using namespace core;

namespace {

class MatchTypeNames : public SegmentEffectsTest {
 protected:
  void SetUp() override {
    SegmentEffectsTest::SetUp();
    std::vector<WrestlerRecord> workers;
    for (int16_t id = 1; id <= 30; ++id) workers.push_back(worker(id));
    store(workers);
  }

  // A whole booking of the type: every place of its layout filled, worker 1
  // winning, the losers in order where the type books an order, and the
  // first finish where it books one.
  static SegmentRecord booked(int16_t layout, int16_t type) {
    static constexpr int workers_of[11] = {2, 4, 3, 6, 4, 8, 6, 8, 0, 0, 10};
    int workers = workers_of[layout - 1];
    if (layout == 9) workers = type == 1 ? 30 : type == 2 ? 20 : 10;
    if (layout == 10) workers = type == 1 ? 3 : 5;
    SegmentRecord s = match_of(layout, type, workers);
    const auto losers = [&s](std::vector<int16_t> order) {
      for (std::size_t k = 0; k < order.size(); ++k) s.loser_ids[k] = order[k];
    };
    const bool elimination = type == 1 && layout >= 3 && layout <= 6;
    if (elimination && layout == 3) losers({2, 3});
    if (elimination && layout == 4) losers({3, 5});
    if (elimination && layout == 5) losers({2, 3, 4});
    if (elimination && layout == 6) losers({3, 5, 7});
    if (layout == 8 && type == 2) losers({5, 6, 7, 8});
    if (layout == 11 && type == 3) losers({6, 7, 8, 9, 10});
    // A type without a finish step keeps no finish.
    if (step_screen(s, 6).empty()) s.finish = 0;
    return s;
  }
};

// Names that belong to one match type each, and the names of other games'
// matches that this game calls otherwise: a report names none of them but
// its own match's.
const std::vector<std::string> telling_names{
    "Cage Siege",  "Grand Melee", "Devil's Cage", "Ladder Chaos", "Battle Royal",  "4 Corners",
    "War Games",   "Royal Rumble", "Hell In A Cell", "TLC",        "Four Corners", "Survivor Series",
};

TEST_F(MatchTypeNames, EveryMatchIsCalledByTheNameTheSheetShowed) {
  int runs = 0, cage_siege_named = 0;
  for (int16_t layout = 1; layout <= 11; ++layout) {
    for (const CodeText& type : match_types_offered(layout, 100, 1)) {
      const SegmentRecord match = booked(layout, type.code);
      const std::string sheet_name = std::string(type.text);
      ASSERT_EQ(match_type_row(match), "Match Type = " + sheet_name);
      // A match with a finish of its own runs with each of its first three.
      const bool cage_siege = sheet_name == "Cage Siege";
      for (int16_t finish = 1; finish <= (cage_siege ? 3 : 1); ++finish) {
        for (int16_t voice = 0; voice < 4; ++voice) {
          const std::string where = std::to_string(layout) + ":" + std::to_string(type.code) + " " + sheet_name +
                                    ", finish " + std::to_string(finish) + ", voice " + std::to_string(voice + 1);
          SegmentRecord s = match;
          if (s.finish != 0) s.finish = finish;
          gameinfo_rec.commentary_voice = voice;
          seed_random(90 + static_cast<uint32_t>(voice));
          show::ShowEngine engine;
          run_segment(engine, s);
          ++runs;
          EXPECT_EQ(engine.view.txtstip.text, sheet_name) << where;
          const std::string& report = engine.view.txtreport.text;
          EXPECT_FALSE(report.empty()) << where;
          if (cage_siege && report.find("Cage Siege") != std::string::npos) ++cage_siege_named;
          for (const std::string& name : telling_names) {
            if (sheet_name.find(name) != std::string::npos) continue;
            EXPECT_EQ(report.find(name), std::string::npos) << where << " is called " << name << ": " << report;
          }
        }
      }
    }
  }
  EXPECT_GT(cage_siege_named, 0) << "the ending of a Cage Siege names it";
  EXPECT_EQ(runs, 4 * (20 + 6 + 4 + 4 + 2 + 2 + 1 + 3 + 3 + 2 + 3 + 2 * 2));
}

}  // namespace
}  // namespace test_match_type_names
