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
#include <vector>

#include "core/text.h"

namespace core {

class RecordView {
 public:
  RecordView() = default;
  explicit RecordView(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  // Scans read these for every record: the whole-record case stays small
  // enough to be inlined, the short record's is apart.
  int16_t i16(std::size_t offset) const {
    if (offset + 2 <= bytes_.size()) [[likely]]
      return static_cast<int16_t>(static_cast<uint16_t>(bytes_[offset] | (bytes_[offset + 1] << 8)));
    return i16_past_end(offset);
  }
  int32_t i32(std::size_t offset) const {
    uint32_t u = 0;
    for (std::size_t k = 0; k < 4; ++k) u |= static_cast<uint32_t>(byte(offset + k)) << (8 * k);
    return static_cast<int32_t>(u);
  }
  // Element n (from 0) of an array of 2-byte fields starting at `offset`.
  int16_t i16_at(std::size_t offset, std::size_t n) const { return i16(offset + 2 * n); }

  // A fixed text field as stored, padding included; cut short where the
  // record is (the missing bytes would be zeros, which trimming drops).
  std::string_view text(std::size_t offset, std::size_t width) const {
    if (offset >= bytes_.size()) return {};
    const std::size_t stored = std::min(width, bytes_.size() - offset);
    return {reinterpret_cast<const char*>(bytes_.data() + offset), stored};
  }
  // The field as trim leaves it.
  std::string_view trimmed_text(std::size_t offset, std::size_t width) const { return trimmed(text(offset, width)); }

  std::span<const uint8_t> bytes() const { return bytes_; }

 private:
  uint8_t byte(std::size_t offset) const { return offset < bytes_.size() ? bytes_[offset] : uint8_t{0}; }
  [[gnu::noinline]] int16_t i16_past_end(std::size_t offset) const {
    return static_cast<int16_t>(static_cast<uint16_t>(byte(offset) | (byte(offset + 1) << 8)));
  }

  std::span<const uint8_t> bytes_;
};

// A stored record copied whole (a short last record padded with zeros) with
// some of its 2-byte fields changed, to be written back in one piece: the
// bytes are those the decoded record, so changed, would encode to.
class RecordPatch {
 public:
  RecordPatch(std::span<const uint8_t> stored, int32_t length) : bytes_(stored.begin(), stored.end()) {
    bytes_.resize(static_cast<std::size_t>(length), 0);
  }
  void set_i16(std::size_t offset, int16_t value) {
    const auto u = static_cast<uint16_t>(value);
    bytes_[offset] = static_cast<uint8_t>(u & 0xFF);
    bytes_[offset + 1] = static_cast<uint8_t>(u >> 8);
  }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace core
