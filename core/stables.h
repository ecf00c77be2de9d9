// Membership of the stable held in stb_rec: twenty member slots, 0 for a
// free one. None of these touches a file; the caller reads the stable first
// and writes it back when something changed. The leader is not a slot.
#pragma once

#include <cstdint>

namespace core {

// Puts the worker into the lowest free slot; false (nothing changed) when all
// twenty are taken. It does not check for an existing membership.
bool add_to_stb(int16_t wrestler_id);

// Frees the lowest slot holding the worker; false when no slot holds him.
bool remove_from_stb(int16_t wrestler_id);

bool stb_member_exists(int16_t wrestler_id);

}  // namespace core
