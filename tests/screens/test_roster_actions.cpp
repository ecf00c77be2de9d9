// What the player does to a worker on the roster: moves on the card, turns,
// suspensions, the manager switch, development, the client list, renaming
// and the search criteria.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/reaction_mails.h"
#include "roster/frmNameChange.h"
#include "roster/frmRosterCriteria.h"
#include "roster/natural_card.h"
#include "tests/support/random_draws.h"
#include "tests/support/roster_fixture.h"

namespace test_roster_actions {
using namespace core;
using namespace roster_fixture;

namespace {

// Adds helpers that read back what the roster wrote (the wrestler and mail files) and the log of
// shown dialogs. Every read goes to the files again, so a check made after a click sees the stored
// result and not the copy the test built.
class RosterActionTest : public RosterTest {
 protected:
  // ASSERT_TRUE inside a void helper returns only from this helper when it fails. The test still
  // records the failure and goes on. Each test that uses it sets the level before opening the
  // roster.
  void set_difficulty(int16_t level) {
    gameinfo_rec.difficulty = level;
    ASSERT_TRUE(store_game_info());
  }
  // Index 1 of promotions_ is the entry whose size the natural-position expectations depend on.
  // Size 4 is Regional, and the default size behaves as Global (popularity 45 gives Lower Midcard,
  // position 4).
  void set_player_size(int16_t size) { promotions_[1].size = size; }

  // Reads the whole wrestler file on each call and returns a copy of one record. at() throws
  // std::out_of_range if the file holds fewer records, so a missing write shows up as an
  // exception. The index follows file order, which in these tests is the order the workers were
  // passed to open_roster.
  WrestlerRecord stored(std::size_t index) const { return read_file<WrestlerRecord>("wrestler.dat").at(index); }
  // Read fresh on each call. Tests that loop over cases write an empty news.dat first, so each
  // case counts only its own mails.
  std::vector<MailRecord> mail() const { return read_file<MailRecord>("news.dat"); }
  // The texts of the mails from the worker.
  std::vector<std::string> mail_texts() const {
    std::vector<std::string> texts;
    for (const MailRecord& m : mail()) texts.push_back(trim(m.text));
    return texts;
  }
  // The expected text of a reaction mail of the given kind, with "None" passed as the second
  // argument. It is trimmed so it compares equal to mail_texts().
  static std::string reply(int16_t kind) { return trim(reaction_text(kind, "None")); }

  // Titles of every dialog shown so far, in order. The log is not cleared by forms::unload_all, so
  // a looped test sees the boxes of all earlier cases too.
  std::vector<std::string> box_titles() const {
    std::vector<std::string> titles;
    for (const auto& box : dialogs_.shown()) titles.push_back(box.title);
    return titles;
  }
};

// ---- Natural positions ------------------------------------------------------------

TEST(NaturalCard, PlacementAndPushTablesOnBothSidesOfEveryBound) {
  // One expectation row: for a promotion size and a popularity, the natural position each table
  // must return. Position 1 is the top of the card and 6 the bottom.
  struct Step {
    int16_t size;
    int16_t over;
    int16_t placement;
    int16_t push;
  };
  std::vector<Step> steps;
  // Sizes 1 to 4 share one ladder in both tables.
  const std::vector<std::vector<int16_t>> big = {
      {20, 40, 60, 80, 90}, {20, 40, 55, 70, 80}, {10, 20, 40, 50, 65}, {10, 20, 35, 45, 55}};
  // Each ladder is five inclusive upper bounds, one per step up the card. For size 2 the bounds
  // are 20, 40, 55, 70 and 80. Popularity 55 still gives position 4, 56 gives 3, and anything
  // above 80 gives 1.
  for (int16_t size = 1; size <= 4; ++size) {
    int16_t position = 6;
    steps.push_back({size, 0, 6, 6});
    // Each bound is tested at both edges: at the bound itself the old position holds, and one
    // above it the position is one higher up the card. Five bounds take the position from 6 down
    // to 1.
    for (const int16_t bound : big[size - 1]) {
      steps.push_back({size, bound, position, position});
      --position;
      steps.push_back({size, static_cast<int16_t>(bound + 1), position, position});
    }
    // Full popularity lands at the top in every size.
    steps.push_back({size, 100, 1, 1});
  }
  // Small and Backyard differ between the tables.
  const std::vector<Step> small = {
      {5, 0, 5, 5},  {5, 5, 5, 5},  {5, 6, 4, 5},  {5, 8, 4, 5},  {5, 10, 4, 5}, {5, 11, 3, 4},
      {5, 20, 3, 4}, {5, 21, 2, 3}, {5, 30, 2, 3}, {5, 31, 2, 2}, {5, 35, 2, 2}, {5, 36, 1, 2},
      {5, 40, 1, 2}, {5, 41, 1, 1}, {6, 0, 3, 3},  {6, 5, 3, 3},  {6, 6, 3, 2},  {6, 10, 3, 2},
      {6, 11, 2, 1}, {6, 25, 2, 1}, {6, 26, 1, 1}, {6, 100, 1, 1},
  };
  // In size 5 placement starts at 5 and push lags a step behind from 6 upward. In size 6 placement
  // starts at 3, while push already drops to 2 at 6 and to 1 at 11.
  steps.insert(steps.end(), small.begin(), small.end());
  for (const Step& s : steps) {
    // The streamed size and popularity name the failing row, since every row runs in one test.
    EXPECT_EQ(natural_card::placement(s.size, s.over), s.placement) << "size " << s.size << " over " << s.over;
    EXPECT_EQ(natural_card::push(s.size, s.over), s.push) << "size " << s.size << " over " << s.over;
  }
}

// ---- Moves on the card ------------------------------------------------------------

TEST_F(RosterActionTest, PromotionMoraleFollowsTheNaturalPosition) {
  // from is the starting card position, and a promotion always moves it one step up. morale_change
  // is the expected gain from a starting morale of 50.
  struct Case {
    const char* what;
    int16_t over, from, morale_change;
  };
  // A Global promotion: popularity 45 is natural Lower Midcard.
  for (const Case& c : std::vector<Case>{{"opener to lower midcard", 45, 5, 0},
                                         {"jobber to opener", 45, 6, 5},
                                         {"into the main event", 95, 2, 0}}) {
    SCOPED_TRACE(c.what);
    // Each case opens a fresh roster, so the previous case's form state does not carry over.
    forms::unload_all();
    WrestlerRecord w = worker(1, "Climber");
    w.over = c.over;
    w.position[0] = c.from;
    w.morale = 50;
    w.player_opinion = 30;
    frmRoster& roster = open_roster({w});
    // Answers are queued before the click; the dialog stub takes them in the order the boxes
    // appear. Here the single box is "Promote?".
    dialogs_.answer_next(forms::Answer::yes);
    roster.cmdup.click();
    // Lower numbers are higher on the card, so a promotion stores one less, for example 6 becomes
    // 5.
    EXPECT_EQ(stored(0).position[0], c.from - 1);
    EXPECT_EQ(stored(0).morale, 50 + c.morale_change);
  }
  // Three cases, three confirmation boxes. No warning appears at the default difficulty even for
  // the jobber pushed past nothing.
  EXPECT_EQ(box_titles(), (std::vector<std::string>{"Promote?", "Promote?", "Promote?"}));
}

// The push adds 20 opinion in both cases: 40 becomes 60 and sends no mail, 41 becomes 61 and sends
// the main-event mail. The mail depends on the opinion after the push exceeding 60.
TEST_F(RosterActionTest, TheMainEventMailComesOnlyAboveAnOpinionOfSixty) {
  for (const int16_t opinion : {40, 41}) {
    forms::unload_all();
    // Clears mail so the count below belongs to this opinion only.
    write_file("news.dat", std::vector<MailRecord>{});
    WrestlerRecord w = worker(1, "Headliner");
    w.over = 95;
    w.position[0] = 2;
    w.player_opinion = opinion;
    frmRoster& roster = open_roster({w});
    dialogs_.answer_next(forms::Answer::yes);
    roster.cmdup.click();
    EXPECT_EQ(stored(0).player_opinion, opinion + 20);
    EXPECT_EQ(mail_texts().size(), opinion == 40 ? 0u : 1u) << opinion;
    if (opinion == 41) {
      EXPECT_EQ(mail_texts()[0], reply(reaction::pushed_to_main_event));
    }
  }
}

// Slots 0 and 2 belong to the player and both move from 4 to 3. The slot held by abc keeps its 6.
TEST_F(RosterActionTest, APushIntoTheMidcardIsThankedAndAWorkerEmployedTwiceMovesInBothSlots) {
  WrestlerRecord w = worker(1, "Twice Hired");
  w.employer = {player, abc, player};
  w.position = {4, 6, 4};
  w.over = 50;
  frmRoster& roster = open_roster({w});
  dialogs_.answer_next(forms::Answer::yes);
  roster.cmdup.click();
  EXPECT_EQ(stored(0).position, (std::array<int16_t, 3>{3, 6, 3}));
  // Opinion ends at 10 after this upward push, and one thanks mail is sent.
  EXPECT_EQ(stored(0).player_opinion, 10);
  EXPECT_EQ(mail_texts(), (std::vector<std::string>{reply(reaction::pushed_up)}));
}

// Only difficulty 1 adds the assistant's warning before the confirmation. That is why an extra Ok
// is queued only for level 1. The No then answers "Promote?".
TEST_F(RosterActionTest, TheAssistantWarnsOnlyOnEasy) {
  for (const int16_t level : {1, 2, 3, 4}) {
    SCOPED_TRACE(level);
    forms::unload_all();
    set_difficulty(level);
    WrestlerRecord w = worker(1, "Green Kid");
    w.over = 10;
    w.position[0] = 6;
    // Gender 0 is why the warning text refers to the worker as "she".
    w.gender = 0;
    frmRoster& roster = open_roster({w});
    // The count is taken before the click because the dialog log keeps boxes from earlier loop
    // passes.
    const std::size_t before = dialogs_.shown().size();
    if (level == 1) dialogs_.answer_next(forms::Answer::ok);
    dialogs_.answer_next(forms::Answer::no);
    roster.cmdup.click();
    const std::size_t boxes = dialogs_.shown().size() - before;
    EXPECT_EQ(boxes, level == 1 ? 2u : 1u);
    if (level == 1) {
      const auto& warning = dialogs_.shown()[before];
      EXPECT_EQ(warning.title, "Warning!");
      EXPECT_EQ(warning.text,
                "Maelis (your assistant): 'I think this would be a mistake, she is not ready to be pushed this far up "
                "the card.'");
    }
    // No leaves him where he was.
    EXPECT_EQ(stored(0).position[0], 6);
  }
}

// The third argument of worker sets the starting card position, as the stored results show.
TEST_F(RosterActionTest, ADeservedDemotionCostsLittleAndAnUndeservedOneCostsMore) {
  // Popularity 65 in a Global promotion is natural Midcard.
  WrestlerRecord top = worker(1, "Fading Star", 1);
  top.over = 65;
  top.morale = 50;
  top.player_opinion = 50;
  WrestlerRecord mid = worker(2, "Steady Mid", 3);
  mid.over = 65;
  mid.morale = 50;
  mid.player_opinion = 50;
  set_difficulty(1);
  frmRoster& roster = open_roster({top, mid});
  select(roster, "Fading Star");
  dialogs_.answer_next(forms::Answer::yes);
  roster.cmddown.click();
  EXPECT_EQ(stored(0).position[0], 2);
  // A deserved demotion costs a random 1 to 10 morale, leaves opinion alone and sends no mail.
  EXPECT_GE(stored(0).morale, 40);
  EXPECT_LE(stored(0).morale, 49);
  EXPECT_EQ(stored(0).player_opinion, 50);
  EXPECT_TRUE(mail_texts().empty());
  EXPECT_EQ(box_titles(), (std::vector<std::string>{"Demote?"}));

  // Starting at its natural 3, this demotion moves away from the natural spot. At difficulty 1
  // that brings a warning first.
  select(roster, "Steady Mid");
  // Ok answers the warning and Yes answers the "Demote?" that follows. Index 1 of the log is the
  // warning, because index 0 is the first demotion's box.
  dialogs_.answer_next(forms::Answer::ok).answer_next(forms::Answer::yes);
  roster.cmddown.click();
  EXPECT_EQ(dialogs_.shown()[1].title, "Warning!");
  EXPECT_EQ(dialogs_.shown()[1].text,
            "Maelis (your assistant): 'I'd be cautious of doing this, this position on the card is a good one for "
            "him.'");
  EXPECT_EQ(stored(1).position[0], 4);
  // Moving to position 4 costs 22 morale, 50 to 28, the same amount the loss table gives for a new
  // position of 4.
  EXPECT_EQ(stored(1).morale, 28);
  EXPECT_GE(stored(1).player_opinion, 20);
  EXPECT_LE(stored(1).player_opinion, 39);
  // Below 40 the worker is outraged.
  EXPECT_EQ(mail_texts(), (std::vector<std::string>{reply(reaction::demoted_angry)}));
}

TEST_F(RosterActionTest, DemotionMoraleByNewPositionAndAnOpinionThatStaysAboveZero) {
  // Every starting position with a place below it is tried.
  for (const int16_t from : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE(from);
    forms::unload_all();
    write_file("news.dat", std::vector<MailRecord>{});
    WrestlerRecord w = worker(1, "Dropped", from);
    // At popularity 100 the natural position is 1, so every demotion here is undeserved.
    w.over = 100;  // natural main eventer: every demotion is undeserved
    w.morale = 40;
    w.player_opinion = 5;
    frmRoster& roster = open_roster({w});
    dialogs_.answer_next(forms::Answer::yes);
    roster.cmddown.click();
    // The undeserved morale loss is indexed by the new position, from + 1: 32 at 2 down to 12 at
    // 6. From 1 the morale goes 40 − 32 = 8. max(0, …) keeps the expectation from going below
    // zero.
    static constexpr int loss[] = {0, 0, 32, 27, 22, 17, 12};
    EXPECT_EQ(stored(0).morale, std::max(0, 40 - loss[from + 1]));
    // Opinion starts at 5 and ends at 0; the drop is clamped there.
    EXPECT_EQ(stored(0).player_opinion, 0);
    EXPECT_EQ(mail_texts(), (std::vector<std::string>{reply(reaction::demoted_angry)}));
  }
}

// With creative control set, attitude 79 refuses the demotion after the player confirms, and 80
// accepts it.
TEST_F(RosterActionTest, CreativeControlRefusesADemotionBelowAttitudeEighty) {
  for (const int16_t attitude : {79, 80}) {
    SCOPED_TRACE(attitude);
    forms::unload_all();
    WrestlerRecord w = worker(1, "Star Power", 1);
    w.over = 65;  // natural Midcard: the demotion is deserved
    w.morale = 50;
    w.attitude = attitude;
    w.creative_control = -1;
    frmRoster& roster = open_roster({w});
    const std::size_t before = dialogs_.shown().size();
    dialogs_.answer_next(forms::Answer::yes);
    // The Ok answers the "Creative Control" box that follows the confirmation.
    if (attitude == 79) dialogs_.answer_next(forms::Answer::ok);
    roster.cmddown.click();
    EXPECT_EQ(stored(0).position[0], attitude == 79 ? 1 : 2);
    // The morale loss stays either way.
    EXPECT_LT(stored(0).morale, 50);
    if (attitude == 79) {
      ASSERT_EQ(dialogs_.shown().size(), before + 2);
      EXPECT_EQ(dialogs_.shown().back().title, "Creative Control");
      EXPECT_EQ(dialogs_.shown().back().text, "Star Power: I don't want to be demoted.");
    }
  }
}

// ---- Turns, suspensions and the manager switch -------------------------------------------

TEST_F(RosterActionTest, PreparingATurnSoonAfterTheLastComplainsOrIsRefused) {
  // Each case sets how many days ago the last turn was and whether the worker has creative
  // control. It then gives the expected prepared state, complaint mail and refusal text; an empty
  // string means none is expected.
  struct Case {
    int days_ago;
    bool creative;
    bool prepared;
    const char* mail;     // "" = none
    const char* refusal;  // "" = none
  };
  // Without creative control the turn is always prepared and the mail's wording grows milder with
  // time: 89, 100 and 200 days each complain, 365 does not. With creative control the same gaps
  // become refusals, and 365 days is accepted.
  const std::vector<Case> cases = {
      {89, false, true, "I'm against this proposed turn...it's been less than three months since my last one, which was on ", ""},
      {100, false, true, "I don't like this proposed turn...it's been less than six months since my last turn, which was on ", ""},
      {200, false, true, "I'm not sure about this proposed turn...it's been less than a year since my last turn, which was on ", ""},
      {365, false, true, "", ""},
      {100, true, false, "", "Turner: I don't want to turn, it's been less than six months since my last one."},
      {30, true, false, "", "Turner: I don't want to turn, it's been less than three months since my last one."},
      {300, true, false, "", "Turner: I don't want to turn, it's been less than a year since my last one."},
      {365, true, true, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.days_ago) + (c.creative ? " with creative control" : ""));
    forms::unload_all();
    write_file("news.dat", std::vector<MailRecord>{});
    WrestlerRecord w = worker(1, "Turner");
    // The last turn date counts back days_ago from the fixed reference date the cases are measured
    // against.
    w.last_turn_date = make_date(2004, 5, 10) - c.days_ago;
    w.creative_control = c.creative ? -1 : 0;
    frmRoster& roster = open_roster({w});
    ASSERT_EQ(roster.cmdturn.caption(), "Prepare To Turn");
    const std::size_t before = dialogs_.shown().size();
    dialogs_.answer_next(forms::Answer::yes);
    // A refusal adds a "Creative Control" box after "Prepare Turn?", so it needs its own answer.
    if (*c.refusal) dialogs_.answer_next(forms::Answer::ok);
    roster.cmdturn.click();
    EXPECT_EQ(dialogs_.shown()[before].title, "Prepare Turn?");
    EXPECT_EQ(stored(0).turn_prepared != 0, c.prepared);
    // The button caption tracks the stored flag, so a refused turn leaves it offering "Prepare To
    // Turn" again.
    EXPECT_EQ(roster.cmdturn.caption(), c.prepared ? "Cancel Turn" : "Prepare To Turn");
    if (*c.mail) {
      ASSERT_EQ(mail().size(), 1u);
      // The complaint ends with the last turn's date written out in full, followed by "!".
      EXPECT_EQ(trim(mail()[0].text),
                c.mail + format_date(w.last_turn_date, "dddd, dd mmmm yyyy") + "!");
      EXPECT_EQ(trim(mail()[0].sender), "Turner");
    } else {
      EXPECT_TRUE(mail().empty());
    }
    if (*c.refusal) {
      EXPECT_EQ(dialogs_.shown().back().title, "Creative Control");
      EXPECT_EQ(dialogs_.shown().back().text, c.refusal);
    }
  }
}

// Cancelling a prepared turn asks only "Cancel Turn?". Creative control and a recent last turn do
// not bring a refusal here.
TEST_F(RosterActionTest, CancellingATurnAsksNothingMoreAndAPreDebutTurnCycles) {
  WrestlerRecord prepared = worker(1, "Ready Turn");
  prepared.turn_prepared = -1;
  prepared.creative_control = -1;
  prepared.last_turn_date = make_date(2004, 5, 1);
  WrestlerRecord rookie = worker(2, "Rookie Heel");
  rookie.debuted = 0;
  rookie.disposition[0] = "H";
  frmRoster& roster = open_roster({prepared, rookie});
  select(roster, "Ready Turn");
  ASSERT_EQ(roster.cmdturn.caption(), "Cancel Turn");
  dialogs_.answer_next(forms::Answer::yes);
  roster.cmdturn.click();
  EXPECT_EQ(box_titles(), (std::vector<std::string>{"Cancel Turn?"}));
  EXPECT_EQ(stored(0).turn_prepared, 0);

  select(roster, "Rookie Heel");
  ASSERT_EQ(roster.cmdturn.caption(), "Pre-Debut Turn");
  // Before the debut the button cycles the disposition H to F to T to H. It stores each step
  // without any box, which is why only one box is counted at the end.
  for (const char* next : {"F", "T", "H"}) {
    roster.cmdturn.click();
    EXPECT_EQ(stored(1).disposition[0], next);
  }
  EXPECT_EQ(dialogs_.shown().size(), 1u);
}

TEST_F(RosterActionTest, LiftingASuspensionByTheDraw) {
  // range and draw set the first random draw the lift makes. opinion, morale and thanks are the
  // expected results from a start of 10 opinion and 50 morale.
  struct Case {
    int16_t behaviour;
    int range;
    int draw;
    int16_t opinion;
    int16_t morale;
    bool thanks;
  };
  // The table pairs behaviour below 50 with a range of 50 and 50 or more with a range of 100. A
  // draw under 25 costs 10 opinion. A draw over 90 adds 10 morale and a thanks mail, which only
  // the range of 100 can reach.
  const std::vector<Case> cases = {
      {30, 50, 24, 0, 50, false},  {30, 50, 25, 10, 50, false}, {30, 50, 50, 10, 50, false},
      {80, 100, 24, 0, 50, false}, {80, 100, 90, 10, 50, false}, {80, 100, 91, 10, 60, true},
      {49, 50, 1, 0, 50, false},   {50, 100, 100, 10, 60, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("behaviour " + std::to_string(c.behaviour) + " draw " + std::to_string(c.draw));
    forms::unload_all();
    write_file("news.dat", std::vector<MailRecord>{});
    WrestlerRecord w = worker(1, "Bad Boy");
    w.status = "Sus";
    w.out_months = 3;
    w.behaviour = c.behaviour;
    w.player_opinion = 10;
    w.morale = 50;
    frmRoster& roster = open_roster({w});
    ASSERT_TRUE(roster.cmdsuspend.visible());
    dialogs_.answer_next(forms::Answer::yes);
    // Seeds the random generator before the click so the lift's draw is the one the case names.
    seed_random(seed_giving({{c.range, c.draw}}));
    roster.cmdsuspend.click();
    // Whatever the draw, the suspension is lifted: status returns to "Nor", the months out are
    // cleared and the button is hidden.
    EXPECT_EQ(stored(0).status, "Nor");
    EXPECT_EQ(stored(0).out_months, 0);
    EXPECT_EQ(stored(0).player_opinion, c.opinion);
    EXPECT_EQ(stored(0).morale, c.morale);
    EXPECT_EQ(mail_texts().size(), c.thanks ? 1u : 0u);
    EXPECT_FALSE(roster.cmdsuspend.visible());
  }
}

// Position 50 marks a manager, as the criteria codes also show. At popularity 85, size 2 gives
// natural 1 and size 1 gives natural 2.
TEST_F(RosterActionTest, AManagerBecomesAWrestlerAtHisNaturalPosition) {
  for (const int16_t size : {1, 2}) {
    SCOPED_TRACE(size);
    forms::unload_all();
    set_player_size(size);
    WrestlerRecord w = worker(1, "Loud Mouth", 50);
    w.over = 85;
    WrestlerRecord client = worker(2, "Zed Client");
    client.manager[0] = 1;
    frmRoster& roster = open_roster({w, client});
    select(roster, "Loud Mouth");
    ASSERT_EQ(roster.cmdstate.caption(), "Wrestler");
    dialogs_.answer_next(forms::Answer::yes);
    roster.cmdstate.click();
    EXPECT_EQ(dialogs_.shown().back().text, "Are you sure you wish to make this worker an active wrestler?");
    EXPECT_EQ(stored(0).position[0], size == 2 ? 1 : 2);
    // Becoming a wrestler clears the manager link of every client, so the client's manager field
    // goes back to 0.
    EXPECT_EQ(stored(1).manager[0], 0) << "a wrestler manages nobody";
    ASSERT_EQ(roster.cmdstate.caption(), "Manager");
    dialogs_.answer_next(forms::Answer::yes);
    roster.cmdstate.click();
    EXPECT_EQ(dialogs_.shown().back().text, "Are you sure you wish to make this worker a manager?");
    // Switching back sets position 50 again rather than restoring any card slot.
    EXPECT_EQ(stored(0).position[0], 50);
  }
}

// ---- Development and clients --------------------------------------------------------------

TEST_F(RosterActionTest, SendingToDevelopmentAndTheObjections) {
  // Sending a worker to development stores 80 plus the position (3 becomes 83). kind is the
  // reaction mail expected, and morale starts at 50.
  struct Case {
    const char* name;
    int16_t position, behaviour, opinion;
    bool creative;
    int16_t stored_position, morale;
    int16_t kind;  // 0 = no mail
  };
  // Bad behaviour (30) outranks low opinion (20) when both hold and costs 30 morale; the other
  // complaints cost 20. Behaviour 40 or opinion 40 draws no complaint. Creative control refuses
  // and leaves the record exactly as it was, even with behaviour 30.
  const std::vector<Case> cases = {
      {"Upper Mid", 2, 60, 60, false, 82, 30, reaction::territory_top_of_card},
      {"Rowdy Mid", 3, 30, 20, false, 83, 20, reaction::territory_bad_behaviour},
      {"Sour Mid", 3, 60, 20, false, 83, 30, reaction::territory_low_opinion},
      {"Happy Jobber", 6, 60, 60, false, 86, 50, 0},
      {"Even Tempered", 3, 40, 60, false, 83, 50, 0},
      {"Even Opinion", 3, 60, 40, false, 83, 50, 0},
      {"Boss Star", 1, 60, 60, true, 1, 50, 0},
      {"Grumpy Boss", 4, 30, 60, true, 4, 50, 0},
  };
  std::vector<WrestlerRecord> workers;
  for (const Case& c : cases) {
    WrestlerRecord w = worker(static_cast<int16_t>(workers.size() + 1), c.name, c.position);
    w.behaviour = c.behaviour;
    w.player_opinion = c.opinion;
    w.creative_control = c.creative ? -1 : 0;
    w.morale = 50;
    workers.push_back(w);
  }
  // One roster serves all cases. index walks the file in the same order the workers were built.
  frmRoster& roster = open_roster(workers);
  std::size_t index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_file("news.dat", std::vector<MailRecord>{});
    select(roster, c.name);
    ASSERT_EQ(roster.cmddevelopment.caption(), "Send To Development");
    const auto before = stored(index);
    dialogs_.answer_next(forms::Answer::yes);
    if (c.creative) dialogs_.answer_next(forms::Answer::ok);
    roster.cmddevelopment.click();
    EXPECT_EQ(stored(index).position[0], c.stored_position);
    EXPECT_EQ(stored(index).morale, c.morale);
    if (c.creative) {
      EXPECT_EQ(dialogs_.shown().back().text, std::string(c.name) + ": I don't want to go.");
      // The whole stored record equals the copy taken before the click, so a refusal writes
      // nothing.
      EXPECT_EQ(stored(index), before);
    }
    EXPECT_EQ(mail_texts(), c.kind ? std::vector<std::string>{reply(c.kind)} : std::vector<std::string>{});
    ++index;
  }
}

TEST_F(RosterActionTest, RecallingFromDevelopment) {
  set_player_size(4);  // Regional: popularity 30 is natural Lower Midcard
  struct Case {
    const char* name;
    int16_t position;
    int16_t recalled;
  };
  // 82 and 130 return to 2 and 50, which is 80 less. 7, a development deal, and 80 both go to the
  // natural position 4 for popularity 30 in a Regional promotion.
  const std::vector<Case> cases = {
      {"Deal Signee", 7, 4}, {"Sent Upper", 82, 2}, {"Sent Nowhere", 80, 4}, {"Sent Manager", 130, 50}};
  std::vector<WrestlerRecord> workers;
  for (const Case& c : cases) {
    WrestlerRecord w = worker(static_cast<int16_t>(workers.size() + 1), c.name, c.position);
    w.over = 30;
    workers.push_back(w);
  }
  frmRoster& roster = open_roster(workers);
  std::size_t index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    select(roster, c.name);
    ASSERT_EQ(roster.cmddevelopment.caption(), "Recall From Development");
    dialogs_.answer_next(forms::Answer::yes);
    roster.cmddevelopment.click();
    EXPECT_EQ(dialogs_.shown().back().title, "Recall?");
    EXPECT_EQ(stored(index).position[0], c.recalled);
    ++index;
  }
  EXPECT_TRUE(mail().empty());
}

// Only clients with the same employer are listed: the worker whose employer is abc also names
// manager 1 but does not appear.
TEST_F(RosterActionTest, TheClientList) {
  WrestlerRecord manager = worker(1, "Silver Tongue", 50);
  WrestlerRecord client = worker(2, "Brute Force");
  client.manager[0] = 1;
  WrestlerRecord elsewhere = worker(3, "Away Client");
  elsewhere.employer = {abc, 0, 0};
  elsewhere.manager[0] = 1;
  WrestlerRecord lonely = worker(4, "Quiet Voice", 50);
  frmRoster& roster = open_roster({manager, client, elsewhere, lonely});
  select(roster, "Silver Tongue");
  ASSERT_TRUE(roster.cmdclients.visible());
  dialogs_.answer_next(forms::Answer::ok);
  roster.cmdclients.click();
  EXPECT_EQ(dialogs_.shown().back().title, "Client List");
  // Entries follow the "\n\r" separator; with no clients the list reads "Nobody".
  EXPECT_EQ(dialogs_.shown().back().text, "Silver Tongue currently manages:\n\rBrute Force");
  // After showing the list, the shared current record still holds the manager.
  EXPECT_EQ(wres_rec.id, 1);
  select(roster, "Quiet Voice");
  dialogs_.answer_next(forms::Answer::ok);
  roster.cmdclients.click();
  EXPECT_EQ(dialogs_.shown().back().text, "Quiet Voice currently manages:\n\rNobody");
}

// ---- Renaming ------------------------------------------------------------------------------

class RenameTest : public RosterActionTest {
 protected:
  // Opens the rename dialog, fills both names and presses OK. The roster stays disabled while the
  // dialog is open. The dialog is returned because a refusal leaves it loaded, and the caller must
  // close it.
  frmNameChange& rename(frmRoster& roster, const std::string& name, const std::string& short_name) {
    roster.cmdnamechange.click();
    EXPECT_TRUE(forms::is_loaded<frmNameChange>());
    EXPECT_FALSE(roster.enabled());
    frmNameChange& dialog = forms::instance<frmNameChange>();
    dialog.txtnew.set_text(name);
    dialog.txtnewshort.set_text(short_name);
    dialog.cmdok.click();
    return dialog;
  }
  std::vector<AlterEgoRecord> alter_egos() const { return read_file<AlterEgoRecord>("alter.dat"); }
};

// A rename re-sorts the list, keeps the renamed worker selected and writes a record of names. That
// record keeps the old name as primary and the new one in slot 0.
TEST_F(RenameTest, ARenameIsStoredListedAndKeptWithTheOldName) {
  WrestlerRecord w = worker(1, "Alan Smith");
  w.short_name = fixed_text("Smith", 10);
  frmRoster& roster = open_roster({w, worker(2, "Bert Jones")});
  rename(roster, "Zed Storm", "Storm");
  EXPECT_FALSE(forms::is_loaded<frmNameChange>());
  EXPECT_TRUE(roster.enabled());
  EXPECT_EQ(stored(0).name, fixed_text("Zed Storm", 25));
  EXPECT_EQ(stored(0).short_name, fixed_text("Storm", 10));
  EXPECT_EQ(listed(roster), (std::vector<std::string>{"Bert Jones", "Zed Storm"}));
  EXPECT_EQ(roster.lstroster.list_index(), 1);
  EXPECT_EQ(roster.lblname.caption(), "Zed Storm");
  ASSERT_EQ(alter_egos().size(), 1u);
  EXPECT_EQ(alter_egos()[0].version, "4");
  EXPECT_EQ(alter_egos()[0].primary_name, fixed_text("Alan Smith", 25));
  EXPECT_EQ(alter_egos()[0].alter_ego[0], fixed_text("Zed Storm", 25));

  // A second rename goes into the same record; a name differing only in
  // letter case is not added again.
  rename(roster, "Zed Thunder", "Thunder");
  // "ZED STORM" matches slot 0 ignoring case, so slot 2 stays blank, yet the worker's stored name
  // takes the new letter case.
  rename(roster, "ZED STORM", "Storm");
  ASSERT_EQ(alter_egos().size(), 1u);
  EXPECT_EQ(alter_egos()[0].alter_ego[1], fixed_text("Zed Thunder", 25));
  EXPECT_EQ(trim(alter_egos()[0].alter_ego[2]), "");
  EXPECT_EQ(stored(0).name, fixed_text("ZED STORM", 25));
}

TEST_F(RenameTest, RefusalsAndAnUnchangedName) {
  WrestlerRecord champ = worker(1, "Gold Holder");
  champ.short_name = fixed_text("Holder", 10);
  WrestlerRecord other = worker(2, "Taken Name");
  BeltRecord belt;
  belt.version = "4";
  belt.name = fixed_text("World Title", 30);
  // holder1 naming worker 1 makes "Gold Holder" a current title holder.
  belt.holder1 = 1;
  write_file("belt.dat", std::vector<BeltRecord>{belt});
  frmRoster& roster = open_roster({champ, other});
  select(roster, "Gold Holder");
  // Snapshot of every record, to prove that none of the refused renames writes anything.
  const auto before = read_file<WrestlerRecord>("wrestler.dat");

  struct Case {
    const char* name;
    const char* short_name;
    const char* message;
  };
  // Each case fails one check: a clash with another name, a title holder, a blank name or a blank
  // short name. Each is shown as an "Error!" box while the dialog stays open.
  for (const Case& c : std::vector<Case>{
           {"Taken Name", "Holder", "Each wrestler name needs to be unique!"},
           {"Gold Holder", "Goldie", "Sorry, you cannot rename current title holders!"},
           {"   ", "Holder", "Blank names are not allowed!"},
           {"Fresh Name", " ", "Blank shortened names are not allowed!"},
           // Stored cut to 25 characters, it would be another worker's name.
           {"Taken Name", "Holder", "Each wrestler name needs to be unique!"},
       }) {
    SCOPED_TRACE(c.name);
    dialogs_.answer_next(forms::Answer::ok);
    frmNameChange& dialog = rename(roster, c.name, c.short_name);
    EXPECT_EQ(dialogs_.shown().back().title, "Error!");
    EXPECT_EQ(dialogs_.shown().back().text, c.message);
    EXPECT_TRUE(forms::is_loaded<frmNameChange>());
    // Back closes the dialog so the next case starts from a fresh open.
    dialog.cmdback.click();
  }
  EXPECT_EQ(read_file<WrestlerRecord>("wrestler.dat"), before);

  // Nothing changed: the dialog closes and writes nothing.
  roster.cmdnamechange.click();
  // With the boxes left as loaded, OK closes the dialog, with no error box and no alter-ego
  // record.
  forms::instance<frmNameChange>().cmdok.click();
  EXPECT_FALSE(forms::is_loaded<frmNameChange>());
  EXPECT_EQ(read_file<WrestlerRecord>("wrestler.dat"), before);
  EXPECT_TRUE(alter_egos().empty());
}

TEST_F(RenameTest, ANameCutToTheFieldIsCheckedAsStored) {
  // The other worker's name is exactly 25 characters, the field width.
  WrestlerRecord other = worker(2, "Abcdefghijklmnopqrstuvwxy");
  WrestlerRecord renamed = worker(1, "Long Namer");
  renamed.short_name = fixed_text("Namer", 10);
  frmRoster& roster = open_roster({renamed, other});
  select(roster, "Long Namer");
  roster.cmdnamechange.click();
  frmNameChange& dialog = forms::instance<frmNameChange>();
  // The box takes no more than the field holds.
  dialog.txtnew.set_text("Abcdefghijklmnopqrstuvwxyz");
  // The 26 typed letters are cut to 25, which equals the other worker's name, so the name check
  // sees the clash.
  EXPECT_EQ(dialog.txtnew.max_length(), 25);
  dialogs_.answer_next(forms::Answer::ok);
  dialog.cmdok.click();
  EXPECT_EQ(dialogs_.shown().back().text, "Each wrestler name needs to be unique!");
}

TEST_F(RenameTest, AFullRecordOfNamesLetsThePlayerChooseTheSlotToGiveUp) {
  // All nine alter-ego slots are filled, so a tenth name has nowhere to go.
  AlterEgoRecord full = AlterEgoRecord::new_record();
  full.primary_name = fixed_text("Many Faces", 25);
  for (int i = 0; i < 9; ++i) full.alter_ego[i] = fixed_text("Face " + std::to_string(i + 1), 25);
  write_file("alter.dat", std::vector<AlterEgoRecord>{full});
  frmRoster& roster = open_roster({worker(1, "Many Faces")});
  frmNameChange& dialog = rename(roster, "Face Ten", "Ten");
  ASSERT_TRUE(forms::is_loaded<frmNameChange>());
  // The choice panel shows and both OK and Back are disabled until a slot is picked.
  EXPECT_TRUE(dialog.lblexp.visible());
  EXPECT_FALSE(dialog.cmdok.enabled());
  EXPECT_FALSE(dialog.cmdback.enabled());
  EXPECT_EQ(dialog.height(), 6195);
  // Button 3 shows the name held in slot 3.
  EXPECT_EQ(dialog.cmdprevname[3].caption(), "Face 4");
  // The title bar does not leave the choice.
  dialog.close_window();
  EXPECT_TRUE(forms::is_loaded<frmNameChange>());
  // Nothing is stored while the choice waits: the rename and the record of
  // names go to the slot together.
  EXPECT_EQ(stored(0).name, fixed_text("Many Faces", 25));
  EXPECT_EQ(alter_egos()[0], full);
  // Only the roster's own file is open while the choice waits.
  EXPECT_EQ(open_file_count(), 1);  // the roster's own
  // Picking slot 3 overwrites only that slot; the other slots keep their names.
  dialog.cmdprevname[3].click();
  EXPECT_FALSE(forms::is_loaded<frmNameChange>());
  EXPECT_TRUE(roster.enabled());
  EXPECT_EQ(stored(0).name, fixed_text("Face Ten", 25));
  EXPECT_EQ(alter_egos()[0].alter_ego[3], fixed_text("Face Ten", 25));
  EXPECT_EQ(alter_egos()[0].alter_ego[2], fixed_text("Face 3", 25));
}

// ---- Search criteria ----------------------------------------------------------------------

TEST_F(RosterActionTest, TheCriteriaDialogStartsFromTheRosterAndBackAppliesIt) {
  // japan set to "AJ" gives this worker a touring commitment, the one thing the filter below
  // selects on.
  WrestlerRecord touring = worker(1, "Touring Man");
  touring.japan = "AJ";
  WrestlerRecord home = worker(2, "Home Man");
  frmRoster& roster = open_roster({touring, home});
  roster.cmdcriteria.click();
  ASSERT_TRUE(forms::is_loaded<frmRosterCriteria>());
  frmRosterCriteria& criteria = forms::instance<frmRosterCriteria>();
  // Opening the criteria disables the roster until Back.
  EXPECT_EQ(criteria.caption(), "Tarnvale : Search Criteria");
  EXPECT_FALSE(roster.enabled());
  EXPECT_EQ(criteria.hsmaxover.value(), 100);
  EXPECT_EQ(criteria.txtminage.caption(), "16");
  EXPECT_EQ(criteria.txtmaxage.caption(), "75");
  EXPECT_EQ(criteria.cmbcontract.text(), "All");
  EXPECT_EQ(criteria.cmbpositions.text(), "Everyone");
  EXPECT_EQ(criteria.cmbsplit.text(), "All");
  EXPECT_EQ(criteria.cmbgender.text(), "Both");
  std::vector<std::string> splits;
  for (int i = 0; i < criteria.cmbsplit.list_count(); ++i) splits.push_back(criteria.cmbsplit.list(i));
  EXPECT_EQ(splits, (std::vector<std::string>{"All", "Red", "Blue", "None"}));

  criteria.cmbpositions.set_text("Touring Commitments Only");
  // The age caption follows the slider at once, before Back.
  criteria.hsminage.set_value(40);
  EXPECT_EQ(criteria.txtminage.caption(), "40");
  // Max is set to 30 before min returns to 16, so Back stores the range 16 to 30.
  criteria.hsmaxage.set_value(30);
  criteria.hsminage.set_value(16);
  criteria.cmdback.click();
  EXPECT_TRUE(roster.enabled());
  // Touring Commitments Only stores code 13.
  EXPECT_EQ(roster.req_position, 13);
  EXPECT_EQ(roster.max_age, 30);
  EXPECT_EQ(listed(roster), (std::vector<std::string>{"Touring Man"}));

  // Shown again as chosen; a minimum above the maximum is passed on as it is.
  roster.cmdcriteria.click();
  frmRosterCriteria& again = forms::instance<frmRosterCriteria>();
  EXPECT_EQ(again.cmbpositions.text(), "Touring Commitments Only");
  // A minimum of 40 above the maximum of 30 is stored unchanged, so no worker fits and the list
  // comes out empty.
  again.hsminage.set_value(40);
  again.cmbpositions.set_text("Active Roster Only");
  again.cmdback.click();
  EXPECT_EQ(roster.req_position, 12);
  EXPECT_EQ(roster.min_age, 40);
  EXPECT_EQ(roster.max_age, 30);
  EXPECT_TRUE(listed(roster).empty());

  // Reset alone changes nothing on the roster; Back then gives the defaults.
  roster.cmdcriteria.click();
  frmRosterCriteria& reset = forms::instance<frmRosterCriteria>();
  // Reset only changes the dialog's controls; the roster keeps 40 until Back applies the defaults.
  reset.cmdreset.click();
  EXPECT_EQ(roster.min_age, 40);
  reset.cmdback.click();
  EXPECT_EQ(roster.min_age, 16);
  EXPECT_EQ(roster.max_age, 75);
  EXPECT_EQ(roster.req_position, 0);
  EXPECT_EQ(roster.req_split, "All");
  // With the defaults both workers are listed again, sorted by name.
  EXPECT_EQ(listed(roster), (std::vector<std::string>{"Home Man", "Touring Man"}));
}

TEST_F(RosterActionTest, EveryCriteriaEntryStoresItsOwnCode) {
  using Entries = std::vector<std::pair<std::string, int16_t>>;
  // Pointers to members let one loop check each combo box against the roster variable it sets. The
  // entries pair each caption with the code stored for it.
  struct List {
    forms::ComboBox frmRosterCriteria::*box;
    int16_t frmRoster::*variable;
    Entries entries;  // in the order listed
  };
  const std::vector<List> lists = {
      {&frmRosterCriteria::cmbcontract,
       &frmRoster::under_con,
       {{"All", 0}, {"Written Only", 1}, {"Open Only", 2}, {"Unsackable Only", 3}}},
      {&frmRosterCriteria::cmbpositions,
       &frmRoster::req_position,
       {{"Everyone", 0},
        {"Active Roster Only", 12},
        {"Main Eventers Only", 1},
        {"Upper Midcarders Only", 2},
        {"Midcarders Only", 3},
        {"Lower Midcarders Only", 4},
        {"Openers Only", 5},
        {"Jobbers Only", 6},
        {"Development Deals Only", 7},
        {"Non-Wrestlers Only", 25},
        {"Managers Only", 50},
        {"Touring Commitments Only", 13},
        {"Injured Only", 8},
        {"Suspended Only", 9},
        {"Rehabbing Only", 10},
        {"Refusing To Work Only", 11}}},
      {&frmRosterCriteria::cmbgender, &frmRoster::req_sex, {{"Both", 0}, {"Male Only", 1}, {"Female Only", 2}}},
  };
  // A single worker is enough, since only the stored codes and captions are checked.
  frmRoster& roster = open_roster({worker(1, "Plain Man")});
  for (const List& list : lists) {
    // Pick each entry in turn, from the last to the first, so that every pick
    // changes the stored code.
    for (auto entry = list.entries.rbegin(); entry != list.entries.rend(); ++entry) {
      SCOPED_TRACE(entry->first);
      roster.cmdcriteria.click();
      frmRosterCriteria& criteria = forms::instance<frmRosterCriteria>();
      forms::ComboBox& box = criteria.*list.box;
      std::vector<std::string> shown, expected;
      for (int i = 0; i < box.list_count(); ++i) shown.push_back(box.list(i));
      for (const auto& e : list.entries) expected.push_back(e.first);
      // Every open of the dialog must show the full list in the same order.
      EXPECT_EQ(shown, expected);
      box.set_text(entry->first);
      criteria.cmdback.click();
      EXPECT_EQ(roster.*list.variable, entry->second);
      // Shown again as stored.
      roster.cmdcriteria.click();
      // Reopening must show the stored choice, so the code maps back to its caption.
      EXPECT_EQ((forms::instance<frmRosterCriteria>().*list.box).text(), entry->first);
      forms::instance<frmRosterCriteria>().cmdback.click();
    }
  }
}

TEST_F(RosterActionTest, ASplitListWithoutNamesHoldsAllAndNone) {
  // Every split is named "None". The list then holds only "All" and one "None", instead of an
  // entry per split.
  promotions_[1].split_name = {fixed_text("None", 10), fixed_text("None", 10), fixed_text("None", 10),
                               fixed_text("None", 10)};
  frmRoster& roster = open_roster({worker(1, "Plain Man")});
  roster.cmdcriteria.click();
  frmRosterCriteria& criteria = forms::instance<frmRosterCriteria>();
  ASSERT_EQ(criteria.cmbsplit.list_count(), 2);
  EXPECT_EQ(criteria.cmbsplit.list(0), "All");
  EXPECT_EQ(criteria.cmbsplit.list(1), "None");
}

}  // namespace
}  // namespace test_roster_actions
