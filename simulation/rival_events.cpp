#include "simulation/rival_events.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/event_names.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "simulation/day_steps.h"
#include "simulation/show_day.h"

namespace rival_events {
using namespace core;

constexpr std::size_t event_name_width = 32;

// Draws of a free name before the table is searched in order instead: a
// promotion that reuses the initials of a closed one may find most names of
// the table taken by that promotion's old events.
constexpr int name_draws = 238;

// A name as the event file keeps it: cut to the field and trimmed.
std::string stored_name(const std::string& name) { return trim(fixed_text(name, event_name_width)); }

// The trimmed names of every event on file; "event.dat" is open.
std::set<std::string> names_on_file() {
  std::set<std::string> names;
  for (int32_t p = 1; p <= event_count; ++p) {
    if (!read_record(event_stem, p)) break;
    names.insert(trim(event_rec.name));
  }
  return names;
}

// A name for the promotion's new event that no event on file bears: drawn
// from the show names, or else the first free one of them, or else the first
// of them numbered.
std::string free_event_name(const std::string& initials) {
  const std::set<std::string> taken = names_on_file();
  auto free = [&](const std::string& name) { return taken.count(name) == 0; };
  for (int draw = 0; draw < name_draws; ++draw) {
    const std::string name = stored_name(initials + " " + random_show_name());
    if (free(name)) return name;
  }
  for (std::size_t k = 0; k < cpu_show_name_count; ++k) {
    const std::string name = stored_name(initials + " " + std::string(event_name_ideas[k]));
    if (free(name)) return name;
  }
  const std::string first = initials + " " + std::string(event_name_ideas[0]);
  for (int number = 2;; ++number) {
    const std::string suffix = " " + std::to_string(number);
    const std::string name = stored_name(first.substr(0, event_name_width - suffix.size()) + suffix);
    if (free(name)) return name;
  }
}

// The promotion's first event on file that counts for this month: one with a
// name, for this month or weekly. Its record number, with it in event_rec; 0
// when it has none. "event.dat" is open.
int32_t event_of_the_month(int16_t fed_id, int16_t month) {
  for (int32_t p : raw_records_with_id(event_file, event_count, EventRecord::fed_id_offset, fed_id)) {
    if (!read_record(event_stem, p)) return 0;
    if (trim(event_rec.name).empty()) continue;
    if (event_rec.month == month || event_rec.month == weekly_event_month) return p;
  }
  return 0;
}

}  // namespace rival_events

std::string random_show_name() {
  const int entry = core::random_number(static_cast<int>(core::cpu_show_name_count));
  return core::trim(core::event_name_ideas[static_cast<std::size_t>(entry - 1)]);
}

bool is_last_sunday(core::Date date) {
  return core::weekday(date) == 7 && core::month_of(date + 7) != core::month_of(date);
}

core::Date last_sunday_of_month(core::Date date) {
  const core::Date last_day = core::make_date(core::year_of(date), core::month_of(date) + 1, 0);
  return last_day - core::weekday(last_day) % 7;
}

core::Date draw_event_sunday(core::Date date) {
  const core::Date last = last_sunday_of_month(date);
  switch (core::random_number(3)) {
    case 1: return last - 7;
    case 2: return last - 14;
    default: return last;
  }
}

void plan_cpu_events(int16_t& fed_id) {
  using namespace core;
  if (fed_id == player_fed_id) return;
  const int16_t month = static_cast<int16_t>(month_of(game_date));
  const int16_t type = event_type_for_level(promo_rec.size, promo_rec.image);
  if (!open_file(event_stem)) return;
  const int32_t found = rival_events::event_of_the_month(fed_id, month);
  if (found == 0) {
    const std::string name = rival_events::free_event_name(trim(promo_rec.initials));
    event_rec = EventRecord{};
    event_rec.version = "4";
    event_rec.name = fixed_text(name, rival_events::event_name_width);
    event_rec.fed_id = promo_rec.id;
    event_rec.month = month;
    event_rec.date = draw_event_sunday(game_date);
    event_rec.type = type;
    append_record(event_stem);
  } else {
    const EventRecord before = event_rec;
    if (event_rec.month != weekly_event_month) event_rec.date = draw_event_sunday(game_date);
    event_rec.type = type;
    if (!(event_rec == before)) write_record(event_stem, found);
  }
  close_file(event_stem);
}
