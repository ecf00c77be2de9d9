/*
 * Lists the player's current workers that pass the search criteria and shows the selected one in a
 * profile panel of labels, combo boxes and action buttons. Form_Load resets the criteria, opens
 * the wrestler file and calls fill_roster, which fills the list and draws the first worker through
 * find_selected_wrestler and showcurrentrecord. The global wres_rec and wres_pos are the shown
 * worker and its record number, shared by every method here. Scans of other workers therefore go
 * through read_other, or restore the record afterwards. The panel's edits are written back by
 * savecurrentrecord before the selection changes, before another screen opens and on Back.
 * Promote, demote, turn, suspension and development actions edit wres_rec inside
 * change_shown_worker, which puts the record and its position back when the change of the save
 * slot fails.
 */
#include "roster/frmRoster.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/code_tables.h"
#include "core/dates.h"
#include "core/day_transaction.h"
#include "core/slot_change.h"
#include "core/departures.h"
#include "core/mail.h"
#include "core/random.h"
#include "core/reaction_mails.h"
#include "core/files.h"
#include "core/gimmicks.h"
#include "core/globals.h"
#include "core/japan.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/stables.h"
#include "core/text.h"
#include "games/frmNotepad.h"
#include "games/frmPicView.h"
#include "games/frmRosterPic.h"
#include "games/questions.h"
#include "games/skinning.h"
#include "mainscreen/over_main.h"
#include "roster/frmGimmick.h"
#include "roster/frmNameChange.h"
#include "roster/frmRelations.h"
#include "roster/frmRosterAttr.h"
#include "roster/frmRosterCriteria.h"
#include "roster/frmWresContract.h"
#include "roster/natural_card.h"
#include "roster/roster_panel.h"

using namespace core;

namespace {

// The name lines beside the photo, and without it.
constexpr int wide_left = 5040;
constexpr int wide_width = 9000;
// The narrow lines start 120 past the photo, which is placed at 5040 with width 1080 and so ends
// at 6120. Both layouts end at the same right edge: 5040 + 9000 and 6240 + 7800 both give 14040.
constexpr int narrow_left = 6240;
constexpr int narrow_width = 7800;
// The details line stops short of the name change button at its end.
constexpr int details_short = 1200;

// Rows of the panel.
constexpr int panel_top = 1560;
// Each row is 345 below the last and 300 high, leaving 45 between rows. For example, panel_row(5)
// = 1560 + 5 * 345 = 3285.
constexpr int panel_step = 345;
constexpr int panel_row_height = 300;
constexpr int panel_row(int n) { return panel_top + n * panel_step; }
constexpr int label_left = 5040;
constexpr int label_width = 1800;
constexpr int value_left = 6900;
constexpr int team_label_width = 960;

// Shown in lblname until a panel is drawn; lstroster_Click ignores clicks while this caption
// stands.
constexpr const char* no_worker = "?????";
constexpr int finisher_width = 25;  // as "wrestler.dat" keeps a finisher
// The items of both finisher style boxes. draw_empty_panel sets both boxes to "Impact" from this
// list.
constexpr const char* finisher_types[] = {"Corner", "Ground", "Impact", "Submission", "Top Rope",
                                          "Top Rope Standing"};

// The worker of record p of the open wrestler file, read into a buffer of
// its own so that wres_rec keeps the worker shown.
bool read_other(int32_t p, WrestlerRecord& other) {
  // An unreadable record returns false before the assignment, so other keeps whatever it held and
  // the caller skips p.
  const auto bytes = raw_record(wres_file, p);
  if (!bytes) return false;
  other = decode_stored_record<WrestlerRecord>(*bytes);
  return true;
}

}  // namespace

frmRoster::frmRoster() : Form("frmRoster") {
  set_caption("Tarnvale : Roster");
  set_size(14160, 9180);
  //  control              left   top  width  height
  imgback.place(0, 0, 14160, 9180);
  lstroster.place(120, 120, 4800, 7140);
  lblname.place(wide_left, 120, wide_width, 480);
  lbldetails.place(wide_left, 660, wide_width - details_short, 300);
  // The photo overlaps the wide name lines, so it starts hidden; show_worker_picture narrows the
  // lines whenever it shows it.
  imgpic.place(5040, 120, 1080, 1350);
  cmdnamechange.place(12960, 600, 1080, 420);

  lblcontract.place(label_left, panel_row(0), label_width, panel_row_height);
  txtcontract.place(value_left, panel_row(0), 4320, panel_row_height);
  // The button starts 30 above its row and is 60 taller than the row, so it overhangs the 300-high
  // row evenly top and bottom.
  cmdcontract.place(11760, panel_row(0) - 30, 2280, 360);
  lblposition.place(label_left, panel_row(1), label_width, panel_row_height);
  txtposition.place(value_left, panel_row(1), 6660, panel_row_height);
  lblstatus.place(label_left, panel_row(2), label_width, panel_row_height);
  txtstatus.place(value_left, panel_row(2), 6660, panel_row_height);
  lblalso.place(label_left, panel_row(3), label_width, panel_row_height);
  txtalso.place(value_left, panel_row(3), 6660, panel_row_height);
  lblgimmick.place(label_left, panel_row(4), label_width, panel_row_height);
  txtgimmick.place(value_left, panel_row(4), 4320, panel_row_height);
  cmdgimmickchange.place(11760, panel_row(4) - 30, 2280, 360);

  lblbrawl.place(label_left, panel_row(5), label_width, panel_row_height);
  txtbrawl.place(value_left, panel_row(5), 900, panel_row_height);
  lbltech.place(label_left, panel_row(6), label_width, panel_row_height);
  txttech.place(value_left, panel_row(6), 900, panel_row_height);
  lblspeed.place(label_left, panel_row(7), label_width, panel_row_height);
  txtspeed.place(value_left, panel_row(7), 900, panel_row_height);
  lblover.place(label_left, panel_row(8), label_width, panel_row_height);
  txtover.place(value_left, panel_row(8), 900, panel_row_height);
  lblcharisma.place(label_left, panel_row(9), label_width, panel_row_height);
  txtcharisma.place(value_left, panel_row(9), 900, panel_row_height);
  lbldispo.place(8040, panel_row(5), 1500, panel_row_height);
  txtdispo.place(9660, panel_row(5), 1500, panel_row_height);
  lblmorale.place(8040, panel_row(6), 1500, panel_row_height);
  txtmorale.place(9660, panel_row(6), 1500, panel_row_height);
  lblcondition.place(8040, panel_row(7), 1500, panel_row_height);
  txtcondition.place(9660, panel_row(7), 1500, panel_row_height);
  lblspeaks.place(8040, panel_row(8), 1500, panel_row_height);
  txtspeaks.place(9660, panel_row(8), 1500, panel_row_height);
  lblcreative.place(8040, panel_row(9), 3000, panel_row_height);

  // From this row on, the offsets grow because the combo boxes are 330 high, 30 more than a row.
  // The finisher rows add 30 more each, so the second finisher box ends at panel_row(15) + 90 +
  // 330 = 7155, above lblcontrol at 7200.
  lblmanager.place(label_left, panel_row(10) + 60, label_width, panel_row_height);
  cmbmanager.place(value_left, panel_row(10) + 30, 5040, 330);
  cmdclients.place(12060, panel_row(10) + 15, 1320, 360);
  lblstable.place(label_left, panel_row(11) + 60, label_width, panel_row_height);
  cmbstable.place(value_left, panel_row(11) + 30, 5040, 330);
  // A team and its partner at their full length take the row to the window's edge.
  lblteam.place(label_left, panel_row(12) + 60, team_label_width, panel_row_height);
  // The box starts right after the 960-wide label and is 13920 - 5040 - 960 = 7920 wide, ending at
  // 13920.
  cmbteam.place(label_left + team_label_width, panel_row(12) + 30, 13920 - label_left - team_label_width, 330);
  lblsplit.place(label_left, panel_row(13) + 60, label_width, panel_row_height);
  cmbsplit.place(value_left, panel_row(13) + 30, 2400, 330);
  lblfinisher.place(label_left, panel_row(14) + 90, label_width, panel_row_height);
  txtfin1.place(value_left, panel_row(14) + 60, 3120, 330);
  cmbfin1.place(10140, panel_row(14) + 60, 2400, 330);
  lblfinisher2.place(label_left, panel_row(15) + 120, label_width, panel_row_height);
  txtfin2.place(value_left, panel_row(15) + 90, 3120, 330);
  cmbfin2.place(10140, panel_row(15) + 90, 2400, 330);
  // The boxes take no more than savecurrentrecord stores, since it pads each finisher to
  // finisher_width with fixed_text.
  txtfin1.set_max_length(finisher_width);
  txtfin2.set_max_length(finisher_width);

  lblcontrol.place(label_left, 7200, 9000, 300);
  cmdup.place(5040, 7560, 2920, 480);
  cmddown.place(8080, 7560, 2920, 480);
  cmdstate.place(11120, 7560, 2920, 480);
  cmdturn.place(5040, 8100, 2920, 480);
  cmdsuspend.place(8080, 8100, 2920, 480);
  cmddevelopment.place(11120, 8100, 2920, 480);
  cmdattributes.place(5040, 8640, 2920, 480);
  cmdrelations.place(8080, 8640, 2920, 480);
  cmdpicture.place(11120, 8640, 2920, 480);

  cmdcriteria.place(120, 7560, 4800, 480);
  cmdnotepad.place(120, 8100, 4800, 480);
  cmdback.place(120, 8640, 4800, 480);

  // Because the list is sorted, its index does not follow record order; find_selected_wrestler
  // finds the worker by name instead.
  lstroster.set_sorted(true);
  lstroster.set_tool_tip("A list of current wrestlers");
  lblname.set_caption(no_worker);
  lblname.set_tool_tip("Their name.");
  lblname.set_font_size(14);
  set_heading_style(lblname);
  lbldetails.set_caption("Details");
  lbldetails.set_tool_tip("Their details.");
  imgpic.set_stretch(true);
  imgpic.set_visible(false);
  imgpic.set_tool_tip("Click to view larger image.");

  struct Caption {
    forms::Label* label;
    const char* caption;
    const char* tool_tip;
  };
  // A heading label gets its caption and heading style; an empty tool tip string leaves that label
  // without a tip.
  for (const Caption& c : std::initializer_list<Caption>{
           {&lblcontract, "Contract", "Their contract details."},
           {&lblposition, "Position", "Their position."},
           {&lblstatus, "Status", "Their status."},
           {&lblbrawl, "Brawl", "Their brawling skill."},
           {&lbltech, "Technical", "Their technical ability."},
           {&lblspeed, "Speed", "Their speed skill."},
           {&lblover, "Over", "How over they are."},
           {&lblcharisma, "Charisma", "How charismatic they are."},
           {&lbldispo, "Disposition", "Their disposition."},
           {&lblmorale, "Morale", "Their morale (only visible on easier difficulty levels)."},
           {&lblcondition, "Condition", "Their physical condition."},
           {&lblspeaks, "Speaks", "Can they speak?"},
           {&lblgimmick, "Gimmick", ""},
           {&lblalso, "Notes", ""},
           {&lblmanager, "Manager", "Their current manager."},
           {&lblstable, "Stable(s)", "Their current stable."},
           {&lblteam, "Team(s)", "Their current team."},
           {&lblsplit, "Roster Split",
            "Roster split categories can be created from the 'company business' screen."},
           {&lblfinisher, "Primary Finisher", "Their primary finisher."},
           {&lblfinisher2, "Second Finisher", "Their secondary finisher."},
           {&lblcreative, "Creative Control", ""},
           {&lblcontrol, "Character Controls", ""},
       }) {
    c.label->set_caption(c.caption);
    if (*c.tool_tip) c.label->set_tool_tip(c.tool_tip);
    set_heading_style(*c.label);
  }
  // The value labels are set apart from the headings by light_text; showcurrentrecord and
  // draw_empty_panel fill their captions.
  for (forms::Label* value : {&lbldetails, &txtcontract, &txtposition, &txtstatus, &txtalso, &txtgimmick, &txtbrawl,
                              &txttech, &txtspeed, &txtover, &txtcharisma, &txtdispo, &txtmorale, &txtcondition,
                              &txtspeaks}) {
    value->set_fore_color(light_text);
  }
  // lblcreative stays hidden until showcurrentrecord finds that the shown worker has creative
  // control.
  lblcreative.set_visible(false);

  // None of these boxes takes typed text. cmbsplit is left out of the sorting below, so its items
  // keep the order in which Form_Load adds them, with "None" first.
  for (forms::ComboBox* box : {&cmbmanager, &cmbstable, &cmbteam, &cmbsplit, &cmbfin1, &cmbfin2}) {
    box->set_editable(false);
  }
  for (forms::ComboBox* box : {&cmbmanager, &cmbstable, &cmbteam, &cmbfin1, &cmbfin2}) box->set_sorted(true);
  for (forms::ComboBox* box : {&cmbfin1, &cmbfin2}) {
    for (const char* type : finisher_types) box->add_item(type);
  }
  cmbfin1.set_tool_tip("The style of their primary finisher.");
  cmbfin2.set_tool_tip("The style of their secondary finisher.");

  struct Button {
    forms::CommandButton* button;
    const char* caption;
    const char* tool_tip;
  };
  // The captions of cmdstate, cmdturn, cmddevelopment and cmdsuspend's visibility are set again
  // for each worker by showcurrentrecord, and their click handlers choose an action by reading the
  // caption.
  for (const Button& b : std::initializer_list<Button>{
           {&cmdback, "Back", "Go back to the main menu."},
           {&cmdcriteria, "Search Criteria", ""},
           {&cmdattributes, "View Worker Attributes", ""},
           {&cmdrelations, "View Worker Relationships", ""},
           {&cmdpicture, "Picture", "Change this worker's picture"},
           {&cmdnotepad, "Notepad", ""},
           {&cmdcontract, "Contract", "Start contract negotiations."},
           {&cmdgimmickchange, "Change", ""},
           {&cmdnamechange, "Change", "Change this character's name."},
           {&cmdup, "Alter Position : Up", "Promote this worker one level up the roster."},
           {&cmddown, "Down", "Demote this wrestler one level down the roster."},
           {&cmdturn, "Prepare To Turn", "Prepare this wrestler for a turn."},
           {&cmdsuspend, "Remove", "Remove this worker's suspension."},
           {&cmdstate, "Manager", ""},
           {&cmddevelopment, "Recall From Development", "Send to \\ Recall from the development territories."},
           {&cmdclients, "Clients", ""},
       }) {
    b.button->set_caption(b.caption);
    if (*b.tool_tip) b.button->set_tool_tip(b.tool_tip);
  }

  lstroster.on_click([this] { lstroster_Click(); });
  imgpic.on_click([this] { imgpic_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  cmdcriteria.on_click([this] { cmdcriteria_Click(); });
  cmdattributes.on_click([this] { cmdattributes_Click(); });
  cmdrelations.on_click([this] { cmdrelations_Click(); });
  cmdpicture.on_click([this] { cmdpicture_Click(); });
  cmdnotepad.on_click([this] { cmdnotepad_Click(); });
  cmdcontract.on_click([this] { cmdcontract_Click(); });
  cmdgimmickchange.on_click([this] { cmdgimmickchange_Click(); });
  cmdnamechange.on_click([this] { cmdnamechange_Click(); });
  cmdup.on_click([this] { cmdup_Click(); });
  cmddown.on_click([this] { cmddown_Click(); });
  cmdturn.on_click([this] { cmdturn_Click(); });
  cmdsuspend.on_click([this] { cmdsuspend_Click(); });
  cmdstate.on_click([this] { cmdstate_Click(); });
  cmddevelopment.on_click([this] { cmddevelopment_Click(); });
  cmdclients.on_click([this] { cmdclients_Click(); });
  set_way_out(cmdback);
}

void frmRoster::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);

  // The split box is rebuilt on each load from the player's promotion record, which the successful
  // find_record leaves in promo_rec. A split whose trimmed name equals "None" is skipped, so
  // "None" is listed only once.
  cmbsplit.clear();
  cmbsplit.add_item(std::string(none_text));
  if (open_file(promo_stem)) {
    if (find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; })) {
      for (const std::string& split : promo_rec.split_name) {
        if (trim(split) != none_text) cmbsplit.add_item(trim(split));
      }
    }
    close_file(promo_stem);
  }
  cmbsplit.set_text(std::string(none_text));

  // The wrestler file stays open while the screen is up and is closed by cmdback_Click.
  open_file(wres_stem);
  wres_pos = 1;
  if (wres_count > 0) read_record(wres_stem, 1);

  // The criteria start at their widest: no skill minimums, over from 0 to 100, age 16 to 75, and
  // any contract (under_con 0), position (req_position 0), split ("All") or sex (req_sex 0).
  min_brawl = min_tech = min_speed = min_charisma = min_over = 0;
  max_over = 100;
  min_age = 16;
  max_age = 75;
  under_con = 0;
  req_position = 0;
  req_split = "All";
  req_sex = 0;

  fill_roster();
  show();
  // The main screen is hidden only after this screen is shown, and cmdback_Click brings it back.
  if (forms::Form* main = loaded_main_screen()) main->hide();
}

// ---- The list -------------------------------------------------------------------

void frmRoster::fill_roster() {
  // wres_pos is the loop counter, so after the loop it stands at wres_count + 1 and wres_rec holds
  // the last record read. find_selected_wrestler and showcurrentrecord then set both again.
  lstroster.clear();
  for (wres_pos = 1; wres_pos <= wres_count; ++wres_pos) {
    if (!read_record(wres_stem, wres_pos) || !works_for_player()) continue;
    const WrestlerRecord& w = wres_rec;
    const bool unsackable = w.unsackable != 0;
    bool listed = w.brawl >= min_brawl && w.tech >= min_tech && w.speed >= min_speed &&
                  w.charisma >= min_charisma && w.over >= min_over && w.over <= max_over && w.age >= min_age &&
                  w.age <= max_age;
    // under_con 1 and 2 keep only sackable workers whose contract is "Wri" or "Opn" respectively;
    // 3 keeps only unsackable ones; any other value adds no test.
    switch (under_con) {
      case 1:
        listed = listed && w.contract == "Wri" && !unsackable;
        break;
      case 2:
        listed = listed && w.contract == "Opn" && !unsackable;
        break;
      case 3:
        listed = listed && unsackable;
        break;
      default:
        break;
    }
    // These tests read the player's slot of wres_rec, the record just read in this pass.
    listed = listed && correct_position(slot_position(player_fed_id)) && correct_split(slot_split(player_fed_id)) &&
             correct_sex(w.gender);
    if (listed) lstroster.add_item(w.name);
  }
  lblname.set_caption(no_worker);
  // With an empty list nothing is selected; showcurrentrecord then sees list_count below 1 and
  // draws the empty panel.
  if (lstroster.list_count() > 0) lstroster.set_list_index(0);
  find_selected_wrestler();
  showcurrentrecord();
}

bool frmRoster::correct_sex(int16_t gender) const {
  switch (req_sex) {
    case 1:
      // A gender of -1 is the one cmdup and cmddown speak of as "he" and "him", so req_sex 1 keeps
      // those workers and 2 keeps gender 0.
      return gender == -1;
    case 2:
      return gender == 0;
    default:
      return true;
  }
}

bool frmRoster::correct_split(const std::string& split) const {
  // "All" lets every split through; otherwise both names are compared trimmed, since stored splits
  // are padded to 10 characters.
  return trim(req_split) == "All" || trim(split) == trim(req_split);
}

// Status comes from wres_rec, not from p, so this must be called while wres_rec holds the worker
// being tested.
bool frmRoster::correct_position(int16_t p) const {
  const std::string status = wres_rec.status;
  switch (req_position) {
    case 0:
      return true;
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
      return p == req_position;
    case 7:
      // Above 79 covers workers sent down by send_down, which adds 80 to the position, as well as
      // position 7.
      return p == 7 || p > 79;
    case 8:
      return status == "Inj";
    case 9:
      return status == "Sus";
    case 10:
      return status == "Reh";
    case 11:
      return status == "Hom";
    case 12:
      // Active workers are those in normal status on the card (1 to 6) or at 25 or 50.
      return status == "Nor" && ((p >= 1 && p <= 6) || p == 25 || p == 50);
    case 13:
      return !trim(wres_rec.japan).empty();
    case 25:
      return p == 25;
    case 50:
      return p == 50;
    default:
      return false;
  }
}

// The worker being left is saved first, because find_selected_wrestler then loads the newly
// selected one into wres_rec.
void frmRoster::lstroster_Click() {
  if (lblname.caption() == no_worker || lstroster.list_count() < 1) return;
  savecurrentrecord();
  find_selected_wrestler();
  showcurrentrecord();
}

// The worker whose name is selected, from the top of the file; no record of
// that name (the file changed under the list) leaves nobody shown.
void frmRoster::find_selected_wrestler() {
  if (lstroster.list_count() < 1) return;
  const std::string wanted = trim(lstroster.text());
  // Names are added to the list untrimmed and compared trimmed, so padding in the file does not
  // stop a match.
  if (!find_record<WrestlerRecord>(wres_stem, [&](const WrestlerRecord& w) { return trim(w.name) == wanted; })) {
    wres_pos = 0;
  }
}

// ---- Leaving and the side screens ---------------------------------------------------

void frmRoster::cmdback_Click() {
  // The save writes through the wrestler file, so it must come before the file is closed.
  savecurrentrecord();
  close_file(wres_stem);
  return_to_main_screen();
  unload();
}

void frmRoster::imgpic_Click() {
  frmPicView::open(*this, 1, trim(wres_rec.picture));
}

void frmRoster::cmdpicture_Click() {
  // The static flag is set before the picker opens. The callback refreshes the photo on this
  // screen once a picture is chosen.
  frmRosterPic::wrestler = true;
  PicturePicker::open_over<frmRosterPic>(
      *this, [](forms::Form& roster) { static_cast<frmRoster&>(roster).show_worker_picture(); });
}

void frmRoster::cmdnotepad_Click() {
  frmNotepad::open(*this, 3);
}

void frmRoster::cmdcriteria_Click() {
  // Saving first puts the panel's edits in the file before the other screen opens.
  savecurrentrecord();
  forms::load<frmRosterCriteria>();
}

void frmRoster::cmdnamechange_Click() {
  savecurrentrecord();
  forms::load<frmNameChange>();
}

void frmRoster::cmdcontract_Click() {
  savecurrentrecord();
  forms::load<frmWresContract>();
}

void frmRoster::cmdattributes_Click() {
  frmRosterAttr::whichscreen = 0;
  forms::load<frmRosterAttr>();
}

void frmRoster::cmdrelations_Click() {
  frmRelations::relfrom = 2;
  forms::load<frmRelations>();
}
void frmRoster::cmdgimmickchange_Click() { forms::load<frmGimmick>(); }

// ---- Actions on the worker shown ------------------------------------------------------

namespace {

bool roster_asked(const std::string& question, const std::string& title) {
  // Only a "yes" answer counts; closing the box any other way gives false.
  return forms::msg_box(question, forms::Buttons::yes_no, forms::Icon::none, title) == forms::Answer::yes;
}

void creative_control_refusal(const std::string& words) {
  forms::msg_box(trim(wres_rec.name) + words, forms::Buttons::ok, forms::Icon::exclamation, "Creative Control");
}

void assistant_warning(const std::string& text) {
  forms::msg_box(text, forms::Buttons::ok, forms::Icon::critical, "Warning!");
}

// Clamps to 0 to 100: for example, 115 becomes 100 and -5 becomes 0.
int16_t roster_percent(int value) { return static_cast<int16_t>(value < 0 ? 0 : value > 100 ? 100 : value); }

}  // namespace

void frmRoster::move_player_slots(int16_t by) {
  // A worker may hold up to three slots; only those whose employer is the player's promotion move.
  // A lower number is higher on the card: promote subtracts 1 and treats 1 as the main event.
  for (int slot = 0; slot < 3; ++slot) {
    if (wres_rec.employer[slot] == player_fed_id) wres_rec.position[slot] = static_cast<int16_t>(wres_rec.position[slot] + by);
  }
}

void frmRoster::set_player_slots(int16_t to) {
  for (int slot = 0; slot < 3; ++slot) {
    if (wres_rec.employer[slot] == player_fed_id) wres_rec.position[slot] = to;
  }
}

// The placement comes from the promotion's size and the worker's over value, through natural_card.
int16_t frmRoster::natural_position() { return natural_card::placement(find_fed_size(player_fed_id), wres_rec.over); }

bool frmRoster::above_natural_position() {
  // True when the worker's current position number is below, that is higher on the card than, the
  // push limit for his promotion's size and over.
  return slot_position(player_fed_id) < natural_card::push(find_fed_size(player_fed_id), wres_rec.over);
}

bool frmRoster::push_above_natural() {
  const int16_t p = slot_position(player_fed_id);
  // Only card positions 1 to 6 are tested. p - 1 is the position that one more promotion would
  // reach.
  if (p > 6) return false;
  return p - 1 < natural_card::push(find_fed_size(player_fed_id), wres_rec.over);
}

void frmRoster::cmdup_Click() {
  const bool man = wres_rec.gender == -1;
  // The assistant's warning appears only at difficulty 1 and does not stop the promotion; the
  // yes/no question decides.
  if (gameinfo_rec.difficulty == 1 && push_above_natural()) {
    assistant_warning(std::string("Maelis (your assistant): 'I think this would be a mistake, ") +
                      (man ? "he" : "she") + " is not ready to be pushed this far up the card.'");
  }
  if (!roster_asked("Are you sure you wish to promote this worker?", "Promote?")) return;
  // The worker's record and the mail it brings are one change of the save slot.
  change_shown_worker([this] { return promote(); });
  showcurrentrecord();
}

bool frmRoster::promote() {
  WrestlerRecord& w = wres_rec;
  // When random_number(3) gives 1, attitude falls by random_number(10), but not below 0.
  if (random_number(3) == 1) w.attitude = static_cast<int16_t>(std::max(0, w.attitude - random_number(10)));
  move_player_slots(-1);
  const int16_t q = slot_position(player_fed_id);
  static constexpr int bonus[] = {0, 25, 20, 15, 10, 5};
  // The bonus depends on the new position q. For example, moving from 3 to 2 gives 20, so morale
  // 70 becomes 90; the bonus is taken back when push_above_natural holds.
  const int gain = q >= 1 && q <= 5 ? bonus[q] : 0;
  int morale = w.morale + gain;
  if (push_above_natural()) morale -= gain;
  w.morale = roster_percent(morale);
  // Reaching position 1 raises opinion by 20 and sends mail only when the opinion ends above 60.
  // Reaching 2 or 3 raises it by 10 and always sends mail.
  if (q == 1) {
    w.player_opinion = roster_percent(w.player_opinion + 20);
    if (w.player_opinion > 60) worker_reaction_mail(w.name, reaction::pushed_to_main_event, none_text);
  } else if (q == 2 || q == 3) {
    w.player_opinion = roster_percent(w.player_opinion + 10);
    worker_reaction_mail(w.name, reaction::pushed_up, none_text);
  }
  // The save's result is returned, so a failed write lets change_shown_worker restore the worker.
  return savecurrentrecord();
}

void frmRoster::cmddown_Click() {
  // Whether the worker deserved the demotion is judged before the move, from the position he still
  // holds.
  const bool deserved = above_natural_position();
  if (gameinfo_rec.difficulty == 1 && !deserved) {
    assistant_warning(std::string("Maelis (your assistant): 'I'd be cautious of doing this, this position on the "
                                  "card is a good one for ") +
                      (wres_rec.gender == -1 ? "him" : "her") + ".'");
  }
  if (!roster_asked("Are you sure you wish to demote this worker?", "Demote?")) return;
  // The worker's record and the mail it brings are one change of the save slot.
  change_shown_worker([this, deserved] { return demote(deserved); });
  showcurrentrecord();
}

bool frmRoster::demote(bool deserved) {
  WrestlerRecord& w = wres_rec;
  move_player_slots(1);
  const int16_t q = slot_position(player_fed_id);
  static constexpr int loss[] = {0, 0, 32, 27, 22, 17, 12};
  // A deserved demotion costs random_number(10) morale; otherwise the loss depends on the new
  // position. For example, moving from 3 to 4 costs 22.
  const int fall = deserved ? random_number(10) : (q >= 2 && q <= 6 ? loss[q] : 0);
  w.morale = roster_percent(w.morale - fall);
  const bool creative = w.creative_control != 0;
  if (!creative && !deserved) {
    // The opinion stays within 0 to 100, as every such value does.
    w.player_opinion = roster_percent(w.player_opinion - 10 - random_number(20));
    worker_reaction_mail(w.name, w.player_opinion < 40 ? reaction::demoted_angry : reaction::demoted, none_text);
  }
  // A worker with creative control refuses when the demotion is undeserved or his attitude is
  // below 80, and his slots are moved back up by 1.
  if (creative && (!deserved || w.attitude < 80)) {
    creative_control_refusal(": I don't want to be demoted.");
    move_player_slots(-1);
  }
  return savecurrentrecord();
}

void frmRoster::cmdturn_Click() {
  WrestlerRecord& w = wres_rec;
  const std::string caption = cmdturn.caption();
  // Before debut, each click cycles the disposition F to T to H and back to F; any other value
  // becomes F. This path saves directly, not through change_shown_worker.
  if (caption == "Pre-Debut Turn") {
    const std::string now = slot_disposition(player_fed_id);
    const std::string next = now == "F" ? "T" : now == "T" ? "H" : "F";
    for (int slot = 0; slot < 3; ++slot) {
      if (w.employer[slot] == player_fed_id) w.disposition[slot] = next;
    }
    savecurrentrecord();
    showcurrentrecord();
    return;
  }
  const bool prepare = caption == "Prepare To Turn";
  if (!(prepare ? roster_asked("Prepare to turn?", "Prepare Turn?") : questions::ask(questions::cancel_turn))) return;
  // The worker's record and the complaint it brings are one change of the save slot.
  change_shown_worker([&] {
  if (prepare) {
    const std::string last = format_date(w.last_turn_date, "dddd, dd mmmm yyyy");
    // The last turn counts as recent when it falls after game_date minus the given number of days.
    auto within = [&](int days) { return w.last_turn_date > game_date - days; };
    w.turn_prepared = -1;
    struct Recency {
      int days;
      const char* complaint;
      const char* refusal;
    };
    static constexpr Recency recency[] = {
        {90, "I'm against this proposed turn...it's been less than three months since my last one, which was on ",
         ": I don't want to turn, it's been less than three months since my last one."},
        {180, "I don't like this proposed turn...it's been less than six months since my last turn, which was on ",
         ": I don't want to turn, it's been less than six months since my last one."},
        {365, "I'm not sure about this proposed turn...it's been less than a year since my last turn, which was on ",
         ": I don't want to turn, it's been less than a year since my last one."},
    };
    // The checks run from shortest to longest and stop at the first that holds. For example, a
    // turn 120 days ago fails the 90-day check and gets the six-month complaint.
    for (const Recency& r : recency) {
      if (!within(r.days)) continue;
      // Creative control undoes the preparation and shows a refusal. Otherwise the worker mails a
      // complaint, and the turn stays prepared.
      if (w.creative_control != 0) {
        w.turn_prepared = 0;
        creative_control_refusal(r.refusal);
      } else {
        add_mail(trim(w.name), r.complaint + last + "!", trim(w.picture));
      }
      break;
    }
  } else {
    // Cancelling only clears the prepared flag; no mail or question follows besides the one asked
    // above.
    w.turn_prepared = 0;
  }
  return savecurrentrecord();
  });
  showcurrentrecord();
}

void frmRoster::cmdsuspend_Click() {
  if (!questions::ask(questions::lift_suspension)) return;
  change_shown_worker([this] { return lift_suspension(); });
  showcurrentrecord();
}

bool frmRoster::lift_suspension() {
  WrestlerRecord& w = wres_rec;
  // Lifting the suspension sets the status back to "Nor" and clears the months out before the
  // reaction is drawn.
  w.status = "Nor";
  w.out_months = 0;
  // Workers with behaviour of 50 or more draw from random_number(100), others from
  // random_number(50). A draw below 25 costs 20 opinion; one above 90 sends mail and adds 10
  // morale.
  const int n = random_number(w.behaviour >= 50 ? 100 : 50);
  if (n < 25) w.player_opinion = roster_percent(w.player_opinion - 20);
  if (n > 90) {
    worker_reaction_mail(w.name, reaction::suspension_ended, none_text);
    w.morale = roster_percent(w.morale + 10);
  }
  return savecurrentrecord();
}

void frmRoster::cmdstate_Click() {
  const bool to_manager = cmdstate.caption() == "Manager";
  if (!roster_asked(std::string("Are you sure you wish to make this worker ") +
                 (to_manager ? "a manager?" : "an active wrestler?"),
             "Promote?")) {
    return;
  }
  // 50 is the manager position that showcurrentrecord and create_manager_list look for. Turning
  // back into a wrestler places the worker at his natural card position.
  set_player_slots(to_manager ? 50 : natural_position());
  // When a manager becomes a wrestler, savecurrentrecord also releases his clients in the same
  // change of the slot.
  savecurrentrecord();
  showcurrentrecord();
}

void frmRoster::cmddevelopment_Click() {
  if (cmddevelopment.caption() == "Recall From Development") {
    if (roster_asked("Recall From Development?", "Recall?")) recall_from_development();
  } else if (roster_asked("Send To Development?", "Send Away?")) {
    send_to_development();
  }
}

void frmRoster::recall_from_development() {
  const int16_t p = slot_position(player_fed_id);
  // A worker sent down from no card position at all (80) comes back to his
  // natural place, as a development deal does: taking the 80 off would leave
  // him nowhere.
  if (p == 7 || p == 80) set_player_slots(natural_position());
  else if (p > 80) move_player_slots(-80);
  savecurrentrecord();
  showcurrentrecord();
}

void frmRoster::send_to_development() {
  // The worker's record and the complaint it brings are one change of the save slot.
  change_shown_worker([this] { return send_down(); });
  showcurrentrecord();
}

bool frmRoster::send_down() {
  WrestlerRecord& w = wres_rec;
  const bool creative = w.creative_control != 0;
  const int16_t p = slot_position(player_fed_id);
  struct Objection {
    bool holds;
    int morale;
    int16_t kind;
  };
  // The objections are tried in this order, and only the first that holds applies.
  const Objection objections[] = {
      {p < 3, 20, reaction::territory_top_of_card},
      {w.behaviour < 40, 30, reaction::territory_bad_behaviour},
      {w.player_opinion < 40, 20, reaction::territory_low_opinion},
  };
  for (const Objection& o : objections) {
    if (!o.holds) continue;
    // With creative control the worker refuses the whole move. true is returned with nothing
    // changed or saved, so no rollback follows.
    if (creative) {
      creative_control_refusal(": I don't want to go.");
      return true;
    }
    w.morale = roster_percent(w.morale - o.morale);
    worker_reaction_mail(w.name, o.kind, none_text);
    break;
  }
  // Adding 80 marks the development stint. For example, position 4 becomes 84, which
  // showcurrentrecord offers to recall and correct_position's filter 7 lists.
  move_player_slots(80);
  return savecurrentrecord();
}

void frmRoster::cmdclients_Click() {
  // The scan reads each record into wres_rec, so the shown worker's record number and id are kept
  // first and the record is read back at the end.
  const int32_t kept = wres_pos;
  const int16_t manager = wres_rec.id;
  std::string text = trim(wres_rec.name) + " currently manages:";
  bool anyone = false;
  for (int32_t p = 1; p <= wres_count; ++p) {
    if (!read_record(wres_stem, p)) continue;
    // A client is any player's worker whose manager in the player's slot is this worker's id.
    if (slot_manager(player_fed_id) == manager && works_for_player()) {
      text += "\n\r" + trim(wres_rec.name);
      anyone = true;
    }
  }
  if (!anyone) text += "\n\rNobody";
  forms::msg_box(text, forms::Buttons::ok, forms::Icon::none, "Client List");
  read_record(wres_stem, kept);
}

// ---- The profile panel --------------------------------------------------------------

void frmRoster::set_name_layout(bool narrow) {
  for (forms::Label* line : {&lblname, &lbldetails}) {
    line->set_left(narrow ? narrow_left : wide_left);
    // The details line stays 1200 short of the name line so that it clears cmdnamechange at 12960.
    // For example, the wide line ends at 5040 + 7800 = 12840, and the narrow one at 6240 + 6600 =
    // 12840.
    line->set_width((narrow ? narrow_width : wide_width) - (line == &lbldetails ? details_short : 0));
  }
}

void frmRoster::draw_empty_panel() {
  lblname.set_caption("No Wrestler Available");
  for (forms::Label* line : {&lbldetails, &txtgimmick, &txtcontract, &txtposition, &txtstatus}) {
    line->set_caption("N\\A");
  }
  for (forms::Label* value :
       {&txtbrawl, &txttech, &txtspeed, &txtover, &txtcharisma, &txtdispo, &txtmorale, &txtcondition, &txtspeaks}) {
    value->set_caption("-");
  }
  // The split box keeps the list loaded by Form_Load; only its shown text goes back to "None".
  for (forms::ComboBox* box : {&cmbteam, &cmbstable, &cmbmanager}) {
    box->clear();
    box->add_item(std::string(none_text));
  }
  for (forms::ComboBox* box : {&cmbteam, &cmbstable, &cmbmanager, &cmbsplit}) box->set_text(std::string(none_text));
  txtfin1.set_text(std::string(none_text));
  txtfin2.set_text(std::string(none_text));
  cmbfin1.set_text("Impact");
  cmbfin2.set_text("Impact");
  cmddevelopment.set_caption("Send To Development");
  // The controls that act on a worker are disabled when there is none; cmdclients and cmdsuspend
  // are hidden instead.
  for (forms::Control* control :
       std::initializer_list<forms::Control*>{&cmdattributes, &cmdrelations, &cmdgimmickchange, &cmbteam, &cmdstate,
                                              &cmbstable, &cmbsplit, &txtfin1, &txtfin2, &cmbfin1, &cmbfin2,
                                              &cmdpicture, &cmbmanager, &cmdup, &cmddown, &cmdcontract, &cmdturn,
                                              &cmdnamechange, &cmddevelopment}) {
    control->set_enabled(false);
  }
  cmdclients.set_visible(false);
  cmdsuspend.set_visible(false);
}

void frmRoster::showcurrentrecord() {
  lblcreative.set_visible(false);
  imgpic.set_visible(false);
  set_name_layout(false);
  // The record is read again from the file, so the panel shows what is stored at wres_pos. An
  // empty list, no position, or a failed read gives the empty panel.
  if (lstroster.list_count() < 1 || wres_pos < 1 || !read_record(wres_stem, wres_pos)) {
    draw_empty_panel();
    return;
  }
  for (forms::Control* control : std::initializer_list<forms::Control*>{
           &txtfin1, &txtfin2, &cmbfin1, &cmbfin2, &cmbteam, &cmbstable, &cmdup, &cmddown, &cmdstate, &cmdcontract,
           &cmdturn, &cmddevelopment, &cmdnamechange, &cmbsplit, &cmdattributes, &cmdrelations, &cmdpicture}) {
    control->set_enabled(true);
  }
  cmdsuspend.set_visible(true);
  cmdclients.set_visible(false);

  const WrestlerRecord& w = wres_rec;
  cmdturn.set_caption(w.debuted != 0 ? "Prepare To Turn" : "Pre-Debut Turn");
  const int16_t p = slot_position(player_fed_id);
  if (w.creative_control != 0) lblcreative.set_visible(true);
  validate_split();
  // Up is blocked at the top position (1) and for anything off the card (above 6); down is blocked
  // from 6 on.
  if (p == 1 || p > 6) cmdup.set_enabled(false);
  if (p > 5) cmddown.set_enabled(false);
  cmdstate.set_caption(p == 50 ? "Wrestler" : "Manager");
  // The manager/wrestler switch works only from card positions 1 to 6 or from 50.
  if ((p < 1 || p > 6) && p != 50) cmdstate.set_enabled(false);

  const std::string territory = roster_panel::player_dev_territory();
  // Positions 7 and 80 and above count as being in development. Otherwise sending is blocked when
  // the player has no territory or the worker's status is "Hom".
  if (p == 7 || p >= 80) {
    cmddevelopment.set_caption("Recall From Development");
  } else {
    cmddevelopment.set_caption("Send To Development");
    if (territory == none_text || w.status == "Hom") cmddevelopment.set_enabled(false);
  }
  if (w.unsackable != 0) cmdcontract.set_enabled(false);
  // Without a territory, or at position 75, the development button is disabled both ways.
  if (territory == none_text || p == 75) cmddevelopment.set_enabled(false);
  // For a debuted worker the turn caption follows the prepared flag; cmdturn_Click reads the
  // caption to pick its action.
  if (w.debuted != 0) cmdturn.set_caption(w.turn_prepared != 0 ? "Cancel Turn" : "Prepare To Turn");
  if (w.status != "Sus") cmdsuspend.set_visible(false);

  lblname.set_caption(trim(w.name));
  lbldetails.set_caption(roster_panel::details_line(w));
  show_gimmick();
  cmdgimmickchange.set_enabled(true);
  txtcontract.set_caption(roster_panel::contract_line(w, p));
  // roster_position_text also shows cmdclients for a manager, so it has to run after cmdclients is
  // hidden above.
  txtposition.set_caption(roster_position_text(p));
  txtstatus.set_caption(roster_panel::status_line(w));
  if (w.status == "Hom") {
    for (forms::CommandButton* button : {&cmdup, &cmddown, &cmdturn}) button->set_enabled(false);
  }
  // A Japan tour replaces the status line set just above.
  if (japan_affiliation_check()) txtstatus.set_caption("Currently on tour with " + japan_fed_name(trim(w.japan)));
  txtalso.set_caption(roster_panel::notes_line());
  txtmorale.set_caption(difficulty >= 4 ? "???" : std::to_string(w.morale));
  txtcondition.set_caption(std::to_string(w.condition));

  fill_team_list();
  fill_stable_list();
  cmbmanager.set_enabled(true);
  // The manager list must be filled before current_manager_name, which returns a name only when it
  // is in that list.
  create_manager_list();
  cmbmanager.set_text(current_manager_name());

  txtbrawl.set_caption(std::to_string(w.brawl));
  txttech.set_caption(std::to_string(w.tech));
  txtspeed.set_caption(std::to_string(w.speed));
  txtover.set_caption(std::to_string(w.over));
  txtcharisma.set_caption(std::to_string(w.charisma));
  txtfin1.set_text(trim(w.finisher1));
  txtfin2.set_text(trim(w.finisher2));
  const std::array<std::string, 2> types = finisher_type_text();
  cmbfin1.set_text(types[0]);
  cmbfin2.set_text(types[1]);
  const std::string dispo = slot_disposition(player_fed_id);
  txtdispo.set_caption(roster_panel::disposition_word(dispo));
  txtspeaks.set_caption(w.speaks != 0 ? "Yes" : "No");
  show_worker_picture();
}

void frmRoster::show_worker_picture() {
  const std::string path = portrait_path(wres_rec.picture);
  // With no portrait path, the photo stays hidden and the name lines keep their wide layout.
  if (path.empty()) {
    imgpic.set_visible(false);
    set_name_layout(false);
    return;
  }
  imgpic.set_picture(path);
  set_name_layout(true);
  imgpic.set_visible(true);
}

void frmRoster::validate_split() {
  const std::string split = trim(slot_split(player_fed_id));
  bool known = false;
  // The split counts as known when its trimmed name matches any item in the split box, "None"
  // included.
  for (int i = 0; i < cmbsplit.list_count(); ++i) known = known || trim(cmbsplit.list(i)) == split;
  if (!known) {
    for (int slot = 0; slot < 3; ++slot) {
      // A split no longer offered by the promotion is reset to "None", padded to 10 characters, in
      // each of the player's slots. The change stays in memory until savecurrentrecord writes it.
      if (wres_rec.employer[slot] == player_fed_id) wres_rec.split[slot] = fixed_text(none_text, 10);
    }
  }
  cmbsplit.set_text(trim(slot_split(player_fed_id)));
}

std::string frmRoster::roster_position_text(int16_t position) {
  // This has a side effect: it shows the clients button whenever the position is 50, the manager
  // position.
  if (position == 50) cmdclients.set_visible(true);
  return roster_panel::position_text(position);
}

void frmRoster::fill_team_list() {
  cmbteam.clear();
  if (open_file(team_stem)) {
    for (int32_t t = 1; t <= team_count; ++t) {
      // Teams that cannot be read or are not active are skipped, and so are teams without this
      // worker or with a negative partner id.
      if (!read_record(team_stem, t) || team_rec.active == 0) continue;
      int16_t partner = -1;
      if (team_rec.wres1 == wres_rec.id) partner = team_rec.wres2;
      else if (team_rec.wres2 == wres_rec.id) partner = team_rec.wres1;
      if (partner < 0) continue;
      cmbteam.add_item(trim(team_rec.name) + " (with " + trim(roster_wres_name(partner)) + ")");
    }
    close_file(team_stem);
  }
  if (cmbteam.list_count() == 0) cmbteam.add_item(std::string(none_text));
  // The first team is always selected, or "None" when the worker is in no team.
  cmbteam.set_list_index(0);
}

void frmRoster::fill_stable_list() {
  cmbstable.clear();
  if (open_file(stb_stem)) {
    for (int32_t s = 1; s <= stb_count; ++s) {
      // A stable is listed when it belongs to the player's promotion and stb_member_exists finds
      // the worker's id in it.
      if (read_record(stb_stem, s) && stb_rec.fed_id == player_fed_id && stb_member_exists(wres_rec.id)) {
        cmbstable.add_item(trim(stb_rec.name));
      }
    }
    close_file(stb_stem);
  }
  if (cmbstable.list_count() == 0) cmbstable.add_item(std::string(none_text));
  cmbstable.set_list_index(0);
}

// The worker's manager when he is among the manager choices, else "None".
std::string frmRoster::current_manager_name() {
  const int16_t manager = slot_manager(player_fed_id);
  // A manager id of 0 means no manager.
  if (manager == 0) return std::string(none_text);
  WrestlerRecord other;
  for (int32_t p = 1; p <= wres_count; ++p) {
    // The shown worker's own record is skipped, and read_other leaves wres_rec untouched. The
    // first record carrying the id decides the answer.
    if (p == wres_pos || !read_other(p, other) || other.id != manager) continue;
    const std::string name = trim(other.name);
    for (int i = 0; i < cmbmanager.list_count(); ++i) {
      if (trim(cmbmanager.list(i)) == name) return name;
    }
    return std::string(none_text);
  }
  return std::string(none_text);
}

// The name of the last other worker carrying the id, untrimmed, or "None".
std::string frmRoster::roster_wres_name(int16_t id) {
  std::string name(none_text);
  WrestlerRecord other;
  for (int32_t p = 1; p <= wres_count; ++p) {
    // A later record with the same id replaces an earlier match.
    if (p != wres_pos && read_other(p, other) && other.id == id) name = other.name;
  }
  return name;
}

void frmRoster::show_gimmick() { txtgimmick.set_caption(gimmick_name(slot_gimmick(player_fed_id))); }

// ---- Saving -----------------------------------------------------------------------

void frmRoster::create_manager_list() {
  cmbmanager.clear();
  WrestlerRecord other;
  for (int32_t p = 1; p <= wres_count; ++p) {
    // A worker is offered as manager when any of his slots with the player's promotion is at
    // position 50; the shown worker is never offered.
    if (p == wres_pos || !read_other(p, other)) continue;
    bool manages = false;
    for (int slot = 0; slot < 3; ++slot) {
      manages = manages || (other.employer[slot] == player_fed_id && other.position[slot] == 50);
    }
    if (manages) cmbmanager.add_item(trim(other.name));
  }
  // "None" is added last and selected, and current_manager_name then picks the real manager.
  cmbmanager.add_item(std::string(none_text));
  cmbmanager.set_text(std::string(none_text));
}

std::string frmRoster::selected_manager_id() {
  const std::string chosen = trim(cmbmanager.text());
  if (chosen == none_text) return "0";
  std::string id = "0";
  WrestlerRecord other;
  for (int32_t p = 1; p <= wres_count; ++p) {
    // "0" stands for no manager. When two other workers share the chosen name, the later record's
    // id wins.
    if (p != wres_pos && read_other(p, other) && trim(other.name) == chosen) id = std::to_string(other.id);
  }
  return id;
}

bool frmRoster::change_shown_worker(const std::function<bool()>& change) {
  // The worker and its record number are copied before the change, so the second callback can
  // restore both when the slot change fails.
  const WrestlerRecord before = wres_rec;
  const int32_t position = wres_pos;
  // Putting the slot right as the change begins (a journal left by an
  // earlier failure) closes the file too.
  const bool changed = change_slot_or_put_back(data_folder, [&] { return open_again_if_closed(wres_stem) && change(); }, [&] {
    wres_rec = before;
    wres_pos = position;
  });
  // The file is reopened after the change, whether it succeeded or not, so the rest of the screen
  // can keep reading it. Callers here ignore the result.
  open_again_if_closed(wres_stem);
  return changed;
}

bool frmRoster::savecurrentrecord() {
  // Nothing is saved when no worker is shown or the worker does not work for the player; true is
  // returned so a caller's change still counts as done.
  if (lstroster.list_count() < 1 || wres_pos < 1 || !works_for_player()) return true;
  for (int slot = 0; slot < 3; ++slot) {
    if (wres_rec.employer[slot] != player_fed_id) continue;
    wres_rec.split[slot] = fixed_text(trim(cmbsplit.text()), 10);
    // selected_manager_id always returns digits ("0" or an id), so std::stoi gets a number here.
    wres_rec.manager[slot] = static_cast<int16_t>(std::stoi(selected_manager_id()));
  }
  wres_rec.finisher1 = fixed_text(trim(txtfin1.text()), finisher_width);
  wres_rec.finisher2 = fixed_text(trim(txtfin2.text()), finisher_width);
  finisher_type_code(cmbfin1.text(), cmbfin2.text());
  const auto stored = raw_record(wres_file, wres_pos);
  // The stored copy is the worker before this save. When it cannot be read, the edited record
  // stands in, so no given-up post is found.
  const WrestlerRecord before = stored ? decode_stored_record<WrestlerRecord>(*stored) : wres_rec;
  // A manager made a wrestler or sent to the territory leaves his clients
  // without a manager: one change of the slot with his own record.
  const bool gives_up = !posts_given_up(before, wres_rec).empty();
  const WrestlerRecord changed = wres_rec;
  const int32_t position = wres_pos;
  return change_slot_or_put_back(
      data_folder,
      [&] {
        // Putting the slot right as the change begins may have closed the file.
        return open_again_if_closed(wres_stem) && write_record(wres_stem, position) &&
               (!gives_up || release_given_up(before, changed));
      },
      [&] {
        // The slot went back as it was: so does the roster's file.
        wres_rec = before;
        wres_pos = position;
        if (raw_path(wres_file).empty()) open_file(wres_stem);
      });
}
