// The name tables of the random worker and staff generator: ordinary,
// invented names. The sizes and the place where the women's names begin are
// fixed: the generator's draws depend on them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace core {

inline constexpr std::size_t surname_count = 300;
inline constexpr std::size_t wrestler_first_name_count = 303;
inline constexpr std::size_t staff_first_name_count = 194;

// Entries are counted from 1: entries above these numbers are women's names.
inline constexpr int last_male_wrestler_first_name = 251;
inline constexpr int last_male_staff_first_name = 161;

// Surnames serve men and women alike.
extern const std::array<std::string_view, surname_count> surnames;
// Entries 1-251 are men's: ordinary first names, then ring-name words
// (adjectives, nationalities, places); entries 252-303 are women's.
extern const std::array<std::string_view, wrestler_first_name_count> wrestler_first_names;
// Entries 1-161 are men's, 162-194 women's.
extern const std::array<std::string_view, staff_first_name_count> staff_first_names;

}  // namespace core
