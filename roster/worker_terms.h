// The rules of one of the player's own workers and his contract: whether he
// will talk, what he asks, how he judges a new offer, whether he takes a
// release, what ending his contract costs, and what his relatives and
// friends on the roster say about it. No files are read here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/records.h"

namespace worker_terms {

// The phrase a worker unwilling to negotiate answers with (after his name),
// or nothing when he will talk.
std::optional<std::string> unwilling_phrase(const core::WrestlerRecord& w);

// The wage he expects for a new contract, from 1 to 300, by his card
// position `position` in the player's promotion.
int asking_wage(const core::WrestlerRecord& w, int16_t position);

// The standing of a promotion: its size band (Backyard 0 ... Global 500)
// plus its public image.
int standing(const core::PromotionRecord& p);

// An offer to one of the player's own workers.
struct WorkerOffer {
  std::string kind;  // "Written", "Open", or "" with no kind selected
  int months;        // the length list's months (0 with nothing selected)
  int wage;          // thousands of dollars
  bool creative;     // the clause is offered
};

// What the offer is judged against besides the worker: the asking wage, the
// standing of the player's promotion and whether he works for a promotion
// of a greater standing than it.
struct OfferJudge {
  int asking;
  int standing;
  bool bigger_employer;
};

// One refusal: the message and the title of its box.
struct Refusal {
  std::string text;
  std::string title;
  bool operator==(const Refusal&) const = default;
};

// The refusals of an offer in the order they are told; none when he signs.
// The first refusal ends the judgement, but an offer under 5 always draws
// the pay-reduction answer in its place.
std::vector<Refusal> offer_refusals(const WorkerOffer& offer, const core::WrestlerRecord& w, const OfferJudge& judge);

// The most a promotion may be in size (1 Global ... 6 Backyard) to be big
// enough for a worker of that popularity.
int16_t largest_size_needed(int16_t over);

// His answer to an offered release: every box he shows (title and text) and
// whether he accepts. `promotion` is the player's promotion.
struct ReleaseAnswer {
  std::vector<Refusal> boxes;
  bool accepted;
};
ReleaseAnswer release_answer(const core::WrestlerRecord& w, int16_t industry_state, bool big_enough_exists,
                             const core::PromotionRecord& promotion);

// How a termination goes for this worker.
enum class Termination { happy_to_leave, open_contract, paid };
Termination termination_kind(const core::WrestlerRecord& w);

// What terminating a written contract costs in dollars, by difficulty.
long long termination_cost(int16_t difficulty, int months_left, int wage);

// The opinion and wage after a termination. An open contract costs him 5
// opinion, a paid one 30 (never below 0); when his opinion is then below 40
// and his wage above 10, the wage is cut to nine tenths (open) or four
// fifths (paid, and four fifths once more when that is above 100), each time
// rounded to the nearest whole number, a half to the even neighbour.
struct AfterTermination {
  int16_t opinion;
  int16_t wage;
};
AfterTermination after_open_termination(int16_t opinion, int16_t wage);
AfterTermination after_paid_termination(int16_t opinion, int16_t wage);

// Relationship kinds that react to a firing: blood relative, love, loyalty
// and friendship.
bool reacts_to_firing(int16_t kind);

// The protest of a worker of kind `kind` to the fired worker, before the
// player confirms. `other` and `fired` are trimmed names.
std::string firing_warning(int16_t kind, bool other_open, const std::string& other, const std::string& fired);

// What a firing does to a related worker of the player's afterwards.
struct FiringReaction {
  std::string mail;
  int16_t opinion_loss;
  int16_t morale_loss;
  bool leaves;
};
FiringReaction firing_reaction(int16_t kind, bool other_open, const std::string& fired);

}  // namespace worker_terms
