// News site two, the independent scene: who counts as a candidate, the four
// main stories, the profile styles, the feature story's fall-backs and the
// frame over the portal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/text.h"
#include "news/frmNet2.h"
#include "tests/support/golden_files.h"
#include "tests/support/news_site_fixture.h"
#include "tests/support/random_draws.h"

namespace test_news_site_two {
using namespace core;

namespace {

using Draws = std::vector<std::pair<int, int>>;

// Tests the independent-scene page, frmNet2. Each test stores workers beside the player's
// promotion, can force the page's draws through seed_giving, loads the form and reads its
// captions. A draw list follows the order in which the page takes its draws: the main story's
// kind, one draw per candidate, the profile's kind, and so on, with any() filling draws whose
// values do not matter. Candidates are unsigned, uninjured adults below over 80. When nobody is
// picked, the text keeps a blank where the name would go.
class NewsSiteTwoTest : public NewsSiteTest {
 protected:
  void SetUp() override {
    NewsSiteTest::SetUp();
    store({promotion(player_fed, "Ours", "OUR")});
  }
  // Unloads any earlier instance so each call loads a fresh page. Empty draws leave the generator
  // as the test last seeded it.
  frmNet2& open_site(const Draws& draws = {}) {
    forms::unload<frmNet2>();
    if (!draws.empty()) seed_random(seed_giving(draws));
    return forms::load<frmNet2>();
  }
  // Draws that any value will do for.
  static Draws any(int count) { return Draws(static_cast<std::size_t>(count), {2, 0}); }
  // Joins the parts in order, since the page takes its draws one after another.
  static Draws join(std::initializer_list<Draws> parts) {
    Draws all;
    for (const Draws& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  }
  // Gives the nine captions one per line, the form in which the golden file keeps a page.
  static std::string page_text(frmNet2& site) {
    std::string text;
    for (const forms::Label* label : {&site.lblmaintitle, &site.lblmainstory, &site.lbltitle2, &site.lblstory2,
                                      &site.lblreport2, &site.lbltitle3, &site.lblstory3, &site.lblreport3,
                                      &site.lblcopyright}) {
      text += label->caption() + "\n";
    }
    return text;
  }
};

TEST_F(NewsSiteTwoTest, OnlyUnsignedAvailableAdultsBelowStardomAreNamed) {
  struct Case {
    std::string why;
    std::function<void(WrestlerRecord&)> change;
    bool named;
  };
  // Each rule is probed at its edge. Age 17 is out and 18 is in, over 80 is out and 79 is in.
  // Position 50 in one slot still counts, but in all three slots it does not.
  const std::vector<Case> cases = {
      {"unsigned man of 25", [](WrestlerRecord&) {}, true},
      {"written contract", [](WrestlerRecord& w) { w.contract = fixed_text("Wri", 3); }, false},
      {"open contract", [](WrestlerRecord& w) { w.contract = fixed_text("Opn", 3); }, false},
      {"age 17", [](WrestlerRecord& w) { w.age = 17; }, false},
      {"age 18", [](WrestlerRecord& w) { w.age = 18; }, true},
      {"injured", [](WrestlerRecord& w) { w.status = fixed_text("Inj", 3); }, false},
      {"over 80", [](WrestlerRecord& w) { w.over = 80; }, false},
      {"over 79", [](WrestlerRecord& w) { w.over = 79; }, true},
      {"manager in every slot", [](WrestlerRecord& w) { w.position = {50, 50, 50}; }, false},
      {"manager in one slot", [](WrestlerRecord& w) { w.position = {50, 0, 0}; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    WrestlerRecord w = worker(1, "Ada Quill");
    c.change(w);
    store({w});
    // The worker in demand.
    frmNet2& site = open_site({{4, 3}});
    // With no candidate, the title keeps only the space before "in demand?".
    EXPECT_EQ(site.lblmaintitle.caption(), c.named ? "Ada Quill in demand?" : " in demand?");
  }
}

TEST_F(NewsSiteTwoTest, TheSceneStoryFollowsTheStateOfTheBusiness) {
  store({worker(1, "Ada Quill"), worker(2, "Bea Quill"), worker(3, "Cy Quill")});
  const std::vector<std::pair<int16_t, std::string>> cases = {
      {0, "Wrestling slump affecting indi promotions!"}, {24, "Wrestling slump affecting indi promotions!"},
      {25, "Viva la alternative!"},                        {75, "Viva la alternative!"},
      {76, "Independent wrestling booming!"},              {100, "Independent wrestling booming!"},
  };
  for (const auto& [state, title] : cases) {
    SCOPED_TRACE(state);
    gameinfo_rec.industry_state = state;
    frmNet2& site = open_site({{4, 4}});
    EXPECT_EQ(site.lblmaintitle.caption(), title);
    // Every story in these bands names workers, and with three Quills on file a name ending in
    // "Quill, " must appear.
    EXPECT_NE(site.lblmainstory.caption().find("Quill, "), std::string::npos);
  }
}

TEST_F(NewsSiteTwoTest, ADreamMatchWithOneCandidateLeavesTheSecondNameEmpty) {
  store({worker(1, "Ada Quill")});
  // The draws force the dream match. With one candidate only the first name is filled, which
  // leaves a double space.
  frmNet2& site = open_site({{4, 1}, {15, 0}, {10, 9}});
  EXPECT_EQ(site.lblmaintitle.caption(), "Ada Quill vs  announced!");
  EXPECT_NE(site.lblmainstory.caption().find("the big show being held in the Harrow Hall on Saturday will be "
                                             "headlined by Ada Quill taking on  in a singles bout."),
            std::string::npos)
      << site.lblmainstory.caption();
}

TEST_F(NewsSiteTwoTest, NobodyInDemandReadsAsAWoman) {
  WrestlerRecord signed_man = worker(1, "Signed Man");
  signed_man.contract = fixed_text("Wri", 3);
  store({signed_man});
  frmNet2& site = open_site({{4, 3}});
  // With no worker picked, the story's pronoun falls to "she".
  EXPECT_NE(site.lblmainstory.caption().find("The talented  is one of the best workers currently without a deal, "
                                             "and many feel she would be"),
            std::string::npos)
      << site.lblmainstory.caption();
}

TEST_F(NewsSiteTwoTest, TheTalkerIsNeverOneWhoCannotTalk) {
  WrestlerRecord mute = worker(1, "Mute Star"), talker = worker(2, "Small Talker");
  mute.charisma = 99;
  mute.speaks = 0;
  talker.charisma = 10;
  talker.speaks = -1;
  store({mute, talker});
  // In demand (two candidates), then the talker's profile (two candidates).
  frmNet2& site = open_site(join({{{4, 3}}, any(2), {{5, 3}}}));
  // The talker wins with charisma 10 against 99, because speaks 0 bars the mute star.
  EXPECT_EQ(site.lbltitle2.caption(), "Small Talker - Talking Up A Storm");
  store({mute});
  // With only the mute star, nobody can talk, so the title starts at its separator.
  EXPECT_EQ(open_site(join({{{4, 3}}, any(1), {{5, 3}}})).lbltitle2.caption(), " - Talking Up A Storm");
}

TEST_F(NewsSiteTwoTest, TheFeatureFallsBackFromRisingStarsToWomenToJapan) {
  auto young = [](int16_t id, const std::string& name) {
    WrestlerRecord w = worker(id, name);
    w.age = 19;
    return w;
  };
  auto woman = [](int16_t id, const std::string& name) {
    WrestlerRecord w = worker(id, name);
    w.gender = 0;
    return w;
  };
  WrestlerRecord japanese = worker(10, "Kenji Arata"), touring = worker(11, "Touring Man");
  WrestlerRecord steady = worker(12, "Steady Hand");
  japanese.nationality = 6;
  touring.japan = "NO";
  for (WrestlerRecord* w : {&japanese, &touring}) w->tech = w->speed = w->stiff = 99;
  steady.tech = steady.speed = steady.stiff = 90;
  struct Case {
    std::string why;
    std::vector<WrestlerRecord> workers;
    std::string title;
  };
  // Three workers under 21 give Rising Stars. With only two, the page needs three women for the
  // women's story. Failing both, it sends the best worker who has neither nationality 6 nor japan
  // "NO": both 99s are passed over and Steady Hand goes on his 90s.
  const std::vector<Case> cases = {
      {"three under 21", {young(1, "Kid One"), young(2, "Kid Two"), young(3, "Kid Three"), japanese}, "Rising Stars"},
      {"two under 21, three women",
       {young(1, "Kid One"), young(2, "Kid Two"), woman(3, "Ann"), woman(4, "Bel"), woman(5, "Cat")},
       "The Fairer Sex?"},
      {"two under 21, two women",
       {young(1, "Kid One"), young(2, "Kid Two"), woman(3, "Ann"), woman(4, "Bel"), japanese, touring, steady},
       "Steady Hand Heads To Japan"},
      {"nobody to send", {japanese, touring}, " Heads To Japan"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    store(c.workers);
    const int n = static_cast<int>(c.workers.size());
    // In demand, a profile, its by-line, then the first subject.
    frmNet2& site = open_site(join({{{4, 3}}, any(n), {{5, 0}}, any(n), {{8, 0}, {3, 1}}}));
    EXPECT_EQ(site.lbltitle3.caption(), c.title);
  }
  // With nobody to send, the story reads as about a woman.
  EXPECT_EQ(forms::instance<frmNet2>().lblstory3.caption().find("Kenji"), std::string::npos);
  EXPECT_NE(forms::instance<frmNet2>().lblstory3.caption().find("she is heading to Japan soon to work on his skills"),
            std::string::npos);
}

TEST_F(NewsSiteTwoTest, OpensOverThePortalAndChangesNothing) {
  std::vector<WrestlerRecord> workers;
  for (int16_t id = 1; id <= 4; ++id) workers.push_back(worker(id, "Indie " + std::to_string(id)));
  store(workers);
  const auto before = slot_files();
  frmInternet& portal = open_portal();
  // Clicking the site image on the portal loads this page and disables the portal.
  portal.imgnet2.click();
  ASSERT_TRUE(forms::is_loaded<frmNet2>());
  frmNet2& site = forms::instance<frmNet2>();
  EXPECT_EQ(site.caption(), "Tarnvale : www.indiegroundswell.com");
  EXPECT_EQ(site.imgtitle.picture(), "gfx/ZVD_net2.jpg");
  EXPECT_EQ(site.lblcopyright.caption(),
            "Copyright (c) 2003 Indie Groundswell, run by Jed Tarrant and Mina K. Osgood. All rights reserved.");
  EXPECT_NE(site.lblmaintitle.caption(), "Main Story");
  EXPECT_EQ(site.lblreport2.caption().rfind("Reported by ", 0), 0u);
  EXPECT_FALSE(portal.enabled());
  // The back button unloads the page and enables the portal again.
  site.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmNet2>());
  EXPECT_TRUE(portal.enabled());
  // The slot files must be unchanged after viewing.
  EXPECT_EQ(slot_files(), before);
  expect_clean_finish();
}

TEST_F(NewsSiteTwoTest, WholePagesReadAsKept) {
  std::vector<WrestlerRecord> workers;
  const char* names[] = {"Brick Varrow", "Solenne Ardent", "Kip Halloway", "Rory Denholm",
                         "Magda Frey",   "Tam Ossory",     "Lio Brandt",   "Wren Castell", "Petra Lind"};
  for (int16_t id = 1; id <= 9; ++id) {
    WrestlerRecord w = worker(id, names[id - 1]);
    // Ages step from 19 to 35, so the youngest few fall under 21 for the rising-stars feature.
    // Every even id speaks.
    w.age = static_cast<int16_t>(17 + 2 * id);
    w.gender = id % 3 == 0 ? 0 : -1;
    w.over = static_cast<int16_t>(30 + 5 * id);
    w.charisma = static_cast<int16_t>(80 - 5 * id);
    w.brawl = static_cast<int16_t>(40 + 7 * (id % 4));
    w.tech = static_cast<int16_t>(45 + 5 * (id % 5));
    w.speed = static_cast<int16_t>(35 + 9 * (id % 3));
    w.stiff = static_cast<int16_t>(20 + 4 * id);
    w.speaks = id % 2 == 0 ? -1 : 0;
    workers.push_back(w);
  }
  store(workers);
  std::string pages;
  for (const auto& [seed, state] : std::vector<std::pair<uint32_t, int16_t>>{{1, 50}, {4, 10}, {9, 90}, {17, 50},
                                                                               {23, 30}, {31, 80}}) {
    // Only the industry state varies here, and it picks the band of the scene story for each seed.
    gameinfo_rec.industry_state = state;
    seed_random(seed);
    pages += page_text(open_site()) + "\n";
  }
  // The nine captions of all six pages are compared against the kept news_site_two.txt.
  expect_golden(__FILE__, "news_site_two.txt", pages);
}

}  // namespace
}  // namespace test_news_site_two
