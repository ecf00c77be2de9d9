// The worker code tables, promotion initials and ids, and the worker
// editor's look-ups and list texts.
#include <string>
#include <vector>

#include "core/code_tables.h"
#include "data_folder_fixture.h"

namespace common_routines_test {
namespace test_code_tables {
namespace {

// Nationality names cover codes 1 to 7 and fall back to "Other". Position texts cover 1 to 7 plus
// 25 and 50 and fall back to "None", which covers 0, 8, 75, 81, 86 and negative codes.
TEST(CodeTables, CodesToTexts) {
  struct Case {
    int16_t code;
    const char* nationality;
    const char* position;
  };
  const Case cases[] = {
      {0, "Other", "None"},         {1, "American", "Main Event"}, {2, "Australian", "Upper Midcard"},
      {3, "British", "Midcard"},    {4, "Canadian", "Lower Midcard"}, {5, "European", "Opener"},
      {6, "Japanese", "Jobber"},    {7, "Mexican", "Development Deal"}, {8, "Other", "None"},
      {25, "Other", "Non-wrestler"}, {50, "Other", "Manager"},      {75, "Other", "None"},
      {81, "Other", "None"},        {86, "Other", "None"},         {-1, "Other", "None"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(nat_string(c.code), c.nationality) << c.code;
    EXPECT_EQ(position_text(c.code), c.position) << c.code;
  }
}

// position_code needs the exact text. A different case, a trailing space, "None" or any unknown
// text gives 0.
TEST(CodeTables, PositionTextsToCodes) {
  struct Case {
    const char* text;
    int16_t code;
  };
  const Case cases[] = {
      {"Main Event", 1}, {"Upper Midcard", 2}, {"Midcard", 3},      {"Lower Midcard", 4}, {"Opener", 5},
      {"Jobber", 6},     {"Development Deal", 7}, {"Non-wrestler", 25}, {"Manager", 50},
      {"Non-Wrestler", 0}, {"main event", 0},  {"Midcard ", 0},     {"", 0},              {"None", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(position_code(c.text), c.code) << "'" << c.text << "'";
}

TEST(CodeTables, DispositionAndContractBothWays) {
  struct Case {
    // All four converters share this signature, so one table drives them all.
    std::string (*convert)(std::string_view);
    const char* in;
    const char* out;
  };
  // Input matches exactly, with no trimming or case folding. Unknown input becomes "U" or "N\A" as
  // a code and "Unknown" as a text.
  const Case cases[] = {
      {disposition_code, "Face", "F"},     {disposition_code, "Heel", "H"},     {disposition_code, "Tweener", "T"},
      {disposition_code, "face", "U"},     {disposition_code, "", "U"},         {disposition_text, "F", "Face"},
      {disposition_text, "H", "Heel"},     {disposition_text, "T", "Tweener"},  {disposition_text, "f", "Unknown"},
      {disposition_text, "U", "Unknown"},  {contract_code, "Written", "Wri"},   {contract_code, "Open", "Opn"},
      {contract_code, "None", "Non"},      {contract_code, "", "N\\A"},         {contract_code, "written", "N\\A"},
      {contract_text, "Wri", "Written"},   {contract_text, "Opn", "Open"},      {contract_text, "Non", "None"},
      {contract_text, "N\\A", "Unknown"},  {contract_text, "Wri ", "Unknown"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.convert(c.in), c.out) << "'" << c.in << "'";
}

// finisher_type_code and finisher_type_text work on the shared wres_rec, so these tests use the
// data folder fixture.
class Finishers : public DataFolderTest {};

TEST_F(Finishers, TextsBecomeFlagsAndBack) {
  struct Case {
    const char* text;
    std::array<int16_t, 3> flags;
  };
  // Each text sets three flags, -1 for set and 0 for clear. Every one of the 36 pairs must survive
  // a round trip through wres_rec.
  const Case cases[] = {
      {"Impact", {0, 0, 0}},       {"Submission", {-1, 0, 0}},          {"Top Rope", {0, -1, 0}},
      {"Ground", {0, 0, -1}},      {"Top Rope Standing", {-1, -1, 0}},  {"Corner", {0, -1, -1}},
  };
  for (const auto& first : cases) {
    for (const auto& second : cases) {
      finisher_type_code(first.text, second.text);
      EXPECT_EQ(wres_rec.finisher1_type, first.flags) << first.text;
      EXPECT_EQ(wres_rec.finisher2_type, second.flags) << second.text;
      const auto texts = finisher_type_text();
      EXPECT_EQ(texts[0], first.text);
      EXPECT_EQ(texts[1], second.text);
    }
  }
}

TEST_F(Finishers, AnUnknownTextLeavesThatFinisherAlone) {
  // After Corner and Submission, the unknown "Flying" leaves finisher 1 at Corner's flags while
  // finisher 2 becomes Ground. An empty text then leaves finisher 2 at Ground.
  finisher_type_code("Corner", "Submission");
  finisher_type_code("Flying", "Ground");
  EXPECT_EQ(wres_rec.finisher1_type, (std::array<int16_t, 3>{0, -1, -1}));
  EXPECT_EQ(wres_rec.finisher2_type, (std::array<int16_t, 3>{0, 0, -1}));
  finisher_type_code("Top Rope", "");
  EXPECT_EQ(wres_rec.finisher1_type, (std::array<int16_t, 3>{0, -1, 0}));
  EXPECT_EQ(wres_rec.finisher2_type, (std::array<int16_t, 3>{0, 0, -1}));
}

TEST_F(Finishers, OddFlagsReadAsImpact) {
  // Flag sets outside the table, such as all three set, read back as "Impact".
  wres_rec.finisher1_type = {-1, -1, -1};
  wres_rec.finisher2_type = {-1, 0, -1};
  const auto texts = finisher_type_text();
  EXPECT_EQ(texts[0], "Impact");
  EXPECT_EQ(texts[1], "Impact");
}

class FedInitials : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    // Initials are stored in a six-character field, so "TCW" is kept as "TCW" followed by three
    // spaces.
    write_file<PromotionRecord>("promos.dat", {promotion(3, "TCW"), promotion(7, "NWXPRO"), promotion(4, "BRL")});
  }
};

TEST_F(FedInitials, InitialsMatchTheWholeField) {
  struct Case {
    const char* initials;
    int16_t id;
  };
  // Lookups compare the whole padded field and its case. "TCW" without padding and "tcw   " find
  // nothing, and a miss gives id 0.
  const Case cases[] = {
      {"TCW   ", 3}, {"NWXPRO", 7}, {"BRL   ", 4}, {"TCW", 0}, {"tcw   ", 0}, {"None", 0}, {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(fed_initials_to_id(c.initials), c.id) << "'" << c.initials << "'";
}

TEST_F(FedInitials, IdsGiveTheUntrimmedField) {
  // A hit returns the padded field and leaves promo_rec and the 1-based promo_pos on that record.
  EXPECT_EQ(fed_id_to_initials(3), "TCW   ");
  EXPECT_EQ(promo_rec.id, 3);
  EXPECT_EQ(promo_pos, 1);
  EXPECT_EQ(fed_id_to_initials(7), "NWXPRO");
  EXPECT_EQ(promo_pos, 2);

  // Ids 0 and 9 have no record here and give "None".
  EXPECT_EQ(fed_id_to_initials(0), "None");
  EXPECT_EQ(fed_id_to_initials(9), "None");
  EXPECT_EQ(promo_rec.id, 4);  // a miss ends on the last record
  EXPECT_EQ(promo_pos, 3);
}

TEST_F(FedInitials, APromotionWithIdZeroIsFound) {
  write_file<PromotionRecord>("promos.dat", {promotion(3, "TCW"), promotion(0, "ZERO")});
  // A record with id 0 is matched like any other, so "None" for id 0 comes only from a miss.
  EXPECT_EQ(fed_id_to_initials(0), "ZERO  ");
}

// The worker editor has "wrestler.dat" open with the edited worker at wres_pos.
class EditorLookups : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    write_file<WrestlerRecord>("wrestler.dat", {worker(21, "Kade Morrow"), worker(22, "Lio Varga"), worker(23, "Kade Morrow"),
                                                worker(24, "Sable Quinn")});
    // wrestler.dat stays open for the whole test, so edit() can read records into wres_rec.
    // TearDown closes it.
    ASSERT_TRUE(open_file(wres_stem));
  }
  void TearDown() override {
    close_file(wres_stem);
    DataFolderTest::TearDown();
  }
  // Puts the worker at record p into the editor.
  void edit(int32_t p) { ASSERT_TRUE(read_record(wres_stem, p)); }
};

TEST_F(EditorLookups, TheEditedWorkerNeverFindsHimself) {
  edit(1);
  // While editing record 1 (id 21), the name "Kade Morrow" skips him and finds id 23. Names are
  // trimmed, and asking for his own id gives "None".
  EXPECT_EQ(other_wres_name_to_id("Kade Morrow"), 23);
  EXPECT_EQ(other_wres_name_to_id(" Lio Varga "), 22);
  EXPECT_EQ(wres_id_or_none(21), "None");
  EXPECT_EQ(wres_id_or_none(24), "Sable Quinn");
  // Lookups leave wres_pos and wres_rec on the edited worker.
  EXPECT_EQ(wres_pos, 1);
  EXPECT_EQ(wres_rec.id, 21);

  edit(2);
  // While editing id 22, the first "Kade Morrow" (id 21) is found, and his own name gives 0.
  EXPECT_EQ(other_wres_name_to_id("Kade Morrow"), 21);
  EXPECT_EQ(other_wres_name_to_id("Lio Varga"), 0);
  EXPECT_EQ(other_wres_name_to_id("Nobody"), 0);
  EXPECT_EQ(wres_id_or_none(22), "None");
  EXPECT_EQ(wres_id_or_none(99), "None");
  EXPECT_EQ(wres_rec.id, 22);
}

TEST_F(EditorLookups, StableLinesInFileOrderOrNone) {
  StableRecord a = StableRecord::new_record(), b = a, c = a;
  a.name = fixed_text("The Ashen Court", 25);
  a.members[4] = 22;
  b.name = fixed_text("Iron Covenant", 25);
  b.leader = 24;  // a leader outside the slots is no member
  c.name = fixed_text("Night Shift", 25);
  c.members[0] = 21;
  // Worker 22 in slot 4 of one stable and slot 19 of another gives two lines, in file order.
  c.members[19] = 22;
  write_file<StableRecord>("stables.dat", {a, b, c});

  edit(2);
  EXPECT_EQ(list_wrestler_stables(), (std::vector<std::string>{"The Ashen Court", "Night Shift"}));
  // The scan leaves stb_pos on the last stable record.
  EXPECT_EQ(stb_pos, 3);
  edit(4);
  // No membership, or an empty stables file, gives the single line "None".
  EXPECT_EQ(list_wrestler_stables(), (std::vector<std::string>{"None"}));
  write_file<StableRecord>("stables.dat", {});
  edit(2);
  EXPECT_EQ(list_wrestler_stables(), (std::vector<std::string>{"None"}));
}

TEST_F(EditorLookups, TeamLinesNameThePartner) {
  auto team = [](const char* name, int16_t w1, int16_t w2) {
    TeamRecord t = TeamRecord::new_record();
    t.name = fixed_text(name, 25);
    t.wres1 = w1;
    t.wres2 = w2;
    return t;
  };
  write_file<TeamRecord>("teams.dat", {team("Storm Front", 22, 24), team("Old Guard", 21, 23),
                                       team("Lost Cause", 77, 22), team("Mirror Act", 22, 22)});
  edit(2);
  // Each line names the other member, and the unknown id 77 reads as None. A team listing worker
  // 22 in both slots appears once per slot, each time with partner None.
  EXPECT_EQ(list_wrestler_teams(),
            (std::vector<std::string>{"Storm Front (with Sable Quinn)", "Lost Cause (with None)",
                                      "Mirror Act (with None)", "Mirror Act (with None)"}));
  EXPECT_EQ(wres_rec.id, 22);
  edit(4);
  EXPECT_EQ(list_wrestler_teams(), (std::vector<std::string>{"Storm Front (with Lio Varga)"}));
  edit(3);
  EXPECT_EQ(list_wrestler_teams(), (std::vector<std::string>{"Old Guard (with Kade Morrow)"}));
  write_file<TeamRecord>("teams.dat", {team("Storm Front", 22, 24)});
  edit(1);
  // With no team holding worker 21, the list is the single line "None".
  EXPECT_EQ(list_wrestler_teams(), (std::vector<std::string>{"None"}));
}

}  // namespace
}  // namespace test_code_tables
}  // namespace common_routines_test
