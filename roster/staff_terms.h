// The rules of a staff member's contract with the player: whether he will
// talk, how he judges an offer, and what ending his contract costs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/records.h"
#include "games/questions.h"

namespace staff_terms {

// The phrase a staff member unwilling to negotiate answers with (after his
// name), or nothing when he will talk.
std::optional<std::string> unwilling_phrase(const core::StaffRecord& s);

// An offer to a staff member.
struct StaffOffer {
  bool written;     // "Written", else "Verbal"
  int months;       // offered length
  int wage;         // offered wage, thousands of dollars a month
};

// The refusals of an offer in the order they are told; none when he signs.
// `size` is the size of the player's promotion (1 Global ... 6 Backyard).
std::vector<std::string> offer_refusals(const StaffOffer& offer, const core::StaffRecord& s, int16_t size);

// What terminating the contract costs in dollars, by difficulty, before the
// free cases.
long long termination_cost(int16_t difficulty, int months_left, int wage);

// The cost and the question of a termination, the free cases applied.
struct Termination {
  long long cost;
  const questions::Question* question;
  // The question as the player reads it, the cost written in.
  std::string text() const;
};
Termination termination(int16_t difficulty, const core::StaffRecord& s);

}  // namespace staff_terms
