// The worker record's codes as the words screens show, and back; promotion
// initials and ids; the worker editor's look-ups and list texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// ---- Codes and texts -------------------------------------------------------
// Texts are compared exactly, letter case and spaces included; a value
// outside a table gives the default in brackets.

std::string nat_string(int16_t nationality);           // 0..7 ("Other")
std::string disposition_code(std::string_view text);   // "Face" -> "F" ("U")
std::string disposition_text(std::string_view code);   // "F" -> "Face" ("Unknown")
std::string contract_code(std::string_view text);      // "Written" -> "Wri" ("N\A")
std::string contract_text(std::string_view code);      // "Wri" -> "Written" ("Unknown")
int16_t position_code(std::string_view text);          // "Main Event" -> 1 (0)
std::string position_text(int16_t position);           // 1 -> "Main Event" ("None")

// Stores the finishing-move kinds shown for the main and the second finisher
// as the flags of finisher1_type and finisher2_type of wres_rec; a text that
// names no kind leaves that finisher's flags as they were.
void finisher_type_code(std::string_view first_text, std::string_view second_text);
// The kinds of the two finishers of wres_rec as texts, main finisher first;
// a combination of flags outside the table reads "Impact".
std::array<std::string, 2> finisher_type_text();

// ---- Promotion initials and ids ("promos.dat", opened here) ------------------

// Id of the first promotion whose stored six-character initials field equals
// `initials` exactly (trailing spaces included), or 0.
int16_t fed_initials_to_id(std::string_view initials);
// The six-character initials field of the promotion with that id, untrimmed,
// or "None". Both leave promo_rec on the record found (the last record when
// nothing matched) and promo_pos its number.
std::string fed_id_to_initials(int16_t id);

// ---- The worker editor ----------------------------------------------------------
// These use the worker file the editor has open (wres_file, wres_count) and
// skip record wres_pos, the worker being edited; wres_rec and wres_pos are
// left alone.

// Id of the first other worker whose trimmed name equals the trimmed name, or 0.
int16_t other_wres_name_to_id(std::string_view name);
// Trimmed name of the first other worker with that id, or "None".
std::string wres_id_or_none(int16_t id);

// The lines of the editor's stable box for the worker in wres_rec: the names
// of the stables he is a member of in file order, or the single line "None".
// The screen adds them and shows the first.
std::vector<std::string> list_wrestler_stables();
// The lines of the editor's tag-team box for the worker in wres_rec: for each
// team, "<team> (with <partner>)", or the single line "None".
std::vector<std::string> list_wrestler_teams();

}  // namespace core
