/*
 * Builds the banner picker over "banners/" and PromotionRecord::banner, and places only flPic and
 * imgpic.
 */
#include "games/frmNetBanner.h"

#include "core/records.h"

frmNetBanner::frmNetBanner()
    : PromotionPicturePicker("frmNetBanner", "Tarnvale : Internet Banner", "banners/",
                             &core::PromotionRecord::banner) {
  //  control          left   top  width  height
  flPic.place(240, 780, 7020, 1920);
  imgpic.place(240, 2880, 7020, 900);
}
