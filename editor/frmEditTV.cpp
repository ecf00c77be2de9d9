#include "editor/frmEditTV.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;
using record_editor::field_label;
using record_editor::read_records;
using record_editor::select_entry;

namespace frmEditTV_screen {

constexpr int form_width = 9600;
constexpr int form_height = 5880;
constexpr int right = 3840;        // the fields' column
constexpr int second = 6720;       // the second box of a row
constexpr int box_width = 2640;    // a box of a row of two
constexpr int wide_width = 5520;   // a box alone in its row
constexpr int button_top = 5160;

constexpr const char* weekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// The slot a new show airs in until the user picks another.
constexpr std::string_view new_show_slot = "P";

// The reasons a show is refused; the later found overrides the earlier.
enum Fault { none = 0, name_taken = 1, day_taken = 2, slot_taken = 3, blank_name = 4, same_person = 5 };

const char* fault_message(int fault) {
  switch (fault) {
    case name_taken: return "Show name already exists!";
    case day_taken: return "Each federation can only have one show per day!";
    case slot_taken: return "Each network can only have one show per time slot each day!";
    case blank_name: return "Blank names are not allowed!";
    default: return "The same person can't do both announcing jobs!";
  }
}

// The promotion, network and people boxes keep each entry's id beside its
// text ("None" is 0), so what is stored is what was picked, without a look-up.
void add_with_id(forms::ComboBox& box, const std::string& text, int16_t id) {
  box.set_item_data(box.add_item(text), id);
}

int16_t selected_id(const forms::ComboBox& box) {
  return box.list_index() < 0 ? 0 : static_cast<int16_t>(box.item_data(box.list_index()));
}

// The entry of that id; no choice when the box has none.
void select_id(forms::ComboBox& box, int16_t id) {
  for (int i = 0; i < box.list_count(); ++i) {
    if (id != 0 && box.item_data(i) == id) {
      box.set_list_index(i);
      return;
    }
  }
  box.set_list_index(-1);
}

// The entry of that person. Someone the box does not list who works for the
// promotion all the same (staff of another role, a worker who does not call
// matches), named `name`, joins the box and is shown, so that a store keeps
// him; "None" for anyone else (gone from the promotion).
void select_person(forms::ComboBox& box, int16_t id, const std::string& name) {
  select_id(box, id);
  if (box.list_index() >= 0) return;
  if (name == none_text) {
    select_entry(box, std::string(none_text));
    return;
  }
  add_with_id(box, name, id);
  select_id(box, id);
}

// The staff announcers of the promotion, and "None"; nothing chosen.
void list_announcers(forms::ComboBox& box, int16_t fed) {
  box.clear();
  for (const StaffRecord& s : read_records<StaffRecord>(staff_stem.file_name))
    if (s.role == staff_role::announcer && s.employer == fed) add_with_id(box, trim(s.name), s.id);
  add_with_id(box, std::string(none_text), 0);
}

// Only "None", chosen.
void nobody(forms::ComboBox& box) {
  box.clear();
  add_with_id(box, std::string(none_text), 0);
  box.set_list_index(0);
}

std::string slot_text(const std::string& code) {
  for (const TimeSlot& slot : time_slots)
    if (slot.code == code) return std::string(slot.text);
  return "";
}

}  // namespace frmEditTV_screen

frmEditTV::frmEditTV() : Form("frmEditTV") {
  using namespace frmEditTV_screen;
  set_caption("Tarnvale : Edit Television");
  set_size(form_width, form_height);
  //  control                  left   top  width  height
  imgback.place(0, 0, form_width, form_height);
  lsttv.place(240, 360, 3360, 4230);
  lblrecnum.place(240, 4680, 3360, 300);
  lblname.place(right, 360, 2400, 270);
  txtname.place(right, 660, wide_width, 330);
  lblfed.place(right, 1140, box_width, 270);
  cmbfed.place(right, 1440, box_width, 330);
  lblday.place(second, 1140, box_width, 270);
  cmbday.place(second, 1440, box_width, 330);
  lblnetwork.place(right, 1920, box_width, 270);
  cmbnetwork.place(right, 2220, box_width, 330);
  lbltime.place(second, 1920, box_width, 270);
  cmbtime.place(second, 2220, box_width, 330);
  lblannouncer.place(right, 2700, box_width, 270);
  cmbannouncer.place(right, 3000, wide_width, 330);
  chkcolour.place(right, 3540, wide_width, 300);
  lblcolour.place(right, 3960, box_width, 270);
  cmbcolour.place(right, 4260, wide_width, 330);
  frame.place_buttons(240, button_top, 1200, 420, 1320);

  lsttv.set_tool_tip("A list of current TV shows in the database. Click to view.");
  lblrecnum.set_tool_tip("The record number.");
  lblrecnum.set_fore_color(light_text);
  field_label(lblname, "Name", "The name of the show.");
  field_label(lblfed, "Federation", "The promotion who run this show.");
  field_label(lblday, "Day", "The day the show is aired on.");
  field_label(lblnetwork, "Network", "The network the show airs on.");
  field_label(lbltime, "Time Slot");
  field_label(lblannouncer, "Announcer", "The primary announcer for the show.");
  chkcolour.set_caption("Wrestler as colour commentator?");
  chkcolour.set_tool_tip(
      "If this box is checked, wrestlers who can work as announcers become available as colour commentators.");
  chkcolour.set_fore_color(light_text);
  field_label(lblcolour, "Colour Commentator", "The colour commentator for this show.");

  // Every box is a pick list; the promotion, day and slot boxes keep the
  // order their items are added in, the others sort themselves.
  for (forms::ComboBox* box : {&cmbfed, &cmbday, &cmbtime, &cmbnetwork, &cmbannouncer, &cmbcolour})
    box->set_editable(false);
  for (forms::ComboBox* box : {&cmbnetwork, &cmbannouncer, &cmbcolour}) box->set_sorted(true);
  for (const char* day : weekdays) cmbday.add_item(day);
  for (const TimeSlot& slot : time_slots) cmbtime.add_item(std::string(slot.text));

  cmbfed.on_click([this] { cmbfed_Click(); });
  chkcolour.on_click([this] { chkcolour_Click(); });
}

// Without a network to put a show on, the editor does not open: the menu
// stays where it is.
void frmEditTV::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  fill_fed_list();
  fill_network_list();
  if (cmbnetwork.list_count() == 0) {
    unload();
    return;
  }
  frame.load();
}

// A choice of promotion clears both commentators and lists its people.
void frmEditTV::cmbfed_Click() {
  fill_announcer_list();
  select_entry(cmbannouncer, std::string(none_text));
  fill_colour_list();
}

void frmEditTV::chkcolour_Click() { fill_colour_list(); }

// ---- Look-ups --------------------------------------------------------------------

bool frmEditTV::net_to_generic(int16_t id) {
  return std::find(generic_net_ids.begin(), generic_net_ids.end(), id) != generic_net_ids.end();
}

// The promotion whose people the boxes list: the one chosen ("None", 0,
// for a show of a promotion on no record: its people are those of nobody).
int16_t frmEditTV::shown_fed_id() { return frmEditTV_screen::selected_id(cmbfed); }

// The trimmed name of the promotion's staff member of that id, whatever his
// role; "None" when the promotion employs nobody with it.
std::string frmEditTV::staff_id_to_name(int16_t id) {
  const int16_t fed = shown_fed_id();
  if (id != 0) {
    for (const StaffRecord& s : read_records<StaffRecord>(staff_stem.file_name))
      if (s.id == id && s.employer == fed) return trim(s.name);
  }
  return std::string(none_text);
}

// The trimmed name of the promotion's worker of that id, in any of his three
// places, whether he calls matches or not; "None" when there is none.
std::string frmEditTV::colour_id_to_name(int16_t id) {
  const int16_t fed = shown_fed_id();
  if (id != 0) {
    for (const WrestlerRecord& w : read_records<WrestlerRecord>(wres_stem.file_name))
      if (w.id == id && (w.employer[0] == fed || w.employer[1] == fed || w.employer[2] == fed)) return trim(w.name);
  }
  return std::string(none_text);
}

// The show's promotion; one on no record shows as "None", an entry of its
// own (id 0) that goes again before the next show is shown.
void frmEditTV::show_promotion(int16_t id) {
  using namespace frmEditTV_screen;
  if (fed_none_listed) {
    cmbfed.set_list_index(-1);
    cmbfed.remove_item(cmbfed.list_count() - 1);
    fed_none_listed = false;
  }
  select_id(cmbfed, id);
  if (cmbfed.list_index() >= 0) return;
  add_with_id(cmbfed, std::string(none_text), 0);
  fed_none_listed = true;
  cmbfed.set_list_index(cmbfed.list_count() - 1);
}

// ---- The lists -------------------------------------------------------------------

// Every promotion's initials in file order; the first is chosen and runs
// every new show.
void frmEditTV::fill_fed_list() {
  cmbfed.clear();
  const std::vector<PromotionRecord> promotions = read_records<PromotionRecord>(promo_stem.file_name);
  for (const PromotionRecord& p : promotions) frmEditTV_screen::add_with_id(cmbfed, trim(p.initials), p.id);
  default_fed_id = promotions.empty() ? 0 : promotions.front().id;
  if (!promotions.empty()) cmbfed.set_list_index(0);
}

// Every network by name, with the generic ones noted; the first of the file
// is the one a new show is put on when no network has id 1.
void frmEditTV::fill_network_list() {
  cmbnetwork.clear();
  const std::vector<NetworkRecord> networks = read_records<NetworkRecord>(net_stem.file_name);
  generic_net_ids.clear();
  for (const NetworkRecord& n : networks) {
    frmEditTV_screen::add_with_id(cmbnetwork, trim(n.name), n.id);
    if (n.generic == flag_true) generic_net_ids.push_back(n.id);
  }
  first_net_id = networks.empty() ? 0 : networks.front().id;
  if (!networks.empty()) cmbnetwork.set_list_index(0);
}

// The promotion's announcers and "None"; nothing chosen yet.
void frmEditTV::fill_announcer_list() { frmEditTV_screen::list_announcers(cmbannouncer, shown_fed_id()); }

// The colour commentators of the kind the check box asks for, "None" chosen.
void frmEditTV::fill_colour_list() {
  if (chkcolour.value() == 1) {
    fill_wrestler_colour_list();
  } else {
    fill_staff_colour_list();
  }
  select_entry(cmbcolour, std::string(none_text));
}

void frmEditTV::fill_staff_colour_list() { frmEditTV_screen::list_announcers(cmbcolour, shown_fed_id()); }

// The promotion's workers who can call a match.
void frmEditTV::fill_wrestler_colour_list() {
  cmbcolour.clear();
  const int16_t fed = shown_fed_id();
  for (const WrestlerRecord& w : read_records<WrestlerRecord>(wres_stem.file_name)) {
    const bool employed = w.employer[0] == fed || w.employer[1] == fed || w.employer[2] == fed;
    if (w.announcer == flag_true && employed) frmEditTV_screen::add_with_id(cmbcolour, trim(w.name), w.id);
  }
  frmEditTV_screen::add_with_id(cmbcolour, std::string(none_text), 0);
}

// The frame lists every show by its stored name; this list shows them
// without the blanks that pad them.
void frmEditTV::list_filled() {
  std::vector<std::string> names;
  for (int i = 0; i < lsttv.list_count(); ++i) names.push_back(trim(lsttv.list(i)));
  lsttv.clear();
  for (const std::string& name : names) lsttv.add_item(name);
}

// ---- The record ------------------------------------------------------------------

// A network on no record shows the first network of the file, which a
// store then gives the show. A day or slot the boxes do not hold shows no
// choice, and the show keeps it until the user picks another.
void frmEditTV::show_fields(const TvShowRecord& rec) {
  using namespace frmEditTV_screen;
  show_promotion(rec.fed_id);
  select_entry(cmbday, trim(rec.day));
  select_id(cmbnetwork, rec.net_id);
  if (cmbnetwork.list_index() < 0) select_id(cmbnetwork, first_net_id);
  select_entry(cmbtime, slot_text(rec.slot));
  chkcolour.set_value(rec.colour_is_wrestler == flag_true ? 1 : 0);
  fill_announcer_list();
  fill_colour_list();
  select_person(cmbannouncer, rec.announcer, staff_id_to_name(rec.announcer));
  const bool worker = rec.colour_is_wrestler == flag_true;
  select_person(cmbcolour, rec.colour, worker ? colour_id_to_name(rec.colour) : staff_id_to_name(rec.colour));
}

// The promotion and network boxes keep what they showed.
void frmEditTV::show_empty() {
  chkcolour.set_value(0);
  select_entry(cmbday, "Monday");
  select_entry(cmbtime, "Graveyard");
  frmEditTV_screen::nobody(cmbannouncer);
  frmEditTV_screen::nobody(cmbcolour);
}

void frmEditTV::take_fields(TvShowRecord& rec) {
  using namespace frmEditTV_screen;
  rec.fed_id = selected_id(cmbfed);
  if (cmbday.list_index() >= 0) rec.day = fixed_text(cmbday.text(), rec.day.size());
  if (cmbnetwork.list_index() >= 0) rec.net_id = selected_id(cmbnetwork);
  for (const TimeSlot& slot : time_slots)
    if (cmbtime.list_index() >= 0 && cmbtime.text() == slot.text) rec.slot = std::string(slot.code);
  rec.announcer = selected_id(cmbannouncer);
  rec.colour_is_wrestler = chkcolour.value() == 1 ? flag_true : 0;
  rec.colour = selected_id(cmbcolour);
}

// Judges the show taken into the buffer against every other show of the
// file. One message: the same person in both jobs before all, then a blank
// name, else the last clash found in file order.
bool frmEditTV::check_record() {
  using namespace frmEditTV_screen;
  const TvShowRecord& show = tv_rec;
  const std::string name = frame.typed_name();
  const std::string day = trim(show.day);
  const bool generic = net_to_generic(show.net_id);
  int fault = none;
  for (int32_t p = 1; p <= tv_count; ++p) {
    if (p != tv_pos) {
      const TvShowRecord other = frame.record_at(p);
      const bool same_day = trim(other.day) == day;
      if (trim(other.name) == name) fault = name_taken;
      if (other.fed_id == show.fed_id && same_day) fault = day_taken;
      if (!generic && other.net_id == show.net_id && same_day && other.slot == show.slot) fault = slot_taken;
    }
    if (name.empty()) fault = blank_name;
  }
  // A worker calling the match is never the staff announcer, whatever his id.
  const bool staff_colour = show.colour_is_wrestler != flag_true && show.announcer != 0;
  if (staff_colour && show.colour == show.announcer) fault = same_person;
  if (fault == none) return true;
  return record_editor::refuse(fault_message(fault));
}

// A Monday prime-time show of the first promotion on the network with id 1
// (the first network of the file when none has it), nobody announcing.
TvShowRecord frmEditTV::new_record() {
  TvShowRecord rec = TvShowRecord::new_record();
  rec.fed_id = default_fed_id;
  rec.slot = std::string(frmEditTV_screen::new_show_slot);
  bool known = false;
  for (int i = 0; i < cmbnetwork.list_count(); ++i) known = known || cmbnetwork.item_data(i) == rec.net_id;
  if (!known) rec.net_id = first_net_id;
  return rec;
}
