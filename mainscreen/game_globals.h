// The globals of a running game that its save slot holds.
#pragma once

// What the main screen takes from the game-info record of the running game
// when it opens: the player, the difficulty, his promotion, the skin and the
// date, into their globals; gameinfo_rec holds the record. False when it
// could not be read.
bool restore_game_globals();
