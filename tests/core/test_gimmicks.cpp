// The gimmick catalogue: names and numbers both ways over every gimmick, the
// pending-change marker, names that match nothing, and the nine groups.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/gimmicks.h"
#include "core/records/wrestler_record.h"

namespace test_gimmicks {
using namespace core;

namespace {

TEST(GimmickCatalogue, EveryNumberGoesToItsNameAndBack) {
  std::set<std::string> seen;
  for (int16_t n = 0; n <= highest_gimmick; ++n) {
    const std::string name = gimmick_name(n);
    ASSERT_FALSE(name.empty()) << n;
    EXPECT_TRUE(seen.insert(name).second) << "two gimmicks named " << name;
    EXPECT_EQ(gimmick_number(name), n) << name;
  }
  EXPECT_EQ(seen.size(), 205u);
  // Apostrophes, digits and hyphens are part of the name.
  for (const char* name : {"Daddy's Girl", "Stuck In The 70's", "Working Man's Boss", "Girl-Next-Door",
                           "All-American", "Dual-Sport Superstar", "One-Man Spectacle"})
    EXPECT_EQ(gimmick_name(gimmick_number(name)), name);
}

TEST(GimmickCatalogue, NamesAtTheEdgesOfTheNumbers) {
  const std::map<int16_t, std::string> cases{
      {0, "None"},  {1, "Savage"}, {66, "Unique"}, {204, "Clean Cut"}, {no_proposed_gimmick, "No Proposed Change"},
      {205, ""},    {-2, ""},      {32767, ""},    {-32768, ""},
  };
  for (const auto& [n, name] : cases) EXPECT_EQ(gimmick_name(n), name) << n;
}

TEST(GimmickCatalogue, TextIsMatchedExactlyAfterOuterBlanks) {
  const std::map<std::string, int16_t> cases{
      {"Savage", 1},
      {"  Savage  ", 1},
      {"savage", 0},
      {"SAVAGE", 0},
      {"", 0},
      {"   ", 0},
      {"Bad  Ass", 0},
      {"Bad Ass", 4},
      {"Unique", 66},
      {"None", 0},
      {"No Proposed Change", no_proposed_gimmick},
      {" No Proposed Change ", no_proposed_gimmick},
      {"Nothing Like It", 0},
  };
  for (const auto& [text, n] : cases) EXPECT_EQ(gimmick_number(text), n) << '"' << text << '"';
  // As stored in a 2-byte field, the marker is 65535.
  EXPECT_EQ(static_cast<uint16_t>(gimmick_number("No Proposed Change")), 65535);
}

TEST(GimmickCatalogue, GroupsHoldTheirMembersAndNoNumberTwice) {
  std::map<int16_t, int> sizes;
  for (int16_t n = 0; n <= highest_gimmick; ++n) ++sizes[group_gimmick(n)];
  const std::map<int16_t, int> expected{{0, 2}, {1, 8},  {2, 15}, {3, 7}, {4, 40},
                                        {5, 52}, {6, 14}, {7, 28}, {8, 38}, {9, 1}};
  EXPECT_EQ(sizes, expected);
  // Group 0 holds only "None" and "Tomboy"; 66 alone is group 9.
  EXPECT_EQ(group_gimmick(0), 0);
  EXPECT_EQ(group_gimmick(33), 0);
  EXPECT_EQ(group_gimmick(66), 9);
  EXPECT_EQ(group_gimmick(203), 4);
  // A member of each family, and numbers outside the catalogue.
  const std::map<int16_t, int16_t> members{{1, 1},   {197, 1}, {2, 2},   {121, 2}, {13, 3},  {86, 3},
                                           {5, 4},   {204, 4}, {8, 5},   {192, 5}, {4, 6},   {199, 6},
                                           {7, 7},   {201, 7}, {18, 8},  {202, 8}};
  for (const auto& [n, group] : members) EXPECT_EQ(group_gimmick(n), group) << n;
  for (int16_t n : {int16_t{205}, int16_t{-1}, int16_t{-2}, int16_t{1000}}) EXPECT_EQ(group_gimmick(n), 0) << n;
}

}  // namespace
TEST(GimmickCatalogue, TheRiskEachGimmickNeeds) {
  const std::map<int16_t, std::vector<int16_t>> floors = {
      {20, {8, 24, 81}},
      {25, {90}},
      {30, {18, 28, 56, 69}},
      {40, {6, 103, 120, 135}},
      {45, {150}},
      {50, {27, 105, 157}},
      {60, {10, 17, 31, 58, 108, 136, 144, 145, 184}},
      {65, {36, 47, 48}},
      {70, {67, 89, 93, 106, 127, 137, 138, 151}},
      {75, {202}},
      {80, {94, 141, 148, 149}},
  };
  std::map<int16_t, int16_t> expected;
  for (const auto& [risk, gimmicks] : floors) {
    for (const int16_t g : gimmicks) expected[g] = risk;
  }
  for (int16_t g = -1; g <= 205; ++g) {
    const auto found = expected.find(g);
    EXPECT_EQ(core::gimmick_risk_floor(g), found == expected.end() ? 0 : found->second) << g;
  }
  // The Streaker's need depends on the worker and is not in the table.
  EXPECT_EQ(core::gimmick_risk_floor(178), 0);
}

}  // namespace test_gimmicks
