/*
 * Lays out and drives the network editor. The shared record frame handles the list, navigation,
 * the name and storage, and the frame is handed this form's show_fields, show_empty, take_fields,
 * check_record and new_record. Nine scroll bars hold the production value and each slot's audience
 * and risk. Each bar's change handler rewrites its value label, and show_fields calls all nine
 * handlers after setting the bars. A new record gets its id from new_network_id, which searches
 * the network file for the smallest free one.
 */
#include "editor/frmEditNetwork.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/mail.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;
using record_editor::number_text;

namespace frmEditNetwork_screen {

constexpr int form_width = 10800;
constexpr int form_height = 7200;
constexpr int button_top = 6480;

// The four time slots, two to a row, each a heading over its audience and
// risk bars.
constexpr int slot_left(int slot) { return 3240 + (slot % 2) * 3660; }
constexpr int slot_top(int slot) { return 1920 + (slot / 2) * 1980; }
// Each value label starts 120 past its bar. For slot 1 that is 6900 + 2520 + 120 = 9540, so a
// 900-wide label ends at 10440, inside the 10800 form.
constexpr int bar_width = 2520;

// The small and large changes are both 1, so a click on the track moves one step, the same as an
// arrow.
void set_range(forms::HScrollBar& bar, int max) {
  bar.set_min(0);
  bar.set_max(max);
  bar.set_small_change(1);
  bar.set_large_change(1);
}

// A bar at 45, for example, gives "45%".
std::string percent_text(const forms::HScrollBar& bar) { return number_text(bar.value()) + "%"; }
// The narrowing to int16_t cannot overflow for these bars, whose largest maximum is 800.
std::string audience_text(const forms::HScrollBar& bar) { return rating_text(static_cast<int16_t>(bar.value())); }

}  // namespace frmEditNetwork_screen

frmEditNetwork::frmEditNetwork() : Form("frmEditNetwork") {
  using namespace frmEditNetwork_screen;
  set_caption("Tarnvale : Edit Networks");
  set_size(form_width, form_height);
  //  control                  left   top  width  height
  imgback.place(0, 0, form_width, form_height);
  lstnetwork.place(360, 360, 2640, 5400);
  lblrecnum.place(360, 5820, 2640, 300);
  lblname.place(3240, 360, 3000, 270);
  txtname.place(3240, 660, 3480, 330);
  lbluid.place(6960, 690, 1200, 270);
  lblprod.place(3240, 1140, 3000, 270);
  hsprod.place(3240, 1440, 5760, 270);
  txtprod.place(9240, 1440, 1200, 270);
  // References, so the array below binds the form's own controls and the loop places and styles
  // those very controls.
  struct SlotControls {
    forms::Label& heading;
    forms::Label& audience_head;
    forms::HScrollBar& audience;
    forms::Label& audience_value;
    forms::Label& risk_head;
    forms::HScrollBar& risk;
    forms::Label& risk_value;
  };
  // The row order is the slot index. Early, prime, late and graveyard are 0 to 3, the same indexes
  // show_fields and take_fields use into audience and max_risk.
  const std::array<SlotControls, 4> slots = {{
      {lblearly, lbleaud, hseaud, txteaud, lblerisk, hserisk, txterisk},
      {lblprime, lblpaud, hspaud, txtpaud, lblprisk, hsprisk, txtprisk},
      {lbllate, lbllaud, hslaud, txtlaud, lbllrisk, hslrisk, txtlrisk},
      {lblgrave, lblgaud, hsgaud, txtgaud, lblgrisk, hsgrisk, txtgrisk},
  }};
  for (int slot = 0; slot < 4; ++slot) {
    const SlotControls& c = slots[static_cast<std::size_t>(slot)];
    const int left = slot_left(slot);
    const int top = slot_top(slot);
    c.heading.place(left, top, 3540, 300);
    c.audience_head.place(left, top + 360, 2280, 270);
    c.audience.place(left, top + 630, bar_width, 270);
    c.audience_value.place(left + bar_width + 120, top + 630, 900, 270);
    c.risk_head.place(left, top + 1020, 2280, 270);
    // The last slot's risk bar runs from 3900 + 1290 = 5190 to 5460, above chkgeneric at 5880.
    c.risk.place(left, top + 1290, bar_width, 270);
    c.risk_value.place(left + bar_width + 120, top + 1290, 900, 270);
    c.heading.set_fore_color(gold_text);
    record_editor::field_label(c.audience_head, "Potential Audience");
    record_editor::field_label(c.risk_head, "Maximum Risk");
    c.audience_value.set_fore_color(light_text);
    c.risk_value.set_fore_color(light_text);
    // Audience bars run from 0 to 800, and risk bars, like production, from 0 to 100.
    set_range(c.audience, 800);
    set_range(c.risk, 100);
  }
  chkgeneric.place(3240, 5880, 3000, 300);
  frame.place_buttons(360, button_top, 1320, 420, 1440);

  lstnetwork.set_tool_tip("A list of networks currently in the database. Click to view.");
  lblrecnum.set_tool_tip("The record number.");
  lblrecnum.set_fore_color(light_text);
  record_editor::field_label(lblname, "Network Name", "The network name.");
  lbluid.set_fore_color(light_text);
  record_editor::field_label(lblprod, "Production Values", "The minimum production values required for this network.");
  set_range(hsprod, 100);
  txtprod.set_fore_color(light_text);
  lblearly.set_caption("Early Evening Slot [6:00pm - 8:00pm]");
  lblprime.set_caption("Prime Time Slot [8:00pm - 10:00pm]");
  lbllate.set_caption("Late Night Slot [10:00pm - 12:00am]");
  lblgrave.set_caption("Graveyard Slot [12:00am - 2:00am]");
  chkgeneric.set_caption("Generic");
  chkgeneric.set_tool_tip(
      "A generic network is a non-specific one, such as a local station, and so can have more than one show on the "
      "same night.");
  chkgeneric.set_fore_color(light_text);

  hsprod.on_change([this] { hsprod_Change(); });
  hseaud.on_change([this] { hseaud_Change(); });
  hserisk.on_change([this] { hserisk_Change(); });
  hspaud.on_change([this] { hspaud_Change(); });
  hsprisk.on_change([this] { hsprisk_Change(); });
  hslaud.on_change([this] { hslaud_Change(); });
  hslrisk.on_change([this] { hslrisk_Change(); });
  hsgaud.on_change([this] { hsgaud_Change(); });
  hsgrisk.on_change([this] { hsgrisk_Change(); });
}

void frmEditNetwork::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  frame.load();
}

void frmEditNetwork::hsprod_Change() { txtprod.set_caption(frmEditNetwork_screen::percent_text(hsprod)); }
void frmEditNetwork::hseaud_Change() { txteaud.set_caption(frmEditNetwork_screen::audience_text(hseaud)); }
void frmEditNetwork::hserisk_Change() { txterisk.set_caption(frmEditNetwork_screen::percent_text(hserisk)); }
void frmEditNetwork::hspaud_Change() { txtpaud.set_caption(frmEditNetwork_screen::audience_text(hspaud)); }
void frmEditNetwork::hsprisk_Change() { txtprisk.set_caption(frmEditNetwork_screen::percent_text(hsprisk)); }
void frmEditNetwork::hslaud_Change() { txtlaud.set_caption(frmEditNetwork_screen::audience_text(hslaud)); }
void frmEditNetwork::hslrisk_Change() { txtlrisk.set_caption(frmEditNetwork_screen::percent_text(hslrisk)); }
void frmEditNetwork::hsgaud_Change() { txtgaud.set_caption(frmEditNetwork_screen::audience_text(hsgaud)); }
void frmEditNetwork::hsgrisk_Change() { txtgrisk.set_caption(frmEditNetwork_screen::percent_text(hsgrisk)); }

// ---- The record ------------------------------------------------------------------

// A value outside its bar's range shows at the nearest end, and the next
// store writes that; the labels show what the bars hold.
void frmEditNetwork::show_fields(const NetworkRecord& rec) {
  hsprod.set_value(rec.production);
  hseaud.set_value(rec.audience[0]);
  hserisk.set_value(rec.max_risk[0]);
  hspaud.set_value(rec.audience[1]);
  hsprisk.set_value(rec.max_risk[1]);
  hslaud.set_value(rec.audience[2]);
  hslrisk.set_value(rec.max_risk[2]);
  hsgaud.set_value(rec.audience[3]);
  hsgrisk.set_value(rec.max_risk[3]);
  // Every label is rewritten from its bar once all bars are set, whatever the bars report by
  // themselves.
  hsprod_Change();
  hseaud_Change();
  hserisk_Change();
  hspaud_Change();
  hsprisk_Change();
  hslaud_Change();
  hslrisk_Change();
  hsgaud_Change();
  hsgrisk_Change();
  // The id is only displayed; take_fields never writes it, so it keeps the value new_record gave
  // it.
  lbluid.set_caption(number_text(rec.id));
  // Only flag_true shows checked. Any other stored value shows unchecked and is written back as 0
  // by take_fields.
  chkgeneric.set_value(rec.generic == flag_true ? 1 : 0);
}

// The bars and labels are set directly here; no change handler is called.
void frmEditNetwork::show_empty() {
  for (forms::HScrollBar* bar : {&hsprod, &hseaud, &hserisk, &hspaud, &hsprisk, &hslaud, &hslrisk, &hsgaud, &hsgrisk})
    bar->set_value(0);
  chkgeneric.set_value(0);
  for (forms::Label* value : {&txtprod, &txterisk, &txtprisk, &txtlrisk, &txtgrisk}) value->set_caption("0%");
  for (forms::Label* value : {&txteaud, &txtpaud, &txtlaud, &txtgaud}) value->set_caption("0");
  lbluid.set_caption("-");
}

// Neither the name nor the id is written here.
void frmEditNetwork::take_fields(NetworkRecord& rec) {
  rec.audience = {static_cast<int16_t>(hseaud.value()), static_cast<int16_t>(hspaud.value()),
                  static_cast<int16_t>(hslaud.value()), static_cast<int16_t>(hsgaud.value())};
  rec.max_risk = {static_cast<int16_t>(hserisk.value()), static_cast<int16_t>(hsprisk.value()),
                  static_cast<int16_t>(hslrisk.value()), static_cast<int16_t>(hsgrisk.value())};
  rec.production = static_cast<int16_t>(hsprod.value());
  rec.generic = chkgeneric.value() == 1 ? flag_true : 0;
}

bool frmEditNetwork::check_record() {
  // One message is for a duplicate name and one for a blank name; the frame decides which applies.
  return frame.name_check("Network name already exists!", "Blank names are not allowed!");
}

NetworkRecord frmEditNetwork::new_record() {
  // This sets new_unique_id before the record is built; the fresh record's id is then overwritten
  // with it.
  new_network_id();
  NetworkRecord rec = NetworkRecord::new_record();
  rec.id = new_unique_id;
  return rec;
}

// The smallest network id from 1 up that no network of the file holds.
void frmEditNetwork::new_network_id() {
  for (int16_t candidate = 1; candidate < INT16_MAX; ++candidate) {
    // A result of 0 means no record holds the candidate. With ids 1, 2 and 4 in use, for example,
    // the search stops at 3.
    if (first_record_with_id(net_stem, candidate) == 0) {
      new_unique_id = candidate;
      return;
    }
  }
}
