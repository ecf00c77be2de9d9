// The promotion value tables: ideal advertising, predicted TV rating and
// maximum merchandise sales, and the production a show needs.
#include "core/value_tables.h"
#include "data_folder_fixture.h"

namespace common_routines_test {
namespace test_value_tables {
namespace {

class ValueTables : public DataFolderTest {
 protected:
  // The table functions read size and image from the global promo_rec, not from arguments.
  void promotion_is(int16_t size, int16_t image) {
    promo_rec.size = size;
    promo_rec.image = image;
  }
};

// Each case is a promotion size, an image and the expected table value.
struct Case {
  int16_t size;
  int16_t image;
  int32_t value;
};

TEST_F(ValueTables, IdealAdvertisingByQuarters) {
  // For size 1, image quarters map to 100, 95, 90 and 85: 74 falls to 95 and 24 to 85. Size 6
  // always gives 0, as does any size outside 1 to 6 or any image outside 0 to 100.
  const Case cases[] = {
      {1, 100, 100}, {1, 75, 100}, {1, 74, 95}, {1, 50, 95}, {1, 49, 90}, {1, 25, 90}, {1, 24, 85}, {1, 0, 85},
      {2, 80, 80},   {3, 60, 55},  {4, 30, 30}, {5, 0, 5},   {5, 75, 20}, {6, 100, 0}, {6, 0, 0},
      {0, 50, 0},    {7, 50, 0},   {1, 101, 0}, {1, -1, 0},
  };
  for (const auto& c : cases) {
    promotion_is(c.size, c.image);
    EXPECT_EQ(ideal_advertising(), c.value) << "size " << c.size << " image " << c.image;
  }
}

TEST_F(ValueTables, PredictedRatingByFifthsInSteadyTimes) {
  // An industry state of 50 lies in the band that leaves the rating unscaled, so these values are
  // the bare table.
  gameinfo_rec.industry_state = 50;
  const Case cases[] = {
      {1, 100, 800}, {1, 81, 800}, {1, 80, 760}, {1, 61, 760}, {1, 60, 720}, {1, 41, 720}, {1, 40, 680},
      {1, 21, 680},  {1, 20, 640}, {1, 0, 640},  {2, 90, 600}, {3, 70, 360}, {4, 0, 40},   {5, 100, 0},
      {6, 100, 0},   {0, 50, 0},   {1, 101, 0},  {1, -1, 0},
  };
  for (const auto& c : cases) {
    promotion_is(c.size, c.image);
    EXPECT_EQ(predicted_rating(), c.value) << "size " << c.size << " image " << c.image;
  }
}

TEST_F(ValueTables, PredictedRatingFollowsTheIndustryRoundingDown) {
  struct IndustryCase {
    int16_t industry;
    int16_t size;
    int16_t image;
    int16_t rating;
  };
  // For size 1 with image 81 (800 unscaled), the industry bands give 960 at 91 and above, 880 from
  // 81 to 90, 800 from 40 to 80, then 720, 640, 560 and 480 down each band of ten.
  const IndustryCase cases[] = {
      {95, 1, 81, 960}, {91, 1, 81, 960}, {90, 1, 81, 880}, {85, 1, 81, 880}, {81, 1, 81, 880},
      {80, 1, 81, 800}, {40, 1, 81, 800}, {39, 1, 81, 720}, {30, 1, 81, 720}, {29, 1, 81, 640},
      {20, 1, 81, 640}, {19, 1, 81, 560}, {10, 1, 81, 560}, {9, 1, 81, 480},  {5, 1, 81, 480},
      {0, 1, 81, 480},
      // A factor that binary floating point cannot hold exactly falls short
      // of the decimal product and is rounded down.
      {15, 1, 60, 503}, {15, 1, 40, 475}, {15, 3, 70, 251}, {10, 1, 60, 503}, {19, 1, 40, 475},
      {15, 1, 0, 448},  {15, 2, 100, 420},
      {100, 5, 100, 0}, {0, 6, 50, 0},
  };
  for (const auto& c : cases) {
    gameinfo_rec.industry_state = c.industry;
    promotion_is(c.size, c.image);
    EXPECT_EQ(predicted_rating(), c.rating) << "industry " << c.industry << " size " << c.size << " image " << c.image;
  }
}

// Unlike the other tables, maximum_sell takes size and image as arguments rather than reading
// promo_rec.
TEST(MaximumSell, ByFifthsOfImage) {
  const Case cases[] = {
      {1, 100, 4'000'000}, {1, 80, 4'000'000}, {1, 79, 3'800'000}, {1, 60, 3'800'000}, {1, 59, 3'600'000},
      {1, 20, 3'400'000},  {1, 19, 3'200'000}, {1, 0, 3'200'000},  {2, 50, 2'600'000}, {3, 30, 1'400'000},
      {4, 10, 200'000},    {5, 100, 100'000},  {5, 60, 75'000},    {5, 19, 10'000},    {6, 100, 0},
      {3, 101, 0},         {3, -1, 0},         {0, 50, 0},         {7, 50, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(maximum_sell(c.size, c.image), c.value) << c.size << " " << c.image;
}

// The production each size needs (Global 85, National 65, Cult 60, Regional
// 40, Small 10, Backyard 5) and the points lost as the shortfall passes 5, 10,
// 20, 30 and 50.
TEST(ProductionPenalty, BySizeAndShortfall) {
  constexpr int16_t needed[] = {85, 65, 60, 40, 10, 5};
  for (int16_t size = 1; size <= 6; ++size) {
    const int16_t t = needed[size - 1];
    SCOPED_TRACE("size " + std::to_string(size));
    EXPECT_EQ(production_penalty(size, 100), 0);
    EXPECT_EQ(production_penalty(size, t - 5), 0);
    // Size 6 needs only 5, so a shortfall of 6 would need a negative production and is skipped.
    if (t >= 6) {
      EXPECT_EQ(production_penalty(size, t - 6), 10);
    }
  }
  const struct {
    int16_t production;
    int32_t penalty;
  } global[] = {{80, 0}, {79, 10}, {75, 10}, {74, 20}, {65, 20}, {64, 30}, {55, 30}, {54, 40}, {35, 40}, {34, 60}, {0, 60}};
  for (const auto& c : global) EXPECT_EQ(production_penalty(1, c.production), c.penalty) << c.production;
  // Sizes outside 1 to 6 carry no penalty even at production 0.
  EXPECT_EQ(production_penalty(0, 0), 0);
  EXPECT_EQ(production_penalty(7, 0), 0);
}

}  // namespace
}  // namespace test_value_tables
}  // namespace common_routines_test
