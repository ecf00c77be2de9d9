// The recap after the player's show and its history entry: the line of every
// kind of segment, the lines without the card's empty slots, the title of a
// TV show or an event, Finish storing the show as the recap holds it and
// moving the day on, and the history screen showing the stored show.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "mainscreen/frmHistory.h"
#include "mainscreen/frmMainScreen.h"
#include "show/frmPostShow.h"
#include "simulation/day_advance.h"
#include "simulation/show_recap.h"
#include "tests/support/card_fixture.h"
#include "tests/support/shipped_folder.h"
#include "tests/support/quiet_day_steps.h"


namespace test_post_show {
using namespace core;

namespace {

// Id of the player's promotion; the TV shows, events and promotion records below only name the
// recap when their fed id equals it, so "Rival Hour" with fed 2 is ignored.
constexpr int16_t my_fed = 6;
// A Wednesday, so the TV shows filed under "Wednesday" count as today's, and the history screen
// later prints this date as "12 March 2003".
const Date wednesday = make_date(2003, 3, 12);

// Starts from a blank record so every field not set here keeps its blank value; cast and losers
// fill the participant and loser arrays from index 0 without a bounds check, so they must fit
// those arrays, and the stable name is padded to 25 characters.
SegmentRecord segment(int16_t kind, int16_t style, int16_t type, std::vector<int16_t> cast, int16_t winner = 0,
                      std::vector<int16_t> losers = {}, const std::string& stable = "None") {
  SegmentRecord s = SegmentRecord::blank();
  s.segment_type = kind;
  s.style = style;
  s.match_type = type;
  for (std::size_t k = 0; k < cast.size(); ++k) s.participants[k] = cast[k];
  s.winner_id = winner;
  for (std::size_t k = 0; k < losers.size(); ++k) s.loser_ids[k] = losers[k];
  s.stable_name = fixed_text(stable, 25);
  return s;
}

// Shorthand for a match: the layout goes into the style field and the stable stays "None".
SegmentRecord match(int16_t layout, int16_t type, std::vector<int16_t> cast, int16_t winner,
                    std::vector<int16_t> losers = {}) {
  return segment(segment_kind::match, layout, type, std::move(cast), winner, std::move(losers));
}

class PostShowTest : public CardTest {
 protected:
  // The card slot must exist before any file is rewritten into it; the name data stored here
  // drives every expected line text, e.g. team 3 and 4 reads as "Twin Peaks" even though it is
  // stored as 4 and 3.
  void SetUp() override {
    make_card_slot();
    // Called in both SetUp and TearDown so a day step quieted by an earlier test cannot leak into
    // this one.
    restore_day_steps();
    player_fed_id = my_fed;
    game_date = wednesday;
    new_game_info(my_fed, wednesday);
    ASSERT_TRUE(store_game_info());
    PromotionRecord mine = card_promotion(my_fed, 4);
    // Padded to 6 characters, which is why the history entry later holds "GVW   " and the history
    // screen shows it trimmed.
    mine.initials = fixed_text("GVW", 6);
    store_with_rival(mine);
    // Worker ids 1 to 13 exist, so 99 prints as "Error", while 13 exists but is not in the
    // triangle match and prints as "<Error>".
    ASSERT_TRUE(rewrite_file(wres_stem, lettered_workers(13)));
    // Twin Peaks are stored the other way round; the pair of 5 and 6 has no name.
    ASSERT_TRUE(rewrite_file(team_stem, std::vector<TeamRecord>{tag_team("Twin Peaks", 4, 3),
                                                                  tag_team("None", 5, 6)}));
    StableRecord night_court;
    night_court.name = fixed_text("Night Court", 25);
    // Workers 5 to 8 and 10 make up Night Court, so eight-person and ten-person cards drawn from
    // these ids resolve to this stable or to "Team" names.
    night_court.members = {5, 6, 7, 8, 10};
    ASSERT_TRUE(rewrite_file(stb_stem, std::vector<StableRecord>{iron_circle(), night_court}));
  }
  void TearDown() override {
    // Forms are unloaded before the day steps and globals are reset, so no open screen reacts to
    // the reset state.
    forms::unload_all();
    restore_day_steps();
    reset_globals();
  }

  // The main screen with the day's steps standing still, as when a show ends.
  frmMainScreen& main_screen() {
    // Each time the quieted day step runs, its cancelled flag is recorded and true is returned, so
    // a test can tell how many shows were held and whether any was cancelled.
    quiet_day_steps([this](bool& cancelled) {
      shows_seen_.push_back(cancelled);
      return true;
    });
    frmMainScreen& main = forms::load<frmMainScreen>();
    // Left disabled like the card leaves it; only Finish on the recap enables it again.
    main.set_enabled(false);  // as the card left it
    return main;
  }

  // A TV card of eleven slots with segments in slots 2, 5 and 6.
  void write_card_of_three() {
    std::vector<std::pair<int, SegmentRecord>> slots;
    // One entry per slot, so slot n sits at index n - 1, and slots[1], slots[4] and slots[5] below
    // are slots 2, 5 and 6.
    for (int slot = 1; slot <= tv_card_slots; ++slot) slots.push_back({slot, SegmentRecord::blank()});
    SegmentRecord first = match(1, 1, {1, 2}, 1);
    // The ratings 57, 100 and 7 test one, three and two digits, which the history entry pads to
    // four characters ("57% ", "100%", "7%  ").
    first.rating = 57;
    SegmentRecord second = segment(segment_kind::interview, 2, 0, {3, 4});
    second.rating = 100;
    SegmentRecord third = segment(segment_kind::angle, 8, 3, {1, 2});
    third.rating = 7;
    slots[1].second = first;
    slots[4].second = second;
    slots[5].second = third;
    write_slots(slots);
  }

  // One flag per held show, in order; Finish expects exactly {false}.
  std::vector<bool> shows_seen_;
};

// One expected recap line for one segment record.
struct LineCase {
  SegmentRecord segment;
  std::string text;
};

TEST_F(PostShowTest, EveryKindOfSegmentHasItsLine) {
  // Covers each match layout from 1 to 11, every interview style and several angle styles,
  // including draws, unknown ids, stable names and the team fallbacks.
  const std::vector<LineCase> cases{
      {match(1, 1, {1, 2}, 1), "Alpha One beat Bravo Two"},
      {match(1, 1, {1, 2}, 2), "Bravo Two beat Alpha One"},
      {match(1, 1, {1, 2}, 0), "Alpha One drew Bravo Two"},
      {match(1, 1, {99, 2}, 99), "Error beat Bravo Two"},
      {match(2, 1, {3, 4, 5, 6}, 5), "Echo \\ Foxtrot beat Twin Peaks"},
      {match(2, 1, {7, 8, 3, 4}, 0), "Golf \\ Hotel drew Twin Peaks"},
      {match(3, 1, {1, 2, 3}, 2, {3}), "Bravo Two beat Charlie Three, Alpha One"},
      {match(4, 1, {1, 2, 3, 4, 5, 6}, 4), "Twin Peaks won a triangle tag match"},
      {match(4, 1, {1, 2, 3, 4, 5, 6}, 13), "<Error> won a triangle tag match"},
      {match(5, 1, {1, 2, 3, 4}, 1, {2, 3, 4}), "Alpha beat Bravo, Charlie, Delta"},
      {match(5, 2, {1, 2, 3, 4}, 3, {1}), "Charlie beat Alpha One, Bravo Two, Delta Four"},
      {match(6, 1, {1, 2, 3, 4, 5, 6, 7, 8}, 8), "Golf \\ Hotel won a four-way tag match"},
      {match(7, 1, {1, 2, 3, 6, 7, 8}, 7), "Night Court beat Iron Circle"},
      {match(7, 1, {1, 2, 6, 3, 4, 7}, 0), "Alpha\\Bravo\\Foxtrot drew Charlie\\Delta\\Golf"},
      {match(8, 1, {1, 2, 3, 4, 5, 6, 7, 8}, 2), "Iron Circle beat Night Court"},
      {match(8, 1, {1, 6, 2, 7, 3, 8, 4, 10}, 0), "Team Alpha drew Team Charlie"},
      {match(9, 1, {}, 5), "Echo Five won a Grand Melee"},
      {match(9, 2, {}, 5), "Echo Five won a 20 Man Battle Royal"},
      {match(9, 3, {}, 5), "Echo Five won a 10 Man Battle Royal"},
      {match(10, 1, {1, 3, 4}, 1), "Alpha One beat Twin Peaks"},
      {match(10, 1, {1, 3, 4}, 4), "Twin Peaks beat Alpha One"},
      {match(10, 2, {3, 4, 1, 2, 5}, 5), "Iron Circle beat Twin Peaks"},
      {match(10, 2, {3, 4, 1, 2, 5}, 3), "Twin Peaks beat Iron Circle"},
      {match(11, 1, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}, 0), "Iron Circle drew Team Foxtrot"},
      {match(11, 1, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}, 11), "Team Foxtrot beat Iron Circle"},
      {segment(segment_kind::interview, 1, 0, {1, 2}), "Interview with Alpha One"},
      {segment(segment_kind::interview, 2, 0, {3, 4}), "Interview with Twin Peaks"},
      {segment(segment_kind::interview, 3, 0, {12, 1, 2}), "Interview with Lima Twelve and Alpha One"},
      {segment(segment_kind::interview, 4, 0, {12, 3, 4}), "Interview with Lima Twelve and Twin Peaks"},
      {segment(segment_kind::interview, 5, 0, {0, 2}, 0, {}, "Iron Circle"), "Interview with Iron Circle"},
      {segment(segment_kind::angle, 7, 10, {1, 2}, 0, {}, "Night Court"), "Stable angle involving Night Court"},
      {segment(segment_kind::angle, 7, 17, {1}, 0, {}, "Night Court"), "Stable angle involving Night Court"},
      {segment(segment_kind::angle, 7, 11, {1}, 0, {}, "Night Court"), "Stable angle involving Alpha, Night Court"},
      {segment(segment_kind::angle, 8, 3, {1, 2}), "1 vs 1 angle involving Alpha, Bravo"},
      {segment(segment_kind::angle, 3, 1, {4, 0, 5}, 0, {}, "Iron Circle"), "Video involving Delta, Echo, Iron Circle"},
      {segment(segment_kind::angle, 1, 1, {99}), "Debut angle involving Error"},
      {segment(segment_kind::angle, 12, 1, {1, 2, 3, 4, 5, 6}),
       "Angle involving Alpha, Bravo, Charlie, Delta, Echo, Foxtrot"},
  };
  ASSERT_TRUE(open_file(wres_stem));
  for (const LineCase& c : cases) {
    // The message names kind, style and type, since two cases can share the same expected text.
    EXPECT_EQ(recap::segment_line(c.segment), c.text)
        << "kind " << c.segment.segment_type << " style " << c.segment.style << " type " << c.segment.match_type;
  }
  close_file(wres_stem);
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(PostShowTest, TheRecapListsTheBookedSegmentsWithoutGaps) {
  frmMainScreen& main = main_screen();
  write_card_of_three();
  show_rating = 64;
  // false takes the TV-show path; build_recap(true) below takes the event path.
  open_recap(false);
  ASSERT_TRUE(forms::is_loaded<frmPostShow>());
  frmPostShow& sheet = forms::instance<frmPostShow>();
  EXPECT_EQ(sheet.caption(), "Tarnvale : Show Recap");
  EXPECT_TRUE(sheet.visible());
  EXPECT_FALSE(main.enabled());
  // The overall rating is shown with a percent sign, just like each segment rating.
  EXPECT_EQ(sheet.txtoverall.caption(), "64%");
  const std::vector<std::string> texts{"Alpha One beat Bravo Two", "Interview with Twin Peaks",
                                       "1 vs 1 angle involving Alpha, Bravo"};
  const std::vector<std::string> ratings{"57%", "100%", "7%"};
  // Only the first three rows are visible and they are numbered 1 to 3, although the segments sit
  // in slots 2, 5 and 6: empty slots leave no gap.
  for (int k = 0; k < recap::max_lines; ++k) {
    const bool used = k < 3;
    EXPECT_EQ(sheet.lblsegnum[k].visible(), used) << k;
    EXPECT_EQ(sheet.lbldescnum[k].visible(), used) << k;
    EXPECT_EQ(sheet.lblrating[k].visible(), used) << k;
    if (!used) continue;
    EXPECT_EQ(sheet.lblsegnum[k].caption(), std::to_string(k + 1));
    EXPECT_EQ(sheet.lbldescnum[k].caption(), texts[static_cast<std::size_t>(k)]);
    EXPECT_EQ(sheet.lblrating[k].caption(), ratings[static_cast<std::size_t>(k)]);
  }
  EXPECT_EQ(sheet.cmdback.caption(), "Finish");
  // Opening the recap neither moves the date nor leaves a file open; only Finish moves the day on.
  EXPECT_EQ(game_date, wednesday);
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(PostShowTest, TheTitleNamesTodaysShowOrThisMonthsEvent) {
  // Two TV shows of the player today: the later one in "tv.dat" names the recap.
  ASSERT_TRUE(rewrite_file(tv_stem, std::vector<TvShowRecord>{
                                        tv_show("Midweek Mayhem", my_fed, "Wednesday"),
                                        tv_show("Rival Hour", 2, "Wednesday"),
                                        tv_show("Hump Day Heat", my_fed, "Wednesday"),
                                        tv_show("Friday Fury", my_fed, "Friday"),
                                    }));
  // "Hump Day Heat" follows "Midweek Mayhem" in the file, so the later of the player's two
  // Wednesday shows names the recap.
  EXPECT_EQ(recap::build_recap(false).title, "Recap Sheet For Hump Day Heat");

  EventRecord march;
  march.name = fixed_text("Spring Brawl", 32);
  march.fed_id = my_fed;
  march.month = 3;
  march.type = 1;
  // All three events share a date; their month fields tell them apart.
  march.date = make_date(2003, 3, 12);
  EventRecord weekly = march;
  weekly.name = fixed_text("Weekly Warfare", 32);
  // A weekly event counts alongside this month's; with March stored first, the weekly one comes
  // later and wins, and swapping them makes "Spring Brawl" win.
  weekly.month = weekly_event_month;
  EventRecord april = march;
  april.name = fixed_text("April Assault", 32);
  april.month = 4;
  ASSERT_TRUE(rewrite_file(event_stem, std::vector<EventRecord>{march, weekly, april}));
  EXPECT_EQ(recap::build_recap(true).title, "Recap Sheet For Weekly Warfare") << "the later of the two wins";
  ASSERT_TRUE(rewrite_file(event_stem, std::vector<EventRecord>{weekly, march, april}));
  EXPECT_EQ(recap::build_recap(true).title, "Recap Sheet For Spring Brawl");
  ASSERT_TRUE(rewrite_file(event_stem, std::vector<EventRecord>{april}));
  // With only an April event there is no match, and the fallback title is used, written with a
  // lower-case "for".
  EXPECT_EQ(recap::build_recap(true).title, "Recap Sheet for ???");
}

TEST_F(PostShowTest, FinishStoresTheShowAsRunAndMovesTheDayOn) {
  frmMainScreen& main = main_screen();
  ASSERT_TRUE(rewrite_file(tv_stem, std::vector<TvShowRecord>{tv_show("Midweek Mayhem", my_fed, "Wednesday")}));
  write_card_of_three();
  show_rating = 64;
  open_recap(false);
  // Finish stores the history entry, closes the recap, enables the main screen and runs the day
  // step.
  forms::instance<frmPostShow>().cmdback.click();

  EXPECT_FALSE(forms::is_loaded<frmPostShow>());
  EXPECT_TRUE(main.enabled());
  EXPECT_EQ(game_date, wednesday + 1);
  EXPECT_EQ(shows_seen_, std::vector<bool>{false}) << "the show was held";
  // The rating is still 64 after the day step, so the step saw the same value the recap showed.
  EXPECT_EQ(show_rating, 64) << "the day advance sees the rating the recap showed";
  EXPECT_EQ(std::filesystem::file_size(game_.path() / "s1" / "history.dat"), 1188u);

  const std::vector<HistoryRecord> history = read_file<HistoryRecord>("history.dat");
  ASSERT_EQ(history.size(), 1u);
  const HistoryRecord& entry = history[0];
  EXPECT_EQ(trim(entry.title), "Recap Sheet For Midweek Mayhem");
  EXPECT_EQ(entry.show_date, wednesday);
  EXPECT_EQ(entry.show_rating, 64);
  EXPECT_EQ(entry.fed_initials, "GVW   ");
  const std::vector<std::string> lines{"Alpha One beat Bravo Two", "Interview with Twin Peaks",
                                       "1 vs 1 angle involving Alpha, Bravo"};
  // Ratings are stored padded to four characters, and unused slots hold the line "None" with
  // rating "0%  ".
  const std::vector<std::string> ratings{"57% ", "100%", "7%  "};
  for (std::size_t i = 0; i < 11; ++i) {
    EXPECT_EQ(trim(entry.segment_lines[i]), i < 3 ? lines[i] : "None") << i;
    EXPECT_EQ(entry.segment_ratings[i], i < 3 ? ratings[i] : "0%  ") << i;
  }

  // A second show is appended after the first.
  game_date = wednesday;
  main.set_enabled(false);
  show_rating = 12;
  open_recap(false);
  forms::instance<frmPostShow>().cmdback.click();
  const std::vector<HistoryRecord> both = read_file<HistoryRecord>("history.dat");
  ASSERT_EQ(both.size(), 2u);
  // The first entry is left unchanged, so a new show is appended and nothing is overwritten.
  EXPECT_EQ(both[0], entry);
  EXPECT_EQ(both[1].show_rating, 12);

  // The history screen shows the newest show first.
  main.cmdhistory.click();
  ASSERT_TRUE(forms::is_loaded<frmHistory>());
  frmHistory& past = forms::instance<frmHistory>();
  EXPECT_EQ(past.txtoverall.caption(), "12%");
  past.cmdfirst.click();
  EXPECT_EQ(past.lbltitle.caption(), "Recap Sheet For Midweek Mayhem");
  EXPECT_EQ(past.txtoverall.caption(), "64%");
  EXPECT_EQ(past.txtfed.caption(), "GVW");
  EXPECT_EQ(past.txtdate.caption(), "12 March 2003");
  for (int k = 0; k < 11; ++k) {
    EXPECT_EQ(past.lbldescnum[k].visible(), k < 3) << k;
    if (k < 3) {
      EXPECT_EQ(past.lbldescnum[k].caption(), lines[static_cast<std::size_t>(k)]);
      // The screen shows each stored rating without its padding.
      EXPECT_EQ(past.lblrating[k].caption(), trim(ratings[static_cast<std::size_t>(k)]));
    }
  }
  past.cmdclose.click();
}

TEST_F(PostShowTest, TheHistoryEntryCutsTextsToTheirFields) {
  recap::ShowRecap show;
  // A 56-character title is cut to 50, and 120-character lines are cut to 98, while "100%" fills
  // its four characters exactly.
  show.title = "Recap Sheet For " + std::string(40, 'T');
  show.show_rating = 100;
  // Each line uses its own letter, so a line copied into the wrong field would fail.
  for (int k = 0; k < recap::max_lines; ++k) show.lines.push_back({std::string(120, 'a' + k), 100});
  const HistoryRecord entry = recap::history_entry(show);
  EXPECT_EQ(entry.title, show.title.substr(0, 50));
  for (std::size_t i = 0; i < 11; ++i) {
    EXPECT_EQ(entry.segment_lines[i], std::string(98, static_cast<char>('a' + i)));
    EXPECT_EQ(entry.segment_ratings[i], "100%");
  }
  recap::ShowRecap untitled;
  EXPECT_EQ(trim(recap::history_entry(untitled).title), "Recap Sheet for ???");
  EXPECT_EQ(recap::history_entry(untitled).segment_lines[0], fixed_text("None", 98));
}

TEST_F(PostShowTest, TheTitleMovesRightForThePromotionsLogo) {
  game_.make_folders({"logos"});
  // The file on disk is "Granite.JPG" and the record says "granite.jpg", and the logo is still
  // found, so the lookup ignores case.
  game_.make_file("logos/Granite.JPG");
  PromotionRecord mine = card_promotion(my_fed, 4);
  mine.logo = fixed_text("granite.jpg", 20);
  store_with_rival(mine);
  main_screen();
  write_card_of_three();
  open_recap(false);
  frmPostShow& sheet = forms::instance<frmPostShow>();
  EXPECT_TRUE(sheet.imglogo.visible());
  // With the logo shown, the title starts at 1440 with width 10215; without it, it starts at 240.
  EXPECT_EQ(sheet.lbltitle.left(), 1440);
  EXPECT_EQ(sheet.lbltitle.width(), 10215);
  forms::unload<frmPostShow>();

  // With a logo name that has no file, the image stays hidden and the title goes back to the left.
  mine.logo = fixed_text("missing.jpg", 20);
  store_with_rival(mine);
  open_recap(false);
  frmPostShow& again = forms::instance<frmPostShow>();
  EXPECT_FALSE(again.imglogo.visible());
  EXPECT_EQ(again.lbltitle.left(), 240);
}

// Saves the recap for a look at the layout (into $TARNVALE_SHOTS when set).
TEST_F(PostShowTest, TheRecapDrawsIntoAPicture) {
  const std::filesystem::path gfx = std::filesystem::path(shipped_game_folder()) / "gfx";
  // The shipped graphics are copied only when the folder exists, so the test still runs on the
  // default look without them.
  if (std::filesystem::exists(gfx)) {
    std::filesystem::copy(gfx, game_.path() / "gfx",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    use_default_skin();
  }
  main_screen();
  ASSERT_TRUE(rewrite_file(tv_stem, std::vector<TvShowRecord>{tv_show("Midweek Mayhem", my_fed, "Wednesday")}));
  std::vector<std::pair<int, SegmentRecord>> slots;
  const std::vector<SegmentRecord> card{
      match(1, 1, {1, 2}, 1),
      segment(segment_kind::interview, 3, 0, {12, 1, 2}),
      match(2, 1, {3, 4, 5, 6}, 5),
      match(11, 1, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}, 0),
      segment(segment_kind::angle, 12, 1, {1, 2, 3, 4, 5, 6}),
      match(5, 2, {1, 2, 3, 4}, 3, {1}),
      match(9, 1, {}, 5),
      segment(segment_kind::angle, 7, 10, {1}, 0, {}, "Night Court"),
      match(7, 1, {1, 2, 6, 3, 4, 7}, 0),
      match(10, 2, {3, 4, 1, 2, 5}, 5),
      match(8, 1, {1, 2, 3, 4, 5, 6, 7, 8}, 2),
  };
  for (std::size_t k = 0; k < card.size(); ++k) {
    SegmentRecord s = card[k];
    // Ratings climb by 6 per slot, from 35 in slot 1 to 95 in slot 11.
    s.rating = static_cast<int16_t>(35 + 6 * static_cast<int>(k));
    slots.push_back({static_cast<int>(k + 1), s});
  }
  write_slots(slots);
  show_rating = 71;
  open_recap(false);
  frmPostShow& sheet = forms::instance<frmPostShow>();
  // The TARNVALE_SHOTS variable chooses where the picture goes; without it, the picture lands in
  // the test's game folder.
  const char* shots = std::getenv("TARNVALE_SHOTS");
  const std::filesystem::path folder = shots != nullptr ? std::filesystem::path(shots) : game_.path();
  EXPECT_TRUE(sheet.save_picture((folder / "post_show.png").string()));
  // With all eleven slots booked, the eleventh row is in use as well.
  EXPECT_TRUE(sheet.lbldescnum[10].visible());
}

}  // namespace
}  // namespace test_post_show
