// The weekly battle at the top of the industry. Each Global and National
// promotion is measured on star power, worker quality and production values
// against the rivals of its own size level and a similar public image; the
// weaker side of every comparison loses image, more when it has TV shows to
// show its weakness on, and Maelis reports to the player on each rival's
// battle with his promotion. Then a crowded level pushes its weakest member
// down a little each week until it falls a level.
//
// The step (weekly_global_scene) is declared with the other day steps. It
// reads "promos.dat", "tv.dat" and "wrestler.dat" once each.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/globals.h"
#include "core/mail.h"
#include "core/random.h"
#include "core/roster_rules.h"
#include "core/text.h"
#include "simulation/day_steps.h"
#include "simulation/held_records.h"
#include "simulation/show_day.h"

using namespace core;

namespace global_scene {
namespace {

using Promotions = HeldRecords<PromotionRecord>;

// Below this public image a promotion takes no part in the battle.
constexpr int16_t least_image = 11;
// Rivals' images differ by less than this.
constexpr int image_reach = 39;
// A level holding this many promotions or more pushes its weakest down ...
constexpr int crowded_level = 5;
// ... while its image is below this, by this many points a week.
constexpr int16_t pushed_below = 10;
constexpr int16_t push = 3;

bool at_the_top(int16_t size) { return size == promotion_size::global || size == promotion_size::national; }

bool top_position(int16_t position) {
  return position == card_position::main_event || position == card_position::upper_midcard;
}
bool counted_position(int16_t position) {
  return top_position(position) || position == card_position::non_wrestler || position == card_position::manager;
}

// The card of one promotion: its counted workers (the top of the card,
// non-wrestlers and managers) with their popularity, and its top workers
// with their best in-ring skill.
struct Card {
  int counted = 0;
  int64_t over = 0;
  int top = 0;
  int64_t skill = 0;
};

// One promotion in the battle, as it stood when the week's table was made.
struct Row {
  int16_t id = 0;
  int16_t size = 0;
  int16_t image = 0;
  int16_t production = 0;
  int tv_shows = 0;
  int star_power = 0;
  int quality = 0;
};

// The cards of the promotions at the top, from one walk of the workers, each
// read where he is stored. A worker holding a promotion in two slots counts
// once, at his first slot's position. False when the file could not be read.
bool top_cards(std::unordered_map<int16_t, Card>& cards) {
  if (!open_file(wres_stem)) return false;
  const bool read = scan_records<WorkerView>(wres_stem, [&](int32_t, const WorkerView& w) {
    for (std::size_t s = 0; s < 3; ++s) {
      const int16_t fed = w.employer(s);
      const auto card = cards.find(fed);
      if (fed == 0 || card == cards.end()) continue;
      if ((s >= 1 && w.employer(0) == fed) || (s >= 2 && w.employer(1) == fed)) continue;
      const int16_t position = w.position(s);
      if (!counted_position(position)) continue;
      ++card->second.counted;
      card->second.over += w.over();
      if (!top_position(position)) continue;
      ++card->second.top;
      card->second.skill += best_skill(w);
    }
  });
  if (!read) report_file_error("read", raw_path(wres_file));
  close_file(wres_stem);
  return read;
}

// What Maelis says of one comparison between the player's promotion and a
// rival: our edge and theirs, measure by measure.
struct Sentences {
  const char* ours;
  const char* theirs;
};
constexpr Sentences star_power_sentences{
    "We have superior star power on our roster, which is hurting their image. ",
    "They have more star power than us, and that is affecting our image. "};
constexpr Sentences worker_sentences{
    "We are seen as having better workers, and this is causing fans to choose us over them. ",
    "They have better workers than us, and so fans are turning to them. "};
constexpr Sentences production_sentences{
    "The fans see us as being the more professional promotion, thanks to our higher production values. ",
    "Our shows look bad compared to the ones they put on, as they have higher production values than us. "};

// One measure of promotion `fed` against a rival: below it costs `loss()`
// image points; when the rival is the player's promotion the report says
// who has the edge.
template <class Loss>
void measure(int own, int rival, bool rival_is_players, const Sentences& sentences, std::string& report,
             PromotionRecord& fed, Loss loss) {
  if (own < rival) {
    fed.image = static_cast<int16_t>(fed.image - loss());
    if (rival_is_players) report += sentences.ours;
  } else if (own > rival && rival_is_players) {
    report += sentences.theirs;
  }
}

// Promotion k of the held promotions against every rival of the table;
// false after a reported failure.
bool battle(Promotions& feds, std::size_t k, const Row& own, const std::vector<Row>& table) {
  PromotionRecord& fed = feds[k];
  int16_t stored = fed.image;  // the image as the file holds it
  const auto store = [&] {
    if (fed.image == stored) return true;
    stored = fed.image;
    return feds.store(k);
  };
  bool weaker = false;
  for (const Row& rival : table) {
    if (rival.id == fed.id || rival.size != fed.size || rival.image < least_image ||
        std::abs(rival.image - fed.image) >= image_reach)
      continue;
    if (own.star_power < rival.star_power || own.quality < rival.quality || fed.production < rival.production)
      weaker = true;
    const bool players = rival.id == player_fed_id;
    std::string report;
    measure(own.star_power, rival.star_power, players, star_power_sentences, report, fed,
            [] { return random_number(4); });
    measure(own.quality, rival.quality, players, worker_sentences, report, fed, [] { return random_number(3); });
    measure(fed.production, rival.production, players, production_sentences, report, fed,
            [] { return random_number(2) + 1; });
    if (fed.id != player_fed_id && !trim(report).empty()) {
      add_mail("Maelis", "Here is my weekly report on our battle with " + trim(fed.initials) + ". " + report,
               "Maelis");
    }
    if (fed.image < 1) fed.image = 1;
    if (!store()) return false;
  }
  // A weakness shows on every TV show it airs.
  if (weaker) fed.image = static_cast<int16_t>(std::max(1, fed.image - own.tv_shows));
  return store();
}

// The weakest promotion of each crowded level at the top loses a few points
// through the public-image change, which drops it a level at 0.
void thin_the_top(Promotions& feds) {
  std::optional<std::size_t> weakest[2];
  int members[2] = {0, 0};
  for (std::size_t k = 0; k < feds.size(); ++k) {
    const PromotionRecord& fed = feds[k];
    if (!at_the_top(fed.size)) continue;
    const std::size_t level = static_cast<std::size_t>(fed.size - 1);
    ++members[level];
    if (!weakest[level] || fed.image < feds[*weakest[level]].image) weakest[level] = k;
  }
  for (std::size_t k = 0; k < feds.size(); ++k) {
    for (std::size_t level = 0; level < 2; ++level) {
      if (weakest[level] != k || members[level] < crowded_level || feds[k].image >= pushed_below) continue;
      promo_rec = feds[k];
      promo_pos = static_cast<int32_t>(k + 1);
      change_image(push, false);
      if (promo_rec == feds[k]) continue;
      feds[k] = promo_rec;
      if (!feds.store(k)) return;
    }
  }
}

}  // namespace
}  // namespace global_scene

using namespace global_scene;

bool weekly_global_scene() {
  Promotions feds{promo_stem, {}};
  std::vector<TvShowRecord> shows;
  if (!feds.load() || !read_all_records(tv_stem, shows)) return true;
  std::unordered_map<int16_t, Card> cards;
  for (const PromotionRecord& fed : feds.all)
    if (at_the_top(fed.size)) cards.emplace(fed.id, Card{});
  if (!top_cards(cards)) return true;
  std::unordered_map<int16_t, int> tv_shows;
  for (const TvShowRecord& show : shows) ++tv_shows[show.fed_id];

  std::vector<Row> table;
  std::unordered_map<int16_t, std::size_t> row_of;  // the first row of each promotion
  for (const PromotionRecord& fed : feds.all) {
    if (!at_the_top(fed.size)) continue;
    const Card& card = cards.at(fed.id);
    // Without a counted and a top worker there is nothing to measure.
    if (card.counted == 0 || card.top == 0 || fed.image < least_image) continue;
    row_of.emplace(fed.id, table.size());
    const auto shown = tv_shows.find(fed.id);
    table.push_back({fed.id, fed.size, fed.image, fed.production, shown == tv_shows.end() ? 0 : shown->second,
                     static_cast<int>(card.over / card.counted), static_cast<int>(card.skill / card.top)});
  }

  if (table.size() >= 2) {
    for (std::size_t k = 0; k < feds.size(); ++k) {
      const PromotionRecord& fed = feds[k];
      if (!at_the_top(fed.size) || fed.image < least_image || cards.at(fed.id).top == 0) continue;
      const auto own = row_of.find(fed.id);
      if (own == row_of.end()) continue;
      if (!battle(feds, k, table[own->second], table)) return true;
    }
  }
  thin_the_top(feds);
  return true;
}
