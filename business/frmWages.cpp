/*
 * Builds the wage bill of the player's promotion into two sorted lists and a total. fill_wages
 * scans the worker file, skipping workers at home and those not working for the player. It then
 * scans the staff file, skipping other employers and the owner, and adds every listed wage, in
 * thousands, to one running total. The finance report is disabled while the screen is up and
 * enabled again on Back.
 */
#include "business/frmWages.h"

#include "business/finance_office.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;

namespace frmWages_screen {

// Card positions: a development deal, and the non-wrestlers above managers.
constexpr int16_t development_deal = 7;
constexpr int16_t manager_position = 50;

}  // namespace frmWages_screen

frmWages::frmWages() : Form("frmWages") {
  set_caption("Tarnvale : Wages");
  set_size(14160, 6960);
  //  control          left   top  width  height
  imgback.place(0, 0, 14160, 6960);
  lbltitle.place(240, 180, 13680, 480);
  lblwres.place(240, 840, 6720, 300);
  lstwages.place(240, 1200, 6720, 4320);
  lblstaff.place(7200, 840, 6720, 300);
  lststaff.place(7200, 1200, 6720, 4320);
  lbltotal.place(240, 5760, 2640, 300);
  txttotal.place(2940, 5760, 2400, 300);
  cmdback.place(11520, 5700, 2400, 480);

  lbltitle.set_caption("Company Wages");
  set_title_style(lbltitle, 16);
  lblwres.set_caption("Workers");
  lblstaff.set_caption("Staff");
  lbltotal.set_caption("Total Monthly Wages");
  for (forms::Label* label : {&lblwres, &lblstaff, &lbltotal}) {
    set_heading_style(*label);
  }
  txttotal.set_caption("???");
  txttotal.set_font_bold(true);
  txttotal.set_fore_color(light_text);
  lstwages.set_sorted(true);
  lststaff.set_sorted(true);
  cmdback.set_caption("Back");

  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmWages::Form_Load() {
  finance_office::set_report_enabled(false);
  skin_form(imgback);
  skin_buttons(*this);
  fill_wages();
  show();
}

std::string frmWages::worker_entry(const WrestlerRecord& worker, int16_t position) {
  using namespace frmWages_screen;
  // Per appearance needs an "Opn" contract and a position other than the development deal and no
  // higher than 50. For example, an "Opn" worker at position 12 reads per appearance, while one at
  // 51 reads per month.
  const bool per_appearance =
      worker.contract == "Opn" && position != development_deal && position <= manager_position;
  return trim(worker.name) + " ($" + std::to_string(worker.wage) +
         (per_appearance ? ",000 per appearance)" : ",000 per month)");
}

std::string frmWages::staff_entry(const StaffRecord& member) {
  // A wage of 0 or less gets no ",000": a wage of 5 reads "($5,000)", and 0 reads "($0)".
  return trim(member.name) + " ($" + std::to_string(member.wage) + (member.wage > 0 ? ",000)" : ")");
}

std::string frmWages::total_text(int64_t thousands) {
  // Three zeros are appended to a positive total: 125 becomes "$125000", while 0 stays "$0".
  return "$" + std::to_string(thousands) + (thousands >= 1 ? "000" : "");
}

// A wage paid per appearance counts as if it were paid once a month.
void frmWages::fill_wages() {
  lstwages.clear();
  lststaff.clear();
  int64_t total = 0;
  if (open_file(wres_stem)) {
    for (int32_t p = 1; p <= wres_count; ++p) {
      if (!read_record(wres_stem, p)) break;
      // A skipped worker is left out of both the list and the total.
      if (wres_rec.status == "Hom" || !works_for_player()) continue;
      total += wres_rec.wage;
      lstwages.add_item(worker_entry(wres_rec, slot_position(player_fed_id)));
    }
    close_file(wres_stem);
  }
  if (open_file(staff_stem)) {
    for (int32_t p = 1; p <= staff_count; ++p) {
      if (!read_record(staff_stem, p)) break;
      if (staff_rec.employer != player_fed_id || staff_rec.role == staff_role::owner) continue;
      total += staff_rec.wage;
      lststaff.add_item(staff_entry(staff_rec));
    }
    close_file(staff_stem);
  }
  // A file that fails to open adds nothing, and the total is still shown.
  txttotal.set_caption(total_text(total));
}

void frmWages::cmdback_Click() {
  // Enables again the finance report that Form_Load disabled.
  finance_office::set_report_enabled(true);
  unload();
}
