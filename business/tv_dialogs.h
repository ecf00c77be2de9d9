// What the television office's show dialogs share: opening over the office
// on the show selected there, the list of the player's staff announcers, and
// storing the changed show through the office's open "tv.dat".
#pragma once

#include <cstdint>
#include <string>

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

// A typed show name as the record keeps it: trimmed and cut to 20.
std::string stored_show_name(const std::string& typed);
// A blank name cannot be told from no show, and the closing marker would
// have the show removed at the end of the day: both are refused with their
// "Error!" box.
bool show_name_allowed(const std::string& name);
// Refuses a show name with an "Error!" box.
void refuse_show_name(const char* text);

// Writes tv_rec at tv_pos as one change of the save slot and redraws the
// office. False, reported, when the write failed: the slot is then as it
// was, the office's file open again and tv_rec the show as the slot has it.
// A write that stands after a later failure counts as stored.
bool store_show();

}  // namespace tv_dialogs
