// The show's arithmetic: whole numbers times decimal constants in double
// precision, rounded down at each step (90 x 0.7 gives 62, because 0.7 is
// stored a little below 0.7).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace show {

// The whole part, rounding down.
inline int whole(double x) { return static_cast<int>(std::floor(x)); }

// A value kept within a 2-byte field.
inline int16_t to_i16(int value) { return static_cast<int16_t>(std::clamp(value, -32768, 32767)); }

inline int16_t clamp_rating(int value) { return static_cast<int16_t>(std::clamp(value, 0, 100)); }

}  // namespace show
