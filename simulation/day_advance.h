// The day advance: moves the game on by one day, running the day steps of the
// whole industry in their fixed order, and the procedures the day cycle shares
// with the steps.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

// Size level of the player's promotion while the day advance runs (1 Global
// to 6 Backyard, 0 when his promotion is not found). Steps compare other
// promotions with it for the mail option "Only for direct rivals or above".
inline int16_t player_fed_size = 0;

// The steps of the day advance, called through this table so that each can be
// stood in for or watched. It starts out holding the game's own steps.
struct DayStepTable {
  std::function<bool(bool& show_cancelled)> my_shows_today;
  std::function<void(int16_t& fed_id)> plan_cpu_events;
  // Every other step, by its name ("daily_morale" ...).
  std::map<std::string, std::function<bool()>> steps;
};

// What is shown of a day while it runs, and the player told when it could not
// be finished. The main screen gives the please-wait window; a day played
// without windows (the idle player, the soak, the benchmarks) gives none, and
// runs the same steps with the same draws.
class DayProgress {
 public:
  virtual ~DayProgress() = default;
  // Today's shows are over and the rest of the day begins.
  virtual void begin() = 0;
  // A progress line: the percentage and the text of the step under way.
  virtual void line(int16_t percentage, const std::string& text) = 0;
  // The day's steps are over, or the day stopped.
  virtual void end() = 0;
  // The day stopped on a failed write and the slot is back as it was before
  // it: the player is told so; `message` ends with the date the game is back
  // at. The failed write itself has been reported already.
  virtual void not_finished(const std::string& message) = 0;
};

DayStepTable& day_step_table();
// Puts the game's own steps back into the table.
void restore_day_steps();

// Everything of one day's advance between the main screen's own work: today's
// shows, the wait window, the new date stored in the game, the daily, weekly
// and monthly steps, the incidents and the removal of closed promotions and
// TV shows. The main screen's post_booking wraps it.
// The day is one change of the save slot: a failed write stops it, the slot
// is put back as it was before the day, the date does not move and the
// player is told through `progress`. `progress`, when given, is shown the day
// as it runs.
void advance_day(bool& show_cancelled, DayProgress* progress = nullptr);

// A progress line on the running day's progress; nothing when the day has
// none. Steps with lines of their own write them through it, only while the
// player asked for progress lines (GameInfoRecord.show_progress).
void day_progress(int16_t percentage, const std::string& text);

// The player's show of today writes (wages, the workers' wear, the results)
// before the day advance runs: the day begins when the show starts, so that a
// crash during the show puts the slot back to before it, with the rest of the
// day. False, with the failure reported, when the slot could not be kept
// aside: the show must not start.
bool begin_show_day();

// What the player is told when a day was stopped by a failed write; the
// day's date follows.
inline const std::string day_not_finished_message =
    "The day could not be finished because a file could not be written. Nothing of it was kept: the game is "
    "back at the start of ";

// For tests: called after every step of the day with the number of steps run
// so far; true stops the day there as a crash would, leaving the slot for the
// next load to put back.
inline std::function<bool(int steps_run)> day_stop_hook;

// Reads "promos.dat" up to the player's promotion and leaves it in promo_rec;
// false, with a blank promo_rec, when no record has his id.
bool read_player_fed();

// game_date is the weekly processing day (the first of day_names).
bool is_week_day();
// game_date is the 1st of a month.
bool is_month_start();

// The ideal roster size of a promotion of that size level and public image,
// corrected by the industry state of gameinfo_rec; never below 5.
int16_t wres_amount(int16_t size, int16_t image);

// The worker in wres_rec has been taken from the player's promotion by
// another: his feuds end, his titles fall vacant and he stops commentating on
// the player's TV shows. His own record is left alone.
void stolen_clear_up();
