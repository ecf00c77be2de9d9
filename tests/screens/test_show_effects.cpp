// What a segment leaves behind: feud heat and tallies, the workers' condition,
// morale and overness, pushes, and talk's overness.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/reaction_mails.h"
#include "core/record_file.h"
#include "core/text.h"
#include "show/engine/show_engine.h"
#include "tests/support/show_fixture.h"


namespace test_show_effects {
using namespace core;
using show::ShowEngine;

namespace {

// Adds nothing to SegmentEffectsTest, whose engine_, store, store_feuds, feud, stored and
// during_show helpers all of these tests use.
class ShowEffectsTest : public SegmentEffectsTest {};

// ---- Feuds ---------------------------------------------------------------------------

TEST_F(ShowEffectsTest, TheFeudLiftsTheCrowdUpToItsHeat) {
  // Heat 44 between workers 1 and 2. The call names them in reverse order, and the feud is still
  // found.
  store_feuds({singles_feud(1, 2, 44)});
  struct Case {
    int16_t crowd, low, high;
  };
  // The low and high bounds fit a lift of 6 to 10 that is held at the heat: 30 gives 36 to 40, and
  // 40 always reaches 44. A crowd already at or above the heat is left alone.
  for (const Case& c : std::vector<Case>{{40, 44, 44}, {30, 36, 40}, {44, 44, 44}, {50, 50, 50}}) {
    int16_t lowest = 100, highest = 0;
    for (int run = 0; run < 60; ++run) {
      engine_.match_crowd = c.crowd;
      // Sixty runs per case are enough to see both ends of the random lift.
      during_show([&] { engine_.feud_crowd_lift(2, 1); });
      lowest = std::min(lowest, engine_.match_crowd);
      highest = std::max(highest, engine_.match_crowd);
    }
    EXPECT_EQ(lowest, c.low) << "crowd " << c.crowd;
    EXPECT_EQ(highest, c.high) << "crowd " << c.crowd;
  }
  // The feud found is marked in its slot's featured flag, and the flag for slot 2 stays clear.
  EXPECT_TRUE(engine_.feud_featured[0]);
  EXPECT_FALSE(engine_.feud_featured[1]);

  // The flags are cleared first, so the check below shows that a pair with no feud marks nothing.
  engine_.feud_featured.fill(false);
  engine_.match_crowd = 10;
  during_show([&] { engine_.feud_crowd_lift(1, 3); });
  EXPECT_EQ(engine_.match_crowd, 10) << "no feud between them";
  EXPECT_FALSE(engine_.feud_featured[0]);
}

// Heat steps toward the match's overall by 1, then 2, 3 and 4. After each step it goes on only
// while the heat plus 5 is still short of the overall. Worked from 55 toward 62: +1 gives 56, and
// 61 is below 62, so +2 gives 58. 63 is not below 62, so it stops.
TEST_F(ShowEffectsTest, AMatchMovesTheHeatTowardItsOverall) {
  struct Case {
    const char* what;
    int16_t heat, quality, crowd, after;
  };
  // Quality 60 with crowd 70 gives overall 18 + 49 = 67 under the match_overall rows above. The
  // full four steps move heat by 10, whether up or down.
  const std::vector<Case> cases{
      {"overall 67 lowers 90 by 1, 2, 3 and 4", 90, 60, 70, 80},
      {"overall 62 raises 60 by 1 only", 60, 62, 62, 61},
      {"overall 62 raises 55 by 1 and 2", 55, 62, 62, 58},
      {"overall 62 raises 56 by 1 only: 57 + 5 is not below 62", 56, 62, 62, 57},
      {"equal: no change", 62, 62, 62, 62},
      {"overall 100 from 0: 1, 2, 3 and 4", 0, 100, 100, 10},
      {"overall 0 from 100", 100, 0, 0, 90},
  };
  for (const Case& c : cases) {
    store_feuds({singles_feud(1, 2, c.heat)});
    match_rec = match_of(1, 1, 2);
    engine_.match_quality = c.quality;
    engine_.match_crowd = c.crowd;
    during_show([&] { engine_.update_feud_heat(); });
    EXPECT_EQ(feud(1).heat, c.after) << c.what;
  }
  // In a tag match entrants 1 and 2 are partners: only a feud between them moves.
  store_feuds({tag_feud(1, 3, 2, 4, 50)});
  // A tag match of entrants 1 to 4. An overall of 90 lifts the first tag feud by all four steps,
  // from 50 to 60.
  match_rec = match_of(2, 1, 4);
  engine_.match_quality = engine_.match_crowd = 90;
  during_show([&] { engine_.update_feud_heat(); });
  EXPECT_EQ(feud(1).heat, 60);
  // Stored with the same match_rec and ratings: this arrangement of the same four workers is not
  // moved.
  store_feuds({tag_feud(1, 2, 3, 4, 50)});
  during_show([&] { engine_.update_feud_heat(); });
  EXPECT_EQ(feud(1).heat, 50);
}

// Worked for the 88 feud: +1 gives 89, and the next step would pass the ceiling of 90, so it stops
// there.
TEST_F(ShowEffectsTest, TalkMovesEveryFeudBetweenThemButNeverAboveItsCeilings) {
  // Crowd 100: the target is 85 + 1..15 + 15, held at 100.
  store_feuds({singles_feud(1, 2, 88), tag_feud(1, 3, 2, 4, 70), singles_feud(1, 3, 50)});
  engine_.match_crowd = 100;
  during_show([&] { engine_.interview_feud_heat(2, 1); });
  // The third feud pairs workers 1 and 3, not the speakers 2 and 1, so its heat and flag stay as
  // they were.
  EXPECT_EQ(feud(1).heat, 89) << "only +1 below 90";
  EXPECT_EQ(feud(2).heat, 76) << "70: +1, +2 (71 < 86), +3 (73 < 79), no +4 (76 is not below 75)";
  EXPECT_EQ(feud(3).heat, 50) << "another pair";
  EXPECT_TRUE(engine_.feud_featured[0]);
  EXPECT_TRUE(engine_.feud_featured[1]);
  EXPECT_FALSE(engine_.feud_featured[2]);
}

// Each call tallies for the winner's side of the feud. Worker 1 is side 1: (2,1,true) is a clean
// win for side 2, (2,1,false) a cheap win for side 2, (1,2,false) a cheap win for side 1, the
// interview an other win for side 1, and the ambush an ambush win for side 2.
TEST_F(ShowEffectsTest, WinsAreCountedForTheWinnersSideAndOneSidedFeudsCool) {
  store_feuds({singles_feud(1, 2, 50)});
  during_show([&] {
    engine_.record_feud_win(2, 1, true);
    engine_.record_feud_win(2, 1, false);
    engine_.record_feud_win(1, 2, false);
    engine_.record_interview_win(1, 2);
    engine_.record_ambush(2, 1);
    engine_.record_feud_win(1, 3, true);  // no feud between them
  });
  FeudRecord f = feud(1);
  EXPECT_EQ(std::vector<int>({f.clean_wins1, f.cheap_wins1, f.other_wins1, f.ambush_wins1}),
            std::vector<int>({0, 1, 1, 0}));
  EXPECT_EQ(std::vector<int>({f.clean_wins2, f.cheap_wins2, f.other_wins2, f.ambush_wins2}),
            std::vector<int>({1, 1, 0, 1}));
  // With wins spread over both sides, no win cools the feud.
  EXPECT_EQ(f.heat, 50) << "balanced";

  // Side 1 leads 8 to 2 with side 2 holding one clean win: -5 a win.
  FeudRecord lopsided = singles_feud(1, 2, 50);
  // Side 1 leads 8 to 2. Two more side-1 wins each cost 5 heat (50 to 40) while side 2 holds a
  // clean win. With no clean win for side 2 the heat stays at 50.
  lopsided.clean_wins1 = 4;
  lopsided.cheap_wins1 = 4;
  lopsided.clean_wins2 = 1;
  lopsided.cheap_wins2 = 1;
  for (int16_t side2_clean : {1, 0}) {
    lopsided.clean_wins2 = side2_clean;
    lopsided.cheap_wins2 = static_cast<int16_t>(2 - side2_clean);
    store_feuds({lopsided});
    during_show([&] {
      engine_.record_feud_win(1, 2, false);
      engine_.record_interview_win(1, 2);
    });
    EXPECT_EQ(feud(1).heat, side2_clean == 1 ? 40 : 50) << "side 2 clean wins " << side2_clean;
  }
  // More than 8 clean wins: -2 for that side.
  FeudRecord many = singles_feud(1, 2, 50);
  // A ninth clean win, for side 2, costs 2 heat.
  many.clean_wins2 = 8;
  many.clean_wins1 = 8;
  store_feuds({many});
  during_show([&] { engine_.record_feud_win(2, 1, true); });
  EXPECT_EQ(feud(1).heat, 48) << "9 clean wins";
}

// In a tag feud a win by any member counts for that member's team, and a call that pairs workers
// from opposite sides counts nothing.
TEST_F(ShowEffectsTest, TagFeudsCountForTheTeam) {
  store_feuds({tag_feud(1, 2, 3, 4, 50)});
  during_show([&] {
    // Worker 4 beats worker 1 cleanly, which counts as a clean win for side 2.
    engine_.record_feud_win(4, 1, true);
    engine_.record_tag_interview_win(1, 2, 3, 4);
    engine_.record_tag_ambush(3, 4, 1, 0);
    engine_.record_tag_ambush(2, 0, 3, 4);
    // Workers 1 and 3 are on opposite sides of this feud, so this call is ignored.
    engine_.record_tag_ambush(1, 3, 2, 0);  // not a team
  });
  FeudRecord f = feud(1);
  EXPECT_EQ(std::vector<int>({f.clean_wins1, f.other_wins1, f.ambush_wins1}), std::vector<int>({0, 1, 1}));
  EXPECT_EQ(std::vector<int>({f.clean_wins2, f.other_wins2, f.ambush_wins2}), std::vector<int>({1, 0, 1}));
  // None of these tag tallies sets the featured flag. touch_feud with one worker from each side
  // does.
  EXPECT_FALSE(engine_.feud_featured[0]) << "tag wins do not mark the feud";
  during_show([&] { engine_.touch_feud(1, 3); });
  EXPECT_TRUE(engine_.feud_featured[0]);
}

// Feud 2 has worker 2 as side 1 and worker 1 as side 2, so worker 1's clean win over worker 2
// lands in clean_wins2.
TEST_F(ShowEffectsTest, AMatchBetweenFeudingWorkersCountsItsResult) {
  store({worker(1), worker(2), worker(3)});
  store_feuds({singles_feud(3, 1, 0), singles_feud(2, 1, 0)});
  SegmentRecord clean = match_of(1, 1, 2);  // worker 1 beats worker 2, finish 1
  run_segment(engine_, clean);
  FeudRecord f = feud(2);
  EXPECT_EQ(f.clean_wins2, 1) << "worker 1 is side 2 of this feud";
  EXPECT_EQ(f.clean_wins1 + f.cheap_wins1 + f.cheap_wins2, 0);
  EXPECT_GT(f.heat, 0) << "the heat moved toward the match";
  // Feud 1 pairs worker 3 with worker 1, not the match's pair, so its tallies and heat stay at 0.
  EXPECT_EQ(feud(1).clean_wins2, 0) << "another feud";
  EXPECT_EQ(feud(1).heat, 0);
  EXPECT_LT(read_file<WrestlerRecord>("wrestler.dat").at(1).condition, 100) << "the loser is worn";

  // The winner and first loser are zeroed. The tally total stays at the single clean win from the
  // first match.
  SegmentRecord draw = match_of(1, 1, 2);
  draw.winner_id = 0;
  draw.loser_ids[0] = 0;
  run_segment(engine_, draw);
  f = feud(2);
  EXPECT_EQ(f.clean_wins1 + f.clean_wins2 + f.cheap_wins1 + f.cheap_wins2, 1) << "a draw counts for nobody";
}

// A tag match won through the opponents' mis-communication (finish 11) is a
// clean win in the feud of the winner and the first loser; cheating is not.
TEST_F(ShowEffectsTest, ATagWinThroughTheOpponentsMisCommunicationIsClean) {
  for (const auto& [finish, clean] : {std::pair{int16_t{11}, true}, std::pair{int16_t{5}, false}}) {
    store({worker(1), worker(2), worker(3), worker(4)});
    store_feuds({singles_feud(1, 3, 0)});
    SegmentRecord tag = match_of(2, 1, 4);  // workers 1 and 2 beat 3 and 4
    tag.loser_ids = {};
    tag.loser_ids[0] = 3;
    tag.loser_ids[1] = 4;
    // Finish 11 counts as clean and finish 5 as cheap, each recorded for side 1 (worker 1) of the
    // feud between workers 1 and 3.
    tag.finish = finish;
    run_segment(engine_, tag);
    const FeudRecord f = feud(1);
    EXPECT_EQ(f.clean_wins1, clean ? 1 : 0) << "finish " << finish;
    EXPECT_EQ(f.cheap_wins1, clean ? 0 : 1) << "finish " << finish;
  }
}

// ---- The end of a feud ---------------------------------------------------------------

// A feud's tallies after its deciding match: clean and cheap wins of each side.
FeudRecord tallied(FeudRecord f, int16_t clean1, int16_t cheap1, int16_t clean2, int16_t cheap2) {
  // Sets only the four clean and cheap tallies, leaving the workers and heat of f as built.
  f.clean_wins1 = clean1;
  f.cheap_wins1 = cheap1;
  f.clean_wins2 = clean2;
  f.cheap_wins2 = cheap2;
  return f;
}

// A feud-ending review judges the feud's whole tally. Its length is the sum of the four tallies:
// 12 is not long for singles but 13 is, and 13 is not long for a tag feud but 14 is. The balance,
// comebacks and one-sidedness set each worker's overness change and the mails sent.
TEST_F(ShowEffectsTest, AFeudEndingMatchJudgesTheWholeFeud) {
  using Mail = std::pair<std::string, std::string>;
  // Builds the mail expected from a worker: the sender name and the trimmed reaction text of that
  // kind.
  auto said = [](int16_t worker, int16_t kind) {
    return Mail{"Worker " + std::to_string(worker), trim(reaction_text(kind, ""))};
  };
  struct Case {
    const char* what;
    FeudRecord feud;
    int slot;
    int16_t winner;
    std::vector<int> change;  // workers 1 to 4
    std::vector<Mail> mails;
  };
  const FeudRecord one = singles_feud(1, 2, 50);
  const FeudRecord pairs = tag_feud(1, 2, 3, 4, 50);
  // Winner 0 is a draw and counts as a win for side 2. A slot of 4 to 8 is a minor slot, and there
  // a long feud's winner gains 4 instead of 9: 8 to 6 gives +9 and +3 in slot 1, but +4 and +3 in
  // slot 5.
  const std::vector<Case> cases{
      {"short: 2 to 1", tallied(one, 1, 1, 1, 0), 1, 2, {-5, -5, 0, 0}, {said(1, 14), said(2, 15)}},
      {"short tag feud", tallied(pairs, 1, 1, 1, 0), 1, 1, {-5, -5, -5, -5},
       {{"W1 \\ W2", "Such a short feud has done us no favours at all."},
        {"W3 \\ W4", "Why waste time with such a short 'feud'? No effort was put into booking it."}}},
      {"4 to 3 with cheap wins on both sides", tallied(one, 2, 2, 2, 1), 1, 1, {2, -2, 0, 0}, {}},
      {"4 to 3, all clean: 3 more off", tallied(one, 4, 0, 3, 0), 1, 1, {-1, -5, 0, 0}, {}},
      {"a draw counts as a win of side 2", tallied(one, 2, 1, 2, 2), 1, 0, {-2, 2, 0, 0}, {}},
      {"long: 8 to 6, side 1", tallied(one, 4, 4, 3, 3), 1, 1, {9, 3, 0, 0}, {said(1, 18)}},
      {"long: 6 to 8, side 2", tallied(one, 3, 3, 4, 4), 1, 2, {2, 9, 0, 0}, {said(2, 22)}},
      {"long in a minor slot", tallied(one, 4, 4, 3, 3), 5, 1, {4, 3, 0, 0}, {said(1, 18)}},
      {"long in the first minor slot", tallied(one, 4, 4, 3, 3), 4, 1, {4, 3, 0, 0}, {said(1, 18)}},
      {"long in the last major slot", tallied(one, 4, 4, 3, 3), 3, 1, {9, 3, 0, 0}, {said(1, 18)}},
      {"12 segments is not long", tallied(one, 4, 3, 3, 2), 1, 1, {2, -2, 0, 0}, {}},
      {"13 segments is long", tallied(one, 4, 3, 3, 3), 1, 1, {9, 3, 0, 0}, {said(1, 18)}},
      {"long tag feud: 14, side 2", tallied(pairs, 3, 4, 4, 3), 1, 3, {2, 2, 9, 9},
       {{"W3 \\ W4", "Great feud, that helped both us and our opponents get over."}}},
      {"13 is not long for a tag feud", tallied(pairs, 3, 3, 4, 3), 1, 1, {6, 6, -9, -9},
       {{"W3 \\ W4", "That last feud was terrible for us, it has hurt our image."}}},
      {"comeback of side 1", tallied(one, 1, 0, 3, 4), 1, 1, {9, 5, 0, 0}, {said(1, 16), said(2, 17)}},
      {"comeback of side 2", tallied(one, 3, 4, 1, 0), 1, 2, {5, 9, 0, 0}, {said(1, 20), said(2, 21)}},
      {"no comeback with 3 cheap wins: late turnaround", tallied(one, 1, 0, 4, 3), 1, 1, {5, 1, 0, 0}, {}},
      {"comeback tag feud of side 1", tallied(pairs, 1, 0, 3, 4), 1, 2, {9, 9, 5, 5},
       {{"W1 \\ W2", "The previous feud was excellent."}, {"W3 \\ W4", "That last feud was well booked, thank you."}}},
      {"even singles feud", tallied(one, 3, 2, 3, 2), 1, 1, {6, 2, 0, 0}, {}},
      {"even tag feud", tallied(pairs, 3, 2, 3, 2), 1, 1, {5, 5, 1, 1}, {}},
      {"singles 6 to 3 is not one-sided", tallied(one, 3, 3, 2, 1), 1, 1, {2, -2, 0, 0}, {}},
      {"singles 8 to 3 is not one-sided either", tallied(one, 4, 4, 2, 1), 1, 1, {2, -2, 0, 0}, {}},
      {"singles 9 to 3 is", tallied(one, 5, 4, 2, 1), 1, 1, {6, -9, 0, 0}, {said(2, 19)}},
      {"singles 3 to 9, side 2", tallied(one, 2, 1, 5, 4), 1, 2, {-9, 6, 0, 0}, {said(1, 23)}},
      {"tag 6 to 3 is one-sided", tallied(pairs, 3, 3, 2, 1), 1, 1, {6, 6, -9, -9},
       {{"W3 \\ W4", "That last feud was terrible for us, it has hurt our image."}}},
      {"one-sided tag feud in the first minor slot: losses stay", tallied(pairs, 3, 3, 2, 1), 4, 1, {4, 4, -9, -9},
       {{"W3 \\ W4", "That last feud was terrible for us, it has hurt our image."}}},
      {"long tag feud in the last minor slot", tallied(pairs, 3, 4, 4, 3), 8, 3, {2, 2, 4, 4},
       {{"W3 \\ W4", "Great feud, that helped both us and our opponents get over."}}},
      {"tag one-sided for side 2", tallied(pairs, 2, 1, 3, 3), 1, 4, {-9, -9, 6, 6},
       {{"W1 \\ W2", "That last feud sucked, we were much better off before."}}},
      {"late turnaround: 2 to 8", tallied(one, 1, 1, 4, 4), 1, 1, {5, 1, 0, 0}, {}},
  };
  // Every case starts from four workers at overness 50 and an empty mail file, so each change and
  // mail belongs to this case alone.
  for (const Case& c : cases) {
    store({worker(1), worker(2), worker(3), worker(4)});
    ASSERT_TRUE(rewrite_file(news_stem, std::vector<MailRecord>{}));
    // The blank records ahead of the feud put it in slot c.slot, which is what the major and minor
    // cases vary.
    std::vector<FeudRecord> slots(static_cast<std::size_t>(c.slot - 1), FeudRecord::blank());
    slots.push_back(c.feud);
    store_feuds(slots);
    // A singles feud gets a singles match of workers 1 and 2, and a tag feud gets a tag match of
    // workers 1 to 4.
    match_rec = match_of(c.feud.singles != 0 ? 1 : 2, 1, c.feud.singles != 0 ? 2 : 4);
    match_rec.winner_id = c.winner;
    engine_.feud_featured.fill(false);
    engine_.view.txtroad.text.clear();
    during_show([&] { engine_.feud_end_reviews(); });

    for (int16_t w = 1; w <= 4; ++w) {
      EXPECT_EQ(stored(w).over - 50, c.change[static_cast<std::size_t>(w - 1)]) << c.what << ", worker " << w;
    }
    std::vector<Mail> sent;
    for (const MailRecord& m : mails()) sent.emplace_back(trim(m.sender), trim(m.text));
    EXPECT_EQ(sent, c.mails) << c.what;
    // The road text uses the feud-ending wording whenever any worker's overness changed in the
    // review.
    EXPECT_NE(engine_.view.txtroad.text.find("overness from this feud ending. "), std::string::npos) << c.what;
    EXPECT_FALSE(engine_.feud_ending) << c.what;
    EXPECT_TRUE(engine_.feud_featured[static_cast<std::size_t>(c.slot - 1)]) << c.what;
    // The review zeroes the four worker ids, which frees the slot, while the tallies and heat stay
    // as stored.
    FeudRecord ended = c.feud;
    ended.wres1 = ended.wres2 = ended.wres3 = ended.wres4 = 0;
    EXPECT_EQ(feud(c.slot), ended) << c.what << ": the slot is empty, its tallies and heat kept";
  }
}

// A feud ends only when the match's two sides are exactly the feud's two sides. Singles 1 against
// 2 and tag 1 and 2 against 3 and 4 match neither the singles feud of 1 and 3 nor the tag feud of
// 1 and 3 against 2 and 4.
TEST_F(ShowEffectsTest, AFeudEndsOnlyBetweenItsOwnSides) {
  store({worker(1), worker(2), worker(3), worker(4)});
  const FeudRecord other = tallied(singles_feud(1, 3, 50), 1, 1, 1, 0);
  const FeudRecord split = tallied(tag_feud(1, 3, 2, 4, 50), 1, 1, 1, 0);
  store_feuds({other, split});
  match_rec = match_of(1, 1, 2);  // 1 vs 2: neither feud
  during_show([&] { engine_.feud_end_reviews(); });
  match_rec = match_of(2, 1, 4);  // 1 and 2 against 3 and 4: neither feud
  during_show([&] { engine_.feud_end_reviews(); });
  EXPECT_EQ(feud(1), other);
  EXPECT_EQ(feud(2), split);
  EXPECT_EQ(stored(1).over, 50);
  EXPECT_TRUE(mails().empty());
  EXPECT_FALSE(engine_.feud_ending);
}

TEST_F(ShowEffectsTest, AFeudEndingMatchOnTheCardEndsTheFeudOnce) {
  store({worker(1), worker(2)});
  store_feuds({tallied(singles_feud(2, 1, 0), 1, 1, 0, 0)});
  SegmentRecord blow_off = match_of(1, 1, 2);
  // Purpose 4 makes the match end the feud while the segment runs.
  blow_off.purpose = 4;
  run_segment(engine_, blow_off);
  // Worker 1 won: 3 decided segments, a short feud.
  EXPECT_EQ(feud(1).wres1, 0);
  // Worker 1 is side 2 of this feud. The clean win is tallied before the review, so the review
  // sees 3 decided segments.
  EXPECT_EQ(feud(1).clean_wins2, 1) << "the deciding match was counted first";
  ASSERT_EQ(mails().size(), 2u);
  EXPECT_EQ(trim(mails()[0].sender), "Worker 2");
  EXPECT_NE(engine_.view.txtroad.text.find("feud ending. "), std::string::npos);
  // The same blow-off again finds the feud's slot already emptied, so no further feud mails or
  // feud-ending text follow.
  run_segment(engine_, blow_off);
  // The play-by-play's draws may bring the road agent's word on the pair's
  // chemistry; the workers say nothing more of the feud.
  int from_workers = 0;
  for (const MailRecord& m : mails()) from_workers += trim(m.sender) != "Road Agent" ? 1 : 0;
  EXPECT_EQ(from_workers, 2) << "the feud is over";
  EXPECT_EQ(engine_.view.txtroad.text.find("feud ending. "), std::string::npos);
}

// ---- Workers after a match -----------------------------------------------------------

TEST_F(ShowEffectsTest, TheExpectedCardPositionTableWhole) {
  // Bounds for positions 5, 4, 3, 2, 1 (-1: no column) and the position below them.
  struct Row {
    // One row of expected_position: the promotion size, the overness bounds for positions 5 down
    // to 1, and the position given at overness 0.
    int size;
    std::array<int, 5> bounds;
    int otherwise;
  };
  const std::vector<Row> rows{{1, {20, 40, 60, 80, 90}, 6}, {2, {20, 40, 55, 70, 80}, 6},
                              {3, {10, 20, 40, 50, 65}, 6}, {4, {10, 20, 35, 45, 55}, 6},
                              {5, {-1, 10, 20, 30, 40}, 5}, {6, {-1, -1, -1, 5, 10}, 3}};
  for (const Row& r : rows) {
    EXPECT_EQ(show::expected_position(r.size, 0), r.otherwise) << "size " << r.size;
    for (int k = 0; k < 5; ++k) {
      if (r.bounds[k] < 0) continue;
      const int position = 5 - k;
      // One point above a position's bound gives that position, and the bound itself gives a
      // lower-ranked, higher-numbered position. For example, size 1 gives 1 at 91 and 2 at 90.
      EXPECT_EQ(show::expected_position(r.size, r.bounds[k] + 1), position) << "size " << r.size << " over " << r.bounds[k] + 1;
      EXPECT_GT(show::expected_position(r.size, r.bounds[k]), position) << "size " << r.size << " over " << r.bounds[k];
    }
    // Overness 100 reaches position 1 for every size, including size 6, which has columns only for
    // positions 2 and 1.
    EXPECT_EQ(show::expected_position(r.size, 100), 1);
  }
}

// With size 1, overness 45 is above 40 and not above 60, so it deserves position 4. A worker
// pushed above that loses overness, and one kept below loses morale, with a Road Agent mail at the
// larger gaps.
TEST_F(ShowEffectsTest, PushedTooHighLosesOvernessKeptTooLowLosesMorale) {
  store_size(1);
  struct Case {
    const char* what;
    int16_t position, over, after_over, after_morale;
    bool road_mail;
  };
  // Global: over 45 deserves position 4.
  const std::vector<Case> cases{
      {"main eventer at 45: three places too high", 1, 45, 42, 60, true},
      {"position 3: one place too high", 3, 45, 44, 60, false},
      {"position 2: two places, the mail", 2, 45, 42, 60, true},
      {"position 4: right", 4, 45, 45, 60, false},
      {"position 5: one low, nothing", 5, 45, 45, 60, false},
      {"jobber: two low, -3", 6, 45, 45, 57, false},
      {"development deal: three low, -8 and the mail", 7, 45, 45, 52, true},
      {"non-wrestler left alone", 25, 45, 45, 60, false},
      {"manager left alone", 50, 95, 95, 60, false},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(rewrite_file(news_stem, std::vector<MailRecord>{}));
    WrestlerRecord w = worker(1, c.over);
    w.position[0] = c.position;
    store({w});
    during_show([&] {
      // push_check works on the record that locate_wres loaded into wres_rec, so the results are
      // read from wres_rec, not from the file.
      ASSERT_TRUE(engine_.locate_wres(1));
      engine_.push_check();
    });
    EXPECT_EQ(wres_rec.over, c.after_over) << c.what;
    EXPECT_EQ(wres_rec.morale, c.after_morale) << c.what;
    std::vector<std::string> road;
    for (const MailRecord& m : mails()) {
      if (trim(m.sender) == "Road Agent") road.push_back(trim(m.text));
    }
    const std::string text = c.position < 4 ? "Worker 1 is losing heat because you are pushing him too much."
                                            : "Worker 1 is losing morale because you are not pushing him enough.";
    // A position above the deserved one gets the heat wording, and one below gets the morale
    // wording.
    EXPECT_EQ(road, c.road_mail ? std::vector<std::string>{text} : std::vector<std::string>{}) << c.what;
  }
}


TEST_F(ShowEffectsTest, MoraleFollowsHowTheMatchComparedWithTheWorkersWorth) {
  // Brawling 50 and over 50: worth 50. A match of quality = crowd = q has
  // overall q, so t = q + 15.
  struct Case {
    int16_t attitude, quality, change;
  };
  // t minus worth sets the band. Above 0 raises morale, 0 leaves it, -1 to -5 costs 5, -6 to -10
  // costs 10, and below that costs 15, or 17 at attitude 75. Attitude 25 to 49 gives +2, -3, -6
  // and -9, and attitude 24 changes nothing.
  const std::vector<Case> cases{
      {75, 36, 3},   {75, 35, 0},   {75, 34, -5},  {75, 30, -5},  {75, 29, -10}, {75, 25, -10}, {75, 24, -17},
      {74, 36, 3},   {74, 34, -5},  {74, 29, -10}, {74, 24, -15}, {50, 24, -15}, {49, 36, 2},   {49, 34, -3},
      {49, 29, -6},  {49, 24, -9},  {25, 24, -9},  {24, 24, 0},   {24, 36, 0},
  };
  for (const Case& c : cases) {
    WrestlerRecord w = worker(1);
    w.attitude = c.attitude;
    store({w});
    engine_.match_quality = engine_.match_crowd = c.quality;
    // Wear level 1 keeps the condition loss small, and the check covers only morale and overness.
    engine_.wear_level = 1;
    during_show([&] { engine_.match_worker_effects(1, false); });
    EXPECT_EQ(stored(1).morale, 60 + c.change) << "attitude " << c.attitude << " quality " << c.quality;
    EXPECT_EQ(stored(1).over, 50);
  }
}

// Per wear level, the least and most condition lost over 300 runs. Level 1 costs 4 or 5, and level
// 5 costs 21 to 50.
TEST_F(ShowEffectsTest, TheMatchWearsTheWorkersByItsLevel) {
  struct Case {
    int16_t wear, least, most;
  };
  for (const Case& c : std::vector<Case>{{1, 4, 5}, {2, 6, 10}, {3, 9, 15}, {4, 13, 28}, {5, 21, 50}}) {
    int least = 100, most = 0;
    for (int run = 0; run < 300; ++run) {
      store({worker(1)});
      engine_.wear_level = c.wear;
      engine_.match_quality = engine_.match_crowd = 35;
      during_show([&] { engine_.match_worker_effects(1, false); });
      least = std::min(least, 100 - stored(1).condition);
      most = std::max(most, 100 - stored(1).condition);
    }
    EXPECT_EQ(least, c.least) << "wear " << c.wear;
    EXPECT_EQ(most, c.most) << "wear " << c.wear;
  }
  WrestlerRecord tired = worker(1);
  tired.condition = 10;
  store({tired});
  engine_.wear_level = 5;
  during_show([&] { engine_.match_worker_effects(1, false); });
  // Even the smallest level-5 loss of 21 exceeds the 10 left, so condition is held at 0.
  EXPECT_EQ(stored(1).condition, 0);
}

TEST_F(ShowEffectsTest, GreatMatchesMakeWorkersMoreOverAndWinnersHappier) {
  // Over 30 and quality 95: +5, then +3 while still below 40; the winner again.
  WrestlerRecord w = worker(1, 30);
  w.position[0] = 6;  // what over 30 deserves at 38 and 43 is 4: keep morale out of it
  w.attitude = 10;
  store({w});
  engine_.match_quality = 95;
  engine_.match_crowd = 95;
  during_show([&] { engine_.match_worker_effects(1, false); });
  // 30 + 5 = 35 is still below 40, so +3 more gives 38.
  EXPECT_EQ(stored(1).over, 38);
  const WrestlerRecord first = stored(1);
  // The second pass, with the winner flag set, adds 5 to reach 43. 43 is not below 40, so no +3
  // follows. It also raises morale by 1 to 3.
  during_show([&] { engine_.match_worker_effects(1, true); });
  EXPECT_EQ(stored(1).over, 43);
  EXPECT_GE(stored(1).morale, first.morale + 1);
  EXPECT_LE(stored(1).morale, first.morale + 3);
  EXPECT_EQ(stored(1).condition, first.condition) << "the winner's second pass takes no condition";

  // The bounds: quality 91/90 and 66/65; over 79/80 and 39/40.
  struct Case {
    int16_t over, quality, after;
  };
  // Quality above 90 adds 5 while overness is below 80, and quality above 65 adds 3 while overness
  // is below 40. 79 at 91 rises to 84 and 39 at 66 to 42, while 80, 90 and 65 are each one step
  // outside and change nothing.
  for (const Case& c : std::vector<Case>{{79, 91, 84}, {80, 91, 80}, {50, 90, 50}, {39, 66, 42}, {40, 66, 40},
                                         {39, 65, 39}}) {
    WrestlerRecord x = worker(1, c.over);
    x.position[0] = 0;
    store({x});
    engine_.match_quality = c.quality;
    engine_.match_crowd = 100;
    during_show([&] { engine_.match_worker_effects(1, true); });
    EXPECT_EQ(stored(1).over, c.after) << "over " << c.over << " quality " << c.quality;
  }
}

TEST_F(ShowEffectsTest, OvernessChangesAreReportedOnlyWithinTheirBounds) {
  struct Case {
    int16_t over, amount;
    bool raise;
    int16_t difficulty, after;
    const char* text;
  };
  // A change that would pass 0 or 100 is clamped without a sentence, while one that lands exactly
  // on 100 is reported. Difficulty 1 names the points, and difficulty 2 only says overness was
  // lost.
  const std::vector<Case> cases{
      {97, 5, true, 2, 100, ""},
      {3, 5, false, 2, 0, ""},
      {50, 5, false, 2, 45, "Worker 1 lost overness from this match. "},
      {50, 5, false, 1, 45, "Worker 1 lost 5 points of overness from this match. "},
      {50, 1, true, 1, 51, "Worker 1 gained 1 point of overness from this match. "},
      {95, 5, true, 1, 100, "Worker 1 gained 5 points of overness from this match. "},
      {50, 0, true, 1, 50, ""},
  };
  for (const Case& c : cases) {
    store({worker(1, c.over)});
    // difficulty is a global, so the case sets it directly before each call.
    difficulty = c.difficulty;
    engine_.view.txtroad.text.clear();
    during_show([&] { engine_.change_overness(1, c.amount, c.raise); });
    EXPECT_EQ(stored(1).over, c.after) << c.over << " by " << c.amount;
    EXPECT_EQ(engine_.view.txtroad.text, c.text) << c.over << " by " << c.amount;
  }
  // With feud_ending set, the sentence ends with "this feud ending" instead of "this match".
  engine_.feud_ending = true;
  engine_.view.txtroad.text.clear();
  store({worker(1, 50)});
  during_show([&] { engine_.change_overness(1, 2, true); });
  EXPECT_EQ(engine_.view.txtroad.text, "Worker 1 gained 2 points of overness from this feud ending. ");

  store({worker(1, 50)});
  during_show([&] {
    engine_.change_morale(1, 45, true);
    engine_.change_morale(1, 200, false);
  });
  // Morale is raised by 45 and then lowered by 200, and it ends clamped at 0. Overness is
  // untouched.
  EXPECT_EQ(stored(1).morale, 0);
  EXPECT_EQ(stored(1).over, 50);
}

TEST_F(ShowEffectsTest, AnUpsetMovesOvernessAndPostMatchScenesCostIt) {
  // Loser 60, winner 45, clean, crowd 70: the loser keeps his overness or
  // loses 1; the winner gains 2, or 3 with a draw of 2.
  std::set<int> loser_after, winner_after;
  // Eighty runs collect every outcome of the random upset amounts into sets.
  for (int run = 0; run < 80; ++run) {
    store({worker(1, 45), worker(2, 60)});
    match_rec = match_of(1, 1, 2);
    engine_.match_crowd = 70;
    during_show([&] { engine_.singles_result_overness(1, 2); });
    loser_after.insert(stored(2).over);
    winner_after.insert(stored(1).over);
  }
  EXPECT_EQ(loser_after, (std::set<int>{59, 60}));
  EXPECT_EQ(winner_after, (std::set<int>{47, 48}));

  // Worker 1 is a face, worker 2 a heel. A face who refuses a handshake as
  // participant 1 loses 1 to 5 whether he won or lost; a heel who shakes hands too.
  struct Case {
    int16_t aftermath, winner, loser;
    // The handshake cases: aftermath 21 costs worker 1, the face, and aftermath 19 costs worker 2,
    // the heel, whichever of them won. Aftermaths 24 and 18 cost worker 1 exactly 2.
    int16_t who;  // the worker who pays
  };
  for (const Case& c : std::vector<Case>{{21, 1, 2, 1}, {21, 2, 1, 1}, {19, 1, 2, 2}, {19, 2, 1, 2}, {24, 1, 2, 1},
                                         {18, 2, 1, 1}}) {
    std::set<int> losses;
    for (int run = 0; run < 60; ++run) {
      store({worker(1, 50), worker(2, 50)});
      match_rec = match_of(1, 1, 2);
      match_rec.aftermath = c.aftermath;
      match_rec.finish = 5;
      // Crowd 0 and finish 5 keep the result itself from moving anyone's overness, so only the
      // aftermath's cost remains.
      engine_.match_crowd = 0;
      during_show([&] { engine_.singles_result_overness(c.winner, c.loser); });
      losses.insert(50 - stored(c.who).over);
      // The worker who does not pay stays at 50 in every case.
      EXPECT_EQ(stored(c.who == 1 ? 2 : 1).over, 50) << "aftermath " << c.aftermath;
    }
    const std::set<int> expected = c.aftermath == 24 || c.aftermath == 18 ? std::set<int>{2} : std::set<int>{1, 2, 3, 4, 5};
    EXPECT_EQ(losses, expected) << "aftermath " << c.aftermath << " winner " << c.winner;
  }
}

TEST_F(ShowEffectsTest, ACleanWinOverAWorkerMoreThanSevenPointsMorePopularIsAnUpset) {
  // Winner 45, a quiet crowd: past a gap of 7 the clean win lifts the winner
  // by 1, past 10 by 2 with a draw of 2; past 5 the loser may lose 1, past 10
  // he loses 1 more for the clean finish.
  struct Case {
    int16_t gap;
    std::set<int> winner_gains, loser_changes;
  };
  for (const Case& c : std::vector<Case>{{5, {0}, {0}},
                                         {6, {0}, {0, -1}},
                                         {7, {0}, {0, -1}},
                                         {8, {1}, {0, -1}},
                                         {10, {1}, {0, -1}},
                                         {11, {1, 2}, {-1, -2}}}) {
    std::set<int> gains, changes;
    // Reseeding to 113 at the start of each gap gives every case the same run of draws.
    seed_random(113);
    for (int run = 0; run < 40; ++run) {
      store({worker(1, 45), worker(2, static_cast<int16_t>(45 + c.gap))});
      match_rec = match_of(1, 1, 2);
      engine_.match_crowd = 0;
      during_show([&] { engine_.singles_result_overness(1, 2); });
      gains.insert(stored(1).over - 45);
      changes.insert(stored(2).over - 45 - c.gap);
    }
    EXPECT_EQ(gains, c.winner_gains) << "gap " << c.gap;
    EXPECT_EQ(changes, c.loser_changes) << "gap " << c.gap;
  }
}

TEST_F(ShowEffectsTest, OpponentsOfTheSameAlignmentDisappointTheCrowd) {
  std::vector<WrestlerRecord> w{worker(1), worker(2), worker(3), worker(4)};
  // Worker 3 is set to H and workers 1 and 4 to T. Worker 2 keeps the worker() default, which the
  // first check treats as a heel.
  w[2].disposition[0] = fixed_text("H", 1);
  w[0].disposition[0] = fixed_text("T", 1);
  w[3].disposition[0] = fixed_text("T", 1);
  store(w);
  engine_.match_crowd = 50;
  // Two heels cost exactly 20 from the crowd, taking 50 to 30.
  during_show([&] { engine_.same_alignment_penalty(2, 3); });
  EXPECT_EQ(engine_.match_crowd, 30) << "two heels";
  std::set<int> drops;
  // Two T workers cost a random 1 to 10. The hundred runs check both ends of that range.
  for (int run = 0; run < 100; ++run) {
    engine_.match_crowd = 50;
    during_show([&] { engine_.same_alignment_penalty(1, 4); });
    drops.insert(50 - engine_.match_crowd);
  }
  EXPECT_EQ(*drops.begin(), 1);
  EXPECT_EQ(*drops.rbegin(), 10);
  engine_.match_crowd = 50;
  // A T worker against a heel is a mixed pairing, so the crowd stays at 50.
  during_show([&] { engine_.same_alignment_penalty(1, 2); });
  EXPECT_EQ(engine_.match_crowd, 50);
}

TEST_F(ShowEffectsTest, ATagUpsetMovesAllFour) {
  // Losers 60 + 60 against winners 40 + 40 (or 50 + 50: a gap of exactly 20,
  // no upset); clean finish.
  struct Case {
    int16_t winners_over, crowd;
    std::set<int> loser_changes, winner_changes;
  };
  // With crowd 0 the losers lose 1 or 2 and the winners gain 1 or 2. With crowd 100 the losers
  // lose 0 or 1 and the winners gain 2 or 3. A gap of exactly 20 moves nobody.
  for (const Case& c : std::vector<Case>{{40, 0, {-1, -2}, {1, 2}}, {40, 100, {0, -1}, {2, 3}}, {50, 100, {0}, {0}}}) {
    std::set<int> losers, winners;
    for (int run = 0; run < 60; ++run) {
      store({worker(1, c.winners_over), worker(2, c.winners_over), worker(3, 60), worker(4, 60)});
      match_rec = match_of(2, 1, 4);
      engine_.match_crowd = c.crowd;
      during_show([&] { engine_.tag_result_overness(1, 2, 3, 4); });
      for (int16_t id : {3, 4}) losers.insert(stored(id).over - 60);
      for (int16_t id : {1, 2}) winners.insert(stored(id).over - c.winners_over);
    }
    EXPECT_EQ(losers, c.loser_changes) << "winners at " << c.winners_over << ", crowd " << c.crowd;
    EXPECT_EQ(winners, c.winner_changes) << "winners at " << c.winners_over << ", crowd " << c.crowd;
  }
}

// ---- Talk ----------------------------------------------------------------------------

TEST_F(ShowEffectsTest, TalkRatedAboveOrFarBelowTheSpeakerMovesHisOverness) {
  struct Case {
    const char* what;
    int16_t over, overall;
    bool reduced, protect;
    std::set<int> changes;
  };
  // The rows fit these bands: an overall more than 8 above overness raises it, by 1 or 0 for a
  // supporting speaker, held at 100. An overall of 15 or more below costs 2. More than 20 below
  // costs 1 to 4, or 2 for a supporting speaker. A protected speaker is never moved.
  const std::vector<Case> cases{
      {"55 is not above 58", 50, 55, false, false, {0}},
      {"59 is", 50, 59, false, false, {1, 2, 3}},
      {"a supporting speaker 0 or 1", 50, 60, true, false, {0, 1}},
      {"96 at 97: 1 to 4, held at 100", 96, 97, false, false, {1, 2, 3, 4}},
      {"89 at 98: the 91 band", 89, 98, false, false, {1, 2, 3, 4}},
      {"90 at 90: nothing", 90, 90, false, false, {0}},
      {"70 at 55: nothing", 70, 55, false, false, {0}},
      {"70 at 54: -2", 70, 54, false, false, {-2}},
      {"70 at 50: -2", 70, 50, false, false, {-2}},
      {"70 at 49: -1 to -4", 70, 49, false, false, {-1, -2, -3, -4}},
      {"supporting at 49: -2", 70, 49, true, false, {-2}},
      {"protected: nothing", 70, 10, true, true, {0}},
  };
  for (const Case& c : cases) {
    std::set<int> changes;
    for (int run = 0; run < 40; ++run) {
      WrestlerRecord w = worker(1, c.over);
      store({w});
      engine_.segment_overall = c.overall;
      during_show([&] {
        ASSERT_TRUE(engine_.locate_wres(1));
        // talk_overness works on the speaker that locate_wres loaded. The first flag marks a
        // supporting speaker and the second a protected one.
        engine_.talk_overness(c.reduced, c.protect);
      });
      changes.insert(stored(1).over - c.over);
    }
    EXPECT_EQ(changes, c.changes) << c.what;
  }

  // Easy: the sentence reports the points.
  difficulty = 1;
  // Overall 4 is 16 below overness 20 but not more than 20 below, so the supporting speaker loses
  // exactly 2, and difficulty 1 names the points.
  store({worker(1, 20)});
  engine_.segment_overall = 4;
  engine_.view.txtroad.text.clear();
  during_show([&] {
    ASSERT_TRUE(engine_.locate_wres(1));
    engine_.talk_overness(true, false);
  });
  EXPECT_EQ(engine_.view.txtroad.text, "Worker 1 lost 2 points of overness from this segment. ");
}

// A perfect segment with overall 100 turns a speaker with charisma above 80, a gimmick already
// set, and a face or heel disposition into gimmick 66 with freshness 100. A supporting speaker or
// a tweener does not change.
TEST_F(ShowEffectsTest, APerfectSegmentMakesACharismaticSpeakerUnique) {
  struct Case {
    const char* what;
    int16_t charisma, gimmick;
    const char* disposition;
    bool reduced;
    bool unique;
  };
  for (const Case& c : std::vector<Case>{{"face", 81, 5, "F", false, true},
                                         {"heel", 90, 5, "H", false, true},
                                         {"charisma 80", 80, 5, "F", false, false},
                                         {"no gimmick", 90, 0, "F", false, false},
                                         {"tweener", 90, 5, "T", false, false},
                                         {"supporting", 90, 5, "F", true, false}}) {
    WrestlerRecord w = worker(1, 40);
    w.charisma = c.charisma;
    w.gimmick[0] = c.gimmick;
    w.disposition[0] = fixed_text(c.disposition, 1);
    // Slot 1 belongs to employer 3 and holds gimmick 7, to check that only slot 0 of the show's
    // promotion is rewritten.
    w.employer[1] = 3;
    w.gimmick[1] = 7;
    store({w});
    // Overall 100 is the perfect segment that the unique gimmick requires.
    engine_.segment_overall = 100;
    during_show([&] {
      ASSERT_TRUE(engine_.locate_wres(1));
      engine_.talk_overness(c.reduced, false);
    });
    const WrestlerRecord after = stored(1);
    EXPECT_EQ(after.gimmick[0], c.unique ? 66 : c.gimmick) << c.what;
    EXPECT_EQ(after.gimmick[1], 7) << c.what << ": another promotion's slot";
    EXPECT_EQ(after.gimmick_freshness, c.unique ? 100 : w.gimmick_freshness) << c.what;
    // A speaker who gains the gimmick also gains overness here, rising from 40 to between 46 and
    // 49.
    if (c.unique) {
      EXPECT_GE(after.over, 46) << c.what;
      EXPECT_LE(after.over, 49) << c.what;
    }
  }
}

}  // namespace
}  // namespace test_show_effects
