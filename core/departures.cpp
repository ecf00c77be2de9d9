#include "core/departures.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/closure.h"
#include "core/errors.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/records.h"
#include "core/stables.h"
#include "core/text.h"

namespace core {
namespace {

// The clean-ups look for a person's id in other records; id 0 would match
// every empty feud slot, member slot and the missing second holder of every
// singles title, so a person without an id is never looked for.
bool same_person(int16_t wanted, int16_t id) { return wanted != 0 && wanted == id; }

bool leave_stables(int16_t fed_id, int16_t worker) {
  return update_records<StableRecord>(stb_stem, [&](StableRecord& stable) {
    if (stable.fed_id != fed_id || worker == 0) return false;
    stb_rec = stable;
    const bool removed = remove_from_stb(worker);
    stable = stb_rec;
    return removed;
  });
}

bool leave_feuds(int16_t worker) {
  return update_records<FeudRecord>(
      feud_stem,
      [&](FeudRecord& feud) {
        if (!same_person(worker, feud.wres1) && !same_person(worker, feud.wres2) && !same_person(worker, feud.wres3) &&
            !same_person(worker, feud.wres4))
          return false;
        feud.wres1 = feud.wres2 = feud.wres3 = feud.wres4 = 0;
        return true;
      },
      feud_slots);
}

bool vacate_titles(int16_t worker) {
  return update_records<BeltRecord>(belt_stem, [&](BeltRecord& belt) {
    if (!same_person(worker, belt.holder1) && !same_person(worker, belt.holder2)) return false;
    belt.holder1 = 0;
    belt.holder2 = 0;
    belt.image = static_cast<int16_t>(belt.image - belt.image / 10);
    if (belt.image < 0) belt.image = 0;
    record_title_change(belt, game_date, vacant_holder);
    return true;
  });
}

bool leave_commentary(int16_t worker) {
  return update_records<TvShowRecord>(tv_stem, [&](TvShowRecord& show) {
    if (show.fed_id != player_fed_id || show.colour_is_wrestler == 0 || !same_person(worker, show.colour)) return false;
    show.colour = 0;
    show.colour_is_wrestler = 0;
    return true;
  });
}

}  // namespace

bool fired_clear_up(int16_t fed_id, std::span<WrestlerRecord> held) {
  WrestlerRecord& w = wres_rec;
  const int16_t worker = w.id;
  const bool leaves_player = fed_id == player_fed_id;

  std::array<bool, 3> vacated{};
  const std::array<int16_t, 3> position_before = w.position;
  for (std::size_t k = 0; k < 3; ++k) {
    vacated[k] = w.employer[k] == fed_id;
    if (!vacated[k]) continue;
    w.split[k] = fixed_text(none_text, 10);
    w.employer[k] = 0;
    w.manager[k] = 0;
    if (k == 0) {
      w.contract_months = 0;
      if (trim(w.contract) == "Wri") w.contract = fixed_text("Non", 3);
    }
  }
  if (leaves_player) {
    w.turn_prepared = 0;
    w.debuted = -1;
    w.proposed_gimmick = no_proposed_gimmick;
  }
  if (w.employer[0] == 0 && w.employer[1] == 0 && w.employer[2] == 0) w.contract = fixed_text("Non", 3);

  // Back from the development territory, or a development deal or camp
  // recruit placed on the card; tested on the position held before (87 gives 7).
  // Each vacated slot goes by its own position, so a promotion standing in two
  // slots never takes 80 off a slot that was not in the territory.
  for (std::size_t k = 0; k < 3; ++k) {
    if (!vacated[k]) continue;
    const int16_t before = position_before[k];
    if (before > card_position::territory_offset)
      w.position[k] = static_cast<int16_t>(before - card_position::territory_offset);
    else if (before == card_position::development_deal || before == card_position::training_camp)
      w.position[k] = card_position_from_over(w.over);
  }
  if (trim(w.status) == "Hom") {
    w.morale = 80;
    w.status = fixed_text("Nor", 3);
  }
  w.unsackable = 0;

  if (!leave_stables(fed_id, worker)) return false;
  if (!release_clients(worker, fed_id, held)) return false;
  if (!leaves_player) return true;
  return leave_feuds(worker) && vacate_titles(worker) && leave_commentary(worker);
}

bool staff_fired_clear_up() {
  staff_rec.employer = 0;
  staff_rec.contract_months = 0;
  const int16_t member = staff_rec.id;

  // Only the first record with the player's id is the player's promotion; when
  // none has it, the promotion step is left out and the TV step still runs.
  bool found = false;
  const bool promotion_done = update_records<PromotionRecord>(promo_stem, [&](PromotionRecord& promotion) {
    if (found || promotion.id != player_fed_id) return false;
    found = true;
    bool changed = false;
    if (same_person(member, promotion.camp_trainer)) {
      promotion.camp_trainer = 0;
      changed = true;
    }
    if (same_person(member, promotion.dev_booker)) {
      promotion.dev_booker = 0;
      changed = true;
    }
    return changed;
  });
  if (!promotion_done) return false;

  return update_records<TvShowRecord>(tv_stem, [&](TvShowRecord& show) {
    if (show.fed_id != player_fed_id || !same_person(member, show.announcer)) return false;
    show.announcer = 0;
    return true;
  });
}

bool manages_at(const WrestlerRecord& w, int16_t fed_id) {
  if (fed_id == 0) return false;
  for (std::size_t k = 0; k < 3; ++k)
    if (w.employer[k] == fed_id && w.position[k] == card_position::manager) return true;
  return false;
}

std::vector<int16_t> posts_given_up(const WrestlerRecord& before, const WrestlerRecord& after) {
  std::vector<int16_t> given_up;
  for (std::size_t k = 0; k < 3; ++k) {
    const int16_t fed = before.employer[k];
    if (before.position[k] != card_position::manager || fed == 0 || manages_at(after, fed)) continue;
    if (std::find(given_up.begin(), given_up.end(), fed) == given_up.end()) given_up.push_back(fed);
  }
  return given_up;
}

namespace {

// The slots of the worker naming `manager` as his manager at that
// promotion are emptied; true when there were any.
bool release_slots(WrestlerRecord& w, int16_t manager, int16_t fed_id) {
  bool changed = false;
  for (std::size_t k = 0; k < 3; ++k) {
    if (w.manager[k] != manager || w.employer[k] != fed_id) continue;
    w.manager[k] = 0;
    changed = true;
  }
  return changed;
}

}  // namespace

bool release_clients_in(std::span<WrestlerRecord> workers, int16_t manager, int16_t fed_id) {
  if (manager == 0 || fed_id == 0) return false;
  bool changed = false;
  for (WrestlerRecord& w : workers) changed = release_slots(w, manager, fed_id) || changed;
  return changed;
}

bool release_clients(int16_t manager, int16_t fed_id, std::span<WrestlerRecord> held) {
  if (manager == 0 || fed_id == 0) return true;
  release_clients_in(held, manager, fed_id);

  // Only his clients are decoded: the others are passed over where they lie.
  if (!file_exists(data_path(wres_stem.file_name))) return true;
  OwnRecordFile<WrestlerRecord> workers(wres_stem.file_name);
  if (!open_file(workers.stem)) return false;
  bool written = true;
  auto records = raw_records(workers.file);
  for (int32_t p = 1; written && p <= workers.count; ++p) {
    if (!records) {
      report_file_error("read", raw_path(workers.file));
      written = false;
      break;
    }
    const WorkerView view(record_in(*records, WrestlerRecord::length, p));
    bool client = false;
    for (std::size_t k = 0; k < 3; ++k) client = client || (view.manager(k) == manager && view.employer(k) == fed_id);
    if (!client) continue;
    written = read_record(workers.stem, p);
    if (written && release_slots(workers.rec, manager, fed_id)) written = write_record(workers.stem, p);
    records = stored_records(workers.file);
  }
  close_file(workers.stem);
  return written;
}

bool release_given_up(const WrestlerRecord& before, const WrestlerRecord& after, std::span<WrestlerRecord> held) {
  for (int16_t fed : posts_given_up(before, after))
    if (!release_clients(after.id, fed, held)) return false;
  return true;
}

}  // namespace core
