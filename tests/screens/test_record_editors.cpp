// The data editor's record editors: the frame they share (list, counter,
// moves, New, Delete, the check of a record and its removal), run through the
// sponsor editor, then the sponsor, network and event editors' own rules.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/file_images.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "editor/frmEditEvent.h"
#include "editor/frmEditNetwork.h"
#include "editor/frmEditSponsor.h"
#include "editor/frmEditor.h"
#include "forms/forms.h"
#include "tests/support/editor_screens.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"

namespace test_record_editors {
using namespace core;
using forms::Answer;
using editor_screens::click_entry;
using editor_screens::file_text;
using editor_screens::list_of;
using editor_screens::invalid;
using editor_screens::texts_of;

namespace {

// Builds from new_record()'s defaults and overrides only the id, the name (padded to 20), a slogan
// derived from the name (padded to 40), the morality and the pay.
SponsorRecord sponsor(int16_t id, const std::string& name, int16_t morality = 50, int32_t pay = 100) {
  SponsorRecord s = SponsorRecord::new_record();
  s.id = id;
  s.name = fixed_text(name, 20);
  s.slogan = fixed_text("Slogan of " + name, 40);
  s.morality = morality;
  s.pay = pay;
  return s;
}

NetworkRecord network(int16_t id, const std::string& name) {
  NetworkRecord n = NetworkRecord::new_record();
  n.id = id;
  n.name = fixed_text(name, 20);
  return n;
}

// The date defaults to the empty date. Weekly events in the tests pass a real date.
EventRecord event(const std::string& name, int16_t fed, int16_t month, double date = empty_date) {
  EventRecord e = EventRecord::new_record();
  e.name = fixed_text(name, 32);
  e.fed_id = fed;
  e.month = month;
  e.date = date;
  return e;
}

// Every record editor opens from the main data editor, so frmEditor is loaded after an empty
// promotions file is written.
class RecordEditorTest : public editor_screens::EditorDatabaseTest {
 protected:
  void SetUp() override {
    EditorDatabaseTest::SetUp();
    write_file("promos.dat", std::vector<PromotionRecord>{});
    forms::load<frmEditor>();
  }

  std::filesystem::path data(const std::string& name) const { return game_.path() / "data" / name; }

  // Writes the sponsors before the click, because the editor reads the file as it opens. Opening
  // the editor hides frmEditor.
  frmEditSponsor& open_sponsors(const std::vector<SponsorRecord>& sponsors) {
    write_file("sponsor.dat", sponsors);
    forms::instance<frmEditor>().cmdsponsor.click();
    EXPECT_TRUE(forms::is_loaded<frmEditSponsor>());
    return forms::instance<frmEditSponsor>();
  }

  // The stored names, trimmed, in file order. The tests use this to see exactly what a store,
  // removal or failed write left on disk.
  std::vector<std::string> stored_sponsor_names() const {
    std::vector<std::string> names;
    for (const SponsorRecord& s : read_file<SponsorRecord>("sponsor.dat")) names.push_back(trim(s.name));
    return names;
  }
};

// ---- The frame, through the sponsor editor ---------------------------------------

TEST_F(RecordEditorTest, AnEmptyFileShowsNoRecordAndNewAppendsTheFirst) {
  ScriptedDialogs dialogs;
  frmEditSponsor& ed = open_sponsors({});
  EXPECT_TRUE(ed.visible());
  EXPECT_FALSE(forms::instance<frmEditor>().visible());
  EXPECT_EQ(ed.caption(), "Tarnvale : Edit Sponsors");
  // An empty file shows placeholders, a counter of "0/0" and an id of "-". Previous and Next do
  // nothing and raise no dialog.
  EXPECT_EQ(ed.txtname.text(), "No Record Found");
  EXPECT_EQ(ed.txtslogan.text(), "No Record Found");
  EXPECT_EQ(ed.txtrecnum.caption(), "0/0");
  EXPECT_EQ(ed.txtuid.caption(), "-");
  EXPECT_EQ(ed.txtpay.caption(), "$0");
  EXPECT_EQ(ed.lblhigh1.caption(), " 0");
  EXPECT_EQ(ed.lstsponsors.list_count(), 0);
  ed.cmdprev.click();
  ed.cmdnext.click();

  // New appends the record to the file at once and shows the counter with each number padded.
  ed.cmdnew.click();
  EXPECT_EQ(ed.txtrecnum.caption(), " 1/ 1");
  EXPECT_EQ(ed.txtuid.caption(), " 1");
  ASSERT_EQ(read_file<SponsorRecord>("sponsor.dat").size(), 1u);
  // The new record reaches the list only at its first store.
  EXPECT_EQ(ed.lstsponsors.list_count(), 0) << "a new record is listed at its first store";
  ed.txtname.set_text("Lantern Oil");
  // Back stores the typed name and shows the data editor again.
  ed.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmEditSponsor>());
  EXPECT_TRUE(forms::instance<frmEditor>().visible());
  EXPECT_EQ(stored_sponsor_names(), std::vector<std::string>{"Lantern Oil"});
  // front() is evaluated only when the check fails, that is, when there is at least one text.
  EXPECT_TRUE(dialogs.shown().empty()) << texts_of(dialogs).front();
}

TEST_F(RecordEditorTest, ABlankNewRecordIsRemovedOnYesAndKeptOnNoWhereverTheEditorIsLeft) {
  ScriptedDialogs dialogs;
  frmEditSponsor& ed = open_sponsors({sponsor(1, "Anvil Works"), sponsor(2, "Beacon Tea")});
  const std::string before = file_text(data("sponsor.dat"));
  ed.cmdnew.click();
  EXPECT_EQ(ed.txtrecnum.caption(), " 3/ 3");
  // Leaving a blank new record first reports the blank name, then asks whether to remove the
  // invalid record. Yes removes it, and the file is left exactly as it was before New.
  dialogs.answer_next(Answer::ok).answer_next(Answer::yes);
  ed.cmdprev.click();
  EXPECT_EQ(texts_of(dialogs), (std::vector<std::string>{"Blank names are not allowed!", invalid}));
  EXPECT_EQ(dialogs.shown()[0].title, "Error!");
  EXPECT_EQ(dialogs.shown()[1].title, "Error");
  // No is the default button, so pressing Enter twice keeps the record.
  EXPECT_EQ(dialogs.shown()[1].buttons, forms::Buttons::yes_no_default_no) << "Enter twice keeps the record";
  EXPECT_EQ(file_text(data("sponsor.dat")), before) << "the file is as before";
  EXPECT_EQ(ed.txtrecnum.caption(), " 2/ 2");
  EXPECT_EQ(trim(ed.txtname.text()), "Beacon Tea");

  // No keeps the record on screen, from a move, from Back and from the title bar.
  ed.cmdnew.click();
  // No keeps the record and the editor where they are, whether the editor is left by a move, by
  // Back or by the title bar. Each attempt uses up its two scripted answers.
  dialogs.answer_next(Answer::ok).answer_next(Answer::no);
  ed.cmdfirst.click();
  EXPECT_EQ(ed.txtrecnum.caption(), " 3/ 3");
  dialogs.answer_next(Answer::ok).answer_next(Answer::no);
  ed.cmdback.click();
  EXPECT_TRUE(forms::is_loaded<frmEditSponsor>());
  EXPECT_TRUE(ed.visible());
  dialogs.answer_next(Answer::ok).answer_next(Answer::no);
  ed.close_window();
  ASSERT_TRUE(forms::is_loaded<frmEditSponsor>());
  EXPECT_EQ(read_file<SponsorRecord>("sponsor.dat").size(), 3u);
  EXPECT_EQ(dialogs.remaining(), 0u);

  // Once a name is typed, closing stores the record and unloads the editor.
  ed.txtname.set_text("Cinder Rail");
  ed.close_window();
  EXPECT_FALSE(forms::is_loaded<frmEditSponsor>());
  EXPECT_EQ(stored_sponsor_names(), (std::vector<std::string>{"Anvil Works", "Beacon Tea", "Cinder Rail"}));
}

// Next on the last record and Previous on the first neither move nor store;
// First, Last and the others store.
TEST_F(RecordEditorTest, NextOnTheLastAndPreviousOnTheFirstDoNothing) {
  ScriptedDialogs dialogs;
  frmEditSponsor& ed = open_sponsors({sponsor(1, "Anvil Works"), sponsor(2, "Beacon Tea")});
  // The edit is not stored by Previous on the first record: the counter stays at 1 and the file
  // keeps the old slogan. Last then stores it.
  ed.txtslogan.set_text("Edited");
  ed.cmdprev.click();
  EXPECT_EQ(ed.txtrecnum.caption(), " 1/ 2");
  EXPECT_EQ(trim(read_file<SponsorRecord>("sponsor.dat")[0].slogan), "Slogan of Anvil Works");
  ed.cmdlast.click();
  EXPECT_EQ(trim(read_file<SponsorRecord>("sponsor.dat")[0].slogan), "Edited") << "Last stores";
  ed.txtslogan.set_text("Edited too");
  // Next on the last record likewise does not store the new edit.
  ed.cmdnext.click();
  EXPECT_EQ(ed.txtrecnum.caption(), " 2/ 2");
  EXPECT_EQ(trim(read_file<SponsorRecord>("sponsor.dat")[1].slogan), "Slogan of Beacon Tea");
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(RecordEditorTest, ARenameReplacesItsListEntryInItsAlphabeticalPlace) {
  ScriptedDialogs dialogs;
  frmEditSponsor& ed = open_sponsors({sponsor(1, "Marble Bank"), sponsor(2, "Beacon Tea"), sponsor(3, "Copper Jet")});
  // The store removes the old name's list entry and puts the new name in its sorted place.
  ed.txtname.set_text("Zephyr Mills");
  ed.cmdnext.click();
  std::vector<std::string> entries;
  for (const std::string& entry : list_of(ed.lstsponsors)) entries.push_back(trim(entry));
  EXPECT_EQ(entries, (std::vector<std::string>{"Beacon Tea", "Copper Jet", "Zephyr Mills"}));
  // The entry is the stored field itself, padded to 20 characters.
  EXPECT_EQ(ed.lstsponsors.list(2), fixed_text("Zephyr Mills", 20)) << "listed as stored";
  EXPECT_EQ(stored_sponsor_names()[0], "Zephyr Mills");
}

TEST_F(RecordEditorTest, TheOnlySponsorCannotBeDeleted) {
  ScriptedDialogs dialogs;
  frmEditSponsor& ed = open_sponsors({sponsor(1, "Anvil Works")});
  // Deleting the only sponsor is refused outright with one box. No confirmation is asked.
  dialogs.answer_next(Answer::ok);
  ed.cmddelete.click();
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text, "Sorry, there must be at least one sponsor on the file.");
  EXPECT_EQ(dialogs.shown()[0].title, "Empty File");
  EXPECT_EQ(stored_sponsor_names(), std::vector<std::string>{"Anvil Works"});
}

TEST_F(RecordEditorTest, DeleteAsksOnceAndShowsTheRecordThatFollowed) {
  ScriptedDialogs dialogs;
  frmEditSponsor& ed = open_sponsors({sponsor(1, "Anvil Works"), sponsor(2, "Beacon Tea"), sponsor(3, "Copper Jet")});
  ed.cmdnext.click();
  // This unstored edit is dropped along with the record. No store happens before the delete.
  ed.txtslogan.set_text("lost with the record");
  dialogs.answer_next(Answer::no);
  // No keeps all three records. Yes removes the shown one, and the editor moves to the record that
  // followed it, now numbered 2.
  ed.cmddelete.click();
  EXPECT_EQ(read_file<SponsorRecord>("sponsor.dat").size(), 3u);
  dialogs.answer_next(Answer::yes);
  ed.cmddelete.click();
  EXPECT_EQ(texts_of(dialogs), (std::vector<std::string>{"Delete this record?", "Delete this record?"}));
  EXPECT_EQ(stored_sponsor_names(), (std::vector<std::string>{"Anvil Works", "Copper Jet"}));
  EXPECT_EQ(ed.txtrecnum.caption(), " 2/ 2");
  EXPECT_EQ(trim(ed.txtname.text()), "Copper Jet");
  EXPECT_EQ(ed.lstsponsors.list_count(), 2);
  // No temporary file is left beside the data file after the delete.
  EXPECT_FALSE(std::filesystem::exists(data("sponsor.tmp")));
}

TEST_F(RecordEditorTest, AnInvalidMiddleRecordRemovedThroughNextShowsTheFollowingOne) {
  ScriptedDialogs dialogs;
  frmEditSponsor& ed = open_sponsors({sponsor(1, "Anvil Works"), sponsor(2, "Beacon Tea"), sponsor(3, "Copper Jet")});
  ed.cmdnext.click();
  // Blanking the name of record 2 and pressing Next removes it on Yes. Copper Jet moves up into
  // the counter's place 2.
  ed.txtname.set_text("");
  dialogs.answer_next(Answer::ok).answer_next(Answer::yes);
  ed.cmdnext.click();
  EXPECT_EQ(ed.txtrecnum.caption(), " 2/ 2");
  EXPECT_EQ(trim(ed.txtname.text()), "Copper Jet");
  EXPECT_EQ(stored_sponsor_names(), (std::vector<std::string>{"Anvil Works", "Copper Jet"}));
  EXPECT_EQ(ed.lstsponsors.list_count(), 2);
}

// The clicked name is looked up again after the removal, which moved it up.
TEST_F(RecordEditorTest, AListClickAfterARemovalBeforeTheTargetShowsTheClickedRecord) {
  ScriptedDialogs dialogs;
  frmEditSponsor& ed = open_sponsors(
      {sponsor(1, "Anvil Works"), sponsor(2, "Beacon Tea"), sponsor(3, "Copper Jet"), sponsor(4, "Dune Cola")});
  ed.cmdnext.click();
  ed.txtname.set_text("");
  dialogs.answer_next(Answer::ok).answer_next(Answer::yes);
  // The click names Dune Cola, which was record 4. After the removal it is found again as record
  // 3.
  click_entry(ed.lstsponsors, "Dune Cola");
  EXPECT_EQ(trim(ed.txtname.text()), "Dune Cola");
  EXPECT_EQ(ed.txtrecnum.caption(), " 3/ 3");
}

// What is typed is what is stored: a name longer than the field cannot be
// typed, so it cannot slip past the check as a copy of another's cut name.
TEST_F(RecordEditorTest, ANameLongerThanItsFieldIsCheckedAsItWillBeStored) {
  ScriptedDialogs dialogs;
  frmEditSponsor& ed = open_sponsors({sponsor(1, "Twentycharacter Name"), sponsor(2, "Beacon Tea")});
  ed.cmdnext.click();
  // The text box holds no more than the field's 20 characters. The cut name then equals the other
  // sponsor's name and is refused as a duplicate.
  ed.txtname.set_text("Twentycharacter Name and more");
  EXPECT_EQ(ed.txtname.text(), "Twentycharacter Name");
  // No keeps the record on screen, and neither stored name changes.
  dialogs.answer_next(Answer::ok).answer_next(Answer::no);
  ed.cmdfirst.click();
  EXPECT_EQ(texts_of(dialogs).front(), "Sponsor name already exists!");
  EXPECT_EQ(stored_sponsor_names(), (std::vector<std::string>{"Twentycharacter Name", "Beacon Tea"}));
}

// A write the disk refuses is reported naming the file (the report that the
// game shows in an "Error!" box is kept here); the editor stays on
// its record and the file keeps what it held. The fault is put on each disk
// call of the action in turn, from after the store a move makes first, until
// one is refused.
TEST_F(RecordEditorTest, AFailedWriteIsReportedAndLeavesTheFileAndTheEditorAsTheyWere) {
  struct Case {
    const char* name;
    std::vector<Answer> answers;
    void (*act)(frmEditSponsor&);
  };
  const std::vector<Case> cases = {
      {"store", {}, [](frmEditSponsor& ed) { ed.cmdnext.click(); }},
      {"new", {}, [](frmEditSponsor& ed) { ed.cmdnew.click(); }},
      {"delete", {Answer::yes}, [](frmEditSponsor& ed) { ed.cmddelete.click(); }},
  };
  // Keeps error reports in errors_ rather than showing them, so each attempt can read what was
  // reported.
  keep_errors();
  for (const Case& c : cases) {
    bool refused = false;
    // Puts the fault on disk call 1, then 2 and so on, a fresh editor each time, until an attempt
    // reports an error. The test fails if none of the first 20 calls is refused.
    for (long at = 1; at <= 20 && !refused; ++at) {
      SCOPED_TRACE(std::string(c.name) + " failing at disk call " + std::to_string(at));
      ScriptedDialogs dialogs;
      frmEditSponsor& ed =
          open_sponsors({sponsor(1, "Anvil Works"), sponsor(2, "Beacon Tea"), sponsor(3, "Copper Jet")});
      const bool edit = std::string(c.name) == "store";
      long skip = 0;
      // Both "new" and "delete" first run cmdfirst on record 1. For "new", the disk calls this
      // spends are counted and added as skip, so the fault lands in New's own calls and not in the
      // store it makes first. For "delete" skip stays 0.
      if (!edit) {
        // The store before New finds nothing changed: count what it costs.
        const long before_store = disk_counts().operations;
        ed.cmdfirst.click();
        skip = std::string(c.name) == "new" ? disk_counts().operations - before_store : 0;
      } else {
        ed.txtslogan.set_text("Changed");
      }
      const std::string before = file_text(data("sponsor.dat"));
      for (Answer a : c.answers) dialogs.answer_next(a);
      inject_disk_fault({.at = skip + at, .error = EIO, .stop = false});
      c.act(ed);
      clear_disk_fault();
      refused = !errors_.empty();
      if (refused) {
        EXPECT_NE(errors_.back().find("sponsor."), std::string::npos) << errors_.back();
        // A refused call leaves the file byte for byte as it was, and the editor still on record 1
        // of 3 and visible.
        EXPECT_EQ(file_text(data("sponsor.dat")), before);
        EXPECT_EQ(ed.txtrecnum.caption(), " 1/ 3");
        EXPECT_TRUE(ed.visible());
      }
      // Each attempt ends by clearing the errors, unloading the editor and calling
      // forget_file_images(), so the next attempt opens against the file as it now stands on disk.
      errors_.clear();
      forms::unload<frmEditSponsor>();
      forget_file_images();
    }
    EXPECT_TRUE(refused) << c.name << ": no disk call was refused";
  }
}

// Whichever disk call of New or Delete fails, even the flush of the folder
// after the new file took the old one's place, the editor goes on from what
// the file holds: its counter counts the file, and the next store writes the
// record shown over itself, never over another.
TEST_F(RecordEditorTest, AfterAnyFailedNewOrDeleteTheEditorGoesOnFromTheFile) {
  const std::vector<SponsorRecord> start = {sponsor(1, "Anvil Works"), sponsor(2, "Beacon Tea"),
                                            sponsor(3, "Copper Jet")};
  keep_errors();
  for (const bool adding : {true, false}) {
    // Unlike the test above, all 30 positions are tried for both actions, whether or not an error
    // is reported.
    for (long at = 1; at <= 30; ++at) {
      SCOPED_TRACE(std::string(adding ? "new" : "delete") + " failing at disk call " + std::to_string(at));
      ScriptedDialogs dialogs;
      frmEditSponsor& ed = open_sponsors(start);
      // Moves to record 2 first, so New and Delete act from the middle of the file.
      ed.cmdnext.click();
      if (!adding) dialogs.answer_next(Answer::yes);
      inject_disk_fault({.at = at, .error = EIO, .stop = false});
      (adding ? ed.cmdnew : ed.cmddelete).click();
      clear_disk_fault();
      const std::vector<std::string> names = stored_sponsor_names();
      // After any failure, the sponsor count and the counter's total both match what the file
      // holds.
      EXPECT_EQ(spo_count, static_cast<int32_t>(names.size()));
      EXPECT_TRUE(ed.txtrecnum.caption().ends_with("/" + record_editor::number_text(spo_count)))
          << ed.txtrecnum.caption();
      if (!adding) {
        // After a delete, a store from First must write the shown record over itself. The stored
        // names therefore stay exactly as read.
        ed.cmdfirst.click();
        EXPECT_EQ(stored_sponsor_names(), names);
      }
      errors_.clear();
      forms::unload<frmEditSponsor>();
      // Closing the sponsor editor hid the data editor, so it is shown again before the next
      // attempt clicks its button.
      forms::instance<frmEditor>().show();
      forget_file_images();
    }
  }
}

// ---- The sponsor editor ----------------------------------------------------------

TEST_F(RecordEditorTest, TheAnalysisCountsEachSponsorInOnePayColumnAndMoralityRow) {
  struct Band {
    int32_t pay;
    int column;
  };
  // Pay above 1000 is column 0, 801 to 1000 is column 1, and so on down to 200 or less (negatives
  // included), which is column 5.
  for (const Band& b : std::vector<Band>{{1001, 0}, {1000, 1}, {801, 1}, {800, 2}, {601, 2}, {600, 3}, {401, 3},
                                         {400, 4}, {201, 4}, {200, 5}, {0, 5}, {-5, 5}}) {
    EXPECT_EQ(sponsor_analysis::pay_column(b.pay), b.column) << b.pay;
  }
  struct Row {
    int16_t morality;
    int row;
  };
  // Morality 71 to 100 is row 0, 31 to 70 is row 1, and 30 or less is row 2. Above 100 gives -1,
  // so the sponsor is counted in no row.
  for (const Row& r : std::vector<Row>{{101, -1}, {100, 0}, {71, 0}, {70, 1}, {31, 1}, {30, 2}, {0, 2}, {-3, 2}}) {
    EXPECT_EQ(sponsor_analysis::morality_row(r.morality), r.row) << r.morality;
  }

  ScriptedDialogs dialogs;
  frmEditSponsor& ed = open_sponsors({sponsor(1, "Anvil Works", 71, 801), sponsor(2, "Beacon Tea", 70, 800),
                                      sponsor(3, "Copper Jet", 30, 200), sponsor(4, "Dune Cola", 101, 100),
                                      sponsor(5, "Ember Ale", 50, 1001)});
  // A label's digit is its column. Anvil Works fills high1, Beacon Tea normal2 and Copper Jet
  // low5. Ember Ale's column 0 and Dune Cola's row -1 raise none of the labels checked.
  EXPECT_EQ(ed.lblhigh1.caption(), " 1");
  EXPECT_EQ(ed.lblnormal2.caption(), " 1");
  EXPECT_EQ(ed.lbllow5.caption(), " 1");
  for (forms::Label* other : {&ed.lblhigh2, &ed.lblhigh5, &ed.lblnormal1, &ed.lblnormal5, &ed.lbllow1})
    EXPECT_EQ(other->caption(), " 0") << other->name();
}

TEST_F(RecordEditorTest, SponsorIdsLabelsAndTheFreedSponsorOnStore) {
  ScriptedDialogs dialogs;
  SponsorRecord bound = sponsor(4, "Dune Cola", 85, 350);
  bound.fed_id = 3;
  bound.months_left = 7;
  frmEditSponsor& ed = open_sponsors({sponsor(1, "Anvil Works"), sponsor(2, "Beacon Tea"), bound});
  // Morality is shown as a padded percentage.
  EXPECT_EQ(ed.txtmorality.caption(), " 50%");
  // The pay slider counts thousands: 1 shows "$1000" and 1000 shows "$1000000".
  for (const auto& [pay, text] : std::vector<std::pair<int, std::string>>{{0, "$0"}, {1, "$1000"}, {1000, "$1000000"}}) {
    ed.HSPay.set_value(pay);
    EXPECT_EQ(ed.txtpay.caption(), text);
  }
  // The third record carries id 4, which the id label shows.
  ed.cmdlast.click();
  EXPECT_EQ(ed.txtuid.caption(), " 4");
  // Moving off the bound sponsor stores it with its promotion and months left cleared, and with
  // its morality and pay kept.
  ed.cmdfirst.click();
  const SponsorRecord stored = read_file<SponsorRecord>("sponsor.dat")[2];
  EXPECT_EQ(stored.fed_id, 0);
  EXPECT_EQ(stored.months_left, 0);
  EXPECT_EQ(stored.morality, 85);
  EXPECT_EQ(stored.pay, 350);
  // New takes the smallest id not in use. With 1, 2 and 4 taken, that is 3.
  ed.cmdnew.click();
  EXPECT_EQ(ed.txtuid.caption(), " 3");
  EXPECT_EQ(read_file<SponsorRecord>("sponsor.dat").back().id, 3);
  // The new record is stored with version "4".
  EXPECT_EQ(read_file<SponsorRecord>("sponsor.dat").back().version, "4");
  EXPECT_TRUE(dialogs.shown().empty());
}

// A value outside a slider's range shows at its nearest end and is stored so.
TEST_F(RecordEditorTest, ASliderValueOutOfRangeShowsAndStoresItsNearestEnd) {
  ScriptedDialogs dialogs;
  frmEditSponsor& ed = open_sponsors({sponsor(1, "Anvil Works", 130, 2500), sponsor(2, "Beacon Tea", -4, -9)});
  // Morality 130 puts the slider at 100, and pay 2500 shows as the slider's top. Negative values
  // sit at 0. The next store writes those ends back to the file.
  EXPECT_EQ(ed.HSMorality.value(), 100);
  EXPECT_EQ(ed.txtpay.caption(), "$1000000");
  ed.cmdnext.click();
  EXPECT_EQ(ed.txtmorality.caption(), " 0%");
  ed.cmdfirst.click();
  const auto stored = read_file<SponsorRecord>("sponsor.dat");
  EXPECT_EQ(stored[0].morality, 100);
  EXPECT_EQ(stored[0].pay, 1000);
  EXPECT_EQ(stored[1].morality, 0);
  EXPECT_EQ(stored[1].pay, 0);
}

// ---- The network editor ----------------------------------------------------------

TEST_F(RecordEditorTest, ANewNetworkShowsItsStartingValuesAndTheSmallestFreeId) {
  ScriptedDialogs dialogs;
  NetworkRecord generic_one = network(4, "Delta Cable");
  generic_one.generic = 1;
  write_file("network.dat", std::vector<NetworkRecord>{network(1, "Alpha TV"), network(2, "Beta One"), generic_one});
  forms::instance<frmEditor>().cmdnetwork.click();
  ASSERT_TRUE(forms::is_loaded<frmEditNetwork>());
  frmEditNetwork& ed = forms::instance<frmEditNetwork>();
  EXPECT_EQ(ed.caption(), "Tarnvale : Edit Networks");
  ed.cmdlast.click();
  // A stored generic of 1 leaves the box unchecked.
  EXPECT_EQ(ed.chkgeneric.value(), 0) << "only -1 is generic";

  // With ids 1, 2 and 4 taken, New gets id 3. Its generic is stored as 0.
  ed.cmdnew.click();
  EXPECT_EQ(ed.lbluid.caption(), " 3");
  EXPECT_EQ(read_file<NetworkRecord>("network.dat")[2].generic, 0) << "stored back as 0";
  const std::vector<std::string> audiences = {ed.txteaud.caption(), ed.txtpaud.caption(), ed.txtlaud.caption(),
                                              ed.txtgaud.caption()};
  // The starting audiences are shown to two decimals. The slider below is in hundredths: 800 shows
  // "8.00".
  EXPECT_EQ(audiences, (std::vector<std::string>{"4.00", "7.00", "4.00", "0.50"}));
  const std::vector<std::string> risks = {ed.txterisk.caption(), ed.txtprisk.caption(), ed.txtlrisk.caption(),
                                          ed.txtgrisk.caption()};
  EXPECT_EQ(risks, (std::vector<std::string>{" 50%", " 20%", " 70%", " 90%"}));
  EXPECT_EQ(ed.txtprod.caption(), " 50%");
  EXPECT_EQ(ed.chkgeneric.value(), 0);
  ed.hseaud.set_value(800);
  EXPECT_EQ(ed.txteaud.caption(), "8.00");
  ed.txtname.set_text("Gamma Net");
  ed.chkgeneric.set_value(1);
  // The second New first stores Gamma Net with audience 800 and generic -1. It then takes id 5,
  // since 1 to 4 are now used.
  ed.cmdnew.click();
  EXPECT_EQ(ed.lbluid.caption(), " 5");
  const NetworkRecord gamma = read_file<NetworkRecord>("network.dat")[3];
  EXPECT_EQ(gamma.id, 3);
  EXPECT_EQ(gamma.audience[0], 800);
  EXPECT_EQ(gamma.generic, -1);
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(RecordEditorTest, TheNetworkEditorChecksItsNameAndKeepsOneNetwork) {
  ScriptedDialogs dialogs;
  write_file("network.dat", std::vector<NetworkRecord>{network(1, "Alpha TV"), network(2, "Beta One")});
  forms::instance<frmEditor>().cmdnetwork.click();
  frmEditNetwork& ed = forms::instance<frmEditNetwork>();
  ed.txtname.set_text("Beta One");
  // A duplicate name raises the name message and then the removal question. No keeps the record.
  dialogs.answer_next(Answer::ok).answer_next(Answer::no);
  ed.cmdnext.click();
  // Only the letter case differs from Alpha TV, so the name is accepted and stored.
  ed.txtname.set_text("alpha tv");
  ed.cmdnext.click();
  EXPECT_EQ(trim(read_file<NetworkRecord>("network.dat")[0].name), "alpha tv") << "letter case counts";
  dialogs.answer_next(Answer::yes);
  ed.cmdel.click();
  // With one network left, the second delete is refused with one box and nothing is removed.
  dialogs.answer_next(Answer::ok);
  ed.cmdel.click();
  EXPECT_EQ(texts_of(dialogs), (std::vector<std::string>{"Network name already exists!", invalid,
                                                         "Delete this record?",
                                                         "Sorry, there must be at least one network on the file."}));
  EXPECT_EQ(read_file<NetworkRecord>("network.dat").size(), 1u);
}

// ---- The event editor ------------------------------------------------------------

class EventEditorTest : public RecordEditorTest {
 protected:
  frmEditEvent& open_events(const std::vector<EventRecord>& events) {
    // Harbor Wrestling is written first. The new-event test shows that New picks it by file order,
    // not by name.
    write_file("promos.dat", std::vector<PromotionRecord>{basic_promotion(7, "Harbor Wrestling", "HW"),
                                                          basic_promotion(3, "Apex Grappling", "AG")});
    write_file("event.dat", events);
    forms::instance<frmEditor>().cmdevents.click();
    EXPECT_TRUE(forms::is_loaded<frmEditEvent>());
    return forms::instance<frmEditEvent>();
  }
};

constexpr double thursday_6_february_2003 = 37658;
constexpr double monday_3_february_2003 = 37655;

TEST_F(EventEditorTest, AClashWithinOnePromotionIsRefusedWithItsMessage) {
  struct Case {
    const char* name;
    std::vector<EventRecord> events;
    const char* message;  // nullptr: stored
  };
  // Month 13 marks a weekly event, which carries a date. A monthly and a weekly event for one
  // promotion clash, two weekly ones clash, and one name is refused even across promotions.
  const std::vector<Case> cases = {
      {"two in January", {event("Spring Brawl", 7, 1), event("Cold Snap", 7, 1)}, "Each promotion can only have one event per month!"},
      {"different months", {event("Spring Brawl", 7, 1), event("Cold Snap", 7, 2)}, nullptr},
      {"other promotion", {event("Spring Brawl", 7, 1), event("Cold Snap", 3, 1)}, nullptr},
      {"weekly and monthly", {event("Spring Brawl", 7, 4), event("Friday Fights", 7, 13, thursday_6_february_2003)},
       "A promotion cannot have both monthly and weekly events!"},
      {"two weekly", {event("Spring Brawl", 7, 13, monday_3_february_2003), event("Friday Fights", 7, 13, thursday_6_february_2003)},
       "Each promotion can only have one event per month!"},
      {"same name", {event("Spring Brawl", 3, 1), event("Spring Brawl", 7, 2)}, "This event name already exists!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDialogs dialogs;
    frmEditEvent& ed = open_events(c.events);
    // On a clash, the message is followed by the removal question. No keeps the editor on record 1
    // of 2.
    if (c.message != nullptr) dialogs.answer_next(Answer::ok).answer_next(Answer::no);
    ed.cmdnext.click();
    if (c.message == nullptr) {
      EXPECT_TRUE(dialogs.shown().empty()) << texts_of(dialogs).front();
      EXPECT_EQ(ed.lblrecnum.caption(), " 2/ 2");
    } else {
      EXPECT_EQ(texts_of(dialogs), (std::vector<std::string>{c.message, invalid}));
      EXPECT_EQ(ed.lblrecnum.caption(), " 1/ 2");
    }
    forms::unload<frmEditEvent>();
  }
}

TEST_F(EventEditorTest, AWeeklyEventKeepsItsDayInADateOfFebruary2003) {
  ScriptedDialogs dialogs;
  frmEditEvent& ed = open_events({event("Friday Fights", 7, 13, thursday_6_february_2003), event("Spring Brawl", 3, 3)});
  EXPECT_EQ(ed.cmbmonth.text(), "Weekly");
  EXPECT_TRUE(ed.cmbday.visible());
  EXPECT_EQ(ed.cmbday.text(), "Thursday");
  EXPECT_EQ(ed.cmbfed.text(), "Harbor Wrestling");

  // Every day of the table, stored and shown back.
  for (const WeeklyEventDate& day : weekly_event_dates) {
    SCOPED_TRACE(std::string(day.day));
    ed.cmbday.set_text(std::string(day.day));
    ed.cmdnext.click();
    EXPECT_EQ(read_file<EventRecord>("event.dat")[0].date, day.date);
    ed.cmdfirst.click();
    EXPECT_EQ(ed.cmbday.text(), day.day);
  }

  // Back to a month: the day goes, the stored date stays (Saturday's, the last stored).
  ed.cmbmonth.set_text("March");
  EXPECT_FALSE(ed.cmbday.visible());
  // Apex Grappling already holds Spring Brawl in March, so moving this event there is refused
  // until the promotion is set back.
  ed.cmbfed.set_text("Apex Grappling");
  dialogs.answer_next(Answer::ok).answer_next(Answer::no);
  ed.cmdnext.click();
  EXPECT_EQ(texts_of(dialogs).front(), "Each promotion can only have one event per month!");
  ed.cmbfed.set_text("Harbor Wrestling");
  ed.cmdnext.click();
  const EventRecord stored = read_file<EventRecord>("event.dat")[0];
  EXPECT_EQ(stored.month, 3);
  EXPECT_EQ(stored.fed_id, 7);
  EXPECT_EQ(stored.date, weekly_event_dates.back().date);

  // A monthly event made weekly starts on Monday.
  ed.cmbmonth.set_text("Weekly");
  EXPECT_EQ(ed.cmbday.text(), "Monday");
}

TEST_F(EventEditorTest, ANewEventIsAJanuaryPayPerViewOfTheFirstPromotionWithTheEmptyDate) {
  ScriptedDialogs dialogs;
  frmEditEvent& ed = open_events({});
  // Before any record exists, the type combo shows "Small" and the promotion combo only offers its
  // list.
  EXPECT_EQ(ed.txtname.text(), "No Record Found");
  EXPECT_EQ(ed.cmbtype.text(), "Small");
  EXPECT_FALSE(ed.cmbfed.editable());
  ed.cmdnew.click();
  // A new event belongs to the first promotion in the file and is a January pay-per-view, type 1,
  // with the empty date.
  const EventRecord made = read_file<EventRecord>("event.dat").at(0);
  EXPECT_EQ(made.fed_id, 7);
  EXPECT_EQ(made.month, 1);
  EXPECT_EQ(made.type, 1);
  EXPECT_EQ(made.date, empty_date);
  EXPECT_EQ(ed.cmbfed.text(), "Harbor Wrestling");
  EXPECT_EQ(ed.cmbtype.text(), "Pay-Per-View");
  // Forty characters are typed and 32 are stored, the width of the name field.
  ed.txtname.set_text(std::string(40, 'x'));
  ed.cmdback.click();
  EXPECT_EQ(read_file<EventRecord>("event.dat").at(0).name, std::string(32, 'x'));

  // Deleting the last event empties the file; New then gives record 1.
  frmEditEvent& again = open_events(read_file<EventRecord>("event.dat"));
  dialogs.answer_next(Answer::yes);
  // Deleting the only event is allowed, unlike the only sponsor or network, and empties the file.
  // A second delete on the empty file raises no dialog, since none is scripted.
  again.cmdel.click();
  EXPECT_EQ(again.lblrecnum.caption(), "0/0");
  EXPECT_TRUE(read_file<EventRecord>("event.dat").empty());
  again.cmdel.click();
  again.cmdnew.click();
  EXPECT_EQ(again.lblrecnum.caption(), " 1/ 1");
}

}  // namespace
}  // namespace test_record_editors
