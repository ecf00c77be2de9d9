// The lines the roster's profile panel and the quick views show of a worker,
// built from his record and the files of the slot, without any window.
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"

namespace roster_panel {

// "(Male, 31, Heavyweight, American)".
std::string details_line(const core::WrestlerRecord& w);
// The contract and its pay; `position` is his card position with the player.
std::string contract_line(const core::WrestlerRecord& w, int16_t position);
// Available, injured, suspended, in rehab or sitting out his contract.
std::string status_line(const core::WrestlerRecord& w);
// "Also working for ..." for the worker in wres_rec, or "None". Leaves the
// player's promotion in promo_rec when the worker is on an open contract.
std::string notes_line();
// The text of a card position on the panel.
std::string position_text(int16_t position);
// The player's development territory, or "Under Development Deal".
std::string development_position_text();
// The player's development territory as stored, or "None".
std::string player_dev_territory();
// Trimmed initials of the promotion with that id in the open "promos.dat", or "".
std::string roster_fed_initials(int16_t id);
// "Face", "Heel", "Tweener" for "F", "H", "T"; "" otherwise.
std::string disposition_word(const std::string& code);

// The quick stats of a worker while booking.
// "(Heavyweight,  Male, Main Event)": weight, gender and card position.
std::string quick_stats_line(const core::WrestlerRecord& w, int16_t position);
// "Written", "Open ($3,000)", "Open ($0)"; "" for any other contract.
std::string quick_contract(const core::WrestlerRecord& w);

}  // namespace roster_panel
