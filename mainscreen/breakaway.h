// The player's breakaway: quitting a Global promotion to found his own, with
// up to two workers and two announcers as business partners. What the new
// promotion starts with, who offers to come along, and the founding itself.
// No window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"

namespace breakaway {

// What a new promotion of each size the player may choose starts with.
struct StartingSize {
  std::string_view text;
  int16_t size;
  int16_t image;
  int16_t price_house;
  int16_t price_tv;
  int16_t price_large;
  int16_t merchandising;
  int16_t production;
};
inline constexpr std::array<StartingSize, 4> starting_sizes{{
    {"National", 2, 25, 20, 30, 40, 80, 75},
    {"Cult", 3, 40, 15, 20, 30, 60, 65},
    {"Regional", 4, 60, 10, 15, 20, 40, 50},
    {"Small", 5, 80, 10, 15, 20, 20, 30},
}};
// The row of that size text, or nullptr.
const StartingSize* starting_size(std::string_view text);

// The money raised to start up, in dollars, by difficulty (1 to 4); 0 for
// any other level.
int32_t startup_money(int16_t difficulty);

// The game holds at most this many promotions.
inline constexpr int32_t most_promotions = 35;

// A partner's written contract: he is unsackable, so the months are never
// counted down, and a contract with months left keeps him.
inline constexpr int16_t partner_contract_months = 60;

// Whether a worker or a staff member offers to come along as a partner.
bool offers_partnership(const core::WrestlerRecord& w);
bool offers_partnership(const core::StaffRecord& s);

// The name and initials as they will be stored: trimmed, cut to the field's
// 40 and 6 characters.
inline constexpr int name_width = 40;
inline constexpr int initials_width = 6;
std::string stored_name(std::string_view typed);
std::string stored_initials(std::string_view typed);

// What the player chose on the breakaway screen.
struct Plan {
  std::string name;      // as stored
  std::string initials;  // as stored
  const StartingSize* size = nullptr;
  std::vector<int16_t> workers;     // partner workers' ids
  std::vector<int16_t> announcers;  // partner announcers' ids
};

// Founds the promotion as one change of the save slot: it is appended to
// "promos.dat" under the smallest free id; the feuds are emptied, the old
// promotion's titles vacated and every worker's pending turn, proposal and
// move forgotten; the player's job history moves down and the game switches
// to the new promotion (player_fed_id too); the partners leave their
// employers and join it. Returns the new id, or 0 with nothing changed when
// the player's promotion is not in the file, no id is free or a file could
// not be written (reported). A founding that stands after a later failure
// (reported too) returns its id.
int16_t found_promotion(const Plan& plan);

}  // namespace breakaway
