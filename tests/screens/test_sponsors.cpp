// The sponsors' screen: the search and its criteria, a sponsor's decision
// by risk and pay cap, signing main and minor deals with their lengths and
// the welcome mail, moving between the slots, ending a deal at a price,
// orphaned sponsors and other promotions' sponsors.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "business/frmFed.h"
#include "business/frmFedSponsor.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "mainscreen/frmMainScreen.h"
#include "tests/support/random_draws.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/shipped_folder.h"

namespace test_sponsors {
using namespace core;

namespace {

// Promotion ids. The player's id is also set as player_fed_id and in the game info. promotions_
// keeps the rival at position 0 and the player at position 1, which stored() relies on.
constexpr int16_t player = 4;
constexpr int16_t rival = 7;
constexpr int16_t gone = 9;  // a promotion no longer on file

// Each test edits promotions_ and sponsors_ in memory first. Nothing reaches promos.dat or
// sponsor.dat until open_sponsors writes them, so a change made after opening is not seen by the
// screen.
class SponsorTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot();
    game_.make_standard();
    name_the_days();
    name_the_months();
    new_game_info(player, make_date(2003, 7, 1));
    // The game info must be on file before any screen reads the slot, so a failure stops the test
    // here.
    ASSERT_TRUE(store_game_info());
    player_fed_id = player;
    PromotionRecord mine = basic_promotion(player, "Tarnvale Wrestling", "TVW");
    // Size 2 with image 51 puts the pay cap at 750, the high column of TheCapTableWhole. Zest Cola
    // at 750 is within it and Apex Tools at 751 is just above. Risk 30 and money 2,000,000 are the
    // figures the risk and legal-payment checks count from.
    mine.size = 2;
    mine.image = 51;
    mine.risk = 30;
    mine.money = 2'000'000;
    promotions_ = {basic_promotion(rival, "Rival Wrestling", "RIV"), mine};
    // Arguments read as id, name, morality, pay in thousands, then the promotion bound to and
    // months left, as the captions show them. Ids equal position + 1, which stored_sponsor needs.
    // Brightway (80) and Moral Mills (71) sit above the 70% morality bound shown at opening. Old
    // Friend is bound to a promotion not on file.
    sponsors_ = {basic_sponsor(1, "Zest Cola", 70, 750),       basic_sponsor(2, "Apex Tools", 50, 751),
                 basic_sponsor(3, "Brightway", 80, 100, rival, 5), basic_sponsor(4, "Moral Mills", 71, 10),
                 basic_sponsor(5, "Old Friend", 10, 20, gone, 3)};
    // A fixed seed makes every draw repeat from run to run; tests that need a particular draw
    // reseed with seed_giving.
    seed_random(7);
  }
  // Unloading every form, closing files and resetting globals keeps one test's screens, open files
  // and player state out of the next.
  void TearDown() override {
    forms::unload_all();
    close_all_files();
    reset_globals();
  }

  PromotionRecord& mine() { return promotions_[1]; }

  // Reaches the screen by the player's path, main screen then office then Sponsors, after writing
  // the three record files it reads. Calling it again after forms::unload_all rewrites the files
  // from the vectors, which the looping tests use to start each case afresh.
  frmFedSponsor& open_sponsors() {
    write_file("promos.dat", promotions_);
    write_file("sponsor.dat", sponsors_);
    write_file("staff.dat", std::vector<StaffRecord>{});
    main_ = &forms::load<frmMainScreen>();
    main_->cmdfed.click();
    office_ = &forms::instance<frmFed>();
    office_->cmdsponsors.click();
    EXPECT_TRUE(forms::is_loaded<frmFedSponsor>());
    return forms::instance<frmFedSponsor>();
  }

  // Captions in list order. The expected vectors below are alphabetical, not in id order.
  static std::vector<std::string> listed(const forms::ListBox& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.list_count(); ++i) names.push_back(list.list(i));
    return names;
  }
  // Setting the index is what makes the screen show that sponsor and set its buttons. A name not
  // listed fails the test but lets it run on.
  static void select(forms::ListBox& list, const std::string& name) {
    for (int i = 0; i < list.list_count(); ++i) {
      if (list.list(i) == name) {
        list.set_list_index(i);
        return;
      }
    }
    ADD_FAILURE() << name << " is not listed";
  }

  // Reads the player's promotion back from promos.dat at position 1, so checks see what the screen
  // saved rather than the in-memory vector.
  PromotionRecord stored() const { return read_file<PromotionRecord>("promos.dat").at(1); }
  SponsorRecord stored_sponsor(int16_t id) const { return read_file<SponsorRecord>("sponsor.dat").at(id - 1); }

  std::vector<PromotionRecord> promotions_;
  std::vector<SponsorRecord> sponsors_;
  // Answers are queued with answer_next before a click and used in order; shown() records each box
  // displayed, with its title and text.
  ScriptedDialogs dialogs_;
  frmMainScreen* main_ = nullptr;
  frmFed* office_ = nullptr;
};

// For each size 1 to 6 the cap takes the high value at image 51 and above and the low one at 50
// and below. For example, size 2 gives 750 at image 51 and 650 at 50. Sizes 0 and 7 give -1.
TEST_F(SponsorTest, TheCapTableWhole) {
  struct Row {
    int16_t size;
    int32_t high, low;
  };
  for (const Row& r : {Row{1, 1000, 800}, Row{2, 750, 650}, Row{3, 575, 475}, Row{4, 400, 300}, Row{5, 150, 100},
                       Row{6, 50, 10}}) {
    EXPECT_EQ(frmFedSponsor::pay_cap(r.size, 51), r.high) << r.size;
    EXPECT_EQ(frmFedSponsor::pay_cap(r.size, 100), r.high) << r.size;
    EXPECT_EQ(frmFedSponsor::pay_cap(r.size, 50), r.low) << r.size;
    EXPECT_EQ(frmFedSponsor::pay_cap(r.size, 0), r.low) << r.size;
  }
  EXPECT_EQ(frmFedSponsor::pay_cap(0, 50), -1);
  EXPECT_EQ(frmFedSponsor::pay_cap(7, 50), -1);
}

TEST_F(SponsorTest, OpensWithTheCriteriaAndListsWhoPassesTheRiskTest) {
  // Opening hides the office and shows the defaults: minimum pay 0, maximum pay 1000 thousand and
  // morality 70%, which leave Brightway and Moral Mills out.
  frmFedSponsor& screen = open_sponsors();
  EXPECT_FALSE(office_->visible());
  EXPECT_EQ(screen.lblmin.caption(), "Minimum Pay: $0");
  EXPECT_EQ(screen.lblmaxpay.caption(), "Maximum Pay: $1,000,000");
  EXPECT_EQ(screen.lblmax.caption(), "Maximum Morality : 70%");
  EXPECT_EQ(listed(screen.lstsponsor), (std::vector<std::string>{"Apex Tools", "Old Friend", "Zest Cola"}));
  EXPECT_EQ(screen.txtname.caption(), "Apex Tools");
  // The first listed sponsor is shown at once. Pay is stored in thousands and shown times 1000
  // without separators, so 751 reads $751000.
  EXPECT_EQ(screen.txtmoney.caption(), "$751000");
  EXPECT_EQ(screen.txtmorality.caption(), "50%");
  EXPECT_EQ(screen.txtfor.caption(), "-");
  EXPECT_EQ(screen.txtsmain.caption(), "None");
  // Moving the slider only relabels it. The list changes on Search Again, when Old Friend, paying
  // 20, falls under the 25 minimum.
  screen.hsmin.set_value(25);
  EXPECT_EQ(screen.lblmin.caption(), "Minimum Pay: $25,000");
  EXPECT_EQ(listed(screen.lstsponsor).size(), 3u) << "the list waits for Search Again";
  screen.cmdsearch.click();
  EXPECT_EQ(listed(screen.lstsponsor), (std::vector<std::string>{"Apex Tools", "Zest Cola"}));
  // Interested Only also drops a sponsor paying above the promotion's cap of 750, so Apex at 751
  // goes.
  screen.chkfilter.set_value(1);
  screen.cmdsearch.click();
  EXPECT_EQ(listed(screen.lstsponsor), (std::vector<std::string>{"Zest Cola"})) << "Apex pays above the cap";
  // With a minimum of 800 nobody is left, so the detail falls back to No Sponsor Available and
  // both offer buttons are hidden.
  screen.hsmin.set_value(800);
  screen.cmdsearch.click();
  EXPECT_TRUE(listed(screen.lstsponsor).empty());
  EXPECT_EQ(screen.txtname.caption(), "No Sponsor Available");
  EXPECT_FALSE(screen.cmd1.visible());
  EXPECT_FALSE(screen.cmd2.visible());
  // Back unloads this screen and shows the office again.
  screen.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmFedSponsor>());
  EXPECT_TRUE(office_->visible());
}

// The maximum pay keeps a sponsor paying it and drops one paying more;
// "Interested Only" drops every sponsor already bound, the player's too.
TEST_F(SponsorTest, TheMaximumPayAndInterestedOnlyFilters) {
  // Rival Pal is bound to the rival and Own Deal to the player, held in the first minor slot; both
  // pay 100.
  sponsors_.push_back(basic_sponsor(6, "Rival Pal", 50, 100, rival, 4));
  sponsors_.push_back(basic_sponsor(7, "Own Deal", 50, 100, player, 4));
  mine().sponsor_minor = {7, 0, 0};
  frmFedSponsor& screen = open_sponsors();
  const std::vector<std::string> everyone{"Apex Tools", "Old Friend", "Own Deal", "Rival Pal", "Zest Cola"};
  EXPECT_EQ(listed(screen.lstsponsor), everyone);
  struct Case {
    int max_pay;
    int filter;
    std::vector<std::string> listed;
  };
  // The cases run one after another on the same open screen, each setting both criteria and
  // searching again. The maximum keeps a sponsor paying exactly it: 751 keeps Apex and 750 drops
  // it. At 99 only Old Friend, paying 20, remains. With the filter on, the two bound sponsors go,
  // and so does Apex above the cap.
  const std::vector<Case> cases = {
      {1000, 0, everyone},
      {751, 0, everyone},
      {750, 0, {"Old Friend", "Own Deal", "Rival Pal", "Zest Cola"}},
      {99, 0, {"Old Friend"}},  // shown first, so freed: its promotion is gone
      {1000, 1, {"Old Friend", "Zest Cola"}},
  };
  for (const Case& c : cases) {
    screen.hsmaxpay.set_value(c.max_pay);
    screen.chkfilter.set_value(c.filter);
    screen.cmdsearch.click();
    EXPECT_EQ(listed(screen.lstsponsor), c.listed) << c.max_pay << " " << c.filter;
  }
}

TEST_F(SponsorTest, FullSlotsTurnTheirOffersAndTheDemotionOff) {
  // Sponsors 6 to 9 are all bound to the player; each case decides which of them sit in the main
  // and minor slots.
  sponsors_.push_back(basic_sponsor(6, "Main Man", 50, 100, player, 4));
  for (int16_t id = 7; id <= 9; ++id)
    sponsors_.push_back(basic_sponsor(id, "Minor " + std::to_string(id), 50, 100, player, 4));
  struct Case {
    const char* what;
    int16_t main;
    std::array<int16_t, 3> minor;
    const char* selected;
    bool cmd1, cmd2;
  };
  // For a free sponsor, cmd1 offers the main slot and cmd2 a minor slot. For the main sponsor,
  // cmd1 demotes and cmd2 ends the deal. A button is off when the slot it needs is full: demotion
  // needs a free minor slot, while ending stays on.
  const std::vector<Case> cases = {
      {"a free sponsor, the main slot taken", 6, {7, 8, 0}, "Zest Cola", false, true},
      {"a free sponsor, every minor slot taken", 0, {7, 8, 9}, "Zest Cola", true, false},
      {"the main sponsor, every minor slot taken", 6, {7, 8, 9}, "Main Man", false, true},
      {"the main sponsor, a minor slot free", 6, {7, 0, 9}, "Main Man", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mine().sponsor_main = c.main;
    mine().sponsor_minor = c.minor;
    frmFedSponsor& screen = open_sponsors();
    select(screen.lstsponsor, c.selected);
    EXPECT_TRUE(screen.cmd1.visible());
    EXPECT_EQ(screen.cmd1.enabled(), c.cmd1);
    EXPECT_EQ(screen.cmd2.enabled(), c.cmd2);
    // A click on a button that is off changes nothing.
    const std::vector<SponsorRecord> before = read_file<SponsorRecord>("sponsor.dat");
    const std::size_t boxes = dialogs_.shown().size();
    if (!c.cmd1) screen.cmd1.click();
    if (!c.cmd2) screen.cmd2.click();
    EXPECT_EQ(dialogs_.shown().size(), boxes);
    EXPECT_EQ(read_file<SponsorRecord>("sponsor.dat"), before);
    EXPECT_EQ(stored().sponsor_main, c.main);
    EXPECT_EQ(stored().sponsor_minor, c.minor);
    // Unloading and closing lets the next case's open_sponsors write fresh files with the new
    // slots.
    forms::unload_all();
    close_all_files();
  }
}

TEST_F(SponsorTest, EachDealsLengthAndWelcomeFollowTheDraws) {
  struct Case {
    bool main;
    int welcome_draw, length_draw;
    int16_t months;
    std::string welcome;
  };
  // Main deals last the 12-way draw plus 5 months (1 gives 6, 12 gives 17). Minor ones last the
  // 8-way draw plus 4 (1 gives 5, 8 gives 12). The 3-way draw picks one of three welcome lines.
  const std::vector<Case> cases = {
      {true, 1, 1, 6, "We look forward to working with you."},
      {true, 2, 12, 17, "We hope this deal will be beneficial to both parties."},
      {false, 3, 1, 5, "Here's to a great partnership!"},
      {false, 1, 8, 12, "We look forward to working with you."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.main ? "main " : "minor ") + std::to_string(c.length_draw));
    // Removing the mail file leaves only this deal's welcome to count.
    std::filesystem::remove(game_.path() / "s1" / "news.dat");
    frmFedSponsor& screen = open_sponsors();
    select(screen.lstsponsor, "Zest Cola");
    // The seed is built so the draws give these values in the order listed: the welcome's first,
    // then the length.
    seed_random(seed_giving({{3, c.welcome_draw}, {c.main ? 12 : 8, c.length_draw}}));
    // Yes answers Make the offer?, then OK closes the acceptance box.
    dialogs_.answer_next(forms::Answer::yes).answer_next(forms::Answer::ok);
    (c.main ? screen.cmd1 : screen.cmd2).click();
    EXPECT_EQ(stored_sponsor(1).months_left, c.months);
    EXPECT_EQ(stored().sponsor_main, c.main ? 1 : 0);
    // A minor deal takes the first minor slot, since all three are empty.
    EXPECT_EQ(stored().sponsor_minor[0], c.main ? 0 : 1);
    EXPECT_EQ(screen.txtfor.caption(), std::to_string(c.months) + " months");
    const std::vector<MailRecord> mail = read_file<MailRecord>("news.dat");
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(trim(mail[0].sender), "Zest Cola");
    EXPECT_EQ(trim(mail[0].text), c.welcome);
    EXPECT_EQ(trim(mail[0].picture), "None");
    forms::unload_all();
    close_all_files();
  }
}

TEST_F(SponsorTest, EndingTheMainSponsorsDealEmptiesTheMainSlot) {
  // Zest Cola is the main sponsor, paying 150 with one month left. Apex sits in the first minor
  // slot and must stay there.
  sponsors_[0] = basic_sponsor(1, "Zest Cola", 70, 150, player, 1);
  sponsors_[1] = basic_sponsor(2, "Apex Tools", 50, 751, player, 4);
  mine().sponsor_main = 1;
  mine().sponsor_minor = {2, 0, 0};
  frmFedSponsor& screen = open_sponsors();
  select(screen.lstsponsor, "Zest Cola");
  // A single month is shown in the singular.
  EXPECT_EQ(screen.txtfor.caption(), "1 month");
  dialogs_.answer_next(forms::Answer::yes).answer_next(forms::Answer::ok);
  screen.cmd2.click();
  // The legal payment is pay times months left times 1000: 150 × 1 × 1000 = 150000. Taken from the
  // 2,000,000, it leaves 1,850,000.
  EXPECT_EQ(dialogs_.shown()[0].text, "Are you sure? This would cost $ 150000 in legal payments!");
  EXPECT_EQ(stored().sponsor_main, 0);
  EXPECT_EQ(stored().sponsor_minor, (std::array<int16_t, 3>{2, 0, 0}));
  EXPECT_EQ(stored().money, 1'850'000);
  // The sponsor is freed on file, and the main slot and its detail captions are cleared.
  EXPECT_EQ(stored_sponsor(1).fed_id, 0);
  EXPECT_EQ(screen.txtsmain.caption(), "None");
  EXPECT_EQ(screen.txtfor.caption(), "-");
}

TEST_F(SponsorTest, RiskAtTheBoundAndPayAtTheCap) {
  struct Case {
    int16_t risk, morality;
    const char* name;
    const char* verdict;
  };
  // Per the cases, a sponsor accepts when risk plus morality is at most 100. So 30 + 70 and 70 +
  // 30 pass, while 31 + 70 and 71 + 30 are turned down with the risky-product reason. Apex passes
  // that test at 30 + 50 but gets the plain rejection; it pays 751, above the cap of 750.
  const char* risky = "They reject the deal. They feel the risky nature of your product could harm their image.";
  for (const Case& c : {Case{30, 70, "Zest Cola", "They accept the deal."}, Case{31, 70, "Zest Cola", risky},
                        Case{70, 30, "Zest Cola", "They accept the deal."}, Case{71, 30, "Zest Cola", risky},
                        Case{30, 50, "Apex Tools", "They reject the deal."}}) {
    mine().risk = c.risk;
    // Only Zest's morality varies; it goes back to 70 for the Apex case.
    sponsors_[0].morality = c.name == std::string("Zest Cola") ? c.morality : 70;
    frmFedSponsor& screen = open_sponsors();
    // The morality bound is lifted to 100 and the list searched again, so the named sponsor is
    // listed whatever the risk.
    screen.hsmax.set_value(100);
    screen.cmdsearch.click();
    select(screen.lstsponsor, c.name);
    dialogs_.answer_next(forms::Answer::yes).answer_next(forms::Answer::ok);
    screen.cmd1.click();
    EXPECT_EQ(dialogs_.shown().back().text, c.verdict) << c.risk << " " << c.name;
    const bool accepted = std::string(c.verdict) == "They accept the deal.";
    // Only an accepted offer fills the main slot.
    EXPECT_EQ(stored().sponsor_main != 0, accepted);
    forms::unload_all();
  }
}

TEST_F(SponsorTest, AMainDealIsSignedWithItsLengthAndMail) {
  frmFedSponsor& screen = open_sponsors();
  select(screen.lstsponsor, "Zest Cola");
  // Before signing, a free sponsor's buttons offer the two kinds of deal; after it, the main
  // sponsor's buttons demote and end.
  EXPECT_EQ(screen.cmd1.caption(), "Offer Main Sponsorship");
  EXPECT_EQ(screen.cmd2.caption(), "Offer Minor Sponsorship");
  dialogs_.answer_next(forms::Answer::yes).answer_next(forms::Answer::ok);
  screen.cmd1.click();
  EXPECT_EQ(dialogs_.shown()[0].text, "Make the offer?");
  EXPECT_EQ(dialogs_.shown()[1].title, "Accepted!");
  EXPECT_EQ(stored().sponsor_main, 1);
  const SponsorRecord zest = stored_sponsor(1);
  EXPECT_EQ(zest.fed_id, player);
  // The length is drawn, so only its range, 6 to 17, is checked here.
  EXPECT_GE(zest.months_left, 6);
  EXPECT_LE(zest.months_left, 17);
  EXPECT_EQ(screen.txtsmain.caption(), "Zest Cola");
  EXPECT_EQ(screen.txtfed.caption(), "TVW");
  EXPECT_EQ(screen.cmd1.caption(), "Demote To Minor Sponsor");
  EXPECT_EQ(screen.cmd2.caption(), "End Sponsorship Deal");
  const std::vector<MailRecord> mail = read_file<MailRecord>("news.dat");
  ASSERT_FALSE(mail.empty());
  EXPECT_EQ(trim(mail.back().sender), "Zest Cola");
}

TEST_F(SponsorTest, DealLengthsOverManySeeds) {
  // Over 24 seeds for each kind, every length stays inside 6 to 17 for main and 5 to 12 for minor.
  for (uint32_t seed = 1; seed <= 24; ++seed) {
    for (bool main : {true, false}) {
      // Zest is unbound in memory each round, so the rewritten file offers it free again. The
      // player's slots in memory stay empty.
      sponsors_[0].fed_id = 0;
      frmFedSponsor& screen = open_sponsors();
      // Reseeding after opening fixes the draws from the offer on.
      seed_random(seed);
      select(screen.lstsponsor, "Zest Cola");
      dialogs_.answer_next(forms::Answer::yes).answer_next(forms::Answer::ok);
      (main ? screen.cmd1 : screen.cmd2).click();
      const int16_t months = stored_sponsor(1).months_left;
      EXPECT_GE(months, main ? 6 : 5) << seed;
      EXPECT_LE(months, main ? 17 : 12) << seed;
      forms::unload_all();
    }
  }
}

TEST_F(SponsorTest, DemotionTakesTheFirstFreeMinorSlotAndUpgradeEmptiesIt) {
  // Zest is the main sponsor with 9 months left, and Apex holds minor slot 0.
  sponsors_[0] = basic_sponsor(1, "Zest Cola", 70, 750, player, 9);
  sponsors_[1] = basic_sponsor(2, "Apex Tools", 50, 751, player, 4);
  mine().sponsor_main = 1;
  mine().sponsor_minor = {2, 0, 0};
  frmFedSponsor& screen = open_sponsors();
  EXPECT_EQ(screen.txts1.caption(), "Apex Tools");
  select(screen.lstsponsor, "Zest Cola");
  // Demotion asks only one question; no OK box follows.
  dialogs_.answer_next(forms::Answer::yes);
  screen.cmd1.click();
  EXPECT_EQ(stored().sponsor_main, 0);
  // It lands in the first free minor slot, index 1, and keeps its 9 months.
  EXPECT_EQ(stored().sponsor_minor, (std::array<int16_t, 3>{2, 1, 0}));
  EXPECT_EQ(stored_sponsor(1).months_left, 9);
  EXPECT_EQ(screen.cmd1.caption(), "Upgrade To Main Sponsor");
  EXPECT_TRUE(screen.cmd1.enabled());
  dialogs_.answer_next(forms::Answer::yes);
  // Upgrading sends it back to main and empties the minor slot it came from.
  screen.cmd1.click();
  EXPECT_EQ(stored().sponsor_main, 1);
  EXPECT_EQ(stored().sponsor_minor, (std::array<int16_t, 3>{2, 0, 0}));
  select(screen.lstsponsor, "Apex Tools");
  EXPECT_EQ(screen.cmd1.caption(), "Upgrade To Main Sponsor");
  // Apex's upgrade stays off while the main slot is held.
  EXPECT_FALSE(screen.cmd1.enabled()) << "the main slot is taken";
}

TEST_F(SponsorTest, EndingADealCostsTheLegalPayment) {
  // Zest holds the middle minor slot, paying 150 with 8 months left.
  sponsors_[0] = basic_sponsor(1, "Zest Cola", 70, 150, player, 8);
  mine().sponsor_minor = {0, 1, 0};
  frmFedSponsor& screen = open_sponsors();
  select(screen.lstsponsor, "Zest Cola");
  EXPECT_EQ(screen.txtfor.caption(), "8 months");
  dialogs_.answer_next(forms::Answer::yes).answer_next(forms::Answer::ok);
  screen.cmd2.click();
  // The payment is 150 × 8 × 1000 = 1200000. The 2,000,000 less that leaves 800,000.
  EXPECT_EQ(dialogs_.shown()[0].text, "Are you sure? This would cost $ 1200000 in legal payments!");
  EXPECT_EQ(dialogs_.shown()[1].text, "Sponsorship ended!");
  EXPECT_EQ(stored().money, 800'000);
  EXPECT_EQ(stored().sponsor_minor, (std::array<int16_t, 3>{0, 0, 0}));
  EXPECT_EQ(stored_sponsor(1).fed_id, 0);
  EXPECT_EQ(stored_sponsor(1).months_left, 0);
  // The office's money caption is refreshed too, and the freed sponsor is offered again.
  EXPECT_EQ(office_->txtmoney.caption(), "$800000");
  EXPECT_EQ(screen.cmd1.caption(), "Offer Main Sponsorship");
}

TEST_F(SponsorTest, OtherPromotionsSponsorsHaveNoButtonsAndOrphansAreFreed) {
  frmFedSponsor& screen = open_sponsors();
  // Brightway's morality of 80 needs the bound raised to 100 before it is listed.
  screen.hsmax.set_value(100);
  screen.cmdsearch.click();
  select(screen.lstsponsor, "Brightway");
  EXPECT_EQ(screen.txtfed.caption(), "RIV");
  EXPECT_EQ(screen.txtfor.caption(), "5 months");
  // A sponsor bound to another promotion shows that promotion's initials and months, but no
  // buttons.
  EXPECT_FALSE(screen.cmd1.visible());
  EXPECT_FALSE(screen.cmd2.visible());
  // Old Friend's promotion is not on file. Showing it writes fed_id 0 to sponsor.dat and offers it
  // as free.
  select(screen.lstsponsor, "Old Friend");
  EXPECT_EQ(screen.txtfed.caption(), "None");
  EXPECT_EQ(stored_sponsor(5).fed_id, 0);
  EXPECT_TRUE(screen.cmd1.visible());
  EXPECT_EQ(screen.cmd1.caption(), "Offer Main Sponsorship");
}

TEST_F(SponsorTest, ExistingPartnersOnly) {
  // Moral Mills, morality 71, is bound to the player in the third minor slot.
  sponsors_[3] = basic_sponsor(4, "Moral Mills", 71, 10, player, 2);
  mine().sponsor_minor = {0, 0, 4};
  frmFedSponsor& screen = open_sponsors();
  // Quick view lists only the player's partners, Moral Mills included, though it is above the 70%
  // morality bound.
  screen.cmdquickview.click();
  EXPECT_EQ(listed(screen.lstsponsor), (std::vector<std::string>{"Moral Mills"}));
  EXPECT_EQ(screen.txtname.caption(), "Moral Mills");
  EXPECT_EQ(screen.txts3.caption(), "Moral Mills");
}

TEST_F(SponsorTest, PictureOfTheSponsorsScreen) {
  // With graphical buttons and the default skin, the screen is saved as an image in the skinned
  // picture folder; only the save's success is checked.
  const std::filesystem::path pictures = skinned_picture_folder(game_.path());
  graphical_buttons = flag_true;
  use_default_skin();
  sponsors_[3] = basic_sponsor(4, "Moral Mills", 71, 10, player, 2);
  mine().sponsor_minor = {0, 4, 0};
  frmFedSponsor& screen = open_sponsors();
  EXPECT_TRUE(screen.save_picture((pictures / "frmFedSponsor.png").string()));
}

}  // namespace
}  // namespace test_sponsors
