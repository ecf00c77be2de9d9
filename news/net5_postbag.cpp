// The second writer's column: the music he wrote it to and two readers'
// questions, the first from one set of four and the second from another,
// answered with the workers or announcers of the slot.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/text.h"
#include "news/net5_columns.h"
#include "news/story_parts.h"

using namespace core;

namespace net5_postbag {

const std::string line_break = "\r\n";
const std::string blank_line = "\r\n\r\n";

// Who answers when nobody fits, and the promoter who answers the question
// about undeserved popularity then.
const std::string default_answer = "Brenlock";
const std::string default_promoter = "Cassius Marlowe";

const std::array<std::string, 10> soundtracks = {
    "\"Rust On The Chrome\" by Ironbridge Choir.",
    "\"Nine Miles Of Static\" by The Hollow Lanterns.",
    "\"Cathedral Of Amps\" by Grey Meridian.",
    "\"Burnt Sienna Sunrise\" by The Coldwater Saints.",
    "\"Teeth Of The Gale\" by Vantablack Harbour.",
    "\"Paper Crowns\" by The Dunmore Riot.",
    "\"Long Drive To Nowhere\" by Halcyon Wreck.",
    "\"Feedback Hymns\" by The Slate Quarry Band.",
    "\"Slow Burn Arcade\" by Marrow & The Kilns.",
    "\"Whiskey For The Thunder\" by Old Copperhead.",
};

// The position the worker holds with promotion x: that of the first of his
// slots holding x, which for x = 0 is his first empty slot; 0 when none does.
int16_t position_with(const WrestlerRecord& w, int16_t x) {
  for (int k = 0; k < 3; ++k) {
    if (w.employer[k] == x) return w.position[k];
  }
  return 0;
}

// A slot of his whose promotion has him on its card (below 7): any slot for
// the first set's question, only a slot with an employer for the second's.
bool on_a_card(const WrestlerRecord& w, bool employer_needed) {
  for (int16_t e : w.employer) {
    if (employer_needed && e == 0) continue;
    if (position_with(w, e) < 7) return true;
  }
  return false;
}

// The highest scoring adult worker meeting the condition, by the search
// rule of the column: the best starts at -1, a score must beat it, the
// earlier record wins a tie.
std::string best_worker(const std::function<bool(const WrestlerRecord&)>& fits,
                        const std::function<int(const WrestlerRecord&)>& score,
                        const std::string& fallback = default_answer) {
  std::vector<WrestlerRecord> workers;
  story_parts::read_existing_file(wres_stem, workers);
  int best = -1;
  std::string answer = fallback;
  for (const WrestlerRecord& w : workers) {
    if (w.age < 18 || !fits(w)) continue;
    const int s = score(w);
    if (s <= best) continue;
    best = s;
    answer = trim(w.name);
  }
  return answer;
}

bool anyone(const WrestlerRecord&) { return true; }

std::string best_announcer() {
  std::vector<StaffRecord> staff;
  story_parts::read_existing_file(staff_stem, staff);
  int best = -1;
  std::string answer = default_answer;
  for (const StaffRecord& s : staff) {
    if (s.role != 2 || s.talent <= best) continue;
    best = s.talent;
    answer = trim(s.name);
  }
  return answer;
}

std::string postbag_question1(int topic) {
  const std::string greeting = "Q. Hi " + net5::columnist_first_names[1] + "! ";
  switch (topic) {
    case 1:
      return greeting + "Long time reader, first time question. Who do you think is the " +
             "best all-rounder in wrestling today?" + line_break +
             "A. That's always a tough one to answer, and can change on a week by week basis depending on " +
             "who's hot at the time. At the moment, i'd say " +
             best_worker(anyone,
                         [](const WrestlerRecord& w) {
                           return 3 * story_parts::best_ring_skill(w) + 2 * w.over + w.charisma;
                         }) +
             ". ";
    case 2:
      return "Q. Love the book! Who's the best announcer in wrestling right now?" + line_break +
             "A. I'd have to give the edge to " + best_announcer() + " right now.";
    case 3:
      return "Q. Where can i get hold of a copy of your book?" + line_break +
             "A. \"Letters From The Cheap Seats\" is on the shelves now at Pellow & Crane Booksellers, and "
             "through their catalogue. Why are you still reading this? Put it down and go and buy it! ";
    default:
      return "Q. Who is the most talented worker out there who, for whatever reason, isn't over?" + line_break +
             "A. " +
             best_worker([](const WrestlerRecord& w) { return on_a_card(w, false); },
                         [](const WrestlerRecord& w) { return story_parts::best_ring_skill(w) - w.over; }) +
             " would probably be the answer to that one. ";
  }
}

std::string postbag_question2(int topic) {
  switch (topic) {
    case 1:
      return "Q. Is there anyone wrestling today who could have matched up to Ambrose \"The Anvil\" Kettering in "
             "his prime?" +
             line_break +
             "A. I doubt anyone will ever be as good as Kettering was, and he paid a heavy price for it, his body "
             "was never the same afterwards. The closest modern-day worker is " +
             best_worker(anyone,
                         [](const WrestlerRecord& w) { return w.speed + w.tech + w.stiff + w.attitude; }) +
             " i think. ";
    case 2:
      return "Q. We always hear about political games, etc - who's the worst offender of all?" + line_break +
             "A. At the moment, " +
             best_worker(anyone,
                         [](const WrestlerRecord& w) {
                           return 2 * ((100 - w.attitude) + w.stiff + (100 - w.behaviour)) + w.over;
                         }) +
             " from what i hear. Working stiff, holding workers down, the full works. ";
    case 3:
      return "Q. Which person involved with wrestling do you think least deserves their popularity?" + line_break +
             "A. If you include people who write about wrestling, then Brenlock wins hands down, otherwise i'd have "
             "to go with " +
             best_worker(anyone, [](const WrestlerRecord& w) { return w.over - net5::best_skill(w); },
                         default_promoter) +
             ". ";
    default:
      return "Q. Which wrestler do you think has gotten the furthest on the least amount of skill?" + line_break +
             "A. Thanks to certain promotion's obsessions with muscle-bound bodybuilders there's a big list to "
             "choose from, but i'm " +
             "going to go with " +
             best_worker([](const WrestlerRecord& w) { return on_a_card(w, true); },
                         [](const WrestlerRecord& w) { return w.over - story_parts::best_ring_skill(w); }) +
             ". ";
  }
}

}  // namespace net5_postbag

namespace net5 {

Column postbag_column(const ColumnTopics& topics) {
  using namespace net5_postbag;
  const int soundtrack = std::clamp<int>(topics.soundtrack_topic, 1, 10);
  std::string story = "It's postbag time again, where i dispense some pearls of wisdom. The soundtrack ";
  story += "for today's column is " + soundtracks[static_cast<std::size_t>(soundtrack - 1)];
  story += blank_line + postbag_question1(topics.question1_topic) + blank_line +
           postbag_question2(topics.question2_topic) + blank_line +
           "That's it for today. Until next time, BUY THE BOOK! ";
  return {columnist_names[1] + " --- Postbag", story};
}

}  // namespace net5
