#include "games/frmFedLogo.h"

#include "core/globals.h"
#include "core/text.h"

using namespace core;

namespace {

constexpr std::size_t picture_width = 20;

}  // namespace

frmFedLogo::frmFedLogo() : PicturePicker("frmFedLogo", "Tarnvale : Logo", "logos/") {
  //  control          left   top  width  height
  imgpic.place(4290, 1380, 2400, 1800);
}

forms::Form* frmFedLogo::opener() {
  // editor true: the promotion editor, frmEditPromo
  // editor false: the business screen, frmFed
  return nullptr;
}

std::string frmFedLogo::title() const { return promo_rec.initials; }

std::string frmFedLogo::stored_picture() const { return promo_rec.logo; }

// Taken as picked, cut to the field's 20 characters.
void frmFedLogo::use_picture(const std::string& picked) { promo_rec.logo = fixed_text(picked, picture_width); }

void frmFedLogo::use_no_picture() { promo_rec.logo = fixed_text(none_text, picture_width); }

void frmFedLogo::before_back() {
  // The opener's label txtlogo shows trim(promo_rec.logo).
}
