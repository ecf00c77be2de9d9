// The screens a side screen can be opened from. A side screen shared by
// several screens is told by a code which one opened it; the opener takes no
// input while the side screen is open and takes input again on its Back.
// Openers are named by their form names, so a side screen needs no knowledge
// of the screens that open it beyond their names.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "forms/forms.h"

namespace side_screen_openers {

// The booking cards by opened_from: 1 the TV card, 2 the event card.
inline constexpr std::string_view booking_cards[] = {"", "frmBooking", "frmPPVBooking"};

// The opener of `code` in a table of form names indexed by code: nullptr for a
// code outside the table, an empty name, or an opener that is not shown.
forms::Form* opener(std::span<const std::string_view> names, int16_t code);

// Enables or disables that opener; nothing when there is none.
void set_opener_enabled(std::span<const std::string_view> names, int16_t code, bool enabled);

// The main screen (0) or a booking card (1, 2) by opened_from, while it is
// loaded, shown or not: for side screens that take the opener's place.
forms::Form* main_or_card(int16_t code);

}  // namespace side_screen_openers
