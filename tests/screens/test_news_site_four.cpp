// News site four, the player's own promotion's site: the header with its
// banner and logo, today's top ten, the main story and the frame over the
// portal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/text.h"
#include "news/frmNet4.h"
#include "tests/support/golden_files.h"
#include "tests/support/news_site_fixture.h"
#include "tests/support/random_draws.h"

namespace test_news_site_four {
using namespace core;

namespace {

constexpr int16_t other_fed = 2;

class NewsSiteFourTest : public NewsSiteTest {
 protected:
  void SetUp() override {
    NewsSiteTest::SetUp();
    store({promotion(player_fed, "Harbour Grapple Union", "HGU"), promotion(other_fed, "Summit Pro", "SP")});
  }
  // Opens the site with the topic `topic` (1 charisma, 2 brawl, 3 tech, 4 speed).
  frmNet4& open_site(int topic = 1) {
    forms::unload<frmNet4>();
    seed_random(seed_giving({{4, topic}}));
    return forms::load<frmNet4>();
  }
  // A debuted, fit man of 30 of the player's, mid-card, over 40.
  static WrestlerRecord own(int16_t id, const std::string& name, int16_t charisma = 50) {
    WrestlerRecord w = basic_worker(id, name, player_fed);
    w.age = 30;
    w.debuted = -1;
    w.position = {4, 0, 0};
    w.over = 40;
    w.charisma = charisma;
    w.short_name = fixed_text(name.substr(0, name.find(' ')), 10);
    w.finisher1 = fixed_text("Tidebreaker", 25);
    return w;
  }
  std::vector<std::string> rows(frmNet4& site) {
    std::vector<std::string> all;
    for (int i = 0; i < site.lsttopten.list_count(); ++i) all.push_back(site.lsttopten.list(i));
    return all;
  }
};

// ---- Header and top ten --------------------------------------------------------------

TEST_F(NewsSiteFourTest, TheTopTenRanksOnlyGrownWorkersOfThePlayersStrictly) {
  std::vector<WrestlerRecord> workers = {own(1, "Ada Vale", 60), own(2, "Bo Crane", 70), own(3, "Cy Marsh", 60),
                                         own(4, "Zero Charm", 0)};
  WrestlerRecord young = own(5, "Young Gun", 99);
  young.age = 17;
  WrestlerRecord rival = own(6, "Rival Star", 99);
  rival.employer = {other_fed, 0, 0};
  workers.push_back(young);
  workers.push_back(rival);
  store(workers);
  frmNet4& site = open_site(1);
  EXPECT_EQ(site.lbltoday.caption(), "Today's Topic = Charisma");
  const std::vector<std::string> expected = {" 1. Bo Crane", " 2. Ada Vale", " 3. Cy Marsh", " 4. ", " 5. ",
                                             " 6. ", " 7. ", " 8. ", " 9. ", " 10. "};
  EXPECT_EQ(rows(site), expected);
}

TEST_F(NewsSiteFourTest, AValueEqualToTheTenthDoesNotEnterAndEachTopicRanksItsSkill) {
  std::vector<WrestlerRecord> workers;
  for (int16_t id = 1; id <= 11; ++id) {
    WrestlerRecord w = own(id, "Worker " + std::to_string(id), static_cast<int16_t>(id <= 10 ? 100 - id : 90));
    w.brawl = w.tech = w.speed = 10;
    workers.push_back(w);
  }
  workers[4].brawl = 80;
  workers[5].tech = 81;
  workers[6].speed = 82;
  store(workers);
  EXPECT_EQ(rows(open_site(1)).back(), " 10. Worker 10");
  struct Case {
    int topic;
    std::string caption, first;
  };
  for (const Case& c : std::vector<Case>{{2, "Today's Topic = Brawlers", " 1. Worker 5"},
                                         {3, "Today's Topic = Technique", " 1. Worker 6"},
                                         {4, "Today's Topic = Speed", " 1. Worker 7"}}) {
    frmNet4& site = open_site(c.topic);
    EXPECT_EQ(site.lbltoday.caption(), c.caption);
    EXPECT_EQ(site.lsttopten.list(0), c.first);
    EXPECT_EQ(site.lsttopten.list(1), " 2. Worker 1");
  }
}

TEST_F(NewsSiteFourTest, TheHeaderNamesThePromotionAndShowsItsOwnPictures) {
  store({own(1, "Ada Vale")});
  frmNet4& plain = open_site();
  EXPECT_EQ(plain.caption(), "Tarnvale : Harbour Grapple Union");
  EXPECT_EQ(plain.lblhome.caption(), "Home Of HGU");
  EXPECT_EQ(plain.lblfullname.caption(), "Harbour Grapple Union");
  EXPECT_EQ(plain.lblother.caption(), "Today's Other Harbour Grapple Union Stories");
  EXPECT_EQ(plain.lblreport.caption(),
            "The Vostrel Report - find out what HGU web master Piran Vostrel thinks of the company at the moment!");
  EXPECT_EQ(plain.lblcopyright.caption().rfind("All material copyright HGU (2003). ", 0), 0u);
  EXPECT_EQ(plain.imgtitle.picture(), "gfx/ZVD_net4.jpg");
  EXPECT_FALSE(plain.imglogo.visible());
  EXPECT_EQ(plain.lblhome.width(), 9120);

  // Named pictures that are missing are no error either.
  PromotionRecord fed = promotion(player_fed, "Harbour Grapple Union", "HGU");
  fed.banner = fixed_text("hgu_banner.jpg", static_cast<std::size_t>(fed.banner.size()));
  fed.logo = fixed_text("HGU_Logo.jpg", static_cast<std::size_t>(fed.logo.size()));
  store({fed});
  EXPECT_EQ(open_site().imgtitle.picture(), "gfx/ZVD_net4.jpg");
  EXPECT_FALSE(forms::instance<frmNet4>().imglogo.visible());

  game_.make_file("banners/hgu_banner.jpg");
  game_.make_file("logos/HGU_Logo.jpg");
  frmNet4& own_pictures = open_site();
  EXPECT_EQ(own_pictures.imgtitle.picture(), "banners/hgu_banner.jpg");
  EXPECT_EQ(own_pictures.imglogo.picture(), "logos/HGU_Logo.jpg");
  EXPECT_TRUE(own_pictures.imglogo.visible());
  EXPECT_EQ(own_pictures.lblhome.width(), frmNet4::header_width_with_logo);
  EXPECT_EQ(own_pictures.lblfullname.width(), 4695);
}

// ---- Main story ------------------------------------------------------------------

TEST_F(NewsSiteFourTest, TheMainStoryTakesTheFirstKindThatFindsASubject) {
  const auto feud = [](int16_t heat, int16_t wins, int16_t singles = -1) {
    FeudRecord f;
    f.singles = singles;
    f.wres1 = 3;
    f.wres2 = 4;
    f.wres3 = 1;
    f.wres4 = 2;
    f.heat = heat;
    f.cheap_wins2 = wins;
    return f;
  };
  const auto belt = [](int16_t fed, int16_t suspended, int16_t holder) {
    BeltRecord b;
    b.name = fixed_text("Harbour Crown", 30);
    b.singles = -1;
    b.fed_id = fed;
    b.suspended = suspended;
    b.holder1 = holder;
    return b;
  };
  struct Case {
    std::string why;
    std::function<void(std::vector<WrestlerRecord>&)> workers;
    std::vector<BeltRecord> belts;
    std::vector<FeudRecord> feuds;
    std::string heading;
  };
  const auto none = [](std::vector<WrestlerRecord>&) {};
  const std::vector<Case> cases = {
      {"debut at position 3", [](auto& w) { w[1].debuted = 0; w[1].position[0] = 3; }, {}, {}, "Bo Crane Set To Debut!"},
      {"no debut at position 4", [](auto& w) { w[1].debuted = 0; }, {}, {}, "Cy Marsh Is HGU For Life!"},
      {"no debut at 17", [](auto& w) { w[1].debuted = 0; w[1].position[0] = 1; w[1].age = 17; }, {}, {},
       "Cy Marsh Is HGU For Life!"},
      {"return at one month", [](auto& w) { w[0].status = "Inj"; w[0].out_months = 1; w[0].position[0] = 2; }, {}, {},
       "Ada Vale To Return!"},
      {"no return at two months", [](auto& w) { w[0].status = "Inj"; w[0].out_months = 2; w[0].position[0] = 2; }, {},
       {}, "Cy Marsh Is HGU For Life!"},
      {"no return at position 4", [](auto& w) { w[0].status = "Inj"; w[0].out_months = 1; }, {}, {},
       "Cy Marsh Is HGU For Life!"},
      {"return before a title", [](auto& w) { w[0].status = "Inj"; w[0].out_months = 1; w[0].position[0] = 1; },
       {belt(player_fed, 0, 0)}, {}, "Ada Vale To Return!"},
      {"own vacant title", none, {belt(other_fed, 0, 0), belt(player_fed, 0, 0)}, {feud(50, 1)},
       "Vacant Title Up For Grabs"},
      {"titles held, suspended or another's", none,
       {belt(other_fed, 0, 0), belt(player_fed, -1, 0), belt(player_fed, 0, 3)}, {}, "Cy Marsh Is HGU For Life!"},
      {"feud with heat and a win", none, {}, {feud(50, 1)}, "HGU Being Torn Apart!"},
      {"feud without a win", none, {}, {feud(50, 0)}, "Cy Marsh Is HGU For Life!"},
      {"feud without heat", none, {}, {feud(0, 3)}, "Cy Marsh Is HGU For Life!"},
      {"tag feud", none, {}, {feud(50, 1, 0)}, "Doubles Trouble!"},
      {"top star halves when not fit", [](auto& w) { w[2].status = "Sus"; w[2].over = 100; w[1].over = 60; }, {}, {},
       "Bo Crane Is HGU For Life!"},
      {"top star: half of 100 against 50", [](auto& w) { w[2].status = "Hom"; w[2].over = 100; w[1].over = 50; }, {},
       {}, "Bo Crane Is HGU For Life!"},
      {"no worker at all", [](auto& w) { for (auto& x : w) x.employer = {other_fed, 0, 0}; }, {}, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::vector<WrestlerRecord> workers = {own(1, "Ada Vale"), own(2, "Bo Crane"), own(3, "Cy Marsh"),
                                           own(4, "Di Frost")};
    workers[2].over = 70;
    c.workers(workers);
    store(workers);
    write_file("belt.dat", c.belts);
    write_file("feudinfo.dat", c.feuds);
    frmNet4& site = open_site();
    EXPECT_EQ(site.lblmainstory.caption(), c.heading);
    if (c.heading.empty()) EXPECT_EQ(site.txtmainstory.caption(), "");
  }
}

TEST_F(NewsSiteFourTest, TiesGoToTheLowerFeudSlotAndTheEarlierWorker) {
  std::vector<WrestlerRecord> workers = {own(1, "Ada Vale"), own(2, "Bo Crane"), own(3, "Cy Marsh"),
                                         own(4, "Di Frost")};
  store(workers);
  EXPECT_EQ(open_site().lblmainstory.caption(), "Ada Vale Is HGU For Life!");
  FeudRecord first, second;
  first.singles = second.singles = -1;
  first.wres1 = 1;
  first.wres2 = 2;
  second.wres1 = 3;
  second.wres2 = 4;
  first.heat = second.heat = 60;
  first.clean_wins1 = second.ambush_wins2 = 1;
  write_file("feudinfo.dat", std::vector<FeudRecord>{FeudRecord{}, first, second});
  EXPECT_NE(open_site().txtmainstory.caption().find("between Ada Vale and Bo Crane"), std::string::npos);
  second.heat = 61;
  write_file("feudinfo.dat", std::vector<FeudRecord>{first, second});
  EXPECT_NE(open_site().txtmainstory.caption().find("between Cy Marsh and Di Frost"), std::string::npos);
}

TEST_F(NewsSiteFourTest, TheMainStoriesReadAsWritten) {
  std::vector<WrestlerRecord> workers = {own(1, "Ada Vale"), own(2, "Bo Crane"), own(3, "Cy Marsh"),
                                         own(4, "Di Frost")};
  workers[0].gender = 0;
  workers[1].gender = -1;
  TeamRecord team;
  team.name = fixed_text("The Tidecallers", 25);
  team.wres1 = 4;
  team.wres2 = 3;
  write_file("teams.dat", std::vector<TeamRecord>{team});
  BeltRecord tag;
  tag.name = fixed_text("Harbour Tag Team", 30);
  tag.fed_id = player_fed;
  BeltRecord lightweight = tag;
  lightweight.name = fixed_text("Harbour Featherweight", 30);
  lightweight.singles = -1;
  lightweight.lightweight = lightweight.womens = -1;
  BeltRecord womens = lightweight;
  womens.name = fixed_text("Harbour Women's", 30);
  womens.lightweight = 0;
  BeltRecord open_title = womens;
  open_title.womens = 0;
  open_title.name = fixed_text("Harbour Crown", 30);
  FeudRecord tag_feud;
  tag_feud.wres1 = 1;
  tag_feud.wres2 = 2;
  tag_feud.wres3 = 3;
  tag_feud.wres4 = 4;
  tag_feud.heat = 40;
  tag_feud.other_wins1 = 2;

  std::string pages;
  const auto page = [&] {
    frmNet4& site = open_site();
    pages += site.lblmainstory.caption() + "\n" + site.txtmainstory.caption() + "\n\n";
  };
  for (int16_t gender : {int16_t{0}, int16_t{-1}}) {
    std::vector<WrestlerRecord> w = workers;
    w[0].gender = gender;
    w[0].debuted = 0;
    w[0].position[0] = 1;
    store(w);
    page();
    w[0].debuted = -1;
    w[0].status = "Inj";
    w[0].out_months = 1;
    store(w);
    page();
  }
  store(workers);
  for (const BeltRecord& b : {tag, lightweight, womens, open_title}) {
    write_file("belt.dat", std::vector<BeltRecord>{b});
    page();
  }
  write_file("belt.dat", std::vector<BeltRecord>{});
  write_file("feudinfo.dat", std::vector<FeudRecord>{tag_feud});
  page();
  tag_feud.singles = -1;
  write_file("feudinfo.dat", std::vector<FeudRecord>{tag_feud});
  page();
  write_file("feudinfo.dat", std::vector<FeudRecord>{});
  page();
  expect_golden(__FILE__, "news_site_four.txt", pages);
}

// ---- The frame -----------------------------------------------------------------------

TEST_F(NewsSiteFourTest, BackReturnsToThePortalAndTheVisitWritesNothing) {
  store({own(1, "Ada Vale"), own(2, "Bo Crane"), own(3, "Cy Marsh"), own(4, "Di Frost")});
  frmInternet& portal = open_portal();
  const auto before = slot_files();
  portal.imgnet4.click();
  ASSERT_TRUE(forms::is_loaded<frmNet4>());
  EXPECT_FALSE(portal.enabled());
  forms::instance<frmNet4>().cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmNet4>());
  EXPECT_TRUE(portal.enabled());
  EXPECT_EQ(slot_files(), before);
  EXPECT_EQ(open_file_count(), 0);
}

}  // namespace
}  // namespace test_news_site_four
