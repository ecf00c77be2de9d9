// The rules of the rival promotions office's reports and deals: who is at
// war with whom, the owner's reputation, when a rival agrees to takeover
// talks or accepts money, and what a takeover or a corporate destruction
// does to the rival's workers, staff, titles and stables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/records.h"

namespace rival_deals {

// One promotion as the office saw it when it opened.
struct StatusEntry {
  int16_t id = 0;
  std::string initials;  // trimmed
  int16_t size = 0;
  int16_t image = 0;
};

// Maelis on the promotions `fed` is at war with: the same size class, Global
// or National only, both images 11 or more and no more than 38 apart. The
// others' figures are those of `snapshot`; a line break is "\n\r".
std::string competitive_status(const core::PromotionRecord& fed, const std::vector<StatusEntry>& snapshot);

// The owner's booking style after his name, by his preference 0 to 7; empty
// for any other value.
std::string reputation_sentence(int16_t preference);

// The money at or below which a promotion of that size agrees to takeover
// talks.
int32_t takeover_debt_limit(int16_t size);

// Whether `rival` accepts money from a player's promotion of `player_size`
// and `player_image`: only a clearly weaker promotion with little money.
bool accepts_gift(const core::PromotionRecord& rival, int16_t player_size, int16_t player_image);

// The card position a worker of popularity `over` taken over into a player's
// promotion of `player_size` gets.
int16_t takeover_card_position(int16_t player_size, int16_t over);

// ---- The deals' steps (each reads and writes its whole file) ------------------
// False after a reported failure.

// Every worker of `fed_id` becomes the player's on an open contract, placed
// on the card by his popularity (managers and non-wrestlers keep their
// place); one already the player's only leaves the rival. Then the rival's
// staff are released.
bool take_over_workers(int16_t fed_id, int16_t player_size);
// Every contract with `fed_id` ends: its employer slots are emptied, the
// worker loses 20 morale and is left without a contract when no employer is
// left. Then the rival's staff are released.
bool make_redundant(int16_t fed_id);
// The rival's staff are let go, through the departure clean-up.
bool make_staff_redundant(int16_t fed_id);
// The rival's titles and stables become the player's, holders and members kept.
bool take_over_belts_and_stables(int16_t fed_id);
// The player's goodwill changed by `change`, kept within 0 to 100.
bool change_goodwill(int change);

}  // namespace rival_deals
