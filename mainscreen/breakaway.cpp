#include "mainscreen/breakaway.h"

#include <algorithm>
#include <functional>

#include "core/departures.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/random.h"
#include "core/dates.h"
#include "core/record_file.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "core/value_tables.h"
#include "mainscreen/job_offer.h"
#include "market/staff_hiring.h"

using namespace core;

namespace breakaway {
namespace {

std::string stored_text(std::string_view typed, std::size_t width) {
  return trim(trim(typed).substr(0, width));
}

// The player's promotion as it stands today; false when no record has it.
bool find_old_promotion(PromotionRecord& old) {
  std::vector<PromotionRecord> promotions;
  if (!read_all_records(promo_stem, promotions)) return false;
  const auto it = std::ranges::find_if(promotions, [](const PromotionRecord& p) { return p.id == player_fed_id; });
  if (it == promotions.end()) return false;
  old = *it;
  return true;
}

// The new promotion from an empty record: only the old one's base is kept.
PromotionRecord new_promotion(const Plan& plan, int16_t id, int16_t base) {
  const StartingSize& start = *plan.size;
  PromotionRecord p;
  p.version = "4";
  p.id = id;
  p.name = fixed_text(plan.name, 40);
  p.initials = fixed_text(plan.initials, 6);
  p.logo = fixed_text(none_text, 20);
  p.banner = fixed_text(none_text, 20);
  p.base = base;
  p.risk = 50;
  p.size = start.size;
  p.image = start.image;
  p.money = startup_money(gameinfo_rec.difficulty);
  p.reserved_a = static_cast<int16_t>(random_number(4));
  p.camp_name = fixed_text(none_text, 25);
  p.camp_graduation = fixed_text(format_date(game_date + 366, "mmmm yy"), 12);
  p.dev_name = fixed_text(none_text, 35);
  p.price_large = start.price_large;
  p.price_tv = start.price_tv;
  p.price_house = start.price_house;
  p.merchandising = start.merchandising;
  p.production = start.production;
  p.status_history = {static_cast<int16_t>((6 - start.size) * 100 + start.image), -1, -1, -1, -1};
  p.money_history = {p.money, -1, -1, -1, -1};
  for (std::string& split : p.split_name) split = fixed_text(none_text, 10);
  // The advertising fits the size and image filled in so far.
  promo_rec = p;
  p.advertising = ideal_advertising();
  return p;
}

bool create_breakaway_promotion(const Plan& plan, const PromotionRecord& old, int16_t& new_fed_id) {
  unique_ID();
  if (new_unique_id == 0) return false;
  new_fed_id = new_unique_id;
  const PromotionRecord made = new_promotion(plan, new_fed_id, old.base);
  if (!open_file(promo_stem)) return false;
  promo_rec = made;
  const bool written = append_record(promo_stem);
  close_file(promo_stem);
  return written;
}

bool reset_for_breakaway(const Plan& plan, const PromotionRecord& old, int16_t new_fed_id) {
  if (!write_blank_feuds() || !vacate_old_titles()) return false;
  const bool workers = update_records<WrestlerRecord>(wres_stem, [](WrestlerRecord& w) {
    const WrestlerRecord before = w;
    w.debuted = flag_true;
    w.turn_prepared = 0;
    w.proposed_gimmick = no_proposed_gimmick;
    w.move_fed = 0;
    w.move_wage = 0;
    return !(w == before);
  });
  if (!workers || !open_file(gameinfo_stem)) return false;
  bool done = gameinfo_count >= 1 && read_record(gameinfo_stem, 1);
  if (done) {
    record_job_change(gameinfo_rec, old.image, old.size, plan.name, new_fed_id, plan.size->image, plan.size->size,
                      game_date);
    gameinfo_rec.breakaway_done = flag_true;
    done = write_record(gameinfo_stem, 1);
  }
  close_file(gameinfo_stem);
  if (done) player_fed_id = new_fed_id;
  return done;
}

// The record of that id in the stem's file, changed by `change` and written
// back; nothing to do when no record has the id.
template <class Rec>
bool change_record_with_id(Stem<Rec> s, int16_t id, const std::function<bool(Rec&)>& change) {
  if (!open_file(s)) return false;
  const int32_t at = first_record_with_id(s, id);
  bool done = at == 0 || read_record(s, at);
  if (at != 0 && done) done = change(s.rec) && write_record(s, at);
  close_file(s);
  return done;
}

// The partner workers who manage at the new promotion: those managing in
// their first place, which they keep there.
bool find_partner_managers(const Plan& plan, std::vector<int16_t>& managers) {
  if (!open_file(wres_stem)) return false;
  bool read = true;
  for (int16_t id : plan.workers) {
    const int32_t at = first_record_with_id(wres_stem, id);
    if (at == 0) continue;
    if (!(read = read_record(wres_stem, at))) break;
    if (wres_rec.position[0] == card_position::manager) managers.push_back(id);
  }
  close_file(wres_stem);
  return read;
}

// A partner worker leaves every promotion he worked for and is the new
// promotion's alone, on a written contract. His split goes with the old
// promotion; his manager stays with him when the manager comes along too.
bool move_worker(int16_t id, int16_t new_fed_id, const std::vector<int16_t>& managers) {
  return change_record_with_id<WrestlerRecord>(wres_stem, id, [new_fed_id, &managers](WrestlerRecord& w) {
    const WrestlerRecord before = w;
    std::vector<int16_t> left;
    for (int16_t fed : before.employer) {
      if (fed != 0 && std::ranges::find(left, fed) == left.end()) left.push_back(fed);
    }
    // The clean-up works on the worker in wres_rec, which is `w`.
    for (int16_t fed : left) {
      if (!fired_clear_up(fed)) return false;
    }
    for (std::size_t k = 1; k < 3; ++k) clear_employer_slot(w, k);
    w.employer[0] = new_fed_id;
    if (std::ranges::find(managers, before.manager[0]) != managers.end()) w.manager[0] = before.manager[0];
    w.position[0] = before.position[0] == card_position::manager ? card_position::manager : card_position::main_event;
    w.contract = fixed_text("Wri", 3);
    w.contract_months = partner_contract_months;
    w.creative_control = flag_true;
    w.unsackable = flag_true;
    w.booker = flag_true;
    w.wage = 0;
    w.morale = 100;
    w.behaviour = 100;
    w.player_opinion = 100;
    return true;
  });
}

// A partner announcer leaves his posts with his employer and joins.
bool move_announcer(int16_t id, int16_t new_fed_id) {
  return change_record_with_id<StaffRecord>(staff_stem, id, [id, new_fed_id](StaffRecord& s) {
    if (s.employer != 0 && s.employer != new_fed_id && !staff_hiring::leave_posts(s.employer, id)) return false;
    s.employer = new_fed_id;
    s.contract_months = -1;
    s.unsackable = flag_true;
    s.booker = flag_true;
    s.wage = 0;
    s.morale = 100;
    s.backstage = 100;
    s.player_opinion = 100;
    return true;
  });
}

bool move_partners(const Plan& plan, int16_t new_fed_id) {
  std::vector<int16_t> managers;
  if (!plan.workers.empty() && !find_partner_managers(plan, managers)) return false;
  for (int16_t id : plan.workers) {
    if (!move_worker(id, new_fed_id, managers)) return false;
  }
  for (int16_t id : plan.announcers) {
    if (!move_announcer(id, new_fed_id)) return false;
  }
  return true;
}

}  // namespace

const StartingSize* starting_size(std::string_view text) {
  const auto it = std::ranges::find_if(starting_sizes, [&](const StartingSize& s) { return s.text == text; });
  return it == starting_sizes.end() ? nullptr : &*it;
}

int32_t startup_money(int16_t difficulty) {
  switch (difficulty) {
    case 1:
      return 5'000'000;
    case 2:
      return 2'500'000;
    case 3:
      return 1'000'000;
    case 4:
      return 250'000;
    default:
      return 0;
  }
}

bool offers_partnership(const WrestlerRecord& w) {
  // Only a worker with a Japanese touring affiliation offers.
  return trim(w.contract) != "Wri" && !trim(w.japan).empty() && w.player_opinion >= 80 && w.over >= 75 &&
         w.age >= 30 && w.wage >= 100 && w.unsackable != flag_true && w.retiring != flag_true &&
         trim(w.status) == "Nor";
}

bool offers_partnership(const StaffRecord& s) {
  const bool bound_elsewhere = trim(s.contract) == "Wri" && s.employer != 0;
  return !bound_elsewhere && s.role == staff_role::announcer && s.player_opinion >= 80 && s.wage >= 30 &&
         s.unsackable != flag_true && s.age >= 25 && s.talent >= 65;
}

std::string stored_name(std::string_view typed) { return stored_text(typed, name_width); }
std::string stored_initials(std::string_view typed) { return stored_text(typed, initials_width); }

int16_t found_promotion(const Plan& plan) {
  if (plan.size == nullptr) return 0;
  const int16_t old_fed_id = player_fed_id;
  const GameInfoRecord info_before = gameinfo_rec;
  int16_t new_fed_id = 0;
  // Undone, the player is back at his old promotion; a founding that stands
  // after a later failure is kept, as the slot keeps it.
  const bool founded = change_slot_or_put_back(data_folder, [&] {
    PromotionRecord old;
    if (!open_file(gameinfo_stem)) return false;
    const bool read = gameinfo_count >= 1 && read_record(gameinfo_stem, 1);
    close_file(gameinfo_stem);
    return read && find_old_promotion(old) && create_breakaway_promotion(plan, old, new_fed_id) &&
           reset_for_breakaway(plan, old, new_fed_id) && move_partners(plan, new_fed_id);
  }, [&] {
    player_fed_id = old_fed_id;
    gameinfo_rec = info_before;
  });
  return founded ? new_fed_id : 0;
}

}  // namespace breakaway
