// The events calendar: its rows in both models, the commentary team stored by
// Back, the model switch, removing events, the date button's day rules, the
// assistant's advice, and the dialog that adds or alters an event with the
// board's word on its size and the day a new event is held.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "booking/frmPPVBooking.h"
#include "core/dates.h"
#include "core/event_names.h"
#include "core/day_transaction.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/text.h"
#include "events/event_calendar.h"
#include "core/file_images.h"
#include "events/frmAddEvent.h"
#include "events/frmEvent.h"
#include "events/frmEventDate.h"
#include "events/frmEventNames.h"
#include "forms/forms.h"
#include "mainscreen/frmMainScreen.h"
#include "mainscreen/next_day.h"
#include "tests/support/disk_faults.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"

namespace test_events_calendar {
using namespace core;

namespace {

// Drives the events screens end to end through a saved game slot. Each test fills the fixture's
// record vectors, `write_slot` stores them as the slot's files, and `open_calendar` loads the main
// screen and clicks its Events button, so every change to the vectors must come before the
// calendar opens. Dialog answers are queued on `ScriptedDialogs` before the click that raises
// them, and every box shown is read back from it. `stored_events` and `stored_fed` read the files
// again after a click, so checks see what reached disk rather than what a form holds. The
// `disk_faults::walk` tests pass a setup step, the click under test and a check of what the slot
// holds afterwards, and `reset_for_fault` puts the slot back between runs.
constexpr int16_t player = 4;
constexpr int16_t rival = 7;

// Puts `basic_event`'s arguments in promotion, month, date, name order. The type defaults to 2,
// which the rows show as Large; the first row test shows type 1 as PPV, 3 as Medium and 4 as
// Small. Month 13 marks the weekly record.
EventRecord event(int16_t fed, int16_t month, Date date, const std::string& name, int16_t type = 2) {
  return basic_event(name, fed, month, date, type);
}

// What a removal leaves of an event.
EventRecord blank_event() { return event(0, 0, empty_date, "", 3); }

// Builds a standard game on 15 March 2003 with the player's national promotion behind a rival's.
// It has two player announcers and one rival announcer, a writer who works for the rival, and
// three workers of whom only Mick Mouth (player) and Rod Rival (rival) can announce. Nothing is on
// disk until `write_slot` runs.
class EventsCalendarTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot();
    game_.make_standard();
    name_the_days();
    name_the_months();
    set_today(make_date(2003, 3, 15));
    player_fed_id = player;
    PromotionRecord mine = basic_promotion(player, "Tarnvale Wrestling", "TVW");
    mine.size = promotion_size::national;
    // The rival comes first, so `mine()` and `stored_fed()` both rely on the player's promotion
    // being record 1.
    promotions_ = {basic_promotion(rival, "Rival Wrestling", "RIV"), mine};
    // Staff ids 80 to 83. Several tests overwrite the last entry, the writer, to change who
    // employs him or in what role.
    staff_ = {basic_staff(80, "Rex Rival", staff_role::announcer, rival),
              basic_staff(81, "Ana Voss", staff_role::announcer, player),
              basic_staff(82, "Bo Calder", staff_role::announcer, player),
              basic_staff(83, "Cy Writer", staff_role::writer, rival)};
    // Only Mick Mouth is both the player's and able to announce, so he is the one name the
    // wrestler colour box offers.
    WrestlerRecord talker = basic_worker(30, "Mick Mouth", player);
    talker.announcer = flag_true;
    WrestlerRecord quiet = basic_worker(31, "Sam Silent", player);
    WrestlerRecord elsewhere = basic_worker(32, "Rod Rival", rival);
    elsewhere.announcer = flag_true;
    workers_ = {talker, quiet, elsewhere};
  }
  // Forms go first, so no form is still loaded once the files and globals it reads are closed and
  // reset.
  void TearDown() override {
    forms::unload_all();
    close_all_files();
    reset_globals();
  }

  // Keeps `game_date` and the game info's day together, so a test that moves the day before
  // opening the calendar sees one date everywhere.
  void set_today(Date today) {
    game_date = today;
    new_game_info(player, today);
  }

  // Record 1 of `promotions_`. Changes made here reach disk only through the next `write_slot`.
  PromotionRecord& mine() { return promotions_[1]; }

  // The slot back at its start for another run of a fault walk.
  void reset_for_fault() {
    forms::unload_all();
    close_all_files();
    forget_running_day();
    // Removes the journal and any half-written successor left by the previous fault, so the next
    // run does not find a day to roll back from an earlier run.
    for (const char* name : {"s1.journal", "s1.journal.new"}) std::filesystem::remove(game_.path() / name);
    errors_.clear();
    // Put back here because the fault runs repeat within one test, without `TearDown`'s
    // `reset_globals` in between.
    player_fed_id = player;
  }

  // Writes the game info and all five record files from the vectors. An `ASSERT_TRUE` inside a
  // void helper returns only from the helper, so a failed store is reported but the test carries
  // on.
  void write_slot() {
    ASSERT_TRUE(store_game_info());
    write_file("promos.dat", promotions_);
    write_file("staff.dat", staff_);
    write_file("wrestler.dat", workers_);
    write_file("event.dat", events_);
    write_file("tv.dat", shows_);
  }

  // Writes the slot before loading, so the calendar reads exactly what the test put in the
  // vectors. `main_` is kept for checks after Back. The looping tests call this again after
  // `forms::unload_all` to reopen from a fresh write.
  frmEvent& open_calendar() {
    write_slot();
    main_ = &forms::load<frmMainScreen>();
    main_->cmdevents.click();
    EXPECT_TRUE(forms::is_loaded<frmEvent>());
    return forms::instance<frmEvent>();
  }

  // Both read the file again on every call, so they show only what a click actually wrote.
  // `stored_fed` takes record 1, the player's promotion.
  std::vector<EventRecord> stored_events() const { return read_file<EventRecord>("event.dat"); }
  PromotionRecord stored_fed() const { return read_file<PromotionRecord>("promos.dat").at(1); }

  // Record vectors that `write_slot` stores. Tests edit them before `open_calendar` and compare
  // the stored files against them afterwards.
  std::vector<PromotionRecord> promotions_;
  std::vector<StaffRecord> staff_;
  std::vector<WrestlerRecord> workers_;
  std::vector<EventRecord> events_;
  std::vector<TvShowRecord> shows_;
  // Records every message box shown and answers them in the order queued. Each answer must be
  // queued before the click that raises its box.
  ScriptedDialogs dialogs_;
  frmMainScreen* main_ = nullptr;
};

// ---- The rows -------------------------------------------------------------------------------

TEST_F(EventsCalendarTest, MonthlyRowsShowThePlayersNamedEventsTheLaterOfTwoInAMonth) {
  // Two player events fall in March, and the row shows Spring Rematch. It is the record further
  // down the file, though its 23 March is earlier than Spring Brawl's 30 March. The blank record,
  // the rival's April event and July's name made only of spaces each leave their row showing just
  // the month.
  events_ = {event(player, 3, make_date(2003, 3, 30), "Spring Brawl", 1),
             blank_event(),
             event(rival, 4, make_date(2003, 4, 27), "Rival Night", 2),
             event(player, 6, make_date(2003, 6, 29), "Summer Smash", 3),
             event(player, 7, make_date(2003, 7, 27), "   ", 4),
             event(player, 3, make_date(2003, 3, 23), "Spring Rematch", 4),
             event(player, 9, make_date(2003, 9, 28), "Odd Size", 9),
             event(player, 11, make_date(2003, 11, 2), "Early Frost", 1)};
  frmEvent& calendar = open_calendar();
  EXPECT_TRUE(calendar.visible());
  EXPECT_FALSE(main_->visible());
  EXPECT_EQ(calendar.caption(), "Tarnvale : Events");
  EXPECT_EQ(calendar.lbltitle.caption(), "TVW Events");
  EXPECT_EQ(calendar.cmdchange.caption(), "Change To A Weekly Model");
  // `i` is the zero-based row for month i+1. `weekday` is the label's tool tip, and an empty
  // `name` marks a row with nothing held.
  struct Row {
    int i;
    const char* date;
    const char* weekday;
    const char* name;
    const char* size;
  };
  // Size 9 has no word and shows empty, while its date, weekday and buttons still appear. 2
  // November is shown zero-padded as 02.
  const std::array<Row, 7> rows{{{2, "23 March", "Sunday", "Spring Rematch", "Small"},
                                 {3, "April", "", "", ""},
                                 {5, "29 June", "Sunday", "Summer Smash", "Medium"},
                                 {6, "July", "", "", ""},
                                 {8, "28 September", "Sunday", "Odd Size", ""},
                                 {10, "02 November", "Sunday", "Early Frost", "PPV"},
                                 {11, "December", "", "", ""}}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.i);
    EXPECT_EQ(calendar.month_label(r.i).caption(), r.date);
    EXPECT_EQ(calendar.month_label(r.i).tool_tip(), r.weekday);
    EXPECT_EQ(calendar.event_name[r.i].caption(), r.name);
    EXPECT_EQ(calendar.event_size[r.i].caption(), r.size);
    // Remove and Date need an event in the row. Alter stays enabled on every row checked, since on
    // an empty row it adds one.
    const bool held = *r.name != '\0';
    EXPECT_EQ(calendar.cmdrev[r.i].enabled(), held);
    EXPECT_EQ(calendar.cmddate[r.i].enabled(), held);
    EXPECT_TRUE(calendar.cmdalter[r.i].enabled());
    EXPECT_TRUE(calendar.month_label(r.i).visible());
  }
  calendar.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmEvent>());
  EXPECT_TRUE(main_->visible());
}

TEST_F(EventsCalendarTest, OneWeeklyRecordSwitchesToTheWeeklyLayout) {
  // One month-13 record makes the whole calendar weekly, even with a monthly May record on file.
  // Row 0 carries the weekly event and rows 1 to 11 are hidden.
  events_ = {event(player, 5, make_date(2003, 5, 25), "May Mayhem"),
             event(player, 13, make_date(2003, 2, 2), "Sunday Slam", 3)};
  frmEvent& calendar = open_calendar();
  // The label names the weekday of the stored date; 2 February 2003 follows Saturday 1 February,
  // so it is a Sunday. The weekly label has no tool tip.
  EXPECT_EQ(calendar.lbljanuary.caption(), "Every Sunday");
  EXPECT_EQ(calendar.lbljanuary.tool_tip(), "");
  EXPECT_EQ(calendar.event_name[0].caption(), "Sunday Slam");
  EXPECT_EQ(calendar.event_size[0].caption(), "Medium");
  EXPECT_TRUE(calendar.cmddate[0].enabled());
  EXPECT_TRUE(calendar.cmdrev[0].enabled());
  EXPECT_TRUE(calendar.cmdalter[0].visible());
  for (int i = 1; i < 12; ++i) {
    EXPECT_FALSE(calendar.month_label(i).visible()) << i;
    EXPECT_FALSE(calendar.event_name[i].visible()) << i;
    EXPECT_FALSE(calendar.cmdalter[i].visible()) << i;
    EXPECT_FALSE(calendar.cmdrev[i].visible()) << i;
    EXPECT_FALSE(calendar.cmddate[i].visible()) << i;
  }
  EXPECT_EQ(calendar.cmdchange.caption(), "Change To A Monthly Model");
}

TEST_F(EventsCalendarTest, TheWritersAreAskedOnlyWhileOneIsOnStaff) {
  struct Case {
    const char* why;
    int16_t employer;
    int16_t role;
    bool enabled;
  };
  // Only the writer's role and employer vary. The button is enabled just when the player employs
  // someone in the writer role.
  for (const Case& c : {Case{"another promotion's writer", rival, staff_role::writer, false},
                        Case{"the player's announcer", player, staff_role::announcer, false},
                        Case{"the player's writer", player, staff_role::writer, true}}) {
    SCOPED_TRACE(c.why);
    // `staff_.back()` is the writer's slot, id 83.
    staff_.back() = basic_staff(83, "Cy Writer", c.role, c.employer);
    EXPECT_EQ(open_calendar().cmdwriters.enabled(), c.enabled);
    forms::unload_all();
  }
}

// ---- The commentary team --------------------------------------------------------------------

TEST_F(EventsCalendarTest, TheBoxesListOnlyThePlayersPeopleAndShowTheStoredTeam) {
  // With the wrestler flag on, colour 30 is read as a worker's id, Mick Mouth, rather than a staff
  // id.
  mine().event_announcer = 82;
  mine().event_colour = 30;
  mine().event_colour_is_wrestler = flag_true;
  frmEvent& calendar = open_calendar();
  EXPECT_FALSE(calendar.cmbannouncer.editable());
  EXPECT_FALSE(calendar.cmbcolour.editable());
  // After a leading None, the list follows staff file order and holds only the player's
  // announcers. The rival's Rex Rival and the writer are left out.
  const std::vector<std::string> announcers{"None", "Ana Voss", "Bo Calder"};
  ASSERT_EQ(calendar.cmbannouncer.list_count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(calendar.cmbannouncer.list(i), announcers[static_cast<std::size_t>(i)]);
  EXPECT_EQ(calendar.cmbannouncer.text(), "Bo Calder");
  EXPECT_EQ(calendar.chkcolour.value(), 1);
  ASSERT_EQ(calendar.cmbcolour.list_count(), 2) << "the player's workers who can announce";
  EXPECT_EQ(calendar.cmbcolour.list(1), "Mick Mouth");
  EXPECT_EQ(calendar.cmbcolour.text(), "Mick Mouth");

  // Unticking lists the staff announcers and starts again from "None".
  calendar.chkcolour.click();
  // Three entries: None plus the player's two staff announcers.
  EXPECT_EQ(calendar.cmbcolour.list_count(), 3);
  EXPECT_EQ(calendar.cmbcolour.text(), "None");
}

TEST_F(EventsCalendarTest, AnotherPromotionsStaffStoredAsAnnouncerShowsAsNoneAndBackStoresZero) {
  // Staff 80 is the rival's announcer. Colour 81, with the flag off, is read as staff member Ana
  // Voss. Back writes what the boxes hold, so the foreign announcer becomes 0 while 81 is kept.
  mine().event_announcer = 80;
  mine().event_colour = 81;
  frmEvent& calendar = open_calendar();
  EXPECT_EQ(calendar.cmbannouncer.text(), "None");
  EXPECT_EQ(calendar.cmbcolour.text(), "Ana Voss");
  calendar.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmEvent>());
  EXPECT_EQ(stored_fed().event_announcer, 0);
  EXPECT_EQ(stored_fed().event_colour, 81);
  EXPECT_EQ(stored_fed().event_colour_is_wrestler, 0);
}

// Someone still working for the player keeps his post whatever his role,
// though the box would not offer him; someone gone from the promotion shows
// as "None" and loses it.
TEST_F(EventsCalendarTest, AStoredTeamMemberOfThePlayersOtherStaffOrWorkersIsShownAndKept) {
  // A player employee in a role neither box lists.
  staff_.push_back(basic_staff(85, "Ed Agent", staff_role::road_agent, player));
  struct Case {
    const char* why;
    int16_t announcer, colour;
    bool wrestler;
    const char* announcer_shown;
    const char* colour_shown;
    int16_t announcer_kept, colour_kept;
  };
  // Worker 31 cannot announce but still works for the player, so he is kept. Worker 32 and writer
  // 83 belong to the rival, so both are shown as None and stored as 0.
  for (const Case& c : {Case{"a road agent announcing", 85, 0, false, "Ed Agent", "None", 85, 0},
                        Case{"a road agent on colour", 81, 85, false, "Ana Voss", "Ed Agent", 81, 85},
                        Case{"a worker who does not announce", 0, 31, true, "None", "Sam Silent", 0, 31},
                        Case{"another promotion's worker", 0, 32, true, "None", "None", 0, 0},
                        Case{"another promotion's writer", 83, 0, false, "None", "None", 0, 0}}) {
    SCOPED_TRACE(c.why);
    mine().event_announcer = c.announcer;
    mine().event_colour = c.colour;
    mine().event_colour_is_wrestler = c.wrestler ? flag_true : int16_t{0};
    frmEvent& calendar = open_calendar();
    EXPECT_EQ(calendar.cmbannouncer.text(), c.announcer_shown);
    EXPECT_EQ(calendar.cmbcolour.text(), c.colour_shown);
    calendar.cmdback.click();
    EXPECT_FALSE(forms::is_loaded<frmEvent>());
    EXPECT_EQ(stored_fed().event_announcer, c.announcer_kept);
    EXPECT_EQ(stored_fed().event_colour, c.colour_kept);
    forms::unload_all();
  }
  // Keeping or dropping a stored post raises no box on Back.
  EXPECT_TRUE(dialogs_.shown().empty());
}

TEST_F(EventsCalendarTest, BackStoresTheChosenTeamById) {
  struct Case {
    const char* why;
    bool wrestler;
    const char* announcer;
    const char* colour;
    int16_t announcer_id;
    int16_t colour_id;
    int16_t flag;
  };
  // A player worker who announces under id 81, the same number as staff member Ana Voss.
  WrestlerRecord same_id = basic_worker(81, "Wes Eighty", player);
  same_id.announcer = flag_true;
  workers_.push_back(same_id);
  // Each case starts from no team, ticks the wrestler box when needed and picks by name. The
  // stored ids come from the list the box held. In the last case staff 81 and worker 81 are both
  // kept, because the flag says which file the colour id names.
  for (const Case& c : {Case{"nobody", false, "None", "None", 0, 0, 0},
                        Case{"two staff announcers", false, "Ana Voss", "Bo Calder", 81, 82, 0},
                        Case{"a wrestler as colour", true, "Bo Calder", "Mick Mouth", 82, 30, flag_true},
                        Case{"a wrestler box left at None", true, "Ana Voss", "None", 81, 0, flag_true},
                        Case{"a wrestler of the announcer's id", true, "Ana Voss", "Wes Eighty", 81, 81, flag_true}}) {
    SCOPED_TRACE(c.why);
    mine().event_announcer = 0;
    mine().event_colour = 0;
    mine().event_colour_is_wrestler = 0;
    frmEvent& calendar = open_calendar();
    // Ticking swaps the colour list to the workers who can announce before the name is picked from
    // it.
    if (c.wrestler) calendar.chkcolour.click();
    calendar.cmbannouncer.set_text(c.announcer);
    calendar.cmbcolour.set_text(c.colour);
    calendar.cmdback.click();
    EXPECT_FALSE(forms::is_loaded<frmEvent>());
    EXPECT_EQ(stored_fed().event_announcer, c.announcer_id);
    EXPECT_EQ(stored_fed().event_colour, c.colour_id);
    EXPECT_EQ(stored_fed().event_colour_is_wrestler, c.flag);
    forms::unload_all();
  }
  EXPECT_TRUE(dialogs_.shown().empty());
}

TEST_F(EventsCalendarTest, OneStaffMemberCannotDoBothJobs) {
  frmEvent& calendar = open_calendar();
  // The same staff member in both boxes: Back raises one box, writes nothing and keeps the
  // calendar open with the picks.
  calendar.cmbannouncer.set_text("Ana Voss");
  calendar.cmbcolour.set_text("Ana Voss");
  dialogs_.answer_next(forms::Answer::ok);
  calendar.cmdback.click();
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].text, "You cannot have the same person doing both commentary jobs");
  EXPECT_EQ(dialogs_.shown()[0].title, forms::application_title);
  EXPECT_TRUE(calendar.visible());
  EXPECT_EQ(stored_fed().event_announcer, 0) << "nothing written";
  EXPECT_EQ(calendar.cmbcolour.text(), "Ana Voss") << "the choice stays for the player to change";

  // A worker of the same name as the announcer is another person.
  staff_.push_back(basic_staff(84, "Mick Mouth", staff_role::announcer, player));
  forms::unload_all();
  frmEvent& again = open_calendar();
  // The clash check compares people, not names. Staff 84 as announcer and worker 30 as wrestler
  // colour share the name Mick Mouth, yet they are stored as 84 and 30 with no new box.
  again.chkcolour.click();
  again.cmbannouncer.set_text("Mick Mouth");
  again.cmbcolour.set_text("Mick Mouth");
  again.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmEvent>());
  EXPECT_EQ(stored_fed().event_announcer, 84);
  EXPECT_EQ(stored_fed().event_colour, 30);
  EXPECT_EQ(dialogs_.shown().size(), 1u);
}

TEST_F(EventsCalendarTest, LeavingTheWeeklyModelWithoutAWeeklyEventAsksFirst) {
  // 1 March with no TV shows, so the switch asks only for confirmation and one Yes moves to the
  // weekly layout.
  set_today(make_date(2003, 3, 1));
  frmEvent& calendar = open_calendar();
  dialogs_.answer_next(forms::Answer::yes);
  calendar.cmdchange.click();
  ASSERT_EQ(calendar.cmdchange.caption(), "Change To A Monthly Model");
  // No weekly record has been written. Back asks, defaulting to No: No keeps the calendar open and
  // Yes closes it.
  dialogs_.answer_next(forms::Answer::no);
  calendar.cmdback.click();
  ASSERT_EQ(dialogs_.shown().size(), 2u);
  EXPECT_EQ(dialogs_.shown()[1].text,
            "Exiting without entering a weekly event will result in events reverting to a monthly model. Continue?");
  EXPECT_EQ(dialogs_.shown()[1].title, "Confirm");
  EXPECT_EQ(dialogs_.shown()[1].buttons, forms::Buttons::yes_no_default_no);
  EXPECT_TRUE(calendar.visible());
  dialogs_.answer_next(forms::Answer::yes);
  calendar.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmEvent>());
}

TEST_F(EventsCalendarTest, AFailedWriteOfTheTeamIsReportedAndLeavesTheTeamWholeOrUnchanged) {
  keep_errors();
  // The first step opens the calendar and picks Bo Calder (82) over the stored 0. The second
  // clicks Back. The third reads the slot after any unfinished day is rolled back, and the
  // announcer must be either the old 0 or 82.
  disk_faults::walk(
      [&] { reset_for_fault(); open_calendar().cmbannouncer.set_text("Bo Calder"); },
      [&] { forms::instance<frmEvent>().cmdback.click(); },
      [&] {
        // A write cut off mid-day leaves the day unfinished. Rolling it back must succeed before
        // the record is read.
        if (day_unfinished("s1/")) {
          EXPECT_TRUE(roll_back_day("s1/"));
        }
        const int16_t stored = stored_fed().event_announcer;
        EXPECT_TRUE(stored == 0 || stored == 82) << stored;
        // Left open only after a reported failure; closed only once stored.
        if (forms::is_loaded<frmEvent>()) {
          EXPECT_FALSE(errors_.empty());
        } else {
          EXPECT_EQ(stored, 82);
        }
      });
  errors_.clear();
}

// ---- The model switch -----------------------------------------------------------------------

TEST_F(EventsCalendarTest, TheSwitchOnTheFirstDropsOnlyThePlayersEventsAfterTheWarning) {
  // 1 March, the only day the switch works, with two player TV shows so the assistant warns first.
  set_today(make_date(2003, 3, 1));
  shows_ = {TvShowRecord{}, TvShowRecord{}};
  shows_[0].fed_id = player;
  shows_[1].fed_id = player;
  const EventRecord theirs = event(rival, 4, make_date(2003, 4, 27), "Rival Night");
  const EventRecord theirs_too = event(rival, 13, make_date(2003, 2, 4), "Rival Weekly");
  // Every player event goes, including a month-8 record with no name. The rival's monthly and
  // weekly events and the blank record stay, in their order.
  events_ = {event(player, 3, make_date(2003, 3, 1), "Today Show"), theirs, blank_event(),
             event(player, 5, make_date(2003, 5, 25), "May Mayhem"), event(player, 8, empty_date, ""), theirs_too};
  // A leftover `event.tmp` must not survive the switch's rewrite of `event.dat`.
  std::ofstream(game_.path() / "s1" / "event.tmp") << "a stale twin from an interrupted rebuild";
  frmEvent& calendar = open_calendar();
  // OK for the assistant's warning, then Yes for the confirm.
  dialogs_.answer_next(forms::Answer::ok).answer_next(forms::Answer::yes);
  calendar.cmdchange.click();
  ASSERT_EQ(dialogs_.shown().size(), 2u);
  EXPECT_EQ(dialogs_.shown()[0].title, "Maelis's Opinion");
  EXPECT_EQ(dialogs_.shown()[0].icon, forms::Icon::critical);
  EXPECT_EQ(dialogs_.shown()[0].text,
            "Maelis: This is a terrible idea! Weekly events AND TV shows? Nobody is going to pay for a large weekly "
            "show when they can get the same thing on free TV! Plus, you'll need to drop ticket prices, which "
            "combined with less audiences is going to kill us financially!");
  EXPECT_EQ(dialogs_.shown()[1].text, "Are you sure? You will lose all your existing event names.");
  EXPECT_EQ(dialogs_.shown()[1].title, "Confirm");

  const std::vector<EventRecord> kept{theirs, blank_event(), theirs_too};
  EXPECT_EQ(stored_events(), kept);
  EXPECT_FALSE(std::filesystem::exists(game_.path() / "s1" / "event.tmp"));
  EXPECT_EQ(calendar.cmdchange.caption(), "Change To A Monthly Model");
  // The weekly layout starts empty: no label text, no name, Date and Remove off, and the other
  // rows hidden.
  EXPECT_EQ(calendar.lbljanuary.caption(), "");
  EXPECT_EQ(calendar.event_name[0].caption(), "");
  EXPECT_FALSE(calendar.cmddate[0].enabled());
  EXPECT_FALSE(calendar.cmdrev[0].enabled());
  EXPECT_FALSE(calendar.lblfeb.visible());
  EXPECT_FALSE(calendar.cmdalter[11].visible());

  // And back to the monthly model the same day: twelve empty rows.
  dialogs_.answer_next(forms::Answer::yes);
  calendar.cmdchange.click();
  EXPECT_EQ(dialogs_.shown().size(), 3u) << "no warning on the way back";
  EXPECT_EQ(calendar.cmdchange.caption(), "Change To A Weekly Model");
  for (int i = 0; i < 12; ++i) {
    EXPECT_TRUE(calendar.month_label(i).visible());
    EXPECT_EQ(calendar.month_label(i).caption(), get_month_name(static_cast<int16_t>(i + 1)));
    EXPECT_EQ(calendar.event_name[i].caption(), "");
    EXPECT_FALSE(calendar.cmddate[i].enabled());
  }
  // The switch back drops nothing more, since no player event was left.
  EXPECT_EQ(stored_events(), kept);
}

TEST_F(EventsCalendarTest, TheSwitchWorksOnlyOnTheFirstAndOnlyAfterYes) {
  shows_ = {TvShowRecord{}};
  shows_[0].fed_id = player;
  events_ = {event(player, 5, make_date(2003, 5, 25), "May Mayhem")};
  // On 2 March the TV show still brings the warning, and then the day brings the refusal. Neither
  // the events nor the model change.
  set_today(make_date(2003, 3, 2));
  frmEvent& calendar = open_calendar();
  dialogs_.answer_next(forms::Answer::ok).answer_next(forms::Answer::ok);
  calendar.cmdchange.click();
  ASSERT_EQ(dialogs_.shown().size(), 2u) << "the warning stops nothing: the day does";
  EXPECT_EQ(dialogs_.shown()[1].text, "Sorry, you can only change your event model on the first day of each month.");
  EXPECT_EQ(dialogs_.shown()[1].title, "Sorry");
  EXPECT_EQ(dialogs_.shown()[1].icon, forms::Icon::critical);
  EXPECT_EQ(stored_events(), events_);
  EXPECT_EQ(calendar.cmdchange.caption(), "Change To A Weekly Model");

  forms::unload_all();
  shows_.clear();
  // 1 March with no TV shows: only the confirm is asked, and No leaves both the file and the May
  // row as they were.
  set_today(make_date(2003, 3, 1));
  frmEvent& again = open_calendar();
  dialogs_.answer_next(forms::Answer::no);
  again.cmdchange.click();
  EXPECT_EQ(dialogs_.shown().size(), 3u) << "no warning without TV shows";
  EXPECT_EQ(stored_events(), events_);
  EXPECT_EQ(again.event_name[4].caption(), "May Mayhem");
}

// ---- Removal and the date button ------------------------------------------------------------

TEST_F(EventsCalendarTest, RemovalFollowsItsDayRules) {
  struct Case {
    const char* why;
    Date today;
    bool weekly;
    const char* refusal;  // nullptr: asked and removed
  };
  const char* same_month = "Sorry, you cannot remove an scheduled event during the same month.";
  // A monthly event is refused only in its own month. The weekly event may go on a first of the
  // month, but 1 January gets the same-month refusal and 2 February a first-day refusal.
  for (const Case& c : {
           Case{"April's event in March", make_date(2003, 3, 15), false, nullptr},
           Case{"April's event in April", make_date(2003, 4, 1), false, same_month},
           Case{"the weekly event on 1 January", make_date(2004, 1, 1), true, same_month},
           Case{"the weekly event on 1 February", make_date(2004, 2, 1), true, nullptr},
           Case{"the weekly event on 2 February", make_date(2004, 2, 2), true,
                "Sorry, you can only remove weekly events on the first day of the month."},
       }) {
    SCOPED_TRACE(c.why);
    // Each case opens on 15 March. The day under test is applied only after the calendar is up.
    set_today(make_date(2003, 3, 15));
    events_ = {c.weekly ? event(player, 13, make_date(2003, 2, 4), "Tuesday Turmoil", 3)
                        : event(player, 4, make_date(2003, 4, 27), "April Anger", 3),
               event(rival, 4, make_date(2003, 4, 27), "Rival Night")};
    frmEvent& calendar = open_calendar();
    // Removal goes by the date the game keeps (the new year's list would
    // greet a main screen opened on 1 January).
    game_date = c.today;
    gameinfo_rec.current_date = c.today;
    // Row 0 holds the weekly event in the weekly layout; April is row 3.
    const int row = c.weekly ? 0 : 3;
    // One answer either way: OK dismisses a refusal, Yes accepts the confirm.
    dialogs_.answer_next(c.refusal ? forms::Answer::ok : forms::Answer::yes);
    const std::size_t before = dialogs_.shown().size();
    calendar.cmdrev[row].click();
    ASSERT_EQ(dialogs_.shown().size(), before + 1);
    const auto& box = dialogs_.shown().back();
    if (c.refusal) {
      EXPECT_EQ(box.text, c.refusal);
      EXPECT_EQ(box.title, "Sorry");
      EXPECT_EQ(box.icon, forms::Icon::critical);
      EXPECT_EQ(stored_events(), events_);
    } else {
      EXPECT_EQ(box.text, "Are you sure?");
      EXPECT_EQ(box.title, "Confirm");
      // `clear_event` builds the expected blank. The 1980 date and the kept type checked below are
      // what it leaves.
      EventRecord blanked = events_[0];
      clear_event(blanked);
      EXPECT_EQ(stored_events()[0], blanked);
      EXPECT_EQ(stored_events()[0].date, 29221) << "1 January 1980";
      EXPECT_EQ(stored_events()[0].type, 3) << "the type stays";
      // The rival's record, same month and date, is untouched.
      EXPECT_EQ(stored_events()[1], events_[1]);
      EXPECT_EQ(calendar.cmdchange.caption(), "Change To A Weekly Model") << "back to the monthly layout";
      EXPECT_EQ(calendar.month_label(row).caption(), get_month_name(static_cast<int16_t>(row + 1)));
      EXPECT_EQ(calendar.event_name[row].caption(), "");
    }
    forms::unload_all();
  }
}

TEST_F(EventsCalendarTest, RemovalBlanksEveryRecordOfTheRowsNameAndNoOther) {
  // Three player records share a name, two in June and one in July, alongside the rival's June
  // one. Removing row 5 blanks only the player's two June records. The July record and the rival's
  // stay, and the July row still shows the name.
  events_ = {event(player, 6, make_date(2003, 6, 29), "Twice Over Tussle"),
             event(player, 6, make_date(2003, 6, 22), "Twice Over Tussle"),
             event(player, 7, make_date(2003, 7, 27), "Twice Over Tussle"),
             event(rival, 6, make_date(2003, 6, 29), "Twice Over Tussle")};
  frmEvent& calendar = open_calendar();
  // No to the confirm leaves the file as it was.
  dialogs_.answer_next(forms::Answer::no);
  calendar.cmdrev[5].click();
  EXPECT_EQ(stored_events(), events_) << "No changes nothing";
  dialogs_.answer_next(forms::Answer::yes);
  calendar.cmdrev[5].click();
  const auto after = stored_events();
  EXPECT_EQ(after[0].fed_id, 0);
  EXPECT_EQ(after[1].fed_id, 0);
  EXPECT_EQ(after[2], events_[2]);
  EXPECT_EQ(after[3], events_[3]);
  EXPECT_EQ(calendar.event_name[6].caption(), "Twice Over Tussle");
}

TEST_F(EventsCalendarTest, TheDateButtonFollowsItsDayRules) {
  struct Case {
    const char* why;
    Date today;
    bool weekly;
    int row;
    const char* refusal;
  };
  // A monthly event's date can move on any day before its month and on the first of its own month;
  // the weekly one only on a first. Where the move is allowed, the click raises no box.
  for (const Case& c : {
           Case{"March's event on 1 March", make_date(2003, 3, 1), false, 2, nullptr},
           Case{"March's event on 2 March", make_date(2003, 3, 2), false, 2,
                "Sorry, you cannot alter event dates during the same month, except on the first day."},
           Case{"April's event on 2 March", make_date(2003, 3, 2), false, 3, nullptr},
           Case{"the weekly event on 1 March", make_date(2003, 3, 1), true, 0, nullptr},
           Case{"the weekly event on 2 March", make_date(2003, 3, 2), true, 0,
                "Sorry, you cannot alter weekly event dates during the same month, except on the first day."},
       }) {
    SCOPED_TRACE(c.why);
    set_today(c.today);
    // The monthly event sits in month row+1 on the 20th, so the row under test holds it.
    events_ = {c.weekly ? event(player, 13, make_date(2003, 2, 2), "Sunday Slam")
                        : event(player, static_cast<int16_t>(c.row + 1), make_date(2003, c.row + 1, 20), "Row Show")};
    frmEvent& calendar = open_calendar();
    const std::size_t before = dialogs_.shown().size();
    if (c.refusal) dialogs_.answer_next(forms::Answer::ok);
    calendar.cmddate[c.row].click();
    if (c.refusal) {
      ASSERT_EQ(dialogs_.shown().size(), before + 1);
      EXPECT_EQ(dialogs_.shown().back().text, c.refusal);
      EXPECT_EQ(dialogs_.shown().back().title, "Sorry!");
      EXPECT_EQ(dialogs_.shown().back().icon, forms::Icon::critical);
      // After a refusal the calendar stays enabled, so no date dialog took it over.
      EXPECT_TRUE(calendar.enabled());
    } else {
      EXPECT_EQ(dialogs_.shown().size(), before);
    }
    forms::unload_all();
  }
}

TEST_F(EventsCalendarTest, TheAssistantAdvisesBySize) {
  const std::array<const char*, 6> advice{
      "Maelis: We should be running PPV sized events every month.",
      "Maelis: I think we should run at least a large event each month.",
      "Maelis: I think we should run at least a large event each month.",
      "Maelis: We should stick to doing either medium or large sized events each month.",
      "Maelis: I think large and PPV events are out of our reach at the moment.",
      "Maelis: We need to stick to small events.",
  };
  // Sizes 1 to 6 each get one line, and sizes 2 and 3 share theirs. 0 and 7 fall outside and get
  // no box at all.
  for (int16_t size = 0; size <= 7; ++size) {
    SCOPED_TRACE(size);
    mine().size = size;
    frmEvent& calendar = open_calendar();
    const std::size_t before = dialogs_.shown().size();
    // Only a size that gets advice needs an answer queued.
    if (size >= 1 && size <= 6) dialogs_.answer_next(forms::Answer::ok);
    calendar.cmdmaelis.click();
    if (size < 1 || size > 6) {
      EXPECT_EQ(dialogs_.shown().size(), before) << "an unknown size gets no advice";
    } else {
      ASSERT_EQ(dialogs_.shown().size(), before + 1);
      EXPECT_EQ(dialogs_.shown().back().text, advice[static_cast<std::size_t>(size - 1)]);
      EXPECT_EQ(dialogs_.shown().back().title, "Maelis's Opinion");
    }
    forms::unload_all();
  }
}

// ---- Adding or altering an event ------------------------------------------------------------

TEST(EventBoard, AcceptsExactlyTheSizesOfEachLevel) {
  // Rows Global to Backyard, columns Pay-Per-View to Small: true = accepted.
  const std::array<std::array<bool, 4>, 6> accepted{{{true, false, false, false},
                                                     {true, true, false, false},
                                                     {true, true, false, false},
                                                     {false, true, true, false},
                                                     {false, false, true, true},
                                                     {false, false, false, true}}};
  const std::array<const char*, 6> words{": 'We should only be running PPV events!'",
                                         ": 'We need to be running bigger shows than this!'",
                                         ": 'We need to be running bigger shows than this!'",
                                         "",
                                         ": 'We can't afford massive shows like this!'",
                                         ": 'We need to stick to small shows right now!'"};
  // Every refused size and type pair gives exactly one string. Each starts with a colon so a
  // speaker can be put before it, as "The board" and an owner's name are in the dialog tests.
  for (int16_t size = 1; size <= 6; ++size) {
    for (int16_t type = 1; type <= 4; ++type) {
      SCOPED_TRACE("size " + std::to_string(size) + " type " + std::to_string(type));
      const auto refusals = event_calendar::board_refusals(size, type);
      const bool ok = accepted[static_cast<std::size_t>(size - 1)][static_cast<std::size_t>(type - 1)];
      ASSERT_EQ(refusals.empty(), ok);
      if (ok) continue;
      ASSERT_EQ(refusals.size(), 1u);
      // Regional sizes skip the words table: a refused PPV gets one line and a refused Small
      // another.
      if (size == promotion_size::regional) {
        EXPECT_EQ(refusals[0], type == 1 ? ": 'We aren't big enough to do a profitable PPV yet'"
                                         : ": 'We can't afford to do small shows like this!'");
      } else {
        EXPECT_EQ(refusals[0], words[static_cast<std::size_t>(size - 1)]);
      }
    }
  }
  EXPECT_TRUE(event_calendar::board_refusals(0, 4).empty()) << "no size, no rule";
}

TEST(EventDates, ANewMonthlyEventIsHeldOnTheLastSundayOfItsNextMonthOrToday) {
  struct Case {
    Date today;
    int month;
    Date held;
  };
  // On 1 March 2003, June gives its last Sunday, the 29th. February has passed, so next year's is
  // used, and 2004 is a leap year, giving the 29th. The current month gives today, whether the 1st
  // or the 15th. On 1 December, January falls in 2004 on the 25th.
  for (const Case& c : {Case{make_date(2003, 3, 1), 6, make_date(2003, 6, 29)},
                        Case{make_date(2003, 3, 1), 2, make_date(2004, 2, 29)},
                        Case{make_date(2003, 3, 1), 3, make_date(2003, 3, 1)},
                        Case{make_date(2003, 3, 15), 3, make_date(2003, 3, 15)},
                        Case{make_date(2003, 12, 1), 1, make_date(2004, 1, 25)},
                        Case{make_date(2003, 3, 31), 4, make_date(2003, 4, 27)},
                        Case{make_date(2003, 1, 10), 8, make_date(2003, 8, 31)}}) {
    SCOPED_TRACE(format_date(c.today, "dd/mm/yyyy") + " month " + std::to_string(c.month));
    const auto held = event_calendar::new_event_date(c.today, c.month);
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(*held, c.held) << format_date(*held, "dd/mm/yyyy");
  }
  // Months outside 1 to 12 give no date; that includes 13, the weekly marker.
  for (int month : {0, 13, -1, 99}) EXPECT_FALSE(event_calendar::new_event_date(make_date(2003, 3, 1), month));
  // The one date every new weekly event is stored with.
  EXPECT_EQ(event_calendar::new_weekly_event_date, 37654);
  EXPECT_EQ(weekday(event_calendar::new_weekly_event_date), 7) << "a Sunday";
}

// Opens the calendar and clicks a row's Alter button. The calendar must be disabled while the add
// dialog is up.
class AddEventTest : public EventsCalendarTest {
 protected:
  frmAddEvent& open_alter(int row) {
    calendar_ = &open_calendar();
    calendar_->cmdalter[row].click();
    EXPECT_TRUE(forms::is_loaded<frmAddEvent>());
    EXPECT_FALSE(calendar_->enabled());
    return forms::instance<frmAddEvent>();
  }
  frmEvent* calendar_ = nullptr;
};

TEST_F(AddEventTest, ANewMonthlyEventIsAddedAfterTheLastRecord) {
  set_today(make_date(2003, 3, 1));
  // The blank first record is not reused. The new one is appended, so the file grows from 2 to 3
  // records.
  events_ = {blank_event(), event(rival, 6, make_date(2003, 6, 29), "Rival June")};
  frmAddEvent& dialog = open_alter(5);
  EXPECT_EQ(dialog.caption(), "Tarnvale : Alter Event");
  EXPECT_EQ(dialog.cmbsize.text(), "Pay-Per-View");
  EXPECT_FALSE(dialog.cmbsize.editable()) << "a size is picked, never typed";
  EXPECT_EQ(dialog.txtname.text(), "");
  // The padding spaces are trimmed before the name is stored.
  dialog.txtname.set_text("  Summer Smash  ");
  dialog.cmbsize.set_text("Large");
  dialog.cmddone.click();
  EXPECT_TRUE(dialogs_.shown().empty());
  EXPECT_FALSE(forms::is_loaded<frmAddEvent>());
  EXPECT_TRUE(calendar_->enabled());
  const auto after = stored_events();
  ASSERT_EQ(after.size(), 3u) << "the blank record is not reused";
  // Month 6 comes from row 5, the date is June 2003's last Sunday, and Large is stored as type 2.
  EXPECT_EQ(after[2], event(player, 6, make_date(2003, 6, 29), "Summer Smash", 2));
  EXPECT_EQ(calendar_->event_name[5].caption(), "Summer Smash");
  EXPECT_EQ(calendar_->month_label(5).caption(), "29 June");
  // Done again without a change writes nothing.
  const long flushes = disk_counts().flushes;
  calendar_->cmdalter[5].click();
  ASSERT_TRUE(forms::is_loaded<frmAddEvent>());
  forms::instance<frmAddEvent>().txtname.set_text("Summer Smash");
  forms::instance<frmAddEvent>().cmbsize.set_text("Large");
  forms::instance<frmAddEvent>().cmddone.click();
  EXPECT_FALSE(forms::is_loaded<frmAddEvent>());
  EXPECT_EQ(stored_events(), after);
  EXPECT_EQ(disk_counts().flushes, flushes);
}

TEST_F(AddEventTest, ANewEventInTheCurrentMonthIsHeldTodayAndOpensTheCardToday) {
  mine().event_announcer = 81;
  // Row 2 is March and today is 15 March, so the new event takes today's date rather than a last
  // Sunday, and `check_today` then finds an event.
  frmAddEvent& dialog = open_alter(2);
  dialog.txtname.set_text("Mid March Melee");
  dialog.cmddone.click();
  ASSERT_EQ(stored_events().size(), 1u);
  EXPECT_EQ(stored_events()[0].date, make_date(2003, 3, 15));
  EXPECT_EQ(check_today(), today_holds::event);
}

// In the game: the event added today opens the event card at Next Day, and
// the card finds the commentary team chosen on the calendar in place.
TEST_F(AddEventTest, TheAddedEventOpensTheCardWithTheTeamChosenHere) {
  frmAddEvent& dialog = open_alter(2);
  dialog.txtname.set_text("Mid March Melee");
  dialog.cmbsize.set_text("Large");
  dialog.cmddone.click();
  // The team is picked after the event exists and stored by Back. Next Day then opens the booking
  // sheet for today's event.
  calendar_->cmbannouncer.set_text("Ana Voss");
  calendar_->cmbcolour.set_text("Bo Calder");
  calendar_->cmdback.click();
  ASSERT_TRUE(main_->visible());
  main_->cmdnext.click();
  ASSERT_TRUE(forms::is_loaded<frmPPVBooking>());
  EXPECT_EQ(forms::instance<frmPPVBooking>().lbltitle.caption(), "Event Booking Sheet For Mid March Melee");
  EXPECT_TRUE(dialogs_.shown().empty()) << "no warning of a missing commentator";
  EXPECT_EQ(stored_fed().event_announcer, 81);
  EXPECT_EQ(stored_fed().event_colour, 82);
}

TEST_F(AddEventTest, ANewWeeklyEventIsHeldOnSundays) {
  set_today(make_date(2003, 3, 1));
  frmEvent& calendar = open_calendar();
  dialogs_.answer_next(forms::Answer::yes);
  calendar.cmdchange.click();
  calendar.cmdalter[0].click();
  frmAddEvent& dialog = forms::instance<frmAddEvent>();
  dialog.txtname.set_text("Sunday Slam");
  dialog.cmddone.click();
  ASSERT_EQ(stored_events().size(), 1u);
  // The weekly record gets month 13, the fixed Sunday date, and type 1, because the size box
  // starts at Pay-Per-View and was left there.
  EXPECT_EQ(stored_events()[0], event(player, 13, 37654, "Sunday Slam", 1));
  EXPECT_EQ(calendar.lbljanuary.caption(), "Every Sunday");
  EXPECT_EQ(calendar.cmdchange.caption(), "Change To A Monthly Model");
}

TEST_F(AddEventTest, AlteringChangesNameAndSizeOnlyAndKeepsItsOwnNameFree) {
  // Altering keeps the month and date and rewrites only the name and type, here PPV (1) to Large
  // (2).
  events_ = {event(player, 7, make_date(2003, 7, 20), "July Jolt", 1),
             event(rival, 7, make_date(2003, 7, 27), "Rival July", 2)};
  frmAddEvent& dialog = open_alter(6);
  EXPECT_EQ(dialog.txtname.text(), "July Jolt");
  EXPECT_EQ(dialog.cmbsize.text(), "Pay-Per-View");
  dialog.cmbsize.set_text("Large");
  dialog.cmddone.click();
  EXPECT_TRUE(dialogs_.shown().empty()) << "its own name is no clash";
  EXPECT_EQ(stored_events()[0], event(player, 7, make_date(2003, 7, 20), "July Jolt", 2));

  // The rival's event name is refused across promotions. The record keeps July Jolt, padded to its
  // 32-character field.
  calendar_->cmdalter[6].click();
  forms::instance<frmAddEvent>().txtname.set_text("Rival July");
  dialogs_.answer_next(forms::Answer::ok);
  forms::instance<frmAddEvent>().cmddone.click();
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].text, "This event name already exists!");
  EXPECT_EQ(dialogs_.shown()[0].title, "Error!");
  EXPECT_TRUE(forms::is_loaded<frmAddEvent>()) << "the player stays in the dialog";
  EXPECT_EQ(stored_events()[0].name, fixed_text("July Jolt", 32));
}

TEST_F(AddEventTest, ANameIsCheckedAsTheRecordWillHoldIt) {
  const std::string held = "The Longest Night Of Broken Bell";  // 32 characters
  ASSERT_EQ(held.size(), 32u);
  events_ = {event(rival, 5, make_date(2003, 5, 25), held)};
  frmAddEvent& dialog = open_alter(7);
  // Six more characters typed after the name: cut to the 32 the record holds, it is the rival's
  // name exactly, so it clashes.
  dialog.txtname.set_text(held + "s Rung");
  dialogs_.answer_next(forms::Answer::ok);
  dialog.cmddone.click();
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].text, "This event name already exists!");
  EXPECT_EQ(stored_events().size(), 1u);

  // A name that does not clash is cut the same way and appended as a second record.
  dialog.txtname.set_text("A Name Well Past Thirty Two Characters Long");
  dialog.cmddone.click();
  ASSERT_EQ(stored_events().size(), 2u);
  EXPECT_EQ(stored_events()[1].name, "A Name Well Past Thirty Two Char");
}

TEST_F(AddEventTest, TheBoardOrTheOwnerRefusesASizeAndABlankNameIsRefusedToo) {
  // Global with Large: one click reports the board's refusal and then the blank name, and nothing
  // is stored.
  mine().size = promotion_size::global;
  frmAddEvent& dialog = open_alter(8);
  dialog.cmbsize.set_text("Large");
  dialogs_.answer_next(forms::Answer::ok).answer_next(forms::Answer::ok);
  dialog.cmddone.click();
  ASSERT_EQ(dialogs_.shown().size(), 2u);
  EXPECT_EQ(dialogs_.shown()[0].text, "The board: 'We should only be running PPV events!'");
  EXPECT_EQ(dialogs_.shown()[0].title, "Rejection!");
  EXPECT_EQ(dialogs_.shown()[0].icon, forms::Icon::critical);
  EXPECT_EQ(dialogs_.shown()[1].text, "Blank names are not allowed!");
  EXPECT_EQ(dialogs_.shown()[1].title, "Error!");
  EXPECT_TRUE(stored_events().empty());
  EXPECT_TRUE(forms::is_loaded<frmAddEvent>());

  forms::unload_all();
  // Two player owners and one rival owner. The refusal is spoken by Vera Holt, the later of the
  // player's two in the file, and the rival's owner after her is passed over.
  staff_.push_back(basic_staff(90, "First Owner", staff_role::owner, player));
  staff_.push_back(basic_staff(91, "Vera Holt", staff_role::owner, player));
  staff_.push_back(basic_staff(92, "Their Owner", staff_role::owner, rival));
  mine().size = promotion_size::backyard;
  frmAddEvent& again = open_alter(8);
  again.txtname.set_text("Backyard Bash");
  again.cmbsize.set_text("Medium");
  dialogs_.answer_next(forms::Answer::ok);
  again.cmddone.click();
  ASSERT_EQ(dialogs_.shown().size(), 3u);
  EXPECT_EQ(dialogs_.shown()[2].text, "Vera Holt: 'We need to stick to small shows right now!'");
  // Small suits a backyard promotion: no box, and one record stored.
  again.cmbsize.set_text("Small");
  again.cmddone.click();
  EXPECT_EQ(dialogs_.shown().size(), 3u);
  EXPECT_EQ(stored_events().size(), 1u);
}

TEST_F(AddEventTest, AfterTheBreakawayEverySizeIsAccepted) {
  mine().size = promotion_size::backyard;
  // Set before `open_calendar`, which stores the game info with the slot. With it set, a backyard
  // promotion stores the default PPV (type 1) with no box.
  gameinfo_rec.breakaway_done = flag_true;
  frmAddEvent& dialog = open_alter(9);
  dialog.txtname.set_text("Our Own Show");
  dialog.cmddone.click();
  EXPECT_TRUE(dialogs_.shown().empty());
  ASSERT_EQ(stored_events().size(), 1u);
  EXPECT_EQ(stored_events()[0].type, 1);
}

TEST_F(AddEventTest, BackWritesNothingAndAFailedWriteKeepsTheDialog) {
  frmAddEvent& dialog = open_alter(4);
  dialog.txtname.set_text("Never Saved");
  // Back drops the typed name, leaves the file alone and re-enables the calendar.
  dialog.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmAddEvent>());
  EXPECT_TRUE(calendar_->enabled());
  EXPECT_TRUE(stored_events().empty());

  keep_errors();
  // After the fault the file holds either no record or May Mayhem. `trim` strips the fixed-width
  // padding before the name is compared.
  disk_faults::walk(
      [&] { reset_for_fault(); open_alter(4).txtname.set_text("May Mayhem"); },
      [&] { forms::instance<frmAddEvent>().cmddone.click(); },
      [&] {
        if (day_unfinished("s1/")) {
          EXPECT_TRUE(roll_back_day("s1/"));
        }
        const auto after = stored_events();
        EXPECT_LE(after.size(), 1u);
        if (!after.empty()) {
          EXPECT_EQ(trim(after[0].name), "May Mayhem");
        }
        // Left open only after a reported failure; closed only once saved.
        if (forms::is_loaded<frmAddEvent>()) {
          EXPECT_FALSE(errors_.empty());
        } else {
          EXPECT_EQ(after.size(), 1u);
        }
      });
  errors_.clear();
}

// ---- Moving an event's date -----------------------------------------------------------------

class EventDateTest : public EventsCalendarTest {
 protected:
  // Opens the calendar and clicks a row's Date button. The calendar must be disabled while the
  // date dialog is up.
  frmEventDate& open_date(int row) {
    calendar_ = &open_calendar();
    calendar_->cmddate[row].click();
    EXPECT_TRUE(forms::is_loaded<frmEventDate>());
    EXPECT_FALSE(calendar_->enabled());
    return forms::instance<frmEventDate>();
  }
  // Every entry of the date box, in list order.
  std::vector<std::string> items(const frmEventDate& dialog) const {
    std::vector<std::string> all;
    for (int i = 0; i < dialog.cmbdate.list_count(); ++i) all.push_back(dialog.cmbdate.list(i));
    return all;
  }
  // A slot file read whole as raw bytes, so a change can be compared byte for byte.
  std::string slot_bytes(const char* name) const {
    std::ifstream in(game_.path() / "s1" / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  frmEvent* calendar_ = nullptr;
};

TEST_F(EventDateTest, AMonthlyEventIsOfferedEveryDayOfItsMonthsNextOccurrenceFromTheFirst) {
  struct Case {
    const char* why;
    Date today;
    int row;
    std::size_t count;
    const char* first;
    const char* last;
    Date first_day;
    int stored_day;  // of the event's present date in 2003
    const char* current;
  };
  // February on 15 March 2003 has passed, so February 2004 is offered: 29 days, since 2004 is a
  // leap year. June is still ahead, 30 days. On 1 March all 31 days of March are offered. The 1st
  // heads each list, is preselected and is stored if Change is pressed at once.
  for (const Case& c : {
           Case{"February on 15 March: next year's, a leap year", make_date(2003, 3, 15), 1, 29,
                "Sunday 01 February", "Sunday 29 February", make_date(2004, 2, 1), 20, "Thursday 20 February"},
           Case{"June on 15 March: this year's", make_date(2003, 3, 15), 5, 30, "Sunday 01 June", "Monday 30 June",
                make_date(2003, 6, 1), 5, "Thursday 05 June"},
           Case{"March on 1 March: from today", make_date(2003, 3, 1), 2, 31, "Saturday 01 March",
                "Monday 31 March", make_date(2003, 3, 1), 9, "Sunday 09 March"},
       }) {
    SCOPED_TRACE(c.why);
    set_today(c.today);
    // The current date label reads the stored day in 2003, with its weekday, even where the list
    // offers the next year.
    events_ = {event(player, static_cast<int16_t>(c.row + 1), make_date(2003, c.row + 1, c.stored_day), "Moving Show",
                     3)};
    frmEventDate& dialog = open_date(c.row);
    EXPECT_EQ(dialog.caption(), "Tarnvale : Change Date");
    EXPECT_EQ(dialog.lbltitle.caption(), "Moving Show");
    EXPECT_EQ(dialog.txtcurrent.caption(), c.current);
    EXPECT_FALSE(dialog.cmbdate.editable());
    const auto listed = items(dialog);
    ASSERT_EQ(listed.size(), c.count);
    EXPECT_EQ(listed.front(), c.first);
    EXPECT_EQ(listed.back(), c.last);
    EXPECT_EQ(dialog.cmbdate.text(), c.first) << "the 1st is preselected";
    dialog.cmdchange.click();
    EXPECT_FALSE(forms::is_loaded<frmEventDate>());
    EXPECT_TRUE(calendar_->enabled());
    EXPECT_EQ(stored_events()[0].date, c.first_day);
    forms::unload_all();
  }
}

TEST_F(EventDateTest, AChangeWritesOnlyTheDateAndTheRowShowsIt) {
  set_today(make_date(2003, 3, 1));
  // The rival's March record comes first, so the player's March record is the second and its date
  // lies one record length into the file.
  events_ = {event(rival, 3, make_date(2003, 3, 30), "Rival March"),
             event(player, 3, make_date(2003, 3, 30), "March Madness Mk II", 4), blank_event(),
             event(player, 5, make_date(2003, 5, 25), "May Mayhem")};
  frmEventDate& dialog = open_date(2);
  const std::string before = slot_bytes("event.dat");
  dialog.cmbdate.set_text("Saturday 15 March");
  dialog.cmdchange.click();
  const std::string after = slot_bytes("event.dat");
  ASSERT_EQ(after.size(), before.size());
  // Only the 8 bytes of the second record's date (offset 39 of 47) differ.
  const std::size_t date_at = 47 + 39;
  EXPECT_EQ(after.substr(0, date_at), before.substr(0, date_at));
  EXPECT_EQ(after.substr(date_at + 8), before.substr(date_at + 8));
  EventRecord moved = events_[1];
  moved.date = make_date(2003, 3, 15);
  EXPECT_EQ(stored_events()[1], moved);
  EXPECT_EQ(calendar_->lblmarch.caption(), "15 March");
  EXPECT_EQ(calendar_->lblmarch.tool_tip(), "Saturday");
  // Moved off today, the event is no longer found for today. With `game_date` moved to the 15th it
  // is found again.
  EXPECT_EQ(check_today(), today_holds::free_day) << "no longer held today";
  game_date = make_date(2003, 3, 15);
  EXPECT_EQ(check_today(), today_holds::event) << "held on its new day";
}

TEST_F(EventDateTest, TheWeeklyEventIsOfferedTheSevenWeekdays) {
  set_today(make_date(2003, 3, 1));
  // A leftover January record of the player comes first: the weekly model
  // looks for the weekly record only.
  events_ = {event(player, 1, make_date(2003, 1, 26), "Old January"),
             event(player, 13, make_date(2003, 2, 4), "Tuesday Turmoil")};
  frmEventDate& dialog = open_date(0);
  EXPECT_EQ(dialog.lbltitle.caption(), "Tuesday Turmoil");
  EXPECT_EQ(dialog.txtcurrent.caption(), "Every Tuesday");
  // Listed Monday first, with the event's present Tuesday preselected.
  const std::vector<std::string> week{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  EXPECT_EQ(items(dialog), week);
  EXPECT_EQ(dialog.cmbdate.text(), "Tuesday") << "the present weekday";
  dialog.cmbdate.set_text("Sunday");
  dialog.cmdchange.click();
  // Sunday stores the same date a new weekly event gets, and the January record is untouched.
  EXPECT_EQ(stored_events()[1].date, 37654);
  EXPECT_EQ(stored_events()[0], events_[0]);
  EXPECT_EQ(calendar_->lbljanuary.caption(), "Every Sunday");
  EXPECT_EQ(calendar_->lbljanuary.tool_tip(), "");

  // Every weekday is stored as its day of 2 to 8 February 2003.
  for (const WeeklyEventDate& d : weekly_event_dates) {
    SCOPED_TRACE(std::string(d.day));
    // Each pass reopens the dialog from row 0 and checks the stored date and the label for one
    // weekday.
    calendar_->cmddate[0].click();
    forms::instance<frmEventDate>().cmbdate.set_text(std::string(d.day));
    forms::instance<frmEventDate>().cmdchange.click();
    EXPECT_EQ(stored_events()[1].date, d.date);
    EXPECT_EQ(calendar_->lbljanuary.caption(), "Every " + std::string(d.day));
  }
}

TEST_F(EventDateTest, TheCalendarTakesNoClicksWhileOpenAndBackWritesNothing) {
  events_ = {event(player, 6, make_date(2003, 6, 29), "Summer Smash")};
  frmEventDate& dialog = open_date(5);
  const std::string before = slot_bytes("event.dat");
  // While the date dialog is open, the calendar's Alter and Back clicks do nothing.
  calendar_->cmdalter[5].click();
  calendar_->cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmAddEvent>());
  EXPECT_TRUE(forms::is_loaded<frmEvent>());
  dialog.cmbdate.set_text("Monday 30 June");
  dialog.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmEventDate>());
  EXPECT_EQ(slot_bytes("event.dat"), before);
  // No file handle is left open once the date dialog closes.
  EXPECT_EQ(open_file_count(), 0);
  calendar_->cmdalter[5].click();
  EXPECT_TRUE(forms::is_loaded<frmAddEvent>()) << "the calendar answers again";
}

TEST_F(EventDateTest, WithNoSuchEventOnFileTheDialogClosesWithoutWriting) {
  events_ = {event(player, 6, make_date(2003, 6, 29), "Summer Smash")};
  frmEvent& calendar = open_calendar();
  const std::string before = slot_bytes("event.dat");
  // Sets the dialog's statics by hand to a month slot with no player event (only June is on file)
  // and loads it directly. It unloads itself at once, leaves the calendar enabled and writes
  // nothing.
  frmEventDate::monther = 7;
  frmEventDate::weekly = false;
  forms::load<frmEventDate>();
  EXPECT_FALSE(forms::is_loaded<frmEventDate>());
  EXPECT_TRUE(calendar.enabled());
  EXPECT_EQ(slot_bytes("event.dat"), before);
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(EventDateTest, AFailedWriteLeavesTheDateWholeOrUnchanged) {
  keep_errors();
  const Date old_day = make_date(2003, 6, 29);
  // Each run rebuilds the event on 29 June and picks 16 June. Afterwards the date is either the
  // old or the new one, and the dialog may stay open only with an error reported.
  disk_faults::walk(
      [&] {
        reset_for_fault();
        events_ = {event(player, 6, old_day, "Summer Smash")};
        open_date(5).cmbdate.set_text("Monday 16 June");
      },
      [&] { forms::instance<frmEventDate>().cmdchange.click(); },
      [&] {
        if (day_unfinished("s1/")) {
          EXPECT_TRUE(roll_back_day("s1/"));
        }
        const Date stored = stored_events().at(0).date;
        EXPECT_TRUE(stored == old_day || stored == make_date(2003, 6, 16)) << stored;
        if (forms::is_loaded<frmEventDate>()) {
          EXPECT_FALSE(errors_.empty());
        } else {
          EXPECT_EQ(stored, make_date(2003, 6, 16));
        }
      });
  errors_.clear();
}

// ---- The writers' name ideas ----------------------------------------------------------------

TEST_F(EventsCalendarTest, TheWritersIdeasAreListedOnceEachAlphabeticallyAndWriteNothing) {
  // The writer now works for the player, which enables the ideas button.
  staff_.back() = basic_staff(83, "Cy Writer", staff_role::writer, player);
  frmEvent& calendar = open_calendar();
  // Opened twice, and each load must show the full sorted list.
  for (int opening = 0; opening < 2; ++opening) {
    calendar.cmdwriters.click();
    ASSERT_TRUE(forms::is_loaded<frmEventNames>());
    frmEventNames& ideas = forms::instance<frmEventNames>();
    EXPECT_EQ(ideas.caption(), "Tarnvale: Event Names");
    EXPECT_EQ(ideas.lblheader.caption(), "Ideas For Event Names");
    EXPECT_FALSE(calendar.enabled());
    // 252 entries: the whole `event_name_ideas` table.
    ASSERT_EQ(ideas.lstidea.list_count(), 252);
    std::vector<std::string> listed;
    for (int i = 0; i < ideas.lstidea.list_count(); ++i) listed.push_back(ideas.lstidea.list(i));
    std::vector<std::string> expected(event_name_ideas.begin(), event_name_ideas.end());
    // Order that ignores case. `stable_sort` would keep table order for names that differ only in
    // case, though the test below shows there are none.
    const auto no_case = [](const std::string& a, const std::string& b) {
      return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                          [](char x, char y) { return std::tolower(x) < std::tolower(y); });
    };
    std::stable_sort(expected.begin(), expected.end(), no_case);
    EXPECT_EQ(listed, expected);
    // Selecting and double-clicking an idea writes nothing, as the empty event file at the end
    // confirms.
    ideas.lstidea.set_list_index(10);
    ideas.lstidea.double_click(11);
    calendar.cmdalter[0].click();
    EXPECT_FALSE(forms::is_loaded<frmAddEvent>()) << "the calendar takes no clicks meanwhile";
    ideas.cmdback.click();
    EXPECT_FALSE(forms::is_loaded<frmEventNames>());
    EXPECT_TRUE(calendar.enabled());
  }
  EXPECT_TRUE(read_file<EventRecord>("event.dat").empty());
  EXPECT_TRUE(dialogs_.shown().empty());
}

TEST(EventNameIdeas, AreDistinctWithoutRegardToCase) {
  std::vector<std::string> lowered;
  for (std::string_view idea : event_name_ideas) {
    std::string low(idea);
    // Goes through `unsigned char` because `std::tolower` needs a value an `unsigned char` can
    // hold. Sorting then puts any case-blind duplicates side by side for `adjacent_find`.
    std::transform(low.begin(), low.end(), low.begin(), [](unsigned char c) { return std::tolower(c); });
    lowered.push_back(low);
  }
  std::sort(lowered.begin(), lowered.end());
  EXPECT_EQ(std::adjacent_find(lowered.begin(), lowered.end()), lowered.end());
}

}  // namespace
}  // namespace test_events_calendar
