// The player's shortlist of workers he is watching: fifteen worker ids kept
// in the game's record ("gameinfo.dat"), 0 for an empty place.
#pragma once

namespace market {

// Puts the worker in wres_rec on the shortlist, in its lowest empty place,
// and tells the player so; a worker already there or a full list is refused
// with a message and nothing is written. The game's record is read afresh
// into gameinfo_rec and written back as one change of the save slot.
void shortlist_worker();

}  // namespace market
