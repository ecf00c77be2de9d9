// News site five, the columnists' site: the page with its draws and writer
// highlight, and the promotion analysis, postbag and top-five columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/text.h"
#include "news/frmNet5.h"
#include "news/net5_columns.h"
#include "tests/support/news_site_fixture.h"
#include "tests/support/random_draws.h"

namespace test_news_site_five {
using namespace core;

namespace {

// This second promotion id serves as the rival to player_fed in the analysis, postbag and top-five
// data.
constexpr int16_t other_fed = 2;

// The page's topic draws in order (ranges), each taking any value.
std::vector<std::pair<int, int>> any_topics() { return {{5, 0}, {3, 0}, {3, 0}, {4, 0}, {4, 0}, {11, 0}, {10, 0}}; }

// Returns true when part occurs anywhere in text; most checks test single sentences, not whole
// stories.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The fixture reopens the columnists' site with chosen draws and builds adult workers and staff
// files.
class NewsSiteFiveTest : public NewsSiteTest {
 protected:
  // Opens the site after a seed giving these draws of the promotion choice.
  frmNet5& open_site(const std::vector<std::pair<int, int>>& fed_draws = {}) {
    // Unloading first makes load build a new form, which draws its topics again from the fresh
    // seed.
    forms::unload<frmNet5>();
    // The seven topic draws come first, so the promotion-choice draws are appended after them.
    std::vector<std::pair<int, int>> draws = any_topics();
    draws.insert(draws.end(), fed_draws.begin(), fed_draws.end());
    seed_random(seed_giving(draws));
    return forms::load<frmNet5>();
  }
  // Age 30 keeps the worker above the age floor the columns use; callers lower it to test that
  // floor.
  static WrestlerRecord adult(int16_t id, const std::string& name, int16_t fed = player_fed) {
    WrestlerRecord w = basic_worker(id, name, fed);
    w.age = 30;
    return w;
  }
  void store_staff(const std::vector<StaffRecord>& staff) { write_file("staff.dat", staff); }
};

// ---- The page ------------------------------------------------------------------------

TEST_F(NewsSiteFiveTest, ThePageDrawsItsTopicsInOrderAndChoosesTheAnalysedPromotion) {
  // With a single promotion on file, seeds 0, 1 and 2 all analyse id 7.
  store({promotion(7, "Harbour Grapple Union", "HGU")});
  for (uint32_t seed : {0u, 1u, 2u}) {
    forms::unload<frmNet5>();
    seed_random(seed);
    EXPECT_EQ(forms::load<frmNet5>().topics().analysis_fed, 7);
  }
  store({promotion(7, "Harbour Grapple Union", "HGU"), promotion(9, "Summit Pro", "SP")});
  struct Case {
    int first, second, chosen;
  };
  // Two promotions and two draws of range 2: in these four cases the first draw never matters. A
  // second draw of 1 picks id 9 and a second draw of 2 picks id 7.
  for (const Case& c : std::vector<Case>{{1, 1, 9}, {2, 1, 9}, {1, 2, 7}, {2, 2, 7}}) {
    EXPECT_EQ(open_site({{2, c.first}, {2, c.second}}).topics().analysis_fed, c.chosen) << c.first << c.second;
  }
  // With no promotions on file, the chosen id is 0.
  write_file("promos.dat", std::vector<PromotionRecord>{});
  EXPECT_EQ(open_site().topics().analysis_fed, 0);

  // Each value lands in the field drawn at the same position. For example, range 5 gives
  // indi_topic 3 and range 11 gives top_five_topic 9.
  const std::vector<std::pair<int, int>> topics = {{5, 3}, {3, 2}, {3, 1}, {4, 4}, {4, 2}, {11, 9}, {10, 6}};
  forms::unload<frmNet5>();
  seed_random(seed_giving(topics));
  const net5::ColumnTopics& drawn = forms::load<frmNet5>().topics();
  EXPECT_EQ((std::vector<int>{drawn.indi_topic, drawn.women_topic, drawn.star_topic, drawn.question1_topic,
                              drawn.question2_topic, drawn.top_five_topic, drawn.soundtrack_topic}),
            (std::vector<int>{3, 2, 1, 4, 2, 9, 6}));
}

TEST_F(NewsSiteFiveTest, AClickHighlightsItsWriterAndShowsHisColumnTheSameEachTime) {
  store({promotion(player_fed, "Harbour Grapple Union", "HGU")});
  store({adult(1, "Ada Vale")});
  frmNet5& site = open_site();
  EXPECT_EQ(site.caption(), "Tarnvale : " + frmNet5::web_address);
  EXPECT_EQ(site.lblcopyright.caption(), "Copyright 2003 " + frmNet5::designer_credit);
  EXPECT_EQ(site.lblcolumnist.caption(), "Our Columnists");
  // The six writer labels carry the columnist names in order.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(site.lblwriter[i].caption(), net5::columnist_names[static_cast<std::size_t>(i)]);
  EXPECT_EQ(site.imgtitle.picture(), "gfx/ZVD_net5.jpg");
  // The title and story stay hidden until a writer is clicked.
  EXPECT_FALSE(site.lbltitle.visible());
  EXPECT_FALSE(site.lblstory.visible());

  // The clicks come in a mixed order and repeat 3. After each click only the clicked label has
  // back colour -1 and the other five have writer_back, so the highlight moves rather than
  // accumulates.
  for (int clicked : {3, 0, 1, 2, 4, 5, 3}) {
    site.lblwriter[clicked].click();
    for (int i = 0; i < 6; ++i) {
      const std::int64_t expected = i == clicked ? -1 : std::int64_t{frmNet5::writer_back};
      EXPECT_EQ(site.lblwriter[i].back_color(), expected) << clicked << " " << i;
    }
    EXPECT_TRUE(site.lbltitle.visible());
    EXPECT_TRUE(site.lblstory.visible());
    // rfind at position 0 checks that the title begins with the clicked columnist's name.
    EXPECT_EQ(site.lbltitle.caption().rfind(net5::columnist_names[static_cast<std::size_t>(clicked)], 0), 0u);
  }
  // Switching writers and back three times gives the same story, so each column comes from the
  // topics drawn at load and is not redrawn per click.
  const std::string first = site.lblstory.caption();
  for (int again = 0; again < 3; ++again) {
    site.lblwriter[1].click();
    site.lblwriter[3].click();
    EXPECT_EQ(site.lblstory.caption(), first);
  }
  // Label 3 shows the top-five column for the site's drawn topics.
  EXPECT_EQ(site.lblstory.caption(), net5::top_five_column(site.topics()).story);
}

TEST_F(NewsSiteFiveTest, TheCopyrightCarriesTheGameYear) {
  game_date = make_date(1999, 11, 2);
  EXPECT_EQ(open_site().lblcopyright.caption(), "Copyright 1999 " + frmNet5::designer_credit);
}

TEST_F(NewsSiteFiveTest, TheFifthBannerOpensTheSiteAndTheVisitWritesNothing) {
  store({promotion(player_fed, "Harbour Grapple Union", "HGU")});
  store({adult(1, "Ada Vale")});
  frmInternet& portal = open_portal();
  // This snapshot of the slot files before the visit is compared at the end.
  const auto before = slot_files();
  portal.imgnet5.click();
  ASSERT_TRUE(forms::is_loaded<frmNet5>());
  // Opening the site disables the portal until back is pressed.
  EXPECT_FALSE(portal.enabled());
  frmNet5& site = forms::instance<frmNet5>();
  for (int i = 0; i < 6; ++i) site.lblwriter[i].click();
  site.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmNet5>());
  EXPECT_TRUE(portal.enabled());
  // Clicking every writer and leaving changes no slot file and leaves no file open.
  EXPECT_EQ(slot_files(), before);
  EXPECT_EQ(open_file_count(), 0);
}

// ---- Promotion analysis ----------------------------------------------------------------

class AnalysisTest : public NewsSiteFiveTest {
 protected:
  // Builds only the analysis column, with every topic except the promotion left at its default.
  std::string analysis(int16_t fed = player_fed) {
    net5::ColumnTopics topics;
    topics.analysis_fed = fed;
    return net5::analysis_column(topics).story;
  }
  // Stores a single player promotion with one field changed, replacing the file before each check.
  void store_fed(const std::function<void(PromotionRecord&)>& change) {
    PromotionRecord fed = promotion(player_fed, "Harbour Grapple Union", "HGU");
    change(fed);
    store({fed});
  }
};

TEST_F(AnalysisTest, TheWholeProfileReadsAsWritten) {
  PromotionRecord fed = promotion(player_fed, "Harbour Grapple Union", "HGU", 4, 60);
  fed.price_large = 25;
  fed.risk = 70;
  // Status is (6 - size) x 100 + image. HGU (size 4, image 60) is 260, SP (size 2, image 10) is
  // 410 and LM (size 5, image 90) is 190, so HGU is number 2.
  store({fed, promotion(other_fed, "Summit Pro", "SP", 2, 10), promotion(3, "Lowland Mat", "LM", 5, 90)});
  WrestlerRecord ada = adult(1, "Ada Vale");
  ada.brawl = 80;
  ada.charisma = 40;
  ada.over = 30;
  WrestlerRecord bo = adult(2, "Bo Crane");
  // Bo counts for HGU through the second employer slot.
  bo.employer = {other_fed, player_fed, 0};
  bo.brawl = 50;
  bo.over = 70;
  WrestlerRecord kid = adult(3, "Kid Spark");
  // Kid Spark's 99s are ignored because he is 17. He is left out of the worker count of 2, as is
  // Elsewhere Ed of another promotion.
  kid.age = 17;
  kid.brawl = kid.over = 99;
  store({ada, bo, kid, adult(4, "Elsewhere Ed", other_fed)});
  // Three HGU staff are on file but the story counts 2; Orla Dunmore, role 1, is named as the one
  // running it.
  store_staff({basic_staff(1, "Orla Dunmore", 1, player_fed), basic_staff(2, "Ref One", 4, player_fed),
               basic_staff(3, "Voice One", 2, player_fed), basic_staff(4, "Other Owner", 1, other_fed)});
  TvShowRecord show;
  show.fed_id = player_fed;
  write_file("tv.dat", std::vector<TvShowRecord>{show});

  net5::ColumnTopics topics;
  topics.analysis_fed = player_fed;
  const net5::Column column = net5::analysis_column(topics);
  EXPECT_EQ(column.title, "Dorran Quayle --- Quayle Hunting");
  // Size 4 reads as regional, risk 70 as relatively risky, and price_large 25 as the $25 charge.
  EXPECT_EQ(column.story,
            "In this column i'm going to be taking a look at HGU (Harbour Grapple Union). Currently trading at a "
            "regional level, and run by Orla Dunmore, they are said to be financially healthy. Currently they are "
            "charging $25 for what is described as a relatively risky type of show. Two of their most key assets "
            "are Ada Vale, who is the most talented performer on the roster, and Bo Crane, their most bankable star "
            "in terms of drawing power. In total, HGU have 2 workers on their roster, 2 staff members, and 1 TV "
            "show. They are the number 2 promotion in North America. ");
  // Every file the column opens is closed again.
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(AnalysisTest, RiskMoneyAndTelevisionWordsAtTheirBounds) {
  struct Risk {
    int16_t risk;
    std::string word;
  };
  // Band edges: 0-29 very conservative, 30-64 family oriented, 65-88 relatively risky, 89
  // extremely risky. -1 fits no band and drops the word, giving "a type of show".
  for (const Risk& r : std::vector<Risk>{{0, "very conservative "},
                                         {29, "very conservative "},
                                         {30, "family oriented "},
                                         {64, "family oriented "},
                                         {65, "relatively risky "},
                                         {88, "relatively risky "},
                                         {89, "extremely risky "},
                                         {-1, ""}}) {
    store_fed([&](PromotionRecord& p) { p.risk = r.risk; });
    EXPECT_TRUE(has(analysis(), "described as a " + r.word + "type of show. ")) << r.risk;
  }
  struct Money {
    int32_t money;
    std::string text;
  };
  // Money of 0 still reads as healthy; only a value below zero reads as losing money.
  for (const Money& m : std::vector<Money>{{0, "they are said to be financially healthy. "},
                                           {-1, "they are said to be losing money on a monthly basis. "}}) {
    store_fed([&](PromotionRecord& p) { p.money = m.money; });
    EXPECT_TRUE(has(analysis(), m.text)) << m.money;
  }
  struct Size {
    int16_t size;
    std::string text;
  };
  // Sizes 1 to 6 each name a level. 7 has no word, leaving "a level".
  for (const Size& s : std::vector<Size>{{1, "a global level"},
                                         {2, "a national level"},
                                         {3, "a cult level"},
                                         {4, "a regional level"},
                                         {5, "a small level"},
                                         {6, "a backyard level"},
                                         {7, "a level"}}) {
    store_fed([&](PromotionRecord& p) { p.size = s.size; });
    // In these checks the owner part reads as a board of directors.
    EXPECT_TRUE(has(analysis(), "Currently trading at " + s.text + ", and run by a board of directors, ")) << s.size;
  }
  store_fed([](PromotionRecord&) {});
  TvShowRecord ours, theirs;
  ours.fed_id = player_fed;
  theirs.fed_id = other_fed;
  struct Shows {
    std::vector<TvShowRecord> shows;
    std::string ending;
  };
  // Only shows of the analysed promotion count, and the rival's show is skipped. A count of 1
  // takes the singular "show".
  for (const Shows& s : std::vector<Shows>{{{}, "0 TV shows. "},
                                           {{ours, theirs}, "1 TV show. "},
                                           {{ours, ours, theirs}, "2 TV shows. "}}) {
    write_file("tv.dat", s.shows);
    EXPECT_TRUE(has(analysis(), " staff members, and " + s.ending)) << s.ending;
  }
}

TEST_F(AnalysisTest, KeyWorkersByTalentAndOver) {
  store_fed([](PromotionRecord&) {});
  const auto worker = [](int16_t id, const std::string& name, int16_t brawl, int16_t charisma, int16_t over) {
    WrestlerRecord w = adult(id, name);
    w.brawl = brawl;
    w.charisma = charisma;
    w.over = over;
    return w;
  };
  const std::string empty = "They currently have an empty roster, but are looking to hire new people this week. ";
  const std::string star = "Their star player is Ada Vale, who is both their most over and most talented performer. "
                           "Of course, they run the risk that if they lose Ada Vale - either to injury or a rival - "
                           "the entire promotion would be shaken";
  struct Case {
    std::string why;
    std::vector<WrestlerRecord> workers;
    // An empty text means the story has none of the three sentences: empty roster, star or two
    // assets.
    std::string text;  // empty: neither sentence
  };
  WrestlerRecord young = worker(1, "Ada Vale", 50, 50, 50);
  young.age = 17;
  WrestlerRecord grown = young;
  grown.age = 18;
  // Traced: a 17-year-old alone reads as an empty roster, but an 18-year-old is ranked. Over 0
  // with talent gives no key-worker sentence at all, while over 1 with brawl 1 is enough for a
  // star. An all-zero worker reads as an empty roster. Equal workers go to the first on file. In
  // the last case Ada's extra charisma point makes her the most talented and Bo's extra over point
  // makes him the most bankable, so two different names give the two-asset sentence.
  for (const Case& c : std::vector<Case>{
           {"nobody", {}, empty},
           {"only a child", {young}, empty},
           {"just grown up", {grown}, star},
           {"over 0", {worker(1, "Ada Vale", 50, 50, 0)}, ""},
           {"over 1", {worker(1, "Ada Vale", 1, 0, 1)}, star},
           {"nothing at all", {worker(1, "Ada Vale", 0, 0, 0)}, empty},
           {"two, ties to the first",
            {worker(1, "Ada Vale", 50, 50, 60), worker(2, "Bo Crane", 50, 50, 60)},
            star},
           {"two", {worker(1, "Bo Crane", 50, 50, 60), worker(2, "Ada Vale", 50, 51, 59)},
            "Two of their most key assets are Ada Vale, who is the most talented performer on the roster, and Bo "
            "Crane, their most bankable star in terms of drawing power. "},
       }) {
    store(c.workers);
    const std::string story = analysis();
    // Each sentence must appear exactly when the case expects it, so an unexpected sentence also
    // fails.
    EXPECT_EQ(has(story, empty), c.text == empty) << c.why;
    EXPECT_EQ(has(story, "Their star player is "), c.text == star) << c.why;
    EXPECT_EQ(has(story, "Two of their most key assets"), has(c.text, "Two of")) << c.why;
    if (!c.text.empty()) {
      EXPECT_TRUE(has(story, c.text)) << c.why;
    }
  }
}

TEST_F(AnalysisTest, RankOwnerAndAnEmptyPromotionFile) {
  // Status is (6 - size) x 100 + image; equals do not count against each other.
  store({promotion(player_fed, "Harbour Grapple Union", "HGU", 3, 50), promotion(other_fed, "Summit Pro", "SP", 3, 50),
         promotion(3, "Lowland Mat", "LM", 4, 99), promotion(4, "Crown Wrestling", "CW", 2, 0)});
  EXPECT_TRUE(has(analysis(player_fed), "They are the number 2 promotion in North America. "));
  EXPECT_TRUE(has(analysis(other_fed), "They are the number 2 promotion in North America. "));
  EXPECT_TRUE(has(analysis(3), "They are the number 4 promotion in North America. "));
  EXPECT_TRUE(has(analysis(4), "They are the number 1 promotion in North America. "));

  // Not Owner has role 2. Orla Dunmore is the first role-1 staff member on file, ahead of Later
  // Owner.
  store_staff({basic_staff(1, "Not Owner", 2, player_fed), basic_staff(2, "Orla Dunmore", 1, player_fed),
               basic_staff(3, "Later Owner", 1, player_fed)});
  // fixed_text pads the name to its field width; the story shows it trimmed and followed by ", ".
  player_name = fixed_text("Tam Reilly", player_name_width);
  struct Case {
    int16_t breakaway;
    int16_t fed;
    std::string owner;
  };
  store({promotion(player_fed, "Harbour Grapple Union", "HGU"), promotion(other_fed, "Summit Pro", "SP")});
  // With breakaway_done 0, the first role-1 staff member runs the player's promotion. With -1, the
  // player's name does. A promotion with no role-1 staff reads as a board of directors.
  for (const Case& c : std::vector<Case>{{0, player_fed, "Orla Dunmore, "},
                                         {-1, player_fed, "Tam Reilly, "},
                                         {-1, other_fed, "a board of directors, "}}) {
    gameinfo_rec.breakaway_done = c.breakaway;
    EXPECT_TRUE(has(analysis(c.fed), "level, and run by " + c.owner)) << c.breakaway << " " << c.fed;
  }
  // Reset so the next check takes the owner from staff again.
  gameinfo_rec.breakaway_done = 0;
  // No workers are stored in this test. One of the three player staff is counted, and "members"
  // stays plural even at 1.
  EXPECT_TRUE(has(analysis(player_fed), "HGU have 0 workers on their roster, 1 staff members"));

  // With no promotions on file and default topics, the story is empty and every file is closed.
  write_file("promos.dat", std::vector<PromotionRecord>{});
  const net5::Column column = net5::analysis_column(net5::ColumnTopics{});
  EXPECT_EQ(column.story, "");
  EXPECT_EQ(open_file_count(), 0);
}

// ---- Postbag ----------------------------------------------------------------------------

class PostbagTest : public NewsSiteFiveTest {
 protected:
  // Builds only the postbag column, with the two question topics and the soundtrack set.
  std::string postbag(int q1, int q2, int soundtrack = 1) {
    net5::ColumnTopics topics;
    topics.question1_topic = static_cast<int16_t>(q1);
    topics.question2_topic = static_cast<int16_t>(q2);
    topics.soundtrack_topic = static_cast<int16_t>(soundtrack);
    return net5::postbag_column(topics).story;
  }
};

TEST_F(PostbagTest, TheColumnReadsAsWritten) {
  WrestlerRecord ada = adult(1, "Ada Vale");
  ada.brawl = 60;
  ada.over = 40;
  ada.charisma = 30;
  store({ada});
  net5::ColumnTopics topics;
  // Default topics give the full column, checked word for word, with \r\n breaks between blocks.
  // Ada, the only adult, answers both questions.
  const net5::Column column = net5::postbag_column(topics);
  EXPECT_EQ(column.title, "Fenwold Ashby --- Postbag");
  EXPECT_EQ(column.story,
            "It's postbag time again, where i dispense some pearls of wisdom. The soundtrack for today's column is "
            "\"Rust On The Chrome\" by Ironbridge Choir.\r\n\r\n"
            "Q. Hi Fenwold! Long time reader, first time question. Who do you think is the best all-rounder in "
            "wrestling today?\r\nA. That's always a tough one to answer, and can change on a week by week basis "
            "depending on who's hot at the time. At the moment, i'd say Ada Vale. \r\n\r\n"
            "Q. Is there anyone wrestling today who could have matched up to Ambrose \"The Anvil\" Kettering in his "
            "prime?\r\nA. I doubt anyone will ever be as good as Kettering was, and he paid a heavy price for it, his "
            "body was never the same afterwards. The closest modern-day worker is Ada Vale i think. \r\n\r\n"
            "That's it for today. Until next time, BUY THE BOOK! ");
  // Every soundtrack is a sentence of its own.
  std::vector<std::string> lines;
  // For soundtracks 1 to 10, the text before the first \r\n must end with a full stop and differ
  // from every earlier one.
  for (int s = 1; s <= 10; ++s) {
    const std::string story = postbag(3, 1, s);
    const std::string line = story.substr(0, story.find("\r\n"));
    EXPECT_EQ(line.back(), '.') << s;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 0) << s;
    lines.push_back(line);
  }
}

TEST_F(PostbagTest, WithoutAdultsEveryAnswerIsTheDefault) {
  WrestlerRecord kid = adult(1, "Kid Spark");
  kid.age = 17;
  kid.brawl = kid.over = kid.speed = 90;
  // Only a 17-year-old is on file, so no worker qualifies and each answer falls back to its
  // default.
  store({kid});
  struct Case {
    int q1, q2;
    std::string first, second;
  };
  // Some defaults name no worker: q1 3 mentions the booksellers and q2 3 gives Cassius Marlowe.
  // The rest fall back to Brenlock.
  for (const Case& c : std::vector<Case>{
           {1, 1, "At the moment, i'd say Brenlock. ", "The closest modern-day worker is Brenlock i think. "},
           {4, 2, "A. Brenlock would probably be the answer to that one. ", "A. At the moment, Brenlock from what i hear."},
           {2, 3, "I'd have to give the edge to Brenlock right now.", "i'd have to go with Cassius Marlowe. "},
           {3, 4, "Pellow & Crane Booksellers", "but i'm going to go with Brenlock. "},
       }) {
    const std::string story = postbag(c.q1, c.q2);
    EXPECT_TRUE(has(story, c.first)) << c.q1;
    EXPECT_TRUE(has(story, c.second)) << c.q2;
  }
}

TEST_F(PostbagTest, OnlyAnnouncersAnswerTheAnnouncerQuestion) {
  const auto staff = [](int16_t id, const std::string& name, int16_t role, int16_t talent) {
    StaffRecord s = basic_staff(id, name, role, player_fed);
    s.talent = talent;
    return s;
  };
  struct Case {
    std::vector<StaffRecord> staff;
    std::string answer;
  };
  // Traced for q1 2: a role-3 booker with talent 99 loses to a role-2 announcer with talent 10 or
  // even 0. The highest talent wins, and equal talents go to the first on file. With no role-2
  // staff the answer is Brenlock.
  for (const Case& c : std::vector<Case>{
           {{staff(1, "Loud Booker", 3, 99), staff(2, "Mic Dunne", 2, 10)}, "Mic Dunne"},
           {{staff(1, "Loud Booker", 3, 99), staff(2, "Mic Dunne", 2, 0)}, "Mic Dunne"},
           {{staff(1, "Mic Dunne", 2, 60), staff(2, "Val Shore", 2, 60), staff(3, "Top Voice", 2, 61)}, "Top Voice"},
           {{staff(1, "Mic Dunne", 2, 60), staff(2, "Val Shore", 2, 60)}, "Mic Dunne"},
           {{staff(1, "Loud Booker", 3, 99)}, "Brenlock"},
       }) {
    store_staff(c.staff);
    EXPECT_TRUE(has(postbag(2, 1), "I'd have to give the edge to " + c.answer + " right now.")) << c.answer;
  }
}

TEST_F(PostbagTest, TheFirstSetTakesFreeAgentsTheSecondNever) {
  const auto worker = [](int16_t id, const std::string& name, int16_t fed, int16_t position, int16_t brawl,
                         int16_t over) {
    WrestlerRecord w = adult(id, name, fed);
    w.position = {position, 0, 0};
    w.brawl = brawl;
    w.over = over;
    return w;
  };
  // One in development with all three promotions, an over and a talented
  // free agent, and a worker on the card.
  WrestlerRecord dev = worker(1, "Dev Deal", player_fed, 7, 99, 0);
  // Dev Deal (brawl 99, over 0) is at position 7 with all three promotions. The q1 4 answer passes
  // him over for Able Loner, a free agent, rather than Over Loner, who is more over than skilled.
  dev.employer = {player_fed, other_fed, 3};
  dev.position = {7, 7, 7};
  store({dev, worker(2, "Over Loner", 0, 0, 10, 90),
         worker(3, "Able Loner", 0, 0, 80, 10), worker(4, "Card Man", player_fed, 3, 30, 60)});
  EXPECT_TRUE(has(postbag(4, 4), "A. Able Loner would probably be the answer to that one. "));
  // The second set answers with Card Man, on the player's card, even though more skilled free
  // agents are on file.
  EXPECT_TRUE(has(postbag(4, 4), "but i'm going to go with Card Man. "));

  // Every adult more over than skilled: nobody is the hidden talent.
  store({worker(4, "Card Man", player_fed, 3, 30, 60)});
  // Card Man is more over than skilled (60 to 30), so the hidden-talent answer falls back to
  // Brenlock.
  EXPECT_TRUE(has(postbag(4, 4), "A. Brenlock would probably be the answer to that one. "));

  // A score below zero never answers; a score of 0 does.
  WrestlerRecord saint = adult(1, "Saint Calm");
  saint.attitude = 100;
  saint.behaviour = 100;
  WrestlerRecord skilled = adult(2, "Ring General");
  skilled.brawl = 80;
  skilled.over = 20;
  store({skilled});
  // Ring General alone leaves q2 3 at its default, yet does answer q2 2.
  EXPECT_TRUE(has(postbag(1, 3), "i'd have to go with Cassius Marlowe. "));
  EXPECT_TRUE(has(postbag(1, 2), "A. At the moment, Ring General from what i hear."));
  store({skilled, saint});
  // Adding Saint Calm, with attitude and behaviour 100, makes him the q2 3 answer.
  EXPECT_TRUE(has(postbag(1, 3), "i'd have to go with Saint Calm. "));
}

// ---- Top five -----------------------------------------------------------------------------

TEST_F(NewsSiteFiveTest, EachTopFiveRanksItsSubject) {
  store({promotion(player_fed, "Harbour Grapple Union", "HGU"), promotion(other_fed, "Summit Pro", "SP"),
         promotion(3, "Lowland Mat", "LM")});
  std::vector<PromotionRecord> feds = read_file<PromotionRecord>("promos.dat");
  // Risks are 95, 40 and 0. The zero-risk promotion is left out and its place reads "Nobody (0%)".
  feds[0].risk = 95;
  feds[1].risk = 40;
  feds[2].risk = 0;
  store(feds);
  const auto worker = [](int16_t id, const std::string& name, int16_t age, int16_t brawl, int16_t tech,
                         int16_t speed, int16_t charisma, int16_t over, int16_t speaks, int16_t nationality) {
    WrestlerRecord w = basic_worker(id, name, 0);
    w.age = age;
    w.brawl = brawl;
    w.tech = tech;
    w.speed = speed;
    w.charisma = charisma;
    w.over = over;
    w.speaks = speaks;
    w.nationality = nationality;
    return w;
  };
  // Ada and Zed have speaks 0 and are missing from the interview list, while workers with speaks
  // -1 are ranked. Young Star is 17 and appears in no list.
  WrestlerRecord ada = worker(1, "Ada Brawl", 30, 90, 10, 10, 20, 30, 0, 1);
  ada.employer = {player_fed, 0, 0};
  WrestlerRecord bo = worker(2, "Bo Tech", 45, 20, 80, 20, 60, 40, -1, 4);
  bo.employer = {player_fed, 0, other_fed};
  WrestlerRecord cy = worker(3, "Cy Flier", 25, 30, 30, 85, 40, 50, -1, 6);
  cy.employer = {0, other_fed, 0};
  WrestlerRecord di = worker(4, "Di Talker", 60, 5, 5, 5, 90, 70, -1, 1);
  di.employer = {0, other_fed, 0};
  di.position = {0, 50, 0};
  WrestlerRecord kid = worker(5, "Young Star", 17, 99, 99, 99, 99, 99, -1, 1);
  // Zed's all-zero stats keep him out of the skill lists, but he heads the oldest list at 70.
  WrestlerRecord zed = worker(6, "Zed Quiet", 70, 0, 0, 0, 0, 0, 0, 0);
  store({ada, bo, cy, di, kid, zed});
  const auto announcer = [](int16_t id, const std::string& name, int16_t role, int16_t talent, int16_t employer) {
    StaffRecord s = basic_staff(id, name, role, employer);
    s.talent = talent;
    return s;
  };
  // Big Booker, role 3, is not listed despite the highest talent. Val Shore, with employer 0,
  // reads as Free Agent.
  store_staff({announcer(1, "Mic Dunne", 2, 70, player_fed), announcer(2, "Big Booker", 3, 99, player_fed),
               announcer(3, "Val Shore", 2, 70, 0)});

  struct Case {
    int topic;
    std::string subject;
    std::vector<std::string> rows;
  };
  // Empty places read "Nobody " for workers, "Nobody (Free Agent)" for announcers, "Nobody (0%)"
  // for promotions and "Nobody (0)" for ages. Di Talker, aged 60, is not in the oldest list.
  // Nationalities 1, 4 and 6 fill the American, Canadian and Japanese lists, yet Ada, also
  // nationality 1, is not listed.
  const std::vector<Case> cases = {
      {1, "best interviews. ",
       {"Di Talker (Free Agent)", "Bo Tech (HGU \\ SP)", "Cy Flier (Free Agent)", "Nobody ", "Nobody "}},
      {2, "best brawlers. ",
       {"Ada Brawl (HGU)", "Cy Flier (Free Agent)", "Bo Tech (HGU \\ SP)", "Di Talker (Free Agent)", "Nobody "}},
      {3, "best high fliers. ",
       {"Cy Flier (Free Agent)", "Bo Tech (HGU \\ SP)", "Ada Brawl (HGU)", "Di Talker (Free Agent)", "Nobody "}},
      {4, "best technical wrestlers. ",
       {"Bo Tech (HGU \\ SP)", "Cy Flier (Free Agent)", "Ada Brawl (HGU)", "Di Talker (Free Agent)", "Nobody "}},
      {5, "best announcers. ",
       {"Mic Dunne (HGU)", "Val Shore (Free Agent)", "Nobody (Free Agent)", "Nobody (Free Agent)",
        "Nobody (Free Agent)"}},
      {6, "riskiest promotions. ", {"Harbour Grapple Union (95%)", "Summit Pro (40%)", "Nobody (0%)", "Nobody (0%)",
                                    "Nobody (0%)"}},
      {7, "best managers. ", {"Di Talker (Free Agent)", "Nobody ", "Nobody ", "Nobody ", "Nobody "}},
      {8, "oldest active workers. ",
       {"Zed Quiet (70)", "Bo Tech (45)", "Ada Brawl (30)", "Cy Flier (25)", "Nobody (0)"}},
      {9, "best American workers. ", {"Di Talker (Free Agent)", "Nobody ", "Nobody ", "Nobody ", "Nobody "}},
      {10, "best Canadian workers. ", {"Bo Tech (HGU \\ SP)", "Nobody ", "Nobody ", "Nobody ", "Nobody "}},
      {11, "best Japanese workers. ", {"Cy Flier (Free Agent)", "Nobody ", "Nobody ", "Nobody ", "Nobody "}},
  };
  for (const Case& c : cases) {
    net5::ColumnTopics topics;
    topics.top_five_topic = static_cast<int16_t>(c.topic);
    const net5::Column column = net5::top_five_column(topics);
    EXPECT_EQ(column.title, "Halvard Pike --- Pike's Peaks");
    // The story is the fixed intro naming the subject, then five numbered rows, each followed by a
    // blank line.
    std::string expected = "Every week i give you Pike's Peaks, my top 5 on a given subject. This time, we look at "
                           "the 5 " + c.subject + "\r\n\r\n";
    for (std::size_t i = 0; i < c.rows.size(); ++i)
      expected += std::to_string(i + 1) + " - " + c.rows[i] + "\r\n\r\n";
    EXPECT_EQ(column.story, expected) << c.topic;
  }
  EXPECT_EQ(open_file_count(), 0);
}

// Eighteen is the youngest age ranked, even below a better 17-year-old.
TEST_F(NewsSiteFiveTest, TopFiveRanksWorkersFromEighteen) {
  // The 17-year-old with brawl 99 is left out, so the 18-year-old with brawl 98 comes first and
  // second place is empty.
  WrestlerRecord seventeen = adult(1, "Kid Seventeen", 0);
  seventeen.age = 17;
  seventeen.brawl = 99;
  WrestlerRecord eighteen = adult(2, "Kid Eighteen", 0);
  eighteen.age = 18;
  eighteen.brawl = 98;
  store({seventeen, eighteen});
  for (const auto& [topic, first] : {std::pair{2, "1 - Kid Eighteen (Free Agent)\r\n\r\n2 - Nobody \r\n"},
                                     std::pair{8, "1 - Kid Eighteen (18)\r\n\r\n2 - Nobody (0)\r\n"}}) {
    net5::ColumnTopics topics;
    topics.top_five_topic = static_cast<int16_t>(topic);
    const std::string story = net5::top_five_column(topics).story;
    EXPECT_TRUE(has(story, first)) << story;
    EXPECT_FALSE(has(story, "Seventeen")) << story;
  }
}

TEST_F(NewsSiteFiveTest, TopFiveTiesAndTheFifthPlace) {
  std::vector<WrestlerRecord> workers;
  for (int16_t id = 1; id <= 7; ++id) {
    WrestlerRecord w = adult(id, "Worker " + std::to_string(id), 0);
    // Brawl by id: 50, 90, 60, 90, 70, 80, 60.
    w.brawl = static_cast<int16_t>(std::vector<int>{50, 90, 60, 90, 70, 80, 60}[static_cast<std::size_t>(id - 1)]);
    workers.push_back(w);
  }
  store(workers);
  net5::ColumnTopics topics;
  topics.top_five_topic = 2;
  const std::string story = net5::top_five_column(topics).story;
  // Traced: ids 2 and 4 tie at 90 and keep file order, then 6 at 80 and 5 at 70. Ids 3 and 7 tie
  // at 60, and 3, being first on file, takes fifth place; 7 and 1 (50) are left out.
  EXPECT_TRUE(has(story, "1 - Worker 2 (Free Agent)\r\n\r\n2 - Worker 4 (Free Agent)\r\n\r\n3 - Worker 6 (Free "
                         "Agent)\r\n\r\n4 - Worker 5 (Free Agent)\r\n\r\n5 - Worker 3 (Free Agent)\r\n\r\n"))
      << story;
}

}  // namespace
}  // namespace test_news_site_five
