/*
 * Shows up to ten loading pictures of one graphics set in a five-by-two grid. open() leaves the
 * opener and the set name in file-scope variables, and Form_Load moves them into the form and
 * clears them, then disables the opener until Done enables it again and unloads. fill_gallery
 * matches the trimmed set name against graphics_set_text for 0 to 10, and loads only the pictures
 * found in "gfx/".
 */
#include "games/frmLoadingScreens.h"

#include <array>

#include "core/files.h"
#include "core/records.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;

namespace {


// What the next load shows, handed over by open().
forms::Form* pending_opener = nullptr;
std::string pending_set_name;

constexpr int thumb_width = 1800;
constexpr int thumb_height = 1350;
constexpr int thumb_gap = 150;

// True when "gfx/<name>" is on disk under exactly that name.
bool picture_present(const std::string& name) { return dir_lookup("gfx/" + name) == name; }

}  // namespace

frmLoadingScreens::frmLoadingScreens() : Form("frmLoadingScreens") {
  set_caption("Tarnvale : Loading Screen Viewer");
  set_size(9900, 5850);
  //  control              left   top  width  height
  imgback.place(0, 0, 9900, 5850);
  lblviewer.place(240, 180, 1200, 330);
  txtviewer.place(1440, 180, 6000, 330);
  // Thumbnails fill five columns and two rows. For example, k = 7 gives column 1 and row 1, so
  // left is 150 + 1950 = 2100 and top is 660 + 1500 = 2160.
  for (int k = 1; k <= 10; ++k) {
    const int column = (k - 1) % 5;
    const int row = (k - 1) / 5;
    thumbnail(k).place(thumb_gap + column * (thumb_width + thumb_gap), 660 + row * (thumb_height + thumb_gap),
                       thumb_width, thumb_height);
    thumbnail(k).set_stretch(true);
  }
  lblfiles.place(240, 3690, 9420, 1200);
  cmddone.place(4050, 5100, 1800, 480);

  lblviewer.set_caption("Viewing");
  lblviewer.set_font_size(11);
  lblviewer.set_font_bold(true);
  lblviewer.set_fore_color(light_text);
  txtviewer.set_caption("Graphics Set 1");
  txtviewer.set_font_size(11);
  txtviewer.set_font_bold(true);
  txtviewer.set_fore_color(0xF0C860);
  lblfiles.set_font_size(9);
  lblfiles.set_fore_color(light_text);
  cmddone.set_caption("Done");
  cmddone.set_default(true);
  cmddone.on_click([this] { cmddone_Click(); });
  set_way_out(cmddone);
}

void frmLoadingScreens::open(forms::Form& opener, const std::string& set_name) {
  pending_opener = &opener;
  pending_set_name = set_name;
  forms::load<frmLoadingScreens>();
}

void frmLoadingScreens::Form_Load() {
  opener_ = pending_opener;
  set_name_ = pending_set_name;
  // Clearing them means a load not made through open() has no opener, so neither Form_Load nor
  // Done enables or disables any form.
  pending_opener = nullptr;
  pending_set_name.clear();

  skin_form(imgback);
  skin_buttons(*this);
  if (opener_) opener_->set_enabled(false);
  fill_gallery();
  show();
}

void frmLoadingScreens::cmddone_Click() {
  if (opener_) opener_->set_enabled(true);
  unload();
}

void frmLoadingScreens::fill_gallery() {
  const std::string shown = trim(set_name_);
  txtviewer.set_caption(shown);

  std::string stem;
  // The default set shows a single picture, in the first thumbnail, and hides the note on file
  // names.
  if (shown == graphics_set_text(0)) {
    if (picture_present("ZVD_load1.jpg")) imgpic1.set_picture("gfx/ZVD_load1.jpg");
  } else {
    for (int16_t set = 1; set <= 10; ++set) {
      if (shown != graphics_set_text(set)) continue;
      stem = "ZVD_Set" + std::to_string(set);
      for (int k = 1; k <= 10; ++k) {
        // Numbers below 10 get a leading zero: k = 3 gives "_03.jpg" and k = 10 gives "_10.jpg".
        const std::string kk = (k < 10 ? "_0" : "_") + std::to_string(k) + ".jpg";
        // A missing picture leaves its thumbnail as it was, and the loop goes on past the gap.
        if (picture_present(stem + kk)) thumbnail(k).set_picture("gfx/" + stem + kk);
      }
    }
  }

  lblfiles.set_visible(shown != graphics_set_text(0));
  lblfiles.set_caption(
      "To use this graphics set (maximum 10 graphics per set), please add your loading screens to the GFX folder "
      "using the file names ranging from " +
      stem + "_01.jpg to " + stem + "_10.jpg. They must be in order, and there must be at least 1 graphic present.");
}

forms::Image& frmLoadingScreens::thumbnail(int k) {
  const std::array<forms::Image*, 10> pictures = {&imgpic1, &imgpic2, &imgpic3, &imgpic4, &imgpic5,
                                                  &imgpic6, &imgpic7, &imgpic8, &imgpic9, &imgpic10};
  // at() throws std::out_of_range for any k outside 1 to 10.
  return *pictures.at(static_cast<std::size_t>(k - 1));
}
