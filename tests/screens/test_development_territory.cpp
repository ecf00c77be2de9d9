// The development territory screen: what it shows of the record, the
// question before opening one, and closing it, which puts every development
// worker of the player back on the card by the promotion's size and his
// popularity, or where he was sent down from, as one change of the slot.
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "business/camp_territory.h"
#include "tests/support/camp_territory_fixture.h"
#include "tests/support/disk_faults.h"

namespace test_development_territory {
using namespace core;
using namespace camp_territory_fixture;

namespace {

// Adds two helpers over the camp territory fixture: one to put a worker on disk in any slots, one
// to answer Yes to the closing question.
class TerritoryScreenTest : public CampTerritoryTest {
 protected:
  // Builds the worker from basic_worker, then overwrites all three employer and position slots and
  // his over; the returned reference is only good until the next add_worker, since push_back may
  // move the vector's elements.
  WrestlerRecord& add_worker(int16_t id, std::array<int16_t, 3> employer, std::array<int16_t, 3> position,
                             int16_t over) {
    WrestlerRecord w = basic_worker(id, "Worker " + std::to_string(id), employer[0]);
    w.employer = employer;
    w.position = position;
    w.over = over;
    workers_.push_back(w);
    return workers_.back();
  }
  // Clicking cmdtrain1 on an open territory asks a question first, so the Yes has to be queued
  // before the click or the close never happens.
  void close_it(frmDev& territory) {
    answer({forms::Answer::yes});
    territory.cmdtrain1.click();
  }
};

// ---- The screen ----------------------------------------------------------------------

TEST_F(TerritoryScreenTest, OpensOverTheDisabledOfficeAndBackRedrawsIt) {
  give_territory(writer_booker);
  frmDev& territory = open_territory();
  frmFed& office = forms::instance<frmFed>();
  EXPECT_EQ(territory.caption(), "Tarnvale : Development Territory");
  EXPECT_TRUE(territory.visible());
  EXPECT_FALSE(office.enabled());

  // Changing the money on disk just before Back shows that the office is refilled from the stored
  // record rather than from what it showed when the territory opened.
  mine().money = 654'321;
  write_file("promos.dat", promotions_);
  territory.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmDev>());
  EXPECT_TRUE(office.enabled());
  EXPECT_EQ(office.txtmoney.caption(), "$654321");
  // No file may be left open, and Back must ask nothing.
  EXPECT_EQ(open_file_count(), 0);
  EXPECT_TRUE(dialogs_.shown().empty());
}

// The name "None" means no territory; a booker of 0 gives "Open But No Booker", while a booker who
// matches nobody, such as 999, still reads as "Open" but with "None" at the head.
TEST_F(TerritoryScreenTest, ShowsTheTerritoryAsTheRecordHasIt) {
  struct Case {
    const char* what;
    const char* name;
    int16_t booker;
    const char* title;
    const char* status;
    const char* head;
    const char* button;
    bool controls_shown;
  };
  for (const Case& c : {
           Case{"no territory", "None", writer_booker, "Development Territory", "No Territory Available", "-", "Open",
                false},
           Case{"no booker", "Dust Circuit", 0, "Dust Circuit", "Open But No Booker", "None", "Close", true},
           Case{"booker", "Dust Circuit", agent_booker, "Dust Circuit", "Open", "Ada Crane", "Close", true},
           Case{"unknown booker", "Dust Circuit", 999, "Dust Circuit", "Open", "None", "Close", true},
       }) {
    SCOPED_TRACE(c.what);
    mine().dev_name = fixed_text(c.name, 35);
    mine().dev_booker = c.booker;
    frmDev& territory = open_territory();
    EXPECT_EQ(territory.lbltitle.caption(), c.title);
    EXPECT_EQ(territory.txtstatus.caption(), c.status);
    EXPECT_EQ(territory.txttrainhead.caption(), c.head);
    EXPECT_EQ(territory.cmdtrain1.caption(), c.button);
    EXPECT_EQ(territory.cmdtrainhead.visible(), c.controls_shown);
    EXPECT_EQ(territory.cmdtrainrename.visible(), c.controls_shown);
    EXPECT_EQ(territory.cmdroster.visible(), c.controls_shown);
    // Each case opens a fresh screen, so the previous one is unloaded first.
    forms::unload_all();
  }
}

// Answering No to the cost question must leave the stored promotion exactly as it was, with
// nothing charged and no name written.
TEST_F(TerritoryScreenTest, OpeningAsksFirstNamingTheCost) {
  frmDev& territory = open_territory();
  answer({forms::Answer::no});
  territory.cmdtrain1.click();
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].text, "Are you sure?\n\rOpening a new territory will cost $500,000 in admin costs!");
  EXPECT_EQ(dialogs_.shown()[0].title, "Confirm");
  EXPECT_EQ(dialogs_.shown()[0].buttons, forms::Buttons::yes_no);
  EXPECT_EQ(stored(), mine());
}

// ---- The card positions given back ----------------------------------------------------

// Every threshold of every size, on both sides: the worker at the threshold
// keeps the place below it, one point more passes it.
TEST(DevelopmentCardPositions, EveryThresholdOfEverySize) {
  struct Size {
    int16_t size;
    int16_t start;
    std::vector<int16_t> above;
  };
  for (const Size& s : {
           Size{1, 6, {20, 40, 60, 80, 90}},
           Size{2, 6, {20, 40, 55, 70, 80}},
           Size{3, 6, {10, 20, 40, 50, 65}},
           Size{4, 6, {10, 20, 35, 45, 55}},
           Size{5, 5, {5, 10, 20, 35}},
           Size{6, 3, {10, 25}},
       }) {
    SCOPED_TRACE("size " + std::to_string(s.size));
    EXPECT_EQ(camp_territory::development_card_position(s.size, 0), s.start);
    for (std::size_t k = 0; k < s.above.size(); ++k) {
      // The place held up to and including threshold k: for size 1, over 40 keeps 5, and 41 drops
      // to 4.
      const auto before = static_cast<int16_t>(s.start - k);
      EXPECT_EQ(camp_territory::development_card_position(s.size, s.above[k]), before) << "at " << s.above[k];
      EXPECT_EQ(camp_territory::development_card_position(s.size, static_cast<int16_t>(s.above[k] + 1)), before - 1)
          << "at " << s.above[k] + 1;
    }
    // Over 100 passes every threshold, so size 1 ends at 6 - 5 = 1 and size 6 at 3 - 2 = 1.
    EXPECT_EQ(camp_territory::development_card_position(s.size, 100),
              static_cast<int16_t>(s.start - s.above.size()));
  }
}

// Sent down from a place on the card, he goes back to it; any other value of
// 80 and more counts as a Development Deal.
TEST(DevelopmentCardPositions, SentDownWorkersGoBackWhereTheyCameFrom) {
  // The second argument of returned_position is 1 in every case; the right place depends on the
  // old position and on over.
  struct Case {
    int16_t position;
    int16_t over;
    int16_t back;
  };
  // Here 81, 83, 86, 105 and 130 lose 80 whatever the over, while 80, 87, 90 and 7 are placed by
  // popularity for size 1, for example 90 with over 30 passes 20 but not 40 and gets 5.
  for (const Case& c : {Case{81, 10, 1}, Case{83, 95, 3}, Case{86, 95, 6}, Case{105, 95, 25}, Case{130, 0, 50},
                        Case{80, 95, 1}, Case{80, 5, 6}, Case{87, 95, 1}, Case{90, 30, 5}, Case{7, 41, 4}}) {
    EXPECT_EQ(camp_territory::returned_position(c.position, 1, c.over), c.back) << c.position << " over " << c.over;
  }
}

// ---- Closing ---------------------------------------------------------------------------

TEST_F(TerritoryScreenTest, ClosingGivesTheDevelopmentWorkersTheirPlaces) {
  struct Case {
    int16_t size;
    int16_t over;
    int16_t position;
    int16_t back;
  };
  // Position 7 cases go through the thresholds, for example size 6 with over 11 gets 2; position
  // 83 returns to 3 even at size 6 with over 99, and 80 at size 5 with over 0 gets that size's
  // start of 5.
  const std::vector<Case> cases{
      {1, 20, 7, 6},  {1, 21, 7, 5},  {1, 90, 7, 2},  {1, 91, 7, 1},  {5, 5, 7, 5},    {5, 6, 7, 4},
      {5, 35, 7, 2},  {5, 36, 7, 1},  {6, 5, 7, 3},   {6, 10, 7, 3},  {6, 11, 7, 2},   {6, 25, 7, 2},
      {6, 26, 7, 1},  {1, 85, 7, 2},  {1, 5, 83, 3},  {6, 99, 83, 3}, {1, 99, 105, 25}, {1, 0, 130, 50},
      {1, 95, 80, 1}, {5, 0, 80, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("size " + std::to_string(c.size) + ", over " + std::to_string(c.over) + ", position " +
                 std::to_string(c.position));
    mine().size = c.size;
    give_territory(agent_booker);
    // Clearing the workers leaves a single worker on disk, so after[0] is the one being tested.
    workers_.clear();
    add_worker(1, {player, 0, 0}, {c.position, 0, 0}, c.over);
    frmDev& territory = open_territory();
    close_it(territory);
    const std::vector<WrestlerRecord> after = read_file<WrestlerRecord>("wrestler.dat");
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].position, (std::array<int16_t, 3>{c.back, 0, 0}));
    forms::unload_all();
  }
}

TEST_F(TerritoryScreenTest, ClosingWritesOnlyThePlayersDevelopmentWorkers) {
  mine().size = 2;
  give_territory(agent_booker);
  // The worker IDs from 1 to 7 are indexes 0 to 6 in expected below.
  add_worker(1, {rival, 0, 0}, {7, 0, 0}, 50);                // another promotion's deal
  add_worker(2, {player, 0, 0}, {3, 0, 0}, 50);               // on the card
  add_worker(3, {player, 0, 0}, {75, 0, 0}, 50);              // in the training camp
  add_worker(4, {rival, player, 0}, {84, 7, 0}, 60);          // judged by the player's slot
  add_worker(5, {player, rival, player}, {82, 7, 7}, 10);     // the player's first slot decides
  add_worker(6, {rival, player, 0}, {4, 50, 0}, 60);          // a manager
  add_worker(7, {player, 0, 0}, {7, 0, 0}, 71).status = fixed_text("Hom", 3);
  const std::vector<WrestlerRecord> before = workers_;
  frmDev& territory = open_territory();
  frmFed& office = forms::instance<frmFed>();
  close_it(territory);

  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].text, "Close the development territory?");
  EXPECT_EQ(dialogs_.shown()[0].title, "Confirm");
  std::vector<WrestlerRecord> expected = before;
  // Worker 4 is judged only in the player's slot: position 7 with over 60 at size 2 passes 55 but
  // not 70 and gets 3, and the rival's 84 stays as it is.
  expected[3].position = {84, 3, 0};
  // Worker 5's first player slot, 82, returns him to 2, and that result is copied to his other
  // player slot even though it held 7; the rival slot keeps its 7.
  expected[4].position = {2, 7, 2};
  // The Hom status does not keep worker 7 off the card: over 71 passes 70 at size 2 and he gets 2.
  expected[6].position = {2, 0, 0};
  EXPECT_EQ(read_file<WrestlerRecord>("wrestler.dat"), expected);

  // Only the territory's name and booker are reset; the money stays the same.
  PromotionRecord fed = mine();
  fed.dev_name = fixed_text("None", 35);
  fed.dev_booker = 0;
  EXPECT_EQ(stored(), fed) << "nothing is refunded";
  EXPECT_FALSE(forms::is_loaded<frmDev>());
  EXPECT_TRUE(office.enabled());
  EXPECT_EQ(open_file_count(), 0);
}

// A worker already on the card at position 2 is not touched, so the workers file stays byte for
// byte the same.
TEST_F(TerritoryScreenTest, ClosingWithoutDevelopmentWorkersChangesOnlyThePromotion) {
  give_territory(0);
  add_worker(1, {player, 0, 0}, {2, 0, 0}, 50);
  frmDev& territory = open_territory();
  close_it(territory);
  EXPECT_EQ(read_file<WrestlerRecord>("wrestler.dat"), workers_);
  EXPECT_EQ(trim(stored().dev_name), "None");
}

// A No leaves the promotion, the workers and the open screen exactly as they were.
TEST_F(TerritoryScreenTest, ANoToClosingChangesNothing) {
  give_territory(agent_booker);
  add_worker(1, {player, 0, 0}, {7, 0, 0}, 50);
  frmDev& territory = open_territory();
  answer({forms::Answer::no});
  territory.cmdtrain1.click();
  EXPECT_EQ(stored(), mine());
  EXPECT_EQ(read_file<WrestlerRecord>("wrestler.dat"), workers_);
  EXPECT_TRUE(forms::is_loaded<frmDev>());
}

// The promotion and its workers change together or not at all, wherever the
// disk fails.
TEST_F(TerritoryScreenTest, AClosingIsWholeOrNothingWhereverTheDiskFails) {
  give_territory(agent_booker);
  add_worker(1, {player, 0, 0}, {7, 0, 0}, 50);
  add_worker(2, {player, 0, 0}, {3, 0, 0}, 50);
  add_worker(3, {player, 0, 0}, {85, 0, 0}, 50);
  const std::vector<WrestlerRecord> workers_before = workers_;
  const PromotionRecord fed_before = mine();
  PromotionRecord fed_after = mine();
  fed_after.dev_name = fixed_text("None", 35);
  fed_after.dev_booker = 0;
  std::vector<WrestlerRecord> workers_after = workers_;
  // Worker 1 moves from 7 to 4 by his over of 50, worker 3 from 85 to 5, and worker 2 at 3 stays
  // where he is.
  workers_after[0].position[0] = 4;
  workers_after[2].position[0] = 5;

  // The walk reruns the set-up and the close with a disk fault at each point in turn, then runs
  // the check after each one.
  disk_faults::walk(
      [&] {
        forms::unload_all();
        forget_running_day();
        // Removing the journal files left by the previous run makes each run start from the files
        // alone.
        for (const char* name : {"s1.journal", "s1.journal.new"}) std::filesystem::remove(game_.path() / name);
        keep_errors();
        open_territory();
      },
      [&] { close_it(forms::instance<frmDev>()); },
      [&] {
        // A fault can leave the day's journal half written; rolling it back must then succeed
        // before the records are read.
        if (day_unfinished("s1/")) {
          EXPECT_TRUE(roll_back_day("s1/"));
        }
        const PromotionRecord fed = stored();
        const std::vector<WrestlerRecord> workers = read_file<WrestlerRecord>("wrestler.dat");
        // An unchanged promotion must come with unchanged workers; otherwise both must be fully
        // closed, never a mix of the two.
        if (fed == fed_before) {
          EXPECT_EQ(workers, workers_before);
        } else {
          EXPECT_EQ(fed, fed_after);
          EXPECT_EQ(workers, workers_after);
        }
      });
  // Clears the screens and the errors kept during the walk so they do not carry into the fixture's
  // teardown.
  forms::unload_all();
  errors_.clear();
}

}  // namespace
}  // namespace test_development_territory
