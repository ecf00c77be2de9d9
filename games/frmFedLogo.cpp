#include "games/frmFedLogo.h"

#include "core/records.h"

frmFedLogo::frmFedLogo()
    : PromotionPicturePicker("frmFedLogo", "Tarnvale : Logo", "logos/", &core::PromotionRecord::logo) {
  //  control          left   top  width  height
  imgpic.place(4290, 1380, 2400, 1800);
}

forms::Form* frmFedLogo::opener() {
  // editor true: the promotion editor, frmEditPromo
  // editor false: the business screen, frmFed
  return nullptr;
}

void frmFedLogo::before_back() {
  // The opener's label txtlogo shows trim(promo_rec.logo).
}
