/*
 * Reads and writes feud slot records one at a time, opening and closing the feud file around each
 * access. It also names a feud's sides from the team and wrestler files and works out its starting
 * heat. initial_feud_heat takes the kind of feud from feud_rec, so that record must be loaded
 * first.
 */
#include "roster/feud_files.h"

#include <array>

#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/teams.h"
#include "core/text.h"
#include "roster/feud_rules.h"

using namespace core;

namespace feud_files {

bool read_feud_slot(int slot) {
  if (!open_file(feud_stem)) return false;
  const bool read = read_record(feud_stem, slot);
  close_file(feud_stem);
  return read;
}

bool write_feud_slot(int slot) {
  if (!open_file(feud_stem)) return false;
  const bool written = write_record(feud_stem, slot);
  close_file(feud_stem);
  return written;
}

std::string feud_worker_name(int16_t id) {
  if (id == 0 || !find_wres(id)) return "";
  return trim(wres_rec.name);
}

std::string feud_pair_name(int16_t a, int16_t b, std::string_view joint) {
  // When the team file cannot be opened, the workers' names are used instead.
  if (open_file(team_stem)) {
    const bool found = find_record<TeamRecord>(team_stem, [a, b](const TeamRecord& t) { return t.joins(a, b); });
    close_file(team_stem);
    if (found) return trim(team_rec.name);
  }
  return feud_worker_name(a) + std::string(joint) + feud_worker_name(b);
}

int16_t initial_feud_heat(int16_t w1, int16_t w2, int16_t w3, int16_t w4) {
  const std::array<int16_t, 4> ids{w1, w2, w3, w4};
  std::array<feud_rules::HeatWorker, 4> workers{};
  std::array<bool, 4> seen{};
  if (open_file(wres_stem)) {
    for (int32_t p = 1; p <= wres_count; ++p) {
      if (!read_record(wres_stem, p)) break;
      for (std::size_t k = 0; k < ids.size(); ++k) {
        // Each id takes its first matching record; a zero or unfound id leaves its default entry
        // for feud_heat.
        if (seen[k] || ids[k] == 0 || wres_rec.id != ids[k]) continue;
        seen[k] = true;
        workers[k] = {wres_rec.over, slot_position(player_fed_id),
                      feud_rules::disposition_code(slot_disposition(player_fed_id))};
      }
    }
    close_file(wres_stem);
  }
  return feud_rules::feud_heat(singles_feud(feud_rec), workers);
}

}  // namespace feud_files
