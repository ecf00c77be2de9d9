/*
 * Turns the rival office's rules into answers from fixed tables, and carries out the steps of a
 * takeover or a corporate destruction one file at a time. Worker steps go through
 * change_fed_workers. It reads each wrestler record into wres_rec, lets the step edit the rival's
 * workers there, and writes each one back. Staff steps go through make_staff_redundant, which
 * loads the whole staff file, runs the departure clean-up on the rival's staff and rewrites every
 * record. Each step stops at its first failure and returns false, and records already written stay
 * written.
 */
#include "rivals/rival_deals.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/departures.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/text.h"

using namespace core;

namespace rival_deals {

namespace {

constexpr const char* line_break = "\n\r";
constexpr int war_image_floor = 11;
// Both images must be 11 or more and must differ by less than 39: beside an image of 50, an image
// of 88 is at war and 89 is not.
constexpr int war_image_gap = 39;
constexpr int16_t redundancy_morale = 20;
constexpr int16_t takeover_morale_floor = 10;

struct DebtLimit {
  int16_t size;
  int32_t limit;
};
constexpr std::array<DebtLimit, 6> debt_limits{{
    {1, -5'000'000},
    {2, -3'000'000},
    {3, -1'500'000},
    {4, -750'000},
    {5, -500'000},
    {6, -10'000},
}};

// A band of the takeover table: above `over` the worker gets `position`.
struct Band {
  int16_t over;
  int16_t position;
};
struct PositionRow {
  int16_t size;
  int16_t fallback;
  std::vector<Band> bands;  // rising thresholds
};
const std::vector<PositionRow>& position_rows() {
  static const std::vector<PositionRow> rows = {
      {1, 6, {{20, 5}, {40, 4}, {60, 3}, {80, 2}, {90, 1}}},
      {2, 6, {{20, 5}, {40, 4}, {55, 3}, {70, 2}, {80, 1}}},
      {3, 6, {{10, 5}, {20, 4}, {40, 3}, {50, 2}, {65, 1}}},
      {4, 6, {{10, 5}, {20, 4}, {35, 3}, {45, 2}, {55, 1}}},
      {5, 5, {{5, 4}, {10, 3}, {20, 2}, {35, 1}}},
      {6, 3, {{10, 2}, {25, 1}}},
  };
  return rows;
}

// Empties every employer slot of the worker in wres_rec that holds `fed_id`.
void leave_fed(int16_t fed_id) {
  for (std::size_t k = 0; k < 3; ++k) {
    if (wres_rec.employer[k] != fed_id) continue;
    wres_rec.employer[k] = 0;
    wres_rec.split[k] = fixed_text("None", 10);
    wres_rec.manager[k] = 0;
  }
}

// Runs `change` on every worker of `fed_id` in wres_rec and writes him back.
bool change_fed_workers(int16_t fed_id, const std::function<void()>& change) {
  if (!open_file(wres_stem)) return false;
  bool written = true;
  // A failed write clears `written` and ends the loop, and the file is still closed below.
  for (int32_t p = 1; written && p <= wres_count; ++p) {
    if (!read_record(wres_stem, p)) {
      report_file_error("read", data_path(wres_stem.file_name));
      written = false;
      break;
    }
    if (!works_for_fed(fed_id)) continue;
    change();
    written = write_record(wres_stem, p);
  }
  close_file(wres_stem);
  return written;
}

}  // namespace

std::string competitive_status(const PromotionRecord& fed, const std::vector<StatusEntry>& snapshot) {
  const std::string initials = trim(fed.initials);
  const std::string at_peace = "Maelis: '" + initials + " are not currently at war with anyone.'";
  // Tested before the image floor, so a promotion of size 3 or more gets this line whatever its
  // image.
  if (fed.size > 2) return "Maelis: '" + initials + " are not big enough to be at war with other promotions yet.'";
  if (fed.image < war_image_floor) return at_peace;
  std::string wars;
  for (const StatusEntry& other : snapshot) {
    if (other.size != fed.size || other.id == fed.id || other.image < war_image_floor) continue;
    if (other.image + war_image_gap > fed.image && other.image < fed.image + war_image_gap)
      wars += other.initials + line_break;
  }
  // Only here does the at-peace text end with a line break; the early return above has none.
  if (wars.empty()) return at_peace + line_break;
  return "Maelis: '" + initials + " are currently at war with...'" + line_break + line_break + wars;
}

std::string reputation_sentence(int16_t preference) {
  static const std::array<const char*, 8> sentences = {
      " does not have a definitive style.",
      " tends to hire lots of brawlers.",
      " prefers a high-flying wrestling product.",
      " likes to build around technical wrestlers.",
      " puts storylines and showmanship ahead of pure wrestling.",
      " is known to build promotions around glamour and showgirls.",
      " is an old-school style promoter.",
      " wants to build a mixed martial arts \\ wrestling hybrid promotion.",
  };
  if (preference < 0 || preference >= static_cast<int16_t>(sentences.size())) return "";
  return sentences[static_cast<std::size_t>(preference)];
}

int32_t takeover_debt_limit(int16_t size) {
  for (const DebtLimit& row : debt_limits)
    if (row.size == size) return row.limit;
  return 0;
}

// A rival whose size number is below the player's never accepts. In the same size, the player's
// image must beat the rival's by more than 30. A rival at most one size number above the player's
// must have money of 0 or less. Two or more sizes apart, only the 1,000,000 cap applies: with the
// player at size 3, a rival of size 5 with 800,000 accepts.
bool accepts_gift(const PromotionRecord& rival, int16_t player_size, int16_t player_image) {
  if (rival.size < player_size) return false;
  if (rival.size == player_size && rival.image + 30 >= player_image) return false;
  if (rival.size - 1 <= player_size && rival.money > 0) return false;
  return rival.money <= 1'000'000;
}

// Each band whose threshold `over` strictly exceeds replaces the position, so the last band passed
// wins and the fallback holds up to the first threshold. At size 2, an over of 60 passes 20, 40
// and 55 and gets 3; an over of exactly 20 keeps 6. A size with no row gets 6.
int16_t takeover_card_position(int16_t player_size, int16_t over) {
  for (const PositionRow& row : position_rows()) {
    if (row.size != player_size) continue;
    int16_t position = row.fallback;
    for (const Band& band : row.bands)
      if (over > band.over) position = band.position;
    return position;
  }
  return 6;
}

bool take_over_workers(int16_t fed_id, int16_t player_size) {
  // The rival's managers who already worked for the player, not as his
  // managers: their clients come over too, and find no manager in them.
  std::vector<int16_t> not_managing;
  const bool moved = change_fed_workers(fed_id, [&] {
    if (works_for_fed(player_fed_id) && manages_at(wres_rec, fed_id) && !manages_at(wres_rec, player_fed_id))
      not_managing.push_back(wres_rec.id);
    if (!works_for_fed(player_fed_id)) {
      wres_rec.unsackable = 0;
      wres_rec.creative_control = 0;
      wres_rec.contract = "Opn";
      wres_rec.morale = std::max(wres_rec.morale, takeover_morale_floor);
      // Every rival slot becomes the player's before slot_position below reads the player's slot.
      std::replace(wres_rec.employer.begin(), wres_rec.employer.end(), fed_id, player_fed_id);
      wres_rec.contract_months = 0;
      wres_rec.turn_prepared = 0;
      wres_rec.debuted = 0;
      const int16_t held = slot_position(player_fed_id);
      if (held != card_position::manager && held != card_position::non_wrestler) {
        const int16_t position = takeover_card_position(player_size, wres_rec.over);
        for (std::size_t k = 0; k < 3; ++k)
          if (wres_rec.employer[k] == player_fed_id) wres_rec.position[k] = position;
      }
    }
    // Already the player's as well: only the rival's slots go.
    if (works_for_fed(fed_id) && works_for_fed(player_fed_id)) leave_fed(fed_id);
  });
  if (!moved) return false;
  // Runs after the pass, once the wrestler file is closed; the first failed release ends the step
  // before the staff are touched.
  for (int16_t manager : not_managing) {
    if (!release_clients(manager, fed_id) || !release_clients(manager, player_fed_id)) return false;
  }
  return make_staff_redundant(fed_id);
}

bool make_redundant(int16_t fed_id) {
  const bool ended = change_fed_workers(fed_id, [&] {
    wres_rec.contract_months = 0;
    wres_rec.unsackable = 0;
    if (trim(wres_rec.contract) == "Wri") wres_rec.contract = "Opn";
    leave_fed(fed_id);
    if (std::all_of(wres_rec.employer.begin(), wres_rec.employer.end(), [](int16_t e) { return e == 0; }))
      wres_rec.contract = "Non";
    // Subtracted in int and floored at 0: morale 15 becomes 0, and 50 becomes 30.
    wres_rec.morale = static_cast<int16_t>(std::max(0, wres_rec.morale - redundancy_morale));
  });
  return ended && make_staff_redundant(fed_id);
}

bool make_staff_redundant(int16_t fed_id) {
  std::vector<StaffRecord> all;
  // The whole file is loaded first, so a failed clear-up returns before any staff record is
  // written.
  if (!read_all_records(staff_stem, all)) return false;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].employer != fed_id) continue;
    // staff_fired_clear_up works on the global staff_rec, so each record passes through it and is
    // copied back.
    staff_rec = all[i];
    if (!staff_fired_clear_up()) return false;
    all[i] = staff_rec;
  }
  if (!open_file(staff_stem)) return false;
  bool written = true;
  for (std::size_t i = 0; written && i < all.size(); ++i) {
    staff_rec = all[i];
    written = write_record(staff_stem, static_cast<int32_t>(i) + 1);
  }
  close_file(staff_stem);
  return written;
}

bool take_over_belts_and_stables(int16_t fed_id) {
  const auto to_player = [fed_id](auto& rec) {
    if (rec.fed_id != fed_id) return false;
    rec.fed_id = player_fed_id;
    return true;
  };
  return update_records<BeltRecord>(belt_stem, to_player) && update_records<StableRecord>(stb_stem, to_player);
}

bool change_goodwill(int change) {
  if (!open_file(gameinfo_stem)) return false;
  bool written = read_record(gameinfo_stem, 1);
  if (written) {
    // Clamped in int before narrowing: goodwill 5 with -10 gives 0, and 95 with 10 gives 100.
    gameinfo_rec.goodwill = static_cast<int16_t>(std::clamp(gameinfo_rec.goodwill + change, 0, 100));
    written = write_record(gameinfo_stem, 1);
  } else {
    report_file_error("read", data_path(gameinfo_stem.file_name));
  }
  close_file(gameinfo_stem);
  return written;
}

}  // namespace rival_deals
