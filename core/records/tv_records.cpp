/*
 * Converts TV show and network records to and from their stored field order and builds the
 * editor's defaults. time_slot_index maps a show's one-letter slot to the position used in a
 * network's audience and max_risk arrays, so the two record types meet through that index.
 */
#include "core/records/tv_records.h"

namespace core {

void TvShowRecord::read(RecordReader& r) {
  r.text(version, 1);
  r.text(name, 20);
  // fed_id starts at byte 21 (1 + 20) and net_id at byte 33 (21 + 2 + 9 + 1), the values of
  // fed_id_offset and net_id_offset.
  fed_id = r.i16();
  r.text(day, 9);
  r.text(slot, 1);
  net_id = r.i16();
  weeks_left = r.i16();
  announcer = r.i16();
  colour = r.i16();
  colour_is_wrestler = r.flag();
  best_rating = r.i16();
  worst_rating = r.i16();
  last_rating = r.i16();
  strikes = r.i16();
}

void TvShowRecord::write(RecordWriter& w) const {
  w.text(version, 1);
  w.text(name, 20);
  w.i16(fed_id);
  w.text(day, 9);
  w.text(slot, 1);
  w.i16(net_id);
  w.i16(weeks_left);
  w.i16(announcer);
  w.i16(colour);
  w.flag(colour_is_wrestler);
  w.i16(best_rating);
  w.i16(worst_rating);
  w.i16(last_rating);
  w.i16(strikes);
}

TvShowRecord TvShowRecord::new_record() {
  TvShowRecord rec;
  rec.version = fixed_text(data_version, 1);
  rec.day = fixed_text("Monday", 9);
  rec.net_id = 1;
  return rec;
}

// The comparison is exact and case-sensitive. "P" gives 1, while "p" or the blank slot of a new
// show gives -1.
int time_slot_index(std::string_view slot) {
  for (std::size_t i = 0; i < time_slots.size(); ++i)
    if (time_slots[i].code == slot) return static_cast<int>(i);
  return -1;
}

void NetworkRecord::read(RecordReader& r) {
  r.text(version, 1);
  id = r.i16();
  r.text(name, 20);
  read_i16s(r, audience);
  read_i16s(r, max_risk);
  production = r.i16();
  generic = r.flag();
}

void NetworkRecord::write(RecordWriter& w) const {
  w.text(version, 1);
  w.i16(id);
  w.text(name, 20);
  write_i16s(w, audience);
  write_i16s(w, max_risk);
  w.i16(production);
  w.flag(generic);
}

NetworkRecord NetworkRecord::new_record() {
  NetworkRecord rec;
  rec.version = fixed_text(data_version, 1);
  // Values are listed in the order E, P, L, G of time_slots.
  rec.audience = {400, 700, 400, 50};
  rec.max_risk = {50, 20, 70, 90};
  rec.production = 50;
  return rec;
}

}  // namespace core
