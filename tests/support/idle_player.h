// An idle player: plays the player's game day after day without any window,
// answering everything as a player who leaves the game to run itself. Shared
// by the soak test, the hand-run soak and the benchmark of simulated days.
//
// Each day does what the Next Day button does: check_today, then
//  - "No Show!" at a month's end without an event: Yes, go on;
//  - a TV show or an event: the assistant booker books it with the ten most
//    popular workers offered (the booker screen's list order breaks a tie),
//    as an owner who leaves the shows to his staff would, and the day runs
//    with that quality (a show with fewer than ten workers to offer is
//    cancelled);
//  - the day advance itself (advance_day: one change of the slot);
//  - then what the day left, answered through the routines the windows use
//    and without them: the incidents one by one (Ignore, or OK; a job offer
//    Rejected), the hidden event's scene read and ended, the top 100 left
//    aside.
// A file error is a failure: the run must stop. It links no window: every
// routine it runs is one the screens run too, over the day and core/ alone.
// Works in the working folder (a game folder holding "data/").
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/dates.h"

namespace idle {

// What a new game is made of.
struct NewGame {
  int slot = 1;
  uint32_t seed = 1;
  // Initials, name or id of a promotion of the database; the first one when empty.
  std::string promotion = {};
  int16_t difficulty = 2;  // Medium
  core::Date first_day = core::make_date(2005, 1, 1);
  // A careful owner (tests/support/careful_player.h) besides: on the first
  // day and on every 1st of a month he looks after sponsors, TV deals,
  // contracts, levels and the events calendar before the day is played.
  bool careful = false;
};

// What one day held and what the idle player did.
struct Day {
  core::Date date = 0;    // the day played
  int16_t held = 0;       // what check_today answered (today_holds)
  bool booked = false;    // the staff booker booked today's show
  int32_t show_quality = 0;
  int incidents = 0;      // incidents answered after the day
  int job_offers = 0;     // of them, job offers rejected
  bool hidden_event = false;
  bool moved_on = false;  // the date moved
};

class Player {
 public:
  // Installs its error reporter; the destructor takes it off again.
  Player();
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // A new game in the slot, as the new-game screen and the save-slot screen
  // make it, seeded before the world is made. False on a failure.
  bool new_game(const NewGame& game);
  // After a lost game: a new game in the same slot, as the last new game was
  // made but with the seed moved on by one, from the 1st of the next month.
  bool start_over();
  int restarts() const { return restarts_; }
  // After a lost game, the other way on, chosen by the soak that keeps one
  // world: the harness takes the ending back (the end code in the slot's
  // game-info record made none again, one change of the slot) and the same
  // game plays on. The game itself never does this; it is the test
  // harness's way of watching one world for years whatever becomes of the
  // idle player's promotion.
  bool take_back_ending();
  int endings_taken_back() const { return endings_taken_back_; }
  // The game of a slot, as the load screen loads it: an unfinished day put
  // back, a damaged slot refused. False on a failure.
  bool load(int slot);
  // One day. Check failures() after it.
  Day play_day();

  // The game is lost (end code 1 to 9): no more days.
  bool game_over() const { return end_code_ >= 1 && end_code_ <= 9; }
  int16_t end_code() const { return end_code_; }
  // Why the game ended, in words.
  std::string end_reason() const;

  // File errors and what went wrong, in order.
  const std::vector<std::string>& failures() const { return failures_; }
  int no_show_answers() const { return no_show_answers_; }
  // What the careful owner has done so far.
  int sponsors_signed() const { return sponsors_signed_; }
  int tv_deals_extended() const { return tv_deals_extended_; }
  int contracts_renewed() const { return contracts_renewed_; }
  int workers_signed() const { return workers_signed_; }
  int events_added() const { return events_added_; }

 private:
  void take_globals();
  void after_day(Day& day);
  void answer_incidents(Day& day);
  void take_care();

  std::vector<std::string> failures_;
  int no_show_answers_ = 0;
  NewGame last_new_game_;
  int restarts_ = 0;
  int endings_taken_back_ = 0;
  int16_t end_code_ = 0;
  bool cared_ = false;                 // the careful owner has had his first day
  int16_t cared_size_ = 0;             // the size level he last looked after
  std::set<std::string> booked_;       // workers the shows used since his last care
  int sponsors_signed_ = 0, tv_deals_extended_ = 0, contracts_renewed_ = 0, workers_signed_ = 0, events_added_ = 0;
};

// ---- Timing the steps -----------------------------------------------------------

// The processor time of the whole process (every thread of it) spent in each
// step of the day advance, by the step's name.
struct StepTimes {
  std::map<std::string, std::chrono::nanoseconds> spent;
  std::map<std::string, long> calls;
  // Records read and written through the record engine within each step.
  std::map<std::string, uint64_t> reads, writes;
};
// Wraps every step of the day step table (today's shows and the planning of
// events included) with a timer and a count of the records it reads and
// writes, adding into `times`; restore_day_steps() takes them off again.
void time_day_steps(StepTimes& times);

// ---- The state of the slot ----------------------------------------------------------

// What the monthly line of the soak shows about the running game.
struct Census {
  core::Date date = 0;
  int32_t money = 0;
  int16_t image = 0;
  int16_t size = 0;  // of the player's promotion, 1 Global to 6 Backyard
  int promotions = 0, workers = 0, staff = 0, tv_shows = 0, bound_sponsors = 0, inbox = 0;
  int my_tv_shows = 0;  // of the TV shows, the player's
};
Census take_census();
// "2005-02-01 money 44,812,000 image 80 Global promotions 25 workers 612
// staff 204 tv 19 (mine 3) sponsors 31 inbox 57 ms/day 41.2"
std::string census_line(const Census& census, double ms_per_day);

// What the yearly census shows about the whole industry of the slot.
struct IndustryCensus {
  core::Date date = 0;
  std::array<int, 6> by_size{};  // promotions, Global to Backyard
  int opened = 0, closed = 0;    // promotions since the last census
  int rivals = 0;                // of the promotions the watch began with, besides the player's
  int rivals_alive = 0;          // ... still in business
  int rivals_held_size = 0;      // ... at the size they began with or bigger
  // Each of those rivals: its initials, the size it began at and its size and
  // image now (size 0: out of business).
  struct Rival {
    std::string initials;
    int16_t start_size = 0, size = 0, image = 0;
  };
  std::vector<Rival> rival_sizes;
  int32_t rival_money_min = 0, rival_money_median = 0, rival_money_max = 0;
  int employed = 0, free_agents = 0;
  int retired = 0;  // workers gone since the last census (a retiree's record becomes a new young worker)
  double mean_age = 0;
  int stars = 0;  // workers with popularity 80 or more
  // Where they work: the initials of each one's first employer, "free" for
  // a free agent, and how many.
  std::map<std::string, int> stars_at;
  int tv_shows = 0;
  // Titles of the promotions in business: the player's, and the rivals' (a
  // computer promotion crowns nobody, so theirs stay vacant).
  int my_titles_held = 0, my_titles_vacant = 0;
  int titles_held = 0, titles_vacant = 0;
  int sponsors_bound = 0;
  int inbox = 0;
};

// Watches the industry of the running game from one census to the next.
class IndustryWatch {
 public:
  // The world as it stands now is the start: its computer promotions are the
  // rivals counted from here on.
  void start();
  // The census of today, measured against the last one (or the start).
  IndustryCensus take();

 private:
  std::vector<std::string> rival_keys_;     // name and id of each rival at the start
  std::vector<int16_t> rival_start_sizes_;  // ... and its size then
  std::vector<std::string> promotion_keys_; // ... of every promotion at the last census
  std::vector<int16_t> worker_ids_;         // every worker at the last census
};

// The census in a few lines:
// "census 2006-01-01"
// "  promotions 16 (Global 1, National 2, Cult 3, Regional 4, Small 3, Backyard 3), opened 1, closed 0"
// "  rivals alive 14 of 15, at their starting size or bigger 12; rival money min -812,000, median 2,410,000, max 31,920,000"
// "  rivals now: HWE Global 97, SWL National 71 (was Global), ..., CDS closed"
// "  workers employed 310, free 440, retired 12; mean age 30.4"
// "  popularity 80 or more 9: HWE 6, SWL 2, free 1"
// "  tv shows 14; my titles held 8, vacant 2; rivals' titles held 0, vacant 39 (no rival crowns a champion); sponsors bound 58; inbox 377"
std::vector<std::string> census_lines(const IndustryCensus& census);

}  // namespace idle
