// Values and helpers shared by every record type of the data files.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/record_codec.h"

namespace core {

// Every record of the twelve database files starts with this data version.
inline constexpr std::string_view data_version = "4";
// 1 January 1980: the "no date" of the record files.
inline constexpr double empty_date = 29221;
// Name given to a closed promotion or a dropped TV show until the day ends.
inline constexpr std::string_view closed_marker = "To Be Deleted";
// Holder text of a title without champion.
inline constexpr std::string_view vacant_holder = "Vacant";
// The usual "nothing here" text of name and picture fields.
inline constexpr std::string_view none_text = "None";

// One row of a code table: a stored code and the text it stands for.
struct CodeText {
  int16_t code;
  std::string_view text;
};

// A text field of `width` spaces, as a blank field reads back from disk.
inline std::string blank_text(std::size_t width) { return std::string(width, ' '); }

template <std::size_t N>
std::array<std::string, N> blank_texts(std::size_t width) {
  std::array<std::string, N> out;
  out.fill(blank_text(width));
  return out;
}

// Arrays of fields, element 1 first.
template <std::size_t N>
void read_i16s(RecordReader& r, std::array<int16_t, N>& values) {
  for (auto& v : values) v = r.i16();
}
template <std::size_t N>
void write_i16s(RecordWriter& w, const std::array<int16_t, N>& values) {
  for (auto v : values) w.i16(v);
}
template <std::size_t N>
void read_i32s(RecordReader& r, std::array<int32_t, N>& values) {
  for (auto& v : values) v = r.i32();
}
template <std::size_t N>
void write_i32s(RecordWriter& w, const std::array<int32_t, N>& values) {
  for (auto v : values) w.i32(v);
}
template <std::size_t N>
void read_texts(RecordReader& r, std::array<std::string, N>& values, std::size_t width) {
  for (auto& v : values) r.text(v, width);
}
template <std::size_t N>
void write_texts(RecordWriter& w, const std::array<std::string, N>& values, std::size_t width) {
  for (const auto& v : values) w.text(v, width);
}
// Nested blocks (finance months, title reigns, jobs) read and write themselves.
template <class Block, std::size_t N>
void read_blocks(RecordReader& r, std::array<Block, N>& blocks) {
  for (auto& b : blocks) b.read(r);
}
template <class Block, std::size_t N>
void write_blocks(RecordWriter& w, const std::array<Block, N>& blocks) {
  for (const auto& b : blocks) b.write(w);
}

}  // namespace core
