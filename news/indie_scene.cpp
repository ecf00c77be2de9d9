/*
 * Finds workers who could be signed from the independent scene. is_candidate tests one record.
 * scan_candidates walks the open wrestler file from record 1, stops at the first unreadable
 * record, and passes each match to the visitor.
 */
#include "news/indie_scene.h"

#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"

namespace indie_scene {

using namespace core;

bool is_candidate(const WrestlerRecord& w) {
  const bool manager_everywhere = w.position[0] == 50 && w.position[1] == 50 && w.position[2] == 50;
  return w.age >= 18 && trim(w.contract) == "Non" && w.status == "Nor" && w.over < 80 && !manager_everywhere;
}

void scan_candidates(const std::function<void(const WrestlerRecord&)>& visit) {
  for (int32_t p = 1; p <= wres_count; ++p) {
    if (!read_record(wres_stem, p)) break;
    if (is_candidate(wres_rec)) visit(wres_rec);
  }
}

}  // namespace indie_scene
