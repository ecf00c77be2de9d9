#include "core/random.h"

#include <chrono>
#include <cmath>
#include <random>

namespace core {
namespace {

std::mt19937& engine() {
  static std::mt19937 generator = [] {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    std::seed_seq seed{static_cast<uint32_t>(ticks), static_cast<uint32_t>(ticks >> 32)};
    return std::mt19937{seed};
  }();
  return generator;
}

// 24 random bits over 2^24: exactly representable as a float and always below 1.
float draw() {
  const uint32_t bits = engine()() >> 8;
  return static_cast<float>(bits) / 16777216.0f;
}

}  // namespace

int random_number(int n) {
  // The product of two floats is exact in double precision, so it never rounds up to n.
  const double product = static_cast<double>(draw()) * static_cast<double>(static_cast<float>(n));
  return static_cast<int>(std::floor(product)) + 1;
}

void seed_random(uint32_t value) { engine().seed(value); }

}  // namespace core
