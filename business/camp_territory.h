// What the training camp and development territory screens and their dialogs
// share: opening over the business office and going back to it, the look of
// the two screens, the camp's facility levels and their sale values, the
// month of the next graduation, staff names, and the card positions the
// development workers get when the territory closes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/dates.h"
#include "core/records.h"
#include "forms/forms.h"

namespace camp_territory {

// ---- The business office underneath -------------------------------------------------

// Disables the business office, skins the screen and reads the player's
// promotion into promo_rec. False when it is not on file: the screen then
// has nothing to show and goes back.
bool open_over_office(forms::Form& screen, forms::Image& back);
// Enables the business office again, redraws it from the file and unloads
// the screen. Writes nothing.
void back_to_office(forms::Form& screen);

// Adds `amount` (a cost when negative) to the promotion's money, kept within
// the game's limits.
void add_money(core::PromotionRecord& fed, int32_t amount);

// ---- The look of the camp and territory screens ----------------------------------------

// Their figures stand on the left, a label and its value a row; their
// controls on the right, a button a row under the heading.
namespace layout {
inline constexpr int screen_width = 8400;
inline constexpr int screen_height = 4440;
inline constexpr int label_left = 240;
inline constexpr int label_width = 2160;
inline constexpr int value_left = 2520;
inline constexpr int value_width = 2760;
inline constexpr int button_left = 5640;
inline constexpr int button_width = 2520;
constexpr int row(int n) { return 1140 + n * 480; }
}  // namespace layout

// A figure's label with its caption and tool tip, and the label showing its value.
struct Figure {
  forms::Label* label;
  forms::Label* value;
  const char* caption;
  const char* tool_tip;
};
// Captions and colours of the screen's title, the heading of its controls
// ("Camp Controls") and its figures.
void style_screen(forms::Label& title, const char* caption, forms::Label& heading,
                  std::initializer_list<Figure> figures);

// ---- The training camp ------------------------------------------------------------

// "None", "Poor", "Average", "Good", "Superb" for levels 0 to 4.
std::string facility_text(int16_t level);
// What the facilities of that level fetch when a closing camp sells them.
int32_t camp_sale_value(int16_t level);
// The month of the next graduation when it is set today: the month a year on,
// "mmmm yy", as the record keeps it.
std::string graduation_a_year_on();
// The month of the next graduation as the camp screen shows it: the month the
// record keeps ("January 28") with its year written whole ("January 2028"),
// so that it does not read as a day of January. The century is the one that
// puts the year nearest `today` (a graduation is due within a year). Any
// other text ("None") is shown trimmed.
std::string graduation_month(const std::string& stored, core::Date today);
// The camp runs (and its graduation is shown): facilities and a head trainer.
bool camp_running(const core::PromotionRecord& fed);

// ---- Staff ------------------------------------------------------------------------

// Trimmed name of the staff member with that id, "None" when nobody has it.
std::string staff_name(int16_t id);

// ---- The development territory -------------------------------------------------------

// The card position a Development Deal worker gets by the promotion's size
// (1 Global to 6 Backyard) and his popularity when the territory closes.
int16_t development_card_position(int16_t size, int16_t over);
// Where a worker in the territory at `position` goes when it closes: back to
// the place he was sent down from (81 to 86, 105 a non-wrestler, 130 a
// manager), else as a Development Deal by the table.
int16_t returned_position(int16_t position, int16_t size, int16_t over);
// Gives every development worker of the player his card position in each of
// the player's slots, in "wrestler.dat" of the open slot. False after a
// reported failure.
bool release_development_roster(int16_t size);

}  // namespace camp_territory
