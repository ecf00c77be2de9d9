// The show history: paging through past shows and the jumps to the best and
// the worst show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/globals.h"
#include "core/text.h"
#include "forms/forms.h"
#include "mainscreen/frmHistory.h"
#include "mainscreen/frmMainScreen.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/save_slot_fixture.h"


namespace test_history {
using namespace core;

namespace {

// The game record names promotion 4 as the player's; the shows below give their promotion as "TVW"
// only in their initials.
constexpr int16_t player_fed = 4;

HistoryRecord show(int n, int16_t rating, int segments = 11) {
  HistoryRecord h = HistoryRecord::blank();
  h.title = fixed_text("Recap Sheet For Show " + std::to_string(n), 50);
  h.show_date = make_date(2004, 3, n);
  h.show_rating = rating;
  h.fed_initials = fixed_text("TVW", 6);
  for (int k = 0; k < segments; ++k) {
    h.segment_lines[k] = fixed_text("Segment line " + std::to_string(k + 1), 98);
    h.segment_ratings[k] = fixed_text(std::to_string(40 + k) + "%", 4);
  }
  return h;
}

std::vector<HistoryRecord> shows_rated(const std::vector<int16_t>& ratings) {
  std::vector<HistoryRecord> out;
  // Shows are numbered from 1 in the order of the ratings, so a case's index plus one is its show
  // number.
  for (std::size_t i = 0; i < ratings.size(); ++i) out.push_back(show(static_cast<int>(i + 1), ratings[i]));
  return out;
}

class HistoryTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot();
    game_.make_standard();
    name_the_months();
    // The game date of 20 March falls after every show date, which runs from 1 to 9 March.
    new_game_info(player_fed, make_date(2004, 3, 20));
    ASSERT_TRUE(store_game_info());
  }
  void TearDown() override {
    forms::unload_all();
    reset_globals();
  }

  // Writes the shows, loads the main screen and clicks History, returning the window that opened.
  frmHistory& open_history(const std::vector<HistoryRecord>& shows) {
    EXPECT_TRUE(rewrite_file(history_stem, shows));
    main_ = &forms::load<frmMainScreen>();
    main_->cmdhistory.click();
    EXPECT_TRUE(forms::is_loaded<frmHistory>());
    return forms::instance<frmHistory>();
  }

  ScriptedDialogs dialogs_;
  frmMainScreen* main_ = nullptr;
};

TEST_F(HistoryTest, OpensOnTheLatestShowOverTheDisabledMainScreen) {
  // Nine shows are given, and the window opens on the last (show 9, rated 73).
  frmHistory& history = open_history(shows_rated({50, 60, 70, 80, 90, 10, 20, 30, 73}));
  EXPECT_EQ(history.caption(), "Tarnvale : History");
  EXPECT_FALSE(main_->enabled());
  EXPECT_TRUE(main_->visible());
  EXPECT_EQ(history.txtnum.caption(), "9 of 9");
  EXPECT_EQ(history.lbltitle.caption(), "Recap Sheet For Show 9");
  EXPECT_EQ(history.txtoverall.caption(), "73%");
  EXPECT_EQ(history.txtdate.caption(), "09 March 2004");
  EXPECT_EQ(history.txtfed.caption(), "TVW");
  EXPECT_FALSE(history.cmdnext.enabled());
  EXPECT_FALSE(history.cmdlast.enabled());
  EXPECT_TRUE(history.cmdprevious.enabled());
  EXPECT_TRUE(history.cmdfirst.enabled());

  history.cmdclose.click();
  EXPECT_FALSE(forms::is_loaded<frmHistory>());
  EXPECT_TRUE(main_->enabled());
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(HistoryTest, PagingStopsAtBothEnds) {
  frmHistory& history = open_history(shows_rated({50, 60, 7}));
  // Next is disabled on the last show, so the click changes nothing.
  history.cmdnext.click();  // disabled at the end
  EXPECT_EQ(history.txtnum.caption(), "3 of 3");
  EXPECT_EQ(history.txtoverall.caption(), "7%");
  history.cmdfirst.click();
  EXPECT_EQ(history.txtnum.caption(), "1 of 3");
  EXPECT_FALSE(history.cmdprevious.enabled());
  EXPECT_FALSE(history.cmdfirst.enabled());
  EXPECT_TRUE(history.cmdnext.enabled());
  // Previous is disabled on the first show, so this click is also a no-op.
  history.cmdprevious.click();
  EXPECT_EQ(history.txtnum.caption(), "1 of 3");
  history.cmdnext.click();
  EXPECT_EQ(history.txtnum.caption(), "2 of 3");
  history.cmdlast.click();
  EXPECT_EQ(history.txtnum.caption(), "3 of 3");
}

TEST_F(HistoryTest, ASingleShowOffersNoPaging) {
  frmHistory& history = open_history(shows_rated({64}));
  EXPECT_EQ(history.txtnum.caption(), "1 of 1");
  // With one show, the first and the last are the same, so all four paging buttons stay disabled.
  for (forms::CommandButton* b : {&history.cmdnext, &history.cmdlast, &history.cmdprevious, &history.cmdfirst}) {
    EXPECT_FALSE(b->enabled()) << b->name();
  }
}

TEST_F(HistoryTest, BestAndWorstGoToTheEarliestOfEqualShows) {
  struct Case {
    std::vector<int16_t> ratings;
    int best, worst;
  };
  // In the case {45, 12, 99, 12, 99}, best is show 3 rather than show 5, and worst is show 2
  // rather than show 4. In {0, 0, 0}, both best and worst are show 1.
  const std::vector<Case> cases = {
      {{60, 80, 80, 45}, 2, 4},
      {{30, 30}, 1, 1},
      {{0, 0, 0}, 1, 1},
      {{100, 100}, 1, 1},
      {{45, 12, 99, 12, 99}, 3, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.ratings));
    frmHistory& history = open_history(shows_rated(c.ratings));
    history.cmdbest.click();
    EXPECT_EQ(history.txtnum.caption(), std::to_string(c.best) + " of " + std::to_string(c.ratings.size()));
    EXPECT_EQ(history.lbltitle.caption(), "Recap Sheet For Show " + std::to_string(c.best));
    history.cmdworst.click();
    EXPECT_EQ(history.txtnum.caption(), std::to_string(c.worst) + " of " + std::to_string(c.ratings.size()));
    EXPECT_EQ(history.txtoverall.caption(), std::to_string(c.ratings[static_cast<std::size_t>(c.worst - 1)]) + "%");
    // Unloading between cases lets the next open_history load a fresh main screen and window.
    forms::unload_all();
  }
}

TEST_F(HistoryTest, OnlyBookedSlotsShowTheirRows) {
  // The window opens on show 2, which fills only 6 of its 11 segment slots.
  frmHistory& history = open_history({show(1, 70, 11), show(2, 55, 6)});
  for (int k = 0; k < 11; ++k) {
    SCOPED_TRACE(k + 1);
    const bool booked = k < 6;
    EXPECT_EQ(history.lblsegnum[k].visible(), booked);
    EXPECT_EQ(history.lbldescnum[k].visible(), booked);
    EXPECT_EQ(history.lblrating[k].visible(), booked);
  }
  EXPECT_EQ(history.lbldescnum[5].caption(), "Segment line 6");
  EXPECT_EQ(history.lblrating[5].caption(), "45%");
  EXPECT_EQ(history.lblsegnum[5].caption(), "6");

  // Going back to show 1, with all 11 slots filled, must show the rows that show 2 hid.
  history.cmdprevious.click();
  for (int k = 0; k < 11; ++k) {
    EXPECT_TRUE(history.lbldescnum[k].visible());
    EXPECT_TRUE(history.lblrating[k].visible());
  }
  EXPECT_EQ(history.lbldescnum[10].caption(), "Segment line 11");
  // Slot k=10 gives 40+10, so the rating reads "50%".
  EXPECT_EQ(history.lblrating[10].caption(), "50%");
}

// After every button has been used, each stored record must read back equal to the one written.
TEST_F(HistoryTest, TheViewerWritesNothing) {
  const std::vector<HistoryRecord> shows = shows_rated({60, 80, 45});
  frmHistory& history = open_history(shows);
  history.cmdbest.click();
  history.cmdworst.click();
  history.cmdfirst.click();
  history.cmdclose.click();
  ASSERT_TRUE(open_file(history_stem));
  // Records are read at positions 1 to history_count and compared with the written vector at
  // position p-1.
  for (int32_t p = 1; p <= history_count; ++p) {
    read_record(history_stem, p);
    EXPECT_EQ(history_rec, shows[static_cast<std::size_t>(p - 1)]);
  }
  close_file(history_stem);
}

}  // namespace
}  // namespace test_history
