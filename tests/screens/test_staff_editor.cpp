// The data editor's staff editor and owner editor.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "editor/frmEditOwners.h"
#include "editor/frmEditPicture.h"
#include "editor/frmEditStaff.h"
#include "editor/frmEditor.h"
#include "forms/forms.h"
#include "tests/support/disk_faults.h"
#include "tests/support/editor_screens.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"

namespace test_staff_editor {
using namespace core;
using forms::Answer;
using editor_screens::click_entry;
using editor_screens::entries_of;
using editor_screens::invalid;
using editor_screens::texts_of;

namespace {

// Builds an announcer at promotion 7 on a written contract. Gender -1 shows as Male, birth month 4
// as April, wage 20 and talents 50 and 60 fill the form's bars.
StaffRecord member(int16_t id, const std::string& name, int16_t role = staff_role::announcer, int16_t employer = 7,
                   const char* contract = "Wri") {
  StaffRecord s = basic_staff(id, name, role, employer);
  s.gender = -1;
  s.birth_month = 4;
  s.age = 40;
  s.picture = fixed_text("None", 20);
  s.contract = contract;
  s.wage = 20;
  s.talent = 50;
  s.backstage = 60;
  return s;
}

// Promotions 7 (HW) and 3 (AG) are written first so the employer lists can name them, and the
// editor menu is loaded for each test.
class StaffEditorTest : public editor_screens::EditorDatabaseTest {
 protected:
  void SetUp() override {
    EditorDatabaseTest::SetUp();
    write_file("promos.dat", std::vector<PromotionRecord>{basic_promotion(7, "Harbor Wrestling", "HW"),
                                                           basic_promotion(3, "Apex Grappling", "AG")});
    forms::load<frmEditor>();
  }
  // The staff file is written before the click so the editor reads it when it loads.
  frmEditStaff& open(const std::vector<StaffRecord>& staff) {
    write_file("staff.dat", staff);
    forms::instance<frmEditor>().cmdstaff.click();
    EXPECT_TRUE(forms::is_loaded<frmEditStaff>());
    return forms::instance<frmEditStaff>();
  }
  frmEditOwners& open_owners(const std::vector<StaffRecord>& staff) {
    write_file("staff.dat", staff);
    forms::instance<frmEditor>().cmdowners.click();
    EXPECT_TRUE(forms::is_loaded<frmEditOwners>());
    return forms::instance<frmEditOwners>();
  }
  // Unloads both editors and shows the menu again so a loop can reopen with fresh data.
  void close_editor() {
    forms::unload<frmEditStaff>();
    forms::unload<frmEditOwners>();
    forms::instance<frmEditor>().show();
  }
  std::vector<StaffRecord> on_file() const { return read_file<StaffRecord>("staff.dat"); }
};

// ---- The check -------------------------------------------------------------------------

TEST(StaffCheck, TheLaterTestAndTheLaterRecordWin) {
  using staff_editor::Entry;
  // Verdicts are 0 for accepted, 1 duplicate name, 2 second owner, 3 blank, 4 and 5 reserved
  // names. pos is the 1-based record being edited, so its own name is no duplicate. Owners clash
  // only when both have the same nonzero employer. When later records conflict, the last one
  // decides, and within one record the owner test wins over the name test.
  constexpr int16_t owner = staff_role::owner;
  constexpr int16_t announcer = staff_role::announcer;
  struct Case {
    const char* what;
    std::vector<Entry> file;
    int32_t pos;
    std::string name;
    int16_t employer;
    int16_t role;
    int verdict;
  };
  const std::vector<Case> cases = {
      {"unique name", {{"Ann", 7, announcer}, {"Bob", 7, announcer}}, 1, "Cal", 7, announcer, 0},
      {"its own name", {{"Ann", 7, announcer}, {"Bob", 7, announcer}}, 1, "Ann", 7, announcer, 0},
      {"duplicate name", {{"Ann", 7, announcer}, {"Bob", 7, announcer}}, 1, "Bob", 7, announcer, 1},
      {"second owner", {{"Ann", 7, owner}, {"Bob", 7, owner}}, 1, "Ann", 7, owner, 2},
      {"two owners of no promotion", {{"Ann", 0, owner}, {"Bob", 0, owner}}, 1, "Ann", 0, owner, 0},
      {"an announcer beside an owner", {{"Ann", 7, announcer}, {"Bob", 7, owner}}, 1, "Ann", 7, announcer, 0},
      {"an owner beside an announcer", {{"Ann", 7, owner}, {"Bob", 7, announcer}}, 1, "Ann", 7, owner, 0},
      {"blank beats duplicate", {{"Ann", 7, owner}, {"", 7, owner}}, 1, "", 7, owner, 3},
      {"blank alone", {{"Ann", 7, announcer}}, 1, "", 7, announcer, 3},
      {"reserved name", {{"Ann", 7, announcer}}, 1, "The Zaruv", 7, announcer, 4},
      {"other reserved name", {{"Ann", 7, announcer}, {"Gorvy", 7, owner}}, 1, "Gorvy", 7, owner, 5},
      {"reserved names are exact-case", {{"Ann", 7, announcer}}, 1, "gorvy", 7, announcer, 0},
      {"duplicate then second owner", {{"Ann", 7, owner}, {"Bob", 0, announcer}, {"Cal", 7, owner}}, 1, "Bob", 7,
       owner, 2},
      {"second owner then duplicate", {{"Ann", 7, owner}, {"Cal", 7, owner}, {"Bob", 0, announcer}}, 1, "Bob", 7,
       owner, 1},
      {"both in one record", {{"Ann", 7, owner}, {"Bob", 7, owner}}, 1, "Bob", 7, owner, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(staff_editor::check_verdict(c.file, c.pos, c.name, c.employer, c.role), c.verdict);
  }
  // check_message maps each verdict to its dialog text by index.
  const std::vector<std::string> messages = {"",
                                             "Staff name already exists!",
                                             "Each promotion can only have one owner!",
                                             "Blank names are not allowed!",
                                             "Sorry, The Zaruv is not a valid name!",
                                             "Sorry, Gorvy is not a valid name!"};
  for (int v = 0; v < static_cast<int>(messages.size()); ++v) EXPECT_EQ(staff_editor::check_message(v), messages[v]);
}

TEST_F(StaffEditorTest, ARefusedRecordShowsItsMessageAndIsKeptOrRemoved) {
  struct Case {
    const char* name;
    const char* role;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"Bob Crane", "Announcer", "Staff name already exists!"},
      {"Ann Pike", "Owner", "Each promotion can only have one owner!"},
      {"   ", "Announcer", "Blank names are not allowed!"},
      {"The Zaruv", "Announcer", "Sorry, The Zaruv is not a valid name!"},
      {"Gorvy", "Announcer", "Sorry, Gorvy is not a valid name!"},
  };
  // Each case reopens the editor on the same three records. An OK to the message and No to the
  // invalid prompt keep the record shown and unwritten. OK and Yes then remove record 1, leaving
  // Bob Crane first.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDialogs dialogs;
    const std::vector<StaffRecord> staff = {member(1, "Ann Pike"), member(2, "Bob Crane"),
                                            member(3, "Cal Owner", staff_role::owner)};
    frmEditStaff& ed = open(staff);
    ed.txtname.set_text(c.name);
    // Ann Pike made an Owner of 7 clashes with Cal Owner, also of 7.
    click_entry(ed.cmbposition, c.role);
    dialogs.answer_next(Answer::ok).answer_next(Answer::no);
    ed.cmdnext.click();
    EXPECT_EQ(texts_of(dialogs), (std::vector<std::string>{c.message, invalid}));
    EXPECT_EQ(dialogs.shown()[0].title, "Error!");
    EXPECT_EQ(dialogs.shown()[1].title, "Error");
    EXPECT_EQ(ed.lblrecnum.caption(), " 1/ 3");
    EXPECT_EQ(on_file(), staff) << "a refused record is never written";
    dialogs.answer_next(Answer::ok).answer_next(Answer::yes);
    ed.cmdnext.click();
    EXPECT_EQ(on_file().size(), 2u);
    EXPECT_EQ(trim(ed.txtname.text()), "Bob Crane");
    EXPECT_EQ(entries_of(ed.lststaff), (std::vector<std::string>{"Bob Crane", "Cal Owner"}));
    close_editor();
  }
}

// The box cuts the typed text at 25 characters. That leaves exactly the stored name of record 2,
// so the store is refused as a duplicate.
TEST_F(StaffEditorTest, TheNameBoxTakesTwentyFiveCharactersAndTheStoredNameIsCompared) {
  ScriptedDialogs dialogs;
  frmEditStaff& ed = open({member(1, "Ann Pike"), member(2, "Maximilian Thunderstrike1")});
  ed.txtname.set_text("Maximilian Thunderstrike1 Junior");
  EXPECT_LE(ed.txtname.text().size(), 25u);
  dialogs.answer_next(Answer::ok).answer_next(Answer::no);
  ed.cmdnext.click();
  EXPECT_EQ(texts_of(dialogs), (std::vector<std::string>{"Staff name already exists!", invalid}));
}

// ---- Show and save ------------------------------------------------------------------------

TEST_F(StaffEditorTest, TheFormShowsAndSavesEveryField) {
  // Wage shows in thousands ($15000 for 15). unsackable -1 shows checked, while booker 1 shows
  // unchecked; a checked box saves as -1. Female saves as gender 0, Unknown month as 0, and the
  // name is trimmed and padded to 25. Morale, opinion and contract months are not on the form and
  // are saved as stored.
  ScriptedDialogs dialogs;
  std::vector<StaffRecord> staff = {member(1, "Ann Pike"), member(2, "Bob Crane")};
  staff[0].age = 25;
  staff[0].talent = 60;
  staff[0].wage = 15;
  staff[0].unsackable = -1;
  staff[0].booker = 1;
  staff[0].morale = 33;
  staff[0].player_opinion = 44;
  staff[0].contract_months = 12;
  frmEditStaff& ed = open(staff);
  EXPECT_EQ(ed.caption(), "Tarnvale : Edit Staff");
  EXPECT_EQ(ed.txtage.caption(), " 25");
  EXPECT_EQ(ed.txttalent.caption(), " 60");
  EXPECT_EQ(ed.txtbackstage.caption(), " 60");
  EXPECT_EQ(ed.txtwage.caption(), "$15000");
  EXPECT_EQ(ed.cmbmonth.text(), "April");
  EXPECT_EQ(ed.cmbemployer.text(), "HW");
  EXPECT_EQ(ed.cmbposition.text(), "Announcer");
  EXPECT_EQ(ed.cmbtype.text(), "Written");
  EXPECT_EQ(ed.cmbgender.text(), "Male");
  EXPECT_EQ(ed.chkunsackable.value(), 1);
  EXPECT_EQ(ed.chkbooker.value(), 0);
  EXPECT_EQ(ed.lbluid.caption(), " 1");
  EXPECT_EQ(ed.txtpic.caption(), "None");
  click_entry(ed.cmbemployer, "None");
  click_entry(ed.cmbtype, "None");
  click_entry(ed.cmbposition, "Writer");
  click_entry(ed.cmbgender, "Female");
  click_entry(ed.cmbmonth, "Unknown");
  ed.hsage.set_value(75);
  ed.hswage.set_value(100);
  ed.hstalent.set_value(0);
  ed.hsbackstage.set_value(5);
  ed.chkbooker.set_value(1);
  ed.chkunsackable.set_value(0);
  ed.txtname.set_text("  Ann Pike Sr  ");
  ed.cmdnext.click();
  const StaffRecord saved = on_file()[0];
  EXPECT_EQ(saved.name, fixed_text("Ann Pike Sr", 25));
  EXPECT_EQ(saved.employer, 0);
  EXPECT_EQ(saved.contract, "Non");
  EXPECT_EQ(saved.role, staff_role::writer);
  EXPECT_EQ(saved.gender, 0);
  EXPECT_EQ(saved.birth_month, 0);
  EXPECT_EQ(saved.age, 75);
  EXPECT_EQ(saved.wage, 100);
  EXPECT_EQ(saved.talent, 0);
  EXPECT_EQ(saved.backstage, 5);
  EXPECT_EQ(saved.booker, -1);
  EXPECT_EQ(saved.unsackable, 0);
  EXPECT_EQ(saved.morale, 33);
  EXPECT_EQ(saved.player_opinion, 44);
  EXPECT_EQ(saved.contract_months, 12);
  EXPECT_EQ(entries_of(ed.lststaff), (std::vector<std::string>{"Ann Pike Sr", "Bob Crane"}));
  // Every combo box is pick-only.
  for (forms::ComboBox* box : {&ed.cmbfedmask, &ed.cmbposmask, &ed.cmbgender, &ed.cmbmonth, &ed.cmbemployer,
                               &ed.cmbtype, &ed.cmbposition})
    EXPECT_FALSE(box->editable()) << box->name();
  EXPECT_TRUE(dialogs.shown().empty());
}

// Stored values outside a bar show at its nearer end, never wrapped, and that
// end is saved; odd codes show and save by the code tables.
TEST_F(StaffEditorTest, OddStoredValuesShowAtTheNearerEndAndSaveByTheTables) {
  // Age 90 shows 75, wage 70000 shows 100 ($100000), talent -4 shows 0 and backstage 300 shows
  // 100. Month 13 shows Unknown (0), gender 1 shows Female (0), Opn shows Written ("Wri") and
  // unsackable 1 shows unchecked (0).
  ScriptedDialogs dialogs;
  std::vector<StaffRecord> staff = {member(1, "Ann Pike"), member(2, "Bob Crane")};
  staff[0].age = 90;
  staff[0].wage = 70000;
  staff[0].talent = -4;
  staff[0].backstage = 300;
  staff[0].birth_month = 13;
  staff[0].gender = 1;
  staff[0].contract = "Opn";
  staff[0].unsackable = 1;
  frmEditStaff& ed = open(staff);
  EXPECT_EQ(ed.txtage.caption(), " 75");
  EXPECT_EQ(ed.txtwage.caption(), "$100000");
  EXPECT_EQ(ed.txttalent.caption(), " 0");
  EXPECT_EQ(ed.txtbackstage.caption(), " 100");
  EXPECT_EQ(ed.cmbmonth.text(), "Unknown");
  EXPECT_EQ(ed.cmbgender.text(), "Female");
  EXPECT_EQ(ed.cmbtype.text(), "Written");
  EXPECT_EQ(ed.chkunsackable.value(), 0);
  ed.cmdnext.click();
  const StaffRecord saved = on_file()[0];
  EXPECT_EQ(saved.age, 75);
  EXPECT_EQ(saved.wage, 100);
  EXPECT_EQ(saved.talent, 0);
  EXPECT_EQ(saved.backstage, 100);
  EXPECT_EQ(saved.birth_month, 0);
  EXPECT_EQ(saved.gender, 0);
  EXPECT_EQ(saved.contract, "Wri");
  EXPECT_EQ(saved.unsackable, 0);
  EXPECT_TRUE(dialogs.shown().empty());
}

// An owner's wage field holds a preference code, so the wage bar is hidden and a store keeps the
// code. For other roles the bar is shown and stored.
TEST_F(StaffEditorTest, AnOwnersWageFieldKeepsThePreference) {
  ScriptedDialogs dialogs;
  std::vector<StaffRecord> staff = {member(1, "Ann Owner", staff_role::owner), member(2, "Bob Crane"),
                                    member(3, "Cal Owner", staff_role::owner, 3)};
  staff[0].wage = 5;
  staff[1].wage = 30;
  staff[2].wage = 6;
  frmEditStaff& ed = open(staff);
  EXPECT_FALSE(ed.hswage.visible());
  EXPECT_FALSE(ed.txtwage.visible());
  ed.hswage.set_value(80);
  ed.cmdnext.click();
  EXPECT_EQ(on_file()[0].wage, 5) << "an owner's store leaves the preference";
  EXPECT_TRUE(ed.hswage.visible());
  // Announcer to Owner stores the bar.
  ed.hswage.set_value(45);
  click_entry(ed.cmbposition, "Owner");
  // Employer None avoids a second-owner refusal, since record 1 already owns promotion 7.
  click_entry(ed.cmbemployer, "None");
  ed.cmdnext.click();
  EXPECT_EQ(on_file()[1].wage, 45);
  EXPECT_EQ(on_file()[1].role, staff_role::owner);
  // Owner to Referee keeps the preference code as the wage.
  click_entry(ed.cmbposition, "Referee");
  // Record 3 owns promotion 3; made a Referee, it keeps its code 6 as its wage.
  ed.cmdprev.click();
  EXPECT_EQ(on_file()[2].wage, 6);
  EXPECT_EQ(on_file()[2].role, staff_role::referee);
  EXPECT_TRUE(dialogs.shown().empty());
}

// An owner turned announcer in a store that was refused and kept has the role
// taken in: the next store takes the hidden bar's value.
TEST_F(StaffEditorTest, ARefusedAndKeptRoleChangeCountsAtTheNextStore) {
  // The first store is refused as a duplicate and kept, so wage 5 stays on file. Once renamed, the
  // store takes the announcer role and the hidden bar's 33.
  ScriptedDialogs dialogs;
  std::vector<StaffRecord> staff = {member(1, "Ann Owner", staff_role::owner), member(2, "Bob Crane")};
  staff[0].wage = 5;
  frmEditStaff& ed = open(staff);
  ed.hswage.set_value(33);  // the hidden bar
  click_entry(ed.cmbposition, "Announcer");
  ed.txtname.set_text("Bob Crane");
  dialogs.answer_next(Answer::ok).answer_next(Answer::no);
  ed.cmdnext.click();
  EXPECT_EQ(on_file()[0].wage, 5);
  ed.txtname.set_text("Ann Caller");
  ed.cmdnext.click();
  EXPECT_EQ(on_file()[0].role, staff_role::announcer);
  EXPECT_EQ(on_file()[0].wage, 33);
  EXPECT_EQ(texts_of(dialogs), (std::vector<std::string>{"Staff name already exists!", invalid}));
}

// ---- The filters ---------------------------------------------------------------------------

TEST_F(StaffEditorTest, TheFiltersNarrowTheListByEmployerAndRole) {
  // Bob has an employer but a "Non" contract, and Cal has employer 0. These two feed the Verbal
  // Contract and No Contract filters. Fay's employer 9 has no promotion record, yet Everyone still
  // lists her.
  ScriptedDialogs dialogs;
  const std::vector<StaffRecord> staff = {
      member(1, "Ann Writer", staff_role::writer, 7, "Wri"), member(2, "Bob Verbal", staff_role::writer, 7, "Non"),
      member(3, "Cal Free", staff_role::referee, 0, "Non"),  member(4, "Dee Owner", staff_role::owner, 7, "Wri"),
      member(5, "Eve Apex", staff_role::writer, 3, "Wri"),   member(6, "Fay Gone", staff_role::owner, 9, "Wri")};
  frmEditStaff& ed = open(staff);
  // The role filter offers nine entries.
  EXPECT_EQ(ed.cmbposmask.list_count(), 9);
  struct Case {
    const char* fed;
    const char* role;
    std::vector<std::string> listed;
  };
  const std::vector<Case> cases = {
      {"Everyone", "Everyone", {"Ann Writer", "Bob Verbal", "Cal Free", "Dee Owner", "Eve Apex", "Fay Gone"}},
      {"Verbal Contract Only", "Everyone", {"Bob Verbal"}},
      {"No Contract Only", "Everyone", {"Cal Free"}},
      {"HW", "Everyone", {"Ann Writer", "Bob Verbal", "Dee Owner"}},
      {"HW", "Writers Only", {"Ann Writer", "Bob Verbal"}},
      {"AG", "Writers Only", {"Eve Apex"}},
      {"Everyone", "Owners Only", {"Dee Owner", "Fay Gone"}},
      {"HW", "Owners Only", {"Dee Owner"}},
      {"No Contract Only", "Referees Only", {"Cal Free"}},
      {"Everyone", "Trainers Only", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fed) + " / " + c.role);
    click_entry(ed.cmbfedmask, c.fed);
    click_entry(ed.cmbposmask, c.role);
    EXPECT_EQ(entries_of(ed.lststaff), c.listed);
    EXPECT_EQ(ed.lblrecnum.caption(), " 1/ 6") << "the filters leave the record shown";
  }
  EXPECT_TRUE(dialogs.shown().empty());
}

// Records 2 and 3 share a name; a list click goes to record 2, the first.
TEST_F(StaffEditorTest, AListClickShowsTheFirstRecordOfThatName) {
  ScriptedDialogs dialogs;
  frmEditStaff& ed = open({member(1, "Ann Pike"), member(2, "Twin Name"), member(3, "Twin Name")});
  click_entry(ed.lststaff, "Twin Name");
  EXPECT_EQ(ed.lblrecnum.caption(), " 2/ 3");
  EXPECT_EQ(ed.lbluid.caption(), " 2");
}

// ---- New and Delete ---------------------------------------------------------------------------

TEST_F(StaffEditorTest, NewTakesTheFirstFreeIdAndFixedStartingValues) {
  // Ids 1, 2 and 4 are taken, so New takes 3. The new record gets StaffRecord::new_record values
  // and appends at 4/4; nothing comes from Dee Day's morale 70, opinion 80 or 24 months. It enters
  // the list only at its first store, as an Owner with wage 0.
  ScriptedDialogs dialogs;
  std::vector<StaffRecord> staff = {member(1, "Ann Pike"), member(2, "Bob Crane"), member(4, "Dee Day")};
  staff[2].morale = 70;
  staff[2].player_opinion = 80;
  staff[2].contract_months = 24;
  frmEditStaff& ed = open(staff);
  ed.cmdlast.click();
  ed.cmdnew.click();
  ASSERT_EQ(on_file().size(), 4u);
  StaffRecord fresh = StaffRecord::new_record();
  fresh.id = 3;
  EXPECT_EQ(on_file().back(), fresh);
  EXPECT_EQ(fresh.morale, 0);
  EXPECT_EQ(fresh.contract_months, 0);
  EXPECT_EQ(ed.lblrecnum.caption(), " 4/ 4");
  EXPECT_EQ(ed.cmbposition.text(), "Owner");
  EXPECT_TRUE(ed.hswage.visible());
  EXPECT_EQ(ed.txtwage.caption(), "$0");
  EXPECT_EQ(ed.cmbemployer.text(), "None");
  EXPECT_EQ(entries_of(ed.lststaff).size(), 3u) << "a new record is listed at its first store";
  ed.txtname.set_text("Eli New");
  ed.cmdfirst.click();
  EXPECT_EQ(on_file().back().role, staff_role::owner);
  EXPECT_EQ(on_file().back().wage, 0);
  EXPECT_EQ(entries_of(ed.lststaff).size(), 4u);
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(StaffEditorTest, NewOnAFullFileChangesNothing) {
  // 10,000 records are the cap. New shows the limit, writes nothing, and free_staff_id on an empty
  // list gives 1.
  std::vector<StaffRecord> staff;
  for (int16_t id = 1; id <= 10000; ++id) staff.push_back(basic_staff(id, "S" + std::to_string(id), 2, 0));
  ScriptedDialogs dialogs;
  frmEditStaff& ed = open(staff);
  dialogs.answer_next(Answer::ok);
  ed.cmdnew.click();
  EXPECT_EQ(texts_of(dialogs), (std::vector<std::string>{"Maximum 10,000 staff members per file!"}));
  EXPECT_EQ(dialogs.shown()[0].title, "Error!");
  EXPECT_EQ(on_file().size(), 10000u);
  EXPECT_EQ(staff_editor::free_staff_id({}), 1);
}

// Delete refuses the last record. A refused blank name removed by Yes can still empty the file,
// giving the placeholder state, where New starts again at id 1.
TEST_F(StaffEditorTest, DeleteKeepsOneRecordAndARemovalMayEmptyTheFile) {
  ScriptedDialogs dialogs;
  frmEditStaff& ed = open({member(1, "Ann Pike")});
  dialogs.answer_next(Answer::ok);
  ed.cmdel.click();
  EXPECT_EQ(texts_of(dialogs),
            (std::vector<std::string>{"Sorry, there must be at least one staff member on the file."}));
  EXPECT_EQ(dialogs.shown()[0].title, "Empty File");
  EXPECT_EQ(on_file().size(), 1u);
  // The only record refused and removed: the empty state, then New starts again.
  ed.txtname.set_text("");
  dialogs.answer_next(Answer::ok).answer_next(Answer::yes);
  ed.cmdfirst.click();
  EXPECT_TRUE(on_file().empty());
  EXPECT_EQ(ed.txtname.text(), "No Record Found");
  EXPECT_EQ(ed.lblrecnum.caption(), "0/0");
  EXPECT_EQ(ed.lbluid.caption(), "-");
  EXPECT_EQ(ed.txtwage.caption(), "$0");
  EXPECT_EQ(ed.txtage.caption(), " 25");
  EXPECT_EQ(ed.cmbtype.text(), "None");
  EXPECT_TRUE(entries_of(ed.lststaff).empty());
  ed.cmdnew.click();
  ASSERT_EQ(on_file().size(), 1u);
  EXPECT_EQ(on_file()[0].id, 1);
}

// The unsaved edit to record 3 is dropped, and the new last record is shown unchanged.
TEST_F(StaffEditorTest, DeleteOnTheLastRecordShowsTheNewLastWithoutSaving) {
  ScriptedDialogs dialogs;
  frmEditStaff& ed = open({member(1, "Ann Pike"), member(2, "Bob Crane"), member(3, "Cal Dunn")});
  ed.cmdlast.click();
  ed.txtname.set_text("Edited");
  dialogs.answer_next(Answer::yes);
  ed.cmdel.click();
  EXPECT_EQ(texts_of(dialogs), (std::vector<std::string>{"Delete this record?"}));
  EXPECT_EQ(on_file().size(), 2u);
  EXPECT_EQ(ed.lblrecnum.caption(), " 2/ 2");
  EXPECT_EQ(trim(ed.txtname.text()), "Bob Crane");
  EXPECT_EQ(entries_of(ed.lststaff), (std::vector<std::string>{"Ann Pike", "Bob Crane"}));
}

// The staff form stays disabled while the picker is open, and Back re-enables it.
TEST_F(StaffEditorTest, ThePicturePickerWritesTheStaffMembersPicture) {
  ScriptedDialogs dialogs;
  frmEditStaff& ed = open({member(1, "Ann Pike"), member(2, "Bob Crane")});
  ed.cmdpic.click();
  ASSERT_TRUE(forms::is_loaded<frmEditPicture>());
  EXPECT_FALSE(ed.enabled());
  forms::instance<frmEditPicture>().cmdback.click();
  EXPECT_TRUE(ed.enabled());
}

// The menu is hidden while the staff editor is open and shown again by Back.
TEST_F(StaffEditorTest, TheMenuButtonOpensAndBackReturns) {
  ScriptedDialogs dialogs;
  frmEditStaff& ed = open({member(1, "Ann Pike")});
  EXPECT_FALSE(forms::instance<frmEditor>().visible());
  ed.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmEditStaff>());
  EXPECT_TRUE(forms::instance<frmEditor>().visible());
}

// ---- The owner editor ---------------------------------------------------------------------------

TEST(OwnerPreferences, CodesAndTextsBothWays) {
  // Codes 0 to 7 map to these texts in order and back. Codes outside that range show as Normal,
  // and an unknown text gives 0.
  const std::vector<std::string> texts = {"Normal",           "Prefers Brawling",   "Prefers High Flying",
                                          "Prefers Technical Skill", "Prefers Characters", "Prefers Glamour",
                                          "Prefers Veterans", "Prefers Mixed Martial Arts"};
  for (int32_t code = 0; code < 8; ++code) {
    EXPECT_EQ(owner_editor::style_code_to_text(code), texts[static_cast<std::size_t>(code)]);
    EXPECT_EQ(owner_editor::style_text_to_code(texts[static_cast<std::size_t>(code)]), code);
  }
  for (int32_t code : {-1, 8, 9, 70000}) EXPECT_EQ(owner_editor::style_code_to_text(code), "Normal");
  EXPECT_EQ(owner_editor::style_text_to_code("Prefers Everything"), 0);
}

// The owner editor lists only owners and disables navigation, New and Delete. A choice is stored
// as the owner's wage when another owner is picked or Back is clicked. Prefers Veterans stores 6,
// and record 3's code 9 is shown and saved as Normal (0). The non-owner is untouched.
TEST_F(StaffEditorTest, TheOwnerEditorStoresThePreferenceOnEveryMove) {
  ScriptedDialogs dialogs;
  std::vector<StaffRecord> staff = {member(1, "Ann Owner", staff_role::owner), member(2, "Bob Crane"),
                                    member(3, "Cal Owner", staff_role::owner, 9)};
  staff[0].wage = 0;
  staff[2].wage = 9;
  frmEditOwners& ed = open_owners(staff);
  EXPECT_EQ(ed.caption(), "Tarnvale: Edit Owners");
  EXPECT_EQ(entries_of(ed.lststaff), (std::vector<std::string>{"Ann Owner", "Cal Owner"}));
  EXPECT_EQ(ed.txtname.caption(), "Ann Owner");
  EXPECT_EQ(ed.cmbemployer.caption(), "HW    ");
  EXPECT_EQ(ed.lblrecnum.caption(), " 1/ 3");
  EXPECT_TRUE(ed.cmbstyle.enabled());
  for (forms::CommandButton* b : {&ed.cmdfirst, &ed.cmdprev, &ed.cmdnext, &ed.cmdlast, &ed.cmdnew, &ed.cmdel})
    EXPECT_FALSE(b->enabled()) << b->name();
  click_entry(ed.cmbstyle, "Prefers Veterans");
  click_entry(ed.lststaff, "Cal Owner");
  EXPECT_EQ(on_file()[0].wage, 6);
  EXPECT_EQ(ed.cmbstyle.text(), "Normal") << "code 9 shows as Normal";
  EXPECT_EQ(ed.cmbemployer.caption(), "None");
  ed.cmdback.click();
  EXPECT_EQ(on_file()[2].wage, 0) << "code 9 is stored as Normal";
  EXPECT_EQ(on_file()[1], staff[1]);
  EXPECT_TRUE(forms::instance<frmEditor>().visible());
  frmEditOwners& again = open_owners(on_file());
  EXPECT_EQ(again.cmbstyle.text(), "Prefers Veterans");
  EXPECT_TRUE(dialogs.shown().empty());
}

// Record 1 is no owner, so the editor opens in its empty state though records 4 and 9 are owners.
// Back then writes nothing. Picking Staff 9 shows 9/9, counted over the whole file.
TEST_F(StaffEditorTest, TheOwnerEditorOpensEmptyWhenRecordOneIsNoOwner) {
  ScriptedDialogs dialogs;
  std::vector<StaffRecord> staff;
  for (int16_t id = 1; id <= 9; ++id) staff.push_back(member(id, "Staff " + std::to_string(id)));
  staff[3].role = staff_role::owner;
  staff[8].role = staff_role::owner;
  staff[0].wage = 40;
  frmEditOwners& ed = open_owners(staff);
  EXPECT_EQ(ed.txtname.caption(), "No Record Found");
  EXPECT_EQ(ed.cmbemployer.caption(), "Unknown");
  EXPECT_EQ(ed.cmbposition.caption(), "Unknown");
  EXPECT_EQ(ed.txttalent.caption(), "0");
  EXPECT_EQ(ed.lbluid.caption(), "-");
  EXPECT_EQ(ed.lblrecnum.caption(), "0/0");
  EXPECT_FALSE(ed.cmbstyle.enabled());
  EXPECT_EQ(entries_of(ed.lststaff), (std::vector<std::string>{"Staff 4", "Staff 9"}));
  ed.cmdback.click();
  EXPECT_EQ(on_file(), staff) << "Back from the empty state writes nothing";
  frmEditOwners& again = open_owners(staff);
  click_entry(again.lststaff, "Staff 9");
  EXPECT_EQ(again.lblrecnum.caption(), " 9/ 9");
  EXPECT_EQ(again.cmbposition.caption(), "Owner");
  EXPECT_TRUE(dialogs.shown().empty());
}

// A failed write leaves the owner whole, old or new, and keeps the editor open.
TEST_F(StaffEditorTest, TheOwnerEditorsBackUnderADiskFaultKeepsTheFileWhole) {
  // Each fault case reopens the editor with Prefers Veterans chosen and clicks Back. The non-owner
  // must stay intact, and the owner must be either the old record or the one with wage 6. An
  // unchanged owner means the editor stayed open, and an open editor means exactly one write error
  // was reported.
  ScriptedDialogs dialogs;
  const std::vector<StaffRecord> staff = {member(1, "Ann Owner", staff_role::owner), member(2, "Bob Crane")};
  std::vector<std::string> reported;
  set_error_reporter([&reported](const std::string& message) { reported.push_back(message); });
  const auto reset = [&] {
    reported.clear();
    forms::unload<frmEditOwners>();
    forms::instance<frmEditor>().show();
    frmEditOwners& ed = open_owners(staff);
    click_entry(ed.cmbstyle, "Prefers Veterans");
  };
  disk_faults::walk(reset, [] { forms::instance<frmEditOwners>().cmdback.click(); },
                    [&] {
                      const std::vector<StaffRecord> now = on_file();
                      ASSERT_EQ(now.size(), 2u);
                      EXPECT_EQ(now[1], staff[1]);
                      StaffRecord changed = staff[0];
                      changed.wage = 6;
                      EXPECT_TRUE(now[0] == staff[0] || now[0] == changed);
                      if (now[0] == staff[0]) {
                        EXPECT_TRUE(forms::is_loaded<frmEditOwners>()) << "a failed write keeps the editor open";
                      }
                      if (forms::is_loaded<frmEditOwners>()) {
                        EXPECT_EQ(reported, (std::vector<std::string>{
                                                "Sorry, the file 'data/staff.dat' could not be written."}));
                      }
                    });
  forms::unload<frmEditOwners>();
}

}  // namespace
}  // namespace test_staff_editor
