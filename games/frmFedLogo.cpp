#include "games/frmFedLogo.h"

#include "business/frmFed.h"
#include "core/globals.h"
#include "core/records.h"
#include "core/text.h"
#include "editor/frmEditPromo.h"

frmFedLogo::frmFedLogo()
    : PromotionPicturePicker("frmFedLogo", "Tarnvale : Logo", "logos/", &core::PromotionRecord::logo) {
  //  control          left   top  width  height
  imgpic.place(4290, 1380, 2400, 1800);
}

forms::Form* frmFedLogo::opener() {
  if (editor) return forms::is_loaded<frmEditPromo>() ? &forms::instance<frmEditPromo>() : nullptr;
  return forms::is_loaded<frmFed>() ? &forms::instance<frmFed>() : nullptr;
}

void frmFedLogo::before_back() {
  if (editor && forms::is_loaded<frmEditPromo>())
    forms::instance<frmEditPromo>().txtlogo.set_caption(core::trim(core::promo_rec.logo));
  if (!editor && forms::is_loaded<frmFed>())
    forms::instance<frmFed>().txtlogo.set_caption(core::trim(core::promo_rec.logo));
}
