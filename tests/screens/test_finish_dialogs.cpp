// The steps of a singles match after its result: the finishes, aftermaths
// and purposes offered for each result, finish and match type, the codes and
// run-ins Done stores, the refusals on both sides of their bounds, Back, and
// a whole match booked through the sheet to Complete.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "booking/finish_forms.h"
#include "booking/frmBookSheet.h"
#include "booking/frmBooking.h"
#include "booking/result_forms.h"
#include "booking/tag_after_forms.h"
#include "booking/team_finish_forms.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "tests/support/card_fixture.h"


namespace test_finish_dialogs {
using namespace core;

namespace {

// The promotion id the fixture plays as. SetUp stores it as player_fed_id, and make_available
// writes it into each worker's first employer slot, so every roster worker belongs to the player's
// promotion.
constexpr int16_t player_fed = 6;
// Gender codes for WrestlerRecord::gender. The creative-control box takes its pronoun from the
// loser's gender, giving "she" for woman in the cases below. The flag fields these tests set
// follow the same pattern, -1 for set and 0 for clear: high_spots, debuted, turn_prepared and
// creative_control.
constexpr int16_t man = -1, woman = 0;

// Alpha One and Bravo Two wrestle. Charlie Three and Delta Four may run in;
// Echo Five is touring Japan today, Foxtrot Six is a non-wrestler (he may run
// in), Golf Seven is on a development deal, Hotel Eight is injured.
// A face of the player's promotion, free to be booked, who has debuted.
void make_available(WrestlerRecord& w) {
  // Slot 0 of employer, position and disposition is the only slot these tests set or vary. The
  // other slots are left as lettered_workers made them.
  w.employer[0] = player_fed;
  w.position[0] = 3;
  w.disposition[0] = "F";
  // fixed_text builds the three-character status field. The roster's injured worker differs from
  // the others only by having "Inj" here instead.
  w.status = fixed_text("Nor", 3);
  w.gender = man;
  // Over 50 and attitude 100 are the baseline the refusal cases measure against. For example, a
  // loser raised to 56 over a winner left at 50 refuses a clean loss at attitude 39, while 55 does
  // not.
  w.over = 50;
  w.attitude = 100;
  // high_spots -1 lets either singles worker take a sick bump unless a case clears it. debuted -1
  // keeps "Debut" purposes off the lists until a case sets it to 0.
  w.high_spots = -1;
  w.debuted = -1;
}

// Builds workers 1 to 8 on the common baseline, then gives four of them an override. Vector index
// k holds worker k+1, which is the order worker() and the appends in the subclasses depend on.
std::vector<WrestlerRecord> roster() {
  std::vector<WrestlerRecord> workers = lettered_workers(8);
  for (WrestlerRecord& w : workers) make_available(w);
  // Index 4 is worker 5. With this field set he appears on none of the run-in lists checked below,
  // draws included.
  workers[4].japan = "AJ";  // Asahi Junction tours all March
  // Indexes 5 and 6 are workers 6 and 7, and only their slot-0 position changes. The run-in lists
  // still include worker 6 but never worker 7.
  workers[5].position[0] = 25;
  workers[6].position[0] = 7;
  // Only worker 8's status changes. He appears on no run-in list, yet the 5 vs 5 layouts still
  // book him as a participant.
  workers[7].status = fixed_text("Inj", 3);
  return workers;
}

// Reads every entry of a list control in display order. Expectations built on it compare the whole
// list, order included, not just membership.
std::vector<std::string> entries_of(forms::ComboBox& box) {
  std::vector<std::string> out;
  for (int k = 0; k < box.list_count(); ++k) out.push_back(box.list(k));
  return out;
}

// The codes behind the entries, in the same order as the list. Tests rely on that alignment when
// they find an entry's code from its index.
std::vector<int16_t> codes_of(const CodeStep& step) {
  std::vector<int16_t> out;
  for (const CodeEntry& e : step.offered()) out.push_back(e.code);
  return out;
}

// One shown message box. The defaulted == compares text, title, icon and buttons, so an
// expectation fails if any of the four differ.
struct Box {
  std::string text;
  std::string title;
  forms::Icon icon;
  forms::Buttons buttons;
  bool operator==(const Box&) const = default;
};
// Lets gtest print a Box in a failure message. Only the text and title are printed, so two boxes
// that differ by icon or buttons print alike.
std::ostream& operator<<(std::ostream& out, const Box& b) { return out << '"' << b.text << "\" (" << b.title << ')'; }
// Each helper fixes the title, icon and buttons for one kind of box, so a case only states the
// text. Refusals are critical with OK, errors have no icon and OK, and questions offer Yes and No.
Box refusal(const std::string& text) { return {text, "Refusal!", forms::Icon::critical, forms::Buttons::ok}; }
Box error(const std::string& text) { return {text, "Error!", forms::Icon::none, forms::Buttons::ok}; }
Box question(const std::string& text) { return {text, "Continue?", forms::Icon::none, forms::Buttons::yes_no}; }
// The box the refusal cases expect after a refusal when the objecting worker holds creative
// control. It replaces the question, so no answer can book the entry.
Box creative(const std::string& pronoun) {
  return {"Because " + pronoun + " has creative control, you cannot challenge this.", "Creative Control",
          forms::Icon::exclamation, forms::Buttons::ok};
}

// The default singles run-in list: the free workers outside the match (ids 3, 4 and 6), then
// "None". Workers 5, 7 and 8 are kept off by the roster's overrides.
const std::vector<std::string> run_ins{"Charlie Three", "Delta Four", "Foxtrot Six", "None"};

class FinishTest : public CardTest {
 protected:
  // Each test starts with game info, the player's national promotion with a rival, the
  // eight-worker roster and eight empty feuds written to file.
  void SetUp() override {
    make_card_slot();
    player_fed_id = player_fed;
    game_date = make_date(2003, 3, 12);
    new_game_info(player_fed, game_date);
    // The store is asserted, so a failed write stops the test inside SetUp, before any worker or
    // feud file is written.
    ASSERT_TRUE(store_game_info());
    store_with_rival(card_promotion(player_fed, promotion_size::national));
    // workers_ is the in-memory copy. store() must follow any change to it before a step is
    // opened, because the steps read the file, not this vector.
    workers_ = roster();
    store();
    // Eight blank feud records. A test overwrites a slot by index and then calls store_feuds
    // before opening the step that reads them.
    feuds_.assign(8, FeudRecord{});
    store_feuds();
  }
  void TearDown() override {
    // Every form is unloaded before the fixture's final check and the reset of globals, so no step
    // from one test stays open into the next.
    forms::unload_all();
    expect_clean_finish();
    reset_globals();
  }

  // Maps a 1-based worker id to its vector slot, so worker(2) is workers_[1]. An id of 0 or below
  // falls outside the roster.
  WrestlerRecord& worker(int16_t id) { return workers_[static_cast<std::size_t>(id - 1)]; }
  // Rewrites the whole worker file from workers_. It is called after each change so the next
  // opened step sees it.
  void store() { ASSERT_TRUE(rewrite_file(wres_stem, workers_)); }
  void store_feuds() { ASSERT_TRUE(rewrite_file(feud_stem, feuds_)); }

  // The sheet of TV slot 1 at `step` of a match of the layout and type
  // between the workers, in participant order, won by `winner` over `loser`
  // (winner 0: drawn, and 1 in the loser's place as the result step leaves it).
  static frmBookSheet& match_at(int step, int16_t layout, int16_t type, const std::vector<int16_t>& workers,
                                int16_t winner, int16_t loser, int16_t referee = 0) {
    // The booking form is loaded before the sheet, and the card is set to TV with match position
    // 1, so the sheet loaded next books the first TV match.
    forms::load<frmBooking>();
    ppv_card = flag_false;
    match_pos = 1;
    frmBookSheet& sheet = forms::load<frmBookSheet>();
    // The record is filled after the sheet loads and before set_up_screen runs, so the screen is
    // drawn from this match and this section.
    match_rec.segment_type = segment_kind::match;
    match_rec.style = layout;
    match_rec.match_type = type;
    // Only the first workers.size() participant slots are written. The list must fit the record's
    // participant array, and the layouts here use up to ten.
    std::copy(workers.begin(), workers.end(), match_rec.participants.begin());
    match_rec.referee_id = referee;
    match_rec.title_name = fixed_text("None", 30);
    match_rec.winner_id = winner;
    // For example, sheet_at(6, 1, 0) passes loser 3, but a draw stores 1 here instead, the value
    // the result step leaves for a draw.
    match_rec.loser_ids[0] = winner == 0 ? 1 : loser;
    // section is the row the sheet treats as current. The expectations use 5 for the result, 6 for
    // the finish, 7 for the aftermath, 8 for the purpose, and 9 once the purpose is booked.
    sheet.section = static_cast<int16_t>(step);
    sheet.set_up_screen();
    return sheet;
  }

  // The same for a singles match of `type` between Alpha One and Bravo Two
  // (guest referee Charlie Three in type 20).
  static frmBookSheet& sheet_at(int step, int16_t type, int16_t winner) {
    // The loser is 3 - winner: winner 1 gives loser 2, and winner 2 gives loser 1. Winner 0 gives
    // 3, which match_at then replaces with 1.
    return match_at(step, 1, type, {1, 2}, winner, static_cast<int16_t>(3 - winner), type == 20 ? 3 : 0);
  }

  // Clicks the book button of row `step` on the loaded sheet and returns the step only if it
  // loaded. A step that fails to open yields nullptr, so the caller's ASSERT_NE stops the case.
  template <class Step>
  static Step* open_at(int step) {
    forms::instance<frmBookSheet>().cmdbook[step].click();
    return forms::is_loaded<Step>() ? &forms::instance<Step>() : nullptr;
  }

  static frmBook1vs1Finish* open_finish(int16_t type, int16_t winner) {
    // Row 6 is the finish row, so the sheet is set there and cmdbook[6] opens the singles finish.
    sheet_at(6, type, winner);
    return open_at<frmBook1vs1Finish>(6);
  }
  static frmBookAfter* open_aftermath(int16_t type, int16_t winner, int16_t finish, int16_t run_in = 0) {
    sheet_at(7, type, winner);
    // The finish and its run-in are written before the click, because the aftermath step reads
    // them when it builds its lists.
    match_rec.finish = finish;
    match_rec.run_in1 = run_in;
    return open_at<frmBookAfter>(7);
  }
  static frmBookPurpose* open_purpose(int16_t type, int16_t winner, int16_t finish, int16_t aftermath,
                                      int16_t run_in1 = 0, int16_t run_in2 = 0) {
    // The purpose step opens from row 8 with finish, aftermath and both run-ins already in place,
    // since the offered purposes depend on all of them.
    sheet_at(8, type, winner);
    match_rec.finish = finish;
    match_rec.aftermath = aftermath;
    match_rec.run_in1 = run_in1;
    match_rec.run_in2 = run_in2;
    return open_at<frmBookPurpose>(8);
  }

  // Picks the entry (and run-in), presses Done with the answers given and
  // returns every box shown.
  std::vector<Box> done(CodeStep& step, const std::string& entry, const std::string& run_in = "",
                        const std::vector<forms::Answer>& answers = {}) {
    // The entry is chosen by its text and then read back, so a mistyped entry, or one not offered,
    // fails here instead of silently booking the default.
    step.main_list().set_text(entry);
    EXPECT_EQ(step.main_list().text(), entry);
    if (!run_in.empty()) {
      // An empty run_in leaves the run-in list on its default "None".
      step.run_in_list().set_text(run_in);
      EXPECT_EQ(step.run_in_list().text(), run_in);
    }
    // Answers are queued before the click because the boxes appear while Done runs. They are
    // consumed in order, one for each box shown.
    for (forms::Answer a : answers) dialogs_.answer_next(a);
    // Counting the shown boxes first means the result holds only the boxes of this Done, not those
    // left from earlier steps.
    const std::size_t before = dialogs_.shown().size();
    step.cmddone.click();
    // A leftover answer means fewer boxes appeared than the case expected.
    EXPECT_EQ(dialogs_.remaining(), 0u) << "answers left over";
    std::vector<Box> out;
    for (std::size_t k = before; k < dialogs_.shown().size(); ++k) {
      const ScriptedDialogs::Box& b = dialogs_.shown()[k];
      out.push_back({b.text, b.title, b.icon, b.buttons});
    }
    return out;
  }

  // Complete stores the segment, as booked, at the card slot.
  static void expect_completed_as_booked(frmBookSheet& sheet) {
    // The record is copied before Complete, so the comparison is against what was booked, whatever
    // Complete later does to match_rec.
    const SegmentRecord booked = match_rec;
    sheet.cmdcomplete.click();
    // Complete must unload the sheet, and the card file's first record must then equal the booked
    // segment field for field.
    EXPECT_FALSE(forms::is_loaded<frmBookSheet>());
    const std::vector<SegmentRecord> card = card_file();
    ASSERT_GE(card.size(), 1u);
    EXPECT_EQ(card[0], booked);
  }

  std::vector<WrestlerRecord> workers_;
  std::vector<FeudRecord> feuds_;
};

// For example, won_by("Bravo Two", {" cleanly", "Sick Bump"}) gives {"Bravo Two cleanly", "Sick
// Bump"}, because the sick-bump entry carries no name.
std::vector<std::string> won_by(const std::string& w, const std::vector<std::string>& suffixes) {
  std::vector<std::string> out;
  for (const std::string& s : suffixes) out.push_back(s == "Sick Bump" ? s : w + s);
  return out;
}

// ---- The finish -----------------------------------------------------------------------------------

TEST_F(FinishTest, TheFinishesOfferedFollowTheResultAndTheMatchType) {
  // The three suffixes shared by most match types. Each group below either uses them as they are
  // or appends its own after them.
  const std::vector<std::string> basic{" cleanly", " by interference", " by botched interference"};
  // Takes `a` by value, so appending a group's extras does not change the shared basic list.
  auto plus = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Case {
    std::vector<int16_t> types;
    std::vector<std::string> suffixes;
    std::vector<int16_t> codes;
  };
  // Codes are listed in entry order, parallel to the suffixes. For type 1, " by DQ" is the third
  // entry and stores 14, while " by interference" is the fourth and stores 3.
  const std::vector<Case> cases{
      {{1},
       {" cleanly", " by count out", " by DQ", " by interference", " by botched interference",
        " by DQ through interference", " by Jorin Finish DQ", " by Jorin Finish DQ with a run in", " by cheating"},
       {1, 2, 14, 3, 4, 13, 16, 17, 5}},
      {{2, 5, 6, 7, 10, 11, 19}, basic, {1, 3, 4}},
      {{3, 4, 8, 13, 14}, plus(basic, {" by cheating"}), {1, 3, 4, 5}},
      {{9, 12}, plus(basic, {"Sick Bump"}), {1, 3, 4, 10}},
      {{15, 17, 18}, plus(basic, {" by cheating", "Sick Bump"}), {1, 3, 4, 5, 10}},
      {{16}, {"Sick Bump"}, {10}},
      {{20}, plus(basic, {" by referee attack", " by quick count", " by unfair DQ"}), {1, 3, 4, 18, 19, 20}},
  };
  // Counts the types visited: 1 + 7 + 5 + 2 + 3 + 1 + 1 = 20. A type dropped from the table, or
  // listed twice, changes the count and fails the final check.
  int types_seen = 0;
  for (const Case& c : cases) {
    for (int16_t type : c.types) {
      SCOPED_TRACE("match type " + std::to_string(type));
      ++types_seen;
      // Winner 2, so every named entry starts with "Bravo Two" and Alpha One is the loser.
      frmBook1vs1Finish* step = open_finish(type, 2);
      ASSERT_NE(step, nullptr);
      EXPECT_EQ(step->lbltitle.caption(), "Book Step 7");
      EXPECT_EQ(step->label(0).caption(), "Finish");
      EXPECT_EQ(step->label(1).caption(), "Run In");
      EXPECT_EQ(entries_of(step->cmbfinish()), won_by("Bravo Two", c.suffixes));
      EXPECT_EQ(codes_of(*step), c.codes);
      // The first finish is preselected, while the run-in list starts on "None".
      EXPECT_EQ(step->cmbfinish().list_index(), 0);
      // The guest referee never runs in on a match he has decided.
      const std::vector<std::string> expected_run_ins =
          type == 20 ? std::vector<std::string>{"Delta Four", "Foxtrot Six", "None"} : run_ins;
      EXPECT_EQ(entries_of(step->lstrun()), expected_run_ins);
      EXPECT_EQ(step->lstrun().text(), "None");
      // Each type loads its own sheet and step, so the forms are unloaded before the next type.
      forms::unload_all();
    }
  }
  EXPECT_EQ(types_seen, 20);

  // A draw offers the same four finishes in these types. That includes type 16, whose wins offer
  // only the sick bump.
  for (int16_t type : {1, 16, 20}) {
    SCOPED_TRACE("drawn, match type " + std::to_string(type));
    frmBook1vs1Finish* step = open_finish(type, 0);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(entries_of(step->cmbfinish()),
              (std::vector<std::string>{"Double DQ", "Double count out", "No contest through interference", "Time limit"}));
    // The draw codes 6, 7, 8 and 15 replace every win code, and the list starts on the first of
    // them.
    EXPECT_EQ(codes_of(*step), (std::vector<int16_t>{6, 7, 8, 15}));
    EXPECT_EQ(step->cmbfinish().text(), "Double DQ");
    // After a draw the guest referee may run in.
    EXPECT_EQ(entries_of(step->lstrun()), run_ins);
    forms::unload_all();
  }
}

TEST_F(FinishTest, DoneStoresTheFinishAndOnlyAnInterferingRunIn) {
  struct Case {
    int16_t type, winner;
    std::string entry, run_in;
    int16_t finish, run_in1;
    std::string row, tip;
  };
  // row and tip are the sheet's finish line and its tool tip. run_in1 stays 0 whenever the chosen
  // finish does not use the picked run-in, as with "cleanly" plus Charlie Three or "Time limit"
  // plus Delta Four.
  const std::vector<Case> cases{
      {1, 1, "Alpha One cleanly", "Charlie Three", 1, 0, "Finish = Clean", ""},
      {1, 1, "Alpha One by interference", "Delta Four", 3, 4, "Finish = Outside Interference", "From Delta Four"},
      {1, 2, "Bravo Two by Jorin Finish DQ with a run in", "Foxtrot Six", 17, 6,
       "Finish = Jorin Finish For A DQ With Run In", "From Foxtrot Six"},
      {1, 2, "Bravo Two by DQ", "", 14, 0, "Finish = DQ", ""},
      {20, 1, "Alpha One by quick count", "", 19, 0, "Finish = Quick Count", ""},
      {1, 0, "No contest through interference", "Charlie Three", 8, 3, "Finish = No Contest Through Interference",
       "From Charlie Three"},
      {1, 0, "Time limit", "Delta Four", 15, 0, "Finish = Time limit", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    frmBook1vs1Finish* step = open_finish(c.type, c.winner);
    ASSERT_NE(step, nullptr);
    // No boxes appear, so each case books on the first Done.
    EXPECT_TRUE(done(*step, c.entry, c.run_in).empty());
    EXPECT_EQ(match_rec.finish, c.finish);
    EXPECT_EQ(match_rec.run_in1, c.run_in1);
    frmBookSheet& sheet = forms::instance<frmBookSheet>();
    // The sheet moves on to the aftermath row but is not finished. A singles match still needs an
    // aftermath and a purpose, so Complete stays disabled.
    EXPECT_EQ(sheet.section, 7);
    EXPECT_FALSE(sheet.finished);
    EXPECT_FALSE(sheet.cmdcomplete.enabled());
    EXPECT_TRUE(sheet.enabled());
    EXPECT_FALSE(forms::is_loaded<frmBook1vs1Finish>());
    // txtdesc is indexed by row like cmdbook: 6 is the finish, 7 the aftermath and 8 the purpose.
    EXPECT_EQ(sheet.txtdesc[6].caption(), c.row);
    EXPECT_EQ(sheet.txtdesc[6].tool_tip(), c.tip);
    EXPECT_EQ(sheet.txtdesc[7].caption(), "Select Aftermath");
    forms::unload_all();
  }
}

TEST_F(FinishTest, InterferenceWithoutARunInIsRefusedAndBackClearsTheFinish) {
  // The four singles finishes that need a run-in, each tried with the run-in list left on "None".
  for (const char* entry : {"Alpha One by interference", "Alpha One by botched interference",
                                   "Alpha One by DQ through interference", "Alpha One by Jorin Finish DQ with a run in"}) {
    SCOPED_TRACE(entry);
    frmBook1vs1Finish* step = open_finish(1, 1);
    ASSERT_NE(step, nullptr);
    // One error box answered with OK. The finish code is already written when it shows, but
    // run_in1 is not.
    EXPECT_EQ(done(*step, entry, "", {forms::Answer::ok}),
              std::vector<Box>{error("You must select someone to run in if you want interference")});
    EXPECT_NE(match_rec.finish, 0) << "the refused entry stays written";
    EXPECT_EQ(match_rec.run_in1, 0);
    // The sheet stays on row 6 and disabled while the finish step remains open.
    EXPECT_EQ(forms::instance<frmBookSheet>().section, 6);
    EXPECT_FALSE(forms::instance<frmBookSheet>().enabled());
    // Back must change nothing but the finish, so the expected record is the one before Back with
    // the finish zeroed.
    const SegmentRecord before = match_rec;
    step->cmdback.click();
    SegmentRecord expected = before;
    expected.finish = 0;
    EXPECT_EQ(match_rec, expected);
    EXPECT_EQ(forms::instance<frmBookSheet>().section, 6);
    EXPECT_TRUE(forms::instance<frmBookSheet>().enabled());
    EXPECT_FALSE(forms::is_loaded<frmBook1vs1Finish>());
    forms::unload_all();
  }
  // Opening clears the finish and its run-in, and nothing else.
  frmBookSheet& sheet = sheet_at(6, 1, 1);
  // A fresh sheet after the loop's last unload. The finish and both run-ins get a marker value
  // before the step is opened.
  match_rec.finish = 9;
  match_rec.run_in1 = 9;
  match_rec.run_in2 = 9;
  SegmentRecord expected = match_rec;
  expected.finish = 0;
  expected.run_in1 = 0;
  // Opening the step zeroes the finish and run_in1, while run_in2 keeps its 9.
  sheet.cmdbook[6].click();
  EXPECT_EQ(match_rec, expected);
}

TEST_F(FinishTest, TheLoserRefusesASickBumpACleanLossOrAWeakRunIn) {
  struct Case {
    std::string what;
    // The defaults describe a plain case: type 1, Alpha One winning, and a male loser on the
    // baseline with high spots and no creative control.
    int16_t type = 1, winner = 1;
    int16_t loser_over = 50, loser_attitude = 100, loser_high_spots = -1, loser_creative = 0, loser_gender = man;
    int16_t winner_high_spots = -1;
    int16_t run_in_over = 50;
    std::string entry = {}, run_in = {};
    std::vector<Box> boxes = {};
    std::vector<forms::Answer> answers = {};
    bool booked = false;
  };
  // Each refusal text starts with the objecting worker's name, which is Bravo Two as the loser.
  const std::string clean = "Bravo Two: I am not losing this match cleanly.";
  const std::string weak = "Bravo Two: If i am to lose this match by interference, i want someone better to run in.";
  const std::string bump = "Bravo Two: I'm not taking a sick bump, sorry.";
  // The cases pin the bounds at attitude 39. A loser 6 over above the winner's 50 refuses a clean
  // loss, 5 above does not, and attitude 40 books even at over 90. A run-in at 50 is refused by a
  // loser at 51 and accepted by one at 50.
  const std::vector<Case> cases{
      {.what = "sick bump, loser without high spots", .type = 16, .loser_high_spots = 0, .entry = "Sick Bump",
       .boxes = {refusal(bump)}, .answers = {forms::Answer::ok}, .booked = false},
      {.what = "sick bump, winner without high spots", .type = 16, .winner_high_spots = 0, .entry = "Sick Bump",
       .booked = true},
      {.what = "clean, 6 above, attitude 39", .loser_over = 56, .loser_attitude = 39, .entry = "Alpha One cleanly",
       .boxes = {refusal(clean), question("Contine Anyway?")},
       .answers = {forms::Answer::ok, forms::Answer::no}, .booked = false},
      {.what = "clean, 6 above, attitude 39, Yes", .loser_over = 56, .loser_attitude = 39,
       .entry = "Alpha One cleanly", .boxes = {refusal(clean), question("Contine Anyway?")},
       .answers = {forms::Answer::ok, forms::Answer::yes}, .booked = true},
      {.what = "clean, 5 above", .loser_over = 55, .loser_attitude = 39, .entry = "Alpha One cleanly", .booked = true},
      {.what = "clean, attitude 40", .loser_over = 90, .loser_attitude = 40, .entry = "Alpha One cleanly",
       .booked = true},
      {.what = "clean, creative control", .loser_over = 56, .loser_attitude = 39, .loser_creative = -1,
       .loser_gender = woman, .entry = "Alpha One cleanly", .boxes = {refusal(clean), creative("she")},
       .answers = {forms::Answer::ok, forms::Answer::ok}, .booked = false},
      {.what = "run-in less popular", .loser_over = 51, .loser_attitude = 39, .entry = "Alpha One by interference",
       .run_in = "Charlie Three", .boxes = {refusal(weak), question("Contine Anyway?")},
       .answers = {forms::Answer::ok, forms::Answer::no}, .booked = false},
      {.what = "run-in as popular", .loser_over = 50, .loser_attitude = 39, .entry = "Alpha One by interference",
       .run_in = "Charlie Three", .booked = true},
      {.what = "botched interference is not judged", .loser_over = 90, .loser_attitude = 39,
       .entry = "Alpha One by botched interference", .run_in = "Charlie Three", .booked = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh roster because the previous case changed workers 1 to 3 and
    // the file.
    workers_ = roster();
    // Worker 2 is the loser throughout since the winner stays 1, and worker 3 is the run-in
    // Charlie Three.
    worker(2).over = c.loser_over;
    worker(2).attitude = c.loser_attitude;
    worker(2).high_spots = c.loser_high_spots;
    worker(2).creative_control = c.loser_creative;
    worker(2).gender = c.loser_gender;
    // Only the loser's high spots decide the sick bump: clearing the winner's still books it.
    worker(1).high_spots = c.winner_high_spots;
    worker(3).over = c.run_in_over;
    store();
    frmBook1vs1Finish* step = open_finish(c.type, c.winner);
    ASSERT_NE(step, nullptr);
    // A refusal followed by a question books only on Yes. A creative-control box takes the
    // question's place, and then the entry is not booked.
    EXPECT_EQ(done(*step, c.entry, c.run_in, c.answers), c.boxes);
    // A booked entry closes the step and moves the sheet to row 7. An unbooked one leaves both
    // where they were.
    EXPECT_EQ(forms::is_loaded<frmBook1vs1Finish>(), !c.booked);
    EXPECT_EQ(forms::instance<frmBookSheet>().section, c.booked ? 7 : 6);
    if (!c.booked) {
      EXPECT_EQ(match_rec.run_in1, 0) << "the run-in is written last";
    }
    forms::unload_all();
  }
}

// ---- The finish of a tag match ------------------------------------------------------------------------

class TagFinishTest : public FinishTest {
 protected:
  // Adds workers 9 and 10 on the baseline, so a tag match of workers 1 to 4 still has several free
  // run-ins.
  void SetUp() override {
    FinishTest::SetUp();
    // India Nine and Juliet Ten may run in as well.
    for (WrestlerRecord w : lettered_workers(10)) {
      // Ids below 9 are skipped because workers_ already holds them with the roster's overrides.
      // Appending 9 and 10 in order keeps index id-1 valid for worker(), and w is a copy, so
      // make_available changes only what is appended.
      if (w.id < 9) continue;
      make_available(w);
      workers_.push_back(w);
    }
    store();
  }

  // Alpha One and Bravo Two against Charlie Three and Delta Four; the fall
  // between `winner` and `loser` (winner 0: drawn). Guest referee India Nine
  // in match type 6.
  static frmBook2vs2Finish* open_tag_finish(int16_t type, int16_t winner, int16_t loser) {
    // tag_at books layout 2 with workers 1 to 4 and makes India Nine the referee in type 6.
    tag_at(6, type, winner, loser);
    return open_at<frmBook2vs2Finish>(6);
  }
  // Alpha One and Bravo Two form one side and Charlie Three and Delta Four the other. winner and
  // loser name the two workers of the deciding fall.
  static frmBookSheet& tag_at(int step, int16_t type, int16_t winner, int16_t loser) {
    return match_at(step, 2, type, {1, 2, 3, 4}, winner, loser, type == 6 ? 9 : 0);
  }

  // Done with a worker list under each of the first two (the finish's run-ins, the aftermath's attackers).
  std::vector<Box> done_tag(CodeStep& step, const std::string& entry, const std::string& first,
                            const std::string& second, const std::vector<forms::Answer>& answers = {}) {
    // The second worker list is set here because done only sets the main list and the first worker
    // list. Setting it before done keeps all three in place when Done is pressed.
    step.box(2).set_text(second);
    EXPECT_EQ(step.box(2).text(), second);
    return done(step, entry, first, answers);
  }
};

TEST_F(TagFinishTest, TheFinishesOfferedFollowTheResultTheTypeAndTheLosersPartner) {
  struct Case {
    int16_t type;
    bool partner_turns;
    std::vector<int16_t> codes;
  };
  // Each type appears with the loser's partner prepared, and types 1, 2 and 6 also without. Code
  // 12 appears only with the partner prepared and never in types 3 or 4. Code 11 is offered in
  // types 1, 2, 5 and 6 but not in 3 or 4.
  const std::vector<Case> cases{
      {1, false, {1, 2, 14, 3, 4, 13, 16, 17, 5, 11}}, {1, true, {1, 2, 14, 3, 4, 13, 16, 17, 5, 11, 12}},
      {2, false, {1, 3, 4, 5, 11}},                    {2, true, {1, 3, 4, 5, 11, 12}},
      {3, true, {1, 3, 4}},                            {4, true, {1, 3, 4, 10}},
      {5, true, {1, 3, 4, 11, 12}},                    {6, false, {1, 3, 4, 18, 19, 20, 11}},
      {6, true, {1, 3, 4, 18, 19, 20, 11, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + (c.partner_turns ? ", partner prepared" : ""));
    // Bravo Two wins on Charlie Three, whose partner is Delta Four.
    worker(4).turn_prepared = c.partner_turns ? -1 : 0;
    // Bravo Two beats Charlie Three, whose partner is Delta Four, so worker 4's flag decides code
    // 12. Worker 2, the winner, is prepared in every case, yet no turn of his is offered.
    worker(2).turn_prepared = -1;  // the winner's turn does not count
    store();
    frmBook2vs2Finish* step = open_tag_finish(c.type, 2, 3);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->label(1).caption(), "Run In(s)");
    EXPECT_EQ(codes_of(*step), c.codes);
    EXPECT_EQ(step->cmbfinish().list_index(), 0);
    // The four participants and the unavailable workers 5, 7 and 8 leave workers 6, 9 and 10. In
    // type 6 India Nine is the referee and drops out.
    const std::vector<std::string> candidates =
        c.type == 6 ? std::vector<std::string>{"Foxtrot Six", "Juliet Ten", "None"}
                    : std::vector<std::string>{"Foxtrot Six", "India Nine", "Juliet Ten", "None"};
    EXPECT_EQ(entries_of(step->lstrun()), candidates);
    EXPECT_EQ(entries_of(step->lstrun2()), candidates);
    forms::unload_all();
  }
  // With the partner prepared, the type-1 list below has eleven entries, ending with the partner's
  // turn. The count-out and DQ entries carry no winner's name.
  worker(4).turn_prepared = -1;
  store();
  frmBook2vs2Finish* step = open_tag_finish(1, 2, 3);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(entries_of(step->cmbfinish()),
            (std::vector<std::string>{"Bravo Two cleanly", "By count out", "By DQ", "Bravo Two by interference",
                                      "Bravo Two by botched interference", "Bravo Two by DQ through interference",
                                      "Bravo Two by Jorin Finish DQ", "Bravo Two by Jorin Finish DQ with a run in",
                                      "Bravo Two by cheating", "Opponent mis-communication",
                                      "Delta Four turns on partner"}));
  forms::unload_all();

  // A draw: the guest referee may run in, a worker touring Japan still may not.
  step = open_tag_finish(6, 0, 0);
  // A draw in type 6 brings the referee India Nine back onto the list, while Echo Five stays off.
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(codes_of(*step), (std::vector<int16_t>{6, 7, 8, 15}));
  EXPECT_EQ(entries_of(step->lstrun()), (std::vector<std::string>{"Foxtrot Six", "India Nine", "Juliet Ten", "None"}));
}

TEST_F(TagFinishTest, DoneChecksTheRunInsAndStoresThemWithTheFinish) {
  struct Case {
    std::string what, entry, first, second;
    std::string error;  // "" when booked
    int16_t finish, run_in1, run_in2;
  };
  // The expectations show the order of checks. A duplicate pair is refused before the finish is
  // written, so it stays 0. An empty first box with a name in the second is refused after it, so
  // code 3 stays written.
  const std::vector<Case> cases{
      {"two run-ins", "Alpha One by interference", "Foxtrot Six", "Juliet Ten", "", 3, 6, 10},
      {"first run-in only", "Alpha One by botched interference", "Juliet Ten", "None", "", 4, 10, 0},
      {"run-ins of a clean win are not stored", "Alpha One cleanly", "Foxtrot Six", "Juliet Ten", "", 1, 0, 0},
      {"same worker twice", "Alpha One cleanly", "Juliet Ten", "Juliet Ten",
       "You cannot select the same interfering person twice", 0, 0, 0},
      {"second run-in only", "Alpha One by interference", "None", "Juliet Ten",
       "If you want interference, someone must be picked in the first inteference box", 3, 0, 0},
      {"partner turns", "Delta Four turns on partner", "None", "None", "", 12, 0, 0},
  };
  // Worker 4 is prepared, so "Delta Four turns on partner" (code 12) exists for the last case.
  worker(4).turn_prepared = -1;
  store();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Alpha One beats Charlie Three in every case.
    frmBook2vs2Finish* step = open_tag_finish(1, 1, 3);
    ASSERT_NE(step, nullptr);
    std::vector<Box> expected;
    std::vector<forms::Answer> answers;
    if (!c.error.empty()) {
      expected = {error(c.error)};
      answers = {forms::Answer::ok};
    }
    // A refused Done shows one error box answered with OK, and a booked one shows none.
    EXPECT_EQ(done_tag(*step, c.entry, c.first, c.second, answers), expected);
    EXPECT_EQ(match_rec.finish, c.finish);
    EXPECT_EQ(match_rec.run_in1, c.run_in1);
    EXPECT_EQ(match_rec.run_in2, c.run_in2);
    EXPECT_EQ(forms::is_loaded<frmBook2vs2Finish>(), !c.error.empty());
    EXPECT_EQ(forms::instance<frmBookSheet>().section, c.error.empty() ? 7 : 6);
    if (c.error.empty()) {
      EXPECT_TRUE(forms::instance<frmBookSheet>().txtdesc[6].caption().starts_with("Finish = "));
    } else {
      // After a refusal, the step's Back zeroes the finish and both run-ins.
      step->cmdback.click();
      EXPECT_EQ(match_rec.finish, 0);
      EXPECT_EQ(match_rec.run_in1, 0);
      EXPECT_EQ(match_rec.run_in2, 0);
    }
    forms::unload_all();
  }
}

TEST_F(TagFinishTest, TheLosingTeamRefusesACleanLoss) {
  struct Case {
    int16_t attitude3, attitude4, over3, over4, creative4;
    std::vector<Box> boxes;
    std::vector<forms::Answer> answers;
    bool booked;
  };
  // This fixture writes no team file, so the losing pair is named by their first names joined with
  // a backslash.
  const std::string sentence = "Charlie \\ Delta: We are not losing this match cleanly.";
  // The winners stay at 50 over each. Combined attitude 99 with combined over 71 refuses. Attitude
  // 100, or over 70, books with no box. Creative control on one loser replaces the question with
  // the "they" box.
  const std::vector<Case> cases{
      {50, 49, 35, 36, 0, {refusal(sentence), question("Contine Anyway?")}, {forms::Answer::ok, forms::Answer::no}, false},
      {50, 49, 35, 36, 0, {refusal(sentence), question("Contine Anyway?")}, {forms::Answer::ok, forms::Answer::yes}, true},
      {50, 50, 90, 90, 0, {}, {}, true},
      {50, 49, 35, 35, 0, {}, {}, true},
      {50, 49, 35, 36, -1, {refusal(sentence), {"Because they have creative control, you cannot challenge this.",
                                                "Creative Control", forms::Icon::exclamation, forms::Buttons::ok}},
       {forms::Answer::ok, forms::Answer::ok}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("attitudes " + std::to_string(c.attitude3) + "+" + std::to_string(c.attitude4) + ", over " +
                 std::to_string(c.over3) + "+" + std::to_string(c.over4));
    worker(3).attitude = c.attitude3;
    worker(4).attitude = c.attitude4;
    worker(3).over = c.over3;
    worker(4).over = c.over4;
    worker(4).creative_control = c.creative4;
    store();
    frmBook2vs2Finish* step = open_tag_finish(1, 1, 3);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(done_tag(*step, "Alpha One cleanly", "None", "None", c.answers), c.boxes);
    EXPECT_EQ(forms::is_loaded<frmBook2vs2Finish>(), !c.booked);
    forms::unload_all();
  }
}

// ---- The aftermath --------------------------------------------------------------------------------

TEST_F(FinishTest, TheAftermathsOfferedFollowTheResultFinishAndRunIn) {
  struct Case {
    std::string what;
    int16_t type, winner, finish, run_in;
    std::vector<int16_t> codes;
    bool run_in_list;
  };
  // A clean win starts with 31 and ends with 36, 37 and 1. A finish run-in swaps those tail scenes
  // for ones about the run-in. The two draws drop 31, the quick count drops 2 and adds 34 and 35,
  // and only the no contest disables the run-in list.
  const std::vector<Case> cases{
      {"clean win", 1, 1, 1, 0, {31, 19, 21, 22, 20, 28, 23, 2, 3, 24, 18, 7, 8, 4, 5, 6, 36, 37, 1}, true},
      {"win by interference", 1, 1, 3, 3, {31, 19, 21, 22, 20, 28, 23, 2, 3, 24, 18, 30, 9, 10, 25, 32, 33, 26, 27, 1},
       true},
      {"win by botched interference", 1, 2, 4, 3, {31, 19, 21, 22, 20, 28, 23, 2, 3, 24, 18, 29, 11, 12, 26, 27, 1},
       true},
      {"win by DQ through interference", 1, 2, 13, 3,
       {31, 19, 21, 22, 20, 28, 23, 2, 3, 24, 18, 29, 11, 12, 25, 26, 27, 1}, true},
      {"guest referee, quick count", 20, 1, 19, 0, {31, 19, 21, 22, 20, 28, 23, 3, 24, 18, 34, 35, 4, 5, 6, 36, 37, 1},
       true},
      {"no contest", 1, 0, 8, 4, {19, 21, 22, 20, 28, 23, 13, 14, 15, 16, 17, 1}, false},
      {"double DQ", 1, 0, 6, 0, {19, 21, 22, 20, 28, 23, 4, 5, 6, 36, 37, 1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The list starts on "Nothing" and the run-in list on "None" in every case.
    frmBookAfter* step = open_aftermath(c.type, c.winner, c.finish, c.run_in);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->lbltitle.caption(), "Book Step 8");
    EXPECT_EQ(step->label(0).caption(), "Aftermath");
    EXPECT_EQ(codes_of(*step), c.codes);
    EXPECT_EQ(step->cmbafter().text(), "Nothing");
    EXPECT_EQ(step->lstrun().enabled(), c.run_in_list);
    EXPECT_EQ(step->lstrun().text(), "None");
    forms::unload_all();
  }

  // The texts of one list, the names filled in.
  frmBookAfter* step = open_aftermath(1, 1, 3, 3);
  // Finish 3 with Charlie Three as its run-in, so the entries about the run-in use his name.
  ASSERT_NE(step, nullptr);
  // Twenty entries in the order of the interference case's codes, with the winner's and loser's
  // names filled in.
  EXPECT_EQ(entries_of(step->cmbafter()),
            (std::vector<std::string>{"Alpha One celebrates",
                                      "Handshake",
                                      "Alpha One refuses a handshake",
                                      "Bravo Two refuses a handshake",
                                      "Alpha One cheap shots after a handshake",
                                      "Bravo Two cheap shots after a handshake",
                                      "Brawl to the back",
                                      "Bravo Two attacks the referee",
                                      "Bravo Two has a temper tantrum",
                                      "Alpha One runs away",
                                      "Bravo Two runs away",
                                      "Bravo Two fights both off",
                                      "Bravo Two gets revenge",
                                      "Two-on-one on Bravo Two",
                                      "Charlie Three continues assault",
                                      "Alpha One attacks Charlie Three",
                                      "Alpha One shakes hands with Charlie Three",
                                      "Run in for the save",
                                      "Run in for failed save attempt",
                                      "Nothing"}));
  // Neither the finish's run-in nor the match's workers may run in again.
  EXPECT_EQ(entries_of(step->lstrun()), (std::vector<std::string>{"Delta Four", "Foxtrot Six", "None"}));
}

TEST_F(FinishTest, TheAftermathStoresItsCodeByPlaceAndItsRunInInTheRightField) {
  struct Case {
    std::string what;
    int16_t winner, finish, run_in;
    std::string entry, picked;
    int16_t code, run_in1, run_in2;
    std::string row;
  };
  // The same text stores a different code depending on the result: "Two-on-one on Bravo Two" is 10
  // when he lost, 11 when he won and 15 after a no contest. A scene's worker goes into run_in2
  // when the finish's run-in holds run_in1, and into run_in1 otherwise.
  const std::vector<Case> cases{
      {"two-on-one on the loser", 1, 3, 3, "Two-on-one on Bravo Two", "", 10, 3, 0,
       "Aftermath = Two-On-One On Bravo Two"},
      {"two-on-one on the winner", 2, 4, 3, "Two-on-one on Bravo Two", "", 11, 3, 0,
       "Aftermath = Two-On-One On Bravo Two"},
      {"two-on-one on P2 after a no contest", 0, 8, 3, "Two-on-one on Bravo Two", "", 15, 3, 0,
       "Aftermath = Two-On-One On Bravo Two"},
      {"save", 1, 3, 3, "Run in for the save", "Delta Four", 26, 3, 4, "Aftermath = Run In For The Save"},
      {"run-in attack", 1, 1, 0, "Failed run in attack on Bravo Two", "Delta Four", 37, 4, 0,
       "Aftermath = Failed Run In Attack On Bravo Two"},
      {"a worker picked for a scene without run-in", 1, 1, 0, "Handshake", "Delta Four", 19, 0, 0,
       "Aftermath = Handshake"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frmBookAfter* step = open_aftermath(1, c.winner, c.finish, c.run_in);
    ASSERT_NE(step, nullptr);
    // picked stays empty for scenes that do not use the run-in list. A worker picked for such a
    // scene is not stored, as the handshake case shows.
    EXPECT_TRUE(done(*step, c.entry, c.picked).empty());
    EXPECT_EQ(match_rec.aftermath, c.code);
    EXPECT_EQ(match_rec.run_in1, c.run_in1);
    EXPECT_EQ(match_rec.run_in2, c.run_in2);
    frmBookSheet& sheet = forms::instance<frmBookSheet>();
    // The sheet moves to row 8 and stays unfinished until the purpose is in.
    EXPECT_EQ(sheet.section, 8);
    EXPECT_FALSE(sheet.finished);
    EXPECT_EQ(sheet.txtdesc[7].caption(), c.row);
    EXPECT_EQ(sheet.txtdesc[8].caption(), "Select Purpose");
    forms::unload_all();
  }
}

TEST_F(FinishTest, ARunInSceneNeedsAWorkerAndBackClearsOnlyTheAftermath) {
  frmBookAfter* step = open_aftermath(1, 1, 1, 0);
  ASSERT_NE(step, nullptr);
  // Unlike the finish, the refused aftermath is not written: the aftermath stays 0 and the sheet
  // stays on row 7.
  EXPECT_EQ(done(*step, "Run in attack on both competitors", "", {forms::Answer::ok}),
            std::vector<Box>{error("You must select someone to run in for this aftermath")});
  EXPECT_EQ(match_rec.aftermath, 0);
  EXPECT_EQ(forms::instance<frmBookSheet>().section, 7);

  // Marker values so Back can be seen to zero only the aftermath while leaving both run-ins.
  match_rec.aftermath = 9;
  match_rec.run_in1 = 3;
  match_rec.run_in2 = 4;
  SegmentRecord expected = match_rec;
  expected.aftermath = 0;
  step->cmdback.click();
  EXPECT_EQ(match_rec, expected) << "the run-ins are the finish's: Back leaves them";
  EXPECT_EQ(forms::instance<frmBookSheet>().section, 7);
  EXPECT_TRUE(forms::instance<frmBookSheet>().enabled());
}

TEST_F(FinishTest, TheSheetsBackTakesAwayTheRunInTheAftermathBrought) {
  for (const char* entry : {"Run in attack on Bravo Two", "Failed run in attack on Alpha One",
                            "Failed run in attack on Bravo Two"}) {
    SCOPED_TRACE(entry);
    frmBookAfter* step = open_aftermath(1, 1, 1, 0);
    ASSERT_NE(step, nullptr);
    // The codes offered before booking, kept to compare with those offered again after the sheet's
    // Back.
    const std::vector<int16_t> offered_first = codes_of(*step);
    EXPECT_TRUE(done(*step, entry, "Delta Four").empty());
    // With no finish run-in, the scene's worker goes into run_in1.
    EXPECT_EQ(match_rec.run_in1, 4);
    frmBookSheet& sheet = forms::instance<frmBookSheet>();
    // The Back button of row 8 undoes the aftermath. The sheet returns to row 7, and run_in1,
    // which the scene brought in, is cleared with it.
    sheet.cmdback[8].click();
    EXPECT_EQ(sheet.section, 7);
    EXPECT_EQ(match_rec.aftermath, 0);
    EXPECT_EQ(match_rec.run_in1, 0);
    // Opened again, the step offers the run-in scenes of a match without a run-in.
    step = open_at<frmBookAfter>(7);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(codes_of(*step), offered_first);
    forms::unload_all();
  }
  // The finish's own run-in stays when a scene without one is undone.
  frmBookAfter* step = open_aftermath(1, 1, 3, 3);
  // Finish 3 with Charlie Three as run_in1, then Delta Four's save fills run_in2. The sheet's Back
  // clears run_in2 and leaves run_in1.
  ASSERT_NE(step, nullptr);
  EXPECT_TRUE(done(*step, "Run in for the save", "Delta Four").empty());
  forms::instance<frmBookSheet>().cmdback[8].click();
  EXPECT_EQ(match_rec.run_in1, 3);
  EXPECT_EQ(match_rec.run_in2, 0);
}

TEST_F(FinishTest, AWorkerRefusesAnAftermathThatHurtsHim) {
  struct Case {
    std::string what;
    int16_t winner;
    int16_t attitude1 = 100, attitude2 = 100;
    std::string disposition1 = "F", disposition2 = "F";
    int16_t turn1 = 0;
    std::string entry = {};
    std::string refused = {};  // the refusal's text, "" when none
  };
  // The heat text follows the loser's name. The cases show attitude 29 refusing "Nothing" while 30
  // books it, and a temper tantrum books even at 29.
  const std::string heat = ": If i am to lose, i want to do something after the match to get my heat back.";
  // The handshake, cheap-shot and running-away refusals come from a face. A prepared turn, a heel
  // or a tweener books the same scene without a box.
  const std::vector<Case> cases{
      {.what = "loser of attitude 29, nothing", .winner = 1, .attitude2 = 29, .entry = "Nothing",
       .refused = "Bravo Two" + heat},
      {.what = "loser of attitude 30, nothing", .winner = 1, .attitude2 = 30, .entry = "Nothing"},
      {.what = "loser of attitude 29, temper tantrum", .winner = 1, .attitude2 = 29,
       .entry = "Bravo Two has a temper tantrum"},
      {.what = "P1 lost, attitude 29, P2's cheap shot", .winner = 2, .attitude1 = 29,
       .entry = "Bravo Two cheap shots after a handshake", .refused = "Alpha One" + heat},
      {.what = "P1 lost, attitude 29, P1's cheap shot", .winner = 2, .attitude1 = 29, .disposition1 = "H",
       .entry = "Alpha One cheap shots after a handshake"},
      {.what = "face refuses a handshake", .winner = 1, .entry = "Alpha One refuses a handshake",
       .refused = "Alpha One: I don't think refusing a handshake is good for my character."},
      {.what = "face with a turn prepared", .winner = 1, .turn1 = -1, .entry = "Alpha One refuses a handshake"},
      {.what = "heel refuses a handshake", .winner = 1, .disposition1 = "H", .entry = "Alpha One refuses a handshake"},
      {.what = "P2 face cheap shot", .winner = 0, .entry = "Bravo Two cheap shots after a handshake",
       .refused = "Bravo Two: I don't think cheap-shotting on a handshake is good for my character."},
      {.what = "face loser runs away", .winner = 1, .entry = "Bravo Two runs away",
       .refused = "Bravo Two: I don't think running away is good for my character."},
      {.what = "tweener loser runs away", .winner = 1, .disposition2 = "T", .entry = "Bravo Two runs away"},
  };
  // Cases with a refusal run twice, answering No and then Yes. The others break after the first
  // pass because no question is asked.
  for (const Case& c : cases) {
    for (forms::Answer answer : {forms::Answer::no, forms::Answer::yes}) {
      SCOPED_TRACE(c.what + (answer == forms::Answer::yes ? ", Yes" : ", No"));
      workers_ = roster();
      worker(1).attitude = c.attitude1;
      worker(2).attitude = c.attitude2;
      worker(1).disposition[0] = c.disposition1;
      worker(2).disposition[0] = c.disposition2;
      worker(1).turn_prepared = c.turn1;
      store();
      // A win uses finish 1 and a draw finish 6, since the aftermath lists depend on the finish.
      frmBookAfter* step = open_aftermath(1, c.winner, c.winner == 0 ? 6 : 1);
      ASSERT_NE(step, nullptr);
      const std::vector<std::string> entries = entries_of(step->cmbafter());
      const auto at = std::find(entries.begin(), entries.end(), c.entry);
      ASSERT_NE(at, entries.end());
      // The code is found through the entry's index, relying on offered() and the list sharing
      // their order.
      const int16_t code = step->offered()[static_cast<std::size_t>(at - entries.begin())].code;
      std::vector<Box> expected;
      std::vector<forms::Answer> answers;
      if (!c.refused.empty()) {
        expected = {refusal(c.refused), question("Continue Anyway?")};
        answers = {forms::Answer::ok, answer};
      }
      EXPECT_EQ(done(*step, c.entry, "", answers), expected);
      // A case is booked when nothing is refused or when the question gets Yes. Either way, the
      // chosen code is written.
      const bool booked = c.refused.empty() || answer == forms::Answer::yes;
      EXPECT_EQ(forms::is_loaded<frmBookAfter>(), !booked);
      EXPECT_EQ(match_rec.aftermath, code) << "the chosen code stays written";
      forms::unload_all();
      if (c.refused.empty()) break;
    }
  }
}

// ---- The purpose -----------------------------------------------------------------------------------

TEST_F(FinishTest, ThePurposesOfferedForAWinAndForADraw) {
  // A clean win by Alpha One with aftermath 1.
  frmBookPurpose* step = open_purpose(1, 1, 1, 1);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->lbltitle.caption(), "Book Step 9");
  EXPECT_EQ(entries_of(step->cmbpurpose()), (std::vector<std::string>{"Put Alpha One over", "Put Bravo Two over",
                                                                      "Put on a good match",
                                                                      "Build up to future match", "None"}));
  // The parallel codes: 3 and 8 are the two put-overs, 2 the good match, 42 the build-up and 1
  // "None".
  EXPECT_EQ(codes_of(*step), (std::vector<int16_t>{3, 8, 2, 42, 1}));
  EXPECT_EQ(step->cmbpurpose().text(), "None");
  forms::unload_all();

  // A draw; worker 1 is not the loser of a draw, so his feud with Delta
  // Four (the run-in) is no feud of this match.
  feuds_[0] = {.singles = -1, .wres1 = 1, .wres2 = 4};
  // Feud slot 0 is a singles feud of workers 1 and 4. As the comment above says, it yields no feud
  // purpose in this draw.
  store_feuds();
  // Index 1 is Bravo Two. Clearing debuted adds "Debut Bravo Two" (code 14) at the head of the
  // list.
  workers_[1].debuted = 0;
  store();
  // A draw by no contest through interference (finish 8) with Delta Four as run_in1 and aftermath
  // 1.
  step = open_purpose(1, 0, 8, 1, 4);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(entries_of(step->cmbpurpose()),
            (std::vector<std::string>{"Debut Bravo Two", "Put on a good match", "Put both workers over",
                                      "Put Alpha One over", "Put Bravo Two over", "Put Delta Four over",
                                      "Build up to future match", "None"}));
  // In a draw the text "Put Alpha One over" stores 33, not the 3 a win stores. The run-in's
  // put-over is 6, and "Put both workers over" is 9.
  EXPECT_EQ(codes_of(*step), (std::vector<int16_t>{14, 2, 9, 33, 34, 6, 42, 1}));
  EXPECT_TRUE(done(*step, "Put Alpha One over").empty());
  EXPECT_EQ(match_rec.purpose, 33);
  EXPECT_EQ(forms::instance<frmBookSheet>().txtdesc[8].caption(), "Purpose = Put Alpha One over");
}

TEST_F(FinishTest, FeudsEyeCandyAndTurnsOffered) {
  struct Case {
    std::string what;
    int16_t type, winner, finish, aftermath, run_in1 = 0, run_in2 = 0;
    std::vector<FeudRecord> feuds;
    std::vector<std::pair<int16_t, std::string>> set_up;  // worker: his disposition, with a turn prepared
    std::vector<int16_t> extra;  // the codes offered besides 3, 8, 2 (and 6, 32 of the run-ins), 42, 1
  };
  // Among the extras, a singles feud of the two, in either order, adds 4 and 7, while a tag feud
  // with them on opposite sides adds 7 only. A count out adds 10 when the two prepared workers are
  // both faces, or a tweener and a heel.
  const std::vector<Case> cases{
      {"singles feud, either order", 1, 1, 1, 1, 0, 0, {{.singles = -1, .wres1 = 2, .wres2 = 1}}, {}, {4, 7}},
      {"tag feud across", 1, 1, 1, 1, 0, 0, {{.singles = 0, .wres1 = 1, .wres2 = 3, .wres3 = 2, .wres4 = 4}}, {}, {7}},
      {"tag feud of partners", 1, 1, 1, 1, 0, 0, {{.singles = 0, .wres1 = 1, .wres2 = 2, .wres3 = 3, .wres4 = 4}}, {}, {}},
      {"feud of the run-ins", 1, 1, 3, 26, 3, 4, {{.singles = -1, .wres1 = 4, .wres2 = 3}}, {}, {7}},
      {"bra and panties", 11, 1, 1, 1, 0, 0, {}, {}, {12}},
      {"count out, same side", 1, 1, 2, 1, 0, 0, {}, {{1, "F"}, {2, "F"}}, {10}},
      {"count out, opposite sides", 1, 1, 2, 1, 0, 0, {}, {{1, "F"}, {2, "H"}}, {}},
      {"count out, tweener and heel", 1, 1, 2, 1, 0, 0, {}, {{1, "T"}, {2, "H"}}, {10}},
      {"count out, two tweeners", 1, 1, 2, 1, 0, 0, {}, {{1, "T"}, {2, "T"}}, {}},
      {"handshake, heel", 1, 1, 1, 19, 0, 0, {}, {{1, "H"}, {2, "H"}}, {}},
      {"handshake, faces", 1, 1, 1, 19, 0, 0, {}, {{1, "F"}, {2, "F"}}, {11, 10}},
      {"winner under two rules", 1, 1, 3, 8, 3, 0, {}, {{1, "F"}}, {10}},
      {"save after interference", 1, 1, 3, 26, 3, 4, {}, {{4, "F"}, {3, "F"}}, {5, 31}},
      {"run-in turns", 1, 1, 3, 1, 3, 0, {}, {{3, "F"}}, {5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    workers_ = roster();
    // Each listed worker gets the disposition and a prepared turn. The others keep the roster as
    // built.
    for (const auto& [id, disposition] : c.set_up) {
      worker(id).disposition[0] = disposition;
      worker(id).turn_prepared = -1;
    }
    store();
    // Feuds are reset for every case, and then the case's feuds fill the first slots.
    feuds_.assign(8, FeudRecord{});
    std::copy(c.feuds.begin(), c.feuds.end(), feuds_.begin());
    store_feuds();
    frmBookPurpose* step = open_purpose(c.type, c.winner, c.finish, c.aftermath, c.run_in1, c.run_in2);
    ASSERT_NE(step, nullptr);
    // Built in the order the step lists them: 3 and 8, then 6 and 32 for the run-ins present, then
    // 2, the case's extras, and finally 42 and 1.
    std::vector<int16_t> expected{3, 8};
    if (c.run_in1 != 0) expected.push_back(6);
    if (c.run_in2 != 0) expected.push_back(32);
    expected.push_back(2);
    expected.insert(expected.end(), c.extra.begin(), c.extra.end());
    expected.push_back(42);
    expected.push_back(1);
    EXPECT_EQ(codes_of(*step), expected);
    forms::unload_all();
  }
}

TEST_F(FinishTest, TheGuestRefereeIsOfferedATurnOnlyAfterHisOwnFinish) {
  // Worker 3 is the guest referee of type 20, and here his turn is prepared.
  worker(3).turn_prepared = -1;
  store();
  frmBookPurpose* step = open_purpose(20, 1, 19, 1);
  ASSERT_NE(step, nullptr);
  // Code 43 sits third from the end, just before 42 and 1, after the referee's own finish 19.
  EXPECT_EQ(step->offered()[step->offered().size() - 3].code, 43);
  EXPECT_TRUE(done(*step, "Turn Charlie Three").empty());
  EXPECT_EQ(match_rec.purpose, 43);
  forms::unload_all();
  // The same referee after a clean finish gets no 43.
  step = open_purpose(20, 1, 1, 1);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(codes_of(*step), (std::vector<int16_t>{3, 8, 2, 42, 1}));
}

TEST_F(FinishTest, TheLoserRefusesToEndAFeudAgainstAMuchLessPopularWinner) {
  struct Case {
    int16_t winner, loser_over, loser_attitude;
    bool refuses;
  };
  // With winner 1, the loser (worker 2) refuses at over 76 at any attitude and at 75 below
  // attitude 75. He also refuses at 61 with attitude 74, while 60 books even at attitude 0. With
  // winner 2, the loser (worker 1) refuses at 71, books at 70, and refuses at 70 with attitude 74.
  const std::vector<Case> cases{
      {1, 76, 100, true},  {1, 75, 100, false}, {1, 75, 74, true}, {1, 75, 75, false}, {1, 60, 0, false},
      {1, 61, 74, true},   {2, 71, 100, true},  {2, 70, 100, false}, {2, 70, 74, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("winner " + std::to_string(c.winner) + ", loser over " + std::to_string(c.loser_over) +
                 ", attitude " + std::to_string(c.loser_attitude));
    workers_ = roster();
    const int16_t loser = static_cast<int16_t>(3 - c.winner);
    worker(loser).over = c.loser_over;
    worker(loser).attitude = c.loser_attitude;
    // The winner is a woman, so the refusal text says "she".
    worker(c.winner).gender = woman;
    store();
    feuds_.assign(8, FeudRecord{});
    // Slot 3 holds a singles feud of the two workers, which makes "End feud" available.
    feuds_[3] = {.singles = -1, .wres1 = 1, .wres2 = 2};
    store_feuds();
    frmBookPurpose* step = open_purpose(1, c.winner, 1, 1);
    ASSERT_NE(step, nullptr);
    const std::string name = trim(workers_[static_cast<std::size_t>(loser - 1)].name);
    std::vector<Box> expected;
    std::vector<forms::Answer> answers;
    if (c.refuses) {
      expected = {refusal(name + ": I am not losing this feud, she is not in my league."),
                  question("Continue anyway?")};
      answers = {forms::Answer::ok, forms::Answer::no};
    }
    EXPECT_EQ(done(*step, "End feud", "", answers), expected);
    // Purpose 4 is written even when refused, and the step stays open. Back then clears it and
    // keeps Complete disabled.
    EXPECT_EQ(match_rec.purpose, 4);
    EXPECT_EQ(forms::is_loaded<frmBookPurpose>(), c.refuses);
    EXPECT_EQ(forms::instance<frmBookSheet>().finished, !c.refuses);
    if (c.refuses) {
      step->cmdback.click();
      EXPECT_EQ(match_rec.purpose, 0);
      EXPECT_EQ(forms::instance<frmBookSheet>().section, 8);
      EXPECT_FALSE(forms::instance<frmBookSheet>().cmdcomplete.enabled());
    }
    forms::unload_all();
  }
}

// ---- The aftermath of a tag match ------------------------------------------------------------------

// Alpha One and Bravo Two (no team: "Alpha \ Bravo") against Charlie Three
// and Delta Four ("Twin Peaks", stored the other way round).
class TagAfterTest : public TagFinishTest {
 protected:
  // Adds a team record for workers 4 and 3. The entries then name that pair "Twin Peaks" even
  // though the ids are stored in the other order.
  void SetUp() override {
    TagFinishTest::SetUp();
    ASSERT_TRUE(rewrite_file(team_stem, std::vector{tag_team("Twin Peaks", 4, 3)}));
  }

  // What the finish and aftermath left: the match of `type` won by
  // `winner` over `loser` (winner 0: drawn).
  struct Play {
    // By default, the first pair beats Charlie Three with a clean finish in type 1. r1 and r2 are
    // the finish's run-ins, and a1 and a2 are the aftermath's attackers.
    int16_t type = 1, winner = 1, loser = 3, finish = 1, aftermath = 1;
    int16_t r1 = 0, r2 = 0, a1 = 0, a2 = 0;
  };
  static void set_up(int step, const Play& play) {
    tag_at(step, play.type, play.winner, play.loser);
    match_rec.finish = play.finish;
    match_rec.run_in1 = play.r1;
    match_rec.run_in2 = play.r2;
    // When the aftermath step itself is opened (row 7) the aftermath starts at 0. From row 8 the
    // play's aftermath stays.
    match_rec.aftermath = step == 7 ? 0 : play.aftermath;
    match_rec.attacker1 = play.a1;
    match_rec.attacker2 = play.a2;
  }
  static frmBook2vs2After* open_tag_after(const Play& play) {
    set_up(7, play);
    return open_at<frmBook2vs2After>(7);
  }
  static frmBook2vs2Purpose* open_tag_purpose(const Play& play) {
    set_up(8, play);
    return open_at<frmBook2vs2Purpose>(8);
  }
};

// Concatenates the parts in order, so a case can write its codes as fixed scenes, the shared
// run-in scenes and a tail.
std::vector<int16_t> joined(std::vector<std::vector<int16_t>> parts) {
  std::vector<int16_t> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// The run-in scenes after a match without run-ins: codes 20 to 27 and 31 to 36.
const std::vector<int16_t> run_in_scenes{20, 21, 22, 23, 24, 25, 26, 27, 31, 32, 33, 34, 35, 36};

TEST_F(TagAfterTest, TheAftermathsOfferedFollowTheResultTheFinishAndTheRunIns) {
  struct Case {
    std::string what;
    Play play;
    std::vector<int16_t> prepared;
    std::vector<int16_t> codes;
    std::vector<std::string> attackers;
  };
  // Workers 6, 9 and 10 are the only free ones: the four in the match and workers 5, 7 and 8 are
  // not listed.
  const std::vector<std::string> everyone{"Foxtrot Six", "India Nine", "Juliet Ten", "None"};
  // The attacker lists drop the finish's run-ins. One run-in leaves India Nine and Juliet Ten, and
  // two leave India Nine alone. The referee India Nine is dropped in type 6.
  const std::vector<Case> cases{
      {"clean win, a loser prepared", {}, {4, 1}, joined({{28, 2, 3, 7, 16}, run_in_scenes, {1}}), everyone},
      {"partner turned", {.finish = 12}, {}, joined({{28, 17}, run_in_scenes, {1}}), everyone},
      {"interference, one run-in", {.finish = 3, .r1 = 6}, {}, {28, 2, 3, 16, 12, 18, 19, 1},
       {"India Nine", "Juliet Ten", "None"}},
      {"interference, two run-ins", {.finish = 3, .r1 = 6, .r2 = 10}, {}, {28, 2, 3, 16, 11, 18, 19, 15, 1},
       {"India Nine", "None"}},
      {"Jorin finish with a run in, two run-ins", {.finish = 17, .r1 = 6, .r2 = 10}, {}, {28, 2, 3, 16, 14, 11, 18, 19, 1},
       {"India Nine", "None"}},
      {"Jorin finish with a run in, one run-in", {.finish = 17, .r1 = 6}, {}, {28, 2, 3, 16, 13, 12, 18, 19, 1},
       {"India Nine", "Juliet Ten", "None"}},
      {"botched, two run-ins", {.finish = 4, .r1 = 6, .r2 = 10}, {}, {28, 2, 3, 16, 14, 18, 19, 15, 1},
       {"India Nine", "None"}},
      {"no contest, two run-ins", {.winner = 0, .finish = 8, .r1 = 6, .r2 = 10}, {}, {8, 9, 10, 15, 1},
       {"India Nine", "None"}},
      {"no contest, one run-in", {.winner = 0, .finish = 8, .r1 = 6}, {}, {8, 9, 10, 1},
       {"India Nine", "Juliet Ten", "None"}},
      {"double DQ", {.winner = 0, .finish = 6}, {}, joined({{8, 9, 10}, run_in_scenes, {1}}), everyone},
      {"guest referee, quick count, team 2 wins", {.type = 6, .winner = 3, .loser = 1, .finish = 19}, {1},
       joined({{28, 2, 3, 4, 16, 29, 30}, run_in_scenes, {1}}), {"Foxtrot Six", "Juliet Ten", "None"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every worker's turn flag is cleared first, and then only the case's ids are prepared.
    for (WrestlerRecord& w : workers_) w.turn_prepared = 0;
    for (int16_t id : c.prepared) worker(id).turn_prepared = -1;
    store();
    frmBook2vs2After* step = open_tag_after(c.play);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->lbltitle.caption(), "Book Step 8");
    EXPECT_EQ(step->label(1).caption(), "Run In #1");
    EXPECT_EQ(step->label(2).caption(), "Run In #2");
    EXPECT_EQ(codes_of(*step), c.codes);
    EXPECT_EQ(step->cmbafter().text(), "Nothing");
    // Both attacker lists offer the same names and are enabled in every case, unlike the singles
    // list after a no contest.
    EXPECT_EQ(entries_of(step->lstrun1()), c.attackers);
    EXPECT_EQ(entries_of(step->lstrun2()), c.attackers);
    EXPECT_TRUE(step->lstrun1().enabled() && step->lstrun2().enabled());
    EXPECT_EQ(step->lstrun1().text(), "None");
    forms::unload_all();
  }

  // The texts, named by team and by worker.
  for (WrestlerRecord& w : workers_) w.turn_prepared = 0;
  // Delta Four is prepared, so "Delta Four turns" appears in the list.
  worker(4).turn_prepared = -1;
  store();
  // The default play: a clean win by the first pair.
  frmBook2vs2After* step = open_tag_after({});
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(entries_of(step->cmbafter()),
            (std::vector<std::string>{"Alpha \\ Bravo celebrate",
                                      "Twin Peaks get revenge",
                                      "Twin Peaks get beaten down",
                                      "Delta Four turns",
                                      "Losers Argue",
                                      "Brawl to the back",
                                      "Run in attack on Alpha One",
                                      "Run in attack on Bravo Two",
                                      "Run in attack on Charlie Three",
                                      "Run in attack on Delta Four",
                                      "Run in attack on Alpha \\ Bravo",
                                      "Run in attack on Twin Peaks",
                                      "Run in attack on both teams",
                                      "Failed run in attack on Alpha One",
                                      "Failed run in attack on Bravo Two",
                                      "Failed run in attack on Charlie Three",
                                      "Failed run in attack on Delta Four",
                                      "Failed run in attack on Alpha \\ Bravo",
                                      "Failed run in attack on Twin Peaks",
                                      "Nothing"}));
  forms::unload_all();
  // The turn is cleared, then the finish becomes 17 with Foxtrot Six as its run-in.
  worker(4).turn_prepared = 0;
  store();
  step = open_tag_after({.finish = 17, .r1 = 6});
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(entries_of(step->cmbafter()),
            (std::vector<std::string>{"Alpha \\ Bravo celebrate", "Twin Peaks get revenge", "Twin Peaks get beaten down",
                                      "Losers Argue", "Twin Peaks attack Foxtrot Six", "Three-on-two on Alpha \\ Bravo",
                                      "Run in for the save", "Run in for failed save attempt", "Nothing"}));
  forms::unload_all();
  // A type-6 no contest with both run-ins, so the scenes are brawls between the teams.
  step = open_tag_after({.type = 6, .winner = 0, .finish = 8, .r1 = 6, .r2 = 10});
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(entries_of(step->cmbafter()),
            (std::vector<std::string>{"Continue brawling", "Alpha \\ Bravo beat-down Twin Peaks",
                                      "Twin Peaks beat-down Alpha \\ Bravo", "Three team brawl", "Nothing"}));
  forms::unload_all();
  // India Nine is the guest referee and the second pair wins by finish 18, so two scenes pair him
  // with Alpha One.
  step = open_tag_after({.type = 6, .winner = 3, .loser = 1, .finish = 18, .r1 = 6, .r2 = 10});
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(entries_of(step->cmbafter()),
            (std::vector<std::string>{"Twin Peaks celebrate", "Alpha \\ Bravo get revenge", "Alpha \\ Bravo get beaten down",
                                      "Losers Argue", "India Nine beats down Alpha One", "Alpha One attacks India Nine",
                                      "Nothing"}));
}

TEST_F(TagAfterTest, TheAftermathStoresItsCodeAndItsAttackersAfterCheckingThem) {
  worker(4).turn_prepared = -1;
  store();
  struct Case {
    std::string what;
    Play play;
    std::string entry, first, second;
    std::string error;  // "" when booked
    int16_t code, a1, a2;
    std::string row, tip;
  };
  // Refused cases write nothing. Scenes without attackers book even with names picked, or the same
  // worker twice, and store no attackers.
  const std::vector<Case> cases{
      {"nobody in the first list", {}, "Run in attack on Twin Peaks", "None", "Juliet Ten",
       "You must select someone to run in for this aftermath", 0, 0, 0, "", ""},
      {"the same worker twice", {}, "Run in attack on Twin Peaks", "Foxtrot Six", "Foxtrot Six",
       "You can't select the same person to run in twice!", 0, 0, 0, "", ""},
      {"one attacker", {}, "Run in attack on Twin Peaks", "Foxtrot Six", "None", "", 26, 6, 0,
       "Aftermath = Run In Attack On Twin Peaks", "From Foxtrot Six"},
      {"two attackers", {}, "Failed run in attack on Charlie Three", "Foxtrot Six", "Juliet Ten", "", 33, 6, 10,
       "Aftermath = Failed Run In Attack On Charlie Three", "From Foxtrot \\ Juliet"},
      {"workers picked for a scene without attackers", {}, "Losers Argue", "Foxtrot Six", "Juliet Ten", "", 16, 0, 0,
       "Aftermath = Losers Argue", ""},
      {"the same worker twice for a scene without attackers", {}, "Brawl to the back", "Foxtrot Six", "Foxtrot Six",
       "", 20, 0, 0, "Aftermath = Brawl To Back", ""},
      {"a loser turns", {}, "Delta Four turns", "None", "None", "", 7, 0, 0, "Aftermath = Delta Four Turns", ""},
      {"three on the losers", {.finish = 3, .r1 = 6}, "Three-on-two on Twin Peaks", "None", "None", "", 12, 0, 0,
       "Aftermath = Three-On-Two Beating", ""},
      {"three on the winners", {.finish = 13, .r1 = 6}, "Three-on-two on Alpha \\ Bravo", "None", "None", "", 12, 0, 0,
       "Aftermath = Three-On-Two Beating", ""},
      {"the save", {.finish = 3, .r1 = 6}, "Run in for the save", "Juliet Ten", "None", "", 18, 10, 0,
       "Aftermath = Run In For The Save", "From Juliet Ten"},
      {"the losers on the run-ins", {.finish = 4, .r1 = 6, .r2 = 10}, "Twin Peaks attack Foxtrot \\ Juliet", "None",
       "None", "", 14, 0, 0, "Aftermath = Revenge Attack On Foxtrot \\ Juliet", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frmBook2vs2After* step = open_tag_after(c.play);
    ASSERT_NE(step, nullptr);
    const bool refused = !c.error.empty();
    // One OK answer is queued only when a refusal is expected.
    EXPECT_EQ(done_tag(*step, c.entry, c.first, c.second, refused ? std::vector{forms::Answer::ok}
                                                                  : std::vector<forms::Answer>{}),
              refused ? std::vector<Box>{error(c.error)} : std::vector<Box>{});
    EXPECT_EQ(match_rec.aftermath, c.code);
    EXPECT_EQ(match_rec.attacker1, c.a1);
    EXPECT_EQ(match_rec.attacker2, c.a2);
    // No case here changes the finish's run-ins, whether it books or is refused.
    EXPECT_EQ(match_rec.run_in1, c.play.r1) << "the finish's run-ins stay";
    EXPECT_EQ(match_rec.run_in2, c.play.r2);
    frmBookSheet& sheet = forms::instance<frmBookSheet>();
    EXPECT_EQ(forms::is_loaded<frmBook2vs2After>(), refused);
    EXPECT_EQ(sheet.section, refused ? 7 : 8);
    EXPECT_FALSE(sheet.finished);
    if (!refused) {
      EXPECT_EQ(sheet.txtdesc[7].caption(), c.row);
      EXPECT_EQ(sheet.txtdesc[7].tool_tip(), c.tip);
      EXPECT_EQ(sheet.txtdesc[8].caption(), "Select Purpose");
    }
    forms::unload_all();
  }

  // Opening and Back clear the scene and its attackers, nothing else.
  set_up(7, {.finish = 3, .r1 = 6, .r2 = 10});
  // Marker values set before opening the step.
  match_rec.aftermath = 9;
  match_rec.attacker1 = 9;
  match_rec.attacker2 = 7;
  SegmentRecord expected = match_rec;
  expected.aftermath = 0;
  expected.attacker1 = 0;
  expected.attacker2 = 0;
  // Opening zeroes the aftermath and both attackers and nothing else.
  frmBook2vs2After* step = open_at<frmBook2vs2After>(7);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(match_rec, expected);
  // A save with nobody picked is refused with one error box.
  EXPECT_EQ(done_tag(*step, "Run in for the save", "None", "None", {forms::Answer::ok}).size(), 1u);
  // A fresh marker, showing that Back also clears an attacker written after opening.
  match_rec.attacker1 = 9;
  step->cmdback.click();
  EXPECT_EQ(match_rec, expected);
  EXPECT_EQ(forms::instance<frmBookSheet>().section, 7);
  EXPECT_TRUE(forms::instance<frmBookSheet>().enabled());
}

// Every scene that brings an attacker in needs one in the first list.
TEST_F(TagAfterTest, EveryAftermathWithAnAttackerRefusesNobodyInTheFirstList) {
  // Delta Four is prepared, as in the previous test.
  worker(4).turn_prepared = -1;
  store();
  struct Case {
    Play play;
    std::string entry;
  };
  // Two save scenes that need a finish run-in, then two attack scenes for each of six targets,
  // then one on both teams: fifteen cases.
  std::vector<Case> cases{{{.finish = 3, .r1 = 6}, "Run in for the save"},
                          {{.finish = 3, .r1 = 6}, "Run in for failed save attempt"}};
  for (const char* target : {"Alpha One", "Bravo Two", "Charlie Three", "Delta Four", "Alpha \\ Bravo", "Twin Peaks"}) {
    cases.push_back({{}, std::string("Run in attack on ") + target});
    cases.push_back({{}, std::string("Failed run in attack on ") + target});
  }
  cases.push_back({{}, "Run in attack on both teams"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    frmBook2vs2After* step = open_tag_after(c.play);
    ASSERT_NE(step, nullptr);
    // A worker picked only in the second list is still refused.
    EXPECT_EQ(done_tag(*step, c.entry, "None", "Juliet Ten", {forms::Answer::ok}),
              std::vector<Box>{error("You must select someone to run in for this aftermath")});
    EXPECT_EQ(match_rec.aftermath, 0);
    EXPECT_TRUE(forms::is_loaded<frmBook2vs2After>());
    forms::unload_all();
  }
}

// ---- The purpose of a tag match ------------------------------------------------------------------

TEST_F(TagAfterTest, ThePurposesOfferedFollowTheResultTheFeudsTheTurnsAndTheDebuts) {
  // The default play: a clean win by the first pair.
  frmBook2vs2Purpose* step = open_tag_purpose({});
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->lbltitle.caption(), "Book Step 9");
  EXPECT_EQ(step->label(0).caption(), "Purpose");
  EXPECT_EQ(entries_of(step->cmbpurpose()),
            (std::vector<std::string>{"Put Alpha \\ Bravo over", "Put Twin Peaks over", "Put Alpha One over",
                                      "Put Bravo Two over", "Put Charlie Three over", "Put Delta Four over",
                                      "Put on a good match", "Build up to future match", "None"}));
  EXPECT_EQ(step->cmbpurpose().text(), "None");
  forms::unload_all();

  struct Case {
    std::string what;
    Play play;
    std::vector<FeudRecord> feuds = {};
    std::vector<std::pair<int16_t, std::string>> prepared = {};  // worker, disposition; a turn prepared
    std::vector<int16_t> new_workers = {};                        // not yet debuted
    std::vector<int16_t> before = {}, after = {};                 // codes around the put-overs
  };
  // A tag feud naming all four match workers.
  const FeudRecord tag_of_four{.singles = 0, .wres1 = 3, .wres2 = 1, .wres3 = 4, .wres4 = 2};
  // before holds codes listed ahead of the seven put-overs, such as debuts, and after holds those
  // between the put-overs and 42.
  const std::vector<Case> cases{
      {.what = "debuts of pairs, run-ins and an attacker", .play = {.finish = 3, .aftermath = 18, .r1 = 6, .r2 = 10, .a1 = 9},
       .new_workers = {1, 2, 4, 6, 10, 9}, .before = {22, 27, 28, 39}, .after = {21, 37}},
      {.what = "debut of one of a pair and of a lone run-in", .play = {.finish = 3, .r1 = 6}, .new_workers = {2, 6},
       .before = {25, 29}, .after = {20}},
      {.what = "a tag feud of the four, other pairs", .play = {}, .feuds = {tag_of_four}, .after = {5, 6}},
      {.what = "a singles feud across", .play = {}, .feuds = {{.singles = -1, .wres1 = 1, .wres2 = 3}}, .after = {5}},
      {.what = "a tag feud of the four in a draw", .play = {.winner = 0, .finish = 6}, .feuds = {tag_of_four},
       .after = {5}},
      {.what = "an attacker's feud with the worker he attacked", .play = {.aftermath = 21, .a1 = 9},
       .feuds = {{.singles = -1, .wres1 = 9, .wres2 = 1}}, .after = {5, 37}},
      {.what = "the same after a draw", .play = {.winner = 0, .finish = 6, .aftermath = 21, .a1 = 9},
       .feuds = {{.singles = -1, .wres1 = 9, .wres2 = 1}}, .after = {37}},
      {.what = "the guest referee's feud with the loser", .play = {.type = 6, .finish = 18},
       .feuds = {{.singles = -1, .wres1 = 3, .wres2 = 9}}, .after = {5}},
      {.what = "a run-in's tag feud", .play = {.finish = 3, .r1 = 6},
       .feuds = {{.singles = 0, .wres1 = 6, .wres2 = 10, .wres3 = 2, .wres4 = 1}}, .after = {5, 20}},
      {.what = "a partner turned after the match", .play = {.aftermath = 5}, .after = {13}},
      {.what = "the winners cheated, both prepared", .play = {.finish = 5}, .prepared = {{1, "F"}, {2, "H"}},
       .after = {16}},
      {.what = "the losers prepared", .play = {.finish = 5}, .prepared = {{3, "F"}, {4, "F"}}},
      {.what = "a run-in and a face loser", .play = {.finish = 3, .r1 = 6}, .prepared = {{6, "F"}}, .after = {20, 18}},
      {.what = "a heel run-in and a face loser", .play = {.finish = 3, .r1 = 6}, .prepared = {{6, "H"}}, .after = {20}},
      {.what = "two tweeners", .play = {.finish = 3, .r1 = 6}, .prepared = {{6, "T"}, {3, "T"}}, .after = {20}},
      {.what = "both run-ins", .play = {.finish = 3, .r1 = 6, .r2 = 10}, .prepared = {{6, "F"}, {10, "T"}},
       .after = {18, 21, 33, 19}},
      {.what = "botched, against the winner", .play = {.finish = 4, .r1 = 6}, .prepared = {{6, "F"}, {1, "H"}},
       .after = {20}},
      {.what = "two attackers against the worker they attacked", .play = {.aftermath = 21, .a1 = 9, .a2 = 10},
       .prepared = {{9, "F"}, {10, "F"}}, .after = {34, 38, 35, 36}},
      {.what = "an attacker of a team", .play = {.aftermath = 25, .a1 = 9}, .prepared = {{9, "F"}}, .after = {37, 34}},
      {.what = "an attacker of both teams", .play = {.aftermath = 27, .a1 = 9}, .prepared = {{9, "F"}}, .after = {37}},
      {.what = "the guest referee after his finish", .play = {.type = 6, .finish = 19}, .prepared = {{9, "F"}},
       .after = {43}},
      {.what = "the guest referee after another finish", .play = {.type = 6, .finish = 1}, .prepared = {{9, "F"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (WrestlerRecord& w : workers_) {
      // make_available restores each worker's baseline fields, including disposition and debut, so
      // no case inherits the previous one's setup. Turn flags are cleared next.
      make_available(w);
      w.turn_prepared = 0;
    }
    for (const auto& [id, disposition] : c.prepared) {
      worker(id).disposition[0] = disposition;
      worker(id).turn_prepared = -1;
    }
    // The workers named in new_workers have not debuted.
    for (int16_t id : c.new_workers) worker(id).debuted = 0;
    store();
    feuds_.assign(8, FeudRecord{});
    std::copy(c.feuds.begin(), c.feuds.end(), feuds_.begin());
    store_feuds();
    step = open_tag_purpose(c.play);
    ASSERT_NE(step, nullptr);
    // The tag put-over codes in list order, plus 7 after a draw.
    std::vector<int16_t> put_overs{2, 3, 8, 9, 10, 11, 4};
    if (c.play.winner == 0) put_overs.push_back(7);
    EXPECT_EQ(codes_of(*step), joined({c.before, put_overs, c.after, {42, 1}}));
    forms::unload_all();
  }
}

TEST_F(TagAfterTest, TheLosingTeamRefusesToEndAFeudAgainstALessPopularTeam) {
  // A tag feud of the four in slot 2.
  feuds_[2] = {.singles = 0, .wres1 = 1, .wres2 = 2, .wres3 = 3, .wres4 = 4};
  store_feuds();
  const std::string league = ": We are not losing this feud, they are not in our league.";
  const std::string plain = ": We are not losing this feud.";
  struct Case {
    int16_t winner, loser;
    std::array<int16_t, 2> win_over, lose_over, lose_attitude;
    std::string refusal;  // "" when none
  };
  // Winners at 99 over against losers at 140 refuse with "league" at any attitude. Winners at 100
  // against losers at 140 refuse at loser attitude 129 but not 130. Losers at 101 against winners
  // at 100 refuse plainly at attitude 99 but not 100.
  const std::vector<Case> cases{
      {1, 3, {50, 49}, {70, 70}, {100, 100}, "Twin Peaks" + league},
      {1, 3, {50, 50}, {70, 70}, {64, 65}, "Twin Peaks" + league},
      {1, 3, {50, 50}, {70, 70}, {65, 65}, ""},
      {1, 3, {50, 50}, {51, 50}, {49, 50}, "Twin Peaks" + plain},
      {1, 3, {50, 50}, {51, 50}, {50, 50}, ""},
      {1, 3, {50, 50}, {50, 50}, {0, 0}, ""},
      {4, 2, {50, 49}, {70, 70}, {100, 100}, "Alpha \\ Bravo" + league},
  };
  for (const Case& c : cases) {
    for (forms::Answer answer : {forms::Answer::no, forms::Answer::yes}) {
      SCOPED_TRACE("winners " + std::to_string(c.win_over[0] + c.win_over[1]) + ", losers " +
                   std::to_string(c.lose_over[0] + c.lose_over[1]) + " of attitude " +
                   std::to_string(c.lose_attitude[0] + c.lose_attitude[1]) + (answer == forms::Answer::yes ? ", Yes" : ", No"));
      // A winner id of 1 or 2 means the first pair won.
      const bool first_won = c.winner <= 2;
      for (std::size_t k = 0; k < 2; ++k) {
        // k picks the first or second worker of each pair. For example, winner 4 makes workers 3
        // and 4 the winners and 1 and 2 the losers.
        WrestlerRecord& w = worker(static_cast<int16_t>((first_won ? 1 : 3) + k));
        WrestlerRecord& l = worker(static_cast<int16_t>((first_won ? 3 : 1) + k));
        w.over = c.win_over[k];
        l.over = c.lose_over[k];
        l.attitude = c.lose_attitude[k];
      }
      store();
      frmBook2vs2Purpose* step = open_tag_purpose({.winner = c.winner, .loser = c.loser});
      ASSERT_NE(step, nullptr);
      // The record expected after Back: as it was when opened, with purpose 0.
      SegmentRecord opened = match_rec;
      opened.purpose = 0;
      std::vector<Box> expected;
      std::vector<forms::Answer> answers;
      if (!c.refusal.empty()) {
        expected = {refusal(c.refusal), question("Continue Anyway?")};
        answers = {forms::Answer::ok, answer};
      }
      EXPECT_EQ(done(*step, "End Feud", "", answers), expected);
      // Code 6 ("End Feud") is written even when refused.
      EXPECT_EQ(match_rec.purpose, 6);
      const bool booked = c.refusal.empty() || answer == forms::Answer::yes;
      frmBookSheet& sheet = forms::instance<frmBookSheet>();
      EXPECT_EQ(forms::is_loaded<frmBook2vs2Purpose>(), !booked);
      EXPECT_EQ(sheet.finished, booked);
      EXPECT_EQ(sheet.cmdcomplete.enabled(), booked);
      if (booked) {
        EXPECT_EQ(sheet.section, 9);
        EXPECT_EQ(sheet.txtdesc[8].caption(), "Purpose = End Feud");
      } else {
        step->cmdback.click();
        EXPECT_EQ(match_rec, opened) << "Back clears the purpose only";
        EXPECT_EQ(sheet.section, 8);
        EXPECT_TRUE(sheet.enabled());
      }
      forms::unload_all();
      if (c.refusal.empty()) break;
    }
  }
}

TEST_F(TagAfterTest, TwoPurposesThatReadAlikeStoreTheCodeOfTheOnePicked) {
  // India Nine ran in on the losers and attacked Alpha One after the match:
  // a turn is offered to him in each role.
  worker(9).turn_prepared = -1;
  store();
  for (int16_t expected_code : {18, 34}) {
    // India Nine is both the finish's run-in (r1) and the aftermath's attacker (a1).
    frmBook2vs2Purpose* step = open_tag_purpose({.finish = 3, .aftermath = 21, .r1 = 9, .a1 = 9});
    ASSERT_NE(step, nullptr);
    const std::vector<std::string> entries = entries_of(step->cmbpurpose());
    std::vector<int> places;
    for (int k = 0; k < static_cast<int>(entries.size()); ++k) {
      if (entries[static_cast<std::size_t>(k)] == "Turn India Nine") places.push_back(k);
    }
    ASSERT_EQ(places.size(), 2u);
    // The two entries read alike, so the pick goes by index, since set_text could not tell them
    // apart. The first stores 18 and the second 34.
    step->cmbpurpose().set_list_index(places[expected_code == 18 ? 0 : 1]);
    step->cmddone.click();
    EXPECT_EQ(match_rec.purpose, expected_code);
    EXPECT_EQ(forms::instance<frmBookSheet>().txtdesc[8].caption(), "Purpose = Turn India Nine");
    forms::unload_all();
  }
}

// ---- Whole matches ----------------------------------------------------------------------------------

TEST_F(TagAfterTest, ATagMatchIsBookedFromItsFinishToCompleteAndStored) {
  // Bravo Two beats Delta Four.
  frmBookSheet& sheet = tag_at(6, 1, 2, 4);
  auto* finish = open_at<frmBook2vs2Finish>(6);
  ASSERT_NE(finish, nullptr);
  EXPECT_TRUE(done_tag(*finish, "Bravo Two by interference", "Foxtrot Six", "None").empty());
  auto* after = open_at<frmBook2vs2After>(7);
  ASSERT_NE(after, nullptr);
  // Both attackers are picked, and the tool tip joins their first names.
  EXPECT_TRUE(done_tag(*after, "Run in for the save", "Juliet Ten", "India Nine").empty());
  EXPECT_FALSE(sheet.cmdcomplete.enabled());
  auto* purpose = open_at<frmBook2vs2Purpose>(8);
  ASSERT_NE(purpose, nullptr);
  EXPECT_TRUE(done(*purpose, "Put Foxtrot Six over").empty());
  EXPECT_TRUE(sheet.finished);
  EXPECT_TRUE(sheet.cmdcomplete.enabled());
  EXPECT_EQ(sheet.txtdesc[6].caption(), "Finish = Outside Interference");
  EXPECT_EQ(sheet.txtdesc[7].caption(), "Aftermath = Run In For The Save");
  EXPECT_EQ(sheet.txtdesc[7].tool_tip(), "From Juliet \\ India");
  EXPECT_EQ(sheet.txtdesc[8].caption(), "Purpose = Put Foxtrot Six over");

  // The sheet's Back undoes the purpose, then the aftermath: its attackers
  // go, the finish's run-in stays.
  sheet.cmdback[8].click();
  // A second click on the same row-8 Back undoes the aftermath, after the first click undid the
  // purpose.
  sheet.cmdback[8].click();
  EXPECT_EQ(sheet.section, 7);
  EXPECT_EQ(match_rec.aftermath, 0);
  EXPECT_EQ(match_rec.attacker1, 0);
  EXPECT_EQ(match_rec.attacker2, 0);
  EXPECT_EQ(match_rec.run_in1, 6);
  after = open_at<frmBook2vs2After>(7);
  ASSERT_NE(after, nullptr);
  // Rebooked with one attacker, so aftermath 18 stores attacker1 10 and no attacker2.
  EXPECT_TRUE(done_tag(*after, "Run in for the save", "Juliet Ten", "None").empty());
  purpose = open_at<frmBook2vs2Purpose>(8);
  ASSERT_NE(purpose, nullptr);
  EXPECT_TRUE(done(*purpose, "Put Juliet Ten over").empty());

  EXPECT_EQ(match_rec.finish, 3);
  EXPECT_EQ(match_rec.run_in1, 6);
  EXPECT_EQ(match_rec.aftermath, 18);
  EXPECT_EQ(match_rec.attacker1, 10);
  // Purpose 37 is the "Put Juliet Ten over" entry chosen above.
  EXPECT_EQ(match_rec.purpose, 37);
  expect_completed_as_booked(sheet);
}

// ---- The finishes that end their match --------------------------------------------------------------

// Thirteen workers: those of the singles roster (Echo Five touring Japan,
// Foxtrot Six a non-wrestler, Golf Seven on a development deal, Hotel Eight
// injured) and India Nine to Mike Thirteen, all free.
class SidesFinishTest : public FinishTest {
 protected:
  // The eight-worker roster plus workers 9 to 13 on the baseline.
  void SetUp() override {
    FinishTest::SetUp();
    workers_ = thirteen();
    store();
  }
  // Ids below 9 are skipped to keep the roster's overrides, and appending in order keeps index
  // id-1 valid for worker().
  static std::vector<WrestlerRecord> thirteen() {
    std::vector<WrestlerRecord> all = roster();
    for (WrestlerRecord w : lettered_workers(13)) {
      if (w.id < 9) continue;
      make_available(w);
      all.push_back(w);
    }
    return all;
  }
};

// The suffixes of the winner's finishes of a team match, in list order.
const std::vector<std::string> team_suffixes{" cleanly",           " by interference",
                                             " by botched interference", " by DQ through interference",
                                             " by Jorin Finish DQ", " by Jorin Finish DQ with a run in",
                                             " by cheating"};

TEST_F(SidesFinishTest, TeamMatchesOfferTheWinnersFinishesAndTheLosersTeamMatesWhoTurn) {
  struct Case {
    std::string what;
    int16_t layout;
    std::vector<int16_t> workers;
    int16_t winner, loser;
    std::vector<int16_t> prepared;     // workers with a turn prepared
    std::vector<int16_t> turn_codes;   // the " turns" codes offered after the seven finishes
    std::vector<std::string> turners;  // their names, in order
    std::vector<std::string> run_ins;
  };
  // Participants in entry order, split into two equal sides. The 5 vs 5 list puts Hotel Eight at
  // entry 10.
  const std::vector<int16_t> three{1, 2, 3, 4, 9, 10}, four{1, 2, 3, 4, 9, 10, 11, 12},
      five{1, 2, 3, 4, 9, 10, 11, 12, 13, 8};
  const std::vector<std::string> run_ins3{"Foxtrot Six", "Kilo Eleven", "Lima Twelve", "Mike Thirteen", "None"};
  const std::vector<std::string> run_ins4{"Foxtrot Six", "Mike Thirteen", "None"};
  const std::vector<std::string> run_ins5{"Foxtrot Six", "None"};
  // Turn entries come from the loser's side, excluding the loser, for team-mates with a turn
  // prepared. They are listed from the entry after the loser, wrapping round the side; a 4 vs 4
  // loser at entry 6 gives Kilo (7), Lima (8), India (5). Codes are the entry number plus 2,
  // except 5 vs 5 entries 9 and 10, which give 16 and 17.
  const std::vector<Case> cases{
      {"3 vs 3, nobody prepared", 7, three, 4, 3, {}, {}, {}, run_ins3},
      {"3 vs 3, loser at entry 3", 7, three, 4, 3, {1, 2, 3, 4, 9}, {3, 4}, {"Alpha One turns", "Bravo Two turns"},
       run_ins3},
      {"3 vs 3, loser at entry 5", 7, three, 1, 9, {4, 10}, {8, 6}, {"Juliet Ten turns", "Delta Four turns"}, run_ins3},
      {"4 vs 4, loser at entry 6", 8, four, 1, 10, {9, 11, 12}, {9, 10, 7},
       {"Kilo Eleven turns", "Lima Twelve turns", "India Nine turns"}, run_ins4},
      {"4 vs 4, one prepared", 8, four, 1, 10, {12}, {10}, {"Lima Twelve turns"}, run_ins4},
      {"5 vs 5, loser at entry 7", 11, five, 1, 11, {8, 10, 12, 13}, {10, 16, 17, 8},
       {"Lima Twelve turns", "Mike Thirteen turns", "Hotel Eight turns", "Juliet Ten turns"}, run_ins5},
      {"5 vs 5, loser at entry 1", 11, five, 10, 1, {2, 3, 4, 9}, {4, 5, 6, 7},
       {"Bravo Two turns", "Charlie Three turns", "Delta Four turns", "India Nine turns"}, run_ins5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    workers_ = thirteen();
    for (int16_t id : c.prepared) worker(id).turn_prepared = -1;
    store();
    match_at(6, c.layout, 1, c.workers, c.winner, c.loser);
    // The layout picks the finish form class, and all three are used through SidesFinish.
    SidesFinish* step = c.layout == 7   ? static_cast<SidesFinish*>(open_at<frmBook3vs3Finish>(6))
                        : c.layout == 8 ? static_cast<SidesFinish*>(open_at<frmBook4vs4Finish>(6))
                                        : static_cast<SidesFinish*>(open_at<frmBook5vs5Finish>(6));
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->lbltitle.caption(), "Book Step 7");
    EXPECT_EQ(step->label(1).caption(), "Run In");
    const std::string w = trim(worker(c.winner).name);
    std::vector<std::string> texts = won_by(w, team_suffixes);
    texts.insert(texts.end(), c.turners.begin(), c.turners.end());
    EXPECT_EQ(entries_of(step->cmbfinish()), texts);
    // A 3 vs 3 has seven finish codes that differ from those of the larger layouts.
    std::vector<int16_t> codes = c.layout == 7 ? std::vector<int16_t>{1, 9, 10, 11, 12, 13, 2}
                                               : std::vector<int16_t>{1, 11, 12, 13, 14, 15, 2};
    codes.insert(codes.end(), c.turn_codes.begin(), c.turn_codes.end());
    EXPECT_EQ(codes_of(*step), codes);
    EXPECT_EQ(step->cmbfinish().text(), w + " cleanly");
    EXPECT_EQ(entries_of(step->lstrun()), c.run_ins);
    EXPECT_EQ(step->lstrun().text(), "None");
    forms::unload_all();
  }
}

TEST_F(SidesFinishTest, ATeamFinishStoresItsCodeAndOnlyARunInThatInterferesAndEndsTheMatch) {
  struct Case {
    int16_t layout;
    std::string entry, run_in;
    int16_t finish, run_in1;
    std::string row, tip;
  };
  // Bravo Two and Mike Thirteen are prepared. Bravo is Alpha One's team-mate in the 3 vs 3, giving
  // "Bravo Two turns" code 4.
  worker(2).turn_prepared = -1;
  worker(13).turn_prepared = -1;
  store();
  const std::vector<Case> cases{
      {7, "Delta Four by interference", "Kilo Eleven", 9, 11, "Finish = Outside Interference", "From Kilo Eleven"},
      {7, "Delta Four by Jorin Finish DQ", "", 12, 0, "Finish = Jorin Finish For A DQ", ""},
      {7, "Delta Four cleanly", "Kilo Eleven", 1, 0, "Finish = Clean", ""},
      {7, "Bravo Two turns", "", 4, 0, "Finish = Bravo Two turns", ""},
      {8, "Delta Four by botched interference", "Foxtrot Six", 12, 6, "Finish = Botched Interference",
       "From Foxtrot Six"},
      {8, "Delta Four by cheating", "Foxtrot Six", 2, 0, "Finish = Cheating", ""},
      {11, "Delta Four by Jorin Finish DQ with a run in", "Foxtrot Six", 15, 6,
       "Finish = Jorin Finish For A DQ With Run In", "From Foxtrot Six"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // Delta Four beats Alpha One; in 5 vs 5 Mike Thirteen is Alpha One's team-mate.
    const std::vector<int16_t> workers =
        c.layout == 7 ? std::vector<int16_t>{1, 2, 3, 4, 9, 10}
        : c.layout == 8 ? std::vector<int16_t>{1, 2, 3, 9, 4, 10, 11, 12}
                        : std::vector<int16_t>{1, 2, 3, 13, 9, 4, 10, 11, 12, 8};
    frmBookSheet& sheet = match_at(6, c.layout, 1, workers, 4, 1);
    sheet.cmdbook[6].click();
    // The form class differs by layout, so the last visible form is cast. A form that is not a
    // SidesFinish gives nullptr.
    auto* step = dynamic_cast<SidesFinish*>(forms::visible_forms().back());
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(done(*step, c.entry, c.run_in).empty());
    EXPECT_EQ(match_rec.finish, c.finish);
    EXPECT_EQ(match_rec.run_in1, c.run_in1);
    EXPECT_EQ(sheet.section, 7);
    // These layouts are finished by their finish step, so Complete is enabled although the section
    // is only 7.
    EXPECT_TRUE(sheet.finished);
    EXPECT_TRUE(sheet.cmdcomplete.enabled());
    EXPECT_TRUE(sheet.enabled());
    EXPECT_EQ(sheet.txtdesc[6].caption(), c.row);
    EXPECT_EQ(sheet.txtdesc[6].tool_tip(), c.tip);
    forms::unload_all();
  }

  // A finish that needs a run-in without one: refused, the code written,
  // the run-in untouched; Back clears both and leaves the step.
  frmBookSheet& sheet = match_at(6, 7, 1, {1, 2, 3, 4, 9, 10}, 4, 1);
  // run_in2 is set before opening to show that the step leaves it alone.
  match_rec.run_in2 = 5;
  sheet.cmdbook[6].click();
  frmBook3vs3Finish* step = &forms::instance<frmBook3vs3Finish>();
  EXPECT_EQ(done(*step, "Delta Four by Jorin Finish DQ with a run in", "", {forms::Answer::ok}),
            std::vector<Box>{error("You must select someone to run in if you want interference")});
  // Code 13 is the sixth 3 vs 3 code, written before the refusal.
  EXPECT_EQ(match_rec.finish, 13);
  EXPECT_EQ(match_rec.run_in1, 0);
  EXPECT_EQ(sheet.section, 6);
  EXPECT_FALSE(sheet.finished);
  SegmentRecord expected = match_rec;
  expected.finish = 0;
  step->cmdback.click();
  EXPECT_EQ(match_rec, expected) << "Back clears the finish and its run-in only";
  EXPECT_EQ(sheet.section, 6);
  EXPECT_FALSE(sheet.cmdcomplete.enabled());
  EXPECT_TRUE(sheet.enabled());
}

TEST_F(SidesFinishTest, ThreeWayFourWayAndHandicapMatchesOfferFourFinishesWithTheirOwnCodes) {
  struct Case {
    int16_t layout, type;
    std::vector<int16_t> workers;
    std::vector<int16_t> codes;
    std::vector<std::string> run_ins;
  };
  // Every free worker but the match's own.
  auto free_but = [](const std::vector<int16_t>& workers) {
    // The candidates are the free workers 3, 4, 6 and 9 to 13, minus the match's own, then "None".
    // thirteen() is rebuilt only to read the names.
    std::vector<std::string> names;
    for (int16_t id : {3, 4, 6, 9, 10, 11, 12, 13}) {
      if (std::find(workers.begin(), workers.end(), id) == workers.end()) names.push_back(trim(thirteen()[id - 1].name));
    }
    names.push_back("None");
    return names;
  };
  // Three-way and four-way matches offer 1, 3, 4 and 5, except type 4, which has no cheating.
  // Handicap matches offer 1 to 4.
  const std::vector<Case> cases{
      {3, 1, {1, 2, 3}, {1, 3, 4, 5}, free_but({1, 2, 3})},
      {3, 2, {1, 2, 3}, {1, 3, 4, 5}, free_but({1, 2, 3})},
      {3, 3, {1, 2, 3}, {1, 3, 4, 5}, free_but({1, 2, 3})},
      {3, 4, {1, 2, 3}, {1, 3, 4}, free_but({1, 2, 3})},
      {5, 1, {1, 2, 3, 9}, {1, 3, 4, 5}, free_but({1, 2, 3, 9})},
      {5, 2, {1, 2, 3, 4}, {1, 3, 4, 5}, free_but({1, 2, 3, 4})},
      {10, 1, {1, 2, 9}, {1, 2, 3, 4}, free_but({1, 2, 9})},
      {10, 2, {1, 2, 9, 10, 11}, {1, 2, 3, 4}, free_but({1, 2, 9, 10, 11})},
  };
  EXPECT_EQ(free_but({1, 2, 9, 10, 11}),
            (std::vector<std::string>{"Charlie Three", "Delta Four", "Foxtrot Six", "Lima Twelve", "Mike Thirteen",
                                      "None"}));
  for (const Case& c : cases) {
    SCOPED_TRACE("layout " + std::to_string(c.layout) + ", type " + std::to_string(c.type));
    frmBookSheet& sheet = match_at(6, c.layout, c.type, c.workers, 2, 1);
    sheet.cmdbook[6].click();
    SidesFinish* step = c.layout == 10 ? static_cast<SidesFinish*>(&forms::instance<frmBookHandicapFinish>())
                                       : static_cast<SidesFinish*>(&forms::instance<frmBook3x1Finish>());
    ASSERT_TRUE(step->visible());
    std::vector<std::string> texts = won_by("Bravo Two", {" cleanly", " by interference", " by botched interference",
                                                          " by cheating"});
    // Cuts the four texts to the number of codes, so type 4 ends at botched interference.
    texts.resize(c.codes.size());
    EXPECT_EQ(entries_of(step->cmbfinish()), texts);
    EXPECT_EQ(codes_of(*step), c.codes);
    EXPECT_EQ(step->cmbfinish().text(), "Bravo Two cleanly");
    EXPECT_EQ(entries_of(step->lstrun()), c.run_ins);
    forms::unload_all();
  }

  struct Done {
    int16_t layout;
    std::string entry, run_in;
    int16_t finish, run_in1;  // finish 0: refused
    std::string row;
  };
  // The same entry stores different codes: interference is 3 in a three-way and 2 in a handicap.
  // Only interfering finishes keep the run-in.
  const std::vector<Done> picks{
      {3, "Bravo Two by interference", "Juliet Ten", 3, 10, "Finish = Outside Interference"},
      {3, "Bravo Two by cheating", "Juliet Ten", 5, 0, "Finish = Cheating"},
      {5, "Bravo Two cleanly", "Juliet Ten", 1, 0, "Finish = Clean"},
      {10, "Bravo Two by interference", "Juliet Ten", 2, 10, "Finish = Outside Interference"},
      {10, "Bravo Two by botched interference", "Juliet Ten", 3, 10, "Finish = Botched Interference"},
      {10, "Bravo Two by cheating", "Juliet Ten", 4, 0, "Finish = Cheating"},
      {3, "Bravo Two by botched interference", "", 0, 0, ""},
      {10, "Bravo Two by botched interference", "", 0, 0, ""},
  };
  for (const Done& d : picks) {
    SCOPED_TRACE(std::to_string(d.layout) + ": " + d.entry + " / " + d.run_in);
    // Five participants for every layout, so Juliet Ten is free in each.
    frmBookSheet& sheet = match_at(6, d.layout, 1, {1, 2, 3, 4, 5}, 2, 1);
    sheet.cmdbook[6].click();
    auto* step = dynamic_cast<SidesFinish*>(forms::visible_forms().back());
    ASSERT_NE(step, nullptr);
    const bool refused = d.finish == 0;
    const std::vector<Box> boxes = done(*step, d.entry, d.run_in, refused ? std::vector{forms::Answer::ok}
                                                                           : std::vector<forms::Answer>{});
    EXPECT_EQ(boxes, refused ? std::vector<Box>{error("You must select someone to run in if you want interference")}
                             : std::vector<Box>{});
    // finished follows whether the finish was booked.
    EXPECT_EQ(sheet.finished, !refused);
    EXPECT_EQ(match_rec.run_in1, d.run_in1);
    if (!refused) {
      EXPECT_EQ(match_rec.finish, d.finish);
      EXPECT_EQ(sheet.txtdesc[6].caption(), d.row);
      EXPECT_EQ(sheet.txtdesc[6].tool_tip(), d.run_in1 == 0 ? "" : "From Juliet Ten");
    }
    forms::unload_all();
  }
}

TEST_F(SidesFinishTest, ACageSiegeIsWonBySubmissionOrKnockOutAndEndsTheMatch) {
  struct Case {
    int16_t layout, type;
    std::array<int16_t, 3> finisher;
    int16_t winner;
    std::vector<std::string> texts;
    std::vector<int16_t> codes;
  };
  // Worker 1's finisher types decide the list. The first element set alone gives submission and
  // weapon KO (codes 1 and 4), while the first two set, or none, give the three KO entries (2, 3,
  // 4). A draw gives those three without a name.
  const std::vector<Case> cases{
      {8, 3, {-1, 0, 0}, 1, {"Alpha One via clean submission", "Alpha One via weapon KO"}, {1, 4}},
      {11, 2, {-1, 0, 0}, 1, {"Alpha One via clean submission", "Alpha One via weapon KO"}, {1, 4}},
      {8, 3, {-1, -1, 0}, 1, {"Alpha One via finisher KO", "Alpha One via multiple finisher KO", "Alpha One via weapon KO"},
       {2, 3, 4}},
      {11, 2, {0, 0, 0}, 1, {"Alpha One via finisher KO", "Alpha One via multiple finisher KO", "Alpha One via weapon KO"},
       {2, 3, 4}},
      {8, 3, {-1, 0, 0}, 0, {" via finisher KO", " via multiple finisher KO", " via weapon KO"}, {2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("layout " + std::to_string(c.layout) + ", winner " + std::to_string(c.winner) + ", finisher " +
                 std::to_string(c.finisher[0]) + std::to_string(c.finisher[1]));
    // Only Alpha One's finisher types vary, and Bravo Two's are cleared.
    worker(1).finisher1_type = c.finisher;
    worker(2).finisher1_type = {0, 0, 0};
    store();
    const std::vector<int16_t> workers = c.layout == 8 ? std::vector<int16_t>{1, 2, 3, 4, 9, 10, 11, 12}
                                                       : std::vector<int16_t>{1, 2, 3, 4, 6, 9, 10, 11, 12, 13};
    frmBookSheet& sheet = match_at(6, c.layout, c.type, workers, c.winner, 9);
    // A run-in planted before opening. The step clears it and shows a single row with no run-in
    // list.
    match_rec.run_in1 = 7;
    sheet.cmdbook[6].click();
    ASSERT_TRUE(forms::is_loaded<frmBookWarFinish>());
    frmBookWarFinish& step = forms::instance<frmBookWarFinish>();
    EXPECT_EQ(step.rows(), 1) << "nobody runs in";
    EXPECT_EQ(step.lbltitle.caption(), "Book Step 7");
    EXPECT_EQ(match_rec.run_in1, 0);
    EXPECT_EQ(entries_of(step.cmbfinish()), c.texts);
    EXPECT_EQ(codes_of(step), c.codes);
    EXPECT_EQ(step.cmbfinish().list_index(), 0);
    // The last entry, weapon KO, stores 4 in every case.
    EXPECT_TRUE(done(step, c.texts.back()).empty());
    EXPECT_EQ(match_rec.finish, 4);
    EXPECT_EQ(match_rec.run_in1, 0);
    EXPECT_TRUE(sheet.finished);
    EXPECT_TRUE(sheet.cmdcomplete.enabled());
    EXPECT_EQ(sheet.txtdesc[6].caption(), "Finish = Weapon KO");
    forms::unload_all();
  }
  // The second entry, and Back.
  worker(1).finisher1_type = {0, -1, 0};
  store();
  frmBookSheet& sheet = match_at(6, 8, 3, {1, 2, 3, 4, 9, 10, 11, 12}, 1, 9);
  sheet.cmdbook[6].click();
  // With the second finisher element set, "multiple finisher KO" is offered and stores 3.
  EXPECT_TRUE(done(forms::instance<frmBookWarFinish>(), "Alpha One via multiple finisher KO").empty());
  EXPECT_EQ(match_rec.finish, 3);
  EXPECT_EQ(sheet.txtdesc[6].caption(), "Finish = Multiple Finisher KO");
  // The sheet's row-6 Back clears the finish and returns to row 6.
  sheet.cmdback[6].click();
  EXPECT_EQ(match_rec.finish, 0);
  EXPECT_EQ(sheet.section, 6);
  sheet.cmdbook[6].click();
  // The record as reopened. finish and run_in1 are marked so the step's Back can be seen to clear
  // both.
  const SegmentRecord opened = match_rec;
  match_rec.finish = 2;
  match_rec.run_in1 = 7;
  forms::instance<frmBookWarFinish>().cmdback.click();
  EXPECT_EQ(match_rec, opened) << "Back clears the finish and run_in1 only";
  EXPECT_EQ(sheet.section, 6);
  EXPECT_FALSE(sheet.cmdcomplete.enabled());
}

TEST_F(SidesFinishTest, EveryLayoutWhoseFinishEndsItIsBookedFromItsResultToCompleteAndStored) {
  struct Case {
    int16_t layout, type;
    int workers;
    std::string result, finish;
  };
  // Layout and type together decide the result and finish forms; for example, layout 8 type 3 and
  // layout 11 type 2 end in the war finish.
  const std::vector<Case> cases{
      {3, 1, 3, "frmBook3x1eWinner", "frmBook3x1Finish"},   {3, 4, 3, "frmBook3x1Winner", "frmBook3x1Finish"},
      {5, 1, 4, "frmBook4x1eWinner", "frmBook3x1Finish"},   {5, 2, 4, "frmBook3x1Winner", "frmBook3x1Finish"},
      {7, 1, 6, "frmBook3vs3Winner", "frmBook3vs3Finish"},  {8, 1, 8, "frmBook4vs4Winner", "frmBook4vs4Finish"},
      {8, 3, 8, "frmBook4vs4Winner", "frmBookWarFinish"},   {10, 1, 3, "frmBookHandicapWinner", "frmBookHandicapFinish"},
      {10, 2, 5, "frmBookHandicapWinner", "frmBookHandicapFinish"},
      {11, 1, 10, "frmBook5vs5Winner", "frmBook5vs5Finish"}, {11, 2, 10, "frmBook5vs5Winner", "frmBookWarFinish"},
  };
  const std::vector<int16_t> ten{1, 2, 3, 4, 6, 9, 10, 11, 12, 13};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.finish + ", layout " + std::to_string(c.layout) + ", type " + std::to_string(c.type));
    // Takes the first c.workers ids of ten, so 3 gives 1, 2 and 3. match_at starts a draw, and the
    // loser is cleared below so the result step starts empty.
    frmBookSheet& sheet = match_at(5, c.layout, c.type, std::vector<int16_t>(ten.begin(), ten.begin() + c.workers), 0, 0);
    match_rec.loser_ids[0] = 0;
    sheet.cmdbook[5].click();
    auto* result = dynamic_cast<ResultDialog*>(forms::visible_forms().back());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->name(), c.result);
    // The first worker wins; every other box names a different worker from the end.
    for (int row = 1; row < result->rows(); ++row) result->box(row).set_list_index(result->box(row).list_count() - row);
    // Row k is set to entry count minus k, so row 1 takes the last entry, row 2 the one before it,
    // and so on.
    result->cmddone.click();
    ASSERT_EQ(sheet.section, 6);
    EXPECT_EQ(match_rec.winner_id, 1);

    sheet.cmdbook[6].click();
    auto* finish = dynamic_cast<CodeStep*>(forms::visible_forms().back());
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->name(), c.finish);
    EXPECT_FALSE(sheet.cmdcomplete.enabled());
    // Done with the finish list left on its first entry.
    finish->cmddone.click();
    EXPECT_EQ(sheet.section, 7);
    EXPECT_TRUE(sheet.finished);
    ASSERT_TRUE(sheet.cmdcomplete.enabled());
    EXPECT_TRUE(sheet.txtdesc[6].caption().starts_with("Finish = ")) << sheet.txtdesc[6].caption();
    EXPECT_NE(match_rec.finish, 0);
    expect_completed_as_booked(sheet);
    forms::unload_all();
  }
}

// ---- A whole singles match -----------------------------------------------------------------------------

TEST_F(FinishTest, ASinglesMatchIsBookedFromItsResultToCompleteAndStored) {
  // The result row of a type-1 singles match, with winner and loser cleared below.
  frmBookSheet& sheet = sheet_at(5, 1, 0);
  match_rec.winner_id = 0;
  match_rec.loser_ids[0] = 0;
  sheet.cmdbook[5].click();
  ASSERT_TRUE(forms::is_loaded<frmBook1vs1Winner>());
  auto& result = forms::instance<frmBook1vs1Winner>();
  result.cmbwinner().set_text("Alpha One");
  result.cmddone.click();
  ASSERT_EQ(sheet.section, 6);
  EXPECT_FALSE(sheet.cmdcomplete.enabled());

  frmBook1vs1Finish* finish = open_at<frmBook1vs1Finish>(6);
  ASSERT_NE(finish, nullptr);
  // Finish 3 with Delta Four in run_in1.
  EXPECT_TRUE(done(*finish, "Alpha One by interference", "Delta Four").empty());
  EXPECT_FALSE(sheet.cmdcomplete.enabled());
  frmBookAfter* after = open_at<frmBookAfter>(7);
  ASSERT_NE(after, nullptr);
  // Charlie Three's save goes into run_in2, since run_in1 holds the finish's run-in.
  EXPECT_TRUE(done(*after, "Run in for the save", "Charlie Three").empty());
  EXPECT_FALSE(sheet.cmdcomplete.enabled());
  frmBookPurpose* purpose = open_at<frmBookPurpose>(8);
  ASSERT_NE(purpose, nullptr);
  // With run_in2 set, "Put Charlie Three over" stores 32.
  EXPECT_TRUE(done(*purpose, "Put Charlie Three over").empty());
  EXPECT_EQ(sheet.section, 9);
  EXPECT_TRUE(sheet.finished);
  ASSERT_TRUE(sheet.cmdcomplete.enabled());
  EXPECT_EQ(sheet.txtdesc[6].caption(), "Finish = Outside Interference");
  EXPECT_EQ(sheet.txtdesc[7].caption(), "Aftermath = Run In For The Save");
  EXPECT_EQ(sheet.txtdesc[8].caption(), "Purpose = Put Charlie Three over");

  // The sheet's Back undoes the purpose: no longer finished.
  sheet.cmdback[8].click();
  // Only the purpose is undone: the section returns to 8 and Complete is disabled until the
  // purpose is booked again.
  EXPECT_EQ(sheet.section, 8);
  EXPECT_EQ(match_rec.purpose, 0);
  EXPECT_FALSE(sheet.cmdcomplete.enabled());
  purpose = open_at<frmBookPurpose>(8);
  ASSERT_NE(purpose, nullptr);
  EXPECT_TRUE(done(*purpose, "Put Charlie Three over").empty());

  EXPECT_EQ(match_rec.winner_id, 1);
  EXPECT_EQ(match_rec.finish, 3);
  EXPECT_EQ(match_rec.run_in1, 4);
  EXPECT_EQ(match_rec.aftermath, 26);
  EXPECT_EQ(match_rec.run_in2, 3);
  EXPECT_EQ(match_rec.purpose, 32);
  expect_completed_as_booked(sheet);
}

}  // namespace
}  // namespace test_finish_dialogs
