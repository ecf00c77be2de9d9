// The texts of the booking sheet's rows: prompts, and the description of each
// booked step for matches, interviews and angles.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "booking/sheet_rows.h"
#include "core/angle_catalogue.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "tests/support/card_fixture.h"


namespace test_sheet_rows {
using namespace core;

namespace {

using Text = std::optional<std::string>;

// Builds a blank record with only kind, style and type set; type defaults to 0, which
// match_type_row treats as no type.
SegmentRecord segment(int16_t kind, int16_t style, int16_t type = 0) {
  SegmentRecord seg = SegmentRecord::blank();
  seg.segment_type = kind;
  seg.style = style;
  seg.match_type = type;
  return seg;
}

// Workers 1 to 13 are "Alpha One" (short "Alpha") to "Mike Thirteen"; 3 and 4
// are the tag team "Night Shift"; the stable "Iron Circle" holds 1 to 5 and 9.
class SheetRowsTest : public SaveSlotTest {
 protected:
  // The worker file is opened here because the name-bearing row functions are called with it open;
  // TearDown closes it again.
  void SetUp() override {
    make_slot();
    ASSERT_TRUE(rewrite_file(wres_stem, lettered_workers(13)));
    ASSERT_TRUE(rewrite_file(team_stem, std::vector<TeamRecord>{tag_team("Night Shift", 4, 3)}));
    ASSERT_TRUE(rewrite_file(stb_stem, std::vector<StableRecord>{iron_circle()}));
    ASSERT_TRUE(open_file(wres_stem));
  }
  void TearDown() override {
    close_all_files();
    reset_globals();
  }

  // Writes the ids into participants from index 0 in order and leaves later entries at their blank
  // values.
  static void cast(SegmentRecord& seg, std::initializer_list<int16_t> ids) {
    std::size_t k = 0;
    for (int16_t id : ids) seg.participants[k++] = id;
  }
  // A 1 vs 1 match whose every role is a different worker, so that a text
  // naming the wrong role shows.
  static SegmentRecord singles() {
    // Winner 5 and loser 6 are outside the cast {1, 2}, the run-ins are 11 and 12 and the referee
    // is 13, so each role shows up under its own name in the expected texts.
    SegmentRecord seg = segment(1, 1, 1);
    cast(seg, {1, 2});
    seg.winner_id = 5;
    seg.loser_ids[0] = 6;
    seg.run_in1 = 11;
    seg.run_in2 = 12;
    seg.referee_id = 13;
    return seg;
  }
  // A 2 vs 2 match the same way: sides "Alpha \ Bravo" and "Night Shift".
  static SegmentRecord tag() {
    SegmentRecord seg = segment(1, 2, 1);
    cast(seg, {1, 2, 3, 4});
    seg.winner_id = 5;
    seg.loser_ids[0] = 6;
    seg.run_in1 = 11;
    seg.run_in2 = 12;
    seg.attacker1 = 7;
    seg.attacker2 = 8;
    seg.referee_id = 13;
    return seg;
  }
  // Workers 1 to 10 fill the cast so that each layout's sides have names; winner, losers, finish
  // and the rest stay blank unless a test sets them.
  static SegmentRecord ten_cast(int16_t style, int16_t type) {
    SegmentRecord seg = segment(1, style, type);
    cast(seg, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    return seg;
  }
};

// ---- The frame ---------------------------------------------------------------

TEST(SheetFrame, StepNumbersCarryABlankForTheSign) {
  // The step index is zero-based, so index 0 shows as 1 and index 9 as 10, each with one leading
  // blank.
  EXPECT_EQ(step_caption(0), " 1");
  EXPECT_EQ(step_caption(4), " 5");
  EXPECT_EQ(step_caption(9), " 10");
}

// current_step_row takes the open step, the segment kind and whether the match is finished, and
// returns the prompt and tooltip it writes.
TEST(SheetFrame, PromptOfTheOpenStepByKindAndStep) {
  struct Case {
    int16_t section, kind;
    bool finished;
    Text caption;
    Text tooltip;
  };
  // A nullopt field leaves that part of the row as it is, while an empty string empties it; kind 0
  // gets the segment type prompt only at step 0.
  const Case cases[] = {
      {0, 0, false, "Select Segment Type", {}},
      {0, 2, false, "Select Segment Type", {}},
      {1, 1, false, "Select Match Style", {}},
      {2, 1, false, "Select Match Type", {}},
      {3, 1, false, "Select Participants", {}},
      {4, 1, false, "Select Title", {}},
      {5, 1, false, "Select Result", {}},
      {6, 1, false, "Select Finish", ""},
      {7, 1, false, "Select Aftermath", ""},
      {8, 1, false, "Select Purpose", {}},
      {1, 2, false, "Select Interview Style", {}},
      {2, 2, false, "Select Participants", {}},
      {3, 2, false, "Select Targets", {}},
      {4, 2, false, "Select Interview Purpose", {}},
      {1, 3, false, "Select Angle Style", {}},
      {2, 3, false, "Select Specific Angle", {}},
      {3, 3, false, "Select Participants", {}},
      // No prompt where the kind has no such step; the tooltip of rows 6 and 7
      // is emptied whatever the kind.
      {4, 3, false, {}, {}},
      {5, 2, false, {}, {}},
      {1, 0, false, {}, {}},
      {6, 3, false, {}, ""},
      // A finished match writes no prompt into rows 6 to 8 and keeps their tooltips.
      {6, 1, true, {}, {}},
      {7, 1, true, {}, {}},
      {8, 1, true, {}, {}},
      {9, 1, true, {}, {}},
      {5, 1, true, "Select Result", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "section " << c.section << " kind " << c.kind << " finished " << c.finished);
    const SheetRow row = current_step_row(c.section, c.kind, c.finished);
    EXPECT_EQ(row.caption, c.caption);
    EXPECT_EQ(row.tooltip, c.tooltip);
  }
}

TEST(SheetFrame, SegmentTypeRow) {
  EXPECT_EQ(segment_type_row(segment(1, 0)), "Segment Type = Match");
  EXPECT_EQ(segment_type_row(segment(2, 0)), "Segment Type = Interview");
  EXPECT_EQ(segment_type_row(segment(3, 0)), "Segment Type = Angle");
  // Only kinds 1 to 3 have a caption, so 0 and 4 leave the row unset.
  EXPECT_EQ(segment_type_row(segment(0, 0)), std::nullopt);
  EXPECT_EQ(segment_type_row(segment(4, 0)), std::nullopt);
}

// ---- Angles --------------------------------------------------------------------

TEST(SheetAngleRows, CategoryRow) {
  // Captions are listed by style, so style s is checked against captions[s - 1].
  const std::array<const char*, 13> captions{
      "Style = Debut",  "Style = Authority", "Style = Video",  "Style = Turn",   "Style = Romance",
      "Style = Manager", "Style = Stable",   "Style = 1 vs 1", "Style = 2 vs 2", "Style = Ambush",
      "Style = Diva",   "Style = Other",     "Style = Host"};
  for (int16_t style = 1; style <= 13; ++style) {
    EXPECT_EQ(angle_style_row(segment(3, style)), captions[style - 1]);
  }
  // Styles outside 1 to 13 give no row, and neither does an interview record.
  EXPECT_EQ(angle_style_row(segment(3, 0)), std::nullopt);
  EXPECT_EQ(angle_style_row(segment(3, 14)), std::nullopt);
  EXPECT_EQ(angle_style_row(segment(2, 1)), std::nullopt);
}

TEST(SheetAngleRows, AngleTypeRowNamesEveryTypeAndNothingElse) {
  EXPECT_EQ(angle_type_row(segment(3, 1, 1)), "Angle = Singles Debut Attack");
  EXPECT_EQ(angle_type_row(segment(3, 13, 10)), "Angle = Run In Attack On Guest Fails");
  EXPECT_EQ(angle_type_row(segment(3, 12, 16)), "Angle = Piran's Angle");
  EXPECT_EQ(angle_type_row(segment(3, 8, 29)), "Angle = Daskellizing");
  // Sweeps categories 0 to 14 against numbers 0 to 61: a row must exist exactly where angle_name
  // has a name, and it must then read Angle = followed by that name.
  int named = 0;
  for (int16_t category = 0; category <= 14; ++category) {
    for (int16_t number = 0; number <= 61; ++number) {
      const Text row = angle_type_row(segment(3, category, number));
      const auto name = angle_name(category, number);
      if (name) {
        ++named;
        EXPECT_EQ(row, "Angle = " + std::string(*name));
      } else {
        EXPECT_EQ(row, std::nullopt) << category << "/" << number;
      }
    }
  }
  // The catalogue has 314 named category and number pairs in that range, so a change in its size
  // shows up here.
  EXPECT_EQ(named, 314);
  // A match record gives no angle row, even with category and number both 1.
  EXPECT_EQ(angle_type_row(segment(1, 1, 1)), std::nullopt);
}

TEST_F(SheetRowsTest, AngleCastRow) {
  struct Case {
    const char* what;
    int16_t style, type;
    std::vector<int16_t> people;
    const char* stable;
    Text caption;
  };
  // Traced rules: zero entries after the first are skipped; the stable name is trimmed and added
  // last unless it is exactly None, so lower-case none is listed; a first entry of 0 gives no row;
  // style 7 with number 17 names only the stable, or None without one, while number 17 of another
  // style lists the workers as usual.
  const Case cases[] = {
      {"one worker", 8, 1, {1}, "None", "Participants = Alpha"},
      {"gap in the cast", 8, 1, {1, 2, 0, 4}, "None", "Participants = Alpha, Bravo, Delta"},
      {"all six", 12, 1, {1, 2, 3, 4, 5, 6}, "None", "Participants = Alpha, Bravo, Charlie, Delta, Echo, Foxtrot"},
      {"only entry six after the first", 12, 1, {1, 0, 0, 0, 0, 6}, "None", "Participants = Alpha, Foxtrot"},
      {"stable last", 7, 1, {1, 2}, "  Iron Circle ", "Participants = Alpha, Bravo, Iron Circle"},
      {"no first worker", 8, 1, {0, 2}, "None", std::nullopt},
      {"hanging out: stable only", 7, 17, {1, 2}, "Iron Circle", "Participants = Iron Circle"},
      {"hanging out without a stable", 7, 17, {}, "None", "Participants = None"},
      {"number 17 of another category", 8, 17, {1, 2}, "Iron Circle", "Participants = Alpha, Bravo, Iron Circle"},
      {"a manager debut is number 17 too", 1, 17, {1, 3}, "None", "Participants = Alpha, Charlie"},
      {"missing worker", 8, 1, {1, 99}, "None", "Participants = Alpha, Error"},
      {"stable named in lower case is a stable", 7, 1, {1}, "none", "Participants = Alpha, none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SegmentRecord seg = segment(3, c.style, c.type);
    for (std::size_t k = 0; k < c.people.size(); ++k) seg.participants[k] = c.people[k];
    // The stable name is padded to 25 characters as the record stores it, which is why the row
    // must trim it.
    seg.stable_name = fixed_text(c.stable, 25);
    EXPECT_EQ(angle_participants_row(seg), c.caption);
  }
  // A match booked with the same style 7 and number 17 still gets no angle participants row.
  SegmentRecord match = segment(1, 7, 17);
  EXPECT_EQ(angle_participants_row(match), std::nullopt);
}

// ---- Interviews ------------------------------------------------------------------

TEST(SheetInterviewRows, StyleAndPurposeRows) {
  const std::array<const char*, 5> styles{
      "Interview Style = Single Worker", "Interview Style = Tag Team", "Interview Style = Single Worker With Manager",
      "Interview Style = Tag Team With Manager", "Interview Style = Stable"};
  for (int16_t style = 1; style <= 5; ++style) {
    EXPECT_EQ(interview_style_row(segment(2, style)), styles[style - 1]);
  }
  // Style 6 is past the five interview styles, and a match record is not an interview, so neither
  // gets a row.
  EXPECT_EQ(interview_style_row(segment(2, 6)), std::nullopt);
  EXPECT_EQ(interview_style_row(segment(1, 1)), std::nullopt);

  // Purpose codes 1 to 7 index this list at code - 1; codes 0 and 8 fall outside it and give no
  // row.
  const std::array<const char*, 7> purposes{"Purpose = Verbal Attack",  "Purpose = Hype Upcoming Match",
                                            "Purpose = Turn",           "Purpose = Continue Feud",
                                            "Purpose = Self Promotion", "Purpose = None",
                                            "Purpose = Stable Promotion"};
  SegmentRecord seg = segment(2, 1);
  for (int16_t code = 1; code <= 7; ++code) {
    seg.purpose = code;
    EXPECT_EQ(interview_purpose_row(seg), purposes[code - 1]);
  }
  for (int16_t code : {0, 8}) {
    seg.purpose = code;
    EXPECT_EQ(interview_purpose_row(seg), std::nullopt);
  }
}

// Style decides how the cast is named: 1 gives the first worker's full name, 2 the pair of the
// first two, 3 two full names joined by With, 4 the first worker With the team of the next two,
// and 5 only the stable.
TEST_F(SheetRowsTest, InterviewParticipantsRow) {
  struct Case {
    int16_t style;
    std::vector<int16_t> people;
    const char* stable;
    Text caption;
  };
  // For style 5, a stable named None gives no row and leading blanks are trimmed; a first worker
  // of 0 gives no row, and the unknown id 99 reads Error.
  const Case cases[] = {
      {1, {1}, "None", "Participants = Alpha One"},
      {2, {1, 2}, "None", "Participants = Alpha \\ Bravo"},
      {2, {3, 4}, "None", "Participants = Night Shift"},
      {3, {1, 2}, "None", "Participants = Alpha One With Bravo Two"},
      {4, {1, 4, 3}, "None", "Participants = Alpha One With Night Shift"},
      {5, {}, " Iron Circle", "Participants = Iron Circle"},
      {5, {}, "None", std::nullopt},
      {1, {0}, "None", std::nullopt},
      {1, {99}, "None", "Participants = Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style << " stable " << c.stable);
    SegmentRecord seg = segment(2, c.style);
    for (std::size_t k = 0; k < c.people.size(); ++k) seg.participants[k] = c.people[k];
    seg.stable_name = fixed_text(c.stable, 25);
    EXPECT_EQ(interview_participants_row(seg), c.caption);
  }
}

// The row depends on the open step: it is written when the step passed is 4 or 5, and left alone
// at 3, the targets step itself.
TEST_F(SheetRowsTest, InterviewTargetsRowOnceTheTargetsStepIsPassed) {
  struct Case {
    int16_t style;
    std::vector<int16_t> people;
    Text caption;
  };
  // Targets by style: 1 and 5 read participants[1]; 2 reads entries 2 and 3 as a pair, or entry 2
  // alone when entry 3 is 0; 3 reads entry 2; 4 reads entries 3 and 4 the way style 2 does. A
  // first target of 0 gives None. For example, style 4 with {1, 2, 3, 4, 3} pairs 4 and 3 into
  // Night Shift.
  const Case cases[] = {
      {1, {1, 2}, "Targets = Bravo Two"},
      {1, {1, 0}, "Targets = None"},
      {5, {1, 6}, "Targets = Foxtrot Six"},
      {2, {1, 2, 3, 4}, "Targets = Night Shift"},
      {2, {1, 2, 5, 6}, "Targets = Echo \\ Foxtrot"},
      {2, {1, 2, 5, 0}, "Targets = Echo Five"},
      {2, {1, 2, 0, 6}, "Targets = None"},
      {3, {1, 2, 7}, "Targets = Golf Seven"},
      {3, {1, 2, 0}, "Targets = None"},
      {4, {1, 2, 3, 4, 3}, "Targets = Night Shift"},
      {4, {1, 2, 3, 7, 0}, "Targets = Golf Seven"},
      {4, {1, 2, 3, 0, 8}, "Targets = None"},
      {6, {1, 2}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style);
    SegmentRecord seg = segment(2, c.style);
    for (std::size_t k = 0; k < c.people.size(); ++k) seg.participants[k] = c.people[k];
    EXPECT_EQ(interview_targets_row(seg, 4), c.caption);
    EXPECT_EQ(interview_targets_row(seg, 5), c.caption);
    // While the targets step is open the row keeps its prompt.
    EXPECT_EQ(interview_targets_row(seg, 3), std::nullopt);
  }
}

// ---- Matches: layout, type, participants, title, result ---------------------------

TEST(SheetMatchRows, LayoutRow) {
  // Captions are listed by layout, checked as captions[style - 1].
  const std::array<const char*, 11> captions{
      "Match Style = 1 vs 1",      "Match Style = 2 vs 2",           "Match Style = 1 vs 1 vs 1",
      "Match Style = 2 vs 2 vs 2", "Match Style = 1 vs 1 vs 1 vs 1", "Match Style = 2 vs 2 vs 2 vs 2",
      "Match Style = 3 vs 3",      "Match Style = 4 vs 4",           "Match Style = Special",
      "Match Style = Handicap",    "Match Style = 5 vs 5"};
  for (int16_t style = 1; style <= 11; ++style) {
    EXPECT_EQ(match_style_row(segment(1, style)), captions[style - 1]);
  }
  // Style 12 is past the eleven layouts, and an interview record has no match style.
  EXPECT_EQ(match_style_row(segment(1, 12)), std::nullopt);
  EXPECT_EQ(match_style_row(segment(2, 1)), std::nullopt);
}

TEST(SheetMatchRows, MatchTypeRowByLayout) {
  // The match types valid for each layout, indexed by style - 1; within a list, entry k is type k
  // + 1.
  const std::vector<std::vector<const char*>> names{
      {"Singles", "Submission", "Iron Man", "Hardcore", "Cage", "Texas Death", "Last Man Standing",
       "Falls Count Anywhere", "Ladder", "Tables", "Bra and Panties", "I Quit", "First Blood", "Inferno",
       "Devil's Cage", "High Incident", "Barbed Wire", "Death Match", "Buck Naked", "Guest Referee"},
      {"Tag", "Hardcore", "Cage", "Ladder", "Tables", "Guest Referee"},
      {"Elimination", "Triangle", "Hardcore", "Cage"},
      {"Elimination", "Triangle", "Ladder", "Ladder Chaos"},
      {"Elimination", "4 Corners"},
      {"Elimination", "Ladder Chaos"},
      {"Tag"},
      {"Tag", "Survivor", "Cage Siege"},
      {"Grand Melee", "20 Man Battle Royal", "10 Man Battle Royal"},
      {"1 vs 2", "2 vs 3"},
      {"Tag", "Cage Siege", "Survivor"},
  };
  for (int16_t style = 1; style <= 11; ++style) {
    const auto& types = names[static_cast<std::size_t>(style - 1)];
    for (std::size_t k = 0; k < types.size(); ++k) {
      const auto type = static_cast<int16_t>(k + 1);
      EXPECT_EQ(match_type_row(segment(1, style, type)), std::string("Match Type = ") + types[k])
          << style << "/" << type;
    }
    // Type 0 and the first type past each list give no row, so each layout's list must end exactly
    // where its types end.
    const auto past = static_cast<int16_t>(types.size() + 1);
    EXPECT_EQ(match_type_row(segment(1, style, past)), std::nullopt) << style;
    EXPECT_EQ(match_type_row(segment(1, style, 0)), std::nullopt) << style;
  }
  // An unknown layout or a non-match record gives no type row either.
  EXPECT_EQ(match_type_row(segment(1, 12, 1)), std::nullopt);
  EXPECT_EQ(match_type_row(segment(3, 1, 1)), std::nullopt);
}

TEST_F(SheetRowsTest, ParticipantsRowByLayout) {
  struct Case {
    int16_t style, type;
    Text caption;
  };
  // With workers 1 to 10, style 7 splits 1-3 from 4-6; Iron Circle holds 1-3 but not 6, giving
  // Iron Circle vs Delta\Echo\Foxtrot. Style 5 uses short names. Style 9 writes only an entry
  // count chosen by type. Style 10 type 1 sets one worker against the next two, and type 2 sets
  // two against the next three. Style 10 type 3 and style 12 give no row.
  const Case cases[] = {
      {1, 1, "Alpha One vs Bravo Two"},
      {2, 1, "Alpha \\ Bravo vs Night Shift"},
      {3, 1, "Alpha One vs Bravo Two vs Charlie Three"},
      {4, 1, "Alpha \\ Bravo vs Night Shift vs Echo \\ Foxtrot"},
      {5, 2, "Alpha vs Bravo vs Charlie vs Delta"},
      {6, 1, "Alpha \\ Bravo vs Night Shift vs Echo \\ Foxtrot vs Golf \\ Hotel"},
      {7, 1, "Iron Circle vs Delta\\Echo\\Foxtrot"},
      {8, 1, "Iron Circle vs Team Echo"},
      {9, 1, "30 Workers Entered"},
      {9, 2, "20 Workers Entered"},
      {9, 3, "10 Workers Entered"},
      {9, 4, std::nullopt},
      {10, 1, "Alpha One vs Bravo \\ Charlie"},
      {10, 2, "Alpha \\ Bravo vs Iron Circle"},
      {10, 3, std::nullopt},
      {11, 1, "Iron Circle vs Team Foxtrot"},
      {12, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "layout " << c.style << " type " << c.type);
    EXPECT_EQ(match_participants_row(ten_cast(c.style, c.type)), c.caption);
  }
}

TEST_F(SheetRowsTest, ParticipantsRowNamesTheGuestRefereeOfSinglesAndTagMatchesOnly) {
  // Type 20 of singles and type 6 of tag are the Guest Referee types in the list above, so both
  // gain the referee's full name; the 1 vs 1 vs 1 match keeps its plain line even with a referee
  // set.
  SegmentRecord seg = ten_cast(1, 20);
  seg.referee_id = 13;
  EXPECT_EQ(match_participants_row(seg), "Alpha One vs Bravo Two (Ref: Mike Thirteen)");
  seg.style = 2;
  seg.match_type = 6;
  EXPECT_EQ(match_participants_row(seg), "Alpha \\ Bravo vs Night Shift (Ref: Mike Thirteen)");
  seg.style = 3;
  seg.match_type = 1;
  EXPECT_EQ(match_participants_row(seg), "Alpha One vs Bravo Two vs Charlie Three");
}

// There is no row until the first worker is chosen; a later unknown id reads Error, and the row is
// written only for matches.
TEST_F(SheetRowsTest, ParticipantsRowWaitsForTheFirstWorkerAndNamesMissingOnesError) {
  SegmentRecord seg = ten_cast(1, 1);
  seg.participants[0] = 0;
  EXPECT_EQ(match_participants_row(seg), std::nullopt);
  seg.participants[0] = 1;
  seg.participants[1] = 99;
  EXPECT_EQ(match_participants_row(seg), "Alpha One vs Error");
  seg.segment_type = 2;
  EXPECT_EQ(match_participants_row(seg), std::nullopt);
}

// The title row is written only when the open step is 5, the one right after the title step; the
// stored title is trimmed, and None is shown as it is.
TEST(SheetMatchRows, TitleRowOnlyRightAfterTheTitleStep) {
  SegmentRecord seg = segment(1, 1, 1);
  seg.title_name = fixed_text("  Crown Title", 30);
  EXPECT_EQ(match_title_row(seg, 5), "Title = Crown Title");
  EXPECT_EQ(match_title_row(seg, 4), std::nullopt);
  EXPECT_EQ(match_title_row(seg, 6), std::nullopt);
  seg.title_name = fixed_text("None", 30);
  EXPECT_EQ(match_title_row(seg, 5), "Title = None");
  seg.segment_type = 2;
  EXPECT_EQ(match_title_row(seg, 5), std::nullopt);
}

TEST_F(SheetRowsTest, ResultRowByLayoutAndWinningSide) {
  struct Case {
    int16_t style, type, winner;
    Text caption;
  };
  const Case cases[] = {
      {1, 1, 2, "Result = Bravo Two Wins"},
      {3, 1, 3, "Result = Charlie Three Wins"},
      {5, 1, 4, "Result = Delta Four Wins"},
      {9, 1, 12, "Result = Lima Twelve Wins"},
      {2, 1, 2, "Result = Alpha \\ Bravo Win"},
      {2, 1, 4, "Result = Night Shift Win"},
      {4, 1, 6, "Result = Echo \\ Foxtrot Win"},
      {6, 1, 8, "Result = Golf \\ Hotel Win"},
      {7, 1, 3, "Result = Iron Circle Win"},
      {7, 1, 5, "Result = Delta\\Echo\\Foxtrot Win"},
      {8, 1, 4, "Result = Iron Circle Win"},
      {8, 1, 7, "Result = Team Echo Win"},
      {10, 1, 1, "Result = Alpha One Wins"},
      {10, 1, 3, "Result = Bravo \\ Charlie Win"},
      {10, 2, 2, "Result = Alpha \\ Bravo Win"},
      {10, 2, 5, "Result = Iron Circle Win"},
      {10, 3, 1, std::nullopt},
      {11, 1, 10, "Result = Team Foxtrot Win"},
      {11, 1, 5, "Result = Iron Circle Win"},
      {2, 1, 11, std::nullopt},
      {12, 1, 1, std::nullopt},
      {1, 1, 0, "Result = Draw"},
      {8, 1, 0, "Result = Draw"},
      {10, 1, 0, "Result = Draw"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "layout " << c.style << " type " << c.type << " winner " << c.winner);
    SegmentRecord seg = ten_cast(c.style, c.type);
    seg.winner_id = c.winner;
    // A loser must be set or the row is not written, as the next test shows.
    seg.loser_ids[0] = 1;
    EXPECT_EQ(match_result_row(seg), c.caption);
  }
}

// A winner alone is not enough: with loser_ids[0] still 0 there is no row, and once a loser is
// set, a first participant of 0 hides the row again.
TEST_F(SheetRowsTest, ResultRowWaitsForAResult) {
  SegmentRecord seg = ten_cast(1, 1);
  seg.winner_id = 2;
  EXPECT_EQ(match_result_row(seg), std::nullopt);
  seg.loser_ids[0] = 1;
  seg.participants[0] = 0;
  EXPECT_EQ(match_result_row(seg), std::nullopt);
}

// ---- Matches: finish -----------------------------------------------------------------

struct FinishCase {
  int16_t style, type, finish;
  Text caption;
};

TEST_F(SheetRowsTest, FinishRowOfSinglesTagAndMultiWayMatches) {
  // Finish captions shared by layouts 1, 2, 3 and 5, indexed by the finish code itself; index 0 is
  // never read, and codes 9 and 21 have no caption.
  const std::array<Text, 21> captions{
      std::nullopt,
      "Finish = Clean",
      "Finish = Count out",
      "Finish = Outside Interference",
      "Finish = Botched Interference",
      "Finish = Cheating",
      "Finish = Double DQ",
      "Finish = Double Count Out",
      "Finish = No Contest Through Interference",
      std::nullopt,
      "Finish = Sick Bump",
      "Finish = Opponent Mis-Communication",
      "Finish = Foxtrot Six Gets Backstabbed",
      "Finish = DQ Through Interference",
      "Finish = DQ",
      "Finish = Time limit",
      "Finish = Jorin Finish For A DQ",
      "Finish = Jorin Finish For A DQ With Run In",
      "Finish = Referee Attack",
      "Finish = Quick Count",
      "Finish = Unfair DQ",
  };
  for (int16_t style : {1, 2, 3, 5}) {
    SegmentRecord seg = singles();
    seg.style = style;
    // run_in1 is cleared so that no code picks up a run-in tooltip; the tooltip is then emptied
    // for each code, even one without a caption.
    seg.run_in1 = 0;
    for (int16_t code = 1; code <= 21; ++code) {
      seg.finish = code;
      const SheetRow row = match_finish_row(seg);
      const Text expected = code <= 20 ? captions[static_cast<std::size_t>(code)] : std::nullopt;
      EXPECT_EQ(row.caption, expected) << "layout " << style << " finish " << code;
      EXPECT_EQ(row.tooltip, "") << "layout " << style << " finish " << code;
    }
  }
}

TEST_F(SheetRowsTest, FinishRowOfTeamCageSiegeAndHandicapMatches) {
  // After the first two codes, team layouts give one turns code per cast member: 3 vs 3 uses codes
  // 3 to 8 for workers 1 to 6, 4 vs 4 uses codes 3 to 10, and the interference codes follow; 5 vs
  // 5 names workers 9 and 10 at codes 16 and 17. Cage Siege types have their own four codes, and
  // the handicap layout four more.
  const FinishCase cases[] = {
      // 3 vs 3
      {7, 1, 1, "Finish = Clean"},
      {7, 1, 2, "Finish = Cheating"},
      {7, 1, 3, "Finish = Alpha One turns"},
      {7, 1, 5, "Finish = Charlie Three turns"},
      {7, 1, 8, "Finish = Foxtrot Six turns"},
      {7, 1, 9, "Finish = Outside Interference"},
      {7, 1, 10, "Finish = Botched Interference"},
      {7, 1, 11, "Finish = DQ Through Interference"},
      {7, 1, 12, "Finish = Jorin Finish For A DQ"},
      {7, 1, 13, "Finish = Jorin Finish For A DQ With Run In"},
      {7, 1, 14, std::nullopt},
      // 4 vs 4 and 5 vs 5 tag matches
      {8, 1, 1, "Finish = Clean"},
      {8, 1, 2, "Finish = Cheating"},
      {8, 1, 3, "Finish = Alpha One turns"},
      {8, 1, 10, "Finish = Hotel Eight turns"},
      {8, 1, 11, "Finish = Outside Interference"},
      {8, 1, 12, "Finish = Botched Interference"},
      {8, 1, 13, "Finish = DQ Through Interference"},
      {8, 1, 14, "Finish = Jorin Finish For A DQ"},
      {8, 1, 15, "Finish = Jorin Finish For A DQ With Run In"},
      {11, 1, 16, "Finish = India Nine turns"},
      {11, 1, 17, "Finish = Juliet Ten turns"},
      {11, 1, 18, std::nullopt},
      // Cage Siege
      {8, 3, 1, "Finish = Clean Submission"},
      {8, 3, 2, "Finish = Finisher KO"},
      {11, 2, 3, "Finish = Multiple Finisher KO"},
      {11, 2, 4, "Finish = Weapon KO"},
      {11, 2, 5, std::nullopt},
      // Handicap
      {10, 1, 1, "Finish = Clean"},
      {10, 2, 2, "Finish = Outside Interference"},
      {10, 1, 3, "Finish = Botched Interference"},
      {10, 2, 4, "Finish = Cheating"},
      {10, 1, 5, std::nullopt},
  };
  for (const FinishCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "layout " << c.style << " type " << c.type << " finish " << c.finish);
    SegmentRecord seg = ten_cast(c.style, c.type);
    seg.finish = c.finish;
    const SheetRow row = match_finish_row(seg);
    EXPECT_EQ(row.caption, c.caption);
    EXPECT_EQ(row.tooltip, "");
  }
}

TEST_F(SheetRowsTest, NoFinishRowWhereTheLayoutHasNoFinishStepOrNoFinishIsBooked) {
  // These layout and type pairs have no finish step, so the row stays unset even with a finish and
  // a run-in booked; a finish of 0 leaves a singles row unset too.
  const std::array<std::pair<int16_t, int16_t>, 6> layouts{{{4, 1}, {6, 1}, {9, 1}, {8, 2}, {11, 3}, {12, 1}}};
  for (auto [style, type] : layouts) {
    SegmentRecord seg = ten_cast(style, type);
    seg.finish = 1;
    seg.run_in1 = 11;
    EXPECT_EQ(match_finish_row(seg), SheetRow{}) << style << "/" << type;
  }
  SegmentRecord seg = singles();
  seg.finish = 0;
  EXPECT_EQ(match_finish_row(seg), SheetRow{});
}

// Only finishes that bring someone in name the run-in; the tag layout names both run-ins as a pair
// or a team, while the other layouts name only the first.
TEST_F(SheetRowsTest, FinishTooltipNamesWhoRanIn) {
  struct Case {
    int16_t style, type, finish, run_in1, run_in2;
    const char* tooltip;
  };
  const Case cases[] = {
      {1, 1, 3, 11, 0, "From Kilo Eleven"},
      {1, 1, 4, 11, 12, "From Kilo Eleven"},
      {1, 1, 8, 11, 0, "From Kilo Eleven"},
      {1, 1, 13, 11, 0, "From Kilo Eleven"},
      {1, 1, 16, 11, 0, ""},
      {1, 1, 17, 11, 0, "From Kilo Eleven"},
      {1, 1, 3, 0, 12, ""},
      {3, 1, 3, 11, 12, "From Kilo Eleven"},
      {5, 2, 17, 11, 0, "From Kilo Eleven"},
      {2, 1, 3, 11, 0, "From Kilo Eleven"},
      {2, 1, 3, 3, 4, "From Night Shift"},
      {2, 1, 17, 11, 12, "From Kilo \\ Lima"},
      {2, 1, 5, 11, 12, ""},
      {7, 1, 9, 11, 12, "From Kilo Eleven"},
      {7, 1, 10, 11, 0, "From Kilo Eleven"},
      {7, 1, 11, 11, 0, "From Kilo Eleven"},
      {7, 1, 13, 11, 0, "From Kilo Eleven"},
      {7, 1, 12, 11, 0, ""},
      {8, 1, 11, 11, 12, "From Kilo Eleven"},
      {11, 1, 15, 11, 0, "From Kilo Eleven"},
      {11, 1, 14, 11, 0, ""},
      {8, 3, 3, 11, 0, ""},
      {10, 1, 2, 11, 0, "From Kilo Eleven"},
      {10, 2, 3, 11, 0, "From Kilo Eleven"},
      {10, 1, 4, 11, 0, ""},
      {1, 1, 3, 99, 0, "From Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "layout " << c.style << " finish " << c.finish << " run-in " << c.run_in1);
    SegmentRecord seg = ten_cast(c.style, c.type);
    seg.finish = c.finish;
    seg.run_in1 = c.run_in1;
    seg.run_in2 = c.run_in2;
    EXPECT_EQ(match_finish_row(seg).tooltip, c.tooltip);
  }
}

// ---- Matches: aftermath ----------------------------------------------------------------

TEST_F(SheetRowsTest, SinglesAftermathRow) {
  // The roles come from singles(): competitors 1 and 2, winner 5, loser 6, run-ins 11 and 12,
  // referee 13. Captions are listed at code - 1, so code 4 names competitor 1 and code 34 the
  // referee.
  const std::array<const char*, 37> captions{
      "Aftermath = Nothing",
      "Aftermath = Foxtrot Six Attacks Referee",
      "Aftermath = Foxtrot Six Temper Tantrum",
      "Aftermath = Run In Attack On Alpha One",
      "Aftermath = Run In Attack On Bravo Two",
      "Aftermath = Run In Attack On Both Competitors",
      "Aftermath = Foxtrot Six Revenge Attack",
      "Aftermath = Echo Five Does A Beat-Down",
      "Aftermath = Foxtrot Six Gets Revenge",
      "Aftermath = Two-On-One On Foxtrot Six",
      "Aftermath = Two-On-One On Echo Five",
      "Aftermath = Foxtrot Six Attacks Kilo Eleven",
      "Aftermath = Kilo Eleven Destroys Everyone",
      "Aftermath = Two-On-One On Alpha One",
      "Aftermath = Two-On-One On Bravo Two",
      "Aftermath = Two-On-One On Kilo Eleven",
      "Aftermath = Three Way Brawl",
      "Aftermath = Foxtrot Six Runs Away",
      "Aftermath = Handshake",
      "Aftermath = Alpha One Cheap Shots After A Handshake",
      "Aftermath = Alpha One Refuses A Handshake",
      "Aftermath = Bravo Two Refuses A Handshake",
      "Aftermath = Brawl To Back",
      "Aftermath = Echo Five Runs Away",
      "Aftermath = Kilo Eleven Continues Assault",
      "Aftermath = Run In For The Save",
      "Aftermath = Run In For Failed Save Attempt",
      "Aftermath = Bravo Two Cheap Shots After A Handshake",
      "Aftermath = Echo Five Fights Both Off",
      "Aftermath = Foxtrot Six Fights Both Off",
      "Aftermath = Victory Celebration",
      "Aftermath = Echo Five Attacks Kilo Eleven",
      "Aftermath = Echo Five Shakes Hands With Kilo Eleven",
      "Aftermath = Mike Thirteen Beats Down Foxtrot Six",
      "Aftermath = Foxtrot Six Attacks Mike Thirteen",
      "Aftermath = Failed Run In Attack On Alpha One",
      "Aftermath = Failed Run In Attack On Bravo Two",
  };
  SegmentRecord seg = singles();
  for (int16_t code = 1; code <= 37; ++code) {
    seg.aftermath = code;
    const SheetRow row = match_aftermath_row(seg);
    EXPECT_EQ(row.caption, captions[static_cast<std::size_t>(code - 1)]) << code;
    Text tooltip;
    // The run-in attack codes 4 to 6, 36 and 37 bring in run_in1, and the save codes 26 and 27
    // bring in run_in2; the other codes leave the tooltip unset.
    if (code == 4 || code == 5 || code == 6 || code == 36 || code == 37) tooltip = "From Kilo Eleven";
    if (code == 26 || code == 27) tooltip = "From Lima Twelve";
    EXPECT_EQ(row.tooltip, tooltip) << code;
  }
}

TEST_F(SheetRowsTest, TagAftermathRow) {
  // The tag roles come from tag(): codes 4 to 7 turn each cast member, codes 9 and 10 set one side
  // against the other, and code 11 names the run-in pair 11 and 12.
  const std::array<const char*, 36> captions{
      "Aftermath = Nothing",
      "Aftermath = Revenge Attack",
      "Aftermath = Losers Get Beaten Down",
      "Aftermath = Alpha One Turns",
      "Aftermath = Bravo Two Turns",
      "Aftermath = Charlie Three Turns",
      "Aftermath = Delta Four Turns",
      "Aftermath = Continued Brawling",
      "Aftermath = Alpha \\ Bravo Beat-down Night Shift",
      "Aftermath = Night Shift Beat-down Alpha \\ Bravo",
      "Aftermath = Kilo \\ Lima Continue Their Assault",
      "Aftermath = Three-On-Two Beating",
      "Aftermath = Revenge Attack On Kilo Eleven",
      "Aftermath = Revenge Attack On Kilo \\ Lima",
      "Aftermath = Three Team Brawl",
      "Aftermath = Losers Argue",
      "Aftermath = Three-On-One Assault",
      "Aftermath = Run In For The Save",
      "Aftermath = Run In For Failed Save Attempt",
      "Aftermath = Brawl To Back",
      "Aftermath = Run In Attack On Alpha One",
      "Aftermath = Run In Attack On Bravo Two",
      "Aftermath = Run In Attack On Charlie Three",
      "Aftermath = Run In Attack On Delta Four",
      "Aftermath = Run In Attack On Alpha \\ Bravo",
      "Aftermath = Run In Attack On Night Shift",
      "Aftermath = Run In Attack On Both Teams",
      "Aftermath = Victory Celebration",
      "Aftermath = Mike Thirteen Beats Down Foxtrot Six",
      "Aftermath = Foxtrot Six Attacks Mike Thirteen",
      "Aftermath = Failed Run In Attack On Alpha One",
      "Aftermath = Failed Run In Attack On Bravo Two",
      "Aftermath = Failed Run In Attack On Charlie Three",
      "Aftermath = Failed Run In Attack On Delta Four",
      "Aftermath = Failed Run In Attack On Alpha \\ Bravo",
      "Aftermath = Failed Run In Attack On Night Shift",
  };
  SegmentRecord seg = tag();
  for (int16_t code = 1; code <= 36; ++code) {
    seg.aftermath = code;
    const SheetRow row = match_aftermath_row(seg);
    EXPECT_EQ(row.caption, captions[static_cast<std::size_t>(code - 1)]) << code;
    // Each code that brings someone in names the pair set as 7 and 8: codes 18, 19, 21 to 27 and
    // 31 to 36.
    const bool brings_in = code == 18 || code == 19 || (code >= 21 && code <= 27) || (code >= 31 && code <= 36);
    EXPECT_EQ(row.tooltip, brings_in ? Text("From Golf \\ Hotel") : std::nullopt) << code;
  }
  // With the second of that pair cleared, the tooltip names the first alone by full name.
  seg.aftermath = 27;
  seg.attacker2 = 0;
  EXPECT_EQ(match_aftermath_row(seg).tooltip, "From Golf Seven");
}

// A code past the end of the singles or tag list empties the caption and leaves the tooltip unset,
// while code 0 leaves the whole row unset; layouts 3, 7 and 10 have no aftermath row at all.
TEST_F(SheetRowsTest, AftermathRowIsEmptiedForAnUnlistedCodeAndLeftAloneWithoutOne) {
  SegmentRecord seg = singles();
  seg.aftermath = 38;
  EXPECT_EQ(match_aftermath_row(seg), (SheetRow{"", std::nullopt}));
  seg = tag();
  seg.aftermath = 37;
  EXPECT_EQ(match_aftermath_row(seg), (SheetRow{"", std::nullopt}));
  seg.aftermath = 0;
  EXPECT_EQ(match_aftermath_row(seg), SheetRow{});
  for (int16_t style : {3, 7, 10}) {
    seg = ten_cast(style, 1);
    seg.aftermath = 1;
    EXPECT_EQ(match_aftermath_row(seg), SheetRow{}) << style;
  }
}

// ---- Matches: purpose ----------------------------------------------------------------------

TEST_F(SheetRowsTest, SinglesPurposeRow) {
  // Through singles(), code 3 names the winner, 8 the loser, 5, 6 and 15 run_in1, 30 to 32
  // run_in2, and 43 the referee; codes 16, 29, 35, 44 and 0 give no row. The Eye Candy caption
  // carries a trailing blank, which the expected text keeps.
  const std::vector<std::pair<int16_t, Text>> cases{
      {1, "Purpose = None"},
      {2, "Purpose = To Put On A Good Match"},
      {3, "Purpose = Put Echo Five over"},
      {4, "Purpose = End Feud"},
      {5, "Purpose = Turn Kilo Eleven"},
      {6, "Purpose = Put Kilo Eleven over"},
      {7, "Purpose = Continue Feud"},
      {8, "Purpose = Put Foxtrot Six over"},
      {9, "Purpose = Put Both Workers Over"},
      {10, "Purpose = Turn Echo Five"},
      {11, "Purpose = Turn Foxtrot Six"},
      {12, "Purpose = Eye Candy "},
      {13, "Purpose = Debut Alpha One"},
      {14, "Purpose = Debut Bravo Two"},
      {15, "Purpose = Debut Kilo Eleven"},
      {16, std::nullopt},
      {29, std::nullopt},
      {30, "Purpose = Debut Lima Twelve"},
      {31, "Purpose = Turn Lima Twelve"},
      {32, "Purpose = Put Lima Twelve over"},
      {33, "Purpose = Put Alpha One over"},
      {34, "Purpose = Put Bravo Two over"},
      {35, std::nullopt},
      {42, "Purpose = Build Up To Future Match"},
      {43, "Purpose = Turn Mike Thirteen"},
      {44, std::nullopt},
      {0, std::nullopt},
  };
  SegmentRecord seg = singles();
  for (const auto& [code, caption] : cases) {
    seg.purpose = code;
    EXPECT_EQ(match_purpose_row(seg), caption) << code;
  }
}

// Team codes name sides: 2 and 3 name the two teams, 19, 21 and 28 the run-in pair, and 36, 38 and
// 41 the pair set as 7 and 8; codes 31, 32 and 44 give no row.
TEST_F(SheetRowsTest, TagPurposeRow) {
  const std::vector<std::pair<int16_t, Text>> cases{
      {1, "Purpose = None"},
      {2, "Purpose = Put Alpha \\ Bravo Over"},
      {3, "Purpose = Put Night Shift Over"},
      {4, "Purpose = Put On A Good Match"},
      {5, "Purpose = Continue Feud"},
      {6, "Purpose = End Feud"},
      {7, "Purpose = Put Both Teams Over"},
      {8, "Purpose = Put Alpha One over"},
      {9, "Purpose = Put Bravo Two over"},
      {10, "Purpose = Put Charlie Three over"},
      {11, "Purpose = Put Delta Four over"},
      {12, "Purpose = Turn Alpha One"},
      {13, "Purpose = Turn Bravo Two"},
      {14, "Purpose = Turn Charlie Three"},
      {15, "Purpose = Turn Delta Four"},
      {16, "Purpose = Turn Alpha \\ Bravo"},
      {17, "Purpose = Turn Night Shift"},
      {18, "Purpose = Turn Kilo Eleven"},
      {19, "Purpose = Turn Kilo \\ Lima"},
      {20, "Purpose = Put Kilo Eleven over"},
      {21, "Purpose = Put Kilo \\ Lima Over"},
      {22, "Purpose = Debut Alpha \\ Bravo"},
      {23, "Purpose = Debut Night Shift"},
      {24, "Purpose = Debut Alpha One"},
      {25, "Purpose = Debut Bravo Two"},
      {26, "Purpose = Debut Charlie Three"},
      {27, "Purpose = Debut Delta Four"},
      {28, "Purpose = Debut Kilo \\ Lima"},
      {29, "Purpose = Debut Kilo Eleven"},
      {30, "Purpose = Debut Lima Twelve"},
      {31, std::nullopt},
      {32, std::nullopt},
      {33, "Purpose = Turn Lima Twelve"},
      {34, "Purpose = Turn Golf Seven"},
      {35, "Purpose = Turn Hotel Eight"},
      {36, "Purpose = Turn Golf \\ Hotel"},
      {37, "Purpose = Put Golf Seven over"},
      {38, "Purpose = Put Golf \\ Hotel Over"},
      {39, "Purpose = Debut Golf Seven"},
      {40, "Purpose = Debut Hotel Eight"},
      {41, "Purpose = Debut Golf \\ Hotel"},
      {42, "Purpose = Build Up To Future Match"},
      {43, "Purpose = Turn Mike Thirteen"},
      {44, std::nullopt},
  };
  SegmentRecord seg = tag();
  for (const auto& [code, caption] : cases) {
    seg.purpose = code;
    EXPECT_EQ(match_purpose_row(seg), caption) << code;
  }
  // Layout 3 has no purpose list, so even code 1 gives no row.
  seg = ten_cast(3, 1);
  seg.purpose = 1;
  EXPECT_EQ(match_purpose_row(seg), std::nullopt);
}

// ---- A whole redraw ----------------------------------------------------------------------------

TEST_F(SheetRowsTest, DescribeSegmentWritesTheRowsOfTheSegmentsKindAndClosesTheWorkerFile) {
  // describe_segment opens the worker file itself and has closed it again by the time it returns,
  // which the file count of 0 checks after each call.
  close_all_files();
  SegmentRecord match = singles();
  match.title_name = fixed_text("None", 30);
  match.finish = 3;
  match.aftermath = 4;
  match.purpose = 2;
  // It returns ten rows for the given open step; with step 5 the title row appears, while step 6
  // leaves row 4 unset.
  const auto rows = describe_segment(match, 5);
  EXPECT_EQ(open_file_count(), 0);
  EXPECT_EQ(rows[0].caption, "Segment Type = Match");
  EXPECT_EQ(rows[1].caption, "Match Style = 1 vs 1");
  EXPECT_EQ(rows[2].caption, "Match Type = Singles");
  EXPECT_EQ(rows[3].caption, "Alpha One vs Bravo Two (Ref: Mike Thirteen)");
  EXPECT_EQ(rows[4].caption, "Title = None");
  EXPECT_EQ(rows[5].caption, "Result = Echo Five Wins");
  EXPECT_EQ(rows[6], (SheetRow{"Finish = Outside Interference", "From Kilo Eleven"}));
  EXPECT_EQ(rows[7], (SheetRow{"Aftermath = Run In Attack On Alpha One", "From Kilo Eleven"}));
  EXPECT_EQ(rows[8].caption, "Purpose = To Put On A Good Match");
  EXPECT_EQ(rows[9], SheetRow{});
  EXPECT_EQ(describe_segment(match, 6)[4], SheetRow{});

  // An interview carrying stray match fields gets only interview rows.
  SegmentRecord interview = segment(2, 1);
  cast(interview, {1, 2});
  interview.loser_ids[0] = 2;
  interview.winner_id = 1;
  interview.purpose = 1;
  interview.finish = 1;
  // Step 5 is past the targets step, so row 3 names participants[1].
  const auto talk = describe_segment(interview, 5);
  EXPECT_EQ(open_file_count(), 0);
  EXPECT_EQ(talk[1].caption, "Interview Style = Single Worker");
  EXPECT_EQ(talk[2].caption, "Participants = Alpha One");
  EXPECT_EQ(talk[3].caption, "Targets = Bravo Two");
  EXPECT_EQ(talk[4].caption, "Purpose = Verbal Attack");
  for (std::size_t row = 5; row < 10; ++row) EXPECT_EQ(talk[row], SheetRow{}) << row;

  SegmentRecord angle = segment(3, 7, 17);
  angle.stable_name = fixed_text("Iron Circle", 25);
  // At step 4 the angle writes rows 0 to 3, and style 7 with number 17 names only the stable.
  const auto story = describe_segment(angle, 4);
  EXPECT_EQ(story[0].caption, "Segment Type = Angle");
  EXPECT_EQ(story[1].caption, "Style = Stable");
  EXPECT_EQ(story[2].caption, "Angle = Stable Hanging Out Backstage");
  EXPECT_EQ(story[3].caption, "Participants = Iron Circle");
  for (std::size_t row = 4; row < 10; ++row) EXPECT_EQ(story[row], SheetRow{}) << row;

  // A blank record at step 0 writes no row at all.
  const auto blank = describe_segment(SegmentRecord::blank(), 0);
  for (const SheetRow& row : blank) EXPECT_EQ(row, SheetRow{});
}

TEST_F(SheetRowsTest, DescribeSegmentNamesEveryWorkerErrorWithoutAWorkerFile) {
  close_all_files();
  // Removing wrestler.dat from the slot directory s1 leaves no worker to look up, so each name in
  // the participants row reads Error, the referee's included.
  std::filesystem::remove(std::filesystem::path("s1") / "wrestler.dat");
  SegmentRecord match = singles();
  const auto rows = describe_segment(match, 4);
  EXPECT_EQ(rows[3].caption, "Error vs Error (Ref: Error)");
}

}  // namespace
}  // namespace test_sheet_rows
