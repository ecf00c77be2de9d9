// The records of one file as a day step holds them: read once at the start of
// the step, looked at in memory as often as the step needs, and each one that
// changes written back at its own record number at once. A step that holds a
// file must be the only one to change it while it runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/record_file.h"

template <class Rec>
struct HeldRecords {
  core::Stem<Rec> stem;
  std::vector<Rec> all;

  // Every record of the file; false, with the failure reported, when it
  // could not be read.
  bool load() { return core::read_all_records(stem, all); }

  // Writes all[k] as record k + 1 through the stem's working buffer, which
  // keeps it. False, with the failure reported, when it could not be written.
  bool store(std::size_t k) {
    if (!core::open_file(stem)) return false;
    stem.rec = all[k];
    const bool written = core::write_record(stem, static_cast<int32_t>(k + 1));
    core::close_file(stem);
    return written;
  }

  std::size_t size() const { return all.size(); }
  Rec& operator[](std::size_t k) { return all[k]; }
};
