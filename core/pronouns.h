// Facts about one worker that the match reports and angle narrations need:
// the pronouns for him or her, his main ring style, and an injury from a bad
// bump.
//
// Each looks the worker up in the "wrestler.dat" the caller has open
// (wres_file, wres_count set); afterwards the worker is in wres_rec and
// wres_pos is his record. An id that no worker has is answered without
// looking at whichever record happened to be read last.
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"

namespace core {

// "he"/"she", "He"/"She", "his"/"her", "him"/"her": the first for a man
// (gender -1), the second for anyone else, an unknown id included.
std::string he_she(int16_t id);
std::string he_she_cap(int16_t id);
std::string his_her(int16_t id);
std::string him_her(int16_t id);

// The worker's main style for this one use: "B" brawling, "T" technical or
// "S" speed, the highest of the three skills each with a roll of 1-10 added
// (on a tie "B" beats both others and "S" beats "T"). "B" for an unknown id,
// with no roll.
std::string wres_style(int16_t id);

// Gives the worker injury `draw` (1 to 12) of the injury table: status
// "Inj", the injury's name and months out, and the condition lowered to the
// injury's cap. Nothing is drawn.
void set_injury(WrestlerRecord& w, int draw);

// Gives the worker a random injury: status "Inj", the injury's name, months
// out and condition cap, and for an injury of six months or more a chance of
// losing part of his ring skills. Draws r12, then r10 for a long injury.
void apply_random_injury(WrestlerRecord& w);

// Injures the worker after a bad bump: status "Inj", a random injury with its
// months out and condition cap, and for a long one a chance of lost skills.
// The worker is written back and the report sentence returned. An empty text,
// and nothing changed, when he is already injured or no worker has the id.
std::string injure_wres(int16_t id);

}  // namespace core
