// Names for events: the writers' ideas the player may take for his own
// events, and the shows a computer promotion names its new monthly event
// after. Invented names, distinct from one another.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace core {

inline constexpr std::size_t event_name_idea_count = 252;
// A computer promotion draws its show name from the first entries only: the
// draw's range is fixed, so that a seeded game names its events the same way.
inline constexpr std::size_t cpu_show_name_count = 238;

extern const std::array<std::string_view, event_name_idea_count> event_name_ideas;

}  // namespace core
