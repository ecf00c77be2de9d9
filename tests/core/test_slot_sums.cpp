// The checksum a commit keeps of each file of a slot tells any one changed
// byte, and any change of length, from the file as it was saved.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/slot_sums.h"

namespace test_slot_sums {
using namespace core;

namespace {

TEST(ContentSum, EveryChangedByteAndEveryCutChangesTheSum) {
  // Lengths around the sum's stretches of eight and thirty-two bytes.
  for (std::size_t size : {0u, 1u, 7u, 8u, 9u, 31u, 32u, 33u, 40u, 63u, 64u, 65u, 100u}) {
    std::vector<uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 37 + 11);
    const uint64_t saved = content_sum(bytes);
    for (std::size_t at = 0; at < size; ++at) {
      for (uint8_t flip : {0x01, 0x80, 0xFF}) {
        bytes[at] ^= flip;
        EXPECT_NE(content_sum(bytes), saved) << size << " bytes, byte " << at << " ^ " << int{flip};
        bytes[at] ^= flip;
      }
    }
    for (std::size_t cut = 0; cut < size; ++cut)
      EXPECT_NE(content_sum(std::span<const uint8_t>(bytes).first(cut)), saved) << size << " cut to " << cut;
    std::vector<uint8_t> longer = bytes;
    longer.push_back(0);
    EXPECT_NE(content_sum(longer), saved) << size << " and a zero byte";
  }
}

}  // namespace
}  // namespace test_slot_sums
