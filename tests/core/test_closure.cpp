// Closing marked promotions and removing dropped TV shows.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "core/closure.h"
#include "core/text.h"
#include "data_folder_fixture.h"

namespace common_routines_test {
namespace test_closure {
namespace {

// Promotion ids shared by the cases. Records of promotion 1 must come through untouched, promotion
// 2 is the one written with the closing mark, and player is the id SetUp gives to player_fed_id.
constexpr int16_t kept_fed = 1;
constexpr int16_t closing_fed = 2;
constexpr int16_t other_fed = 3;
constexpr int16_t player = 9;

// Builds a promotion record. With marked set, its name becomes "To Be Deleted", and the tests
// below show that close_marked_promotions removes exactly the promotions carrying that name.
PromotionRecord fed(int16_t id, bool marked = false) {
  PromotionRecord p;
  p.version = "4";
  p.id = id;
  p.initials = fixed_text("P" + std::to_string(id), 6);
  p.name = fixed_text(marked ? "To Be Deleted" : "Promotion " + std::to_string(id), 40);
  return p;
}

// Builds a TV show owned by fed_id. An announcer of 0 is the value the closure writes when it
// takes a released announcer off a show.
TvShowRecord show(const std::string& name, int16_t fed_id, int16_t announcer = 0) {
  TvShowRecord s;
  s.version = "4";
  s.name = fixed_text(name, 20);
  s.fed_id = fed_id;
  s.announcer = announcer;
  return s;
}

// Builds a staff member on a 12-month written contract, so a release shows up as the months
// dropping to 0 while the contract code stays.
StaffRecord staff_member(int16_t id, int16_t employer) {
  StaffRecord s;
  s.version = "4";
  s.id = id;
  s.name = fixed_text("Staff " + std::to_string(id), 25);
  s.employer = employer;
  s.contract_months = 12;
  s.contract = fixed_text("Wri", 3);
  return s;
}

// Six months left lets the tests see the closure reset months_left to 0 for the closing
// promotion's sponsor.
SponsorRecord sponsor(int16_t id, int16_t fed_id) {
  SponsorRecord s;
  s.id = id;
  s.fed_id = fed_id;
  s.months_left = 6;
  return s;
}

// Month 4 is set so the tests can check that detaching an event keeps its month.
EventRecord event(const std::string& name, int16_t fed_id) {
  EventRecord e;
  e.name = fixed_text(name, 32);
  e.fed_id = fed_id;
  e.month = 4;
  return e;
}

// Fills in the holder and the title history, so a whole-record comparison can prove the closure
// rewrites only fed_id.
BeltRecord belt(const std::string& name, int16_t fed_id, int16_t holder) {
  BeltRecord b;
  b.name = fixed_text(name, 30);
  b.fed_id = fed_id;
  b.holder1 = holder;
  b.image = 70;
  reset_title_history(b, "Holder " + std::to_string(holder));
  return b;
}

// The leader also sits in slot 0 and id 77 in slot 1, and both must come through the closure
// unchanged.
StableRecord stable(const std::string& name, int16_t fed_id, int16_t leader) {
  StableRecord s;
  s.name = fixed_text(name, 25);
  s.fed_id = fed_id;
  s.leader = leader;
  s.members[0] = leader;
  s.members[1] = 77;
  return s;
}

class Closure : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    // Set after the base setup, so the player's promotion is id 9 in every case of this fixture.
    player_fed_id = player;
  }

  // Reads a data file whole for byte-for-byte comparisons. A file that cannot be opened reads as
  // an empty string.
  std::string bytes_of(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // A worker of `employer` on the given contract.
  static WrestlerRecord hired(int16_t id, int16_t employer, const std::string& contract) {
    // Each field gets a value that a release changes: -1 flags, manager 40, a midcard position,
    // normal status and morale 50. The expected records in WorkerRelease can then show every
    // change.
    WrestlerRecord w = worker(id, "Worker " + std::to_string(id));
    w.employer[0] = employer;
    w.manager[0] = 40;
    w.position[0] = card_position::midcard;
    w.contract = fixed_text(contract, 3);
    w.contract_months = 10;
    w.status = fixed_text("Nor", 3);
    w.morale = 50;
    w.over = 60;
    w.turn_prepared = -1;
    w.unsackable = -1;
    w.picture = fixed_text("None", 20);
    return w;
  }

  // A database where promotion 1 stays and promotion 2 is marked, each with
  // a show, a sponsor, an event, a title and a stable.
  void write_two_promotions(bool mark_closing) {
    // Each file lists the kept promotion's record first and the closing one's second, so the tests
    // read index 0 as kept and index 1 as closing.
    write_file<PromotionRecord>("promos.dat", {fed(kept_fed), fed(closing_fed, mark_closing)});
    write_file<TvShowRecord>("tv.dat", {show("Kept Hour", kept_fed), show("Closing Hour", closing_fed)});
    write_file<SponsorRecord>("sponsor.dat", {sponsor(1, kept_fed), sponsor(2, closing_fed)});
    write_file<EventRecord>("event.dat", {event("Kept Night", kept_fed), event("Closing Night", closing_fed)});
    write_file<BeltRecord>("belt.dat", {belt("Kept Title", kept_fed, 11), belt("Closing Title", closing_fed, 12)});
    write_file<StableRecord>("stables.dat", {stable("Kept Gang", kept_fed, 11), stable("Closing Gang", closing_fed, 12)});
    write_file<WrestlerRecord>("wrestler.dat", {hired(11, kept_fed, "Wri"), hired(12, closing_fed, "Wri")});
    write_file<StaffRecord>("staff.dat", {staff_member(21, kept_fed), staff_member(22, closing_fed)});
  }
};

// With no mark, the call still reports the step done. Every file must come back byte for byte, and
// no promos.tmp may be left.
TEST_F(Closure, WithoutAMarkLeavesEveryFileAsItWas) {
  write_two_promotions(false);
  std::vector<std::string> names{"promos.dat", "tv.dat",      "sponsor.dat",  "event.dat",
                                 "belt.dat",   "stables.dat", "wrestler.dat", "staff.dat"};
  std::vector<std::string> before;
  for (const auto& n : names) before.push_back(bytes_of(n));

  EXPECT_TRUE(close_marked_promotions());

  for (std::size_t k = 0; k < names.size(); ++k) EXPECT_EQ(bytes_of(names[k]), before[k]) << names[k];
  EXPECT_FALSE(std::filesystem::exists(file("promos.tmp")));
}

TEST_F(Closure, DetachesEveryRecordOfTheClosingPromotionAndKeepsTheOthers) {
  write_two_promotions(true);
  // Copies taken before the call let the belt and stable checks compare whole records.
  const auto belts_before = read_file<BeltRecord>("belt.dat");
  const auto stables_before = read_file<StableRecord>("stables.dat");

  EXPECT_TRUE(close_marked_promotions());

  const auto promos = read_file<PromotionRecord>("promos.dat");
  ASSERT_EQ(promos.size(), 1u);
  EXPECT_EQ(promos[0].id, kept_fed);

  const auto shows = read_file<TvShowRecord>("tv.dat");
  ASSERT_EQ(shows.size(), 2u);  // marked here, removed by the TV step
  EXPECT_EQ(trim(shows[0].name), "Kept Hour");
  EXPECT_EQ(trim(shows[1].name), "To Be Deleted");
  EXPECT_EQ(shows[1].fed_id, closing_fed);

  // Sponsors and events of the closing promotion get owner 0. Sponsors also lose their months,
  // while events keep month 4.
  const auto sponsors = read_file<SponsorRecord>("sponsor.dat");
  EXPECT_EQ(sponsors[0].fed_id, kept_fed);
  EXPECT_EQ(sponsors[0].months_left, 6);
  EXPECT_EQ(sponsors[1].fed_id, 0);
  EXPECT_EQ(sponsors[1].months_left, 0);

  const auto events = read_file<EventRecord>("event.dat");
  EXPECT_EQ(events[0].fed_id, kept_fed);
  EXPECT_EQ(events[1].fed_id, 0);
  EXPECT_EQ(events[1].month, 4);

  auto belts = read_file<BeltRecord>("belt.dat");
  EXPECT_EQ(belts[0], belts_before[0]);
  // Belts and stables get owner -1, not 0. Writing the old owner back then lets one equality check
  // show that nothing else changed.
  EXPECT_EQ(belts[1].fed_id, -1);
  belts[1].fed_id = closing_fed;
  EXPECT_EQ(belts[1], belts_before[1]) << "holders and history stay";

  auto stables = read_file<StableRecord>("stables.dat");
  EXPECT_EQ(stables[0], stables_before[0]);
  EXPECT_EQ(stables[1].fed_id, -1);
  stables[1].fed_id = closing_fed;
  EXPECT_EQ(stables[1], stables_before[1]) << "leader and members stay";

  const auto workers = read_file<WrestlerRecord>("wrestler.dat");
  EXPECT_EQ(workers[0].employer[0], kept_fed);
  // A written-contract worker of the closing promotion leaves with employer 0 and contract "Non".
  EXPECT_EQ(workers[1].employer[0], 0);
  EXPECT_EQ(trim(workers[1].contract), "Non");

  const auto staff = read_file<StaffRecord>("staff.dat");
  EXPECT_EQ(staff[0].employer, kept_fed);
  EXPECT_EQ(staff[0].contract_months, 12);
  // Staff lose their employer and their months but keep the contract code "Wri".
  EXPECT_EQ(staff[1].employer, 0);
  EXPECT_EQ(staff[1].contract_months, 0);
  EXPECT_EQ(trim(staff[1].contract), "Wri");
}

TEST_F(Closure, ClosesSeveralPromotionsInOneCallAndTheRestKeepOrderAndIds) {
  // The marked records sit first and in the middle. Promotions 5 and 2 go, while 4, 1 and 7 remain
  // in their original order.
  write_file<PromotionRecord>("promos.dat", {fed(5, true), fed(4), fed(closing_fed, true), fed(1), fed(7)});
  write_file<StableRecord>("stables.dat", {stable("A", 5, 1), stable("B", closing_fed, 2), stable("C", 4, 3)});
  // A stale twin longer than the result must leave nothing behind.
  write_file<PromotionRecord>("promos.tmp", {fed(31), fed(32), fed(33), fed(34), fed(35), fed(36)});

  EXPECT_TRUE(close_marked_promotions());

  const auto promos = read_file<PromotionRecord>("promos.dat");
  std::vector<int16_t> ids;
  for (const auto& p : promos) ids.push_back(p.id);
  EXPECT_EQ(ids, (std::vector<int16_t>{4, 1, 7}));
  const auto stables = read_file<StableRecord>("stables.dat");
  // The stables of both closed promotions, 5 and 2, are detached in the same call, and the stable
  // of promotion 4 keeps its owner.
  EXPECT_EQ(stables[0].fed_id, -1);
  EXPECT_EQ(stables[1].fed_id, -1);
  EXPECT_EQ(stables[2].fed_id, 4);
  // The stale six-record twin is gone even though the new promos.dat holds only three records.
  EXPECT_FALSE(std::filesystem::exists(file("promos.tmp")));
}

// How a worker comes out of a closure, each case against the worker he was.
struct ReleaseCase {
  const char* what;
  std::function<void(WrestlerRecord&)> before;
  std::function<void(WrestlerRecord&)> after;  // applied to the worker as he was
};

// Parameterised form of Closure, so each case runs on a fresh data folder with the same helpers.
class WorkerRelease : public Closure, public ::testing::WithParamInterface<ReleaseCase> {};

// Promotion 1 stays and promotion 2 is marked. The one-record worker file must come back equal to
// the expected record, with no errors logged.
TEST_P(WorkerRelease, WrittenBackAsExpected) {
  WrestlerRecord w = hired(12, closing_fed, "Wri");
  GetParam().before(w);
  WrestlerRecord expected = w;
  GetParam().after(expected);
  write_file<PromotionRecord>("promos.dat", {fed(kept_fed), fed(closing_fed, true)});
  write_file<WrestlerRecord>("wrestler.dat", {w});

  EXPECT_TRUE(close_marked_promotions());

  const auto workers = read_file<WrestlerRecord>("wrestler.dat");
  ASSERT_EQ(workers.size(), 1u);
  EXPECT_EQ(workers[0], expected);
  EXPECT_TRUE(errors_.empty());
}

// The written-contract release of slot 1, positions aside.
void written_release(WrestlerRecord& w) {
  // The -1 flags become 0, and slot 1's employer, manager, months and contract are cleared, with
  // the contract set to "Non".
  w.turn_prepared = 0;
  w.unsackable = 0;
  w.contract_months = 0;
  w.employer[0] = 0;
  w.manager[0] = 0;
  w.contract = fixed_text("Non", 3);
}

// The cases cover each route a worker takes. A second slot keeps his other employer, and position
// codes 84, 87, 75 and 7 map back to ranks. Code 75 gives 2 at over 85, 5 at over 30 and 6 at over
// 29, and code 7 at over 51 gives 4. A home status returns to normal, and a worker of nobody stays
// as he was. Test names use the case index.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorkerRelease,
    ::testing::Values(
        ReleaseCase{"open contract, closing promotion in slot 2, another in slot 1",
                    [](WrestlerRecord& w) {
                      // With the closing promotion in slot 2, only that slot's employer and
                      // manager are cleared. Slot 1 and the "Opn" contract stay, and both flags
                      // still become 0.
                      w.contract = fixed_text("Opn", 3);
                      w.employer = {kept_fed, closing_fed, 0};
                      w.manager = {40, 41, 0};
                      w.contract_months = 0;
                    },
                    [](WrestlerRecord& w) {
                      w.turn_prepared = 0;
                      w.unsackable = 0;
                      w.employer[1] = 0;
                      w.manager[1] = 0;
                    }},
        ReleaseCase{"open contract with the closing promotion only",
                    [](WrestlerRecord& w) { w.contract = fixed_text("Opn", 3); },
                    [](WrestlerRecord& w) {
                      written_release(w);  // the same fields, by the other path
                    }},
        ReleaseCase{"written contract, back from the development territory",
                    [](WrestlerRecord& w) { w.position[0] = 84; },
                    [](WrestlerRecord& w) {
                      written_release(w);
                      // From code 84, the worker returns at position 4.
                      w.position[0] = 4;
                    }},
        ReleaseCase{"written contract, from the territory to a development deal",
                    [](WrestlerRecord& w) {
                      // From code 87 with over 75, the worker is set to position 3.
                      w.position[0] = 87;
                      w.over = 75;
                    },
                    [](WrestlerRecord& w) {
                      written_release(w);
                      w.position[0] = 3;
                    }},
        ReleaseCase{"training camp, over 85", [](WrestlerRecord& w) { w.position[0] = 75; w.over = 85; },
                    [](WrestlerRecord& w) { written_release(w); w.position[0] = 2; }},
        ReleaseCase{"training camp, over 30", [](WrestlerRecord& w) { w.position[0] = 75; w.over = 30; },
                    [](WrestlerRecord& w) { written_release(w); w.position[0] = 5; }},
        ReleaseCase{"training camp, over 29", [](WrestlerRecord& w) { w.position[0] = 75; w.over = 29; },
                    [](WrestlerRecord& w) { written_release(w); w.position[0] = 6; }},
        ReleaseCase{"development deal, over 51", [](WrestlerRecord& w) { w.position[0] = 7; w.over = 51; },
                    [](WrestlerRecord& w) { written_release(w); w.position[0] = 4; }},
        ReleaseCase{"written contract, sitting out at home",
                    [](WrestlerRecord& w) {
                      // A worker at home with morale 0 comes back with status "Nor" and morale 80,
                      // on top of the written release.
                      w.status = fixed_text("Hom", 3);
                      w.morale = 0;
                    },
                    [](WrestlerRecord& w) {
                      written_release(w);
                      w.status = fixed_text("Nor", 3);
                      w.morale = 80;
                    }},
        ReleaseCase{"another promotion's worker with a pending move to the closing one",
                    [](WrestlerRecord& w) {
                      // The worker belongs to promotion 1, so only his pending move to promotion 2
                      // is cancelled. move_fed becomes 0 while move_wage stays 30.
                      w.employer[0] = kept_fed;
                      w.move_fed = closing_fed;
                      w.move_wage = 30;
                    },
                    [](WrestlerRecord& w) { w.move_fed = 0; }},
        ReleaseCase{"written contract with another promotion, closing one in slot 2",
                    [](WrestlerRecord& w) {
                      // A written contract with the closing promotion in slot 2 is handled like
                      // the open case: slot 2 is cleared and the "Wri" contract in slot 1 stays.
                      w.employer = {kept_fed, closing_fed, 0};
                      w.manager = {40, 41, 0};
                    },
                    [](WrestlerRecord& w) {
                      w.turn_prepared = 0;
                      w.unsackable = 0;
                      w.employer[1] = 0;
                      w.manager[1] = 0;
                    }},
        ReleaseCase{"a worker of nobody", [](WrestlerRecord& w) { w.employer[0] = 0; }, [](WrestlerRecord&) {}}),
    [](const ::testing::TestParamInfo<ReleaseCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(Closure, ReleasedStaffLeaveThePlayersShowsAsAnnouncer) {
  write_file<PromotionRecord>("promos.dat", {fed(player), fed(closing_fed, true)});
  write_file<StaffRecord>("staff.dat", {staff_member(22, closing_fed)});
  // Staff 22 works for the closing promotion. Only the player's show announced by 22 loses him;
  // the player's show announced by 23 and a rival's show announced by 22 keep their announcers.
  write_file<TvShowRecord>("tv.dat", {show("Player Hour", player, 22), show("Player Late", player, 23),
                                      show("Rival Hour", kept_fed, 22)});

  EXPECT_TRUE(close_marked_promotions());

  const auto shows = read_file<TvShowRecord>("tv.dat");
  EXPECT_EQ(shows[0].announcer, 0);
  EXPECT_EQ(shows[1].announcer, 23);
  EXPECT_EQ(shows[2].announcer, 22);
}

TEST_F(Closure, AMarkedRecordWithoutIdIsRemovedWithoutReleasingAnybody) {
  write_file<PromotionRecord>("promos.dat", {fed(kept_fed), fed(0, true)});
  WrestlerRecord w = hired(11, kept_fed, "Opn");  // slots 2 and 3 empty
  write_file<WrestlerRecord>("wrestler.dat", {w});
  // A show and a staff member owned by 0, like the worker's empty slots, would match a closing id
  // of 0. All three files must stay byte for byte.
  write_file<TvShowRecord>("tv.dat", {show("Unowned Hour", 0)});
  write_file<StaffRecord>("staff.dat", {staff_member(30, 0)});
  const std::string workers = bytes_of("wrestler.dat");
  const std::string shows = bytes_of("tv.dat");
  const std::string staff = bytes_of("staff.dat");

  EXPECT_TRUE(close_marked_promotions());

  EXPECT_EQ(read_file<PromotionRecord>("promos.dat").size(), 1u);
  EXPECT_EQ(bytes_of("wrestler.dat"), workers);
  EXPECT_EQ(bytes_of("tv.dat"), shows);
  EXPECT_EQ(bytes_of("staff.dat"), staff);
}

TEST_F(Closure, AFailedStepIsReportedAndTheClosureRunsAgainNextDay) {
  write_two_promotions(true);
  // A folder in the way of the stables' twin: that file cannot be rewritten.
  std::filesystem::create_directories(file("stables.tmp") / "blocked");

  // Even when a step fails, the call returns true and logs an error. promos.dat keeps both
  // records, so the mark is still there for the next run.
  EXPECT_TRUE(close_marked_promotions()) << "the day driver must not call again forever";
  EXPECT_FALSE(errors_.empty());
  EXPECT_EQ(read_file<PromotionRecord>("promos.dat").size(), 2u) << "still marked";
  // The stables file is untouched, while wrestler.dat, rewritten before the stables, already shows
  // the release.
  EXPECT_EQ(read_file<StableRecord>("stables.dat")[1].fed_id, closing_fed);
  EXPECT_EQ(read_file<WrestlerRecord>("wrestler.dat")[1].employer[0], 0) << "earlier files are whole";

  // Once the blocker is removed, a second run over partly detached files finishes the job: the
  // promotion goes, and the stable and the sponsor end up detached.
  std::filesystem::remove_all(file("stables.tmp"));
  EXPECT_TRUE(close_marked_promotions());
  EXPECT_EQ(read_file<PromotionRecord>("promos.dat").size(), 1u);
  EXPECT_EQ(read_file<StableRecord>("stables.dat")[1].fed_id, -1);
  EXPECT_EQ(read_file<SponsorRecord>("sponsor.dat")[1].fed_id, 0);
}

// ---- TV shows -----------------------------------------------------------------------

std::vector<std::string> show_names(const std::vector<TvShowRecord>& shows) {
  // Names are trimmed, so comparisons ignore the fixed-width padding.
  std::vector<std::string> names;
  for (const auto& s : shows) names.push_back(trim(s.name));
  return names;
}

TEST_F(Closure, MarkedShowsGoOneACallUntilNoneIsLeft) {
  // A mark matches after trimming, so "  To Be Deleted" goes, but case counts, so "To Be deleted"
  // stays. Each call removes one marked show and returns false, and only a call that finds none
  // returns true. That gives three removals, then true twice.
  write_file<TvShowRecord>("tv.dat", {show("To Be Deleted", 1), show("First", 1), show("  To Be Deleted", 2),
                                      show("Second", 2), show("To Be Deleted", 3), show("To Be deleted", 3)});
  EXPECT_FALSE(delete_marked_tv_shows());
  EXPECT_FALSE(delete_marked_tv_shows());
  EXPECT_FALSE(delete_marked_tv_shows());
  EXPECT_TRUE(delete_marked_tv_shows());
  EXPECT_EQ(show_names(read_file<TvShowRecord>("tv.dat")),
            (std::vector<std::string>{"First", "Second", "To Be deleted"}));
  EXPECT_TRUE(delete_marked_tv_shows());
}

TEST_F(Closure, AShowThatCannotBeRemovedEndsTheStepInsteadOfLooping) {
  write_file<TvShowRecord>("tv.dat", {show("To Be Deleted", 1)});
  // With tv.tmp blocked, the removal fails. The call returns true with an error logged, so a
  // caller looping until true stops, and the show stays.
  std::filesystem::create_directories(file("tv.tmp") / "blocked");
  EXPECT_TRUE(delete_marked_tv_shows());
  EXPECT_FALSE(errors_.empty());
  EXPECT_EQ(read_file<TvShowRecord>("tv.dat").size(), 1u);
}

TEST_F(Closure, DeletingAShowByNameRemovesOnlyTheFirstOfThatName) {
  // The two shows named Alpha are told apart by announcers 5 and 6. The padded argument is
  // trimmed, the first Alpha goes, and the one with announcer 6 stays.
  write_file<TvShowRecord>("tv.dat", {show("Alpha", 1, 5), show("Beta", 1), show("Alpha", 2, 6)});
  EXPECT_TRUE(delete_tv_show("  Alpha "));
  const auto shows = read_file<TvShowRecord>("tv.dat");
  EXPECT_EQ(show_names(shows), (std::vector<std::string>{"Beta", "Alpha"}));
  EXPECT_EQ(shows[1].announcer, 6);

  // An unknown name still returns true and leaves the file byte for byte.
  const std::string before = bytes_of("tv.dat");
  EXPECT_TRUE(delete_tv_show("Gamma"));
  EXPECT_EQ(bytes_of("tv.dat"), before);
}

}  // namespace
}  // namespace test_closure
}  // namespace common_routines_test
