/*
 * Looks up stables, tag teams and workers in their record files and answers questions about them.
 * Each stable query first calls find_stable, which opens, searches and closes "stables.dat". It
 * then reads stb_rec while stepping through every worker with for_each_worker, which reads into
 * wres_rec and needs the workers' file to be open already. Team queries open and close "teams.dat"
 * through find_team on every call and work on a copy of the team record found.
 */
#include "core/teams.h"

#include <array>
#include <functional>
#include <optional>

#include "core/globals.h"
#include "core/japan.h"
#include "core/lookups.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/stables.h"
#include "core/text.h"

namespace core {
namespace {

// The team record of the pair, read from "teams.dat" opened for the search.
std::optional<TeamRecord> find_team(int16_t a, int16_t b) {
  if (!open_file(team_stem)) return std::nullopt;
  const bool found = find_record<TeamRecord>(team_stem, [a, b](const TeamRecord& t) { return t.joins(a, b); });
  close_file(team_stem);
  if (!found) return std::nullopt;
  // Returns a copy of team_rec as the search left it, so later reads into team_rec do not alter
  // it.
  return team_rec;
}

// Reads every worker of the open file into wres_rec in record order.
bool for_each_worker(const std::function<void()>& visit) {
  for (int32_t p = 1; p <= wres_count; ++p) {
    // Stops at the first record that cannot be read; the callers below ignore the false result and
    // use what they gathered up to that point.
    if (!read_record(wres_stem, p)) return false;
    visit();
  }
  return true;
}

}  // namespace

bool find_stable(std::string_view name) {
  if (!open_file(stb_stem)) return false;
  const std::string wanted = trim(name);
  const bool found = find_record<StableRecord>(stb_stem, [&](const StableRecord& s) { return trim(s.name) == wanted; });
  close_file(stb_stem);
  return found;
}

bool available_member() {
  // Membership is tested against the twenty slots only, so a leader counts as available only when
  // he also holds a slot.
  return wres_rec.id != 0 && stb_member_exists(wres_rec.id) && works_for_player() && !japan_affiliation_check() &&
         trim(wres_rec.status) == "Nor";
}

bool find_wres(int16_t id) { return find_record_by_id(wres_stem, id); }

// ---- Tag teams -----------------------------------------------------------------

std::string team_name(int16_t wres1, int16_t wres2) {
  if (const auto team = find_team(wres1, wres2); team && trim(team->name) != none_text) return trim(team->name);
  const std::string first = wres_id_to_short_open(wres1);
  return first + " \\ " + wres_id_to_short_open(wres2);
}

std::string team_finisher_or_none(int16_t wres1, int16_t wres2) {
  const auto team = find_team(wres1, wres2);
  return team ? trim(team->finisher) : std::string(none_text);
}

std::string team_finisher(int16_t wres1, int16_t wres2) {
  static constexpr std::array<std::string_view, 5> double_team_moves{
      "Double Powerbomb", "Double DDT", "Spike Piledriver", "Spike Powerbomb", "Super Bomb"};
  // The move is drawn before the team's own finisher is looked up, so every call takes a random
  // number even when the team has a finisher.
  std::string move(double_team_moves[static_cast<std::size_t>(random_number(5) - 1)]);
  const std::string own = team_finisher_or_none(wres1, wres2);
  return own != none_text ? own : move;
}

// ---- Stables -------------------------------------------------------------------

int16_t stable_top_member(int16_t left_out) {
  if (!find_stable(match_rec.stable_name)) return 0;
  int16_t best = 0;
  int best_over = -1;
  bool leader_available = false;
  for_each_worker([&] {
    // The strict comparison keeps the first worker in record order on ties, and best_over starting
    // at -1 lets a worker with over 0 be picked.
    if (!available_member() || wres_rec.id == left_out) return;
    if (wres_rec.id == stb_rec.leader) leader_available = true;
    if (wres_rec.over > best_over) {
      best_over = wres_rec.over;
      best = wres_rec.id;
    }
  });
  // An available leader wins over any member with more over; the result is 0 when no member
  // qualifies.
  return leader_available ? stb_rec.leader : best;
}

int16_t stable_top_talker(std::string_view stable_name, int16_t left_out) {
  if (!find_stable(stable_name)) return 0;
  int16_t best = 0;
  // Because best_charisma starts at 0, a worker with charisma 0 is never chosen.
  int best_charisma = 0;
  for_each_worker([&] {
    if (!available_member() || wres_rec.id == left_out) return;
    const int16_t position = slot_position(player_fed_id);
    const bool speaks_for_it = position < card_position::development_deal ||
                               position == card_position::non_wrestler || position == card_position::manager;
    if (speaks_for_it && wres_rec.charisma > best_charisma) {
      best_charisma = wres_rec.charisma;
      best = wres_rec.id;
    }
  });
  // Nobody is 0, as the callers test it: answering 1 would hand the stable's
  // lines (and their overness) to worker 1, member or not.
  return best;
}

int stable_member_count(std::string_view stable_name) {
  if (!find_stable(stable_name)) return 0;
  int count = 0;
  for_each_worker([&] {
    // left_out plays no part here; every available member is counted.
    if (available_member()) ++count;
  });
  return count;
}

}  // namespace core
