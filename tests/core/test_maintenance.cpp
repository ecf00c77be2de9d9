// Database maintenance: every kind of dangling link is cleared, records whose
// owners are gone are dropped in order, and a failed write changes nothing.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/maintenance.h"
#include "core/text.h"
#include "data_folder_fixture.h"

namespace common_routines_test {
namespace test_maintenance {
namespace {

// Promotion 1 has a development territory, promotion 2 has none; network 7 exists.
class Maintenance : public DataFolderTest {
 protected:
  // Promotion 2's development name "None" is what the tests treat as having no territory; network
  // 7 is the only network, so any other network id is dangling.
  void SetUp() override {
    DataFolderTest::SetUp();
    PromotionRecord with_territory = promotion(1, "ONE");
    with_territory.dev_name = fixed_text("Lowland Proving Ground", 35);
    PromotionRecord without_territory = promotion(2, "TWO");
    without_territory.dev_name = fixed_text("None", 35);
    promotions_ = {with_territory, without_territory};
    NetworkRecord net;
    net.version = "4";
    net.id = 7;
    write_file("network.dat", std::vector<NetworkRecord>{net});
  }

  // An adult of 30 with the given promotion in slot 1 and jobber in slots 2 and 3; the contract is
  // "Non" with no employer and "Opn" with one.
  static WrestlerRecord adult(int16_t id, int16_t fed = 0, int16_t position = card_position::midcard) {
    WrestlerRecord w = worker(id, "Worker " + std::to_string(id), "W" + std::to_string(id));
    w.age = 30;
    w.employer = {fed, 0, 0};
    w.position = {position, card_position::jobber, card_position::jobber};
    w.contract = fed == 0 ? "Non" : "Opn";
    return w;
  }

  // A staff member of the given promotion and role, on a "Wri" contract.
  static StaffRecord member(int16_t id, int16_t fed, int16_t role) {
    StaffRecord s;
    s.version = "4";
    s.id = id;
    s.employer = fed;
    s.role = role;
    s.contract = "Wri";
    return s;
  }

  // Promotions, workers and staff are written only here, so a test may edit promotions_, workers_
  // or staff_ first. The pass must succeed and report no error.
  void run() {
    write_file("promos.dat", promotions_);
    write_file("wrestler.dat", workers_);
    write_file("staff.dat", staff_);
    EXPECT_TRUE(maintain_database());
    EXPECT_TRUE(errors_.empty());
  }

  // Each call rereads the file, so it sees maintenance's result; at() throws on an index past the
  // end.
  WrestlerRecord worker_after(std::size_t index) const { return read_file<WrestlerRecord>("wrestler.dat").at(index); }

  std::vector<PromotionRecord> promotions_;
  std::vector<WrestlerRecord> workers_;
  std::vector<StaffRecord> staff_;
};

// Each row starts from worker 1 of promotion 1, edited by its setup. Manager 60 is a manager for
// promotion 2 in slot 1. Manager 61 works for promotion 1 in slot 1 and is a manager for promotion
// 2 only in slot 3.
TEST_F(Maintenance, WorkerLinksAreRepaired) {
  struct Case {
    std::string why;
    std::function<void(WrestlerRecord&)> setup;
    std::function<void(const WrestlerRecord&)> check;
  };
  const std::vector<Case> cases = {
      {"a 17-year-old leaves every promotion but keeps his first gimmick",
       [](WrestlerRecord& w) {
         // Age 17 clears every employer, sets every position to 6 and every manager to 0, and
         // keeps only the first gimmick; unsackable -1 becomes 0.
         w.age = 17;
         w.employer = {1, 2, 0};
         w.manager = {50, 0, 0};
         w.gimmick = {11, 12, 13};
         w.unsackable = -1;
       },
       [](const WrestlerRecord& w) {
         EXPECT_EQ(w.employer, (std::array<int16_t, 3>{0, 0, 0}));
         EXPECT_EQ(w.contract, "Non");
         EXPECT_EQ(w.position, (std::array<int16_t, 3>{6, 6, 6}));
         EXPECT_EQ(w.manager, (std::array<int16_t, 3>{0, 0, 0}));
         EXPECT_EQ(w.gimmick, (std::array<int16_t, 3>{11, 0, 0}));
         EXPECT_EQ(w.unsackable, 0);
       }},
      {"a second employer that does not exist is dropped",
       [](WrestlerRecord& w) {
         // Promotion 9 is not in promos.dat, so slot 2 is cleared while slot 1 and the "Opn"
         // contract stay.
         w.employer = {1, 9, 0};
       },
       [](const WrestlerRecord& w) {
         EXPECT_EQ(w.employer, (std::array<int16_t, 3>{1, 0, 0}));
         EXPECT_EQ(w.contract, "Opn");
       }},
      {"losing his only employer leaves him without contract",
       [](WrestlerRecord& w) {
         w.employer = {0, 9, 0};
         w.contract = "Opn";
         w.unsackable = -1;
       },
       [](const WrestlerRecord& w) {
         EXPECT_EQ(w.employer, (std::array<int16_t, 3>{0, 0, 0}));
         EXPECT_EQ(w.contract, "Non");
         EXPECT_EQ(w.unsackable, 0);
       }},
      {"a verbal deal with an employer is open",
       [](WrestlerRecord& w) {
         w.employer = {2, 0, 0};
         w.contract = "Non";
       },
       [](const WrestlerRecord& w) { EXPECT_EQ(w.contract, "Opn"); }},
      {"a written contract binds to the first promotion only",
       [](WrestlerRecord& w) {
         // A "Wri" contract keeps only slot 1, so promotion 2 and the repeated promotion 1 are
         // both cleared.
         w.employer = {1, 2, 1};
         w.contract = "Wri";
       },
       [](const WrestlerRecord& w) {
         EXPECT_EQ(w.employer, (std::array<int16_t, 3>{1, 0, 0}));
         EXPECT_EQ(w.contract, "Wri");
       }},
      {"a written contract held in slot 2 ends with no employer and stays written",
       [](WrestlerRecord& w) {
         // With slot 1 empty, the written contract leaves no employer at all yet stays "Wri",
         // unlike the "Opn" case above, which became "Non".
         w.employer = {0, 2, 0};
         w.contract = "Wri";
         w.unsackable = -1;
       },
       [](const WrestlerRecord& w) {
         EXPECT_EQ(w.employer, (std::array<int16_t, 3>{0, 0, 0}));
         EXPECT_EQ(w.contract, "Wri");
         EXPECT_EQ(w.unsackable, 0);
       }},
      {"development deals need a territory",
       [](WrestlerRecord& w) {
         // Slot 1 belongs to promotion 1, which has a territory, and keeps 7. Slots 2 and 3 belong
         // to promotion 2, which has none, and become 6.
         w.employer = {1, 2, 2};
         w.position = {7, 7, 84};
       },
       [](const WrestlerRecord& w) {
         EXPECT_EQ(w.position, (std::array<int16_t, 3>{7, 6, 6}));
       }},
      {"a manager must manage for the worker's promotion",
       [](WrestlerRecord& w) {
         // Manager 60 is kept only in slot 2, the slot whose promotion (2) he manages for.
         w.employer = {1, 2, 0};
         w.manager = {60, 60, 0};  // 60 manages for promotion 2 only
       },
       [](const WrestlerRecord& w) {
         EXPECT_EQ(w.manager, (std::array<int16_t, 3>{0, 60, 0}));
       }},
      {"a manager of the same promotion in another slot counts",
       [](WrestlerRecord& w) {
         // Manager 61 counts for promotion 2 although that promotion sits in his third slot and
         // not his first.
         w.employer = {2, 0, 0};
         w.manager = {61, 0, 0};  // 61 manages for promotion 2 in his third slot
       },
       [](const WrestlerRecord& w) { EXPECT_EQ(w.manager[0], 61); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Every row builds a fresh worker and rewrites all files, so no repair carries over to the
    // next row.
    WrestlerRecord w = adult(1, 1);
    c.setup(w);
    WrestlerRecord manager60 = adult(60, 2, card_position::manager);
    WrestlerRecord manager61 = adult(61, 1);
    manager61.employer = {1, 0, 2};
    manager61.position = {3, 6, card_position::manager};
    workers_ = {w, manager60, manager61};
    run();
    c.check(worker_after(0));
  }
}

// Workers are repaired in file order, and each manager link is judged against the manager's record
// as it stands at that moment. Worker 1 comes before the 17-year-old manager is cleared and keeps
// him; worker 2 comes after and loses him.
TEST_F(Maintenance, AManagerIsJudgedAsHisRecordStandsWhenTheWorkerIsVisited) {
  WrestlerRecord young_manager = adult(60, 1, card_position::manager);
  young_manager.age = 17;  // loses his job when his own record is repaired
  WrestlerRecord before = adult(1, 1);
  before.manager[0] = 60;
  WrestlerRecord after = adult(2, 1);
  after.manager[0] = 60;
  workers_ = {before, young_manager, after};
  run();
  EXPECT_EQ(worker_after(0).manager[0], 60) << "visited before the manager was repaired";
  EXPECT_EQ(worker_after(2).manager[0], 0) << "visited after";
}

// Staff 1 works for missing promotion 9 and ends with no employer and "Non". A development booker
// must be a staff member of that promotion with booker set (id 4 has -1), and a camp trainer must
// be a trainer of that same promotion.
TEST_F(Maintenance, StaffAndPromotionLinksAreRepaired) {
  staff_ = {member(1, 9, staff_role::writer), member(2, 1, staff_role::trainer), member(3, 2, staff_role::trainer),
            member(4, 1, staff_role::writer)};
  staff_[3].booker = -1;
  promotions_[0].dev_booker = 4;    // a booker of promotion 1: kept
  promotions_[0].camp_trainer = 2;  // a trainer of promotion 1: kept
  promotions_[1].dev_booker = 3;    // not a booker
  promotions_[1].camp_trainer = 2;  // a trainer of promotion 1, not 2
  run();
  const auto staff = read_file<StaffRecord>("staff.dat");
  EXPECT_EQ(staff[0].employer, 0);
  EXPECT_EQ(staff[0].contract, "Non");
  EXPECT_EQ(staff[1].contract, "Wri");
  const auto promos = read_file<PromotionRecord>("promos.dat");
  EXPECT_EQ(promos[0].dev_booker, 4);
  EXPECT_EQ(promos[0].camp_trainer, 2);
  EXPECT_EQ(promos[1].dev_booker, 0);
  EXPECT_EQ(promos[1].camp_trainer, 0);
}

// Worker 3 is 17 and worker 4 works for promotion 2. Holders who are too young, employed elsewhere
// or missing (99) clear both holder fields. The title of missing promotion 9 is dropped, so 7 of
// the 8 remain in their order.
TEST_F(Maintenance, TitlesLoseHoldersWhoCannotHoldThemAndTitlesOfClosedPromotionsGo) {
  WrestlerRecord young = adult(3, 1);
  young.age = 17;
  workers_ = {adult(1, 1), adult(2, 1), young, adult(4, 2)};
  auto title = [](const std::string& name, int16_t fed, bool singles, int16_t h1, int16_t h2) {
    BeltRecord b;
    b.version = "4";
    b.name = fixed_text(name, 30);
    b.fed_id = fed;
    b.singles = singles ? -1 : 0;
    b.holder1 = h1;
    b.holder2 = h2;
    return b;
  };
  write_file("belt.dat", std::vector<BeltRecord>{
                             title("Kept Singles", 1, true, 1, 4),  // holder2 of a singles title is not looked at
                             title("Young Champion", 1, true, 3, 0),
                             title("Wrong Promotion", 1, true, 4, 0),
                             title("Closed Promotion", 9, true, 1, 0),
                             title("Kept Tag", 1, false, 1, 2),
                             title("Young Partner", 1, false, 1, 3),
                             title("Partner Elsewhere", 1, false, 1, 4),
                             title("Missing Partner", 1, false, 1, 99),
                         });
  // A leftover belt.tmp is written before the run and must be gone after it.
  write_file("belt.tmp", std::vector<BeltRecord>{title("Left Over", 1, true, 0, 0)});
  run();
  const auto belts = read_file<BeltRecord>("belt.dat");
  ASSERT_EQ(belts.size(), 7u);
  const std::vector<std::pair<int16_t, int16_t>> holders = {{1, 4}, {0, 0}, {0, 0}, {1, 2}, {0, 0}, {0, 0}, {0, 0}};
  const std::vector<std::string> names = {"Kept Singles",  "Young Champion",    "Wrong Promotion", "Kept Tag",
                                          "Young Partner", "Partner Elsewhere", "Missing Partner"};
  for (std::size_t i = 0; i < belts.size(); ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(trim(belts[i].name), names[i]);
    EXPECT_EQ(belts[i].holder1, holders[i].first);
    EXPECT_EQ(belts[i].holder2, holders[i].second);
  }
  EXPECT_FALSE(std::filesystem::exists(file("belt.tmp")));
}

// Shows of missing promotion 9 or missing network 8 are dropped. Announcer 21 (promotion 2) and
// referee 22 are cleared. A wrestler colour must be an adult worker of the promotion with
// announcer set: 6 is 17 and 8 has no flag, so both become 0.
TEST_F(Maintenance, TelevisionKeepsOnlyFittingCommentatorsAndLiveShows) {
  WrestlerRecord talker = adult(5, 1);
  talker.announcer = -1;
  WrestlerRecord young_talker = talker;
  young_talker.id = 6;
  young_talker.age = 17;
  WrestlerRecord silent = adult(8, 1);
  workers_ = {talker, young_talker, silent};
  staff_ = {member(20, 1, staff_role::announcer), member(21, 2, staff_role::announcer),
            member(22, 1, staff_role::referee)};
  auto show = [](const std::string& name, int16_t fed, int16_t net, int16_t announcer, int16_t colour,
                 bool colour_is_wrestler) {
    TvShowRecord t;
    t.version = "4";
    t.name = fixed_text(name, 20);
    t.fed_id = fed;
    t.net_id = net;
    t.announcer = announcer;
    t.colour = colour;
    t.colour_is_wrestler = colour_is_wrestler ? -1 : 0;
    return t;
  };
  write_file("tv.dat", std::vector<TvShowRecord>{
                           show("Both Fit", 1, 7, 20, 5, true),
                           show("Closed Promotion", 9, 7, 20, 5, true),
                           show("Young Colour", 1, 7, 21, 6, true),
                           show("Lost Network", 1, 8, 20, 20, false),
                           show("Referee Colour", 1, 7, 22, 20, false),
                           show("Silent Colour", 1, 7, 20, 8, true),
                       });
  run();
  const auto shows = read_file<TvShowRecord>("tv.dat");
  ASSERT_EQ(shows.size(), 4u);
  struct Expected {
    std::string name;
    int16_t announcer, colour;
  };
  const std::vector<Expected> expected = {
      {"Both Fit", 20, 5}, {"Young Colour", 0, 0}, {"Referee Colour", 0, 20}, {"Silent Colour", 20, 0}};
  for (std::size_t i = 0; i < shows.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(trim(shows[i].name), expected[i].name);
    EXPECT_EQ(shows[i].announcer, expected[i].announcer);
    EXPECT_EQ(shows[i].colour, expected[i].colour);
  }
}

// Events of promotions 0 and 9 and the stable of promotion -1 are dropped. Teams and relationships
// go when either worker is missing (42) or 17 (worker 3). The survivors keep their original order.
TEST_F(Maintenance, RecordsOfGonePromotionsAndWorkersAreDroppedInOrder) {
  WrestlerRecord young = adult(3, 1);
  young.age = 17;
  workers_ = {adult(1, 1), adult(2, 2), young};
  auto event = [](const std::string& name, int16_t fed) {
    EventRecord e;
    e.version = "4";
    e.name = fixed_text(name, 32);
    e.fed_id = fed;
    return e;
  };
  write_file("event.dat",
             std::vector<EventRecord>{event("First", 1), event("Closed", 0), event("Gone", 9), event("Second", 2)});
  auto stable = [](const std::string& name, int16_t fed) {
    StableRecord s;
    s.version = "4";
    s.name = fixed_text(name, 25);
    s.fed_id = fed;
    s.leader = 77;  // leaders and members are not checked
    return s;
  };
  write_file("stables.dat", std::vector<StableRecord>{stable("Closed", -1), stable("First", 1), stable("Second", 2)});
  auto team = [](const std::string& name, int16_t a, int16_t b) {
    TeamRecord t;
    t.version = "4";
    t.name = fixed_text(name, 25);
    t.wres1 = a;
    t.wres2 = b;
    return t;
  };
  write_file("teams.dat", std::vector<TeamRecord>{team("Kept", 1, 2), team("Young", 3, 1), team("Missing", 2, 42)});
  auto relation = [](const std::string& key, int16_t a, int16_t b) {
    RelationshipRecord r;
    r.version = "4";
    r.name = fixed_text(key, 30);
    r.wres1 = a;
    r.wres2 = b;
    return r;
  };
  write_file("relate.dat", std::vector<RelationshipRecord>{relation("Missing", 42, 1), relation("Kept", 2, 1),
                                                           relation("Young", 1, 3)});
  run();
  auto names = [](const auto& records) {
    std::vector<std::string> out;
    for (const auto& r : records) out.push_back(trim(r.name));
    return out;
  };
  EXPECT_EQ(names(read_file<EventRecord>("event.dat")), (std::vector<std::string>{"First", "Second"}));
  EXPECT_EQ(names(read_file<StableRecord>("stables.dat")), (std::vector<std::string>{"First", "Second"}));
  EXPECT_EQ(names(read_file<TeamRecord>("teams.dat")), (std::vector<std::string>{"Kept"}));
  EXPECT_EQ(names(read_file<RelationshipRecord>("relate.dat")), (std::vector<std::string>{"Kept"}));
}

TEST_F(Maintenance, AFailedWriteIsReportedAndChangesNothingFromThatFileOn) {
  workers_ = {adult(1, 1)};
  TvShowRecord show;
  show.version = "4";
  show.fed_id = 9;  // would be dropped
  write_file("tv.dat", std::vector<TvShowRecord>{show});
  EventRecord event;
  event.version = "4";
  event.fed_id = 9;  // would be dropped by a later pass
  write_file("event.dat", std::vector<EventRecord>{event});
  BeltRecord belt;
  belt.version = "4";
  belt.fed_id = 9;  // dropped by an earlier pass
  write_file("belt.dat", std::vector<BeltRecord>{belt});
  std::filesystem::create_directory(file("tv.tmp"));  // the twin cannot be written

  // The files are written directly rather than through run(), because run() expects success and no
  // errors.
  write_file("promos.dat", promotions_);
  write_file("wrestler.dat", workers_);
  EXPECT_FALSE(maintain_database());
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("tv.tmp"), std::string::npos) << errors_[0];
  EXPECT_EQ(read_file<TvShowRecord>("tv.dat").size(), 1u);
  EXPECT_EQ(read_file<EventRecord>("event.dat").size(), 1u);
  EXPECT_TRUE(read_file<BeltRecord>("belt.dat").empty());
}

}  // namespace
}  // namespace test_maintenance
}  // namespace common_routines_test
