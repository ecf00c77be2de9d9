// The stories of news site two. The second and third have a reporter's
// by-line.
#include "news/net2_stories.h"

#include <array>

#include "core/globals.h"
#include "core/random.h"
#include "core/text.h"
#include "news/indie_scene.h"
#include "news/story_parts.h"

using namespace core;
using story_parts::by_gender;

namespace net2_stories {

// The site's reporters; the first two run it.
constexpr std::array<const char*, 8> reporters = {
    "J.Tarrant", "M.K.Osgood", "D.Finchley", "L.Ashby", "C.Vellacott", "H.Dunmore", "A.R.Pettigrew", "E.Sorley",
};

// Where the indie shows of the main story are held.
constexpr std::array<const char*, 10> dream_match_places = {
    "Detroit ", "Philly ", "Atlanta ", "New York ", "Queens ", "Long Island ", "Los Angeles ", "Texas ",
    "the Harrow Hall ", "Nevada ",
};
// Matches dream_match_places except for the ninth entry, so both lists keep exactly ten entries
// for place() to index.
constexpr std::array<const char*, 10> triple_threat_places = {
    "Detroit ", "Philly ", "Atlanta ", "New York ", "Queens ", "Long Island ", "Los Angeles ", "Texas ",
    "Memphis ", "Nevada ",
};

// The index random_number(10) - 1 expects draws from 1 to 10, so a draw of 1 gives the first place
// and 10 the last. Each entry ends in a space because the callers append the next word straight
// after it.
const char* place(const std::array<const char*, 10>& places) {
  return places[static_cast<std::size_t>(random_number(10) - 1)];
}

// Draws one of the eight reporters with random_number(8) - 1 as the index, in the same way place()
// does. Only the profile and feature stories call it, so the main story's byline stays empty.
std::string pick_byline() {
  return std::string("Reported by ") + reporters[static_cast<std::size_t>(random_number(8) - 1)];
}

Story main_story() {
  Story story;
  // Draws 1 to 4: 1 builds the dream match, 2 the triple threat, 3 the worker in demand, and 4 the
  // state of the scene.
  const int kind = random_number(4);
  if (kind == 1 || kind == 2) {
    // The best in the ring: a dream match of two, or a triple threat.
    story_parts::Ranking best(kind == 1 ? 2 : 3);
    // The ranking holds two names for the dream match and three for the triple threat. Each
    // candidate is offered with ring skill plus a 1 to 15 draw, so close workers can swap places
    // between pages: 80 plus 2 makes 82, which loses to 74 plus 12 at 86. Names are trimmed so
    // they join into titles without padding.
    indie_scene::scan_candidates([&](const WrestlerRecord& w) {
      best.offer(story_parts::best_ring_skill(w) + random_number(15), trim(w.name));
    });
    // Both names are copied out once because each of the two texts uses them several times.
    const std::string first = best.name(0), second = best.name(1);
    if (kind == 1) {
      story.title = first + " vs " + second + " announced!";
      story.text =
          "There was excitement amongst indi wrestling fans this week, as it was announced that the big show being "
          "held in " +
          std::string(place(dream_match_places)) + "on Saturday will be headlined by " + first + " taking on " +
          second +
          " in a singles bout. This is an indi dream match, as both these two workers are considered to be amongst "
          "the best in the country. Tickets are priced $12 for adults, $6 for children. ";
    } else {
      // The triple threat names the top worker again at the end as the one about to be signed, so
      // best.name(2) appears only once.
      story.title = "Triple Threat this weekend!";
      story.text =
          "Huge news for fans in the " + std::string(place(triple_threat_places)) +
          "area, as the show this weekend has a confirmed main event of " + first + " fighting " + second + " and " +
          best.name(2) +
          " in a triple threat match! With three of the best indi workers in the country fighting it out, this "
          "show has become a must-see event. It has been reported that scouts from some of the major promotions "
          "will be on hand to watch, adding credibility to the rumours that " +
          first + " in particular is about to be signed by a big federation. ";
    }
    // Returns early so the later branches never run for kinds 1 and 2.
    return story;
  }
  if (kind == 3) {
    // The one worker in demand.
    story_parts::BestWorker best;
    // Unlike the ring-skill ranking, this score adds charisma and over to ring skill. BestWorker
    // takes the whole record, so the chosen worker's gender is there for the pronoun below.
    indie_scene::scan_candidates([&](const WrestlerRecord& w) {
      best.offer(story_parts::best_ring_skill(w) + w.charisma + w.over + random_number(15), w);
    });
    const std::string& name = best.name;
    // Gender -1 gives "he ", 0 gives "she ", and any other value gives an empty pronoun, so the
    // sentence then runs straight from "many feel" into "would be".
    const std::string pronoun = best.gender == -1 ? "he " : best.gender == 0 ? "she " : "";
    story.title = name + " in demand?";
    story.text = "Rumours are abound that one of the major stars of the independent scene, " + name +
                 ", is being watched closely by some major promotions, and that a contract offer is not "
                 "far off. The talented " +
                 name + " is one of the best workers currently without a deal, and many feel " + pronoun +
                 "would be a huge asset to any promotion. ";
    return story;
  }
  // The state of the scene, by the state of the whole business.
  story_parts::Ranking best(3);
  // Kind 4 ranks three names by the same sum as the worker in demand, ring skill plus charisma,
  // over and a 1 to 15 draw.
  indie_scene::scan_candidates([&](const WrestlerRecord& w) {
    best.offer(story_parts::best_ring_skill(w) + w.charisma + w.over + random_number(15), trim(w.name));
  });
  const std::string three = best.three_names();
  // The industry state sets the tone: below 25 a slump, 25 to 75 inclusive the alternative pitch,
  // and above 75 a boom. A state of 75 still gives "Viva la alternative!".
  const int16_t state = gameinfo_rec.industry_state;
  if (state < 25) {
    story.title = "Wrestling slump affecting indi promotions!";
    story.text =
        "Unfortunately, it looks as though the current slump in the wrestling industry is hitting indi wrestling "
        "hard. Despite a lot of great talent currently wrestling independently - workers like " +
        three +
        " - attendance levels are falling, and some small-time promotions are folding. In these times of of "
        "trouble, here at " +
        site_name + " we encourage you to help your local workers out and go to shows in your area. ";
  } else if (state <= 75) {
    story.title = "Viva la alternative!";
    story.text =
        "Are you tired of the bland product being put out by the major federations? Why not check out your local "
        "independent promotions? Amongst the talent not currently working for major promotions are people like " +
        three +
        ", three of the most talented workers in the country. We encourage everyone to go to their local shows and "
        "help take independent wrestling to the next level. Trust us, you won't be disappointed! ";
  } else {
    story.title = "Independent wrestling booming!";
    story.text =
        "The current boom in wrestling means this is a great time for indi wrestling fans. There is an awesome "
        "array of talent currently fighting it out at independent level, with workers like " +
        three +
        " regularly tearing the house down. While the major promotions are putting on great shows, don't forget "
        "that you can catch a lot of great action at shows in your local area. We here at " +
        site_name + " will continue to bring you the best coverage. ";
  }
  return story;
}

Story profile_story() {
  Story story;
  // Draws 1 to 5: 1 the all-rounder, 2 the high-flier, 3 the talker, 4 the brawler, and 5 the
  // technician through the default. The same value picks both the score and the text, so the two
  // always match.
  const int style = random_number(5);
  story_parts::BestWorker best;
  indie_scene::scan_candidates([&](const WrestlerRecord& w) {
    switch (style) {
      case 1:
        // The all-rounder sums three ring skills with charisma and over, and it gets a wider 1 to
        // 20 draw than the single-skill styles.
        best.offer(w.tech + w.brawl + w.speed + w.charisma + w.over + random_number(20), w);
        break;
      case 2:
        best.offer(w.speed + random_number(8), w);
        break;
      case 3: {
        const int score = w.charisma + random_number(8);
        // A worker whose speaks field is 0 is offered at -1 instead of charisma plus a 1 to 8
        // draw, so the talker story leans to workers who speak.
        best.offer(w.speaks == 0 ? -1 : score, w);
        break;
      }
      case 4:
        best.offer(w.brawl + random_number(8), w);
        break;
      default:
        best.offer(w.tech + random_number(8), w);
        break;
    }
  });
  const std::string& name = best.name;
  const int16_t g = best.gender;
  // The three pronoun forms are built once from the chosen worker's gender. Each ends in a space
  // because the texts join the next word directly.
  const std::string him = by_gender(g, "him ", "her "), his = by_gender(g, "his ", "her "), he = by_gender(g, "he ", "she ");
  switch (style) {
    case 1:
      story.title = name + " - Destined For Greatness?";
      story.text =
          "One of the stand-out performers on the independent scene, and someone who many experts believe is going "
          "to eventually wind up as a major player in the big leagues, is " +
          name + ". A true all-rounder, " + name +
          " has the ability to work any style, and it's that skill that has led " + him +
          "to put on several must-see matches with a variety of opponents around the country. Can it be long "
          "before a major promotion offers a contract to this talented worker?";
      break;
    case 2:
      story.title = name + " - Flying High";
      story.text = "Independent wrestler " + name + " has been impressing fans around the country with " + his +
                   "high-risk offensive arsenal. Perhaps the most gifted high-flier outside of the major "
                   "promotions, " +
                   name +
                   " has been stealing shows from coast to coast, and as a result is becoming a much "
                   "talked about competitor. How long before the major leagues come calling? ";
      break;
    case 3:
      story.title = name + " - Talking Up A Storm";
      story.text =
          "Those of you who follow the independent wrestling scene will almost certainly have heard a lot about " +
          name + " recently. At recent shows, " + his +
          "awesome microphone work has been a major highlight, and people are beginning to wonder when a big "
          "promotion will come calling to bring " +
          his + "entertaining character to a larger audience.";
      break;
    case 4:
      story.title = name + " - Wild Thing";
      story.text = "A favourite amongst US tape traders, " + name +
                   " is fast gaining the tag as the 'best brawler outside of the big leagues.' Dozens of "
                   "wild brawls with a variety of opponents have made " +
                   name + " into one of the biggest names on the indi scene. We at " + site_name +
                   " recommend you go and see " + him + "in person if " + he + "appears at a show near you. ";
      break;
    default:
      story.title = name + " - Shooting For The Top";
      story.text =
          "While chaotic wild brawls are the norm on the independent scene, it's refreshing to find someone who "
          "offers something a little different. One such person is " +
          name + ", whose exhibitions of technical wrestling have been winning " + him +
          "a loyal following around the country. Mixing a variety of suplexes with some deadly submission holds, " +
          name + " is an impressive grappler. Could these skills soon be showcased in a major promotion? ";
      break;
  }
  // The byline is set after the text, whichever style was written.
  story.byline = pick_byline();
  return story;
}

Story feature_story() {
  Story story;
  // The subject is not const because a subject whose ranking comes up short moves on to the next
  // one, so 1 can fall to 2 and 2 to 3. The Japan story always ends the chain.
  int subject = random_number(3);
  if (subject == 1) {
    story_parts::Ranking rising(3);
    indie_scene::scan_candidates([&](const WrestlerRecord& w) {
      // Only workers under 21 are offered, which matches the text's claim that all three are under
      // 21.
      if (w.age < 21) rising.offer(story_parts::best_ring_skill(w) + random_number(15), trim(w.name));
    });
    // When fewer than three young workers fill the ranking, the story would name fewer than three,
    // so the women story is tried instead.
    if (rising.full()) {
      story.title = "Rising Stars";
      story.text =
          "The independent wrestling scene has always been a great place for young rookies to learn the business "
          "and improve their skills. Three of the most promising of the new crop of youngsters are " +
          rising.three_names() +
          ", all of whom are under 21 years old. Many people have commented that these three have natural talent, "
          "and could wind up in the big leagues if they continue to work hard. ";
    } else {
      subject = 2;
    }
  }
  if (subject == 2) {
    story_parts::Ranking women(3);
    indie_scene::scan_candidates([&](const WrestlerRecord& w) {
      // Only gender 0 is offered here, and charisma is added on top of the ring-skill score.
      if (w.gender == 0) women.offer(story_parts::best_ring_skill(w) + random_number(15) + w.charisma, trim(w.name));
    });
    if (women.full()) {
      story.title = "The Fairer Sex?";
      story.text =
          "Women's wrestling has never really taken off in the US in the same way it has in Japan. However, there "
          "are a number of talented females working the independent leagues who could be about to change that. "
          "Women like " +
          women.three_names() +
          " having been impressing fans with their recent work. Will any of the big leagues take a chance and sign "
          "a few of these ladies up? ";
    } else {
      // When there are not enough women either, control falls through to the Japan story, which
      // needs no minimum count.
      subject = 3;
    }
  }
  if (subject == 3) {
    story_parts::BestWorker best;
    indie_scene::scan_candidates([&](const WrestlerRecord& w) {
      // Skips nationality 6 and any worker whose trimmed japan field is non-empty. The score sums
      // tech, speed and stiff to fit the junior heavyweight style the text describes.
      if (w.nationality != 6 && trim(w.japan).empty()) best.offer(w.tech + w.speed + w.stiff + random_number(15), w);
    });
    const std::string& name = best.name;
    story.title = name + " Heads To Japan";
    story.text =
        "Indi star " + name + " told " + site_name + " recently that " + by_gender(best.gender, "he ", "she ") +
        "is heading to Japan soon to work on his skills. The talented grappler, who uses a style very similar to "
        "the Japanese junior heavyweights, has been invited to train at the Dojo of one of the major promotions in "
        "the 'Land Of The Rising Sun'. " +
        name + " hopes that the training will add a new dimension to " + by_gender(best.gender, "his ", "her ") +
        "ring work, and catch the eye of some scouts from major promotions. ";
  }
  // Every subject gets a by-line, set here after whichever of the three was written.
  story.byline = pick_byline();
  return story;
}

}  // namespace net2_stories
