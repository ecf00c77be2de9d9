/*
 * Shows the calendar described in its header. Form_Load disables the office and fills the twelve
 * rows from "event.dat", using the id in promo_rec, which the office holds on the selected rival.
 * Each month label first shows the month's name; an event of that promotion replaces it with the
 * event's date and fills the name and size cells, while a weekly event takes row 0 and hides the
 * other eleven rows.
 */
#include "rivals/frmOtherEvent.h"

#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"
#include "rivals/frmOtherFed.h"
#include "rivals/rival_dialogs.h"

using namespace core;

namespace {

constexpr int oe_row_step = 330;
// Row 0 sits at 1260 and row 11 at 1260 + 11*330 = 4890, above the Back button at 5400.
constexpr int oe_row(int n) { return 1260 + n * oe_row_step; }

}  // namespace

frmOtherEvent::frmOtherEvent() : Form("frmOtherEvent") {
  set_caption("Tarnvale : Rival Events");
  set_size(8640, 6240);
  //  control              left   top  width  height
  imgback.place(0, 0, 8640, 6240);
  lbltitle.place(240, 180, 8160, 480);
  lblmonth.place(240, 840, 2160, 300);
  lbleventname.place(2520, 840, 4080, 300);
  lbleventsize.place(6720, 840, 1680, 300);
  for (int r = 0; r < 12; ++r) {
    month_label(r).place(240, oe_row(r), 2160, 300);
    event_name[r].place(2520, oe_row(r), 4080, 300);
    event_size[r].place(6720, oe_row(r), 1680, 300);
  }
  cmdback.place(3120, 5400, 2400, 480);

  lbltitle.set_caption("Events");
  set_title_style(lbltitle, 16);
  lblmonth.set_caption("Date");
  lblmonth.set_tool_tip("The month of the event.");
  lbleventname.set_caption("Event Name");
  lbleventname.set_tool_tip("The name of the event.");
  lbleventsize.set_caption("Event Size");
  lbleventsize.set_tool_tip(
      "The size of the event (only larger promotions can handle the financial burden of PPV's)");
  for (forms::Label* heading : {&lblmonth, &lbleventname, &lbleventsize}) {
    set_heading_style(*heading);
  }
  const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                          "July",    "August",   "September", "October", "November", "December"};
  for (int r = 0; r < 12; ++r) {
    month_label(r).set_caption(months[r]);
    month_label(r).set_fore_color(gold_text);
    event_name[r].set_fore_color(light_text);
    event_size[r].set_fore_color(light_text);
  }
  cmdback.set_caption("Back");

  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

forms::Label& frmOtherEvent::month_label(int row) {
  forms::Label* labels[] = {&lbljanuary, &lblfeb, &lblmarch, &lblapril, &lblmay, &lbljune,
                            &lbljuly,    &lblaug, &lblsep,   &lbloct,   &lblnov, &lbldec};
  // No range check: callers pass 0 to 11, as the loops here do.
  return *labels[row];
}

void frmOtherEvent::Form_Load() {
  skin_form(imgback);
  rival_dialogs::disable_office();
  update_screen();
  show();
}

void frmOtherEvent::update_screen() {
  const int16_t fed_id = promo_rec.id;
  lbltitle.set_caption(trim(promo_rec.initials) + " Events");
  skin_buttons(*this);
  // Without the event file the rows keep their month names and empty cells.
  if (!open_file(event_stem)) return;
  for (int32_t p = 1; p <= event_count; ++p) {
    // Stops at the first record that cannot be read.
    if (!read_record(event_stem, p)) break;
    const EventRecord& event = event_rec;
    if (event.fed_id != fed_id) continue;
    // Months 1 to 12 fill row month-1; a later event of the same promotion and month overwrites an
    // earlier one.
    if (event.month >= 1 && event.month <= 12) {
      const int r = event.month - 1;
      event_name[r].set_caption(trim(event.name));
      event_size[r].set_caption(event_size_text(event.type));
      month_label(r).set_caption(format_date(event.date, "dd mmmm"));
    } else if (event.month == weekly_event_month) {
      lbljanuary.set_caption("Every " + format_date(event.date, "dddd"));
      event_name[0].set_caption(trim(event.name));
      event_size[0].set_caption(event_size_text(event.type));
      for (int r = 1; r < 12; ++r) {
        month_label(r).set_visible(false);
        event_name[r].set_visible(false);
        event_size[r].set_visible(false);
      }
    }
  }
  close_file(event_stem);
}

std::string frmOtherEvent::event_size_text(int16_t type) {
  switch (type) {
    case 1: return "PPV";
    case 2: return "Large";
    case 3: return "Medium";
    case 4: return "Small";
    default: return "";
  }
}

void frmOtherEvent::cmdback_Click() { rival_dialogs::back_to_office(*this); }
