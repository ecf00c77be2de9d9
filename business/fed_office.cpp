/*
 * Reads and writes the player's promotion through the globals promo_rec and promo_pos, searching
 * "promos.dat" by player_fed_id each time. Each store goes through change_slot_or_put_back with
 * two callbacks: the first does the write, and the second restores promo_rec if the slot is put
 * back.
 */
#include "business/fed_office.h"

#include "core/globals.h"
#include "core/record_file.h"
#include "core/slot_change.h"

using namespace core;

namespace fed_office {

namespace {

bool find_player_in_open_file() {
  if (find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; })) {
    return true;
  }
  // promo_pos 0 is the mark for "not found".
  promo_pos = 0;
  return false;
}

}  // namespace

bool read_player_promotion() {
  if (!open_file(promo_stem)) {
    promo_pos = 0;
    return false;
  }
  const bool found = find_player_in_open_file();
  close_file(promo_stem);
  return found;
}

bool store_player_promotion(const std::function<void(PromotionRecord&)>& change) {
  PromotionRecord before;
  bool read = false;
  return change_slot_or_put_back(data_folder, [&] {
    if (!open_file(promo_stem)) return false;
    bool written = false;
    if (find_player_in_open_file()) {
      // The flag lets the restore step copy `before` back only when promo_rec was overwritten.
      read = true;
      before = promo_rec;
      change(promo_rec);
      written = write_record(promo_stem, promo_pos);
    }
    close_file(promo_stem);
    return written;
  }, [&] {
    if (read) promo_rec = before;
  });
}

std::string price_text(int32_t price) {
  const std::string digits = std::to_string(price);
  const std::size_t sign = digits[0] == '-' ? 1 : 0;
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // For -1234567, the commas go where the digits left are a multiple of three, giving
    // "-1,234,567"; i > sign keeps a comma from following the minus.
    if (i > sign && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

std::string blank_led(int64_t value) { return (value < 0 ? "" : " ") + std::to_string(value); }

}  // namespace fed_office
