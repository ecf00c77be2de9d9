#include "core/lookups.h"

#include <array>
#include <functional>
#include <set>
#include <vector>

#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"

namespace core {
namespace {

// Walks wres_pos from record 1 of the open worker file and stops after the
// first worker that matches; wres_pos ends one past him, or at wres_count + 1.
bool scan_workers(const std::function<bool(const WrestlerRecord&)>& matches) {
  bool found = false;
  wres_pos = 1;
  while (wres_pos <= wres_count && !found) {
    if (!read_record(wres_stem, wres_pos)) return false;
    found = matches(wres_rec);
    ++wres_pos;
  }
  return found;
}

bool scan_workers_by_name(std::string_view name) {
  const std::string wanted = trim(name);
  return scan_workers([&](const WrestlerRecord& w) { return trim(w.name) == wanted; });
}

// As scan_workers matching on the id, through the file's id index.
bool scan_workers_by_id(int16_t id) {
  const bool found = find_record_by_id(wres_stem, id);
  if (found) ++wres_pos;
  return found;
}

// Runs a look-up on the worker file opened for it alone.
template <class Result>
Result on_worker_file(const std::function<Result()>& look_up, Result on_failure) {
  if (!open_file(wres_stem)) return on_failure;
  Result result = look_up();
  close_file(wres_stem);
  return result;
}

// Finds the promotion with that id, opening and closing "promos.dat"; on a
// match promo_rec holds it and promo_pos is its record number.
bool find_promotion(int16_t id) {
  if (!open_file(promo_stem)) return false;
  const bool found = find_record_by_id(promo_stem, id);
  close_file(promo_stem);
  return found;
}

// The slot holding promotion x, tried from slot 1 up (first_slot) or from
// slot 3 down (last_slot); -1 when none does.
int first_slot(int16_t x) {
  for (int k = 0; k < 3; ++k)
    if (wres_rec.employer[k] == x) return k;
  return -1;
}

int last_slot(int16_t x) {
  for (int k = 2; k >= 0; --k)
    if (wres_rec.employer[k] == x) return k;
  return -1;
}

constexpr std::array<std::string_view, 12> english_months{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};

}  // namespace

// ---- Workers -------------------------------------------------------------------

int16_t wres_name_to_id_open(std::string_view name) { return scan_workers_by_name(name) ? wres_rec.id : 0; }

int16_t wres_name_to_id(std::string_view name) {
  return on_worker_file<int16_t>([&] { return wres_name_to_id_open(name); }, 0);
}

std::string wres_id_to_name_open(int16_t id) {
  return scan_workers_by_id(id) ? trim(wres_rec.name) : std::string(not_found_text);
}

std::string wres_id_to_name(int16_t id) {
  return on_worker_file<std::string>([&] { return wres_id_to_name_open(id); }, std::string(not_found_text));
}

std::string wres_id_to_short_open(int16_t id) {
  return scan_workers_by_id(id) ? trim(wres_rec.short_name) : std::string(not_found_text);
}

std::optional<int16_t> relationship_between(int16_t a, int16_t b) {
  if (!open_file(relate_stem)) return std::nullopt;
  const bool found =
      find_record<RelationshipRecord>(relate_stem, [a, b](const RelationshipRecord& r) { return r.joins(a, b); });
  close_file(relate_stem);
  return found ? std::optional<int16_t>(relate_rec.kind) : std::nullopt;
}

// ---- Employer slots ----------------------------------------------------------------

bool works_for_player() { return works_for_fed(player_fed_id); }

bool works_for_fed(int16_t x) { return first_slot(x) >= 0; }

std::string slot_split(int16_t x) {
  const int k = last_slot(x);
  return k < 0 ? std::string(none_text) : trim(wres_rec.split[k]);
}

std::string slot_disposition(int16_t x) {
  const int k = last_slot(x);
  return k < 0 ? std::string("F") : trim(wres_rec.disposition[k]);
}

int16_t slot_position(int16_t x) {
  const int k = first_slot(x);
  return k < 0 ? int16_t{0} : wres_rec.position[k];
}

int16_t slot_manager(int16_t x) {
  const int k = last_slot(x);
  return k < 0 ? int16_t{0} : wres_rec.manager[k];
}

int16_t slot_gimmick(int16_t x) {
  const int k = first_slot(x);
  return k < 0 ? int16_t{0} : wres_rec.gimmick[k];
}

// ---- Promotions and networks ----------------------------------------------------------

std::string fed_initials_of(int16_t id) { return find_promotion(id) ? trim(promo_rec.initials) : std::string(); }

std::string find_fed_initials(int16_t id) { return fed_initials_of(id); }

int16_t find_fed_size(int16_t id) {
  if (id == 0) return 0;
  return find_promotion(id) ? promo_rec.size : int16_t{0};
}

std::string find_net_name(int16_t id) {
  if (!open_file(net_stem)) return {};
  const bool found = find_record_by_id(net_stem, id);
  close_file(net_stem);
  return found ? trim(net_rec.name) : std::string();
}

std::string employer_list_text() { return employer_list_text(fed_initials_of); }

std::string employer_list_text(const std::function<std::string(int16_t)>& initials_of) {
  const auto& employers = wres_rec.employer;
  std::string text;
  bool listed = false;
  if (employers[0] != 0) {
    text += initials_of(employers[0]);
    listed = true;
  }
  for (int k = 1; k < 3; ++k) {
    if (employers[k] == 0) continue;
    if (listed) text += " \\ ";
    text += " " + initials_of(employers[k]);
    listed = true;
  }
  return text;
}

// The file is counted afresh rather than trusting promo_count: a stale count
// would leave later records unread and hand out an id already in use.
void unique_ID() {
  new_unique_id = 0;  // stays 0 (no id to give) when the file cannot be read
  const int16_t file = raw_open(data_path(promo_stem.file_name), PromotionRecord::length);
  if (file == 0) return;
  std::set<int32_t> used;
  const int32_t count = raw_count(file);
  std::vector<uint8_t> bytes;
  for (int32_t p = 1; p <= count; ++p) {
    if (!raw_read(file, p, bytes)) {
      raw_close(file);
      return;
    }
    used.insert(decode_record<PromotionRecord>(bytes).id);
  }
  raw_close(file);
  int32_t candidate = 1;
  while (used.count(candidate) != 0) ++candidate;
  new_unique_id = static_cast<int16_t>(candidate);
}

std::string get_month_name(int16_t m) {
  if (m < 1 || m > 12) return "Weekly";
  return std::string(english_months[static_cast<std::size_t>(m - 1)]);
}

}  // namespace core
