/*
 * Reads and writes a sponsor record in its stored order (1 + 2 + 20 + 40 + 2 + 2 + 2 + 4 = 73
 * bytes, the value of length). new_record sets only the version, leaving the name, slogan and
 * numbers blank or zero.
 */
#include "core/records/sponsor_record.h"

namespace core {

void SponsorRecord::read(RecordReader& r) {
  r.text(version, 1);
  id = r.i16();
  r.text(name, 20);
  r.text(slogan, 40);
  fed_id = r.i16();
  months_left = r.i16();
  morality = r.i16();
  pay = r.i32();
}

void SponsorRecord::write(RecordWriter& w) const {
  w.text(version, 1);
  w.i16(id);
  w.text(name, 20);
  w.text(slogan, 40);
  w.i16(fed_id);
  w.i16(months_left);
  w.i16(morality);
  w.i32(pay);
}

SponsorRecord SponsorRecord::new_record() {
  SponsorRecord rec;
  rec.version = fixed_text(data_version, 1);
  return rec;
}

}  // namespace core
