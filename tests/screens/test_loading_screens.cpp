// The loading-picture gallery opened from the options: the chosen set's
// pictures as found in "gfx", and the instructions for filling a set.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "forms/forms.h"
#include "games/frmLoadingScreens.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_game_folder.h"


namespace test_loading_screens {
namespace fs = std::filesystem;

namespace {

// Stands in for the options screen that opens the gallery.
class OptionsStandIn : public forms::Form {
 public:
  // A bare form with no controls, enough to serve as the gallery's owner, which the gallery
  // disables while it is open.
  OptionsStandIn() : Form("OptionsStandIn") {}
};

std::string instructions(const std::string& stem) {
  return "To use this graphics set (maximum 10 graphics per set), please add your loading screens to the GFX "
         "folder using the file names ranging from " +
         stem + "_01.jpg to " + stem +
         "_10.jpg. They must be in order, and there must be at least 1 graphic present.";
}

class LoadingScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::reset_globals();
    game_.make_standard();
  }
  void TearDown() override {
    forms::unload_all();
    core::reset_globals();
  }

  frmLoadingScreens& open(const std::string& set_name) {
    frmLoadingScreens::open(forms::load<OptionsStandIn>(), set_name);
    return forms::instance<frmLoadingScreens>();
  }

  std::vector<std::string> thumbnails(frmLoadingScreens& gallery) {
    // Thumbnails are listed from imgpic1 to imgpic10, so index k holds picture number k + 1. An
    // empty string means no picture.
    return {gallery.imgpic1.picture(), gallery.imgpic2.picture(), gallery.imgpic3.picture(),
            gallery.imgpic4.picture(), gallery.imgpic5.picture(), gallery.imgpic6.picture(),
            gallery.imgpic7.picture(), gallery.imgpic8.picture(), gallery.imgpic9.picture(),
            gallery.imgpic10.picture()};
  }

  TempGameFolder game_;
};

TEST_F(LoadingScreensTest, TheDefaultSetShowsItsOnePictureWithoutInstructions) {
  // The default set uses ZVD_load1.jpg and shows no filling instructions.
  game_.make_file("gfx/ZVD_load1.jpg");
  frmLoadingScreens& gallery = open("Graphics Set Default");
  const std::vector<std::string> expected = {"gfx/ZVD_load1.jpg", "", "", "", "", "", "", "", "", ""};
  EXPECT_EQ(thumbnails(gallery), expected);
  EXPECT_FALSE(gallery.lblfiles.visible());
  EXPECT_EQ(gallery.txtviewer.caption(), "Graphics Set Default");
  EXPECT_EQ(gallery.caption(), "Tarnvale : Loading Screen Viewer");
}

TEST_F(LoadingScreensTest, EachPictureOfANumberedSetIsShownByItself) {
  for (const char* name : {"ZVD_Set2_01.jpg", "ZVD_Set2_02.jpg", "ZVD_Set2_05.jpg", "zvd_set2_03.jpg",
                           "ZVD_Set20_04.jpg", "ZVD_Set3_06.jpg"}) {
    game_.make_file(std::string("gfx/") + name);
  }
  // The spaces around the set name are trimmed for the caption and the stem. Pictures 01, 02 and
  // 05 land in thumbnails 1, 2 and 5, and the gaps stay empty. The lower-case name and the files
  // of sets 20 and 3 are not taken.
  frmLoadingScreens& gallery = open(" Graphics Set 2 ");
  const std::vector<std::string> expected = {"gfx/ZVD_Set2_01.jpg", "gfx/ZVD_Set2_02.jpg", "", "",
                                             "gfx/ZVD_Set2_05.jpg", "", "", "", "", ""};
  EXPECT_EQ(thumbnails(gallery), expected);
  EXPECT_EQ(gallery.txtviewer.caption(), "Graphics Set 2");
  EXPECT_TRUE(gallery.lblfiles.visible());
  EXPECT_EQ(gallery.lblfiles.caption(), instructions("ZVD_Set2"));
}

TEST_F(LoadingScreensTest, SetTenAndUnknownNames) {
  // Set 10's tenth picture fills the last thumbnail, so two-digit set numbers and picture numbers
  // both work.
  game_.make_file("gfx/ZVD_Set10_10.jpg");
  frmLoadingScreens& ten = open("Graphics Set 10");
  EXPECT_EQ(ten.imgpic10.picture(), "gfx/ZVD_Set10_10.jpg");
  EXPECT_EQ(ten.lblfiles.caption(), instructions("ZVD_Set10"));
  forms::unload_all();

  // A set number outside 1 to 10 shows no pictures, but the instructions still show, with an empty
  // stem.
  frmLoadingScreens& unknown = open("Graphics Set 11");
  EXPECT_EQ(thumbnails(unknown), std::vector<std::string>(10, ""));
  EXPECT_TRUE(unknown.lblfiles.visible());
  EXPECT_EQ(unknown.lblfiles.caption(), instructions(""));
}

TEST_F(LoadingScreensTest, TheOptionsWaitUntilDone) {
  ScriptedDialogs dialogs;
  frmLoadingScreens& gallery = open("Graphics Set 1");
  OptionsStandIn& options = forms::instance<OptionsStandIn>();
  EXPECT_TRUE(gallery.visible());
  // The owner stays out of use while the gallery is open. Done both gives it back and unloads the
  // gallery.
  EXPECT_FALSE(options.enabled());
  gallery.cmddone.click();
  EXPECT_TRUE(options.enabled());
  EXPECT_FALSE(forms::is_loaded<frmLoadingScreens>());
}

}  // namespace
}  // namespace test_loading_screens
