// How the show rates its talking segments and judges its workers: interview
// and angle ratings with the stable checks that refuse or weaken an angle,
// the writers' cap, the workers' condition remarks, selling, egos,
// stiffness, gimmick debuts and title matches without their champion.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/angle_catalogue.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/reaction_mails.h"
#include "core/record_file.h"
#include "core/text.h"
#include "show/engine/angle_table.h"
#include "show/engine/show_engine.h"
#include "tests/support/show_fixture.h"


namespace test_show_evaluation {
using namespace core;
using show::ShowEngine;

namespace {

// A worker who talks for Int(0.6 x charisma) + Int(0.4 x over).
WrestlerRecord talker(int16_t id, int16_t charisma, int16_t over) {
  // Every talker shares stiffness 50, sell 70, attitude 60 and age 30, so cases differ only in
  // charisma and overness. Talker(1, 80, 70) talks for 48 + 28 = 76. Stiffness 50 lies between the
  // bands the stiffness test uses: 83 and up wears opponents down, below 25 costs quality. Sell 70
  // is above the 50 at which the selling test stops cutting.
  WrestlerRecord w = plain_worker(id, 50, over);
  w.charisma = charisma;
  w.stiff = 50;
  w.sell = 70;
  w.attitude = 60;
  w.age = 30;
  return w;
}

// The stable belongs to the show's promotion. Members fill the member slots in the order given,
// and later slots keep what new_record left. Segments name a stable by its text name, so a name
// absent from the file stands for a stable that is gone.
StableRecord stable(const std::string& name, int16_t leader, std::vector<int16_t> members) {
  StableRecord s = StableRecord::new_record();
  s.name = fixed_text(name, 25);
  s.fed_id = show_fed;
  s.leader = leader;
  for (std::size_t k = 0; k < members.size(); ++k) s.members[k] = members[k];
  return s;
}

// The fixture gives each test a fresh show slot with errors kept and a seeded generator. Its
// helpers rewrite the record files before the engine runs and read them back afterwards.
class ShowEvaluationTest : public ShowTest {
 protected:
  void SetUp() override {
    make_show_slot();
    keep_errors();
    // Seed 27 fixes every draw the engine makes, so random outcomes repeat from run to run. The
    // first test reseeds with 27 before each case so that its traced values hold for all of them.
    seed_random(27);
  }
  void TearDown() override {
    // The finish is checked before the globals are reset, so the check still sees this test's
    // state.
    expect_clean_finish();
    reset_globals();
  }

  void store_workers(const std::vector<WrestlerRecord>& w) { ASSERT_TRUE(rewrite_file(wres_stem, w)); }
  void store_stables(const std::vector<StableRecord>& s) { ASSERT_TRUE(rewrite_file(stb_stem, s)); }
  // Writers get ids from 1 upwards and all work for the show's promotion. The whole staff file is
  // replaced, so an empty list leaves the show with no writer. The cap these talents feed is
  // Int((average + best) / 2) + 10: talents 40 and 60 give Int((50 + 60) / 2) + 10 = 65.
  void store_writers(std::vector<int16_t> talents) {
    std::vector<StaffRecord> staff;
    int16_t id = 1;
    for (int16_t t : talents) {
      StaffRecord s = basic_staff(id, "Writer " + std::to_string(id), staff_role::writer, show_fed);
      s.talent = t;
      staff.push_back(s);
      ++id;
    }
    ASSERT_TRUE(rewrite_file(staff_stem, staff));
  }
  // Each call reads the file afresh, so expectations see what the engine wrote and not a copy
  // taken before the step.
  std::vector<WrestlerRecord> workers() { return read_file<WrestlerRecord>("wrestler.dat"); }
  WrestlerRecord worker(int16_t id) {
    for (const WrestlerRecord& w : workers()) {
      if (w.id == id) return w;
    }
    // A missing id yields a value-initialized record, and the caller's comparisons then fail on
    // its fields instead of crashing.
    return {};
  }
  std::vector<MailRecord> mails() { return read_file<MailRecord>("news.dat"); }
  std::vector<StableRecord> stables() { return read_file<StableRecord>("stables.dat"); }

  // One step of the show on the segment given, with "wrestler.dat" held open
  // as during a show.
  template <class Step>
  void with_segment(const SegmentRecord& segment, Step step) {
    // Engine steps read the current segment from the global match_rec, so it must be set before
    // the step runs.
    match_rec = segment;
    // If the file fails to open, the ASSERT leaves this helper before the step runs.
    ASSERT_TRUE(open_file(wres_stem));
    step();
    // The file is closed after each step, so the next store or read in the same test starts from a
    // closed file.
    close_file(wres_stem);
  }

  // One engine serves every case of a test. Its quality, crowd and view texts carry over between
  // cases, which is why the loops reset them before each step.
  ShowEngine engine_;
};

// ---- Interviews and angles under a fixed seed ------------------------------------------

// Talking values: worker 1 76, 2 56, 3 90, 4 36, 5 66, 6 62, 7 28, 8 90,
// 9 10, 10 100, 11 91, 12 25 (injured). "Stone Guard" is 5, 6 (leader), 7 and
// the injured 12; "Lone Wolf" is 8 (leader) and 9.
std::vector<WrestlerRecord> talkers() {
  // Worker k sits at index k - 1, which the later tests rely on when they edit w[...] by id.
  std::vector<WrestlerRecord> w{talker(1, 80, 70),  talker(2, 60, 50), talker(3, 90, 90),   talker(4, 40, 30),
                                talker(5, 70, 60),  talker(6, 50, 80), talker(7, 20, 40),   talker(8, 90, 90),
                                talker(9, 10, 10),  talker(10, 100, 100), talker(11, 95, 85), talker(12, 30, 20)};
  // Worker 12 is injured, so he never counts among Stone Guard's available members, even though he
  // is listed.
  w[11].status = fixed_text("Inj", 3);
  return w;
}

// Crowd is the talk rating the segment earns. Overall is what the show records and displays for
// it.
struct TalkCase {
  const char* what;
  SegmentRecord segment;
  int16_t crowd, overall;
};

// Interview_of only gets the first speaker. The full cast is then copied over the participant
// slots, so entry k is cast[k - 1].
SegmentRecord interview(int16_t type, std::vector<int16_t> cast, const std::string& stable_name = "None") {
  SegmentRecord s = interview_of(type, cast.at(0), stable_name);
  for (std::size_t k = 0; k < cast.size(); ++k) s.participants[k] = cast[k];
  return s;
}

TEST_F(ShowEvaluationTest, InterviewsAndAnglesRateFromTheirTalkersUnderAFixedSeed) {
  store_workers(talkers());
  store_stables({stable("Stone Guard", 6, {5, 6, 7, 12}), stable("Lone Wolf", 8, {8, 9})});
  store_writers({90, 100});  // cap Int((95 + 100) / 2) + 10 = 107: no cut
  // No commentary voice reviews the interviews: a review draws its own picks
  // and may cut the crowd, and only the ratings are under test here.
  gameinfo_rec.commentary_voice = -1;
  // The overall is Int(0.85 x crowd + d): every talker found draws 1 to 10
  // (a manager's advice), then d is drawn from 1 to 15. Under seed 27 d is 7
  // after no talker, 8 after one, 13 after two (also when the stable's
  // leader is its best talker) and 12 after four: 76 gives Int(64.6 + 8).
  // An angle whose row moves the feud heat draws its heat target (1 to 15)
  // before d, feud or not: d is then 14 after two talkers.
  const std::vector<TalkCase> cases{
      {"single worker", interview(1, {1}), 76, 72},
      {"tag team: the average", interview(2, {1, 2}), 66, 69},
      {"manager alone, not his client", interview(3, {3, 1}), 90, 84},
      {"tag team's manager alone", interview(4, {4, 1, 2}), 36, 38},
      {"stable: leader 62 and best talker 66", interview(5, {1}, "Stone Guard"), 64, 67},
      {"stable whose leader is its best talker", interview(5, {1}, "Lone Wolf"), 90, 89},
      {"authority: entry 1 alone", angle_of(2, 1, {1, 2, 3}), 76, 72},
      {"1 vs 1: two talkers", angle_of(8, 1, {1, 2}), 66, 70},
      {"debut: Int(83 x 1.1)", angle_of(1, 1, {3, 1}), 91, 91},
      {"debut of two at 95: 104 held at 100", angle_of(1, 1, {10, 11}), 100, 99},
      {"the same pair in a 1 vs 1", angle_of(8, 1, {10, 11}), 95, 94},
      {"stable: entry 1 and the leader", angle_of(7, 1, {5}, "Stone Guard"), 64, 68},
      {"stable hype video: the leader alone", angle_of(3, 5, {}, "Stone Guard"), 62, 60},
      {"manager 13: the two talkers only", angle_of(6, 13, {1, 2, 3, 4}), 66, 69},
      {"2 vs 2: four talkers", angle_of(9, 10, {1, 2, 3, 4}), 64, 66},
      {"a cast role nobody fills talks for nothing", angle_of(8, 11, {1}), 38, 40},
      {"an angle type without a row", angle_of(7, 9, {1}), 0, 7},
  };
  // Worked traces: the tag team averages 76 and 56 to 66, and Int(56.1 + 13) = 69. The debut
  // averages 90 and 76 to 83, gets 91 from the bonus, and scores Int(77.35 + 14) = 91 because its
  // row draws heat first. The row-less type talks for 0 and scores the bare d of 7.
  for (const TalkCase& c : cases) {
    // Talk moves the speakers' overness: every case starts from the same roster.
    store_workers(talkers());
    store_stables({stable("Stone Guard", 6, {5, 6, 7, 12}), stable("Lone Wolf", 8, {8, 9})});
    // Reseeding puts every case at the same first draw, so the d values listed above apply to each
    // case separately.
    seed_random(27);
    run_segment(engine_, c.segment);
    // A talking segment has no match part, so the match quality stays 0.
    EXPECT_EQ(engine_.match_quality, 0) << c.what;
    EXPECT_EQ(engine_.match_crowd, c.crowd) << c.what;
    EXPECT_EQ(engine_.segment_overall, c.overall) << c.what;
    EXPECT_EQ(engine_.wear_level, 1) << c.what;
    // The overall is also written as the rating of the first segment record in match.dat, the file
    // the show keeps.
    EXPECT_EQ(read_file<SegmentRecord>("match.dat").at(0).rating, c.overall) << c.what;
    // The overall is shown as a whole number followed by a percent sign.
    EXPECT_EQ(engine_.view.txtoverall.text, std::to_string(c.overall) + "%") << c.what;
  }
}

TEST_F(ShowEvaluationTest, TheWritersCapTheAngleAndSaySo) {
  store_workers(talkers());
  // Talents 40 and 60: Int((50 + 60) / 2) + 10 = 65.
  store_writers({40, 60});
  // This writer works for promotion 2, and the road agent is not a writer. Both have talent 100,
  // yet the cap stays 65, so only the show's own writers count towards it.
  StaffRecord elsewhere = basic_staff(9, "Other Writer", staff_role::writer, 2);
  elsewhere.talent = 100;
  StaffRecord road_agent = basic_staff(10, "Agent", staff_role::road_agent, show_fed);
  road_agent.talent = 100;
  // The list is read back from the file store_writers just wrote, so the two show writers come
  // first.
  std::vector<StaffRecord> staff = read_file<StaffRecord>("staff.dat");
  staff.push_back(elsewhere);
  staff.push_back(road_agent);
  ASSERT_TRUE(rewrite_file(staff_stem, staff));

  // The sentence carries a space at each end because it is appended straight after whatever road
  // text is already there.
  const std::string sentence = " This angle would have been better if we had a better writing team. ";
  struct Cap {
    int16_t crowd_before, crowd_after;
    bool said;
  };
  // Only a crowd above the cap is cut, and only a cut adds the sentence: 80 and 66 fall to 65,
  // while 65 and 0 are left alone and say nothing.
  for (const Cap& c : {Cap{80, 65, true}, Cap{66, 65, true}, Cap{65, 65, false}, Cap{0, 0, false}}) {
    // Each round resets the road text, because writing_team_cap appends to it.
    engine_.view.txtroad.text = "Before.";
    engine_.match_crowd = c.crowd_before;
    engine_.writing_team_cap();
    EXPECT_EQ(engine_.match_crowd, c.crowd_after) << c.crowd_before;
    EXPECT_EQ(engine_.view.txtroad.text, c.said ? "Before." + sentence : "Before.") << c.crowd_before;
  }

  // Without a writer left the team is worth nothing: the cap is 10.
  store_writers({});
  // With no writers, Int((0 + 0) / 2) + 10 = 10, so 11 is cut to 10.
  engine_.match_crowd = 11;
  engine_.writing_team_cap();
  EXPECT_EQ(engine_.match_crowd, 10);

  // In an angle: worker 1 talks for 76, cut to 65.
  store_writers({40, 60});
  // The seed is not reset here, so d can be anything from 1 to 15. The overall therefore lies
  // between Int(55.25 + 1) = 56 and Int(55.25 + 15) = 70.
  run_segment(engine_, angle_of(2, 1, {1}));
  EXPECT_EQ(engine_.match_crowd, 65);
  EXPECT_EQ(engine_.view.txtroad.text, sentence);
  EXPECT_GE(engine_.segment_overall, 56);
  EXPECT_LE(engine_.segment_overall, 70);
}

// ---- The stable checks -----------------------------------------------------------------

struct StableCase {
  // Each case names its stable's members and leader, and lists the workers whose status is not
  // "Nor".
  const char* what;
  std::vector<int16_t> members;
  int16_t leader;
  std::vector<std::pair<int16_t, const char*>> status;  // workers not at "Nor"
  bool goes_ahead;
  int16_t leader_after;
};

// Worker 4 is added to every member list and never counts. In "four members, one injured" that
// leaves 5, 6 and 7 available, and the angle goes ahead. In "three members" only two remain, and
// the angle is refused.
TEST_F(ShowEvaluationTest, AStableAngleNeedsThreeAvailableMembersAndAnAvailableLeader) {
  const std::vector<StableCase> cases{
      {"four members, one injured", {5, 6, 7, 9}, 6, {{9, "Inj"}}, true, 6},
      {"three members, one injured", {5, 6, 7}, 6, {{7, "Inj"}}, false, 6},
      {"the injured one led: the more over of the others leads", {5, 6, 7}, 6, {{6, "Inj"}}, false, 5},
      {"a suspended leader is replaced", {5, 6, 7, 9}, 6, {{6, "Sus"}}, true, 5},
      {"no leader at all", {5, 7, 9}, 0, {}, true, 5},
      {"a leader who left the stable", {5, 7, 9}, 6, {}, true, 5},
      {"nobody available: the leader stays", {5, 6}, 6, {{5, "Inj"}, {6, "Inj"}}, false, 6},
  };
  for (const StableCase& c : cases) {
    std::vector<WrestlerRecord> w = talkers();
    // Workers 5 and 9 are equally over: the earlier record wins.
    w[8].over = 60;
    w[3].employer[0] = 2;  // worker 4 works elsewhere
    // Worker ids start at 1, so worker id sits at index id - 1.
    for (const auto& [id, status] : c.status) w[static_cast<std::size_t>(id - 1)].status = fixed_text(status, 3);
    store_workers(w);
    std::vector<int16_t> members = c.members;
    members.push_back(4);  // never available: he works for another promotion
    // "Other" comes first and must keep leader 1 in every case. That shows the check touches only
    // the stable named by the segment.
    store_stables({stable("Other", 1, {1, 2, 3}), stable("Stone Guard", c.leader, members)});
    bool verdict = false;
    // The verdict starts false, so a true result can only come from the check itself.
    with_segment(angle_of(7, 1, {1}, "Stone Guard"), [&] { engine_.check_stable_angle(verdict); });
    EXPECT_EQ(verdict, c.goes_ahead) << c.what;
    // Index 1 is Stone Guard, stored second.
    EXPECT_EQ(stables()[1].leader, c.leader_after) << c.what;
    EXPECT_EQ(stables()[0].leader, 1) << c.what;
  }

  // No stable, or one that is gone: the angle goes ahead untouched.
  for (const char* name : {"None", "Gone Stable"}) {
    bool verdict = false;
    // A segment naming no stable, or a stable missing from the file, is let through with a true
    // verdict.
    with_segment(angle_of(7, 1, {1}, name), [&] { engine_.check_stable_angle(verdict); });
    EXPECT_TRUE(verdict) << name;
  }
}

TEST_F(ShowEvaluationTest, AStableAngleThatCannotBeCompletedIsPanicAndAWeakenedStableTalksThroughItsNewLeader) {
  // Index 5 is worker 6, the leader. With him injured, Stone Guard of 5, 6 and 7 has only two
  // available members.
  std::vector<WrestlerRecord> w = talkers();
  w[5].status = fixed_text("Inj", 3);  // the leader, 6
  store_workers(w);
  store_writers({90, 100});
  store_stables({stable("Stone Guard", 6, {5, 6, 7})});
  run_segment(engine_, angle_of(7, 1, {5}, "Stone Guard"));
  // A refused angle rates 0 on the crowd and on the overall, and the report and road texts explain
  // why.
  EXPECT_EQ(engine_.match_crowd, 0);
  EXPECT_EQ(engine_.segment_overall, 0);
  EXPECT_EQ(engine_.view.txtreport.text, "The show stopped for a while, as panic set in backstage.");
  EXPECT_EQ(engine_.view.txtroad.text, "You booked an angle with a stable that you could not complete.");
  EXPECT_EQ(read_file<SegmentRecord>("match.dat").at(0).rating, 0);
  // Leader 6 is unavailable, so worker 5 (over 60, ahead of 7 at 40) takes over even though the
  // angle never runs.
  EXPECT_EQ(stables()[0].leader, 5) << "the leader changes all the same";

  // With a fourth member the angle runs, and the leader's role is talked by
  // the new leader, worker 5 (66), not by 6 (62): entry 7 and the leader,
  // Int((28 + 66) / 2) = 47.
  store_stables({stable("Stone Guard", 6, {5, 6, 7, 9})});
  seed_random(27);
  // Cast entry 1 is worker 7, who talks for 28.
  run_segment(engine_, angle_of(7, 1, {7}, "Stone Guard"));
  // The injured leader 6 is replaced again by the most over available member, worker 5.
  EXPECT_EQ(stables()[0].leader, 5);
  EXPECT_EQ(engine_.match_crowd, 47);
}

TEST_F(ShowEvaluationTest, TheTurnOnALeaderKeepsAnUnfitLeaderAndFindsOneWhenThereIsNone) {
  std::vector<WrestlerRecord> w = talkers();
  // Index 5 is worker 6, now suspended while still leader.
  w[5].status = fixed_text("Sus", 3);
  store_workers(w);
  store_stables({stable("Stone Guard", 6, {5, 6, 7})});
  // Angle 4 / 14 is run only through check_stable_leader here.
  with_segment(angle_of(4, 14, {5}, "Stone Guard"), [&] { engine_.check_stable_leader(); });
  EXPECT_EQ(stb_rec.leader, 6) << "a suspended leader stays leader";
  EXPECT_EQ(stables()[0].leader, 6);

  // Leader 1 is not a member. Worker 6 is the most over member (80) but is suspended, so 5 (60) is
  // chosen over 7 (40).
  store_stables({stable("Stone Guard", 1, {5, 6, 7})});
  with_segment(angle_of(4, 14, {5}, "Stone Guard"), [&] { engine_.check_stable_leader(); });
  EXPECT_EQ(stb_rec.leader, 5) << "not a member: the most over available member leads";
  EXPECT_EQ(stables()[0].leader, 5);

  // With 5 and 7 injured and 6 suspended, no member is available, and the leader becomes 0.
  w[4].status = fixed_text("Inj", 3);
  w[6].status = fixed_text("Inj", 3);
  store_workers(w);
  store_stables({stable("Stone Guard", 1, {5, 6, 7})});
  with_segment(angle_of(4, 14, {5}, "Stone Guard"), [&] { engine_.check_stable_leader(); });
  EXPECT_EQ(stables()[0].leader, 0) << "nobody available";

  // The stable file keeps the 0 left by the previous call.
  with_segment(angle_of(4, 14, {5}, "Gone Stable"), [&] { engine_.check_stable_leader(); });
  EXPECT_EQ(stb_rec.leader, 0);
  EXPECT_EQ(stables()[0].leader, 0) << "a stable that is gone changes nothing";
}

// ---- The table behind the angle ratings ------------------------------------------------

TEST_F(ShowEvaluationTest, EveryAngleTypeOfTheCatalogueHasExactlyOneRow) {
  // Pairs counts the catalogue's entries, and the count is checked against 314 after the loop.
  int pairs = 0;
  for (const AngleType& type : angle_catalogue()) {
    ++pairs;
    int rows = 0;
    // For each catalogue type, every row of its category is scanned and each occurrence of its
    // number in a row's type list is counted. A number listed twice, or in two rows, gives more
    // than 1.
    for (const show::AngleRow& row : show::angle_rows()) {
      if (row.category != type.category) continue;
      for (int16_t t : row.types) rows += t == type.number ? 1 : 0;
    }
    EXPECT_EQ(rows, 1) << type.category << " / " << type.number;
    // A lookup by type and a lookup by category and number must return the same row object, not
    // just equal rows.
    const show::AngleRow* found = show::angle_row(type);
    ASSERT_NE(found, nullptr) << type.name;
    EXPECT_EQ(found, show::angle_row(type.category, type.number));
    EXPECT_EQ(found->category, type.category);
    // The row found must list the type's number among its types.
    EXPECT_NE(std::ranges::find(found->types, type.number), found->types.end()) << type.name;
  }
  EXPECT_EQ(pairs, 314);
  // Every row's types are angle types, its roles cast entries 1 to 6 or the
  // leader, and it has someone to talk.
  for (const show::AngleRow& row : show::angle_rows()) {
    // Every row has at least one talker, so no row can rate a talking segment from nobody.
    EXPECT_FALSE(row.talkers.empty()) << row.category;
    // Every number a row lists must name an angle in its category.
    for (int16_t t : row.types) EXPECT_TRUE(angle_name(row.category, t).has_value()) << row.category << " / " << t;
    for (const auto* roles : {&row.talkers, &row.full, &row.reduced}) {
      // Talkers, full and reduced all hold cast roles, and all are checked against the same bound
      // of 6, the leader role included.
      for (int8_t r : *roles) EXPECT_LE(r, 6);
    }
  }
  // Spot checks of the reading: a tag ambush, the leader, a reduced change.
  const show::AngleRow* tag_debut = show::angle_row(1, 13);
  ASSERT_NE(tag_debut, nullptr);
  ASSERT_EQ(tag_debut->feud_steps.size(), 3u);
  EXPECT_EQ(tag_debut->feud_steps[0].kind, show::FeudStep::Kind::tag_ambush);
  EXPECT_EQ(tag_debut->feud_steps[0].roles, (std::array<int8_t, 4>{1, 2, 5, 6}));
  EXPECT_EQ(tag_debut->feud_steps[2].kind, show::FeudStep::Kind::heat);
  EXPECT_EQ(tag_debut->feud_steps[2].roles[1], 5);
  EXPECT_EQ(tag_debut->reduced, (std::vector<int8_t>{3, 4}));
  // Category 4, type 15 uses the stable leader: he talks after entries 1 and 2 and fills the first
  // role of the second feud step.
  const show::AngleRow* kick_out = show::angle_row(4, 15);
  ASSERT_NE(kick_out, nullptr);
  EXPECT_TRUE(kick_out->leader);
  EXPECT_EQ(kick_out->talkers, (std::vector<int8_t>{1, 2, show::stable_leader_role}));
  EXPECT_EQ(kick_out->feud_steps[1].roles[0], show::stable_leader_role);
  // These two pairs have no row, and the lookup returns nullptr for them. A segment of such a type
  // talks for 0, as the first test shows.
  EXPECT_EQ(show::angle_row(7, 8), nullptr);
  EXPECT_EQ(show::angle_row(1, 32), nullptr);
}

// ---- Condition remarks before a match ---------------------------------------------------

TEST_F(ShowEvaluationTest, AWorkerOutOfShapeOrUnmotivatedGetsOneRemark) {
  // Gender -1 gives "He" and 0 gives "She" in the remark.
  struct Shape {
    int16_t morale, condition, gender;
    const char* remark;
  };
  const std::vector<Shape> cases{
      {20, 35, -1, "Worker 1 looked unmotivated and in bad shape. He blew numerous spots throughout the match. "},
      {29, 39, 0, "Worker 1 looked unmotivated and in bad shape. She blew numerous spots throughout the match. "},
      {29, 40, -1, "Worker 1 was sluggish and didn't put much effort in. "},
      {50, 25, -1,
       "Worker 1 is a physical wreck at the moment, and could barely do anything. He needs time off to heal! "},
      {30, 29, 0,
       "Worker 1 is a physical wreck at the moment, and could barely do anything. She needs time off to heal! "},
      {20, 60, -1, "Worker 1 was sluggish and didn't put much effort in. "},
      {30, 30, -1, ""},
  };
  for (const Shape& c : cases) {
    // Worker 2 is the plain opponent. The expected texts name only worker 1, so worker 2 adds
    // nothing.
    WrestlerRecord w = plain_worker(1, 50, 50);
    w.morale = c.morale;
    w.condition = c.condition;
    w.gender = c.gender;
    store_workers({w, plain_worker(2, 50, 50)});
    // The text is cleared each case, because the check appends to it.
    engine_.view.txtroad.text.clear();
    with_segment(match_of(1, 1, 2), [&] { engine_.match_worker_checks(); });
    // The bands, read from the cases: morale below 30 with condition below 40 gives the combined
    // remark. Morale below 30 alone gives the sluggish remark. Condition below 30 with morale of
    // 30 or more gives the wreck remark. 30 and 30 give nothing.
    EXPECT_EQ(engine_.view.txtroad.text, c.remark) << c.morale << " / " << c.condition;
    // The check only writes text, so morale is read back unchanged.
    EXPECT_EQ(worker(1).morale, c.morale) << "a remark changes no record";
  }
}

TEST_F(ShowEvaluationTest, TheChecksBeforeAMatchCoverTheEntriesOfItsLayout) {
  // Every worker is unmotivated, so each worker checked says so.
  std::vector<WrestlerRecord> w;
  // Morale 20 makes every checked worker say the sluggish remark, so the text lists exactly the
  // entries the layout covers.
  for (int16_t id = 1; id <= 31; ++id) {
    WrestlerRecord x = plain_worker(id, 50, 50);
    x.morale = 20;
    w.push_back(x);
  }
  store_workers(w);
  struct Layout {
    int16_t layout, type;
    int last_checked;
  };
  // Each case gives a layout and type and the number of entries the check covers. Layout 10 checks
  // 3 entries under type 1 but 5 under type 2, so the type can change the count.
  for (const Layout& c : std::vector<Layout>{{1, 1, 2},  {2, 1, 4},  {3, 1, 3},  {4, 1, 6},  {5, 1, 4}, {6, 1, 8},
                                             {7, 1, 6},  {8, 1, 8},  {9, 1, 8},  {10, 1, 3}, {10, 2, 5}, {11, 1, 10}}) {
    engine_.view.txtroad.text.clear();
    SegmentRecord s = match_of(c.layout, c.type, 30);
    // The referee is worker 31, and no expected text names him, so the referee is not checked.
    s.referee_id = 31;
    with_segment(s, [&] { engine_.match_worker_checks(); });
    std::string expected;
    // Remarks follow entry order, from Worker 1 up to the layout's last checked entry.
    for (int k = 1; k <= c.last_checked; ++k) {
      expected += "Worker " + std::to_string(k) + " was sluggish and didn't put much effort in. ";
    }
    EXPECT_EQ(engine_.view.txtroad.text, expected) << "layout " << c.layout << " type " << c.type;
  }
}

// ---- Gimmick debuts ----------------------------------------------------------------------

struct Debut {
  // Score is the proposed gimmick's score, and days_since is the number of days since the last
  // gimmick change.
  const char* what;
  int16_t score, over, days_since, gender;
  const char* text;
  int16_t over_after;
};

TEST_F(ShowEvaluationTest, AProposedGimmickDebutsWithTheCrowdsReaction) {
  // Read from the cases: a change within 89 days confuses the fans and costs 5 overness whatever
  // the score (95 to 90, and 3 held at 0). From 90 days the score is added (80 + 12 = 92), and the
  // result is held between 0 and 100. A score of 0 gets no response clause.
  const std::vector<Debut> cases{
      {"positive, held at 100", 12, 95, 100, -1, "Worker 1 debuted his new gimmick, it got a positive response. ", 100},
      {"too soon", 12, 95, 89, -1,
       "The fans were confused by the gimmick change of Worker 1 so soon after his last one. ", 90},
      {"exactly 90 days", 12, 80, 90, -1, "Worker 1 debuted his new gimmick, it got a positive response. ", 92},
      {"negative, held at 0", -8, 5, 365, -1, "Worker 1 debuted his new gimmick, it got a negative response. ", 0},
      {"a woman, score 0", 0, 40, 365, 0, "Worker 1 debuted her new gimmick. ", 40},
      {"a woman too soon", 3, 3, 10, 0,
       "The fans were confused by the gimmick change of Worker 1 so soon after her last one. ", 0},
  };
  for (const Debut& c : cases) {
    WrestlerRecord w = plain_worker(1, 50, c.over);
    w.gender = c.gender;
    // The show's promotion is the second employer, and the expected gimmicks change only the
    // second slot. The slot replaced is the one matching that employer.
    w.employer = {2, show_fed, 0};
    w.gimmick = {7, 8, 9};
    w.proposed_gimmick = 158;
    w.proposed_gimmick_score = c.score;
    // The last gimmick change is dated days_since days before today.
    w.gimmick_date = game_date - c.days_since;
    // Worker 1 is stored second, so debut_gimmick_by_id must find him by id, not by position.
    store_workers({plain_worker(2, 50, 50), w});
    engine_.view.txtroad.text.clear();
    // A blank segment is enough, because the debut is driven by the id alone.
    with_segment(SegmentRecord::blank(), [&] { engine_.debut_gimmick_by_id(1); });
    const WrestlerRecord after = worker(1);
    EXPECT_EQ(engine_.view.txtroad.text, c.text) << c.what;
    EXPECT_EQ(after.over, c.over_after) << c.what;
    EXPECT_EQ(after.gimmick, (std::array<int16_t, 3>{7, 158, 9})) << c.what << ": only the player's slot";
    // The debut consumes the proposal: it is cleared, its score is zeroed, and the change is dated
    // today.
    EXPECT_EQ(after.proposed_gimmick, no_proposed_gimmick) << c.what;
    EXPECT_EQ(after.proposed_gimmick_score, 0) << c.what;
    EXPECT_EQ(after.gimmick_date, game_date) << c.what;
    // Freshness is drawn from 201 to 1900 for gender -1 and from 401 to 2100 for gender 0.
    const int low = c.gender == -1 ? 201 : 401;
    EXPECT_GE(after.gimmick_freshness, low) << c.what;
    EXPECT_LE(after.gimmick_freshness, low + 1699) << c.what;
  }
}

TEST_F(ShowEvaluationTest, TalkingSegmentsDebutTheirSpeakersCastAndStableButNotWhoIsOnlyBookedOrOnVideo) {
  std::vector<WrestlerRecord> w;
  for (int16_t id = 1; id <= 9; ++id) {
    WrestlerRecord x = plain_worker(id, 50, 50);
    // Every worker carries a proposal, so a cleared proposal shows exactly who debuted.
    x.proposed_gimmick = 12;
    w.push_back(x);
  }
  // Worker 9 is injured. As a Stone Guard member he is never debuted, so only available members
  // count.
  w[8].status = fixed_text("Inj", 3);
  // Ids come out in file order, which is id order here, to match the expected lists.
  auto debuted = [this] {
    std::vector<int16_t> ids;
    for (const WrestlerRecord& x : workers()) {
      if (x.proposed_gimmick == no_proposed_gimmick) ids.push_back(x.id);
    }
    return ids;
  };
  struct Talk {
    const char* what;
    SegmentRecord segment;
    std::vector<int16_t> debuted;
  };
  const std::vector<Talk> cases{
      {"authority books 2 and 3: only the authority", angle_of(2, 1, {1, 2, 3}), {1}},
      {"authority type 15 is in person", angle_of(2, 15, {1, 2}), {1, 2}},
      {"a video shows entries 1 to 4", angle_of(3, 1, {1, 2, 3, 4, 5}), {5}},
      {"a stable's hype video debuts nobody", angle_of(3, 5, {1}, "Stone Guard"), {}},
      {"the stable's available members debut", angle_of(7, 1, {1}, "Stone Guard"), {1, 6, 7}},
      {"single worker interview", interview(1, {1, 2}), {1}},
      {"manager interview: manager and client", interview(3, {1, 2, 3}), {1, 2}},
      {"tag team with manager", interview(4, {1, 2, 3, 4}), {1, 2, 3}},
      {"stable interview: the stable only", interview(5, {1}, "Stone Guard"), {6, 7}},
  };
  // The stable is stored once for all cases: members 6, 7 and 9, led by 6.
  store_stables({stable("Stone Guard", 6, {6, 7, 9})});
  for (const Talk& c : cases) {
    // Workers are restored before each case, because a debut clears the proposal in the file.
    store_workers(w);
    with_segment(c.segment, [&] { engine_.talk_worker_checks(); });
    EXPECT_EQ(debuted(), c.debuted) << c.what;
  }
}

// ---- Selling and egos ---------------------------------------------------------------------

struct Selling {
  // Each case gives the segment, the sell values of the cast, the expected quality and the
  // expected road text.
  const char* what;
  SegmentRecord segment;
  std::vector<int16_t> sell;  // of workers 1 to 4
  int16_t quality;
  std::string road;
};

// The segment is copied, so the same base segment can be given different purposes.
SegmentRecord with_purpose(SegmentRecord s, int16_t purpose) {
  s.purpose = purpose;
  return s;
}

// Read from the cases: a worker asked to sell who sells below 30 costs Int(30%) of the current
// quality, and one selling 30 to 49 costs Int(20%). Each cut applies in turn: 80 - 24 = 56 - 11 =
// 45 in the draw, and 80 - 24 = 56 - 16 = 40 for the tag team.
TEST_F(ShowEvaluationTest, WorkersAskedToPutOthersOverCostTheMatchWhenTheyDoNotSell) {
  const std::string no_sold = " basically no-sold everything, which ruined the match. ";
  const std::string undersold = " didn't really sell very much, which hurt the match rating. ";
  // With no winner, both workers of the 1 vs 1 are asked to sell.
  SegmentRecord draw = with_purpose(match_of(1, 1, 2), 3);
  draw.winner_id = 0;
  const std::vector<Selling> cases{
      {"the loser no-sells", with_purpose(match_of(1, 1, 2), 3), {10, 29}, 56, "Worker 2" + no_sold},
      {"the loser undersells", with_purpose(match_of(1, 1, 2), 3), {10, 30}, 64, "Worker 2" + undersold},
      {"the loser at 49", with_purpose(match_of(1, 1, 2), 3), {10, 49}, 64, "Worker 2" + undersold},
      {"the loser sells", with_purpose(match_of(1, 1, 2), 3), {10, 50}, 80, ""},
      {"a good match asks nobody", with_purpose(match_of(1, 1, 2), 2), {10, 10}, 80, ""},
      {"a draw asks both", draw, {10, 45}, 45, "Worker 1" + no_sold + "Worker 2" + undersold},
      {"tag purpose 2 asks entries 3 and 4", with_purpose(match_of(2, 1, 4), 2), {10, 10, 20, 20}, 40,
       "Worker 3" + no_sold + "Worker 4" + no_sold},
      {"tag purpose 3 asks entries 1 and 2", with_purpose(match_of(2, 1, 4), 3), {40, 60, 10, 10}, 64,
       "Worker 1" + undersold},
      {"other layouts ask nobody", with_purpose(match_of(3, 1, 3), 3), {10, 10, 10}, 80, ""},
  };
  for (const Selling& c : cases) {
    std::vector<WrestlerRecord> w;
    for (std::size_t k = 0; k < c.sell.size(); ++k) {
      // Talkers are used so that every case shares the same attitude and age, and only sell
      // varies. Crowd stays 60 in every case.
      WrestlerRecord x = talker(static_cast<int16_t>(k + 1), 50, 50);
      x.sell = c.sell[k];
      w.push_back(x);
    }
    store_workers(w);
    engine_.view.txtroad.text.clear();
    // Quality and crowd are reset each case, because the engine keeps them between cases.
    engine_.match_quality = 80;
    engine_.match_crowd = 60;
    with_segment(c.segment, [&] { engine_.selling_and_ego(); });
    EXPECT_EQ(engine_.match_quality, c.quality) << c.what;
    EXPECT_EQ(engine_.match_crowd, 60) << c.what;
    EXPECT_EQ(engine_.view.txtroad.text, c.road) << c.what;
  }
}

// Positions and attitudes of the winner and the loser drive the bands. Relationship is the kind of
// record between the pair, or -1 for none. The last four fields are the records after the step.
struct Ego {
  const char* what;
  int16_t winner_position, loser_position;
  int16_t winner_attitude, loser_attitude;
  int16_t winner_age, loser_age;
  int16_t relationship;  // -1 none
  int16_t purpose;
  int16_t quality, crowd;  // from 70 and 60
  std::vector<std::pair<std::string, std::string>> mails;  // sender, text
  int16_t winner_over, winner_morale, loser_over, loser_morale;
};

TEST_F(ShowEvaluationTest, EgosClashBetweenTheWinnerAndTheLoser) {
  // The texts use "Worker 1" and "Worker 2", the names the fixture's workers carry.
  const std::string a1 =
      "I tried my best, but I think our match showed clearly that Worker 2 isn't good enough to be wrestling at my "
      "level. ";
  const std::string a1_answer = "That idiot Worker 1 was purposely trying to make me look bad in our match.";
  const std::string a2 =
      "Worker 2 just doesn't have what it takes at this level yet, i was forced to carry our entire match. ";
  const std::string a2_answer = "That idiot Worker 1 was trying to make me look bad by being difficult in our match.";
  const std::string b1 =
      "Worker 1 was terrible, i had to pull out all the stops to try and keep our match from becoming a disaster.";
  const std::string b1_answer =
      "Worker 2 deliberately made me look bad in our match, to make you think i'm not ready for a push.";
  const std::string b2 =
      "Worker 1 is not ready to be moved up the card, i had to work hard just to keep our match from falling apart.";
  const std::string b2_answer = "Worker 2 tried to make me look bad in our match so you'd stop my push.";
  // Both workers start at overness 50, morale 60.
  const std::vector<Ego> cases{
      {"A1: the winner complains, the loser answers", 2, 3, 20, 40, 35, 30, -1, 2, 62, 53,
       {{"Worker 1", a1}, {"Worker 2", a1_answer}}, 50, 60, 45, 50},
      {"A1: a loser at 50 loses without a word", 2, 3, 29, 50, 35, 30, -1, 2, 62, 53, {{"Worker 1", a1}}, 50, 60,
       45, 50},
      {"A1: a younger complainer sends nothing", 2, 3, 20, 40, 25, 30, -1, 2, 62, 53, {{"Worker 2", a1_answer}}, 50,
       60, 45, 50},
      {"A2", 2, 3, 30, 40, 30, 30, 4, 2, 66, 56, {{"Worker 1", a2}, {"Worker 2", a2_answer}}, 50, 60, 47, 50},
      {"A2 at 49 against a dislike", 2, 3, 49, 60, 30, 30, 4, 2, 66, 56, {{"Worker 1", a2}}, 50, 60, 47, 50},
      {"friends: nothing", 2, 3, 20, 40, 35, 30, 5, 2, 70, 60, {}, 50, 60, 50, 60},
      {"blood, love and loyalty: nothing", 2, 3, 20, 40, 35, 30, 0, 2, 70, 60, {}, 50, 60, 50, 60},
      {"A3: enemies at 70", 2, 3, 70, 40, 35, 30, 2, 2, 64, 54, {}, 50, 60, 50, 60},
      {"A3 needs enemies", 2, 3, 70, 40, 35, 30, -1, 2, 70, 60, {}, 50, 60, 50, 60},
      {"two places apart: nothing", 1, 3, 20, 40, 35, 30, -1, 2, 70, 60, {}, 50, 60, 50, 60},
      {"B1: the upset loser complains", 6, 5, 60, 20, 30, 30, -1, 2, 59, 51, {{"Worker 2", b1}}, 45, 50, 50, 60},
      {"B2 and the winner answers", 4, 3, 40, 49, 30, 30, 2, 2, 65, 54, {{"Worker 2", b2}, {"Worker 1", b2_answer}},
       47, 50, 50, 60},
      {"B1 answered", 4, 3, 40, 20, 30, 30, -1, 2, 59, 51, {{"Worker 2", b1}, {"Worker 1", b1_answer}}, 45, 50, 50,
       60},
      {"B3", 4, 3, 60, 90, 30, 30, 4, 2, 64, 54, {}, 50, 60, 50, 60},
      {"no upset over a non-wrestler", 50, 25, 60, 20, 30, 30, -1, 2, 70, 60, {}, 50, 60, 50, 60},
  };
  for (const Ego& c : cases) {
    // Both workers start from the same talker values, and each case sets only positions, attitudes
    // and ages.
    WrestlerRecord winner = talker(1, 50, 50);
    WrestlerRecord loser = talker(2, 50, 50);
    winner.position[0] = c.winner_position;
    loser.position[0] = c.loser_position;
    winner.attitude = c.winner_attitude;
    loser.attitude = c.loser_attitude;
    winner.age = c.winner_age;
    loser.age = c.loser_age;
    store_workers({winner, loser});
    std::vector<RelationshipRecord> relations;
    // Worker 1 is always enemies with worker 9, who is not in the match. The A3 case without a
    // pair record stays quiet, so only a record between the two opponents counts.
    RelationshipRecord other = RelationshipRecord::new_record();
    other.wres1 = 1;
    other.wres2 = 9;
    other.kind = 2;
    relations.push_back(other);
    if (c.relationship >= 0) {
      RelationshipRecord r = RelationshipRecord::new_record();
      // The pair is stored loser first, so a match in either order is needed for the relationship
      // cases to apply.
      r.wres1 = 2;  // either order
      r.wres2 = 1;
      r.kind = c.relationship;
      relations.push_back(r);
    }
    ASSERT_TRUE(rewrite_file(relate_stem, relations));
    // The mail file is emptied each case, so mails() holds only this case's mail.
    ASSERT_TRUE(rewrite_file(news_stem, std::vector<MailRecord>{}));
    engine_.match_quality = 70;
    engine_.match_crowd = 60;
    engine_.view.txtroad.text.clear();
    with_segment(with_purpose(match_of(1, 1, 2), c.purpose), [&] { engine_.selling_and_ego(); });
    EXPECT_EQ(engine_.match_quality, c.quality) << c.what;
    EXPECT_EQ(engine_.match_crowd, c.crowd) << c.what;
    std::vector<std::pair<std::string, std::string>> got;
    // Sender and text are trimmed on both sides, so padding in the fixed-width fields does not
    // affect the comparison.
    for (const MailRecord& m : mails()) got.emplace_back(trim(m.sender), trim(m.text));
    std::vector<std::pair<std::string, std::string>> want;
    for (const auto& [sender, text] : c.mails) want.emplace_back(sender, trim(text));
    EXPECT_EQ(got, want) << c.what;
    if (!mails().empty()) {
      // The picture is built from the sender's number: "Worker 2" has "2" from position 7 onwards,
      // giving "w2.jpg".
      EXPECT_EQ(trim(mails()[0].picture), "w" + trim(mails()[0].sender).substr(7) + ".jpg") << c.what;
    }
    EXPECT_EQ(worker(1).over, c.winner_over) << c.what;
    EXPECT_EQ(worker(1).morale, c.winner_morale) << c.what;
    EXPECT_EQ(worker(2).over, c.loser_over) << c.what;
    EXPECT_EQ(worker(2).morale, c.loser_morale) << c.what;
    // Egos only send mail and change records, and they leave the road text empty.
    EXPECT_EQ(engine_.view.txtroad.text, "") << c.what;
  }
}

TEST_F(ShowEvaluationTest, AnUpsetChangesAttitudesAndEveryValueStaysInItsRange) {
  // A jobber beats an opener to be put over: the opener (attitude 20) is in
  // band B1; the jobber (attitude 4, overness 3, morale 8) answers, falls to
  // 0 and 0, then takes 1 to 10 off his attitude (held at 0) and 5 morale.
  WrestlerRecord winner = talker(1, 50, 3);
  WrestlerRecord loser = talker(2, 50, 50);
  // The jobber winning over the opener is the upset that puts the loser into band B1.
  winner.position[0] = card_position::jobber;
  loser.position[0] = card_position::opener;
  winner.attitude = 4;
  winner.morale = 8;
  loser.attitude = 20;
  store_workers({winner, loser});
  engine_.match_quality = 70;
  engine_.match_crowd = 60;
  with_segment(with_purpose(match_of(1, 1, 2), 3), [&] { engine_.selling_and_ego(); });
  EXPECT_EQ(worker(1).over, 0);
  EXPECT_EQ(worker(1).attitude, 0);
  EXPECT_EQ(worker(1).morale, 5);
  // The loser's attitude of 20 loses 1 to 5.
  EXPECT_GE(worker(2).attitude, 15);
  EXPECT_LE(worker(2).attitude, 19);
  EXPECT_EQ(worker(2).over, 50);

  // Without the push the loser takes 1 to 3; a winner at morale 98 is held
  // at 100 when pushed.
  for (int16_t purpose : {int16_t{2}, int16_t{3}}) {
    winner = talker(1, 50, 50);
    winner.position[0] = card_position::midcard;
    winner.attitude = 60;
    winner.morale = 98;
    loser = talker(2, 50, 50);
    loser.position[0] = card_position::upper_midcard;
    loser.attitude = 60;
    store_workers({winner, loser});
    with_segment(with_purpose(match_of(1, 1, 2), purpose), [&] { engine_.selling_and_ego(); });
    if (purpose == 3) {
      EXPECT_EQ(worker(1).morale, 100);
      EXPECT_GE(worker(1).attitude, 50);
      EXPECT_LE(worker(1).attitude, 59);
      EXPECT_GE(worker(2).attitude, 55);
    } else {
      EXPECT_EQ(worker(1).morale, 98);
      EXPECT_EQ(worker(1).attitude, 60);
      EXPECT_GE(worker(2).attitude, 57);
    }
    EXPECT_LE(worker(2).attitude, 59);
  }

  // A draw, or a layout other than 1 vs 1 and 2 vs 2, has no egos.
  winner = talker(1, 50, 50);
  winner.position[0] = card_position::upper_midcard;
  winner.attitude = 10;
  loser = talker(2, 50, 50);
  // A third worker is stored so that the three-way of layout 3 has every entry on file.
  store_workers({winner, loser, talker(3, 50, 50)});
  SegmentRecord draw = match_of(1, 1, 2);
  draw.winner_id = 0;
  // Neither a draw nor layout 3 changes quality, crowd or the loser's overness.
  for (const SegmentRecord& s : {draw, match_of(3, 1, 3)}) {
    engine_.match_quality = 70;
    engine_.match_crowd = 60;
    with_segment(s, [&] { engine_.selling_and_ego(); });
    EXPECT_EQ(engine_.match_quality, 70);
    EXPECT_EQ(engine_.match_crowd, 60);
    EXPECT_EQ(worker(2).over, 50);
  }

  // A rating below 0 left by the rating engine ends at 0.
  engine_.match_quality = -5;
  engine_.match_crowd = -1;
  with_segment(draw, [&] { engine_.selling_and_ego(); });
  EXPECT_EQ(engine_.match_quality, 0);
  EXPECT_EQ(engine_.match_crowd, 0);
}

// ---- Stiffness and title matches -----------------------------------------------------------

TEST_F(ShowEvaluationTest, AStiffWorkerWearsHisOpponentsDownAndASoftOneCostsQuality) {
  // A seed whose first draw of 1 to 10 is 10.
  uint32_t ten = 1;
  // The search is deterministic, so it finds the same seed on every run.
  for (;; ++ten) {
    seed_random(ten);
    if (random_number(10) == 10) break;
  }
  WrestlerRecord stiff = talker(1, 50, 50);
  stiff.stiff = 90;
  WrestlerRecord hurt = talker(2, 50, 50);
  hurt.condition = 5;
  store_workers({stiff, hurt});
  // Reseeding with that seed makes the first draw in stiffness_check a 10, the largest wear.
  seed_random(ten);
  engine_.match_quality = 80;
  with_segment(match_of(1, 1, 2), [&] { engine_.stiffness_check(); });
  EXPECT_EQ(engine_.match_quality, 80);
  // Condition 5 minus 10 is held at 0.
  EXPECT_EQ(worker(2).condition, 0) << "10 off 5 ends at 0";
  // Worker 1 keeps the full condition he started with, so the stiff worker is never worn by
  // himself.
  EXPECT_EQ(worker(1).condition, 100);
  // The worn worker sends one mail, naming the stiff worker through the reaction text.
  ASSERT_EQ(mails().size(), 1u);
  EXPECT_EQ(trim(mails()[0].sender), "Worker 2");
  EXPECT_EQ(trim(mails()[0].text), trim(reaction_text(reaction::worked_too_stiffly, "Worker 1")));

  // Stiffness 83 wears down, 82 does not; below 25 costs a tenth each.
  struct Stiffness {
    int16_t first, second;
    int16_t quality;
    bool worn;
  };
  // Each case gives both stiffness values, the expected quality and whether worker 2 is worn. Two
  // workers below 25 cost two tenths, 80 to 64. One below 25 costs one, 80 to 72. 25 costs
  // nothing. Only 83 and above wears the opponent down.
  for (const Stiffness& c : std::vector<Stiffness>{{83, 50, 80, true}, {82, 50, 80, false}, {20, 20, 64, false},
                                                   {24, 25, 72, false}, {25, 25, 80, false}}) {
    WrestlerRecord a = talker(1, 50, 50);
    a.stiff = c.first;
    WrestlerRecord b = talker(2, 50, 50);
    b.stiff = c.second;
    store_workers({a, b});
    engine_.match_quality = 80;
    with_segment(match_of(1, 1, 2), [&] { engine_.stiffness_check(); });
    EXPECT_EQ(engine_.match_quality, c.quality) << c.first << " / " << c.second;
    // Only worker 2 is checked, because in these cases worker 2's stiffness never reaches 83.
    EXPECT_EQ(worker(2).condition < 100, c.worn) << c.first << " / " << c.second;
    if (c.worn) {
      // Wear takes 1 to 10, so the condition stays at 90 or above.
      EXPECT_GE(worker(2).condition, 90);
    }
  }

  // 2 vs 2: each stiff worker wears down the other team.
  std::vector<WrestlerRecord> w;
  for (int16_t id = 1; id <= 4; ++id) w.push_back(talker(id, 50, 50));
  w[0].stiff = 90;
  w[3].stiff = 90;
  store_workers(w);
  with_segment(match_of(2, 1, 4), [&] { engine_.stiffness_check(); });
  const std::vector<WrestlerRecord> after = workers();
  // Workers 1 and 2 form one team and 3 and 4 the other. Each stiff worker wears down both
  // opponents, and a team-mate is left alone by him.
  EXPECT_LT(after[0].condition, 100) << "worker 1 by worker 4";
  EXPECT_LT(after[1].condition, 100) << "worker 2 by worker 4";
  EXPECT_LT(after[2].condition, 100) << "worker 3 by worker 1";
  EXPECT_LT(after[3].condition, 100) << "worker 4 by worker 1";
}

// Holder2 is used only for tag titles, and halved says whether the crowd must fall.
struct TitleCase {
  const char* what;
  bool singles;
  int16_t holder1, holder2;
  SegmentRecord segment;
  bool halved;
};

TEST_F(ShowEvaluationTest, ATitleMatchWithoutItsChampionHalvesTheCrowd) {
  std::vector<WrestlerRecord> w;
  for (int16_t id = 1; id <= 30; ++id) w.push_back(talker(id, 50, 50));
  store_workers(w);
  const std::vector<TitleCase> cases{
      {"champion in entry 3 of a three-way", true, 3, 0, match_of(3, 1, 3), false},
      {"champion in entry 5 of a 3 vs 3", true, 5, 0, match_of(7, 1, 6), true},
      {"champion among a battle royal", true, 20, 0, match_of(9, 2, 20), false},
      {"champion not in the match", true, 29, 0, match_of(1, 1, 2), true},
      {"vacant", true, 0, 0, match_of(1, 1, 2), false},
      {"tag champions in entries 4 and 3", false, 4, 3, match_of(2, 1, 4), false},
      {"tag champions in entries 7 and 8", false, 7, 8, match_of(8, 1, 8), false},
      {"tag champions split across the teams", false, 2, 3, match_of(2, 1, 4), true},
  };
  for (const TitleCase& c : cases) {
    // The same-named belt at promotion 2 is vacant and stored first. If it were chosen, no case
    // would halve, so the halved cases prove the show's own belt is used.
    BeltRecord other = BeltRecord::new_record();
    other.name = fixed_text("Granite Title", 30);
    other.fed_id = 2;  // the same name at another promotion
    // A singles value of -1 marks a singles title and 0 a tag title.
    other.singles = c.singles ? -1 : 0;
    other.holder1 = 0;
    BeltRecord mine = other;
    mine.fed_id = show_fed;
    mine.holder1 = c.holder1;
    mine.holder2 = c.holder2;
    ASSERT_TRUE(rewrite_file(belt_stem, std::vector<BeltRecord>{other, mine}));
    SegmentRecord s = c.segment;
    s.title_name = fixed_text("Granite Title", 30);
    // 61 halves to 30, rounded down.
    engine_.match_crowd = 61;
    engine_.view.txtroad.text.clear();
    // Only the show's belt counts. With its holders in the match, or with the belt vacant, the
    // crowd and the road text stay as they were.
    with_segment(s, [&] { engine_.title_match_check(); });
    EXPECT_EQ(engine_.match_crowd, c.halved ? 30 : 61) << c.what;
    // The wording changes with the title type: one champion for singles, champions for tag.
    const std::string who = c.singles ? "when the champion wasn't involved. " : "when the champions weren't involved. ";
    EXPECT_EQ(engine_.view.txtroad.text,
              c.halved ? "The crowd were confused as to why this was a title match, " + who +
                             "This affected their response to the entire match. "
                       : "")
        << c.what;
  }
}

}  // namespace
}  // namespace test_show_evaluation
