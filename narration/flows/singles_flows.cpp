// The ordinary one-against-one match, "Singles" or "Guest Referee": its
// scripts by variant (even, the winner put over, the loser put over, squash)
// and draw, told for a match with a winner and, with the first participant in
// the winner's places, for one that ends without a winner.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/random.h"
#include "narration/flows/flows.h"
#include "narration/flows/script.h"
#include "narration/flows/singles_scripts.h"

namespace narration {

namespace flows {

namespace {

constexpr ScriptTable<4, 3> singles_scripts{{
    // Even: the upper hand changes hands through counters; the third has the
    // referee knocked down and the loser's cover not counted.
    {{
        "T2 L>W, T3 L>W, 2C L>W, CT L>W, T1 W>L, T2 W>L, 2C W>L, T4 W>L, NF W>L, T2 W>L, CT W>L, "
        "T3 L>W, 2C L>W, T4 L>W, NF L>W, T2 L>W, T1 L>W, CT L>W, T2 W>L, T4 W>L",
        "T1 W>L, T1 W>L, T2 W>L, T2 W>L, CT W>L, T2 L>W, T3 L>W, 2C L>W, CT L>W, T3 W>L, 2C W>L, "
        "T4 W>L, NF W>L, CT W>L, T1 L>W, CT L>W, T2 W>L",
        "T1 W>L, CT W>L, T1 L>W, RB L>W, T4 L>W, NR L>W, CT L>W, T2 W>L, T3 W>L, 2C W>L, T4 W>L, "
        "NF W>L, CT W>L, T3 L>W, NF L>W, CT L>W",
    }},
    // The winner put over: the winner leads, the loser has one short comeback.
    {{
        "T1 W>L, T2 W>L, 2C W>L, CT W>L, T2 L>W, T1 L>W, T2 L>W, CT L>W, T3 W>L",
        "T1 W>L, T1 W>L, T1 W>L, 2C W>L, T2 W>L, 2C W>L, CT W>L, T1 L>W, 2C L>W, T3 L>W, CT L>W, T4 W>L",
        "T3 W>L, T4 W>L, T4 W>L, NF W>L, T2 W>L, 2C W>L, CT W>L, T2 L>W, T3 L>W, CT L>W, T3 W>L",
    }},
    // The loser put over: long stretches of the loser on top.
    {{
        "T1 W>L, T2 W>L, 2C W>L, CT W>L, T2 L>W, 2C L>W, T3 L>W, 2C L>W, CT L>W, T3 W>L, NF W>L, "
        "CT W>L, RB W>L, T4 L>W, NR L>W, T3 L>W, NF L>W, CT L>W",
        "T2 L>W, 2C L>W, T3 L>W, 2C L>W, CT L>W, T2 W>L, T3 W>L, NF W>L, CT W>L, T3 L>W, 2C L>W, "
        "CT L>W, T4 W>L",
        "T1 L>W, T3 L>W, 2C L>W, CT L>W, T1 W>L, T2 W>L, T3 W>L, NF W>L, T3 W>L, CT W>L, T3 L>W, "
        "T3 L>W, CT L>W",
    }},
    // Squash: the winner almost alone.
    {{
        "T1 L>W, CT L>W, T3 W>L, T4 W>L",
        "T1 W>L, T2 W>L, T3 W>L, T4 W>L",
        "T3 W>L",
    }},
}};

}  // namespace

std::string singles_script(int variant, int draw) { return pick(singles_scripts, variant, draw); }

std::string tell_winner_flow(std::string (*script)(int, int), int scripts, int16_t winner, int16_t loser) {
  const int variant = match_variant(winner, loser);
  const int draw = core::random_number(scripts);
  return tell(script(variant, draw), Cast{{"W", winner}, {"L", loser}});
}

}  // namespace flows

std::string flow_1v1_singles(int16_t winner, int16_t loser) {
  return flows::tell_winner_flow(flows::singles_script, 3, winner, loser);
}

// A match without a winner tells the same scripts, by how much more popular
// one side is: the first participant stands where the winner would.
std::string flow_1v1_no_winner(int16_t first, int16_t second) {
  const int variant = no_winner_variant(first, second);
  const int draw = core::random_number(3);
  return flows::tell(flows::singles_script(variant, draw), flows::Cast{{"W", first}, {"L", second}});
}

}  // namespace narration
