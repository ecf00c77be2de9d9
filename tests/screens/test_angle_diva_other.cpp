// The diva and other stories: every type of the two categories told of a
// fixed cast, the famous guest at ringside by every draw and both genders,
// the walk backstage in every commentary voice, and the pronouns that are
// the stories' own words. The whole told output is kept in
// golden/angle_diva_other.txt (see golden_files.h to write it afresh).
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/angle_catalogue.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/records.h"
#include "core/text.h"
#include "narration/angles/angles.h"
#include "tests/support/golden_files.h"
#include "tests/support/narration_fixture.h"

namespace test_angle_diva_other {
using namespace core;
using namespace narration;

namespace {

constexpr int16_t diva = 11, other = 12;
constexpr int16_t famous_person = 15, walking_backstage = 9;

const std::map<int16_t, std::function<std::string()>> routines{
    {diva, angle_text_diva},
    {other, angle_text_other},
};

class AngleDivaOther : public NarrationTest {
 protected:
  // Workers 3 and 4 are women, 1 and 2 men; workers 2 and 1 are the team
  // Night Shift (registered the other way round).
  void SetUp() override {
    NarrationTest::SetUp();
    player_fed_id = 1;
    change_worker(w4, [](WrestlerRecord& w) { w.gender = 0; });
    give_team("Night Shift", w2, w1);
    match_rec = SegmentRecord::blank();
    match_rec.segment_type = segment_kind::angle;
    match_rec.title_name = fixed_text("  Granite Crown", 30);
    gameinfo_rec.commentary_voice = 0;
  }
  void TearDown() override {
    match_rec = SegmentRecord{};
    NarrationTest::TearDown();
  }

  // The cast each type is booked with: the divas' women and men in the
  // places the booking offers them, the other angles workers 1 to 3.
  static std::array<int16_t, 3> cast_of(int16_t category, int16_t type) {
    if (category == other) return {w1, w2, w3};
    switch (type) {
      case 1: case 2: case 3: case 13: return {w3, w4, 0};
      case 9: case 11: return {w3, w4, w1};
      case 6: case 10: case 12: return {w3, w1, 0};
      default: return {w3, w1, w2};
    }
  }
  static void book(int16_t category, int16_t type) {
    match_rec.style = category;
    match_rec.match_type = type;
    const auto cast = cast_of(category, type);
    for (std::size_t k = 0; k < cast.size(); ++k) match_rec.participants[k] = cast[k];
  }
  static std::string label(int16_t category, int16_t type, const std::string& more = {}) {
    const AngleType* known = angle_type(category, type);
    return std::to_string(category) + "." + std::to_string(type) + " " +
           std::string(known == nullptr ? "?" : known->name) + more;
  }
  // A told story is whole: words, no piece left unfilled, nobody unknown.
  static void expect_whole(const std::string& text, const std::string& what) {
    EXPECT_FALSE(text.empty()) << what;
    EXPECT_EQ(text.find("Error"), std::string::npos) << what << ": " << text;
    EXPECT_EQ(text.find_first_of("<>\r\n"), std::string::npos) << what << ": " << text;
    EXPECT_TRUE(text.ends_with(". ")) << what << ": " << text;
  }
};

TEST_F(AngleDivaOther, EveryTypeTellsItsStoryInEveryDrawAndVoiceAndWritesNothing) {
  const std::vector<std::string> files{"wrestler.dat", "teams.dat", "belt.dat"};
  std::vector<std::string> before;
  for (const auto& f : files) before.push_back(file_bytes(f));

  std::string golden;
  auto keep = [&golden](const std::string& what, const std::string& text) {
    expect_whole(text, what);
    golden += what + "\n" + text + "\n\n";
  };
  for (const auto& [category, routine] : routines) {
    ASSERT_FALSE(angle_types(category).empty());
    for (const AngleType& type : angle_types(category)) {
      book(category, type.number);
      if (category == other && type.number == famous_person) {
        // Every guest, greeted by a man (worker 1) and by a woman (worker 3).
        for (int16_t greeter : {w1, w3}) {
          match_rec.participants[0] = greeter;
          for (int guest = 1; guest <= 8; ++guest) {
            const uint32_t seed = seed_giving({{8, guest}});
            seed_random(seed);
            const std::string text = routine();
            EXPECT_TRUE(drawn_since(seed, 1)) << guest;
            keep(label(category, type.number, ", guest " + std::to_string(guest) + ", greeted by worker " +
                                                  std::to_string(greeter)),
                 text);
          }
        }
        continue;
      }
      if (category == other && type.number == walking_backstage) {
        for (int16_t voice = 0; voice <= 3; ++voice) {
          gameinfo_rec.commentary_voice = voice;
          seed_random(4040);
          const std::string text = routine();
          EXPECT_TRUE(drawn_since(4040, 0)) << voice;
          keep(label(category, type.number, ", voice " + std::to_string(voice + 1)), text);
        }
        gameinfo_rec.commentary_voice = 0;
        continue;
      }
      seed_random(4040);
      const std::string text = routine();
      EXPECT_TRUE(drawn_since(4040, 0)) << label(category, type.number);
      keep(label(category, type.number), text);
    }
  }
  for (std::size_t k = 0; k < files.size(); ++k) EXPECT_EQ(file_bytes(files[k]), before[k]) << files[k];
  expect_golden(__FILE__, "angle_diva_other.txt", golden);
}

TEST_F(AngleDivaOther, NoStoryOutsideTheTypesOrTheCategory) {
  struct Case {
    int16_t style, type, routine;
  } cases[] = {
      {diva, 0, diva},   {diva, 14, diva},   {diva, -1, diva},   // diva types run 1 to 13
      {other, 0, other}, {other, 26, other}, {other, -1, other},  // other types 1 to 25
      {other, 1, diva},  {10, 1, diva},      {13, 1, diva},      {diva, 1, other},
      {13, 9, other},    {10, 15, other},    {0, 15, other},
  };
  for (const auto& c : cases) {
    book(c.style, c.type < 1 ? 1 : c.type);
    match_rec.match_type = c.type;
    seed_random(7);
    EXPECT_EQ(routines.at(c.routine)(), "") << c.style << "." << c.type << " told by " << c.routine;
    EXPECT_TRUE(drawn_since(7, 0)) << c.style << "." << c.type;
  }
}

TEST_F(AngleDivaOther, OnlyTheThirdVoiceShoutsTheWalkBackstage) {
  book(other, walking_backstage);
  const std::pair<int16_t, std::string> cases[] = {
      {0, "Full One is walking backstage. "}, {1, "Full One is walking backstage. "},
      {2, "Full One IS WALKING backstage. "}, {3, "Full One is walking backstage. "},
      {4, "Full One is walking backstage. "},
  };
  for (const auto& [voice, text] : cases) {
    gameinfo_rec.commentary_voice = voice;
    EXPECT_EQ(angle_text_other(), text) << voice;
  }
}

TEST_F(AngleDivaOther, AManShakesHandsWithGuestsTwoSixAndSevenAndHugsTheRest) {
  book(other, famous_person);
  for (int16_t greeter : {w1, w3}) {
    match_rec.participants[0] = greeter;
    for (int guest = 1; guest <= 8; ++guest) {
      seed_random(seed_giving({{8, guest}}));
      const bool shakes = greeter == w1 && (guest == 2 || guest == 6 || guest == 7);
      const std::string text = angle_text_other();
      EXPECT_TRUE(text.ends_with(shakes ? ", and they shake hands. " : ", and they hug. "))
          << greeter << " greets " << guest << ": " << text;
      // The greeter's own record is the last one read.
      EXPECT_EQ(wres_rec.id, greeter);
    }
  }
}

TEST_F(AngleDivaOther, FixedPronounsStayWhateverTheCast) {
  // The heel who pesters a diva is "him" even when a woman is booked there,
  // while the story's looked-up pronouns follow her.
  book(diva, 5);
  match_rec.participants[1] = w4;
  const std::string pestered = angle_text_diva();
  EXPECT_NE(pestered.find("but she continues advancing on her"), std::string::npos) << pestered;
  EXPECT_TRUE(pestered.ends_with("from chasing him. ")) << pestered;
  // The stripped woman's dress is "her" dress; her underwear follows her.
  book(diva, 3);
  match_rec.participants[1] = w1;
  const std::string stripped = angle_text_diva();
  EXPECT_NE(stripped.find("Behind him, Full Three"), std::string::npos) << stripped;
  EXPECT_NE(stripped.find("out of her dress, leaving her down on the mat in his underwear. "), std::string::npos)
      << stripped;
}

TEST_F(AngleDivaOther, ThePartnerSwitchNamesTheTitleAsBookedWithoutItsBlanks) {
  book(other, 20);
  match_rec.title_name = fixed_text("   Harbour Pair Belts", 30);
  const std::string opening =
      "Full One has come out, followed by Full Two, carrying the Harbour Pair Belts belts. He announces that as "
      "Full Three is unavailable";
  EXPECT_EQ(angle_text_other().substr(0, opening.size()), opening);
}

}  // namespace
}  // namespace test_angle_diva_other
