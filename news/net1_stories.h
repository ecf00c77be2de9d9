// The main stories of news site one: news found in the slot's files, each
// written as one paragraph ending in a bystander's reaction.
#pragma once

#include <array>
#include <string>

namespace net1_stories {

// The page has room for this many stories.
inline constexpr int story_slots = 3;

// The page's stories in slot order, each generator filling the free slots
// in the page's order; a slot left free says story_parts::unavailable_text.
// Runs while "wrestler.dat" is open for the page; the stories that read
// "promos.dat" open and close it themselves.
std::array<std::string, story_slots> main_stories();

}  // namespace net1_stories
