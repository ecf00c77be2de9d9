/*
 * Picks the angle's storyteller by the segment's style in match_rec: styles 1 to 13 map in order
 * onto the thirteen tellers, and any other style gives an empty string.
 */
#include <array>
#include <string>

#include "core/globals.h"
#include "narration/angles/angles.h"

namespace narration {

std::string narrate_angle() {
  using Teller = std::string (*)();
  static constexpr std::array<Teller, 13> by_category{
      angle_text_debut,   angle_text_authority, angle_text_video, angle_text_turn,  angle_text_romance,
      angle_text_manager, angle_text_stable,    angle_text_1v1,   angle_text_2v2,   angle_text_ambush,
      angle_text_diva,    angle_text_other,     angle_text_host};
  const int category = core::match_rec.style;
  if (category < 1 || category > 13) return {};
  // Style 10, for example, calls angle_text_ambush.
  return by_category[static_cast<std::size_t>(category - 1)]();
}

}  // namespace narration
