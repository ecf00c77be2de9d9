// The show screen's look-ups: workers and staff by id, and pairs and groups
// named by their tag team or stable, else by the workers' own names.
#include <string>

#include "core/globals.h"
#include "core/lookups.h"
#include "core/stables.h"
#include "core/text.h"
#include "show/engine/show_engine.h"

using namespace core;

namespace show {

namespace {

// Finds the record with that id of the stem's open file through its id
// index, leaving pos one past it (one past the last record on a miss), as a
// walk from record 1 that stops after the match leaves it; an empty or
// closed file moves nothing.
template <class Rec>
bool walk_to_id(Stem<Rec> s, int16_t id) {
  if (s.count < 1 || raw_length(s.file) == 0) return false;
  const bool found = find_record_by_id(s, id);
  if (found) ++s.pos;
  return found;
}

// Finds the staff member by id; opens "staff.dat" itself when it is not open.
bool find_staff(int16_t id) {
  const bool opened_here = staff_file == 0;
  if (opened_here && !open_file(staff_stem)) return false;
  const bool found = walk_to_id(staff_stem, id);
  if (opened_here) close_file(staff_stem);
  return found;
}

// Trimmed name of the first team of the pair, in either order, or "None".
std::string team_of(int16_t a, int16_t b) {
  std::string name(none_text);
  if (!open_file(team_stem)) return name;
  if (find_record<TeamRecord>(team_stem, [&](const TeamRecord& t) { return t.joins(a, b); })) {
    name = trim(team_rec.name);
  }
  close_file(team_stem);
  return name;
}

// Trimmed name of the first stable holding every worker, or "None".
std::string stable_of(std::initializer_list<int16_t> workers) {
  std::string name(none_text);
  if (!open_file(stb_stem)) return name;
  if (find_record<StableRecord>(stb_stem, [&](const StableRecord&) {
        for (int16_t w : workers) {
          if (!stb_member_exists(w)) return false;
        }
        return true;
      })) {
    name = trim(stb_rec.name);
  }
  close_file(stb_stem);
  return name;
}

}  // namespace

bool ShowEngine::lookup_wres_record(int16_t id) { return walk_to_id(wres_stem, id); }

bool ShowEngine::locate_wres(int16_t id) {
  // Id 0 is nobody, even where a blank record carries it.
  if (id == 0 || !lookup_wres_record(id)) return false;
  wres_pos -= 1;
  return true;
}

std::string ShowEngine::lookup_wres_name(int16_t id) {
  return lookup_wres_record(id) ? trim(wres_rec.name) : std::string(not_found_text);
}

std::string ShowEngine::wres_name(int16_t id) { return lookup_wres_name(id); }

std::string ShowEngine::lookup_wres_short_name(int16_t id) {
  return lookup_wres_record(id) ? trim(wres_rec.short_name) : std::string(not_found_text);
}

bool ShowEngine::lookup_staff_record(int16_t id) { return find_staff(id); }

std::string ShowEngine::lookup_staff_name(int16_t id) {
  return find_staff(id) ? trim(staff_rec.name) : std::string(not_found_text);
}

std::string ShowEngine::lookup_team_name(int16_t a, int16_t b) {
  const std::string name = team_of(a, b);
  if (name != none_text) return name;
  return lookup_wres_short_name(a) + " \\ " + lookup_wres_short_name(b);
}

std::string ShowEngine::lookup_team_full_name(int16_t a, int16_t b) {
  const std::string name = team_of(a, b);
  if (name != none_text) return name;
  return lookup_wres_name(a) + " and " + lookup_wres_name(b);
}

std::string ShowEngine::lookup_trio_name(int16_t a, int16_t b, int16_t c) {
  const std::string name = stable_of({a, b, c});
  if (name != none_text) return name;
  return lookup_wres_short_name(a) + "\\" + lookup_wres_short_name(b) + "\\" + lookup_wres_short_name(c);
}

std::string ShowEngine::lookup_trio_full_name(int16_t a, int16_t b, int16_t c) {
  const std::string name = stable_of({a, b, c});
  if (name != none_text) return name;
  return lookup_wres_name(a) + ", " + lookup_wres_name(b) + ", and " + lookup_wres_name(c);
}

std::string ShowEngine::lookup_four_name(int16_t a, int16_t b, int16_t c, int16_t d) {
  const std::string name = stable_of({a, b, c, d});
  if (name != none_text) return name;
  return "Team " + lookup_wres_short_name(a);
}

std::string ShowEngine::lookup_five_name(int16_t a, int16_t b, int16_t c, int16_t d, int16_t e) {
  const std::string name = stable_of({a, b, c, d, e});
  if (name != none_text) return name;
  return "Team " + lookup_wres_short_name(a);
}

}  // namespace show
