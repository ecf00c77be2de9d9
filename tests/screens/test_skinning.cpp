// The interface skin: backgrounds always, button faces only with picture
// buttons, and missing skin pictures falling back to the defaults.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/globals.h"
#include "core/text.h"
#include "forms/forms.h"
#include "games/skinning.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_game_folder.h"


namespace test_skinning {
namespace fs = std::filesystem;
using namespace core;

namespace {

// A one-pixel picture (the picture loader goes by content, not by extension).
void make_picture(const std::string& path) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << "P6\n1 1\n255\n" << std::string("\x20\x40\x60", 3);
}

// A screen with buttons in two containers and controls of other kinds.
class SkinProbe : public forms::Form {
 public:
  SkinProbe() : Form("SkinProbe") {
    set_size(4800, 3600);
    imgback.place(0, 0, 4800, 3600);
    cmdfirst.place(120, 120, 1500, 450);
    lblnote.place(120, 700, 1500, 300);
    fraoptions.place(120, 1100, 3000, 1500);
    cmdinframe.place(120, 300, 1500, 450);
    imglogo.place(3300, 120, 900, 900);
  }
  forms::Image imgback{this, "imgback"};
  forms::CommandButton cmdfirst{this, "cmdfirst"};
  forms::Label lblnote{this, "lblnote"};
  forms::Frame fraoptions{this, "fraoptions"};
  forms::CommandButton cmdinframe{this, "cmdinframe", &fraoptions};
  forms::Image imglogo{this, "imglogo"};
};

struct Role {
  std::string* global;
  std::string GameInfoRecord::*field;
  std::string default_name;
};

const std::vector<Role>& roles() {
  static const std::vector<Role> all = {{&skin_back, &GameInfoRecord::skin_back, "ZVD_Back.jpg"},
          {&skin_button, &GameInfoRecord::skin_button, "ZVD_Button.jpg"},
          {&skin_button_down, &GameInfoRecord::skin_button_down, "ZVD_Buttondown.jpg"},
          {&skin_button_off, &GameInfoRecord::skin_button_off, "ZVD_Buttonoff.jpg"}};
  return all;
}

class SkinningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_globals();
    forms::reset_program_ended();
    for (const auto& role : roles()) {
      make_picture("gfx/" + role.default_name);
      make_picture("gfx/Custom_" + role.default_name);
      *role.global = fixed_text("Custom_" + role.default_name, skin_width);
    }
    graphical_buttons = flag_true;
  }
  void TearDown() override {
    forms::unload_all();
    forms::reset_program_ended();
    reset_globals();
  }

  // A running game in slot 3 whose record holds the custom skin.
  void start_game_in_slot() {
    data_folder = "s3/     ";
    make_folder("s3");
    gameinfo_rec = GameInfoRecord::new_record();
    for (const auto& role : roles()) gameinfo_rec.*role.field = fixed_text(trim(*role.global), skin_width);
    ASSERT_TRUE(open_file(gameinfo_stem));
    write_record(gameinfo_stem, 1);
    close_file(gameinfo_stem);
    gameinfo_rec = GameInfoRecord{};
  }

  GameInfoRecord stored_record() {
    GameInfoRecord saved = gameinfo_rec;
    EXPECT_TRUE(open_file(gameinfo_stem));
    read_record(gameinfo_stem, 1);
    close_file(gameinfo_stem);
    std::swap(saved, gameinfo_rec);
    return saved;
  }

  // Applies the skin to a whole screen as a screen's load does.
  void skin(SkinProbe& probe) {
    skin_form(probe.imgback);
    skin_buttons(probe);
  }

  TempGameFolder game_;
};

TEST_F(SkinningTest, NormalButtonsStayPlainButTheBackgroundIsDrawn) {
  graphical_buttons = flag_false;
  SkinProbe probe;
  skin(probe);
  EXPECT_EQ(probe.imgback.picture(), "gfx/Custom_ZVD_Back.jpg");
  EXPECT_TRUE(probe.imgback.picture_loaded());
  EXPECT_FALSE(probe.cmdfirst.has_pictures());
  EXPECT_FALSE(probe.cmdinframe.has_pictures());
}

TEST_F(SkinningTest, PictureButtonsSkinEveryCommandButtonAndNothingElse) {
  SkinProbe probe;
  skin(probe);
  EXPECT_TRUE(probe.imgback.picture_loaded());
  EXPECT_TRUE(probe.cmdfirst.has_pictures());
  EXPECT_TRUE(probe.cmdinframe.has_pictures()) << "buttons inside a frame are the form's buttons too";
  EXPECT_EQ(probe.imglogo.picture(), "") << "only the background image is skinned";
  EXPECT_EQ(skin_button, fixed_text("Custom_ZVD_Button.jpg", skin_width)) << "a present skin is kept";
}

TEST_F(SkinningTest, AMissingSkinPictureFallsBackToItsDefaultInTheGameButTheSlotIsNotWritten) {
  struct Case {
    std::string why;
    std::string stored;                      // the name the skin global holds
    std::vector<std::string> on_disk;        // pictures put in gfx besides the defaults
  };
  const std::vector<Case> cases = {
      {"deleted", "Custom_Gone.jpg", {}},
      {"other letter case on disk", "Custom_Case.jpg", {"custom_case.JPG"}},
      {"empty name", "", {}},
      {"not a bare file name", "../gfx/Custom_Path.jpg", {"Custom_Path.jpg"}},
  };
  for (const auto& c : cases) {
    for (std::size_t r = 0; r < roles().size(); ++r) {
      SCOPED_TRACE(c.why + ", role " + roles()[r].default_name);
      TempGameFolder game;
      SetUp();
      for (const auto& name : c.on_disk) make_picture("gfx/" + name);
      *roles()[r].global = fixed_text(c.stored, skin_width);
      start_game_in_slot();
      const GameInfoRecord before = stored_record();
      gameinfo_rec = before;

      SkinProbe probe;
      skin(probe);

      // The screen and the loaded record take the default; the slot keeps
      // what it held until the game next saves its record.
      EXPECT_EQ(stored_record(), before);
      for (std::size_t k = 0; k < roles().size(); ++k) {
        const Role& role = roles()[k];
        const std::string expected = k == r ? role.default_name : "Custom_" + role.default_name;
        EXPECT_EQ(*role.global, fixed_text(expected, skin_width)) << role.default_name;
        EXPECT_EQ(trim(gameinfo_rec.*role.field), expected) << role.default_name;
      }
      EXPECT_TRUE(probe.imgback.picture_loaded());
      EXPECT_TRUE(probe.cmdfirst.has_pictures());
      EXPECT_EQ(open_file_count(), 0);
    }
  }
}

TEST_F(SkinningTest, OutsideAGameOnlyTheGlobalFallsBack) {
  // The menu, the guide and the editor skin their screens with the database
  // folder current: it never gets a game-info record of its own.
  for (const std::string folder : {"data/", "guide/"}) {
    make_folder(folder);
    data_folder = folder;
    skin_back = fixed_text("Custom_Gone.jpg", skin_width);
    SkinProbe probe;
    skin(probe);
    EXPECT_EQ(skin_back, fixed_text("ZVD_Back.jpg", skin_width));
    EXPECT_TRUE(probe.imgback.picture_loaded());
    EXPECT_FALSE(file_exists(folder + "gameinfo.dat")) << folder;
  }
}

TEST_F(SkinningTest, ADefaultStoredInOtherLetterCaseStillLoadsAndIsLeftAlone) {
  fs::remove("gfx/ZVD_Back.jpg");
  make_picture("gfx/ZVD_BACK.JPG");
  skin_back = fixed_text("ZVD_Back.jpg", skin_width);
  start_game_in_slot();
  const auto written = fs::last_write_time("s3/gameinfo.dat");

  SkinProbe probe;
  skin(probe);
  EXPECT_TRUE(probe.imgback.picture_loaded());
  EXPECT_EQ(skin_back, fixed_text("ZVD_Back.jpg", skin_width));
  EXPECT_EQ(fs::last_write_time("s3/gameinfo.dat"), written) << "nothing to repair, nothing rewritten";
}

}  // namespace
}  // namespace test_skinning
