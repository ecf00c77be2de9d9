#include "core/departures.h"

#include <array>
#include <set>
#include <utility>
#include <vector>

#include "core/closure.h"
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

bool fired_clear_up(int16_t fed_id) {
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

bool forget_departed_managers() {
  const WrestlerRecord held = wres_rec;
  const int32_t held_pos = wres_pos;
  const auto give_back = [&] {
    wres_rec = held;
    wres_pos = held_pos;
  };
  std::vector<WrestlerRecord> workers;
  if (!read_all_records(wres_stem, workers)) {
    give_back();
    return false;
  }
  std::set<std::pair<int16_t, int16_t>> managing;  // (manager, promotion)
  for (const WrestlerRecord& w : workers)
    for (std::size_t k = 0; k < 3; ++k)
      if (w.employer[k] != 0 && w.position[k] == card_position::manager) managing.emplace(w.id, w.employer[k]);

  bool opened = false;
  bool written = true;
  for (std::size_t p = 0; p < workers.size() && written; ++p) {
    WrestlerRecord& w = workers[p];
    bool changed = false;
    for (std::size_t k = 0; k < 3; ++k) {
      if (w.manager[k] == 0 || managing.count({w.manager[k], w.employer[k]})) continue;
      w.manager[k] = 0;
      changed = true;
    }
    if (!changed) continue;
    if (!opened && !(opened = open_file(wres_stem))) {
      give_back();
      return false;
    }
    wres_rec = w;
    written = write_record(wres_stem, static_cast<int32_t>(p + 1));
  }
  if (opened) close_file(wres_stem);
  give_back();
  return written;
}

}  // namespace core
