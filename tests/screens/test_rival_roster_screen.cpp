// A rival promotion's roster: who is listed, the profile panel as the roster
// words it, the office's open file and buffer left as they were, and the
// buttons about the worker shown.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "games/frmNotepad.h"
#include "games/frmPicView.h"
#include "market/frmOtherBio.h"
#include "roster/frmRelations.h"
#include "roster/frmRosterAttr.h"
#include "tests/support/market_fixture.h"

namespace test_rival_roster_screen {
using namespace core;
using namespace market_fixture;

namespace {

// Stands in for the rival promotions office: a shown window of that name.
class OfficeStandIn : public forms::Form {
 public:
  OfficeStandIn() : Form("frmOtherFed") { set_size(3000, 2000); }
  void Form_Load() override { show(); }
};

// Names used here but not declared here come from market_fixture: hired, free_agent, abc, def,
// player, promotions_, teams_, relations_, dialogs_ and read_file. The fixture adds the roster
// opening, the check on the office's state and a select-by-name helper.
class RivalRosterTest : public MarketTest {
 protected:
  // Forms are unloaded before the promotion file is closed. The close is guarded because
  // promo_file is 0 once a test has already closed the file itself, as the looping tests do after
  // each Back.
  void TearDown() override {
    forms::unload_all();
    if (promo_file != 0) close_file(promo_stem);
    MarketTest::TearDown();
  }

  // The office's state: "promos.dat" open, the viewed promotion (record
  // `record`) in promo_rec; then its View Roster.
  frmOtherBio& open_roster(const std::vector<WrestlerRecord>& workers, int32_t record = 1) {
    // All four data files are written before any form loads, because the roster reads workers,
    // teams and relations from them when it opens.
    write_file("promos.dat", promotions_);
    write_file("wrestler.dat", workers);
    write_file("teams.dat", teams_);
    write_file("relate.dat", relations_);
    // The office is loaded and shown first so that the roster has a window to hide and Back has
    // one to show again.
    office_ = &forms::load<OfficeStandIn>();
    EXPECT_TRUE(open_file(promo_stem));
    // The office's file number is remembered so that expect_office_state_kept can prove the roster
    // reused or restored that same handle rather than leaving another one in its place.
    office_file_ = promo_file;
    // The record is the promotion's position in promos.dat: 1 gives ABC and 3 gives DEF in these
    // tests.
    frmOtherBio::view_roster(record);
    EXPECT_TRUE(forms::is_loaded<frmOtherBio>());
    return forms::instance<frmOtherBio>();
  }

  // The office's file, buffer and record as it left them.
  void expect_office_state_kept(int16_t viewed, int32_t record) {
    // The check requires the same handle, still on promos.dat, with promo_rec holding the viewed
    // promotion and promo_pos its record. It also requires exactly one open file, so anything the
    // roster opened for itself must be closed again.
    EXPECT_EQ(promo_file, office_file_);
    EXPECT_EQ(raw_path(promo_file), data_path("promos.dat"));
    EXPECT_EQ(promo_rec.id, viewed);
    EXPECT_EQ(promo_pos, record);
    EXPECT_EQ(open_file_count(), 1);
  }

  // Entries are matched after trimming because the list holds names padded to 25 characters.
  // Setting the index is what moves the panel to that worker. A missing name records a failure but
  // does not stop the test.
  static void select(frmOtherBio& roster, const std::string& name) {
    for (int i = 0; i < roster.lstwres.list_count(); ++i) {
      if (trim(roster.lstwres.list(i)) == name) {
        roster.lstwres.set_list_index(i);
        return;
      }
    }
    ADD_FAILURE() << name << " is not listed";
  }

  // Both are set by open_roster; office_file_ is 0 until a roster has been opened.
  OfficeStandIn* office_ = nullptr;
  int16_t office_file_ = 0;
};

// ---- The list ------------------------------------------------------------------------

TEST_F(RivalRosterTest, ListsEveryWorkerOfThePromotionAsStoredWithTheAlphabeticallyFirstShown) {
  // This worker belongs to the player but has ABC in his third employer slot, so he still counts
  // as ABC's; a written contract does not keep him off the list.
  WrestlerRecord shared = hired(2, "Abel Shared", player, "Wri");
  shared.employer[2] = abc;
  // Age 80, a high wage and an injury do not filter a worker out of the list.
  WrestlerRecord old = hired(3, "Mort Aged", abc);
  old.age = 80;
  old.wage = 900;
  old.status = "Inj";
  // Card position 7 is later expected to read "Unknown" on the panel.
  WrestlerRecord dev = hired(4, "Kip Trainee", abc, "Wri");
  dev.position[0] = 7;
  // Zed is first in the file, Bo works only for DEF and Cy is free. The last two must not be
  // listed.
  const std::vector<WrestlerRecord> workers = {hired(1, "Zed Quarry", abc), shared, old, dev,
                                               hired(5, "Bo Elsewhere", def), free_agent(6, "Cy Free")};
  frmOtherBio& roster = open_roster(workers);
  // The window caption carries "Tarnvale" and the title carries the viewed promotion's initials.
  EXPECT_EQ(roster.caption(), "Tarnvale : Rival Rosters");
  EXPECT_EQ(roster.lbltitle.caption(), "ABC Roster");
  std::vector<std::string> listed;
  for (int i = 0; i < roster.lstwres.list_count(); ++i) listed.push_back(roster.lstwres.list(i));
  // The order is alphabetical, not the file order (Zed, Abel, Mort, Kip). Each entry is padded to
  // 25 characters.
  const std::vector<std::string> expected = {fixed_text("Abel Shared", 25), fixed_text("Kip Trainee", 25),
                                             fixed_text("Mort Aged", 25), fixed_text("Zed Quarry", 25)};
  EXPECT_EQ(listed, expected);
  // The first listed worker is loaded at once: his name is on the panel and his record, id 2, is
  // left in the global wres_rec.
  EXPECT_EQ(roster.lblname.caption(), "Abel Shared");
  EXPECT_EQ(wres_rec.id, 2);
  EXPECT_TRUE(roster.visible());
  // The office stays hidden for as long as the roster is up.
  EXPECT_FALSE(office_->visible());
  expect_office_state_kept(abc, 1);

  select(roster, "Kip Trainee");
  // Kip's first-slot position is 7, which is outside the known titles.
  EXPECT_EQ(roster.txtposition.caption(), "Unknown");

  // Back shows the office as it was, its file still open.
  roster.cmdback.click();
  // Back unloads the roster rather than hiding it.
  EXPECT_FALSE(forms::is_loaded<frmOtherBio>());
  EXPECT_TRUE(office_->visible());
  expect_office_state_kept(abc, 1);
}

TEST_F(RivalRosterTest, ARosterWithoutWorkersShowsTheEmptyPanel) {
  // Record 3 is DEF, whose one worker fills the list.
  frmOtherBio& roster = open_roster({hired(1, "Bo Elsewhere", def)}, 3);
  EXPECT_EQ(roster.lbltitle.caption(), "DEF Roster");
  EXPECT_EQ(roster.lstwres.list_count(), 1);
  roster.cmdback.click();
  // The file is closed between the two openings because open_roster expects open_file to succeed
  // on a fresh open.
  close_file(promo_stem);
  // ABC (record 1) employs nobody in this file, so the panel falls back to its empty wording.
  frmOtherBio& empty = open_roster({hired(1, "Bo Elsewhere", def)}, 1);
  EXPECT_EQ(empty.lstwres.list_count(), 0);
  EXPECT_EQ(empty.lblname.caption(), "No Worker Available");
  // Text lines read the literal N\A (the backslash is escaped in the source).
  for (const forms::Label* line : {&empty.txtgimmick, &empty.lbldetails, &empty.txtcontract, &empty.txtcommit,
                                   &empty.txtposition, &empty.txtstatus}) {
    EXPECT_EQ(line->caption(), "N\\A") << line->name();
  }
  // Ratings and the condition show a single dash instead of numbers.
  for (const forms::Label* value : {&empty.txtbrawl, &empty.txttech, &empty.txtspeed, &empty.txtover,
                                    &empty.txtcharisma, &empty.lbldispo, &empty.txtcondition, &empty.txtspeaks}) {
    EXPECT_EQ(value->caption(), "-") << value->name();
  }
  // With no worker the team box offers only "None" and cannot be changed.
  ASSERT_EQ(empty.cmbteam.list_count(), 1);
  EXPECT_EQ(empty.cmbteam.list(0), "None");
  EXPECT_FALSE(empty.cmbteam.enabled());
  // Every button about a worker is disabled, while the notepad stays usable because it does not
  // need one.
  for (const forms::CommandButton* button : {&empty.cmdshortlist, &empty.cmdattributes, &empty.cmdrelations}) {
    EXPECT_FALSE(button->enabled()) << button->name();
  }
  EXPECT_TRUE(empty.cmdnotepad.enabled());
  expect_office_state_kept(abc, 1);
}

// ---- The panel -------------------------------------------------------------------------

TEST_F(RivalRosterTest, ThePanelWordsTheWorkerAsARivalsRosterDoes) {
  // Each case names itself, edits a fresh ABC worker, picks the label to read, and gives that
  // label's expected caption.
  struct Case {
    const char* what;
    std::function<void(WrestlerRecord&)> make;
    const forms::Label* (*line)(const frmOtherBio&);
    std::string text;
  };
  const auto contract = [](const frmOtherBio& r) { return &r.txtcontract; };
  const auto position = [](const frmOtherBio& r) { return &r.txtposition; };
  const auto status = [](const frmOtherBio& r) { return &r.txtstatus; };
  const auto dispo = [](const frmOtherBio& r) { return &r.lbldispo; };
  const auto gimmick = [](const frmOtherBio& r) { return &r.txtgimmick; };
  // In "open, two employers" the separator is a backslash followed by two spaces. When only slot
  // two is set, the separator is replaced by a leading double space. Employer 99 has no promotion
  // record, so its initials come out empty. A written contract names the viewed promotion (ABC)
  // even when DEF is in slot one. "Hom" and "Sus" both read as Normal. Injury months are never
  // made singular. An unknown disposition keeps the label's design caption "Disposition". For
  // gimmick and position, the value comes from the slot where ABC sits (slot two here).
  std::vector<Case> cases = {
      {"no contract", [](WrestlerRecord& w) { w.contract = "Non"; }, contract, "Not Under Contract"},
      {"no contract position", [](WrestlerRecord& w) { w.contract = "Non"; }, position, "Unemployed"},
      {"open, two employers", [](WrestlerRecord& w) { w.employer = {abc, def, 0}; }, contract,
       "Open Contract with ABC \\  DEF"},
      {"open, slot two only", [](WrestlerRecord& w) { w.employer = {0, abc, 0}; }, contract,
       "Open Contract with  ABC"},
      {"open, unknown employer", [](WrestlerRecord& w) { w.employer = {abc, 99, 0}; }, contract,
       "Open Contract with ABC \\  "},
      {"written elsewhere", [](WrestlerRecord& w) { w.contract = "Wri"; w.employer = {def, abc, 0}; }, contract,
       "Written contract with ABC"},
      {"unsackable", [](WrestlerRecord& w) { w.contract = "Wri"; w.unsackable = -1; }, contract,
       "Unsackable agreement with ABC"},
      {"active", [](WrestlerRecord&) {}, status, "Normal"},
      {"sitting out", [](WrestlerRecord& w) { w.status = "Hom"; }, status, "Normal"},
      {"suspended", [](WrestlerRecord& w) { w.status = "Sus"; }, status, "Normal"},
      {"rehab", [](WrestlerRecord& w) { w.status = "Reh"; }, status, "Currently in rehab"},
      {"injured one month", [](WrestlerRecord& w) { w.status = "Inj"; w.injury = fixed_text("Torn Hamstring", 15);
         w.out_months = 1; }, status, "Torn Hamstring, out for 1 months"},
      {"injured three", [](WrestlerRecord& w) { w.status = "Inj"; w.injury = fixed_text("Bad Back", 15);
         w.out_months = 3; }, status, "Bad Back, out for 3 months"},
      {"face", [](WrestlerRecord& w) { w.disposition[0] = "F"; }, dispo, "Face"},
      {"heel", [](WrestlerRecord& w) { w.disposition[0] = "H"; }, dispo, "Heel"},
      {"tweener", [](WrestlerRecord& w) { w.disposition[0] = "T"; }, dispo, "Tweener"},
      {"unknown disposition", [](WrestlerRecord& w) { w.disposition[0] = "X"; }, dispo, "Disposition"},
      {"gimmick of the slot", [](WrestlerRecord& w) { w.employer = {def, abc, 0}; w.gimmick = {1, 2, 0}; },
       gimmick, "Cocky"},
      {"position of the slot", [](WrestlerRecord& w) { w.employer = {def, abc, 0}; w.position = {1, 2, 0}; },
       position, "Upper Midcarder"},
  };
  // Positions 1 to 6 and the values 25 and 50 have titles. Zero, 7 and 8 all give "Unknown".
  const std::pair<int16_t, const char*> titles[] = {{1, "Main Eventer"}, {2, "Upper Midcarder"}, {3, "Midcarder"},
                                                    {4, "Lower Midcarder"}, {5, "Opener"}, {6, "Jobber"},
                                                    {25, "Non-wrestler"}, {50, "Manager"}, {7, "Unknown"},
                                                    {0, "Unknown"}, {8, "Unknown"}};
  for (const auto& [number, title] : titles) {
    // The init-capture copies the number because a structured binding cannot be captured by a
    // lambda before C++20. Each title becomes a case on the first employer slot.
    cases.push_back({title, [n = number](WrestlerRecord& w) { w.position[0] = n; }, position, title});
  }
  // Every case opens its own roster, clicks Back and closes the file, so each open_roster starts
  // from a closed promos.dat.
  for (const Case& c : cases) {
    WrestlerRecord w = hired(1, "Abel Stone", abc);
    c.make(w);
    frmOtherBio& roster = open_roster({w});
    EXPECT_EQ(c.line(roster)->caption(), c.text) << c.what;
    // The initials were read through the office's file, which still has the
    // viewed promotion: ABC, record 1, not the last one read.
    expect_office_state_kept(abc, 1);
    roster.cmdback.click();
    close_file(promo_stem);
  }
}

TEST_F(RivalRosterTest, TheConditionIsHiddenOnTheHarderLevels) {
  WrestlerRecord w = hired(1, "Abel Stone", abc);
  w.condition = 55;
  for (const auto& [level, shown] : {std::pair<int16_t, const char*>{1, " 55"}, {2, " 55"}, {3, "???"}, {4, "???"}}) {
    // difficulty is a global read when the roster opens, so it must be set before open_roster.
    difficulty = level;
    frmOtherBio& roster = open_roster({w});
    EXPECT_EQ(roster.txtcondition.caption(), shown) << level;
    roster.cmdback.click();
    close_file(promo_stem);
  }
}

// Bo is first in the file, but Abel sorts first, so the panel opens on the heel.
TEST_F(RivalRosterTest, AnUnknownDispositionLeavesThePreviousWord) {
  WrestlerRecord heel = hired(1, "Abel Heel", abc);
  heel.disposition[0] = "H";
  WrestlerRecord odd = hired(2, "Bo Odd", abc);
  odd.disposition[0] = "Q";
  frmOtherBio& roster = open_roster({odd, heel});
  EXPECT_EQ(roster.lbldispo.caption(), "Heel");
  // Selecting Bo changes the name, but his "Q" disposition has no word. The label keeps "Heel"
  // from the previous worker instead of being reset.
  select(roster, "Bo Odd");
  EXPECT_EQ(roster.lblname.caption(), "Bo Odd");
  EXPECT_EQ(roster.lbldispo.caption(), "Heel");
}

// ---- The buttons ---------------------------------------------------------------------

TEST_F(RivalRosterTest, AWorkerSharedWithThePlayerCanBeShortlisted) {
  // The player holds Abel's second employer slot, so the roster allows him to be shortlisted.
  WrestlerRecord shared = hired(2, "Abel Shared", abc);
  shared.employer[1] = player;
  frmOtherBio& roster = open_roster({hired(1, "Zed Quarry", abc), shared});
  ASSERT_TRUE(roster.cmdshortlist.enabled());
  // The confirmation dialog is answered OK in advance so the click runs to completion without
  // waiting.
  dialogs_.answer_next(forms::Answer::ok);
  roster.cmdshortlist.click();
  EXPECT_EQ(dialogs_.shown().back().title, "Done!");
  // The shortlist is stored in gameinfo.dat's single record. Worker id 2 goes into the first slot
  // and the next slot stays 0.
  const std::vector<GameInfoRecord> stored = read_file<GameInfoRecord>("gameinfo.dat");
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].shortlist[0], 2);
  EXPECT_EQ(stored[0].shortlist[1], 0);
  expect_office_state_kept(abc, 1);
}

TEST_F(RivalRosterTest, TheSideScreensKeepTheRosterOutOfUseUntilBack) {
  // An empty file is enough for the picture viewer to find star.jpg.
  game_.make_file("pics/star.jpg", "");
  WrestlerRecord star = hired(1, "Abel Star", abc);
  star.picture = fixed_text("star.jpg", 20);
  frmOtherBio& roster = open_roster({star});
  // Each case opens a side screen, checks the static markers that screen records about where it
  // was opened from, then clicks its Back.
  struct Case {
    const char* what;
    std::function<void()> open;
    std::function<bool()> check;
    std::function<void()> back;
  };
  const Case cases[] = {
      {"attributes", [&] { roster.cmdattributes.click(); }, [] { return frmRosterAttr::whichscreen == 2; },
       [] { forms::instance<frmRosterAttr>().cmdback.click(); }},
      {"relationships", [&] { roster.cmdrelations.click(); }, [] { return frmRelations::relfrom == 1; },
       [] { forms::instance<frmRelations>().cmdback.click(); }},
      {"picture", [&] { roster.imgpic.click(); },
       [] { return frmPicView::wherefrom == 2 && frmPicView::whichpic == "star.jpg"; },
       [] { forms::instance<frmPicView>().cmdback.click(); }},
      {"notepad", [&] { roster.cmdnotepad.click(); }, [] { return notepad_opened_from == 4; },
       [] { forms::instance<frmNotepad>().cmdback.click(); }},
  };
  for (const Case& c : cases) {
    // All four markers are reset to -1 before each case, so a passing check proves that this
    // screen set its own marker.
    frmRosterAttr::whichscreen = frmRelations::relfrom = frmPicView::wherefrom = notepad_opened_from = -1;
    c.open();
    EXPECT_TRUE(c.check()) << c.what;
    // The roster is disabled while the side screen is up and enabled again only after that
    // screen's Back.
    EXPECT_FALSE(roster.enabled()) << c.what;
    c.back();
    EXPECT_TRUE(roster.enabled()) << c.what;
  }
  // None of the four screens raises a dialog.
  EXPECT_TRUE(dialogs_.shown().empty());
}

}  // namespace
}  // namespace test_rival_roster_screen
