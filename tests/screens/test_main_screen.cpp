// The main screen: what its refresh shows, the Next Day decision, Quit and
// the layout of the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/day_transaction.h"
#include "core/file_images.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/mail.h"
#include "core/random.h"
#include "core/text.h"
#include "forms/forms.h"
#include "games/frmGameMenu.h"
#include "games/frmNotepad.h"
#include "mainscreen/frmGorvy.h"
#include "mainscreen/frmIncident.h"
#include "mainscreen/frmMainScreen.h"
#include "roster/frmAltRoster.h"
#include "mainscreen/frmTheEnd.h"
#include "mainscreen/next_day.h"
#include "simulation/day_advance.h"
#include "tests/support/crash_states.h"
#include "tests/support/disk_faults.h"
#include "tests/support/quiet_day_steps.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/save_slot_fixture.h"


namespace test_main_screen {
using namespace core;

namespace {

// The player's promotion id. Promotion 3 serves throughout as another promotion.
constexpr int16_t player_fed = 7;

// A promotion whose initials become the main screen's promotion button caption. The logo "None" is
// the default, and the tests show it gives no logo.
PromotionRecord promotion(int16_t id, const std::string& initials, const std::string& logo = "None") {
  PromotionRecord p;
  p.id = id;
  p.name = fixed_text("Promotion " + initials, 40);
  p.initials = fixed_text(initials, 6);
  p.logo = fixed_text(logo, 20);
  p.size = 3;
  p.image = 50;
  return p;
}

// As NextDayTest's cases show, a month from 1 to 12 is the month the event counts for, and month
// 13 marks a weekly event held on the weekday of its date.
EventRecord event(int16_t fed, int16_t month, Date date) {
  EventRecord e;
  e.name = fixed_text("Harvest Brawl", 32);
  e.fed_id = fed;
  e.month = month;
  e.date = date;
  return e;
}

// A TV show held each week on the named weekday, matched by its full name such as "Sunday".
TvShowRecord tv_show(int16_t fed, const std::string& day) {
  TvShowRecord t;
  t.name = fixed_text("Friday Fury", 20);
  t.fed_id = fed;
  t.day = fixed_text(day, 9);
  return t;
}

WrestlerRecord worker(int16_t id) {
  WrestlerRecord w;
  w.id = id;
  w.name = fixed_text("Worker " + std::to_string(id), 25);
  return w;
}

class MainScreenTest : public SaveSlotTest {
 protected:
  // Every test starts with a slot on 12 March 2003 holding promotions 3 and 7 and two workers. The
  // random seed is fixed at 5, text buttons are used and the day and month names are set for date
  // captions. The day steps are restored so an earlier test's replacements cannot leak in.
  void SetUp() override {
    make_slot();
    restore_day_steps();
    seed_random(5);
    game_.make_standard();
    graphical_buttons = flag_false;
    name_the_days();
    name_the_months();
    store_game(make_date(2003, 3, 12), end_code::none);
    store(promo_stem, std::vector<PromotionRecord>{promotion(3, "RIV"), promotion(player_fed, "TVW")});
    store(wres_stem, std::vector<WrestlerRecord>{worker(1), worker(2)});
  }
  void TearDown() override {
    forms::unload_all();
    restore_day_steps();
    reset_globals();
  }

  // Writes a fresh game info for the player's promotion on the given date. Tests call it under an
  // open screen to change the end code on disk alone.
  void store_game(Date date, int16_t end) {
    new_game_info(player_fed, date);
    gameinfo_rec.player_name = fixed_text("Rowan Ashby", 25);
    gameinfo_rec.difficulty = 2;
    gameinfo_rec.end_code = end;
    EXPECT_TRUE(store_game_info());
  }

  template <class Rec>
  void store(Stem<Rec> stem, const std::vector<Rec>& records) {
    ASSERT_TRUE(rewrite_file(stem, records));
  }

  frmMainScreen& open_main() { return forms::load<frmMainScreen>(); }
  // The worker file's bytes on the disk.
  std::string stored_workers() const { return disk_faults::files_of(game_.path() / "s1").at("wrestler.dat"); }

  ScriptedDialogs dialogs_;
};

// ---- Loading and the refresh ------------------------------------------------------

TEST_F(MainScreenTest, LoadingRestoresTheGameAndShowsIt) {
  // The player name is changed first so the test shows the load takes it back from the game file.
  player_name = "someone else";
  frmMainScreen& main = open_main();
  EXPECT_EQ(player_name, "Rowan Ashby");
  EXPECT_EQ(player_fed_id, player_fed);
  EXPECT_EQ(difficulty, 2);
  EXPECT_EQ(game_date, make_date(2003, 3, 12));
  EXPECT_EQ(main.caption(), "Tarnvale : Main Screen");
  EXPECT_TRUE(main.visible());
  EXPECT_TRUE(main.enabled());
  EXPECT_EQ(main.txtdate.caption(), "Wednesday, 12 March 2003");
  EXPECT_EQ(main.txtname.caption(), "Rowan Ashby");
  EXPECT_EQ(main.cmdfed.caption(), "TVW");
  EXPECT_EQ(main.cmdnext.caption(), "Next Day");
  EXPECT_EQ(main.cmdnext.tool_tip(), "Go forward to the next day.");
  // The refresh leaves the player's promotion in the buffer.
  EXPECT_EQ(promo_rec.id, player_fed);
  // No file is left open once the screen has loaded and refreshed.
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(MainScreenTest, APromotionNotInTheFileReadsNone) {
  // The file holds only promotion 3, so the player's promotion is found nowhere, even though
  // promotion 3 has a logo on disk.
  store(promo_stem, std::vector<PromotionRecord>{promotion(3, "RIV", "riv.jpg")});
  game_.make_file("logos/riv.jpg");
  frmMainScreen& main = open_main();
  EXPECT_EQ(main.cmdfed.caption(), "None");
  // The last promotion read is not taken for the player's: no logo of it.
  EXPECT_FALSE(main.imglogo.visible());
  EXPECT_EQ(promo_rec.id, 0);
}

TEST_F(MainScreenTest, TheMailButtonShowsOnlyWithMail) {
  frmMainScreen& main = open_main();
  EXPECT_FALSE(main.cmdnews.visible());
  add_mail("Maelis", "The first message.", "None");
  // The mail button appears only after update_main: adding mail does not refresh the screen.
  main.update_main();
  EXPECT_TRUE(main.cmdnews.visible());
}

TEST_F(MainScreenTest, TheHistoryButtonShowsOnlyWithPastShows) {
  struct Case {
    std::string why;
    // A negative count means the history file is not made at all. The last case renames the file,
    // which shows that the lookup needs the exact name.
    int records;  // -1: no file
    std::string file_name;
    bool shown;
  };
  const std::vector<Case> cases = {
      {"no history file", -1, "history.dat", false},
      {"an empty history", 0, "history.dat", false},
      {"one past show", 1, "history.dat", true},
      {"a file of another name", 1, "History.DAT", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    std::filesystem::remove("s1/history.dat");
    std::filesystem::remove("s1/History.DAT");
    if (c.records >= 0) {
      std::vector<HistoryRecord> shows(static_cast<std::size_t>(c.records), HistoryRecord::blank());
      store(history_stem, shows);
      if (c.file_name != "history.dat") std::filesystem::rename("s1/history.dat", "s1/" + c.file_name);
    }
    frmMainScreen& main = open_main();
    main.update_main();
    EXPECT_EQ(main.cmdhistory.visible(), c.shown);
    // Looking does not create a history.
    EXPECT_EQ(std::filesystem::exists("s1/history.dat"), c.records >= 0 && c.file_name == "history.dat");
    forms::unload<frmMainScreen>();
  }
}

TEST_F(MainScreenTest, TheLogoDecidesWhereTheMailButtonGoes) {
  struct Case {
    std::string logo;
    bool shown;
  };
  // As the cases show, the logo is found in logos whatever its letter case. "None", a missing file
  // and a path leading out of logos all leave the logo hidden.
  game_.make_file("logos/tvw_logo.jpg");
  const std::vector<Case> cases = {
      {"tvw_logo.jpg", true},  {"TVW_Logo.JPG", true},   {"None", false},
      {"missing.jpg", false},  {"../gfx/ZVD_Back.jpg", false},
  };
  add_mail("Maelis", "Mail keeps the button visible.", "None");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.logo);
    store(promo_stem, std::vector<PromotionRecord>{promotion(player_fed, "TVW", c.logo)});
    frmMainScreen& main = open_main();
    main.update_main();
    EXPECT_EQ(main.imglogo.visible(), c.shown);
    // With a logo shown, the mail button moves to 8880, 120; without one it sits at 600, 960.
    EXPECT_EQ(main.cmdnews.left(), c.shown ? 8880 : 600);
    EXPECT_EQ(main.cmdnews.top(), c.shown ? 120 : 960);
    if (c.shown) {
      EXPECT_EQ(main.imglogo.picture(), "logos/tvw_logo.jpg");
    }
    forms::unload<frmMainScreen>();
  }
}

TEST_F(MainScreenTest, TheEndOfTheGameIsReadFromTheGameFileAtEveryRefresh) {
  struct Case {
    int16_t code;
    bool game_over;
    bool hidden_event;
  };
  // Codes 1 to 9 end the game, opening the end screen and disabling the main screen. Code 100
  // opens the hidden event, and every other code does nothing.
  const std::vector<Case> cases = {{0, false, false},   {1, true, false},    {2, true, false},
                                   {3, true, false},    {9, true, false},    {10, false, false},
                                   {99, false, false},  {100, false, true},  {101, false, false},
                                   {-1, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    store_game(make_date(2003, 3, 12), end_code::none);
    frmMainScreen& main = open_main();
    ASSERT_TRUE(main.enabled());
    // A day step ends the game by writing the code into the file.
    store_game(make_date(2003, 3, 12), c.code);
    // Zeroing the code in memory means only the file can carry it into the refresh. game_over_code
    // is still expected to equal the file's code in every case.
    gameinfo_rec.end_code = 0;
    main.update_main();
    EXPECT_EQ(game_over_code, c.code);
    EXPECT_EQ(forms::is_loaded<frmTheEnd>(), c.game_over);
    EXPECT_EQ(forms::is_loaded<frmGorvy>(), c.hidden_event);
    if (c.game_over) {
      EXPECT_FALSE(main.enabled());
    }
    if (!c.game_over && !c.hidden_event) {
      EXPECT_TRUE(main.enabled());
      EXPECT_EQ(forms::visible_forms(), std::vector<forms::Form*>{&main});
    }
    EXPECT_TRUE(dialogs_.shown().empty());
    forms::unload_all();
  }
}

TEST_F(MainScreenTest, ThePendingIncidentTakesOverTheNextDayButton) {
  struct Case {
    std::string why;
    std::vector<IncidentRecord> incidents;  // empty: no file
    int16_t end;
    bool pending;
  };
  // The incident file holds pairs. A file whose records are all zeros, or no file, leaves nothing
  // pending. The game's end, or the hidden event's code 100, keeps a pending incident from taking
  // over the button.
  const std::vector<Case> cases = {
      {"no incident file", {}, 0, false},
      {"an injury first", {{5, 1}, {0, 0}}, 0, true},
      {"a job offer", {{6, 3}}, 0, true},
      {"an empty list", {{0, 0}, {0, 0}}, 0, false},
      {"the hidden event waits", {{5, 1}}, 100, false},
      {"the game is over", {{5, 1}}, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    std::filesystem::remove("s1/incident.tmp");
    if (!c.incidents.empty()) store(incident_stem, c.incidents);
    store_game(make_date(2003, 3, 12), c.end);
    frmMainScreen& main = open_main();
    EXPECT_EQ(main.cmdnext.caption(), c.pending ? "View Incident!" : "Next Day");
    EXPECT_EQ(main.cmdnext.tool_tip(),
              c.pending ? "An incident has happened, click to view." : "Go forward to the next day.");
    forms::unload<frmMainScreen>();
  }
}

TEST_F(MainScreenTest, ViewIncidentRunsNoDayLogic) {
  WrestlerRecord ours = worker(2);
  ours.employer[0] = player_fed;
  store(wres_stem, std::vector<WrestlerRecord>{worker(1), ours});
  // One incident about worker 2, who works for the player.
  store(incident_stem, std::vector<IncidentRecord>{{1, 2}});
  frmMainScreen& main = open_main();
  // show_rating is set to 57 beforehand. If the click ran any day logic, the rating would change;
  // the date would move too.
  show_rating = 57;
  main.cmdnext.click();
  EXPECT_EQ(show_rating, 57);
  EXPECT_EQ(game_date, make_date(2003, 3, 12));
  EXPECT_TRUE(forms::is_loaded<frmIncident>());
  EXPECT_FALSE(main.enabled());
}

TEST_F(MainScreenTest, TheTop100OpensOnceOnTheFirstOfJanuary) {
  store_game(make_date(2003, 12, 31), end_code::none);
  frmMainScreen& main = open_main();
  EXPECT_FALSE(main.top100_shown());
  bool cancelled = false;
  // Booking from 31 December moves the date to 1 January and opens the Top 100. The next booking,
  // on 2 January, does not open it.
  main.post_booking(cancelled);
  EXPECT_EQ(game_date, make_date(2004, 1, 1));
  EXPECT_TRUE(main.top100_shown());
  main.post_booking(cancelled);
  EXPECT_FALSE(main.top100_shown());

  // Loading the game again on 1 January opens it again, whatever the end code.
  forms::unload<frmMainScreen>();
  store_game(make_date(2004, 1, 1), 2);
  EXPECT_TRUE(open_main().top100_shown());
}

TEST_F(MainScreenTest, WorkersWithoutAnIdEachGetAFreshOne) {
  // Ids 1 and 3 are in use. The first zero takes the lowest free id, 2, and the second takes 4.
  // Each repaired worker costs one box.
  store(wres_stem, std::vector<WrestlerRecord>{worker(0), worker(1), worker(0), worker(3)});
  dialogs_.answer_next(forms::Answer::ok).answer_next(forms::Answer::ok);
  // The load writes nothing before the player has been told.
  const std::string before = stored_workers();
  // While each box is up, the worker file must be unchanged and no day begun, so the repair is
  // written only after the player has been told.
  dialogs_.on_message = [&](const ScriptedDialogs::Box&) {
    EXPECT_EQ(stored_workers(), before);
    EXPECT_FALSE(day_unfinished("s1/"));
  };
  open_main();
  ASSERT_EQ(dialogs_.shown().size(), 2u);
  for (const auto& box : dialogs_.shown()) EXPECT_EQ(box.text, "Naming Error 001");

  std::vector<int16_t> ids;
  ASSERT_TRUE(open_file(wres_stem));
  for (int32_t p = 1; p <= wres_count; ++p) {
    read_record(wres_stem, p);
    ids.push_back(wres_rec.id);
  }
  close_file(wres_stem);
  EXPECT_EQ(ids, (std::vector<int16_t>{2, 1, 4, 3}));
}

// A day with incidents costs one change of the slot per incident answered
// (one commit each) on top of the plain day's, and nothing more for an empty
// queue: an incident's report, its answer and its leaving the queue are one
// change, and the change that takes the last one removes the queue.
TEST_F(MainScreenTest, NextDayThroughTheIncidentWindowCostsOneChangePerIncident) {
  std::vector<WrestlerRecord> ours;
  for (int16_t id = 1; id <= 2; ++id) {
    // Two of the player's own workers, so incidents can be about workers 1 and 2.
    WrestlerRecord w = basic_worker(id, "Worker " + std::to_string(id), player_fed);
    w.picture = fixed_text("None", 20);
    ours.push_back(w);
  }
  store(wres_stem, ours);
  quiet_day_steps();
  frmMainScreen& main = open_main();
  for (int queued = 0; queued <= 2; ++queued) {
    SCOPED_TRACE(std::to_string(queued) + " incidents queued");
    // Replaces the day's incident step with one that queues "queued" incidents for workers 1
    // upwards.
    day_step_table().steps["daily_incidents"] = [queued] {
      std::vector<IncidentRecord> list;
      for (int k = 0; k < queued; ++k) list.push_back({incident_kind::found_religion, static_cast<int16_t>(k + 1)});
      return write_incident_list(list);
    };
    crash_states::Recording recording;
    // Each commit is a rename onto s1.journal, so counting those renames counts the changes made
    // to the slot.
    const auto commits = [&] {
      return std::count_if(recording.calls.begin(), recording.calls.end(), [](const DiskCall& call) {
        return call.kind == DiskCall::Kind::rename && call.to.ends_with("s1.journal");
      });
    };
    main.cmdnext.click();
    const long plain_day = commits();
    // With incidents pending, the first click only ends the day, and the button then opens the
    // incident window.
    if (main.cmdnext.caption() == "View Incident!") main.cmdnext.click();
    int answered = 0;
    // The extra answered <= queued bound stops the loop if the window never closes.
    for (; forms::is_loaded<frmIncident>() && answered <= queued; ++answered) forms::instance<frmIncident>().cmdok.click();
    EXPECT_EQ(answered, queued);
    EXPECT_EQ(plain_day, 1);
    EXPECT_EQ(commits(), 1 + queued);
    // Each incident queued is taken away by its answer, and the last answer removes the file. An
    // empty queue is written as a file and stays.
    EXPECT_EQ(std::filesystem::exists(game_.path() / "s1" / "incident.tmp"), queued == 0);
    EXPECT_EQ(main.cmdnext.caption(), "Next Day");
  }
}

// The repair is one change of the slot: when it cannot be written the
// slot keeps every id as it was (to be repaired at the next refresh) and
// the player is told.
TEST_F(MainScreenTest, ARepairOfIdsThatCannotBeWrittenLeavesTheSlotAsItWas) {
  // keep_errors collects the reported errors in errors_ instead of showing them.
  keep_errors();
  store(wres_stem, std::vector<WrestlerRecord>{worker(0), worker(1), worker(0)});
  const std::string before = stored_workers();
  dialogs_.answer_next(forms::Answer::ok).answer_next(forms::Answer::ok);
  // Refusing writes to the temporary journal with a full disk stops the repair's change from
  // committing. The player is still told of both workers, one error is kept, the workers' bytes
  // stay as they were and no day is left unfinished.
  refuse_writes_to("s1.journal.new", ENOSPC);
  open_main();
  clear_disk_fault();
  EXPECT_EQ(dialogs_.shown().size(), 2u);
  EXPECT_EQ(errors_.size(), 1u);
  EXPECT_EQ(stored_workers(), before);
  EXPECT_FALSE(day_unfinished("s1/"));
  errors_.clear();

  // The next refresh repairs them, once.
  dialogs_.answer_next(forms::Answer::ok).answer_next(forms::Answer::ok);
  forms::instance<frmMainScreen>().update_main();
  EXPECT_NE(stored_workers(), before);
  // Any box shown by the third refresh fails the test, since the ids are already repaired.
  dialogs_.on_message = [](const ScriptedDialogs::Box& box) { ADD_FAILURE() << "told again: " << box.text; };
  forms::instance<frmMainScreen>().update_main();
  dialogs_.on_message = {};
}

// ---- Quit and the other buttons ---------------------------------------------------

TEST_F(MainScreenTest, QuitAskedNoLeavesTheScreenAsItWas) {
  frmMainScreen& main = open_main();
  dialogs_.answer_next(forms::Answer::no);
  main.cmdquit.click();
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].text, "Are you sure you want to quit?");
  EXPECT_EQ(dialogs_.shown()[0].title, "Quit?");
  // Quit asks with Yes and No buttons. No leaves the main screen loaded and shown and does not
  // open the menu.
  EXPECT_EQ(dialogs_.shown()[0].buttons, forms::Buttons::yes_no);
  EXPECT_TRUE(forms::is_loaded<frmMainScreen>());
  EXPECT_TRUE(main.visible());
  EXPECT_FALSE(forms::is_loaded<frmGameMenu>());
}

TEST_F(MainScreenTest, QuitAskedYesGoesBackToTheMenu) {
  frmMainScreen& main = open_main();
  dialogs_.answer_next(forms::Answer::yes);
  main.cmdquit.click();
  EXPECT_FALSE(forms::is_loaded<frmMainScreen>());
  EXPECT_TRUE(forms::is_loaded<frmGameMenu>());
  // Going back to the menu sets the data folder back to "data/".
  EXPECT_EQ(data_folder, "data/");
}

TEST_F(MainScreenTest, SideScreensAreToldWhoOpenedThem) {
  frmMainScreen& main = open_main();
  struct Case {
    forms::CommandButton* button;
    int16_t opened;
  };
  for (const Case& c : {Case{&main.cmdquickroster, 5}, Case{&main.cmdfeud, 0}, Case{&main.cmdstables, 0},
                        Case{&main.cmdtag, 0}}) {
    SCOPED_TRACE(c.button->name());
    // opened_from is set to 9 first, so the test sees each button write its own value: 5 for the
    // quick roster and 0 for the others.
    opened_from = 9;
    c.button->click();
    EXPECT_EQ(opened_from, c.opened);
    // The quick roster takes the main screen out of use until its Back.
    if (forms::is_loaded<frmAltRoster>()) forms::instance<frmAltRoster>().cmdback.click();
    EXPECT_TRUE(main.enabled());
  }
  notepad_opened_from = 7;
  main.cmdnotepad.click();
  EXPECT_EQ(notepad_opened_from, 0);
  EXPECT_TRUE(forms::is_loaded<frmNotepad>());
}

// ---- Layout -----------------------------------------------------------------------

TEST_F(MainScreenTest, TheHubIsLaidOutWithoutOverlaps) {
  game_.make_file("logos/tvw_logo.jpg");
  add_mail("Maelis", "Hello.", "None");
  // The layout is checked with the logo shown and with it hidden, since the mail button moves
  // between the two.
  for (const std::string logo : {"tvw_logo.jpg", "None"}) {
    SCOPED_TRACE(logo);
    store(promo_stem, std::vector<PromotionRecord>{promotion(player_fed, "TVW", logo)});
    frmMainScreen& main = open_main();
    main.update_main();
    std::vector<forms::Control*> shown;
    for (forms::Control* c : main.controls()) {
      // Every visible control except the background must lie inside the form and overlap no other.
      // The <= tests let edges touch.
      if (!c->visible() || c == &main.imgback) continue;
      EXPECT_GE(c->left(), 0) << c->name();
      EXPECT_GE(c->top(), 0) << c->name();
      EXPECT_LE(c->left() + c->width(), main.width()) << c->name();
      EXPECT_LE(c->top() + c->height(), main.height()) << c->name();
      shown.push_back(c);
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        const forms::Control& a = *shown[i];
        const forms::Control& b = *shown[j];
        const bool apart = a.left() + a.width() <= b.left() || b.left() + b.width() <= a.left() ||
                           a.top() + a.height() <= b.top() || b.top() + b.height() <= a.top();
        EXPECT_TRUE(apart) << a.name() << " overlaps " << b.name();
      }
    }
    // The background covers the whole form.
    EXPECT_EQ(main.imgback.width(), main.width());
    EXPECT_EQ(main.imgback.height(), main.height());
    forms::unload<frmMainScreen>();
  }
}

// ---- What today holds -------------------------------------------------------------

class NextDayTest : public MainScreenTest {};

TEST_F(NextDayTest, TodayIsDecidedByTheEventsThenTheTvShows) {
  struct Case {
    std::string why;
    Date today;
    std::vector<EventRecord> events;
    std::vector<TvShowRecord> shows;
    bool asked;
    forms::Answer answer;
    int16_t holds;
  };
  // 14 March 2004 is a Sunday and 31 March a Wednesday. The weekly event dated 2 February 2003,
  // also a Sunday, is therefore held on 14 March but not on 31 March. It still spares the
  // month-end question, because it counts as a planned event.
  const Date mar14 = make_date(2004, 3, 14);  // a Sunday
  const Date mar31 = make_date(2004, 3, 31);  // a Wednesday, the month's last day
  const auto yes = forms::Answer::yes;
  const auto no = forms::Answer::no;
  // The event stored under month 3 but dated 14 April is not held on 14 April. It still counts for
  // March, so 31 March asks nothing. An event for April only leaves March without a show, so the
  // question is asked.
  const std::vector<Case> cases = {
      {"an event of an earlier year on its day", mar14, {event(player_fed, 3, make_date(2001, 3, 14))}, {}, false,
       yes, today_holds::event},
      {"another promotion's event", mar14, {event(3, 3, make_date(2001, 3, 14))}, {}, false, yes,
       today_holds::free_day},
      {"a weekly event on its weekday", mar14, {event(player_fed, 13, make_date(2003, 2, 2))}, {}, false, yes,
       today_holds::event},
      {"a weekly event spares the month-end question", mar31, {event(player_fed, 13, make_date(2003, 2, 2))}, {},
       false, yes, today_holds::free_day},
      {"an event stored under another month is never today", make_date(2004, 4, 14),
       {event(player_fed, 3, make_date(2004, 4, 14))}, {}, false, yes, today_holds::free_day},
      {"but it counts for the month it is stored under", mar31, {event(player_fed, 3, make_date(2004, 4, 14))}, {},
       false, yes, today_holds::free_day},
      {"an event and a TV show on one day", mar14, {event(player_fed, 3, make_date(2004, 3, 14))},
       {tv_show(player_fed, "Sunday")}, false, yes, today_holds::event},
      {"the player's TV show", mar14, {}, {tv_show(3, "Sunday"), tv_show(player_fed, "Sunday")}, false, yes,
       today_holds::tv_show},
      {"another weekday's TV show", mar14, {}, {tv_show(player_fed, "Monday")}, false, yes, today_holds::free_day},
      {"month end, TV show, Yes", mar31, {}, {tv_show(player_fed, "Wednesday")}, true, yes, today_holds::tv_show},
      {"month end, TV show, No", mar31, {}, {tv_show(player_fed, "Wednesday")}, true, no, today_holds::declined},
      {"month end, free day, Yes", mar31, {event(player_fed, 4, make_date(2004, 4, 20))}, {}, true, yes,
       today_holds::free_day},
      {"month end, no events at all, No", mar31, {}, {}, true, no, today_holds::declined},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ScriptedDialogs dialogs;
    if (c.asked) dialogs.answer_next(c.answer);
    store(event_stem, c.events);
    store(tv_stem, c.shows);
    // check_today is called without opening the screen, so the player's promotion and the date are
    // set directly.
    player_fed_id = player_fed;
    game_date = c.today;
    EXPECT_EQ(check_today(), c.holds);
    ASSERT_EQ(dialogs.shown().size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(dialogs.shown()[0].title, "No Show!");
      EXPECT_EQ(dialogs.shown()[0].buttons, forms::Buttons::yes_no);
      EXPECT_EQ(dialogs.shown()[0].text,
                "It is the end of the month, yet you have no major show planned!\n\r"
                "Are you sure you wish to not hold a big event this month?");
    }
    // check_today leaves the player's promotion in the buffer and closes every file it opened.
    EXPECT_EQ(promo_rec.id, player_fed);
    EXPECT_EQ(open_file_count(), 0);
  }
}

TEST_F(NextDayTest, NextDayOnAFreeDayAdvancesTheDay) {
  store(event_stem, std::vector<EventRecord>{});
  store(tv_stem, std::vector<TvShowRecord>{});
  frmMainScreen& main = open_main();
  // Nonzero values show that advancing a free day clears both show_rating and show_segment_count
  // to 0.
  show_rating = 40;
  show_segment_count = 3;
  main.cmdnext.click();
  EXPECT_EQ(game_date, make_date(2003, 3, 13));
  EXPECT_EQ(main.txtdate.caption(), "Thursday, 13 March 2003");
  EXPECT_EQ(show_rating, 0);
  EXPECT_EQ(show_segment_count, 0);
}

TEST_F(NextDayTest, DecliningAtMonthEndLeavesTheDayAndAsksAgain) {
  store_game(make_date(2003, 3, 31), end_code::none);
  store(event_stem, std::vector<EventRecord>{});
  store(tv_stem, std::vector<TvShowRecord>{});
  frmMainScreen& main = open_main();
  show_rating = 40;
  // Each click on 31 March asks again. Answering No twice leaves the date where it was and the
  // screen in use, though show_rating is still cleared to 0.
  dialogs_.answer_next(forms::Answer::no).answer_next(forms::Answer::no);
  main.cmdnext.click();
  main.cmdnext.click();
  EXPECT_EQ(dialogs_.shown().size(), 2u);
  EXPECT_EQ(game_date, make_date(2003, 3, 31));
  EXPECT_EQ(show_rating, 0);
  EXPECT_TRUE(main.enabled());
}

}  // namespace
}  // namespace test_main_screen
