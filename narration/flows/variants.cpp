#include <cstdint>

#include "core/globals.h"
#include "core/teams.h"
#include "narration/flows/flows.h"

namespace narration {

namespace {

int16_t over_of(int16_t id) {
  core::find_wres(id);
  return core::wres_rec.over;
}

}  // namespace

int match_variant(int16_t winner, int16_t loser) {
  const int16_t winner_over = over_of(winner);
  const int16_t loser_over = over_of(loser);
  int variant = 1;
  if (core::match_rec.purpose == 3) variant = 2;
  if (core::match_rec.purpose == 8) variant = 3;
  // A far more popular winner squashes the loser, unless the loser is the one
  // to be put over.
  if (winner_over - 30 > loser_over && variant != 3) variant = 4;
  return variant;
}

int no_winner_variant(int16_t first, int16_t second) {
  const int16_t first_over = over_of(first);
  const int16_t second_over = over_of(second);
  int variant = 1;
  if (first_over > second_over + 15) variant = 2;
  if (second_over > first_over + 15) variant = 3;
  return variant;
}

int tag_match_variant(int16_t winner, int16_t winner_partner, int16_t loser, int16_t loser_partner) {
  const int winners = over_of(winner) + over_of(winner_partner);
  const int losers = over_of(loser) + over_of(loser_partner);
  const auto& s = core::match_rec;
  const int16_t won = s.winner_id;
  const auto& p = s.participants;
  int variant = 1;
  // The side in the first two places was to be put over, and won.
  if ((s.purpose == 2 && (won == p[0] || won == p[1])) || (s.purpose == 8 && won == p[0]) ||
      (s.purpose == 9 && won == p[1]))
    variant = 2;
  // The side in the last two places was to be put over, and won.
  if ((s.purpose == 3 && (won == p[2] || won == p[3])) || (s.purpose == 10 && won == p[2]) ||
      (s.purpose == 11 && won == p[3]))
    variant = 3;
  if (winners - 40 > losers && variant != 3) variant = 4;
  return variant;
}

int tag_no_winner_variant(int16_t first1, int16_t first2, int16_t second1, int16_t second2) {
  const int firsts = over_of(first1) + over_of(first2);
  const int seconds = over_of(second1) + over_of(second2);
  int variant = 1;
  if (firsts > seconds + 30) variant = 2;
  if (seconds > firsts + 30) variant = 3;
  return variant;
}

}  // namespace narration
