// The independent scene as news site two sees it: the workers without any
// contract who could be signed tomorrow.
#pragma once

#include <functional>

#include "core/records.h"

namespace indie_scene {

// Aged 18 or more, no contract at all, available, popularity below 80, and
// not a manager in all three employer slots.
bool is_candidate(const core::WrestlerRecord& w);

// Visits every candidate of the open "wrestler.dat" in record order, from the
// first record; each is in wres_rec while it is visited.
void scan_candidates(const std::function<void(const core::WrestlerRecord&)>& visit);

}  // namespace indie_scene
