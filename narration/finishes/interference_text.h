// How the run-in finishes tell their scenes: a scene is a few parts, each a
// passage that another routine tells about two of the scene's workers
// (a finishing move), followed by sentences in the narration core's slot
// notation ({f1}, {s2}, {t14}, {1:He |She }) with "[F]" for one worker's
// first finisher. The workers are numbered by the ids the scene is told with.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace narration::run_in_text {

// Another routine's passage within a scene.
enum class Passage {
  none,
  knock_out,  // finisher_ko: the finishing move, the victim left down
  finisher,   // line_finisher: one hit of the first finisher
};

struct Part {
  std::string_view text = {};
  Passage passage = Passage::none;
  int by = 0, on = 0;  // the passage's attacker and victim
  int move_of = 0;     // whose first finisher "[F]" in the text names
  int as_first = 0;    // the worker who stands in slot 1 of this text, when
                       // not worker 1 (a second run-in doing the first's deed)
};

// Sentences the run-in scenes share. Worker 1 is the run-in, 2 the loser, 3
// the winner, 4 the second run-in.
inline constexpr std::string_view into_the_ring = "{f1} comes running down the aisle and into the ring! ";
inline constexpr std::string_view pair_into_the_ring = "{t14} come running down the aisle and into the ring! ";
inline constexpr std::string_view with_a_chair = "{f1} comes running down the aisle with a chair! ";
inline constexpr std::string_view with_chairs = "{t14} come running down the aisle with chairs! ";
inline constexpr std::string_view collision = "Collision between {s1}, {s2}, and the chair! ";
inline constexpr std::string_view on_the_apron = "{f1} has climbed up onto the apron! ";
inline constexpr std::string_view loser_falls = "{f2} falls to the canvas. ";

// How a scene's fall comes, where its routine tells the fall.
enum class Fall {
  clean,    // the winner's clean finish
  roll_up,  // the loser staggers into a roll-up
  pin,      // the winning pin in the commentary voice
};

struct Scene {
  std::array<Part, 5> parts{};
  Fall fall = Fall::clean;
};

std::string tell(const Scene& scene, std::initializer_list<int16_t> ids);

// What a routine closes the match with after its scene.
enum class Close {
  fall,       // the fall the scene leads to
  knock_out,  // the winner's finishing move, no pin
  none,       // nothing: the caller ends the match
};
// The close of a scene whose fall is `fall`; after a roll-up scene the loser
// only falls to the canvas when the routine does not tell the fall.
std::string close_match(Fall fall, Close close, int16_t loser, int16_t winner);

// True when the worker holds the Manager's card position in the player's
// promotion. Leaves him in the worker buffer.
bool manages_on_players_card(int16_t id);

// The scene numbered k (from 1).
template <std::size_t N>
const Scene& scene_at(const std::array<Scene, N>& scenes, int k) {
  return scenes[static_cast<std::size_t>(k - 1)];
}

}  // namespace narration::run_in_text
