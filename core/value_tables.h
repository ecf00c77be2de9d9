// What a promotion of a given size and public image is measured against:
// its ideal advertising level, the TV rating its shows are expected to draw
// and the most merchandise it can sell in a month.
#pragma once

#include <array>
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

// Points a show's rating loses when the promotion's production level falls
// short of what its size (1 Global to 6 Backyard) needs; 0 for another size.
int32_t production_penalty(int16_t size, int16_t production);

// Production level a computer-run promotion is given, by size (row 0 Global to
// row 5 Backyard) and quarter of public image (75-100, 50-74, 25-49, 0-24).
inline constexpr std::array<std::array<int16_t, 4>, 6> computer_production_table{{
    {100, 95, 90, 85},
    {80, 75, 70, 65},
    {60, 60, 60, 60},
    {55, 50, 45, 40},
    {35, 26, 18, 10},
    {5, 5, 5, 5},
}};

// Ticket prices a computer-run promotion charges, by size (row 0 Global to
// row 5 Backyard): house show, TV show, large show.
inline constexpr std::array<std::array<int16_t, 3>, 6> computer_ticket_prices{{
    {30, 40, 60},
    {20, 30, 40},
    {15, 20, 30},
    {10, 15, 20},
    {10, 15, 20},
    {5, 10, 10},
}};

}  // namespace core
