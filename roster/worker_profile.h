// The written profile of a worker, as a news page would present him: one
// paragraph built from the worker in wres_rec, without any window.
#pragma once

#include <cstdint>
#include <string>

namespace worker_profile {

// The whole paragraph: intro, availability, finisher and reputation, and a
// pending move.
std::string profile_text();

std::string profile_intro();
std::string profile_style();
std::string profile_employment();
std::string profile_status();
std::string profile_reputation();
// Trimmed initials of the promotion with that id, or "".
std::string profile_fed_initials(int16_t id);

}  // namespace worker_profile
