// The computer promotions' staff: the ideal numbers and talent bounds, hiring
// from the day's sample with its contract, wage and morale, firing the
// surplus in its order with the seats the fired held, and the news filters.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/text.h"
#include "simulation/day_steps.h"
#include "simulation/rival_staff.h"
#include "tests/support/industry_step_fixture.h"
#include "tests/support/random_draws.h"

namespace test_rival_staff {
using namespace core;
using namespace industry_step_fixture;

namespace {

constexpr int16_t rival = 3;

using RivalStaffTest = IndustryStepTest;

std::vector<std::pair<int, int>> draws(int count, int range, int value) {
  return std::vector<std::pair<int, int>>(static_cast<std::size_t>(count), {range, value});
}

// ---- Tables ----------------------------------------------------------------------------

TEST(RivalStaffTables, TheIdealNumbersHoldForEveryRoleAndSize) {
  // Roles 2 Announcer to 8 Trainer; Global to Backyard.
  const std::array<std::array<int16_t, 6>, 7> table{{
      {5, 4, 3, 2, 1, 0},
      {4, 3, 2, 1, 1, 1},
      {4, 4, 3, 1, 0, 0},
      {2, 2, 1, 1, 0, 0},
      {3, 2, 1, 1, 0, 0},
      {4, 3, 2, 1, 0, 0},
      {2, 1, 1, 1, 0, 0},
  }};
  for (int16_t role = 2; role <= 8; ++role) {
    for (int16_t size = 1; size <= 6; ++size) {
      EXPECT_EQ(ideal_staff_count(role, size), table[static_cast<std::size_t>(role - 2)][static_cast<std::size_t>(size - 1)])
          << "role " << role << " size " << size;
    }
  }
  int global = 0;
  for (int16_t role = 2; role <= 8; ++role) global += ideal_staff_count(role, 1);
  EXPECT_EQ(global, 24);
  for (auto [role, size] : std::vector<std::pair<int16_t, int16_t>>{{1, 1}, {9, 1}, {0, 2}, {3, 0}, {3, 7}})
    EXPECT_EQ(ideal_staff_count(role, size), 0) << "role " << role << " size " << size;
}

TEST(RivalStaffTables, TheTalentBoundsHoldForEverySize) {
  const std::array<std::pair<int16_t, int16_t>, 6> bounds{{{70, 100}, {40, 100}, {30, 80}, {15, 60}, {0, 40}, {0, 20}}};
  for (int16_t size = 1; size <= 6; ++size) {
    const TalentBounds b = staff_talent_bounds(size);
    EXPECT_EQ(b.above, bounds[static_cast<std::size_t>(size - 1)].first) << "size " << size;
    EXPECT_EQ(b.at_most, bounds[static_cast<std::size_t>(size - 1)].second) << "size " << size;
  }
  EXPECT_LT(staff_talent_bounds(0).at_most, staff_talent_bounds(0).above);
}

// ---- Hiring ------------------------------------------------------------------------------

// A promotion of each size without staff samples four free referees, all
// drawn: the one just below the bounds and the one just above them are never
// hired, the best within them is, on the size's contract, wage and morale.
TEST_F(RivalStaffTest, AHireTakesTheBestWithinTheSizesBoundsOnTheSizesTerms) {
  struct Case {
    int16_t size;
    int16_t months_range, months_base;
    const char* contract;
    int32_t wage;  // from 98
  };
  const std::vector<Case> cases{
      {1, 10, 12, "Wri", 100}, {2, 8, 6, "Non", 100}, {3, 8, 6, "Non", 100},
      {4, 4, 4, "Non", 99},    {5, 4, 4, "Non", 98},  {6, 4, 4, "Non", 98},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("size " + std::to_string(c.size));
    const TalentBounds b = staff_talent_bounds(c.size);
    write_file("promos.dat", std::vector<PromotionRecord>{promotion(rival, "RIV", c.size)});
    std::vector<StaffRecord> pool{staff(1, "Below Bound", 3, 0, b.above), staff(2, "Just Inside", 3, 0, b.above + 1),
                                  staff(3, "At The Top", 3, 0, b.at_most),
                                  staff(4, "Above Bound", 3, 0, static_cast<int16_t>(b.at_most + 1))};
    for (StaffRecord& s : pool) {
      s.wage = 98;
      s.morale = 90;
    }
    write_file("staff.dat", pool);
    // An attempt for the announcers comes first where the size wants any.
    std::vector<std::pair<int, int>> forced = draws(ideal_staff_count(2, c.size) > 0 ? 4 : 0, 5, 0);
    const auto all_drawn = draws(4, 5, 1);
    forced.insert(forced.end(), all_drawn.begin(), all_drawn.end());
    forced.push_back({c.months_range, c.months_range});
    seed_random(seed_giving(forced));

    ASSERT_TRUE(daily_cpu_staff_hiring());
    const StaffRecord top = staff_member(3);
    EXPECT_EQ(top.employer, rival);
    EXPECT_EQ(top.contract_months, c.months_base + c.months_range);
    EXPECT_EQ(trim(top.contract), c.contract);
    EXPECT_EQ(top.wage, c.wage);
    EXPECT_EQ(top.morale, 100);
    EXPECT_EQ(staff_member(1).employer, 0);
    EXPECT_EQ(staff_member(4).employer, 0);
    EXPECT_EQ(inbox_texts().at(0), "RIV have signed staff member At The Top!");
    std::filesystem::remove(game_.path() / "s1" / "news.dat");
  }
}

// Two free referees of equal talent both drawn: the earlier is hired, his
// morale 20 higher. His news goes by the option for hirings, whatever the
// option for departures says.
TEST_F(RivalStaffTest, OfTwoEqualCandidatesTheEarlierIsHiredAndTheNewsFollowsTheHireOption) {
  struct Case {
    int16_t hire_option, leave_option;
    bool news;
  };
  for (const Case& c : {Case{mail_option::always, mail_option::never, true},
                        Case{mail_option::never, mail_option::always, false}}) {
    SCOPED_TRACE("hire option " + std::to_string(c.hire_option));
    gameinfo_rec.mail_staff_hire = c.hire_option;
    gameinfo_rec.mail_staff_leave = c.leave_option;
    write_file("promos.dat", std::vector<PromotionRecord>{promotion(rival, "BYD", 6)});
    write_file("staff.dat", std::vector<StaffRecord>{staff(1, "First Ref", 3, 0, 15), staff(2, "Second Ref", 3, 0, 15)});
    std::filesystem::remove(game_.path() / "s1" / "news.dat");
    seed_random(seed_giving({{5, 1}, {5, 1}, {4, 1}}));
    ASSERT_TRUE(daily_cpu_staff_hiring());
    const StaffRecord hired = staff_member(1);
    EXPECT_EQ(hired.employer, rival);
    EXPECT_EQ(hired.morale, 70) << "from 50";
    EXPECT_EQ(staff_member(2).employer, 0);
    EXPECT_EQ(inbox_texts(), c.news ? std::vector<std::string>{"BYD have signed staff member First Ref!"}
                                    : std::vector<std::string>{});
  }
}

// Free staff of the right role and talent are there, but the sample of the
// day left every one of them out: nobody is hired, and the step is done.
TEST_F(RivalStaffTest, ASampleWithoutACandidateHiresNobody) {
  write_file("promos.dat", std::vector<PromotionRecord>{promotion(rival, "RIV", 6)});
  write_file("staff.dat", std::vector<StaffRecord>{staff(1, "First Ref", 3, 0, 10), staff(2, "Second Ref", 3, 0, 12)});
  const uint32_t seed = seed_giving({{5, 2}, {5, 5}});
  seed_random(seed);
  ASSERT_TRUE(daily_cpu_staff_hiring());
  EXPECT_EQ(staff_member(1).employer, 0);
  EXPECT_EQ(staff_member(2).employer, 0);
  EXPECT_TRUE(drawn_since(seed, 2));
  EXPECT_TRUE(inbox().empty());
}

// ---- Firing ------------------------------------------------------------------------------

// A Backyard promotion keeps one referee and nobody else, all on one day:
// the least talented go first, the later of two equals before the earlier,
// an unsackable one last. Owners are not its business, nor is the player's
// promotion.
TEST_F(RivalStaffTest, ABackyardPromotionFiresAllButOneRefereeInOneDay) {
  write_file("promos.dat", std::vector<PromotionRecord>{promotion(rival, "BYD", 6), promotion(player, "MINE", 6)});
  StaffRecord keeper = staff(1, "Iron Ref", 3, rival, 20);
  keeper.unsackable = flag_true;
  StaffRecord fired_low = staff(4, "Low Ref", 3, rival, 30);
  fired_low.morale = 10;
  write_file("staff.dat", std::vector<StaffRecord>{
                              keeper, staff(2, "Tall Ref", 3, rival, 60), staff(3, "Early Ref", 3, rival, 30),
                              fired_low, staff(5, "Voice", 2, rival, 90), staff(6, "Pen", 6, rival, 5),
                              staff(7, "Boss", 1, rival, 50), staff(8, "My Writer", 6, player, 50)});
  seed_random(1);
  ASSERT_TRUE(daily_cpu_staff_hiring());

  EXPECT_EQ(inbox_texts(), (std::vector<std::string>{
                               "BYD have fired staff member Voice!", "BYD have fired staff member Low Ref!",
                               "BYD have fired staff member Early Ref!", "BYD have fired staff member Tall Ref!",
                               "BYD have fired staff member Pen!"}));
  EXPECT_EQ(inbox().at(0), "BYD News | BYD have fired staff member Voice! | BYD.jpg");
  EXPECT_EQ(staff_member(1).employer, rival);
  EXPECT_EQ(staff_member(7).employer, rival);
  EXPECT_EQ(staff_member(8).employer, player);
  const StaffRecord low = staff_member(4);
  EXPECT_EQ(low.employer, 0);
  EXPECT_EQ(trim(low.contract), "Non");
  EXPECT_EQ(low.contract_months, 0);
  EXPECT_EQ(low.morale, 0);
  EXPECT_EQ(staff_member(2).morale, 30);
}

// Two unsackable referees too many: the later record goes.
TEST_F(RivalStaffTest, AmongUnsackableStaffTheLaterRecordGoesAndLosesTheFlag) {
  write_file("promos.dat", std::vector<PromotionRecord>{promotion(rival, "BYD", 6)});
  std::vector<StaffRecord> refs{staff(1, "Old Ref", 3, rival, 90), staff(2, "New Ref", 3, rival, 10)};
  for (StaffRecord& s : refs) {
    s.unsackable = flag_true;
    s.contract_months = 12;
  }
  write_file("staff.dat", refs);
  ASSERT_TRUE(daily_cpu_staff_hiring());
  EXPECT_EQ(staff_member(1).employer, rival);
  const StaffRecord gone = staff_member(2);
  EXPECT_EQ(gone.employer, 0);
  EXPECT_EQ(gone.unsackable, 0);
  EXPECT_EQ(gone.contract_months, 0);
}

// A fired staff member gives up every seat he held at the promotion that
// fired him; the seats at other promotions and those held by workers stay.
TEST_F(RivalStaffTest, AFiredStaffMemberLeavesThePromotionsSeats) {
  constexpr int16_t other = 4;
  PromotionRecord backyard = promotion(rival, "BYD", 6);
  backyard.event_announcer = 5;
  backyard.event_colour = 6;
  backyard.camp_trainer = 7;
  backyard.dev_booker = 6;
  PromotionRecord elsewhere = promotion(other, "ELS", 6);
  elsewhere.event_announcer = 5;
  elsewhere.camp_trainer = 7;
  write_file("promos.dat", std::vector<PromotionRecord>{backyard, elsewhere});
  write_file("staff.dat", std::vector<StaffRecord>{staff(1, "Ref One", 3, rival, 50), staff(2, "Ref Two", 3, other, 50),
                                                   staff(5, "Voice", 2, rival, 50), staff(6, "Colour", 2, rival, 40),
                                                   staff(7, "Coach", 8, rival, 50)});
  auto show = [](const std::string& name, int16_t fed_id, int16_t announcer, int16_t colour, int16_t wrestler) {
    TvShowRecord t = TvShowRecord::new_record();
    t.name = fixed_text(name, 20);
    t.fed_id = fed_id;
    t.announcer = announcer;
    t.colour = colour;
    t.colour_is_wrestler = wrestler;
    return t;
  };
  write_file("tv.dat", std::vector<TvShowRecord>{show("Yard Hour", rival, 5, 6, 0), show("Yard Late", rival, 6, 5, -1),
                                                 show("Else Hour", other, 5, 6, 0)});
  ASSERT_TRUE(daily_cpu_staff_hiring());

  const PromotionRecord after = fed(rival);
  EXPECT_EQ(after.event_announcer, 0);
  EXPECT_EQ(after.event_colour, 0);
  EXPECT_EQ(after.camp_trainer, 0);
  EXPECT_EQ(after.dev_booker, 0);
  EXPECT_EQ(fed(other).event_announcer, 5);
  EXPECT_EQ(fed(other).camp_trainer, 7);
  const auto shows = read_file<TvShowRecord>("tv.dat");
  EXPECT_EQ(shows[0].announcer, 0);
  EXPECT_EQ(shows[0].colour, 0);
  EXPECT_EQ(shows[1].announcer, 0);
  EXPECT_EQ(shows[1].colour, 5);  // a worker with the same number
  EXPECT_EQ(shows[2].announcer, 5);
  EXPECT_EQ(shows[2].colour, 6);
}

// ---- News --------------------------------------------------------------------------------

// "Only for direct rivals or above" with a National promotion of the player:
// the Global and National promotions' hirings and firings are news, the Cult
// promotion's are not.
TEST_F(RivalStaffTest, OnlyRivalsOfThePlayersSizeOrAboveMakeStaffNews) {
  gameinfo_rec.mail_staff_hire = 1;
  gameinfo_rec.mail_staff_leave = 1;
  player_fed_size = 2;
  write_file("promos.dat", std::vector<PromotionRecord>{promotion(1, "GLO", 1), promotion(2, "NAT", 2),
                                                        promotion(rival, "CUL", 3)});
  std::vector<StaffRecord> pool;
  int16_t id = 1;
  for (int16_t fed_id : {int16_t{1}, int16_t{2}, rival}) {
    // One trainer too many for each.
    const int16_t size = fed_id == rival ? 3 : fed_id;
    for (int k = 0; k <= ideal_staff_count(8, size); ++k) {
      pool.push_back(staff(id, "Coach " + std::to_string(id), 8, fed_id, 80));
      ++id;
    }
  }
  // Within the bounds of all three sizes.
  for (int k = 0; k < 12; ++k) {
    pool.push_back(staff(id, "Free Ref " + std::to_string(k), 3, 0, 75));
    ++id;
  }
  write_file("staff.dat", pool);
  seed_random(5);
  for (int day = 0; day < 40; ++day) ASSERT_TRUE(daily_cpu_staff_hiring());

  int hired_by_cult = 0;
  for (const StaffRecord& s : read_file<StaffRecord>("staff.dat"))
    if (s.role == 3 && s.employer == rival) ++hired_by_cult;
  ASSERT_GT(hired_by_cult, 0);
  std::vector<std::string> senders;
  for (const std::string& line : inbox()) senders.push_back(line.substr(0, line.find(" | ")));
  for (const char* sender : {"GLO News", "NAT News"}) EXPECT_NE(std::count(senders.begin(), senders.end(), sender), 0);
  EXPECT_EQ(std::count(senders.begin(), senders.end(), "CUL News"), 0);
  const auto texts = inbox_texts();
  for (const char* text : {"GLO have signed staff member", "GLO have fired staff member", "NAT have signed staff member",
                           "NAT have fired staff member"}) {
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.rfind(text, 0) == 0; }))
        << text;
  }
}

// ---- In the day ----------------------------------------------------------------------------

TEST_F(RivalStaffTest, TheDayAdvanceRunsTheStaffStepEveryDay) {
  write_file("promos.dat", std::vector<PromotionRecord>{promotion(rival, "BYD", 6), promotion(player, "MINE", 4)});
  write_file("staff.dat", std::vector<StaffRecord>{staff(1, "Ref", 3, rival, 50), staff(2, "Voice", 2, rival, 50)});
  advance_with_only("daily_cpu_staff_hiring", ordinary_day);
  EXPECT_EQ(staff_member(2).employer, 0);
  EXPECT_EQ(staff_member(1).employer, rival);
}

}  // namespace
}  // namespace test_rival_staff
