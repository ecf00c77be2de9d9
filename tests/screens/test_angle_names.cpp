// The angle catalogue's names: categories, numbering and the names themselves.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "booking/angle_names.h"

namespace {

// One row per category: the number passed to angle_category_name and angle_types, the name it must
// have, and how many types it must hold.
struct Category {
  int16_t number;
  const char* name;
  std::size_t types;
};

// The type counts add up to 314, the total the first test checks:
// 31+60+12+33+18+15+24+38+27+8+13+25+10.
constexpr std::array<Category, 13> categories{{
    {1, "Debut", 31},
    {2, "Authority", 60},
    {3, "Video", 12},
    {4, "Turn", 33},
    {5, "Romance", 18},
    {6, "Manager", 15},
    {7, "Stable", 24},
    {8, "1 vs 1", 38},
    {9, "2 vs 2", 27},
    {10, "Ambush", 8},
    {11, "Diva", 13},
    {12, "Other", 25},
    {13, "Host", 10},
}};

// For each category, checks its name, its count of types, their numbering, that each name is
// non-empty, has no space at either end and is unique within the category, and that angle_name
// gives back the same text.
TEST(AngleNames, EveryCategoryHoldsItsCountOfTypesNumberedInOrder) {
  std::size_t total = 0;
  for (const Category& c : categories) {
    // Labels every failure inside the loop with the category's name.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(angle_category_name(c.number), c.name);
    const auto types = angle_types(c.number);
    // ASSERT_EQ returns from the whole test, so a wrong count stops the checks of the remaining
    // categories too.
    ASSERT_EQ(types.size(), c.types);
    total += types.size();
    // Numbers run from 1 without gaps, except that the Stable category skips 8 to 10.
    int16_t expected = 1;
    // Built afresh for each category, so the same name in two different categories is not
    // reported.
    std::set<std::string_view> names;
    for (const core::CodeText& type : types) {
      // In category 7, the type after code 7 must be 11. Its 24 types therefore take codes 1 to 7
      // and 11 to 27.
      if (c.number == 7 && expected == 8) expected = 11;
      EXPECT_EQ(type.code, expected);
      ++expected;
      EXPECT_FALSE(type.text.empty());
      EXPECT_FALSE(type.text.front() == ' ' || type.text.back() == ' ') << type.text;
      // insert reports false in .second when the name was already in the set.
      EXPECT_TRUE(names.insert(type.text).second) << "named twice: " << type.text;
      // Assumes angle_name returns an optional, as the last test shows, compared here with the
      // catalogue's text.
      EXPECT_EQ(angle_name(c.number, type.code), type.text);
    }
  }
  // Only counts types in the 13 listed categories.
  EXPECT_EQ(total, 314u);
}

TEST(AngleNames, NamesOfChosenTypes) {
  struct Case {
    int16_t category, number;
    const char* name;
  };
  // Includes the first and last type of several categories, and the Stable codes on both sides of
  // its gap (7 and 11).
  const Case cases[] = {
      {1, 1, "Singles Debut Attack"},
      {1, 29, "Singles Debut To Save From 2-on-1"},
      {1, 31, "Singles Debut Duelling Microphones"},
      {2, 37, "Two Authority Figures Compete Over Worker, Signs For One"},
      {2, 60, "Authority Announces Special Guest Referee"},
      {3, 12, "Hype Video For Diva"},
      {4, 25, "Marriage, Bride Turns on Groom"},
      {4, 33, "Manager Heel Turn, Appears With Heel"},
      {5, 12, "Marriage Interupted"},
      {6, 15, "Manager Lures Face Team Into Trap"},
      {7, 7, "Stable Introduce New Tag Team Member"},
      {7, 11, "Stable Kidnap Female"},
      {7, 17, "Stable Hanging Out Backstage"},
      {7, 27, "Stable Ask Tag Team For Decision, Accepted"},
      {8, 29, "Daskellizing"},
      {8, 38, "Champion Floors Challenger And Poses With Belt"},
      {9, 27, "Tag Challenge For Next Big Event"},
      {10, 1, "2 on 1 Ambush"},
      {10, 8, "Distraction And Henchmen Attack"},
      {11, 11, "Diva Walks In On An Unintentional Compromising Situation"},
      {12, 16, "Piran's Angle"},
      {12, 25, "Worker Attacked, Who Did It?"},
      {13, 10, "Run In Attack On Guest Fails"},
  };
  for (const Case& c : cases) {
    // The category and number are printed on failure, since the loop has no trace.
    EXPECT_EQ(angle_name(c.category, c.number), c.name) << c.category << "/" << c.number;
  }
}

TEST(AngleNames, PairsThatAreNoAngleTypeHaveNoName) {
  // Covers the Stable gap (8 to 10) and its end (28), both ends of category 1, the type after
  // Host's 10th, and the categories on either side of 1 to 13.
  const std::array<std::pair<int16_t, int16_t>, 9> pairs{{
      {7, 8}, {7, 9}, {7, 10}, {7, 28}, {1, 0}, {1, 32}, {13, 11}, {0, 1}, {14, 1},
  }};
  for (auto [category, number] : pairs) {
    EXPECT_FALSE(angle_name(category, number).has_value()) << category << "/" << number;
  }
  EXPECT_FALSE(angle_category_name(0).has_value());
  EXPECT_FALSE(angle_category_name(14).has_value());
  // An unknown category yields an empty list of types, not a failure.
  EXPECT_TRUE(angle_types(14).empty());
}

}  // namespace
