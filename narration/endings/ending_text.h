// What the endings share: their sentence sets, written in the narration's
// slot notation and checked when the game is compiled, and the one draw that
// picks a sentence of a set.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/random.h"
#include "narration/commentary/sentence.h"

namespace narration::ending_text {

template <std::size_t N>
using Set = std::array<Sentence, N>;

// One sentence of the set, picked by one draw of the set's size.
template <std::size_t N>
std::string_view drawn(const Set<N>& set) {
  return set[static_cast<std::size_t>(core::random_number(static_cast<int>(N)) - 1)].text();
}

}  // namespace narration::ending_text
