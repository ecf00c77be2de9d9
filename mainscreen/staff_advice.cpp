// The meeting's set-up reads, the shared worker reading and the nine roster
// and staff lists.
#include "mainscreen/staff_advice.h"

#include <string>
#include <vector>

#include "core/closure.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/text.h"
#include "simulation/day_advance.h"

using namespace core;

namespace staff_meeting {

// Stops early when visit answers false. On a read failure the path is taken before the file is
// closed, and the error is reported after.
bool each_worker(const std::function<bool()>& visit) {
  if (!open_file(wres_stem)) return false;
  for (int32_t p = 1; p <= wres_count; ++p) {
    if (!read_record(wres_stem, p)) {
      const std::string path = raw_path(wres_file);
      close_file(wres_stem);
      report_file_error("read", path);
      return false;
    }
    // A visit answering false ends the walk normally, so the answer is still true.
    if (!visit()) break;
  }
  close_file(wres_stem);
  return true;
}

// A failed read of the event file answers false, the same as finding no weekly event with a
// non-blank name.
bool find_weekly_events() {
  std::vector<EventRecord> events;
  if (!read_all_records(event_stem, events)) return false;
  for (const EventRecord& e : events)
    if (e.fed_id == player_fed_id && !trim(e.name).empty() && e.month == weekly_event_month) return true;
  return false;
}

namespace {

// The player's staff member of that role with the highest talent (the first
// stored wins a tie); answers how many there are.
int16_t best_of_role(const std::vector<StaffRecord>& staff, int16_t role, std::string& name) {
  // The first match is taken whatever its talent, and later ones replace it only when strictly
  // higher, e.g. talents 60, 80, 80 name the second member and answer 3.
  int16_t count = 0;
  int16_t best = 0;
  for (const StaffRecord& s : staff) {
    if (s.employer != player_fed_id || s.role != role) continue;
    if (count == 0 || s.talent > best) {
      best = s.talent;
      name = trim(s.name);
    }
    ++count;
  }
  return count;
}

// Answers every staff member read, of every employer; callers keep only the player's.
std::vector<StaffRecord> player_staff_file() {
  std::vector<StaffRecord> staff;
  read_all_records(staff_stem, staff);
  return staff;
}

}  // namespace

MeetingState read_meeting_state() {
  MeetingState state;
  const std::vector<StaffRecord> staff = player_staff_file();
  for (const StaffRecord& s : staff)
    if (s.employer == player_fed_id && s.role == staff_role::production) state.production_name = trim(s.name);
  state.writer_count = best_of_role(staff, staff_role::writer, state.writer_name);
  state.medic_count = best_of_role(staff, staff_role::medical, state.medic_name);
  // read_player_fed leaves the player's promotion in promo_rec, and fed_found tells whether that
  // copy is really his promotion.
  state.fed_found = read_player_fed();
  state.fed = promo_rec;
  return state;
}

std::string staff_name(int16_t id) {
  // Id 0 answers "" without reading the file. Otherwise the first member stored with that id is
  // named, whoever employs him.
  if (id == 0) return "";
  for (const StaffRecord& s : player_staff_file())
    if (s.id == id) return trim(s.name);
  return "";
}

// ---- Roster and staff lists ------------------------------------------------------

namespace {

// The contract line for N months left, "" below 1 month.
std::string contract_line(const std::string& name, int16_t months, const std::string& kind) {
  // Below 1 month gives no line, so such a member is counted as selected but not listed.
  if (months < 1) return "";
  return name + " has " + std::to_string(months) + (months == 1 ? " month" : " months") + " left of a " + kind +
         " contract";
}

// One list over the player's workers: `line` answers whether the worker in
// wres_rec is selected and sets the line (which may stay empty).
Remarks worker_list(const std::function<bool(std::string& line)>& line, const std::string& nobody) {
  // `any` records that a worker was selected even when his line is empty, so the nobody line
  // appears only when none was.
  Remarks lines;
  bool any = false;
  each_worker([&] {
    // Workers of other promotions are skipped and the walk goes on.
    if (!works_for_player()) return true;
    std::string text;
    if (line(text)) {
      any = true;
      if (!text.empty()) lines.push_back(text);
    }
    return true;
  });
  if (!any) lines.push_back(nobody);
  return lines;
}

Remarks staff_list(const std::function<bool(const StaffRecord&)>& selected, const std::string& nobody) {
  Remarks lines;
  bool any = false;
  for (const StaffRecord& s : player_staff_file()) {
    if (s.employer != player_fed_id || !selected(s)) continue;
    any = true;
    // Only "Wri" reads as written; any other code is called verbal.
    const std::string kind = trim(s.contract) == "Wri" ? "written" : "verbal";
    const std::string text = contract_line(trim(s.name), s.contract_months, kind);
    if (!text.empty()) lines.push_back(text);
  }
  if (!any) lines.push_back(nobody);
  return lines;
}

std::string worker_name() { return trim(wres_rec.name); }
bool contract_is(const char* code) { return trim(wres_rec.contract) == code; }

}  // namespace

Remarks all_worker_contracts() {
  return worker_list(
      [](std::string& line) {
        // Every worker is selected. A "Wri" contract gives the months line, which is empty below 1
        // month, and any other code gives the open-contract line.
        line = contract_is("Wri") ? contract_line(worker_name(), wres_rec.contract_months, "written")
                                  : worker_name() + " is working with an open contract";
        return true;
      },
      "There is nobody on the roster");
}

Remarks written_worker_contracts() {
  return worker_list(
      [](std::string& line) {
        // Unsackable workers are left out of the written list.
        if (!contract_is("Wri") || wres_rec.unsackable != 0) return false;
        line = contract_line(worker_name(), wres_rec.contract_months, "written");
        return true;
      },
      "There is nobody on the roster with a written contract");
}

Remarks open_worker_contracts() {
  return worker_list(
      [](std::string& line) {
        if (!contract_is("Opn")) return false;
        line = worker_name() + " is currently working for us on an open contract";
        return true;
      },
      "There is nobody on the roster with an open contract");
}

Remarks all_worker_conditions() {
  return worker_list(
      [](std::string& line) {
        // Injured workers are left out entirely, so a roster of only injured workers gives the
        // nobody line.
        if (trim(wres_rec.status) == "Inj") return false;
        line = worker_name() + " is at " + std::to_string(wres_rec.condition) + "% physical condition";
        return true;
      },
      "There is nobody on the roster");
}

Remarks poor_worker_conditions() {
  return worker_list(
      [](std::string& line) {
        // Below 50 counts as poor: a worker at 49 is listed and one at 50 is not.
        if (wres_rec.condition >= 50 || trim(wres_rec.status) == "Inj") return false;
        line = worker_name() + " is only at " + std::to_string(wres_rec.condition) + "% physical condition";
        return true;
      },
      "There is nobody in poor physical condition at the moment");
}

Remarks unhappy_workers() {
  return worker_list(
      [](std::string& line) {
        if (wres_rec.morale >= 40) return false;
        // Below difficulty 4 the morale figure is shown; from 4 up only the word unhappy.
        line = difficulty < 4 ? worker_name() + " is at " + std::to_string(wres_rec.morale) + "% morale"
                              : worker_name() + " is unhappy";
        return true;
      },
      "Nobody is unhappy at the moment");
}

Remarks all_staff_contracts() {
  // The > 0 test matches contract_line's lower bound, so every selected member gets a line.
  return staff_list([](const StaffRecord& s) { return s.contract_months > 0; }, "There is nobody on the staff roster");
}

Remarks written_staff_contracts() {
  return staff_list([](const StaffRecord& s) { return s.contract_months >= 1 && trim(s.contract) == "Wri"; },
                    "There is nobody on the staff roster with a written contract");
}

Remarks verbal_staff_contracts() {
  // "Non" is the code that this list and staff_list treat as verbal.
  return staff_list([](const StaffRecord& s) { return s.contract_months >= 1 && trim(s.contract) == "Non"; },
                    "There is nobody on the staff roster with a verbal contract");
}

}  // namespace staff_meeting
