/*
 * Lists every network on file by name and shows details for the one highlighted: the audience and
 * the maximum risk in each of its four time slots, and its production values. The constructor lays
 * out four identical columns from one table. Form_Load opens network.dat, fills the sorted list
 * and selects its first entry. Each click looks the highlighted name up again in the file and
 * fills the labels from net_rec, and Back closes the file and returns to the office.
 */
#include "business/frmViewNetworks.h"

#include <array>
#include <cstddef>

#include "business/tv_dialogs.h"
#include "business/tv_listings.h"
#include "core/globals.h"
#include "core/mail.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;

namespace {

// The four slot columns right of the list, in the order E, P, L, G.
constexpr int vn_slot_left = 3600;
constexpr int vn_slot_width = 1440;
// Column i starts i widths right of the first, so the four columns begin at 3600, 5040, 6480 and
// 7920.
constexpr int vn_slot_column(int i) { return vn_slot_left + i * vn_slot_width; }
constexpr int vn_head_top = 1500;
constexpr int vn_audience_top = 1920;
constexpr int vn_risk_top = 2640;
constexpr int vn_value_step = 300;

}  // namespace

frmViewNetworks::frmViewNetworks() : Form("frmViewNetworks") {
  set_caption("Tarnvale : View Networks");
  set_size(9600, 5040);
  //  control              left   top  width  height
  imgback.place(0, 0, 9600, 5040);
  lbltitle.place(240, 180, 9120, 480);
  lstnet.place(240, 840, 3120, 3840);
  // The network name spans all four columns.
  txtname.place(vn_slot_left, 840, 4 * vn_slot_width, 420);
  struct SlotColumn {
    forms::Label* head;
    forms::Label* audience_head;
    forms::Label* audience;
    forms::Label* risk_head;
    forms::Label* risk;
    const char* caption;
  };
  // Each row binds one slot's labels in E, P, L, G order, the same order in which show_network
  // reads audience[i] and max_risk[i].
  const std::array<SlotColumn, 4> columns{{
      {&lble, &lbleaud, &txteaud, &lblerisk, &txterisk, "Early Evening"},
      {&lblp, &lblpaud, &txtpaud, &lblprisk, &txtprisk, "Prime Time"},
      {&lbll, &lbllaud, &txtlaud, &lbllrisk, &txtlrisk, "Late Evening"},
      {&lblg, &lblgaud, &txtgaud, &lblgrisk, &txtgrisk, "Graveyard"},
  }};
  for (int i = 0; i < 4; ++i) {
    const SlotColumn& c = columns[static_cast<std::size_t>(i)];
    c.head->place(vn_slot_column(i), vn_head_top, vn_slot_width, 300);
    c.audience_head->place(vn_slot_column(i), vn_audience_top, vn_slot_width, 300);
    // Each value sits one step (300) below its heading and is 330 tall to fit its larger bold
    // font.
    c.audience->place(vn_slot_column(i), vn_audience_top + vn_value_step, vn_slot_width, 330);
    c.risk_head->place(vn_slot_column(i), vn_risk_top, vn_slot_width, 300);
    c.risk->place(vn_slot_column(i), vn_risk_top + vn_value_step, vn_slot_width, 330);

    c.head->set_caption(c.caption);
    c.head->set_tool_tip("The highest rating it is possible to achieve with this network.");
    set_heading_style(*c.head);
    c.audience_head->set_caption("Audience");
    c.risk_head->set_caption("Risk");
    for (forms::Label* label : {c.head, c.audience_head, c.audience, c.risk_head, c.risk}) {
      label->set_alignment(forms::Align::center);
    }
    for (forms::Label* value : {c.audience, c.risk}) {
      value->set_font_size(11);
      value->set_font_bold(true);
    }
    for (forms::Label* label : {c.audience_head, c.audience, c.risk_head, c.risk}) label->set_fore_color(light_text);
  }
  // The production heading spans the first two columns, and its value sits in the third.
  lblprod.place(vn_slot_left, 3480, 2 * vn_slot_width, 300);
  txtprod.place(vn_slot_column(2), 3450, vn_slot_width, 330);
  cmdback.place(6960, 4200, 2400, 480);

  lbltitle.set_caption("View Networks");
  lbltitle.set_font_size(16);
  set_heading_style(lbltitle);
  // A sorted list no longer follows the file's order, which is why a click searches by name rather
  // than by index.
  lstnet.set_sorted(true);
  lstnet.set_tool_tip("A list of networks.");
  txtname.set_tool_tip("The network name.");
  txtname.set_font_size(13);
  txtname.set_font_bold(true);
  txtname.set_fore_color(light_text);
  lblprod.set_caption("Production Values");
  set_heading_style(lblprod);
  txtprod.set_alignment(forms::Align::center);
  txtprod.set_font_size(11);
  txtprod.set_font_bold(true);
  txtprod.set_fore_color(light_text);
  cmdback.set_caption("Back");

  lstnet.on_click([this] { lstnet_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmViewNetworks::Form_Load() {
  tv_listings::open_over_office(*this, imgback);
  // The file stays open until cmdback_Click closes it; the result of the open is not checked here.
  open_file(net_stem);
  list_networks();
  show();
}

void frmViewNetworks::cmdback_Click() {
  close_file(net_stem);
  tv_dialogs::back_to_office(*this);
}

void frmViewNetworks::lstnet_Click() { show_network(find_network()); }

// ---- Private routines ------------------------------------------------------------

void frmViewNetworks::list_networks() {
  lstnet.clear();
  // net_pos is advanced as the loop counter, and a failed read stops the listing early with the
  // networks read so far.
  for (net_pos = 1; net_pos <= net_count; ++net_pos) {
    if (!read_record(net_stem, net_pos)) break;
    lstnet.add_item(trim(net_rec.name));
  }
  // The alphabetically first network, when there is one.
  if (lstnet.list_count() > 0) lstnet.set_list_index(0);
  // Called even with an empty list, so the details fall back to their blank state.
  lstnet_Click();
}

// The first network bearing the highlighted name, into net_rec.
bool frmViewNetworks::find_network() {
  const std::string wanted = lstnet.text();
  // With nothing highlighted there is no name to search for, and show_network gets false.
  if (wanted.empty()) return false;
  // Names on file are trimmed before they are compared with the list text.
  return find_record<NetworkRecord>(net_stem, [&](const NetworkRecord& n) { return trim(n.name) == wanted; });
}

void frmViewNetworks::show_network(bool found) {
  forms::Label* const audiences[] = {&txteaud, &txtpaud, &txtlaud, &txtgaud};
  forms::Label* const risks[] = {&txterisk, &txtprisk, &txtlrisk, &txtgrisk};
  // Every value is reset to "-" so nothing from an earlier selection lingers.
  if (!found) {
    txtname.set_caption("No Networks Available");
    for (int i = 0; i < 4; ++i) {
      audiences[i]->set_caption("-");
      risks[i]->set_caption("-");
    }
    txtprod.set_caption("-");
    return;
  }
  txtname.set_caption(trim(net_rec.name));
  for (std::size_t i = 0; i < 4; ++i) {
    // Index 0 to 3 runs E, P, L, G, matching the column labels set in the constructor.
    audiences[i]->set_caption(rating_text(net_rec.audience[i]));
    risks[i]->set_caption(tv_listings::percent_text(net_rec.max_risk[i]));
  }
  txtprod.set_caption(tv_listings::percent_text(net_rec.production));
}
