// The data editor's TV show editor: one show a day for a promotion, one show
// a slot for a network that is not generic, the commentary team, the values a
// store keeps, and a new show.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/file_images.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "editor/frmEditTV.h"
#include "editor/frmEditor.h"
#include "forms/forms.h"
#include "tests/support/editor_screens.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/shipped_folder.h"

namespace test_tv_editor {
using namespace core;
using forms::Answer;
using editor_screens::file_text;
using editor_screens::invalid;
using editor_screens::list_of;
using editor_screens::texts_of;

namespace {

constexpr int16_t harbor = 7;  // "HW", first on file
constexpr int16_t apex = 3;    // "AG"
// The new-show test depends on this id being 1: a new show takes the network whose id is 1 even
// when that network is not first in network.dat, and takes the first record of the file only when
// no network has id 1.
constexpr int16_t alpha_tv = 1;
// Shows on a generic network may share a time slot on the same day. The one-show-a-day rule for a
// promotion still applies to them. Because it is written first in network.dat, it is also the
// network shown for a show whose network id is not on file.
constexpr int16_t beacon_cable = 2;  // generic

// Starts from TvShowRecord::new_record() so every field not set here (ratings, weeks, strikes,
// commentators) keeps its default. Name and day are padded to the widths the file stores, so a
// record built here compares equal to one read back. The slot is a one-letter code stored as
// given.
TvShowRecord show(const std::string& name, int16_t fed, const std::string& day, const std::string& slot,
                  int16_t net) {
  TvShowRecord t = TvShowRecord::new_record();
  t.name = fixed_text(name, 20);
  t.fed_id = fed;
  t.day = fixed_text(day, 9);
  t.slot = slot;
  t.net_id = net;
  return t;
}

// Only the generic flag varies beyond id and name; it is stored as flag_true or 0, the same
// encoding the record uses for its other flags.
NetworkRecord network(int16_t id, const std::string& name, bool generic = false) {
  NetworkRecord n = NetworkRecord::new_record();
  n.id = id;
  n.name = fixed_text(name, 20);
  n.generic = generic ? flag_true : 0;
  return n;
}

// Sets each of the three employer slots explicitly, so a promotion can sit in the first, second or
// third slot. The announcer flag decides whether the worker may be offered as a colour
// commentator.
WrestlerRecord commentator(int16_t id, const std::string& name, std::array<int16_t, 3> employer, bool calls) {
  WrestlerRecord w = basic_worker(id, name, 0);
  w.employer = employer;
  w.announcer = calls ? flag_true : 0;
  return w;
}

// Two promotions and two networks, with the generic network first. The staff holds announcers of
// each promotion, a Harbor referee and an announcer of promotion 0. The wrestlers cover each
// employer slot, both values of the call flag, and one id shared with a staff member.
class TvEditorTest : public editor_screens::EditorDatabaseTest {
 protected:
  void SetUp() override {
    // The base set-up runs first; the files below are written after it, and frmEditor is loaded
    // last.
    EditorDatabaseTest::SetUp();
    write_file("promos.dat", std::vector<PromotionRecord>{basic_promotion(harbor, "Harbor Wrestling", "HW"),
                                                          basic_promotion(apex, "Apex Grappling", "AG")});
    write_file("network.dat", std::vector<NetworkRecord>{network(beacon_cable, "Beacon Cable", true),
                                                         network(alpha_tv, "Alpha TV")});
    // Bo Keller comes before Ada Vance in the file, but the announcer box lists them
    // alphabetically. This shows the list is sorted and not kept in file order.
    write_file("staff.dat", std::vector<StaffRecord>{basic_staff(12, "Bo Keller", staff_role::announcer, harbor),
                                                     basic_staff(11, "Ada Vance", staff_role::announcer, harbor),
                                                     basic_staff(13, "Cy Morrow", staff_role::announcer, apex),
                                                     basic_staff(14, "Di Referee", staff_role::referee, harbor),
                                                     basic_staff(15, "Flo Free", staff_role::announcer, 0)});
    // Fen Harte shares Ada Vance's id and works for Harbor in his second slot.
    write_file("wrestler.dat", std::vector<WrestlerRecord>{commentator(21, "Dex Rowan", {harbor, 0, 0}, true),
                                                           commentator(22, "Eli Stone", {harbor, 0, 0}, false),
                                                           commentator(11, "Fen Harte", {0, harbor, 0}, true),
                                                           commentator(23, "Gus Apexman", {apex, 0, 0}, true),
                                                           commentator(24, "Hal Thorne", {apex, 0, harbor}, true),
                                                           commentator(25, "Ivo Marsh", {apex, 0, harbor}, false)});
    // The menu form must be loaded, because open_shows reaches the TV editor only through its
    // television button.
    forms::load<frmEditor>();
  }

  // Writes tv.dat before clicking, so the editor opens on the first record of exactly these shows.
  frmEditTV& open_shows(const std::vector<TvShowRecord>& shows) {
    write_file("tv.dat", shows);
    forms::instance<frmEditor>().cmdtelevision.click();
    // This is EXPECT rather than ASSERT, so a failed open is reported and the test still returns
    // the form instance.
    EXPECT_TRUE(forms::is_loaded<frmEditTV>());
    return forms::instance<frmEditTV>();
  }

  // Used to compare tv.dat byte for byte before and after an action.
  std::filesystem::path data(const std::string& name) const { return game_.path() / "data" / name; }
};

// ---- The check -------------------------------------------------------------------

TEST_F(TvEditorTest, TheFirstShowIsJudgedAgainstTheOthersWithOneMessage) {
  // Every case judges the same first show against the records in others, after applying edit.
  // Clicking Next either stores that show and moves on, or refuses with message.
  struct Case {
    const char* name;
    std::vector<TvShowRecord> others;  // after the show judged: Harbor's "Tide Hour", Monday, prime time, Alpha TV
    std::function<void(frmEditTV&)> edit;
    const char* message;  // nullptr: stored
  };
  // Leaves the first show exactly as loaded, so only the records in others decide whether it
  // clashes.
  const std::function<void(frmEditTV&)> as_is = [](frmEditTV&) {};
  // Differs from "Tide Hour" in name, promotion, day and network, so no clash can arise from it.
  // Only the announcer edits in a case can trigger a message.
  const TvShowRecord elsewhere = show("Apex Live", apex, "Friday", "G", beacon_cable);
  // Precedence follows from the cases. With several clashing shows, only the last clashing
  // record's message is shown. Within one record, the network test beats the name and promotion
  // tests. A blank name beats every clash, and the same person in both jobs beats even a blank
  // name. Letter case matters for names: "TIDE HOUR" does not clash with "Tide Hour".
  const std::vector<Case> cases = {
      {"promotion's second show that day", {show("Late Tide", harbor, "Monday", "G", beacon_cable)}, as_is,
       "Each federation can only have one show per day!"},
      {"promotion's show another day", {show("Late Tide", harbor, "Tuesday", "P", alpha_tv)}, as_is, nullptr},
      {"network slot taken", {show("Apex Live", apex, "Monday", "P", alpha_tv)}, as_is,
       "Each network can only have one show per time slot each day!"},
      {"network, other slot", {show("Apex Live", apex, "Monday", "L", alpha_tv)}, as_is, nullptr},
      {"network, other day", {show("Apex Live", apex, "Friday", "P", alpha_tv)}, as_is, nullptr},
      {"generic network slot shared", {show("Apex Live", apex, "Monday", "E", beacon_cable)},
       [](frmEditTV& ed) {
         // Moves the judged show onto the generic network in Early Evening, the same slot as Apex
         // Live. The shared slot is allowed there.
         ed.cmbnetwork.set_text("Beacon Cable");
         ed.cmbtime.set_text("Early Evening");
       },
       nullptr},
      {"generic network, promotion's second show",
       {show("Late Tide", harbor, "Monday", "E", beacon_cable)},
       [](frmEditTV& ed) {
         // Same generic slot as above, but Late Tide is also Harbor's on Monday. The promotion
         // rule still refuses even though the network rule does not apply.
         ed.cmbnetwork.set_text("Beacon Cable");
         ed.cmbtime.set_text("Early Evening");
       },
       "Each federation can only have one show per day!"},
      {"name taken", {show("Tide Hour", apex, "Friday", "G", beacon_cable)}, as_is, "Show name already exists!"},
      {"name differs in letter case", {show("TIDE HOUR", apex, "Friday", "G", beacon_cable)}, as_is, nullptr},
      {"the last show that clashes wins",
       {show("Tide Hour", apex, "Friday", "G", beacon_cable), show("Late Tide", harbor, "Monday", "G", beacon_cable)},
       as_is, "Each federation can only have one show per day!"},
      {"the last show that clashes wins, other order",
       {show("Late Tide", harbor, "Monday", "G", beacon_cable), show("Tide Hour", apex, "Friday", "G", beacon_cable)},
       as_is, "Show name already exists!"},
      {"within one show the later test wins", {show("Tide Hour", harbor, "Monday", "P", alpha_tv)}, as_is,
       "Each network can only have one show per time slot each day!"},
      {"a blank name wins over clashes", {show("Late Tide", harbor, "Monday", "P", alpha_tv)},
       [](frmEditTV& ed) { ed.txtname.set_text("   "); }, "Blank names are not allowed!"},
      {"one announcer in both jobs", {elsewhere},
       [](frmEditTV& ed) {
         // The same staff member in both boxes is refused even though no other show clashes.
         ed.cmbannouncer.set_text("Ada Vance");
         ed.cmbcolour.set_text("Ada Vance");
       },
       "The same person can't do both announcing jobs!"},
      {"the same person wins over a blank name", {show("Late Tide", harbor, "Monday", "P", alpha_tv)},
       [](frmEditTV& ed) {
         // A blank name and the same announcer together give only the announcer message.
         ed.txtname.set_text("");
         ed.cmbannouncer.set_text("Bo Keller");
         ed.cmbcolour.set_text("Bo Keller");
       },
       "The same person can't do both announcing jobs!"},
      {"two announcers", {elsewhere},
       [](frmEditTV& ed) {
         ed.cmbannouncer.set_text("Ada Vance");
         ed.cmbcolour.set_text("Bo Keller");
       },
       nullptr},
      {"a worker sharing the announcer's id", {elsewhere},
       [](frmEditTV& ed) {
         ed.cmbannouncer.set_text("Ada Vance");
         // Ticking the check box switches the colour box to workers. Fen Harte has id 11 like Ada
         // Vance, but as a worker he counts as a different person, so no error is raised.
         ed.chkcolour.set_value(1);
         ed.cmbcolour.set_text("Fen Harte");
       },
       nullptr},
  };
  // Each case opens a fresh editor with its own scripted dialogs and unloads it at the end, so no
  // state carries over between cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDialogs dialogs;
    std::vector<TvShowRecord> shows{show("Tide Hour", harbor, "Monday", "P", alpha_tv)};
    shows.insert(shows.end(), c.others.begin(), c.others.end());
    frmEditTV& ed = open_shows(shows);
    c.edit(ed);
    // A refusal shows two dialogs: the error, answered OK, then the invalid-record prompt,
    // answered No. That answer keeps the editor on the show without writing it.
    if (c.message != nullptr) dialogs.answer_next(Answer::ok).answer_next(Answer::no);
    ed.cmdnext.click();
    if (c.message == nullptr) {
      // The message after << is evaluated only when the expectation fails, so front() is called
      // only when some dialog was shown.
      EXPECT_TRUE(dialogs.shown().empty()) << texts_of(dialogs).front();
      // The counter is formatted as " position/ count", each number with a leading space; here it
      // has moved to the second show.
      EXPECT_EQ(ed.lblrecnum.caption(), " 2/ " + std::to_string(shows.size()));
    } else {
      // invalid is the text of the follow-up prompt that comes after every refusal message.
      EXPECT_EQ(texts_of(dialogs), (std::vector<std::string>{c.message, invalid}));
      ASSERT_EQ(dialogs.shown().size(), 2u);
      EXPECT_EQ(dialogs.shown()[0].title, "Error!");
      EXPECT_EQ(ed.lblrecnum.caption(), " 1/ " + std::to_string(shows.size()));
      // The whole file is compared record for record, so a refusal writes nothing at all.
      EXPECT_EQ(read_file<TvShowRecord>("tv.dat"), shows) << "nothing written";
    }
    forms::unload<frmEditTV>();
  }
}

// ---- The commentary team ---------------------------------------------------------

TEST_F(TvEditorTest, TheBoxesListThePromotionsPeopleAndAChoiceOfPromotionClearsThem) {
  ScriptedDialogs dialogs;
  TvShowRecord called = show("Tide Hour", harbor, "Monday", "P", alpha_tv);
  // Bo Keller is Harbor's staff announcer, and Dex Rowan is a Harbor worker who calls matches. The
  // flag makes colour id 21 be looked up among workers.
  called.announcer = 12;
  called.colour = 21;
  called.colour_is_wrestler = flag_true;
  frmEditTV& ed = open_shows({called});
  EXPECT_EQ(ed.caption(), "Tarnvale : Edit Television");
  // Promotions keep file order: "HW" stays before "AG" although "AG" sorts first.
  EXPECT_EQ(list_of(ed.cmbfed), (std::vector<std::string>{"HW", "AG"})) << "file order";
  // Networks are sorted by name: Alpha TV comes first although Beacon Cable is first in the file.
  EXPECT_EQ(list_of(ed.cmbnetwork), (std::vector<std::string>{"Alpha TV", "Beacon Cable"}));
  EXPECT_EQ(list_of(ed.cmbtime), (std::vector<std::string>{"Early Evening", "Prime Time", "Late Night", "Graveyard"}));
  EXPECT_EQ(list_of(ed.cmbday).front(), "Monday");
  EXPECT_EQ(list_of(ed.cmbday).back(), "Sunday");
  // No box accepts typed text; each value must come from its list.
  for (const forms::ComboBox* box : {&ed.cmbfed, &ed.cmbday, &ed.cmbtime, &ed.cmbnetwork, &ed.cmbannouncer,
                                     &ed.cmbcolour})
    EXPECT_FALSE(box->editable()) << box->name();

  EXPECT_EQ(ed.cmbannouncer.text(), "Bo Keller");
  // Only Harbor's staff with the announcer role, sorted, with "None" last. Di Referee, Cy Morrow
  // of Apex and Flo Free of promotion 0 are left out.
  EXPECT_EQ(list_of(ed.cmbannouncer), (std::vector<std::string>{"Ada Vance", "Bo Keller", "None"}));
  EXPECT_EQ(ed.chkcolour.value(), 1);
  EXPECT_EQ(ed.cmbcolour.text(), "Dex Rowan");
  // Any of the three employer slots counts: Dex in the first, Fen in the second, Hal in the third.
  // Eli and Ivo are left out because they cannot call a match.
  EXPECT_EQ(list_of(ed.cmbcolour), (std::vector<std::string>{"Dex Rowan", "Fen Harte", "Hal Thorne", "None"}))
      << "Harbor's workers who can call a match";

  // Clearing the check box swaps the colour list to the staff announcers and resets the choice to
  // "None".
  ed.chkcolour.set_value(0);
  EXPECT_EQ(ed.cmbcolour.text(), "None");
  EXPECT_EQ(list_of(ed.cmbcolour), (std::vector<std::string>{"Ada Vance", "Bo Keller", "None"}));

  ed.cmbcolour.set_text("Ada Vance");
  // Choosing another promotion resets both boxes to "None", even the Ada Vance just picked. The
  // lists are rebuilt from Apex's people.
  ed.cmbfed.set_text("AG");
  EXPECT_EQ(ed.cmbannouncer.text(), "None");
  EXPECT_EQ(ed.cmbcolour.text(), "None");
  EXPECT_EQ(list_of(ed.cmbannouncer), (std::vector<std::string>{"Cy Morrow", "None"}));
  ed.cmbannouncer.set_text("Cy Morrow");
  // Back stores the shown record before closing, as the read below proves.
  ed.cmdback.click();
  const TvShowRecord stored = read_file<TvShowRecord>("tv.dat").at(0);
  EXPECT_EQ(stored.fed_id, apex);
  EXPECT_EQ(stored.announcer, 13);
  EXPECT_EQ(stored.colour, 0);
  // The worker flag is stored as 0 because the check box was cleared, not only because colour is
  // 0.
  EXPECT_EQ(stored.colour_is_wrestler, 0);
  EXPECT_TRUE(dialogs.shown().empty());
}

// Someone who no longer works for the show's promotion shows as "None" and
// goes at the next store; anyone it still employs is shown and kept, whatever
// his role or whether he calls matches. A worker is looked for in all three
// of his slots.
TEST_F(TvEditorTest, ACommentatorWhoLeftThePromotionShowsNoneAndIsStoredAsNobody) {
  struct Case {
    const char* name;
    int16_t announcer;
    int16_t colour;
    bool worker;
    const char* announcer_shown;
    const char* colour_shown;
  };
  // Each case stores ids and checks what is shown and what a store writes. Someone still employed
  // is kept even when he is not on the list: Di Referee (14) is a Harbor referee, and Ivo Marsh
  // (25) cannot call but has Harbor in his third slot. Cy Morrow (13) is Apex's, so he shows
  // "None".
  const std::vector<Case> cases = {
      {"announcer of another promotion", 13, 11, false, "None", "Ada Vance"},
      {"staff of the promotion but no announcer", 14, 0, false, "Di Referee", "None"},
      {"staff of the promotion on colour", 11, 14, false, "Ada Vance", "Di Referee"},
      {"worker of another promotion", 11, 23, true, "Ada Vance", "None"},
      {"worker who cannot call a match", 0, 22, true, "None", "Eli Stone"},
      {"worker employed in his second slot", 0, 11, true, "None", "Fen Harte"},
      {"worker employed in his third slot", 0, 24, true, "None", "Hal Thorne"},
      {"worker employed in his third slot who cannot call a match", 0, 25, true, "None", "Ivo Marsh"},
      {"nobody on file with the id", 99, 98, false, "None", "None"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDialogs dialogs;
    TvShowRecord called = show("Tide Hour", harbor, "Monday", "P", alpha_tv);
    called.announcer = c.announcer;
    called.colour = c.colour;
    // The flag selects where the colour id is looked up. Id 11 shows Ada Vance as staff and Fen
    // Harte as a worker.
    called.colour_is_wrestler = c.worker ? flag_true : 0;
    frmEditTV& ed = open_shows({called});
    EXPECT_EQ(ed.cmbannouncer.text(), c.announcer_shown);
    EXPECT_EQ(ed.cmbcolour.text(), c.colour_shown);
    ed.cmdback.click();
    const TvShowRecord stored = read_file<TvShowRecord>("tv.dat").at(0);
    // A commentator shown as "None" is stored as 0. Any other keeps the id he had.
    EXPECT_EQ(stored.announcer, std::string(c.announcer_shown) == "None" ? 0 : c.announcer);
    EXPECT_EQ(stored.colour, std::string(c.colour_shown) == "None" ? 0 : c.colour);
    EXPECT_TRUE(dialogs.shown().empty());
  }
}

// ---- What a store keeps ----------------------------------------------------------

TEST_F(TvEditorTest, AStoreWritesTheEditsAndKeepsTheDealRatingsAndStrikes) {
  ScriptedDialogs dialogs;
  TvShowRecord kept = show("Tide Hour", harbor, "Monday", "P", alpha_tv);
  // These fields have no box on the screen. The test proves a store carries them over unchanged.
  kept.weeks_left = 12;
  kept.best_rating = 345;
  kept.worst_rating = 120;
  kept.last_rating = 201;
  kept.strikes = 2;
  kept.announcer = 11;
  kept.colour = 12;
  const TvShowRecord other = show("Apex Live", apex, "Friday", "L", beacon_cable);
  frmEditTV& ed = open_shows({kept, other});
  // The list is sorted by name and shows names without their padding.
  EXPECT_EQ(list_of(ed.lsttv), (std::vector<std::string>{"Apex Live", "Tide Hour"})) << "without their blanks";
  EXPECT_EQ(ed.txtname.text(), "Tide Hour");
  EXPECT_EQ(ed.cmbfed.text(), "HW");
  EXPECT_EQ(ed.cmbday.text(), "Monday");
  EXPECT_EQ(ed.cmbnetwork.text(), "Alpha TV");
  EXPECT_EQ(ed.cmbtime.text(), "Prime Time");
  EXPECT_EQ(ed.lblrecnum.caption(), " 1/ 2");

  // Shown and stored again untouched: byte for byte as it was.
  const std::string before = file_text(data("tv.dat"));
  // Next stores the first show and First stores the second. Neither changes a byte when nothing
  // was edited.
  ed.cmdnext.click();
  ed.cmdfirst.click();
  EXPECT_EQ(file_text(data("tv.dat")), before);

  // Longer than the 20-character name field. The store keeps the first 20 characters, "Tide Hour
  // Extra Time", as expected below.
  ed.txtname.set_text("Tide Hour Extra Time Edition");
  ed.cmbday.set_text("Sunday");
  // "Graveyard" in the box is stored as the slot letter "G".
  ed.cmbtime.set_text("Graveyard");
  ed.cmbnetwork.set_text("Beacon Cable");
  ed.cmdnext.click();
  // Built from kept, so the weeks, ratings, strikes and commentators must all survive the edit.
  TvShowRecord expected = kept;
  expected.name = "Tide Hour Extra Time";
  expected.day = fixed_text("Sunday", 9);
  expected.slot = "G";
  expected.net_id = beacon_cable;
  EXPECT_EQ(read_file<TvShowRecord>("tv.dat"), (std::vector<TvShowRecord>{expected, other}));
  EXPECT_TRUE(dialogs.shown().empty());
}

// A promotion on no record shows as "None", whose people are those of
// nobody, and is stored as 0; a network on no record shows the first network
// of the file and is stored as it. A day or slot the boxes do not hold shows
// no choice and is kept by every store, until the user picks one.
TEST_F(TvEditorTest, AnUnknownPromotionIsNoneAnUnknownNetworkTheFirstAndADayOrSlotIsKept) {
  ScriptedDialogs dialogs;
  const TvShowRecord known = show("Apex Live", apex, "Monday", "P", alpha_tv);
  // Promotion 99, network 9, day "Funday" and slot "X" match nothing in the boxes. Flo Free (15)
  // works for promotion 0.
  TvShowRecord stray = show("Lost Signal", 99, "Funday", "X", 9);
  stray.announcer = 15;
  frmEditTV& ed = open_shows({known, stray});
  // Leaving the first show stores it unchanged before the stray is shown.
  ed.cmdnext.click();
  EXPECT_EQ(ed.cmbfed.text(), "None");
  // The fallback is the first record of network.dat, not Alpha TV at the top of the sorted box.
  EXPECT_EQ(ed.cmbnetwork.text(), "Beacon Cable") << "the first of the file, not of the box";
  EXPECT_EQ(ed.cmbday.text(), "");
  EXPECT_EQ(ed.cmbtime.text(), "");
  // With the promotion shown as "None", the lists hold the people of promotion 0, so Flo Free is
  // listed and kept.
  EXPECT_EQ(list_of(ed.cmbannouncer), (std::vector<std::string>{"Flo Free", "None"})) << "announcers of nobody";
  EXPECT_EQ(ed.cmbannouncer.text(), "Flo Free");
  // "None" is added to the promotion list only while a show with an unknown promotion is
  // displayed.
  ed.cmdfirst.click();
  EXPECT_EQ(list_of(ed.cmbfed), (std::vector<std::string>{"HW", "AG"})) << "None is the stray show's alone";
  // Going back to the stray stores the first show again, unchanged.
  ed.cmdlast.click();
  // The promotion becomes 0 and the network Beacon Cable, while "Funday" and "X" stay as they were
  // because no choice was made.
  TvShowRecord stored = stray;
  stored.fed_id = 0;
  stored.net_id = beacon_cable;
  EXPECT_EQ(read_file<TvShowRecord>("tv.dat"), (std::vector<TvShowRecord>{known, stored}));

  // Choosing Harbor lists Harbor's announcers. Flo Free is not one of them, so the announcer
  // becomes "None" and is stored as 0.
  ed.cmbfed.set_text("HW");
  EXPECT_EQ(list_of(ed.cmbannouncer), (std::vector<std::string>{"Ada Vance", "Bo Keller", "None"}));
  ed.cmdfirst.click();
  TvShowRecord picked = stored;
  picked.fed_id = harbor;
  picked.announcer = 0;
  EXPECT_EQ(read_file<TvShowRecord>("tv.dat").at(1), picked);
  EXPECT_TRUE(dialogs.shown().empty());
}

// ---- New and Delete --------------------------------------------------------------

TEST_F(TvEditorTest, ANewShowAirsMondayInPrimeTimeOnTheFirstPromotionAndNetwork) {
  struct Case {
    const char* name;
    std::vector<NetworkRecord> networks;
    int16_t network;
    const char* shown;
  };
  // The first case has id 1 second in the file and still picks it. The second has no id 1, so it
  // takes Zenith One, the file's first record, not Orbit Two, which would sort first.
  const std::vector<Case> cases = {
      {"network 1 on file", {network(beacon_cable, "Beacon Cable", true), network(alpha_tv, "Alpha TV")}, alpha_tv,
       "Alpha TV"},
      {"no network 1", {network(5, "Zenith One"), network(4, "Orbit Two")}, 5, "Zenith One"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDialogs dialogs;
    write_file("network.dat", c.networks);
    // The existing show is Apex's, on Friday in Graveyard, so the defaults Harbor, Monday, Prime
    // Time never clash with it and no dialog appears.
    TvShowRecord graveyard = show("Night Owls", apex, "Friday", "G", c.network);
    graveyard.weeks_left = 9;
    frmEditTV& ed = open_shows({graveyard});
    // New appends a record to tv.dat right away and shows it as record 2 of 2.
    ed.cmdnew.click();
    EXPECT_EQ(ed.lblrecnum.caption(), " 2/ 2");
    EXPECT_EQ(ed.txtname.text(), "") << "an empty box to type the name in";
    EXPECT_EQ(ed.cmbfed.text(), "HW");
    EXPECT_EQ(ed.cmbday.text(), "Monday");
    EXPECT_EQ(ed.cmbtime.text(), "Prime Time");
    EXPECT_EQ(ed.cmbnetwork.text(), c.shown);
    EXPECT_EQ(ed.cmbannouncer.text(), "None");
    EXPECT_EQ(ed.cmbcolour.text(), "None");
    EXPECT_EQ(ed.chkcolour.value(), 0);
    // The day is not set here: the stored day stays as new_record leaves it, although the box
    // shows Monday.
    TvShowRecord expected = TvShowRecord::new_record();
    expected.fed_id = harbor;
    expected.slot = "P";
    expected.net_id = c.network;
    EXPECT_EQ(read_file<TvShowRecord>("tv.dat").at(1), expected);
    // The list still holds only Night Owls. The new show is added when it is next stored.
    EXPECT_EQ(ed.lsttv.list_count(), 1) << "listed at its first store";
    ed.txtname.set_text("Fresh Start");
    ed.cmdback.click();
    // Stored names are padded to 20 characters, so the test trims before comparing.
    EXPECT_EQ(trim(read_file<TvShowRecord>("tv.dat").at(1).name), "Fresh Start");
    EXPECT_TRUE(dialogs.shown().empty()) << texts_of(dialogs).front();
  }
}

TEST_F(TvEditorTest, TheOnlyShowCanBeDeletedAndTheEmptyFileShowsNothing) {
  ScriptedDialogs dialogs;
  TvShowRecord called = show("Night Owls", apex, "Friday", "L", beacon_cable);
  called.colour = 23;
  called.colour_is_wrestler = flag_true;
  frmEditTV& ed = open_shows({called});
  // Answers the single delete confirmation.
  dialogs.answer_next(Answer::yes);
  ed.cmdel.click();
  EXPECT_TRUE(read_file<TvShowRecord>("tv.dat").empty());
  // An empty file shows a placeholder name and the counter "0/0" without the usual spaces. Day and
  // time show Monday and Graveyard, and each commentator list holds only "None".
  EXPECT_EQ(ed.txtname.text(), "No Record Found");
  EXPECT_EQ(ed.lblrecnum.caption(), "0/0");
  EXPECT_EQ(ed.cmbday.text(), "Monday");
  EXPECT_EQ(ed.cmbtime.text(), "Graveyard");
  EXPECT_EQ(ed.chkcolour.value(), 0);
  EXPECT_EQ(list_of(ed.cmbannouncer), std::vector<std::string>{"None"});
  EXPECT_EQ(list_of(ed.cmbcolour), std::vector<std::string>{"None"});
  EXPECT_EQ(ed.cmbannouncer.text(), "None");
  EXPECT_EQ(ed.cmbcolour.text(), "None");
  EXPECT_EQ(ed.lsttv.list_count(), 0);
  // Delete on the empty file shows no second confirmation, as the dialog texts below prove.
  ed.cmdel.click();
  ed.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmEditTV>());
  EXPECT_EQ(texts_of(dialogs), std::vector<std::string>{"Delete this record?"});
}

// ---- The shipped database ---------------------------------------------------------

// Every shipped show passes the checks and is stored back byte for byte when
// browsed; the screen is laid out without overlaps.
TEST_F(TvEditorTest, TheShippedShowsAreBrowsedWithoutAChange) {
  // Skips when no shipped game folder could be copied into the save.
  if (!copy_shipped_game_folder(game_.path())) GTEST_SKIP() << "no game folder was built";
  ScriptedDialogs dialogs;
  const std::string before = file_text(data("tv.dat"));
  forms::instance<frmEditor>().cmdtelevision.click();
  ASSERT_TRUE(forms::is_loaded<frmEditTV>());
  frmEditTV& ed = forms::instance<frmEditTV>();
  // Lays the form out first, so the layout check sees the final control positions.
  forms::refresh(ed);
  EXPECT_TRUE(forms::layout_faults(ed).empty()) << forms::layout_faults(ed).front();
  // The loop runs tv_count - 1 times. Each Next stores the show it leaves, so every visited show
  // also passes the checks and a store.
  ASSERT_GT(tv_count, 1);
  for (int32_t p = 1; p < tv_count; ++p) {
    SCOPED_TRACE(trim(ed.txtname.text()));
    EXPECT_NE(ed.cmbfed.text(), "");
    EXPECT_NE(ed.cmbnetwork.text(), "");
    EXPECT_NE(ed.cmbtime.text(), "");
    // Every shipped show has an announcer who still works for its promotion.
    EXPECT_NE(ed.cmbannouncer.text(), "None");
    ed.cmdnext.click();
  }
  ed.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmEditTV>());
  // After all those stores and Back, the file is identical byte for byte.
  EXPECT_EQ(file_text(data("tv.dat")), before);
  EXPECT_TRUE(dialogs.shown().empty()) << texts_of(dialogs).front();
}

// ---- Opening and failures --------------------------------------------------------

// The menu opens the editor only with a network on file; loaded without one,
// the editor lets its files go and unloads, and the menu stays.
TEST_F(TvEditorTest, WithoutANetworkTheEditorDoesNotOpen) {
  ScriptedDialogs dialogs;
  write_file("tv.dat", std::vector<TvShowRecord>{show("Tide Hour", harbor, "Monday", "P", alpha_tv)});
  // network.dat exists but holds no record.
  write_file("network.dat", std::vector<NetworkRecord>{});
  // Loaded directly rather than through the menu button, so the editor's own check is what gets
  // tested.
  forms::load<frmEditTV>();
  // The editor unloads itself during load and leaves no file open behind it.
  EXPECT_FALSE(forms::is_loaded<frmEditTV>());
  EXPECT_TRUE(forms::instance<frmEditor>().visible());
  EXPECT_EQ(open_file_count(), 0);
  EXPECT_TRUE(dialogs.shown().empty());
}

// A write the disk refuses is reported naming the file; the editor stays on
// its show and "tv.dat" keeps every byte. The fault goes on each disk call
// of the action in turn: "tv.dat" ends either as it was or as the action
// makes it, never anything between.
TEST_F(TvEditorTest, AFailedWriteLeavesTheShowsAsTheyWere) {
  struct Case {
    const char* name;
    std::vector<Answer> answers;
    // Captureless lambdas, so each converts to a plain function pointer.
    void (*act)(frmEditTV&);
  };
  const std::vector<Case> cases = {
      {"store", {}, [](frmEditTV& ed) {
         ed.cmbday.set_text("Sunday");
         ed.cmdnext.click();
       }},
      {"delete", {Answer::yes}, [](frmEditTV& ed) { ed.cmdel.click(); }},
  };
  const std::vector<TvShowRecord> shows{show("Tide Hour", harbor, "Monday", "P", alpha_tv),
                                        show("Apex Live", apex, "Monday", "P", beacon_cable)};
  // Keeps reported errors in errors_, so the loop can read the last message.
  keep_errors();
  for (const Case& c : cases) {
    // One run without a fault gives the file the action makes and its calls.
    auto run = [&](long at) {
      ScriptedDialogs dialogs;
      forget_file_images();
      frmEditTV& ed = open_shows(shows);
      for (Answer a : c.answers) dialogs.answer_next(a);
      const long before = disk_counts().operations;
      if (at > 0) inject_disk_fault({.at = at, .error = EIO, .stop = false});
      c.act(ed);
      // Cleared before unload, so closing the form is never faulted.
      clear_disk_fault();
      const long calls = disk_counts().operations - before;
      const std::string counter = ed.lblrecnum.caption();
      forms::unload<frmEditTV>();
      return std::pair{calls, counter};
    };
    // Rewritten before the fault-free run, so before and after are taken against the same starting
    // file.
    write_file("tv.dat", shows);
    const std::string before = file_text(data("tv.dat"));
    const long calls = run(0).first;
    const std::string after = file_text(data("tv.dat"));
    // The action must change the file, or an unchanged file after a fault would prove nothing.
    ASSERT_NE(after, before) << c.name;
    bool refused = false;
    // Faults each operation of the action in turn, from the first up to the count measured without
    // a fault.
    for (long at = 1; at <= calls; ++at) {
      SCOPED_TRACE(std::string(c.name) + " failing at disk call " + std::to_string(at));
      errors_.clear();
      const std::string counter = run(at).second;
      const std::string left = file_text(data("tv.dat"));
      // Only two outcomes are accepted. Either the file is untouched, the error names tv., and the
      // editor still shows " 1/ 2", or the file matches the fault-free result exactly.
      if (left == before) {
        refused = true;
        ASSERT_FALSE(errors_.empty()) << "a refused write is reported";
        EXPECT_NE(errors_.back().find("tv."), std::string::npos) << errors_.back();
        EXPECT_EQ(counter, " 1/ 2") << "the editor stays on its show";
      } else {
        EXPECT_EQ(left, after);
      }
    }
    // At least one faulted operation must leave the file as it was, so the refused-write branch is
    // always exercised.
    EXPECT_TRUE(refused) << c.name << ": no disk call was refused";
    errors_.clear();
  }
}

}  // namespace
}  // namespace test_tv_editor
