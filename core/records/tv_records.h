// Weekly television shows ("tv.dat") and television networks ("network.dat").
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/record_codec.h"
#include "core/records/record_common.h"

namespace core {

struct TvShowRecord {
  static constexpr int32_t length = 51;
  // Where the promotion and the network are stored: a promotion's or a
  // network's shows are counted through the file's index on that field.
  static constexpr std::size_t fed_id_offset = 21;
  static constexpr std::size_t net_id_offset = 33;

  std::string version = blank_text(1);
  std::string name = blank_text(20);  // "To Be Deleted" once dropped
  int16_t fed_id = 0;
  std::string day = blank_text(9);   // "Monday" to "Sunday"
  std::string slot = blank_text(1);  // "E", "P", "L", "G"
  int16_t net_id = 0;
  int16_t weeks_left = 0;
  int16_t announcer = 0;
  int16_t colour = 0;
  int16_t colour_is_wrestler = 0;  // flag
  int16_t best_rating = 0;         // hundredths of a rating point
  int16_t worst_rating = 0;
  int16_t last_rating = 0;
  int16_t strikes = 0;

  void read(RecordReader& r);
  void write(RecordWriter& w) const;

  // What the editor's New button writes. `fed_id` (the first promotion of
  // the file) is the caller's; the slot stays blank until the user picks one.
  static TvShowRecord new_record();

  bool operator==(const TvShowRecord&) const = default;
};

// A show with this many strikes is dropped at the next weekly renewal.
inline constexpr int16_t strikes_to_drop = 3;

struct TimeSlot {
  std::string_view code;
  std::string_view text;
};

// The time slots, in the order of the networks' per-slot arrays.
inline constexpr std::array<TimeSlot, 4> time_slots{{
    {"E", "Early Evening"},
    {"P", "Prime Time"},
    {"L", "Late Night"},
    {"G", "Graveyard"},
}};

// Index (0 to 3) of a slot code into `audience` and `max_risk`; -1 for none.
int time_slot_index(std::string_view slot);

struct NetworkRecord {
  static constexpr int32_t length = 43;
  // Where the id is stored, after the one-byte version.
  static constexpr std::size_t id_offset = 1;

  std::string version = blank_text(1);
  int16_t id = 0;
  std::string name = blank_text(20);
  std::array<int16_t, 4> audience{};  // slots E, P, L, G, hundredths
  std::array<int16_t, 4> max_risk{};  // slots E, P, L, G
  int16_t production = 0;
  int16_t generic = 0;  // flag

  void read(RecordReader& r);
  void write(RecordWriter& w) const;

  // What the editor's New button writes; the id is the caller's.
  static NetworkRecord new_record();

  bool operator==(const NetworkRecord&) const = default;
};

}  // namespace core
