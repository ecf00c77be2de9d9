/*
 * Builds the assistant's advice on a title's champion by comparing each holder's popularity (over)
 * with the title's image, and names a better-suited worker or team. opinion loads holders through
 * load_holder, which copies them out of the shared wres_rec buffer. The suggestion searches scan
 * the worker or team file, and fits_title checks whatever worker sits in wres_rec, so every caller
 * loads the candidate into that buffer first. After a search, wres_rec and wres_pos hold the last
 * record read, not the best one. A missing holder sends the title to vacant_advice, which runs the
 * same searches against the title's image with no exclusions.
 */
#include "roster/title_opinion.h"

#include <cstdlib>
#include <optional>

#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/text.h"

using namespace core;

namespace title_opinion {
namespace {

// The fallback name the searches return when nobody fits; callers compare against it to tell a
// real suggestion from none.
constexpr const char* someone_else = "someone else";
constexpr const char* line_break = "\n\r";

// The worker with that id, read into wres_rec; nothing when no worker has it.
std::optional<WrestlerRecord> load_holder(int16_t id) {
  // Id 0 means no holder. A worker file that cannot be opened is also treated as no holder.
  if (id == 0 || !open_file(wres_stem)) return std::nullopt;
  const bool found = find_record<WrestlerRecord>(wres_stem, [id](const WrestlerRecord& w) { return w.id == id; });
  close_file(wres_stem);
  if (!found) return std::nullopt;
  // Returns a copy, so later reads that overwrite wres_rec do not change the loaded holder.
  return wres_rec;
}

// The worker in wres_rec may hold the title: available, on the card, and of
// the title's weight and gender.
bool fits_title(const BeltRecord& belt) {
  const WrestlerRecord& w = wres_rec;
  // Only workers with status "Nor" qualify, so injured, suspended, rehab and home workers are
  // skipped.
  if (trim(w.status) != "Nor") return false;
  // The title flags use -1 for yes. A lightweight title needs weight "L", a women's title needs
  // gender 0, and a title with womens 0 needs gender -1; any other womens value sets no gender
  // rule.
  if (belt.lightweight == -1 && w.weight != "L") return false;
  if (belt.womens == -1 && w.gender != 0) return false;
  if (belt.womens == 0 && w.gender != -1) return false;
  // Card positions above 6, such as 7, 25, 50 or 75, cannot hold a title.
  return slot_position(player_fed_id) <= 6;
}

// A non-zero singles flag searches workers; otherwise it searches teams. Disposition "X" shuts out
// only a worker whose disposition is literally "X".
std::string vacant_advice(const BeltRecord& belt) {
  if (belt.singles != 0) {
    const std::string r = best_singles_holder(belt, belt.image, 0, "X");
    if (r != someone_else) return "Maelis: I'd give the title to " + r + ".";
    return "Maelis: It might be worth suspending the title for now - there is nobody at the right level to hold it.";
  }
  const std::string r = best_tag_team(belt, belt.image, 0, 0);
  if (r != someone_else) return "Maelis: I'd give the titles to " + r + ".";
  return "Maelis: It might be worth suspending the title for now - there are no teams who would benefit from holding "
         "it at the moment.";
}

}  // namespace

// best starts at 200, so the first candidate within 12 wins, and the strict comparison keeps the
// earlier record on a tie. For example, with target 70, candidates of 60 and then 80 are both 10
// away, so the one read first is kept.
std::string best_singles_holder(const BeltRecord& belt, int16_t target, int16_t excluded_id,
                                const std::string& excluded_disposition) {
  int best = 200;
  std::string result = someone_else;
  if (!open_file(wres_stem)) return result;
  // The loop drives the global wres_pos, so every check below reads the record just loaded into
  // wres_rec.
  for (wres_pos = 1; wres_pos <= wres_count; ++wres_pos) {
    if (!read_record(wres_stem, wres_pos)) continue;
    if (!works_for_player() || wres_rec.id == excluded_id || !fits_title(belt)) continue;
    // opinion passes the champion's own disposition here, so a replacement of the same disposition
    // (for example another heel) is skipped.
    if (slot_disposition(player_fed_id) == trim(excluded_disposition)) continue;
    const int distance = std::abs(target - wres_rec.over);
    if (distance < best && distance < 13) {
      best = distance;
      result = trim(wres_rec.name);
    }
  }
  close_file(wres_stem);
  return result;
}

std::string best_tag_team(const BeltRecord& belt, int16_t target, int16_t excluded1, int16_t excluded2) {
  int best = 200;
  std::string result = someone_else;
  if (!open_file(team_stem)) return result;
  // The count is read once, and records are then fetched by number from 1 to that count.
  const int32_t teams = team_count;
  for (int32_t t = 1; t <= teams; ++t) {
    // Only teams whose active flag is -1 are considered.
    if (!read_record(team_stem, t) || team_rec.active != -1) continue;
    const TeamRecord team = team_rec;
    int overs[2] = {0, 0};
    bool qualifies = true;
    const int16_t members[2] = {team.wres1, team.wres2};
    for (int m = 0; m < 2 && qualifies; ++m) {
      // load_holder leaves the member in wres_rec, so works_for_fed and fits_title judge that
      // member. The loop stops at the first member who fails.
      const auto member = load_holder(members[m]);
      qualifies = member && works_for_fed(player_fed_id) && member->id != excluded1 && member->id != excluded2 &&
                  fits_title(belt);
      if (qualifies) overs[m] = member->over;
    }
    if (!qualifies) continue;
    // The average is truncated. Overs of 55 and 60 average 57; with target 70 the distance is 13,
    // which is accepted because it is under 25.
    const int distance = std::abs(target - (overs[0] + overs[1]) / 2);
    if (distance < best && distance < 25) {
      best = distance;
      result = trim(team.name);
    }
  }
  close_file(team_stem);
  return result;
}

std::string opinion(const BeltRecord& belt) {
  const std::string title = trim(belt.name);
  const int image = belt.image;
  // A holder who is no longer in the file leaves the title as good as vacant.
  const auto first = load_holder(belt.holder1);
  // A holder id of 0, or one not on file, is advised on as if the title were vacant.
  if (!first) return vacant_advice(belt);
  if (belt.singles == -1) {
    const int over = first->over;
    const std::string name = trim(first->name);
    // The holder goes back into wres_rec so that slot_disposition reads his disposition, which
    // then excludes same-disposition replacements.
    wres_rec = *first;
    const std::string dispo = slot_disposition(player_fed_id);
    // The band is image plus or minus 10. With image 70, an over of 55 is not ready (65 < 70), 81
    // is far too good, and anything from 60 to 80 is a good champion.
    if (over + 10 < image || over > image + 10) {
      const std::string r = best_singles_holder(belt, belt.image, first->id, dispo);
      const std::string verdict = over + 10 < image
                                      ? name + " is not ready for a title as respected as the " + title + " title."
                                      : name + " is far too good for the " + title + " title.";
      return "Maelis: " + verdict + line_break + "I'd give it to " + r + " instead.";
    }
    return "Maelis: " + name + " makes a good " + title + " champion.";
  }
  const auto second = load_holder(belt.holder2);
  // A tag title whose second holder is missing is also treated as vacant.
  if (!second) return vacant_advice(belt);
  const int o1 = first->over, o2 = second->over;
  const int average = (o1 + o2) / 2;
  if (average + 10 < image) {
    const std::string opening = "Maelis: This team are not ready for the " + title + " titles." + line_break;
    // When both partners are under the band, a new team is suggested. When only one is, the other
    // is kept. For example, with image 70, o1 65 and o2 40, the average is 52, and o1 is kept
    // because 75 >= 70.
    if (o1 + 10 < image && o2 + 10 < image) {
      return opening + "I'd give it to " + best_tag_team(belt, belt.image, belt.holder1, belt.holder2) + " instead.";
    }
    const std::string keeper = o1 + 10 >= image ? trim(first->name) : trim(second->name);
    return opening + keeper + " might be, but with a different partner.";
  }
  // Only the average is tested for too good, so one strong partner can lift a weak one over the
  // limit.
  if (average > image + 10) {
    return "Maelis: This team are too good for the " + title + " titles. " + line_break + "I'd give it to " +
           best_tag_team(belt, belt.image, belt.holder1, belt.holder2) + " instead.";
  }
  return "Maelis: This team make good " + title + " champions.";
}

}  // namespace title_opinion
