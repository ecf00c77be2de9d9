// Tidying up after a worker leaves a promotion or a staff member leaves the
// player: every record that still names him in a post lets him go. Nothing is
// reported to the player; the callers send the mails and messages.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/records.h"

namespace core {

// The worker in wres_rec leaves promotion `fed_id`. His record is changed in
// memory only (the caller writes it back at wres_pos); his stables of that
// promotion lose him, and when he leaves the player his feud slots are
// emptied, his titles (of any promotion) vacated and he stops being a colour
// commentator of the player's shows. Each file is rewritten whole in one step.
// Nobody there has him as his manager any more (release_clients, `held`
// passed on). False, with the failure reported, when
// a file could not be rewritten; the files after it are then left as they
// were.
bool fired_clear_up(int16_t fed_id, std::span<WrestlerRecord> held = {});

// The staff member in staff_rec leaves the player's promotion. His record is
// changed in memory only; he stops being the player's head trainer,
// development booker and the announcer of the player's shows. False after a
// reported file failure.
bool staff_fired_clear_up();

// The worker holds a manager's post (card position Manager) at promotion `fed_id`.
bool manages_at(const WrestlerRecord& w, int16_t fed_id);

// The promotions at which the worker managed as `before` and does not as
// `after` (he left them, or took another post there).
std::vector<int16_t> posts_given_up(const WrestlerRecord& before, const WrestlerRecord& after);

// The worker `manager` no longer manages at promotion `fed_id`: every worker
// whose manager there he was is left without one, at once, so that they are
// free to be given another. Each changed record is written to "wrestler.dat"
// (wres_rec and wres_pos are left alone); `held`, the workers of the file a
// caller holds in memory in file order, is changed alike, so that what the
// caller writes back keeps it. False after a reported failure.
bool release_clients(int16_t manager, int16_t fed_id, std::span<WrestlerRecord> held = {});

// The same in `workers` alone (a file's workers held in memory): true when
// any of them changed.
bool release_clients_in(std::span<WrestlerRecord> workers, int16_t manager, int16_t fed_id);

// release_clients for every post the worker gave up between `before` and
// `after`.
bool release_given_up(const WrestlerRecord& before, const WrestlerRecord& after, std::span<WrestlerRecord> held = {});

}  // namespace core
