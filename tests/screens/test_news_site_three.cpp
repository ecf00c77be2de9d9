// News site three, the rumour site: the main rumour about the biggest
// promotion, the industry story, the headline list, the scandal and the
// relationship stories, and the frame over the portal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/text.h"
#include "news/frmNet3.h"
#include "tests/support/golden_files.h"
#include "tests/support/market_fixture.h"
#include "tests/support/news_site_fixture.h"
#include "tests/support/random_draws.h"

namespace test_news_site_three {
using namespace core;

namespace {

using Draws = std::vector<std::pair<int, int>>;
using market_fixture::relation;

// Tests the rumour site's page, frmNet3. Each test stores promotions, workers and relationship
// records, and may seed the random generator through seed_giving so the page's draws come out as
// listed. It then loads the form and reads its label captions. The fixture makes promotion 2 (SP)
// the one the page calls biggest, and workers default to it. Every stored roster ends with the
// closing worker, which no rumour, headline or scandal ever picks.
constexpr int16_t big_fed = 2;

class NewsSiteThreeTest : public NewsSiteTest {
 protected:
  // Runs the shared set-up first and then replaces the promotion list. With these figures, SP
  // rather than OUR is the promotion the rumours name as biggest.
  void SetUp() override {
    NewsSiteTest::SetUp();
    store({promotion(player_fed, "Ours", "OUR", 3, 50), promotion(big_fed, "Summit Pro", "SP", 1, 70)});
  }
  // Unloads any earlier instance so each call loads a fresh page. An empty draw list leaves the
  // generator as the test last seeded it, which is how the seed loops and the golden test drive
  // the page.
  frmNet3& open_site(const Draws& draws = {}) {
    forms::unload<frmNet3>();
    if (!draws.empty()) seed_random(seed_giving(draws));
    return forms::load<frmNet3>();
  }
  // A debuted man of 30 of the biggest promotion, on a written contract.
  static WrestlerRecord signed_worker(int16_t id, const std::string& name, int16_t fed = big_fed) {
    WrestlerRecord w = basic_worker(id, name, fed);
    w.age = 30;
    // Flags in these records use -1 for true and 0 for false, as the later cases for debuted,
    // unsackable, retiring and diva also do.
    w.debuted = -1;
    // Middling values, so each rumour and headline case reaches a bound by changing one field away
    // from these.
    w.over = 50;
    w.charisma = 50;
    w.morale = 60;
    w.behaviour = 50;
    return w;
  }
  // Closes the file: it never takes part in the backward scans.
  static WrestlerRecord last_worker() {
    WrestlerRecord w = basic_worker(99, "Last On File", 0);
    // Age 10 is below the age 17 that the rumour and headline cases already reject.
    w.age = 10;
    w.contract = fixed_text("Non", 3);
    return w;
  }
  static WrestlerRecord woman(int16_t id, const std::string& name, int16_t age = 25) {
    // Built on signed_worker, so she is also debuted and signed to SP. Gender 0 marks her as a
    // woman for the relationship stories.
    WrestlerRecord w = signed_worker(id, name);
    w.gender = 0;
    w.age = age;
    return w;
  }
  // rfind starting at position 0 can only match at the start, so a result of 0 means text begins
  // with start. An empty start always matches.
  static bool starts(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }
};

// ---- Main rumour and industry story ---------------------------------------------

TEST_F(NewsSiteThreeTest, EachRumourTakesOnlyWorkersWithinItsBounds) {
  // One case per bound: a single change to a steady SP man, plus the rumour kind forced on the
  // first draw.
  struct Case {
    std::string why;
    int kind;
    std::function<void(WrestlerRecord&)> change;
    std::string start;  // "" for the roster-cut story
  };
  // Bounds are probed in pairs. For kind 2, age 40 is taken but 41 and 17 are not. For kind 3,
  // behaviour 80 is taken but 81 is not. A debut needs both no employer and an open contract, and
  // injury or suspension rules a man out of kinds 1 and 3.
  const std::vector<Case> cases = {
      {"debut: free of the biggest", 1, [](WrestlerRecord& w) { w.employer = {0, 0, 0}; w.contract = "Opn"; },
       "It has been reported by a reliable source that Kane Ashby will be appearing at the next SP show!"},
      {"debut: his contract is written", 1, [](WrestlerRecord& w) { w.employer = {0, 0, 0}; }, ""},
      {"films: age 40", 2, [](WrestlerRecord& w) { w.age = 40; }, "We have exclusive news that Kane Ashby is about to quit SP"},
      {"films: age 41", 2, [](WrestlerRecord& w) { w.age = 41; }, ""},
      {"films: age 17", 2, [](WrestlerRecord& w) { w.age = 17; }, ""},
      {"films: unsackable", 2, [](WrestlerRecord& w) { w.unsackable = -1; }, ""},
      {"no-show: behaviour 80", 3, [](WrestlerRecord& w) { w.behaviour = 80; }, "Kane Ashby is said to be furious with his position within SP"},
      {"no-show: behaviour 81", 3, [](WrestlerRecord& w) { w.behaviour = 81; }, ""},
      {"no-show: injured", 3, [](WrestlerRecord& w) { w.status = "Inj"; }, ""},
      {"debut: injured", 1, [](WrestlerRecord& w) { w.employer = {0, 0, 0}; w.contract = "Opn"; w.status = "Inj"; }, ""},
      {"debut: suspended", 1, [](WrestlerRecord& w) { w.employer = {0, 0, 0}; w.contract = "Opn"; w.status = "Sus"; }, ""},
      {"signing: open contract", 4, [](WrestlerRecord& w) { w.contract = "Opn"; }, "We can confirm that Kane Ashby will be signing for a major promotion"},
      {"signing: written contract", 4, [](WrestlerRecord&) {}, ""},
  };
  // Each case stores a fresh worker with the closing one, so no change carries into the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    WrestlerRecord w = signed_worker(1, "Kane Ashby");
    w.short_name = fixed_text("Ashby", 10);
    c.change(w);
    store({w, last_worker()});
    // Forcing only the kind draw is enough here. With nobody inside that kind's bounds, the page
    // prints the roster-cut rumour about SP instead.
    const std::string rumour = open_site({{4, c.kind}}).lblmainstory.caption();
    const std::string cut = "We have heard that the biggest promotion in America, SP, are set to start a huge cut";
    EXPECT_TRUE(starts(rumour, c.start.empty() ? cut : c.start)) << rumour;
  }
}

TEST_F(NewsSiteThreeTest, TheNoShowDrawFromOneToTwentyDecidesTheAngriestMan) {
  WrestlerRecord steady = signed_worker(1, "Kane Ashby");
  steady.over = 65;  // 15 ahead before the draws
  WrestlerRecord angry = signed_worker(2, "Dane Rook");
  store({steady, angry, last_worker()});
  struct Case {
    int steady_draw, angry_draw;
    const char* start;
  };
  // Kane starts 15 ahead of Dane. Dane is picked only when his draw beats Kane's by more than 15.
  // At 17 against 1 (16) Dane wins, and at 1 against 20 (19) he wins again. At 17 against 2 the
  // gap is exactly 15, and the tie stays with Kane.
  for (const Case& c : {Case{1, 17, "Dane Rook is said"}, Case{2, 17, "Kane Ashby is said"},
                        Case{1, 20, "Dane Rook is said"}}) {
    SCOPED_TRACE(std::to_string(c.steady_draw) + " " + std::to_string(c.angry_draw));
    // The first draw picks the no-show rumour. The two draws from one to twenty follow in the
    // order the test gives them, Kane's then Dane's.
    const std::string rumour = open_site({{4, 3}, {20, c.steady_draw}, {20, c.angry_draw}}).lblmainstory.caption();
    EXPECT_TRUE(starts(rumour, c.start)) << rumour;
  }
}

TEST_F(NewsSiteThreeTest, TheBiggestPromotionIsTheEarlierOfTwoEquals) {
  // Both promotions now have equal figures, so the earlier one in the list, OUR, is taken as
  // biggest.
  store({promotion(player_fed, "Ours", "OUR", 1, 70), promotion(big_fed, "Summit Pro", "SP", 1, 70)});
  store({signed_worker(1, "Kane Ashby"), last_worker()});
  EXPECT_TRUE(starts(open_site({{4, 2}}).lblmainstory.caption(), "We have heard that the biggest promotion in America, OUR, "));
  // With no promotions at all, the page falls back to the quiet-week rumour.
  store(std::vector<PromotionRecord>{});
  EXPECT_TRUE(starts(open_site({{4, 2}}).lblmainstory.caption(), "It has been a quiet week at the top"));
  // The page must have closed every file it opened, even on the empty promotion list.
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(NewsSiteThreeTest, TheIndustryStoryFollowsTheStateAndItsDirection) {
  const std::string slump = "With the wrestling industry experiencing a huge slump";
  const std::string over = "Experts are now saying that the slump";
  const std::string coming = "With attendance levels dropping";
  const std::string recovery = "With wrestling now slowly recovering";
  const std::string forecast = "Wrestling analysts are predicting";
  const std::string boom_coming = "With the expected upcoming boom period";
  const std::string boom_over = "With the boom period well and truly over";
  const std::string boom = "The current boom in wrestling has seen";
  struct Case {
    int16_t state;
    std::string rising, falling;
  };
  // Each band edge is tried from both sides. Below 20 the slump story appears whichever way the
  // industry moves. The bands 20 to 39, 40 to 64 and 65 to 90 each have one story for rising and
  // another for falling. From 91 up the boom story appears either way.
  const std::vector<Case> cases = {
      {0, slump, slump},         {19, slump, slump},           {20, over, coming},
      {39, over, coming},        {40, recovery, forecast},     {64, recovery, forecast},
      {65, boom_coming, boom_over}, {90, boom_coming, boom_over}, {91, boom, boom},
      {100, boom, boom},
  };
  store({last_worker()});
  for (const Case& c : cases) {
    for (const bool rising : {true, false}) {
      SCOPED_TRACE(std::to_string(c.state) + (rising ? " rising" : " falling"));
      gameinfo_rec.industry_state = c.state;
      // -1 marks rising, as with the other flags in these records.
      gameinfo_rec.industry_rising = rising ? -1 : 0;
      const std::string story = open_site().lblstory1.caption();
      EXPECT_TRUE(starts(story, rising ? c.rising : c.falling)) << story;
    }
  }
  gameinfo_rec.industry_state = 70;
  gameinfo_rec.industry_rising = 0;
  // At 70 and falling, the industry story also carries the site's plug for itself.
  EXPECT_NE(open_site().lblstory1.caption().find("Check out Whispervane every day"), std::string::npos);
}

// ---- Headline list ---------------------------------------------------------------

TEST_F(NewsSiteThreeTest, EachHeadlineTakesItsFirstRuleOnly) {
  struct Case {
    std::string why;
    std::function<void(WrestlerRecord&)> change;
    std::string suffix;  // "" for no headline
  };
  // The rules are tried in order and only the first match gives a headline. The injured man with
  // morale 10 gets the injury line, not "unhappy". Injury needs exactly 2 months out, and
  // suspension counts only for our workers. An unsigned star needs over 86, since 85 gets nothing.
  // The unhappy rule needs a first employer slot and age over 17.
  const std::vector<Case> cases = {
      {"settled", [](WrestlerRecord&) {}, ""},
      {"not yet debuted", [](WrestlerRecord& w) { w.debuted = 0; }, " to debut soon? - "},
      {"not debuted, a development deal", [](WrestlerRecord& w) { w.debuted = 0; w.position = {7, 0, 0}; }, ""},
      {"not debuted, no employer", [](WrestlerRecord& w) { w.debuted = 0; w.employer = {0, 0, 0}; }, ""},
      {"retiring", [](WrestlerRecord& w) { w.retiring = -1; }, " to retire this month - "},
      {"a star without a contract",
       [](WrestlerRecord& w) { w.contract = "Non"; w.over = 86; w.position = {5, 0, 0}; }, " to sign contract? - "},
      {"unsigned at 85", [](WrestlerRecord& w) { w.contract = "Non"; w.over = 85; }, ""},
      {"injured, 2 months, unhappy",
       [](WrestlerRecord& w) { w.status = "Inj"; w.out_months = 2; w.morale = 10; }, " to return from injury - "},
      {"injured, 1 month", [](WrestlerRecord& w) { w.status = "Inj"; w.out_months = 1; }, ""},
      {"injured, 3 months", [](WrestlerRecord& w) { w.status = "Inj"; w.out_months = 3; }, ""},
      {"ours, suspended", [](WrestlerRecord& w) { w.employer = {player_fed, 0, 0}; w.status = "Sus"; w.out_months = 2; },
       " to return from suspension - "},
      {"theirs, suspended", [](WrestlerRecord& w) { w.status = "Sus"; w.out_months = 2; }, ""},
      {"ours, open, morale 49",
       [](WrestlerRecord& w) { w.employer = {player_fed, 0, 0}; w.contract = "Opn"; w.morale = 49; }, " to walk out! - "},
      {"morale 19", [](WrestlerRecord& w) { w.morale = 19; }, " unhappy! - "},
      {"morale 19, employed in slot 2 only", [](WrestlerRecord& w) { w.morale = 19; w.employer = {0, big_fed, 0}; }, ""},
      {"morale 19, age 17", [](WrestlerRecord& w) { w.morale = 19; w.age = 17; }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    WrestlerRecord w = signed_worker(1, "Kane Ashby");
    c.change(w);
    store({w, last_worker()});
    // The worker's name leads the suffix, and an empty caption means no rule matched.
    EXPECT_EQ(open_site().lblglancestory.caption(), c.suffix.empty() ? "" : "Kane Ashby" + c.suffix);
  }
}

TEST_F(NewsSiteThreeTest, TheHeadlineListStopsAtEightAndNeverReachesTheLastWorker) {
  std::vector<WrestlerRecord> workers;
  // Eleven unhappy men are stored with no closing worker, so W11 is last on file.
  for (int16_t id = 1; id <= 11; ++id) {
    WrestlerRecord w = signed_worker(id, "W" + std::to_string(id));
    w.morale = 5;
    workers.push_back(w);
  }
  store(workers);
  // The list runs backward from W10, so W11 is never read. It stops after eight entries at W3,
  // each followed by " - ".
  EXPECT_EQ(open_site().lblglancestory.caption(),
            "W10 unhappy! - W9 unhappy! - W8 unhappy! - W7 unhappy! - W6 unhappy! - W5 unhappy! - W4 unhappy! - "
            "W3 unhappy! - ");
}

// ---- Scandal ---------------------------------------------------------------------

TEST_F(NewsSiteThreeTest, AManAtHomeBeatsAStarAtWork) {
  WrestlerRecord home = signed_worker(1, "Home Body"), star = signed_worker(2, "Big Star");
  home.status = "Hom";
  home.over = 60;
  star.over = 100;
  // The star comes first on file with over 100. Even so, the man at home wins under all ten seeds.
  store({star, home, last_worker()});
  for (uint32_t seed = 0; seed < 10; ++seed) {
    seed_random(seed);
    const std::string scandal = open_site().lblstory2.caption();
    EXPECT_TRUE(starts(scandal, "Home Body dead? There have been unconfirmed reports that wrestling star Home Body, "
                                "who has been off our-screens since walking out on SP, is in fact dead"))
        << scandal;
  }
}

TEST_F(NewsSiteThreeTest, AScoreOfNothingGivesTheAutographsAndNobodyAFixedLine) {
  WrestlerRecord jobber = signed_worker(1, "Job Guy");
  // Position 6 with over 80 still yields a score of nothing. The autograph line then comes out the
  // same whatever the seed.
  jobber.position = {6, 0, 0};
  jobber.over = 80;
  store({jobber, last_worker()});
  for (uint32_t seed = 0; seed < 10; ++seed) {
    seed_random(seed);
    EXPECT_EQ(open_site().lblstory2.caption(),
              "Job Guy will be signing autographs at the 'Pettibone Quality Footwear' shop in Atlanta today at 3pm.");
  }
  // A roster whose only worker is a woman leaves nobody to sign, which gives the called-off line.
  store({woman(1, "Only Woman"), last_worker()});
  EXPECT_EQ(open_site().lblstory2.caption(),
            "The autograph session at the 'Pettibone Quality Footwear' shop in Atlanta has been called off: nobody "
            "turned up to sign.");
}

TEST_F(NewsSiteThreeTest, AScandalWhoseEmployerIsGoneNamesNoPromotion) {
  // Employer 9 matches no stored promotion, so the firing line prints an empty name before the
  // full stop.
  WrestlerRecord lost = signed_worker(1, "Lost Man", 9);
  lost.status = "Reh";
  store({lost, last_worker()});
  const std::string scandal = open_site().lblstory2.caption();
  EXPECT_NE(scandal.find("has been fired from . Originally"), std::string::npos) << scandal;
  EXPECT_NE(scandal.find("earlier today, by courier."), std::string::npos) << scandal;
}

// ---- Relationships ---------------------------------------------------------------

TEST_F(NewsSiteThreeTest, RelationKindFindsThePairAfterAnEarlierLove) {
  store({last_worker()});
  struct Case {
    std::vector<RelationshipRecord> file;
    int16_t a, b;
    int kind;
  };
  // A record for the pair, in either order, gives its kind, even after a kind-1 record for one of
  // them. Without a record for the pair, a kind-1 record involving either person gives -100.
  // Anything else gives -1, including an empty file or a kind-2 record with someone else.
  const std::vector<Case> cases = {
      {{}, 1, 2, -1},
      {{relation(1, 5, 1), relation(2, 1, 1)}, 1, 2, 1},
      {{relation(1, 5, 1), relation(2, 1, 3)}, 1, 2, 3},
      {{relation(1, 5, 1)}, 1, 2, -100},
      {{relation(7, 2, 1)}, 1, 2, -100},
      {{relation(1, 5, 2)}, 1, 2, -1},
      {{relation(2, 1, 0), relation(1, 5, 1)}, 1, 2, 0},
  };
  for (const Case& c : cases) {
    // Each case rewrites relate.dat in full before the lookup, so records never carry over between
    // cases.
    write_file("relate.dat", c.file);
    EXPECT_EQ(open_site().relation_kind(c.a, c.b), c.kind) << c.file.size() << " records";
  }
}

// The draws of a page whose main rumour finds nobody (every adult on a
// written contract), whose scandal takes one of `men` men and whose
// relationship story is `kind`.
Draws relationship_page(int men, int kind) {
  // Kind 4 with every adult on a written contract leaves the main rumour empty of names. Then come
  // one scandal draw per man and the relationship story's kind.
  Draws draws = {{4, 4}};
  for (int i = 0; i < men; ++i) draws.push_back({20, 0});
  draws.push_back({3, kind});
  return draws;
}

TEST_F(NewsSiteThreeTest, AManInLoveWithHerScoresExactly130WhenStalking) {
  WrestlerRecord her = woman(1, "Dana Vale"), lover = signed_worker(2, "Old Flame"), other = signed_worker(3, "Rival Man");
  lover.age = 40;  // no bonus for age
  lover.behaviour = 100;
  other.age = 26;  // 100 - behaviour + 1 + 40
  // The rival's friendship with her spares him the cost of her love for another.
  write_file("relate.dat", std::vector<RelationshipRecord>{relation(1, 2, 1), relation(3, 1, 5)});
  // The men are read backwards: the rival first, then the old flame.
  for (const auto& [behaviour, stalker] : std::vector<std::pair<int16_t, std::string>>{{11, "Rival Man"}, {12, "Old Flame"}}) {
    SCOPED_TRACE(behaviour);
    other.behaviour = behaviour;
    store({her, lover, other, last_worker()});
    Draws draws = relationship_page(2, 3);
    // The draws that follow the page's are one draw of 120, then one per man: 1 for the rival and
    // 0 for the flame.
    draws.insert(draws.end(), {{120, 0}, {20, 1}, {20, 0}});
    const std::string story = open_site(draws).lblstory3.caption();
    EXPECT_TRUE(starts(story, stalker + " in trouble! In a huge story, Whispervane has broken the news")) << story;
    EXPECT_NE(story.find("after his relationship with Dana Vale ended."), std::string::npos) << story;
  }
}

TEST_F(NewsSiteThreeTest, ASecretCoupleIsWithinFourYears) {
  WrestlerRecord her = woman(1, "Dana Vale", 25), near = signed_worker(2, "Near Man"), far = signed_worker(3, "Far Man");
  far.age = 45;
  // She is 25, so ages 21 and 29 are four years off and earn the bonus, while 20 and 30 are five
  // off and do not.
  const std::vector<std::pair<int16_t, bool>> cases = {{21, true}, {20, false}, {29, true}, {30, false}};
  for (const auto& [age, bonus] : cases) {
    SCOPED_TRACE(age);
    near.age = age;
    store({her, near, far, last_worker()});
    // Backwards: the far man draws 30, the near man 1 (and 40 with the bonus).
    Draws draws = relationship_page(2, 2);
    draws.insert(draws.end(), {{120, 0}, {30, 30}, {30, 1}});
    const std::string story = open_site(draws).lblstory3.caption();
    // Only the bonus lets the near man win: 1 + 40 beats the far man's 30, but 1 alone loses.
    EXPECT_TRUE(starts(story, "Dana Vale and " + std::string(bonus ? "Near Man" : "Far Man") + " a couple!?!?! ")) << story;
  }
}

TEST_F(NewsSiteThreeTest, ABloodRelativeIsNeverChosenAndNobodyLeftGivesTheColumnist) {
  const std::string columnist = "We have heard news that popular Internet columnist The Brenlock has been shortlisted "
                                "for this year's Harmonia Peace Prize. More news as we get it. ";
  WrestlerRecord her = woman(1, "Dana Vale"), brother = signed_worker(2, "Her Brother");
  brother.age = 26;
  // The kind-0 record between them rules the brother out for both stories, and he is the only man
  // stored.
  write_file("relate.dat", std::vector<RelationshipRecord>{relation(2, 1, 0)});
  store({her, brother, last_worker()});
  for (const int kind : {2, 3}) {
    SCOPED_TRACE(kind);
    // With nobody left to pair her with, both the couple story and the stalking story give way to
    // the columnist line.
    EXPECT_EQ(open_site(relationship_page(1, kind)).lblstory3.caption(), columnist);
  }
  // A woman with no employer has nobody to be paired with.
  her.employer = {0, 0, 0};
  // The empty file removes the kind-0 record, so here the columnist line comes only from her
  // missing employer.
  write_file("relate.dat", std::vector<RelationshipRecord>{});
  store({her, brother, last_worker()});
  EXPECT_EQ(open_site(relationship_page(1, 2)).lblstory3.caption(), columnist);
}

TEST_F(NewsSiteThreeTest, TheMagazineDealGivesHerAgeAsDigits) {
  WrestlerRecord her = woman(1, "Dana Vale", 27);
  store({her, signed_worker(2, "Some Man"), last_worker()});
  // Kind 1 picks the magazine story, which writes her age, 27, as digits.
  const std::string story = open_site(relationship_page(1, 1)).lblstory3.caption();
  EXPECT_TRUE(starts(story, "Dana Vale has signed a deal with Spotlight Monthly")) << story;
  EXPECT_NE(story.find("and the 27 year old's photo shoot"), std::string::npos) << story;
}

// ---- The page --------------------------------------------------------------------

TEST_F(NewsSiteThreeTest, OpensOverThePortalAndChangesNothing) {
  store({signed_worker(1, "Kane Ashby"), woman(2, "Dana Vale"), last_worker()});
  write_file("relate.dat", std::vector<RelationshipRecord>{relation(1, 2, 1)});
  // A snapshot of the slot files, compared after closing, to show that viewing the page writes
  // nothing.
  const auto before = slot_files();
  frmInternet& portal = open_portal();
  // Clicking the site image on the portal loads the page and disables the portal while the page is
  // open.
  portal.imgnet3.click();
  ASSERT_TRUE(forms::is_loaded<frmNet3>());
  frmNet3& site = forms::instance<frmNet3>();
  EXPECT_EQ(site.caption(), "Tarnvale : www.whispervane.net");
  EXPECT_EQ(site.imgtitle.picture(), "gfx/ZVD_net3.jpg");
  for (const forms::Label* story : {&site.lblmainstory, &site.lblstory1, &site.lblstory2, &site.lblstory3}) {
    // Each of the four stories must carry real text rather than a short fallback.
    EXPECT_GT(story->caption().size(), 60u) << story->caption();
  }
  EXPECT_FALSE(portal.enabled());
  EXPECT_EQ(open_file_count(), 0);
  // Closing the window unloads the page and enables the portal again.
  site.close_window();
  EXPECT_FALSE(forms::is_loaded<frmNet3>());
  EXPECT_TRUE(portal.enabled());
  EXPECT_EQ(slot_files(), before);
  expect_clean_finish();
}

TEST_F(NewsSiteThreeTest, WholePagesReadAsKept) {
  std::vector<WrestlerRecord> workers;
  const char* names[] = {"Brick Varrow", "Solenne Ardent", "Kip Halloway", "Rory Denholm", "Magda Frey",
                         "Tam Ossory",   "Lio Brandt",     "Wren Castell", "Petra Lind"};
  for (int16_t id = 1; id <= 9; ++id) {
    // Every fourth worker is ours and every third is a woman. The other fields step with the id:
    // ages run 23 to 47, over 37 to 93, morale 10 to 90 and behaviour 87 to 23.
    WrestlerRecord w = signed_worker(id, names[id - 1], id % 4 == 0 ? player_fed : big_fed);
    w.short_name = fixed_text(std::string(names[id - 1]).substr(0, 4), 10);
    w.gender = id % 3 == 0 ? 0 : -1;
    w.age = static_cast<int16_t>(20 + 3 * id);
    w.over = static_cast<int16_t>(30 + 7 * id);
    w.charisma = static_cast<int16_t>(85 - 6 * id);
    w.morale = static_cast<int16_t>(10 * id);
    w.behaviour = static_cast<int16_t>(95 - 8 * id);
    w.diva = id == 6 ? -1 : 0;
    workers.push_back(w);
  }
  // Index 1 is id 2, who is injured for the 2 months that the injury headline needs.
  workers[1].status = "Inj";
  workers[1].out_months = 2;
  workers[4].contract = "Opn";
  workers[7].debuted = 0;
  workers.push_back(last_worker());
  store(workers);
  write_file("relate.dat", std::vector<RelationshipRecord>{relation(3, 5, 1), relation(6, 8, 0)});
  std::string pages;
  for (const auto& [seed, state] :
       std::vector<std::pair<uint32_t, int16_t>>{{2, 50}, {5, 15}, {13, 70}, {21, 95}, {34, 35}, {55, 60}}) {
    gameinfo_rec.industry_state = state;
    gameinfo_rec.industry_rising = seed % 2 == 0 ? -1 : 0;
    seed_random(seed);
    frmNet3& site = open_site();
    for (const forms::Label* label :
         {&site.lblmainstory, &site.lblstory1, &site.lblstory2, &site.lblstory3, &site.lblglancestory}) {
      pages += label->caption() + "\n";
    }
    pages += "\n";
  }
  // The five captions of all six pages are compared against the kept news_site_three.txt.
  expect_golden(__FILE__, "news_site_three.txt", pages);
}

}  // namespace
}  // namespace test_news_site_three
