// Pairs of workers and stables as the narration names them, and the search
// that loads a worker by id.
//
// All of them read the "wrestler.dat" the caller has open (wres_file,
// wres_count set) and leave the last worker they read in wres_rec, wres_pos
// at his record. The team routines open and close "teams.dat" themselves, the
// stable routines "stables.dat".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// Loads the worker with that id into wres_rec, wres_pos at his record.
// False when no record has the id: the buffer then holds the last record of
// the file (wres_pos one past it), which is nobody's answer.
bool find_wres(int16_t id);

// The pair's team name (either order), else (no team, or one named "None")
// the two short names joined by " \ ".
std::string team_name(int16_t wres1, int16_t wres2);
// The pair's team finisher, or "None" when they are no team or have none.
std::string team_finisher_or_none(int16_t wres1, int16_t wres2);
// The pair's own finisher when they have one, else one of the five
// double-team moves; draws one random number on every call.
std::string team_finisher(int16_t wres1, int16_t wres2);

// An available member of a stable works for the player, is not touring Japan
// today, holds one of its member slots and has status "Nor".

// Loads the stable of that name (trimmed) into stb_rec from "stables.dat",
// opened and closed for the search; false when none has the name.
bool find_stable(std::string_view name);
// The worker in wres_rec is an available member of the stable in stb_rec.
bool available_member();

// Of the stable named in the segment in match_rec, not counting worker
// `left_out`: the leader when he is available, else the available member with
// the highest over (the first in file order on a tie); 0 when there is none
// or no stable has that name.
int16_t stable_top_member(int16_t left_out);
// Of the named stable, not counting `left_out`: the available member with the
// highest charisma (above 0) whose place on the player's card is below
// Development Deal, non-wrestler or manager; 0 when there is none or no
// stable has that name.
int16_t stable_top_talker(std::string_view stable_name, int16_t left_out);
// The number of available members of the named stable (0 when there is no
// such stable).
int stable_member_count(std::string_view stable_name);

}  // namespace core
