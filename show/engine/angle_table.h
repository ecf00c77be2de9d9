// What each angle type is made of for its rating: whose talking the crowd
// hears, which feuds it feeds (ambush credits, the pull of the crowd toward
// a feud's heat, the shift of the heat) and which of the cast gain or lose
// overness afterwards. Rows name the types of the angle catalogue
// (core/angle_catalogue.h) by their pair (category, number), the pair an
// angle segment stores in style and match_type; a pair that is no type of
// the catalogue has no row.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/angle_catalogue.h"

namespace show {

// A role in a row: cast entries 1 to 6, or the segment's stable leader.
inline constexpr int8_t stable_leader_role = 0;

struct FeudStep {
  enum class Kind { ambush, lift, heat, tag_ambush, tag_lift };
  Kind kind = Kind::ambush;
  // ambush a>b, lift a-b, heat a-b: the first two; tag ambush a+b>c+d and
  // tag lift a+b/c+d: all four.
  std::array<int8_t, 4> roles{};
};

struct AngleRow {
  int16_t category = 0;
  std::vector<int16_t> types;
  std::vector<int8_t> talkers;  // their talking values are averaged
  std::vector<FeudStep> feud_steps;
  std::vector<int8_t> full;     // cast entries with the full overness change
  std::vector<int8_t> reduced;  // cast entries with the reduced change
  bool leader = false;          // the leader (and the spokesman) take part
};

// Every row of the table.
const std::vector<AngleRow>& angle_rows();
// The row of a type of the catalogue, or nullptr when none has it.
const AngleRow* angle_row(const core::AngleType& type);
// The row of angle type `type` of `category`; nullptr when the pair is no
// type of the catalogue or no row has it.
const AngleRow* angle_row(int16_t category, int16_t type);

}  // namespace show
