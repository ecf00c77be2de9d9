// What the side screens of the booking cards share: the card that opened one
// (by opened_from: 1 the TV card, 2 the event card) is out of use while it
// is open.
#pragma once

#include <cstdint>

namespace side_screens {

// Enables or disables the card `from` names; nothing for any other value or
// when that card is not loaded.
void set_card_enabled(int16_t from, bool enabled);

}  // namespace side_screens
