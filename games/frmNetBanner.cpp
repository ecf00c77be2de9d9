#include "games/frmNetBanner.h"

#include "business/frmFed.h"
#include "core/globals.h"
#include "core/records.h"
#include "core/text.h"
#include "editor/frmEditPromo.h"

frmNetBanner::frmNetBanner()
    : PromotionPicturePicker("frmNetBanner", "Tarnvale : Internet Banner", "banners/",
                             &core::PromotionRecord::banner) {
  //  control          left   top  width  height
  flPic.place(240, 780, 7020, 1920);
  imgpic.place(240, 2880, 7020, 900);
}

forms::Form* frmNetBanner::opener() {
  if (editor) return forms::is_loaded<frmEditPromo>() ? &forms::instance<frmEditPromo>() : nullptr;
  return forms::is_loaded<frmFed>() ? &forms::instance<frmFed>() : nullptr;
}

void frmNetBanner::before_back() {
  if (editor && forms::is_loaded<frmEditPromo>())
    forms::instance<frmEditPromo>().txtnet.set_caption(core::trim(core::promo_rec.banner));
  if (!editor && forms::is_loaded<frmFed>())
    forms::instance<frmFed>().txtnet.set_caption(core::trim(core::promo_rec.banner));
}
