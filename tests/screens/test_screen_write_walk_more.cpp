// The screen write walk over the inbox, the hidden event's scene, the
// sponsors and the events calendar: each disk call of a screen action that
// writes fails in turn, the screen's next action that writes is taken, and
// the slot must hold only what was saved while the screen shows what the
// slot holds.
//
// The other screens' changes of the slot that need no row of their own:
// - the card's empty slots written as a card opens (booking/card_common.cpp
//   `blank_card`, both cards) and the event card's commentary team stored as
//   it opens (booking/frmPPVBooking.cpp `check_announce_team`): the segment
//   buffer blanked is read again from "match.dat" before any use and the
//   card draws its rows from the file; the promotion is read again from the
//   slot right after the team is stored. A card opened again writes nothing
//   more, so no next action writes whichever way the opening went;
// - the incident queue left with nothing that still stands (mainscreen/
//   incident_queue.cpp `finish`): nothing in memory changes before it, and
//   a dropped clearing keeps the queue on file, which the main screen's
//   button reads again. (Walked, an EIO on a read of "incident.tmp" before
//   the change leaves the queue cleared with every checksum matching, yet
//   "checksum.dat" not byte for byte as a run without the fault writes it,
//   which the walk takes for a record nobody saved.)
// - the recap's Finish (show/frmPostShow.cpp): part of the show's day, which
//   it leaves to run or drop whole; the recap stays open when the history
//   does not take the show, and only the history's own buffer is filled.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "business/frmFed.h"
#include "business/frmFedSponsor.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/record_codec.h"
#include "core/record_file.h"
#include "core/text.h"
#include "booking/frmBookSheet.h"
#include "booking/frmPPVBooking.h"
#include "events/frmEvent.h"
#include "forms/forms.h"
#include "games/frmNotepad.h"
#include "mainscreen/frmGorvy.h"
#include "mainscreen/frmMainScreen.h"
#include "mainscreen/frmNews.h"
#include "tests/support/card_fixture.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/screen_write_walk.h"

namespace test_screen_write_walk_more {
using namespace core;
using screen_write_walk::Row;
using screen_write_walk::View;

namespace {

constexpr int16_t player = 4;
constexpr int16_t rival = 7;
constexpr int16_t gone = 9;  // a promotion no longer on file
const std::string slot = "s1/";
const Date today = make_date(2003, 7, 15);

// The records of one slot file as its next load finds them.
template <class Rec>
std::vector<Rec> on_file(const std::string& name) {
  const std::vector<uint8_t> bytes = screen_write_walk::slot_file(slot, name);
  std::vector<Rec> records;
  const auto length = static_cast<std::size_t>(Rec::length);
  for (std::size_t at = 0; at + length <= bytes.size(); at += length)
    records.push_back(decode_stored_record<Rec>(std::span<const uint8_t>(bytes).subspan(at, length)));
  return records;
}

MailRecord message(int n) {
  MailRecord m;
  m.sender = fixed_text("Sender " + std::to_string(n), 30);
  m.date_text = fixed_text("0" + std::to_string(n) + "/07/03", 10);
  m.text = fixed_text("Message number " + std::to_string(n) + ".", 350);
  m.picture = fixed_text("None", 20);
  return m;
}

// What a row needs in the slot besides the game every row plays.
struct Besides {
  bool scene_waits = false;     // the hidden event's scene held up for the next refresh
  bool worker_without_id = false;
};

class ScreenWriteWalkMoreTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot();
    game_.make_standard();
    name_the_days();
    name_the_months();
  }
  void TearDown() override {
    forms::unload_all();
    close_all_files();
    reset_globals();
  }

  // One game for every row, with what a row needs besides.
  void write_slot(Besides besides = {}) {
    new_game_info(player, today).end_code = besides.scene_waits ? end_code::hidden_event : end_code::none;
    ASSERT_TRUE(store_game_info());
    PromotionRecord mine = basic_promotion(player, "Tarnvale Wrestling", "TVW");
    mine.size = 2;
    mine.image = 51;
    mine.risk = 30;
    mine.money = 2'000'000;
    write_file("promos.dat", std::vector<PromotionRecord>{basic_promotion(rival, "Rival Wrestling", "RIV"), mine});
    write_file("staff.dat", std::vector<StaffRecord>{basic_staff(80, "Rex Rival", staff_role::announcer, rival)});
    std::vector<WrestlerRecord> workers{basic_worker(30, "Mick Mouth", player)};
    if (besides.worker_without_id) workers.push_back(basic_worker(0, "Nameless Nate", player));
    write_file("wrestler.dat", workers);
    write_file("news.dat", std::vector<MailRecord>{message(1), message(2), message(3)});
    // The sponsors' screen opens on the first listed, Apex Tools.
    write_file("sponsor.dat", std::vector<SponsorRecord>{basic_sponsor(1, "Zest Cola", 70, 750),
                                                         basic_sponsor(2, "Apex Tools", 50, 751),
                                                         basic_sponsor(3, "Brightway", 80, 100, rival, 5),
                                                         basic_sponsor(5, "Old Friend", 10, 20, gone, 3)});
    write_file("event.dat", std::vector<EventRecord>{basic_event("Autumn Brawl", player, 9, today + 70, 2),
                                                     basic_event("Rival Night", rival, 9, today + 72, 2),
                                                     basic_event("Winter Clash", player, 11, today + 130, 2)});
  }

  // The program started on the slot: the main screen open.
  static frmMainScreen& start_game() {
    player_fed_id = player;
    game_date = today;
    return forms::load<frmMainScreen>();
  }

  static void walk(const Row& row) { screen_write_walk::walk(row, slot); }

  // ---- The inbox --------------------------------------------------------------------------

  static View inbox_shown() {
    if (!forms::is_loaded<frmNews>()) return {"inbox closed"};
    const frmNews& inbox = forms::instance<frmNews>();
    return {inbox.txtnumber.caption(), inbox.txtfrom.caption(), inbox.txtwhen.caption()};
  }
  // The message the inbox is on, as the slot holds it. (The body box keeps
  // what was typed until it is saved.)
  static View inbox_on_file() {
    if (!forms::is_loaded<frmNews>()) return {"inbox closed"};
    const std::vector<MailRecord> mail = on_file<MailRecord>("news.dat");
    if (news_pos < 1 || news_pos > static_cast<int32_t>(mail.size())) return {"no message " + std::to_string(news_pos)};
    const MailRecord& m = mail[static_cast<std::size_t>(news_pos - 1)];
    return {std::to_string(news_pos) + " of " + std::to_string(mail.size()), trim(m.sender), trim(m.date_text)};
  }
  // The inbox's next action that writes whichever way the last went: the
  // message on screen typed over and the inbox closed.
  static void type_and_close() {
    if (!forms::is_loaded<frmNews>()) forms::instance<frmMainScreen>().cmdnews.click();
    frmNews& inbox = forms::instance<frmNews>();
    inbox.txtbody.set_text("Typed at last");
    inbox.cmdclose.click();
  }
};

TEST_F(ScreenWriteWalkMoreTest, TheInboxSavesAndDeletes) {
  const auto open_inbox = [] { start_game().cmdnews.click(); };
  const Row rows[] = {
      {"Inbox: a message typed over and Previous (savecurrentrecord), then typed over and Close", open_inbox,
       [] {
         frmNews& inbox = forms::instance<frmNews>();
         inbox.txtbody.set_text("Typed first");
         inbox.cmdprevious.click();
       },
       type_and_close, inbox_shown, inbox_on_file},
      {"Inbox: Delete, then typed over and Close", open_inbox,
       [] { forms::instance<frmNews>().cmddelete.click(); }, type_and_close, inbox_shown, inbox_on_file},
      // Done, Clear All closes the inbox and leaves nothing to type over: the
      // notepad's Back writes after it either way.
      {"Inbox: Clear All, then typed over and closed if still open, and a note written", open_inbox,
       [] { forms::instance<frmNews>().cmdempty.click(); },
       [] {
         if (forms::is_loaded<frmNews>()) type_and_close();
         forms::instance<frmMainScreen>().cmdnotepad.click();
         frmNotepad& notepad = forms::instance<frmNotepad>();
         notepad.txtnote.set_text("A note after the mail");
         notepad.cmdback.click();
       },
       inbox_shown, inbox_on_file},
  };
  for (const Row& row : rows) {
    write_slot();
    walk(row);
  }
}

// The scene's Continue founds two promotions and their owners; dropped, the
// scene waits with the game record in memory as the slot has it. The next
// action is Continue while the scene waits, then the inbox typed over.
TEST_F(ScreenWriteWalkMoreTest, TheHiddenEventsScene) {
  write_slot({.scene_waits = true});
  const auto scene = [] {
    const bool waits = forms::is_loaded<frmGorvy>();
    return View{waits ? "the scene waits" : "the scene is over",
                "game record: end code " + std::to_string(gameinfo_rec.end_code)};
  };
  const auto scene_on_file = [] {
    const std::vector<GameInfoRecord> info = on_file<GameInfoRecord>("gameinfo.dat");
    const int16_t code = info.empty() ? -1 : info[0].end_code;
    return View{code == end_code::hidden_event ? "the scene waits" : "the scene is over",
                "game record: end code " + std::to_string(code)};
  };
  walk({"Hidden event: Continue, then the inbox typed over and closed", [] { start_game(); },
        [] { forms::instance<frmGorvy>().cmdgo.click(); },
        [] {
          // The founding draws: the next Continue draws as a Continue on its own.
          seed_random(119);
          if (forms::is_loaded<frmGorvy>()) forms::instance<frmGorvy>().cmdgo.click();
          type_and_close();
        },
        [&] {
          View view = scene();
          for (const std::string& line : inbox_shown()) view.push_back(line);
          return view;
        },
        [&] {
          View view = scene_on_file();
          for (const std::string& line : inbox_on_file()) view.push_back(line);
          return view;
        }});
}

// A sponsor of a promotion that is gone is freed when it is shown; dropped,
// it is shown as another's, without offers.
TEST_F(ScreenWriteWalkMoreTest, TheSponsorsScreenFreesAnOrphan) {
  write_slot();
  const auto select = [](const std::string& name) {
    frmFedSponsor& screen = forms::instance<frmFedSponsor>();
    screen.cmdsearch.click();
    for (int i = 0; i < screen.lstsponsor.list_count(); ++i)
      if (screen.lstsponsor.list(i) == name) screen.lstsponsor.set_list_index(i);
  };
  const auto shown = [] {
    const frmFedSponsor& screen = forms::instance<frmFedSponsor>();
    return View{screen.txtname.caption(), "sponsoring " + screen.txtfed.caption(),
                screen.cmd1.visible() ? screen.cmd1.caption() : "no offers", "main sponsor " + screen.txtsmain.caption()};
  };
  const auto sponsors_on_file = [] {
    const frmFedSponsor& screen = forms::instance<frmFedSponsor>();
    const PromotionRecord mine = on_file<PromotionRecord>("promos.dat").at(1);
    std::string main_name = "None";
    // A sponsor that could not be read (the failure reported) is shown as none.
    View view = {"No Sponsor Available", "sponsoring -", "no offers"};
    for (const SponsorRecord& s : on_file<SponsorRecord>("sponsor.dat")) {
      if (s.id == mine.sponsor_main) main_name = trim(s.name);
      if (trim(s.name) != screen.txtname.caption()) continue;
      view = {trim(s.name), std::string("sponsoring ") + (s.fed_id == player ? "TVW" : s.fed_id == rival ? "RIV" : "None"),
              s.fed_id == 0        ? "Offer Main Sponsorship"
              : s.fed_id == player ? (s.id == mine.sponsor_main ? "Demote To Minor Sponsor" : "Upgrade To Main Sponsor")
                                   : "no offers"};
    }
    view.push_back("main sponsor " + main_name);
    return view;
  };
  walk({"Sponsors: the orphaned sponsor shown (freed), then shown again and offered the main deal",
        [&] {
          start_game().cmdfed.click();
          forms::instance<frmFed>().cmdsponsors.click();
          forms::instance<frmFedSponsor>().hsmax.set_value(100);
        },
        [&] { select("Old Friend"); },
        [&] {
          select("Old Friend");
          EXPECT_EQ(forms::instance<frmFedSponsor>().txtname.caption(), "Old Friend");
          forms::instance<frmFedSponsor>().cmd1.click();
        },
        shown, sponsors_on_file});
}

// Removing an event clears its record; the calendar draws its rows from the
// file again either way.
TEST_F(ScreenWriteWalkMoreTest, TheEventsCalendarRemovesEvents) {
  write_slot();
  const auto shown = [] {
    const frmEvent& calendar = forms::instance<frmEvent>();
    View view;
    for (int i = 0; i < 12; ++i)
      if (!calendar.event_name[i].caption().empty()) view.push_back(std::to_string(i + 1) + " " + calendar.event_name[i].caption());
    return view;
  };
  const auto events_on_file = [] {
    View view;
    for (const EventRecord& e : on_file<EventRecord>("event.dat"))
      if (e.fed_id == player && e.month >= 1 && e.month <= 12) view.push_back(std::to_string(e.month) + " " + trim(e.name));
    return view;
  };
  walk({"Events: September's event removed, then November's", [] { start_game().cmdevents.click(); },
        [] { forms::instance<frmEvent>().cmdrev[8].click(); },
        [] { forms::instance<frmEvent>().cmdrev[10].click(); }, shown, events_on_file});
}

// The main screen's repair of worker ids as it opens: nothing in memory
// changes first, and a dropped repair is made at the next refresh.
TEST_F(ScreenWriteWalkMoreTest, TheMainScreenRepairsWorkerIds) {
  const auto next_button = [] {
    if (!forms::is_loaded<frmMainScreen>()) return View{"main screen closed"};
    return View{forms::instance<frmMainScreen>().cmdnext.caption()};
  };
  const auto next_button_on_file = [] {
    if (!forms::is_loaded<frmMainScreen>()) return View{"main screen closed"};
    const std::vector<IncidentRecord> queue = on_file<IncidentRecord>("incident.tmp");
    return View{!queue.empty() && queue[0].kind != incident_kind::none ? "View Incident!" : "Next Day"};
  };
  const auto refresh_then_inbox = [] {
    forms::instance<frmMainScreen>().update_main();
    type_and_close();
  };
  write_slot({.worker_without_id = true});
  walk({"Main screen: a worker's id repaired as it opens, then a refresh and the inbox typed over and closed",
        [] {
          player_fed_id = player;
          game_date = today;
        },
        [] { start_game(); }, refresh_then_inbox, next_button, next_button_on_file});
}

// The event card removes a booked segment (booking/card_common.cpp
// `remove_booking`, the TV card's too): dropped, the row stays booked as
// the slot holds it.
class EventCardWalkTest : public CardTest {
 protected:
  static constexpr int16_t fed = 6;
  void SetUp() override {
    make_card_slot();
    new_game_info(fed, saturday);
    ASSERT_TRUE(store_game_info());
    PromotionRecord mine = card_promotion(fed, promotion_size::small);
    mine.event_announcer = 31;
    mine.event_colour = 32;
    store_with_rival(mine);
    std::vector<StaffRecord> staff;
    for (int16_t id : {31, 32}) staff.push_back(basic_staff(id, "Staff " + std::to_string(id), staff_role::announcer, fed));
    ASSERT_TRUE(rewrite_file(staff_stem, staff));
    ASSERT_TRUE(rewrite_file(wres_stem, std::vector<WrestlerRecord>{card_worker(1, fed), card_worker(2, fed)}));
    EventRecord event = basic_event("Spring Reckoning", fed, 3, saturday, 2);
    ASSERT_TRUE(rewrite_file(event_stem, std::vector<EventRecord>{event}));
  }
  void TearDown() override {
    forms::unload_all();
    close_all_files();
    reset_globals();
  }
  static inline const Date saturday = make_date(2003, 3, 15);
};

// The card's rows and what "match.dat" holds in them.
View card_rows() {
  const frmPPVBooking& card = forms::instance<frmPPVBooking>();
  View view;
  for (int i = 0; i < event_card_slots; ++i)
    view.push_back(std::to_string(i + 1) + (card.lbldesc[i].caption() == "<Nothing Booked>" ? " empty" : " booked"));
  return view;
}
View card_rows_on_file() {
  const std::vector<SegmentRecord> card = on_file<SegmentRecord>("match.dat");
  View view;
  for (int i = 0; i < event_card_slots; ++i) {
    const bool booked =
        i < static_cast<int>(card.size()) && card[static_cast<std::size_t>(i)].segment_type != segment_kind::empty;
    view.push_back(std::to_string(i + 1) + (booked ? " booked" : " empty"));
  }
  return view;
}

TEST_F(EventCardWalkTest, TheEventCardRemovesBookings) {
  screen_write_walk::walk(
      {"Event card: the second slot's booking removed, then the third's",
       [] {
         player_fed_id = fed;
         game_date = saturday;
         forms::load<frmMainScreen>();
         frmPPVBooking& card = forms::load<frmPPVBooking>();
         write_slots({{2, two_worker_segment(segment_kind::match)}, {3, two_worker_segment(segment_kind::match)}});
         card.set_up_screen();
       },
       [] { forms::instance<frmPPVBooking>().cmdbook[1].click(); },
       [] { forms::instance<frmPPVBooking>().cmdbook[2].click(); }, card_rows, card_rows_on_file},
      slot);
}

// The booking sheet's Complete stores the segment and the workers' morale as
// one change; dropped, the sheet stays open on its segment and the card
// shows the slot free. The next action: Complete again while the sheet is
// open (drawing as a Complete on its own), then another slot's booking
// removed.
TEST_F(EventCardWalkTest, TheBookingSheetCompletesASegment) {
  SegmentRecord singles = two_worker_segment(segment_kind::match);
  singles.match_type = 1;
  singles.loser_ids[0] = 2;
  singles.finish = 1;
  singles.aftermath = 1;
  singles.purpose = 2;
  screen_write_walk::walk(
      {"Booking sheet: Complete, then Complete again if it is still open and the second slot's booking removed",
       [singles] {
         player_fed_id = fed;
         game_date = saturday;
         forms::load<frmMainScreen>();
         forms::load<frmPPVBooking>();
         write_slots({{2, two_worker_segment(segment_kind::match)}});
         forms::instance<frmPPVBooking>().set_up_screen();
         ppv_card = flag_true;
         match_pos = 3;
         frmBookSheet& sheet = forms::load<frmBookSheet>();
         match_rec = singles;
         sheet.section = 9;
         sheet.finished = true;
         sheet.set_up_screen();
       },
       [] { forms::instance<frmBookSheet>().cmdcomplete.click(); },
       [] {
         if (forms::is_loaded<frmBookSheet>()) {
           seed_random(119);
           forms::instance<frmBookSheet>().cmdcomplete.click();
         }
         forms::instance<frmPPVBooking>().cmdbook[1].click();
       },
       card_rows, card_rows_on_file},
      slot);
}

}  // namespace
}  // namespace test_screen_write_walk_more
