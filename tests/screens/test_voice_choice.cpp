// The commentary voice chosen on the options screen is the one the show's
// report is written in: the same segment under each of the four voices
// gives four different reports.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "forms/forms.h"
#include "games/frmOptions.h"
#include "tests/support/show_fixture.h"


namespace test_voice_choice {
using namespace core;

namespace {

class VoiceChoice : public ShowTest {
 protected:
  void SetUp() override { make_show_slot(); }
  void TearDown() override { forms::unload_all(); }

  // Chooses the list entry on the options screen and goes back; the game
  // then reads its record again, as a later day would.
  static void choose_voice(int entry) {
    frmOptions& options = forms::load<frmOptions>();
    options.cmbreport.set_list_index(entry);
    options.cmdback.click();
    gameinfo_rec.commentary_voice = -1;
    ASSERT_TRUE(open_file(gameinfo_stem));
    read_record(gameinfo_stem, 1);
    close_file(gameinfo_stem);
  }
};

TEST_F(VoiceChoice, EachVoiceOnTheOptionsScreenWritesItsOwnReport) {
  write_file("wrestler.dat", std::vector<WrestlerRecord>{plain_worker(1, 50, 70)});
  SegmentRecord pointless = interview_of(1, 1);
  pointless.purpose = 6;
  std::set<std::string> reports;
  std::string without_a_voice;
  for (int entry = -1; entry < 4; ++entry) {
    if (entry >= 0) {
      choose_voice(entry);
      EXPECT_EQ(gameinfo_rec.commentary_voice, entry);
    } else {
      gameinfo_rec.commentary_voice = -1;
    }
    seed_random(12);
    show::ShowEngine engine;
    run_segment(engine, pointless);
    if (entry < 0) {
      without_a_voice = engine.view.txtreport.text;
      continue;
    }
    const std::string& report = engine.view.txtreport.text;
    // Each voice reviews the interview after its details.
    ASSERT_GT(report.size(), without_a_voice.size()) << entry;
    EXPECT_EQ(report.substr(0, without_a_voice.size()), without_a_voice) << entry;
    reports.insert(report);
  }
  EXPECT_EQ(reports.size(), 4u) << "four voices, four reports";
}

}  // namespace
}  // namespace test_voice_choice
