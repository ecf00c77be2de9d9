// The gimmick suitability score: each gimmick's rules on both sides of their
// conditions (the base), the moves between the groups, and the extremes.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/gimmick_suitability.h"
#include "core/gimmicks.h"
#include "core/globals.h"

namespace test_gimmick_suitability {
using namespace core;

namespace {

// A male American heavyweight of 30 on card position 3, every skill 90, over
// 50, no flag set: the worker each case starts from.
struct Candidate {
  WrestlerRecord w;
  int16_t position = 3;
};

Candidate baseline() {
  Candidate c;
  c.w.gender = -1;
  c.w.weight = "H";
  c.w.age = 30;
  c.w.nationality = 1;
  c.w.brawl = c.w.tech = c.w.speed = c.w.charisma = 90;
  c.w.over = 50;
  c.w.name = fixed_text("Test Worker", 25);
  return c;
}

// The changes a case makes to the baseline, words separated by blanks:
// female, light, unweighed, menacing, star, diva, speaks, hs (high spots),
// and key=value for nat, age, cha, spd, brawl, tech, over, pos and name.
Candidate made(const std::string& changes) {
  Candidate c = baseline();
  std::istringstream words(changes);
  for (std::string word; words >> word;) {
    const auto eq = word.find('=');
    const std::string key = word.substr(0, eq);
    const std::string value = eq == std::string::npos ? "" : word.substr(eq + 1);
    const auto number = [&] { return static_cast<int16_t>(std::stoi(value)); };
    if (key == "female") c.w.gender = 0;
    else if (key == "light") c.w.weight = "L";
    else if (key == "unweighed") c.w.weight = " ";
    else if (key == "menacing") c.w.menacing = -1;
    else if (key == "star") c.w.superstar_look = -1;
    else if (key == "diva") c.w.diva = -1;
    else if (key == "speaks") c.w.speaks = -1;
    else if (key == "hs") c.w.high_spots = -1;
    else if (key == "nat") c.w.nationality = number();
    else if (key == "age") c.w.age = number();
    else if (key == "cha") c.w.charisma = number();
    else if (key == "spd") c.w.speed = number();
    else if (key == "brawl") c.w.brawl = number();
    else if (key == "tech") c.w.tech = number();
    else if (key == "over") c.w.over = number();
    else if (key == "pos") c.position = number();
    else if (key == "name") c.w.name = fixed_text(value, 25);
    else ADD_FAILURE() << "unknown change " << word;
  }
  return c;
}

// The base alone: the change is scored from a gimmick that adds nothing for
// the move (the same group, or "Savage" to a gimmick outside the families).
int base_of(const Candidate& c, int16_t n) {
  const int16_t group = group_gimmick(n);
  const int16_t current = group >= 1 && group <= 8 ? n : int16_t{1};
  return gimmick_suitability(c.w, current, c.position, n);
}

struct Case {
  int16_t gimmick;
  const char* changes;
  int base;
};

// Every gimmick with rules, each rule holding and not holding; where several
// hold, the last one tested sets the base.
const std::vector<Case> cases{
    {3, "menacing", -3},  {3, "", 0},           {11, "menacing", -3}, {11, "", 0},
    {12, "menacing", -3}, {12, "", 0},          {13, "menacing", -3}, {13, "", 0},
    {14, "", -5},         {14, "light", 0},     {17, "", -3},         {17, "menacing", 0},
    {24, "", -5},         {24, "menacing", 0},  {24, "menacing light", -5},
    {25, "", -3},         {25, "nat=4", 0},
    {27, "", -20},        {27, "female", -7},   {27, "female diva", 0}, {27, "female star", 0}, {27, "diva", -20},
    {28, "", -20},        {28, "female", 0},    {29, "", -20},        {29, "female", 0},
    {31, "menacing", -5}, {31, "", 0},          {32, "menacing", -3}, {32, "", 0},
    {33, "", -20},        {33, "female", 0},    {35, "", -7},         {35, "nat=5", 0},
    {43, "", 0},          {43, "nat=4", 0},     {43, "nat=7", 0},     {43, "nat=3", -5},
    {43, "female", -20},  {43, "female nat=3", -20},
    {44, "", 0},          {44, "nat=4", -5},    {44, "female", -20},  {44, "female nat=4", -20},
    {45, "", 0},          {45, "nat=2", -5},    {46, "", -3},         {46, "nat=0", 0},
    {48, "", -20},        {48, "female", 0},    {49, "menacing", -3}, {49, "", 0},
    {50, "cha=74", -7},   {50, "cha=75", 0},    {51, "", 0},          {51, "nat=7", -3},
    {54, "age=27", 0},    {54, "age=28", -6},   {55, "", 0},          {55, "light", -5},
    {57, "", -1},         {57, "star pos=1", 0}, {57, "star pos=2", -1}, {57, "pos=1", -1},
    {63, "", -10},        {63, "female", -7},   {63, "female diva", 0}, {63, "female star", 0}, {63, "star", -10},
    {65, "", 0},          {65, "light", -5},    {67, "", -3},         {67, "menacing", 0},
    {70, "", -3},         {70, "menacing", 0},  {70, "menacing light", -3},
    {72, "", -4},         {72, "star", 0},      {72, "star female", -10}, {72, "female", -10},
    {75, "", 0},          {75, "star", -1},
    {76, "", -1},         {76, "menacing", 0},  {76, "menacing light", -1},
    {77, "age=39", -2},   {77, "age=40", 0},
    {80, "", -1},         {80, "menacing", 0},  {80, "menacing light", -1},
    {81, "age=28", 0},    {81, "age=29", -2},   {81, "female age=28", -10}, {81, "female age=29", -2},
    {83, "", 0},          {83, "female", -10},  {87, "", -1},         {87, "star", 0},
    {97, "", -2},         {97, "speaks", 0},    {97, "speaks cha=74", -2},
    {100, "", 0},         {100, "brawl=49", -1}, {100, "tech=49", -1}, {100, "spd=49", -1}, {100, "cha=49", -1},
    {100, "brawl=50 tech=50 spd=50 cha=50", 0},
    {104, "", -2},        {104, "nat=3", 0},    {104, "nat=3 female", -10},
    {107, "", 0},         {107, "nat=4", 0},    {107, "nat=3", -2},
    {109, "", -2},        {109, "nat=2", 0},    {110, "", -2},        {110, "nat=5", 0},
    {111, "", -2},        {111, "nat=0", 0},    {113, "", -2},        {113, "nat=3", 0},
    {114, "", -1},        {114, "star", 0},
    {118, "", -2},        {118, "hs", 0},       {118, "hs spd=74", -2},   {118, "hs spd=75", 0},
    {119, "", -2},        {119, "menacing", 0}, {119, "menacing light", -2},
    {120, "", -2},        {120, "menacing", 0}, {120, "menacing light", -2},
    {121, "cha=74", -1},  {121, "cha=75", 0},
    {123, "", -20},       {123, "female", 0},   {124, "", -20},       {124, "female", 0},
    {125, "", -20},       {125, "female", 0},   {126, "", -20},       {126, "female", 0},
    {127, "", 0},         {127, "female", -20}, {128, "", -2},        {128, "nat=5", 0},
    {130, "", -2},        {130, "nat=5", 0},    {131, "", -20},       {131, "female", 0},
    {133, "", -10},       {133, "star", -10},   {133, "star age=29", 0}, {133, "age=29", -10},
    {133, "star age=29 female", -20},
    {137, "", 0},         {137, "female", -20}, {138, "", 0},         {138, "female", -20},
    {140, "", 0},         {140, "female", -20}, {141, "", 0},         {141, "female", -20},
    {143, "", 0},         {143, "female", -20}, {144, "", 0},         {144, "female", -5},
    {145, "", -5},        {145, "nat=6", 0},    {147, "", 0},         {147, "female", -20},
    {148, "cha=74", -4},  {148, "cha=75", 0},   {150, "cha=74", -4},  {150, "cha=75", 0},
    {152, "", 0},         {152, "nat=5", -5},   {155, "", 0},         {155, "female", -20},
    {156, "", 0},         {156, "female", -20},
    {158, "", -5},        {158, "nat=6", -5},   {158, "nat=6 pos=50", 0}, {158, "pos=50", -1},
    {158, "pos=50 female", -20}, {158, "pos=50 light nat=6", -20}, {158, "female", -5},
    {160, "", 0},         {160, "cha=79", -5},  {160, "female", -5},
    {162, "", -10},       {162, "female diva", 0}, {162, "female", -10}, {162, "diva", -10},
    {163, "", -5},        {163, "female", 0},
    {165, "", -5},        {165, "speaks", 0},   {165, "speaks cha=79", -5},
    {166, "", 0},         {166, "female", -20},
    {167, "", 0},         {167, "nat=4", -1},   {167, "female", -20},
    {168, "", -1},        {168, "light", 0},    {169, "over=60", 0},  {169, "over=61", -1},
    {170, "", 0},         {170, "female", -20}, {171, "", 0},         {171, "female", -20},
    {172, "age=35", -5},  {172, "age=36", 0},   {174, "", -20},       {174, "female", 0},
    {179, "", 0},         {179, "nat=4", 0},    {179, "nat=0", 0},    {179, "nat=3", -1},
    {179, "cha=59", -2},  {179, "nat=3 cha=59", -2}, {179, "cha=60", 0},
    {180, "", -4},        {180, "hs", 0},       {180, "hs spd=79", -4},   {180, "hs spd=80", 0},
    {181, "", -4},        {181, "hs", 0},       {181, "hs spd=79", -4},   {181, "hs spd=80", 0},
    {182, "", -3},        {182, "menacing", 0}, {182, "female menacing", -20},
    {188, "", 0},         {188, "cha=79", -2},
    {190, "", -4},        {190, "menacing", 0}, {190, "menacing light", -4}, {190, "menacing unweighed", -4},
    {192, "", -4},        {192, "menacing", 0},
    {196, "", -2},        {196, "light", 0},    {196, "unweighed", -2},
    {197, "", 0},         {197, "light", -2},   {197, "unweighed", -2},   {197, "female", -2},
    {198, "", 0},         {198, "nat=4", -4},
    {203, "", -5},        {203, "light", -5},   {203, "name=Skelvar", -2}, {203, "name=Skelvar light", 0},
    {203, "name=skelvar light", -5},
};

TEST(GimmickSuitability, EachRuleHoldingAndNot) {
  for (const Case& c : cases)
    EXPECT_EQ(base_of(made(c.changes), c.gimmick), c.base) << c.gimmick << " " << gimmick_name(c.gimmick) << " ["
                                                           << c.changes << "]";
}

TEST(GimmickSuitability, GimmicksWithoutRulesKeepABaseOfNothing) {
  std::set<int16_t> ruled;
  for (const Case& c : cases) ruled.insert(c.gimmick);
  EXPECT_EQ(ruled.size(), 97u);
  // Workers who set off every kind of condition.
  const std::array<const char*, 4> workers{"", "female light menacing star diva speaks hs nat=6 age=50 pos=50",
                                           "unweighed nat=0 age=18 cha=10 spd=10 brawl=10 tech=10 over=99 pos=1",
                                           "female nat=4 name=Skelvar"};
  for (int16_t n = 0; n <= highest_gimmick; ++n) {
    if (ruled.count(n) != 0) continue;
    for (const char* changes : workers) EXPECT_EQ(base_of(made(changes), n), 0) << n << " [" << changes << "]";
  }
}

TEST(GimmickSuitability, TheNameIsTrimmedBeforeItIsCompared) {
  Candidate c = made("light");
  c.w.name = "  Skelvar" + std::string(16, ' ');
  EXPECT_EQ(base_of(c, 203), 0);
}

TEST(GimmickSuitability, MovesBetweenTheGroups) {
  // A gimmick without rules from each family, in group order.
  const std::array<int16_t, 8> member{1, 2, 30, 5, 8, 4, 7, 18};
  const int moves[8][8] = {
      {0, -8, -15, -8, 4, 2, -8, 4}, {-4, 0, 2, -4, 4, 4, 7, -2},  {-4, 4, 0, -4, 4, 2, -2, -2},
      {-2, 8, -2, 0, 6, 3, -1, 2},   {-2, 8, -1, -1, 0, 2, 1, 3},  {-4, 5, -7, 1, 3, 0, 2, 3},
      {-5, 2, -1, -2, 4, 1, 0, 1},   {1, 2, -1, 1, 5, 3, 4, 0},
  };
  const Candidate c = baseline();
  for (std::size_t from = 0; from < 8; ++from) {
    ASSERT_EQ(group_gimmick(member[from]), static_cast<int16_t>(from + 1));
    for (std::size_t to = 0; to < 8; ++to)
      EXPECT_EQ(gimmick_suitability(c.w, member[from], c.position, member[to]), moves[from][to])
          << "group " << from + 1 << " to " << to + 1;
  }
  // Two gimmicks of one group add nothing; nor does a move out of the families.
  EXPECT_EQ(gimmick_suitability(c.w, 5, c.position, 12), 0);
  EXPECT_EQ(gimmick_suitability(c.w, 5, c.position, 0), 0);
  EXPECT_EQ(gimmick_suitability(made("female").w, 5, c.position, 33), 0);
  EXPECT_EQ(gimmick_suitability(c.w, 5, c.position, 66), 0);
  // From outside the families: +2; from "Unique": -15, whatever the new one.
  for (int16_t n : {1, 2, 30, 5, 8, 4, 7, 18, 0, 66}) {
    EXPECT_EQ(gimmick_suitability(c.w, 0, c.position, n), 2) << n;
    EXPECT_EQ(gimmick_suitability(c.w, 33, c.position, n), 2) << n;
    EXPECT_EQ(gimmick_suitability(c.w, 66, c.position, n), -15) << n;
  }
}

TEST(GimmickSuitability, BaseAndMoveTogether) {
  struct Whole {
    const char* changes;
    int16_t current, n;
    int score;
  };
  const Whole wholes[] = {
      {"female", 5, 137, -21},     // "Hero" to "Pimp": -20 and -1
      {"", 1, 13, -15},            // "Savage" to "High Society", not menacing
      {"", 66, 13, -15},           // from "Unique" on a base of 0
      {"", 33, 14, -3},            // "Underdog" for a heavyweight from "Tomboy": -5 and +2
      {"female", 66, 137, -35},    // the lowest there is
      {"", 5, 2, 8},               // the highest there is
      {"", 66, 0, -15},            // "Unique" to "None"
  };
  for (const Whole& w : wholes) {
    const Candidate c = made(w.changes);
    EXPECT_EQ(gimmick_suitability(c.w, w.current, c.position, w.n), w.score) << w.current << " to " << w.n;
  }
}

TEST(GimmickSuitability, ReadsTheWorkerAndHisSlotInThePlayersPromotion) {
  reset_globals();
  player_fed_id = 7;
  wres_rec = made("female").w;
  wres_rec.employer = {3, 7, 0};
  wres_rec.gimmick = {66, 5, 0};
  wres_rec.position = {1, 50, 0};
  // "Hero" in the player's slot; "Sumo" on the manager's place costs 20 for a
  // woman, and the move from group 4 to group 6 adds 3.
  EXPECT_EQ(gimmick_suitability(137), -21);
  EXPECT_EQ(gimmick_suitability(158), -17);
  // Without a slot of the player's, the gimmick is "None" (+2) and the place 0.
  player_fed_id = 9;
  EXPECT_EQ(gimmick_suitability(158), -3);
  reset_globals();
}

}  // namespace
}  // namespace test_gimmick_suitability
