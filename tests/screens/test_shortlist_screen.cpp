// The shortlist screen: its fifteen rows, each worker's employers and
// popularity, and taking workers off.
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <string>
#include <vector>

#include "core/file_images.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "mainscreen/frmUser.h"
#include "market/frmShortlist.h"
#include "market/shortlist.h"
#include "tests/support/market_fixture.h"

namespace test_shortlist_screen {
using namespace core;
using namespace market_fixture;

namespace {

// Drives the shortlist screen against files on disk and checks what it shows and what it stores.
// open_shortlist stores the fifteen slots in the game-info file, writes the promotion and worker
// files, then opens the screen through the career screen's shortlist button, so every row the
// tests inspect comes from what the screen loaded. stored_slots reads the slots back from the file
// after a removal, and row_blank defines an empty row as one that shows only its number. The tests
// cover row contents, refused and confirmed removal, a freed slot reused by the next shortlisting,
// and a removal whose write fails.
class ShortlistTest : public MarketTest {
 protected:
  // Storing comes before gameinfo_rec.shortlist is cleared; in the other order zeros would be
  // stored and every row would come out blank.
  frmShortlist& open_shortlist(const std::array<int16_t, 15>& slots, const std::vector<WrestlerRecord>& workers) {
    gameinfo_rec.shortlist = slots;
    EXPECT_TRUE(store_game_info());
    gameinfo_rec.shortlist = {};  // the screen reads the stored record
    write_file("promos.dat", promotions_);
    write_file("wrestler.dat", workers);
    // career_ is kept so the tests can check that the career screen is disabled while the list is
    // open and enabled again after Back.
    career_ = &forms::load<frmUser>();
    career_->cmdshortlist.click();
    return forms::instance<frmShortlist>();
  }
  // Expects exactly one game-info record; with none it returns fifteen zeros instead of reading
  // stored[0] of an empty vector, so the caller's comparison fails on its own.
  std::array<int16_t, 15> stored_slots() const {
    const std::vector<GameInfoRecord> stored = read_file<GameInfoRecord>("gameinfo.dat");
    EXPECT_EQ(stored.size(), 1u);
    return stored.empty() ? std::array<int16_t, 15>{} : stored[0].shortlist;
  }
  // The number label stays visible; the button must be both hidden and disabled, so a hidden but
  // clickable button does not pass as blank.
  static bool row_blank(const frmShortlist& list, int r) {
    return list.lblnumber[r].visible() && !list.lblname[r].visible() && !list.lblpromo[r].visible() &&
           !list.lblover[r].visible() && !list.cmdremove[r].visible() && !list.cmdremove[r].enabled();
  }
  frmUser* career_ = nullptr;
};

TEST_F(ShortlistTest, EachSlotShowsItsWorkerEmployersAndPopularityOrOnlyItsNumber) {
  WrestlerRecord free = free_agent(1, "Abel Free");
  free.over = 63;
  // A written contract shows only its first employer: the second employer abc set below must not
  // appear.
  WrestlerRecord written = hired(2, "Bo Written", def, "Wri");
  written.employer[1] = abc;
  const WrestlerRecord open_two = [] {
    WrestlerRecord w = hired(3, "Cy Open", abc);
    w.employer[2] = def;
    return w;
  }();
  // No first employer but one in the second field: the caption keeps a leading space, " DEF".
  const WrestlerRecord slot_two = [] {
    WrestlerRecord w = hired(4, "Di Second", 0);
    w.employer[1] = def;
    return w;
  }();
  // A contract text that is neither of the two used above leaves the promotion caption empty.
  WrestlerRecord odd = hired(5, "Ed Odd", abc);
  odd.contract = "Xyz";
  const WrestlerRecord mine = hired(6, "Fi Mine", player, "Wri");
  frmShortlist& list = open_shortlist({0, 1, 2, 3, 4, 5, 6, 99, 0, 0, 0, 0, 0, 0, 0},
                                      {free, written, open_two, slot_two, odd, mine});
  EXPECT_EQ(list.caption(), "Tarnvale : Your Shortlist");
  EXPECT_EQ(list.lbltitle.caption(), "Your Shortlist");
  EXPECT_FALSE(career_->enabled());
  struct Row {
    int row;
    const char* name;
    const char* promo;
  };
  for (const Row& r : {Row{1, "Abel Free", "Free Agent"}, Row{2, "Bo Written", "DEF"},
                       Row{3, "Cy Open", "ABC \\  DEF"}, Row{4, "Di Second", " DEF"}, Row{5, "Ed Odd", ""},
                       Row{6, "Fi Mine", "TVW"}, Row{7, "???", "??"}}) {
    EXPECT_EQ(list.lblname[r.row].caption(), r.name) << r.row;
    EXPECT_EQ(list.lblpromo[r.row].caption(), r.promo) << r.row;
    EXPECT_TRUE(list.cmdremove[r.row].visible() && list.cmdremove[r.row].enabled()) << r.row;
  }
  EXPECT_EQ(list.lblover[1].caption(), " 63 Over");
  EXPECT_EQ(list.lblover[7].caption(), "??? Over");
  for (int r : {0, 8, 9, 14}) EXPECT_TRUE(row_blank(list, r)) << r;
  // Every row is numbered, " 1" to " 15", whether it is blank or not.
  for (int r = 0; r < 15; ++r) EXPECT_EQ(list.lblnumber[r].caption(), " " + std::to_string(r + 1));
  EXPECT_EQ(gameinfo_rec.shortlist[1], 1);  // the stored record was read
  // Each file the screen opened has been closed again by the time it is shown.
  EXPECT_EQ(open_file_count(), 0);

  list.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmShortlist>());
  EXPECT_TRUE(career_->enabled());
}

TEST_F(ShortlistTest, RemovingEmptiesThatSlotOnlyAndTheNextAdditionFillsIt) {
  std::vector<WrestlerRecord> workers;
  for (int16_t id = 1; id <= 5; ++id) workers.push_back(free_agent(id, "Worker " + std::to_string(id)));
  frmShortlist& list = open_shortlist({1, 2, 3, 4, 5}, workers);

  // No keeps him.
  dialogs_.answer_next(forms::Answer::no);
  // Row 2 holds id 3, so the question names Worker 3.
  list.cmdremove[2].click();
  EXPECT_EQ(dialogs_.shown().back().title, "Sure?");
  EXPECT_EQ(dialogs_.shown().back().text, "Are you sure you wish to remove Worker 3?");
  // A No answer leaves the file untouched and the row on screen.
  EXPECT_EQ(stored_slots(), (std::array<int16_t, 15>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(list.lblname[2].visible());

  dialogs_.answer_next(forms::Answer::yes);
  list.cmdremove[2].click();
  // Yes zeros only index 2 in the file; the other four rows keep their names.
  EXPECT_EQ(stored_slots(), (std::array<int16_t, 15>{1, 2, 0, 4, 5}));
  EXPECT_TRUE(row_blank(list, 2));
  for (int r : {0, 1, 3, 4}) EXPECT_TRUE(list.lblname[r].visible()) << r;
  EXPECT_EQ(open_file_count(), 0);

  // shortlist_worker adds the worker held in wres_rec; the zeroed index 2 is the first free slot,
  // ahead of indices 5 to 14, so id 9 lands there.
  wres_rec = free_agent(9, "New Face");
  dialogs_.answer_next(forms::Answer::ok);
  market::shortlist_worker();
  EXPECT_EQ(stored_slots(), (std::array<int16_t, 15>{1, 2, 9, 4, 5}));
}

TEST_F(ShortlistTest, AMissingWorkerCanBeRemovedAndTheLastRemovalLeavesOnlyNumbers) {
  // Only index 14 is used, and id 77 matches no worker in the file.
  frmShortlist& list = open_shortlist({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 77}, {free_agent(1, "Abel Free")});
  dialogs_.answer_next(forms::Answer::yes);
  list.cmdremove[14].click();
  EXPECT_EQ(dialogs_.shown().back().text, "Are you sure you wish to remove ????");
  EXPECT_EQ(stored_slots(), (std::array<int16_t, 15>{}));
  for (int r = 0; r < 15; ++r) EXPECT_TRUE(row_blank(list, r)) << r;
}

TEST_F(ShortlistTest, ARemovalThatCannotBeStoredKeepsTheRow) {
  keep_errors();
  frmShortlist& list = open_shortlist({4}, {free_agent(4, "Abel Free")});
  dialogs_.answer_next(forms::Answer::yes);
  // The disk fault is in place only around the confirmed click and is cleared before the file is
  // read back.
  inject_disk_fault({.at = 1, .error = EIO});
  list.cmdremove[0].click();
  clear_disk_fault();
  EXPECT_FALSE(errors_.empty());
  // Both the file and the in-memory slot still hold 4, and the row keeps its name and an enabled
  // remove button.
  EXPECT_EQ(stored_slots()[0], 4);
  EXPECT_EQ(gameinfo_rec.shortlist[0], 4);
  EXPECT_TRUE(list.lblname[0].visible());
  EXPECT_TRUE(list.cmdremove[0].enabled());
  errors_.clear();
}

}  // namespace
}  // namespace test_shortlist_screen
