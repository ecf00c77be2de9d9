/*
 * Reads and writes an event record in stored field order, and decides whether a monthly event
 * falls on a given day by comparing only the month and the day of the month that split_date
 * yields.
 */
#include "core/records/event_record.h"

#include "core/dates.h"

namespace core {

void EventRecord::read(RecordReader& r) {
  r.text(version, 1);
  r.text(name, 32);
  fed_id = r.i16();
  month = r.i16();
  type = r.i16();
  date = r.date();
}

void EventRecord::write(RecordWriter& w) const {
  w.text(version, 1);
  w.text(name, 32);
  w.i16(fed_id);
  w.i16(month);
  w.i16(type);
  w.date(date);
}

EventRecord EventRecord::new_record() {
  EventRecord rec;
  rec.version = fixed_text(data_version, 1);
  rec.month = 1;
  rec.type = 1;
  return rec;
}

bool held_on_day_of(double event_date, double day) {
  int held_year = 0, held_month = 0, held_day = 0;
  split_date(event_date, held_year, held_month, held_day);
  int year = 0, month = 0, day_number = 0;
  split_date(day, year, month, day_number);
  if (held_month != month) return false;
  if (held_day == day_number) return true;
  // Example: an event dated 29 February, checked against 28 February of a year whose February has
  // 28 days, gives true; in a leap year only the 29th matches.
  return held_month == 2 && held_day == 29 && day_number == 28 && days_in_month(year, 2) == 28;
}

void clear_event(EventRecord& rec) {
  rec.name = blank_text(32);
  rec.fed_id = 0;
  rec.month = 0;
  rec.date = empty_date;
}

}  // namespace core
