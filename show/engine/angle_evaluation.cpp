// Rating an angle: the stable it is booked around must still have enough
// workers to appear, the crowd hears the cast's talking, the angle feeds the
// feuds between its cast, the writers cap what the angle can be, and the
// cast's overness follows the overall.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/japan.h"
#include "core/lookups.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/stables.h"
#include "core/teams.h"
#include "core/text.h"
#include "show/engine/angle_table.h"
#include "show/engine/arithmetic.h"
#include "show/engine/show_engine.h"

using namespace core;

namespace show {

namespace {

std::string segment_stable() { return trim(match_rec.stable_name); }

// Stable members who can appear: the best by overness (the first in file
// order on a tie), how many there are, and whether the stable's leader
// passes the caller's test.
struct StablePass {
  int count = 0;
  int best = -1;
  int16_t best_id = 0;
  bool leader_available = false;
};

// One pass over the open "wrestler.dat" for the stable in stb_rec. The
// leader test of the show's stable check wants him fit to appear; the turn
// on a leader keeps an injured or suspended leader.
StablePass pass_over_members(bool leader_must_be_fit) {
  StablePass pass;
  for (int32_t p = 1; p <= wres_count; ++p) {
    if (!read_record(wres_stem, p)) break;
    if (available_member()) {
      ++pass.count;
      if (wres_rec.over > pass.best) {
        pass.best = wres_rec.over;
        pass.best_id = wres_rec.id;
      }
    }
    if (wres_rec.id != 0 && wres_rec.id == stb_rec.leader) {
      const bool present = stb_member_exists(wres_rec.id) && works_for_player() && !japan_affiliation_check();
      if (present && (!leader_must_be_fit || trim(wres_rec.status) == "Nor")) pass.leader_available = true;
    }
  }
  return pass;
}

// Finds the stable of that name again and gives it a new leader.
void store_leader(const std::string& name, int16_t leader) {
  if (!open_file(stb_stem)) return;
  if (find_record<StableRecord>(stb_stem, [&](const StableRecord& s) { return trim(s.name) == name; })) {
    stb_rec.leader = leader;
    write_record(stb_stem, stb_pos);
  }
  close_file(stb_stem);
}

}  // namespace

// ---- The stable of an angle ---------------------------------------------------------

void ShowEngine::check_stable_angle(bool& verdict) {
  verdict = true;
  const std::string name = segment_stable();
  if (name == none_text || !find_stable(name)) return;
  const StablePass pass = pass_over_members(true);
  if (!pass.leader_available && pass.best >= 0) store_leader(name, pass.best_id);
  verdict = pass.count >= 3;
}

void ShowEngine::check_stable_leader() {
  const std::string name = segment_stable();
  // A stable that is gone leaves nothing to turn on.
  if (!find_stable(name)) {
    stb_rec.leader = 0;
    return;
  }
  const StablePass pass = pass_over_members(false);
  if (pass.leader_available) return;
  store_leader(name, pass.best >= 0 ? pass.best_id : int16_t{0});
  stb_rec.leader = pass.best >= 0 ? pass.best_id : int16_t{0};
}

// ---- The rating -----------------------------------------------------------------------

void ShowEngine::angle_ratings() {
  // The stable's leader and its spokesman: the member with the most charisma
  // besides the leader.
  int16_t leader = 0;
  int16_t spokesman = 0;
  const std::string stable = segment_stable();
  if (stable != none_text && find_stable(stable)) {
    leader = stb_rec.leader;
    int best = -1;
    for (int32_t p = 1; p <= wres_count; ++p) {
      if (!read_record(wres_stem, p)) break;
      const WrestlerRecord& w = wres_rec;
      if (w.id == 0 || w.id == leader || !works_for_player() || !stb_member_exists(w.id) ||
          japan_affiliation_check()) {
        continue;
      }
      if (w.charisma > best) {
        best = w.charisma;
        spokesman = w.id;
      }
    }
  }

  wear_level = 1;
  const bool feuds_open = open_file(feud_stem);
  match_quality = 0;
  match_crowd = 0;
  segment_overall = 0;

  const AngleRow* row = angle_row(match_rec.style, match_rec.match_type);
  auto cast = [&](int8_t role) -> int16_t {
    if (role == stable_leader_role) return leader;
    return match_rec.participants[static_cast<std::size_t>(role - 1)];
  };
  if (row != nullptr) {
    // A role nobody fills talks for nothing.
    int sum = 0;
    for (int8_t role : row->talkers) {
      const int16_t id = cast(role);
      if (id != 0) sum += wres_mic_value(id);
    }
    match_crowd = to_i16(sum / static_cast<int>(row->talkers.size()));

    for (const FeudStep& step : row->feud_steps) {
      const auto& r = step.roles;
      switch (step.kind) {
        case FeudStep::Kind::ambush:
          record_ambush(cast(r[0]), cast(r[1]));
          break;
        case FeudStep::Kind::lift:
          feud_crowd_lift(cast(r[0]), cast(r[1]));
          break;
        case FeudStep::Kind::heat:
          interview_feud_heat(cast(r[0]), cast(r[1]));
          break;
        case FeudStep::Kind::tag_ambush:
          record_tag_ambush(cast(r[0]), cast(r[1]), cast(r[2]), cast(r[3]));
          break;
        case FeudStep::Kind::tag_lift:
          tag_feud_crowd_lift(cast(r[0]), cast(r[1]), cast(r[2]), cast(r[3]));
          break;
      }
    }
  }

  if (match_rec.style == 1) match_crowd = clamp_rating(whole(match_crowd * 1.1));
  writing_team_cap();
  segment_overall = clamp_rating(whole(match_crowd * 0.85 + random_number(15)));

  // Overness: once per role a worker plays.
  if (row != nullptr) {
    // Only the cast, and a stable's leader and spokesman, can be moved.
    const std::span<const int16_t> roles = std::span<const int16_t>(match_rec.participants).first(6);
    const std::array<int16_t, 2> heads{row->leader ? leader : int16_t{0}, row->leader ? spokesman : int16_t{0}};
    walk_records_with_ids(wres_stem, {roles, heads}, [&](int32_t p) {
      const int16_t id = wres_rec.id;
      for (int8_t k = 1; k <= 6; ++k) {
        if (cast(k) != id) continue;
        const bool full = std::ranges::find(row->full, k) != row->full.end();
        const bool reduced = std::ranges::find(row->reduced, k) != row->reduced.end();
        if (full || reduced) {
          wres_pos = p;
          talk_overness(!full, false);
        }
      }
      if (row->leader && id == leader) {
        wres_pos = p;
        talk_overness(true, false);
      }
      if (row->leader && id == spokesman) {
        wres_pos = p;
        talk_overness(true, true);
      }
    });
  }
  if (feuds_open) close_file(feud_stem);
}

void ShowEngine::writing_team_cap() {
  std::vector<StaffRecord> staff;
  read_all_records(staff_stem, staff);
  int count = 0, total = 0, highest = 0;
  for (const StaffRecord& s : staff) {
    if (s.employer != player_fed_id || s.role != staff_role::writer) continue;
    ++count;
    total += s.talent;
    highest = std::max<int>(highest, s.talent);
  }
  // Writers who have all left since the booking leave a team worth nothing.
  const int average = count > 0 ? total / count : 0;
  const int cap = (average + highest) / 2 + 10;
  if (match_crowd > cap) {
    match_crowd = to_i16(cap);
    view.txtroad.text += " This angle would have been better if we had a better writing team. ";
  }
}

}  // namespace show
