/*
 * Converts a wrestler record to and from its stored field order and builds the editor's default,
 * then adds helpers used by game logic. finisher_kind and finisher_flags translate between the
 * three stored flags and a FinisherKind through the finisher_kinds table. raised_over_floor and
 * bounded_over keep popularity within 0 to 100 and never below a floor that only rises.
 * clear_employer_slot empties one of the three employer slots and its parallel arrays.
 * take_pending_move turns a prepared move into the first employer slot once the written contract
 * has run out.
 */
#include "core/records/wrestler_record.h"

#include <algorithm>

namespace core {

// Reads the fields in stored order. The per-employer arrays (employer, position, disposition,
// split, manager, gimmick) are read slot by slot, element 1 first.
void WrestlerRecord::read(RecordReader& r) {
  r.text(version, 1);
  id = r.i16();
  r.text(name, 25);
  r.text(short_name, 10);
  gender = r.flag();
  birth_month = r.i16();
  age = r.i16();
  r.text(weight, 1);
  r.text(picture, 20);
  read_i16s(r, employer);
  r.text(contract, 3);
  contract_months = r.i16();
  r.text(japan, 2);
  creative_control = r.flag();
  wage = r.i16();
  read_i16s(r, position);
  read_texts(r, disposition, 1);
  read_texts(r, split, 10);
  read_i16s(r, manager);
  r.text(status, 3);
  out_months = r.i16();
  r.text(injury, 15);
  brawl = r.i16();
  tech = r.i16();
  speed = r.i16();
  stiff = r.i16();
  sell = r.i16();
  over = r.i16();
  charisma = r.i16();
  high_spots = r.flag();
  attitude = r.i16();
  shooter = r.flag();
  read_i16s(r, gimmick);
  gimmick_date = r.date();
  gimmick_freshness = r.i16();
  proposed_gimmick = r.i16();
  proposed_gimmick_score = r.i16();
  speaks = r.flag();
  r.text(finisher1, 25);
  read_i16s(r, finisher1_type);
  r.text(finisher2, 25);
  read_i16s(r, finisher2_type);
  condition = r.i16();
  morale = r.i16();
  behaviour = r.i16();
  player_opinion = r.i16();
  unsackable = r.flag();
  turn_prepared = r.flag();
  last_turn_date = r.date();
  trainer = r.flag();
  superstar_look = r.flag();
  nationality = r.i16();
  menacing = r.flag();
  fonz_factor = r.flag();
  announcer = r.flag();
  booker = r.flag();
  dev_over_cap = r.i16();
  over_floor = r.i16();
  debuted = r.flag();
  retiring = r.flag();
  diva = r.flag();
  in_development = r.flag();
  move_fed = r.i16();
  move_wage = r.i16();
  move_creative = r.flag();
  move_months = r.i16();
  move_position = r.i16();
}

void WrestlerRecord::write(RecordWriter& w) const {
  w.text(version, 1);
  w.i16(id);
  w.text(name, 25);
  w.text(short_name, 10);
  w.flag(gender);
  w.i16(birth_month);
  w.i16(age);
  w.text(weight, 1);
  w.text(picture, 20);
  write_i16s(w, employer);
  w.text(contract, 3);
  w.i16(contract_months);
  w.text(japan, 2);
  w.flag(creative_control);
  w.i16(wage);
  write_i16s(w, position);
  write_texts(w, disposition, 1);
  write_texts(w, split, 10);
  write_i16s(w, manager);
  w.text(status, 3);
  w.i16(out_months);
  w.text(injury, 15);
  w.i16(brawl);
  w.i16(tech);
  w.i16(speed);
  w.i16(stiff);
  w.i16(sell);
  w.i16(over);
  w.i16(charisma);
  w.flag(high_spots);
  w.i16(attitude);
  w.flag(shooter);
  write_i16s(w, gimmick);
  w.date(gimmick_date);
  w.i16(gimmick_freshness);
  w.i16(proposed_gimmick);
  w.i16(proposed_gimmick_score);
  w.flag(speaks);
  w.text(finisher1, 25);
  write_i16s(w, finisher1_type);
  w.text(finisher2, 25);
  write_i16s(w, finisher2_type);
  w.i16(condition);
  w.i16(morale);
  w.i16(behaviour);
  w.i16(player_opinion);
  w.flag(unsackable);
  w.flag(turn_prepared);
  w.date(last_turn_date);
  w.flag(trainer);
  w.flag(superstar_look);
  w.i16(nationality);
  w.flag(menacing);
  w.flag(fonz_factor);
  w.flag(announcer);
  w.flag(booker);
  w.i16(dev_over_cap);
  w.i16(over_floor);
  w.flag(debuted);
  w.flag(retiring);
  w.flag(diva);
  w.flag(in_development);
  w.i16(move_fed);
  w.i16(move_wage);
  w.flag(move_creative);
  w.i16(move_months);
  w.i16(move_position);
}

WrestlerRecord WrestlerRecord::new_record() {
  WrestlerRecord rec;
  rec.version = fixed_text(data_version, 1);
  rec.gender = flag_true;
  rec.age = 22;
  rec.weight = fixed_text("H", 1);
  rec.picture = fixed_text(none_text, 20);
  rec.contract = fixed_text("Non", 3);
  rec.wage = 30;
  // Only the first employer slot gets a card position. The other two stay 0, like their employer
  // ids.
  rec.position = {card_position::midcard, 0, 0};
  rec.disposition.fill(fixed_text("F", 1));
  rec.split.fill(fixed_text(none_text, 10));
  rec.status = fixed_text("Nor", 3);
  rec.speaks = flag_true;
  rec.nationality = 1;
  return rec;
}

// The first table row whose three flags equal the given ones wins. A combination with no row reads
// as impact.
FinisherKind finisher_kind(const std::array<int16_t, 3>& flags) {
  for (const auto& row : finisher_kinds)
    if (row.flags == flags) return row.kind;
  return FinisherKind::impact;
}

// A kind absent from the table gives all three flags 0.
std::array<int16_t, 3> finisher_flags(FinisherKind kind) {
  for (const auto& row : finisher_kinds)
    if (row.kind == kind) return row.flags;
  return {0, 0, 0};
}

// Only the first rung that over reaches applies, because the ladder is in descending order, and
// the floor is never lowered. Over 85 lifts a floor of 20 to 60 but leaves 75 as it is. Over 50 or
// less changes nothing.
int16_t raised_over_floor(int16_t over, int16_t current_floor) {
  // The top rung is for exactly 100; the others are "at least".
  if (over == 100) return std::max<int16_t>(current_floor, 80);
  struct Rung {
    int16_t from;
    int16_t floor;
  };
  static constexpr std::array<Rung, 5> ladder{{{91, 70}, {81, 60}, {71, 50}, {61, 40}, {51, 30}}};
  for (const auto& rung : ladder)
    if (over >= rung.from) return std::max(current_floor, rung.floor);
  return current_floor;
}

// The value is clamped before the floor is applied. Over 130 with floor 30 gives 100, and -5 with
// floor 40 gives 40.
int16_t bounded_over(int32_t over, int16_t over_floor) {
  const int32_t clamped = std::clamp<int32_t>(over, 0, 100);
  return static_cast<int16_t>(std::max<int32_t>(clamped, over_floor));
}

// at() throws std::out_of_range for a slot index of 3 or more, leaving the record unchanged. The
// cleared values are the ones new_record gives an empty slot.
void clear_employer_slot(WrestlerRecord& rec, std::size_t slot_index) {
  rec.employer.at(slot_index) = 0;
  rec.position.at(slot_index) = 0;
  rec.gimmick.at(slot_index) = 0;
  rec.manager.at(slot_index) = 0;
  rec.disposition.at(slot_index) = fixed_text("F", 1);
  rec.split.at(slot_index) = fixed_text(none_text, 10);
}

bool take_pending_move(WrestlerRecord& rec) {
  // The move runs only if a target promotion is set, the contract is written ("Wri") and its
  // months have run down to 0. Otherwise the record is untouched.
  if (rec.move_fed == 0 || rec.contract != "Wri" || rec.contract_months != 0) return false;
  rec.employer[0] = rec.move_fed;
  rec.position[0] = rec.move_position;
  rec.split[0] = fixed_text(none_text, 10);
  rec.wage = rec.move_wage;
  rec.contract_months = rec.move_months;
  rec.creative_control = rec.move_creative;
  rec.debuted = flag_false;
  rec.turn_prepared = flag_false;
  rec.morale = 100;
  // Only suspended ("Sus") and "Hom" statuses reset to normal. Any other status, such as an
  // injury, carries over to the new employer.
  if (rec.status == "Sus" || rec.status == "Hom") rec.status = fixed_text("Nor", 3);
  // Clearing the pending fields makes a second call return false. Employer slots 1 and 2 are not
  // touched by the move.
  rec.move_fed = 0;
  rec.move_wage = 0;
  rec.move_creative = 0;
  rec.move_months = 0;
  rec.move_position = 0;
  return true;
}

}  // namespace core
