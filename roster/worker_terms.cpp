/*
 * Implements the rules of the player's own workers and their contracts as plain functions over
 * records passed in; nothing here touches files or the shared buffers. A negotiation runs through
 * unwilling_phrase first. asking_wage and standing then fill the OfferJudge that offer_refusals
 * weighs an offer against. release_answer, termination_kind and termination_cost decide how a
 * contract can end. The after_*_termination functions adjust opinion and wage once it has ended,
 * and the firing functions give the words and losses of related workers.
 */
#include "roster/worker_terms.h"

#include <algorithm>
#include <cmath>

#include "core/text.h"

using namespace core;

namespace worker_terms {

namespace {

// The whole part of a wage times a factor, rounded down.
long long whole_part(double value) { return static_cast<long long>(std::floor(value)); }

// In the default rounding mode, halves go to the even neighbour: 22.5 becomes 22.
int16_t rounded_wage(double value) { return static_cast<int16_t>(std::nearbyint(value)); }

}  // namespace

std::optional<std::string> unwilling_phrase(const WrestlerRecord& w) {
  // This check comes first, so a worker with more than 3 months left and good morale and opinion
  // declines to talk even when willing otherwise.
  if (w.contract_months > 3 && w.morale > 39 && w.player_opinion > 39) return " is happy with the current contract.";
  // Status "Hom", or morale or opinion under 20, ends talks outright. Values from 20 to 39 give
  // the milder refusal below.
  if (trim(w.status) == "Hom" || w.player_opinion < 20 || w.morale < 20) {
    return " refuses to even begin negotiations with you.";
  }
  if (w.morale < 40 || w.player_opinion < 40) return " does not want to negotiate.";
  // Talks open only when morale and opinion are both at least 40 and at most 3 months remain.
  return std::nullopt;
}

int asking_wage(const WrestlerRecord& w, int16_t position) {
  const long long wage = w.wage;
  long long asked = wage;
  // An open contract asks the current wage unchanged. Others add 10% at positions below 3, 5% at 3
  // to 4, and 1% otherwise, rounded down. For example, wage 55 at position 2 asks 60, while at
  // position 5 it asks 55.
  if (trim(w.contract) != "Opn") {
    const double rise = position < 3 ? 0.1 : position <= 4 ? 0.05 : 0.01;
    asked = wage + whole_part(static_cast<double>(wage) * rise);
  }
  // The clamp keeps the asking wage from 1 to 300, even for a zero or huge current wage.
  return static_cast<int>(std::clamp<long long>(asked, 1, 300));
}

// Size 1 gives 500 plus image and size 6 gives only the image. For example, size 4 with image 60
// gives 260.
int standing(const PromotionRecord& p) { return (6 - p.size) * 100 + p.image; }

std::vector<Refusal> offer_refusals(const WorkerOffer& offer, const WrestlerRecord& w, const OfferJudge& judge) {
  const long long pay = offer.wage;
  const long long e = judge.asking;
  const long long c = w.wage;
  const int s = judge.standing;
  const int m = offer.months;
  const bool written = offer.kind == "Written";
  const std::string contract = trim(w.contract);
  // times scales the asking wage and rounds down. With asking 100, times(1.2) is 120, times(1.3)
  // is 130 and times(1.99) is 199.
  const auto times = [e](double f) { return whole_part(static_cast<double>(e) * f); };
  const bool below_one_and_a_fifth = pay < times(1.2);
  constexpr const char* rejected = "Rejected!";
  constexpr const char* pay_cut = "I do not accept this pay reduction.";
  constexpr const char* conditions = "I do not accept these conditions.";
  struct Check {
    bool refuses;
    const char* text;
    const char* title;
  };
  // The checks are in priority order. The first one that holds becomes the refusal shown, so
  // reordering them changes which message a worker gives.
  const Check checks[] = {
      {s < 100 && w.over > 20, "No thanks, i think i should move on to a bigger promotion.", rejected},
      {s > 100 && s < 200 && w.over > 40, "No thanks, i want to move to a bigger promotion.", rejected},
      {s > 200 && s < 300 && w.over > 55, "No thanks, i feel i'm ready to try and join one of the big promotions.",
       rejected},
      {written && pay < times(1.99) && judge.bigger_employer,
       "Sorry, i'm already working for other, bigger promotions, signing a written contract would be a poor career "
       "move.",
       "Rejection!"},
      {written && !trim(w.japan).empty(),
       "Sorry, i'm not willing to give up my Japanese commitments by signing a written contract.", rejected},
      {written && m > 12 && s < 400 && pay < times(1.3),
       "I don't want to sign such a long contract with a promotion this size.", rejected},
      {written && contract == "Opn" && below_one_and_a_fifth,
       "You're going to have to offer me more than that to get me to sign a written contract.", rejected},
      {written && s < 200 && w.over > 45 && m != 6, "This contract is too long.", rejected},
      {written && !offer.creative && below_one_and_a_fifth && w.creative_control == -1,
       "I do not want to give up my creative control.", rejected},
      {written && w.attitude < 40 && w.age > 30 && w.age < 50 && w.over > 90 && c >= 250 && below_one_and_a_fifth &&
           !offer.creative,
       "I want a creative control clause in my contract.", rejected},
      {w.player_opinion < 50 && contract == "Wri" && pay < e, "I think i deserve a small pay increase.", rejected},
      {w.player_opinion < 50 && pay < c, pay_cut, rejected},
      {written && pay < e && m < 13, conditions, rejected},
      {pay < c, conditions, rejected},
      {pay + 10 < e, "I think i deserve more money.", rejected},
      {pay < 5, pay_cut, rejected},
      {written && m > 36 && pay <= e + 20, "I want a substantial pay increase if i am to sign for this amount of time.",
       rejected},
      {written && c < 100 && pay < e, "Under these conditions, i'd want more money to sign.", rejected},
  };
  // This index must point at the {pay < 5} entry. That entry is added even after an earlier
  // refusal, so an offer of 3 against a current wage of 20 draws both "conditions" and the
  // pay-reduction answer.
  constexpr std::size_t under_five_check = 15;
  std::vector<Refusal> refusals;
  for (std::size_t i = 0; i < std::size(checks); ++i) {
    if (checks[i].refuses && (refusals.empty() || i == under_five_check)) {
      refusals.push_back({checks[i].text, checks[i].title});
    }
  }
  return refusals;
}

int16_t largest_size_needed(int16_t over) {
  // A smaller number means a bigger promotion. For example, an over of 50 needs size 4 or bigger,
  // and under 20 any size will do.
  if (over >= 86) return 2;
  if (over >= 66) return 3;
  if (over >= 41) return 4;
  if (over >= 20) return 5;
  return 6;
}

ReleaseAnswer release_answer(const WrestlerRecord& w, int16_t industry_state, bool big_enough_exists,
                             const PromotionRecord& promotion) {
  const std::string n = trim(w.name);
  ReleaseAnswer answer{{}, false};
  const auto box = [&](const char* title, const std::string& text) { answer.boxes.push_back({n + text, title}); };
  // The market and promotion-count refusals can both appear, and either one skips the acceptance
  // reasons.
  if (industry_state < 40) {
    box("Rejected", ": 'I do not feel it is wise for me to leave when the market is in such a poor state!'");
  }
  if (!big_enough_exists) {
    box("Rejected", ": 'I do not want to leave, there are few other promotions big enough for me to work for!'");
  }
  if (answer.boxes.empty()) {
    const int16_t size = promotion.size;
    const int16_t over = w.over;
    const char* reason = nullptr;
    // Reasons are tried in order: the promotion's debt first, then low morale, then popularity
    // against size. Size 1 never gives a popularity reason.
    if (promotion.money < 0) {
      reason = ": 'With the financial situation of the company the way it is, i accept!'";
    } else if (w.morale < 40) {
      reason = ": 'I am unhappy here, so i accept!'";
    } else if (size == 6 && over > 20) {
      reason = ": 'I accept, i'd like to try my luck in a bigger promotion.'";
    } else if (size == 5 && over > 40) {
      reason = ": 'I was thinking of moving to another promotion anyway, so i accept!'";
    } else if (size == 4 && over > 55) {
      reason = ": 'Thanks boss, i was hoping to try my luck elsewhere. I accept.'";
    } else if ((size == 3 && over > 70) || (size == 2 && over > 82)) {
      reason = ": 'Thanks, i will accept so that i can try my luck elsewhere.'";
    }
    if (reason != nullptr) {
      box("Accepted", reason);
      answer.accepted = true;
      // An accepted release shows exactly one box.
      return answer;
    }
    box("Rejected", ": 'I don't think leaving is a good career move for me at the moment.'");
  }
  // Every rejected answer ends with this formal box, after one or more reason boxes.
  box("Rejected", " formally rejects your offer of a release.");
  return answer;
}

Termination termination_kind(const WrestlerRecord& w) {
  // Status "Hom" or morale under 20 is tested before the contract type, so it outranks an open
  // contract.
  if (trim(w.status) == "Hom" || w.morale < 20) return Termination::happy_to_leave;
  if (trim(w.contract) == "Opn") return Termination::open_contract;
  return Termination::paid;
}

long long termination_cost(int16_t difficulty, int months_left, int wage) {
  const long long m = months_left;
  // The wage is in thousands, so one month costs wage × 1000 dollars. Difficulty 1 costs one
  // month, 3 all remaining months, 4 twice that, and any other difficulty nothing.
  const long long month = static_cast<long long>(wage) * 1000;
  long long cost = 0;
  switch (difficulty) {
    case 1:
      cost = month;
      break;
    case 2:
      // Half the months, rounded down (also below 0).
      cost = (m >= 0 ? m / 2 : -((1 - m) / 2)) * month;
      break;
    case 3:
      cost = m * month;
      break;
    case 4:
      cost = m * 2 * month;
      break;
    default:
      break;
  }
  // A negative result, from negative months or wage, is replaced by six months' wage. For example,
  // wage 40 gives 240000.
  return cost < 0 ? static_cast<long long>(wage) * 6000 : cost;
}

AfterTermination after_open_termination(int16_t opinion, int16_t wage) {
  // For example, opinion 42 and wage 25 become opinion 37 and wage 22 (22.5 rounded to even).
  AfterTermination after{static_cast<int16_t>(std::max(0, opinion - 5)), wage};
  if (after.opinion < 40 && after.wage > 10) after.wage = rounded_wage(after.wage * 0.9);
  return after;
}

AfterTermination after_paid_termination(int16_t opinion, int16_t wage) {
  AfterTermination after{static_cast<int16_t>(std::max(0, opinion - 30)), wage};
  if (after.opinion < 40 && after.wage > 10) {
    // For example, opinion 50 and wage 150 become opinion 20 and wage 120, then 96 because 120 is
    // above 100.
    after.wage = rounded_wage(after.wage * 0.8);
    if (after.wage > 100) after.wage = rounded_wage(after.wage * 0.8);
  }
  return after;
}

// Any other kind gets no warning and no reaction.
bool reacts_to_firing(int16_t kind) { return kind == 0 || kind == 1 || kind == 3 || kind == 5; }

std::string firing_warning(int16_t kind, bool other_open, const std::string& other, const std::string& fired) {
  // Kind 5 takes this wording even when the other worker has an open contract.
  if (kind == 5) return other + ": " + fired + " is a close friend of mine, i would like you to reconsider this action.";
  if (other_open) return other + ": If " + fired + " goes, so do i!";
  return other + ": I will be very unhappy if you fire " + fired + "!";
}

FiringReaction firing_reaction(int16_t kind, bool other_open, const std::string& fired) {
  // Every branch costs 25 morale. Only an open-contract relative of a kind other than 5 leaves,
  // and that one loses 30 opinion rather than 35.
  if (kind == 5) return {"I'm not happy about your decision to fire " + fired + ".", 15, 25, false};
  if (other_open) {
    return {"Your decision to fire " + fired + " despite my protests left me no choice, i am leaving too.", 30, 25,
            true};
  }
  return {"I'm very unhappy about the way you treated " + fired + ".", 35, 25, false};
}

}  // namespace worker_terms
