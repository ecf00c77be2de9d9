/*
 * Applies the lasting effects of the angle segment in match_rec to the files: manager changes,
 * stable membership, title holders and title suspension. Worker and stable writes go through a
 * Journal, which keeps each record as it was before a successful write. undo rewrites those
 * records in reverse, so a multi-step effect either fully lands or is rolled back. The public
 * single-step functions run one routine inside whole, while angle_effects shares one journal
 * across the steps chosen by segment category and type. Title writes are not journaled. The worker
 * file is read and written here without being opened, whereas the stable and title files are
 * opened and closed around each use.
 */
#include "show/engine/angle_effects.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/stables.h"
#include "core/teams.h"
#include "core/text.h"

using namespace core;

namespace show {

namespace {

// Cast numbers start at 1, so cast(1) is the first participant.
int16_t cast(int k) { return match_rec.participants[static_cast<std::size_t>(k - 1)]; }

// The records an angle's steps have written, as they were before, so that a
// failed write can put them back.
class Journal {
 public:
  // keep is called only after a write succeeds, so undo rewrites only records that really changed.
  void keep(int32_t pos, const WrestlerRecord& before) { workers_.emplace_back(pos, before); }
  void keep(int32_t pos, const StableRecord& before) { stables_.emplace_back(pos, before); }
  // Going in reverse means a record kept twice ends at its earliest state. Clearing afterwards
  // makes a second undo do nothing.
  void undo() {
    for (auto it = workers_.rbegin(); it != workers_.rend(); ++it) {
      wres_rec = it->second;
      write_record(wres_stem, it->first);
    }
    if (!stables_.empty() && open_file(stb_stem)) {
      for (auto it = stables_.rbegin(); it != stables_.rend(); ++it) {
        stb_rec = it->second;
        write_record(stb_stem, it->first);
      }
      close_file(stb_stem);
    }
    workers_.clear();
    stables_.clear();
  }

 private:
  std::vector<std::pair<int32_t, WrestlerRecord>> workers_;
  std::vector<std::pair<int32_t, StableRecord>> stables_;
};

// Runs one routine as a whole: what it wrote goes back when it fails.
bool whole(const std::function<bool(Journal&)>& step) {
  Journal journal;
  const bool written = step(journal);
  // On failure every write made by the step is reverted. A step that reports success keeps its
  // writes.
  if (!written) journal.undo();
  return written;
}

// The worker in wres_rec gets the manager in each slot of the player's
// promotion; true when that changed anything.
bool give_manager(int16_t manager) {
  bool changed = false;
  // Each slot employed by the player's promotion gets the manager; slots with other employers are
  // left alone.
  for (std::size_t n = 0; n < wres_rec.employer.size(); ++n) {
    if (wres_rec.employer[n] != player_fed_id || wres_rec.manager[n] == manager) continue;
    wres_rec.manager[n] = manager;
    changed = true;
  }
  return changed;
}

bool set_manager_in(Journal& journal, int16_t worker, int16_t manager) {
  // Id 0 is nobody, even where a blank record carries it.
  if (worker == 0 || !find_wres(worker)) return true;
  // The position and a copy of the record are taken before the change, for the journal entry.
  const int32_t pos = wres_pos;
  const WrestlerRecord before = wres_rec;
  // An unchanged worker is neither written nor journaled.
  if (!give_manager(manager)) return true;
  if (!write_record(wres_stem, pos)) return false;
  journal.keep(pos, before);
  return true;
}

bool set_stable_manager_in(Journal& journal, int16_t manager, const std::string& stable) {
  // Failing to open the stable file is a failure, but a stable that is not found counts as success
  // with nothing done.
  if (!open_file(stb_stem)) return false;
  const std::string wanted = trim(stable);
  const bool found = find_record<StableRecord>(stb_stem, [&](const StableRecord& s) { return trim(s.name) == wanted; });
  close_file(stb_stem);
  if (!found) return true;
  // A read failure ends the scan early without counting as a failure.
  for (int32_t p = 1; p <= wres_count; ++p) {
    if (!read_record(wres_stem, p)) break;
    const int16_t id = wres_rec.id;
    // A free member place holds 0, which is nobody; nor does the manager
    // manage himself.
    if (id == 0 || id == manager || !works_for_player() || !stb_member_exists(id)) continue;
    // Members who already have a manager in the player's promotion keep that manager.
    if (slot_manager(player_fed_id) != 0) continue;
    const WrestlerRecord before = wres_rec;
    if (!give_manager(manager)) continue;
    if (!write_record(wres_stem, p)) return false;
    journal.keep(p, before);
  }
  return true;
}

// The named stable's member list changed by `change`, written back when it
// changed.
bool change_stable(Journal& journal, const std::string& stable, const std::function<void()>& change) {
  if (!open_file(stb_stem)) return false;
  const std::string wanted = trim(stable);
  bool written = true;
  if (find_record<StableRecord>(stb_stem, [&](const StableRecord& s) { return trim(s.name) == wanted; })) {
    const StableRecord before = stb_rec;
    change();
    // Only a change to the member list is written. For example, joining an existing member leaves
    // the list equal, so nothing is written.
    if (stb_rec.members != before.members) {
      written = write_record(stb_stem, stb_pos);
      if (written) journal.keep(stb_pos, before);
    }
  }
  close_file(stb_stem);
  return written;
}

bool join_stable_in(Journal& journal, int16_t worker, const std::string& stable) {
  return change_stable(journal, stable, [worker] {
    // Somebody already in the stable does not take a second place; a full
    // stable takes nobody.
    if (worker != 0 && !stb_member_exists(worker)) add_to_stb(worker);
  });
}

bool leave_stable_in(Journal& journal, int16_t worker, const std::string& stable) {
  return change_stable(journal, stable, [worker] {
    // A worker who is not in the list leaves it unchanged, and therefore unwritten.
    if (worker != 0) remove_from_stb(worker);
  });
}

// The player's title of the segment's name into belt_rec ("belt.dat" open).
bool find_segment_title() {
  const std::string wanted = trim(match_rec.title_name);
  // A title of another promotion with the same name is ignored.
  return find_record<BeltRecord>(
      belt_stem, [&](const BeltRecord& b) { return trim(b.name) == wanted && b.fed_id == player_fed_id; });
}

// When true, wres_rec holds that worker.
bool on_file(int16_t id) { return id != 0 && find_wres(id); }

}  // namespace

bool angle_title_change(ShowEngine& show, int16_t holder1, int16_t holder2) {
  if (!open_file(belt_stem)) return false;
  bool written = true;
  // A holder1 of 0 vacates the title. A title that is already vacant, or not found, is left alone
  // and counts as success.
  if (find_segment_title() && (holder1 != 0 || belt_rec.holder1 != 0)) {
    // The belt's position is taken before the worker lookups, and the write goes to this position.
    const int32_t pos = belt_pos;
    const bool singles = belt_rec.singles != 0;
    // A champion who is not on file is nobody's to crown: the title stays as
    // it is.
    std::string holder(vacant_holder);
    bool known = true;
    if (holder1 != 0 && singles) {
      known = on_file(holder1);
      if (known) holder = trim(wres_rec.name);
    } else if (holder1 != 0) {
      // A tag title needs both new holders on file; holder2 is ignored for a singles title.
      known = on_file(holder1) && on_file(holder2);
      if (known) holder = team_name(holder1, holder2);
    }
    if (known) {
      // Runs before the holders are replaced, while belt_rec still names the old champions.
      show.set_belt_stats();
      belt_rec.holder1 = holder1;
      if (!singles) belt_rec.holder2 = holder2;
      // The new holder's name, or the vacant name, goes into the first history entry through
      // fixed_text at width 25.
      belt_rec.history[0].holder_name = fixed_text(holder, 25);
      written = write_record(belt_stem, pos);
    }
  }
  close_file(belt_stem);
  return written;
}

bool set_title_active(int16_t suspended) {
  if (!open_file(belt_stem)) return false;
  bool written = true;
  // Writing only when the flag differs avoids rewriting an unchanged title.
  if (find_segment_title() && belt_rec.suspended != suspended) {
    belt_rec.suspended = suspended;
    written = write_record(belt_stem, belt_pos);
  }
  close_file(belt_stem);
  return written;
}

bool set_manager(int16_t worker, int16_t manager) {
  return whole([&](Journal& j) { return set_manager_in(j, worker, manager); });
}

bool set_stable_manager(int16_t manager, const std::string& stable) {
  return whole([&](Journal& j) { return set_stable_manager_in(j, manager, stable); });
}

bool join_stable(int16_t worker, const std::string& stable) {
  return whole([&](Journal& j) { return join_stable_in(j, worker, stable); });
}

bool leave_stable(int16_t worker, const std::string& stable) {
  return whole([&](Journal& j) { return leave_stable_in(j, worker, stable); });
}

// Only the first matching category and type branch runs. Its steps share one journal, so a failure
// reverts every worker and stable write of this angle.
void angle_effects(ShowEngine& show) {
  const int16_t category = match_rec.style, type = match_rec.match_type;
  auto is = [&](int16_t c, std::initializer_list<int16_t> types) {
    return category == c && std::find(types.begin(), types.end(), type) != types.end();
  };
  const int16_t c1 = cast(1), c2 = cast(2), c3 = cast(3);
  const std::string stable = match_rec.stable_name;
  Journal journal;
  auto manager = [&](int16_t worker, int16_t m) { return set_manager_in(journal, worker, m); };
  auto join = [&](int16_t worker) { return join_stable_in(journal, worker, stable); };
  auto leave = [&](int16_t worker) { return leave_stable_in(journal, worker, stable); };

  bool written = true;
  if (is(1, {7}) || is(4, {6})) {
    // For example, category 1 type 7 makes the second participant the first's manager.
    written = manager(c1, c2);
  } else if (is(1, {15}) || is(4, {10})) {
    // The && stops at the first failed step, and the undo below reverts whatever the earlier step
    // wrote.
    written = manager(c1, c3) && manager(c2, c3);
  } else if (is(1, {17}) || is(4, {26}) || is(6, {6})) {
    // The roles are reversed here: the first participant becomes the manager.
    written = manager(c2, c1);
  } else if (is(1, {18}) || is(6, {7})) {
    written = manager(c2, c1) && manager(c3, c1);
  } else if (is(4, {27})) {
    // The manager stands up to the heel, who is left without one.
    written = manager(c2, 0);
  } else if (is(1, {22})) {
    // Members of the segment's stable who have no manager in the player's promotion get the first
    // participant.
    written = set_stable_manager_in(journal, c1, stable);
  } else if (is(1, {8}) || is(4, {7, 24}) || is(7, {6, 25})) {
    written = join(c1);
  } else if (is(1, {16}) || is(4, {11}) || is(7, {7, 27})) {
    written = join(c1) && join(c2);
  } else if (is(4, {14})) {
    written = leave(c1);
  } else if (is(4, {15})) {
    written = leave(c1) && leave(c2);
  } else if (is(2, {11, 12})) {
    // Holder 0 vacates the segment's title.
    written = angle_title_change(show, 0, 0);
  } else if (is(2, {13})) {
    // On a tag title this changes nothing, because holder 0 is never on file.
    written = angle_title_change(show, c2, 0);
  } else if (is(2, {14})) {
    written = angle_title_change(show, c2, c3);
  } else if (is(12, {20})) {
    written = angle_title_change(show, c1, c2);
  } else if (is(2, {57})) {
    // 0 makes the title active again; flag_true suspends it.
    written = set_title_active(0);
  } else if (is(2, {58})) {
    written = set_title_active(flag_true);
  }
  if (!written) journal.undo();
}

}  // namespace show
