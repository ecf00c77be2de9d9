/*
 * Converts stable and tag-team records to and from their file layout and builds the editor's
 * defaults. Neither record stores an id, and each read/write pair must keep the same field order.
 * TeamRecord::joins lets callers find a team from two worker ids without caring which one is
 * stored first.
 */
#include "core/records/stable_team_records.h"

namespace core {

// 1 + 25 + 2 + 2 + 20 * 2 bytes gives the 70 bytes of StableRecord::length.
void StableRecord::read(RecordReader& r) {
  r.text(version, 1);
  r.text(name, 25);
  fed_id = r.i16();
  leader = r.i16();
  read_i16s(r, members);
}

void StableRecord::write(RecordWriter& w) const {
  w.text(version, 1);
  w.text(name, 25);
  w.i16(fed_id);
  w.i16(leader);
  write_i16s(w, members);
}

StableRecord StableRecord::new_record() {
  StableRecord rec;
  rec.version = fixed_text(data_version, 1);
  return rec;
}

void TeamRecord::read(RecordReader& r) {
  r.text(version, 1);
  r.text(name, 25);
  wres1 = r.i16();
  wres2 = r.i16();
  r.text(finisher, 25);
  experience = r.i16();
  active = r.flag();
}

void TeamRecord::write(RecordWriter& w) const {
  w.text(version, 1);
  w.text(name, 25);
  w.i16(wres1);
  w.i16(wres2);
  w.text(finisher, 25);
  w.i16(experience);
  w.flag(active);
}

TeamRecord TeamRecord::new_record() {
  TeamRecord rec;
  rec.version = fixed_text(data_version, 1);
  rec.finisher = fixed_text(none_text, 25);
  // A new team starts active with a "None" finisher. Name and members stay blank or zero for the
  // user to fill in.
  rec.active = flag_true;
  return rec;
}

// Both orders are tried: a team stored as wres1 7, wres2 3 answers true to joins(3, 7) and to
// joins(7, 3).
bool TeamRecord::joins(int16_t a, int16_t b) const {
  return (wres1 == a && wres2 == b) || (wres1 == b && wres2 == a);
}

}  // namespace core
