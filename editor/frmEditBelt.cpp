/*
 * Edits the title records one at a time through the shared record frame, which calls show_fields,
 * take_fields, check_record and new_record on this form. The owner box holds promotion initials,
 * which are turned to and from ids by scanning the promotions file. fill_holder_lists rebuilds the
 * holder lists whenever the owner, singles, lightweight or women's box changes. They keep only
 * workers that eligible accepts, plus "Vacant" and whatever holder belt_rec already stores. Each
 * holder entry carries the worker id as item data, so selecting and reading holders work on ids,
 * not on names.
 */
#include "editor/frmEditBelt.h"

#include <string>
#include <vector>

#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;
using record_editor::field_label;
using record_editor::read_records;
using record_editor::select_entry;

namespace frmEditBelt_screen {

constexpr int form_width = 15150;
constexpr int form_height = 7920;
// Card positions run up to this value. A higher position in a slot held with the owner rules the
// worker out, unless it is non_wrestler_position or manager_position.
constexpr int16_t highest_card_position = 6;
constexpr int16_t non_wrestler_position = 25;
constexpr int16_t manager_position = 50;
// A worker of exactly this age may hold a title; a younger one may not.
constexpr int16_t adult_age = 18;

// The holder entries keep each worker's id beside his name; "Vacant" is 0.
void add_holder(forms::ListBox& list, const std::string& name, int16_t id) {
  list.set_item_data(list.add_item(name), id);
}

// The entry holding that worker, else "Vacant"; nothing in an empty list.
void select_holder(forms::ListBox& list, int16_t id) {
  for (int i = 0; i < list.list_count(); ++i) {
    // For id 0 the text must also be vacant_holder, so a listed worker whose own id is 0 is never
    // chosen in place of "Vacant".
    if (list.item_data(i) == id && (id != 0 || list.list(i) == vacant_holder)) {
      list.set_list_index(i);
      return;
    }
  }
  // No match leaves nothing selected, which selected_holder reads back as 0.
  list.set_list_index(-1);
}

int16_t selected_holder(const forms::ListBox& list) {
  // No selection counts as 0, the id of "Vacant". The empty partner list of a singles title
  // therefore stores 0 as partner.
  return list.list_index() < 0 ? 0 : static_cast<int16_t>(list.item_data(list.list_index()));
}

}  // namespace frmEditBelt_screen

namespace belt_editor {

bool eligible(const WrestlerRecord& w, int16_t owner, bool womens, bool lightweight) {
  using namespace frmEditBelt_screen;
  // Every slot with this employer is checked, not only the first. Example: employers {3, 3} with
  // positions {2, 40} fail at the second slot, although the first holds a card position.
  bool employed = false;
  for (std::size_t slot = 0; slot < w.employer.size(); ++slot) {
    if (w.employer[slot] != owner) continue;
    employed = true;
    const int16_t position = w.position[slot];
    if (position > highest_card_position && position != non_wrestler_position && position != manager_position)
      return false;
  }
  // A worker with no slot for the owner fails here, as does one aged 17 or less.
  if (!employed || w.age < adult_age) return false;
  // For a women's title, a worker whose gender is flag_true is refused.
  if (womens && w.gender == flag_true) return false;
  // Without the lightweight restriction any weight passes; with it, the trimmed weight must be
  // exactly "L".
  return !lightweight || trim(w.weight) == "L";
}

}  // namespace belt_editor

frmEditBelt::frmEditBelt() : Form("frmEditBelt") {
  using namespace frmEditBelt_screen;
  set_caption("Tarnvale : Edit Belts");
  set_size(form_width, form_height);
  //  control                  left   top  width  height
  imgback.place(0, 0, form_width, form_height);
  // The titles on the left; the shown title's fields beside them, its
  // holder over its partner, and the flags that choose who may hold it
  // beside the two.
  lstbelts.place(240, 360, 5640, 6360);
  lblrecnum.place(240, 6780, 5640, 300);
  lblname.place(6120, 360, 2400, 270);
  txtname.place(6120, 660, 4800, 330);
  chksingle.place(11160, 660, 1920, 300);
  lblowner.place(6120, 1140, 2400, 270);
  cmbowner.place(6120, 1440, 2400, 330);
  lblholder1.place(6120, 1920, 4800, 270);
  lstholder1.place(6120, 2220, 4800, 2040);
  lblholder2.place(6120, 4440, 4800, 270);
  lstholder2.place(6120, 4740, 4800, 1980);
  chklight.place(11160, 2220, 2160, 300);
  chkwoman.place(11160, 2640, 1800, 300);
  chksuspended.place(11160, 3060, 1560, 300);
  lblimage.place(11160, 3600, 840, 270);
  hsimage.place(12000, 3600, 2250, 270);
  txtimage.place(14370, 3600, 540, 270);
  frame.place_buttons(240, 7260, 1200, 420, 1320);

  lstbelts.set_tool_tip("Current titles in the database. Click to view.");
  lblrecnum.set_tool_tip("The record number.");
  lblrecnum.set_fore_color(light_text);
  field_label(lblname, "Belt Name");
  chksingle.set_caption("Singles Title");
  chksingle.set_tool_tip("Titles can either be singles or tag.");
  field_label(lblowner, "Belt Owner", "The promotion that owns this title.");
  cmbowner.set_editable(false);
  cmbowner.set_sorted(true);
  field_label(lblholder1, "Holder", "The current holder of the belt.");
  field_label(lblholder2, "Partner");
  lstholder1.set_sorted(true);
  lstholder2.set_sorted(true);
  chklight.set_caption("Lightweight Title");
  chklight.set_tool_tip("If the title is set as lightweight, only lightweight wrestlers can compete for it.");
  chkwoman.set_caption("Woman's Title");
  chkwoman.set_tool_tip("Is the title exclusively for women?");
  chksuspended.set_caption("Suspended");
  chksuspended.set_tool_tip("If the title is suspended, no title matches can happen until it is re-activated.");
  for (forms::CheckBox* box : {&chksingle, &chklight, &chkwoman, &chksuspended}) box->set_fore_color(light_text);
  field_label(lblimage, "Image", "How marketable the belt is in the eyes of the fans. 100 is the best.");
  // Image runs from 0 to 100 in steps of one either way; hsimage_Change mirrors the value in
  // txtimage.
  hsimage.set_min(0);
  hsimage.set_max(100);
  hsimage.set_small_change(1);
  hsimage.set_large_change(1);
  txtimage.set_fore_color(light_text);

  // Owner and the two restriction boxes change who may hold the title, so each one rebuilds the
  // holder lists. The singles box also shows or hides the partner column.
  cmbowner.on_click([this] { fill_holder_lists(); });
  chklight.on_click([this] { fill_holder_lists(); });
  chkwoman.on_click([this] { fill_holder_lists(); });
  chksingle.on_click([this] { chksingle_Click(); });
  hsimage.on_change([this] { hsimage_Change(); });
}

void frmEditBelt::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  frame.load();
}

void frmEditBelt::chksingle_Click() {
  // Refilled first because the partner list is filled only for a tag title, so switching to tag
  // needs it rebuilt before it is shown.
  fill_holder_lists();
  // Value 0 means a tag title.
  const bool tag = chksingle.value() == 0;
  lstholder2.set_visible(tag);
  lblholder2.set_visible(tag);
}

void frmEditBelt::hsimage_Change() { txtimage.set_caption(std::to_string(hsimage.value())); }

// ---- Look-ups --------------------------------------------------------------------

int16_t frmEditBelt::fed_to_num(const std::string& initials) {
  // Scans the whole promotions file on every call. The first promotion whose trimmed initials
  // equal the trimmed argument wins, and no match gives 0.
  const std::string wanted = trim(initials);
  for (const PromotionRecord& p : read_records<PromotionRecord>(promo_stem.file_name))
    if (trim(p.initials) == wanted) return p.id;
  return 0;
}

// "" for an id that no promotion has, so that the owner box shows none.
std::string frmEditBelt::fed_to_name(int16_t id) {
  for (const PromotionRecord& p : read_records<PromotionRecord>(promo_stem.file_name))
    if (p.id == id) return trim(p.initials);
  return "";
}

int16_t frmEditBelt::wres_numb(const std::string& name) {
  // The "Vacant" entry maps to 0 without a worker look-up.
  return name == vacant_holder ? 0 : record_editor::worker_id(name);
}

std::string frmEditBelt::wres_namer(int16_t id) {
  if (id == 0) return std::string(vacant_holder);
  const std::string name = record_editor::worker_name(id);
  // A non-zero id for which worker_name gives an empty name shows as none_text.
  return name.empty() ? std::string(none_text) : name;
}

// ---- The lists -------------------------------------------------------------------

void frmEditBelt::fill_owner_list() {
  // fill_promotion_box returns the id that show_fields later gives to titles without an owner.
  default_fed_id = record_editor::fill_promotion_box(cmbowner, &PromotionRecord::initials);
}

// The workers who may hold the title under the owner and restrictions shown,
// and "Vacant". A holder of the buffer who may not is listed as well, so a
// title is vacated only by the user's choice, never by looking at it.
void frmEditBelt::fill_holder_lists() {
  using frmEditBelt_screen::add_holder;
  lstholder1.clear();
  lstholder2.clear();
  const bool tag = chksingle.value() == 0;
  // No owner selected gives 0, and owner 0 skips every worker below, leaving only "Vacant" and the
  // stored holders.
  const int16_t owner = cmbowner.list_index() < 0 ? 0 : fed_to_num(cmbowner.text());
  const bool womens = chkwoman.value() == 1;
  const bool lightweight = chklight.value() == 1;
  // A stored holder of 0 counts as listed, since "Vacant" is always added.
  bool listed1 = belt_rec.holder1 == 0;
  bool listed2 = belt_rec.holder2 == 0;
  for (const WrestlerRecord& w : read_records<WrestlerRecord>(wres_stem.file_name)) {
    if (owner == 0 || !belt_editor::eligible(w, owner, womens, lightweight)) continue;
    add_holder(lstholder1, trim(w.name), w.id);
    // The partner list is filled only for tag titles; for a singles title it stays empty.
    if (tag) add_holder(lstholder2, trim(w.name), w.id);
    listed1 = listed1 || w.id == belt_rec.holder1;
    listed2 = listed2 || w.id == belt_rec.holder2;
  }
  add_holder(lstholder1, std::string(vacant_holder), 0);
  // A stored holder the filter dropped is appended under wres_namer's text with his own id, so
  // select_holders can still find him.
  if (!listed1) add_holder(lstholder1, wres_namer(belt_rec.holder1), belt_rec.holder1);
  if (tag) {
    add_holder(lstholder2, std::string(vacant_holder), 0);
    if (!listed2) add_holder(lstholder2, wres_namer(belt_rec.holder2), belt_rec.holder2);
  }
  // Selection is taken again from belt_rec, not from what the lists showed before they were
  // cleared.
  select_holders();
}

void frmEditBelt::select_holders() {
  frmEditBelt_screen::select_holder(lstholder1, belt_rec.holder1);
  frmEditBelt_screen::select_holder(lstholder2, belt_rec.holder2);
}

// ---- The record ------------------------------------------------------------------

// A title without owner is given the first promotion, on the file at once.
// An owner id that no promotion has shows no owner and stays stored.
void frmEditBelt::show_fields(const BeltRecord& rec) {
  hsimage.set_value(rec.image);
  // Called directly so that txtimage shows the new value.
  hsimage_Change();
  // The missing owner is set on belt_rec and written at belt_pos at once, before the user saves
  // anything.
  if (rec.fed_id == 0 && default_fed_id != 0) {
    belt_rec.fed_id = default_fed_id;
    write_record(belt_stem, belt_pos);
  }
  // The owner is chosen before the holder lists are filled, because fill_holder_lists reads the
  // owner box.
  select_entry(cmbowner, fed_to_name(belt_rec.fed_id));
  fill_holder_lists();
  chksingle.set_value(rec.singles == flag_true ? 1 : 0);
  // chksingle_Click refills the holder lists for the new singles value and shows or hides the
  // partner controls.
  chksingle_Click();
  chklight.set_value(rec.lightweight == flag_true ? 1 : 0);
  chkwoman.set_value(rec.womens == flag_true ? 1 : 0);
  chksuspended.set_value(rec.suspended == flag_true ? 1 : 0);
}

void frmEditBelt::show_empty() {
  hsimage.set_value(0);
  txtimage.set_caption("0");
  // The owner box falls back to its first entry when it has one.
  if (cmbowner.list_count() > 0) cmbowner.set_list_index(0);
  for (forms::CheckBox* box : {&chksingle, &chklight, &chkwoman, &chksuspended}) box->set_value(0);
  // Both holder lists are emptied, so taking the fields now stores 0 for holder and partner.
  lstholder1.clear();
  lstholder2.clear();
}

void frmEditBelt::take_fields(BeltRecord& rec) {
  rec.image = static_cast<int16_t>(hsimage.value());
  // With no owner selected the stored fed_id is kept, as happens for an id that no promotion has.
  if (cmbowner.list_index() >= 0) rec.fed_id = fed_to_num(cmbowner.text());
  rec.holder1 = frmEditBelt_screen::selected_holder(lstholder1);
  rec.holder2 = frmEditBelt_screen::selected_holder(lstholder2);
  // Flags are stored as flag_true or 0.
  rec.singles = chksingle.value() == 1 ? flag_true : 0;
  rec.womens = chkwoman.value() == 1 ? flag_true : 0;
  rec.lightweight = chklight.value() == 1 ? flag_true : 0;
  rec.suspended = chksuspended.value() == 1 ? flag_true : 0;
}

bool frmEditBelt::check_record() {
  const bool tag = chksingle.value() == 0;
  // Compares the shown names, only for tag titles with a holder selected; "Vacant" in both lists
  // is allowed.
  if (tag && lstholder1.list_index() >= 0 && lstholder1.text() == lstholder2.text() &&
      lstholder1.text() != vacant_holder)
    return record_editor::refuse("The same person cannot hold both belts!");
  // The name rules and their messages are left to the frame.
  return frame.name_check("Belt name already exists!", "Blank belt names are not allowed!");
}

// A singles title of the first promotion, vacant, with ten unused reigns.
BeltRecord frmEditBelt::new_record() {
  BeltRecord rec = BeltRecord::new_record();
  reset_title_history(rec, none_text);
  return rec;
}
