// The commentary's sentence form, its two schemes of spot lines and the
// dispatchers, on tables made for the tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "narration/commentary/dispatch.h"
#include "narration/commentary/sentence.h"
#include "narration/commentary/spot_lines.h"
#include "narration/voices/voices.h"
#include "tests/support/narration_fixture.h"


namespace test_spot_lines {
using namespace core;
using namespace narration;

namespace {

// A sentence is checked when it is compiled.
static_assert(well_formed("{s1} holds {f3} in place. {2:his |her }partner"));
// Three options are allowed as well as two, and an option may be empty.
static_assert(well_formed("{t12} and {4:himself! |herself! |}"));
static_assert(well_formed("Fixed text only. "));
// Worker numbers start at 1, so {s0} is refused.
static_assert(!well_formed("{s0}"));
// Only known letters are accepted, and x is not one of them.
static_assert(!well_formed("{x1}"));
// An opening brace must be closed, and a closing one must have been opened.
static_assert(!well_formed("{s1"));
static_assert(!well_formed("a } b"));
// A pronoun needs two or three options; one or four is refused.
static_assert(!well_formed("{2:his}"));
static_assert(!well_formed("{2:a|b|c|d}"));
// Team slots t and n take two worker digits; one digit is refused.
static_assert(!well_formed("{t1}"));
static_assert(well_formed("{n34}") && !well_formed("{n3}"));
// highest_worker gives the largest worker digit in the sentence. {t34} names workers 3 and 4, so
// the result is 4; a sentence naming nobody gives 0.
static_assert(highest_worker("{s1} and {t34}") == 4);
static_assert(highest_worker("Nobody. ") == 0);

// Sentence k of a test set: odd ones name the attacker and then the
// defender, even ones nobody; each starts with its letter and number.
#define NUMBERED_9(L) \
    L "1 {s1} hits {f2}. ", L "2 nobody. ", L "3 {s1} hits {f2}. ", L "4 nobody. ", \
    L "5 {s1} hits {f2}. ", L "6 nobody. ", L "7 {s1} hits {f2}. ", L "8 nobody. ", \
    L "9 {s1} hits {f2}. "
// Same pattern as NUMBERED_9, at the lengths the other tables need: 12 for four nested bands, 22
// for 3 + 4 + 7 + 8 and 30 for three bands of 10.
#define NUMBERED_12(L) \
    L "1 {s1} hits {f2}. ", L "2 nobody. ", L "3 {s1} hits {f2}. ", L "4 nobody. ", \
    L "5 {s1} hits {f2}. ", L "6 nobody. ", L "7 {s1} hits {f2}. ", L "8 nobody. ", \
    L "9 {s1} hits {f2}. ", L "10 nobody. ", L "11 {s1} hits {f2}. ", L "12 nobody. "
#define NUMBERED_22(L) \
    L "1 {s1} hits {f2}. ", L "2 nobody. ", L "3 {s1} hits {f2}. ", L "4 nobody. ", \
    L "5 {s1} hits {f2}. ", L "6 nobody. ", L "7 {s1} hits {f2}. ", L "8 nobody. ", \
    L "9 {s1} hits {f2}. ", L "10 nobody. ", L "11 {s1} hits {f2}. ", L "12 nobody. ", \
    L "13 {s1} hits {f2}. ", L "14 nobody. ", L "15 {s1} hits {f2}. ", L "16 nobody. ", \
    L "17 {s1} hits {f2}. ", L "18 nobody. ", L "19 {s1} hits {f2}. ", L "20 nobody. ", \
    L "21 {s1} hits {f2}. ", L "22 nobody. "
#define NUMBERED_30(L) \
    L "1 {s1} hits {f2}. ", L "2 nobody. ", L "3 {s1} hits {f2}. ", L "4 nobody. ", \
    L "5 {s1} hits {f2}. ", L "6 nobody. ", L "7 {s1} hits {f2}. ", L "8 nobody. ", \
    L "9 {s1} hits {f2}. ", L "10 nobody. ", L "11 {s1} hits {f2}. ", L "12 nobody. ", \
    L "13 {s1} hits {f2}. ", L "14 nobody. ", L "15 {s1} hits {f2}. ", L "16 nobody. ", \
    L "17 {s1} hits {f2}. ", L "18 nobody. ", L "19 {s1} hits {f2}. ", L "20 nobody. ", \
    L "21 {s1} hits {f2}. ", L "22 nobody. ", L "23 {s1} hits {f2}. ", L "24 nobody. ", \
    L "25 {s1} hits {f2}. ", L "26 nobody. ", L "27 {s1} hits {f2}. ", L "28 nobody. ", \
    L "29 {s1} hits {f2}. ", L "30 nobody. "

// Three bands of 10 sentences each, numbered on. Per the cases below, skill 0 to 39 draws sentence
// 1 to 10, 40 to 64 draws 11 to 20, and 65 and above draws 21 to 30.
const StyledLine three_disjoint{Bands::three,
                                {{10, 10, 10}, {NUMBERED_30("B")}},
                                {{10, 10, 10}, {NUMBERED_30("S")}},
                                {{10, 10, 10}, {NUMBERED_30("T")}}};
// Runs of 3, 4, 7 and 8 begin after 0, 3, 7 and 14 sentences. The bounds are below 40, 40 to 64,
// 65 to 90 and 91 up, so skill 65 drawing 7 gives sentence 14.
const StyledLine four_disjoint{Bands::four,
                               {{3, 4, 7, 8}, {NUMBERED_22("B")}},
                               {{3, 4, 7, 8}, {NUMBERED_22("S")}},
                               {{3, 4, 7, 8}, {NUMBERED_22("T")}}};
// Nested bands all start at sentence 1 and grow by three: below 40 draws from 1 to 3, 40 to 64
// from 1 to 6, and 65 and above from 1 to 9.
const StyledLine three_nested{Bands::three,
                              {Runs::nested(), {NUMBERED_9("B")}},
                              {Runs::nested(), {NUMBERED_9("S")}},
                              {Runs::nested(), {NUMBERED_9("T")}}};
// As three_nested, with a fourth band: 91 and above draws from 1 to 12.
const StyledLine four_nested{Bands::four,
                             {Runs::nested(), {NUMBERED_12("B")}},
                             {Runs::nested(), {NUMBERED_12("S")}},
                             {Runs::nested(), {NUMBERED_12("T")}}};

// The three rolls of the style letter, then the band's draw.
uint32_t seed_with_band_draw(int n, int value) { return seed_giving({{10, 0}, {10, 0}, {10, 0}, {n, value}}); }

// Adds to the narration fixture a way to set worker 1's three skills. Workers w1 to w4 and their
// names, Short1, Full One and so on, come from that fixture.
class SpotLines : public NarrationTest {
 protected:
  // Worker 1 with these skills; the other two far below keep his letter.
  void attacker_skills(int16_t brawl, int16_t speed, int16_t tech) {
    change_worker(w1, [&](WrestlerRecord& w) {
      w.brawl = brawl;
      w.speed = speed;
      w.tech = tech;
    });
  }
};

// For each layout and each side of each skill bound, the lowest and highest draw of the band must
// give the first and last sentence of that band.
TEST_F(SpotLines, BandsOnBothSidesOfEveryBound) {
  struct Case {
    const StyledLine* line;
    const char* layout;
    int16_t skill;
    int n, offset;  // the band's draw: random_number(n) + offset
  };
  // Skill 250 lies past every bound and still takes the top band.
  const Case cases[] = {
      {&three_disjoint, "three disjoint", 0, 10, 0},   {&three_disjoint, "three disjoint", 39, 10, 0},
      {&three_disjoint, "three disjoint", 40, 10, 10}, {&three_disjoint, "three disjoint", 64, 10, 10},
      {&three_disjoint, "three disjoint", 65, 10, 20}, {&three_disjoint, "three disjoint", 100, 10, 20},
      {&three_disjoint, "three disjoint", 250, 10, 20},
      {&four_disjoint, "four disjoint", 0, 3, 0},      {&four_disjoint, "four disjoint", 39, 3, 0},
      {&four_disjoint, "four disjoint", 40, 4, 3},     {&four_disjoint, "four disjoint", 64, 4, 3},
      {&four_disjoint, "four disjoint", 65, 7, 7},     {&four_disjoint, "four disjoint", 90, 7, 7},
      {&four_disjoint, "four disjoint", 91, 8, 14},    {&four_disjoint, "four disjoint", 100, 8, 14},
      {&three_nested, "three nested", 39, 3, 0},       {&three_nested, "three nested", 40, 6, 0},
      {&three_nested, "three nested", 64, 6, 0},       {&three_nested, "three nested", 65, 9, 0},
      {&three_nested, "three nested", 100, 9, 0},
      {&four_nested, "four nested", 0, 3, 0},          {&four_nested, "four nested", 39, 3, 0},
      {&four_nested, "four nested", 40, 6, 0},         {&four_nested, "four nested", 64, 6, 0},
      {&four_nested, "four nested", 65, 9, 0},         {&four_nested, "four nested", 90, 9, 0},
      {&four_nested, "four nested", 91, 12, 0},        {&four_nested, "four nested", 95, 12, 0},
  };
  for (const Case& c : cases) {
    // Speed and tech 40 below brawling keep the letter B, so only the band changes.
    attacker_skills(c.skill, static_cast<int16_t>(c.skill - 40), static_cast<int16_t>(c.skill - 40));
    for (int drawn : {1, c.n}) {
      const uint32_t seed = seed_with_band_draw(c.n, drawn);
      seed_random(seed);
      const std::string text = (*c.line)(w1, w2);
      // The expected number is the band offset plus the draw; for example, four disjoint at skill
      // 91 drawing 8 gives B22.
      const std::string number = "B" + std::to_string(c.offset + drawn) + " ";
      EXPECT_EQ(text.substr(0, number.size()), number) << c.layout << ", skill " << c.skill << ", draw " << drawn;
      // Each line draws exactly four times: three style rolls, then the band's draw.
      EXPECT_TRUE(drawn_since(seed, 4)) << c.layout << ", skill " << c.skill << ": three rolls and one draw";
    }
  }
}

TEST_F(SpotLines, ASkillBelowZeroGivesNoSentenceAndNoDraw) {
  // A brawling skill of -1 lies below every band.
  attacker_skills(-1, -40, -40);
  for (const StyledLine* line : {&three_disjoint, &four_disjoint, &three_nested, &four_nested}) {
    seed_random(5);
    EXPECT_EQ((*line)(w1, w2), "");
    // The style is still rolled before the band is found missing, and the attacker's record is
    // left loaded.
    EXPECT_TRUE(drawn_since(5, 3)) << "only the style rolls";
    EXPECT_EQ(wres_rec.id, w1) << "the attacker stays loaded";
    EXPECT_EQ(wres_pos, record_of(w1)) << "on his record";
  }
}

TEST_F(SpotLines, TheLetterPicksTheSetAndTheSkillBehindIt) {
  // Speed decides for "S", tech for "T", whatever the brawling skill.
  attacker_skills(20, 70, 0);
  // Speed 70 makes the letter S and puts the skill in the top band, so offset 20 plus draw 4 gives
  // S24. Tech 50 gives T in the middle band, offset 10, so T14.
  seed_random(seed_with_band_draw(10, 4));
  EXPECT_EQ(three_disjoint(w1, w2).substr(0, 4), "S24 ");
  attacker_skills(20, 0, 50);
  seed_random(seed_with_band_draw(10, 4));
  EXPECT_EQ(three_disjoint(w1, w2).substr(0, 4), "T14 ");
  // The defender's skills play no part.
  attacker_skills(50, 0, 0);
  // With worker 2 at 100 everywhere, the attacker's B at 50 still lands in the middle band.
  change_worker(w2, [](WrestlerRecord& w) { w.brawl = w.speed = w.tech = 100; });
  seed_random(seed_with_band_draw(10, 4));
  EXPECT_EQ(three_disjoint(w1, w2).substr(0, 4), "B14 ");
}

TEST_F(SpotLines, TheBufferEndsOnTheLastWorkerNamedElseOnTheAttacker) {
  attacker_skills(50, 0, 0);
  // Draw 3 of the middle band is sentence 13, an odd one, naming attacker then defender. The
  // buffer ends on the defender, one past his record.
  seed_random(seed_with_band_draw(10, 3));
  EXPECT_EQ(three_disjoint(w1, w2), "B13 Short1 hits Full Two. ");
  EXPECT_EQ(wres_rec.id, w2);
  EXPECT_EQ(wres_pos, record_of(w2) + 1) << "one past the last worker named";

  seed_random(seed_with_band_draw(10, 4));
  // Sentence 14 names nobody, so the buffer is back on the attacker's record.
  EXPECT_EQ(three_disjoint(w1, w2), "B14 nobody. ");
  EXPECT_EQ(wres_rec.id, w1);
  EXPECT_EQ(wres_pos, record_of(w1)) << "the attacker, on his record";

  // The same worker on both sides is named twice; no special case.
  seed_random(seed_with_band_draw(10, 1));
  EXPECT_EQ(three_disjoint(w1, w1), "B11 Short1 hits Full One. ");
}

TEST_F(SpotLines, AnAttackerNobodyIsGivesNoSentence) {
  // Id 123 belongs to no worker, so nothing is drawn, not even the style rolls.
  seed_random(9);
  EXPECT_EQ(three_disjoint(int16_t{123}, w2), "");
  EXPECT_TRUE(drawn_since(9, 0));
}

TEST_F(SpotLines, AnUnwrittenLineIsSilentAndDrawsNothing) {
  // Default-constructed lines hold no sentences. They return an empty string without drawing or
  // moving the worker buffer.
  const StyledLine unwritten_styled;
  const PlainLine unwritten_plain;
  seed_random(3);
  mark_buffer();
  EXPECT_EQ(unwritten_styled(w1, w2), "");
  EXPECT_EQ(unwritten_plain(w1, w2), "");
  EXPECT_TRUE(drawn_since(3, 0));
  EXPECT_TRUE(buffer_marked());
}

TEST_F(SpotLines, TestTablesAreWellFormedAndAMisfitIsFound) {
  for (const StyledLine* line : {&three_disjoint, &four_disjoint, &three_nested, &four_nested}) {
    // fault() is empty when every run and sentence fits.
    EXPECT_EQ(line->fault(), "");
  }
  // Four bands with only three runs; the fault names the set by its letter.
  const StyledLine short_run{Bands::four, {{3, 4, 7}, {NUMBERED_12("B")}}, {}, {}};
  EXPECT_NE(short_run.fault().find("B:"), std::string::npos);
  // Sentence::same_as(n) repeats number n, counted from 1, so number 3 reads as number 2. Number 4
  // repeats 5, past itself, which fault() reports. Numbers 0 and 5 are outside the set and read
  // empty.
  const SentenceSet repeats{"one ", "two ", Sentence::same_as(2), Sentence::same_as(5)};
  EXPECT_EQ(repeats.text(3), "two ") << "a repeat holds the text of the number it repeats";
  EXPECT_NE(repeats.fault(), "") << "a repeat of a later number";
  EXPECT_EQ(repeats.text(0), "");
  EXPECT_EQ(repeats.text(5), "");
}

// ---- The builder ------------------------------------------------------------------

TEST_F(SpotLines, NamesArePutInOrderAndTrimmed) {
  // Placeholders count from 1 into ids: {s1} is w1's short name and {f3} is w3's full name. The
  // buffer is left on w2, the last worker named, not the highest number.
  const int16_t ids[] = {w1, w2, w3};
  EXPECT_EQ(build_sentence("{s1} holds {f3} in place. {f2} charges...", ids),
            "Short1 holds Full Three in place. Full Two charges...");
  EXPECT_EQ(wres_rec.id, w2);
}

TEST_F(SpotLines, APronounReadsTheWorkerJustNamedWithoutAnotherLookUp) {
  const int16_t ids[] = {w1, w3};
  // w1's gender becomes 5, while w3 is left as the fixture made it.
  change_worker(w1, [](WrestlerRecord& w) { w.gender = 5; });
  struct Case {
    const char* sentence;
    const char* text;
  };
  // w3 takes the second option whether there are two or three. w1 at 5 takes the second of two and
  // the empty third of three.
  const Case cases[] = {
      {"{f2} and {2:his |her }partner", "Full Three and her partner"},
      {"{f2} and {2:his |her |}partner", "Full Three and her partner"},
      {"{f1} and {1:his |her }partner", "Full One and her partner"},  // any value but -1
      {"{f1} and {1:his |her |}partner", "Full One and partner"},     // neither -1 nor 0
  };
  for (const Case& c : cases) EXPECT_EQ(build_sentence(c.sentence, ids), c.text) << c.sentence;
  // Each pronoun follows its worker's name, so after the last case the buffer is still one past
  // w1's record from naming him.
  EXPECT_EQ(wres_pos, record_of(w1) + 1) << "the pronoun looked nobody up again";

  // A pronoun of a worker not named just before loads him first.
  EXPECT_EQ(build_sentence("{f1} floors {s2}, who kicks {1:him|her}.", ids), "Full One floors Short3, who kicks her.");
  EXPECT_EQ(wres_rec.id, w1);
  EXPECT_EQ(wres_pos, record_of(w1)) << "loaded, on his record";
}

TEST_F(SpotLines, AnIdNobodyHasReadsErrorNeverTheLastWorker) {
  // Ids 123 and 0 both read Error, and the pronoun for slot 2 takes its third option, it.
  const int16_t ids[] = {w1, 123, 0};
  EXPECT_EQ(build_sentence("{f1} pins {s2} and {f3}; {2:he |she |it }left. ", ids),
            "Full One pins Error and Error; it left. ");
}

TEST_F(SpotLines, ATeamSlotNamesTheTagTeamElseBothShortNames) {
  // The team lists w2 then w1, yet it matches {t12} given w1 then w2.
  TeamRecord team = TeamRecord::new_record();
  team.name = fixed_text("The Pair", 25);
  team.wres1 = w2;
  team.wres2 = w1;
  write_file("teams.dat", std::vector<TeamRecord>{team});
  const int16_t ids[] = {w1, w2, w3, w4};
  // w3 and w4 form no team, so their short names are joined with a backslash.
  EXPECT_EQ(build_sentence("{t12} beat {t34}. ", ids), "The Pair beat Short3 \\ Short4. ");
  // A side is a team, or one worker in full when the second is nobody.
  EXPECT_EQ(build_sentence("{n12} beat {n34}. ", ids), "The Pair beat Short3 \\ Short4. ");
  const int16_t alone[] = {w1, w2, w3, 0};
  // With slot 4 empty, {n34} gives w3's full name alone, and the buffer ends on w3.
  EXPECT_EQ(build_sentence("{n12} beat {n34}. ", alone), "The Pair beat Full Three. ");
  EXPECT_EQ(wres_rec.id, w3);
}

// ---- The dispatchers ----------------------------------------------------------------

TEST_F(SpotLines, EveryKindIsRoutedToTheChosenVoice) {
  struct Row {
    SpotKind kind;
    std::array<const SpotLine*, 4> voices;
  };
  // Each row lists the expected line for options 0 to 3 in order, next to the voice it comes from.
  const Row rows[] = {
      {SpotKind::elim_attempt,
       {&voice1_line_elim_attempt, &voice2_line_elim_attempt, &voice3_line_elim_attempt, &voice4_line_elim_attempt}},
      {SpotKind::elimination,
       {&voice1_line_elimination, &voice2_line_elimination, &voice3_line_elimination, &voice4_line_elimination}},
      {SpotKind::move_tier1,
       {&voice1_line_move_tier1, &voice2_line_move_tier1, &voice3_line_move_tier1, &voice4_line_move_tier1}},
      {SpotKind::move_tier2,
       {&voice1_line_move_tier2, &voice2_line_move_tier2, &voice3_line_move_tier2, &voice4_line_move_tier2}},
      {SpotKind::move_tier3,
       {&voice1_line_move_tier3, &voice2_line_move_tier3, &voice3_line_move_tier3, &voice4_line_move_tier3}},
      {SpotKind::move_tier4,
       {&voice1_line_move_tier4, &voice2_line_move_tier4, &voice3_line_move_tier4, &voice4_line_move_tier4}},
      {SpotKind::brawl_outside,
       {&voice1_line_brawl_outside, &voice2_line_brawl_outside, &voice3_line_brawl_outside,
        &voice4_line_brawl_outside}},
      {SpotKind::ladder_shot,
       {&voice1_line_ladder_shot, &voice2_line_ladder_shot, &voice3_line_ladder_shot, &voice4_line_ladder_shot}},
      {SpotKind::weapon_shot,
       {&voice1_line_weapon_shot, &voice2_line_weapon_shot, &voice3_line_weapon_shot, &voice4_line_weapon_shot}},
      {SpotKind::ref_bump, {&voice1_line_ref_bump, &voice2_line_ref_bump, &voice3_line_ref_bump, &voice4_line_ref_bump}},
      {SpotKind::last_entrant,
       {&voice1_line_last_entrant, &voice2_line_last_entrant, &voice3_line_last_entrant, &voice2_line_last_entrant}},
      {SpotKind::clothesline_miss,
       {&voice1_line_clothesline_miss, &voice2_line_clothesline_miss, &voice3_line_clothesline_miss,
        &voice4_line_clothesline_miss}},
      {SpotKind::no_ref_pin,
       {&voice1_line_no_ref_pin, &voice2_line_no_ref_pin, &voice3_line_no_ref_pin, &voice4_line_no_ref_pin}},
      {SpotKind::two_count,
       {&voice1_line_two_count, &voice2_line_two_count, &voice3_line_two_count, &voice4_line_two_count}},
      {SpotKind::near_fall,
       {&voice1_line_near_fall, &voice2_line_near_fall, &voice3_line_near_fall, &voice4_line_near_fall}},
      {SpotKind::pin_win, {&voice1_line_pin_win, &voice2_line_pin_win, &voice3_line_pin_win, &voice4_line_pin_win}},
      {SpotKind::counter, {&voice1_line_counter, &voice2_line_counter, &voice3_line_counter, &voice4_line_counter}},
      {SpotKind::chaos_dq, {&voice1_line_chaos_dq, &voice2_line_chaos_dq, &voice3_line_chaos_dq, &voice4_line_chaos_dq}},
  };
  for (const Row& row : rows) {
    for (int16_t option = 0; option < 4; ++option) {
      EXPECT_EQ(voice_line(option, row.kind), row.voices[static_cast<std::size_t>(option)])
          << "kind " << static_cast<int>(row.kind) << ", option " << option;
    }
    // Options outside 0 to 3 give no line for any kind.
    EXPECT_EQ(voice_line(4, row.kind), nullptr);
    EXPECT_EQ(voice_line(-1, row.kind), nullptr);
  }
}

TEST_F(SpotLines, EveryVoiceTableIsWellFormed) {
  for (int16_t option = 0; option < 4; ++option) {
    // Every voice has a line for every kind. Each is well formed and names no worker past
    // spot_ids(kind), the number of ids that kind's dispatcher passes.
    for (int k = 0; k < spot_kind_count; ++k) {
      const auto kind = static_cast<SpotKind>(k);
      const SpotLine* line = voice_line(option, kind);
      ASSERT_NE(line, nullptr);
      EXPECT_EQ(line->fault(), "") << "voice " << option + 1 << ", kind " << k;
      EXPECT_LE(line->highest_worker(), spot_ids(kind)) << "voice " << option + 1 << ", kind " << k;
    }
  }
}

TEST_F(SpotLines, AnOptionOutsideTheVoicesGivesNothingFromEveryDispatcher) {
  // These dispatchers take an attacker and a defender. last_entrant, clothesline_miss and chaos_dq
  // take one, three and four ids, and are called separately.
  const std::vector<std::string (*)(int16_t, int16_t)> pairs{
      line_elim_attempt, line_elimination, line_move_tier1, line_move_tier2, line_move_tier3, line_move_tier4,
      line_brawl_outside, line_ladder_shot, line_weapon_shot, line_ref_bump, line_no_ref_pin, line_two_count,
      line_near_fall, line_pin_win, line_counter};
  for (int16_t option : {int16_t{4}, int16_t{-1}}) {
    // For options 4 and -1, no dispatcher says anything, draws anything or moves the buffer.
    gameinfo_rec.commentary_voice = option;
    seed_random(17);
    mark_buffer();
    std::string all;
    for (auto line : pairs) all += line(w1, w2);
    all += line_last_entrant(w1) + line_clothesline_miss(w1, w2, w3) + line_chaos_dq(w1, w2, w3, w4);
    EXPECT_EQ(all, "") << "option " << option;
    EXPECT_TRUE(drawn_since(17, 0)) << "option " << option;
    EXPECT_TRUE(buffer_marked());
  }
}

TEST_F(SpotLines, TheOptionIsReadAtEverySpotAndTheIdsPassInOrder) {
  gameinfo_rec.commentary_voice = 0;
  // Option 0 is voice 1. A draw of 1 from 3 picks its pin sentence, naming the first id in full
  // and the second by short name.
  seed_random(seed_giving({{3, 1}}));
  EXPECT_EQ(line_pin_win(w1, w2), "1 - 2 - 3. Full One pins Short2. ");
  seed_random(seed_giving({{3, 1}}));
  EXPECT_EQ(line_pin_win(w2, w1), "1 - 2 - 3. Full Two pins Short1. ") << "swapped ids swap the roles";
  // The option is read on each call, so setting 4 silences the next spot and setting 0 again
  // restores it.
  gameinfo_rec.commentary_voice = 4;
  EXPECT_EQ(line_pin_win(w1, w2), "") << "a change of the option holds from the next spot";
  gameinfo_rec.commentary_voice = 0;
  EXPECT_NE(line_two_count(w1, w2), "");
}

}  // namespace
}  // namespace test_spot_lines
