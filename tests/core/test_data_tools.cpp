// The data editor's whole-file tools: every previous-version record becomes
// today's record field by field, a file converts whole and in order through
// its "new" twin, and clearing cuts a file to its minimum; a failed write
// leaves the file as it was.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/data_tools.h"
#include "core/text.h"
#include "core/version_checks.h"
#include "data_folder_fixture.h"

namespace common_routines_test {
namespace test_data_tools {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty vector, so a
// before-and-after comparison still works.
std::vector<uint8_t> file_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the file with exactly these bytes; trunc drops any old tail, so tests can plant junk
// twins, cut-short records and empty files.
void write_bytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// ---- Records ---------------------------------------------------------------

// Every flag holds a value of its own, so that no two can change places unseen.
OldWrestlerRecord old_worker() {
  OldWrestlerRecord o;
  o.id = 301;
  o.name = fixed_text("Brannock Vale", 25);
  o.short_name = fixed_text("Vale", 10);
  o.gender = -1;
  o.birth_month = 7;
  o.age = 31;
  o.weight = "H";
  o.employer = 4;
  o.contract = "Wri";
  o.contract_months = 14;
  o.creative_control = -2;
  o.wage = 45;
  o.position = 2;
  o.status = "Inj";
  o.out_months = 3;
  o.injury = fixed_text("Torn Bicep", 15);
  o.brawl = 61;
  o.tech = 62;
  o.speed = 63;
  o.stiff = 64;
  o.sell = 65;
  o.over = 66;
  o.charisma = 67;
  o.high_spots = -3;
  o.attitude = 68;
  o.gimmick = 112;
  // The fractional part lets the equality below show the date is carried whole, not cut to a day.
  o.gimmick_date = 37000.5;
  o.gimmick_freshness = 40;
  o.proposed_gimmick = -16;
  o.proposed_gimmick_score = 12;
  o.speaks = -4;
  o.disposition = "H";
  o.finisher1 = fixed_text("Valebreaker", 25);
  o.finisher1_type = {-17, -18, 0};
  o.finisher2 = fixed_text("Low Tide", 25);
  o.finisher2_type = {0, -19, -20};
  // unused_text has no place in today's record, so the expected record below leaves it out.
  o.unused_text = fixed_text("left behind", 25);
  o.manager = 77;
  o.split = fixed_text("Tuesday", 10);
  o.condition = 90;
  o.morale = 55;
  o.behaviour = 44;
  o.player_opinion = 33;
  o.unsackable = -5;
  o.turn_prepared = -6;
  o.last_turn_date = 36900;
  o.trainer = -7;
  o.superstar_look = -8;
  // -1 is the american value that the conversion turns into nationality 1; the case table below
  // shows other values giving 0.
  o.american = -1;
  o.menacing = -9;
  o.fonz_factor = -10;
  o.announcer = -11;
  o.booker = -12;
  o.dev_over_cap = 20;
  o.over_floor = 30;
  o.debuted = -13;
  o.retiring = -14;
  o.diva = -15;
  return o;
}

TEST(OldRecordConversion, AWorkerKeepsEveryFieldInHisFirstSlotAndStartsTheOthersEmpty) {
  // The expected record is built by hand, not from converted_record, so a conversion mistake
  // cannot hide in the expectation. Slotted fields (employer, position, disposition, split,
  // manager, gimmick) keep the old value in slot 0 and fill slots 1 and 2 with their empty value:
  // 0, "F" or "None".
  WrestlerRecord expected;
  expected.version = "4";
  expected.id = 301;
  expected.name = fixed_text("Brannock Vale", 25);
  expected.short_name = fixed_text("Vale", 10);
  expected.gender = -1;
  expected.birth_month = 7;
  expected.age = 31;
  expected.weight = "H";
  // Fields the old record lacks start at fixed values: picture "None", japan two blanks, and 0 for
  // shooter, in_development and every move_ field.
  expected.picture = fixed_text("None", 20);
  expected.employer = {4, 0, 0};
  expected.contract = "Wri";
  expected.contract_months = 14;
  expected.japan = "  ";
  expected.creative_control = -2;
  expected.wage = 45;
  expected.position = {2, 0, 0};
  expected.disposition = {"H", "F", "F"};
  expected.split = {fixed_text("Tuesday", 10), fixed_text("None", 10), fixed_text("None", 10)};
  expected.manager = {77, 0, 0};
  expected.status = "Inj";
  expected.out_months = 3;
  expected.injury = fixed_text("Torn Bicep", 15);
  expected.brawl = 61;
  expected.tech = 62;
  expected.speed = 63;
  expected.stiff = 64;
  expected.sell = 65;
  expected.over = 66;
  expected.charisma = 67;
  expected.high_spots = -3;
  expected.attitude = 68;
  expected.shooter = 0;
  expected.gimmick = {112, 0, 0};
  expected.gimmick_date = 37000.5;
  expected.gimmick_freshness = 40;
  expected.proposed_gimmick = -16;
  expected.proposed_gimmick_score = 12;
  expected.speaks = -4;
  expected.finisher1 = fixed_text("Valebreaker", 25);
  expected.finisher1_type = {-17, -18, 0};
  expected.finisher2 = fixed_text("Low Tide", 25);
  expected.finisher2_type = {0, -19, -20};
  expected.condition = 90;
  expected.morale = 55;
  expected.behaviour = 44;
  expected.player_opinion = 33;
  expected.unsackable = -5;
  expected.turn_prepared = -6;
  expected.last_turn_date = 36900;
  expected.trainer = -7;
  expected.superstar_look = -8;
  expected.nationality = 1;
  expected.menacing = -9;
  expected.fonz_factor = -10;
  expected.announcer = -11;
  expected.booker = -12;
  expected.dev_over_cap = 20;
  expected.over_floor = 30;
  expected.debuted = -13;
  expected.retiring = -14;
  expected.diva = -15;
  expected.in_development = 0;
  expected.move_fed = 0;
  expected.move_wage = 0;
  expected.move_creative = 0;
  expected.move_months = 0;
  expected.move_position = 0;
  EXPECT_EQ(converted_record(old_worker()), expected);
}

TEST(OldRecordConversion, AWorkersContractNationalityAndWageFollowTheirRules) {
  // Each case gives the old employer, contract text, american flag and wage, then the contract,
  // nationality and wage expected after conversion.
  struct Case {
    int16_t employer;
    std::string old_contract;
    int16_t american;
    int32_t wage;
    std::string contract;
    int16_t nationality;
    int16_t stored_wage;
  };
  const Case cases[] = {
      {0, "Wri", -1, 10, "Non", 1, 10},          // no employer: no contract, whatever the old text
      {0, "Non", 0, 10, "Non", 0, 10},           //
      {4, "Non", 1, 10, "Opn", 0, 10},           // an employer without a written deal: open; flag 1 is not -1
      {4, "No", -1, 10, "Wri", 1, 10},           // "No " is not "Non"
      {4, "Wri", 0, 32767, "Wri", 0, 32767},     // the largest wage the field holds
      {4, "Opn", 0, 32768, "Wri", 0, 32767},     // any other text is written; a larger wage is held at the top
      {4, "xyz", 0, 100000, "Wri", 0, 32767},    //
      {4, "Wri", 0, 0, "Wri", 0, 0},             //
      {4, "Wri", 0, -1, "Wri", 0, -1},           // a negative wage converts as it is
      {4, "Wri", 0, -32768, "Wri", 0, -32768},   // the smallest the field holds
      {4, "Wri", 0, -32769, "Wri", 0, -32768},   // a smaller one is held at the bottom
      {4, "Wri", 0, -70000, "Wri", 0, -32768},   //
  };
  // Trace of the first case: employer 0 forces "Non" even though the old text is "Wri", american
  // -1 gives nationality 1, and wage 10 fits the field unchanged.
  for (const Case& c : cases) {
    SCOPED_TRACE("employer " + std::to_string(c.employer) + ", contract '" + c.old_contract + "', wage " +
                 std::to_string(c.wage));
    OldWrestlerRecord o = old_worker();
    o.employer = c.employer;
    // fixed_text pads to three characters, so "No" is stored as "No " and is not taken for "Non".
    o.contract = fixed_text(c.old_contract, 3);
    o.american = c.american;
    o.wage = c.wage;
    // Wages are held to the int16_t range: 32768 and 100000 become 32767, -32769 and -70000 become
    // -32768, and values inside the range are unchanged.
    const WrestlerRecord w = converted_record(o);
    EXPECT_EQ(w.contract, c.contract);
    // The employer stays in slot 0 even when it is 0, and slots 1 and 2 always start empty.
    EXPECT_EQ(w.employer, (std::array<int16_t, 3>{c.employer, 0, 0}));
    EXPECT_EQ(w.nationality, c.nationality);
    EXPECT_EQ(w.wage, c.stored_wage);
    // Months, creative control and the unsackable flag pass through whatever the contract becomes,
    // including "Non" and "Opn".
    EXPECT_EQ(w.contract_months, 14);
    EXPECT_EQ(w.creative_control, o.creative_control);
    EXPECT_EQ(w.unsackable, o.unsackable);
  }
}

TEST(OldRecordConversion, StaffGetVersionAndNoPicture) {
  OldStaffRecord o;
  o.id = 12;
  o.name = fixed_text("Orla Quennell", 25);
  o.gender = 0;
  o.birth_month = 3;
  o.age = 44;
  o.employer = 5;
  o.contract_months = 9;
  o.contract = "Wri";
  // 70000 is above 32767: unlike a worker's wage, a staff wage converts without being held to 16
  // bits.
  o.wage = 70000;
  o.role = 6;
  o.talent = 81;
  o.morale = 50;
  o.backstage = 22;
  o.player_opinion = 60;
  o.unsackable = -1;
  o.booker = -1;
  // Only version "4" and the "None" picture are new; every other field must match the old one.
  StaffRecord expected;
  expected.version = "4";
  expected.id = 12;
  expected.name = o.name;
  expected.gender = 0;
  expected.birth_month = 3;
  expected.age = 44;
  expected.picture = fixed_text("None", 20);
  expected.employer = 5;
  expected.contract_months = 9;
  expected.contract = "Wri";
  expected.wage = 70000;
  expected.role = 6;
  expected.talent = 81;
  expected.morale = 50;
  expected.backstage = 22;
  expected.player_opinion = 60;
  expected.unsackable = -1;
  expected.booker = -1;
  EXPECT_EQ(converted_record(o), expected);
}

TEST(OldRecordConversion, APromotionsOnePriceBecomesThreeAndTheMonthBeforeLastStartsAtZero) {
  OldPromotionRecord o;
  o.id = 3;
  // unused_a, unused_b and unused_text get odd values but have no place in the new record;
  // equality of the whole record shows they are dropped.
  o.unused_a = 99;
  o.name = fixed_text("Harrowgate Wrestling Alliance", 40);
  o.initials = fixed_text("HWA", 6);
  o.size = 4;
  o.money = -250000;
  o.price = 15;
  o.image = 48;
  o.reserved_a = 7;
  o.unused_b = 98;
  o.production = 31;
  o.risk = 32;
  o.advertising = 33;
  o.merchandising = 34;
  o.unused_text = fixed_text("gone", 9);
  o.status_history = {248, 247, 246, 245, -1};
  o.money_history = {100, 200, 300, 400, -1};
  o.loan_amount = 50000;
  o.loan_term = 12;
  o.loan_repaid = 20000;
  o.loan_missed = 1;
  // Each old month gets counters base+1 to base+9, so month 0 holds 1001 to 1009 and month 1 holds
  // 2001 to 2009, and any shift between months or fields shows.
  for (int m = 0; m < 2; ++m) {
    MonthFinance& f = o.finance[static_cast<std::size_t>(m)];
    const int32_t base = (m + 1) * 1000;
    f = MonthFinance{base + 1, base + 2, base + 3, base + 4, base + 5, base + 6, base + 7, base + 8, base + 9};
  }
  o.split_name = {fixed_text("Ember", 10), fixed_text("None", 10), fixed_text("None", 10), fixed_text("None", 10)};
  o.sponsor_main = 8;
  o.sponsor_minor = {9, 10, 0};
  o.camp_name = fixed_text("Harrowgate Dojo", 25);
  o.camp_facilities = 2;
  o.camp_trainer = 41;
  o.dev_name = fixed_text("Harrowgate Southern", 35);
  o.dev_booker = 42;

  PromotionRecord expected;
  expected.version = "4";
  expected.id = 3;
  expected.name = o.name;
  expected.initials = o.initials;
  expected.logo = fixed_text("None", 20);
  expected.banner = fixed_text("None", 20);
  expected.size = 4;
  // The single old price fills all three new prices; base starts at 1, and logo and banner at
  // "None".
  expected.base = 1;
  expected.money = -250000;
  expected.price_house = 15;
  expected.price_tv = 15;
  expected.price_large = 15;
  expected.image = 48;
  expected.reserved_a = 7;
  expected.production = 31;
  expected.risk = 32;
  expected.advertising = 33;
  expected.merchandising = 34;
  expected.status_history = o.status_history;
  expected.money_history = o.money_history;
  expected.loan_amount = 50000;
  expected.loan_term = 12;
  expected.loan_repaid = 20000;
  expected.loan_missed = 1;
  // The two old months land in finance slots 0 and 1; slot 2 is new and zeroed.
  expected.finance = {o.finance[0], o.finance[1], MonthFinance{}};
  expected.event_announcer = 0;
  expected.event_colour = 0;
  expected.event_colour_is_wrestler = 0;
  expected.split_name = o.split_name;
  expected.sponsor_main = 8;
  expected.sponsor_minor = {9, 10, 0};
  expected.camp_name = o.camp_name;
  expected.camp_facilities = 2;
  expected.camp_trainer = 41;
  // Fields with no old source start at fixed values: camp_graduation "January 10", and event
  // announcer, colour and colour flag 0.
  expected.camp_graduation = fixed_text("January 10", 12);
  expected.dev_name = o.dev_name;
  expected.dev_booker = 42;
  const PromotionRecord converted = converted_record(o);
  EXPECT_EQ(converted, expected);
  // Entries 1 to 18 of the counters carried, 19 to 27 zero.
  EXPECT_EQ(converted.finance[0].ticket_sales, 1001);
  // merch_costs is the ninth counter, so month 1 holds 2000 + 9.
  EXPECT_EQ(converted.finance[1].merch_costs, 2009);
  EXPECT_EQ(converted.finance[2], MonthFinance{});
}

TEST(OldRecordConversion, ATitleKeepsItsFiveReignsAndGetsFiveEmptyOnes) {
  OldBeltRecord o;
  o.name = fixed_text("Harrowgate Heavyweight", 30);
  o.singles = -1;
  o.fed_id = 3;
  o.holder1 = 301;
  o.holder2 = 0;
  o.lightweight = 0;
  o.womens = 0;
  o.image = 70;
  o.suspended = 0;
  // Reign k is won on day 36000+k and lost on 36500+k, except reign 0, whose lost date is 29221,
  // the value the empty reigns use.
  for (int k = 0; k < 5; ++k) {
    o.history[static_cast<std::size_t>(k)] =
        BeltHistoryEntry{36000.0 + k, fixed_text("Champion " + std::to_string(k + 1), 25), k == 0 ? 29221 : 36500.0 + k};
  }
  // Flags left unset (holder2, lightweight, womens, suspended) are 0 on both sides; only version
  // and the extra reigns differ.
  BeltRecord expected;
  expected.version = "4";
  expected.name = o.name;
  expected.singles = -1;
  expected.fed_id = 3;
  expected.holder1 = 301;
  expected.image = 70;
  for (int k = 0; k < 5; ++k) expected.history[static_cast<std::size_t>(k)] = o.history[static_cast<std::size_t>(k)];
  // The five added reigns use 29221 for both dates and "None" as holder, the same empty-reign form
  // the shipped database test checks.
  for (int k = 5; k < 10; ++k)
    expected.history[static_cast<std::size_t>(k)] = BeltHistoryEntry{29221, fixed_text("None", 25), 29221};
  EXPECT_EQ(converted_record(o), expected);
}

TEST(OldRecordConversion, ShowsNetworksEventsStablesTeamsAndSponsors) {
  // These kinds convert by putting version "4" in front of the old fields in the same order, so
  // each expected brace list is the old list with "4" first, plus any new trailing field.
  OldTvShowRecord tv{fixed_text("Harrowgate Uncut", 20), 3, fixed_text("Monday", 9), "P", 6, 20, 12, 301, -1, 345,
                     120, 250, 2};
  TvShowRecord tv_expected{"4", tv.name, 3, tv.day, "P", 6, 20, 12, 301, -1, 345, 120, 250, 2};
  EXPECT_EQ(converted_record(tv), tv_expected);

  OldNetworkRecord net{6, fixed_text("Channel Nine North", 20), {300, 500, 200, 100}, {40, 60, 80, 100}, 55, -1};
  NetworkRecord net_expected{"4", 6, net.name, {300, 500, 200, 100}, {40, 60, 80, 100}, 55, -1};
  EXPECT_EQ(converted_record(net), net_expected);

  OldEventRecord event{fixed_text("Harvest Havoc", 32), 3, 10, 1};
  // An event gains a trailing date of 29221; a team below gains an active flag of -1.
  EventRecord event_expected{"4", event.name, 3, 10, 1, 29221};
  EXPECT_EQ(converted_record(event), event_expected);

  OldStableRecord stable{fixed_text("The Iron Parish", 25), 3, 301};
  const StableRecord stable_converted = converted_record(stable);
  EXPECT_EQ(stable_converted.version, "4");
  EXPECT_EQ(stable_converted.name, stable.name);
  EXPECT_EQ(stable_converted.fed_id, 3);
  EXPECT_EQ(stable_converted.leader, 301);
  // A stable's 20 member slots are new and all start at 0; the leader is not copied into them.
  EXPECT_EQ(stable_converted.members, (std::array<int16_t, 20>{}));

  OldTeamRecord team{fixed_text("Salt and Ash", 25), 301, 302, fixed_text("Twin Tide", 25), 64};
  TeamRecord team_expected{"4", team.name, 301, 302, team.finisher, 64, -1};
  EXPECT_EQ(converted_record(team), team_expected);

  OldSponsorRecord sponsor{8, fixed_text("Kettleby Oats", 20), fixed_text("Start strong", 40), 3, 6, 70, 125};
  SponsorRecord sponsor_expected{"4", 8, sponsor.name, sponsor.slogan, 3, 6, 70, 125};
  EXPECT_EQ(converted_record(sponsor), sponsor_expected);
}

// ---- Converting files ------------------------------------------------------

class DataTools : public DataFolderTest {
 protected:
  // Writes records in the old layout through the fixture's write_file, typed by the old record.
  template <class Old>
  void write_old(const std::string& name, const std::vector<Old>& records) {
    write_file(name, records);
  }
};

TEST_F(DataTools, AFileOfNRecordsBecomesNRecordsInOrder) {
  std::vector<OldWrestlerRecord> old;
  // Ids 5, 9, 2 are not in order, so matching record i against old[i] shows the file keeps its
  // order rather than sorting by id.
  for (int16_t id : {5, 9, 2}) {
    OldWrestlerRecord o = old_worker();
    o.id = id;
    o.name = fixed_text("Worker " + std::to_string(id), 25);
    old.push_back(o);
  }
  write_old("wrestler.dat", old);
  EXPECT_FALSE(data_file_current(OldDataFile::wrestler));
  ASSERT_TRUE(convert_data_file(OldDataFile::wrestler));
  const auto now = read_file<WrestlerRecord>("wrestler.dat");
  ASSERT_EQ(now.size(), 3u);
  // 307 bytes per current worker record: three records make 921 bytes.
  EXPECT_EQ(fs::file_size(file("wrestler.dat")), 3u * 307u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(now[i], converted_record(old[i])) << i;
  // The twin used during conversion must be gone once the file is replaced.
  EXPECT_FALSE(fs::exists(file("newwrestler.dat")));
  EXPECT_TRUE(data_file_current(OldDataFile::wrestler));
  // The globals wres_count and old_wres_count are both left at 3.
  EXPECT_EQ(wres_count, 3);
  EXPECT_EQ(old_wres_count, 3);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(DataTools, EveryFileConvertsThroughItsOwnTwin) {
  // Default-built old records suffice; only sizes and version bytes are checked here, not field
  // contents.
  write_old("belt.dat", std::vector<OldBeltRecord>(2));
  write_old("event.dat", std::vector<OldEventRecord>(3));
  write_old("network.dat", std::vector<OldNetworkRecord>(1));
  write_old("promos.dat", std::vector<OldPromotionRecord>(2));
  write_old("sponsor.dat", std::vector<OldSponsorRecord>(4));
  write_old("stables.dat", std::vector<OldStableRecord>(2));
  write_old("staff.dat", std::vector<OldStaffRecord>(5));
  write_old("teams.dat", std::vector<OldTeamRecord>(1));
  write_old("tv.dat", std::vector<OldTvShowRecord>(2));
  write_old("wrestler.dat", std::vector<OldWrestlerRecord>(3));
  struct Row {
    OldDataFile file;
    std::string name;
    std::uintmax_t length;
    std::uintmax_t records;
  };
  // length is each file's current record length and records the count written above; e.g. belt
  // gives 457 × 2 = 914 bytes.
  const Row rows[] = {{OldDataFile::belt, "belt.dat", 457, 2},       {OldDataFile::event, "event.dat", 47, 3},
                      {OldDataFile::network, "network.dat", 43, 1},  {OldDataFile::promos, "promos.dat", 397, 2},
                      {OldDataFile::sponsor, "sponsor.dat", 73, 4},  {OldDataFile::stables, "stables.dat", 70, 2},
                      {OldDataFile::staff, "staff.dat", 79, 5},      {OldDataFile::teams, "teams.dat", 59, 1},
                      {OldDataFile::tv, "tv.dat", 51, 2},            {OldDataFile::wrestler, "wrestler.dat", 307, 3}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(data_file_current(row.file));
    ASSERT_TRUE(convert_data_file(row.file));
    EXPECT_EQ(fs::file_size(file(row.name)), row.length * row.records);
    // Byte 0 of every current record is the version '4'; offset length × (records − 1) is the
    // start of the last record, e.g. 457 for the second title.
    EXPECT_EQ(file_bytes(file(row.name)).at(0), '4');
    EXPECT_EQ(file_bytes(file(row.name)).at(row.length * (row.records - 1)), '4');
    EXPECT_TRUE(data_file_current(row.file));
    EXPECT_FALSE(fs::exists(file("new" + row.name)));
  }
  EXPECT_TRUE(errors_.empty());
}

TEST_F(DataTools, AStaleTwinIsTruncatedAndAShortLastRecordReadsPadded) {
  // A leftover twin with six records' worth of junk; if conversion wrote after it instead of
  // starting fresh, the result would hold more than two records.
  write_bytes(file("newteams.dat"), std::vector<uint8_t>(59 * 6, 'x'));
  std::vector<uint8_t> bytes = encode_record(OldTeamRecord{fixed_text("Salt and Ash", 25), 301, 302,
                                                           fixed_text("Twin Tide", 25), 64});
  // Old team records are 56 bytes, so keeping 34 bytes of the second gives a 90-byte file that is
  // not a whole number of records.
  bytes.resize(56 + 34, 0);  // a second record cut short five letters into its finisher
  std::vector<uint8_t> second = encode_record(OldTeamRecord{fixed_text("Cinder Pact", 25), 7, 8,
                                                            fixed_text("Ember Drop", 25), 90});
  // Copies the second record's first 34 bytes over the zero padding.
  std::copy(second.begin(), second.begin() + 34, bytes.begin() + 56);
  write_bytes(file("teams.dat"), bytes);
  ASSERT_TRUE(convert_data_file(OldDataFile::teams));
  const auto teams = read_file<TeamRecord>("teams.dat");
  ASSERT_EQ(teams.size(), 2u);
  // The short tail still converts as a full record, giving two 59-byte records.
  EXPECT_EQ(fs::file_size(file("teams.dat")), 2u * 59u);
  EXPECT_EQ(trim(teams[1].name), "Cinder Pact");
  EXPECT_EQ(teams[1].wres1, 7);
  EXPECT_EQ(trim(teams[1].finisher), "Ember");  // the stored part of the text, then zeros
  // Bytes past the end read as zero, so experience is 0, while active is -1 from the conversion
  // whatever was read.
  EXPECT_EQ(teams[1].experience, 0);
  EXPECT_EQ(teams[1].active, -1);
  EXPECT_FALSE(fs::exists(file("newteams.dat")));
}

TEST_F(DataTools, AFailedWriteIsReportedAndLeavesTheFileAsItWas) {
  write_old("belt.dat", std::vector<OldBeltRecord>(2));
  const auto before = file_bytes(file("belt.dat"));
  // A directory at the twin's path makes opening it for writing fail.
  fs::create_directory(file("newbelt.dat"));  // the twin cannot be written
  EXPECT_FALSE(convert_data_file(OldDataFile::belt));
  ASSERT_EQ(errors_.size(), 1u);
  // The single error names the twin, not belt.dat.
  EXPECT_NE(errors_[0].find("newbelt.dat"), std::string::npos) << errors_[0];
  // The twin was never written, so the original file keeps its bytes and still reads as old.
  EXPECT_EQ(file_bytes(file("belt.dat")), before);
  EXPECT_FALSE(data_file_current(OldDataFile::belt));
}

TEST_F(DataTools, AFileIsCurrentByItsVersionUnlessItsLengthSaysOld) {
  // Empty and missing files need no converting; a missing one is created empty.
  write_bytes(file("tv.dat"), {});
  // A zero-length file counts as current.
  EXPECT_TRUE(data_file_current(OldDataFile::tv));
  // event.dat is never written in this test, so this is the missing-file case; the check creates
  // it.
  EXPECT_TRUE(data_file_current(OldDataFile::event));
  EXPECT_TRUE(fs::exists(file("event.dat")));
  // Today's records.
  write_file("network.dat", std::vector<NetworkRecord>(3, NetworkRecord::new_record()));
  EXPECT_TRUE(data_file_current(OldDataFile::network));
  // An old worker whose id has 52 ('4') as its low byte passes the version
  // check, but two of them are 518 bytes: old records, not today's.
  OldWrestlerRecord first = old_worker();
  // 308 is 52 + 256, so its low byte is 52 and its high byte 1.
  first.id = 52 + 256;
  write_old("wrestler.dat", std::vector<OldWrestlerRecord>{first, old_worker()});
  EXPECT_TRUE(check_wres_version());
  // 518 is not a multiple of 307 (518 − 307 = 211), so the file cannot be whole current records
  // and counts as old despite its first byte.
  EXPECT_FALSE(data_file_current(OldDataFile::wrestler));
  // An old title whose name starts with "4".
  OldBeltRecord belt;
  belt.name = fixed_text("4 Corners Title", 30);
  write_old("belt.dat", std::vector<OldBeltRecord>{belt});
  // As with the worker, check_belt_version alone is satisfied by the first byte, and
  // data_file_current still reports the file as old.
  EXPECT_TRUE(check_belt_version());
  EXPECT_FALSE(data_file_current(OldDataFile::belt));
  // An old file of any other first byte fails the version check itself.
  write_old("staff.dat", std::vector<OldStaffRecord>(2));
  EXPECT_FALSE(data_file_current(OldDataFile::staff));
  // None of these checks adds an error, even for the old files.
  EXPECT_TRUE(errors_.empty());
}

// ---- Clearing files --------------------------------------------------------

TEST_F(DataTools, ClearingEmptiesAFileOrKeepsItsFirstRecordByteForByte) {
  // worker and promotion are fixture helpers that build current records.
  std::vector<WrestlerRecord> workers = {worker(1, "First Kept"), worker(2, "Second Gone")};
  write_file("wrestler.dat", workers);
  // first keeps only the first 307 bytes: the first record exactly as written.
  std::vector<uint8_t> first = file_bytes(file("wrestler.dat"));
  first.resize(307);
  write_file("event.dat", std::vector<EventRecord>(4, EventRecord::new_record()));
  write_bytes(file("newevent.dat"), std::vector<uint8_t>(47 * 3, 'x'));  // a stale twin

  // The third argument chooses between keeping the first record (true) and emptying the file
  // (false).
  ASSERT_TRUE(clear_data_file("wrestler.dat", WrestlerRecord::length, true));
  EXPECT_EQ(file_bytes(file("wrestler.dat")), first);
  ASSERT_TRUE(clear_data_file("event.dat", EventRecord::length, false));
  EXPECT_EQ(fs::file_size(file("event.dat")), 0u);
  // Clearing also removes a stale twin, even when the file ends up empty.
  EXPECT_FALSE(fs::exists(file("newevent.dat")));
  EXPECT_FALSE(fs::exists(file("newwrestler.dat")));
  // Clearing again changes nothing.
  ASSERT_TRUE(clear_data_file("wrestler.dat", WrestlerRecord::length, true));
  EXPECT_EQ(file_bytes(file("wrestler.dat")), first);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(DataTools, AFileWithoutARecordStaysEmptyAndAMissingFileIsNotMade) {
  write_bytes(file("staff.dat"), {});
  // With keep-first set, a file with no record stays empty rather than gaining one.
  ASSERT_TRUE(clear_data_file("staff.dat", StaffRecord::length, true));
  EXPECT_EQ(fs::file_size(file("staff.dat")), 0u);
  ASSERT_TRUE(clear_data_file("promos.dat", PromotionRecord::length, true));
  ASSERT_TRUE(clear_data_file("relate.dat", RelationshipRecord::length, false));
  // Unlike data_file_current, clearing never creates a missing file, whichever way keep-first is
  // set.
  EXPECT_FALSE(fs::exists(file("promos.dat")));
  EXPECT_FALSE(fs::exists(file("relate.dat")));
  EXPECT_TRUE(errors_.empty());
}

TEST_F(DataTools, AFailedClearIsReportedAndLeavesTheFileAsItWas) {
  // Two records, so a successful clear would shorten the file; the check below shows it did not.
  write_file("promos.dat", std::vector<PromotionRecord>{promotion(1, "ONE"), promotion(2, "TWO")});
  const auto before = file_bytes(file("promos.dat"));
  // The twin's path is a directory, so a clear, which also goes through the twin, fails.
  fs::create_directory(file("newpromos.dat"));
  EXPECT_FALSE(clear_data_file("promos.dat", PromotionRecord::length, true));
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("newpromos.dat"), std::string::npos) << errors_[0];
  EXPECT_EQ(file_bytes(file("promos.dat")), before);
}

}  // namespace
}  // namespace test_data_tools
}  // namespace common_routines_test
