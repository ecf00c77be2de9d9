// What the television office's show dialogs share: opening over the office
// on the show selected there, the list of the player's staff announcers, and
// storing the changed show through the office's open "tv.dat".
#pragma once

#include <cstdint>

#include "forms/forms.h"

namespace tv_dialogs {

// Disables the office, skins the dialog and finds the selected show again
// (into tv_rec at tv_pos). False when it is not on file: the dialog then has
// nothing to work on and goes back.
bool open_over_office(forms::Form& dialog, forms::Image& back);
// Enables the office again and unloads the dialog, writing nothing.
void back_to_office(forms::Form& dialog);

// The player's staff announcers, each with his id as the entry's item data,
// then "None" (item data 0); the one with id `current` is highlighted.
void fill_staff_announcers(forms::ListBox& list, int16_t current);
// Adds "None" with item data 0.
void add_none(forms::ListBox& list);

// Writes tv_rec at tv_pos and redraws the office. False, reported, when the
// write failed.
bool store_show();

}  // namespace tv_dialogs
