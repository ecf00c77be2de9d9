/*
 * Plays a game with no windows by calling the same routines the screens call. Player keeps its own
 * copy of the end code, a failure list, and the careful owner's state; every step reads and writes
 * the slot's record files and the shared globals. A game is begun by new_game or load, and
 * play_day is then called once per day; start_over and take_back_ending are for after a lost game.
 * time_day_steps wraps the day-advance step table with timers and record counters. take_census and
 * IndustryWatch read the record files to summarise the slot, and census_line and census_lines turn
 * those summaries into text.
 */
#include "tests/support/idle_player.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <type_traits>
#include <utility>

#include "booking/staff_booking.h"
#include "core/day_transaction.h"
#include "core/errors.h"
#include "core/files.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/new_game.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/slot_check.h"
#include "core/text.h"
#include "games/start_up.h"
#include "mainscreen/game_globals.h"
#include "mainscreen/hidden_event.h"
#include "mainscreen/incident_queue.h"
#include "mainscreen/next_day.h"
#include "simulation/day_advance.h"
#include "tests/support/careful_player.h"

using namespace core;

namespace idle {

namespace {

// The staff booker's crew.
constexpr std::size_t crew_size = 10;

// The workers offered, the most popular first; equal popularity keeps the
// order of the list.
void most_popular_first(std::vector<std::string>& names) {
  // If the workers cannot be read, the names keep their order. emplace keeps the first popularity
  // seen for a duplicated name, and the comparator's operator[] gives 0 to a name with no record,
  // so such names sort last. Example: A 50, B 70, C 50 become B, A, C.
  std::vector<WrestlerRecord> workers;
  if (!read_all_records(wres_stem, workers)) return;
  std::map<std::string, int16_t> over;
  for (const WrestlerRecord& w : workers) over.emplace(trim(w.name), w.over);
  std::stable_sort(names.begin(), names.end(),
                   [&over](const std::string& a, const std::string& b) { return over[a] > over[b]; });
}

// Reads record 1 into the shared gameinfo_rec. The file is closed whether or not the read
// succeeds; false on a failed open or read.
bool read_game_info() {
  if (!open_file(gameinfo_stem)) return false;
  const bool read = read_record(gameinfo_stem, 1);
  close_file(gameinfo_stem);
  return read;
}

// The id of the promotion named by initials, name or id; the first one of
// the database when `wanted` is empty; 0 when none matches.
int16_t promotion_id(const std::string& wanted) {
  std::vector<PromotionRecord> promotions;
  if (!read_all_records(promo_stem, promotions) || promotions.empty()) return 0;
  // An empty request takes the first record in file order. Otherwise the first record whose
  // trimmed initials or name match without regard to case, or whose id matches as decimal text,
  // wins.
  if (wanted.empty()) return promotions.front().id;
  for (const PromotionRecord& p : promotions) {
    if (iequals(trim(p.initials), wanted) || iequals(trim(p.name), wanted) || std::to_string(p.id) == wanted)
      return p.id;
  }
  return 0;
}

// A pending incident waits in the slot (the main screen's "View Incident!").
bool incident_pending() {
  // The file's presence is checked by a folder lookup before any open, so a slot without
  // incident.tmp answers false at once. Otherwise record 1 must read and hold a kind other than
  // none.
  if (dir_lookup(trim(data_folder) + "incident.tmp") != "incident.tmp") return false;
  if (!open_file(incident_stem)) return false;
  const bool read = read_record(incident_stem, 1);
  close_file(incident_stem);
  return read && incident_rec.kind != incident_kind::none;
}

std::string size_name(int16_t size) {
  static constexpr std::array<const char*, 6> sizes{"Global", "National", "Cult", "Regional", "Small", "Backyard"};
  // Maps 1 to 6 onto the table; any other value, such as the 0 a closed rival keeps, reads
  // "closed".
  return size >= 1 && size <= 6 ? std::string(sizes[static_cast<std::size_t>(size - 1)]) : std::string("closed");
}

std::string with_commas(int64_t value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  // Commas are inserted every three digits counting from the right of the magnitude, and the sign
  // is put back afterwards. Example: -812000 becomes "812000", gets a comma at index 3 to give
  // "812,000", and returns "-812,000".
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return (value < 0 ? "-" : "") + digits;
}

}  // namespace

Player::Player() {
  // Every reported error is added to failures_ with "Error! " in front. The lambda holds this,
  // which is why copying is deleted and the destructor clears the reporter.
  set_error_reporter([this](const std::string& message) { failures_.push_back("Error! " + message); });
}

Player::~Player() {
  // Files are closed before the reporter is cleared, so errors raised while closing still reach
  // this player.
  close_all_files();
  set_error_reporter({});
}

// ---- A game ----------------------------------------------------------------------------

bool Player::new_game(const NewGame& game) {
  // The game is kept before any step can fail, so start_over can replay it even after a failed
  // attempt.
  last_new_game_ = game;
  // The title screen, then the new-game screen's choices.
  reset_globals();
  set_start_up_globals();
  data_folder = "data/";
  player_name = "Idle Player";
  // The promotion must resolve before anything is written; 0 stops here with a failure.
  player_fed_id = promotion_id(game.promotion);
  if (player_fed_id == 0) {
    failures_.push_back("no promotion '" + game.promotion + "' in the database");
    return false;
  }
  difficulty = game.difficulty;
  game_date = game.first_day;
  // The save-slot screen.
  const std::string source = trim(data_folder);
  // The seed is set before the slot and the world are made, so the same seed and choices make the
  // same world.
  seed_random(game.seed);
  if (!set_up_slot(game.slot, "Idle Player")) return false;
  // When the world cannot be made or finished, abandon_slot is given the slot and the database
  // folder; no failure line is added here.
  if (!create_game_world(false)) {
    abandon_slot(game.slot, source);
    return false;
  }
  first_message();
  if (!end_new_world(slot_folder(game.slot))) {
    abandon_slot(game.slot, source);
    return false;
  }
  take_globals();
  // A new game resets the careful owner, so his first-day care runs again.
  cared_ = false;
  booked_.clear();
  // failures_ is never cleared, so a failure from an earlier game also makes this false.
  return failures_.empty();
}

bool Player::start_over() {
  // Example: seed 7 becomes 8, and the first day is the 1st of the month after the current
  // game_date. end_code_ is zeroed so game_over() is false again.
  NewGame game = last_new_game_;
  game.seed += 1;
  game.first_day = first_day_of_next_month(game_date);
  ++restarts_;
  end_code_ = 0;
  return new_game(game);
}

bool Player::take_back_ending() {
  // The read, change and write happen inside one change_slot. The file is closed even when the
  // read fails.
  const bool taken = change_slot(data_folder, [] {
    if (!open_file(gameinfo_stem)) return false;
    bool written = read_record(gameinfo_stem, 1);
    if (written) {
      gameinfo_rec.end_code = end_code::none;
      written = write_record(gameinfo_stem, 1);
    }
    close_file(gameinfo_stem);
    return written;
  });
  if (!taken) {
    failures_.push_back("the ending of the game could not be taken back");
    return false;
  }
  // The counter and both end codes change only once the slot change has succeeded.
  ++endings_taken_back_;
  end_code_ = end_code::none;
  game_over_code = end_code::none;
  return true;
}

bool Player::load(int slot) {
  reset_globals();
  set_start_up_globals();
  const std::string folder = slot_folder(slot);
  // A slot holds no game when gameinfo.dat is absent or its world is only half made.
  if (dir_lookup(folder + "gameinfo.dat") != "gameinfo.dat" || world_half_made(folder)) {
    failures_.push_back("slot " + std::to_string(slot) + " holds no game");
    return false;
  }
  // An unfinished day is rolled back before the damage check. A failed roll-back returns false
  // without a failure line of its own.
  if (day_unfinished(folder) && !roll_back_day(folder)) return false;
  if (const std::string damage = slot_damage(folder); !damage.empty()) {
    failures_.push_back(damage);
    return false;
  }
  // data_folder points at the slot only after every check has passed.
  data_folder = folder;
  take_globals();
  return failures_.empty();
}

// What the main screen restores from the game-info record when it opens.
void Player::take_globals() {
  // When the restore fails, both end codes keep their earlier values.
  if (!restore_game_globals()) return;
  end_code_ = gameinfo_rec.end_code;
  game_over_code = end_code_;
}

// ---- A day -----------------------------------------------------------------------------

Day Player::play_day() {
  Day day;
  day.date = game_date;
  // A lost game returns a Day holding only its date; nothing is played.
  if (game_over()) return day;
  // What an earlier day left (a game loaded with incidents pending).
  answer_incidents(day);
  // The careful owner looks after his promotion on the 1st, and on the day
  // the mail tells him it has risen or fallen a level.
  if (last_new_game_.careful && (!cared_ || format_date(game_date, "dd") == "01" || player_fed_size != cared_size_)) {
    take_care();
    if (!failures_.empty()) return day;
  }

  // "No Show!" at a month's end without an event: Yes, go on.
  const int16_t today = check_today([this](std::string_view, std::string_view) {
    // Each "No Show!" question is answered yes and counted.
    ++no_show_answers_;
    return true;
  });
  day.held = today;
  // Both are zeroed before the day, whether or not a show is booked.
  show_rating = 0;
  show_segment_count = 0;
  bool show_cancelled = false;
  if (today == today_holds::declined) {
    failures_.push_back("the month's end without an event was not gone past");
    return day;
  }
  if (today == today_holds::tv_show || today == today_holds::event) {
    // The booker's screen books a show only with a whole crew.
    std::vector<std::string> crew = offered_crew();
    // Fewer than ten workers on offer means no booking; the flag reaches advance_day instead.
    if (crew.size() < crew_size) {
      show_cancelled = true;
    } else {
      // The list is sorted by popularity and then cut to ten. Those names go into booked_ for the
      // careful owner.
      most_popular_first(crew);
      crew.resize(crew_size);
      booked_.insert(crew.begin(), crew.end());
      // If begin_show_day fails, the day returns without advancing, and no failure line is added
      // here.
      if (!begin_show_day()) return day;
      day.show_quality = book_by_staff(assistant_booker, crew);
      day.booked = true;
    }
  }
  advance_day(show_cancelled);  // nobody watches: no window, no progress lines
  // The date must move. If it did not, the day is recorded as a failure, but after_day still runs.
  day.moved_on = game_date != day.date;
  if (!day.moved_on) failures_.push_back("the day of " + format_date(day.date, "dd/mm/yy") + " did not move on");
  after_day(day);
  return day;
}

void Player::take_care() {
  cared_ = true;
  // The workers booked since the last care are handed over and the set is cleared. The current
  // size is remembered for the next size check, and the care's failures and counts are added to
  // the player's totals.
  const careful::Care care = careful::take_care(booked_);
  booked_.clear();
  cared_size_ = player_fed_size;
  failures_.insert(failures_.end(), care.failures.begin(), care.failures.end());
  sponsors_signed_ += care.sponsors_signed;
  tv_deals_extended_ += care.tv_deals_extended;
  contracts_renewed_ += care.contracts_renewed;
  workers_signed_ += care.workers_signed;
  events_added_ += care.events_added;
}

// What the main screen shows after a day, answered as the windows would be,
// without them.
void Player::after_day(Day& day) {
  // The game-info record is read again after the day, because the end code stored in the slot
  // decides what follows.
  if (!read_game_info()) return;
  end_code_ = gameinfo_rec.end_code;
  game_over_code = end_code_;
  if (game_over()) return;
  if (end_code_ == end_code::hidden_event) {
    day.hidden_event = true;
    hidden_event_scene();  // read through to its end
    end_hidden_event();
    // The end code is read once more after the hidden event ends.
    if (read_game_info()) end_code_ = gameinfo_rec.end_code;
  }
  answer_incidents(day);
}

// Each incident answered: Ignore or OK, a job offer Rejected.
void Player::answer_incidents(Day& day) {
  // Nothing is answered once an end code is set, or when no incident is waiting.
  if (end_code_ != end_code::none || !incident_pending()) return;
  IncidentQueue queue;
  // Each pass answers one incident, and queue.next() returning false ends the loop normally. The
  // guard allows twice incident_slots answers; reaching it is a failure.
  for (int guard = 0; guard < 2 * incident_slots; ++guard) {
    if (!queue.next()) return;
    ++day.incidents;
    bool kept = false;
    if (queue.report().kind == incident_kind::job_offer) {
      ++day.job_offers;
      // A job offer is rejected; any other incident is answered with ok().
      kept = queue.reject_job_offer();
    } else {
      kept = queue.ok();
    }
    if (!kept) {
      failures_.push_back("the answer to an incident could not be saved");
      return;
    }
  }
  failures_.push_back("the incident queue did not empty");
}

std::string Player::end_reason() const {
  // Only three end codes have words; any other code is given as its number.
  switch (end_code_) {
    case end_code::fired_over_loan: return "fired over an unpaid loan";
    case end_code::bankrupt: return "bankrupt";
    case end_code::fired_over_slump: return "fired over the promotion's slump";
    default: return "game over (end code " + std::to_string(end_code_) + ")";
  }
}

// ---- Timing the steps -----------------------------------------------------------------------

namespace {

// Processor time of the whole process, every thread of it.
std::chrono::nanoseconds process_cpu_time() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

template <class Step>
auto timed(StepTimes& times, const std::string& name, Step step) {
  // The returned lambda holds times by reference, so the StepTimes must outlive the step table's
  // entries. It adds the processor time, the record reads and writes, and one call under name, and
  // it passes on the step's result.
  return [&times, name, step = std::move(step)](auto&... args) {
    const auto start = process_cpu_time();
    const RecordTraffic traffic = record_traffic();
    auto result = step(args...);
    times.spent[name] += process_cpu_time() - start;
    times.reads[name] += record_traffic().reads - traffic.reads;
    times.writes[name] += record_traffic().writes - traffic.writes;
    ++times.calls[name];
    return result;
  };
}

}  // namespace

void time_day_steps(StepTimes& times) {
  DayStepTable& table = day_step_table();
  table.my_shows_today = timed(times, "my_shows_today", table.my_shows_today);
  auto plan = table.plan_cpu_events;
  // timed needs a result it can return, so the planning step is wrapped in a lambda that returns
  // true; the outer lambda drops that value.
  table.plan_cpu_events = [&times, plan](int16_t& fed_id) {
    timed(times, "plan_cpu_events", [&plan](int16_t& id) {
      plan(id);
      return true;
    })(fed_id);
  };
  // Every named step of the table is replaced by its timed wrapper.
  for (auto& [name, step] : table.steps) step = timed(times, name, step);
}

// ---- The state of the slot ------------------------------------------------------------------

Census take_census() {
  // Any field stays 0 when its file cannot be read. Money, image and size come from the record
  // whose id is player_fed_id.
  Census census;
  census.date = game_date;
  std::vector<PromotionRecord> promotions;
  if (read_all_records(promo_stem, promotions)) {
    census.promotions = static_cast<int>(promotions.size());
    for (const PromotionRecord& p : promotions) {
      if (p.id != player_fed_id) continue;
      census.money = p.money;
      census.image = p.image;
      census.size = p.size;
    }
  }
  std::vector<TvShowRecord> shows;
  if (read_all_records(tv_stem, shows))
    census.my_tv_shows =
        static_cast<int>(std::count_if(shows.begin(), shows.end(), [](const TvShowRecord& t) { return t.fed_id == player_fed_id; }));
  // Records counted from the files' lengths: nothing is opened, nothing made.
  const auto count = [](auto stem) {
    using Rec = std::remove_reference_t<decltype(stem.rec)>;
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(data_path(stem.file_name), ec);
    return ec ? 0 : static_cast<int>(record_count_for(static_cast<long long>(bytes), Rec::length));
  };
  census.workers = count(wres_stem);
  census.staff = count(staff_stem);
  census.tv_shows = count(tv_stem);
  census.inbox = count(news_stem);
  std::vector<SponsorRecord> sponsors;
  if (read_all_records(spo_stem, sponsors)) {
    census.bound_sponsors =
        static_cast<int>(std::count_if(sponsors.begin(), sponsors.end(), [](const SponsorRecord& s) { return s.fed_id != 0; }));
  }
  return census;
}

std::string census_line(const Census& census, double ms_per_day) {
  char ms[32];
  // The milliseconds per day are printed with one decimal.
  std::snprintf(ms, sizeof ms, "%.1f", ms_per_day);
  return format_date(census.date, "yyyy-mm-dd") + " money " + with_commas(census.money) + " image " +
         std::to_string(census.image) + " " + size_name(census.size) + " promotions " + std::to_string(census.promotions) + " workers " +
         std::to_string(census.workers) + " staff " + std::to_string(census.staff) + " tv " +
         std::to_string(census.tv_shows) + " (mine " + std::to_string(census.my_tv_shows) + ") sponsors " + std::to_string(census.bound_sponsors) + " inbox " +
         std::to_string(census.inbox) + " ms/day " + ms;
}

// ---- The yearly census ------------------------------------------------------------------------

namespace {

// The key joins name and id, so a promotion that keeps its id under a new name counts as a
// different promotion.
std::string promotion_key(const PromotionRecord& p) { return trim(p.name) + " #" + std::to_string(p.id); }

bool holds(const std::vector<std::string>& keys, const std::string& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::vector<std::string> promotion_keys(const std::vector<PromotionRecord>& promotions) {
  std::vector<std::string> keys;
  for (const PromotionRecord& p : promotions) keys.push_back(promotion_key(p));
  return keys;
}

}  // namespace

// Every promotion other than the player's becomes a rival, with its size now. The promotion keys
// and worker ids are the baseline the first take() compares against.
void IndustryWatch::start() {
  std::vector<PromotionRecord> promotions;
  std::vector<WrestlerRecord> workers;
  read_all_records(promo_stem, promotions);
  read_all_records(wres_stem, workers);
  rival_keys_.clear();
  rival_start_sizes_.clear();
  for (const PromotionRecord& p : promotions) {
    if (p.id == player_fed_id) continue;
    rival_keys_.push_back(promotion_key(p));
    rival_start_sizes_.push_back(p.size);
  }
  promotion_keys_ = promotion_keys(promotions);
  worker_ids_.clear();
  for (const WrestlerRecord& w : workers) worker_ids_.push_back(w.id);
}

IndustryCensus IndustryWatch::take() {
  IndustryCensus c;
  c.date = game_date;
  std::vector<PromotionRecord> promotions;
  std::vector<WrestlerRecord> workers;
  std::vector<BeltRecord> belts;
  std::vector<SponsorRecord> sponsors;
  // The read results are ignored; a file that cannot be read leaves its list empty.
  read_all_records(promo_stem, promotions);
  read_all_records(wres_stem, workers);
  read_all_records(belt_stem, belts);
  read_all_records(spo_stem, sponsors);

  const std::vector<std::string> keys = promotion_keys(promotions);
  std::vector<int32_t> money;
  std::vector<int16_t> in_business;
  for (const PromotionRecord& p : promotions) {
    // Sizes outside 1 to 6 are left out of by_size.
    if (p.size >= 1 && p.size <= 6) ++c.by_size[static_cast<std::size_t>(p.size - 1)];
    if (!holds(promotion_keys_, promotion_key(p))) ++c.opened;
    // Rival money covers every non-player promotion in business now, including ones opened after
    // start().
    if (p.id != player_fed_id) money.push_back(p.money);
    in_business.push_back(p.id);
  }
  for (const std::string& key : promotion_keys_)
    if (!holds(keys, key)) ++c.closed;
  c.rivals = static_cast<int>(rival_keys_.size());
  for (std::size_t k = 0; k < rival_keys_.size(); ++k) {
    // Size 0 stands for out of business until the rival is found among the current keys.
    IndustryCensus::Rival rival{.initials = "", .start_size = rival_start_sizes_[k], .size = 0, .image = 0};
    const auto at = std::find(keys.begin(), keys.end(), rival_keys_[k]);
    if (at != keys.end()) {
      const PromotionRecord& p = promotions[static_cast<std::size_t>(at - keys.begin())];
      rival = {.initials = trim(p.initials), .start_size = rival.start_size, .size = p.size, .image = p.image};
      ++c.rivals_alive;
      // A smaller number is a bigger size, so a rival that began at 3 and is now at 2 counts as
      // holding its size.
      if (p.size <= rival.start_size) ++c.rivals_held_size;
    } else {
      // Out of business: its name is all the key keeps.
      rival.initials = rival_keys_[k].substr(0, rival_keys_[k].rfind(" #"));
    }
    c.rival_sizes.push_back(rival);
  }
  if (!money.empty()) {
    std::sort(money.begin(), money.end());
    c.rival_money_min = money.front();
    // For an even count, the median is the upper of the two middle values: with 4 values it is
    // index 2.
    c.rival_money_median = money[money.size() / 2];
    c.rival_money_max = money.back();
  }

  std::vector<int16_t> ids;
  int64_t ages = 0;
  for (const WrestlerRecord& w : workers) {
    // A worker is employed when any of the three employer slots is nonzero.
    const bool employed = w.employer[0] != 0 || w.employer[1] != 0 || w.employer[2] != 0;
    ++(employed ? c.employed : c.free_agents);
    ages += w.age;
    if (w.over >= 80) {
      ++c.stars;
      // The first nonzero employer is used. If no current promotion has that id, 0 included, the
      // star counts as "free".
      const int16_t employer = w.employer[0] != 0 ? w.employer[0] : w.employer[1] != 0 ? w.employer[1] : w.employer[2];
      const auto p = std::find_if(promotions.begin(), promotions.end(), [employer](const PromotionRecord& f) { return f.id == employer; });
      ++c.stars_at[p == promotions.end() ? std::string("free") : trim(p->initials)];
    }
    ids.push_back(w.id);
  }
  if (!workers.empty()) c.mean_age = static_cast<double>(ages) / static_cast<double>(workers.size());
  // The ids are sorted so binary_search works. A worker of the last census whose id is now gone
  // counts as retired.
  std::sort(ids.begin(), ids.end());
  for (int16_t id : worker_ids_)
    if (!std::binary_search(ids.begin(), ids.end(), id)) ++c.retired;

  for (const BeltRecord& b : belts) {
    // Belts of promotions not in business are skipped; a belt counts as held when holder1 is
    // nonzero.
    if (std::find(in_business.begin(), in_business.end(), b.fed_id) == in_business.end()) continue;
    if (b.fed_id == player_fed_id) {
      ++(b.holder1 != 0 ? c.my_titles_held : c.my_titles_vacant);
    } else {
      ++(b.holder1 != 0 ? c.titles_held : c.titles_vacant);
    }
  }
  c.sponsors_bound =
      static_cast<int>(std::count_if(sponsors.begin(), sponsors.end(), [](const SponsorRecord& s) { return s.fed_id != 0; }));
  const Census counts = take_census();
  c.tv_shows = counts.tv_shows;
  c.inbox = counts.inbox;

  // The baseline moves to today, so the next opened, closed and retired counts run from this
  // census.
  promotion_keys_ = keys;
  worker_ids_ = ids;
  return c;
}

std::vector<std::string> census_lines(const IndustryCensus& c) {
  static constexpr std::array<const char*, 6> sizes{"Global", "National", "Cult", "Regional", "Small", "Backyard"};
  std::string by_size;
  int promotions = 0;
  for (std::size_t k = 0; k < sizes.size(); ++k) {
    by_size += std::string(k == 0 ? "" : ", ") + sizes[k] + " " + std::to_string(c.by_size[k]);
    // The promotion total is the sum of by_size, so promotions with out-of-range sizes are not
    // counted.
    promotions += c.by_size[k];
  }
  char age[16];
  std::snprintf(age, sizeof age, "%.1f", c.mean_age);
  std::string rivals_now;
  for (const IndustryCensus::Rival& r : c.rival_sizes) {
    rivals_now += std::string(rivals_now.empty() ? "" : ", ") + r.initials + " " + size_name(r.size);
    // A rival's image is shown only while it is in business, and its starting size only when the
    // size has changed.
    if (r.size != 0) rivals_now += " " + std::to_string(r.image);
    if (r.size != r.start_size) rivals_now += " (began " + size_name(r.start_size) + ")";
  }
  std::string stars_at;
  for (const auto& [where, count] : c.stars_at)
    stars_at += std::string(stars_at.empty() ? ": " : ", ") + where + " " + std::to_string(count);
  return {
      "census " + format_date(c.date, "yyyy-mm-dd"),
      "  promotions " + std::to_string(promotions) + " (" + by_size + "), opened " + std::to_string(c.opened) +
          ", closed " + std::to_string(c.closed),
      "  rivals alive " + std::to_string(c.rivals_alive) + " of " + std::to_string(c.rivals) +
          ", at their starting size or bigger " + std::to_string(c.rivals_held_size) + "; rival money min " +
          with_commas(c.rival_money_min) + ", median " + with_commas(c.rival_money_median) + ", max " +
          with_commas(c.rival_money_max),
      "  rivals now: " + rivals_now,
      "  workers employed " + std::to_string(c.employed) + ", free " + std::to_string(c.free_agents) + ", retired " +
          std::to_string(c.retired) + "; mean age " + age,
      "  popularity 80 or more " + std::to_string(c.stars) + stars_at,
      "  tv shows " + std::to_string(c.tv_shows) + "; my titles held " + std::to_string(c.my_titles_held) + ", vacant " +
          std::to_string(c.my_titles_vacant) + "; rivals' titles held " + std::to_string(c.titles_held) + ", vacant " +
          std::to_string(c.titles_vacant) + " (no rival crowns a champion); sponsors bound " + std::to_string(c.sponsors_bound) + "; inbox " +
          std::to_string(c.inbox),
  };
}

}  // namespace idle
