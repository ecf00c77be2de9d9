/*
 * Runs the booking sheet for one card slot: ten rows of steps, each with Book and Back, plus a
 * roster split choice and the Complete, Notepad and Exit buttons. Book looks up the dialog named
 * by step_screen and opens it. The dialog disables the sheet through step_opened; on Done it calls
 * step_booked, which moves section on, sets finished when the branch ends, redraws and re-enables
 * the sheet. Back picks one of three undo routines by segment kind, and each steps section back
 * and clears that step in match_rec. Complete stores match_rec and applies morale as one change of
 * the save slot, then refreshes and shows the card that opened the sheet; Exit shows that card
 * without storing anything.
 */
#include "booking/frmBookSheet.h"

#include <map>
#include <string_view>

#include "booking/angle_forms.h"
#include "booking/booking_look.h"
#include "booking/booking_morale.h"
#include "booking/booking_steps.h"
#include "booking/finish_forms.h"
#include "booking/frmBookBelt.h"
#include "booking/frmAnglePeople.h"
#include "booking/frmBookMatchStyle.h"
#include "booking/frmBookSpecial.h"
#include "booking/frmBookStyle.h"
#include "booking/frmBookType.h"
#include "booking/frmBooking.h"
#include "booking/frmPPVBooking.h"
#include "booking/interview_forms.h"
#include "booking/participant_forms.h"
#include "booking/result_forms.h"
#include "booking/sheet_rows.h"
#include "booking/tag_after_forms.h"
#include "booking/team_finish_forms.h"
#include "core/day_transaction.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/text.h"
#include "games/frmNotepad.h"
#include "games/skinning.h"

using namespace core;

namespace {

// Ten rows, matching the ten-entry control arrays and the ten descriptions describe_segment
// returns.
constexpr int rows = 10;
// Rows of steps: labels sit a little lower so their text lines up with the button captions.
constexpr int row_top = 1800, row_step = 440, row_height = 380, label_drop = 60;

// A step's dialog shows itself at the end of its loading and reports back to the sheet.
template <class Dialog>
void open_dialog(StepHost& sheet) {
  SheetStep::open<Dialog>(sheet);
}

void write_row(forms::Label& label, const SheetRow& row) {
  if (row.tooltip) label.set_tool_tip(*row.tooltip);
  if (row.caption) label.set_caption(*row.caption);
}

}  // namespace

frmBookSheet::frmBookSheet() : Form("frmBookSheet") {
  set_caption("Tarnvale : Booking Wizard");
  set_size(11040, 7920);
  //  control                 left   top  width  height
  imgback.place(0, 0, 11040, 7920);
  lbltitle.place(240, 180, 10560, 540);
  lblsplit.place(240, 900, 4800, 300);
  cmbsplit.place(5160, 840, 2760, 360);
  lblbar.place(240, 1320, 10560, 60);
  lblstep.place(240, 1440, 720, 300);
  lbldesc.place(1080, 1440, 7080, 300);
  lblbook.place(8280, 1440, 1200, 300);
  lblback.place(9600, 1440, 1200, 300);
  for (int row = 0; row < rows; ++row) {
    // Row 3, for example, has top 1800 + 3*440 = 3120. Its buttons span 3120 to 3500, and its
    // labels start at 3180 with a height of 320.
    const int top = row_top + row * row_step;
    txtstep[row].place(240, top + label_drop, 720, row_height - label_drop);
    txtdesc[row].place(1080, top + label_drop, 7080, row_height - label_drop);
    cmdbook[row].place(8280, top, 1200, row_height);
    cmdback[row].place(9600, top, 1200, row_height);
  }
  lblbar2.place(240, 6300, 10560, 60);
  cmdcomplete.place(240, 6600, 4560, 600);
  cmdnotepad.place(5040, 6600, 2760, 600);
  cmdexit.place(8040, 6600, 2760, 600);

  lbltitle.set_caption("Booking Wizard");
  booking_look::light(lbltitle, 18, true);
  lbltitle.set_alignment(forms::Align::center);
  lblsplit.set_caption("Limit official competitors to roster split");
  booking_look::light(lblsplit);
  cmbsplit.set_editable(false);
  lblbar.set_back_color(light_text);
  lblbar2.set_back_color(light_text);
  lblstep.set_caption("Step");
  lbldesc.set_caption("Description");
  lblbook.set_caption("Book");
  lblbook.set_tool_tip("Book this step");
  lblback.set_caption("Back");
  for (forms::Label* heading : {&lblstep, &lbldesc, &lblbook, &lblback}) booking_look::light(*heading, 10, true);
  for (forms::Label* heading : {&lblstep, &lblbook, &lblback}) heading->set_alignment(forms::Align::center);
  for (int row = 0; row < rows; ++row) {
    booking_look::light(txtstep[row]);
    txtstep[row].set_alignment(forms::Align::center);
    booking_look::light(txtdesc[row]);
    txtdesc[row].set_caption("???");
    cmdbook[row].set_caption("Book");
    cmdback[row].set_caption("Back");
  }
  cmdcomplete.set_caption("Complete Booking This Segment");
  cmdcomplete.set_tool_tip("Add this booking to the booking sheet");
  cmdnotepad.set_caption("Notepad");
  cmdexit.set_caption("Exit");

  cmdbook.on_click([this](int index) { cmdbook_Click(index); });
  cmdback.on_click([this](int index) { cmdback_Click(index); });
  cmdcomplete.on_click([this] { cmdcomplete_Click(); });
  cmdnotepad.on_click([this] { cmdnotepad_Click(); });
  cmdexit.on_click([this] { cmdexit_Click(); });
  set_way_out(cmdexit);
}

void frmBookSheet::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  fill_split_choice();
  // ppv_card picks which card opened the sheet, here and in every later switch; that card stays
  // hidden while the sheet runs.
  if (ppv_card != flag_false) {
    forms::instance<frmPPVBooking>().hide();
  } else {
    forms::instance<frmBooking>().hide();
  }
  // Every load starts a fresh segment at row 0, unfinished.
  reset_segment(match_rec);
  finished = false;
  section = 0;
  set_up_screen();
  show();
}

// ---- Public procedures ------------------------------------------------------------

void frmBookSheet::set_up_screen() {
  if (section >= 0 && section < rows) {
    // The current row is described first. describe_segment below may overwrite it, but write_row
    // only replaces a caption or tool tip that the row actually carries.
    write_row(txtdesc[section], current_step_row(section, match_rec.segment_type, finished));
  }
  cmdcomplete.set_enabled(finished);
  for (int row = 0; row < rows; ++row) {
    txtstep[row].set_caption(step_caption(row));
    cmdback[row].set_enabled(false);
    cmdbook[row].set_enabled(false);
    if (row > section) {
      txtstep[row].set_visible(false);
      txtdesc[row].set_visible(false);
      txtdesc[row].set_caption("???");
      cmdbook[row].set_visible(false);
      cmdback[row].set_visible(false);
    }
    // When finished, the current row is neither hidden nor shown here. It keeps the visibility
    // from the previous redraw, and since that redraw ran at the row before, the row stays hidden
    // after the last step.
    const bool shown = row < section || (row == section && !finished);
    if (shown) {
      txtstep[row].set_visible(true);
      txtdesc[row].set_visible(true);
      cmdbook[row].set_visible(true);
      cmdback[row].set_visible(true);
    }
    if (row == section) {
      cmdback[row].set_enabled(true);
      cmdbook[row].set_enabled(true);
    }
  }
  // Row 0 never offers Back, because there is no step before the segment's kind.
  cmdback[0].set_enabled(false);
  // When finished, the last booked row keeps Back but loses Book: finishing at section 4 leaves
  // Back enabled on row 3 only. The guard lets section be 10, which reaches row 9.
  if (finished && section >= 1 && section <= rows) {
    cmdback[section - 1].set_enabled(true);
    cmdbook[section - 1].set_enabled(false);
  }
  const std::array<SheetRow, 10> described = describe_segment(match_rec, section);
  // Every row's text is refreshed from match_rec, not only the current one.
  for (int row = 0; row < rows; ++row) write_row(txtdesc[row], described[static_cast<std::size_t>(row)]);
  // The focus waits where the player goes next, so Enter walks the segment.
  if (finished) {
    cmdcomplete.set_focus();
  } else if (section >= 0 && section < rows) {
    cmdbook[section].set_focus();
  }
}

bool frmBookSheet::correct_roster() const {
  const std::string choice = trim(cmbsplit.text());
  // All passes every worker; any other choice must equal the trimmed split that slot_split gives
  // for the player's promotion.
  if (choice == "All") return true;
  return choice == trim(slot_split(player_fed_id));
}

// ---- Handlers ---------------------------------------------------------------------------

void frmBookSheet::cmdbook_Click(int index) {
  // The dialog of each step, by the name step_screen gives it; it shows itself.
  // A step whose dialog is not in the game yet does nothing.
  static const std::map<std::string_view, void (*)(StepHost&)> dialogs{
      {"frmBookStyle", open_dialog<frmBookStyle>},
      {"frmBookType", open_dialog<frmBookType>},
      {"frmBookMatchStyle", open_dialog<frmBookMatchStyle>},
      {"frmBook1vs1", open_dialog<frmBook1vs1>},
      {"frmBook1vs1Ref", open_dialog<frmBook1vs1Ref>},
      {"frmBook2vs2", open_dialog<frmBook2vs2>},
      {"frmBook2vs2Ref", open_dialog<frmBook2vs2Ref>},
      {"frmBook3x1", open_dialog<frmBook3x1>},
      {"frmBook3x2", open_dialog<frmBook3x2>},
      {"frmBook4x1", open_dialog<frmBook4x1>},
      {"frmBook4x2", open_dialog<frmBook4x2>},
      {"frmBook3vs3", open_dialog<frmBook3vs3>},
      {"frmBook4vs4", open_dialog<frmBook4vs4>},
      {"frmBook5vs5", open_dialog<frmBook5vs5>},
      {"frmBookSpecial", open_dialog<frmBookSpecial>},
      {"frmBook1vs2", open_dialog<frmBook1vs2>},
      {"frmBook2vs3", open_dialog<frmBook2vs3>},
      {"frmBookBelt", open_dialog<frmBookBelt>},
      {"frmBook1vs1Winner", open_dialog<frmBook1vs1Winner>},
      {"frmBook2vs2Winner", open_dialog<frmBook2vs2Winner>},
      {"frmBook3x1Winner", open_dialog<frmBook3x1Winner>},
      {"frmBook3x1eWinner", open_dialog<frmBook3x1eWinner>},
      {"frmBook3x2Winner", open_dialog<frmBook3x2Winner>},
      {"frmBook3x2eWinner", open_dialog<frmBook3x2eWinner>},
      {"frmBook3x2oWinner", open_dialog<frmBook3x2oWinner>},
      {"frmBook4x1eWinner", open_dialog<frmBook4x1eWinner>},
      {"frmBook4x2eWinner", open_dialog<frmBook4x2eWinner>},
      {"frmBook3vs3Winner", open_dialog<frmBook3vs3Winner>},
      {"frmBook4vs4Winner", open_dialog<frmBook4vs4Winner>},
      {"frmBook5vs5Winner", open_dialog<frmBook5vs5Winner>},
      {"frmBookSurvivorWinner", open_dialog<frmBookSurvivorWinner>},
      {"frmBookSurvivor10Winner", open_dialog<frmBookSurvivor10Winner>},
      {"frmBookSpecialWinner", open_dialog<frmBookSpecialWinner>},
      {"frmBookHandicapWinner", open_dialog<frmBookHandicapWinner>},
      {"frmBook1vs1Finish", open_dialog<frmBook1vs1Finish>},
      {"frmBook2vs2Finish", open_dialog<frmBook2vs2Finish>},
      {"frmBook3x1Finish", open_dialog<frmBook3x1Finish>},
      {"frmBook3vs3Finish", open_dialog<frmBook3vs3Finish>},
      {"frmBook4vs4Finish", open_dialog<frmBook4vs4Finish>},
      {"frmBook5vs5Finish", open_dialog<frmBook5vs5Finish>},
      {"frmBookHandicapFinish", open_dialog<frmBookHandicapFinish>},
      {"frmBookWarFinish", open_dialog<frmBookWarFinish>},
      {"frmBookAfter", open_dialog<frmBookAfter>},
      {"frmBook2vs2After", open_dialog<frmBook2vs2After>},
      {"frmBookPurpose", open_dialog<frmBookPurpose>},
      {"frmBook2vs2Purpose", open_dialog<frmBook2vs2Purpose>},
      {"frmIVType", open_dialog<frmIVType>},
      {"frmIV1", open_dialog<frmIV1>},
      {"frmIV2", open_dialog<frmIV2>},
      {"frmIV1m", open_dialog<frmIV1m>},
      {"frmIV2m", open_dialog<frmIV2m>},
      {"frmIV1opp", open_dialog<frmIV1opp>},
      {"frmIV2opp", open_dialog<frmIV2opp>},
      {"frmIVPurpose", open_dialog<frmIVPurpose>},
      {"frmAngleStyle", open_dialog<frmAngleStyle>},
      {"frmAngleType", open_dialog<frmAngleType>},
      {"frmAnglePeople", open_dialog<frmAnglePeople>},
  };
  // step_screen names the dialog for the clicked row. The table is built once, on the first click.
  const auto dialog = dialogs.find(step_screen(match_rec, index));
  if (dialog != dialogs.end()) dialog->second(*this);
}

void frmBookSheet::cmdback_Click(int) {
  // There is nothing to undo at row 0.
  if (section <= 0) return;
  // Each test reads the kind afresh: undoing a match's first step clears it.
  if (match_rec.segment_type == segment_kind::empty || match_rec.segment_type == segment_kind::match) {
    undo_match_step();
  }
  if (match_rec.segment_type == segment_kind::interview) undo_interview_step();
  if (match_rec.segment_type == segment_kind::angle) undo_angle_step();
}

void frmBookSheet::cmdcomplete_Click() {
  // The segment is stored first: a slot that cannot be written leaves the
  // workers untouched and the sheet open.
  // The segment and the workers' morale are one change of the save slot.
  const bool stored = change_slot(data_folder, [] {
    // If the match file will not open, the change returns false: nothing is written and no morale
    // is applied.
    if (!open_file(match_stem)) return false;
    // The segment goes to match_pos, the slot the card set before opening the sheet.
    const bool written = write_record(match_stem, match_pos);
    close_file(match_stem);
    if (written) apply_booking_morale();
    return written;
  });
  // A failed store keeps the sheet open with the segment as it was.
  if (!stored) return;
  if (ppv_card != flag_false) {
    // The card redraws before it is shown, so the new segment appears on it.
    forms::instance<frmPPVBooking>().set_up_screen();
  } else {
    forms::instance<frmBooking>().set_up_screen();
  }
  show_card();
  unload();
}

void frmBookSheet::cmdexit_Click() {
  // Exit writes nothing to the match file, and the next load resets match_rec.
  show_card();
  unload();
}

void frmBookSheet::cmdnotepad_Click() {
  frmNotepad::open(*this, 7);
}

// ---- Private routines ---------------------------------------------------------------------

// "All" and the player's promotion's split names, with the card's choice taken over.
void frmBookSheet::fill_split_choice() {
  cmbsplit.clear();
  cmbsplit.add_item("All");
  if (open_file(promo_stem)) {
    if (find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; })) {
      for (const std::string& split : promo_rec.split_name) {
        // The cards leave out blank names as well; both lists must hold the same names.
        if (trim(split) != none_text && !trim(split).empty()) cmbsplit.add_item(trim(split));
      }
    }
    close_file(promo_stem);
  }
  std::string card_choice = "All";
  if (ppv_card != flag_false) {
    // The sheet starts on the split the card has chosen, or on All when that card is not loaded.
    if (forms::is_loaded<frmPPVBooking>()) card_choice = trim(forms::instance<frmPPVBooking>().cmbsplit.text());
  } else if (forms::is_loaded<frmBooking>()) {
    card_choice = trim(forms::instance<frmBooking>().cmbsplit.text());
  }
  cmbsplit.set_text(card_choice);
  // If the card's choice matches no item, nothing is selected, so the list falls back to All.
  if (cmbsplit.list_index() < 0) cmbsplit.set_list_index(0);
  // With no split names only All remains, and the choice is locked.
  cmbsplit.set_enabled(cmbsplit.list_count() > 1);
}

void frmBookSheet::undo_match_step() {
  // Each undo reopens the segment, steps back one row, clears the choice booked at that row and
  // redraws. From section 3, it clears row 2 and leaves Book enabled there.
  finished = false;
  section -= 1;
  clear_match_step(match_rec, section);
  set_up_screen();
}

void frmBookSheet::undo_interview_step() {
  finished = false;
  section -= 1;
  clear_interview_step(match_rec, section);
  set_up_screen();
}

void frmBookSheet::undo_angle_step() {
  finished = false;
  section -= 1;
  clear_angle_step(match_rec, section);
  set_up_screen();
}

void frmBookSheet::show_card() {
  if (ppv_card != flag_false) {
    forms::instance<frmPPVBooking>().show();
  } else {
    forms::instance<frmBooking>().show();
  }
}

// ---- What the step dialogs report ----------------------------------------------------------

void frmBookSheet::step_opened() { set_enabled(false); }

// A booked step advances one row, and ends_segment marks the branch done so Complete is enabled.
// The sheet then takes input again.
void frmBookSheet::step_booked(bool ends_segment) {
  section += 1;
  if (ends_segment) finished = true;
  set_up_screen();
  set_enabled(true);
}

// Leaving a dialog keeps section as it was and only gives the sheet its input back.
void frmBookSheet::step_left() { set_enabled(true); }

// Step dialogs filter their worker lists through this, using the sheet's split choice.
bool frmBookSheet::in_chosen_split() const { return correct_roster(); }
