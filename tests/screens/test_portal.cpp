// The internet portal: its banners and the two sites that are down while the
// game holds too few workers for them to report on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/globals.h"
#include "core/text.h"
#include "forms/forms.h"
#include "mainscreen/frmInternet.h"
#include "mainscreen/frmMainScreen.h"
#include "news/frmNet2.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/save_slot_fixture.h"


namespace test_portal {
using namespace core;

namespace {

// The promotion the game is set up for; workers with this id in any employer slot count as its
// own.
constexpr int16_t player_fed = 5;

// An unsigned, fit wrestler of modest popularity: what the independent site reports on.
WrestlerRecord indie(int16_t id, int16_t over = 40) {
  WrestlerRecord w;
  w.id = id;
  w.name = fixed_text("Worker " + std::to_string(id), 25);
  w.status = fixed_text("Nor", 3);
  // "Non" is the unsigned contract and "Nor" the status the independent-site count accepts.
  w.contract = fixed_text("Non", 3);
  w.over = over;
  // The first position slot is not 50, the value the independent-site cases use to make a manager.
  w.position = {3, 0, 0};
  return w;
}

// Signs the worker with a "Wri" contract and puts player_fed in the employer slot given; slot must
// be a valid index into employer.
WrestlerRecord ours(int16_t id, const std::string& status = "Nor", int slot = 0) {
  WrestlerRecord w = indie(id);
  w.contract = fixed_text("Wri", 3);
  w.status = fixed_text(status, 3);
  w.employer[static_cast<std::size_t>(slot)] = player_fed;
  return w;
}

class PortalTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot();
    game_.make_standard();
    // The five portal images come from gfx, and the game is stored for player_fed so the portal
    // can look up its banner.
    for (int n = 1; n <= 5; ++n) game_.make_file("gfx/ZVD_net" + std::to_string(n) + ".jpg");
    name_the_months();
    new_game_info(player_fed, make_date(2003, 5, 6));
    ASSERT_TRUE(store_game_info());
    store_banner("None");
  }
  void TearDown() override {
    forms::unload_all();
    reset_globals();
  }

  // Writes the player's promotion first and promotion 8 second with its own banner "other.jpg", so
  // a lookup that reached the wrong record would show that file.
  void store_banner(const std::string& banner) {
    PromotionRecord other = PromotionRecord::new_record();
    other.id = 8;
    other.banner = fixed_text("other.jpg", 20);
    PromotionRecord mine = PromotionRecord::new_record();
    mine.id = player_fed;
    mine.banner = fixed_text(banner, 20);
    ASSERT_TRUE(rewrite_file(promo_stem, std::vector<PromotionRecord>{mine, other}));
  }

  // Opens the portal from the main screen's net button, keeping main_ to check that the main
  // screen is disabled and then enabled again.
  frmInternet& open_portal() {
    main_ = &forms::load<frmMainScreen>();
    main_->cmdnet.click();
    EXPECT_TRUE(forms::is_loaded<frmInternet>());
    return forms::instance<frmInternet>();
  }

  // Clicks a site: a site that is down says so in its one box; a site that
  // opens shows no box (an unexpected box fails the test).
  void expect_site(forms::Image& site, bool down) {
    // Counting boxes before the click keeps the check right when one test clicks several sites; an
    // OK is queued only when a box is expected.
    const std::size_t before = dialogs_.shown().size();
    if (down) dialogs_.answer_next(forms::Answer::ok);
    site.click();
    ASSERT_EQ(dialogs_.shown().size(), before + (down ? 1 : 0));
    if (down) {
      EXPECT_EQ(dialogs_.shown().back().text, "Sorry, this site is currently not available.");
      EXPECT_EQ(dialogs_.shown().back().title, "Site down");
      EXPECT_EQ(dialogs_.shown().back().buttons, forms::Buttons::ok);
    }
  }

  ScriptedDialogs dialogs_;
  frmMainScreen* main_ = nullptr;
};

TEST_F(PortalTest, OpensOverTheDisabledMainScreenWithItsBanners) {
  frmInternet& portal = open_portal();
  EXPECT_EQ(portal.caption(), "Tarnvale : Internet");
  EXPECT_EQ(portal.lbltitle.caption(), "Please Select A Web Site");
  EXPECT_FALSE(main_->enabled());
  EXPECT_TRUE(main_->visible());
  EXPECT_EQ(portal.imgnet1.picture(), "gfx/ZVD_net1.jpg");
  EXPECT_EQ(portal.imgnet3.picture(), "gfx/ZVD_net3.jpg");
  EXPECT_EQ(portal.imgnet4.picture(), "gfx/ZVD_net4.jpg");
  EXPECT_EQ(portal.imgnet2.tool_tip(), "The best site for news on the independent scene");
  // No file is left open once the portal is up.
  EXPECT_EQ(open_file_count(), 0);
  portal.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmInternet>());
  EXPECT_TRUE(main_->enabled());
}

TEST_F(PortalTest, TheOwnSiteShowsThePromotionsBannerWhenThereIsOne) {
  game_.make_file("banners/tvw_web.jpg");
  game_.make_file("banners/other.jpg");
  struct Case {
    std::string banner;
    std::string shown;
  };
  // The banner name ignores letter case; "None", a missing file and a path leading out of banners
  // all fall back to gfx/ZVD_net4.jpg.
  const std::vector<Case> cases = {
      {"tvw_web.jpg", "banners/tvw_web.jpg"}, {"TVW_WEB.JPG", "banners/tvw_web.jpg"},
      {"None", "gfx/ZVD_net4.jpg"},           {"gone.jpg", "gfx/ZVD_net4.jpg"},
      {"../gfx/ZVD_net1.jpg", "gfx/ZVD_net4.jpg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.banner);
    store_banner(c.banner);
    EXPECT_EQ(open_portal().imgnet4.picture(), c.shown);
    // Unloading between cases makes the next open_portal load the form afresh and read the newly
    // stored banner.
    forms::unload_all();
  }
}

TEST_F(PortalTest, AMissingPromotionNeverBorrowsAnothersBanner) {
  game_.make_file("banners/other.jpg");
  // 99 matches neither stored promotion, so the default image shows although banners/other.jpg
  // exists.
  player_fed_id = 99;
  frmInternet& portal = forms::load<frmInternet>();
  EXPECT_EQ(portal.imgnet4.picture(), "gfx/ZVD_net4.jpg");
}

TEST_F(PortalTest, TheIndependentSiteNeedsFourUnsignedWorkers) {
  struct Case {
    std::string why;
    std::vector<WrestlerRecord> workers;
    bool down;
  };
  // Takes the worker by value, applies the change and returns the changed copy, so each case row
  // is built inline.
  auto with = [](WrestlerRecord w, auto change) {
    change(w);
    return w;
  };
  // Popularity 80 is too high and 79 is allowed; only a 50 in the first position slot rules a
  // worker out, while one in the second slot does not.
  const std::vector<Case> cases = {
      {"three, the fourth too popular", {indie(1), indie(2), indie(3), indie(4, 80)}, true},
      {"four", {indie(1), indie(2), indie(3), indie(4, 79)}, false},
      {"a manager does not count",
       {indie(1), indie(2), indie(3), with(indie(4), [](WrestlerRecord& w) { w.position[0] = 50; })},
       true},
      {"an injured worker does not count",
       {indie(1), indie(2), indie(3), with(indie(4), [](WrestlerRecord& w) { w.status = fixed_text("Inj", 3); })},
       true},
      {"a signed worker does not count",
       {indie(1), indie(2), indie(3), with(indie(4), [](WrestlerRecord& w) { w.contract = fixed_text("Wri", 3); })},
       true},
      {"a manager only in his second slot counts",
       {indie(1), indie(2), indie(3), with(indie(4), [](WrestlerRecord& w) { w.position[1] = 50; })},
       false},
      {"no workers", {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ASSERT_TRUE(rewrite_file(wres_stem, c.workers));
    frmInternet& portal = open_portal();
    expect_site(portal.imgnet2, c.down);
    // After a click, whether or not the site is down, the portal stays loaded and no file is left
    // open.
    EXPECT_TRUE(forms::is_loaded<frmInternet>());
    EXPECT_EQ(open_file_count(), 0);
    forms::unload_all();
  }
}

TEST_F(PortalTest, TheScanForTheIndependentSiteStopsAtTheFourth) {
  // Worker 2's popularity of 90 puts the fourth qualifying worker at record 5; a wres_pos of 5
  // shows that the count stopped there and did not read on to record 7.
  ASSERT_TRUE(rewrite_file(wres_stem, std::vector<WrestlerRecord>{indie(1), indie(2, 90), indie(3), indie(4),
                                                                  indie(5), indie(6), indie(7)}));
  // A site already loaded builds no page of its own, so the position is
  // where the portal's count left it.
  forms::load<frmNet2>();
  frmInternet& portal = open_portal();
  expect_site(portal.imgnet2, false);
  EXPECT_EQ(wres_pos, 5);
}

TEST_F(PortalTest, ThePromotionsOwnSiteNeedsFourActiveWorkers) {
  struct Case {
    std::string why;
    std::vector<WrestlerRecord> workers;
    bool down;
  };
  // Only "Nor" status counts for the promotion's own site; injured, suspended and at-home workers
  // do not, nor do unsigned ones, while player_fed in any of the employer slots does.
  const std::vector<Case> cases = {
      {"three active and one injured", {ours(1), ours(2), ours(3), ours(4, "Inj")}, true},
      {"four active", {ours(1), ours(2), ours(3), ours(4)}, false},
      {"any employer slot", {ours(1, "Nor", 0), ours(2, "Nor", 1), ours(3, "Nor", 2), ours(4, "Nor", 2)}, false},
      {"others' workers do not count", {ours(1), ours(2), ours(3), indie(4), indie(5)}, true},
      {"suspended and at home do not count", {ours(1), ours(2), ours(3), ours(4, "Sus"), ours(5, "Hom")}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ASSERT_TRUE(rewrite_file(wres_stem, c.workers));
    frmInternet& portal = open_portal();
    expect_site(portal.imgnet4, c.down);
    forms::unload_all();
  }
}

TEST_F(PortalTest, TheOtherSitesAreNeverDown) {
  // With no workers at all, sites 1, 3 and 5 still open without a box.
  ASSERT_TRUE(rewrite_file(wres_stem, std::vector<WrestlerRecord>{}));
  frmInternet& portal = open_portal();
  expect_site(portal.imgnet1, false);
  expect_site(portal.imgnet3, false);
  expect_site(portal.imgnet5, false);
}

}  // namespace
}  // namespace test_portal
