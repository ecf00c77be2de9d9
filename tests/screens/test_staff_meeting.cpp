// The staff meeting screen: what its opening learns and enables, the frame
// every talk and list button shares, the nine lists, and the assistant's
// profile and alter-ego look-ups.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "mainscreen/frmTalk.h"
#include "roster/frmProfile.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/save_slot_fixture.h"


namespace test_staff_meeting {
using namespace core;

namespace {

// Promotion ids that serve both as record ids and as employer fields. Anything marked with `rival`
// is left out of the heads, counts and lists the tests below check. The profile search is the
// exception: it finds a rival worker as well.
constexpr int16_t player = 1;
constexpr int16_t rival = 4;

// Builds a player worker that sits on the safe side of every threshold the list tests probe.
// Condition 90 is well above the poor-condition cut between 49 and 50, morale 60 is above the
// unhappy cut between 39 and 40, and twelve months are left, so a test moves one field to put a
// worker into one list.
WrestlerRecord worker(int16_t id, const std::string& name, int16_t employer = player) {
  WrestlerRecord w = basic_worker(id, name, employer);
  w.age = 30;
  w.disposition = {"F", "F", "F"};
  w.contract_months = 12;
  w.morale = 60;
  w.condition = 90;
  w.over = 50;
  w.debuted = flag_true;
  return w;
}

// Builds a staff member on a written "Wri" deal with twelve months left. `role` picks the
// department: the tests use 6 for writers, 5 for medics and 4 for the production name. `talent`
// decides which writer or medic heads the department.
StaffRecord staff(int16_t id, const std::string& name, int16_t role, int16_t talent = 50, int16_t employer = player) {
  StaffRecord s = basic_staff(id, name, role, employer);
  s.contract = fixed_text("Wri", 3);
  s.contract_months = 12;
  s.talent = talent;
  return s;
}

// Builds a promotion whose development booker and camp trainer are staff ids 8 and 9, matching two
// of the staff SetUp writes, so the development and training buttons open and name those heads.
PromotionRecord fed(int16_t id, const std::string& initials) {
  PromotionRecord p = basic_promotion(id, "The " + initials + " Circuit", initials);
  p.size = 3;
  p.image = 50;
  p.camp_name = fixed_text("Ironmoss Camp", 25);
  p.camp_trainer = 9;
  p.dev_name = fixed_text("Harrowgate Arena", 35);
  p.dev_booker = 8;
  return p;
}

// Builds an event owned by `owner`. The weekly test counts only a named event of the player in
// month 13, so month 5 and an empty name both leave weekly_events false.
EventRecord event(const std::string& name, int16_t owner, int16_t month) {
  EventRecord e;
  e.version = "4";
  e.name = fixed_text(name, 32);
  e.fed_id = owner;
  e.month = month;
  e.type = 2;
  return e;
}

// Builds an alter-ego record with the names in consecutive alter_ego slots. An empty string leaves
// a gap that the look-up skips, and slots past `others` keep what new_record set.
AlterEgoRecord egos(const std::string& primary, const std::vector<std::string>& others) {
  AlterEgoRecord a = AlterEgoRecord::new_record();
  a.primary_name = fixed_text(primary, 25);
  for (std::size_t k = 0; k < others.size(); ++k) a.alter_ego[k] = fixed_text(others[k], 25);
  return a;
}

class StaffMeetingTest : public SaveSlotTest {
 protected:
  // make_slot comes first so the files written below land in the slot the screen reads.
  // seed_random(3) makes any random choice on the screen repeat from run to run.
  void SetUp() override {
    make_slot();
    game_.make_standard();
    player_fed_id = player;
    difficulty = 1;
    gameinfo_rec.industry_state = 50;
    gameinfo_rec.industry_rising = flag_true;
    keep_errors();
    seed_random(3);
    // The rival is stored before the player, so a look-up of the player's promotion by position
    // would find the wrong record.
    write_file("promos.dat", std::vector<PromotionRecord>{fed(rival, "HGG"), fed(player, "TVW")});
    // One staff member per role, all working for the player. Ids 8 and 9 are the development
    // booker and trainer named by fed(), role 6 is the writer, role 5 the medic and role 4 the
    // production head.
    write_file("staff.dat", std::vector<StaffRecord>{staff(8, "Wendel Roke", 7), staff(9, "Marta Gill", 8),
                                                     staff(10, "Pell Orrin", 6), staff(11, "Jory Lark", 5),
                                                     staff(12, "Nessa Croy", 4)});
    // Empty files for everything else, so each test writes only the records it needs.
    write_file<WrestlerRecord>("wrestler.dat", {});
    write_file<TvShowRecord>("tv.dat", {});
    write_file<EventRecord>("event.dat", {});
    write_file<AlterEgoRecord>("alter.dat", {});
  }
  // Forms are unloaded before the gimmick-help hook is cleared, because a test may have set it to
  // a lambda that captures its locals by reference. Globals are reset last so none carry over into
  // the next test.
  void TearDown() override {
    forms::unload_all();
    frmTalk::open_gimmick_help = {};
    expect_clean_finish();
    reset_globals();
  }

  // Loading the form runs its opening, which fills state() from the files on disk at that moment.
  // A test that changes the files and needs a new opening unloads the form first.
  frmTalk& open() { return forms::load<frmTalk>(); }

  // Copies the comment list in display order so a whole list compares in one EXPECT_EQ.
  static std::vector<std::string> lines(const frmTalk& talk) {
    std::vector<std::string> out;
    for (int k = 0; k < talk.lstcomments.list_count(); ++k) out.push_back(talk.lstcomments.list(k));
    return out;
  }

  // True only when all five assistant controls are shown. panel_hidden needs all five hidden, so a
  // half-shown panel fails both.
  static bool panel_shown(const frmTalk& t) {
    return t.imgmaelis.visible() && t.lblaskmaelis.visible() && t.txtaskmaelis.visible() &&
           t.cmdmaelisprofile.visible() && t.cmdmaelisalterego.visible();
  }
  static bool panel_hidden(const frmTalk& t) {
    return !t.imgmaelis.visible() && !t.lblaskmaelis.visible() && !t.txtaskmaelis.visible() &&
           !t.cmdmaelisprofile.visible() && !t.cmdmaelisalterego.visible();
  }

  // Records message boxes instead of showing them. answer_next queues the reply to the next box
  // and shown() keeps every box in order, so tests queue one answer per box they expect.
  ScriptedDialogs dialogs_;
};

// ---- Opening ---------------------------------------------------------------------------

TEST_F(StaffMeetingTest, OpensAwaitingTheMeetingWithEveryHeadAvailable) {
  frmTalk& talk = open();
  EXPECT_EQ(talk.caption(), "Tarnvale : Talk To Staff");
  EXPECT_TRUE(talk.visible());
  EXPECT_EQ(talk.lbltalkwith.caption(), "Awaiting Start Of Meeting");
  EXPECT_EQ(talk.lstcomments.list_count(), 0);
  EXPECT_FALSE(talk.cmdgimmick.visible());
  EXPECT_TRUE(panel_hidden(talk));
  // All four head buttons start enabled because SetUp gives the player a writer, a medic, a
  // development booker and a trainer.
  for (auto* b : {&talk.cmdwriter, &talk.cmdmedical, &talk.cmddev, &talk.cmdtrain}) EXPECT_TRUE(b->enabled()) << b->name();
  EXPECT_EQ(talk.state().production_name, "Nessa Croy");
}

TEST_F(StaffMeetingTest, DepartmentsWithoutAHeadAreClosed) {
  // A zero in dev_booker and camp_trainer means no head for those departments. The only writer and
  // medic belong to the rival, so all four head buttons close, while the buttons that need no head
  // stay enabled.
  PromotionRecord p = fed(player, "TVW");
  p.dev_booker = 0;
  p.camp_trainer = 0;
  write_file("promos.dat", std::vector<PromotionRecord>{p});
  write_file("staff.dat", std::vector<StaffRecord>{staff(10, "Pell Orrin", 6, 50, rival), staff(11, "Jory Lark", 5, 50, rival)});
  frmTalk& talk = open();
  for (auto* b : {&talk.cmdwriter, &talk.cmdmedical, &talk.cmddev, &talk.cmdtrain}) EXPECT_FALSE(b->enabled()) << b->name();
  for (auto* b : {&talk.cmdpa, &talk.cmdfinance, &talk.cmdtalent, &talk.cmdallcontracts, &talk.cmdstaffverbal, &talk.cmdback})
    EXPECT_TRUE(b->enabled()) << b->name();
  // With no role-4 staff member for the player, the production name falls back to the literal
  // "None".
  EXPECT_EQ(talk.state().production_name, "None");
}

TEST_F(StaffMeetingTest, HeadWriterAndHeadMedicAreTheMostTalentedFirstStoredWinningTies) {
  // Writers 2 and 3 tie at talent 70 and the first stored wins, while the rival's 99 is ignored.
  // writer_count counts every player writer, including the one with zero talent, so it is 3. The
  // medic with talent 11 beats the one with 10.
  write_file("staff.dat", std::vector<StaffRecord>{staff(1, "Zero Talent", 6, 0), staff(2, "Ada First", 6, 70),
                                                   staff(3, "Bo Second", 6, 70), staff(4, "Other Fed", 6, 99, rival),
                                                   staff(5, "Cal Medic", 5, 10), staff(6, "Dee Medic", 5, 11)});
  frmTalk& talk = open();
  EXPECT_EQ(talk.state().writer_name, "Ada First");
  EXPECT_EQ(talk.state().writer_count, 3);
  EXPECT_EQ(talk.state().medic_name, "Dee Medic");
  EXPECT_EQ(talk.state().medic_count, 2);
  // A lone writer with talent 0 still becomes head, so zero talent is not read as having no
  // writer. Unloading first makes the next open run the opening again.
  write_file("staff.dat", std::vector<StaffRecord>{staff(1, "Zero Talent", 6, 0)});
  forms::unload<frmTalk>();
  EXPECT_EQ(open().state().writer_name, "Zero Talent");
}

TEST_F(StaffMeetingTest, OnlyANamedWeeklyEventOfThePlayerCounts) {
  struct Case {
    std::vector<EventRecord> events;
    bool weekly;
  };
  // Only the last case holds a named player event in month 13. The rival's month-13 event beside
  // it does not make the result true, as the third case shows.
  const std::vector<Case> cases = {
      {{event("", player, 13)}, false},
      {{event("Harvest Brawl", player, 5)}, false},
      {{event("Rival Weekly", rival, 13)}, false},
      {{event("Rival Weekly", rival, 13), event("Friday Forge", player, 13)}, true},
  };
  for (const Case& c : cases) {
    write_file("event.dat", c.events);
    EXPECT_EQ(open().state().weekly_events, c.weekly);
    // Unloaded each time so the next case's event.dat is read by a fresh opening.
    forms::unload<frmTalk>();
  }
}

// ---- The frame of every button -----------------------------------------------------------

TEST_F(StaffMeetingTest, EachButtonReplacesTheListAndSetsItsCaptionAndExtras) {
  // What each button shows beside the list: nothing, the gimmick-help button, or the assistant's
  // panel.
  enum Extra { none, gimmick, panel };
  struct Case {
    // Pointer to a button member, clicked through talk.*button so one table covers every button.
    forms::CommandButton frmTalk::*button;
    std::string caption;
    Extra extra;
  };
  const std::vector<Case> cases = {
      {&frmTalk::cmdpa, "Talking With Maelis", panel},
      {&frmTalk::cmdfinance, "Talking With The Finance Department", none},
      {&frmTalk::cmdmedical, "Talking With Head Medic Jory Lark", none},
      {&frmTalk::cmddev, "Talking With Development Booker Wendel Roke", none},
      {&frmTalk::cmdtrain, "Talking With Head Trainer Marta Gill", none},
      {&frmTalk::cmdtalent, "Talking With Chief Scout Corvin Haltree", none},
      {&frmTalk::cmdwriter, "Talking With The Head Writer Pell Orrin", gimmick},
      {&frmTalk::cmdallcontracts, "All Worker Contracts", none},
      {&frmTalk::cmdwrescontract, "Written Worker Contracts", none},
      {&frmTalk::cmdwresverbal, "Open Worker Contracts", none},
      {&frmTalk::cmdwrescondition, "All Worker Conditions", none},
      {&frmTalk::cmdwreshurt, "Poor Worker Conditions Only", none},
      {&frmTalk::cmdwresunhappy, "Unhappy Workers", none},
      {&frmTalk::cmdstaffcontract, "Staff Contracts", none},
      {&frmTalk::cmdstaffwritten, "Staff Contracts", none},
      {&frmTalk::cmdstaffverbal, "Staff Contracts", none},
  };
  frmTalk& talk = open();
  // The button's own caption says "Condition" while the heading it sets says "Conditions", so the
  // two are checked apart.
  EXPECT_EQ(talk.cmdwreshurt.caption(), "Poor Worker Condition Only");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    // A stale line goes in before each click, to show the click clears the list instead of
    // appending to it. The cases run in order on one form, so the checks below also show that each
    // click hides the extras the previous button showed.
    talk.lstcomments.add_item("left over");
    (talk.*c.button).click();
    EXPECT_EQ(talk.lbltalkwith.caption(), c.caption);
    // Every button leaves at least one line, even with the empty wrestler file SetUp writes.
    EXPECT_GE(talk.lstcomments.list_count(), 1);
    for (const std::string& line : lines(talk)) EXPECT_NE(line, "left over");
    EXPECT_EQ(talk.cmdgimmick.visible(), c.extra == gimmick);
    EXPECT_TRUE(c.extra == panel ? panel_shown(talk) : panel_hidden(talk));
  }
}

TEST_F(StaffMeetingTest, GimmickHelpOpensTheEncyclopediaAndKeepsTheMeeting) {
  int opened = 0;
  // The hook is replaced so a help click only counts the call. TearDown clears it again.
  frmTalk::open_gimmick_help = [&] { ++opened; };
  frmTalk& talk = open();
  talk.cmdwriter.click();
  const auto before = lines(talk);
  talk.cmdgimmick.click();
  EXPECT_EQ(opened, 1);
  // Help leaves the writer's lines untouched, and back then unloads the whole screen.
  EXPECT_EQ(lines(talk), before);
  talk.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmTalk>());
}

// ---- The lists -----------------------------------------------------------------------------

TEST_F(StaffMeetingTest, WorkerListsSelectByContractConditionAndMorale) {
  // One worker per edge case. These are: one month left, a written deal run out, an "Opn" deal at
  // condition 49 and morale 39, a "Non" deal at exactly 50 and 40, an unsackable injured worker,
  // and a rival worker at morale 0.
  WrestlerRecord one_month = worker(1, "Brannock Vey");
  one_month.contract_months = 1;
  WrestlerRecord run_out = worker(2, "Saffra Lune");
  run_out.contract_months = 0;
  WrestlerRecord open_deal = worker(3, "Ivo Renn");
  open_deal.contract = fixed_text("Opn", 3);
  open_deal.condition = 49;
  open_deal.morale = 39;
  WrestlerRecord non = worker(4, "Orla Fenn");
  non.contract = fixed_text("Non", 3);
  non.condition = 50;
  non.morale = 40;
  WrestlerRecord protected_one = worker(5, "Castor Quell");
  protected_one.unsackable = flag_true;
  protected_one.status = fixed_text("Inj", 3);
  protected_one.condition = 10;
  protected_one.morale = 5;
  WrestlerRecord theirs = worker(6, "Hadrian Stoke", rival);
  theirs.morale = 0;
  write_file("wrestler.dat", std::vector<WrestlerRecord>{one_month, run_out, open_deal, non, protected_one, theirs});

  struct Case {
    forms::CommandButton frmTalk::*button;
    std::vector<std::string> expected;
  };
  // Rules per list: all contracts skips the run-out deal and calls both "Opn" and "Non" deals
  // open. The written list holds only the one-month deal, not the unsackable injured worker's
  // twelve months. The open list takes "Opn" but not "Non". The condition lists skip the injured
  // worker. Poor condition means below 50, and unhappy means morale below 40, injured worker
  // included.
  const std::vector<Case> cases = {
      {&frmTalk::cmdallcontracts,
       {"Brannock Vey has 1 month left of a written contract", "Ivo Renn is working with an open contract",
        "Orla Fenn is working with an open contract", "Castor Quell has 12 months left of a written contract"}},
      {&frmTalk::cmdwrescontract, {"Brannock Vey has 1 month left of a written contract"}},
      {&frmTalk::cmdwresverbal, {"Ivo Renn is currently working for us on an open contract"}},
      {&frmTalk::cmdwrescondition,
       {"Brannock Vey is at 90% physical condition", "Saffra Lune is at 90% physical condition",
        "Ivo Renn is at 49% physical condition", "Orla Fenn is at 50% physical condition"}},
      {&frmTalk::cmdwreshurt, {"Ivo Renn is only at 49% physical condition"}},
      {&frmTalk::cmdwresunhappy, {"Ivo Renn is at 39% morale", "Castor Quell is at 5% morale"}},
  };
  frmTalk& talk = open();
  for (const Case& c : cases) {
    (talk.*c.button).click();
    EXPECT_EQ(lines(talk), c.expected) << talk.lbltalkwith.caption();
  }
  // Difficulty is read at click time, not at open. At difficulty 4 the morale figure gives way to
  // a plain "is unhappy".
  difficulty = 4;
  talk.cmdwresunhappy.click();
  EXPECT_EQ(lines(talk), (std::vector<std::string>{"Ivo Renn is unhappy", "Castor Quell is unhappy"}));
}

TEST_F(StaffMeetingTest, WorkerListsSayWhenNobodyIsSelected) {
  // A single player worker who is injured with no months left, plus a rival worker.
  WrestlerRecord run_out = worker(1, "Saffra Lune");
  run_out.contract_months = 0;
  run_out.status = fixed_text("Inj", 3);
  write_file("wrestler.dat", std::vector<WrestlerRecord>{run_out, worker(2, "Hadrian Stoke", rival)});
  struct Case {
    forms::CommandButton frmTalk::*button;
    std::vector<std::string> expected;
  };
  // A written contract run out still counts as somebody on the roster.
  const std::vector<Case> cases = {
      {&frmTalk::cmdallcontracts, {}},
      {&frmTalk::cmdwrescontract, {}},
      {&frmTalk::cmdwresverbal, {"There is nobody on the roster with an open contract"}},
      {&frmTalk::cmdwrescondition, {"There is nobody on the roster"}},
      {&frmTalk::cmdwreshurt, {"There is nobody in poor physical condition at the moment"}},
      {&frmTalk::cmdwresunhappy, {"Nobody is unhappy at the moment"}},
  };
  // The condition list reports nobody because its only player worker is injured, and injured
  // workers are left out of it.
  frmTalk& talk = open();
  for (const Case& c : cases) {
    (talk.*c.button).click();
    EXPECT_EQ(lines(talk), c.expected) << talk.lbltalkwith.caption();
  }
  // Rewriting wrestler.dat without reopening shows that the lists read the file on each click.
  // With nobody at all, the two contract lists that stayed empty above now give their own nobody
  // lines.
  write_file<WrestlerRecord>("wrestler.dat", {});
  talk.cmdallcontracts.click();
  EXPECT_EQ(lines(talk), (std::vector<std::string>{"There is nobody on the roster"}));
  talk.cmdwrescontract.click();
  EXPECT_EQ(lines(talk), (std::vector<std::string>{"There is nobody on the roster with a written contract"}));
}

TEST_F(StaffMeetingTest, StaffListsShowOnlyContractsWithMonthsLeft) {
  // Staff edge cases: one month written, five months on a "Non" deal (which staff lists call
  // verbal), zero months, minus one month, and a rival member. Only the first two have months
  // left.
  StaffRecord written = staff(1, "Odo Brandt", 3);
  written.contract_months = 1;
  StaffRecord verbal = staff(2, "Ysolde Marr", 7);
  verbal.contract = fixed_text("Non", 3);
  verbal.contract_months = 5;
  StaffRecord ended = staff(3, "Tamsin Vole", 6);
  ended.contract_months = 0;
  StaffRecord open_ended = staff(4, "Garrow Stiles", 6);
  open_ended.contract_months = -1;
  StaffRecord theirs = staff(5, "Elsewhere Person", 3, 50, rival);
  write_file("staff.dat", std::vector<StaffRecord>{written, verbal, ended, open_ended, theirs});
  frmTalk& talk = open();
  talk.cmdstaffcontract.click();
  EXPECT_EQ(lines(talk), (std::vector<std::string>{"Odo Brandt has 1 month left of a written contract",
                                                   "Ysolde Marr has 5 months left of a verbal contract"}));
  talk.cmdstaffwritten.click();
  EXPECT_EQ(lines(talk), (std::vector<std::string>{"Odo Brandt has 1 month left of a written contract"}));
  talk.cmdstaffverbal.click();
  EXPECT_EQ(lines(talk), (std::vector<std::string>{"Ysolde Marr has 5 months left of a verbal contract"}));

  // With only the excluded staff left, each of the three lists gives its own nobody line.
  write_file("staff.dat", std::vector<StaffRecord>{ended, open_ended, theirs});
  talk.cmdstaffcontract.click();
  EXPECT_EQ(lines(talk), (std::vector<std::string>{"There is nobody on the staff roster"}));
  talk.cmdstaffwritten.click();
  EXPECT_EQ(lines(talk), (std::vector<std::string>{"There is nobody on the staff roster with a written contract"}));
  talk.cmdstaffverbal.click();
  EXPECT_EQ(lines(talk), (std::vector<std::string>{"There is nobody on the staff roster with a verbal contract"}));
}

// ---- The assistant's look-ups ------------------------------------------------------------

TEST_F(StaffMeetingTest, AlterEgosAreFoundByAnyOfTheirNames) {
  // The second record has an empty middle slot, which the box leaves out.
  write_file("alter.dat", std::vector<AlterEgoRecord>{egos("Grimwald", {"The Lantern"}),
                                                      egos("Kestrel Moon", {"Red Kestrel", "", "Night Heron"})});
  frmTalk& talk = open();
  talk.cmdpa.click();
  // One OK for each of the two searches below, since each shows one box.
  dialogs_.answer_next(forms::Answer::ok).answer_next(forms::Answer::ok);
  // The typed text is trimmed and compared without case, so an alter-ego name and the primary name
  // find the same record. Both give the same box: the primary name first, then the non-empty alter
  // egos, each preceded by a newline and carriage return.
  for (const char* typed : {"  red KESTREL ", "kestrel moon"}) {
    talk.txtaskmaelis.set_text(typed);
    talk.cmdmaelisalterego.click();
  }
  ASSERT_EQ(dialogs_.shown().size(), 2u);
  for (const auto& box : dialogs_.shown()) {
    EXPECT_EQ(box.title, "Alter Egos");
    EXPECT_EQ(box.icon, forms::Icon::none);
    EXPECT_EQ(box.text,
              "Maelis: 'I have found the following alter egos for that name:'\n\r\n\rKestrel Moon\n\rRed Kestrel\n\rNight Heron");
  }
}

TEST_F(StaffMeetingTest, AnUnknownNameGetsTheAssistantsApology) {
  frmTalk& talk = open();
  talk.cmdpa.click();
  talk.txtaskmaelis.set_text("Grimwald");
  // With alter.dat and wrestler.dat both empty, each search fails and shows its own critical
  // "Sorry" box.
  dialogs_.answer_next(forms::Answer::ok).answer_next(forms::Answer::ok);
  talk.cmdmaelisalterego.click();  // alter.dat is empty
  talk.cmdmaelisprofile.click();   // nobody of that name
  ASSERT_EQ(dialogs_.shown().size(), 2u);
  EXPECT_EQ(dialogs_.shown()[0].text, "Maelis: 'Sorry, I cannot find any alter egos for that name.'");
  EXPECT_EQ(dialogs_.shown()[1].text, "Maelis: 'Sorry, I cannot find a profile for that worker.'");
  for (const auto& box : dialogs_.shown()) {
    EXPECT_EQ(box.title, "Sorry");
    EXPECT_EQ(box.icon, forms::Icon::critical);
  }
}

TEST_F(StaffMeetingTest, ProfileLookUpFindsAnyWorkerByNameRegardlessOfCase) {
  // The typed name matches the rival's worker, so the profile search is not limited to the
  // player's roster. Spaces and letter case are ignored.
  write_file("wrestler.dat", std::vector<WrestlerRecord>{worker(1, "Brannock Vey"), worker(2, "Hadrian Stoke", rival)});
  frmTalk& talk = open();
  talk.cmdpa.click();
  talk.txtaskmaelis.set_text(" hadrian STOKE  ");
  talk.cmdmaelisprofile.click();
  ASSERT_TRUE(forms::is_loaded<frmProfile>());
  EXPECT_EQ(forms::instance<frmProfile>().lblheader.caption(), "Hadrian Stoke");
  // wherefrom is set to 5 by this screen's look-up. The meeting stays disabled until the profile's
  // back button returns to it.
  EXPECT_EQ(frmProfile::wherefrom, 5);
  EXPECT_FALSE(talk.enabled());
  EXPECT_TRUE(dialogs_.shown().empty());
  forms::instance<frmProfile>().cmdback.click();
  EXPECT_TRUE(talk.enabled());
  EXPECT_TRUE(forms::is_loaded<frmTalk>());
}

TEST_F(StaffMeetingTest, NothingIsWrittenByTheMeeting) {
  write_file("wrestler.dat", std::vector<WrestlerRecord>{worker(1, "Brannock Vey")});
  // Collects the last write time of each file in slot s1. A rewritten or added file changes the
  // vector.
  const auto stamp = [&] {
    std::vector<std::filesystem::file_time_type> times;
    for (const auto& entry : std::filesystem::directory_iterator(game_.path() / "s1")) times.push_back(entry.last_write_time());
    return times;
  };
  const auto before = stamp();
  frmTalk& talk = open();
  // Clicks every talk button plus one worker list and one staff list, then leaves.
  for (auto* b : {&talk.cmdpa, &talk.cmdfinance, &talk.cmdmedical, &talk.cmddev, &talk.cmdtrain, &talk.cmdtalent,
                  &talk.cmdwriter, &talk.cmdallcontracts, &talk.cmdstaffcontract})
    b->click();
  talk.cmdback.click();
  EXPECT_EQ(stamp(), before);
}

}  // namespace
}  // namespace test_staff_meeting
