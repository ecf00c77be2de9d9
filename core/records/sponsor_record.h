// One sponsor of "sponsor.dat".
#pragma once

#include <cstdint>
#include <string>

#include "core/record_codec.h"
#include "core/records/record_common.h"

namespace core {

struct SponsorRecord {
  static constexpr int32_t length = 73;

  std::string version = blank_text(1);
  int16_t id = 0;
  std::string name = blank_text(20);
  std::string slogan = blank_text(40);
  int16_t fed_id = 0;  // promotion sponsored, 0 when free
  int16_t months_left = 0;
  int16_t morality = 0;
  int32_t pay = 0;  // thousands of dollars

  void read(RecordReader& r);
  void write(RecordWriter& w) const;

  // What the editor's New button writes; the id is the caller's.
  static SponsorRecord new_record();

  bool operator==(const SponsorRecord&) const = default;
};

}  // namespace core
