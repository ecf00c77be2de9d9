// A screen's change of the save slot with what the screen holds in memory
// kept in step with the slot, whichever way the change ends.
#pragma once

#include <functional>
#include <string>

namespace core {

// Runs `change` as one change of the slot (change_slot). When it fails,
// `put_back` puts back what the caller changed in memory for it. A change
// committed before a later step failed stands: memory keeps it, as the slot
// does, and it counts as made. True when the slot has the change, made or
// standing (a failed write is reported either way). Putting the slot right after a failure closes
// every record file, so a file the screen keeps open is opened again when it
// is found closed, the change standing or not. Inside a change or a day
// already running, `change` is part of it: `put_back` runs when `change`
// itself fails, and the screen of the outer change puts back the rest.
bool change_slot_or_put_back(const std::string& folder, const std::function<bool()>& change,
                             const std::function<void()>& put_back);

}  // namespace core
