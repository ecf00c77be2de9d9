// The data editor's editors of the records that tie workers together: stables,
// tag teams, title belts, relationships and alter egos, each on the record
// editor frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "editor/frmEditAlterEgo.h"
#include "editor/frmEditBelt.h"
#include "editor/frmEditRelations.h"
#include "editor/frmEditStable.h"
#include "editor/frmEditTeam.h"
#include "editor/frmEditor.h"
#include "forms/forms.h"
#include "tests/support/editor_screens.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"

namespace test_grouping_editors {
using namespace core;
using forms::Answer;
using editor_screens::click_entry;
using editor_screens::entries_of;
using editor_screens::invalid;
using editor_screens::texts_of;

namespace {

// Builds an adult (age 30) worker of promotion `employer` with weight "H", on top of
// `basic_worker`. Age 30 clears the age limit that the belt lists apply, and "H" keeps the worker
// off the lightweight list until a test sets "L".
WrestlerRecord worker(int16_t id, const std::string& name, int16_t employer, int16_t over = 50) {
  WrestlerRecord w = basic_worker(id, name, employer);
  w.age = 30;
  w.over = over;
  w.weight = "H";
  return w;
}

// Shared fixture for every editor here. It writes two promotions and loads the main editor form,
// whose buttons open each grouping editor.
class GroupingEditorTest : public editor_screens::EditorDatabaseTest {
 protected:
  void SetUp() override {
    EditorDatabaseTest::SetUp();
    // Order matters: Harbor Wrestling (id 7) is the first record. An ownerless belt is given id 7
    // when shown, and that promotion's workers fill the stable lists.
    write_file("promos.dat", std::vector<PromotionRecord>{basic_promotion(7, "Harbor Wrestling", "HW"),
                                                          basic_promotion(3, "Apex Grappling", "AG")});
    forms::load<frmEditor>();
  }
};

// ---- Stables ---------------------------------------------------------------------

StableRecord stable(const std::string& name, int16_t fed, std::vector<int16_t> members, int16_t leader = 0) {
  // Starts from a fresh record so every member slot not set below keeps its free value. The names
  // are cut or padded to the 25-character field.
  StableRecord s = StableRecord::new_record();
  s.name = fixed_text(name, 25);
  s.fed_id = fed;
  s.leader = leader;
  // Fills slots from 0 upward in the order given. Callers pass no more ids than the record has
  // slots; the largest call here passes 20.
  for (std::size_t i = 0; i < members.size(); ++i) s.members[i] = members[i];
  return s;
}

class StableEditorTest : public GroupingEditorTest {
 protected:
  // Writes both files before clicking the button, because the editor reads them when it loads.
  // `EXPECT_TRUE` rather than an assert lets the failure be reported while still returning the
  // instance.
  frmEditStable& open(const std::vector<StableRecord>& stables, const std::vector<WrestlerRecord>& workers) {
    write_file("stables.dat", stables);
    write_file("wrestler.dat", workers);
    forms::instance<frmEditor>().cmdstable.click();
    EXPECT_TRUE(forms::is_loaded<frmEditStable>());
    return forms::instance<frmEditStable>();
  }
  // Workers 1 to n, named "Worker <id>", all employed by promotion 7, so all of them can be
  // offered for a stable of promotion 7.
  std::vector<WrestlerRecord> roster(int n) {
    std::vector<WrestlerRecord> workers;
    for (int16_t id = 1; id <= n; ++id) workers.push_back(worker(id, "Worker " + std::to_string(id), 7));
    return workers;
  }
};

// "Full House" holds workers 1 to 20. Worker 21 is refused as a twenty-first member with a "Sorry"
// box. Worker 4, already a member of that full stable, gets the duplicate message in a critical
// "Error" box instead of the full-stable one, so an existing member is reported as a duplicate
// even when the stable is full.
TEST_F(StableEditorTest, AddingRefusesAMemberTwiceAndATwentyFirst) {
  ScriptedDialogs dialogs;
  std::vector<int16_t> twenty;
  for (int16_t id = 1; id <= 20; ++id) twenty.push_back(id);
  frmEditStable& ed = open({stable("Full House", 7, twenty), stable("Small Crew", 7, {2})}, roster(21));
  EXPECT_EQ(ed.caption(), "Tarnvale : Edit Stable");
  ed.cmbadd.set_text("Worker 21");
  dialogs.answer_next(Answer::ok);
  ed.cmdadd.click();
  ed.cmbadd.set_text("Worker 4");
  dialogs.answer_next(Answer::ok);
  ed.cmdadd.click();
  EXPECT_EQ(texts_of(dialogs), (std::vector<std::string>{"Sorry, this stable has the maximum 20 members already.",
                                                          "This members is already in this stable."}));
  EXPECT_EQ(dialogs.shown()[0].title, "Sorry");
  EXPECT_EQ(dialogs.shown()[1].title, "Error");
  EXPECT_EQ(dialogs.shown()[1].icon, forms::Icon::critical);
  // Compared with a freshly built stable so that every slot, including any past the twentieth,
  // must be unchanged by both refused adds.
  EXPECT_EQ(read_file<StableRecord>("stables.dat")[0].members, stable("", 7, twenty).members);
}

// Added members go to the file at once, alone: a name typed meanwhile waits
// for the store and its check. Removals wait for the store.
TEST_F(StableEditorTest, AnAddedMemberReachesTheFileAloneAndARemovalWithTheNextStore) {
  // Workers 1 and 2 fill slots 0 and 1, so an added worker 4 must land in slot 2.
  ScriptedDialogs dialogs;
  frmEditStable& ed = open({stable("Night Shift", 7, {1, 2}), stable("Dawn Patrol", 7, {3})}, roster(4));
  // Each typed name would fail the store's check (blank, taken by "Dawn Patrol", or "None"). The
  // add still writes the member while the stored name stays "Night Shift", and no dialog appears
  // because no store runs.
  for (const char* typed : {"", "Dawn Patrol", "None"}) {
    SCOPED_TRACE(typed);
    ed.txtname.set_text(typed);
    ed.cmbadd.set_text("Worker 4");
    ed.cmdadd.click();
    const StableRecord stored = read_file<StableRecord>("stables.dat")[0];
    EXPECT_EQ(trim(stored.name), "Night Shift");
    EXPECT_EQ(stored.members[2], 4);
    // A removal only changes the list on screen; the file keeps 4 in slot 2 until the next store.
    ed.cmbremove.set_text("Worker 4");
    ed.cmdremove.click();
    EXPECT_EQ(read_file<StableRecord>("stables.dat")[0].members[2], 4) << "a removal waits for the store";
    EXPECT_EQ(entries_of(ed.lstmembers), (std::vector<std::string>{"Worker 1", "Worker 2"}));
  }
  // A valid name lets navigating store the record, which writes the removal and leaves slot 2 at
  // 0.
  ed.txtname.set_text("Night Shift");
  ed.cmdnext.click();
  EXPECT_EQ(read_file<StableRecord>("stables.dat")[0].members[2], 0);
  // gtest builds the streamed message only when the expectation fails, so `front()` is reached
  // only when the dialog list is not empty.
  EXPECT_TRUE(dialogs.shown().empty()) << texts_of(dialogs).front();
}

// Cases, traced: a stored leader who is still a member wins (2, over 90 from worker 1). A stored
// leader no longer a member gives way to the most over member (3 with 50 beats 1 with 40). A tie
// of 60 goes to the first member, 1. With nobody over, the first member, 2, is chosen. No members
// shows "None".
TEST_F(StableEditorTest, TheLeaderIsTheStoredMemberElseTheMostOverElseTheFirst) {
  struct Case {
    const char* name;
    std::vector<int16_t> members;
    int16_t leader;
    std::vector<int16_t> overs;  // of workers 1 to 4
    const char* shown;
  };
  const std::vector<Case> cases = {
      {"stored member", {1, 2, 3}, 2, {90, 10, 50, 0}, "Worker 2"},
      {"stored leader left", {1, 3}, 2, {40, 10, 50, 0}, "Worker 3"},
      {"no leader, a tie", {1, 2, 3}, 0, {60, 60, 10, 0}, "Worker 1"},
      {"nobody over", {2, 3}, 0, {0, 0, 0, 0}, "Worker 2"},
      {"no members", {}, 0, {0, 0, 0, 0}, "None"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDialogs dialogs;
    std::vector<WrestlerRecord> workers;
    // `overs` is indexed from 0 for worker ids 1 to 4.
    for (int16_t id = 1; id <= 4; ++id) workers.push_back(worker(id, "Worker " + std::to_string(id), 7, c.overs[id - 1]));
    frmEditStable& ed = open({stable("Night Shift", 7, c.members, c.leader)}, workers);
    EXPECT_EQ(ed.cmbleader.text(), c.shown);
    // The file holds one record, so moving to the last record just stores the current one, writing
    // back the leader that was shown.
    ed.cmdlast.click();
    // "Worker " is seven characters, so index 7 holds the single-digit id; for example "Worker
    // 3"[7] - '0' gives 3. "None" maps to the stored 0.
    const int16_t expected = std::string(c.shown) == "None" ? 0 : static_cast<int16_t>(c.shown[7] - '0');
    EXPECT_EQ(read_file<StableRecord>("stables.dat")[0].leader, expected);
    // Unloading makes the next case's `open` load a fresh form that rereads the rewritten files.
    forms::unload<frmEditStable>();
  }
}

// Free slots hold 0: a worker record with id 0 is never taken for a member,
// nor proposed as leader, however over he is.
TEST_F(StableEditorTest, AWorkerWithIdZeroIsNeverAMember) {
  // Worker 0 comes first in the file and is the most over, so only the rule that 0 marks a free
  // slot keeps him off the member list and the leader combo. Otherwise every empty slot of either
  // stable would match him.
  ScriptedDialogs dialogs;
  std::vector<WrestlerRecord> workers = roster(2);
  workers.insert(workers.begin(), worker(0, "Nameless Recruit", 7, 99));
  frmEditStable& ed = open({stable("Night Shift", 7, {2}), stable("Empty Hall", 7, {})}, workers);
  EXPECT_EQ(entries_of(ed.lstmembers), std::vector<std::string>{"Worker 2"});
  EXPECT_EQ(ed.cmbleader.text(), "Worker 2");
  // The remove combo offers the one real member, not the free slots.
  EXPECT_EQ(ed.cmbremove.list_count(), 1);
  // The first stable was stored with leader 0. Moving on stores the proposed leader 2, and the
  // next stable has no members at all.
  ed.cmdnext.click();
  EXPECT_EQ(read_file<StableRecord>("stables.dat")[0].leader, 2);
  EXPECT_TRUE(entries_of(ed.lstmembers).empty());
  EXPECT_EQ(ed.cmbleader.text(), "None");
  EXPECT_FALSE(ed.cmdremove.enabled());
  EXPECT_TRUE(dialogs.shown().empty()) << texts_of(dialogs).front();
}

// A promotion id no promotion has (a closed promotion's -1) is shown as none
// and kept; picking a promotion changes it.
TEST_F(StableEditorTest, AnUnknownPromotionIsNotRepointed) {
  ScriptedDialogs dialogs;
  // Every worker of `roster` belongs to promotion 7, so a stable of promotion -1 has nobody to
  // add.
  frmEditStable& ed = open({stable("Old Guard", -1, {1}), stable("Dawn Patrol", 3, {})}, roster(2));
  EXPECT_EQ(ed.cmbfed.text(), "");
  EXPECT_EQ(ed.cmbadd.text(), "Nobody available");
  EXPECT_FALSE(ed.cmdadd.enabled());
  // Storing keeps -1 because the blank promotion box was never changed. The second stable's
  // promotion 3 shows by name.
  ed.cmdnext.click();
  EXPECT_EQ(read_file<StableRecord>("stables.dat")[0].fed_id, -1);
  EXPECT_EQ(ed.cmbfed.text(), "Apex Grappling");
  // Picking Harbor Wrestling refills the add combo with promotion 7's workers. Moving to the first
  // record stores the second stable with id 7.
  ed.cmbfed.set_text("Harbor Wrestling");
  EXPECT_EQ(ed.cmbadd.text(), "Worker 1");
  ed.cmdfirst.click();
  EXPECT_EQ(read_file<StableRecord>("stables.dat")[1].fed_id, 7);
}

TEST_F(StableEditorTest, NamesNoneBlankAndTakenAreRefused) {
  ScriptedDialogs dialogs;
  // "Dawn Patrol" is the second record's name, so typing it on the first counts as taken.
  frmEditStable& ed = open({stable("Night Shift", 7, {}), stable("Dawn Patrol", 7, {})}, roster(1));
  for (const char* typed : {"None", "", "Dawn Patrol"}) {
    ed.txtname.set_text(typed);
    // Each refusal shows its message, answered OK, then the shared `invalid` prompt, answered no.
    // The messages arrive in the typed order.
    dialogs.answer_next(Answer::ok).answer_next(Answer::no);
    ed.cmdnext.click();
  }
  // Lower-case "none" passes, so the "None" check is case-sensitive; it is stored as typed.
  ed.txtname.set_text("none");
  ed.cmdnext.click();
  EXPECT_EQ(texts_of(dialogs),
            (std::vector<std::string>{"The name 'None' is not allowed!", invalid, "Blank names are not allowed!", invalid,
                                      "Stable name already exists!", invalid}));
  EXPECT_EQ(trim(read_file<StableRecord>("stables.dat")[0].name), "none");
}

// ---- Tag teams -------------------------------------------------------------------

TeamRecord team(const std::string& name, int16_t a, int16_t b) {
  // Experience 57 lets the display test check the padded caption " 57".
  TeamRecord t = TeamRecord::new_record();
  t.name = fixed_text(name, 25);
  t.wres1 = a;
  t.wres2 = b;
  t.experience = 57;
  return t;
}

class TeamEditorTest : public GroupingEditorTest {
 protected:
  // The default roster has four workers, alternating between promotions 7 and 3.
  frmEditTeam& open(const std::vector<TeamRecord>& teams,
                    const std::vector<WrestlerRecord>& workers = {worker(1, "Ash Corbin", 7), worker(2, "Bo Reyes", 3),
                                                                  worker(3, "Cal Dune", 7), worker(4, "Dex Ward", 3)}) {
    write_file("teams.dat", teams);
    write_file("wrestler.dat", workers);
    forms::instance<frmEditor>().cmdteam.click();
    EXPECT_TRUE(forms::is_loaded<frmEditTeam>());
    return forms::instance<frmEditTeam>();
  }
};

// Cases, traced against the teams Iron Pair (3, 4) and Odd Couple (1, 2): a new team left
// unchanged gets both partner messages and then the blank-name one. "Cal Dune" twice hides the
// taken-name message. Bo Reyes (2) with Ash Corbin (1) is Odd Couple reversed. On the first team,
// partners 1 and 2 repeat the last team's pair, and that message hides the blank name.
TEST_F(TeamEditorTest, TheCheckShowsUpToThreeMessagesInOrder) {
  struct Case {
    const char* name;
    const char* typed;
    const char* partner1;  // "" for no selection
    const char* partner2;
    std::vector<std::string> messages;
    bool on_new = true;  // else on the first team
  };
  const std::vector<Case> cases = {
      {"new team unchanged", "", "", "", {"Invalid partner #1!", "Invalid partner #2!", "Blank names are not allowed!"}},
      {"one partner", "Storm Front", "Ash Corbin", "", {"Invalid partner #2!"}},
      {"same worker twice wins", "Iron Pair", "Cal Dune", "Cal Dune", {"You have selected the same wrestler twice!"}},
      {"taken name", "Iron Pair", "Ash Corbin", "Cal Dune", {"Team name already exists!"}},
      {"reversed pair", "Storm Front", "Bo Reyes", "Ash Corbin", {"These two are already in a tag team together!"}},
      {"blank name, pair on the last record", "", "Ash Corbin", "Bo Reyes",
       {"These two are already in a tag team together!"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDialogs dialogs;
    // Two teams, so pressing New makes record 3 of 3.
    frmEditTeam& ed = open({team("Iron Pair", 3, 4), team("Odd Couple", 1, 2)});
    if (c.on_new) ed.cmdnew.click();
    ed.txtname.set_text(c.typed);
    if (*c.partner1) click_entry(ed.lstwres1, c.partner1);
    if (*c.partner2) click_entry(ed.lstwres2, c.partner2);
    // One OK per expected message, then no to the `invalid` prompt. The record counter checked
    // below shows that the editor stays on the record.
    for (std::size_t i = 0; i < c.messages.size(); ++i) dialogs.answer_next(Answer::ok);
    dialogs.answer_next(Answer::no);
    ed.cmdlast.click();
    std::vector<std::string> expected = c.messages;
    expected.push_back(invalid);
    EXPECT_EQ(texts_of(dialogs), expected);
    for (const auto& box : dialogs.shown()) {
      // The shared prompt's icon is not under test here.
      if (box.text == invalid) continue;
      // Only the partner warnings carry the warning icon.
      EXPECT_EQ(box.icon, box.text.starts_with("Invalid partner") ? forms::Icon::exclamation : forms::Icon::none)
          << box.text;
    }
    // The counter pads each number to two places; a refused store leaves the first team at " 1/
    // 2".
    EXPECT_EQ(ed.lblrecnum.caption(), c.on_new ? " 3/ 3" : " 1/ 2");
    forms::unload<frmEditTeam>();
  }
}

TEST_F(TeamEditorTest, ATeamShowsItsPartnersAndIsStoredBack) {
  ScriptedDialogs dialogs;
  // Partner 9 matches no worker, and an `active` of 1 is not the value the editor reads as ticked.
  TeamRecord odd = team("Odd Couple", 1, 9);
  odd.active = 1;
  odd.finisher = fixed_text("Double Drop", 25);
  frmEditTeam& ed = open({team("Iron Pair", 3, 4), odd});
  EXPECT_EQ(ed.txtexp.caption(), " 57");
  EXPECT_EQ(ed.txtname.text(), "Iron Pair") << "shown trimmed";
  EXPECT_EQ(trim(ed.lstwres1.text()), "Cal Dune");
  EXPECT_EQ(trim(ed.lstwres2.text()), "Dex Ward");
  ed.cmdnext.click();
  // With no worker 9 the second list has no selection. The box shows unticked for the stored 1.
  EXPECT_EQ(ed.lstwres2.list_index(), -1) << "worker 9 is nobody";
  EXPECT_EQ(ed.chkactive.value(), 0);
  EXPECT_EQ(ed.cmbfinisher.text(), "Double Drop");
  // The finisher combo cuts typed text to the 25-character field, as the stored value at the end
  // confirms.
  ed.cmbfinisher.set_text("A finisher name far longer than the field");
  EXPECT_EQ(ed.cmbfinisher.text().size(), 25u);
  click_entry(ed.lstwres2, "Cal Dune");
  ed.hsexp.set_value(80);
  // Moving back to the first record stores the second team, so index 1 of the file holds the
  // edits, with `active` now 0.
  ed.cmdfirst.click();
  const TeamRecord stored = read_file<TeamRecord>("teams.dat")[1];
  EXPECT_EQ(stored.wres2, 3);
  EXPECT_EQ(stored.active, 0);
  EXPECT_EQ(stored.experience, 80);
  EXPECT_EQ(stored.finisher, "A finisher name far longe");
  EXPECT_TRUE(dialogs.shown().empty()) << texts_of(dialogs).front();
}

// Ticking the box stores `flag_true`, and reading the record back ticks the box again.
TEST_F(TeamEditorTest, ATickedActiveBoxIsStoredTrueAndShownTickedAgain) {
  ScriptedDialogs dialogs;
  TeamRecord idle = team("Iron Pair", 3, 4);
  idle.active = 0;
  frmEditTeam& ed = open({idle, team("Odd Couple", 1, 2)});
  EXPECT_EQ(ed.chkactive.value(), 0);
  ed.chkactive.set_value(1);
  ed.cmdnext.click();
  EXPECT_EQ(read_file<TeamRecord>("teams.dat")[0].active, flag_true);
  ed.cmdfirst.click();
  EXPECT_EQ(ed.chkactive.value(), 1) << "read back from the file";
  EXPECT_TRUE(dialogs.shown().empty()) << texts_of(dialogs).front();
}

// Workers 1 and 5 share a name, and the list sorts by name with both entries kept. The stored id
// is 5 whichever entry is picked, while the first entry is the one selected when shown.
TEST_F(TeamEditorTest, OfTwoWorkersOfOneNameTheLastIsStoredAndTheFirstEntryShown) {
  ScriptedDialogs dialogs;
  frmEditTeam& ed = open({team("Twin Set", 1, 3)},
                         {worker(1, "Ash Corbin", 7), worker(3, "Cal Dune", 7), worker(5, "Ash Corbin", 3)});
  EXPECT_EQ(entries_of(ed.lstwres1), (std::vector<std::string>{"Ash Corbin", "Ash Corbin", "Cal Dune"}));
  EXPECT_EQ(ed.lstwres1.list_index(), 0) << "the first entry of the name";
  ed.lstwres1.set_list_index(1);
  ed.cmdlast.click();
  EXPECT_EQ(read_file<TeamRecord>("teams.dat")[0].wres1, 5) << "the last worker of the name, whichever entry";
  EXPECT_TRUE(dialogs.shown().empty()) << texts_of(dialogs).front();
}

// An empty file shows placeholder texts, an unpadded "0/0" counter and a plain "0" experience,
// unlike the padded " 57" of a real record.
TEST_F(TeamEditorTest, AnEmptyFileShowsNoRecordAndAPlainZeroExperience) {
  ScriptedDialogs dialogs;
  frmEditTeam& ed = open({});
  EXPECT_EQ(ed.txtname.text(), "No Record Found");
  EXPECT_EQ(ed.cmbfinisher.text(), "None");
  EXPECT_EQ(ed.lblrecnum.caption(), "0/0");
  EXPECT_EQ(ed.hsexp.value(), 0);
  EXPECT_EQ(ed.txtexp.caption(), "0") << "no blank before it";
  EXPECT_FALSE(ed.chkactive.enabled());
  EXPECT_TRUE(dialogs.shown().empty());
}

// ---- Title belts -----------------------------------------------------------------

BeltRecord belt(const std::string& name, int16_t fed, int16_t holder1, bool singles = true) {
  // `singles` uses -1 for a singles title and 0 for a tag title. The name field holds 30
  // characters, and the reign history is reset under the name "Someone".
  BeltRecord b = BeltRecord::new_record();
  b.name = fixed_text(name, 30);
  b.fed_id = fed;
  b.holder1 = holder1;
  b.singles = singles ? -1 : 0;
  reset_title_history(b, "Someone");
  return b;
}

class BeltEditorTest : public GroupingEditorTest {
 protected:
  // Writes belts and workers before opening the belt editor, which reads both when it loads.
  frmEditBelt& open(const std::vector<BeltRecord>& belts, const std::vector<WrestlerRecord>& workers) {
    write_file("belt.dat", belts);
    write_file("wrestler.dat", workers);
    forms::instance<frmEditor>().cmdbelts.click();
    EXPECT_TRUE(forms::is_loaded<frmEditBelt>());
    return forms::instance<frmEditBelt>();
  }
};

// Traced against the open title: Dev Deal (position code 7), Young Gun (age 17) and Away Man
// (promotion 3) are left out. Codes 25 and 50 and age 18 are kept. The women's list keeps only
// gender 0, and the lightweight list only weight "L". Each list is sorted by name and ends with
// "Vacant".
TEST_F(BeltEditorTest, TheHolderListsOfferOnlyWorkersWhoMayHoldTheTitle) {
  auto w = [](int16_t id, const char* name) { return worker(id, name, 7); };
  WrestlerRecord development = w(1, "Dev Deal");
  development.position[0] = 7;
  WrestlerRecord non_wrestler = w(2, "Non Wrestler");
  non_wrestler.position[0] = 25;
  WrestlerRecord manager = w(3, "Manager Man");
  manager.position[0] = 50;
  WrestlerRecord youngster = w(4, "Young Gun");
  youngster.age = 17;
  WrestlerRecord adult = w(5, "Just Eighteen");
  adult.age = 18;
  WrestlerRecord woman = w(6, "Lady Light");
  woman.gender = 0;
  woman.weight = "L";
  WrestlerRecord light_man = w(7, "Light Man");
  light_man.weight = "L";
  WrestlerRecord elsewhere = worker(8, "Away Man", 3);
  const std::vector<WrestlerRecord> workers = {development, non_wrestler, manager, youngster, adult, woman, light_man,
                                               elsewhere};
  struct Case {
    const char* name;
    bool womens, lightweight;
    std::vector<std::string> listed;
  };
  const std::vector<Case> cases = {
      {"open title", false, false, {"Just Eighteen", "Lady Light", "Light Man", "Manager Man", "Non Wrestler", "Vacant"}},
      {"women's title", true, false, {"Lady Light", "Vacant"}},
      {"lightweight title", false, true, {"Lady Light", "Light Man", "Vacant"}},
  };
  ScriptedDialogs dialogs;
  frmEditBelt& ed = open({belt("Harbor Title", 7, 0)}, workers);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Toggling the boxes rebuilds the holder list for the same record, which keeps "Vacant"
    // selected because `holder1` is 0.
    ed.chkwoman.set_value(c.womens ? 1 : 0);
    ed.chklight.set_value(c.lightweight ? 1 : 0);
    EXPECT_EQ(entries_of(ed.lstholder1), c.listed);
    EXPECT_EQ(ed.lstholder1.text(), "Vacant");
  }
  // A singles belt hides the second holder list.
  EXPECT_FALSE(ed.lstholder2.visible());
  EXPECT_TRUE(dialogs.shown().empty());
}

// Looking at a title never vacates it: a stored holder the lists would not
// offer stays listed and selected, and is stored back.
TEST_F(BeltEditorTest, BrowsingKeepsAStoredHolderWhoIsNotEligible) {
  ScriptedDialogs dialogs;
  WrestlerRecord man = worker(1, "Big Man", 7);
  // Worker 1 is a man and would not be offered for a women's title.
  BeltRecord womens = belt("Harbor Women's Title", 7, 1);
  womens.womens = -1;
  frmEditBelt& ed = open({womens, belt("Apex Title", 3, 0)}, {man, worker(2, "Other Man", 3)});
  EXPECT_EQ(ed.lstholder1.text(), "Big Man");
  // Leaving and returning stores and rereads the record; the ineligible holder survives both.
  ed.cmdnext.click();
  ed.cmdfirst.click();
  EXPECT_EQ(ed.lstholder1.text(), "Big Man");
  ed.cmdnext.click();
  EXPECT_EQ(read_file<BeltRecord>("belt.dat")[0].holder1, 1);
  EXPECT_EQ(read_file<BeltRecord>("belt.dat")[0].history, womens.history) << "the reigns are written back as read";
  // The user's own choice vacates it.
  ed.cmdfirst.click();
  // Choosing "Vacant" writes holder 0 on the next store.
  click_entry(ed.lstholder1, "Vacant");
  ed.cmdnext.click();
  EXPECT_EQ(read_file<BeltRecord>("belt.dat")[0].holder1, 0);
  EXPECT_TRUE(dialogs.shown().empty()) << texts_of(dialogs).front();
}

TEST_F(BeltEditorTest, AnOwnerlessTitleIsGivenTheFirstPromotionWhenShownAndAnUnknownOneIsKept) {
  ScriptedDialogs dialogs;
  // Belt 0 has promotion 0 and belt 1 has promotion 12, which no promotion uses.
  frmEditBelt& ed = open({belt("Loose Title", 0, 0), belt("Lost Title", 12, 0)}, {worker(1, "Big Man", 7)});
  // Showing the first belt writes the first promotion's id, 7, to the file before any store.
  EXPECT_EQ(read_file<BeltRecord>("belt.dat")[0].fed_id, 7) << "written the moment it is shown";
  EXPECT_EQ(ed.cmbowner.text(), "HW");
  // Promotion 12 shows blank, and storing on the way back keeps 12.
  ed.cmdnext.click();
  EXPECT_EQ(ed.cmbowner.text(), "");
  ed.cmdfirst.click();
  EXPECT_EQ(read_file<BeltRecord>("belt.dat")[1].fed_id, 12);
}

TEST_F(BeltEditorTest, TheSamePersonTwiceOnATagTitleIsToldBeforeABlankName) {
  ScriptedDialogs dialogs;
  // Singles `false` makes a tag title, so the second holder list is shown.
  frmEditBelt& ed = open({belt("Harbor Tag Title", 7, 0, false), belt("Other", 7, 0)},
                         {worker(1, "Big Man", 7), worker(2, "Tall Man", 7)});
  EXPECT_TRUE(ed.lstholder2.visible());
  // Both holders are the same worker and the name is blank. Only the same-person message comes, so
  // it is checked first and stops the blank-name check.
  click_entry(ed.lstholder1, "Big Man");
  click_entry(ed.lstholder2, "Big Man");
  ed.txtname.set_text("");
  dialogs.answer_next(Answer::ok).answer_next(Answer::no);
  ed.cmdnext.click();
  click_entry(ed.lstholder2, "Vacant");
  dialogs.answer_next(Answer::ok).answer_next(Answer::no);
  ed.cmdnext.click();
  EXPECT_EQ(texts_of(dialogs), (std::vector<std::string>{"The same person cannot hold both belts!", invalid,
                                                          "Blank belt names are not allowed!", invalid}));
  ed.txtname.set_text("Harbor Tag Title");
  // The slider's value appears in the caption.
  ed.hsimage.set_value(73);
  EXPECT_EQ(ed.txtimage.caption(), "73");
  // New stores the current belt, with its image 73, and appends a third record. That record is a
  // singles belt of promotion 7 with image 50 and every reign "None" with `empty_date`.
  ed.cmdnew.click();
  EXPECT_EQ(read_file<BeltRecord>("belt.dat")[0].image, 73);
  const BeltRecord made = read_file<BeltRecord>("belt.dat")[2];
  EXPECT_EQ(made.fed_id, 7);
  EXPECT_EQ(made.singles, -1);
  EXPECT_EQ(made.image, 50);
  for (const BeltHistoryEntry& reign : made.history) {
    EXPECT_EQ(trim(reign.holder_name), "None");
    EXPECT_EQ(reign.won_date, empty_date);
    EXPECT_EQ(reign.lost_date, empty_date);
  }
}

// ---- Relationships ---------------------------------------------------------------

RelationshipRecord relation(const std::string& key, int16_t a, int16_t b, int16_t kind = 2) {
  // Kind 2 is the default; the new-record test shows that a new relation starts as "Blood
  // Relative".
  RelationshipRecord r = RelationshipRecord::new_record();
  r.name = fixed_text(key, 30);
  r.wres1 = a;
  r.wres2 = b;
  r.kind = kind;
  return r;
}

class RelationsEditorTest : public GroupingEditorTest {
 protected:
  // Workers 1 to 3 are written alongside the relations because the editor reads both files when it
  // loads.
  frmEditRelations& open(const std::vector<RelationshipRecord>& relations) {
    write_file("relate.dat", relations);
    write_file("wrestler.dat", std::vector<WrestlerRecord>{worker(1, "Ash Corbin", 7), worker(2, "Bo Reyes", 3),
                                                           worker(3, "Cal Dune", 7)});
    forms::instance<frmEditor>().cmdrelations.click();
    EXPECT_TRUE(forms::is_loaded<frmEditRelations>());
    return forms::instance<frmEditRelations>();
  }
};

// Cases, traced against Old Rivals (1, 2): Bo Reyes with Ash Corbin reverses that pair and beats
// the blank key. A blank key beats the valid pair Cal and Bo. A taken key beats a "None" worker.
// "None" is refused on its own. The same worker twice is stored, and "old rivals" is stored too,
// so key checks are case-sensitive.
TEST_F(RelationsEditorTest, TheFirstClashDecidesTheMessagePairBlankKeyThenNone) {
  struct Case {
    const char* name;
    const char* key;
    const char* first;
    const char* second;
    const char* message;  // nullptr: stored
  };
  const std::vector<Case> cases = {
      {"pair over blank", "", "Bo Reyes", "Ash Corbin", "These two already have a defined relationship!"},
      {"blank over key", "", "Cal Dune", "Bo Reyes", "Blank key names are not allowed!"},
      {"key over none", "Old Rivals", "None", "Bo Reyes", "Key name already exists!"},
      {"none", "New Friends", "Cal Dune", "None", "'None' is not a valid selection!"},
      {"same worker twice", "Lone Wolf", "Cal Dune", "Cal Dune", nullptr},
      {"other letter case", "old rivals", "Cal Dune", "Bo Reyes", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDialogs dialogs;
    frmEditRelations& ed = open({relation("Old Rivals", 1, 2)});
    ed.cmdnew.click();
    EXPECT_EQ(ed.cmbtype.text(), "Blood Relative");
    ed.txtname.set_text(c.key);
    ed.cmbwres1.set_text(c.first);
    ed.cmbwres2.set_text(c.second);
    // Stored cases show no dialogs, so the script is only loaded when a refusal is expected.
    if (c.message != nullptr) dialogs.answer_next(Answer::ok).answer_next(Answer::no);
    ed.cmdfirst.click();
    if (c.message == nullptr) {
      EXPECT_TRUE(dialogs.shown().empty()) << texts_of(dialogs).front();
    } else {
      EXPECT_EQ(texts_of(dialogs), (std::vector<std::string>{c.message, invalid}));
    }
    forms::unload<frmEditRelations>();
  }
}

TEST_F(RelationsEditorTest, AnUnknownWorkerShowsNoneAndAStrangeKindIsKept) {
  ScriptedDialogs dialogs;
  // The first relation names worker 9, who does not exist, and kind 8, which has no entry in the
  // type list. The second has kind 4.
  frmEditRelations& ed = open({relation("Ghost Pair", 1, 9, 8), relation("Old Rivals", 1, 2, 4)});
  EXPECT_EQ(ed.cmbwres1.text(), "Ash Corbin");
  EXPECT_EQ(ed.cmbwres2.text(), "None");
  // Kind 8 leaves the type combo without a selection, yet storing keeps 8. Only the worker that
  // was changed, Cal Dune (id 3), is written over.
  EXPECT_EQ(ed.cmbtype.list_index(), -1);
  ed.cmbwres2.set_text("Cal Dune");
  ed.cmdnext.click();
  EXPECT_EQ(read_file<RelationshipRecord>("relate.dat")[0].kind, 8);
  EXPECT_EQ(read_file<RelationshipRecord>("relate.dat")[0].wres2, 3);
  // The second relation's kind 4 shows as "Dislike".
  EXPECT_EQ(ed.cmbtype.text(), "Dislike");
  // The type list is in alphabetical order.
  const std::vector<std::string> kinds = {"Blood Relative", "Dislike", "Friendship", "Hate", "Love", "Loyalty"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(ed.cmbtype.list(i), kinds[static_cast<std::size_t>(i)]);

  // Deleting down to an empty file.
  dialogs.answer_next(Answer::yes).answer_next(Answer::yes);
  ed.cmdel.click();
  ed.cmdel.click();
  EXPECT_EQ(ed.txtname.text(), "No Record Found");
  // With no record left the type combo shows "Hate", and both workers show "None".
  EXPECT_EQ(ed.cmbtype.text(), "Hate");
  EXPECT_EQ(ed.cmbwres1.text(), "None");
  EXPECT_EQ(ed.cmbwres2.text(), "None");
  EXPECT_EQ(ed.lblrecnum.caption(), "0/0");
  ed.close_window();
  EXPECT_FALSE(forms::is_loaded<frmEditRelations>());
  EXPECT_EQ(open_file_count(), 0) << "both files closed";
}

// ---- Alter egos ------------------------------------------------------------------

TEST_F(GroupingEditorTest, AlterEgosKeepTheirGapsAndTheirKeysUnique) {
  ScriptedDialogs dialogs;
  // One record exists at the start, with only its primary name set.
  AlterEgoRecord first = AlterEgoRecord::new_record();
  first.primary_name = fixed_text("Jaguar Nocturno", 25);
  write_file("alter.dat", std::vector<AlterEgoRecord>{first});
  forms::instance<frmEditor>().cmdalterego.click();
  ASSERT_TRUE(forms::is_loaded<frmEditAlterEgo>());
  frmEditAlterEgo& ed = forms::instance<frmEditAlterEgo>();
  // Box 3 fills `alter_ego[2]`. New stores the record with `alter_ego[1]` still blank, so the gap
  // is kept and later names are not moved up.
  ed.txtname[3].set_text("Masked Jaguar");
  ed.cmdnew.click();
  // The primary key differs from "Jaguar Nocturno" only in letter case and is stored. Key
  // uniqueness here is case-sensitive.
  ed.txtname[0].set_text("jaguar nocturno");
  ed.cmdfirst.click();
  // A third, blank record is refused with the blank-key message. After the yes to the shared
  // prompt the file still holds only two records.
  ed.cmdnew.click();
  dialogs.answer_next(Answer::ok).answer_next(Answer::yes);
  ed.cmdfirst.click();
  EXPECT_EQ(texts_of(dialogs), (std::vector<std::string>{"Blank key names are not allowed!", invalid}));
  const auto stored = read_file<AlterEgoRecord>("alter.dat");
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(trim(stored[0].alter_ego[1]), "");
  EXPECT_EQ(trim(stored[0].alter_ego[2]), "Masked Jaguar");
  EXPECT_EQ(trim(stored[1].primary_name), "jaguar nocturno");
  // The boxes allow 25 characters, matching the `fixed_text` width of the names.
  EXPECT_EQ(ed.txtname[1].max_length(), 25);

  // Two yeses delete both records. New then starts an empty file's counter at " 1/ 1".
  dialogs.answer_next(Answer::yes).answer_next(Answer::yes);
  ed.cmdel.click();
  ed.cmdel.click();
  EXPECT_EQ(ed.lblrecnum.caption(), "0/0");
  EXPECT_EQ(ed.lstnames.list_count(), 0);
  ed.cmdnew.click();
  EXPECT_EQ(ed.lblrecnum.caption(), " 1/ 1");
}

}  // namespace
}  // namespace test_grouping_editors
