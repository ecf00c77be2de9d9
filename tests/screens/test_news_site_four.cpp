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
#include "news/frmReport.h"
#include "tests/support/golden_files.h"
#include "tests/support/news_site_fixture.h"
#include "tests/support/random_draws.h"

namespace test_news_site_four {
using namespace core;

namespace {

// A second promotion id. Workers and titles given this id are the ones the site must leave out of
// the player's pages.
constexpr int16_t other_fed = 2;

// Fixture for the site. Each test starts with the player's promotion and a rival stored and builds
// workers with own or settled. It then loads frmNet4 afresh after seeding the random draws, so
// every page comes from exactly the records and draws the test chose.
class NewsSiteFourTest : public NewsSiteTest {
 protected:
  void SetUp() override {
    // The base setup runs before anything is stored here, so the records below land in the state
    // it has prepared.
    NewsSiteTest::SetUp();
    // Both promotions are stored together. Tests that need other figures store their own promotion
    // record over these.
    store({promotion(player_fed, "Harbour Grapple Union", "HGU"), promotion(other_fed, "Summit Pro", "SP")});
  }
  // Opens the site with the topic `topic` (1 charisma, 2 brawl, 3 tech, 4 speed).
  frmNet4& open_site(int topic = 1) {
    // Unloading first makes load build a new page, so the topic and lists are worked out again
    // from the current records.
    forms::unload<frmNet4>();
    // Seeding must come before load, since the page makes its topic draw while loading. The pair
    // {4, topic} asks for a seed whose draw out of 4 gives topic.
    seed_random(seed_giving({{4, topic}}));
    return forms::load<frmNet4>();
  }
  // A debuted, fit man of 30 of the player's, mid-card, over 40.
  static WrestlerRecord own(int16_t id, const std::string& name, int16_t charisma = 50) {
    WrestlerRecord w = basic_worker(id, name, player_fed);
    w.age = 30;
    // -1 marks the worker as debuted, so by default no debut story is written about this worker.
    w.debuted = -1;
    // Only the first position slot matters in these tests. A value of 4 sits below what the
    // main-story cases accept: position 3 for a debut, 1 or 2 for a return.
    w.position = {4, 0, 0};
    w.over = 40;
    w.charisma = charisma;
    // The short name is the first word of the name. With no space, find returns npos and substr
    // runs to the end, so the whole name is used.
    w.short_name = fixed_text(name.substr(0, name.find(' ')), 10);
    w.finisher1 = fixed_text("Tidebreaker", 25);
    return w;
  }
  std::string other_story_pages();
  // Reads every row, blank ones included, so a test can compare the whole top ten in one step.
  std::vector<std::string> rows(frmNet4& site) {
    std::vector<std::string> all;
    for (int i = 0; i < site.lsttopten.list_count(); ++i) all.push_back(site.lsttopten.list(i));
    return all;
  }
};

// ---- Header and top ten --------------------------------------------------------------

TEST_F(NewsSiteFourTest, TheTopTenRanksOnlyGrownWorkersOfThePlayersStrictly) {
  // Charisma topic: Bo 70, Just Grown 65, then Ada and Cy tied at 60 in record order. The
  // 17-year-old, the rival's 99 and Zero Charm's 0 stay out, while 18 is old enough to enter.
  std::vector<WrestlerRecord> workers = {own(1, "Ada Vale", 60), own(2, "Bo Crane", 70), own(3, "Cy Marsh", 60),
                                         own(4, "Zero Charm", 0)};
  WrestlerRecord young = own(5, "Young Gun", 99);
  young.age = 17;
  WrestlerRecord rival = own(6, "Rival Star", 99);
  rival.employer = {other_fed, 0, 0};
  WrestlerRecord grown = own(7, "Just Grown", 65);
  grown.age = 18;
  workers.push_back(young);
  workers.push_back(rival);
  workers.push_back(grown);
  store(workers);
  frmNet4& site = open_site(1);
  EXPECT_EQ(site.lbltoday.caption(), "Today's Topic = Charisma");
  // Rows without a worker still show their number followed by a space, so all ten rows are
  // present.
  const std::vector<std::string> expected = {" 1. Bo Crane", " 2. Just Grown", " 3. Ada Vale", " 4. Cy Marsh", " 5. ",
                                             " 6. ", " 7. ", " 8. ", " 9. ", " 10. "};
  EXPECT_EQ(rows(site), expected);
}

TEST_F(NewsSiteFourTest, AValueEqualToTheTenthDoesNotEnterAndEachTopicRanksItsSkill) {
  std::vector<WrestlerRecord> workers;
  for (int16_t id = 1; id <= 11; ++id) {
    // Charisma runs from 99 down to 90 for workers 1 to 10. Worker 11 is given 90, equal to the
    // tenth, which tests the tie at the bottom of the list.
    WrestlerRecord w = own(id, "Worker " + std::to_string(id), static_cast<int16_t>(id <= 10 ? 100 - id : 90));
    // The other skills are flattened to 10, so only the one raised below leads its topic.
    w.brawl = w.tech = w.speed = 10;
    workers.push_back(w);
  }
  // workers[4] is Worker 5, so brawl 80, tech 81 and speed 82 go to Workers 5, 6 and 7.
  workers[4].brawl = 80;
  workers[5].tech = 81;
  workers[6].speed = 82;
  store(workers);
  // Worker 11's 90 only equals Worker 10's, which is not enough to push it out of tenth place.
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
    // Behind the raised worker, all the others sit at 10 on that skill, and the earliest of them,
    // Worker 1, takes second place.
    EXPECT_EQ(site.lsttopten.list(1), " 2. Worker 1");
  }
}

TEST_F(NewsSiteFourTest, TheHeaderNamesThePromotionAndShowsItsOwnPictures) {
  // With no banner or logo on the record, the header uses the stock title picture, hides the logo
  // and gives the home label its full width of 9120.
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
  // The text is fixed to the field's own length, so the name fits the record's fixed-width field.
  fed.banner = fixed_text("hgu_banner.jpg", static_cast<std::size_t>(fed.banner.size()));
  fed.logo = fixed_text("HGU_Logo.jpg", static_cast<std::size_t>(fed.logo.size()));
  store({fed});
  // The names are set but the files do not exist yet, so the page still shows the stock picture
  // and no logo.
  EXPECT_EQ(open_site().imgtitle.picture(), "gfx/ZVD_net4.jpg");
  EXPECT_FALSE(forms::instance<frmNet4>().imglogo.visible());

  // Once the files exist under banners/ and logos/, the page shows them and narrows the home and
  // full-name labels to make room for the logo.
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
  // Builds a feud with workers 3 and 4 on one side and 1 and 2 on the other. singles -1 makes it a
  // singles feud and 0 a tag feud, and the wins are cheap wins for the second side.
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
  // Builds a singles title owned by fed. suspended -1 suspends it, and holder 0 leaves it vacant.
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
  // none leaves the four base workers as they are, for cases that change only titles or feuds.
  const auto none = [](std::vector<WrestlerRecord>&) {};
  // The cases fix the rules. A debut needs position 3, and position 4 or age 17 fails. A return
  // needs one month out and position 1 or 2. A title must be the player's, unsuspended and unheld.
  // A feud needs both heat and a win, and a tag feud gets its own heading. A return outranks a
  // vacant title, and a title outranks a feud.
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
  // Each case rebuilds the roster and rewrites both files, empty lists included, so nothing from
  // an earlier case reaches the next page.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::vector<WrestlerRecord> workers = {own(1, "Ada Vale"), own(2, "Bo Crane"), own(3, "Cy Marsh"),
                                           own(4, "Di Frost")};
    // Cy Marsh's 70 makes Cy the top story whenever no other kind applies. In the last cases a Sus
    // or Hom worker's over counts at half: 100 becomes 50 and loses to Bo's 60, and in a 50 to 50
    // tie the earlier worker, Bo, wins.
    workers[2].over = 70;
    c.workers(workers);
    store(workers);
    write_file("belt.dat", c.belts);
    write_file("feudinfo.dat", c.feuds);
    frmNet4& site = open_site();
    EXPECT_EQ(site.lblmainstory.caption(), c.heading);
    // When no story is found at all, the body must be empty as well as the heading.
    if (c.heading.empty()) {
      EXPECT_EQ(site.txtmainstory.caption(), "");
    }
  }
}

TEST_F(NewsSiteFourTest, TiesGoToTheLowerFeudSlotAndTheEarlierWorker) {
  std::vector<WrestlerRecord> workers = {own(1, "Ada Vale"), own(2, "Bo Crane"), own(3, "Cy Marsh"),
                                         own(4, "Di Frost")};
  store(workers);
  // All four have over 40, so with no feuds the tie goes to the first worker.
  EXPECT_EQ(open_site().lblmainstory.caption(), "Ada Vale Is HGU For Life!");
  FeudRecord first, second;
  first.singles = second.singles = -1;
  first.wres1 = 1;
  first.wres2 = 2;
  second.wres1 = 3;
  second.wres2 = 4;
  first.heat = second.heat = 60;
  first.clean_wins1 = second.ambush_wins2 = 1;
  // The blank record in front does not qualify. The two real feuds tie at heat 60 with one win
  // each, so the feud in the lower slot is written.
  write_file("feudinfo.dat", std::vector<FeudRecord>{FeudRecord{}, first, second});
  EXPECT_NE(open_site().txtmainstory.caption().find("between Ada Vale and Bo Crane"), std::string::npos);
  // One more point of heat is enough for the later feud to win. The blank record is dropped here
  // too, moving both feuds down a slot.
  second.heat = 61;
  write_file("feudinfo.dat", std::vector<FeudRecord>{first, second});
  EXPECT_NE(open_site().txtmainstory.caption().find("between Cy Marsh and Di Frost"), std::string::npos);
}

TEST_F(NewsSiteFourTest, TheMainStoriesReadAsWritten) {
  std::vector<WrestlerRecord> workers = {own(1, "Ada Vale"), own(2, "Bo Crane"), own(3, "Cy Marsh"),
                                         own(4, "Di Frost")};
  // The loop below overrides Ada's gender, while Bo's -1 carries into every later page.
  workers[0].gender = 0;
  workers[1].gender = -1;
  // The team lists workers 4 and 3, the reverse of the feud's order, yet the feud tests show it
  // still names that side.
  TeamRecord team;
  team.name = fixed_text("The Tidecallers", 25);
  team.wres1 = 4;
  team.wres2 = 3;
  write_file("teams.dat", std::vector<TeamRecord>{team});
  BeltRecord tag;
  tag.name = fixed_text("Harbour Tag Team", 30);
  tag.fed_id = player_fed;
  // Each title is copied from the one before with one flag changed, so the four pages differ only
  // in the title's kind: first with singles at its default, then lightweight, women's and open.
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
  // For each gender, one page has Ada not yet debuted at position 1. The next has Ada debuted but
  // out for a month, giving a debut story and then a return story.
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
  // The unchanged roster is stored again, so the injured Ada from the loop does not take the
  // return story ahead of the titles.
  store(workers);
  for (const BeltRecord& b : {tag, lightweight, womens, open_title}) {
    write_file("belt.dat", std::vector<BeltRecord>{b});
    page();
  }
  // Emptying the titles lets the tag feud lead. It has heat 40 and two wins for side one.
  write_file("belt.dat", std::vector<BeltRecord>{});
  write_file("feudinfo.dat", std::vector<FeudRecord>{tag_feud});
  page();
  // The same feud marked as singles gives the singles feud heading.
  tag_feud.singles = -1;
  write_file("feudinfo.dat", std::vector<FeudRecord>{tag_feud});
  page();
  // With no feuds left, the top-star story closes the main-story pages.
  write_file("feudinfo.dat", std::vector<FeudRecord>{});
  page();
  // The whole text, including the other stories and the report column, is compared with the stored
  // golden file.
  expect_golden(__FILE__, "news_site_four.txt", pages + other_story_pages());
}

// ---- Other stories -----------------------------------------------------------------

// A settled worker of the player's who has no news: content, fit and debuted.
WrestlerRecord settled(int16_t id, const std::string& name) {
  // The employer is the literal 1, the same id fed_of uses. Morale, opinion, behaviour and
  // attitude of 60, full condition and skills of 50 sit clear of every mark the worker-news cases
  // test. Those marks are opinion under 20, morale, behaviour or attitude at 29, condition at 69,
  // and a skill of 81 at 24. So a settled worker brings no news of its own.
  WrestlerRecord w = basic_worker(id, name, 1);
  w.age = 30;
  w.debuted = -1;
  w.position = {4, 0, 0};
  w.morale = w.player_opinion = w.behaviour = w.attitude = 60;
  w.condition = 100;
  w.brawl = w.tech = w.speed = 50;
  return w;
}

PromotionRecord fed_of(int16_t size, int16_t image, int16_t last_score) {
  PromotionRecord p = basic_promotion(1, "Harbour Grapple Union", "HGU");
  p.size = size;
  p.image = image;
  // Only the first history entry, last month's score, is set. The others are -1.
  p.status_history = {last_score, -1, -1, -1, -1};
  return p;
}

TEST_F(NewsSiteFourTest, TheSizeQuestionAndPopularityFollowSizeImageAndLastMonthsScore) {
  struct Case {
    int16_t size, image, last_score;
    std::string other;
  };
  // Size 1 has no bigger size to ask about. Sizes 2 to 6 ask about the next size up once image
  // exceeds 85, and 85 itself is not enough. Size 3 with image 50 acts as a score of 350 this
  // month: 349 last month reads as a rise, 351 as a fall, and 350 as neither. With image 90 both
  // lines appear, the size question first.
  const std::vector<Case> cases = {
      {1, 99, -1, ""},
      {2, 86, -1, "HGU to go Global? ... "},
      {3, 86, -1, "HGU to go National? ... "},
      {4, 86, -1, "HGU to become a Cult federation? ... "},
      {5, 86, -1, "HGU to go Regional? ... "},
      {6, 86, -1, "HGU to rise above Backyard status? ... "},
      {2, 85, -1, ""},
      {3, 50, 349, "HGU rises in popularity this month ... "},
      {3, 50, 350, ""},
      {3, 50, 351, "HGU falls in popularity since last month ... "},
      {3, 90, 389, "HGU to go National? ... HGU rises in popularity this month ... "},
  };
  // A single settled worker keeps worker news out of the text.
  store({settled(1, "Ada Vale")});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + "/" + std::to_string(c.image) + "/" + std::to_string(c.last_score));
    store({fed_of(c.size, c.image, c.last_score)});
    EXPECT_EQ(open_site().txtother.text(), c.other);
  }
}

TEST_F(NewsSiteFourTest, EachAiredShowOfThePlayersGetsOneRatingHeadline) {
  const auto show = [](const std::string& name, int16_t fed, int16_t best, int16_t worst, int16_t last) {
    TvShowRecord s;
    s.name = fixed_text(name, 20);
    s.fed_id = fed;
    s.best_rating = best;
    s.worst_rating = worst;
    s.last_rating = last;
    return s;
  };
  store({fed_of(3, 50, -1)});
  store({settled(1, "Ada Vale")});
  // Tide Night's last rating equals its best and Low Tide's its worst, while Harbour Live's sits
  // between. All of First Bell's ratings are equal, and it reads as a best. The rival's show and
  // the all-zero Never Aired get no headline.
  write_file("tv.dat", std::vector<TvShowRecord>{show("Tide Night", 1, 345, 100, 345), show("Rival Hour", 2, 300, 100, 200),
                                                 show("Never Aired", 1, 0, 0, 0), show("Low Tide", 1, 400, 305, 305),
                                                 show("Harbour Live", 1, 400, 100, 250), show("First Bell", 1, 120, 120, 120)});
  struct Case {
    int r1, r2, r3, r4;
    std::string other;
  };
  // Ratings print in hundredths, so 345 reads 3.45. r1 to r4 choose the wording out of three for
  // each aired show, in file order.
  for (const Case& c : std::vector<Case>{
           {1, 1, 1, 1,
            "Tide Night scores highest rating yet with a 3.45 ... Low Tide hits an all-time low rating of 3.05 ... "
            "Harbour Live does a 2.50 rating ... First Bell scores highest rating yet with a 1.20 ... "},
           {2, 2, 2, 3,
            "Tide Night gets great 3.45 rating ... Low Tide drops to low 3.05 rating ... 2.50 rating for Harbour Live ... "
            "1.20 rating for First Bell, highest ever ... "},
           {3, 3, 3, 2,
            "3.45 rating for Tide Night, highest ever ... 3.05 for Low Tide ... Harbour Live gets a 2.50 ... "
            "First Bell gets great 1.20 rating ... "}}) {
    forms::unload<frmNet4>();
    // The leading {4, 0} covers the draw the site makes before the headlines. Then one draw out of
    // 3 follows for each aired show.
    seed_random(seed_giving({{4, 0}, {3, c.r1}, {3, c.r2}, {3, c.r3}, {3, c.r4}}));
    EXPECT_EQ(forms::load<frmNet4>().txtother.text(), c.other);
  }
}

TEST_F(NewsSiteFourTest, AFeudsHeadlineFollowsItsWinsAndHeat) {
  store({fed_of(3, 50, -1)});
  store({settled(1, "Ada Vale"), settled(2, "Bo Crane"), settled(3, "Cy Marsh"), settled(4, "Di Frost")});
  TeamRecord team;
  team.name = fixed_text("The Tidecallers", 25);
  team.wres1 = 4;
  team.wres2 = 3;
  // The team is stored as workers 4 and 3, while the feud lists 3 and 4, and the tag cases still
  // name it.
  write_file("teams.dat", std::vector<TeamRecord>{team});
  struct Case {
    int16_t singles, wins, heat;
    int r;
    std::string other;
  };
  // Singles: with no wins the feud is a rumour at any heat. At 6 wins, heat above 90 makes a hit;
  // at 90 only draw 2 writes the nemesis line. At 21 wins it is long-term, capturing at 95 and
  // continuing at 90, while 20 wins is not long-term. Tag feuds name the pair with a backslash and
  // the team by name.
  const std::vector<Case> cases = {
      {-1, 0, 99, 1, "Bo Crane and Ada Vale rumoured to be about to feud ... "},
      {-1, 6, 91, 1, "Ada Vale and Bo Crane feud proving to be huge hit ... "},
      {-1, 6, 90, 1, ""},
      {-1, 6, 90, 3, ""},
      {-1, 6, 90, 2, "Bo Crane looking to fight nemesis Ada Vale at next show? ... "},
      {-1, 21, 95, 2, "Bo Crane and Ada Vale rivalry capturing the fan's imagination ... "},
      {-1, 21, 90, 3, "Long term rivalry between Ada Vale and Bo Crane shows no sign of slowing down ... "},
      {-1, 20, 50, 2, "Bo Crane looking to fight nemesis Ada Vale at next show? ... "},
      {0, 6, 91, 2, "Ada Vale \\ Bo Crane and The Tidecallers rivalry capturing the fans' imagination ... "},
      {0, 0, 0, 2, "The Tidecallers and Ada Vale \\ Bo Crane to feud? ... "},
      {0, 21, 0, 1, "The Tidecallers and Ada Vale \\ Bo Crane long-term feud to continue at next show ... "},
      {0, 1, 0, 2, "Ada Vale \\ Bo Crane looking to challenge arch-enemies The Tidecallers at next show? ... "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.singles) + "/" + std::to_string(c.wins) + "/" + std::to_string(c.heat) + "/" +
                 std::to_string(c.r));
    FeudRecord f;
    f.singles = c.singles;
    f.wres1 = 1;
    f.wres2 = 2;
    f.wres3 = 3;
    f.wres4 = 4;
    f.heat = c.heat;
    // The wins are split over two counters, so 21 becomes 10 clean and 11 ambush, and the headline
    // goes by their total.
    f.clean_wins1 = static_cast<int16_t>(c.wins / 2);
    f.ambush_wins2 = static_cast<int16_t>(c.wins - c.wins / 2);
    // A blank record is put in front, so the feud under test sits in the second slot.
    write_file("feudinfo.dat", std::vector<FeudRecord>{FeudRecord{}, f});
    forms::unload<frmNet4>();
    seed_random(seed_giving({{4, 0}, {3, c.r}}));
    EXPECT_EQ(forms::load<frmNet4>().txtother.text(), c.other);
  }
  // A side whose worker is gone is named with empty text.
  FeudRecord gone;
  // No worker has id 9, so side one has no name.
  gone.singles = -1;
  gone.wres1 = 9;
  gone.wres2 = 2;
  write_file("feudinfo.dat", std::vector<FeudRecord>{gone});
  forms::unload<frmNet4>();
  // Draw 2 of 3 picks the rumour wording that starts with side one's name, which is why the
  // trimmed text begins at "and".
  seed_random(seed_giving({{4, 0}, {3, 2}}));
  // The headline is trimmed, so it starts at "and".
  EXPECT_EQ(forms::load<frmNet4>().txtother.text(), "and Bo Crane to feud? ... ");
}

TEST_F(NewsSiteFourTest, AWorkerGetsAtMostASigningAndTheFirstNewsItemThatHolds) {
  store({fed_of(3, 50, -1)});
  // The date falls within the tour the Japanese-tour case looks for.
  game_date = make_date(2003, 1, 5);  // Nozomi Pro tours all January
  struct Case {
    std::string why;
    std::function<void(WrestlerRecord&)> change;
    int c, r;
    std::string other;
  };
  // Several cases also change a second field that would be news, so the expected line shows which
  // item is checked first. The tour comes before anger, anger before unhappiness, unhappiness
  // before minor injuries, injuries before a debut, and trouble making before attitude. A debut
  // counts at position 6 but not 7. Young talent needs an age under 25 and c below 10; trouble
  // making needs c of 1. Suspension blocks minor injuries, and a 17-year-old gets nothing.
  const std::vector<Case> cases = {
      {"nothing to say", [](WrestlerRecord&) {}, 1, 1, ""},
      {"Japanese tour", [](WrestlerRecord& w) { w.japan = "NO"; w.player_opinion = 0; }, 1, 2,
       "Ada Vale enjoying time with Nozomi Pro ... "},
      {"angry at the boss", [](WrestlerRecord& w) { w.player_opinion = 19; w.morale = 0; }, 1, 1,
       "Ada Vale angry at boss, wants to quit ... "},
      {"opinion 20 is no anger", [](WrestlerRecord& w) { w.player_opinion = 20; }, 1, 1, ""},
      {"unhappy", [](WrestlerRecord& w) { w.morale = 29; w.condition = 0; }, 1, 2,
       "Ada Vale unhappy in HGU, matches becoming worse ... "},
      {"minor injuries", [](WrestlerRecord& w) { w.condition = 69; w.debuted = 0; }, 1, 3,
       "Ada Vale fearing work rate affected by minor injuries ... "},
      {"no minor injuries while suspended", [](WrestlerRecord& w) { w.condition = 69; w.status = "Sus"; }, 1, 3, ""},
      {"coming debut", [](WrestlerRecord& w) { w.debuted = 0; w.position[0] = 6; }, 1, 2,
       "Debut of Ada Vale causing excitement ... "},
      {"no debut for development", [](WrestlerRecord& w) { w.debuted = 0; w.position[0] = 7; }, 1, 2, ""},
      {"young talent", [](WrestlerRecord& w) { w.age = 24; w.speed = 81; }, 9, 2,
       "Up-and-comer Ada Vale being praised for skills ... "},
      {"young talent needs c below 10", [](WrestlerRecord& w) { w.age = 24; w.speed = 81; }, 10, 2, ""},
      {"no young talent at 25", [](WrestlerRecord& w) { w.age = 25; w.speed = 81; }, 9, 2, ""},
      {"trouble maker", [](WrestlerRecord& w) { w.behaviour = 29; w.attitude = 0; }, 1, 2,
       "Trouble maker Ada Vale at it again ... "},
      {"trouble maker needs c 1", [](WrestlerRecord& w) { w.behaviour = 29; }, 2, 2, ""},
      {"bad attitude", [](WrestlerRecord& w) { w.attitude = 29; }, 7, 3,
       "Ada Vale getting heat backstage due to attitude ... "},
      {"under 18", [](WrestlerRecord& w) { w.age = 17; w.morale = 0; }, 1, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    WrestlerRecord w = settled(1, "Ada Vale");
    c.change(w);
    store({w});
    forms::unload<frmNet4>();
    // After the site's first draw, a draw out of 25 (c) and one out of 3 (r) decide this worker's
    // news.
    seed_random(seed_giving({{4, 0}, {25, c.c}, {3, c.r}}));
    EXPECT_EQ(forms::load<frmNet4>().txtother.text(), c.other);
  }
}

TEST_F(NewsSiteFourTest, SigningsComeBeforeNewsAndAnInjuredWorkerGetsOnlyHisSigning) {
  store({fed_of(3, 50, -1)});
  WrestlerRecord coming = settled(1, "Ada Vale");
  // Employed elsewhere with move_fed 1, Ada is coming in and gets a joining line.
  coming.employer = {2, 0, 0};
  coming.move_fed = 1;
  // The copy keeps the other employer and move_fed, but at 17 it gets no line at all.
  WrestlerRecord young_signing = coming;
  young_signing.id = 2;
  young_signing.name = fixed_text("Kid Quill", 25);
  young_signing.age = 17;
  // Bo is the player's and moving, but injured, so morale 0 brings no news after the signing line.
  WrestlerRecord injured = settled(3, "Bo Crane");
  injured.move_fed = 1;
  injured.status = "Inj";
  injured.morale = 0;
  WrestlerRecord both = settled(4, "Cy Marsh");
  both.move_fed = 1;
  both.morale = 0;
  store({coming, young_signing, injured, both});
  // The three draws out of 3 pick the signing wordings for Ada, Bo and Cy. Then come Cy's news
  // draw out of 25 and its wording out of 3.
  const uint32_t seed = seed_giving({{4, 0}, {3, 1}, {3, 3}, {3, 2}, {25, 0}, {3, 3}});
  forms::unload<frmNet4>();
  seed_random(seed);
  EXPECT_EQ(forms::load<frmNet4>().txtother.text(),
            "Ada Vale to join ... Bo Crane agrees to contract ... Cy Marsh coming in to promotion ... "
            "Cy Marsh miserable backstage, may leave company ... ");
  EXPECT_TRUE(drawn_since(seed, 6));
}

// The other stories of a busy promotion on three visits, for the golden file.
std::string NewsSiteFourTest::other_story_pages() {
  PromotionRecord fed = fed_of(4, 90, 100);
  store({fed});
  std::vector<WrestlerRecord> workers = {settled(1, "Ada Vale"), settled(2, "Bo Crane"), settled(3, "Cy Marsh"),
                                         settled(4, "Di Frost"), settled(5, "Eli Thorn"), settled(6, "Fay Rook")};
  // Each worker gets one reason for news: Ada's opinion 5, Bo's morale 10 and Cy's condition 50.
  // Di is not yet debuted, Eli is signing from promotion 2, and Fay is young and skilled but badly
  // behaved.
  workers[0].player_opinion = 5;
  workers[1].morale = 10;
  workers[2].condition = 50;
  workers[3].debuted = 0;
  workers[4].move_fed = 1;
  workers[4].employer = {2, 0, 0};
  workers[5].age = 20;
  workers[5].tech = 90;
  workers[5].behaviour = workers[5].attitude = 10;
  store(workers);
  TvShowRecord show;
  show.name = fixed_text("Tide Night", 20);
  show.fed_id = 1;
  show.best_rating = 400;
  show.worst_rating = 100;
  show.last_rating = 230;
  write_file("tv.dat", std::vector<TvShowRecord>{show});
  // The hit feud has heat 95 and 8 wins. The rumour reverses its pair and has no wins. The tag
  // feud has 30 wins for side two.
  FeudRecord hit, rumour, tag;
  hit.singles = rumour.singles = -1;
  hit.wres1 = rumour.wres2 = 1;
  hit.wres2 = rumour.wres1 = 2;
  hit.heat = 95;
  hit.clean_wins1 = 8;
  tag.wres1 = 1;
  tag.wres2 = 2;
  tag.wres3 = 3;
  tag.wres4 = 4;
  tag.other_wins2 = 30;
  write_file("feudinfo.dat", std::vector<FeudRecord>{hit, rumour, tag});
  std::string pages;
  // Three seeds give three visits, showing how the draws vary the same records' news.
  for (uint32_t seed : {1u, 2u, 3u}) {
    forms::unload<frmNet4>();
    seed_random(seed);
    pages += forms::load<frmNet4>().txtother.text() + "\n\n";
  }
  // And the report column over it, with an injury, a hopeful, prospects of a
  // booked territory, a rated show and a sponsor.
  fed.dev_name = fixed_text("Harbour Academy", 35);
  // A territory booker, Cy's two-month injury, Ada as a hopeful and two prospects at speed 75 give
  // the report column material for its sections.
  fed.dev_booker = 3;
  store({fed});
  workers[2].status = "Inj";
  workers[2].injury = fixed_text("broken wrist", 15);
  workers[2].out_months = 2;
  workers[0].position[0] = 3;
  workers[0].charisma = 95;
  workers[3].position[0] = workers[5].position[0] = 7;
  workers[3].speed = workers[5].speed = 75;
  store(workers);
  NetworkRecord network;
  network.id = 7;
  // Every audience entry is 300, so the expectation does not depend on which entry the P slot
  // reads.
  network.audience = {300, 300, 300, 300};
  write_file("network.dat", std::vector<NetworkRecord>{network});
  show.net_id = 7;
  show.slot = "P";
  write_file("tv.dat", std::vector<TvShowRecord>{show});
  SponsorRecord sponsor;
  sponsor.name = fixed_text("Gullwing Ales", 20);
  sponsor.fed_id = 1;
  write_file("sponsor.dat", std::vector<SponsorRecord>{sponsor});
  forms::unload<frmNet4>();
  frmNet4& site = forms::load<frmNet4>();
  // Seeding after load means the site's draws are already spent, so seed 4 feeds only the report
  // column.
  seed_random(4);
  site.cmdreport.click();
  return pages + forms::instance<frmReport>().column() + "\n";
}

// ---- The report column -------------------------------------------------------------

// The column written after these draws, opened from the site.
std::string report_after(const std::vector<std::pair<int, int>>& draws) {
  // Both forms are unloaded, so the report is written anew over a freshly built site. The seed is
  // set only after the site loads, so the listed draws are the report column's own.
  forms::unload<frmReport>();
  forms::unload<frmNet4>();
  frmNet4& site = forms::load<frmNet4>();
  seed_random(seed_giving(draws));
  site.cmdreport.click();
  return forms::instance<frmReport>().column();
}

// True when part occurs anywhere in text.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(NewsSiteFourTest, TheReportOpensOverTheSiteAndBackLeavesThePageAsItWas) {
  store({fed_of(3, 50, -1)});
  store({settled(1, "Ada Vale")});
  frmNet4& site = open_site();
  const std::string other = site.txtother.text();
  const std::string top = site.lsttopten.list(0);
  ASSERT_TRUE(site.cmdreport.enabled());
  site.cmdreport.click();
  ASSERT_TRUE(forms::is_loaded<frmReport>());
  frmReport& report = forms::instance<frmReport>();
  EXPECT_EQ(report.caption(), "Tarnvale : The Vostrel Report");
  EXPECT_EQ(report.lblheader.caption(), "The Vostrel Report");
  // While the report is open, the site stays visible but cannot be used.
  EXPECT_FALSE(site.enabled());
  EXPECT_TRUE(site.visible());
  const std::string column = report.column();
  // The text box holds plain line feeds, while column() keeps carriage-return and line-feed pairs,
  // so each is checked with its own ending.
  EXPECT_NE(report.txtreport.text().find("Until next time, take care...\nPiran Vostrel"), std::string::npos);
  const std::string sign_off = "Until next time, take care...\r\nPiran Vostrel";
  EXPECT_EQ(column.substr(column.size() - sign_off.size()), sign_off);
  report.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmReport>());
  EXPECT_TRUE(site.enabled());
  // Going back does not rebuild the site: its stories and top ten are exactly as before.
  EXPECT_EQ(site.txtother.text(), other);
  EXPECT_EQ(site.lsttopten.list(0), top);
  // Neither form leaves a file open.
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(NewsSiteFourTest, TheReportReadsThePlayersPromotionWhateverTheBufferHolds) {
  store({basic_promotion(2, "Summit Pro", "SP"), fed_of(3, 50, -1)});
  store({settled(1, "Ada Vale")});
  frmNet4& site = open_site();
  // The shared promotion buffer is pointed at the rival after the site loads, yet the column must
  // still name the player's promotion.
  promo_rec = basic_promotion(2, "Summit Pro", "SP");
  seed_random(seed_giving({{3, 0}, {5, 1}}));
  site.cmdreport.click();
  EXPECT_TRUE(has(forms::instance<frmReport>().column(), "behind the scenes here in Harbour Grapple Union."));
}

TEST_F(NewsSiteFourTest, OnlyWrittenSectionsGetAParagraphBreak) {
  store({fed_of(3, 50, -1)});
  store({settled(1, "Ada Vale")});
  // With these draws only the injury and live-show sections are written. Skipped sections add no
  // blank pair, so each written section ends with exactly one.
  EXPECT_EQ(report_after({{3, 2}, {5, 1}, {5, 5}, {5, 2}, {5, 1}}),
            "It's good to report that we have no injuries right now. \r\n\r\n"
            "I encourage everyone to come and see us live. You really don't realise how good our guys are until you "
            "see them up close. \r\n\r\nUntil next time, take care...\r\nPiran Vostrel");
}

TEST_F(NewsSiteFourTest, AnInjuryOfOneMonthReadsSingularAndAnyOtherPlural) {
  store({fed_of(3, 50, -1)});
  struct Case {
    int16_t months;
    int r;
    std::string sentence;
  };
  // A count of one reads "month", and every other count, 0 included, reads "months". The third
  // wording drops the number for one month. Gender 0 gives "she" and "her".
  for (const Case& c : std::vector<Case>{
           {1, 1, "Ada Vale is out with a torn bicep, but she should return in around 1 month. "},
           {0, 1, "Ada Vale is out with a torn bicep, but she should return in around 0 months. "},
           {2, 2, "Ada Vale is recovering from a torn bicep, expect her to be back in action in 2 months. "},
           {1, 2, "Ada Vale is recovering from a torn bicep, expect her to be back in action in 1 month. "},
           {1, 3, "A torn bicep has put Ada Vale on the sidelines for the next month. "},
           {3, 3, "A torn bicep has put Ada Vale on the sidelines for the next 3 months. "}}) {
    SCOPED_TRACE(c.sentence);
    WrestlerRecord w = settled(1, "Ada Vale");
    w.gender = 0;
    w.status = "Inj";
    w.injury = fixed_text("torn bicep", 15);
    w.out_months = c.months;
    store({w});
    // The injury sentence opens the column, so it is checked as a prefix.
    EXPECT_EQ(report_after({{3, c.r}}).rfind(c.sentence, 0), 0u);
  }
}

TEST_F(NewsSiteFourTest, HopefulsAndProspectsNeedASkillAboveTheirPromotionsMark) {
  struct Kind {
    const char* what;
    int16_t position;
    std::array<int16_t, 6> marks;  // Global to Backyard
    std::vector<std::pair<int, int>> draws;
    std::string sentence;
  };
  const std::vector<Kind> kinds = {
      {"hopeful", 3, {90, 85, 80, 70, 60, 50}, {{3, 0}, {3, 2}},
       "Ada Vale has an amazing amount of potential, we'll be giving him the opportunity"},
      {"prospect", 7, {80, 75, 70, 60, 50, 40}, {{3, 0}, {5, 1}, {3, 3}}, "We're watching Ada Vale, who looks to be"},
  };
  for (const Kind& k : kinds) {
    for (int16_t size = 1; size <= 6; ++size) {
      for (int16_t above : {int16_t{0}, int16_t{1}}) {
        SCOPED_TRACE(std::string(k.what) + " " + std::to_string(size) + "/" + std::to_string(above));
        store({fed_of(size, 50, -1)});
        WrestlerRecord w = settled(1, "Ada Vale");
        w.position[0] = k.position;
        // Age 35 still counts. The check after the loop shows 36 does not, even with tech 99.
        w.age = 35;
        w.brawl = w.tech = w.speed = 10;
        // marks is indexed by size - 1, so a size 1 hopeful needs charisma above 90 and a size 6
        // one above 50. Charisma carries the skill here, since the ring skills are all 10.
        w.charisma = static_cast<int16_t>(k.marks[static_cast<std::size_t>(size - 1)] + above);
        store({w});
        // A skill equal to the mark is not enough, and one above it is.
        EXPECT_EQ(has(report_after(k.draws), k.sentence), above == 1);
      }
    }
  }
  store({fed_of(3, 50, -1)});
  WrestlerRecord old = settled(1, "Ada Vale");
  old.position[0] = 3;
  old.age = 36;
  old.tech = 99;
  store({old});
  EXPECT_FALSE(has(report_after({{3, 0}, {3, 2}}), "amazing amount of potential"));
}

TEST_F(NewsSiteFourTest, HopefulsAreListedByNameAtMostSix) {
  store({fed_of(3, 50, -1)});
  const std::vector<std::string> names = {"Ada Vale", "Bo Crane", "Cy Marsh", "Di Frost", "Eli Thorn", "Fay Rook",
                                          "Gus Pike"};
  struct Case {
    std::size_t count;
    std::string list;
  };
  // Two names are joined with "and", more with commas before a final "and", and seven are cut to
  // the first six.
  for (const Case& c : std::vector<Case>{{2, "Ada Vale and Bo Crane"},
                                         {3, "Ada Vale, Bo Crane and Cy Marsh"},
                                         {7, "Ada Vale, Bo Crane, Cy Marsh, Di Frost, Eli Thorn and Fay Rook"}}) {
    std::vector<WrestlerRecord> workers;
    for (std::size_t i = 0; i < c.count; ++i) {
      WrestlerRecord w = settled(static_cast<int16_t>(i + 1), names[i]);
      w.position[0] = 3;
      // Speed 95 puts each worker over the hopeful mark of 80 for a size 3 promotion.
      w.speed = 95;
      workers.push_back(w);
    }
    store(workers);
    EXPECT_TRUE(has(report_after({{3, 0}, {3, 1}}), "In particular, i think any one of " + c.list + " could be"));
  }
}

TEST_F(NewsSiteFourTest, ProspectsAreNamedWithOrWithoutABookedTerritory) {
  PromotionRecord fed = fed_of(1, 50, -1);
  fed.dev_name = fixed_text("Harbour Academy", 35);
  store({fed});
  WrestlerRecord prospect = settled(1, "Ada Vale");
  prospect.position[0] = 7;
  prospect.tech = 80;  // a Global promotion's prospects need 81
  store({prospect});
  const std::vector<std::pair<int, int>> draws = {{3, 0}, {5, 1}, {3, 3}};
  // Tech 80 only equals the mark, so the prospect is not named.
  EXPECT_FALSE(has(report_after(draws), "Ada Vale"));
  prospect.tech = 81;
  store({prospect});
  EXPECT_TRUE(has(report_after(draws), "\r\n\r\nWe're watching Ada Vale, who looks to be a real future superstar"));
  // With a booker set, the prospect wording names the territory and takes one more draw.
  fed.dev_booker = 4;
  store({fed});
  EXPECT_TRUE(has(report_after({{3, 0}, {5, 1}, {3, 2}, {3, 1}}),
                  "Exciting things are happening down at Harbour Academy. We are especially excited about Ada Vale"));
}

// The house-style advice: only on a draw of 4 of 5, about the player's fit
// worker from the midcard down to development with the best behaviour,
// popularity and ring skill.
TEST_F(NewsSiteFourTest, HouseStyleAdviceGoesToTheBestFitWorkerBelowTheUpperCard) {
  store({fed_of(3, 50, -1)});
  const std::string advice = "Ada Vale is a great worker, but really needs to learn to work HGU style before making "
                             "it into the main event bracket. \r\n\r\n";
  struct Case {
    const char* what;
    int16_t position;
    const char* status;
    int16_t employer;
    int draw;  // of 5
    bool advised;
  };
  // Only a draw of 4 out of 5 gives advice. It goes only to the player's unsuspended worker at
  // positions 3 to 7, so positions 2, 25 and 50 are left out.
  const std::vector<Case> cases = {
      {"a midcarder", 3, "Nor", 1, 4, true},
      {"a draw of 3", 3, "Nor", 1, 3, false},
      {"a draw of 5", 3, "Nor", 1, 5, false},
      {"an upper midcarder", 2, "Nor", 1, 4, false},
      {"a development deal", 7, "Nor", 1, 4, true},
      {"a non-wrestler", 25, "Nor", 1, 4, false},
      {"a manager", 50, "Nor", 1, 4, false},
      {"suspended", 3, "Sus", 1, 4, false},
      {"another promotion's", 3, "Nor", other_fed, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WrestlerRecord w = settled(1, "Ada Vale");
    w.employer[0] = c.employer;
    w.position[0] = c.position;
    w.status = c.status;
    store({w});
    const std::string column = report_after({{3, 0}, {5, c.draw}, {3, 1}});
    EXPECT_EQ(has(column, advice), c.advised) << column;
    // The word "style" is checked too, so no other advice wording may appear where none is
    // expected.
    EXPECT_EQ(has(column, "style"), c.advised) << column;
  }

  // Behaviour + popularity + best ring skill, the earlier on a tie.
  const auto scored = [](int16_t id, const std::string& name, int16_t position, int16_t over, int16_t tech) {
    WrestlerRecord w = settled(id, name);
    w.position[0] = position;
    w.over = over;
    w.tech = tech;
    return w;
  };
  // The scores are Ada 60 + 10 + 50 = 120, Bo 60 + 30 + 70 = 160 and Cy 60 + 40 + 60 = 160, so Bo
  // wins the tie as the earlier worker. Di's 240 does not count at position 2.
  store({scored(1, "Ada Vale", 4, 10, 50), scored(2, "Bo Crane", 5, 30, 70), scored(3, "Cy Marsh", 6, 40, 60),
         scored(4, "Di Frost", 2, 90, 90)});
  const std::vector<std::string> sentences = {
      "Bo Crane is a great worker, but really needs to learn to work HGU style before making it into the main event "
      "bracket. ",
      "A lot of people have been calling for Bo Crane to get more of a push. We have high hopes for this hoss, but Bo "
      "Crane needs to learn to work HGU style first. ",
      "Bo Crane is making great strides, but will have to learn to work HGU style before progressing much higher up "
      "the card. "};
  for (int r = 1; r <= 3; ++r) {
    SCOPED_TRACE(r);
    // The last draw, out of 3, picks one of the three advice wordings.
    EXPECT_TRUE(has(report_after({{3, 0}, {5, 4}, {3, r}}), sentences[static_cast<std::size_t>(r - 1)] + "\r\n\r\n"));
  }
}

TEST_F(NewsSiteFourTest, TheBestFreeAgentWeighsSkillAndOverInWholeNumbers) {
  store({fed_of(3, 50, -1)});
  const auto agent = [](int16_t id, const std::string& name, int16_t skill) {
    WrestlerRecord w = settled(id, name);
    // No employer and a contract of Non make the worker a free agent.
    w.employer = {0, 0, 0};
    w.contract = fixed_text("Non", 3);
    w.over = 20;
    w.brawl = skill;
    return w;
  };
  const std::vector<std::pair<int, int>> draws = {{3, 0}, {5, 1}, {5, 1}, {3, 2}};
  // 75 and 76 both score 90, so the earlier agent keeps it; 77 scores 91.
  store({agent(1, "Ada Vale", 75), agent(2, "Bo Crane", 76)});
  EXPECT_TRUE(has(report_after(draws), "Ada Vale has been rumoured on other sites"));
  store({agent(1, "Ada Vale", 75), agent(2, "Bo Crane", 77)});
  EXPECT_TRUE(has(report_after(draws), "Bo Crane has been rumoured on other sites"));
  WrestlerRecord star = agent(1, "Ada Vale", 75);
  star.over = 80;  // a Cult promotion's free agents are below 80
  store({star});
  // At over 80 the only agent is above a size 3 promotion's limit, so no rumour is written.
  EXPECT_FALSE(has(report_after(draws), "rumoured on other sites"));
}

TEST_F(NewsSiteFourTest, AShowIsRatedAgainstItsNetworksExpectation) {
  store({fed_of(3, 50, -1)});
  store({settled(1, "Ada Vale")});
  NetworkRecord network;
  network.id = 7;
  network.audience = {100, 400, 0, 50};
  NetworkRecord other = network;
  other.id = 8;
  // Network 7 is the second record, so the show's network is matched by id, not by place in the
  // file.
  write_file("network.dat", std::vector<NetworkRecord>{other, network});
  const auto show = [](int16_t net, const std::string& slot, int16_t rating) {
    TvShowRecord s;
    s.name = fixed_text("Tide Night", 20);
    s.fed_id = 1;
    s.net_id = net;
    s.slot = slot;
    s.last_rating = rating;
    return s;
  };
  struct Case {
    int16_t net;
    std::string slot;
    int16_t rating;
    std::string sentence;
  };
  const std::string band1 = "Tide Night has been having some problems with ratings";
  const std::string band2 = "I'm sure Tide Night is just about to improve";
  const std::string band3 = "We're all very pleased with Tide Night";
  const std::string band4 = "We're all extremely pleased with the ratings that Tide Night";
  // For slot P against network 7: ratings up to 200 fall in band 1, 201 to 280 in band 2, 281 to
  // 360 in band 3 and above that in band 4. In slot L a rating of 1 already reaches band 4. An
  // unknown network, an unknown slot or a rating of 0 leaves the show out.
  for (const Case& c : std::vector<Case>{{7, "P", 200, band1}, {7, "P", 201, band2}, {7, "P", 280, band2},
                                         {7, "P", 281, band3}, {7, "P", 360, band3}, {7, "P", 361, band4},
                                         {7, "L", 1, band4}, {9, "P", 361, ""}, {7, "X", 361, ""}, {7, "P", 0, ""}}) {
    SCOPED_TRACE(c.slot + std::to_string(c.rating) + "/" + std::to_string(c.net));
    write_file("tv.dat", std::vector<TvShowRecord>{show(c.net, c.slot, c.rating)});
    const std::string column = report_after({{3, 0}, {5, 1}, {5, 5}, {3, 1}});
    if (c.sentence.empty()) {
      EXPECT_FALSE(has(column, "Tide Night"));
    } else {
      EXPECT_TRUE(has(column, c.sentence));
    }
  }
}

TEST_F(NewsSiteFourTest, LockerRoomLeadersAreThirtyOneAndBlueChippersUnderTwentySix) {
  store({fed_of(3, 50, -1)});
  struct Case {
    int16_t age;
    bool leader, blue_chipper;
  };
  // Leaders start at 31, so 30 is not one. Blue-chippers are under 26, so 25 is one and 26 is not.
  for (const Case& c : std::vector<Case>{{30, false, false}, {31, true, false}, {25, false, true}, {26, false, false}}) {
    SCOPED_TRACE(c.age);
    WrestlerRecord w = settled(1, "Ada Vale");
    w.age = c.age;
    store({w});
    // Section three stays out (2), the aside is the last (5); then the leader's
    // draw (1) and its wording (2), and the blue-chipper's draw (3) and wording (1).
    const std::string leader = report_after({{3, 0}, {5, 2}, {5, 5}, {5, 1}, {3, 2}, {5, 3}, {3, 1}});
    EXPECT_EQ(has(leader, "Locker room leader Ada Vale continues"), c.leader);
    const std::string young = report_after({{3, 0}, {5, 2}, {5, 5}, {5, 2}, {5, 3}, {3, 1}});
    EXPECT_EQ(has(young, "Ada Vale continues to impress, this youngster is a real blue-chipper."), c.blue_chipper);
  }
}

TEST_F(NewsSiteFourTest, SponsorsAreThankedByName) {
  store({fed_of(3, 50, -1)});
  store({settled(1, "Ada Vale")});
  const auto sponsor = [](const std::string& name, int16_t fed) {
    SponsorRecord s;
    s.name = fixed_text(name, 20);
    s.fed_id = fed;
    return s;
  };
  // Only the player's sponsors are thanked, so promotion 2's Other Co never appears.
  write_file("sponsor.dat", std::vector<SponsorRecord>{sponsor("Gullwing Ales", 1), sponsor("Other Co", 2)});
  EXPECT_TRUE(has(report_after({{3, 0}, {5, 1}, {5, 5}, {5, 2}, {5, 1}, {3, 3}}),
                  "Thanks to our sponsor Gullwing Ales - a great bunch of people. \r\n\r\n"));
  // With three sponsors, the names are joined with commas and a final "and".
  write_file("sponsor.dat", std::vector<SponsorRecord>{sponsor("Gullwing Ales", 1), sponsor("Other Co", 2),
                                                       sponsor("Tarn Tyres", 1), sponsor("Kelp & Co", 1)});
  EXPECT_TRUE(has(report_after({{3, 0}, {5, 1}, {5, 5}, {5, 2}, {5, 1}, {3, 1}}),
                  "our great sponsors - Gullwing Ales, Tarn Tyres and Kelp & Co - for their"));
}

// ---- The frame -----------------------------------------------------------------------

TEST_F(NewsSiteFourTest, BackReturnsToThePortalAndTheVisitWritesNothing) {
  store({own(1, "Ada Vale"), own(2, "Bo Crane"), own(3, "Cy Marsh"), own(4, "Di Frost")});
  frmInternet& portal = open_portal();
  // The slot files are listed before the visit, so the check after Back shows the visit wrote
  // nothing.
  const auto before = slot_files();
  portal.imgnet4.click();
  ASSERT_TRUE(forms::is_loaded<frmNet4>());
  // While the site is open the portal is disabled. Back unloads the site and enables the portal
  // again.
  EXPECT_FALSE(portal.enabled());
  forms::instance<frmNet4>().cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmNet4>());
  EXPECT_TRUE(portal.enabled());
  EXPECT_EQ(slot_files(), before);
  EXPECT_EQ(open_file_count(), 0);
}

}  // namespace
}  // namespace test_news_site_four
