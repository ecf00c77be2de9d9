// One title of "belt.dat" with its last ten reigns.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/record_codec.h"
#include "core/records/record_common.h"

namespace core {

struct BeltHistoryEntry {
  static constexpr int32_t length = 41;

  double won_date = 0;                       // empty_date when not known
  std::string holder_name = blank_text(25);  // "Vacant" without champion, "None" unused
  double lost_date = 0;                      // empty_date while the reign runs

  void read(RecordReader& r);
  void write(RecordWriter& w) const;

  bool operator==(const BeltHistoryEntry&) const = default;
};

struct BeltRecord {
  static constexpr int32_t length = 457;

  std::string version = blank_text(1);
  std::string name = blank_text(30);
  int16_t singles = 0;  // flag: -1 singles title, 0 tag-team title
  int16_t fed_id = 0;   // -1 once the promotion has closed
  int16_t holder1 = 0;
  int16_t holder2 = 0;
  int16_t lightweight = 0;  // flag
  int16_t womens = 0;       // flag
  int16_t image = 0;
  int16_t suspended = 0;  // flag
  std::array<BeltHistoryEntry, 10> history{};  // newest first

  void read(RecordReader& r);
  void write(RecordWriter& w) const;

  // What the editor's New button writes; the history stays zero/blank until
  // a new game rebuilds it.
  static BeltRecord new_record();

  bool operator==(const BeltRecord&) const = default;
};

// The title changes hands or falls vacant today: the reigns move one place
// older (the tenth drops out), the old current reign ends today and the new
// one begins today with `new_holder` (a name, or "Vacant").
void record_title_change(BeltRecord& rec, double today, std::string_view new_holder);

// The history a new game starts with: entry 1 names the champion (or
// "Vacant"), entries 2 to 10 "None", every date 1 January 1980.
void reset_title_history(BeltRecord& rec, std::string_view champion);

}  // namespace core
