// The bodies of the matches of three and four sides, of 3 vs 3, 4 vs 4 and
// 5 vs 5 and of the handicap matches: every script as the game has it, the script
// each flow tells on each draw, the stated shape of every script (length,
// kinds, who is on top, the pins of an elimination in the booked order)
// checked whole, the rules every script keeps, an absent worker never named,
// and a few bodies kept whole in a golden file.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/records.h"
#include "core/text.h"
#include "narration/flows/flows.h"
#include "narration/flows/multi_scripts.h"
#include "narration/flows/script.h"
#include "tests/support/golden_files.h"
#include "tests/support/narration_fixture.h"
#include "tests/support/random_draws.h"

namespace test_multi_flows {
using namespace core;
using namespace narration;

namespace {

// ---- The scripts as written: script A, then script B ----

struct Written {
  // The flow's name exactly as flows::multi_flow_names() lists it; written_of looks scripts up by
  // this string, so a misspelling makes that lookup throw.
  std::string flow;
  // Script A, which draw 1 picks, then script B, which draw 2 picks. Each is a ", "-separated list
  // of spots: "CODE X>Y", or "DT X+Y>Z" for a double team, with letters standing for the flow's
  // workers.
  std::array<std::string, 2> scripts;
};

// The order of these entries must equal the order of flows::multi_flow_names(), because
// EveryScriptIsAsWritten compares the two name lists whole. `called` below must hold as many
// entries, since EachFlowTellsTheScriptOfItsDraw asserts equal sizes.
const std::vector<Written> written{
    {"flow_1v1v1_elimination",
     {
         "T1 W>L, T1 M>W, CT M>L, T3 L>M, T3 L>W, 2C L>W, T4 M>L, PW M>L, T1 M>W, T3 M>W, 2C M>W, CT M>W, T4 W>M",
         "T1 L>W, T1 L>M, CT L>W, T2 W>L, T3 M>W, NF M>W, T2 L>M, CT L>M, DT W+M>L, T4 W>L, PW W>L, T3 W>M, "
         "CT W>M, T4 M>W, 2C M>W, CT M>W, T3 W>M",
     }},
    {"flow_1v1v1_triangle",
     {
         "T1 W>L, T1 X>W, CT X>L, T3 L>X, T3 L>W, 2C L>W, T4 X>L, NF X>L, CT X>L, T3 L>X, T4 W>L",
         "T1 L>W, T1 L>X, CT L>W, T2 W>L, T3 X>W, NF X>W, T2 L>X, CT L>X, DT W+X>L, T4 W>L, T1 X>W, CT X>W, "
         "T2 W>L",
     }},
    {"flow_1v1v1_hardcore",
     {
         "T1 W>L, WS X>W, CT X>L, T3 L>X, T3 L>W, 2C L>W, T4 X>L, NF X>L, CT X>L, WS L>X, T4 W>L",
         "T1 L>W, T1 L>X, CT L>W, WS W>L, T3 X>W, NF X>W, T2 L>X, CT L>X, DT W+X>L, T4 W>L, WS X>W, CT X>W, "
         "T2 W>L",
     }},
    {"flow_1v1v1_cage",
     {
         "T1 W>L, CW X>W, CT X>L, T3 L>X, T3 L>W, CF L>W, T4 X>L, CT X>L, CW L>X, T4 W>L",
         "T1 L>W, T1 L>X, CT L>W, CW W>L, T3 X>W, CF X>W, T2 L>X, CT L>X, DT W+X>L, T4 W>L, CW X>W, CT X>W, "
         "T2 W>L",
     }},
    {"flow_2v2v2_elimination",
     {
         "T1 W2>M, T2 W2>M, TG W2>L2, T2 L2>M, 2C L2>M, CT L2>M, TG M>M2, DT M2+M>L2, TG L2>L, T1 L>M2, T3 L>M2, "
         "TG M2>W, T2 L>W, CT L>W, T4 W>L, PW W>L, T3 M2>W, T4 M2>W, NF M2>W, TG M2>M, DT M+M2>W, 2C M>W, CT M>W, "
         "TG W>W2, T4 W2>M, T3 W2>M, TG W2>W",
         "T2 M>L2, T1 M>L2, TG M>M2, T2 M2>L2, T3 M2>L2, TG M2>M, DT M+M2>L2, NF M>L2, TG L2>L, T2 L>M, 2C L>M, "
         "TG M>W, T1 W>L, TG L>M2, T3 W>M2, TG W>W2, T4 W2>M2, NF W2>M2, TG W2>L, T1 L>M2, CT L>M2, T3 M2>L, "
         "PW M2>L, T1 M2>W2, T2 M2>W2, TG M2>M, T4 M>W2, CT M>W2, TG W2>W, T3 W>M",
     }},
    {"flow_2v2v2_triangle",
     {
         "T1 W2>X1, T2 W2>X1, TG W2>L2, T2 L2>X1, 2C L2>X1, CT L2>X1, TG X1>X2, DT X2+X1>L2, TG L2>L, T1 L>X2, "
         "T3 L>X2, TG X2>W, T2 L>W, CT L>W",
         "T2 X1>L2, T1 X1>L2, TG X1>X2, T2 X2>L2, T3 X2>L2, TG X2>X1, DT X1+X2>L2, NF X1>L2, TG L2>L, T2 L>X1, "
         "2C L>X1, TG X1>W, T1 W>L, TG L>X2, T3 W>X2, TG W>W2, T4 W2>X2, NF W2>X2, TG X2>L, T3 L>W2, 2C L>W2, "
         "TG W2>W, T4 W>L",
     }},
    {"flow_2v2v2_ladder",
     {
         "T2 W>B, T3 W2>A, LS W>A2, T3 B2>W2, T3 W>B2, DT A+A2>W, T4 A2>W2, T3 A>B, LS B2>A, T2 B2>A2, T4 W>B2, "
         "T2 W2>A, T4 W2>A2",
         "T4 A>W, T4 A2>B, DT A+A2>W2, T1 B2>A, LS B2>A2, T3 W2>B2, DT W+W2>B, T3 A>W, LS W2>A, T4 B2>W2, CT B2>W, "
         "LS W>B, T4 W2>A",
     }},
    {"flow_2v2v2_tlc",
     {
         "T2 W>B, T3 W2>A, TS W2>A, LS W>A2, T3 B2>W2, T3 W>B2, WS W>B2, DT A+A2>W, T4 A2>W2, T3 A>B, LS B2>A, "
         "T2 B2>A2, TS B2>A2, T4 W>B2, T2 W2>A, T4 W2>A2",
         "T4 A>W, WS A2>W, T4 A2>B, DT A+A2>W2, T1 B2>A, LS B2>A2, TS B2>A2, T3 W2>B2, DT W+W2>B, T3 A>W, LS W2>A, "
         "T4 B2>W2, WS B2>W2, TE B2>W2, CT B2>W, LS W>B, T4 W2>A",
     }},
    {"flow_1v1v1v1_elimination",
     {
         "T1 W>M, T2 W>M, 2C W>M, CT W>M, TG M>N, T2 N>W, RB N>W, T4 N>W, NR N>W, T2 N>W, CT N>W, TG W>L, T3 L>N, "
         "T2 L>N, CT L>N, T2 N>L, T4 N>L, PW N>L, T1 M>N, T2 M>N, 2C M>N, T3 M>N, NF M>N, CT M>N, T4 N>M, TG N>W, "
         "T4 W>M, PW W>M, T1 W>N, CT W>N, T3 N>W, NF N>W, CT N>W, T2 W>N",
         "T2 L>N, T1 L>N, 2C L>N, TG L>M, T2 M>N, T4 M>N, NF M>N, TG M>W, T2 W>N, TG N>L, T1 L>W, CT L>W, T4 W>L, "
         "PW W>L, T2 N>W, T3 N>W, 2C N>W, T2 N>W, TG W>M, T2 M>N, T2 M>N, CT M>N, T2 N>M, T4 N>M, PW N>M, T3 N>W, "
         "T4 N>W, NF N>W, CT N>W",
     }},
    {"flow_1v1v1v1_four_corners",
     {
         "T1 W>X1, T2 W>X1, 2C W>X1, CT W>X1, TG X1>X2, T2 X2>W, RB X2>W, T4 X2>W, NR X2>W, T2 X2>W, CT X2>W, "
         "TG W>L, T3 L>X2, T2 L>X2, CT L>X2, T2 X2>L, T4 X2>L, TG X2>W, T2 W>L, T4 W>L",
         "T2 L>X2, T1 L>X2, 2C L>X2, T3 L>X2, CT L>X2, T2 X2>L, 2C X2>L, T3 X2>L, 2C X2>L, CT X2>L, T1 L>X1, "
         "TG L>X1, T2 X1>X2, T3 X1>X2, T2 X1>X2, T4 X1>X2, NF X1>X2, TG X1>W, T2 W>X2, T4 W>X2, 2C W>X2, T2 W>X2, "
         "2C W>X2, T3 W>X2, NF W>X2, TG X2>L, T3 L>W, T2 L>W, T1 L>W, CT L>W, T4 W>L",
     }},
    {"flow_2v2v2v2_elimination",
     {
         "T1 L>N, T2 L>N, TG L>L2, T1 L2>N, 2C L2>N, CT L2>N, TG N>W, T2 W>L2, T3 W>L2, TG W>W2, DT W+W2>L2, "
         "2C W2>L2, CT W2>L2, T1 L2>W2, TG L2>M2, T2 M2>W2, 2C M2>W2, TG W2>L2, T1 L2>M2, CT L2>M2, T3 M2>L2, "
         "PW M2>L2, T1 N2>M2, T4 N2>M2, NF N2>M2, TG N2>W, T2 W>M2, TG W>N, T3 N>M2, T4 N>M2, PW N>M2, T4 W2>N, "
         "NF W2>N, T2 W2>N, CT W2>N, T2 N>W2, 2C N>W2, TG N>N2, DT N+N2>W2, NF N2>W2, T2 N2>W2, CT N2>W2, TG W2>W, "
         "T3 W>N2, T4 W>N2",
         "T2 N2>W, T3 N2>W, TG N2>L2, T2 L2>W, T1 L2>W, TG L2>L, T1 L>W, T2 L>W, CT L>W, T2 W>L, TG W>W2, T4 W2>L, "
         "PW W2>L, T2 M>W2, T4 M>W2, NF M>W2, TG M>M2, DT M+M2>W2, T3 M2>W2, NF M2>W2, CT M2>W2, TG W2>N, T2 N>M2, "
         "T4 N>M2, TG N>N2, DT N+N2>M2, PW N2>M2, T2 N2>W, T3 N2>W, CT N2>W, T2 W>N2, T3 W>N2, 2C W>N2, TG W>W2, "
         "T3 W2>N2, CT W2>N2, TG N2>N, T4 N>W2, NF N>W2, T2 N>W2, CT N>W2, T1 W2>N",
     }},
    {"flow_2v2v2v2_tlc",
     {
         "T2 W>A, T3 W>A, CT W>A, T3 W2>B, CT W2>B, T2 B>W2, LS C2>B2, T4 C2>B2, T1 A>B2, T2 A>B2, TS A>B2, "
         "T3 C>W, WS C>W, T1 A2>B, LS A2>B, TS B2>C2, T4 B2>C2, TS W>C, DT A+A2>B, T4 W2>B2, LS W>A2",
         "T1 C2>A2, TS A>B, T3 A>B, LS W>C, T2 A2>W2, T3 A2>W2, WS B2>C, T2 B2>C, DT C+C2>A, TS C>A2, T3 C2>A2, "
         "T3 B>C2, T4 B>C, LS W2>B, TS W>A",
     }},
    {"flow_3v3_tag",
     {
         "T1 W>L, T2 W>L, TG W>W3, T2 W3>L, T3 W3>L, 2C W3>L, TG W3>W2, DT W3+W2>L, T2 W2>L, CT W2>L, T2 L>W2, "
         "TG L>L2, T2 L2>W2, T4 L2>W2, NF L2>W2, T2 L2>W2, TG L2>L3, T1 L3>W2, T2 L3>W2, CT L3>W2, TG W2>W, "
         "T2 W>L3, TG L3>L, T1 L>W, CT L>W",
         "T1 L>W, T2 L>W, TG L>L3, T2 L3>W, T3 L3>W, 2C L3>W, TG L3>L2, DT L3+L2>W, T2 L2>W, CT L2>W, T2 W>L2, "
         "TG W>W2, T2 W2>L2, T4 W2>L2, NF W2>L2, T2 W2>L2, TG W2>W3, T1 W3>L2, T2 W3>L2, CT W3>L2, TG L2>L, "
         "T2 L>W3, TG W3>W, T1 W>L, T3 W>L",
     }},
    {"flow_4v4_tag",
     {
         "T1 W3>L2, T2 W3>L2, TG W3>W2, T1 W2>L2, TG L2>L4, T1 W2>L4, TG W2>W4, DT W2+W4>L4, T3 W4>L4, 2C W4>L4, "
         "TG W4>W, T2 W>L4, T3 W>L4, TG W>W3, T4 W3>L4, NF W3>L4, CT W3>L4, TG L4>L, T2 L>W3, T3 L>W3, 2C L>W3, "
         "TG L>L3, DT L+L3>W3, 2C L3>W2, T4 L3>W2, NF L3>W2, CT L3>W2, T2 W2>L3, TG W2>W, T3 W>L3, CT W>L3, "
         "TG L3>L, DT L3+L>W, 2C L>W, CT L>W, T3 W>L",
         "T1 L3>W2, T2 L3>W2, TG L3>L2, T1 L2>W2, TG W2>W4, T1 L2>W4, TG L2>L4, DT L2+L4>W4, T3 L4>W4, 2C L4>W4, "
         "TG L4>L, T2 L>W4, T3 L>W4, TG L>L3, T4 L3>W4, NF L3>W4, CT L3>W4, TG W4>W, T2 W>L3, T3 W>L3, 2C W>L3, "
         "TG W>W3, DT W+W3>L3, 2C W3>L2, T4 W3>L2, NF W3>L2, CT W3>L2, T2 L2>W3, TG L2>L, T3 L>W3, CT L>W3, "
         "TG W3>W, DT W3+W>L, T4 W>L",
     }},
    {"flow_4v4_team_cage",
     {
         "T1 W3>L2, T2 W3>L2, T1 W4>L2, T3 W2>L2, CW W2>L2, T1 W4>L2, T1 W4>L4, T3 W4>L4, CW W4>L4, T2 W>L4, "
         "T3 W>L4, T4 W3>L4, CW W3>L4, CT W3>L4, T2 L>W3, T3 L>W3, CW L>W3, DT L+L3>W3, CW L3>W4, T4 L3>W4, "
         "CW L3>W4, T2 L2>W4, T3 L2>W4, DT L3+L2>W4, CT L3>W4, T2 W4>L3, T3 W>L3, CT W>L3, DT L3+L>W, CW L>W, "
         "CT L>W, T3 W>L",
         "T1 L3>W2, T2 L3>W2, T1 L2>W2, T1 L2>W4, DT L2+L4>W4, T1 L2>W4, T2 L2>W4, CW L2>W4, DT L4+L2>W4, "
         "T3 L4>W4, CW L4>W4, T2 L>W4, T3 L>W4, T4 L3>W4, CW L3>W4, CT L3>W4, T2 W>L3, T3 W>L3, CW W>L3, "
         "DT W+W3>L3, CW W3>L2, T4 W3>L2, CW W3>L2, CT W3>L2, T2 L2>W3, T3 L>W3, CT L>W3, T2 W2>L, T3 W2>L, "
         "T4 W2>L, DT W2+W>L, T4 W>L",
     }},
    {"flow_5v5_tag",
     {
         "T1 W3>L5, T2 W3>L5, TG W3>W5, T1 W5>L5, TG W5>W2, T3 W2>L5, 2C W2>L5, TG W2>W5, T1 W5>L5, TG L5>L4, "
         "T1 W5>L4, TG W5>W4, DT W5+W4>L4, T3 W4>L4, 2C W4>L4, TG W4>W, T2 W>L4, T3 W>L4, TG W>W3, T4 W3>L4, "
         "NF W3>L4, CT W3>L4, TG L4>L, T2 L>W3, T3 L>W3, 2C L>W3, TG L>L3, DT L+L3>W3, 2C L3>W5, T4 L3>W5, "
         "NF L3>W5, TG L3>L2, T2 L2>W5, T3 L2>W5, TG L2>L3, DT L3+L2>W5, CT L3>W5, T2 W5>L3, TG W5>W, T3 W>L3, "
         "CT W>L3, TG L3>L, DT L3+L>W, 2C L>W, CT L>W, T3 W>L",
         "T1 L3>W5, T2 L3>W5, TG L3>L5, T1 L5>W5, TG W5>W4, T1 L5>W4, TG L5>L4, DT L5+L4>W4, TG L4>L2, T1 L2>W4, "
         "T2 L2>W4, 2C L2>W4, TG L2>L4, DT L4+L2>W4, T3 L4>W4, 2C L4>W4, TG L4>L, T2 L>W4, T3 L>W4, TG L>L3, "
         "T4 L3>W4, NF L3>W4, CT L3>W4, TG W4>W, T2 W>L3, T3 W>L3, 2C W>L3, TG W>W3, DT W+W3>L3, 2C W3>L5, "
         "T4 W3>L5, NF W3>L5, CT W3>L5, T2 L5>W3, TG L5>L, T3 L>W3, CT L>W3, TG W3>W2, T2 W2>L, T3 W2>L, T4 W2>L, "
         "TG W2>W, DT W2+W>L, T4 W>L",
     }},
    {"flow_5v5_team_cage",
     {
         "T1 W3>L5, T2 W3>L5, T1 W5>L5, T3 W2>L5, CW W2>L5, T1 W5>L5, T1 W5>L4, DT W5+W4>L4, T3 W4>L4, CW W4>L4, "
         "T2 W>L4, T3 W>L4, T4 W3>L4, CW W3>L4, CT W3>L4, T2 L>W3, T3 L>W3, CW L>W3, DT L+L3>W3, CW L3>W5, "
         "T4 L3>W5, CW L3>W5, T2 L2>W5, T3 L2>W5, DT L3+L2>W5, CT L3>W5, T2 W5>L3, T3 W>L3, CT W>L3, DT L3+L>W, "
         "CW L>W, CT L>W, T3 W>L",
         "T1 L3>W5, T2 L3>W5, T1 L5>W5, T1 L5>W4, DT L5+L4>W4, T1 L2>W4, T2 L2>W4, CW L2>W4, DT L4+L2>W4, "
         "T3 L4>W4, CW L4>W4, T2 L>W4, T3 L>W4, T4 L3>W4, CW L3>W4, CT L3>W4, T2 W>L3, T3 W>L3, CW W>L3, "
         "DT W+W3>L3, CW W3>L5, T4 W3>L5, CW W3>L5, CT W3>L5, T2 L5>W3, T3 L>W3, CT L>W3, T2 W2>L, T3 W2>L, "
         "T4 W2>L, DT W2+W>L, T4 W>L",
     }},
    {"flow_handicap_1v2_single_wins",
     {
         "T1 S>A, T2 S>B, T3 S>B, 2C S>B, T2 S>A, CT S>A, DT A+B>S, T2 B>S, T3 A>S, DT B+A>S, 2C B>S, T4 A>S, "
         "NF A>S, T1 S>A, T2 B>S, DT B+A>S, 2C B>S, T1 A>S, CT A>S, CT B>S, T4 S>B",
         "T1 B>S, T2 A>S, DT A+B>S, 2C A>S, T4 B>S, NF B>S, DT B+A>S, CT S>B, T3 S>A, NF S>A, CT S>B, T2 B>S, "
         "DT B+A>S, 2C B>S, CT B>S, T4 S>A",
     }},
    {"flow_handicap_1v2_pair_wins",
     {
         "T1 S>B, T2 S>A, T3 S>A, 2C S>A, T2 S>B, CT S>B, DT B+A>S, T2 A>S, T3 B>S, DT A+B>S, 2C A>S, T4 B>S, "
         "NF B>S, T1 S>B, T2 A>S, DT A+B>S, 2C A>S, T1 B>S, CT B>S, CT A>S, T4 S>A, NF S>A, T3 A>S, DT B+A>S",
         "T1 A>S, T2 B>S, DT B+A>S, 2C B>S, T4 A>S, NF A>S, DT A+B>S, CT S>A, T3 S>B, NF S>B, CT S>A, T2 A>S, "
         "DT A+B>S, 2C A>S, CT A>S, T4 S>B, 2C S>B, CT S>A, T3 A>S, T3 B>S",
     }},
    {"flow_handicap_2v3_pair_wins",
     {
         "T1 L>W, T2 L>W, TG L>L2, DT L+L2>W, 2C L2>W, CT L2>W, T3 W>L2, TG W>W2, T4 W2>L2, NF W2>L2, T1 W2>L2, "
         "CT W2>L2, TG L2>L, T2 L>W2, TG L>L3, DT L3+L>W2, 2C L3>W2, T3 L3>W2, 2C L3>W2, CT L3>W2, T1 W2>L3, "
         "CT W2>L3, TG L3>L2, T1 L2>W2, T2 L2>W2, 2C L2>W2, T4 L2>W2, NF L2>W2, TG L2>L3, DT L2+L3>W2, T2 L3>W2, "
         "CT L3>W2, TG W2>W, T3 W>L3, TG L3>L2, T2 W>L2, T3 W>L2, TG L2>L, T2 W>L, CT W>L, T4 L>W, NF L>W, CT L>W, "
         "TG W>W2, T2 W2>L, T3 W2>L, TG W2>W, DT W+W2>L",
         "T2 L2>W2, T2 L2>W2, CT L2>W2, T4 W2>L2, TG L2>L, T1 W2>L, T3 W2>L, 2C W2>L, CT W2>L, TG L>L3, "
         "DT L3+L>W2, T1 L3>W2, T2 L3>W2, 2C L3>W2, T3 L3>W2, NF L3>W2, T4 L3>W2, NF L3>W2, TG L3>L, DT L+L3>W2, "
         "2C L>W2, T1 L>W2, CT L>W2, T3 W2>L, TG W2>W, DT W+W2>L, T3 W>L, 2C W>L, TG L>L2, T1 W>L2, T3 W>L2, "
         "NF W>L2, CT W>L2, TG L2>L3, DT L2+L3>W, T2 L3>W, 2C L3>W, TG L3>L, T3 L>W, T4 L>W, CT L>W, T4 W>L",
     }},
    {"flow_handicap_2v3_trio_wins",
     {
         "T1 W>L, T2 W>L, TG W>W2, DT W+W2>L, 2C W2>L, CT W2>L, T3 L>W2, TG L>L2, T4 L2>W2, NF L2>W2, T1 L2>W2, "
         "CT L2>W2, TG W2>W, T2 W>L2, TG W>W3, DT W3+W>L2, 2C W3>L2, T3 W3>L2, 2C W3>L2, CT W3>L2, T1 L2>W3, "
         "CT L2>W3, TG W3>W2, T1 W2>L2, T2 W2>L2, 2C W2>L2, T4 W2>L2, NF W2>L2, TG W2>W3, DT W2+W3>L2, T2 W3>L2, "
         "CT W3>L2, TG L2>L, T3 L>W3, TG W3>W2, T2 L>W2, T3 L>W2, TG W2>W, T2 L>W, CT L>W, T4 W>L, NF W>L, CT W>L, "
         "TG L>L2, T2 L2>W, T3 L2>W, TG L2>L, DT L+L2>W, CT L>W",
         "T2 W2>L2, T2 W2>L2, CT W2>L2, T4 L2>W2, TG W2>W, T1 L2>W, T3 L2>W, 2C L2>W, CT L2>W, TG W>W3, "
         "DT W3+W>L2, T1 W3>L2, T2 W3>L2, 2C W3>L2, T3 W3>L2, NF W3>L2, T4 W3>L2, NF W3>L2, TG W3>W, DT W+W3>L2, "
         "2C W>L2, T1 W>L2, CT W>L2, T3 L2>W, TG L2>L, DT L+L2>W, T3 L>W, 2C L>W, TG W>W2, T1 L>W2, T3 L>W2, "
         "NF L>W2, CT L>W2, TG W2>W3, DT W2+W3>L, T2 W3>L, 2C W3>L, TG W3>W, T3 W>L, T4 W>L, CT W>L, T4 L>W, "
         "NF L>W, CT L>W, T3 W>L",
     }},
};

// ---- The shape of each script, stated in a line of its own ----
// "n spots: kinds; on top: side count, ...; pins PW X>Y (spot k), ...;
// opens spot, closes spot"

const std::vector<Written> stated_shapes{
    {"flow_1v1v1_elimination",
     {
         "13 spots: T1x3 T3x3 T4x2 CTx2 2Cx2 PWx1; on top: W 3, L 4, M 6; pins PW M>L (spot 8); opens T1 W>L, "
         "closes T4 W>M",
         "17 spots: T1x2 T2x2 T3x3 T4x2 CTx4 2Cx1 NFx1 PWx1 DTx1; on top: W 8, L 3, M 6; pins PW W>L (spot 11); "
         "opens T1 L>W, closes T3 W>M",
     }},
    {"flow_1v1v1_triangle",
     {
         "11 spots: T1x2 T3x3 T4x2 CTx2 2Cx1 NFx1; on top: W 2, L 6, X 3; opens T1 W>L, closes T4 W>L",
         "13 spots: T1x3 T2x3 T3x1 T4x1 CTx3 NFx1 DTx1; on top: W 6, L 3, X 4; opens T1 L>W, closes T2 W>L",
     }},
    {"flow_1v1v1_hardcore",
     {
         "11 spots: T1x1 T3x2 T4x2 CTx2 2Cx1 NFx1 WSx2; on top: W 2, L 6, X 3; opens T1 W>L, closes T4 W>L",
         "13 spots: T1x2 T2x2 T3x1 T4x1 CTx3 NFx1 DTx1 WSx2; on top: W 6, L 3, X 4; opens T1 L>W, closes T2 W>L",
     }},
    {"flow_1v1v1_cage",
     {
         "10 spots: T1x1 T3x2 T4x2 CTx2 CWx2 CFx1; on top: W 2, L 5, X 2; opens T1 W>L, closes T4 W>L",
         "13 spots: T1x2 T2x2 T3x1 T4x1 CTx3 DTx1 CWx2 CFx1; on top: W 6, L 3, X 3; opens T1 L>W, closes T2 W>L",
     }},
    {"flow_2v2v2_elimination",
     {
         "27 spots: T1x2 T2x3 T3x3 T4x3 CTx3 2Cx2 NFx1 PWx1 DTx2 TGx7; on top: W 8, L 5, M 7; pins PW W>L (spot "
         "16); opens T1 W2>M, closes TG W2>W",
         "30 spots: T1x4 T2x4 T3x4 T4x2 CTx2 2Cx1 NFx2 PWx1 DTx1 TGx9; on top: W 6, L 3, M 12; pins PW M2>L (spot "
         "23); opens T2 M>L2, closes T3 W>M",
     }},
    {"flow_2v2v2_triangle",
     {
         "14 spots: T1x2 T2x3 T3x1 CTx2 2Cx1 DTx1 TGx4; on top: W 3, L 5, X 2; opens T1 W2>X1, closes CT L>W",
         "23 spots: T1x2 T2x3 T3x3 T4x2 2Cx2 NFx2 DTx1 TGx8; on top: W 5, L 4, X 6; opens T2 X1>L2, closes T4 W>L",
     }},
    {"flow_2v2v2_ladder",
     {
         "13 spots: T2x3 T3x4 T4x3 DTx1 LSx2; on top: W 7, A 3, B 3; opens T2 W>B, closes T4 W2>A2",
         "13 spots: T1x1 T3x2 T4x4 CTx1 DTx2 LSx3; on top: W 6, A 4, B 3; opens T4 A>W, closes T4 W2>A",
     }},
    {"flow_2v2v2_tlc",
     {
         "16 spots: T2x3 T3x4 T4x3 DTx1 LSx2 TSx2 WSx1; on top: W 9, A 3, B 4; opens T2 W>B, closes T4 W2>A2",
         "17 spots: T1x1 T3x2 T4x4 CTx1 DTx2 LSx3 TSx1 TEx1 WSx2; on top: W 6, A 5, B 5; opens T4 A>W, closes T4 "
         "W2>A",
     }},
    {"flow_1v1v1v1_elimination",
     {
         "34 spots: T1x3 T2x7 T3x3 T4x4 CTx6 2Cx2 NFx2 PWx2 TGx3 RBx1 NRx1; on top: W 9, L 2, M 6, N 13; pins PW "
         "N>L (spot 18), PW W>M (spot 28); opens T1 W>M, closes T2 W>N",
         "29 spots: T1x2 T2x8 T3x2 T4x4 CTx3 2Cx2 NFx2 PWx2 TGx4; on top: W 5, L 4, M 5, N 11; pins PW W>L (spot "
         "14), PW N>M (spot 25); opens T2 L>N, closes CT N>W",
     }},
    {"flow_1v1v1v1_four_corners",
     {
         "20 spots: T1x1 T2x6 T3x1 T4x3 CTx3 2Cx1 TGx3 RBx1 NRx1; on top: W 6, L 2, X 8; opens T1 W>X1, closes T4 "
         "W>L",
         "31 spots: T1x3 T2x7 T3x5 T4x3 CTx3 2Cx5 NFx2 TGx3; on top: W 9, L 9, X 10; opens T2 L>X2, closes T4 W>L",
     }},
    {"flow_2v2v2v2_tlc",
     {
         "21 spots: T1x2 T2x3 T3x3 T4x3 CTx2 DTx1 LSx3 TSx3 WSx1; on top: W 6, A 7, B 4, C 4; opens T2 W>A, "
         "closes LS W>A2",
         "15 spots: T1x1 T2x2 T3x4 T4x1 DTx1 LSx2 TSx3 WSx1; on top: W 3, A 4, B 4, C 4; opens T1 C2>A2, closes "
         "TS W>A",
     }},
    {"flow_3v3_tag",
     {
         "25 spots: T1x3 T2x8 T3x1 T4x1 CTx3 2Cx1 NFx1 DTx1 TGx6; on top: W 10, L 9; opens T1 W>L, closes CT L>W",
         "25 spots: T1x3 T2x8 T3x2 T4x1 CTx2 2Cx1 NFx1 DTx1 TGx6; on top: W 10, L 9; opens T1 L>W, closes T3 W>L",
     }},
    {"flow_4v4_tag",
     {
         "36 spots: T1x3 T2x4 T3x5 T4x2 CTx4 2Cx4 NFx2 DTx3 TGx9; on top: W 16, L 11; opens T1 W3>L2, closes T3 "
         "W>L",
         "34 spots: T1x3 T2x4 T3x4 T4x3 CTx3 2Cx3 NFx2 DTx3 TGx9; on top: W 11, L 14; opens T1 L3>W2, closes T4 "
         "W>L",
     }},
    {"flow_4v4_team_cage",
     {
         "32 spots: T1x4 T2x5 T3x7 T4x2 CTx4 DTx3 CWx7; on top: W 18, L 14; opens T1 W3>L2, closes T3 W>L",
         "32 spots: T1x4 T2x6 T3x5 T4x4 CTx3 DTx4 CWx6; on top: W 14, L 18; opens T1 L3>W2, closes T4 W>L",
     }},
    {"flow_5v5_tag",
     {
         "46 spots: T1x4 T2x5 T3x7 T4x2 CTx4 2Cx5 NFx2 DTx4 TGx13; on top: W 19, L 14; opens T1 W3>L5, closes T3 "
         "W>L",
         "44 spots: T1x4 T2x6 T3x5 T4x4 CTx3 2Cx4 NFx2 DTx4 TGx12; on top: W 14, L 18; opens T1 L3>W5, closes T4 "
         "W>L",
     }},
    {"flow_5v5_team_cage",
     {
         "33 spots: T1x4 T2x5 T3x7 T4x2 CTx4 DTx4 CWx7; on top: W 19, L 14; opens T1 W3>L5, closes T3 W>L",
         "32 spots: T1x4 T2x6 T3x5 T4x4 CTx3 DTx4 CWx6; on top: W 14, L 18; opens T1 L3>W5, closes T4 W>L",
     }},
    {"flow_handicap_1v2_single_wins",
     {
         "21 spots: T1x3 T2x4 T3x2 T4x2 CTx3 2Cx3 NFx1 DTx3; on top: S 9, pair 12; opens T1 S>A, closes T4 S>B",
         "16 spots: T1x1 T2x2 T3x1 T4x2 CTx3 2Cx2 NFx2 DTx3; on top: S 4, pair 12; opens T1 B>S, closes T4 S>A",
     }},
    {"flow_handicap_1v2_pair_wins",
     {
         "24 spots: T1x3 T2x4 T3x3 T4x2 CTx3 2Cx3 NFx2 DTx4; on top: S 10, pair 14; opens T1 S>B, closes DT B+A>S",
         "20 spots: T1x1 T2x2 T3x3 T4x2 CTx4 2Cx3 NFx2 DTx3; on top: S 5, pair 15; opens T1 A>S, closes T3 B>S",
     }},
    {"flow_handicap_2v3_pair_wins",
     {
         "48 spots: T1x4 T2x7 T3x5 T4x3 CTx7 2Cx4 NFx3 DTx4 TGx11; on top: W 16, L 21; opens T1 L>W, closes DT "
         "W+W2>L",
         "42 spots: T1x4 T2x4 T3x6 T4x4 CTx5 2Cx5 NFx3 DTx4 TGx7; on top: W 15, L 20; opens T2 L2>W2, closes T4 "
         "W>L",
     }},
    {"flow_handicap_2v3_trio_wins",
     {
         "49 spots: T1x4 T2x7 T3x5 T4x3 CTx8 2Cx4 NFx3 DTx4 TGx11; on top: W 22, L 16; opens T1 W>L, closes CT "
         "L>W",
         "45 spots: T1x4 T2x4 T3x7 T4x4 CTx6 2Cx5 NFx4 DTx4 TGx7; on top: W 22, L 16; opens T2 W2>L2, closes T3 "
         "W>L",
     }},
    {"flow_2v2v2v2_elimination",
     {
         "45 spots; pins PW M2>L2 (spot 22), PW N>M2 (spot 31); opens T1 L>N, closes T4 W>N2",
         "42 spots; pins PW W2>L (spot 13), PW N2>M2 (spot 27); opens T2 N2>W, closes T1 W2>N",
     }},
};

// ---- Reading a script ----

struct Spot {
  // The spot kind: everything before the first blank, e.g. "T1", "2C" or "DT". It keys the kind
  // counts of a Shape and picks the rule checks applied to the spot.
  std::string code;
  // A double team has three letters here, the two attackers then the victim, because spots_of
  // turns its '+' into '>' before splitting.
  std::vector<std::string> workers;  // in argument order
  // The spot exactly as written. It is kept so that opens, closes and pins can be compared as text
  // with the stated lines.
  std::string text;
};

// Returns every piece between separators, empty pieces included, so an input holding no separator
// gives one piece. Example: split("T1 W>L, CT M>L", ", ") gives {"T1 W>L", "CT M>L"}.
std::vector<std::string> split(const std::string& s, const std::string& by) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  while (true) {
    // The search starts at `at`, which is just past the previous separator, so pieces never
    // overlap.
    const auto end = s.find(by, at);
    // When no separator is left, npos as the length takes the rest of the string as the last
    // piece.
    parts.push_back(s.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) return parts;
    // The cursor moves on by the separator's full length, so multi-character separators such as ",
    // " or "; " are skipped whole.
    at = end + by.size();
  }
}

// Reads a script into spots, assuming each spot has one blank between its code and its letters.
// Example: "DT W+M>L" gives code "DT", workers {W, M, L} and text "DT W+M>L".
std::vector<Spot> spots_of(const std::string& script) {
  std::vector<Spot> spots;
  for (const std::string& text : split(script, ", ")) {
    const auto blank = text.find(' ');
    Spot spot{text.substr(0, blank), {}, text};
    std::string letters = text.substr(blank + 1);
    // With the pair's '+' turned into '>', one split on '>' yields both attackers and the victim
    // in argument order.
    std::replace(letters.begin(), letters.end(), '+', '>');
    spot.workers = split(letters, ">");
    spots.push_back(spot);
  }
  return spots;
}

// A linear search over `written`. A flow with no scripts throws logic_error, so a test that names
// an unknown flow fails loudly instead of comparing against nothing.
const Written& written_of(const std::string& flow) {
  for (const Written& d : written)
    if (d.flow == flow) return d;
  throw std::logic_error("no scripts for " + flow);
}

// Because rfind is started at position 0, it can only match there, so this is a prefix test:
// starts("flow_4v4_tag", "flow_4v4") is true.
bool starts(const std::string& flow, const std::string& prefix) { return flow.rfind(prefix, 0) == 0; }

// The side a worker stands on: a team goes by its first letter (W2 is on W's
// side, X1 and X2 on X's); in the handicap "1 vs 2" the two are one side.
std::string side_of(const std::string& flow, const std::string& letter) {
  // In a 1 vs 2 handicap, A and B share one side, so every letter but S counts toward "pair" in
  // the on-top tallies and the rule checks.
  if (starts(flow, "flow_handicap_1v2") && letter != "S") return "pair";
  // Trailing digits are stripped, so "W2" gives "W" and "X1" gives "X". A letter with no digits,
  // such as "L", stays as it is.
  std::string side = letter;
  while (!side.empty() && std::isdigit(static_cast<unsigned char>(side.back()))) side.pop_back();
  return side;
}

// The worker on top in a spot: an attacker, a pinner or the one who counters;
// nobody in a tag, a failed table spot, a failed climb or a referee bump.
std::string on_top(const Spot& s) {
  // In a counter, the second worker named comes out on top, so "CT M>L" counts for L.
  if (s.code == "CT") return s.workers[1];
  // Tags, "TE" and "CF" spots and referee bumps leave nobody on top. They count toward no side's
  // tally, and they never change who was last on top.
  if (s.code == "TG" || s.code == "TE" || s.code == "CF" || s.code == "RB") return "";
  // Every other spot counts its first worker, and for a double team that is the first attacker
  // alone, so each spot counts at most once.
  return s.workers[0];
}

// A script's summary in a form that compares whole between what shape_of reads and what
// shape_stated parses.
struct Shape {
  // The number of spots; `kinds` counts spots by code, and `on_top` counts by side how many spots
  // have someone on top.
  int spots = 0;
  std::map<std::string, int> kinds, on_top;
  // Each pin is listed with its 1-based place in the script, in script order.
  std::vector<std::string> pins;  // "PW M>L (spot 8)"
  // The first and last spots, as written.
  std::string opens, closes;
};

// The shape a script has.
Shape shape_of(const std::string& flow, const std::string& script) {
  // shape_of reads the shape that a script really has, for comparison with the shape its stated
  // line claims.
  Shape shape;
  const std::vector<Spot> spots = spots_of(script);
  shape.spots = static_cast<int>(spots.size());
  // k is zero-based, and the pin label adds one. Example: in script A of flow_1v1v1_elimination,
  // "PW M>L" is the eighth spot, so it is recorded as "PW M>L (spot 8)", as stated.
  for (std::size_t k = 0; k < spots.size(); ++k) {
    const Spot& s = spots[k];
    ++shape.kinds[s.code];
    // A spot with nobody on top is skipped, so no empty side key ever enters the map. A key like
    // that would make the map differ from the stated one.
    if (!on_top(s).empty()) ++shape.on_top[side_of(flow, on_top(s))];
    if (s.code == "PW") shape.pins.push_back(s.text + " (spot " + std::to_string(k + 1) + ")");
  }
  // Even an empty script gives one (empty) spot through split, so front() and back() always have
  // an element to read.
  shape.opens = spots.front().text;
  shape.closes = spots.back().text;
  return shape;
}

// The shape a line states; what it leaves out stays empty.
Shape shape_stated(const std::string& cell) {
  // Parts left unstated stay empty or zero. The caller compares kinds and on_top only when they
  // are stated, but it always compares pins, opens and closes.
  Shape shape;
  // A stated line is read part by part, split on "; ", and each part is recognised by its opening
  // words.
  for (const std::string& part : split(cell, "; ")) {
    // The " spots" check runs first. A pins part holds "(spot 8)", which contains " spot" but not
    // " spots", so it is never taken for a count.
    if (part.find(" spots") != std::string::npos) {
      // stoi reads only the leading number: "13 spots: T1x3 ..." gives 13.
      shape.spots = std::stoi(part);
      const auto colon = part.find(": ");
      // Lines such as those of flow_2v2v2v2_elimination give only a count ("45 spots"). Their
      // kinds stay empty, so the kind comparison is skipped for them.
      if (colon == std::string::npos) continue;
      for (const std::string& kind : split(part.substr(colon + 2), " ")) {
        // Each kind word is the code, then 'x', then the count. Splitting at the last 'x' turns
        // "T1x3" into "T1" and 3.
        const auto x = kind.rfind('x');
        shape.kinds[kind.substr(0, x)] = std::stoi(kind.substr(x + 1));
      }
    } else if (starts(part, "on top: ")) {
      // The substring skips the eight characters of "on top: ". Each entry is then a side and a
      // number: "W 3" gives W with 3, and "pair 12" gives pair with 12.
      for (const std::string& side : split(part.substr(8), ", ")) {
        const auto blank = side.find(' ');
        shape.on_top[side.substr(0, blank)] = std::stoi(side.substr(blank + 1));
      }
    } else if (starts(part, "pins ")) {
      // The substring skips "pins ". The entries keep their "(spot k)" labels, so they compare
      // directly with shape_of's pin list.
      shape.pins = split(part.substr(5), ", ");
    } else if (starts(part, "opens ")) {
      // The substring skips "opens ", and the rest is split at ", closes ". "opens T1 W>L, closes
      // T4 W>M" gives "T1 W>L" and "T4 W>M". at() throws if the closing half is missing.
      const std::vector<std::string> ends = split(part.substr(6), ", closes ");
      shape.opens = ends.at(0);
      shape.closes = ends.at(1);
    } else {
      // A part in any other form throws, so a mistyped stated line fails the test instead of
      // quietly stating less.
      throw std::logic_error("unread shape \"" + part + "\"");
    }
  }
  return shape;
}

// ---- The flows, by name, given their workers by letter ----

using Flow = std::function<std::string(const flows::Cast&)>;

// A flow's name together with a call that hands it workers picked by letter from a Cast.
struct Called {
  std::string flow;
  // Given a cast, this returns the flow's told text, so each test can run every flow the same way.
  Flow call;
};

// The entries follow the order of `written`, and each lambda passes the letters in the flow's
// parameter order. Where that order differs from the obvious one, the lines below say so.
const std::vector<Called> called{
    {"flow_1v1v1_elimination", [](const flows::Cast& c) { return flow_1v1v1_elimination(c["W"], c["L"], c["M"]); }},
    {"flow_1v1v1_triangle", [](const flows::Cast& c) { return flow_1v1v1_triangle(c["W"], c["L"], c["X"]); }},
    {"flow_1v1v1_hardcore", [](const flows::Cast& c) { return flow_1v1v1_hardcore(c["W"], c["L"], c["X"]); }},
    {"flow_1v1v1_cage", [](const flows::Cast& c) { return flow_1v1v1_cage(c["W"], c["L"], c["X"]); }},
    {"flow_2v2v2_elimination",
     [](const flows::Cast& c) {
       // The winning team comes first, then the team pinned first (L, L2), then the team that
       // stays in (M, M2). This matches the booked order of losers that the rules test checks.
       return flow_2v2v2_elimination(c["W"], c["W2"], c["L"], c["L2"], c["M"], c["M2"]);
     }},
    {"flow_2v2v2_triangle",
     [](const flows::Cast& c) { return flow_2v2v2_triangle(c["W"], c["W2"], c["L"], c["L2"], c["X1"], c["X2"]); }},
    {"flow_2v2v2_ladder",
     [](const flows::Cast& c) { return flow_2v2v2_ladder(c["W"], c["W2"], c["A"], c["A2"], c["B"], c["B2"]); }},
    {"flow_2v2v2_tlc",
     [](const flows::Cast& c) { return flow_2v2v2_tlc(c["W"], c["W2"], c["A"], c["A2"], c["B"], c["B2"]); }},
    {"flow_1v1v1v1_elimination",
     [](const flows::Cast& c) { return flow_1v1v1v1_elimination(c["W"], c["L"], c["M"], c["N"]); }},
    {"flow_1v1v1v1_four_corners",
     [](const flows::Cast& c) { return flow_1v1v1v1_four_corners(c["W"], c["L"], c["X1"], c["X2"]); }},
    {"flow_2v2v2v2_elimination",
     [](const flows::Cast& c) {
       // Four teams, winner first. L's team and then M's team are the ones pinned, as the rules
       // test requires, and N's team stays in with the winner.
       return flow_2v2v2v2_elimination(c["W"], c["W2"], c["L"], c["L2"], c["M"], c["M2"], c["N"], c["N2"]);
     }},
    {"flow_2v2v2v2_tlc",
     [](const flows::Cast& c) {
       // The ladder flows name their sides W, A, B and C rather than by who loses, so no order of
       // eliminations is implied.
       return flow_2v2v2v2_tlc(c["W"], c["W2"], c["A"], c["A2"], c["B"], c["B2"], c["C"], c["C2"]);
     }},
    {"flow_3v3_tag",
     [](const flows::Cast& c) { return flow_3v3_tag(c["W"], c["W2"], c["W3"], c["L"], c["L2"], c["L3"]); }},
    {"flow_4v4_tag",
     [](const flows::Cast& c) {
       // The winning team's four come first, legal worker W first, then the losing team's four.
       return flow_4v4_tag(c["W"], c["W2"], c["W3"], c["W4"], c["L"], c["L2"], c["L3"], c["L4"]);
     }},
    {"flow_4v4_team_cage",
     [](const flows::Cast& c) {
       // The same argument order as flow_4v4_tag, since both tell a 4 vs 4 whose winner's team
       // leads.
       return flow_4v4_team_cage(c["W"], c["W2"], c["W3"], c["W4"], c["L"], c["L2"], c["L3"], c["L4"]);
     }},
    {"flow_5v5_tag",
     [](const flows::Cast& c) {
       // Five winners, then five losers. The first of each five is the worker named W or L in the
       // scripts.
       return flow_5v5_tag(c["W"], c["W2"], c["W3"], c["W4"], c["W5"], c["L"], c["L2"], c["L3"], c["L4"], c["L5"]);
     }},
    {"flow_5v5_team_cage",
     [](const flows::Cast& c) {
       // The same argument order as flow_5v5_tag.
       return flow_5v5_team_cage(c["W"], c["W2"], c["W3"], c["W4"], c["W5"], c["L"], c["L2"], c["L3"], c["L4"],
                                 c["L5"]);
     }},
    {"flow_handicap_1v2_single_wins",
     [](const flows::Cast& c) { return flow_handicap_1v2_single_wins(c["S"], c["A"], c["B"]); }},
    {"flow_handicap_1v2_pair_wins",
     [](const flows::Cast& c) { return flow_handicap_1v2_pair_wins(c["S"], c["B"], c["A"]); }},
    {"flow_handicap_2v3_pair_wins",
     [](const flows::Cast& c) {
       // The pair's two come first (W, W2), since here the pair wins, then the trio's three.
       return flow_handicap_2v3_pair_wins(c["W"], c["W2"], c["L"], c["L2"], c["L3"]);
     }},
    {"flow_handicap_2v3_trio_wins",
     [](const flows::Cast& c) {
       // The pair still comes first, but here the pair loses, so it is given L and L2 and the trio
       // takes W, W2 and W3. In every script, W stays the winning side's lead.
       return flow_handicap_2v3_trio_wins(c["L"], c["L2"], c["W"], c["W2"], c["W3"]);
     }},
};

// The ten short names in id order. AnAbsentWorkerIsNeverNamed searches told text for "Crane",
// worker 103, who is W3 in the full cast.
const std::array<const char*, 10> surnames{"Arden", "Brock", "Crane", "Drake", "Ellis",
                                           "Frost", "Grant", "Hale",  "Irons", "Jett"};

// A fixture that writes its own ten-worker file, so every flow is told about known names.
class MultiFlows : public NarrationTest {
 protected:
  // Ten workers, ids 101 to 110: full name "Al Arden" .. "Al Jett", short
  // name the surname; the fourth is a woman.
  void SetUp() override {
    // The base fixture is set up first, and the worker file is replaced only afterwards.
    NarrationTest::SetUp();
    // Voice 0 for every test here, so the told text and the golden file depend on the seed alone.
    gameinfo_rec.commentary_voice = 0;
    std::vector<WrestlerRecord> workers;
    for (int k = 0; k < 10; ++k) {
      // k runs 0 to 9, so ids run 101 to 110: k = 0 gives id 101, "Al Arden".
      WrestlerRecord w = basic_worker(static_cast<int16_t>(101 + k), std::string("Al ") + surnames[k], 1);
      // The surname as the short name, written at a fixed width of 10.
      w.short_name = fixed_text(surnames[k], 10);
      // Only k == 3, id 104 (the fourth worker), gets gender 0. All the others get -1.
      w.gender = k == 3 ? int16_t{0} : int16_t{-1};
      workers.push_back(w);
    }
    // The worker file is closed before it is overwritten and reopened afterwards, so narration
    // reads these ten workers. The ASSERT ends the test if reopening fails.
    close_file(wres_stem);
    write_file("wrestler.dat", workers);
    ASSERT_TRUE(open_file(wres_stem));
  }
  // id(k) is 100 + k, so id(1) is 101 (Arden) and id(10) is 110 (Jett).
  static int16_t id(int k) { return static_cast<int16_t>(100 + k); }
  // Every letter of every flow, with no two letters of one flow on the same
  // worker; or every letter on nobody (id 0).
  static flows::Cast cast(bool there = true) {
    // With `there` false, every letter maps to id 0, the absent worker.
    const auto on = [there](int k) { return there ? id(k) : int16_t{0}; };
    // Letters share workers only across flows that never use both: M and X share id 103 with W3,
    // and S shares id 106 with L. This gives every flow distinct workers for all of its letters.
    return flows::Cast{{"W", on(1)},   {"W2", on(2)}, {"W3", on(3)}, {"W4", on(4)}, {"W5", on(5)},  {"L", on(6)},
                       {"L2", on(7)},  {"L3", on(8)}, {"L4", on(9)}, {"L5", on(10)}, {"M", on(3)},  {"M2", on(4)},
                       {"N", on(5)},   {"N2", on(8)}, {"X", on(3)},  {"X1", on(3)},  {"X2", on(4)}, {"A", on(3)},
                       {"A2", on(4)},  {"B", on(5)},  {"B2", on(8)}, {"C", on(9)},   {"C2", on(10)}, {"S", on(6)}};
  }
};

// Checks the scripts as the game holds them against the written ones: the same flow names in the
// same order, and the same text for draws 1 and 2.
TEST_F(MultiFlows, EveryScriptIsAsWritten) {
  std::vector<std::string> names;
  // The names come as string_views and are copied into strings, so the vector compares with
  // `expected`.
  for (const std::string_view name : flows::multi_flow_names()) names.emplace_back(name);
  std::vector<std::string> expected;
  for (const Written& d : written) expected.push_back(d.flow);
  EXPECT_EQ(names, expected);
  for (const Written& d : written) {
    EXPECT_EQ(flows::multi_script(d.flow, 1), d.scripts[0]) << d.flow;
    EXPECT_EQ(flows::multi_script(d.flow, 2), d.scripts[1]) << d.flow;
    // Only draws 1 and 2 have scripts. Draw 0 and draw 3 both give an empty script.
    EXPECT_EQ(flows::multi_script(d.flow, 0), "") << d.flow;
    EXPECT_EQ(flows::multi_script(d.flow, 3), "") << d.flow;
  }
  // A flow outside the multi-side list has no script, even for a valid draw.
  EXPECT_EQ(flows::multi_script("flow_1v1_singles", 1), "");
}

// Every script of every flow told once: the flow's one draw of two picks it,
// and its spots are told in order with the flow's workers in their places.
TEST_F(MultiFlows, EachFlowTellsTheScriptOfItsDraw) {
  // Only the counts are asserted. Each caller's name is then matched through written_of, which
  // throws if a caller names a flow with no scripts.
  ASSERT_EQ(called.size(), written.size());
  for (const Called& flow : called) {
    for (int draw = 1; draw <= 2; ++draw) {
      const std::string where = flow.flow + " script " + (draw == 1 ? "A" : "B");
      // seed_giving chooses a seed under which the flow's one draw out of two comes out as `draw`,
      // so the flow tells script A or script B as wanted.
      const uint32_t seed = seed_giving({{2, draw}});
      seed_random(seed);
      const std::string text = flow.call(cast());
      // The next draw after the telling marks how far the random stream has moved. The check below
      // compares it with the same point reached through the replay.
      const int after = random_number(1000000);
      seed_random(seed);
      (void)random_number(2);
      // The written script is told with the same cast. Equal text means the flow told exactly
      // those spots, in order, with its workers in their places.
      const std::string expected = flows::tell(written_of(flow.flow).scripts[draw - 1], cast());
      EXPECT_EQ(text, expected) << where;
      // An equal next draw means the flow made no draws beyond the pick and the spots' own draws.
      EXPECT_EQ(random_number(1000000), after) << where << ": one draw of two, then the spots' own";
      EXPECT_FALSE(text.empty()) << where;
    }
  }
}

TEST_F(MultiFlows, EveryScriptHasItsStatedShape) {
  // Each stated line is parsed and compared with the shape read from the game's own script for the
  // same draw.
  for (const Written& stated : stated_shapes) {
    for (int k = 0; k < 2; ++k) {
      const std::string where = stated.flow + " script " + (k == 0 ? "A" : "B");
      const Shape want = shape_stated(stated.scripts[k]);
      // multi_script is called with draw k + 1, so k = 0 gives script A, and its result is copied
      // into a string for parsing.
      const Shape got = shape_of(stated.flow, std::string(flows::multi_script(stated.flow, k + 1)));
      EXPECT_EQ(got.spots, want.spots) << where;
      // Kinds are compared only when the line states them. The lines of flow_2v2v2v2_elimination
      // state none.
      if (!want.kinds.empty()) {
        EXPECT_EQ(got.kinds, want.kinds) << where;
      }
      // On-top tallies are likewise compared only when stated.
      if (!want.on_top.empty()) {
        EXPECT_EQ(got.on_top, want.on_top) << where;
      }
      // Pins are always compared. A line that states no pins therefore requires a script with no
      // PW spot.
      EXPECT_EQ(got.pins, want.pins) << where;
      EXPECT_EQ(got.opens, want.opens) << where;
      EXPECT_EQ(got.closes, want.closes) << where;
    }
  }
  // The model flow's kinds over both of its scripts.
  std::map<std::string, int> kinds;
  // flow_2v2v2v2_elimination's lines state no kinds, so its kinds are checked here, summed over
  // both scripts together.
  for (int draw = 1; draw <= 2; ++draw)
    for (const Spot& s : spots_of(std::string(flows::multi_script("flow_2v2v2v2_elimination", draw)))) ++kinds[s.code];
  const std::map<std::string, int> model{{"T1", 8}, {"T2", 16}, {"T3", 9}, {"T4", 8}, {"CT", 10},
                                         {"2C", 5}, {"NF", 6},  {"PW", 4}, {"DT", 4}, {"TG", 17}};
  EXPECT_EQ(kinds, model);
}

// The rules all forty-two scripts keep.
TEST_F(MultiFlows, EveryScriptKeepsTheRules) {
  // Each written script is checked spot by spot against rules that depend on the kind of flow,
  // which is told from its name.
  for (const Written& d : written) {
    const std::string& flow = d.flow;
    // Two sides only: 3 vs 3, 4 vs 4, 5 vs 5 and both handicaps.
    const bool two_teams = starts(flow, "flow_3v3") || starts(flow, "flow_4v4") || starts(flow, "flow_5v5") ||
                           starts(flow, "flow_handicap");
    // The trailing underscore keeps the four-way flow_1v1v1v1_* flows out of this group.
    const bool three_way_singles = starts(flow, "flow_1v1v1_");
    const bool elimination = flow.find("_elimination") != std::string::npos;
    // Four-side eliminations pin two sides, where three-side eliminations pin one.
    const bool four_sides = starts(flow, "flow_2v2v2v2") || starts(flow, "flow_1v1v1v1");
    // Flows where everyone is in at once have no tags, and their double teams need no tag before
    // them.
    const bool everybody_at_once = three_way_singles || flow.find("ladder") != std::string::npos ||
                                   flow.find("tlc") != std::string::npos ||
                                   flow.find("team_cage") != std::string::npos || starts(flow, "flow_handicap_1v2");
    // In "4 Corners" the two others, X1 and X2, are two sides of their own.
    const auto side = [&](const std::string& letter) {
      // Without this, digit stripping would put X1 and X2 of "4 Corners" on one side and break the
      // between-two-sides rule for their spots.
      return starts(flow, "flow_1v1v1v1") ? letter : side_of(flow, letter);
    };
    for (int k = 0; k < 2; ++k) {
      const std::string where = flow + " script " + (k == 0 ? "A" : "B");
      const std::vector<Spot> spots = spots_of(d.scripts[k]);
      // `out` holds the sides pinned so far, and no later spot may name one of them. `pinned`
      // keeps the same sides in the order they were pinned.
      std::set<std::string> out;  // sides pinned so far
      std::vector<std::string> pinned;
      std::string last_on_top;
      for (std::size_t n = 0; n < spots.size(); ++n) {
        const Spot& s = spots[n];
        const std::string at = where + " spot " + std::to_string(n + 1) + " " + s.text;
        // A set of the spot's letters. A smaller set means some letter was named twice in the
        // spot.
        const std::set<std::string> distinct(s.workers.begin(), s.workers.end());
        EXPECT_EQ(distinct.size(), s.workers.size()) << at << ": a worker named twice";
        // A double team names three workers, and every other spot names two.
        EXPECT_EQ(s.workers.size(), s.code == "DT" ? 3u : 2u) << at;
        const std::string first = side(s.workers[0]), second = side(s.workers[1]);
        if (s.code == "DT") {
          const std::string victim = side(s.workers[2]);
          // In a three-way singles match each letter is a side of its own, so no pair shares a
          // side. Instead the double team is always led by W and falls on L.
          if (three_way_singles) {
            EXPECT_EQ(s.workers[0], "W") << at;
            EXPECT_EQ(s.workers[2], "L") << at;
          } else {
            EXPECT_EQ(first, second) << at << ": a pair of one side";
          }
          EXPECT_NE(first, victim) << at;
          // In tag flows, a double team must come straight after a tag and be made by the two who
          // tagged. Example: "TG W3>W2, DT W3+W2>L" in script A of flow_3v3_tag.
          if (!everybody_at_once) {
            // This assertion ends the check before spots[n - 1] could be read for a double team in
            // first place.
            ASSERT_GT(n, 0u) << at;
            const Spot& tag = spots[n - 1];
            EXPECT_EQ(tag.code, "TG") << at << ": straight after a tag";
            EXPECT_EQ(std::set<std::string>(tag.workers.begin(), tag.workers.end()),
                      std::set<std::string>(s.workers.begin(), s.workers.begin() + 2))
                << at << ": made by the two of the tag";
          }
        } else if (s.code == "TG") {
          // A tag in a flow where everybody fights at once breaks the rule, whichever side the tag
          // is on.
          EXPECT_FALSE(everybody_at_once) << at << ": no tags where everybody fights at once";
          // In matches of more than two sides, tags may cross teams (e.g. "TG W2>L2"), so tags are
          // held to one team only when there are two teams.
          if (two_teams) {
            EXPECT_EQ(first, second) << at << ": a tag between team-mates";
          }
        } else {
          // Every spot other than a tag or a double team must set two sides against each other.
          EXPECT_NE(first, second) << at << ": between two sides";
        }
        if (flow.find("team_cage") != std::string::npos) {
          // No pin attempts in a team cage: no 2C, NF or PW spot.
          EXPECT_TRUE(s.code != "2C" && s.code != "NF" && s.code != "PW") << at << ": no pin attempt";
        }
        for (const std::string& worker : s.workers) {
          // The check runs before this spot's own pin is recorded, so the pinning spot itself may
          // name the side it puts out.
          EXPECT_EQ(out.count(side(worker)), 0u) << at << ": a side named after it is out";
        }
        if (s.code == "PW") {
          // The side pinned is the second worker's, e.g. L for "PW M>L".
          out.insert(second);
          pinned.push_back(second);
        }
        // Only spots with someone on top update this, so a closing tag or bump does not change who
        // counts as last on top.
        if (!on_top(s).empty()) last_on_top = side(on_top(s));
      }
      // The booked losers' sides go out in the booked order; the last
      // booked loser and the winner stay in.
      const std::vector<std::string> booked =
          !elimination ? std::vector<std::string>{}
                       : four_sides ? std::vector<std::string>{"L", "M"} : std::vector<std::string>{"L"};
      // Non-eliminations pin nobody. Three-side eliminations pin L only, and four-side ones pin L
      // and then M, so the last booked loser and the winner stay in.
      EXPECT_EQ(pinned, booked) << where;
      // The winning side is named S when the single worker of a 1 vs 2 wins, "pair" when the two
      // win, and W everywhere else.
      const std::string winners = starts(flow, "flow_handicap_1v2_single") ? "S"
                                  : starts(flow, "flow_handicap_1v2_pair") ? "pair"
                                                                           : "W";
      // The last spot with someone on top must be won by the winner's side. Example: script A of
      // the 1 vs 2 pair-wins flow closes "DT B+A>S", which counts for B, on the pair's side.
      EXPECT_EQ(last_on_top, winners) << where << ": the winner's side on top at the end";
    }
  }
}

// In the tag matches of two teams each team has one legal worker: the first
// spot names the two, a tag puts the worker tagged in in the place of the one
// who tags out, and every other spot is between the two legal workers (a
// double team falling on the other team's legal worker). The tag matches of
// 4 vs 4 and 5 vs 5 break this once per script: after one double team the
// victim's team goes on with another member, who is legal from then on.
TEST_F(MultiFlows, TagMatchesOfTwoTeamsHaveOneLegalWorkerATeam) {
  // The flows checked here are those in which two teams tag.
  for (const char* flow : {"flow_3v3_tag", "flow_handicap_2v3_pair_wins", "flow_handicap_2v3_trio_wins",
                           "flow_4v4_tag", "flow_5v5_tag"}) {
    // Only the 4 vs 4 and 5 vs 5 tag matches have the one change of legal worker after a double
    // team.
    const bool one_change = starts(flow, "flow_4v4") || starts(flow, "flow_5v5");
    for (int k = 0; k < 2; ++k) {
      const std::string where = std::string(flow) + " script " + (k == 0 ? "A" : "B");
      // The written scripts are checked, not the game's. EveryScriptIsAsWritten ties the two
      // together.
      const std::vector<Spot> spots = spots_of(written_of(flow).scripts[k]);
      // The legal worker of each side starts as the worker that side has in the first spot.
      std::map<std::string, std::string> legal{{side_of(flow, spots[0].workers[0]), spots[0].workers[0]},
                                               {side_of(flow, spots[0].workers[1]), spots[0].workers[1]}};
      // If the first spot named two workers of one side, the map would hold one entry, so the
      // assertion stops the test there.
      ASSERT_EQ(legal.size(), 2u) << where;
      int changes = 0;
      for (std::size_t n = 0; n < spots.size(); ++n) {
        const Spot& s = spots[n];
        const std::string at = where + " spot " + std::to_string(n + 1) + " " + s.text;
        if (s.code == "TG") {
          // The tagger must be the legal worker of the side tagging out.
          EXPECT_EQ(legal[side_of(flow, s.workers[0])], s.workers[0]) << at << ": only the legal worker tags out";
          // The worker tagged in becomes legal for their own side, which is the tagger's side in
          // these two-team flows.
          legal[side_of(flow, s.workers[1])] = s.workers[1];
          continue;
        }
        // The victim is the last letter, so the same rule covers a double team's victim and a
        // plain spot's second worker.
        const std::string& victim = s.workers.back();
        // The attacker must be legal. Double teams are exempt because their pair includes a
        // partner who is not legal.
        if (s.code != "DT") {
          EXPECT_EQ(legal[side_of(flow, s.workers[0])], s.workers[0]) << at;
        }
        // The spot straight after a double team may hand its victim's side to another member, who
        // becomes legal. This is counted once each time. At n = 0 the victim is legal by
        // construction, so spots[n - 1] is never read.
        if (legal[side_of(flow, victim)] != victim && spots[n - 1].code == "DT") {
          ++changes;
          legal[side_of(flow, victim)] = victim;
        }
        EXPECT_EQ(legal[side_of(flow, victim)], victim) << at;
      }
      // Example: in script A of flow_4v4_tag, "DT L+L3>W3" is followed by "2C L3>W2", which makes
      // W2 legal in place of W3. That is the one change.
      EXPECT_EQ(changes, one_change ? 1 : 0) << where;
    }
  }
}

// A script's spots with some letters changed.
std::vector<std::string> renamed(const std::string& script, const std::map<std::string, std::string>& letters) {
  // Each spot is rebuilt in its written form with mapped letters replaced; unmapped letters stay.
  // Example: with X mapped to M, "T1 X>W" becomes "T1 M>W".
  std::vector<std::string> spots;
  for (const Spot& s : spots_of(script)) {
    std::vector<std::string> w;
    for (const std::string& letter : s.workers) w.push_back(letters.count(letter) ? letters.at(letter) : letter);
    // A double team is rebuilt as "A+B>C" from its three letters, and every other spot as "A>B".
    spots.push_back(s.code + " " + (s.code == "DT" ? w[0] + "+" + w[1] + ">" + w[2] : w[0] + ">" + w[1]));
  }
  return spots;
}

std::vector<std::string> first(std::vector<std::string> spots, std::size_t n) {
  // The spots are cut to the first n. A longer n would pad with empty strings, and the comparison
  // would then fail.
  spots.resize(n);
  return spots;
}

// The extra spots are appended, to describe a flow that ends with spots of its own.
std::vector<std::string> and_then(std::vector<std::string> spots, const std::vector<std::string>& more) {
  spots.insert(spots.end(), more.begin(), more.end());
  return spots;
}

// The flows that begin alike or add spots to another's.
TEST_F(MultiFlows, FlowsThatShareTheirSpots) {
  // Both helpers read the written scripts. An empty renaming map gives a script's spots unchanged,
  // as comparable strings.
  const auto script = [](const std::string& flow, int k) { return written_of(flow).scripts[k]; };
  const auto spots = [&](const std::string& flow, int k) { return renamed(script(flow, k), {}); };
  // The three-way elimination begins like the triangle, with M for X.
  EXPECT_EQ(first(renamed(script("flow_1v1v1_triangle", 0), {{"X", "M"}}), 7),
            first(spots("flow_1v1v1_elimination", 0), 7));
  // In script B, the shared opening runs to ten spots.
  EXPECT_EQ(first(renamed(script("flow_1v1v1_triangle", 1), {{"X", "M"}}), 10),
            first(spots("flow_1v1v1_elimination", 1), 10));
  // The 2 vs 2 vs 2 triangle begins like the elimination, X1 and X2 for M
  // and M2.
  const std::map<std::string, std::string> third_team{{"M", "X1"}, {"M2", "X2"}};
  // The elimination's first 14 spots, renamed, must equal the triangle's whole script A, which is
  // 14 spots long.
  EXPECT_EQ(first(renamed(script("flow_2v2v2_elimination", 0), third_team), 14), spots("flow_2v2v2_triangle", 0));
  // In script B, the two share 18 spots. The triangle then goes on with spots of its own.
  EXPECT_EQ(first(renamed(script("flow_2v2v2_elimination", 1), third_team), 18),
            first(spots("flow_2v2v2_triangle", 1), 18));
  // Four corners' script A: the elimination's first 17, then its own three.
  EXPECT_EQ(and_then(first(renamed(script("flow_1v1v1v1_elimination", 0), {{"M", "X1"}, {"N", "X2"}}), 17),
                     {"TG X2>W", "T2 W>L", "T4 W>L"}),
            spots("flow_1v1v1v1_four_corners", 0));
  // The trio-wins handicap is the pair-wins one, the winner's letters and
  // the loser's changed over, with an end of its own.
  const std::map<std::string, std::string> other_side{{"W", "L"}, {"W2", "L2"}, {"L", "W"}, {"L2", "W2"}, {"L3", "W3"}};
  // Trio-wins script A is 49 spots long: the 48 of pair-wins script A with the sides swapped, then
  // one closing counter.
  EXPECT_EQ(and_then(renamed(script("flow_handicap_2v3_pair_wins", 0), other_side), {"CT L>W"}),
            spots("flow_handicap_2v3_trio_wins", 0));
  // Trio-wins script B is 45 spots long: pair-wins script B's 42, swapped, then three spots of its
  // own.
  EXPECT_EQ(and_then(renamed(script("flow_handicap_2v3_pair_wins", 1), other_side), {"NF L>W", "CT L>W", "T3 W>L"}),
            spots("flow_handicap_2v3_trio_wins", 1));
  // The pair-wins "1 vs 2" is the single-wins one, the pair given B first,
  // with an end of its own.
  const std::map<std::string, std::string> pair_swapped{{"A", "B"}, {"B", "A"}};
  // Pair-wins script A has 24 spots: single-wins script A's 21 with A and B swapped, then three
  // spots of its own.
  EXPECT_EQ(and_then(renamed(script("flow_handicap_1v2_single_wins", 0), pair_swapped),
                     {"NF S>A", "T3 A>S", "DT B+A>S"}),
            spots("flow_handicap_1v2_pair_wins", 0));
  // Pair-wins script B has 20 spots: single-wins script B's 16, swapped, then four spots of its
  // own.
  EXPECT_EQ(and_then(renamed(script("flow_handicap_1v2_single_wins", 1), pair_swapped),
                     {"2C S>B", "CT S>A", "T3 A>S", "T3 B>S"}),
            spots("flow_handicap_1v2_pair_wins", 1));
}

// A worker who is not there (an id of 0) is never named: the spots that
// would name him are left out, the rest is told as it stands, with one draw.
TEST_F(MultiFlows, AnAbsentWorkerIsNeverNamed) {
  // Both draws are tried, each with a seed that picks that draw's script.
  for (int draw = 1; draw <= 2; ++draw) {
    const uint32_t seed = seed_giving({{2, draw}});
    seed_random(seed);
    // The third argument is W3, which is given as 0 (absent). All the other workers are present.
    const std::string text = flow_3v3_tag(id(1), id(2), 0, id(6), id(7), id(8));
    const int after = random_number(1000000);
    std::vector<std::string> kept;
    // Spots naming W3 are dropped. No other letter contains "W3", so the substring test removes
    // exactly those spots.
    for (const std::string& spot : split(written_of("flow_3v3_tag").scripts[draw - 1], ", ")) {
      if (spot.find("W3") == std::string::npos) kept.push_back(spot);
    }
    std::string script;
    // The remaining spots are joined back with ", " into a script that flows::tell can read.
    for (const std::string& spot : kept) script += (script.empty() ? "" : ", ") + spot;
    seed_random(seed);
    (void)random_number(2);
    // The kept script is told with the full cast, in which W3 is worker 103. The text can match
    // only because no kept spot needs W3.
    EXPECT_EQ(text, flows::tell(script, cast())) << draw;
    EXPECT_EQ(random_number(1000000), after);
    // At least one spot must be dropped, so the test really exercises an absent worker.
    EXPECT_LT(kept.size(), split(written_of("flow_3v3_tag").scripts[draw - 1], ", ").size());
    EXPECT_EQ(text.find("Crane"), std::string::npos) << "W3 is worker 3 in the whole cast";
  }
  // With nobody there at all, nothing is told, and the one draw is made.
  for (const Called& flow : called) {
    // With every letter absent, each flow must tell nothing. drawn_since checks, from seed 7, that
    // the one draw was still made.
    seed_random(7);
    EXPECT_EQ(flow.call(cast(false)), "") << flow.flow;
    EXPECT_TRUE(drawn_since(7, 1)) << flow.flow;
  }
}

// A few bodies kept whole: read once by a person.
TEST_F(MultiFlows, BodiesKeptWhole) {
  // A flow and the draw whose body is kept. Draw 1 is labelled A and draw 2 B.
  struct Body {
    const char* flow;
    int draw;
  };
  const Body bodies[] = {{"flow_1v1v1_elimination", 1},  {"flow_1v1v1_cage", 2},
                         {"flow_2v2v2v2_elimination", 1}, {"flow_2v2v2_tlc", 2},
                         {"flow_3v3_tag", 2},             {"flow_5v5_team_cage", 1},
                         {"flow_handicap_1v2_pair_wins", 1}};
  // All kept bodies are gathered into one text and compared once with the golden file.
  std::string kept;
  for (const Body& body : bodies) {
    // A linear search for the caller whose name matches the body's flow.
    for (const Called& flow : called) {
      if (flow.flow != body.flow) continue;
      seed_random(seed_giving({{2, body.draw}}));
      // Each body is one line: the flow's name, its script letter, then the told text.
      kept += flow.flow + (body.draw == 1 ? " A: " : " B: ") + flow.call(cast()) + "\n";
    }
  }
  expect_golden(__FILE__, "multi_flows.txt", kept);
}

}  // namespace
}  // namespace test_multi_flows
