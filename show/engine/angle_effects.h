// What an angle leaves behind once its story is told: managers given or taken
// away, workers joining or leaving a stable, titles stripped, awarded,
// reactivated or suspended. The angle is the one in match_rec; its cast is
// participants 1 to 6, its stable and title the segment's stable_name and
// title_name.
//
// "wrestler.dat" is the show's open file; "belt.dat" and "stables.dat" are
// opened and closed by the routine that needs them. A worker, stable or
// title that is not on file changes nothing. A file that cannot be opened or
// written is reported to the player ("Error!"); the routine then answers
// false and puts back what it had already written, so an angle's
// consequences reach the disk whole or not at all.
#pragma once

#include <cstdint>
#include <string>

#include "show/engine/show_engine.h"

namespace show {

// The consequences of the angle's category and type; most angles have none.
// A failed write stops them and puts back the earlier ones.
void angle_effects(ShowEngine& show);

// The player's title of the segment's name is stripped (holder1 0) or goes to
// holder1 (singles) or to the pair (tag), opening a new reign; stripping a
// vacant title changes nothing.
bool angle_title_change(ShowEngine& show, int16_t holder1, int16_t holder2);
// Suspends (-1) or reactivates (0) the player's title of the segment's name.
bool set_title_active(int16_t suspended);
// The worker's manager (0 for none) in every employer slot of the player's
// promotion; the slots of other promotions keep theirs.
bool set_manager(int16_t worker, int16_t manager);
// Every member of the named stable on the player's roster who has no manager
// there gets this one.
bool set_stable_manager(int16_t manager, const std::string& stable);
// The worker joins (a free member place permitting) or leaves the named
// stable.
bool join_stable(int16_t worker, const std::string& stable);
bool leave_stable(int16_t worker, const std::string& stable);

}  // namespace show
