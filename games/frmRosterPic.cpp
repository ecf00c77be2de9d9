#include "games/frmRosterPic.h"
#include "games/skinning.h"

#include <algorithm>

#include "core/files.h"
#include "core/globals.h"
#include "core/slot_change.h"
#include "core/text.h"

using namespace core;

namespace {

constexpr std::size_t picture_width = 20;

}  // namespace

frmRosterPic::frmRosterPic() : PicturePicker("frmRosterPic", "Tarnvale : Edit Picture", "pics/") {
  // Wider than the other pickers: the title is a worker's name at its full
  // length.
  set_size(9120, 5640);
  //  control          left   top  width  height
  imgback.place(0, 0, 9120, 5640);
  lbltitle.place(240, 150, 8640, 480);
  imgpic.place(5280, 1155, 1800, 2250);
  lblwarn.place(240, 3900, 8640, 300);
  cmdset.place(240, 4860, 2800, 480);
  cmdno.place(3160, 4860, 2800, 480);
  cmdback.place(6080, 4860, 2800, 480);
  pics_folder_note(lblwarn2);
  lblwarn2.set_width(8640);
}

std::string frmRosterPic::title() const { return wrestler ? wres_rec.name : staff_rec.name; }

std::string frmRosterPic::stored_picture() const { return wrestler ? wres_rec.picture : staff_rec.picture; }

void frmRosterPic::use_picture(const std::string& picked) {
  const std::string name = picked.substr(0, std::min(picked.size(), picture_width));
  // The field holds 20 characters: a longer name is taken only when a file
  // happens to exist under its first 20.
  if (picture_path(folder(), name).empty()) {
    forms::msg_box("Sorry, that file name is too long!", forms::Buttons::ok, forms::Icon::exclamation,
                   "Invalid file name");
    return;
  }
  store_picture(name);
  // The opener shows the photo: its imgpic visible, lblname and lbldetails
  // 6855 twips wide on the staff screen, 7800 wide from left 6240 on the roster.
  show_in_opener();
}

void frmRosterPic::use_no_picture() {
  store_picture(std::string(none_text));
  // The opener hides its imgpic: lblname and lbldetails 8055 twips wide on the
  // staff screen, 9000 wide from left 5040 on the roster.
  show_in_opener();
}

// A worker's picture waits in the buffer for the roster to save the worker; a
// staff member's is written at once at the staff screen's current record.
void frmRosterPic::store_picture(const std::string& name) {
  if (wrestler) {
    wres_rec.picture = fixed_text(name, picture_width);
    return;
  }
  const StaffRecord before = staff_rec;
  staff_rec.picture = fixed_text(name, picture_width);
  if (staff_pos < 1) return;
  // The staff screen keeps the staff file open while it is shown.
  store_record(data_folder, staff_stem, staff_pos, before, staff_pos);
}
