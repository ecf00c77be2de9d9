// The television office: the week's schedule of the player's shows, the next
// show to air, a clicked show's details, the promo-tape button's refusals,
// Maelis's advice on a show, and Back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/frmPromoTape.h"
#include "business/frmTelevision.h"
#include "business/frmTvOffer.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "mainscreen/frmMainScreen.h"
#include "tests/support/television_fixture.h"

namespace test_television {
using namespace core;
using namespace television_fixture;

namespace {

// A rival's Monday show, own shows on Monday, Wednesday (two) and Thursday.
std::vector<TvShowRecord> week() {
  // Monday Mayhem carries this week's fullest record. Ids 71 and 1 become the names the Monday row
  // expects. colour_is_wrestler is set, so colour id 1 is looked up as a worker, "Cole Ramsey".
  // Ratings are held in hundredths, so 300 shows as "3.00" and 350 as "3.50".
  TvShowRecord monday = office_show("Monday Mayhem", player, "Monday");
  monday.announcer = 71;
  monday.colour = 1;
  monday.colour_is_wrestler = flag_true;
  monday.best_rating = 350;
  monday.worst_rating = 200;
  monday.last_rating = 300;
  // This is the earlier of the two Wednesday records. The Wednesday row shows only the later one,
  // so this name never appears on the schedule, though the record still counts toward
  // number_of_shows.
  TvShowRecord early_wednesday = office_show("Hump Day Heat", player, "Wednesday");
  early_wednesday.announcer = 72;
  TvShowRecord thursday = office_show("Thursday Thunder", player, "Thursday");
  // When clicked, slot "L" shows as "Late Evening" and weeks_left 0 shows as " 0 weeks".
  thursday.slot = "L";
  thursday.weeks_left = 0;
  TvShowRecord late_wednesday = office_show("Midweek Melee", player, "Wednesday");
  late_wednesday.announcer = 72;
  late_wednesday.colour = 71;
  late_wednesday.last_rating = 123;
  // Record order matters because tv_pos is the 1-based position in this list: Rival Hour 1, Monday
  // Mayhem 2, Hump Day Heat 3, Thursday Thunder 4, Midweek Melee 5.
  return {office_show("Rival Hour", rival, "Monday"), monday, early_wednesday, thursday, late_wednesday};
}

TEST_F(TelevisionTest, OpensFromTheMainScreenWithTheWeeksScheduleAndBackShowsTheMainScreenAgain) {
  frmTelevision& office = open_office(week());
  EXPECT_EQ(office.caption(), "Tarnvale : Television");
  EXPECT_TRUE(office.visible());
  EXPECT_FALSE(main_->visible());
  EXPECT_EQ(office.lbltitle.caption(), "TVW Television Schedule");
  EXPECT_EQ(office.number_of_shows, 4) << "both Wednesday shows count, the rival's does not";

  struct Row {
    const char* show;
    const char* announcer;
    const char* colour;
    const char* last;
  };
  // There is one row per weekday, Monday at index 0 to Sunday at 6. Days without a player show
  // stay hidden. Thursday Thunder keeps the fixture's announcer and colour, which the office shows
  // as "None", and its unset rating shows as "0.00".
  const Row rows[7] = {{"Monday Mayhem", "Dale Corbin", "Cole Ramsey", "3.00"},
                       {nullptr, nullptr, nullptr, nullptr},
                       {"Midweek Melee", "Rita Vance", "Dale Corbin", "1.23"},
                       {"Thursday Thunder", "None", "None", "0.00"},
                       {nullptr, nullptr, nullptr, nullptr},
                       {nullptr, nullptr, nullptr, nullptr},
                       {nullptr, nullptr, nullptr, nullptr}};
  // All four controls of a row share the row's visibility, so a row shown only in part fails here.
  for (int i = 0; i < 7; ++i) {
    const bool shown = rows[i].show != nullptr;
    EXPECT_EQ(office.cmdshow[i].visible(), shown) << i;
    EXPECT_EQ(office.txtannouncer[i].visible(), shown) << i;
    EXPECT_EQ(office.txtcolour[i].visible(), shown) << i;
    EXPECT_EQ(office.txtprev[i].visible(), shown) << i;
    if (!shown) continue;
    EXPECT_EQ(office.cmdshow[i].caption(), rows[i].show);
    EXPECT_EQ(office.txtannouncer[i].caption(), rows[i].announcer) << rows[i].show;
    EXPECT_EQ(office.txtcolour[i].caption(), rows[i].colour) << rows[i].show;
    EXPECT_EQ(office.txtprev[i].caption(), rows[i].last) << rows[i].show;
  }
  // Nothing is selected yet.
  for (const forms::Control* c : std::initializer_list<const forms::Control*>{
           &office.lblshowname, &office.txthighest, &office.txtnetwork, &office.cmdchangea, &office.cmdchangec,
           &office.cmdname, &office.cmdnegotiate, &office.cmdmaelis, &office.cmdrivals}) {
    EXPECT_FALSE(c->visible()) << c->name();
  }
  for (const forms::Control* c : std::initializer_list<const forms::Control*>{
           &office.cmdranking, &office.cmdshows, &office.cmdnetworks, &office.cmdpromo, &office.cmdback}) {
    EXPECT_TRUE(c->visible()) << c->name();
  }
  EXPECT_EQ(office.cmdpromo.caption(), "Send Out Promo Tapes");
  EXPECT_EQ(open_file_count(), 1) << "the office keeps tv.dat open";

  // Back unloads the office rather than hiding it, and closes tv.dat, so no file stays open.
  office.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmTelevision>());
  EXPECT_TRUE(main_->visible());
  EXPECT_EQ(open_file_count(), 0);
}

// A day name that matches none of the seven falls to row 0, the Monday row, and still counts as
// one of the player's shows.
TEST_F(TelevisionTest, AShowOnADayOfNoNameStandsInTheMondayRow) {
  frmTelevision& office = open_office({office_show("Any Day Now", player, "Someday")});
  EXPECT_TRUE(office.cmdshow[0].visible());
  EXPECT_EQ(office.cmdshow[0].caption(), "Any Day Now");
  EXPECT_EQ(office.number_of_shows, 1);
}

TEST_F(TelevisionTest, TheNextShowIsTodaysOrTheFirstFollowingDaysAndWrapsToMonday) {
  struct Case {
    Date today;
    const char* next;
  };
  // Friday and Sunday have no player show, so the search runs forward and wraps to Monday. On
  // Thursday, today's show counts. On Tuesday the next day with shows is Wednesday, where the
  // later record wins.
  for (const Case& c : {Case{make_date(2003, 6, 27), "Monday Mayhem"},     // Friday
                        Case{make_date(2003, 6, 26), "Thursday Thunder"},  // Thursday
                        Case{make_date(2003, 6, 29), "Monday Mayhem"},     // Sunday
                        Case{make_date(2003, 6, 24), "Midweek Melee"}}) {  // Tuesday: the later Wednesday show
    frmTelevision& office = open_office(week());
    game_date = c.today;  // the main screen took the date of the game on loading
    // game_date changes after the form has loaded, so set_up_screen is called again to recompute
    // the next show from the new date.
    office.set_up_screen();
    EXPECT_TRUE(office.txtnext.visible());
    EXPECT_TRUE(office.lblnext.visible());
    EXPECT_EQ(office.txtnext.caption(), c.next) << format_date(c.today, "dddd");
    // Each case closes the office so the next open_office starts from a fresh form and a freshly
    // opened tv.dat.
    office.cmdback.click();
  }

  // With only a rival's show the player has nothing to air, so the next-show label and box are
  // hidden and every day row stays hidden.
  frmTelevision& office = open_office({office_show("Rival Hour", rival, "Thursday")});
  EXPECT_FALSE(office.txtnext.visible());
  EXPECT_FALSE(office.lblnext.visible());
  EXPECT_EQ(office.number_of_shows, 0);
  for (int i = 0; i < 7; ++i) EXPECT_FALSE(office.cmdshow[i].visible()) << i;
}

TEST_F(TelevisionTest, AClickedShowShowsItsDetailsAndIsLeftInTheSharedBuffer) {
  std::vector<TvShowRecord> shows = week();
  shows.push_back(office_show("Lost Signal", player, "Sunday"));
  // net_id 99 matches no network, so it shows as "None". Slot "X" matches no known slot, so it
  // shows as an empty time.
  shows.back().net_id = 99;
  shows.back().slot = "X";
  frmTelevision& office = open_office(shows);

  struct Case {
    const char* show;
    int32_t record;
    const char* highest;
    const char* lowest;
    const char* last;
    const char* network;
    const char* contract;
    const char* slot;
  };
  // Only Monday Mayhem has stored ratings; the others read "0.00". The contract text keeps a
  // leading space, and its 12 weeks come from the fixture's default weeks_left.
  for (const Case& c : {Case{"Monday Mayhem", 2, "3.50", "2.00", "3.00", "Kestrel Network", " 12 weeks", "Prime Time"},
                        Case{"Thursday Thunder", 4, "0.00", "0.00", "0.00", "Kestrel Network", " 0 weeks",
                             "Late Evening"},
                        Case{"Lost Signal", 6, "0.00", "0.00", "0.00", "None", " 12 weeks", ""}}) {
    // A click loads the show's record into the globals tv_pos and tv_rec, which the show-specific
    // buttons then read. So each case checks the buffer as well as the labels.
    click_show(office, c.show);
    EXPECT_EQ(office.lblshowname.caption(), c.show);
    EXPECT_EQ(tv_pos, c.record) << c.show;
    EXPECT_EQ(trim(tv_rec.name), c.show);
    EXPECT_EQ(office.txthighest.caption(), c.highest) << c.show;
    EXPECT_EQ(office.txtlowest.caption(), c.lowest) << c.show;
    EXPECT_EQ(office.txtlast.caption(), c.last) << c.show;
    EXPECT_EQ(office.txtnetwork.caption(), c.network) << c.show;
    EXPECT_EQ(office.txtcontract.caption(), c.contract) << c.show;
    EXPECT_EQ(office.txttime.caption(), c.slot) << c.show;
  }
  // Once a show has been clicked, the detail panel and the show buttons become visible; the first
  // test shows them hidden before any click.
  for (const forms::Control* c : std::initializer_list<const forms::Control*>{
           &office.lblshowname, &office.lblhighest, &office.txthighest, &office.lbltime, &office.txttime,
           &office.cmdchangea, &office.cmdchangec, &office.cmdname, &office.cmdnegotiate, &office.cmdmaelis,
           &office.cmdrivals}) {
    EXPECT_TRUE(c->visible()) << c->name();
  }

  // The Wednesday row shows the later record; the earlier one is not offered.
  click_show(office, "Midweek Melee");
  // Midweek Melee is the fifth record of week(), which proves the Wednesday row is bound to the
  // later record.
  EXPECT_EQ(tv_pos, 5);
}

TEST_F(TelevisionTest, AWaitingOfferTurnsThePromoButtonIntoTheOffer) {
  // The offer is stored in gameinfo.dat before the office opens, because the button's caption is
  // chosen while the form loads.
  gameinfo_rec.tv_offer_network = kestrel;
  ASSERT_TRUE(store_game_info());
  frmTelevision& office = open_office(week());
  EXPECT_EQ(office.cmdpromo.caption(), "View TV Offer!");
  EXPECT_EQ(office.cmdpromo.tool_tip(), "You have an offer from a network to consider!");
  // It is the offer's to open: the button sends no tape and refuses nothing.
  office.cmdpromo.click();
  EXPECT_TRUE(dialogs_.shown().empty());
  EXPECT_TRUE(forms::is_loaded<frmTvOffer>());
}

TEST_F(TelevisionTest, PromoTapesAreRefusedAtThreeShowsOrWithATapeOutAndAWeeklyEventIsWarnedOfFirst) {
  const std::string warning =
      "Maelis: This is a terrible idea! Weekly events AND TV shows? Nobody is going to pay for a large weekly show "
      "when they can get the same thing on free TV! Plus, you'll need to drop ticket prices, which combined with "
      "less audiences is going to kill us financially!";
  const std::string most = "You already have the maximum amount of TV shows allowed.";
  const std::string one_tape = "You can only send out one tape per month.";
  // Builds an event that the office treats as weekly through its month. fed decides whose event it
  // is, and the name is padded to 32 characters.
  auto weekly = [](const std::string& name, int16_t fed) {
    EventRecord e;
    e.version = "4";
    e.name = fixed_text(name, 32);
    e.fed_id = fed;
    e.month = weekly_event_month;
    return e;
  };
  struct Case {
    const char* what;
    int shows;
    int16_t tape;
    std::vector<EventRecord> events;
    std::vector<std::string> boxes;
  };
  // The cases fix the order of checks. The player's weekly-event warning comes first and does not
  // stop the click. Three shows are then refused whether or not a tape is out, and a tape already
  // out is refused next. A rival's weekly event, or one with a blank name, draws no warning.
  const std::vector<Case> cases = {
      {"three shows", 3, 0, {}, {most}},
      {"three shows and a tape out", 3, kestrel, {}, {most}},
      {"two shows and a tape out", 2, kestrel, {}, {one_tape}},
      {"two shows, no tape", 2, 0, {}, {}},
      {"a weekly event, then the refusal", 3, 0, {weekly("Friday Frenzy", player)}, {warning, most}},
      {"a weekly event and a tape allowed", 1, 0, {weekly("Friday Frenzy", player)}, {warning}},
      {"a rival's weekly event", 3, 0, {weekly("Their Weekly", rival)}, {most}},
      {"a blank-named weekly event", 2, kestrel, {weekly("", player)}, {one_tape}},
  };
  const char* days[] = {"Monday", "Tuesday", "Wednesday"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from new game info whose promo_tape_network is the tape already sent, or 0
    // when none is out.
    new_game_info(player, game_date).promo_tape_network = c.tape;
    ASSERT_TRUE(store_game_info());
    events_ = c.events;
    std::vector<TvShowRecord> shows;
    // Shows go on distinct days from Monday onward, so each case fills at most three rows.
    for (int i = 0; i < c.shows; ++i) shows.push_back(office_show(std::string("Show ") + days[i], player, days[i]));
    frmTelevision& office = open_office(shows);
    ScriptedDialogs boxes;
    // One OK is queued for each box the case expects.
    for (std::size_t k = 0; k < c.boxes.size(); ++k) boxes.answer_next(forms::Answer::ok);
    office.cmdpromo.click();
    ASSERT_EQ(boxes.shown().size(), c.boxes.size());
    for (std::size_t k = 0; k < c.boxes.size(); ++k) {
      EXPECT_EQ(boxes.shown()[k].text, c.boxes[k]);
      const bool is_warning = c.boxes[k] == warning;
      EXPECT_EQ(boxes.shown()[k].title, is_warning ? "Maelis's Opinion" : "Error!");
      EXPECT_EQ(boxes.shown()[k].icon, is_warning ? forms::Icon::critical : forms::Icon::exclamation);
    }
    // A tape allowed opens the tapes dialog over the open game info; its Back closes it.
    const bool allowed = c.boxes.empty() || c.boxes.back() == warning;
    EXPECT_EQ(forms::is_loaded<frmPromoTape>(), allowed);
    if (allowed) forms::instance<frmPromoTape>().cmdback.click();
    EXPECT_EQ(open_file_count(), 1) << "only tv.dat stays open: gameinfo.dat is closed again";
    // gameinfo.dat keeps the starting tape network in every case, including the allowed ones
    // closed through the tapes dialog's Back.
    EXPECT_EQ(read_file<GameInfoRecord>("gameinfo.dat").at(0).promo_tape_network, c.tape) << "nothing is written";
    office.cmdback.click();
  }
}

TEST_F(TelevisionTest, APromotionOrNetworkNotOnFileLeavesThePlainTitleAndNoRatingOpinion) {
  // With the last entry of promotions_ removed, the title loses its "TVW" prefix.
  promotions_.pop_back();
  TvShowRecord show = office_show("Monday Mayhem", player, "Monday");
  show.net_id = 99;
  show.announcer = 71;
  show.colour = 72;
  show.best_rating = 300;
  // A last rating of 10 against a best of 300 would draw a rating box elsewhere. Here, with
  // network 99 and the promotion entry gone, no opinion at all is given, not even on the announce
  // team.
  show.last_rating = 10;
  frmTelevision& office = open_office({show});
  EXPECT_EQ(office.lbltitle.caption(), "Television Schedule");
  office.cmdshow[0].click();
  EXPECT_EQ(office.txtnetwork.caption(), "None");
  // Nothing to hold the rating or the risk against: she has nothing to say.
  dialogs_.answer_next(forms::Answer::ok);
  office.cmdmaelis.click();
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].title, "Nothing's Happening!");
  EXPECT_EQ(dialogs_.shown()[0].text, "Maelis: 'I have nothing to report.'");
}

// ---- Maelis ------------------------------------------------------------------------------

TEST_F(TelevisionTest, MaelisJudgesTheAnnounceTeamTheRatingAndTheRisk) {
  struct Case {
    const char* what;
    int16_t size;
    int16_t announcer;
    int16_t colour;
    bool worker_colour;
    int16_t best;
    int16_t last;
    int16_t risk;
    std::vector<std::string> titles;
    std::string last_text = "";  // the words of the last box, when they matter
  };
  const std::string well_below =
      "Maelis: 'Our ratings are well below what the network expects, something needs to change very soon!'";
  const std::string below = "Maelis: 'Our ratings are below what the network expects, something needs to change!'";
  // The rating bands, against the network's 400: below 240 is well below, 240 to 279 below, 280 to
  // 320 draws nothing, 321 to 360 is good, and above 360 is superb. The cut points are 0.6, 0.7,
  // 0.8 and 0.9 of 400.
  const std::vector<Case> cases = {
      // The announce team against the promotion's size: a Global promotion expects 80.
      {"a Global announcer of talent 69 is poor", 1, 72, 71, false, 300, 300, 40,
       {"Poor Announcer!", "Nothing's Happening!"}},
      {"talent 70 is not", 1, 71, 1, false, 300, 300, 40, {"Nothing's Happening!"}},
      {"a Backyard promotion never has a poor one", 6, 72, 99, false, 300, 300, 40, {"Nothing's Happening!"}},
      {"but misses an empty job", 6, 0, 0, false, 300, 300, 40,
       {"No Announcer!", "No Colour Commentator!", "Nothing's Happening!"}},
      {"an id not on file counts as skill 0", 5, 99, 1, false, 300, 300, 40,
       {"Poor Announcer!", "Nothing's Happening!"}},
      {"a worker is judged by his charisma of 50", 2, 71, 1, true, 300, 300, 40, {"Nothing's Happening!"}},
      {"which is poor for a Global promotion", 1, 71, 1, true, 300, 300, 40,
       {"Poor Colour Commentator!", "Nothing's Happening!"}},
      // The last rating against the network's 4.00.
      {"239 is well below", 6, 71, 1, false, 300, 239, 40, {"Uh-oh!"}, well_below},
      {"240, exactly 0.6 of 4.00, is below", 6, 71, 1, false, 300, 240, 40, {"Uh-oh!"}, below},
      {"279 is below", 6, 71, 1, false, 300, 279, 40, {"Uh-oh!"}, below},
      {"280 draws no opinion", 6, 71, 1, false, 300, 280, 40, {"Nothing's Happening!"}},
      {"320 draws no opinion", 6, 71, 1, false, 300, 320, 40, {"Nothing's Happening!"}},
      {"321 is good", 6, 71, 1, false, 400, 321, 40, {"OK!"}},
      {"360 is good", 6, 71, 1, false, 400, 360, 40, {"OK!"}},
      {"361 is superb", 6, 71, 1, false, 400, 361, 40, {"Great!"}},
      // The risk against the slot's limit of 50.
      {"a risk of 50 is within the limit", 6, 71, 1, false, 300, 300, 50, {"Nothing's Happening!"}},
      {"51 is too risky", 6, 71, 1, false, 300, 300, 51, {"Too Risky!"}},
      {"not aired and too risky: only Duh", 6, 71, 1, false, 0, 0, 90, {"Duh!"}},
      {"well below and too risky: only Uh-oh", 6, 71, 1, false, 300, 100, 90, {"Uh-oh!"}},
  };
  // staff.dat is snapshotted here so the check after the loop can prove no advice wrote to it.
  const std::vector<StaffRecord> staff = staff_;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the size and risk of promotions_[1] change from case to case; every other fixture value
    // stays as set up.
    promotions_[1].size = c.size;
    promotions_[1].risk = c.risk;
    TvShowRecord show = office_show("Monday Mayhem", player, "Monday");
    show.announcer = c.announcer;
    show.colour = c.colour;
    show.colour_is_wrestler = c.worker_colour ? flag_true : 0;
    show.best_rating = c.best;
    show.last_rating = c.last;
    frmTelevision& office = open_office({show});
    office.cmdshow[0].click();
    ScriptedDialogs boxes;
    for (std::size_t k = 0; k < c.titles.size(); ++k) boxes.answer_next(forms::Answer::ok);
    // Announce-team boxes come first. A rating box and a risk box exclude each other, with the
    // rating winning. "Duh!" stands alone when best and last are both 0. "Nothing's Happening!"
    // closes the list only when neither rating nor risk drew a box.
    office.cmdmaelis.click();
    std::vector<std::string> titles;
    for (const auto& box : boxes.shown()) titles.push_back(box.title);
    EXPECT_EQ(titles, c.titles);
    // Every box, whatever its title, opens with Maelis's quoted voice.
    for (const auto& box : boxes.shown()) EXPECT_EQ(box.text.rfind("Maelis: '", 0), 0u) << box.text;
    if (!c.last_text.empty() && !boxes.shown().empty()) {
      EXPECT_EQ(boxes.shown().back().text, c.last_text);
    }
    // Giving advice opens no file besides the office's own tv.dat.
    EXPECT_EQ(open_file_count(), 1);
    office.cmdback.click();
  }
  EXPECT_EQ(read_file<StaffRecord>("staff.dat"), staff) << "the advice writes nothing";
}

TEST_F(TelevisionTest, MaelisSaysTheWordsAndIconsOfEachOpinion) {
  // The fixture show leaves announcer and colour empty. So with a last rating of 100 against a
  // best of 300, the three boxes are no announcer, no colour commentator and well below, in that
  // order.
  TvShowRecord show = office_show("Monday Mayhem", player, "Monday");
  show.best_rating = 300;
  show.last_rating = 100;
  frmTelevision& office = open_office({show});
  office.cmdshow[0].click();
  ScriptedDialogs boxes;
  for (int k = 0; k < 3; ++k) boxes.answer_next(forms::Answer::ok);
  office.cmdmaelis.click();
  ASSERT_EQ(boxes.shown().size(), 3u);
  EXPECT_EQ(boxes.shown()[0].text, "Maelis: 'You need to assign an announcer to this show!'");
  EXPECT_EQ(boxes.shown()[1].text, "Maelis: 'You need to assign a colour commentator to this show!'");
  EXPECT_EQ(boxes.shown()[2].text,
            "Maelis: 'Our ratings are well below what the network expects, something needs to change very soon!'");
  for (const auto& box : boxes.shown()) {
    EXPECT_EQ(box.icon, forms::Icon::critical);
    EXPECT_EQ(box.buttons, forms::Buttons::ok);
  }
}

}  // namespace
}  // namespace test_television
