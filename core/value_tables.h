// What a promotion of a given size and public image is measured against:
// its ideal advertising level, the TV rating its shows are expected to draw
// and the most merchandise it can sell in a month.
#pragma once

#include <cstdint>

namespace core {

// Ideal advertising level (0 to 100) of the promotion in promo_rec.
int16_t ideal_advertising();

// Expected TV rating, in hundredths of a point, of a show of the promotion in
// promo_rec, scaled by the industry state of gameinfo_rec and rounded down.
int16_t predicted_rating();

// Most merchandise, in dollars a month, that a promotion of this size and
// image sells. 0 for a size outside 1 to 6 or an image outside 0 to 100.
int32_t maximum_sell(int16_t size, int16_t image);

}  // namespace core
