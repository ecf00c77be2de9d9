// How well a new gimmick would suit a worker: one signed number, 0 neutral,
// below 0 a poor fit, above 0 a good one (-35 to +8). It is kept with the
// proposed change; below -2 the worker objects, and the show judges the
// change's reception by it when the worker first appears in the new role.
#pragma once

#include <cstdint>

#include "core/records/wrestler_record.h"

namespace core {

// The score of a change to gimmick `n` for the worker `w`, who now plays
// gimmick `current` on card position `position` (both 0 when he holds no slot
// of the player's promotion): the base the worker's own make-up gives the new
// gimmick, plus what the move between the two gimmicks' groups adds.
int16_t gimmick_suitability(const WrestlerRecord& w, int16_t current, int16_t position, int16_t n);

// The same for the worker in wres_rec, with his gimmick and card position in
// the player's promotion. Changes nothing.
int16_t gimmick_suitability(int16_t n);

}  // namespace core
