/*
 * Converts a promotion record to and from its file layout, builds the editor's default record, and
 * keeps the month-end bookkeeping. read and write go through the same fields in the same order and
 * widths, with the three MonthFinance blocks nested in the middle, because the stored record has
 * no field tags: a change on one side must be made on the other. The free functions work on a
 * loaded record. record_month_histories pushes the current standing and money onto the front of
 * the five-entry histories. roll_month_end also ages the finance blocks and clamps money,
 * start_histories seeds the histories of a fresh promotion, and settle_size moves the size one
 * step when image reaches a bound.
 */
#include "core/records/promotion_record.h"

#include <algorithm>

namespace core {

// Nine 4-byte counters make the 36 bytes of MonthFinance::length, in the same order as
// month_finance_captions.
void MonthFinance::read(RecordReader& r) {
  ticket_sales = r.i32();
  merch_sales = r.i32();
  ppv_revenue = r.i32();
  sponsor_money = r.i32();
  worker_costs = r.i32();
  staff_costs = r.i32();
  production_costs = r.i32();
  advertising_costs = r.i32();
  merch_costs = r.i32();
}

void MonthFinance::write(RecordWriter& w) const {
  w.i32(ticket_sales);
  w.i32(merch_sales);
  w.i32(ppv_revenue);
  w.i32(sponsor_money);
  w.i32(worker_costs);
  w.i32(staff_costs);
  w.i32(production_costs);
  w.i32(advertising_costs);
  w.i32(merch_costs);
}

// The id follows the one-byte version, which is what id_offset relies on. With 2-byte i16 and flag
// fields and 4-byte i32 fields, the widths add up to the 397 bytes of length.
void PromotionRecord::read(RecordReader& r) {
  r.text(version, 1);
  id = r.i16();
  r.text(name, 40);
  r.text(initials, 6);
  r.text(logo, 20);
  r.text(banner, 20);
  size = r.i16();
  base = r.i16();
  money = r.i32();
  price_house = r.i16();
  price_tv = r.i16();
  price_large = r.i16();
  image = r.i16();
  reserved_a = r.i16();
  production = r.i16();
  risk = r.i16();
  advertising = r.i16();
  merchandising = r.i16();
  read_i16s(r, status_history);
  read_i32s(r, money_history);
  loan_amount = r.i32();
  loan_term = r.i16();
  loan_repaid = r.i32();
  loan_missed = r.i16();
  read_blocks(r, finance);
  event_announcer = r.i16();
  event_colour = r.i16();
  event_colour_is_wrestler = r.flag();
  read_texts(r, split_name, 10);
  sponsor_main = r.i16();
  read_i16s(r, sponsor_minor);
  r.text(camp_name, 25);
  camp_facilities = r.i16();
  camp_trainer = r.i16();
  r.text(camp_graduation, 12);
  r.text(dev_name, 35);
  dev_booker = r.i16();
}

void PromotionRecord::write(RecordWriter& w) const {
  w.text(version, 1);
  w.i16(id);
  w.text(name, 40);
  w.text(initials, 6);
  w.text(logo, 20);
  w.text(banner, 20);
  w.i16(size);
  w.i16(base);
  w.i32(money);
  w.i16(price_house);
  w.i16(price_tv);
  w.i16(price_large);
  w.i16(image);
  w.i16(reserved_a);
  w.i16(production);
  w.i16(risk);
  w.i16(advertising);
  w.i16(merchandising);
  write_i16s(w, status_history);
  write_i32s(w, money_history);
  w.i32(loan_amount);
  w.i16(loan_term);
  w.i32(loan_repaid);
  w.i16(loan_missed);
  write_blocks(w, finance);
  w.i16(event_announcer);
  w.i16(event_colour);
  w.flag(event_colour_is_wrestler);
  write_texts(w, split_name, 10);
  w.i16(sponsor_main);
  write_i16s(w, sponsor_minor);
  w.text(camp_name, 25);
  w.i16(camp_facilities);
  w.i16(camp_trainer);
  w.text(camp_graduation, 12);
  w.text(dev_name, 35);
  w.i16(dev_booker);
}

// Fields not set here keep their declared defaults: space-filled text and zeros, including both
// histories and all finance blocks.
PromotionRecord PromotionRecord::new_record() {
  PromotionRecord rec;
  rec.version = fixed_text(data_version, 1);
  rec.logo = fixed_text(none_text, 20);
  rec.banner = fixed_text(none_text, 20);
  rec.size = promotion_size::national;
  rec.base = 1;
  rec.image = 50;
  rec.production = 50;
  rec.risk = 50;
  rec.advertising = 50;
  rec.merchandising = 50;
  rec.split_name.fill(fixed_text(none_text, 10));
  rec.camp_name = fixed_text("Training Camp", 25);
  rec.camp_graduation = fixed_text(none_text, 12);
  rec.dev_name = fixed_text("Development Camp", 35);
  return rec;
}

// Smaller size codes rank higher and image fills the lower digits. National (2) at image 50 gives
// (6 - 2) * 100 + 50 = 450, and Backyard (6) at image 80 gives 80.
int16_t promotion_status(int16_t size, int16_t image) {
  return static_cast<int16_t>((6 - size) * 100 + image);
}

// Shifting by one drops the oldest, fifth entry. Element 0 is then overwritten with the current
// value, so its state after the shift does not matter.
void record_month_histories(PromotionRecord& rec) {
  std::shift_right(rec.status_history.begin(), rec.status_history.end(), 1);
  rec.status_history[0] = promotion_status(rec.size, rec.image);
  std::shift_right(rec.money_history.begin(), rec.money_history.end(), 1);
  rec.money_history[0] = rec.money;
}

void roll_month_end(PromotionRecord& rec) {
  // Histories are taken before the clamp below, so money_history[0] holds this month's unclamped
  // money.
  record_month_histories(rec);
  // The oldest block is overwritten first so each block moves one place without being lost early,
  // and the block from two months back is discarded.
  rec.finance[2] = rec.finance[1];
  rec.finance[1] = rec.finance[0];
  rec.finance[0] = MonthFinance{};
  // For example, 200,000,000 becomes 150,000,000 and -160,000,000 becomes -150,000,000.
  rec.money = std::clamp(rec.money, -money_limit, money_limit);
}

void start_histories(PromotionRecord& rec) {
  // -1 marks "no data" for the four older entries. Only the newest entry holds a real value.
  rec.status_history.fill(-1);
  rec.money_history.fill(-1);
  rec.status_history[0] = promotion_status(rec.size, rec.image);
  rec.money_history[0] = rec.money;
}

// Lower size codes are bigger promotions, so decrementing moves a promotion up. Cult (3) at image
// 100 becomes National (2) at image 10. Each call moves at most one step.
void settle_size(PromotionRecord& rec) {
  if (rec.image >= 100 && rec.size > promotion_size::global) {
    --rec.size;
    rec.image = 10;
  } else if (rec.image <= 0 && rec.size < promotion_size::backyard) {
    ++rec.size;
    rec.image = 80;
  }
}

}  // namespace core
