/*
 * Holds the signing rules for market workers as pure functions over a WrestlerRecord and the
 * values the caller passes in. unwilling_text decides whether talks start at all. asking_wage and
 * expected_position then give the price and card place that offer_refusal measures an offer
 * against, and offer_refusal returns the first reason that applies, in a fixed order. sign_worker
 * writes the accepted terms into the record, and signing_reaction words how each of the player's
 * workers takes the news. Promotion sizes run from 1 (Global) to 6 (Backyard).
 */
#include "market/worker_signing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/records.h"
#include "core/text.h"

using namespace core;

namespace worker_signing {
namespace {

struct NamedDispo {
  const char* code;
  const char* name;
};

// Codes are one letter, matching the width take_slot stores them at.
constexpr NamedDispo named_dispos[] = {{"F", "Face"}, {"T", "Tweener"}, {"H", "Heel"}};

// The lowest popularity of each card position a promotion of each size
// offers, from the main event down; a size offers only as many positions as
// it lists.
const std::vector<int16_t> position_floors[6] = {
    {91, 81, 71, 51, 31, 0},  // Global
    {86, 71, 61, 46, 21, 0},  // National
    {66, 56, 41, 31, 11, 0},  // Cult
    {56, 41, 31, 26, 11, 0},  // Regional
    {36, 21, 11, 6, 0},       // Small
    {26, 11, 0},              // Backyard
};

// Any gender value other than flag_true gets the female wording.
bool is_man(const WrestlerRecord& w) { return w.gender == flag_true; }

bool employed(const WrestlerRecord& w) {
  // An employer id of 0 marks an empty slot.
  return std::any_of(w.employer.begin(), w.employer.end(), [](int16_t fed) { return fed != 0; });
}

// An employer slot that is not empty holds a promotion standing above the player's.
bool works_for_bigger(const WrestlerRecord& w, const SigningPromotions& feds) {
  for (std::size_t k = 0; k < 3; ++k) {
    // Strictly above: a slot of equal standing does not count as bigger.
    if (w.employer[k] != 0 && feds.slot_standing[k] > feds.player_standing) return true;
  }
  return false;
}

// All three slots are filled, by promotions none of which stands below the player's.
bool three_bigger_or_equal(const WrestlerRecord& w, const SigningPromotions& feds) {
  for (std::size_t k = 0; k < 3; ++k) {
    // Any empty slot fails the test, and equal standing passes it.
    if (w.employer[k] == 0 || feds.slot_standing[k] < feds.player_standing) return false;
  }
  return true;
}

void take_slot(WrestlerRecord& w, std::size_t k, int16_t player_fed, const std::string& dispo, int16_t position) {
  w.employer[k] = player_fed;
  w.disposition[k] = fixed_text(dispo, 1);
  w.position[k] = position;
  // The split is reset to none_text padded to 10 and the manager to 0; the slot's gimmick is left
  // as it was.
  w.split[k] = fixed_text(none_text, 10);
  w.manager[k] = 0;
}

}  // namespace

// Rounds down: times(25, 1.25) = floor(31.25) = 31.
int times(int wage, double factor) { return static_cast<int>(std::floor(wage * factor)); }

int16_t position_number(const std::string& text) {
  for (const CodeText& p : card_positions) {
    // Matched exactly, with case counting.
    if (text == p.text) return p.code;
  }
  return 0;
}

std::string position_name(int16_t number) {
  for (const CodeText& p : card_positions) {
    if (number == p.code) return std::string(p.text);
  }
  return "Unknown";
}

std::string dispo_code(const std::string& text) {
  for (const NamedDispo& d : named_dispos) {
    if (text == d.name) return d.code;
  }
  return "";
}

std::string dispo_name(const std::string& code) {
  for (const NamedDispo& d : named_dispos) {
    if (code == d.code) return d.name;
  }
  return "";
}

std::optional<std::string> unwilling_text(const WrestlerRecord& w, int16_t player_size) {
  const bool man = is_man(w);
  // A low opinion is checked first, so it wins even when the promotion is also too small.
  if (w.player_opinion < 40) {
    return man ? "He does not want to negotiate with you at all." : "She does not want to negotiate with you at all.";
  }
  // Sizes 1 to 3 are never too small. At size 5, popularity 55 is too much, yet the same worker
  // would talk to a size 4 promotion.
  const bool too_small = (player_size == 6 && w.over > 30) || (player_size == 5 && w.over > 50) ||
                         (player_size == 4 && w.over > 70);
  if (too_small) {
    return man ? "He does not feel your promotion is big enough for him."
               : "She does not feel your promotion is big enough for her.";
  }
  return std::nullopt;
}

int asking_wage(const WrestlerRecord& w, int16_t player_size) {
  const int wage = w.wage;
  int asked = wage;
  // Wage 100: a Global promotion is asked 110 and a National one 105 if he is under 40; Small is
  // asked 95 and Backyard 90. The guards wage > 6 and wage > 2 keep a cut from applying below
  // those wages. Sizes 3 and 4 pay the stored wage.
  if (player_size == 1 && w.age < 40) asked = wage + times(wage, 0.1);
  else if (player_size == 2 && w.age < 40) asked = wage + times(wage, 0.05);
  else if (player_size == 5 && wage > 6) asked = wage - times(wage, 0.05);
  else if (player_size == 6 && wage > 2) asked = wage - times(wage, 0.1);
  // The cap also applies to a stored wage already above 300, and to 290 at Global, which would
  // give 319 but is asked 300.
  return std::min(asked, 300);
}

int16_t expected_position(const WrestlerRecord& w, int16_t player_size) {
  int16_t expected = 0;
  if (player_size >= 1 && player_size <= 6) {
    const std::vector<int16_t>& floors = position_floors[player_size - 1];
    // This default is only reached when popularity is below the last floor; a last floor of 0
    // catches every popularity of 0 or more.
    expected = static_cast<int16_t>(floors.size());
    for (std::size_t column = 0; column < floors.size(); ++column) {
      if (w.over >= floors[column]) {
        // Column index plus one: National (size 2) with popularity 65 fails 86 and 71 and meets
        // 61, so column 2 gives position 3.
        expected = static_cast<int16_t>(column + 1);
        break;
      }
    }
  }
  // A non-wrestler or manager expects his own place whatever the size, even a size the table does
  // not know.
  if (w.position[0] == card_position::non_wrestler || w.position[0] == card_position::manager) {
    expected = w.position[0];
  }
  return expected;
}

std::optional<std::string> offer_refusal(const WrestlerRecord& w, const SigningOffer& offer, int asking,
                                         int16_t expected, const SigningPromotions& feds) {
  const int o = offer.wage;
  const int a = asking;
  const bool has_tour = !trim(w.japan).empty();
  const bool bigger = works_for_bigger(w, feds);
  // The checks run in order and the first match wins. With asking 100, a written offer needs 120
  // from an unemployed worker and 130 from an employed one.
  if (offer.written && !employed(w) && o < times(a, 1.2))
    return "You're going to have to offer me more than that to get me to sign a written contract!";
  if (offer.written && employed(w) && o < times(a, 1.3))
    return "Sorry, you're going to have to offer me more than that - i could earn more by continuing my independent "
           "work!";
  // A written offer to anyone working for a bigger promotion fails whatever the money.
  if (offer.written && bigger)
    return "Sorry, i'm already working for bigger promotions than you, signing exclusively to you would be a poor "
           "career move.";
  // For an open offer, the asking price 100 makes 124 too little here and 125 enough.
  if (employed(w) && o < times(a, 1.25) && bigger)
    return "I work for bigger promotions than you, i'd need more money to justify working for you too.";
  if (o < times(a, 1.25) && three_bigger_or_equal(w, feds))
    return "I'm already working for bigger promotions than you, i'd need more money to join you as well.";
  // A worker touring Japan refuses any Global promotion, even with a large offer.
  if (has_tour && feds.player_size == 1)
    return "Sorry, my Japanese commitments are my priority, i don't think i can juggle both Japanese dates and a "
           "global-sized promotion's workload.";
  if (offer.written && has_tour)
    return "Sorry, i'm not willing to give up my Japanese commitments by signing a written contract.";
  // A written contract also needs the player's standing to be at least 299.
  if (offer.written && feds.player_standing < 299)
    return "Sorry, i think signing a written contract with you would not be the best career move.";
  if (o < a) return "You are not offering me enough money!";
  // Without the clause he still signs when the offer reaches 1.2 times his asking.
  if (w.creative_control == flag_true && !offer.creative && o < times(a, 1.2)) return "I want a creative control clause!";
  if (expected == card_position::non_wrestler && offer.position != card_position::non_wrestler)
    return "Sorry, I do not want to become a full time wrestler.";
  // A larger number lies lower on the card. Offers numbered at or beyond development_deal are not
  // judged by this test.
  if (offer.position > expected && offer.position < card_position::development_deal)
    return "I want to be positioned higher up the card!";
  const bool long_contract = offer.length == "3 Years" || offer.length == "4 Years" || offer.length == "5 Years";
  // Three to five years need the asking price plus its floored 15 percent: 100 needs 115.
  if (long_contract && o < a + times(a, 0.15)) return "I want extra money to sign for this amount of time!";
  return std::nullopt;
}

int16_t gimmick_freshness(int first_draw, int second_draw, int16_t gender) {
  // Draws 3 and 100 give 150 × 3 + 150 = 600 for a man and 800 for a woman. The largest, 350 × 5 +
  // 350 = 2100, fits int16_t.
  return static_cast<int16_t>((second_draw + 50) * first_draw + (gender == flag_true ? 150 : 350));
}

void sign_worker(WrestlerRecord& w, const SigningOffer& offer, const std::string& dispo, int16_t player_fed,
                 int months, const std::array<int, 3>& slot_standing) {
  w.wage = static_cast<int16_t>(offer.wage);
  // The proposed gimmick is cleared whatever the kind of contract.
  w.proposed_gimmick = no_proposed_gimmick;
  if (offer.written) {
    take_slot(w, 0, player_fed, dispo, offer.position);
    w.contract_months = static_cast<int16_t>(months);
    w.contract = fixed_text("Wri", 3);
    w.creative_control = to_flag(offer.creative);
    // Slots 1 and 2 are emptied, so the player's promotion is his only employer.
    for (std::size_t k = 1; k < 3; ++k) clear_employer_slot(w, k);
    return;
  }
  w.contract_months = 0;
  w.contract = fixed_text("Opn", 3);
  for (std::size_t k = 0; k < 3; ++k) {
    if (w.employer[k] != 0) continue;
    take_slot(w, k, player_fed, dispo, offer.position);
    // The copy happens only for a slot after the first; an empty slot 0 keeps its own gimmick.
    if (k > 0) w.gimmick[k] = w.gimmick[0];
    return;
  }
  std::size_t lowest = 0;
  for (std::size_t k = 1; k < 3; ++k) {
    // Strict less-than keeps the earlier slot on a tie: standings {500, 200, 200} replace slot 1.
    if (slot_standing[k] < slot_standing[lowest]) lowest = k;
  }
  take_slot(w, lowest, player_fed, dispo, offer.position);
}

std::optional<SigningReaction> signing_reaction(int16_t kind, const std::string& name) {
  switch (kind) {
    case 0:
    case 1:
      // Kinds 0 and 1 gain 20 morale, 3 and 5 gain 10, 2 loses 40 and 4 loses 20.
      return SigningReaction{20, "Thank you for hiring " + name + ", that's fantastic news!"};
    case 3:
    case 5:
      return SigningReaction{10, "Good idea to hire " + name + " boss."};
    case 2:
      return SigningReaction{-40, "Did you *have* to hire " + name + "?"};
    case 4:
      return SigningReaction{-20, "I just heard you'd actually gone ahead and signed " + name +
                                      "? Please tell me that was just a rumour!"};
    default:
      return std::nullopt;
  }
}

}  // namespace worker_signing
