// The rival promotions office's reports and deals: competitive status,
// shared workers, the owner's reputation, the approaches for a buy-out and a
// gift, the two takeover deals and the money gift, each deal changing the
// save slot as one whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <string>
#include <vector>

#include "core/day_transaction.h"
#include "core/file_images.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "mainscreen/frmMainScreen.h"
#include "rivals/frmFedAid.h"
#include "rivals/frmOtherFed.h"
#include "rivals/frmTakeover.h"
#include "rivals/rival_deals.h"
#include "tests/support/disk_faults.h"
#include "tests/support/rival_fixture.h"

namespace test_rival_deals {
using namespace core;
using namespace rival_fixture;
using rival_deals::StatusEntry;
namespace fs = std::filesystem;

namespace {

// Id of a promotion that is neither the player's nor the rival's. The tests put it in other
// employer slots and in the promotion list, so they can check that the deals leave it alone.
constexpr int16_t third = 9;

// ---- Competitive status ------------------------------------------------------------

PromotionRecord sized(const std::string& initials, int16_t size, int16_t image, int16_t id = 50) {
  // Builds a promotion named by its initials followed by " Wrestling". The default id 50 is the
  // same as the first entry of the national list below, so a status check on MID meets its own
  // entry among the others.
  return fed(id, initials + " Wrestling", initials, size, image);
}

// The cases pin the rule at its edges. For MID, at image 50 in class 2, N88 and N12 differ by 38
// and count, while N89 and N11 differ by 39 and do not. G50 is in class 1 and is left out. CUL in
// class 3 gets the "not big enough" line, and nobody goes to war over image 10 (QN, TEN). The GLO
// pair shows that class 1 follows the same rule.
TEST(CompetitiveStatus, WarNeedsTheSameBigClassAndImagesOf11OrMoreWithin38) {
  // The first entry has MID's own id and a gap of 0. Since MID's expected list leaves it out, a
  // promotion is never counted at war with itself.
  const std::vector<StatusEntry> nationals = {{50, "MID", 2, 50}, {61, "N88", 2, 88}, {62, "N12", 2, 12},
                                              {63, "N89", 2, 89}, {64, "N11", 2, 11}, {65, "G50", 1, 50}};
  struct Case {
    PromotionRecord fed;
    std::vector<StatusEntry> others;
    std::string text;
  };
  // Each partner's initials are followed by "\n\r". The texts also fix that QN's sentence has no
  // trailing break, while the no-war answers for TWN and GLO end in one.
  const Case cases[] = {
      {sized("CUL", 3, 90), nationals, "Maelis: 'CUL are not big enough to be at war with other promotions yet.'"},
      {sized("QN", 2, 10), nationals, "Maelis: 'QN are not currently at war with anyone.'"},
      {sized("MID", 2, 50), nationals, "Maelis: 'MID are currently at war with...'\n\r\n\rN88\n\rN12\n\r"},
      {sized("TWN", 2, 20), {{70, "TEN", 2, 10}}, "Maelis: 'TWN are not currently at war with anyone.'\n\r"},
      {sized("GLO", 1, 50), {{70, "NAT", 2, 50}}, "Maelis: 'GLO are not currently at war with anyone.'\n\r"},
      {sized("GLO", 1, 50), {{70, "BIG", 1, 60}}, "Maelis: 'GLO are currently at war with...'\n\r\n\rBIG\n\r"},
  };
  for (const Case& c : cases) EXPECT_EQ(rival_deals::competitive_status(c.fed, c.others), c.text);
}

// ---- Tables -------------------------------------------------------------------------

TEST(RivalDealTables, TakeoverDebtLimitsBySize) {
  // Sizes 1 to 6 map to ever shallower debt limits, the deepest being -5,000,000 for size 1. Sizes
  // outside that range, here 0 and 7, give 0.
  const std::pair<int16_t, int32_t> limits[] = {{1, -5'000'000}, {2, -3'000'000}, {3, -1'500'000}, {4, -750'000},
                                               {5, -500'000},   {6, -10'000},    {0, 0},          {7, 0}};
  for (auto [size, limit] : limits) EXPECT_EQ(rival_deals::takeover_debt_limit(size), limit) << size;
}

// Each band pair is a threshold and the card position above it, and a threshold is exclusive. For
// size 1, a value of 20 still gives the fallback 6 and 21 gives 5, up to 90 giving 2 and 91 giving
// 1.
TEST(RivalDealTables, TakeoverCardPositionsOnBothSidesOfEveryThreshold) {
  struct Row {
    int16_t size;
    int16_t fallback;
    std::vector<std::pair<int16_t, int16_t>> bands;
  };
  const Row rows[] = {
      {1, 6, {{20, 5}, {40, 4}, {60, 3}, {80, 2}, {90, 1}}}, {2, 6, {{20, 5}, {40, 4}, {55, 3}, {70, 2}, {80, 1}}},
      {3, 6, {{10, 5}, {20, 4}, {40, 3}, {50, 2}, {65, 1}}}, {4, 6, {{10, 5}, {20, 4}, {35, 3}, {45, 2}, {55, 1}}},
      {5, 5, {{5, 4}, {10, 3}, {20, 2}, {35, 1}}},           {6, 3, {{10, 2}, {25, 1}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.size);
    EXPECT_EQ(rival_deals::takeover_card_position(row.size, 0), row.fallback);
    // below carries the position the previous band gave, which the next threshold itself must
    // still return.
    int16_t below = row.fallback;
    for (auto [over, position] : row.bands) {
      EXPECT_EQ(rival_deals::takeover_card_position(row.size, over), below) << over;
      EXPECT_EQ(rival_deals::takeover_card_position(row.size, static_cast<int16_t>(over + 1)), position) << over;
      below = position;
    }
    // Past the last threshold, the last band's position holds.
    EXPECT_EQ(rival_deals::takeover_card_position(row.size, 100), below);
  }
  // A size outside 1 to 6 falls back to 6, even at 100.
  EXPECT_EQ(rival_deals::takeover_card_position(0, 100), 6);
}

// A rival two classes smaller (size 4 against the player's 2) takes a gift holding up to
// 1,000,000. One class smaller, it takes one only at 0 or below. In the player's own class, with
// money of -1 it accepts at an image gap of 31 (59 against 90) and refuses at 30, while money of 1
// refuses even at a gap of 80. A bigger promotion refuses even at -5,000,000.
TEST(RivalDealTables, AGiftIsAcceptedOnlyByAClearlyWeakerPromotionWithLittleMoney) {
  struct Case {
    int16_t size;
    int32_t money;
    int16_t image;
    int16_t player_size;
    int16_t player_image;
    bool accepts;
  };
  const Case cases[] = {
      {4, 1'000'000, 50, 2, 50, true},  {4, 1'000'001, 50, 2, 50, false},  // two classes smaller
      {3, 0, 50, 2, 50, true},          {3, 1, 50, 2, 50, false},          // one class smaller
      {2, -1, 59, 2, 89, false},        {2, -1, 59, 2, 90, true},          // the player's class
      {2, 1, 10, 2, 90, false},         {1, -5'000'000, 0, 2, 100, false},  // a bigger one never
  };
  for (const Case& c : cases) {
    // Only size, image and money vary; the id comes from sized's default.
    PromotionRecord rival = sized("RIV", c.size, c.image);
    rival.money = c.money;
    EXPECT_EQ(rival_deals::accepts_gift(rival, c.player_size, c.player_image), c.accepts)
        << c.size << " " << c.money << " " << c.image << " " << c.player_image;
  }
}

// Preference codes 0 to 7 pick the sentences in order. Each starts with a space so it follows an
// owner's name directly, as in the reputation test below. Codes past either end give an empty
// string. The doubled backslash in the last entry is one backslash in the text.
TEST(RivalDealTables, ReputationSentencesByPreference) {
  const char* sentences[] = {
      " does not have a definitive style.",
      " tends to hire lots of brawlers.",
      " prefers a high-flying wrestling product.",
      " likes to build around technical wrestlers.",
      " puts storylines and showmanship ahead of pure wrestling.",
      " is known to build promotions around glamour and showgirls.",
      " is an old-school style promoter.",
      " wants to build a mixed martial arts \\ wrestling hybrid promotion.",
  };
  for (int16_t p = 0; p < 8; ++p) EXPECT_EQ(rival_deals::reputation_sentence(p), sentences[p]);
  EXPECT_EQ(rival_deals::reputation_sentence(8), "");
  EXPECT_EQ(rival_deals::reputation_sentence(-1), "");
}

// ---- The reports through the office -------------------------------------------------

using ReportsTest = RivalOfficeTest;

// At opening, Zeta's image 89 is 39 from MID's 50, which is out of range. On disk it then becomes
// 60, only 10 away. The no-war answer shows that the office works from the list it read when it
// opened, not from the file.
TEST_F(ReportsTest, CompetitiveStatusTakesTheOthersFromTheSnapshotAtOpening) {
  promotions_ = {fed(rival, "Mid National", "MID", 2, 50), fed(player, "Tarnvale Wrestling", "TVW", 2, 95),
                 fed(8, "Zeta National", "ZET", 2, 89)};
  frmOtherFed& office = open_office();
  // Zeta's image rises into range after the office opened: the snapshot stands.
  OwnRecordFile<PromotionRecord> feds("promos.dat");
  // Zeta is the third record. The change goes through the record layer and is closed, so it lands
  // on disk while the office stays open.
  ASSERT_TRUE(open_file(feds.stem));
  ASSERT_TRUE(read_record(feds.stem, 3));
  feds.rec.image = 60;
  ASSERT_TRUE(write_record(feds.stem, 3));
  close_file(feds.stem);
  // The queued answer dismisses the box the click raises.
  dialogs_.answer_next(forms::Answer::ok);
  office.cmdstatus.click();
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].title, "Competitive Status");
  EXPECT_EQ(dialogs_.shown()[0].text, "Maelis: 'MID are not currently at war with anyone.'\n\r");
}

// A worker counts as shared when both the player and the rival appear anywhere in the three
// employer slots; Rex works only for the rival and is left out. Names follow list order, joined by
// "\n\r", with no break after the last one.
TEST_F(ReportsTest, SharedWorkersListsThoseEmployedByBoth) {
  workers_ = {worker(1, "Abe Both", {player, rival, 0}, 50), worker(2, "Rex Rival", {rival, 0, 0}, 50),
              worker(3, "Ben Both", {third, 0, rival}, 50), worker(4, "Ben Both Too", {rival, third, player}, 50)};
  // Replaces worker 3's employers so the player sits in the first slot and the rival in the last,
  // the farthest apart the two can be.
  workers_[2].employer = {player, third, rival};
  frmOtherFed& office = open_office();
  dialogs_.answer_next(forms::Answer::ok);
  office.cmdshared.click();
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].title, "Shared Workers");
  EXPECT_EQ(dialogs_.shown()[0].text,
            "Maelis: 'The following people work for both us and RIV...'\n\r\n\rAbe Both\n\rBen Both\n\rBen Both Too");
}

TEST_F(ReportsTest, SharedWorkersWithNobodyInBoth) {
  // Each worker has only one of the two promotions, so the empty-list sentence is shown.
  workers_ = {worker(1, "Rex Rival", {rival, 0, 0}, 50), worker(2, "Pat Player", {player, 0, 0}, 50)};
  dialogs_.answer_next(forms::Answer::ok);
  open_office().cmdshared.click();
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].text, "Maelis: 'There is nobody working for both us and RIV'");
}

// The rival's owner has preference 2, the high-flying sentence, shown with no icon. Zed's owner
// has 8, past the table, so the office reports nothing known, with the critical icon. The first
// click acts on the rival the office opens on; the second acts after Zed is selected.
TEST_F(ReportsTest, ReputationGivesTheOwnersStyleOrNoInformation) {
  promotions_.push_back(fed(8, "Zed Odd", "ZED", 3));
  staff_ = {owner(31, "Morgan Vail", rival, 2), owner(32, "Odd Boss", 8, 8)};
  frmOtherFed& office = open_office();
  // One answer is queued for each of the two reputation boxes.
  dialogs_.answer_next(forms::Answer::ok).answer_next(forms::Answer::ok);
  office.cmdgoal.click();
  select(office.lstfeds, "Zed Odd");
  office.cmdgoal.click();
  ASSERT_EQ(dialogs_.shown().size(), 2u);
  EXPECT_EQ(dialogs_.shown()[0].title, "Reputation");
  EXPECT_EQ(dialogs_.shown()[0].text, "Morgan Vail prefers a high-flying wrestling product.");
  EXPECT_EQ(dialogs_.shown()[0].icon, forms::Icon::none);
  EXPECT_EQ(dialogs_.shown()[1].text, "No information available.");
  EXPECT_EQ(dialogs_.shown()[1].icon, forms::Icon::critical);
}

// ---- The buy-out approach ---------------------------------------------------------------

TEST_F(ReportsTest, ARivalAgreesToTalksOnlyAtOrBelowItsDebtLimit) {
  // Each case sits on a debt limit or a dollar above it. A size 6 rival agrees at -10,000 and
  // refuses at -9,999; a size 1 rival agrees at -5,000,000 and refuses at -4,999,999. With an
  // owner on staff the reply names the owner; with none it speaks of the board.
  struct Case {
    int16_t size;
    int32_t money;
    bool with_owner;
    const char* title;
    const char* text;
  };
  const Case cases[] = {
      {6, -10'000, true, "Accepted!", "RIV owner Morgan Vail agrees to meet for preliminary takeover discussions!"},
      {6, -9'999, true, "Rejection!", "RIV owner Morgan Vail is not interested in this proposal!"},
      {1, -5'000'000, false, "Accepted!", "The RIV board agree to meet for preliminary takeover discussions!"},
      {1, -4'999'999, false, "Rejection!", "The RIV board are not interested in this proposal!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The changes are made before the office opens, so the new size and money are what it reads.
    promotions_[0].size = c.size;
    promotions_[0].money = c.money;
    staff_.clear();
    if (c.with_owner) staff_ = {owner(31, "Morgan Vail", rival)};
    frmOtherFed& office = open_office();
    // Boxes pile up across the loop, so the count before the click is kept and only the newest box
    // is checked.
    const std::size_t before = dialogs_.shown().size();
    dialogs_.answer_next(forms::Answer::ok);
    office.cmdbuyout.click();
    ASSERT_EQ(dialogs_.shown().size(), before + 1);
    EXPECT_EQ(dialogs_.shown().back().title, c.title);
    EXPECT_EQ(dialogs_.shown().back().text, c.text);
    // The takeover form opens only on acceptance.
    EXPECT_EQ(forms::is_loaded<frmTakeover>(), std::string(c.title) == "Accepted!");
    // Unloading the forms and closing the files lets the next case open a fresh office that reads
    // its changed records.
    forms::unload_all();
    close_all_files();
  }
}

// ---- The gift approach -------------------------------------------------------------------

TEST_F(ReportsTest, OfTwoSameNamedRivalsTheGiftGoesToTheOneShown) {
  // The player is National; both rivals are Regional, the earlier one rich.
  PromotionRecord rich = fed(8, "Twin Wrestling", "RCH", 4);
  // Rich is size 4, two classes below the player, and holds 5,000,000, more than the 1,000,000
  // such a rival may hold and still take a gift. Poor holds 0 and accepts.
  rich.money = 5'000'000;
  PromotionRecord poor = fed(9, "Twin Wrestling", "POR", 4);
  poor.money = 0;
  promotions_ = {fed(player, "Tarnvale Wrestling", "TVW", 2), rich, poor};
  promotions_[0].money = 2'000'000;
  frmOtherFed& office = open_office();
  // List index 0 is the poor twin, id 9, as the assertion checks. The gift must follow that entry,
  // not the first record that has the same name.
  office.lstfeds.set_list_index(0);
  ASSERT_EQ(promo_rec.id, 9);
  office.cmdgivemoney.click();
  ASSERT_TRUE(forms::is_loaded<frmFedAid>());
  // An accepted approach opens the gift form without any box.
  EXPECT_TRUE(dialogs_.shown().empty());
  dialogs_.answer_next(forms::Answer::yes);
  // The slider starts at $100,000, so the player's 2,000,000 falls to 1,900,000 and the poor
  // twin's 0 rises to 100,000. The rich twin is untouched.
  forms::instance<frmFedAid>().cmddonate.click();
  const auto feds = read_file<PromotionRecord>("promos.dat");
  EXPECT_EQ(feds[0].money, 1'900'000);
  EXPECT_EQ(feds[1].money, 5'000'000);
  EXPECT_EQ(feds[2].money, 100'000);
  EXPECT_EQ(promo_rec.id, 9);
  // The selection stays on the poor twin, the third record in promos.dat.
  EXPECT_EQ(promo_pos, 3);
}

TEST_F(ReportsTest, ARefusedGiftLeavesTheRivalSelected) {
  // With money of 10 in the player's class, the rival refuses; no gift form opens and the
  // selection does not move.
  promotions_[0].money = 10;  // same class, money above 0
  frmOtherFed& office = open_office();
  dialogs_.answer_next(forms::Answer::ok);
  office.cmdgivemoney.click();
  EXPECT_FALSE(forms::is_loaded<frmFedAid>());
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].title, "Refusal!");
  EXPECT_EQ(dialogs_.shown()[0].text, "RIV turn down your offer of financial assistance.");
  EXPECT_EQ(promo_rec.id, rival);
  EXPECT_EQ(promo_pos, 1);
}

// ---- The deals -------------------------------------------------------------------------

class DealTest : public RivalOfficeTest {
 protected:
  // The player is size 1 and the rival size 6 with -1,500,000, which is at or below size 6's limit
  // of -10,000, so the buy-out talks are accepted. The rival's finance[1] costs of 200,000 and
  // 50,000 match the second cost shown below: 1,500,000 + 200,000 + 50,000 = 1,750,000.
  void SetUp() override {
    RivalOfficeTest::SetUp();
    PromotionRecord mine = fed(player, "Tarnvale Wrestling", "TVW", 1, 70);
    PromotionRecord theirs = fed(rival, "Rival Wrestling", "RIV", 6, 20);
    theirs.money = -1'500'000;
    theirs.finance[1].worker_costs = 200'000;
    theirs.finance[1].staff_costs = 50'000;
    promotions_ = {mine, theirs, fed(third, "Third Party", "TPW", 3)};
    // The rival has an owner and a referee and the player has one referee, so the deal tests can
    // tell which staff lose their employer.
    staff_ = {owner(31, "Morgan Vail", rival), basic_staff(32, "Ref Rival", staff_role::referee, rival),
              basic_staff(33, "Ref Mine", staff_role::referee, player)};
    // There is one show for each side, so a completed takeover can be checked to leave only the
    // player's.
    TvShowRecord show;
    show.version = "4";
    show.name = fixed_text("Rival Hour", 20);
    show.fed_id = rival;
    show.day = fixed_text("Monday", 9);
    TvShowRecord mine_show = show;
    mine_show.name = fixed_text("Our Hour", 20);
    mine_show.fed_id = player;
    shows_ = {show, mine_show};
    BeltRecord belt;
    belt.version = "4";
    belt.name = fixed_text("Rival Title", 30);
    belt.fed_id = rival;
    // The belt's holder and the stable's leader and members are worker ids, which the deals must
    // keep while changing the owning promotion.
    belt.holder1 = 2;
    belts_ = {belt};
    StableRecord stable;
    stable.version = "4";
    stable.name = fixed_text("Rival Crew", 25);
    stable.fed_id = rival;
    stable.leader = 2;
    stable.members[0] = 2;
    stable.members[1] = 3;
    stables_ = {stable};
  }
  // Stores goodwill to disk so the deal reads it from there. A failed ASSERT returns from this
  // helper only.
  void set_goodwill(int16_t goodwill) {
    gameinfo_rec.goodwill = goodwill;
    ASSERT_TRUE(store_game_info());
  }
  // The office on the rival, its buy-out accepted.
  frmTakeover& open_takeover() {
    // Selecting by name finds the rival in the office list. The queued OK dismisses the Accepted
    // box the buy-out click raises.
    frmOtherFed& office = open_office();
    select(office.lstfeds, "Rival Wrestling");
    dialogs_.answer_next(forms::Answer::ok);
    office.cmdbuyout.click();
    EXPECT_TRUE(forms::is_loaded<frmTakeover>());
    return forms::instance<frmTakeover>();
  }
  // Returns a reference into the fixture's workers so a test can adjust a worker before the office
  // opens. An unknown id throws.
  WrestlerRecord& the(int16_t id) {
    for (WrestlerRecord& w : workers_)
      if (w.id == id) return w;
    throw std::logic_error("no such worker");
  }
  // The same lookup, over records read back from a file.
  static const WrestlerRecord& stored(const std::vector<WrestlerRecord>& all, int16_t id) {
    for (const WrestlerRecord& w : all)
      if (w.id == id) return w;
    throw std::logic_error("no such worker");
  }
  void set_player_money(int32_t money) { promotions_[0].money = money; }
  // The s1 save-slot directory whose files are compared byte for byte.
  fs::path slot() const { return game_.path() / "s1"; }
};

// Each cost has a space where a minus sign would go. Option 1 starts chosen. The office is
// disabled while the bid is open, and Back re-enables it with the rival still selected.
TEST_F(DealTest, TheCostsReadWithASignPlace) {
  frmTakeover& deal = open_takeover();
  EXPECT_EQ(deal.caption(), "Tarnvale : Takeover Bid");
  EXPECT_EQ(deal.lbl1.caption(), "Cost : $ 1500000");
  EXPECT_EQ(deal.lbl2.caption(), "Cost : $ 1750000");
  EXPECT_TRUE(deal.opt1.value());
  EXPECT_FALSE(forms::instance<frmOtherFed>().enabled());
  deal.cmdback.click();
  EXPECT_TRUE(forms::instance<frmOtherFed>().enabled());
  EXPECT_EQ(promo_rec.id, rival);
}

TEST_F(DealTest, ADollarShortChangesNoFile) {
  // One dollar below option 1's cost of 1,500,000.
  set_player_money(1'499'999);
  frmTakeover& deal = open_takeover();
  // The snapshot lets the last check show that the refusal wrote nothing.
  const auto before = disk_faults::files_of(slot());
  dialogs_.answer_next(forms::Answer::ok);
  deal.cmddoit.click();
  EXPECT_EQ(dialogs_.shown().back().title, "Error!");
  EXPECT_EQ(dialogs_.shown().back().text, "You cannot afford the cost!");
  EXPECT_EQ(dialogs_.shown().back().icon, forms::Icon::exclamation);
  EXPECT_FALSE(forms::is_loaded<frmTakeover>());
  EXPECT_TRUE(forms::instance<frmOtherFed>().enabled());
  EXPECT_EQ(promo_rec.id, rival);
  EXPECT_EQ(disk_faults::files_of(slot()), before);
}

TEST_F(DealTest, ACompleteTakeoverMovesTheRivalsWorkersTitlesAndStablesToThePlayer) {
  // Exactly the cost of 1,500,000, which leaves the player with 0.
  set_player_money(1'500'000);
  set_goodwill(40);
  workers_ = {worker(1, "Wes Written", {rival, 0, 0}, 95, "Wri"), worker(2, "Ned Ninety", {rival, 0, 0}, 90),
              worker(3, "Fred Fifteen", {rival, 0, 0}, 15),       worker(4, "Mal Manager", {rival, 0, 0}, 95),
              worker(5, "Nora Nonwrestler", {rival, 0, 0}, 95),   worker(6, "Tom Third", {rival, third, 0}, 85),
              worker(7, "Pat Both", {player, rival, 0}, 40),       worker(8, "Otto Other", {third, 0, 0}, 40)};
  // Wes has a written contract with 24 months, every flag at -1 and morale 4; the deal must reset
  // all of them.
  WrestlerRecord& wes = the(1);
  wes.contract_months = 24;
  wes.creative_control = -1;
  wes.unsackable = -1;
  wes.turn_prepared = -1;
  wes.debuted = -1;
  wes.morale = 4;
  the(2).morale = 60;
  the(4).position[0] = card_position::manager;
  the(5).position[0] = card_position::non_wrestler;
  // Pat works for both promotions and has manager 4 in slot 1, the rival's slot.
  the(7).manager[1] = 4;
  the(7).morale = 33;
  frmTakeover& deal = open_takeover();
  dialogs_.answer_next(forms::Answer::ok);
  deal.cmddoit.click();

  // A completed deal unloads both forms and returns to the main screen.
  ASSERT_EQ(dialogs_.shown().back().title, "Done!");
  EXPECT_EQ(dialogs_.shown().back().text, "Takeover completed!");
  EXPECT_FALSE(forms::is_loaded<frmTakeover>());
  EXPECT_FALSE(forms::is_loaded<frmOtherFed>());
  EXPECT_TRUE(main_->visible());

  const auto workers = read_file<WrestlerRecord>("wrestler.dat");
  const WrestlerRecord& w1 = stored(workers, 1);
  // Wes's single rival slot becomes the player's: his contract is opened, the months and flags are
  // cleared, and morale 4 comes out as 10. Ned's 60 and Pat's 33 stay as they were.
  EXPECT_EQ(w1.employer, (std::array<int16_t, 3>{player, 0, 0}));
  EXPECT_EQ(w1.contract, "Opn");
  EXPECT_EQ(w1.contract_months, 0);
  EXPECT_EQ(w1.creative_control, 0);
  EXPECT_EQ(w1.unsackable, 0);
  EXPECT_EQ(w1.turn_prepared, 0);
  EXPECT_EQ(w1.debuted, 0);
  EXPECT_EQ(w1.morale, 10);
  EXPECT_EQ(w1.position[0], 1);  // over 95 into a Global promotion
  // Positions follow the size 1 table: Ned's 90 is not over 90 and gets 2, and Fred's 15 is not
  // over 20 and gets the fallback 6. The manager and the non-wrestler keep their positions.
  EXPECT_EQ(stored(workers, 2).position[0], 2);
  EXPECT_EQ(stored(workers, 2).morale, 60);
  EXPECT_EQ(stored(workers, 3).position[0], 6);
  EXPECT_EQ(stored(workers, 4).position[0], card_position::manager);
  EXPECT_EQ(stored(workers, 5).position[0], card_position::non_wrestler);
  const WrestlerRecord& w6 = stored(workers, 6);
  // Tom keeps the third party in slot 1; only the rival's slot changes hands.
  EXPECT_EQ(w6.employer, (std::array<int16_t, 3>{player, third, 0}));
  EXPECT_EQ(w6.position[1], 3);
  const WrestlerRecord& w7 = stored(workers, 7);
  // Pat already had the player in slot 0, so the rival's slot is emptied along with its manager
  // and split, rather than filled with the player a second time.
  EXPECT_EQ(w7.employer, (std::array<int16_t, 3>{player, 0, 0}));
  EXPECT_EQ(w7.manager[1], 0);
  EXPECT_EQ(trim(w7.split[1]), "None");
  EXPECT_EQ(w7.contract, "Opn");
  EXPECT_EQ(w7.morale, 33);
  // A worker with no tie to the rival is written back unchanged.
  EXPECT_EQ(stored(workers, 8), workers_[7]);

  const auto belts = read_file<BeltRecord>("belt.dat");
  ASSERT_EQ(belts.size(), 1u);
  // The titles and stables pass to the player with their holders and members kept.
  EXPECT_EQ(belts[0].fed_id, player);
  EXPECT_EQ(belts[0].holder1, 2);
  const auto stables = read_file<StableRecord>("stables.dat");
  ASSERT_EQ(stables.size(), 1u);
  EXPECT_EQ(stables[0].fed_id, player);
  EXPECT_EQ(stables[0].members, stables_[0].members);
  // Only the player's referee keeps an employer; the rival's owner and referee are left with 0.
  for (const StaffRecord& s : read_file<StaffRecord>("staff.dat"))
    EXPECT_EQ(s.employer, s.id == 33 ? player : 0) << trim(s.name);
  // Goodwill 40 ends at 15.
  EXPECT_EQ(read_file<GameInfoRecord>("gameinfo.dat").at(0).goodwill, 15);
  const auto feds = read_file<PromotionRecord>("promos.dat");
  // The rival's record is gone and the third party stays.
  ASSERT_EQ(feds.size(), 2u);
  EXPECT_EQ(feds[0].id, player);
  EXPECT_EQ(feds[0].money, 0);
  EXPECT_EQ(feds[1].id, third);
  const auto shows = read_file<TvShowRecord>("tv.dat");
  ASSERT_EQ(shows.size(), 1u);
  EXPECT_EQ(trim(shows[0].name), "Our Hour");
  // Every file is closed after the deal.
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(DealTest, CorporateDestructionEndsEveryContractWithTheRival) {
  // Option 2 costs 1,750,000, so 5,000,000 ends at 3,250,000.
  set_player_money(5'000'000);
  set_goodwill(30);
  workers_ = {worker(1, "Oli Open", {rival, 0, 0}, 50), worker(2, "Tia Two", {third, rival, 0}, 50),
              worker(3, "Wes Written", {rival, 0, 0}, 50, "Wri"), worker(4, "Low Morale", {rival, 0, 0}, 50)};
  the(3).contract_months = 12;
  the(4).morale = 15;
  frmTakeover& deal = open_takeover();
  // Choosing option 2 selects the corporate destruction.
  deal.opt2.set_value(true);
  dialogs_.answer_next(forms::Answer::ok);
  deal.cmddoit.click();
  ASSERT_EQ(dialogs_.shown().back().text, "Takeover completed!");

  const auto workers = read_file<WrestlerRecord>("wrestler.dat");
  const WrestlerRecord& oli = stored(workers, 1);
  // A worker employed only by the rival is left with no employer and contract "Non". Tia still
  // works for the third party, so she keeps "Opn" and only loses the rival slot. Morale comes out
  // lower: Oli ends at 30, and 15 ends at 0.
  EXPECT_EQ(oli.employer, (std::array<int16_t, 3>{0, 0, 0}));
  EXPECT_EQ(oli.contract, "Non");
  EXPECT_EQ(oli.morale, 30);
  const WrestlerRecord& tia = stored(workers, 2);
  EXPECT_EQ(tia.employer, (std::array<int16_t, 3>{third, 0, 0}));
  EXPECT_EQ(tia.contract, "Opn");
  const WrestlerRecord& wes = stored(workers, 3);
  EXPECT_EQ(wes.contract, "Non");
  EXPECT_EQ(wes.contract_months, 0);
  EXPECT_EQ(stored(workers, 4).morale, 0);
  // Goodwill 30 ends at 0.
  EXPECT_EQ(read_file<GameInfoRecord>("gameinfo.dat").at(0).goodwill, 0);
  EXPECT_EQ(read_file<PromotionRecord>("promos.dat").at(0).money, 5'000'000 - 1'750'000);
  // The closure detaches the titles and stables.
  EXPECT_EQ(read_file<BeltRecord>("belt.dat").at(0).fed_id, -1);
  EXPECT_EQ(read_file<StableRecord>("stables.dat").at(0).fed_id, -1);
  // Staff end as in the takeover: only the player's referee keeps an employer.
  for (const StaffRecord& s : read_file<StaffRecord>("staff.dat"))
    EXPECT_EQ(s.employer, s.id == 33 ? player : 0) << trim(s.name);
}

// A write that fails half-way through the deal leaves every file as it was,
// and the player is told; a fault anywhere leaves the deal whole or undone.
TEST_F(DealTest, AFailedWriteLeavesTheSlotAsItWas) {
  set_player_money(1'500'000);
  set_goodwill(40);
  workers_ = {worker(1, "Wes Written", {rival, 0, 0}, 95, "Wri"), worker(2, "Pat Both", {player, rival, 0}, 40)};
  // The slot is written first, so the start snapshot holds every file the deal touches.
  write_slot();
  keep_errors();
  // boxes collects the title of each box shown.
  AnswerOk boxes;
  const auto start = disk_faults::files_of(slot());
  // Puts the slot back to start: unloads the forms, forgets the running day, deletes files added
  // since start, rewrites every start file, removes both journal files and clears the recorded
  // errors and titles. Every run therefore begins from the same bytes.
  const auto reset = [&] {
    forms::unload_all();
    forget_running_day();
    for (const auto& [name, bytes] : disk_faults::files_of(slot()))
      if (start.count(name) == 0) fs::remove(slot() / name);
    for (const auto& [name, bytes] : start) std::ofstream(slot() / name, std::ios::binary) << bytes;
    for (const char* name : {"s1.journal", "s1.journal.new"}) fs::remove(game_.path() / name);
    player_fed_id = player;
    errors_.clear();
    boxes.titles.clear();
  };
  // Drives the whole path from the main screen. Each step returns early when an injected fault
  // kept the next form from loading.
  const auto deal = [&] {
    main_ = &forms::load<frmMainScreen>();
    main_->cmdotherfed.click();
    if (!forms::is_loaded<frmOtherFed>()) return;
    frmOtherFed& office = forms::instance<frmOtherFed>();
    // A fault while the office reads the promotions can leave the rival
    // off its list: there is no deal to make then.
    const auto names = listed(office.lstfeds);
    if (std::find(names.begin(), names.end(), "Rival Wrestling") == names.end()) return;
    select(office.lstfeds, "Rival Wrestling");
    office.cmdbuyout.click();
    // The takeover form exists only if the talks were accepted.
    if (forms::is_loaded<frmTakeover>()) forms::instance<frmTakeover>().cmddoit.click();
  };
  // One run without a fault gives the slot after the deal.
  reset();
  deal();
  const auto done = disk_faults::files_of(slot());
  // A clean run must change the slot and show just the two boxes.
  ASSERT_NE(done, start);
  ASSERT_EQ(boxes.titles, (std::vector<std::string>{"Accepted!", "Done!"}));

  // stables.dat cannot be opened, half-way through the deal: every other
  // file is as it was, nothing is reported done, and the office still
  // holds the rival.
  reset();
  // A directory in place of stables.dat makes opening that file fail after the earlier files have
  // opened.
  fs::remove(slot() / "stables.dat");
  fs::create_directory(slot() / "stables.dat");
  // The directory does not appear among the compared files, so the expected set is start without
  // stables.dat.
  auto without_stables = start;
  without_stables.erase("stables.dat");
  deal();
  EXPECT_FALSE(errors_.empty());
  EXPECT_EQ(boxes.titles, std::vector<std::string>{"Accepted!"});
  EXPECT_TRUE(forms::is_loaded<frmOtherFed>());
  EXPECT_FALSE(forms::is_loaded<frmTakeover>());
  EXPECT_EQ(promo_rec.id, rival);
  // Dropping the in-memory day state makes day_unfinished judge only what is on disk, as the next
  // start would.
  forget_running_day();
  EXPECT_FALSE(day_unfinished("s1/"));
  EXPECT_EQ(disk_faults::files_of(slot()), without_stables);
  // reset rewrites stables.dat from start, which it could not do over a directory.
  fs::remove(slot() / "stables.dat");

  // A fault at any disk call, or the program stopped there: after the next
  // start the slot is as it was before the deal or whole after it.
  disk_faults::walk(reset, deal, [&] {
    if (day_unfinished("s1/")) {
      EXPECT_TRUE(roll_back_day("s1/"));
    }
    const auto now = disk_faults::files_of(slot());
    EXPECT_TRUE(now == start || now == done) << "half a deal";
  });

  // A write of the deal refused at any disk call, the program going on: the
  // goodwill the game holds is the slot's, whether the deal was undone or
  // stands.
  const auto agreed = [&]() -> frmTakeover& {
    reset();
    main_ = &forms::load<frmMainScreen>();
    main_->cmdotherfed.click();
    select(forms::instance<frmOtherFed>().lstfeds, "Rival Wrestling");
    forms::instance<frmOtherFed>().cmdbuyout.click();
    return forms::instance<frmTakeover>();
  };
  frmTakeover& first = agreed();
  // One clean deal counts its disk calls, which bounds the loop below.
  const long before = disk_counts().operations;
  first.cmddoit.click();
  const long calls = disk_counts().operations - before;
  for (long at = 1; at <= calls; ++at) {
    SCOPED_TRACE("failing at disk call " + std::to_string(at) + " of " + std::to_string(calls));
    frmTakeover& buy_out = agreed();
    // Unlike the walk, the call fails with EIO and the program carries on.
    inject_disk_fault({.at = at, .error = EIO, .stop = false});
    buy_out.cmddoit.click();
    clear_disk_fault();
    // Whether the deal was undone or stands, the goodwill held in memory must match gameinfo.dat.
    EXPECT_EQ(gameinfo_rec.goodwill, read_file<GameInfoRecord>("gameinfo.dat").at(0).goodwill);
  }
  // Leaves the slot as it began.
  reset();
}

// ---- The gift ---------------------------------------------------------------------------

class GiftTest : public RivalOfficeTest {
 protected:
  void SetUp() override {
    RivalOfficeTest::SetUp();
    // The rival is size 5, three classes below the player, and in debt, so it takes a gift. Listed
    // first, it is the promotion the office opens on, at position 1.
    promotions_ = {fed(rival, "Rival Wrestling", "RIV", 5, 20), fed(player, "Tarnvale Wrestling", "TVW", 2, 60)};
    promotions_[0].money = -20'000;
  }
  frmFedAid& open_gift() {
    frmOtherFed& office = open_office();
    office.cmdgivemoney.click();
    // A refusal would leave no form to return.
    EXPECT_TRUE(forms::is_loaded<frmFedAid>());
    return forms::instance<frmFedAid>();
  }
};

// The slider counts in units of $10,000, from 10 ($100,000) to 100 ($1,000,000), and the caption
// shows commas. The office is disabled while the form is open.
TEST_F(GiftTest, TheAmountRunsFromAHundredThousandToAMillion) {
  frmFedAid& gift = open_gift();
  EXPECT_EQ(gift.caption(), "Tarnvale : Give Money");
  EXPECT_FALSE(forms::instance<frmOtherFed>().enabled());
  EXPECT_EQ(gift.hsamount.value(), 10);
  EXPECT_EQ(gift.hsamount.min(), 10);
  EXPECT_EQ(gift.hsamount.max(), 100);
  EXPECT_EQ(gift.txtamount.caption(), "$100,000");
  gift.hsamount.set_value(25);
  EXPECT_EQ(gift.txtamount.caption(), "$250,000");
  gift.hsamount.set_value(99);
  EXPECT_EQ(gift.txtamount.caption(), "$990,000");
  gift.hsamount.set_value(100);
  EXPECT_EQ(gift.txtamount.caption(), "$1,000,000");
  gift.cmdback.click();
  EXPECT_TRUE(forms::instance<frmOtherFed>().enabled());
}

TEST_F(GiftTest, AGiftOfExactlyThePlayersMoneyMovesItAndRaisesGoodwillToAtMost100) {
  // $250,000 raises goodwill by 25, as far as 100.
  struct Case {
    int16_t before, after;
  };
  // The player holds exactly the gift, so afterwards holds 0. The rival goes from -20,000 to
  // 230,000. Goodwill 74 + 25 gives 99, just under the cap, and 75 reaches 100 exactly.
  promotions_[1].money = 250'000;
  for (const Case& c : {Case{95, 100}, Case{75, 100}, Case{74, 99}, Case{40, 65}}) {
    SCOPED_TRACE(c.before);
    // Each case opens fresh forms.
    forms::unload_all();
    gameinfo_rec.goodwill = c.before;
    ASSERT_TRUE(store_game_info());
    frmFedAid& gift = open_gift();
    gift.hsamount.set_value(25);
    const std::size_t boxes = dialogs_.shown().size();
    dialogs_.answer_next(forms::Answer::yes);
    gift.cmddonate.click();
    ASSERT_EQ(dialogs_.shown().size(), boxes + 1);
    EXPECT_EQ(dialogs_.shown().back().title, "Are you sure?");
    // The confirmation shows the amount without commas, unlike the slider caption.
    EXPECT_EQ(dialogs_.shown().back().text, "Give $250000 away?");
    EXPECT_FALSE(forms::is_loaded<frmFedAid>());
    EXPECT_TRUE(forms::instance<frmOtherFed>().enabled());
    const auto feds = read_file<PromotionRecord>("promos.dat");
    EXPECT_EQ(feds[1].money, 0);
    EXPECT_EQ(feds[0].money, 230'000);
    EXPECT_EQ(read_file<GameInfoRecord>("gameinfo.dat").at(0).goodwill, c.after);
    EXPECT_EQ(promo_rec.id, rival);
    // The selected record in memory carries the new money as well as the file.
    EXPECT_EQ(promo_rec.money, 230'000);
    EXPECT_EQ(promo_pos, 1);
  }
}

TEST_F(GiftTest, ADollarShortOrANoChangesNothing) {
  // One dollar below the $250,000 chosen next.
  promotions_[1].money = 249'999;
  frmFedAid& gift = open_gift();
  const auto before = disk_faults::files_of(game_.path() / "s1");
  gift.hsamount.set_value(25);
  // The OK dismisses the money box; the form stays open for another amount.
  dialogs_.answer_next(forms::Answer::ok);
  gift.cmddonate.click();
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].title, "Money Problems!");
  EXPECT_EQ(dialogs_.shown()[0].text, "You cannot afford to give this amount away!");
  EXPECT_TRUE(forms::is_loaded<frmFedAid>());
  EXPECT_EQ(promo_rec.id, rival);
  EXPECT_EQ(promo_pos, 1);
  // $100,000 is affordable, so the click reaches the confirmation, and answering No keeps the form
  // open.
  gift.hsamount.set_value(10);
  dialogs_.answer_next(forms::Answer::no);
  gift.cmddonate.click();
  EXPECT_EQ(dialogs_.shown().back().text, "Give $100000 away?");
  EXPECT_TRUE(forms::is_loaded<frmFedAid>());
  EXPECT_EQ(promo_rec.id, rival);
  // Neither the refusal nor the No wrote anything.
  EXPECT_EQ(disk_faults::files_of(game_.path() / "s1"), before);
}

}  // namespace
}  // namespace test_rival_deals
