// Running a card: the driver that finds one booked segment per Next, the
// segment processor's rules, the show rating with its production cut and the
// cooling of feuds, and the passes over workers and titles after the show.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "narration/voices/voice2_match_verdict.h"
#include "show/engine/show_engine.h"
#include "tests/support/random_draws.h"
#include "tests/support/show_fixture.h"


namespace test_show_driver {
using namespace core;
using show::ShowEngine;

namespace {

// Fixture for the card-running tests: a show slot, kept errors, a fixed seed and 30 plain workers
// at overness 50, odd ids taking 80 and even ids 56 in the second field.
class ShowDriverTest : public ShowTest {
 protected:
  void SetUp() override {
    make_show_slot();
    keep_errors();
    // Fixing the seed makes the random draws behind the ratings, overness losses and morale
    // changes below repeat on every run.
    seed_random(26);
    std::vector<WrestlerRecord> workers;
    // Later tests index these workers as id minus one, so after[k] is worker k + 1.
    for (int16_t id = 1; id <= 30; ++id) workers.push_back(plain_worker(id, id % 2 == 1 ? 80 : 56, 50));
    ASSERT_TRUE(rewrite_file(wres_stem, workers));
  }
  // reset_globals runs after the check so globals such as match_pos, show_rating and
  // show_segment_count do not carry into the next test.
  void TearDown() override {
    expect_clean_finish();
    reset_globals();
  }

  // These helpers reread the files by name, so each call sees what the engine last wrote rather
  // than a cached copy.
  std::vector<SegmentRecord> card() { return read_file<SegmentRecord>("match.dat"); }
  std::vector<MailRecord> mails() { return read_file<MailRecord>("news.dat"); }
  std::vector<WrestlerRecord> workers() { return read_file<WrestlerRecord>("wrestler.dat"); }
  void store_workers(const std::vector<WrestlerRecord>& w) { ASSERT_TRUE(rewrite_file(wres_stem, w)); }
  // Writes the show's promotion as the only record. Its money of 500000 is the base that the wage
  // test subtracts appearance pay from.
  void store_fed(int16_t size, int16_t production) {
    PromotionRecord mine = basic_promotion(show_fed, "Granite Valley Wrestling", "GVW");
    mine.size = size;
    mine.production = production;
    mine.money = 500000;
    ASSERT_TRUE(rewrite_file(promo_stem, std::vector<PromotionRecord>{mine}));
  }
  // Finds the show's promotion among the stored records. If none matches, it returns a
  // value-initialised record.
  PromotionRecord fed() {
    for (const PromotionRecord& p : read_file<PromotionRecord>("promos.dat")) {
      if (p.id == show_fed) return p;
    }
    return {};
  }

  // An event's announce team of two staff members good enough for any
  // promotion, so it costs the show nothing.
  void hire_event_team() {
    StaffRecord lead = basic_staff(71, "Lead Voice", 2, show_fed);
    StaffRecord colour = basic_staff(72, "Colour Voice", 2, show_fed);
    lead.talent = colour.talent = 100;
    ASSERT_TRUE(rewrite_file(staff_stem, std::vector<StaffRecord>{lead, colour}));
    // The globals point at the two staff ids written just above, so the event's announce team
    // resolves to these records.
    show_announcer = 71;
    show_colour = 72;
  }

  // Shared by the steps within one test. Tests that loop over cases build a fresh ShowEngine for
  // each case so no engine state carries between them.
  ShowEngine engine_;
};

// ---- The driver -----------------------------------------------------------------

TEST_F(ShowDriverTest, EachNextRunsOneBookedSegmentAndTheClickAfterTheLastClosesTheShow) {
  // Slots 1, 4 and 11 are booked and all others are empty. open_show runs the first booked slot at
  // once, so the count is already 1 before any click.
  write_card(tv_card_slots, {{1, match_of(1, 1, 2)}, {4, match_of(3, 2, 3)}, {11, match_of(9, 1, 30)}});
  EXPECT_TRUE(engine_.open_show());
  EXPECT_EQ(match_pos, 1);
  EXPECT_EQ(show_segment_count, 1);
  EXPECT_TRUE(engine_.cmdnext_Click());
  EXPECT_EQ(match_pos, 4) << "slots 2 and 3 are passed over";
  EXPECT_TRUE(engine_.cmdnext_Click());
  EXPECT_EQ(match_pos, 11);
  EXPECT_EQ(show_segment_count, 3);
  // The third click is the one after the last segment: it returns false and closes both files.
  EXPECT_EQ(open_file_count(), 2) << "the card and the workers stay open while the show runs";
  EXPECT_FALSE(engine_.cmdnext_Click());
  EXPECT_EQ(open_file_count(), 0);

  const std::vector<SegmentRecord> stored = card();
  // Slot n is stored at index n - 1, so these are slots 1, 4 and 11. An unbooked slot such as slot
  // 2 keeps rating 0.
  const int r1 = stored[0].rating, r4 = stored[3].rating, r11 = stored[10].rating;
  EXPECT_GT(r1, 0);
  EXPECT_GT(r4, 0);
  EXPECT_GT(r11, 0);
  EXPECT_EQ(stored[1].rating, 0);
  // The main event counts twice in the average.
  EXPECT_EQ(show_segment_count, 4);
  // Worked: with ratings r1, r4 and r11, the total r1 + r4 + 2 x r11 is divided by 4 using integer
  // division.
  EXPECT_EQ(show_rating, (r1 + r4 + r11 + r11) / 4);
}

// On an event the first slot is run and its rating stored, but it adds nothing to the count or the
// total.
TEST_F(ShowDriverTest, AnEventsFirstSlotIsRunAndStoredButNotCounted) {
  engine_.ppv = true;
  hire_event_team();
  write_card(event_card_slots, {{1, match_of(1, 1, 2)}, {3, match_of(3, 2, 3)}});
  EXPECT_TRUE(engine_.open_show());
  // Slot 1 has been run by open_show, yet the count stays 0.
  EXPECT_EQ(show_segment_count, 0);
  EXPECT_TRUE(engine_.cmdnext_Click());
  EXPECT_FALSE(engine_.cmdnext_Click());
  const std::vector<SegmentRecord> stored = card();
  EXPECT_GT(stored[0].rating, 0);
  // Only slot 3 is counted, and as the last segment it counts twice. The count is 2 and the rating
  // equals slot 3's own rating.
  EXPECT_EQ(show_segment_count, 2);
  EXPECT_EQ(show_rating, stored[2].rating);
  // After the close, match_pos stands one past the event's last slot.
  EXPECT_EQ(match_pos, event_card_slots + 1);
}

// The first-slot rule applies to slot 1 itself, not to the first booked slot. Slot 2, the only
// segment here, is counted.
TEST_F(ShowDriverTest, AnEventWithAnEmptyFirstSlotCountsItsFirstSegment) {
  engine_.ppv = true;
  hire_event_team();
  write_card(event_card_slots, {{2, match_of(1, 1, 2)}});
  EXPECT_TRUE(engine_.open_show());
  EXPECT_EQ(match_pos, 2);
  EXPECT_EQ(show_segment_count, 1);
  EXPECT_FALSE(engine_.cmdnext_Click());
  EXPECT_EQ(show_rating, card()[1].rating);
}

// Two stables share members 1 and 2. "Iron Circle" belongs to promotion 2 and "Stone Guard" to the
// show's promotion.
TEST_F(ShowDriverTest, ATalkingSegmentWhoseStableIsGoneIsSkippedUncounted) {
  StableRecord elsewhere = StableRecord::new_record();
  elsewhere.name = fixed_text("Iron Circle", 25);
  elsewhere.fed_id = 2;
  elsewhere.members = {1, 2};
  StableRecord mine = elsewhere;
  mine.name = fixed_text("Stone Guard", 25);
  mine.fed_id = show_fed;
  ASSERT_TRUE(rewrite_file(stb_stem, std::vector<StableRecord>{elsewhere, mine}));
  // The rating of 77 is set beforehand so the test can show that the skipped slot's stored rating
  // is left untouched.
  SegmentRecord gone = interview_of(5, 1, "Iron Circle");  // only another promotion has it
  gone.rating = 77;
  SegmentRecord match_with_stable = match_of(1, 1, 2);
  match_with_stable.stable_name = fixed_text("Iron Circle", 25);
  // The match in slot 1 names the foreign stable as well, to show that only talking segments are
  // skipped for their stable.
  write_card(tv_card_slots, {{1, match_with_stable}, {2, gone}, {3, interview_of(5, 3, "Stone Guard")}});

  EXPECT_TRUE(engine_.open_show());
  // The skip happens when the driver looks for the next segment: the second click lands on slot 3,
  // not slot 2.
  EXPECT_EQ(match_pos, 1) << "matches are never skipped for their stable";
  EXPECT_TRUE(engine_.cmdnext_Click());
  EXPECT_EQ(match_pos, 3);
  EXPECT_FALSE(engine_.cmdnext_Click());
  EXPECT_EQ(card()[1].rating, 77) << "the skipped segment keeps its old rating";
  // The count of 3 is slot 1 plus slot 3 counted twice as the last segment. Slot 2 adds nothing.
  EXPECT_EQ(show_segment_count, 3);
}

// One row of the production table: the promotion's size, its production, and the points expected
// to be taken off the running total.
struct ProductionCut {
  int16_t size, production;
  int cut;
};

// Each size has its own production thresholds. For example, size 1 with production 79 cuts 10,
// giving (300 - 10) / 4 = 72. Size 2 needs 60 to avoid a cut and size 5 needs 5. Size 6 is cut
// only below 0, and size 7 is never cut.
TEST_F(ShowDriverTest, TheShowTotalLosesPointsForProductionBelowThePromotionsSize) {
  // A running total of 300 over 3 segments and a last overall of 0: the
  // rating is Int((300 - cut) / 4).
  const std::vector<ProductionCut> cases{
      {1, 80, 0},  {1, 79, 10}, {1, 75, 10}, {1, 74, 20}, {1, 65, 20}, {1, 64, 30},
      {1, 55, 30}, {1, 54, 40}, {1, 40, 40}, {1, 35, 40}, {1, 34, 60}, {1, 0, 60},
      {2, 60, 0},  {2, 59, 10}, {2, 0, 60},  {3, 55, 0},  {3, 54, 10}, {3, 0, 60},
      {4, 35, 0},  {4, 34, 10}, {4, 0, 40},  {5, 5, 0},   {5, 4, 10},  {6, 0, 0},
      {6, -1, 10}, {7, 0, 0},
  };
  for (const ProductionCut& c : cases) {
    store_fed(c.size, c.production);
    write_card(tv_card_slots, {});
    // A fresh engine per row, since the engine's state after one close must not feed the next row.
    ShowEngine engine;
    show_rating = 300;
    show_segment_count = 3;
    // With nothing booked, open_show returns false and finishes the show at once. That adds one
    // more segment, so the count goes from 3 to 4.
    EXPECT_FALSE(engine.open_show());
    EXPECT_EQ(show_rating, (300 - c.cut) / 4) << "size " << c.size << ", production " << c.production;
    EXPECT_EQ(show_segment_count, 4);
  }
}

// Worked: -50 over 1 segment, plus a closing overall of 0 over 2 segments, gives -25, which is
// raised to 0. 500 over 0 segments becomes 500 over 1, which is held at 100.
TEST_F(ShowDriverTest, TheFinalRatingIsKeptWithinNoughtAndAHundred) {
  write_card(tv_card_slots, {});
  show_rating = -50;
  show_segment_count = 1;
  EXPECT_FALSE(engine_.open_show());
  EXPECT_EQ(show_rating, 0);

  ShowEngine again;
  show_rating = 500;
  show_segment_count = 0;
  EXPECT_FALSE(again.open_show());
  EXPECT_EQ(show_rating, 100);
}

// Eight feud slots all pit workers 1 and 2 at heat 50. The expected heats show that only slots 1
// to 3 can cool after an event, and the featured one among them does not.
TEST_F(ShowDriverTest, AfterAnEventTheMajorFeudsItDidNotFeatureMayCool) {
  FeudRecord feud = FeudRecord::blank();
  feud.wres1 = 1;
  feud.wres2 = 2;
  feud.heat = 50;
  // All eight slots hold the same feud, so any change in heat can only come from the slot's
  // position.
  std::vector<FeudRecord> slots(8, feud);
  // A seed whose first two draws of 1 to 3 are both 2: both cooling feuds lose 5.
  uint32_t seed = 1;
  // This searches upward for the first seed that gives the wanted draws. The seed is set again
  // before the engine runs, so the search's own draws do not shift the engine's draws.
  for (;; ++seed) {
    seed_random(seed);
    const int first = random_number(3);
    if (first == 2 && random_number(3) == 2) break;
  }
  for (const bool event : {true, false}) {
    ASSERT_TRUE(rewrite_file(feud_stem, slots));
    write_card(event ? event_card_slots : tv_card_slots, {});
    ShowEngine engine;
    engine.ppv = event;
    // The files are opened by hand and match_pos is set to 1, so next_segment finds nothing booked
    // and goes straight to the show's close.
    ASSERT_TRUE(open_file(match_stem));
    ASSERT_TRUE(open_file(wres_stem));
    match_pos = 1;
    // feud_featured is zero-based, so index 1 is feud slot 2, the one left at 50 in the event
    // case.
    engine.feud_featured[1] = true;  // major feud 2 was on the card
    seed_random(seed);
    EXPECT_FALSE(engine.next_segment());
    std::vector<int16_t> heat;
    for (const FeudRecord& f : read_file<FeudRecord>("feudinfo.dat")) heat.push_back(f.heat);
    if (event) {
      // Slots 1 and 3 each take a draw of 2 and lose 5. Slot 2 was featured, and slots 4 to 8 are
      // never touched.
      EXPECT_EQ(heat, (std::vector<int16_t>{45, 50, 45, 50, 50, 50, 50, 50}));
    } else {
      EXPECT_EQ(heat, std::vector<int16_t>(8, 50)) << "no feud cools after a TV show";
    }
  }
}

// The 1-in-8 draw for an off night is taken inside open_show, before the first segment is rated,
// so it colours every segment of that show.
TEST_F(ShowDriverTest, TheOffNightIsRolledOnceWhenTheShowOpens) {
  // Seeds whose first draw of 1 to 8 is 1, and is not.
  uint32_t off = 1, on = 1;
  // Two searches: the first seed whose first draw of 1 to 8 is 1 (an off night), and the first
  // seed where it is not.
  for (;; ++off) {
    seed_random(off);
    if (random_number(8) == 1) break;
  }
  for (;; ++on) {
    seed_random(on);
    if (random_number(8) != 1) break;
  }
  for (const auto& [seed, expected] : {std::pair{off, true}, std::pair{on, false}}) {
    write_card(tv_card_slots, {{1, match_of(1, 1, 2)}});
    ShowEngine engine;
    seed_random(seed);
    EXPECT_TRUE(engine.open_show());
    // The flag set at opening is read back directly from the engine.
    EXPECT_EQ(engine.off_night, expected);
    // Quality 69, cut to 55 by the two soft workers, crowd 40: 47, or
    // Int(42.3) on an off night.
    EXPECT_EQ(engine.segment_overall, expected ? 42 : 47);
    EXPECT_FALSE(engine.cmdnext_Click());
  }
}

// ---- The segment processor ------------------------------------------------------

TEST_F(ShowDriverTest, AMatchOverallWeighsTheCrowdMoreWhenItIsAtLeastTheQuality) {
  // Quality, crowd and the overall expected from match_overall.
  struct Overall {
    int quality, crowd, overall;
  };
  // The rows where crowd is at least quality fit 0.3 x quality + 0.7 x crowd truncated, for
  // example 60/80 gives 18 + 56 = 74. When quality is higher they fit the truncated average, for
  // example 80/60 gives 70 and 55/40 gives 47.
  for (const Overall& o : std::vector<Overall>{
           {60, 80, 74}, {80, 60, 70}, {3, 3, 2}, {6, 6, 5}, {1, 11, 7}, {10, 10, 10}, {0, 0, 0}, {100, 100, 100}}) {
    EXPECT_EQ(show::match_overall(o.quality, o.crowd), o.overall) << o.quality << " / " << o.crowd;
  }
}

// The let-down applies only when this match's crowd falls more than 18 below the last match's
// crowd. The crowd is then cut to Int(crowd x 0.8).
TEST_F(ShowDriverTest, AMatchFarBelowAHotCrowdsLastMatchIsALetDown) {
  // Overness 89 gives a crowd of 71, 90 gives 72.
  std::vector<WrestlerRecord> w{plain_worker(1, 60, 89), plain_worker(2, 60, 89), plain_worker(3, 60, 90),
                                plain_worker(4, 60, 90)};
  store_workers(w);
  // The last crowd is set by hand because it is the only input from an earlier match that the rule
  // reads.
  engine_.last_crowd = 90;
  run_segment(engine_, match_of(1, 1, 2));
  // The crowd after the cut also becomes the new last_crowd, which the next match will be compared
  // with.
  EXPECT_EQ(engine_.match_crowd, 56) << "71 < 90 - 18: Int(71 x 0.8)";
  EXPECT_EQ(engine_.last_crowd, 56);
  EXPECT_EQ(engine_.view.txtroad.text,
            "This match suffered because the crowd were still pumped up from the last one, and so this bout was "
            "seen as something of a let-down to them. ");

  engine_.last_crowd = 90;
  // The fourth argument starts the entrants at worker 3, so workers 3 and 4 at overness 90 give a
  // crowd of 72. That is not below 90 - 18, so there is no cut and no road text.
  run_segment(engine_, match_of(1, 1, 2, 3));
  EXPECT_EQ(engine_.match_crowd, 72);
  EXPECT_EQ(engine_.view.txtroad.text, "");

  // The workers are restored so that the third case again starts from overness 89 and gets a crowd
  // of 71.
  store_workers(w);  // the matches above moved the workers' overness
  engine_.last_crowd = 80;
  run_segment(engine_, match_of(1, 1, 2));
  // 71 is not below 80 - 18 = 62, so the crowd is kept.
  EXPECT_EQ(engine_.match_crowd, 71) << "a crowd of 80 was not hot enough";
}

// A match shows quality, crowd and overall as numbers followed by a percent sign, taken from the
// engine's fields for that segment.
TEST_F(ShowDriverTest, TheRatingBoxesShowTheSegmentsNumbers) {
  run_segment(engine_, match_of(1, 1, 2));
  EXPECT_EQ(engine_.view.lblinfo.text, "Match Details");
  EXPECT_EQ(engine_.view.txtquality.text, std::to_string(engine_.match_quality) + "%");
  EXPECT_EQ(engine_.view.txtcrowd.text, std::to_string(engine_.match_crowd) + "%");
  EXPECT_EQ(engine_.view.txtoverall.text, std::to_string(engine_.segment_overall) + "%");
  EXPECT_TRUE(engine_.view.txtquality.visible);
  EXPECT_FALSE(engine_.view.lblroad.visible) << "hidden at the start of every segment";

  // An interview hides the quality box but still shows the overall.
  run_segment(engine_, interview_of(1, 1));
  EXPECT_EQ(engine_.view.lblinfo.text, "Interview Details");
  EXPECT_FALSE(engine_.view.txtquality.visible);
  EXPECT_TRUE(engine_.view.txtoverall.visible);
  EXPECT_EQ(engine_.view.txtoverall.text, std::to_string(engine_.segment_overall) + "%");
}

// The chosen commentary voice sets the report's layout. Setting 1 puts "title : " first, setting 2
// puts the title and a blank line first, and setting 3 wraps the play-by-play in "The Match: " and
// "My Opinion: " sections.
TEST_F(ShowDriverTest, TheCommentaryVerdictFollowsTheChosenVoice) {
  // The verdict follows the play-by-play of the battle royal.
  const auto ends_with = [](const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
  };
  gameinfo_rec.commentary_voice = 1;
  run_segment(engine_, match_of(9, 2, 20));
  const std::string voice1 = engine_.view.txtreport.text;
  EXPECT_EQ(voice1.rfind("20 Man Battle Royal : ", 0), 0u) << voice1;
  EXPECT_NE(voice1.find("(Elimination # 18) "), std::string::npos) << voice1;
  EXPECT_TRUE(ends_with(voice1, "I don't rate battle royals. ")) << voice1;
  // The 30-entrant type 9 match is reported as the Grand Melee with its entries, still under
  // setting 1.
  run_segment(engine_, match_of(9, 1, 30));
  const std::string report = engine_.view.txtreport.text;
  const std::string title = "Grand Melee : ";
  ASSERT_EQ(report.rfind(title, 0), 0u) << report;
  const std::string melee = report.substr(title.size());
  EXPECT_NE(melee.find("Entry # 30 : "), std::string::npos) << "the Grand Melee is told";
  // Voice 2's verdict on 0.8 x quality + 0.2 x crowd, right after the play-by-play.
  const auto value = static_cast<int16_t>(std::lround(0.8 * engine_.match_quality + 0.2 * engine_.match_crowd));
  int verdicts = 0;
  // The verdict depends on a draw of 1 to 3, so the test reseeds for each possible pick. The
  // report must end with at least one of the three verdicts.
  for (int pick = 1; pick <= 3; ++pick) {
    seed_random(seed_giving({{3, pick}}));
    if (ends_with(melee, narration::voice2_rate_match(value))) ++verdicts;
  }
  EXPECT_GE(verdicts, 1) << melee;
  gameinfo_rec.commentary_voice = 3;
  run_segment(engine_, match_of(9, 2, 20));
  const std::string voice4 = engine_.view.txtreport.text;
  // The elimination lines must fall between the two section headings, which is checked by
  // searching only the substring between them.
  const auto match = voice4.find("The Match: "), opinion = voice4.find("\r\n\r\nMy Opinion: ");
  ASSERT_NE(match, std::string::npos) << voice4;
  ASSERT_NE(opinion, std::string::npos) << voice4;
  EXPECT_NE(voice4.substr(match, opinion - match).find("(Elimination # 18) "), std::string::npos) << voice4;
  gameinfo_rec.commentary_voice = 2;
  run_segment(engine_, match_of(9, 2, 20));
  const std::string voice3 = engine_.view.txtreport.text;
  EXPECT_EQ(voice3.rfind("20 Man Battle Royal\r\n\r\n", 0), 0u) << voice3;
  EXPECT_NE(voice3.find("(Elimination # 18) "), std::string::npos) << voice3;
}

// Thirty runs cover the random part of the interview's overall. The crowd is fixed at 20, and the
// overall must stay within Int(17 + 1 to 15), that is 18 to 32.
TEST_F(ShowDriverTest, AnInterviewRatesFromItsCrowdWithoutTheOffNight) {
  const std::vector<WrestlerRecord> before = workers();
  for (int run = 0; run < 30; ++run) {
    // A poor interview costs the speaker overness; each run starts afresh.
    store_workers(before);
    // Each run reloads the workers first, since a poor interview lowers the speaker's overness and
    // would shift the next run's crowd.
    run_segment(engine_, interview_of(1, 1), true);
    // Worker 1 talks for Int(0.4 x 50) = 20: Int(17 + 1 to 15).
    EXPECT_EQ(engine_.match_crowd, 20);
    // No off-night cut is applied: an off night would multiply the overall by 0.9, taking the low
    // end below 18.
    EXPECT_GE(engine_.segment_overall, 18);
    EXPECT_LE(engine_.segment_overall, 32);
  }
  // Only matches set last_crowd, so an interview cannot cause a let-down in the match that
  // follows.
  EXPECT_EQ(engine_.last_crowd, 0) << "talking segments leave the last match's crowd alone";
}

// ---- After the show ---------------------------------------------------------------

TEST_F(ShowDriverTest, AWorkerUsedTooOftenWearsThinWithTheFans) {
  // Workers 1 and 2 meet three times; workers 3 to 6 in three four-ways,
  // 3 to 5 in a three-way and 5 and 6 once more: 3 and 4 appear four times,
  // 5 five times, 6 four times. Workers 7 and 8 meet twice, and an
  // authority figure (worker 9) books worker 7 in an angle: no appearance.
  const SegmentRecord four_way = match_of(5, 1, 4, 3);
  // Workers 7 and 8 appear in slots 9 and 10. The angle in slot 11 books worker 7 through the
  // authority figure, worker 9, and that booking is not counted as an appearance.
  write_card(tv_card_slots, {{1, match_of(1, 1, 2)},
                             {2, match_of(1, 1, 2)},
                             {3, match_of(1, 1, 2)},
                             {4, four_way},
                             {5, four_way},
                             {6, four_way},
                             {7, match_of(3, 1, 3, 3)},
                             {8, match_of(1, 1, 2, 5)},
                             {9, match_of(1, 1, 2, 7)},
                             {10, match_of(1, 1, 2, 7)},
                             {11, angle_of(2, 1, {9, 10, 7})}});

  // after_show reads the stored card directly, so no segment has to be run first.
  engine_.after_show();
  const std::vector<WrestlerRecord> after = workers();
  // Three appearances cost 1 or 2 points of overness from 50.
  for (int k : {0, 1}) {
    EXPECT_GE(after[k].over, 48) << "3 appearances: 1 or 2 off";
    EXPECT_LE(after[k].over, 49);
  }
  // Indexes 2, 3 and 5 are workers 3, 4 and 6, each with four appearances.
  for (int k : {2, 3, 5}) {
    EXPECT_GE(after[k].over, 45) << "4 appearances: 3 to 5 off";
    EXPECT_LE(after[k].over, 47);
  }
  // Five appearances cost exactly 6 points.
  EXPECT_EQ(after[4].over, 44) << "5 appearances: 6 off";
  // Two appearances cost nothing, even with the angle booking added.
  EXPECT_EQ(after[6].over, 50) << "two matches and a booking in an angle are two appearances";
  EXPECT_EQ(after[8].over, 50);
  // Each overused worker gets one Road Agent mail, in id order, and workers 7 to 9 get none.
  std::vector<std::string> overused;
  for (const MailRecord& m : mails()) {
    EXPECT_EQ(trim(m.sender), "Road Agent");
    overused.push_back(trim(m.text));
  }
  std::vector<std::string> expected;
  for (int id = 1; id <= 6; ++id) {
    expected.push_back("You overused Worker " + std::to_string(id) +
                       " at the last show, the fans started to get sick of seeing him.");
  }
  EXPECT_EQ(overused, expected);
}

// The road agent's mail takes its pronoun from the worker's gender: gender 0 gives "her".
TEST_F(ShowDriverTest, TheRoadAgentNamesAnOverusedWomanAsHer) {
  std::vector<WrestlerRecord> w = workers();
  // Only worker 1 is changed, and the three singles matches give worker 1 three appearances.
  w[0].gender = 0;
  store_workers(w);
  write_card(tv_card_slots, {{1, match_of(1, 1, 2)}, {2, match_of(1, 1, 2)}, {3, match_of(1, 1, 2)}});
  engine_.after_show();
  ASSERT_FALSE(mails().empty());
  EXPECT_EQ(trim(mails()[0].text), "You overused Worker 1 at the last show, the fans started to get sick of seeing her.");
}

// Open-contract workers are paid per appearance and gain 4 morale and 4 player opinion. An
// open-contract worker who does not appear loses 1 of each.
TEST_F(ShowDriverTest, OpenContractWorkersArePaidForAppearingAndLikeIt) {
  std::vector<WrestlerRecord> w = workers();
  for (int k : {0, 2, 4}) {
    w[k].contract = fixed_text("Opn", 3);
    w[k].wage = 3;
    w[k].morale = 50;
    w[k].player_opinion = 50;
    w[k].condition = 80;
  }
  store_workers(w);
  // Worker 5 appears only as a member of the stable named by the interview in slot 3.
  StableRecord guard = StableRecord::new_record();
  guard.name = fixed_text("Stone Guard", 25);
  guard.fed_id = show_fed;
  guard.members = {5};
  ASSERT_TRUE(rewrite_file(stb_stem, std::vector<StableRecord>{guard}));
  // Worker 1 wrestles, worker 3 is only shown on video, worker 5 belongs to
  // the stable that gives an interview.
  write_card(tv_card_slots, {{1, match_of(1, 1, 2)}, {2, angle_of(3, 3, {3})}, {3, interview_of(5, 9, "Stone Guard")}});

  // Workers 1 and 5 appear and worker 3 does not, so two paid appearances at wage 3 come to 6000.
  // This is taken from money and recorded in finance[0].worker_costs.
  engine_.after_show();
  const std::vector<WrestlerRecord> after = workers();
  EXPECT_EQ(fed().money, 500000 - 6000);
  EXPECT_EQ(fed().finance[0].worker_costs, 6000);
  // Appearing also sets debuted to flag_true, shown on worker 1 here and worker 5 below.
  EXPECT_EQ(after[0].morale, 54);
  EXPECT_EQ(after[0].player_opinion, 54);
  EXPECT_EQ(after[0].debuted, flag_true);
  // The angle shows worker 3 only on video, so the worker is treated as absent: -1 morale and
  // opinion, and debuted stays 0.
  EXPECT_EQ(after[2].morale, 49) << "a video is no appearance: left out";
  EXPECT_EQ(after[2].player_opinion, 49);
  EXPECT_EQ(after[2].debuted, 0);
  EXPECT_EQ(after[4].morale, 54) << "a stable interview counts for every member";
  EXPECT_EQ(after[4].debuted, flag_true);
}

// After an event the changes are larger than after a TV show. Appearing gives +7 morale and +2
// player opinion held at 100, and staying away costs 2 of each.
TEST_F(ShowDriverTest, AfterAnEventOpenContractWorkersFeelItMore) {
  std::vector<WrestlerRecord> w = workers();
  for (int k : {0, 2}) {
    w[k].contract = fixed_text("Opn", 3);
    w[k].morale = 50;
    w[k].player_opinion = 98;
    w[k].condition = 80;
  }
  store_workers(w);
  // Slot 2 is used because an event's slot 1 is treated apart.
  engine_.ppv = true;
  write_card(event_card_slots, {{2, match_of(1, 1, 2)}});
  engine_.after_show();
  const std::vector<WrestlerRecord> after = workers();
  // Player opinion goes from 98 to 100, showing the cap.
  EXPECT_EQ(after[0].morale, 57);
  EXPECT_EQ(after[0].player_opinion, 100);
  EXPECT_EQ(after[2].morale, 48);
  EXPECT_EQ(after[2].player_opinion, 96);
}

// A main eventer with condition 90 who is left off a TV card loses 1 to 5 morale. At condition 85
// the worker is not fit enough to mind.
TEST_F(ShowDriverTest, AFitMainEventerLeftOffATvCardGrumbles) {
  std::vector<WrestlerRecord> w = workers();
  w[0].position[0] = card_position::main_event;
  w[0].condition = 90;
  w[0].morale = 50;
  w[2].position[0] = card_position::main_event;
  w[2].condition = 85;  // not fit enough to mind
  w[2].morale = 50;
  store_workers(w);
  // The only match starts its entrants at worker 5, so workers 5 and 6 appear and workers 1 and 3
  // are both left off.
  write_card(tv_card_slots, {{1, match_of(1, 1, 2, 5)}});
  // The workers are reloaded before each of the ten runs so every run starts from morale 50 and
  // the random loss is seen across runs.
  for (int run = 0; run < 10; ++run) {
    store_workers(w);
    engine_.after_show();
    const std::vector<WrestlerRecord> after = workers();
    EXPECT_GE(after[0].morale, 45);
    EXPECT_LE(after[0].morale, 49);
    EXPECT_EQ(after[2].morale, 50);
  }
}

// Four titles at image 55: an undefended title of the show's promotion, a defended one, one
// belonging to promotion 2, and a suspended one.
TEST_F(ShowDriverTest, AnEventsTitlesThatWereNotDefendedMayLoseImage) {
  auto title = [](const std::string& name, int16_t fed_id, int16_t suspended) {
    BeltRecord b = BeltRecord::new_record();
    b.name = fixed_text(name, 30);
    b.fed_id = fed_id;
    b.image = 55;
    b.suspended = suspended;
    return b;
  };
  ASSERT_TRUE(rewrite_file(belt_stem, std::vector<BeltRecord>{title("Granite", show_fed, 0), title("Valley", show_fed, 0),
                                                              title("Rival", 2, 0), title("Retired", show_fed, -1)}));
  // Naming the title on the match makes it a defence, and the same defence is booked in slots 2
  // and 3.
  SegmentRecord defence = match_of(1, 1, 2);
  defence.title_name = fixed_text("Valley", 30);
  write_card(event_card_slots, {{2, defence}, {3, defence}});
  // A seed whose first two draws of 1 to 3 are 1: both titles roll a loss.
  uint32_t seed = 1;
  for (;; ++seed) {
    seed_random(seed);
    const int first = random_number(3);
    if (first == 1 && random_number(3) == 1) break;
  }
  // The seed is reset after the search so after_event_titles gets the two draws of 1 that were
  // found.
  seed_random(seed);
  engine_.after_event_titles();
  std::vector<int16_t> images;
  for (const BeltRecord& b : read_file<BeltRecord>("belt.dat")) images.push_back(b.image);
  // Only "Granite", undefended and active in the show's promotion, drops from 55 to 49. The
  // defended, foreign and suspended titles keep 55.
  EXPECT_EQ(images, (std::vector<int16_t>{49, 55, 55, 55}));
}

}  // namespace
}  // namespace test_show_driver
