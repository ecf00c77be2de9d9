// What deleting a promotion in the data editor does to the rest of the
// database before the promotion itself goes from "promos.dat": its events,
// titles, television shows and stables are removed, its workers and staff
// are freed and its sponsors are let go, so that no record still names it.
//
// Each step replaces its file in one go (through the file's ".tmp" twin) or
// leaves it as it was; a failure is reported ("Error!" naming the file) and
// stops the cascade. Every step may be run again: a second run over files a
// first run finished changes nothing, so a retry after a failure completes
// the job.
#pragma once

#include <cstdint>

namespace promotion_deletion {

// The records of the promotion `fed_id` removed from "event.dat",
// "belt.dat", "tv.dat" and "stables.dat"; the others keep their order.
bool delete_fed_events(int16_t fed_id);
bool delete_fed_belts(int16_t fed_id);
bool delete_fed_tv_shows(int16_t fed_id);
bool delete_fed_stables(int16_t fed_id);

// Every employer slot of a worker that holds the id is emptied (the slot's
// position, disposition, split, manager and gimmick stay) and a worker left
// without any employer gets the contract "Non"; a staff member of the
// promotion gets employer 0 and contract "Non".
bool clear_fed_workers(int16_t fed_id);

// A sponsor of the promotion becomes free: promotion 0, no months left.
bool free_fed_sponsors(int16_t fed_id);

// All of the above in that order, stopping at the first failure. True when
// every file was done.
bool remove_promotion_ties(int16_t fed_id);

}  // namespace promotion_deletion
