// The booking steps without the forms: the layout list against the stored
// codes, the match types a promotion may book, the dialog of every step and
// the fields each Back clears.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "booking/booking_steps.h"
#include "core/records.h"


namespace test_booking_steps {
using namespace core;

namespace {

// Drops the codes so a list can be compared by its shown texts alone.
std::vector<std::string> texts(const std::vector<CodeText>& list) {
  std::vector<std::string> out;
  for (const CodeText& item : list) out.emplace_back(item.text);
  return out;
}

// ---- Kind and layout ----------------------------------------------------------------

TEST(BookingSteps, KindsAreListedInCodeOrder) {
  // The three kinds take codes 1 to 3 in list order. A text that matches no entry, such as
  // "match", gives code 0.
  const std::vector<std::string_view> kinds = segment_kind_list();
  ASSERT_EQ(kinds.size(), 3u);
  for (std::size_t k = 0; k < kinds.size(); ++k) EXPECT_EQ(segment_kind_code(kinds[k]), static_cast<int16_t>(k + 1));
  EXPECT_EQ(segment_kind_code("match"), 0);
}

TEST(BookingSteps, TheLayoutListPositionIsNotTheStoredCode) {
  // Positions 1 to 8 match their codes. The last three do not: "5 vs 5" is ninth but stored as 11,
  // "Handicap" is tenth as 10, and "Special" is eleventh as 9.
  const std::vector<std::pair<std::string, int16_t>> expected{
      {"1 vs 1", 1},           {"2 vs 2", 2}, {"1 vs 1 vs 1", 3}, {"2 vs 2 vs 2", 4}, {"1 vs 1 vs 1 vs 1", 5},
      {"2 vs 2 vs 2 vs 2", 6}, {"3 vs 3", 7}, {"4 vs 4", 8},      {"5 vs 5", 11},     {"Handicap", 10},
      {"Special", 9}};
  const std::vector<CodeText>& list = layout_list();
  ASSERT_EQ(list.size(), expected.size());
  for (std::size_t k = 0; k < list.size(); ++k) {
    EXPECT_EQ(list[k].text, expected[k].first) << "position " << k + 1;
    EXPECT_EQ(layout_code(expected[k].first), expected[k].second) << expected[k].first;
  }
  // The lookup needs an exact match, so a trailing space gives 0 instead of 11.
  EXPECT_EQ(layout_code("5 vs 5 "), 0);
}

// ---- Match types by risk and size --------------------------------------------------------

TEST(BookingSteps, TypesOfferedByRiskAndSize) {
  // Each case gives a layout code, a promotion risk value and a size, and lists the types offered
  // in order.
  struct Case {
    int16_t layout, risk, size;
    std::vector<std::string> offered;
  };
  // Some thresholds from the table. For layout 3, risk 30 offers no Hardcore or Cage but 31 does.
  // Layout 4 adds Ladder at 56 and Ladder Chaos at 66. Layouts 0 and 12 are unknown and get an
  // empty list.
  const std::vector<Case> cases{
      {1, 0, 1, {"Singles", "Guest Referee"}},
      {2, 0, 1, {"Tag", "Guest Referee"}},
      {8, 0, 1, {"Tag", "Survivor"}},
      {11, 0, 1, {"Tag", "Survivor"}},
      {3, 30, 1, {"Elimination", "Triangle"}},  // strictly above 30
      {3, 31, 1, {"Elimination", "Triangle", "Hardcore", "Cage"}},
      {3, 31, 5, {"Elimination", "Triangle", "Hardcore"}},  // no cage below Regional
      {1,
       50,
       2,
       {"Singles", "Guest Referee", "Hardcore", "Submission", "Ladder", "Cage", "Texas Death", "Last Man Standing",
        "Falls Count Anywhere", "Iron Man", "I Quit"}},
      {2, 50, 2, {"Tag", "Guest Referee", "Hardcore", "Ladder", "Cage"}},
      {4, 50, 2, {"Elimination", "Triangle"}},  // ladder needs more risk with three teams
      {4, 56, 2, {"Elimination", "Triangle", "Ladder"}},
      {4, 66, 2, {"Elimination", "Triangle", "Ladder", "Ladder Chaos"}},
      {5, 0, 6, {"Elimination", "4 Corners"}},
      {6, 65, 1, {"Elimination"}},
      {6, 66, 1, {"Elimination", "Ladder Chaos"}},
      {7, 100, 1, {"Tag"}},
      {8, 66, 1, {"Tag", "Cage Siege", "Survivor"}},
      {9, 0, 6, {"Grand Melee", "20 Man Battle Royal", "10 Man Battle Royal"}},
      {10, 0, 6, {"1 vs 2", "2 vs 3"}},
      {11, 66, 1, {"Tag", "Cage Siege", "Survivor"}},
      {0, 100, 1, {}},
      {12, 100, 1, {}},
  };
  for (const Case& c : cases) {
    // The texts are compared in order, so the order of the offer is part of what is checked.
    EXPECT_EQ(texts(match_types_offered(c.layout, c.risk, c.size)), c.offered)
        << "layout " << c.layout << " risk " << c.risk << " size " << c.size;
  }
}

// With risk 100 and size 1, singles offers all 20 types, ending with "Buck Naked". Size 3 drops
// only "Devil's Cage", size 6 drops four types, and risk 99 drops only "Buck Naked".
TEST(BookingSteps, SinglesTypesAtFullRiskDependOnlyOnSize) {
  const std::vector<std::string> all = texts(match_types_offered(1, 100, 1));
  ASSERT_EQ(all.size(), 20u);
  EXPECT_EQ(all.back(), "Buck Naked");
  // Keeps the order of the full list and removes only the named texts, so each expectation is the
  // full list minus the types that size or risk rule out.
  auto without = [&](std::vector<std::string> missing) {
    std::vector<std::string> out;
    for (const std::string& t : all) {
      if (std::find(missing.begin(), missing.end(), t) == missing.end()) out.push_back(t);
    }
    return out;
  };
  EXPECT_EQ(texts(match_types_offered(1, 100, 3)), without({"Devil's Cage"}));
  EXPECT_EQ(texts(match_types_offered(1, 100, 6)), without({"Cage", "Inferno", "Devil's Cage", "High Incident"}));
  EXPECT_EQ(texts(match_types_offered(1, 99, 1)), without({"Buck Naked"}));
}

// Codes depend on the layout. "Hardcore" is 4 in layout 1, 2 in layout 2 and 3 in layout 3, and
// "Cage Siege" and "Survivor" swap codes 2 and 3 between layouts 8 and 11. A text that is not in
// the layout, or layout 0, gives code 0.
TEST(BookingSteps, TheSameTypeTextHasTheCodeOfItsLayout) {
  struct Case {
    int16_t layout;
    std::string text;
    int16_t code;
  };
  const std::vector<Case> cases{
      {1, "Hardcore", 4},  {2, "Hardcore", 2},      {3, "Hardcore", 3},     {8, "Cage Siege", 3},
      {11, "Cage Siege", 2}, {8, "Survivor", 2},      {11, "Survivor", 3},    {1, "Guest Referee", 20},
      {2, "Guest Referee", 6}, {1, "Buck Naked", 19}, {4, "Ladder", 3},      {6, "Ladder Chaos", 2},
      {2, "Singles", 0},  // not a type of that layout
      {0, "Tag", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(match_type_code(c.layout, c.text), c.code) << c.layout << " " << c.text;
  // Every offered text maps back to the code it was offered with.
  for (int16_t layout = 1; layout <= 11; ++layout) {
    // Risk 100 and size 1 is the widest offer in the tests above, so this round trip covers each
    // type that these shown cases can offer for each layout.
    for (const CodeText& type : match_types_offered(layout, 100, 1)) {
      EXPECT_EQ(match_type_code(layout, type.text), type.code) << layout << " " << type.text;
    }
  }
}

// ---- The dialog of each step --------------------------------------------------------------

TEST(BookingSteps, EachStepOpensTheDialogOfItsKindLayoutAndType) {
  // A step counts from 0. An empty screen means the step has no dialog for that kind, layout and
  // type.
  struct Case {
    int16_t kind, style, type;
    int step;
    std::string_view screen;
  };
  // Step 0 is frmBookStyle whatever the kind, while step 1 with kind 0 has no dialog. Type 20 of
  // singles and type 6 of tag (the Guest Referee codes) open the "Ref" participant dialogs.
  // Handicap type 3 opens nothing, since layout 10 offers only two types.
  const std::vector<Case> cases{
      {0, 0, 0, 0, "frmBookStyle"},          {2, 3, 0, 0, "frmBookStyle"},
      {0, 0, 0, 1, ""},                      {1, 0, 0, 1, "frmBookType"},
      {1, 5, 0, 2, "frmBookMatchStyle"},     {1, 1, 20, 3, "frmBook1vs1Ref"},
      {1, 1, 4, 3, "frmBook1vs1"},           {1, 2, 6, 3, "frmBook2vs2Ref"},
      {1, 10, 1, 3, "frmBook1vs2"},          {1, 10, 2, 3, "frmBook2vs3"},
      {1, 10, 3, 3, ""},                     {1, 11, 2, 3, "frmBook5vs5"},
      {1, 9, 1, 4, "frmBookBelt"},           {1, 3, 1, 5, "frmBook3x1eWinner"},
      {1, 3, 2, 5, "frmBook3x1Winner"},      {1, 4, 2, 5, "frmBook3x2Winner"},
      {1, 4, 4, 5, "frmBook3x2oWinner"},     {1, 5, 2, 5, "frmBook3x1Winner"},
      {1, 6, 2, 5, "frmBook3x2oWinner"},     {1, 8, 2, 5, "frmBookSurvivorWinner"},
      {1, 8, 3, 5, "frmBook4vs4Winner"},     {1, 11, 3, 5, "frmBookSurvivor10Winner"},
      {1, 11, 2, 5, "frmBook5vs5Winner"},    {1, 5, 1, 6, "frmBook3x1Finish"},
      {1, 4, 1, 6, ""},                      {1, 9, 1, 6, ""},
      {1, 8, 2, 6, ""},                      {1, 8, 3, 6, "frmBookWarFinish"},
      {1, 11, 2, 6, "frmBookWarFinish"},     {1, 11, 1, 6, "frmBook5vs5Finish"},
      {1, 1, 1, 7, "frmBookAfter"},          {1, 2, 1, 7, "frmBook2vs2After"},
      {1, 3, 1, 7, ""},                      {1, 2, 1, 8, "frmBook2vs2Purpose"},
      {1, 1, 1, 9, ""},                      {2, 0, 0, 1, "frmIVType"},
      {2, 5, 0, 2, "frmIV1"},                {2, 3, 0, 2, "frmIV1m"},
      {2, 4, 0, 2, "frmIV2m"},               {2, 3, 0, 3, "frmIV1opp"},
      {2, 4, 0, 3, "frmIV2opp"},             {2, 1, 0, 4, "frmIVPurpose"},
      {2, 1, 0, 5, ""},                      {3, 0, 0, 1, "frmAngleStyle"},
      {3, 7, 0, 2, "frmAngleType"},          {3, 7, 17, 3, "frmAnglePeople"},
      {3, 7, 17, 4, ""},
      // The rest of the match table, layout by layout.
      {1, 2, 1, 3, "frmBook2vs2"},           {1, 3, 2, 3, "frmBook3x1"},
      {1, 4, 3, 3, "frmBook3x2"},            {1, 5, 2, 3, "frmBook4x1"},
      {1, 6, 2, 3, "frmBook4x2"},            {1, 7, 1, 3, "frmBook3vs3"},
      {1, 8, 3, 3, "frmBook4vs4"},           {1, 9, 3, 3, "frmBookSpecial"},
      {1, 1, 20, 5, "frmBook1vs1Winner"},    {1, 2, 6, 5, "frmBook2vs2Winner"},
      {1, 4, 1, 5, "frmBook3x2eWinner"},     {1, 4, 3, 5, "frmBook3x2oWinner"},
      {1, 5, 1, 5, "frmBook4x1eWinner"},     {1, 6, 1, 5, "frmBook4x2eWinner"},
      {1, 6, 3, 5, ""},                      {1, 7, 1, 5, "frmBook3vs3Winner"},
      {1, 8, 1, 5, "frmBook4vs4Winner"},     {1, 9, 2, 5, "frmBookSpecialWinner"},
      {1, 10, 2, 5, "frmBookHandicapWinner"}, {1, 1, 20, 6, "frmBook1vs1Finish"},
      {1, 2, 6, 6, "frmBook2vs2Finish"},     {1, 3, 1, 6, "frmBook3x1Finish"},
      {1, 6, 2, 6, ""},                      {1, 7, 1, 6, "frmBook3vs3Finish"},
      {1, 8, 1, 6, "frmBook4vs4Finish"},     {1, 10, 2, 6, "frmBookHandicapFinish"},
      {1, 11, 3, 6, ""},                     {1, 8, 1, 7, ""},
      {1, 1, 20, 8, "frmBookPurpose"},       {1, 4, 1, 8, ""},
      {2, 1, 0, 2, "frmIV1"},                {2, 2, 0, 2, "frmIV2"},
      {2, 1, 0, 3, "frmIV1opp"},             {2, 5, 0, 3, "frmIV1opp"},
      {2, 2, 0, 3, "frmIV2opp"},             {3, 0, 0, 2, "frmAngleType"},
  };
  for (const Case& c : cases) {
    // Only kind, style and type are set on a blank record, so the dialog can depend only on these
    // three fields.
    SegmentRecord rec = SegmentRecord::blank();
    rec.segment_type = c.kind;
    rec.style = c.style;
    rec.match_type = c.type;
    EXPECT_EQ(step_screen(rec, c.step), c.screen)
        << "kind " << c.kind << " style " << c.style << " type " << c.type << " step " << c.step;
  }
}

// ---- Starting and undoing -----------------------------------------------------------------

SegmentRecord everything_set() {
  // Gives every field a value that clearing would change, so a field a Back clears, or wrongly
  // keeps, shows up when the whole record is compared.
  SegmentRecord s;
  s.rating = 40;
  s.segment_type = 1;
  s.style = 1;
  s.match_type = 3;
  s.purpose = 2;
  s.winner_id = 11;
  // Every loser slot gets the same id, so a clear that misses any one slot leaves a visible 12.
  s.loser_ids.fill(12);
  s.finish = 5;
  s.title_name = fixed_text("Crown", 30);
  s.run_in1 = 13;
  s.run_in2 = 14;
  s.attacker1 = 15;
  s.attacker2 = 16;
  s.aftermath = 5;
  // Participants hold 1, 2, 3 and so on, so clearing any particular entry shows as a 0 in that
  // slot.
  for (std::size_t k = 0; k < s.participants.size(); ++k) s.participants[k] = static_cast<int16_t>(k + 1);
  s.referee_id = 17;
  s.stable_name = fixed_text("Iron Circle", 25);
  return s;
}

// Participant entries first to last, counted from 1.
void clear_entries(SegmentRecord& s, int first, int last) {
  // Entry n is slot n - 1, and both ends are included: clear_entries(s, 2, 5) zeroes slots 1 to 4.
  for (int n = first; n <= last; ++n) s.participants[static_cast<std::size_t>(n - 1)] = 0;
}

// reset_segment must turn any record into the blank one, keeping the rating (40 here) as its only
// surviving field.
TEST(BookingSteps, AFreshSegmentKeepsOnlyTheRating) {
  SegmentRecord rec = everything_set();
  reset_segment(rec);
  SegmentRecord expected = SegmentRecord::blank();
  expected.rating = 40;
  EXPECT_EQ(rec, expected);
}

TEST(BookingSteps, EachBackClearsExactlyTheFieldsOfItsStep) {
  using Change = void (*)(SegmentRecord&);
  struct Case {
    const char* name;
    void (*clear)(SegmentRecord&, int);
    int step;
    Change setup;     // makes the record the case starts from
    Change expected;  // what the Back clears
  };
  // As setup, none keeps everything_set's values. As expected, it says the Back clears nothing
  // beyond the purpose that every match Back clears.
  const Change none = [](SegmentRecord&) {};
  const std::vector<Case> cases{
      {"match kind", clear_match_step, 0, none, [](SegmentRecord& s) { s.segment_type = 0; }},
      {"match layout", clear_match_step, 1, none, [](SegmentRecord& s) { s.style = 0; }},
      {"match type", clear_match_step, 2, none, [](SegmentRecord& s) { s.match_type = 0; }},
      {"participants", clear_match_step, 3, none,
       [](SegmentRecord& s) {
         s.participants.fill(0);
         s.referee_id = 0;
       }},
      {"title", clear_match_step, 4, none, [](SegmentRecord& s) { s.title_name = fixed_text("None", 30); }},
      {"result", clear_match_step, 5, none,
       [](SegmentRecord& s) {
         s.winner_id = 0;
         s.loser_ids.fill(0);
       }},
      {"finish", clear_match_step, 6, none,
       [](SegmentRecord& s) {
         s.finish = 0;
         s.run_in1 = 0;
         s.run_in2 = 0;
       }},
      {"aftermath 5 of a 1 vs 1", clear_match_step, 7, none,
       [](SegmentRecord& s) {
         s.run_in1 = 0;
         s.run_in2 = 0;
         s.attacker1 = 0;
         s.attacker2 = 0;
         s.aftermath = 0;
       }},
      {"aftermath 7 of a 1 vs 1", clear_match_step, 7, [](SegmentRecord& s) { s.aftermath = 7; },
       [](SegmentRecord& s) {
         s.run_in2 = 0;
         s.attacker1 = 0;
         s.attacker2 = 0;
         s.aftermath = 0;
       }},
      {"aftermath 36 of a 1 vs 1", clear_match_step, 7, [](SegmentRecord& s) { s.aftermath = 36; },
       [](SegmentRecord& s) {
         s.run_in1 = 0;
         s.run_in2 = 0;
         s.attacker1 = 0;
         s.attacker2 = 0;
         s.aftermath = 0;
       }},
      {"aftermath 37 of a 1 vs 1", clear_match_step, 7, [](SegmentRecord& s) { s.aftermath = 37; },
       [](SegmentRecord& s) {
         s.run_in1 = 0;
         s.run_in2 = 0;
         s.attacker1 = 0;
         s.attacker2 = 0;
         s.aftermath = 0;
       }},
      // A tag aftermath's workers are its attackers; the run-ins are the finish's.
      {"aftermath 4 of a 2 vs 2", clear_match_step, 7,
       [](SegmentRecord& s) {
         s.style = 2;
         s.aftermath = 4;
       },
       [](SegmentRecord& s) {
         s.attacker1 = 0;
         s.attacker2 = 0;
         s.aftermath = 0;
       }},
      {"aftermath 21 of a 2 vs 2", clear_match_step, 7,
       [](SegmentRecord& s) {
         s.style = 2;
         s.aftermath = 21;
       },
       [](SegmentRecord& s) {
         s.attacker1 = 0;
         s.attacker2 = 0;
         s.aftermath = 0;
       }},
      {"purpose", clear_match_step, 8, none, none},
      {"interview kind", clear_interview_step, 0, none, [](SegmentRecord& s) { s.segment_type = 0; }},
      {"interview type", clear_interview_step, 1, none, [](SegmentRecord& s) { s.style = 0; }},
      {"speakers", clear_interview_step, 2, none,
       [](SegmentRecord& s) {
         s.match_type = 0;
         s.stable_name = fixed_text("None", 25);
         clear_entries(s, 1, 6);
       }},
      {"targets, single worker", clear_interview_step, 3, none, [](SegmentRecord& s) { clear_entries(s, 2, 5); }},
      {"targets, tag team with manager", clear_interview_step, 3, [](SegmentRecord& s) { s.style = 4; },
       [](SegmentRecord& s) { clear_entries(s, 4, 5); }},
      // A stable's target is entry 2, as a single worker's.
      {"targets, stable", clear_interview_step, 3, [](SegmentRecord& s) { s.style = 5; },
       [](SegmentRecord& s) { clear_entries(s, 2, 5); }},
      {"targets, single worker with manager", clear_interview_step, 3, [](SegmentRecord& s) { s.style = 3; },
       [](SegmentRecord& s) { clear_entries(s, 3, 5); }},
      {"interview purpose", clear_interview_step, 4, none, [](SegmentRecord& s) { s.purpose = 0; }},
      {"angle kind", clear_angle_step, 0, none, [](SegmentRecord& s) { s.segment_type = 0; }},
      {"angle category", clear_angle_step, 1, none, [](SegmentRecord& s) { s.style = 0; }},
      {"angle type", clear_angle_step, 2, none, [](SegmentRecord& s) { s.match_type = 0; }},
      {"cast", clear_angle_step, 3, none,
       [](SegmentRecord& s) {
         s.stable_name = fixed_text("None", 25);
         s.title_name = fixed_text("None", 30);
         clear_entries(s, 1, 6);
       }},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh everything_set, so no case sees another's changes.
    SegmentRecord rec = everything_set();
    c.setup(rec);
    // The copy is taken after setup, so fields the setup changed, such as style, count as kept
    // unless the Back is expected to clear them.
    SegmentRecord expected = rec;
    c.expected(expected);
    // Every match Back takes the purpose away too.
    if (c.clear == clear_match_step) expected.purpose = 0;
    c.clear(rec, c.step);
    // Whole records are compared, so any field cleared beyond the expected ones fails the case.
    EXPECT_EQ(rec, expected) << c.name;
  }
}

}  // namespace
}  // namespace test_booking_steps
