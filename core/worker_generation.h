// Random workers and staff members: names from the name tables, the next free
// id, and every field either rolled or set to its start value.
//
// The creators build the record in wres_rec (staff_rec) and append it to the
// file the caller has open ("wrestler.dat" as wres_file, "staff.dat" as
// staff_file, with the count current); they neither open nor close it. The id
// scans and free-name tests read into a record of their own, so the record
// under construction survives them; they do move wres_pos (staff_pos).
//
// Every random decision is one random_number call, made in a fixed order, so
// a seeded run always builds the same workers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>


namespace core {

// ---- Names -----------------------------------------------------------------

std::string random_surname();
// Sets name_is_female when the entry drawn is a woman's name.
std::string random_wrestler_first_name();
std::string random_staff_first_name();

// True when no record of the open file bears the name (both trimmed, letter
// case counts).
bool wrestler_name_free(std::string_view name);
bool staff_name_free(std::string_view name);

// ---- Ids -------------------------------------------------------------------

// The highest id of the open file plus 1 (1 for an empty file). When the
// highest id is already 32767, the lowest positive id nobody uses. 0 when
// the file could not be read.
int16_t next_wrestler_id();
int16_t next_staff_id();

// ---- Attributes ------------------------------------------------------------

// A finishing move for a style letter ("B", "T" or "S"; anything else counts
// as "B"); its kind is written into finisher1_type (which = 1) or
// finisher2_type (which = 2) of wres_rec, the name is the caller's to store.
std::string random_finisher_name(std::string_view style, int which);

// Rolls profile, skills, tier and the other attributes of a worker into
// wres_rec, whose gender must be set. A young worker is 19 to 22.
void random_wrestler_attributes(bool young);
// The rookie variant, grade 1 (best) to 3; promo_rec holds the employer.
void random_wrestler_attributes_alt(int grade);
// Rolls age, backstage behaviour, talent and wage into staff_rec.
void random_staff_attributes(int16_t role);

// The starting over floor and development cap of a worker with that over.
// The cap draws one random number when over is below 66.
int16_t starting_over_floor(int16_t over);
int16_t starting_dev_over_cap(int16_t over);

// ---- Whole records ---------------------------------------------------------
// Each returns false when the open file could not be read or written (the
// failure has been reported); nothing is appended then.

// An unemployed worker, appended to the open "wrestler.dat".
bool create_random_wrestler();
// A rookie of the player's promotion (promo_rec holds it), grade 1 to 3.
bool create_random_rookie(int grade);
// An unemployed staff member of the role (1-8), appended to the open "staff.dat".
bool create_random_staff(int16_t role);

}  // namespace core
