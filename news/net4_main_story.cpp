// The main story of the player's own site. It follows the data, never a
// random draw.
#include <functional>
#include <vector>

#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/text.h"
#include "news/net4_stories.h"
#include "news/story_parts.h"

using namespace core;

namespace {

// Each form carries its own trailing space, so the story text joins it straight onto the next word
// with no space of its own.
struct Pronouns {
  const char* he;
  const char* his;
  const char* him;
};

// Only a gender of -1 gives the male forms; every other value, including 0, gives the female ones.
Pronouns pronouns(int16_t gender) {
  return gender == -1 ? Pronouns{"he ", "his ", "him "} : Pronouns{"she ", "her ", "her "};
}

// The first worker of the player's, 18 or older, that `fits`; wres_rec then
// holds it.
bool first_own_worker(const std::function<bool()>& fits) {
  // The scan moves the shared wres_pos and wres_rec, so on success both are left on the matching
  // worker for the caller to read. A failed read ends the whole search with false. `fits` runs
  // only after the read, the employment check and the age check pass, so it may rely on wres_rec.
  for (wres_pos = 1; wres_pos <= wres_count; ++wres_pos) {
    if (!read_record(wres_stem, wres_pos)) return false;
    if (works_for_player() && wres_rec.age >= 18 && fits()) return true;
  }
  return false;
}

// This depends only on the player's promotion, not on the worker in wres_rec, so it gives the same
// answer for every worker in one scan.
bool near_the_top() {
  const int16_t position = slot_position(player_fed_id);
  return position >= 1 && position <= 3;
}

// A feud whose eight win counters are all zero has had no result yet and is never picked as the
// hottest.
bool has_a_win(const FeudRecord& f) {
  for (int16_t wins : {f.clean_wins1, f.cheap_wins1, f.other_wins1, f.ambush_wins1, f.clean_wins2, f.cheap_wins2,
                       f.other_wins2, f.ambush_wins2}) {
    if (wins > 0) return true;
  }
  return false;
}

}  // namespace

namespace net4_stories {

// The candidates are tried in a fixed order and the first that matches returns. Later cases are
// reached only when every earlier one finds nothing.
MainStory own_fed_story() {
  const std::string initials = trim(promo_rec.initials);
  const std::string fed_name = trim(promo_rec.name);

  if (first_own_worker([] { return near_the_top() && wres_rec.debuted == 0; })) {
    const std::string name = trim(wres_rec.name);
    const Pronouns p = pronouns(wres_rec.gender);
    return {name + " Set To Debut!",
            "We are only a short time away from seeing the debut of new " + initials + " superstar " + name +
                ". Although nobody knows when " + p.his + "debut will actually happen, we expect " +
                trim(wres_rec.short_name) +
                " to appear in some form or another by the end of the month. This talent performer is a "
                "big boost for " +
                fed_name + ", and " + p.his + "debut should be a must-see event. "};
  }

  // Only a worker listed as "Inj" with exactly one month left counts, so a longer injury gives no
  // return story yet.
  if (first_own_worker([] { return trim(wres_rec.status) == "Inj" && wres_rec.out_months == 1 && near_the_top(); })) {
    const std::string name = trim(wres_rec.name);
    return {name + " To Return!",
            "Great news for " + initials + " everywhere, as injured star " + name +
                " is only a little while away from returning from the injury that has kept " +
                pronouns(wres_rec.gender).him + "out of action recently. The " + std::to_string(wres_rec.age) +
                " year old has already begun light training, and should be back in the ring delivering "
                "the " +
                trim(wres_rec.finisher1) + " again very soon! "};
  }

  std::vector<BeltRecord> belts;
  if (story_parts::read_existing_file(belt_stem, belts)) {
    for (const BeltRecord& b : belts) {
      // A belt counts as vacant only while it belongs to the player, is not suspended and has no
      // first holder. The first such belt in file order is used.
      if (b.fed_id != player_fed_id || b.suspended != 0 || b.holder1 != 0) continue;
      std::string question;
      // singles 0 is a tag title and also switches "title" to "titles" below. A singles belt that
      // is neither lightweight nor women's gets no question.
      if (b.singles == 0) {
        question = "Which duo will step up and claim this prize? ";
      } else if (b.lightweight != 0) {
        question = "Which lightweight worker will be able to win this title belt? ";
      } else if (b.womens != 0) {
        question = "Which female competitor will end up with the championship? ";
      }
      return {"Vacant Title Up For Grabs",
              "Currently vacant, the " + trim(b.name) + " " + (b.singles == 0 ? "titles " : "title ") +
                  "could soon be up for grabs, possibly at the very next show. " + question +
                  "Look for more news on this title situation on the next " + initials + " broadcast. "};
    }
  }

  std::vector<FeudRecord> feuds;
  if (story_parts::read_existing_file(feud_stem, feuds)) {
    int16_t best_heat = 0;
    const FeudRecord* hottest = nullptr;
    // Only the first eight slots are looked at. The strict comparison keeps the earlier slot on a
    // tie, and a heat of 0 never qualifies. For example, heats 40, 70, 70 choose the second slot.
    for (std::size_t slot = 0; slot < feuds.size() && slot < 8; ++slot) {
      const FeudRecord& f = feuds[slot];
      if (f.wres1 == 0 || f.heat <= best_heat || !has_a_win(f)) continue;
      best_heat = f.heat;
      hottest = &f;
    }
    // Here any nonzero singles value is told as a one-on-one feud.
    if (hottest != nullptr && hottest->singles != 0) {
      const std::string a = story_parts::find_wres_name(hottest->wres1),
                        b = story_parts::find_wres_name(hottest->wres2);
      return {initials + " Being Torn Apart!",
              "The feud between " + a + " and " + b + " continues to rage on, threatening to tear " + initials +
                  " apart in the process! What will it take to settle this blood feud, and how many "
                  "casualties will it cause? Look out for this feud to continue at our next show. "};
    }
    if (hottest != nullptr) {
      const std::string p = story_parts::team_or_pair_name(hottest->wres1, hottest->wres2);
      const std::string q = story_parts::team_or_pair_name(hottest->wres3, hottest->wres4);
      return {
          "Doubles Trouble!",

          "The tag team rivalry that has grown between " + p + " and their enemies " + q +
              " is becoming increasingly bitter, with both teams wanting to destroy the other in order to stake their "
              "claim to superiority. " +
              initials +
              " fans are all wondering what twists this heated feud will take next, and what it will take in order for "
              "one team to become victorious. Be sure to tune in to the next " +
              fed_name + " show to find out what happens. "};
    }
  }

  // This is the fallback when no earlier story fits. Scores start at -1, so even a worker scoring
  // 0 can become the top star.
  int best_score = -1;
  int32_t best_pos = 0;
  for (wres_pos = 1; wres_pos <= wres_count; ++wres_pos) {
    if (!read_record(wres_stem, wres_pos)) break;
    if (!works_for_player()) continue;
    // Anyone not "Nor" counts at half, rounded down. An injured worker with over 90 scores 45 and
    // loses to a fit worker with over 50.
    const int score = trim(wres_rec.status) == "Nor" ? wres_rec.over : wres_rec.over / 2;
    if (score <= best_score) continue;
    best_score = score;
    best_pos = wres_pos;
  }
  // The scan leaves wres_rec on the last record read, so the winner must be read again. With no
  // worker, or a failed read, both texts stay empty.
  if (best_pos == 0 || !read_record(wres_stem, best_pos)) return {};
  const std::string name = trim(wres_rec.name);
  const Pronouns p = pronouns(wres_rec.gender);
  return {name + " Is " + initials + " For Life!",
          fed_name + " superstar " + name + ", perhaps the most over performer in the company, has stated that " +
              p.he + "is with " + initials + " for life. The " + std::to_string(wres_rec.age) +
              " year old is said to be pleased with " + p.his +
              "position in the company, and looks forward to a long run at the top. " + trim(wres_rec.short_name) +
              " has hinted that " + p.he + "would be willing to end " + p.his + "career with " + fed_name + ". "};
}

}  // namespace net4_stories
