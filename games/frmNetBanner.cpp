#include "games/frmNetBanner.h"

#include "business/frmFed.h"
#include "core/globals.h"
#include "core/records.h"
#include "core/text.h"

frmNetBanner::frmNetBanner()
    : PromotionPicturePicker("frmNetBanner", "Tarnvale : Internet Banner", "banners/",
                             &core::PromotionRecord::banner) {
  //  control          left   top  width  height
  flPic.place(240, 780, 7020, 1920);
  imgpic.place(240, 2880, 7020, 900);
}

forms::Form* frmNetBanner::opener() {
  // The promotion editor (editor true) is not part of the game yet.
  if (editor || !forms::is_loaded<frmFed>()) return nullptr;
  return &forms::instance<frmFed>();
}

void frmNetBanner::before_back() {
  if (editor || !forms::is_loaded<frmFed>()) return;
  forms::instance<frmFed>().txtnet.set_caption(core::trim(core::promo_rec.banner));
}
