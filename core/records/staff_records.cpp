/*
 * Converts staff, alter-ego and relationship records to and from their stored field order and
 * builds the editor's default records. The staff read order fixes the byte offsets that StaffView
 * reads in place. For alter egos, new_entry creates a name pair and matches looks up a name
 * against the key and its nine slots. For relationships, joins matches a worker pair in either
 * order and relationship_key builds the key the game gives a new entry.
 */
#include "core/records/staff_records.h"

#include <algorithm>

#include "core/text.h"

namespace core {

void StaffRecord::read(RecordReader& r) {
  r.text(version, 1);
  id = r.i16();
  r.text(name, 25);
  gender = r.flag();
  birth_month = r.i16();
  age = r.i16();
  r.text(picture, 20);
  // This field starts at byte 54 (1 + 2 + 25 + 2 + 2 + 2 + 20), the position given by
  // employer_offset and used by StaffView and the employer index.
  employer = r.i16();
  contract_months = r.i16();
  r.text(contract, 3);
  wage = r.i32();
  role = r.i16();
  talent = r.i16();
  morale = r.i16();
  backstage = r.i16();
  player_opinion = r.i16();
  unsackable = r.flag();
  booker = r.flag();
}

void StaffRecord::write(RecordWriter& w) const {
  w.text(version, 1);
  w.i16(id);
  w.text(name, 25);
  w.flag(gender);
  w.i16(birth_month);
  w.i16(age);
  w.text(picture, 20);
  w.i16(employer);
  w.i16(contract_months);
  w.text(contract, 3);
  w.i32(wage);
  w.i16(role);
  w.i16(talent);
  w.i16(morale);
  w.i16(backstage);
  w.i16(player_opinion);
  w.flag(unsackable);
  w.flag(booker);
}

StaffRecord StaffRecord::new_record() {
  StaffRecord rec;
  rec.version = fixed_text(data_version, 1);
  rec.gender = flag_true;
  rec.age = 25;
  rec.picture = fixed_text(none_text, 20);
  rec.contract = fixed_text("Non", 3);
  return rec;
}

void AlterEgoRecord::read(RecordReader& r) {
  r.text(version, 1);
  r.text(primary_name, 25);
  read_texts(r, alter_ego, 25);
}

void AlterEgoRecord::write(RecordWriter& w) const {
  w.text(version, 1);
  w.text(primary_name, 25);
  write_texts(w, alter_ego, 25);
}

AlterEgoRecord AlterEgoRecord::new_record() {
  AlterEgoRecord rec;
  rec.version = fixed_text(data_version, 1);
  return rec;
}

// Both names are fixed to the 25-character field width. The other eight slots keep the blank text
// from new_record.
AlterEgoRecord AlterEgoRecord::new_entry(std::string_view primary, std::string_view other) {
  AlterEgoRecord rec = new_record();
  rec.primary_name = fixed_text(primary, 25);
  rec.alter_ego[0] = fixed_text(other, 25);
  return rec;
}

// An empty or all-blank query returns false at once, so blank slots can never match it. Otherwise
// a stored " Sting " matches "STING".
bool AlterEgoRecord::matches(std::string_view name) const {
  const std::string wanted = trim(name);
  if (wanted.empty()) return false;
  if (iequals(trim(primary_name), wanted)) return true;
  return std::ranges::any_of(alter_ego, [&](const std::string& slot) { return iequals(trim(slot), wanted); });
}

void RelationshipRecord::read(RecordReader& r) {
  r.text(version, 1);
  r.text(name, 30);
  wres1 = r.i16();
  wres2 = r.i16();
  kind = r.i16();
}

void RelationshipRecord::write(RecordWriter& w) const {
  w.text(version, 1);
  w.text(name, 30);
  w.i16(wres1);
  w.i16(wres2);
  w.i16(kind);
}

RelationshipRecord RelationshipRecord::new_record() {
  RelationshipRecord rec;
  rec.version = fixed_text(data_version, 1);
  return rec;
}

bool RelationshipRecord::joins(int16_t a, int16_t b) const {
  return (wres1 == a && wres2 == b) || (wres1 == b && wres2 == a);
}

// The parts are joined with nothing between them. Ids 12 and 345 on day "010203" give
// "12345010203".
std::string relationship_key(int16_t wres1, int16_t wres2, std::string_view day_ddmmyy) {
  return std::to_string(wres1) + std::to_string(wres2) + std::string(day_ddmmyy);
}

}  // namespace core
