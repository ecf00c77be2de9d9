// The shows of the day that is ending, for every promotion: whether each show
// took place, what it did to the public image and size level, what the
// sponsors paid, and the business result of an event (buy rate, attendance,
// revenue) or of a TV show (rating, strikes, studio audience). No windows:
// everything goes through the record files, promo_rec and the inbox.
//
// The day advance calls my_shows_today and then cpu_shows_today (declared
// with the other day steps) before the date moves on.
#pragma once

#include <cstdint>
#include <string>

// ---- Public image and size level -----------------------------------------------

// Raises (gain) or lowers the public image of the promotion in promo_rec by
// `amount`; an image reaching 100 lifts it one size level (image 10), one
// reaching 0 drops it one level (image 80), with the news, the workers'
// overness and the owner that go with it. A computer promotion's business
// settings follow its new size and image. The caller writes promo_rec.
void change_image(int16_t amount, bool gain);
// "Global" ... "Backyard" for 1 to 6, "" otherwise.
std::string size_level_name(int16_t size);
// The type of a computer promotion's events at that size and image: 1
// Pay-Per-View, 2 Large, 3 Medium, 4 Small.
int16_t event_type_for_level(int16_t size, int16_t image);

// ---- Shared procedures of the show day -------------------------------------------

// 1 to 12 for a month name of month_names (compared trimmed with the name as
// given), 0 for none.
int16_t month_number(const std::string& name);
// The same with the name trimmed first ("March   " is 3).
int16_t month_to_number(const std::string& name);
// One more strike for every TV show of the promotion airing on today's weekday.
void add_tv_strike(int16_t fed_id);
// The promotion has a TV show on the weekday of game_date.
bool fed_tv_show_today(int16_t& fed_id);

// ---- The player's promotion --------------------------------------------------------

// Whether the player's event of `type` took place, after its penalty or its
// adjustments for difficulty and goodwill.
bool my_event_held(int16_t fed_id, int16_t type, bool cancelled);
// Whether the player's TV show took place, after its penalty or the network's
// complaints and the adjustments.
bool my_tv_held(int16_t fed_id, bool cancelled);
// The image change that show_rating earns after a dated event, or after a TV
// show or a weekly event.
void image_after_event();
void image_after_weekly_show();
// Buy rate, attendance, revenue and cost of the player's event, with its report.
void my_event_result(int16_t type, int16_t size, int16_t image);
// Rating, strikes, rating history and studio audience of the player's TV show.
void my_tv_result(int16_t size, int16_t image);

// ---- The computer promotions -------------------------------------------------------

bool cpu_event_held(int16_t fed_id, int16_t type);
bool cpu_tv_held(int16_t fed_id);
void cpu_event_result(int16_t type, int16_t size, int16_t image);
void cpu_tv_result(int16_t size, int16_t image);

// ---- Sponsors ------------------------------------------------------------------------

// Every sponsor of the promotion pays its fee after a dated event; after a TV
// show or a weekly event the main sponsor pays a quarter and the others a tenth.
void sponsor_event_pay(int16_t fed_id);
void sponsor_show_pay(int16_t fed_id);

// ---- The television formulas -----------------------------------------------------------

// Base TV rating (hundredths) of a promotion of that size and image, after the
// industry state; draws one random number.
int16_t base_tv_rating(int16_t size, int16_t image);
// The player's rating after the rival shows in the same slot today.
int16_t head_to_head(int16_t rating, const std::string& slot);
// Studio audience of a taping of the promotion in promo_rec.
int32_t tv_attendance(int16_t size, int16_t image, bool weekly, double weekly_factor);

// ---- The tables behind them, for a look without a draw ------------------------------------

// A base value and the top of the random part added to it (0 for none).
struct BaseDraw {
  int32_t base = 0;
  int32_t k = 0;
};
BaseDraw buy_rate_base(int16_t size, int16_t image);
BaseDraw event_attendance_base(int16_t type, int16_t size, int16_t image);
BaseDraw tv_rating_base(int16_t size, int16_t image);
BaseDraw tv_attendance_base(int16_t size, int16_t image);
// Image change by show rating (the player) or card strength (a computer
// promotion) for a promotion of `size`: after a dated event or after a TV
// show or weekly event.
int image_change_by_rating(int16_t size, int rating, bool dated_event);
int image_change_by_strength(int16_t size, int strength, bool dated_event);
// Card strength of a computer promotion: the number of counted workers and
// their weighted overness (rounded down; 0 when nobody counts).
struct CardStrength {
  int count = 0;
  int strength = 0;
};
CardStrength card_strength(int16_t fed_id, bool dated_event);
