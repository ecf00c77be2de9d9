// The television office's show dialogs: the announcer, the colour
// commentator and the show's name, what each stores and what it refuses, and
// the next show called by the team chosen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/frmAnnouncer.h"
#include "business/frmColourMan.h"
#include "business/frmShowName.h"
#include "business/frmTelevision.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "show/engine/show_engine.h"
#include "tests/support/show_fixture.h"
#include "tests/support/television_fixture.h"

namespace test_tv_dialogs {
using namespace core;
using namespace television_fixture;

namespace {

// The player's Monday show (record 2) with Dale Corbin and the worker Cole
// Ramsey, beside a rival's show.
std::vector<TvShowRecord> two_shows() {
  TvShowRecord mine = office_show("Monday Mayhem", player, "Monday");
  mine.announcer = 71;
  mine.colour = 1;
  mine.colour_is_wrestler = flag_true;
  return {office_show("Rival Hour", rival, "Tuesday"), mine};
}

class TvDialogsTest : public TelevisionTest {
 protected:
  // Opens the office on the given records and clicks the player's show so its change buttons and
  // name dialog are reachable; every test here starts from that selection.
  frmTelevision& office_on(const std::vector<TvShowRecord>& shows) {
    frmTelevision& office = open_office(shows);
    click_show(office, "Monday Mayhem");
    return office;
  }

  // The office after a stored change: redrawn, enabled, nothing selected.
  void expect_redrawn(frmTelevision& office) {
    EXPECT_TRUE(office.enabled());
    EXPECT_FALSE(office.lblshowname.visible());
    EXPECT_FALSE(office.cmdchangea.visible());
    EXPECT_FALSE(office.txthighest.visible());
  }
};

// ---- The announcer -----------------------------------------------------------------------

TEST_F(TvDialogsTest, TheAnnouncerListHoldsThePlayersStaffAnnouncersAndNoneAndStoresTheOneListed) {
  // The tv.dat records are the rival's show at index 0 and the player's at index 1, so
  // stored_show(1) is always the player's show.
  frmTelevision& office = office_on(two_shows());
  office.cmdchangea.click();
  ASSERT_TRUE(forms::is_loaded<frmAnnouncer>());
  frmAnnouncer& dialog = forms::instance<frmAnnouncer>();
  EXPECT_EQ(dialog.caption(), "Tarnvale : Change Announcer");
  // The office stays disabled while the dialog is open and is enabled again only when the dialog
  // closes.
  EXPECT_FALSE(office.enabled());
  EXPECT_EQ(listed(dialog.lstann),
            (std::vector<std::string>{"Dale Corbin", "None", "Rita Vance", "Staff Number One"}));
  EXPECT_EQ(dialog.lstann.text(), "Dale Corbin") << "the announcer in the job is highlighted";

  // The rival's Rita Vance comes first in staff.dat: the player's is stored.
  select(dialog.lstann, "Rita Vance");
  dialog.cmdselect.click();
  EXPECT_FALSE(forms::is_loaded<frmAnnouncer>());
  // Id 72 rather than the rival's entry shows that the stored id comes from the player's list
  // entry and not from a name lookup.
  EXPECT_EQ(stored_show(1).announcer, 72);
  EXPECT_EQ(stored_show(0), two_shows()[0]) << "the rival's show is untouched";
  expect_redrawn(office);
  EXPECT_EQ(office.txtannouncer[0].caption(), "Rita Vance");
  // A stored change raises no message box.
  EXPECT_TRUE(dialogs_.shown().empty());
}

TEST_F(TvDialogsTest, TheAnnouncerCannotBeTheStaffColourCommentatorButMayShareAWorkersIdNumber) {
  std::vector<TvShowRecord> shows = two_shows();
  // Making Rita Vance (staff 72, flag 0) the staff colour commentator means choosing her as
  // announcer clashes.
  shows[1].colour = 72;
  shows[1].colour_is_wrestler = 0;
  frmTelevision& office = office_on(shows);
  office.cmdchangea.click();
  frmAnnouncer& dialog = forms::instance<frmAnnouncer>();
  select(dialog.lstann, "Rita Vance");
  // The answer is queued before the click so the error box closes at once and the dialog's handler
  // can return.
  dialogs_.answer_next(forms::Answer::ok);
  dialog.cmdselect.click();
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].title, "Error!");
  EXPECT_EQ(dialogs_.shown()[0].text, "This announcer is already working as the colour commentator!");
  EXPECT_TRUE(forms::is_loaded<frmAnnouncer>()) << "the dialog stays open";
  // The refused choice leaves the stored announcer at 71.
  EXPECT_EQ(stored_show(1).announcer, 71);
  dialog.cmdback.click();
  EXPECT_TRUE(office.enabled());

  // Worker 1 calls colour: staff member 1 may still lead.
  office_on(two_shows());
  forms::instance<frmTelevision>().cmdchangea.click();
  frmAnnouncer& again = forms::instance<frmAnnouncer>();
  select(again.lstann, "Staff Number One");
  again.cmdselect.click();
  // Announcer 1 is stored beside colour 1 because the clash check applies only when the colour
  // flag marks a staff member.
  EXPECT_EQ(stored_show(1).announcer, 1);
}

TEST_F(TvDialogsTest, NoneStoresNobodyAndSelectWithNothingHighlightedDoesNothing) {
  std::vector<TvShowRecord> shows = two_shows();
  shows[1].announcer = 74;  // the rival's: not listed, so nothing is highlighted
  frmTelevision& office = office_on(shows);
  office.cmdchangea.click();
  frmAnnouncer& dialog = forms::instance<frmAnnouncer>();
  // An index of -1 means no entry is highlighted, so Select has nothing to store.
  EXPECT_EQ(dialog.lstann.list_index(), -1);
  dialog.cmdselect.click();
  EXPECT_TRUE(forms::is_loaded<frmAnnouncer>());
  EXPECT_EQ(stored_show(1).announcer, 74);
  select(dialog.lstann, "None");
  dialog.cmdselect.click();
  EXPECT_FALSE(forms::is_loaded<frmAnnouncer>());
  // None is stored as id 0 and is shown in the office as "None".
  EXPECT_EQ(stored_show(1).announcer, 0);
  EXPECT_EQ(office.txtannouncer[0].caption(), "None");
}

TEST_F(TvDialogsTest, BackLeavesTheShowAsItWas) {
  frmTelevision& office = office_on(two_shows());
  office.cmdchangec.click();
  frmColourMan& dialog = forms::instance<frmColourMan>();
  // Unchecking the box refills the list with staff but writes nothing, so Back must leave the file
  // exactly as it was.
  dialog.chkwres.set_value(0);
  select(dialog.lstann, "Rita Vance");
  dialog.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmColourMan>());
  EXPECT_TRUE(office.enabled());
  EXPECT_EQ(read_file<TvShowRecord>("tv.dat"), two_shows());
  EXPECT_TRUE(office.cmdchangec.visible()) << "Back does not redraw the office";
}

// ---- The colour commentator ----------------------------------------------------------------

TEST_F(TvDialogsTest, TheWorkerListOffersThePlayersAnnouncingWorkersButNotTheSuspendedOrThoseAtHome) {
  frmTelevision& office = office_on(two_shows());
  office.cmdchangec.click();
  frmColourMan& dialog = forms::instance<frmColourMan>();
  EXPECT_EQ(dialog.caption(), "Tarnvale : Colour Commentator");
  // The box starts checked because the player's show has colour_is_wrestler set to flag_true.
  EXPECT_EQ(dialog.chkwres.value(), 1) << "the show's colour commentator is a worker";
  // Ian Injured is still offered, so injury does not remove a worker from this list.
  EXPECT_EQ(listed(dialog.lstann), (std::vector<std::string>{"Cole Ramsey", "Ian Injured", "None"}));
  EXPECT_EQ(dialog.lstann.text(), "Cole Ramsey");

  dialog.chkwres.set_value(0);
  EXPECT_EQ(listed(dialog.lstann),
            (std::vector<std::string>{"Dale Corbin", "None", "Rita Vance", "Staff Number One"}));
  EXPECT_EQ(dialog.lstann.text(), "Staff Number One") << "the highlight compares ids only";
  EXPECT_EQ(read_file<TvShowRecord>("tv.dat"), two_shows()) << "the box only refills the list";

  dialog.chkwres.set_value(1);
  select(dialog.lstann, "Ian Injured");
  dialog.cmdselect.click();
  EXPECT_FALSE(forms::is_loaded<frmColourMan>());
  // Ian Injured's id is 4, and the worker flag follows the checked box.
  EXPECT_EQ(stored_show(1).colour, 4);
  EXPECT_EQ(stored_show(1).colour_is_wrestler, flag_true);
  expect_redrawn(office);
  EXPECT_EQ(office.txtcolour[0].caption(), "Ian Injured");
}

TEST_F(TvDialogsTest, NoneStoresNobodyWithTheFlagOfTheListItCameFrom) {
  // Each case pairs the box's value with the flag that None must store.
  struct Case {
    int box;
    int16_t flag;
  };
  // Box 0 stores flag 0 and box 1 stores flag_true, so None still records which list it came from.
  for (const Case& c : {Case{0, 0}, Case{1, flag_true}}) {
    SCOPED_TRACE(c.box);
    frmTelevision& office = office_on(two_shows());
    office.cmdchangec.click();
    frmColourMan& dialog = forms::instance<frmColourMan>();
    dialog.chkwres.set_value(c.box);
    select(dialog.lstann, "None");
    dialog.cmdselect.click();
    EXPECT_EQ(stored_show(1).colour, 0);
    EXPECT_EQ(stored_show(1).colour_is_wrestler, c.flag);
    // Leaving the office lets the next case open it again from a clean state.
    office.cmdback.click();
  }
}

TEST_F(TvDialogsTest, AStaffColourCommentatorCannotBeTheAnnouncerAndTheSameNamedRivalIsNotStored) {
  frmTelevision& office = office_on(two_shows());
  office.cmdchangec.click();
  frmColourMan& dialog = forms::instance<frmColourMan>();
  // With the staff list shown, Dale Corbin is id 71, the show's announcer, so the clash check
  // fires.
  dialog.chkwres.set_value(0);
  select(dialog.lstann, "Dale Corbin");
  dialogs_.answer_next(forms::Answer::ok);
  dialog.cmdselect.click();
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].title, "Error!");
  EXPECT_EQ(dialogs_.shown()[0].text, "This announcer is already working on this show!");
  EXPECT_TRUE(forms::is_loaded<frmColourMan>());
  EXPECT_EQ(read_file<TvShowRecord>("tv.dat"), two_shows());

  // Rita Vance appears in staff for both promotions; storing 72 confirms the player's own entry is
  // used.
  select(dialog.lstann, "Rita Vance");
  dialog.cmdselect.click();
  EXPECT_EQ(stored_show(1).colour, 72);
  EXPECT_EQ(stored_show(1).colour_is_wrestler, 0);
  EXPECT_EQ(office.txtcolour[0].caption(), "Rita Vance");
}

// ---- The show's name ---------------------------------------------------------------------------

TEST_F(TvDialogsTest, ARenameIsStoredAsTheRecordKeepsItAndNamesThatWouldBreakTheGameAreRefused) {
  // Each case gives the typed text, what the record should then hold, and the refusal message
  // expected.
  struct Case {
    const char* typed;
    const char* stored;  // nullptr: nothing written
    const char* refusal;  // nullptr: none
  };
  // Surrounding spaces are trimmed, so the first case equals the current name and nothing is
  // written, while a change of case alone is stored. Text is cut at 20 characters: "Twenty Char
  // Name Is OK Yes" becomes "Twenty Char Name Is " and is stored, but "Twenty Character Showdown"
  // becomes "Twenty Character Sho", which matches the third show and is refused.
  const std::vector<Case> cases = {
      {"  Monday Mayhem  ", nullptr, nullptr},
      {"MONDAY MAYHEM", "MONDAY MAYHEM", nullptr},
      {"Rival Hour", nullptr, "This show name already exists!"},
      {"To Be Deleted", nullptr, "This show name is not allowed!"},
      {"   ", nullptr, "Blank names are not allowed!"},
      {"Twenty Char Name Is OK Yes", "Twenty Char Name Is ", nullptr},
      {"Twenty Character Showdown", nullptr, "This show name already exists!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    std::vector<TvShowRecord> shows = two_shows();
    // This third show, a rival's, exists only so that a name cut to 20 characters can collide with
    // it.
    shows.push_back(office_show("Twenty Character Sho", rival, "Friday"));
    frmTelevision& office = office_on(shows);
    office.cmdname.click();
    ASSERT_TRUE(forms::is_loaded<frmShowName>());
    frmShowName& dialog = forms::instance<frmShowName>();
    EXPECT_EQ(dialog.caption(), "Tarnvale : Show Name");
    EXPECT_EQ(dialog.txtcurrent.caption(), "Monday Mayhem");
    EXPECT_EQ(dialog.txtnew.text(), "Monday Mayhem");
    dialog.txtnew.set_text(c.typed);
    // A fresh scripted set per case keeps each case's shown boxes separate from earlier cases.
    ScriptedDialogs boxes;
    if (c.refusal) boxes.answer_next(forms::Answer::ok);
    dialog.cmdchange.click();
    if (c.refusal) {
      ASSERT_EQ(boxes.shown().size(), 1u);
      EXPECT_EQ(boxes.shown()[0].text, c.refusal);
      EXPECT_EQ(boxes.shown()[0].title, "Error!");
      EXPECT_TRUE(forms::is_loaded<frmShowName>()) << "the dialog stays open";
      // The text box limits input to 20 characters, so after a refusal it holds only the first 20
      // typed.
      EXPECT_EQ(dialog.txtnew.text(), std::string(c.typed).substr(0, 20)) << "as the box holds it";
      // After a refusal the selected show, record 2, is read back into tv_pos and tv_rec
      // unchanged.
      EXPECT_EQ(tv_pos, 2) << "the selected show is held again";
      EXPECT_EQ(trim(tv_rec.name), "Monday Mayhem");
      dialog.cmdback.click();
    } else {
      EXPECT_FALSE(forms::is_loaded<frmShowName>());
    }
    const std::vector<TvShowRecord> after = read_file<TvShowRecord>("tv.dat");
    if (c.stored) {
      // Records hold names padded to 20 characters, while the office button shows the trimmed
      // name.
      EXPECT_EQ(after[1].name, fixed_text(c.stored, 20));
      EXPECT_EQ(office.cmdshow[0].caption(), trim(c.stored));
      expect_redrawn(office);
    } else {
      // Without a stored name, every record, including the added third show, must be unchanged.
      EXPECT_EQ(after, shows);
    }
    EXPECT_TRUE(office.enabled());
    // Closing the office lets the next case reopen it on freshly written records.
    office.cmdback.click();
  }
}

// ---- The team on air ------------------------------------------------------------------------

TEST_F(TvDialogsTest, TheNextShowIsCalledByTheAnnouncerChosenInTheOffice) {
  frmTelevision& office = office_on(two_shows());
  office.cmdchangea.click();
  select(forms::instance<frmAnnouncer>().lstann, "Rita Vance");
  forms::instance<frmAnnouncer>().cmdselect.click();
  office.cmdback.click();
  // After the office closes no record file may stay open, or the show engine could not read them.
  ASSERT_EQ(open_file_count(), 0);

  // Workers 11 and 12 belong to the player and are made fit enough to wrestle the card's first
  // match.
  std::vector<WrestlerRecord> workers = workers_;
  for (int16_t id = 11; id <= 12; ++id) {
    WrestlerRecord w = basic_worker(id, "Worker " + std::to_string(id), player);
    w.brawl = 60;
    w.over = 50;
    w.condition = 100;
    workers.push_back(w);
  }
  write_file("wrestler.dat", workers);
  // The card holds tv_card_slots segments, all blank except the first.
  std::vector<SegmentRecord> card(static_cast<std::size_t>(tv_card_slots), SegmentRecord::blank());
  card[0] = match_of(1, 1, 2, 11);
  write_file("match.dat", card);

  game_date = make_date(2003, 6, 23);  // the Monday of the show
  show::ShowEngine engine;
  // The rating is reset so nothing from earlier tests carries into this show.
  show_rating = 0;
  engine.open_show();
  EXPECT_EQ(engine.view.lbltitle.text, "Event Report For Monday Mayhem");
  // The announcer stored in the office comes first, then the worker colour commentator from
  // two_shows.
  EXPECT_EQ(engine.view.txtannouncers.text, "Rita Vance and Cole Ramsey");
  // The engine is stepped until cmdnext_Click returns false, running the show to its end.
  while (engine.cmdnext_Click()) {
  }
}

}  // namespace
}  // namespace test_tv_dialogs
