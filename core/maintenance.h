// Database maintenance: the consistency pass over the database files of
// data_folder. Links to promotions, workers, staff and networks that no longer
// exist or no longer fit are cleared, titles whose holders cannot hold them
// fall vacant, and titles, TV shows, events, tag teams, relationships and
// stables whose owners are gone are dropped.
//
// It runs on the editor's database (the editor's maintenance screen shows
// "Maintenance complete!" afterwards) and as the first step of every new
// game's world, on the slot's copy of the database.
#pragma once

namespace core {

// Runs every pass, in this order: workers, staff, titles, promotions, TV
// shows, events, tag teams, relationships, stables. Each file is replaced
// whole, in one step, once its pass is done, so every file ends either
// repaired or exactly as it was; a leftover twin of an interrupted run is
// overwritten. Returns true when every pass ran. False when a file could not
// be read or written: the failure has been reported to the player, that file
// is unchanged and the passes after it did not run.
bool maintain_database();

}  // namespace core
