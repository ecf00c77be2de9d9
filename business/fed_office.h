// The player's promotion as the business office and its dialogs read and
// store it: found by player_fed_id in "promos.dat", always fresh from the
// file, so that what another dialog stored meanwhile is kept.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/records.h"

namespace fed_office {

// Reads the player's promotion into promo_rec (promo_pos its record
// number); false, with promo_pos 0, when the file or the record is missing.
bool read_player_promotion();

// Reads the player's promotion fresh, lets `change` alter it and writes it
// back at its record number as one change of the save slot. False when the
// record is missing or the write failed; the slot is then as it was and
// promo_rec holds the record as it was read. A change that stands after a
// later failure counts as stored: promo_rec keeps it, as the slot does.
bool store_player_promotion(const std::function<void(core::PromotionRecord&)>& change);

// A price in dollars with comma thousands separators ("1,000,000").
std::string price_text(int32_t price);

// A number preceded by one blank when it is not negative.
std::string blank_led(int64_t value);

}  // namespace fed_office
