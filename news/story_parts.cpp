/*
 * Implements the header's file reading and name lookups and the two scan keepers: BestWorker holds
 * a single leader, Ranking a fixed number of places whose count never changes as workers are
 * offered.
 */
#include "news/story_parts.h"

#include <algorithm>

#include "core/globals.h"
#include "core/text.h"

using namespace core;

namespace story_parts {

bool read_player_promotion() {
  if (!open_file(promo_stem)) return false;
  const bool found =
      find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; });
  close_file(promo_stem);
  return found;
}

int16_t best_ring_skill(const WrestlerRecord& w) { return std::max({w.brawl, w.tech, w.speed}); }

int16_t first_employer(const WrestlerRecord& w) {
  for (int16_t fed : w.employer) {
    if (fed != 0) return fed;
  }
  return 0;
}

std::string find_wres_name(int16_t id) {
  return find_record<WrestlerRecord>(wres_stem, [id](const WrestlerRecord& w) { return w.id == id; })
             ? trim(wres_rec.name)
             : "";
}

std::string team_or_pair_name(int16_t first, int16_t second) {
  std::vector<TeamRecord> teams;
  if (read_existing_file(team_stem, teams)) {
    for (const TeamRecord& t : teams) {
      // The first team in file order holding both workers wins; with no team file the pair's names
      // are used.
      if ((t.wres1 == first && t.wres2 == second) || (t.wres1 == second && t.wres2 == first)) return trim(t.name);
    }
  }
  return find_wres_name(first) + " \\ " + find_wres_name(second);
}

void BestWorker::offer(int s, const WrestlerRecord& w) {
  if (s <= score) return;
  score = s;
  found = true;
  id = w.id;
  age = w.age;
  gender = w.gender;
  employer = first_employer(w);
  name = trim(w.name);
}

void Ranking::offer(int score, const std::string& name) {
  for (std::size_t i = 0; i < places_.size(); ++i) {
    if (score <= places_[i].score) continue;
    places_.pop_back();
    // Dropping the last place before inserting keeps the size fixed. Example: places 50, 30, 0 and
    // an offer of 40 pass 50, beat 30 at place 1 and give 50, 40, 30.
    places_.insert(places_.begin() + static_cast<std::ptrdiff_t>(i), Place{score, name, true});
    return;
  }
}

// at throws for a place beyond the ranking's size, so three_names needs at least three places.
std::string Ranking::name(int place) const { return places_.at(static_cast<std::size_t>(place)).name; }

std::string Ranking::three_names() const { return name(0) + ", " + name(1) + " and " + name(2); }

bool Ranking::full() const {
  // A ranking of no places counts as full.
  return std::all_of(places_.begin(), places_.end(), [](const Place& p) { return p.held; });
}

}  // namespace story_parts
