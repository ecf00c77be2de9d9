/*
 * Keeps every promotion's image and the industry state moving week by week, and sends the player
 * month-end letters about his trends. The pure rules (industry, advertising, roster penalty,
 * gimmick wear, trend texts) turn numbers into changes or messages, and the steps apply them. Each
 * step loads the promotions into memory, uses take to copy one into the shared promo_rec and
 * promo_pos that change_image works on, and uses put_back to write it only when it changed. A
 * failed store ends a step at once, but every step still returns true.
 */
#include "simulation/public_image.h"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/gimmicks.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/mail.h"
#include "core/random.h"
#include "core/text.h"
#include "core/value_tables.h"
#include "simulation/day_advance.h"
#include "simulation/day_steps.h"
#include "simulation/held_records.h"
#include "simulation/show_day.h"

using namespace core;

namespace public_image {
namespace {

using Promotions = HeldRecords<PromotionRecord>;

// Record k of the held promotions into promo_rec, as change_image wants it.
void take(Promotions& feds, std::size_t k) {
  promo_rec = feds[k];
  // Record numbers count from 1, so held index 0 is record 1.
  promo_pos = static_cast<int32_t>(k + 1);
}

// promo_rec back as record k, written when it changed; false after a
// reported failure.
bool put_back(Promotions& feds, std::size_t k) {
  // An unchanged record costs no write, and the held copy stays equal to the file.
  if (promo_rec == feds[k]) return true;
  feds[k] = promo_rec;
  return feds.store(k);
}

// The loaded game-info record written as record 1.
bool write_game_info() {
  if (!open_file(gameinfo_stem)) return false;
  const bool written = write_record(gameinfo_stem, 1);
  close_file(gameinfo_stem);
  return written;
}

// The first promotion with the player's id, as a search from record 1 finds it.
std::optional<std::size_t> players_promotion(const Promotions& feds) {
  for (std::size_t k = 0; k < feds.size(); ++k)
    if (feds.all[k].id == player_fed_id) return k;
  return std::nullopt;
}

// Who signs the board's letters: the first owner of the player's promotion
// in "staff.dat" (name and picture), else the board itself.
std::pair<std::string, std::string> board_sender() {
  // These defaults stand when "staff.dat" cannot be opened or holds no owner of the player's
  // promotion.
  std::pair<std::string, std::string> sender{"The Board", "None"};
  if (!open_file(staff_stem)) return sender;
  if (find_record<StaffRecord>(staff_stem, [](const StaffRecord& s) {
        return s.employer == player_fed_id && s.role == staff_role::owner;
      })) {
    sender = {trim(staff_rec.name), trim(staff_rec.picture)};
  }
  close_file(staff_stem);
  return sender;
}

// Penalty rows: shortfall 1 to 5, 6 to 10, 11 or more; columns Easy to Rock Hard.
constexpr std::array<std::array<int16_t, 4>, 3> roster_penalties{{
    {0, 1, 3, 5},
    {1, 3, 5, 8},
    {1, 5, 7, 10},
}};

// With these, a freshness of -93 wears to -100 and is kept, but -95 wears to -102, which is past
// -100 and so restarts at -50.
constexpr int16_t freshness_wear = 7;
constexpr int16_t stalest_freshness = -100;
constexpr int16_t restarted_freshness = -50;

}  // namespace
}  // namespace public_image

using namespace public_image;

// ---- Rules -------------------------------------------------------------------------

int industry_image_change(int16_t state, int16_t difficulty) {
  // The gains are tested before the Easy check, so Easy still earns them; only the losses are
  // waived.
  if (state > 90) return 2;
  if (state > 80) return 1;
  if (difficulty == difficulty_level::easy) return 0;
  if (state < 10) return -3;
  if (state < 20) return -2;
  return 0;
}

int advertising_image_change(int16_t level, int16_t ideal, int16_t difficulty) {
  // For example, level 5 against ideal 30 is below 30, below 20 and below 10, giving -3; level 25
  // gives -1.
  if (level < ideal) return -(1 + (level < ideal - 10 ? 1 : 0) + (level < ideal - 20 ? 1 : 0));
  if (level == ideal) return 0;
  // Outside Easy any level above the ideal gains exactly 1, however far above.
  if (difficulty != difficulty_level::easy) return 1;
  return 1 + (level > ideal + 10 ? 1 : 0) + (level > ideal + 20 ? 1 : 0);
}

int16_t roster_size_penalty(int shortfall, int16_t difficulty) {
  if (shortfall < 1 || difficulty < difficulty_level::easy || difficulty > difficulty_level::rock_hard) return 0;
  // For example, shortfall 7 on difficulty 3 picks row 1, column 2, a penalty of 5.
  const std::size_t row = shortfall >= 11 ? 2 : shortfall >= 6 ? 1 : 0;
  return roster_penalties[row][static_cast<std::size_t>(difficulty - 1)];
}

int16_t worn_gimmick_freshness(int16_t freshness) {
  // The subtraction is done in int, so the comparison sees the true value even near the int16
  // range's bottom.
  const int worn = freshness - freshness_wear;
  return worn < stalest_freshness ? restarted_freshness : static_cast<int16_t>(worn);
}

std::string image_trend_text(const HistoryTrend& trend) {
  static const std::array<std::string, 3> rising{
      "Good work, our public image is rising nicely.",
      "Great work, this is the fourth consecutive month that our public image has risen.",
      "Superb work, our public image is improving every month."};
  static const std::array<std::string, 3> falling{
      "Our public image seems to be falling...what are you going to do about it?",
      "This is the fourth month running that our public image has dropped. I hope you have a plan to turn things "
      "around!",
      "What are you doing? Our public image is dropping at a rapid rate!"};
  // Runs 2 to 4 map to indexes 0 to 2; for example, a rising run of 3 picks the second rising
  // text.
  if (trend.run < 2 || trend.run > 4 || trend.direction == 0) return "";
  return (trend.direction > 0 ? rising : falling)[static_cast<std::size_t>(trend.run - 2)];
}

std::string money_trend_text(const HistoryTrend& trend) {
  static const std::array<std::string, 3> rising{"Good work chief, our money is increasing nicely.",
                                                 "Great work boss, we've been making money for three months running.",
                                                 "We're making money every month, this is great!"};
  static const std::array<std::string, 3> falling{
      "We've lost money for two months running now...maybe you should cut some costs?",
      "Our money is going down, and has been for three months in a row. Uh-oh.",
      "We're losing money too fast, we need to find a way to cut costs ASAP!!!"};
  if (trend.run < 2 || trend.run > 4 || trend.direction == 0) return "";
  return (trend.direction > 0 ? rising : falling)[static_cast<std::size_t>(trend.run - 2)];
}

// ---- The steps ---------------------------------------------------------------------

bool weekly_industry_state() {
  const int16_t state = gameinfo_rec.industry_state;
  const int change = industry_image_change(state, gameinfo_rec.difficulty);
  // The promotions are loaded only when the industry changes images at all; the state moves on
  // either way.
  if (change != 0) {
    Promotions feds{promo_stem, {}};
    if (!feds.load()) return true;
    for (std::size_t k = 0; k < feds.size(); ++k) {
      take(feds, k);
      // The sign picks a gain or a loss and the magnitude is the number of points.
      change_image(static_cast<int16_t>(std::abs(change)), change > 0);
      if (!put_back(feds, k)) return true;
    }
  }

  // In the middle band the industry drifts on 8 weeks in 14; outside it, it
  // moves every week, fast while it is depressed.
  if (state >= 20 && state <= 80 && random_number(14) > 8) return true;
  // A depressed industry moves 5 a week, and elsewhere 1.
  const int step = state < 20 ? 5 : 1;
  int moved = state + (gameinfo_rec.industry_rising != 0 ? step : -step);
  // At the ends the direction turns: 99 rising moves to 100, turns to falling and next week drops
  // to 99; 3 falling with a step of 5 reaches -2, turns to rising and is clamped to 0.
  if (moved > 99) gameinfo_rec.industry_rising = flag_false;
  if (moved < 1) gameinfo_rec.industry_rising = flag_true;
  moved = std::clamp(moved, 0, 100);
  gameinfo_rec.industry_state = static_cast<int16_t>(moved);
  write_game_info();
  return true;
}

bool weekly_advertising() {
  Promotions feds{promo_stem, {}};
  if (!feds.load()) return true;
  for (std::size_t k = 0; k < feds.size(); ++k) {
    take(feds, k);
    // The change is reckoned once from the promotion as it was, before any point is applied.
    const int change = advertising_image_change(promo_rec.advertising, ideal_advertising(), gameinfo_rec.difficulty);
    // Point by point: a promotion at image 1 falls a level on the first
    // point and goes on losing from its new image.
    for (int point = 0; point < std::abs(change); ++point) change_image(1, change > 0);
    if (!put_back(feds, k)) return true;
  }
  return true;
}

bool weekly_roster_size() {
  int roster = 0;
  if (!open_file(wres_stem)) return true;
  bool written = true;
  for (int32_t p = 1; written && p <= wres_count; ++p) {
    if (!read_record(wres_stem, p)) break;
    // Every worker of the player counts toward the roster, including those below whose gimmicks do
    // not wear.
    if (!works_for_player()) continue;
    ++roster;
    if (slot_position(player_fed_id) == card_position::development_deal ||
        slot_gimmick(player_fed_id) == unique_gimmick)
      continue;
    // Only wearing workers are written back; a failed write stops the walk and the step.
    wres_rec.gimmick_freshness = worn_gimmick_freshness(wres_rec.gimmick_freshness);
    written = write_record(wres_stem, p);
  }
  close_file(wres_stem);
  if (!written) return true;

  // The search stops at the last promotion: a game without the player's
  // promotion has no roster to measure.
  if (!read_player_fed()) return true;
  // The record number found for the player's promotion is kept so the penalised promo_rec goes
  // back to that same record.
  const int32_t at = promo_pos;
  const int16_t penalty =
      roster_size_penalty(wres_amount(promo_rec.size, promo_rec.image) - roster, difficulty);
  if (penalty == 0) return true;
  change_image(penalty, false);
  if (!open_file(promo_stem)) return true;
  write_record(promo_stem, at);
  close_file(promo_stem);
  return true;
}

bool monthly_image_money_trends() {
  Promotions feds{promo_stem, {}};
  if (!feds.load()) return true;
  for (std::size_t k = 0; k < feds.size(); ++k) {
    take(feds, k);
    // Each promotion's histories are shifted through promo_rec, then written back by put_back.
    record_month_histories(promo_rec);
    if (!put_back(feds, k)) return true;
  }

  // The held copy already carries this month's histories, since put_back updated it.
  const std::optional<std::size_t> mine = players_promotion(feds);
  if (!mine) return true;
  const PromotionRecord& fed = feds[*mine];
  // The board's image letter is skipped once the player's breakaway is done; the finance letter
  // about money goes out regardless.
  if (gameinfo_rec.breakaway_done == 0) {
    const std::string text = image_trend_text(history_trend(fed.status_history));
    if (!text.empty()) {
      const auto [sender, picture] = board_sender();
      add_mail(sender, text, picture);
    }
  }
  const std::string money = money_trend_text(history_trend(fed.money_history));
  if (!money.empty()) add_mail("Finance Dept.", money, "None");
  return true;
}
