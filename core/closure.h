// Closing promotions and dropping TV shows.
//
// A rival promotion that goes bankrupt or is bought has its name overwritten
// with `closed_marker`; so has a TV show that is dropped. Every day the day
// driver turns those marks into a clean database: the closing promotion's
// workers and staff are freed, its shows marked, its sponsors freed, its
// events, titles and stables detached, and the marked records removed.
//
// Each file of the cascade is rewritten whole through its twin before the
// next one is touched, and promos.dat is compacted last: a closure that stops
// half-way (a failed file operation, reported to the player) leaves every
// file readable and the promotion still marked, so the next day's run closes
// it again from the start.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/record_file.h"

namespace core {

// ---- Daily steps ------------------------------------------------------------------
// Both return a done flag; the day driver calls each again until it is true.

// Closes every marked promotion in record order, then compacts promos.dat.
// Always true: a failure is reported and the rest of the closure waits for
// the next day.
bool close_marked_promotions();

// Removes the first marked TV show: false when it removed one, true when
// there was none left (or the removal failed, reported, so that the driver
// does not call it forever).
bool delete_marked_tv_shows();

// ---- The steps of a closure ---------------------------------------------------------

// Removes the first TV show whose trimmed name equals the trimmed `name`; a
// name no show bears leaves tv.dat as it was. False after a reported failure.
bool delete_tv_show(std::string_view name);

// Removes every marked promotion from promos.dat; the others keep their order
// and ids. Its result is a done flag and always true; a failure is reported.
bool compact_promotions();

// Frees every worker and staff member of the promotion, and cancels every
// pending move to it. False after a reported failure.
bool release_fed_people(int16_t fed_id);

// Frees the worker in wres_rec from the promotion; the caller writes him back.
void release_wrestler_from_fed(int16_t fed_id);

// Frees the staff member in staff_rec from his employer and takes him off the
// player's shows as announcer (tv.dat); the caller writes him back. False
// after a reported failure of tv.dat.
bool release_staff_from_fed();

// Detach the promotion's records, one file each. False after a reported failure.
bool mark_fed_tv_shows(int16_t fed_id);  // its shows get the closed marker as name
bool mark_fed_sponsors(int16_t fed_id);  // free, with no months left
bool mark_fed_events(int16_t fed_id);    // promotion 0
bool mark_fed_belts(int16_t fed_id);     // promotion -1, holders and history kept
bool mark_fed_stables(int16_t fed_id);   // promotion -1, leader and members kept

// ---- Shared with the departure clean-ups --------------------------------------------

// A name field that carries the closed marker (trimmed, exact).
bool is_marked(std::string_view name);

// The card position a worker coming back from a development deal or the
// training camp gets from his overness: above 80 gives 2, 71-80 gives 3,
// 51-70 gives 4, 30-50 gives 5, below 30 gives 6.
int16_t card_position_from_over(int16_t over);

}  // namespace core
