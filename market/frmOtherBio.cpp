/*
 * Builds and runs the roster screen for one rival promotion. The constructor places the sorted
 * worker list, the inherited profile panel and the buttons, and wires the clicks. Form_Load fills
 * the list from every wrestler record that works for promo_rec.id, selects the first name and
 * hides the office screen. Each selection finds the worker by name and fills the panel from
 * wres_rec, then adds his position, gimmick and disposition for the viewed promotion. The
 * contract, status and condition overrides change the panel's wording, and initials lookups scan
 * the office's open "promos.dat" and then go back to the viewed promotion's record.
 */
#include "market/frmOtherBio.h"

#include <initializer_list>

#include "business/fed_office.h"
#include "core/gimmicks.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/frmNotepad.h"
#include "games/frmPicView.h"
#include "games/skinning.h"
#include "market/shortlist.h"
#include "roster/frmRelations.h"
#include "roster/frmRosterAttr.h"
#include "roster/roster_panel.h"

using namespace core;

namespace frmOtherBio_screen {

// The list on the left, the panel and its buttons on the right.
constexpr int list_left = 120;
constexpr int list_width = 4800;
constexpr int label_width = 1800;
constexpr int team_label_width = 960;
// Values start 1860 right of their label and labels are 1800 wide, so each pair has a 60 gap. The
// second column uses the same offset from second_label_left.
constexpr int value_left = market::WorkerPanel::panel_left + 1860;
constexpr int value_width = 6195;
constexpr int row_height = 300;
constexpr int second_label_left = 9360;
constexpr int second_value_left = second_label_left + 1860;
constexpr int skill_width = 900;
constexpr int button_width = 2920;
constexpr int button_height = 540;
// Columns are 3040 apart and buttons 2920 wide, leaving a 120 gap. For example, column 2 starts at
// panel_left + 6080.
constexpr int button_column(int n) { return market::WorkerPanel::panel_left + n * 3040; }
constexpr int row(int n) { return market::WorkerPanel::panel_row(n); }
// The form height leaves room for two button rows below controls_top. Their tops are at +360 and
// +960, so the lower one ends at +1500, which is 180 above the window's bottom.
constexpr int controls_top = row(10) + 120;
constexpr int form_width = 14160;
constexpr int form_height = controls_top + 1680;

// The rival promotions office, by its form name.
constexpr std::string_view office_name = "frmOtherFed";

// Shown in the panel when the list is empty or the selected name matches no record.
constexpr const char* no_worker = "No Worker Available";

}  // namespace frmOtherBio_screen

namespace market {

// For example, 7 and 81 both give "Unknown", while 1 and 80 are passed to
// roster_panel::position_text.
std::string position_title(int16_t position) {
  // A development deal has no title on a rival's roster.
  if (position == 7 || position > 80) return "Unknown";
  return roster_panel::position_text(position);
}

}  // namespace market

namespace bio = frmOtherBio_screen;

frmOtherBio::frmOtherBio() : WorkerPanel("frmOtherBio") {
  set_caption("Tarnvale : Rival Rosters");
  set_size(bio::form_width, bio::form_height);
  //  control              left   top  width  height
  imgback.place(0, 0, bio::form_width, bio::form_height);
  lbltitle.place(bio::list_left, 120, bio::list_width, 420);
  lblwres.place(bio::list_left, 660, bio::list_width, 300);
  // The height runs the list down to controls_top + 360, so its bottom lines up with the top of
  // the first button row.
  lstwres.place(bio::list_left, 960, bio::list_width, bio::controls_top + 360 - 960);
  cmdback.place(bio::list_left, bio::controls_top + 960, bio::list_width, bio::button_height);

  // The panel's rows, with the position and gimmick after the contract.
  struct Row {
    forms::Label* label;
    forms::Label* value;
    int row;
  };
  for (const Row& r : {Row{&lblcontract, &txtcontract, 0}, Row{&lblposition, &txtposition, 1},
                       Row{&lblgimmick, &txtgimmick, 2}, Row{&lblcommit, &txtcommit, 3},
                       Row{&lblstatus, &txtstatus, 4}}) {
    r.label->place(panel_left, bio::row(r.row), bio::label_width, bio::row_height);
    r.value->place(bio::value_left, bio::row(r.row), bio::value_width, bio::row_height);
  }
  lblcondition.place(panel_left, bio::row(5), bio::label_width, bio::row_height);
  // The condition value is only skill_width wide, so the disposition label fits in the same row at
  // second_label_left.
  txtcondition.place(bio::value_left, bio::row(5), bio::skill_width, bio::row_height);
  lbldispo.place(bio::second_label_left, bio::row(5), bio::label_width + bio::skill_width, bio::row_height);
  // A team and its partner at their full length take the row to the window's edge.
  lblteam.place(panel_left, bio::row(6) + 30, bio::team_label_width, bio::row_height);
  // The width is chosen so the list's right edge is panel_left + 960 + width = 14160 - 240. That
  // keeps it 240 from the form's edge, whatever panel_left is.
  cmbteam.place(panel_left + bio::team_label_width, bio::row(6), bio::form_width - 240 - panel_left - bio::team_label_width, 330);
  for (const Row& r : {Row{&lblbrawl, &txtbrawl, 7}, Row{&lbltech, &txttech, 8}, Row{&lblspeed, &txtspeed, 9}}) {
    // Skill rows sit 60 below their panel row. Brawl, tech and speed fill the left column, and
    // over, charisma and speaks fill the right.
    r.label->place(panel_left, bio::row(r.row) + 60, bio::label_width, bio::row_height);
    r.value->place(bio::value_left, bio::row(r.row) + 60, bio::skill_width, bio::row_height);
  }
  for (const Row& r : {Row{&lblover, &txtover, 7}, Row{&lblcharisma, &txtcharisma, 8}, Row{&lblspeaks, &txtspeaks, 9}}) {
    r.label->place(bio::second_label_left, bio::row(r.row) + 60, bio::label_width, bio::row_height);
    r.value->place(bio::second_value_left, bio::row(r.row) + 60, bio::skill_width, bio::row_height);
  }

  lblcontrol.place(panel_left, bio::controls_top, wide_name, 300);
  cmdshortlist.place(bio::button_column(0), bio::controls_top + 360, bio::button_width, bio::button_height);
  cmdattributes.place(bio::button_column(1), bio::controls_top + 360, bio::button_width, bio::button_height);
  // This button is 45 narrower than the other two.
  cmdrelations.place(bio::button_column(2), bio::controls_top + 360, bio::button_width - 45, bio::button_height);
  cmdnotepad.place(bio::button_column(0), bio::controls_top + 960, bio::button_width, bio::button_height);

  lbltitle.set_font_size(14);
  set_heading_style(lbltitle);
  // Sorting orders the names alphabetically rather than in file order, which is why the profile is
  // found again by the selected name and not by list index.
  lstwres.set_sorted(true);
  struct Caption {
    forms::Label* label;
    const char* caption;
    const char* tool_tip;
  };
  for (const Caption& c : std::initializer_list<Caption>{
           {&lblwres, "Current Roster", ""},
           {&lblcontrol, "Character Controls", ""},
           {&lblposition, "Position", "Their current position."},
           {&lblgimmick, "Gimmick", ""},
           {&lbldispo, "Disposition", "Their current disposition."},
       }) {
    c.label->set_caption(c.caption);
    // An empty tool tip string leaves the label's tool tip untouched.
    if (*c.tool_tip) c.label->set_tool_tip(c.tool_tip);
    set_heading_style(*c.label);
  }
  for (forms::Label* value : {&txtposition, &txtgimmick}) value->set_fore_color(light_text);
  struct Button {
    forms::CommandButton* button;
    const char* caption;
  };
  for (const Button& b : std::initializer_list<Button>{
           {&cmdshortlist, "Shortlist This Worker"},
           {&cmdattributes, "View Worker Attributes"},
           {&cmdrelations, "View Worker Relationships"},
           {&cmdnotepad, "Notepad"},
           {&cmdback, "Back"},
       }) {
    b.button->set_caption(b.caption);
  }

  lstwres.on_click([this] { lstwres_Click(); });
  imgpic.on_click([this] { imgpic_Click(); });
  cmdshortlist.on_click([this] { cmdshortlist_Click(); });
  cmdattributes.on_click([this] { cmdattributes_Click(); });
  cmdrelations.on_click([this] { cmdrelations_Click(); });
  cmdnotepad.on_click([this] { cmdnotepad_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmOtherBio::view_roster(int32_t promo_record) {
  if (!read_record(promo_stem, promo_record)) return;
  forms::load<frmOtherBio>();
}

void frmOtherBio::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  // This relies on promo_rec already holding the viewed promotion, as view_roster leaves it.
  lbltitle.set_caption(trim(promo_rec.initials) + " Roster");
  fill_rival_roster();
  // The office is found by name before this screen goes on screen.
  for (forms::Form* form : forms::visible_forms()) {
    // If no visible form has that name, office_ stays nullptr and Back only unloads.
    if (form->name() == bio::office_name) office_ = form;
  }
  show();
  if (office_ != nullptr) office_->hide();
}

void frmOtherBio::cmdback_Click() {
  // The office is shown again before this screen unloads.
  if (office_ != nullptr) office_->show();
  unload();
}

// ---- The roster ---------------------------------------------------------------------

void frmOtherBio::fill_rival_roster() {
  lstwres.clear();
  // The id is taken before the loop, because each read_record below overwrites wres_rec.
  const int16_t fed = promo_rec.id;
  if (open_file(wres_stem)) {
    // Names go in as stored, blanks and all; every worker of the promotion
    // is listed, whatever his age, contract or status.
    for (wres_pos = 1; wres_pos <= wres_count; ++wres_pos) {
      // A record that cannot be read is skipped.
      if (read_record(wres_stem, wres_pos) && works_for_fed(fed)) lstwres.add_item(wres_rec.name);
    }
    close_file(wres_stem);
  }
  // This selects the alphabetically first worker. The profile is then drawn explicitly, which also
  // draws the empty panel when no worker was listed.
  if (lstwres.list_count() > 0) lstwres.set_list_index(0);
  show_wres_profile();
}

void frmOtherBio::lstwres_Click() { show_wres_profile(); }

// ---- The profile panel --------------------------------------------------------------

void frmOtherBio::show_wres_profile() {
  // The shortlist button and picture start off. On the empty path they stay off, so only the
  // success path turns them back on.
  cmdshortlist.set_enabled(false);
  imgpic.set_visible(false);
  set_name_width(wide_name);
  const std::string selected = trim(lstwres.text());
  // The list text is trimmed first, so a name stored with trailing blanks still matches and a
  // blank entry counts as no selection.
  if (selected.empty() || !market::find_selected_wres(selected)) {
    show_empty_panel(bio::no_worker);
    for (forms::Label* line : {&txtgimmick, &txtposition}) line->set_caption("N\\A");
    lbldispo.set_caption("-");
    cmbteam.set_enabled(false);
    for (forms::CommandButton* button : {&cmdattributes, &cmdrelations}) button->set_enabled(false);
    return;
  }
  for (forms::CommandButton* button : {&cmdattributes, &cmdrelations, &cmdshortlist}) button->set_enabled(true);
  cmbteam.set_enabled(true);
  show_slot_gimmick();
  const WrestlerRecord& w = wres_rec;
  show_panel_lines();
  // A "Non" contract shows "Unemployed". Any other contract shows the position held in the viewed
  // promotion's slot, as translated by market::position_title.
  txtposition.set_caption(w.contract == "Non" ? "Unemployed" : market::position_title(slot_position(promo_rec.id)));
  // An unknown disposition leaves the word shown before.
  if (const std::string word = roster_panel::disposition_word(slot_disposition(promo_rec.id)); !word.empty()) {
    lbldispo.set_caption(word);
  }
}

// The gimmick shown is the one held in the viewed promotion's slot, not one of his other
// employers'.
void frmOtherBio::show_slot_gimmick() { txtgimmick.set_caption(gimmick_name(slot_gimmick(promo_rec.id))); }

// For example, "Wri" with the unsackable flag set gives "Unsackable agreement with " plus the
// viewed promotion's trimmed initials.
std::string frmOtherBio::contract_text(const WrestlerRecord& w) {
  if (w.contract == "Non") return "Not Under Contract";
  if (w.contract == "Opn") return "Open Contract with " + employer_list_text_open();
  if (w.contract == "Wri") {
    // The viewed promotion, whichever of his employers holds the contract.
    return (w.unsackable == flag_true ? "Unsackable agreement with " : "Written contract with ") +
           trim(promo_rec.initials);
  }
  // Any other contract code leaves the caption that was already shown.
  return txtcontract.caption();
}

std::string frmOtherBio::status_text(const WrestlerRecord& w) { return market::rival_status_text(w); }

std::string frmOtherBio::condition_text(const WrestlerRecord& w) {
  // The harder levels keep a rival's condition to himself.
  return difficulty >= 3 ? "???" : WorkerPanel::condition_text(w);
}

std::string frmOtherBio::employer_list_text_open() {
  // Each employer id is turned into initials through the open promotions file, not through
  // read_promotion.
  return employer_list_text([this](int16_t id) { return employer_initials_open(id); });
}

// Through the office's open "promos.dat", which is left with the viewed
// promotion in promo_rec and promo_pos at it.
std::string frmOtherBio::employer_initials_open(int16_t id) {
  // The viewed record's position is saved so the scan can be undone afterwards.
  const int32_t viewed = promo_pos;
  std::string initials;
  for (int32_t p = 1; p <= promo_count; ++p) {
    // The scan runs from record 1 and stops at the first matching id. If no record matches, the
    // initials stay empty.
    if (read_record(promo_stem, p) && promo_rec.id == id) {
      initials = trim(promo_rec.initials);
      break;
    }
  }
  // Reading the viewed record again puts promo_rec back, so the title, slot lookups and later
  // initials lookups still refer to the viewed promotion.
  read_record(promo_stem, viewed);
  promo_pos = viewed;
  return initials;
}

// ---- The worker shown -------------------------------------------------------------------

void frmOtherBio::cmdshortlist_Click() { market::shortlist_worker(); }

void frmOtherBio::cmdattributes_Click() {
  frmRosterAttr::whichscreen = 2;
  forms::load<frmRosterAttr>();
}

void frmOtherBio::cmdrelations_Click() {
  frmRelations::relfrom = 1;
  forms::load<frmRelations>();
}

void frmOtherBio::imgpic_Click() {
  // The picture name is trimmed of its stored padding before it is opened.
  frmPicView::open(*this, 2, trim(wres_rec.picture));
}

void frmOtherBio::cmdnotepad_Click() {
  frmNotepad::open(*this, 4);
}
