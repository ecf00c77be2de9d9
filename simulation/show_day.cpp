/*
 * Plays out the day's shows for every promotion. my_shows_today and cpu_shows_today find each
 * promotion's event or TV show for today. They then decide whether it is held, change the image by
 * rating or card strength, pay sponsors, and book ticket, pay-per-view and production money. Every
 * step works on the shared promo_rec buffer, which is written back to its record with
 * write_promotion. Image changes go through change_image, which can move a promotion up or down a
 * size level, shift its workers' over, and reset a computer promotion's business settings from the
 * tables. Arithmetic rounds down and stops at the range of the target field.
 */
#include "simulation/show_day.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/departures.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/mail.h"
#include "core/random.h"
#include "core/text.h"
#include "core/value_tables.h"
#include "simulation/day_advance.h"
#include "simulation/day_steps.h"

using namespace core;

namespace {

// Line ending used inside the report mails.
constexpr const char* line_break = "\r\n";

// ---- Arithmetic ----------------------------------------------------------------------

// A factor applied and rounded down, as every step of the show day does.
int64_t times(int64_t value, double factor) {
  // Rounds toward negative infinity. times(1000, 0.35) gives 350, times(7, 0.35) gives 2, and
  // times(-5, 0.5) gives -3.
  return static_cast<int64_t>(std::floor(static_cast<double>(value) * factor));
}

int16_t to_i16(int64_t value) {
  // Clamps before narrowing, so 40000 becomes 32767 instead of wrapping.
  return static_cast<int16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}

int32_t to_i32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// Money and the month's counters are 4-byte fields: a sum past their range
// stops at its edge.
void book(int32_t& field, int64_t amount) { field = to_i32(static_cast<int64_t>(field) + amount); }

// ---- Tables ---------------------------------------------------------------------------

// A ladder of ranges: the value of the last step whose start is at most x.
struct Step {
  int from;
  int value;
};
using Ladder = std::vector<Step>;

// Every step is visited rather than stopping early, so the steps must be sorted by from. With
// {below_all, -15}, {20, -7}, {45, -3}, x = 30 gives -7 and x = 10 gives -15.
int climb(const Ladder& ladder, int x) {
  int value = 0;
  for (const Step& s : ladder)
    if (x >= s.from) value = s.value;
  return value;
}

// Start of each ladder's first step, so its value covers everything below the second step,
// negatives included.
constexpr int below_all = INT_MIN;

// A row of a banded table: ten image bands of ten points (0-9 ... 90-100),
// each with its base and the top of its random part; a row for any image
// does not look at the image.
struct BandRow {
  std::array<int32_t, 10> base{};
  std::array<int32_t, 10> k{};
  bool any_image = false;
};

// A row that ignores the image. band_of returns its single base and k for any value.
BandRow any_image(int32_t base, int32_t k) {
  BandRow row;
  row.base.fill(base);
  row.k.fill(k);
  row.any_image = true;
  return row;
}

BandRow banded(std::array<int32_t, 10> base, std::array<int32_t, 10> k) { return BandRow{base, k, false}; }

std::array<int32_t, 10> each(int32_t k) {
  std::array<int32_t, 10> all{};
  all.fill(k);
  return all;
}

// k for the bands below `from_band` and from it on.
std::array<int32_t, 10> split_k(int32_t low, int from_band, int32_t high) {
  std::array<int32_t, 10> all{};
  // split_k(50, 4, 100) gives 50 to bands 0 to 3 (image 0 to 39) and 100 from band 4 on.
  for (int b = 0; b < 10; ++b) all[static_cast<std::size_t>(b)] = b < from_band ? low : high;
  return all;
}

// An image outside 0 to 100 gives an empty draw. The min folds image 100 into band 9, so 57 lands
// in band 5 and 100 in band 9.
BaseDraw band_of(const BandRow& row, int16_t image) {
  if (row.any_image) return {row.base[0], row.k[0]};
  if (image < 0 || image > 100) return {};
  const std::size_t band = static_cast<std::size_t>(std::min(image / 10, 9));
  return {row.base[band], row.k[band]};
}

// A k of 0 or less returns the base unchanged, with no random part.
int32_t draw(const BaseDraw& d) { return d.base + (d.k > 0 ? random_number(d.k) : 0); }

// Sizes run from 1 (Global) to 6 (Backyard); row_of turns them into table rows 0 to 5.
bool known_size(int16_t size) { return size >= 1 && size <= 6; }
std::size_t row_of(int16_t size) { return static_cast<std::size_t>(size - 1); }

// ---- Dates and look-ups ------------------------------------------------------------------

std::string day_text(Date date, const char* pattern) { return trim(format_date(date, pattern)); }
// Weekday name matched against the trimmed day fields of the TV records.
std::string today_weekday() { return day_text(game_date, "dddd"); }

bool mail_passes(int16_t option, int16_t size) { return mail_option_sends(option, size, player_fed_size); }

// The promotion holds a weekly event: an event of its own in month 13 with a name.
bool holds_weekly_event(int16_t fed_id) {
  // An event file that cannot be opened counts as no weekly event.
  if (!open_file(event_stem)) return false;
  const bool found = find_record<EventRecord>(event_stem, [fed_id](const EventRecord& e) {
    return e.fed_id == fed_id && e.month == weekly_event_month && !trim(e.name).empty();
  });
  close_file(event_stem);
  return found;
}

// Record `pos` of "promos.dat" written from promo_rec.
void write_promotion(int32_t pos) {
  // Writes whatever promo_rec holds at the moment of the call. Positions below 1 are ignored,
  // including the 0 that read_player_promotion gives when the player has no record.
  if (pos < 1 || !open_file(promo_stem)) return;
  write_record(promo_stem, pos);
  close_file(promo_stem);
}

// The player's promotion into promo_rec; its record number, or 0 when no
// record has his id.
int32_t read_player_promotion() {
  if (!read_player_fed()) return 0;
  return promo_pos;
}

void reload_game_info() {
  // Re-reads record 1 into gameinfo_rec, so goodwill and the other fields used next are taken from
  // the stored record.
  if (!open_file(gameinfo_stem)) return;
  read_record(gameinfo_stem, 1);
  close_file(gameinfo_stem);
}

std::string fed_news_sender() { return trim(promo_rec.initials) + " News"; }

// Every worker of "wrestler.dat" passes through wres_rec; `change` answers
// whether to write him back.
void for_each_worker(const std::function<bool()>& change) {
  if (!open_file(wres_stem)) return;
  // The walk is bounded by wres_count. A failed read ends it, and so does a failed write or a
  // failed release_given_up, which leaves the later workers unchanged.
  for (int32_t p = 1; p <= wres_count; ++p) {
    if (!read_record(wres_stem, p)) break;
    // The state before change is kept for release_given_up to compare against.
    const WrestlerRecord before = wres_rec;
    // A manager who signs for one promotion alone leaves his clients at the others.
    if (change() && (!write_record(wres_stem, p) || !release_given_up(before, wres_rec))) break;
  }
  close_file(wres_stem);
}

// The first staff member of the promotion who passes `test` is changed and
// written back; false when there is none.
bool change_first_staff(int16_t fed_id, const std::function<bool(const StaffRecord&)>& test,
                        const std::function<void(StaffRecord&)>& change) {
  if (!open_file(staff_stem)) return false;
  // The match is left in staff_rec and its position in staff_pos, and both are used for the write
  // below.
  const bool found = find_record<StaffRecord>(
      staff_stem, [&](const StaffRecord& s) { return s.employer == fed_id && test(s); });
  if (found) {
    change(staff_rec);
    write_record(staff_stem, staff_pos);
  }
  close_file(staff_stem);
  return found;
}

// ---- The size levels -----------------------------------------------------------------------

// Production of a computer promotion by size and image (75-100, 60-74,
// 50-59, 25-49, 0-24).
constexpr std::array<std::array<int16_t, 5>, 6> production_by_size{{
    {100, 100, 95, 90, 85},
    {80, 75, 75, 70, 65},
    {60, 60, 60, 60, 60},
    {55, 50, 50, 45, 40},
    {35, 26, 26, 18, 10},
    {5, 5, 5, 5, 5},
}};

}  // namespace

// A National promotion (size 2) gets type 1 from image 51 and type 2 below that. Cult splits at 61
// between types 2 and 3. Regional always gets 3, and Small, Backyard and any other size get 4.
int16_t event_type_for_level(int16_t size, int16_t image) {
  switch (size) {
    case 1: return 1;
    case 2: return image >= 51 ? 1 : 2;
    case 3: return image >= 61 ? 2 : 3;
    case 4: return 3;
    default: return 4;
  }
}

namespace {

// A computer promotion's business settings follow its size and image.
void set_cpu_business() {
  const int16_t size = promo_rec.size;
  const int16_t image = promo_rec.image;
  promo_rec.advertising = ideal_advertising();
  if (known_size(size)) {
    // Image 75 or more picks column 0, down to column 4 below 25. A Regional promotion with image
    // 55 uses column 2 and gets production 50.
    const std::size_t column = image >= 75 ? 0 : image >= 60 ? 1 : image >= 50 ? 2 : image >= 25 ? 3 : 4;
    promo_rec.production = production_by_size[row_of(size)][column];
    const auto& prices = computer_ticket_prices[row_of(size)];
    promo_rec.price_house = prices[0];
    promo_rec.price_tv = prices[1];
    promo_rec.price_large = prices[2];
  }
  const int32_t most = maximum_sell(size, image);
  int16_t level = 0;
  while (level < 100 && 20000LL * (level + 1) <= most) ++level;
  promo_rec.merchandising = level;

  const int16_t fed_id = promo_rec.id;
  // Each of the promotion's events gets the type for its current level. Each weekly-month record
  // also cuts the large and TV prices to 35 percent of their value at that moment.
  update_records<EventRecord>(event_stem, [&](EventRecord& e) {
    if (e.fed_id != fed_id) return false;
    if (e.month == weekly_event_month) {
      promo_rec.price_large = to_i16(times(promo_rec.price_large, 0.35));
      promo_rec.price_tv = to_i16(times(promo_rec.price_tv, 0.35));
    }
    e.type = event_type_for_level(size, image);
    return true;
  });
}

// A computer promotion that has just become Global takes the open-contract
// stars of its upper card for itself alone (the worker in wres_rec).
void sign_exclusively(int16_t fed_id) {
  const bool on_shortlist = std::find(gameinfo_rec.shortlist.begin(), gameinfo_rec.shortlist.end(), wres_rec.id) !=
                            gameinfo_rec.shortlist.end();
  const bool with_player = works_for_player();
  // The mail always goes out for a shortlisted worker or one of the player's own; for anyone else
  // it depends on the hire mail option.
  if (on_shortlist || with_player || mail_passes(gameinfo_rec.mail_wres_hire, promo_rec.size)) {
    const std::string initials = trim(promo_rec.initials);
    add_mail(fed_news_sender(),
             "With " + initials + " becoming global, " + trim(wres_rec.name) +
                 " has agreed to work exclusively for them, and has changed from a verbal to a written contract!",
             trim(promo_rec.logo));
  }
  // A worker the player also employs goes through stolen_clear_up before his slots are changed.
  if (with_player) stolen_clear_up();
  wres_rec.contract = fixed_text("Wri", 3);
  wres_rec.contract_months = static_cast<int16_t>(12 + random_number(16));
  wres_rec.employer[0] = fed_id;
  // Slot 0 now holds this promotion, so it takes the position and manager from whichever later
  // slot carried the same id.
  for (std::size_t slot = 1; slot <= 2; ++slot) {
    if (wres_rec.employer[slot] == fed_id) {
      wres_rec.position[0] = wres_rec.position[slot];
      wres_rec.manager[0] = wres_rec.manager[slot];
    }
  }
  // An empty gimmick in slot 0 is filled from the first later slot that has one.
  for (std::size_t slot = 1; slot <= 2; ++slot) {
    if (wres_rec.gimmick[0] == 0 && wres_rec.gimmick[slot] != 0) wres_rec.gimmick[0] = wres_rec.gimmick[slot];
  }
  wres_rec.debuted = flag_true;
  wres_rec.turn_prepared = flag_false;
  // Slots 1 and 2 are cleared only after their values have been copied.
  for (std::size_t slot = 1; slot <= 2; ++slot) {
    wres_rec.employer[slot] = 0;
    wres_rec.position[slot] = 0;
    wres_rec.manager[slot] = 0;
  }
}

void rise_a_level() {
  const int16_t fed_id = promo_rec.id;
  const bool players = fed_id == player_fed_id;
  // Size counts down toward Global, so rising subtracts one, and the image restarts at 10 in the
  // new level.
  promo_rec.size = static_cast<int16_t>(promo_rec.size - 1);
  promo_rec.image = 10;
  const std::string level = size_level_name(promo_rec.size);
  if (players) {
    add_mail("Maelis", "We have risen to " + level + " level.", "Maelis");
  } else if (mail_passes(gameinfo_rec.mail_bankruptcy, promo_rec.size)) {
    add_mail(fed_news_sender(), trim(promo_rec.initials) + " have risen to " + level + " level.", trim(promo_rec.logo));
  }
  // The promotion's first owner found gains 10 talent, up to 100.
  change_first_staff(
      fed_id, [](const StaffRecord& s) { return s.role == staff_role::owner; },
      [](StaffRecord& s) { s.talent = static_cast<int16_t>(std::min(100, s.talent + 10)); });

  for_each_worker([&] {
    // Workers on a development deal are skipped and not written.
    if (!works_for_fed(fed_id) || slot_position(fed_id) == card_position::development_deal) return false;
    const int16_t position = slot_position(fed_id);
    const bool star = position == 1 || position == 2 || position == 3 || position == card_position::non_wrestler ||
                      position == card_position::manager;
    // Only a computer promotion that has just reached Global signs open-contract upper-card
    // workers whose japan field is empty.
    if (!players && promo_rec.size == 1 && trim(wres_rec.contract) == "Opn" && star && trim(wres_rec.japan).empty()) {
      sign_exclusively(fed_id);
    }
    // Every other worker of the promotion gains two plus random_number(5) over, up to 100. The
    // floor then follows the new over, and the development cap is the floor plus 20 but at least
    // 30.
    wres_rec.over = static_cast<int16_t>(std::min(100, wres_rec.over + 2 + random_number(5)));
    wres_rec.over_floor = raised_over_floor(wres_rec.over, wres_rec.over_floor);
    wres_rec.dev_over_cap = static_cast<int16_t>(std::max(30, wres_rec.over_floor + 20));
    return true;
  });
}

void fall_a_level() {
  const int16_t fed_id = promo_rec.id;
  const bool players = fed_id == player_fed_id;
  // Falling adds one to size. Only the player's size is copied to player_fed_size, and the image
  // restarts at 80.
  promo_rec.size = static_cast<int16_t>(promo_rec.size + 1);
  if (players) player_fed_size = promo_rec.size;
  promo_rec.image = 80;
  const std::string level = size_level_name(promo_rec.size);
  if (players) {
    add_mail("Maelis", "We have fallen to " + level + " level.", "Maelis");
    // For the player, this draw sets the game's end code. Game info is reloaded first, so only
    // end_code differs from the stored record.
    if (random_number(3) == 3) {
      reload_game_info();
      gameinfo_rec.end_code = end_code::fired_over_slump;
      if (open_file(gameinfo_stem)) {
        write_record(gameinfo_stem, 1);
        close_file(gameinfo_stem);
      }
    }
  } else if (mail_passes(gameinfo_rec.mail_bankruptcy, promo_rec.size)) {
    add_mail(fed_news_sender(), trim(promo_rec.initials) + " have fallen to " + level + " level.",
             trim(promo_rec.logo));
  }

  for_each_worker([&] {
    if (!works_for_fed(fed_id)) return false;
    // With over 50 and a draw of 2 the worker drops to 43, and a main eventer drops to 41. The
    // result never goes below 0 or below his over_floor.
    int over = wres_rec.over - (5 + random_number(4));
    if (slot_position(fed_id) == card_position::main_event) over -= 2;
    over = std::max(over, 0);
    over = std::max<int>(over, wres_rec.over_floor);
    wres_rec.over = static_cast<int16_t>(std::min(over, 100));
    return true;
  });

  // The owner can leave only when this draw gives 2.
  if (random_number(3) != 2) return;
  std::string owner;
  const bool quit = change_first_staff(
      fed_id,
      [](const StaffRecord& s) {
        // Owners who are unsackable, or whose wage is 7, are passed over.
        return s.role == staff_role::owner && s.wage != 7 && s.unsackable == flag_false;
      },
      [&](StaffRecord& s) {
        // The departing owner loses 15 talent, not going below 0, and becomes unemployed. His name
        // is kept for the mail.
        s.talent = static_cast<int16_t>(std::max(0, s.talent - 15));
        s.employer = 0;
        owner = trim(s.name);
      });
  if (!quit) return;
  // Once the owner is gone, every worker of the promotion loses his unsackable flag.
  for_each_worker([&] {
    if (!works_for_fed(fed_id)) return false;
    wres_rec.unsackable = flag_false;
    return true;
  });
  if (mail_passes(gameinfo_rec.mail_owners, promo_rec.size)) {
    add_mail(fed_news_sender(), "Owner " + owner + " has quit " + trim(promo_rec.initials) + ".",
             trim(promo_rec.logo));
  }
}

// ---- Image tables ----------------------------------------------------------------------------

// Rows Global to Backyard.
const std::array<Ladder, 6>& player_event_image() {
  // Climbed on the show rating. A Global event rated 70 changes the image by +2, and one rated 15
  // by -15.
  static const std::array<Ladder, 6> rows{{
      {{below_all, -15}, {20, -7}, {45, -3}, {65, 2}, {80, 3}, {90, 4}},
      {{below_all, -12}, {20, -5}, {40, -3}, {65, 1}, {80, 3}, {90, 6}},
      {{below_all, -5}, {20, -2}, {40, -1}, {65, 2}, {80, 4}, {90, 10}},
      {{below_all, -5}, {20, -2}, {30, -1}, {40, 0}, {55, 1}, {60, 3}, {80, 6}, {90, 10}},
      {{below_all, -5}, {20, -3}, {30, -2}, {40, 1}, {55, 2}, {60, 3}, {80, 6}, {90, 10}},
      {{below_all, -2}, {20, 1}, {50, 2}, {60, 3}, {80, 6}, {90, 10}},
  }};
  return rows;
}

const std::array<Ladder, 6>& player_show_image() {
  // Same layout for weekly shows, with smaller gains at the top, except Backyard's highest step,
  // which gives 25.
  static const std::array<Ladder, 6> rows{{
      {{below_all, -15}, {20, -7}, {45, -3}, {65, 1}, {80, 2}, {90, 3}},
      {{below_all, -12}, {20, -5}, {40, -3}, {65, 1}, {80, 2}, {90, 3}},
      {{below_all, -5}, {20, -2}, {40, -1}, {65, 1}, {80, 2}, {90, 4}},
      {{below_all, -5}, {20, -2}, {30, -1}, {40, 0}, {50, 1}, {80, 2}, {90, 4}},
      {{below_all, -5}, {20, -3}, {30, -2}, {40, 1}, {50, 2}, {60, 3}, {80, 4}, {90, 5}},
      {{below_all, -2}, {20, 1}, {50, 2}, {60, 3}, {80, 4}, {90, 25}},
  }};
  return rows;
}

const std::array<Ladder, 6>& cpu_event_image() {
  // Computer ladders are climbed on card strength rather than on a rating.
  static const std::array<Ladder, 6> rows{{
      {{below_all, -15}, {20, -7}, {50, -3}, {68, 2}, {80, 4}, {90, 5}},
      {{below_all, -12}, {20, -5}, {40, -3}, {60, 1}, {75, 3}, {85, 6}},
      {{below_all, -5}, {20, -2}, {30, -1}, {48, 2}, {60, 4}, {75, 10}},
      {{below_all, -5}, {20, -2}, {30, -1}, {35, 1}, {45, 2}, {55, 3}, {65, 6}, {75, 10}},
      {{below_all, -5}, {20, -2}, {30, 1}, {35, 2}, {45, 3}, {60, 4}, {80, 6}, {90, 10}},
      {{below_all, -2}, {10, 1}, {30, 2}, {60, 3}, {80, 6}, {90, 10}},
  }};
  return rows;
}

const std::array<Ladder, 6>& cpu_show_image() {
  static const std::array<Ladder, 6> rows{{
      {{below_all, -5}, {20, -3}, {50, -2}, {68, 1}, {80, 2}, {90, 3}},
      {{below_all, -5}, {20, -3}, {40, -2}, {60, 1}, {75, 2}, {85, 3}},
      {{below_all, -5}, {20, -2}, {30, -1}, {48, 1}, {60, 2}, {75, 3}},
      {{below_all, -3}, {20, -2}, {30, -1}, {38, 1}, {45, 2}, {55, 3}, {65, 4}, {75, 5}},
      {{below_all, -5}, {20, -3}, {30, 1}, {35, 2}, {45, 3}, {60, 4}, {80, 5}, {90, 6}},
      {{below_all, -5}, {10, 1}, {30, 2}, {60, 3}, {80, 4}, {90, 5}},
  }};
  return rows;
}

// The rows are tried Global to Backyard, each on the promotion's size as it
// is by then: a fall lets the next row apply with the same value.
void apply_image_rows(const std::array<Ladder, 6>& rows, int value) {
  // A step value of 0 still calls change_image with amount 0, so its level checks and, for a
  // computer promotion, set_cpu_business run anyway.
  for (int16_t size = 1; size <= 6; ++size) {
    if (promo_rec.size != size) continue;
    const int change = climb(rows[row_of(size)], value);
    change_image(static_cast<int16_t>(std::abs(change)), change > 0);
  }
}

// ---- Difficulty and goodwill --------------------------------------------------------------------

void difficulty_adjustment(int easy_gain, int hard_loss, int rock_hard_loss) {
  // Difficulty 2 leaves the image alone. Level 1 gains, and levels 3 and 4 lose the given amounts.
  if (difficulty == 1) change_image(static_cast<int16_t>(easy_gain), true);
  if (difficulty == 3) change_image(static_cast<int16_t>(hard_loss), false);
  if (difficulty == 4) change_image(static_cast<int16_t>(rock_hard_loss), false);
}

// ---- Event results ---------------------------------------------------------------------------------

const std::array<Ladder, 6>& buy_rate_rows() {
  static const std::array<Ladder, 6> rows = [] {
    std::array<Ladder, 6> r;
    const int global[] = {80, 85, 94, 100, 106, 112, 118, 124, 130, 136,
                          142, 148, 154, 160, 166, 172, 178, 184, 190, 196};
    // The Global row is built in steps of five image points, step b starting at 5b. Image 37 falls
    // in step 7 and gives 124.
    for (int b = 0; b < 20; ++b) r[0].push_back({b == 0 ? below_all : b * 5, global[b]});
    r[1] = {{below_all, 40}, {20, 44}, {30, 48}, {40, 53}, {50, 57}, {60, 62}, {70, 66}, {80, 76}};
    r[2] = {{below_all, 20}, {20, 23}, {30, 25}, {40, 27}, {50, 29}, {60, 31}, {70, 34}, {80, 36}};
    r[3] = {{below_all, 1}, {40, 3}, {50, 6}, {60, 9}, {70, 12}, {80, 16}};
    // Small and Backyard always give a buy rate base of 1.
    r[4] = {{below_all, 1}};
    r[5] = {{below_all, 1}};
    return r;
  }();
  return rows;
}

const std::array<std::array<BandRow, 6>, 4>& event_attendance_rows() {
  // Indexed by event type, then size. A type 2 event of a Regional promotion with image 45 uses
  // band 4: base 700 plus random_number(100).
  static const std::array<std::array<BandRow, 6>, 4> rows{{
      {{
          banded({10000, 11000, 12000, 13000, 14000, 15000, 16000, 17000, 18000, 20000}, each(1000)),
          banded({4500, 5000, 5500, 6000, 6500, 7000, 7500, 8000, 8500, 9000}, each(200)),
          banded({3200, 3400, 3500, 3600, 3700, 3800, 3900, 4000, 4100, 4200}, each(100)),
          banded({1200, 1400, 1600, 1800, 2000, 2200, 2400, 2600, 2800, 3000}, each(100)),
          any_image(1000, 0),
          any_image(1000, 0),
      }},
      {{
          any_image(5000, 500),
          banded({3200, 3400, 3500, 3600, 3700, 3800, 3900, 4000, 4100, 4200}, each(100)),
          banded({1200, 1400, 1600, 1800, 2000, 2200, 2400, 2600, 2800, 3000}, each(100)),
          banded({500, 550, 600, 650, 700, 800, 900, 1000, 1100, 1200}, split_k(50, 4, 100)),
          banded({75, 100, 150, 200, 250, 300, 350, 400, 450, 500}, {10, 10, 20, 20, 20, 50, 50, 50, 50, 50}),
          any_image(50, 100),
      }},
      {{
          any_image(2000, 500),
          any_image(1500, 250),
          banded({400, 450, 500, 600, 700, 800, 900, 1000, 1100, 1200}, each(50)),
          banded({250, 275, 300, 325, 350, 375, 400, 425, 450, 500}, each(20)),
          banded({90, 100, 110, 130, 150, 170, 200, 225, 250, 300}, each(10)),
          banded({10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, each(10)),
      }},
      {{
          any_image(1000, 200),
          any_image(1000, 100),
          any_image(750, 250),
          any_image(500, 200),
          banded({10, 20, 30, 40, 60, 80, 110, 140, 170, 200}, each(10)),
          banded({1, 10, 15, 20, 25, 30, 35, 40, 45, 50}, each(5)),
      }},
  }};
  return rows;
}

// Ticket prices a promotion's size level supports, Global to Backyard.
constexpr std::array<int32_t, 6> player_event_price{60, 40, 30, 20, 10, 5};
// Reference prices for computer promotions' events. Their Small and Backyard entries are above the
// player's.
constexpr std::array<int32_t, 6> cpu_event_price{60, 40, 30, 20, 20, 10};
// Reference prices for TV show tickets, compared with price_tv.
constexpr std::array<int32_t, 6> taping_price{40, 30, 20, 15, 15, 10};

// Above these prices nobody comes (Global and National have no ceiling).
bool over_ceiling(int16_t size, int32_t price) {
  // A Small promotion charging 26 sells no tickets, whatever the earlier rules gave.
  switch (size) {
    case 3: return price > 70;
    case 4: return price > 50;
    case 5: return price > 25;
    case 6: return price > 15;
    default: return false;
  }
}

// The price rules against the reference price, in their order and cumulative,
// then the ceiling.
int64_t priced_attendance(int64_t attendance, int16_t size, int32_t price, int32_t reference) {
  // For 1000 people at price 50 against a reference of 30, the 0.9, 0.8 and 0.7 rules apply in
  // turn, giving 900, 720 and then 504. At price 15 against 30, the first two rules give 1100 and
  // then 1375.
  const int32_t p = price;
  const int32_t r = reference;
  if (p + 5 < r) attendance = times(attendance, 1.1);
  if (p + 10 < r) attendance = times(attendance, 1.25);
  if (p - 5 > r) attendance = times(attendance, 0.9);
  if (p - 10 > r) attendance = times(attendance, 0.8);
  if (p - 15 > r) attendance = times(attendance, 0.7);
  if (p - 20 > r) attendance = times(attendance, 0.6);
  if (p - 25 > r) attendance = times(attendance, 0.5);
  if (p - 30 > r) attendance = times(attendance, 0.4);
  if (over_ceiling(size, price)) attendance = 0;
  return attendance;
}

int32_t reference_price(const std::array<int32_t, 6>& table, int16_t size, bool weekly) {
  // Unknown sizes get a reference of 0. Weekly events use 35 percent, so Regional's 20 becomes 7.
  const int32_t r = known_size(size) ? table[row_of(size)] : 0;
  return weekly ? static_cast<int32_t>(times(r, 0.35)) : r;
}

// The event named in the reports: the last of this month's or weekly events
// of the promotion in file order.
std::string event_name(int16_t fed_id) {
  // The month comes from today's month name. An event file that cannot be opened leaves the
  // report's event name empty.
  const int16_t month = month_number(day_text(game_date, "mmmm"));
  std::string name;
  if (!open_file(event_stem)) return name;
  for (int32_t p = 1; p <= event_count; ++p) {
    if (!read_record(event_stem, p)) break;
    if (event_rec.fed_id == fed_id && (event_rec.month == month || event_rec.month == weekly_event_month)) {
      name = trim(event_rec.name);
    }
  }
  close_file(event_stem);
  return name;
}

// Only the monthly type 2 event differs between the two sides: 200000 for the player against
// 250000 for a computer promotion.
int32_t event_cost(int16_t type, bool weekly, bool players) {
  switch (type) {
    case 1: return weekly ? 200000 : 1500000;
    case 2: return weekly ? 50000 : (players ? 200000 : 250000);
    case 3: return weekly ? 5000 : 25000;
    case 4: return weekly ? 250 : 1000;
    default: return 0;
  }
}

// The business side of an event of the promotion in promo_rec; the player's
// buy rate takes a last cut of 90 to 99 percent.
void event_result(int16_t type, int16_t size, int16_t image, bool players) {
  const int16_t fed_id = promo_rec.id;
  const bool weekly = holds_weekly_event(fed_id);
  const int state = gameinfo_rec.industry_state;

  // Only type 1 draws a buy rate. Other types keep 0 and earn no pay-per-view money.
  int64_t buy_rate = 0;
  if (type == 1) {
    buy_rate = draw(buy_rate_base(size, image));
    // An industry state below 30 cuts the buy rate by a tenth for each ten-point band, down to 70
    // percent below 10. Unlike attendance, it has no boost above 85.
    if (state >= 20 && state <= 29) buy_rate = times(buy_rate, 0.9);
    else if (state >= 10 && state <= 19) buy_rate = times(buy_rate, 0.8);
    else if (state < 10) buy_rate = times(buy_rate, 0.7);
    if (weekly) buy_rate = times(buy_rate, 0.35);
    if (players) {
      const int r = random_number(10);
      // With r = 5 the factor is 0.94, so a buy rate of 124 becomes 116.
      buy_rate = times(buy_rate, 0.89 + r / 100.0);
    }
  }
  int64_t attendance = draw(event_attendance_base(type, size, image));
  if (state > 85) attendance = times(attendance, 1.1);
  else if (state >= 20 && state <= 29) attendance = times(attendance, 0.9);
  else if (state >= 10 && state <= 19) attendance = times(attendance, 0.8);
  else if (state < 10) attendance = times(attendance, 0.7);
  // Weekly events keep 45 percent of their attendance.
  if (weekly) attendance = times(attendance, 0.45);
  const int32_t price = promo_rec.price_large;
  attendance = priced_attendance(attendance, size, price,
                                 reference_price(players ? player_event_price : cpu_event_price, size, weekly));
  const std::string name = event_name(fed_id);

  // The buy rate is narrowed to 16 bits before pay-per-view money is reckoned at 25000 per point,
  // so 116 gives 2900000.
  const int16_t rate = to_i16(buy_rate);
  const int64_t ppv_money = type == 1 ? static_cast<int64_t>(rate) * 25000 : 0;
  const int64_t ticket_money = static_cast<int64_t>(price) * attendance;
  // All income and costs go to finance[0], the current month's entry, as well as to the money
  // total.
  MonthFinance& month = promo_rec.finance[0];
  if (type == 1) {
    book(promo_rec.money, ppv_money);
    book(month.ppv_revenue, ppv_money);
  }
  book(promo_rec.money, ticket_money);
  book(month.ticket_sales, ticket_money);
  const int32_t cost = event_cost(type, weekly, players);
  book(promo_rec.money, -cost);
  book(month.production_costs, cost);

  const std::string people = std::to_string(attendance);
  const std::string tickets = std::to_string(ticket_money);
  const std::string initials = trim(promo_rec.initials);
  std::string sender;
  std::string text;
  if (type == 1) {
    sender = "PPV report";
    text = players ? "We got a " + rating_text(rate) + " buy rate for '" + name + "'!" + line_break +
                         "The attendance was " + people + " people." + line_break + "We made $" +
                         std::to_string(ppv_money) + " from pay-per-view revenue." + line_break + "We made $" +
                         tickets + " from ticket sales."
                   : initials + " got a " + rating_text(rate) + " PPV buy rate for '" + name + "'!" + line_break +
                         "The event was attended by " + people + " people." + line_break + "They made $" +
                         std::to_string(ppv_money) + " from pay-per-view revenue." + line_break + "They made $" +
                         tickets + " from ticket sales.";
  } else {
    sender = "Show report";
    text = players ? name + " was attended by " + people + " people!" + line_break + "We made $" + tickets +
                         " from ticket sales."
                   : initials + "'s '" + name + "' show was attended by " + people + " people!" + line_break +
                         "They made $" + tickets + " from ticket sales.";
  }
  // The player always gets his report. Computer promotions' reports depend on the big events mail
  // option.
  if (players || mail_passes(gameinfo_rec.mail_big_events, promo_rec.size)) {
    add_mail(sender, text, trim(promo_rec.logo));
  }
}

// ---- TV results ---------------------------------------------------------------------------------------

const std::array<BandRow, 6>& tv_attendance_rows() {
  // Backyard draws 1 plus random_number(9) whatever the image.
  static const std::array<BandRow, 6> rows{{
      banded({4500, 4000, 5000, 6000, 6500, 7000, 7500, 8000, 9000, 10000}, each(50)),
      banded({600, 800, 1000, 1250, 1500, 1750, 2000, 2500, 3000, 3500}, split_k(20, 1, 10)),
      banded({300, 320, 340, 360, 380, 400, 420, 440, 460, 500}, each(20)),
      banded({120, 130, 140, 150, 160, 170, 180, 190, 200, 210}, split_k(5, 1, 10)),
      banded({10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, split_k(5, 1, 10)),
      any_image(1, 9),
  }};
  return rows;
}

// Today's first show of the promotion, with its network's slot audience.
struct TodaysShow {
  bool found = false;
  TvShowRecord show;
  std::string network;
  int32_t audience = 0;
};

// Reads the first matching show, then its network's audience for the show's slot.
TodaysShow todays_show(int16_t fed_id) {
  TodaysShow t;
  const std::string today = today_weekday();
  if (open_file(tv_stem)) {
    t.found = find_record<TvShowRecord>(
        tv_stem, [&](const TvShowRecord& s) { return s.fed_id == fed_id && trim(s.day) == today; });
    if (t.found) t.show = tv_rec;
    close_file(tv_stem);
  }
  // With no show today, the network name stays empty and the audience stays 0.
  if (!t.found) return t;
  // A show whose network is gone draws no audience.
  if (open_file(net_stem)) {
    const int16_t net_id = t.show.net_id;
    if (find_record<NetworkRecord>(net_stem, [net_id](const NetworkRecord& n) { return n.id == net_id; })) {
      t.network = trim(net_rec.name);
      const int slot = time_slot_index(trim(t.show.slot));
      // A slot that time_slot_index cannot place leaves the audience at 0.
      if (slot >= 0) t.audience = net_rec.audience[static_cast<std::size_t>(slot)];
    }
    close_file(net_stem);
  }
  return t;
}

// Best, worst and last rating of every show of the promotion airing today.
void record_ratings(int16_t fed_id, int16_t rating) {
  const std::string today = today_weekday();
  update_records<TvShowRecord>(tv_stem, [&](TvShowRecord& s) {
    if (s.fed_id != fed_id || trim(s.day) != today) return false;
    if (rating > s.best_rating) s.best_rating = rating;
    // A worst rating of 0 means none has been recorded yet, so the first rating fills it. Ratings
    // of 300 and then 250 leave worst 250 and last 250.
    if (s.worst_rating == 0) s.worst_rating = rating;
    if (rating < s.worst_rating) s.worst_rating = rating;
    s.last_rating = rating;
    return true;
  });
}

// A rating above the slot's audience is replaced by a share of the audience. With audience 500 and
// r = 5 it becomes 470.
int64_t slot_cap(int64_t rating, int32_t audience) {
  if (rating <= audience) return rating;
  const int r = random_number(10);
  return times(audience, 0.89 + r / 100.0);
}

}  // namespace

// ---- Shared procedures --------------------------------------------------------------------

std::string size_level_name(int16_t size) {
  // Unknown sizes give an empty name.
  static constexpr std::array<const char*, 6> names{"Global", "National", "Cult", "Regional", "Small", "Backyard"};
  return known_size(size) ? names[row_of(size)] : "";
}

int16_t month_number(const std::string& name) {
  // Compares trimmed names exactly; 0 means no month matched.
  for (std::size_t m = 0; m < month_names.size(); ++m)
    if (trim(month_names[m]) == name) return static_cast<int16_t>(m + 1);
  return 0;
}

int16_t month_to_number(const std::string& name) { return month_number(trim(name)); }

void add_tv_strike(int16_t fed_id) {
  const std::string today = today_weekday();
  // Every show of the promotion airing today gets one strike, which stops at the 16-bit maximum.
  update_records<TvShowRecord>(tv_stem, [&](TvShowRecord& s) {
    if (s.fed_id != fed_id || trim(s.day) != today) return false;
    s.strikes = to_i16(s.strikes + 1);
    return true;
  });
}

// fed_id is taken by reference but only read, and the whole file is scanned even after a match.
bool fed_tv_show_today(int16_t& fed_id) {
  if (!open_file(tv_stem)) return false;
  const std::string weekday = day_text(game_date, "dddd");
  bool today = false;
  for (int32_t p = 1; p <= tv_count; ++p) {
    if (!read_record(tv_stem, p)) break;
    if (tv_rec.fed_id == fed_id && trim(tv_rec.day) == weekday) today = true;
  }
  close_file(tv_stem);
  return today;
}

// A gain reaching 100 raises the promotion one level unless it is already Global. A loss reaching
// 0 lowers it unless it is Backyard. The level change resets the image, so one call moves at most
// one level. A computer promotion then gets set_cpu_business, which also rewrites its events.
void change_image(int16_t amount, bool gain) {
  if (gain) {
    promo_rec.image = to_i16(std::min<int64_t>(100, static_cast<int64_t>(promo_rec.image) + amount));
    if (promo_rec.image == 100 && promo_rec.size != 1 && known_size(promo_rec.size)) rise_a_level();
  } else {
    promo_rec.image = to_i16(std::max<int64_t>(0, static_cast<int64_t>(promo_rec.image) - amount));
    if (promo_rec.image == 0 && promo_rec.size != 6 && known_size(promo_rec.size)) fall_a_level();
  }
  if (promo_rec.id != player_fed_id) set_cpu_business();
}

// ---- Tables --------------------------------------------------------------------------------

BaseDraw buy_rate_base(int16_t size, int16_t image) {
  if (!known_size(size)) return {};
  const int base = climb(buy_rate_rows()[row_of(size)], image);
  int k = 0;
  // k is 4 for Global and National, and 4 or 3 for Cult and Regional depending on image 80. Small
  // and Backyard keep k at 0, so they always draw exactly 1.
  if (size == 1 || size == 2) k = 4;
  if (size == 3 || size == 4) k = image >= 80 ? 4 : 3;
  return {base, k};
}

BaseDraw event_attendance_base(int16_t type, int16_t size, int16_t image) {
  // A type or size outside its range gives an empty draw.
  if (type < 1 || type > 4 || !known_size(size)) return {};
  return band_of(event_attendance_rows()[static_cast<std::size_t>(type - 1)][row_of(size)], image);
}

BaseDraw tv_rating_base(int16_t size, int16_t image) {
  // Bands 0-20, 21-30, ..., 91-100, Global to Small; Backyard draws its own.
  static constexpr std::array<std::array<int32_t, 9>, 5> table{{
      {540, 560, 580, 600, 640, 680, 720, 760, 800},
      {300, 330, 360, 390, 420, 450, 480, 500, 520},
      {140, 160, 180, 200, 220, 240, 260, 280, 300},
      {40, 50, 60, 70, 80, 90, 100, 120, 140},
      {1, 2, 4, 6, 8, 9, 10, 20, 30},
  }};
  if (size < 1 || size > 5 || image < 0 || image > 100) return {};
  // Images 0 to 20 use band 0, then (image - 11) / 10: 21 and 30 give band 1, 31 gives band 2, and
  // 100 gives band 8.
  const std::size_t band = image <= 20 ? 0 : static_cast<std::size_t>((image - 11) / 10);
  // Small draws with k 2 up to image 30 and 5 above it; the other sizes use 10.
  const int32_t k = size == 5 ? (image <= 30 ? 2 : 5) : 10;
  return {table[row_of(size)][band], k};
}

BaseDraw tv_attendance_base(int16_t size, int16_t image) {
  if (!known_size(size)) return {};
  return band_of(tv_attendance_rows()[row_of(size)], image);
}

int image_change_by_rating(int16_t size, int rating, bool dated_event) {
  if (!known_size(size)) return 0;
  // The player's ladders are climbed on the show rating, the computer's below on card strength.
  return climb((dated_event ? player_event_image() : player_show_image())[row_of(size)], rating);
}

int image_change_by_strength(int16_t size, int strength, bool dated_event) {
  if (!known_size(size)) return 0;
  return climb((dated_event ? cpu_event_image() : cpu_show_image())[row_of(size)], strength);
}

CardStrength card_strength(int16_t fed_id, bool dated_event) {
  int count = 0;
  int64_t sum = 0;
  if (!open_file(wres_stem)) return {0, 0};
  // Weights: position 1 counts twice, positions 2 and 3 once, and position 4 only for TV.
  // Non-wrestlers and managers count only for dated events. For an event with one worker at
  // position 1 on over 80 and one at position 2 on 50, count is 3 and strength is 70.
  scan_records<WorkerView>(wres_stem, [&](int32_t, const WorkerView& w) {
    if (!w.works_for(fed_id)) return;
    const int16_t position = w.position_at(fed_id);
    int weight = 0;
    if (position == 1) weight = 2;
    else if (position == 2 || position == 3) weight = 1;
    else if (position == 4) weight = dated_event ? 0 : 1;
    else if (position == card_position::non_wrestler || position == card_position::manager) weight = dated_event ? 1 : 0;
    count += weight;
    sum += static_cast<int64_t>(weight) * w.over();
  });
  close_file(wres_stem);
  // No weighted worker gives both a count and a strength of 0.
  return {count, count > 0 ? static_cast<int>(sum / count) : 0};
}

// ---- The player's promotion --------------------------------------------------------------------

bool my_event_held(int16_t, int16_t type, bool cancelled) {
  if (cancelled) {
    static constexpr std::array<int32_t, 5> penalty{0, 2000000, 1000000, 100000, 5000};
    // Indexed by type, with entry 0 unused. A cancelled type 2 event costs 1000000.
    if (type >= 1 && type <= 4) book(promo_rec.money, -penalty[static_cast<std::size_t>(type)]);
    // Cancelling costs 15 image, which can drop the promotion a level.
    change_image(15, false);
    return false;
  }
  difficulty_adjustment(1, 2, 3);
  reload_game_info();
  // Goodwill comes from the reloaded record. Below 25 it costs one image point, and at zero it
  // costs a second one.
  if (gameinfo_rec.goodwill < 25) change_image(1, false);
  if (gameinfo_rec.goodwill == 0) change_image(1, false);
  return true;
}

bool my_tv_held(int16_t fed_id, bool cancelled) {
  if (cancelled) {
    add_tv_strike(fed_id);
    change_image(15, false);
    return false;
  }
  const std::string today = today_weekday();
  TvShowRecord show;
  bool found = false;
  if (open_file(tv_stem)) {
    found = find_record<TvShowRecord>(
        tv_stem, [&](const TvShowRecord& s) { return s.fed_id == fed_id && trim(s.day) == today; });
    show = tv_rec;
    close_file(tv_stem);
  }
  // The network's complaints need the network; a show without one draws none.
  bool network = false;
  if (found && open_file(net_stem)) {
    const int16_t net_id = show.net_id;
    network = find_record<NetworkRecord>(net_stem, [net_id](const NetworkRecord& n) { return n.id == net_id; });
    close_file(net_stem);
  }
  if (network) {
    const NetworkRecord net = net_rec;
    const int slot = time_slot_index(trim(show.slot));
    // A slot that time_slot_index cannot place gets a maximum risk of 0.
    const int16_t max_risk = slot >= 0 ? net.max_risk[static_cast<std::size_t>(slot)] : 0;
    // Too much risk and too little production each add their own strike and mail.
    if (promo_rec.risk > max_risk) {
      add_tv_strike(fed_id);
      add_mail("TV News",
               find_net_name(net.id) +
                   " are not happy with the risky nature of our last show. They are asking us to tone it down.",
               "None");
    }
    if (promo_rec.production < net.production) {
      add_tv_strike(fed_id);
      add_mail(trim(net.name),
               "We are not happy with the production quality of " + trim(show.name) +
                   ", please improve your productions values ASAP.",
               "None");
    }
  }
  difficulty_adjustment(1, 1, 2);
  reload_game_info();
  if (gameinfo_rec.goodwill < 25) change_image(1, false);
  return true;
}

// Both climb the show_rating value for the promotion's current size.
void image_after_event() { apply_image_rows(player_event_image(), show_rating); }
void image_after_weekly_show() { apply_image_rows(player_show_image(), show_rating); }

void my_event_result(int16_t type, int16_t size, int16_t image) { event_result(type, size, image, true); }

int16_t base_tv_rating(int16_t size, int16_t image) {
  int64_t r = draw(tv_rating_base(size, image));
  const int state = gameinfo_rec.industry_state;
  // Industry state scales the rating from 120 percent above 90 down to 60 percent below 10; a
  // state from 40 to 80 leaves it as it is.
  if (state > 90) r = times(r, 1.2);
  else if (state > 80) r = times(r, 1.1);
  else if (state >= 40) r = r;
  else if (state >= 30) r = times(r, 0.9);
  else if (state >= 20) r = times(r, 0.8);
  else if (state >= 10) r = times(r, 0.7);
  else r = times(r, 0.6);
  // Backyard has no row in tv_rating_base, so its rating is drawn here as 1 plus random_number(2).
  if (size == 6) r = 1 + random_number(2);
  return to_i16(r);
}

int16_t head_to_head(int16_t rating, const std::string& slot) {
  const int o = rating;
  int64_t result = o;
  const std::string today = today_weekday();
  std::vector<TvShowRecord> shows;
  read_all_records(tv_stem, shows);
  for (const TvShowRecord& rival : shows) {
    // Rivals are today's shows of other promotions in the same slot.
    if (rival.fed_id == player_fed_id || trim(rival.day) != today || trim(rival.slot) != trim(slot)) continue;
    // A rival whose promotion or network is gone is no rival.
    bool found = false;
    if (open_file(promo_stem)) {
      found = find_record<PromotionRecord>(promo_stem, [&](const PromotionRecord& p) { return p.id == rival.fed_id; });
      close_file(promo_stem);
    }
    if (!found) continue;
    int v = predicted_rating();
    if (!open_file(net_stem)) continue;
    found = find_record<NetworkRecord>(net_stem, [&](const NetworkRecord& n) { return n.id == rival.net_id; });
    close_file(net_stem);
    if (!found) continue;
    const int slot_index = time_slot_index(trim(rival.slot));
    const int c = slot_index >= 0 ? net_rec.audience[static_cast<std::size_t>(slot_index)] : 0;
    // The rival's predicted rating is capped at its network's audience for the slot.
    if (v > c) v = c;

    const std::string name = trim(rival.name);
    std::string text;
    // o is our rating and v the rival's. Within 79 either way is a tie. A rival 80 to 200 ahead
    // costs 40 and one 200 to 400 ahead costs 80, while leads of those sizes gain 20 and 40. With
    // o = 300 and v = 450, the result is 260. Effects add up over all rivals.
    if (o - 79 < v && v < o + 79) {
      text = "Our ratings battle with " + name + " is so close that neither show is gaining a clear advantage!";
    } else if (o + 80 < v && v < o + 200) {
      result -= 40;
      text = "Going head-to-head with " + name + " cost us a lot of viewers, we came out worst!";
    } else if (o + 200 < v && v < o + 400) {
      result -= 80;
      text = "Competing with " + name + " is hurting us, they're taking most of our viewers!";
    } else if (v + 80 < o && o < v + 200) {
      result += 20;
      text = "We won the head-to-head with " + name + " in the ratings!";
    } else if (v + 200 < o && o < v + 400) {
      result += 40;
      text = name + " are trying to compete with us, but are being destroyed in the ratings.";
    }
    if (!text.empty()) add_mail("Maelis", text, "Maelis");
  }
  // Reloads the player's promotion after the rival look-ups have used the promotion file.
  read_player_fed();
  return to_i16(result);
}

// Unlike events, a state from 20 to 29 leaves TV attendance uncut. The weekly factor is 0.25 for
// the player and 0.3 for computer promotions.
int32_t tv_attendance(int16_t size, int16_t image, bool weekly, double weekly_factor) {
  int64_t attendance = draw(tv_attendance_base(size, image));
  const int state = gameinfo_rec.industry_state;
  if (state > 90) attendance = times(attendance, 1.2);
  else if (state > 80) attendance = times(attendance, 1.1);
  else if (state >= 10 && state <= 19) attendance = times(attendance, 0.8);
  else if (state < 10) attendance = times(attendance, 0.7);
  if (weekly) attendance = times(attendance, weekly_factor);
  attendance = priced_attendance(attendance, size, promo_rec.price_tv, reference_price(taping_price, size, weekly));
  return to_i32(attendance);
}

void my_tv_result(int16_t size, int16_t image) {
  const int16_t fed_id = promo_rec.id;
  const bool weekly = holds_weekly_event(player_fed_id);
  const TodaysShow today = todays_show(fed_id);
  const int32_t audience = today.audience;
  // A rating under 60 percent of the slot audience draws a strike; an audience of 500 sets the
  // minimum at 300.
  const int64_t minimum = times(audience, 0.6);
  const std::string show_name = trim(today.show.name);

  int64_t r = base_tv_rating(size, image);
  // A promotion with a weekly event keeps only a fifth of its TV rating.
  if (weekly) r = times(r, 0.2);
  r = slot_cap(r, audience);
  r = head_to_head(to_i16(r), trim(today.show.slot));
  // The cap is applied again because the head-to-head bonus can lift the rating past the audience.
  r = slot_cap(r, audience);
  // A negative rating becomes 1, while 0 is kept.
  if (r < 0) r = 1;
  const int16_t rating = to_i16(r);
  if (rating < minimum) {
    add_tv_strike(fed_id);
    add_mail(today.network, "The ratings for " + show_name + " need to improve.", "None");
  }
  record_ratings(fed_id, rating);
  const int32_t attendance = tv_attendance(size, image, weekly, 0.25);
  const int64_t money = static_cast<int64_t>(promo_rec.price_tv) * attendance;
  add_mail("Television report",
           "We got a " + rating_text(rating) + " rating for '" + show_name + "'!" + line_break +
               "The attendance level was " + std::to_string(attendance) + " people." + line_break + "We made $" +
               std::to_string(money) + " from ticket sales.",
           trim(promo_rec.logo));
  // TV shows book only ticket money; no production cost is charged here.
  book(promo_rec.money, money);
  book(promo_rec.finance[0].ticket_sales, money);
}

// ---- The computer promotions -------------------------------------------------------------------

bool cpu_event_held(int16_t fed_id, int16_t type) {
  const CardStrength card = card_strength(fed_id, true);
  // A card with no weight cancels quietly, with no penalty. A weighted count from 1 to 5 cancels
  // with a penalty and a 15-point image loss.
  if (card.count == 0) return false;
  if (card.count <= 5) {
    if (mail_passes(gameinfo_rec.mail_big_events, promo_rec.size)) {
      add_mail(fed_news_sender(), trim(promo_rec.initials) + " were forced to cancel their last show.",
               trim(promo_rec.logo));
    }
    static constexpr std::array<int32_t, 5> penalty{0, 2000000, 1000000, 100000, 5000};
    if (type >= 1 && type <= 4) book(promo_rec.money, -penalty[static_cast<std::size_t>(type)]);
    change_image(15, false);
    return false;
  }
  // A held event changes the image by card strength.
  apply_image_rows(cpu_event_image(), card.strength);
  return true;
}

bool cpu_tv_held(int16_t fed_id) {
  const CardStrength card = card_strength(fed_id, false);
  // For TV, an empty card also cancels, with a strike.
  if (card.count <= 5) {
    if (mail_passes(gameinfo_rec.mail_tv_shows, promo_rec.size)) {
      add_mail(fed_news_sender(), trim(promo_rec.initials) + " were forced to cancel their last television show.",
               trim(promo_rec.logo));
    }
    add_tv_strike(fed_id);
    change_image(15, false);
    return false;
  }
  apply_image_rows(cpu_show_image(), card.strength);
  return true;
}

void cpu_event_result(int16_t type, int16_t size, int16_t image) { event_result(type, size, image, false); }

void cpu_tv_result(int16_t size, int16_t image) {
  const int16_t fed_id = promo_rec.id;
  const bool weekly = holds_weekly_event(fed_id);
  const TodaysShow today = todays_show(fed_id);
  const int32_t audience = today.audience;
  const int64_t minimum = times(audience, 0.6);

  int64_t r = base_tv_rating(size, image);
  if (weekly) r = times(r, 0.2);
  // Computer ratings above the audience become the audience minus random_number(10), and there is
  // no head-to-head.
  if (r > audience) r = audience - random_number(10);
  if (r < 0) r = 1;
  const int16_t rating = to_i16(r);
  if (rating < minimum) add_tv_strike(fed_id);
  record_ratings(fed_id, rating);
  const int32_t attendance = tv_attendance(size, image, weekly, 0.3);
  const int64_t money = static_cast<int64_t>(promo_rec.price_tv) * attendance;
  const std::string text = trim(promo_rec.initials) + " got a " + rating_text(rating) + " television rating for '" +
                           trim(today.show.name) + "'!" + line_break + "The event was attended by " +
                           std::to_string(attendance) + " people." + line_break + "They made $" +
                           std::to_string(money) + " from ticket sales.";
  if (mail_passes(gameinfo_rec.mail_tv_shows, promo_rec.size)) add_mail("Television report", text, trim(promo_rec.logo));
  book(promo_rec.money, money);
  book(promo_rec.finance[0].ticket_sales, money);
}

// ---- Sponsors ------------------------------------------------------------------------------------

namespace {

void sponsors_pay(int16_t fed_id, bool dated_event) {
  std::vector<SponsorRecord> sponsors;
  // A sponsor file that cannot be read pays nothing.
  if (!read_all_records(spo_stem, sponsors)) return;
  for (const SponsorRecord& s : sponsors) {
    if (s.fed_id != fed_id) continue;
    int64_t thousands = s.pay;
    if (!dated_event) {
      // Pay is in thousands. Events pay it in full; weekly shows pay a quarter from the main
      // sponsor and a tenth from the others, rounded down. A main sponsor paying 25 gives 6000 for
      // a show.
      const int64_t part = s.id == promo_rec.sponsor_main ? 4 : 10;
      thousands = static_cast<int64_t>(std::floor(static_cast<double>(s.pay) / static_cast<double>(part)));
    }
    book(promo_rec.money, thousands * 1000);
    book(promo_rec.finance[0].sponsor_money, thousands * 1000);
  }
}

}  // namespace

void sponsor_event_pay(int16_t fed_id) { sponsors_pay(fed_id, true); }
void sponsor_show_pay(int16_t fed_id) { sponsors_pay(fed_id, false); }

// ---- The day steps ----------------------------------------------------------------------------------

bool my_shows_today(bool& show_cancelled) {
  const int32_t pos = read_player_promotion();
  // Without his promotion there is nothing of the player's to evaluate.
  if (pos == 0) return true;
  const int16_t fed_id = player_fed_id;
  const int16_t month = month_number(day_text(game_date, "mmmm"));
  const std::string weekday = day_text(game_date, "dddd");

  // A weekly-month event matches on today's weekday. Any other event must be in this month and
  // held_on_day_of today. Events without a name are ignored, and the first match wins.
  bool event_today = false;
  bool weekly = false;
  EventRecord event;
  if (open_file(event_stem)) {
    event_today = find_record<EventRecord>(event_stem, [&](const EventRecord& e) {
      if (e.fed_id != fed_id || trim(e.name).empty()) return false;
      if (e.month == weekly_event_month && day_text(e.date, "dddd") == weekday) {
        weekly = true;
        return true;
      }
      return e.month == month && held_on_day_of(e.date, game_date);
    });
    event = event_rec;
    close_file(event_stem);
  }

  if (event_today) {
    // A type 0 event costs 10 image and is not played out.
    if (event.type == 0) {
      change_image(10, false);
    } else if (my_event_held(fed_id, event.type, show_cancelled)) {
      if (weekly) {
        image_after_weekly_show();
        sponsor_show_pay(fed_id);
      } else {
        image_after_event();
        sponsor_event_pay(fed_id);
      }
      // Results use size and image after the image change, so a level change above also changes
      // the draws.
      my_event_result(event.type, promo_rec.size, promo_rec.image);
    }
    // A day with an event ends here, and a TV show on the same day is not played out.
    write_promotion(pos);
    return true;
  }

  // Passed as a copy because fed_tv_show_today takes a reference.
  int16_t tv_fed = fed_id;
  if (fed_tv_show_today(tv_fed)) {
    if (my_tv_held(fed_id, show_cancelled)) {
      image_after_weekly_show();
      sponsor_show_pay(fed_id);
      // Written before my_tv_result, because head_to_head reads the promotion file and reloads the
      // player's promotion from it, which would otherwise lose the image changes.
      write_promotion(pos);
      my_tv_result(promo_rec.size, promo_rec.image);
    }
    // Stores the TV money from my_tv_result, or the image loss after a cancellation.
    write_promotion(pos);
  }
  return true;
}

bool cpu_shows_today() {
  // The promotions are read first, so that the steps reading "promos.dat"
  // themselves cannot disturb the walk.
  std::vector<PromotionRecord> promotions;
  // A promotion file that cannot be read ends the step as a success.
  if (!read_all_records(promo_stem, promotions)) return true;
  const std::string weekday = day_text(game_date, "dddd");
  const std::string month = day_text(game_date, "mmmm");

  for (std::size_t k = 0; k < promotions.size(); ++k) {
    if (promotions[k].id == player_fed_id) continue;
    promo_rec = promotions[k];
    // k + 1 is taken as the record number when the promotion is written back.
    const int32_t pos = static_cast<int32_t>(k + 1);
    const int16_t fed_id = promo_rec.id;

    bool event_today = false;
    bool weekly = false;
    EventRecord event;
    if (open_file(event_stem)) {
      event_today = find_record<EventRecord>(event_stem, [&](const EventRecord& e) {
        if (e.fed_id != fed_id) return false;
        if (e.month == weekly_event_month && day_text(e.date, "dddd") == weekday) {
          weekly = true;
          return true;
        }
        // Unlike the player's search, a computer event is matched by month name and needs no name.
        return e.month != weekly_event_month && trim(get_month_name(e.month)) == month &&
               held_on_day_of(e.date, game_date);
      });
      event = event_rec;
      close_file(event_stem);
    }

    int16_t tv_fed = fed_id;
    if (event_today) {
      // A weekly event is judged like a TV show, on card strength, but its results are still
      // worked out by the event type.
      const bool held = weekly ? cpu_tv_held(fed_id) : cpu_event_held(fed_id, event.type);
      if (held) {
        if (weekly) sponsor_show_pay(fed_id);
        else sponsor_event_pay(fed_id);
        cpu_event_result(event.type, promo_rec.size, promo_rec.image);
      }
      write_promotion(pos);
    } else if (fed_tv_show_today(tv_fed)) {
      if (cpu_tv_held(fed_id)) {
        sponsor_show_pay(fed_id);
        cpu_tv_result(promo_rec.size, promo_rec.image);
      }
      write_promotion(pos);
    }
  }
  return true;
}
