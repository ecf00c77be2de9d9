/*
 * Lays out the promotion's events calendar: twelve month rows beside a column of side controls.
 * Form_Load reads the promotion record and the staff and wrestler files to fill the two commentary
 * boxes, then update_screen reads every event record. If the player has an event in the weekly
 * month, it shows the weekly model; otherwise it shows one row per month. Row buttons pass the
 * row's month through the static fields of frmAddEvent and frmEventDate before loading them.
 * Remove and the model switch rewrite "event.dat" as one change of the save slot, and Back writes
 * the chosen commentary ids into the promotion record.
 */
#include "events/frmEvent.h"

#include <vector>

#include "business/fed_office.h"
#include "core/dates.h"
#include "core/day_transaction.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/records.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "events/event_calendar.h"
#include "events/frmAddEvent.h"
#include "events/frmEventDate.h"
#include "events/frmEventNames.h"
#include "games/questions.h"
#include "games/skinning.h"
#include "mainscreen/frmMainScreen.h"

using namespace core;
using event_calendar::is_player_event;

namespace {

// The calendar on the left, a row a month; the controls on the right.
constexpr int row_top = 1260;
// Rows are 420 apart but only 360 tall, so a 60-unit gap separates the buttons of neighbouring
// rows.
constexpr int row_step = 420;
constexpr int row_height = 360;
constexpr int calendar_row(int i) { return row_top + i * row_step; }
constexpr int date_left = 240, date_width = 1800;
constexpr int name_left = 2100, name_width = 3480;
constexpr int size_left = 5640, size_width = 1080;
constexpr int alter_left = 6780, alter_width = 900;
constexpr int dots_left = 7740, dots_width = 480;
constexpr int remove_left = 8280, remove_width = 1020;
constexpr int side_left = 9600, side_width = 3120;

using event_calendar::to_monthly_model;
using event_calendar::to_weekly_model;
// The "None" entry always carries item data 0, which listed_id and show_listed read as nobody.
constexpr const char* no_commentator = "None";

std::string calendar_day_text(Date date, const char* pattern) { return trim(format_date(date, pattern)); }

// Stops at the first staff record that is a writer employed by the player; a failed read ends the
// scan with what was found so far.
bool player_has_writer() {
  bool found = false;
  if (open_file(staff_stem)) {
    for (int32_t p = 1; p <= staff_count && !found; ++p) {
      if (!read_record(staff_stem, p)) break;
      found = staff_rec.employer == player_fed_id && staff_rec.role == staff_role::writer;
    }
    close_file(staff_stem);
  }
  return found;
}

// Adds "None", then the player's staff announcers in file order, each with
// his id as the entry's item data.
void add_staff_announcers(forms::ComboBox& box) {
  // "None" goes in first so that index 0 of the box is always nobody; fill_colour_list and
  // show_listed select index 0 to mean no commentator.
  box.set_item_data(box.add_item(no_commentator), 0);
  if (!open_file(staff_stem)) return;
  for (int32_t p = 1; p <= staff_count; ++p) {
    if (!read_record(staff_stem, p)) break;
    if (staff_rec.employer != player_fed_id || staff_rec.role != staff_role::announcer) continue;
    box.set_item_data(box.add_item(trim(staff_rec.name)), staff_rec.id);
  }
  close_file(staff_stem);
}

// True as soon as one TV record belongs to the player; a failed read ends the scan early.
bool player_has_tv_show() {
  bool found = false;
  if (open_file(tv_stem)) {
    for (int32_t p = 1; p <= tv_count && !found; ++p) {
      if (!read_record(tv_stem, p)) break;
      found = tv_rec.fed_id == player_fed_id;
    }
    close_file(tv_stem);
  }
  return found;
}

void calendar_refusal(const char* text, const char* title) {
  forms::msg_box(text, forms::Buttons::ok, forms::Icon::critical, title);
}

}  // namespace

frmEvent::frmEvent() : Form("frmEvent") {
  set_caption("Tarnvale : Events");
  set_size(12960, 6720);
  //  control              left   top  width  height
  imgback.place(0, 0, 12960, 6720);
  lbltitle.place(240, 180, 12480, 480);
  lblmonth.place(date_left, 840, date_width, 300);
  lbleventname.place(name_left, 840, name_width, 300);
  lbleventsize.place(size_left, 840, size_width, 300);
  // Labels are 300 tall inside a 360 row, so their top offset of 30 centres them: (360 − 300) / 2
  // = 30.
  for (int i = 0; i < 12; ++i) {
    month_label(i).place(date_left, calendar_row(i) + 30, date_width, 300);
    event_name[i].place(name_left, calendar_row(i) + 30, name_width, 300);
    event_size[i].place(size_left, calendar_row(i) + 30, size_width, 300);
    cmdalter[i].place(alter_left, calendar_row(i), alter_width, row_height);
    cmddate[i].place(dots_left, calendar_row(i), dots_width, row_height);
    cmdrev[i].place(remove_left, calendar_row(i), remove_width, row_height);
  }
  lblcontrols.place(side_left, 840, side_width, 300);
  lblwarning.place(side_left, 840, side_width, 300);
  cmdchange.place(side_left, calendar_row(0), side_width, 420);
  cmdmaelis.place(side_left, calendar_row(0) + 540, side_width, 420);
  cmdwriters.place(side_left, calendar_row(0) + 1080, side_width, 420);
  // The commentary controls take the tops of calendar rows 4 to 8, so they line up with the month
  // rows beside them.
  lblannouncer.place(side_left, calendar_row(4) + 60, side_width, 300);
  cmbannouncer.place(side_left, calendar_row(5), side_width, 360);
  lblcolour.place(side_left, calendar_row(6) + 60, side_width, 300);
  cmbcolour.place(side_left, calendar_row(7), side_width, 360);
  chkcolour.place(side_left, calendar_row(8) + 30, side_width, 330);
  // Back ends level with the last row: calendar_row(11) = 1260 + 11·420 = 5880, and 5880 + 360 −
  // 480 = 5760, plus its 480 height gives 6240.
  cmdback.place(side_left, calendar_row(11) + row_height - 480, side_width, 480);

  lbltitle.set_caption("Events");
  lbltitle.set_font_size(16);
  set_heading_style(lbltitle);
  struct Heading {
    forms::Label* label;
    const char* caption;
    const char* tool_tip;
  };
  for (const Heading& h : {Heading{&lblmonth, "Date", "The date of the event."},
                           Heading{&lbleventname, "Event Name", "The name of the event."},
                           Heading{&lbleventsize, "Event Size",
                                   "The size of the event (only larger promotions can handle the financial burden of "
                                   "PPV's)"},
                           Heading{&lblcontrols, "Event Controls", ""}, Heading{&lblwarning, "Event Controls", ""}}) {
    h.label->set_caption(h.caption);
    h.label->set_tool_tip(h.tool_tip);
    set_heading_style(*h.label);
  }
  // One heading is enough over the controls: the second stays out of sight.
  lblwarning.set_visible(false);
  for (int i = 0; i < 12; ++i) {
    month_label(i).set_caption(get_month_name(static_cast<int16_t>(i + 1)));
    month_label(i).set_fore_color(light_text);
    event_name[i].set_fore_color(light_text);
    event_size[i].set_fore_color(light_text);
    cmdalter[i].set_caption("Alter");
    cmdalter[i].set_tool_tip("Click here to alter this month's event.");
    cmddate[i].set_caption("...");
    cmddate[i].set_tool_tip("Alter the date of this event");
    cmdrev[i].set_caption("Remove");
  }
  // This caption is only a starting value; update_screen sets it from the events on file each time
  // the screen is rebuilt.
  cmdchange.set_caption(std::string(to_weekly_model));
  cmdchange.set_tool_tip("Change your event model");
  cmdwriters.set_caption("Ask The Writers");
  cmdwriters.set_tool_tip("Ask the writer's for ideas for event names.");
  cmdmaelis.set_caption("Ask Maelis");
  cmdmaelis.set_tool_tip("Ask Maelis for her opinion on the size of the events you should run.");
  lblannouncer.set_caption("Announcer");
  lblannouncer.set_tool_tip("The lead announcer for your events.");
  lblcolour.set_caption("Colour Commentator");
  lblcolour.set_tool_tip("The colour commentator for your events.");
  for (forms::Label* label : {&lblannouncer, &lblcolour}) {
    label->set_font_bold(true);
    label->set_fore_color(light_text);
  }
  // The team is picked from the names listed, never typed.
  cmbannouncer.set_editable(false);
  cmbannouncer.set_tool_tip("The lead announcer for your events.");
  cmbcolour.set_editable(false);
  cmbcolour.set_tool_tip("The colour commentator for your events.");
  chkcolour.set_caption("Use Wrestler?");
  chkcolour.set_tool_tip("Tick the box if you want to use a wrestler as the colour commentator.");
  chkcolour.set_fore_color(light_text);
  cmdback.set_caption("Back");

  // Each control array hands its handler the row index 0–11 of the button clicked.
  cmdalter.on_click([this](int i) { cmdalter_Click(i); });
  cmddate.on_click([this](int i) { cmddate_Click(i); });
  cmdrev.on_click([this](int i) { cmdrev_Click(i); });
  cmdchange.on_click([this] { cmdchange_Click(); });
  cmdmaelis.on_click([this] { cmdmaelis_Click(); });
  cmdwriters.on_click([this] { cmdwriters_Click(); });
  chkcolour.on_click([this] { chkcolour_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

// row_index must be 0 to 11; the array maps it to the twelve named date labels in month order.
forms::Label& frmEvent::month_label(int row_index) {
  forms::Label* labels[] = {&lbljanuary, &lblfeb, &lblmarch, &lblapril, &lblmay, &lbljune,
                            &lbljuly,    &lblaug, &lblsep,   &lbloct,   &lblnov, &lbldec};
  return *labels[row_index];
}

// promo_rec must be loaded before fill_announcer_list reads its announcer. The checkbox must be
// set before fill_colour_list, because the checkbox decides whether that list holds staff or
// wrestlers.
void frmEvent::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  weekly_model = false;
  const bool writer = player_has_writer();
  // A promotion missing from the file has no team to show.
  if (!fed_office::read_player_promotion()) promo_rec = PromotionRecord{};
  const PromotionRecord fed = promo_rec;
  cmdwriters.set_enabled(writer);
  fill_announcer_list();
  chkcolour.set_value(fed.event_colour_is_wrestler == flag_true ? 1 : 0);
  fill_colour_list();
  const bool wrestler = fed.event_colour_is_wrestler == flag_true;
  // The lookup matches the checkbox, so a stored commentator who is still employed but not in the
  // list is added and kept.
  show_listed(cmbcolour, fed.event_colour,
              wrestler ? player_wres_name(fed.event_colour) : player_staff_name(fed.event_colour));
  update_screen();
  show();
  // The main screen stays hidden until Back shows it again.
  forms::instance<frmMainScreen>().hide();
}

// ---- The rows ------------------------------------------------------------------------------

void frmEvent::show_monthly_rows() {
  for (int i = 0; i < 12; ++i) {
    forms::Label& label = month_label(i);
    label.set_visible(true);
    label.set_caption(get_month_name(static_cast<int16_t>(i + 1)));
    label.set_tool_tip("");
    event_name[i].set_visible(true);
    event_name[i].set_caption("");
    event_size[i].set_visible(true);
    event_size[i].set_caption("");
    cmdalter[i].set_visible(true);
    cmdrev[i].set_visible(true);
    cmdrev[i].set_enabled(false);
    cmddate[i].set_visible(true);
    cmddate[i].set_enabled(false);
  }
}

// Called after show_monthly_rows, so row 0 is already visible and blank; only rows 1 to 11 are
// hidden here.
void frmEvent::show_weekly_row() {
  lbljanuary.set_caption("");
  lbljanuary.set_tool_tip("");
  cmdrev[0].set_enabled(false);
  cmddate[0].set_enabled(false);
  for (int i = 1; i < 12; ++i) {
    month_label(i).set_visible(false);
    event_name[i].set_visible(false);
    event_size[i].set_visible(false);
    cmdalter[i].set_visible(false);
    cmdrev[i].set_visible(false);
    cmddate[i].set_visible(false);
  }
}

void frmEvent::update_screen() {
  std::vector<EventRecord> events;
  read_all_records(event_stem, events);
  const EventRecord* weekly = nullptr;
  for (const EventRecord& e : events) {
    // The first player event in the weekly month decides the model. The pointer into the vector
    // stays valid because the vector is not changed afterwards.
    if (is_player_event(e) && e.month == weekly_event_month) {
      weekly = &e;
      break;
    }
  }
  weekly_model = weekly != nullptr;
  lbltitle.set_caption(fed_initials_of(player_fed_id) + " Events");

  if (weekly_model) {
    show_monthly_rows();
    show_weekly_row();
    lbljanuary.set_caption("Every " + calendar_day_text(weekly->date, "dddd"));
    event_name[0].set_caption(trim(weekly->name));
    event_size[0].set_caption(event_calendar::event_size_label(weekly->type));
    cmddate[0].set_enabled(true);
    cmdrev[0].set_enabled(true);
  } else {
    show_monthly_rows();
    // Each player event fills row month − 1, so a March event fills row 2. If two events share a
    // month, the later one in the file overwrites the row.
    for (const EventRecord& e : events) {
      // A month outside the calendar has no row to show it in.
      if (!is_player_event(e) || e.month < 1 || e.month > 12) continue;
      const int i = e.month - 1;
      event_name[i].set_caption(trim(e.name));
      event_size[i].set_caption(event_calendar::event_size_label(e.type));
      cmdrev[i].set_enabled(true);
      cmddate[i].set_enabled(true);
      month_label(i).set_caption(calendar_day_text(e.date, "dd mmmm"));
      month_label(i).set_tool_tip(calendar_day_text(e.date, "dddd"));
    }
  }
  cmdchange.set_caption(std::string(weekly_model ? to_monthly_model : to_weekly_model));
}

// ---- The commentary team --------------------------------------------------------------------

void frmEvent::show_listed(forms::ComboBox& box, int16_t id, const std::string& name) {
  for (int i = 0; i < box.list_count(); ++i) {
    if (box.item_data(i) == id) {
      box.set_list_index(i);
      return;
    }
  }
  if (id == 0 || name.empty()) {
    box.set_list_index(0);
    return;
  }
  const int added = box.add_item(name);
  box.set_item_data(added, id);
  box.set_list_index(added);
}

// An id of 0 returns "" without opening the file, so "None" is never looked up; only staff
// employed by the player's promotion match.
std::string frmEvent::player_staff_name(int16_t id) {
  std::string name;
  if (id == 0 || !open_file(staff_stem)) return name;
  for (int32_t p = 1; p <= staff_count; ++p) {
    if (!read_record(staff_stem, p)) break;
    if (staff_rec.id != id || staff_rec.employer != player_fed_id) continue;
    name = trim(staff_rec.name);
    break;
  }
  close_file(staff_stem);
  return name;
}

// A record matches only when its id agrees and works_for_player accepts the record just read.
std::string frmEvent::player_wres_name(int16_t id) {
  std::string name;
  if (id == 0 || !open_file(wres_stem)) return name;
  for (int32_t p = 1; p <= wres_count; ++p) {
    if (!read_record(wres_stem, p)) break;
    if (wres_rec.id != id || !works_for_player()) continue;
    name = trim(wres_rec.name);
    break;
  }
  close_file(wres_stem);
  return name;
}

// A list index of −1 (nothing selected) yields 0, the same as "None".
int16_t frmEvent::listed_id(const forms::ComboBox& box) {
  return box.list_index() < 0 ? int16_t{0} : static_cast<int16_t>(box.item_data(box.list_index()));
}

// The stored announcer is read before the box is cleared and rebuilt, then reselected from the new
// list.
void frmEvent::fill_announcer_list() {
  const int16_t announcer = promo_rec.event_announcer;
  cmbannouncer.clear();
  add_staff_announcers(cmbannouncer);
  show_listed(cmbannouncer, announcer, player_staff_name(announcer));
}

// Staff announcers, or the player's workers who can announce; a change of
// the box always starts again from "None".
void frmEvent::fill_colour_list() {
  cmbcolour.clear();
  if (chkcolour.value() == 0) {
    add_staff_announcers(cmbcolour);
  } else {
    // add_staff_announcers is not used for wrestlers, so "None" with item data 0 is added here by
    // hand.
    cmbcolour.set_item_data(cmbcolour.add_item(no_commentator), 0);
    if (open_file(wres_stem)) {
      for (int32_t p = 1; p <= wres_count; ++p) {
        if (!read_record(wres_stem, p)) break;
        if (!works_for_player() || wres_rec.announcer != flag_true) continue;
        cmbcolour.set_item_data(cmbcolour.add_item(trim(wres_rec.name)), wres_rec.id);
      }
      close_file(wres_stem);
    }
  }
  cmbcolour.set_list_index(0);
}

// Flipping the checkbox rebuilds the list, so the earlier colour pick is dropped.
void frmEvent::chkcolour_Click() { fill_colour_list(); }

void frmEvent::cmdback_Click() {
  // A caption offering the monthly model means the weekly model is showing. An empty row 0 means
  // no weekly event has been made yet. Declining the question keeps the dialog open.
  if (cmdchange.caption() == to_monthly_model && event_name[0].caption().empty()) {
    if (!questions::ask(questions::revert_to_monthly_events)) return;
  }
  const int16_t announcer = listed_id(cmbannouncer);
  const int16_t colour = listed_id(cmbcolour);
  const bool wrestler = chkcolour.value() != 0;
  // The check applies only when the colour commentator is staff: a wrestler's id comes from
  // another file, so an equal number there is not the same person.
  if (!wrestler && announcer != 0 && announcer == colour) {
    forms::msg_box("You cannot have the same person doing both commentary jobs");
    return;
  }
  // The error count taken before the store is compared after it, which tells a reported write
  // failure apart from a store that wrote nothing.
  const int errors_before = file_errors_reported();
  const bool stored = fed_office::store_player_promotion([&](PromotionRecord& fed) {
    fed.event_announcer = announcer;
    fed.event_colour = colour;
    // Without the checkbox ticked, the flag is stored as 0.
    fed.event_colour_is_wrestler = wrestler ? flag_true : int16_t{0};
  });
  // A write that failed was reported: the team stays chosen for another try.
  // A promotion missing from the file has nothing to store.
  if (!stored && file_errors_reported() != errors_before) return;
  forms::instance<frmMainScreen>().show();
  unload();
}

// ---- The rows' buttons ----------------------------------------------------------------------

void frmEvent::cmdalter_Click(int index) {
  // Months are 1-based, so row index 2 opens the dialog for month 3; in the weekly model row 0
  // gives 1.
  frmAddEvent::which_month = static_cast<int16_t>(index + 1);
  // The dialog alters the event only when the row already shows a name; otherwise it adds one.
  frmAddEvent::alter = !event_name[index].caption().empty();
  forms::load<frmAddEvent>();
}

void frmEvent::cmddate_Click(int index) {
  const bool first_day = day_of(game_date) == 1;
  // In the monthly model only the current month's row is refused, and not on day 1. On 15 March,
  // row 2 (March) is refused but row 3 (April) opens.
  if (!weekly_model && month_of(game_date) == index + 1 && !first_day) {
    calendar_refusal("Sorry, you cannot alter event dates during the same month, except on the first day.", "Sorry!");
    return;
  }
  // In the weekly model every day except the first of the month is refused.
  if (weekly_model && !first_day) {
    calendar_refusal("Sorry, you cannot alter weekly event dates during the same month, except on the first day.",
                     "Sorry!");
    return;
  }
  // Both statics are set before load because frmEventDate reads them while it loads.
  frmEventDate::monther = static_cast<int16_t>(index + 1);
  frmEventDate::weekly = weekly_model;
  forms::load<frmEventDate>();
}

void frmEvent::cmdrev_Click(int index) {
  const Date today = gameinfo_rec.current_date;
  // lblfeb is hidden only by show_weekly_row, so its visibility serves here as the weekly-model
  // test.
  if (!lblfeb.visible() && day_of(today) != 1) {
    calendar_refusal("Sorry, you can only remove weekly events on the first day of the month.", "Sorry");
    return;
  }
  if (month_of(today) == index + 1) {
    calendar_refusal("Sorry, you cannot remove an scheduled event during the same month.", "Sorry");
    return;
  }
  if (!questions::ask(questions::remove_event)) return;
  // The date label is reset at once; update_screen below rebuilds all rows from the file in any
  // case.
  if (weekly_model) {
    lbljanuary.set_caption("");
  } else {
    month_label(index).set_caption(get_month_name(static_cast<int16_t>(index + 1)));
  }
  remove_events(trim(event_name[index].caption()), static_cast<int16_t>(index + 1));
  update_screen();
}

// Matching records are blanked in place with clear_event, not removed, so record positions stay
// the same. A record in the weekly month also matches, along with the given month.
bool frmEvent::remove_events(const std::string& name, int16_t month) {
  return change_slot(data_folder, [&] {
    if (!open_file(event_stem)) return false;
    bool written = true;
    // The loop stops after the first failed write, and that false is what change_slot receives.
    for (int32_t p = 1; p <= event_count && written; ++p) {
      if (!read_record(event_stem, p)) break;
      const EventRecord& e = event_rec;
      if (trim(e.name) != name || e.fed_id != player_fed_id) continue;
      if (e.month != month && e.month != weekly_event_month) continue;
      clear_event(event_rec);
      written = write_record(event_stem, p);
    }
    close_file(event_stem);
    return written;
  });
}

// ---- The side buttons -----------------------------------------------------------------------

void frmEvent::cmdchange_Click() {
  // This is only a warning; the switch carries on to the checks below.
  if (!weekly_model && player_has_tv_show()) {
    forms::msg_box(
        "Maelis: This is a terrible idea! Weekly events AND TV shows? Nobody is going to pay for a large weekly show "
        "when they can get the same thing on free TV! Plus, you'll need to drop ticket prices, which combined with "
        "less audiences is going to kill us financially!",
        forms::Buttons::ok, forms::Icon::critical, "Maelis's Opinion");
  }
  // Only the first day of the month may change the model; the warning above may already have been
  // shown by then.
  if (day_of(game_date) != 1) {
    calendar_refusal("Sorry, you can only change your event model on the first day of each month.", "Sorry");
    return;
  }
  if (!questions::ask(questions::drop_event_names)) return;
  // The player's events are dropped before the layout flips. If the drop fails, the rows and the
  // model stay as they were.
  if (!drop_player_events()) return;
  show_monthly_rows();
  // The choice follows the caption, which update_screen and this method keep in step with
  // weekly_model. No player events remain, so both layouts come up empty.
  if (cmdchange.caption() == std::string(to_weekly_model)) {
    show_weekly_row();
    cmdchange.set_caption(std::string(to_monthly_model));
    weekly_model = true;
  } else {
    cmdchange.set_caption(std::string(to_weekly_model));
    weekly_model = false;
  }
}

// compact_file is given a test that is true for the player's records, which are the ones dropped.
// The empty put-back step reflects that nothing in memory needs restoring.
bool frmEvent::drop_player_events() {
  return change_slot_or_put_back(data_folder, [] {
    return compact_file<EventRecord>(event_stem,
                                     [](int32_t, const EventRecord& e) { return e.fed_id == player_fed_id; });
  }, {});
}

// Reads the promotion again on each click; when size_advice returns an empty string, no message
// appears.
void frmEvent::cmdmaelis_Click() {
  if (!fed_office::read_player_promotion()) return;
  const std::string_view advice = event_calendar::size_advice(promo_rec.size);
  if (!advice.empty()) forms::msg_box(advice, forms::Buttons::ok, forms::Icon::none, "Maelis's Opinion");
}

// The writers' button is enabled only when Form_Load found a writer on the player's staff.
void frmEvent::cmdwriters_Click() { forms::load<frmEventNames>(); }
