#include "simulation/day_advance.h"

#include <span>
#include <string_view>
#include <vector>

#include "core/closure.h"
#include "core/dates.h"
#include "core/day_transaction.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/random.h"
#include "core/text.h"
#include "simulation/day_steps.h"
#include "simulation/incidents.h"

using namespace core;

namespace {

// One row of a block of steps: the progress line set before the step (none
// when the text is empty: the line shown last stays), then the step.
// Each block runs under the line that was set before it.
struct StepRow {
  int16_t percentage;
  std::string_view text;
  std::string_view step;
};

constexpr StepRow daily_rows[] = {
    {0, "", "daily_owner_takeovers"},  // under "Processing owners"
    {0, "", "daily_cpu_wage_releases"},
    {4, "Processing Japan rosters", "daily_japan_rosters"},
    {5, "Processing CPU wrestlers", "daily_cpu_wrestler_hiring"},
    {8, "Processing CPU staff", "daily_cpu_staff_hiring"},
    {10, "Processing sponsors", "daily_sponsor_deals"},
    {13, "Processing morale", "daily_morale"},
};

constexpr StepRow weekly_rows[] = {
    {0, "", "weekly_cpu_card_positions"},  // under "Processing CPU rosters"
    {17, "Processing Global Scene", "weekly_global_scene"},
    {18, "Processing house shows", "weekly_house_shows"},
    {21, "Processing writers", "weekly_writer_workload"},
    {24, "Processing CPU TV shows", "weekly_tv_show_renewals"},
    {26, "Processing sponsor risk", "weekly_sponsor_risk"},
    {29, "Processing industry state", "weekly_industry_state"},
    {32, "Processing advertising", "weekly_advertising"},
    {34, "Processing CPU roster sizes", "weekly_roster_size"},
};

// monthly_new_relationship comes first, run once more beforehand.
constexpr StepRow first_monthly_rows[] = {
    {0, "", "monthly_new_relationship"},
    {0, "", "monthly_outside_injuries"},
    {0, "", "monthly_performance_morale"},
    {39, "Processing wrestler evolution", "monthly_wrestler_evolution"},
    {42, "Processing development areas", "monthly_development_areas"},
    {45, "Processing training camp", "monthly_training_camp"},
    {47, "Processing status", "monthly_status_returns"},
    {50, "Processing birthdays", "monthly_birthdays_retirements"},
    {53, "Processing CPU TV shows", "monthly_cpu_tv_shows"},
    {55, "Processing contracts", "monthly_contracts"},
    {58, "Processing CPU contracts", "monthly_cpu_contracts"},
    {61, "Processing CPU sponsors", "monthly_sponsor_endings"},
    {63, "Processing loans", "monthly_loans"},
    {66, "Processing CPU merchandising", "monthly_merchandise"},
    {68, "Processing production", "monthly_running_costs"},
    {71, "Processing CPU public image", "monthly_image_money_trends"},
};

constexpr StepRow second_monthly_rows[] = {
    {0, "", "month_finance_roll"},  // under "Processing CPU finance"
    {76, "Processing CPU bankruptcies", "monthly_bankruptcies"},
    {79, "Processing new CPU feds", "monthly_new_cpu_feds"},
    {82, "Processing birthday list", "monthly_birthday_list"},
};

DayStepTable game_steps() {
  DayStepTable table;
  table.my_shows_today = my_shows_today;
  table.plan_cpu_events = plan_cpu_events;
  table.steps = {
      {"cpu_shows_today", cpu_shows_today},
      {"daily_owner_takeovers", daily_owner_takeovers},
      {"daily_cpu_wage_releases", daily_cpu_wage_releases},
      {"daily_japan_rosters", daily_japan_rosters},
      {"daily_cpu_wrestler_hiring", daily_cpu_wrestler_hiring},
      {"daily_cpu_staff_hiring", daily_cpu_staff_hiring},
      {"daily_sponsor_deals", daily_sponsor_deals},
      {"daily_morale", daily_morale},
      {"weekly_cpu_card_positions", weekly_cpu_card_positions},
      {"weekly_global_scene", weekly_global_scene},
      {"weekly_house_shows", weekly_house_shows},
      {"weekly_writer_workload", weekly_writer_workload},
      {"weekly_tv_show_renewals", weekly_tv_show_renewals},
      {"weekly_sponsor_risk", weekly_sponsor_risk},
      {"weekly_industry_state", weekly_industry_state},
      {"weekly_advertising", weekly_advertising},
      {"weekly_roster_size", weekly_roster_size},
      {"monthly_promo_tape_replies", monthly_promo_tape_replies},
      {"monthly_new_relationship", monthly_new_relationship},
      {"monthly_outside_injuries", monthly_outside_injuries},
      {"monthly_performance_morale", monthly_performance_morale},
      {"monthly_wrestler_evolution", monthly_wrestler_evolution},
      {"monthly_development_areas", monthly_development_areas},
      {"monthly_training_camp", monthly_training_camp},
      {"monthly_status_returns", monthly_status_returns},
      {"monthly_birthdays_retirements", monthly_birthdays_retirements},
      {"monthly_cpu_tv_shows", monthly_cpu_tv_shows},
      {"monthly_contracts", monthly_contracts},
      {"monthly_cpu_contracts", monthly_cpu_contracts},
      {"monthly_sponsor_endings", monthly_sponsor_endings},
      {"monthly_loans", monthly_loans},
      {"monthly_merchandise", monthly_merchandise},
      {"monthly_running_costs", monthly_running_costs},
      {"monthly_image_money_trends", monthly_image_money_trends},
      {"month_finance_roll", month_finance_roll},
      {"monthly_bankruptcies", monthly_bankruptcies},
      {"monthly_new_cpu_feds", monthly_new_cpu_feds},
      {"monthly_birthday_list", monthly_birthday_list},
      {"daily_incidents", [] {
         daily_incidents();
         return true;
       }},
      {"close_marked_promotions", close_marked_promotions},
      {"delete_marked_tv_shows", delete_marked_tv_shows},
  };
  return table;
}

// The day stops at a step boundary: a write of the step failed, or the test
// hook cut the day short as a crash would.
struct DayStopped {
  bool write_failed;
};

int steps_run = 0;
int errors_at_start = 0;
// What the running day is shown on; none outside a day and for a day
// played without windows.
DayProgress* running_progress = nullptr;

// After every step: a failed write stops the day, and so may the test hook.
void step_boundary() {
  ++steps_run;
  if (core::file_errors_reported() != errors_at_start) throw DayStopped{true};
  if (day_stop_hook && day_stop_hook(steps_run)) throw DayStopped{false};
}

bool step_done(std::string_view name) {
  const bool done = day_step_table().steps.at(std::string(name))();
  step_boundary();
  return done;
}

void run_until_done(std::string_view name) {
  while (!step_done(name)) {
  }
}

// The progress line, written only when the player asked for it.
void label(int16_t percentage, std::string_view text) {
  if (gameinfo_rec.show_progress == flag_true) day_progress(percentage, std::string(text));
}

// The running day's progress, from the end of today's shows to the end of
// the day's steps (or the moment the day stops).
class ShownDay {
 public:
  ShownDay() = default;
  ShownDay(const ShownDay&) = delete;
  ShownDay& operator=(const ShownDay&) = delete;
  ~ShownDay() { end(); }
  void begin() {
    if (running_progress == nullptr || begun_) return;
    begun_ = true;
    running_progress->begin();
  }
  void end() {
    if (!begun_) return;
    begun_ = false;
    running_progress->end();
  }

 private:
  bool begun_ = false;
};

void run_rows(std::span<const StepRow> rows) {
  for (const StepRow& row : rows) {
    if (!row.text.empty()) label(row.percentage, row.text);
    run_until_done(row.step);
  }
}

// On the 2nd every computer promotion plans its event of the month, in record
// order; the step reads the promotion from promo_rec. The records are read
// first, so that a step opening "promos.dat" itself cannot disturb the walk.
void plan_months_events() {
  std::vector<PromotionRecord> promotions;
  if (!read_all_records(promo_stem, promotions)) return;
  for (std::size_t k = 0; k < promotions.size(); ++k) {
    promo_rec = promotions[k];
    promo_pos = static_cast<int32_t>(k + 1);
    int16_t fed_id = promo_rec.id;
    if (fed_id != player_fed_id) {
      day_step_table().plan_cpu_events(fed_id);
      step_boundary();
    }
  }
}

// Record 1 of "gameinfo.dat" into gameinfo_rec, or back from it.
bool read_game_info() {
  if (!open_file(gameinfo_stem)) return false;
  const bool read = read_record(gameinfo_stem, 1);
  close_file(gameinfo_stem);
  return read;
}

void write_game_info() {
  if (!open_file(gameinfo_stem)) return;
  write_record(gameinfo_stem, 1);
  close_file(gameinfo_stem);
}

}  // namespace

DayStepTable& day_step_table() {
  static DayStepTable table = game_steps();
  return table;
}

void restore_day_steps() { day_step_table() = game_steps(); }

void day_progress(int16_t percentage, const std::string& text) {
  if (running_progress != nullptr) running_progress->line(percentage, text);
}

bool read_player_fed() {
  bool found = false;
  if (open_file(promo_stem)) {
    found = find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; });
    close_file(promo_stem);
  }
  if (!found) promo_rec = PromotionRecord{};
  return found;
}

bool is_week_day() { return trim(format_date(game_date, "dddd")) == trim(day_names[0]); }

bool is_month_start() { return format_date(game_date, "dd") == "01"; }

bool begin_show_day() { return begin_day(data_folder); }

namespace {
void run_day(bool& show_cancelled, ShownDay& shown);
void day_failed(const std::string& folder, Date day_start);
}  // namespace

void advance_day(bool& show_cancelled, DayProgress* progress) {
  // The whole day is one change of the slot: kept aside before its first
  // step, and put back when any of its writes fails.
  const std::string folder = data_folder;
  const Date day_start = game_date;
  if (!begin_day(folder)) return;
  steps_run = 0;
  // A write of today's show that failed stops the day as well.
  errors_at_start = file_errors_at_day_start();
  running_progress = progress;
  struct Forget {
    ~Forget() { running_progress = nullptr; }
  } forget;
  ShownDay shown;
  try {
    run_day(show_cancelled, shown);
  } catch (const DayStopped& stopped) {
    shown.end();
    if (!stopped.write_failed) return;  // as a crash leaves it: put right at the next load
    day_failed(folder, day_start);
    return;
  }
  if (!end_day(folder)) day_failed(folder, day_start);
}

namespace {

// The day could not be kept: the slot is put right and the player told.
// A day whose writing out failed after it was committed is done: the game
// stays at its end, whether its files could be written now or wait for the
// next change of the slot, and it is never played again. Otherwise the game
// is back at the start of the day.
void day_failed(const std::string& folder, Date day_start) {
  const bool committed = day_committed(folder);
  const bool restored = roll_back_day(folder);
  if (committed) {
    const Date day_end = game_date;
    game_date = read_game_info() ? gameinfo_rec.current_date : day_end;
    return;
  }
  game_date = day_start;
  read_game_info();
  if (restored && running_progress != nullptr) {
    running_progress->not_finished(day_not_finished_message + format_date(game_date, "dddd, dd mmmm yyyy") + ".");
  }
}

}  // namespace

namespace {

// The steps of the day in their order.
void run_day(bool& show_cancelled, ShownDay& shown) {
  read_player_fed();
  player_fed_size = promo_rec.size;
  while (!day_step_table().my_shows_today(show_cancelled)) {
    step_boundary();
  }
  step_boundary();
  run_until_done("cpu_shows_today");

  shown.begin();
  label(0, "Processing TV offers");
  game_date += 1;
  // The player's own events keep their dates: each is held on its day and
  // month every year.
  if (format_date(game_date, "dd") == "02") plan_months_events();
  // The new date is stored together with the promo-tape answer, which comes
  // on the 1st while a network holds the player's tapes.
  const bool game_read = read_game_info();
  gameinfo_rec.current_date = game_date;
  if (is_month_start() && gameinfo_rec.promo_tape_network != 0) {
    run_until_done("monthly_promo_tape_replies");
    gameinfo_rec.promo_tape_network = 0;
  }
  label(3, "Processing owners");
  if (game_read) write_game_info();
  step_boundary();
  // The player's shows of today may have moved his promotion's size.
  read_player_fed();
  player_fed_size = promo_rec.size;

  run_rows(daily_rows);
  label(16, "Processing CPU rosters");
  if (is_week_day()) {
    run_rows(weekly_rows);
    label(37, "Processing CPU performance");
  }
  if (is_month_start()) {
    step_done("monthly_new_relationship");
    run_rows(first_monthly_rows);
    label(74, "Processing CPU finance");
  }
  if (is_month_start()) {
    run_rows(second_monthly_rows);
    label(84, "Processing incidents");
  }
  run_until_done("daily_incidents");
  label(87, "Processing CPU promotions");
  run_until_done("close_marked_promotions");
  label(89, "Processing TV networks");
  run_until_done("delete_marked_tv_shows");
  label(92, "Processing menu screens");
  shown.end();
}

}  // namespace

int16_t wres_amount(int16_t size, int16_t image) {
  // Columns: public image 75-100, 50-74, 25-49, 0-24.
  static constexpr int16_t base_table[6][4] = {
      {60, 56, 53, 50}, {48, 45, 42, 40}, {38, 35, 32, 30},
      {26, 24, 22, 20}, {16, 15, 14, 12}, {10, 8, 7, 6},
  };
  int amount = 0;
  if (size >= 1 && size <= 6 && image >= 0 && image <= 100) {
    const int band = image >= 75 ? 0 : image >= 50 ? 1 : image >= 25 ? 2 : 3;
    amount = base_table[size - 1][band];
  }
  const int state = gameinfo_rec.industry_state;
  if (state > 90) amount += 4;
  else if (state > 80) amount += 3;
  else if (state > 70) amount += 2;
  else if (state >= 40) amount += 0;
  else if (state >= 30) amount -= 1;
  else if (state >= 20) amount -= 2;
  else if (state >= 10) amount -= 3;
  else amount -= 4;
  return static_cast<int16_t>(amount < 5 ? 5 : amount);
}

void stolen_clear_up() {
  const int16_t w = wres_rec.id;
  // Id 0 stands for "nobody" in feuds, titles and shows.
  if (w == 0) return;

  update_records<FeudRecord>(feud_stem, [w](FeudRecord& feud) {
    if (feud.wres1 != w && feud.wres2 != w && feud.wres3 != w && feud.wres4 != w) return false;
    feud.wres1 = feud.wres2 = feud.wres3 = feud.wres4 = 0;
    return true;
  }, feud_slots);

  update_records<BeltRecord>(belt_stem, [w](BeltRecord& belt) {
    if (belt.holder1 != w && belt.holder2 != w) return false;
    belt.holder1 = belt.holder2 = 0;
    belt.image = static_cast<int16_t>(belt.image - random_number(15));
    record_title_change(belt, game_date, "Vacant");
    if (belt.image < 0) belt.image = 0;
    return true;
  });

  update_records<TvShowRecord>(tv_stem, [w](TvShowRecord& show) {
    if (show.fed_id != player_fed_id || show.colour_is_wrestler == flag_false || show.colour != w) return false;
    show.colour = 0;
    show.colour_is_wrestler = 0;
    return true;
  });
}
