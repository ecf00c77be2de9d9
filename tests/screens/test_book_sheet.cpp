// The booking sheet: opening from either card, the split filter, the first
// three step dialogs, the (section, finished) steps with Back, and Complete
// and Exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "booking/frmBookMatchStyle.h"
#include "booking/frmBookSheet.h"
#include "booking/frmBookStyle.h"
#include "booking/frmBookType.h"
#include "booking/frmBooking.h"
#include "booking/frmPPVBooking.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "games/frmNotepad.h"
#include "mainscreen/day_advance.h"
#include "mainscreen/frmMainScreen.h"
#include "tests/support/card_fixture.h"
#include "tests/support/quiet_day_steps.h"


namespace test_book_sheet {
using namespace core;

namespace {

constexpr int16_t player_fed = 6;
const Date wednesday = make_date(2003, 3, 12);

// Builds a card worker and overwrites its first split slot as 10-wide fixed text; the default
// "None" gives a worker with no split, which the filter cases below reject under any named split.
WrestlerRecord worker(int16_t id, const std::string& split = "None", int16_t employer = player_fed) {
  WrestlerRecord w = card_worker(id, employer);
  w.split[0] = fixed_text(split, 10);
  return w;
}

// A 1 vs 1 match booked through every step: worker 1 beats worker 2, with
// the aftermath given.
SegmentRecord singles_match(int16_t aftermath) {
  // Each field matches one wizard step, from layout and type through the result, finish, run-ins,
  // aftermath, attackers and purpose. The Back test relies on this, stepping back one field group
  // at a time.
  SegmentRecord s = SegmentRecord::blank();
  s.segment_type = segment_kind::match;
  s.style = 1;
  s.match_type = 1;
  s.participants[0] = 1;
  s.participants[1] = 2;
  s.winner_id = 1;
  s.loser_ids[0] = 2;
  s.finish = 1;
  s.run_in1 = 3;
  s.run_in2 = 4;
  s.aftermath = aftermath;
  s.attacker1 = 3;
  s.attacker2 = 4;
  s.purpose = 2;
  return s;
}

// Each test starts from a game for promotion 6 with splits North and South, one stored TV show,
// four workers and the main screen loaded. TearDown unloads every form and resets globals so that
// match_rec, ppv_card and match_pos do not carry into the next test.
class BookSheetTest : public CardTest {
 protected:
  void SetUp() override {
    make_card_slot();
    restore_day_steps();
    // A fixed seed keeps any random choice made while the forms load the same in every run.
    seed_random(5);
    new_game_info(player_fed, wednesday).difficulty = 2;
    ASSERT_TRUE(store_game_info());
    // The two "None" slots are skipped when the sheet fills its split list, which holds only All,
    // North and South. Risk 50 keeps Cage Siege out of the match type list.
    store_fed({"North", "None", "South", "None"}, 50, promotion_size::national);
    store_show();
    // Worker 4 carries the North split but works for promotion 2, so the North filter must reject
    // it on the employer alone.
    ASSERT_TRUE(rewrite_file(wres_stem, std::vector<WrestlerRecord>{worker(1, "North"), worker(2, "South"),
                                                                       worker(3), worker(4, "North", 2)}));
    quiet_day_steps();
    forms::load<frmMainScreen>();
  }
  void TearDown() override {
    forms::unload_all();
    restore_day_steps();
    reset_globals();
  }

  // Tests may call this again after SetUp to replace the stored promotion, as long as they do so
  // before the sheet opens and reads the splits.
  void store_fed(const std::vector<std::string>& splits, int16_t risk, int16_t size) {
    PromotionRecord p = card_promotion(player_fed, size, splits);
    p.initials = fixed_text("GRV", 6);
    p.risk = risk;
    store_with_rival(p);
  }

  void store_show() {
    TvShowRecord mine = tv_show("Midweek Mayhem", player_fed, "Wednesday");
    mine.slot = "P";
    ASSERT_TRUE(rewrite_file(tv_stem, std::vector<TvShowRecord>{mine}));
  }

  // What a card's Book does for a free slot.
  static frmBookSheet& book_slot(bool event_card, int16_t slot) {
    ppv_card = to_flag(event_card);
    match_pos = slot;
    return forms::load<frmBookSheet>();
  }

  // The TV card with a split chosen, then the sheet for one of its slots.
  static frmBookSheet& open_sheet(int16_t slot, const std::string& split = "All") {
    forms::load<frmBooking>().cmbsplit.set_text(split);
    return book_slot(false, slot);
  }

  // Puts the sheet in a state as the step dialogs would have left it.
  static void at_step(frmBookSheet& sheet, const SegmentRecord& rec, int16_t section, bool finished) {
    match_rec = rec;
    sheet.section = section;
    sheet.finished = finished;
    sheet.set_up_screen();
  }

  // Row buttons that take clicks, as "book 3" / "back 4".
  static std::vector<std::string> live_buttons(frmBookSheet& sheet) {
    std::vector<std::string> out;
    for (int row = 0; row < 10; ++row) {
      if (sheet.cmdbook[row].takes_clicks()) out.push_back("book " + std::to_string(row));
      if (sheet.cmdback[row].takes_clicks()) out.push_back("back " + std::to_string(row));
    }
    return out;
  }

};

// ---- Opening ----------------------------------------------------------------------------

TEST_F(BookSheetTest, OpensOnTheFirstStepWithTheCardsSplitAndAFreshSegment) {
  frmBooking& card = forms::load<frmBooking>();
  card.cmbsplit.set_text("South");
  // What an earlier booking left in the buffer.
  match_rec = singles_match(5);
  match_rec.rating = 77;
  frmBookSheet& sheet = book_slot(false, 4);

  EXPECT_FALSE(card.visible());
  EXPECT_TRUE(sheet.visible());
  EXPECT_EQ(sheet.caption(), "Tarnvale : Booking Wizard");
  ASSERT_EQ(sheet.cmbsplit.list_count(), 3);
  EXPECT_EQ(sheet.cmbsplit.list(0), "All");
  EXPECT_EQ(sheet.cmbsplit.list(1), "North");
  EXPECT_EQ(sheet.cmbsplit.list(2), "South");
  EXPECT_EQ(sheet.cmbsplit.text(), "South");
  EXPECT_TRUE(sheet.cmbsplit.enabled());

  // The sheet blanks every field of the buffer except the rating, so the expected record is blank
  // with 77 copied in.
  SegmentRecord fresh = SegmentRecord::blank();
  fresh.rating = 77;
  EXPECT_EQ(match_rec, fresh);
  EXPECT_EQ(sheet.section, 0);
  EXPECT_FALSE(sheet.finished);

  for (int row = 0; row < 10; ++row) {
    // Step captions are 1-based with a leading space: row 0 reads " 1" and row 9 reads " 10".
    EXPECT_EQ(sheet.txtstep[row].caption(), " " + std::to_string(row + 1));
    EXPECT_EQ(sheet.txtdesc[row].visible(), row == 0) << row;
    EXPECT_EQ(sheet.cmdbook[row].visible(), row == 0) << row;
  }
  EXPECT_EQ(sheet.txtdesc[0].caption(), "Select Segment Type");
  EXPECT_EQ(live_buttons(sheet), std::vector<std::string>{"book 0"});
  EXPECT_FALSE(sheet.cmdcomplete.enabled());
}

TEST_F(BookSheetTest, APromotionWithoutSplitsOffersOnlyAllAndLocksTheList) {
  // Replaces SetUp's promotion with one whose split slots are all "None", so only All is left.
  store_fed({"None", "None", "None", "None"}, 50, promotion_size::national);
  frmBookSheet& sheet = open_sheet(1);
  ASSERT_EQ(sheet.cmbsplit.list_count(), 1);
  EXPECT_EQ(sheet.cmbsplit.text(), "All");
  EXPECT_FALSE(sheet.cmbsplit.enabled());
}

TEST_F(BookSheetTest, TheEventCardOpensTheSheetWithItsOwnSplitAndGetsTheSegmentBack) {
  // Loading the event card raises one box, which gets this OK answer.
  dialogs_.answer_next(forms::Answer::ok);  // no full commentary team
  frmBooking& tv = forms::load<frmBooking>();
  tv.cmbsplit.set_text("North");
  frmPPVBooking& event = forms::load<frmPPVBooking>();
  event.cmbsplit.set_text("South");
  // The TV card is hidden here so that the checks after Complete show the sheet brings back only
  // the card that opened it, which is the event card.
  tv.hide();
  frmBookSheet& sheet = book_slot(true, 3);
  EXPECT_EQ(sheet.cmbsplit.text(), "South");
  EXPECT_FALSE(event.visible());

  SegmentRecord interview = SegmentRecord::blank();
  interview.segment_type = segment_kind::interview;
  interview.style = 1;
  interview.participants[0] = 1;
  interview.purpose = 5;
  // A finished interview at section 5 turns Complete on without any dialog being run.
  at_step(sheet, interview, 5, true);
  sheet.cmdcomplete.click();

  EXPECT_FALSE(forms::is_loaded<frmBookSheet>());
  EXPECT_TRUE(event.visible());
  EXPECT_FALSE(tv.visible());
  // Slot 3 lands at card_file() index 2, and the event card's Book at index 2 now reads Remove.
  EXPECT_EQ(event.cmdbook[2].caption(), "Remove");
  EXPECT_EQ(card_file().at(2), interview);
}

// ---- The split filter -------------------------------------------------------------------

TEST_F(BookSheetTest, CorrectRosterPassesEveryoneOnAllAndOnlyTheSplitsWorkersOtherwise) {
  struct Case {
    std::string choice;
    int16_t id;
    bool passes;
  };
  const std::vector<Case> cases{
      {"All", 1, true},    {"All", 3, true},     {"All", 4, true},
      {"North", 1, true},  {"North", 2, false},  {"South", 2, true},
      {"North", 3, false},  // a slot with no split
      {"North", 4, false},  // North, but for another promotion
  };
  // The sheet's split list is changed for each case, and the sheet then judges one worker against
  // it.
  frmBookSheet& sheet = open_sheet(1);
  for (const Case& c : cases) {
    sheet.cmbsplit.set_text(c.choice);
    ASSERT_TRUE(open_file(wres_stem));
    // correct_roster takes no arguments, so it judges the worker that find_record has just
    // located; the file is opened and closed around each lookup.
    ASSERT_TRUE(find_record<WrestlerRecord>(wres_stem, [&](const WrestlerRecord& w) { return w.id == c.id; }));
    close_file(wres_stem);
    EXPECT_EQ(sheet.correct_roster(), c.passes) << c.choice << " worker " << c.id;
  }
}

// ---- The first three steps -----------------------------------------------------------------

TEST_F(BookSheetTest, TheKindDialogMovesTheSheetOnOnDoneAndLeavesItOnBack) {
  frmBookSheet& sheet = open_sheet(2);
  sheet.cmdbook[0].click();
  frmBookStyle& kind = forms::instance<frmBookStyle>();
  // While a step dialog is open the sheet is disabled. Back re-enables it without changing the
  // section or the segment.
  EXPECT_FALSE(sheet.enabled());
  EXPECT_EQ(kind.cmbstyle.text(), "Match");
  kind.cmdback.click();
  EXPECT_TRUE(sheet.enabled());
  EXPECT_EQ(sheet.section, 0);
  EXPECT_EQ(match_rec.segment_type, 0);

  sheet.cmdbook[0].click();
  forms::instance<frmBookStyle>().cmbstyle.set_text("Interview");
  forms::instance<frmBookStyle>().cmddone.click();
  EXPECT_FALSE(forms::is_loaded<frmBookStyle>());
  EXPECT_TRUE(sheet.enabled());
  EXPECT_EQ(match_rec.segment_type, segment_kind::interview);
  EXPECT_EQ(sheet.section, 1);
  EXPECT_EQ(sheet.txtdesc[0].caption(), "Segment Type = Interview");
  EXPECT_EQ(sheet.txtdesc[1].caption(), "Select Interview Style");
  EXPECT_EQ(live_buttons(sheet), (std::vector<std::string>{"book 1", "back 1"}));
}

TEST_F(BookSheetTest, LayoutAndTypeDialogsStoreTheCodesOfTheChosenTexts) {
  frmBookSheet& sheet = open_sheet(1);
  sheet.cmdbook[0].click();
  forms::instance<frmBookStyle>().cmddone.click();
  sheet.cmdbook[1].click();
  frmBookType& layout = forms::instance<frmBookType>();
  // The code stored is not the list position: entry 8, "5 vs 5", is saved as style 11.
  EXPECT_EQ(layout.cmbstyle.list(8), "5 vs 5");
  layout.cmbstyle.set_list_index(8);
  layout.cmddone.click();
  EXPECT_EQ(match_rec.style, 11);
  EXPECT_EQ(sheet.section, 2);

  sheet.cmdbook[2].click();
  frmBookMatchStyle& type = forms::instance<frmBookMatchStyle>();
  // Risk 50: Cage Siege is not offered yet.
  ASSERT_EQ(type.cmbstyle.list_count(), 2);
  EXPECT_EQ(type.cmbstyle.text(), "Tag");
  type.cmbstyle.set_text("Survivor");
  type.cmddone.click();
  EXPECT_EQ(match_rec.match_type, 3);
  EXPECT_EQ(sheet.section, 3);
  EXPECT_EQ(sheet.txtdesc[3].caption(), "Select Participants");
}

TEST_F(BookSheetTest, ADialogClosedWithoutDoneOrBackGivesTheSheetBack) {
  frmBookSheet& sheet = open_sheet(1);
  sheet.cmdbook[0].click();
  EXPECT_FALSE(sheet.enabled());
  // Unloading the dialog, rather than clicking Done or Back, still re-enables the sheet and leaves
  // the section at 0.
  forms::unload<frmBookStyle>();
  EXPECT_TRUE(sheet.enabled());
  EXPECT_EQ(sheet.section, 0);
}

// A dialog reports only to the sheet that opened it, and never to one that
// has gone: closing it afterwards must not reach a destroyed sheet, nor
// bring up a sheet of its own.
TEST_F(BookSheetTest, ADialogOutlivingItsSheetOrOpenedAloneReportsToNobody) {
  open_sheet(1).cmdbook[0].click();
  frmBookStyle& kind = forms::instance<frmBookStyle>();
  ASSERT_NE(kind.sheet(), nullptr);
  forms::unload<frmBookSheet>();
  // Unloading the sheet clears the dialog's link to it, so the later Back has nothing to report
  // to.
  EXPECT_EQ(kind.sheet(), nullptr);
  kind.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmBookStyle>());

  frmBookType& alone = forms::load<frmBookType>();
  EXPECT_EQ(alone.sheet(), nullptr);
  alone.cmddone.click();
  EXPECT_FALSE(forms::is_loaded<frmBookType>());
  EXPECT_FALSE(forms::is_loaded<frmBookSheet>());
}

TEST_F(BookSheetTest, AStepTheSegmentDoesNotHaveDoesNothing) {
  frmBookSheet& sheet = open_sheet(1);
  SegmentRecord rec = SegmentRecord::blank();
  rec.segment_type = segment_kind::match;
  // A 2 vs 2 vs 2 layout with six workers, winner 1 and loser 4. Row 6's Book must neither open a
  // form nor change the section or the buffer.
  rec.style = 4;  // a 2 vs 2 vs 2 match ends with its result
  rec.match_type = 1;
  for (int16_t k = 1; k <= 6; ++k) rec.participants[static_cast<std::size_t>(k - 1)] = k;
  rec.winner_id = 1;
  rec.loser_ids[0] = 4;
  at_step(sheet, rec, 6, false);
  const std::size_t forms_before = forms::visible_forms().size();
  sheet.cmdbook[6].click();
  EXPECT_EQ(forms::visible_forms().size(), forms_before);
  EXPECT_TRUE(sheet.enabled());
  EXPECT_EQ(sheet.section, 6);
  EXPECT_EQ(match_rec, rec);
}

// ---- Back ------------------------------------------------------------------------------

TEST_F(BookSheetTest, BackFromAFinishedMatchUndoesOneStepAtATime) {
  frmBookSheet& sheet = open_sheet(1);
  at_step(sheet, singles_match(5), 9, true);
  EXPECT_TRUE(sheet.cmdcomplete.enabled());
  // At section 9 with finished set, only the Back on row 8 takes clicks, and Complete is enabled.
  EXPECT_EQ(live_buttons(sheet), std::vector<std::string>{"back 8"});

  sheet.cmdback[8].click();
  EXPECT_EQ(sheet.section, 8);
  EXPECT_FALSE(sheet.finished);
  EXPECT_FALSE(sheet.cmdcomplete.enabled());
  SegmentRecord expected = singles_match(5);
  // The first Back clears only the purpose and returns to section 8 with finished unset.
  expected.purpose = 0;
  EXPECT_EQ(match_rec, expected);
  EXPECT_EQ(sheet.txtdesc[8].caption(), "Select Purpose");
  EXPECT_EQ(live_buttons(sheet), (std::vector<std::string>{"book 8", "back 8"}));

  // Aftermath 5 brought its own run-in: both run-ins, the attackers and the aftermath go.
  sheet.cmdback[8].click();
  expected.run_in1 = 0;
  expected.run_in2 = 0;
  expected.attacker1 = 0;
  expected.attacker2 = 0;
  expected.aftermath = 0;
  EXPECT_EQ(sheet.section, 7);
  EXPECT_EQ(match_rec, expected);
  EXPECT_FALSE(sheet.txtdesc[8].visible());
  EXPECT_EQ(sheet.txtdesc[8].caption(), "???");
}

TEST_F(BookSheetTest, BackToTheFirstStepClearsTheKindAndThePurposeOnly) {
  frmBookSheet& sheet = open_sheet(1);
  SegmentRecord rec = SegmentRecord::blank();
  rec.segment_type = segment_kind::match;
  rec.purpose = 4;
  // Back to step 0 must leave this participant alone even though the segment kind is cleared.
  rec.participants[0] = 9;  // not a field of the kind step
  at_step(sheet, rec, 1, false);
  sheet.cmdback[1].click();
  EXPECT_EQ(sheet.section, 0);
  EXPECT_EQ(match_rec.segment_type, 0);
  EXPECT_EQ(match_rec.purpose, 0);
  EXPECT_EQ(match_rec.participants[0], 9);
  EXPECT_EQ(sheet.txtdesc[0].caption(), "Select Segment Type");
  EXPECT_EQ(live_buttons(sheet), std::vector<std::string>{"book 0"});
}

TEST_F(BookSheetTest, BackOfAnInterviewUndoesOnlyTheInterviewsStep) {
  frmBookSheet& sheet = open_sheet(1);
  SegmentRecord rec = SegmentRecord::blank();
  rec.segment_type = segment_kind::interview;
  rec.style = 4;
  // An interview of style 4 with workers 1 to 5 in participant slots 0 to 4.
  for (int16_t k = 0; k < 5; ++k) rec.participants[static_cast<std::size_t>(k)] = static_cast<int16_t>(k + 1);
  at_step(sheet, rec, 4, false);
  sheet.cmdback[4].click();
  EXPECT_EQ(sheet.section, 3);
  SegmentRecord expected = rec;
  // Back from section 4 empties participant slots 3 and 4 and keeps the first three.
  expected.participants[3] = 0;
  expected.participants[4] = 0;
  EXPECT_EQ(match_rec, expected);
}

// ---- Complete and Exit -------------------------------------------------------------------

TEST_F(BookSheetTest, CompleteStoresTheWholeSegmentAtTheSlotAndRedrawsTheCard) {
  frmBookSheet& sheet = open_sheet(5);
  frmBooking& card = forms::instance<frmBooking>();
  SegmentRecord angle = SegmentRecord::blank();
  angle.segment_type = segment_kind::angle;
  angle.style = 12;
  angle.match_type = 9;
  angle.participants[0] = 1;
  // Complete writes the buffer's rating unchanged; it does not recompute it.
  angle.rating = 13;  // the show screen's, written as it is
  at_step(sheet, angle, 4, true);
  EXPECT_EQ(card.cmdbook[5].caption(), "Book");
  sheet.cmdcomplete.click();

  EXPECT_FALSE(forms::is_loaded<frmBookSheet>());
  EXPECT_TRUE(card.visible());
  EXPECT_EQ(card.cmdbook[5].caption(), "Remove");
  const std::vector<SegmentRecord> slots = card_file();
  // The card file holds 11 slots. Only index 4, for slot 5, may change, and every other slot must
  // stay blank.
  ASSERT_EQ(slots.size(), 11u);
  for (std::size_t k = 0; k < slots.size(); ++k) {
    EXPECT_EQ(slots[k], k == 4 ? angle : SegmentRecord::blank()) << "slot " << k + 1;
  }
}

TEST_F(BookSheetTest, ExitLeavesTheSlotAsItWasAndShowsTheCard) {
  frmBookSheet& sheet = open_sheet(2);
  frmBooking& card = forms::instance<frmBooking>();
  // Even a finished match is discarded: Exit writes nothing, so every slot stays blank.
  at_step(sheet, singles_match(1), 9, true);
  sheet.cmdexit.click();
  EXPECT_FALSE(forms::is_loaded<frmBookSheet>());
  EXPECT_TRUE(card.visible());
  for (const SegmentRecord& slot : card_file()) EXPECT_EQ(slot, SegmentRecord::blank());
}

TEST_F(BookSheetTest, TheNotepadHoldsTheSheetUntilItsBack) {
  frmBookSheet& sheet = open_sheet(1);
  sheet.cmdnotepad.click();
  // Opening the Notepad leaves this value in notepad_opened_from and disables the sheet until the
  // Notepad's Back is clicked.
  EXPECT_EQ(notepad_opened_from, 7);
  EXPECT_FALSE(sheet.enabled());
  forms::instance<frmNotepad>().cmdback.click();
  EXPECT_TRUE(sheet.enabled());
  EXPECT_EQ(sheet.section, 0);
}

}  // namespace
}  // namespace test_book_sheet
