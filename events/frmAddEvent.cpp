/*
 * A dialog names an event of the player and chooses its size, either adding one for the calendar
 * row's month or the weekly model, or renaming and resizing the existing one when `alter` is set.
 * Form_Load disables the calendar and, when altering, fills the controls from the event file. Done
 * runs the board's size rules (only while breakaway_done is 0), the blank check and the
 * duplicate-name check, then writes through change_slot_or_put_back. Back, and a Done that saved,
 * refresh and re-enable the calendar before unloading.
 */
#include "events/frmAddEvent.h"

#include <optional>

#include "business/fed_office.h"
#include "core/dates.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/record_codec.h"
#include "core/record_file.h"
#include "core/records.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "events/event_calendar.h"
#include "events/frmEvent.h"
#include "games/skinning.h"

using namespace core;

namespace {

// The event being altered: the player's records of the row's month, or his
// weekly one.
bool event_being_altered(const EventRecord& rec) {
  // Matches the player's records of the chosen row's month and also his weekly record, so an
  // alteration reaches both when both exist.
  return rec.fed_id == player_fed_id && (rec.month == frmAddEvent::which_month || rec.month == weekly_event_month);
}

// The last of the promotion's owners on the staff file, or "Unknown".
std::string event_owner_name(int16_t fed) {
  // "Unknown" is also the answer when the staff file cannot be opened. The caller tests for this
  // exact text.
  std::string name = "Unknown";
  if (!open_file(staff_stem)) return name;
  // The loop never breaks on a match, so the last owner in file order wins. A failed read ends the
  // scan but keeps any name already found.
  for (int32_t p = 1; p <= staff_count; ++p) {
    if (!read_record(staff_stem, p)) break;
    if (staff_rec.employer == fed && staff_rec.role == staff_role::owner) name = trim(staff_rec.name);
  }
  close_file(staff_stem);
  return name;
}

void add_event_error(const char* text) { forms::msg_box(text, forms::Buttons::ok, forms::Icon::none, "Error!"); }

}  // namespace

frmAddEvent::frmAddEvent() : Form("frmAddEvent") {
  set_caption("Tarnvale : Alter Event");
  set_size(5640, 2940);
  //  control              left   top  width  height
  imgback.place(0, 0, 5640, 2940);
  lbltitle.place(240, 180, 5160, 420);
  lblname.place(240, 900, 1080, 300);
  txtname.place(1320, 840, 4080, 360);
  lblsize.place(240, 1440, 1080, 300);
  cmbsize.place(1320, 1380, 4080, 360);
  cmddone.place(240, 2100, 2460, 480);
  cmdback.place(2940, 2100, 2460, 480);

  lbltitle.set_caption("Alter Event");
  set_title_style(lbltitle);
  lblname.set_caption("Name");
  lblname.set_tool_tip("The name of the event.");
  lblsize.set_caption("Size");
  lblsize.set_tool_tip("The size of the event. Only large promotions can do pay-per-views, for financial reasons.");
  for (forms::Label* label : {&lblname, &lblsize}) {
    set_heading_style(*label);
  }
  txtname.set_max_length(32);  // as "event.dat" keeps it
  // Only the four sizes can be chosen: a typed size would be no size at all.
  cmbsize.set_editable(false);
  for (const CodeText& t : event_types) cmbsize.add_item(std::string(t.text));
  cmddone.set_caption("Done");
  cmddone.set_tool_tip("Save this data.");
  // Enter presses Done.
  cmddone.set_default(true);
  cmdback.set_caption("Back");
  cmdback.set_tool_tip("Go back, without saving.");

  cmddone.on_click([this] { cmddone_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  // Closing from the title bar runs Back, so the calendar is re-enabled either way.
  set_way_out(cmdback);
}

void frmAddEvent::Form_Load() {
  // Reset on every load, so a new event starts as Pay-Per-View with a blank name. load_event
  // overwrites both when altering.
  cmbsize.set_text("Pay-Per-View");
  txtname.set_text("");
  skin_form(imgback);
  skin_buttons(*this);
  // The calendar stays disabled while this dialog is open. cmdback_Click re-enables it.
  forms::instance<frmEvent>().set_enabled(false);
  if (alter) load_event();
  show();
}

// Every matching record overwrites the controls, so the last one in the file is shown. A file that
// cannot be opened leaves the defaults.
void frmAddEvent::load_event() {
  if (!open_file(event_stem)) return;
  for (int32_t p = 1; p <= event_count; ++p) {
    if (!read_record(event_stem, p)) break;
    if (!event_being_altered(event_rec)) continue;
    txtname.set_text(trim(event_rec.name));
    cmbsize.set_text(event_calendar::event_type_name(event_rec.type));
  }
  close_file(event_stem);
}

void frmAddEvent::cmdback_Click() {
  frmEvent& calendar = forms::instance<frmEvent>();
  // Refreshed before it is enabled again, so the calendar shows what Done saved.
  calendar.update_screen();
  calendar.set_enabled(true);
  unload();
}

// ---- Done ---------------------------------------------------------------------------------

void frmAddEvent::cmddone_Click() {
  // A file that could not be read leaves the checks unanswered: nothing is saved.
  const int errors_before = file_errors_reported();
  // The error count taken above is compared after the checks. A read failure reported during them
  // stops the save even when every check passed.
  bool ok = true;
  if (gameinfo_rec.breakaway_done == 0 && !board_event_approval()) ok = false;
  // Runs even after a board refusal, so both messages can appear. The duplicate check below runs
  // only when both have passed.
  if (!name_is_filled()) ok = false;
  // The name is checked as the record will hold it.
  const std::string name = event_calendar::stored_event_name(txtname.text());
  if (ok && !name_is_new(name)) ok = false;
  // The dialog closes only after a successful save. A refusal or failed write leaves it open with
  // the typed values.
  if (!ok || file_errors_reported() != errors_before || !save_event(name)) return;
  cmdback_Click();
}

bool frmAddEvent::board_event_approval() {
  const int16_t type = event_calendar::event_type_number(trim(cmbsize.text()));
  // A promotion record that cannot be read gives size 0 to the rules.
  const int16_t size = fed_office::read_player_promotion() ? promo_rec.size : int16_t{0};
  std::string speaker = event_owner_name(player_fed_id);
  // The "Unknown" answer becomes "The board", and each rule's words begin with ": ", giving "The
  // board: '...'".
  if (speaker == "Unknown") speaker = "The board";
  const auto refusals = event_calendar::board_refusals(size, type);
  for (std::string_view words : refusals) {
    forms::msg_box(speaker + std::string(words), forms::Buttons::ok, forms::Icon::critical, "Rejection!");
  }
  // One box is shown per refusal, and approval means that no rule refused.
  return refusals.empty();
}

bool frmAddEvent::name_is_filled() {
  if (!trim(txtname.text()).empty()) return true;
  add_event_error("Blank names are not allowed!");
  return false;
}

bool frmAddEvent::name_is_new(const std::string& name) {
  if (!open_file(event_stem)) return false;
  bool taken = false;
  for (int32_t p = 1; p <= event_count && !taken; ++p) {
    if (!read_record(event_stem, p)) break;
    // When altering, the event's own records are skipped, so keeping its current name passes. The
    // loop stops at the first taken name.
    taken = trim(event_rec.name) == name && !(alter && event_being_altered(event_rec));
  }
  close_file(event_stem);
  if (taken) add_event_error("This event name already exists!");
  return !taken;
}

bool frmAddEvent::save_event(const std::string& name) {
  const int16_t type = event_calendar::event_type_number(trim(cmbsize.text()));
  // The calendar's button offers the monthly model only while the weekly model is shown.
  const bool weekly = forms::instance<frmEvent>().cmdchange.caption() == event_calendar::to_monthly_model;
  EventRecord added;
  // A record is built only for a new event. An alteration changes just the name and type of the
  // matched records in place.
  if (!alter) {
    added.version = fixed_text(data_version, 1);
    added.name = fixed_text(name, 32);
    added.fed_id = player_fed_id;
    added.type = type;
    if (weekly) {
      added.month = weekly_event_month;
      added.date = event_calendar::new_weekly_event_date;
    } else {
      // The calendar's rows are the twelve months: no other month is held.
      const std::optional<Date> date = event_calendar::new_event_date(game_date, which_month);
      if (!date) return false;
      added.month = which_month;
      added.date = *date;
    }
  }
  // The whole write runs as the callback given to change_slot_or_put_back for data_folder. The
  // lambda answers false when the file cannot be opened or a write fails.
  return change_slot_or_put_back(data_folder, [&] {
    if (!open_file(event_stem)) return false;
    bool written = true;
    if (alter) {
      // Every matching record is rewritten, and the first write that fails stops the loop.
      for (int32_t p = 1; p <= event_count && written; ++p) {
        if (!read_record(event_stem, p)) break;
        if (!event_being_altered(event_rec)) continue;
        event_rec.name = fixed_text(name, 32);
        event_rec.type = type;
        written = write_record(event_stem, p);
      }
    } else {
      // append_record writes the shared event_rec buffer, so the new record is copied into it
      // first.
      event_rec = added;
      written = append_record(event_stem);
    }
    // The file is closed after a failed write as well.
    close_file(event_stem);
    return written;
  }, {});
}
