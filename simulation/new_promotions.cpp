// New computer promotions: now and then, while the industry holds fewer than
// thirty promotions, one of the invented promotions opens with a size, money,
// image and risk of its own, and the player reads of it in the inbox
// (monthly_new_cpu_feds, declared with the other day steps).
#include <array>
#include <cstddef>
#include <string>

#include "core/dates.h"
#include "core/fantasy_promotions.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/mail.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "core/value_tables.h"
#include "simulation/day_steps.h"
#include "simulation/held_records.h"

using namespace core;

namespace new_promotions {

constexpr int32_t most_promotions = 30;  // none opens from this many on
constexpr int32_t few_promotions = 17;   // below this the chance is 1 in 3, else 1 in 5

struct Start {
  int32_t money;
  int16_t price_large, price_tv, price_house;
  int16_t merchandising, production;
};
// National to Backyard.
constexpr std::array<Start, 5> starts{{{10000000, 40, 30, 20, 80, 60},
                                       {5000000, 30, 20, 15, 60, 40},
                                       {2000000, 20, 15, 10, 40, 20},
                                       {1000000, 20, 15, 10, 20, 10},
                                       {200000, 10, 10, 5, 0, 0}}};

// A row no promotion on file shares initials with (exactly, case and all).
const FantasyPromotion& pick_free_row(const std::vector<PromotionRecord>& feds) {
  for (;;) {
    const FantasyPromotion& row = fantasy_promotions[static_cast<std::size_t>(random_number(50) - 1)];
    const std::string initials = fixed_text(std::string(row.initials), 6);
    bool free = true;
    for (const PromotionRecord& fed : feds)
      if (fed.initials == initials) free = false;
    if (free) return row;
  }
}

// The new promotion from a blank record: version, the row, the id and the
// drawn size, image, reserved value and risk, and the starting tables.
PromotionRecord fill_new_promotion(const FantasyPromotion& row) {
  PromotionRecord p;
  p.version = "4";
  p.name = fixed_text(std::string(row.name), 40);
  p.initials = fixed_text(std::string(row.initials), 6);
  p.base = row.base;
  p.logo = fixed_text(std::string(row.logo), 20);
  unique_ID();
  p.id = new_unique_id;
  p.size = static_cast<int16_t>(1 + random_number(5));
  const Start& start = starts[static_cast<std::size_t>(p.size - 2)];
  p.money = start.money;
  p.image = static_cast<int16_t>(20 + random_number(60));
  p.banner = fixed_text("None", 20);
  p.reserved_a = static_cast<int16_t>(random_number(4));
  p.risk = static_cast<int16_t>(10 + random_number(70));
  p.camp_name = fixed_text("None", 25);
  p.dev_name = fixed_text("None", 35);
  p.price_large = start.price_large;
  p.price_tv = start.price_tv;
  p.price_house = start.price_house;
  promo_rec = p;
  p.advertising = ideal_advertising();
  p.merchandising = start.merchandising;
  p.production = start.production;
  p.status_history = {static_cast<int16_t>((6 - p.size) * 100 + p.image), -1, -1, -1, -1};
  p.money_history = {p.money, -1, -1, -1, -1};
  for (std::string& split : p.split_name) split = fixed_text("None", 10);
  p.camp_graduation = fixed_text(format_date(game_date + 366, "mmmm yy"), 12);
  return p;
}

}  // namespace new_promotions

using namespace new_promotions;

bool monthly_new_cpu_feds() {
  HeldRecords<PromotionRecord> feds{promo_stem, {}};
  if (!feds.load()) return true;
  const auto count = static_cast<int32_t>(feds.size());
  int draw = random_number(5);
  if (count < few_promotions) draw = random_number(3);
  if (count >= most_promotions || draw != 2) return true;

  const FantasyPromotion& row = pick_free_row(feds.all);
  const PromotionRecord fed = fill_new_promotion(row);
  if (fed.id == 0 || !open_file(promo_stem)) return true;
  promo_rec = fed;
  const bool written = append_record(promo_stem);
  close_file(promo_stem);
  if (written) add_mail("New Promotion", "A new promotion, " + trim(fed.name) + ", has opened.", trim(fed.logo));
  return true;
}
