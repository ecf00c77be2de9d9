// The dispatchers: every spot of a match is worded by the commentary voice
// the game's options choose (`GameInfoRecord.commentary_voice`: 0 to 3 for
// voices 1 to 4, read afresh at every spot). A dispatcher hands its ids on
// unchanged and in order to that voice's line of its kind and returns the
// sentence unchanged; any other option gives empty text and draws nothing.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "narration/commentary/spot_lines.h"

namespace narration {

// The line that speaks `kind` for the commentary option, or nullptr for an
// option outside 0 to 3.
const SpotLine* voice_line(int16_t option, SpotKind kind);

// The sentence of the chosen voice for a spot of `kind`.
std::string spoken_line(SpotKind kind, std::span<const int16_t> ids);

std::string line_elim_attempt(int16_t attacker_id, int16_t defender_id);
std::string line_elimination(int16_t attacker_id, int16_t defender_id);
std::string line_move_tier1(int16_t attacker_id, int16_t defender_id);
std::string line_move_tier2(int16_t attacker_id, int16_t defender_id);
std::string line_move_tier3(int16_t attacker_id, int16_t defender_id);
std::string line_move_tier4(int16_t attacker_id, int16_t defender_id);
std::string line_brawl_outside(int16_t attacker_id, int16_t defender_id);
std::string line_ladder_shot(int16_t attacker_id, int16_t defender_id);
std::string line_weapon_shot(int16_t attacker_id, int16_t defender_id);

std::string line_ref_bump(int16_t attacker, int16_t opponent);
std::string line_last_entrant(int16_t entrant);
std::string line_clothesline_miss(int16_t victim, int16_t partner, int16_t opponent);
std::string line_no_ref_pin(int16_t pinner, int16_t pinned);
std::string line_two_count(int16_t pinner, int16_t pinned);
std::string line_near_fall(int16_t pinner, int16_t pinned);
std::string line_pin_win(int16_t winner, int16_t loser);
std::string line_counter(int16_t attacker, int16_t counterer);
std::string line_chaos_dq(int16_t brawler1, int16_t brawler2, int16_t brawler3, int16_t brawler4);

}  // namespace narration
