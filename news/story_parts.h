// What the stories of the news sites are built from, without any window:
// reading the slot's files as a page does, the small pieces of wording, the
// names a story looks up and the scans that pick the workers it is about.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/record_file.h"
#include "core/records.h"

namespace story_parts {

// Every record of the stem's file, read only when the slot has the file (a
// visit must not leave an empty file behind); false when it has none or it
// could not be read.
template <class Rec>
bool read_existing_file(core::Stem<Rec> s, std::vector<Rec>& all) {
  return core::file_exists(core::data_path(s.file_name)) && core::read_all_records(s, all);
}

// The player's promotion into promo_rec; false when "promos.dat" has none.
bool read_player_promotion();

// The text of a teaser or story that has nothing to show.
inline const std::string unavailable_text = "Sorry, this article is temporarily unavailable.";

// The man's words for gender -1, the woman's for any other value.
inline const char* by_gender(int16_t gender, const char* man, const char* woman) {
  return gender == -1 ? man : woman;
}

// The highest of the worker's brawling, technical and speed skills.
int16_t best_ring_skill(const core::WrestlerRecord& w);

// The promotion a story names as a worker's employer: slot 1's, else slot
// 2's, else slot 3's; 0 for none.
int16_t first_employer(const core::WrestlerRecord& w);

// The trimmed name of the worker with that id, who is then in wres_rec;
// empty when nobody has it. It reads the open "wrestler.dat" from record 1,
// so it is never called inside a walk over the workers.
std::string find_wres_name(int16_t id);

// The name of the team of the two workers, in either order, else their two
// names joined by " \ ". Needs "wrestler.dat" open, as find_wres_name.
std::string team_or_pair_name(int16_t first, int16_t second);

// The best single worker of a scan: a score must beat the best so far, which
// starts at 0, so a score of at least 1 is needed and the worker offered
// first wins a tie. Before anyone is found the name is empty and the gender
// a woman's.
struct BestWorker {
  int score = 0;
  bool found = false;
  int16_t id = 0;
  int16_t age = 0;
  int16_t gender = 0;
  int16_t employer = 0;
  std::string name;
  void offer(int s, const core::WrestlerRecord& w);
};

// The best few workers of a scan, best first. A score takes the highest
// place whose held score it strictly exceeds, moving the workers held there
// and below one place down (the last drops out), so on a tie the earlier
// worker keeps the place. Places start empty with score 0.
class Ranking {
 public:
  explicit Ranking(int places) : places_(static_cast<std::size_t>(places)) {}
  void offer(int score, const std::string& name);
  // The name at place 0, 1, ...: empty while no worker reached it.
  std::string name(int place) const;
  // The first three places as the stories name them: "A, B and C".
  std::string three_names() const;
  bool full() const;

 private:
  struct Place {
    int score = 0;
    std::string name;
    bool held = false;
  };
  std::vector<Place> places_;
};

}  // namespace story_parts
