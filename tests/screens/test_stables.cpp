// The stables screen and its dialogs as the player uses them: the stable and
// member lists, the leader kept among the members, adding and removing
// stables and members, changing the leader, and the writers' name ideas.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "roster/frmStableNames.h"
#include "roster/frmStables.h"
#include "roster/stable_dialogs.h"
#include "tests/support/roster_fixture.h"
#include "tests/support/shipped_folder.h"

namespace test_stables {
using namespace core;
using namespace roster_fixture;
using forms::Answer;

// Role code of a writer on the staff records. The writers' button on the stables screen is enabled
// only when the player's promotion employs staff of this role: a rival's writer leaves it off, and
// the player's own writer turns it on.
constexpr int16_t writer_role = 6;
// Shown both when Add Member is clicked on a stable that already lists 20 members and when an add
// runs out of free slots part way through.
constexpr const char* full_stable = "Sorry, a stable can only have a maximum of 20 people in it.";

// Tests fill workers_, stables_ and staff_ first, because these reach disk only when open_stables
// writes them. Results are then read back through stored(), not from these vectors.
class StablesTest : public RosterTest {
 protected:
  // Builds a worker from RosterTest's worker() whose first employer slot is the given promotion
  // (the player's by default). It also sets over, the figure that leader elections compare.
  static WrestlerRecord member(int16_t id, const std::string& name, int16_t over, int16_t employer = player) {
    WrestlerRecord w = worker(id, name);
    w.employer = {employer, 0, 0};
    w.over = over;
    return w;
  }
  // The name is padded or cut to the stored 25 characters. The ids fill the member slots from the
  // front, and the remaining slots keep the record's default. std::copy does no bounds check, so
  // callers pass at most as many ids as there are slots (twenty in these tests).
  static StableRecord stable(const std::string& name, int16_t fed, int16_t leader, std::vector<int16_t> members) {
    StableRecord s;
    s.version = "4";
    s.name = fixed_text(name, 25);
    s.fed_id = fed;
    s.leader = leader;
    std::copy(members.begin(), members.end(), s.members.begin());
    return s;
  }

  // All four data files are written before the main screen's Stables button is clicked, since the
  // screen builds its lists from disk when it opens. Edits to the vectors after this call never
  // reach an open screen.
  frmStables& open_stables() {
    write_file("promos.dat", promotions_);
    write_file("wrestler.dat", workers_);
    write_file("stables.dat", stables_);
    write_file("staff.dat", staff_);
    main_ = &forms::load<frmMainScreen>();
    main_->cmdstables.click();
    EXPECT_TRUE(forms::is_loaded<frmStables>());
    return forms::instance<frmStables>();
  }

  // Reads stables.dat as the screen left it, in file order rather than the screen's sorted order.
  std::vector<StableRecord> stored() const { return read_file<StableRecord>("stables.dat"); }

  template <class List>
  static std::vector<std::string> entries(const List& list) {
    std::vector<std::string> names;
    // Trims each entry so tests compare bare names, free of any blanks the list text carries.
    for (int i = 0; i < list.list_count(); ++i) names.push_back(trim(list.list(i)));
    return names;
  }
  // Selects the first entry whose trimmed text equals name. When none matches it records a failure
  // and carries on, so later mismatches are still reported.
  static void pick(forms::ListBox& list, const std::string& name) {
    for (int i = 0; i < list.list_count(); ++i) {
      if (trim(list.list(i)) == name) return list.set_list_index(i);
    }
    ADD_FAILURE() << name << " is not listed";
  }

  // The buttons that change the current stable, as enabled.
  static std::vector<bool> stable_buttons(const frmStables& s) {
    // The order is Add Stable, Delete Stable, Add Member, Remove Member, Change Leader.
    return {s.cmdaddstable.enabled(), s.cmddelstable.enabled(), s.cmdaddmember.enabled(),
            s.cmddelmember.enabled(), s.cmdleader.enabled()};
  }

  // Opens the screen and its new-stable dialog, checking that the screen stays disabled while the
  // dialog is up.
  frmAddStable& new_stable_dialog() {
    frmStables& screen = open_stables();
    screen.cmdaddstable.click();
    EXPECT_TRUE(forms::is_loaded<frmAddStable>());
    EXPECT_FALSE(screen.enabled());
    return forms::instance<frmAddStable>();
  }

  std::vector<WrestlerRecord> workers_;
  std::vector<StableRecord> stables_;
  std::vector<StaffRecord> staff_;
};

// ---- Opening and the lists ------------------------------------------------------

TEST_F(StablesTest, OnlyThePlayersStablesAreListedAlphabeticallyAndTheFirstIsSelected) {
  workers_ = {member(1, "Ash Cole", 40), member(2, "bram Dale", 60), member(3, "Cato Fenn", 50)};
  stables_ = {stable("Zenith Crew", player, 1, {1}), stable("Rival Band", abc, 0, {3}),
              stable("alpha Unit", player, 2, {2, 1})};
  staff_ = {basic_staff(1, "Quill Hart", writer_role, abc)};
  frmStables& screen = open_stables();
  EXPECT_EQ(screen.caption(), "Tarnvale : Stables");
  EXPECT_FALSE(main_->visible());
  // The lowercase "alpha Unit" is listed ahead of "Zenith Crew", which a plain byte comparison
  // would reverse because 'a' follows 'Z'. So the stable list sorts without regard to case, and
  // the rival's Rival Band is left out.
  EXPECT_EQ(entries(screen.lststables), (std::vector<std::string>{"alpha Unit", "Zenith Crew"}));
  EXPECT_EQ(screen.lblname.caption(), "alpha Unit");
  EXPECT_EQ(entries(screen.lstwres), (std::vector<std::string>{"Ash Cole", "bram Dale"}));
  EXPECT_EQ(screen.lstwres.list_index(), 0);
  EXPECT_EQ(screen.txtleader.caption(), "bram Dale");
  // stb_pos is the selected stable's 1-based record number in stables.dat: alpha Unit is the third
  // record written and Zenith Crew the first.
  EXPECT_EQ(stb_pos, 3);
  // A rival's writer does not count.
  EXPECT_FALSE(screen.cmdwriters.enabled());
  pick(screen.lststables, "Zenith Crew");
  EXPECT_EQ(stb_pos, 1);
  EXPECT_EQ(screen.txtleader.caption(), "Ash Cole");
  screen.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmStables>());
  EXPECT_TRUE(main_->visible());
  // Going back must leave no file open.
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(StablesTest, APromotionWithoutStablesShowsDashesAndOnlyAddStable) {
  stables_ = {stable("Rival Band", abc, 0, {})};
  staff_ = {basic_staff(1, "Quill Hart", writer_role, player)};
  frmStables& screen = open_stables();
  // Only the rival has a stable, so the list is empty and every button that needs a selected
  // stable is off. A writer of the player's own still turns on the writers' button.
  EXPECT_EQ(screen.lststables.list_count(), 0);
  EXPECT_EQ(screen.lblname.caption(), "-");
  EXPECT_EQ(screen.txtleader.caption(), "-");
  EXPECT_EQ(stable_buttons(screen), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_TRUE(screen.cmdwriters.enabled());
}

// ---- The leader -----------------------------------------------------------------

TEST_F(StablesTest, AStoredLeaderWhoIsNoMemberGivesWayToTheMostOverMemberTheEarlierOnATie) {
  workers_ = {member(1, "Outsider", 99), member(2, "Ida Moss", 70), member(3, "Bo Kemp", 70), member(4, "Al Reyes", 10)};
  stables_ = {stable("Iron Hands", player, 1, {4, 3, 2})};
  frmStables& screen = open_stables();
  // Members 4, 3 and 2 have over 10, 70 and 70. The stored leader, Outsider, has 99 but is no
  // member, so he is passed over. Bo Kemp (3) and Ida Moss (2) tie at 70, and Ida wins although Bo
  // comes first in the member slots. So a tie goes to the earlier record in wrestler.dat, and the
  // result is written to stables.dat as soon as the screen opens.
  EXPECT_EQ(screen.txtleader.caption(), "Ida Moss");
  EXPECT_EQ(stored()[0].leader, 2);
  EXPECT_EQ(stable_buttons(screen), (std::vector<bool>{true, true, true, true, true}));
}

TEST_F(StablesTest, AStableWithoutListedMembersShowsNoneAndKeepsItsStoredLeader) {
  workers_ = {member(1, "Ash Cole", 40)};
  stables_ = {stable("Ghost Crew", player, 9, {9, 8})};
  frmStables& screen = open_stables();
  // Ids 9 and 8 match no worker, so nothing is listed. The leader shows None, the stored 9 is not
  // replaced, and only the buttons that need a selected member are off.
  EXPECT_EQ(screen.txtleader.caption(), "None");
  EXPECT_EQ(stored()[0].leader, 9);
  EXPECT_EQ(stable_buttons(screen), (std::vector<bool>{true, true, true, false, false}));
}

TEST_F(StablesTest, RemovingTheLeaderElectsTheNextAndTheLastLeavesTheStoredLeader) {
  workers_ = {member(1, "Ash Cole", 40), member(2, "Bo Kemp", 80)};
  stables_ = {stable("Iron Hands", player, 2, {1, 2})};
  frmStables& screen = open_stables();
  // Removing the leader Bo Kemp (over 80) leaves Ash Cole as the only member, so Ash is elected
  // and stored. The confirmation names both the worker and the stable.
  pick(screen.lstwres, "Bo Kemp");
  dialogs_.answer_next(Answer::yes);
  screen.cmddelmember.click();
  EXPECT_EQ(dialogs_.shown().back().text, "Remove Bo Kemp from Iron Hands?");
  EXPECT_EQ(dialogs_.shown().back().title, "Removal");
  EXPECT_EQ(stored()[0].leader, 1);
  EXPECT_EQ(screen.txtleader.caption(), "Ash Cole");
  EXPECT_EQ(entries(screen.lstwres), (std::vector<std::string>{"Ash Cole"}));

  // Answering No changes neither the file nor the selection.
  dialogs_.answer_next(Answer::no);
  screen.cmddelmember.click();
  EXPECT_EQ(stored()[0].members[0], 1);
  EXPECT_EQ(screen.lstwres.list_index(), 0);

  // Removing the last member zeroes slot 0 but keeps the stored leader 1, while the screen shows
  // None because no member is listed.
  dialogs_.answer_next(Answer::yes);
  screen.cmddelmember.click();
  EXPECT_EQ(stored()[0].members[0], 0);
  EXPECT_EQ(stored()[0].leader, 1);
  EXPECT_EQ(screen.txtleader.caption(), "None");
}

TEST_F(StablesTest, ChangeLeaderOffersEveryMemberAndStoresThePick) {
  workers_ = {member(1, "Cato Fenn", 90), member(2, "Ash Cole", 40, abc), member(3, "Bo Kemp", 30), member(4, "Dee Lund", 1)};
  stables_ = {stable("Iron Hands", player, 1, {1, 2, 3})};
  frmStables& screen = open_stables();
  screen.cmdleader.click();
  ASSERT_TRUE(forms::is_loaded<frmAddLeader>());
  frmAddLeader& dialog = forms::instance<frmAddLeader>();
  EXPECT_FALSE(screen.enabled());
  // Ash Cole works for abc yet is offered, so the dialog lists every member regardless of
  // employer, sorted by name. Dee Lund, who is no member, is not offered. The first entry is
  // selected rather than the current leader Cato, and index 1 is Bo Kemp, id 3.
  EXPECT_EQ(entries(dialog.cmbleader), (std::vector<std::string>{"Ash Cole", "Bo Kemp", "Cato Fenn"}));
  EXPECT_EQ(dialog.cmbleader.list_index(), 0);
  dialog.cmbleader.set_list_index(1);
  dialog.cmddone.click();
  EXPECT_FALSE(forms::is_loaded<frmAddLeader>());
  EXPECT_TRUE(screen.enabled());
  EXPECT_EQ(stored()[0].leader, 3);
  EXPECT_EQ(screen.txtleader.caption(), "Bo Kemp");
}

// ---- Members --------------------------------------------------------------------

TEST_F(StablesTest, TwentyListedMembersAreRefusedNineteenOpenTheDialog) {
  for (int16_t id = 1; id <= 20; ++id) workers_.push_back(member(id, "Worker " + std::to_string(id), id));
  workers_.push_back(member(21, "Spare Hand", 5));
  std::vector<int16_t> twenty;
  for (int16_t id = 1; id <= 20; ++id) twenty.push_back(id);
  std::vector<int16_t> nineteen(twenty.begin(), twenty.end() - 1);
  // Workers 1 to 20 fill A Full exactly, while B Almost holds 1 to 19, one short of the limit. A
  // Full sorts first, so it is the stable selected when the screen opens.
  stables_ = {stable("A Full", player, 1, twenty), stable("B Almost", player, 1, nineteen)};
  frmStables& screen = open_stables();
  dialogs_.answer_next(Answer::ok);
  screen.cmdaddmember.click();
  // Exactly one message and no dialog show that the size check runs before frmAddStableWres loads.
  ASSERT_EQ(dialogs_.shown().size(), 1U);
  EXPECT_EQ(dialogs_.shown()[0].text, full_stable);
  EXPECT_EQ(dialogs_.shown()[0].title, "Sorry!");
  EXPECT_EQ(dialogs_.shown()[0].icon, forms::Icon::critical);
  EXPECT_FALSE(forms::is_loaded<frmAddStableWres>());
  pick(screen.lststables, "B Almost");
  screen.cmdaddmember.click();
  EXPECT_TRUE(forms::is_loaded<frmAddStableWres>());
}

TEST_F(StablesTest, EveryWorkerOfThePromotionWhoIsNoMemberMayJoin) {
  WrestlerRecord hurt = member(3, "Cato Fenn", 20);
  hurt.injury = fixed_text("Broken Arm", 15);
  WrestlerRecord manager = member(4, "Dee Lund", 20);
  manager.position = {6, 0, 0};
  WrestlerRecord shared = member(5, "Eli Marsh", 20);
  shared.employer = {abc, player, 0};
  workers_ = {member(1, "Ash Cole", 40), member(2, "Rival Man", 50, abc), hurt, manager, shared, member(6, "Fay Nash", 1)};
  stables_ = {stable("Iron Hands", player, 0, {}), stable("Other", player, 0, {6})};
  frmStables& screen = open_stables();
  pick(screen.lststables, "Other");
  screen.cmdaddmember.click();
  frmAddStableWres& dialog = forms::instance<frmAddStableWres>();
  EXPECT_EQ(dialog.caption(), "Tarnvale: Add Member");
  // An injured worker, one whose position is 6, and one whose second employer slot is the player's
  // are all offered. Rival Man, employed only by abc, is not offered, and neither is Fay Nash,
  // already a member of Other.
  EXPECT_EQ(entries(dialog.lstwres), (std::vector<std::string>{"Ash Cole", "Cato Fenn", "Dee Lund", "Eli Marsh"}));
  pick(dialog.lstwres, "Cato Fenn");
  dialog.cmdadd.click();
  EXPECT_FALSE(forms::is_loaded<frmAddStableWres>());
  EXPECT_TRUE(screen.enabled());
  // Cato takes the first free slot, after Fay Nash, and Iron Hands, the first record in the file,
  // is untouched.
  EXPECT_EQ(stored()[1].members[0], 6);
  EXPECT_EQ(stored()[1].members[1], 3);
  // The leader stays: he is still a member.
  EXPECT_EQ(stored()[1].leader, 6);
  EXPECT_EQ(screen.txtleader.caption(), "Fay Nash");
  EXPECT_EQ(stored()[0].members[0], 0);
}

TEST_F(StablesTest, SlotsOfWorkersNoLongerListedAreFreedWhenAMemberJoinsAFullStable) {
  workers_ = {member(1, "Ash Cole", 40), member(2, "Bo Kemp", 30)};
  std::vector<int16_t> slots{1};
  for (int16_t id = 101; id <= 119; ++id) slots.push_back(id);
  stables_ = {stable("Iron Hands", player, 1, slots)};
  frmStables& screen = open_stables();
  // The twenty slots hold Ash Cole (1) and ids 101 to 119, but only Ash is a known worker. So one
  // member is listed and adding is allowed.
  EXPECT_EQ(entries(screen.lstwres), (std::vector<std::string>{"Ash Cole"}));
  screen.cmdaddmember.click();
  frmAddStableWres& dialog = forms::instance<frmAddStableWres>();
  // Nothing is picked explicitly, so the dialog's selection adds Bo Kemp, the only candidate.
  dialog.cmdadd.click();
  const StableRecord after = stored()[0];
  EXPECT_EQ(after.members[0], 1);
  EXPECT_EQ(after.members[1], 2);
  // The add clears the unknown ids: Ash and Bo hold slots 0 and 1, and the other 18 of the 20
  // slots are 0.
  EXPECT_EQ(std::count(after.members.begin(), after.members.end(), int16_t{0}), 18);
  EXPECT_EQ(entries(screen.lstwres), (std::vector<std::string>{"Ash Cole", "Bo Kemp"}));
}

TEST_F(StablesTest, AStableFullOfListedMembersIsReportedNotWritten) {
  // Two workers share the name picked: the second finds no free slot.
  for (int16_t id = 1; id <= 19; ++id) workers_.push_back(member(id, "Worker " + std::to_string(id), id));
  workers_.push_back(member(20, "Twin", 5));
  workers_.push_back(member(21, "Twin", 5));
  std::vector<int16_t> nineteen;
  for (int16_t id = 1; id <= 19; ++id) nineteen.push_back(id);
  stables_ = {stable("Iron Hands", player, 19, nineteen)};
  frmStables& screen = open_stables();
  screen.cmdaddmember.click();
  frmAddStableWres& dialog = forms::instance<frmAddStableWres>();
  pick(dialog.lstwres, "Twin");
  dialogs_.answer_next(Answer::ok);
  dialog.cmdadd.click();
  EXPECT_EQ(dialogs_.shown().back().text, full_stable);
  // The first Twin, id 20, takes the last free slot, index 19, and is written. Only the second
  // Twin fails and brings the message, so the screen then lists 20 members.
  EXPECT_EQ(stored()[0].members[19], 20);
  EXPECT_EQ(screen.lstwres.list_count(), 20);
}

// ---- New stables ----------------------------------------------------------------

TEST_F(StablesTest, RefusedStableNames) {
  stables_ = {stable("Iron Hands", player, 0, {}), stable("The Long Named Brotherhood", abc, 0, {})};
  struct Case {
    std::string typed;
    std::string message;
  };
  // A name is refused when, after trimming, it is "None" or empty, or when it matches any
  // promotion's stable. The 35-character row matches because its first 25 characters equal the
  // stored form of the rival's 26-character name, so names compare in their stored 25-character
  // form.
  const Case cases[] = {
      {"None", "That is not a valid stable name!"},
      {"  None ", "That is not a valid stable name!"},
      {"", "That is not a valid stable name!"},
      {"    ", "That is not a valid stable name!"},
      {"Iron Hands", "That stable name already exists!"},
      {"The Long Named Brotherhood", "That stable name already exists!"},
      // Cut to its stored 25 characters it is the rival's stable.
      {"The Long Named Brotherhood Of Steel", "That stable name already exists!"},
  };
  frmAddStable& dialog = new_stable_dialog();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each message box is modal, so its answer is queued before the click. Each refusal keeps the
    // dialog open and writes nothing.
    dialogs_.answer_next(Answer::ok);
    dialog.txtname.set_text(c.typed);
    dialog.cmddone.click();
    EXPECT_EQ(dialogs_.shown().back().text, c.message);
    EXPECT_EQ(dialogs_.shown().back().title, "Error!");
    ASSERT_TRUE(forms::is_loaded<frmAddStable>());
    EXPECT_EQ(stored().size(), 2U);
  }
  dialog.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmAddStable>());
  frmStables& screen = forms::instance<frmStables>();
  EXPECT_TRUE(screen.enabled());
  // Back returns to the screen with its first record, Iron Hands, still selected.
  EXPECT_EQ(stb_pos, 1);
}

TEST_F(StablesTest, ANewStableIsStoredAndTheAlphabeticallyFirstIsSelected) {
  stables_ = {stable("Iron Hands", player, 0, {})};
  frmAddStable& dialog = new_stable_dialog();
  EXPECT_EQ(dialog.caption(), "Tarnvale : Add Stable");
  // Lowercase "none" passes because the "None" refusal is case-sensitive. The blanks are trimmed
  // before the name is stored.
  dialog.txtname.set_text("  none ");
  dialog.cmddone.click();
  EXPECT_FALSE(forms::is_loaded<frmAddStable>());
  ASSERT_EQ(stored().size(), 2U);
  // The new stable is appended after the existing record with the player's id, version "4", no
  // leader and all slots empty.
  const StableRecord made = stored()[1];
  EXPECT_EQ(made.name, fixed_text("none", 25));
  EXPECT_EQ(made.fed_id, player);
  EXPECT_EQ(made.version, "4");
  EXPECT_EQ(made.leader, 0);
  EXPECT_TRUE(std::all_of(made.members.begin(), made.members.end(), [](int16_t m) { return m == 0; }));
  frmStables& screen = forms::instance<frmStables>();
  EXPECT_TRUE(screen.enabled());
  EXPECT_EQ(entries(screen.lststables), (std::vector<std::string>{"Iron Hands", "none"}));
  EXPECT_EQ(screen.lblname.caption(), "Iron Hands");
  // The list is rebuilt and its alphabetically first entry selected: Iron Hands, record 1, rather
  // than the new stable.
  EXPECT_EQ(stb_pos, 1);
}

// ---- Deleting -------------------------------------------------------------------

TEST_F(StablesTest, DeletingRewritesTheFileWithoutThePlayersStableOnly) {
  // Two stables share the name Iron Hands, but only the player's is listed, so pick reaches it.
  // The rival's record must survive the delete.
  stables_ = {stable("Iron Hands", abc, 0, {}), stable("Iron Hands", player, 0, {}), stable("Zenith Crew", player, 0, {}),
              stable("Blue Ring", player, 0, {})};
  frmStables& screen = open_stables();
  // A stale stables.tmp is planted; after the delete none may remain.
  const std::filesystem::path stale = data_path("stables.tmp");
  { std::ofstream(stale) << "left over from a crash"; }
  pick(screen.lststables, "Iron Hands");
  dialogs_.answer_next(Answer::no);
  screen.cmddelstable.click();
  EXPECT_EQ(stored().size(), 4U);
  dialogs_.answer_next(Answer::yes);
  screen.cmddelstable.click();
  EXPECT_EQ(dialogs_.shown().back().text, "Delete Iron Hands?");
  EXPECT_EQ(dialogs_.shown().back().title, forms::application_title);
  // The three remaining records keep their old order: the rival's Iron Hands, Zenith Crew, Blue
  // Ring.
  const std::vector<StableRecord> after = stored();
  ASSERT_EQ(after.size(), 3U);
  EXPECT_EQ(after[0].fed_id, abc);
  EXPECT_EQ(trim(after[0].name), "Iron Hands");
  EXPECT_EQ(trim(after[1].name), "Zenith Crew");
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_EQ(entries(screen.lststables), (std::vector<std::string>{"Blue Ring", "Zenith Crew"}));
  EXPECT_EQ(screen.lblname.caption(), "Blue Ring");
  // Blue Ring is selected as alphabetically first and is record 3 of the rewritten file; stb_count
  // follows the three records left.
  EXPECT_EQ(stb_pos, 3);
  EXPECT_EQ(stb_count, 3);
}

// ---- Name ideas -----------------------------------------------------------------

TEST_F(StablesTest, TheWritersOfferOneHundredAndTwentyDistinctIdeasInOrder) {
  // The list is checked on its own first: 120 entries, distinct and sorted when compared in lower
  // case.
  const auto ideas = stable_name_ideas();
  ASSERT_EQ(ideas.size(), 120U);
  std::set<std::string> distinct;
  for (std::string_view idea : ideas) distinct.insert(to_lower(idea));
  EXPECT_EQ(distinct.size(), 120U);
  EXPECT_TRUE(std::is_sorted(ideas.begin(), ideas.end(),
                             [](std::string_view a, std::string_view b) { return to_lower(a) < to_lower(b); }));

  staff_ = {basic_staff(1, "Quill Hart", writer_role, player)};
  frmStables& screen = open_stables();
  screen.cmdwriters.click();
  ASSERT_TRUE(forms::is_loaded<frmStableNames>());
  frmStableNames& window = forms::instance<frmStableNames>();
  // Opened from the stables screen, the window finds name_ideas_for_teams at 0 and keeps the
  // screen disabled until Back.
  EXPECT_EQ(name_ideas_for_teams, 0);
  EXPECT_EQ(window.caption(), "Tarnvale: Team Names");
  EXPECT_EQ(window.lblheader.caption(), "Ideas For Team Names");
  EXPECT_FALSE(screen.enabled());
  std::vector<std::string> shown = entries(window.lstidea);
  EXPECT_EQ(shown, std::vector<std::string>(ideas.begin(), ideas.end()));
  EXPECT_EQ(shown.front(), "7 Deadly Sins");
  EXPECT_EQ(shown.back(), "XxXPlosive");
  // Selecting an idea only selects it; the screen stays disabled.
  window.lstidea.set_list_index(3);
  EXPECT_FALSE(screen.enabled());
  window.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmStableNames>());
  EXPECT_TRUE(screen.enabled());
}

TEST_F(StablesTest, NameIdeasWithAnUnknownOpenerTouchNoScreen) {
  frmStables& screen = open_stables();
  // For each of these values the window neither disables nor re-enables the stables screen. It is
  // loaded directly, and the screen is disabled by hand before Back and must stay disabled.
  // Re-enabling the screen afterwards keeps each pass independent.
  for (int16_t code : {int16_t{1}, int16_t{2}, int16_t{-1}}) {
    SCOPED_TRACE(code);
    name_ideas_for_teams = code;
    forms::load<frmStableNames>();
    EXPECT_TRUE(screen.enabled());
    screen.set_enabled(false);
    forms::instance<frmStableNames>().cmdback.click();
    EXPECT_FALSE(screen.enabled());
    screen.set_enabled(true);
  }
}

// ---- The look -------------------------------------------------------------------

TEST_F(StablesTest, TheScreenAndItsDialogsArePictured) {
  // Pictures go to a skinned picture folder under the game path, with graphical buttons and the
  // default skin. Each dialog disables the screen, so each one is closed with Back before the next
  // button is clicked.
  const std::filesystem::path pictures = skinned_picture_folder(game_.path());
  graphical_buttons = flag_true;
  use_default_skin();
  workers_ = {member(1, "Ash Cole", 40), member(2, "Bartholomew Kingsley-Dunn", 80), member(3, "Cato Fenn", 50)};
  // Iron Hands has no stored leader, so one is elected when the screen opens.
  stables_ = {stable("Iron Hands", player, 0, {1, 2}), stable("The Long Named Brotherhood", player, 3, {3})};
  staff_ = {basic_staff(1, "Quill Hart", writer_role, player)};
  frmStables& screen = open_stables();
  EXPECT_TRUE(screen.save_picture((pictures / "frmStables.png").string()));
  screen.cmdaddstable.click();
  EXPECT_TRUE(forms::instance<frmAddStable>().save_picture((pictures / "frmAddStable.png").string()));
  forms::instance<frmAddStable>().cmdback.click();
  screen.cmdleader.click();
  EXPECT_TRUE(forms::instance<frmAddLeader>().save_picture((pictures / "frmAddLeader.png").string()));
  forms::instance<frmAddLeader>().cmdback.click();
  screen.cmdaddmember.click();
  EXPECT_TRUE(forms::instance<frmAddStableWres>().save_picture((pictures / "frmAddStableWres.png").string()));
  forms::instance<frmAddStableWres>().cmdback.click();
  screen.cmdwriters.click();
  EXPECT_TRUE(forms::instance<frmStableNames>().save_picture((pictures / "frmStableNames.png").string()));
  forms::instance<frmStableNames>().cmdback.click();
  screen.cmdback.click();
  EXPECT_TRUE(main_->save_picture((pictures / "frmMainScreen-after-stables.png").string()));
}

}  // namespace test_stables
