// The stories of the news sites are written without any window: run alone
// over the slot's files they give, draw for draw, exactly what each site then
// shows under the same seed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "news/frmNet1.h"
#include "news/frmNet2.h"
#include "news/frmNet3.h"
#include "news/frmNet4.h"
#include "news/net1_stories.h"
#include "news/net2_stories.h"
#include "news/net3_stories.h"
#include "news/net4_stories.h"
#include "news/story_parts.h"
#include "tests/support/news_site_fixture.h"

namespace test_news_stories {
using namespace core;

namespace {

// Id of the second promotion stored in SetUp; workers with ids 5 to 7 are employed there.
constexpr int16_t other_fed = 2;

// Fills the slot with two promotions and twelve workers, so every story has candidates of each
// kind it picks from.
class NewsStoriesTest : public NewsSiteTest {
 protected:
  void SetUp() override {
    NewsSiteTest::SetUp();
    store({promotion(player_fed, "Harbour Grapple Union", "HGU"), promotion(other_fed, "Summit Pro", "SP", 1, 90)});
    // Workers of every kind the stories look for: free agents, the player's,
    // the biggest promotion's, women, a worker sent home and one in rehab.
    std::vector<WrestlerRecord> workers;
    const char* names[] = {"Ada Vale", "Bo Crane", "Cy Marsh", "Di Fenn",   "Ed Holt",  "Flo Ryde",
                           "Gus Pike", "Hal Moor", "Ivy Lund", "Jo Strand", "Kit Barr", "Lu Penn"};
    // Over is 30 + 5 * id and charisma is 90 - 4 * id, so id 1 gets 35 and 86 and id 12 gets 90
    // and 42. No two workers tie on either value. Every third id (3, 6, 9, 12) gets gender 0 and
    // the rest get -1.
    for (int16_t id = 1; id <= 12; ++id) {
      WrestlerRecord w = worker(id, names[id - 1]);
      w.over = static_cast<int16_t>(30 + 5 * id);
      w.charisma = static_cast<int16_t>(90 - 4 * id);
      w.gender = id % 3 == 0 ? 0 : -1;
      // Ids 1 to 4 go to the player's promotion with contract "Wri", and ids 5 to 7 go to
      // other_fed with "Opn". Ids 8 to 12 keep whatever employer and contract worker() gives them.
      if (id <= 4) {
        w.employer = {player_fed, 0, 0};
        w.contract = fixed_text("Wri", 3);
      } else if (id <= 7) {
        w.employer = {other_fed, 0, 0};
        w.contract = fixed_text("Opn", 3);
      }
      workers.push_back(w);
    }
    // The vector is zero-based, so these lines change ids 5 and 6, both at other_fed, and id 2 at
    // the player's promotion.
    workers[4].status = fixed_text("Hom", 3);
    workers[5].status = fixed_text("Reh", 3);
    workers[1].debuted = 0;
    store(workers);
  }

  // What the stories write, run alone with "wrestler.dat" open as a page has it.
  static std::vector<std::string> written(const std::function<std::vector<std::string>()>& stories) {
    // The wrestler file is opened before the stories run and closed after, so each run starts and
    // ends in the same file state. The check that follows fails if any story left a window loaded.
    EXPECT_TRUE(open_file(wres_stem));
    std::vector<std::string> texts = stories();
    close_file(wres_stem);
    EXPECT_TRUE(forms::visible_forms().empty()) << "a story opened a window";
    return texts;
  }
};

// Reads the captions in the order given, so the result lines up entry for entry with the stories'
// own list.
std::vector<std::string> captions(std::initializer_list<const forms::Label*> labels) {
  std::vector<std::string> texts;
  for (const forms::Label* label : labels) texts.push_back(label->caption());
  return texts;
}

// Each site runs under three seeds, and the same seed is set before the bare stories and before
// the page. Both therefore consume identical random draws, and equal vectors show the page adds or
// skips no draw.
TEST_F(NewsStoriesTest, EachSiteShowsWhatItsStoriesWriteAlone) {
  struct Site {
    const char* name;
    std::function<std::vector<std::string>()> stories;  // run alone
    std::function<std::vector<std::string>()> page;     // the site opened, its story labels read
  };
  // In each entry, the stories lambda and the page lambda list their texts in the same order.
  const std::vector<Site> sites{
      {"one",
       [] {
         const auto s = net1_stories::main_stories();
         return std::vector<std::string>(s.begin(), s.end());
       },
       [] {
         frmNet1& site = forms::load<frmNet1>();
         return captions({&site.lblstory[0], &site.lblstory[1], &site.lblstory[2]});
       }},
      {"two",
       [] {
         // Site two has a main story with title and text, then a profile and a feature with title,
         // text and byline each. That makes 2 + 3 + 3 = 8 strings, matching the 8 labels read from
         // the page.
         const net2_stories::Story main = net2_stories::main_story();
         std::vector<std::string> texts{main.title, main.text};
         for (const auto& story : {net2_stories::profile_story(), net2_stories::feature_story()}) {
           texts.insert(texts.end(), {story.title, story.text, story.byline});
         }
         return texts;
       },
       [] {
         frmNet2& site = forms::load<frmNet2>();
         return captions({&site.lblmaintitle, &site.lblmainstory, &site.lbltitle2, &site.lblstory2, &site.lblreport2,
                          &site.lbltitle3, &site.lblstory3, &site.lblreport3});
       }},
      {"three",
       [] {
         // The relationship story is given a default-constructed Relations.
         net3_stories::Relations relations;
         return std::vector<std::string>{net3_stories::main_rumour(), net3_stories::industry_story(),
                                         net3_stories::scandal_story(), net3_stories::relationship_story(relations),
                                         net3_stories::glance_list()};
       },
       [] {
         frmNet3& site = forms::load<frmNet3>();
         return captions({&site.lblmainstory, &site.lblstory1, &site.lblstory2, &site.lblstory3, &site.lblglancestory});
       }},
      {"four",
       [] {
         // read_player_promotion must succeed before site four's stories run alone, and its result
         // is checked here.
         EXPECT_TRUE(story_parts::read_player_promotion());
         const net4_stories::MainStory main = net4_stories::own_fed_story();
         net4_stories::TopTen top = net4_stories::todays_top_ten();
         std::vector<std::string> texts{main.title, main.text, top.topic};
         texts.insert(texts.end(), top.lines.begin(), top.lines.end());
         texts.push_back(net4_stories::other_fed_stories());
         return texts;
       },
       [] {
         frmNet4& site = forms::load<frmNet4>();
         // The top-ten lines are appended by list index and the other-promotions box last,
         // mirroring the stories lambda's order.
         std::vector<std::string> texts = captions({&site.lblmainstory, &site.txtmainstory, &site.lbltoday});
         for (int i = 0; i < site.lsttopten.list_count(); ++i) texts.push_back(site.lsttopten.list(i));
         texts.push_back(site.txtother.text());
         return texts;
       }},
  };
  for (const Site& site : sites) {
    for (uint32_t seed : {3u, 17u, 40u}) {
      SCOPED_TRACE(std::string("site ") + site.name + ", seed " + std::to_string(seed));
      seed_random(seed);
      const std::vector<std::string> alone = written(site.stories);
      // The generator is re-seeded so the page starts from the same draw as the bare stories did.
      seed_random(seed);
      std::vector<std::string> shown = site.page();
      // Every form is unloaded so the next seed loads a fresh page.
      forms::unload_all();
      EXPECT_EQ(shown, alone);
      // A non-empty first text keeps two empty results from passing as equal.
      EXPECT_NE(alone[0], "");
    }
  }
}

}  // namespace
}  // namespace test_news_stories
