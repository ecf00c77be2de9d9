// The business office and its product dialogs: the figures it shows, Back
// storing the pictures and split names, the risk slider, the production
// price table and its buttons, and the advertising and merchandising levels.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "business/frmFed.h"
#include "business/frmFedMerch.h"
#include "business/frmFedProd.h"
#include "business/frmFedValue.h"
#include "games/frmFedLogo.h"
#include "games/frmNetBanner.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "mainscreen/frmMainScreen.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/shipped_folder.h"

namespace test_business_office {
using namespace core;

namespace {

// Ids of the player's promotion and of the one rival; the rival is stored first, so the player's
// record is at index 1.
constexpr int16_t player = 4;
constexpr int16_t rival = 7;

class BusinessOfficeTest : public SaveSlotTest {
 protected:
  // Three owners are stored: one of the rival and two of the player's promotion, so the owner
  // shown must be chosen among several.
  void SetUp() override {
    make_slot();
    game_.make_standard();
    name_the_days();
    name_the_months();
    new_game_info(player, make_date(2003, 7, 1));
    ASSERT_TRUE(store_game_info());
    game_date = make_date(2003, 7, 1);
    player_fed_id = player;
    PromotionRecord mine = basic_promotion(player, "Tarnvale Wrestling", "TVW");
    mine.size = 2;
    mine.base = 2;
    mine.money = 1'500'000;
    mine.image = 55;
    mine.production = 50;
    mine.risk = 30;
    mine.advertising = 20;
    mine.merchandising = 50;
    mine.logo = fixed_text("tvw.jpg", 20);
    mine.banner = fixed_text("tvwnet.jpg", 20);
    mine.status_history = {-1, -1, -1, -1, -1};
    mine.split_name = {fixed_text("Ember", 10), fixed_text("None", 10), fixed_text("None", 10), fixed_text("None", 10)};
    promotions_ = {basic_promotion(rival, "Rival Wrestling", "RIV"), mine};
    staff_ = {basic_staff(80, "Rex Rival", staff_role::owner, rival),
              basic_staff(81, "Old Boss", staff_role::owner, player),
              basic_staff(82, "Vera Holt", staff_role::owner, player)};
  }
  // Unloading, closing files and resetting globals lets every test start from the state that SetUp
  // builds.
  void TearDown() override {
    forms::unload_all();
    close_all_files();
    reset_globals();
  }

  // Tests change this record before calling open_office, which writes promotions_ at that moment.
  PromotionRecord& mine() { return promotions_[1]; }

  // Writes the fixture's files, then opens the office through the main screen's promotion button,
  // the way the player does.
  frmFed& open_office() {
    write_file("promos.dat", promotions_);
    write_file("staff.dat", staff_);
    main_ = &forms::load<frmMainScreen>();
    main_->cmdfed.click();
    EXPECT_TRUE(forms::is_loaded<frmFed>());
    return forms::instance<frmFed>();
  }

  // Reads the player's record back from the file, which is how tests check what a click really
  // stored.
  PromotionRecord stored() const { return read_file<PromotionRecord>("promos.dat").at(1); }

  std::vector<PromotionRecord> promotions_;
  std::vector<StaffRecord> staff_;
  ScriptedDialogs dialogs_;
  frmMainScreen* main_ = nullptr;
};

// ---- The office -------------------------------------------------------------------

// Every window the office opens gives the top of the stack and the focus back
// to the office when it closes (Sponsors' Back shows the main screen again on
// its way, under the office).
TEST_F(BusinessOfficeTest, AWindowTheOfficeOpenedGivesTheOfficeBackOnTopWhenItCloses) {
  // Each of the four windows is opened and closed in turn, and every time the office must come
  // back visible, enabled and active.
  frmFed& office = open_office();
  EXPECT_EQ(forms::active_form(), &office);
  for (forms::CommandButton* button : {&office.cmdsponsors, &office.cmdcamp, &office.cmddev, &office.cmdname}) {
    SCOPED_TRACE(button->caption());
    button->click();
    forms::Form* opened = forms::active_form();
    ASSERT_NE(opened, nullptr);
    ASSERT_NE(opened, &office);
    EXPECT_TRUE(opened->visible());
    EXPECT_EQ(opened->opened_by(), &office);
    opened->close_window();
    EXPECT_TRUE(office.visible());
    EXPECT_TRUE(office.enabled());
    EXPECT_EQ(forms::active_form(), &office);
  }
}

TEST_F(BusinessOfficeTest, OpensFromThePromotionButtonFilledFromTheFile) {
  frmFed& office = open_office();
  EXPECT_TRUE(office.visible());
  EXPECT_FALSE(main_->visible());
  EXPECT_EQ(office.caption(), "Tarnvale : TVW Business");
  EXPECT_EQ(office.lbltitle.caption(), "Tarnvale Wrestling Business");
  EXPECT_EQ(office.txtmoney.caption(), "$1500000");
  // Percentages are shown with a leading blank on opening.
  EXPECT_EQ(office.txtimage.caption(), " 55%");
  EXPECT_EQ(office.txtprod.caption(), " 50%");
  EXPECT_EQ(office.txtrisk.caption(), " 30%");
  EXPECT_EQ(office.txtsize.caption(), "National");
  EXPECT_EQ(office.txtbase.caption(), "Canada");
  EXPECT_EQ(office.txtlogo.caption(), "tvw.jpg");
  EXPECT_EQ(office.txtnet.caption(), "tvwnet.jpg");
  EXPECT_EQ(office.txtperformance.caption(), "? ? ? ? ? ");
  EXPECT_EQ(office.txtowner.caption(), "Vera Holt") << "the last owner record in the file";
  EXPECT_TRUE(office.cmdapproval.enabled());
  // The monthly figure is the level cost times 1000. Merchandising is 50 × 20 = 1000, shown as
  // $1000000, and advertising is 20 × 10 = 200, shown as $200000.
  EXPECT_EQ(office.txtmerch.caption(), " 50% \\ $1000000 p.m");
  EXPECT_EQ(office.txtadv.caption(), " 20% \\ $200000 p.m");
  EXPECT_EQ(office.txtsplit1.text(), "Ember");
  EXPECT_EQ(office.txtsplit2.text(), "None");

  office.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmFed>());
  EXPECT_TRUE(main_->visible());
}

TEST_F(BusinessOfficeTest, NegativeMoneySmallImageUnknownSizeAndCountry) {
  mine().money = -20'000;
  mine().image = 7;
  mine().size = 9;
  mine().base = 4;
  frmFed& office = open_office();
  EXPECT_EQ(office.txtmoney.caption(), "$-20000");
  EXPECT_EQ(office.txtimage.caption(), " 7%");
  EXPECT_EQ(office.txtsize.caption(), "");
  EXPECT_EQ(office.txtbase.caption(), "???") << "a country outside 1 to 3 leaves the label";
}

TEST_F(BusinessOfficeTest, SizeNamesAndCountries) {
  const std::array<const char*, 6> sizes{"Global", "National", "Cult", "Regional", "Small", "Backyard"};
  const std::array<const char*, 3> countries{"America", "Canada", "Mexico"};
  for (int16_t s = 1; s <= 6; ++s) {
    mine().size = s;
    // The base cycles through 1, 2, 3, 1, 2, 3, so all six sizes and all three countries are
    // covered in six loops.
    mine().base = static_cast<int16_t>((s - 1) % 3 + 1);
    frmFed& office = open_office();
    EXPECT_EQ(office.txtsize.caption(), sizes[static_cast<std::size_t>(s - 1)]);
    EXPECT_EQ(office.txtbase.caption(), countries[static_cast<std::size_t>((s - 1) % 3)]);
    forms::unload_all();
  }
}

TEST_F(BusinessOfficeTest, PerformanceMarksRunFromTheOldestChange) {
  struct Case {
    std::array<int16_t, 5> history;
    int16_t current;
    const char* marks;
  };
  // One mark per step from history[4] to history[0] and then to the current value. A rise is O, a
  // fall is X and no change is -. The mark is ? when the older value is -1, while a newer -1
  // counts as a fall: in the last case 300 to -1 gives X.
  for (const Case& c : {
           Case{{550, 550, 560, 540, 540}, 545, "- O X - X "},
           Case{{-1, -1, -1, -1, -1}, 500, "? ? ? ? ? "},
           Case{{410, 400, -1, -1, -1}, 410, "? ? ? O - "},
           Case{{400, -1, 300, 200, 100}, 300, "O O X ? X "},
       }) {
    EXPECT_EQ(frmFed::performance_marks(c.history, c.current), c.marks);
  }
  // The current standing of a National promotion of image 55 is 455.
  mine().status_history = {455, 460, -1, -1, -1};
  EXPECT_EQ(open_office().txtperformance.caption(), "? ? ? X - ");
}

TEST_F(BusinessOfficeTest, AnOfficeWithoutOwnerCannotTalkToHim) {
  // Of the player's staff, only a role-2 member remains, so no owner is found.
  staff_ = {basic_staff(80, "Rex Rival", staff_role::owner, rival), basic_staff(83, "Not Owner", 2, player)};
  frmFed& office = open_office();
  EXPECT_EQ(office.txtowner.caption(), "Unknown");
  EXPECT_FALSE(office.cmdapproval.enabled());
}

TEST_F(BusinessOfficeTest, AfterABreakawayThePlayerIsTheOwner) {
  // After a breakaway the owner shown is the player, and he cannot be asked for approval.
  GameInfoRecord& info = new_game_info(player, make_date(2003, 7, 1));
  info.breakaway_done = flag_true;
  info.player_name = fixed_text("Sam Player", 25);
  ASSERT_TRUE(store_game_info());
  frmFed& office = open_office();
  EXPECT_EQ(office.txtowner.caption(), "Sam Player");
  EXPECT_FALSE(office.cmdapproval.enabled());
}

TEST_F(BusinessOfficeTest, BackStoresSplitNamesAndPicturesFromTheScreen) {
  frmFed& office = open_office();
  // "  nOnE " is trimmed and stored as "None", and an empty box becomes "None". "Seventeen
  // Letters" is cut to the 10-character field, giving "Seventeen " with its trailing blank.
  office.txtsplit1.set_text("  nOnE ");
  office.txtsplit2.set_text("");
  office.txtsplit3.set_text("Seventeen Letters");
  office.txtsplit4.set_text(" Smackers ");
  office.txtlogo.set_caption("newlogo.jpg");
  office.txtnet.set_caption("None");
  office.cmdback.click();
  const PromotionRecord fed = stored();
  EXPECT_EQ(trim(fed.split_name[0]), "None");
  EXPECT_EQ(trim(fed.split_name[1]), "None");
  EXPECT_EQ(fed.split_name[2], "Seventeen ");
  EXPECT_EQ(trim(fed.split_name[3]), "Smackers");
  EXPECT_EQ(trim(fed.logo), "newlogo.jpg");
  EXPECT_EQ(trim(fed.banner), "None");
  // Only the player's record changes; the rival's split names stay as they were.
  EXPECT_EQ(read_file<PromotionRecord>("promos.dat").at(0).split_name, promotions_[0].split_name);
}

TEST_F(BusinessOfficeTest, BackKeepsARiskChangeMadeMeanwhile) {
  frmFed& office = open_office();
  office.txtlogo.set_caption("newlogo.jpg");
  // The risk dialog stores 65 while the office is open. Back then stores the new logo and still
  // keeps 65.
  office.cmdrisk.click();
  frmFedValue& risk = forms::instance<frmFedValue>();
  risk.hsvalue.set_value(65);
  risk.cmdchange.click();
  office.cmdback.click();
  EXPECT_EQ(stored().risk, 65);
  EXPECT_EQ(trim(stored().logo), "newlogo.jpg");
}

TEST_F(BusinessOfficeTest, ThePickersWriteTheirChoiceIntoTheLabelsAndBackStoresIt) {
  frmFed& office = open_office();
  office.txtlogo.set_caption("chosen.jpg");
  // Opening a picker disables the office until the picker closes.
  office.cmdlogo.click();
  ASSERT_TRUE(forms::is_loaded<frmFedLogo>());
  EXPECT_FALSE(office.enabled());
  forms::instance<frmFedLogo>().cmdback.click();
  EXPECT_TRUE(office.enabled());
  EXPECT_EQ(office.txtlogo.caption(), "chosen.jpg") << "the picker starts from the screen's choice";
  office.cmdnet.click();
  forms::instance<frmNetBanner>().cmdno.click();
  EXPECT_TRUE(office.enabled());
  EXPECT_EQ(office.txtnet.caption(), "None");
  // A picker changes only the label, and the file is written by Back.
  EXPECT_EQ(trim(stored().banner), "tvwnet.jpg") << "stored only by Back";
  office.cmdback.click();
  EXPECT_EQ(trim(stored().banner), "None");
  EXPECT_EQ(trim(stored().logo), "chosen.jpg");
}

// ---- Risk ----------------------------------------------------------------------------

TEST_F(BusinessOfficeTest, TheRiskSliderStoresANewLevelOnly) {
  frmFed& office = open_office();
  office.cmdrisk.click();
  ASSERT_TRUE(forms::is_loaded<frmFedValue>());
  frmFedValue& risk = forms::instance<frmFedValue>();
  EXPECT_FALSE(office.enabled());
  EXPECT_EQ(risk.caption(), "Tarnvale : Change Risk Level");
  // The slider starts at the stored level. Change is enabled only while the value differs from
  // that start.
  EXPECT_EQ(risk.hsvalue.value(), 30);
  EXPECT_EQ(risk.txtvalue.caption(), " 30");
  EXPECT_FALSE(risk.cmdchange.enabled());
  risk.hsvalue.set_value(31);
  EXPECT_TRUE(risk.cmdchange.enabled());
  risk.hsvalue.set_value(30);
  EXPECT_FALSE(risk.cmdchange.enabled()) << "back at the start, nothing to change";
  risk.hsvalue.set_value(0);
  EXPECT_EQ(risk.txtvalue.caption(), " 0");
  risk.cmdchange.click();
  EXPECT_FALSE(forms::is_loaded<frmFedValue>());
  EXPECT_TRUE(office.enabled());
  EXPECT_EQ(stored().risk, 0);
  // After a change the office shows the risk without the leading blank that it had on opening.
  EXPECT_EQ(office.txtrisk.caption(), "0%");
}

// ---- Production ------------------------------------------------------------------------

TEST_F(BusinessOfficeTest, ThePriceTableAtEveryTierBoundary) {
  struct Tier {
    int16_t low, high;
    std::array<int32_t, 3> prices;
    std::array<const char*, 3> captions;
  };
  // Each tier from 0–10 up to 91–100 has one price for 1%, 5% and 10%. Both ends of every tier are
  // tried, and the captions use thousands separators.
  const Tier tiers[] = {
      {0, 10, {140, 525, 1'000}, {"$140", "$525", "$1,000"}},
      {11, 20, {1'000, 4'000, 7'500}, {"$1,000", "$4,000", "$7,500"}},
      {21, 30, {1'500, 7'000, 12'500}, {"$1,500", "$7,000", "$12,500"}},
      {31, 40, {2'800, 13'000, 25'000}, {"$2,800", "$13,000", "$25,000"}},
      {41, 50, {8'000, 40'000, 75'000}, {"$8,000", "$40,000", "$75,000"}},
      {51, 60, {15'000, 60'000, 100'000}, {"$15,000", "$60,000", "$100,000"}},
      {61, 70, {28'000, 130'000, 250'000}, {"$28,000", "$130,000", "$250,000"}},
      {71, 80, {70'000, 280'000, 500'000}, {"$70,000", "$280,000", "$500,000"}},
      {81, 90, {90'000, 400'000, 750'000}, {"$90,000", "$400,000", "$750,000"}},
      {91, 100, {110'000, 520'000, 1'000'000}, {"$110,000", "$520,000", "$1,000,000"}},
  };
  open_office();
  frmFedProd& prod = forms::load<frmFedProd>();
  for (const Tier& t : tiers) {
    for (int16_t level : {t.low, t.high}) {
      EXPECT_EQ(frmFedProd::raise_prices(level), t.prices) << level;
      prod.show_production_costs(level);
      EXPECT_EQ(prod.cmdone.caption(), std::string("Raise by 1% : Cost ") + t.captions[0]) << level;
      EXPECT_EQ(prod.cmdfive.caption(), std::string("Raise by 5% : Cost ") + t.captions[1]) << level;
      EXPECT_EQ(prod.cmdten.caption(), std::string("Raise by 10% : Cost ") + t.captions[2]) << level;
    }
  }
}

TEST_F(BusinessOfficeTest, ButtonsThatWouldLeaveZeroToHundredAreOff) {
  struct Case {
    int16_t level;
    bool one, five, ten, lower;
  };
  // A raise is off when it would pass 100: 91 + 10, 96 + 5 and 100 + 1 each do. Lower is off when
  // level − 5 would go below 0, as at 4.
  for (const Case& c : {Case{4, true, true, true, false}, Case{5, true, true, true, true},
                        Case{90, true, true, true, true}, Case{91, true, true, false, true},
                        Case{95, true, true, false, true}, Case{96, true, false, false, true},
                        Case{99, true, false, false, true}, Case{100, false, false, false, true}}) {
    mine().production = c.level;
    open_office().cmdprod.click();
    frmFedProd& prod = forms::instance<frmFedProd>();
    EXPECT_EQ(prod.txtcurrent.caption(), std::to_string(c.level) + "%");
    EXPECT_EQ(prod.cmdone.enabled(), c.one) << c.level;
    EXPECT_EQ(prod.cmdfive.enabled(), c.five) << c.level;
    EXPECT_EQ(prod.cmdten.enabled(), c.ten) << c.level;
    EXPECT_EQ(prod.cmdlower.enabled(), c.lower) << c.level;
    forms::unload_all();
  }
}

TEST_F(BusinessOfficeTest, ARaiseCostsTheTierPriceAndClosesTheDialog) {
  // Level 50 is in the 41–50 tier, so 10% costs exactly 75,000. Having exactly the price is
  // enough, and it leaves 0 after paying.
  mine().money = 75'000;  // exactly the price
  frmFed& office = open_office();
  office.cmdprod.click();
  dialogs_.answer_next(forms::Answer::yes);
  forms::instance<frmFedProd>().cmdten.click();
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].text, "Pay $75000 for a 10% increase?");
  EXPECT_EQ(dialogs_.shown()[0].title, "Pay?");
  EXPECT_FALSE(forms::is_loaded<frmFedProd>());
  EXPECT_TRUE(office.enabled());
  EXPECT_EQ(stored().production, 60);
  EXPECT_EQ(stored().money, 0);
  EXPECT_EQ(office.txtmoney.caption(), "$0");
  EXPECT_EQ(office.txtprod.caption(), "60%");
}

TEST_F(BusinessOfficeTest, ARaiseTooDearOrDeclinedChangesNothing) {
  // 1% at level 50 costs 8,000, one more than the money held.
  mine().money = 7'999;
  mine().production = 50;
  frmFed& office = open_office();
  office.cmdprod.click();
  frmFedProd& prod = forms::instance<frmFedProd>();
  dialogs_.answer_next(forms::Answer::ok);
  prod.cmdone.click();
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].text, "You cannot afford this!");
  EXPECT_EQ(dialogs_.shown()[0].title, "Finance Report");
  dialogs_.answer_next(forms::Answer::no);
  // The file is rewritten with 8,000 while the dialog stays open, and the next click is priced
  // against the new sum.
  mine().money = 8'000;
  write_file("promos.dat", promotions_);
  prod.cmdone.click();
  EXPECT_EQ(dialogs_.shown().back().text, "Pay $8000 for a 1% increase?");
  EXPECT_TRUE(forms::is_loaded<frmFedProd>());
  EXPECT_EQ(stored().production, 50);
  EXPECT_EQ(stored().money, 8'000);
}

TEST_F(BusinessOfficeTest, LoweringKeepsTheDialogOpen) {
  // Lowering is free: 7 − 5 leaves 2, and the money stays at 1,500,000.
  mine().production = 7;
  frmFed& office = open_office();
  office.cmdprod.click();
  frmFedProd& prod = forms::instance<frmFedProd>();
  // No changes nothing.
  const std::string office_shows = office.txtprod.caption();
  dialogs_.answer_next(forms::Answer::no);
  prod.cmdlower.click();
  EXPECT_EQ(dialogs_.shown().back().text, "Reduce by 5%?");
  EXPECT_EQ(dialogs_.shown().back().title, "Pay?");
  EXPECT_EQ(stored(), promotions_[1]);
  EXPECT_EQ(prod.txtcurrent.caption(), "7%");
  EXPECT_EQ(office.txtprod.caption(), office_shows);
  EXPECT_TRUE(prod.cmdlower.enabled());
  dialogs_.answer_next(forms::Answer::yes);
  prod.cmdlower.click();
  EXPECT_EQ(dialogs_.shown().back().text, "Reduce by 5%?");
  EXPECT_TRUE(forms::is_loaded<frmFedProd>());
  EXPECT_EQ(stored().production, 2);
  EXPECT_EQ(prod.txtcurrent.caption(), "2%");
  EXPECT_EQ(office.txtprod.caption(), "2%");
  // At 2, another 5% would go below 0, so Lower turns off.
  EXPECT_FALSE(prod.cmdlower.enabled());
  EXPECT_EQ(stored().money, 1'500'000);
}

// Lowering shows the new tier's prices but never turns a raise back on.
TEST_F(BusinessOfficeTest, LoweringFromTheTopLeavesTheRaisesOff) {
  mine().production = 100;
  open_office().cmdprod.click();
  frmFedProd& prod = forms::instance<frmFedProd>();
  dialogs_.answer_next(forms::Answer::yes);
  prod.cmdlower.click();
  EXPECT_EQ(stored().production, 95);
  EXPECT_EQ(prod.txtcurrent.caption(), "95%");
  // 95 falls in the top tier, so its prices are shown, yet all three raises stay off.
  EXPECT_EQ(prod.cmdone.caption(), "Raise by 1% : Cost $110,000");
  EXPECT_FALSE(prod.cmdone.enabled());
  EXPECT_FALSE(prod.cmdfive.enabled());
  EXPECT_FALSE(prod.cmdten.enabled());
  EXPECT_TRUE(prod.cmdlower.enabled());
}

// ---- Levels ----------------------------------------------------------------------------

TEST_F(BusinessOfficeTest, LevelCosts) {
  for (int16_t level : {0, 1, 50, 100}) {
    // Merchandising costs 20 per level and advertising 10 per level.
    EXPECT_EQ(frmFedMerch::merch_cost(level), level * 20);
    EXPECT_EQ(frmFedMerch::adv_cost(level), level * 10);
  }
  mine().advertising = 0;
  EXPECT_EQ(open_office().txtadv.caption(), " 0% \\ $0 p.m");
}

TEST_F(BusinessOfficeTest, TheLevelDialogsOpenOnTheFirstOfAMonthOnly) {
  new_game_info(player, make_date(2003, 7, 2));
  ASSERT_TRUE(store_game_info());
  frmFed& office = open_office();
  ASSERT_EQ(game_date, make_date(2003, 7, 2));
  // On 2 July both level buttons are refused with a Sorry message, and no dialog opens.
  dialogs_.answer_next(forms::Answer::ok).answer_next(forms::Answer::ok);
  office.cmdadv.click();
  office.cmdmerch.click();
  EXPECT_FALSE(forms::is_loaded<frmFedMerch>());
  ASSERT_EQ(dialogs_.shown().size(), 2u);
  EXPECT_EQ(dialogs_.shown()[0].text,
            "Sorry, you can only alter your advertising level on the first day of each month.");
  EXPECT_EQ(dialogs_.shown()[1].text,
            "Sorry, you can only alter your merchandising level on the first day of each month.");
  EXPECT_EQ(dialogs_.shown()[1].title, "Sorry");
  // The merch flag is left set by the refused merchandising click. The advertising click on 1
  // August clears it.
  EXPECT_TRUE(office.merch);

  // The date is changed without reopening the office, so the day is checked anew at each click.
  game_date = make_date(2003, 8, 1);
  office.cmdadv.click();
  EXPECT_EQ(dialogs_.shown().size(), 2u);
  EXPECT_TRUE(forms::is_loaded<frmFedMerch>());
  EXPECT_FALSE(office.merch);
}

TEST_F(BusinessOfficeTest, MerchandisingLevelStoredAndShownWithoutLeadingBlank) {
  mine().merchandising = 40;
  frmFed& office = open_office();
  office.cmdmerch.click();
  frmFedMerch& level = forms::instance<frmFedMerch>();
  EXPECT_EQ(level.caption(), "Tarnvale : Merchandising");
  EXPECT_EQ(level.lbltitle.caption(), "Merchandising");
  EXPECT_EQ(level.hscurrent.value(), 40);
  EXPECT_EQ(level.txtcurrent.caption(), " 40");
  // The cost shown is 40 × 20 × 1000 = $800000.
  EXPECT_EQ(level.txtcost.caption(), "$800000");
  EXPECT_FALSE(level.cmdchange.enabled());
  level.hscurrent.set_value(0);
  EXPECT_EQ(level.txtcost.caption(), "$0");
  EXPECT_TRUE(level.cmdchange.enabled());
  level.cmdchange.click();
  EXPECT_FALSE(forms::is_loaded<frmFedMerch>());
  // After a change the office shows the level without a leading blank.
  EXPECT_EQ(office.txtmerch.caption(), "0% \\ $0 p.m");
  EXPECT_EQ(stored().merchandising, 0);
  EXPECT_EQ(stored().advertising, 20) << "the other level stays";
}

TEST_F(BusinessOfficeTest, AdvertisingLevelHundred) {
  frmFed& office = open_office();
  office.cmdadv.click();
  frmFedMerch& level = forms::instance<frmFedMerch>();
  EXPECT_EQ(level.caption(), "Tarnvale : Advertising");
  level.hscurrent.set_value(100);
  // 100 × 10 × 1000 gives $1000000.
  EXPECT_EQ(level.txtcost.caption(), "$1000000");
  level.cmdchange.click();
  EXPECT_EQ(office.txtadv.caption(), "100% \\ $1000000 p.m");
  EXPECT_EQ(stored().advertising, 100);
  EXPECT_EQ(stored().merchandising, 50);
}

// ---- The look --------------------------------------------------------------------------

TEST_F(BusinessOfficeTest, PicturesOfTheOffice) {
  // The office and its two dialogs are saved as pictures into the skinned picture folder, with
  // graphical buttons and the default skin.
  const std::filesystem::path pictures = skinned_picture_folder(game_.path());
  graphical_buttons = flag_true;
  use_default_skin();
  mine().status_history = {455, 460, 470, 470, 440};
  frmFed& office = open_office();
  EXPECT_TRUE(office.save_picture((pictures / "frmFed.png").string()));
  office.cmdprod.click();
  EXPECT_TRUE(forms::instance<frmFedProd>().save_picture((pictures / "frmFedProd.png").string()));
  forms::unload<frmFedProd>();
  office.cmdmerch.click();
  EXPECT_TRUE(forms::instance<frmFedMerch>().save_picture((pictures / "frmFedMerch.png").string()));
}

}  // namespace
}  // namespace test_business_office
