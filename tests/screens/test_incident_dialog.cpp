// The incident dialog: the reports one by one, what happens as soon as one is
// read, and the player's answers (ignore, fire, rehab, suspension, accept).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/day_transaction.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "mainscreen/frmIncident.h"
#include "mainscreen/incident_actions.h"
#include "tests/support/disk_faults.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/save_slot_fixture.h"


namespace test_incident_dialog {
namespace fs = std::filesystem;
using namespace core;

namespace {

// The player's promotion id, and the default employer for worker().
constexpr int16_t player = 1;
// A second promotion, used as the subject of job offers and as another employer.
constexpr int16_t rival = 5;

// A worker of employer on a 12-month contract, with morale, behaviour, attitude and opinion of the
// player all 50, brawl 75, tech 60, speed 40 and condition 90; the expected numbers in the tests
// below are worked from these starting values.
WrestlerRecord worker(int16_t id, const std::string& name, int16_t employer = player) {
  WrestlerRecord w = basic_worker(id, name, employer);
  w.picture = fixed_text("None", 20);
  w.contract_months = 12;
  w.morale = w.behaviour = w.attitude = w.player_opinion = 50;
  w.brawl = 75;
  w.tech = 60;
  w.speed = 40;
  w.condition = 90;
  w.wage = 20;
  return w;
}

// A staff member with no picture; the owner named in money reports and job offers is taken from
// these records.
StaffRecord owner(int16_t id, const std::string& name, int16_t employer) {
  StaffRecord s = basic_staff(id, name, 1, employer);
  s.picture = fixed_text("None", 20);
  return s;
}

// A promotion named "The <initials> Promotion" with no logo. In job offers size 3 reads "Cult",
// size 6 "Backyard", and image is printed as the public image percentage.
PromotionRecord fed(int16_t id, const std::string& initials, int16_t size, int16_t image, int32_t money) {
  PromotionRecord p = basic_promotion(id, "The " + initials + " Promotion", initials);
  p.logo = fixed_text("None", 20);
  p.size = size;
  p.image = image;
  p.money = money;
  return p;
}

// A relationship of the given kind between workers a and b; the firing tests put the fired worker
// in either position and both are found.
RelationshipRecord tie(int16_t a, int16_t b, int16_t kind) {
  RelationshipRecord r;
  r.version = "4";
  r.wres1 = a;
  r.wres2 = b;
  r.kind = kind;
  return r;
}

// Every test runs on a fresh slot where the player's promotion is the only one and the other files
// the dialog reads exist but are empty, apart from eight blank feud records.
class IncidentDialogTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot();
    game_.make_standard();
    player_fed_id = player;
    game_date = 40100;
    keep_errors();
    write_file("promos.dat", std::vector<PromotionRecord>{fed(player, "TVW", 3, 55, 500'000)});
    write_file<StaffRecord>("staff.dat", {});
    write_file<RelationshipRecord>("relate.dat", {});
    write_file("feudinfo.dat", std::vector<FeudRecord>(8, FeudRecord::blank()));
    write_file<BeltRecord>("belt.dat", {});
    write_file<StableRecord>("stables.dat", {});
    write_file<TvShowRecord>("tv.dat", {});
  }
  void TearDown() override {
    forms::unload_all();
    expect_clean_finish();
    reset_globals();
  }

  // Pads the queue to ten default records; queued() in a later test counts only records of nonzero
  // kind, so the padding counts as empty. Each incident is written as {kind, subject}, a worker id
  // for most kinds and a promotion id for job offers.
  void queue(const std::vector<IncidentRecord>& incidents) {
    std::vector<IncidentRecord> list = incidents;
    while (list.size() < 10) list.push_back({});
    write_file("incident.tmp", list);
  }

  // Reads the whole worker file on each call so checks see what was stored; a missing id is a
  // non-fatal failure that returns a default record.
  WrestlerRecord stored(int16_t id) const {
    for (const WrestlerRecord& w : read_file<WrestlerRecord>("wrestler.dat"))
      if (w.id == id) return w;
    ADD_FAILURE() << "no worker " << id;
    return {};
  }

  // The dialog may close during loading when no report in the queue can be shown, so callers that
  // need it check is_loaded first.
  frmIncident& open() {
    forms::load<frmIncident>();
    return forms::instance<frmIncident>();
  }

  bool queue_file_exists() const { return fs::exists(game_.path() / "s1" / "incident.tmp"); }
};

// ---- The queue and the buttons --------------------------------------------------------

TEST_F(IncidentDialogTest, EachKindShowsItsOwnAnswersAndTheQueueEndsWithTheFileDeleted) {
  std::vector<WrestlerRecord> roster;
  for (int16_t id = 1; id <= 7; ++id) roster.push_back(worker(id, "Worker " + std::to_string(id)));
  write_file("wrestler.dat", roster);
  write_file("staff.dat", std::vector<StaffRecord>{owner(1, "Odo Brandt", player), owner(2, "Ysolde Marr", rival)});
  write_file("promos.dat", std::vector<PromotionRecord>{fed(player, "TVW", 3, 55, 500'000), fed(rival, "HGG", 3, 62, 1)});
  // Seven workers, the player's owner and a rival owner, and nine incidents of kinds 3, 1, 2, 4,
  // 5, 7, 8, 9 and 6, so each kind's buttons are checked in one run.
  queue({{3, 1}, {1, 2}, {2, 3}, {4, 4}, {5, 5}, {7, 6}, {8, 7}, {9, 1}, {6, rival}});

  struct Expected {
    const char* ok;
    const char* fire;
    bool fire_enabled;
    bool suspensions;
  };
  // Kind 3 offers Ignore or Send To Rehab plus suspensions; kinds 1 and 2 Ignore or Fire plus
  // suspensions; kind 4 OK or Fire without suspensions; kinds 5, 7, 8 and 9 only OK; the job
  // offer, kind 6, Accept or Reject.
  const std::vector<Expected> expected = {
      {"Ignore", "Send To Rehab", true, true}, {"Ignore", "Fire", true, true}, {"Ignore", "Fire", true, true},
      {"OK", "Fire", true, false},             {"OK", "Fire", false, false}, {"OK", "Fire", false, false},
      {"OK", "Fire", false, false},            {"OK", "Fire", false, false}, {"Accept", "Reject", true, false},
  };
  frmIncident& dialog = open();
  EXPECT_EQ(dialog.caption(), "Tarnvale : Incident");
  for (std::size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE("incident " + std::to_string(k + 1));
    ASSERT_TRUE(forms::is_loaded<frmIncident>());
    // Report numbers follow the queue position, here 1 to 9.
    EXPECT_EQ(dialog.lbltitle.caption(), "Incident Report # " + std::to_string(k + 1));
    EXPECT_EQ(dialog.cmdok.caption(), expected[k].ok);
    EXPECT_EQ(dialog.cmdfire.caption(), expected[k].fire);
    EXPECT_EQ(dialog.cmdfire.enabled(), expected[k].fire_enabled);
    for (auto* b : {&dialog.cmdsus1, &dialog.cmdsus3, &dialog.cmdsus6, &dialog.cmdsus12})
      EXPECT_EQ(b->enabled(), expected[k].suspensions);
    EXPECT_FALSE(dialog.lblreport.caption().empty());
    // Reject the job offer; acknowledge everything else.
    if (k + 1 == expected.size())
      dialog.cmdfire.click();
    else
      dialog.cmdok.click();
  }
  EXPECT_FALSE(forms::is_loaded<frmIncident>());
  EXPECT_FALSE(queue_file_exists());
  EXPECT_EQ(player_fed_id, player) << "rejecting changes nothing";
}

// Eleven incidents written without padding, and only the first ten are shown. The tenth, a kind 1
// answered with OK, lifts worker 10's morale from 50 to 70, and worker 11 is left exactly as
// written.
TEST_F(IncidentDialogTest, TenReportsAreShownAndNothingBeyondThem) {
  std::vector<WrestlerRecord> roster;
  std::vector<IncidentRecord> list;
  for (int16_t id = 1; id <= 11; ++id) {
    roster.push_back(worker(id, "Worker " + std::to_string(id)));
    list.push_back({1, id});
  }
  write_file("wrestler.dat", roster);
  write_file("incident.tmp", list);

  frmIncident& dialog = open();
  for (int k = 1; k <= 10; ++k) {
    ASSERT_TRUE(forms::is_loaded<frmIncident>());
    EXPECT_EQ(dialog.lbltitle.caption(), "Incident Report # " + std::to_string(k));
    dialog.cmdok.click();
  }
  EXPECT_FALSE(forms::is_loaded<frmIncident>());
  EXPECT_EQ(stored(10).morale, 70);
  EXPECT_EQ(stored(11), roster[10]);
}

TEST_F(IncidentDialogTest, IncidentsAboutSomeoneWhoHasGoneArePassedOver) {
  // Worker 2 works for promotion 3, not for the player.
  std::vector<WrestlerRecord> roster = {worker(1, "Stays Here"), worker(2, "Moved On", 3), worker(3, "Last In File")};
  write_file("wrestler.dat", roster);
  write_file("promos.dat", [] {
    auto feds = std::vector<PromotionRecord>{fed(player, "TVW", 3, 55, 0), fed(rival, "HGG", 3, 50, 0)};
    feds[1].name = fixed_text("To Be Deleted", 40);
    return feds;
  }());
  // A worker nobody has, one who left, a closing promotion's offer, one who is still here.
  queue({{4, 99}, {4, 2}, {6, rival}, {6, 77}, {4, 1}});

  frmIncident& dialog = open();
  ASSERT_TRUE(forms::is_loaded<frmIncident>());
  // The four passed-over incidents leave no report, and the first one shown keeps its queue
  // position, 5. OK on kind 4 puts worker 1 in rehab, and workers 2 and 3 stay as written.
  EXPECT_EQ(dialog.lbltitle.caption(), "Incident Report # 5");
  dialog.cmdok.click();
  EXPECT_FALSE(forms::is_loaded<frmIncident>());
  EXPECT_EQ(trim(stored(1).status), "Reh");
  EXPECT_EQ(stored(2), roster[1]);
  EXPECT_EQ(stored(3), roster[2]) << "a miss never acts on the last record";
}

// When every subject is gone the dialog unloads during loading, deletes the queue file and changes
// no worker.
TEST_F(IncidentDialogTest, AQueueOfGoneSubjectsClosesAtOnce) {
  write_file("wrestler.dat", std::vector<WrestlerRecord>{worker(1, "Only One")});
  queue({{2, 42}});
  open();
  EXPECT_FALSE(forms::is_loaded<frmIncident>());
  EXPECT_FALSE(queue_file_exists());
  EXPECT_EQ(stored(1), worker(1, "Only One"));
}

// ---- Answers ----------------------------------------------------------------------------

struct Answer {
  const char* name;
  int16_t kind;
  const char* button;  // "ok", "sus1", "sus3", "sus6", "sus12"
  // The trimmed status expected after the answer.
  const char* status;
  // Months out expected after the answer.
  int16_t out_months;
  // Stats expected after the answer, from the starting 50, 50, 50, 50 and 75.
  int16_t morale, behaviour, attitude, opinion, brawl;
};

// Runs the fixture once for each Answer value below.
class AnswerTest : public IncidentDialogTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(AnswerTest, TheAnswerChangesTheWorkerByItsAmounts) {
  const Answer& a = GetParam();
  write_file("wrestler.dat", std::vector<WrestlerRecord>{worker(1, "Kestrel Vane")});
  queue({{a.kind, 1}});
  frmIncident& dialog = open();
  const std::string button = a.button;
  // Any button string other than the first four falls through to cmdsus12.
  forms::CommandButton& b = button == "ok"     ? dialog.cmdok
                            : button == "sus1" ? dialog.cmdsus1
                            : button == "sus3" ? dialog.cmdsus3
                            : button == "sus6" ? dialog.cmdsus6
                                               : dialog.cmdsus12;
  // Worked: IgnoreComplaints (kind 1, OK) leaves status "Nor" with behaviour 50 falling to 20;
  // IgnoreDrugs also cuts brawl from 75 to 67; a one-year suspension sets out_months 12 and status
  // "Sus".
  b.click();
  EXPECT_FALSE(forms::is_loaded<frmIncident>());
  const WrestlerRecord w = stored(1);
  EXPECT_EQ(trim(w.status), a.status);
  EXPECT_EQ(w.out_months, a.out_months);
  EXPECT_EQ(w.morale, a.morale);
  EXPECT_EQ(w.behaviour, a.behaviour);
  EXPECT_EQ(w.attitude, a.attitude);
  EXPECT_EQ(w.player_opinion, a.opinion);
  EXPECT_EQ(w.brawl, a.brawl);
}

// Every worker starts with morale, behaviour, attitude and opinion 50 and brawl 75.
INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerTest,
    ::testing::Values(Answer{"IgnoreComplaints", 1, "ok", "Nor", 0, 70, 20, 40, 60, 75},
                      Answer{"IgnoreNoShow", 2, "ok", "Nor", 0, 60, 45, 50, 60, 75},
                      Answer{"IgnoreDrugs", 3, "ok", "Nor", 0, 20, 20, 0, 10, 67},
                      Answer{"ComplaintsMonth", 1, "sus1", "Sus", 1, 50, 50, 50, 50, 75},
                      Answer{"ComplaintsYear", 1, "sus12", "Sus", 12, 0, 20, 35, 0, 75},
                      Answer{"NoShowThreeMonths", 2, "sus3", "Sus", 3, 50, 40, 45, 30, 75},
                      Answer{"NoShowSixMonths", 2, "sus6", "Sus", 6, 50, 30, 40, 10, 75},
                      Answer{"NoShowYear", 2, "sus12", "Sus", 12, 0, 15, 35, 0, 75},
                      Answer{"DrugsMonth", 3, "sus1", "Sus", 1, 70, 30, 50, 70, 75},
                      Answer{"DrugsThreeMonths", 3, "sus3", "Sus", 3, 70, 30, 50, 40, 75},
                      Answer{"DrugsYear", 3, "sus12", "Sus", 12, 50, 80, 50, 90, 75},
                      Answer{"ReligionOk", 7, "ok", "Nor", 0, 50, 70, 70, 50, 75}),
    [](const auto& info) { return std::string(info.param.name); });

// Over twenty seeds, sending a drug user to rehab always sets morale and opinion to 70 but lasts 3
// or 4 months, and a six-month drug ban sets behaviour to 40 or 60; each set must hold both
// values, so both draws turn up among the seeds.
TEST_F(IncidentDialogTest, RehabAndTheSixMonthDrugBanDrawTheirOutcome) {
  std::set<int> rehab_months, ban_behaviour;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    write_file("wrestler.dat", std::vector<WrestlerRecord>{worker(1, "Kestrel Vane"), worker(2, "Odile Fenn")});
    queue({{3, 1}, {3, 2}});
    seed_random(seed);
    frmIncident& dialog = open();
    // On the first report, kind 3, the Fire button reads Send To Rehab; sus6 then answers the
    // second.
    dialog.cmdfire.click();
    dialog.cmdsus6.click();
    ASSERT_FALSE(forms::is_loaded<frmIncident>());
    const WrestlerRecord rehab = stored(1);
    EXPECT_EQ(trim(rehab.status), "Reh");
    EXPECT_EQ(rehab.player_opinion, 70);
    EXPECT_EQ(rehab.morale, 70);
    rehab_months.insert(rehab.out_months);
    const WrestlerRecord banned = stored(2);
    EXPECT_EQ(banned.out_months, 6);
    ban_behaviour.insert(banned.behaviour);
  }
  EXPECT_EQ(rehab_months, (std::set<int>{3, 4}));
  EXPECT_EQ(ban_behaviour, (std::set<int>{40, 60}));
}

// ---- What the report does, stored with the answer ---------------------------------------------

TEST_F(IncidentDialogTest, AnInjuryIsDrawnFromTheTableAndSavedWithTheAnswer) {
  struct Injury {
    // months is the expected out_months; cap is the condition limit, -1 when there is none.
    int16_t months, cap;
  };
  // Worked with the rule below: Broken Leg caps condition at 5, Arm Injury at 80, Neck Injury at
  // 0, while Eye Injury (-1) leaves the starting 90.
  const std::map<std::string, Injury> table = {
      {"Arm Injury", {2, 80}},   {"Broken Leg", {7, 5}},     {"Back Injury", {1, 80}},  {"Tricep Strain", {2, 60}},
      {"Neck Injury", {8, 0}},   {"Eye Injury", {2, -1}},    {"Broken Nose", {1, -1}},  {"Torn Calf", {9, 20}},
      {"Knee Injury", {16, 30}}, {"Ankle Injury", {2, 50}},  {"Damaged Hand", {1, -1}}, {"Ripped Bicep", {7, 40}}};
  std::set<std::string> seen;
  std::set<int> long_brawl;
  // 120 seeds, so that every injury in the table and all four brawl outcomes of long injuries turn
  // up.
  for (uint32_t seed = 1; seed <= 120; ++seed) {
    write_file("wrestler.dat", std::vector<WrestlerRecord>{worker(1, "Kestrel Vane")});
    queue({{5, 1}});
    seed_random(seed);
    const WrestlerRecord before = stored(1);
    frmIncident& dialog = open();
    // Opening the report draws the injury, but the worker file is unchanged until OK.
    EXPECT_EQ(stored(1), before) << "nothing is stored before the answer";
    dialog.cmdok.click();
    const WrestlerRecord w = stored(1);
    const std::string injury = trim(w.injury);
    ASSERT_TRUE(table.count(injury)) << injury;
    seen.insert(injury);
    const Injury& row = table.at(injury);
    EXPECT_EQ(trim(w.status), "Inj");
    EXPECT_EQ(w.out_months, row.months);
    // A cap of 90 or more, or -1, leaves condition at its starting 90.
    EXPECT_EQ(w.condition, row.cap >= 0 && row.cap < 90 ? row.cap : 90) << injury;
    // Injuries of under six months never cut skills. Longer ones cut brawl, tech and speed by the
    // same tenths: brawl 67 means nine tenths, so tech is 60*9/10 = 54 and speed 40*9/10 = 36;
    // brawl 60 is eight tenths and 45 six.
    if (row.months < 6) {
      EXPECT_EQ(w.brawl, 75) << injury;
    } else {
      long_brawl.insert(w.brawl);
      const int tenths = w.brawl == 75 ? 10 : w.brawl == 67 ? 9 : w.brawl == 60 ? 8 : 6;
      EXPECT_EQ(w.tech, 60 * tenths / 10);
      EXPECT_EQ(w.speed, 40 * tenths / 10);
    }
  }
  EXPECT_EQ(seen.size(), table.size());
  EXPECT_EQ(long_brawl, (std::set<int>{75, 67, 60, 45}));
}

// Worker 1 goes to rehab (kind 4), then worker 2 and worker 3 each marry into the owner's family
// (kind 8).
TEST_F(IncidentDialogTest, RehabCheckInAndMarriageApplyWithTheAnswer) {
  WrestlerRecord groom = worker(2, "Corvin Ashe");
  groom.behaviour = 70;
  groom.wage = 280;
  WrestlerRecord bride = worker(3, "Lida Morrow");
  bride.gender = 0;
  bride.behaviour = 40;
  bride.wage = 100;
  write_file("wrestler.dat", std::vector<WrestlerRecord>{worker(1, "Kestrel Vane"), groom, bride});
  write_file("staff.dat", std::vector<StaffRecord>{owner(1, "Odo Brandt", player)});
  queue({{4, 1}, {8, 2}, {8, 3}});

  frmIncident& dialog = open();
  // The rehab status is stored only on OK, and lasts 3 or 4 months.
  EXPECT_EQ(trim(stored(1).status), "Nor");
  dialog.cmdok.click();
  const WrestlerRecord rehab = stored(1);
  EXPECT_EQ(trim(rehab.status), "Reh");
  EXPECT_TRUE(rehab.out_months == 3 || rehab.out_months == 4);

  EXPECT_EQ(dialog.lblreport.caption(),
            "Corvin Ashe has married a previously unknown daughter of Odo Brandt after a whirlwind romance.");
  // A marriage report can only be acknowledged.
  EXPECT_FALSE(dialog.cmdfire.enabled());
  dialog.cmdok.click();
  const WrestlerRecord g = stored(2);
  // Worked for the groom: behaviour 70 falls to 50, morale rises to 100, creative control and
  // unsackable become -1, and wage 280 becomes 300.
  EXPECT_EQ(g.morale, 100);
  EXPECT_EQ(g.behaviour, 50);
  EXPECT_EQ(g.attitude, 50);
  EXPECT_EQ(g.creative_control, -1);
  EXPECT_EQ(g.unsackable, -1);
  EXPECT_EQ(g.wage, 300);
  dialog.cmdok.click();

  // The bride, gender 0 with behaviour 40 and wage 100, ends with behaviour 30, attitude 30 and
  // wage 110; no report follows, so the dialog closes.
  const WrestlerRecord b = stored(3);
  EXPECT_EQ(b.behaviour, 30);
  EXPECT_EQ(b.attitude, 30);
  EXPECT_EQ(b.wage, 110);
  EXPECT_FALSE(forms::is_loaded<frmIncident>());
}

// With no owner in the staff file, the report names the board of the player's promotion by its
// initials.
TEST_F(IncidentDialogTest, WithoutAnOwnerTheMarriageIsIntoTheBoardsFamily) {
  write_file("wrestler.dat", std::vector<WrestlerRecord>{worker(1, "Corvin Ashe")});
  queue({{8, 1}});
  frmIncident& dialog = open();
  EXPECT_EQ(dialog.lblreport.caption(),
            "Corvin Ashe has married the daughter of the head of the TVW board after a whirlwind romance.");
}

// The default gender from basic_worker reads as he; both 0 and 1 read as she.
TEST_F(IncidentDialogTest, ReportTextsFollowTheWorkersGender) {
  WrestlerRecord him = worker(1, "Corvin Ashe");
  WrestlerRecord her = worker(2, "Lida Morrow");
  her.gender = 0;
  WrestlerRecord odd = worker(3, "Sable Quill");
  odd.gender = 1;
  write_file("wrestler.dat", std::vector<WrestlerRecord>{him, her, odd});
  queue({{7, 1}, {7, 2}, {7, 3}});
  frmIncident& dialog = open();
  EXPECT_EQ(dialog.lblreport.caption(), "Corvin Ashe has announced that he has found religion and is a changed man!");
  dialog.cmdok.click();
  EXPECT_EQ(dialog.lblreport.caption(),
            "Lida Morrow has announced that she has found religion and is a changed woman!");
  dialog.cmdok.click();
  EXPECT_EQ(dialog.lblreport.caption(),
            "Sable Quill has announced that she has found religion and is a changed woman!");
}

struct MoneyCase {
  const char* name;
  // The player's money before the report.
  int32_t money;
  // Every amount that must be seen after the answer across the seeds, no more and no fewer.
  std::set<int32_t> outcomes;
};

class OwnerMoneyTest : public IncidentDialogTest, public ::testing::WithParamInterface<MoneyCase> {};

// Thirty seeds per case; each answer moves the money in one of the ways the report text names.
TEST_P(OwnerMoneyTest, TheOwnerMovesTheMoneyAndSaysHow) {
  const MoneyCase& c = GetParam();
  write_file<WrestlerRecord>("wrestler.dat", {});
  write_file("staff.dat", std::vector<StaffRecord>{owner(1, "Odo Brandt", player)});
  std::set<int32_t> seen;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    // The player's promotion is second in the file, so the move must find it by id; the first
    // promotion's money stays 7.
    write_file("promos.dat", std::vector<PromotionRecord>{fed(3, "XYZ", 2, 50, 7), fed(player, "TVW", 3, 55, c.money)});
    queue({{9, 1}});
    seed_random(seed);
    frmIncident& dialog = open();
    const std::string text = dialog.lblreport.caption();
    // Showing the report must not move the money yet.
    EXPECT_EQ(read_file<PromotionRecord>("promos.dat")[1].money, c.money) << "moved only with the answer";
    dialog.cmdok.click();
    ASSERT_FALSE(forms::is_loaded<frmIncident>());
    const int32_t money = read_file<PromotionRecord>("promos.dat")[1].money;
    seen.insert(money);
    // Zero comes with the debts-wiped text and ten million with the accountant's find; any other
    // amount comes with the diversify text.
    if (money == 0)
      EXPECT_EQ(text, "Owner Odo Brandt has managed to erase all the company debts thanks to some creative accounting!");
    else if (money == 10'000'000)
      EXPECT_EQ(text, "Owner Odo Brandt brought in a new accountant, who discovered that the company is actually "
                      "$10,000,000 in the black!");
    else
      EXPECT_EQ(text.rfind("Owner Odo Brandt has decided to diversify with another venture, ", 0), 0u) << text;
    EXPECT_EQ(read_file<PromotionRecord>("promos.dat")[0].money, 7);
  }
  EXPECT_EQ(seen, c.outcomes);
}

// In debt at -5000 the result is 0 or 10,000,000; at 0 it is only 10,000,000; at 2,000,000 it
// becomes 200,000, 800,000 or 1.
INSTANTIATE_TEST_SUITE_P(Money, OwnerMoneyTest,
                         ::testing::Values(MoneyCase{"InDebt", -5000, {0, 10'000'000}},
                                           MoneyCase{"Broke", 0, {10'000'000}},
                                           MoneyCase{"InTheBlack", 2'000'000, {200'000, 800'000, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Firing --------------------------------------------------------------------------------

TEST_F(IncidentDialogTest, FiringAWorkerWithoutTiesAsksOnceAndNoKeepsTheReport) {
  // A kind 1 worker with no relationships: Fire asks once, in a box whose default is No.
  write_file("wrestler.dat", std::vector<WrestlerRecord>{worker(1, "Kestrel Vane")});
  queue({{1, 1}});
  frmIncident& dialog = open();
  {
    // The braces end this ScriptedDialogs before the second one is made, so each records only its
    // own boxes.
    ScriptedDialogs boxes;
    boxes.answer_next(forms::Answer::no);
    dialog.cmdfire.click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Are you sure you wish to fire this worker?");
    EXPECT_EQ(boxes.shown()[0].title, "Continue?");
    EXPECT_EQ(boxes.shown()[0].buttons, forms::Buttons::yes_no_default_no);
  }
  // No keeps the same report on screen and the worker untouched.
  ASSERT_TRUE(forms::is_loaded<frmIncident>());
  EXPECT_EQ(dialog.lbltitle.caption(), "Incident Report # 1");
  EXPECT_EQ(stored(1), worker(1, "Kestrel Vane"));

  ScriptedDialogs boxes;
  boxes.answer_next(forms::Answer::yes);
  dialog.cmdfire.click();
  EXPECT_FALSE(forms::is_loaded<frmIncident>());
  // Worked: after yes the worker has no employer, contract "Non", opinion down from 50 to 30 and
  // behaviour up from 50 to 65.
  const WrestlerRecord w = stored(1);
  EXPECT_EQ(w.employer[0], 0);
  EXPECT_EQ(trim(w.contract), "Non");
  EXPECT_EQ(w.player_opinion, 30);
  EXPECT_EQ(w.behaviour, 65);
}

// Firing from a kind 4 rehab report sets morale and opinion to 0 and leaves behaviour and attitude
// at 50.
TEST_F(IncidentDialogTest, FiringAWorkerInRehabLeavesHimWithNothingForThePromotion) {
  write_file("wrestler.dat", std::vector<WrestlerRecord>{worker(1, "Kestrel Vane")});
  queue({{4, 1}});
  frmIncident& dialog = open();
  ASSERT_TRUE(dialog.cmdfire.enabled());
  ScriptedDialogs boxes;
  boxes.answer_next(forms::Answer::yes);
  dialog.cmdfire.click();
  EXPECT_FALSE(forms::is_loaded<frmIncident>());
  const WrestlerRecord w = stored(1);
  EXPECT_EQ(w.employer[0], 0);
  EXPECT_EQ(w.morale, 0);
  EXPECT_EQ(w.player_opinion, 0);
  EXPECT_EQ(w.behaviour, 50);
  EXPECT_EQ(w.attitude, 50);
}

TEST_F(IncidentDialogTest, TheWorkersCloseToTheFiredOneProtestAndThenReact) {
  WrestlerRecord lover = worker(2, "Mira Solace");
  lover.contract = fixed_text("Opn", 3);
  WrestlerRecord friend_ = worker(3, "Bram Tolliver");
  WrestlerRecord rival_ = worker(4, "Grell Dunmore");
  WrestlerRecord cousin = worker(5, "Pell Ashgrove", rival);
  WrestlerRecord brother = worker(6, "Hollis Vane");
  brother.contract = fixed_text("Wri", 3);
  write_file("wrestler.dat", std::vector<WrestlerRecord>{worker(1, "Kestrel Vane"), lover, friend_, rival_, cousin, brother});
  // Worker 1 is tied to 2 by kind 1, to 3 by kind 5 with the order reversed, to 4 by kinds 2 and
  // 4, to 5 of the rival by kind 0, and to 6 by kind 0. Only 2, 3 and 6 protest; 4 and 5 stay
  // exactly as written.
  write_file("relate.dat", std::vector<RelationshipRecord>{tie(1, 2, 1), tie(3, 1, 5), tie(1, 4, 2), tie(5, 1, 0),
                                                           tie(4, 1, 4), tie(1, 6, 0)});
  queue({{2, 1}});

  frmIncident& dialog = open();
  ScriptedDialogs boxes;
  // Three OKs for the protests, then yes for "Do it anyway?".
  boxes.answer_next(forms::Answer::ok).answer_next(forms::Answer::ok).answer_next(forms::Answer::ok);
  boxes.answer_next(forms::Answer::yes);
  dialog.cmdfire.click();
  EXPECT_FALSE(forms::is_loaded<frmIncident>());

  const auto& shown = boxes.shown();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].title, "Mira Solace");
  EXPECT_EQ(shown[0].text, "Mira Solace: If Kestrel Vane goes, so do i!");
  EXPECT_EQ(shown[0].icon, forms::Icon::critical);
  EXPECT_EQ(shown[1].text,
            "Bram Tolliver: Kestrel Vane is a close friend of mine, i would like you to reconsider this action.");
  EXPECT_EQ(shown[2].text, "Hollis Vane: I will be very unhappy if you fire Kestrel Vane!");
  EXPECT_EQ(shown[3].text, "Do it anyway?");

  // Each protester also mails the player after the firing, in the same order as the protests.
  const auto mail = read_file<MailRecord>("news.dat");
  ASSERT_EQ(mail.size(), 3u);
  EXPECT_EQ(trim(mail[0].sender), "Mira Solace");
  EXPECT_EQ(trim(mail[0].text),
            "Your decision to fire Kestrel Vane despite my protests left me no choice, i am leaving too.");
  EXPECT_EQ(trim(mail[1].sender), "Bram Tolliver");
  EXPECT_EQ(trim(mail[1].text), "I'm not happy about your decision to fire Kestrel Vane.");
  EXPECT_EQ(trim(mail[2].sender), "Hollis Vane");
  EXPECT_EQ(trim(mail[2].text), "I'm very unhappy about the way you treated Kestrel Vane.");

  // The kind 1 tie on an open contract leaves with opinion 20 and morale 25; the kind 5 tie stays
  // with opinion 35; the kind 0 tie on a written contract stays with opinion 15.
  const WrestlerRecord l = stored(2);
  EXPECT_EQ(l.employer[0], 0) << "the lover leaves too";
  EXPECT_EQ(l.player_opinion, 20);
  EXPECT_EQ(l.morale, 25);
  const WrestlerRecord f = stored(3);
  EXPECT_EQ(f.employer[0], player);
  EXPECT_EQ(f.player_opinion, 35);
  EXPECT_EQ(stored(6).player_opinion, 15);
  EXPECT_EQ(stored(4), rival_);
  EXPECT_EQ(stored(5), cousin);

  // The fired kind 2 worker ends with opinion 0, behaviour 30 and attitude 35.
  const WrestlerRecord fired = stored(1);
  EXPECT_EQ(fired.employer[0], 0);
  EXPECT_EQ(fired.player_opinion, 0);
  EXPECT_EQ(fired.behaviour, 30);
  EXPECT_EQ(fired.attitude, 35);
}

// One worker tied to the fired one: what he says before, what he mails after,
// and whether he walks out with him.
struct FiringTieCase {
  const char* name;
  // The relationship kind written for the tie.
  int16_t kind;
  // The tied worker's three-letter contract.
  const char* contract;
  const char* protest;
  const char* mail;
  // Whether the tied worker ends with no employer.
  bool leaves;
  // The tied worker's opinion of the player afterwards, from 50.
  int16_t opinion;
};

class FiringTieTest : public IncidentDialogTest, public ::testing::WithParamInterface<FiringTieCase> {};

// The tied worker is the first of the tie's pair; in every case morale ends at 25 and the fired
// worker loses his employer.
TEST_P(FiringTieTest, TheTiedWorkerProtestsReactsAndMaybeLeaves) {
  const FiringTieCase& c = GetParam();
  WrestlerRecord other = worker(2, "Mira Solace");
  other.contract = fixed_text(c.contract, 3);
  write_file("wrestler.dat", std::vector<WrestlerRecord>{worker(1, "Kestrel Vane"), other});
  write_file("relate.dat", std::vector<RelationshipRecord>{tie(2, 1, c.kind)});
  queue({{2, 1}});

  frmIncident& dialog = open();
  ScriptedDialogs boxes;
  boxes.answer_next(forms::Answer::ok).answer_next(forms::Answer::yes);
  dialog.cmdfire.click();
  ASSERT_EQ(boxes.shown().size(), 2u);
  EXPECT_EQ(boxes.shown()[0].text, std::string("Mira Solace: ") + c.protest);
  EXPECT_EQ(boxes.shown()[1].text, "Do it anyway?");

  const auto mail = read_file<MailRecord>("news.dat");
  ASSERT_EQ(mail.size(), 1u);
  EXPECT_EQ(trim(mail[0].sender), "Mira Solace");
  EXPECT_EQ(trim(mail[0].text), c.mail);
  const WrestlerRecord o = stored(2);
  EXPECT_EQ(o.employer[0], c.leaves ? 0 : player);
  EXPECT_EQ(o.player_opinion, c.opinion);
  EXPECT_EQ(o.morale, 25);
  EXPECT_EQ(stored(1).employer[0], 0);
}

// Kind 5 on an open contract only complains, kind 3 on an open contract walks out, and kind 3 on a
// written contract stays but says and mails something harsher, dropping opinion to 15.
INSTANTIATE_TEST_SUITE_P(
    Ties, FiringTieTest,
    ::testing::Values(
        FiringTieCase{"FriendOnAnOpenContract", 5, "Opn",
                      "Kestrel Vane is a close friend of mine, i would like you to reconsider this action.",
                      "I'm not happy about your decision to fire Kestrel Vane.", false, 35},
        FiringTieCase{"LoyalOnAnOpenContract", 3, "Opn", "If Kestrel Vane goes, so do i!",
                      "Your decision to fire Kestrel Vane despite my protests left me no choice, i am leaving too.",
                      true, 20},
        FiringTieCase{"LoyalOnAWrittenContract", 3, "Wri", "I will be very unhappy if you fire Kestrel Vane!",
                      "I'm very unhappy about the way you treated Kestrel Vane.", false, 15}),
    [](const auto& info) { return std::string(info.param.name); });

// An unsackable worker with a kind 3 and then a kind 4 report: the Fire button is disabled on
// both, while the suspensions remain.
TEST_F(IncidentDialogTest, AnUnsackableWorkerCanOnlyBeSuspended) {
  WrestlerRecord w = worker(1, "Kestrel Vane");
  w.unsackable = -1;
  write_file("wrestler.dat", std::vector<WrestlerRecord>{w});
  queue({{3, 1}, {4, 1}});
  frmIncident& dialog = open();
  EXPECT_EQ(dialog.cmdfire.caption(), "Send To Rehab");
  EXPECT_FALSE(dialog.cmdfire.enabled());
  EXPECT_TRUE(dialog.cmdsus3.enabled());
  dialog.cmdfire.click();
  EXPECT_EQ(dialog.lbltitle.caption(), "Incident Report # 1") << "a disabled button does nothing";
  dialog.cmdsus3.click();
  EXPECT_EQ(dialog.lbltitle.caption(), "Incident Report # 2");
  EXPECT_FALSE(dialog.cmdfire.enabled());
}

// ---- Job offers -----------------------------------------------------------------------------

TEST_F(IncidentDialogTest, AJobOfferNamesTheOfferAndAcceptingMakesItThePlayers) {
  // No owner in the staff file, so the offer comes from the HGG board; size 3 reads "Cult", image
  // 62 reads "62% public image", and 1,500,000 is printed as $1500000 without separators.
  write_file<WrestlerRecord>("wrestler.dat", {});
  write_file<EventRecord>("event.dat", {});
  PromotionRecord offering = fed(rival, "HGG", 3, 62, 1'500'000);
  write_file("promos.dat", std::vector<PromotionRecord>{fed(player, "TVW", 2, 55, 0), offering});
  GameInfoRecord info = GameInfoRecord::new_record();
  info.player_fed_id = player;
  write_file("gameinfo.dat", std::vector<GameInfoRecord>{info});
  queue({{6, rival}});

  frmIncident& dialog = open();
  EXPECT_EQ(dialog.lblreport.caption(),
            "The HGG board would like to offer you a job. HGG are at Cult level at the moment, with 62% public "
            "image. You would have $1500000 to begin with.");
  // A logo of "None" shows no picture.
  EXPECT_FALSE(dialog.imgpic.visible());
  dialog.cmdok.click();
  EXPECT_FALSE(forms::is_loaded<frmIncident>());
  // Accepting switches both the in-memory promotion and the stored game info to the rival.
  EXPECT_EQ(player_fed_id, rival);
  EXPECT_EQ(read_file<GameInfoRecord>("gameinfo.dat").at(0).player_fed_id, rival);
}

// What a report does, the answer and the incident's leaving the saved queue
// are one change: a game closed with a report on screen has stored nothing
// of it and is told it again; once answered it is neither told nor moved
// again.
TEST_F(IncidentDialogTest, AnIncidentLeavesTheQueueOnlyWithItsAnswer) {
  write_file<WrestlerRecord>("wrestler.dat", {});
  write_file("staff.dat", std::vector<StaffRecord>{owner(4, "Ysolde Marr", player)});
  // Two owner money reports (kind 9) for the owner in the staff file.
  queue({{9, 0}, {9, 0}});
  // Counts queue entries of nonzero kind, so the padding is not counted.
  const auto queued = [this] {
    int count = 0;
    for (const IncidentRecord& r : read_file<IncidentRecord>("incident.tmp")) count += r.kind != 0;
    return count;
  };
  const int32_t money = read_file<PromotionRecord>("promos.dat").at(0).money;
  seed_random(3);
  open();
  // The game is closed with the report on screen, and loaded again.
  forms::unload_all();
  // Closing without answering stores nothing: the money and both queue entries are as before.
  forget_running_day();
  EXPECT_EQ(read_file<PromotionRecord>("promos.dat").at(0).money, money);
  EXPECT_EQ(queued(), 2);
  // Seed 4 decides the first answer's move; reseeding with 4 below replays the same draw through
  // draw_money_move and money_after_move to get the expected amount.
  seed_random(4);
  open().cmdok.click();
  // The first is answered: one move, the one drawn for its report.
  EXPECT_EQ(forms::instance<frmIncident>().lbltitle.caption(), "Incident Report # 2");
  seed_random(4);
  EXPECT_EQ(read_file<PromotionRecord>("promos.dat").at(0).money, money_after_move(money, draw_money_move(money)));
  EXPECT_EQ(queued(), 1);
  forms::unload_all();
  // After closing again, the answered report stays off the queue and only one remains.
  forget_running_day();
  EXPECT_EQ(queued(), 1);
}

// Accepting a job offer changes six files in one go: a fault at any disk
// call leaves the old job whole or the new one whole.
TEST_F(IncidentDialogTest, AJobOfferIsTakenWholeOrNotAtAll) {
  // A belt of the player's promotion held by worker 3, so the belt and worker files are among
  // those a job change may rewrite.
  write_file<WrestlerRecord>("wrestler.dat", {worker(3, "Tam Rook")});
  write_file<EventRecord>("event.dat", {});
  write_file("promos.dat", std::vector<PromotionRecord>{fed(player, "TVW", 2, 55, 0), fed(rival, "HGG", 3, 62, 9)});
  BeltRecord belt;
  belt.version = "4";
  belt.fed_id = player;
  belt.holder1 = 3;
  write_file("belt.dat", std::vector<BeltRecord>{belt});
  GameInfoRecord info = GameInfoRecord::new_record();
  info.player_fed_id = player;
  write_file("gameinfo.dat", std::vector<GameInfoRecord>{info});
  const fs::path slot = game_.path() / "s1";
  // Snapshot of every slot file before the offer, used both to restore the slot and as the old
  // job.
  const auto start = disk_faults::files_of(slot);
  // Each run starts from the snapshot with the player back at his own promotion, in memory and in
  // gameinfo_rec, and the offer queued again.
  const auto reset = [&] {
    forms::unload_all();
    forget_running_day();
    disk_faults::put_slot_back(game_.path(), start);
    player_fed_id = player;
    gameinfo_rec = info;
    queue({{6, rival}});
  };
  // The files the new job changes, as one.
  const auto job = [](const std::map<std::string, std::string>& files) {
    // Compared as one list, so a change to only some of these files shows as a third state.
    return std::vector<std::string>{files.at("gameinfo.dat"), files.at("promos.dat"), files.at("belt.dat"),
                                    files.at("wrestler.dat"), files.at("feudinfo.dat")};
  };
  // The dialog may close on loading, so OK is pressed only when it is up.
  const auto accept = [&] {
    open();
    if (forms::is_loaded<frmIncident>()) forms::instance<frmIncident>().cmdok.click();
  };
  // A clean run first records the new job whole; it must differ from the start and make the rival
  // the player's promotion.
  reset();
  accept();
  const auto taken = job(disk_faults::files_of(slot));
  ASSERT_NE(taken, job(start));
  ASSERT_EQ(read_file<GameInfoRecord>("gameinfo.dat").at(0).player_fed_id, rival);
  // For each fault an unfinished day is rolled back, and the five files must be exactly the old
  // job or exactly the new one.
  disk_faults::walk(reset, accept, [&] {
    if (day_unfinished("s1/")) {
      EXPECT_TRUE(roll_back_day("s1/"));
    }
    const auto now = job(disk_faults::files_of(slot));
    EXPECT_TRUE(now == job(start) || now == taken) << "half a new job";
  });
  // With the game going on after the failure, the promotion the player works
  // for in memory is the one the slot has him working for.
  disk_faults::walk_going_on(reset, accept, [&] {
    const int16_t stored = read_file<GameInfoRecord>("gameinfo.dat").at(0).player_fed_id;
    EXPECT_EQ(player_fed_id, stored);
    EXPECT_EQ(gameinfo_rec.player_fed_id, stored);
    // No error means the job was made; after an error the stored promotion tells whether the job
    // stood or was undone, and the errors are cleared for the next fault.
    if (errors_.empty()) return disk_faults::Left::made;
    errors_.clear();
    return stored == rival ? disk_faults::Left::standing : disk_faults::Left::undone;
  });
  forms::unload_all();
  errors_.clear();
}

// Answering the owner's money report moves the money and takes the report off
// the saved queue in one go: a fault at any disk call leaves both as they were
// or both done, so the report is neither lost nor replayed; a queue that could
// not be read or saved is kept for next time, never thrown away.
TEST_F(IncidentDialogTest, AMoneyReportAndItsPlaceInTheQueueAreSavedTogether) {
  write_file<WrestlerRecord>("wrestler.dat", {});
  write_file("staff.dat", std::vector<StaffRecord>{owner(4, "Ysolde Marr", player)});
  const fs::path slot = game_.path() / "s1";
  const auto reset = [&] {
    forms::unload_all();
    forget_running_day();
    // Journal files from an earlier run are removed so each run starts with no day to roll back.
    for (const char* name : {"s1.journal", "s1.journal.new"}) fs::remove(game_.path() / name);
    write_file("promos.dat", std::vector<PromotionRecord>{fed(player, "TVW", 2, 55, 0)});
    queue({{9, 0}, {9, 0}});
    player_fed_id = player;
    // The same seed each run, so every run draws the same move.
    seed_random(3);
  };
  const auto state = [&] {
    const auto files = disk_faults::files_of(slot);
    // A missing file counts as "(none)", so a queue thrown away differs from both allowed states.
    const auto at = [&](const char* name) { return files.count(name) ? files.at(name) : std::string("(none)"); };
    return std::vector<std::string>{at("promos.dat"), at("incident.tmp")};
  };
  // Opened once, as the day's end does (a window that stopped is not opened
  // again within the same run), and the first report answered.
  const auto answer = [] {
    forms::load<frmIncident>();
    if (forms::is_loaded<frmIncident>()) forms::instance<frmIncident>().cmdok.click();
  };
  reset();
  const auto before = state();
  // The clean answer must change both files; before and answered are then the only two states a
  // fault may leave.
  answer();
  forms::unload_all();
  forget_running_day();
  const auto answered = state();
  ASSERT_NE(answered[0], before[0]) << "the answer stores the money's move";
  ASSERT_NE(answered[1], before[1]) << "and the report leaves the queue";
  // At each fault position, roll back an unfinished day, then check the pair.
  disk_faults::walk(reset, answer, [&] {
    if (day_unfinished("s1/")) {
      EXPECT_TRUE(roll_back_day("s1/"));
    }
    const auto now = state();
    EXPECT_TRUE(now == before || now == answered) << "half a report, or a queue thrown away";
  });
  forms::unload_all();
  errors_.clear();
}

// With an owner of the rival in the staff file, the offer comes from that owner; size 6 reads
// "Backyard" and money -250 prints as $-250.
TEST_F(IncidentDialogTest, AnOwnedPromotionsOfferComesFromTheOwnerWithTheLogo) {
  game_.make_file("logos/hgg_Logo.JPG");
  write_file<WrestlerRecord>("wrestler.dat", {});
  PromotionRecord offering = fed(rival, "HGG", 6, 10, -250);
  offering.logo = fixed_text("HGG_logo.jpg", 20);
  write_file("promos.dat", std::vector<PromotionRecord>{fed(player, "TVW", 2, 55, 0), offering});
  write_file("staff.dat", std::vector<StaffRecord>{owner(4, "Ysolde Marr", rival)});
  queue({{6, rival}});

  frmIncident& dialog = open();
  EXPECT_EQ(dialog.lblreport.caption(),
            "HGG owner Ysolde Marr would like to offer you a job. HGG are at Backyard level at the moment, with 10% "
            "public image. You would have $-250 to begin with.");
  EXPECT_TRUE(dialog.imgpic.visible());
  // The logo named "HGG_logo.jpg" is found as logos/hgg_Logo.JPG: the name matches regardless of
  // case and the path is the one on disk.
  EXPECT_EQ(dialog.imgpic.picture(), "logos/hgg_Logo.JPG");
}

// ---- Layout -----------------------------------------------------------------------------------

TEST_F(IncidentDialogTest, TheLayoutMakesRoomForAPictureOnlyWhenThereIsOne) {
  // The first worker's "KESTREL.JPG" is found as pics/Kestrel.jpg; the second names a file that is
  // not there; the third has the default "None".
  game_.make_file("pics/Kestrel.jpg");
  WrestlerRecord pictured = worker(1, "Kestrel Vane");
  pictured.picture = fixed_text("KESTREL.JPG", 20);
  WrestlerRecord missing = worker(2, "Odile Fenn");
  missing.picture = fixed_text("odile.jpg", 20);
  write_file("wrestler.dat", std::vector<WrestlerRecord>{pictured, missing, worker(3, "Bram Tolliver")});
  queue({{1, 1}, {1, 2}, {1, 3}});

  frmIncident& dialog = open();
  EXPECT_TRUE(dialog.imgpic.visible());
  EXPECT_EQ(dialog.imgpic.picture(), "pics/Kestrel.jpg");
  // With a picture the dialog is 4695 tall, the report starts at 1920 and sus12 sits at 4200.
  EXPECT_EQ(dialog.height(), 4695);
  EXPECT_EQ(dialog.lblreport.top(), 1920);
  EXPECT_EQ(dialog.cmdsus12.top(), 4200);
  // Both the missing picture and no picture give the short layout: height 3615 for the dialog and
  // its background, the report at 720, and buttons from 2040 down in steps of 480.
  for (int k = 0; k < 2; ++k) {
    dialog.cmdok.click();
    EXPECT_FALSE(dialog.imgpic.visible());
    EXPECT_EQ(dialog.height(), 3615);
    EXPECT_EQ(dialog.imgback.height(), 3615);
    EXPECT_EQ(dialog.lblreport.top(), 720);
    EXPECT_EQ(dialog.cmdok.top(), 2040);
    EXPECT_EQ(dialog.cmdsus3.top(), 2520);
    EXPECT_EQ(dialog.cmdsus6.top(), 3000);
  }
}

}  // namespace
}  // namespace test_incident_dialog
