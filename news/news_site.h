// What every news site of the internet portal shares: the frame a site opens
// and closes by, and the small pieces of wording its stories are built from.
//
// A site opens over the portal: it skins itself, loads its title picture,
// builds its whole page from the slot's files, shows itself and takes the
// portal out of use, which stays on screen behind it. Its Back gives the
// portal its input again and unloads the site. A page is built once a visit
// and nothing of it is stored.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/record_file.h"
#include "core/records.h"
#include "forms/forms.h"

namespace news_site {

// Opens `site` by the frame above; `title_picture` is the site's banner in "gfx".
void open_site(forms::Form& site, forms::Image& imgback, forms::Image& imgtitle, const std::string& title_picture,
               const std::function<void()>& build_page);

// Every record of the stem's file, read only when the slot has the file (a
// visit must not leave an empty file behind); false when it has none or it
// could not be read.
template <class Rec>
bool read_existing_file(core::Stem<Rec> s, std::vector<Rec>& all) {
  return core::file_exists(core::data_path(s.file_name)) && core::read_all_records(s, all);
}

// The player's promotion into promo_rec; false when "promos.dat" has none.
bool read_player_promotion();

// The site's Back: the portal takes input again and the site unloads.
void close_site(forms::Form& site);

// The picture path of site n's banner (1 to 5), as the portal shows it.
std::string site_banner(int n);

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

}  // namespace news_site
