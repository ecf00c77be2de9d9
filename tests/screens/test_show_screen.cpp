// The show screen as the player meets it: Start on the TV card opens it on
// the first booked segment, every Next shows the next segment's ratings, the
// Next after the last closes the show into its recap, whose Finish moves
// the day on; the notepad and the promotion's logo.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "booking/frmBooking.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "forms/layout_check.h"
#include "games/frmNotepad.h"
#include "mainscreen/frmMainScreen.h"
#include "show/frmMatchOutput.h"
#include "show/frmPostShow.h"
#include "simulation/day_advance.h"
#include "simulation/day_steps.h"
#include "simulation/show_day.h"
#include "tests/support/card_fixture.h"
#include "tests/support/shipped_folder.h"
#include "tests/support/show_fixture.h"
#include "tests/support/quiet_day_steps.h"


namespace test_show_screen {
using namespace core;

namespace {

const Date wednesday = make_date(2003, 3, 12);

// Fixture for every show test. It writes one TV show that airs on `wednesday` for `show_fed`, with
// announcer 71 and colour man 72, three staff members and ten workers. It also swaps the day steps
// for quiet ones that only record each show's cancelled flag, and then loads the main screen. Each
// test books a card and drives the screens through `start`.
class ShowScreenTest : public CardTest {
 protected:
  void SetUp() override {
    make_card_slot();
    restore_day_steps();
    // A fixed seed makes the simulated ratings repeat from run to run, although the tests compare
    // against stored values rather than fixed numbers.
    seed_random(26);
    // The game starts on the show's own day, so the TV card is this Wednesday's show.
    new_game_info(show_fed, wednesday);
    ASSERT_TRUE(store_game_info());
    // By default the promotion has the logo text "None"; the logo test and the picture test store
    // a real file name instead.
    store_fed("None");
    TvShowRecord mine = tv_show("Midweek Mayhem", show_fed, "Wednesday");
    // The comment above `card_of_eight` calls slot "P" prime time, which is what asks for at least
    // four matches.
    mine.slot = "P";
    // Ids 71 and 72 are the first two staff written below, so the announcers caption reads "Dale
    // Corbin and Rita Vance".
    mine.announcer = 71;
    mine.colour = 72;
    ASSERT_TRUE(rewrite_file(tv_stem, std::vector<TvShowRecord>{mine}));
    // An announce team good enough for a Regional promotion, and a road agent.
    std::vector<StaffRecord> staff{basic_staff(71, "Dale Corbin", 2, show_fed), basic_staff(72, "Rita Vance", 2, show_fed),
                                   basic_staff(74, "Hank Ollis", 7, show_fed)};
    // Every staff member gets the same talent, so the announce team is good enough for the
    // promotion's size.
    for (StaffRecord& s : staff) s.talent = 60;
    ASSERT_TRUE(rewrite_file(staff_stem, staff));
    std::vector<WrestlerRecord> workers;
    // Workers 1 to 10: odd ids get 80 and even ids get 56 as the second argument.
    for (int16_t id = 1; id <= 10; ++id) workers.push_back(plain_worker(id, id % 2 == 1 ? 80 : 56, 60));
    ASSERT_TRUE(rewrite_file(wres_stem, workers));
    // The hook pushes the cancelled flag of each show the day step processes. Returning true lets
    // the day continue, so `shows_seen_` shows both when the day step ran and how the show ended.
    quiet_day_steps([this](bool& cancelled) {
      shows_seen_.push_back(cancelled);
      return true;
    });
    // The pointer lets tests check that the main screen is disabled during the show and enabled
    // again once the recap closes.
    main_ = &forms::load<frmMainScreen>();
  }
  void TearDown() override {
    // Forms are unloaded before the day steps and globals are reset, so no open screen outlives
    // the state it reads.
    forms::unload_all();
    restore_day_steps();
    reset_globals();
  }

  static void store_fed(const std::string& logo) {
    // Writes `show_fed` as a size-4 promotion with initials GVW, the given logo name padded to 20
    // characters, and production 100, next to a rival record.
    PromotionRecord p = card_promotion(show_fed, 4);
    p.initials = fixed_text("GVW", 6);
    p.logo = fixed_text(logo, 20);
    p.production = 100;
    store_with_rival(p);
  }

  // Opens the TV card, books it and starts the show.
  frmMatchOutput& start(const std::vector<std::pair<int, SegmentRecord>>& slots) {
    // The slots are written after the booking form loads, and `set_up_screen` is called so the
    // form shows the fresh card. A "yes" is queued for the confirmation that Start raises; without
    // it the click would wait on a dialog. The booking form must close once the show opens.
    frmBooking& card = forms::load<frmBooking>();
    write_slots(slots);
    card.set_up_screen();
    dialogs_.answer_next(forms::Answer::yes);
    card.cmddoshow.click();
    EXPECT_FALSE(forms::is_loaded<frmBooking>());
    return forms::instance<frmMatchOutput>();
  }

  // Prime time: at least 4 matches in 8 segments; slots 5, 7 and 10 empty.
  const std::vector<std::pair<int, SegmentRecord>> card_of_eight{
      {1, match_of(1, 1, 2)},    {2, interview_of(1, 5)},    {3, match_of(1, 5, 2, 3)}, {4, match_of(3, 2, 3, 3)},
      {6, match_of(1, 5, 2, 7)}, {8, match_of(5, 2, 4, 5)},  {9, interview_of(1, 9)},   {11, match_of(2, 1, 4, 1)}};

  frmMainScreen* main_ = nullptr;
  std::vector<bool> shows_seen_;
};

TEST_F(ShowScreenTest, StartRunsTheCardOneSegmentPerNextAndClosesIntoTheNextDay) {
  frmMatchOutput& screen = start(card_of_eight);
  EXPECT_EQ(screen.caption(), "Tarnvale : Match Report");
  EXPECT_TRUE(screen.visible());
  // A TV show, not a pay-per-view event.
  EXPECT_FALSE(screen.engine.ppv);
  // The main screen stays disabled while the show runs.
  EXPECT_FALSE(main_->enabled());

  const std::vector<int> booked{1, 2, 3, 4, 6, 8, 9, 11};
  for (std::size_t n = 0; n < booked.size(); ++n) {
    // `match_pos` is the 1-based slot of the segment on screen, so empty slots 5, 7 and 10 are
    // skipped.
    EXPECT_EQ(match_pos, booked[n]);
    // Read past the shared buffers, which the show keeps open; the day's
    // writes are held until its end.
    const SegmentRecord stored = read_seen_file<SegmentRecord>("match.dat")[static_cast<std::size_t>(booked[n] - 1)];
    EXPECT_EQ(screen.txtoverall.caption(), std::to_string(stored.rating) + "%") << "slot " << booked[n];
    EXPECT_TRUE(screen.txtoverall.visible());
    const bool match = stored.segment_type == segment_kind::match;
    EXPECT_EQ(screen.lblinfo.caption(), match ? "Match Details" : "Interview Details");
    EXPECT_EQ(screen.txtquality.visible(), match);
    if (match) {
      EXPECT_EQ(screen.txtquality.caption(), std::to_string(screen.engine.match_quality) + "%");
    }
    // The loop stops clicking on the last segment, so the Next after slot 11 is tested on its own
    // below.
    if (n + 1 < booked.size()) screen.cmdnext.click();
  }
  // The date holds while segments play.
  EXPECT_EQ(game_date, wednesday);

  screen.cmdnext.click();
  EXPECT_FALSE(forms::is_loaded<frmMatchOutput>());
  ASSERT_TRUE(forms::is_loaded<frmPostShow>()) << "the recap follows the show";
  EXPECT_FALSE(main_->enabled());
  EXPECT_EQ(game_date, wednesday) << "the day waits for the recap";
  // The day step has not run yet; it runs only after the recap is finished.
  EXPECT_TRUE(shows_seen_.empty());
  // `cmdback` is the recap's Finish button.
  forms::instance<frmPostShow>().cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmPostShow>());
  EXPECT_TRUE(main_->enabled());
  EXPECT_EQ(game_date, wednesday + 1) << "the day moved on";
  EXPECT_EQ(shows_seen_, std::vector<bool>{false}) << "the show was held, not cancelled";
  // The sum covers every record of the card and counts slot 11's rating a second time, then
  // divides by 9, which is the eight booked segments plus one. For example, if the records sum to
  // 400 and slot 11 rated 60, the result is 460 / 9 = 51 by integer division.
  int sum = 0;
  for (const SegmentRecord& s : card_file()) sum += s.rating;
  const int last = card_file()[10].rating;
  EXPECT_EQ(show_rating, (sum + last) / 9);
  EXPECT_EQ(show_segment_count, 9);
  // The shared buffers the show kept open must all be closed once the day ends.
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(ShowScreenTest, TheNotepadOpensOverTheShowAndGivesItBack) {
  frmMatchOutput& screen = start(card_of_eight);
  screen.cmdnotepad.click();
  EXPECT_EQ(notepad_opened_from, 8);
  ASSERT_TRUE(forms::is_loaded<frmNotepad>());
  // The show screen is disabled while the notepad sits over it.
  EXPECT_FALSE(screen.enabled());
  forms::instance<frmNotepad>().cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmNotepad>());
  EXPECT_TRUE(screen.enabled());
  // Closing the notepad does not advance the show.
  EXPECT_EQ(match_pos, 1) << "the show waits where it was";
}

TEST_F(ShowScreenTest, TheHeaderMovesRightForThePromotionsLogo) {
  game_.make_folders({"logos"});
  // The file on disk is "Granite.JPG" while the stored name is "granite.jpg", so the lookup must
  // ignore case.
  game_.make_file("logos/Granite.JPG");
  store_fed("granite.jpg");
  frmMatchOutput& screen = start(card_of_eight);
  EXPECT_TRUE(screen.imglogo.visible());
  // With a logo, the header moves from 240 to 1440. The announcers text keeps its 1440 offset from
  // its label, landing at 2880.
  EXPECT_EQ(screen.lbltitle.left(), 1440);
  EXPECT_EQ(screen.lbltitle.width(), 8775);
  EXPECT_EQ(screen.lblreportedby.left(), 1440) << "clear of the logo";
  EXPECT_EQ(screen.lblannouncers.left(), 1440);
  EXPECT_EQ(screen.txtannouncers.left(), 2880);
  const forms::Image& logo = screen.imglogo;
  for (const forms::Label* label :
       {&screen.lbltitle, &screen.lblreportedby, &screen.lblannouncers, &screen.txtannouncers}) {
    // Each header control must start either right of the logo's right edge or below its bottom
    // edge.
    const bool beside = label->left() >= logo.left() + logo.width();
    const bool below = label->top() >= logo.top() + logo.height();
    EXPECT_TRUE(beside || below) << label->name() << " lies on the logo";
  }
  // The first screen is unloaded so `start` opens a fresh one that reads the changed promotion.
  forms::unload<frmMatchOutput>();

  // No file by this name exists, so the logo is hidden and the header returns to 240.
  store_fed("missing.jpg");
  frmMatchOutput& again = start(card_of_eight);
  EXPECT_FALSE(again.imglogo.visible());
  EXPECT_EQ(again.lbltitle.left(), 240);
  EXPECT_EQ(again.lblannouncers.left(), 240);
  EXPECT_EQ(again.lblreportedby.left(), 240);
}

TEST_F(ShowScreenTest, TheShowRunGoesIntoTheHistoryAndTheNextDayJudgesIt) {
  // The real show steps replace the quiet ones, so this test bypasses the `shows_seen_` hook.
  DayStepTable& table = day_step_table();
  table.my_shows_today = my_shows_today;
  table.steps["cpu_shows_today"] = cpu_shows_today;
  PromotionRecord p = card_promotion(show_fed, 4);
  p.initials = fixed_text("GVW", 6);
  // A known image of 50 lets the check below isolate the change caused by the show's rating.
  p.image = 50;
  p.production = 100;
  p.price_tv = 15;
  store_with_rival(p);
  NetworkRecord net;
  net.id = 1;
  net.name = fixed_text("Crest TV", 20);
  net.audience = {300, 700, 200, 50};
  net.max_risk = {100, 100, 100, 100};
  ASSERT_TRUE(rewrite_file(net_stem, std::vector<NetworkRecord>{net}));
  TvShowRecord mine = tv_show("Midweek Mayhem", show_fed, "Wednesday");
  mine.slot = "P";
  // Ties the show to network 1 written above.
  mine.net_id = 1;
  ASSERT_TRUE(rewrite_file(tv_stem, std::vector<TvShowRecord>{mine}));

  start(card_of_eight);
  while (forms::is_loaded<frmMatchOutput>()) forms::instance<frmMatchOutput>().cmdnext.click();
  ASSERT_TRUE(forms::is_loaded<frmPostShow>());
  // The rating is read before Finish, because the day step may change the globals.
  const int16_t rating = show_rating;
  EXPECT_EQ(forms::instance<frmPostShow>().txtoverall.caption(), std::to_string(rating) + "%");
  forms::instance<frmPostShow>().cmdback.click();

  EXPECT_EQ(game_date, wednesday + 1);
  const std::vector<HistoryRecord> history = read_file<HistoryRecord>("history.dat");
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(trim(history[0].title), "Recap Sheet For Midweek Mayhem");
  EXPECT_EQ(history[0].show_rating, rating);
  const std::vector<SegmentRecord> card = card_file();
  // History lines follow the booked segments in card order, skipping empty slots, so eight ratings
  // are listed.
  int line = 0;
  for (const SegmentRecord& s : card) {
    if (s.segment_type == segment_kind::empty) continue;
    EXPECT_EQ(trim(history[0].segment_ratings[static_cast<std::size_t>(line)]), std::to_string(s.rating) + "%");
    ++line;
  }
  EXPECT_EQ(line, 8);
  // The line after the eight segments holds "None".
  EXPECT_EQ(trim(history[0].segment_lines[8]), "None");

  const std::vector<PromotionRecord> feds = read_file<PromotionRecord>("promos.dat");
  // `feds[1]` is the second record of the promotions file. Its image must equal the starting 50
  // plus `image_change_by_rating` for size 4 and this show's rating.
  EXPECT_EQ(feds[1].image, 50 + image_change_by_rating(4, rating, false)) << "show rating " << rating;
  EXPECT_GT(feds[1].finance[0].ticket_sales, 0);
  EXPECT_GT(read_file<TvShowRecord>("tv.dat")[0].last_rating, 0);
  bool reported = false;
  // The network's verdict arrives as news mail from "Television report".
  for (const MailRecord& m : read_file<MailRecord>("news.dat")) reported |= trim(m.sender) == "Television report";
  EXPECT_TRUE(reported);
}

// Saves the screen as the player reads it, for a look at the layout (into
// $TARNVALE_SHOTS when set): a TV show's title match and interview and an
// event's tag match, in voice 4, whose reports are the longest, with long
// names and a road agent. No caption may be cut and the report box keeps
// every line of the report.
TEST_F(ShowScreenTest, TheScreenDrawsIntoAPicture) {
  // The shipped interface pictures, when the build made them.
  const std::filesystem::path gfx = std::filesystem::path(shipped_game_folder()) / "gfx";
  // The pictures are copied only when the build produced them, so the test also runs without them.
  if (std::filesystem::exists(gfx)) {
    std::filesystem::copy(gfx, game_.path() / "gfx",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    use_default_skin();
  }
  // A shipped logo beside the TV show's header.
  const std::filesystem::path logos = std::filesystem::path(shipped_game_folder()) / "logos";
  if (std::filesystem::exists(logos)) {
    // Only the first logo found is used; the loop breaks after one copy.
    for (const auto& entry : std::filesystem::directory_iterator(logos)) {
      game_.make_folders({"logos"});
      std::filesystem::copy(entry.path(), game_.path() / "logos" / entry.path().filename());
      store_fed(entry.path().filename().string());
      break;
    }
  }
  gameinfo_rec.commentary_voice = 3;
  std::vector<WrestlerRecord> workers = read_file<WrestlerRecord>("wrestler.dat");
  const std::vector<std::string> names{"Bartholomew Quenneville", "Maximilian Thunderstone", "Christabel Northwood",
                                       "Ignatius Blackwater"};
  // The first four workers get long names, padded to 25 characters, to stress caption widths.
  for (std::size_t k = 0; k < names.size(); ++k) workers[k].name = fixed_text(names[k], 25);
  workers[2].gender = 0;
  workers[0].retiring = flag_true;
  ASSERT_TRUE(rewrite_file(wres_stem, workers));
  TeamRecord team = TeamRecord::new_record();
  team.name = fixed_text("The Northwood Blackwaters", 25);
  // The team pairs workers 3 and 4, whose long names are set above.
  team.wres1 = 3;
  team.wres2 = 4;
  ASSERT_TRUE(rewrite_file(team_stem, std::vector<TeamRecord>{team}));
  ASSERT_TRUE(rewrite_file(feud_stem, std::vector<FeudRecord>(8, FeudRecord::blank())));
  SegmentRecord title_match = match_of(1, 15, 2);
  title_match.title_name = fixed_text("Granite Valley Heavyweight", 30);
  title_match.referee_id = 9;
  std::vector<std::pair<int, SegmentRecord>> card = card_of_eight;
  // Slot 1 becomes a title match.
  card[0].second = title_match;
  // The interview hypes a match against worker 1, so its review is whole.
  SegmentRecord hype = interview_of(1, 3);
  hype.purpose = 2;
  // The comment above this block says `purpose` 2 with worker 1 as participant is what makes the
  // interview hype a match.
  hype.participants[1] = 1;
  card[1].second = hype;

  const char* shots = std::getenv("TARNVALE_SHOTS");
  const std::filesystem::path folder = shots != nullptr ? std::filesystem::path(shots) : game_.path();
  // Saves the picture and reports every layout fault as its own failure. The text box must then
  // equal the engine's report with each '\r' removed, so "a\r\nb" becomes "a\nb".
  const auto look = [&](frmMatchOutput& screen, const std::string& picture) {
    EXPECT_TRUE(screen.save_picture((folder / picture).string()));
    for (const std::string& fault : forms::layout_faults(screen)) ADD_FAILURE() << picture << ": " << fault;
    // The box shows the report whole, its lines broken only where the
    // report breaks them.
    std::string expected;
    for (char c : screen.engine.view.txtreport.text) {
      if (c != '\r') expected += c;
    }
    EXPECT_EQ(screen.txtreport.text(), expected) << picture;
    EXPECT_TRUE(screen.txtreport.visible());
  };

  frmMatchOutput& tv = start(card);
  EXPECT_EQ(tv.lbltitle.caption(), "Event Report For Midweek Mayhem");
  EXPECT_EQ(tv.txtannouncers.caption(), "Dale Corbin and Rita Vance");
  EXPECT_EQ(tv.lblreportedby.caption(), "Reported By The Verrow");
  // The road agent is staff 74, still on file at this point.
  EXPECT_TRUE(tv.txtroad.visible()) << "the promotion has a road agent";
  EXPECT_EQ(tv.txtstip.caption(), "Devil's Cage");
  EXPECT_EQ(tv.lblwinner.caption(), "Winner : Bartholomew Quenneville");
  look(tv, "show_match.png");
  tv.cmdnext.click();
  // Checks that the report starts with this sentence, since `rfind` from position 0 matches only
  // at the start.
  EXPECT_EQ(tv.txtreport.text().rfind("Christabel Northwood is backstage. ", 0), 0u);
  look(tv, "show_interview.png");
  forms::unload<frmMatchOutput>();

  // The event of the month, called by the same team, without a road agent.
  name_the_months();
  EventRecord spring;
  spring.name = fixed_text("Spring Reckoning Extravaganza", 32);
  spring.fed_id = show_fed;
  // Month 3 is the month of `wednesday`, so this is the month's event.
  spring.month = 3;
  ASSERT_TRUE(rewrite_file(event_stem, std::vector<EventRecord>{spring}));
  std::vector<StaffRecord> staff = read_file<StaffRecord>("staff.dat");
  // Drops the last staff record, Hank Ollis (id 74), so the event has no road agent.
  staff.pop_back();
  ASSERT_TRUE(rewrite_file(staff_stem, staff));
  // The announcers are set directly because this event is not started from the TV card.
  show_announcer = 71;
  show_colour = 72;
  write_slots({{1, match_of(1, 1, 2, 5)}, {2, match_of(2, 6, 4)}});
  // Starts the event straight away, without the booking form, with a two-match card.
  start_show(true);
  frmMatchOutput& event = forms::instance<frmMatchOutput>();
  // Moves on to the second match, whose winner caption is checked below.
  event.cmdnext.click();
  EXPECT_EQ(event.lbltitle.caption(), "Event Report For Spring Reckoning Extravaganza");
  EXPECT_FALSE(event.txtroad.visible()) << "no road agent";
  EXPECT_EQ(event.lblwinner.caption(), "Winner : W1 \\ W2");
  look(event, "show_event.png");
}

}  // namespace
}  // namespace test_show_screen
