// Tidying up after a worker leaves a promotion or a staff member leaves the
// player: every record that still names him in a post lets him go. Nothing is
// reported to the player; the callers send the mails and messages.
#pragma once

#include <cstdint>

namespace core {

// The worker in wres_rec leaves promotion `fed_id`. His record is changed in
// memory only (the caller writes it back at wres_pos); his stables of that
// promotion lose him, and when he leaves the player his feud slots are
// emptied, his titles (of any promotion) vacated and he stops being a colour
// commentator of the player's shows. Each file is rewritten whole in one step.
// False, with the failure reported, when a file could not be rewritten; the
// files after it are then left as they were.
bool fired_clear_up(int16_t fed_id);

// The staff member in staff_rec leaves the player's promotion. His record is
// changed in memory only; he stops being the player's head trainer,
// development booker and the announcer of the player's shows. False after a
// reported file failure.
bool staff_fired_clear_up();

// A worker who left a promotion no longer manages anybody there: every slot
// naming as its manager someone who is not a manager of that slot's
// promotion is emptied. Run once at the end of every day, so the workers of
// a manager who was released, retired, lured away or fired between shows
// are free to be given another. One read of "wrestler.dat", and a write of
// each record changed. True when done or nothing changed; false after a
// reported failure.
bool forget_departed_managers();

}  // namespace core
