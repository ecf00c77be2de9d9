/*
 * Books the player's show without a screen, and builds the name lists that the booking screen
 * offers. offered_bookers and offered_crew scan the worker and staff files for the player's
 * promotion and sort the names with letter case ignored. book_by_staff first takes the booker's
 * quality. crew_pass then rewrites each player worker record it reads, working the crew and paying
 * open contracts into the promotion record, and auto_show_quality draws the rating from the crew's
 * summed popularity. Each function opens and closes its own files and works through the shared
 * wres_rec and promo_rec buffers.
 */
#include "booking/staff_booking.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "core/globals.h"
#include "core/japan.h"
#include "core/lookups.h"
#include "core/random.h"
#include "core/text.h"
#include "core/value_tables.h"
#include "simulation/day_advance.h"

using namespace core;

namespace {

// Clamps before narrowing: 102 gives 100, and -2 gives 0.
int16_t bounded_100(int value) { return static_cast<int16_t>(std::clamp(value, 0, 100)); }

// Saturates at the int32_t limits instead of wrapping when narrowing the 64-bit result.
int32_t clamped_money(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A crew worker's day of work: he has debuted, his morale and condition move.
void work_the_show() {
  wres_rec.debuted = flag_true;
  const int morale_up = random_number(3);
  const int morale_down = random_number(3);
  wres_rec.morale = bounded_100(wres_rec.morale + morale_up - morale_down);
  const int condition_up = random_number(8);
  const int condition_more = random_number(3);
  // Example: condition 50 with draws of 4 and 2 becomes 50 - 5 + 4 + 2 = 51.
  wres_rec.condition = bounded_100(wres_rec.condition - 5 + condition_up + condition_more);
}

// An open-contract worker is paid for the show out of the promotion's money,
// booked as this month's worker costs.
void pay_for_the_show(int16_t wage) {
  if (!open_file(promo_stem)) return;
  if (find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; })) {
    // The product is taken in 64 bits: a wage of 12 takes 12000 from the money and adds 12000 to
    // finance[0]'s worker costs. Without a matching promotion record nothing changes, but the file
    // is still closed.
    const int64_t amount = static_cast<int64_t>(wage) * 1000;
    promo_rec.money = clamped_money(promo_rec.money - amount);
    promo_rec.finance[0].worker_costs = clamped_money(promo_rec.finance[0].worker_costs + amount);
    write_record(promo_stem, promo_pos);
  }
  close_file(promo_stem);
}

}  // namespace

int16_t booker_quality(std::string_view booker_name) {
  const std::string wanted = trim(booker_name);
  int16_t quality = 0;
  if (open_file(wres_stem)) {
    scan_records<WorkerView>(wres_stem, [&](int32_t, const WorkerView& w) {
      if (trimmed(w.name()) == wanted) quality = w.behaviour();
    });
    close_file(wres_stem);
  }
  if (open_file(staff_stem)) {
    scan_records<StaffView>(staff_stem, [&](int32_t, const StaffView& s) {
      if (trimmed(s.name()) == wanted) quality = s.talent();
    });
    close_file(staff_stem);
  }
  // Checked after both scans, so the assistant's 85 overrides any record of the same name.
  if (wanted == assistant_booker) quality = 85;
  return quality;
}

int32_t auto_show_quality(int32_t over_sum, int32_t quality) {
  // Int rounds down, also for a negative sum.
  int32_t r = (over_sum >= 0 ? over_sum / 10 : -((-over_sum + 9) / 10)) - 18;
  // A quality of 60 or less adds nothing and draws nothing, so the number of draws depends on
  // quality and difficulty.
  if (quality >= 61 && quality <= 70) r += random_number(5);
  if (quality >= 71 && quality <= 80) r += random_number(10);
  if (quality >= 81 && quality <= 100) r += random_number(15);
  // Difficulty 1 and 2 raise the score, 3 and 4 lower it, and any other value leaves it unchanged.
  switch (difficulty) {
    case 1:
      r += random_number(10);
      break;
    case 2:
      r += random_number(5);
      break;
    case 3:
      r -= random_number(5);
      break;
    case 4:
      r -= random_number(10);
      break;
    default:
      break;
  }
  // The floor of 0 and the cap of 90 both come before the production penalty.
  if (r < 0) r = 0;
  if (r > 70) r -= random_number(5);
  if (r > 90) r = 90;
  // The penalty is taken only when read_player_fed succeeds, and it comes from promo_rec's size
  // and production.
  if (read_player_fed()) r -= core::production_penalty(promo_rec.size, promo_rec.production);
  return r;
}

std::string show_quality_text(int32_t quality) {
  // Example: 7 gives "Show quality :  7" and -3 gives "Show quality : -3", so digits line up.
  return "Show quality : " + std::string(quality >= 0 ? " " : "") + std::to_string(quality);
}

// ---- The booking without its screen ------------------------------------------------

namespace {

// Sorted as the screen's lists sort: letter case ignored, equal names in the
// order they came.
void sort_as_listed(std::vector<std::string>& names) {
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return to_lower(a) < to_lower(b); });
}

bool named_in(const std::vector<std::string>& names, const std::string& name) {
  return std::any_of(names.begin(), names.end(), [&name](const std::string& n) { return trim(n) == name; });
}

// Works the crew and pays the open contracts; the others on open contracts
// think less of the player for being left out. Returns the crew's popularity.
int32_t crew_pass(const std::vector<std::string>& crew) {
  int32_t over_sum = 0;
  // If the worker file cannot be opened, nobody works, nobody is paid and the popularity sum is 0.
  if (!open_file(wres_stem)) return 0;
  // Only the player's workers are read whole.
  scan_records<WorkerView>(wres_stem, [&](int32_t p, const WorkerView& w) {
    if (!w.works_for(player_fed_id) || !read_record(wres_stem, p)) return;
    const std::string contract = trim(wres_rec.contract);
    // Every crew member adds his over, whatever his contract. Only "Wri" and "Opn" workers work
    // the show, and only "Opn" workers are paid and gain 3 opinion.
    if (named_in(crew, trim(wres_rec.name))) {
      over_sum += wres_rec.over;
      if (contract == "Wri") {
        work_the_show();
      } else if (contract == "Opn") {
        wres_rec.player_opinion = bounded_100(wres_rec.player_opinion + 3);
        work_the_show();
        pay_for_the_show(wres_rec.wage);
      }
    } else if (contract == "Opn") {
      wres_rec.player_opinion = bounded_100(wres_rec.player_opinion - 1);
    }
    write_record(wres_stem, p);
  });
  close_file(wres_stem);
  return over_sum;
}

}  // namespace

std::vector<std::string> offered_bookers() {
  // The assistant comes first and is present even when neither file opens; a name found in both
  // files appears twice.
  std::vector<std::string> names{std::string(assistant_booker)};
  if (open_file(wres_stem)) {
    scan_records<WorkerView>(wres_stem, [&](int32_t, const WorkerView& w) {
      if (!w.works_for(player_fed_id) || w.booker() == 0) return;
      if (w.status() == "Nor" || w.status() == "Inj") names.push_back(trim(w.name()));
    });
    close_file(wres_stem);
  }
  if (open_file(staff_stem)) {
    scan_records<StaffView>(staff_stem, [&](int32_t, const StaffView& s) {
      if (s.employer() == player_fed_id && s.booker() != 0) names.push_back(trim(s.name()));
    });
    close_file(staff_stem);
  }
  sort_as_listed(names);
  return names;
}

std::vector<std::string> offered_crew(std::string_view split) {
  const std::string wanted = trim(split);
  std::vector<std::string> names;
  if (!open_file(wres_stem)) return names;
  // Only the player's workers on the card are read whole.
  scan_records<WorkerView>(wres_stem, [&](int32_t p, const WorkerView& w) {
    // The status must be exactly "Nor", so injured workers are offered as bookers but not as crew.
    if (!w.works_for(player_fed_id) || w.status() != "Nor") return;
    if (w.position_at(player_fed_id) >= card_position::development_deal || !read_record(wres_stem, p)) return;
    // With "All", the split comparison always passes; no worker is listed while
    // japan_affiliation_check() returns true.
    if (!japan_affiliation_check() && (wanted == "All" || wanted == trim(slot_split(player_fed_id))))
      names.push_back(trim(wres_rec.name));
  });
  close_file(wres_stem);
  sort_as_listed(names);
  return names;
}

int32_t book_by_staff(std::string_view booker, const std::vector<std::string>& crew) {
  // Quality is read before crew_pass writes the worker file. show_rating gets the value narrowed
  // to the int16_t range, while the caller gets it unclamped.
  const int32_t quality = booker_quality(booker);
  const int32_t over_sum = crew_pass(crew);
  const int32_t show_quality = auto_show_quality(over_sum, quality);
  show_rating = static_cast<int16_t>(std::clamp(show_quality, -32768, 32767));
  return show_quality;
}
