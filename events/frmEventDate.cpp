#include "events/frmEventDate.h"

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/records.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "events/event_calendar.h"
#include "events/frmEvent.h"
#include "games/skinning.h"

using namespace core;

namespace {

std::string event_date_text(Date date, const char* pattern) { return trim(format_date(date, pattern)); }

// The weekdays as the list offers them, Monday first.
constexpr int weekday_order[] = {1, 2, 3, 4, 5, 6, 0};

}  // namespace

frmEventDate::frmEventDate() : Form("frmEventDate") {
  set_caption("Tarnvale : Change Date");
  set_size(5640, 3420);
  //  control              left   top  width  height
  imgback.place(0, 0, 5640, 3420);
  lbltitle.place(240, 180, 5160, 420);
  lblcurrent.place(240, 900, 1680, 300);
  txtcurrent.place(1980, 900, 3420, 300);
  lblnewdate.place(240, 1500, 1680, 300);
  cmbdate.place(1980, 1440, 3420, 360);
  cmdchange.place(240, 2580, 2460, 480);
  cmdback.place(2940, 2580, 2460, 480);

  lbltitle.set_caption("???");
  set_title_style(lbltitle);
  lblcurrent.set_caption("Current Date");
  lblnewdate.set_caption("New Date");
  for (forms::Label* label : {&lblcurrent, &lblnewdate}) {
    set_heading_style(*label);
  }
  txtcurrent.set_caption("???");
  txtcurrent.set_fore_color(light_text);
  cmbdate.set_editable(false);
  cmdchange.set_caption("Change Date");
  cmdchange.set_default(true);
  cmdback.set_caption("Back");

  cmdchange.on_click([this] { cmdchange_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmEventDate::Form_Load() {
  forms::instance<frmEvent>().set_enabled(false);
  skin_form(imgback);
  skin_buttons(*this);
  // The calendar offers the button only for a row that holds an event: with
  // none on file there is nothing to move.
  if (!fill_date_list()) {
    cmdback_Click();
    return;
  }
  show();
}

bool frmEventDate::fill_date_list() {
  if (!open_file(event_stem)) return false;
  const int16_t month = weekly ? weekly_event_month : monther;
  const bool found = find_record<EventRecord>(
      event_stem, [month](const EventRecord& e) { return event_calendar::is_player_event(e) && e.month == month; });
  if (!found) {
    close_file(event_stem);
    return false;
  }
  const Date current = event_rec.date;
  lbltitle.set_caption(trim(event_rec.name));
  txtcurrent.set_caption(weekly ? "Every " + event_date_text(current, "dddd")
                                : event_date_text(current, "dddd dd mmmm"));
  cmbdate.clear();
  if (weekly) {
    for (int k : weekday_order) {
      const WeeklyEventDate& day = weekly_event_dates[static_cast<std::size_t>(k)];
      cmbdate.set_item_data(cmbdate.add_item(std::string(day.day)), static_cast<int>(day.date));
    }
    cmbdate.set_text(event_date_text(current, "dddd"));
  } else {
    for (Date day : event_calendar::next_month_days(game_date, monther)) {
      cmbdate.set_item_data(cmbdate.add_item(event_date_text(day, "dddd dd mmmm")), static_cast<int>(day));
    }
    if (cmbdate.list_count() > 0) cmbdate.set_list_index(0);
  }
  return true;
}

// The day the player picked is stored as listed: no walk to find it again.
void frmEventDate::cmdchange_Click() {
  if (cmbdate.list_index() < 0) return;
  const Date picked = cmbdate.item_data(cmbdate.list_index());
  const Date was = event_rec.date;
  event_rec.date = picked;
  const int32_t at = event_pos;
  // A date undone goes back as the slot has it; one that stands after a
  // later failure is kept. A failure closed the open file either way.
  const bool stored = change_slot_or_put_back(data_folder, [at] { return write_record(event_stem, at); },
                                              [was] { event_rec.date = was; });
  if (raw_path(event_file).empty()) open_file(event_stem);
  if (!stored) return;
  frmEvent& calendar = forms::instance<frmEvent>();
  if (weekly) {
    calendar.lbljanuary.set_caption("Every " + event_date_text(picked, "dddd"));
    calendar.lbljanuary.set_tool_tip("");
  } else {
    forms::Label& label = calendar.month_label(monther - 1);
    label.set_caption(event_date_text(picked, "dd mmmm"));
    label.set_tool_tip(event_date_text(picked, "dddd"));
  }
  cmdback_Click();
}

void frmEventDate::cmdback_Click() {
  if (!raw_path(event_file).empty()) close_file(event_stem);
  forms::instance<frmEvent>().set_enabled(true);
  unload();
}
