/*
 * Rules of a staff member's contract: whether he negotiates, which refusals an offer draws, and
 * what ending his contract costs. termination lays the zero-cost cases over the difficulty price
 * from termination_cost, and text writes that cost into the chosen question.
 */
#include "roster/staff_terms.h"

#include "roster/contract_offer.h"

using namespace core;

namespace staff_terms {

std::optional<std::string> unwilling_phrase(const StaffRecord& s) {
  // Checked in order, so a long contract with contentment wins first; morale 30 with opinion 50
  // falls through to "does not want to negotiate."
  if (s.contract_months >= 25 && s.morale >= 40 && s.player_opinion >= 40) return " is happy with the current contract.";
  if (s.morale < 20 || s.player_opinion < 20) return " refuses to even begin negotiations with you.";
  if (s.morale < 40 || s.player_opinion < 40) return " does not want to negotiate.";
  return std::nullopt;
}

std::vector<std::string> offer_refusals(const StaffOffer& offer, const StaffRecord& s, int16_t size) {
  const long long w = offer.wage;
  const long long c = s.wage;
  constexpr const char* pay_cut = "I do not accept this pay reduction.";
  struct Test {
    bool refuses;
    const char* phrase;
  };
  const Test tests[] = {
      {!offer.written && size == 1, "I only want a written contract."},
      {offer.written && size > 2, "I do not want a written contract."},
      {w < c && s.player_opinion < 50, pay_cut},
      {offer.months < 13 && w < c, "I do not accept these conditions."},
      {c > w + 5, pay_cut},
      {w < 20 && c > 19, pay_cut},
      {w <= c + 20 && offer.months > 36, "I want a substantial pay increase if i am to sign for this amount of time."},
      {w < c && c < 100, "I do not want a pay reduction under these conditions."},
  };
  std::vector<std::string> refusals;
  // Only the first failing test is kept, plus the pay-cut phrase at test 5 whenever the wage is
  // under 5. So at most two phrases come back, and the pay-cut phrase can appear twice.
  for (std::size_t i = 0; i < std::size(tests); ++i) {
    // An offer under 5 is refused whatever came before.
    const bool under_five = i == 5 && w < 5;
    if ((refusals.empty() && tests[i].refuses) || under_five) refusals.emplace_back(tests[i].phrase);
  }
  return refusals;
}

long long termination_cost(int16_t difficulty, int months_left, int wage) {
  const long long m = months_left;
  const long long month = static_cast<long long>(wage) * 1000;
  switch (difficulty) {
    case 1:
      return month;
    case 2:
      // Months left minus six, or all of them when that would be under one month: 10 months left
      // costs 4 months of wage, while 6 left costs all 6.
      return (m - 6 < 1 ? m : m - 6) * month;
    case 3:
      return m * month;
    case 4:
      return 2 * m * month;
    default:
      return 0;
  }
}

Termination termination(int16_t difficulty, const StaffRecord& s) {
  Termination t{termination_cost(difficulty, s.contract_months, s.wage), &questions::paid_termination};
  if (s.morale < 30) {
    t.cost = 0;
    t.question = &questions::staff_leaves_free;
  }
  // Checked after the morale case, so a verbal contract gives its own question even when morale is
  // also under 30.
  if (s.contract == "Non") {
    t.cost = 0;
    t.question = &questions::staff_verbal_contract;
  }
  return t;
}

std::string Termination::text() const { return questions::text_of(*question, {contract_offer::number_text(cost)}); }

}  // namespace staff_terms
