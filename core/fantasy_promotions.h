// The promotions that may open in the industry during a game: a name,
// initials, a base and a logo each, all invented. The logos are drawn at
// build time into the game folder's "logos".
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace core {

struct FantasyPromotion {
  std::string_view name;      // up to 40 characters
  std::string_view initials;  // up to 6, all different
  int16_t base;               // 1 America, 2 Canada, 3 Mexico
  std::string_view logo;      // "fantasy_" + initials + ".jpg"
};

extern const std::array<FantasyPromotion, 50> fantasy_promotions;

}  // namespace core
