/*
 * Edits one promotion record at a time through a shared record editor frame. The frame handles
 * listing, moving between records, storing and removing, and calls back into show_fields,
 * show_empty, take_fields, check_record and new_record to move data between a PromotionRecord and
 * the controls. The staff and worker pick lists are rebuilt from the staff and worker files for
 * the promotion in promo_rec, so they are filled before a stored person is selected in them. Each
 * scroll bar shows its value through its change handler. New and Delete add an id limit and a
 * cascade through the other files before the frame acts.
 */
#include "editor/frmEditPromo.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "core/lookups.h"
#include "core/record_file.h"
#include "core/text.h"
#include "editor/promotion_deletion.h"
#include "games/frmFedLogo.h"
#include "games/frmNetBanner.h"
#include "games/questions.h"
#include "games/skinning.h"

using namespace core;
using record_editor::field_label;
using record_editor::only_entry;
using record_editor::number_text;
using record_editor::read_records;
using record_editor::select_entry;

namespace frmEditPromo_screen {

// The form's size in twips; the background image is placed over exactly this area.
constexpr int form_width = 13080;
constexpr int form_height = 7080;
// Stored widths of the record's text fields: fixed_text fits each field to its width on store, and
// the matching boxes cap typing at the same length.
constexpr std::size_t name_width = 40;
constexpr std::size_t initials_width = 6;
constexpr std::size_t split_width = 10;
constexpr std::size_t camp_width = 25;
constexpr std::size_t territory_width = 35;
constexpr std::size_t staff_name_width = 25;
// The money bar counts in steps of this many dollars. A bar value of 25 stores 2,500,000, and with
// money_bar_max at 900 the most a store can write is 90,000,000.
constexpr int32_t money_step = 100'000;
constexpr int money_bar_max = 900;
// The text shown and stored for an absent camp, territory, split or person; is_none compares
// trimmed text against it.
constexpr const char* none_entry = "None";
constexpr const char* type_entry = "Type Name Here";

// The middle column: a caption, then a bar or a box, then its value.
constexpr int mid_left = 3000;
// Fields start at 4560 and their value labels at 7560, past the 2880-wide bars.
constexpr int mid_field = 4560;
constexpr int mid_value = 7560;
// Row 0 is at 1980 and each row is 390 lower, so the merchandising row (5) sits at 3930, above the
// logo row at 4440.
constexpr int row_top(int row) { return 1980 + row * 390; }

// The right column: a caption, then its box.
constexpr int right_left = 8880;
constexpr int right_width = 3960;
constexpr int name_field = 9600;
// Both widths end the box at the column's right edge, 8880 + 3960 = 12840: names starting at 9600
// get 3240, other fields starting at 10440 get 2400.
constexpr int name_width_twips = right_left + right_width - name_field;
constexpr int right_field = 10440;
constexpr int field_width = right_left + right_width - right_field;

// The chosen person's id through the look-up; no entry shown is nobody.
int16_t picked_person(const forms::ComboBox& box, const std::function<int16_t(const std::string&)>& id_of) {
  // A negative list index means no entry is selected; then the result is 0 and the look-up is not
  // called.
  return box.list_index() < 0 ? int16_t{0} : id_of(box.text());
}

// Trimming lets a padded stored "None" match; case and inner spaces must still match exactly.
bool is_none(const std::string& text) { return trim(text) == none_entry; }

}  // namespace frmEditPromo_screen

frmEditPromo::frmEditPromo() : Form("frmEditPromo") {
  using namespace frmEditPromo_screen;
  // Every control is laid out and given its caption, tip, range and fixed entries once here;
  // record contents arrive later through the frame.
  set_caption("Tarnvale : Edit Promotion");
  set_size(form_width, form_height);
  //  control                  left         top   width  height
  imgback.place(0, 0, form_width, form_height);
  lstpromos.place(240, 360, 2520, 5520);
  txtrecnum.place(240, 5940, 2520, 300);
  lblname.place(mid_left, 360, 2400, 270);
  txtname.place(mid_left, 660, 4560, 330);
  txtuid.place(7680, 690, 960, 270);
  lblinitials.place(mid_left, 1140, 1200, 270);
  txtinitials.place(mid_left, 1440, 1200, 330);
  lblsize.place(4440, 1140, 1800, 270);
  cmbsize.place(4440, 1440, 1800, 330);
  lblbase.place(6480, 1140, 1800, 270);
  cmbbase.place(6480, 1440, 1800, 330);
  lblmoney.place(mid_left, row_top(0), 1440, 270);
  HSMoney.place(mid_field, row_top(0), 2880, 270);
  txtmoney.place(mid_value, row_top(0), 1080, 270);
  lblimage.place(mid_left, row_top(1), 1440, 270);
  hsimage.place(mid_field, row_top(1), 2880, 270);
  txtimage.place(mid_value, row_top(1), 1080, 270);
  lblproduction.place(mid_left, row_top(2), 1440, 270);
  HSProduction.place(mid_field, row_top(2), 2880, 270);
  txtproduction.place(mid_value, row_top(2), 1080, 270);
  lblrisk.place(mid_left, row_top(3), 1440, 270);
  HSRisky.place(mid_field, row_top(3), 2880, 270);
  txtrisky.place(mid_value, row_top(3), 1080, 270);
  lblads.place(mid_left, row_top(4), 1440, 270);
  hsads.place(mid_field, row_top(4), 2880, 270);
  txtads.place(mid_value, row_top(4), 1080, 270);
  lblmerch.place(mid_left, row_top(5), 1440, 270);
  hsmerch.place(mid_field, row_top(5), 2880, 270);
  txtmerch.place(mid_value, row_top(5), 1080, 270);
  lbllogo.place(mid_left, 4440, 1440, 270);
  txtlogo.place(mid_field, 4440, 2880, 270);
  cmdlogo.place(mid_value, 4395, 480, 360);
  lblnet.place(mid_left, 4860, 1440, 270);
  txtnet.place(mid_field, 4860, 2880, 270);
  cmdnet.place(mid_value, 4815, 480, 360);
  lblsplits.place(mid_left, 5280, 2400, 270);
  lbl1.place(mid_left, 5610, 240, 270);
  txtsplit1.place(mid_left + 240, 5580, 1140, 330);
  lbl2.place(mid_left + 1440, 5610, 240, 270);
  txtsplit2.place(mid_left + 1680, 5580, 1140, 330);
  lbl3.place(mid_left + 2880, 5610, 240, 270);
  txtsplit3.place(mid_left + 3120, 5580, 1140, 330);
  lbl4.place(mid_left + 4320, 5610, 240, 270);
  txtsplit4.place(mid_left + 4560, 5580, 1140, 330);
  lblannouncer.place(right_left, 360, right_width, 270);
  cmbannouncer.place(right_left, 660, right_width, 330);
  cmbcolour.place(right_left, 1080, right_width, 330);
  chkcolour.place(right_left, 1500, 2400, 300);
  lblcamp.place(right_left, 2010, right_width, 300);
  lblcampname.place(right_left, 2400, 720, 270);
  txttrain.place(name_field, 2370, name_width_twips, 330);
  lblfacilities.place(right_left, 2790, 1560, 270);
  cmbtrain.place(right_field, 2760, field_width, 330);
  lbltrainer.place(right_left, 3180, 1560, 270);
  cmbtrainer.place(right_field, 3150, field_width, 330);
  lbldevelop.place(right_left, 3690, right_width, 300);
  lbldevname.place(right_left, 4080, 720, 270);
  txtcamp.place(name_field, 4050, name_width_twips, 330);
  lblbooker.place(right_left, 4470, 1560, 270);
  cmbbooker.place(right_field, 4440, field_width, 330);
  frame.place_buttons(240, 6420, 1680, 420, 1800);

  lstpromos.set_tool_tip("A list of promotions currently in the database. Click to view.");
  txtrecnum.set_tool_tip("The record number.");
  txtrecnum.set_fore_color(light_text);
  field_label(lblname, "Name", "The full name of the promotion.");
  // The name box holds no more than the stored name width, so nothing typed is cut off on store.
  txtname.set_max_length(static_cast<int>(name_width));
  txtuid.set_fore_color(light_text);
  field_label(lblinitials, "Initials", "The company initials.");
  field_label(lblsize, "Size", "The size of the promotion.");
  // The size and base lists hold the texts of their code tables in table order, so take_fields can
  // map the picked text back to its code through the same table.
  for (const CodeText& size : promotion_sizes) cmbsize.add_item(std::string(size.text));
  field_label(lblbase, "Based In");
  for (const CodeText& base : promotion_bases) cmbbase.add_item(std::string(base.text));
  field_label(lblmoney, "Money", "How much money the promotion starts with.");
  field_label(lblimage, "Image",
              "The higher the image, the better known the promotion is. For a promotion to go to the \"next size\", "
              "they have to reach 100% image during the game.");
  field_label(lblproduction, "Production",
              "The higher the production values, the better looking the TV shows are (i.e. better pyros, better "
              "adverts, etc)");
  field_label(lblrisk, "Risk",
              "The more risky a promotion, the more dangerous and edgy the matches and interviews can get. However, "
              "more people are likely to be offended.");
  field_label(lblads, "Advertising", "The quality of advertising that the promotion has.");
  field_label(lblmerch, "Merchandising", "The quality of the merchandising of the promotion.");
  HSMoney.set_max(money_bar_max);
  // Money runs 0 to 900 steps; the five levels run 0 to 100.
  for (forms::HScrollBar* bar : {&hsimage, &HSProduction, &HSRisky, &hsads, &hsmerch}) bar->set_max(100);
  for (forms::HScrollBar* bar : {&HSMoney, &hsimage, &HSProduction, &HSRisky, &hsads, &hsmerch}) {
    bar->set_min(0);
    // Small and large change are both 1, so a click in the track moves a bar by one unit, as an
    // arrow does.
    bar->set_small_change(1);
    bar->set_large_change(1);
  }
  for (forms::Label* value : {&txtmoney, &txtimage, &txtproduction, &txtrisky, &txtads, &txtmerch, &txtlogo, &txtnet})
    value->set_fore_color(light_text);
  field_label(lbllogo, "Logo", "The company logo");
  cmdlogo.set_caption("...");
  field_label(lblnet, "Banner", "The graphic used for the promotion's web site");
  cmdnet.set_caption("...");
  field_label(lblsplits, "Roster Splits");
  field_label(lbl1, "1");
  field_label(lbl2, "2");
  field_label(lbl3, "3");
  field_label(lbl4, "4");
  // Split names are capped at the stored split width.
  for (forms::TextBox* split : {&txtsplit1, &txtsplit2, &txtsplit3, &txtsplit4})
    split->set_max_length(static_cast<int>(split_width));
  field_label(lblannouncer, "Large Event Announcers",
              "The lead announcer and colour commentator for your large monthly events.");
  chkcolour.set_caption("Use Wrestler?");
  chkcolour.set_tool_tip("Tick the box if you want to use a wrestler as the colour commentator.");
  chkcolour.set_fore_color(light_text);
  field_label(lblcamp, "Training Camp",
              "The training camp is used to give youngsters the skills necessary to start them off as wrestlers.");
  field_label(lblcampname, "Name", "The name of the training camp.");
  field_label(lblfacilities, "Camp Facilities", "The better the facilities, the better the graduates will be.");
  field_label(lbltrainer, "Head Trainer",
              "The head trainer. The better he is, the better the graduates of training camp will be.");
  field_label(lbldevelop, "Development Territory",
              "The development territory is used to improve already good wrestlers into greats, by working on their "
              "interviews and charisma.");
  field_label(lbldevname, "Name", "The name of the territory.");
  field_label(lblbooker, "Booker",
              "The booker for the development territory. The better the booker, the better the wrestlers will turn "
              "out.");
  for (forms::Label* heading : {&lblsplits, &lblannouncer, &lblcamp, &lbldevelop}) {
    set_heading_style(*heading);
  }
  // The camp and territory names and the head trainer are typed (or picked
  // from their entries); every other box is a pick list. The staff lists
  // keep the order of the staff file.
  for (forms::ComboBox* box : {&cmbsize, &cmbbase, &cmbannouncer, &cmbcolour, &cmbtrain, &cmbbooker})
    box->set_editable(false);
  // Facility texts are converted through camp_facility_levels by text; a text with no entry in
  // that table stores 0.
  for (const char* level : {"Superb", "Good", "Average", "Poor", "None"}) cmbtrain.add_item(level);
  txttrain.set_max_length(static_cast<int>(camp_width));
  txtcamp.set_max_length(static_cast<int>(territory_width));
  // The head trainer is looked up by name: no longer name can match.
  cmbtrainer.set_max_length(static_cast<int>(staff_name_width));
  // Each name box offers the prompt and "None"; with "None" as the name, take_fields stores no
  // trainer for the camp or no booker for the territory.
  for (forms::ComboBox* box : {&txttrain, &txtcamp}) {
    box->add_item(type_entry);
    box->add_item(none_entry);
  }

  // New and Delete are this editor's own: New has an id limit and Delete a
  // cascade through the other files.
  cmdnew.on_click([this] { cmdnew_Click(); });
  cmddel.on_click([this] { cmddel_Click(); });
  cmdlogo.on_click([this] { cmdlogo_Click(); });
  cmdnet.on_click([this] { cmdnet_Click(); });
  chkcolour.on_click([this] { chkcolour_Click(); });
  txtinitials.on_change([this] { txtinitials_Change(); });
  // Each bar's handler rewrites its value label; show_fields also calls them itself after setting
  // each bar.
  HSMoney.on_change([this] { HSMoney_Change(); });
  hsimage.on_change([this] { hsimage_Change(); });
  HSProduction.on_change([this] { HSProduction_Change(); });
  HSRisky.on_change([this] { HSRisky_Change(); });
  hsads.on_change([this] { hsads_Change(); });
  hsmerch.on_change([this] { hsmerch_Change(); });
}

void frmEditPromo::Form_Load() {
  // The skin goes onto the background and buttons before the frame's load runs.
  skin_form(imgback);
  skin_buttons(*this);
  frame.load();
}

// ---- The handlers ----------------------------------------------------------------

// The record shown is stored first; a new promotion takes the smallest id
// that no promotion of the file holds, up to the limit.
void frmEditPromo::cmdnew_Click() {
  // Storing first keeps the shown edits; when the frame is left in the stay state the store was
  // not accepted, and no record is added.
  frame.store_record();
  if (frame.edit_state == record_editor::stay) return;
  // unique_ID sets new_unique_id, with 0 as its failure value.
  unique_ID();
  if (new_unique_id == 0) return;  // the file could not be read (reported)
  // An id past max_promotions means every id up to the limit is taken.
  if (new_unique_id > max_promotions) {
    record_editor::refuse("Maximum 35 promotions per file!");
    return;
  }
  // In the remove_it state the shown record has to go before the append; if removing it fails,
  // nothing is added.
  if (frame.edit_state == record_editor::remove_it && !frame.remove_invalid_record()) return;
  frame.append(new_record());
}

// The promotion is first taken out of every other file; only when all of
// them are done does it leave "promos.dat", so a failure (reported) leaves
// it on file for Delete to finish the job. Edits on screen are lost.
void frmEditPromo::cmddel_Click() {
  // With fewer than two promotions, deleting would leave the file empty.
  if (promo_count < 2) {
    forms::msg_box("Sorry, there must be at least one promotion on the file.", forms::Buttons::ok, forms::Icon::none,
                   "Empty File");
    return;
  }
  if (!questions::ask(questions::delete_record)) return;
  // The id comes from the record on file at promo_pos, not from the fields on screen.
  if (!promotion_deletion::remove_promotion_ties(frame.record_at(promo_pos).id)) return;
  frame.remove_shown_record();
}

void frmEditPromo::cmdlogo_Click() {
  // The static flag is set just before the picker opens; the callback receives this editor as a
  // plain Form and refreshes the label from promo_rec once the picker is done.
  frmFedLogo::editor = true;
  PicturePicker::open_over<frmFedLogo>(*this, [](forms::Form& editor) {
    static_cast<frmEditPromo&>(editor).txtlogo.set_caption(trim(promo_rec.logo));
  });
}

void frmEditPromo::cmdnet_Click() {
  // Same pattern as the logo: flag first, then the label is refreshed from promo_rec.banner.
  frmNetBanner::editor = true;
  PicturePicker::open_over<frmNetBanner>(*this, [](forms::Form& editor) {
    static_cast<frmEditPromo&>(editor).txtnet.set_caption(trim(promo_rec.banner));
  });
}

// Ticking or unticking switches the list between staff announcers and workers, and the choice
// drops back to None.
void frmEditPromo::chkcolour_Click() { fill_colour_list(); }

// New initials: the head trainer and the booker are chosen again.
void frmEditPromo::txtinitials_Change() {
  // Both lists are rebuilt for promo_rec's id. The trainer box stays editable, so None is written
  // as its text; the booker box is a pick list, so its None entry is selected.
  fill_trainer_list();
  fill_booker_list();
  cmbtrainer.set_text(frmEditPromo_screen::none_entry);
  select_entry(cmbbooker, frmEditPromo_screen::none_entry);
}

void frmEditPromo::HSMoney_Change() {
  // No separators are added: a bar value of 12 shows "$1200000".
  txtmoney.set_caption("$" + std::to_string(HSMoney.value() * frmEditPromo_screen::money_step));
}
void frmEditPromo::hsimage_Change() { txtimage.set_caption(number_text(hsimage.value())); }
void frmEditPromo::HSProduction_Change() { txtproduction.set_caption(number_text(HSProduction.value())); }
void frmEditPromo::HSRisky_Change() { txtrisky.set_caption(number_text(HSRisky.value())); }
// Advertising and merchandising show a percent sign; image, production and risk show a bare
// number.
void frmEditPromo::hsads_Change() { txtads.set_caption(number_text(hsads.value()) + "%"); }
void frmEditPromo::hsmerch_Change() { txtmerch.set_caption(number_text(hsmerch.value()) + "%"); }

// ---- Look-ups --------------------------------------------------------------------

std::string frmEditPromo::staff_id_to_name(int16_t id) {
  // The staff file is read on every call. The id must match and the staff member must work for
  // promo_rec, so a stored id for someone employed elsewhere shows "None".
  for (const StaffRecord& s : read_records<StaffRecord>(staff_stem.file_name))
    if (s.id == id && s.employer == promo_rec.id) return trim(s.name);
  return frmEditPromo_screen::none_entry;
}

int16_t frmEditPromo::staff_name_to_id(const std::string& name) {
  const std::string wanted = trim(name);
  // Any employer matches here, and the first record in file order with the name wins when two
  // staff share it.
  for (const StaffRecord& s : read_records<StaffRecord>(staff_stem.file_name))
    if (trim(s.name) == wanted) return s.id;
  return 0;
}

std::string frmEditPromo::colour_id_to_name(int16_t id) {
  const std::string name = record_editor::worker_name(id);
  // An empty name from the worker look-up means no worker has the id.
  return name.empty() ? std::string(frmEditPromo_screen::none_entry) : name;
}

// The worker look-up by name is used only when "Use Wrestler?" is ticked.
int16_t frmEditPromo::colour_name_to_id(const std::string& name) { return record_editor::worker_id(name); }

// ---- The staff lists -------------------------------------------------------------

namespace frmEditPromo_screen {

// The promotion's staff who pass the test, in the staff file's order, with
// "None" after them (or before them for the colour commentator).
enum class NonePlace { first, last };
void fill_staff_box(forms::ComboBox& box, int16_t fed_id, const std::function<bool(const StaffRecord&)>& wanted,
                    NonePlace none = NonePlace::last) {
  // The box is cleared and rebuilt from the file on every call, so any selection is lost; callers
  // select an entry afterwards.
  box.clear();
  if (none == NonePlace::first) box.add_item(none_entry);
  for (const StaffRecord& s : read_records<StaffRecord>(staff_stem.file_name))
    if (s.employer == fed_id && wanted(s)) box.add_item(trim(s.name));
  if (none == NonePlace::last) box.add_item(none_entry);
}

}  // namespace frmEditPromo_screen

void frmEditPromo::fill_announcer_list() {
  frmEditPromo_screen::fill_staff_box(cmbannouncer, promo_rec.id,
                                      [](const StaffRecord& s) { return s.role == staff_role::announcer; });
}

void frmEditPromo::fill_trainer_list() {
  frmEditPromo_screen::fill_staff_box(cmbtrainer, promo_rec.id,
                                      [](const StaffRecord& s) { return s.role == staff_role::trainer; });
}

void frmEditPromo::fill_booker_list() {
  // Bookers are picked by their booker flag rather than by role, so staff of any role can appear.
  frmEditPromo_screen::fill_staff_box(cmbbooker, promo_rec.id,
                                      [](const StaffRecord& s) { return s.booker == flag_true; });
}

// The promotion's announcers, or with "Use Wrestler?" ticked its workers who
// can announce; "None" shown either way.
void frmEditPromo::fill_colour_list() {
  using namespace frmEditPromo_screen;
  // A value of 0 means the box is unticked: the list holds staff announcers, with "None" at the
  // top.
  if (chkcolour.value() == 0) {
    fill_staff_box(
        cmbcolour, promo_rec.id, [](const StaffRecord& s) { return s.role == staff_role::announcer; },
        NonePlace::first);
  } else {
    cmbcolour.clear();
    cmbcolour.add_item(none_entry);
    for (const WrestlerRecord& w : read_records<WrestlerRecord>(wres_stem.file_name)) {
      // A worker qualifies when promo_rec's id is any one of his employer entries and his
      // announcer flag is set.
      if (w.announcer == flag_true && std::ranges::find(w.employer, promo_rec.id) != w.employer.end())
        cmbcolour.add_item(trim(w.name));
    }
  }
  // Either way the list starts at "None"; show_fields then selects the stored commentator.
  select_entry(cmbcolour, none_entry);
}

// ---- The record ------------------------------------------------------------------

// A value outside a bar's range shows at the nearest end, and the next store
// writes that; a code with no entry shows none, and the next store writes 0
// for the size and facilities and keeps the stored base.
void frmEditPromo::show_fields(const PromotionRecord& rec) {
  using namespace frmEditPromo_screen;
  // show_empty sets this cap to 0, so it is put back to the initials width here.
  txtinitials.set_max_length(static_cast<int>(initials_width));
  txtnet.set_caption(trim(rec.banner));
  txtlogo.set_caption(trim(rec.logo));
  // show_empty disables the splits, so each shown record enables them again.
  for (forms::TextBox* split : {&txtsplit1, &txtsplit2, &txtsplit3, &txtsplit4}) split->set_enabled(true);
  // The lists are refilled for this record's promotion before the stored people are selected in
  // them.
  fill_trainer_list();
  fill_booker_list();
  fill_announcer_list();
  const bool wrestler_colour = rec.event_colour_is_wrestler == flag_true;
  // The box is set before fill_colour_list, which builds its list from the box's value.
  chkcolour.set_value(wrestler_colour ? 1 : 0);
  fill_colour_list();
  select_entry(cmbannouncer, staff_id_to_name(rec.event_announcer));
  // The stored flag chooses whether the commentator's id is looked up among workers or among
  // staff.
  select_entry(cmbcolour, wrestler_colour ? colour_id_to_name(rec.event_colour) : staff_id_to_name(rec.event_colour));
  txtname.set_text(trim(rec.name));
  txtuid.set_caption(number_text(rec.id));
  select_entry(cmbsize, record_editor::text_of(promotion_sizes, rec.size));
  select_entry(cmbbase, record_editor::text_of(promotion_bases, rec.base));
  // Integer division truncates: a stored 2,550,000 shows at 25 steps, and the next store writes
  // 2,500,000.
  HSMoney.set_value(rec.money / money_step);
  HSMoney_Change();
  hsimage.set_value(rec.image);
  hsimage_Change();
  HSProduction.set_value(rec.production);
  HSProduction_Change();
  HSRisky.set_value(rec.risk);
  HSRisky_Change();
  hsads.set_value(rec.advertising);
  hsads_Change();
  hsmerch.set_value(rec.merchandising);
  hsmerch_Change();
  select_entry(cmbtrain, record_editor::text_of(camp_facility_levels, rec.camp_facilities));
  // The names are typed over: shown without the blanks that pad them.
  txttrain.set_text(trim(rec.camp_name));
  txtcamp.set_text(trim(rec.dev_name));
  // A booker is shown only when the territory has a name other than "None" and the id is not 0;
  // otherwise "None", whatever id is stored.
  select_entry(cmbbooker, rec.dev_booker == 0 || is_none(rec.dev_name) ? std::string(none_entry)
                                                                        : staff_id_to_name(rec.dev_booker));
  // The trainer is written as the box's text, as that box is editable; staff_id_to_name still
  // gives "None" for someone who does not work for this promotion.
  cmbtrainer.set_text(rec.camp_trainer == 0 || is_none(rec.camp_name) ? std::string(none_entry)
                                                                      : staff_id_to_name(rec.camp_trainer));
  // The four split names go into the four slots of split_name in order.
  txtsplit1.set_text(trim(rec.split_name[0]));
  txtsplit2.set_text(trim(rec.split_name[1]));
  txtsplit3.set_text(trim(rec.split_name[2]));
  txtsplit4.set_text(trim(rec.split_name[3]));
}

void frmEditPromo::show_empty() {
  using namespace frmEditPromo_screen;
  // The initials box shows the whole "No Record Found" until a record is shown.
  txtinitials.set_max_length(0);
  // With the cap at 0, the whole placeholder text fits in the initials box.
  txtinitials.set_text(std::string(record_editor::no_record_text));
  txtname.set_text(std::string(record_editor::no_record_text));
  // Selected by text, so it has to match a size entry to show.
  select_entry(cmbsize, "Backyard");
  HSMoney.set_value(0);
  txtmoney.set_caption("$0");
  for (forms::HScrollBar* bar : {&hsimage, &HSProduction, &HSRisky, &hsads, &hsmerch}) bar->set_value(0);
  for (forms::Label* value : {&txtimage, &txtproduction, &txtrisky}) value->set_caption("0");
  // Advertising and merchandising show "-" while the other levels show 0.
  txtads.set_caption("-");
  txtmerch.set_caption("-");
  txttrain.set_text(none_entry);
  txtcamp.set_text(none_entry);
  select_entry(cmbtrain, none_entry);
  // With no promotion shown, each person list is cut down to "None" alone.
  only_entry(cmbbooker, none_entry);
  only_entry(cmbtrainer, none_entry);
  for (forms::TextBox* split : {&txtsplit1, &txtsplit2, &txtsplit3, &txtsplit4}) {
    split->set_text(none_entry);
    // The splits show "None" and cannot be edited until a record is shown.
    split->set_enabled(false);
  }
  txtuid.set_caption("-");
}

// Every store starts the promotion afresh: no finance, no sponsors. Logo and
// banner are what the pickers put into the buffer.
void frmEditPromo::take_fields(PromotionRecord& rec) {
  using namespace frmEditPromo_screen;
  rec.name = fixed_text(trim(txtname.text()), name_width);
  // An unknown size text stores 0, while an unknown base text keeps the code already in the
  // buffer.
  rec.size = record_editor::code_of(promotion_sizes, cmbsize.text(), 0);
  rec.base = record_editor::code_of(promotion_bases, cmbbase.text(), rec.base);
  // Money is the bar position times the step, so it is always a multiple of 100,000.
  rec.money = HSMoney.value() * money_step;
  rec.image = static_cast<int16_t>(hsimage.value());
  rec.production = static_cast<int16_t>(HSProduction.value());
  rec.risk = static_cast<int16_t>(HSRisky.value());
  rec.merchandising = static_cast<int16_t>(hsmerch.value());
  rec.advertising = static_cast<int16_t>(hsads.value());
  rec.reserved_a = 0;
  rec.camp_facilities = record_editor::code_of(camp_facility_levels, cmbtrain.text(), 0);
  // A named camp never stores facilities 0: a level that maps to 0 is raised to 1, so 0 is stored
  // only when the camp is named "None".
  if (rec.camp_facilities == 0 && !is_none(txttrain.text())) rec.camp_facilities = 1;
  rec.finance = {};
  rec.sponsor_main = 0;
  rec.sponsor_minor = {};
  const std::array<forms::TextBox*, 4> splits{&txtsplit1, &txtsplit2, &txtsplit3, &txtsplit4};
  for (std::size_t k = 0; k < splits.size(); ++k) {
    const std::string split = trim(splits[k]->text());
    // A blank split is stored as "None", so no split name is blank on file.
    rec.split_name[k] = fixed_text(split.empty() ? std::string(none_entry) : split, split_width);
  }
  const auto staff_id = [this](const std::string& name) { return staff_name_to_id(name); };
  const auto worker_id = [this](const std::string& name) { return colour_name_to_id(name); };
  // The flag follows the box as it is ticked now.
  rec.event_colour_is_wrestler = chkcolour.value() == 1 ? flag_true : int16_t{0};
  rec.event_announcer = picked_person(cmbannouncer, staff_id);
  // Wrapping one lambda in std::function gives both branches of the conditional a common type.
  rec.event_colour = picked_person(cmbcolour, chkcolour.value() == 1 ? std::function(worker_id) : staff_id);
  rec.camp_name = fixed_text(trim(txttrain.text()), camp_width);
  // The head trainer is anyone on the staff file whose name is typed.
  rec.camp_trainer = is_none(txttrain.text()) ? int16_t{0} : staff_name_to_id(cmbtrainer.text());
  rec.dev_name = fixed_text(trim(txtcamp.text()), territory_width);
  // No booker is stored for a territory named "None", whatever the box shows.
  rec.dev_booker = is_none(txtcamp.text()) ? int16_t{0} : picked_person(cmbbooker, staff_id);
  // The ticket prices are not shown and stay as stored: a new game sets every
  // promotion's prices by its size.
}

// Duplicates and blanks are tested against every record and the last hit
// gives the message, so blank initials always win; the reserved promotions
// are tested only when nothing else was found, and each gives its message.
bool frmEditPromo::check_record() {
  const std::string name = trim(txtname.text());
  // The initials come from the frame's name box, which is txtinitials.
  const std::string initials = frame.typed_name();
  int code = 0;
  // Positions run from 1 to promo_count; the shown record's own position is skipped in the
  // duplicate tests so it does not match itself.
  for (int32_t p = 1; p <= promo_count; ++p) {
    const PromotionRecord other = frame.record_at(p);
    if (p != promo_pos && trim(other.name) == name) code = 1;
    // The blank tests run inside the loop. With three records, a blank name and initials that
    // match record 3 end at code 3, but initials that match record 1 end at code 2, because record
    // 3's pass sets 2 last.
    if (name.empty()) code = 2;
    if (p != promo_pos && trim(other.initials) == initials) code = 3;
    if (initials.empty()) code = 4;
  }
  switch (code) {
    case 1: return record_editor::refuse("Promotion name already exists!");
    case 2: return record_editor::refuse("Blank promotion names are not allowed!");
    case 3: return record_editor::refuse("Promotion initials already exists!");
    case 4: return record_editor::refuse("Blank initials are not allowed!");
    default: break;
  }
  bool valid = true;
  for (const ReservedPromotion& reserved : reserved_promotions) {
    // An entry counts when either the name or the initials equal its own exactly; the message
    // names the initials when those match, and the name otherwise.
    if (name != reserved.name && initials != reserved.initials) continue;
    valid = record_editor::refuse(initials == reserved.initials
                                      ? "Sorry, the initials " + std::string(reserved.initials) + " are not allowed!"
                                      : "Sorry, the name " + std::string(reserved.name) + " is not allowed!");
  }
  return valid;
}

PromotionRecord frmEditPromo::new_record() {
  // The id comes from unique_ID, which cmdnew_Click runs before the append; both history arrays
  // start filled with -1 rather than with the defaults.
  PromotionRecord rec = PromotionRecord::new_record();
  rec.id = new_unique_id;
  rec.status_history.fill(-1);
  rec.money_history.fill(-1);
  return rec;
}
