// The gimmick change: what the dialog shows for the roster's worker, and what
// Make Change, Cancel Change and Back store and mail: the rest between
// changes, the objection and the creative-control veto, the assistant's risk
// warning, and a write that fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/day_transaction.h"
#include "core/gimmicks.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "roster/frmGimmick.h"
#include "tests/support/disk_faults.h"
#include "tests/support/roster_fixture.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"

namespace test_gimmick_change {
using namespace core;

namespace {

// The player's promotion id, set as player_fed_id in SetUp, and the rival's, which the worker
// holds in his first slot.
constexpr int16_t player = 1;
constexpr int16_t rival = 5;
// The fixed game date. Gimmick dates count back from it: 89 days before it is 04 March 2004, the
// date named in the too-soon mail.
const Date today = make_date(2004, 6, 1);

class GimmickChangeTest : public SaveSlotTest {
 protected:
  // gimmick_count matches the 204 entries the dialog lists. Risk 50 is the default that the
  // warning cases change.
  void SetUp() override {
    make_slot();
    game_.make_standard();
    use_default_skin();
    name_the_months();
    keep_errors();
    player_fed_id = player;
    gimmick_count = 204;
    game_date = today;
    set_risk(50);
  }
  // No day transaction may be left unfinished, whichever path the dialog took.
  void TearDown() override {
    forms::unload_all();
    EXPECT_FALSE(day_unfinished(data_folder));
    expect_clean_finish();
    reset_globals();
  }

  // Rewrites the promotions file with the rival first and the player's promotion second, carrying
  // the given risk.
  void set_risk(int16_t risk) {
    PromotionRecord mine = basic_promotion(player, "Tarnvale Wrestling", "TVW");
    mine.risk = risk;
    write_file("promos.dat", std::vector<PromotionRecord>{basic_promotion(rival, "Rival Wrestling", "RVW"), mine});
  }

  // A worker who holds the player's promotion in his second slot, playing
  // `gimmick` there, his last change `days` ago; the roster holds him as its
  // second record.
  static WrestlerRecord worker(int16_t gimmick, int days = 200) {
    // The employer slots put the player's promotion second. The dialog shows the gimmick from that
    // slot, 5 here, which reads as "Hero".
    WrestlerRecord w = basic_worker(2, "Rook Malhaven", rival);
    w.employer = {rival, player, 0};
    w.gimmick = {7, gimmick, 0};
    w.position = {2, 3, 0};
    w.weight = "H";
    w.age = 30;
    w.nationality = 1;
    w.brawl = w.tech = w.speed = w.charisma = 90;
    w.picture = fixed_text("Rook.jpg", 20);
    // A last change 200 days back by default, well past the 90 days between changes.
    w.gimmick_date = today - days;
    w.proposed_gimmick = no_proposed_gimmick;
    return w;
  }
  // The dialog works on wres_rec and wres_pos, so they are set here to the file's second record,
  // as the roster would hold it.
  void put_on_roster(const WrestlerRecord& w) {
    write_file("wrestler.dat", std::vector<WrestlerRecord>{basic_worker(1, "Dace Holloway", player), w});
    wres_rec = w;
    wres_pos = 2;
  }

  frmGimmick& open(const WrestlerRecord& w) {
    put_on_roster(w);
    return forms::load<frmGimmick>();
  }
  // Proposes the gimmick named by choosing it and clicking Make Change.
  void propose(const WrestlerRecord& w, const std::string& name) {
    frmGimmick& dialog = open(w);
    dialog.cmbnew.set_text(name);
    ASSERT_EQ(dialog.cmbnew.text(), name);
    dialog.cmdchange.click();
  }

  // The worker stays the file's second record, index 1. Mail is compared as "sender: text" with
  // padding trimmed.
  WrestlerRecord stored() const { return read_file<WrestlerRecord>("wrestler.dat").at(1); }
  std::vector<MailRecord> mail() const { return read_file<MailRecord>("news.dat"); }
  std::vector<std::string> mail_texts() const {
    std::vector<std::string> texts;
    for (const MailRecord& m : mail()) texts.push_back(trim(m.sender) + ": " + trim(m.text));
    return texts;
  }

  ScriptedDialogs dialogs_;
};

// The exact mail texts compared below: the worker's objection, his veto by creative control, and
// his too-soon veto. The assistant's warning ending is shared by several gimmicks.
const std::string objection = "Rook Malhaven: I don't think the new gimmick you want me to have is a very good idea.";
const std::string veto = "Rook Malhaven: I don't want this gimmick change, and so am using my creative control to block it.";
const std::string too_soon_veto =
    "Rook Malhaven: This gimmick change is too soon, and so i am using my creative control to stop it happening.";
const std::string warning_end = " may be ineffective - our product isn't risky enough to do it justice.";

// ---- Opening ---------------------------------------------------------------------------

TEST_F(GimmickChangeTest, OpensOnTheWorkersGimmickInThePlayersSlot) {
  frmGimmick& dialog = open(worker(5));
  EXPECT_EQ(dialog.caption(), "Tarnvale: Gimmick Change");
  EXPECT_TRUE(dialog.visible());
  EXPECT_EQ(dialog.txtcurrent.caption(), "Hero");
  EXPECT_EQ(dialog.txtsched.caption(), "No Proposed Change");
  EXPECT_EQ(dialog.cmbnew.text(), "Hero");
  EXPECT_FALSE(dialog.cmbnew.editable());
  EXPECT_FALSE(dialog.cmdcancel.enabled());
  // Every gimmick but "Unique", in alphabetical order.
  ASSERT_EQ(dialog.cmbnew.list_count(), 204);
  std::vector<std::string> names;
  for (int k = 0; k < dialog.cmbnew.list_count(); ++k) names.push_back(dialog.cmbnew.list(k));
  EXPECT_EQ(std::count(names.begin(), names.end(), "Unique"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "None"), 1);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return to_lower(a) < to_lower(b);
  }));
  // Back closes the dialog without storing a proposal or sending mail.
  dialog.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmGimmick>());
  EXPECT_TRUE(mail().empty());
  EXPECT_EQ(stored().proposed_gimmick, no_proposed_gimmick);
}

// Cancel Change clears the pending gimmick and zeroes its score, in the file and in wres_rec
// alike.
TEST_F(GimmickChangeTest, APendingProposalIsShownAndCanBeCancelled) {
  WrestlerRecord w = worker(5);
  w.proposed_gimmick = 12;
  w.proposed_gimmick_score = -4;
  frmGimmick& dialog = open(w);
  EXPECT_EQ(dialog.txtsched.caption(), "Teen Idol");
  ASSERT_TRUE(dialog.cmdcancel.enabled());
  dialog.cmdcancel.click();
  EXPECT_FALSE(forms::is_loaded<frmGimmick>());
  EXPECT_EQ(stored().proposed_gimmick, no_proposed_gimmick);
  EXPECT_EQ(stored().proposed_gimmick_score, 0);
  EXPECT_EQ(wres_rec.proposed_gimmick, no_proposed_gimmick);
  EXPECT_TRUE(mail().empty());
}

// A worker playing the unique gimmick finds "None" chosen. Proposing it scores -15, which draws
// the objection; he has no creative control here, so it is not vetoed.
TEST_F(GimmickChangeTest, AUniqueWorkerFindsNoneChosenAndIsJudgedOnIt) {
  WrestlerRecord w = worker(unique_gimmick);
  frmGimmick& dialog = open(w);
  EXPECT_EQ(dialog.txtcurrent.caption(), "Unique");
  EXPECT_EQ(dialog.cmbnew.text(), "None");
  dialog.cmdchange.click();
  EXPECT_EQ(stored().proposed_gimmick, 0);
  EXPECT_EQ(stored().proposed_gimmick_score, -15);
  EXPECT_EQ(mail_texts(), std::vector<std::string>{objection});
}

// ---- The current gimmick chosen again ------------------------------------------------------

TEST_F(GimmickChangeTest, ChoosingTheCurrentGimmickWithdrawsAPendingProposalWithoutMail) {
  // The last change was only 10 days ago, but choosing the current gimmick withdraws the pending
  // proposal without any too-soon mail.
  WrestlerRecord w = worker(5, 10);
  w.proposed_gimmick = 12;
  w.proposed_gimmick_score = 3;
  propose(w, "Hero");
  EXPECT_FALSE(forms::is_loaded<frmGimmick>());
  EXPECT_EQ(stored().proposed_gimmick, no_proposed_gimmick);
  EXPECT_EQ(stored().proposed_gimmick_score, 0);
  EXPECT_TRUE(mail().empty());
}

TEST_F(GimmickChangeTest, ChoosingTheCurrentGimmickWithNothingPendingWritesNothing) {
  // If wres_rec were written, the file's morale would become 77 and its write time would move.
  put_on_roster(worker(5));
  const auto file = game_.path() / "s1" / "wrestler.dat";
  const auto written = std::filesystem::last_write_time(file);
  // A record that differs from the file: were it written, the file would change.
  wres_rec.morale = 77;
  frmGimmick& dialog = forms::load<frmGimmick>();
  dialog.cmdchange.click();
  EXPECT_EQ(stored().morale, 0);
  EXPECT_EQ(std::filesystem::last_write_time(file), written);
  EXPECT_TRUE(mail().empty());
}

// ---- The rest between changes, the objection and the veto ----------------------------------

TEST_F(GimmickChangeTest, NinetyDaysAfterTheLastChangeTheChangeIsJudged) {
  // At 90 days the change is judged on its score, 5, which draws no mail. At 89 days the worker
  // objects that it is too soon; with creative control he blocks it and nothing stays pending.
  struct Case {
    int days;
    bool creative;
    std::vector<std::string> mail;
    int16_t pending;
  };
  const std::string too_soon = "Rook Malhaven: I'm against this proposed gimmick change...it hasn't been very long "
                               "since my last one, which was on 04 March 2004!";
  // "Hero" to "Cowardly" for a menacing man: base -3, and +8 from group 4 to 2 = 5; "Teen Idol" for
  // him: -3 and nothing within group 4.
  const std::vector<Case> cases{
      {90, false, {}, 3},           {90, true, {}, 3},
      {89, false, {too_soon}, 3},   {89, true, {too_soon_veto}, no_proposed_gimmick},
  };
  // news.dat is removed after each case so each one sees only its own mail.
  for (const Case& c : cases) {
    WrestlerRecord w = worker(5, c.days);
    w.creative_control = c.creative ? flag_true : 0;
    w.menacing = flag_true;
    propose(w, "Cowardly");
    EXPECT_EQ(mail_texts(), c.mail) << c.days << (c.creative ? " with" : " without") << " creative control";
    EXPECT_EQ(stored().proposed_gimmick, c.pending) << c.days;
    // A score is stored only when the proposal stands; a blocked one leaves 0.
    EXPECT_EQ(stored().proposed_gimmick_score, c.pending == 3 ? 5 : 0) << c.days;
    std::filesystem::remove(game_.path() / "s1" / "news.dat");
  }
}

// A score of -2 passes in silence. At -3 the worker objects, or with creative control vetoes,
// which leaves nothing pending and a score of 0.
TEST_F(GimmickChangeTest, AScoreBelowMinusTwoDrawsTheObjectionOrTheVeto) {
  struct Case {
    const char* gimmick;
    bool menacing;
    bool creative;
    int score;
    std::vector<std::string> mail;
  };
  // From "Hero" (group 4): "Comedian" (group 4) costs 2 without speaking,
  // "Teen Idol" (group 4) 3 for a menacing worker.
  const std::vector<Case> cases{
      {"Comedian", false, false, -2, {}},
      {"Comedian", false, true, -2, {}},
      {"Teen Idol", true, false, -3, {objection}},
      {"Teen Idol", true, true, -3, {veto}},
  };
  for (const Case& c : cases) {
    WrestlerRecord w = worker(5);
    w.menacing = c.menacing ? flag_true : 0;
    w.creative_control = c.creative ? flag_true : 0;
    propose(w, c.gimmick);
    EXPECT_EQ(mail_texts(), c.mail) << c.gimmick << " " << c.creative;
    const bool blocked = c.creative && c.score < -2;
    EXPECT_EQ(stored().proposed_gimmick, blocked ? no_proposed_gimmick : gimmick_number(c.gimmick)) << c.gimmick;
    EXPECT_EQ(stored().proposed_gimmick_score, blocked ? 0 : c.score) << c.gimmick;
    std::filesystem::remove(game_.path() / "s1" / "news.dat");
  }
}

// At 10 days the veto comes as too soon, at 200 days on the score. Either way the earlier proposal
// 26 is cleared and exactly one mail is sent.
TEST_F(GimmickChangeTest, AVetoAlsoClearsAnEarlierProposal) {
  for (int days : {10, 200}) {
    WrestlerRecord w = worker(5, days);
    w.creative_control = flag_true;
    w.menacing = flag_true;
    w.proposed_gimmick = 26;
    w.proposed_gimmick_score = 1;
    propose(w, "Teen Idol");
    EXPECT_EQ(stored().proposed_gimmick, no_proposed_gimmick) << days;
    EXPECT_EQ(stored().proposed_gimmick_score, 0) << days;
    EXPECT_EQ(mail().size(), 1u) << days;
    std::filesystem::remove(game_.path() / "s1" / "news.dat");
  }
}

TEST_F(GimmickChangeTest, AWorkersMailIsSignedWithHisNameAndPhoto) {
  WrestlerRecord w = worker(5);
  w.menacing = flag_true;
  propose(w, "Teen Idol");
  const std::vector<MailRecord> sent = mail();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(trim(sent[0].sender), "Rook Malhaven");
  EXPECT_EQ(trim(sent[0].picture), "Rook.jpg");
  // The date is written day/month/year, from the game date of 1 June 2004.
  EXPECT_EQ(trim(sent[0].date_text), "01/06/04");
}

// ---- The assistant's warning -------------------------------------------------------------

TEST_F(GimmickChangeTest, TheAssistantWarnsWhenTheProductIsNotRiskyEnough) {
  // One point below each gimmick's risk bound draws the warning, and the bound itself does not.
  // Streaker's bound is 95 for a woman and 75 for a man, with its own endings.
  struct Case {
    const char* gimmick;
    int16_t risk;
    bool female;
    std::string ending;  // "" for no warning
  };
  const std::string women = " may be ineffective - our product isn't risky enough to have half-naked women running around.";
  const std::string men = " may be ineffective - our product isn't risky enough to have half-naked men running around.";
  const std::vector<Case> cases{
      {"Evil", 19, false, warning_end},          {"Evil", 20, false, ""},
      {"Metalhead", 24, false, warning_end},     {"Metalhead", 25, false, ""},
      {"Cult Leader", 44, false, warning_end},   {"Cult Leader", 45, false, ""},
      {"Vampire", 59, false, warning_end},       {"Vampire", 60, false, ""},
      {"Maneater", 64, true, warning_end},       {"Maneater", 65, true, ""},
      {"Adult Film Star", 74, false, warning_end}, {"Adult Film Star", 75, false, ""},
      {"Hatemonger", 79, false, warning_end},    {"Hatemonger", 80, false, ""},
      {"Streaker", 80, true, women},             {"Streaker", 94, true, women},
      {"Streaker", 95, true, ""},                {"Streaker", 80, false, ""},
      {"Streaker", 74, false, men},              {"Streaker", 75, false, ""},
      {"Hero", 0, false, ""},
  };
  for (const Case& c : cases) {
    set_risk(c.risk);
    WrestlerRecord w = worker(26);  // "Fun Babyface"
    // Gender 0 makes the worker a woman here and -1 a man.
    w.gender = c.female ? 0 : -1;
    w.diva = flag_true;
    w.superstar_look = flag_true;
    w.menacing = flag_true;
    propose(w, c.gimmick);
    std::vector<std::string> expected;
    if (!c.ending.empty()) expected.push_back("Maelis: The new gimmick you're proposing for Rook Malhaven" + c.ending);
    std::vector<std::string> from_maelis;
    // Only the assistant's mail is compared; the worker's own objection may arrive alongside it.
    for (const MailRecord& m : mail())
      if (trim(m.sender) == "Maelis") {
        from_maelis.push_back(trim(m.sender) + ": " + trim(m.text));
        EXPECT_EQ(trim(m.picture), "Maelis");
      }
    EXPECT_EQ(from_maelis, expected) << c.gimmick << " at risk " << c.risk;
    std::filesystem::remove(game_.path() / "s1" / "news.dat");
  }
}

TEST_F(GimmickChangeTest, AVetoedChangeStillBringsTheWarningButATooSoonOneDoesNot) {
  // "Unique" to "Vampire" at risk 50: -15, vetoed, and warned about once.
  WrestlerRecord w = worker(unique_gimmick);
  w.creative_control = flag_true;
  propose(w, "Vampire");
  EXPECT_EQ(mail_texts(),
            (std::vector<std::string>{veto, "Maelis: The new gimmick you're proposing for Rook Malhaven" + warning_end}));
  EXPECT_EQ(stored().proposed_gimmick, no_proposed_gimmick);
  std::filesystem::remove(game_.path() / "s1" / "news.dat");

  // At 30 days without creative control only the worker's too-soon mail arrives, with no warning,
  // and the proposal stands as gimmick 184.
  w = worker(unique_gimmick, 30);
  propose(w, "Vampire");
  ASSERT_EQ(mail().size(), 1u);
  EXPECT_EQ(trim(mail()[0].sender), "Rook Malhaven");
  EXPECT_EQ(stored().proposed_gimmick, 184);
}

TEST_F(GimmickChangeTest, WithoutThePlayersPromotionNoWarningIsGiven) {
  // With no record for the player's promotion no risk is compared. "Evil" at a score that draws no
  // objection leaves no mail at all.
  write_file("promos.dat", std::vector<PromotionRecord>{basic_promotion(rival, "Rival Wrestling", "RVW")});
  propose(worker(5), "Evil");
  EXPECT_TRUE(mail().empty());
  EXPECT_EQ(stored().proposed_gimmick, 8);
}

// ---- Writing through the roster's file, and a write that fails --------------------------

TEST_F(GimmickChangeTest, WritesThroughTheRostersOpenFileAndLeavesItOpen) {
  // With the roster's file already open, the dialog writes through that handle and leaves it open
  // under the same number.
  put_on_roster(worker(5));
  ASSERT_TRUE(open_file(wres_stem));
  const int16_t roster_file = wres_file;
  frmGimmick& dialog = forms::load<frmGimmick>();
  dialog.cmbnew.set_text("Teen Idol");
  dialog.cmdchange.click();
  EXPECT_EQ(wres_file, roster_file);
  EXPECT_FALSE(raw_path(wres_file).empty());
  close_file(wres_stem);
  EXPECT_EQ(stored().proposed_gimmick, 12);
}

TEST_F(GimmickChangeTest, AFailedWritePutsTheSlotAndTheWorkerBack) {
  // The inbox cannot be written: the objection's mail fails.
  std::filesystem::create_directory(game_.path() / "s1" / "news.dat");
  WrestlerRecord w = worker(5);
  w.menacing = flag_true;
  w.proposed_gimmick = 26;
  w.proposed_gimmick_score = 1;
  propose(w, "Teen Idol");
  EXPECT_FALSE(errors_.empty());
  errors_.clear();
  // After the failure both the file and wres_rec hold the earlier proposal 26 with score 1, and
  // the directory is left as it was.
  EXPECT_EQ(stored().proposed_gimmick, 26);
  EXPECT_EQ(wres_rec.proposed_gimmick, 26);
  EXPECT_EQ(wres_rec.proposed_gimmick_score, 1);
  EXPECT_TRUE(std::filesystem::is_directory(game_.path() / "s1" / "news.dat"));
}

// A proposal failing at any disk call, the game going on: the worker the
// roster holds is the slot's, whether the proposal was undone or stands,
// and the roster's file is open again.
TEST_F(GimmickChangeTest, AFailedProposalLeavesTheRosterHoldingTheWorkerAsTheSlotHasHim) {
  WrestlerRecord w = worker(5);
  w.menacing = flag_true;  // the objection's mail goes with the proposal
  w.proposed_gimmick = 26;
  w.proposed_gimmick_score = 1;
  // Before each injected fault the forms, files, running day, errors and inbox are reset, and the
  // dialog is reloaded with "Teen Idol" chosen.
  const auto reset = [&] {
    forms::unload_all();
    close_all_files();
    forget_running_day();
    errors_.clear();
    std::filesystem::remove(game_.path() / "s1" / "news.dat");
    put_on_roster(w);
    ASSERT_TRUE(open_file(wres_stem));
    forms::load<frmGimmick>().cmbnew.set_text("Teen Idol");
  };
  const auto propose = [] { forms::instance<frmGimmick>().cmdchange.click(); };
  // After each fault an unfinished day is rolled back as the next load would roll it back. Then
  // the roster's record must equal the stored worker. The outcome is reported as made when no
  // error was kept, and otherwise as standing or undone by whether gimmick 12 is stored.
  disk_faults::walk_going_on(reset, propose, [&] {
    EXPECT_FALSE(raw_path(wres_file).empty()) << "the roster's file is open again";
    // The slot as its next load finds it.
    if (day_unfinished(data_folder)) {
      EXPECT_TRUE(roll_back_day(data_folder));
    }
    const WrestlerRecord now = stored();
    const bool proposed = now.proposed_gimmick == 12;
    EXPECT_TRUE(proposed || now == w);
    EXPECT_EQ(wres_pos, 2);
    EXPECT_EQ(wres_rec, now);
    if (errors_.empty()) return disk_faults::Left::made;
    return proposed ? disk_faults::Left::standing : disk_faults::Left::undone;
  });
  // The walk leaves the roster's file open and may leave errors, so both are cleared before
  // TearDown checks the slot.
  close_all_files();
  errors_.clear();
}

// ---- Opened from the roster -----------------------------------------------------------------

using RosterGimmickTest = roster_fixture::RosterTest;

TEST_F(RosterGimmickTest, TheRostersChangeButtonOpensTheDialogOnItsWorker) {
  gimmick_count = 204;
  game_date = make_date(2004, 5, 10);
  WrestlerRecord first = roster_fixture::worker(1, "Dace Holloway");
  first.gimmick = {5, 0, 0};
  WrestlerRecord second = roster_fixture::worker(2, "Rook Malhaven");
  // Gimmick 61 shows as "Blue Collar" on the roster and in the dialog.
  second.gimmick = {61, 0, 0};
  second.menacing = flag_true;
  frmRoster& roster = open_roster({first, second});
  select(roster, "Rook Malhaven");
  EXPECT_EQ(roster.txtgimmick.caption(), "Blue Collar");
  roster.cmdgimmickchange.click();
  ASSERT_TRUE(forms::is_loaded<frmGimmick>());
  frmGimmick& dialog = forms::instance<frmGimmick>();
  // The roster is disabled while the dialog is open and enabled again once Make Change closes it.
  EXPECT_FALSE(roster.enabled());
  EXPECT_EQ(dialog.txtcurrent.caption(), "Blue Collar");
  // "Blue Collar" (group 4) to "Teen Idol" (group 4) for a menacing worker: -3.
  dialog.cmbnew.set_text("Teen Idol");
  dialog.cmdchange.click();
  EXPECT_FALSE(forms::is_loaded<frmGimmick>());
  EXPECT_TRUE(roster.enabled());
  const std::vector<WrestlerRecord> workers = read_file<WrestlerRecord>("wrestler.dat");
  // The proposal lands on the second record with score -3, and the single mail is the objection.
  EXPECT_EQ(workers.at(1).proposed_gimmick, 12);
  EXPECT_EQ(workers.at(1).proposed_gimmick_score, -3);
  EXPECT_EQ(read_file<MailRecord>("news.dat").size(), 1u);
  EXPECT_FALSE(day_unfinished(data_folder));
  // The roster's file stays open and the roster goes on.
  EXPECT_FALSE(raw_path(wres_file).empty());
  select(roster, "Dace Holloway");
  EXPECT_EQ(roster.txtgimmick.caption(), "Hero");
  roster.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmRoster>());
}

}  // namespace
}  // namespace test_gimmick_change
