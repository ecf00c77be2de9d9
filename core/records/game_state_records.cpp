/*
 * Encodes and decodes the running-game state records (feud slots, mail, show history, card
 * segments, incidents), each read and write pair walking the same fields in the same order and
 * widths. It also supplies the blank values the slots start from. The incident list is treated as
 * filled from the front, up to its first kind-0 record.
 */
#include "core/records/game_state_records.h"

#include <algorithm>

namespace core {

void FeudRecord::read(RecordReader& r) {
  singles = r.flag();
  wres1 = r.i16();
  wres2 = r.i16();
  wres3 = r.i16();
  wres4 = r.i16();
  clean_wins1 = r.i16();
  cheap_wins1 = r.i16();
  other_wins1 = r.i16();
  ambush_wins1 = r.i16();
  clean_wins2 = r.i16();
  cheap_wins2 = r.i16();
  other_wins2 = r.i16();
  ambush_wins2 = r.i16();
  heat = r.i16();
  start_date = r.date();
}

void FeudRecord::write(RecordWriter& w) const {
  w.flag(singles);
  w.i16(wres1);
  w.i16(wres2);
  w.i16(wres3);
  w.i16(wres4);
  w.i16(clean_wins1);
  w.i16(cheap_wins1);
  w.i16(other_wins1);
  w.i16(ambush_wins1);
  w.i16(clean_wins2);
  w.i16(cheap_wins2);
  w.i16(other_wins2);
  w.i16(ambush_wins2);
  w.i16(heat);
  w.date(start_date);
}

// Only singles and start_date differ from a default record; wres1 stays 0, so is_empty holds for
// this slot.
FeudRecord FeudRecord::blank() {
  FeudRecord rec;
  rec.singles = flag_true;
  rec.start_date = empty_date;
  return rec;
}

void MailRecord::read(RecordReader& r) {
  r.text(sender, 30);
  r.text(date_text, 10);
  r.text(text, 350);
  r.text(picture, 20);
}

void MailRecord::write(RecordWriter& w) const {
  w.text(sender, 30);
  w.text(date_text, 10);
  w.text(text, 350);
  w.text(picture, 20);
}

void HistoryRecord::read(RecordReader& r) {
  r.text(title, 50);
  show_date = r.date();
  show_rating = r.i16();
  r.text(fed_initials, 6);
  // Each of the eleven segment lines is stored 98 characters wide, then each of the eleven ratings
  // 4 wide, in that order.
  read_texts(r, segment_lines, 98);
  read_texts(r, segment_ratings, 4);
}

void HistoryRecord::write(RecordWriter& w) const {
  w.text(title, 50);
  w.date(show_date);
  w.i16(show_rating);
  w.text(fed_initials, 6);
  write_texts(w, segment_lines, 98);
  write_texts(w, segment_ratings, 4);
}

HistoryRecord HistoryRecord::blank() {
  HistoryRecord rec;
  rec.segment_lines.fill(fixed_text(none_text, 98));
  // Ratings are kept as short text such as "0%", not as numbers.
  rec.segment_ratings.fill(fixed_text("0%", 4));
  return rec;
}

void SegmentRecord::read(RecordReader& r) {
  rating = r.i16();
  segment_type = r.i16();
  style = r.i16();
  match_type = r.i16();
  purpose = r.i16();
  winner_id = r.i16();
  // The losers are a fixed nine-entry array and the participants a thirty-entry one; unused
  // entries stay 0, as blank() leaves them.
  read_i16s(r, loser_ids);
  finish = r.i16();
  r.text(title_name, 30);
  run_in1 = r.i16();
  run_in2 = r.i16();
  attacker1 = r.i16();
  attacker2 = r.i16();
  aftermath = r.i16();
  read_i16s(r, participants);
  referee_id = r.i16();
  r.text(stable_name, 25);
}

void SegmentRecord::write(RecordWriter& w) const {
  w.i16(rating);
  w.i16(segment_type);
  w.i16(style);
  w.i16(match_type);
  w.i16(purpose);
  w.i16(winner_id);
  write_i16s(w, loser_ids);
  w.i16(finish);
  w.text(title_name, 30);
  w.i16(run_in1);
  w.i16(run_in2);
  w.i16(attacker1);
  w.i16(attacker2);
  w.i16(aftermath);
  write_i16s(w, participants);
  w.i16(referee_id);
  w.text(stable_name, 25);
}

SegmentRecord SegmentRecord::blank() {
  SegmentRecord rec;
  rec.title_name = fixed_text(none_text, 30);
  rec.stable_name = fixed_text(none_text, 25);
  return rec;
}

void IncidentRecord::read(RecordReader& r) {
  kind = r.i16();
  subject_id = r.i16();
}

void IncidentRecord::write(RecordWriter& w) const {
  w.i16(kind);
  w.i16(subject_id);
}

std::size_t pending_incident_count(std::span<const IncidentRecord> incidents) {
  // Counting stops at the first kind-0 record, so records after a gap are not counted: kinds {3,
  // 6, 0, 2} give 2. A span with no kind-0 record, or an empty one, gives its full size.
  const auto end = std::ranges::find_if(incidents, [](const IncidentRecord& i) { return i.kind == incident_kind::none; });
  return static_cast<std::size_t>(end - incidents.begin());
}

}  // namespace core
