// Random workers, rookies and staff: the name tables, free names, next ids,
// and the records the creators build, draw by draw.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/name_tables.h"
#include "core/random.h"
#include "core/text.h"
#include "core/worker_generation.h"
#include "data_folder_fixture.h"

namespace common_routines_test {
namespace test_worker_generation {
namespace {

// random_number(n) gives 1 to n here, which is why table indexes below subtract 1.
int r(int n) { return random_number(n); }

// ---- Name tables -------------------------------------------------------------

TEST(NameTables, EntriesAreDistinctAndEveryFullNameFitsItsField) {
  const std::set<std::string_view> sur(surnames.begin(), surnames.end());
  const std::set<std::string_view> first(wrestler_first_names.begin(), wrestler_first_names.end());
  const std::set<std::string_view> staff(staff_first_names.begin(), staff_first_names.end());
  // These counts equal the ranges the generators draw from (r(300), r(303) and r(194)), so a
  // duplicate entry would shrink a set and fail.
  EXPECT_EQ(sur.size(), 300u);
  EXPECT_EQ(first.size(), 303u);
  EXPECT_EQ(staff.size(), 194u);

  auto longest = [](const auto& table) {
    std::size_t n = 0;
    for (auto name : table) {
      EXPECT_FALSE(name.empty());
      EXPECT_EQ(trim(name), name);
      n = std::max(n, name.size());
    }
    return n;
  };
  const std::size_t longest_surname = longest(surnames);
  // The longest first name, a blank and the longest surname must fit the 25 characters that
  // fixed_text is given for names.
  EXPECT_LE(longest(wrestler_first_names) + 1 + longest_surname, 25u);
  EXPECT_LE(longest(staff_first_names) + 1 + longest_surname, 25u);
}

TEST(NameTables, EveryFirstNameDrawTellsWhetherItIsAWomansName) {
  seed_random(7);
  int women = 0;
  for (int i = 0; i < 3000; ++i) {
    const std::string name = random_wrestler_first_name();
    const auto at = std::find(wrestler_first_names.begin(), wrestler_first_names.end(), name) - wrestler_first_names.begin();
    // Each draw sets the global name_is_female; names at or after last_male_wrestler_first_name in
    // the table are women's.
    ASSERT_EQ(name_is_female, to_flag(at >= last_male_wrestler_first_name)) << name;
    women += name_is_female != 0;
  }
  // Women hold 52 of the 303 names, so the bar is half their expected share: 3000 × 52 / 303 / 2 =
  // 257.
  EXPECT_GT(women, 3000 * 52 / 303 / 2);
  for (int i = 0; i < 2000; ++i) {
    const std::string name = random_staff_first_name();
    const auto at = std::find(staff_first_names.begin(), staff_first_names.end(), name) - staff_first_names.begin();
    ASSERT_EQ(name_is_female, to_flag(at >= last_male_staff_first_name)) << name;
  }
}

// ---- Finishing moves ------------------------------------------------------------

TEST(RandomFinisher, EachStyleHasItsListsAndKinds) {
  struct Case {
    const char* style;
    std::vector<std::string> examples;  // names the lists must contain
    std::set<FinisherKind> kinds;
    int draws;  // random numbers per finisher
  };
  // draws is the number of random numbers one finisher consumes: one name draw for B, and a kind
  // draw plus a name draw for T and S.
  const Case cases[] = {
      {"B", {"Falling Powerbomb", "Spinning Piledriver", "Powerslam", "Running Forearm"}, {FinisherKind::impact}, 1},
      {"T",
       {"German Suplex", "Brainbuster", "Northern Lights Suplex", "Ankle Lock", "Crossface", "Knee Bar"},
       {FinisherKind::impact, FinisherKind::submission},
       2},
      {"S",
       {"Handspring Senton", "Springboard Splash", "Rolling Thunder", "Frog Splash", "Flying Legdrop", "Senton Bomb"},
       {FinisherKind::ground, FinisherKind::top_rope},
       2},
  };
  for (const auto& c : cases) {
    // Clearing the globals makes the finisher type flags in wres_rec start from a known state for
    // each style.
    reset_globals();
    seed_random(11);
    std::map<std::string, FinisherKind> seen;
    for (int i = 0; i < 2000; ++i) {
      // Calls alternate between finisher slots 1 and 2, and each slot's kind is read from its own
      // flags.
      const int which = 1 + i % 2;
      const std::string move = random_finisher_name(c.style, which);
      const auto& flags = which == 1 ? wres_rec.finisher1_type : wres_rec.finisher2_type;
      const auto [at, fresh] = seen.emplace(move, finisher_kind(flags));
      // The same move name must always carry the same kind, whichever slot it was drawn for.
      ASSERT_EQ(at->second, finisher_kind(flags)) << move << " changed kind";
      ASSERT_TRUE(c.kinds.count(finisher_kind(flags))) << move;
    }
    // In 2000 draws, each style's lists yield exactly 20 distinct names.
    EXPECT_EQ(seen.size(), 20u) << c.style;
    for (const auto& name : c.examples) EXPECT_TRUE(seen.count(name)) << c.style << " lacks " << name;

    seed_random(5);
    (void)random_finisher_name(c.style, 1);
    const int next = r(1000000);
    seed_random(5);
    // The draw count is checked by replaying c.draws throwaway r(2) calls from the same seed and
    // comparing the next number.
    for (int i = 0; i < c.draws; ++i) (void)r(2);
    EXPECT_EQ(r(1000000), next) << c.style << " draws " << c.draws;
  }
  // The technical throws are Impact and the holds Submission.
  reset_globals();
  seed_random(3);
  for (int i = 0; i < 400; ++i) {
    const std::string move = random_finisher_name("T", 2);
    if (move == "Crossface") {
      EXPECT_EQ(finisher_kind(wres_rec.finisher2_type), FinisherKind::submission);
    }
    if (move == "German Suplex") {
      EXPECT_EQ(finisher_kind(wres_rec.finisher2_type), FinisherKind::impact);
    }
  }
}

// ---- Over floor and development cap ----------------------------------------------

TEST(StartingOver, FloorAndDevelopmentCap) {
  // Floors step by tens: over 100 gives 80, 91 to 99 gives 70, 81 to 90 gives 60, down to 51 to 60
  // giving 30, and 50 or less gives 0.
  const std::pair<int16_t, int16_t> floors[] = {{100, 80}, {99, 70}, {91, 70}, {90, 60}, {81, 60}, {80, 50}, {71, 50},
                                                {70, 40}, {61, 40}, {60, 30}, {51, 30}, {50, 0},  {0, 0}};
  for (auto [over, floor] : floors) EXPECT_EQ(starting_over_floor(over), floor) << over;

  struct Case {
    int16_t over, low, high;
  };
  // The cap is max(30, min(over + r(25), 70)) below 66. For example, over 10 gives 11 to 35, which
  // clamps to 30 to 35, and over 0 always gives 30. From 66 up, the cap equals the over.
  const Case caps[] = {{10, 30, 35}, {0, 30, 30}, {45, 46, 70}, {60, 61, 70}, {65, 66, 70}, {66, 66, 66}, {80, 80, 80}};
  for (const auto& c : caps) {
    std::set<int16_t> seen;
    for (uint32_t seed = 0; seed < 300; ++seed) {
      seed_random(seed);
      const int16_t cap = starting_dev_over_cap(c.over);
      ASSERT_GE(cap, c.low) << c.over;
      ASSERT_LE(cap, c.high) << c.over;
      seen.insert(cap);
    }
    // Across 300 seeds, both ends of each range must actually occur.
    EXPECT_TRUE(seen.count(c.low) && seen.count(c.high)) << c.over;
  }
  // From 66 up nothing is drawn.
  seed_random(9);
  const int next = r(1000);
  seed_random(9);
  (void)starting_dev_over_cap(66);
  EXPECT_EQ(r(1000), next);
}

// ---- The creators, draw by draw ---------------------------------------------------

enum Profile { brawler, flyer, technician };

// The finisher draws of one style; only the kind can be known here.
void expect_finisher(std::array<int16_t, 3>& type, Profile p) {
  // A brawler's finisher is a single r(20) name draw. The other styles first draw the kind with
  // r(2), then the name with r(10).
  if (p == brawler) {
    (void)r(20);
    type = finisher_flags(FinisherKind::impact);
  } else if (p == technician) {
    type = finisher_flags(r(2) == 1 ? FinisherKind::impact : FinisherKind::submission);
    (void)r(10);
  } else {
    type = finisher_flags(r(2) == 1 ? FinisherKind::ground : FinisherKind::top_rope);
    (void)r(10);
  }
}

// Expected pairs the record with the profile and tier the draws chose, so the tests can check that
// every combination occurs.
struct Expected {
  WrestlerRecord rec;
  Profile profile;
  int tier;  // 1 top, 2 middle, 3 low; 0 for a rookie
};

// A generated worker written out draw by draw, in the game's order, into an empty file;
// rookie grade 0 for an ordinary worker. The finisher names are left to the
// caller (their lists are the generator's own).
Expected expected_worker(int16_t id, int rookie_grade, int16_t promotion_size) {
  const bool rookie = rookie_grade != 0;
  WrestlerRecord w;
  // The surname is drawn before the first name; swapping the two would shift every later draw.
  const std::string surname(surnames[r(300) - 1]);
  const int first = r(303);
  // First names above index 251 are the 52 women's names.
  const bool female = first > 251;
  w.name = fixed_text(std::string(wrestler_first_names[first - 1]) + " " + surname, 25);
  w.short_name = fixed_text(surname.substr(0, 10), 10);
  w.gender = female ? 0 : -1;
  w.id = id;
  w.picture = fixed_text("Unknown.jpg", 20);

  // Rookies are 19 to 22, and other workers 19 to 38.
  w.age = rookie ? 18 + r(4) : 18 + r(20);
  w.stiff = 30 + r(60);
  w.sell = 30 + r(60);
  w.charisma = r(95);
  // Only non-rookies aged 22 or more get the wider 31 to 95 range for attitude and behaviour; the
  // others get 41 to 85.
  const bool adult = !rookie && w.age >= 22;
  w.attitude = adult ? 30 + r(65) : 40 + r(45);
  w.behaviour = adult ? 30 + r(65) : 40 + r(45);
  // Because of the &&, the r(10) draw happens only for women, who become divas on 1 to 4 out of
  // 10.
  w.diva = female && r(10) <= 4 ? -1 : 0;
  w.version = "4";
  w.debuted = rookie ? 0 : -1;
  w.proposed_gimmick = -1;
  if (rookie) {
    w.position = {5, 0, 0};
    // A rookie's wage depends on promotion size: 22 for size 1, 15 for size 2 and 10 otherwise.
    w.wage = promotion_size == 1 ? 22 : promotion_size == 2 ? 15 : 10;
  }
  const int a = r(300) + 50;
  // a is 51 to 350 and r(3) is 1 to 3, so freshness runs from 51 + 365 = 416 to 1050 + 365 = 1415.
  w.gimmick_freshness = static_cast<int16_t>(a * r(3) + 365);
  const int n = r(19);
  // A draw of 1 to 19 maps to eight nationalities: 1 gives 0, 2 to 9 give 1, 10 gives 2, 11 gives
  // 3, 12 to 14 give 4, 15 gives 5, 16 and 17 give 6, and 18 and 19 give 7.
  w.nationality = n == 1 ? 0 : n <= 9 ? 1 : n == 10 ? 2 : n == 11 ? 3 : n <= 14 ? 4 : n == 15 ? 5 : n <= 17 ? 6 : 7;
  w.menacing = r(10) >= 9 ? -1 : 0;
  w.fonz_factor = r(100) >= 96 ? -1 : 0;

  Expected e{};
  // A draw of 1 to 5 gives a heavy brawler, 6 to 8 a light flyer, and 9 or 10 a technician whose
  // weight needs one more draw.
  const int pr = r(10);
  if (pr <= 5) {
    e.profile = brawler;
    w.weight = "H";
    w.high_spots = r(6) == 1 ? -1 : 0;
  } else if (pr <= 8) {
    e.profile = flyer;
    w.weight = "L";
    w.high_spots = r(3) <= 2 ? -1 : 0;
  } else {
    e.profile = technician;
    w.weight = r(2) == 1 ? "H" : "L";
    w.high_spots = r(4) <= 2 ? -1 : 0;
  }
  // main points at the profile's own skill, which gets the higher range below.
  int16_t* main = e.profile == brawler ? &w.brawl : e.profile == flyer ? &w.speed : &w.tech;
  if (!rookie) {
    // r(25) gives tier 1 for 1, tier 2 for 2 to 17 and tier 3 for 18 to 25.
    const int t = r(25);
    e.tier = t == 1 ? 1 : t <= 17 ? 2 : 3;
    const bool b = e.profile == brawler;
    if (e.tier == 1) w.over = b ? 30 + r(10) : 55 + r(25);
    if (e.tier == 2) w.over = b ? 15 + r(15) : 40 + r(25);
    if (e.tier == 3) w.over = b ? r(15) : r(25);
    // The r(5) draw is made only for tier 3, where 1 in 5 get position 50 and the rest position 6.
    w.position = {int16_t(e.tier == 1 ? 2 : e.tier == 2 ? 4 : (r(5) == 1 ? 50 : 6)), 0, 0};
    w.wage = e.tier == 1 ? 20 : e.tier == 2 ? 10 : 5;
    // The skills are always drawn in the order brawl, tech, speed, whichever of them is main.
    for (int16_t* skill : {&w.brawl, &w.tech, &w.speed}) {
      if (e.tier == 1) *skill = skill == main ? 60 + r(30) : r(40);
      if (e.tier == 2) *skill = skill == main ? 25 + r(30) : r(20);
      if (e.tier == 3) *skill = skill == main ? 15 + r(20) : r(5);
    }
  } else {
    const bool b = e.profile == brawler;
    if (rookie_grade == 1) w.over = b ? 20 + r(10) : 10 + r(20);
    if (rookie_grade == 2) w.over = 15 + r(15);
    if (rookie_grade == 3) w.over = r(15);
    if (rookie_grade == 1) *main = 50 + r(30);
    if (rookie_grade == 2) *main = 25 + r(30);
    if (rookie_grade == 3) *main = 15 + r(20);
    // Each non-main skill of a rookie is drawn with 40, 20 or 5 sides by grade.
    const int other_sides = rookie_grade == 1 ? 40 : rookie_grade == 2 ? 20 : 5;
    for (int16_t* skill : {&w.brawl, &w.tech, &w.speed})
      if (skill != main) *skill = r(other_sides);
  }
  expect_finisher(w.finisher1_type, e.profile);
  expect_finisher(w.finisher2_type, e.profile);
  if (!rookie && w.charisma > 70) {
    // For example, a top brawler's 31 to 40 over rises to 51 to 60, while a top flyer's 56 to 80
    // rises past 75 and is set to 55. Position 50 is never lifted.
    if (w.position[0] == 2 && (w.over += 20) > 75) w.over = 55;
    if (w.position[0] == 4 && (w.over += 10) > 65) w.over = 50;
    if (w.position[0] == 6 && (w.over += 5) > 45) w.over = 45;
  }

  w.birth_month = r(12);
  w.contract = rookie ? "Opn" : "Non";
  w.status = "Nor";
  // Rookies join the player's promotion at once; other workers start with employer 0.
  w.employer = {rookie ? player_fed_id : int16_t{0}, 0, 0};
  w.speaks = -1;
  // Rookies short-circuit past the r(2) draw and are always F.
  w.disposition = {rookie || r(2) == 1 ? "F" : "H", "F", "F"};
  w.trainer = r(35) == 1 ? -1 : 0;
  // r(20) is drawn even for a diva, who then always gets the look.
  w.superstar_look = (r(20) == 1 || w.diva) ? -1 : 0;
  w.booker = r(70) == 1 ? -1 : 0;
  w.announcer = r(70) == 1 ? -1 : 0;
  w.shooter = r(70) == 1 ? -1 : 0;
  // Rookies take 100 without any draw for condition, morale and opinion.
  w.condition = rookie ? 100 : 60 + r(40);
  w.morale = rookie ? 100 : 60 + r(40);
  w.player_opinion = rookie ? 100 : 70 + r(30);
  w.split = {fixed_text("None", 10), fixed_text("None", 10), fixed_text("None", 10)};
  w.over_floor = raised_over_floor(w.over, 0);
  // r(25) is drawn only when over is below 66.
  w.dev_over_cap = w.over >= 66 ? w.over : std::max(30, std::min(w.over + r(25), 70));
  e.rec = w;
  return e;
}

class WorkerCreation : public DataFolderTest {
 protected:
  // Creates one worker into an empty file with the seed and compares him
  // with the expected record; returns what was expected.
  Expected create_and_compare(uint32_t seed, int rookie_grade) {
    // Removing the file makes the new worker record 1 with id 1.
    std::filesystem::remove(file("wrestler.dat"));
    EXPECT_TRUE(open_file(wres_stem));
    seed_random(seed);
    EXPECT_TRUE(rookie_grade ? create_random_rookie(rookie_grade) : create_random_wrestler());
    close_file(wres_stem);
    // This number follows the creator's last draw; the replay must reach the same point.
    const int next = r(1000000);

    seed_random(seed);
    Expected e = expected_worker(1, rookie_grade, promo_rec.size);
    EXPECT_EQ(r(1000000), next) << "seed " << seed << ": another number of draws";
    const auto written = read_file<WrestlerRecord>("wrestler.dat");
    EXPECT_EQ(written.size(), 1u);
    if (written.empty()) return e;
    // The finisher names come from the generator's own lists, so they are copied from the written
    // record rather than predicted.
    e.rec.finisher1 = written[0].finisher1;
    e.rec.finisher2 = written[0].finisher2;
    EXPECT_EQ(written[0], e.rec) << "seed " << seed << " name " << e.rec.name;
    EXPECT_EQ(wres_rec, e.rec);
    return e;
  }
};

TEST_F(WorkerCreation, EveryFieldIsDrawnInTheGamesOrder) {
  game_date = 40000;
  std::set<std::pair<int, int>> kinds;  // profile and tier met
  int women = 0;
  for (uint32_t seed = 1; seed <= 600; ++seed) {
    const Expected e = create_and_compare(seed, 0);
    // The loop stops at the first failing seed instead of repeating the same failure 600 times.
    if (HasFailure()) return;
    kinds.insert({e.profile, e.tier});
    women += e.rec.gender == 0;
  }
  // Three profiles times three tiers gives 9 combinations.
  EXPECT_EQ(kinds.size(), 9u) << "every profile and tier should have been met";
  EXPECT_GT(women, 0);
}

TEST_F(WorkerCreation, RookiesAreDrawnInTheGamesOrderForEveryGradeAndSize) {
  player_fed_id = 4;
  // Sizes 3 and 6 both take the wage of 10.
  for (int16_t size : {1, 2, 3, 6}) {
    promo_rec.size = size;
    for (int grade = 1; grade <= 3; ++grade)
      for (uint32_t seed = 1; seed <= 30; ++seed) {
        const Expected e = create_and_compare(seed * 31 + static_cast<uint32_t>(grade), grade);
        if (HasFailure()) return;
      }
  }
}

TEST_F(WorkerCreation, GeneratedWorkersKeepTheirRanges) {
  game_date = 40000;
  // The highest existing id is 57, so the created workers get 58 onward.
  write_file<WrestlerRecord>("wrestler.dat", {worker(57, "Kept Worker"), worker(3, "Other Worker")});
  ASSERT_TRUE(open_file(wres_stem));
  seed_random(2024);
  int top_lifted = 0;
  for (int i = 0; i < 250; ++i) {
    const int32_t before = wres_count;
    ASSERT_TRUE(create_random_wrestler());
    ASSERT_EQ(wres_count, before + 1);
    // Each new worker is appended, and the buffer is left at the last record.
    ASSERT_EQ(wres_pos, wres_count);
    const WrestlerRecord& w = wres_rec;
    EXPECT_EQ(w.id, 58 + i);
    EXPECT_TRUE(w.age >= 19 && w.age <= 38);
    EXPECT_TRUE(w.gimmick_freshness >= 416 && w.gimmick_freshness <= 1415);
    EXPECT_EQ(w.gimmick_date, 0);
    EXPECT_EQ(w.last_turn_date, 0);
    if (w.diva) {
      EXPECT_EQ(w.gender, 0);
      EXPECT_EQ(w.superstar_look, -1);
    }
    if (w.charisma > 70 && w.position[0] == 2) {
      ++top_lifted;
      // Brawlers end between 51 and 60, flyers and technicians at exactly 55;
      // a lightweight is never a brawler.
      EXPECT_TRUE(w.over >= 51 && w.over <= 60) << w.over;
      if (w.weight == "L") {
        EXPECT_EQ(w.over, 55);
      }
    }
  }
  close_file(wres_stem);
  const auto all = read_file<WrestlerRecord>("wrestler.dat");
  // The 2 kept workers plus the 250 created ones make 252 records.
  ASSERT_EQ(all.size(), 252u);
  std::set<std::string> names;
  for (const auto& w : all) names.insert(trim(w.name));
  // Names must be unique across the kept and the created workers.
  EXPECT_EQ(names.size(), all.size()) << "a name was given twice";
  EXPECT_EQ(all.back(), wres_rec);
  EXPECT_GT(top_lifted, 0);
}

TEST_F(WorkerCreation, AttributesAloneKeepTheGameDate) {
  game_date = 41000;
  seed_random(1);
  wres_rec.gender = -1;
  // Unlike the full creator, which leaves gimmick_date at 0, the attributes alone stamp it with
  // game_date. With true the age is 19 to 22, and a man is never a diva.
  random_wrestler_attributes(true);
  EXPECT_EQ(wres_rec.gimmick_date, 41000);
  EXPECT_TRUE(wres_rec.age >= 19 && wres_rec.age <= 22);
  EXPECT_EQ(wres_rec.diva, 0);
}

TEST_F(WorkerCreation, ATakenNameIsRedrawnInBothParts) {
  seed_random(77);
  // The draws follow the creator's order of surname then first name, twice over, to predict the
  // first name and the redrawn one.
  const int s1 = r(300), f1 = r(303), s2 = r(300), f2 = r(303);
  const std::string taken = std::string(wrestler_first_names[f1 - 1]) + " " + std::string(surnames[s1 - 1]);
  const std::string second = std::string(wrestler_first_names[f2 - 1]) + " " + std::string(surnames[s2 - 1]);
  ASSERT_NE(taken, second);

  // The stored name has leading blanks yet still blocks the first draw, so stored names are
  // trimmed before they are compared.
  write_file<WrestlerRecord>("wrestler.dat", {worker(5, "  " + taken)});
  ASSERT_TRUE(open_file(wres_stem));
  seed_random(77);
  ASSERT_TRUE(create_random_wrestler());
  EXPECT_EQ(trim(wres_rec.name), second);
  EXPECT_EQ(trim(wres_rec.short_name), std::string(surnames[s2 - 1]).substr(0, 10));
  close_file(wres_stem);

  // A name that differs only in letter case is free.
  write_file<WrestlerRecord>("wrestler.dat", {worker(5, to_upper(taken))});
  ASSERT_TRUE(open_file(wres_stem));
  EXPECT_TRUE(wrestler_name_free(taken));
  // Letter case counts but a trailing blank does not: the upper-case name with a blank added is
  // taken.
  EXPECT_FALSE(wrestler_name_free(to_upper(taken) + " "));
  seed_random(77);
  ASSERT_TRUE(create_random_wrestler());
  EXPECT_EQ(trim(wres_rec.name), taken);
  close_file(wres_stem);
}

// ---- Next ids ------------------------------------------------------------------------

TEST_F(WorkerCreation, NextIdIsOneAboveTheHighestWhateverTheOrder) {
  struct Case {
    std::vector<int16_t> ids;
    int16_t next;
  };
  // An empty file gives 1, ids of 0 and below give 1, and with 32767 taken there is no room above,
  // so the lowest free id (3) is used.
  const Case cases[] = {
      {{}, 1},
      {{57, 3, 20}, 58},
      {{-4, 0}, 1},
      {{1, 2, 4, 32767}, 3},  // no room above: the lowest free id
  };
  for (const auto& c : cases) {
    std::vector<WrestlerRecord> workers;
    std::vector<StaffRecord> staff;
    for (int16_t id : c.ids) {
      workers.push_back(worker(id, "W" + std::to_string(id)));
      staff.push_back(StaffRecord{});
      staff.back().id = id;
    }
    write_file("wrestler.dat", workers);
    write_file("staff.dat", staff);
    ASSERT_TRUE(open_file(wres_stem));
    ASSERT_TRUE(open_file(staff_stem));
    wres_rec = worker(999, "Under Construction");
    EXPECT_EQ(next_wrestler_id(), c.next);
    EXPECT_EQ(next_staff_id(), c.next);
    // The id scan leaves the record being built in wres_rec untouched.
    EXPECT_EQ(wres_rec, worker(999, "Under Construction")) << "the scan kept its own record";
    close_file(wres_stem);
    close_file(staff_stem);
  }
}

// ---- Staff ---------------------------------------------------------------------------

StaffRecord expected_staff(int16_t id, int16_t role) {
  StaffRecord s;
  // Staff draw the first name before the surname, the reverse of workers.
  const int first = r(194);
  const std::string surname(surnames[r(300) - 1]);
  s.name = fixed_text(std::string(staff_first_names[first - 1]) + " " + surname, 25);
  s.id = id;
  s.picture = fixed_text("Unknown.jpg", 20);
  s.version = "4";
  s.age = 20 + r(40);
  s.backstage = 30 + r(65);
  // More sides push the draw towards the lowest band: role 8 has 18 sides, so tiers 9 to 18 (10 of
  // 18) take wage 5.
  const int sides = role == 4 || role == 5 ? 12 : role == 6 ? 15 : role == 8 ? 18 : 10;
  const int tier = r(sides);
  s.role = role;
  // Bands: 1 and 2 give wage 40 and talent 76 to 99, 3 to 5 give 25 and 51 to 85, 6 to 8 give 15
  // and 31 to 65, and the rest give 5 and 11 to 35.
  if (tier <= 2) {
    s.wage = 40;
    s.talent = 75 + r(24);
  } else if (tier <= 5) {
    s.wage = 25;
    s.talent = 50 + r(35);
  } else if (tier <= 8) {
    s.wage = 15;
    s.talent = 30 + r(35);
  } else {
    s.wage = 5;
    s.talent = 10 + r(25);
  }
  // For role 1 the band draw still happens, and the wage is then replaced by 1 to 6.
  if (role == 1) s.wage = r(6);
  // Staff first names above index 161 are women's.
  s.gender = first > 161 ? 0 : -1;
  s.birth_month = r(12);
  s.contract = "Non";
  // Role 2 becomes a booker on 1 in 5, every other role on 1 in 35.
  s.booker = (role == 2 ? r(5) : r(35)) == 1 ? -1 : 0;
  s.morale = 60 + r(40);
  s.player_opinion = 70 + r(30);
  return s;
}

TEST_F(WorkerCreation, StaffOfEveryRoleAreDrawnInTheGamesOrder) {
  std::set<int32_t> preferences;
  for (int16_t role = 1; role <= 8; ++role)
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      std::filesystem::remove(file("staff.dat"));
      ASSERT_TRUE(open_file(staff_stem));
      seed_random(seed * 8 + static_cast<uint32_t>(role));
      ASSERT_TRUE(create_random_staff(role));
      EXPECT_EQ(staff_count, 1);
      close_file(staff_stem);
      const int next = r(1000000);

      seed_random(seed * 8 + static_cast<uint32_t>(role));
      const StaffRecord e = expected_staff(1, role);
      ASSERT_EQ(r(1000000), next) << "role " << role << ": another number of draws";
      ASSERT_EQ(staff_rec, e) << "role " << role << " seed " << seed;
      ASSERT_EQ(read_file<StaffRecord>("staff.dat"), std::vector<StaffRecord>{e});
      if (role == 1) preferences.insert(staff_rec.wage);
    }
  // Over 40 seeds, every role-1 wage from 1 to 6 must appear.
  EXPECT_EQ(preferences, (std::set<int32_t>{1, 2, 3, 4, 5, 6}));
}

TEST_F(WorkerCreation, ATakenStaffNameIsRedrawn) {
  seed_random(12);
  const int f1 = r(194), s1 = r(300), f2 = r(194), s2 = r(300);
  StaffRecord holder;
  holder.id = 9;
  holder.name = fixed_text(std::string(staff_first_names[f1 - 1]) + " " + std::string(surnames[s1 - 1]), 25);
  write_file<StaffRecord>("staff.dat", {holder});
  ASSERT_TRUE(open_file(staff_stem));
  seed_random(12);
  ASSERT_TRUE(create_random_staff(3));
  EXPECT_EQ(trim(staff_rec.name), std::string(staff_first_names[f2 - 1]) + " " + std::string(surnames[s2 - 1]));
  // The existing staff member has id 9, so the new one gets 10.
  EXPECT_EQ(staff_rec.id, 10);
  EXPECT_EQ(staff_count, 2);
  close_file(staff_stem);
}

}  // namespace
}  // namespace test_worker_generation
}  // namespace common_routines_test
