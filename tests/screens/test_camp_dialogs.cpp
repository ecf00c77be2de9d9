// The dialogs of the training camp and the development territory: the
// territory's booker and its roster, naming (and so opening) a camp or a
// territory, and raising the camp's facilities with the month of the next
// graduation; and the whole life of a camp and a territory through them.
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "business/frmCampTrainer.h"
#include "business/frmDevName.h"
#include "business/frmFedBooker.h"
#include "business/frmFedRoster.h"
#include "business/frmTrainImprove.h"
#include "business/frmTrainName.h"
#include "tests/support/camp_territory_fixture.h"
#include "tests/support/shipped_folder.h"

namespace test_camp_dialogs {
using namespace core;
using namespace camp_territory_fixture;

namespace {

// ---- The territory's booker ----------------------------------------------------------

class BookerPickerTest : public CampTerritoryTest {
 protected:
  // Opens the territory through the fixture and presses its booker button; the checks use EXPECT,
  // so a test that calls this carries on even if the booker dialog did not load.
  frmFedBooker& open_bookers() {
    frmDev& territory = open_territory();
    territory.cmdtrainhead.click();
    EXPECT_TRUE(forms::is_loaded<frmFedBooker>());
    EXPECT_FALSE(territory.visible()) << "the territory is hidden meanwhile";
    return forms::instance<frmFedBooker>();
  }
};

// With agent_booker (Ada Crane) as the booker, the list holds the player's bookers in file order
// with "None" last, and the current booker is preselected at index 1. Select stays disabled while
// the current booker is highlighted and turns on once another entry is chosen.
TEST_F(BookerPickerTest, ListsThePlayersBookersInFileOrderThenNone) {
  give_territory(agent_booker);
  frmFedBooker& dialog = open_bookers();
  EXPECT_EQ(dialog.caption(), "Tarnvale : Development Booker");
  EXPECT_EQ(dialog.lbltitle.caption(), "Select Booker");
  EXPECT_EQ(entries(dialog.lstwres), (std::vector<std::string>{"Wes Quill", "Ada Crane", "None"}));
  EXPECT_EQ(dialog.txtcurrent.caption(), "Ada Crane");
  EXPECT_EQ(dialog.lstwres.list_index(), 1);
  EXPECT_FALSE(dialog.cmdselect.enabled());
  dialog.lstwres.set_list_index(0);
  EXPECT_TRUE(dialog.cmdselect.enabled());

  // Back unloads the picker, shows the territory again and leaves the stored promotion record
  // exactly as the fixture wrote it.
  dialog.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmFedBooker>());
  EXPECT_TRUE(forms::instance<frmDev>().visible());
  EXPECT_EQ(stored(), mine()) << "Back writes nothing";
}

// Each case gives the territory a booker who cannot be listed. txtcurrent still names him when his
// record exists ("Bo Lark", "Pat Inkley"), but the highlight falls to index 0 with Select enabled.
// With 0 or an unknown id such as 999, txtcurrent reads "None" and the highlight sits on the
// trailing "None" entry at index 2, with Select disabled.
TEST_F(BookerPickerTest, TheCurrentBookerOrTheFirstEntryWhenHeIsNoLongerEligible) {
  struct Case {
    const char* what;
    int16_t booker;
    const char* current;
    int index;
    bool select;
  };
  for (const Case& c : {
           Case{"no booker", 0, "None", 2, false},
           Case{"the rival's booker", rival_booker, "Bo Lark", 0, true},
           Case{"no booker flag", plain_writer, "Pat Inkley", 0, true},
           Case{"an id nobody has", 999, "None", 2, false},
       }) {
    SCOPED_TRACE(c.what);
    give_territory(c.booker);
    frmFedBooker& dialog = open_bookers();
    EXPECT_EQ(dialog.txtcurrent.caption(), c.current);
    EXPECT_EQ(dialog.lstwres.list_index(), c.index);
    EXPECT_EQ(dialog.cmdselect.enabled(), c.select);
    // Each case must start from a fresh picker and territory, so every form is unloaded before the
    // next case.
    forms::unload_all();
  }
}

TEST_F(BookerPickerTest, SelectStoresTheListedBookerAndTheStatus) {
  // A booker of the rival's bearing the name of one of the player's, later in the file.
  staff_.push_back(camp_staff(90, "Ada Crane", staff_role::writer, rival, true));
  struct Case {
    int16_t before;
    int pick;
    int16_t after;
    const char* head;
    const char* status;
  };
  // Picks follow the list order from the first test: 1 is Ada Crane (agent_booker), 0 is Wes Quill
  // (writer_booker) and 2 is "None", which stores 0. Only the "None" pick turns the status into
  // "Open But No Booker".
  for (const Case& c : {Case{0, 1, agent_booker, "Ada Crane", "Open"},
                        Case{agent_booker, 0, writer_booker, "Wes Quill", "Open"},
                        Case{writer_booker, 2, 0, "None", "Open But No Booker"}}) {
    SCOPED_TRACE(c.head);
    give_territory(c.before);
    frmFedBooker& dialog = open_bookers();
    dialog.lstwres.set_list_index(c.pick);
    dialog.cmdselect.click();
    EXPECT_FALSE(forms::is_loaded<frmFedBooker>());
    // Only dev_booker may differ from the starting record. Picking "Ada Crane" must store
    // agent_booker and not the rival's staff member 90 of the same name, so the stored id comes
    // from the picked entry.
    PromotionRecord expected = mine();
    expected.dev_booker = c.after;
    EXPECT_EQ(stored(), expected);
    frmDev& territory = forms::instance<frmDev>();
    EXPECT_TRUE(territory.visible());
    EXPECT_EQ(territory.txttrainhead.caption(), c.head);
    EXPECT_EQ(territory.txtstatus.caption(), c.status);
    forms::unload_all();
  }
}

// ---- The development roster ------------------------------------------------------------

TEST_F(CampTerritoryTest, TheDevelopmentRosterListsThePlayersDevelopmentWorkers) {
  give_territory(agent_booker);
  // Builds a worker with all three employer slots, three position slots and a three-letter status.
  // The status defaults to "Nor".
  const auto worker = [&](int16_t id, const char* name, std::array<int16_t, 3> employer,
                          std::array<int16_t, 3> position, const char* status = "Nor") {
    WrestlerRecord w = basic_worker(id, name, employer[0]);
    w.employer = employer;
    w.position = position;
    w.status = fixed_text(status, 3);
    workers_.push_back(w);
  };
  // The cases are built so that only some are listed. Player workers with position 7, 80 or 84 are
  // listed, along with the injured Moe Hurt. Hal Home ("Hom"), Jo Jobber (6), Cy Camp (75) and the
  // rival's own Rik Rival are left out.
  worker(1, "Zed Deal", {player, 0, 0}, {7, 0, 0});
  worker(2, "Abe Sent", {player, 0, 0}, {84, 0, 0});
  worker(3, "Moe Hurt", {player, 0, 0}, {7, 0, 0}, "Inj");
  worker(4, "Hal Home", {player, 0, 0}, {7, 0, 0}, "Hom");
  worker(5, "Jo Jobber", {player, 0, 0}, {6, 0, 0});
  worker(6, "Cy Camp", {player, 0, 0}, {75, 0, 0});
  worker(7, "Rik Rival", {rival, 0, 0}, {7, 0, 0});
  // Two workers cover a player slot that is not the first slot. Kit Second is listed through the
  // player's second slot, which holds position 7. Lou Split has the player in slots 1 and 3 and is
  // left out, because his first player slot holds position 3.
  worker(8, "Kit Second", {rival, player, 0}, {3, 7, 0});
  worker(9, "Lou Split", {player, 0, player}, {3, 0, 7});
  worker(10, "Ned Eighty", {player, 0, 0}, {80, 0, 0});
  frmDev& territory = open_territory();
  territory.cmdroster.click();
  ASSERT_TRUE(forms::is_loaded<frmFedRoster>());
  frmFedRoster& roster = forms::instance<frmFedRoster>();
  EXPECT_FALSE(territory.visible());
  EXPECT_EQ(roster.caption(), "Tarnvale : Roster");
  EXPECT_EQ(roster.lbltitle.caption(), "Development Roster");
  EXPECT_EQ(entries(roster.lstwres),
            (std::vector<std::string>{"Abe Sent", "Kit Second", "Moe Hurt", "Ned Eighty", "Zed Deal"}))
      << "alphabetical; the player's first slot decides";
  roster.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmFedRoster>());
  EXPECT_TRUE(territory.visible());
  // Looking at the roster writes nothing: wrestler.dat still holds the fixture's workers
  // unchanged.
  EXPECT_EQ(read_file<WrestlerRecord>("wrestler.dat"), workers_);
}

// ---- Naming ---------------------------------------------------------------------------

class NamingTest : public CampTerritoryTest {
 protected:
  // The opening path queues a Yes for the confirmation question before pressing cmdtrain1. The
  // renaming path goes straight to cmdtrainrename, which asks nothing.
  frmDevName& name_territory(bool opening) {
    frmDev& territory = open_territory();
    if (opening) {
      answer({forms::Answer::yes});
      territory.cmdtrain1.click();
    } else {
      territory.cmdtrainrename.click();
    }
    EXPECT_TRUE(forms::is_loaded<frmDevName>());
    EXPECT_FALSE(territory.visible());
    return forms::instance<frmDevName>();
  }
  // The camp mirror of name_territory: it opens the camp, confirms and opens, or renames, and
  // hands back the naming dialog.
  frmTrainName& name_camp(bool opening) {
    frmCamp& camp = open_camp();
    if (opening) {
      answer({forms::Answer::yes});
      camp.cmdtrain1.click();
    } else {
      camp.cmdtrainrename.click();
    }
    EXPECT_TRUE(forms::is_loaded<frmTrainName>());
    EXPECT_FALSE(camp.visible());
    return forms::instance<frmTrainName>();
  }
};

// Names are trimmed before the check, so padded "None" and blank-only text count as "None" or as
// empty. The comparison is case-sensitive, so "none" goes through.
TEST_F(NamingTest, NoneAndEmptyNamesAreRefusedAndLowerCaseNoneIsAccepted) {
  for (const char* refused : {"None", "  None  ", "", "   "}) {
    SCOPED_TRACE(std::string("\"") + refused + "\"");
    frmDevName& dialog = name_territory(true);
    EXPECT_EQ(dialog.txtname.text(), "None");
    dialog.txtname.set_text(refused);
    // The OK answer is queued so the error box can close; the test then checks the last shown box.
    answer({forms::Answer::ok});
    dialog.cmdok.click();
    const ScriptedDialogs::Box& box = dialogs_.shown().back();
    EXPECT_EQ(box.text, "This is not a valid name");
    EXPECT_EQ(box.title, "Error!");
    EXPECT_EQ(box.icon, forms::Icon::exclamation);
    EXPECT_TRUE(forms::is_loaded<frmDevName>()) << "the dialog stays";
    EXPECT_EQ(stored(), mine());
    forms::unload_all();
  }
  frmTrainName& camp_dialog = name_camp(true);
  camp_dialog.txtname.set_text("None ");
  answer({forms::Answer::ok});
  camp_dialog.cmdok.click();
  EXPECT_EQ(dialogs_.shown().back().text, "This is not a valid name");
  // The same dialog is used again after the refusal. The accepted name is stored padded to the
  // camp name's 25-character field.
  camp_dialog.txtname.set_text("none");
  camp_dialog.cmdok.click();
  EXPECT_FALSE(forms::is_loaded<frmTrainName>());
  EXPECT_EQ(stored().camp_name, fixed_text("none", 25));
}

// Opening takes the starting $1,000,000 down to $500,000 and resets the leftover dev_booker to 0.
// The surrounding blanks of "  Dust Circuit " are trimmed before the name is padded to 35.
TEST_F(NamingTest, OpeningATerritoryCostsItsAdminAndClearsTheBooker) {
  mine().dev_booker = agent_booker;  // left over from a closed territory
  frmDevName& dialog = name_territory(true);
  EXPECT_EQ(dialog.caption(), "Tarnvale : Name Territory");
  EXPECT_EQ(dialog.lbltitle.caption(), "Territory Name");
  dialog.txtname.set_text("  Dust Circuit ");
  dialog.cmdok.click();
  EXPECT_FALSE(forms::is_loaded<frmDevName>());
  PromotionRecord expected = mine();
  expected.dev_name = fixed_text("Dust Circuit", 35);
  expected.dev_booker = 0;
  expected.money = 500'000;
  EXPECT_EQ(stored(), expected);
  frmDev& territory = forms::instance<frmDev>();
  EXPECT_TRUE(territory.visible());
  EXPECT_EQ(territory.lbltitle.caption(), "Dust Circuit");
  EXPECT_EQ(territory.txtstatus.caption(), "Open But No Booker");
  EXPECT_EQ(territory.txttrainhead.caption(), "None");
  // Once the territory is open, cmdtrain1 turns into the Close button, and the booker, rename and
  // roster buttons appear.
  EXPECT_EQ(territory.cmdtrain1.caption(), "Close");
  EXPECT_TRUE(territory.cmdtrainhead.visible());
  EXPECT_TRUE(territory.cmdtrainrename.visible());
  EXPECT_TRUE(territory.cmdroster.visible());
}

// Each round opens the territory and then closes it with a Yes. Closing unloads the territory and
// refunds nothing, so money goes from $1,000,000 to $500,000 in round 1 and to 0 in round 2, and
// the name falls back to "None".
TEST_F(NamingTest, OpeningClosingAndOpeningATerritoryAgainCostsEachTime) {
  for (int round = 1; round <= 2; ++round) {
    frmDevName& dialog = name_territory(true);
    dialog.txtname.set_text("Dust Circuit");
    dialog.cmdok.click();
    answer({forms::Answer::yes});
    forms::instance<frmDev>().cmdtrain1.click();
    EXPECT_FALSE(forms::is_loaded<frmDev>());
    EXPECT_EQ(stored().money, 1'000'000 - round * 500'000);
    EXPECT_EQ(trim(stored().dev_name), "None");
    // Copies the written record into the fixture's baseline so that the second round begins from
    // what the first round left.
    mine() = stored();
    forms::unload_all();
  }
}

// The text boxes cut input to the stored field width: 35 characters for the territory and 25 for
// the camp. The cut text is stored as is, while the territory's title shows it trimmed.
TEST_F(NamingTest, ALongNameIsHeldCutToItsField) {
  const std::string forty = "The Long Dusty Road Of The Western Plain";
  ASSERT_EQ(forty.size(), 40u);
  give_territory(agent_booker);
  frmDevName& dialog = name_territory(false);
  EXPECT_EQ(dialog.txtname.text(), "Dust Circuit");
  dialog.txtname.set_text(forty);
  EXPECT_EQ(dialog.txtname.text(), forty.substr(0, 35)) << "the box holds what the field keeps";
  dialog.cmdok.click();
  EXPECT_EQ(stored().dev_name, forty.substr(0, 35));
  EXPECT_EQ(forms::instance<frmDev>().lbltitle.caption(), trim(forty.substr(0, 35)));
  forms::unload_all();

  give_camp(2, hank);
  frmTrainName& camp_dialog = name_camp(false);
  camp_dialog.txtname.set_text(forty);
  EXPECT_EQ(camp_dialog.txtname.text(), forty.substr(0, 25));
  camp_dialog.cmdok.click();
  EXPECT_EQ(stored().camp_name, forty.substr(0, 25));
}

// Renaming keeps money, booker, trainer, facilities and graduation. Only the name field in
// expected changes. The camp with facilities 3 shows "Good" and keeps its "March 2004" graduation.
TEST_F(NamingTest, RenamingChargesNothingAndKeepsTheStaff) {
  give_territory(agent_booker);
  give_camp(3, hank);
  frmDevName& dialog = name_territory(false);
  dialog.txtname.set_text("Red Clay Circuit");
  dialog.cmdok.click();
  PromotionRecord expected = mine();
  expected.dev_name = fixed_text("Red Clay Circuit", 35);
  EXPECT_EQ(stored(), expected);
  frmDev& territory = forms::instance<frmDev>();
  EXPECT_EQ(territory.lbltitle.caption(), "Red Clay Circuit");
  EXPECT_EQ(territory.txtstatus.caption(), "Open");
  EXPECT_EQ(territory.txttrainhead.caption(), "Ada Crane");
  forms::unload_all();

  mine() = expected;
  frmTrainName& camp_dialog = name_camp(false);
  EXPECT_EQ(camp_dialog.caption(), "Tarnvale : Training Camp");
  EXPECT_EQ(camp_dialog.lbltitle.caption(), "Camp Name");
  EXPECT_EQ(camp_dialog.txtname.text(), "Iron Yard");
  camp_dialog.txtname.set_text("Iron Yard Two");
  camp_dialog.cmdok.click();
  expected.camp_name = fixed_text("Iron Yard Two", 25);
  EXPECT_EQ(stored(), expected);
  frmCamp& camp = forms::instance<frmCamp>();
  EXPECT_EQ(camp.lbltitle.caption(), "Iron Yard Two");
  EXPECT_EQ(camp.txttrainhead.caption(), "Hank Moss");
  EXPECT_EQ(camp.txttrainlevel.caption(), "Good");
  EXPECT_EQ(camp.txtstatus.caption(), "Open");
  EXPECT_EQ(camp.txtnext.caption(), "March 2004");
}

// A camp opened with facilities 0 is charged $100,000 and gets level 1 ("Poor"). A camp that keeps
// facilities 3 pays nothing and stays "Good". In both cases the leftover trainer is cleared, so
// the camp is "Open But Inactive" with no graduation or head trainer.
TEST_F(NamingTest, OpeningACampChargesNewFacilitiesOnly) {
  struct Case {
    int16_t kept;
    int16_t facilities;
    int32_t money;
    const char* level;
  };
  for (const Case& c : {Case{0, 1, 900'000, "Poor"}, Case{3, 3, 1'000'000, "Good"}}) {
    SCOPED_TRACE(c.level);
    mine().camp_facilities = c.kept;
    mine().camp_trainer = hank;  // left over from a closed camp
    frmTrainName& dialog = name_camp(true);
    EXPECT_EQ(dialog.txtname.text(), "None");
    dialog.txtname.set_text("Iron Yard");
    dialog.cmdok.click();
    PromotionRecord expected = mine();
    expected.camp_name = fixed_text("Iron Yard", 25);
    expected.camp_facilities = c.facilities;
    expected.camp_trainer = 0;
    expected.money = c.money;
    EXPECT_EQ(stored(), expected);
    frmCamp& camp = forms::instance<frmCamp>();
    EXPECT_TRUE(camp.visible());
    EXPECT_EQ(camp.lbltitle.caption(), "Iron Yard");
    EXPECT_EQ(camp.txtstatus.caption(), "Open But Inactive");
    EXPECT_EQ(camp.txtnext.caption(), "-");
    EXPECT_EQ(camp.txttrainhead.caption(), "-");
    EXPECT_EQ(camp.txttrainlevel.caption(), c.level);
    EXPECT_EQ(camp.cmdtrain1.caption(), "Improve");
    EXPECT_TRUE(camp.cmdtrainhead.visible());
    EXPECT_TRUE(camp.cmdtrainrename.visible());
    EXPECT_TRUE(camp.cmdtrainclose.visible());
    forms::unload_all();
  }
}

// Answering Yes and then pressing Back in the naming dialog opens nothing. The camp still reads
// "No Camp Available" and nothing is charged.
TEST_F(NamingTest, CancelAfterTheQuestionOpensAndChargesNothing) {
  frmTrainName& dialog = name_camp(true);
  dialog.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmTrainName>());
  frmCamp& camp = forms::instance<frmCamp>();
  EXPECT_TRUE(camp.visible());
  EXPECT_EQ(camp.txtstatus.caption(), "No Camp Available");
  EXPECT_EQ(stored(), mine());
}

TEST_F(NamingTest, ANameThatCannotBeWrittenChargesNothingAndStays) {
  frmDevName& dialog = name_territory(true);
  dialog.txtname.set_text("Dust Circuit");
  keep_errors();
  // An EIO fault is injected into the write. It is cleared before stored() reads the file back.
  // The failed write must leave money and name untouched, keep the naming dialog loaded and leave
  // the territory's status unchanged.
  inject_disk_fault({.at = 1, .error = EIO});
  dialog.cmdok.click();
  clear_disk_fault();
  EXPECT_FALSE(errors_.empty());
  EXPECT_EQ(stored(), mine());
  EXPECT_TRUE(forms::is_loaded<frmDevName>());
  EXPECT_EQ(forms::instance<frmDev>().txtstatus.caption(), "No Territory Available");
}

// ---- Raising the facilities ------------------------------------------------------------

class ImproveTest : public CampTerritoryTest {
 protected:
  // Presses the camp's Improve button (cmdtrain1) and returns the facilities dialog, with the camp
  // hidden behind it.
  frmTrainImprove& open_improve() {
    frmCamp& camp = open_camp();
    camp.cmdtrain1.click();
    EXPECT_TRUE(forms::is_loaded<frmTrainImprove>());
    EXPECT_FALSE(camp.visible());
    return forms::instance<frmTrainImprove>();
  }
};

// Prices are not the sum of single steps. Going from 1 to 4 costs $5,000,000 at once, but 1 to 2,
// 2 to 3 and 3 to 4 add up to $1,000,000 + $1,500,000 + $4,000,000 = $6,500,000. A target at or
// below the current level costs 0.
TEST(UpgradePrices, EveryStepUpAndNoStepDown) {
  struct Case {
    int16_t from, to;
    int32_t price;
  };
  for (const Case& c : {Case{1, 2, 1'000'000}, Case{1, 3, 2'000'000}, Case{1, 4, 5'000'000}, Case{2, 3, 1'500'000},
                        Case{2, 4, 5'000'000}, Case{3, 4, 4'000'000}, Case{2, 2, 0}, Case{3, 2, 0}, Case{4, 4, 0},
                        Case{4, 1, 0}}) {
    EXPECT_EQ(frmTrainImprove::upgrade_price(c.from, c.to), c.price) << c.from << " to " << c.to;
  }
}

// Levels above the current one show their price and are enabled, the current level is marked
// "(Current)" and lower levels are plain and disabled. At level 4 the camp disables Improve, so
// the test enables it only to inspect the dialog.
TEST_F(ImproveTest, CaptionsAndButtonsByTheCurrentLevel) {
  struct Case {
    int16_t level;
    std::array<const char*, 4> captions;  // cmd1 (Superb) to cmd4 (Poor)
    std::array<bool, 4> enabled;
  };
  for (const Case& c : {
           Case{1, {"Superb ($5,000,000)", "Good ($2,000,000)", "Average ($1,000,000)", "Poor (Current)"},
                {true, true, true, false}},
           Case{2, {"Superb ($5,000,000)", "Good ($1,500,000)", "Average (Current)", "Poor"},
                {true, true, false, false}},
           Case{3, {"Superb ($4,000,000)", "Good (Current)", "Average", "Poor"}, {true, false, false, false}},
           Case{4, {"Superb (Current)", "Good", "Average", "Poor"}, {false, false, false, false}},
       }) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    give_camp(c.level, hank);
    frmCamp& camp = open_camp();
    if (c.level == 4) {
      EXPECT_FALSE(camp.cmdtrain1.enabled());
      camp.cmdtrain1.set_enabled(true);  // to look at the dialog all the same
    }
    camp.cmdtrain1.click();
    frmTrainImprove& dialog = forms::instance<frmTrainImprove>();
    EXPECT_EQ(dialog.caption(), "Tarnvale : Improve Camp");
    EXPECT_EQ(dialog.lblname.caption(), "Camp Facilities");
    const forms::CommandButton* buttons[] = {&dialog.cmd1, &dialog.cmd2, &dialog.cmd3, &dialog.cmd4};
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(buttons[k]->caption(), c.captions[k]);
      EXPECT_EQ(buttons[k]->enabled(), c.enabled[k]) << buttons[k]->name();
    }
    forms::unload_all();
  }
}

// The jump from level 1 to level 4 takes $10,000,000 down to $5,000,000.
TEST_F(ImproveTest, OneStepToSuperbOrThreeStepsCost) {
  give_camp(1, hank);
  mine().money = 10'000'000;
  frmTrainImprove& dialog = open_improve();
  answer({forms::Answer::yes});
  dialog.cmd1.click();
  EXPECT_EQ(stored().money, 5'000'000);
  EXPECT_EQ(stored().camp_facilities, 4);
  forms::unload_all();

  // Three Yes answers are queued, one for each upgrade confirmation. The final sum shows that the
  // second run starts again from level 1 and $10,000,000, and that three single steps cost
  // $6,500,000.
  answer({forms::Answer::yes, forms::Answer::yes, forms::Answer::yes});
  open_improve().cmd3.click();
  frmCamp& camp = forms::instance<frmCamp>();
  EXPECT_EQ(camp.txttrainlevel.caption(), "Average");
  camp.cmdtrain1.click();
  forms::instance<frmTrainImprove>().cmd2.click();
  EXPECT_EQ(camp.txttrainlevel.caption(), "Good");
  camp.cmdtrain1.click();
  forms::instance<frmTrainImprove>().cmd1.click();
  EXPECT_EQ(camp.txttrainlevel.caption(), "Superb");
  EXPECT_EQ(stored().money, 10'000'000 - 6'500'000);
  EXPECT_EQ(stored().camp_facilities, 4);
}

// The next class is put a year off by an upgrade, written with the new level;
// looking at the dialog and leaving changes nothing.
TEST_F(ImproveTest, TheGraduationMovesOnlyWithAnUpgrade) {
  // Backing out of the dialog keeps "March 2004" and "Average" as they were.
  give_camp(2, hank);
  frmTrainImprove& dialog = open_improve();
  dialog.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmTrainImprove>());
  frmCamp& camp = forms::instance<frmCamp>();
  EXPECT_TRUE(camp.visible());
  EXPECT_EQ(camp.txtnext.caption(), "March 2004");
  EXPECT_EQ(camp.txttrainlevel.caption(), "Average");

  // A write of the camp's record afterwards finds nothing waiting.
  camp.cmdtrainhead.click();
  // Picking the entry at index 1 stores ivy. Only camp_trainer differs from the starting record,
  // so an earlier look at the dialog left no pending graduation change.
  forms::instance<frmCampTrainer>().lstwres.set_list_index(1);
  forms::instance<frmCampTrainer>().cmdselect.click();
  PromotionRecord expected = mine();
  expected.camp_trainer = ivy;
  EXPECT_EQ(stored(), expected);

  // A No leaves the dialog open and the camp as it was.
  camp.cmdtrain1.click();
  answer({forms::Answer::no});
  forms::instance<frmTrainImprove>().cmd2.click();
  EXPECT_TRUE(forms::is_loaded<frmTrainImprove>());
  EXPECT_EQ(dialogs_.shown().back().text, "Are you sure?");
  EXPECT_EQ(dialogs_.shown().back().title, "Confirm");
  EXPECT_EQ(stored(), expected);

  // A Yes on level 2 to 3 costs $1,500,000, which takes the $1,000,000 to -$500,000. In the same
  // write, the graduation moves to a year on.
  answer({forms::Answer::yes});
  forms::instance<frmTrainImprove>().cmd2.click();
  expected.camp_facilities = 3;
  expected.money = 1'000'000 - 1'500'000;
  expected.camp_graduation = fixed_text(a_year_on, 12);
  EXPECT_EQ(stored(), expected);
  EXPECT_EQ(camp.txtnext.caption(), a_year_on_shown);
  EXPECT_EQ(camp.txttrainlevel.caption(), "Good");
}

// Raising the facilities from 1 to 2 with no head trainer stores the new level, but the camp stays
// "Open But Inactive" and shows "-" for the graduation.
TEST_F(ImproveTest, WithoutAHeadTrainerTheCampStillShowsNoGraduation) {
  give_camp(1, 0);
  frmTrainImprove& dialog = open_improve();
  answer({forms::Answer::yes});
  dialog.cmd3.click();
  frmCamp& camp = forms::instance<frmCamp>();
  EXPECT_EQ(camp.txtnext.caption(), "-");
  EXPECT_EQ(camp.txtstatus.caption(), "Open But Inactive");
  EXPECT_EQ(stored().camp_facilities, 2);
}

// ---- A whole life ----------------------------------------------------------------------

TEST_F(CampTerritoryTest, ACampIsOpenedStaffedImprovedAndSold) {
  // Opening a camp from facilities 0 costs $100,000. Choosing the first trainer makes it "Open"
  // with a graduation a year on. Raising it from Poor to Good costs $2,000,000, which leaves
  // -$1,100,000.
  frmCamp& camp = open_camp();
  answer({forms::Answer::yes});
  camp.cmdtrain1.click();
  forms::instance<frmTrainName>().txtname.set_text("Iron Yard");
  forms::instance<frmTrainName>().cmdok.click();
  camp.cmdtrainhead.click();
  forms::instance<frmCampTrainer>().lstwres.set_list_index(0);
  forms::instance<frmCampTrainer>().cmdselect.click();
  EXPECT_EQ(camp.txtstatus.caption(), "Open");
  EXPECT_EQ(camp.txtnext.caption(), a_year_on_shown);
  camp.cmdtrain1.click();
  answer({forms::Answer::yes});
  forms::instance<frmTrainImprove>().cmd2.click();
  EXPECT_EQ(stored().money, 1'000'000 - 100'000 - 2'000'000);
  // Closing asks two questions and then shows the sale notice, hence Yes, Yes and OK. The $500,000
  // sale brings the money to -$600,000. Apart from money and the graduation, the record is back to
  // its state before the camp opened.
  answer({forms::Answer::yes, forms::Answer::yes, forms::Answer::ok});
  camp.cmdtrainclose.click();
  EXPECT_EQ(dialogs_.shown().back().text, "You get $500000 from the sale!");
  PromotionRecord expected = mine();
  expected.money = 1'000'000 - 100'000 - 2'000'000 + 500'000;
  expected.camp_graduation = fixed_text(a_year_on, 12);
  EXPECT_EQ(stored(), expected);
}

// ---- The look --------------------------------------------------------------------------

TEST_F(CampTerritoryTest, PicturesOfTheDialogs) {
  // Graphical buttons and the default skin are set before any dialog opens, so every picture is
  // drawn in the skinned look. The territory and one listed worker give the booker and roster
  // dialogs something to show.
  const std::filesystem::path pictures = skinned_picture_folder(game_.path());
  graphical_buttons = flag_true;
  use_default_skin();
  give_camp(2, hank);
  give_territory(agent_booker);
  WrestlerRecord deal = basic_worker(1, "Zed Deal", player);
  deal.position = {7, 0, 0};
  workers_ = {deal};
  frmCamp& camp = open_camp();
  camp.cmdtrain1.click();
  EXPECT_TRUE(forms::instance<frmTrainImprove>().save_picture((pictures / "frmTrainImprove.png").string()));
  forms::instance<frmTrainImprove>().cmdback.click();
  camp.cmdtrainrename.click();
  EXPECT_TRUE(forms::instance<frmTrainName>().save_picture((pictures / "frmTrainName.png").string()));
  // The camp forms are unloaded before the territory opens, so the later pictures show only
  // territory dialogs.
  forms::unload_all();
  frmDev& territory = open_territory();
  territory.cmdtrainhead.click();
  EXPECT_TRUE(forms::instance<frmFedBooker>().save_picture((pictures / "frmFedBooker.png").string()));
  forms::instance<frmFedBooker>().cmdback.click();
  territory.cmdroster.click();
  EXPECT_TRUE(forms::instance<frmFedRoster>().save_picture((pictures / "frmFedRoster.png").string()));
  forms::instance<frmFedRoster>().cmdback.click();
  territory.cmdtrainrename.click();
  EXPECT_TRUE(forms::instance<frmDevName>().save_picture((pictures / "frmDevName.png").string()));
}

}  // namespace
}  // namespace test_camp_dialogs
