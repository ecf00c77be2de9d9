// Stables ("stables.dat") and tag teams ("teams.dat").
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/record_codec.h"
#include "core/records/record_common.h"

namespace core {

struct StableRecord {
  static constexpr int32_t length = 70;

  std::string version = blank_text(1);
  std::string name = blank_text(25);
  int16_t fed_id = 0;  // -1 once the promotion has closed
  int16_t leader = 0;
  std::array<int16_t, 20> members{};  // worker ids, 0 for a free slot

  void read(RecordReader& r);
  void write(RecordWriter& w) const;

  // What the editor's New button writes. `fed_id` (the first promotion of the
  // file) is the caller's; the leader stays 0 until the user picks one.
  static StableRecord new_record();

  bool operator==(const StableRecord&) const = default;
};

struct TeamRecord {
  static constexpr int32_t length = 59;

  std::string version = blank_text(1);
  std::string name = blank_text(25);
  int16_t wres1 = 0;
  int16_t wres2 = 0;
  std::string finisher = blank_text(25);
  int16_t experience = 0;  // 0 to 100
  int16_t active = 0;      // flag

  void read(RecordReader& r);
  void write(RecordWriter& w) const;

  // What the editor's New button writes.
  static TeamRecord new_record();

  // The team is these two workers, in either order.
  bool joins(int16_t a, int16_t b) const;

  bool operator==(const TeamRecord&) const = default;
};

}  // namespace core
