// The feud slots as the feud screens read them from the save slot: the slot
// records of "feudinfo.dat", the names of the workers and teams in a feud,
// and the heat a new feud starts with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/records.h"

namespace feud_files {

// A singles feud (the record's flag -1), else a tag feud.
inline bool singles_feud(const core::FeudRecord& f) { return f.singles == -1; }

// Record `slot` (1 to 8) of "feudinfo.dat" into feud_rec, opening and
// closing the file; false, with nothing read, when it could not be opened.
bool read_feud_slot(int slot);
// feud_rec written as record `slot`, opening and closing the file.
bool write_feud_slot(int slot);

// The trimmed name of the worker with that id; "" when no record carries it.
// "wrestler.dat" must be open; wres_rec is left on the worker.
std::string feud_worker_name(int16_t id);

// The name of the first team of "teams.dat" that joins the two workers, in
// either order; else their names joined by `joint`. "wrestler.dat" open.
std::string feud_pair_name(int16_t a, int16_t b, std::string_view joint);

// The heat of a new feud between w1 and w2 (singles) or w1 and w2 against w3
// and w4 (tag), 0 to 100; the kind is read from feud_rec. Opens and closes
// "wrestler.dat" itself and writes nothing.
int16_t initial_feud_heat(int16_t w1, int16_t w2, int16_t w3, int16_t w4);

}  // namespace feud_files
