// Hiring a staff member from the staff market: whether he will talk, what he
// asks for (kind, length and wage), how he judges an offer, and what his
// signature changes. No window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/records.h"

namespace staff_hiring {

// The phrase (after his name) of a staff member who will not talk, or
// nothing when he will.
std::optional<std::string> unwilling_phrase(const core::StaffRecord& s);

// The monthly wage he asks for, in thousands of dollars, before the dialog's
// cap of 100: his wage (1 for none) and, under 40 years old, a tenth of it
// for talent over 60, a twentieth for less, the fraction dropped.
int32_t staff_wage_demand(const core::StaffRecord& s);
// The months he asks for: 24 aged 11 to 34, 36 aged 35 to 54, else 12.
int staff_length_demand(int16_t age);
// A number of months as the length list names it ("1 Year"), or "Unknown".
std::string length_text(int months);

// The kind he asks for at a promotion of that size: "Written" at a Global
// or National one, else "Verbal".
std::string wanted_kind(int16_t size);

// A promotion of that size is too small for a staff member of that talent.
bool promotion_too_small(int16_t talent, int16_t size);

// An offer, and what he asks for.
struct HireOffer {
  std::string kind;  // the kind chosen, "Written" or "Verbal"
  int months;        // 0 when no length is chosen
  int wage;
};
struct HireDemand {
  std::string kind;
  int months;
  int wage;
};

// The first reason he refuses the offer with, or nothing when he signs.
std::optional<std::string> offer_refusal(const HireOffer& offer, const HireDemand& demand, int16_t talent,
                                         int16_t size);

// His record once he has signed the offer with the player's promotion.
void sign_offer(core::StaffRecord& s, const HireOffer& offer, int16_t player_fed);

// A staff member leaving promotion `fed` stops holding its posts: announcer
// and non-worker colour of its TV shows, its event announce team, its
// training camp and development territory. Each file is rewritten only when
// it changes. False after a reported file failure.
bool leave_posts(int16_t fed, int16_t id);

}  // namespace staff_hiring
