// What the show rates a segment from: the workers' in-ring, crowd and talking
// values, the chemistry of opponents and partners, the show screen's
// look-ups and the match rating engine over layouts and types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "show/engine/show_engine.h"
#include "tests/support/show_fixture.h"


namespace test_show_ratings {
using namespace core;
using show::ShowEngine;

namespace {

class ShowRatingsTest : public ShowTest {
 protected:
  void SetUp() override {
    make_show_slot();
    keep_errors();
    seed_random(26);
  }
  void TearDown() override {
    expect_clean_finish();
    reset_globals();
  }

  void store_workers(const std::vector<WrestlerRecord>& workers) {
    ASSERT_TRUE(rewrite_file(wres_stem, workers));
  }
  // Opens "wrestler.dat" as the show screen holds it while a show runs.
  void open_workers() { ASSERT_TRUE(open_file(wres_stem)); }
  void close_workers() { close_file(wres_stem); }

  std::vector<MailRecord> mails() { return read_file<MailRecord>("news.dat"); }
  // A manager of the player's promotion, face unless told otherwise.
  static WrestlerRecord manager(int16_t id, int16_t over, int16_t charisma, const char* disposition = "F") {
    WrestlerRecord m = plain_worker(id, 0, over);
    m.position[0] = card_position::manager;
    m.disposition[0] = disposition;
    m.charisma = charisma;
    return m;
  }
  // Worker 1 alone on the mic in a single-worker interview, up to `calls`
  // times or until he has asked for a manager: the inbox after.
  std::vector<MailRecord> advice_after(int calls) {
    match_rec = interview_of(1, 1);
    open_workers();
    for (int call = 0; call < calls && mails().empty(); ++call) engine_.wres_mic_value(1);
    close_workers();
    return mails();
  }
  int16_t card_file_rating() { return read_file<SegmentRecord>("match.dat").at(0).rating; }

  ShowEngine engine_;
};

struct Skills {
  int16_t brawl, tech, speed, stiff, morale, condition;
  int16_t ring;
};

TEST_F(ShowRatingsTest, InRingValueTakesTheBestSkillItsNeighboursMoraleStiffnessAndCondition) {
  const std::vector<Skills> cases{
      // brawl tech speed stiff morale condition -> value
      {60, 60, 40, 30, 50, 100, 51},  // brawling best, technical within 9: 45, 46, + 10 + 1, x 0.9
      {50, 70, 70, 0, 80, 100, 70},   // technical wins the tie with speed; speed earns the bonus: 52, 54, + 16
      {75, 75, 80, 100, 100, 95, 89}, // speed best with both bonuses: 60, 62, 64, + 20 + 5
      {96, 96, 96, 0, 70, 45, 62},    // 72, 74, 76, + 14 = 90; 90 x 0.7 is a little below 63
      {100, 100, 100, 100, 100, 95, 106},  // the highest value there is
      {80, 71, 0, 0, 60, 100, 74},    // 9 below the best earns the bonus: 60, 62, + 12
      {80, 70, 0, 0, 60, 100, 72},    // 10 below does not
      {80, 0, 71, 0, 60, 100, 74},    // the same for the second neighbour: 9 below earns it
      {80, 0, 70, 0, 60, 100, 72},    // 10 below does not
      {80, 0, 0, 0, 59, 100, 63},     // morale below 60: 71 x 0.9
      {80, 0, 0, 0, 60, 90, 72},      // condition 90 takes nothing
      {80, 0, 0, 0, 60, 89, 64},      // 89: x 0.9
      {80, 0, 0, 0, 60, 60, 64},
      {80, 0, 0, 0, 60, 59, 50},      // 59: x 0.7
      {80, 0, 0, 0, 60, 30, 50},
      {80, 0, 0, 0, 60, 29, 36},      // 29: x 0.5
  };
  std::vector<WrestlerRecord> workers;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    WrestlerRecord w = plain_worker(static_cast<int16_t>(k + 1), 0, 50);
    w.brawl = cases[k].brawl;
    w.tech = cases[k].tech;
    w.speed = cases[k].speed;
    w.stiff = cases[k].stiff;
    w.morale = cases[k].morale;
    w.condition = cases[k].condition;
    workers.push_back(w);
  }
  store_workers(workers);
  open_workers();
  for (std::size_t k = 0; k < cases.size(); ++k) {
    EXPECT_EQ(engine_.wres_ring_value(static_cast<int16_t>(k + 1)), cases[k].ring) << "case " << k + 1;
    EXPECT_EQ(wres_rec.id, static_cast<int16_t>(k + 1));
    EXPECT_EQ(wres_pos, static_cast<int32_t>(k + 2)) << "one past the worker";
  }
  close_workers();
}

struct Talker {
  int16_t over, charisma, morale, look, diva;
  int16_t crowd, mic;
};

TEST_F(ShowRatingsTest, CrowdAndTalkingValuesTakeOvernessCharismaMoraleAndLook) {
  const std::vector<Talker> cases{
      // over charisma morale look diva -> crowd, talking
      {100, 100, 95, -1, 0, 100, 105},  // 98 capped to 95, then + 5 for the look; no diva bonus from 100
      {50, 50, 70, 0, 0, 47, 50},
      {50, 50, 91, 0, 0, 48, 50},       // morale above 90: x 1.04
      {50, 50, 90, 0, 0, 47, 50},
      {50, 50, 59, 0, 0, 42, 50},       // morale below 60: x 0.9
      {50, 50, 70, 0, -1, 51, 54},      // a diva below 90 gets Int(0.08 x charisma)
      {100, 60, 70, 0, -1, 93, 80},     // 89 is below 90: + 4
      {100, 70, 70, 0, -1, 90, 87},     // 90 is not; the talking value 82 still is: + 5
      {50, 70, 70, -1, 0, 53, 65},      // the look: + 3 on both (50 and 62 before it)
  };
  std::vector<WrestlerRecord> workers;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    WrestlerRecord w = plain_worker(static_cast<int16_t>(k + 1), 50, cases[k].over);
    w.charisma = cases[k].charisma;
    w.morale = cases[k].morale;
    w.superstar_look = cases[k].look;
    w.diva = cases[k].diva;
    workers.push_back(w);
  }
  store_workers(workers);
  open_workers();
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const auto id = static_cast<int16_t>(k + 1);
    EXPECT_EQ(engine_.wres_crowd_value(id), cases[k].crowd) << "case " << k + 1;
    EXPECT_EQ(engine_.wres_mic_value(id), cases[k].mic) << "case " << k + 1;
  }
  close_workers();
  EXPECT_TRUE(mails().empty()) << "no single-worker interview is running";
}

TEST_F(ShowRatingsTest, WorkersWhoAreNotInTheFileAreWorthNothing) {
  store_workers({plain_worker(1, 80, 90), plain_worker(2, 90, 100)});
  open_workers();
  EXPECT_EQ(engine_.wres_ring_value(9), 0);
  EXPECT_EQ(engine_.wres_crowd_value(9), 0);
  EXPECT_EQ(engine_.wres_mic_value(9), 0);
  close_workers();
}

// A weak talker of a single-worker interview asks, one time in ten, for the
// best-suited manager of his disposition on the roster.
TEST_F(ShowRatingsTest, AWeakTalkerAloneOnTheMicAsksForASuitableManager) {
  WrestlerRecord talker = plain_worker(1, 50, 80);
  talker.charisma = 55;
  store_workers({talker, manager(2, 95, 30),  // overness and charisma too far apart: 0 points
                 manager(3, 80, 55, "H"),  // the other disposition scores nothing
                 manager(5, 86, 63),       // 6 to 10 apart in both: 2 points
                 manager(7, 82, 57)});     // within 5 in both: 4 points
  const std::vector<MailRecord> sent = advice_after(200);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(trim(sent[0].sender), "Worker 1");
  EXPECT_EQ(trim(sent[0].text),
            "How about hooking me up with Worker 7 as a manager? It would improve my interviews and give an extra "
            "dimension to my character.");
  EXPECT_EQ(trim(sent[0].picture), "w1.jpg");
}

// Within 5 is at most 5 apart, on overness and on charisma alike: a manager
// exactly 5 apart in both scores 4 and beats an earlier one of 3.
TEST_F(ShowRatingsTest, AManagerExactlyFiveApartScoresTheMost) {
  WrestlerRecord talker = plain_worker(1, 50, 80);
  talker.charisma = 55;
  store_workers({talker, manager(2, 84, 63),  // within 5 in overness, 8 apart in charisma: 3 points
                 manager(3, 85, 60)});       // 5 apart in both: 4 points
  const std::vector<MailRecord> sent = advice_after(200);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(trim(sent[0].text).find("hooking me up with Worker 3 as a manager"), std::string::npos);
}

// One point is not enough: a manager 10 apart in overness and far apart in
// charisma is never proposed.
TEST_F(ShowRatingsTest, AManagerOfOnePointIsNeverProposed) {
  WrestlerRecord talker = plain_worker(1, 50, 80);
  talker.charisma = 55;
  store_workers({talker, manager(2, 90, 30)});
  EXPECT_TRUE(advice_after(200).empty());
}

TEST_F(ShowRatingsTest, NoManagerAdviceInAnAngleOrForAWorkerWhoHasAManager) {
  WrestlerRecord talker = plain_worker(1, 50, 80);
  talker.charisma = 55;
  WrestlerRecord managed = talker;
  managed.id = 2;
  managed.manager[0] = 7;
  store_workers({talker, managed, manager(7, 82, 57)});
  open_workers();
  match_rec = angle_of(8, 1, {1});
  for (int call = 0; call < 100; ++call) engine_.wres_mic_value(1);
  match_rec = interview_of(2, 1);
  for (int call = 0; call < 100; ++call) engine_.wres_mic_value(1);
  match_rec = interview_of(1, 2);
  for (int call = 0; call < 100; ++call) engine_.wres_mic_value(2);
  close_workers();
  EXPECT_TRUE(mails().empty());
}

// ---- Chemistry ------------------------------------------------------------------

struct RingChemistry {
  int16_t b_brawl, b_tech, b_speed;
  int16_t quality_before, quality_after;
};

TEST_F(ShowRatingsTest, RingChemistryScalesTheQualityByHowAlikeTheOpponentsFight) {
  // Worker 1 fights at brawling 60, technical 60, speed 60.
  const std::vector<RingChemistry> cases{
      {60, 60, 60, 90, 100},  // 3 points: x 1.2, at most 100
      {69, 51, 60, 50, 60},   // 9 apart still counts: 3 points
      {70, 51, 60, 60, 66},   // 2 points: x 1.1
      {70, 70, 60, 60, 60},   // 1 point: unchanged
      {70, 70, 70, 52, 49},   // 10 apart on all three: 0 points, x 0.95
  };
  for (const RingChemistry& c : cases) {
    WrestlerRecord a = plain_worker(1, 60, 50);
    a.tech = 60;
    a.speed = 60;
    WrestlerRecord b = plain_worker(2, c.b_brawl, 50);
    b.tech = c.b_tech;
    b.speed = c.b_speed;
    store_workers({a, b});
    open_workers();
    engine_.match_quality = c.quality_before;
    engine_.ring_chemistry(1, 2);
    EXPECT_EQ(engine_.match_quality, c.quality_after) << c.b_brawl << " " << c.b_tech << " " << c.b_speed;
    EXPECT_EQ(wres_rec.id, 2) << "the buffer holds the second worker";
    close_workers();
  }
}

TEST_F(ShowRatingsTest, TeamStateIsTheFirstTeamRecordOfThePairInEitherOrder) {
  TeamRecord inactive = TeamRecord::new_record();
  inactive.wres1 = 2;
  inactive.wres2 = 1;
  inactive.active = 0;
  TeamRecord active = inactive;
  active.active = -1;
  TeamRecord other = TeamRecord::new_record();
  other.wres1 = 3;
  other.wres2 = 4;
  other.active = -1;
  ASSERT_TRUE(rewrite_file(team_stem, std::vector<TeamRecord>{other, inactive, active}));
  EXPECT_EQ(engine_.team_state(1, 2), 1) << "the first record decides";
  EXPECT_EQ(engine_.team_state(4, 3), 2);
  EXPECT_EQ(engine_.team_state(1, 3), 0);
}

TEST_F(ShowRatingsTest, TeamChemistryScalesTheQualityForEachSideThatFitsTogether) {
  // Side 1 alike in every way (4 points, x 1.1); side 2 alike in skills but
  // 20 apart in overness (3 points, x 1.05). No team records.
  WrestlerRecord a = plain_worker(1, 60, 50);
  WrestlerRecord b = plain_worker(2, 62, 52);
  WrestlerRecord c = plain_worker(3, 60, 50);
  WrestlerRecord d = plain_worker(4, 60, 70);
  store_workers({a, b, c, d});
  open_workers();
  engine_.match_quality = 80;
  engine_.team_chemistry(1, 2, 3, 4);
  EXPECT_EQ(engine_.match_quality, 92) << "80 x 1.1 = 88, then x 1.05 = 92.4";
  engine_.match_quality = 98;
  engine_.team_chemistry(1, 2, 1, 2);
  EXPECT_EQ(engine_.match_quality, 100) << "never above 100";
  close_workers();
}

TEST_F(ShowRatingsTest, AnOverPartnerInAnActiveTeamMayAskToBreakItUp) {
  WrestlerRecord a = plain_worker(1, 60, 90);
  WrestlerRecord b = plain_worker(2, 60, 70);
  store_workers({a, b, plain_worker(3, 60, 50), plain_worker(4, 60, 50)});
  TeamRecord team = TeamRecord::new_record();
  team.name = fixed_text("Granite Kings", 25);
  team.wres1 = 1;
  team.wres2 = 2;
  team.active = -1;
  ASSERT_TRUE(rewrite_file(team_stem, std::vector<TeamRecord>{team}));
  open_workers();
  bool asked = false;
  for (int call = 0; call < 100 && !asked; ++call) {
    engine_.match_quality = 80;
    engine_.team_chemistry(1, 2, 3, 4);
    asked = !mails().empty() && trim(mails().back().sender) == "Worker 1";
    if (asked) {
      // The pair lost its bonus; the other side's 4 points still count.
      EXPECT_EQ(engine_.match_quality, 88);
      EXPECT_EQ(trim(mails().back().text),
                "I don't think regularly teaming with Worker 2 is a good idea. I'm getting far bigger crowd "
                "reactions - how about making the team inactive and giving me a singles run?");
    }
  }
  close_workers();
  EXPECT_TRUE(asked);
}

TEST_F(ShowRatingsTest, SimilarWorkerIsOfTheOtherDispositionSameSplitAndGenderAndCloseInSkillAndOverness) {
  WrestlerRecord w = plain_worker(1, 60, 70);  // "F"
  w.tech = 60;
  w.speed = 60;
  auto candidate = [&](int16_t id) {
    WrestlerRecord c = plain_worker(id, 60, 70);
    c.tech = 60;
    c.speed = 60;
    c.disposition[0] = "H";
    return c;
  };
  std::vector<WrestlerRecord> workers{w};
  WrestlerRecord same_side = candidate(2);
  same_side.disposition[0] = "F";
  WrestlerRecord other_split = candidate(3);
  other_split.split[0] = fixed_text("Ember", 10);
  WrestlerRecord woman = candidate(4);
  woman.gender = 0;
  WrestlerRecord jobber = candidate(5);
  jobber.position[0] = card_position::jobber;
  WrestlerRecord injured = candidate(6);
  injured.status = fixed_text("Inj", 3);
  WrestlerRecord too_over = candidate(7);
  too_over.over = 85;
  WrestlerRecord excluded = candidate(8);
  WrestlerRecord rival_worker = candidate(9);
  rival_worker.employer[0] = 2;
  WrestlerRecord two_points = candidate(10);
  two_points.brawl = 75;
  WrestlerRecord three_points = candidate(11);
  three_points.over = 56;  // 14 apart is still close enough
  for (const WrestlerRecord& c :
       {same_side, other_split, woman, jobber, injured, too_over, excluded, rival_worker, two_points, three_points}) {
    workers.push_back(c);
  }
  store_workers(workers);
  ASSERT_TRUE(rewrite_file(feud_stem, std::vector<FeudRecord>(8, FeudRecord::blank())));
  open_workers();
  ASSERT_TRUE(open_file(feud_stem));
  ASSERT_TRUE(engine_.lookup_wres_record(1));
  EXPECT_EQ(engine_.similar_wres(1, 8), "Worker 11");
  ASSERT_TRUE(engine_.lookup_wres_record(1));
  EXPECT_EQ(engine_.similar_wres(1, 11), "Worker 8") << "the first of equal candidates";

  // A worker who is feuding, or is not good enough, gets no suggestion.
  close_file(feud_stem);
  FeudRecord feud = FeudRecord::blank();
  feud.wres1 = 9;
  feud.wres2 = 1;
  std::vector<FeudRecord> slots(8, FeudRecord::blank());
  slots[4] = feud;
  ASSERT_TRUE(rewrite_file(feud_stem, slots));
  ASSERT_TRUE(open_file(feud_stem));
  ASSERT_TRUE(engine_.lookup_wres_record(1));
  EXPECT_EQ(engine_.similar_wres(1, 0), "None");
  close_file(feud_stem);
  close_workers();
}

// ---- Look-ups -------------------------------------------------------------------

TEST_F(ShowRatingsTest, PairsAndGroupsAreNamedByTheirTeamOrStableElseByTheirNames) {
  store_workers({plain_worker(1, 50, 50), plain_worker(2, 50, 50), plain_worker(3, 50, 50), plain_worker(4, 50, 50),
                 plain_worker(5, 50, 50)});
  TeamRecord named = TeamRecord::new_record();
  named.name = fixed_text("Granite Kings", 25);
  named.wres1 = 2;
  named.wres2 = 1;
  named.active = 0;
  TeamRecord unnamed = named;
  unnamed.name = fixed_text("None", 25);
  unnamed.wres1 = 3;
  unnamed.wres2 = 4;
  ASSERT_TRUE(rewrite_file(team_stem, std::vector<TeamRecord>{named, unnamed}));
  StableRecord pair_stable = StableRecord::new_record();
  pair_stable.name = fixed_text("Two Of Us", 25);
  pair_stable.members = {1, 2};
  StableRecord trio = StableRecord::new_record();
  trio.name = fixed_text("Iron Circle", 25);
  trio.members = {3, 1, 2, 9};
  ASSERT_TRUE(rewrite_file(stb_stem, std::vector<StableRecord>{pair_stable, trio}));

  open_workers();
  EXPECT_EQ(engine_.lookup_team_name(1, 2), "Granite Kings");
  EXPECT_EQ(engine_.lookup_team_full_name(2, 1), "Granite Kings");
  EXPECT_EQ(engine_.lookup_team_name(3, 4), "W3 \\ W4") << "a team named None is no team";
  EXPECT_EQ(engine_.lookup_team_full_name(3, 4), "Worker 3 and Worker 4");
  EXPECT_EQ(engine_.lookup_trio_name(1, 2, 3), "Iron Circle");
  EXPECT_EQ(engine_.lookup_trio_name(1, 2, 4), "W1\\W2\\W4");
  EXPECT_EQ(engine_.lookup_trio_full_name(1, 2, 4), "Worker 1, Worker 2, and Worker 4");
  EXPECT_EQ(engine_.lookup_four_name(1, 2, 3, 4), "Team W1");
  EXPECT_EQ(engine_.lookup_five_name(5, 1, 2, 3, 4), "Team W5");
  close_workers();
}

TEST_F(ShowRatingsTest, AWorkerOrStaffMemberWhoIsNotInTheFileIsNotFound) {
  store_workers({plain_worker(1, 50, 50), plain_worker(2, 50, 50)});
  ASSERT_TRUE(rewrite_file(staff_stem, std::vector<StaffRecord>{basic_staff(4, "Road Agent Rick", 7, show_fed)}));
  open_workers();
  EXPECT_EQ(engine_.lookup_wres_name(2), "Worker 2");
  EXPECT_EQ(engine_.lookup_wres_name(3), "Error");
  EXPECT_EQ(engine_.lookup_wres_short_name(3), "Error");
  EXPECT_FALSE(engine_.lookup_wres_record(3));
  EXPECT_EQ(engine_.lookup_team_name(1, 3), "W1 \\ Error");
  close_workers();
  EXPECT_EQ(engine_.lookup_staff_name(4), "Road Agent Rick");
  EXPECT_EQ(engine_.lookup_staff_name(5), "Error");
}

TEST_F(ShowRatingsTest, LookUpsFollowTheFilesAsTheShowChangesThem) {
  store_workers({plain_worker(1, 50, 50), plain_worker(2, 50, 50)});
  ASSERT_TRUE(rewrite_file(staff_stem, std::vector<StaffRecord>{basic_staff(4, "Road Agent Rick", 7, show_fed)}));
  open_workers();
  ASSERT_TRUE(engine_.locate_wres(2));
  EXPECT_EQ(wres_pos, 2);
  wres_rec.id = 6;  // worker 2 given a new id
  ASSERT_TRUE(write_record(wres_stem, 2));
  EXPECT_EQ(engine_.lookup_wres_name(2), "Error");
  EXPECT_EQ(engine_.lookup_wres_name(6), "Worker 2");
  wres_rec = plain_worker(7, 50, 50);
  ASSERT_TRUE(append_record(wres_stem));
  EXPECT_TRUE(engine_.locate_wres(7));
  EXPECT_EQ(wres_pos, 3);
  close_workers();
  ASSERT_TRUE(delete_record(wres_stem, 1));
  open_workers();
  EXPECT_TRUE(engine_.locate_wres(7));
  EXPECT_EQ(wres_pos, 2) << "renumbered by the compaction";
  EXPECT_FALSE(engine_.locate_wres(1));
  close_workers();
  EXPECT_EQ(engine_.lookup_staff_name(4), "Road Agent Rick");
  ASSERT_TRUE(rewrite_file(staff_stem, std::vector<StaffRecord>{basic_staff(5, "Road Agent Rick", 7, show_fed),
                                                                basic_staff(4, "Writer Wanda", 7, show_fed)}));
  EXPECT_EQ(engine_.lookup_staff_name(4), "Writer Wanda");
  EXPECT_EQ(engine_.lookup_staff_name(5), "Road Agent Rick");
}

// ---- The match rating engine ---------------------------------------------------------

struct MatchCase {
  const char* what;
  core::SegmentRecord segment;
  bool off_night;
  int16_t quality, crowd, overall, wear;
};

// Workers 1 to 30 in pairs of a strong and a weaker worker: odd ids skill 80
// and overness 75 (ring 72, crowd 60), even ids skill 56 and overness 50
// (ring 54, crowd 40). Brawling only, so every pair shares technical and
// speed: 2 chemistry points, x 1.1.
std::vector<WrestlerRecord> card_workers() {
  std::vector<WrestlerRecord> workers;
  for (int16_t id = 1; id <= 30; ++id) {
    workers.push_back(id % 2 == 1 ? plain_worker(id, 80, 75) : plain_worker(id, 56, 50));
  }
  return workers;
}

TEST_F(ShowRatingsTest, MatchRatingsOverLayoutsTypesChemistryExperienceAndTheOffNight) {
  // Under seed 26 for each case. Base averages: a pair 63 / 50, so a 1 vs 1
  // is 69 (x 1.1) / 50 and rates 59; every other layout without chemistry
  // stays 63 / 50 and rates Int(25 + 31.5) = 56. The seed's draws after
  // the chemistry's own: Tables and Cage take 8 off the quality and add 3
  // to the crowd, Devil's Cage adds 11, High Incident takes 22 and adds 8;
  // the tag ladder (after two chemistry draws) adds 6 and 3, the Ladder
  // Chaos 6 and 11, the battle royal takes 7.
  // The plain workers are soft (stiffness 0): after the rating each of them
  // in a 1 vs 1 or 2 vs 2 takes a tenth off the quality, so a 1 vs 1 of 69
  // ends at 55 (69, 62, 55) and rates Int(27.5 + 25) = 52, a 2 vs 2 of 63
  // at 40 (63, 56, 50, 45, 40).
  const std::vector<MatchCase> cases{
      {"1 vs 1 singles", match_of(1, 1, 2), false, 55, 50, 52, 1},
      {"1 vs 1 on an off night", match_of(1, 1, 2), true, 55, 50, 46, 1},
      {"1 vs 1 tables at 69 loses quality", match_of(1, 10, 2), false, 48, 53, 51, 2},
      {"1 vs 1 cage", match_of(1, 5, 2), false, 48, 53, 51, 2},
      {"1 vs 1 hardcore", match_of(1, 4, 2), false, 55, 50, 52, 3},
      {"1 vs 1 Devil's Cage", match_of(1, 15, 2), false, 55, 61, 59, 4},
      {"1 vs 1 high incident", match_of(1, 16, 2), false, 37, 58, 51, 5},
      {"2 vs 2 tag", match_of(2, 1, 4), false, 40, 50, 47, 1},
      {"2 vs 2 ladder", match_of(2, 4, 4), false, 44, 53, 50, 4},
      {"1 vs 1 vs 1 triangle", match_of(3, 2, 3), false, 66, 53, 59, 1},
      {"2 vs 2 vs 2 Ladder Chaos", match_of(4, 4, 6), false, 69, 61, 65, 4},
      {"Grand Melee", match_of(9, 1, 30), false, 63, 50, 56, 1},
      {"20 man battle royal", match_of(9, 2, 20), false, 56, 50, 53, 1},
      {"Special layout of no type", match_of(9, 4, 30), false, 0, 0, 0, 1},
      {"Handicap 2 vs 3", match_of(10, 2, 5), false, 64, 52, 58, 1},
      {"5 vs 5", match_of(11, 1, 10), false, 63, 50, 56, 1},
  };
  for (const MatchCase& c : cases) {
    // A match moves its workers' overness and morale: every case starts
    // from the same roster.
    store_workers(card_workers());
    seed_random(26);
    run_segment(engine_, c.segment, c.off_night);
    EXPECT_EQ(engine_.match_quality, c.quality) << c.what;
    EXPECT_EQ(engine_.match_crowd, c.crowd) << c.what;
    EXPECT_EQ(engine_.segment_overall, c.overall) << c.what;
    EXPECT_EQ(engine_.wear_level, c.wear) << c.what;
    EXPECT_EQ(card_file_rating(), c.overall) << c.what << ": stored in the segment's record";
  }
}

TEST_F(ShowRatingsTest, TablesKeepTheirQualityAtSeventy) {
  // Workers 1 (skill 80) and 2 (skill 56), both of stiffness 25 so that
  // neither is soft: 73 and 55, Int(64) = 64, x 1.1 = 70.
  std::vector<WrestlerRecord> workers = card_workers();
  workers[0].stiff = 25;
  workers[1].stiff = 25;
  store_workers(workers);
  seed_random(26);
  run_segment(engine_, match_of(1, 10, 2));
  EXPECT_EQ(engine_.match_quality, 70);
  EXPECT_EQ(engine_.match_crowd, 54) << "no quality draw, so the crowd's lift is the seed's next: 4";
}

TEST_F(ShowRatingsTest, TagTeamExperienceCountsEachBookedPairByItsTeamsExperience) {
  store_workers(card_workers());
  struct Tier {
    int16_t experience, tier;
  };
  for (const Tier& t : std::vector<Tier>{{25, 0}, {26, 1}, {50, 1}, {51, 2}, {75, 2}, {76, 3}, {95, 3}, {96, 4}}) {
    TeamRecord team = TeamRecord::new_record();
    team.wres1 = 2;
    team.wres2 = 1;
    team.experience = t.experience;
    ASSERT_TRUE(rewrite_file(team_stem, std::vector<TeamRecord>{team}));
    match_rec = match_of(2, 1, 4);
    EXPECT_EQ(engine_.team_experience(), t.tier) << "experience " << t.experience;
  }

  // Both pairs above 95, the first listed twice; a 2 vs 2 vs 2 counts its
  // third pair.
  TeamRecord first = TeamRecord::new_record();
  first.wres1 = 1;
  first.wres2 = 2;
  first.experience = 96;
  TeamRecord second = first;
  second.wres1 = 3;
  second.wres2 = 4;
  TeamRecord third = first;
  third.wres1 = 6;
  third.wres2 = 5;
  third.experience = 60;
  ASSERT_TRUE(rewrite_file(team_stem, std::vector<TeamRecord>{first, second, first, third}));
  match_rec = match_of(2, 1, 4);
  EXPECT_EQ(engine_.team_experience(), 12);
  match_rec = match_of(4, 1, 6);
  EXPECT_EQ(engine_.team_experience(), 14);

  // 12 points add random(10) to the quality and to the crowd of the tag
  // match: after the two chemistry draws and those of the workers' match
  // effects, 7 and 7 under seed 26 (63 + 7, 50 + 7). The four soft workers
  // then take a tenth off the quality each: 70, 63, 56, 50, 45.
  seed_random(26);
  run_segment(engine_, match_of(2, 1, 4));
  EXPECT_EQ(engine_.experience_points, 12);
  EXPECT_EQ(engine_.match_quality, 45);
  EXPECT_EQ(engine_.match_crowd, 57);

  run_segment(engine_, match_of(1, 1, 2));
  EXPECT_EQ(engine_.experience_points, 0) << "only the layouts of pairs count experience";
}

}  // namespace
}  // namespace test_show_ratings
