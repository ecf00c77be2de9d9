// The event card: nine slots with a dark match outside the counts, the
// announce team, the paid extras, Start, Cancel and Back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "booking/frmBookSheet.h"
#include "booking/frmPPVBooking.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "mainscreen/frmMainScreen.h"
#include "show/frmMatchOutput.h"
#include "roster/frmFeuds.h"
#include "roster/frmStables.h"
#include "simulation/day_advance.h"
#include "tests/support/card_fixture.h"
#include "tests/support/quiet_day_steps.h"


namespace test_event_card {
using namespace core;

namespace {

// Id of the player's promotion; staff 31 and 32 and worker 40 are tied to it in SetUp, while staff
// 33 works for promotion 2.
constexpr int16_t player_fed = 6;
// Both the game date and the dated event's day; Cancel is expected to move the date to the day
// after.
const Date saturday = make_date(2003, 3, 15);
// Text of the box that opening the card shows when the announcer or the colour man is missing
// after the check.
const std::string no_team_warning = "Warning: You do not have a full commentary team in place.";

SegmentRecord segment(int16_t kind) { return two_worker_segment(kind); }

// The defaults 31 and 32 are the two staff SetUp employs with the player's promotion, so Team{} is
// a full team that opening keeps. With colour_is_worker set, colour names a worker id, such as 40.
struct Team {
  int16_t announcer = 31;
  int16_t colour = 32;
  bool colour_is_worker = false;
};

// SetUp writes the game info before the promotion, staff, worker and events, then swaps in quiet
// day steps that record each show's cancelled flag. It loads the main screen last, so tests can
// see it disabled while the card is open.
class EventCardTest : public CardTest {
 protected:
  void SetUp() override {
    make_card_slot();
    restore_day_steps();
    new_game_info(player_fed, saturday);
    ASSERT_TRUE(store_game_info());
    store_fed(promotion_size::small, Team{});
    // Staff 33 belongs to promotion 2, so a team naming him has lost a member by the time the card
    // opens.
    ASSERT_TRUE(rewrite_file(staff_stem, std::vector<StaffRecord>{staff(31, player_fed), staff(32, player_fed),
                                                                   staff(33, 2)}));
    WrestlerRecord colour;
    colour.id = 40;
    colour.name = fixed_text("Colour Worker", 25);
    // The player's promotion sits only in the third employer slot, which the check on opening
    // still accepts.
    colour.employer = {2, 0, player_fed};
    ASSERT_TRUE(rewrite_file(wres_stem, std::vector<WrestlerRecord>{colour}));
    // A second event of the same promotion, dated earlier in the year; the card's title is
    // expected to name the March event.
    EventRecord old_event;
    old_event.name = fixed_text("Winter Siege", 32);
    old_event.fed_id = player_fed;
    old_event.month = 1;
    EventRecord event;
    event.name = fixed_text("Spring Reckoning", 32);
    event.fed_id = player_fed;
    event.month = 3;
    event.date = saturday;
    ASSERT_TRUE(rewrite_file(event_stem, std::vector<EventRecord>{event, old_event}));
    // Each day step sees a show and records whether it was cancelled: Cancel expects one true
    // entry, Back expects none.
    quiet_day_steps([this](bool& cancelled) {
      shows_seen_.push_back(cancelled);
      return true;
    });
    main_ = &forms::load<frmMainScreen>();
  }
  // Day steps are restored so the quiet replacement does not carry over into other tests.
  void TearDown() override {
    forms::unload_all();
    restore_day_steps();
    reset_globals();
  }

  static StaffRecord staff(int16_t id, int16_t employer) {
    StaffRecord s;
    s.id = id;
    s.name = fixed_text("Staff " + std::to_string(id), 25);
    s.employer = employer;
    return s;
  }

  // Money is set to 100'000 so the charges can be read off the stored record. For example, a $5000
  // ring leaves 95'000.
  static void store_fed(int16_t size, Team team) {
    PromotionRecord p = card_promotion(player_fed, size);
    p.initials = fixed_text("GRV", 6);
    p.money = 100'000;
    p.event_announcer = team.announcer;
    p.event_colour = team.colour;
    p.event_colour_is_wrestler = to_flag(team.colour_is_worker);
    store_with_rival(p);
  }

  // Reads the record back from file, so tests see what the card wrote, not the values stored
  // earlier.
  static PromotionRecord stored_fed() {
    read_player_fed();
    return promo_rec;
  }

  // The slots are written straight to the card file, and set_up_screen redraws the captions and
  // the Start button from them.
  void book(frmPPVBooking& card, const std::vector<std::pair<int, SegmentRecord>>& slots) {
    write_slots(slots);
    card.set_up_screen();
  }

  // Loading the form runs its opening: clearing the card file and checking the announce team.
  frmPPVBooking& open_card() { return forms::load<frmPPVBooking>(); }

  frmMainScreen* main_ = nullptr;
  std::vector<bool> shows_seen_;
};

TEST_F(EventCardTest, OpeningEmptiesNineSlotsAndNamesTheEvent) {
  // Eleven booked segments on file; opening is expected to cut the file to nine blank ones.
  ASSERT_TRUE(rewrite_file(match_stem, std::vector<SegmentRecord>(11, segment(1))));
  frmPPVBooking& card = open_card();
  EXPECT_EQ(card_file(), std::vector<SegmentRecord>(9, SegmentRecord::blank()));
  EXPECT_EQ(card.caption(), "Tarnvale : Event Booking Screen");
  EXPECT_EQ(card.lbltitle.caption(), "Event Booking Sheet For Spring Reckoning");
  EXPECT_EQ(card.lbldarkmatch.caption(), "Pre-Show Match Description");
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(card.lblsegnum[i].caption(), std::to_string(i + 1));
    EXPECT_EQ(card.lbldesc[i].caption(), "<Nothing Booked>");
    EXPECT_EQ(card.cmdbook[i].caption(), "Book");
  }
  EXPECT_FALSE(card.cmddoshow.enabled());
  // The card is modal over the main screen, which stays disabled until Back or a show ends.
  EXPECT_FALSE(main_->enabled());
  EXPECT_TRUE(dialogs_.shown().empty());
  EXPECT_EQ(open_file_count(), 0);
}

// On a day the promotion has a TV show, the first slot describes that show's main event instead of
// a pre-show match.
TEST_F(EventCardTest, AnEventOnATvDayNamesTheShowsMainEvent) {
  ASSERT_TRUE(rewrite_file(tv_stem, std::vector<TvShowRecord>{tv_show("Saturday Slam", player_fed, "Saturday")}));
  frmPPVBooking& card = open_card();
  EXPECT_EQ(card.lbldarkmatch.caption(), "Saturday Slam Main Event Match Description");
}

// Slot 1 (Book button 0) is the dark match, and the counts start at slot 2. Every row fits Start
// needing at least four matches and six segments in slots 2 to 9. For example, 4+1 plus the dark
// match stays disabled, while 4+2 enables it.
TEST_F(EventCardTest, TheDarkMatchIsLeftOutOfTheCounts) {
  struct Booking {
    const char* what;
    bool dark_match;
    int matches, others;
    bool startable;
  };
  const std::vector<Booking> bookings{
      {"three matches among six", true, 3, 3, false},
      {"a fourth match", true, 4, 3, true},
      {"four matches and one more, plus the dark match", true, 4, 1, false},
      {"four matches and two more", false, 4, 2, true},
      {"six angles and interviews", false, 0, 8, false},
  };
  for (const Booking& b : bookings) {
    frmPPVBooking& card = open_card();
    std::vector<std::pair<int, SegmentRecord>> slots;
    if (b.dark_match) slots.push_back({1, segment(segment_kind::match)});
    int slot = 2;
    for (int k = 0; k < b.matches; ++k) slots.push_back({slot++, segment(segment_kind::match)});
    for (int k = 0; k < b.others; ++k) slots.push_back({slot++, segment(segment_kind::interview)});
    book(card, slots);
    EXPECT_EQ(card.cmddoshow.enabled(), b.startable) << b.what;
    if (b.dark_match) {
      EXPECT_EQ(card.cmdbook[0].caption(), "Remove") << b.what;
    }
    // Unloading before the next row makes each row's opening clear the card again.
    forms::unload<frmPPVBooking>();
  }
}

// Rows: 33 works elsewhere and is dropped, 40 is a worker whose third slot is the player's, and 32
// taken as a worker finds no worker 32. Each dropped member is stored as 0.
TEST_F(EventCardTest, OpeningDropsWhoeverLeftTheAnnounceTeam) {
  struct Check {
    const char* what;
    Team team;
    int16_t announcer_after, colour_after;
  };
  const std::vector<Check> checks{
      {"both staff still here", {31, 32, false}, 31, 32},
      {"the announcer left", {33, 32, false}, 0, 32},
      {"the colour man left", {31, 33, false}, 31, 0},
      {"a worker in his third slot stays", {31, 40, true}, 31, 40},
      {"a staff id taken as a worker's", {31, 32, true}, 31, 0},
      {"nobody appointed", {0, 0, false}, 0, 0},
  };
  for (const Check& c : checks) {
    store_fed(promotion_size::small, c.team);
    const std::size_t boxes = dialogs_.shown().size();
    const bool full = c.announcer_after != 0 && c.colour_after != 0;
    // The warning appears only when either member ends at 0, so an answer is queued only then.
    if (!full) dialogs_.answer_next(forms::Answer::ok);
    open_card();
    EXPECT_EQ(stored_fed().event_announcer, c.announcer_after) << c.what;
    EXPECT_EQ(stored_fed().event_colour, c.colour_after) << c.what;
    ASSERT_EQ(dialogs_.shown().size(), boxes + (full ? 0 : 1)) << c.what;
    if (!full) {
      EXPECT_EQ(dialogs_.shown().back().text, no_team_warning);
      EXPECT_EQ(dialogs_.shown().back().title, "Warning");
      EXPECT_EQ(dialogs_.shown().back().icon, forms::Icon::critical);
    }
    forms::unload<frmPPVBooking>();
  }
}

TEST_F(EventCardTest, TheExtrasOnOfferGoBySize) {
  struct Offer {
    int16_t size;
    std::size_t count;
    const char* first;
  };
  // Sizes 1 to 6 offer 5, 4, 4, 3, 2 and 2 extras, each list headed by "None", which is selected
  // and costs $0.
  for (const Offer& o : {Offer{1, 5, "World Famous Rock Band To Play"}, Offer{2, 4, "Top National Band To Play"},
                         Offer{3, 4, "Have Special On-Screen Graphics"}, Offer{4, 3, "Well-Known Band To Play"},
                         Offer{5, 2, "Local Band To Play"}, Offer{6, 2, "Local College Band To Play"}}) {
    store_fed(o.size, Team{});
    frmPPVBooking& card = open_card();
    ASSERT_EQ(card.cmbspecial.list_count(), static_cast<int>(o.count) + 1) << o.size;
    EXPECT_EQ(card.cmbspecial.list(0), "None");
    EXPECT_EQ(card.cmbspecial.list(1), o.first);
    EXPECT_EQ(card.cmbspecial.text(), "None");
    EXPECT_EQ(card.lblcost.caption(), "Cost : $0");
    forms::unload<frmPPVBooking>();
  }
  EXPECT_EQ(extra_cost("'Theme' The Entire Event"), 3'000'000);
  EXPECT_EQ(extra_cost("Something Else"), 0);
  EXPECT_EQ(extra_bonus("Local College Band To Play"), 0);
}

TEST_F(EventCardTest, StartPaysForTheExtraAndAddsItsBonus) {
  // A full team with a worker as colour man, so Start asks only "Sure?".
  store_fed(promotion_size::backyard, Team{31, 40, true});
  frmPPVBooking& card = open_card();
  book(card, {{2, segment(1)}, {3, segment(1)}, {4, segment(1)}, {5, segment(1)}, {6, segment(2)}, {7, segment(3)}});
  card.cmbspecial.set_text("Hire A Better Ring");
  EXPECT_EQ(card.lblcost.caption(), "Cost : $5000");

  show_rating = 4;
  // The same seed is set before Start and again after it, so random_number(30) repeats the draw
  // the start added as its bonus.
  seed_random(11);
  dialogs_.answer_next(forms::Answer::yes);
  card.cmddoshow.click();
  seed_random(11);
  const int bonus = random_number(30);
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].title, "Sure?");
  EXPECT_EQ(stored_fed().money, 95'000);
  // The show has run its first segment, whose workers are not on file: it
  // rates 0. A Backyard promotion expects no talent, but its colour worker
  // does not speak on air: 100 off.
  EXPECT_EQ(show_rating, 4 + bonus - 100);
  EXPECT_EQ(show_announcer, 31);
  EXPECT_EQ(show_colour, 40);
  EXPECT_EQ(show_colour_is_wrestler, flag_true);
  EXPECT_FALSE(forms::is_loaded<frmPPVBooking>());
  ASSERT_TRUE(forms::is_loaded<frmMatchOutput>());
  EXPECT_TRUE(forms::instance<frmMatchOutput>().engine.ppv);
  // Only slots 2 to 7 are booked, and the show screen is expected to have started at slot 2.
  EXPECT_EQ(match_pos, 2);
  EXPECT_FALSE(main_->enabled()) << "the show runs over the main screen";
}

TEST_F(EventCardTest, StartWithoutAFullTeamAsksFirstAndTheExtraIsPaidWhateverTheMoney) {
  // Colour man 0 makes opening show the team warning, answered by the queued OK.
  store_fed(promotion_size::global, Team{31, 0, false});
  dialogs_.answer_next(forms::Answer::ok);
  frmPPVBooking& card = open_card();
  book(card, {{2, segment(1)}, {3, segment(1)}, {4, segment(1)}, {5, segment(1)}, {6, segment(2)}, {7, segment(3)}});
  card.cmbspecial.set_text("World Famous Rock Band To Play");

  // Answering No to "Continue?" stops the start before any charge, and the card stays open.
  dialogs_.answer_next(forms::Answer::no);
  card.cmddoshow.click();
  EXPECT_EQ(dialogs_.shown().back().text, "Are you sure you wish to continue without a full commentary team?");
  EXPECT_EQ(dialogs_.shown().back().title, "Continue?");
  EXPECT_EQ(stored_fed().money, 100'000);
  EXPECT_TRUE(forms::is_loaded<frmPPVBooking>());

  // One Yes answers "Continue?" and the other answers "Sure?". The $4'000'000 band is charged
  // although only 100'000 is held, so money goes negative.
  dialogs_.answer_next(forms::Answer::yes).answer_next(forms::Answer::yes);
  card.cmddoshow.click();
  EXPECT_EQ(stored_fed().money, 100'000 - 4'000'000);
}

TEST_F(EventCardTest, CancelChargesNothingAndAdvancesTheDay) {
  store_fed(promotion_size::backyard, Team{});
  frmPPVBooking& card = open_card();
  card.cmbspecial.set_text("Hire A Better Ring");
  dialogs_.answer_next(forms::Answer::yes);
  card.cmdcancel.click();
  EXPECT_EQ(dialogs_.shown().back().title, "Cancel?");
  EXPECT_EQ(dialogs_.shown().back().icon, forms::Icon::critical);
  // Cancel runs the day steps with the show flagged cancelled and moves the date one day, without
  // charging the extra chosen.
  EXPECT_EQ(shows_seen_, std::vector<bool>{true});
  EXPECT_EQ(game_date, saturday + 1);
  EXPECT_EQ(stored_fed().money, 100'000);
  EXPECT_FALSE(forms::is_loaded<frmPPVBooking>());
}

TEST_F(EventCardTest, BookRemoveAndBack) {
  frmPPVBooking& card = open_card();
  // Book on an empty slot records the slot and the event flag, then hides the card behind the
  // booking sheet.
  card.cmdbook[0].click();
  EXPECT_EQ(match_pos, 1);
  EXPECT_EQ(ppv_card, flag_true);
  EXPECT_TRUE(forms::is_loaded<frmBookSheet>());
  EXPECT_FALSE(card.visible());
  forms::unload<frmBookSheet>();
  card.show();

  book(card, {{3, segment(1)}});
  // On a booked slot the button removes it after asking. No keeps the match, and Yes blanks the
  // slot and its caption.
  dialogs_.answer_next(forms::Answer::no);
  card.cmdbook[2].click();
  EXPECT_EQ(card_file()[2].segment_type, segment_kind::match);
  dialogs_.answer_next(forms::Answer::yes);
  card.cmdbook[2].click();
  EXPECT_EQ(card_file()[2], SegmentRecord::blank());
  EXPECT_EQ(card.lbldesc[2].caption(), "<Nothing Booked>");

  dialogs_.answer_next(forms::Answer::yes);
  // Back asks "Confirm", then closes the card and enables the main screen without running a show
  // or moving the date.
  card.cmdback.click();
  EXPECT_EQ(dialogs_.shown().back().title, "Confirm");
  EXPECT_FALSE(forms::is_loaded<frmPPVBooking>());
  EXPECT_TRUE(main_->enabled());
  EXPECT_EQ(game_date, saturday);
  EXPECT_TRUE(shows_seen_.empty());
}

TEST_F(EventCardTest, AMissingLogoIsSkipped) {
  PromotionRecord fed = stored_fed();
  // The logo named cannot be found, so the image stays hidden and the split box is expected at
  // left 6480.
  fed.logo = fixed_text("../secret.jpg", 20);
  ASSERT_TRUE(rewrite_file(promo_stem, std::vector<PromotionRecord>{fed}));
  frmPPVBooking& card = open_card();
  EXPECT_FALSE(card.imglogo.visible());
  EXPECT_EQ(card.cmbsplit.left(), 6480);
}

// The feuds and the stables take the card's place and give it back on Back.
template <class Screen>
void opens_in_place_of_the_card(frmPPVBooking& card, forms::CommandButton& button) {
  button.click();
  ASSERT_TRUE(forms::is_loaded<Screen>());
  // opened_from 2 is the value the screen is expected to hold when opened from the event card;
  // Back then shows the card again.
  EXPECT_EQ(opened_from, 2);
  EXPECT_FALSE(card.visible());
  forms::instance<Screen>().cmdback.click();
  EXPECT_FALSE(forms::is_loaded<Screen>());
  ASSERT_TRUE(forms::is_loaded<frmPPVBooking>());
  EXPECT_TRUE(card.visible());
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(EventCardTest, FeudsAndStablesOpenInPlaceOfTheCard) {
  frmPPVBooking& card = open_card();
  opens_in_place_of_the_card<frmFeuds>(card, card.cmdfeuds);
  opens_in_place_of_the_card<frmStables>(card, card.cmdstables);
}

}  // namespace
}  // namespace test_event_card
