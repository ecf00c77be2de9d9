// A promotion's logo, picked from "logos/" into the promotion buffer
// promo_rec; the opener stores the promotion record.
#pragma once

#include "games/picture_picker.h"

class frmFedLogo : public PromotionPicturePicker {
 public:
  frmFedLogo();

  // Set by the opener just before it opens the picker: true from the
  // promotion editor (frmEditPromo), false from the business screen (frmFed).
  // The opener shows the promotion's picture name when the picker closes.
  static inline bool editor = false;

 protected:
  bool from_editor() const override { return editor; }
};
