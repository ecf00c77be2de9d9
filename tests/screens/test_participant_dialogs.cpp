// The participants step of a match: the dialog the sheet opens for every
// layout, the workers its lists offer, the order in which Done writes them,
// Back, the same-worker checks, the singles refusals and the battle royal's
// entrants.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "booking/frmBookMatchStyle.h"
#include "booking/frmBookSheet.h"
#include "booking/frmBookSpecial.h"
#include "booking/frmBookStyle.h"
#include "booking/frmBookType.h"
#include "booking/frmBooking.h"
#include "booking/participant_forms.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "tests/support/card_fixture.h"
#include "tests/support/shipped_folder.h"
#include "tests/support/temp_game_folder.h"

namespace test_participant_dialogs {
using namespace core;

namespace {

constexpr int16_t player_fed = 6, rival_fed = 2;
const Date wednesday = make_date(2003, 3, 12);  // Asahi Junction tours all March, Oboro Pro from the 20th

// The thirteen lettered workers on the player's roster at position 3, stored
// from the last name to the first, so that the lists must sort them.
std::vector<WrestlerRecord> roster(int16_t count = 13) {
  std::vector<WrestlerRecord> workers = lettered_workers(count);
  for (WrestlerRecord& w : workers) {
    w.employer[0] = player_fed;
    w.position[0] = 3;
    w.status = fixed_text("Nor", 3);
    w.split[0] = fixed_text("North", 10);
  }
  std::reverse(workers.begin(), workers.end());
  return workers;
}

// The lettered names in alphabetical order: "Alpha One" is id 1 ... "Mike Thirteen" id 13.
std::string lettered(int16_t id) { return trim(lettered_workers(13)[static_cast<std::size_t>(id - 1)].name); }

std::vector<std::string> entries_of(const forms::ComboBox& list) {
  std::vector<std::string> out;
  for (int k = 0; k < list.list_count(); ++k) out.push_back(list.list(k));
  return out;
}

std::vector<std::string> entries_of(const forms::ListBox& list) {
  std::vector<std::string> out;
  for (int k = 0; k < list.list_count(); ++k) out.push_back(list.list(k));
  return out;
}

class ParticipantTest : public CardTest {
 protected:
  void SetUp() override {
    make_card_slot();
    player_fed_id = player_fed;
    game_date = wednesday;
    new_game_info(player_fed, wednesday);
    ASSERT_TRUE(store_game_info());
    store_with_rival(card_promotion(player_fed, promotion_size::national, {"North", "South", "None", "None"}));
    store_workers(roster());
  }
  void TearDown() override {
    forms::unload_all();
    expect_clean_finish();
    reset_globals();
  }

  static void store_workers(const std::vector<WrestlerRecord>& workers) {
    ASSERT_TRUE(rewrite_file(wres_stem, workers));
  }

  // The TV card's Book for slot 1 with the split chosen, the sheet brought to
  // the participants step of the layout and type.
  static frmBookSheet& sheet_at_participants(int16_t style, int16_t type, const std::string& split = "All") {
    forms::load<frmBooking>().cmbsplit.set_text(split);
    ppv_card = flag_false;
    match_pos = 1;
    frmBookSheet& sheet = forms::load<frmBookSheet>();
    match_rec.segment_type = segment_kind::match;
    match_rec.style = style;
    match_rec.match_type = type;
    sheet.section = 3;
    sheet.set_up_screen();
    return sheet;
  }

  // The participant dialog now shown, or nullptr.
  static ParticipantDialog* shown_dialog() {
    for (forms::Form* form : forms::visible_forms()) {
      if (auto* dialog = dynamic_cast<ParticipantDialog*>(form)) return dialog;
    }
    return nullptr;
  }
  static ParticipantDialog* open_dialog(frmBookSheet& sheet) {
    sheet.cmdbook[3].click();
    return shown_dialog();
  }

  // Done refused with the one message given: nothing written, the dialog open.
  void expect_refused(ParticipantDialog& dialog, const std::vector<std::string>& messages) {
    const SegmentRecord before = match_rec;
    for (std::size_t k = 0; k < messages.size(); ++k) dialogs_.answer_next(forms::Answer::ok);
    const std::size_t shown_before = dialogs_.shown().size();
    dialog.cmddone.click();
    ASSERT_EQ(dialogs_.shown().size(), shown_before + messages.size());
    for (std::size_t k = 0; k < messages.size(); ++k) {
      const ScriptedDialogs::Box& box = dialogs_.shown()[shown_before + k];
      EXPECT_EQ(box.text, messages[k]);
      EXPECT_EQ(box.title, "Error!");
      EXPECT_EQ(box.buttons, forms::Buttons::ok);
      EXPECT_EQ(box.icon, forms::Icon::none);
    }
    EXPECT_EQ(match_rec, before);
    EXPECT_TRUE(dialog.visible());
    EXPECT_EQ(forms::instance<frmBookSheet>().section, 3);
    EXPECT_FALSE(forms::instance<frmBookSheet>().enabled());
  }
};

// ---- Every layout ---------------------------------------------------------------------------

struct Route {
  int16_t style;
  int16_t type;
  std::string form;
  int lists;     // worker lists
  bool referee;  // and lstref
  int cleared;   // entries cleared on opening and Back
  int vs;        // "VS" labels
};

const std::vector<Route> routes{
    {1, 1, "frmBook1vs1", 2, false, 4, 1},     {1, 11, "frmBook1vs1", 2, false, 4, 1},
    {1, 20, "frmBook1vs1Ref", 2, true, 4, 1},  {2, 1, "frmBook2vs2", 4, false, 4, 1},
    {2, 3, "frmBook2vs2", 4, false, 4, 1},     {2, 6, "frmBook2vs2Ref", 4, true, 4, 1},
    {3, 1, "frmBook3x1", 3, false, 3, 2},      {3, 4, "frmBook3x1", 3, false, 3, 2},
    {4, 2, "frmBook3x2", 6, false, 6, 2},      {5, 2, "frmBook4x1", 4, false, 4, 3},
    {6, 1, "frmBook4x2", 8, false, 8, 3},      {7, 1, "frmBook3vs3", 6, false, 6, 1},
    {8, 1, "frmBook4vs4", 8, false, 8, 1},     {8, 2, "frmBook4vs4", 8, false, 8, 1},
    {8, 3, "frmBook4vs4", 8, false, 8, 1},     {10, 1, "frmBook1vs2", 3, false, 3, 1},
    {10, 2, "frmBook2vs3", 5, false, 5, 1},    {11, 1, "frmBook5vs5", 10, false, 10, 1},
    {11, 2, "frmBook5vs5", 10, false, 10, 1},  {11, 3, "frmBook5vs5", 10, false, 10, 1},
};

TEST_F(ParticipantTest, EachLayoutOpensItsDialogWithSortedListsAllOnTheFirstWorker) {
  for (const Route& r : routes) {
    SCOPED_TRACE(r.form + " for layout " + std::to_string(r.style) + " type " + std::to_string(r.type));
    frmBookSheet& sheet = sheet_at_participants(r.style, r.type);
    ParticipantDialog* dialog = open_dialog(sheet);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->name(), r.form);
    EXPECT_EQ(dialog->caption(), "Tarnvale : Booking Wizard");
    EXPECT_EQ(dialog->lbltitle.caption(), "Book Step 4");
    EXPECT_FALSE(sheet.enabled());
    ASSERT_EQ(dialog->worker_lists(), r.lists);
    EXPECT_EQ(dialog->has_referee(), r.referee);
    ASSERT_EQ(dialog->vs_labels(), r.vs);
    for (int n = 1; n <= r.vs; ++n) EXPECT_EQ(dialog->lblvs(n).caption(), "VS");
    std::vector<std::string> all;
    for (int16_t id = 1; id <= 13; ++id) all.push_back(lettered(id));
    for (int n = 1; n <= r.lists; ++n) {
      EXPECT_EQ(dialog->lstwres(n).name(), "lstwres" + std::to_string(n));
      EXPECT_FALSE(dialog->lstwres(n).editable());
      EXPECT_EQ(entries_of(dialog->lstwres(n)), all) << "list " << n;
      EXPECT_EQ(dialog->lstwres(n).text(), "Alpha One");
    }
    if (r.referee) {
      EXPECT_EQ(dialog->lblref().caption(), "Referee");
      EXPECT_EQ(entries_of(dialog->lstref()), all);
    }
    dialog->cmdback.click();
    forms::unload<frmBookSheet>();
  }
}

TEST_F(ParticipantTest, DoneWritesEachListIntoItsEntryAndMovesTheSheetOn) {
  for (const Route& r : routes) {
    SCOPED_TRACE(r.form + " for layout " + std::to_string(r.style) + " type " + std::to_string(r.type));
    frmBookSheet& sheet = sheet_at_participants(r.style, r.type);
    ParticipantDialog* dialog = open_dialog(sheet);
    ASSERT_NE(dialog, nullptr);
    match_rec.participants.fill(99);  // what the entries after the dialog's keep
    // List n gets the worker r.lists + 1 - n: the last list the first name.
    for (int n = 1; n <= r.lists; ++n) dialog->lstwres(n).set_text(lettered(static_cast<int16_t>(r.lists + 1 - n)));
    if (r.referee) dialog->lstref().set_text(lettered(12));
    dialog->cmddone.click();

    EXPECT_EQ(shown_dialog(), nullptr);
    for (int n = 1; n <= 30; ++n) {
      const int16_t expected = n <= r.lists ? static_cast<int16_t>(r.lists + 1 - n) : 99;
      EXPECT_EQ(match_rec.participants[static_cast<std::size_t>(n - 1)], expected) << "entry " << n;
    }
    EXPECT_EQ(match_rec.referee_id, r.referee ? 12 : 0);
    EXPECT_EQ(sheet.section, 4);
    EXPECT_TRUE(sheet.enabled());
    EXPECT_NE(sheet.txtdesc[3].caption(), "Select Participants");
    forms::unload<frmBookSheet>();
  }
}

TEST_F(ParticipantTest, OpeningAndBackClearExactlyTheDialogsEntries) {
  for (const Route& r : routes) {
    SCOPED_TRACE(r.form);
    frmBookSheet& sheet = sheet_at_participants(r.style, r.type);
    match_rec.participants.fill(99);
    match_rec.referee_id = 77;
    match_rec.winner_id = 5;
    SegmentRecord expected = match_rec;
    std::fill_n(expected.participants.begin(), r.cleared, int16_t{0});
    if (r.referee) expected.referee_id = 0;

    ParticipantDialog* dialog = open_dialog(sheet);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(match_rec, expected) << "on opening";
    // Picks made and then left with Back.
    for (int n = 1; n <= r.lists; ++n) dialog->lstwres(n).set_list_index(n - 1);
    match_rec.participants.fill(99);
    match_rec.referee_id = 77;
    dialog->cmdback.click();
    EXPECT_EQ(match_rec, expected) << "after Back";
    EXPECT_EQ(sheet.section, 3);
    EXPECT_TRUE(sheet.enabled());
    EXPECT_EQ(sheet.txtdesc[3].caption(), "Select Participants");
    forms::unload<frmBookSheet>();
  }
}

TEST_F(ParticipantTest, TheSheetShowsTheBookedParticipants) {
  struct Case {
    int16_t style, type;
    std::vector<int16_t> picks;  // by list
    int16_t referee;
    std::string row;
  };
  const std::vector<Case> cases{
      {1, 1, {3, 1}, 0, "Charlie Three vs Alpha One"},
      {1, 20, {1, 2}, 5, "Alpha One vs Bravo Two (Ref: Echo Five)"},
      {3, 2, {2, 3, 1}, 0, "Bravo Two vs Charlie Three vs Alpha One"},
      {2, 1, {1, 2, 3, 4}, 0, "Alpha \\ Bravo vs Charlie \\ Delta"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    frmBookSheet& sheet = sheet_at_participants(c.style, c.type);
    ParticipantDialog* dialog = open_dialog(sheet);
    ASSERT_NE(dialog, nullptr);
    for (std::size_t k = 0; k < c.picks.size(); ++k) dialog->lstwres(static_cast<int>(k + 1)).set_text(lettered(c.picks[k]));
    if (c.referee != 0) dialog->lstref().set_text(lettered(c.referee));
    dialog->cmddone.click();
    EXPECT_EQ(sheet.txtdesc[3].caption(), c.row);
    EXPECT_EQ(sheet.txtdesc[4].caption(), "Select Title");
    forms::unload<frmBookSheet>();
  }
}

TEST_F(ParticipantTest, AMatchIsBookedFromTheCardThroughEveryStepToItsParticipants) {
  forms::load<frmBooking>().cmdbook[0].click();
  frmBookSheet& sheet = forms::instance<frmBookSheet>();
  sheet.cmdbook[0].click();
  forms::instance<frmBookStyle>().cmddone.click();
  sheet.cmdbook[1].click();
  forms::instance<frmBookType>().cmbstyle.set_text("2 vs 2");
  forms::instance<frmBookType>().cmddone.click();
  sheet.cmdbook[2].click();
  forms::instance<frmBookMatchStyle>().cmbstyle.set_text("Guest Referee");
  forms::instance<frmBookMatchStyle>().cmddone.click();
  sheet.cmdbook[3].click();
  ASSERT_TRUE(forms::is_loaded<frmBook2vs2Ref>());
  frmBook2vs2Ref& dialog = forms::instance<frmBook2vs2Ref>();
  for (int n = 1; n <= 4; ++n) dialog.lstwres(n).set_text(lettered(static_cast<int16_t>(n + 4)));
  dialog.lstref().set_text(lettered(13));
  dialog.cmddone.click();
  EXPECT_EQ(sheet.txtdesc[3].caption(), "Echo \\ Foxtrot vs Golf \\ Hotel (Ref: Mike Thirteen)");

  // The sheet's own Back undoes the step again.
  sheet.cmdback[4].click();
  EXPECT_EQ(sheet.section, 3);
  EXPECT_EQ(match_rec.participants[0], 0);
  EXPECT_EQ(match_rec.referee_id, 0);
}

TEST_F(ParticipantTest, ADialogClosedWithoutDoneOrBackGivesTheSheetBack) {
  frmBookSheet& sheet = sheet_at_participants(7, 1);
  ASSERT_NE(open_dialog(sheet), nullptr);
  EXPECT_FALSE(sheet.enabled());
  forms::unload<frmBook3vs3>();
  EXPECT_TRUE(sheet.enabled());
  EXPECT_EQ(sheet.section, 3);
}

// ---- Who is offered ----------------------------------------------------------------------------

class AvailabilityTest : public ParticipantTest {
 protected:
  void SetUp() override {
    ParticipantTest::SetUp();
    std::vector<WrestlerRecord> workers;
    auto add = [&](const std::string& name, auto change) {
      WrestlerRecord w = card_worker(static_cast<int16_t>(workers.size() + 1), player_fed);
      w.name = fixed_text(name, 25);
      w.split[0] = fixed_text("North", 10);
      change(w);
      workers.push_back(w);
    };
    add("Able", [](WrestlerRecord&) {});
    add("Injured", [](WrestlerRecord& w) { w.status = fixed_text("Inj", 3); });
    add("Rehab", [](WrestlerRecord& w) { w.status = fixed_text("Reh", 3); });
    add("Suspended", [](WrestlerRecord& w) { w.status = fixed_text("Sus", 3); });
    add("Home", [](WrestlerRecord& w) { w.status = fixed_text("Hom", 3); });
    add("Touring", [](WrestlerRecord& w) { w.japan = "AJ"; });
    add("Tours Later", [](WrestlerRecord& w) { w.japan = "OP"; });
    add("Trainee", [](WrestlerRecord& w) { w.position[0] = 7; });
    add("Announcer", [](WrestlerRecord& w) { w.position[0] = 25; });
    add("Manager", [](WrestlerRecord& w) { w.position[0] = 50; });
    add("Main Eventer", [](WrestlerRecord& w) { w.position[0] = 1; });
    add("Jobber", [](WrestlerRecord& w) { w.position[0] = 6; });
    add("Rival Man", [](WrestlerRecord& w) { w.employer[0] = rival_fed; });
    // A trainee with the rival, a main eventer with us: our slot's position counts.
    add("Two Jobs", [](WrestlerRecord& w) {
      w.employer = {rival_fed, player_fed, 0};
      w.position = {7, 2, 0};
      w.split = {fixed_text("None", 10), fixed_text("South", 10), fixed_text("", 10)};
    });
    store_workers(workers);
  }

  const std::vector<std::string> wrestlers_on_tv{"Able", "Jobber", "Main Eventer", "Manager", "Tours Later", "Two Jobs"};
};

TEST_F(AvailabilityTest, OnATvCardTheNonWrestlerOnlyReferees) {
  ParticipantDialog* dialog = open_dialog(sheet_at_participants(1, 20));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(entries_of(dialog->lstwres(1)), wrestlers_on_tv);
  EXPECT_EQ(entries_of(dialog->lstwres(2)), wrestlers_on_tv);
  EXPECT_EQ(entries_of(dialog->lstref()), (std::vector<std::string>{"Able", "Announcer", "Jobber", "Main Eventer",
                                                                     "Manager", "Tours Later", "Two Jobs"}));
}

TEST_F(AvailabilityTest, OnTheEventCardTheNonWrestlerIsOfferedInEveryList) {
  frmBookSheet& sheet = sheet_at_participants(2, 6);
  ppv_card = flag_true;  // the segment belongs to the event card
  ParticipantDialog* dialog = open_dialog(sheet);
  ASSERT_NE(dialog, nullptr);
  const std::vector<std::string> everyone{"Able", "Announcer", "Jobber", "Main Eventer", "Manager", "Tours Later",
                                          "Two Jobs"};
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(entries_of(dialog->lstwres(n)), everyone) << n;
  EXPECT_EQ(entries_of(dialog->lstref()), everyone);
}

TEST_F(AvailabilityTest, TheBattleRoyalOffersTheSameWorkers) {
  frmBookSheet& sheet = sheet_at_participants(9, 3);
  sheet.cmdbook[3].click();
  ASSERT_TRUE(forms::is_loaded<frmBookSpecial>());
  EXPECT_EQ(entries_of(forms::instance<frmBookSpecial>().lstroster), wrestlers_on_tv);
  forms::instance<frmBookSpecial>().cmdback.click();
  ppv_card = flag_true;
  sheet.cmdbook[3].click();
  EXPECT_EQ(forms::instance<frmBookSpecial>().roster_count, 7);
}

TEST_F(AvailabilityTest, TheRosterSplitChosenOnTheSheetLimitsTheLists) {
  struct Case {
    std::string split;
    std::vector<std::string> offered;
  };
  const std::vector<Case> cases{
      {"North", {"Able", "Jobber", "Main Eventer", "Manager", "Tours Later"}},
      {"South", {"Two Jobs"}},
  };
  for (const Case& c : cases) {
    ParticipantDialog* dialog = open_dialog(sheet_at_participants(3, 1, c.split));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(forms::instance<frmBookSheet>().cmbsplit.text(), c.split);
    EXPECT_EQ(entries_of(dialog->lstwres(3)), c.offered) << c.split;
    forms::unload_all();
  }
}

// ---- The same worker twice -------------------------------------------------------------------

TEST_F(ParticipantTest, DoneWithoutTouchingTheListsIsRefusedWithTheDialogsMessage) {
  for (const Route& r : routes) {
    SCOPED_TRACE(r.form);
    ParticipantDialog* dialog = open_dialog(sheet_at_participants(r.style, r.type));
    ASSERT_NE(dialog, nullptr);
    std::vector<std::string> messages{std::string(same_worker_twice)};
    if (r.form == "frmBook1vs1") messages = {"Workers cannot fight themselves!"};
    if (r.form == "frmBook1vs1Ref") messages = {"Workers cannot fight themselves!", "Workers cannot fight and be referee!"};
    expect_refused(*dialog, messages);
    forms::unload_all();
  }
}

TEST_F(ParticipantTest, AnyTwoListsShowingOneWorkerAreRefusedWithOneMessage) {
  struct Case {
    int16_t style, type;
    int first, second;  // the lists showing the same worker; lstref is 0
    std::vector<std::string> messages;
  };
  const std::string twice(same_worker_twice);
  const std::vector<Case> cases{
      {5, 1, 2, 4, {twice}},  // four-way
      {10, 2, 2, 5, {twice}},   // the pair and the trio
      {10, 1, 1, 3, {twice}},
      {6, 1, 2, 8, {twice}},    // opponents in the first and last teams
      {4, 1, 1, 2, {twice}},    // partners
      {8, 1, 1, 8, {twice}},    // one in each team
      {11, 3, 5, 6, {twice}},
      {2, 6, 3, 0, {twice}},    // a wrestler as referee
      {1, 20, 2, 0, {"Workers cannot fight and be referee!"}},
      {1, 20, 1, 0, {"Workers cannot fight and be referee!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("layout " + std::to_string(c.style) + " lists " + std::to_string(c.first) + " and " +
                 std::to_string(c.second));
    ParticipantDialog* dialog = open_dialog(sheet_at_participants(c.style, c.type));
    ASSERT_NE(dialog, nullptr);
    for (int n = 1; n <= dialog->worker_lists(); ++n) dialog->lstwres(n).set_text(lettered(static_cast<int16_t>(n)));
    if (dialog->has_referee()) dialog->lstref().set_text(lettered(13));
    forms::ComboBox& second = c.second == 0 ? dialog->lstref() : dialog->lstwres(c.second);
    second.set_text(dialog->lstwres(c.first).text());
    expect_refused(*dialog, c.messages);
    forms::unload_all();
  }
}

TEST_F(ParticipantTest, TooFewWorkersCanNeverBeBooked) {
  store_workers(roster(3));
  ParticipantDialog* dialog = open_dialog(sheet_at_participants(2, 1));
  ASSERT_NE(dialog, nullptr);
  for (int n = 1; n <= 4; ++n) dialog->lstwres(n).set_list_index(std::min(n - 1, 2));
  expect_refused(*dialog, {std::string(same_worker_twice)});
  forms::unload_all();

  store_workers({});
  dialog = open_dialog(sheet_at_participants(1, 20));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->lstwres(1).list_count(), 0);
  expect_refused(*dialog, {"Workers cannot fight themselves!", "Workers cannot fight and be referee!"});
  dialog->cmdback.click();
  EXPECT_TRUE(forms::instance<frmBookSheet>().enabled());
}

// ---- Names and the worker file --------------------------------------------------------------

TEST_F(ParticipantTest, ANameTheWorkerFileNoLongerHoldsIsNeverBookedAsSomebodyElse) {
  ParticipantDialog* dialog = open_dialog(sheet_at_participants(3, 1));
  ASSERT_NE(dialog, nullptr);
  dialog->lstwres(1).set_text("Bravo Two");
  dialog->lstwres(2).set_text("Charlie Three");
  dialog->lstwres(3).set_text("Alpha One");
  // Alpha One is renamed while the dialog is open.
  std::vector<WrestlerRecord> workers = roster();
  workers.back().name = fixed_text("Alpha Renamed", 25);
  store_workers(workers);

  dialogs_.answer_next(forms::Answer::ok);
  dialog->cmddone.click();
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].text, "Alpha One cannot be found in the worker file. Please pick again.");
  EXPECT_EQ(dialogs_.shown()[0].title, "Error!");
  for (int n = 0; n < 3; ++n) EXPECT_EQ(match_rec.participants[static_cast<std::size_t>(n)], 0);
  EXPECT_TRUE(dialog->visible());
  EXPECT_EQ(forms::instance<frmBookSheet>().section, 3);
}

TEST_F(ParticipantTest, TwoRecordsUnderOneIdCannotMakeAWorkerMeetHimself) {
  std::vector<WrestlerRecord> workers = roster(2);
  workers[0].id = 1;  // "Bravo Two" carries Alpha One's id in a damaged file
  store_workers(workers);
  ParticipantDialog* dialog = open_dialog(sheet_at_participants(1, 1));
  ASSERT_NE(dialog, nullptr);
  dialog->lstwres(2).set_text("Bravo Two");
  expect_refused(*dialog, {"Workers cannot fight themselves!"});
}

// ---- The singles refusals -------------------------------------------------------------------

class RefusalTest : public ParticipantTest {
 protected:
  // "Ann" and "Bea" are women within the Buck Naked limits, "Carl" and "Dan" men.
  void SetUp() override {
    ParticipantTest::SetUp();
    std::vector<WrestlerRecord> workers;
    for (const std::string name : {"Ann", "Bea", "Carl", "Dan"}) {
      WrestlerRecord w = card_worker(static_cast<int16_t>(workers.size() + 1), player_fed);
      w.name = fixed_text(name, 25);
      w.gender = name == "Carl" || name == "Dan" ? -1 : 0;
      w.over = 55;
      w.charisma = 60;
      w.attitude = 95;
      w.brawl = 20;
      w.tech = 20;
      w.speed = 20;
      workers.push_back(w);
    }
    base_ = workers;
  }

  // The singles dialog of the type with the two names picked, Done clicked.
  ParticipantDialog& book(int16_t type, const std::string& first, const std::string& second) {
    store_workers(base_);
    ParticipantDialog* dialog = open_dialog(sheet_at_participants(1, type));
    EXPECT_NE(dialog, nullptr);
    dialog->lstwres(1).set_text(first);
    dialog->lstwres(2).set_text(second);
    dialog->cmddone.click();
    return *dialog;
  }

  std::vector<WrestlerRecord> base_;
};

TEST_F(RefusalTest, BraAndPantiesAndBuckNakedAskTheWorkersFirst) {
  struct Case {
    int16_t type;
    std::string first, second;
    std::string refusal;  // "" = booked
    int16_t raise_over = 0;    // over of Ann for this case
  };
  const std::vector<Case> cases{
      {11, "Ann", "Carl", "Carl: You're joking, right???"},
      {11, "Carl", "Ann", "Carl: You're joking, right???"},
      {11, "Dan", "Carl", "Dan: You're joking, right???"},
      {11, "Ann", "Bea", ""},
      {19, "Ann", "Bea", ""},                                        // every limit exactly met
      {19, "Ann", "Bea", "Ann: You're a sick freak! Go to hell!", 56},
      {19, "Bea", "Ann", "Ann: You're a sick freak! Go to hell!", 56},
      {19, "Bea", "Carl", "Carl: You're joking, right???"},
      {1, "Ann", "Carl", ""},                                        // any other type
      {4, "Carl", "Dan", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.first + " vs " + c.second);
    if (c.raise_over != 0) base_[0].over = c.raise_over;
    if (!c.refusal.empty()) dialogs_.answer_next(forms::Answer::ok);
    const std::size_t before = dialogs_.shown().size();
    ParticipantDialog& dialog = book(c.type, c.first, c.second);
    base_[0].over = 55;
    const auto id_of = [](const std::string& name) {
      return static_cast<int16_t>(std::string("ABCD").find(name[0]) + 1);
    };
    // Refused or not, the picks are written.
    EXPECT_EQ(match_rec.participants[0], id_of(c.first));
    EXPECT_EQ(match_rec.participants[1], id_of(c.second));
    if (c.refusal.empty()) {
      EXPECT_EQ(dialogs_.shown().size(), before);
      EXPECT_EQ(forms::instance<frmBookSheet>().section, 4);
    } else {
      ASSERT_EQ(dialogs_.shown().size(), before + 1);
      EXPECT_EQ(dialogs_.shown().back().text, c.refusal);
      EXPECT_EQ(dialogs_.shown().back().title, "Refusal!");
      EXPECT_EQ(dialogs_.shown().back().icon, forms::Icon::critical);
      EXPECT_TRUE(dialog.visible());
      EXPECT_EQ(forms::instance<frmBookSheet>().section, 3);
    }
    forms::unload_all();
  }
}

TEST_F(RefusalTest, EachLimitOfBuckNakedIsTestedOnItsOwn) {
  struct Limit {
    const char* field;
    void (*cross)(WrestlerRecord&);
  };
  const std::vector<Limit> limits{
      {"over", [](WrestlerRecord& w) { w.over = 56; }},         {"charisma", [](WrestlerRecord& w) { w.charisma = 61; }},
      {"attitude", [](WrestlerRecord& w) { w.attitude = 94; }}, {"brawl", [](WrestlerRecord& w) { w.brawl = 21; }},
      {"tech", [](WrestlerRecord& w) { w.tech = 21; }},         {"speed", [](WrestlerRecord& w) { w.speed = 21; }},
  };
  const std::vector<WrestlerRecord> within = base_;
  for (const Limit& limit : limits) {
    SCOPED_TRACE(limit.field);
    base_ = within;
    limit.cross(base_[1]);
    dialogs_.answer_next(forms::Answer::ok);
    book(19, "Ann", "Bea");
    EXPECT_EQ(dialogs_.shown().back().text, "Bea: You're a sick freak! Go to hell!");
    forms::unload_all();
  }
}

TEST_F(RefusalTest, BackAfterARefusalClearsThePicks) {
  dialogs_.answer_next(forms::Answer::ok);
  ParticipantDialog& dialog = book(11, "Ann", "Dan");
  ASSERT_EQ(match_rec.participants[1], 4);
  dialog.cmdback.click();
  for (int n = 0; n < 4; ++n) EXPECT_EQ(match_rec.participants[static_cast<std::size_t>(n)], 0);
  EXPECT_EQ(forms::instance<frmBookSheet>().section, 3);
  EXPECT_TRUE(forms::instance<frmBookSheet>().enabled());
}

// ---- The battle royal -------------------------------------------------------------------------

class BattleRoyalTest : public ParticipantTest {
 protected:
  // Workers "Worker 1" to "Worker 32", stored in id order.
  void SetUp() override {
    ParticipantTest::SetUp();
    std::vector<WrestlerRecord> workers;
    for (int16_t id = 1; id <= 32; ++id) workers.push_back(card_worker(id, player_fed));
    store_workers(workers);
  }

  static frmBookSpecial& open_special(int16_t type) {
    sheet_at_participants(9, type).cmdbook[3].click();
    return forms::instance<frmBookSpecial>();
  }
  static void add_times(frmBookSpecial& dialog, int times) {
    for (int k = 0; k < times; ++k) dialog.cmdadd.click();
  }
};

TEST_F(BattleRoyalTest, OpensWithTheRosterAndTheRequiredCount) {
  struct Case {
    int16_t type;
    std::string required;
  };
  for (const Case& c : std::vector<Case>{{1, " 30"}, {2, " 20"}, {3, " 10"}}) {
    frmBookSpecial& dialog = open_special(c.type);
    EXPECT_EQ(dialog.caption(), "Tarnvale : Booking Wizard");
    EXPECT_EQ(dialog.lbltitle.caption(), "Book Step 4");
    EXPECT_EQ(dialog.lblreq.caption(), "Workers Required");
    EXPECT_EQ(dialog.txtreq.caption(), c.required);
    EXPECT_EQ(dialog.lblroster.caption(), "Roster :  32");
    EXPECT_EQ(dialog.lblenter.caption(), "Entered :  0");
    EXPECT_EQ(dialog.lstroster.text(), "Worker 1");
    EXPECT_EQ(dialog.lstroster.list(1), "Worker 10");
    EXPECT_TRUE(dialog.cmdadd.enabled());
    EXPECT_FALSE(dialog.cmdrem.enabled());
    EXPECT_FALSE(dialog.cmddone.enabled());
    EXPECT_FALSE(forms::instance<frmBookSheet>().enabled());
    forms::unload_all();
  }
}

TEST_F(BattleRoyalTest, AddAndRemoveKeepTheButtonsAndCountsInStep) {
  frmBookSpecial& dialog = open_special(3);
  add_times(dialog, 10);
  EXPECT_EQ(dialog.entered_count, 10);
  EXPECT_EQ(dialog.lblenter.caption(), "Entered :  10");
  EXPECT_EQ(dialog.lblroster.caption(), "Roster :  22");
  EXPECT_FALSE(dialog.cmdadd.enabled());
  EXPECT_TRUE(dialog.cmddone.enabled());
  dialog.cmdadd.click();  // disabled: nothing moves
  EXPECT_EQ(dialog.lstenter.list_count(), 10);

  dialog.cmdrem.click();
  EXPECT_FALSE(dialog.cmddone.enabled());
  EXPECT_TRUE(dialog.cmdadd.enabled());
  EXPECT_EQ(dialog.lstroster.text(), "Worker 1");  // the removed name is back on top
  for (int k = 0; k < 9; ++k) dialog.cmdrem.click();
  EXPECT_FALSE(dialog.cmdrem.enabled());
  EXPECT_EQ(dialog.lblenter.caption(), "Entered :  0");
  EXPECT_EQ(dialog.roster_count, 32);
}

TEST_F(BattleRoyalTest, DoneWritesTheEntrantsInAlphabeticalOrder) {
  frmBookSheet& sheet = sheet_at_participants(9, 2);
  match_rec.participants.fill(99);  // the opening clears all thirty
  sheet.cmdbook[3].click();
  frmBookSpecial& dialog = forms::instance<frmBookSpecial>();
  // Entered from the bottom of the roster up.
  for (int k = 0; k < 20; ++k) {
    dialog.lstroster.set_list_index(dialog.lstroster.list_count() - 1);
    dialog.cmdadd.click();
  }
  std::vector<std::string> names;
  for (int16_t id = 1; id <= 32; ++id) names.push_back("Worker " + std::to_string(id));
  std::sort(names.begin(), names.end());
  names.erase(names.begin(), names.end() - 20);  // the last twenty of the roster, "Worker 20" to "Worker 9"
  EXPECT_EQ(entries_of(dialog.lstenter), names);
  dialog.cmddone.click();
  EXPECT_FALSE(forms::is_loaded<frmBookSpecial>());
  for (std::size_t k = 0; k < 30; ++k) {
    const int16_t expected = k < 20 ? static_cast<int16_t>(std::stoi(names[k].substr(7))) : 0;
    EXPECT_EQ(match_rec.participants[k], expected) << "entry " << k + 1;
  }
  EXPECT_EQ(sheet.section, 4);
  EXPECT_EQ(sheet.txtdesc[3].caption(), "20 Workers Entered");
}

TEST_F(BattleRoyalTest, TooFewWorkersLeaveOnlyBack) {
  store_workers(roster(13));
  frmBookSpecial& dialog = open_special(1);
  add_times(dialog, 13);
  EXPECT_FALSE(dialog.cmdadd.enabled());
  EXPECT_FALSE(dialog.cmddone.enabled());
  dialog.cmddone.click();
  EXPECT_TRUE(forms::is_loaded<frmBookSpecial>());
  match_rec.participants.fill(5);
  dialog.cmdback.click();
  for (int16_t entry : match_rec.participants) EXPECT_EQ(entry, 0);
  EXPECT_EQ(forms::instance<frmBookSheet>().section, 3);
}

TEST_F(BattleRoyalTest, ATypeWithoutANumberOfEntrantsCannotBeDone) {
  frmBookSpecial& dialog = open_special(7);
  EXPECT_EQ(dialog.txtreq.caption(), " 0");
  EXPECT_FALSE(dialog.cmdadd.enabled());
  EXPECT_FALSE(dialog.cmddone.enabled());
}

}  // namespace

// ---- On the shipped database -------------------------------------------------------------------

namespace fs = std::filesystem;

// Every participant dialog drawn over the shipped database for the promotion
// of the worker with the longest name, that name shown in every list. The
// pictures go to $TARNVALE_PICTURE_DIR when it is set, to be looked at.
class ShippedPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!copy_shipped_game_folder(game_.path())) GTEST_SKIP() << "no game folder was built";
    reset_globals();
    data_folder = "data/";
    game_date = wednesday;
    graphical_buttons = flag_true;
    use_default_skin();
    const char* wanted = std::getenv("TARNVALE_PICTURE_DIR");
    pictures_ = wanted != nullptr && *wanted != '\0' ? fs::path(wanted) : game_.path() / "pictures";
    fs::create_directories(pictures_);
  }
  void TearDown() override {
    forms::unload_all();
    reset_globals();
  }

  TempGameFolder game_;
  fs::path pictures_;
};

TEST_F(ShippedPictureTest, EveryDialogShowsTheLongestNameOfItsRoster) {
  // The longest name of a worker who may wrestle for his first employer today.
  std::string longest;
  ASSERT_TRUE(open_file(wres_stem));
  for (int32_t p = 1; p <= wres_count; ++p) {
    read_record(wres_stem, p);
    player_fed_id = wres_rec.employer[0];
    if (player_fed_id != 0 && available_today(nullptr) && may_wrestle() &&
        trim(wres_rec.name).size() > longest.size()) {
      longest = trim(wres_rec.name);
    }
  }
  close_file(wres_stem);
  ASSERT_GE(longest.size(), 18u);
  player_fed_id = 0;
  ASSERT_TRUE(open_file(wres_stem));
  ASSERT_TRUE(find_record<WrestlerRecord>(wres_stem, [&](const WrestlerRecord& w) { return trim(w.name) == longest; }));
  player_fed_id = wres_rec.employer[0];
  close_file(wres_stem);

  struct Shot {
    int16_t style, type;
    void (*open)();
  };
  const std::vector<Shot> shots{
      {1, 1, [] { forms::load<frmBook1vs1>(); }},   {1, 20, [] { forms::load<frmBook1vs1Ref>(); }},
      {2, 1, [] { forms::load<frmBook2vs2>(); }},   {2, 6, [] { forms::load<frmBook2vs2Ref>(); }},
      {3, 1, [] { forms::load<frmBook3x1>(); }},    {4, 1, [] { forms::load<frmBook3x2>(); }},
      {5, 1, [] { forms::load<frmBook4x1>(); }},    {6, 1, [] { forms::load<frmBook4x2>(); }},
      {7, 1, [] { forms::load<frmBook3vs3>(); }},   {8, 1, [] { forms::load<frmBook4vs4>(); }},
      {11, 1, [] { forms::load<frmBook5vs5>(); }},  {10, 1, [] { forms::load<frmBook1vs2>(); }},
      {10, 2, [] { forms::load<frmBook2vs3>(); }},
  };
  for (const Shot& shot : shots) {
    match_rec = SegmentRecord::blank();
    match_rec.segment_type = segment_kind::match;
    match_rec.style = shot.style;
    match_rec.match_type = shot.type;
    shot.open();
    std::vector<forms::Form*> shown = forms::visible_forms();
    ASSERT_EQ(shown.size(), 1u);
    auto* dialog = dynamic_cast<ParticipantDialog*>(shown[0]);
    ASSERT_NE(dialog, nullptr);
    SCOPED_TRACE(dialog->name());
    for (int n = 1; n <= dialog->worker_lists(); ++n) {
      dialog->lstwres(n).set_text(longest);
      EXPECT_EQ(dialog->lstwres(n).text(), longest) << "list " << n;
    }
    if (dialog->has_referee()) dialog->lstref().set_text(longest);
    EXPECT_TRUE(dialog->save_picture((pictures_ / (dialog->name() + ".png")).string()));
    forms::unload_all();
  }

  match_rec.style = 9;
  match_rec.match_type = 3;
  frmBookSpecial& special = forms::load<frmBookSpecial>();
  special.lstroster.set_list_index(special.lstroster.list_count() - 1);
  special.cmdadd.click();
  for (int k = 0; k < 5; ++k) special.cmdadd.click();
  EXPECT_TRUE(special.save_picture((pictures_ / "frmBookSpecial.png").string()));
}

}  // namespace test_participant_dialogs
