/*
 * Builds and runs the staff market's criteria window: three sliders (minimum talent, maximum
 * talent and wage cap), a box for staff of other promotions, and a role list. The staff_sliders
 * table holds member pointers that tie each slider's label, bar, number label and StaffCriteria
 * field together. Construction, display and storing therefore all loop over the same three rows.
 * Form_Load disables the frmOtherStaff market and shows its current criteria. Back copies the
 * controls into the market, re-enables it, runs its search and unloads; Reset only shows default
 * criteria.
 */
#include "market/frmStaffCriteria.h"

#include <array>
#include <cstdint>
#include <string>

#include "games/skinning.h"
#include "market/frmOtherStaff.h"
#include "roster/contract_offer.h"

using market::StaffCriteria;

namespace frmStaffCriteria_screen {

// One slider row, as member pointers into the form and into StaffCriteria. The three Change
// handlers index staff_sliders as 0, 1 and 2, so the table's order must match them.
struct StaffSlider {
  forms::Label frmStaffCriteria::*label;
  forms::HScrollBar frmStaffCriteria::*bar;
  forms::Label frmStaffCriteria::*number;
  // The field that show_criteria reads into the bar and that cmdback_Click writes back from it.
  int16_t StaffCriteria::*criterion;
  const char* caption;
};

// The sliders in the order they are shown; each runs from 0 to 100.
constexpr std::array<StaffSlider, 3> staff_sliders{{
    {&frmStaffCriteria::lbltalent, &frmStaffCriteria::hstalent, &frmStaffCriteria::txttalent,
     &StaffCriteria::min_talent, "Minimum Talent"},
    {&frmStaffCriteria::lblmaxtalent, &frmStaffCriteria::hsmaxtalent, &frmStaffCriteria::txtmaxtalent,
     &StaffCriteria::max_talent, "Maximum Talent"},
    {&frmStaffCriteria::lblwage, &frmStaffCriteria::hswage, &frmStaffCriteria::txtwage, &StaffCriteria::max_wage,
     "Wage Cap"},
}};

// A slider's value as its label shows it: talent as plain number text, the
// wage cap as an amount ("$0", "$50,000").
std::string staff_slider_text(const StaffSlider& s, int value) {
  // The wage slider is recognised by comparing criterion pointers, so any other slider shows plain
  // number text.
  return s.criterion == &StaffCriteria::max_wage ? contract_offer::wage_amount_text(value, false)
                                                 : contract_offer::number_text(value);
}

}  // namespace frmStaffCriteria_screen

using namespace frmStaffCriteria_screen;

frmStaffCriteria::frmStaffCriteria() : Form("frmStaffCriteria") {
  constexpr int form_width = 7200;
  // Top of row n: 780 + 480n. row(0) is 780 and row(5) is 3180. row(6) is 3660, so the form is
  // 3960 high.
  const auto row = [](int n) { return 780 + n * 480; };
  const int form_height = row(6) + 300;
  set_caption("Tarnvale : Criteria");
  set_size(form_width, form_height);
  //  control              left   top  width  height
  imgback.place(0, 0, form_width, form_height);
  lbltitle.place(240, 180, form_width - 480, 420);
  // n counts slider rows 0 to 2, leaving rows 3 to 5 for the box, the role list and the two
  // buttons.
  int n = 0;
  for (const StaffSlider& s : staff_sliders) {
    (this->*s.label).place(240, row(n), 2160, 300);
    (this->*s.bar).place(2460, row(n), 2880, 270);
    (this->*s.number).place(5460, row(n), 1500, 300);
    ++n;
  }
  chkcon.place(240, row(3), form_width - 480, 360);
  lblpositions.place(240, row(4) + 30, 2160, 300);
  cmbpositions.place(2460, row(4), 2880, 330);
  // Reset and Back share row 5 and are each 3240 wide. Back starts at 3720 = 240 + 3240 + 240, so
  // each side has the same margin.
  cmdreset.place(240, row(5) + 60, 3240, 480);
  cmdback.place(3720, row(5) + 60, 3240, 480);

  lbltitle.set_caption("Search Criteria");
  set_title_style(lbltitle);
  for (const StaffSlider& s : staff_sliders) {
    forms::Label& label = this->*s.label;
    label.set_caption(s.caption);
    set_heading_style(label);
    (this->*s.number).set_fore_color(light_text);
    forms::HScrollBar& bar = this->*s.bar;
    // The range 0 to 100 holds every default in StaffCriteria and fits the int16_t fields the
    // values are stored into.
    bar.set_min(0);
    bar.set_max(100);
    bar.set_small_change(1);
    bar.set_large_change(1);
  }
  chkcon.set_caption("Include staff who work for other promotions?");
  chkcon.set_fore_color(light_text);
  lblpositions.set_caption("Positions");
  set_heading_style(lblpositions);
  cmbpositions.set_editable(false);
  // The combo lists the items in table order. Their text is the only link back to a role, matched
  // by string in cmdback_Click.
  for (const market::StaffPositionItem& item : market::staff_position_items) cmbpositions.add_item(item.text);
  cmdreset.set_caption("Reset Criteria");
  cmdreset.set_tool_tip("Reset all criteria values to their original state.");
  cmdback.set_caption("Back");

  // Each Change handler rewrites only its own number label; nothing is stored until Back.
  hstalent.on_change([this] { hstalent_Change(); });
  hsmaxtalent.on_change([this] { hsmaxtalent_Change(); });
  hswage.on_change([this] { hswage_Change(); });
  cmdreset.on_click([this] { cmdreset_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmStaffCriteria::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  // The market stays disabled while this window is open and is re-enabled in cmdback_Click.
  frmOtherStaff& market = forms::instance<frmOtherStaff>();
  market.set_enabled(false);
  // The market is passed as its StaffCriteria, so the window opens on whatever criteria the market
  // last searched with.
  show_criteria(market);
  show();
}

void frmStaffCriteria::show_criteria(const StaffCriteria& values) {
  for (const StaffSlider& s : staff_sliders) {
    forms::HScrollBar& bar = this->*s.bar;
    // The number label is built from bar.value() after set_value, so it shows what the bar holds.
    bar.set_value(values.*s.criterion);
    (this->*s.number).set_caption(staff_slider_text(s, bar.value()));
  }
  // Only -1 ticks the box; 0 and any other value leave it clear.
  chkcon.set_value(values.under_con == -1 ? 1 : 0);
  // When no item has the role in req_position, the combo keeps the text it already shows.
  for (const market::StaffPositionItem& item : market::staff_position_items) {
    if (item.role == values.req_position) cmbpositions.set_text(item.text);
  }
}

// Uses staff_sliders[0] to match hstalent's row.
void frmStaffCriteria::hstalent_Change() {
  txttalent.set_caption(staff_slider_text(staff_sliders[0], hstalent.value()));
}
void frmStaffCriteria::hsmaxtalent_Change() {
  txtmaxtalent.set_caption(staff_slider_text(staff_sliders[1], hsmaxtalent.value()));
}
void frmStaffCriteria::hswage_Change() { txtwage.set_caption(staff_slider_text(staff_sliders[2], hswage.value())); }

// Shows the defaults: 0 and 100 for talent, 100 for wage, the box clear and "Everyone". The
// market's criteria are untouched until Back.
void frmStaffCriteria::cmdreset_Click() { show_criteria(StaffCriteria{}); }

void frmStaffCriteria::cmdback_Click() {
  frmOtherStaff& market = forms::instance<frmOtherStaff>();
  market.set_enabled(true);
  // The bar's 0 to 100 range fits int16_t, so the cast keeps the value.
  for (const StaffSlider& s : staff_sliders) market.*s.criterion = static_cast<int16_t>((this->*s.bar).value());
  // A ticked box is stored as -1; staff_listed only tests under_con against 0.
  market.under_con = chkcon.value() == 1 ? -1 : 0;
  const std::string chosen = cmbpositions.text();
  for (const market::StaffPositionItem& item : market::staff_position_items) {
    // The combo is not editable, so its text is normally one of the items. If none matches,
    // req_position keeps its previous value.
    if (chosen == item.text) market.req_position = item.role;
  }
  // The search runs with the new criteria and the market already enabled, before this window
  // unloads.
  market.cmdsearch_Click();
  unload();
}
