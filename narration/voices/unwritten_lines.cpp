// The lines still to be written: until a voice's sentences are in, its
// spots add no words and draw nothing.
#include "narration/voices/voices.h"

namespace narration {

// Voice 4: every line.
const PlainLine voice4_line_elim_attempt{};
const PlainLine voice4_line_elimination{};
const StyledLine voice4_line_move_tier1{};
const StyledLine voice4_line_move_tier2{};
const StyledLine voice4_line_move_tier3{};
const StyledLine voice4_line_move_tier4{};
const StyledLine voice4_line_brawl_outside{};
const StyledLine voice4_line_ladder_shot{};
const StyledLine voice4_line_weapon_shot{};
const PlainLine voice4_line_ref_bump{};
const PlainLine voice4_line_clothesline_miss{};
const PlainLine voice4_line_no_ref_pin{};
const PlainLine voice4_line_two_count{};
const PlainLine voice4_line_near_fall{};
const PlainLine voice4_line_pin_win{};
const PlainLine voice4_line_counter{};
const PlainLine voice4_line_chaos_dq{};

}  // namespace narration
