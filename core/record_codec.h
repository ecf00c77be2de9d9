// Field encodings of the record files: fixed text padded with spaces,
// little-endian 2- and 4-byte integers, -1/0 flags and day-number dates.
// Records are encoded field by field through these two cursors; nothing is
// ever copied to disk as a raw struct.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Flags are 2-byte integers holding -1 (true) or 0 (false).
inline constexpr int16_t flag_true = -1;
inline constexpr int16_t flag_false = 0;
inline int16_t to_flag(bool value) { return value ? flag_true : flag_false; }

// Writes fields one after another into a record's bytes.
class RecordWriter {
 public:
  explicit RecordWriter(std::vector<uint8_t>& bytes) : bytes_(bytes) {}

  // Fixed text of `width` bytes: cut to the width or padded on the right with spaces.
  void text(std::string_view value, std::size_t width);
  void i16(int16_t value);
  void i32(int32_t value);
  void flag(int16_t value) { i16(value); }
  void date(double day_number);
  // A raw byte (used by the one-character fields that are not text).
  void byte(uint8_t value) { bytes_.push_back(value); }

  std::size_t size() const { return bytes_.size(); }

 private:
  std::vector<uint8_t>& bytes_;
};

// Reads fields one after another from a record's bytes. Reading past the end
// of the bytes gives zero bytes, so a short record reads as if padded with zeros.
class RecordReader {
 public:
  RecordReader(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  explicit RecordReader(const std::vector<uint8_t>& bytes) : RecordReader(bytes.data(), bytes.size()) {}

  // The whole fixed field as stored, padding included (callers trim).
  std::string text(std::size_t width);
  // The same into `out`, whose storage is reused: a record read into a
  // buffer it was read into before allocates nothing.
  void text(std::string& out, std::size_t width);
  int16_t i16() {
    // Most fields are stored whole: read them straight.
    if (offset_ + 2 > size_) return i16_padded();
    const auto lo = static_cast<uint16_t>(data_[offset_]);
    const auto hi = static_cast<uint16_t>(data_[offset_ + 1]);
    offset_ += 2;
    return static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
  }
  int32_t i32();
  int16_t flag() { return i16(); }
  double date();
  uint8_t byte() { return next(); }

  std::size_t offset() const { return offset_; }

 private:
  uint8_t next() { return offset_ < size_ ? data_[offset_++] : (++offset_, uint8_t{0}); }
  int16_t i16_padded();

  const uint8_t* data_;
  std::size_t size_;
  std::size_t offset_ = 0;
};

// Cut or pad a text to a fixed width, as it is stored in a record.
std::string fixed_text(std::string_view value, std::size_t width);

// Encode a record into exactly Rec::length bytes.
template <class Rec>
std::vector<uint8_t> encode_record(const Rec& rec) {
  std::vector<uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(Rec::length));
  RecordWriter writer(bytes);
  rec.write(writer);
  bytes.resize(static_cast<std::size_t>(Rec::length), 0);
  return bytes;
}

// Decode a record from its stored bytes into `rec`, every field of it
// replaced; missing bytes read as zeros. The text fields keep their storage.
template <class Rec>
void decode_into(Rec& rec, std::span<const uint8_t> bytes) {
  RecordReader reader(bytes.data(), bytes.size());
  rec.read(reader);
}

// Decode a record from its stored bytes; missing bytes read as zeros.
template <class Rec>
Rec decode_stored_record(std::span<const uint8_t> bytes) {
  Rec rec{};
  decode_into(rec, bytes);
  return rec;
}

template <class Rec>
Rec decode_record(const std::vector<uint8_t>& bytes) {
  return decode_stored_record<Rec>(bytes);
}

}  // namespace core
