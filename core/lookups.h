// Look-ups every screen shares: workers by name and id, the employer slots of
// the worker in wres_rec, promotions and networks by id, free promotion ids
// and month names.
//
// The look-ups work through the shared working buffers and leave them moved,
// as callers expect: after a worker look-up wres_rec holds the worker found and
// wres_pos is one past his record. A search that finds nothing answers "not
// found" (id 0, "Error", or the look-up's own not-found value); it never
// answers with whatever record happened to be read last.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// ---- Workers ("wrestler.dat") ------------------------------------------------

// Id of the first worker whose trimmed name equals the trimmed name, or 0.
// Opens and closes the file itself.
int16_t wres_name_to_id(std::string_view name);
// The same on the file the caller has open (wres_file, wres_count set).
int16_t wres_name_to_id_open(std::string_view name);

// Trimmed name of the first worker with that id, or "Error".
std::string wres_id_to_name(int16_t id);
std::string wres_id_to_name_open(int16_t id);
// Trimmed short name of the first worker with that id, or "Error"; file open.
std::string wres_id_to_short_open(int16_t id);

// The text a worker look-up gives when no worker matches.
inline constexpr std::string_view not_found_text = "Error";

// The kind of the first relationship of "relate.dat" linking the two
// workers, in either order; nothing when none does. Opens and closes the
// file; relate_rec is left on the last record read.
std::optional<int16_t> relationship_between(int16_t a, int16_t b);

// ---- Employer slots of the worker in wres_rec --------------------------------
// Where the worker holds promotion X in two slots, slot_split,
// slot_disposition and slot_manager take the later slot, slot_position and
// slot_gimmick the earlier.

bool works_for_player();
bool works_for_fed(int16_t x);
std::string slot_split(int16_t x);        // "None" when no slot holds X
std::string slot_disposition(int16_t x);  // "F" when no slot holds X
int16_t slot_position(int16_t x);         // 0 when no slot holds X
int16_t slot_manager(int16_t x);          // 0 when no slot holds X
int16_t slot_gimmick(int16_t x);          // 0 when no slot holds X

// ---- Promotions and networks --------------------------------------------------

// Trimmed initials of the promotion with that id, or "". Opens "promos.dat"
// itself; on a match promo_rec holds the promotion and promo_pos its number.
std::string fed_initials_of(int16_t id);
std::string find_fed_initials(int16_t id);
// Size of the promotion with that id; 0 for id 0 (no file read) and when none has it.
int16_t find_fed_size(int16_t id);
// Trimmed name of the network with that id, or ""; leaves net_rec and net_pos
// on the match.
std::string find_net_name(int16_t id);

// The initials of the employers of the worker in wres_rec: "AAA \  BBB", a
// leading space when slot 1 is empty, "" for no employer.
std::string employer_list_text();
// The same text with each promotion's initials given by `initials_of`.
std::string employer_list_text(const std::function<std::string(int16_t)>& initials_of);

// Stores in new_unique_id the smallest promotion id from 1 up that no record
// of "promos.dat" uses. Reads the file under a file number and buffer of its
// own: promo_rec, promo_pos and the shared file number are left alone.
void unique_ID();

// "January" ... "December" for 1 to 12, "Weekly" for anything else.
std::string get_month_name(int16_t m);

}  // namespace core
