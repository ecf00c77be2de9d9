/*
 * Runs the money steps of every promotion, the player's and the rivals'. Each monthly step passes
 * each_promotion a per-promotion function, which changes the record in place; only records that
 * differ afterwards are written back, and a stop flag or a failed write ends the walk. Money and
 * counters change through add_to, which saturates at the 32-bit range, and roll_finance clamps
 * money to money_limit. A rival that fails is renamed for deletion, while the player's failure
 * ends the game through end_game. The weekly house-show pass counts weekly events and written
 * contracts once for all Global to Cult promotions, then credits ticket money.
 */
#include "simulation/month_money.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/closure.h"
#include "core/globals.h"
#include "core/mail.h"
#include "core/record_file.h"
#include "core/text.h"
#include "core/value_tables.h"
#include "simulation/day_advance.h"
#include "simulation/day_steps.h"
#include "simulation/held_records.h"
#include "simulation/rival_tv.h"

using namespace core;

namespace month_money {

constexpr const char* finance_dept = "Finance Dept.";
constexpr const char* no_picture = "None";
constexpr const char* marked_for_deletion = "To Be Deleted";
// roll_finance clamps every promotion's money to plus or minus this amount.
constexpr int32_t money_limit = 150000000;

// The value is clamped in 64 bits first, so an overflowing sum saturates instead of wrapping:
// INT32_MAX + 1 stays INT32_MAX.
int32_t to_i32(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }
int16_t to_i16(int64_t value) { return static_cast<int16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX)); }

// Adds to a four-byte money field or counter, clamped into it.
void add_to(int32_t& field, int64_t amount) { field = to_i32(int64_t{field} + amount); }

bool is_player(const PromotionRecord& fed) { return fed.id == player_fed_id; }

// News about a rival's money, through the player's bankruptcy option.
void money_news(const PromotionRecord& fed, const std::string& phrase) {
  // The headline is the trimmed initials plus " News". Whether the mail is sent depends on the
  // rival's size against the player's under the bankruptcy mail option.
  if (mail_option_sends(gameinfo_rec.mail_bankruptcy, fed.size, player_fed_size))
    add_mail(trim(fed.initials) + " News", trim(fed.name) + phrase, trim(fed.logo));
}

// The loaded game-info record ends the game with that code, at once on disk.
bool end_game(int16_t code) {
  // The code is set in the loaded record before the file is opened, so memory holds it even when
  // the open or the write fails.
  gameinfo_rec.end_code = code;
  if (!open_file(gameinfo_stem)) return false;
  const bool written = write_record(gameinfo_stem, 1);
  close_file(gameinfo_stem);
  return written;
}

// Every promotion of the file, each changed one written back; `change`
// answers whether it changed the promotion, and false from it or a failed
// write stops the walk.
template <class Change>
void each_promotion(Change change) {
  HeldRecords<PromotionRecord> feds{promo_stem, {}};
  if (!feds.load()) return;
  for (std::size_t k = 0; k < feds.size(); ++k) {
    // The copy is taken before the change so that only promotions that really changed are stored.
    const PromotionRecord before = feds[k];
    bool stop = false;
    change(feds[k], stop);
    if (stop) return;
    // A failed store returns at once, leaving every later promotion untouched this time.
    if (!(feds[k] == before) && !feds.store(k)) return;
  }
}

// ---- Loans -----------------------------------------------------------------------------

void close_loan(PromotionRecord& fed) {
  // Zeroing the amount is what marks the loan as closed; repay_loan skips any amount below 1.
  fed.loan_repaid = 0;
  fed.loan_amount = 0;
  fed.loan_term = 0;
  fed.loan_missed = 0;
  if (is_player(fed)) add_mail(finance_dept, "Our loan repayment is now complete.", no_picture);
}

// A missed repayment; false when the game could not be ended on disk.
bool miss_repayment(PromotionRecord& fed) {
  // Saturates rather than wrapping past the int16 maximum.
  fed.loan_missed = to_i16(int64_t{fed.loan_missed} + 1);
  if (is_player(fed)) {
    // The first and second misses bring a warning; the third ends the game. Any other count only
    // records the miss.
    if (fed.loan_missed == 1)
      add_mail(finance_dept,
               "The bank have given us a verbal warning as we could not make this month's loan repayment.",
               no_picture);
    else if (fed.loan_missed == 2)
      add_mail(finance_dept,
               "The bank have given us a written warning as we could not make this month's loan repayment.",
               no_picture);
    else if (fed.loan_missed == 3)
      return end_game(end_code::fired_over_loan);
    return true;
  }
  if (fed.loan_missed == 1) money_news(fed, " are experiencing financial problems.");
  else if (fed.loan_missed == 2) money_news(fed, " are experiencing major financial problems.");
  else if (fed.loan_missed == 3) {
    money_news(fed, " have gone out of business!");
    // The name is padded to 40 characters. judge_debt checks it with is_marked so it does not
    // judge this rival again.
    fed.name = fixed_text(marked_for_deletion, 40);
  }
  return true;
}

void repay_loan(PromotionRecord& fed, bool& stop) {
  if (fed.loan_amount < 1) return;
  const int32_t repayment = loan_repayment(fed.loan_amount, fed.loan_term, difficulty);
  // Only a full repayment is taken; a promotion short of it pays nothing and records a miss.
  if (fed.money < repayment) {
    if (!miss_repayment(fed)) stop = true;
  } else {
    add_to(fed.money, -int64_t{repayment});
    add_to(fed.loan_repaid, repayment);
    if (is_player(fed))
      add_mail(finance_dept, "We have made this month's loan repayment of $" + std::to_string(repayment) + ".",
               no_picture);
  }
  // Checked after either branch. For example, 1,000,000 over 12 months on level 2 costs 83,333 +
  // 20,000 = 103,333 a month, and the tenth payment brings the repaid total to 1,033,330, which
  // closes the loan.
  if (fed.loan_repaid >= fed.loan_amount) close_loan(fed);
}

// ---- Merchandise and running costs -----------------------------------------------------

// Merchandise money scaled by the state of the industry, rounded down.
int64_t industry_merchandise(int64_t amount, int16_t state) {
  // States above 89 pay 120%, 81 to 89 pay 110%, 20 to 80 pay the amount unchanged, 10 to 19 pay
  // 85%, and below 10 pay 75%. For example, 100,000 at state 15 becomes 85,000.
  if (state > 89) return amount * 120 / 100;
  if (state >= 81) return amount * 110 / 100;
  if (state >= 20) return amount;
  if (state >= 10) return amount * 85 / 100;
  return amount * 75 / 100;
}

void sell_merchandise(PromotionRecord& fed, bool&) {
  if (fed.merchandising == 0) return;
  // Each merchandising level caps sales at 24,000, so level 3 sells at most 72,000 even if
  // maximum_sell allows more.
  const int64_t most = std::min<int64_t>(maximum_sell(fed.size, fed.image), int64_t{fed.merchandising} * 24000);
  const int64_t amount = industry_merchandise(most, gameinfo_rec.industry_state);
  add_to(fed.money, amount);
  // finance[0] holds the current month's counters; roll_finance ages them.
  add_to(fed.finance[0].merch_sales, amount);
  if (is_player(fed))
    add_mail(finance_dept, "We made $" + std::to_string(amount) + " off merchandise this month.", no_picture);
}

void pay_running_costs(PromotionRecord& fed, bool&) {
  const auto pay = [&](int64_t cost, int32_t& counter) {
    add_to(fed.money, -cost);
    add_to(counter, cost);
  };
  if (fed.advertising != 0) pay(level_cost(fed.advertising, false), fed.finance[0].advertising_costs);
  if (fed.merchandising != 0) pay(level_cost(fed.merchandising, true), fed.finance[0].merch_costs);
  // production_cost is in thousands: level 30 gives 30 × 5 = 150, so $150,000.
  if (fed.production != 0) pay(int64_t{production_cost(fed.production)} * 1000, fed.finance[0].production_costs);
}

void roll_finance(PromotionRecord& fed, bool&) {
  // The oldest month is overwritten first; the reverse order would copy finance[0] into both
  // slots.
  fed.finance[2] = fed.finance[1];
  fed.finance[1] = fed.finance[0];
  fed.finance[0] = MonthFinance{};
  fed.money = std::clamp(fed.money, -money_limit, money_limit);
}

// ---- Bankruptcies ----------------------------------------------------------------------

struct DebtLimit {
  int32_t warning_top;  // warned strictly between the limit and this
  int32_t bankrupt;     // bankrupt strictly below this
};
// Global to Backyard.
constexpr std::array<DebtLimit, 6> debt_limits{{{-18000000, -20000000},
                                                {-13000000, -15000000},
                                                {-4400000, -5000000},
                                                {-2300000, -2500000},
                                                {-800000, -1000000},
                                                {-420000, -500000}}};

void judge_debt(PromotionRecord& fed, bool& stop) {
  // The six rows are indexed by size minus one, Global first.
  if (fed.size < promotion_size::global || fed.size > promotion_size::backyard) return;
  // A rival already closing this day (its third missed repayment) is not
  // judged again.
  if (is_marked(fed.name)) return;
  const DebtLimit limit = debt_limits[static_cast<std::size_t>(fed.size - 1)];
  // Both bounds are strict. On Global, -19,000,000 is warned, while exactly -20,000,000 is neither
  // warned nor bankrupt.
  if (fed.money > limit.bankrupt && fed.money < limit.warning_top) {
    if (is_player(fed))
      add_mail(finance_dept, "The bank are warning that we face bankruptcy if our finances fall much lower!",
               no_picture);
    else
      money_news(fed, " have issued a bankruptcy warning!");
  }
  if (fed.money >= limit.bankrupt) return;
  if (is_player(fed)) {
    // A failed write of the end code stops the walk.
    if (!end_game(end_code::bankrupt)) stop = true;
    return;
  }
  money_news(fed, " have gone bankrupt!");
  fed.name = fixed_text(marked_for_deletion, 40);
}

// ---- House shows -----------------------------------------------------------------------

struct HouseShowTerms {
  int16_t fair_price;
  int64_t attendance;
};
// Global, National and Cult; the smaller promotions run none.
constexpr std::array<HouseShowTerms, 3> house_show_terms{{{30, 10000}, {20, 7500}, {15, 1200}}};
// A Cult promotion charging this or more draws nobody.
constexpr int16_t cult_price_nobody_pays = 71;
// A promotion needs at least this many workers on written contracts to run house shows.
constexpr int written_contracts_needed = 10;

struct Factor {
  int over;  // applies when the price is more than this far from fair
  int64_t numerator, denominator;
};
// Every factor whose distance is passed applies in turn. On Global (fair 30) a price of 12 gives
// 10000 × 11/10 = 11000, then × 5/4 = 13750. A price of 42 gives × 9/10 and then × 4/5, so 7200.
constexpr std::array<Factor, 2> cheap_factors{{{5, 11, 10}, {10, 5, 4}}};
constexpr std::array<Factor, 6> dear_factors{
    {{5, 9, 10}, {10, 4, 5}, {15, 7, 10}, {20, 3, 5}, {25, 1, 2}, {30, 2, 5}}};

// Integer division rounds down after each step, so the order of the factors can change the result.
int64_t scaled(int64_t value, int64_t numerator, int64_t denominator) { return value * numerator / denominator; }

// The promotions with a weekly event and the number of workers (up to the
// ten that count) on written contracts with each.
struct HouseShowCounts {
  std::map<int16_t, int> written;
  std::map<int16_t, bool> weekly_event;
};

HouseShowCounts count_for(const std::vector<int16_t>& fed_ids) {
  HouseShowCounts counts;
  if (fed_ids.empty()) return counts;
  if (open_file(event_stem)) {
    for (int16_t id : fed_ids) {
      // The raw scan only proposes positions. Each record is read and checked again, and the first
      // one with a non-blank name and month 13 sets the flag.
      for (int32_t p : raw_records_with_id(event_file, event_count, EventRecord::fed_id_offset, id)) {
        // A failed read ends the search for this id only.
        if (!read_record(event_stem, p)) break;
        if (event_rec.fed_id == id && !trim(event_rec.name).empty() && event_rec.month == 13) {
          counts.weekly_event[id] = true;
          break;
        }
      }
    }
    close_file(event_stem);
  }
  if (open_file(wres_stem)) {
    for (int32_t p = 1; p <= wres_count; ++p) {
      if (!read_record(wres_stem, p)) break;
      if (trim(wres_rec.contract) != "Wri") continue;
      for (int16_t id : fed_ids) {
        // One worker counts for every listed promotion that works_for_fed accepts.
        if (works_for_fed(id)) counts.written[id] += 1;
      }
    }
    close_file(wres_stem);
  }
  return counts;
}

}  // namespace month_money

using namespace month_money;

int32_t level_cost(int16_t level, bool merchandising) {
  return to_i32(int64_t{level} * (merchandising ? 20000 : 10000));
}

int32_t production_cost(int16_t level) {
  // Levels 1 to 20 cost the level itself, so 20 costs 20 and 21 costs 105.
  if (level < 1 || level > 100) return 0;
  if (level <= 20) return level;
  if (level <= 40) return level * 5;
  if (level <= 60) return level * 10;
  if (level <= 80) return level * 12;
  return level * 22;
}

int32_t loan_repayment(int32_t amount, int16_t term, int16_t level) {
  if (term != 12 && term != 24 && term != 36) term = 12;
  // Rounds down to whole 100,000s. Amounts below 100,000 give a base of 0, so the raw amount is
  // used instead.
  int64_t base = int64_t{amount} / 100000 * 100000;
  if (base <= 0) base = amount;
  const int64_t repayment = base / term + loan_interest(base, level);
  // The minimum of 1 keeps loan_repaid rising on every payment.
  return to_i32(std::max<int64_t>(repayment, 1));
}

int64_t loan_interest(int64_t amount, int16_t level) {
  // Any level other than 2, 3 or 4 charges nothing.
  if (level == 2) return amount * 2 / 100;
  if (level == 3) return amount * 5 / 100;
  if (level == 4) return amount * 8 / 100;
  return 0;
}

int64_t house_show_income(int16_t size, int16_t price, int16_t industry_state, int shows) {
  // Sizes outside Global to Cult, or zero shows, earn nothing.
  if (size < promotion_size::global || size > promotion_size::cult || shows <= 0) return 0;
  const HouseShowTerms terms = house_show_terms[static_cast<std::size_t>(size - 1)];
  int64_t attendance = terms.attendance;
  for (const Factor& f : cheap_factors)
    if (price < terms.fair_price - f.over) attendance = scaled(attendance, f.numerator, f.denominator);
  for (const Factor& f : dear_factors)
    if (price > terms.fair_price + f.over) attendance = scaled(attendance, f.numerator, f.denominator);
  // The industry state gives × 5/4 above 89, × 11/10 for 81 to 89, × 4/5 for 10 to 14 and × 3/5
  // below 10. States 15 to 80 leave attendance unchanged.
  if (industry_state > 89) attendance = scaled(attendance, 5, 4);
  else if (industry_state >= 81) attendance = scaled(attendance, 11, 10);
  else if (industry_state >= 10 && industry_state <= 14) attendance = scaled(attendance, 4, 5);
  else if (industry_state < 10) attendance = scaled(attendance, 3, 5);
  if (size == promotion_size::cult && price >= cult_price_nobody_pays) attendance = 0;
  // For example, Global at its fair price of 30 in state 50 with 3 shows earns 10000 × 30 × 3 =
  // 900,000.
  return attendance * price * shows;
}

bool monthly_loans() {
  // Each monthly step reports success even when its walk stopped early.
  each_promotion(repay_loan);
  return true;
}

bool monthly_merchandise() {
  each_promotion(sell_merchandise);
  return true;
}

bool monthly_running_costs() {
  each_promotion(pay_running_costs);
  return true;
}

bool month_finance_roll() {
  each_promotion(roll_finance);
  return true;
}

bool monthly_bankruptcies() {
  each_promotion(judge_debt);
  return true;
}

bool weekly_house_shows() {
  HeldRecords<PromotionRecord> feds{promo_stem, {}};
  // A failed load skips the week's house shows but still reports success.
  if (!feds.load()) return true;
  std::vector<int16_t> big;
  for (const PromotionRecord& fed : feds.all)
    if (fed.size >= promotion_size::global && fed.size <= promotion_size::cult) big.push_back(fed.id);
  const HouseShowCounts counts = count_for(big);
  for (std::size_t k = 0; k < feds.size(); ++k) {
    PromotionRecord& fed = feds[k];
    if (fed.size < promotion_size::global || fed.size > promotion_size::cult) continue;
    // At difficulty 4 the player's promotion earns nothing from house shows.
    if (is_player(fed) && difficulty == 4) continue;
    // Each TV show takes the place of one of five weekly house shows, down to none.
    int shows = std::max(0, 5 - fed_tv_show_count(fed.id));
    const auto written = counts.written.find(fed.id);
    if (written == counts.written.end() || written->second < written_contracts_needed) shows = 0;
    if (counts.weekly_event.count(fed.id) != 0) shows = 0;
    const int64_t income = house_show_income(fed.size, fed.price_house, gameinfo_rec.industry_state, shows);
    // Nothing is written for a promotion that earns nothing.
    if (income == 0) continue;
    add_to(fed.money, income);
    add_to(fed.finance[0].ticket_sales, income);
    // A failed store ends the pass, so later promotions are not paid this week.
    if (!feds.store(k)) return true;
  }
  return true;
}
