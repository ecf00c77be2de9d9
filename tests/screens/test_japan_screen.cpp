// The Japanese promotions screen: the twelve promotions in the table's
// order, each with its announcement, its touring roster and its tour dates
// over the coming year.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/frmJapan.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/japan.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "mainscreen/frmMainScreen.h"
#include "tests/support/rival_fixture.h"

namespace test_japan_screen {
using namespace core;
using namespace rival_fixture;

namespace {

class JapanScreen : public RivalOfficeTest {
 protected:
  // Stores a new game for the player dated today, writes the slot and clicks the main screen's
  // Japan button, so the form is reached the way the player reaches it. The main screen is kept in
  // main_ so tests can check that it is disabled while Japan is open. The two EXPECTs fail the
  // test if the game info cannot be stored or the click loads no Japan form.
  frmJapan& open_japan(Date today) {
    new_game_info(player, today);
    EXPECT_TRUE(store_game_info());
    write_slot();
    main_ = &forms::load<frmMainScreen>();
    main_->cmdjapan.click();
    EXPECT_TRUE(forms::is_loaded<frmJapan>());
    return forms::instance<frmJapan>();
  }
  // Builds a worker on employer's books (0 gives the free agent below) carrying the touring code
  // in japan. The roster test shows the code must match exactly: a worker coded "nj" joins no
  // roster.
  WrestlerRecord touring(int16_t id, const std::string& name, int16_t employer, const std::string& code) {
    WrestlerRecord w = worker(id, name, {employer, 0, 0}, 40);
    w.japan = code;
    return w;
  }
  // Copies a list box's entries in their shown order, so a whole list can be compared in one
  // EXPECT_EQ.
  static std::vector<std::string> items(const forms::ListBox& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.list_count(); ++i) texts.push_back(list.list(i));
    return texts;
  }
};

// While the screen is shown it holds one file open; Back unloads it, closes that file and gives
// the main screen back its use.
TEST_F(JapanScreen, ItOpensOnTheFirstPromotionOverTheDisabledMainScreen) {
  frmJapan& japan = open_japan(make_date(2004, 5, 10));
  EXPECT_EQ(japan.caption(), "Tarnvale : Japan");
  EXPECT_FALSE(main_->enabled());
  EXPECT_TRUE(main_->visible());
  ASSERT_EQ(japan.lstfeds.list_count(), 12);
  EXPECT_EQ(japan.lstfeds.list(0), "Nozomi Pro Wrestling");
  EXPECT_EQ(japan.lstfeds.list(11), "Wild Mountain Federation");
  EXPECT_EQ(japan.lstfeds.list_index(), 0);
  EXPECT_EQ(japan.txtname.caption(), "Nozomi Pro Wrestling");
  EXPECT_EQ(japan.txtannouncement.caption(), "New rosters are announced annually on July 1st");
  EXPECT_EQ(open_file_count(), 1);
  japan.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmJapan>());
  EXPECT_TRUE(main_->enabled());
  EXPECT_EQ(open_file_count(), 0);
}

// Row 0 (code "NO") lists only worker 3. Row 1 (code "NJ") lists workers 1, 2 and 4 in file order,
// whether a rival, nobody or the player employs them, and leaves out worker 5's "nj". Row 2
// matches nobody, so its roster is empty.
TEST_F(JapanScreen, TheRosterHoldsEveryWorkerWithTheCodeInFileOrderWhoeverEmploysHim) {
  workers_ = {touring(1, "Zed Last Name", rival, "NJ"), touring(2, "Free Agent", 0, "NJ"),
              touring(3, "Nozomi Man", player, "NO"), touring(4, "Player Man", player, "NJ"),
              touring(5, "Lower Case", player, "nj")};
  frmJapan& japan = open_japan(make_date(2004, 5, 10));
  EXPECT_EQ(items(japan.lstroster), (std::vector<std::string>{"Nozomi Man"}));
  japan.lstfeds.set_list_index(1);
  EXPECT_EQ(japan.txtname.caption(), "Nagisa Jets Wrestling");
  EXPECT_EQ(items(japan.lstroster), (std::vector<std::string>{"Zed Last Name", "Free Agent", "Player Man"}));
  japan.lstfeds.set_list_index(2);
  EXPECT_TRUE(items(japan.lstroster).empty());
}

TEST_F(JapanScreen, TourDatesRunFromTodayForAYearAndAgreeWithTheTourTests) {
  // Nozomi Pro tours the whole of December: today is a tour day, and so are
  // today + 364 and today + 365 (2004 is a leap year).
  const Date today = make_date(2003, 12, 31);
  // A tour running through December makes both ends of the year tour days, so the test shows
  // exactly where the list stops.
  frmJapan& japan = open_japan(today);
  // The screen's rows are checked against touring_rosters at the same index, so the list must keep
  // the table's order.
  for (int row = 0; row < 12; ++row) {
    japan.lstfeds.set_list_index(row);
    const TouringRoster& fed = touring_rosters[static_cast<std::size_t>(row)];
    SCOPED_TRACE(std::string(fed.full_name));
    std::vector<std::string> expected;
    // The expected dates come from the same tour_day test over n = 0 to 364: 365 days, with today
    // counted as the first.
    for (int n = 0; n < 365; ++n)
      if (fed.tour_day(today + n)) expected.push_back(format_date(today + n, "dddd, dd mmmm yyyy"));
    EXPECT_EQ(items(japan.lsttour), expected);
    // The announcement is the table's own roster_announcement_dates for that promotion, not a
    // fixed string.
    EXPECT_EQ(japan.txtannouncement.caption(), roster_announcement_dates(fed));
  }
  japan.lstfeds.set_list_index(0);
  ASSERT_GT(japan.lsttour.list_count(), 0);
  EXPECT_EQ(japan.lsttour.list(0), "Wednesday, 31 December 2003");
  EXPECT_EQ(japan.lsttour.list(1), "Thursday, 01 January 2004");
  // Today + 364 is 29 December 2004, because 2004 has 366 days. Today + 365, 30 December, is a
  // tour day but falls outside the loop, so it is not listed.
  EXPECT_EQ(japan.lsttour.list(japan.lsttour.list_count() - 1), "Wednesday, 29 December 2004");
}

// Only row 0's promotion has a logo file here. With the logo shown, the name box is 4455 wide. On
// row 1 the logo hides and the box widens by 1320 to 5775.
TEST_F(JapanScreen, TheNameNarrowsBesideALogo) {
  game_.make_file("logos/LOGO_nozomi.JPG");
  frmJapan& japan = open_japan(make_date(2004, 5, 10));
  EXPECT_TRUE(japan.imglogo.visible());
  EXPECT_EQ(japan.txtname.width(), 4455);
  japan.lstfeds.set_list_index(1);
  EXPECT_FALSE(japan.imglogo.visible());
  EXPECT_EQ(japan.txtname.width(), 5775);
}

}  // namespace
}  // namespace test_japan_screen
