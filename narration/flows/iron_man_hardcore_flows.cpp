// Iron Man and Hardcore matches. The Iron Man match is told as a run of
// falls, each opened by its label: every fall but the last ends in a pin, and
// the booked finish closes the last one. Its variant alone says how many falls
// and who takes each, so it draws nothing. A Hardcore match is the singles
// match of the same variant and draw with weapons and tables brought in.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "narration/flows/flows.h"
#include "narration/flows/script.h"
#include "narration/flows/singles_scripts.h"

namespace narration {

namespace flows {

namespace {

// Variant 1: three falls, one each before the last; variants 2 and 4: two
// falls, the winner's first; variant 3: three falls, the loser's first.
constexpr std::string_view iron_man_even =
    "\"FIRST FALL: \", T2 L>W, T3 L>W, 2C L>W, CT L>W, T1 W>L, T2 W>L, 2C W>L, T4 W>L, NF W>L, T2 W>L, "
    "CT W>L, T3 L>W, 2C L>W, T4 L>W, NF L>W, T2 L>W, T1 L>W, CT L>W, T2 W>L, T4 W>L, PW W>L, "
    "\"SECOND FALL: \", T1 W>L, T1 W>L, T2 W>L, T2 W>L, CT W>L, T2 L>W, T3 L>W, 2C L>W, CT L>W, T3 W>L, "
    "2C W>L, T4 W>L, NF W>L, CT W>L, T3 L>W, PW L>W, "
    "\"THIRD FALL: \", T1 W>L, CT W>L, T1 L>W, RB L>W, T4 L>W, NR L>W, CT L>W, T2 W>L, T3 W>L, 2C W>L, "
    "T4 W>L, NF W>L, CT W>L, T3 L>W, NF L>W, CT L>W";
constexpr std::string_view iron_man_winner_ahead =
    "\"FIRST FALL: \", T1 W>L, T2 W>L, 2C W>L, CT W>L, T2 L>W, T1 L>W, T2 L>W, CT L>W, T3 W>L, PW W>L, "
    "\"SECOND FALL: \", T1 W>L, T1 W>L, T1 W>L, 2C W>L, T2 W>L, 2C W>L, CT W>L, T1 L>W, 2C L>W, T3 L>W, "
    "CT L>W, T4 W>L";
constexpr std::string_view iron_man_loser_ahead =
    "\"FIRST FALL: \", T1 W>L, T2 W>L, 2C W>L, CT W>L, T2 L>W, 2C L>W, T3 L>W, 2C L>W, CT L>W, T3 W>L, "
    "NF W>L, CT W>L, RB W>L, T4 L>W, NR L>W, T4 L>W, PW L>W, "
    "\"SECOND FALL: \", T1 L>W, T3 L>W, 2C L>W, CT L>W, T1 W>L, T2 W>L, T3 W>L, NF W>L, T3 W>L, CT W>L, "
    "T3 L>W, T3 L>W, CT L>W, T4 W>L, PW W>L, "
    "\"THIRD FALL: \", T1 W>L, T2 W>L, 2C W>L, CT W>L, T2 L>W, 2C L>W, T3 L>W, 2C L>W, CT L>W, T3 W>L, "
    "NF W>L, CT W>L, RB W>L, T4 L>W, NR L>W, T4 L>W, CT W>L";
constexpr std::array<std::string_view, 4> iron_man_scripts{iron_man_even, iron_man_winner_ahead,
                                                           iron_man_loser_ahead, iron_man_winner_ahead};

// Where a Hardcore script differs from the singles script of its variant and
// draw: a move (its place counted from 1) that becomes a weapon shot or a
// table spot, keeping its workers...
struct BecomesSpot {
  int variant, draw, spot;
  std::string_view code;
};
constexpr BecomesSpot hardcore_changes[]{
    {1, 1, 1, "WS"}, {1, 1, 8, "WS"}, {1, 1, 17, "TS"},
    {1, 2, 2, "WS"}, {1, 2, 6, "WS"},
    {1, 3, 8, "WS"}, {1, 3, 14, "TS"},
    {2, 1, 7, "WS"},
    {2, 2, 2, "WS"},
    {2, 3, 2, "TS"},
    {3, 1, 2, "WS"},
    {3, 2, 1, "WS"}, {3, 2, 7, "TS"},
    {3, 3, 1, "WS"},
    {4, 1, 3, "WS"},
    {4, 2, 1, "WS"},
};
// ...and the one spot a Hardcore script has more: a table spot of the loser
// put over, after the seventh spot.
struct AddedSpot {
  int variant, draw, after;
  std::string_view spot;
};
constexpr AddedSpot hardcore_added{3, 1, 7, "TS L>W"};

}  // namespace

std::string iron_man_script(int variant) {
  if (variant < 1 || variant > static_cast<int>(iron_man_scripts.size())) return {};
  return std::string(iron_man_scripts[static_cast<std::size_t>(variant - 1)]);
}

std::string hardcore_script(int variant, int draw) {
  std::vector<std::string> spots = items_of(singles_script(variant, draw));
  for (const BecomesSpot& change : hardcore_changes) {
    if (change.variant != variant || change.draw != draw) continue;
    std::string& spot = spots.at(static_cast<std::size_t>(change.spot - 1));
    spot.replace(0, spot.find(' '), change.code);
  }
  if (hardcore_added.variant == variant && hardcore_added.draw == draw)
    spots.insert(spots.begin() + hardcore_added.after, std::string(hardcore_added.spot));
  return script_of(spots);
}

}  // namespace flows

std::string flow_1v1_iron_man(int16_t winner, int16_t loser) {
  const int variant = match_variant(winner, loser);
  return flows::tell(flows::iron_man_script(variant), flows::Cast{{"W", winner}, {"L", loser}});
}

std::string flow_1v1_hardcore(int16_t winner, int16_t loser) {
  return flows::tell_winner_flow(flows::hardcore_script, 3, winner, loser);
}

}  // namespace narration
