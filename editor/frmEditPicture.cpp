#include "editor/frmEditPicture.h"

#include "core/globals.h"
#include "core/text.h"
#include "editor/frmEditStaff.h"
#include "editor/frmEditWrestlers.h"
#include "games/skinning.h"

using namespace core;

namespace frmEditPicture_screen {

constexpr std::size_t picture_width = 20;

}  // namespace frmEditPicture_screen

frmEditPicture::frmEditPicture() : PicturePicker("frmEditPicture", "Tarnvale : Edit Picture", "pics/") {
  //  control          left   top  width  height
  imgpic.place(4590, 1155, 2250, 2250);
  pics_folder_note(lblwarn2);
}

forms::Form* frmEditPicture::opener() {
  if (wrestler && forms::is_loaded<frmEditWrestlers>()) return &forms::instance<frmEditWrestlers>();
  if (!wrestler && forms::is_loaded<frmEditStaff>()) return &forms::instance<frmEditStaff>();
  return nullptr;
}

std::string& frmEditPicture::picture_field() const { return wrestler ? wres_rec.picture : staff_rec.picture; }

std::string frmEditPicture::title() const { return wrestler ? wres_rec.name : staff_rec.name; }

std::string frmEditPicture::stored_picture() const { return picture_field(); }

// A name the field cannot hold whole would name a file that is not there.
void frmEditPicture::use_picture(const std::string& picked) {
  if (!picture_name_fits(picked)) return;
  picture_field() = fixed_text(picked, frmEditPicture_screen::picture_width);
}

void frmEditPicture::use_no_picture() {
  picture_field() = fixed_text(none_text, frmEditPicture_screen::picture_width);
}

void frmEditPicture::before_back() {
  if (wrestler && forms::is_loaded<frmEditWrestlers>())
    forms::instance<frmEditWrestlers>().txtpic.set_caption(trim(picture_field()));
  if (!wrestler && forms::is_loaded<frmEditStaff>())
    forms::instance<frmEditStaff>().txtpic.set_caption(trim(picture_field()));
}
