// The business office's owner and name: the owner's speech (size and image,
// money, the trends of both and the grade of the player's work) with his
// picture, and renaming the promotion, shown at once on the office and the
// main screen, with the names it must refuse.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "business/frmApproval.h"
#include "business/frmFed.h"
#include "business/frmFedName.h"
#include "core/day_transaction.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "mainscreen/frmMainScreen.h"
#include "tests/support/disk_faults.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"

namespace test_owner_and_name {
using namespace core;

namespace {

// Tests two screens reached from the player's business office: the owner's speech with his
// picture, and the renaming of the promotion. SetUp builds a save slot with a rival record first
// and the player's record second, plus three owners. Each helper writes the current in-memory
// vectors to promos.dat and staff.dat, loads the main screen and clicks through to the office and
// then to the sub-screen. The office is disabled while that sub-screen is open. Tests then read
// the screen texts, the approval score and the records stored back on disk. TearDown unloads every
// form, closes files and resets globals so that no case leaks into the next.
constexpr int16_t player = 4;
constexpr int16_t rival = 7;
// Every month is -1. The trend test below shows a -1 ends a run, so these histories give no trend
// at all.
constexpr std::array<int16_t, 5> no_status{-1, -1, -1, -1, -1};
constexpr std::array<int32_t, 5> no_money{-1, -1, -1, -1, -1};

class OwnerAndNameTest : public SaveSlotTest {
 protected:
  // Game info must be stored before the globals are set: the renaming test compares gameinfo.dat
  // with gameinfo_rec and expects the save to match it.
  void SetUp() override {
    make_slot();
    game_.make_standard();
    name_the_days();
    name_the_months();
    new_game_info(player, make_date(2003, 7, 14));
    ASSERT_TRUE(store_game_info());
    game_date = make_date(2003, 7, 14);
    player_fed_id = player;
    PromotionRecord mine = basic_promotion(player, "Tarnvale Wrestling", "TVW");
    mine.size = 2;
    mine.image = 55;
    mine.money = 1'500'000;
    mine.status_history = no_status;
    mine.money_history = no_money;
    // The rival comes first, so the player's promotion sits at index 1, which is where mine() and
    // stored() look.
    promotions_ = {basic_promotion(rival, "Rival Wrestling", "RIV"), mine};
    // Vera Holt is listed before Later Owner, and both own the player's promotion. The screen
    // naming Vera shows that the first match in file order wins. Her picture "None" hides the
    // image.
    StaffRecord boss = basic_staff(81, "Vera Holt", staff_role::owner, player);
    boss.picture = fixed_text("None", 20);
    staff_ = {basic_staff(80, "Rex Rival", staff_role::owner, rival), boss,
              basic_staff(82, "Later Owner", staff_role::owner, player)};
  }
  void TearDown() override {
    forms::unload_all();
    close_all_files();
    reset_globals();
  }

  // Only the in-memory copy. It reaches disk when open_office writes the vectors, so a case must
  // change it before opening a screen.
  PromotionRecord& mine() { return promotions_[1]; }
  // Reads back what is on disk for the player's promotion, to compare with mine() or an expected
  // record.
  PromotionRecord stored() const { return read_file<PromotionRecord>("promos.dat").at(1); }

  // The vectors are rewritten on every call, so each loop iteration starts from the case's own
  // data rather than from what the previous screen stored.
  frmFed& open_office() {
    write_file("promos.dat", promotions_);
    write_file("staff.dat", staff_);
    main_ = &forms::load<frmMainScreen>();
    main_->cmdfed.click();
    EXPECT_TRUE(forms::is_loaded<frmFed>());
    return forms::instance<frmFed>();
  }

  // The office must be disabled while the owner screen is open. Back on that screen enables it
  // again.
  frmApproval& talk_to_owner() {
    frmFed& office = open_office();
    office.cmdapproval.click();
    EXPECT_TRUE(forms::is_loaded<frmApproval>());
    EXPECT_FALSE(office.enabled());
    return forms::instance<frmApproval>();
  }

  frmFedName& open_renaming() {
    frmFed& office = open_office();
    office.cmdname.click();
    EXPECT_TRUE(forms::is_loaded<frmFedName>());
    EXPECT_FALSE(office.enabled());
    return forms::instance<frmFedName>();
  }

  std::vector<PromotionRecord> promotions_;
  std::vector<StaffRecord> staff_;
  // Records each message box shown and gives the answers queued with answer_next.
  ScriptedDialogs dialogs_;
  // Set by open_office and left dangling once forms are unloaded, so it is read only while the
  // main screen is loaded.
  frmMainScreen* main_ = nullptr;
};

// ---- The owner's speech -----------------------------------------------------------

TEST_F(OwnerAndNameTest, TheSpeechOfEachKindOfPromotion) {
  struct Case {
    const char* name;
    int16_t size, image;
    int32_t money;
    std::array<int16_t, 5> status;
    std::array<int32_t, 5> money_history;
    int16_t score;
    const char* speech;
  };
  // The expected scores here are the image trend's points plus the money trend's points, plus 10
  // when money is above zero. For example, four rising months gives 40 + 40 + 10 = 90; "up, then
  // down" gives 25 + 15 + 10 = 50; no money gives 20 + 20 + 0 = 40. An unknown size (9) drops the
  // level-and-image sentence and its trend entirely.
  const std::vector<Case> cases{
      {"a new game", 2, 55, 1, no_status, no_money, 50,
       "We are currently at a National level, at 55% image. Currently, we are a financially solid company. "
       "Overall i would say you are doing an average job. "},
      {"a new game without money", 2, 57, 0, no_status, no_money, 40,
       "We are currently at a National level, at 57% image. We are in negative figures financially, which must "
       "change soon. Overall i would say you are doing a below average job. "},
      {"four rising months", 1, 90, 10, {590, 580, 570, 560, 550}, {10, 9, 8, 7, 6}, 90,
       "We are currently at a Global level, at 90% image. We have been gaining in public image every month for a "
       "while now. Currently, we are a financially solid company. We have been making money every month for a "
       "while now. Overall i would say you are doing an excellent job. "},
      {"four falling months in debt", 6, 3, -5, {100, 110, 120, 130, 140}, {-5, 1, 2, 3, 4}, 0,
       "We are currently at a Backyard level, at 3% image. We have been losing public image every month for a "
       "while now. We are in negative figures financially, which must change soon. We have been losing money "
       "every month for a while now. Overall i would say you are doing an incredibly bad job. "},
      {"up, then down", 3, 60, 100, {360, 350, 370, -1, -1}, {100, 100, -1, -1, -1}, 50,
       "We are currently at a Cult level, at 60% image. We gained in public image last month. Currently, we are "
       "a financially solid company. Our financial performance did not change last month. Overall i would say "
       "you are doing an average job. "},
      {"three equal months after a rise", 4, 50, 100, {250, 250, 250, 250, 240}, {100, 90, 90, 80, -1}, 65,
       "We are currently at a Regional level, at 50% image. Our public image has not altered for three straight "
       "months now. Currently, we are a financially solid company. We turned the corner and made money last "
       "month. Overall i would say you are doing quite well. "},
      {"a size level up although the image fell", 3, 10, 100, {310, 290, -1, -1, -1}, {100, 200, 300, 300, 300},
       45,
       "We are currently at a Cult level, at 10% image. We gained in public image last month. Currently, we are "
       "a financially solid company. We have lost money for two straight months now. Overall i would say you "
       "are doing an average job. "},
      {"a size the owner does not know", 9, 50, 100, no_status, no_money, 50,
       "Currently, we are a financially solid company. Overall i would say you are doing an average job. "},
  };
  // Each case rewrites promos.dat through talk_to_owner and unloads every form at the end, so the
  // next case loads a fresh screen from its own record.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mine().size = c.size;
    mine().image = c.image;
    mine().money = c.money;
    mine().status_history = c.status;
    mine().money_history = c.money_history;
    frmApproval& owner = talk_to_owner();
    EXPECT_EQ(owner.txtsay.text(), c.speech);
    EXPECT_EQ(owner.approval_score, c.score);
    forms::unload_all();
  }
}

// Element 0 is the newest month: 6 then 5 counts as up. The streak counts consecutive
// month-to-month steps in the same direction, starting from the newest. A -1 stops the count, and
// fewer than two known months give same, 0, 20. Points do not follow from direction and streak
// alone: {6,5,-1,...} gives 25, but {6,5,6,5,6} gives 20.
TEST_F(OwnerAndNameTest, TrendsCountTheMonthsThatWentTheSameWay) {
  struct Case {
    std::array<int16_t, 5> history;
    frmApproval::Direction direction;
    int streak, points;
  };
  using D = frmApproval::Direction;
  const std::vector<Case> cases{
      {{-1, -1, -1, -1, -1}, D::same, 0, 20},  {{5, -1, -1, -1, -1}, D::same, 0, 20},
      {{6, 5, -1, -1, -1}, D::up, 1, 25},      {{6, 5, 4, -1, -1}, D::up, 2, 30},
      {{6, 5, 4, 3, -1}, D::up, 3, 35},        {{6, 5, 4, 3, 2}, D::up, 4, 40},
      {{4, 5, 6, 7, 8}, D::down, 4, 0},        {{4, 5, 5, 7, 8}, D::down, 1, 5},
      {{5, 5, 5, 5, 5}, D::same, 4, 20},       {{6, 5, 6, 5, 6}, D::up, 1, 20},
      {{6, 5, 4, 5, 4}, D::up, 2, 30},         {{6, 6, -1, 5, 5}, D::same, 1, 15},
  };
  for (const Case& c : cases) {
    const frmApproval::Trend t = frmApproval::trend(c.history);
    // Only the first three months are printed on failure, which is enough to tell the cases apart.
    EXPECT_EQ(t.direction, c.direction) << c.history[0] << "," << c.history[1] << "," << c.history[2];
    EXPECT_EQ(t.streak, c.streak) << c.history[0] << "," << c.history[1] << "," << c.history[2];
    EXPECT_EQ(t.points, c.points) << c.history[0] << "," << c.history[1] << "," << c.history[2];
  }
}

TEST(OwnerGrade, EveryBandOnBothSidesOfItsBounds) {
  // Bands are ten wide (0–10, 11–20, … 81–90). Each band is checked at both of its ends, so an
  // off-by-one at any bound fails.
  const std::vector<std::pair<int, const char*>> grades{
      {0, "an incredibly bad job. "}, {10, "an incredibly bad job. "}, {11, "very badly. "},
      {20, "very badly. "},           {21, "poorly. "},                {30, "poorly. "},
      {31, "a below average job. "},  {40, "a below average job. "},   {41, "an average job. "},
      {50, "an average job. "},       {51, "well. "},                  {60, "well. "},
      {61, "quite well. "},           {70, "quite well. "},            {71, "very well. "},
      {80, "very well. "},            {81, "an excellent job. "},      {90, "an excellent job. "},
  };
  for (const auto& [score, text] : grades) EXPECT_EQ(frmApproval::grade(score), text) << score;
}

TEST_F(OwnerAndNameTest, TheFirstOwnerIsNamedAndBackReturnsToTheOffice) {
  frmApproval& owner = talk_to_owner();
  // The prefix stays "Tarnvale" even after a rename (see the renaming test), so it is not taken
  // from the promotion's current name.
  EXPECT_EQ(owner.caption(), "Tarnvale : Talk To Owner");
  EXPECT_EQ(owner.lbltitle.caption(), "Talking To Owner");
  EXPECT_EQ(owner.lblname.caption(), "Vera Holt");
  EXPECT_FALSE(owner.imgpic1.visible());
  // Without a picture, both labels keep the full width of 7080.
  EXPECT_EQ(owner.lbltitle.width(), 7080);
  EXPECT_EQ(owner.lblname.width(), 7080);
  owner.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmApproval>());
  EXPECT_TRUE(forms::instance<frmFed>().enabled());
}

TEST_F(OwnerAndNameTest, TheOwnersPictureNarrowsBothLabels) {
  // The file on disk is spelled with capitals, while the record below uses lower case.
  game_.make_file("pics/Vera_Holt.JPG", "");
  struct Case {
    const char* picture;
    bool shown;
  };
  // Cases: the picture is matched regardless of case and reported with the on-disk spelling.
  // "None", a missing file and a path that climbs out of pics all hide the image. A shown picture
  // narrows both labels from 7080 to 3615.
  for (const Case& c : {Case{"vera_holt.jpg", true}, Case{"None", false}, Case{"gone.jpg", false},
                        Case{"../Vera_Holt.JPG", false}}) {
    SCOPED_TRACE(c.picture);
    // staff_[1] is Vera Holt, the player's first owner.
    staff_[1].picture = fixed_text(c.picture, 20);
    frmApproval& owner = talk_to_owner();
    EXPECT_EQ(owner.imgpic1.visible(), c.shown);
    EXPECT_EQ(owner.lbltitle.width(), c.shown ? 3615 : 7080);
    EXPECT_EQ(owner.lblname.width(), c.shown ? 3615 : 7080);
    if (c.shown) {
      EXPECT_EQ(owner.imgpic1.picture(), "pics/Vera_Holt.JPG");
    }
    forms::unload_all();
  }
}

// The office offers no talk without an owner; the screen itself still speaks.
TEST_F(OwnerAndNameTest, WithoutAnOwnerThePlaceholderCaptionStays) {
  // No staff member owns the player's promotion. The form is loaded directly, because the office
  // offers no button for this case.
  staff_ = {basic_staff(80, "Rex Rival", staff_role::owner, rival)};
  write_file("promos.dat", promotions_);
  write_file("staff.dat", staff_);
  frmApproval& owner = forms::load<frmApproval>();
  EXPECT_EQ(owner.lblname.caption(), "Owner's Name");
  EXPECT_FALSE(owner.imgpic1.visible());
  // 50 is the new-game score: 20 + 20 for the empty histories, plus 10 for the 1,500,000 in money
  // set up in SetUp.
  EXPECT_EQ(owner.approval_score, 50);
  EXPECT_NE(owner.txtsay.text().find("Overall i would say you are doing an average job. "), std::string::npos);
}

// ---- Renaming ---------------------------------------------------------------------

TEST_F(OwnerAndNameTest, TheNewNameShowsAtOnceOnTheOfficeAndTheMainScreen) {
  // The leading spaces in the stored name are trimmed before the text box shows it.
  mine().name = fixed_text("  Tarnvale Wrestling", 40);
  frmFedName& renaming = open_renaming();
  EXPECT_EQ(renaming.caption(), "Tarnvale : Change Name");
  EXPECT_EQ(renaming.lbltitle.caption(), "Change Company Name");
  EXPECT_EQ(renaming.txtfull.text(), "Tarnvale Wrestling");
  EXPECT_EQ(renaming.txtinitials.text(), "TVW");
  EXPECT_TRUE(renaming.cmddone.is_default());
  // Surrounding spaces are trimmed before storing. The office caption and the main screen button
  // take the initials, and the office title takes the full name.
  renaming.txtfull.set_text("   Northmoor Grappling Union  ");
  renaming.txtinitials.set_text(" NGU ");
  renaming.cmddone.click();
  EXPECT_FALSE(forms::is_loaded<frmFedName>());
  frmFed& office = forms::instance<frmFed>();
  EXPECT_TRUE(office.enabled());
  EXPECT_EQ(office.caption(), "Tarnvale : NGU Business");
  EXPECT_EQ(office.lbltitle.caption(), "Northmoor Grappling Union Business");
  EXPECT_EQ(main_->cmdfed.caption(), "NGU");
  // Only the name and initials of the player's record may differ. The rival's record and the game
  // info must be stored unchanged.
  PromotionRecord expected = mine();
  expected.name = fixed_text("Northmoor Grappling Union", 40);
  expected.initials = fixed_text("NGU", 6);
  EXPECT_EQ(stored(), expected);
  EXPECT_EQ(read_file<PromotionRecord>("promos.dat").at(0), promotions_[0]);
  EXPECT_EQ(read_file<GameInfoRecord>("gameinfo.dat").at(0), gameinfo_rec);
}

TEST_F(OwnerAndNameTest, LongTextsAreCutToTheirFields) {
  frmFedName& renaming = open_renaming();
  // 50 characters long, so the cut to the 40-character name field is visible.
  const std::string fifty = "Grand Federation of Northern Ring Sports Entertain";
  ASSERT_EQ(fifty.size(), 50u);
  renaming.txtfull.set_text(fifty);
  // Seven letters, cut to the six-letter initials field.
  renaming.txtinitials.set_text("GFNRSEX");
  renaming.cmddone.click();
  EXPECT_EQ(stored().name, fifty.substr(0, 40));
  EXPECT_EQ(stored().initials, "GFNRSE");
  EXPECT_EQ(forms::instance<frmFed>().lbltitle.caption(), fifty.substr(0, 40) + " Business");
  EXPECT_EQ(main_->cmdfed.caption(), "GFNRSE");
}

TEST_F(OwnerAndNameTest, BackStoresNothingAndChangesNoCaption) {
  frmFedName& renaming = open_renaming();
  renaming.txtfull.set_text("Something Else");
  renaming.txtinitials.set_text("SE");
  renaming.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmFedName>());
  EXPECT_TRUE(forms::instance<frmFed>().enabled());
  EXPECT_EQ(stored(), mine());
  EXPECT_EQ(forms::instance<frmFed>().caption(), "Tarnvale : TVW Business");
  EXPECT_EQ(main_->cmdfed.caption(), "TVW");
}

TEST_F(OwnerAndNameTest, NamesThatWouldConfuseTheGameAreRefused) {
  // Stored cut to 40: "Rival Wrestling Alliance of the Northern". The longer candidate below is
  // cut to the same 40 characters, so the two names collide.
  promotions_[0].name = fixed_text("Rival Wrestling Alliance of the Northern Coast", 40);
  struct Case {
    const char* name;
    const char* initials;
    const char* message;
  };
  // A blank name, or initials of only spaces, count as empty. " To Be Deleted " is refused after
  // trimming. "RIV" matches the rival's initials exactly.
  const std::vector<Case> cases{
      {"", "TVW", "Your company needs both a name and initials!"},
      {"Tarnvale Wrestling", "   ", "Your company needs both a name and initials!"},
      {" To Be Deleted ", "TBD", "Your company cannot be called that!"},
      {"Rival Wrestling Alliance of the Northern Coast and more", "RWA",
       "Another promotion is already called that!"},
      {"Tarnvale Wrestling", "RIV", "Another promotion already uses those initials!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frmFedName& renaming = open_renaming();
    renaming.txtfull.set_text(c.name);
    renaming.txtinitials.set_text(c.initials);
    // Queues the OK for the error box, so the click returns with the screen still open and nothing
    // written.
    dialogs_.answer_next(forms::Answer::ok);
    renaming.cmddone.click();
    EXPECT_EQ(dialogs_.shown().back().text, c.message);
    EXPECT_EQ(dialogs_.shown().back().title, "Error!");
    EXPECT_EQ(dialogs_.shown().back().icon, forms::Icon::exclamation);
    EXPECT_TRUE(forms::is_loaded<frmFedName>());
    EXPECT_EQ(stored(), mine());
    EXPECT_EQ(main_->cmdfed.caption(), "TVW");
    forms::unload_all();
  }
  // Its own name and initials, and a rival's in other letters, are the player's to keep.
  frmFedName& renaming = open_renaming();
  // The name is left as the player's own. "riv" differs from "RIV" only in case and is accepted,
  // so the initials check is case-sensitive.
  renaming.txtinitials.set_text("riv");
  renaming.cmddone.click();
  EXPECT_FALSE(forms::is_loaded<frmFedName>());
  EXPECT_EQ(trim(stored().initials), "riv");
}

// A fault at any disk call of the renaming stores both texts or neither, and
// the screens say the new name only once it is stored.
TEST_F(OwnerAndNameTest, ARenamingIsStoredWholeOrNotAtAll) {
  // Keeps the errors raised by injected faults instead of letting them end the test. They are
  // cleared at the end.
  keep_errors();
  bool open_after = false;
  const auto reset = [&] {
    forms::unload_all();
    forget_running_day();
    // Removes any journal left by the round before, so one round's unfinished day is never rolled
    // back into the next.
    for (const char* name : {"s1.journal", "s1.journal.new"}) std::filesystem::remove(game_.path() / name);
    player_fed_id = player;
    frmFedName& renaming = open_renaming();
    renaming.txtfull.set_text("Northmoor Grappling Union");
    renaming.txtinitials.set_text("NGU");
  };
  const auto rename = [&] {
    forms::instance<frmFedName>().cmddone.click();
    open_after = forms::is_loaded<frmFedName>();
  };
  PromotionRecord renamed = mine();
  renamed.name = fixed_text("Northmoor Grappling Union", 40);
  renamed.initials = fixed_text("NGU", 6);
  // After each faulted rename, an unfinished day must roll back. The stored record is then either
  // wholly old or wholly renamed. A closed screen means the rename was stored. An old record
  // leaves the screen open with the captions still saying TVW.
  disk_faults::walk(reset, rename, [&] {
    if (day_unfinished("s1/")) {
      EXPECT_TRUE(roll_back_day("s1/"));
    }
    const PromotionRecord now = stored();
    EXPECT_TRUE(now == mine() || now == renamed) << trim(now.name) << " / " << trim(now.initials);
    if (!open_after) {
      EXPECT_EQ(now, renamed) << "told done, but not stored";
    }
    if (now == mine()) {
      EXPECT_TRUE(open_after);
      EXPECT_EQ(forms::instance<frmFed>().caption(), "Tarnvale : TVW Business");
      EXPECT_EQ(main_->cmdfed.caption(), "TVW");
    }
  });
  forms::unload_all();
  errors_.clear();
}

}  // namespace
}  // namespace test_owner_and_name
