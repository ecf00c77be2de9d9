/*
 * Holds the staff market's hiring rules: who refuses to talk, the wage, length and kind he asks
 * for, the first reason an offer is refused, and what signing and leaving a promotion change. Only
 * leave_posts touches files.
 */
#include "market/staff_hiring.h"

#include <algorithm>
#include <cmath>

#include "core/record_file.h"
#include "core/globals.h"
#include "core/text.h"
#include "roster/contract_offer.h"

using namespace core;

namespace staff_hiring {
namespace {

// The whole part of a share of an amount, the share taken in double precision.
int32_t share_of(double share, int32_t amount) { return static_cast<int32_t>(std::floor(share * amount)); }

constexpr const char* longer_contract = "I need job security. I want a longer contract!";
constexpr const char* extra_money = "I want extra money to sign for this amount of time!";

}  // namespace

// Opinion is checked before employment: under 20 refuses outright and under 40 declines. Otherwise
// only someone employed elsewhere with backstage of 81 or more declines.
std::optional<std::string> unwilling_phrase(const StaffRecord& s) {
  if (s.player_opinion < 20) return " refuses to even begin negotiations with you.";
  if (s.player_opinion < 40) return " does not want to negotiate.";
  if (s.employer != 0 && s.backstage >= 81) {
    return std::string(" apologises, but ") + (s.gender == -1 ? "he" : "she") +
           " does not wish to negotiate while working for another company.";
  }
  return std::nullopt;
}

int32_t staff_wage_demand(const StaffRecord& s) {
  // A wage of 0 starts the demand at 1, but the bonus is taken from the stored wage, so it adds
  // nothing then.
  const int32_t start = s.wage == 0 ? 1 : s.wage;
  if (s.age >= 40) return start;
  // Example: wage 50, age 30. Talent 70 asks 50 + floor(5.0) = 55; talent 60 asks 50 + floor(2.5)
  // = 52.
  return start + share_of(s.talent > 60 ? 0.1 : 0.05, s.wage);
}

// Ages under 11 and over 54 both fall to 12 months.
int staff_length_demand(int16_t age) {
  if (age >= 11 && age <= 34) return 24;
  if (age >= 35 && age <= 54) return 36;
  return 12;
}

std::string length_text(int months) {
  for (const char* item : contract_offer::length_items) {
    if (contract_offer::length_months(item) == months) return item;
  }
  return "Unknown";
}

std::string wanted_kind(int16_t size) { return size == 1 || size == 2 ? "Written" : "Verbal"; }

bool promotion_too_small(int16_t talent, int16_t size) {
  // The smallest size (the highest number) that is still big enough.
  int16_t smallest = 6;
  // Example: talent 70 sets smallest to 3, so size 4 or more is too small. Talent 20 or less is
  // never refused.
  if (talent > 90) smallest = 1;
  else if (talent > 75) smallest = 2;
  else if (talent > 60) smallest = 3;
  else if (talent > 40) smallest = 4;
  else if (talent > 20) smallest = 5;
  return talent > 20 && size > smallest;
}

std::optional<std::string> offer_refusal(const HireOffer& offer, const HireDemand& demand, int16_t talent,
                                         int16_t size) {
  const int32_t w = offer.wage;
  const int32_t d = demand.wage;
  const int o = offer.months;
  const int l = demand.months;
  // Reasons are tried in order: size, kind, money, then length. Only the first is given.
  if (promotion_too_small(talent, size)) return "I don't think your promotion is big enough for me, sorry!";
  if (trim(offer.kind) != trim(demand.kind)) {
    return trim(demand.kind) == "Written" ? "I only want a written contract!" : "I don't want a written contract!";
  }
  // Example: demand 55 gives floor(5.5) = 5, so 49 is refused and 50 is enough.
  if (w < d - share_of(0.1, d)) return "You are not offering me enough money!";
  // With a 24-month demand, only a 6-month offer is too short.
  if (l == 24 && o == 6) return longer_contract;
  if (l == 36 && o < 25) return longer_contract;
  // Example: demand 55 for 24 months. An offer over 48 months then needs at least 55 + floor(8.25)
  // = 63.
  if (l == 24 && o > 48 && w < d + share_of(0.15, d)) return extra_money;
  if (l == 12 && o > 30 && w < d + share_of(0.2, d)) return extra_money;
  return std::nullopt;
}

void sign_offer(StaffRecord& s, const HireOffer& offer, int16_t player_fed) {
  s.contract_months = static_cast<int16_t>(offer.months);
  s.wage = offer.wage;
  // Only the exact text "Written" becomes "Wri"; anything else is stored as "Non".
  s.contract = offer.kind == "Written" ? "Wri" : "Non";
  s.employer = player_fed;
  // A signing raises morale by 20, capped at 100.
  s.morale = static_cast<int16_t>(std::min(100, s.morale + 20));
}

bool leave_posts(int16_t fed, int16_t id) {
  // No promotion or no id means there are no posts to leave, which counts as success.
  if (fed == 0 || id == 0) return true;
  // Clears a post only when it holds this id, and reports whether it changed, so untouched records
  // are not rewritten.
  const auto leave = [id](int16_t& post) {
    if (post != id) return false;
    post = 0;
    return true;
  };
  const bool shows_left = update_records<TvShowRecord>(tv_stem, [&](TvShowRecord& show) {
    if (show.fed_id != fed) return false;
    bool changed = leave(show.announcer);
    // The colour post is only left when the show does not mark its colour as a wrestler.
    if (show.colour_is_wrestler == 0 && leave(show.colour)) changed = true;
    return changed;
  });
  // Promotions are not touched when the TV show update fails.
  if (!shows_left) return false;
  return update_records<PromotionRecord>(promo_stem, [&](PromotionRecord& p) {
    if (p.id != fed) return false;
    bool changed = false;
    for (int16_t* post : {&p.event_announcer, &p.camp_trainer, &p.dev_booker}) {
      if (leave(*post)) changed = true;
    }
    if (p.event_colour_is_wrestler == 0 && leave(p.event_colour)) changed = true;
    return changed;
  });
}

}  // namespace staff_hiring
