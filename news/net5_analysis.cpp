// The first writer's column: a profile of the promotion the page drew on
// opening, from its owner and money to its key workers and its rank.
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/lookups.h"
#include "core/text.h"
#include "news/net5_columns.h"
#include "news/story_parts.h"

using namespace core;

namespace net5_analysis {

const std::string column_name = "Quayle Hunting";

// Each word ends in a space for the caller's "level". An unknown size yields "", leaving "a
// level".
std::string size_word(int16_t size) {
  switch (size) {
    case 1:
      return "global ";
    case 2:
      return "national ";
    case 3:
      return "cult ";
    case 4:
      return "regional ";
    case 5:
      return "small ";
    case 6:
      return "backyard ";
    default:
      return "";
  }
}

// Bands: 0–29, 30–64, 65–88, and 89 or more. A negative risk gives no word, so the text reads "a
// type of show".
std::string risk_word(int16_t risk) {
  if (risk < 0) return "";
  if (risk <= 29) return "very conservative ";
  if (risk <= 64) return "family oriented ";
  if (risk <= 88) return "relatively risky ";
  return "extremely risky ";
}

// Size 2 with image 40 gives 440. Each smaller size number adds 100.
int status(const PromotionRecord& p) { return (6 - p.size) * 100 + p.image; }

// The player after his breakaway, else the promotion's first owner on the
// staff, else its board.
std::string owner_of(const PromotionRecord& fed, const std::vector<StaffRecord>& staff) {
  // Once the breakaway is done, the player owns their own promotion whatever the staff file says.
  // Otherwise the first staff member of this promotion with role 1 in file order is taken. Empty
  // means no owner was found.
  if (gameinfo_rec.breakaway_done != 0 && fed.id == player_fed_id) return trim(player_name);
  for (const StaffRecord& s : staff) {
    if (s.employer == fed.id && s.role == 1) return trim(s.name);
  }
  return "";
}

// The promotion's adult workers: how many, the most talented and the most over.
struct KeyWorkers {
  int roster = 0;
  int best_talent = 0, best_over = 0;
  // none_text marks "no one found yet"; key_worker_text tests for it.
  std::string talented{none_text}, over{none_text};
};

KeyWorkers key_workers(int16_t fed) {
  KeyWorkers key;
  std::vector<WrestlerRecord> workers;
  story_parts::read_existing_file(wres_stem, workers);
  for (const WrestlerRecord& w : workers) {
    if (w.age < 18) continue;
    bool employed = false;
    // A worker counts if any of their employer entries is this promotion.
    for (int16_t e : w.employer) employed = employed || e == fed;
    if (!employed) continue;
    ++key.roster;
    // Ring skill weighs 3 and charisma 2, so best skill 80 with charisma 60 gives 360. Strict
    // comparisons keep the earlier worker on ties, and a score of 0 never replaces none_text.
    const int talent = 3 * story_parts::best_ring_skill(w) + 2 * w.charisma;
    if (talent > key.best_talent) {
      key.best_talent = talent;
      key.talented = trim(w.name);
    }
    if (w.over > key.best_over) {
      key.best_over = w.over;
      key.over = trim(w.name);
    }
  }
  return key;
}

std::string key_worker_text(const KeyWorkers& key) {
  const bool no_talent = key.talented == none_text, no_over = key.over == none_text;
  // Neither pick was made, which happens with no adult workers at all.
  if (no_talent && no_over) return "They currently have an empty roster, but are looking to hire new people this week. ";
  // With only one pick found, the key-worker sentence is left out entirely.
  if (no_talent || no_over) return "";
  if (key.talented == key.over) {
    return "Their star player is " + key.talented + ", who is both their most over and most " +
           "talented performer. Of course, they run the risk that if they lose " + key.talented +
           " - either to injury or a rival - the " +
           "entire promotion would be shaken, and may not even survive such a high profile loss. ";
  }
  return "Two of their most key assets are " + key.talented + ", who is the most talented performer on " +
         "the roster, and " + key.over + ", their most bankable star in terms of drawing power. ";
}

}  // namespace net5_analysis

namespace net5 {

Column analysis_column(const ColumnTopics& topics) {
  using namespace net5_analysis;
  // The column is titled after the first columnist. The story stays empty unless a promotion is
  // found.
  Column column{columnist_names[0] + " --- " + column_name, ""};

  std::vector<PromotionRecord> feds;
  story_parts::read_existing_file(promo_stem, feds);
  const PromotionRecord* found = nullptr;
  for (const PromotionRecord& p : feds) {
    if (p.id == topics.analysis_fed) {
      found = &p;
      break;
    }
  }
  // No promotion at all (an empty "promos.dat"): nothing to profile.
  if (found == nullptr || topics.analysis_fed == 0) return column;
  const PromotionRecord& fed = *found;
  const std::string initials = trim(fed.initials);

  std::string& story = column.story;
  story = "In this column i'm going to be taking a look at " + initials + " (" + trim(fed.name) +
          "). Currently trading at a ";
  story += size_word(fed.size) + "level, and run by ";

  std::vector<StaffRecord> staff;
  story_parts::read_existing_file(staff_stem, staff);
  const std::string owner = owner_of(fed, staff);
  // Without a named owner, the text credits a board of directors.
  story += owner.empty() ? "a board of directors, " : owner + ", ";

  // Zero money still counts as healthy.
  story += fed.money >= 0 ? "they are said to be financially healthy. "
                          : "they are said to be losing money on a monthly basis. ";
  story += "Currently they are charging $" + std::to_string(fed.price_large) + " for what is " + "described as a " +
           risk_word(fed.risk) + "type of show. ";

  const KeyWorkers key = key_workers(fed.id);
  story += key_worker_text(key);

  int staff_count = 0;
  // Role 1 is counted as the owner in owner_of, so it is left out of the staff total.
  for (const StaffRecord& s : staff) staff_count += s.employer == fed.id && s.role != 1 ? 1 : 0;
  std::vector<TvShowRecord> shows;
  story_parts::read_existing_file(tv_stem, shows);
  int tv_count = 0;
  for (const TvShowRecord& t : shows) tv_count += t.fed_id == fed.id ? 1 : 0;
  story += "In total, " + initials + " have " + std::to_string(key.roster) + " workers on their roster, " +
           std::to_string(staff_count) + " staff members, and " + std::to_string(tv_count) + " TV show" +
           (tv_count == 1 ? ". " : "s. ");

  const int own_status = status(fed);
  int rank = 1;
  // The rank is 1 plus the number of other promotions with a strictly higher status, so equal
  // promotions share a rank. Statuses 450, 450 and 300 rank 1, 1 and 3.
  for (const PromotionRecord& p : feds) rank += p.id != fed.id && status(p) > own_status ? 1 : 0;
  story += "They are the number " + std::to_string(rank) + " promotion in North America. ";
  return column;
}

}  // namespace net5

