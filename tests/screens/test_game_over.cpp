// The end of the game: the story chosen by the end code and whether the
// player founded his own promotion, and the end of the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/globals.h"
#include "core/text.h"
#include "forms/forms.h"
#include "mainscreen/frmMainScreen.h"
#include "mainscreen/frmTheEnd.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/save_slot_fixture.h"


namespace test_game_over {
using namespace core;

namespace {

// Id of the player's promotion: the stories expect its names, Harrowgate Wrestling and HW, and 42
// further down matches neither record.
constexpr int16_t player_fed = 6;

// The fixture's promotions file holds another promotion with id 1 first and the player's second. A
// lookup that took the first or the last record instead of matching the id would show the wrong
// names.
class GameOverTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot();
    game_.make_standard();
    name_the_months();
    PromotionRecord first = PromotionRecord::new_record();
    first.id = 1;
    first.name = fixed_text("Someone Else Entirely", 40);
    first.initials = fixed_text("SEE", 6);
    PromotionRecord mine = PromotionRecord::new_record();
    mine.id = player_fed;
    mine.name = fixed_text("Harrowgate Wrestling", 40);
    mine.initials = fixed_text("HW", 6);
    // SetUp stops here if the promotions file cannot be written, so no case runs against a slot
    // without it.
    ASSERT_TRUE(rewrite_file(promo_stem, std::vector<PromotionRecord>{first, mine}));
  }
  // Resetting the program-ended flag keeps the one test that ends the program from leaving it
  // ended for the next test.
  void TearDown() override {
    forms::unload_all();
    forms::reset_program_ended();
    reset_globals();
  }

  // Stores the game info with the given end code. The breakaway flag stands for the player having
  // founded his own promotion, and fed defaults to the player's id.
  void store_game(int16_t end, bool breakaway, int16_t fed = player_fed) {
    new_game_info(fed, make_date(2003, 8, 1));
    gameinfo_rec.player_name = fixed_text("Rowan Ashby", 25);
    gameinfo_rec.end_code = end;
    gameinfo_rec.breakaway_done = to_flag(breakaway);
    ASSERT_TRUE(store_game_info());
  }

  ScriptedDialogs dialogs_;
};

// Loading the main screen with an end code stored brings up the end screen. Each of codes 1 to 3
// is tried as manager and as owner.
TEST_F(GameOverTest, TheStoryFitsTheEndAndThePlayersRole) {
  // Each story whole, up to its two line breaks.
  struct Case {
    int16_t code;
    bool owner;
    std::string headline;
    std::string story;
  };
  // Headlines carry the full promotion name and stories the initials and the player's name. The
  // two code 3 stories end with a space before the breaks, so the comparison keeps it.
  const std::vector<Case> cases = {
      {1, false, "Harrowgate Wrestling fire Rowan Ashby!",
       "HW today released their general manager Rowan Ashby. According to reports, a loan taken out by Rowan Ashby "
       "had caused financial problems for the company, to the extent that the board felt it was necessary to take "
       "action. More news on this story as we get it."},
      {2, false, "Harrowgate Wrestling go bankrupt!",
       "HW today went out of business due to financial problems. The company has been having problems with cash "
       "flow for some time, and many blame this on the inability of general manager Rowan Ashby to handle "
       "financial affairs. More news as we get it."},
      {3, false, "Harrowgate Wrestling fire Rowan Ashby!",
       "HW today released their general manager Rowan Ashby. Many feel that Rowan Ashby had to go, as the company "
       "was suffering an alarming slump in fortunes. The mismanagement of Rowan Ashby is being blamed for this. "
       "We'll have more news on this story at a later date. "},
      {1, true, "Harrowgate Wrestling - the dream is over!",
       "HW today officially went out of business, leaving owner Rowan Ashby, formerly one of the most important "
       "people in wrestling, without a job. We understand that the reason for the collapse is increasing financial "
       "problems, which got to the point that the company could no longer continue running shows. More on this "
       "story as we get it."},
      {2, true, "Harrowgate Wrestling go bankrupt!",
       "HW today went out of business due to financial problems. The company has been having problems with cash "
       "flow for some time, and many blame this on the inability of owner Rowan Ashby to handle the twin "
       "responsibilities of both booking and financial affairs. More news as we get it."},
      {3, true, "Harrowgate Wrestling collapse!",
       "HW, the company set up by Rowan Ashby, today officially went out of business, with mounting financial "
       "problems forcing the company to stop running shows. Rowan Ashby is said to now be through with the "
       "wrestling business. We'll have more news on this story at a later date. "},
  };
  for (const auto& c : cases) {
    // Labels any failure with the code and role, for example "3 owner".
    SCOPED_TRACE(std::to_string(c.code) + (c.owner ? " owner" : " manager"));
    store_game(c.code, c.owner);
    frmMainScreen& main = forms::load<frmMainScreen>();
    ASSERT_TRUE(forms::is_loaded<frmTheEnd>());
    frmTheEnd& end = forms::instance<frmTheEnd>();
    EXPECT_EQ(end.lbltitle.caption(), c.headline);
    const std::string story = end.lblmessage.caption();
    // The story, two line breaks, then the byline.
    const std::size_t breaks = story.find("\n\r\n\r");
    ASSERT_NE(breaks, std::string::npos);
    EXPECT_EQ(story.substr(0, breaks), c.story);
    // Something, the byline, must follow the four break characters.
    EXPECT_GT(story.size(), breaks + 4);
    // Names are stored padded to 40 and 25 characters. Any padding left in would show as a run of
    // spaces.
    EXPECT_EQ(story.find("  "), std::string::npos);  // no stored padding anywhere
    EXPECT_EQ(end.lblitle.caption(), "The End");
    EXPECT_TRUE(end.visible());
    // The main screen stays loaded but is hidden and disabled, so the end screen is the only
    // window visible.
    EXPECT_FALSE(main.visible());
    EXPECT_FALSE(main.enabled());
    EXPECT_EQ(forms::visible_forms(), std::vector<forms::Form*>{&end});
    EXPECT_EQ(open_file_count(), 0);
    // Each case unloads everything so the next load builds both screens afresh.
    forms::unload_all();
  }
}

// Here the end screen is loaded directly, with the global code set to 7, which is none of the
// tested codes. Its labels keep the texts they are built with.
TEST_F(GameOverTest, OtherCodesLeaveTheScreensOwnTexts) {
  store_game(0, false);
  game_over_code = 7;
  frmTheEnd& end = forms::load<frmTheEnd>();
  EXPECT_EQ(end.lbltitle.caption(), "Message!");
  EXPECT_EQ(end.lblmessage.caption(), "End message here.");
}

// Promotion 42 matches no record. The story must carry the initials of neither the first record
// nor the last.
TEST_F(GameOverTest, AMissingPromotionIsNotTakenFromTheLastRecord) {
  store_game(2, false, 42);
  forms::load<frmMainScreen>();
  const std::string story = forms::instance<frmTheEnd>().lblmessage.caption();
  EXPECT_EQ(story.find("HW"), std::string::npos);
  EXPECT_EQ(story.find("SEE"), std::string::npos);
}

TEST_F(GameOverTest, EndGameEndsTheProgramWritingNothing) {
  store_game(3, false);
  forms::load<frmMainScreen>();
  // Clicking cmdend ends the program and leaves no form visible.
  forms::instance<frmTheEnd>().cmdend.click();
  EXPECT_TRUE(forms::program_ended());
  EXPECT_TRUE(forms::visible_forms().empty());
  // The end stays stored: loading the slot again ends the game again.
  ASSERT_TRUE(open_file(gameinfo_stem));
  read_record(gameinfo_stem, 1);
  close_file(gameinfo_stem);
  EXPECT_EQ(gameinfo_rec.end_code, 3);
}

}  // namespace
}  // namespace test_game_over
