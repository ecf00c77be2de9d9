// A tag match told by each written voice, spot by spot through the
// dispatchers, under a fixed seed: the whole text is kept in golden/ beside
// this source, voice1_match.txt to voice4_match.txt (see
// golden_files.h to write them afresh after a deliberate change).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "narration/commentary/dispatch.h"
#include "narration/voices/voice2_match_verdict.h"
#include "narration/voices/voice4_match_verdict.h"
#include "tests/support/golden_files.h"
#include "tests/support/narration_fixture.h"


namespace test_voice_match_texts {
using namespace core;
using namespace narration;

namespace {

struct Spot {
  SpotKind kind;
  std::vector<int16_t> ids;
};

class VoiceMatchText : public NarrationTest {
 protected:
  void SetUp() override {
    NarrationTest::SetUp();
    // A brawler, a flyer, a technician and an all-rounder, each of a
    // different skill band somewhere.
    const struct {
      int16_t id, brawl, speed, tech;
    } skills[] = {{w1, 95, 30, 55}, {w2, 40, 70, 45}, {w3, 35, 60, 92}, {w4, 50, 50, 50}};
    for (const auto& s : skills) {
      change_worker(s.id, [&](WrestlerRecord& w) {
        w.brawl = s.brawl;
        w.speed = s.speed;
        w.tech = s.tech;
      });
    }
  }

  // The match told by the voice of `option`, one spot a line.
  static std::string told_by(int16_t option) {
    gameinfo_rec.commentary_voice = option;
    // Full One and Full Two against Full Three and Full Four.
    const std::vector<Spot> match{
        {SpotKind::move_tier1, {w1, w3}},        {SpotKind::move_tier1, {w3, w1}},
        {SpotKind::counter, {w1, w3}},           {SpotKind::move_tier2, {w3, w1}},
        {SpotKind::two_count, {w3, w1}},         {SpotKind::move_tier1, {w2, w4}},
        {SpotKind::move_tier2, {w4, w2}},        {SpotKind::move_tier2, {w2, w4}},
        {SpotKind::counter, {w4, w2}},           {SpotKind::move_tier3, {w2, w4}},
        {SpotKind::near_fall, {w2, w4}},         {SpotKind::brawl_outside, {w1, w3}},
        {SpotKind::brawl_outside, {w3, w1}},     {SpotKind::brawl_outside, {w4, w2}},
        {SpotKind::weapon_shot, {w1, w4}},       {SpotKind::weapon_shot, {w3, w2}},
        {SpotKind::ladder_shot, {w2, w3}},       {SpotKind::ladder_shot, {w3, w2}},
        {SpotKind::move_tier3, {w1, w4}},        {SpotKind::move_tier3, {w3, w2}},
        {SpotKind::ref_bump, {w2, w3}},          {SpotKind::no_ref_pin, {w3, w2}},
        {SpotKind::clothesline_miss, {w4, w3, w1}}, {SpotKind::move_tier4, {w1, w3}},
        {SpotKind::move_tier4, {w3, w1}},        {SpotKind::move_tier4, {w2, w4}},
        {SpotKind::two_count, {w2, w4}},         {SpotKind::elim_attempt, {w4, w1}},
        {SpotKind::elimination, {w1, w4}},       {SpotKind::last_entrant, {w2}},
        {SpotKind::move_tier4, {w4, w2}},        {SpotKind::chaos_dq, {w1, w2, w3, w4}},
        {SpotKind::move_tier4, {w1, w4}},        {SpotKind::pin_win, {w1, w4}},
    };
    seed_random(2026);
    std::string text;
    for (const Spot& spot : match) {
      text += spoken_line(spot.kind, spot.ids);
      text += "\n";  // one spot a line, so that a change reads plainly
    }
    return text;
  }

  // Compares the text with the golden file `name`, or writes it afresh.
  static void expect_golden(const std::string& text, const std::string& name) {
    ::expect_golden(__FILE__, name, text);
  }
};

TEST_F(VoiceMatchText, VoiceOneTellsTheGoldenTagMatch) { expect_golden(told_by(0), "voice1_match.txt"); }

TEST_F(VoiceMatchText, VoiceTwoTellsTheGoldenTagMatchAndRatesIt) {
  // The verdict follows the last spot as the show appends it.
  std::string text = told_by(1);
  text += voice2_rate_match(74) + "\n";
  expect_golden(text, "voice2_match.txt");
}

TEST_F(VoiceMatchText, VoiceThreeTellsTheGoldenTagMatch) { expect_golden(told_by(2), "voice3_match.txt"); }

TEST_F(VoiceMatchText, VoiceFourTellsTheGoldenTagMatchAndGivesItsOpinion) {
  std::string text = told_by(3);
  text += "My Opinion: " + voice4_rate_match(74) + "\n";
  expect_golden(text, "voice4_match.txt");
}

}  // namespace
}  // namespace test_voice_match_texts
