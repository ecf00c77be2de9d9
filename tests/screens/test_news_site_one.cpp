// News site one: the featured workers, the story slots and their generators,
// the dance of the day, the TV guide, and the frame every site opens and
// closes by over the portal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/text.h"
#include "news/frmNet1.h"
#include "news/frmTVGuide.h"
#include "roster/frmProfile.h"
#include "tests/support/golden_files.h"
#include "tests/support/news_site_fixture.h"
#include "tests/support/random_draws.h"

namespace test_news_site_one {
using namespace core;

namespace {

// The caption a feature or story label carries when nothing fills it; tests compare captions with
// it to tell an empty slot from a filled one.
const std::string unavailable = "Sorry, this article is temporarily unavailable.";

// Fixture for the first news site: it opens the page under whatever records and seed a test has
// just set, then reads the page back through its labels.
class NewsSiteOneTest : public NewsSiteTest {
 protected:
  frmNet1& open_site() { return forms::load<frmNet1>(); }
  // Unloads before loading, so each call gives a page loaded after the caller's latest store and
  // seed_random calls; loops that change records or seeds between checks rely on this.
  frmNet1& reopen_site() {
    forms::unload<frmNet1>();
    return open_site();
  }
  // Captions of the three story labels in slot order; slot 0 is the one the guest story takes when
  // its draw comes up.
  static std::vector<std::string> stories(frmNet1& site) {
    return {site.lblstory[0].caption(), site.lblstory[1].caption(), site.lblstory[2].caption()};
  }
  // Joins the three feature captions and then the three story captions, each followed by a
  // newline; used to show that a child form leaves the page unchanged, and as the golden text.
  static std::string page_text(frmNet1& site) {
    std::string text;
    for (const forms::Label* label : {&site.lblbestindi, &site.lblnextbig, &site.lblgreatest, &site.lblstory[0],
                                      &site.lblstory[1], &site.lblstory[2]}) {
      text += label->caption() + "\n";
    }
    return text;
  }
  // The three stories of the pages built under seeds 0 to 59.
  std::vector<std::string> stories_of_many_pages() {
    std::vector<std::string> all;
    // Sixty pages give 180 stories, so stories that depend on draws can be expected to appear at
    // least once.
    for (uint32_t seed = 0; seed < 60; ++seed) {
      seed_random(seed);
      for (const std::string& story : stories(reopen_site())) all.push_back(story);
    }
    return all;
  }
  // rfind from position 0 can only match at index 0, so this is a prefix test.
  static bool starts(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }
};

// ---- Featured workers ------------------------------------------------------------

TEST_F(NewsSiteOneTest, FeaturedWorkersFollowTheirRulesAtEveryBound) {
  // One change to a fresh worker, with which of the three features should then name her.
  struct Case {
    std::string why;
    std::function<void(WrestlerRecord&)> change;
    bool best_indi, next_big, greatest;
  };
  // Read together, the cases fix the bounds: best indi fails from over 80 up, for a written
  // contract and for age 17; next big wants over 41 to 74, age 18 to 29 and a man; greatest wants
  // over 71 or more; every feature fails for age 17, the listed statuses and the all-ring-out
  // position.
  const std::vector<Case> cases = {
      {"unsigned man of 25, over 50", [](WrestlerRecord&) {}, true, true, false},
      {"over 79", [](WrestlerRecord& w) { w.over = 79; }, true, false, true},
      {"over 80", [](WrestlerRecord& w) { w.over = 80; }, false, false, true},
      {"over 70", [](WrestlerRecord& w) { w.over = 70; }, true, true, false},
      {"over 71", [](WrestlerRecord& w) { w.over = 71; }, true, true, true},
      {"over 74", [](WrestlerRecord& w) { w.over = 74; }, true, true, true},
      {"over 75", [](WrestlerRecord& w) { w.over = 75; }, true, false, true},
      {"over 41", [](WrestlerRecord& w) { w.over = 41; }, true, true, false},
      {"over 40", [](WrestlerRecord& w) { w.over = 40; }, true, false, false},
      {"age 29", [](WrestlerRecord& w) { w.age = 29; }, true, true, false},
      {"age 30", [](WrestlerRecord& w) { w.age = 30; }, true, false, false},
      {"age 18", [](WrestlerRecord& w) { w.age = 18; }, true, true, false},
      {"age 17", [](WrestlerRecord& w) { w.age = 17; w.over = 75; }, false, false, false},
      {"a woman", [](WrestlerRecord& w) { w.gender = 0; }, true, false, false},
      {"written contract", [](WrestlerRecord& w) { w.contract = fixed_text("Wri", 3); w.over = 72; }, false, true, true},
      {"open contract", [](WrestlerRecord& w) { w.contract = fixed_text("Opn", 3); }, true, true, false},
      {"injured", [](WrestlerRecord& w) { w.status = fixed_text("Inj", 3); w.over = 72; }, false, false, false},
      {"in rehab", [](WrestlerRecord& w) { w.status = fixed_text("Reh", 3); w.over = 72; }, false, false, false},
      {"suspended", [](WrestlerRecord& w) { w.status = fixed_text("Sus", 3); w.over = 72; }, false, false, false},
      {"at home", [](WrestlerRecord& w) { w.status = fixed_text("Hom", 3); w.over = 72; }, false, false, false},
      {"out of the ring everywhere", [](WrestlerRecord& w) { w.position = {7, 25, 50}; w.over = 72; }, false, false,
       false},
      {"a manager with an empty slot", [](WrestlerRecord& w) { w.position = {50, 0, 50}; w.over = 72; }, true, true,
       true},
      {"a jobber", [](WrestlerRecord& w) { w.position = {6, 25, 25}; }, true, true, false},
  };
  // One promotion is stored once for the whole loop; only the worker changes from case to case.
  store({promotion(1, "Ours", "OUR")});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Each case starts again from worker(), so changes never carry over into the next case.
    WrestlerRecord w = worker(1, "Ada Quill");
    c.change(w);
    store({w});
    frmNet1& site = reopen_site();
    // A feature without a candidate names "Error", disables its button and shows the unavailable
    // text, so all three checks must move together.
    EXPECT_EQ(site.best_indi_name, c.best_indi ? "Ada Quill" : "Error");
    EXPECT_EQ(site.next_big_name, c.next_big ? "Ada Quill" : "Error");
    EXPECT_EQ(site.greatest_name, c.greatest ? "Ada Quill" : "Error");
    EXPECT_EQ(site.cmdbestindi.enabled(), c.best_indi);
    EXPECT_EQ(site.cmdnextbig.enabled(), c.next_big);
    EXPECT_EQ(site.cmdgreatest.enabled(), c.greatest);
    EXPECT_EQ(site.lblbestindi.caption() == unavailable, !c.best_indi);
    EXPECT_EQ(site.lblnextbig.caption() == unavailable, !c.next_big);
    EXPECT_EQ(site.lblgreatest.caption() == unavailable, !c.greatest);
  }
}

TEST_F(NewsSiteOneTest, TheHigherScoreWinsEachFeatureAndTheEarlierRecordATie) {
  // Both men pass every rule at over 72, so the next big thing falls to a tie, which the earlier
  // record takes.
  WrestlerRecord first = worker(1, "First Equal"), second = worker(2, "Second Equal");
  first.over = second.over = 72;
  WrestlerRecord skilled = worker(3, "More Skilled");
  skilled.over = 72;
  skilled.gender = 0;  // not a candidate for the next big thing
  // With over equal, her tech of 60 puts her ahead for best indi and greatest, so those two scores
  // weigh more than over.
  skilled.tech = 60;
  store({first, second, skilled});
  store({promotion(1, "Ours", "OUR")});
  frmNet1& site = open_site();
  EXPECT_EQ(site.next_big_name, "First Equal");
  EXPECT_EQ(site.best_indi_name, "More Skilled");
  EXPECT_EQ(site.greatest_name, "More Skilled");
  // The next big thing caption names the winner inside fixed wording.
  EXPECT_EQ(site.lblnextbig.caption(),
            "Who is the next 'Big Thing' in wrestling? Corran Tully thinks that First Equal is heading straight for "
            "the top!");
}

// ---- Story slots -----------------------------------------------------------------

TEST_F(NewsSiteOneTest, WorkersAtHomeFillEverySlotInRecordOrderAndNothingElseIsDrawn) {
  // Four workers at home, for three slots: the fourth must find no room.
  std::vector<WrestlerRecord> workers;
  for (int16_t id = 1; id <= 4; ++id) {
    WrestlerRecord w = worker(id, "Home " + std::to_string(id));
    w.status = fixed_text("Hom", 3);
    workers.push_back(w);
  }
  workers[1].gender = 5;  // any gender but a man's takes the woman's words
  store(workers);
  store({promotion(1, "Ours", "OUR")});
  // A seed whose draw out of 8 comes out 2, so no guest story takes slot 0 and the home stories
  // fill every slot.
  const uint32_t seed = seed_giving({{8, 2}});
  seed_random(seed);
  frmNet1& site = open_site();
  const auto slots = stories(site);
  // Slots follow record order, and the pronoun follows gender as the earlier comment says.
  EXPECT_TRUE(starts(slots[0], "Where next? Furious Home 1 has made it clear that he is looking")) << slots[0];
  EXPECT_TRUE(starts(slots[1], "Where next? Angry Home 2 has made it clear that she is looking")) << slots[1];
  EXPECT_TRUE(starts(slots[2], "Where next? Furious Home 3 ")) << slots[2];
  // The page's one draw of 8 and a reaction for each story: no later generator ran.
  EXPECT_TRUE(drawn_since(seed, 4));
}

TEST_F(NewsSiteOneTest, TheGuestStoryTakesTheFirstSlotOnItsDraw) {
  WrestlerRecord home = worker(1, "Home Man");
  home.status = fixed_text("Hom", 3);
  WrestlerRecord signed_man = worker(2, "Signed Man");
  signed_man.contract = fixed_text("Wri", 3);
  signed_man.employer = {7, 0, 0};
  store({home, signed_man});
  store({promotion(1, "Ours", "OUR"), promotion(7, "Seventh", "SEV")});
  // The second draw, out of 2, picks which worker guests: the home man's text names him plainly,
  // while the signed man's text gives his employer's short name.
  for (const auto& [drawn_worker, clause] : std::vector<std::pair<int, std::string>>{
           {1, "Home Man is to guest star on popular TV show "}, {2, " Currently working for SEV, he is said"}}) {
    // A draw of 1 out of 8 puts the guest story in slot 0.
    seed_random(seed_giving({{8, 1}, {2, drawn_worker}}));
    const auto slots = stories(reopen_site());
    EXPECT_TRUE(starts(slots[0], "Guest Appearance By Wrestling Personality! ")) << slots[0];
    EXPECT_NE(slots[0].find(clause), std::string::npos) << slots[0];
    // The home story still appears, moved down to slot 1 behind the guest.
    EXPECT_TRUE(starts(slots[1], "Where next? Furious Home Man")) << slots[1];
  }
}

TEST_F(NewsSiteOneTest, AGuestWhoseEmployerIsGoneIsCalledUnemployed) {
  // Employer 9 matches no stored promotion.
  WrestlerRecord lost = worker(1, "Lost Man");
  lost.contract = fixed_text("Wri", 3);
  lost.employer = {9, 0, 0};
  store({lost});
  store({promotion(1, "Ours", "OUR"), promotion(7, "Last One", "LAST")});
  seed_random(seed_giving({{8, 1}}));
  const std::string guest = open_site().lblstory[0].caption();
  EXPECT_NE(guest.find(" Currently unemployed, he is said to be thrilled"), std::string::npos) << guest;
  // The guest text must not borrow the last promotion read from the file when no promotion
  // matches.
  EXPECT_EQ(guest.find("LAST"), std::string::npos) << guest;
}

// Hiring needs a promotion other than the player's with no workers; trouble needs money below
// zero, so money of 0 never gives it and the player's debt of -5 is passed over here.
TEST_F(NewsSiteOneTest, ThePlayersPromotionIsNeverHiringAndOnlyDebtIsTrouble) {
  WrestlerRecord busy = worker(1, "Busy Man");
  busy.employer = {3, 0, 0};
  store({busy});
  PromotionRecord ours = promotion(player_fed, "Our Own", "OURS"), empty = promotion(2, "Empty Hall", "EMPTY");
  PromotionRecord broke = promotion(3, "Broke Hall", "BROKE"), even = promotion(4, "Even Hall", "EVEN");
  ours.money = -5;
  broke.money = -1;
  even.money = 0;
  // Size 5 reads as around 12 new faces and size 6 as a backyard level, as the expectations below
  // check.
  empty.size = 5;
  broke.size = 6;
  even.size = 6;
  store({ours, empty, broke, even});
  // Stories are drawn, so the test only demands that each expected story turns up at least once
  // over all the pages.
  int hiring = 0, trouble = 0;
  for (const std::string& story : stories_of_many_pages()) {
    EXPECT_FALSE(starts(story, "OURS Now Hiring!")) << story;
    EXPECT_FALSE(starts(story, "Even Hall In Trouble?")) << story;
    EXPECT_FALSE(starts(story, "BROKE Now Hiring!")) << story;  // it has a worker
    if (starts(story, "EMPTY Now Hiring! Empty Hall announced")) {
      ++hiring;
      EXPECT_NE(story.find("bring in around 12 new faces from the independent scene."), std::string::npos);
    }
    if (starts(story, "Broke Hall In Trouble? Some inside sources say that wrestling company BROKE are")) {
      ++trouble;
      EXPECT_NE(story.find("currently at a backyard level"), std::string::npos);
    }
  }
  EXPECT_GT(hiring, 0);
  EXPECT_GT(trouble, 0);
}

TEST_F(NewsSiteOneTest, TheLowerRecordIsNumberOneOnATieAndOneFreeSlotTakesOnlyIt) {
  WrestlerRecord home = worker(1, "Home Man");
  home.status = fixed_text("Hom", 3);
  home.employer = {2, 0, 0};
  store({home});
  // The second is the player's, so neither is hiring.
  PromotionRecord first = promotion(2, "First Co", "FIRST", 2, 60);
  PromotionRecord second = promotion(player_fed, "Second Co", "SECOND", 2, 60);
  // Even this high risk gives no Too Extreme story, since the home story and the speaks-out story
  // already hold two slots and Number One takes the last one.
  second.risk = 90;
  store({first, second});
  for (uint32_t seed = 0; seed < 20; ++seed) {
    seed_random(seed);
    const auto slots = stories(reopen_site());
    // Seeds that give the guest shift every story down a slot, so those pages are skipped.
    if (starts(slots[0], "Guest")) continue;  // the guest took the slot
    EXPECT_TRUE(starts(slots[0], "Where next? Furious Home Man")) << slots[0];
    EXPECT_TRUE(starts(slots[1], "Wrestling Star Speaks Out! Home Man today")) << slots[1];
    EXPECT_TRUE(starts(slots[2], "Number One! First Co are riding high at the moment.")) << slots[2];
    for (const std::string& story : slots) EXPECT_FALSE(starts(story, "Too Extreme?")) << story;
  }
}

TEST_F(NewsSiteOneTest, APageWithoutAdultsOrWithoutWorkersIsBuiltAndFilled) {
  // Age 17 falls below every rule, so this file and the empty file both leave the page with no
  // adult worker.
  WrestlerRecord child = worker(1, "Young One");
  child.age = 17;
  const std::vector<std::vector<WrestlerRecord>> files = {{child}, {}};
  store({promotion(1, "Ours", "OUR")});
  for (const auto& workers : files) {
    SCOPED_TRACE(workers.size());
    store(workers);
    // The draw of 1 that gives a guest elsewhere finds no one to guest here, so Number One takes
    // slot 0.
    seed_random(seed_giving({{8, 1}}));
    // The build runs under a time limit, so a page that can never be filled fails the test instead
    // of hanging it.
    within_seconds(30, [&] {
      frmNet1& site = reopen_site();
      EXPECT_EQ(site.lblbestindi.caption(), unavailable);
      EXPECT_FALSE(site.cmdgreatest.enabled());
      const auto slots = stories(site);
      EXPECT_TRUE(starts(slots[0], "Number One! Ours are riding high")) << slots[0];
      EXPECT_TRUE(starts(slots[1], "Too Extreme? Wrestling promotion OUR, ")) << slots[1];
      // Without workers only two promotion stories can be told, so slot 2 stays unavailable.
      EXPECT_EQ(slots[2], unavailable);
    });
  }
  // With no promotions either, all three slots are unavailable.
  store(std::vector<PromotionRecord>{});
  within_seconds(30, [&] {
    frmNet1& site = reopen_site();
    for (const std::string& story : stories(site)) EXPECT_EQ(story, unavailable);
  });
  // Every file the builds opened has been closed again.
  EXPECT_EQ(open_file_count(), 0);
}

// The whole page under a fixed seed, with a guest, workers at home and in
// rehab, promotions in debt and without workers.
TEST_F(NewsSiteOneTest, AWholePageReadsAsKept) {
  std::vector<WrestlerRecord> workers;
  const char* names[] = {"Brick Varrow", "Solenne Ardent", "Kip Halloway", "Rory Denholm", "Magda Frey", "Tam Ossory"};
  for (int16_t id = 1; id <= 6; ++id) {
    WrestlerRecord w = worker(id, names[id - 1]);
    // Ids 1 to 6 give ages 23 to 38, over 44 to 89, charisma 45 to 70 and tech 40 to 90.
    w.age = static_cast<int16_t>(20 + 3 * id);
    w.over = static_cast<int16_t>(35 + 9 * id);
    w.charisma = static_cast<int16_t>(40 + 5 * id);
    w.tech = static_cast<int16_t>(30 + 10 * id);
    // Even ids work for promotion 2 on written contracts; odd ids have no employer and open
    // contracts.
    w.employer = {static_cast<int16_t>(id % 2 == 0 ? 2 : 0), 0, 0};
    w.contract = fixed_text(id % 2 == 0 ? "Wri" : "Opn", 3);
    workers.push_back(w);
  }
  // Solenne becomes a woman, and Rory and Magda go to rehab, as the comment above the test lists.
  workers[1].gender = 0;
  workers[3].status = fixed_text("Reh", 3);
  workers[4].status = fixed_text("Reh", 3);
  store(workers);
  PromotionRecord debt = promotion(3, "Harbour Wrestling", "HW", 4, 30);
  debt.money = -2000;
  debt.risk = 70;
  store({promotion(player_fed, "Ours", "OUR"), promotion(2, "Summit Pro", "SP", 1, 80), debt,
         promotion(4, "Empty Barn", "EB", 6, 10)});
  std::string pages;
  // Three plain seeds and one that forces the guest draw.
  for (uint32_t seed : {3u, 11u, 29u, seed_giving({{8, 1}})}) {
    seed_random(seed);
    pages += page_text(reopen_site()) + "\n";
  }
  // Compared with the stored text, so any change in wording or in the order of draws shows as a
  // difference.
  expect_golden(__FILE__, "news_site_one.txt", pages);
}

// ---- The dance of the day --------------------------------------------------------

TEST_F(NewsSiteOneTest, TheDanceOfTheDayIsOneOfThirteen) {
  // Table order matches the draw: a draw of n out of 13 must show the entry at index n - 1.
  const std::vector<std::pair<std::string, std::string>> dances = {
      {"The Foxtrot", "The FOXTROT: a ballroom dance with slow and quick steps."},
      {"The Charleston", "The CHARLESTON: a lively dance of the 1920's."},
      {"The Quickstep", "The QUICKSTEP: a fast modern ballroom dance."},
      {"The Polka", "The POLKA: a lively 19th century dance."},
      {"The Twist", "The TWIST: a dance craze started by Sonny Checkwell."},
      {"The Hustle", "The HUSTLE: a little-known, but extremely lively dance."},
      {"The Rumbleduff", "RUMBLEDUFF: a popular dance amongst men with ample rear ends."},
      {"The Tango", "The TANGO: a dance which takes two."},
      {"The Salsa", "The SALSA: a latin-american dance."},
      {"The Samba", "The SAMBA: a latin-american dance."},
      {"The Funky Chicken", "The FUNKY CHICKEN: a dance for crazy poultry."},
      {"The Waltz", "The WALTZ: old-school baby!"},
      {"Disco", "DISCO: eugh!"},
  };
  store({worker(1, "Ada Quill")});
  store({promotion(1, "Ours", "OUR")});
  frmNet1& site = open_site();
  for (int draw = 1; draw <= 13; ++draw) {
    seed_random(seed_giving({{13, draw}}));
    // Answers the box in advance so the click returns once the message is shown.
    dialogs_.answer_next(forms::Answer::ok);
    site.cmdcoach.click();
    // The box from this click is the latest one shown.
    const auto& box = dialogs_.shown().back();
    EXPECT_EQ(box.title, dances[static_cast<std::size_t>(draw - 1)].first);
    EXPECT_EQ(box.text, dances[static_cast<std::size_t>(draw - 1)].second);
    EXPECT_EQ(box.buttons, forms::Buttons::ok);
  }
}

// ---- The frame over the portal, the profiles and the guide -----------------------

TEST_F(NewsSiteOneTest, TheSiteOpensOverThePortalAndLeavesEverythingAsItWas) {
  WrestlerRecord star = worker(1, "Ada Quill");
  star.over = 72;
  store({star});
  store({promotion(1, "Ours", "OUR")});
  // Empty show and network files are written so the TV guide can open later in this test.
  write_file("tv.dat", std::vector<TvShowRecord>{});
  write_file("network.dat", std::vector<NetworkRecord>{});
  // Snapshot of the slot files, to prove at the end that browsing wrote nothing.
  const auto before = slot_files();

  frmInternet& portal = open_portal();
  portal.imgnet1.click();
  ASSERT_TRUE(forms::is_loaded<frmNet1>());
  frmNet1& site = forms::instance<frmNet1>();
  EXPECT_EQ(site.caption(), "Tarnvale : www.matsidedispatch.com");
  EXPECT_EQ(site.imgtitle.picture(), "gfx/ZVD_net1.jpg");
  EXPECT_TRUE(site.visible());
  EXPECT_TRUE(portal.visible());
  // The portal stays visible but disabled while the site is open over it.
  EXPECT_FALSE(portal.enabled());
  // The page has been built and every file it read has been closed.
  EXPECT_EQ(open_file_count(), 0);
  const std::string page = page_text(site);

  // A featured worker's profile, over the site and back.
  site.cmdgreatest.click();
  ASSERT_TRUE(forms::is_loaded<frmProfile>());
  // The profile is told where it was opened from and which name to look up.
  EXPECT_EQ(frmProfile::wherefrom, 1);
  EXPECT_EQ(frmProfile::lookfor, "Ada Quill");
  EXPECT_EQ(forms::instance<frmProfile>().lblheader.caption(), "Ada Quill");
  EXPECT_FALSE(site.enabled());
  forms::instance<frmProfile>().cmdback.click();
  EXPECT_TRUE(site.enabled());
  // Coming back from the profile leaves the page exactly as it was: nothing is drawn again.
  EXPECT_EQ(page_text(site), page);

  // The TV guide, closed by its title bar as by Back.
  site.cmdtv.click();
  ASSERT_TRUE(forms::is_loaded<frmTVGuide>());
  EXPECT_FALSE(site.enabled());
  // The guide keeps three files open while it is shown, and closing it releases all of them.
  EXPECT_EQ(open_file_count(), 3);
  forms::instance<frmTVGuide>().close_window();
  EXPECT_FALSE(forms::is_loaded<frmTVGuide>());
  EXPECT_EQ(open_file_count(), 0);
  EXPECT_TRUE(site.enabled());
  EXPECT_EQ(page_text(site), page);

  site.close_window();
  EXPECT_FALSE(forms::is_loaded<frmNet1>());
  // Closing the site gives control back to the portal, which is still loaded.
  EXPECT_TRUE(portal.enabled());
  EXPECT_TRUE(forms::is_loaded<frmInternet>());
  // No slot file changed during the whole visit.
  EXPECT_EQ(slot_files(), before);
  expect_clean_finish();
}

// ---- The TV guide ----------------------------------------------------------------

class TvGuideTest : public NewsSiteOneTest {
 protected:
  // Builds a show record; name and day are fixed-width text of 20 and 9, slot is a single code
  // letter, and rating is in hundredths.
  static TvShowRecord show(const std::string& name, const std::string& day, const std::string& slot, int16_t fed,
                           int16_t net, int16_t rating) {
    TvShowRecord s;
    s.version = "4";
    s.name = fixed_text(name, 20);
    s.day = fixed_text(day, 9);
    s.slot = slot;
    s.fed_id = fed;
    s.net_id = net;
    s.last_rating = rating;
    return s;
  }
  // Stores one worker before loading the guide, so each guide test opens with the same worker
  // file.
  frmTVGuide& open_guide() {
    store({worker(1, "Ada Quill")});
    return forms::load<frmTVGuide>();
  }
  static std::vector<std::string> lines(forms::ListBox& list) {
    std::vector<std::string> all;
    for (int i = 0; i < list.list_count(); ++i) all.push_back(list.list(i));
    return all;
  }
};

// Shows go into the list for their slot letter; a letter with no list is dropped, and another
// day's show only appears once the guide steps to that day.
TEST_F(TvGuideTest, ListsTheDaysShowsInTheirSlotsAlphabetically) {
  NetworkRecord net;
  net.id = 4;
  net.name = fixed_text("Channel Nine", 20);
  write_file("network.dat", std::vector<NetworkRecord>{net});
  store({promotion(1, "Ours", "OUR"), promotion(2, "Theirs", "THR")});
  write_file("tv.dat", std::vector<TvShowRecord>{
                           show("Zenith Hour", "Tuesday", "P", 1, 4, 345),
                           show("Apex Night", "Tuesday", "P", 2, 4, 305),
                           show("Lost Show", "Tuesday", "L", 9, 8, 0),
                           show("Dawn Brawl", "Tuesday", "E", 2, 4, 350),
                           show("Odd Slot", "Tuesday", "X", 2, 4, 100),
                           show("Wrong Day", "Monday", "G", 2, 4, 100),
                       });
  frmTVGuide& guide = open_guide();
  EXPECT_EQ(guide.lblday.caption(), "Tuesday");  // 6 May 2003
  EXPECT_EQ(guide.caption(), "Tarnvale : Matside Dispatch TV Guide");
  // A rating of 350 reads as 3.50: the stored value is divided by 100 and shown with two decimals.
  EXPECT_EQ(lines(guide.lste), std::vector<std::string>{"Dawn Brawl (THR) currently shown on Channel Nine (Last rating: 3.50)"});
  // Within a slot, shows come in name order, not file order.
  EXPECT_EQ(lines(guide.lstp), (std::vector<std::string>{
                                   "Apex Night (THR) currently shown on Channel Nine (Last rating: 3.05)",
                                   "Zenith Hour (OUR) currently shown on Channel Nine (Last rating: 3.45)"}));
  // A promotion and a network that match no record leave empty text inside the line rather than
  // dropping the show.
  EXPECT_EQ(lines(guide.lstl), std::vector<std::string>{"Lost Show () currently shown on  (Last rating: 0.00)"});
  EXPECT_TRUE(lines(guide.lstg).empty());
  guide.cmdprev.click();
  EXPECT_EQ(guide.lblday.caption(), "Monday");
  EXPECT_EQ(lines(guide.lstg), std::vector<std::string>{"Wrong Day (THR) currently shown on Channel Nine (Last rating: 1.00)"});
  EXPECT_TRUE(lines(guide.lstp).empty());
  // Back closes the guide and every file it opened.
  guide.cmdback.click();
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(TvGuideTest, TheArrowsStepRoundTheWeek) {
  store({promotion(1, "Ours", "OUR")});
  frmTVGuide& guide = open_guide();
  // Next steps forward a day and wraps from Sunday to Monday.
  const std::vector<std::string> after_next = {"Wednesday", "Thursday", "Friday", "Saturday",
                                               "Sunday",    "Monday",   "Tuesday"};
  for (const std::string& day : after_next) {
    guide.cmdnext.click();
    EXPECT_EQ(guide.lblday.caption(), day);
  }
  // Prev steps back a day and wraps from Monday to Sunday.
  const std::vector<std::string> after_prev = {"Monday", "Sunday", "Saturday"};
  for (const std::string& day : after_prev) {
    guide.cmdprev.click();
    EXPECT_EQ(guide.lblday.caption(), day);
  }
  // A caption that is no day name stays, and the lists are not refilled.
  guide.lblday.set_caption("Someday");
  // A marker item shows whether the lists are cleared and refilled; its count of 1 afterwards
  // shows they are not.
  guide.lste.add_item("kept");
  guide.cmdnext.click();
  EXPECT_EQ(guide.lblday.caption(), "Someday");
  EXPECT_EQ(guide.lste.list_count(), 1);
}

}  // namespace
}  // namespace test_news_site_one
