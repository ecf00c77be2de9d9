// A promotion's internet banner, picked from "banners/" into the promotion
// buffer promo_rec; the opener stores the promotion record.
#pragma once

#include "games/picture_picker.h"

class frmNetBanner : public PromotionPicturePicker {
 public:
  frmNetBanner();

  // Set by the opener just before it loads the picker: true from the
  // promotion editor (frmEditPromo), false from the business screen (frmFed).
  static inline bool editor = false;

 protected:
  forms::Form* opener() override;
  void before_back() override;
  bool from_editor() const override { return editor; }
};
