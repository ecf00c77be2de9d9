/*
 * Runs the three-step frame of the one-worker columns over "wrestler.dat" and holds the small
 * tests their rules share. Each pass opens the file, reads records 1 to wres_count into wres_rec,
 * and closes it again. slots_where relies on that shared wres_rec, so it gives the right worker
 * only inside those passes.
 */
#include "news/net5_selection.h"

#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/teams.h"
#include "core/text.h"

namespace net5 {

using namespace core;

namespace {

// True when some worker of the file is available; the file is closed again.
bool someone_available(int16_t topic, const SelectionRules& rules) {
  if (!open_file(wres_stem)) return false;
  bool found = false;
  // Stops at the first available worker or at the first read that fails.
  for (int32_t p = 1; p <= wres_count && !found; ++p) {
    if (!read_record(wres_stem, p)) break;
    found = rules.available(topic, wres_rec);
  }
  close_file(wres_stem);
  return found;
}

}  // namespace

Column selection_column(int writer, const std::string& title, int16_t topic, const SelectionRules& rules) {
  const auto w = static_cast<std::size_t>(writer);
  Column column{columnist_names[w] + " --- " + title, unavailable_column(columnist_first_names[w])};
  // Both early returns keep the by-line and the unavailable text built above.
  if (!someone_available(topic, rules)) return column;
  if (!open_file(wres_stem)) return column;
  int best = -1;
  int16_t chosen = 0;
  for (int32_t p = 1; p <= wres_count; ++p) {
    if (!read_record(wres_stem, p)) break;
    const std::optional<int> score = rules.score(topic, wres_rec);
    // The comparison is strictly greater, so scores of 90, 95 and 95 keep the second record.
    if (score && *score > best) {
      best = *score;
      chosen = wres_rec.id;
    }
  }
  // Nobody chosen: nothing to read again, the column stays unavailable.
  if (chosen != 0 && find_wres(chosen)) {
    // Copied before write runs, because the pronoun look-ups may replace wres_rec.
    const WrestlerRecord worker = wres_rec;
    column.story = rules.write(topic, worker);
  }
  close_file(wres_stem);
  return column;
}

int slots_where(const std::function<bool(int16_t)>& test) {
  int passing = 0;
  for (int16_t fed : wres_rec.employer) {
    if (test(slot_position(fed))) ++passing;
  }
  return passing;
}

bool has_gimmick(const WrestlerRecord& w) { return w.gimmick[0] != 0 && w.gimmick[0] != -1; }

std::string contract_of(const WrestlerRecord& w) { return trim(w.contract); }

}  // namespace net5
