// The scripts of the Texas Death, Cage, Ladder, Tables, Barbed Wire, Inferno
// and basic one-against-one flows (see script.h for the notation), by the
// match's variant (flows.h) and the flow's draw. A variant or draw with no
// script gives "", which tells nothing.
#pragma once

#include <string>
#include <string_view>

namespace narration::flows {

// Texas Death: scripts of their own for every variant, three each.
std::string_view texas_death_script(int variant, int draw);
// Cage: two scripts each for variant 1, for variant 3, and for 2 and 4 alike
// (a squash is told like a match to put the winner over).
std::string_view cage_script(int variant, int draw);

// The six scripts the Ladder, Tables, Barbed Wire, Inferno and basic flows
// share (two each for variant 1, for 3, and for 2 and 4 alike). A special
// place, written "[SP L>W]", holds the flow's own spot between those workers.
std::string_view family_script(int variant, int draw);
// The script with the special spot's code at every special place ("LS" makes
// "[SP L>W]" the spot "LS L>W"); with no code the places hold no spot.
std::string with_special_spot(std::string_view script, std::string_view code);

}  // namespace narration::flows
