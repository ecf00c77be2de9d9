// How the computer promotions judge workers: card positions, signing limits
// and tastes, who may be signed, whom they release first, the Japanese
// touring promotions' taste, and the promotion and roster look-ups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/globals.h"
#include "core/japan.h"
#include "core/rival_rosters.h"
#include "core/text.h"

namespace test_rival_rosters {
using namespace core;

namespace {

// Builds the baseline worker that every case then alters: id 1, the given popularity, age 30,
// contract "Non", a blank two-character japan code and weight "L", so each test changes only the
// fields it is about.
WrestlerRecord worker(int16_t over = 50) {
  WrestlerRecord w;
  w.id = 1;
  w.over = over;
  w.age = 30;
  w.contract = "Non";
  w.japan = "  ";
  w.weight = "L";
  w.gender = -1;
  return w;
}

// Builds a promotion from id, size and image, with initials "F" plus the id passed through
// fixed_text with width 6; the look-up test later reads promotion 4's initials back as "F4".
PromotionRecord fed(int16_t id, int16_t size, int16_t image = 50) {
  PromotionRecord p;
  p.id = id;
  p.size = size;
  p.image = image;
  p.initials = fixed_text("F" + std::to_string(id), 6);
  return p;
}

// Tests write promo_rec, wres_rec and gameinfo_rec directly, so TearDown calls reset_globals after
// each test to keep one test's workers and promotions out of the next.
class RivalRosters : public ::testing::Test {
 protected:
  void TearDown() override { reset_globals(); }
};

// Each size has five popularity thresholds. A popularity at a threshold keeps the lower position
// and one point above moves up a step: at size 1, 80 ranks 3 and 81 ranks 2. Sizes 5 and 6 start
// at 5 and 3 even at popularity 0, and sizes 0 and 7 give 0.
TEST_F(RivalRosters, CardPositionsByPopularityAndSize) {
  struct Case {
    int16_t size, over, position;
  };
  const std::vector<Case> cases = {
      // Global: 20, 40, 60, 80, 90
      {1, 20, 6}, {1, 21, 5}, {1, 40, 5}, {1, 41, 4}, {1, 60, 4}, {1, 61, 3}, {1, 80, 3}, {1, 81, 2}, {1, 90, 2},
      {1, 91, 1},
      // National: 20, 40, 55, 70, 80
      {2, 20, 6}, {2, 21, 5}, {2, 40, 5}, {2, 41, 4}, {2, 55, 4}, {2, 56, 3}, {2, 70, 3}, {2, 71, 2}, {2, 80, 2},
      {2, 81, 1},
      // Cult: 10, 20, 40, 50, 65
      {3, 10, 6}, {3, 11, 5}, {3, 20, 5}, {3, 21, 4}, {3, 40, 4}, {3, 41, 3}, {3, 50, 3}, {3, 51, 2}, {3, 65, 2},
      {3, 66, 1},
      // Regional: 10, 20, 35, 45, 55
      {4, 10, 6}, {4, 11, 5}, {4, 20, 5}, {4, 21, 4}, {4, 35, 4}, {4, 36, 3}, {4, 45, 3}, {4, 46, 2}, {4, 55, 2},
      {4, 56, 1},
      // Small: lowest Opener; 5, 10, 20, 35
      {5, 0, 5}, {5, 5, 5}, {5, 6, 4}, {5, 10, 4}, {5, 11, 3}, {5, 20, 3}, {5, 21, 2}, {5, 35, 2}, {5, 36, 1},
      // Backyard: lowest Midcard; 10, 25
      {6, 0, 3}, {6, 10, 3}, {6, 11, 2}, {6, 25, 2}, {6, 26, 1},
      // No such size
      {0, 50, 0}, {7, 50, 0},
  };
  // Size and popularity are streamed so that a failing row can be found in the table.
  for (const Case& c : cases) EXPECT_EQ(ranked_card_position(c.size, c.over), c.position) << c.size << " " << c.over;
}

// cpu_card_position reads wres_rec and promo_rec. The expected results are these. Position 25
// stays 25 even with skills of 90. Position 50 stays 50 only while brawl, tech and speed are all
// below 50; one skill at 50 gives 1. Positions 7 and 4 give 1, the main-event rank for popularity
// 91 at size 1.
TEST_F(RivalRosters, NonWrestlersAndManagersKeepTheirPlace) {
  struct Case {
    int16_t position, brawl, tech, speed, expected;
  };
  // Popularity 91 at a Global promotion ranks as Main Event.
  const std::vector<Case> cases = {
      {25, 90, 90, 90, 25}, {50, 49, 49, 49, 50}, {50, 49, 49, 50, 1}, {50, 50, 10, 10, 1},
      {7, 10, 10, 10, 1},   {4, 10, 10, 10, 1},
  };
  // Promotion 9 of size 1 is the current promotion, and it is the one the worker's second employer
  // slot names.
  promo_rec = fed(9, 1);
  for (const Case& c : cases) {
    wres_rec = worker(91);
    wres_rec.employer = {3, 9, 0};
    // The tested position sits in the second slot, the slot whose employer is promotion 9. The
    // first slot holds another promotion's entry and must not be the one read.
    wres_rec.position = {6, c.position, 0};
    wres_rec.brawl = c.brawl;
    wres_rec.tech = c.tech;
    wres_rec.speed = c.speed;
    EXPECT_EQ(cpu_card_position(), c.expected) << c.position;
  }
}

// Charisma 99 is above every skill yet ignored. Only brawl, tech and speed compete, so tech 72
// wins, and the no-argument form reads wres_rec, where speed 80 then wins.
TEST_F(RivalRosters, BestSkillIsTheLargestInRingSkill) {
  WrestlerRecord w = worker();
  w.brawl = 40;
  w.tech = 72;
  w.speed = 65;
  w.charisma = 99;
  EXPECT_EQ(best_skill(w), 72);
  wres_rec = w;
  wres_rec.speed = 80;
  EXPECT_EQ(best_skill(), 80);
}

// Rows are sizes 1 to 6 in order: highest wage, the popularity the worker must exceed, and the
// popularity he may not exceed. A size outside 1..6 has no limits.
TEST_F(RivalRosters, SigningLimitsBySize) {
  const std::vector<SigningLimits> table = {{300, 50, 100}, {100, 50, 100}, {80, 40, 80},
                                            {60, 20, 60},   {30, 5, 40},    {20, 0, 20}};
  for (int16_t size = 1; size <= 6; ++size) {
    const auto limits = signing_limits(size);
    ASSERT_TRUE(limits.has_value());
    const SigningLimits& want = table[static_cast<std::size_t>(size - 1)];
    EXPECT_EQ(limits->highest_wage, want.highest_wage) << size;
    EXPECT_EQ(limits->over_above, want.over_above) << size;
    EXPECT_EQ(limits->over_at_most, want.over_at_most) << size;
  }
  EXPECT_FALSE(signing_limits(0).has_value());
  EXPECT_FALSE(signing_limits(7).has_value());

  struct Case {
    int16_t over, wage, age;
    bool within;
  };
  // Cult rows trace size 3's limits {80, 40, 80}. Popularity must be above 40 and at most 80, wage
  // at most 80, and age at least 18.
  const std::vector<Case> cult = {{40, 50, 30, false}, {41, 50, 30, true}, {80, 50, 30, true}, {81, 50, 30, false},
                                  {60, 80, 30, true},  {60, 81, 30, false}, {60, 50, 18, true}, {60, 50, 17, false}};
  for (const Case& c : cult) {
    WrestlerRecord w = worker(c.over);
    w.wage = c.wage;
    w.age = c.age;
    EXPECT_EQ(within_signing_limits(3, w), c.within) << c.over << " " << c.wage << " " << c.age;
  }
}

// The taste scores are worked from popularity 60, best skill 70 (brawl), charisma 80 and age 40.
// The Normal score is (2×60 + 70)/3 = 63, and preferences 0, 5 (no diva) and 9 all give it.
TEST_F(RivalRosters, OwnersScoreWorkersByTheirTaste) {
  WrestlerRecord w = worker(60);
  w.brawl = 70;
  w.tech = 50;
  w.speed = 40;
  w.charisma = 80;
  w.age = 40;
  struct Case {
    int16_t preference;
    int score;
  };
  const std::vector<Case> cases = {
      {0, (120 + 70) / 3},
      {1, (210 + 60) / 4},
      {2, (120 + 70) / 4},
      {3, (150 + 60) / 4},
      {4, (160 + 120 + 70) / 5},
      {5, ((120 + 70) / 3)},                  // a man who is no diva
      {6, (((140 + 60) / 3) + 100) / 2},      // over 35 only
      {7, ((50 + 70) / 2) / 2},               // no shooter
      {9, (120 + 70) / 3},                    // an unknown preference is Normal
  };
  for (const Case& c : cases) EXPECT_EQ(preference_score(w, c.preference), c.score) << c.preference;

  // The diva expectation is (63 + 300)/4 = 90, then (90 + 50)/2 = 70. The 46-year-old gets (66 +
  // 200)/3 = 88, then (88 + 100)/2 = 94. The shooter gets (60 + 200)/3 = 86.
  WrestlerRecord diva = w;
  diva.diva = -1;
  diva.gender = 0;
  EXPECT_EQ(preference_score(diva, 5), (((63 + 300) / 4) + 50) / 2);
  WrestlerRecord veteran = w;
  veteran.age = 46;
  EXPECT_EQ(preference_score(veteran, 6), ((66 + 200) / 3 + 100) / 2);
  WrestlerRecord shooter = w;
  shooter.shooter = -1;
  EXPECT_EQ(preference_score(shooter, 7), (60 + 200) / 3);

  struct Home {
    int16_t nationality, base;
    int bonus;
  };
  // A home bonus comes only from the matching pairs: nationality 4 with base 2 gives 40, and
  // nationality 7 with base 3 gives 50. Swapped pairs and base 1 give 0.
  for (const Home& h : std::vector<Home>{{4, 2, 40}, {7, 3, 50}, {4, 3, 0}, {7, 2, 0}, {1, 1, 0}, {4, 1, 0}}) {
    WrestlerRecord local = w;
    local.nationality = h.nationality;
    EXPECT_EQ(home_bonus(local, h.base), h.bonus) << h.nationality << " " << h.base;
  }
}

// Promotions: 1 Global (550), 2 National (450), 3 Cult (350), 4 Regional
// (250), 5 Small (150), 6 Small (150); the signing one is 20.
class WhoMaySign : public RivalRosters {
 protected:
  // Seven promotions go into feds_, and promotion 20, the size-3 signer, is also made the current
  // promotion in promo_rec. Statuses such as 350 are read back through the directory rather than
  // set here.
  void SetUp() override {
    feds_.use({fed(1, 1), fed(2, 2), fed(3, 3), fed(4, 4), fed(5, 5), fed(6, 5), fed(20, 3)});
    promo_rec = fed(20, 3);
  }
  // Resets wres_rec to the baseline worker, then applies the contract, three employer slots and
  // japan code before asking cpu_can_sign with the signer's size and status.
  bool may_sign(const std::string& contract, std::array<int16_t, 3> employers, int16_t size, int16_t status,
                const std::string& japan = "  ") {
    wres_rec = worker();
    wres_rec.contract = contract;
    wres_rec.employer = employers;
    wres_rec.japan = japan;
    return cpu_can_sign(feds_, size, status);
  }
  FedDirectory feds_;
};

// The rows give these rules. A written contract is refused. So is an open contract whose employers
// already include promotion 20. When all three slots are full, the status must be strictly above
// the weakest employer's (151 signs, 150 does not). A national signer with a free slot must beat
// the best employer (351 against 350). A Japanese-coded worker is refused to the global signer and
// to a national signer when a national or global promotion employs him. An unknown contract is
// refused.
TEST_F(WhoMaySign, ByContractEmployersAndStanding) {
  struct Case {
    const char* what;
    std::string contract;
    std::array<int16_t, 3> employers;
    int16_t size, status;
    std::string japan;
    bool may;
  };
  const std::vector<Case> cases = {
      {"free", "Non", {0, 0, 0}, 3, 350, "  ", true},
      {"written, never", "Wri", {5, 0, 0}, 1, 590, "  ", false},
      {"open with X already", "Opn", {20, 0, 0}, 3, 350, "  ", false},
      {"open, not full, cult", "Opn", {1, 0, 0}, 3, 350, "  ", true},
      {"full, beats the weakest", "Opn", {1, 5, 4}, 3, 151, "  ", true},
      {"full, ties the weakest", "Opn", {1, 5, 4}, 3, 150, "  ", false},
      {"national beats every employer", "Opn", {3, 4, 0}, 2, 351, "  ", true},
      {"national ties the best", "Opn", {3, 4, 0}, 2, 350, "  ", false},
      {"national, full, beats only the weakest", "Opn", {3, 4, 5}, 2, 151, "  ", true},
      {"national, full, ties the weakest", "Opn", {3, 4, 5}, 2, 150, "  ", false},
      {"national, full, beats all", "Opn", {3, 4, 5}, 2, 351, "  ", true},
      {"global never takes a Japanese regular", "Non", {0, 0, 0}, 1, 590, "NO", false},
      {"national takes a free Japanese regular", "Non", {0, 0, 0}, 2, 450, "NO", true},
      {"national, Japanese with a cult employer", "Opn", {3, 0, 0}, 2, 450, "NJ", true},
      {"national, Japanese, ties his best employer", "Opn", {3, 5, 0}, 2, 350, "NJ", false},
      {"national, Japanese, full, beats only the weakest", "Opn", {3, 4, 5}, 2, 151, "NJ", true},
      {"national, Japanese with a national employer", "Opn", {2, 0, 0}, 2, 499, "NJ", false},
      {"national, Japanese with a global employer", "Opn", {0, 1, 0}, 2, 600, "NJ", false},
      {"cult, Japanese, full, beats the weakest", "Opn", {1, 2, 5}, 3, 151, "AJ", true},
      {"unknown contract", "Xyz", {0, 0, 0}, 3, 350, "  ", false},
  };
  // `what` names the failing row.
  for (const Case& c : cases) EXPECT_EQ(may_sign(c.contract, c.employers, c.size, c.status, c.japan), c.may) << c.what;
}

// weakest_slot returns the index of the lowest-status employer. In {3, 5, 6} promotions 5 and 6
// both have size 5 and tie, so the earlier slot, 1, is returned; in {2, 1, 4}, promotion 4 at 250
// is lowest, slot 2.
TEST_F(WhoMaySign, TheWeakestEmployerIsTheEarlierOnATie) {
  WrestlerRecord w = worker();
  w.employer = {3, 5, 6};
  EXPECT_EQ(weakest_slot(feds_, w), 1u);
  w.employer = {5, 6, 3};
  EXPECT_EQ(weakest_slot(feds_, w), 0u);
  w.employer = {2, 1, 4};
  EXPECT_EQ(weakest_slot(feds_, w), 2u);
}

// Ids absent from the directory (0 and 77) give size 100, status 0 and empty initials. Status 0 is
// below that of every registered promotion here, while a registered id returns its own size,
// status and initials.
TEST_F(WhoMaySign, MissingPromotionsLookNeutral) {
  EXPECT_EQ(feds_.fed_size_open(0), 100);
  EXPECT_EQ(feds_.fed_status_open(0), 0);
  EXPECT_EQ(feds_.fed_size_open(77), 100);
  EXPECT_EQ(feds_.fed_status_open(77), 0);
  EXPECT_EQ(feds_.fed_initials_open(77), "");
  EXPECT_EQ(feds_.fed_size_open(4), 4);
  EXPECT_EQ(feds_.fed_status_open(4), 250);
  EXPECT_EQ(feds_.fed_initials_open(4), "F4");
}

// An empty (0) slot copies the last non-zero other slot: {0, 12, 30} fills slot 0 with 30, and {0,
// 12, 0} fills slot 2 with 12. A slot that already holds 5 is left alone.
TEST_F(RivalRosters, AnEmptyGimmickTakesTheLastOtherOne) {
  WrestlerRecord w = worker();
  w.gimmick = {0, 12, 30};
  fill_gimmick(w, 0);
  EXPECT_EQ(w.gimmick[0], 30);
  w.gimmick = {0, 12, 0};
  fill_gimmick(w, 2);
  EXPECT_EQ(w.gimmick[2], 12);
  w.gimmick = {5, 12, 30};
  fill_gimmick(w, 0);
  EXPECT_EQ(w.gimmick[0], 5);
}

// Worker 0 names promotion 4 twice but counts once, and worker 2 counts for 5 from its third slot.
// change takes the old and new record: moving slot 0 from 4 to 6 drops 4 to 1 and raises 6 to 1,
// while 5 keeps 2 because slot 1 is unchanged.
TEST_F(RivalRosters, RosterCountsCountEachWorkerOncePerPromotion) {
  std::vector<WrestlerRecord> workers(3, worker());
  workers[0].employer = {4, 4, 0};
  workers[1].employer = {4, 5, 0};
  workers[2].employer = {0, 0, 5};
  RosterCounts counts;
  counts.count(workers);
  EXPECT_EQ(counts.fed_roster_count(4), 2);
  EXPECT_EQ(counts.fed_roster_count(5), 2);
  EXPECT_EQ(counts.fed_roster_count(0), 0);
  WrestlerRecord moved = workers[1];
  moved.employer = {6, 5, 0};
  counts.change(workers[1], moved);
  EXPECT_EQ(counts.fed_roster_count(4), 1);
  EXPECT_EQ(counts.fed_roster_count(6), 1);
  EXPECT_EQ(counts.fed_roster_count(5), 2);
}

// A wrestler's value is (3×60 + 2×70)/5 = 64. Position 7 and an open contract each cost 50, and
// together they cost 100. A manager (position 50) uses 2×50 charisma instead, giving (100 + 180)/5
// = 56. An unsackable worker is 101 even with both penalties.
TEST_F(RivalRosters, KeepValuesPutTheLeastWantedFirst) {
  struct Case {
    const char* what;
    int16_t position;
    std::string contract;
    int16_t unsackable;
    int value;
  };
  // Popularity 60, best skill 70, charisma 50.
  const int wrestler = (180 + 140) / 5;
  const std::vector<Case> cases = {
      {"wrestler", 3, "Wri", 0, wrestler},
      {"development", 7, "Wri", 0, wrestler - 50},
      {"open contract", 3, "Opn", 0, wrestler - 50},
      {"both", 7, "Opn", 0, wrestler - 100},
      {"manager", 50, "Wri", 0, (100 + 180) / 5},
      {"unsackable", 7, "Opn", -1, 101},
  };
  for (const Case& c : cases) {
    WrestlerRecord w = worker(60);
    w.brawl = 70;
    w.charisma = 50;
    // Promotion 8 is in the second employer slot, and the case's position goes into the same slot
    // of position.
    w.employer = {0, 8, 0};
    w.position = {1, c.position, 0};
    w.contract = c.contract;
    w.unsackable = c.unsackable;
    EXPECT_EQ(keep_value(w, 8), c.value) << c.what;
  }
  // Charisma 90 against brawl 40: the expected (180 + 180)/5 = 72 uses 2×90 charisma in place of
  // 2×40 skill. Promotion 8 is in the first slot here, and position is left at the baseline.
  WrestlerRecord charismatic = worker(60);
  charismatic.brawl = 40;
  charismatic.charisma = 90;
  charismatic.employer = {8, 0, 0};
  EXPECT_EQ(keep_value(charismatic, 8), (180 + 180) / 5);
}

// Base ceilings at money 0 run 180, 89, 67, 45, 30 for sizes 2 to 6. Money above 10,000,000 adds
// 20 and above 20,000,000 adds 40 (size 4: 67, 87, 107). Size 2 reaches 240 above 30,000,000, and
// from 40,000,000 it has no ceiling. Size 1 never has one, and negative money at size 6 still
// gives 30.
TEST_F(RivalRosters, WageCeilingsBySizeAndMoney) {
  struct Case {
    int16_t size;
    int32_t money;
    int ceiling;  // -1: no wage releases
  };
  const std::vector<Case> cases = {
      {2, 0, 180},         {3, 0, 89},          {4, 0, 67},          {5, 0, 45},          {6, 0, 30},
      {4, 10000000, 67},   {4, 10000001, 87},   {4, 15000000, 87},   {4, 20000001, 107},  {2, 30000001, 240},
      {2, 39999999, 240},  {2, 40000000, -1},   {1, 0, -1},          {6, -5000000, 30},
  };
  for (const Case& c : cases) {
    const auto ceiling = release_wage_ceiling(c.size, c.money);
    // value_or(-1) turns "no wage releases" into the table's -1.
    EXPECT_EQ(ceiling.value_or(-1), c.ceiling) << c.size << " " << c.money;
  }
}

TEST_F(RivalRosters, TheShortlistNamesWorkers) {
  // The shortlist is cleared and id 33 placed at index 14. The look-up matches by value, so 33 is
  // found and 34 is not. Id 0 is also not found, even though every cleared entry holds 0.
  gameinfo_rec.shortlist = {};
  gameinfo_rec.shortlist[14] = 33;
  EXPECT_TRUE(on_shortlist(33));
  EXPECT_FALSE(on_shortlist(34));
  EXPECT_FALSE(on_shortlist(0));
}

// ---- Japan --------------------------------------------------------------------------

TEST_F(RivalRosters, EachTouringPromotionAnnouncesOnTheFirstOfItsMonth) {
  struct Case {
    int month;
    const char* code;
    int size;
    const char* logo;
  };
  // Each row pairs a code with its month, roster size and logo. Each roster is due only on the 1st
  // of its month, and the 2nd returns nullptr. presses is true for NO, NJ and AJ alone.
  const std::vector<Case> table = {
      {7, "NO", 15, "logo_NOZOMI.jpg"},     {3, "NJ", 15, "logo_NAGISA.jpg"},   {6, "AJ", 10, "logo_ASAHI.jpg"},
      {2, "Z1", 8, "logo_ZENITHPOINT.jpg"}, {12, "OP", 2, "logo_OBORO.jpg"},     {5, "BJ", 4, "logo_BLUEJINRAI.jpg"},
      {9, "PR", 12, "logo_PEONY.jpg"},      {11, "MP", 5, "logo_MIZUHO.jpg"},    {8, "BA", 2, "logo_BAMBOO.jpg"},
      {10, "TM", 4, "logo_TAMAGAWA.jpg"},   {4, "WJ", 8, "logo_WAKABA.jpg"},     {1, "WM", 6, "logo_WILDMOUNTAIN.jpg"},
  };
  for (const Case& c : table) {
    const TouringRoster* roster = touring_roster_due(make_date(2004, c.month, 1));
    ASSERT_NE(roster, nullptr) << c.month;
    EXPECT_EQ(roster->code, c.code);
    EXPECT_EQ(roster->roster_size, c.size);
    EXPECT_EQ(roster->logo, c.logo);
    EXPECT_EQ(roster->presses, std::string(c.code) == "NO" || std::string(c.code) == "NJ" ||
                                   std::string(c.code) == "AJ");
    EXPECT_EQ(touring_roster_due(make_date(2004, c.month, 2)), nullptr);
  }
  // The announcement strings are compared word for word, punctuation included.
  EXPECT_EQ(touring_roster_due(make_date(2004, 9, 1))->announcement,
            "Peony Ring have announced the competitor's for the next year's worth of shows.");
  EXPECT_EQ(touring_roster_due(make_date(2004, 1, 1))->announcement,
            "Wild Mountain Federation have announced this year's roster of touring workers.");
}

TEST_F(RivalRosters, TouringPromotionsScoreByTheirTaste) {
  // Base: (over 40 + 3 x best 60 + stiff 30) / 5 = 50.
  const auto base_worker = [] {
    WrestlerRecord w = worker(40);
    w.brawl = 60;
    w.tech = 55;
    w.speed = 50;
    w.stiff = 30;
    return w;
  };
  struct Case {
    const char* what;
    const char* code;
    // Captureless lambdas convert to this function pointer, which lets one table hold both the
    // change and the expected score.
    void (*shape)(WrestlerRecord&);
    int score;
  };
  // A code whose popularity cap is exceeded returns -1, for example BJ above 60, MP above 80, WM
  // above 65 and WJ above 80, while WJ at 80 is scored. The NJ and MP heavyweight cases give -50,
  // and nationality 6 adds 15 for NJ and WM. BJ's 61 brawl with high spots and nationality 6 gives
  // 50 + 85. BA's shooter with tech 71 gives (40 + 3×71 + 30)/5 = 56, plus 250. TM's brawler loses
  // 20 from 50.
  const std::vector<Case> cases = {
      {"NO takes the base", "NO", [](WrestlerRecord&) {}, 50},
      {"AJ takes the base even for a star", "AJ", [](WrestlerRecord& w) { w.over = 95; }, (95 + 180 + 30) / 5},
      {"Z1 takes the base", "Z1", [](WrestlerRecord& w) { w.weight = "H"; }, 50},
      {"NJ heavyweight", "NJ", [](WrestlerRecord& w) { w.weight = "H"; }, -50},
      {"NJ Japanese", "NJ", [](WrestlerRecord& w) { w.nationality = 6; }, 65},
      {"BJ brawler, high spots, Japanese", "BJ",
       [](WrestlerRecord& w) {
         w.brawl = 61;
         w.high_spots = -1;
         w.nationality = 6;
       },
       (40 + 183 + 30) / 5 + 85},
      {"BJ nobody above 60", "BJ", [](WrestlerRecord& w) { w.over = 61; }, -1},
      {"PR a shooter", "PR", [](WrestlerRecord& w) { w.shooter = -1; }, 50},
      {"PR no shooter", "PR", [](WrestlerRecord&) {}, -1},
      {"MP heavyweight", "MP", [](WrestlerRecord& w) { w.weight = "H"; }, -50},
      {"MP nobody above 80", "MP", [](WrestlerRecord& w) { w.over = 81; }, -1},
      {"WM Japanese", "WM", [](WrestlerRecord& w) { w.nationality = 6; }, 65},
      {"WM nobody above 65", "WM", [](WrestlerRecord& w) { w.over = 66; }, -1},
      {"BA shooter technician", "BA",
       [](WrestlerRecord& w) {
         w.shooter = -1;
         w.tech = 71;
       },
       (40 + 213 + 30) / 5 + 250},
      {"BA popularity 45", "BA", [](WrestlerRecord& w) { w.over = 45; }, (45 + 180 + 30) / 5},
      {"BA nobody above 45", "BA",
       [](WrestlerRecord& w) {
         w.over = 46;
         w.shooter = -1;
       },
       -1},
      {"TM young fast heavyweight", "TM",
       [](WrestlerRecord& w) {
         w.weight = "H";
         w.age = 25;
         w.speed = 85;
       },
       199},
      {"TM brawler", "TM", [](WrestlerRecord& w) { w.brawl = 61; }, (40 + 183 + 30) / 5 - 20},
      {"TM Japanese", "TM", [](WrestlerRecord& w) { w.nationality = 6; }, 100},
      {"TM nobody above 50", "TM",
       [](WrestlerRecord& w) {
         w.over = 51;
         w.age = 20;
       },
       -1},
      {"OP nobody above 60", "OP", [](WrestlerRecord& w) { w.over = 61; }, -1},
      {"WJ above 80", "WJ", [](WrestlerRecord& w) { w.over = 81; }, -1},
      {"WJ at 80", "WJ", [](WrestlerRecord& w) { w.over = 80; }, (80 + 180 + 30) / 5},
  };
  for (const Case& c : cases) {
    WrestlerRecord w = base_worker();
    c.shape(w);
    // The expected score is checked against the code and the shaped worker, and the case label
    // names the failing row.
    EXPECT_EQ(japan_pick_score(c.code, w), c.score) << c.what;
  }
}

}  // namespace
}  // namespace test_rival_rosters
