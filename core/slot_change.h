// A screen's change of the save slot with what the screen holds in memory
// kept in step with the slot, whichever way the change ends.
#pragma once

#include <functional>
#include <string>

#include "core/record_file.h"

namespace core {

// Runs `change` as one change of the slot (change_slot). When it fails,
// `put_back` puts back what the caller changed in memory for it. A change
// committed before a later step failed stands: memory keeps it, as the slot
// does, and it counts as made. True when the slot has the change, made or
// standing (a failed write is reported either way). Putting the slot right after a failure closes
// every record file, so a file the screen keeps open is opened again when it
// is found closed, the change standing or not. Inside a change or a day
// already running, `change` is part of it: `put_back` runs when `change`
// itself fails, and the screen of the outer change puts back the rest.
bool change_slot_or_put_back(const std::string& folder, const std::function<bool()>& change,
                             const std::function<void()>& put_back);

// The stem's buffer, which the screen has changed, written as record `at`
// of its file (0: added after the last) as one change of the slot. A
// dropped change puts the buffer and its position back as they were
// (`before`, `before_pos`). A file the screen keeps open (its number held,
// even one an earlier failure closed) is open again afterwards, whichever
// way the change went; one it does not is opened for the change and closed.
// True when the slot has the record.
template <class Rec>
bool store_record(const std::string& folder, Stem<Rec> s, int32_t at, const Rec& before, int32_t before_pos) {
  const bool kept_open = s.file != 0;
  const bool stored = change_slot_or_put_back(
      folder,
      [&] {
        if (raw_path(s.file).empty() && !open_file(s)) return false;
        const bool written = write_record(s, at > 0 ? at : s.count + 1);
        if (!kept_open) close_file(s);
        return written;
      },
      [&] {
        s.rec = before;
        s.pos = before_pos;
      });
  if (kept_open) open_again_if_closed(s);
  return stored;
}

}  // namespace core
