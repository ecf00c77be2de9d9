#include "games/frmFedLogo.h"

#include "core/records.h"

frmFedLogo::frmFedLogo()
    : PromotionPicturePicker("frmFedLogo", "Tarnvale : Logo", "logos/", &core::PromotionRecord::logo) {
  //  control          left   top  width  height
  imgpic.place(4290, 1380, 2400, 1800);
}
