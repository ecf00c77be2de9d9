// A rare scene at the start of a game: two eccentric schemers in their
// laboratory decide to found promotions of their own. What the scene does to
// the game, without any window: the scene's lines, then its end, which
// founds both promotions with their owners; from then on they are ordinary
// rivals.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view hidden_event_catchphrase = "Are you contemplating what I am contemplating?";

// The lines of the scene, in order; Gorvy's answer to the catchphrase is
// drawn (one draw).
std::vector<std::string> hidden_event_scene();

// The scene's end and both promotions with their owners, one change of the
// save slot; the game is no longer held up by the scene. False, with nothing
// founded, when it could not be saved (a failed write is reported): the
// scene waits for the next time.
bool end_hidden_event();
