// The picture pickers (worker and staff photos, promotion logos and banners)
// and the picture viewer.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/text.h"
#include "forms/forms.h"
#include "games/frmFedLogo.h"
#include "games/frmNetBanner.h"
#include "games/frmPicView.h"
#include "games/frmRosterPic.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_game_folder.h"


namespace test_pickers {
using namespace core;

namespace {

// Six characters over the twenty-character picture field, so a cut to twenty gives
// "Rookie_Class_Of_Spri", which the tests create or leave missing to choose how the pickers
// respond.
const std::string long_name = "Rookie_Class_Of_Spring.jpg";  // 26 characters

// Reads the whole file in binary mode into a string; if the file cannot be opened, the iterators
// are equal at once and the result is empty, so an empty result alone does not prove the file
// exists.
std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test starts from fresh globals, a standard game folder whose data folder is "s4/", the
// default skins, and six picture files spread over pics, logos and banners.
class PickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_globals();
    game_.make_standard();
    game_.make_folders({"s4"});
    data_folder = "s4/";
    // The skin texts are set to the defaults at the fixed skin width before any form loads.
    skin_back = fixed_text(default_skin_back, skin_width);
    skin_button = fixed_text(default_skin_button, skin_width);
    skin_button_down = fixed_text(default_skin_button_down, skin_width);
    skin_button_off = fixed_text(default_skin_button_off, skin_width);
    // pics holds exactly three files, which the opening test checks as the list count;
    // "Shared.jpg" sits in both pics and logos so the viewer's folder order can be seen, and
    // MARLA_VENN.JPG differs in letter case from the names stored for it.
    for (const char* name : {"pics/Dace_Holloway.jpg", "pics/MARLA_VENN.JPG", "pics/Shared.jpg",
                             "logos/Shared.jpg", "logos/Ironmarsh.jpg", "banners/Ironmarsh_Wide.jpg"}) {
      game_.make_file(name);
    }
    // These statics are read when a form loads, so they are reset here: without this a worker
    // picker or viewer mode chosen in one test would carry into the next.
    frmRosterPic::wrestler = false;
    frmFedLogo::editor = false;
    frmNetBanner::editor = false;
    frmPicView::wherefrom = 0;
    frmPicView::whichpic.clear();
  }
  // Forms are unloaded before the globals are cleared, so no loaded form remains when the next
  // test's SetUp runs.
  void TearDown() override {
    forms::unload_all();
    reset_globals();
  }

  // Three staff members in "staff.dat"; the staff screen shows the second.
  static void make_staff_file() {
    // ASSERT_TRUE in a void helper returns only from this helper; the calling test keeps running
    // after a failure here.
    ASSERT_TRUE(open_file(staff_stem));
    for (int p = 1; p <= 3; ++p) {
      staff_rec = StaffRecord{};
      staff_rec.name = fixed_text("Staffer " + std::to_string(p), 25);
      staff_rec.picture = fixed_text("None", 20);
      // Every record starts with the picture "None", so a later change to one record shows up
      // against the other two.
      write_record(staff_stem, p);
    }
    // Reading record 2 last leaves staff_rec and the record position on the second staffer, the
    // one the staff picker edits; the file is then closed so each test chooses whether it stays
    // open.
    read_record(staff_stem, 2);
    close_file(staff_stem);
  }
  // Reads record p from disk without disturbing the picker's state: the buffer, position and file
  // handle are saved and put back afterwards. EXPECT_TRUE is used because gtest's ASSERT macros
  // need a void function.
  static StaffRecord stored_staff(int p) {
    const StaffRecord shown = staff_rec;
    const int32_t pos = staff_pos;
    const int16_t file = staff_file;
    EXPECT_TRUE(open_file(staff_stem));
    read_record(staff_stem, p);
    close_file(staff_stem);
    const StaffRecord found = staff_rec;
    staff_rec = shown;
    staff_pos = pos;
    staff_file = file;
    return found;
  }
  // Matches the listed text exactly, letter case included, and selects that row; if no row
  // matches, FAIL ends only this helper and the caller goes on with nothing selected.
  static void pick(forms::FileListBox& files, const std::string& name) {
    for (int i = 0; i < files.list_count(); ++i) {
      if (files.list(i) == name) {
        files.set_list_index(i);
        return;
      }
    }
    FAIL() << name << " is not listed";
  }

  TempGameFolder game_;
};

// ---- Worker and staff photos ---------------------------------------------

TEST_F(PickerTest, OpeningShowsWhoseTheStoredPhotoIs) {
  // preview is the path the image should show; the rows cover a letter-case mismatch, "None", a
  // missing file, a path leading out of pics to a file that does exist, and a blank name, and none
  // but the first two give a preview.
  struct Case {
    std::string stored;
    std::string preview;  // "" = hidden
  };
  const std::vector<Case> cases = {
      {"Dace_Holloway.jpg", "pics/Dace_Holloway.jpg"},
      {"marla_venn.jpg", "pics/MARLA_VENN.JPG"},  // letter case ignored
      {"None", ""},
      {"Gone_Missing.jpg", ""},
      {"../logos/Ironmarsh.jpg", ""},
      {"", ""},
  };
  // Both buffers hold the same stored name on each pass, so the title alone shows whether the
  // worker or the staff record was read.
  for (const bool wrestler : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE((wrestler ? "worker " : "staff ") + c.stored);
      wres_rec.name = fixed_text("Dace Holloway", 25);
      wres_rec.picture = fixed_text(c.stored, 20);
      staff_rec.name = fixed_text("Marla Venn", 25);
      staff_rec.picture = fixed_text(c.stored, 20);
      frmRosterPic::wrestler = wrestler;
      frmRosterPic& picker = forms::load<frmRosterPic>();
      EXPECT_EQ(picker.caption(), "Tarnvale : Edit Picture");
      EXPECT_EQ(picker.lbltitle.caption(), wrestler ? "Dace Holloway" : "Marla Venn");
      // Set stays disabled until a file is picked, even when the stored photo is shown.
      EXPECT_FALSE(picker.cmdset.enabled());
      EXPECT_EQ(picker.imgpic.visible(), !c.preview.empty());
      if (!c.preview.empty()) {
        EXPECT_EQ(picker.imgpic.picture(), c.preview);
      }
      EXPECT_EQ(picker.flPic.list_count(), 3);
      picker.cmdback.click();
      EXPECT_FALSE(forms::is_loaded<frmRosterPic>());
    }
  }
}

// Picking a row shows pics/ plus that name and enables Set.
TEST_F(PickerTest, PickingAFilePreviewsItAndAllowsUsingIt) {
  staff_rec.picture = fixed_text("None", 20);
  frmRosterPic& picker = forms::load<frmRosterPic>();
  pick(picker.flPic, "Shared.jpg");
  EXPECT_TRUE(picker.imgpic.visible());
  EXPECT_EQ(picker.imgpic.picture(), "pics/Shared.jpg");
  EXPECT_TRUE(picker.cmdset.enabled());
}

TEST_F(PickerTest, AStaffPhotoIsWrittenToTheStaffFileAtOnce) {
  // The staff screen may hold the staff file open or not.
  for (const bool kept_open : {true, false}) {
    SCOPED_TRACE(kept_open);
    make_staff_file();
    if (kept_open) {
      ASSERT_TRUE(open_file(staff_stem));
    }
    frmRosterPic::wrestler = false;
    frmRosterPic& picker = forms::load<frmRosterPic>();
    pick(picker.flPic, "Dace_Holloway.jpg");
    picker.cmdset.click();
    EXPECT_FALSE(forms::is_loaded<frmRosterPic>());
    // The buffer takes the name padded to the twenty-character field, and record 2 on disk matches
    // while records 1 and 3 keep "None" and record 2 keeps its name.
    EXPECT_EQ(staff_rec.picture, fixed_text("Dace_Holloway.jpg", 20));
    EXPECT_EQ(staff_file != 0, kept_open);
    if (kept_open) close_file(staff_stem);
    EXPECT_EQ(stored_staff(2).picture, fixed_text("Dace_Holloway.jpg", 20));
    EXPECT_EQ(trim(stored_staff(2).name), "Staffer 2");
    EXPECT_EQ(stored_staff(1).picture, fixed_text("None", 20));
    EXPECT_EQ(stored_staff(3).picture, fixed_text("None", 20));

    // cmdno, with nothing picked, stores "None" and writes it to disk at once, as Set does.
    frmRosterPic& again = forms::load<frmRosterPic>();
    again.cmdno.click();
    EXPECT_EQ(stored_staff(2).picture, fixed_text("None", 20));
  }
}

TEST_F(PickerTest, AWorkerPhotoStaysInTheWorkerBuffer) {
  // The worker file is created empty, so any write by the picker would make file_bytes non-empty.
  game_.make_file("s4/wrestler.dat", "");
  wres_rec.picture = fixed_text("None", 20);
  frmRosterPic::wrestler = true;
  frmRosterPic& picker = forms::load<frmRosterPic>();
  pick(picker.flPic, "MARLA_VENN.JPG");
  picker.cmdset.click();
  EXPECT_EQ(wres_rec.picture, fixed_text("MARLA_VENN.JPG", 20));
  EXPECT_EQ(file_bytes("s4/wrestler.dat"), "");

  // cmdno also changes only the worker buffer, setting it to "None".
  forms::load<frmRosterPic>().cmdno.click();
  EXPECT_EQ(wres_rec.picture, fixed_text("None", 20));
  EXPECT_EQ(file_bytes("s4/wrestler.dat"), "");
}

TEST_F(PickerTest, ANameLongerThanTheFieldIsRefusedUnlessItsFirstTwentyNameAFile) {
  game_.make_file("pics/" + long_name);
  for (const bool short_twin : {false, true}) {
    SCOPED_TRACE(short_twin);
    // On the second pass pics also holds the twenty-character cut of the long name.
    if (short_twin) game_.make_file("pics/" + long_name.substr(0, 20));
    wres_rec.picture = fixed_text("None", 20);
    frmRosterPic::wrestler = true;
    ScriptedDialogs dialogs;
    // The one expected box is answered OK in advance; with the twin present no answer is queued
    // and no box may appear.
    if (!short_twin) dialogs.answer_next(forms::Answer::ok);
    frmRosterPic& picker = forms::load<frmRosterPic>();
    pick(picker.flPic, long_name);
    picker.cmdset.click();
    EXPECT_FALSE(forms::is_loaded<frmRosterPic>());
    if (short_twin) {
      EXPECT_TRUE(dialogs.shown().empty());
      // The cut is exactly twenty characters, so it equals the padded field without fixed_text.
      EXPECT_EQ(wres_rec.picture, long_name.substr(0, 20));
    } else {
      ASSERT_EQ(dialogs.shown().size(), 1u);
      EXPECT_EQ(dialogs.shown()[0].text, "Sorry, that file name is too long!");
      EXPECT_EQ(dialogs.shown()[0].title, "Invalid file name");
      EXPECT_EQ(dialogs.shown()[0].icon, forms::Icon::exclamation);
      EXPECT_EQ(wres_rec.picture, fixed_text("None", 20));
    }
  }
}

// ---- Logos and banners ------------------------------------------------------

struct PromotionPicker {
  const char* name;
  std::string caption;
  std::string folder;
  std::string file;
  // Pointer to the PromotionRecord field this picker edits, used as promo_rec.*field so one test
  // body serves both the logo and the banner.
  std::string PromotionRecord::*field;
};

const std::vector<PromotionPicker> promotion_pickers = {
    {"logo", "Tarnvale : Logo", "logos/", "Ironmarsh.jpg", &PromotionRecord::logo},
    {"banner", "Tarnvale : Internet Banner", "banners/", "Ironmarsh_Wide.jpg", &PromotionRecord::banner},
};

// Both forms are returned as PicturePicker&, so their shared controls (caption, lbltitle, imgpic,
// flPic, cmdset, cmdback, cmdno) are reached the same way.
PicturePicker& load_promotion_picker(const PromotionPicker& p) {
  if (std::string(p.name) == "logo") return forms::load<frmFedLogo>();
  return forms::load<frmNetBanner>();
}

// True while either promotion picker is loaded; both are expected to unload on Set, Back and
// cmdno.
bool promotion_picker_loaded() { return forms::is_loaded<frmFedLogo>() || forms::is_loaded<frmNetBanner>(); }

TEST_F(PickerTest, APromotionPictureIsPutInThePromotionBufferWithoutATest) {
  game_.make_file("s4/promos.dat", "");
  for (const PromotionPicker& p : promotion_pickers) {
    SCOPED_TRACE(p.name);
    // Only the full long name exists in the folder, not its twenty-character cut.
    game_.make_file(p.folder + long_name);
    promo_rec.initials = fixed_text("IMW", 6);
    promo_rec.*p.field = fixed_text(p.file, 20);
    ScriptedDialogs dialogs;
    PicturePicker& picker = load_promotion_picker(p);
    EXPECT_EQ(picker.caption(), p.caption);
    EXPECT_EQ(picker.lbltitle.caption(), "IMW");
    EXPECT_EQ(picker.imgpic.picture(), p.folder + p.file);
    EXPECT_TRUE(picker.imgpic.visible());
    pick(picker.flPic, long_name);
    picker.cmdset.click();
    EXPECT_FALSE(promotion_picker_loaded());
    // Unlike the worker picker, the long name is cut to twenty with no check and no box, and
    // promos.dat stays empty.
    EXPECT_EQ(promo_rec.*p.field, long_name.substr(0, 20));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(file_bytes("s4/promos.dat"), "");

    // The cut name names no file: no preview next time.
    EXPECT_FALSE(load_promotion_picker(p).imgpic.visible());
    // cmdno resets the field to "None" and unloads the form.
    load_promotion_picker(p).cmdno.click();
    EXPECT_EQ(promo_rec.*p.field, fixed_text("None", 20));
    EXPECT_FALSE(promotion_picker_loaded());
  }
}

TEST_F(PickerTest, BackLeavesThePromotionPictureAsItWas) {
  for (const PromotionPicker& p : promotion_pickers) {
    SCOPED_TRACE(p.name);
    promo_rec.*p.field = fixed_text(p.file, 20);
    PicturePicker& picker = load_promotion_picker(p);
    pick(picker.flPic, p.file);
    picker.cmdback.click();
    // Back after a pick leaves the stored field unchanged.
    EXPECT_EQ(promo_rec.*p.field, fixed_text(p.file, 20));
    EXPECT_FALSE(promotion_picker_loaded());
  }
}

// ---- The viewer -------------------------------------------------------------

TEST_F(PickerTest, TheViewerShowsAPhotoBeforeALogo) {
  struct Case {
    std::string whichpic;
    std::string photo;  // "" = imgwres hidden
    std::string logo;   // "" = imglogo hidden
  };
  // pics is searched before logos: "Shared.jpg", present in both, shows only as a photo, while
  // "ironmarsh.JPG", found only in logos, shows as a logo; letter case is ignored, and "None", a
  // missing file and a path leading out of the folder hide both images.
  const std::vector<Case> cases = {
      {"Dace_Holloway.jpg", "pics/Dace_Holloway.jpg", ""},
      {"marla_venn.jpg", "pics/MARLA_VENN.JPG", ""},
      {"Shared.jpg", "pics/Shared.jpg", ""},
      {"ironmarsh.JPG", "", "logos/Ironmarsh.jpg"},
      {"None", "", ""},
      {"Nowhere.jpg", "", ""},
      {"../gfx/ZVD_Back.jpg", "", ""},
  };
  // Each case runs under three wherefrom values, and the expected images are the same for all
  // three.
  for (const int16_t wherefrom : {1, 6, 7}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(wherefrom) + " " + c.whichpic);
      frmPicView::wherefrom = wherefrom;
      frmPicView::whichpic = c.whichpic;
      frmPicView& viewer = forms::load<frmPicView>();
      EXPECT_EQ(viewer.caption(), "Tarnvale");
      EXPECT_EQ(viewer.imgwres.visible(), !c.photo.empty());
      EXPECT_EQ(viewer.imglogo.visible(), !c.logo.empty());
      if (!c.photo.empty()) {
        EXPECT_EQ(viewer.imgwres.picture(), c.photo);
      }
      if (!c.logo.empty()) {
        EXPECT_EQ(viewer.imglogo.picture(), c.logo);
      }
      viewer.cmdback.click();
      EXPECT_FALSE(forms::is_loaded<frmPicView>());
    }
  }
}

}  // namespace
}  // namespace test_pickers
