// The tag teams screen and its dialogs as the player uses them: the list of
// the promotion's teams with its filters, the team shown with its members'
// pictures, the active flag, splitting a team, forming one with the members'
// complaints and morale, renaming it and changing its finisher, the other
// promotions' teams and the writers' name ideas.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "booking/frmBooking.h"
#include "booking/frmPPVBooking.h"
#include "core/day_transaction.h"
#include "core/lookups.h"
#include "core/random.h"
#include "core/record_codec.h"
#include "core/teams.h"
#include "roster/frmOtherTag.h"
#include "roster/frmStableNames.h"
#include "roster/frmTagTeams.h"
#include "roster/tag_team_dialogs.h"
#include "tests/support/card_fixture.h"
#include "tests/support/disk_faults.h"
#include "tests/support/roster_fixture.h"
#include "tests/support/shipped_folder.h"

namespace test_tag_teams {
using namespace core;
using namespace roster_fixture;
using forms::Answer;

// The four refusal texts, each shown in an Error! box; the add-team dialog can show all four and
// the rename dialog shows the name-taken and blank ones.
constexpr const char* same_twice = "You have selected the same wrestler twice!";
constexpr const char* name_taken = "Team name already exists!";
constexpr const char* blank_name = "Blank names are not allowed!";
constexpr const char* pair_taken = "These two are already in a tag team together!";

// Builds a team record as teams.dat holds it: version "4", name and finisher fitted to 25
// characters by fixed_text. An active of -1 is the ticked flag (the active-box test maps -1 to a
// box value of 1 and anything else to 0), so by default a team is active with 10 experience.
TeamRecord team(const std::string& name, int16_t w1, int16_t w2, int16_t experience = 10, int16_t active = -1,
                const std::string& finisher = "Double Drop") {
  TeamRecord t;
  t.version = "4";
  t.name = fixed_text(name, 25);
  t.wres1 = w1;
  t.wres2 = w2;
  t.finisher = fixed_text(finisher, 25);
  t.experience = experience;
  t.active = active;
  return t;
}

// A relationship of the given kind, starting from new_record so its other fields keep their
// defaults. The screens match a pair's relationship in either order: relation(2, 1, ...) still
// governs the team of workers 1 and 2.
RelationshipRecord relation(int16_t a, int16_t b, int16_t kind) {
  RelationshipRecord r = RelationshipRecord::new_record();
  r.wres1 = a;
  r.wres2 = b;
  r.kind = kind;
  return r;
}

// Each test fills workers_, teams_ and relations_ and only then opens a screen, because write_slot
// puts them on disk just before the main screen loads; changing them afterwards reaches no screen
// unless they are written again.
class TagTeamsTest : public RosterTest {
 protected:
  // A worker of the given promotion and morale. Only the first of the three employer slots is set;
  // the dialog test fills the others itself to place a worker with the player in a second slot.
  static WrestlerRecord member(int16_t id, const std::string& name, int16_t employer = player, int16_t morale = 50) {
    WrestlerRecord w = worker(id, name);
    w.employer = {employer, 0, 0};
    w.morale = morale;
    return w;
  }

  // Writes the base fixture's promotions together with the three lists, so every file the tag team
  // screens read comes from this test.
  void write_slot() {
    write_file("promos.dat", promotions_);
    write_file("wrestler.dat", workers_);
    write_file("teams.dat", teams_);
    write_file("relate.dat", relations_);
  }

  // Opens the screen as the player does, through the main screen's tag button, and keeps main_ so
  // tests can check that the main screen hides and comes back.
  frmTagTeams& open_tag_teams() {
    write_slot();
    main_ = &forms::load<frmMainScreen>();
    main_->cmdtag.click();
    EXPECT_TRUE(forms::is_loaded<frmTagTeams>());
    return forms::instance<frmTagTeams>();
  }

  // What teams.dat holds now, compared with teams_ to show what a click wrote or left alone.
  std::vector<TeamRecord> stored() const { return read_file<TeamRecord>("teams.dat"); }
  // Morale of every worker in file order, read back from wrestler.dat after a change.
  std::vector<int16_t> morale() const {
    std::vector<int16_t> m;
    for (const WrestlerRecord& w : read_file<WrestlerRecord>("wrestler.dat")) m.push_back(w.morale);
    return m;
  }

  // List entries with their padding trimmed, since names are stored fixed width.
  template <class List>
  static std::vector<std::string> entries(const List& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.list_count(); ++i) names.push_back(trim(list.list(i)));
    return names;
  }
  // Selects the first entry whose trimmed text matches, so of two teams with one name the one
  // listed first is picked; the selection is what makes the screen show that team.
  static void pick(forms::ListBox& list, const std::string& name) {
    for (int i = 0; i < list.list_count(); ++i) {
      if (trim(list.list(i)) == name) return list.set_list_index(i);
    }
    ADD_FAILURE() << name << " is not listed";
  }

  // What the screen shows of its team.
  static std::vector<std::string> shown(const frmTagTeams& s) {
    // Order: team name, first member, second member, experience, finisher.
    return {s.lblname.caption(), s.lblmember1.caption(), s.lblmember2.caption(), s.txtexp.caption(),
            s.txtfinisher.caption()};
  }
  // With no team the name reads N\A, every other field a dash, the buttons and pictures are off
  // and the rows sit at their compact heights.
  static void expect_nothing_shown(const frmTagTeams& s) {
    EXPECT_EQ(shown(s), (std::vector<std::string>{"N\\A", "-", "-", "-", "-"}));
    EXPECT_FALSE(s.cmdchangename.visible());
    EXPECT_FALSE(s.cmdchangefin.visible());
    EXPECT_FALSE(s.cmdsplit.enabled());
    EXPECT_FALSE(s.chkactive2.enabled());
    EXPECT_FALSE(s.imgpic1.visible());
    EXPECT_FALSE(s.imgpic2.visible());
    EXPECT_EQ(s.lblexp.top(), tag_teams::compact_rows.experience);
  }

  // Opens the add-team dialog from the screen; the screen stays disabled until the dialog closes.
  frmAddTeam& add_team_dialog() {
    frmTagTeams& screen = open_tag_teams();
    screen.cmdadd.click();
    EXPECT_TRUE(forms::is_loaded<frmAddTeam>());
    EXPECT_FALSE(screen.enabled());
    return forms::instance<frmAddTeam>();
  }
  // Names the team, picks its members and presses Add Team.
  void add(frmAddTeam& dialog, const std::string& name, const std::string& first, const std::string& second) {
    dialog.txtname.set_text(name);
    pick(dialog.lstwres1, first);
    pick(dialog.lstwres2, second);
    dialog.cmdadd.click();
  }
  // A refusal is the last box shown, titled Error!, and leaves the dialog open with what was
  // typed.
  void expect_refused(const std::string& refusal) {
    ASSERT_FALSE(dialogs_.shown().empty());
    EXPECT_EQ(dialogs_.shown().back().text, refusal);
    EXPECT_EQ(dialogs_.shown().back().title, "Error!");
    EXPECT_TRUE(forms::is_loaded<frmAddTeam>());
  }

  // Written to the slot by write_slot; promotions_ comes from the base fixture.
  std::vector<WrestlerRecord> workers_;
  std::vector<TeamRecord> teams_;
  std::vector<RelationshipRecord> relations_;
};

// ---- Opening and the list --------------------------------------------------------

TEST_F(TagTeamsTest, TheFiltersListTeamsByHowManyOfThePlayersWorkersTheyHoldAndTheirFlag) {
  // Workers 1 and 2 are the player's and 3 and 4 abc's, so each team below holds two, one or none
  // of the player's workers.
  workers_ = {member(1, "Ash Cole"), member(2, "Bo Kemp"), member(3, "Rival One", abc), member(4, "Rival Two", abc)};
  // None Active holds none of the player's workers and is listed in no case below.
  teams_ = {team("Both Active", 1, 2), team("Both Idle", 2, 1, 5, 0), team("One Active", 1, 3),
            team("One Idle", 3, 2, 5, 0), team("None Active", 3, 4)};
  frmTagTeams& screen = open_tag_teams();
  EXPECT_EQ(screen.caption(), "Tarnvale : Tag Teams");
  EXPECT_EQ(screen.lbltitle.caption(), "Your Tag Teams");
  EXPECT_FALSE(main_->visible());
  // A hidden list carries the numbers of the player's workers: 1 and 2 here, not abc's 3 and 4.
  EXPECT_EQ(entries(screen.lstwres), (std::vector<std::string>{"1", "2"}));
  EXPECT_FALSE(screen.lstwres.visible());
  struct Case {
    int both;
    int active;
    std::vector<std::string> listed;
  };
  // Ticked Both keeps only teams whose two members are the player's; ticked Active keeps only
  // teams flagged -1. Clearing a box widens the list, e.g. both 0 and active 1 adds One Active but
  // not the idle One Idle.
  const Case cases[] = {
      {1, 1, {"Both Active"}},
      {1, 0, {"Both Active", "Both Idle"}},
      {0, 1, {"Both Active", "One Active"}},
      {0, 0, {"Both Active", "Both Idle", "One Active", "One Idle"}},
  };
  // Both boxes start ticked, so the screen opens on the narrowest list.
  EXPECT_EQ(screen.chkboth.value(), 1);
  EXPECT_EQ(screen.chkactive.value(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.both) + "," + std::to_string(c.active));
    // Each box change refills the list by itself, selects its first entry and shows that team, as
    // the loop checks.
    screen.chkboth.set_value(c.both);
    screen.chkactive.set_value(c.active);
    EXPECT_EQ(entries(screen.lstteams), c.listed);
    EXPECT_EQ(screen.lstteams.list_index(), 0);
    EXPECT_EQ(screen.lblname.caption(), c.listed.front());
  }
  screen.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmTagTeams>());
  EXPECT_TRUE(main_->visible());
  // Leaving the screen closes every file it opened.
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(TagTeamsTest, ATeamShowsItsMembersExperienceFinisherAndFlag) {
  workers_ = {member(1, "Ash Cole"), member(2, "Bo Kemp")};
  // Iron Pair names worker 2 first, so Bo Kemp is its first member; Ghost Pair's worker 99 has no
  // record and shows as Vacant.
  teams_ = {team("Iron Pair", 2, 1, 7, -1, "Spike Slam"), team("Ghost Pair", 1, 99, 0, 0, "None")};
  frmTagTeams& screen = open_tag_teams();
  // Experience is shown with a leading space, 7 as " 7".
  EXPECT_EQ(shown(screen), (std::vector<std::string>{"Iron Pair", "Bo Kemp", "Ash Cole", " 7", "Spike Slam"}));
  EXPECT_EQ(screen.chkactive2.value(), 1);
  EXPECT_TRUE(screen.cmdchangename.visible());
  EXPECT_TRUE(screen.cmdsplit.enabled());
  // Ghost Pair is idle and holds only one of the player's workers, so both filters must be cleared
  // before it can be picked.
  screen.chkboth.set_value(0);
  screen.chkactive.set_value(0);
  pick(screen.lstteams, "Ghost Pair");
  EXPECT_EQ(shown(screen), (std::vector<std::string>{"Ghost Pair", "Ash Cole", "Vacant", " 0", "None"}));
  EXPECT_EQ(screen.chkactive2.value(), 0);
  // Showing the flag wrote nothing.
  EXPECT_EQ(stored(), teams_);
}

TEST_F(TagTeamsTest, WithoutTeamsNothingIsShown) {
  // The only team is abc's, so the ticked Both box lists nothing at all.
  workers_ = {member(1, "Ash Cole"), member(3, "Rival One", abc), member(4, "Rival Two", abc)};
  teams_ = {team("Their Pair", 3, 4)};
  frmTagTeams& screen = open_tag_teams();
  EXPECT_EQ(screen.lstteams.list_count(), 0);
  expect_nothing_shown(screen);
}

TEST_F(TagTeamsTest, BothPicturesGiveTheTallRowsAnyMissingOneTheCompactRows) {
  // The files on disk differ in letter case from the records' picture names; Ash.jpg still finds
  // ash.jpg and bo.jpg finds BO.JPG.
  game_.make_file("pics/ash.jpg");
  game_.make_file("pics/BO.JPG");
  WrestlerRecord ash = member(1, "Ash Cole");
  ash.picture = fixed_text("Ash.jpg", 20);
  WrestlerRecord bo = member(2, "Bo Kemp");
  bo.picture = fixed_text("bo.jpg", 20);
  WrestlerRecord cy = member(3, "Cy Dunn");
  // A picture of None counts as absent, as does gone.jpg, which has no file.
  cy.picture = fixed_text("None", 20);
  WrestlerRecord di = member(4, "Di Fenn");
  di.picture = fixed_text("gone.jpg", 20);
  workers_ = {ash, bo, cy, di};
  // Only A Both has both pictures found; each other team lacks one.
  teams_ = {team("A Both", 1, 2), team("B First Only", 1, 3), team("C Second Only", 3, 2), team("D Missing File", 2, 4)};
  frmTagTeams& screen = open_tag_teams();
  struct Case {
    std::string name;
    bool tall;
  };
  // Starting compact, going tall and back again checks that the rows move both ways and the
  // pictures hide again.
  for (const Case& c : {Case{"B First Only", false}, Case{"A Both", true}, Case{"C Second Only", false},
                        Case{"D Missing File", false}}) {
    SCOPED_TRACE(c.name);
    pick(screen.lstteams, c.name);
    const tag_teams::Rows& rows = c.tall ? tag_teams::tall_rows : tag_teams::compact_rows;
    EXPECT_EQ(screen.imgpic1.visible(), c.tall);
    EXPECT_EQ(screen.imgpic2.visible(), c.tall);
    // Experience, finisher and active rows all sit at the heights the chosen Rows table gives.
    for (const forms::Control* row : {&screen.lblexp, &screen.txtexp}) EXPECT_EQ(row->top(), rows.experience);
    for (const forms::Control* row :
         std::initializer_list<const forms::Control*>{&screen.lblfinisher, &screen.txtfinisher, &screen.cmdchangefin})
      EXPECT_EQ(row->top(), rows.finisher) << row->name();
    EXPECT_EQ(screen.chkactive2.top(), rows.active);
  }
  pick(screen.lstteams, "A Both");
  // The picture shown is the file as named on disk, not as the record spells it.
  EXPECT_EQ(std::filesystem::path(screen.imgpic2.picture()).filename(), "BO.JPG");
}

// ---- The active flag ----------------------------------------------------------------

TEST_F(TagTeamsTest, TheActiveBoxRewritesOnlyTheShownTeamsFlagAndTheListKeepsIt) {
  workers_ = {member(1, "Ash Cole"), member(2, "Bo Kemp")};
  // Both teams are the player's and active; only the shown first one may change.
  teams_ = {team("Iron Pair", 1, 2), team("Zinc Pair", 2, 1)};
  frmTagTeams& screen = open_tag_teams();
  // Clearing the flag writes at once, setting active to 0 in the first record only.
  screen.chkactive2.click();
  std::vector<TeamRecord> expected = teams_;
  expected[0].active = 0;
  EXPECT_EQ(stored(), expected);
  // Though Active is still ticked, the list is not refilled, so the now idle team stays listed.
  EXPECT_EQ(entries(screen.lstteams), (std::vector<std::string>{"Iron Pair", "Zinc Pair"}));
  // A second click writes -1 back, leaving the file as it started.
  screen.chkactive2.click();
  EXPECT_EQ(stored(), teams_);
}

// A flag that could not be stored, at whichever disk call, leaves the box
// showing the team as its record has it.
TEST_F(TagTeamsTest, AFlagThatCannotBeWrittenLeavesTheBoxAsTheRecordIs) {
  keep_errors();
  workers_ = {member(1, "Ash Cole"), member(2, "Bo Kemp")};
  teams_ = {team("Iron Pair", 1, 2)};
  // Puts each try back at a fresh start: no forms, no running day, no journal from the last try
  // and player_fed_id restored, then opens the screen again from freshly written files.
  const auto reset = [&] {
    forms::unload_all();
    forget_running_day();
    // A change committed by the last try whose files were not all written
    // waits in its journal: gone with the rest of that try.
    for (const char* name : {"s1.journal", "s1.journal.new"}) std::filesystem::remove(game_.path() / name);
    player_fed_id = player;
    open_tag_teams();
  };
  const auto flip = [] { forms::instance<frmTagTeams>().chkactive2.click(); };
  // The number of disk calls one click makes after a reset; each of them is then failed in turn.
  const long calls = disk_faults::calls_of(reset, flip);
  ASSERT_GT(calls, 0);
  for (long at = 1; at <= calls; ++at) {
    SCOPED_TRACE("EIO at disk call " + std::to_string(at) + " of " + std::to_string(calls));
    reset();
    // The at-th disk call of the click fails with EIO.
    inject_disk_fault({.at = at, .error = EIO, .stop = false});
    flip();
    clear_disk_fault();
    // The record as the slot loads: a change committed before the failure
    // counts, even when its files wait for the next change to be written.
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(read_file_as_loaded(data_folder, "teams.dat", bytes));
    // The active field of the first record decides: -1 must show a ticked box, anything else a
    // clear one.
    const int16_t active = decode_stored_record<TeamRecord>(bytes).active;
    EXPECT_EQ(forms::instance<frmTagTeams>().chkactive2.value(), active == -1 ? 1 : 0);
  }
  forms::unload_all();
  errors_.clear();
}

// ---- Splitting ------------------------------------------------------------------

TEST_F(TagTeamsTest, ASplitCostsAClosePairMoraleAndAHatefulPairNothing) {
  // Morale starts at 10 and 50 for the friends and 40 each for the foes, so a loss of 15 floors
  // Ash at 0.
  workers_ = {member(1, "Ash Cole", player, 10), member(2, "Bo Kemp", player, 50), member(3, "Cy Dunn", player, 40),
              member(4, "Di Fenn", player, 40)};
  teams_ = {team("Friends", 1, 2), team("Foes", 3, 4)};
  relations_ = {relation(2, 1, relationship_kind::friendship), relation(3, 4, relationship_kind::hate)};
  frmTagTeams& screen = open_tag_teams();
  pick(screen.lstteams, "Friends");
  // Answering No to the Split? question leaves both teams stored.
  dialogs_.answer_next(Answer::no);
  screen.cmdsplit.click();
  EXPECT_EQ(dialogs_.shown().back().text, "Split Friends up?");
  EXPECT_EQ(dialogs_.shown().back().title, "Split?");
  EXPECT_EQ(stored().size(), 2U);
  dialogs_.answer_next(Answer::yes);
  screen.cmdsplit.click();
  // The friends lose 15 each: 10 falls to 0 rather than -5, and 50 to 35; the hateful pair is
  // untouched.
  EXPECT_EQ(morale(), (std::vector<int16_t>{0, 35, 40, 40}));
  EXPECT_EQ(stored(), (std::vector<TeamRecord>{teams_[1]}));
  EXPECT_EQ(entries(screen.lstteams), (std::vector<std::string>{"Foes"}));
  // After the split the list is refilled and its first team shown.
  EXPECT_EQ(screen.lblname.caption(), "Foes");

  dialogs_.answer_next(Answer::yes);
  screen.cmdsplit.click();
  // Splitting the hateful pair costs nothing and leaves no team, so the empty screen shows.
  EXPECT_EQ(morale(), (std::vector<int16_t>{0, 35, 40, 40}));
  EXPECT_TRUE(stored().empty());
  expect_nothing_shown(screen);
}

// Two teams of one name: the split takes the one shown (the first) alone,
// and the rest keep their order.
TEST_F(TagTeamsTest, ASplitRemovesOnlyTheShownTeamOfTwoWithOneNameAndAStaleTwin) {
  workers_ = {member(1, "Ash Cole", player, 30), member(2, "Bo Kemp", player, 30), member(3, "Cy Dunn", player, 30),
              member(4, "Di Fenn", player, 30)};
  // Two teams named Twins: 1 and 2 are in love, 3 and 4 loyal; picking Twins gets the 1–2 one,
  // listed first.
  teams_ = {team("Alpha", 3, 4), team("Twins", 1, 2), team("Beta", 1, 3), team("Twins", 3, 4)};
  relations_ = {relation(1, 2, relationship_kind::love), relation(3, 4, relationship_kind::loyalty)};
  frmTagTeams& screen = open_tag_teams();
  // A teams.tmp left in the data folder must be gone once the split is saved.
  const std::filesystem::path stale = data_path("teams.tmp");
  { std::ofstream(stale) << "left over from a crash"; }
  pick(screen.lstteams, "Twins");
  EXPECT_EQ(screen.lblmember1.caption(), "Ash Cole");
  dialogs_.answer_next(Answer::yes);
  screen.cmdsplit.click();
  EXPECT_EQ(stored(), (std::vector<TeamRecord>{teams_[0], teams_[2], teams_[3]}));
  // Love costs the split pair 15 each, 30 to 15; the other Twins' members keep their 30.
  EXPECT_EQ(morale(), (std::vector<int16_t>{15, 15, 30, 30}));
  EXPECT_FALSE(std::filesystem::exists(stale));
  // The remaining teams are listed in name order with the first selected.
  EXPECT_EQ(entries(screen.lstteams), (std::vector<std::string>{"Alpha", "Beta", "Twins"}));
  EXPECT_EQ(screen.lstteams.list_index(), 0);
  EXPECT_EQ(screen.lblname.caption(), "Alpha");
}

// A fault at any disk call of a split leaves the team and its members'
// morale both as they were or both changed.
TEST_F(TagTeamsTest, ASplitIsSavedWhole) {
  keep_errors();
  workers_ = {member(1, "Ash Cole", player, 30), member(2, "Bo Kemp", player, 30)};
  teams_ = {team("Friends", 1, 2), team("Others", 2, 1)};
  relations_ = {relation(1, 2, relationship_kind::friendship)};
  // The two files a split changes, read from the slot folder.
  const std::filesystem::path slot = game_.path() / "s1";
  const auto state = [&] {
    const auto files = disk_faults::files_of(slot);
    return std::vector<std::string>{files.at("teams.dat"), files.at("wrestler.dat")};
  };
  // Besides what the active-flag reset clears, this one removes teams.tmp and rewrites the slot,
  // so every try starts from the same files.
  const auto reset = [&] {
    forms::unload_all();
    forget_running_day();
    for (const char* name : {"s1.journal", "s1.journal.new"}) std::filesystem::remove(game_.path() / name);
    std::filesystem::remove(slot / "teams.tmp");
    player_fed_id = player;
    write_slot();
    main_ = &forms::load<frmMainScreen>();
    main_->cmdtag.click();
  };
  // One clean run gives the before and after states; both files must differ, or the check below
  // would prove nothing.
  reset();
  const auto before = state();
  const auto split = [&] {
    dialogs_.answer_next(Answer::yes);
    forms::instance<frmTagTeams>().cmdsplit.click();
  };
  split();
  const auto after = state();
  ASSERT_NE(after[0], before[0]);
  ASSERT_NE(after[1], before[1]);
  // walk runs reset and split once with a fault at each disk call, then the check: an unfinished
  // day is rolled back first, and the two files must then be both as before or both as after.
  disk_faults::walk(reset, split, [&] {
    if (day_unfinished("s1/")) {
      EXPECT_TRUE(roll_back_day("s1/"));
    }
    const auto now = state();
    EXPECT_TRUE(now == before || now == after) << "half a split";
  });
  forms::unload_all();
  errors_.clear();
}

// ---- Forming a team ---------------------------------------------------------------

TEST_F(TagTeamsTest, TheNewTeamDialogOffersThePromotionsWorkersButItsManagers) {
  // A manager in the player's first slot is not offered.
  WrestlerRecord manager = member(2, "Mo Grant");
  manager.position = {card_position::manager, 0, 0};
  // Cy works for abc first and for the player second; the manager position sits in abc's slot
  // while the player's slot holds a development deal, so Cy is offered.
  WrestlerRecord second_slot = member(3, "Cy Dunn", abc);
  second_slot.employer = {abc, player, 0};
  second_slot.position = {card_position::manager, card_position::development_deal, 0};
  // Di's manager position is in the player's slot, so Di is not offered.
  WrestlerRecord managed_here = member(4, "Di Fenn", abc);
  managed_here.employer = {abc, player, 0};
  managed_here.position = {3, card_position::manager, 0};
  // A non-wrestler is offered; of these positions only manager shuts a worker out.
  WrestlerRecord talker = member(5, "Ed Voss");
  talker.position = {card_position::non_wrestler, 0, 0};
  workers_ = {member(1, "Zed Hart"), manager, second_slot, managed_here, talker, member(6, "Rival", abc)};
  frmAddTeam& dialog = add_team_dialog();
  EXPECT_EQ(dialog.caption(), "Tarnvale : Add Team");
  EXPECT_EQ(dialog.lbltitle.caption(), "Add Tag Team");
  // Offered workers are in name order, both lists alike, each starting on the first.
  const std::vector<std::string> offered{"Cy Dunn", "Ed Voss", "Zed Hart"};
  EXPECT_EQ(entries(dialog.lstwres1), offered);
  EXPECT_EQ(entries(dialog.lstwres2), offered);
  EXPECT_EQ(dialog.lstwres1.list_index(), 0);
  EXPECT_EQ(dialog.lstwres2.list_index(), 0);
  // The finisher box opens on its prompt, with None as the only other choice.
  EXPECT_EQ(dialog.cmbfinisher.text(), "Type Name Here");
  EXPECT_EQ(entries(dialog.cmbfinisher), (std::vector<std::string>{"Type Name Here", "None"}));
  // Back closes the dialog, gives the screen back and stores nothing.
  dialog.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmAddTeam>());
  EXPECT_TRUE(forms::instance<frmTagTeams>().enabled());
  EXPECT_TRUE(stored().empty());
}

TEST_F(TagTeamsTest, NewTeamsAreRefusedInTheOrderOfTheChecks) {
  workers_ = {member(1, "Ash Cole"), member(2, "Bo Kemp"), member(3, "Cy Dunn"), member(4, "Di Fenn")};
  // The pairs 1–2 and 3–4 are taken; the second team's 26-character name is stored as its first
  // 25.
  teams_ = {team("Iron Pair", 1, 2), team("The Longest Named Tag Team", 3, 4)};
  frmAddTeam& dialog = add_team_dialog();
  // Straight after opening: no name, both lists on the same worker.
  dialogs_.answer_next(Answer::ok);
  // With both lists on their first entry the same worker is picked twice, which is refused before
  // the blank name.
  dialog.cmdadd.click();
  expect_refused(same_twice);
  struct Case {
    std::string name, first, second, refusal;
  };
  // The checks run: same worker twice, pair already a team in either order, blank or spaces-only
  // name, then name taken after trimming; each case fails the earliest check that applies.
  const Case cases[] = {
      {"", "Ash Cole", "Ash Cole", same_twice},
      {"Iron Pair", "Ash Cole", "Ash Cole", same_twice},
      {"", "Ash Cole", "Cy Dunn", blank_name},
      {"   ", "Ash Cole", "Cy Dunn", blank_name},
      // The first team fails on its pair as well as the blank name: the pair is named.
      {"", "Bo Kemp", "Ash Cole", pair_taken},
      {"New Pair", "Bo Kemp", "Ash Cole", pair_taken},
      {"New Pair", "Di Fenn", "Cy Dunn", pair_taken},
      {"  Iron Pair ", "Ash Cole", "Cy Dunn", name_taken},
      // Compared as it would be stored: its first 25 characters are the second team's name.
      {"The Longest Named Tag Team Ever", "Ash Cole", "Cy Dunn", name_taken},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.name + "' " + c.first + " and " + c.second);
    dialogs_.answer_next(Answer::ok);
    add(dialog, c.name, c.first, c.second);
    expect_refused(c.refusal);
    // No refusal writes to teams.dat.
    EXPECT_EQ(stored(), teams_);
  }
}

TEST_F(TagTeamsTest, ANewTeamIsStoredActiveWithoutExperienceAndListedAtOnce) {
  // Workers 1 and 3 share the name Ash Cole; Cy works for abc, so Zinc Pair holds one of the
  // player's workers and the ticked Both box hides it.
  workers_ = {member(1, "Ash Cole"), member(2, "Bo Kemp"), member(3, "Ash Cole"), member(4, "Cy Dunn", abc)};
  teams_ = {team("Zinc Pair", 1, 4)};
  frmAddTeam& dialog = add_team_dialog();
  frmTagTeams& screen = forms::instance<frmTagTeams>();
  EXPECT_TRUE(screen.lstteams.list_count() == 0);
  // Letter case makes another name; the box holds 25 characters, stored trimmed.
  add(dialog, "  zinc pair and the rest of them ", "Bo Kemp", "Ash Cole");
  EXPECT_TRUE(dialogs_.shown().empty());
  EXPECT_FALSE(forms::is_loaded<frmAddTeam>());
  EXPECT_TRUE(screen.enabled());
  // The 33 typed characters are cut to 25, two spaces and "zinc pair and the rest ", then trimmed
  // to "zinc pair and the rest"; it differs from Zinc Pair only in letter case, so no clash.
  ASSERT_EQ(stored().size(), 2U);
  // Of two workers of one name, the first in the file is the member.
  EXPECT_EQ(stored()[1], team("zinc pair and the rest", 2, 1, 0, -1, "None"));
  // The new team holds two of the player's workers, so it shows under the default filters,
  // selected, with finisher None.
  EXPECT_EQ(entries(screen.lstteams), (std::vector<std::string>{"zinc pair and the rest"}));
  EXPECT_EQ(screen.txtfinisher.caption(), "None");
  // No relationship joins the pair, so morale stays 50.
  EXPECT_EQ(morale(), (std::vector<int16_t>{50, 50, 50, 50}));
}

TEST_F(TagTeamsTest, TheFinisherLeftAsPromptedOrEmptyIsStoredAsNoneAndATypedOneAsTyped) {
  workers_ = {member(1, "Ash Cole"), member(2, "Bo Kemp")};
  struct Case {
    std::string typed, stored;
  };
  // The prompt, empty, spaces-only and None all store None; anything else is stored trimmed.
  for (const Case& c : {Case{"Type Name Here", "None"}, Case{"", "None"}, Case{"  ", "None"}, Case{"None", "None"},
                        Case{" Twin Cutter ", "Twin Cutter"}}) {
    SCOPED_TRACE("'" + c.typed + "'");
    teams_.clear();
    frmAddTeam& dialog = add_team_dialog();
    dialog.cmbfinisher.set_text(c.typed);
    add(dialog, "Pair", "Ash Cole", "Bo Kemp");
    ASSERT_EQ(stored().size(), 1U);
    EXPECT_EQ(stored()[0].finisher, fixed_text(c.stored, 25));
    // Each case starts again from an empty teams file and fresh forms.
    forms::unload_all();
  }
}

TEST_F(TagTeamsTest, RelationshipsMoveTheNewTeamsMorale) {
  struct Case {
    int16_t kind;
    int16_t morale1, morale2;
    std::vector<Answer> answers;
    bool stored;
    int16_t after1, after2;
  };
  // Friendship, blood relative, love and loyalty give each member 10 morale, capped at 100 (95 to
  // 100, 40 to 50); dislike and hate cost 20, floored at 0 (15 to 0, 60 to 40), and first ask
  // whether to go on.
  const Case cases[] = {
      {relationship_kind::friendship, 95, 40, {}, true, 100, 50},
      {relationship_kind::blood_relative, 100, 0, {}, true, 100, 10},
      {relationship_kind::love, 20, 20, {}, true, 30, 30},
      {relationship_kind::loyalty, 20, 20, {}, true, 30, 30},
      {relationship_kind::dislike, 15, 60, {Answer::ok, Answer::yes}, true, 0, 40},
      {relationship_kind::hate, 30, 30, {Answer::ok, Answer::yes}, true, 10, 10},
      {relationship_kind::hate, 30, 30, {Answer::ok, Answer::no}, false, 30, 30},
      {relationship_kind::dislike, 30, 30, {Answer::ok, Answer::no}, false, 30, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " from " + std::to_string(c.morale1));
    // Cy's 70 shows that a relationship naming only one member of the pair moves no one.
    workers_ = {member(1, "Ash Cole", player, c.morale1), member(2, "Bo Kemp", player, c.morale2),
                member(3, "Cy Dunn", player, 70)};
    // Only the first relationship between the pair counts.
    relations_ = {relation(3, 1, relationship_kind::hate), relation(2, 1, c.kind),
                  relation(1, 2, relationship_kind::hate)};
    teams_.clear();
    frmAddTeam& dialog = add_team_dialog();
    // Counting from here isolates the boxes this add shows.
    const std::size_t seen = dialogs_.shown().size();
    for (Answer a : c.answers) dialogs_.answer_next(a);
    add(dialog, "Pair", "Ash Cole", "Bo Kemp");
    // Every queued answer was used, so exactly the planned boxes came.
    EXPECT_EQ(dialogs_.remaining(), 0U);
    ASSERT_EQ(dialogs_.shown().size(), seen + c.answers.size());
    // A complaint comes first, then a Yes/No question whose answer decides the team.
    if (!c.answers.empty()) {
      const auto& complaint = dialogs_.shown()[seen];
      const auto& question = dialogs_.shown()[seen + 1];
      EXPECT_EQ(complaint.text, "'We don't think this is a good idea, neither of us wants to team together.'");
      EXPECT_EQ(complaint.title, "Complaint");
      EXPECT_EQ(complaint.icon, forms::Icon::critical);
      EXPECT_EQ(question.text, "Continue anyway?");
      EXPECT_EQ(question.title, "Continue?");
      EXPECT_EQ(question.buttons, forms::Buttons::yes_no);
    }
    EXPECT_EQ(stored().size(), c.stored ? 1U : 0U);
    // A refused team leaves the dialog open; a stored one closes it.
    EXPECT_EQ(forms::is_loaded<frmAddTeam>(), !c.stored);
    EXPECT_EQ(morale(), (std::vector<int16_t>{c.after1, c.after2, 70}));
    forms::unload_all();
  }
}

// A fault at any disk call leaves both the new team and its members' morale
// as they were, or both stored.
TEST_F(TagTeamsTest, ANewTeamAndItsMoraleAreSavedTogether) {
  keep_errors();
  // Friendship moves both from 30 to 40, so both files change.
  workers_ = {member(1, "Ash Cole", player, 30), member(2, "Bo Kemp", player, 30)};
  relations_ = {relation(1, 2, relationship_kind::friendship)};
  const std::filesystem::path slot = game_.path() / "s1";
  const auto state = [&] {
    const auto files = disk_faults::files_of(slot);
    return std::vector<std::string>{files.at("teams.dat"), files.at("wrestler.dat")};
  };
  const auto reset = [&] {
    forms::unload_all();
    forget_running_day();
    for (const char* name : {"s1.journal", "s1.journal.new"}) std::filesystem::remove(game_.path() / name);
    player_fed_id = player;
    write_slot();
    main_ = &forms::load<frmMainScreen>();
    main_->cmdtag.click();
    // reset ends with the add dialog open, ready for form_team.
    forms::instance<frmTagTeams>().cmdadd.click();
  };
  const auto form_team = [&] { add(forms::instance<frmAddTeam>(), "Pair", "Ash Cole", "Bo Kemp"); };
  reset();
  const auto before = state();
  form_team();
  const auto after = state();
  ASSERT_NE(after[0], before[0]);
  ASSERT_NE(after[1], before[1]);
  // As with the split: after a fault at any disk call and a rollback of an unfinished day, the
  // team and morale files are both before or both after.
  disk_faults::walk(reset, form_team, [&] {
    if (day_unfinished("s1/")) {
      EXPECT_TRUE(roll_back_day("s1/"));
    }
    const auto now = state();
    EXPECT_TRUE(now == before || now == after) << "half a new team";
  });
  forms::unload_all();
  errors_.clear();
}

// The commentary names the team formed here, and its finisher only when the
// player gave it one.
TEST_F(TagTeamsTest, TheCommentaryNamesANewTeamAndNeverItsUntouchedFinisher) {
  workers_ = {member(1, "Ash Cole"), member(2, "Bo Kemp")};
  frmAddTeam& dialog = add_team_dialog();
  add(dialog, "Night Shift", "Bo Kemp", "Ash Cole");
  // The commentary reads from the file opened under wres_stem, which is closed again at the end.
  ASSERT_TRUE(open_file(wres_stem));
  EXPECT_EQ(team_name(1, 2), "Night Shift");
  // team_finisher_or_none gives None for a team formed without a finisher.
  EXPECT_EQ(team_finisher_or_none(1, 2), "None");
  // With the seed fixed, team_finisher draws a move for a team without one; the draw here is
  // neither the prompt nor None.
  seed_random(4);
  const std::string drawn = team_finisher(1, 2);
  EXPECT_NE(drawn, "Type Name Here");
  EXPECT_NE(drawn, "None");
  close_file(wres_stem);
}

// ---- Name and finisher --------------------------------------------------------------

TEST_F(TagTeamsTest, RenamingRefusesTakenAndBlankNamesWithTheReasonAndStoresTheRest) {
  workers_ = {member(1, "Ash Cole"), member(2, "Bo Kemp"), member(3, "Cy Dunn")};
  // File order is Other Pair, Iron Pair, Bronze Pair.
  teams_ = {team("Other Pair", 3, 1), team("Iron Pair", 1, 2), team("Bronze Pair", 2, 3)};
  frmTagTeams& screen = open_tag_teams();
  pick(screen.lstteams, "Iron Pair");
  screen.cmdchangename.click();
  ASSERT_TRUE(forms::is_loaded<frmTagName>());
  frmTagName& dialog = forms::instance<frmTagName>();
  EXPECT_EQ(dialog.caption(), "Tarnvale : Tag Name");
  EXPECT_EQ(dialog.lblinput.caption(), "Please Enter A Team Name");
  // The dialog opens on the team's current name.
  EXPECT_EQ(dialog.txtname.text(), "Iron Pair");
  EXPECT_FALSE(screen.enabled());
  struct Case {
    std::string typed, refusal;
  };
  // The team's own unchanged name counts as taken; names are trimmed before the check, and blank
  // ones are refused.
  for (const Case& c : {Case{"Iron Pair", name_taken}, Case{" Other Pair ", name_taken}, Case{"", blank_name},
                        Case{"   ", blank_name}}) {
    SCOPED_TRACE("'" + c.typed + "'");
    dialogs_.answer_next(Answer::ok);
    dialog.txtname.set_text(c.typed);
    dialog.cmddone.click();
    EXPECT_EQ(dialogs_.shown().back().text, c.refusal);
    EXPECT_EQ(dialogs_.shown().back().title, "Error!");
    ASSERT_TRUE(forms::is_loaded<frmTagName>());
    EXPECT_EQ(stored(), teams_);
  }
  // A change of letter case alone is a new name; a long one is cut.
  dialog.txtname.set_text("iron pair of the northern hills");
  dialog.cmddone.click();
  EXPECT_FALSE(forms::is_loaded<frmTagName>());
  EXPECT_TRUE(screen.enabled());
  std::vector<TeamRecord> expected = teams_;
  // Cut to 25: "iron pair of the northern" is exactly 25 characters.
  expected[1].name = fixed_text("iron pair of the northern", 25);
  EXPECT_EQ(stored(), expected);
  // The list is refilled in name order ignoring letter case, so iron sits between Bronze and
  // Other, and the renamed team stays selected at index 1.
  EXPECT_EQ(entries(screen.lstteams),
            (std::vector<std::string>{"Bronze Pair", "iron pair of the northern", "Other Pair"}));
  EXPECT_EQ(screen.lstteams.list_index(), 1);
  EXPECT_EQ(screen.lblname.caption(), "iron pair of the northern");
  EXPECT_EQ(screen.lblmember1.caption(), "Ash Cole");
  // Renaming closes every file it opened.
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(TagTeamsTest, BackFromTheRenameStoresNothing) {
  workers_ = {member(1, "Ash Cole"), member(2, "Bo Kemp")};
  teams_ = {team("Iron Pair", 1, 2)};
  frmTagTeams& screen = open_tag_teams();
  screen.cmdchangename.click();
  // Text typed before Back is dropped.
  forms::instance<frmTagName>().txtname.set_text("Steel Pair");
  forms::instance<frmTagName>().cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmTagName>());
  EXPECT_TRUE(screen.enabled());
  EXPECT_EQ(stored(), teams_);
  EXPECT_EQ(screen.lblname.caption(), "Iron Pair");
}

TEST_F(TagTeamsTest, TheFinisherLabelFollowsTheFinisherDialog) {
  workers_ = {member(1, "Ash Cole"), member(2, "Bo Kemp")};
  // Iron Pair's finisher is stored with leading spaces; the dialog opens on whatever the label
  // shows.
  teams_ = {team("Bronze Pair", 2, 1, 3, -1, "Old Move"), team("Iron Pair", 1, 2, 3, -1, "  Spike Slam")};
  frmTagTeams& screen = open_tag_teams();
  pick(screen.lstteams, "Iron Pair");
  struct Case {
    std::string typed, stored;
  };
  // Typed text is stored trimmed; empty or the prompt becomes None. Each round reopens the dialog
  // on the finisher the last round stored.
  for (const Case& c : {Case{" Twin Cutter ", "Twin Cutter"}, Case{"", "None"}, Case{"Type Name Here", "None"}}) {
    SCOPED_TRACE("'" + c.typed + "'");
    screen.cmdchangefin.click();
    ASSERT_TRUE(forms::is_loaded<frmTagFinisher>());
    frmTagFinisher& dialog = forms::instance<frmTagFinisher>();
    EXPECT_EQ(dialog.caption(), "Tarnvale : Tag Finisher");
    EXPECT_EQ(dialog.lblinput.caption(), "Please Enter A Finisher Name");
    EXPECT_EQ(dialog.txtname.text(), screen.txtfinisher.caption());
    dialog.txtname.set_text(c.typed);
    dialog.cmddone.click();
    EXPECT_FALSE(forms::is_loaded<frmTagFinisher>());
    EXPECT_TRUE(screen.enabled());
    EXPECT_EQ(screen.txtfinisher.caption(), c.stored);
    EXPECT_EQ(stored()[1].finisher, fixed_text(c.stored, 25));
    // Bronze Pair, first in the file, is never touched.
    EXPECT_EQ(stored()[0], teams_[0]);
  }
}

// ---- Other promotions' teams --------------------------------------------------------

class OtherTagTest : public TagTeamsTest {
 protected:
  frmOtherTag& open_other() {
    // Two workers each for the player and for no one (employer 0), one each for abc and def.
    workers_ = {member(1, "Ash Cole"), member(2, "Bo Kemp"), member(3, "Rival One", abc),
                member(4, "Rival Two", def), member(5, "Free One", 0), member(6, "Free Two", 0)};
    frmTagTeams& screen = open_tag_teams();
    // The Other button disables the tag screen while its dialog is open.
    screen.cmdother.click();
    EXPECT_TRUE(forms::is_loaded<frmOtherTag>());
    EXPECT_FALSE(screen.enabled());
    return forms::instance<frmOtherTag>();
  }
};

TEST_F(OtherTagTest, OnlyTeamsWithoutThePlayersWorkersAreListedByExperienceAndFlag) {
  // Mine and Half Mine hold the player's workers and never show; Idle Rivals is inactive; the rest
  // span experience 0 to 100.
  teams_ = {team("Mine", 1, 2, 50), team("Half Mine", 3, 2, 50), team("Rivals", 3, 4, 40),
            team("Free Agents", 5, 6, 60), team("Idle Rivals", 4, 3, 70, 0), team("Low", 5, 3, 0),
            team("High", 6, 4, 100)};
  frmOtherTag& other = open_other();
  EXPECT_EQ(other.caption(), "Tarnvale : Other Tag Teams");
  EXPECT_EQ(other.lbltitle.caption(), "Other Tag Teams");
  // The bars start at 0 and 100; their captions carry the number after two spaces.
  EXPECT_EQ(other.lblmin.caption(), "Minimum Experience :  0");
  EXPECT_EQ(other.lblmax.caption(), "Maximum Experience :  100");
  EXPECT_EQ(other.chkactive.value(), 1);
  // Listed in name order, the first shown: Free Agents, experience 60.
  EXPECT_EQ(entries(other.lstother), (std::vector<std::string>{"Free Agents", "High", "Low", "Rivals"}));
  EXPECT_EQ(other.lblname.caption(), "Free Agents");
  EXPECT_EQ(other.lblmember1.caption(), "Free One");
  EXPECT_EQ(other.txtexp.caption(), " 60");
  struct Case {
    int min, max, active;
    std::vector<std::string> listed;
  };
  // Bounds are inclusive: 40 to 60 keeps 40 and 60, 41 to 59 keeps nothing, and a minimum above
  // the maximum lists nothing.
  const Case cases[] = {
      {40, 60, 1, {"Free Agents", "Rivals"}},
      {41, 59, 1, {}},
      {60, 40, 1, {}},
      {0, 0, 1, {"Low"}},
      {100, 100, 1, {"High"}},
      {40, 70, 0, {"Free Agents", "Idle Rivals", "Rivals"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.min) + " to " + std::to_string(c.max));
    other.hsmin.set_value(c.min);
    other.hsmax.set_value(c.max);
    EXPECT_EQ(other.lblmin.caption(), "Minimum Experience :  " + std::to_string(c.min));
    EXPECT_EQ(other.lblmax.caption(), "Maximum Experience :  " + std::to_string(c.max));
    // Changing the Active box refills the list by itself; when it already has the wanted value
    // Search must be pressed, since moving the bars alone does not refill.
    if (other.chkactive.value() != c.active) {
      other.chkactive.set_value(c.active);
    } else {
      other.cmdsearch.click();
    }
    EXPECT_EQ(entries(other.lstother), c.listed);
  }
  other.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmOtherTag>());
  EXPECT_TRUE(forms::instance<frmTagTeams>().enabled());
}

TEST_F(OtherTagTest, TheBarsAloneChangeOnlyTheirCaptionsAndARefillKeepsTheTeamShown) {
  teams_ = {team("Rivals", 3, 4, 40), team("Free Agents", 5, 6, 60)};
  frmOtherTag& other = open_other();
  // Moving a bar updates only its caption; the list still holds Rivals at 40.
  other.hsmin.set_value(50);
  EXPECT_EQ(entries(other.lstother), (std::vector<std::string>{"Free Agents", "Rivals"}));
  pick(other.lstother, "Rivals");
  other.cmdsearch.click();
  // Search applies the minimum of 50 and drops Rivals, but the refill leaves the team shown as it
  // was.
  EXPECT_EQ(entries(other.lstother), (std::vector<std::string>{"Free Agents"}));
  EXPECT_EQ(other.lblname.caption(), "Rivals");
}

TEST_F(OtherTagTest, NoOtherTeamsShowsNothing) {
  teams_ = {team("Mine", 1, 2, 50), team("Half Mine", 3, 2, 50)};
  frmOtherTag& other = open_other();
  // Only the player's teams exist, so the list and the shown team are empty.
  EXPECT_EQ(other.lstother.list_count(), 0);
  EXPECT_EQ(other.lblname.caption(), "N\\A");
  EXPECT_EQ(other.lblmember1.caption(), "-");
  EXPECT_EQ(other.txtexp.caption(), "-");
  EXPECT_EQ(other.txtfinisher.caption(), "-");
  EXPECT_FALSE(other.imgpic1.visible());
  EXPECT_EQ(other.lblexp.top(), tag_teams::compact_rows.experience);
}

// ---- The writers and the cards --------------------------------------------------------

TEST_F(TagTeamsTest, TheWritersOfferTeamNamesOverTheScreen) {
  frmTagTeams& screen = open_tag_teams();
  // The writers dialog opens with name_ideas_for_teams set to 1, and the tag screen is disabled
  // until its Back.
  screen.cmdwriters.click();
  ASSERT_TRUE(forms::is_loaded<frmStableNames>());
  EXPECT_EQ(name_ideas_for_teams, 1);
  EXPECT_FALSE(screen.enabled());
  forms::instance<frmStableNames>().cmdback.click();
  EXPECT_TRUE(screen.enabled());
}

using TagTeamsFromCardsTest = CardSideScreenTest;

TEST_F(TagTeamsFromCardsTest, EachCardOpensTheScreenInItsPlaceAndGetsItBack) {
  dialogs_.answer_next(forms::Answer::ok);  // the event card warns of its missing commentary team
  frmBooking& tv = forms::load<frmBooking>();
  frmPPVBooking& event = forms::load<frmPPVBooking>();
  struct Case {
    forms::Form* card;
    forms::CommandButton* teams;
    int16_t code;
  };
  // The TV card opens the screen with code 1 and the event card with 2; each card hides while the
  // screen is up and shows again on Back.
  for (const Case& c : {Case{&tv, &tv.cmdteams, 1}, Case{&event, &event.cmdteams, 2}}) {
    SCOPED_TRACE(c.code);
    c.teams->click();
    ASSERT_TRUE(forms::is_loaded<frmTagTeams>());
    EXPECT_EQ(opened_from, c.code);
    EXPECT_FALSE(c.card->visible());
    forms::instance<frmTagTeams>().cmdback.click();
    EXPECT_FALSE(forms::is_loaded<frmTagTeams>());
    EXPECT_TRUE(c.card->visible());
  }
}

// ---- Pictures ---------------------------------------------------------------------

TEST_F(TagTeamsTest, ThePicturesOfTheScreens) {
  // Pictures are saved to the skinned folder with graphical buttons and the default skin; the
  // shipped pictures are copied in when present.
  const std::filesystem::path pictures = skinned_picture_folder(game_.path());
  graphical_buttons = flag_true;
  use_default_skin();
  const std::filesystem::path shipped_pics = std::filesystem::path(shipped_game_folder()) / "pics";
  if (std::filesystem::exists(shipped_pics)) {
    std::filesystem::copy(shipped_pics, game_.path() / "pics",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }
  WrestlerRecord ash = member(1, "Ash Cole");
  ash.picture = fixed_text("Unknown.jpg", 20);
  // Long names and a long finisher show how the labels hold long text.
  WrestlerRecord bo = member(2, "Bartholomew Kingsley-Dunn");
  bo.picture = fixed_text("Unknown.jpg", 20);
  workers_ = {ash, bo, member(3, "Rival One", abc), member(4, "Rival Two", abc)};
  teams_ = {team("The Long Named Brotherhood", 1, 2, 42, -1, "Double Spike Piledriver"), team("Other Pair", 3, 4, 20)};
  frmTagTeams& screen = open_tag_teams();
  EXPECT_TRUE(screen.save_picture((pictures / "frmTagTeams.png").string()));
  screen.cmdadd.click();
  EXPECT_TRUE(forms::instance<frmAddTeam>().save_picture((pictures / "frmAddTeam.png").string()));
  forms::instance<frmAddTeam>().cmdback.click();
  screen.cmdchangename.click();
  EXPECT_TRUE(forms::instance<frmTagName>().save_picture((pictures / "frmTagName.png").string()));
  forms::instance<frmTagName>().cmdback.click();
  screen.cmdchangefin.click();
  EXPECT_TRUE(forms::instance<frmTagFinisher>().save_picture((pictures / "frmTagFinisher.png").string()));
  forms::instance<frmTagFinisher>().cmdback.click();
  screen.cmdother.click();
  EXPECT_TRUE(forms::instance<frmOtherTag>().save_picture((pictures / "frmOtherTag.png").string()));
  forms::instance<frmOtherTag>().cmdback.click();
  // For the empty picture both filters are cleared and the teams file emptied on disk;
  // update_screen rereads it.
  screen.chkboth.set_value(0);
  screen.chkactive.set_value(0);
  teams_.clear();
  write_file("teams.dat", teams_);
  screen.update_screen();
  EXPECT_TRUE(screen.save_picture((pictures / "frmTagTeams-empty.png").string()));
}

}  // namespace test_tag_teams
