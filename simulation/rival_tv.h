// Television between the shows. The day steps that work on it are declared
// with the other day steps: on the 1st every show may move to a better or a
// worse time slot by its last rating and the bigger computer promotions may
// win a new show (monthly_cpu_tv_shows), and the network holding the
// player's promo tapes answers (monthly_promo_tape_replies); every week the
// deals count down and are renewed, run out or are dropped
// (weekly_tv_show_renewals), and the player's writers tire when they are too
// few for his shows (weekly_writer_workload).
#pragma once

#include <cstdint>

// Shows on file held by the promotion, a show to be deleted too. Opens and
// closes "tv.dat" itself, under a file number of its own.
int16_t fed_tv_show_count(int16_t fed_id);

// The network in net_rec has a show in every slot of every night: 28 shows
// or more on file are on it, a show to be deleted too. Opens and closes
// "tv.dat" itself, under a file number of its own.
bool network_is_full();

// The weeks by which its network renews the show in tv_rec: 0 when it does
// not (its promotion or network is not on file, the promotion is too risky
// for the slot, or the rating falls short), else 30, 20, 12 or 6. Leaves the
// promotion found in promo_rec and the network found in net_rec.
int16_t renewal_weeks();
