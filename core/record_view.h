// A record read where it is stored: the fields a scan looks at, each read in
// place from the file's bytes at its offset, without decoding the rest of the
// record. A whole record is decoded only when it is loaded into a buffer.
// Bytes past what is stored read as zeros, as a short last record reads.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace core {

class RecordView {
 public:
  RecordView() = default;
  explicit RecordView(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  int16_t i16(std::size_t offset) const {
    if (offset + 2 <= bytes_.size()) {
      return static_cast<int16_t>(static_cast<uint16_t>(bytes_[offset] | (bytes_[offset + 1] << 8)));
    }
    return static_cast<int16_t>(static_cast<uint16_t>(byte(offset) | (byte(offset + 1) << 8)));
  }
  int32_t i32(std::size_t offset) const {
    uint32_t u = 0;
    for (std::size_t k = 0; k < 4; ++k) u |= static_cast<uint32_t>(byte(offset + k)) << (8 * k);
    return static_cast<int32_t>(u);
  }
  // Element n (from 0) of an array of 2-byte fields starting at `offset`.
  int16_t i16_at(std::size_t offset, std::size_t n) const { return i16(offset + 2 * n); }

  // A fixed text field is `value` padded with spaces to its width (a longer
  // value is cut to the width), as the field would be stored.
  bool text_is(std::size_t offset, std::size_t width, std::string_view value) const {
    value = value.substr(0, std::min(value.size(), width));
    for (std::size_t k = 0; k < width; ++k) {
      const auto wanted = static_cast<uint8_t>(k < value.size() ? value[k] : ' ');
      if (byte(offset + k) != wanted) return false;
    }
    return true;
  }
  std::span<const uint8_t> bytes() const { return bytes_; }

 private:
  uint8_t byte(std::size_t offset) const { return offset < bytes_.size() ? bytes_[offset] : uint8_t{0}; }

  std::span<const uint8_t> bytes_;
};

}  // namespace core
