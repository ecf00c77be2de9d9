// The stories of news site two, the independent scene's site: a main story
// about the best workers without a contract, a profile of one of them and a
// feature story, each drawn afresh from the open "wrestler.dat".
#pragma once

#include <string>

namespace net2_stories {

inline const std::string site_name = "Indie Groundswell";

// A story of the page; the main story has no by-line.
struct Story {
  std::string title;
  std::string text;
  std::string byline;
};

// A dream match of two, a triple threat, the one worker in demand, or the
// state of the scene by the state of the whole business.
Story main_story();
// One worker of the scene in one of five styles.
Story profile_story();
// Three rising stars, three women or one worker heading to Japan.
Story feature_story();

}  // namespace net2_stories
