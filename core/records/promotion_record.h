// One promotion of "promos.dat", the player's own or a computer-run rival.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/record_codec.h"
#include "core/records/record_common.h"

namespace core {

// A month's income and expense counters, dollars.
struct MonthFinance {
  static constexpr int32_t length = 36;

  int32_t ticket_sales = 0;
  int32_t merch_sales = 0;
  int32_t ppv_revenue = 0;
  int32_t sponsor_money = 0;
  int32_t worker_costs = 0;
  int32_t staff_costs = 0;
  int32_t production_costs = 0;
  int32_t advertising_costs = 0;
  int32_t merch_costs = 0;

  void read(RecordReader& r);
  void write(RecordWriter& w) const;

  bool operator==(const MonthFinance&) const = default;
};

// Captions of the finance screen, in the counters' order.
inline constexpr std::array<std::string_view, 9> month_finance_captions{
    "Ticket Sales",   "Merchandise Sales", "Pay-Per-View Revenue", "Sponsorship Money", "Worker Costs",
    "Staff Costs",    "Production Costs",  "Advertising Costs",    "Merchandise Costs",
};

struct PromotionRecord {
  static constexpr int32_t length = 397;
  // Where the id is stored, after the one-byte version: look-ups by id read
  // it from there through the file's id index.
  static constexpr std::size_t id_offset = 1;

  std::string version = blank_text(1);
  int16_t id = 0;
  std::string name = blank_text(40);
  std::string initials = blank_text(6);
  std::string logo = blank_text(20);
  std::string banner = blank_text(20);
  int16_t size = 0;
  int16_t base = 0;
  int32_t money = 0;
  int16_t price_house = 0;
  int16_t price_tv = 0;
  int16_t price_large = 0;
  int16_t image = 0;
  int16_t reserved_a = 0;
  int16_t production = 0;
  int16_t risk = 0;
  int16_t advertising = 0;
  int16_t merchandising = 0;
  std::array<int16_t, 5> status_history{};  // newest first; -1 for no data
  std::array<int32_t, 5> money_history{};   // newest first; -1 for no data
  int32_t loan_amount = 0;
  int16_t loan_term = 0;
  int32_t loan_repaid = 0;
  int16_t loan_missed = 0;
  std::array<MonthFinance, 3> finance{};  // this month so far, last month, the month before
  int16_t event_announcer = 0;
  int16_t event_colour = 0;
  int16_t event_colour_is_wrestler = 0;  // flag
  std::array<std::string, 4> split_name = blank_texts<4>(10);
  int16_t sponsor_main = 0;
  std::array<int16_t, 3> sponsor_minor{};
  std::string camp_name = blank_text(25);
  int16_t camp_facilities = 0;
  int16_t camp_trainer = 0;
  std::string camp_graduation = blank_text(12);
  std::string dev_name = blank_text(35);
  int16_t dev_booker = 0;

  void read(RecordReader& r);
  void write(RecordWriter& w) const;

  // What the editor's New button writes. The id (`unique_ID`) is the
  // caller's; the two histories stay 0 until a new game sets them.
  static PromotionRecord new_record();

  bool operator==(const PromotionRecord&) const = default;
};

namespace promotion_size {
inline constexpr int16_t global = 1;
inline constexpr int16_t national = 2;
inline constexpr int16_t cult = 3;
inline constexpr int16_t regional = 4;
inline constexpr int16_t small = 5;
inline constexpr int16_t backyard = 6;
}  // namespace promotion_size

inline constexpr std::array<CodeText, 6> promotion_sizes{{
    {1, "Global"},
    {2, "National"},
    {3, "Cult"},
    {4, "Regional"},
    {5, "Small"},
    {6, "Backyard"},
}};

inline constexpr std::array<CodeText, 3> promotion_bases{{
    {1, "America"},
    {2, "Canada"},
    {3, "Mexico"},
}};

inline constexpr std::array<CodeText, 5> camp_facility_levels{{
    {0, "None"},
    {1, "Poor"},
    {2, "Average"},
    {3, "Good"},
    {4, "Superb"},
}};

// Name and initials pairs kept for the promotions the hidden event founds.
struct ReservedPromotion {
  std::string_view name;
  std::string_view initials;
};
inline constexpr std::array<ReservedPromotion, 2> reserved_promotions{{
    {"Dezez Idadozodez Uzirovezo", "ZAD"},
    {"Zopp Kelb Wrestling", "ZKW"},
}};

inline constexpr int16_t max_promotions = 35;
inline constexpr int32_t money_limit = 150'000'000;

// Standing of a promotion as kept in `status_history`.
int16_t promotion_status(int16_t size, int16_t image);

// Month-end roll: both histories move one place older with the current
// standing and money in front, the finance blocks move one month on with
// this month zeroed, and money is clamped to +-150,000,000.
void roll_month_end(PromotionRecord& rec);

// Histories of a promotion the game creates: entry 1 as at a month end,
// entries 2 to 5 "no data".
void start_histories(PromotionRecord& rec);

// Size moves with image: at 100 a promotion below Global moves one size up
// and restarts at image 10; at 0 one above Backyard moves one size down and
// restarts at image 80. Global at 100 and Backyard at 0 stay as they are.
void settle_size(PromotionRecord& rec);

}  // namespace core
