// The bodies of the matches of more than two sides or larger teams: three
// and four workers or teams of two, 3 vs 3, 4 vs 4, 5 vs 5 and the handicap
// matches. Every one of them draws one of its two scripts and tells it; who
// wins was booked, and the finish is told after the body. In the elimination
// matches the scripts pin the booked losers in the booked order, so that the
// finish has the winner beat the last of them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/random.h"
#include "narration/flows/flows.h"
#include "narration/flows/multi_scripts.h"
#include "narration/flows/script.h"
#include "narration/flows/script_items.h"

namespace narration {

namespace flows {

namespace {

// One row of the table. multi_script finds a row by comparing flow with the name string a flow_
// function passes to tell_multi, so the two must be spelled exactly alike or the lookup finds
// nothing.
struct FlowScripts {
  std::string_view flow;
  // Index 0 holds script A, returned for draw 1; index 1 holds script B, returned for draw 2.
  std::array<std::string_view, 2> scripts;  // A, B
};

// Each script is a comma-separated list of spots: a code, one space, then letters joined by '+'
// and '>'. The letters are keys of the Cast that the matching flow_ function builds, so a letter
// added to a script needs a key there too. The size 21 must equal the number of rows: a larger
// size leaves extra rows with an empty name that multi_flow_names would still list, and a smaller
// one does not compile.
constexpr std::array<FlowScripts, 21> multi_scripts{{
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
}};

// The workers a spot names, by letter: "DT W+W2>L" names W, W2 and L.
std::vector<std::string_view> letters_of(std::string_view spot) {
  // These are views into spot, not copies, so they stay usable only while the caller keeps spot's
  // characters alive and unchanged.
  std::vector<std::string_view> letters;
  // The code before the first space names nobody and is skipped. A spot with no space yields no
  // letters, and without_absent_workers then keeps it, since nothing in it can be absent.
  std::size_t at = spot.find(' ');
  while (at != std::string_view::npos && at < spot.size()) {
    // For "DT W+W2>L" the space is at 2. From 3 the first separator is '+' at 4, giving substr(3,
    // 1) = "W". From 5 the '>' at 7 gives "W2". From 8 nothing is found, so the rest, "L", is
    // taken.
    const std::size_t end = spot.find_first_of("+>", at + 1);
    // With no separator left, the length passed is npos, so substr runs to the end of the spot and
    // the last letter is never cut short.
    letters.push_back(spot.substr(at + 1, end == std::string_view::npos ? std::string_view::npos : end - at - 1));
    // at now sits on the separator just found, or is npos after the last letter, which is what
    // ends the loop.
    at = end;
  }
  return letters;
}

// The script without the spots that name a worker who is not there (an id of
// 0: an empty box, a team-mate that could not be found). Nobody is ever named
// for such a worker; the rest of the match is told as it stands.
std::string without_absent_workers(std::string_view script, const Cast& cast) {
  // Owned strings, filled by moving each surviving spot in, in the order the spots appear in the
  // script.
  std::vector<std::string> kept;
  for (std::string& spot : items_of(script)) {
    bool all_there = true;
    // The && stops the Cast lookups after the first absent letter. A spot is dropped whole if any
    // worker it names is absent: with M2 = 0, both "TG M>M2" and "DT M2+M>L2" go, even though M is
    // present.
    for (const std::string_view letter : letters_of(spot)) all_there = all_there && cast[letter] != 0;
    // spot is moved only after its letters have all been checked, because the views letters_of
    // returned point into spot's own text.
    if (all_there) kept.push_back(std::move(spot));
  }
  // If every spot named an absent worker, kept is empty and script_of receives an empty list.
  return script_of(kept);
}

// One draw of two, then that script told.
std::string tell_multi(std::string_view flow, const Cast& cast) {
  // multi_script takes draw 1 as script A and 2 as script B, and gives an empty script for any
  // other value.
  const int draw = core::random_number(2);
  // The same cast is used to filter and to tell, so every worker still named in the filtered
  // script has an id other than 0.
  return tell(without_absent_workers(multi_script(flow, draw), cast), cast);
}

}  // namespace

// A draw outside 1..2 returns an empty view before any search, which also keeps the draw - 1 index
// below from wrapping when cast to size_t.
std::string_view multi_script(std::string_view flow, int draw) {
  if (draw < 1 || draw > 2) return {};
  // Linear search over the 21 rows by exact name. A flow that matches no row also yields an empty
  // view, which tell_multi still filters and tells.
  for (const FlowScripts& scripts : multi_scripts)
    if (scripts.flow == flow) return scripts.scripts[static_cast<std::size_t>(draw - 1)];
  return {};
}

// One name per row, in table order. The views point at string literals in the constexpr table, so
// they stay valid for the life of the program.
std::vector<std::string_view> multi_flow_names() {
  std::vector<std::string_view> names;
  for (const FlowScripts& scripts : multi_scripts) names.push_back(scripts.flow);
  return names;
}

}  // namespace flows

using flows::Cast;
using flows::tell_multi;

// first_out is bound to L and second_out to M, the two loser letters the elimination scripts use.
// Passing them in the other order swaps their parts in the telling.
std::string flow_1v1v1_elimination(int16_t winner, int16_t first_out, int16_t second_out) {
  return tell_multi("flow_1v1v1_elimination", Cast{{"W", winner}, {"L", first_out}, {"M", second_out}});
}
// third is bound to X. The hardcore and cage flows below build the same W, L, X cast but draw from
// their own rows.
std::string flow_1v1v1_triangle(int16_t winner, int16_t loser, int16_t third) {
  return tell_multi("flow_1v1v1_triangle", Cast{{"W", winner}, {"L", loser}, {"X", third}});
}
std::string flow_1v1v1_hardcore(int16_t winner, int16_t loser, int16_t third) {
  return tell_multi("flow_1v1v1_hardcore", Cast{{"W", winner}, {"L", loser}, {"X", third}});
}
std::string flow_1v1v1_cage(int16_t winner, int16_t loser, int16_t third) {
  return tell_multi("flow_1v1v1_cage", Cast{{"W", winner}, {"L", loser}, {"X", third}});
}

// Six ids, one per letter. The scripts join W/W2, L/L2 and M/M2 in double spots such as "DT
// M2+M>L2", so an id of 0 for one partner also removes those joint spots.
std::string flow_2v2v2_elimination(int16_t w, int16_t w2, int16_t l, int16_t l2, int16_t m, int16_t m2) {
  return tell_multi("flow_2v2v2_elimination",
                    Cast{{"W", w}, {"W2", w2}, {"L", l}, {"L2", l2}, {"M", m}, {"M2", m2}});
}
// Same shape as the elimination cast, with X1 and X2 in place of M and M2. Only the name string
// picks the triangle row.
std::string flow_2v2v2_triangle(int16_t w, int16_t w2, int16_t l, int16_t l2, int16_t x1, int16_t x2) {
  return tell_multi("flow_2v2v2_triangle",
                    Cast{{"W", w}, {"W2", w2}, {"L", l}, {"L2", l2}, {"X1", x1}, {"X2", x2}});
}
// The ladder and TLC flows bind the same six letters, W/W2, A/A2 and B/B2. Only the name string
// passed decides which row's scripts are drawn.
std::string flow_2v2v2_ladder(int16_t w, int16_t w2, int16_t a, int16_t a2, int16_t b, int16_t b2) {
  return tell_multi("flow_2v2v2_ladder", Cast{{"W", w}, {"W2", w2}, {"A", a}, {"A2", a2}, {"B", b}, {"B2", b2}});
}
std::string flow_2v2v2_tlc(int16_t w, int16_t w2, int16_t a, int16_t a2, int16_t b, int16_t b2) {
  return tell_multi("flow_2v2v2_tlc", Cast{{"W", w}, {"W2", w2}, {"A", a}, {"A2", a2}, {"B", b}, {"B2", b2}});
}

// W, L, M and N are single workers. The four-corners flow below uses X1 and X2 for the last two,
// so its row must not use M or N.
std::string flow_1v1v1v1_elimination(int16_t w, int16_t l, int16_t m, int16_t n) {
  return tell_multi("flow_1v1v1v1_elimination", Cast{{"W", w}, {"L", l}, {"M", m}, {"N", n}});
}
std::string flow_1v1v1v1_four_corners(int16_t w, int16_t l, int16_t x1, int16_t x2) {
  return tell_multi("flow_1v1v1v1_four_corners", Cast{{"W", w}, {"L", l}, {"X1", x1}, {"X2", x2}});
}

// Eight ids in four pairs, W/W2, L/L2, M/M2 and N/N2. The TLC flow below takes the same count but
// names its other pairs A, B and C.
std::string flow_2v2v2v2_elimination(int16_t w, int16_t w2, int16_t l, int16_t l2, int16_t m, int16_t m2, int16_t n,
                                     int16_t n2) {
  return tell_multi("flow_2v2v2v2_elimination",
                    Cast{{"W", w}, {"W2", w2}, {"L", l}, {"L2", l2}, {"M", m}, {"M2", m2}, {"N", n}, {"N2", n2}});
}
std::string flow_2v2v2v2_tlc(int16_t w, int16_t w2, int16_t a, int16_t a2, int16_t b, int16_t b2, int16_t c,
                             int16_t c2) {
  return tell_multi("flow_2v2v2v2_tlc",
                    Cast{{"W", w}, {"W2", w2}, {"A", a}, {"A2", a2}, {"B", b}, {"B2", b2}, {"C", c}, {"C2", c2}});
}

// W, W2 and W3 form one trio and L, L2 and L3 the other. The two scripts mirror each other, with W
// and L trading parts.
std::string flow_3v3_tag(int16_t w, int16_t w2, int16_t w3, int16_t l, int16_t l2, int16_t l3) {
  return tell_multi("flow_3v3_tag", Cast{{"W", w}, {"W2", w2}, {"W3", w3}, {"L", l}, {"L2", l2}, {"L3", l3}});
}

namespace {

// Shared by the 4 vs 4 tag and cage flows, so both bind the same eight letters in the same way and
// their rows can use identical keys.
Cast four_a_side(int16_t w, int16_t w2, int16_t w3, int16_t w4, int16_t l, int16_t l2, int16_t l3, int16_t l4) {
  return Cast{{"W", w}, {"W2", w2}, {"W3", w3}, {"W4", w4}, {"L", l}, {"L2", l2}, {"L3", l3}, {"L4", l4}};
}

// The same for the 5 vs 5 tag and cage flows: ten letters, W to W5 and L to L5.
Cast five_a_side(int16_t w, int16_t w2, int16_t w3, int16_t w4, int16_t w5, int16_t l, int16_t l2, int16_t l3,
                 int16_t l4, int16_t l5) {
  return Cast{{"W", w}, {"W2", w2}, {"W3", w3}, {"W4", w4}, {"W5", w5},
              {"L", l}, {"L2", l2}, {"L3", l3}, {"L4", l4}, {"L5", l5}};
}

}  // namespace

// The tag and cage flows differ only in the row name; the cast is identical.
std::string flow_4v4_tag(int16_t w, int16_t w2, int16_t w3, int16_t w4, int16_t l, int16_t l2, int16_t l3, int16_t l4) {
  return tell_multi("flow_4v4_tag", four_a_side(w, w2, w3, w4, l, l2, l3, l4));
}
std::string flow_4v4_team_cage(int16_t w, int16_t w2, int16_t w3, int16_t w4, int16_t l, int16_t l2, int16_t l3,
                               int16_t l4) {
  return tell_multi("flow_4v4_team_cage", four_a_side(w, w2, w3, w4, l, l2, l3, l4));
}
// As in 4 vs 4, the tag and cage flows share one cast and differ only in the row they draw from.
std::string flow_5v5_tag(int16_t w, int16_t w2, int16_t w3, int16_t w4, int16_t w5, int16_t l, int16_t l2, int16_t l3,
                         int16_t l4, int16_t l5) {
  return tell_multi("flow_5v5_tag", five_a_side(w, w2, w3, w4, w5, l, l2, l3, l4, l5));
}
std::string flow_5v5_team_cage(int16_t w, int16_t w2, int16_t w3, int16_t w4, int16_t w5, int16_t l, int16_t l2,
                               int16_t l3, int16_t l4, int16_t l5) {
  return tell_multi("flow_5v5_team_cage", five_a_side(w, w2, w3, w4, w5, l, l2, l3, l4, l5));
}

// S is the lone worker and A and B are the pair. The scripts close on a spot naming S first, such
// as "T4 S>B".
std::string flow_handicap_1v2_single_wins(int16_t single, int16_t a, int16_t b) {
  return tell_multi("flow_handicap_1v2_single_wins", Cast{{"S", single}, {"A", a}, {"B", b}});
}
// The pair is given the other way round: B before A.
std::string flow_handicap_1v2_pair_wins(int16_t single, int16_t b, int16_t a) {
  // Because the cast is keyed by letter, the swapped parameter order still binds b to B and a to
  // A. Callers must pass the pair in that swapped order.
  return tell_multi("flow_handicap_1v2_pair_wins", Cast{{"S", single}, {"B", b}, {"A", a}});
}
std::string flow_handicap_2v3_pair_wins(int16_t w, int16_t w2, int16_t l, int16_t l2, int16_t l3) {
  // W and W2 are the pair and L, L2 and L3 the trio. An id of 0 for any of them drops only the
  // spots naming that worker.
  return tell_multi("flow_handicap_2v3_pair_wins", Cast{{"W", w}, {"W2", w2}, {"L", l}, {"L2", l2}, {"L3", l3}});
}
// The pair comes first here too, though it loses.
std::string flow_handicap_2v3_trio_wins(int16_t l, int16_t l2, int16_t w, int16_t w2, int16_t w3) {
  // The trio is bound to W, W2 and W3 and the pair to L and L2. The letters, not the parameter
  // order, decide which side the scripts favour.
  return tell_multi("flow_handicap_2v3_trio_wins", Cast{{"L", l}, {"L2", l2}, {"W", w}, {"W2", w2}, {"W3", w3}});
}

}  // namespace narration
