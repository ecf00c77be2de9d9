// The four commentary voices' spot lines, one constant per voice and spot
// kind; each is called like a routine with the spot's worker ids in the
// kind's order (see spot_lines.h). Voice 4 has no last-entrant line of its
// own: it speaks voice 2's.
#pragma once

#include "narration/commentary/spot_lines.h"

namespace narration {

// ---- Voice 1 -------------------------------------------------------------------
extern const PlainLine voice1_line_elim_attempt;
// Takes the thrower first and the worker thrown second, the order voice 4's sentences use for both
// elimination kinds.
extern const PlainLine voice1_line_elimination;
// The four move tiers and the brawl, ladder and weapon spots are StyledLine; every other kind is a
// PlainLine, in each voice's block alike.
extern const StyledLine voice1_line_move_tier1;
extern const StyledLine voice1_line_move_tier2;
extern const StyledLine voice1_line_move_tier3;
extern const StyledLine voice1_line_move_tier4;
extern const StyledLine voice1_line_brawl_outside;
extern const StyledLine voice1_line_ladder_shot;
extern const StyledLine voice1_line_weapon_shot;
// Takes the worker whose blow goes astray, then the other worker in the exchange.
extern const PlainLine voice1_line_ref_bump;
extern const PlainLine voice1_line_last_entrant;
// Takes three ids, where most kinds take two: the worker hit by mistake, his partner, then the
// opponent.
extern const PlainLine voice1_line_clothesline_miss;
// The three pin-count kinds take the worker covering, then the worker covered; voice 4's two-count
// sentences use neither id.
extern const PlainLine voice1_line_no_ref_pin;
extern const PlainLine voice1_line_two_count;
extern const PlainLine voice1_line_near_fall;
// Winner first, loser second.
extern const PlainLine voice1_line_pin_win;
// The worker whose move is countered comes first, the counterer second.
extern const PlainLine voice1_line_counter;
// Takes four ids: the first team's two workers, then the second team's.
extern const PlainLine voice1_line_chaos_dq;

// ---- Voice 2 -------------------------------------------------------------------
extern const PlainLine voice2_line_elim_attempt;
// Each later block repeats voice 1's kinds in voice 1's order, so the blocks can be read side by
// side.
extern const PlainLine voice2_line_elimination;
extern const StyledLine voice2_line_move_tier1;
extern const StyledLine voice2_line_move_tier2;
extern const StyledLine voice2_line_move_tier3;
extern const StyledLine voice2_line_move_tier4;
extern const StyledLine voice2_line_brawl_outside;
extern const StyledLine voice2_line_ladder_shot;
extern const StyledLine voice2_line_weapon_shot;
extern const PlainLine voice2_line_ref_bump;
extern const PlainLine voice2_line_last_entrant;
extern const PlainLine voice2_line_clothesline_miss;
extern const PlainLine voice2_line_no_ref_pin;
extern const PlainLine voice2_line_two_count;
extern const PlainLine voice2_line_near_fall;
extern const PlainLine voice2_line_pin_win;
extern const PlainLine voice2_line_counter;
extern const PlainLine voice2_line_chaos_dq;

// ---- Voice 3 -------------------------------------------------------------------
extern const PlainLine voice3_line_elim_attempt;
extern const PlainLine voice3_line_elimination;
extern const StyledLine voice3_line_move_tier1;
extern const StyledLine voice3_line_move_tier2;
extern const StyledLine voice3_line_move_tier3;
extern const StyledLine voice3_line_move_tier4;
extern const StyledLine voice3_line_brawl_outside;
extern const StyledLine voice3_line_ladder_shot;
extern const StyledLine voice3_line_weapon_shot;
extern const PlainLine voice3_line_ref_bump;
extern const PlainLine voice3_line_last_entrant;
extern const PlainLine voice3_line_clothesline_miss;
extern const PlainLine voice3_line_no_ref_pin;
extern const PlainLine voice3_line_two_count;
extern const PlainLine voice3_line_near_fall;
extern const PlainLine voice3_line_pin_win;
extern const PlainLine voice3_line_counter;
extern const PlainLine voice3_line_chaos_dq;

// ---- Voice 4 -------------------------------------------------------------------
extern const PlainLine voice4_line_elim_attempt;
extern const PlainLine voice4_line_elimination;
extern const StyledLine voice4_line_move_tier1;
extern const StyledLine voice4_line_move_tier2;
extern const StyledLine voice4_line_move_tier3;
extern const StyledLine voice4_line_move_tier4;
extern const StyledLine voice4_line_brawl_outside;
extern const StyledLine voice4_line_ladder_shot;
extern const StyledLine voice4_line_weapon_shot;
extern const PlainLine voice4_line_ref_bump;
extern const PlainLine voice4_line_clothesline_miss;
extern const PlainLine voice4_line_no_ref_pin;
extern const PlainLine voice4_line_two_count;
extern const PlainLine voice4_line_near_fall;
extern const PlainLine voice4_line_pin_win;
extern const PlainLine voice4_line_counter;
extern const PlainLine voice4_line_chaos_dq;

}  // namespace narration
