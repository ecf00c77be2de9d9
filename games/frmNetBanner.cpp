#include "games/frmNetBanner.h"

#include "core/records.h"

frmNetBanner::frmNetBanner()
    : PromotionPicturePicker("frmNetBanner", "Tarnvale : Internet Banner", "banners/",
                             &core::PromotionRecord::banner) {
  //  control          left   top  width  height
  flPic.place(240, 780, 7020, 1920);
  imgpic.place(240, 2880, 7020, 900);
}

forms::Form* frmNetBanner::opener() {
  // editor true: the promotion editor, frmEditPromo
  // editor false: the business screen, frmFed
  return nullptr;
}

void frmNetBanner::before_back() {
  // The opener's label txtnet shows trim(promo_rec.banner).
}
