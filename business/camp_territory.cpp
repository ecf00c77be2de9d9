/*
 * Carries out the shared work of the camp and territory screens. It opens a screen over the
 * business office with the office disabled, and goes back by enabling and redrawing the office. It
 * also styles the screens' labels and keeps money within ±money_limit. For the camp it turns
 * facility levels into names and sale values and widens the stored two-digit graduation year. It
 * looks up staff names and reassigns card positions when the territory closes. Staff and worker
 * lookups open their record file, read through the globals staff_rec and wres_rec, and close the
 * file before returning.
 */
#include "business/camp_territory.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>

#include "business/fed_office.h"
#include "business/frmFed.h"
#include "core/dates.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;

namespace camp_territory {

namespace {

// Indexed by facility level 0 to 4; level 0 fetches nothing, level 2 fetches 250,000.
constexpr std::array<int32_t, 5> camp_sale_values{0, 80'000, 250'000, 500'000, 1'000'000};

// A threshold no popularity passes.
constexpr int16_t never = std::numeric_limits<int16_t>::max();

// A Development Deal worker starts at `start` and moves one place up the card
// for every threshold his popularity is above.
struct DevelopmentBand {
  int16_t start;
  // A threshold counts only when popularity is strictly above it, and a `never` entry can't be
  // passed, so that step is out of reach for the band.
  std::array<int16_t, 5> above;
};

// By promotion size, 1 Global to 6 Backyard.
constexpr std::array<DevelopmentBand, 6> development_bands{{
    {card_position::jobber, {20, 40, 60, 80, 90}},
    {card_position::jobber, {20, 40, 55, 70, 80}},
    {card_position::jobber, {10, 20, 40, 50, 65}},
    {card_position::jobber, {10, 20, 35, 45, 55}},
    {card_position::opener, {5, 10, 20, 35, never}},
    {card_position::midcard, {10, 25, never, never, never}},
}};

}  // namespace

// The office is disabled before the read, even when the read fails, so the caller must still call
// back_to_office to free it.
bool open_over_office(forms::Form& screen, forms::Image& back) {
  forms::instance<frmFed>().set_enabled(false);
  skin_form(back);
  skin_buttons(screen);
  return fed_office::read_player_promotion();
}

void back_to_office(forms::Form& screen) {
  // The office is touched only while it is loaded; the screen is unloaded either way.
  if (forms::is_loaded<frmFed>()) {
    frmFed& office = forms::instance<frmFed>();
    office.set_enabled(true);
    office.fill_stats();
  }
  screen.unload();
}

void style_screen(forms::Label& title, const char* caption, forms::Label& heading,
                  std::initializer_list<Figure> figures) {
  title.set_caption(caption);
  set_title_style(title, 16);
  heading.set_caption("Camp Controls");
  heading.set_font_size(11);
  set_heading_style(heading);
  for (const Figure& f : figures) {
    f.label->set_caption(f.caption);
    f.label->set_tool_tip(f.tool_tip);
    // Each figure's caption label takes the heading style, while its value label only gets the
    // light text colour.
    set_heading_style(*f.label);
    f.value->set_fore_color(light_text);
  }
}

void add_money(PromotionRecord& fed, int32_t amount) {
  // Summed in 64 bits so that an amount near the int32 range can't overflow before the clamp to
  // ±money_limit.
  fed.money = static_cast<int32_t>(
      std::clamp<int64_t>(static_cast<int64_t>(fed.money) + amount, -money_limit, money_limit));
}

// ---- The training camp ------------------------------------------------------------

std::string facility_text(int16_t level) {
  // A level missing from camp_facility_levels reads as none_text.
  for (const CodeText& c : camp_facility_levels)
    if (c.code == level) return std::string(c.text);
  return std::string(none_text);
}

int32_t camp_sale_value(int16_t level) {
  // Negative or too-high levels give 0 rather than reading outside the table.
  if (level < 0 || level >= static_cast<int16_t>(camp_sale_values.size())) return 0;
  return camp_sale_values[static_cast<std::size_t>(level)];
}

std::string graduation_a_year_on() { return fixed_text(format_date(game_date + 366, "mmmm yy"), 12); }

std::string graduation_month(const std::string& stored, Date today) {
  const std::string month = trim(stored);
  const std::size_t blank = month.rfind(' ');
  // Only a final word of exactly two characters is taken as a year; "None" has no blank and comes
  // back trimmed.
  if (blank == std::string::npos || month.size() - blank != 3) return month;
  const std::string digits = month.substr(blank + 1);
  // Both characters must be digits, so stoi never sees letters.
  if (!std::isdigit(static_cast<unsigned char>(digits[0])) || !std::isdigit(static_cast<unsigned char>(digits[1]))) {
    return month;
  }
  const int now = year_of(today);
  // now - now % 100 is the start of the current century. With today in 2025, "January 28" gives
  // 2028, while "March 99" gives 2099, which is over 2075 and becomes 1999.
  int year = now - now % 100 + std::stoi(digits);
  if (year < now - 50) year += 100;
  if (year > now + 50) year -= 100;
  return month.substr(0, blank) + " " + std::to_string(year);
}

bool camp_running(const PromotionRecord& fed) { return fed.camp_facilities != 0 && fed.camp_trainer != 0; }

// ---- Staff ------------------------------------------------------------------------

std::string staff_name(int16_t id) {
  // Starting from none_text covers id 0, a file that won't open and an id not on file.
  std::string name(none_text);
  if (id == 0 || !open_file(staff_stem)) return name;
  if (find_record_by_id(staff_stem, id)) name = trim(staff_rec.name);
  // The file is closed only on the path where it was opened.
  close_file(staff_stem);
  return name;
}

// ---- The development territory -------------------------------------------------------

int16_t development_card_position(int16_t size, int16_t over) {
  // A size outside 1 to 6 takes the nearest band.
  const DevelopmentBand& band = development_bands[static_cast<std::size_t>(std::clamp<int>(size, 1, 6) - 1)];
  // With size 1 and popularity 65, the thresholds 20, 40 and 60 are passed, giving jobber - 3: a
  // smaller number is a higher place.
  const auto passed = std::count_if(band.above.begin(), band.above.end(), [over](int16_t t) { return over > t; });
  return static_cast<int16_t>(band.start - passed);
}

int16_t returned_position(int16_t position, int16_t size, int16_t over) {
  if (position > card_position::territory_offset) {
    // Positions above territory_offset keep the place the worker was sent from; subtracting the
    // offset recovers it.
    const auto sent_from = static_cast<int16_t>(position - card_position::territory_offset);
    // Only a place at jobber or higher, a non-wrestler or a manager is restored; any other value
    // falls through to the table.
    if (sent_from <= card_position::jobber || sent_from == card_position::non_wrestler ||
        sent_from == card_position::manager) {
      return sent_from;
    }
  }
  return development_card_position(size, over);
}

bool release_development_roster(int16_t size) {
  if (!open_file(wres_stem)) return false;
  bool released = true;
  // The loop stops at the first failed read or write.
  for (int32_t p = 1; released && p <= wres_count; ++p) {
    if (!read_record(wres_stem, p)) {
      report_file_error("read", raw_path(wres_file));
      released = false;
      break;
    }
    const int16_t position = slot_position(player_fed_id);
    // Workers not employed by the player, or not in the territory in the player's slot, are left
    // unwritten.
    if (!works_for_player() || !card_position::in_development(position)) continue;
    const int16_t back = returned_position(position, size, wres_rec.over);
    // Each of the three employer slots held by the player gets the same new position.
    for (std::size_t k = 0; k < 3; ++k)
      if (wres_rec.employer[k] == player_fed_id) wres_rec.position[k] = back;
    released = write_record(wres_stem, p);
  }
  // Reached on every path after a successful open, so the file never stays open.
  close_file(wres_stem);
  return released;
}

}  // namespace camp_territory
