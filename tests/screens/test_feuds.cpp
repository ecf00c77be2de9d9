// The feuds screen and its dialogs as the player uses them: the eight slots
// and their refresh, Make Major, ending a feud off camera, Maelis's advice,
// the statistics view, and starting a feud with its refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/day_transaction.h"
#include "core/random.h"
#include "core/reaction_mails.h"
#include "games/frmNotepad.h"
#include "roster/frmAltRoster.h"
#include "roster/feud_rules.h"
#include "roster/frmFeudStart.h"
#include "roster/frmFeudStat.h"
#include "roster/frmFeuds.h"
#include "tests/support/disk_faults.h"
#include "tests/support/random_draws.h"
#include "tests/support/roster_fixture.h"

namespace test_feuds {
using namespace core;
using namespace roster_fixture;
namespace fs = std::filesystem;
using forms::Answer;

class FeudsTest : public RosterTest {
 protected:
  void SetUp() override {
    RosterTest::SetUp();
    game_date = make_date(2004, 5, 10);
    slots_.assign(feud_slots, FeudRecord::blank());
  }

  // A worker of the player at a card position with over, morale and opinion.
  static WrestlerRecord fighter(int16_t id, const std::string& name, int16_t position = 3, int16_t over = 50) {
    WrestlerRecord w = worker(id, name, position);
    w.over = over;
    w.morale = 60;
    w.player_opinion = 50;
    return w;
  }

  static FeudRecord singles(int16_t a, int16_t b, int16_t heat = 40) {
    FeudRecord f = FeudRecord::blank();
    f.wres1 = a;
    f.wres2 = b;
    f.heat = heat;
    f.start_date = make_date(1998, 3, 5);
    return f;
  }
  static FeudRecord tag(int16_t a, int16_t b, int16_t c, int16_t d, int16_t heat = 40) {
    FeudRecord f = singles(a, b, heat);
    f.singles = 0;
    f.wres3 = c;
    f.wres4 = d;
    return f;
  }

  frmFeuds& open_feuds() {
    write_file("promos.dat", promotions_);
    write_file("wrestler.dat", workers_);
    write_file("feudinfo.dat", slots_);
    write_file("teams.dat", teams_);
    write_file("relate.dat", relations_);
    main_ = &forms::load<frmMainScreen>();
    main_->cmdfeud.click();
    EXPECT_TRUE(forms::is_loaded<frmFeuds>());
    return forms::instance<frmFeuds>();
  }

  std::vector<FeudRecord> stored_slots() const { return read_file<FeudRecord>("feudinfo.dat"); }
  std::vector<WrestlerRecord> stored_workers() const { return read_file<WrestlerRecord>("wrestler.dat"); }
  std::vector<MailRecord> mail() const { return read_file<MailRecord>("news.dat"); }

  static FeudRecord emptied(FeudRecord f) {
    f.wres1 = f.wres2 = f.wres3 = f.wres4 = 0;
    return f;
  }

  static std::vector<std::string> entries(const forms::ListBox& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.list_count(); ++i) names.push_back(list.list(i));
    return names;
  }
  static void pick(forms::ListBox& list, const std::string& name) {
    for (int i = 0; i < list.list_count(); ++i) {
      if (list.list(i) == name) return list.set_list_index(i);
    }
    ADD_FAILURE() << name << " is not offered";
  }

  // The start dialog on slot `index` + 1 with the workers chosen.
  frmFeudStart& start_dialog(int index = 0) {
    frmFeuds& feuds = open_feuds();
    feuds.cmdstart[index].click();
    EXPECT_TRUE(forms::is_loaded<frmFeudStart>());
    return forms::instance<frmFeudStart>();
  }

  // The dialog on slot `index` + 1 set to a tag feud of A and B against C
  // and D.
  frmFeudStart& tag_dialog(int index = 0) {
    // Clicking the singles box switches the wizard to tag mode, which enables lists three and
    // four; list one is left on its first entry, so in the tests that use this helper side one is
    // A and B.
    frmFeudStart& start = start_dialog(index);
    start.chksingles.click();
    pick(start.lstwres2, "B");
    pick(start.lstwres3, "C");
    pick(start.lstwres4, "D");
    return start;
  }

  // The fixture puts no workers in this vector, so a test that adds none opens the screens on an
  // empty roster, as NoEligibleWorkerLeavesOnlyBack needs.
  std::vector<WrestlerRecord> workers_;
  std::vector<FeudRecord> slots_;
  std::vector<TeamRecord> teams_;
  std::vector<RelationshipRecord> relations_;
};

// The name is padded to the 25-character field; the tests show that a team names a feud side whose
// two workers are its members, in either order.
TeamRecord team(const std::string& name, int16_t a, int16_t b) {
  TeamRecord t = TeamRecord::new_record();
  t.name = fixed_text(name, 25);
  t.wres1 = a;
  t.wres2 = b;
  return t;
}

RelationshipRecord relation(int16_t a, int16_t b, int16_t kind) {
  RelationshipRecord r = RelationshipRecord::new_record();
  r.wres1 = a;
  r.wres2 = b;
  r.kind = kind;
  return r;
}

// ---- The slots ------------------------------------------------------------------

TEST_F(FeudsTest, ANewGamesSlotsAreAllEmptyAndBackReturnsToTheMainScreen) {
  frmFeuds& feuds = open_feuds();
  EXPECT_EQ(feuds.caption(), "Tarnvale : Feuds");
  EXPECT_EQ(feuds.lbltitle.caption(), "TVW Feuds");
  EXPECT_TRUE(feuds.visible());
  EXPECT_FALSE(main_->visible());
  for (int i = 0; i < feud_slots; ++i) {
    EXPECT_EQ(feuds.lblfeud[i].caption(), "<<<Empty Feud Slot>>>") << i;
    EXPECT_EQ(feuds.txtheat[i].caption(), "-") << i;
    EXPECT_EQ(feuds.cmdstart[i].caption(), "Start Feud") << i;
    EXPECT_FALSE(feuds.cmdstats[i].enabled()) << i;
    EXPECT_FALSE(feuds.cmdend[i].enabled()) << i;
    EXPECT_FALSE(feuds.cmdpromote[i].enabled()) << i;
    EXPECT_EQ(feuds.cmdpromote[i].visible(), i >= 3) << i;
  }
  // Loading the screen must leave no file handle open.
  EXPECT_EQ(open_file_count(), 0);
  feuds.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmFeuds>());
  EXPECT_TRUE(main_->visible());
  // Back writes nothing that differs from the slots that were given.
  EXPECT_EQ(stored_slots(), slots_);
}

// Refresh happens on opening. B (id 2) and G (id 7) have another employer in the first employer
// field and F (id 6) in the second, and id 99 is in no record. Each of the first four slots holds
// one of them and is emptied, while N, the player's worker through the third field, still counts.
TEST_F(FeudsTest, RefreshEmptiesEveryFeudThatLostAWorker) {
  for (int16_t id = 1; id <= 16; ++id) workers_.push_back(fighter(id, "Worker " + std::string(1, 'A' + id - 1)));
  workers_[1].employer = {abc, 0, 0};   // B left
  workers_[5].employer = {0, abc, 0};   // F left
  workers_[6].employer = {abc, 0, 0};   // G left
  workers_[13].employer = {0, 0, player};  // N works for the player in his third slot
  slots_[0] = singles(1, 2);            // lost side 2
  slots_[1] = tag(3, 4, 5, 6);          // lost a member of the second team
  slots_[2] = tag(7, 8, 9, 10);         // lost a member of the first team
  slots_[3] = singles(11, 99);          // a worker nobody carries
  slots_[4] = singles(12, 14, 55);
  slots_[5] = tag(13, 15, 16, 12, 35);
  teams_ = {team("Storm Pair", 3, 99), team("The Iron Gulls", 15, 13), team("Later Gulls", 13, 15)};
  frmFeuds& feuds = open_feuds();

  const std::vector<FeudRecord> after = stored_slots();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i], emptied(slots_[i])) << "slot " << i + 1;
  EXPECT_EQ(after[4], slots_[4]);
  EXPECT_EQ(after[5], slots_[5]);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(feuds.lblfeud[i].caption(), "<<<Empty Feud Slot>>>") << i;
  EXPECT_EQ(feuds.lblfeud[4].caption(), "Worker L vs Worker N");
  EXPECT_EQ(feuds.lblfeud[5].caption(), "The Iron Gulls vs Worker P \\ Worker L");
  // Heat is shown with one leading space, like the other number captions here.
  EXPECT_EQ(feuds.txtheat[4].caption(), " 55");
  EXPECT_EQ(feuds.txtheat[5].caption(), " 35");
  for (int i : {4, 5}) {
    EXPECT_EQ(feuds.cmdstart[i].caption(), "Ask Maelis") << i;
    EXPECT_TRUE(feuds.cmdstats[i].enabled()) << i;
    EXPECT_TRUE(feuds.cmdend[i].enabled()) << i;
    EXPECT_TRUE(feuds.cmdpromote[i].enabled()) << i;
  }
  // Slot 7 is empty, so its Make Major stays off.
  EXPECT_FALSE(feuds.cmdpromote[6].enabled());
  EXPECT_EQ(open_file_count(), 0);
}

// Slots 1 and 3 are filled, so index 1 (slot 2) is the lowest free major slot.
TEST_F(FeudsTest, MakeMajorMovesTheFeudWholeToTheLowestFreeMajorSlot) {
  for (int16_t id = 1; id <= 6; ++id) workers_.push_back(fighter(id, "Worker " + std::string(1, 'A' + id - 1)));
  slots_[0] = singles(1, 2);
  slots_[2] = singles(3, 4);
  slots_[5] = singles(5, 6, 77);
  // The tallies and start date are set so the test can see that they travel with the feud and are
  // not reset.
  slots_[5].clean_wins1 = 3;
  slots_[5].ambush_wins2 = 2;
  slots_[5].start_date = make_date(2004, 1, 2);
  frmFeuds& feuds = open_feuds();
  // Make Major is offered only on filled slots outside the major three.
  for (int i = 3; i < feud_slots; ++i) EXPECT_EQ(feuds.cmdpromote[i].enabled(), i == 5) << i;

  // Declined, nothing moves.
  dialogs_.answer_next(Answer::no);
  feuds.cmdpromote[5].click();
  EXPECT_EQ(stored_slots(), slots_);

  // dialogs_.shown() keeps every message, so the declined question is shown()[0] and this one is
  // shown()[1].
  dialogs_.answer_next(Answer::yes);
  feuds.cmdpromote[5].click();
  ASSERT_EQ(dialogs_.shown().size(), 2u);
  EXPECT_EQ(dialogs_.shown()[1].text, "Make this into a major feud?");
  EXPECT_EQ(dialogs_.shown()[1].title, "Major Feud?");
  EXPECT_EQ(dialogs_.shown()[1].buttons, forms::Buttons::yes_no);
  const std::vector<FeudRecord> after = stored_slots();
  // The moved record equals the original field for field, tallies and date included.
  EXPECT_EQ(after[1], slots_[5]);
  // The old slot keeps its heat and tallies; only its worker ids are cleared.
  EXPECT_EQ(after[5], emptied(slots_[5]));
  EXPECT_EQ(feuds.lblfeud[1].caption(), "Worker E vs Worker F");
  EXPECT_EQ(feuds.txtheat[1].caption(), " 77");
  EXPECT_EQ(feuds.lblfeud[5].caption(), "<<<Empty Feud Slot>>>");
  // All three major slots taken: no Make Major anywhere.
  for (int i = 0; i < feud_slots; ++i) EXPECT_FALSE(feuds.cmdpromote[i].enabled()) << i;
  EXPECT_EQ(open_file_count(), 0);
}

// ---- Ending a feud off camera ---------------------------------------------------

// Ending a feud (its penalties, their mails and the emptied slot) and making
// one major (its new slot and its old one emptied) are each one change of the
// slot: a failed disk call or a stop anywhere leaves the slot before or whole
// after, so a feud is never paid for twice nor kept in two slots.
TEST_F(FeudsTest, EndingAndMakingMajorKeepTheSlotWholeAtAnyFailingDiskCall) {
  keep_errors();
  // Slot 5 lies outside the major slots, so both Ending and Make Major apply to the same feud.
  workers_ = {fighter(1, "Dax Thornwell", 1, 90), fighter(2, "Ilsa Marrow", 2, 60)};
  slots_[4] = singles(1, 2);
  const fs::path slot = game_.path() / "s1";
  const struct {
    const char* action;
    std::function<void(frmFeuds&)> click;
  } actions[] = {
      {"end", [](frmFeuds& feuds) { feuds.cmdend[4].click(); }},
      {"major", [](frmFeuds& feuds) { feuds.cmdpromote[4].click(); }},
  };
  // Every try starts from the slot as the fixture makes it: whatever an
  // earlier try added or changed (the inbox, the checksums, a journal) goes.
  const auto start_files = disk_faults::files_of(slot);
  for (const auto& action : actions) {
    SCOPED_TRACE(action.action);
    // Puts the save back to its starting bytes. It drops loaded forms and any running day, deletes
    // both journal files and every file added since the snapshot, then rewrites each original
    // file. Last it reopens the screen and clears the errors recorded so far.
    const auto reset = [&] {
      forms::unload_all();
      forget_running_day();
      for (const char* name : {"s1.journal", "s1.journal.new"}) fs::remove(game_.path() / name);
      for (const auto& [name, bytes] : disk_faults::files_of(slot))
        if (start_files.count(name) == 0) fs::remove(slot / name);
      for (const auto& [name, bytes] : start_files)
        std::ofstream(slot / name, std::ios::binary | std::ios::trunc) << bytes;
      open_feuds();
      errors_.clear();
    };
    // Queues Yes for the question and clicks. If the action stopped before asking, the unused Yes
    // is used up by a dummy box, so it cannot answer a question in a later try.
    const auto act = [&] {
      dialogs_.answer_next(Answer::yes);
      action.click(forms::instance<frmFeuds>());
      if (dialogs_.remaining() > 0) forms::msg_box("", forms::Buttons::yes_no, forms::Icon::none, "");
    };
    // One clean run fixes the two states that every faulted run may end in.
    reset();
    const auto before = disk_faults::files_of(slot);
    act();
    forms::unload_all();
    const auto after = disk_faults::files_of(slot);
    // The action must change the save, or the before-or-after check below would pass trivially.
    ASSERT_NE(after, before);
    // Each run walk makes is checked by the third function. An unfinished day is rolled back
    // first, and then the save must equal one of the two states.
    disk_faults::walk(reset, act, [&] {
      if (day_unfinished("s1/")) {
        EXPECT_TRUE(roll_back_day("s1/"));
      }
      const auto now = disk_faults::files_of(slot);
      EXPECT_TRUE(now == before || now == after) << "half a change";
    });
  }
  // Nothing from the last faulted try is left loaded or recorded.
  forms::unload_all();
  errors_.clear();
}

// Slot 1 is a major slot and slot 5 is not. The expectations show that only slot 1's pair loses
// player opinion.
TEST_F(FeudsTest, EndingOffCameraCostsEachWorkerByPositionAndMailsHisComplaint) {
  workers_ = {fighter(1, "Dax Thornwell", 1, 90), fighter(2, "Ilsa Marrow", 2, 60),
              fighter(3, "Orrin Kettleburn", 1, 93), fighter(4, "Xolo Centella", 4, 70)};
  // Ilsa's picture is expected to be copied into her mail.
  workers_[1].picture = fixed_text("ilsa.jpg", 20);
  slots_[0] = singles(1, 2);
  slots_[4] = singles(3, 4);
  frmFeuds& feuds = open_feuds();

  dialogs_.answer_next(Answer::no);
  feuds.cmdend[0].click();
  EXPECT_EQ(stored_slots(), slots_);
  EXPECT_EQ(stored_workers(), workers_);

  // One Yes is queued for each click; shown()[0] is the question declined above.
  dialogs_.answer_next(Answer::yes).answer_next(Answer::yes);
  feuds.cmdend[0].click();
  feuds.cmdend[4].click();
  EXPECT_EQ(dialogs_.shown()[1].text, "End this feud off-camera?");
  EXPECT_EQ(dialogs_.shown()[1].title, "End Feud?");
  const std::vector<WrestlerRecord> after = stored_workers();
  struct Expected {
    int16_t morale, over, opinion;
  };
  // Worked numbers. Dax (position 1) goes from 60 to 35 morale, 90 to 82 over and 50 to 40
  // opinion. Ilsa (position 2) loses 20, 6 and 10. Orrin (position 1, slot 5) loses 25 morale and
  // 8 over but keeps his opinion. Xolo at position 4 pays nothing.
  const std::vector<Expected> expected = {{35, 82, 40}, {40, 54, 40}, {35, 85, 50}, {60, 70, 50}};
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(after[k].morale, expected[k].morale) << k;
    EXPECT_EQ(after[k].over, expected[k].over) << k;
    EXPECT_EQ(after[k].player_opinion, expected[k].opinion) << k;
  }
  const std::vector<MailRecord> mails = mail();
  // Only slot 1's two workers are mailed, in slot order; Orrin also loses over but gets no mail.
  ASSERT_EQ(mails.size(), 2u);
  EXPECT_EQ(trim(mails[0].sender), "Dax Thornwell");
  // Dax at position 1 gets the main-event text and Ilsa at position 2 the plain one.
  EXPECT_EQ(trim(mails[0].text), reaction_text(reaction::feud_ended_off_camera_main_event, "None"));
  EXPECT_EQ(trim(mails[1].sender), "Ilsa Marrow");
  EXPECT_EQ(trim(mails[1].text), reaction_text(reaction::feud_ended_off_camera, "None"));
  EXPECT_EQ(trim(mails[1].picture), "ilsa.jpg");
  EXPECT_EQ(stored_slots()[0], emptied(slots_[0]));
  EXPECT_EQ(stored_slots()[4], emptied(slots_[4]));
  EXPECT_EQ(feuds.lblfeud[0].caption(), "<<<Empty Feud Slot>>>");
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(FeudsTest, EndingAFeudWithAnInjuredWorkerCostsNobodyAnything) {
  workers_ = {fighter(1, "A", 1, 90), fighter(2, "B", 1, 90), fighter(3, "C", 1, 90), fighter(4, "D", 1, 90)};
  // D's "Inj" status exempts all four workers of the tag feud, not only D, yet the slot is still
  // emptied.
  workers_[3].status = "Inj";
  slots_[0] = tag(1, 2, 3, 4);
  frmFeuds& feuds = open_feuds();
  dialogs_.answer_next(Answer::yes);
  feuds.cmdend[0].click();
  EXPECT_EQ(stored_workers(), workers_);
  EXPECT_TRUE(mail().empty());
  EXPECT_EQ(stored_slots()[0], emptied(slots_[0]));
}

// Worked numbers for slot 1. A at position 1 loses 25 morale from 15 and stops at 0, and loses 8
// over, from 95 to 87. B at position 3 loses 10 morale. C at position 6 is unchanged. D's over of
// 5 and opinion of 4 both stop at 0.
TEST_F(FeudsTest, EndingATagFeudCostsAllFourAndNothingGoesBelowZero) {
  workers_ = {fighter(1, "A", 1, 95), fighter(2, "B", 3, 90), fighter(3, "C", 6, 90), fighter(4, "D", 1, 5)};
  workers_[0].morale = 15;
  workers_[3].player_opinion = 4;
  slots_[0] = tag(1, 2, 3, 4);
  frmFeuds& feuds = open_feuds();
  dialogs_.answer_next(Answer::yes);
  feuds.cmdend[0].click();
  const std::vector<WrestlerRecord> after = stored_workers();
  EXPECT_EQ(after[0].morale, 0);
  EXPECT_EQ(after[0].over, 87);
  EXPECT_EQ(after[1].morale, 50);
  EXPECT_EQ(after[2].morale, 60);  // a Jobber pays nothing
  EXPECT_EQ(after[3].over, 0);
  EXPECT_EQ(after[3].player_opinion, 0);
  EXPECT_EQ(mail().size(), 1u);  // only D's over fell below its mark
}

// ---- Asking Maelis --------------------------------------------------------------

TEST_F(FeudsTest, AskMaelisNamesTheWorkersAndTheirPronoun) {
  // Slot 1 tallies 8 wins (4 clean, 2 cheap, 2 other) to 1, and Ilsa has gender 0, which the
  // message renders as "her". Slot 4 is a tag feud at 4 wins to 2, and its message names side two.
  workers_ = {fighter(1, "Ilsa Marrow"), fighter(2, "Dax Thornwell"), fighter(3, "Rook Malhaven"),
              fighter(4, "Kaito Morisune")};
  workers_[0].gender = 0;
  slots_[0] = singles(1, 2);
  slots_[0].clean_wins1 = 4;
  slots_[0].cheap_wins1 = 2;
  slots_[0].other_wins1 = 2;
  slots_[0].cheap_wins2 = 1;
  slots_[3] = tag(1, 2, 3, 4);
  slots_[3].clean_wins1 = 2;
  slots_[3].cheap_wins1 = 2;
  slots_[3].cheap_wins2 = 2;
  // Side one matches Silver Hands, but side two has no team, so it is named by its two members.
  teams_ = {team("Silver Hands", 2, 1)};
  frmFeuds& feuds = open_feuds();
  dialogs_.answer_next(Answer::ok).answer_next(Answer::ok);
  feuds.cmdstart[0].click();
  feuds.cmdstart[3].click();
  ASSERT_EQ(dialogs_.shown().size(), 2u);
  EXPECT_EQ(dialogs_.shown()[0].text,
            "Maelis: 'Giving Ilsa Marrow the win at this stage would give her a huge lift, but seriously dent the "
            "popularity of Dax Thornwell!'");
  EXPECT_EQ(dialogs_.shown()[0].title, "Maelis's Opinion");
  EXPECT_EQ(dialogs_.shown()[0].buttons, forms::Buttons::ok);
  EXPECT_EQ(dialogs_.shown()[1].text,
            "Maelis: 'Rook Malhaven \\ Kaito Morisune would lose popularity if they lost the feud at this stage.'");
  // On filled slots the button only gives advice; no wizard opens and no slot changes.
  EXPECT_FALSE(forms::is_loaded<frmFeudStart>());
  EXPECT_EQ(stored_slots(), slots_);
}

// ---- Statistics -----------------------------------------------------------------

TEST_F(FeudsTest, StatisticsShowTheTalliesHeatAndStartDate) {
  // Won totals are the four tallies summed: 1+2+3+4 = 10 for side one and 5+6+7+8 = 26 for side
  // two.
  workers_ = {fighter(1, "Ilsa Marrow"), fighter(2, "Dax Thornwell"), fighter(3, "Rook Malhaven"),
              fighter(4, "Kaito Morisune")};
  slots_[0] = singles(1, 2, 63);
  slots_[0].clean_wins1 = 1;
  slots_[0].cheap_wins1 = 2;
  slots_[0].other_wins1 = 3;
  slots_[0].ambush_wins1 = 4;
  slots_[0].clean_wins2 = 5;
  slots_[0].cheap_wins2 = 6;
  slots_[0].other_wins2 = 7;
  slots_[0].ambush_wins2 = 8;
  slots_[4] = tag(1, 2, 3, 4, 0);
  teams_ = {team("Silver Hands", 2, 1)};
  frmFeuds& feuds = open_feuds();

  feuds.cmdstats[0].click();
  ASSERT_TRUE(forms::is_loaded<frmFeudStat>());
  frmFeudStat& stats = forms::instance<frmFeudStat>();
  EXPECT_EQ(stats.caption(), "Tarnvale : Feud Stats");
  // The feuds screen is disabled while the stats view is open and is enabled again by the view's
  // Back.
  EXPECT_FALSE(feuds.enabled());
  EXPECT_EQ(stats.lblteam1.caption(), "Ilsa Marrow");
  EXPECT_EQ(stats.lblteam2.caption(), "Dax Thornwell");
  EXPECT_EQ(stats.txtwon1.caption(), " 10");
  EXPECT_EQ(stats.txtclean1.caption(), " 1");
  EXPECT_EQ(stats.txtdirty1.caption(), " 2");
  EXPECT_EQ(stats.txtinter1.caption(), " 3");
  EXPECT_EQ(stats.txtsneak1.caption(), " 4");
  EXPECT_EQ(stats.txtwon2.caption(), " 26");
  EXPECT_EQ(stats.txtclean2.caption(), " 5");
  EXPECT_EQ(stats.txtdirty2.caption(), " 6");
  EXPECT_EQ(stats.txtinter2.caption(), " 7");
  EXPECT_EQ(stats.txtsneak2.caption(), " 8");
  EXPECT_EQ(stats.txtheat.caption(), " 63");
  // The date is the one singles() sets, shown with a two-digit day and the full month name.
  EXPECT_EQ(stats.txtstart.caption(), "05 March 1998");
  stats.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmFeudStat>());
  EXPECT_TRUE(feuds.enabled());

  feuds.cmdstats[4].click();
  frmFeudStat& tag_stats = forms::instance<frmFeudStat>();
  EXPECT_EQ(tag_stats.lblteam1.caption(), "Silver Hands");
  // A side without a team lists its members on two lines, split by "\n\r".
  EXPECT_EQ(tag_stats.lblteam2.caption(), "Rook Malhaven\n\rKaito Morisune");
  EXPECT_EQ(tag_stats.txtwon1.caption(), " 0");
  EXPECT_EQ(tag_stats.txtwon2.caption(), " 0");
  EXPECT_EQ(tag_stats.txtheat.caption(), " 0");
  tag_stats.cmdback.click();
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(FeudsTest, NotepadReturnsToTheFeuds) {
  frmFeuds& feuds = open_feuds();
  feuds.cmdnotepad.click();
  ASSERT_TRUE(forms::is_loaded<frmNotepad>());
  // The notepad records 6 as its opener while the feuds screen waits, disabled.
  EXPECT_EQ(notepad_opened_from, 6);
  EXPECT_FALSE(feuds.enabled());
  forms::instance<frmNotepad>().cmdback.click();
  EXPECT_TRUE(feuds.enabled());
}

// ---- Starting a feud ------------------------------------------------------------

TEST_F(FeudsTest, TheStartDialogOffersOnlyAvailableWorkersNotFeudingElsewhere) {
  // Ten workers, each meant to pass or fail one filter. Slot 2 holds Partner In Slot Two, In Slot
  // Two, Main Eventer and Injured.
  workers_ = {fighter(1, "In Slot Two"),   fighter(2, "Injured"),    fighter(3, "Developing", 7),
              fighter(4, "Manager", 50),   fighter(5, "Announcer", 25), fighter(6, "Jobber", 6),
              fighter(7, "Elsewhere"),     fighter(8, "Suspended"),  fighter(9, "Main Eventer", 1),
              fighter(10, "Partner In Slot Two")};
  workers_[1].status = "Inj";
  workers_[6].employer = {abc, 0, 0};
  workers_[7].status = "Sus";
  slots_[1] = tag(10, 1, 9, 2);
  // The files are written directly, because the wizard is loaded here without the feuds screen.
  write_file("promos.dat", promotions_);
  write_file("wrestler.dat", workers_);
  write_file("feudinfo.dat", slots_);
  // The dialog on a slot leaves that slot's own workers in the lists.
  frmFeudStart::feudnum = 2;
  frmFeudStart& start = forms::load<frmFeudStart>();
  EXPECT_EQ(start.caption(), "Tarnvale : Feud Wizard");
  // Offered from slot 2 are its own three available workers plus Announcer (position 25) and
  // Jobber (position 6). Injured and Suspended are dropped by status, Elsewhere by employer, and
  // Developing (position 7) and Manager (position 50) are dropped as well.
  const std::vector<std::string> all = {"In Slot Two", "Announcer", "Jobber", "Main Eventer",
                                        "Partner In Slot Two"};
  for (const forms::ListBox* list : {&start.lstwres1, &start.lstwres2, &start.lstwres3, &start.lstwres4})
    EXPECT_EQ(entries(*list), all);
  start.cmdback.click();

  // From another slot, slot 2's workers are not offered.
  forms::unload_all();
  // start_dialog writes the files again through open_feuds; Injured stays out either way.
  frmFeudStart& other = start_dialog(0);
  for (const forms::ListBox* list : {&other.lstwres1, &other.lstwres2, &other.lstwres3, &other.lstwres4})
    EXPECT_EQ(entries(*list), (std::vector<std::string>{"Announcer", "Jobber"}));
  // Defaults: singles checked, the first worker selected in lists one and two, the tag lists
  // disabled, and the feuds screen disabled behind the wizard.
  EXPECT_EQ(other.chksingles.value(), 1);
  EXPECT_EQ(other.lstwres1.list_index(), 0);
  EXPECT_EQ(other.lstwres2.list_index(), 0);
  EXPECT_FALSE(other.lstwres3.enabled());
  EXPECT_FALSE(other.lstwres4.enabled());
  EXPECT_FALSE(forms::instance<frmFeuds>().enabled());
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(FeudsTest, NoEligibleWorkerLeavesOnlyBack) {
  // With the fixture's empty roster, only Back stays usable.
  frmFeudStart& start = start_dialog();
  EXPECT_FALSE(start.cmdstart.enabled());
  EXPECT_FALSE(start.cmdroster.enabled());
  EXPECT_TRUE(start.cmdback.enabled());
  start.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmFeudStart>());
  EXPECT_TRUE(forms::instance<frmFeuds>().enabled());
}

TEST_F(FeudsTest, ASinglesFeudIsStoredWithItsHeatAndTodaysDate) {
  workers_ = {fighter(1, "Dax Thornwell", 1, 80), fighter(2, "Ilsa Marrow", 1, 60)};
  // Ilsa gets disposition H, F, F and the player in her first employer field. Index 2 is slot 3.
  workers_[1].disposition = {"H", "F", "F"};
  workers_[1].employer = {player, 0, 0};
  frmFeudStart& start = start_dialog(2);
  pick(start.lstwres2, "Ilsa Marrow");
  dialogs_.answer_next(Answer::yes);
  start.cmdstart.click();
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].text, "Are you sure you wish to start a feud between Dax Thornwell and Ilsa Marrow?");
  EXPECT_EQ(dialogs_.shown()[0].title, "Start?");
  EXPECT_EQ(dialogs_.shown()[0].buttons, forms::Buttons::yes_no);

  FeudRecord expected = FeudRecord::blank();
  // A singles feud is stored with singles set to -1, while tag() stores 0.
  expected.singles = -1;
  expected.wres1 = 1;
  expected.wres2 = 2;
  expected.heat = 60;  // 60, gap 20 -> 50, face against heel -> 55, same position -> 60
  // The start date comes from the game date set in SetUp.
  expected.start_date = game_date;
  EXPECT_EQ(stored_slots()[2], expected);
  EXPECT_FALSE(forms::is_loaded<frmFeudStart>());
  frmFeuds& feuds = forms::instance<frmFeuds>();
  EXPECT_TRUE(feuds.enabled());
  EXPECT_EQ(feuds.lblfeud[2].caption(), "Dax Thornwell vs Ilsa Marrow");
  EXPECT_EQ(feuds.txtheat[2].caption(), " 60");
  // Once the slot is filled, its start button turns into Ask Maelis.
  EXPECT_EQ(feuds.cmdstart[2].caption(), "Ask Maelis");
  EXPECT_EQ(opened_from, 0);
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(FeudsTest, ATagFeudIsStoredWithBothTeams) {
  // The teams are A\B (over 60 and 51) and C\D (over 50 and 41), all at position 2; C and D are
  // heel in all three disposition fields.
  workers_ = {fighter(1, "A", 2, 60), fighter(2, "B", 2, 51), fighter(3, "C", 2, 50), fighter(4, "D", 2, 41)};
  for (int k : {2, 3}) workers_[k].disposition = {"H", "H", "H"};
  frmFeudStart& start = tag_dialog(5);
  EXPECT_TRUE(start.lstwres3.enabled());
  EXPECT_TRUE(start.lstwres4.enabled());
  dialogs_.answer_next(Answer::yes);
  start.cmdstart.click();
  EXPECT_EQ(dialogs_.shown()[0].text, "Are you sure you wish to start a feud between A\\B and C\\D?");
  const FeudRecord stored = stored_slots()[5];
  EXPECT_EQ(stored.singles, 0);
  EXPECT_EQ(stored.wres1, 1);
  EXPECT_EQ(stored.wres2, 2);
  EXPECT_EQ(stored.wres3, 3);
  EXPECT_EQ(stored.wres4, 4);
  EXPECT_EQ(stored.heat, 50);  // the weaker team's 45, face against heel teams level on the card
  EXPECT_EQ(forms::instance<frmFeuds>().lblfeud[5].caption(), "A \\ B vs C \\ D");
}

TEST_F(FeudsTest, TheSameWorkerTwiceIsRefusedAfterTheQuestion) {
  workers_ = {fighter(1, "A"), fighter(2, "B"), fighter(3, "C"), fighter(4, "D")};
  // After the switch to tag, all four lists sit on A, so the first try pairs A with itself
  // everywhere.
  frmFeudStart& start = start_dialog();
  start.chksingles.click();
  EXPECT_EQ(start.lstwres3.list_index(), 0);
  EXPECT_EQ(start.lstwres4.list_index(), 0);
  dialogs_.answer_next(Answer::yes).answer_next(Answer::ok);
  // The confirmation comes first; the duplicate check runs after the Yes and leaves the wizard
  // open.
  start.cmdstart.click();
  ASSERT_EQ(dialogs_.shown().size(), 2u);
  EXPECT_EQ(dialogs_.shown()[1].text, "Wrestlers cannot feud with themselves!");
  EXPECT_EQ(dialogs_.shown()[1].title, "Error!");
  EXPECT_TRUE(forms::is_loaded<frmFeudStart>());

  // Every pair of the four is tested.
  pick(start.lstwres2, "B");
  pick(start.lstwres3, "C");
  // Here only lists two and four repeat B, so a check of neighbouring lists alone would miss it.
  pick(start.lstwres4, "B");
  dialogs_.answer_next(Answer::yes).answer_next(Answer::ok);
  start.cmdstart.click();
  EXPECT_EQ(dialogs_.shown().back().text, "Wrestlers cannot feud with themselves!");

  // Declining the question stores nothing either.
  pick(start.lstwres4, "D");
  dialogs_.answer_next(Answer::no);
  start.cmdstart.click();
  EXPECT_TRUE(forms::is_loaded<frmFeudStart>());
  EXPECT_EQ(stored_slots(), slots_);
}

// opened_from is 3 while the roster is up and returns to 0 once the wizard closes.
TEST_F(FeudsTest, ViewRosterLeavesTheOpenerToBePutBack) {
  workers_ = {fighter(1, "A"), fighter(2, "B")};
  frmFeudStart& start = start_dialog();
  start.cmdroster.click();
  EXPECT_EQ(opened_from, 3);
  // The quick roster opens over the dialog, which waits for its Back.
  ASSERT_TRUE(forms::is_loaded<frmAltRoster>());
  EXPECT_FALSE(start.enabled());
  forms::instance<frmAltRoster>().cmdback.click();
  EXPECT_TRUE(start.enabled());
  start.cmdback.click();
  EXPECT_EQ(opened_from, 0);
  EXPECT_EQ(stored_slots(), slots_);
}

// ---- Refusals -------------------------------------------------------------------

TEST_F(FeudsTest, APopularWorkerRefusesAndInsistingCostsHimMoraleAndOpinion) {
  // Brakka (over 71) refuses Dax (over 50) at the same position; the rejection names the one
  // refusing and offers to go on.
  workers_ = {fighter(1, "Dax Thornwell", 3, 50), fighter(2, "Brakka Voss", 3, 71)};
  frmFeudStart& start = start_dialog();
  pick(start.lstwres2, "Brakka Voss");

  // No: nothing stored, nothing paid.
  dialogs_.answer_next(Answer::no);
  start.cmdstart.click();
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].text,
            "Brakka Voss: 'I am not willing to do this feud, Dax Thornwell is not in my league.'\n\rContinue anyway?");
  EXPECT_EQ(dialogs_.shown()[0].title, "Rejection!");
  EXPECT_EQ(dialogs_.shown()[0].icon, forms::Icon::exclamation);
  EXPECT_EQ(dialogs_.shown()[0].buttons, forms::Buttons::yes_no);
  EXPECT_EQ(stored_workers(), workers_);

  // Yes, then No to the question: the price stays paid.
  const uint32_t seed = seed_giving({{20, 13}});
  seed_random(seed);
  dialogs_.answer_next(Answer::yes).answer_next(Answer::no);
  start.cmdstart.click();
  EXPECT_TRUE(drawn_since(seed, 1));
  const std::vector<WrestlerRecord> after = stored_workers();
  EXPECT_EQ(after[0], workers_[0]);
  // Insisting costs Brakka 25 morale (60 to 35) and 13 opinion (50 to 37); Dax is untouched.
  EXPECT_EQ(after[1].morale, 35);
  EXPECT_EQ(after[1].player_opinion, 37);
  // The second No declines the start question, so nothing is stored, but the price already paid is
  // not refunded.
  EXPECT_EQ(stored_slots(), slots_);
  EXPECT_TRUE(forms::is_loaded<frmFeudStart>());
}

TEST_F(FeudsTest, CreativeControlRefusesForGood) {
  // Dax (over 90, creative control -1) refuses Brakka (over 20). Even after Yes, a critical
  // message blocks the feud and nobody pays anything.
  workers_ = {fighter(1, "Dax Thornwell", 3, 90), fighter(2, "Brakka Voss", 3, 20)};
  workers_[0].creative_control = -1;
  frmFeudStart& start = start_dialog();
  pick(start.lstwres2, "Brakka Voss");
  dialogs_.answer_next(Answer::yes).answer_next(Answer::ok);
  start.cmdstart.click();
  ASSERT_EQ(dialogs_.shown().size(), 2u);
  EXPECT_EQ(dialogs_.shown()[0].text,
            "Dax Thornwell: 'I am not willing to do this feud, Brakka Voss is not in my league.'\n\rContinue anyway?");
  EXPECT_EQ(dialogs_.shown()[1].text, "Dax Thornwell has creative control, and refuses.");
  EXPECT_EQ(dialogs_.shown()[1].title, "Creative Control");
  EXPECT_EQ(dialogs_.shown()[1].icon, forms::Icon::critical);
  EXPECT_EQ(stored_workers(), workers_);
  EXPECT_EQ(stored_slots(), slots_);
}

// Whether B still refuses A depends on the first relation found between the two of them, stored in
// either order.
TEST_F(FeudsTest, ACloseRelationshipInEitherOrderSoftensTheRefusal) {
  workers_ = {fighter(1, "A", 3, 50), fighter(2, "B", 3, 71), fighter(3, "C", 3, 50)};
  struct Case {
    std::vector<RelationshipRecord> relations;
    bool refuses;
  };
  const std::vector<Case> cases = {
      {{relation(2, 1, relationship_kind::blood_relative)}, false},
      {{relation(1, 2, relationship_kind::love)}, false},
      {{relation(2, 1, relationship_kind::loyalty)}, false},
      {{relation(1, 2, relationship_kind::friendship)}, false},
      {{relation(1, 2, relationship_kind::hate)}, true},
      {{relation(2, 3, relationship_kind::blood_relative)}, true},  // a third worker's tie counts for nothing
      {{relation(1, 2, relationship_kind::dislike), relation(2, 1, relationship_kind::love)}, true},  // first counts
  };
  for (const Case& c : cases) {
    // open_feuds writes relations_ to disk, so each case's ties are saved before the wizard opens.
    relations_ = c.relations;
    frmFeudStart& start = start_dialog();
    pick(start.lstwres2, "B");
    // The No ends the case after the first dialog, whose title tells a refusal ("Rejection!") from
    // none ("Start?").
    dialogs_.answer_next(Answer::no);
    start.cmdstart.click();
    ASSERT_FALSE(dialogs_.shown().empty());
    EXPECT_EQ(dialogs_.shown().back().title, c.refuses ? "Rejection!" : "Start?") << c.relations[0].kind;
    // Unloading lets the next case's start_dialog open a fresh screen.
    forms::unload_all();
  }
}

TEST_F(FeudsTest, ATeamRefusesThroughItsMorePopularMember) {
  // C and D (over 60) face A and B (over 40). C speaks for the team, and the text uses "we" and
  // "our".
  workers_ = {fighter(1, "A", 3, 40), fighter(2, "B", 3, 40), fighter(3, "C", 3, 60), fighter(4, "D", 3, 60)};
  workers_[2].morale = 10;
  frmFeudStart& start = tag_dialog();
  // The two Yes answers insist and then start.
  dialogs_.answer_next(Answer::yes).answer_next(Answer::yes);
  start.cmdstart.click();
  EXPECT_EQ(dialogs_.shown()[0].text,
            "C: 'We are not willing to do this feud, our opponents are not in our league.'\n\rContinue anyway?");
  const std::vector<WrestlerRecord> after = stored_workers();
  EXPECT_EQ(after[0], workers_[0]);
  EXPECT_EQ(after[1], workers_[1]);
  // C's morale of 10 minus 25 stops at 0, and D loses 25, from 60 to 35; A and B pay nothing.
  EXPECT_EQ(after[2].morale, 0);
  EXPECT_EQ(after[3].morale, 35);
  // Opinion is not seeded here, so only its range is checked: both fall from 50 to somewhere
  // between 30 and 49.
  for (int k : {2, 3}) {
    EXPECT_GE(after[k].player_opinion, 30);
    EXPECT_LE(after[k].player_opinion, 49);
  }
  // After insisting, the feud is stored with C on side two.
  EXPECT_EQ(stored_slots()[0].wres3, 3);
}

TEST_F(FeudsTest, OneMemberWithCreativeControlKeepsTheTeamOut) {
  workers_ = {fighter(1, "A", 3, 40), fighter(2, "B", 3, 40), fighter(3, "C", 3, 60), fighter(4, "D", 3, 60)};
  // Creative control for D alone blocks the whole team with the plural message, and nothing is
  // paid.
  workers_[3].creative_control = -1;
  frmFeudStart& start = tag_dialog();
  dialogs_.answer_next(Answer::yes).answer_next(Answer::ok);
  start.cmdstart.click();
  ASSERT_EQ(dialogs_.shown().size(), 2u);
  EXPECT_EQ(dialogs_.shown()[1].text, "They have creative control, and refuse.");
  EXPECT_EQ(stored_workers(), workers_);
  EXPECT_EQ(stored_slots(), slots_);
}

}  // namespace test_feuds
