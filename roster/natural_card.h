// Where a worker belongs on the card: his natural position follows from his
// popularity and the size of the promotion. Two tables place him: the one the
// roster places workers by, and a slightly stricter one for judging pushes
// in the two smallest sizes.
#pragma once

#include <cstdint>

namespace natural_card {

// 1 Main Event to 6 Jobber, by the placement table.
int16_t placement(int16_t size, int16_t over);
// 1 Main Event to 6 Jobber, by the push table.
int16_t push(int16_t size, int16_t over);

}  // namespace natural_card
