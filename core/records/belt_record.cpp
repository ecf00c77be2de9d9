/*
 * Reads and writes one title record and its ten-reign history in a fixed field order and width,
 * and rewrites that history when a title changes hands or a new game starts. Read and write must
 * keep the same sequence, since the fields are stored back to back.
 */
#include "core/records/belt_record.h"

#include <algorithm>

namespace core {

void BeltHistoryEntry::read(RecordReader& r) {
  won_date = r.date();
  r.text(holder_name, 25);
  lost_date = r.date();
}

void BeltHistoryEntry::write(RecordWriter& w) const {
  w.date(won_date);
  w.text(holder_name, 25);
  w.date(lost_date);
}

void BeltRecord::read(RecordReader& r) {
  r.text(version, 1);
  r.text(name, 30);
  singles = r.flag();
  fed_id = r.i16();
  holder1 = r.i16();
  holder2 = r.i16();
  lightweight = r.flag();
  womens = r.flag();
  image = r.i16();
  suspended = r.flag();
  read_blocks(r, history);
}

void BeltRecord::write(RecordWriter& w) const {
  w.text(version, 1);
  w.text(name, 30);
  w.flag(singles);
  w.i16(fed_id);
  w.i16(holder1);
  w.i16(holder2);
  w.flag(lightweight);
  w.flag(womens);
  w.i16(image);
  w.flag(suspended);
  write_blocks(w, history);
}

BeltRecord BeltRecord::new_record() {
  BeltRecord rec;
  rec.version = fixed_text(data_version, 1);
  rec.singles = flag_true;
  rec.image = 50;
  return rec;
}

void record_title_change(BeltRecord& rec, double today, std::string_view new_holder) {
  // std::shift_right moves entries 0 to 8 into 1 to 9 and drops the tenth. It leaves entry 0 valid
  // but unspecified, which is why entry 0 is overwritten two lines below.
  std::shift_right(rec.history.begin(), rec.history.end(), 1);
  // After the shift, index 1 holds what was the current reign, so it is the one that gets today as
  // its end.
  rec.history[1].lost_date = today;
  rec.history[0] = BeltHistoryEntry{today, fixed_text(new_holder, 25), empty_date};
}

void reset_title_history(BeltRecord& rec, std::string_view champion) {
  // Every slot first becomes the "None" entry with empty dates; only entry 0's name is then
  // replaced, so the champion's dates stay empty_date too.
  rec.history.fill(BeltHistoryEntry{empty_date, fixed_text(none_text, 25), empty_date});
  rec.history[0].holder_name = fixed_text(champion, 25);
}

}  // namespace core
