// The assistant's opinion of a title's champion: does his popularity suit the
// title's prestige, and who would suit it better. Reads the slot's workers
// and teams through the shared buffers; writes nothing.
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"

namespace title_opinion {

// The whole message for the title in `belt`.
std::string opinion(const core::BeltRecord& belt);

// The available worker of the player's promotion whose popularity is closest
// to `target` (within 12), not `excluded_id` and not of `excluded_disposition`,
// fitting the title's weight and gender; "someone else" when nobody fits.
std::string best_singles_holder(const core::BeltRecord& belt, int16_t target, int16_t excluded_id,
                                const std::string& excluded_disposition);
// The active team whose average popularity is closest to `target` (within 24),
// with neither excluded worker; "someone else" when none fits.
std::string best_tag_team(const core::BeltRecord& belt, int16_t target, int16_t excluded1, int16_t excluded2);

}  // namespace title_opinion
