// The title and result steps of a match: the dialog the sheet opens for every
// layout and match type, what Done writes, Back, the checks of the picks,
// the refusals to lose on both sides of every threshold, the orders of
// elimination and the titles offered.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "booking/frmBookBelt.h"
#include "booking/frmBookSheet.h"
#include "booking/frmBooking.h"
#include "booking/result_forms.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "tests/support/card_fixture.h"
#include "tests/support/shipped_folder.h"


namespace test_result_dialogs {
using namespace core;

namespace {

constexpr int16_t player_fed = 6, rival_fed = 2;
constexpr int16_t man = -1, woman = 0;

// What a test changes of a worker.
struct Figures {
  int16_t gender = man;
  int16_t over = 50;
  int16_t attitude = 100;
  int16_t creative = 0;
};
Figures a_man(int16_t over, int16_t attitude, int16_t creative = 0) { return {man, over, attitude, creative}; }
Figures a_woman(int16_t over, int16_t attitude, int16_t creative = 0) { return {woman, over, attitude, creative}; }
Figures m50() { return {}; }

// Thirty workers of the player, ids 1 to 30 in alphabetical order of name:
// the lettered thirteen, then "Worker 14" to "Worker 30". All men of over 50
// and attitude 100 unless a test says otherwise.
std::vector<WrestlerRecord> roster() {
  std::vector<WrestlerRecord> workers = lettered_workers(13);
  for (int16_t id = 14; id <= 30; ++id) workers.push_back(card_worker(id, player_fed));
  for (WrestlerRecord& w : workers) {
    w.employer[0] = player_fed;
    w.position[0] = 3;
    w.status = fixed_text("Nor", 3);
    w.gender = man;
    w.over = 50;
    w.attitude = 100;
    w.weight = "H";
  }
  return workers;
}

std::string name_of(int16_t id) { return trim(roster()[static_cast<std::size_t>(id - 1)].name); }

std::vector<std::string> entries_of(const forms::ComboBox& box) {
  std::vector<std::string> out;
  for (int k = 0; k < box.list_count(); ++k) out.push_back(box.list(k));
  return out;
}

std::vector<std::string> names(int16_t first, int16_t last) {
  std::vector<std::string> out;
  for (int16_t id = first; id <= last; ++id) out.push_back(name_of(id));
  return out;
}

// A box the player is shown, as the tests expect it.
struct Box {
  std::string text;
  std::string title;
  forms::Icon icon;
  forms::Buttons buttons;
  bool operator==(const Box&) const = default;
};
Box refusal(const std::string& text, const std::string& title = "Refusal!") {
  return {text, title, forms::Icon::critical, forms::Buttons::ok};
}
Box creative(const std::string& text = "Because of creative control, you cannot challenge this.") {
  return {text, "Creative Control", forms::Icon::exclamation, forms::Buttons::ok};
}
Box go_on() { return {"Contine Anyway?", "Continue?", forms::Icon::none, forms::Buttons::yes_no}; }
Box error(const std::string& text) { return {text, "Error!", forms::Icon::none, forms::Buttons::ok}; }

std::ostream& operator<<(std::ostream& out, const Box& b) { return out << '"' << b.text << "\" (" << b.title << ')'; }

class ResultTest : public CardTest {
 protected:
  void SetUp() override {
    make_card_slot();
    player_fed_id = player_fed;
    game_date = make_date(2003, 3, 12);
    new_game_info(player_fed, game_date);
    ASSERT_TRUE(store_game_info());
    store_with_rival(card_promotion(player_fed, promotion_size::national));
    workers_ = roster();
    store();
  }
  void TearDown() override {
    forms::unload_all();
    expect_clean_finish();
    reset_globals();
  }

  void set(int16_t id, const Figures& f) {
    WrestlerRecord& w = workers_[static_cast<std::size_t>(id - 1)];
    w.gender = f.gender;
    w.over = f.over;
    w.attitude = f.attitude;
    w.creative_control = f.creative;
  }
  void store() { ASSERT_TRUE(rewrite_file(wres_stem, workers_)); }

  // The sheet of TV slot 1 at `step` of a match of the layout and type
  // between workers 1 to `count` (participant k is worker k).
  static frmBookSheet& sheet_at(int step, int16_t style, int16_t type, int count) {
    forms::load<frmBooking>();
    ppv_card = flag_false;
    match_pos = 1;
    frmBookSheet& sheet = forms::load<frmBookSheet>();
    match_rec.segment_type = segment_kind::match;
    match_rec.style = style;
    match_rec.match_type = type;
    for (int k = 1; k <= count; ++k) match_rec.participants[static_cast<std::size_t>(k - 1)] = static_cast<int16_t>(k);
    match_rec.title_name = fixed_text("None", 30);
    sheet.section = static_cast<int16_t>(step);
    sheet.set_up_screen();
    return sheet;
  }

  static ChoiceStep* shown_step() {
    for (forms::Form* form : forms::visible_forms()) {
      if (auto* step = dynamic_cast<ChoiceStep*>(form)) return step;
    }
    return nullptr;
  }
  static ChoiceStep* open_result(int16_t style, int16_t type, int count) {
    sheet_at(5, style, type, count).cmdbook[5].click();
    return shown_step();
  }

  // Sets the boxes from the top to the texts, presses Done with the answers
  // given and returns every box shown.
  std::vector<Box> done(ChoiceStep& step, const std::vector<std::string>& picks,
                        const std::vector<forms::Answer>& answers = {}) {
    for (std::size_t k = 0; k < picks.size(); ++k) {
      step.box(static_cast<int>(k)).set_text(picks[k]);
      EXPECT_EQ(step.box(static_cast<int>(k)).text(), picks[k]);
    }
    for (forms::Answer a : answers) dialogs_.answer_next(a);
    const std::size_t before = dialogs_.shown().size();
    step.cmddone.click();
    EXPECT_EQ(dialogs_.remaining(), 0u) << "answers left over";
    std::vector<Box> out;
    for (std::size_t k = before; k < dialogs_.shown().size(); ++k) {
      const ScriptedDialogs::Box& b = dialogs_.shown()[k];
      out.push_back({b.text, b.title, b.icon, b.buttons});
    }
    return out;
  }

  std::vector<WrestlerRecord> workers_;
};

// ---- Every layout ------------------------------------------------------------------------------

struct Route {
  int16_t style, type;
  int count;  // workers of the match
  std::string form;
  std::vector<std::string> labels;  // captions from the top
  int cleared;                      // entries of loser_ids cleared on opening and Back
  std::vector<std::string> first;   // the first box's entries
  std::string at_once;              // Done straight after opening: the error, or "" when it stands
};

const std::vector<std::string> winner_loser{"Winner", "Loser"};
const std::string in_both = "A worker cannot both win and lose a match";
const std::string same_bout = "The same worker cannot win and lose the same bout!";

std::vector<std::string> with_draw(std::vector<std::string> entries) {
  entries.insert(entries.begin(), "Draw");
  return entries;
}
std::vector<std::string> loser_numbers(int n) {
  std::vector<std::string> out;
  for (int k = 1; k <= n; ++k) out.push_back("Loser #" + std::to_string(k));
  return out;
}
std::vector<std::string> with_none(std::vector<std::string> entries) {
  entries.push_back("None");  // "None" sorts after the names of A to J
  return entries;
}
const std::vector<std::string> three_teams{"Alpha \\ Bravo", "Charlie \\ Delta", "Echo \\ Foxtrot"};
const std::vector<std::string> four_teams{"Alpha \\ Bravo", "Charlie \\ Delta", "Echo \\ Foxtrot", "Golf \\ Hotel"};

const std::vector<Route> routes{
    {1, 1, 2, "frmBook1vs1Winner", {"Winner"}, 3, with_draw(names(1, 2)), ""},
    {1, 20, 2, "frmBook1vs1Winner", {"Winner"}, 3, names(1, 2), ""},
    {2, 1, 4, "frmBook2vs2Winner", winner_loser, 4, with_draw(names(1, 4)), ""},
    {2, 3, 4, "frmBook2vs2Winner", winner_loser, 4, names(1, 4), in_both},
    {3, 1, 3, "frmBook3x1eWinner", {"Winner", "Loser #1", "Loser #2"}, 2, names(1, 3),
     "Please select a different worker for each box!"},
    {3, 2, 3, "frmBook3x1Winner", winner_loser, 1, names(1, 3), same_bout},
    {3, 4, 3, "frmBook3x1Winner", winner_loser, 1, names(1, 3), same_bout},
    {4, 1, 6, "frmBook3x2eWinner", {"Winner", "Loser #1", "Loser #2"}, 2, three_teams,
     "Please select a different team for each box!"},
    {4, 2, 6, "frmBook3x2Winner", winner_loser, 1, names(1, 6), same_bout},
    {4, 3, 6, "frmBook3x2oWinner", {"Winner"}, 1, three_teams, ""},
    {4, 4, 6, "frmBook3x2oWinner", {"Winner"}, 1, three_teams, ""},
    {5, 1, 4, "frmBook4x1eWinner", {"Winner", "Loser #1", "Loser #2", "Loser #3"}, 3, names(1, 4),
     "Please select a different worker for each box!"},
    {5, 2, 4, "frmBook3x1Winner", winner_loser, 1, names(1, 4), same_bout},
    {6, 1, 8, "frmBook4x2eWinner", {"Winner", "Loser #1", "Loser #2", "Loser #3"}, 3, four_teams,
     "Please select a different team for each box!"},
    {6, 2, 8, "frmBook3x2oWinner", {"Winner"}, 1, four_teams, ""},
    {7, 1, 6, "frmBook3vs3Winner", winner_loser, 6, names(1, 6), in_both},
    {8, 1, 8, "frmBook4vs4Winner", winner_loser, 7, names(1, 8), in_both},
    {8, 2, 8, "frmBookSurvivorWinner", loser_numbers(7), 7, with_none(names(1, 8)),
     "One team must be totally eliminated!"},
    {8, 3, 8, "frmBook4vs4Winner", winner_loser, 7, names(1, 8), in_both},
    {9, 1, 30, "frmBookSpecialWinner", {"Winner", "Runner Up"}, 1, names(1, 30),
     "The same person cannot win and be runner up!"},
    {9, 2, 20, "frmBookSpecialWinner", {"Winner", "Runner Up"}, 1, names(1, 20),
     "The same person cannot win and be runner up!"},
    {9, 3, 10, "frmBookSpecialWinner", {"Winner", "Runner Up"}, 1, names(1, 10),
     "The same person cannot win and be runner up!"},
    {10, 1, 3, "frmBookHandicapWinner", winner_loser, 6, names(1, 3), in_both},
    {10, 2, 5, "frmBookHandicapWinner", winner_loser, 6, names(1, 5), in_both},
    {11, 1, 10, "frmBook5vs5Winner", winner_loser, 7, names(1, 10), in_both},
    {11, 2, 10, "frmBook5vs5Winner", winner_loser, 7, names(1, 10), in_both},
    {11, 3, 10, "frmBookSurvivor10Winner", loser_numbers(9), 9, with_none(names(1, 10)),
     "One team must be totally eliminated!"},
};

TEST_F(ResultTest, EachLayoutAndTypeOpensItsResultDialogAndBackClearsItsEntries) {
  for (const Route& r : routes) {
    SCOPED_TRACE(r.form + " for layout " + std::to_string(r.style) + " type " + std::to_string(r.type));
    frmBookSheet& sheet = sheet_at(5, r.style, r.type, r.count);
    match_rec.winner_id = 99;
    match_rec.loser_ids.fill(99);
    SegmentRecord expected = match_rec;
    expected.winner_id = 0;
    std::fill_n(expected.loser_ids.begin(), r.cleared, int16_t{0});

    sheet.cmdbook[5].click();
    ChoiceStep* step = shown_step();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->name(), r.form);
    EXPECT_EQ(step->caption(), "Tarnvale : Booking Wizard");
    EXPECT_EQ(step->lbltitle.caption(), "Book Step 6");
    EXPECT_EQ(match_rec, expected) << "on opening";
    EXPECT_FALSE(sheet.enabled());
    ASSERT_EQ(step->rows(), static_cast<int>(r.labels.size()));
    for (int row = 0; row < step->rows(); ++row) {
      EXPECT_EQ(step->label(row).caption(), r.labels[static_cast<std::size_t>(row)]);
      EXPECT_FALSE(step->box(row).editable());
      // Every box holds the same entries and starts on the first, but in
      // the Survivor dialogs, which start on "None".
      std::vector<std::string> entries = r.first;
      if (row > 0 && entries.front() == "Draw") entries.erase(entries.begin());
      EXPECT_EQ(entries_of(step->box(row)), entries) << "box " << row;
      EXPECT_EQ(step->box(row).text(), r.labels[0] == "Loser #1" ? "None" : entries.front()) << "box " << row;
    }

    match_rec.winner_id = 99;
    match_rec.loser_ids.fill(99);
    step->cmdback.click();
    EXPECT_EQ(shown_step(), nullptr);
    EXPECT_EQ(match_rec, expected) << "after Back";
    EXPECT_EQ(sheet.section, 5);
    EXPECT_TRUE(sheet.enabled());
    EXPECT_EQ(sheet.txtdesc[5].caption(), "Select Result");
    forms::unload<frmBookSheet>();
  }
}

TEST_F(ResultTest, DoneStraightAfterOpeningIsRefusedOrBooksTheDrawOrTheFirstPick) {
  for (const Route& r : routes) {
    SCOPED_TRACE(r.form + " for layout " + std::to_string(r.style) + " type " + std::to_string(r.type));
    ChoiceStep* step = open_result(r.style, r.type, r.count);
    ASSERT_NE(step, nullptr);
    const SegmentRecord opened = match_rec;
    std::vector<forms::Answer> oks;
    const bool survivor = r.labels[0] == "Loser #1";
    if (!r.at_once.empty()) oks.assign(survivor ? 2 : 1, forms::Answer::ok);
    const std::vector<Box> shown = done(*step, {}, oks);
    frmBookSheet& sheet = forms::instance<frmBookSheet>();
    if (r.at_once.empty()) {
      EXPECT_TRUE(shown.empty());
      EXPECT_EQ(sheet.section, 6);
      EXPECT_EQ(shown_step(), nullptr);
    } else {
      std::vector<Box> expected{error(r.at_once)};
      if (survivor) expected.push_back(error("Sorry, the first elimination box MUST be filled in."));
      EXPECT_EQ(shown, expected);
      EXPECT_EQ(match_rec, opened) << "nothing written";
      EXPECT_EQ(sheet.section, 5);
      EXPECT_FALSE(sheet.enabled());
      EXPECT_NE(shown_step(), nullptr);
    }
    forms::unload_all();
  }
}

// ---- What Done writes ----------------------------------------------------------------------------

struct Booking {
  std::string what;
  int16_t style, type;
  int count;
  std::vector<std::string> picks;  // box texts from the top
  int16_t winner;
  std::vector<int16_t> losers;  // loser_ids from entry 1; the rest stays 0
  bool ends_match;
  std::string row;  // the sheet's result row
};

TEST_F(ResultTest, DoneWritesTheResultMovesTheSheetOnAndShowsTheResultRow) {
  const std::vector<Booking> bookings{
      {"singles draw", 1, 1, 2, {"Draw"}, 0, {1}, false, "Result = Draw"},
      {"singles win", 1, 1, 2, {name_of(2)}, 2, {1}, false, "Result = Bravo Two Wins"},
      {"guest referee match", 1, 20, 2, {name_of(1)}, 1, {2}, false, "Result = Alpha One Wins"},
      {"tag draw", 2, 1, 4, {"Draw", name_of(2)}, 0, {1}, false, "Result = Draw"},
      {"tag win", 2, 1, 4, {name_of(4), name_of(1)}, 4, {1}, false, "Result = Charlie \\ Delta Win"},
      {"three-way", 3, 2, 3, {name_of(3), name_of(1)}, 3, {1}, false, "Result = Charlie Three Wins"},
      {"four corners", 5, 2, 4, {name_of(4), name_of(2)}, 4, {2}, false, "Result = Delta Four Wins"},
      {"three-way elimination", 3, 1, 3, {name_of(2), name_of(3), name_of(1)}, 2, {3, 1}, false,
       "Result = Bravo Two Wins"},
      {"four-way elimination", 5, 1, 4, {name_of(3), name_of(4), name_of(1), name_of(2)}, 3, {4, 1, 2}, false,
       "Result = Charlie Three Wins"},
      {"triangle", 4, 2, 6, {name_of(6), name_of(1)}, 6, {1}, true, "Result = Echo \\ Foxtrot Win"},
      {"ladder", 4, 3, 6, {three_teams[1]}, 3, {1}, true, "Result = Charlie \\ Delta Win"},
      {"four-team Ladder Chaos", 6, 2, 8, {four_teams[3]}, 7, {1}, true, "Result = Golf \\ Hotel Win"},
      {"three-team elimination", 4, 1, 6, {three_teams[2], three_teams[0], three_teams[1]}, 5, {1, 3}, true,
       "Result = Echo \\ Foxtrot Win"},
      {"four-team elimination", 6, 1, 8, {four_teams[1], four_teams[3], four_teams[0], four_teams[2]}, 3,
       {7, 1, 5}, true, "Result = Charlie \\ Delta Win"},
      {"3 vs 3", 7, 1, 6, {name_of(5), name_of(2)}, 5, {2}, false, "Result = Delta\\Echo\\Foxtrot Win"},
      {"4 vs 4 tag", 8, 1, 8, {name_of(1), name_of(8)}, 1, {8}, false, "Result = Team Alpha Win"},
      {"battle royal", 9, 3, 10, {name_of(7), name_of(2)}, 7, {2}, true, "Result = Golf Seven Wins"},
      {"handicap 1 vs 2", 10, 1, 3, {name_of(1), name_of(3)}, 1, {3}, false, "Result = Alpha One Wins"},
      {"handicap 2 vs 3", 10, 2, 5, {name_of(4), name_of(2)}, 4, {2}, false,
       "Result = Charlie\\Delta\\Echo Win"},
      {"5 vs 5 Cage Siege", 11, 2, 10, {name_of(10), name_of(3)}, 10, {3}, false, ""},
      {"survivor", 8, 2, 8, {name_of(1), name_of(2), name_of(3), name_of(4), "None", "None", "None"}, 5,
       {1, 2, 3, 4}, true, ""},
  };
  for (const Booking& b : bookings) {
    SCOPED_TRACE(b.what);
    ChoiceStep* step = open_result(b.style, b.type, b.count);
    ASSERT_NE(step, nullptr);
    match_rec.loser_ids[8] = 77;  // beyond every dialog's entries
    EXPECT_TRUE(done(*step, b.picks).empty());
    frmBookSheet& sheet = forms::instance<frmBookSheet>();
    EXPECT_EQ(shown_step(), nullptr);
    EXPECT_EQ(match_rec.winner_id, b.winner);
    std::array<int16_t, 9> losers{};
    std::copy(b.losers.begin(), b.losers.end(), losers.begin());
    losers[8] = 77;
    EXPECT_EQ(match_rec.loser_ids, losers);
    EXPECT_EQ(sheet.section, 6);
    EXPECT_EQ(sheet.finished, b.ends_match);
    EXPECT_EQ(sheet.cmdcomplete.enabled(), b.ends_match);
    EXPECT_TRUE(sheet.enabled());
    if (!b.row.empty()) {
      EXPECT_EQ(sheet.txtdesc[5].caption(), b.row);
    }
    EXPECT_TRUE(sheet.txtdesc[5].caption().starts_with("Result = ")) << sheet.txtdesc[5].caption();
    forms::unload_all();
  }
}

TEST_F(ResultTest, AMatchThatEndsAtItsResultIsStoredAtTheCardSlotByComplete) {
  ChoiceStep* step = open_result(4, 3, 6);
  ASSERT_NE(step, nullptr);
  done(*step, {three_teams[2]});
  frmBookSheet& sheet = forms::instance<frmBookSheet>();
  ASSERT_TRUE(sheet.cmdcomplete.enabled());
  const SegmentRecord booked = match_rec;
  sheet.cmdcomplete.click();
  EXPECT_FALSE(forms::is_loaded<frmBookSheet>());
  const std::vector<SegmentRecord> card = card_file();
  ASSERT_GE(card.size(), 1u);
  EXPECT_EQ(card[0], booked);
  EXPECT_EQ(card[0].winner_id, 5);
  EXPECT_EQ(card[0].loser_ids[0], 1);
}

// ---- Checks of the picks -----------------------------------------------------------------------------

TEST_F(ResultTest, PartnersAndSidesCannotBeWinnerAndLoser) {
  struct Case {
    int16_t style, type;
    int count;
    int16_t winner, loser;
    std::string message;  // "" = accepted
  };
  const std::string mates = "Team mates cannot both win and lose the same match.";
  const std::string triangle = "The winner and loser cannot be team-mates!";
  const std::vector<Case> cases{
      {2, 2, 4, 1, 2, mates},     {2, 2, 4, 4, 3, mates},    {2, 2, 4, 2, 3, ""},
      {7, 1, 6, 1, 3, mates},     {7, 1, 6, 6, 4, mates},    {7, 1, 6, 3, 4, ""},
      {8, 1, 8, 5, 8, mates},     {8, 1, 8, 4, 5, ""},       {11, 1, 10, 1, 5, mates},
      {11, 1, 10, 5, 6, ""},      {10, 1, 3, 2, 3, mates},   {10, 1, 3, 2, 1, ""},
      {10, 2, 5, 1, 2, mates},    {10, 2, 5, 5, 3, mates},   {10, 2, 5, 3, 2, ""},
      {4, 2, 6, 1, 2, triangle},  {4, 2, 6, 2, 1, triangle}, {4, 2, 6, 6, 5, triangle},
      {4, 2, 6, 2, 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("layout " + std::to_string(c.style) + ": " + std::to_string(c.winner) + " over " +
                 std::to_string(c.loser));
    ChoiceStep* step = open_result(c.style, c.type, c.count);
    ASSERT_NE(step, nullptr);
    const std::vector<Box> shown =
        done(*step, {name_of(c.winner), name_of(c.loser)}, c.message.empty() ? std::vector<forms::Answer>{}
                                                                              : std::vector{forms::Answer::ok});
    if (c.message.empty()) {
      EXPECT_TRUE(shown.empty());
      EXPECT_EQ(match_rec.winner_id, c.winner);
      EXPECT_EQ(match_rec.loser_ids[0], c.loser);
    } else {
      EXPECT_EQ(shown, std::vector{error(c.message)});
      EXPECT_EQ(match_rec.winner_id, 0) << "nothing written";
      EXPECT_EQ(match_rec.loser_ids[0], 0);
      EXPECT_NE(shown_step(), nullptr);
    }
    forms::unload_all();
  }
}

TEST_F(ResultTest, AnOrderThatRepeatsAWorkerOrATeamIsRefused) {
  struct Case {
    int16_t style, type;
    int count;
    std::vector<std::string> picks;
    std::string message;
  };
  const std::vector<Case> cases{
      {3, 1, 3, {name_of(1), name_of(2), name_of(2)}, "Please select a different worker for each box!"},
      {5, 1, 4, {name_of(1), name_of(2), name_of(3), name_of(1)}, "Please select a different worker for each box!"},
      {4, 1, 6, {three_teams[0], three_teams[1], three_teams[0]}, "Please select a different team for each box!"},
      {6, 1, 8, {four_teams[3], four_teams[0], four_teams[1], four_teams[3]},
       "Please select a different team for each box!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picks.back());
    ChoiceStep* step = open_result(c.style, c.type, c.count);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(done(*step, c.picks, {forms::Answer::ok}), std::vector{error(c.message)});
    EXPECT_EQ(match_rec.winner_id, 0);
    EXPECT_EQ(match_rec.loser_ids, (std::array<int16_t, 9>{}));
    forms::unload_all();
  }
}

TEST_F(ResultTest, TwoTeamsOfTheSameNameAreToldApartByTheirPlace) {
  // Both pairs 1-2 and 5-6 are the registered "Twin Peaks".
  ASSERT_TRUE(rewrite_file(team_stem, std::vector{tag_team("Twin Peaks", 1, 2), tag_team("Twin Peaks", 5, 6)}));
  ChoiceStep* step = open_result(4, 3, 6);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(entries_of(step->box(0)), (std::vector<std::string>{"Twin Peaks", "Charlie \\ Delta", "Twin Peaks"}));
  step->box(0).set_list_index(0);
  step->cmddone.click();
  EXPECT_EQ(match_rec.winner_id, 1) << "the first of the two teams";
  forms::unload_all();

  step = open_result(4, 1, 6);
  ASSERT_NE(step, nullptr);
  step->box(0).set_list_index(2);
  step->box(1).set_list_index(0);
  step->box(2).set_list_index(1);
  step->cmddone.click();
  EXPECT_EQ(shown_step(), nullptr) << "the order is accepted";
  EXPECT_EQ(match_rec.winner_id, 5);
  EXPECT_EQ(match_rec.loser_ids[0], 1);
  EXPECT_EQ(match_rec.loser_ids[1], 3);
}

// ---- Survivor eliminations --------------------------------------------------------------------------------

TEST_F(ResultTest, SurvivorEliminationsInOrderWithTheirChecks) {
  struct Case {
    std::string what;
    int side;
    std::vector<std::string> picks;
    std::vector<Box> shown;
    int16_t winner;               // when accepted
    std::vector<int16_t> losers;  // when accepted
  };
  const std::string n = "None";
  const Box first_box = error("Sorry, the first elimination box MUST be filled in.");
  const std::vector<Case> cases{
      {"team 1 out", 4, {name_of(1), name_of(2), name_of(3), name_of(4), n, n, n}, {}, 5, {1, 2, 3, 4, 0, 0, 0}},
      {"team 2's first worker goes first, then all of team 1", 4,
       {name_of(5), name_of(1), name_of(2), name_of(3), name_of(4), n, n}, {}, 5, {5, 1, 2, 3, 4, 0, 0}},
      {"team 2 out, a gap", 4, {name_of(5), name_of(1), n, name_of(6), name_of(7), name_of(8), n}, {}, 1,
       {5, 1, 0, 6, 7, 8, 0}},
      {"the first box empty", 4, {n, name_of(1), name_of(2), name_of(3), name_of(4), n, n}, {first_box}, 0, {}},
      {"a worker twice", 4, {name_of(6), name_of(1), name_of(2), name_of(3), name_of(4), name_of(6), n},
       {error("You have selected the same worker twice!")}, 0, {}},
      {"nobody left out", 4, {name_of(1), name_of(2), name_of(5), name_of(6), n, n, n},
       {error("One team must be totally eliminated!")}, 0, {}},
      // The boxes after the end are not read for the winner but are stored.
      {"survivors named after the other team is out", 4,
       {name_of(1), name_of(2), name_of(3), name_of(4), name_of(8), n, name_of(5)}, {}, 5, {1, 2, 3, 4, 8, 0, 5}},
      {"a loser of the team that is out first named after it", 4,
       {name_of(5), name_of(6), name_of(7), name_of(8), name_of(1), name_of(2), name_of(3)}, {}, 1,
       {5, 6, 7, 8, 1, 2, 3}},
      {"five a side", 5, {name_of(6), name_of(7), name_of(1), name_of(8), name_of(9), name_of(10), n, n, n}, {}, 1,
       {6, 7, 1, 8, 9, 10, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChoiceStep* step = c.side == 4 ? open_result(8, 2, 8) : open_result(11, 3, 10);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->name(), c.side == 4 ? "frmBookSurvivorWinner" : "frmBookSurvivor10Winner");
    EXPECT_EQ(step->label(0).tool_tip(), "The first person to be eliminated");
    const std::vector<Box> shown = done(*step, c.picks, std::vector(c.shown.size(), forms::Answer::ok));
    EXPECT_EQ(shown, c.shown);
    if (c.shown.empty()) {
      EXPECT_EQ(shown_step(), nullptr);
      EXPECT_EQ(match_rec.winner_id, c.winner);
      std::array<int16_t, 9> losers{};
      std::copy(c.losers.begin(), c.losers.end(), losers.begin());
      EXPECT_EQ(match_rec.loser_ids, losers);
      EXPECT_TRUE(forms::instance<frmBookSheet>().finished);
    } else {
      EXPECT_EQ(match_rec.winner_id, 0);
      EXPECT_EQ(match_rec.loser_ids, (std::array<int16_t, 9>{}));
      EXPECT_NE(shown_step(), nullptr);
    }
    forms::unload_all();
  }
}

TEST_F(ResultTest, TheStrongerSurvivorTeamRefusesToLoseByMoreThan25) {
  // Team 1's total over 200 + the extra of worker 1; team 2's 200.
  struct Case {
    int16_t extra;
    bool team2_wins;
    std::vector<forms::Answer> answers;
    std::vector<Box> shown;
    bool stands;
  };
  const Box alpha = refusal("Alpha One: I think my team should win this bout.");
  const Box echo = refusal("Echo Five: I think my team should win this bout.");
  const Box ask{"Continue Anyway?", "Continue?", forms::Icon::none, forms::Buttons::yes_no};
  const std::vector<Case> cases{
      {25, true, {}, {}, true},
      {26, true, {forms::Answer::ok, forms::Answer::yes}, {alpha, ask}, true},
      {26, true, {forms::Answer::ok, forms::Answer::no}, {alpha, ask}, false},
      {26, false, {}, {}, true},
      {-25, false, {}, {}, true},
      {-26, false, {forms::Answer::ok, forms::Answer::no}, {echo, ask}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.extra) + (c.team2_wins ? " team 2 wins" : " team 1 wins"));
    set(1, a_man(static_cast<int16_t>(50 + (c.extra > 0 ? c.extra : 0)), 100));
    set(5, a_man(static_cast<int16_t>(50 - (c.extra < 0 ? c.extra : 0)), 100));
    store();
    ChoiceStep* step = open_result(8, 2, 8);
    ASSERT_NE(step, nullptr);
    const std::vector<std::string> team1_out{name_of(1), name_of(2), name_of(3), name_of(4), "None", "None", "None"};
    const std::vector<std::string> team2_out{name_of(5), name_of(6), name_of(7), name_of(8), "None", "None", "None"};
    EXPECT_EQ(done(*step, c.team2_wins ? team1_out : team2_out, c.answers), c.shown);
    EXPECT_EQ(shown_step() == nullptr, c.stands);
    EXPECT_EQ(match_rec.winner_id, c.team2_wins ? 5 : 1) << "written either way";
    forms::unload_all();
  }
}

// ---- Refusals to lose ---------------------------------------------------------------------------------------

struct Refusal {
  std::string what;
  int16_t style, type;
  std::vector<Figures> workers;  // participants 1, 2, ... (worker ids 1, 2, ...)
  std::vector<int16_t> picks;    // worker ids by box from the top; 0 = "Draw"
  std::vector<forms::Answer> answers;
  std::vector<Box> shown;
  bool stands;
};

const forms::Answer ok = forms::Answer::ok, yes = forms::Answer::yes, no = forms::Answer::no;

class ResultRefusalTest : public ResultTest {
 public:
  void run(const std::vector<Refusal>& cases) {
    for (const Refusal& c : cases) {
      SCOPED_TRACE(c.what);
      workers_ = roster();
      for (std::size_t k = 0; k < c.workers.size(); ++k) set(static_cast<int16_t>(k + 1), c.workers[k]);
      store();
      int count = static_cast<int>(c.workers.size());
      ChoiceStep* step = open_result(c.style, c.type, count);
      ASSERT_NE(step, nullptr);
      // The boxes of the team dialogs are picked by team number, the others by worker.
      const bool teams = (c.style == 4 && c.type != 2) || c.style == 6;
      std::vector<std::string> picks;
      for (std::size_t row = 0; row < c.picks.size(); ++row) {
        const int16_t k = c.picks[row];
        picks.push_back(k == 0 ? "Draw" : teams ? step->box(static_cast<int>(row)).list(k - 1) : name_of(k));
      }
      EXPECT_EQ(done(*step, picks, c.answers), c.shown);
      EXPECT_EQ(shown_step() == nullptr, c.stands);
      EXPECT_EQ(forms::instance<frmBookSheet>().section, c.stands ? 6 : 5);
      if (!c.stands) {
        // The refused result stays written; Back clears it.
        EXPECT_EQ(match_rec.winner_id, teams ? 2 * c.picks[0] - 1 : c.picks[0]);
        EXPECT_NE(match_rec.loser_ids[0], 0);
        step->cmdback.click();
        EXPECT_EQ(match_rec.winner_id, 0);
        EXPECT_EQ(match_rec.loser_ids[0], 0);
      }
      forms::unload_all();
    }
  }
};

TEST_F(ResultRefusalTest, Singles) {
  const Figures m = a_man(50, 100);
  const Box woman_test = refusal("Alpha One: I am not losing to a woman.");
  const Box league = refusal("Alpha One: I am not losing this match, she is not in my league.");
  const Box league_him = refusal("Bravo Two: I am not losing this match, he is not in my league.");
  run({
      {"woman wins, his over + 10 not above hers, attitude 85", 1, 2, {a_man(40, 85), a_woman(50, 100)}, {2}, {}, {},
       true},
      {"woman wins, his over + 10 above hers", 1, 2, {a_man(41, 85), a_woman(50, 100)}, {2}, {ok, yes},
       {woman_test, go_on()}, true},
      {"woman wins, attitude 84", 1, 2, {a_man(40, 84), a_woman(50, 100)}, {2}, {ok, no}, {woman_test, go_on()},
       false},
      {"gap 30, attitude 75", 1, 2, {a_man(80, 75), a_woman(50, 100)}, {2}, {ok, yes}, {woman_test, go_on()}, true},
      {"gap 31", 1, 2, {a_man(81, 100), m}, {2}, {ok, yes},
       {refusal("Alpha One: I am not losing this match, he is not in my league."), go_on()}, true},
      {"gap 30 attitude 74", 1, 2, {a_man(80, 74), m}, {2}, {ok, no},
       {refusal("Alpha One: I am not losing this match, he is not in my league."), go_on()}, false},
      {"gap 20 attitude 74", 1, 2, {a_man(70, 74), m}, {2}, {}, {}, true},
      {"gap 21 attitude 74", 1, 2, {a_man(71, 74), m}, {2}, {ok, yes},
       {refusal("Alpha One: I am not losing this match, he is not in my league."), go_on()}, true},
      {"gap 11 attitude 39", 1, 2, {a_man(61, 39), m}, {2}, {ok, yes},
       {refusal("Alpha One: I am not losing this match, he is not in my league."), go_on()}, true},
      {"gap 10 attitude 39", 1, 2, {a_man(60, 39), m}, {2}, {}, {}, true},
      {"gap 11 attitude 40", 1, 2, {a_man(61, 40), m}, {2}, {}, {}, true},
      {"three rungs, all overridden", 1, 2, {a_woman(85, 30), a_woman(50, 100)}, {2}, {ok, yes, ok, yes, ok, yes},
       {league, go_on(), league, go_on(), league, go_on()}, true},
      {"three rungs, the second refused", 1, 2, {a_woman(85, 30), a_woman(50, 100)}, {2}, {ok, yes, ok, no},
       {league, go_on(), league, go_on()}, false},
      {"creative control ends it", 1, 2, {a_woman(85, 30, 1), a_woman(50, 100)}, {2}, {ok, ok},
       {league, creative("Because she has creative control, you cannot challenge this.")}, false},
      {"a man beats a woman: she is not asked about women", 1, 20, {a_man(50, 0), a_woman(81, 100, 1)}, {1}, {ok, ok},
       {league_him, creative("Because she has creative control, you cannot challenge this.")}, false},
      {"draw, man and woman", 1, 1, {a_man(41, 100), a_woman(50, 100)}, {0}, {ok, yes},
       {refusal("Alpha One: I am not drawing with a woman."), go_on()}, true},
      {"draw, woman and man", 1, 1, {a_woman(50, 100), a_man(40, 84, 1)}, {0}, {ok, ok},
       {refusal("Bravo Two: I am not drawing with a woman."),
        creative("Because he has creative control, you cannot challenge this.")},
       false},
      {"draw, man and woman within limits", 1, 1, {a_man(40, 85), a_woman(50, 100)}, {0}, {}, {}, true},
      {"draw, two men of equal over", 1, 1, {a_man(50, 0), a_man(50, 0)}, {0}, {}, {}, true},
      {"draw, the first much more popular", 1, 1, {a_man(81, 100), a_woman(50, 100)}, {0}, {ok, yes, ok, yes},
       {refusal("Alpha One: I am not drawing with a woman."), go_on(),
        refusal("Alpha One: I should win this match, she is not in my league."), go_on()},
       true},
      {"draw, the second more popular", 1, 1, {a_man(50, 100), a_man(61, 39)}, {0}, {ok, no},
       {refusal("Bravo Two: I should win this match, he is not in my league."), go_on()}, false},
  });
}


TEST_F(ResultRefusalTest, TagTeams) {
  // Team 1 is "Alpha \ Bravo", team 2 "Charlie \ Delta"; figures are over
  // and attitude sums.
  const std::string t1 = "Alpha \\ Bravo", t2 = "Charlie \\ Delta";
  const Box including = refusal(t2 + ": We are not losing to a team including a woman.");
  const Box league2 = refusal(t2 + ": We are not losing this match, they are not in our league.");
  const Box league1 = refusal(t1 + ": We are not losing this match, they are not in our league.");
  const Box losing2 = refusal(t2 + ": We are not losing this match.");
  auto teams = [](Figures a, Figures b, Figures c, Figures d) { return std::vector<Figures>{a, b, c, d}; };
  run({
      {"mixed winners, two men within limits (over 80+20 = 100, attitude 185)", 2, 2,
       teams(a_woman(50, 100), a_man(50, 100), a_man(40, 100), a_man(40, 85)), {1, 3}, {}, {}, true},
      {"mixed winners, over sum + 20 above", 2, 2,
       teams(a_woman(50, 100), a_man(50, 100), a_man(41, 100), a_man(40, 85)), {1, 3}, {ok, yes},
       {including, go_on()}, true},
      {"mixed winners, attitude sum 184; the rungs are skipped after it", 2, 2,
       teams(a_woman(50, 100), a_man(50, 100), a_man(90, 42), a_man(90, 42)), {2, 4}, {ok, yes},
       {including, go_on()}, true},
      {"team 2 loses, gap 40", 2, 2, teams(m50(), m50(), a_man(90, 100), a_man(50, 100)), {1, 3}, {}, {}, true},
      {"team 2 loses, gap 41", 2, 2, teams(m50(), m50(), a_man(91, 100), a_man(50, 100)), {1, 3}, {ok, no},
       {league2, go_on()}, false},
      {"team 2 loses, gap 35, attitude 120: second rung only once", 2, 2,
       teams(m50(), m50(), a_man(85, 45), a_man(50, 45)), {1, 3}, {ok, yes}, {league2, go_on()}, true},
      {"team 2 loses, gap 21, attitude 130", 2, 2, teams(m50(), m50(), a_man(71, 30), a_man(50, 100)), {1, 3}, {}, {},
       true},
      {"team 2 loses, attitude 99", 2, 2, teams(m50(), m50(), a_man(51, 49), a_man(50, 50)), {1, 4}, {ok, yes},
       {losing2, go_on()}, true},
      {"team 2 loses, attitude 100", 2, 2, teams(m50(), m50(), a_man(51, 50), a_man(50, 50)), {1, 4}, {}, {}, true},
      {"team 1 loses, gap 31: the first rung", 2, 2, teams(a_man(81, 100), a_man(50, 100), m50(), m50()), {3, 1},
       {ok, yes}, {league1, go_on()}, true},
      {"team 1 loses, gap 30", 2, 2, teams(a_man(80, 100), a_man(50, 100), m50(), m50()), {3, 1}, {}, {}, true},
      {"creative control of the second worker", 2, 2,
       teams(m50(), m50(), a_man(91, 100), a_man(50, 100, 1)), {1, 3}, {ok, ok},
       {league2, creative("Because they have creative control, you cannot challenge this.")}, false},
      {"draw, two men against a woman's team", 2, 1,
       teams(a_man(50, 100), a_man(50, 100), a_woman(50, 100), a_man(50, 100)), {0, 1}, {ok, yes},
       {refusal(t1 + ": We are not drawing with a team that has a woman on it."), go_on()}, true},
      {"draw, equal all-male teams", 2, 1, teams(a_man(50, 0), m50(), a_man(50, 0), m50()), {0, 1}, {}, {}, true},
      {"draw, gap 11 and attitude 149", 2, 1, teams(a_man(61, 49), a_man(50, 100), m50(), m50()), {0, 1}, {ok, no},
       {refusal(t1 + ": We should win this match, they are not in our league."), go_on()}, false},
      {"draw, gap 11 and attitude 150", 2, 1, teams(a_man(61, 50), a_man(50, 100), m50(), m50()), {0, 1}, {}, {},
       true},
      {"draw, gap 21 and attitude 174", 2, 1, teams(m50(), m50(), a_man(71, 74), a_man(50, 100)), {0, 1}, {ok, yes},
       {refusal(t2 + ": We should win this match, they are not in our league."), go_on()}, true},
      {"draw, gap 41 and attitude 200", 2, 1, teams(m50(), m50(), a_man(91, 100), a_man(50, 100)), {0, 1}, {ok, yes},
       {refusal(t2 + ": We should win this match, they are not in our league."), go_on()}, true},
      {"draw, gap 40 and attitude 200", 2, 1, teams(m50(), m50(), a_man(90, 100), a_man(50, 100)), {0, 1}, {}, {},
       true},
  });
}

TEST_F(ResultRefusalTest, TheLoserOfATeamMatchOrAThreeWay) {
  // 3 vs 3: Alpha One (1) beats Delta Four (4); then the same rules in the
  // other dialogs that judge the loser alone.
  auto six = [](Figures winner, Figures loser) {
    return std::vector<Figures>{winner, m50(), m50(), loser, m50(), m50()};
  };
  const Box woman_test = refusal("Delta Four: I am not losing to a woman.");
  const Box to_alpha = refusal("Delta Four: I am not losing this match to Alpha One.");
  run({
      {"woman winner, attitude 95", 7, 1, six(a_woman(10, 100), a_man(10, 95)), {1, 4}, {}, {}, true},
      {"woman winner, attitude 94", 7, 1, six(a_woman(90, 100), a_man(10, 94)), {1, 4}, {ok, yes},
       {woman_test, go_on()}, true},
      {"gap 30", 7, 1, six(a_man(50, 100), a_man(80, 95)), {1, 4}, {}, {}, true},
      {"gap 31", 7, 1, six(a_man(50, 100), a_man(81, 95)), {1, 4}, {ok, yes}, {to_alpha, go_on()}, true},
      {"gap 21, attitude 94", 7, 1, six(a_man(50, 100), a_man(71, 94)), {1, 4}, {ok, no}, {to_alpha, go_on()}, false},
      {"gap 20, attitude 89", 7, 1, six(a_man(50, 100), a_man(70, 89)), {1, 4}, {ok, yes}, {to_alpha, go_on()}, true},
      {"gap 11, attitude 89", 7, 1, six(a_man(50, 100), a_man(61, 89)), {1, 4}, {ok, yes}, {to_alpha, go_on()}, true},
      {"gap 10, attitude 50", 7, 1, six(a_man(50, 100), a_man(60, 50)), {1, 4}, {}, {}, true},
      {"gap 1, attitude 49", 7, 1, six(a_man(50, 100), a_man(51, 49)), {1, 4}, {ok, yes}, {to_alpha, go_on()}, true},
      {"equal over, attitude 10", 7, 1, six(a_man(50, 100), a_man(50, 10)), {1, 4}, {}, {}, true},
      {"gap 35, attitude 40: four rungs", 7, 1, six(a_man(50, 100), a_man(85, 40)), {1, 4},
       {ok, yes, ok, yes, ok, yes, ok, yes}, {to_alpha, go_on(), to_alpha, go_on(), to_alpha, go_on(), to_alpha, go_on()},
       true},
      {"woman winner and gap 31, creative control", 7, 1, six(a_woman(50, 100), a_man(81, 80, 1)), {1, 4}, {ok, ok},
       {woman_test, creative()}, false},
      {"4 vs 4, gap 31", 8, 1, {a_man(50, 100), m50(), m50(), m50(), m50(), a_man(81, 95), m50(), m50()}, {1, 6},
       {ok, yes}, {refusal("Foxtrot Six: I am not losing this match to Alpha One."), go_on()}, true},
      {"5 vs 5, gap 1, attitude 49", 11, 2,
       {a_man(50, 100), m50(), m50(), m50(), m50(), a_man(51, 49), m50(), m50(), m50(), m50()}, {1, 6}, {ok, no},
       {refusal("Foxtrot Six: I am not losing this match to Alpha One."), go_on()}, false},
      {"four corners, attitude 94 to a woman", 5, 2, {a_woman(50, 100), m50(), m50(), a_man(50, 94)}, {1, 4},
       {ok, yes}, {woman_test, go_on()}, true},
      {"hardcore, workers alike", 3, 3, {a_man(50, 100), m50(), m50()}, {1, 2}, {}, {}, true},
  });
}

TEST_F(ResultRefusalTest, Handicap) {
  // 1 vs 2: Alpha One alone against Bravo Two and Charlie Three.
  const Box handicap = refusal("Bravo Two: I am not losing this handicap match to Alpha One.");
  const Box to_alpha = refusal("Bravo Two: I am not losing this match to Alpha One.");
  run({
      {"larger side loses, gap 15, attitude 92", 10, 1, {a_man(55, 100), a_man(70, 92), m50()}, {1, 2}, {ok, no},
       {handicap, go_on()}, false},
      {"larger side loses, gap 11, attitude 90", 10, 1, {a_man(55, 100), a_man(66, 90), m50()}, {1, 2}, {ok, yes},
       {handicap, go_on()}, true},
      {"larger side loses, gap 10", 10, 1, {a_man(55, 100), a_man(65, 100), m50()}, {1, 2}, {}, {}, true},
      {"gap 15, attitude 80: one refusal only", 10, 1, {a_man(55, 100), a_man(70, 80), m50()}, {1, 2}, {ok, yes},
       {to_alpha, go_on()}, true},
      {"smaller side loses, gap 15, attitude 92", 10, 1, {a_man(70, 92), a_man(55, 100), m50()}, {2, 1}, {}, {}, true},
      {"2 vs 3, the pair beats the trio", 10, 2, {a_man(55, 100), m50(), m50(), a_man(66, 100), m50()}, {1, 4},
       {ok, no}, {refusal("Delta Four: I am not losing this handicap match to Alpha One."), go_on()}, false},
      {"2 vs 3, the trio beats the pair", 10, 2, {a_man(66, 100), m50(), m50(), a_man(55, 100), m50()}, {4, 1}, {}, {},
       true},
      {"woman winner, attitude 95", 10, 1, {a_woman(10, 100), a_man(10, 95), m50()}, {1, 2}, {}, {}, true},
  });
}

TEST_F(ResultRefusalTest, BattleRoyal) {
  // Ten entrants; Alpha One (over 40) wins, Bravo Two is runner up.
  auto ten = [](Figures third, Figures fourth) {
    return std::vector<Figures>{a_man(40, 100), m50(), third, fourth, m50(), m50(), m50(), m50(), m50(), m50()};
  };
  const Box charlie = refusal("Charlie Three: I'm not being in a match where the winner is so much lower than me.");
  const Box delta = refusal("Delta Four: I'm not being in a match where the winner is so much lower than me.");
  run({
      {"over 61, attitude 91", 9, 3, ten(a_man(61, 91), m50()), {1, 2}, {ok, yes}, {charlie, go_on()}, true},
      {"over 60", 9, 3, ten(a_man(60, 0), m50()), {1, 2}, {}, {}, true},
      {"over 80, attitude 92", 9, 3, ten(a_man(80, 92), m50()), {1, 2}, {}, {}, true},
      {"two refuse in turn", 9, 3, ten(a_man(61, 91), a_man(70, 0)), {1, 2}, {ok, yes, ok, no},
       {charlie, go_on(), delta, go_on()}, false},
      {"creative control ends it", 9, 3, ten(a_man(61, 91, 1), a_man(70, 0)), {1, 2}, {ok, ok}, {charlie, creative()},
       false},
  });
}

TEST_F(ResultRefusalTest, EliminationOfThreeOrFourWorkers) {
  const Box worthy_b = refusal("Bravo Two: I think i am a more worthy winner of this match.");
  const Box worthy_c = refusal("Charlie Three: I think i am a more worthy winner of this match.");
  const Box woman_b = refusal("Bravo Two: I am not losing out to a woman.", "Refusal");
  run({
      {"over 71 and 70 against 50", 3, 1, {a_man(50, 100), a_man(70, 50), a_man(71, 50)}, {1, 2, 3}, {ok, yes},
       {worthy_c, go_on()}, true},
      {"attitude 92", 3, 1, {a_man(50, 100), a_man(90, 92), m50()}, {1, 2, 3}, {}, {}, true},
      {"a woman wins, attitude 89, over 10", 3, 1, {a_woman(100, 100), a_man(10, 89), m50()}, {1, 3, 2}, {ok, yes},
       {woman_b, go_on()}, true},
      {"a woman wins, attitude 90 or 91", 3, 1, {a_woman(50, 100), a_man(71, 90), a_man(10, 91)}, {1, 3, 2},
       {ok, yes}, {worthy_b, go_on()}, true},
      {"both rules, then No", 3, 1, {a_woman(50, 100), a_man(80, 50), a_man(80, 50)}, {1, 3, 2}, {ok, yes, ok, no},
       {worthy_b, go_on(), woman_b, go_on()}, false},
      {"four workers, creative control", 5, 1, {m50(), m50(), a_man(71, 91, 1), m50()}, {1, 2, 3, 4}, {ok, ok},
       {worthy_c, creative()}, false},
  });
}

TEST_F(ResultRefusalTest, MultiTeamMatches) {
  // Triangle: Alpha One (team 1) beats Charlie Three; teams 2 and 3 are examined.
  auto six = [](Figures c, Figures d, Figures e, Figures f) {
    return std::vector<Figures>{a_man(50, 100), a_man(50, 100), c, d, e, f};
  };
  const std::string t2 = "Charlie \\ Delta", t3 = "Echo \\ Foxtrot";
  const Box them2 = refusal(t2 + ": We are not losing this match to them.");
  const Box them3 = refusal(t3 + ": We are not losing this match to them.");
  const Box woman3 = refusal(t3 + ": We are not losing to a team containing a woman.");
  run({
      {"over sum 30 above, ATT 95", 4, 2, six(a_man(80, 0), a_man(50, 95), m50(), m50()), {1, 3}, {}, {}, true},
      {"over sum 31 above", 4, 2, six(a_man(81, 0), a_man(50, 95), m50(), m50()), {1, 3}, {ok, no},
       {them2, go_on()}, false},
      {"over sum 30 above, ATT 94", 4, 2, six(a_man(80, 0), a_man(50, 94), m50(), m50()), {1, 3}, {ok, yes},
       {them2, go_on()}, true},
      {"over sum 20 above, ATT 94", 4, 2, six(a_man(70, 0), a_man(50, 94), m50(), m50()), {1, 3}, {}, {}, true},
      {"over sum 21 above, ATT 94", 4, 2, six(a_man(71, 0), a_man(50, 94), m50(), m50()), {1, 3}, {ok, yes},
       {them2, go_on()}, true},
      {"over sum 10 above, ATT 89", 4, 2, six(a_man(60, 0), a_man(50, 89), m50(), m50()), {1, 3}, {}, {}, true},
      {"over sum 11 above, ATT 89, then 90", 4, 2, six(a_man(61, 0), a_man(50, 89), a_man(61, 0), a_man(50, 90)),
       {1, 3}, {ok, yes}, {them2, go_on()}, true},
      {"over sum 1 above, ATT 49 and 50", 4, 2, six(a_man(51, 0), a_man(50, 49), a_man(51, 0), a_man(50, 50)), {1, 3},
       {ok, yes}, {them2, go_on()}, true},
      {"31 above, ATT 40: four times", 4, 2, six(m50(), m50(), a_man(81, 100), a_man(50, 40)), {1, 3},
       {ok, yes, ok, yes, ok, yes, ok, yes}, {them3, go_on(), them3, go_on(), them3, go_on(), them3, go_on()}, true},
      {"creative control of the first worker", 4, 2, six(m50(), m50(), a_man(81, 100, 1), a_man(50, 100)), {1, 3},
       {ok, ok}, {them3, creative()}, false},
      {"Ladder, a woman among the winners: ATT 89 refuses, 90 does not", 4, 3,
       {a_man(10, 100), a_woman(10, 100), a_man(10, 100), a_man(0, 90), a_man(10, 100), a_man(0, 89)}, {1}, {ok, yes},
       {woman3, go_on()}, true},
      {"Ladder, a team with a woman does not refuse to lose to one", 4, 3,
       {a_woman(10, 100), a_man(10, 100), a_woman(10, 0), a_man(0, 0), a_man(10, 100), a_man(0, 100)}, {1}, {}, {},
       true},
      {"four-team Ladder Chaos, the fourth team refuses", 6, 2,
       {m50(), m50(), m50(), m50(), m50(), m50(), a_man(81, 100), m50()}, {1}, {ok, no},
       {refusal("Golf \\ Hotel: We are not losing this match to them."), go_on()}, false},
  });
}

TEST_F(ResultRefusalTest, EliminationOfTeamsHearsOnlyTheWomanRuleAndTheWidestGap) {
  const std::string t2 = "Charlie \\ Delta";
  const Box them2 = refusal(t2 + ": We are not losing this match to them.");
  const Box woman2 = refusal(t2 + ": We are not losing to a team containing a woman.");
  run({
      {"gap 30, ATT 0", 4, 1, {m50(), m50(), a_man(80, 100), a_man(50, 0), m50(), m50()}, {1, 2, 3}, {}, {}, true},
      {"gap 31", 4, 1, {m50(), m50(), a_man(81, 100), a_man(50, 100), m50(), m50()}, {1, 2, 3}, {ok, yes},
       {them2, go_on()}, true},
      {"a woman wins, ATT 89, then the gap", 4, 1,
       {a_woman(50, 100), m50(), a_man(81, 100), a_man(50, 89), m50(), m50()}, {1, 3, 2}, {ok, yes, ok, no},
       {woman2, go_on(), them2, go_on()}, false},
      {"four teams, a woman wins, ATT 90", 6, 1,
       {a_woman(50, 100), m50(), a_man(50, 100), a_man(50, 90), m50(), m50(), m50(), m50()}, {1, 2, 3, 4}, {}, {},
       true},
  });
}


// ---- Title at stake ----------------------------------------------------------------------------------------

BeltRecord belt(const std::string& name, bool singles, int16_t fed = player_fed, int16_t holder1 = 0,
                int16_t holder2 = 0) {
  BeltRecord b;
  b.name = fixed_text(name, 30);
  b.singles = to_flag(singles);
  b.fed_id = fed;
  b.holder1 = holder1;
  b.holder2 = holder2;
  return b;
}

class TitleTest : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    BeltRecord light = belt("Light Title", true);
    light.lightweight = flag_true;
    BeltRecord womens = belt("Women's Title", true);
    womens.womens = flag_true;
    BeltRecord suspended = belt("Resting Title", true);
    suspended.suspended = flag_true;
    BeltRecord light_tag = belt("Light Tag Title", false);
    light_tag.lightweight = flag_true;
    BeltRecord womens_tag = belt("Women's Tag Title", false);
    womens_tag.womens = flag_true;
    belts_ = {belt("World Title", true), belt("Rival Title", true, rival_fed), suspended,
              belt("Tag Title", false, player_fed, 3, 4), light, womens, belt("Crown Title", true, player_fed, 9),
              belt("Pairs Title", false, player_fed, 1, 3), light_tag, womens_tag, belt("Open Tag Title", false)};
    ASSERT_TRUE(rewrite_file(belt_stem, belts_));
  }

  static ChoiceStep* open_title(int16_t style, int16_t type, int count) {
    // Participant k is worker k.
    sheet_at(4, style, type, count).cmdbook[4].click();
    return shown_step();
  }
  static std::vector<std::string> offered(const std::vector<std::string>& titles) {
    std::vector<std::string> out;
    for (const std::string& t : titles) out.push_back(t == "None" ? t : fixed_text(t, 30));
    return out;
  }

  std::vector<BeltRecord> belts_;
};

TEST_F(TitleTest, OnlyTitlesTheLayoutAndItsWorkersMayHoldAreOffered) {
  struct Case {
    std::string what;
    int16_t style, type;
    int count;
    std::vector<int16_t> light_women;  // workers made lightweight women
    std::vector<int16_t> light_men;    // workers made lightweight men
    std::vector<std::string> titles;
  };
  const std::vector<Case> cases{
      {"two heavyweight men", 1, 1, 2, {}, {}, {"World Title", "Crown Title", "None"}},
      {"two lightweight women", 1, 1, 2, {1, 2}, {}, {"World Title", "Light Title", "Women's Title", "Crown Title", "None"}},
      {"a lightweight man and woman", 1, 1, 2, {1}, {2}, {"World Title", "Light Title", "Crown Title", "None"}},
      {"four-way, the fourth a heavyweight man", 5, 2, 4, {1, 2, 3}, {}, {"World Title", "Crown Title", "None"}},
      {"Grand Melee, entrant 30 a heavy man", 9, 1, 30, {}, {}, {"World Title", "Crown Title", "None"}},
      {"tag", 2, 1, 4, {}, {}, {"Tag Title", "Pairs Title", "Open Tag Title", "None"}},
      {"triangle tag of lightweight women", 4, 1, 6, {1, 2, 3, 4, 5, 6}, {},
       {"Tag Title", "Pairs Title", "Light Tag Title", "Women's Tag Title", "Open Tag Title", "None"}},
      {"triangle tag, the third team heavy men", 4, 1, 6, {1, 2, 3, 4}, {},
       {"Tag Title", "Pairs Title", "Open Tag Title", "None"}},
      {"four-team tag, the fourth team lightweight men", 6, 1, 8, {1, 2, 3, 4, 5, 6}, {7, 8},
       {"Tag Title", "Pairs Title", "Light Tag Title", "Open Tag Title", "None"}},
      {"3 vs 3", 7, 1, 6, {}, {}, {"None"}},
      {"4 vs 4", 8, 2, 8, {}, {}, {"None"}},
      {"handicap", 10, 1, 3, {}, {}, {"None"}},
      {"5 vs 5", 11, 1, 10, {}, {}, {"None"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    workers_ = roster();
    for (int16_t id : c.light_women) {
      set(id, a_woman(50, 100));
      workers_[static_cast<std::size_t>(id - 1)].weight = "L";
    }
    for (int16_t id : c.light_men) workers_[static_cast<std::size_t>(id - 1)].weight = "L";
    store();
    ChoiceStep* step = open_title(c.style, c.type, c.count);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->name(), "frmBookBelt");
    EXPECT_EQ(step->lbltitle.caption(), "Book Step 5");
    EXPECT_EQ(step->label(0).caption(), "Title");
    EXPECT_EQ(step->label(0).tool_tip(), "Which title will be on the line?");
    EXPECT_EQ(entries_of(step->box(0)), offered(c.titles));
    EXPECT_EQ(step->box(0).text(), "None");
    EXPECT_EQ(trim(match_rec.title_name), "None");
    EXPECT_FALSE(forms::instance<frmBookSheet>().enabled());
    forms::unload_all();
  }
}

TEST_F(TitleTest, DoneStoresTheTitleOrNoneAndAsksWhenTheChampionIsAbsent) {
  struct Case {
    std::string what;
    int16_t style, type;
    int count;
    std::string title;
    std::vector<forms::Answer> answers;
    std::string question;  // "" = none asked
    bool stands;
  };
  const std::string champion = "The champion is not present in this match! Continue?";
  const std::string tag_champions = "The tag team champions are not present in this match! Continue?";
  const std::vector<Case> cases{
      {"none", 1, 1, 2, "None", {}, "", true},
      {"a vacant title", 1, 1, 2, "World Title", {}, "", true},
      {"champion absent, Yes", 1, 1, 2, "Crown Title", {yes}, champion, true},
      {"champion absent, No", 1, 1, 2, "Crown Title", {no}, champion, false},
      {"champion is the fourth of a four-way", 5, 2, 9, "Crown Title", {}, "", true},
      {"champion is a Grand Melee's 9th entrant", 9, 1, 30, "Crown Title", {}, "", true},
      {"tag champions as one pair, in the other order", 2, 1, 4, "Tag Title", {}, "", true},
      {"tag champions on two teams", 2, 1, 4, "Pairs Title", {no}, tag_champions, false},
      {"triangle tag, tag champions split over the last two teams", 4, 1, 6, "Pairs Title", {no}, tag_champions, false},
      {"triangle tag, tag champions as the third team", 4, 1, 6, "Tag Title", {}, "", true},
      {"a vacant title in a four-way", 5, 2, 4, "World Title", {}, "", true},
      {"a vacant title in a Grand Melee", 9, 1, 30, "World Title", {}, "", true},
      {"a vacant title in a four-team tag", 6, 1, 8, "Open Tag Title", {}, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frmBookSheet& sheet = sheet_at(4, c.style, c.type, c.count);
    // The fourth of the four-way is the champion 9; the tag champions 3 and 4 stand as 4 and 3.
    if (c.style == 5) match_rec.participants[3] = 9;
    if (c.style == 2) {
      match_rec.participants[2] = 4;
      match_rec.participants[3] = 3;
    }
    // In the triangle the tag champions 1 and 3 stand as the 4th and 5th, on
    // two teams; the tag champions 3 and 4 stand as the third team.
    if (c.style == 4 && c.title == "Pairs Title") match_rec.participants = {2, 4, 5, 1, 3, 6};
    if (c.style == 4 && c.title == "Tag Title") match_rec.participants = {1, 2, 5, 6, 4, 3};
    sheet.cmdbook[4].click();
    ChoiceStep* step = shown_step();
    ASSERT_NE(step, nullptr);
    const std::vector<Box> shown = done(*step, {c.title == "None" ? c.title : fixed_text(c.title, 30)}, c.answers);
    if (c.question.empty()) {
      EXPECT_TRUE(shown.empty());
    } else {
      EXPECT_EQ(shown, (std::vector<Box>{{c.question, "Continue?", forms::Icon::exclamation, forms::Buttons::yes_no}}));
    }
    EXPECT_EQ(match_rec.title_name, fixed_text(c.title, 30)) << "written either way";
    EXPECT_EQ(shown_step() == nullptr, c.stands);
    EXPECT_EQ(sheet.section, c.stands ? 5 : 4);
    if (c.stands) {
      EXPECT_EQ(sheet.txtdesc[4].caption(), "Title = " + c.title);
    } else {
      step->cmdback.click();
      EXPECT_EQ(match_rec.title_name, fixed_text("None", 30)) << "Back";
      EXPECT_TRUE(sheet.enabled());
      EXPECT_EQ(sheet.section, 4);
    }
    forms::unload_all();
  }
}


// ---- Pictures --------------------------------------------------------------------------------------------------

// Every title and result dialog with the widest names a box may have to
// show: the pictures go to $TARNVALE_PICTURE_DIR when it is set, to be looked at.
TEST_F(ResultTest, EveryDialogShowsTheWidestNamesWhole) {
  const char* wanted = std::getenv("TARNVALE_PICTURE_DIR");
  const std::filesystem::path pictures =
      wanted != nullptr && *wanted != '\0' ? std::filesystem::path(wanted) : game_.path() / "pictures";
  std::filesystem::create_directories(pictures);
  // The skin's pictures of the game folder the build made, when there is one.
  const std::filesystem::path shipped_gfx = std::filesystem::path(shipped_game_folder()) / "gfx";
  if (!shipped_game_folder().empty() && std::filesystem::exists(shipped_gfx)) {
    std::filesystem::copy(shipped_gfx, game_.path() / "gfx",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }
  graphical_buttons = flag_true;
  use_default_skin();
  workers_[0].name = fixed_text("Genevieve Sauvageau", 25);
  workers_[1].name = fixed_text("Marguerite Delacroix", 25);
  workers_[2].short_name = fixed_text("Wilhelmina", 10);
  workers_[3].short_name = fixed_text("Bartholomew", 10);
  store();
  ASSERT_TRUE(rewrite_file(team_stem, std::vector{tag_team("The Wandering Thunderbirds", 1, 2)}));
  ASSERT_TRUE(rewrite_file(belt_stem, std::vector{belt("Intercontinental Heavyweight", true)}));
  for (const Route& r : routes) {
    SCOPED_TRACE(r.form);
    ChoiceStep* step = open_result(r.style, r.type, r.count);
    ASSERT_NE(step, nullptr);
    for (int row = 0; row < step->rows(); ++row) {
      const bool teams = (r.style == 4 && r.type != 2) || r.style == 6;
      step->box(row).set_list_index(std::min(step->box(row).list_count() - 1, teams ? row : row % 2));
    }
    EXPECT_TRUE(step->save_picture((pictures / (r.form + "-" + std::to_string(r.style) + "-" +
                                                std::to_string(r.type) + ".png")).string()));
    forms::unload_all();
  }
  frmBookSheet& sheet = sheet_at(4, 1, 1, 2);
  sheet.cmdbook[4].click();
  ChoiceStep* title = shown_step();
  ASSERT_NE(title, nullptr);
  title->box(0).set_list_index(0);
  EXPECT_TRUE(title->save_picture((pictures / "frmBookBelt.png").string()));
}


// ---- A worker file that changed under the dialog --------------------------------------------------------------

TEST_F(ResultTest, ANameOrAWorkerTheFileNoLongerHoldsIsNeverBookedAsSomebodyElse) {
  ChoiceStep* step = open_result(7, 1, 6);
  ASSERT_NE(step, nullptr);
  workers_[3].name = fixed_text("Delta Renamed", 25);
  store();
  EXPECT_EQ(done(*step, {name_of(1), name_of(4)}, {ok}),
            std::vector{error("Delta Four cannot be found in the worker file. Please pick again.")});
  EXPECT_EQ(match_rec.winner_id, 0);
  EXPECT_EQ(match_rec.loser_ids[0], 0);
  forms::unload_all();

  // Worker 3 gone from the file: the order cannot be judged and is not taken.
  workers_ = roster();
  workers_.erase(workers_.begin() + 2);
  store();
  step = open_result(3, 1, 3);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(entries_of(step->box(0)), (std::vector<std::string>{name_of(1), name_of(2), "Error"}));
  EXPECT_EQ(done(*step, {name_of(1), name_of(2), "Error"}, {ok}),
            std::vector{error("A worker of this match cannot be found in the worker file.")});
  EXPECT_NE(shown_step(), nullptr);
  EXPECT_EQ(forms::instance<frmBookSheet>().section, 5);
}

}  // namespace
}  // namespace test_result_dialogs
