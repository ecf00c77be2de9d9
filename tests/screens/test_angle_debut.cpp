// The debut stories: every debut type told of a fixed cast, the stable and
// title pieces and the pronouns of a woman in the cast.
#include <gtest/gtest.h>

#include <string>

#include "core/globals.h"
#include "core/random.h"
#include "core/records.h"
#include "core/text.h"
#include "narration/angles/angles.h"
#include "tests/support/golden_files.h"
#include "tests/support/narration_fixture.h"

namespace test_angle_debut {
using namespace core;

namespace {

// Drives the debut stories of angle narration over a fixed six-worker cast. SetUp builds the
// workers' short names, a finisher, a team, a one-stable file and an angle segment record; each
// test then changes match_type, and sometimes the cast or category, through told before reading
// the narrated text. told reseeds the random source from the type, so each story is repeatable and
// can be compared with exact strings or a golden file. TearDown clears the shared segment record
// before the base teardown, so the next test starts from an empty record.
class AngleDebut : public NarrationTest {
 protected:
  // Cast 1 to 6 are workers 1 to 4, "Nobody First" and "Last Worker";
  // workers 3 (a woman) and 4 are the team Night Shift; The Iron Circle is
  // led by worker 2, with workers 4 and "Nobody First".
  void SetUp() override {
    NarrationTest::SetUp();
    // The stable below gets fed_id 1, matching this promotion id.
    player_fed_id = 1;
    // Only short names are set here; the stories below print them where a team is named by its
    // members.
    change_worker(5, [](WrestlerRecord& w) { w.short_name = fixed_text("Nobody", 10); });
    change_worker(last_worker, [](WrestlerRecord& w) { w.short_name = fixed_text("Last", 10); });
    give_first_finisher(w1, "Thunder Drop", FinisherKind::impact);
    give_team("Night Shift", w3, w4);
    StableRecord stable = StableRecord::new_record();
    stable.name = fixed_text("The Iron Circle", 25);
    stable.fed_id = 1;
    stable.leader = w2;
    stable.members[0] = w2;
    stable.members[1] = w4;
    stable.members[2] = 5;
    // stables.dat holds this one record; its members are w2, w4 and worker 5, which is where the
    // stable story's "3 members" comes from.
    write_file("stables.dat", std::vector<StableRecord>{stable});
    match_rec = SegmentRecord::blank();
    match_rec.segment_type = segment_kind::angle;
    // Category 1 is Debut, the number the category dialog stores for "Debut Angles".
    match_rec.style = 1;
    match_rec.participants = {};
    const int16_t cast[] = {w1, w2, w3, w4, 5, last_worker};
    // The participants are cleared first, then its first six slots take the cast in order, so cast
    // 1 is w1 and cast 6 is last_worker.
    for (std::size_t k = 0; k < 6; ++k) match_rec.participants[k] = cast[k];
    match_rec.title_name = fixed_text("Granite Crown", 30);
    match_rec.stable_name = fixed_text("The Iron Circle", 25);
  }
  void TearDown() override {
    match_rec = SegmentRecord{};
    NarrationTest::TearDown();
  }
  // The seed depends only on the type: type 20 always seeds 420. A story's text therefore does not
  // depend on which types were told before it.
  static std::string told(int16_t type) {
    match_rec.match_type = type;
    seed_random(400 + type);
    return narration::narrate_angle();
  }
};

// Types 1 to 31 are the debut types. Each story must be non-empty, end with a blank and stay on
// one line; all of them are gathered, one line per type, into the golden file.
TEST_F(AngleDebut, EveryDebutTypeTellsItsStory) {
  std::string all;
  for (int16_t type = 1; type <= 31; ++type) {
    const std::string text = told(type);
    EXPECT_FALSE(text.empty()) << type;
    EXPECT_EQ(text.back(), ' ') << type;
    EXPECT_EQ(text.find('\n'), std::string::npos) << type;
    all += "Type " + std::to_string(type) + ": " + text + "\n";
  }
  expect_golden(__FILE__, "angle_debut.txt", all);
}

TEST_F(AngleDebut, StablesTitlesAndTheirPieces) {
  // The stable's size follows "the" with its own blank; its leader is an old
  // member, never cast 1.
  EXPECT_EQ(told(20),
            "Full One is in the ring, and announces a new stable, The Iron Circle. On cue, the 3 members come out, "
            "with Full Two seemingly the leader of the group. The Iron Circle hit the ring and play to the crowd for "
            "a while. ");
  // The line naming the new member is given to Full Two, the stable's leader.
  EXPECT_EQ(told(8),
            "The Iron Circle come out and enter the ring. Full Two announces that they have a new member. Out from "
            "the back comes Full One, who enters the ring to join his new group. ");
  // The team here is cast 2 and 3, shown by their short names joined with a backslash, not the
  // stored team Night Shift of w3 and w4.
  EXPECT_EQ(told(18),
            "Short2 \\ Short3 come out, and announce that they have found a new manager to be in their corner. Out "
            "from the back comes Full One, apparently making his debut as the new manager of Full Two and Full "
            "Three. ");
  // Types 27 and 28 name the segment's title_name; 27 says "belt" and 28 says "belts".
  EXPECT_NE(told(27).find("carrying the Granite Crown belt. "), std::string::npos);
  EXPECT_NE(told(28).find("carrying the Granite Crown belts. "), std::string::npos);
}

// The pronouns follow whichever worker holds a slot: w3 is placed first as the debuting worker,
// then second as the one who brings in the ally.
TEST_F(AngleDebut, AWomanInTheCastIsSheAndHer) {
  match_rec.participants[0] = w3;
  EXPECT_EQ(told(23),
            "Full Three comes out from the back, making her debut tonight. She takes the microphone and makes it "
            "clear that she is in a position of power. ");
  match_rec.participants[0] = w1;
  match_rec.participants[1] = w3;
  EXPECT_EQ(told(6),
            "Full Three comes out onto the ramp, and announces that she has brought an ally into the promotion. Out "
            "comes Full One, making his debut, cementing this new alliance. ");
}

TEST_F(AngleDebut, AnotherTypeOrCategoryTellsNothing) {
  // Types outside 1 to 31 give an empty story. A valid type under category 2 gives no debut text,
  // and categories 0 and 14 give no angle text at all.
  for (int16_t type : {0, 32, -1}) EXPECT_EQ(told(type), "") << type;
  match_rec.match_type = 1;
  match_rec.style = 2;
  EXPECT_EQ(narration::angle_text_debut(), "");
  for (int16_t category : {0, 14}) {
    match_rec.style = category;
    EXPECT_EQ(narration::narrate_angle(), "") << category;
  }
}

}  // namespace
}  // namespace test_angle_debut
