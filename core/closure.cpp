#include "core/closure.h"

#include <utility>

#include "core/globals.h"
#include "core/lookups.h"
#include "core/text.h"

namespace core {
namespace {

constexpr std::string_view written_contract = "Wri";
constexpr std::string_view no_contract = "Non";

// Releases everyone and detaches everything of one closing promotion. Stops at
// the first failure, leaving the promotion marked for the next day's run.
bool close_promotion(int16_t fed) {
  // 0 marks an empty employer slot or a free record, not a promotion: a marked
  // record with id 0 has nothing to release and is only removed.
  if (fed == 0) return true;
  return release_fed_people(fed) && mark_fed_tv_shows(fed) && mark_fed_sponsors(fed) && mark_fed_events(fed) &&
         mark_fed_belts(fed) && mark_fed_stables(fed);
}

}  // namespace

bool is_marked(std::string_view name) { return trim(name) == closed_marker; }

int16_t card_position_from_over(int16_t over) {
  if (over > 80) return card_position::upper_midcard;
  if (over > 70) return card_position::midcard;
  if (over > 50) return card_position::lower_midcard;
  if (over >= 30) return card_position::opener;
  return card_position::jobber;
}

// ---- Daily steps ----------------------------------------------------------------------

bool close_marked_promotions() {
  std::vector<PromotionRecord> promotions;
  if (!read_all_records(promo_stem, promotions)) return true;
  for (std::size_t k = 0; k < promotions.size(); ++k) {
    if (!is_marked(promotions[k].name)) continue;
    promo_rec = promotions[k];  // the closing promotion, as the steps expect
    promo_pos = static_cast<int32_t>(k + 1);
    if (!close_promotion(promo_rec.id)) return true;
  }
  return compact_promotions();
}

bool delete_marked_tv_shows() {
  if (!open_file(tv_stem)) return true;
  bool found = false;
  for (int32_t p = 1; p <= tv_count && !found; ++p) {
    if (!read_record(tv_stem, p)) {
      report_file_error("read", raw_path(tv_file));
      break;
    }
    found = is_marked(tv_rec.name);
  }
  close_file(tv_stem);
  if (!found) return true;
  // A removal that failed (and was reported) ends the step for today instead
  // of having the driver call again on the same show forever.
  return !delete_tv_show(closed_marker);
}

// ---- The steps of a closure ---------------------------------------------------------------

bool delete_tv_show(std::string_view name) {
  const std::string wanted = trim(name);
  bool found = false;
  return compact_file<TvShowRecord>(tv_stem, [&](int32_t, const TvShowRecord& show) {
    if (found || trim(show.name) != wanted) return false;
    found = true;
    return true;
  });
}

bool compact_promotions() {
  compact_file<PromotionRecord>(promo_stem, [](int32_t, const PromotionRecord& p) { return is_marked(p.name); });
  return true;
}

bool release_fed_people(int16_t fed_id) {
  const bool workers_done = update_records<WrestlerRecord>(wres_stem, [fed_id](WrestlerRecord& worker) {
    wres_rec = worker;
    bool changed = false;
    if (wres_rec.move_fed == fed_id) {
      wres_rec.move_fed = 0;
      changed = true;
    }
    if (works_for_fed(fed_id)) {
      release_wrestler_from_fed(fed_id);
      changed = true;
    }
    worker = wres_rec;
    return changed;
  });
  if (!workers_done) return false;

  std::vector<StaffRecord> staff;
  if (!read_all_records(staff_stem, staff)) return false;
  bool changed = false;
  for (StaffRecord& member : staff) {
    if (member.employer != fed_id) continue;
    staff_rec = member;
    if (!release_staff_from_fed()) return false;
    member = staff_rec;
    changed = true;
  }
  return !changed || rewrite_file(staff_stem, staff);
}

void release_wrestler_from_fed(int16_t fed_id) {
  WrestlerRecord& w = wres_rec;
  const bool written = trim(w.contract) == written_contract;
  // A written contract is the contract of slot 1. Should the closing
  // promotion stand only in a later slot, the contract with slot 1's
  // promotion is not this promotion's to end: only that slot is freed.
  const bool contract_ends = !written || w.employer[0] == fed_id;

  w.turn_prepared = 0;
  w.unsackable = 0;
  if (contract_ends) w.contract_months = 0;

  if (written && w.employer[0] == fed_id) {
    int16_t& position = w.position[0];
    if (position > card_position::territory_offset) position -= card_position::territory_offset;
    if (position == card_position::development_deal || position == card_position::training_camp)
      position = card_position_from_over(w.over);
    if (trim(w.status) == "Hom") {
      w.morale = 80;
      w.status = fixed_text("Nor", 3);
    }
    w.contract = fixed_text(no_contract, 3);
  }
  bool any_employer = false;
  for (std::size_t k = 0; k < 3; ++k) {
    if (w.employer[k] == fed_id) {
      w.employer[k] = 0;
      w.manager[k] = 0;
    }
    if (w.employer[k] != 0) any_employer = true;
  }
  if (!any_employer) w.contract = fixed_text(no_contract, 3);
}

bool release_staff_from_fed() {
  staff_rec.employer = 0;
  staff_rec.contract_months = 0;
  const int16_t id = staff_rec.id;
  return update_records<TvShowRecord>(tv_stem, [id](TvShowRecord& show) {
    if (id == 0 || show.fed_id != player_fed_id || show.announcer != id) return false;
    show.announcer = 0;
    return true;
  });
}

bool mark_fed_tv_shows(int16_t fed_id) {
  return update_records<TvShowRecord>(tv_stem, [fed_id](TvShowRecord& show) {
    if (show.fed_id != fed_id) return false;
    show.name = fixed_text(closed_marker, 20);
    return true;
  });
}

bool mark_fed_sponsors(int16_t fed_id) {
  return update_records<SponsorRecord>(spo_stem, [fed_id](SponsorRecord& sponsor) {
    if (sponsor.fed_id != fed_id) return false;
    sponsor.fed_id = 0;
    sponsor.months_left = 0;
    return true;
  });
}

bool mark_fed_events(int16_t fed_id) {
  return update_records<EventRecord>(event_stem, [fed_id](EventRecord& event) {
    if (event.fed_id != fed_id) return false;
    event.fed_id = 0;
    return true;
  });
}

bool mark_fed_belts(int16_t fed_id) {
  return update_records<BeltRecord>(belt_stem, [fed_id](BeltRecord& belt) {
    if (belt.fed_id != fed_id) return false;
    belt.fed_id = -1;
    return true;
  });
}

bool mark_fed_stables(int16_t fed_id) {
  return update_records<StableRecord>(stb_stem, [fed_id](StableRecord& stable) {
    if (stable.fed_id != fed_id) return false;
    stable.fed_id = -1;
    return true;
  });
}

}  // namespace core
