#include "games/frmFedLogo.h"

#include "business/frmFed.h"
#include "core/globals.h"
#include "core/records.h"
#include "core/text.h"

frmFedLogo::frmFedLogo()
    : PromotionPicturePicker("frmFedLogo", "Tarnvale : Logo", "logos/", &core::PromotionRecord::logo) {
  //  control          left   top  width  height
  imgpic.place(4290, 1380, 2400, 1800);
}

forms::Form* frmFedLogo::opener() {
  // The promotion editor (editor true) is not part of the game yet.
  if (editor || !forms::is_loaded<frmFed>()) return nullptr;
  return &forms::instance<frmFed>();
}

void frmFedLogo::before_back() {
  if (editor || !forms::is_loaded<frmFed>()) return;
  forms::instance<frmFed>().txtlogo.set_caption(core::trim(core::promo_rec.logo));
}
