// Tag-team names and finishers, stable picks and the worker search.
#include <string>
#include <vector>

#include "core/japan.h"
#include "core/random.h"
#include "core/teams.h"
#include "core/text.h"
#include "data_folder_fixture.h"

namespace common_routines_test {
namespace test_teams {
namespace {

// ---- The worker search -----------------------------------------------------------

class FindWorker : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    // The three workers are written with ids 4, 9 and 2 in that order, so record positions 1, 2
    // and 3 do not follow the ids and find_wres has to scan the file.
    write_file<WrestlerRecord>("wrestler.dat", {worker(4, "Ada Fenbrook"), worker(9, "Ben Quarton"), worker(2, "Cy Elmdale")});
    // find_wres reads from the opened worker file, so an open that fails stops the case at once
    // instead of producing misleading misses.
    ASSERT_TRUE(open_file(wres_stem));
  }
  void TearDown() override {
    // The worker file is closed before the base fixture tears down, the reverse of the order SetUp
    // uses.
    close_file(wres_stem);
    DataFolderTest::TearDown();
  }
};

TEST_F(FindWorker, LeavesTheWorkerInTheBufferAtHisRecord) {
  // Each pair is an id and the 1-based record position it was written at; for example, id 9 is the
  // second record written, so wres_pos must be 2.
  const std::pair<int16_t, int32_t> cases[] = {{4, 1}, {9, 2}, {2, 3}};
  for (auto [id, pos] : cases) {
    EXPECT_TRUE(find_wres(id));
    // A hit leaves the found record in the shared buffer wres_rec, not only a true result, so
    // callers can read the worker right after the search.
    EXPECT_EQ(wres_rec.id, id);
    EXPECT_EQ(wres_pos, pos);
  }
}

TEST_F(FindWorker, AMissStopsAfterTheLastRecordAndSaysSo) {
  EXPECT_FALSE(find_wres(77));
  EXPECT_FALSE(find_wres(0));
  // A miss reads every record and leaves the position one past the count: with 3 records, wres_pos
  // ends at 4. Id 0 misses like any other absent id.
  EXPECT_EQ(wres_pos, wres_count + 1);
  EXPECT_EQ(wres_count, 3);
}

// ---- Tag teams -----------------------------------------------------------------------

TeamRecord team(const std::string& name, int16_t a, int16_t b, const std::string& finisher) {
  // Starting from new_record gives every field that is not set below the record's default value.
  TeamRecord t = TeamRecord::new_record();
  // The leading and trailing blanks in some test names are kept in the stored field, so the team
  // functions must trim what they return.
  t.name = fixed_text(name, 25);
  t.wres1 = a;
  t.wres2 = b;
  t.finisher = fixed_text(finisher, 25);
  return t;
}

class TagTeams : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    // Worker 3's short name carries leading blanks and worker 11's short name differs from his
    // surname, so the fallback team name must use the trimmed short names.
    write_file<WrestlerRecord>("wrestler.dat", {worker(3, "Cal Penlow", "  Penlow"), worker(7, "Dev Orm", "Orm"),
                                                worker(8, "Eli Stedby", "Stedby"), worker(11, "Fay Inglow", "Fay")});
    // Iron Pact is stored as 7 and 3 to test the reversed pair, and Second Pact joins the same two
    // workers later in the file and must never win. Quiet Storm's finisher is None, and the last
    // team's name is literally None.
    write_file<TeamRecord>("teams.dat", {team(" Iron Pact ", 7, 3, "  Pact Driver "), team("Quiet Storm", 8, 11, "None"),
                                         team("Second Pact", 3, 7, "Other Move"), team("None", 8, 7, "Odd Move")});
    ASSERT_TRUE(open_file(wres_stem));
  }
  void TearDown() override {
    close_file(wres_stem);
    DataFolderTest::TearDown();
  }
};

TEST_F(TagTeams, NamesAndFinishersOfAPairInEitherOrder) {
  struct Case {
    int16_t a, b;
    const char* name;
    const char* finisher;
  };
  const Case cases[] = {
      {3, 7, "Iron Pact", "Pact Driver"},  // the first record that joins them
      {7, 3, "Iron Pact", "Pact Driver"},
      {11, 8, "Quiet Storm", "None"},
      {3, 8, "Penlow \\ Stedby", "None"},  // no team: short names without their padding
      {11, 7, "Fay \\ Orm", "None"},
      {7, 7, "Orm \\ Orm", "None"},
      {7, 8, "Orm \\ Stedby", "Odd Move"},  // a team named "None" is named as no team
  };
  // Each case checks both the name and the finisher-or-None, with the pair in the order given.
  for (const auto& c : cases) {
    EXPECT_EQ(team_name(c.a, c.b), c.name) << c.a << "," << c.b;
    EXPECT_EQ(team_finisher_or_none(c.a, c.b), c.finisher) << c.a << "," << c.b;
  }
  // After all the lookups only the worker file is still open, so each team lookup closes teams.dat
  // again.
  EXPECT_EQ(open_file_count(), 1) << "teams.dat is closed again";
}

TEST_F(TagTeams, TeamFinisherAlwaysDrawsAndPrefersTheTeamsOwn) {
  // The five default finishers are listed in draw order: random_number(5) returns 1 to 5, which
  // maps to indexes 0 to 4.
  const std::vector<std::string> defaults{"Double Powerbomb", "Double DDT", "Spike Piledriver", "Spike Powerbomb",
                                          "Super Bomb"};
  for (uint32_t seed = 0; seed < 40; ++seed) {
    seed_random(seed);
    // This replays the draw team_finisher should make for the default, taken from the same seed.
    const std::string expected_default = defaults[static_cast<std::size_t>(random_number(5) - 1)];
    // The next number after that single draw is recorded, so the test can show how many draws
    // team_finisher consumed.
    const int after_one = random_number(1000000);

    seed_random(seed);
    // Workers 3 and 7 form Iron Pact, whose own move comes back trimmed of its blanks.
    EXPECT_EQ(team_finisher(3, 7), "Pact Driver");
    // The draw is made even when the team's own move is used, so the random sequence moves on by
    // exactly one.
    EXPECT_EQ(random_number(1000000), after_one) << "one draw even for a team's own move";

    seed_random(seed);
    // A finisher of None is treated like no team, and the default picked by the first draw is
    // used.
    EXPECT_EQ(team_finisher(8, 11), expected_default) << "a team whose finisher is None";
    seed_random(seed);
    EXPECT_EQ(team_finisher(3, 11), expected_default) << "no team";
  }
}

// ---- Stables ------------------------------------------------------------------------

constexpr int16_t player = 5;
constexpr int16_t rival = 6;

class Stables : public DataFolderTest {
 public:
  // The workers the cases change before they are saved.
  std::vector<WrestlerRecord> workers_;

 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    // Workers whose employer starts with this id count as the player's.
    player_fed_id = player;
    // A fixed date keeps the Japanese tour check off until a case moves game_date to tour_day().
    game_date = make_date(2004, 7, 1);
    // Worker 1 leads; 2 and 3 share the highest over; 4 is injured; 5 is not
    // a member; 6 works for a rival.
    workers_ = {member(1, 40, 50), member(2, 70, 60), member(3, 70, 80), member(4, 90, 90),
                member(5, 99, 99), member(6, 95, 95)};
    // Index 3 is worker 4, so this worker is unavailable through injury.
    workers_[3].status = "Inj";
    // Worker 6 works for the rival promotion, so he never counts for the player.
    workers_[5].employer = {rival, 0, 0};
    StableRecord stable = StableRecord::new_record();
    stable.name = fixed_text("The Lantern Guild", 25);
    stable.leader = 1;
    // The member list holds a 0 and lists worker 3 before worker 2, yet worker 2 wins ties, so
    // ties follow the worker file's order, not this list.
    stable.members = {0, 6, 4, 3, 2, 1};
    // The copy only supplies default fields; the name, leader and members are overwritten below.
    StableRecord other = stable;
    other.name = fixed_text("Rival Crew", 25);
    other.leader = 6;
    other.members = {6};
    // Rival Crew is written first, so a lookup by name has to pass over it.
    write_file<StableRecord>("stables.dat", {other, stable});
    // The leading blank in the stable name must still find The Lantern Guild, so the name is
    // trimmed before it is compared.
    match_rec.stable_name = fixed_text(" The Lantern Guild", 25);
    save();
  }
  void TearDown() override {
    close_file(wres_stem);
    DataFolderTest::TearDown();
  }

  // Each member works for the player at position 3 with status Nor, so a case makes one
  // unavailable by changing just one field.
  static WrestlerRecord member(int16_t id, int16_t over, int16_t charisma) {
    WrestlerRecord w = worker(id, "Member " + std::to_string(id));
    w.employer = {player, 0, 0};
    w.position = {3, 0, 0};
    w.status = "Nor";
    w.over = over;
    w.charisma = charisma;
    return w;
  }

  // A fresh folder and stable for the next case.
  void start_again() {
    // TearDown and SetUp rebuild the files, workers_ and the globals a case changed, such as
    // game_date.
    TearDown();
    SetUp();
  }

  void save() {
    // The worker file is closed, rewritten from workers_ and reopened so that the next lookup sees
    // the changed records.
    close_file(wres_stem);
    write_file("wrestler.dat", workers_);
    ASSERT_TRUE(open_file(wres_stem));
  }

  // A date on which a worker of that Japanese promotion is away on tour.
  static Date tour_day() {
    // This steps one day at a time from the start of 2004 and returns the first day nozomi_date
    // accepts.
    for (Date d = make_date(2004, 1, 1);; d += 1)
      if (nozomi_date(d)) return d;
  }
};

TEST_F(Stables, TopMemberIsTheAvailableLeaderElseTheMostOver) {
  struct Case {
    const char* what;
    std::function<void(Stables&)> change;
    int16_t left_out;
    int16_t top;
  };
  // left_out 0 excludes nobody. With worker 1 left out, workers 2 and 3 tie on 70 over, and 2 wins
  // because it comes first in the file.
  const Case cases[] = {
      {"leader available, others more over", [](Stables&) {}, 0, 1},
      {"leader left out: first of the tie", [](Stables&) {}, 1, 2},
      {"leader and first of the tie left out", [](Stables&) {}, 2, 1},
      {"leader injured", [](Stables& s) { s.workers_[0].status = "Inj"; }, 0, 2},
      {"leader on tour in Japan",
       [](Stables& s) {
         // A value of NO alone does not remove the leader; he is also unavailable only on a tour
         // day.
         s.workers_[0].japan = "NO";
         game_date = tour_day();
       },
       0, 2},
      {"leader holds no member slot", [](Stables& s) { s.workers_[0].id = 12; }, 0, 2},
      {"leader left the player", [](Stables& s) { s.workers_[0].employer = {rival, player, 0}; }, 2, 1},
      {"a member with over 0 can be chosen",
       [](Stables& s) {
         // With every over at 0 and the leader suspended, worker 2 is still picked, so an over of
         // 0 does not exclude a member.
         for (auto& w : s.workers_) w.over = 0;
         s.workers_[0].status = "Sus";
       },
       0, 2},
      {"nobody left", [](Stables& s) { for (auto& w : s.workers_) w.status = "Hom"; }, 0, 0},
  };
  for (const auto& c : cases) {
    c.change(*this);
    save();
    EXPECT_EQ(stable_top_member(c.left_out), c.top) << c.what;
    // The scan reads every worker even after it finds a match.
    EXPECT_EQ(wres_pos, wres_count) << "every worker read";
    start_again();
  }
}

TEST_F(Stables, ARivalStableHasNobodyForThePlayer) {
  // Rival Crew's only member works for the rival, so nobody in it is available to the player.
  match_rec.stable_name = fixed_text("Rival Crew", 25);
  EXPECT_EQ(stable_top_member(0), 0);
  EXPECT_EQ(stable_member_count("Rival Crew"), 0);
  EXPECT_EQ(stable_top_talker("Rival Crew", 0), 0);
}

TEST_F(Stables, AMissingStablePicksNobody) {
  match_rec.stable_name = fixed_text("No Such Stable", 25);
  EXPECT_EQ(stable_top_member(0), 0);
  EXPECT_EQ(stable_member_count("No Such Stable"), 0);
  EXPECT_EQ(stable_top_talker("No Such Stable", 0), 0);
  // With an empty stables file, every name misses and the count is 0.
  write_file<StableRecord>("stables.dat", {});
  EXPECT_EQ(stable_member_count("The Lantern Guild"), 0);
}

TEST_F(Stables, TopTalkerIsTheMostCharismaticOnTheMainCard) {
  struct Case {
    const char* what;
    std::function<void(Stables&)> change;
    int16_t left_out;
    int16_t talker;
  };
  // Worker 3 has the highest charisma (80) among the available members. Worker 4 (90) is injured,
  // worker 5 is not a member and worker 6 works for the rival.
  const Case cases[] = {
      {"highest charisma", [](Stables&) {}, 0, 3},
      {"left out", [](Stables&) {}, 3, 2},
      {"on a development deal", [](Stables& s) { s.workers_[2].position = {7, 0, 0}; }, 0, 2},
      {"in the development territory", [](Stables& s) { s.workers_[2].position = {83, 0, 0}; }, 0, 2},
      {"a manager speaks", [](Stables& s) { s.workers_[0].position = {50, 0, 0}; s.workers_[0].charisma = 99; }, 0, 1},
      {"a non-wrestler speaks", [](Stables& s) { s.workers_[0].position = {25, 0, 0}; s.workers_[0].charisma = 99; }, 0, 1},
      {"the position with the player counts",
       [](Stables& s) { s.workers_[2].employer = {rival, player, 0}; s.workers_[2].position = {1, 7, 0}; }, 0, 2},
      {"a tie goes to the first in the file", [](Stables& s) { s.workers_[1].charisma = 80; }, 0, 2},
      {"charisma 0 is never kept",
       [](Stables& s) {
         for (auto& w : s.workers_) w.charisma = 0;
       },
       0, 0},
      {"only the left-out worker and charisma 0",
       [](Stables& s) {
         // The leader is injured, worker 2 has charisma 0 and worker 3 is left out, so nobody
         // qualifies.
         s.workers_[0].status = "Inj";
         s.workers_[1].charisma = 0;
       },
       3, 0},
  };
  for (const auto& c : cases) {
    c.change(*this);
    save();
    EXPECT_EQ(stable_top_talker("The Lantern Guild ", c.left_out), c.talker) << c.what;
    start_again();
  }
}

TEST_F(Stables, MemberCountCountsAvailableMembersWhateverTheirPosition) {
  EXPECT_EQ(stable_member_count("The Lantern Guild"), 3);  // 1, 2, 3
  // Positions 7 and 84 leave the count unchanged, unlike the talker search.
  workers_[1].position = {7, 0, 0};
  workers_[2].position = {84, 0, 0};
  // A value of NO alone does not remove worker 3 until the date is a tour day.
  workers_[2].japan = "NO";
  save();
  EXPECT_EQ(stable_member_count("The Lantern Guild"), 3);
  game_date = tour_day();
  EXPECT_EQ(stable_member_count("The Lantern Guild"), 2);
  EXPECT_EQ(stable_member_count("the lantern guild"), 0) << "names compare with letter case";
  // The stable buffer still holds The Lantern Guild (leader 1), not Rival Crew (leader 6), after
  // the lookups.
  EXPECT_EQ(stb_rec.leader, 1) << "the stable stays in the buffer";
}

}  // namespace
}  // namespace test_teams
}  // namespace common_routines_test
