/*
 * Looks up a promotion's benchmark values in fixed tables, with rows by size (1 to 6) and columns
 * by public-image band. image_band picks the column and table_value joins it to the size row,
 * answering 0 for anything out of range. ideal_advertising and predicted_rating take size and
 * image from promo_rec, and the rating is then scaled by the industry state in gameinfo_rec.
 * production_penalty uses its own thresholds for each size.
 */
#include "core/value_tables.h"

#include <array>
#include <cmath>

#include "core/globals.h"

namespace core {
namespace {

// Column of an image in a table whose bands start at the given lower bounds,
// best band first; -1 outside 0 to 100.
template <std::size_t N>
int image_band(int16_t image, const std::array<int16_t, N>& lower_bounds) {
  // The bounds descend, so the first bound reached is the best band, and a last bound of 0 gives
  // every image from 0 to 100 a column. For example, image 60 against 81, 61, 41, 21, 0 gives
  // column 3.
  if (image < 0 || image > 100) return -1;
  for (std::size_t i = 0; i < N; ++i)
    if (image >= lower_bounds[i]) return static_cast<int>(i);
  return -1;
}

template <class T, std::size_t Columns, std::size_t N>
T table_value(const std::array<std::array<T, Columns>, 6>& table, int16_t size, int16_t image,
              const std::array<int16_t, N>& lower_bounds) {
  const int band = image_band(image, lower_bounds);
  // An invalid size or image answers 0 instead of indexing outside the table.
  if (size < 1 || size > 6 || band < 0) return 0;
  return table[static_cast<std::size_t>(size - 1)][static_cast<std::size_t>(band)];
}

constexpr std::array<int16_t, 4> advertising_bands{75, 50, 25, 0};
constexpr std::array<std::array<int16_t, 4>, 6> advertising_table{{
    {100, 95, 90, 85},
    {80, 75, 70, 65},
    {60, 55, 50, 45},
    {40, 35, 30, 25},
    {20, 15, 10, 5},
    {0, 0, 0, 0},
}};

constexpr std::array<int16_t, 5> rating_bands{81, 61, 41, 21, 0};
constexpr std::array<std::array<int16_t, 5>, 6> rating_table{{
    {800, 760, 720, 680, 640},
    {600, 560, 520, 480, 440},
    {400, 360, 320, 280, 240},
    {200, 160, 120, 80, 40},
    {0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},
}};

// These bounds sit one below the rating bounds, so an image of 80 is top band for merchandise but
// second band for rating.
constexpr std::array<int16_t, 5> sell_bands{80, 60, 40, 20, 0};
constexpr std::array<std::array<int32_t, 5>, 6> sell_table{{
    {4'000'000, 3'800'000, 3'600'000, 3'400'000, 3'200'000},
    {3'000'000, 2'800'000, 2'600'000, 2'400'000, 2'200'000},
    {2'000'000, 1'800'000, 1'600'000, 1'400'000, 1'200'000},
    {1'000'000, 800'000, 600'000, 400'000, 200'000},
    {100'000, 75'000, 50'000, 25'000, 10'000},
    {0, 0, 0, 0, 0},
}};

// How the state of the industry scales TV ratings.
double industry_factor(int16_t industry_state) {
  // Checked from the top down, so each state takes the first band it reaches; 40 to 80 leaves a
  // rating unchanged.
  if (industry_state >= 91) return 1.2;
  if (industry_state >= 81) return 1.1;
  if (industry_state >= 40) return 1.0;
  if (industry_state >= 30) return 0.9;
  if (industry_state >= 20) return 0.8;
  if (industry_state >= 10) return 0.7;
  return 0.6;
}

}  // namespace

int16_t ideal_advertising() {
  return table_value(advertising_table, promo_rec.size, promo_rec.image, advertising_bands);
}

int16_t predicted_rating() {
  const int16_t base = table_value(rating_table, promo_rec.size, promo_rec.image, rating_bands);
  // For example, size 2 with image 70 reads 560 (band 61 and up); an industry state of 25 scales
  // it by 0.8 to 448.
  return static_cast<int16_t>(std::floor(static_cast<double>(base) * industry_factor(gameinfo_rec.industry_state)));
}

int32_t maximum_sell(int16_t size, int16_t image) { return table_value(sell_table, size, image, sell_bands); }

int32_t production_penalty(int16_t size, int16_t production) {
  static constexpr std::array<int32_t, 6> thresholds{85, 65, 60, 40, 10, 5};
  if (size < 1 || size > 6) return 0;
  const int32_t t = thresholds[static_cast<std::size_t>(size - 1)];
  const int32_t p = production;
  int32_t penalty = 0;
  // The steps nest, so any shortfall also meets every smaller test; the total runs from 0 to 60.
  // For example, size 2 (threshold 65) with production 50 meets the first two tests only, giving
  // 20.
  if (p + 5 < t) penalty += 10;
  if (p + 10 < t) penalty += 10;
  if (p + 20 < t) penalty += 10;
  if (p + 30 < t) penalty += 10;
  if (p + 50 < t) penalty += 20;
  return penalty;
}

}  // namespace core
