// Clean-ups when a worker leaves a promotion or a staff member leaves the player.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "core/departures.h"
#include "core/text.h"
#include "data_folder_fixture.h"

namespace common_routines_test {
namespace test_departures {
namespace {

constexpr int16_t player = 1;
constexpr int16_t rival = 2;
constexpr int16_t third = 3;
constexpr int16_t leaver = 50;
constexpr double today = 37654;  // 2 February 2003

// Fixture for every departure test: it sets the shared player_fed_id and game_date, and each test
// then fills wres_rec or staff_rec, writes the data files, runs the clear-up and reads the files
// back.
class Departures : public DataFolderTest {
 protected:
  // The base setup runs first. Then the player's promotion and today's date are fixed, so
  // expectations such as a vacated title's history entry dated `today` hold.
  void SetUp() override {
    DataFolderTest::SetUp();
    player_fed_id = player;
    game_date = today;
  }

  // Reads a data file whole, in binary, so a test can compare exact bytes before and after and
  // show that the file was not rewritten at all.
  std::string bytes_of(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // The leaving worker, employed by `employer` in slot 1 on a written contract.
  static WrestlerRecord leaving(int16_t employer) {
    // Every slot-1 field gets a value that differs from what the clear-up resets it to.
    // turn_prepared and unsackable are -1 and debuted is 0, so their resets to 0 and -1 show up in
    // a whole-record comparison.
    WrestlerRecord w = worker(leaver, "Leaving Worker");
    w.employer[0] = employer;
    w.position = {card_position::midcard, 0, 0};
    w.split[0] = fixed_text("Grit Side", 10);
    w.manager[0] = 60;
    w.disposition[0] = "H";
    w.gimmick[0] = 12;
    w.contract = fixed_text("Wri", 3);
    w.contract_months = 9;
    w.status = fixed_text("Nor", 3);
    w.morale = 40;
    w.over = 60;
    w.turn_prepared = -1;
    w.unsackable = -1;
    w.debuted = 0;
    w.proposed_gimmick = 33;
    return w;
  }

  // A feud with a third participant is treated as a tag feud, so singles is -1 only when c is 0.
  // The tally, heat and start date are nonzero, so tests can check that they survive when the feud
  // is emptied.
  static FeudRecord feud(int16_t a, int16_t b, int16_t c = 0, int16_t d = 0) {
    FeudRecord f = FeudRecord::blank();
    f.singles = c == 0 ? -1 : 0;
    f.wres1 = a;
    f.wres2 = b;
    f.wres3 = c;
    f.wres4 = d;
    f.clean_wins1 = 2;
    f.heat = 40;
    f.start_date = today - 30;
    return f;
  }

  // Builds ten past reigns. Reign k+1 was won 100*(k+1) days before today and lost 100*k days
  // before; the newest (k = 0) is still open. For example, history[1] was won at today-200 and
  // lost at today-100.
  static BeltRecord title(const std::string& name, int16_t fed_id, int16_t holder1, int16_t holder2, int16_t image) {
    BeltRecord b;
    b.name = fixed_text(name, 30);
    b.fed_id = fed_id;
    b.singles = holder2 == 0 ? -1 : 0;
    b.holder1 = holder1;
    b.holder2 = holder2;
    b.image = image;
    for (int k = 0; k < 10; ++k)
      b.history[k] = BeltHistoryEntry{today - 100.0 * (k + 1), fixed_text("Reign " + std::to_string(k + 1), 25),
                                      k == 0 ? empty_date : today - 100.0 * k};
    return b;
  }

  // The colour seat is filled either by a worker (colour_is_wrestler -1) or by a staff member (0)
  // with the same number. The tests use this to show that only the worker seat is cleared.
  static TvShowRecord show(const std::string& name, int16_t fed_id, int16_t colour, int16_t colour_is_wrestler,
                           int16_t announcer = 0) {
    TvShowRecord s;
    s.name = fixed_text(name, 20);
    s.fed_id = fed_id;
    s.colour = colour;
    s.colour_is_wrestler = colour_is_wrestler;
    s.announcer = announcer;
    return s;
  }
};

// ---- The worker's own record --------------------------------------------------------

struct WorkerCase {
  const char* what;
  int16_t fed;  // the promotion he leaves
  // Mutates the base leaving worker into the case's starting record.
  std::function<void(WrestlerRecord&)> before;
  // Turns a copy of that starting record into the expected result, so each case lists only the
  // fields that should change.
  std::function<void(WrestlerRecord&)> after;  // applied to the worker as he was
};

class LeavingWorker : public Departures, public ::testing::WithParamInterface<WorkerCase> {};

// The clear-up must change wres_rec in memory exactly as `after` describes. It must not create
// wrestler.dat, because writing the leaving worker is left to the caller.
TEST_P(LeavingWorker, RecordChangedInMemory) {
  WrestlerRecord w = leaving(player);
  GetParam().before(w);
  WrestlerRecord expected = w;
  GetParam().after(expected);
  wres_rec = w;

  EXPECT_TRUE(fired_clear_up(GetParam().fed));

  EXPECT_EQ(wres_rec, expected);
  EXPECT_FALSE(std::filesystem::exists(file("wrestler.dat"))) << "the caller writes the worker";
}

// Slot 1 vacated: its employer, split and manager, the contract of slot 1.
void slot1_vacated(WrestlerRecord& w) {
  // Only these slot-1 fields and the contract reset here. Disposition, gimmick and morale are
  // untouched, so comparing whole records proves the clear-up keeps them.
  w.employer[0] = 0;
  w.manager[0] = 0;
  w.split[0] = fixed_text("None", 10);
  w.contract_months = 0;
  w.contract = fixed_text("Non", 3);
  w.unsackable = 0;
}

void left_the_player(WrestlerRecord& w) {
  // Applied only when he leaves the player's promotion. The computer-promotion case expects
  // slot1_vacated alone.
  w.turn_prepared = 0;
  w.debuted = -1;
  w.proposed_gimmick = no_proposed_gimmick;
}

// Each test is named "case" plus its index, because the `what` strings contain spaces that are not
// allowed in parameterised test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeavingWorker,
    ::testing::Values(
        WorkerCase{"leaves the player, his only employer", player, [](WrestlerRecord&) {},
                   [](WrestlerRecord& w) {
                     slot1_vacated(w);
                     left_the_player(w);
                   }},
        WorkerCase{"leaves the player in slot 2, keeps the rival in slot 1", player,
                   [](WrestlerRecord& w) {
                     // The contract is open and the rival still holds slot 1. So only the slot-2
                     // employer, manager and split are cleared, while the contract text,
                     // contract_months and both positions stay as they were.
                     w.employer = {rival, player, 0};
                     w.contract = fixed_text("Opn", 3);
                     w.position = {2, 4, 0};
                     w.split[1] = fixed_text("Blue", 10);
                     w.manager = {60, 61, 0};
                   },
                   [](WrestlerRecord& w) {
                     w.employer[1] = 0;
                     w.manager[1] = 0;
                     w.split[1] = fixed_text("None", 10);
                     w.unsackable = 0;
                     left_the_player(w);
                   }},
        WorkerCase{"leaves a computer promotion", rival,
                   [](WrestlerRecord& w) { w.employer[0] = rival; },
                   [](WrestlerRecord& w) { slot1_vacated(w); }},
        WorkerCase{"back from the development territory", player, [](WrestlerRecord& w) { w.position[0] = 83; },
                   [](WrestlerRecord& w) {
                     slot1_vacated(w);
                     left_the_player(w);
                     // Slot-1 position 83 is expected to come back as 3.
                     w.position[0] = 3;
                   }},
        WorkerCase{"development deal with over 75", player,
                   [](WrestlerRecord& w) {
                     // Position 7 together with over 75 is expected to come back as 3.
                     w.position[0] = 7;
                     w.over = 75;
                   },
                   [](WrestlerRecord& w) {
                     slot1_vacated(w);
                     left_the_player(w);
                     w.position[0] = 3;
                   }},
        WorkerCase{"training camp with over 20", player,
                   [](WrestlerRecord& w) {
                     // Position 75 together with over 20 is expected to come back as 6.
                     w.position[0] = 75;
                     w.over = 20;
                   },
                   [](WrestlerRecord& w) {
                     slot1_vacated(w);
                     left_the_player(w);
                     w.position[0] = 6;
                   }},
        WorkerCase{"territory on a development deal comes back a development deal", player,
                   [](WrestlerRecord& w) { w.position[0] = 87; },
                   [](WrestlerRecord& w) {
                     slot1_vacated(w);
                     left_the_player(w);
                     // Position 87 is expected to come back as 7.
                     w.position[0] = 7;
                   }},
        WorkerCase{"staying home", player,
                   [](WrestlerRecord& w) {
                     // Status "Hom" returns to "Nor", and morale is set to 80 whatever it was
                     // before (here 0), rather than being adjusted.
                     w.status = fixed_text("Hom", 3);
                     w.morale = 0;
                   },
                   [](WrestlerRecord& w) {
                     slot1_vacated(w);
                     left_the_player(w);
                     w.status = fixed_text("Nor", 3);
                     w.morale = 80;
                   }},
        WorkerCase{"open contract with a rival in slot 3 only", rival,
                   [](WrestlerRecord& w) {
                     // With his only employer in slot 3, clearing that slot leaves no employer, so
                     // the open contract becomes "Non". contract_months stays 9, because only the
                     // written-contract path in slot1_vacated zeroes it.
                     w.employer = {0, 0, rival};
                     w.contract = fixed_text("Opn", 3);
                     w.position = {0, 0, 4};
                   },
                   [](WrestlerRecord& w) {
                     w.employer[2] = 0;
                     w.manager[2] = 0;
                     w.split[2] = fixed_text("None", 10);
                     w.contract = fixed_text("Non", 3);
                     w.unsackable = 0;
                   }}),
    [](const ::testing::TestParamInfo<WorkerCase>& info) { return "case" + std::to_string(info.index); });

// Clearing one promotion at a time keeps the open contract while any employer remains. After the
// last employer goes, all three slots are 0 and the contract is "Non".
TEST_F(Departures, ARetiringWorkerIsClearedOncePerPromotion) {
  wres_rec = leaving(rival);
  wres_rec.employer = {rival, third, player};
  wres_rec.contract = fixed_text("Opn", 3);
  EXPECT_TRUE(fired_clear_up(rival));
  EXPECT_EQ(trim(wres_rec.contract), "Opn");
  EXPECT_TRUE(fired_clear_up(third));
  EXPECT_EQ(trim(wres_rec.contract), "Opn");
  EXPECT_TRUE(fired_clear_up(player));
  EXPECT_EQ(wres_rec.employer, (std::array<int16_t, 3>{0, 0, 0}));
  EXPECT_EQ(trim(wres_rec.contract), "Non");
  EXPECT_EQ(wres_rec.disposition[0], "H") << "disposition and gimmick stay";
  EXPECT_EQ(wres_rec.gimmick[0], 12);
}

// ---- Other files ------------------------------------------------------------------------

TEST_F(Departures, LeavesOnlyTheStablesOfThePromotionHeLeaves) {
  StableRecord mine;
  mine.fed_id = player;
  // The leader field is not a membership slot, so a departing leader keeps it.
  mine.leader = leaver;  // not a slot: stays
  mine.members = {7, 8, leaver, 9};
  StableRecord theirs = mine;
  theirs.fed_id = rival;
  StableRecord without = mine;
  without.members = {7, 8};
  // Three stables: another promotion's stable with him, the player's stable with him, and the
  // player's stable without him. Only the middle one should change.
  write_file<StableRecord>("stables.dat", {theirs, mine, without});

  wres_rec = leaving(player);
  EXPECT_TRUE(fired_clear_up(player));

  const auto stables = read_file<StableRecord>("stables.dat");
  EXPECT_EQ(stables[0], theirs);
  // A removed member leaves a 0 hole; later members are not shifted up.
  EXPECT_EQ(stables[1].members, (std::array<int16_t, 20>{7, 8, 0, 9}));
  EXPECT_EQ(stables[1].leader, leaver);
  EXPECT_EQ(stables[2], without);
}

// ---- A manager's clients ---------------------------------------------------------------

TEST_F(Departures, AManagerWhoLeavesReleasesHisClientsThereAtOnce) {
  // 60 manages for the player and the rival and leaves the player; 62
  // manages for the rival in his second slot.
  WrestlerRecord gone = worker(60, "Leaving Manager");
  gone.employer = {player, rival, 0};
  gone.position = {card_position::manager, card_position::manager, 0};
  WrestlerRecord second = worker(62, "Second Slot Manager");
  second.employer = {third, rival, 0};
  second.position = {card_position::midcard, card_position::manager, 0};
  WrestlerRecord client = worker(70, "Client");
  client.employer = {player, rival, third};
  client.manager = {60, 60, 62};  // left the player; still the rival's; not his to lose
  WrestlerRecord other = worker(71, "Other Client");
  other.employer = {rival, player, 0};
  other.manager = {62, 60, 0};
  write_file<WrestlerRecord>("wrestler.dat", {gone, second, client, other});
  // Keeps the bytes of the first two records (both managers) to prove that the file rewrite leaves
  // them byte-for-byte the same.
  const std::string untouched = bytes_of("wrestler.dat").substr(0, 2 * WrestlerRecord::length);

  // The step holding the file in memory sees the same.
  std::vector<WrestlerRecord> held{gone, second, client, other};
  wres_rec = gone;
  // The caller's record position must come back unchanged after the clear-up has walked the worker
  // file.
  wres_pos = 1;
  // Passing `held` makes the in-memory copy of the worker file receive the same client changes as
  // the file.
  EXPECT_TRUE(fired_clear_up(player, held));
  EXPECT_EQ(wres_pos, 1);
  // His own employer slot for the player is cleared in wres_rec, but his record in the file and in
  // held[0] stays as it was.
  EXPECT_EQ(wres_rec.employer, (std::array<int16_t, 3>{0, rival, 0})) << "his own record is the caller's";

  const auto workers = read_file<WrestlerRecord>("wrestler.dat");
  ASSERT_EQ(workers.size(), 4u);
  // Client slot 1 (the player) loses manager 60. Slot 2 keeps 60, who still manages for the rival.
  // Slot 3 keeps 62, whose departure this is not.
  EXPECT_EQ(workers[2].manager, (std::array<int16_t, 3>{0, 60, 62}));
  // The other client loses 60 in slot 2, his player slot. Slot 1 keeps 62 under the rival.
  EXPECT_EQ(workers[3].manager, (std::array<int16_t, 3>{62, 0, 0}));
  EXPECT_EQ(bytes_of("wrestler.dat").substr(0, 2 * WrestlerRecord::length), untouched)
      << "the others are left as they are";
  EXPECT_EQ(held[2], workers[2]);
  EXPECT_EQ(held[3], workers[3]);
  EXPECT_EQ(held[0], gone);
  // Every file opened during the clear-up must be closed again before it returns.
  EXPECT_EQ(open_file_count(), 0);
}

// posts_given_up lists, in slot order, the promotions where he held a manager post before but no
// longer holds one in any slot after. Matching is by promotion, so a post that moves to slot 3 is
// not given up.
TEST_F(Departures, APostIsGivenUpOnlyWhenHeNoLongerManagesThere) {
  struct Case {
    const char* what;
    std::array<int16_t, 3> employer, position;
    std::vector<int16_t> given_up;
  };
  // Before: a manager for the player in slot 1 and for the rival in slot 2.
  const std::vector<Case> cases = {
      {"unchanged", {player, rival, 0}, {50, 50, 0}, {}},
      {"left the player", {0, rival, 0}, {50, 50, 0}, {player}},
      {"left both", {0, 0, 0}, {50, 50, 0}, {player, rival}},
      {"wrestles for the rival now", {player, rival, 0}, {50, 3, 0}, {rival}},
      {"sent to the player's territory", {player, rival, 0}, {130, 50, 0}, {player}},
      {"the player's post moved to slot 3", {0, rival, player}, {0, 50, 50}, {}},
      {"the player's slot now the third promotion's", {third, rival, 0}, {50, 50, 0}, {player}},
  };
  WrestlerRecord before = worker(60, "Manager");
  before.employer = {player, rival, 0};
  before.position = {card_position::manager, card_position::manager, 0};
  // Each case copies the starting record and replaces only employer and position, so no other
  // field affects the result.
  for (const Case& c : cases) {
    WrestlerRecord after = before;
    after.employer = c.employer;
    after.position = c.position;
    EXPECT_EQ(posts_given_up(before, after), c.given_up) << c.what;
  }
  WrestlerRecord wrestler = worker(61, "Wrestler");
  wrestler.employer = {player, 0, 0};
  wrestler.position = {card_position::midcard, 0, 0};
  WrestlerRecord made_manager = wrestler;
  made_manager.position[0] = card_position::manager;
  // Becoming a manager gives up nothing. The reverse change gives up the player's promotion.
  EXPECT_TRUE(posts_given_up(wrestler, made_manager).empty()) << "a post taken is none given up";
  EXPECT_TRUE(posts_given_up(made_manager, wrestler) == std::vector<int16_t>{player});
}

TEST_F(Departures, ReleasingClientsWithoutAWorkerFileCreatesNone) {
  // With no worker file present, releasing clients counts as success and must not create an empty
  // wrestler.dat.
  EXPECT_TRUE(release_clients(60, player));
  EXPECT_FALSE(std::filesystem::exists(file("wrestler.dat")));
}

TEST_F(Departures, LeavingThePlayerEmptiesHisFeudSlots) {
  const FeudRecord tag = feud(11, 12, leaver, 13);
  // Eight feud records, three of which involve him in different slots.
  write_file<FeudRecord>("feudinfo.dat",
                         {feud(leaver, 20), feud(21, 22), tag, FeudRecord::blank(), FeudRecord::blank(),
                          FeudRecord::blank(), feud(23, leaver), FeudRecord::blank()});
  wres_rec = leaving(player);
  EXPECT_TRUE(fired_clear_up(player));

  const auto feuds = read_file<FeudRecord>("feudinfo.dat");
  ASSERT_EQ(feuds.size(), 8u);
  FeudRecord emptied = tag;
  // All four wrestler slots of a feud he was in are zeroed, not just his own slot, while the other
  // fields stay.
  emptied.wres1 = emptied.wres2 = emptied.wres3 = emptied.wres4 = 0;
  EXPECT_EQ(feuds[2], emptied) << "tallies, heat and start date stay";
  EXPECT_TRUE(feuds[0].is_empty());
  EXPECT_TRUE(feuds[6].is_empty());
  EXPECT_EQ(feuds[6].wres1, 0);
  EXPECT_EQ(feuds[1], feud(21, 22));
}

TEST_F(Departures, LeavingThePlayerVacatesEveryTitleHeHolds) {
  // He holds titles of the player, the rival and the third promotion. When he leaves the player's
  // promotion, all three are vacated whatever their fed_id. The untouched `other` title is a
  // control.
  const BeltRecord tag = title("Tag Straps", player, 44, leaver, 55);
  const BeltRecord rivals = title("Rival Crown", rival, leaver, 0, 100);
  const BeltRecord small = title("Small Crown", third, leaver, 0, 9);
  const BeltRecord other = title("Other Crown", player, 45, 0, 80);
  const BeltRecord damaged = title("Damaged Crown", player, leaver, 0, -5);
  write_file<BeltRecord>("belt.dat", {tag, rivals, other, small, damaged});

  wres_rec = leaving(player);
  EXPECT_TRUE(fired_clear_up(player));

  const auto belts = read_file<BeltRecord>("belt.dat");
  EXPECT_EQ(belts[2], other);
  // Expected images after vacating: 55 becomes 50, 100 becomes 90, 9 stays 9, and -5 becomes 0.
  EXPECT_EQ(belts[0].image, 50);
  EXPECT_EQ(belts[1].image, 90);
  EXPECT_EQ(belts[3].image, 9);
  EXPECT_EQ(belts[4].image, 0);
  for (std::size_t k : {0u, 1u, 3u}) {
    const BeltRecord& before = k == 0 ? tag : k == 1 ? rivals : small;
    const BeltRecord& b = belts[k];
    EXPECT_EQ(b.holder1, 0) << k;
    EXPECT_EQ(b.holder2, 0) << k;
    EXPECT_EQ(b.fed_id, before.fed_id);
    // The history shifts down by one. A new open "Vacant" reign starts today, and the reign that
    // was current gets today as its lost date.
    EXPECT_EQ(b.history[0], (BeltHistoryEntry{today, fixed_text("Vacant", 25), empty_date}));
    EXPECT_EQ(b.history[1].won_date, before.history[0].won_date);
    EXPECT_EQ(b.history[1].holder_name, before.history[0].holder_name);
    EXPECT_EQ(b.history[1].lost_date, today);
    // Old entries 1 to 8 move to slots 2 to 9, and old entry 9 drops off the end.
    for (int r = 2; r < 10; ++r) EXPECT_EQ(b.history[r], before.history[r - 1]) << k << " reign " << r;
  }
}

TEST_F(Departures, LeavingThePlayerEndsHisColourCommentaryOnThePlayersShows) {
  const TvShowRecord staff_colour = show("Staff Colour", player, leaver, 0);
  const TvShowRecord rival_show = show("Rival Hour", rival, leaver, -1);
  const TvShowRecord announced = show("Announced", player, 0, 0, leaver);
  // Only the first show, the player's show with him as colour commentator, should change. The
  // staff-colour show with the same number, the rival's show and the show with him as announcer
  // are controls.
  write_file<TvShowRecord>("tv.dat", {show("Player Hour", player, leaver, -1), staff_colour, rival_show, announced});

  wres_rec = leaving(player);
  EXPECT_TRUE(fired_clear_up(player));

  const auto shows = read_file<TvShowRecord>("tv.dat");
  EXPECT_EQ(shows[0].colour, 0);
  EXPECT_EQ(shows[0].colour_is_wrestler, 0);
  EXPECT_EQ(shows[1], staff_colour);
  EXPECT_EQ(shows[2], rival_show);
  EXPECT_EQ(shows[3], announced);
}

TEST_F(Departures, LeavingAComputerPromotionTouchesNoFeudTitleOrShow) {
  // Every file holds records that name him. Byte comparison proves that leaving a computer
  // promotion does not rewrite any of them.
  write_file<FeudRecord>("feudinfo.dat", std::vector<FeudRecord>(8, feud(leaver, 20)));
  write_file<BeltRecord>("belt.dat", {title("Rival Crown", rival, leaver, 0, 70)});
  write_file<TvShowRecord>("tv.dat", {show("Rival Hour", rival, leaver, -1), show("Player Hour", player, leaver, -1)});
  const std::string feuds = bytes_of("feudinfo.dat");
  const std::string belts = bytes_of("belt.dat");
  const std::string shows = bytes_of("tv.dat");

  wres_rec = leaving(rival);
  EXPECT_TRUE(fired_clear_up(rival));

  EXPECT_EQ(bytes_of("feudinfo.dat"), feuds);
  EXPECT_EQ(bytes_of("belt.dat"), belts);
  EXPECT_EQ(bytes_of("tv.dat"), shows);
}

TEST_F(Departures, AWorkerWithoutIdMatchesNoEmptyFieldElsewhere) {
  const BeltRecord singles = title("Crown", player, 44, 0, 70);
  write_file<BeltRecord>("belt.dat", {singles});
  write_file<FeudRecord>("feudinfo.dat", std::vector<FeudRecord>(8, feud(11, 12)));
  const std::string feuds = bytes_of("feudinfo.dat");

  wres_rec = leaving(player);
  // With id 0 he must not match the zero holder2 of a singles title or the zero third and fourth
  // slots of singles feuds. Otherwise those records would be cleared.
  wres_rec.id = 0;
  EXPECT_TRUE(fired_clear_up(player));

  EXPECT_EQ(read_file<BeltRecord>("belt.dat")[0], singles);
  EXPECT_EQ(bytes_of("feudinfo.dat"), feuds);
}

TEST_F(Departures, AFileThatCannotBeRewrittenIsReportedAndTheLaterFilesWait) {
  StableRecord mine;
  mine.fed_id = player;
  mine.members[0] = leaver;
  write_file<StableRecord>("stables.dat", {mine});
  write_file<BeltRecord>("belt.dat", {title("Crown", player, leaver, 0, 70)});
  // A non-empty directory at the stables.tmp path makes rewriting stables.dat fail.
  std::filesystem::create_directories(file("stables.tmp") / "blocked");
  const std::string belts = bytes_of("belt.dat");

  wres_rec = leaving(player);
  // The failure is returned as false and recorded in errors_. stables.dat keeps its old contents,
  // and belt.dat, handled after it, is never rewritten.
  EXPECT_FALSE(fired_clear_up(player));

  EXPECT_FALSE(errors_.empty());
  EXPECT_EQ(read_file<StableRecord>("stables.dat")[0], mine);
  EXPECT_EQ(bytes_of("belt.dat"), belts);
}

// ---- Staff ----------------------------------------------------------------------------------

class StaffLeaving : public Departures {
 protected:
  // Staff id used as the leaving staff member and as every post holder in these tests.
  static constexpr int16_t member = 70;

  void SetUp() override {
    Departures::SetUp();
    // Reset first, so no staff record from an earlier test leaks in. Then it is filled as a
    // written contract with the player's promotion.
    staff_rec = StaffRecord{};
    staff_rec.id = member;
    staff_rec.employer = player;
    staff_rec.contract_months = 7;
    staff_rec.contract = fixed_text("Wri", 3);
    staff_rec.wage = 12;
  }

  // A promotion in which `trainer` holds the camp trainer post and `booker` the development booker
  // post.
  static PromotionRecord promotion_with(int16_t id, int16_t trainer, int16_t booker) {
    PromotionRecord p = promotion(id, "P" + std::to_string(id));
    p.camp_trainer = trainer;
    p.dev_booker = booker;
    return p;
  }
};

TEST_F(StaffLeaving, LeavesEveryPostWithThePlayer) {
  // He holds both posts at the rival and at the player's promotion. Only the player's promotion
  // should lose him.
  const PromotionRecord rivals = promotion_with(rival, member, member);
  write_file<PromotionRecord>("promos.dat", {rivals, promotion_with(player, member, member)});
  const TvShowRecord rival_show = show("Rival Hour", rival, 0, 0, member);
  const TvShowRecord colour_show = show("Colour Hour", player, member, 0, 71);
  write_file<TvShowRecord>("tv.dat", {show("Player Hour", player, 0, 0, member), rival_show, colour_show});

  EXPECT_TRUE(staff_fired_clear_up());

  EXPECT_EQ(staff_rec.employer, 0);
  EXPECT_EQ(staff_rec.contract_months, 0);
  // The employer and months are cleared, but the contract text and wage are kept.
  EXPECT_EQ(trim(staff_rec.contract), "Wri");
  EXPECT_EQ(staff_rec.wage, 12);
  const auto promos = read_file<PromotionRecord>("promos.dat");
  EXPECT_EQ(promos[0], rivals);
  EXPECT_EQ(promos[1].camp_trainer, 0);
  EXPECT_EQ(promos[1].dev_booker, 0);
  const auto shows = read_file<TvShowRecord>("tv.dat");
  EXPECT_EQ(shows[0].announcer, 0);
  EXPECT_EQ(shows[1], rival_show);
  // Only the announcer seat of the player's show is cleared. The rival's show and a colour seat
  // with his number stay as they were.
  EXPECT_EQ(shows[2], colour_show);
}

// With no record for the player's promotion, promos.dat is left byte-identical, yet the announcer
// is still cleared and no error is recorded.
TEST_F(StaffLeaving, WithoutThePlayersPromotionTheShowsAreStillTidied) {
  write_file<PromotionRecord>("promos.dat", {promotion_with(rival, member, member)});
  write_file<TvShowRecord>("tv.dat", {show("Player Hour", player, 0, 0, member)});
  const std::string promos = bytes_of("promos.dat");

  EXPECT_TRUE(staff_fired_clear_up());

  EXPECT_EQ(bytes_of("promos.dat"), promos);
  EXPECT_EQ(read_file<TvShowRecord>("tv.dat")[0].announcer, 0);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(StaffLeaving, AFailedPromotionRewriteStopsBeforeTheShows) {
  write_file<PromotionRecord>("promos.dat", {promotion_with(player, member, 0)});
  write_file<TvShowRecord>("tv.dat", {show("Player Hour", player, 0, 0, member)});
  // Blocking promos.tmp makes the promotion rewrite fail. tv.dat must then stay untouched, which
  // shows that promotions are handled before shows and that a failure stops the rest.
  std::filesystem::create_directories(file("promos.tmp") / "blocked");

  EXPECT_FALSE(staff_fired_clear_up());

  EXPECT_FALSE(errors_.empty());
  EXPECT_EQ(read_file<PromotionRecord>("promos.dat")[0].camp_trainer, member);
  EXPECT_EQ(read_file<TvShowRecord>("tv.dat")[0].announcer, member);
}

}  // namespace
}  // namespace test_departures
}  // namespace common_routines_test
