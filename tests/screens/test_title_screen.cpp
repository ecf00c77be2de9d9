// The title screen's start-up checks: language, folders, pictures, save slots
// and the globals it leaves for every later screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/globals.h"
#include "forms/forms.h"
#include "games/frmTitleScreen.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_game_folder.h"


namespace test_title_screen {
namespace fs = std::filesystem;
using namespace core;

namespace {

// This closes every missing-folder message. The missing-picture message below closes with
// different wording.
const std::string set_up_hint =
    "Please set up the folders correctly, as specified in the installation document that comes with the game.";
const std::string picture_hint =
    "Please make sure you have set up the folders correctly, as specified in the installation document that comes "
    "with the game.";

// Each test starts and ends with reset globals and the program-ended flag cleared, because the
// title screen writes globals that later screens read.
class TitleScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_globals();
    forms::reset_program_ended();
  }
  void TearDown() override {
    // Every form is unloaded first, so no title screen left by one test is seen by the next.
    forms::unload_all();
    forms::reset_program_ended();
    reset_regional_names();
    reset_globals();
  }

  // Load the title screen, answering `answers` to its boxes.
  std::vector<ScriptedDialogs::Box> start(std::vector<forms::Answer> answers = {}) {
    // Answers are queued before loading because the checks, and their boxes, run while the form
    // loads.
    ScriptedDialogs dialogs;
    for (auto a : answers) dialogs.answer_next(a);
    forms::load<frmTitleScreen>();
    return dialogs.shown();
  }

  // The temporary game folder. The assertions look up gfx/ and s1 to s8 by relative path inside
  // it.
  TempGameFolder game_;
};

TEST_F(TitleScreenTest, AGoodStartSetsTheGlobalsAndShowsTheTitle) {
  game_.make_standard();
  const auto boxes = start();
  EXPECT_TRUE(boxes.empty());
  EXPECT_FALSE(forms::program_ended());

  auto& title = forms::instance<frmTitleScreen>();
  EXPECT_TRUE(title.visible());
  EXPECT_EQ(title.caption(), "Tarnvale");
  EXPECT_EQ(title.imgTitle.picture(), "gfx/zvd_title.jpg");

  EXPECT_EQ(gimmick_count, 204);
  // Day and month names are padded to 10 characters, and the skin picture names to 30.
  EXPECT_EQ(day_names[0], "Monday    ");
  EXPECT_EQ(day_names[6], "Sunday    ");
  EXPECT_EQ(month_names[0], "January   ");
  EXPECT_EQ(month_names[11], "December  ");
  EXPECT_EQ(data_folder, "gfx/");
  EXPECT_EQ(skin_back, fixed_text("ZVD_Back.jpg", 30));
  EXPECT_EQ(skin_button, fixed_text("ZVD_Button.jpg", 30));
  EXPECT_EQ(skin_button_down, fixed_text("ZVD_Buttondown.jpg", 30));
  EXPECT_EQ(skin_button_off, fixed_text("ZVD_Buttonoff.jpg", 30));
  EXPECT_EQ(graphical_buttons, -1);
  // After a good start, all eight save-slot folders exist.
  for (int n = 1; n <= 8; ++n) EXPECT_TRUE(fs::is_directory("s" + std::to_string(n))) << n;
}

TEST_F(TitleScreenTest, ANonEnglishSystemIsRefusedBeforeAnythingIsTouched) {
  game_.make_standard();
  // Regional names that are not English fail the first check, before any folder is read. So
  // day_names stays empty and no slot folder is made.
  set_regional_names({"lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"},
                     {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre",
                      "octobre", "novembre", "décembre"});
  const auto boxes = start({forms::Answer::ok});
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Error Loading");
  EXPECT_EQ(boxes[0].icon, forms::Icon::exclamation);
  EXPECT_EQ(boxes[0].buttons, forms::Buttons::ok);
  EXPECT_EQ(boxes[0].text,
            "Sorry, this game requires your Windows language settings to be English.\n"
            "Please change the settings then run the game again. Apologies for any inconvenience.");
  EXPECT_TRUE(forms::program_ended());
  EXPECT_EQ(day_names[0], "");
  EXPECT_FALSE(fs::exists("s1"));
}

TEST_F(TitleScreenTest, TheFirstMissingFolderInOrderIsReportedInCapitals) {
  struct Case {
    std::vector<std::string> present;
    std::string reported;
  };
  // Folders are checked in the order data, gfx, pics, banners, logos, guide. In the PICS case,
  // logos and guide are also missing, yet only PICS is reported.
  const std::vector<Case> cases = {
      {{"gfx", "pics", "banners", "logos", "guide"}, "DATA"},
      {{"data", "pics", "banners", "logos", "guide"}, "GFX"},
      {{"data", "gfx", "banners"}, "PICS"},
      {{"data", "gfx", "pics", "logos", "guide"}, "BANNERS"},
      {{"data", "gfx", "pics", "banners", "guide"}, "LOGOS"},
      {{"data", "gfx", "pics", "banners", "logos"}, "GUIDE"},
  };
  for (const auto& c : cases) {
    // Each case gets a fresh folder, so it starts without the previous case's folders.
    TempGameFolder game;
    for (const auto& folder : c.present) game.make_folders({folder});
    const auto boxes = start({forms::Answer::ok});
    ASSERT_EQ(boxes.size(), 1u) << c.reported;
    EXPECT_EQ(boxes[0].title, "Error Loading");
    EXPECT_EQ(boxes[0].text, "Sorry, the '" + c.reported + "' folder was not found, and so the game cannot load.\n" +
                                 set_up_hint);
    EXPECT_TRUE(forms::program_ended());
    EXPECT_FALSE(fs::exists("s1")) << "no slot folder is made after a failed check";
    // The ended flag stays set after a failed start, so each case clears it before the next.
    forms::reset_program_ended();
  }
}

TEST_F(TitleScreenTest, EachMissingPictureHasItsMessage) {
  struct Case {
    std::string missing;
    std::string named;
  };
  // Only the title picture's name is quoted in its message; the four skin pictures are named bare.
  const std::vector<Case> cases = {
      {"ZVD_Title.jpg", "'ZVD_Title.jpg'"},
      {"ZVD_Back.jpg", "ZVD_Back.jpg"},
      {"ZVD_Button.jpg", "ZVD_Button.jpg"},
      {"ZVD_Buttondown.jpg", "ZVD_Buttondown.jpg"},
      {"ZVD_Buttonoff.jpg", "ZVD_Buttonoff.jpg"},
  };
  for (const auto& c : cases) {
    TempGameFolder game;
    game.make_standard();
    fs::remove("gfx/" + c.missing);
    const auto boxes = start({forms::Answer::ok});
    ASSERT_EQ(boxes.size(), 1u) << c.missing;
    EXPECT_EQ(boxes[0].title, "Error Loading");
    EXPECT_EQ(boxes[0].icon, forms::Icon::exclamation);
    EXPECT_EQ(boxes[0].text,
              "Sorry, " + c.named + " was not found in the 'gfx' directory, and so the game cannot load.\n" +
                  picture_hint);
    EXPECT_TRUE(forms::program_ended());
    forms::reset_program_ended();
  }
}

TEST_F(TitleScreenTest, LetterCaseIsIgnoredForFoldersAndPictures) {
  // Folder and picture names in letter cases other than the standard set still pass every check.
  game_.make_folders({"DATA", "Gfx", "pics", "BANNERS", "logos", "Guide"});
  for (const char* picture :
       {"zvd_title.JPG", "ZVD_BACK.JPG", "ZVD_Button.jpg", "zvd_buttondown.jpg", "ZVD_ButtonOff.jpg"}) {
    game_.make_file(std::string("Gfx/") + picture);
  }
  EXPECT_TRUE(start().empty());
  EXPECT_FALSE(forms::program_ended());
  EXPECT_TRUE(forms::instance<frmTitleScreen>().visible());
}

TEST_F(TitleScreenTest, OnlyMissingSlotFoldersAreCreated) {
  game_.make_standard();
  // Slots 1 to 8, all but 3, already hold a saved game. The start must make s3 empty and leave the
  // others' contents untouched.
  for (int n : {1, 2, 4, 5, 6, 7, 8}) game_.make_file("s" + std::to_string(n) + "/gameinfo.dat", "saved game");
  ASSERT_FALSE(fs::exists("s3"));
  EXPECT_TRUE(start().empty());
  EXPECT_TRUE(fs::is_directory("s3"));
  EXPECT_TRUE(fs::is_empty("s3"));
  std::ifstream kept("s5/gameinfo.dat");
  std::string text;
  std::getline(kept, text);
  EXPECT_EQ(text, "saved game");
}

TEST_F(TitleScreenTest, AnUnwritableSlotIsReportedAndStopsTheStart) {
  game_.make_standard();
  // A plain file named s4 stands where the slot folder would go, so creating it fails. The error
  // names the slot and ends the program.
  game_.make_file("s4", "a file where a save folder belongs");
  const auto boxes = start({forms::Answer::ok});
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Error!");
  EXPECT_NE(boxes[0].text.find("s4"), std::string::npos);
  EXPECT_TRUE(forms::program_ended());
}

}  // namespace
}  // namespace test_title_screen
