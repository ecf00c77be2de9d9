// The names a card row and the booking sheet give to the workers of a
// segment, and the one-line text of a booked segment.
//
// The worker lookups read the "wrestler.dat" the caller has open (wres_file,
// wres_count set); the side and pair lookups open and close "stables.dat" and
// "teams.dat" themselves. All of them leave the last record they read in the
// shared buffers.
#pragma once

#include <cstdint>
#include <string>

// Trimmed short name of the worker with that id, or "Error".
std::string wres_short_name(int16_t id);
// Trimmed full name of the worker with that id, or "Error".
std::string wres_full_name(int16_t id);

// The first stable holding every one of the workers, else a text made of
// their short names: "A\B\C" for three, "Team A" for four or five.
std::string trio_name(int16_t a, int16_t b, int16_t c);
std::string four_name(int16_t a, int16_t b, int16_t c, int16_t d);
std::string five_name(int16_t a, int16_t b, int16_t c, int16_t d, int16_t e);
// The tag team made of the two (either order), else "A \ B".
std::string pair_name(int16_t a, int16_t b);

// The one-line text of the segment in match_rec: who beat whom, who speaks,
// who takes part in the angle. "<Error>" when the segment fits no form.
// Opens and closes "wrestler.dat" itself.
std::string segment_summary();
