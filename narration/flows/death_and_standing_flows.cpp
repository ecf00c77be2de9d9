// Death Match and Last Man Standing. A Death Match is moves, weapon shots
// and tables only. In Last Man Standing the referee counts a worker who has
// just been hit hard, and the worker is always up again before eight: the
// count that ends the match belongs to its ending.
#include <cstdint>
#include <string>

#include "narration/flows/flows.h"
#include "narration/flows/singles_scripts.h"

namespace narration {

namespace flows {

namespace {

constexpr ScriptTable<4, 2> death_match_scripts{{
    {{
        "WS L>W, T3 L>W, T1 W>L, WS W>L, T2 W>L, WS W>L, T2 W>L, WS W>L, T3 L>W, T4 L>W, TS L>W, T2 L>W, "
        "WS L>W, T2 W>L, T4 W>L",
        "T1 W>L, WS W>L, T2 W>L, WS W>L, T2 W>L, TS L>W, T3 L>W, T3 W>L, T4 W>L, T1 L>W, WS L>W, T2 W>L, WS W>L",
    }},
    {{
        "T1 W>L, T2 W>L, T2 L>W, T1 L>W, WS L>W, T3 W>L",
        "T1 W>L, WS W>L, T1 W>L, T2 W>L, T1 L>W, T3 L>W, T4 W>L",
    }},
    {{
        "T1 W>L, TS W>L, T2 L>W, T3 L>W, T3 W>L, WS W>L, T4 L>W, WS L>W, T3 L>W, WS W>L",
        "WS L>W, T3 L>W, TS L>W, T2 W>L, WS W>L, T3 L>W, WS L>W, T4 W>L, WS W>L",
    }},
    {{
        "T1 L>W, TS W>L, T4 W>L, WS W>L",
        "TS W>L, T2 W>L, T3 W>L, WS W>L, T4 W>L",
    }},
}};

constexpr ScriptTable<4, 3> last_man_standing_scripts{{
    {{
        "WS L>W, T3 L>W, CT L>W, T1 W>L, T2 W>L, C6 L, WS W>L, T2 W>L, CT W>L, T3 L>W, C6 W, T4 L>W, C8 W, "
        "T2 L>W, TS L>W, CT L>W, T2 W>L, T4 W>L",
        "T1 W>L, WS W>L, T2 W>L, T2 W>L, CT W>L, TS L>W, T3 L>W, C6 W, CT L>W, T3 W>L, C6 L, T4 W>L, C8 L, "
        "CT W>L, T1 L>W, CT L>W, T2 W>L",
        "T1 W>L, CT W>L, T1 L>W, T4 L>W, CT L>W, TS W>L, T3 W>L, C6 L, T4 W>L, CT W>L, WS L>W, C8 W, CT L>W",
    }},
    {{
        "T1 W>L, T2 W>L, C6 L, CT W>L, T2 L>W, T1 L>W, WS L>W, CT L>W, T3 W>L",
        "T1 W>L, WS W>L, T1 W>L, T2 W>L, C6 L, CT W>L, T1 L>W, C6 W, T3 L>W, CT L>W, T4 W>L",
        "T3 W>L, TS W>L, T4 W>L, T2 W>L, C6 L, CT W>L, T2 L>W, T3 L>W, CT L>W, T3 W>L",
    }},
    {{
        "T1 W>L, WS W>L, CT W>L, T2 L>W, T3 L>W, C6 W, CT L>W, T3 W>L, C6 L, CT W>L, T4 L>W, T3 L>W, C8 W, "
        "CT L>W",
        "WS L>W, T3 L>W, C6 W, CT L>W, T2 W>L, WS W>L, C6 L, CT W>L, T3 L>W, CT L>W, T4 W>L",
        "WS L>W, T3 L>W, CT L>W, T1 W>L, T2 W>L, T3 W>L, C6 L, T3 W>L, CT W>L, T3 L>W, T3 L>W, CT L>W",
    }},
    {{
        "T1 L>W, CT L>W, WS W>L, T4 W>L",
        "WS W>L, T2 W>L, T3 W>L, T4 W>L",
        "T3 W>L",
    }},
}};

}  // namespace

std::string death_match_script(int variant, int draw) { return pick(death_match_scripts, variant, draw); }

std::string last_man_standing_script(int variant, int draw) {
  return pick(last_man_standing_scripts, variant, draw);
}

}  // namespace flows

std::string flow_1v1_death_match(int16_t winner, int16_t loser) {
  return flows::tell_winner_flow(flows::death_match_script, 2, winner, loser);
}

std::string flow_1v1_last_man_standing(int16_t winner, int16_t loser) {
  return flows::tell_winner_flow(flows::last_man_standing_script, 3, winner, loser);
}

}  // namespace narration
