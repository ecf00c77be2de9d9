// The training camp screen and its head trainer dialog: what the screen shows
// of the record, closing the camp with or without selling its facilities, the
// question before opening one, and choosing, replacing or removing the head
// trainer with the month of the next graduation.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "business/camp_territory.h"
#include "business/frmCampTrainer.h"
#include "tests/support/camp_territory_fixture.h"
#include "tests/support/shipped_folder.h"

namespace test_training_camp {
using namespace core;
using namespace camp_territory_fixture;

namespace {

// Takes everything from CampTerritoryTest, giving the camp screen tests their own fixture name.
class CampScreenTest : public CampTerritoryTest {};

// ---- The screen ----------------------------------------------------------------------

TEST_F(CampScreenTest, OpensOverTheDisabledOfficeAndBackRedrawsIt) {
  give_camp(2, hank);
  frmCamp& camp = open_camp();
  frmFed& office = forms::instance<frmFed>();
  EXPECT_EQ(camp.caption(), "Tarnvale : Training Camp");
  EXPECT_TRUE(camp.visible());
  EXPECT_TRUE(office.visible());
  // The office stays visible but is disabled while the camp screen is open.
  EXPECT_FALSE(office.enabled());

  // Money changed meanwhile reaches the office through its redraw.
  mine().money = 123'456;
  // The new money goes to promos.dat, where the office's redraw on Back finds it.
  write_file("promos.dat", promotions_);
  camp.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmCamp>());
  EXPECT_TRUE(office.enabled());
  EXPECT_EQ(office.txtmoney.caption(), "$123456");
  EXPECT_EQ(open_file_count(), 0);
  // Opening and leaving the screen ask nothing.
  EXPECT_TRUE(dialogs_.shown().empty());
}

TEST_F(CampScreenTest, ShowsTheCampAsTheRecordHasIt) {
  struct Case {
    const char* what;
    const char* name;
    int16_t facilities;
    int16_t trainer;
    const char* title;
    const char* status;
    const char* level;
    const char* head;
    const char* next;
    const char* button;
    bool button_enabled;
    bool controls_shown;
  };
  for (const Case& c : {
           // A camp named "None" counts as no camp, whatever the facilities and trainer fields
           // hold. The status is then "No Camp Available" and the rename and close controls are
           // hidden.
           Case{"no camp", "None", 3, hank, "Training Camp", "No Camp Available", "-", "-", "-", "Open", true, false},
           Case{"no trainer", "Iron Yard", 2, 0, "Iron Yard", "Open But Inactive", "Average", "None", "-", "Improve",
                true, true},
           Case{"no facilities", "Iron Yard", 0, hank, "Iron Yard", "Open But Inactive", "None", "Hank Moss", "-",
                "Improve", true, true},
           Case{"running", "Iron Yard", 1, ivy, "Iron Yard", "Open", "Poor", "Ivy Stone", "March 2004", "Improve", true,
                true},
           Case{"Good", "Iron Yard", 3, hank, "Iron Yard", "Open", "Good", "Hank Moss", "March 2004", "Improve", true,
                true},
           Case{"Superb", "Iron Yard", 4, hank, "Iron Yard", "Open", "Superb", "Hank Moss", "March 2004", "Improve",
                false, true},
           Case{"unknown trainer", "Iron Yard", 2, 999, "Iron Yard", "Open", "Average", "None", "March 2004", "Improve",
                true, true},
       }) {
    SCOPED_TRACE(c.what);
    mine().camp_name = fixed_text(c.name, 25);
    mine().camp_facilities = c.facilities;
    mine().camp_trainer = c.trainer;
    frmCamp& camp = open_camp();
    EXPECT_EQ(camp.lbltitle.caption(), c.title);
    EXPECT_EQ(camp.txtstatus.caption(), c.status);
    EXPECT_EQ(camp.txttrainlevel.caption(), c.level);
    EXPECT_EQ(camp.txttrainhead.caption(), c.head);
    EXPECT_EQ(camp.txtnext.caption(), c.next);
    EXPECT_EQ(camp.cmdtrain1.caption(), c.button);
    EXPECT_EQ(camp.cmdtrain1.enabled(), c.button_enabled);
    EXPECT_EQ(camp.cmdtrainhead.visible(), c.controls_shown);
    EXPECT_EQ(camp.cmdtrainrename.visible(), c.controls_shown);
    EXPECT_EQ(camp.cmdtrainclose.visible(), c.controls_shown);
    // Unloading between cases makes each case open the screen afresh from the record.
    forms::unload_all();
  }
}

// The record keeps the month as "mmmm yy"; the screen writes the year whole,
// in the century that puts it nearest the game's day.
TEST(GraduationMonth, TheYearIsWrittenWholeInTheNearestCentury) {
  struct Case {
    const char* stored;
    int year, month, day;  // the game's day
    const char* shown;
  };
  // Trailing spaces are dropped. "January 00" seen in 2099 becomes 2100, and "December 99" seen in
  // 2100 becomes 2099. "None" and "-" pass through unchanged.
  for (const Case& c : {Case{"January 28  ", 2027, 12, 15, "January 2028"}, Case{"July 04", 2003, 7, 15, "July 2004"},
                        Case{"January 00", 2099, 6, 1, "January 2100"}, Case{"December 99", 2100, 1, 10, "December 2099"},
                        Case{"None        ", 2003, 7, 15, "None"}, Case{"-", 2003, 7, 15, "-"}}) {
    EXPECT_EQ(camp_territory::graduation_month(c.stored, core::make_date(c.year, c.month, c.day)), c.shown)
        << c.stored;
  }
}

TEST_F(CampScreenTest, OpeningAsksFirstNamingTheCostOrTheKeptFacilities) {
  for (int16_t kept : {int16_t{0}, int16_t{3}}) {
    mine().camp_facilities = kept;
    frmCamp& camp = open_camp();
    answer({forms::Answer::no});
    camp.cmdtrain1.click();
    // With kept facilities, one more box comes before the confirmation. Only the last box is
    // checked here.
    ASSERT_EQ(dialogs_.shown().size(), kept == 0 ? 1u : 2u);
    const ScriptedDialogs::Box& box = dialogs_.shown().back();
    EXPECT_EQ(box.title, "Confirm");
    EXPECT_EQ(box.buttons, forms::Buttons::yes_no);
    EXPECT_EQ(box.text, kept == 0 ? "Are you sure?\n\rThe new facilities will cost an initial $100,000!"
                                  : "Are you sure?\n\rYou will be able to use the existing facilities!");
    EXPECT_EQ(stored(), mine()) << "a No changes nothing";
    forms::unload_all();
  }
}

// ---- Closing ---------------------------------------------------------------------------

TEST_F(CampScreenTest, ClosingAndSellingPaysByTheFacilities) {
  struct Case {
    int16_t facilities;
    int32_t paid;
  };
  // The sale pays 1,000,000, 500,000, 250,000 or 80,000 for facility levels 4 down to 1, and
  // nothing for 0.
  for (const Case& c : {Case{4, 1'000'000}, Case{3, 500'000}, Case{2, 250'000}, Case{1, 80'000}, Case{0, 0}}) {
    SCOPED_TRACE("facilities " + std::to_string(c.facilities));
    give_camp(c.facilities, hank);
    frmCamp& camp = open_camp();
    frmFed& office = forms::instance<frmFed>();
    const std::size_t boxes = dialogs_.shown().size();
    // Yes to closing, yes to selling, then OK on the income box.
    answer({forms::Answer::yes, forms::Answer::yes, forms::Answer::ok});
    camp.cmdtrainclose.click();

    ASSERT_EQ(dialogs_.shown().size(), boxes + 3);
    const ScriptedDialogs::Box& close = dialogs_.shown()[boxes];
    EXPECT_EQ(close.text, "Close the training camp?");
    EXPECT_EQ(close.title, "Confirm");
    const ScriptedDialogs::Box& sell = dialogs_.shown()[boxes + 1];
    EXPECT_EQ(sell.text, "Do you wish to sell off the training facilities?");
    EXPECT_EQ(sell.title, "Sell?");
    EXPECT_EQ(sell.buttons, forms::Buttons::yes_no_default_no);
    const ScriptedDialogs::Box& income = dialogs_.shown()[boxes + 2];
    EXPECT_EQ(income.text, "You get $" + std::to_string(c.paid) + " from the sale!");
    EXPECT_EQ(income.title, "Income");
    EXPECT_EQ(income.buttons, forms::Buttons::ok);

    PromotionRecord expected = mine();
    expected.camp_name = fixed_text("None", 25);
    expected.camp_trainer = 0;
    expected.camp_facilities = 0;
    // The fixture's promotion starts with $1,000,000. Selling level 3, for example, ends at
    // 1,500,000.
    expected.money = 1'000'000 + c.paid;
    EXPECT_EQ(stored(), expected) << "the graduation month stays";
    EXPECT_FALSE(forms::is_loaded<frmCamp>());
    EXPECT_TRUE(office.enabled());
    EXPECT_EQ(office.txtmoney.caption(), "$" + std::to_string(1'000'000 + c.paid)) << "the office is redrawn";
    forms::unload_all();
  }
}

TEST_F(CampScreenTest, ClosingWithoutSellingKeepsTheFacilitiesForTheNextCamp) {
  give_camp(3, hank);
  frmCamp& camp = open_camp();
  // No answer is queued for an income box, because declining the sale shows none.
  answer({forms::Answer::yes, forms::Answer::no});
  camp.cmdtrainclose.click();
  PromotionRecord expected = mine();
  expected.camp_name = fixed_text("None", 25);
  expected.camp_trainer = 0;
  // The facilities stay at 3. Only the name and trainer are cleared.
  EXPECT_EQ(stored(), expected);
  EXPECT_FALSE(forms::is_loaded<frmCamp>());

  forms::instance<frmFed>().cmdcamp.click();
  frmCamp& again = forms::instance<frmCamp>();
  EXPECT_EQ(again.txtstatus.caption(), "No Camp Available");
  answer({forms::Answer::no});
  again.cmdtrain1.click();
  // The facilities kept from the closed camp are offered to the new one.
  EXPECT_EQ(dialogs_.shown().back().text, "Are you sure?\n\rYou will be able to use the existing facilities!");
}

TEST_F(CampScreenTest, ANoToClosingChangesNothing) {
  give_camp(2, hank);
  frmCamp& camp = open_camp();
  answer({forms::Answer::no});
  camp.cmdtrainclose.click();
  EXPECT_EQ(stored(), mine());
  EXPECT_TRUE(forms::is_loaded<frmCamp>());
  // Only the closing question was shown.
  EXPECT_EQ(dialogs_.shown().size(), 1u);
}

// The sale is announced only once it is on file.
TEST_F(CampScreenTest, AClosingThatCannotBeWrittenChangesAndPaysNothing) {
  give_camp(4, hank);
  frmCamp& camp = open_camp();
  keep_errors();
  // The injected fault fails the write with EIO. Only the two questions come before it.
  inject_disk_fault({.at = 1, .error = EIO});
  answer({forms::Answer::yes, forms::Answer::yes});
  camp.cmdtrainclose.click();
  clear_disk_fault();
  EXPECT_FALSE(errors_.empty());
  EXPECT_EQ(stored(), mine());
  EXPECT_TRUE(forms::is_loaded<frmCamp>());
  EXPECT_EQ(camp.txtstatus.caption(), "Open");
  EXPECT_EQ(dialogs_.shown().size(), 2u) << "no Income box";
  // The failed write still leaves no file open.
  EXPECT_EQ(open_file_count(), 0);
}

// ---- The head trainer -----------------------------------------------------------------

class HeadTrainerTest : public CampTerritoryTest {
 protected:
  // Opens the head trainer dialog from the camp screen, which it leaves disabled behind the
  // dialog.
  frmCampTrainer& open_trainers() {
    frmCamp& camp = open_camp();
    camp.cmdtrainhead.click();
    EXPECT_TRUE(forms::is_loaded<frmCampTrainer>());
    EXPECT_FALSE(camp.enabled());
    return forms::instance<frmCampTrainer>();
  }
};

TEST_F(HeadTrainerTest, ListsOnlyThePlayersTrainersThenNone) {
  give_camp(2, hank);
  frmCampTrainer& dialog = open_trainers();
  EXPECT_EQ(dialog.caption(), "Tarnvale : Head Trainer");
  // Only the player's trainers are listed, with "None" always last.
  EXPECT_EQ(entries(dialog.lstwres), (std::vector<std::string>{"Hank Moss", "Ivy Stone", "None"}));
  EXPECT_EQ(dialog.txtcurrent.caption(), "Hank Moss");
  EXPECT_EQ(dialog.lstwres.list_index(), 0);
  // The current trainer is preselected, and choosing it again is refused by the disabled button.
  EXPECT_FALSE(dialog.cmdselect.enabled()) << "the current trainer cannot be chosen again";
  dialog.lstwres.set_list_index(1);
  EXPECT_TRUE(dialog.cmdselect.enabled());

  dialog.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmCampTrainer>());
  EXPECT_TRUE(forms::instance<frmCamp>().enabled());
  EXPECT_EQ(stored(), mine()) << "Back writes nothing";
}

TEST_F(HeadTrainerTest, NoneCurrentAndATrainerNoLongerListed) {
  struct Case {
    const char* what;
    int16_t trainer;
    const char* current;
    int index;
    bool select;
  };
  for (const Case& c : {
           // With no trainer or an unknown id, "None" is shown and preselected, and it cannot be
           // chosen.
           Case{"no trainer", 0, "None", 2, false},
           Case{"an id nobody has", 999, "None", 2, false},
           Case{"the rival's trainer", rival_hank, "Hank Moss", 0, true},
           Case{"the player's writer", plain_writer, "Pat Inkley", 0, true},
       }) {
    SCOPED_TRACE(c.what);
    give_camp(2, c.trainer);
    frmCampTrainer& dialog = open_trainers();
    EXPECT_EQ(dialog.txtcurrent.caption(), c.current);
    EXPECT_EQ(dialog.lstwres.list_index(), c.index);
    EXPECT_EQ(dialog.cmdselect.enabled(), c.select);
    forms::unload_all();
  }
}

TEST_F(HeadTrainerTest, WithoutTrainersOnlyNoneIsOffered) {
  // Cut to its first three records, the staff file leaves the player no trainer.
  staff_.resize(3);
  give_camp(2, 0);
  frmCampTrainer& dialog = open_trainers();
  EXPECT_EQ(entries(dialog.lstwres), (std::vector<std::string>{"None"}));
  EXPECT_FALSE(dialog.cmdselect.enabled());
}

TEST_F(HeadTrainerTest, ReplacingTheTrainerKeepsTheGraduation) {
  give_camp(2, ivy);
  frmCampTrainer& dialog = open_trainers();
  dialog.lstwres.set_list_index(0);
  dialog.cmdselect.click();
  EXPECT_FALSE(forms::is_loaded<frmCampTrainer>());
  PromotionRecord expected = mine();
  expected.camp_trainer = hank;
  EXPECT_EQ(stored(), expected) << "the player's Hank Moss, not the rival's before him in the file";
  frmCamp& camp = forms::instance<frmCamp>();
  EXPECT_TRUE(camp.enabled());
  EXPECT_EQ(camp.txttrainhead.caption(), "Hank Moss");
  EXPECT_EQ(camp.txtstatus.caption(), "Open");
  EXPECT_EQ(camp.txtnext.caption(), "March 2004");
}

// Both removing the trainer and appointing one after none store the graduation month a year on.
// The camp shows "-" while it is inactive.
TEST_F(HeadTrainerTest, RemovingOrAppointingAfterNoneSetsTheGraduationAYearOn) {
  struct Case {
    const char* what;
    int16_t facilities;
    int16_t before;
    int pick;
    int16_t after;
    const char* head;
    const char* status;
    const char* next;
  };
  for (const Case& c : {
           // Picking "None", index 2, clears the trainer and makes the camp inactive.
           Case{"removed", 2, hank, 2, 0, "None", "Open But Inactive", "-"},
           Case{"appointed", 2, 0, 1, ivy, "Ivy Stone", "Open", a_year_on_shown},
           Case{"appointed, no facilities", 0, 0, 0, hank, "Hank Moss", "Open But Inactive", "-"},
       }) {
    SCOPED_TRACE(c.what);
    give_camp(c.facilities, c.before);
    frmCampTrainer& dialog = open_trainers();
    dialog.lstwres.set_list_index(c.pick);
    ASSERT_TRUE(dialog.cmdselect.enabled());
    dialog.cmdselect.click();
    PromotionRecord expected = mine();
    expected.camp_trainer = c.after;
    expected.camp_graduation = fixed_text(a_year_on, 12);
    EXPECT_EQ(stored(), expected);
    frmCamp& camp = forms::instance<frmCamp>();
    EXPECT_EQ(camp.txttrainhead.caption(), c.head);
    EXPECT_EQ(camp.txtstatus.caption(), c.status);
    EXPECT_EQ(camp.txtnext.caption(), c.next);
    forms::unload_all();
  }
}

TEST_F(HeadTrainerTest, TheNextGraduationIsAYearAndADayAfterTheAppointment) {
  struct Case {
    double today;
    const char* stored;
    const char* shown;
  };
  // 1 March 2003 lands in March 2004 even across 29 February. 31 July 2004 plus a year is 31 July
  // 2005, and the extra day carries it into August.
  for (const Case& c : {Case{make_date(2003, 3, 1), "March 04", "March 2004"},  // across 29 February
                        Case{make_date(2004, 7, 31), "August 05", "August 2005"}}) {
    SCOPED_TRACE(c.stored);
    // The game info must be stored before opening, because the main screen reads the date from the
    // file.
    new_game_info(player, c.today);  // the main screen takes the date from the game
    ASSERT_TRUE(store_game_info());
    give_camp(2, 0);
    frmCampTrainer& dialog = open_trainers();
    dialog.lstwres.set_list_index(1);
    dialog.cmdselect.click();
    EXPECT_EQ(trim(stored().camp_graduation), c.stored);
    EXPECT_EQ(forms::instance<frmCamp>().txtnext.caption(), c.shown);
    forms::unload_all();
  }
}

TEST_F(HeadTrainerTest, AChoiceThatCannotBeWrittenLeavesTheDialogOpen) {
  give_camp(2, 0);
  frmCampTrainer& dialog = open_trainers();
  dialog.lstwres.set_list_index(0);
  keep_errors();
  inject_disk_fault({.at = 1, .error = EIO});
  // The injected EIO makes the write fail, so nothing is stored and the dialog stays open.
  dialog.cmdselect.click();
  clear_disk_fault();
  EXPECT_FALSE(errors_.empty());
  EXPECT_EQ(stored(), mine());
  EXPECT_TRUE(forms::is_loaded<frmCampTrainer>());
  // The camp screen still shows the old trainer, none.
  EXPECT_EQ(forms::instance<frmCamp>().txttrainhead.caption(), "None");
}

// ---- The look --------------------------------------------------------------------------

TEST_F(HeadTrainerTest, PicturesOfTheCampAndTheTerritory) {
  // Pictures are saved into the skinned picture folder under the game's path.
  const std::filesystem::path pictures = skinned_picture_folder(game_.path());
  // Graphical buttons with the default skin give the pictures their skinned look.
  graphical_buttons = flag_true;
  use_default_skin();
  mine().camp_name = fixed_text("The Iron Yard Academy", 25);
  mine().camp_facilities = 3;
  mine().camp_trainer = hank;
  mine().camp_graduation = fixed_text("September 04", 12);
  give_territory(agent_booker);
  frmCampTrainer& dialog = open_trainers();
  EXPECT_TRUE(forms::instance<frmCamp>().save_picture((pictures / "frmCamp.png").string()));
  EXPECT_TRUE(dialog.save_picture((pictures / "frmCampTrainer.png").string()));
  // The camp screens are unloaded before the territory screen is opened on its own.
  forms::unload_all();
  EXPECT_TRUE(open_territory().save_picture((pictures / "frmDev.png").string()));
}

}  // namespace
}  // namespace test_training_camp
