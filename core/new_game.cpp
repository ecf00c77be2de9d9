/*
 * Turns a copied database into a new game: set_up_slot clears a save slot, writes its game-info
 * record and blank feuds, and copies the database in. create_game_world then runs maintenance and
 * passes over promotions, workers, staff, sponsors, TV shows, titles and events. The passes share
 * globals: the promotion pass loads gameinfo_rec, whose difficulty later passes read for the Easy
 * wage cuts, and each worker goes through wres_rec because start_worker and ideal_card_position
 * read it there. PromotionPass carries the player's promotion size and the promotion counts from
 * the promotion pass to the worker and staff top-ups. Each pass reads a whole file, changes it in
 * memory and rewrites it in one step.
 */
#include "core/new_game.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "core/closure.h"
#include "core/day_transaction.h"
#include "core/errors.h"
#include "core/files.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/mail.h"
#include "core/maintenance.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "core/value_tables.h"
#include "core/worker_generation.h"

namespace core {
namespace {

// Lets `change` alter every record of the file, then replaces the file with
// the changed records in one step.
template <class Rec>
bool update_all(Stem<Rec> s, const std::function<void(Rec&)>& change) {
  std::vector<Rec> all;
  // A failed read returns false before `change` runs, so the file stays untouched.
  if (!read_all_records(s, all)) return false;
  for (Rec& rec : all) change(rec);
  return rewrite_file(s, all);
}

bool remove_reported(const std::string& path) {
  // The failure is reported here, so callers only pass the false on.
  if (delete_file(path)) return true;
  report_file_error("deleted", path);
  return false;
}

// The game-info record of data_folder into gameinfo_rec, and back.
bool read_game_info() {
  std::vector<GameInfoRecord> info;
  if (!read_all_records(gameinfo_stem, info)) return false;
  // An empty file yields a default record, and only the first record of a longer file is kept;
  // gameinfo_pos points at that single record.
  gameinfo_rec = info.empty() ? GameInfoRecord{} : info.front();
  gameinfo_pos = 1;
  return true;
}

// Replaces the whole file with gameinfo_rec as its only record.
bool write_game_info() { return rewrite_file(gameinfo_stem, std::vector<GameInfoRecord>{gameinfo_rec}); }

// On Easy wages are cut to four fifths, rounded down.
int32_t easy_wage(int32_t wage) { return static_cast<int32_t>(std::floor(static_cast<double>(wage) * 4 / 5)); }

// Reads gameinfo_rec, so it gives the new game's difficulty only after read_game_info has loaded
// the slot's record.
bool is_easy() { return gameinfo_rec.difficulty == difficulty_level::easy; }

// ---- Promotions ---------------------------------------------------------------

bool valid_size(int16_t size) { return size >= 1 && size <= 6; }

int16_t starting_production(int16_t size, int16_t image, int16_t current) {
  if (!valid_size(size)) return current;
  // Image picks the column: 75 and up is band 0, 50 to 74 band 1, 25 to 49 band 2, anything lower
  // band 3. For example, size 3 with image 60 reads row 2, column 1. An invalid size keeps the
  // current production.
  const std::size_t band = image >= 75 ? 0 : image >= 50 ? 1 : image >= 25 ? 2 : 3;
  return computer_production_table[static_cast<std::size_t>(size - 1)][band];
}

// The highest level whose merchandise still sells: levels rise while the
// lesser of the most the promotion can sell and 24,000 a level is not below
// 20,000 a level, up to 100.
int16_t starting_merchandising(int16_t size, int16_t image) {
  // Because 24,000 × m is never below 20,000 × m for m ≥ 0, the loop runs while most ≥ 20,000 × m.
  // For example, most = 130,000 passes m = 0 to 6 and stops at 7 (140,000), giving 6. A negative
  // most stops at m = 0 and gives -1.
  const int64_t most = maximum_sell(size, image);
  int m = 0;
  while (m < 101 && std::min<int64_t>(most, int64_t{m} * 24'000) >= int64_t{m} * 20'000) ++m;
  return static_cast<int16_t>(m - 1);
}

bool runs_weekly_event(int16_t fed_id, const std::vector<EventRecord>& events) {
  // Only an event of this promotion that has a non-blank name and falls in weekly_event_month
  // counts.
  return std::ranges::any_of(events, [&](const EventRecord& e) {
    return e.fed_id == fed_id && !trim(e.name).empty() && e.month == weekly_event_month;
  });
}

void set_ticket_prices(PromotionRecord& p, const std::vector<EventRecord>& events) {
  if (!valid_size(p.size)) return;
  std::array<int16_t, 3> prices = computer_ticket_prices[static_cast<std::size_t>(p.size - 1)];
  // The cut uses integer arithmetic: a price of 20 becomes 20 × 35 / 100 = 7.
  if (runs_weekly_event(p.id, events)) {
    // A promotion with a weekly event charges about a third.
    for (int16_t& price : prices) price = static_cast<int16_t>(price * 35 / 100);
  }
  p.price_house = prices[0];
  p.price_tv = prices[1];
  p.price_large = prices[2];
}

// Filled by start_promotions and read by the worker and staff passes. It holds the player's
// promotion size (0 when the file lacks that promotion), the number of Global promotions and the
// number of all promotions.
struct PromotionPass {
  int16_t player_size = 0;
  int global_count = 0;
  int promo_count = 0;
};

bool start_promotions(PromotionPass& pass) {
  // The game-info record is read in the same step so the first job entry can be filled before
  // write_game_info, and so gameinfo_rec holds the difficulty for the later passes.
  std::vector<PromotionRecord> promotions;
  std::vector<EventRecord> events;
  if (!read_all_records(promo_stem, promotions) || !read_all_records(event_stem, events) || !read_game_info())
    return false;
  pass.promo_count = static_cast<int>(promotions.size());

  // Every promotion, the player's included, gets new ticket prices, a camp graduation, a fresh
  // reserved draw, cleared loans, finances and sponsors, and restarted histories.
  for (PromotionRecord& p : promotions) {
    if (p.id == player_fed_id) {
      pass.player_size = p.size;
      JobEntry& job = gameinfo_rec.jobs[0];
      job.fed_name = fixed_text(trim(p.name), 40);
      job.start_image = p.image;
      job.start_size = p.size;
    }
    if (p.size == promotion_size::global) ++pass.global_count;
    set_ticket_prices(p, events);
    if (p.id != player_fed_id) {
      // The player's promotion keeps the levels of the database.
      promo_rec = p;
      // ideal_advertising takes no argument; promo_rec is loaded with this promotion just before
      // it is called.
      p.advertising = ideal_advertising();
      p.production = starting_production(p.size, p.image, p.production);
      p.merchandising = starting_merchandising(p.size, p.image);
    }
    // The date 366 days after game_date, stored as month name and two-digit year in 12 characters.
    p.camp_graduation = fixed_text(format_date(game_date + 366, "mmmm yy"), 12);
    p.reserved_a = static_cast<int16_t>(random_number(4));
    p.loan_amount = 0;
    p.loan_term = 0;
    p.loan_repaid = 0;
    p.loan_missed = 0;
    p.finance = {};
    start_histories(p);
    p.sponsor_main = 0;
    p.sponsor_minor = {};
  }
  // The promotions are written before the game-info record, so a failure here leaves gameinfo.dat
  // without the new first job.
  if (!rewrite_file(promo_stem, promotions)) return false;

  // The hidden event waits for a player who runs the only Global promotion.
  const int roll = random_number(4);
  // The roll is drawn whatever the other conditions are, so the later draws do not depend on them.
  // The end code is set only when the player's promotion is Global and is the sole Global one, the
  // roll is 1, and there are fewer than 33 promotions.
  if (pass.player_size == promotion_size::global && pass.global_count == 1 && roll == 1 && pass.promo_count < 33) {
    gameinfo_rec.end_code = end_code::hidden_event;
  }
  return write_game_info();
}

// ---- Workers ------------------------------------------------------------------

bool is_contract(const WrestlerRecord& w, std::string_view code) { return trim(w.contract) == code; }

// Prepares the worker in wres_rec for the first day of the game.
void start_worker(bool auto_positions, int16_t player_size) {
  WrestlerRecord& w = wres_rec;
  // Only a missing birth month is drawn; months from the database are kept.
  if (w.birth_month == 0) w.birth_month = static_cast<int16_t>(random_number(12));

  // A fed in any of the three employer slots counts.
  const bool employed = std::ranges::any_of(w.employer, [](int16_t fed) { return fed != 0; });
  // Order matters here. An unemployed "Wri" worker first becomes "Non", so the lines after it give
  // him no contract months and clear unsackable and creative control. An employed "Non" worker is
  // marked "Opn".
  if (is_contract(w, "Non") && employed) w.contract = fixed_text("Opn", 3);
  if (is_contract(w, "Wri") && !employed) w.contract = fixed_text("Non", 3);
  if (is_contract(w, "Wri")) w.contract_months = static_cast<int16_t>(2 + random_number(34));
  // Unsackable survives only for a "Wri" contract whose first employer slot is filled.
  if (w.employer[0] == 0 || !is_contract(w, "Wri")) w.unsackable = 0;
  if (!is_contract(w, "Wri")) w.creative_control = 0;

  w.condition = static_cast<int16_t>(75 + random_number(14));
  w.morale = static_cast<int16_t>(75 + random_number(14));

  w.out_months = 0;
  w.turn_prepared = 0;
  w.retiring = 0;
  w.debuted = flag_true;
  w.in_development = 0;
  if (card_position::in_development(slot_position(player_fed_id))) {
    // The player's development workers start undebuted.
    w.debuted = flag_false;
    w.in_development = flag_true;
  }
  // All three positions are checked, not only the player's: a training-camp or empty position
  // becomes jobber.
  for (auto& position : w.position)
    if (position == card_position::training_camp || position == card_position::none) position = card_position::jobber;

  // Needs wres_rec to hold this worker, because ideal_card_position reads its overness there. Only
  // slots whose employer is the player's promotion change.
  if (auto_positions && works_for_fed(player_fed_id) &&
      slot_position(player_fed_id) < card_position::development_deal) {
    const int16_t ideal = ideal_card_position(player_size);
    for (std::size_t k = 0; k < 3; ++k)
      if (w.employer[k] == player_fed_id) w.position[k] = ideal;
  }

  w.player_opinion = static_cast<int16_t>(70 + random_number(30));
  w.last_turn_date = 0;
  w.gimmick_date = 0;
  w.proposed_gimmick_score = 0;
  w.proposed_gimmick = no_proposed_gimmick;
  w.move_fed = 0;
  w.move_wage = 0;
  w.move_creative = 0;
  w.move_months = 0;
  w.move_position = 0;

  // For example, times 3 with a draw of 100 gives (100 + 50) × 3 + 60 = 510 for a man (gender
  // flag_true) and (100 + 50) × 3 + 200 = 650 otherwise.
  const int times = random_number(5);
  w.gimmick_freshness = w.gender == flag_true ? static_cast<int16_t>((random_number(390) + 50) * times + 60)
                                              : static_cast<int16_t>((random_number(450) + 50) * times + 200);

  w.over_floor = raised_over_floor(w.over, 0);
  w.dev_over_cap = starting_dev_over_cap(w.over);

  // For example, on Easy a wage of 1003 becomes 802, since 1003 × 4 / 5 = 802.4 is floored.
  if (is_easy()) w.wage = static_cast<int16_t>(easy_wage(w.wage));
}

bool start_workers(bool auto_positions, const PromotionPass& pass) {
  std::vector<WrestlerRecord> workers;
  if (!read_all_records(wres_stem, workers)) return false;
  // Counted from the database ages before any change; the top-up below leaves these workers out of
  // the adult count.
  int young = 0;
  for (WrestlerRecord& w : workers) {
    if (w.age < 18) ++young;
    // Each worker goes through wres_rec and is copied back, since start_worker and
    // ideal_card_position work on that global.
    wres_rec = w;
    start_worker(auto_positions, pass.player_size);
    w = wres_rec;
  }
  if (!rewrite_file(wres_stem, workers)) return false;

  // Enough adult workers for every promotion; the new ones are all adults.
  const int target = std::min(50 * pass.promo_count, 750);
  // For example, 12 promotions give a target of 600 adults, and 15 or more give 750. The file
  // stays open for the appends. The loop stops at the target or at the first failed creation, and
  // the file is closed either way.
  if (!open_file(wres_stem)) return false;
  bool ok = true;
  while (ok && wres_count - young < target) ok = create_random_wrestler();
  close_file(wres_stem);
  return ok;
}

// ---- Staff --------------------------------------------------------------------

int staff_target(int16_t role, int promo_count) {
  // For example, 10 promotions call for 25 owners, 30 each of announcers, referees, production
  // staff, writers and road agents, and 20 each of medical staff and trainers. The caps apply only
  // at larger counts. Any other role wants 0.
  switch (role) {
    case staff_role::owner:
      return 25;
    case staff_role::announcer:
      return std::min(3 * promo_count, 80);
    case staff_role::referee:
      return std::min(3 * promo_count, 80);
    case staff_role::production:
      return std::min(3 * promo_count, 70);
    case staff_role::medical:
      return std::min(2 * promo_count, 60);
    case staff_role::writer:
      return std::min(3 * promo_count, 80);
    case staff_role::road_agent:
      return std::min(3 * promo_count, 100);
    case staff_role::trainer:
      return std::min(2 * promo_count, 60);
  }
  return 0;
}

bool start_staff(const PromotionPass& pass) {
  std::vector<StaffRecord> staff;
  if (!read_all_records(staff_stem, staff)) return false;
  std::array<int, 9> role_count{};
  for (StaffRecord& s : staff) {
    // Employed staff get 8 months plus a random draw. The next line overrides this with -1 for
    // unsackable staff and for owners, employed or not.
    if (s.employer != 0) s.contract_months = static_cast<int16_t>(8 + random_number(30));
    if (s.unsackable != 0 || s.role == staff_role::owner) s.contract_months = -1;
    s.morale = static_cast<int16_t>(60 + random_number(40));
    s.player_opinion = static_cast<int16_t>(70 + random_number(30));
    // An owner's wage field holds his booking preference, not money.
    if (is_easy() && s.role != staff_role::owner) s.wage = easy_wage(s.wage);
    // role_count is indexed by role, 1 to 8. Other roles are not counted, and index 0 stays
    // unused.
    if (s.role >= 1 && s.role <= 8) ++role_count[static_cast<std::size_t>(s.role)];
  }
  if (!rewrite_file(staff_stem, staff)) return false;

  if (!open_file(staff_stem)) return false;
  bool ok = true;
  for (int16_t role = staff_role::owner; ok && role <= staff_role::trainer; ++role) {
    int& count = role_count[static_cast<std::size_t>(role)];
    // count rises with each attempt, so the loop for a role ends at its target. The first failed
    // creation also stops every role after it.
    while (ok && count < staff_target(role, pass.promo_count)) {
      ok = create_random_staff(role);
      ++count;
    }
  }
  close_file(staff_stem);
  return ok;
}

// ---- Titles and events ----------------------------------------------------------

std::string champion_text(const BeltRecord& b) {
  if (b.holder1 == 0) return std::string(vacant_holder);
  if (b.singles != 0) return holder_name_of(b.holder1);
  const std::string team = team_name_of_pair(b.holder1, b.holder2);
  if (team != none_text) return team;
  return holder_short_name_of(b.holder1) + " \\ " + holder_short_name_of(b.holder2);
}

bool start_titles() {
  return update_all<BeltRecord>(belt_stem, [](BeltRecord& b) {
    // Only the player's titles keep their champions.
    if (b.fed_id != player_fed_id) b.holder1 = 0;
    // Because holder1 is cleared first, every title of another promotion, and any player's title
    // without a first holder, also loses holder2, and its history restarts from the vacant text.
    if (b.holder1 == 0) b.holder2 = 0;
    // champion_text reads wrestler.dat and teams.dat, which the earlier passes have already
    // rewritten.
    reset_title_history(b, champion_text(b));
  });
}

Date last_sunday_of(int year, int month) {
  // Starts from day 0 of the following month and walks back to weekday 7. For month 12, make_date
  // receives month 13.
  Date d = make_date(year, month + 1, 0);
  while (weekday(d) != 7) d -= 1;
  return d;
}

// Every monthly event falls on the last, second-last or third-last Sunday of
// its month within the twelve months from the game's first month. The year
// is counted from the game's first day, not from the clock: from the clock, a
// game begun on the 1st would date that month's events before its own first
// day, and they would never be held.
bool date_events() {
  std::vector<EventRecord> events;
  if (!read_all_records(event_stem, events)) return false;
  // A game_date already on the 1st stays put; any other date moves on to the next 1st.
  Date d = std::floor(game_date);
  while (day_of(d) != 1) d += 1;
  int year = 0, month = 0, day = 0;
  split_date(d, year, month, day);
  for (int i = 0; i < 12; ++i) {
    // For example, starting in month 11 of year Y, i = 0 gives month 11 of Y, i = 1 month 12 of Y
    // and i = 2 month 1 of Y + 1. The twelve steps cover months 1 to 12 once each, so each event
    // whose month is 1 to 12 is dated exactly once, and events with any other month keep their
    // date.
    const int y = year + (month - 1 + i) / 12;
    const int m = (month - 1 + i) % 12 + 1;
    const Date sunday = last_sunday_of(y, m);
    for (EventRecord& e : events) {
      if (e.month != m) continue;
      // One roll per event: 1 gives the second-last Sunday, 2 the third-last, and any other value
      // the last.
      const int roll = random_number(3);
      e.date = roll == 1 ? sunday - 7 : roll == 2 ? sunday - 14 : sunday;
    }
  }
  return rewrite_file(event_stem, events);
}

// A text field of the first worker with the id, trimmed; "" when none has it.
std::string first_worker_text(int16_t id, std::string WrestlerRecord::*field) {
  // When the file cannot be opened, the result is empty and nothing is read.
  if (!open_file(wres_stem)) return {};
  std::string text;
  // A position above 0 marks a found record, whose raw bytes are decoded here.
  if (const int32_t p = first_record_with_id(wres_stem, id); p > 0) {
    if (const auto bytes = raw_record(wres_file, p)) text = trim(decode_stored_record<WrestlerRecord>(*bytes).*field);
  }
  // The buffer ends on the last worker, as reading them all leaves it.
  if (wres_count >= 1) read_record(wres_stem, wres_count);
  close_file(wres_stem);
  return text;
}

}  // namespace

// ---- The first day ------------------------------------------------------------

Date first_day_of_next_month(Date today) {
  // A day is added before the search, so the 1st of March gives the 1st of April, and the 31st of
  // January gives the 1st of February.
  Date d = std::floor(today) + 1;
  while (day_of(d) != 1) d += 1;
  return d;
}

// ---- The save slot --------------------------------------------------------------

void new_game_info() {
  // The draws in this order: commentary voice, industry state, its direction.
  const int voice = random_number(4);
  const int state = random_number(20);
  const int rising = random_number(2);
  // The draws are taken into locals first because C++ leaves the evaluation order of arguments
  // unspecified, so voice, state and direction are always drawn in that order.
  gameinfo_rec = new_game_info(player_name, player_fed_id, difficulty, game_date, voice, state, rising);
  skin_back = fixed_text(default_skin_back, skin_width);
  skin_button = fixed_text(default_skin_button, skin_width);
  skin_button_down = fixed_text(default_skin_button_down, skin_width);
  skin_button_off = fixed_text(default_skin_button_off, skin_width);
}

bool copy_database(const std::string& source) {
  // Stops at the first failed copy; files copied before it stay in the slot, and the notepad is
  // written only after all twelve are copied.
  for (std::string_view name : database_files) {
    const std::string from = source + std::string(name);
    if (!copy_file(from, data_path(name))) {
      report_file_error("copied", from);
      return false;
    }
  }
  return write_notes(std::string(new_notepad_text));
}

bool set_up_slot(int slot, std::string_view save_name) {
  // The database folder is kept before data_folder switches to the slot, both for the copy and for
  // abandon_slot.
  const std::string source = trim(data_folder);
  const std::string folder = slot_folder(slot);
  if (!make_folder(folder)) {
    report_file_error("created", folder);
    return false;
  }
  // Half-made until end_new_world: listed as empty should the game stop
  // before the world is whole.
  if (!begin_new_world(folder)) return false;
  // Nothing of an earlier game may leak into the new one; without its
  // game-info record the slot already lists as empty.
  if (!remove_reported(folder + "gameinfo.dat")) return false;
  // Every remaining file of the slot is deleted, and one failure stops the rest.
  for (const std::string& name : list_files(folder, "*")) {
    if (!remove_reported(folder + name)) return false;
  }

  // The writes below go to data_folder, which now names the slot.
  data_folder = folder;
  new_game_info();
  gameinfo_rec.save_name = fixed_text(save_name, 30);
  // Any failure after the switch drops the half-made world and points data_folder back at the
  // database.
  if (write_blank_feuds() && copy_database(source) && write_game_info()) return true;
  abandon_slot(slot, source);
  return false;
}

void abandon_slot(int slot, const std::string& source) {
  abandon_new_world(slot_folder(slot));
  data_folder = source;
}

void first_message() {
  std::vector<StaffRecord> staff;
  if (!read_all_records(staff_stem, staff)) return;
  const std::string name = trim(player_name);
  // One mail per owner of the player's promotion, so several owners send several mails. One
  // owner's name gets its own wording.
  for (const StaffRecord& s : staff) {
    if (s.employer != player_fed_id || s.role != staff_role::owner) continue;
    const std::string owner = trim(s.name);
    const std::string text =
        owner == "Jorin Wexley"
            ? "Listen up, " + name +
                  "! You are hired to keep this company rolling, brother, and keep it rolling you will. "
                  "The whole valley is watching this outfit, so whatever you do, do NOT mess it up!"
            : name + ", I wish you the best of luck with your new job. You have my full support.";
    add_mail(owner, text, trim(s.picture));
  }
}

// ---- The starting world -----------------------------------------------------------

bool create_game_world(bool auto_positions) {
  PromotionPass pass;
  // Each step runs only if the ones before it succeeded. Maintenance comes first so later passes
  // see repaired files. The promotion pass must come before workers and staff, because it fills
  // the pass counts and loads gameinfo_rec, whose difficulty the Easy wage cuts read.
  return maintain_database() && start_promotions(pass) && start_workers(auto_positions, pass) && start_staff(pass) &&
         update_all<SponsorRecord>(spo_stem,
                                   [](SponsorRecord& s) {
                                     // No promotion starts with a sponsor.
                                     s.months_left = 0;
                                     s.fed_id = 0;
                                   }) &&
         update_all<TvShowRecord>(tv_stem,
                                  [](TvShowRecord& t) {
                                    // Only shows held by a promotion get a new run of weeks;
                                    // unheld shows keep their count.
                                    if (t.fed_id != 0) t.weeks_left = static_cast<int16_t>(12 + random_number(36));
                                  }) &&
         start_titles() && date_events();
}

int16_t ideal_card_position(int16_t size) {
  const int16_t current = slot_position(player_fed_id);
  // Such a worker keeps his position, and this check comes before the size is checked.
  if (current == card_position::non_wrestler || current == card_position::manager) return current;
  struct Ladder {
    std::array<int16_t, 5> above;  // overness to exceed for position 1, 2, ...; -1 ends the ladder
    int16_t otherwise;
  };
  static constexpr std::array<Ladder, 6> ladders{{
      {{90, 80, 60, 40, 20}, 6},
      {{80, 70, 55, 40, 20}, 6},
      {{65, 50, 40, 20, 10}, 6},
      {{55, 45, 35, 20, 10}, 6},
      {{35, 20, 10, 5, -1}, 5},
      {{25, 10, -1, -1, -1}, 3},
  }};
  if (!valid_size(size)) return 0;
  const Ladder& ladder = ladders[static_cast<std::size_t>(size - 1)];
  // The position is the count of the first bound the overness strictly exceeds. For example, size
  // 3 with overness 45 fails 65 and 50 and exceeds 40, giving 3. Overness 10 exceeds none and gets
  // 6. Size 6 with overness 5 gets 3.
  for (std::size_t k = 0; k < ladder.above.size() && ladder.above[k] >= 0; ++k)
    if (wres_rec.over > ladder.above[k]) return static_cast<int16_t>(k + 1);
  return ladder.otherwise;
}

// Only from the last Sunday does a week later fall in another month.
bool is_last_sunday(Date d) { return weekday(d) == 7 && month_of(d + 7) != month_of(d); }

std::string holder_name_of(int16_t id) { return first_worker_text(id, &WrestlerRecord::name); }

std::string holder_short_name_of(int16_t id) { return first_worker_text(id, &WrestlerRecord::short_name); }

std::string team_name_of_pair(int16_t id1, int16_t id2) {
  std::vector<TeamRecord> teams;
  read_all_records(team_stem, teams);
  const auto t = std::ranges::find_if(teams, [&](const TeamRecord& r) { return r.joins(id1, id2); });
  return t == teams.end() ? std::string(none_text) : t->name;
}

}  // namespace core
