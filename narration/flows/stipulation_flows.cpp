// The bodies of the one-against-one stipulation matches: Texas Death, where a
// pin is only the start of a count the pinned worker beats; the Cage, with
// its walls and failed climbs; and the family of Ladder, Tables, Barbed Wire,
// Inferno and the basic match, which share six scripts and differ only in the
// special spot each puts at the same places. How a match ends is told after
// the body, never here.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/random.h"
#include "narration/flows/flows.h"
#include "narration/flows/script.h"
#include "narration/flows/stipulation_scripts.h"

namespace narration {

namespace flows {

namespace {

template <std::size_t Scripts>
using Variant = std::array<std::string_view, Scripts>;

// By variant 1 to 4, then by draw.
constexpr std::array<Variant<3>, 4> texas_death_scripts{{
    {
        "WS L>W, T3 L>W, 2C L>W, CT L>W, T1 W>L, T2 W>L, PW W>L, C6 L, WS W>L, NF W>L, T2 W>L, CT W>L, T3 L>W, "
        "PW L>W, C6 W, T4 L>W, PW L>W, C8 W, T2 L>W, TS L>W, CT L>W, T2 W>L, T4 W>L",
        "T1 W>L, WS W>L, T2 W>L, T2 W>L, CT W>L, WS L>W, T3 L>W, PW L>W, C6 W, CT L>W, T3 W>L, PW W>L, C6 L, "
        "T4 W>L, PW W>L, C8 L, CT W>L, T1 L>W, CT L>W, T2 W>L",
        "T1 W>L, CT W>L, T1 L>W, RB L>W, T4 L>W, NR L>W, CT L>W, WS W>L, T3 W>L, PW W>L, C6 L, T4 W>L, NF W>L, "
        "CT W>L, TS L>W, PW L>W, C8 W, CT L>W",
    },
    {
        "T1 W>L, T2 W>L, PW W>L, C6 L, CT W>L, T2 L>W, T1 L>W, WS L>W, CT L>W, T3 W>L",
        "T1 W>L, WS W>L, T1 W>L, NF W>L, T2 W>L, PW W>L, C6 L, CT W>L, T1 L>W, PW L>W, C6 W, T3 L>W, CT L>W, "
        "T4 W>L",
        "T3 W>L, WS W>L, T4 W>L, NF W>L, T2 W>L, PW W>L, C6 L, CT W>L, T2 L>W, T3 L>W, CT L>W, T3 W>L",
    },
    {
        "T1 W>L, WS W>L, 2C W>L, CT W>L, T2 L>W, 2C L>W, T3 L>W, PW L>W, C6 W, CT L>W, T3 W>L, PW W>L, C6 L, "
        "CT W>L, RB W>L, T4 L>W, NR L>W, T3 L>W, PW L>W, C8 W, CT L>W",
        "WS L>W, 2C L>W, T3 L>W, PW L>W, C6 W, CT L>W, T2 W>L, TS W>L, PW W>L, C6 L, CT W>L, T3 L>W, 2C L>W, "
        "CT L>W, T4 W>L",
        "WS L>W, T3 L>W, 2C L>W, CT L>W, T1 W>L, T2 W>L, T3 W>L, PW W>L, C6 L, T3 W>L, CT W>L, T3 L>W, T3 L>W, "
        "CT L>W",
    },
    {
        "T1 L>W, CT L>W, WS W>L, T4 W>L",
        "WS W>L, T2 W>L, T3 W>L, T4 W>L",
        "T3 W>L",
    },
}};

// By group (variant 1; 2 or 4; 3), then by draw.
constexpr std::array<Variant<2>, 3> cage_scripts{{
    {
        "CW L>W, T3 L>W, CT L>W, T1 W>L, T2 W>L, CW W>L, T2 W>L, CF W>L, CT W>L, T3 L>W, T4 L>W, T2 L>W, CW L>W, "
        "CT L>W, T2 W>L, T4 W>L",
        "T1 W>L, CW W>L, CF W>L, T2 W>L, T2 W>L, CT W>L, CW L>W, T3 L>W, CF L>W, CT L>W, T3 W>L, T4 W>L, CT W>L, "
        "T1 L>W, CT L>W, CF W>L, T2 W>L",
    },
    {
        "T1 W>L, T2 W>L, CF W>L, CT W>L, T2 L>W, T1 L>W, CW L>W, CF L>W, CT L>W, T3 W>L",
        "T1 W>L, CW W>L, T1 W>L, T2 W>L, CT W>L, T1 L>W, CF L>W, T3 L>W, CT L>W, T4 W>L, CF W>L",
    },
    {
        "T1 W>L, CW W>L, CT W>L, T2 L>W, T3 L>W, CF L>W, CT L>W, T3 W>L, CT W>L, CF L>W, T4 L>W, T3 L>W, CT L>W",
        "CW L>W, T3 L>W, CF L>W, CT L>W, T2 W>L, CW W>L, CT W>L, T3 L>W, CT L>W, T4 W>L",
    },
}};

// By group (variant 1; 2 or 4; 3), then by draw.
constexpr std::array<Variant<2>, 3> family_scripts{{
    {
        "[SP L>W], T3 L>W, CT L>W, T1 W>L, T2 W>L, [SP W>L], T2 W>L, CT W>L, T3 L>W, T4 L>W, T2 L>W, [SP L>W], "
        "CT L>W, T2 W>L, T4 W>L",
        "T1 W>L, [SP W>L], T2 W>L, T2 W>L, CT W>L, [SP L>W], T3 L>W, CT L>W, T3 W>L, T4 W>L, CT W>L, T1 L>W, "
        "CT L>W, T2 W>L",
    },
    {
        "T1 W>L, T2 W>L, CT W>L, T2 L>W, T1 L>W, [SP L>W], CT L>W, T3 W>L",
        "T1 W>L, [SP W>L], T1 W>L, T2 W>L, CT W>L, T1 L>W, T3 L>W, CT L>W, T4 W>L",
    },
    {
        "T1 W>L, [SP W>L], CT W>L, T2 L>W, T3 L>W, CT L>W, T3 W>L, CT W>L, T4 L>W, T3 L>W, CT L>W",
        "[SP L>W], T3 L>W, CT L>W, T2 W>L, [SP W>L], CT W>L, T3 L>W, CT L>W, T4 W>L",
    },
}};

// The group of scripts that tells a variant: 1; 2 and 4 (a squash told like
// a match to put the winner over); 3. 0 for none.
int shared_group(int variant) {
  switch (variant) {
    case 1:
      return 1;
    case 2:
    case 4:
      return 2;
    case 3:
      return 3;
    default:
      return 0;
  }
}

template <std::size_t Groups, std::size_t Scripts>
std::string_view script_at(const std::array<Variant<Scripts>, Groups>& scripts, int group, int draw) {
  if (group < 1 || group > static_cast<int>(Groups) || draw < 1 || draw > static_cast<int>(Scripts)) return {};
  return scripts[static_cast<std::size_t>(group - 1)][static_cast<std::size_t>(draw - 1)];
}

}  // namespace

std::string_view texas_death_script(int variant, int draw) { return script_at(texas_death_scripts, variant, draw); }

std::string_view cage_script(int variant, int draw) { return script_at(cage_scripts, shared_group(variant), draw); }

std::string_view family_script(int variant, int draw) {
  return script_at(family_scripts, shared_group(variant), draw);
}

std::string with_special_spot(std::string_view script, std::string_view code) {
  static constexpr std::string_view place = "[SP ";
  std::string told;
  std::size_t at = 0;
  for (auto open = script.find(place); open != std::string_view::npos; open = script.find(place, at)) {
    const auto close = script.find(']', open);
    if (close == std::string_view::npos) throw std::logic_error("Unclosed special place in a flow's script");
    told += script.substr(at, open - at);
    // "[SP L>W]" becomes "LS L>W", or nothing; the telling skips the commas
    // left around an empty place.
    if (!code.empty()) {
      told += std::string(code) + " ";
      told += script.substr(open + place.size(), close - open - place.size());
    }
    at = close + 1;
  }
  return told + std::string(script.substr(at));
}

}  // namespace flows

namespace {

std::string told(std::string_view script, int16_t winner, int16_t loser) {
  return flows::tell(script, flows::Cast{{"W", winner}, {"L", loser}});
}

// The family's flows: the variant, one draw of two, and the shared script
// with the flow's special spot.
std::string family_flow(int16_t winner, int16_t loser, std::string_view special) {
  const int variant = match_variant(winner, loser);
  const int draw = core::random_number(2);
  return told(flows::with_special_spot(flows::family_script(variant, draw), special), winner, loser);
}

}  // namespace

std::string flow_1v1_texas_death(int16_t winner, int16_t loser) {
  const int variant = match_variant(winner, loser);
  const int draw = core::random_number(3);
  return told(flows::texas_death_script(variant, draw), winner, loser);
}

std::string flow_1v1_cage(int16_t winner, int16_t loser) {
  const int variant = match_variant(winner, loser);
  const int draw = core::random_number(2);
  return told(flows::cage_script(variant, draw), winner, loser);
}

std::string flow_1v1_ladder(int16_t winner, int16_t loser) { return family_flow(winner, loser, "LS"); }
std::string flow_1v1_tables(int16_t winner, int16_t loser) { return family_flow(winner, loser, "TE"); }
std::string flow_1v1_barbed_wire(int16_t winner, int16_t loser) { return family_flow(winner, loser, "BW"); }
std::string flow_1v1_inferno(int16_t winner, int16_t loser) { return family_flow(winner, loser, "FI"); }
// The stipulation of a basic match shows only in its ending.
std::string flow_1v1_basic(int16_t winner, int16_t loser) { return family_flow(winner, loser, ""); }

}  // namespace narration
