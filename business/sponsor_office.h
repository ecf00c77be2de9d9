// The rules of the sponsor office that need no window: what a sponsor may be
// paid by a promotion of a size and image, whether it takes a promotion's
// offer, and a deal made and stored (the promotion's slot, the sponsor's
// months and its welcome) as one change of the save slot.
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"

namespace sponsor_office {

// The most a sponsor may pay a show (thousands) to a promotion of that size
// and image; -1 for a size outside 1 to 6, which has no cap.
int32_t pay_cap(int16_t size, int16_t image);

// Why the sponsor turns the promotion's offer down: its product is too risky
// for the sponsor's morality, or the sponsor asks more than the promotion's
// size and image may pay.
enum class Answer { accepted, too_risky, asks_too_much };
Answer answer(const core::PromotionRecord& fed, const core::SponsorRecord& sponsor);

// A free sponsor that would take the promotion's offer.
bool interested(const core::PromotionRecord& fed, const core::SponsorRecord& sponsor);

// The welcome a sponsor sends with a new deal (one draw).
std::string welcome();
// The months of a new main deal and of a new minor deal (one draw each).
int16_t main_deal_months();
int16_t minor_deal_months();
// The first empty minor slot of the promotion takes the sponsor.
void into_minor_slot(core::PromotionRecord& fed, int16_t sponsor_id);

// Writes the promotion at record `fed_pos` and the sponsor at `sponsor_pos`
// (and the sponsor's mail of `welcome`, when not empty) as one change of the
// slot; true when the slot has them.
bool store_deal(const core::PromotionRecord& fed, int32_t fed_pos, const core::SponsorRecord& sponsor,
                int32_t sponsor_pos, const std::string& welcome);

}  // namespace sponsor_office
