// The keyboard in the booking sheet's step dialogs: Enter does what a click
// on Done does and Escape what a click on Back does, on every step dialog the
// sheet opens, whatever the dialog then makes of the picks (moving the sheet
// on, or refusing with a message); and a double click in the battle royal's
// roster enters the worker as Add does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "booking/booking_steps.h"
#include "booking/frmBookSheet.h"
#include "booking/frmBookSpecial.h"
#include "booking/frmBooking.h"
#include "booking/participant_dialog.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "games/frmNotepad.h"
#include "mainscreen/frmMainScreen.h"
#include "tests/support/card_fixture.h"
#include "tests/support/quiet_day_steps.h"

namespace test_booking_keys {
using namespace core;

namespace {

constexpr int16_t player_fed = 6;

// Every box is answered as a player going on would: OK, and Yes to a question.
class AnsweringDialogs : public forms::DialogService {
 public:
  AnsweringDialogs() : previous_(forms::dialog_service()) { forms::set_dialog_service(this); }
  ~AnsweringDialogs() override { forms::set_dialog_service(previous_); }
  AnsweringDialogs(const AnsweringDialogs&) = delete;
  AnsweringDialogs& operator=(const AnsweringDialogs&) = delete;

  forms::Answer show_message(std::string_view text, forms::Buttons buttons, forms::Icon, std::string_view title) override {
    shown.push_back(std::string(title) + ": " + std::string(text));
    return forms::is_question(buttons) ? forms::Answer::yes : forms::Answer::ok;
  }
  std::string show_input(std::string_view prompt, std::string_view, std::string_view proposed) override {
    shown.push_back(std::string(prompt));
    return std::string(proposed);
  }

  std::vector<std::string> shown;

 private:
  forms::DialogService* previous_;
};

// What a step dialog left behind.
struct Outcome {
  SegmentRecord segment;
  int section = 0;
  bool finished = false;
  bool dialog_open = false;
  bool sheet_enabled = false;
  std::vector<std::string> boxes;
  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  out << "section " << o.section << (o.finished ? " finished" : "") << (o.dialog_open ? ", dialog open" : "")
      << (o.sheet_enabled ? ", sheet enabled" : ", sheet out of use");
  for (const std::string& box : o.boxes) out << "; box \"" << box << "\"";
  return out;
}

// One step of one kind of segment, and the dialog its Book opens.
struct Step {
  int16_t kind, style, type;
  int step;
  std::string_view dialog;
};

// A step of every dialog the sheet opens.
const std::vector<Step>& every_step() {
  static const std::vector<Step> steps{
      {0, 0, 0, 0, "frmBookStyle"},
      {1, 0, 0, 1, "frmBookType"},
      {1, 5, 0, 2, "frmBookMatchStyle"},
      {1, 1, 4, 3, "frmBook1vs1"},
      {1, 1, 20, 3, "frmBook1vs1Ref"},
      {1, 2, 1, 3, "frmBook2vs2"},
      {1, 2, 6, 3, "frmBook2vs2Ref"},
      {1, 3, 2, 3, "frmBook3x1"},
      {1, 4, 3, 3, "frmBook3x2"},
      {1, 5, 2, 3, "frmBook4x1"},
      {1, 6, 2, 3, "frmBook4x2"},
      {1, 7, 1, 3, "frmBook3vs3"},
      {1, 8, 3, 3, "frmBook4vs4"},
      {1, 11, 2, 3, "frmBook5vs5"},
      {1, 9, 3, 3, "frmBookSpecial"},
      {1, 10, 1, 3, "frmBook1vs2"},
      {1, 10, 2, 3, "frmBook2vs3"},
      {1, 1, 1, 4, "frmBookBelt"},
      {1, 1, 20, 5, "frmBook1vs1Winner"},
      {1, 2, 6, 5, "frmBook2vs2Winner"},
      {1, 3, 2, 5, "frmBook3x1Winner"},
      {1, 3, 1, 5, "frmBook3x1eWinner"},
      {1, 4, 2, 5, "frmBook3x2Winner"},
      {1, 4, 1, 5, "frmBook3x2eWinner"},
      {1, 4, 4, 5, "frmBook3x2oWinner"},
      {1, 5, 1, 5, "frmBook4x1eWinner"},
      {1, 6, 1, 5, "frmBook4x2eWinner"},
      {1, 7, 1, 5, "frmBook3vs3Winner"},
      {1, 8, 1, 5, "frmBook4vs4Winner"},
      {1, 11, 2, 5, "frmBook5vs5Winner"},
      {1, 8, 2, 5, "frmBookSurvivorWinner"},
      {1, 11, 3, 5, "frmBookSurvivor10Winner"},
      {1, 9, 3, 5, "frmBookSpecialWinner"},
      {1, 10, 2, 5, "frmBookHandicapWinner"},
      {1, 1, 20, 6, "frmBook1vs1Finish"},
      {1, 2, 6, 6, "frmBook2vs2Finish"},
      {1, 3, 1, 6, "frmBook3x1Finish"},
      {1, 7, 1, 6, "frmBook3vs3Finish"},
      {1, 8, 1, 6, "frmBook4vs4Finish"},
      {1, 11, 1, 6, "frmBook5vs5Finish"},
      {1, 10, 2, 6, "frmBookHandicapFinish"},
      {1, 8, 3, 6, "frmBookWarFinish"},
      {1, 1, 1, 7, "frmBookAfter"},
      {1, 2, 1, 7, "frmBook2vs2After"},
      {1, 1, 20, 8, "frmBookPurpose"},
      {1, 2, 1, 8, "frmBook2vs2Purpose"},
      {2, 0, 0, 1, "frmIVType"},
      {2, 1, 0, 2, "frmIV1"},
      {2, 2, 0, 2, "frmIV2"},
      {2, 3, 0, 2, "frmIV1m"},
      {2, 4, 0, 2, "frmIV2m"},
      {2, 1, 0, 3, "frmIV1opp"},
      {2, 2, 0, 3, "frmIV2opp"},
      {2, 1, 0, 4, "frmIVPurpose"},
      {3, 0, 0, 1, "frmAngleStyle"},
      {3, 8, 0, 2, "frmAngleType"},
      {3, 8, 1, 3, "frmAnglePeople"},
  };
  return steps;
}

// The workers a match of the layout and type takes.
int workers_of(int16_t style, int16_t type) {
  switch (style) {
    case 1: return 2;
    case 2: return 4;
    case 3: return 3;
    case 4: return 6;
    case 5: return 4;
    case 6: return 8;
    case 7: return 6;
    case 8: return 8;
    case 9: return type == 1 ? 30 : type == 2 ? 20 : 10;
    case 10: return type == 1 ? 3 : 5;
    case 11: return 10;
    default: return 0;
  }
}

// The segment as the steps before `step` left it: its workers 1 to n in
// order, worker 1 the winner over worker 2, a clean finish.
SegmentRecord before_step(const Step& s) {
  SegmentRecord rec = SegmentRecord::blank();
  rec.segment_type = s.kind;
  rec.style = s.style;
  rec.match_type = s.type;
  const bool match = s.kind == segment_kind::match;
  const int cast = match ? (s.step > 3 ? workers_of(s.style, s.type) : 0) : (s.step > 2 ? 3 : 0);
  for (int k = 0; k < cast; ++k) rec.participants[static_cast<std::size_t>(k)] = static_cast<int16_t>(k + 1);
  if (match && s.step > 5) {
    rec.winner_id = 1;
    rec.loser_ids[0] = 2;
  }
  if (match && s.step > 6) rec.finish = 1;
  return rec;
}

class BookingKeysTest : public CardTest {
 protected:
  void SetUp() override {
    make_card_slot();
    restore_day_steps();
    new_game_info(player_fed, make_date(2003, 3, 12)).difficulty = 2;
    ASSERT_TRUE(store_game_info());
    quiet_day_steps();
    store_world();
    forms::load<frmMainScreen>();
    forms::load<frmBooking>();
    ppv_card = flag_false;
    match_pos = 2;
    sheet_ = &forms::load<frmBookSheet>();
  }
  void TearDown() override {
    forms::unload_all();
    restore_day_steps();
    reset_globals();
  }

  // Fourteen workers of the player's promotion who talk (worker 14 a
  // manager), a tag team, a stable, a title and writers for angles: what the
  // step lists offer.
  static void store_world() {
    PromotionRecord mine = card_promotion(player_fed, 2);
    mine.risk = 100;
    store_with_rival(mine);
    std::vector<WrestlerRecord> workers;
    for (int16_t id = 1; id <= 14; ++id) {
      WrestlerRecord w = card_worker(id, player_fed);
      w.speaks = flag_true;
      w.debuted = flag_true;
      w.morale = 80;
      w.disposition[0] = fixed_text(id % 2 == 0 ? "H" : "F", 1);
      if (id == 14) w.position[0] = 50;
      workers.push_back(w);
    }
    ASSERT_TRUE(rewrite_file(wres_stem, workers));
    ASSERT_TRUE(rewrite_file(team_stem, std::vector<TeamRecord>{tag_team("Twin Peaks", 1, 2)}));
    StableRecord circle = iron_circle();
    circle.fed_id = player_fed;
    ASSERT_TRUE(rewrite_file(stb_stem, std::vector<StableRecord>{circle}));
    BeltRecord crown = BeltRecord::new_record();
    crown.name = fixed_text("Granite Crown", 30);
    crown.singles = flag_true;
    crown.fed_id = player_fed;
    crown.holder1 = 1;
    ASSERT_TRUE(rewrite_file(belt_stem, std::vector<BeltRecord>{crown}));
    ASSERT_TRUE(rewrite_file(staff_stem, std::vector<StaffRecord>{basic_staff(1, "Ada Quill", staff_role::writer, player_fed),
                                                                   basic_staff(2, "Ben Quill", staff_role::writer, player_fed)}));
  }

  // Opens the step's dialog from the sheet on a fresh world, lets `act` work
  // on it, and reads what it left; a dialog still open is closed afterwards.
  Outcome run(const Step& s, const std::function<void(forms::Form&)>& act) {
    store_world();
    seed_random(11);
    frmBookSheet& sheet = *sheet_;
    match_rec = before_step(s);
    sheet.section = static_cast<int16_t>(s.step);
    sheet.finished = false;
    sheet.set_up_screen();
    AnsweringDialogs dialogs;
    sheet.cmdbook[s.step].click();
    forms::Form* dialog = nullptr;
    for (forms::Form* form : forms::visible_forms()) {
      if (form->name() == s.dialog) dialog = form;
    }
    Outcome out;
    if (dialog == nullptr) {
      ADD_FAILURE() << s.dialog << " did not open";
      return out;
    }
    act(*dialog);
    out.segment = match_rec;
    out.section = sheet.section;
    out.finished = sheet.finished;
    out.sheet_enabled = sheet.enabled();
    out.boxes = dialogs.shown;
    for (forms::Form* form : forms::visible_forms()) out.dialog_open = out.dialog_open || form->name() == s.dialog;
    if (out.dialog_open) dialog->unload();
    return out;
  }

  frmBookSheet* sheet_ = nullptr;
};

// The button of the dialog with that caption.
forms::CommandButton& button(forms::Form& dialog, const std::string& caption) {
  for (forms::Control* control : dialog.controls()) {
    auto* b = dynamic_cast<forms::CommandButton*>(control);
    if (b != nullptr && b->caption() == caption) return *b;
  }
  throw std::runtime_error(dialog.name() + " has no " + caption + " button");
}

// The keys reach the dialog where the player's focus is: in its first list or box.
void focus_first_box(forms::Form& dialog) {
  for (forms::Control* control : dialog.controls()) {
    if (control->kind() == forms::ControlKind::combo_box || control->kind() == forms::ControlKind::list_box) {
      control->set_focus();
      return;
    }
  }
}

// A battle royal's entrants: double clicks on the top roster name until the
// match is full.
void enter_by_double_clicks(forms::Form& dialog) {
  auto* royal = dynamic_cast<frmBookSpecial*>(&dialog);
  if (royal == nullptr) return;
  for (int k = 0; k < royal->required_count; ++k) royal->lstroster.double_click(0);
  EXPECT_EQ(royal->entered_count, royal->required_count) << "the double clicks entered the workers";
}

TEST_F(BookingKeysTest, TheStepTableReachesEveryDialogTheSheetOpens) {
  for (const Step& s : every_step()) {
    EXPECT_EQ(step_screen(before_step(s), s.step), s.dialog) << "kind " << s.kind << " style " << s.style;
  }
}

TEST_F(BookingKeysTest, EnterDoesWhatDoneDoesInEveryStepDialog) {
  for (const Step& s : every_step()) {
    SCOPED_TRACE(std::string(s.dialog));
    const Outcome clicked = run(s, [](forms::Form& d) {
      enter_by_double_clicks(d);
      EXPECT_TRUE(button(d, "Done").is_default()) << "Done is the default button";
      button(d, "Done").click();
    });
    const Outcome pressed = run(s, [](forms::Form& d) {
      enter_by_double_clicks(d);
      focus_first_box(d);
      d.press_key(forms::Key::enter);
    });
    EXPECT_EQ(pressed, clicked);
    // Done did something the player sees: the sheet went on, or a message said why not.
    EXPECT_TRUE(clicked.section == s.step + 1 || !clicked.boxes.empty()) << clicked;
  }
}

TEST_F(BookingKeysTest, EscapeDoesWhatBackDoesInEveryStepDialog) {
  for (const Step& s : every_step()) {
    SCOPED_TRACE(std::string(s.dialog));
    const Outcome clicked = run(s, [](forms::Form& d) { button(d, "Back").click(); });
    const Outcome pressed = run(s, [](forms::Form& d) {
      focus_first_box(d);
      d.press_key(forms::Key::escape);
    });
    EXPECT_EQ(pressed, clicked);
    EXPECT_FALSE(clicked.dialog_open);
    EXPECT_TRUE(clicked.sheet_enabled);
    EXPECT_EQ(clicked.section, s.step);
  }
}

// Enter alone walks a segment from its first step to Complete (the workers
// picked in their lists): on the sheet it presses the next step's Book, in a
// step dialog its Done, and at the end Complete; the Notepad, below the Book
// buttons, is never opened.
TEST_F(BookingKeysTest, EnterAloneWalksARowOfTheWizard) {
  store_world();
  seed_random(11);
  AnsweringDialogs dialogs;
  frmBookSheet& sheet = *sheet_;
  const int slot = match_pos;
  std::vector<std::string> walked;
  const auto path = [&walked] {
    std::string text;
    for (const std::string& name : walked) text += name + " ";
    return text;
  };
  for (int press = 0; press < 40 && forms::is_loaded<frmBookSheet>(); ++press) {
    forms::Form* in_use = forms::active_form();
    ASSERT_NE(in_use, nullptr) << path();
    ASSERT_NE(in_use->name(), "frmNotepad") << path();
    if (in_use == &sheet) {
      // Where the player goes next has the focus.
      if (sheet.finished) {
        EXPECT_TRUE(sheet.cmdcomplete.has_focus()) << path();
      } else {
        EXPECT_TRUE(sheet.cmdbook[sheet.section].has_focus()) << "step " << sheet.section << ": " << path();
      }
    }
    // Who fights is the player's pick (the arrow keys in each list): a
    // different worker in each.
    if (auto* participants = dynamic_cast<ParticipantDialog*>(in_use)) {
      for (int k = 1; k <= participants->worker_lists(); ++k) participants->lstwres(k).set_list_index(k - 1);
    }
    walked.push_back(in_use->name());
    in_use->press_key(forms::Key::enter);
  }
  ASSERT_FALSE(forms::is_loaded<frmBookSheet>()) << "Enter never reached Complete: " << path();
  EXPECT_FALSE(forms::is_loaded<frmNotepad>());
  EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.front();
  // Complete stored the match, between the two workers picked.
  const SegmentRecord stored = card_file().at(static_cast<std::size_t>(slot - 1));
  EXPECT_EQ(stored.segment_type, segment_kind::match);
  EXPECT_NE(stored.participants[0], 0);
  EXPECT_NE(stored.participants[1], 0);
  EXPECT_NE(stored.participants[0], stored.participants[1]);
  // Book and Done by turns, a step at a time, then Complete.
  ASSERT_GE(walked.size(), 3u);
  for (std::size_t k = 0; k + 1 < walked.size(); k += 2) {
    EXPECT_EQ(walked[k], "frmBookSheet") << path();
    EXPECT_NE(walked[k + 1], "frmBookSheet") << path();
  }
  EXPECT_EQ(walked.back(), "frmBookSheet");
}

// Back in a step dialog, or Back on the sheet, leaves the focus on the Book
// of the step the player is at.
TEST_F(BookingKeysTest, BackLeavesTheFocusOnTheStepToBook) {
  store_world();
  seed_random(11);
  AnsweringDialogs dialogs;
  frmBookSheet& sheet = *sheet_;
  sheet.press_key(forms::Key::enter);
  forms::Form* style = forms::active_form();
  ASSERT_NE(style, &sheet);
  style->press_key(forms::Key::enter);
  ASSERT_EQ(sheet.section, 1);
  sheet.press_key(forms::Key::enter);
  forms::Form* type = forms::active_form();
  ASSERT_NE(type, &sheet);
  type->press_key(forms::Key::escape);
  EXPECT_EQ(forms::active_form(), &sheet);
  EXPECT_TRUE(sheet.cmdbook[1].has_focus());
  sheet.cmdback[1].click();
  ASSERT_EQ(sheet.section, 0);
  EXPECT_TRUE(sheet.cmdbook[0].has_focus());
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(BookingKeysTest, ADoubleClickInTheBattleRoyalsRosterEntersTheWorkerAsAddDoes) {
  const Step royal{1, 9, 3, 3, "frmBookSpecial"};
  run(royal, [](forms::Form& d) {
    auto& dialog = dynamic_cast<frmBookSpecial&>(d);
    ASSERT_EQ(dialog.lstroster.list_count(), 14);
    dialog.lstroster.double_click(3);
    EXPECT_EQ(dialog.lstenter.list_count(), 1);
    EXPECT_EQ(dialog.lstenter.list(0), "Worker 12") << "the name double-clicked, in the sorted roster";
    EXPECT_EQ(dialog.lstroster.list_count(), 13);
    EXPECT_EQ(dialog.entered_count, 1);
    EXPECT_EQ(dialog.lblenter.caption(), "Entered :  1");
    // A double click in the entrants list does not add anyone.
    dialog.lstenter.double_click(0);
    EXPECT_EQ(dialog.entered_count, 1);
    for (int k = 1; k < 10; ++k) dialog.lstroster.double_click(0);
    EXPECT_EQ(dialog.entered_count, 10);
    EXPECT_TRUE(dialog.cmddone.enabled());
    EXPECT_FALSE(dialog.cmdadd.enabled());
    // Full: a double click adds no eleventh worker, as Add would not.
    dialog.lstroster.double_click(0);
    EXPECT_EQ(dialog.entered_count, 10);
    EXPECT_EQ(dialog.lstenter.list_count(), 10);
  });
}

}  // namespace
}  // namespace test_booking_keys
