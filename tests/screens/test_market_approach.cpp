// The worker market's profile panel and its ways to approach the worker
// shown: the objections before contract negotiations, the advance offer, the
// shortlist, and the side screens about him.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "games/frmPicView.h"
#include "market/frmBid.h"
#include "market/frmCriteria.h"
#include "market/frmOtherContract.h"
#include "market/frmOtherWres.h"
#include "roster/frmProfile.h"
#include "roster/frmRelations.h"
#include "roster/frmRosterAttr.h"
#include "tests/support/market_fixture.h"
#include "tests/support/shipped_folder.h"

namespace test_market_approach {
using namespace core;
using namespace market_fixture;

namespace {

// ---- The profile panel -----------------------------------------------------------------

TEST_F(MarketTest, ThePanelShowsStatusContractAndTheContractButtonsAsTheWorkerStands) {
  // Each row names a worker, the change made to a fresh free agent, and the contract, commitments
  // and status captions expected for him, plus whether the negotiate and advance offer buttons are
  // enabled.
  struct Case {
    std::string name;
    std::function<void(WrestlerRecord&)> make;
    std::string contract;
    std::string commitments;
    std::string status;
    bool negotiate;
    bool offer;
  };
  // Builds a change that injures the worker with a Broken Arm for the given months. The rows show
  // one month reads singular and zero still reads "out for 0 months".
  const auto injured = [](int16_t months) {
    return [months](WrestlerRecord& w) {
      w.status = "Inj";
      w.injury = fixed_text("Broken Arm", 15);
      w.out_months = months;
    };
  };
  const auto status = [](const char* code) { return [code](WrestlerRecord& w) { w.status = code; }; };
  // Builds a written contract with ABC in the first employer slot. An unsackable value of -1 turns
  // the line into an unsackable agreement, and either that or a nonzero move_fed disables the
  // offer button.
  const auto written = [](int16_t unsackable, int16_t move_fed) {
    return [unsackable, move_fed](WrestlerRecord& w) {
      w.contract = "Wri";
      w.employer = {abc, 0, 0};
      w.unsackable = unsackable;
      w.move_fed = move_fed;
    };
  };
  // 22 January is a tour day of Bamboo Arena and not of Tamagawa Mat.
  const std::vector<Case> cases = {
      {"Hurt One", injured(1), "Unemployed", "None", "Broken Arm, out for 1 month", true, false},
      {"Hurt Two", injured(2), "Unemployed", "None", "Broken Arm, out for 2 months", true, false},
      {"Hurt Zero", injured(0), "Unemployed", "None", "Broken Arm, out for 0 months", true, false},
      {"Rehab Case", status("Reh"), "Unemployed", "None", "Currently in rehab", true, false},
      {"Holdout Case", status("Hom"), "Unemployed", "None", "Sitting out contract", true, false},
      {"Suspended Case", status("Sus"), "Unemployed", "None", "Active", true, false},
      {"Touring Hurt",
       [&](WrestlerRecord& w) {
         // Injury first, then the Bamboo Arena tour: since 22 January is a tour day, the status
         // line reports the tour instead of the injury.
         injured(2)(w);
         w.japan = "BA";
       },
       "Unemployed", "Touring with Bamboo Arena", "Currently touring with Bamboo Arena", true, false},
      {"Touring Day Off",
       [](WrestlerRecord& w) {
         // Tamagawa Mat does not tour that day, so the commitments line names the tour while the
         // status line keeps the holdout.
         w.status = "Hom";
         w.japan = "TM";
       },
       "Unemployed", "Touring with Tamagawa Mat", "Sitting out contract", true, false},
      {"Written Man", written(0, 0), "Written contract with ABC   ", "None", "Active", false, true},
      {"Unsackable Man", written(-1, 0), "Unsackable agreement with ABC   ", "None", "Active", false, false},
      {"Won Bid", written(0, def), "Written contract with ABC   ", "None", "Active", false, false},
      {"Open Man",
       [](WrestlerRecord& w) {
         // Open contract with slots ABC, empty and DEF: the caption joins the named employers with
         // a backslash, and negotiation stays open.
         w.contract = "Opn";
         w.employer = {abc, 0, def};
       },
       "Open contract with ABC \\  DEF", "None", "Active", true, false},
      {"Open Won Bid",
       [](WrestlerRecord& w) {
         // The first slot is empty and move_fed names ABC, so only DEF appears in the caption,
         // with its leading space kept.
         w.contract = "Opn";
         w.employer = {0, def, 0};
         w.move_fed = abc;
       },
       "Open contract with  DEF", "None", "Active", true, false},
  };
  // Ids run 1, 2, 3 in row order, and each row's change is applied to the copy already in the
  // vector.
  std::vector<WrestlerRecord> workers;
  for (const Case& c : cases) {
    workers.push_back(free_agent(static_cast<int16_t>(workers.size() + 1), c.name));
    c.make(workers.back());
  }
  // Setting under_con to -1 and rerunning the search rebuilds the list, which must include the
  // contracted rows, since select finds the Written, Unsackable and Open men below. The date is
  // set first because the touring rows depend on it.
  frmOtherWres& market = open_market(workers);
  market.under_con = -1;
  game_date = make_date(2005, 1, 22);
  market.cmdsearch_Click();
  for (const Case& c : cases) {
    select(market, c.name);
    EXPECT_EQ(market.lblname.caption(), c.name);
    EXPECT_EQ(market.txtcontract.caption(), c.contract) << c.name;
    EXPECT_EQ(market.txtcommit.caption(), c.commitments) << c.name;
    EXPECT_EQ(market.txtstatus.caption(), c.status) << c.name;
    EXPECT_EQ(market.cmdcontract.enabled(), c.negotiate) << c.name;
    EXPECT_EQ(market.cmdoffer.enabled(), c.offer) << c.name;
    // These four buttons are enabled for every listed worker, whatever his contract or status.
    for (const forms::CommandButton* always :
         {&market.cmdshortlist, &market.cmdattributes, &market.cmdrelations, &market.cmddotcom}) {
      EXPECT_TRUE(always->enabled()) << c.name << " " << always->name();
    }
  }
  // Moving through all the rows must leave no data file open.
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(MarketTest, ThePanelShowsDetailsSkillsAndActiveTeams) {
  // Speed 0 must still print as " 0" and speaks -1 as "Yes"; nationality 3 gives "British" in the
  // details line.
  WrestlerRecord man = free_agent(1, "Brit Bulldog");
  man.age = 31;
  man.nationality = 3;
  man.brawl = 85;
  man.tech = 7;
  man.speed = 0;
  man.over = 100;
  man.charisma = 42;
  man.condition = 70;
  man.speaks = -1;
  WrestlerRecord woman = free_agent(2, "Lady Lark");
  // Nationality 0 adds nothing to her details line, and weight "L" reads as Lightweight.
  woman.gender = 0;
  woman.age = 24;
  woman.weight = "L";
  woman.nationality = 0;
  // Team records carry version "4" and a name padded to 25 characters.
  auto team = [](const std::string& name, int16_t a, int16_t b, int16_t active) {
    TeamRecord t;
    t.version = "4";
    t.name = fixed_text(name, 25);
    t.wres1 = a;
    t.wres2 = b;
    t.active = active;
    return t;
  };
  // Old Pairing is inactive and so left out. Alpha Duo's partner id 99 matches nobody and shows as
  // "None". The list comes out in name order with its first entry selected, although the records
  // are stored Zeta first.
  teams_ = {team("Zeta Force", 1, 2, -1), team("Old Pairing", 2, 1, 0), team("Alpha Duo", 99, 1, -1)};
  frmOtherWres& market = open_market({man, woman});

  select(market, "Brit Bulldog");
  EXPECT_EQ(market.lbldetails.caption(), "(Male, 31, Heavyweight, British)");
  const std::pair<const forms::Label*, const char*> values[] = {
      {&market.txtbrawl, " 85"}, {&market.txttech, " 7"},       {&market.txtspeed, " 0"},
      {&market.txtover, " 100"}, {&market.txtcharisma, " 42"}, {&market.txtcondition, " 70"},
      {&market.txtspeaks, "Yes"}};
  for (const auto& [label, text] : values) EXPECT_EQ(label->caption(), text) << label->name();
  // Only active teams containing worker 1 are listed.
  ASSERT_EQ(market.cmbteam.list_count(), 2);
  EXPECT_EQ(market.cmbteam.list(0), "Alpha Duo (with None)");
  EXPECT_EQ(market.cmbteam.list(1), "Zeta Force (with Lady Lark)");
  EXPECT_EQ(market.cmbteam.text(), "Alpha Duo (with None)");
  // The team look-up leaves the worker shown in the buffer.
  EXPECT_EQ(wres_rec.id, 1);

  select(market, "Lady Lark");
  EXPECT_EQ(market.lbldetails.caption(), "(Female, 24, Lightweight)");
  EXPECT_EQ(market.txtspeaks.caption(), "No");
  ASSERT_EQ(market.cmbteam.list_count(), 1);
  EXPECT_EQ(market.cmbteam.text(), "Zeta Force (with Brit Bulldog)");
}

// The file on disk is in upper and mixed case while the record holds lower case, yet the picture
// is found and the name lines narrow.
TEST_F(MarketTest, APictureFoundWhateverItsLetterCaseNarrowsTheNameLines) {
  game_.make_file("pics/Star_Photo.JPG", "");
  WrestlerRecord star = free_agent(1, "Abel Star");
  star.picture = fixed_text("star_photo.jpg", 20);
  WrestlerRecord lost = free_agent(2, "Lost Photo");
  lost.picture = fixed_text("gone.jpg", 20);
  frmOtherWres& market = open_market({star, lost, free_agent(3, "No Photo")});
  // The first worker is shown on opening, so his picture is visible at once.
  EXPECT_TRUE(market.imgpic.visible());
  EXPECT_EQ(market.lblname.width(), market::ProfileForm::narrow_name);
  EXPECT_EQ(market.lbldetails.width(), market::ProfileForm::narrow_name);
  // A missing file and an empty picture name both hide the image and restore the wide name lines.
  for (const char* name : {"Lost Photo", "No Photo"}) {
    select(market, name);
    EXPECT_FALSE(market.imgpic.visible()) << name;
    EXPECT_EQ(market.lblname.width(), market::ProfileForm::wide_name) << name;
  }
}

// A minimum age above the maximum matches nobody.
TEST_F(MarketTest, ASearchThatListsNobodyLeavesTheEmptyPanelWithEveryActionDisabled) {
  game_.make_file("pics/star.jpg", "");
  WrestlerRecord star = free_agent(1, "Abel Star");
  star.picture = fixed_text("star.jpg", 20);
  frmOtherWres& market = open_market({star});
  // The picture is checked visible first, so the later check proves the empty result hides it.
  ASSERT_TRUE(market.imgpic.visible());
  market.min_age = 75;
  market.max_age = 18;
  market.cmdsearch_Click();
  EXPECT_EQ(market.lblname.caption(), "No Wrestler Available");
  for (const forms::Label* line : {&market.lbldetails, &market.txtcontract, &market.txtcommit, &market.txtstatus}) {
    EXPECT_EQ(line->caption(), "N\\A") << line->name();
  }
  for (const forms::Label* value : {&market.txtbrawl, &market.txttech, &market.txtspeed, &market.txtover,
                                    &market.txtcharisma, &market.txtcondition, &market.txtspeaks}) {
    EXPECT_EQ(value->caption(), "-") << value->name();
  }
  // The team box keeps a single "None" entry.
  ASSERT_EQ(market.cmbteam.list_count(), 1);
  EXPECT_EQ(market.cmbteam.text(), "None");
  for (const forms::CommandButton* button : {&market.cmdcontract, &market.cmdoffer, &market.cmdshortlist,
                                             &market.cmdattributes, &market.cmdrelations, &market.cmddotcom}) {
    EXPECT_FALSE(button->enabled()) << button->name();
  }
  EXPECT_FALSE(market.imgpic.visible());
  EXPECT_EQ(market.lblname.width(), market::ProfileForm::wide_name);
}

// ---- Objections before contract negotiations ------------------------------------------

class ObjectionTest : public MarketTest {
 protected:
  // The worker the market shows, and the player's workers and others who
  // have feelings about him.
  frmOtherWres& open_with_feelings() {
    // Worker 10 appears on either side of a pair. Only the player's workers Angry Ace and Sour Sam
    // should object; the four Loyal Pal rows of other kinds raise nothing.
    relations_ = {
        relation(11, 10, 2),  // the player's worker hates him
        relation(10, 13, 2),  // another promotion's worker hates him
        relation(10, 14, 0), relation(14, 10, 1), relation(10, 14, 3), relation(14, 10, 5),
        relation(12, 10, 4),  // the player's worker dislikes him
        relation(10, 15, 4),  // a free agent dislikes him
        relation(10, 99, 2),  // nobody has the id
        relation(11, 12, 2),  // not about him
    };
    return open_market({free_agent(10, "Target Man"), hired(11, "Angry Ace", player, "Wri"),
                        hired(12, "Sour Sam", player), hired(13, "Rival Hater", abc, "Wri"),
                        hired(14, "Loyal Pal", player, "Wri"), free_agent(15, "Free Grump")});
  }
};

TEST_F(ObjectionTest, ThePlayersHatersAndDislikersSpeakInRecordOrderThenTheQuestion) {
  // Runs once answering No and once Yes, unloading every form between runs so each starts fresh.
  for (const forms::Answer answer : {forms::Answer::no, forms::Answer::yes}) {
    forms::unload_all();
    frmOtherWres& market = open_with_feelings();
    select(market, "Target Man");
    const std::size_t before = dialogs_.shown().size();
    // Two OKs for the hate and dislike boxes, then the answer to the closing question.
    dialogs_.answer_next(forms::Answer::ok).answer_next(forms::Answer::ok).answer_next(answer);
    market.cmdcontract.click();
    // Exactly three boxes: the hate from the earlier record precedes the dislike from the later
    // one.
    ASSERT_EQ(dialogs_.shown().size(), before + 3);
    const ScriptedDialogs::Box& hate = dialogs_.shown()[before];
    EXPECT_EQ(hate.title, "Angry Ace");
    EXPECT_EQ(hate.text, "Angry Ace: 'I hate Target Man, i think this would be a terrible signing.'");
    EXPECT_EQ(hate.icon, forms::Icon::critical);
    const ScriptedDialogs::Box& dislike = dialogs_.shown()[before + 1];
    EXPECT_EQ(dislike.title, "Sour Sam");
    EXPECT_EQ(dislike.text, "Sour Sam: 'I don't think you should sign Target Man, we don't get along.'");
    const ScriptedDialogs::Box& question = dialogs_.shown()[before + 2];
    EXPECT_EQ(question.title, "Continue?");
    EXPECT_EQ(question.text, "Continue anyway?");
    EXPECT_EQ(question.buttons, forms::Buttons::yes_no);
    // The worker stays shown with his record in the buffer. Yes hands him to
    // the signing dialog with the file open at his record; No closes it.
    EXPECT_EQ(wres_rec.id, 10);
    EXPECT_EQ(market.lblname.caption(), "Target Man");
    // Only Yes opens the signing dialog and leaves the worker file open for it.
    const bool go_on = answer == forms::Answer::yes;
    EXPECT_EQ(forms::is_loaded<frmOtherContract>(), go_on);
    EXPECT_EQ(open_file_count(), go_on ? 1 : 0);
    if (go_on) {
      // The target is the first record, so the file stands at position 1.
      EXPECT_EQ(wres_pos, 1);
      forms::instance<frmOtherContract>().cmdback.click();
    }
    // Back from the signing dialog closes the file again.
    EXPECT_EQ(open_file_count(), 0);
  }
}

TEST_F(ObjectionTest, NoOneElseObjectsAndTheAdvanceOfferHearsNoObjections) {
  frmOtherWres& market = open_with_feelings();
  // Rerunning the search with under_con at -1 lists the hired Rival Hater as well as the free
  // agent.
  market.under_con = -1;
  market.cmdsearch_Click();
  // Feelings about the target of workers who are not the player's, and the
  // feelings of the player's workers of any other kind, raise nothing.
  // Each goes straight to his dialog, which Back leaves.
  const auto leave = [] {
    if (forms::is_loaded<frmOtherContract>()) forms::instance<frmOtherContract>().cmdback.click();
    if (forms::is_loaded<frmBid>()) forms::instance<frmBid>().cmdback.click();
  };
  for (const char* name : {"Rival Hater", "Free Grump"}) {
    select(market, name);
    // Rival Hater, written to ABC, can only take the advance offer, and Free Grump only
    // negotiation, so exactly one button fires for each.
    if (market.cmdcontract.enabled()) market.cmdcontract.click();
    if (market.cmdoffer.enabled()) market.cmdoffer.click();
    EXPECT_TRUE(forms::is_loaded<frmOtherContract>() || forms::is_loaded<frmBid>()) << name;
    leave();
    EXPECT_TRUE(dialogs_.shown().empty()) << name;
    // The buffer is left holding the worker just approached.
    EXPECT_EQ(trim(wres_rec.name), name);
    EXPECT_EQ(open_file_count(), 0);
  }
  // Written to another promotion and hated by the player's worker: the offer asks nobody.
  relations_.push_back(relation(11, 13, 2));
  write_file("relate.dat", relations_);
  select(market, "Rival Hater");
  ASSERT_TRUE(market.cmdoffer.enabled());
  market.cmdoffer.click();
  EXPECT_TRUE(forms::is_loaded<frmBid>());
  leave();
  EXPECT_TRUE(dialogs_.shown().empty());
  EXPECT_EQ(open_file_count(), 0);
}

// ---- The shortlist --------------------------------------------------------------------

TEST_F(MarketTest, ShortlistingFillsTheLowestEmptyPlaceOrSaysWhyNot) {
  // Fifteen shortlist places, where 0 marks an empty place.
  constexpr int16_t id = 20;
  struct Case {
    const char* what;
    std::array<int16_t, 15> before;
    std::array<int16_t, 15> after;
    const char* title;
    std::string text;
  };
  const std::array<int16_t, 15> full = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  // Full list whose last place already holds the worker.
  std::array<int16_t, 15> full_with_him = full;
  full_with_him[14] = id;
  const std::string done =
      "Done, Short Listed has been added.\n\rYou can view your shortlist by clicking on your name on the main screen.";
  // The last row shows the duplicate check runs before the fullness check.
  const Case cases[] = {
      {"empty list", {}, {id}, "Done!", done},
      {"entry 4 emptied", {1, 2, 3, 0, 5, 0, 7, 8, 9, 10, 11, 12, 13, 14, 15},
       {1, 2, 3, id, 5, 0, 7, 8, 9, 10, 11, 12, 13, 14, 15}, "Done!", done},
      {"full", full, full, "Error!", "There are no empty spaces on your shortlist!"},
      {"already there", {0, 0, id}, {0, 0, id}, "Error!", "This worker is already on your shortlist!"},
      {"already there and full", full_with_him, full_with_him, "Error!", "This worker is already on your shortlist!"},
  };
  for (const Case& c : cases) {
    forms::unload_all();
    gameinfo_rec.shortlist = c.before;
    ASSERT_TRUE(store_game_info());
    frmOtherWres& market = open_market({free_agent(id, "Short Listed")});
    // The stored record is read afresh, whatever the loaded one says.
    gameinfo_rec.shortlist = {};
    dialogs_.answer_next(forms::Answer::ok);
    market.cmdshortlist.click();
    const ScriptedDialogs::Box& box = dialogs_.shown().back();
    EXPECT_EQ(box.title, c.title) << c.what;
    EXPECT_EQ(box.text, c.text) << c.what;
    // Success shows no icon; both errors show the critical icon.
    EXPECT_EQ(box.icon, std::string(c.title) == "Done!" ? forms::Icon::none : forms::Icon::critical) << c.what;
    const std::vector<GameInfoRecord> stored = read_file<GameInfoRecord>("gameinfo.dat");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].shortlist, c.after) << c.what;
    EXPECT_EQ(gameinfo_rec.shortlist, c.after) << c.what;
    EXPECT_EQ(open_file_count(), 0);
  }
}

// ---- The side screens -----------------------------------------------------------------

TEST_F(MarketTest, TheSideScreensTakeTheWorkerShownAndKeepTheMarketOutOfUseUntilBack) {
  game_.make_file("pics/Star_Photo.JPG", "");
  WrestlerRecord star = free_agent(1, "Abel Star");
  star.picture = fixed_text("star_photo.jpg", 20);
  // high_spots -1 must show as the ticked high spots box, value 1.
  star.high_spots = -1;
  frmOtherWres& market = open_market({star, free_agent(2, "Zed Quarry")});
  struct Case {
    const char* what;
    std::function<void()> open;
    std::function<bool()> check;
    std::function<void()> back;
  };
  // Each row opens a side screen, checks the values handed to it, and closes it with Back.
  const Case cases[] = {
      {"attributes", [&] { market.cmdattributes.click(); },
       [] { return frmRosterAttr::whichscreen == 1 && forms::instance<frmRosterAttr>().chkhigh.value() == 1; },
       [] { forms::instance<frmRosterAttr>().cmdback.click(); }},
      {"relationships", [&] { market.cmdrelations.click(); }, [] { return frmRelations::relfrom == 0; },
       [] { forms::instance<frmRelations>().cmdback.click(); }},
      {"picture", [&] { market.imgpic.click(); },
       [] { return frmPicView::wherefrom == 3 && frmPicView::whichpic == "star_photo.jpg"; },
       [] { forms::instance<frmPicView>().cmdback.click(); }},
      {"profile", [&] { market.cmddotcom.click(); },
       [] {
         // The look-up name is padded to 25 characters, while the header shows it trimmed.
         return frmProfile::wherefrom == 2 && frmProfile::lookfor == fixed_text("Abel Star", 25) &&
                forms::instance<frmProfile>().lblheader.caption() == "Abel Star";
       },
       [] { forms::instance<frmProfile>().cmdback.click(); }},
  };
  for (const Case& c : cases) {
    // Resetting the shared values to -1 proves each click sets its own.
    frmRosterAttr::whichscreen = frmRelations::relfrom = frmPicView::wherefrom = frmProfile::wherefrom = -1;
    c.open();
    EXPECT_TRUE(c.check()) << c.what;
    // The market stays disabled while a side screen is open and is enabled again after Back.
    EXPECT_FALSE(market.enabled()) << c.what;
    c.back();
    EXPECT_TRUE(market.enabled()) << c.what;
    // The shown worker is still in the buffer after each side screen.
    EXPECT_EQ(wres_rec.id, 1) << c.what;
  }
  EXPECT_TRUE(dialogs_.shown().empty());
}

// ---- The look --------------------------------------------------------------------------

TEST_F(MarketTest, PicturesOfTheMarketAndItsCriteria) {
  // Graphical buttons and the default skin are set before the forms open, so the saved pictures
  // show the skinned look.
  const std::filesystem::path pictures = skinned_picture_folder(game_.path());
  graphical_buttons = flag_true;
  use_default_skin();
  const std::filesystem::path photo = std::filesystem::path(shipped_game_folder()) / "pics" / "Unknown.jpg";
  WrestlerRecord star = hired(1, "Abel Featherstone", abc);
  // The second employer slot makes the contract line name two promotions.
  star.employer[1] = def;
  star.picture = fixed_text("Unknown.jpg", 20);
  star.japan = "BA";
  star.status = "Inj";
  star.injury = fixed_text("Torn Hamstring", 15);
  star.out_months = 3;
  star.brawl = 85;
  star.over = 77;
  star.speaks = -1;
  // The photo is copied only when the shipped game holds it; without it the panel keeps its wide
  // name lines.
  if (std::filesystem::exists(photo)) std::filesystem::copy_file(photo, game_.path() / "pics" / "Unknown.jpg");
  TeamRecord team;
  team.version = "4";
  team.name = fixed_text("The Featherweights", 25);
  team.wres1 = 1;
  team.wres2 = 2;
  team.active = -1;
  teams_ = {team};
  // The team pairs the star with Quill Marsh, so the team box names a partner in the picture.
  frmOtherWres& market = open_market({star, free_agent(2, "Quill Marsh"), free_agent(3, "Zora Stone")});
  EXPECT_TRUE(market.save_picture((pictures / "frmOtherWres.png").string()));
  // The criteria form is opened from the market so its picture can be saved too.
  market.cmdcriteria.click();
  EXPECT_TRUE(forms::instance<frmCriteria>().save_picture((pictures / "frmCriteria.png").string()));
}

}  // namespace
}  // namespace test_market_approach
