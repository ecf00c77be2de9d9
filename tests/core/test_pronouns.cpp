// Pronouns, the main ring style and injuries from a bad bump.
#include <string>
#include <utility>
#include <vector>

#include "core/pronouns.h"
#include "core/random.h"
#include "core/text.h"
#include "data_folder_fixture.h"
#include "tests/support/random_draws.h"

namespace common_routines_test {
namespace test_pronouns {
namespace {

// Fixture that writes a wrestler file into the data folder and looks workers up by id through the
// shared wres buffer and position.
class WorkerFacts : public DataFolderTest {
 protected:
  // The name is padded with spaces so later tests show where it is trimmed; status "Nor" and
  // condition 90 give an uninjured starting point.
  static WrestlerRecord person(int16_t id, int16_t gender, int16_t brawl = 50, int16_t tech = 50, int16_t speed = 50) {
    WrestlerRecord w = worker(id, "  Worker " + std::to_string(id) + " ");
    w.gender = gender;
    w.brawl = brawl;
    w.tech = tech;
    w.speed = speed;
    w.status = "Nor";
    w.condition = 90;
    return w;
  }

  // Records are written in the given order, so a worker's 1-based position is its index plus one.
  // A failed open stops only this helper, not the calling test.
  void open_workers(const std::vector<WrestlerRecord>& workers) {
    write_file("wrestler.dat", workers);
    ASSERT_TRUE(open_file(wres_stem));
  }
};

// Gender -1 gives the male forms and any other value the female ones. Id 9 is not in the file, yet
// it gets the female forms although the last worker read is male, so a failed lookup does not fall
// back on the buffer.
TEST_F(WorkerFacts, PronounsForAManAndForAnyoneElse) {
  open_workers({person(1, -1), person(2, 0), person(3, 1), person(4, -1)});
  struct Case {
    int16_t id;
    const char *he, *he_cap, *his, *him;
  };
  const Case cases[] = {
      {1, "he", "He", "his", "him"},
      {2, "she", "She", "her", "her"},
      {3, "she", "She", "her", "her"},  // a value other than -1
      {4, "he", "He", "his", "him"},
      {9, "she", "She", "her", "her"},  // nobody: not the last worker, a man
  };
  for (const auto& c : cases) {
    EXPECT_EQ(he_she(c.id), c.he) << c.id;
    EXPECT_EQ(he_she_cap(c.id), c.he_cap) << c.id;
    EXPECT_EQ(his_her(c.id), c.his) << c.id;
    EXPECT_EQ(him_her(c.id), c.him) << c.id;
  }
  // A found worker stays in the buffer at its place in the file: worker 3 is at position 3.
  EXPECT_EQ(him_her(3), "her");
  EXPECT_EQ(wres_rec.id, 3) << "the worker stays in the buffer";
  EXPECT_EQ(wres_pos, 3) << "at his record";
  close_file(wres_stem);
}

// Each skill adds a roll from random_number(10) and the highest sum picks the style. For example,
// 50/55/40 with rolls 5/1/9 gives 55, 56 and 49, so technique wins. On ties brawl beats both
// others and speed beats technique.
TEST_F(WorkerFacts, StyleTakesTheHighestRolledSkillWithItsTieOrder) {
  struct Case {
    int16_t brawl, tech, speed;
    int roll_b, roll_t, roll_s;
    const char* style;
  };
  const Case cases[] = {
      {50, 50, 50, 5, 5, 5, "B"},   // three-way tie
      {40, 60, 60, 1, 1, 1, "S"},   // speed ties technique
      {40, 60, 60, 1, 2, 1, "T"},   // technique one higher
      {60, 50, 40, 1, 10, 10, "B"}, // brawl ties speed and technique
      {50, 55, 40, 5, 1, 9, "T"},   // technique 56 over 55 and 49
      {50, 40, 55, 5, 9, 1, "S"},   // speed 56 over 55 and 49
      {50, 49, 40, 5, 6, 1, "B"},   // brawl ties technique
  };
  int16_t id = 1;
  for (const auto& c : cases) {
    // Worker 100 comes first, so the tested worker is always at position 2. A fresh id each pass
    // keeps a case from finding the previous case's record.
    open_workers({person(100, -1), person(id, -1, c.brawl, c.tech, c.speed)});
    // The seed makes the next three draws the listed rolls, in brawl, technique, speed order.
    const uint32_t seed = seed_giving({{10, c.roll_b}, {10, c.roll_t}, {10, c.roll_s}});
    seed_random(seed);
    EXPECT_EQ(wres_style(id), c.style) << c.brawl << "/" << c.tech << "/" << c.speed;
    EXPECT_TRUE(drawn_since(seed, 3)) << "three rolls";
    EXPECT_EQ(wres_rec.id, id);
    EXPECT_EQ(wres_pos, 2);
    close_file(wres_stem);
    ++id;
  }
}

// Rolls run from 1 to 10, so a skill ten above both others always wins. Worker 2's technique 70
// scores at least 71, while speed 60 scores at most 70.
TEST_F(WorkerFacts, ASkillTenAboveTheOthersAlwaysWins) {
  open_workers({person(1, -1, 40, 40, 50), person(2, -1, 30, 70, 60), person(3, -1, 80, 70, 70)});
  seed_random(3);
  for (int i = 0; i < 200; ++i) {
    ASSERT_EQ(wres_style(1), "S");
    ASSERT_EQ(wres_style(2), "T");
    ASSERT_EQ(wres_style(3), "B");
  }
  close_file(wres_stem);
}

// An unknown id gives "B" and leaves the random stream untouched.
TEST_F(WorkerFacts, StyleOfNobodyIsBrawlingAndDrawsNothing) {
  open_workers({person(1, -1, 0, 0, 90)});
  seed_random(4);
  EXPECT_EQ(wres_style(55), "B");
  EXPECT_TRUE(drawn_since(4, 0));
  close_file(wres_stem);
}

// ---- Injuries ---------------------------------------------------------------------

class BadBump : public WorkerFacts {
 protected:
  // Worker 3 sits between a female and a male worker, so the tests can check that only the middle
  // record changes.
  void SetUp() override {
    WorkerFacts::SetUp();
    WrestlerRecord hurt = person(3, -1, 73, 60, 41);
    hurt.condition = 45;
    workers_ = {person(1, 0), hurt, person(5, -1)};
    open_workers(workers_);
  }
  void TearDown() override {
    close_file(wres_stem);
    WorkerFacts::TearDown();
  }
  std::vector<WrestlerRecord> workers_;
};

// A roll from 1 to 12 picks the row, and condition becomes the lower of the start and the row's
// cap. Arm Injury keeps 45 but lowers 95 to 80, while Neck Injury gives 0 from either start.
TEST_F(BadBump, TheInjuryTableAndItsConditionCaps) {
  struct Row {
    int roll;
    const char* injury;
    int16_t months;
    int16_t condition;  // from 45, or from 95 in the second column
    int16_t condition_from_95;
  };
  const Row rows[] = {
      {1, "Arm Injury", 2, 45, 80},    {2, "Broken Leg", 7, 5, 5},      {3, "Back Injury", 1, 45, 80},
      {4, "Tricep Strain", 2, 45, 60}, {5, "Neck Injury", 8, 0, 0},     {6, "Eye Injury", 2, 45, 95},
      {7, "Broken Nose", 1, 45, 95},   {8, "Torn Calf", 9, 20, 20},     {9, "Knee Injury", 16, 30, 30},
      {10, "Ankle Injury", 2, 45, 50}, {11, "Damaged Hand", 1, 45, 95}, {12, "Ripped Bicep", 7, 40, 40},
  };
  for (const auto& row : rows)
    for (int16_t start : {int16_t{45}, int16_t{95}}) {
      workers_[1].condition = start;
      write_file("wrestler.dat", workers_);
      // The skill roll (when there is one) keeps the skills: 3.
      seed_random(seed_giving({{12, row.roll}, {10, 3}}));
      // The message uses the worker's name trimmed of the padding that person() added.
      EXPECT_EQ(injure_wres(3), "Worker 3 has sustained an injury as a result of a bad bump!");
      const auto after = read_file<WrestlerRecord>("wrestler.dat");
      ASSERT_EQ(after.size(), 3u);
      const WrestlerRecord& w = after[1];
      EXPECT_EQ(trim(w.status), "Inj");
      EXPECT_EQ(trim(w.injury), row.injury);
      EXPECT_EQ(w.out_months, row.months);
      EXPECT_EQ(w.condition, start == 45 ? row.condition : row.condition_from_95) << row.injury << " from " << start;
      EXPECT_EQ(std::vector<int16_t>({w.brawl, w.tech, w.speed}), std::vector<int16_t>({73, 60, 41})) << row.injury;
      // The neighbouring records are unchanged, and the buffer ends holding the updated worker at
      // position 2.
      EXPECT_EQ(after[0], workers_[0]);
      EXPECT_EQ(after[2], workers_[2]);
      EXPECT_EQ(wres_rec, w);
      EXPECT_EQ(wres_pos, 2);
    }
}

// The knee injury draws a second roll. Rolls 1 to 5 keep the skills; 6–7, 8–9 and 10 give 90%, 80%
// and 60% of 73/60/41 rounded down, for example 73 × 0.8 = 58.4, which gives 58.
TEST_F(BadBump, ALongInjuryMayCostSkills) {
  struct Case {
    int roll;
    int16_t brawl, tech, speed;
  };
  const Case cases[] = {
      {1, 73, 60, 41}, {5, 73, 60, 41}, {6, 65, 54, 36}, {7, 65, 54, 36},
      {8, 58, 48, 32}, {9, 58, 48, 32}, {10, 43, 36, 24},
  };
  for (const auto& c : cases) {
    write_file("wrestler.dat", workers_);
    const uint32_t seed = seed_giving({{12, 9}, {10, c.roll}});  // knee injury
    seed_random(seed);
    ASSERT_FALSE(injure_wres(3).empty());
    EXPECT_TRUE(drawn_since(seed, 2));
    const WrestlerRecord w = read_file<WrestlerRecord>("wrestler.dat")[1];
    EXPECT_EQ(w.out_months, 16);
    EXPECT_EQ(w.condition, 30);
    EXPECT_EQ(std::vector<int16_t>({w.brawl, w.tech, w.speed}), std::vector<int16_t>({c.brawl, c.tech, c.speed}))
        << "second roll " << c.roll;
  }
}

// The eye injury draws only the injury roll, and its cap leaves condition 45 as it is.
TEST_F(BadBump, AShortInjuryDrawsNoSkillRoll) {
  const uint32_t seed = seed_giving({{12, 6}});  // eye injury
  seed_random(seed);
  ASSERT_FALSE(injure_wres(3).empty());
  EXPECT_TRUE(drawn_since(seed, 1));
  const WrestlerRecord w = read_file<WrestlerRecord>("wrestler.dat")[1];
  EXPECT_EQ(w.condition, 45);
  EXPECT_EQ(w.brawl, 73);
}

// A worker already marked "Inj" and an unknown id both return "". The file keeps its bytes and
// modification time, and no roll is drawn.
TEST_F(BadBump, AnInjuredWorkerOrNobodyIsLeftAlone) {
  workers_[1].status = "Inj";
  workers_[1].out_months = 3;
  workers_[1].injury = fixed_text("Broken Nose", 15);
  write_file("wrestler.dat", workers_);
  const auto before = std::filesystem::last_write_time(file("wrestler.dat"));
  seed_random(1);
  EXPECT_EQ(injure_wres(3), "");
  EXPECT_EQ(injure_wres(99), "") << "an unknown id injures nobody, not the last worker";
  EXPECT_EQ(read_file<WrestlerRecord>("wrestler.dat"), workers_);
  EXPECT_EQ(std::filesystem::last_write_time(file("wrestler.dat")), before);
  EXPECT_TRUE(drawn_since(1, 0)) << "no roll";
}

}  // namespace
}  // namespace test_pronouns
}  // namespace common_routines_test
