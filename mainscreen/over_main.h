// What the windows that open over the main screen share: the main screen
// stays visible but out of use while one is open, and the record browsers
// among them page through their file with First, Previous, Next and Last.
#pragma once

#include <cstdint>
#include <optional>

// Takes the main screen out of use, or gives it back; nothing when it is not
// loaded.
void set_main_enabled(bool enabled);

enum class Browse { first, previous, next, last };

// Where a browsing step leads from record `pos` of `count`: nothing when the
// step goes nowhere (Next on the last record, Previous on the first). First
// over an empty file stays where it is.
std::optional<int32_t> browsed_position(int32_t pos, int32_t count, Browse step);
