// A retiring worker's second career: with a booker's, trainer's or
// announcer's background, or as a very popular star, he may come back as a
// staff member (owner, road agent, trainer or announcer).
#pragma once

#include <cstdint>

// The worker in wres_rec, who is retiring now and still holds his
// employers, may join the staff: the career is drawn, and unless a staff
// member already bears his name a new staff record is appended to
// "staff.dat", with the news when the retirement mail option lets it through.
void retired_wres_to_staff();

// Stores in new_unique_id the smallest id from 1 up that no staff member
// carries (0 when "staff.dat" cannot be read).
void unique_staff_id();

// A staff wage from a worker's wage: four tenths of it to the nearest whole
// number, at least 10 and at most 100.
int32_t second_career_wage(int16_t worker_wage);
