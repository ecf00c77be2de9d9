// The roster: which of the player's workers the criteria list, the profile
// panel's lines and button states, and what leaving a worker stores.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/day_transaction.h"
#include "core/file_images.h"
#include "core/globals.h"
#include "core/japan.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "games/frmNotepad.h"
#include "games/frmPicView.h"
#include "games/frmRosterPic.h"
#include "roster/frmAltRoster.h"
#include "roster/frmRelations.h"
#include "roster/frmWresContract.h"
#include "roster/frmRosterAttr.h"
#include "mainscreen/frmMainScreen.h"
#include "roster/frmRoster.h"
#include "roster/roster_panel.h"
#include "tests/support/roster_fixture.h"

namespace test_roster {
using namespace core;
using namespace roster_fixture;

namespace {

TEST_F(RosterTest, OpensFromTheMainScreenAndBackShowsItAgain) {
  // The list is sorted by name, so Abel Stone, id 2, is shown first and loaded into wres_rec.
  frmRoster& roster = open_roster({worker(1, "Zed Quarry"), worker(2, "Abel Stone")});
  EXPECT_EQ(roster.caption(), "Tarnvale : Roster");
  EXPECT_FALSE(main_->visible());
  // The first selected is the first in the sorted list, not in the file.
  EXPECT_EQ(roster.lblname.caption(), "Abel Stone");
  EXPECT_EQ(wres_rec.id, 2);
  roster.cmdback.click();
  // Back unloads the roster, shows the main screen again and leaves no file open.
  EXPECT_FALSE(forms::is_loaded<frmRoster>());
  EXPECT_TRUE(main_->visible());
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(RosterTest, CriteriaChooseWhoIsListed) {
  std::vector<WrestlerRecord> workers;
  // Ids follow the order of adding, from 1 upward, and each worker differs from the default in one
  // field.
  auto add = [&](const std::string& name, const std::function<void(WrestlerRecord&)>& make) {
    WrestlerRecord w = worker(static_cast<int16_t>(workers.size() + 1), name);
    make(w);
    workers.push_back(w);
  };
  add("Aged Fifteen", [](WrestlerRecord& w) { w.age = 15; });
  add("Aged Sixteen", [](WrestlerRecord& w) { w.age = 16; });
  add("Aged Seventy Five", [](WrestlerRecord& w) { w.age = 75; });
  add("Aged Seventy Six", [](WrestlerRecord& w) { w.age = 76; });
  add("Open Deal", [](WrestlerRecord& w) { w.contract = "Opn"; });
  add("Unsackable Boss", [](WrestlerRecord& w) { w.unsackable = -1; });
  add("Dev Deal", [](WrestlerRecord& w) { w.position[0] = 7; });
  add("Sent Down", [](WrestlerRecord& w) { w.position[0] = 83; });
  add("Non Wrestler", [](WrestlerRecord& w) { w.position[0] = 25; });
  add("Mouthpiece", [](WrestlerRecord& w) { w.position[0] = 50; });
  add("Hurt Headliner", [](WrestlerRecord& w) {
    w.position[0] = 1;
    w.status = "Inj";
  });
  add("Touring Ace", [](WrestlerRecord& w) { w.japan = "AJ"; });
  add("Red Splitter", [](WrestlerRecord& w) { w.split[0] = fixed_text("Red", 10); });
  add("Lady Lark", [](WrestlerRecord& w) { w.gender = 0; });
  add("Rival Man", [](WrestlerRecord& w) { w.employer[0] = abc; });
  add("Upper Card", [](WrestlerRecord& w) { w.position[0] = 2; });
  add("Lower Card", [](WrestlerRecord& w) { w.position[0] = 4; });
  add("Opener Kid", [](WrestlerRecord& w) { w.position[0] = 5; });
  add("Job Guy", [](WrestlerRecord& w) { w.position[0] = 6; });
  add("Suspended Sam", [](WrestlerRecord& w) { w.status = "Sus"; });
  add("Rehab Rob", [](WrestlerRecord& w) { w.status = "Reh"; });
  add("Home Hank", [](WrestlerRecord& w) { w.status = "Hom"; });

  frmRoster& roster = open_roster(workers);
  // With no criteria set, the list holds ages 16 to 75 and only the player's workers, so Aged
  // Fifteen, Aged Seventy Six and Rival Man are left out. The rest are sorted by name.
  const std::vector<std::string> everyone = {
      "Aged Seventy Five", "Aged Sixteen", "Dev Deal",     "Home Hank",    "Hurt Headliner", "Job Guy",
      "Lady Lark",         "Lower Card",   "Mouthpiece",   "Non Wrestler", "Open Deal",      "Opener Kid",
      "Red Splitter",      "Rehab Rob",    "Sent Down",    "Suspended Sam", "Touring Ace",   "Unsackable Boss",
      "Upper Card"};
  EXPECT_EQ(listed(roster), everyone);

  struct Case {
    const char* what;
    std::function<void(frmRoster&)> set;
    std::vector<std::string> expected;
  };
  // under_con 1 keeps written deals and leaves out both open and unsackable ones. req_position 7
  // takes positions 7 and 83. 12 leaves out development workers and anyone injured, suspended, in
  // rehab or sitting out, but keeps touring workers, non-wrestlers and managers. Positions 1 to 6
  // match the card position whatever the status. A split of None leaves out any named split, and a
  // max_age of 16 lists only the 16-year-old.
  const std::vector<Case> cases = {
      {"written only", [](frmRoster& r) { r.under_con = 1; },
       {"Aged Seventy Five", "Aged Sixteen", "Dev Deal", "Home Hank", "Hurt Headliner", "Job Guy", "Lady Lark",
        "Lower Card", "Mouthpiece", "Non Wrestler", "Opener Kid", "Red Splitter", "Rehab Rob", "Sent Down",
        "Suspended Sam", "Touring Ace", "Upper Card"}},
      {"open only", [](frmRoster& r) { r.under_con = 2; }, {"Open Deal"}},
      {"unsackable only", [](frmRoster& r) { r.under_con = 3; }, {"Unsackable Boss"}},
      {"development", [](frmRoster& r) { r.req_position = 7; }, {"Dev Deal", "Sent Down"}},
      {"active roster", [](frmRoster& r) { r.req_position = 12; },
       {"Aged Seventy Five", "Aged Sixteen", "Job Guy", "Lady Lark", "Lower Card", "Mouthpiece", "Non Wrestler",
        "Open Deal", "Opener Kid", "Red Splitter", "Touring Ace", "Unsackable Boss", "Upper Card"}},
      {"injured", [](frmRoster& r) { r.req_position = 8; }, {"Hurt Headliner"}},
      {"suspended", [](frmRoster& r) { r.req_position = 9; }, {"Suspended Sam"}},
      {"rehabbing", [](frmRoster& r) { r.req_position = 10; }, {"Rehab Rob"}},
      {"refusing to work", [](frmRoster& r) { r.req_position = 11; }, {"Home Hank"}},
      {"touring", [](frmRoster& r) { r.req_position = 13; }, {"Touring Ace"}},
      {"non-wrestlers", [](frmRoster& r) { r.req_position = 25; }, {"Non Wrestler"}},
      {"managers", [](frmRoster& r) { r.req_position = 50; }, {"Mouthpiece"}},
      {"main eventers", [](frmRoster& r) { r.req_position = 1; }, {"Hurt Headliner"}},
      {"upper midcarders", [](frmRoster& r) { r.req_position = 2; }, {"Upper Card"}},
      {"midcarders", [](frmRoster& r) { r.req_position = 3; },
       {"Aged Seventy Five", "Aged Sixteen", "Home Hank", "Lady Lark", "Open Deal", "Red Splitter", "Rehab Rob",
        "Suspended Sam", "Touring Ace", "Unsackable Boss"}},
      {"lower midcarders", [](frmRoster& r) { r.req_position = 4; }, {"Lower Card"}},
      {"openers", [](frmRoster& r) { r.req_position = 5; }, {"Opener Kid"}},
      {"jobbers", [](frmRoster& r) { r.req_position = 6; }, {"Job Guy"}},
      {"split Red", [](frmRoster& r) { r.req_split = "Red"; }, {"Red Splitter"}},
      {"split None", [](frmRoster& r) { r.req_split = "None"; },
       {"Aged Seventy Five", "Aged Sixteen", "Dev Deal", "Home Hank", "Hurt Headliner", "Job Guy", "Lady Lark",
        "Lower Card", "Mouthpiece", "Non Wrestler", "Open Deal", "Opener Kid", "Rehab Rob", "Sent Down",
        "Suspended Sam", "Touring Ace", "Unsackable Boss", "Upper Card"}},
      {"women", [](frmRoster& r) { r.req_sex = 2; }, {"Lady Lark"}},
      {"men", [](frmRoster& r) { r.req_sex = 1; },
       {"Aged Seventy Five", "Aged Sixteen", "Dev Deal", "Home Hank", "Hurt Headliner", "Job Guy", "Lower Card",
        "Mouthpiece", "Non Wrestler", "Open Deal", "Opener Kid", "Red Splitter", "Rehab Rob", "Sent Down",
        "Suspended Sam", "Touring Ace", "Unsackable Boss", "Upper Card"}},
      {"ages 16 to 16", [](frmRoster& r) { r.max_age = 16; }, {"Aged Sixteen"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Back followed by the main screen's roster button reloads the form, so each case starts from
    // the default criteria; fill_roster then applies the one member that was set.
    forms::instance<frmRoster>().cmdback.click();
    main_->cmdroster.click();
    frmRoster& again = forms::instance<frmRoster>();
    c.set(again);
    again.fill_roster();
    EXPECT_EQ(listed(again), c.expected);
  }
}

TEST_F(RosterTest, PanelLines) {
  WrestlerRecord w = worker(1, "Line Man");
  w.age = 31;
  w.weight = "H";
  w.nationality = 1;
  // Weight code L reads Lightweight and any other code reads Heavyweight. Nationality 0 is left
  // out of the bracket.
  EXPECT_EQ(roster_panel::details_line(w), "(Male, 31, Heavyweight, American)");
  w.gender = 0;
  w.weight = "L";
  w.nationality = 0;
  EXPECT_EQ(roster_panel::details_line(w), "(Female, 31, Lightweight)");
  w.weight = "X";
  EXPECT_EQ(roster_panel::details_line(w), "(Female, 31, Heavyweight)") << "any code but L is a heavyweight";

  struct Contract {
    const char* contract;
    int16_t unsackable, months, wage, position;
    const char* text;
  };
  // Wages are in thousands, so 20 prints as $20,000. An unsackable deal drops the months. An open
  // deal is paid per appearance at positions 1, 6, 25 and 50, and per month at 7, 75, 81 and 86.
  for (const Contract& c : std::vector<Contract>{
           {"Wri", 0, 12, 20, 3, "Written, for 12 months, at $20,000 per month"},
           {"Wri", 0, 5, 0, 3, "Written, for 5 months, at $0 per month"},
           {"Wri", -1, 12, 20, 3, "Unsackable, for $20,000 per month"},
           {"Opn", 0, 0, 5, 1, "Open, for $5,000 per appearance"},
           {"Opn", 0, 0, 0, 6, "Open, for $0 per appearance"},
           {"Opn", 0, 0, 5, 25, "Open, for $5,000 per appearance"},
           {"Opn", 0, 0, 5, 50, "Open, for $5,000 per appearance"},
           {"Opn", 0, 0, 5, 7, "Open, for $5,000 per month"},
           {"Opn", 0, 0, 5, 75, "Open, for $5,000 per month"},
           {"Opn", 0, 0, 5, 81, "Open, for $5,000 per month"},
           {"Opn", 0, 0, 5, 86, "Open, for $5,000 per month"},
       }) {
    w.contract = c.contract;
    w.unsackable = c.unsackable;
    w.contract_months = c.months;
    w.wage = c.wage;
    EXPECT_EQ(roster_panel::contract_line(w, c.position), c.text) << c.contract << " at " << c.position;
  }

  struct Status {
    const char* status;
    int16_t months;
    const char* text;
  };
  w.injury = fixed_text("Broken Wrist", 15);
  // Injury and suspension add the months, singular only at 1. Rehab, sitting out and available
  // ignore the months.
  for (const Status& s : std::vector<Status>{{"Inj", 1, "Broken Wrist, out for 1 month"},
                                             {"Inj", 0, "Broken Wrist, out for 0 months"},
                                             {"Inj", 2, "Broken Wrist, out for 2 months"},
                                             {"Sus", 1, "Suspended for 1 month"},
                                             {"Sus", 3, "Suspended for 3 months"},
                                             {"Reh", 2, "Currently in rehab"},
                                             {"Hom", 2, "Sitting out contract"},
                                             {"Nor", 2, "Available"}}) {
    w.status = s.status;
    w.out_months = s.months;
    EXPECT_EQ(roster_panel::status_line(w), s.text);
  }
}

TEST_F(RosterTest, PositionTextsAndTheDevelopmentTerritory) {
  // position_text reads promos.dat, so the file is written first. Positions 7 and 83 give the
  // development territory's name, and 0 and 75 give Unknown.
  write_file("promos.dat", promotions_);
  struct Row {
    int16_t position;
    const char* text;
  };
  for (const Row& r : std::vector<Row>{{1, "Main Eventer"},
                                       {2, "Upper Midcarder"},
                                       {3, "Midcarder"},
                                       {4, "Lower Midcarder"},
                                       {5, "Opener"},
                                       {6, "Jobber"},
                                       {7, "Harbour Mat Club"},
                                       {83, "Harbour Mat Club"},
                                       {25, "Non-wrestler"},
                                       {50, "Manager"},
                                       {0, "Unknown"},
                                       {75, "Unknown"}}) {
    EXPECT_EQ(roster_panel::position_text(r.position), r.text) << r.position;
  }
  // With the territory set to None, position 7 gives the general deal text and
  // player_dev_territory returns None.
  promotions_[1].dev_name = fixed_text("None", 35);
  write_file("promos.dat", promotions_);
  EXPECT_EQ(roster_panel::position_text(7), "Under Development Deal");
  EXPECT_EQ(roster_panel::player_dev_territory(), "None");
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(RosterTest, NotesLineNamesTheOtherEmployers) {
  write_file("promos.dat", promotions_);
  WrestlerRecord& w = wres_rec;
  w = worker(1, "Busy Body");
  w.contract = "Opn";
  w.employer = {player, abc, def};
  w.japan = "NJ";
  EXPECT_EQ(roster_panel::notes_line(), "Also working for ABC \\ DEF \\ " + japan_fed_name("NJ"));
  // notes_line leaves promo_rec on the player's promotion.
  EXPECT_EQ(promo_rec.id, player);
  // The player in slot 2: slot 1's initials come first; one other employer
  // ends in a blank.
  w.employer = {def, player, abc};
  // A blank japan code means no tour, and a single other employer ends in a trailing blank.
  w.japan = "  ";
  EXPECT_EQ(roster_panel::notes_line(), "Also working for DEF \\ ABC ");
  w.employer = {0, player, abc};
  EXPECT_EQ(roster_panel::notes_line(), "Also working for ABC ");
  // An employer slot of 0 is skipped; with nobody else left, the line reads None.
  w.employer = {player, 0, 0};
  EXPECT_EQ(roster_panel::notes_line(), "None");
  w.japan = "AJ";
  EXPECT_EQ(roster_panel::notes_line(), "Also working for " + japan_fed_name("AJ"));
  // On a written deal only the touring promotion is named, not the other employers.
  w.contract = "Wri";
  w.employer = {player, abc, 0};
  EXPECT_EQ(roster_panel::notes_line(), "Also working for " + japan_fed_name("AJ"));
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(RosterTest, TourLineReplacesTheInjuryOnlyOnATourDay) {
  WrestlerRecord hurt = worker(1, "Hurt Tourist");
  hurt.status = "Inj";
  hurt.injury = fixed_text("Torn Bicep", 15);
  hurt.out_months = 2;
  hurt.japan = "AJ";
  frmRoster& roster = open_roster({hurt});
  EXPECT_EQ(roster.txtstatus.caption(), "Torn Bicep, out for 2 months");
  roster.cmdback.click();
  // On 15 March 2004 the status line tells of the tour in place of the injury, while on the
  // fixture's own date the injury shows.
  game_date = make_date(2004, 3, 15);
  main_->cmdroster.click();
  EXPECT_EQ(forms::instance<frmRoster>().txtstatus.caption(), "Currently on tour with " + japan_fed_name("AJ"));
}

TEST_F(RosterTest, ButtonStatesByKindOfWorker) {
  struct Row {
    const char* name;
    std::function<void(WrestlerRecord&)> make;
    bool up, down, state;
    const char* state_caption;
    bool development;
    const char* development_caption;
    const char* turn_caption;
    bool turn, contract, suspend_visible, clients_visible;
  };
  // The top position disables up and position 6 disables down; positions 25, 50, 7, 84 and 75, and
  // sitting out, disable both. The state button reads Wrestler for a manager and is off at 25, 7,
  // 84 and 75. Development is off at 75 and for sitting out, and at 7 and 84 it recalls. A
  // prepared turn reads Cancel Turn, or Pre-Debut Turn before the debut; sitting out disables the
  // turn. Unsackable disables the contract button, suspend shows only for a suspended worker, and
  // clients only for a manager.
  const std::vector<Row> rows = {
      {"Plain Midcarder", [](WrestlerRecord&) {}, true, true, true, "Manager", true, "Send To Development",
       "Prepare To Turn", true, true, false, false},
      {"Top Man", [](WrestlerRecord& w) { w.position[0] = 1; }, false, true, true, "Manager", true,
       "Send To Development", "Prepare To Turn", true, true, false, false},
      {"Low Man", [](WrestlerRecord& w) { w.position[0] = 6; }, true, false, true, "Manager", true,
       "Send To Development", "Prepare To Turn", true, true, false, false},
      {"Talker", [](WrestlerRecord& w) { w.position[0] = 50; }, false, false, true, "Wrestler", true,
       "Send To Development", "Prepare To Turn", true, true, false, true},
      {"Suit", [](WrestlerRecord& w) { w.position[0] = 25; }, false, false, false, "Manager", true,
       "Send To Development", "Prepare To Turn", true, true, false, false},
      {"Rookie", [](WrestlerRecord& w) { w.position[0] = 7; }, false, false, false, "Manager", true,
       "Recall From Development", "Prepare To Turn", true, true, false, false},
      {"Sent Down", [](WrestlerRecord& w) { w.position[0] = 84; }, false, false, false, "Manager", true,
       "Recall From Development", "Prepare To Turn", true, true, false, false},
      {"Camper", [](WrestlerRecord& w) { w.position[0] = 75; }, false, false, false, "Manager", false,
       "Send To Development", "Prepare To Turn", true, true, false, false},
      {"Holdout", [](WrestlerRecord& w) { w.status = "Hom"; }, false, false, true, "Manager", false,
       "Send To Development", "Prepare To Turn", false, true, false, false},
      {"Newcomer",
       [](WrestlerRecord& w) {
         w.debuted = 0;
         w.turn_prepared = -1;
       },
       true, true, true, "Manager", true, "Send To Development", "Pre-Debut Turn", true, true, false, false},
      {"Turncoat", [](WrestlerRecord& w) { w.turn_prepared = -1; }, true, true, true, "Manager", true,
       "Send To Development", "Cancel Turn", true, true, false, false},
      {"Fixture", [](WrestlerRecord& w) { w.unsackable = -1; }, true, true, true, "Manager", true,
       "Send To Development", "Prepare To Turn", true, false, false, false},
      {"Benched", [](WrestlerRecord& w) { w.status = "Sus"; }, true, true, true, "Manager", true,
       "Send To Development", "Prepare To Turn", true, true, true, false},
  };
  std::vector<WrestlerRecord> workers;
  for (const Row& r : rows) {
    WrestlerRecord w = worker(static_cast<int16_t>(workers.size() + 1), r.name);
    r.make(w);
    workers.push_back(w);
  }
  frmRoster& roster = open_roster(workers);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // select picks by name, and the name label confirms which worker the panel shows.
    select(roster, r.name);
    ASSERT_EQ(roster.lblname.caption(), r.name);
    EXPECT_EQ(roster.cmdup.enabled(), r.up);
    EXPECT_EQ(roster.cmddown.enabled(), r.down);
    EXPECT_EQ(roster.cmdstate.enabled(), r.state);
    EXPECT_EQ(roster.cmdstate.caption(), r.state_caption);
    EXPECT_EQ(roster.cmddevelopment.enabled(), r.development);
    EXPECT_EQ(roster.cmddevelopment.caption(), r.development_caption);
    EXPECT_EQ(roster.cmdturn.caption(), r.turn_caption);
    EXPECT_EQ(roster.cmdturn.enabled(), r.turn);
    EXPECT_EQ(roster.cmdcontract.enabled(), r.contract);
    EXPECT_EQ(roster.cmdsuspend.visible(), r.suspend_visible);
    EXPECT_EQ(roster.cmdclients.visible(), r.clients_visible);
  }

  // Without a development territory nobody can be sent or recalled.
  roster.cmdback.click();
  promotions_[1].dev_name = fixed_text("None", 35);
  frmRoster& again = open_roster(workers);
  for (const char* name : {"Plain Midcarder", "Rookie", "Sent Down"}) {
    select(again, name);
    EXPECT_FALSE(again.cmddevelopment.enabled()) << name;
  }
}

TEST_F(RosterTest, EmptyListShowsNobodyAndOffersNothing) {
  difficulty = 4;
  frmRoster& roster = open_roster({worker(1, "Elsewhere Guy")});
  // A max age of 20 empties the list once fill_roster runs again.
  roster.max_age = 20;
  roster.fill_roster();
  EXPECT_EQ(roster.lblname.caption(), "No Wrestler Available");
  for (const forms::Label* line : {&roster.lbldetails, &roster.txtgimmick, &roster.txtcontract, &roster.txtposition,
                                   &roster.txtstatus}) {
    EXPECT_EQ(line->caption(), "N\\A") << line->name();
  }
  for (const forms::Label* value : {&roster.txtbrawl, &roster.txttech, &roster.txtspeed, &roster.txtover,
                                    &roster.txtcharisma, &roster.txtdispo, &roster.txtmorale, &roster.txtcondition,
                                    &roster.txtspeaks}) {
    EXPECT_EQ(value->caption(), "-") << value->name();
  }
  EXPECT_EQ(roster.cmbmanager.text(), "None");
  EXPECT_EQ(roster.cmbteam.text(), "None");
  EXPECT_EQ(roster.cmbfin1.text(), "Impact");
  EXPECT_EQ(roster.cmbfin2.text(), "Impact");
  EXPECT_EQ(roster.txtfin1.text(), "None");
  EXPECT_EQ(roster.cmddevelopment.caption(), "Send To Development");
  for (const forms::Control* c : std::initializer_list<const forms::Control*>{
           &roster.cmdattributes, &roster.cmdrelations, &roster.cmdgimmickchange, &roster.cmdstate, &roster.cmdpicture,
           &roster.cmdup, &roster.cmddown, &roster.cmdcontract, &roster.cmdturn, &roster.cmdnamechange,
           &roster.cmddevelopment, &roster.cmbmanager, &roster.cmbsplit, &roster.txtfin1}) {
    // Every control that acts on a worker is disabled while nobody is shown.
    EXPECT_FALSE(c->enabled()) << c->name();
  }
  EXPECT_FALSE(roster.cmdclients.visible());
  EXPECT_FALSE(roster.cmdsuspend.visible());
  // Leaving writes nothing.
  const auto before = read_file<WrestlerRecord>("wrestler.dat");
  roster.cmdback.click();
  EXPECT_EQ(read_file<WrestlerRecord>("wrestler.dat"), before);
}

TEST_F(RosterTest, MoraleIsHiddenOnRockHard) {
  WrestlerRecord w = worker(1, "Moody One");
  w.morale = 64;
  difficulty = 3;
  frmRoster& roster = open_roster({w});
  EXPECT_EQ(roster.txtmorale.caption(), "64");
  roster.cmdback.click();
  difficulty = 4;
  main_->cmdroster.click();
  EXPECT_EQ(forms::instance<frmRoster>().txtmorale.caption(), "???");
}

TEST_F(RosterTest, TeamsStablesAndManagersOfThePanel) {
  WrestlerRecord star = worker(1, "Star Man");
  star.manager = {3, 9, 0};
  star.employer = {player, abc, 0};
  WrestlerRecord partner = worker(2, "Partner Pete");
  WrestlerRecord mouth = worker(3, "Mouth Almighty", 50);
  WrestlerRecord rival_mouth = worker(4, "Rival Mouth", 3);
  rival_mouth.employer = {abc, 0, 0};
  rival_mouth.position = {50, 0, 0};
  TeamRecord zulu;
  zulu.name = fixed_text("Zulu Storm", 25);
  zulu.wres1 = 1;
  // Star Man is in two active teams with Partner Pete, once as wres1 and once as wres2; Old Pair,
  // inactive, is left out.
  zulu.wres2 = 2;
  zulu.active = -1;
  TeamRecord alpha = zulu;
  alpha.name = fixed_text("Alpha Line", 25);
  alpha.wres1 = 2;
  alpha.wres2 = 1;
  TeamRecord gone = zulu;
  gone.name = fixed_text("Old Pair", 25);
  gone.active = 0;
  write_file("teams.dat", std::vector<TeamRecord>{zulu, alpha, gone});
  StableRecord ours;
  ours.name = fixed_text("The Syndicate", 25);
  ours.fed_id = player;
  // Star Man sits in member slot 4 of both stables, but only the player's stable is offered.
  ours.members[4] = 1;
  StableRecord theirs = ours;
  theirs.name = fixed_text("Foreign Legion", 25);
  theirs.fed_id = abc;
  write_file("stables.dat", std::vector<StableRecord>{ours, theirs});

  frmRoster& roster = open_roster({star, partner, mouth, rival_mouth});
  select(roster, "Star Man");
  ASSERT_EQ(roster.cmbteam.list_count(), 2);
  // Each team is listed with the partner's name, and Alpha Line, written second, comes first.
  EXPECT_EQ(roster.cmbteam.text(), "Alpha Line (with Partner Pete)");
  EXPECT_EQ(roster.cmbteam.list(1), "Zulu Storm (with Partner Pete)");
  EXPECT_EQ(roster.cmbstable.text(), "The Syndicate");
  EXPECT_EQ(roster.cmbstable.list_count(), 1);
  // Managers of the player's promotion only, and "None".
  ASSERT_EQ(roster.cmbmanager.list_count(), 2);
  EXPECT_EQ(roster.cmbmanager.list(0), "Mouth Almighty");
  EXPECT_EQ(roster.cmbmanager.list(1), "None");
  // The manager shown is the one in slot 0, where the employer is the player: id 3, Mouth
  // Almighty.
  EXPECT_EQ(roster.cmbmanager.text(), "Mouth Almighty");
  // The manager himself is never offered as his own manager.
  select(roster, "Mouth Almighty");
  // Mouth Almighty, a manager, has no team or stable.
  for (int i = 0; i < roster.cmbmanager.list_count(); ++i) EXPECT_NE(roster.cmbmanager.list(i), "Mouth Almighty");
  EXPECT_EQ(roster.cmbteam.text(), "None");
  EXPECT_EQ(roster.cmbstable.text(), "None");
}

TEST_F(RosterTest, LeavingAWorkerStoresTheEditsInEverySlotOfThePlayer) {
  WrestlerRecord twice = worker(1, "Double Dealer");
  // The player holds employer slots 0 and 2, so edits go to both slots, and slot 1, held by ABC,
  // keeps its split and manager.
  twice.employer = {player, abc, player};
  twice.manager = {3, 9, 3};
  twice.split = {fixed_text("Red", 10), fixed_text("Other", 10), fixed_text("Red", 10)};
  twice.finisher1 = fixed_text("Old Move", 25);
  twice.finisher2 = fixed_text("Other Move", 25);
  WrestlerRecord next = worker(2, "Eve Next");
  WrestlerRecord mouth = worker(3, "Mouth Almighty", 50);
  frmRoster& roster = open_roster({twice, next, mouth});
  ASSERT_EQ(roster.lblname.caption(), "Double Dealer");
  EXPECT_EQ(roster.cmbsplit.text(), "Red");
  roster.cmbsplit.set_text("Blue");
  roster.cmbmanager.set_text("None");
  roster.txtfin1.set_text("A Very Long Finishing Move Name Indeed");
  roster.cmbfin2.set_text("Corner");
  // Selecting another worker stores the one being left.
  select(roster, "Eve Next");

  const WrestlerRecord stored = read_file<WrestlerRecord>("wrestler.dat")[0];
  EXPECT_EQ(stored.split[0], fixed_text("Blue", 10));
  EXPECT_EQ(stored.split[2], fixed_text("Blue", 10));
  EXPECT_EQ(stored.split[1], fixed_text("Other", 10));
  EXPECT_EQ(stored.manager[0], 0);
  EXPECT_EQ(stored.manager[2], 0);
  EXPECT_EQ(stored.manager[1], 9);
  // The first finisher is cut to its 25-character field.
  EXPECT_EQ(stored.finisher1, "A Very Long Finishing Mov");
  EXPECT_EQ(stored.finisher2, fixed_text("Other Move", 25));
  EXPECT_EQ(stored.finisher2_type, (std::array<int16_t, 3>{0, -1, -1}));
  EXPECT_EQ(stored.finisher1_type, (std::array<int16_t, 3>{0, 0, 0}));

  // Picking a manager stores his id; Back stores the worker shown and closes the file.
  roster.cmbmanager.set_text("Mouth Almighty");
  roster.cmdback.click();
  // Back stores the worker it shows, Eve Next at record 1, with manager id 3.
  EXPECT_EQ(read_file<WrestlerRecord>("wrestler.dat")[1].manager[0], 3);
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(RosterTest, AnUnknownSplitIsShownAsNoneAndStoredAtTheNextSave) {
  WrestlerRecord w = worker(1, "Lost Splitter");
  w.split[0] = fixed_text("Gone", 10);
  frmRoster& roster = open_roster({w});
  // The combo shows None while the file keeps Gone until the roster saves.
  EXPECT_EQ(roster.cmbsplit.text(), "None");
  EXPECT_EQ(read_file<WrestlerRecord>("wrestler.dat")[0].split[0], fixed_text("Gone", 10));
  roster.cmdback.click();
  EXPECT_EQ(read_file<WrestlerRecord>("wrestler.dat")[0].split[0], fixed_text("None", 10));
}

TEST_F(RosterTest, AWorkerOfAnotherPromotionInTheBufferIsNeverWritten) {
  frmRoster& roster = open_roster({worker(1, "Only Man")});
  wres_rec.employer = {abc, 0, 0};
  wres_rec.finisher1 = fixed_text("Changed", 25);
  // savecurrentrecord writes nothing once the buffer's employers lack the player, so the changed
  // finisher never reaches the file.
  roster.savecurrentrecord();
  EXPECT_EQ(read_file<WrestlerRecord>("wrestler.dat")[0].employer[0], player);
}

TEST_F(RosterTest, APictureStoredWithOtherCapitalsIsFoundAndOpensTheViewer) {
  game_.make_file("pics/Star_Photo.JPG", "");
  WrestlerRecord w = worker(1, "Photo Star");
  // The record says star_photo.jpg while the file is Star_Photo.JPG, and the picture is still
  // found and shown.
  w.picture = fixed_text("star_photo.jpg", 20);
  frmRoster& roster = open_roster({w});
  EXPECT_TRUE(roster.imgpic.visible());
  EXPECT_GE(roster.lblname.left(), roster.imgpic.left() + roster.imgpic.width()) << "the name stands beside the picture";
  // With a picture, the name label stands beside it at width 7800.
  EXPECT_EQ(roster.lblname.width(), 7800);
  EXPECT_NE(roster.imgpic.picture().find("Star_Photo.JPG"), std::string::npos);
  roster.imgpic.click();
  ASSERT_TRUE(forms::is_loaded<frmPicView>());
  // The viewer gets the record's own spelling and disables the roster until its Back is clicked.
  EXPECT_EQ(frmPicView::whichpic, "star_photo.jpg");
  EXPECT_FALSE(roster.enabled());
  forms::instance<frmPicView>().cmdback.click();
  EXPECT_TRUE(roster.enabled());

  roster.cmdnotepad.click();
  ASSERT_TRUE(forms::is_loaded<frmNotepad>());
  // The notepad also disables the roster while it is open.
  EXPECT_FALSE(roster.enabled());
}

TEST_F(RosterTest, APictureChosenInThePickerShowsAtOnceAndIsStoredWithTheWorker) {
  game_.make_file("pics/New_Face.jpg", "");
  frmRoster& roster = open_roster({worker(1, "Fresh Face")});
  EXPECT_FALSE(roster.imgpic.visible());
  roster.cmdpicture.click();
  ASSERT_TRUE(forms::is_loaded<frmRosterPic>());
  EXPECT_FALSE(roster.enabled());
  frmRosterPic& picker = forms::instance<frmRosterPic>();
  // The picker's list is searched by name, so the test does not rely on its order.
  for (int i = 0; i < picker.flPic.list_count(); ++i) {
    if (picker.flPic.list(i) == "New_Face.jpg") picker.flPic.set_list_index(i);
  }
  picker.cmdset.click();
  EXPECT_TRUE(roster.enabled());
  EXPECT_TRUE(roster.imgpic.visible());
  EXPECT_GE(roster.lblname.left(), roster.imgpic.left() + roster.imgpic.width()) << "the name stands beside the picture";
  // The worker is written when the roster leaves him.
  EXPECT_EQ(read_file<WrestlerRecord>("wrestler.dat")[0].picture, fixed_text("None", 20));
  roster.cmdback.click();
  EXPECT_EQ(read_file<WrestlerRecord>("wrestler.dat")[0].picture, fixed_text("New_Face.jpg", 20));
}

TEST_F(RosterTest, TheAttributeAndRelationshipScreensOpenOverTheRosterOnTheWorkerShown) {
  WrestlerRecord first = worker(1, "Abel Stone");
  first.diva = -1;
  frmRoster& roster = open_roster({first, worker(2, "Zed Quarry")});
  roster.cmdattributes.click();
  ASSERT_TRUE(forms::is_loaded<frmRosterAttr>());
  // Both screens open over the roster and disable it until their Back is clicked.
  EXPECT_EQ(frmRosterAttr::whichscreen, 0);
  EXPECT_FALSE(roster.enabled());
  forms::instance<frmRosterAttr>().cmdback.click();
  EXPECT_TRUE(roster.enabled());
  roster.cmdrelations.click();
  ASSERT_TRUE(forms::is_loaded<frmRelations>());
  EXPECT_EQ(frmRelations::relfrom, 2);
  EXPECT_FALSE(roster.enabled());
  forms::instance<frmRelations>().cmdback.click();
  EXPECT_TRUE(roster.enabled());
  // The roster's file and worker are as they were.
  EXPECT_EQ(wres_rec.id, 1);
  roster.cmdback.click();
  EXPECT_EQ(open_file_count(), 0);
}


// Looking changes nothing, so it costs no flush: clicking through the
// roster list and back, the contract's window, the quick roster's reset of
// splits nobody has, each writes the shown records back as they stand.
TEST_F(RosterTest, LookingThroughTheRosterFlushesNothing) {
  frmRoster& roster = open_roster({worker(1, "Zed Quarry"), worker(2, "Abel Stone"), worker(3, "Mira Vale")});
  // The flush count is taken after the roster opens, so only the clicks that follow are measured.
  const long flushes = disk_counts().flushes;
  const auto wrestlers = read_file<WrestlerRecord>("wrestler.dat");
  for (const char* name : {"Mira Vale", "Zed Quarry", "Abel Stone", "Mira Vale"}) select(roster, name);
  // She will not talk, but the click writes the shown worker back first.
  dialogs_.answer_next(forms::Answer::ok);
  roster.cmdcontract.click();
  EXPECT_EQ(dialogs_.remaining(), 0u);
  // The contract window is closed only if it opened.
  if (forms::is_loaded<frmWresContract>()) forms::instance<frmWresContract>().cmdback.click();
  select(roster, "Zed Quarry");
  roster.cmdback.click();
  EXPECT_EQ(disk_counts().flushes, flushes);
  main_->cmdquickroster.click();
  ASSERT_TRUE(forms::is_loaded<frmAltRoster>());
  // The quick roster's reset of splits asks a yes, then confirms with ok.
  dialogs_.answer_next(forms::Answer::yes).answer_next(forms::Answer::ok);
  forms::instance<frmAltRoster>().cmdnosplit.click();
  EXPECT_EQ(dialogs_.remaining(), 0u);
  forms::instance<frmAltRoster>().cmdback.click();
  EXPECT_EQ(disk_counts().flushes, flushes);
  // No flush has happened, the records compare equal to before, and the day is not left unfinished
  // in s1/.
  EXPECT_EQ(read_file<WrestlerRecord>("wrestler.dat"), wrestlers);
  EXPECT_FALSE(day_unfinished("s1/"));
}

}  // namespace
}  // namespace test_roster
