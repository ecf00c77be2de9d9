#include "editor/frmEditPicture.h"

#include "core/globals.h"
#include "core/text.h"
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
