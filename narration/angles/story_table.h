// An angle category's stories as a table: one template (angle_text.h) per
// angle type, told for the segment in match_rec.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace narration::angles {

struct Story {
  int16_t type;           // the angle type within its category (match_type)
  std::string_view text;  // its template, every sentence ending in one blank
};

// The story of match_rec's angle type, filled in, when match_rec.style is
// `category`; "" for another category or a type the table does not hold.
std::string tell(int16_t category, std::span<const Story> stories);

}  // namespace narration::angles
