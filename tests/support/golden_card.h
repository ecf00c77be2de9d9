// The golden card: a fixed TV card of the player's promotion with one
// segment of every kind (a singles match, a tag match, a three-way match, an
// interview and an angle), on a slot small enough to read whole. The golden
// show test runs it under a fixed seed in every commentary voice, and the
// show benchmark times it.
#pragma once

#include <cstdint>

// Promotion, workers, team, stable, feud, announce team, road agent, TV show and
// card written into the data folder; the globals a running game reads set
// for the player's promotion on Wednesday 12 March 2003, with the commentary
// voice of `voice` (0 to 3).
void make_golden_show(int16_t voice);

// The fixed seed the golden show runs under.
inline constexpr uint32_t golden_show_seed = 4242;
