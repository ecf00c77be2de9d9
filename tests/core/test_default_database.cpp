// The default database the game ships with, as built into the game folder.
// The folder is the one the build made (or TARNVALE_GAMEFOLDER).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/files.h"
#include "core/globals.h"
#include "core/maintenance.h"
#include "core/text.h"
#include "core/version_checks.h"
#include "tests/support/golden_files.h"
#include "tests/support/shipped_folder.h"


namespace test_default_database {
namespace fs = std::filesystem;
using namespace core;

namespace {

// The twelve data files every test expects in the shipped folder; the maintenance test copies
// exactly these.
const std::vector<std::string> database_files{"wrestler.dat", "staff.dat",   "promos.dat",  "belt.dat",
                                              "tv.dat",       "network.dat", "event.dat",   "stables.dat",
                                              "teams.dat",    "sponsor.dat", "alter.dat",   "relate.dat"};

// Reads every record of one file through its stem: positions run from 1 to stem.count, a record
// that fails to read is skipped, and a file that will not open gives an empty list. The file is
// closed again, which the open-file count check relies on.
template <class Rec>
std::vector<Rec> read_all(Stem<Rec> stem) {
  std::vector<Rec> records;
  if (!open_file(stem)) return records;
  for (int32_t p = 1; p <= stem.count; ++p)
    if (read_record(stem, p)) records.push_back(stem.rec);
  close_file(stem);
  return records;
}

// Empty employer slots hold 0, so fed 0 never counts as an employer.
bool works_for(const WrestlerRecord& w, int16_t fed) {
  return fed != 0 && std::find(w.employer.begin(), w.employer.end(), fed) != w.employer.end();
}

class DefaultDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string folder = shipped_game_folder();
    // Without a built game folder the test is skipped, not failed.
    if (folder.empty()) GTEST_SKIP() << "no game folder was built";
    reset_globals();
    data_ = fs::path(folder) / "data";
    for (const auto& file : database_files) ASSERT_TRUE(fs::is_regular_file(data_ / file)) << file << " is missing";
    // data_folder gets a trailing slash and is set before any file below is read.
    data_folder = data_.string() + "/";
    workers = read_all(wres_stem);
    staff = read_all(staff_stem);
    feds = read_all(promo_stem);
    belts = read_all(belt_stem);
    shows = read_all(tv_stem);
    networks = read_all(net_stem);
    events = read_all(event_stem);
    stables = read_all(stb_stem);
    teams = read_all(team_stem);
    sponsors = read_all(spo_stem);
    alter_egos = read_all(alter_stem);
    relationships = read_all(relate_stem);
  }

  // Lookups are linear scans by id and return nullptr for an unknown id.
  const WrestlerRecord* worker(int16_t id) const {
    for (const auto& w : workers)
      if (w.id == id) return &w;
    return nullptr;
  }
  const StaffRecord* staff_member(int16_t id) const {
    for (const auto& s : staff)
      if (s.id == id) return &s;
    return nullptr;
  }
  const PromotionRecord* fed(int16_t id) const {
    for (const auto& f : feds)
      if (f.id == id) return &f;
    return nullptr;
  }
  // True for a worker who is found, aged 18 or more, and holds the fed in one of his employer
  // slots.
  bool adult_worker_of(int16_t id, int16_t fed_id) const {
    const WrestlerRecord* w = worker(id);
    return w != nullptr && w->age >= 18 && works_for(*w, fed_id);
  }
  // Staff match on their single employer field and the exact role.
  bool staff_of(int16_t id, int16_t fed_id, int16_t role) const {
    const StaffRecord* s = staff_member(id);
    return s != nullptr && s->employer == fed_id && s->role == role;
  }

  fs::path data_;
  std::vector<WrestlerRecord> workers;
  std::vector<StaffRecord> staff;
  std::vector<PromotionRecord> feds;
  std::vector<BeltRecord> belts;
  std::vector<TvShowRecord> shows;
  std::vector<NetworkRecord> networks;
  std::vector<EventRecord> events;
  std::vector<StableRecord> stables;
  std::vector<TeamRecord> teams;
  std::vector<SponsorRecord> sponsors;
  std::vector<AlterEgoRecord> alter_egos;
  std::vector<RelationshipRecord> relationships;
};

// Fails on an empty list too, so a file that did not open cannot pass as having only version-4
// records.
template <class Rec>
void expect_version_4(const std::vector<Rec>& records, const char* file) {
  EXPECT_FALSE(records.empty()) << file;
  for (const auto& r : records) EXPECT_EQ(r.version, "4") << file;
}

TEST_F(DefaultDatabase, EveryFileIsWholeRecordsOfVersion4) {
  // Current record lengths in bytes; a size that is not a multiple means a trailing partial
  // record.
  const std::vector<std::pair<std::string, int32_t>> lengths{
      {"wrestler.dat", 307}, {"staff.dat", 79},  {"promos.dat", 397}, {"belt.dat", 457},
      {"tv.dat", 51},        {"network.dat", 43}, {"event.dat", 47},  {"stables.dat", 70},
      {"teams.dat", 59},     {"sponsor.dat", 73}, {"alter.dat", 251}, {"relate.dat", 37}};
  for (const auto& [file, length] : lengths) EXPECT_EQ(fs::file_size(data_ / file) % length, 0u) << file;
  EXPECT_TRUE(check_belt_version());
  EXPECT_TRUE(check_event_version());
  EXPECT_TRUE(check_net_version());
  EXPECT_TRUE(check_promo_version());
  EXPECT_TRUE(check_spo_version());
  EXPECT_TRUE(check_stb_version());
  EXPECT_TRUE(check_staff_version());
  EXPECT_TRUE(check_team_version());
  EXPECT_TRUE(check_tv_version());
  EXPECT_TRUE(check_wres_version());
  expect_version_4(workers, "wrestler.dat");
  expect_version_4(staff, "staff.dat");
  expect_version_4(feds, "promos.dat");
  expect_version_4(belts, "belt.dat");
  expect_version_4(shows, "tv.dat");
  expect_version_4(networks, "network.dat");
  expect_version_4(events, "event.dat");
  expect_version_4(stables, "stables.dat");
  expect_version_4(teams, "teams.dat");
  expect_version_4(sponsors, "sponsor.dat");
  expect_version_4(alter_egos, "alter.dat");
  expect_version_4(relationships, "relate.dat");
  // All twelve read_all calls closed their files, so none is left open.
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(DefaultDatabase, IdsAndNamesAreUnique) {
  struct Keys {
    const char* what;
    std::vector<std::string> keys;
  };
  // Indexes used by add below: 0 and 1 worker id and name, 2 and 3 staff id and name, 4 to 6 fed
  // id, name and initials, then 7 to 15 networks, sponsors, titles, shows, events, stables, teams,
  // alter egos and relationships.
  std::vector<Keys> tables{{"worker id", {}},  {"worker name", {}}, {"staff id", {}},      {"staff name", {}},
                           {"fed id", {}},     {"fed name", {}},    {"fed initials", {}},  {"network id", {}},
                           {"sponsor id", {}}, {"title", {}},       {"show", {}},          {"event", {}},
                           {"stable", {}},     {"team", {}},        {"alter ego key", {}}, {"relationship key", {}}};
  // Keys are trimmed, so names that differ only in padding count as duplicates.
  auto add = [&](std::size_t table, const std::string& key) { tables[table].keys.push_back(trim(key)); };
  for (const auto& w : workers) {
    EXPECT_TRUE(w.id >= 1 && w.id <= 30000);
    add(0, std::to_string(w.id));
    add(1, w.name);
    EXPECT_FALSE(trim(w.short_name).empty()) << w.name;
  }
  for (const auto& s : staff) {
    EXPECT_TRUE(s.id >= 1 && s.id <= 10000);
    add(2, std::to_string(s.id));
    add(3, s.name);
  }
  for (const auto& f : feds) {
    EXPECT_TRUE(f.id >= 1 && f.id <= 35);
    EXPECT_NE(trim(f.name), "To Be Deleted");
    add(4, std::to_string(f.id));
    add(5, f.name);
    add(6, f.initials);
  }
  for (const auto& n : networks) add(7, std::to_string(n.id));
  for (const auto& s : sponsors) add(8, std::to_string(s.id));
  for (const auto& b : belts) add(9, b.name);
  for (const auto& t : shows) add(10, t.name);
  for (const auto& e : events) add(11, e.name);
  for (const auto& s : stables) add(12, s.name);
  for (const auto& t : teams) add(13, t.name);
  for (const auto& a : alter_egos) add(14, a.primary_name);
  for (const auto& r : relationships) add(15, r.name);
  for (const auto& table : tables) {
    std::set<std::string> seen;
    for (const auto& key : table.keys) {
      EXPECT_FALSE(key.empty()) << table.what;
      // set::insert returns false in .second for a key already seen, which marks the duplicate.
      EXPECT_TRUE(seen.insert(key).second) << "duplicate " << table.what << " " << key;
    }
  }
  EXPECT_EQ(feds.front().id, 1);
}

TEST_F(DefaultDatabase, WorkersKeepTheRecordRules) {
  // Allowed japan codes after trimming; "" is the blank code a written contract must have.
  const std::set<std::string> japan_codes{"",   "NO", "NJ", "AJ", "Z1", "OP", "BJ",
                                          "PR", "MP", "BA", "TM", "WJ", "WM"};
  for (const auto& w : workers) {
    SCOPED_TRACE(trim(w.name));
    const std::string contract = trim(w.contract);
    const bool employed = w.employer[0] != 0 || w.employer[1] != 0 || w.employer[2] != 0;
    // A contract reads "Non" exactly when all three employer slots are 0.
    EXPECT_EQ(contract == "Non", !employed);
    // A written contract binds one employer only; any other contract must carry no creative
    // control and no unsackable flag.
    if (contract == "Wri") {
      EXPECT_EQ(w.employer[1], 0);
      EXPECT_EQ(w.employer[2], 0);
      EXPECT_EQ(trim(w.japan), "");
    } else {
      EXPECT_EQ(w.creative_control, 0);
      EXPECT_EQ(w.unsackable, 0);
    }
    EXPECT_TRUE(japan_codes.count(trim(w.japan)));
    if (employed) {
      EXPECT_GE(w.age, 18);
    }
    // Gender 0 workers may be divas only with the superstar look; others never.
    if (w.gender == 0) {
      EXPECT_TRUE(w.diva == 0 || w.superstar_look == flag_true);
    } else {
      EXPECT_EQ(w.diva, 0);
    }
    EXPECT_TRUE(w.over >= w.over_floor && w.over <= 100);
    // The floor must be exactly what raised_over_floor gives for this over and 0, and over must
    // lie between the floor and 100.
    EXPECT_EQ(w.over_floor, raised_over_floor(w.over, 0));
    EXPECT_EQ(w.proposed_gimmick, no_proposed_gimmick);
    EXPECT_EQ(trim(w.status), "Nor");
    EXPECT_FALSE(trim(w.finisher1).empty());
    std::set<int16_t> slots;
    // For each filled slot: a known fed not repeated in another slot, a position from the allowed
    // set, where 7 needs the fed to have a development territory, a gimmick from 1 to 204, and no
    // split.
    for (std::size_t k = 0; k < 3; ++k) {
      if (w.employer[k] == 0) continue;
      const PromotionRecord* f = fed(w.employer[k]);
      ASSERT_NE(f, nullptr) << "unknown employer " << w.employer[k];
      EXPECT_TRUE(slots.insert(w.employer[k]).second);
      const std::set<int16_t> positions{1, 2, 3, 4, 5, 6, 7, 25, 50};
      EXPECT_TRUE(positions.count(w.position[k])) << w.position[k];
      if (w.position[k] == 7) {
        EXPECT_NE(trim(f->dev_name), "None");
      }
      EXPECT_TRUE(w.gimmick[k] >= 1 && w.gimmick[k] <= 204);
      EXPECT_EQ(trim(w.split[k]), "None");
      // A manager must hold position 50 with the same fed in one of his own slots.
      if (w.manager[k] != 0) {
        const WrestlerRecord* m = worker(w.manager[k]);
        ASSERT_NE(m, nullptr);
        bool manages = false;
        for (std::size_t j = 0; j < 3; ++j) manages = manages || (m->employer[j] == w.employer[k] && m->position[j] == 50);
        EXPECT_TRUE(manages) << "manager " << trim(m->name);
      }
    }
  }
}

TEST_F(DefaultDatabase, StaffAndPromotionLinksResolve) {
  std::map<int16_t, int> owners;
  for (const auto& s : staff) {
    SCOPED_TRACE(trim(s.name));
    EXPECT_TRUE(s.role >= 1 && s.role <= 8);
    if (s.employer != 0) {
      EXPECT_NE(fed(s.employer), nullptr);
    } else {
      EXPECT_EQ(trim(s.contract), "Non");
    }
    if (s.role == 1) {
      EXPECT_TRUE(s.wage >= 0 && s.wage <= 7);
      // Each fed must end with exactly one role-1 staff member, whose wage must lie from 0 to 7.
      if (s.employer != 0) ++owners[s.employer];
    }
  }
  std::set<std::string> pictures;
  for (const auto& f : feds) {
    SCOPED_TRACE(trim(f.initials));
    // owners[f.id] reads 0 for a fed with none, which fails the check.
    EXPECT_EQ(owners[f.id], 1);
    EXPECT_TRUE(f.size >= 1 && f.size <= 6);
    EXPECT_TRUE(f.base >= 1 && f.base <= 3);
    // Logo and banner must be bare file names, and no picture may be used twice across all
    // promotions, a fed's own logo and banner included.
    for (const auto& picture : {trim(f.logo), trim(f.banner)}) {
      EXPECT_TRUE(is_bare_file_name(picture)) << picture;
      EXPECT_TRUE(pictures.insert(picture).second) << picture;
    }
    // The event announcer and colour must be two different announcers of the fed; the colour is
    // never a wrestler here.
    EXPECT_TRUE(staff_of(f.event_announcer, f.id, staff_role::announcer));
    EXPECT_EQ(f.event_colour_is_wrestler, 0);
    EXPECT_TRUE(staff_of(f.event_colour, f.id, staff_role::announcer));
    EXPECT_NE(f.event_announcer, f.event_colour);
    // A camp named "None" has no trainer; any other needs facilities and a trainer of the fed. A
    // development territory likewise needs a booker of the fed flagged as booker.
    if (trim(f.camp_name) == "None") {
      EXPECT_EQ(f.camp_trainer, 0);
    } else {
      EXPECT_GE(f.camp_facilities, 1);
      EXPECT_TRUE(staff_of(f.camp_trainer, f.id, staff_role::trainer));
    }
    if (trim(f.dev_name) == "None") {
      EXPECT_EQ(f.dev_booker, 0);
    } else {
      const StaffRecord* booker = staff_member(f.dev_booker);
      ASSERT_NE(booker, nullptr);
      EXPECT_TRUE(booker->employer == f.id && booker->booker == flag_true);
    }
    // No promotion starts with a main sponsor, and no sponsor below starts with a fed.
    EXPECT_EQ(f.sponsor_main, 0);
  }
  for (const auto& s : sponsors) EXPECT_EQ(s.fed_id, 0) << trim(s.name);
}

TEST_F(DefaultDatabase, TitlesShowsAndEventsBelongToTheirPromotions) {
  for (const auto& b : belts) {
    SCOPED_TRACE(trim(b.name));
    ASSERT_NE(fed(b.fed_id), nullptr);
    // Singles titles have no second holder; tag titles hold two different adult workers of the
    // fed, or none at all.
    if (b.singles == flag_true) {
      EXPECT_EQ(b.holder2, 0);
      if (b.holder1 != 0) {
        EXPECT_TRUE(adult_worker_of(b.holder1, b.fed_id));
      }
    } else if (b.holder1 != 0) {
      EXPECT_NE(b.holder1, b.holder2);
      EXPECT_TRUE(adult_worker_of(b.holder1, b.fed_id) && adult_worker_of(b.holder2, b.fed_id));
    } else {
      EXPECT_EQ(b.holder2, 0);
    }
    // Holders of a women's title must be gender 0.
    if (b.womens == flag_true)
      for (int16_t id : {b.holder1, b.holder2})
        if (id != 0) {
          EXPECT_EQ(worker(id)->gender, 0);
        }
    if (b.holder1 == 0) {
      EXPECT_EQ(trim(b.history[0].holder_name), "Vacant");
    }
    if (b.singles == flag_true && b.holder1 != 0) {
      EXPECT_EQ(trim(b.history[0].holder_name), trim(worker(b.holder1)->name));
    }
    // history[0] is the current reign, so its lost date is 29221; each later reign that is not
    // "None" ended on the day the reign before it in the list was won.
    EXPECT_EQ(b.history[0].lost_date, 29221);
    for (std::size_t k = 1; k < b.history.size(); ++k) {
      if (trim(b.history[k].holder_name) == "None") {
        EXPECT_EQ(b.history[k].won_date, 29221);
      } else {
        EXPECT_EQ(b.history[k].lost_date, b.history[k - 1].won_date);
      }
    }
  }

  // Keys are joined strings such as fed id plus day, so insert fails on a second show for the same
  // fed and day, or for the same network, day and slot.
  std::set<std::string> fed_days, net_slots;
  const std::set<std::string> days{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  for (const auto& t : shows) {
    SCOPED_TRACE(trim(t.name));
    ASSERT_NE(fed(t.fed_id), nullptr);
    const auto net = std::find_if(networks.begin(), networks.end(), [&](const auto& n) { return n.id == t.net_id; });
    ASSERT_NE(net, networks.end());
    EXPECT_TRUE(days.count(trim(t.day)));
    EXPECT_GE(time_slot_index(trim(t.slot)), 0);
    EXPECT_TRUE(fed_days.insert(std::to_string(t.fed_id) + trim(t.day)).second);
    // Only non-generic networks are limited to one show per day and slot.
    if (net->generic != flag_true) {
      EXPECT_TRUE(net_slots.insert(std::to_string(t.net_id) + trim(t.day) + t.slot).second);
    }
    EXPECT_TRUE(staff_of(t.announcer, t.fed_id, staff_role::announcer));
    // A wrestler as colour must also be flagged as an announcer; otherwise the colour is a staff
    // announcer other than the play-by-play one.
    if (t.colour_is_wrestler == flag_true) {
      EXPECT_TRUE(adult_worker_of(t.colour, t.fed_id) && worker(t.colour)->announcer == flag_true);
    } else {
      EXPECT_TRUE(staff_of(t.colour, t.fed_id, staff_role::announcer));
      EXPECT_NE(t.colour, t.announcer);
    }
    EXPECT_GT(t.weeks_left, 0);
  }

  std::set<std::string> fed_months;
  std::map<int16_t, std::set<bool>> weekly;
  for (const auto& e : events) {
    SCOPED_TRACE(trim(e.name));
    ASSERT_NE(fed(e.fed_id), nullptr);
    EXPECT_TRUE(e.month >= 1 && e.month <= 13);
    EXPECT_TRUE(e.type >= 1 && e.type <= 4);
    // Month 13 marks a weekly event, dated within days 37654 to 37660; its key uses the date, so a
    // fed has at most one weekly event per date and one monthly event per month.
    if (e.month == 13) {
      EXPECT_TRUE(e.date >= 37654 && e.date <= 37660);
      EXPECT_TRUE(fed_months.insert(std::to_string(e.fed_id) + "w" + std::to_string(e.date)).second);
    } else {
      EXPECT_TRUE(fed_months.insert(std::to_string(e.fed_id) + "m" + std::to_string(e.month)).second);
    }
    // weekly collects, per fed, whether each event is weekly; a second value in the set means the
    // fed mixes weekly and monthly events.
    weekly[e.fed_id].insert(e.month == 13);
    EXPECT_EQ(weekly[e.fed_id].size(), 1u) << "monthly and weekly events";
  }
}

TEST_F(DefaultDatabase, GroupsJoinWorkersOfOneRoster) {
  for (const auto& t : teams) {
    SCOPED_TRACE(trim(t.name));
    const WrestlerRecord* a = worker(t.wres1);
    const WrestlerRecord* b = worker(t.wres2);
    ASSERT_TRUE(a != nullptr && b != nullptr);
    EXPECT_NE(a->id, b->id);
    // The partners must share at least one employer, and exactly one team may join the pair.
    EXPECT_TRUE(std::any_of(a->employer.begin(), a->employer.end(), [&](int16_t f) { return works_for(*b, f); }));
    EXPECT_EQ(std::count_if(teams.begin(), teams.end(), [&](const auto& o) { return o.joins(a->id, b->id); }), 1);
  }
  for (const auto& s : stables) {
    SCOPED_TRACE(trim(s.name));
    ASSERT_NE(fed(s.fed_id), nullptr);
    // The leader must be among the members; zero entries are empty slots.
    EXPECT_NE(std::find(s.members.begin(), s.members.end(), s.leader), s.members.end());
    for (int16_t m : s.members)
      if (m != 0) {
        EXPECT_TRUE(adult_worker_of(m, s.fed_id)) << m;
      }
  }
  for (const auto& r : relationships) {
    SCOPED_TRACE(trim(r.name));
    EXPECT_TRUE(worker(r.wres1) != nullptr && worker(r.wres2) != nullptr && r.wres1 != r.wres2);
    EXPECT_TRUE(r.kind >= 0 && r.kind <= 5);
    // Exactly one relationship joins each pair, the one being checked included.
    EXPECT_EQ(std::count_if(relationships.begin(), relationships.end(),
                            [&](const auto& o) { return o.joins(r.wres1, r.wres2); }),
              1);
  }
  // Each alter ego's primary name must equal a worker's full name as stored, padding included.
  for (const auto& a : alter_egos)
    EXPECT_TRUE(std::any_of(workers.begin(), workers.end(), [&](const auto& w) { return w.name == a.primary_name; }))
        << trim(a.primary_name);
}

// A clean database is one the game's own maintenance pass leaves untouched.
TEST_F(DefaultDatabase, MaintenanceFindsNothingToRepair) {
  // The process id keeps parallel runs apart, and removing the folder first clears a copy left by
  // an earlier run.
  const fs::path copy = fs::temp_directory_path() / ("tarnvale-default-db-" + std::to_string(::getpid()));
  fs::remove_all(copy);
  fs::create_directories(copy);
  for (const auto& file : database_files) fs::copy_file(data_ / file, copy / file);
  // Pointing data_folder at the copy keeps maintenance from writing to the shipped data.
  data_folder = copy.string() + "/";
  ASSERT_TRUE(maintain_database());
  auto bytes = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // Passes only if maintenance left every copied file byte for byte unchanged.
  for (const auto& file : database_files) EXPECT_EQ(bytes(copy / file), bytes(data_ / file)) << file;
  fs::remove_all(copy);
}

TEST_F(DefaultDatabase, EveryPromotionCanBePlayed) {
  std::map<int16_t, int> sizes;
  for (const auto& f : feds) {
    SCOPED_TRACE(trim(f.initials));
    ++sizes[f.size];
    int wrestlers = 0, women = 0;
    for (const auto& w : workers)
      for (std::size_t k = 0; k < 3; ++k)
        if (w.employer[k] == f.id && w.position[k] >= 1 && w.position[k] <= 6) {
          ++wrestlers;
          if (w.gender == 0) ++women;
        }
    EXPECT_GE(wrestlers, 11) << "enough workers for a TV card";
    EXPECT_GE(women, 2);
    const auto announcers = std::count_if(staff.begin(), staff.end(), [&](const auto& s) {
      return s.employer == f.id && s.role == staff_role::announcer;
    });
    EXPECT_GE(announcers, 2);
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [&](const auto& e) { return e.fed_id == f.id; }));
    EXPECT_TRUE(std::any_of(belts.begin(), belts.end(), [&](const auto& b) { return b.fed_id == f.id && b.singles; }));
    EXPECT_TRUE(std::any_of(belts.begin(), belts.end(), [&](const auto& b) { return b.fed_id == f.id && !b.singles; }));
    // Promotions of size up to promotion_size::national must have at least one TV show.
    if (f.size <= promotion_size::national) {
      EXPECT_TRUE(std::any_of(shows.begin(), shows.end(), [&](const auto& t) { return t.fed_id == f.id; }));
    }
  }
  // Sizes run from 1 to 6; the mix needs at least one of each, and two of size 2.
  EXPECT_GE(sizes[1], 1);
  EXPECT_GE(sizes[2], 2);
  for (int16_t size = 3; size <= 6; ++size) EXPECT_GE(sizes[size], 1) << size;
  // A free agent here is any worker whose first employer slot is empty.
  const auto free_agents = std::count_if(workers.begin(), workers.end(), [](const auto& w) { return w.employer[0] == 0; });
  EXPECT_GE(free_agents, 10);
  EXPECT_GE(std::count_if(staff.begin(), staff.end(), [](const auto& s) { return s.employer == 0; }), 5);
}

// ---- Names the commentary says --------------------------------------------------------

// The words of a name, split at blanks and hyphens, in lower case.
std::vector<std::string> words_of(const std::string& name) {
  // Starts with one empty word; a run of separators opens only one new word and a trailing empty
  // word is dropped, so "" and "--" both give an empty list.
  std::vector<std::string> words{""};
  for (char c : name) {
    if (c == ' ' || c == '-') {
      if (!words.back().empty()) words.emplace_back();
    } else {
      words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

// True when `cut` is `word` with letters left out: the same first letter,
// the rest in order, and shorter.
bool cut_of(const std::string& cut, const std::string& word) {
  // A cut must be non-empty, strictly shorter and share the first letter, so a word is never a cut
  // of itself.
  if (cut.empty() || cut.size() >= word.size() || cut[0] != word[0]) return false;
  std::size_t at = 0;
  // Greedy in-order match: "fairwthr" in "fairweather" takes f, a, i, r, w, passes e and a, takes
  // t and h, passes e, takes r, and all 8 letters are found.
  for (char c : word)
    if (at < cut.size() && cut[at] == c) ++at;
  return at == cut.size();
}

TEST(ShortNames, ACutOfAWordIsToldFromAWholeWord) {
  EXPECT_TRUE(cut_of("fairwthr", "fairweather"));
  EXPECT_TRUE(cut_of("castellucc", "castellucci"));
  EXPECT_FALSE(cut_of("fairweather", "fairweather"));
  // "airweather" fails on the first letter, and "fairwthrx" leaves x unmatched.
  EXPECT_FALSE(cut_of("airweather", "fairweather"));
  EXPECT_FALSE(cut_of("fairwthrx", "fairweather"));
  EXPECT_EQ(words_of("Jean-Luc  Paradis"), (std::vector<std::string>{"jean", "luc", "paradis"}));
}

// The short name is what the play-by-play says most: a whole word the worker
// is known by, never a longer word of his name cut to fit the field.
TEST_F(DefaultDatabase, EveryShortNameIsAWholeWord) {
  for (const auto& w : workers) {
    const std::string short_name = trim(w.short_name);
    const std::vector<std::string> short_words = words_of(short_name);
    EXPECT_EQ(short_words.size(), 1u) << trim(w.name) << ": \"" << short_name << "\"";
    // A short name of several words has already failed above, so only one-word names go on to the
    // cut check.
    if (short_words.size() != 1) continue;
    const std::vector<std::string> name_words = words_of(trim(w.name));
    // A short name that is a whole word of the name passes, and so does one that is no word of it,
    // unless it is a cut of one.
    if (std::find(name_words.begin(), name_words.end(), short_words[0]) != name_words.end()) continue;
    for (const std::string& word : name_words)
      EXPECT_FALSE(cut_of(short_words[0], word)) << trim(w.name) << ": \"" << short_name << "\" is a cut of " << word;
  }
}

// The string literals of one source file, adjacent literals joined as the
// compiler joins them; comments and character literals are passed over.
std::vector<std::string> literals_of(const std::string& code) {
  std::vector<std::string> out;
  bool joining = false;  // only blanks and comments since the last literal
  for (std::size_t at = 0; at < code.size();) {
    const char c = code[at];
    // Both comment forms are skipped without touching joining, so literals on either side of a
    // comment still join.
    if (code.compare(at, 2, "//") == 0) {
      at = code.find('\n', at);
      // A line comment stops at its newline, which is then read as a blank.
      if (at == std::string::npos) break;
    } else if (code.compare(at, 2, "/*") == 0) {
      at = code.find("*/", at + 2);
      if (at == std::string::npos) break;
      at += 2;
    } else if (c == '\'' || c == '"') {
      std::string text;
      for (++at; at < code.size() && code[at] != c; ++at) {
        if (code[at] == '\\' && at + 1 < code.size()) ++at;
        text += code[at];
      }
      ++at;
      // Character literals are read the same way but thrown away, and they end any joining.
      if (c == '\'') {
        joining = false;
      } else if (joining) {
        out.back() += text;
      } else {
        out.push_back(text);
        joining = true;
      }
    } else {
      // Any other non-blank character breaks the join: in f("a") g("b") the two literals stay
      // apart.
      if (!std::isspace(static_cast<unsigned char>(c))) joining = false;
      ++at;
    }
  }
  return out;
}

// Every text of the commentary's sources.
std::vector<std::string> narration_texts() {
  // The narration folder is found four folders up from the path golden_file builds for this
  // source; a missing folder gives no texts, which the test below reports.
  const fs::path sources = golden_file(__FILE__, "x").parent_path().parent_path().parent_path().parent_path() / "narration";
  std::vector<std::string> texts;
  if (!fs::is_directory(sources)) return texts;
  for (const auto& entry : fs::recursive_directory_iterator(sources)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    // Every literal of every regular file under the folder, whatever its extension.
    for (std::string& text : literals_of({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}))
      texts.push_back(std::move(text));
  }
  return texts;
}

TEST(LegendNames, TheLiteralsOfASourceAreReadAsTheCompilerJoinsThem) {
  const std::string code =
      "// \"Not This\"\nf(\"Tiny Tom \" /* \"nor this\" */\n  \"Tolliver\", '\"', \"say \\\"hi\\\"\");";
  // Neither comment adds a literal, the halves around the block comment join, and the character
  // literal is dropped.
  EXPECT_EQ(literals_of(code), (std::vector<std::string>{"Tiny Tom Tolliver", "say \"hi\""}));
}

// The commentary's legends, famous guests and the like are nobody of the
// shipped world: a player must not read of a worker on his roster as a star
// of the past.
TEST_F(DefaultDatabase, NoLegendOfTheCommentaryIsAShippedWorkerOrStaffMember) {
  const std::vector<std::string> texts = narration_texts();
  ASSERT_FALSE(texts.empty()) << "the commentary's sources are not found";
  // A name counts as said if it appears anywhere inside any literal, even as part of a longer
  // text.
  const auto said = [&texts](const std::string& name) {
    return std::any_of(texts.begin(), texts.end(), [&name](const std::string& t) { return t.find(name) != std::string::npos; });
  };
  // The scan reads the legends of the voices.
  EXPECT_TRUE(said("Isamu Tokuhara"));
  EXPECT_TRUE(said("Motormouth Mickey Flynn"));
  // Worker and staff names are trimmed of padding before the search.
  for (const auto& w : workers) EXPECT_FALSE(said(trim(w.name))) << "worker " << trim(w.name);
  for (const auto& s : staff) EXPECT_FALSE(said(trim(s.name))) << "staff member " << trim(s.name);
}

}  // namespace
}  // namespace test_default_database
