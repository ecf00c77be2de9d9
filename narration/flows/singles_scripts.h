// The scripts of the one-against-one flows told here (singles, no winner,
// Iron Man, Hardcore, Falls Count Anywhere, High Incident, Death Match and
// Last Man Standing), by variant and draw, in the notation of script.h with W
// the winner and L the loser. A variant or draw without a script gives "",
// which tells nothing. The flows tell exactly these; the tests read them too.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "narration/flows/script_items.h"

namespace narration::flows {

std::string singles_script(int variant, int draw);
std::string iron_man_script(int variant);
std::string hardcore_script(int variant, int draw);
std::string falls_count_anywhere_script(int variant, int draw);
std::string high_incident_script(int draw);
std::string death_match_script(int variant, int draw);
std::string last_man_standing_script(int variant, int draw);

// A table of scripts by variant (rows) and draw (columns), both from 1.
template <std::size_t Variants, std::size_t Draws>
using ScriptTable = std::array<std::array<std::string_view, Draws>, Variants>;

template <std::size_t Variants, std::size_t Draws>
std::string pick(const ScriptTable<Variants, Draws>& table, int variant, int draw) {
  if (variant < 1 || draw < 1 || static_cast<std::size_t>(variant) > Variants ||
      static_cast<std::size_t>(draw) > Draws)
    return {};
  return std::string(table[static_cast<std::size_t>(variant - 1)][static_cast<std::size_t>(draw - 1)]);
}

// The usual flow of a match with a winner: the variant of the winner and the
// loser, then one draw among the variant's scripts, then that script told.
std::string tell_winner_flow(std::string (*script)(int variant, int draw), int scripts, int16_t winner,
                             int16_t loser);

}  // namespace narration::flows
