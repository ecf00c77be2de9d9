/*
 * Edits event records one at a time through the shared record frame, which calls show_fields,
 * take_fields, check_record and new_record. Promotions are shown by name, months by name with one
 * extra entry for weekly shows, and the type by its event_types text. event_editor converts each
 * of these back to its stored number. The day box is visible only for weekly shows, and
 * check_record uses that visibility to judge whether the edited event is weekly.
 */
#include "editor/frmEditEvent.h"

#include <string>

#include "core/dates.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;
using record_editor::select_entry;

namespace frmEditEvent_screen {

constexpr int form_width = 9600;
constexpr int form_height = 5400;
constexpr int button_top = 4680;
constexpr int month_names_count = 12;
// Index 0 is Monday, the entry that cmbmonth_Click selects.
constexpr const char* weekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// The reasons an event is refused, the later overriding the earlier.
enum Fault { none = 0, name_taken = 1, blank_name = 2, month_taken = 3, weekly_clash = 4 };

const char* fault_message(int fault) {
  switch (fault) {
    case name_taken: return "This event name already exists!";
    case blank_name: return "Blank event names are not allowed!";
    case month_taken: return "Each promotion can only have one event per month!";
    // Every other value, weekly_clash included, gives the weekly clash message.
    default: return "A promotion cannot have both monthly and weekly events!";
  }
}

}  // namespace frmEditEvent_screen

namespace event_editor {

std::string fed_id_to_name(int16_t id) { return record_editor::promotion_name(id); }

int16_t fed_name_to_id(const std::string& name) { return record_editor::promotion_id(name); }

int16_t month_to_num(const std::string& text) {
  for (int16_t m = 1; m <= frmEditEvent_screen::month_names_count; ++m)
    if (text == get_month_name(m)) return m;
  // Any text that is not a month name from 1 to 12, the weekly entry included, maps to
  // weekly_event_month.
  return weekly_event_month;
}

// Unknown text gives type 0.
int16_t type_to_num(const std::string& text) { return record_editor::code_of(event_types, text, 0); }

std::string type_to_name(int16_t type) { return record_editor::text_of(event_types, type); }

}  // namespace event_editor

frmEditEvent::frmEditEvent() : Form("frmEditEvent") {
  using namespace frmEditEvent_screen;
  set_caption("Tarnvale : Edit Events");
  set_size(form_width, form_height);
  //  control                  left   top  width  height
  imgback.place(0, 0, form_width, form_height);
  lstevent.place(240, 360, 3840, 3720);
  lblrecnum.place(240, 4140, 3840, 300);
  lblname.place(4440, 360, 2400, 270);
  txtname.place(4440, 660, 4920, 330);
  lblfed.place(4440, 1140, 2400, 270);
  cmbfed.place(4440, 1440, 4920, 330);
  lblmonth.place(4440, 1920, 2400, 270);
  cmbmonth.place(4440, 2220, 2340, 330);
  lblday.place(7020, 1920, 2340, 270);
  cmbday.place(7020, 2220, 2340, 330);
  lbltype.place(4440, 2700, 2400, 270);
  cmbtype.place(4440, 3000, 2340, 330);
  frame.place_buttons(240, button_top, 1200, 420, 1320);

  lstevent.set_tool_tip("A list of events currently in the database. Click to view.");
  lblrecnum.set_tool_tip("The record number.");
  lblrecnum.set_fore_color(light_text);
  record_editor::field_label(lblname, "Event Name", "The name of the event.");
  txtname.set_tool_tip("The name of the event.");
  record_editor::field_label(lblfed, "Promotion", "The promotion who hold the event.");
  cmbfed.set_editable(false);
  cmbfed.set_sorted(true);
  record_editor::field_label(lblmonth, "Month", "Which month does this event takes place in?");
  cmbmonth.set_editable(false);
  // Unsorted, so months stay in calendar order with the weekly entry last.
  for (int16_t m = 1; m <= month_names_count; ++m) cmbmonth.add_item(get_month_name(m));
  cmbmonth.add_item(get_month_name(weekly_event_month));
  cmbmonth.on_click([this] { cmbmonth_Click(); });
  record_editor::field_label(lblday, "Day", "");
  cmbday.set_editable(false);
  for (const char* day : weekdays) cmbday.add_item(day);
  record_editor::field_label(lbltype, "Type Of Show",
          "The size of the event. Smaller promotions will only run small events, due to cost.");
  cmbtype.set_editable(false);
  for (const CodeText& type : event_types) cmbtype.add_item(std::string(type.text));
  // The day starts hidden until a weekly month is shown or chosen.
  show_day(false);
}

void frmEditEvent::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  frame.load();
}

// Weekly shows the day, from Monday; any month hides it.
void frmEditEvent::cmbmonth_Click() {
  const bool weekly = cmbmonth.text() == get_month_name(weekly_event_month);
  if (weekly) cmbday.set_list_index(0);
  show_day(weekly);
}

void frmEditEvent::show_day(bool weekly) {
  lblday.set_visible(weekly);
  cmbday.set_visible(weekly);
}

// Every promotion by name, once at load; the first of the file is selected
// and gives every new event its promotion.
void frmEditEvent::fill_fed_list() {
  default_fed_id = record_editor::fill_promotion_box(cmbfed, &PromotionRecord::name);
}

// ---- The record ------------------------------------------------------------------

void frmEditEvent::show_fields(const EventRecord& rec) {
  select_entry(cmbfed, event_editor::fed_id_to_name(rec.fed_id));
  select_entry(cmbmonth, get_month_name(rec.month));
  const bool weekly = rec.month == weekly_event_month;
  show_day(weekly);
  // The day is chosen by the weekday name of the stored date; a monthly event leaves the day box
  // untouched.
  if (weekly) select_entry(cmbday, format_date(rec.date, "dddd"));
  select_entry(cmbtype, event_editor::type_to_name(rec.type));
}

void frmEditEvent::show_empty() {
  // Defaults: first promotion, January, "Small", no day.
  if (cmbfed.list_count() > 0) cmbfed.set_list_index(0);
  select_entry(cmbmonth, get_month_name(1));
  select_entry(cmbtype, "Small");
  show_day(false);
}

void frmEditEvent::take_fields(EventRecord& rec) {
  rec.fed_id = event_editor::fed_name_to_id(cmbfed.text());
  rec.month = event_editor::month_to_num(cmbmonth.text());
  // For a weekly event the date comes from the weekly_event_dates entry whose day matches the box,
  // the last match winning. No match, or a monthly event, leaves rec.date as it was.
  if (rec.month == weekly_event_month) {
    for (const WeeklyEventDate& day : weekly_event_dates)
      if (cmbday.text() == day.day) rec.date = day.date;
  }
  rec.type = event_editor::type_to_num(cmbtype.text());
}

// Judges the event shown in the controls against every other event of the
// file, stopping at the first event that clashes; of the reasons found there
// the last tested is shown.
bool frmEditEvent::check_record() {
  using namespace frmEditEvent_screen;
  const std::string name = frame.typed_name();
  const std::string fed = trim(cmbfed.text());
  const std::string month = trim(cmbmonth.text());
  // Weekly is read from the day box's visibility, which follows the chosen month.
  const bool weekly = cmbday.visible();
  int fault = none;
  // The loop stops after the first record that yields any fault.
  for (int32_t p = 1; p <= event_count && fault == none; ++p) {
    const EventRecord other = frame.record_at(p);
    const bool itself = p == event_pos;
    const bool same_fed = fed == event_editor::fed_id_to_name(other.fed_id);
    if (same_fed && !itself && (other.month == weekly_event_month || weekly)) fault = weekly_clash;
    if (trim(other.name) == name && !itself) fault = name_taken;
    if (name.empty()) fault = blank_name;
    // Tested last, so it wins when it matches. Example: two weekly events of one promotion match
    // the weekly test above and then this one, giving month_taken.
    if (same_fed && get_month_name(other.month) == month && !itself) fault = month_taken;
  }
  if (fault == none) return true;
  return record_editor::refuse(fault_message(fault));
}

// A January Pay-Per-View of the first promotion, with the empty date.
EventRecord frmEditEvent::new_record() {
  EventRecord rec = EventRecord::new_record();
  // The promotion is the one fill_fed_list recorded as the first of the file.
  rec.fed_id = default_fed_id;
  rec.date = empty_date;
  return rec;
}
