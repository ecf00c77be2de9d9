// Today's top ten of the player's own site: a topic drawn for the page and
// the promotion's ten best grown workers at it.
#include <array>

#include "core/globals.h"
#include "core/lookups.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "news/net4_stories.h"
#include "news/story_parts.h"

using namespace core;

namespace net4_top_ten {

// Today's topic: the caption and the skill ranked.
struct Topic {
  const char* caption;
  int16_t WrestlerRecord::* value;
};
constexpr std::array<Topic, 4> topics = {{
    {"Today's Topic = Charisma", &WrestlerRecord::charisma},
    {"Today's Topic = Brawlers", &WrestlerRecord::brawl},
    {"Today's Topic = Technique", &WrestlerRecord::tech},
    {"Today's Topic = Speed", &WrestlerRecord::speed},
}};

constexpr int top_places = 10;

}  // namespace net4_top_ten

namespace net4_stories {

TopTen todays_top_ten() {
  using namespace net4_top_ten;
  const Topic& topic = topics[static_cast<std::size_t>(random_number(4) - 1)];
  story_parts::Ranking best(top_places);
  for (wres_pos = 1; wres_pos <= wres_count; ++wres_pos) {
    if (!read_record(wres_stem, wres_pos)) break;
    if (!works_for_player() || wres_rec.age < 18) continue;
    best.offer(wres_rec.*topic.value, trim(wres_rec.name));
  }
  TopTen top{topic.caption, {}};
  for (int i = 1; i <= top_places; ++i) top.lines.push_back(" " + std::to_string(i) + ". " + best.name(i - 1));
  return top;
}

}  // namespace net4_stories
