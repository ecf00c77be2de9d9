// The stories of news site four, the player's own promotion's site: its main
// story, today's top ten on a random topic and the day's other stories. They
// run while "wrestler.dat" is open for the page, with the player's promotion
// in promo_rec.
#pragma once

#include <string>
#include <vector>

namespace net4_stories {

struct MainStory {
  std::string title;
  std::string text;
};

// A coming debut, a return from injury, a vacant title, the hottest feud or,
// failing those, the top star, whichever comes first (net4_main_story.cpp).
// Both texts are empty when the promotion has no worker at all.
MainStory own_fed_story();

struct TopTen {
  std::string topic;               // "Today's Topic = ..."
  std::vector<std::string> lines;  // " 1. <name>" .. " 10. <name>"
};

// The promotion's ten best grown workers at a topic drawn for the page
// (net4_top_ten.cpp).
TopTen todays_top_ten();

// The day's short headlines, each followed by " ... " (net4_other_stories.cpp).
std::string other_fed_stories();

}  // namespace net4_stories
