// The gimmick catalogue: the character a worker plays on screen is stored as a
// number, 0 "None" and 1 to 204, and every screen that names a gimmick or
// reads one back from a list goes through these three look-ups. Each gimmick
// also belongs to one of nine groups, the families the gimmick change weighs
// against each other. No file is read and nothing is kept.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// The highest gimmick number; lists that offer every gimmick run 0 to it.
inline constexpr int16_t highest_gimmick = 204;
// The number of the gimmick that cannot be given, only grown into.
inline constexpr int16_t unique_gimmick = 66;

// The name of gimmick n: "None" for 0, "No Proposed Change" for -1 (65535 as
// stored), empty text for any other number outside 0 to 204.
std::string gimmick_name(int16_t n);

// The number whose name equals the text once its leading and trailing blanks
// are removed, compared exactly (letter case and inner blanks count); -1 for
// "No Proposed Change", 0 when nothing matches.
int16_t gimmick_number(std::string_view text);

// The group of gimmick n: 1 to 8 for the families, 9 for "Unique", 0 for
// "None", "Tomboy" and every number outside 0 to 204.
int16_t group_gimmick(int16_t n);

// The product risk below which gimmick n cannot work (a shock or adult
// character needs a risky product): 0 for a gimmick that needs none. The
// Streaker's floor depends on the worker's gender and is not in this table.
int16_t gimmick_risk_floor(int16_t n);

}  // namespace core
