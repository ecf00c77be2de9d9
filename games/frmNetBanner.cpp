#include "games/frmNetBanner.h"

#include "core/globals.h"
#include "core/text.h"

using namespace core;

namespace {

constexpr std::size_t picture_width = 20;

}  // namespace

frmNetBanner::frmNetBanner() : PicturePicker("frmNetBanner", "Tarnvale : Internet Banner", "banners/") {
  //  control          left   top  width  height
  flPic.place(240, 780, 7020, 1920);
  imgpic.place(240, 2880, 7020, 900);
}

forms::Form* frmNetBanner::opener() {
  // editor true: the promotion editor, frmEditPromo
  // editor false: the business screen, frmFed
  return nullptr;
}

std::string frmNetBanner::title() const { return promo_rec.initials; }

std::string frmNetBanner::stored_picture() const { return promo_rec.banner; }

// Taken as picked, cut to the field's 20 characters.
void frmNetBanner::use_picture(const std::string& picked) { promo_rec.banner = fixed_text(picked, picture_width); }

void frmNetBanner::use_no_picture() { promo_rec.banner = fixed_text(none_text, picture_width); }

void frmNetBanner::before_back() {
  // The opener's label txtnet shows trim(promo_rec.banner).
}
