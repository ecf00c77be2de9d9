// The second and third stories of news site two: a profile of one worker of
// the independent scene in one of five styles, and a feature on three rising
// stars, three women or one worker heading to Japan, each with a reporter's
// by-line.
#include <array>

#include "core/globals.h"
#include "core/random.h"
#include "core/text.h"
#include "news/frmNet2.h"
#include "news/indie_scene.h"
#include "news/news_site.h"

using namespace core;
using news_site::by_gender;

namespace net2_stories {

// The site's reporters; the first two run it.
constexpr std::array<const char*, 8> reporters = {
    "J.Tarrant", "M.K.Osgood", "D.Finchley", "L.Ashby", "C.Vellacott", "H.Dunmore", "A.R.Pettigrew", "E.Sorley",
};

}  // namespace net2_stories

using namespace net2_stories;

std::string frmNet2::pick_byline() {
  return std::string("Reported by ") + reporters[static_cast<std::size_t>(random_number(8) - 1)];
}

void frmNet2::write_profile_story() {
  const int style = random_number(5);
  news_site::BestWorker best;
  indie_scene::scan_candidates([&](const WrestlerRecord& w) {
    switch (style) {
      case 1:
        best.offer(w.tech + w.brawl + w.speed + w.charisma + w.over + random_number(20), w);
        break;
      case 2:
        best.offer(w.speed + random_number(8), w);
        break;
      case 3: {
        const int score = w.charisma + random_number(8);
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
  const std::string him = by_gender(g, "him ", "her "), his = by_gender(g, "his ", "her "), he = by_gender(g, "he ", "she ");
  switch (style) {
    case 1:
      lbltitle2.set_caption(name + " - Destined For Greatness?");
      lblstory2.set_caption(
          "One of the stand-out performers on the independent scene, and someone who many experts believe is going "
          "to eventually wind up as a major player in the big leagues, is " +
          name + ". A true all-rounder, " + name +
          " has the ability to work any style, and it's that skill that has led " + him +
          "to put on several must-see matches with a variety of opponents around the country. Can it be long "
          "before a major promotion offers a contract to this talented worker?");
      break;
    case 2:
      lbltitle2.set_caption(name + " - Flying High");
      lblstory2.set_caption("Independent wrestler " + name + " has been impressing fans around the country with " +
                            his +
                            "high-risk offensive arsenal. Perhaps the most gifted high-flier outside of the major "
                            "promotions, " +
                            name +
                            " has been stealing shows from coast to coast, and as a result is becoming a much "
                            "talked about competitor. How long before the major leagues come calling? ");
      break;
    case 3:
      lbltitle2.set_caption(name + " - Talking Up A Storm");
      lblstory2.set_caption(
          "Those of you who follow the independent wrestling scene will almost certainly have heard a lot about " +
          name + " recently. At recent shows, " + his +
          "awesome microphone work has been a major highlight, and people are beginning to wonder when a big "
          "promotion will come calling to bring " +
          his + "entertaining character to a larger audience.");
      break;
    case 4:
      lbltitle2.set_caption(name + " - Wild Thing");
      lblstory2.set_caption("A favourite amongst US tape traders, " + name +
                            " is fast gaining the tag as the 'best brawler outside of the big leagues.' Dozens of "
                            "wild brawls with a variety of opponents have made " +
                            name + " into one of the biggest names on the indi scene. We at " + site_name +
                            " recommend you go and see " + him + "in person if " + he +
                            "appears at a show near you. ");
      break;
    default:
      lbltitle2.set_caption(name + " - Shooting For The Top");
      lblstory2.set_caption(
          "While chaotic wild brawls are the norm on the independent scene, it's refreshing to find someone who "
          "offers something a little different. One such person is " +
          name + ", whose exhibitions of technical wrestling have been winning " + him +
          "a loyal following around the country. Mixing a variety of suplexes with some deadly submission holds, " +
          name + " is an impressive grappler. Could these skills soon be showcased in a major promotion? ");
      break;
  }
  lblreport2.set_caption(pick_byline());
}

void frmNet2::write_feature_story() {
  int subject = random_number(3);
  if (subject == 1) {
    news_site::Ranking rising(3);
    indie_scene::scan_candidates([&](const WrestlerRecord& w) {
      if (w.age < 21) rising.offer(news_site::best_ring_skill(w) + random_number(15), trim(w.name));
    });
    if (rising.full()) {
      lbltitle3.set_caption("Rising Stars");
      lblstory3.set_caption(
          "The independent wrestling scene has always been a great place for young rookies to learn the business "
          "and improve their skills. Three of the most promising of the new crop of youngsters are " +
          rising.three_names() +
          ", all of whom are under 21 years old. Many people have commented that these three have natural talent, "
          "and could wind up in the big leagues if they continue to work hard. ");
    } else {
      subject = 2;
    }
  }
  if (subject == 2) {
    news_site::Ranking women(3);
    indie_scene::scan_candidates([&](const WrestlerRecord& w) {
      if (w.gender == 0) women.offer(news_site::best_ring_skill(w) + random_number(15) + w.charisma, trim(w.name));
    });
    if (women.full()) {
      lbltitle3.set_caption("The Fairer Sex?");
      lblstory3.set_caption(
          "Women's wrestling has never really taken off in the US in the same way it has in Japan. However, there "
          "are a number of talented females working the independent leagues who could be about to change that. "
          "Women like " +
          women.three_names() +
          " having been impressing fans with their recent work. Will any of the big leagues take a chance and sign "
          "a few of these ladies up? ");
    } else {
      subject = 3;
    }
  }
  if (subject == 3) {
    news_site::BestWorker best;
    indie_scene::scan_candidates([&](const WrestlerRecord& w) {
      if (w.nationality != 6 && trim(w.japan).empty()) best.offer(w.tech + w.speed + w.stiff + random_number(15), w);
    });
    const std::string& name = best.name;
    lbltitle3.set_caption(name + " Heads To Japan");
    lblstory3.set_caption(
        "Indi star " + name + " told " + site_name + " recently that " + by_gender(best.gender, "he ", "she ") +
        "is heading to Japan soon to work on his skills. The talented grappler, who uses a style very similar to "
        "the Japanese junior heavyweights, has been invited to train at the Dojo of one of the major promotions in "
        "the 'Land Of The Rising Sun'. " +
        name + " hopes that the training will add a new dimension to " + by_gender(best.gender, "his ", "her ") +
        "ring work, and catch the eye of some scouts from major promotions. ");
  }
  lblreport3.set_caption(pick_byline());
}
