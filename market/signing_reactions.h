// How the player's workers take a signing: each one related to the new man
// gets the change of morale and the mail his kind of relationship brings.
// Shared by the market's contract dialog and a player that opens no window.
#pragma once

#include <cstdint>
#include <string>

namespace market {

// Writes the morale of the player's workers related to the worker with id
// signed_id (named `name`) and adds their mail. Opens "relate.dat" and
// moves through "wrestler.dat", which the caller keeps open; false when a
// record could not be written.
bool store_signing_reactions(int16_t signed_id, const std::string& name);

}  // namespace market
