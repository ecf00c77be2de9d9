// The TV card: its slots in "match.dat", the time-slot rules, Start, Remove,
// Cancel and Back, and the way Next Day opens the two cards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "booking/frmBookSheet.h"
#include "booking/frmBooking.h"
#include "booking/frmPPVBooking.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "mainscreen/frmMainScreen.h"
#include "roster/frmFeuds.h"
#include "roster/frmStables.h"
#include "simulation/day_advance.h"
#include "tests/support/card_fixture.h"
#include "tests/support/quiet_day_steps.h"


namespace test_tv_card {
using namespace core;

namespace {

// Drives the television booking screen through the card fixture. Each test writes save-slot
// records for the game info, the promotion, the TV schedule and the workers, loads the booking
// form over the main screen, and checks its captions, enabled states and what it leaves in the
// card file. quiet_day_steps records each show the day advance runs, with its cancelled flag, in
// shows_seen_, so Back and Cancel can be told apart by whether a show ran. Dialog answers are
// queued on dialogs_ before each click. TearDown unloads every form and restores the day steps and
// globals, so no test's state reaches the next.
constexpr int16_t player_fed = 6;
// The game date for every test. store_show puts the player's show on Wednesday, so Next Day on
// this date opens the TV card unless an event is stored for the same date.
const Date wednesday = make_date(2003, 3, 12);

// A worker of the player's promotion with the given first card position and status, the status
// fitted to the record's three-character field; the auto-booker cases turn on exactly these two
// fields.
WrestlerRecord worker(int16_t id, int16_t position, const std::string& status = "Nor") {
  WrestlerRecord w = card_worker(id, player_fed);
  w.position[0] = position;
  w.status = fixed_text(status, 3);
  return w;
}

// A two-worker segment of the given kind with a 30-character title; a title such as "Crown" shows
// up as the row's tool tip, e.g. "Crown Title Match!" for a match.
SegmentRecord segment(int16_t kind, const std::string& title = "None") {
  SegmentRecord s = two_worker_segment(kind);
  s.title_name = fixed_text(title, 30);
  return s;
}

// Loads the booking form fresh in each test, over a main screen whose enabled state the tests
// check as the card opens and closes.
class TvCardTest : public CardTest {
 protected:
  void SetUp() override {
    make_card_slot();
    restore_day_steps();
    // A fixed seed makes any random draw during loading or day advance repeat from run to run.
    seed_random(3);
    new_game_info(player_fed, wednesday).difficulty = 2;
    ASSERT_TRUE(store_game_info());
    store_fed("None", {"None", "None", "None", "None"});
    store_show("P");
    // Workers 1 and 2 are the names the booked rows show, e.g. "Worker 1 over Worker 2".
    ASSERT_TRUE(rewrite_file(wres_stem, std::vector<WrestlerRecord>{worker(1, 3), worker(2, 2)}));
    // The step records only whether the show was cancelled and returns true, so Cancel can be
    // checked without running a real show.
    quiet_day_steps([this](bool& cancelled) {
      shows_seen_.push_back(cancelled);
      return true;
    });
    // The main screen is loaded last; opening the card disables it, and Back or Cancel enables it
    // again.
    main_ = &forms::load<frmMainScreen>();
  }
  void TearDown() override {
    forms::unload_all();
    restore_day_steps();
    reset_globals();
  }

  // Each of the four split names is either a name or "None"; only real names reach the split list,
  // after "All".
  void store_fed(const std::string& logo, const std::vector<std::string>& splits) {
    PromotionRecord p = card_promotion(player_fed, 4, splits);
    p.initials = fixed_text("GRV", 6);
    p.logo = fixed_text(logo, 20);
    store_with_rival(p);
  }

  // The rival's show comes first in tv.dat, in slot G, and the player's Wednesday show second, in
  // the slot letter under test.
  void store_show(const std::string& letter) {
    TvShowRecord other = tv_show("Rival Hour", 2, "Wednesday");
    other.slot = "G";
    TvShowRecord mine = tv_show("Midweek Mayhem", player_fed, "Wednesday");
    mine.slot = fixed_text(letter, 1);
    ASSERT_TRUE(rewrite_file(tv_stem, std::vector<TvShowRecord>{other, mine}));
  }

  // Books the slots as the booking sheet stores them, then redraws the card.
  void book(frmBooking& card, const std::vector<std::pair<int, SegmentRecord>>& slots) {
    // Slot numbers are 1-based rows: slot 2 lands in card_file()[1].
    write_slots(slots);
    card.set_up_screen();
  }

  // Loops unload the form before opening it again, so each load reads the files as just rewritten.
  frmBooking& open_card() { return forms::load<frmBooking>(); }

  frmMainScreen* main_ = nullptr;
  std::vector<bool> shows_seen_;
};

TEST_F(TvCardTest, OpeningEmptiesTheCardIntoElevenBlankSlots) {
  // Twenty leftover match records prove that opening cuts the file back to eleven blank slots, not
  // that it only blanks the first eleven.
  ASSERT_TRUE(rewrite_file(match_stem, std::vector<SegmentRecord>(20, segment(segment_kind::match, "Gold"))));
  frmBooking& card = open_card();
  EXPECT_EQ(card_file(), std::vector<SegmentRecord>(11, SegmentRecord::blank()));
  EXPECT_EQ(card.caption(), "Tarnvale : Television Booking Screen");
  EXPECT_EQ(card.lbltitle.caption(), "Television Booking Sheet For Midweek Mayhem");
  EXPECT_FALSE(main_->enabled());
  EXPECT_TRUE(card.visible());
  EXPECT_EQ(card.lbldescnum[0].caption(), "Opening Credits");
  for (int row = 1; row <= 11; ++row) {
    EXPECT_EQ(card.lblsegnum[row].caption(), std::to_string(row));
    EXPECT_EQ(card.lbldescnum[row].caption(), "<Nothing Booked>");
    EXPECT_EQ(card.cmdbook[row].caption(), "Book");
    EXPECT_TRUE(card.cmdbook[row].enabled());
  }
  EXPECT_FALSE(card.cmddoshow.enabled());
  // Opening the card leaves no file handle open.
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(TvCardTest, TheTimeSlotSetsTheMinimumsAndTheRowsOnOffer) {
  struct Slot {
    const char* letter;
    int matches, segments, first_unavailable;
  };
  // first_unavailable is the first row not on offer. For "E", rows 1 to 8 can be booked and rows 9
  // to 11 are shown as "-" with "Not Available In This TV Time Slot".
  for (const Slot& s : {Slot{"E", 3, 7, 9}, Slot{"P", 4, 8, 12}, Slot{"L", 3, 6, 7}, Slot{"G", 2, 5, 6}}) {
    store_show(s.letter);
    frmBooking& card = open_card();
    EXPECT_EQ(card.lblwarn.caption(), "Warning : You must have a minimum of " + std::to_string(s.matches) +
                                          " matches, and a minimum of " + std::to_string(s.segments) +
                                          " segments overall.")
        << s.letter;
    for (int row = 1; row <= 11; ++row) {
      const bool offered = row < s.first_unavailable;
      EXPECT_EQ(card.cmdbook[row].enabled(), offered) << s.letter << row;
      EXPECT_EQ(card.lbldescnum[row].caption() == "Not Available In This TV Time Slot", !offered) << s.letter << row;
      EXPECT_EQ(card.lblsegnum[row].caption() == "-", !offered) << s.letter << row;
      // Rows on offer keep the default back color -1; the rest get a fixed color.
      EXPECT_EQ(card.lbldescnum[row].back_color(), offered ? -1 : 0x808080) << s.letter << row;
      EXPECT_EQ(card.lblsegnum[row].back_color(), offered ? -1 : 0x808080) << s.letter << row;
    }
    forms::unload<frmBooking>();
  }
}

TEST_F(TvCardTest, StartNeedsTheMinimumMatchesAndSegments) {
  struct Booking {
    const char* letter;
    int matches, others;
    bool startable;
  };
  // In slot G, 2 matches and 5 segments overall are needed: 1+4 fails for want of matches, 2+2
  // fails for want of segments, and 5+0 passes, because matches count toward the segment total.
  const std::vector<Booking> bookings{
      {"G", 1, 4, false}, {"G", 2, 2, false}, {"G", 2, 3, true},  {"G", 5, 0, true},
      {"E", 0, 7, false}, {"E", 3, 4, true},  {"P", 4, 3, false}, {"P", 4, 4, true},
  };
  for (const Booking& b : bookings) {
    store_show(b.letter);
    frmBooking& card = open_card();
    std::vector<std::pair<int, SegmentRecord>> slots;
    int slot = 1;
    for (int k = 0; k < b.matches; ++k) slots.push_back({slot++, segment(segment_kind::match)});
    for (int k = 0; k < b.others; ++k) {
      // Non-match segments alternate between interview and angle; only the count matters to Start.
      slots.push_back({slot++, segment(k % 2 ? segment_kind::angle : segment_kind::interview)});
    }
    book(card, slots);
    EXPECT_EQ(card.cmddoshow.enabled(), b.startable) << b.letter << " " << b.matches << "+" << b.others;
    forms::unload<frmBooking>();
  }
}

TEST_F(TvCardTest, BookedRowsShowTheirSummaryAndTitle) {
  ASSERT_TRUE(rewrite_file(wres_stem, std::vector<WrestlerRecord>{worker(1, 3), worker(2, 2)}));
  frmBooking& card = open_card();
  SegmentRecord interview = segment(segment_kind::interview, "Crown");
  // Clearing the second participant leaves a one-worker interview, which gives "Interview with
  // Worker 1".
  interview.participants[1] = 0;
  book(card, {{2, segment(segment_kind::match, "Crown")}, {3, interview}});
  EXPECT_EQ(card.lbldescnum[2].caption(), "Worker 1 over Worker 2");
  EXPECT_EQ(card.lbldescnum[2].tool_tip(), "Crown Title Match!");
  EXPECT_EQ(card.cmdbook[2].caption(), "Remove");
  EXPECT_EQ(card.lbldescnum[3].caption(), "Interview with Worker 1");
  EXPECT_EQ(card.lbldescnum[3].tool_tip(), "Crown Title Segment!");
  // An unbooked row has an empty tool tip.
  EXPECT_EQ(card.lbldescnum[1].tool_tip(), "");
}

TEST_F(TvCardTest, RemoveAsksAndEmptiesTheSlot) {
  store_show("G");
  frmBooking& card = open_card();
  // Two matches and three other segments meet slot G's minimums, so Start is enabled before
  // anything is removed.
  book(card, {{1, segment(segment_kind::match)}, {2, segment(segment_kind::match)}, {3, segment(2)},
              {4, segment(3)}, {5, segment(2)}});
  ASSERT_TRUE(card.cmddoshow.enabled());

  // Answering No keeps the booking both on screen and in the file.
  dialogs_.answer_next(forms::Answer::no);
  card.cmdbook[2].click();
  EXPECT_EQ(card.cmdbook[2].caption(), "Remove");
  EXPECT_EQ(card_file()[1].segment_type, segment_kind::match);

  dialogs_.answer_next(forms::Answer::yes);
  card.cmdbook[2].click();
  // Both clicks asked, so the second box is the one checked.
  ASSERT_EQ(dialogs_.shown().size(), 2u);
  EXPECT_EQ(dialogs_.shown()[1].text, "Are you sure you wish to remove this booking?");
  EXPECT_EQ(dialogs_.shown()[1].title, "Remove?");
  EXPECT_EQ(card.lbldescnum[2].caption(), "<Nothing Booked>");
  EXPECT_EQ(card.cmdbook[2].caption(), "Book");
  // The slot is blanked in place; the file keeps all 11 records.
  EXPECT_EQ(card_file()[1], SegmentRecord::blank());
  EXPECT_EQ(card_file().size(), 11u);
  // Removing one of the two matches drops below slot G's minimum, so Start is disabled again.
  EXPECT_FALSE(card.cmddoshow.enabled());
}

TEST_F(TvCardTest, BookOpensTheSheetOnTheSlotOfTheTvCard) {
  frmBooking& card = open_card();
  // ppv_card is set beforehand so the test shows that Book on the TV card resets it.
  ppv_card = flag_true;
  card.cmdbook[7].click();
  // The sheet is told which row it books through match_pos, which takes the clicked row number.
  EXPECT_EQ(match_pos, 7);
  EXPECT_EQ(ppv_card, flag_false);
  EXPECT_TRUE(forms::is_loaded<frmBookSheet>());
  EXPECT_FALSE(card.visible());
  EXPECT_TRUE(dialogs_.shown().empty());
}

TEST_F(TvCardTest, TheAutoBookerNeedsSomeoneFromMainEventToOpener) {
  struct Roster {
    const char* what;
    std::vector<WrestlerRecord> workers;
    bool offered;
  };
  // A main-event worker employed by promotion 2 rather than the player's.
  WrestlerRecord elsewhere = worker(9, 1);
  elsewhere.employer[0] = 2;
  // A roster offers the auto-booker when it has a usable worker at positions 0 to 5. Position 6
  // alone, or with 7, 25 and 50, does not, nor does an injured position-1 worker or one who works
  // elsewhere.
  const std::vector<Roster> rosters{
      {"a midcarder", {worker(1, 6), worker(2, 3)}, true},
      {"an opener", {worker(1, 5)}, true},
      {"a worker without a card position", {worker(1, 0)}, true},
      {"jobbers, development, non-wrestlers and managers", {worker(1, 6), worker(2, 7), worker(3, 25), worker(4, 50)},
       false},
      {"the main eventer is injured", {worker(1, 1, "Inj"), worker(2, 6)}, false},
      {"the main eventer works elsewhere", {elsewhere}, false},
  };
  for (const Roster& r : rosters) {
    ASSERT_TRUE(rewrite_file(wres_stem, r.workers));
    frmBooking& card = open_card();
    EXPECT_EQ(card.cmdauto.enabled(), r.offered) << r.what;
    forms::unload<frmBooking>();
  }
}

TEST_F(TvCardTest, TheSplitListOffersThePromotionsSplits) {
  frmBooking& plain = open_card();
  // With no splits the list holds only "All" and is disabled.
  EXPECT_EQ(plain.cmbsplit.list_count(), 1);
  EXPECT_EQ(plain.cmbsplit.text(), "All");
  EXPECT_FALSE(plain.cmbsplit.enabled());
  forms::unload<frmBooking>();

  store_fed("None", {"Crimson", "None", "Azure", "None"});
  frmBooking& split = open_card();
  // The "None" entries are skipped and the named splits keep their order after "All".
  ASSERT_EQ(split.cmbsplit.list_count(), 3);
  EXPECT_EQ(split.cmbsplit.list(1), "Crimson");
  EXPECT_EQ(split.cmbsplit.list(2), "Azure");
  EXPECT_EQ(split.cmbsplit.text(), "All");
  EXPECT_TRUE(split.cmbsplit.enabled());
}

TEST_F(TvCardTest, AMissingLogoIsSkipped) {
  // A logo file that does not exist hides the image and leaves the title at its left edge.
  store_fed("ghost.jpg", {"None", "None", "None", "None"});
  frmBooking& missing = open_card();
  EXPECT_FALSE(missing.imglogo.visible());
  EXPECT_EQ(missing.lbltitle.left(), 240);
  forms::unload<frmBooking>();

  // The file name differs in case from the stored logo name and is still found.
  game_.make_file("logos/Grove.JPG");
  store_fed("grove.jpg", {"None", "None", "None", "None"});
  frmBooking& found = open_card();
  EXPECT_TRUE(found.imglogo.visible());
  // With a logo shown, the title, split label and split list shift right to make room for it.
  EXPECT_EQ(found.lbltitle.left(), 1320);
  EXPECT_EQ(found.lbltitle.width(), 10455);
  EXPECT_EQ(found.lblsplit.left(), 1320);
  EXPECT_EQ(found.cmbsplit.left(), 7560);
}

TEST_F(TvCardTest, BackLeavesTheDayAndTheCardFileAlone) {
  frmBooking& card = open_card();
  book(card, {{1, segment(segment_kind::match)}});
  // No keeps the card open.
  dialogs_.answer_next(forms::Answer::no);
  card.cmdback.click();
  EXPECT_TRUE(forms::is_loaded<frmBooking>());

  dialogs_.answer_next(forms::Answer::yes);
  card.cmdback.click();
  EXPECT_EQ(dialogs_.shown().back().title, "Confirm");
  EXPECT_EQ(dialogs_.shown().back().icon, forms::Icon::critical);
  EXPECT_FALSE(forms::is_loaded<frmBooking>());
  EXPECT_TRUE(main_->enabled());
  // Back neither moves the date nor runs a show, and it leaves the booked match in the card file.
  EXPECT_EQ(game_date, wednesday);
  EXPECT_TRUE(shows_seen_.empty());
  EXPECT_EQ(card_file()[0].segment_type, segment_kind::match);

  // The next Next Day on the same day opens the card afresh.
  main_->cmdnext.click();
  ASSERT_TRUE(forms::is_loaded<frmBooking>());
  // The card opened again is blanked like any fresh card.
  EXPECT_EQ(card_file(), std::vector<SegmentRecord>(11, SegmentRecord::blank()));
}

TEST_F(TvCardTest, CancelAdvancesTheDayWithTheShowCancelled) {
  frmBooking& card = open_card();
  // Slot 4 is card_file()[3].
  book(card, {{4, segment(segment_kind::match)}});
  dialogs_.answer_next(forms::Answer::no);
  card.cmdcancel.click();
  EXPECT_TRUE(shows_seen_.empty());

  dialogs_.answer_next(forms::Answer::yes);
  card.cmdcancel.click();
  EXPECT_EQ(dialogs_.shown().back().text, "Are You Sure You Wish To Cancel The Show?");
  EXPECT_EQ(dialogs_.shown().back().title, "Cancel?");
  // Yes runs exactly one show, marked cancelled, and the day advances by one.
  EXPECT_EQ(shows_seen_, std::vector<bool>{true});
  EXPECT_EQ(game_date, wednesday + 1);
  EXPECT_FALSE(forms::is_loaded<frmBooking>());
  EXPECT_TRUE(main_->enabled());
  // Cancel leaves the booked card file as it was.
  EXPECT_EQ(card_file()[3].segment_type, segment_kind::match);
}

TEST_F(TvCardTest, StartAsksFirst) {
  store_show("G");
  frmBooking& card = open_card();
  // Five segments meeting slot G's minimums, so Start is enabled and clicking it shows the
  // confirmation box.
  book(card, {{1, segment(1)}, {2, segment(1)}, {3, segment(2)}, {4, segment(2)}, {5, segment(3)}});
  dialogs_.answer_next(forms::Answer::no);
  card.cmddoshow.click();
  EXPECT_EQ(dialogs_.shown().back().text, "Are you sure you wish to start this show?");
  EXPECT_EQ(dialogs_.shown().back().title, "Sure?");
  EXPECT_TRUE(forms::is_loaded<frmBooking>());
  // After No the card stays open and the main screen stays disabled.
  EXPECT_FALSE(main_->enabled());
}

TEST_F(TvCardTest, NextDayOpensTheEventCardOnAnEventDayAndTheTvCardOnATvDay) {
  // Wednesday with no event opens the TV card without moving the date.
  main_->cmdnext.click();
  EXPECT_TRUE(forms::is_loaded<frmBooking>());
  EXPECT_FALSE(forms::is_loaded<frmPPVBooking>());
  EXPECT_EQ(game_date, wednesday);
  forms::unload<frmBooking>();

  // An event of the player's promotion on the same date turns the day into an event day.
  EventRecord e;
  e.name = fixed_text("Spring Reckoning", 32);
  e.fed_id = player_fed;
  e.month = 3;
  e.date = wednesday;
  ASSERT_TRUE(rewrite_file(event_stem, std::vector<EventRecord>{e}));
  // The commentary warning is answered before the event card opens.
  dialogs_.answer_next(forms::Answer::ok);
  main_->set_enabled(true);
  main_->cmdnext.click();
  EXPECT_EQ(dialogs_.shown().back().text, "Warning: You do not have a full commentary team in place.");
  EXPECT_TRUE(forms::is_loaded<frmPPVBooking>());
  EXPECT_FALSE(forms::is_loaded<frmBooking>());
  EXPECT_EQ(game_date, wednesday);
}

// The feuds and the stables take the card's place and give it back on Back.
template <class Screen>
void opens_in_place_of_the_card(frmBooking& card, forms::CommandButton& button) {
  // The card's own buttons open these screens, with opened_from set to 1 as the way back; each
  // screen's Back must show the card again and leave no file open.
  button.click();
  ASSERT_TRUE(forms::is_loaded<Screen>());
  EXPECT_EQ(opened_from, 1);
  EXPECT_FALSE(card.visible());
  forms::instance<Screen>().cmdback.click();
  EXPECT_FALSE(forms::is_loaded<Screen>());
  ASSERT_TRUE(forms::is_loaded<frmBooking>());
  EXPECT_TRUE(card.visible());
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(TvCardTest, FeudsAndStablesOpenInPlaceOfTheCard) {
  frmBooking& card = open_card();
  // Each screen is opened and closed in turn over the same card instance.
  opens_in_place_of_the_card<frmFeuds>(card, card.cmdfeuds);
  opens_in_place_of_the_card<frmStables>(card, card.cmdstables);
}

}  // namespace
}  // namespace test_tv_card
