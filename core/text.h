// Small text helpers shared by the whole game (ASCII only).
#pragma once

#include <string>
#include <string_view>

namespace core {

// Drops leading and trailing spaces, tabs, CR, LF and zero bytes (fixed text
// read from a short record ends in zero bytes).
std::string trim(std::string_view text);
// The same without a copy: the part of `text` that trim keeps.
std::string_view trimmed(std::string_view text);
// trim(text) == wanted, without trimming all of it.
bool trims_to(std::string_view text, std::string_view wanted);

std::string to_upper(std::string_view text);
std::string to_lower(std::string_view text);

// Equal without regard to letter case.
bool iequals(std::string_view a, std::string_view b);

}  // namespace core
