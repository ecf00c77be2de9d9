// The angle catalogue's names: 13 categories, and inside each category the
// angle types numbered from 1 (the Stable category skips 8, 9 and 10). The
// pair (category, number) is what an angle segment stores in style and
// match_type.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/records/record_common.h"

inline constexpr int16_t angle_category_count = 13;

// "Debut", "Authority", ... "Host" for categories 1 to 13; nullopt otherwise.
std::optional<std::string_view> angle_category_name(int16_t category);
// The types of one category as (number, name) in number order; empty for a
// category outside 1 to 13.
std::span<const core::CodeText> angle_types(int16_t category);
// The name of angle type `number` of `category`, or nullopt when the pair is
// not an angle type.
std::optional<std::string_view> angle_name(int16_t category, int16_t number);
