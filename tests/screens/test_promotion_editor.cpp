// The data editor's promotion editor: the checks of a promotion's name and
// initials, what every store writes, New and its id limit, Delete with its
// cascade through the other files (and a disk fault in the middle of it), and
// the logo and banner pickers opened from it.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/file_images.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "editor/frmEditPromo.h"
#include "editor/frmEditor.h"
#include "forms/forms.h"
#include "games/frmFedLogo.h"
#include "games/frmNetBanner.h"
#include "tests/support/disk_faults.h"
#include "tests/support/editor_screens.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"

namespace test_promotion_editor {
using namespace core;
using forms::Answer;
using editor_screens::click_entry;
using editor_screens::file_text;
using editor_screens::invalid;
using editor_screens::list_of;
using editor_screens::texts_of;

namespace {

// Builds a stored promotion with a 40-wide name, 6-wide initials, three million in money, ticket
// prices 12, 18 and 25, and no camp or territory. Later tests compare these values with what the
// editor writes back.
PromotionRecord promotion(int16_t id, const std::string& name, const std::string& initials) {
  PromotionRecord p = PromotionRecord::new_record();
  p.id = id;
  p.name = fixed_text(name, 40);
  p.initials = fixed_text(initials, 6);
  p.money = 3'000'000;
  p.price_house = 12;
  p.price_tv = 18;
  p.price_large = 25;
  p.camp_name = fixed_text("None", 25);
  p.dev_name = fixed_text("None", 35);
  p.camp_graduation = fixed_text("June 04", 12);
  return p;
}

// A staff member of one role for one promotion. The booker flag marks who is offered as the
// territory's booker, as Wendell Crisp (14) and Cass Marrow (16) are in the fixture.
StaffRecord staff(int16_t id, const std::string& name, int16_t fed, int16_t role, bool booker = false) {
  StaffRecord s{};
  s.version = "4";
  s.id = id;
  s.name = fixed_text(name, 25);
  s.employer = fed;
  s.contract = "Wri";
  s.role = role;
  s.booker = booker ? flag_true : int16_t{0};
  return s;
}

// A worker employed in the second of the three employer slots. The announcer flag puts him on the
// colour list once "Use Wrestler?" is ticked.
WrestlerRecord worker(int16_t id, const std::string& name, int16_t fed, bool announcer) {
  WrestlerRecord w{};
  w.version = "4";
  w.id = id;
  w.name = fixed_text(name, 25);
  w.employer = {0, fed, 0};
  w.contract = "Wri";
  w.announcer = announcer ? flag_true : int16_t{0};
  return w;
}

// The promotion list's entries are trimmed so they can be compared with bare initials.
std::vector<std::string> listed(const forms::ListBox& list) {
  std::vector<std::string> entries;
  for (const std::string& entry : list_of(list)) entries.push_back(trim(entry));
  return entries;
}

// Picks the entry of exactly that text.
template <class Box>
void pick(Box& box, const std::string& text) {
  // Sets the index as a user's pick would, rather than typing. A missing entry records a failure,
  // but the test carries on with the box unchanged.
  for (int i = 0; i < box.list_count(); ++i) {
    if (box.list(i) == text) {
      box.set_list_index(i);
      return;
    }
  }
  ADD_FAILURE() << text << " is not an entry";
}

// The fixture's ids leave 3 free, so New takes 3 first.
constexpr int16_t halcyon = 1;
constexpr int16_t ironmarsh = 2;
constexpr int16_t coastline = 4;

class PromotionEditorTest : public editor_screens::EditorDatabaseTest {
 protected:
  // Every test starts with the fixture on disk and the editor menu loaded; open_editor then goes
  // from the menu into this editor.
  void SetUp() override {
    EditorDatabaseTest::SetUp();
    write_fixture();
    forms::load<frmEditor>();
  }
  void TearDown() override {
    // These flags belong to the picker classes rather than to a loaded form, so they are cleared
    // here and a later test does not start with them set.
    frmFedLogo::editor = false;
    frmNetBanner::editor = false;
    EditorDatabaseTest::TearDown();
  }

  // Three promotions; the first has a camp and a territory, an announce team,
  // money that is no whole number of hundred thousands, finance, sponsors and
  // a stored value the editor never shows.
  static std::vector<PromotionRecord> promotions() {
    PromotionRecord first = promotion(halcyon, "Halcyon Wrestling Empire", "HWE");
    first.money = 250'000;
    first.reserved_a = 3;
    first.finance[0].ticket_sales = 9'000;
    first.finance[2].merch_costs = 700;
    first.sponsor_main = 4;
    first.sponsor_minor = {5, 6, 7};
    first.loan_amount = 80'000;
    // The histories, loan, announce team and camp are among the values a store keeps, unlike the
    // finance and sponsors it clears.
    first.status_history = {410, 400, -1, -1, -1};
    first.event_announcer = 11;
    first.event_colour = 12;
    first.camp_name = fixed_text("Halcyon Barn", 25);
    first.camp_facilities = 3;
    first.camp_trainer = 13;
    first.dev_name = fixed_text("Halcyon Proving Grounds", 35);
    first.dev_booker = 14;
    first.split_name[0] = fixed_text("Red", 10);
    PromotionRecord third = promotion(coastline, "Coastline Combat", "CCW");
    third.base = 7;  // no such base
    // The file holds them in id order 1, 2, 4, while the editor lists them by initials: CCW, HWE,
    // IMW.
    return {first, promotion(ironmarsh, "Ironmarsh Wrestling", "IMW"), third};
  }

  void write_fixture() const {
    write_file("promos.dat", promotions());
    // Halcyon has two announcers, a trainer and a road agent flagged as booker. Ironmarsh has an
    // announcer and a trainer flagged as booker. Coastline has no staff at all.
    write_file("staff.dat", std::vector<StaffRecord>{
                                staff(11, "Miles Ostrander", halcyon, staff_role::announcer),
                                staff(12, "Bernadette Quayle", halcyon, staff_role::announcer),
                                staff(13, "Morgan Teale", halcyon, staff_role::trainer),
                                staff(14, "Wendell Crisp", halcyon, staff_role::road_agent, true),
                                staff(15, "Otto Brandvold", ironmarsh, staff_role::announcer),
                                staff(16, "Cass Marrow", ironmarsh, staff_role::trainer, true),
                            });
    write_file("wrestler.dat", std::vector<WrestlerRecord>{worker(21, "Jet Calloway", halcyon, true),
                                                           worker(22, "Brick Haldane", halcyon, false),
                                                           worker(23, "Vance Orlo", ironmarsh, true)});
  }

  std::filesystem::path data(const std::string& name) const { return game_.path() / "data" / name; }

  // From the menu, shown again when an earlier editor was unloaded without Back.
  frmEditPromo& open_editor() {
    forms::instance<frmEditor>().show();
    forms::instance<frmEditor>().cmdpromotions.click();
    EXPECT_TRUE(forms::is_loaded<frmEditPromo>());
    return forms::instance<frmEditPromo>();
  }

  // k is the position in the file, not the id: position 2 is Coastline, whose id is 4.
  PromotionRecord stored(std::size_t k) const { return read_file<PromotionRecord>("promos.dat").at(k); }
};

// ---- Showing a promotion -----------------------------------------------------------

TEST_F(PromotionEditorTest, APromotionIsShownWithItsOwnStaffInPickLists) {
  ScriptedDialogs dialogs;
  frmEditPromo& ed = open_editor();
  EXPECT_EQ(ed.caption(), "Tarnvale : Edit Promotion");
  EXPECT_FALSE(forms::instance<frmEditor>().visible());
  EXPECT_EQ(listed(ed.lstpromos), (std::vector<std::string>{"CCW", "HWE", "IMW"}));
  // Both numbers are padded, so record 1 of 3 shows as " 1/ 3".
  EXPECT_EQ(ed.txtrecnum.caption(), " 1/ 3");
  EXPECT_EQ(ed.txtname.text(), "Halcyon Wrestling Empire");
  EXPECT_EQ(ed.txtinitials.text(), "HWE");
  EXPECT_EQ(ed.txtuid.caption(), " 1");
  EXPECT_EQ(ed.cmbsize.text(), "National");
  EXPECT_EQ(ed.cmbbase.text(), "America");
  // 250,000 is two steps of the money bar.
  EXPECT_EQ(ed.HSMoney.value(), 2);
  // Each step is 100,000, so the label, and the next store, carry 200,000; the other 50,000 is
  // dropped.
  EXPECT_EQ(ed.txtmoney.caption(), "$200000");
  EXPECT_EQ(ed.txtimage.caption(), " 50");
  EXPECT_EQ(ed.txtads.caption(), " 50%");
  EXPECT_EQ(ed.txtlogo.caption(), "None");

  // The promotion's announcers, trainers and bookers only, in the staff
  // file's order, with "None" last (first for the colour commentator).
  EXPECT_EQ(list_of(ed.cmbannouncer), (std::vector<std::string>{"Miles Ostrander", "Bernadette Quayle", "None"}));
  EXPECT_EQ(list_of(ed.cmbcolour), (std::vector<std::string>{"None", "Miles Ostrander", "Bernadette Quayle"}));
  EXPECT_EQ(list_of(ed.cmbtrainer), (std::vector<std::string>{"Morgan Teale", "None"}));
  EXPECT_EQ(list_of(ed.cmbbooker), (std::vector<std::string>{"Wendell Crisp", "None"}));
  EXPECT_EQ(ed.cmbannouncer.text(), "Miles Ostrander");
  EXPECT_EQ(ed.cmbcolour.text(), "Bernadette Quayle");
  EXPECT_EQ(ed.cmbtrainer.text(), "Morgan Teale");
  EXPECT_EQ(ed.cmbbooker.text(), "Wendell Crisp");
  EXPECT_EQ(ed.cmbtrain.text(), "Good");
  EXPECT_EQ(trim(ed.txttrain.text()), "Halcyon Barn");
  EXPECT_EQ(trim(ed.txtcamp.text()), "Halcyon Proving Grounds");
  EXPECT_EQ(trim(ed.txtsplit1.text()), "Red");
  // The camp and territory names and the head trainer are typed; the other
  // people are picked.
  EXPECT_TRUE(ed.cmbtrainer.editable());
  EXPECT_FALSE(ed.cmbbooker.editable());
  EXPECT_TRUE(ed.txttrain.editable());
  EXPECT_TRUE(ed.txtcamp.editable());
  EXPECT_EQ(ed.txtname.max_length(), 40);
  EXPECT_EQ(ed.txtinitials.max_length(), 6);

  // Ticking "Use Wrestler?" lists the promotion's workers who can announce.
  ed.chkcolour.set_value(1);
  // Ticking swaps the colour list to the promotion's workers who have the announcer flag. Brick
  // Haldane (no announcer) and Vance Orlo (another promotion) are left out, and the pick falls
  // back to None.
  EXPECT_EQ(list_of(ed.cmbcolour), (std::vector<std::string>{"None", "Jet Calloway"}));
  EXPECT_EQ(ed.cmbcolour.text(), "None");

  // A promotion without staff has "None" alone.
  ed.cmdnext.click();
  EXPECT_EQ(trim(ed.txtinitials.text()), "IMW");
  // Cass Marrow is Ironmarsh's trainer, so she alone is listed before None.
  EXPECT_EQ(list_of(ed.cmbtrainer), (std::vector<std::string>{"Cass Marrow", "None"}));
  ed.cmdnext.click();
  for (forms::ComboBox* box : {&ed.cmbannouncer, &ed.cmbcolour, &ed.cmbtrainer, &ed.cmbbooker})
    EXPECT_EQ(list_of(*box), std::vector<std::string>{"None"});
  EXPECT_EQ(ed.cmbbase.text(), "") << "no base shown for an unknown one";
  EXPECT_TRUE(dialogs.shown().empty()) << texts_of(dialogs).front();

  // Back stores the shown record, Coastline, and returns to the menu; the unknown base 7 survives
  // that store.
  ed.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmEditPromo>());
  EXPECT_TRUE(forms::instance<frmEditor>().visible());
  EXPECT_EQ(stored(2).base, 7) << "and it stays as stored";
}

TEST_F(PromotionEditorTest, AnEmptyFileShowsNoRecordAndNewMakesPromotionOne) {
  // An empty file shows placeholders in every box and disables the split names until a record
  // exists.
  write_file("promos.dat", std::vector<PromotionRecord>{});
  ScriptedDialogs dialogs;
  frmEditPromo& ed = open_editor();
  EXPECT_EQ(ed.txtinitials.text(), "No Record Found");
  EXPECT_EQ(ed.txtname.text(), "No Record Found");
  EXPECT_EQ(ed.txtrecnum.caption(), "0/0");
  EXPECT_EQ(ed.txtuid.caption(), "-");
  EXPECT_EQ(ed.cmbsize.text(), "Backyard");
  EXPECT_EQ(ed.txtmoney.caption(), "$0");
  EXPECT_EQ(ed.txtimage.caption(), "0");
  EXPECT_EQ(ed.txtmerch.caption(), "-");
  EXPECT_EQ(list_of(ed.cmbtrainer), std::vector<std::string>{"None"});
  EXPECT_FALSE(ed.txtsplit1.enabled());

  // New on an empty file gives id 1, record 1 of 1, and enables the split name boxes.
  ed.cmdnew.click();
  EXPECT_EQ(ed.txtrecnum.caption(), " 1/ 1");
  EXPECT_EQ(ed.txtuid.caption(), " 1");
  EXPECT_EQ(ed.txtinitials.max_length(), 6);
  EXPECT_TRUE(ed.txtsplit1.enabled());
  EXPECT_TRUE(dialogs.shown().empty());
}

// ---- The checks --------------------------------------------------------------------

// Each case is typed over the first promotion and stored by Next; a refused
// one is kept on screen (No) and the file stays as it was.
TEST_F(PromotionEditorTest, NameAndInitialsAreCheckedInTheirOrder) {
  struct Case {
    std::string name;
    std::string initials;
    std::vector<std::string> messages;  // none: stored
  };
  // As the cases show, blank initials are reported alone. A duplicate among the other records is
  // found before the reserved names and initials. When the name of one reserved promotion meets
  // the initials of another, both messages appear, name first.
  const std::vector<Case> cases = {
      {"Halcyon Wrestling Empire", "HWE", {}},
      {"Anything Goes", "ZAD", {"Sorry, the initials ZAD are not allowed!"}},
      {"Dezez Idadozodez Uzirovezo", "DIU", {"Sorry, the name Dezez Idadozodez Uzirovezo is not allowed!"}},
      {"Anything Goes", "ZKW", {"Sorry, the initials ZKW are not allowed!"}},
      {"Zopp Kelb Wrestling", "XYZ", {"Sorry, the name Zopp Kelb Wrestling is not allowed!"}},
      // Both of one reserved promotion: the initials are named.
      {"Dezez Idadozodez Uzirovezo", "ZAD", {"Sorry, the initials ZAD are not allowed!"}},
      {"Zopp Kelb Wrestling", "ZKW", {"Sorry, the initials ZKW are not allowed!"}},
      {"Dezez Idadozodez Uzirovezo", "ZKW",
       {"Sorry, the name Dezez Idadozodez Uzirovezo is not allowed!", "Sorry, the initials ZKW are not allowed!"}},
      // Letter case counts.
      {"zopp kelb wrestling", "zad", {}},
      {"", "ABC", {"Blank promotion names are not allowed!"}},
      // Blank initials win over everything else.
      {"", "", {"Blank initials are not allowed!"}},
      {"Ironmarsh Wrestling", "", {"Blank initials are not allowed!"}},
      {"Zopp Kelb Wrestling", "", {"Blank initials are not allowed!"}},
      // Taken by two different records: the later record's message.
      {"Ironmarsh Wrestling", "CCW", {"Promotion initials already exists!"}},
      {"Coastline Combat", "IMW", {"Promotion name already exists!"}},
      // A duplicate is found before the reserved promotions are looked at.
      {"Zopp Kelb Wrestling", "IMW", {"Promotion initials already exists!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " / " + c.initials);
    write_fixture();
    const std::string before = file_text(data("promos.dat"));
    ScriptedDialogs dialogs;
    frmEditPromo& ed = open_editor();
    ed.txtname.set_text(c.name);
    ed.txtinitials.set_text(c.initials);
    // Each message takes one OK. The final invalid prompt then gets No, which keeps the record on
    // screen instead of moving on.
    for (std::size_t k = 0; k < c.messages.size(); ++k) dialogs.answer_next(Answer::ok);
    if (!c.messages.empty()) dialogs.answer_next(Answer::no);
    ed.cmdnext.click();
    // An accepted edit is stored by Next, which then shows record 2. A refused one leaves the file
    // byte for byte and the editor on record 1.
    if (c.messages.empty()) {
      EXPECT_TRUE(dialogs.shown().empty()) << texts_of(dialogs).front();
      EXPECT_EQ(trim(stored(0).name), c.name);
      EXPECT_EQ(trim(stored(0).initials), c.initials);
      EXPECT_EQ(ed.txtrecnum.caption(), " 2/ 3");
    } else {
      std::vector<std::string> expected = c.messages;
      expected.push_back(invalid);
      EXPECT_EQ(texts_of(dialogs), expected);
      EXPECT_EQ(dialogs.shown().front().title, "Error!");
      EXPECT_EQ(file_text(data("promos.dat")), before);
      EXPECT_EQ(ed.txtrecnum.caption(), " 1/ 3");
    }
    // Unloaded so the next case opens a fresh editor over the freshly written fixture.
    forms::unload<frmEditPromo>();
  }
}

TEST_F(PromotionEditorTest, TheBoxesTakeNoMoreThanTheFieldsHold) {
  ScriptedDialogs dialogs;
  frmEditPromo& ed = open_editor();
  // Text past a field's width is cut, not refused: 40 characters of name, 6 of initials, 10 of a
  // split name. The cut initials IMWXYZ differ from IMW, so no duplicate is found.
  ed.txtname.set_text("Ironmarsh Wrestling and a great deal more besides");
  ed.txtinitials.set_text("IMWXYZQ");
  ed.txtsplit2.set_text("Far Too Long A Split");
  ed.cmdnext.click();
  EXPECT_TRUE(dialogs.shown().empty()) << texts_of(dialogs).front();
  EXPECT_EQ(stored(0).name, "Ironmarsh Wrestling and a great deal mor");
  EXPECT_EQ(stored(0).initials, "IMWXYZ");
  EXPECT_EQ(stored(0).split_name[1], "Far Too Lo");
}

// ---- Storing -----------------------------------------------------------------------

TEST_F(PromotionEditorTest, EveryStoreStartsTheFinanceAfreshAndKeepsWhatIsNotShown) {
  ScriptedDialogs dialogs;
  frmEditPromo& ed = open_editor();
  // Next stores the shown record even when nothing was typed.
  ed.cmdnext.click();  // stored unedited
  PromotionRecord expected = promotions()[0];
  expected.money = 200'000;
  // Cleared on every store: reserved_a, every finance row and both kinds of sponsor. Split names
  // never typed are written as "None".
  expected.reserved_a = 0;
  expected.finance = {};
  expected.sponsor_main = 0;
  expected.sponsor_minor = {};
  expected.split_name = {fixed_text("Red", 10), fixed_text("None", 10), fixed_text("None", 10),
                         fixed_text("None", 10)};
  EXPECT_EQ(stored(0), expected);
  // The record at position 1 still matches the fixture, so Next did not rewrite it.
  EXPECT_EQ(stored(1), promotions()[1]) << "only the record shown is written";
  EXPECT_TRUE(dialogs.shown().empty());
}

// The camp and territory decide facilities, trainer and booker as stored.
TEST_F(PromotionEditorTest, CampAndTerritoryNamesDecideFacilitiesTrainerAndBooker) {
  struct Case {
    const char* camp;
    const char* facilities;
    const char* territory;
    int16_t stored_facilities;
    int16_t stored_trainer;
    int16_t stored_booker;
  };
  // Facilities are stored as picked, from None (0) to Superb (4), except that a named camp with
  // None becomes 1. A camp named "None", even with spaces around it, stores no trainer. A
  // territory named "None" stores no booker.
  const Case cases[] = {
      {"Halcyon Barn", "Superb", "Halcyon Proving Grounds", 4, 13, 14},
      {"Halcyon Barn", "None", "Halcyon Proving Grounds", 1, 13, 14},  // a named camp is at least "Poor"
      {"None", "None", "Halcyon Proving Grounds", 0, 0, 14},
      {"None", "Average", "None", 2, 0, 0},
      {" None ", "Poor", "  None", 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.camp) + " / " + c.facilities + " / " + c.territory);
    write_fixture();
    ScriptedDialogs dialogs;
    frmEditPromo& ed = open_editor();
    ed.txttrain.set_text(c.camp);
    pick(ed.cmbtrain, c.facilities);
    ed.txtcamp.set_text(c.territory);
    ed.cmdnext.click();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(stored(0).camp_facilities, c.stored_facilities);
    EXPECT_EQ(stored(0).camp_trainer, c.stored_trainer);
    EXPECT_EQ(stored(0).dev_booker, c.stored_booker);
    // The stored camp name is the trimmed text, padded to 25.
    EXPECT_EQ(stored(0).camp_name, fixed_text(trim(c.camp), 25));
    forms::unload<frmEditPromo>();
  }
}

// The head trainer is whoever on the staff file has the name typed, of any
// role or promotion; a stored one of the promotion's staff who is no
// trainer is shown and kept.
TEST_F(PromotionEditorTest, TheHeadTrainerIsTypedAndFoundByName) {
  struct Case {
    const char* typed;  // nothing: left as shown
    int16_t stored;
  };
  // The stored id follows the typed name alone. Another promotion's trainer or an announcer is
  // taken, while an unknown name stores 0, just as "None" does.
  const Case cases[] = {
      {nullptr, 13},
      {"Cass Marrow", 16},       // another promotion's trainer
      {"Otto Brandvold", 15},    // an announcer
      {"Nobody At All", 0},
      {"None", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed ? c.typed : "as shown");
    write_fixture();
    ScriptedDialogs dialogs;
    frmEditPromo& ed = open_editor();
    if (c.typed) ed.cmbtrainer.set_text(c.typed);
    ed.cmdnext.click();
    EXPECT_TRUE(dialogs.shown().empty()) << texts_of(dialogs).front();
    EXPECT_EQ(stored(0).camp_trainer, c.stored);
    forms::unload<frmEditPromo>();
  }

  std::vector<PromotionRecord> records = promotions();
  // Wendell Crisp is not on the trainer list, yet a stored id of 14 is shown by his name and the
  // next store leaves it at 14.
  records[0].camp_trainer = 14;  // the promotion's road agent
  write_file("promos.dat", records);
  ScriptedDialogs dialogs;
  frmEditPromo& ed = open_editor();
  EXPECT_EQ(ed.cmbtrainer.text(), "Wendell Crisp");
  ed.cmdnext.click();
  EXPECT_EQ(stored(0).camp_trainer, 14);
}

TEST_F(PromotionEditorTest, NewInitialsResetTheTrainerAndTheBookerAndTheAnnounceTeamIsPicked) {
  ScriptedDialogs dialogs;
  frmEditPromo& ed = open_editor();
  // Typing new initials empties the trainer and booker picks before anything is stored, so the
  // next store writes 0 for both.
  ed.txtinitials.set_text("HWX");
  EXPECT_EQ(ed.cmbtrainer.text(), "None");
  EXPECT_EQ(ed.cmbbooker.text(), "None");
  // The same announcer may do both jobs.
  pick(ed.cmbcolour, "Miles Ostrander");
  ed.cmdnext.click();
  EXPECT_EQ(stored(0).camp_trainer, 0);
  EXPECT_EQ(stored(0).dev_booker, 0);
  EXPECT_EQ(stored(0).event_announcer, 11);
  EXPECT_EQ(stored(0).event_colour, 11);
  EXPECT_EQ(stored(0).event_colour_is_wrestler, 0);

  // Use Wrestler? ticked and left at "None", then a worker picked.
  ed.cmdfirst.click();
  ed.chkcolour.set_value(1);
  ed.cmdnext.click();
  EXPECT_EQ(stored(0).event_colour, 0);
  EXPECT_EQ(stored(0).event_colour_is_wrestler, -1);
  ed.cmdfirst.click();
  EXPECT_EQ(ed.chkcolour.value(), 1);
  pick(ed.cmbcolour, "Jet Calloway");
  ed.cmdnext.click();
  // A picked worker is stored by worker id, 21, and shown by name when the record comes back.
  EXPECT_EQ(stored(0).event_colour, 21);
  ed.cmdfirst.click();
  EXPECT_EQ(ed.cmbcolour.text(), "Jet Calloway");
  EXPECT_TRUE(dialogs.shown().empty());
}

// ---- New ---------------------------------------------------------------------------

TEST_F(PromotionEditorTest, NewTakesTheSmallestFreeIdAndPricesStayAsStored) {
  ScriptedDialogs dialogs;
  frmEditPromo& ed = open_editor();
  // Ids 1, 2 and 4 are taken, so New takes 3. The record is written at once, as record 4 of 4,
  // with histories of -1.
  ed.cmdnew.click();
  EXPECT_EQ(ed.txtrecnum.caption(), " 4/ 4");
  EXPECT_EQ(ed.txtuid.caption(), " 3");
  EXPECT_EQ(ed.cmbsize.text(), "National");
  EXPECT_EQ(trim(ed.txttrain.text()), "Training Camp");
  EXPECT_EQ(ed.cmbtrain.text(), "None");
  const PromotionRecord fresh = stored(3);
  EXPECT_EQ(fresh.id, 3);
  EXPECT_EQ(fresh.status_history, (std::array<int16_t, 5>{-1, -1, -1, -1, -1}));
  EXPECT_EQ(fresh.money_history, (std::array<int32_t, 5>{-1, -1, -1, -1, -1}));
  EXPECT_EQ(listed(ed.lstpromos).size(), 3u) << "listed at its first store";

  ed.txtname.set_text("Lanternfield Pro");
  ed.txtinitials.set_text("LFP");
  pick(ed.cmbsize, "Regional");
  // cmdfirst stores the new record before moving, and only then is it listed.
  ed.cmdfirst.click();
  EXPECT_TRUE(dialogs.shown().empty()) << texts_of(dialogs).front();
  const PromotionRecord made = stored(3);
  EXPECT_EQ(made.size, 4);
  EXPECT_EQ(made.camp_facilities, 1) << "its camp has a name";
  // The prices are not the editor's: none stays none, and stored ones stay.
  EXPECT_EQ(made.price_house, 0);
  EXPECT_EQ(made.price_tv, 0);
  EXPECT_EQ(made.price_large, 0);
  EXPECT_EQ(listed(ed.lstpromos), (std::vector<std::string>{"CCW", "HWE", "IMW", "LFP"}));
  EXPECT_EQ(stored(0).price_house, 12);
  EXPECT_EQ(stored(0).price_tv, 18);
  EXPECT_EQ(stored(0).price_large, 25);
}

TEST_F(PromotionEditorTest, NewTakesIdThirtyFiveWhenItIsTheOnlyOneFree) {
  // Ids 1 to 34 and 36 leave 35 as the only free id up to 35, so New succeeds and the file grows
  // to 36 records. The refused case below also holds 35 records, so the refusal depends on no free
  // id being left, not on the count.
  std::vector<PromotionRecord> file;
  for (int16_t id = 1; id <= 34; ++id)
    file.push_back(promotion(id, "Promotion " + std::to_string(id), "P" + std::to_string(id)));
  file.push_back(promotion(36, "Promotion 36", "P36"));
  write_file("promos.dat", file);
  ScriptedDialogs dialogs;
  frmEditPromo& ed = open_editor();
  ed.cmdnew.click();
  EXPECT_TRUE(dialogs.shown().empty()) << texts_of(dialogs).front();
  EXPECT_EQ(ed.txtuid.caption(), " 35");
  EXPECT_EQ(read_file<PromotionRecord>("promos.dat").size(), 36u);
}

TEST_F(PromotionEditorTest, NewIsRefusedWhileAllThirtyFiveIdsAreUsedAndAFreedIdIsTakenAgain) {
  std::vector<PromotionRecord> full;
  for (int16_t id = 1; id <= 35; ++id)
    full.push_back(promotion(id, "Promotion " + std::to_string(id), "P" + std::to_string(id)));
  write_file("promos.dat", full);
  const std::string before = file_text(data("promos.dat"));
  ScriptedDialogs dialogs;
  frmEditPromo& ed = open_editor();
  // One OK for the limit message. Nothing is written and the editor stays on record 1.
  dialogs.answer_next(Answer::ok);
  ed.cmdnew.click();
  EXPECT_EQ(texts_of(dialogs), std::vector<std::string>{"Maximum 35 promotions per file!"});
  EXPECT_EQ(dialogs.shown().back().title, "Error!");
  EXPECT_EQ(file_text(data("promos.dat")), before);
  EXPECT_EQ(ed.txtrecnum.caption(), " 1/ 35");

  // Deleting P7 frees id 7, which the next New takes; the new record is appended as 35 of 35.
  click_entry(ed.lstpromos, "P7");
  dialogs.answer_next(Answer::yes);
  ed.cmddel.click();
  EXPECT_EQ(read_file<PromotionRecord>("promos.dat").size(), 34u);
  ed.cmdnew.click();
  EXPECT_EQ(ed.txtuid.caption(), " 7");
  EXPECT_EQ(ed.txtrecnum.caption(), " 35/ 35");
  // Every scripted answer, the limit's OK and the Delete's Yes, was consumed.
  EXPECT_EQ(dialogs.remaining(), 0u);
}

// ---- Delete ------------------------------------------------------------------------

TEST_F(PromotionEditorTest, TheOnlyPromotionCannotBeDeleted) {
  // With one promotion on file, Delete refuses with an "Empty File" message before touching
  // anything, so the staff keep their employer.
  write_file("promos.dat", std::vector<PromotionRecord>{promotions()[0]});
  write_file("event.dat", std::vector<EventRecord>{});
  const std::string before = file_text(data("promos.dat"));
  ScriptedDialogs dialogs;
  frmEditPromo& ed = open_editor();
  dialogs.answer_next(Answer::ok);
  ed.cmddel.click();
  EXPECT_EQ(texts_of(dialogs), std::vector<std::string>{"Sorry, there must be at least one promotion on the file."});
  EXPECT_EQ(dialogs.shown().back().title, "Empty File");
  EXPECT_EQ(file_text(data("promos.dat")), before);
  EXPECT_EQ(read_file<StaffRecord>("staff.dat")[0].employer, halcyon) << "nobody freed";
}

TEST_F(PromotionEditorTest, DeleteTakesThePromotionOutOfEveryFileAndShowsTheNext) {
  // An Ironmarsh event, so the cascade has something to remove from event.dat.
  EventRecord event = EventRecord::new_record();
  event.name = fixed_text("Harvest Brawl", 32);
  event.fed_id = ironmarsh;
  write_file("event.dat", std::vector<EventRecord>{event});
  ScriptedDialogs dialogs;
  frmEditPromo& ed = open_editor();
  click_entry(ed.lstpromos, "IMW");
  ed.txtname.set_text("edits lost with the record");
  // No keeps the record and every file, and Otto Brandvold (staff position 4) stays employed.
  dialogs.answer_next(Answer::no);
  ed.cmddel.click();
  EXPECT_EQ(read_file<PromotionRecord>("promos.dat").size(), 3u);
  EXPECT_EQ(read_file<StaffRecord>("staff.dat")[4].employer, ironmarsh);

  // Yes removes Ironmarsh and its event, frees its staff, and ends Vance Orlo's contract, since
  // Ironmarsh was his only employer. Coastline is kept byte for byte.
  dialogs.answer_next(Answer::yes);
  ed.cmddel.click();
  EXPECT_EQ(texts_of(dialogs), (std::vector<std::string>{"Delete this record?", "Delete this record?"}));
  const std::vector<PromotionRecord> left = read_file<PromotionRecord>("promos.dat");
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].id, halcyon);
  EXPECT_EQ(left[1], promotions()[2]);
  EXPECT_TRUE(read_file<EventRecord>("event.dat").empty());
  EXPECT_EQ(read_file<StaffRecord>("staff.dat")[4].employer, 0);
  EXPECT_EQ(read_file<WrestlerRecord>("wrestler.dat")[2].contract, "Non");
  EXPECT_EQ(listed(ed.lstpromos), (std::vector<std::string>{"CCW", "HWE"}));
  // The editor shows the record that took the deleted one's place in the file, Coastline, now
  // record 2 of 2, and no promos.tmp remains.
  EXPECT_EQ(ed.txtrecnum.caption(), " 2/ 2");
  EXPECT_EQ(trim(ed.txtinitials.text()), "CCW");
  EXPECT_FALSE(std::filesystem::exists(data("promos.tmp")));
}

// A disk fault at any disk call of Delete: the promotion leaves "promos.dat"
// only once every other file is done, so a failure (reported) leaves that
// file byte for byte as it was and the editor on the promotion, where a
// second Delete finishes the job.
TEST_F(PromotionEditorTest, AFaultDuringDeleteLeavesThePromotionOnFileAndDeleteAgainFinishes) {
  EventRecord event = EventRecord::new_record();
  event.name = fixed_text("Harvest Brawl", 32);
  event.fed_id = ironmarsh;
  ScriptedDialogs dialogs;
  // Puts disk and editor back to the same start for each run: the fixture and event written,
  // Ironmarsh open, errors collected in errors_, and Yes queued for the confirmation.
  const auto reset = [&] {
    forms::unload_all();
    write_fixture();
    write_file("event.dat", std::vector<EventRecord>{event});
    forms::load<frmEditor>();
    click_entry(open_editor().lstpromos, "IMW");
    keep_errors();
    errors_.clear();
    dialogs.answer_next(Answer::yes);
  };
  // Leftover .tmp twins are not part of the result and are dropped from every comparison.
  const auto without_twins = [&] {
    auto files = disk_faults::files_of(game_.path() / "data");
    std::erase_if(files, [](const auto& f) { return f.first.ends_with(".tmp"); });
    return files;
  };
  // A clean Delete runs first, to count its disk calls and to keep its files as the state every
  // faulted run must reach.
  const long calls = disk_faults::calls_of(reset, [] { forms::instance<frmEditPromo>().cmddel.click(); });
  const auto done = without_twins();
  ASSERT_EQ(read_file<PromotionRecord>("promos.dat").size(), 2u);
  ASSERT_GT(calls, 0);

  // Faults that stop the program are skipped; each other fault is injected at every disk call in
  // turn, from the first to the last counted.
  for (const disk_faults::Fault& fault : disk_faults::faults) {
    if (fault.stop) continue;
    for (long at = 1; at <= calls; ++at) {
      SCOPED_TRACE(std::string(fault.name) + " at disk call " + std::to_string(at) + " of " + std::to_string(calls));
      reset();
      const std::string before = file_text(data("promos.dat"));
      frmEditPromo& ed = forms::instance<frmEditPromo>();
      inject_disk_fault({.at = at, .error = fault.error, .stop = false});
      ed.cmddel.click();
      clear_disk_fault();
      // A promotion still on file is still on screen, with the failure
      // reported; one gone is gone from the editor too, even when the folder
      // could not be flushed after the file was replaced.
      if (file_text(data("promos.dat")) == before) {
        EXPECT_FALSE(errors_.empty());
        EXPECT_EQ(promo_count, 3);
        EXPECT_EQ(trim(ed.txtinitials.text()), "IMW");
        EXPECT_EQ(listed(ed.lstpromos).size(), 3u);
        errors_.clear();
        // The retry asks again, so it needs its own Yes.
        dialogs.answer_next(Answer::yes);
        ed.cmddel.click();
        EXPECT_TRUE(errors_.empty()) << errors_.front();
      }
      // Whichever branch was taken, the end state matches the clean Delete.
      EXPECT_EQ(promo_count, 2);
      EXPECT_EQ(without_twins(), done);
      EXPECT_EQ(trim(ed.txtinitials.text()), "CCW");
      EXPECT_EQ(listed(ed.lstpromos), (std::vector<std::string>{"CCW", "HWE"}));
      EXPECT_EQ(dialogs.remaining(), 0u);
      // Stops at the first failing fault and call, so one failure is not repeated for every later
      // combination.
      if (HasFailure()) return;
    }
  }
}

// ---- Logo and banner ---------------------------------------------------------------

TEST_F(PromotionEditorTest, ThePickersPutTheirChoiceOnScreenAndTheNextStoreWritesIt) {
  // Picture files made for the logo and banner pickers to list, one of them with a name longer
  // than the field.
  game_.make_file("logos/Halcyon.jpg");
  game_.make_file("logos/A_Logo_Name_Far_Too_Long.jpg");
  game_.make_file("banners/Halcyon_Wide.jpg");
  ScriptedDialogs dialogs;
  frmEditPromo& ed = open_editor();

  // While a picker is open the editor is disabled. Set closes it, enables the editor again and
  // puts the file name on screen only.
  ed.cmdlogo.click();
  ASSERT_TRUE(forms::is_loaded<frmFedLogo>());
  EXPECT_FALSE(ed.enabled());
  frmFedLogo& logos = forms::instance<frmFedLogo>();
  pick(logos.flPic, "Halcyon.jpg");
  logos.cmdset.click();
  EXPECT_FALSE(forms::is_loaded<frmFedLogo>());
  EXPECT_TRUE(ed.enabled());
  EXPECT_EQ(ed.txtlogo.caption(), "Halcyon.jpg");

  // A name the field cannot hold is refused; the logo stays.
  ed.cmdlogo.click();
  pick(forms::instance<frmFedLogo>().flPic, "A_Logo_Name_Far_Too_Long.jpg");
  // One OK for the refusal; the editor is enabled again with its logo unchanged.
  dialogs.answer_next(Answer::ok);
  forms::instance<frmFedLogo>().cmdset.click();
  EXPECT_EQ(texts_of(dialogs), std::vector<std::string>{"That file name is longer than 20 characters."});
  EXPECT_TRUE(ed.enabled());
  EXPECT_EQ(ed.txtlogo.caption(), "Halcyon.jpg");

  ed.cmdnet.click();
  ASSERT_TRUE(forms::is_loaded<frmNetBanner>());
  EXPECT_FALSE(ed.enabled());
  pick(forms::instance<frmNetBanner>().flPic, "Halcyon_Wide.jpg");
  forms::instance<frmNetBanner>().cmdset.click();
  EXPECT_EQ(ed.txtnet.caption(), "Halcyon_Wide.jpg");
  EXPECT_EQ(stored(0).logo, fixed_text("None", 20)) << "written by the next store";

  // Next writes both names, padded to 20.
  ed.cmdnext.click();
  EXPECT_EQ(stored(0).logo, fixed_text("Halcyon.jpg", 20));
  EXPECT_EQ(stored(0).banner, fixed_text("Halcyon_Wide.jpg", 20));

  ed.cmdfirst.click();
  ed.cmdnet.click();
  // cmdno clears the banner to "None", and Back, by storing the shown record, writes that to the
  // file.
  forms::instance<frmNetBanner>().cmdno.click();
  EXPECT_EQ(ed.txtnet.caption(), "None");
  EXPECT_TRUE(ed.enabled());
  ed.cmdback.click();
  EXPECT_EQ(stored(0).banner, fixed_text("None", 20));
}

}  // namespace
}  // namespace test_promotion_editor
