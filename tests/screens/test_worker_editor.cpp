// The data editor's worker editor with its three dialogs: the skills, the
// employment details and the picture.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "editor/frmEditEmployee.h"
#include "editor/frmEditPicture.h"
#include "editor/frmEditWorker.h"
#include "editor/frmEditWrestlers.h"
#include "editor/frmEditor.h"
#include "forms/forms.h"
#include "tests/support/editor_screens.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"

namespace test_worker_editor {
using namespace core;
using forms::Answer;
using editor_screens::click_entry;
using editor_screens::entries_of;
using editor_screens::invalid;
using editor_screens::texts_of;

namespace {

// Builds a worker on basic_worker and fills the fields the editor shows with plain values. The
// short name is the first 10 characters of the name, so "Maximilian Thunderstrike1" gets
// "Maximilian". The default employer 7 is Harbor Wrestling from the fixture's promotion file.
WrestlerRecord worker(int16_t id, const std::string& name, int16_t employer = 7) {
  WrestlerRecord w = basic_worker(id, name, employer);
  w.short_name = fixed_text(name.substr(0, 10), 10);
  w.age = 30;
  w.wage = 40;
  w.weight = "H";
  w.picture = fixed_text("None", 20);
  // Every disposition slot starts as "F" and every split slot as "None", the same values the
  // employment test expects a cleared second slot to hold.
  w.disposition.fill("F");
  w.split.fill(fixed_text("None", 10));
  // The form shows a stored speaks of -1 as "Yes" and 0 as "No", as the field test checks.
  w.speaks = -1;
  w.nationality = 1;
  return w;
}

// Ids run from 1 to n and names from "Worker 1" to "Worker n". roster(250) therefore fills ids 1
// to 250, the case the id test expects to give 251.
std::vector<WrestlerRecord> roster(int n) {
  std::vector<WrestlerRecord> workers;
  for (int16_t id = 1; id <= n; ++id) workers.push_back(worker(id, "Worker " + std::to_string(id)));
  return workers;
}

// Fixture for the worker editor: each test writes its own wrestler file and opens the editor from
// the data editor's menu.
class WorkerEditorTest : public editor_screens::EditorDatabaseTest {
 protected:
  // Harbor (id 7, "HW") gets splits "Tide" and "Surf" in slots 0 and 2, and Apex (id 3, "AG") gets
  // none, so the split lists differ by employer. The stable and team files are written empty.
  // frmEditPicture::wrestler is static, so it is reset here to keep one test's value from reaching
  // the next.
  void SetUp() override {
    EditorDatabaseTest::SetUp();
    PromotionRecord harbor = basic_promotion(7, "Harbor Wrestling", "HW");
    harbor.split_name = {fixed_text("Tide", 10), fixed_text("None", 10), fixed_text("Surf", 10),
                         fixed_text("None", 10)};
    PromotionRecord apex = basic_promotion(3, "Apex Grappling", "AG");
    apex.split_name.fill(fixed_text("None", 10));
    write_file("promos.dat", std::vector<PromotionRecord>{harbor, apex});
    write_file("stables.dat", std::vector<StableRecord>{});
    write_file("teams.dat", std::vector<TeamRecord>{});
    forms::load<frmEditor>();
    frmEditPicture::wrestler = false;
  }
  // The file is written before the click, so the editor opens on these workers.
  frmEditWrestlers& open(const std::vector<WrestlerRecord>& workers) {
    write_file("wrestler.dat", workers);
    forms::instance<frmEditor>().cmdwrestlers.click();
    EXPECT_TRUE(forms::is_loaded<frmEditWrestlers>());
    return forms::instance<frmEditWrestlers>();
  }
  // Reads the file back; tests compare it with the buffer to tell what a screen wrote from what it
  // only held.
  std::vector<WrestlerRecord> on_file() const { return read_file<WrestlerRecord>("wrestler.dat"); }
};

// ---- New ids --------------------------------------------------------------------------

std::set<int32_t> ids_from_to(int32_t first, int32_t last) {
  // Inclusive range: ids_from_to(1, 3) gives {1, 2, 3}, and a first above last gives an empty set.
  std::set<int32_t> ids;
  for (int32_t id = first; id <= last; ++id) ids.insert(id);
  return ids;
}

// Checks new_wrestler_id(used, last_new_id) directly. With last_new_id 0 the expected ids fit a
// step of 1, 101, 201, ... followed by a walk down: for {1, 2, 5, 101}, 201 is free and the result
// is 102, just above 101. A nonzero last_new_id counts up from the next id, so 251 gives 252, and
// 1 with {1, 2, 3, 7} gives 4. Every hundredth id up to 32,701 gives 29,902, just above 29,901.
TEST(WorkerEditorIds, TheFirstNewStepsByAHundredThenWalksDownLaterOnesCountUp) {
  std::set<int32_t> near_top = ids_from_to(1, 30000);
  for (int32_t id = 32700; id <= 32767; ++id) near_top.insert(id);
  std::set<int32_t> every_hundred;
  for (int32_t id = 1; id <= 32701; id += 100) every_hundred.insert(id);
  struct Case {
    const char* what;
    std::set<int32_t> used;
    int32_t last_new_id;
    int32_t expected;
  };
  // Each case holds the used ids, the last id New gave (0 before any), and the id expected back.
  const std::vector<Case> cases = {
      {"empty file", {}, 0, 1},
      {"ids 1 to 250, first New", ids_from_to(1, 250), 0, 251},
      {"ids 1 to 251, second New", ids_from_to(1, 251), 251, 252},
      {"ids 1, 2, 5, 101", {1, 2, 5, 101}, 0, 102},
      {"every id used, first New", ids_from_to(1, 30000), 0, 30001},
      {"every id used, after the message", ids_from_to(1, 30000), 1, 30001},
      {"after the message a gap is found from 2", {1, 2, 3, 7}, 1, 4},
      {"ids near the top of the field", near_top, 0, 30001},
      {"every hundredth id to 32,701", every_hundred, 0, 29902},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(worker_editor::new_wrestler_id(c.used, c.last_new_id), c.expected);
    // Each call must return within two seconds, even for the sets holding 30,000 or more ids.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  }
}

// Runs New on a 250-worker file whose last worker is injured and under contract. The record
// comparison below then shows that nothing of the shown worker is copied into the new one.
TEST_F(WorkerEditorTest, NewGivesTheNextIdsAndAFreshRecord) {
  ScriptedDialogs dialogs;
  std::vector<WrestlerRecord> workers = roster(250);
  workers[249].status = fixed_text("Inj", 3);
  workers[249].injury = fixed_text("Broken Arm", 15);
  workers[249].morale = 20;
  workers[249].contract_months = 12;
  frmEditWrestlers& ed = open(workers);
  ed.cmdlast.click();
  ed.cmdnew.click();
  // The counter puts a space before each number; the empty file shows "0/0" instead.
  EXPECT_EQ(ed.lblrecnum.caption(), " 251/ 251");
  EXPECT_EQ(ed.lbluid.caption(), "251");
  EXPECT_TRUE(ed.cmdattributes.enabled());
  // The expected record is new_record() plus the id and the four fields New sets, so any other
  // field New touched would fail the comparison.
  WrestlerRecord fresh = WrestlerRecord::new_record();
  fresh.id = 251;
  fresh.proposed_gimmick = -1;
  fresh.gimmick_date = 29221;
  fresh.last_turn_date = 29221;
  fresh.condition = 100;
  EXPECT_EQ(on_file().back(), fresh);
  // The nameless record is offered for removal; kept, New goes on counting.
  ed.txtname.set_text("Rookie One");
  ed.txtshort.set_text("Rookie");
  ed.cmdnew.click();
  EXPECT_EQ(on_file().back().id, 252);
  EXPECT_EQ(trim(on_file()[250].name), "Rookie One");
  // No dialog at all is expected; on failure the first text shown is printed.
  EXPECT_TRUE(dialogs.shown().empty()) << texts_of(dialogs).front();
}

// Ids 1, 101, ... 29,901 and 30,000 in use: the first New would need 30,001.
TEST_F(WorkerEditorTest, NewAtTheLimitAddsNothingAndTheNextNewSearchesFromTwo) {
  ScriptedDialogs dialogs;
  std::vector<WrestlerRecord> workers;
  // This adds 300 workers with ids 1, 101, ..., 29,901, then one with 30,000, so every
  // hundred-step is used up to the limit.
  for (int16_t id = 1; id <= 29901; id += 100) workers.push_back(worker(id, "Worker " + std::to_string(id)));
  workers.push_back(worker(30000, "Worker 30000"));
  frmEditWrestlers& ed = open(workers);
  // The editor opens on record 1, and record 1 stays shown after the refused New.
  ASSERT_EQ(ed.lbluid.caption(), "1");
  // Answers the "Maximum" message box, which has only an OK button.
  dialogs.answer_next(Answer::ok);
  ed.cmdnew.click();
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text, "Maximum 30,000 wrestlers per file!");
  EXPECT_EQ(dialogs.shown()[0].title, "Error!");
  EXPECT_EQ(dialogs.shown()[0].buttons, forms::Buttons::ok);
  EXPECT_EQ(on_file(), workers);
  EXPECT_EQ(ed.lbluid.caption(), "1");
  EXPECT_EQ(ed.txtname.text(), "Worker 1");

  // The second New counts up from 2, finds 2 free and adds it with no further message.
  ed.cmdnew.click();
  EXPECT_EQ(dialogs.shown().size(), 1u);
  ASSERT_EQ(on_file().size(), workers.size() + 1);
  EXPECT_EQ(on_file().back().id, 2);
  EXPECT_EQ(ed.lbluid.caption(), "2");
}

// ---- Names --------------------------------------------------------------------------

TEST_F(WorkerEditorTest, NamesAreCheckedShortNameFirstAndCaseCounts) {
  // boxes lists the expected dialog texts in order: the error first, then the box from
  // editor_screens::invalid.
  struct Case {
    const char* name;
    const char* short_name;
    std::vector<std::string> boxes;  // empty: stored
  };
  const std::vector<Case> cases = {
      {"", "", {"Blank shortened names are not allowed!", invalid}},
      {"", "Ace", {"Blank names are not allowed!", invalid}},
      {"Ace Baxter", "", {"Blank shortened names are not allowed!", invalid}},
      {"Brick Stone", "Brick", {"Wrestler name already exists!", invalid}},
      {"brick stone", "Brick", {}},
      {"Ace Baxter", "Ace", {}},
      // Only 25 characters can be typed: a longer name is the stored one.
      {"Maximilian Thunderstrike1 Junior", "Max", {"Wrestler name already exists!", invalid}},
  };
  // Each case opens a fresh file of three workers, so one case's save can't change the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDialogs dialogs;
    frmEditWrestlers& ed =
        open({worker(1, "Ace Baxter"), worker(2, "Brick Stone"), worker(3, "Maximilian Thunderstrike1")});
    ed.txtname.set_text(c.name);
    ed.txtshort.set_text(c.short_name);
    // OK closes the error. No answers the second box, which keeps the invalid record and stays on
    // it, so the counter stays at 1 of 3 and the file keeps "Ace Baxter".
    if (!c.boxes.empty()) {
      dialogs.answer_next(Answer::ok);
      dialogs.answer_next(Answer::no);
    }
    // Next validates before it moves. A blank short name is reported even when the name is blank
    // too, and a record may keep its own name, as "Ace Baxter" does on record 1.
    ed.cmdnext.click();
    // The duplicate check is case-sensitive: "brick stone" is stored beside "Brick Stone".
    EXPECT_EQ(texts_of(dialogs), c.boxes);
    if (!c.boxes.empty()) {
      EXPECT_EQ(dialogs.shown()[0].title, "Error!");
      EXPECT_EQ(dialogs.shown()[1].title, "Error");
      EXPECT_EQ(ed.lblrecnum.caption(), " 1/ 3");
      EXPECT_EQ(trim(on_file()[0].name), "Ace Baxter");
    } else {
      EXPECT_EQ(ed.lblrecnum.caption(), " 2/ 3");
      EXPECT_EQ(trim(on_file()[0].name), c.name);
    }
    // The name box never holds more than 25 characters, whatever text was set.
    EXPECT_LE(ed.txtname.text().size(), 25u);
    // Unloading the editor and showing the menu again returns to the state open() clicks from.
    forms::unload<frmEditWrestlers>();
    forms::instance<frmEditor>().show();
  }
}

// Answering Yes to the second box removes the blank record. The next worker becomes record 1 of 2,
// and the removed name leaves the list.
TEST_F(WorkerEditorTest, AnInvalidRecordAnsweredYesIsRemoved) {
  ScriptedDialogs dialogs;
  frmEditWrestlers& ed = open(roster(3));
  ed.txtname.set_text("");
  dialogs.answer_next(Answer::ok).answer_next(Answer::yes);
  ed.cmdnext.click();
  EXPECT_EQ(on_file().size(), 2u);
  EXPECT_EQ(ed.lblrecnum.caption(), " 1/ 2");
  EXPECT_EQ(trim(ed.txtname.text()), "Worker 2");
  EXPECT_EQ(entries_of(ed.lstwrestlers), (std::vector<std::string>{"Worker 2", "Worker 3"}));
}

// ---- Save -------------------------------------------------------------------------------

TEST_F(WorkerEditorTest, SavingPutsTheWorkerBackToWorkAndKeepsDivaForWomenOnly) {
  // Each case saves record 1 after picking the gender; diva is the value expected on file after
  // the save.
  struct Case {
    const char* gender;
    int16_t diva;
  };
  // A male save stores gender -1 and diva 0 even though diva was -1. A female save stores gender 0
  // and keeps diva -1.
  for (const Case& c : {Case{"Male", 0}, Case{"Female", -1}}) {
    SCOPED_TRACE(c.gender);
    ScriptedDialogs dialogs;
    std::vector<WrestlerRecord> workers = roster(2);
    // The worker is out injured and has an age and a wage outside what the form shows. The save
    // must both return him to work and write the shown values.
    workers[0].status = fixed_text("Inj", 3);
    workers[0].out_months = 4;
    workers[0].injury = fixed_text("Broken Arm", 15);
    workers[0].diva = -1;
    workers[0].gender = 0;
    workers[0].age = 90;
    workers[0].wage = -5;
    frmEditWrestlers& ed = open(workers);
    // Age 90 shows as 70 and wage -5 as $0. The wage label shows the stored wage times 1,000, as
    // 250 showing "$250000" confirms below.
    EXPECT_EQ(ed.lblage.caption(), "70");
    EXPECT_EQ(ed.lblwage.caption(), "$0");
    click_entry(ed.cmbgender, c.gender);
    ed.cmdnext.click();
    const WrestlerRecord saved = on_file()[0];
    // Saving sets status "Nor", zero months out and a blank injury, whatever was stored.
    EXPECT_EQ(saved.status, "Nor");
    EXPECT_EQ(saved.out_months, 0);
    EXPECT_EQ(trim(saved.injury), "");
    EXPECT_EQ(saved.diva, c.diva);
    EXPECT_EQ(saved.gender, c.diva == 0 ? -1 : 0);
    EXPECT_EQ(saved.age, 70);
    EXPECT_EQ(saved.wage, 0);
    EXPECT_TRUE(dialogs.shown().empty());
    forms::unload<frmEditWrestlers>();
    forms::instance<frmEditor>().show();
  }
}

// Each stored code is checked against what its list shows, and each pick against the code it
// stores.
TEST_F(WorkerEditorTest, TheFormShowsAndSavesEveryField) {
  ScriptedDialogs dialogs;
  std::vector<WrestlerRecord> workers = roster(2);
  workers[0].birth_month = 3;
  workers[0].weight = "L";
  workers[0].nationality = 6;
  workers[0].speaks = 0;
  workers[0].wage = 250;
  workers[0].finisher1 = fixed_text("Harbor Drop", 25);
  workers[0].finisher1_type = {0, -1, -1};
  frmEditWrestlers& ed = open(workers);
  // Stored month 3 shows "March", and picking "Unknown" stores 0.
  EXPECT_EQ(ed.cmbmonth.text(), "March");
  EXPECT_EQ(ed.cmbweight.text(), "Lightweight");
  // Nationality 6 shows "Japanese", and "Mexican" stores 7. Speaks 0 shows "No", and "Yes" stores
  // -1.
  EXPECT_EQ(ed.cmbnationality.text(), "Japanese");
  EXPECT_EQ(ed.cmbspeaks.text(), "No");
  EXPECT_EQ(ed.lblwage.caption(), "$250000");
  // A type of {0, -1, -1} shows "Corner", and the roster worker's second finisher shows "Impact".
  // Picking "Top Rope Standing" stores {-1, -1, 0}, while the untouched first finisher keeps its
  // triple.
  EXPECT_EQ(ed.cmbfin1.text(), "Corner");
  EXPECT_EQ(ed.cmbfin2.text(), "Impact");
  EXPECT_EQ(ed.cmbstable.text(), "None");
  EXPECT_EQ(ed.cmbtagteam.text(), "None");
  EXPECT_EQ(ed.txtpic.caption(), "None");
  click_entry(ed.cmbmonth, "Unknown");
  click_entry(ed.cmbweight, "Heavyweight");
  click_entry(ed.cmbnationality, "Mexican");
  click_entry(ed.cmbspeaks, "Yes");
  click_entry(ed.cmbfin2, "Top Rope Standing");
  // Moving the wage bar updates the label at once: 300 shows "$300000".
  ed.hswage.set_value(300);
  EXPECT_EQ(ed.lblwage.caption(), "$300000");
  ed.txtfin2.set_text("Tidal Lock");
  ed.cmdnext.click();
  const WrestlerRecord saved = on_file()[0];
  EXPECT_EQ(saved.birth_month, 0);
  EXPECT_EQ(saved.weight, "H");
  EXPECT_EQ(saved.nationality, 7);
  EXPECT_EQ(saved.speaks, -1);
  EXPECT_EQ(saved.wage, 300);
  EXPECT_EQ(trim(saved.finisher2), "Tidal Lock");
  EXPECT_EQ(saved.finisher2_type, (std::array<int16_t, 3>{-1, -1, 0}));
  EXPECT_EQ(saved.finisher1_type, (std::array<int16_t, 3>{0, -1, -1}));
  // Every pick list is pick-only.
  for (forms::ComboBox* box : {&ed.cmbgender, &ed.cmbmonth, &ed.cmbweight, &ed.cmbnationality, &ed.cmbspeaks,
                               &ed.cmbfin1, &ed.cmbfin2, &ed.cmbfedmask})
    EXPECT_FALSE(box->editable()) << box->name();
  EXPECT_TRUE(dialogs.shown().empty());
}

// Worker 2 has an open contract with AG in slot 0 and HW in slot 1. Worker 3 has no contract and
// no employer, so each filter case below picks out different workers.
TEST_F(WorkerEditorTest, ARenameReplacesTheListEntryAndTheFilterNarrowsTheList) {
  ScriptedDialogs dialogs;
  std::vector<WrestlerRecord> workers = {worker(1, "Ace Baxter"), worker(2, "Brick Stone", 3),
                                         worker(3, "Cole Drift", 0), worker(4, "Dan Ember")};
  workers[1].contract = "Opn";
  workers[1].employer = {3, 7, 0};
  workers[2].contract = "Non";
  frmEditWrestlers& ed = open(workers);
  // The first Next saves record 1 unchanged and moves to Brick Stone; the list stays the same.
  ed.cmdnext.click();
  EXPECT_EQ(entries_of(ed.lstwrestlers), (std::vector<std::string>{"Ace Baxter", "Brick Stone", "Cole Drift", "Dan Ember"}));
  // Renaming record 2 and saving removes "Brick Stone" from the list, and "Zed Zephyr" comes after
  // the others.
  ed.txtname.set_text("Zed Zephyr");
  ed.cmdnext.click();
  EXPECT_EQ(entries_of(ed.lstwrestlers), (std::vector<std::string>{"Ace Baxter", "Cole Drift", "Dan Ember", "Zed Zephyr"}));

  // A promotion gone from the file leaves its initials in the filter: they
  // stand for an empty employer slot.
  write_file("promos.dat", std::vector<PromotionRecord>{basic_promotion(7, "Harbor Wrestling", "HW")});
  struct Case {
    const char* filter;
    std::vector<std::string> listed;
  };
  const std::vector<Case> cases = {
      {"Everyone", {"Ace Baxter", "Cole Drift", "Dan Ember", "Zed Zephyr"}},
      {"Open Contract Only", {"Zed Zephyr"}},
      {"No Contract Only", {"Cole Drift"}},
      {"HW", {"Ace Baxter", "Dan Ember", "Zed Zephyr"}},
      {"AG", {"Ace Baxter", "Cole Drift", "Dan Ember", "Zed Zephyr"}},
  };
  // "HW" lists the workers with 7 in any employer slot, including Zed Zephyr through his second
  // slot. "Open Contract Only" and "No Contract Only" go by the contract code.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    click_entry(ed.cmbfedmask, c.filter);
    EXPECT_EQ(entries_of(ed.lstwrestlers), c.listed);
    // The filter changes only the list; record 3, shown since the second Next, stays shown.
    EXPECT_EQ(ed.lblrecnum.caption(), " 3/ 4") << "the filter leaves the record shown";
  }
  EXPECT_TRUE(dialogs.shown().empty());
}

// Two workers share a name, and clicking it shows id 2, the first of them on the file.
TEST_F(WorkerEditorTest, AListClickShowsTheFirstWorkerOfThatName) {
  ScriptedDialogs dialogs;
  std::vector<WrestlerRecord> workers = {worker(1, "Ace Baxter"), worker(2, "Twin Name"), worker(3, "Twin Name")};
  frmEditWrestlers& ed = open(workers);
  click_entry(ed.lstwrestlers, "Twin Name");
  EXPECT_EQ(ed.lblrecnum.caption(), " 2/ 3");
  EXPECT_EQ(ed.lbluid.caption(), "2");
}

// With no workers the form shows placeholder values and disables the three dialog buttons, since
// there is no record to edit.
TEST_F(WorkerEditorTest, AnEmptyFileHasNoDialogsAndGrowsByNew) {
  ScriptedDialogs dialogs;
  frmEditWrestlers& ed = open({});
  EXPECT_EQ(ed.txtname.text(), "No Record Found");
  EXPECT_EQ(ed.txtshort.text(), "-");
  EXPECT_EQ(ed.lblage.caption(), "22");
  EXPECT_EQ(ed.lblwage.caption(), "$30000");
  EXPECT_EQ(ed.cmbspeaks.text(), "Yes");
  EXPECT_EQ(ed.lbluid.caption(), "-");
  EXPECT_EQ(ed.lblrecnum.caption(), "0/0");
  for (forms::CommandButton* button : {&ed.cmdattributes, &ed.cmdemployee, &ed.cmdpic})
    EXPECT_FALSE(button->enabled()) << button->name();
  // Delete on an empty file only shows a message, answered here with OK.
  dialogs.answer_next(Answer::ok);
  ed.cmdel.click();
  EXPECT_EQ(texts_of(dialogs), (std::vector<std::string>{"Sorry, there must be at least one worker on the file."}));
  EXPECT_EQ(dialogs.shown()[0].title, "Empty File");
  // New on the empty file gets id 1 and enables the dialog buttons.
  ed.cmdnew.click();
  ASSERT_EQ(on_file().size(), 1u);
  EXPECT_EQ(on_file()[0].id, 1);
  EXPECT_TRUE(ed.cmdemployee.enabled());
}

// Yes deletes the shown worker. Worker 2 is shown next, and the two remaining workers stay in the
// list.
TEST_F(WorkerEditorTest, DeleteAsksAndShowsTheNextWorker) {
  ScriptedDialogs dialogs;
  frmEditWrestlers& ed = open(roster(3));
  dialogs.answer_next(Answer::yes);
  ed.cmdel.click();
  EXPECT_EQ(texts_of(dialogs), (std::vector<std::string>{"Delete this record?"}));
  EXPECT_EQ(on_file().size(), 2u);
  EXPECT_EQ(trim(ed.txtname.text()), "Worker 2");
  EXPECT_EQ(entries_of(ed.lstwrestlers), (std::vector<std::string>{"Worker 2", "Worker 3"}));
}

// The menu is hidden while the worker editor is open. Back unloads the editor and shows the menu
// again.
TEST_F(WorkerEditorTest, TheMenuButtonOpensAndBackReturns) {
  ScriptedDialogs dialogs;
  frmEditWrestlers& ed = open(roster(2));
  EXPECT_EQ(ed.caption(), "Tarnvale : Edit Workers");
  EXPECT_FALSE(forms::instance<frmEditor>().visible());
  ed.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmEditWrestlers>());
  EXPECT_TRUE(forms::instance<frmEditor>().visible());
}

// ---- Skills ------------------------------------------------------------------------------

TEST_F(WorkerEditorTest, TheSkillsScreenChangesTheBufferAndTheNextSaveWritesIt) {
  // Brawl 140 and tech -3 lie outside what the skills screen shows. Trainer 1 is shown unchecked
  // and is saved as 0.
  ScriptedDialogs dialogs;
  std::vector<WrestlerRecord> workers = roster(2);
  workers[0].brawl = 140;
  workers[0].tech = -3;
  workers[0].trainer = 1;
  workers[0].fonz_factor = -1;
  frmEditWrestlers& ed = open(workers);
  // The editor is disabled while the skills dialog is open.
  ed.cmdattributes.click();
  ASSERT_TRUE(forms::is_loaded<frmEditWorker>());
  frmEditWorker& skills = forms::instance<frmEditWorker>();
  EXPECT_FALSE(ed.enabled());
  // Values are shown within 0 to 100, so 140 shows as 100 and -3 as 0. Fonz -1 shows as checked.
  EXPECT_EQ(skills.txtbrawl.caption(), "100");
  EXPECT_EQ(skills.txttech.caption(), "0");
  EXPECT_EQ(skills.chktrainer.value(), 0);
  EXPECT_EQ(skills.chkfonz.value(), 1);
  EXPECT_EQ(skills.chkfonz.caption(), "Natural Cool");
  // Moving a bar updates its label and the buffer wres_rec at once. The file changes only on the
  // editor's next save.
  skills.hsspeed.set_value(77);
  EXPECT_EQ(skills.txtspeed.caption(), "77");
  EXPECT_EQ(wres_rec.speed, 77);
  skills.chkhigh.set_value(1);
  skills.chkfonz.set_value(0);
  skills.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmEditWorker>());
  EXPECT_TRUE(ed.enabled());
  EXPECT_EQ(on_file()[0].speed, 0) << "nothing is written before the editor's save";
  // The save writes the clamped skills too, -1 for the ticked high spots and 0 for both cleared
  // boxes.
  ed.cmdnext.click();
  const WrestlerRecord saved = on_file()[0];
  EXPECT_EQ(saved.speed, 77);
  EXPECT_EQ(saved.brawl, 100);
  EXPECT_EQ(saved.tech, 0);
  EXPECT_EQ(saved.high_spots, -1);
  EXPECT_EQ(saved.trainer, 0);
  EXPECT_EQ(saved.fonz_factor, 0);
}

// Member pointers tie each skill row's label caption, bar and value label to one record field, and
// each ability box to its caption and its field.
TEST_F(WorkerEditorTest, EachSkillBarAndAbilityBoxShowsAndStoresItsOwnField) {
  using W = WrestlerRecord;
  using F = frmEditWorker;
  struct Skill {
    const char* caption;
    forms::Label F::*label;
    forms::HScrollBar F::*bar;
    forms::Label F::*value;
    int16_t W::*field;
  };
  const Skill skill_rows[] = {
      {"Brawling", &F::lblbrawl, &F::hsbrawl, &F::txtbrawl, &W::brawl},
      {"Speed", &F::lblspeed, &F::hsspeed, &F::txtspeed, &W::speed},
      {"Technical", &F::lbltech, &F::hstech, &F::txttech, &W::tech},
      {"Stiffness", &F::lblstiff, &F::hsstiff, &F::txtstiff, &W::stiff},
      {"Selling", &F::lblsell, &F::hssell, &F::txtsell, &W::sell},
      {"Over", &F::lblover, &F::hsover, &F::txtover, &W::over},
      {"Charisma", &F::lblcharisma, &F::hscharisma, &F::txtcharisma, &W::charisma},
      {"Attitude", &F::lblattitude, &F::hsattitude, &F::txtattitude, &W::attitude},
      {"Behaviour", &F::lblbehaviour, &F::hsbehaviour, &F::txtbehaviour, &W::behaviour},
  };
  struct Flag {
    const char* caption;
    forms::CheckBox F::*box;
    int16_t W::*field;
  };
  const Flag flag_rows[] = {
      {"High Spots", &F::chkhigh, &W::high_spots},       {"Shooting Ability", &F::chkshooter, &W::shooter},
      {"Menacing", &F::chkMenacing, &W::menacing},        {"Trainer", &F::chktrainer, &W::trainer},
      {"Superstar Look", &F::chklook, &W::superstar_look}, {"Diva", &F::chklooks, &W::diva},
      {"Announcer", &F::chkannounce, &W::announcer},      {"Booker", &F::chkbooker, &W::booker},
      {"Natural Cool", &F::chkfonz, &W::fonz_factor},
  };
  ScriptedDialogs dialogs;
  std::vector<WrestlerRecord> workers = roster(1);
  // Each skill gets a different value, 11 to 19, so two rows wired to one field would show a wrong
  // number.
  for (int k = 0; k < 9; ++k) workers[0].*skill_rows[k].field = static_cast<int16_t>(11 + k);
  frmEditWrestlers& ed = open(workers);
  ed.cmdattributes.click();
  frmEditWorker& skills = forms::instance<frmEditWorker>();
  for (int k = 0; k < 9; ++k) {
    const Skill& row = skill_rows[k];
    SCOPED_TRACE(row.caption);
    EXPECT_EQ((skills.*row.label).caption(), row.caption);
    EXPECT_EQ((skills.*row.value).caption(), std::to_string(11 + k));
    (skills.*row.bar).set_value(61 + k);
    EXPECT_EQ((skills.*row.value).caption(), std::to_string(61 + k));
  }
  for (int k = 0; k < 9; ++k) EXPECT_EQ(wres_rec.*skill_rows[k].field, 61 + k) << skill_rows[k].caption;
  skills.cmdback.click();

  // One ability at a time: only its box shows it, and Back stores only it.
  for (const Flag& only : flag_rows) {
    // All nine fields are cleared before one is set. A box that reads or writes another field then
    // shows up as a wrong tick or a nonzero field.
    SCOPED_TRACE(only.caption);
    for (const Flag& row : flag_rows) wres_rec.*row.field = 0;
    wres_rec.*only.field = flag_true;
    ed.cmdattributes.click();
    frmEditWorker& boxes = forms::instance<frmEditWorker>();
    for (const Flag& row : flag_rows) {
      // Checking captions pins chklook to "Superstar Look" and chklooks to "Diva".
      EXPECT_EQ((boxes.*row.box).caption(), row.caption);
      EXPECT_EQ((boxes.*row.box).value(), row.field == only.field ? 1 : 0) << row.caption;
    }
    boxes.cmdback.click();
    for (const Flag& row : flag_rows)
      EXPECT_EQ(wres_rec.*row.field, row.field == only.field ? flag_true : 0) << row.caption;
  }
}

// ---- Employment ---------------------------------------------------------------------------

class EmploymentTest : public WorkerEditorTest {
 protected:
  // Opens the employment dialog and expects the editor to be disabled while it is open.
  frmEditEmployee& employment(frmEditWrestlers& ed) {
    ed.cmdemployee.click();
    EXPECT_TRUE(forms::is_loaded<frmEditEmployee>());
    EXPECT_FALSE(ed.enabled());
    return forms::instance<frmEditEmployee>();
  }
};

// Back writes the record to the file itself, with no save by the editor.
TEST_F(EmploymentTest, TheContractRulesApplyOnBack) {
  struct Case {
    const char* contract;
    int16_t flags;       // creative control and unsackable as stored
    bool second_kept;
  };
  // A written contract keeps creative control and unsackable at -1, clears the Japan code to two
  // spaces and clears the second slot. An open contract keeps the second slot but clears both
  // flags to 0. No contract keeps the flags and clears the second slot. The first slot is kept in
  // every case.
  for (const Case& c : {Case{"Wri", -1, false}, Case{"Opn", 0, true}, Case{"Non", -1, false}}) {
    SCOPED_TRACE(c.contract);
    ScriptedDialogs dialogs;
    std::vector<WrestlerRecord> workers = roster(2);
    WrestlerRecord& w = workers[0];
    w.contract = c.contract;
    w.japan = "NJ";
    w.creative_control = -1;
    w.unsackable = -1;
    w.employer = {7, 3, 0};
    w.position = {2, 4, 0};
    w.disposition = {"H", "T", "F"};
    w.split = {fixed_text("Tide", 10), fixed_text("None", 10), fixed_text("None", 10)};
    w.gimmick = {12, 30, 0};
    frmEditWrestlers& ed = open(workers);
    frmEditEmployee& emp = employment(ed);
    // The Japan code "NJ" shows as "Nagisa Jets". The split list holds HW's two named splits, then
    // "None".
    EXPECT_EQ(emp.cmbjapan.text(), "Nagisa Jets");
    EXPECT_EQ(emp.cmbsplit.text(), "Tide");
    EXPECT_EQ(entries_of(emp.cmbsplit), (std::vector<std::string>{"Tide", "Surf", "None"}));
    // Second position 4 shows as "Lower Midcard".
    EXPECT_EQ(emp.cmbposition2.text(), "Lower Midcard");
    emp.cmdback.click();
    EXPECT_TRUE(ed.enabled());
    const WrestlerRecord stored = on_file()[0];
    EXPECT_EQ(stored.creative_control, c.flags);
    EXPECT_EQ(stored.unsackable, c.flags);
    EXPECT_EQ(stored.japan, std::string(c.contract) == "Wri" ? "  " : "NJ");
    EXPECT_EQ(stored.employer[0], 7);
    EXPECT_EQ(stored.position[0], 2);
    EXPECT_EQ(stored.disposition[0], "H");
    EXPECT_EQ(trim(stored.split[0]), "Tide");
    EXPECT_EQ(stored.gimmick[0], 12);
    // A cleared second slot holds employer 0, position 0, disposition "F", split "None", manager 0
    // and gimmick 0.
    if (c.second_kept) {
      EXPECT_EQ(stored.employer[1], 3);
      EXPECT_EQ(stored.position[1], 4);
      EXPECT_EQ(stored.disposition[1], "T");
      EXPECT_EQ(stored.gimmick[1], 30);
    } else {
      EXPECT_EQ(stored.employer[1], 0);
      EXPECT_EQ(stored.position[1], 0);
      EXPECT_EQ(stored.disposition[1], "F");
      EXPECT_EQ(trim(stored.split[1]), "None");
      EXPECT_EQ(stored.manager[1], 0);
      EXPECT_EQ(stored.gimmick[1], 0);
    }
    EXPECT_TRUE(dialogs.shown().empty());
    forms::unload<frmEditWrestlers>();
    forms::instance<frmEditor>().show();
  }
}

// The manager list holds "None" and other workers who manage for the chosen employer. The worker
// being edited is left out, though he manages for HW.
TEST_F(EmploymentTest, ANewEmployerResetsSplitAndManagerAndNobodyManagesHimself) {
  ScriptedDialogs dialogs;
  std::vector<WrestlerRecord> workers = roster(4);
  workers[0].position = {50, 0, 0};        // the worker edited manages for HW himself
  workers[0].split[0] = fixed_text("Tide", 10);
  workers[0].manager[0] = 2;
  workers[1].position = {50, 0, 0};        // Worker 2 manages for HW
  workers[2].employer = {3, 0, 0};
  workers[2].position = {3, 0, 50};        // Worker 3 manages for AG, in another slot
  frmEditWrestlers& ed = open(workers);
  frmEditEmployee& emp = employment(ed);
  EXPECT_EQ(entries_of(emp.cmbmanager), (std::vector<std::string>{"None", "Worker 2"}));
  EXPECT_EQ(emp.cmbmanager.text(), "Worker 2");
  // Picking the current employer leaves the split and manager as they are.
  click_entry(emp.cmbemployer, "HW");
  EXPECT_EQ(emp.cmbsplit.text(), "Tide") << "the same employer changes nothing";
  // Picking a different employer sets employer[0] in the buffer and resets split to "None" and
  // manager to 0. Both lists are rebuilt for AG, which has no named splits.
  click_entry(emp.cmbemployer, "AG");
  EXPECT_EQ(wres_rec.employer[0], 3);
  EXPECT_EQ(trim(wres_rec.split[0]), "None");
  EXPECT_EQ(wres_rec.manager[0], 0);
  EXPECT_EQ(entries_of(emp.cmbsplit), (std::vector<std::string>{"None"}));
  EXPECT_EQ(entries_of(emp.cmbmanager), (std::vector<std::string>{"None", "Worker 3"}));
  EXPECT_EQ(emp.cmbposition.text(), "Manager");
  // These picks store the manager's id 3, the Japan code "BA" and the contract "Opn".
  click_entry(emp.cmbmanager, "Worker 3");
  click_entry(emp.cmbjapan, "Bamboo Arena");
  click_entry(emp.cmbcontype, "Open");
  emp.cmdback.click();
  const WrestlerRecord stored = on_file()[0];
  EXPECT_EQ(stored.employer[0], 3);
  EXPECT_EQ(stored.manager[0], 3);
  EXPECT_EQ(stored.japan, "BA");
  EXPECT_EQ(stored.contract, "Opn");
}

// Codes no list entry shows are kept as stored.
TEST_F(EmploymentTest, UnknownCodesAreKept) {
  // Each of the five boxes opens with no entry selected (list_index -1), and Back still writes the
  // old code.
  ScriptedDialogs dialogs;
  std::vector<WrestlerRecord> workers = roster(2);
  WrestlerRecord& w = workers[0];
  w.contract = "Xyz";
  w.japan = "QQ";
  w.disposition[0] = "U";
  w.gimmick[0] = 300;
  w.position[0] = 83;
  frmEditWrestlers& ed = open(workers);
  frmEditEmployee& emp = employment(ed);
  for (forms::ComboBox* box : {&emp.cmbcontype, &emp.cmbjapan, &emp.cmbdispo, &emp.cmbgimmick, &emp.cmbposition})
    EXPECT_EQ(box->list_index(), -1) << box->name();
  emp.cmdback.click();
  const WrestlerRecord stored = on_file()[0];
  EXPECT_EQ(stored.contract, "Xyz");
  EXPECT_EQ(stored.japan, "QQ");
  EXPECT_EQ(stored.disposition[0], "U");
  EXPECT_EQ(stored.gimmick[0], 300);
  EXPECT_EQ(stored.position[0], 83);
}

// The dialog writes only the employment: a name the editor refused stays off
// the file.
TEST_F(EmploymentTest, BackAfterARefusedNameWritesOnlyTheEmployment) {
  // "Worker 2" duplicates the second worker. OK and No keep the refused name in the buffer
  // wres_rec, while the file keeps "Worker 1".
  ScriptedDialogs dialogs;
  frmEditWrestlers& ed = open(roster(2));
  ed.txtname.set_text("Worker 2");
  dialogs.answer_next(Answer::ok).answer_next(Answer::no);
  ed.cmdnext.click();
  EXPECT_EQ(trim(wres_rec.name), "Worker 2");
  frmEditEmployee& emp = employment(ed);
  // Back writes disposition "H" to the file but not the buffer's name.
  click_entry(emp.cmbdispo, "Heel");
  emp.cmdback.click();
  const WrestlerRecord stored = on_file()[0];
  EXPECT_EQ(trim(stored.name), "Worker 1");
  EXPECT_EQ(stored.disposition[0], "H");
  EXPECT_EQ(wres_rec.disposition[0], "H");
}

// The Japan, contract and employer lists are in alphabetical order, "None" included. Dispositions
// run Face, Tweener, Heel, and the gimmick list has 205 entries.
TEST_F(EmploymentTest, TheListsHoldTheirEntries) {
  ScriptedDialogs dialogs;
  frmEditWrestlers& ed = open(roster(2));
  frmEditEmployee& emp = employment(ed);
  EXPECT_EQ(entries_of(emp.cmbjapan),
            (std::vector<std::string>{"Asahi Junction", "Bamboo Arena", "Blue Jinrai", "Mizuho Pro", "Nagisa Jets",
                                      "None", "Nozomi Pro", "Oboro Pro", "Peony Ring", "Tamagawa Mat", "Wakaba Jam",
                                      "Wild Mountain", "Zenith Point"}));
  EXPECT_EQ(entries_of(emp.cmbcontype), (std::vector<std::string>{"None", "Open", "Written"}));
  EXPECT_EQ(entries_of(emp.cmbemployer), (std::vector<std::string>{"AG", "HW", "None"}));
  EXPECT_EQ(entries_of(emp.cmbdispo), (std::vector<std::string>{"Face", "Tweener", "Heel"}));
  EXPECT_EQ(emp.cmbgimmick.list_count(), 205);
  EXPECT_EQ(emp.cmbjapan.text(), "None");
  // The title bar's close stores as Back does.
  click_entry(emp.cmbdispo, "Tweener");
  // Closing by the title bar unloads the dialog, enables the editor again and writes "T".
  emp.close_window();
  EXPECT_FALSE(forms::is_loaded<frmEditEmployee>());
  EXPECT_TRUE(ed.enabled());
  EXPECT_EQ(on_file()[0].disposition[0], "T");
}

// ---- Picture -----------------------------------------------------------------------------

TEST_F(WorkerEditorTest, ThePicturePickerPutsAPictureInTheBuffer) {
  // make_file puts two pictures in pics. The stored name differs from "ace.jpg" only in case.
  game_.make_file("pics/ace.jpg");
  // The long name is longer than the 20-character picture field, so Set must refuse it.
  const std::string long_name = "a_name_of_twenty_four.jpg";
  game_.make_file("pics/" + long_name);
  std::vector<WrestlerRecord> workers = roster(2);
  workers[0].picture = fixed_text("ACE.JPG", 20);
  ScriptedDialogs dialogs;
  frmEditWrestlers& ed = open(workers);
  EXPECT_EQ(ed.txtpic.caption(), "ACE.JPG");

  ed.cmdpic.click();
  ASSERT_TRUE(forms::is_loaded<frmEditPicture>());
  EXPECT_FALSE(ed.enabled());
  frmEditPicture& picker = forms::instance<frmEditPicture>();
  // The preview finds pics/ace.jpg, though the stored name is upper case.
  EXPECT_TRUE(picker.imgpic.visible()) << "a case-different name is previewed";
  EXPECT_EQ(picker.imgpic.picture(), "pics/ace.jpg");
  // Back leaves the buffer's picture as it was.
  picker.cmdback.click();
  EXPECT_TRUE(ed.enabled());
  EXPECT_EQ(trim(wres_rec.picture), "ACE.JPG");

  ed.cmdpic.click();
  click_entry(forms::instance<frmEditPicture>().flPic, long_name);
  // Answers the message with OK, and the buffer keeps "ACE.JPG".
  dialogs.answer_next(Answer::ok);
  forms::instance<frmEditPicture>().cmdset.click();
  EXPECT_EQ(texts_of(dialogs), (std::vector<std::string>{"That file name is longer than 20 characters."}));
  EXPECT_EQ(trim(wres_rec.picture), "ACE.JPG");

  ed.cmdpic.click();
  // No Picture sets both the buffer and the editor's label to "None".
  forms::instance<frmEditPicture>().cmdno.click();
  EXPECT_EQ(ed.txtpic.caption(), "None");
  ed.cmdpic.click();
  // With "None" stored there is no preview, and Set is disabled.
  EXPECT_FALSE(forms::instance<frmEditPicture>().imgpic.visible()) << "no picture, no preview";
  EXPECT_FALSE(forms::instance<frmEditPicture>().cmdset.enabled());
  // The title bar's close enables the editor again. Next then saves the "None" from the buffer.
  forms::instance<frmEditPicture>().close_window();
  EXPECT_TRUE(ed.enabled());
  ed.cmdnext.click();
  EXPECT_EQ(trim(on_file()[0].picture), "None");
}

}  // namespace
}  // namespace test_worker_editor
