// Fixtures of the commentary voices' interview reviews: a few workers of
// both genders and every alignment, two registered tag teams, interviews
// booked in code, and a show that runs one pointless interview.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/text.h"
#include "show/engine/show_engine.h"
#include "tests/support/narration_fixture.h"
#include "tests/support/show_fixture.h"

// Interview kinds and purposes as the booking stores them.
namespace interview_codes {
enum : int16_t { single = 1, tag_team = 2, with_manager = 3, team_with_manager = 4, stable = 5 };
enum : int16_t { verbal_attack = 1, hype_match = 2, turn = 3, continue_feud = 4, self_promotion = 5, none = 6,
                 stable_promotion = 7 };
}  // namespace interview_codes

class ReviewTest : public NarrationTest {
 protected:
  // Worker 1 a face, 2 a heel, 4 a tweener, all three of the player's
  // promotion; worker 3 works elsewhere. Workers 3 and 4 are women. Nobody
  // lacks charisma or has the most of it. Workers 4 and 5 are the tag team
  // "Far Side", 2 and 3 "The Pair".
  void SetUp() override {
    NarrationTest::SetUp();
    core::player_fed_id = 1;
    const std::pair<int16_t, const char*> alignments[] = {{w1, "F"}, {w2, "H"}, {w3, "F"}, {w4, "T"}};
    for (const auto& [id, alignment] : alignments) {
      change_worker(id, [&](core::WrestlerRecord& w) {
        w.charisma = 60;
        w.disposition[0] = alignment;
        if (w.id == w3) w.employer[0] = 2;
        if (w.id == w4) w.gender = 0;
      });
    }
    core::TeamRecord far_side = core::TeamRecord::new_record();
    far_side.name = core::fixed_text("Far Side", 25);
    far_side.wres1 = w4;
    far_side.wres2 = 5;
    core::TeamRecord pair = core::TeamRecord::new_record();
    pair.name = core::fixed_text("The Pair", 25);
    pair.wres1 = w3;
    pair.wres2 = w2;
    write_file("teams.dat", std::vector<core::TeamRecord>{far_side, pair});
  }

  static core::SegmentRecord interview(int16_t kind, int16_t purpose, const std::vector<int16_t>& cast) {
    core::SegmentRecord s = core::SegmentRecord::blank();
    s.segment_type = core::segment_kind::interview;
    s.style = kind;
    s.purpose = purpose;
    for (std::size_t k = 0; k < cast.size(); ++k) s.participants[k] = cast[k];
    return s;
  }
};

// An interview booked in code, the picks its review draws (pool size, the
// sentence drawn) and what it says; the crowd starts at 50.
struct ReviewCase {
  const char* what;
  int16_t kind, purpose;
  std::vector<int16_t> cast;
  std::vector<std::pair<int, int>> picks;
  std::string text;
  int16_t crowd_after;
};

// A voice's review routine.
using ReviewRoutine = std::string (*)(const core::SegmentRecord&, int16_t&);

// The review of `segment` under the seed that draws the case's picks: its
// text, the crowd after it, and one draw a pick.
inline void expect_review_of(ReviewRoutine review, const ReviewCase& c, const core::SegmentRecord& segment) {
  const uint32_t seed = c.picks.empty() ? 3u : seed_giving(c.picks);
  core::seed_random(seed);
  int16_t crowd = 50;
  EXPECT_EQ(review(segment, crowd), c.text) << c.what;
  EXPECT_EQ(crowd, c.crowd_after) << c.what;
  EXPECT_TRUE(drawn_since(seed, static_cast<int>(c.picks.size()))) << c.what << ": one draw a pick";
}

// On the show: the review follows the interview's report with nothing
// between, and its cut is what the overall rating is worked out from.
class ReviewOnTheShow : public ShowTest {
 protected:
  void SetUp() override { make_show_slot(); }

  // The report and the crowd rating of a pointless single-worker interview.
  std::pair<std::string, int16_t> run_with_voice(int16_t option) {
    write_file("wrestler.dat", std::vector<core::WrestlerRecord>{plain_worker(1, 50, 70)});
    core::gameinfo_rec.commentary_voice = option;
    core::SegmentRecord s = interview_of(1, 1);
    s.purpose = 6;
    core::seed_random(12);
    show::ShowEngine engine;
    run_segment(engine, s);
    return {engine.view.txtreport.text, engine.match_crowd};
  }
};

