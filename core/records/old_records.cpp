/*
 * Reads and writes the ten record kinds of the previous data layout field by field, and builds
 * today's records from them. Each Old...::read fills a struct from a RecordReader in the old byte
 * order, and the matching write emits the same fields in the same order, so the two must stay
 * mirror images. The converted_record overloads copy each field they keep into the new record
 * type, stamp the current data version on it, and give fixed starting values to the fields the old
 * layout lacked. Fields marked unused in the old layout are read and written only to keep the
 * offsets of the fields after them.
 */
#include "core/records/old_records.h"

#include <algorithm>

#include "core/text.h"

namespace core {

// Fields are taken in the exact order and widths of the old file layout, and those widths add up
// to OldWrestlerRecord::length (259). Adding, dropping or reordering a line shifts every later
// field and misreads the rest of the record.
void OldWrestlerRecord::read(RecordReader& r) {
  id = r.i16();
  r.text(name, 25);
  r.text(short_name, 10);
  gender = r.i16();
  birth_month = r.i16();
  age = r.i16();
  r.text(weight, 1);
  employer = r.i16();
  r.text(contract, 3);
  contract_months = r.i16();
  creative_control = r.flag();
  wage = r.i32();
  position = r.i16();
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
  gimmick = r.i16();
  gimmick_date = r.date();
  gimmick_freshness = r.i16();
  proposed_gimmick = r.i16();
  proposed_gimmick_score = r.i16();
  speaks = r.flag();
  r.text(disposition, 1);
  r.text(finisher1, 25);
  read_i16s(r, finisher1_type);
  r.text(finisher2, 25);
  read_i16s(r, finisher2_type);
  // Read only so that manager and the fields after it land at their offsets; converted_record
  // drops it.
  r.text(unused_text, 25);
  manager = r.i16();
  r.text(split, 10);
  condition = r.i16();
  morale = r.i16();
  behaviour = r.i16();
  player_opinion = r.i16();
  unsackable = r.flag();
  turn_prepared = r.flag();
  last_turn_date = r.date();
  trainer = r.flag();
  superstar_look = r.flag();
  // Kept as the raw flag value; the conversion turns it into today's nationality code.
  american = r.flag();
  menacing = r.flag();
  fonz_factor = r.flag();
  announcer = r.flag();
  booker = r.flag();
  dev_over_cap = r.i16();
  over_floor = r.i16();
  debuted = r.flag();
  retiring = r.flag();
  diva = r.flag();
}

// Must match read above, call for call, so a record written here reads back into equal fields; the
// defaulted operator== lets that round trip be compared whole.
void OldWrestlerRecord::write(RecordWriter& w) const {
  w.i16(id);
  w.text(name, 25);
  w.text(short_name, 10);
  w.i16(gender);
  w.i16(birth_month);
  w.i16(age);
  w.text(weight, 1);
  w.i16(employer);
  w.text(contract, 3);
  w.i16(contract_months);
  w.flag(creative_control);
  w.i32(wage);
  w.i16(position);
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
  w.i16(gimmick);
  w.date(gimmick_date);
  w.i16(gimmick_freshness);
  w.i16(proposed_gimmick);
  w.i16(proposed_gimmick_score);
  w.flag(speaks);
  w.text(disposition, 1);
  w.text(finisher1, 25);
  write_i16s(w, finisher1_type);
  w.text(finisher2, 25);
  write_i16s(w, finisher2_type);
  w.text(unused_text, 25);
  w.i16(manager);
  w.text(split, 10);
  w.i16(condition);
  w.i16(morale);
  w.i16(behaviour);
  w.i16(player_opinion);
  w.flag(unsackable);
  w.flag(turn_prepared);
  w.date(last_turn_date);
  w.flag(trainer);
  w.flag(superstar_look);
  w.flag(american);
  w.flag(menacing);
  w.flag(fonz_factor);
  w.flag(announcer);
  w.flag(booker);
  w.i16(dev_over_cap);
  w.i16(over_floor);
  w.flag(debuted);
  w.flag(retiring);
  w.flag(diva);
}

// Thirteen 2-byte values, the 25-byte name, the 3-byte contract and the 4-byte wage make the 58
// bytes of OldStaffRecord::length. Here contract_months comes before contract, unlike the wrestler
// layout, so each read must follow its own order.
void OldStaffRecord::read(RecordReader& r) {
  id = r.i16();
  r.text(name, 25);
  gender = r.i16();
  birth_month = r.i16();
  age = r.i16();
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

void OldStaffRecord::write(RecordWriter& w) const {
  w.i16(id);
  w.text(name, 25);
  w.i16(gender);
  w.i16(birth_month);
  w.i16(age);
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

void OldPromotionRecord::read(RecordReader& r) {
  id = r.i16();
  // unused_a, unused_b and unused_text are read and written back only to hold the positions of the
  // fields that follow; the conversion leaves them out.
  unused_a = r.i16();
  r.text(name, 40);
  r.text(initials, 6);
  size = r.i16();
  money = r.i32();
  price = r.i16();
  image = r.i16();
  reserved_a = r.i16();
  unused_b = r.i16();
  production = r.i16();
  risk = r.i16();
  advertising = r.i16();
  merchandising = r.i16();
  r.text(unused_text, 9);
  read_i16s(r, status_history);
  read_i32s(r, money_history);
  loan_amount = r.i32();
  loan_term = r.i16();
  loan_repaid = r.i32();
  loan_missed = r.i16();
  // Two months of finance counters, this month then last month; converted_record places them in
  // that order as the first two of three.
  read_blocks(r, finance);
  // Four split names, each a 10-byte text.
  read_texts(r, split_name, 10);
  sponsor_main = r.i16();
  read_i16s(r, sponsor_minor);
  r.text(camp_name, 25);
  camp_facilities = r.i16();
  camp_trainer = r.i16();
  r.text(dev_name, 35);
  dev_booker = r.i16();
}

// Mirror of read, unused fields included, so the written record keeps the 309-byte layout.
void OldPromotionRecord::write(RecordWriter& w) const {
  w.i16(id);
  w.i16(unused_a);
  w.text(name, 40);
  w.text(initials, 6);
  w.i16(size);
  w.i32(money);
  w.i16(price);
  w.i16(image);
  w.i16(reserved_a);
  w.i16(unused_b);
  w.i16(production);
  w.i16(risk);
  w.i16(advertising);
  w.i16(merchandising);
  w.text(unused_text, 9);
  write_i16s(w, status_history);
  write_i32s(w, money_history);
  w.i32(loan_amount);
  w.i16(loan_term);
  w.i32(loan_repaid);
  w.i16(loan_missed);
  write_blocks(w, finance);
  write_texts(w, split_name, 10);
  w.i16(sponsor_main);
  write_i16s(w, sponsor_minor);
  w.text(camp_name, 25);
  w.i16(camp_facilities);
  w.i16(camp_trainer);
  w.text(dev_name, 35);
  w.i16(dev_booker);
}

// Only five history entries follow the fixed fields, whereas today's belt record holds ten.
void OldBeltRecord::read(RecordReader& r) {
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

void OldBeltRecord::write(RecordWriter& w) const {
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

// The 20-, 9- and 1-byte texts plus ten 2-byte values give the 50 bytes of this layout.
void OldTvShowRecord::read(RecordReader& r) {
  r.text(name, 20);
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

void OldTvShowRecord::write(RecordWriter& w) const {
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

// audience and max_risk hold four 2-byte values each, so the record is 2 + 20 + 8 + 8 + 2 + 2 = 42
// bytes.
void OldNetworkRecord::read(RecordReader& r) {
  id = r.i16();
  r.text(name, 20);
  read_i16s(r, audience);
  read_i16s(r, max_risk);
  production = r.i16();
  generic = r.flag();
}

void OldNetworkRecord::write(RecordWriter& w) const {
  w.i16(id);
  w.text(name, 20);
  write_i16s(w, audience);
  write_i16s(w, max_risk);
  w.i16(production);
  w.flag(generic);
}

// A 32-byte name and three 2-byte values, 38 bytes; this layout stores no date.
void OldEventRecord::read(RecordReader& r) {
  r.text(name, 32);
  fed_id = r.i16();
  month = r.i16();
  type = r.i16();
}

void OldEventRecord::write(RecordWriter& w) const {
  w.text(name, 32);
  w.i16(fed_id);
  w.i16(month);
  w.i16(type);
}

// 29 bytes: the name, the promotion and the leader, with no member list.
void OldStableRecord::read(RecordReader& r) {
  r.text(name, 25);
  fed_id = r.i16();
  leader = r.i16();
}

void OldStableRecord::write(RecordWriter& w) const {
  w.text(name, 25);
  w.i16(fed_id);
  w.i16(leader);
}

// Two 25-byte texts and three 2-byte values give 56 bytes; no active flag is stored.
void OldTeamRecord::read(RecordReader& r) {
  r.text(name, 25);
  wres1 = r.i16();
  wres2 = r.i16();
  r.text(finisher, 25);
  experience = r.i16();
}

void OldTeamRecord::write(RecordWriter& w) const {
  w.text(name, 25);
  w.i16(wres1);
  w.i16(wres2);
  w.text(finisher, 25);
  w.i16(experience);
}

// pay is the only 4-byte value: 2 + 20 + 40 + 2 + 2 + 2 + 4 = 72 bytes.
void OldSponsorRecord::read(RecordReader& r) {
  id = r.i16();
  r.text(name, 20);
  r.text(slogan, 40);
  fed_id = r.i16();
  months_left = r.i16();
  morality = r.i16();
  pay = r.i32();
}

void OldSponsorRecord::write(RecordWriter& w) const {
  w.i16(id);
  w.text(name, 20);
  w.text(slogan, 40);
  w.i16(fed_id);
  w.i16(months_left);
  w.i16(morality);
  w.i32(pay);
}

// ---- Conversion -----------------------------------------------------------

namespace {

// The current data version text fitted to a width of one, so every converted record carries
// today's version.
std::string old_records_version() { return fixed_text(data_version, 1); }

}  // namespace

WrestlerRecord converted_record(const OldWrestlerRecord& old) {
  WrestlerRecord rec;
  rec.version = old_records_version();
  rec.id = old.id;
  rec.name = old.name;
  rec.short_name = old.short_name;
  rec.gender = old.gender;
  rec.birth_month = old.birth_month;
  rec.age = old.age;
  rec.weight = old.weight;
  // The old layout had no picture, so each worker starts with the none text padded to 20.
  rec.picture = fixed_text(none_text, 20);
  // Only the first of the three employer slots is carried. The other two start at 0, and position,
  // gimmick and manager are spread the same way.
  rec.employer = {old.employer, 0, 0};
  // The employer test must come first: a worker with no employer and an old contract of "Non" gets
  // "Non", not "Opn". trim makes the comparison ignore padding around the three characters.
  if (old.employer == 0)
    rec.contract = "Non";
  else if (trim(old.contract) == "Non")
    rec.contract = "Opn";
  else
    rec.contract = "Wri";
  rec.contract_months = old.contract_months;
  rec.japan = blank_text(2);
  rec.creative_control = old.creative_control;
  // Clamped before the narrowing cast, so a large wage saturates instead of wrapping: an old wage
  // of 40,000 becomes 32,767, and -40,000 becomes -32,768.
  rec.wage = static_cast<int16_t>(std::clamp<int32_t>(old.wage, -32768, 32767));
  rec.position = {old.position, 0, 0};
  // The two new disposition slots start as "F", and the two new split slots as the none text of
  // width 10.
  rec.disposition = {old.disposition, "F", "F"};
  rec.split = {old.split, fixed_text(none_text, 10), fixed_text(none_text, 10)};
  rec.manager = {old.manager, 0, 0};
  rec.status = old.status;
  rec.out_months = old.out_months;
  rec.injury = old.injury;
  rec.brawl = old.brawl;
  rec.tech = old.tech;
  rec.speed = old.speed;
  rec.stiff = old.stiff;
  rec.sell = old.sell;
  rec.over = old.over;
  rec.charisma = old.charisma;
  rec.high_spots = old.high_spots;
  rec.attitude = old.attitude;
  // shooter, in_development and the move_ fields have no old counterpart and start at 0.
  rec.shooter = 0;
  rec.gimmick = {old.gimmick, 0, 0};
  rec.gimmick_date = old.gimmick_date;
  rec.gimmick_freshness = old.gimmick_freshness;
  rec.proposed_gimmick = old.proposed_gimmick;
  rec.proposed_gimmick_score = old.proposed_gimmick_score;
  rec.speaks = old.speaks;
  rec.finisher1 = old.finisher1;
  rec.finisher1_type = old.finisher1_type;
  rec.finisher2 = old.finisher2;
  rec.finisher2_type = old.finisher2_type;
  rec.condition = old.condition;
  rec.morale = old.morale;
  rec.behaviour = old.behaviour;
  rec.player_opinion = old.player_opinion;
  rec.unsackable = old.unsackable;
  rec.turn_prepared = old.turn_prepared;
  rec.last_turn_date = old.last_turn_date;
  rec.trainer = old.trainer;
  rec.superstar_look = old.superstar_look;
  // Only a value equal to flag_true gives 1; any other value, including other nonzero ones, gives
  // 0.
  rec.nationality = old.american == flag_true ? 1 : 0;
  rec.menacing = old.menacing;
  rec.fonz_factor = old.fonz_factor;
  rec.announcer = old.announcer;
  rec.booker = old.booker;
  rec.dev_over_cap = old.dev_over_cap;
  rec.over_floor = old.over_floor;
  rec.debuted = old.debuted;
  rec.retiring = old.retiring;
  rec.diva = old.diva;
  rec.in_development = 0;
  rec.move_fed = 0;
  rec.move_wage = 0;
  rec.move_creative = 0;
  rec.move_months = 0;
  rec.move_position = 0;
  return rec;
}

// Every staff field exists in the old layout, so apart from version and picture this is a plain
// copy. The wage is assigned as it is, without the clamping done for workers.
StaffRecord converted_record(const OldStaffRecord& old) {
  StaffRecord rec;
  rec.version = old_records_version();
  rec.id = old.id;
  rec.name = old.name;
  rec.gender = old.gender;
  rec.birth_month = old.birth_month;
  rec.age = old.age;
  rec.picture = fixed_text(none_text, 20);
  rec.employer = old.employer;
  rec.contract_months = old.contract_months;
  rec.contract = old.contract;
  rec.wage = old.wage;
  rec.role = old.role;
  rec.talent = old.talent;
  rec.morale = old.morale;
  rec.backstage = old.backstage;
  rec.player_opinion = old.player_opinion;
  rec.unsackable = old.unsackable;
  rec.booker = old.booker;
  return rec;
}

PromotionRecord converted_record(const OldPromotionRecord& old) {
  PromotionRecord rec;
  rec.version = old_records_version();
  rec.id = old.id;
  rec.name = old.name;
  rec.initials = old.initials;
  // Logo and banner did not exist, so both start as the none text of width 20, and base starts at
  // 1.
  rec.logo = fixed_text(none_text, 20);
  rec.banner = fixed_text(none_text, 20);
  rec.size = old.size;
  rec.base = 1;
  rec.money = old.money;
  // The single old price fills all three new prices; an old price of 15 gives price_house,
  // price_tv and price_large of 15 each.
  rec.price_house = old.price;
  rec.price_tv = old.price;
  rec.price_large = old.price;
  rec.image = old.image;
  rec.reserved_a = old.reserved_a;
  rec.production = old.production;
  rec.risk = old.risk;
  rec.advertising = old.advertising;
  rec.merchandising = old.merchandising;
  rec.status_history = old.status_history;
  rec.money_history = old.money_history;
  rec.loan_amount = old.loan_amount;
  rec.loan_term = old.loan_term;
  rec.loan_repaid = old.loan_repaid;
  rec.loan_missed = old.loan_missed;
  // The old months fill slots 0 and 1, and slot 2 is a default MonthFinance.
  rec.finance = {old.finance[0], old.finance[1], MonthFinance{}};
  // The event commentary team starts unset at 0.
  rec.event_announcer = 0;
  rec.event_colour = 0;
  rec.event_colour_is_wrestler = 0;
  rec.split_name = old.split_name;
  rec.sponsor_main = old.sponsor_main;
  rec.sponsor_minor = old.sponsor_minor;
  rec.camp_name = old.camp_name;
  rec.camp_facilities = old.camp_facilities;
  rec.camp_trainer = old.camp_trainer;
  // Every converted training camp gets the same graduation text, padded to 12.
  rec.camp_graduation = fixed_text("January 10", 12);
  rec.dev_name = old.dev_name;
  rec.dev_booker = old.dev_booker;
  return rec;
}

BeltRecord converted_record(const OldBeltRecord& old) {
  BeltRecord rec;
  rec.version = old_records_version();
  rec.name = old.name;
  rec.singles = old.singles;
  rec.fed_id = old.fed_id;
  rec.holder1 = old.holder1;
  rec.holder2 = old.holder2;
  rec.lightweight = old.lightweight;
  rec.womens = old.womens;
  rec.image = old.image;
  rec.suspended = old.suspended;
  // The fill must come before the copy: all entries are first set to the empty reign, then the
  // first five are overwritten with the old history, leaving the remaining entries empty.
  rec.history.fill(BeltHistoryEntry{empty_date, fixed_text(none_text, 25), empty_date});
  std::copy(old.history.begin(), old.history.end(), rec.history.begin());
  return rec;
}

// Each field is copied unchanged; only the version is added.
TvShowRecord converted_record(const OldTvShowRecord& old) {
  TvShowRecord rec;
  rec.version = old_records_version();
  rec.name = old.name;
  rec.fed_id = old.fed_id;
  rec.day = old.day;
  rec.slot = old.slot;
  rec.net_id = old.net_id;
  rec.weeks_left = old.weeks_left;
  rec.announcer = old.announcer;
  rec.colour = old.colour;
  rec.colour_is_wrestler = old.colour_is_wrestler;
  rec.best_rating = old.best_rating;
  rec.worst_rating = old.worst_rating;
  rec.last_rating = old.last_rating;
  rec.strikes = old.strikes;
  return rec;
}

NetworkRecord converted_record(const OldNetworkRecord& old) {
  NetworkRecord rec;
  rec.version = old_records_version();
  rec.id = old.id;
  rec.name = old.name;
  rec.audience = old.audience;
  rec.max_risk = old.max_risk;
  rec.production = old.production;
  rec.generic = old.generic;
  return rec;
}

EventRecord converted_record(const OldEventRecord& old) {
  EventRecord rec;
  rec.version = old_records_version();
  rec.name = old.name;
  rec.fed_id = old.fed_id;
  rec.month = old.month;
  rec.type = old.type;
  // The old layout kept only the month, so the date starts at empty_date.
  rec.date = empty_date;
  return rec;
}

StableRecord converted_record(const OldStableRecord& old) {
  StableRecord rec;
  rec.version = old_records_version();
  rec.name = old.name;
  rec.fed_id = old.fed_id;
  rec.leader = old.leader;
  // All member slots start at 0.
  rec.members.fill(0);
  return rec;
}

TeamRecord converted_record(const OldTeamRecord& old) {
  TeamRecord rec;
  rec.version = old_records_version();
  rec.name = old.name;
  rec.wres1 = old.wres1;
  rec.wres2 = old.wres2;
  rec.finisher = old.finisher;
  rec.experience = old.experience;
  // The old layout had no active flag, so each team is set to flag_true.
  rec.active = flag_true;
  return rec;
}

// A field-for-field copy plus the version stamp.
SponsorRecord converted_record(const OldSponsorRecord& old) {
  SponsorRecord rec;
  rec.version = old_records_version();
  rec.id = old.id;
  rec.name = old.name;
  rec.slogan = old.slogan;
  rec.fed_id = old.fed_id;
  rec.months_left = old.months_left;
  rec.morality = old.morality;
  rec.pay = old.pay;
  return rec;
}

}  // namespace core
