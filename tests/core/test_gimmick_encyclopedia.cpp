// The gimmick encyclopedia: one entry for every gimmick of the catalogue, in
// catalogue order and under the catalogue's own name, with descriptions and
// example lines in the form the writers read them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/gimmick_encyclopedia.h"
#include "core/gimmick_suitability.h"
#include "core/gimmicks.h"

namespace test_gimmick_encyclopedia {
using namespace core;

namespace {

// The table has one entry for each gimmick number. The test expects find_gimmick_entry to return
// the address of that same entry in the table from gimmick_entries, not a copy.
TEST(GimmickEncyclopedia, EveryCatalogueNameHasExactlyOneEntryInCatalogueOrder) {
  const auto entries = gimmick_entries();
  ASSERT_EQ(entries.size(), static_cast<std::size_t>(highest_gimmick + 1));
  std::map<std::string, int> count;
  for (const GimmickEntry& e : entries) ++count[std::string(e.name)];
  for (int16_t n = 0; n <= highest_gimmick; ++n) {
    const std::string name = gimmick_name(n);
    EXPECT_EQ(entries[static_cast<std::size_t>(n)].name, name) << n;
    EXPECT_EQ(count[name], 1) << name;
    const GimmickEntry* found = find_gimmick_entry(name);
    ASSERT_NE(found, nullptr) << name;
    EXPECT_EQ(found, &entries[static_cast<std::size_t>(n)]) << name;
  }
  // Found by the exact name only.
  EXPECT_EQ(find_gimmick_entry("none"), nullptr);
  // Matching is exact: a difference in case or a leading blank finds nothing.
  EXPECT_EQ(find_gimmick_entry(" None"), nullptr);
  EXPECT_EQ(find_gimmick_entry("No Proposed Change"), nullptr);
}

TEST(GimmickEncyclopedia, DescriptionsOpenWithThisAndKeepTheirLength) {
  int authority = 0;
  for (const GimmickEntry& e : gimmick_entries()) {
    const std::string d(e.description);
    // Each description starts with "This" and is between 22 and 129 characters long. Exactly four
    // gimmicks may mention authority angles.
    EXPECT_EQ(d.rfind("This", 0), 0u) << e.name;
    EXPECT_GE(d.size(), 22u) << e.name;
    EXPECT_LE(d.size(), 129u) << e.name;
    if (d.find("can be used in authority angles") != std::string::npos) {
      ++authority;
      EXPECT_TRUE(e.name == "Evil Boss" || e.name == "Authority Figure" || e.name == "Commissioner" ||
                  e.name == "Working Man's Boss")
          << e.name;
    }
  }
  EXPECT_EQ(authority, 4);
  const std::map<std::string, std::string> quoted{
      {"None", "This worker has no character \\ personality at all. He is just a guy who wrestles."},
      {"Legitimate Athlete", "This worker is promoted on his ability and skills, not on his character."},
      {"Authority Figure",
       "This character has some sort of power within the company, and can be used in authority angles."},
      {"Unique",
       "This worker's gimmick has evolved into something totally unique. [NB This gimmick cannot be assigned, it "
       "naturally occurs.]"},
      {"Coach", "This manager works as a Coach for other workers, encouraging and training them."},
      {"Girl Power", "This female worker is all about 'girl power' and not taking a back seat to the men."},
  };
  for (const auto& [name, description] : quoted) EXPECT_EQ(find_gimmick_entry(name)->description, description);
}

TEST(GimmickEncyclopedia, ExampleLines) {
  // These numbers carry a placeholder example instead of a name: one question mark for the first
  // set, three for the second.
  const std::set<int16_t> one_mark{75, 76, 81, 87, 88, 92, 93, 94, 97, 98, 100, 102, 104, 106, 108, 117, 123, 124, 131};
  const std::set<int16_t> three_marks{141, 142, 143, 144, 145, 146, 147, 148, 149, 151, 154,
                                      155, 156, 157, 161, 162, 165, 171, 174, 175, 185, 200};
  ASSERT_EQ(one_mark.size(), 19u);
  ASSERT_EQ(three_marks.size(), 22u);
  const auto entries = gimmick_entries();
  for (int16_t n = 0; n <= highest_gimmick; ++n) {
    const std::string example(entries[static_cast<std::size_t>(n)].example);
    EXPECT_EQ(example.rfind("Eg: ", 0), 0u) << n;
    if (one_mark.count(n) != 0) {
      EXPECT_EQ(example, "Eg: ?") << n;
    } else if (three_marks.count(n) != 0) {
      EXPECT_EQ(example, "Eg: ???") << n;
    } else {
      // A worker or a team by name.
      EXPECT_EQ(example.find('?'), std::string::npos) << n;
      // Longer than "Eg: " plus two characters, so a real name follows.
      EXPECT_GT(example.size(), 6u) << n;
    }
  }
  EXPECT_EQ(find_gimmick_entry("None")->example, "Eg: Any jobber");
}

TEST(GimmickEncyclopedia, TheReservedGimmickNamesTheWorkerItsScoreWaitsFor) {
  const GimmickEntry* reserved = find_gimmick_entry(gimmick_name(203));
  ASSERT_NE(reserved, nullptr);
  EXPECT_EQ(reserved->example, "Eg: Skelvar");
  WrestlerRecord w;
  w.weight = "L";
  w.name = fixed_text("Skelvar", 25);
  // In the suitability table, only a light worker named exactly "Skelvar" scores a base of 0 for
  // this gimmick. Starting from gimmick 5, the whole score is 0.
  EXPECT_EQ(gimmick_suitability(w, 5, 3, 203), 0);
  EXPECT_NE(std::string(reserved->description).find("Skelvar"), std::string::npos);
}

}  // namespace
}  // namespace test_gimmick_encyclopedia
