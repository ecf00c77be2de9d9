#include "mainscreen/job_offer.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/closure.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/new_game.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "core/value_tables.h"

using namespace core;

namespace {

bool known_size(int16_t size) { return size >= 1 && size <= 6; }

// A promotion with a weekly event sells its big shows cheaply.
int16_t weekly_event_price(int16_t price) { return static_cast<int16_t>(price * 35 / 100); }

bool has_weekly_event(int16_t fed_id, bool& weekly) {
  std::vector<EventRecord> events;
  if (!read_all_records(event_stem, events)) return false;
  weekly = std::any_of(events.begin(), events.end(), [&](const EventRecord& e) {
    return e.fed_id == fed_id && !trim(e.name).empty() && e.month == weekly_event_month;
  });
  return true;
}

// The promotion in promo_rec goes back to the computer with fresh settings.
void reset_business_settings(bool weekly_event) {
  PromotionRecord& fed = promo_rec;
  fed.advertising = ideal_advertising();
  const int16_t production = handed_back_production(fed.size, fed.image);
  if (production >= 0) fed.production = production;
  fed.merchandising = handed_back_merchandising(fed.size, fed.image);
  if (!known_size(fed.size)) return;
  const auto& prices = computer_ticket_prices[static_cast<std::size_t>(fed.size - 1)];
  fed.price_house = prices[0];
  fed.price_tv = prices[1];
  fed.price_large = prices[2];
  if (weekly_event) {
    fed.price_large = weekly_event_price(fed.price_large);
    fed.price_tv = weekly_event_price(fed.price_tv);
  }
}

// Hands the player's old promotion back; its image and size are the end of
// his job there (0 when it is not in the file).
bool hand_back_old_promotion(int16_t& old_image, int16_t& old_size) {
  old_image = 0;
  old_size = 0;
  bool weekly = false;
  if (!has_weekly_event(player_fed_id, weekly)) return false;
  if (!open_file(promo_stem)) return false;
  bool done = true;
  if (find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; })) {
    old_image = promo_rec.image;
    old_size = promo_rec.size;
    reset_business_settings(weekly);
    done = write_record(promo_stem, promo_pos);
  }
  close_file(promo_stem);
  return done;
}

// What the player's management had pending for workers ends with his job.
bool release_pending_worker_states() {
  return update_records<WrestlerRecord>(wres_stem, [](WrestlerRecord& w) {
    const WrestlerRecord before = w;
    w.debuted = flag_true;
    w.turn_prepared = 0;
    w.move_fed = 0;
    const std::string status = trim(w.status);
    if (status == "Sus" || status == "Hom") w.status = fixed_text("Nor", 3);
    return !(w == before);
  });
}

bool start_new_job(const PromotionRecord& fed, int16_t old_image, int16_t old_size) {
  if (!open_file(gameinfo_stem)) return false;
  bool done = read_record(gameinfo_stem, 1);
  if (done) {
    record_job_change(gameinfo_rec, old_image, old_size, trim(fed.name), fed.id, fed.image, fed.size, game_date);
    done = write_record(gameinfo_stem, 1);
  }
  close_file(gameinfo_stem);
  if (done) player_fed_id = fed.id;
  return done;
}

}  // namespace

bool vacate_old_titles() {
  return update_records<BeltRecord>(belt_stem, [](BeltRecord& belt) {
    if (belt.fed_id != player_fed_id) return false;
    belt.holder1 = 0;
    belt.holder2 = 0;
    reset_title_history(belt, vacant_holder);
    return true;
  });
}

int16_t handed_back_production(int16_t size, int16_t image) {
  if (!known_size(size)) return -1;
  const auto& row = computer_production_table[static_cast<std::size_t>(size - 1)];
  if (row[0] == row[3]) return row[0];  // cult and backyard promotions: whatever the image
  if (image > 100 || image < 0) return 0;
  if (image >= 75) return row[0];
  if (image >= 50) return row[1];
  if (image >= 25) return row[2];
  return row[3];
}

int16_t handed_back_merchandising(int16_t size, int16_t image) {
  const int32_t best_month = maximum_sell(size, image);
  for (int32_t level = 0; level <= 100; ++level)
    if (std::min(level * 24'000, best_month) < level * 20'000) return static_cast<int16_t>(level - 1);
  return 100;
}

bool accept_job_offer(int16_t new_fed_id) {
  std::vector<PromotionRecord> promotions;
  if (!read_all_records(promo_stem, promotions)) return false;
  const auto offering = std::find_if(promotions.begin(), promotions.end(),
                                     [&](const PromotionRecord& p) { return p.id == new_fed_id; });
  if (offering == promotions.end() || is_marked(offering->name) || new_fed_id == player_fed_id) return false;
  const PromotionRecord new_fed = *offering;

  // Every file the new job changes changes in one go, or none does.
  // Undone, the player keeps his old job in memory as in the slot; a new
  // job that stands after a later failure is his.
  const int16_t old_fed_id = player_fed_id;
  const GameInfoRecord info_before = gameinfo_rec;
  return change_slot_or_put_back(data_folder, [&] {
    int16_t old_image = 0;
    int16_t old_size = 0;
    if (!write_blank_feuds() || !hand_back_old_promotion(old_image, old_size) || !vacate_old_titles() ||
        !release_pending_worker_states() || !start_new_job(new_fed, old_image, old_size))
      return false;
    first_message();
    return true;
  }, [&] {
    player_fed_id = old_fed_id;
    gameinfo_rec = info_before;
  });
}
