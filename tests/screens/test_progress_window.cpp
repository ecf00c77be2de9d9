// The please-wait window: the loading picture of the game's graphics set, the
// optional progress line, and progress() writing into it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/globals.h"
#include "core/random.h"
#include "forms/forms.h"
#include "games/frmWait.h"
#include "games/progress.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_game_folder.h"


namespace test_progress_window {
namespace fs = std::filesystem;
using namespace core;

namespace {

// Each test starts from reset globals, with "gfx" holding the pictures, "s2/" as the data folder,
// and a stored game record of set 0 that asks for the progress line. TearDown unloads every form,
// so no window outlives its test.
class ProgressWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_globals();
    forms::reset_program_ended();
    fs::create_directories("gfx");
    fs::create_directories("s2");
    data_folder = "s2/";
    store_game(0, flag_true);
  }
  void TearDown() override {
    forms::unload_all();
    forms::reset_program_ended();
    reset_globals();
  }

  // The running game's record with the given options.
  void store_game(int16_t graphics_set, int16_t show_progress) {
    gameinfo_rec = GameInfoRecord::new_record();
    gameinfo_rec.graphics_set = graphics_set;
    gameinfo_rec.show_progress = show_progress;
    // The buffer is written out as record 1 of the game file, and the window reads the set from
    // there. ASSERT_TRUE only leaves this helper, so the calling test carries on after a failed
    // open.
    ASSERT_TRUE(open_file(gameinfo_stem));
    write_record(gameinfo_stem, 1);
    close_file(gameinfo_stem);
  }

  void add_pictures(const std::vector<std::string>& names) {
    for (const auto& name : names) game_.make_file("gfx/" + name, "picture");
  }

  // Opens the window as the day advance does, and closes it again.
  std::string opened_picture() {
    // The background picture is read before the window is unloaded, so each call sees exactly one
    // opening and whatever draw that opening makes.
    const std::string picture = forms::load<frmWait>().imgback.picture();
    forms::unload<frmWait>();
    return picture;
  }

  TempGameFolder game_;
};

TEST_F(ProgressWindowTest, ThePictureComesFromTheUnbrokenRunOfTheSet) {
  struct Case {
    std::string why;
    int16_t set;
    std::vector<std::string> pictures;
    std::string shown;
  };
  // Only an exactly named picture 01 starts a run. A set without it, one with it in other letter
  // case, an empty set and set 0 all fall back to the default loading picture. Set 10 keeps its
  // full number in the file name. A negative set shows no picture even though the default exists.
  const std::vector<Case> cases = {
      {"default set", 0, {"ZVD_load1.jpg", "ZVD_Set4_01.jpg"}, "gfx/ZVD_load1.jpg"},
      {"only picture 01", 4, {"ZVD_Set4_01.jpg"}, "gfx/ZVD_Set4_01.jpg"},
      {"no picture 01", 4, {"ZVD_Set4_02.jpg", "ZVD_Set4_03.jpg"}, "gfx/ZVD_load1.jpg"},
      {"01 in other letter case", 4, {"zvd_set4_01.jpg"}, "gfx/ZVD_load1.jpg"},
      {"an empty set", 7, {}, "gfx/ZVD_load1.jpg"},
      {"set 10", 10, {"ZVD_Set10_01.jpg"}, "gfx/ZVD_Set10_01.jpg"},
      {"a negative set", -1, {"ZVD_load1.jpg"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Each case makes its own TempGameFolder and runs SetUp again inside it, so pictures from an
    // earlier case are not found.
    TempGameFolder game;
    SetUp();
    for (const auto& name : c.pictures) std::ofstream("gfx/" + name) << "picture";
    store_game(c.set, flag_true);
    EXPECT_EQ(opened_picture(), c.shown);
  }
}

TEST_F(ProgressWindowTest, TheDefaultSetDrawsNoRandomNumber) {
  add_pictures({"ZVD_load1.jpg"});
  seed_random(11);
  opened_picture();
  // Seeding 11 again and getting the same number shows that opening the window with set 0 took no
  // draw from the generator.
  const int next = random_number(1000000);
  seed_random(11);
  EXPECT_EQ(next, random_number(1000000));
}

TEST_F(ProgressWindowTest, ASetWithAGapDrawsOnlyFromThePicturesBeforeIt) {
  add_pictures({"ZVD_Set4_01.jpg", "ZVD_Set4_02.jpg", "ZVD_Set4_03.jpg", "ZVD_Set4_05.jpg"});
  store_game(4, flag_true);
  std::set<std::string> seen;
  // The test first draws random_number(3) over the run 01 to 03, then reseeds so the window's
  // single draw gets the same value. For example, a draw of 2 means ZVD_Set4_02.jpg. Picture 05
  // lies past the missing 04 and is never chosen.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    seed_random(seed);
    const int drawn = random_number(3);
    seed_random(seed);
    const std::string picture = opened_picture();
    EXPECT_EQ(picture, "gfx/ZVD_Set4_0" + std::to_string(drawn) + ".jpg") << "seed " << seed;
    seen.insert(picture);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"gfx/ZVD_Set4_01.jpg", "gfx/ZVD_Set4_02.jpg", "gfx/ZVD_Set4_03.jpg"}));
}

TEST_F(ProgressWindowTest, TheSetIsReadFromTheGameNotFromTheBuffer) {
  add_pictures({"ZVD_Set3_01.jpg"});
  store_game(3, flag_true);
  // The buffer now says set 0 but the stored record says 3. The window shows set 3's picture,
  // leaves the buffer holding 3 again, and leaves no file open.
  gameinfo_rec.graphics_set = 0;
  EXPECT_EQ(opened_picture(), "gfx/ZVD_Set3_01.jpg");
  EXPECT_EQ(gameinfo_rec.graphics_set, 3);
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(ProgressWindowTest, TheProgressLineShowsOnlyWhenThePlayerAskedForIt) {
  // The option is taken from the record as held before the window reads it again.
  for (const int16_t option : {flag_true, flag_false, int16_t{1}}) {
    gameinfo_rec.show_progress = option;
    frmWait& wait = forms::load<frmWait>();
    // Only flag_true shows the line; flag_false and the plain value 1 both hide it. The caption is
    // set either way.
    EXPECT_EQ(wait.lblprogress.visible(), option == flag_true) << option;
    EXPECT_EQ(wait.lblprogress.caption(), "100% Done");
    EXPECT_TRUE(wait.visible());
    EXPECT_EQ(wait.caption(), "Tarnvale : Please Wait");
    forms::unload<frmWait>();
  }
}

TEST_F(ProgressWindowTest, ProgressWritesPercentAndStepOnTheWindow) {
  ScriptedDialogs dialogs;
  // progress() opens the window, drops the step's trailing spaces and writes the percentage in
  // front of it: 3 and "Processing owners   " give "3% done: Processing owners".
  progress(3, "Processing owners   ");
  frmWait& wait = forms::instance<frmWait>();
  EXPECT_TRUE(wait.visible());
  EXPECT_EQ(wait.lblprogress.caption(), "3% done: Processing owners");
  // A later call replaces the whole line rather than adding to it.
  progress(92, "Processing incidents");
  EXPECT_EQ(wait.lblprogress.caption(), "92% done: Processing incidents");
}

}  // namespace
}  // namespace test_progress_window
