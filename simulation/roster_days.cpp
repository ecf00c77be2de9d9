#include "simulation/roster_days.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/departures.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/mail.h"
#include "core/random.h"
#include "core/reaction_mails.h"
#include "core/text.h"
#include "core/worker_generation.h"
#include "simulation/day_advance.h"
#include "simulation/day_steps.h"

using namespace core;

namespace roster_days {
namespace {

constexpr int16_t medical_role = staff_role::medical;

int16_t clamp_percent(int value) { return static_cast<int16_t>(std::clamp(value, 0, 100)); }

bool is_set(int16_t flag) { return flag != 0; }

// The worker in wres_rec is one of the player's development workers.
bool player_development_worker() {
  return works_for_player() && card_position::in_development(slot_position(player_fed_id));
}

// Writes `rec` as record p of the stem's open file when it differs from what
// is stored there (`before`).
template <class Rec>
bool write_if_changed(Stem<Rec> s, int32_t p, const Rec& rec, const Rec& before) {
  if (rec == before) return true;
  s.rec = rec;
  return write_record(s, p);
}

// ---- Every day --------------------------------------------------------------------

// Counts the player's medics, and lets the staff of the other promotions
// settle in: each is read and changed where he is stored. False after a
// reported failure.
bool settle_staff(int& medics) {
  medics = 0;
  if (!open_file(staff_stem)) return false;
  bool written = true;
  int32_t p = 1;
  for (; written && p <= staff_count; ++p) {
    const auto stored = raw_record(staff_file, p);
    if (!stored) break;
    const StaffView s(*stored);
    if (s.employer() == player_fed_id && s.role() == medical_role) ++medics;
    if (s.employer() == 0 || s.employer() == player_fed_id) continue;
    const auto morale = static_cast<int16_t>(std::min(s.morale() + 1, 100));
    if (morale == s.morale()) continue;
    RecordPatch settled(s.bytes(), StaffRecord::length);
    settled.set_i16(StaffView::morale_offset, morale);
    written = raw_write(staff_file, p, settled.bytes());
  }
  // The buffer ends on the last one read, as reading them through it leaves it.
  if (p > 1) read_record(staff_stem, p - 1);
  close_file(staff_stem);
  return written;
}

// A day of a worker who does not work for the player, record p of the open
// "wrestler.dat" as stored: he heals a little, settles in with his employer
// and has no gimmick proposal pending; morale and condition are held within
// 0 to 100. Written back when that changed him. False after a reported
// failure.
bool settle_rival_worker(int32_t p, const WorkerView& w) {
  const int16_t condition = clamp_percent(static_cast<int16_t>(w.condition() + random_number(2) - 1));
  int16_t morale = w.morale();
  if (w.contract() != "Non" && morale < 65) ++morale;
  morale = clamp_percent(morale);
  if (w.proposed_gimmick() == no_proposed_gimmick && w.proposed_gimmick_score() == 0 &&
      condition == w.condition() && morale == w.morale())
    return true;
  RecordPatch settled(w.bytes(), WrestlerRecord::length);
  settled.set_i16(WorkerView::proposed_gimmick_offset, no_proposed_gimmick);
  settled.set_i16(WorkerView::proposed_gimmick_score_offset, 0);
  settled.set_i16(WorkerView::condition_offset, condition);
  settled.set_i16(WorkerView::morale_offset, morale);
  return raw_write(wres_file, p, settled.bytes());
}

// The morale drift of a development worker by his age.
int development_drift(int16_t age) {
  if (age < 26) return random_number(2) - 1;
  if (age == 26) return 0;
  if (age <= 34) {
    const int up = random_number(2);
    return up - random_number(2);
  }
  const int down = random_number(3);
  return random_number(2) - down;
}

// A day of the player's worker in wres_rec. False after a reported failure.
bool player_worker_day(bool cover_adequate) {
  WrestlerRecord& w = wres_rec;
  const bool at_work = trim(w.status) == "Nor" && !is_set(w.unsackable);
  // An unhappy worker without a written contract walks out, and is done with
  // the player's promotion.
  if (at_work && trim(w.contract) != "Wri" && w.morale < 20) {
    worker_reaction_mail(trim(w.name), reaction::walks_out, none_text);
    return fired_clear_up(player_fed_id);
  }
  // One under contract refuses to work for the player any more.
  if (at_work && w.behaviour < 75 && w.morale == 0) {
    w.player_opinion = 0;
    w.status = fixed_text("Hom", 3);
    worker_reaction_mail(trim(w.name), reaction::stays_home, none_text);
  }
  w.condition = static_cast<int16_t>(w.condition + random_number(cover_adequate ? 5 : 2));
  if (card_position::in_development(slot_position(player_fed_id)))
    w.morale = static_cast<int16_t>(w.morale + development_drift(w.age));
  return true;
}

}  // namespace

bool medical_cover_adequate(int workers, int medics) {
  if (workers > 55 && medics < 3) return false;
  if (workers > 30 && medics < 2) return false;
  return true;
}

}  // namespace roster_days

bool daily_morale() {
  using namespace roster_days;
  int medics = 0;
  if (!settle_staff(medics)) return true;

  if (!open_file(wres_stem)) return true;
  // Who works for the player as the day begins; only they are read whole,
  // each when his turn comes (what the day did to the workers before him
  // is in the file by then).
  int players = 0;
  std::vector<bool> player_worker(static_cast<std::size_t>(std::max(wres_count, 0)));
  const bool read = scan_records<WorkerView>(wres_stem, [&](int32_t p, const WorkerView& w) {
    player_worker[static_cast<std::size_t>(p - 1)] = w.works_for(player_fed_id);
    if (w.works_for(player_fed_id)) ++players;
  });
  if (!read) {
    report_file_error("read", raw_path(wres_file));
    close_file(wres_stem);
    return true;
  }
  const bool cover_adequate = medical_cover_adequate(players, medics);

  int32_t p = 1;
  for (; p <= wres_count; ++p) {
    const auto stored = raw_record(wres_file, p);
    if (!stored) break;
    if (!player_worker[static_cast<std::size_t>(p - 1)]) {
      if (!settle_rival_worker(p, WorkerView(*stored))) break;
      continue;
    }
    decode_into(wres_rec, *stored);
    wres_pos = p;
    const WrestlerRecord before = wres_rec;
    if (!player_worker_day(cover_adequate)) break;
    wres_rec.morale = clamp_percent(wres_rec.morale);
    wres_rec.condition = clamp_percent(wres_rec.condition);
    if (!write_if_changed(wres_stem, p, wres_rec, before)) break;
  }
  // The buffer ends on the last worker, as the day left him.
  if (p > wres_count && wres_count >= 1) read_record(wres_stem, wres_count);
  close_file(wres_stem);
  return true;
}

// ---- The 1st of the month: a falling promotion --------------------------------------

bool roster_days::declined_two_months(const PromotionRecord& promotion) {
  const int16_t standing = promotion_status(promotion.size, promotion.image);
  const int16_t last = promotion.status_history[0];
  const int16_t before = promotion.status_history[1];
  return last != -1 && last > standing && before != -1 && before > last;
}

bool monthly_performance_morale() {
  using namespace roster_days;
  std::vector<PromotionRecord> promotions;
  if (!read_all_records(promo_stem, promotions)) return true;
  std::vector<int16_t> declining;
  for (const PromotionRecord& promotion : promotions)
    if (declined_two_months(promotion)) declining.push_back(promotion.id);
  if (declining.empty()) return true;

  const bool player_declines = std::find(declining.begin(), declining.end(), player_fed_id) != declining.end();
  bool player_workers_hit = false;
  if (!open_file(wres_stem)) return true;
  for (int32_t p = 1; p <= wres_count; ++p) {
    if (!read_record(wres_stem, p)) break;
    const WrestlerRecord before = wres_rec;
    // Ten for each declining promotion he works for, however many slots it holds.
    for (int16_t fed : declining) {
      if (!works_for_fed(fed)) continue;
      const int16_t morale = wres_rec.morale;
      wres_rec.morale = static_cast<int16_t>(std::max(morale - 10, 0));
      if (fed == player_fed_id && wres_rec.morale < morale) player_workers_hit = true;
    }
    if (!write_if_changed(wres_stem, p, wres_rec, before)) break;
  }
  close_file(wres_stem);
  if (player_declines && player_workers_hit)
    add_mail("Maelis", "Our poor performance is affecting the worker's morale.", "Maelis");
  return true;
}

// ---- The 1st of the month: the development territory ---------------------------------

namespace roster_days {
namespace {

// What a booker's talent band draws: the over gain as r(over_range) less
// over_less, every other change as r(other_range) less other_less.
struct TalentBand {
  int over_range;
  int over_less;
  int other_range;
  int other_less;
};

TalentBand talent_band(int16_t talent) {
  if (talent >= 95) return {5, 0, 4, 0};
  if (talent >= 75) return {4, 0, 3, 0};
  if (talent >= 60) return {3, 1, 3, 1};
  return {2, 1, 2, 1};
}

// The booker, when the player has a territory with a booker who exists.
bool find_territory_booker(const PromotionRecord& mine, StaffRecord& booker) {
  if (trim(mine.dev_name) == none_text || mine.dev_booker == 0) return false;
  if (!open_file(staff_stem)) return false;
  const bool found = find_record_by_id(staff_stem, mine.dev_booker);
  close_file(staff_stem);
  if (found) booker = staff_rec;
  return found;
}

std::string gain_entry(std::string_view label, int gain) {
  return std::string(label) + " (" + std::to_string(gain) + (gain == 1 || gain == -1 ? " point); " : " points); ");
}

}  // namespace

DevelopmentGains draw_development_gains(const WrestlerRecord& w, int16_t talent) {
  DevelopmentGains g;
  if (talent <= 40) return g;
  const TalentBand band = talent_band(talent);
  const auto other = [&] { return static_cast<int16_t>(random_number(band.other_range) - band.other_less); };
  g.over = static_cast<int16_t>(random_number(band.over_range) - band.over_less);
  if (w.charisma < 90) g.charisma = other();
  if (w.stiff < 25) g.stiff = other();
  if (w.stiff > 75) g.stiff = static_cast<int16_t>(-other());
  if (w.brawl < 95) g.brawl = other();
  if (w.tech < 95) g.tech = other();
  if (w.speed < 95) g.speed = other();
  if (w.over + g.over > w.dev_over_cap || w.over + g.over > 100) g.over = 0;
  return g;
}

std::string improvement_text(std::string_view name, std::string_view territory, const DevelopmentGains& g) {
  const std::array<std::pair<std::string_view, int16_t>, 5> gains{{
      {"Over", g.over}, {"Brawling", g.brawl}, {"Speed", g.speed}, {"Technique", g.tech}, {"Charisma", g.charisma}}};
  std::string text = std::string(name) + " in " + std::string(territory) + " has improved in the following areas: ";
  for (const auto& [label, gain] : gains)
    if (gain == 1) text += gain_entry(label, gain);
  for (const auto& [label, gain] : gains)
    if (gain > 1) text += gain_entry(label, gain);
  if (g.stiff != 0) text += gain_entry("Stiffness", g.stiff);
  return text;
}

std::string complaint_text(int pick, std::string_view name, std::string_view territory, int16_t gender) {
  const std::string who(name);
  const std::string where(territory);
  switch (pick) {
    case 1: return who + " is unhappy about remaining in " + where + ".";
    case 2: return who + " doesn't want to remain in " + where + ".";
    case 3: return who + " wants to be promoted to the full roster.";
    case 4: return who + " feels that " + where + (gender == 0 ? " isn't helping her career much." : " isn't helping his career much.");
    default: return who + " is not happy about being stuck in " + where + ".";
  }
}

}  // namespace roster_days

bool monthly_development_areas() {
  using namespace roster_days;
  if (!read_player_fed()) return true;
  const PromotionRecord mine = promo_rec;
  StaffRecord booker;
  if (!find_territory_booker(mine, booker)) return true;
  const std::string sender = trim(booker.name);
  const std::string territory = trim(mine.dev_name);
  const bool mail_gains = gameinfo_rec.mail_dev == 0;

  if (!open_file(wres_stem)) return true;
  for (int32_t p = 1; p <= wres_count; ++p) {
    if (!read_record(wres_stem, p)) break;
    const WrestlerRecord before = wres_rec;
    WrestlerRecord& w = wres_rec;
    if (!player_development_worker()) continue;
    const std::string name = trim(w.name);
    if (is_set(w.in_development) && w.over < w.dev_over_cap) {
      const DevelopmentGains g = draw_development_gains(w, booker.talent);
      w.over = static_cast<int16_t>(w.over + g.over);
      w.charisma = static_cast<int16_t>(w.charisma + g.charisma);
      w.stiff = static_cast<int16_t>(w.stiff + g.stiff);
      w.brawl = static_cast<int16_t>(w.brawl + g.brawl);
      w.tech = static_cast<int16_t>(w.tech + g.tech);
      w.speed = static_cast<int16_t>(w.speed + g.speed);
      if (mail_gains && (g.over > 0 || g.charisma > 0 || g.stiff > 0))
        add_mail(sender, improvement_text(name, territory, g), booker.picture);
    }
    if (w.over >= w.dev_over_cap) {
      w.behaviour = static_cast<int16_t>(std::max(w.behaviour - random_number(2), 0));
      w.morale = static_cast<int16_t>(std::max(w.morale - random_number(5), 0));
      add_mail(sender, complaint_text(random_number(5), name, territory, w.gender), booker.picture);
    }
    if (!write_if_changed(wres_stem, p, w, before)) break;
  }
  close_file(wres_stem);
  return true;
}

// ---- The 1st of the month: the training camp -----------------------------------------

int roster_days::camp_class_quality(int16_t trainer_talent, int16_t facilities) {
  int quality = 3;
  if (trainer_talent >= 81 && trainer_talent <= 100) quality = 1;
  if (trainer_talent >= 61 && trainer_talent <= 80) quality = 2;
  switch (facilities) {
    case 1: return 3;                                // Poor
    case 2: return quality == 3 ? 2 : quality;       // Average
    case 4: return std::max(quality - 1, 1);         // Superb
    default: return quality;                         // None, Good
  }
}

int roster_days::camp_class_size(int16_t promotion_size) {
  switch (promotion_size) {
    case promotion_size::global: return 10;
    case promotion_size::national: return 8;
    case promotion_size::cult: return 6;
    default: return 5;
  }
}

namespace roster_days {
namespace {

// The camp's head trainer, when the camp is named and its trainer exists.
bool find_camp_trainer(const PromotionRecord& mine, StaffRecord& trainer) {
  if (mine.camp_trainer < 1 || trim(mine.camp_name) == none_text) return false;
  if (!open_file(staff_stem)) return false;
  const bool found = find_record_by_id(staff_stem, mine.camp_trainer);
  close_file(staff_stem);
  if (found) trainer = staff_rec;
  return found;
}

// The class joins the player's roster, and the head trainer says so. False
// after a reported failure.
bool graduate_class(const PromotionRecord& mine, const StaffRecord& trainer) {
  const int quality = camp_class_quality(trainer.talent, mine.camp_facilities);
  const int graduates = camp_class_size(mine.size);
  if (!open_file(wres_stem)) return false;
  bool created = true;
  for (int k = 0; created && k < graduates; ++k) {
    promo_rec = mine;
    created = create_random_rookie(quality);
  }
  close_file(wres_stem);
  if (!created) return false;
  add_mail(trim(trainer.name),
           "The " + std::to_string(graduates) + " new graduates of our training camp have now joined the full roster.",
           trainer.picture);
  return true;
}

}  // namespace
}  // namespace roster_days

bool monthly_training_camp() {
  using namespace roster_days;
  const std::string next_year = fixed_text(format_date(game_date + 366, "mmmm yy"), 12);
  const std::string last_month = format_date(game_date - 1, "mmmm yy");

  // Only the player's camp graduates: every other date stays a year ahead.
  if (!open_file(promo_stem)) return true;
  int32_t mine_at = 0;
  PromotionRecord mine;
  bool written = true;
  for (int32_t p = 1; written && p <= promo_count; ++p) {
    if (!read_record(promo_stem, p)) break;
    if (promo_rec.id == player_fed_id && mine_at == 0) {
      mine_at = p;
      mine = promo_rec;
      continue;
    }
    const PromotionRecord before = promo_rec;
    promo_rec.camp_graduation = next_year;
    written = write_if_changed(promo_stem, p, promo_rec, before);
  }
  close_file(promo_stem);
  if (!written || mine_at == 0) return true;

  StaffRecord trainer;
  const bool working = find_camp_trainer(mine, trainer);
  if (working && trim(mine.camp_graduation) == last_month && !graduate_class(mine, trainer)) return true;
  if (working && trim(mine.camp_graduation) != last_month) return true;

  // No working camp, or a class just graduated: the next class is a year away.
  const PromotionRecord before = mine;
  mine.camp_graduation = next_year;
  if (!open_file(promo_stem)) return true;
  write_if_changed(promo_stem, mine_at, mine, before);
  close_file(promo_stem);
  return true;
}
