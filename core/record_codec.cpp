/*
 * Encodes and decodes record fields byte by byte in little-endian order, so the layout does not
 * depend on the host's byte order. Writers append to the caller's vector. Readers advance an
 * offset that keeps going past the end, and every missing byte reads as zero.
 */
#include "core/record_codec.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace core {

std::string fixed_text(std::string_view value, std::size_t width) {
  std::string out(value.substr(0, width));
  // Padding uses spaces, not zeros: "ab" at width 4 becomes "ab  ", and a longer value keeps only
  // its first width bytes.
  out.resize(width, ' ');
  return out;
}

void RecordWriter::text(std::string_view value, std::size_t width) {
  const std::string field = fixed_text(value, width);
  bytes_.insert(bytes_.end(), field.begin(), field.end());
}

void RecordWriter::i16(int16_t value) {
  const auto u = static_cast<uint16_t>(value);
  bytes_.push_back(static_cast<uint8_t>(u & 0xFF));
  bytes_.push_back(static_cast<uint8_t>(u >> 8));
}

void RecordWriter::i32(int32_t value) {
  const auto u = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<uint8_t>((u >> shift) & 0xFF));
}

void RecordWriter::date(double day_number) {
  const auto u = std::bit_cast<uint64_t>(day_number);
  for (int shift = 0; shift < 64; shift += 8) bytes_.push_back(static_cast<uint8_t>((u >> shift) & 0xFF));
}

std::string RecordReader::text(std::size_t width) {
  if (offset_ + width <= size_) {
    std::string out(reinterpret_cast<const char*>(data_ + offset_), width);
    offset_ += width;
    return out;
  }
  std::string out(width, '\0');
  // With size 10, offset 8 and width 4, two bytes are copied and two stay zero; an offset already
  // past the end copies nothing.
  const std::size_t stored = offset_ < size_ ? std::min(width, size_ - offset_) : 0;
  if (stored > 0) std::memcpy(out.data(), data_ + offset_, stored);
  // The offset moves by the full width anyway, so later fields keep the positions they would have
  // had.
  offset_ += width;
  return out;
}

void RecordReader::text(std::string& out, std::size_t width) {
  if (offset_ + width <= size_) {
    // A field read into a buffer that held it before is the same width: only its bytes change.
    if (out.size() != width) out.resize(width);
    std::memcpy(out.data(), data_ + offset_, width);
    offset_ += width;
    return;
  }
  // assign clears the old contents, so no byte of a previous record survives where nothing is
  // stored.
  out.assign(width, '\0');
  const std::size_t stored = offset_ < size_ ? std::min(width, size_ - offset_) : 0;
  if (stored > 0) std::memcpy(out.data(), data_ + offset_, stored);
  offset_ += width;
}

int16_t RecordReader::i16_padded() {
  const uint16_t lo = next();
  const uint16_t hi = next();
  return static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
}

int32_t RecordReader::i32() {
  uint32_t u = 0;
  for (int shift = 0; shift < 32; shift += 8) u |= static_cast<uint32_t>(next()) << shift;
  return static_cast<int32_t>(u);
}

double RecordReader::date() {
  uint64_t u = 0;
  for (int shift = 0; shift < 64; shift += 8) u |= static_cast<uint64_t>(next()) << shift;
  return std::bit_cast<double>(u);
}

}  // namespace core
