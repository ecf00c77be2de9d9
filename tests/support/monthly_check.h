// The check a simulated run makes of its save slot at every month: the slot
// loads, every id is there once, every reference resolves, every value is in
// its range and the industry keeps within the game's limits.
#pragma once

#include <string>
#include <vector>

namespace idle {

// Every fault of the saved game in `folder` (a slot folder, "s1/"), one
// sentence each naming the file, the record and the field; none when the
// slot is sound. Reads the files from the disk, touching nothing.
//  - the load's slot check passes and no day copy is left behind;
//  - ids of workers, staff, promotions, sponsors and networks are non-zero
//    and unique, worker and staff names unique;
//  - every reference resolves or is 0 (a title's holders, a feud's sides, the
//    shortlist, employers, managers, stables, teams, relationships, TV shows,
//    events, announce teams, camps, territories; a pending move only to the
//    player's promotion; sponsors and promotions naming each other both ways);
//  - values of 0 to 100 stay there, sizes 1 to 6, money within the clamp,
//    codes of contracts, statuses and card positions valid, no months below
//    0 (an owner's or unsackable member's -1 excepted), a worker without a
//    contract has no employer;
//  - at most 30 promotions, three TV shows for a computer-run one, one event
//    a month and one weekly event for each, and no record left "To Be Deleted".
std::vector<std::string> monthly_check(const std::string& folder);

}  // namespace idle
