// The rules of signing a worker from the market who is not under a written
// contract: whether he will talk to the player's promotion at all, what he
// asks, where on the card he expects to go, how he judges an offer, and what
// an accepted offer makes of his record. No window and no file: the signing
// dialog looks the promotions up and hands their sizes and standings in.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/records.h"

namespace worker_signing {

// The whole part of a wage times a factor, the product taken in double
// precision: the wage thresholds of the contract judgements.
int times(int wage, double factor);

// The items of the offer's position list, in their order.
inline constexpr const char* position_items[] = {"Main Event", "Upper Midcard", "Midcard", "Lower Midcard", "Opener",
                                                 "Jobber",     "Manager",       "Development Deal", "Non-wrestler"};
// The card positions of the offer's list, by name (0 for any other text), and
// back ("Unknown" for a number none of them has).
int16_t position_number(const std::string& text);
std::string position_name(int16_t number);
// "Face" "F", "Tweener" "T", "Heel" "H"; anything else "".
std::string dispo_code(const std::string& text);
// The disposition's name in the offer's list, "" for an unknown code.
std::string dispo_name(const std::string& code);

// Why the worker will not talk to a promotion of that size (1 Global ... 6
// Backyard), or nothing when he will: his low opinion of the player comes
// first, then a promotion too small for his popularity.
std::optional<std::string> unwilling_text(const core::WrestlerRecord& w, int16_t player_size);

// The wage he asks of a promotion of that size, thousands of dollars, at
// most 300.
int asking_wage(const core::WrestlerRecord& w, int16_t player_size);

// The card position he expects at least from a promotion of that size by his
// popularity, or his non-wrestler's or manager's place; 0 for a size the
// table does not know.
int16_t expected_position(const core::WrestlerRecord& w, int16_t player_size);

// An offer as the dialog puts it together.
struct SigningOffer {
  bool written = false;  // "Written", else "Open"
  std::string length;    // the length list's text, read whatever the kind
  int wage = 0;          // thousands of dollars
  int16_t position = 0;  // position_number of the offered place
  bool creative = false;  // the creative box is ticked (enabled or not)
};

// What the judgement knows of the promotions around him.
struct SigningPromotions {
  int16_t player_size = 0;
  int player_standing = 0;
  // The standing of the promotion in each of his employer slots (read only
  // where the slot is not 0).
  std::array<int, 3> slot_standing{};
};

// The first refusal of the offer, in the order he weighs his reasons, or
// nothing when he signs. Whether a development deal can be offered at all
// is the dialog's own test, made before.
std::optional<std::string> offer_refusal(const core::WrestlerRecord& w, const SigningOffer& offer, int asking,
                                         int16_t expected, const SigningPromotions& feds);

// The freshness of the gimmick he starts with: the draw of 1 to 5 first, the
// draw of 1 to 300 second.
int16_t gimmick_freshness(int first_draw, int second_draw, int16_t gender);

// The player's promotion takes one of his employer slots on the offer's
// terms, `dispo` being the disposition code. A written contract makes him
// the player's alone in slot 1; an open one takes the first empty slot (its
// gimmick copied from slot 1), or, when all three are filled, the slot of
// the lowest standing (the lower slot on a tie), whose gimmick stays. The
// gimmick freshness is the caller's.
void sign_worker(core::WrestlerRecord& w, const SigningOffer& offer, const std::string& dispo, int16_t player_fed,
                 int months, const std::array<int, 3>& slot_standing);

// How one of the player's workers takes the signing of `name`, by the kind
// of their relationship: his change of morale and his mail. Kinds 0 to 5
// each have one; any other kind none.
struct SigningReaction {
  int morale;
  std::string mail;
};
std::optional<SigningReaction> signing_reaction(int16_t kind, const std::string& name);

}  // namespace worker_signing
