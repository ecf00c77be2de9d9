/*
 * Lists the player's workers who may appear and shows the main numbers of the one selected.
 * Loading disables the booking card given by opened_from and opens the worker file, which stays
 * open until Back closes it, because every click searches it again by name. The shared wres_rec
 * and wres_pos carry each worker read, first while the list is filled and then for the one shown.
 * Back closes the file, re-enables the booking card and unloads.
 */
#include "roster/frmQuickStat.h"

#include <cstdint>
#include <string>

#include "core/gimmicks.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"
#include "roster/roster_panel.h"
#include "roster/side_screen_openers.h"

using namespace core;

frmQuickStat::frmQuickStat() : Form("frmQuickStat") {
  set_caption("Tarnvale : Quick Stats");
  set_size(12120, 6000);
  //  control              left   top  width  height
  imgback.place(0, 0, 12120, 6000);
  lbltitle.place(240, 180, 11640, 420);
  lstwrestlers.place(240, 780, 4800, 4320);
  lblname.place(5280, 780, 6600, 360);
  lblstats.place(5280, 1170, 6600, 300);
  // Each row pairs a heading with its value label and caption so one loop can place and style
  // them.
  struct Row {
    forms::Label* label;
    forms::Label* value;
    const char* caption;
  };
  const Row rows[] = {{&lblbrawl, &txtbrawl, "Brawl"},        {&lbltech, &txttech, "Technical"},
                      {&lblspeed, &txtspeed, "Speed"},        {&lblcharisma, &txtcharisma, "Charisma"},
                      {&lblover, &txtover, "Over"},           {&lblmorale, &txtmorale, "Morale"},
                      {&lblcondition, &txtcondition, "Condition"}, {&lbldispo, &txtdispo, "Disposition"},
                      {&lblgimmick, &txtgimmick, "Gimmick"},  {&lblcontract, &txtcontract, "Contract"}};
  // Rows start at 1620 and sit 345 apart: the tenth lands at 1620 + 9 × 345 = 4725, above the Back
  // button at 5280.
  int top = 1620;
  for (const Row& r : rows) {
    r.label->place(5280, top, 1560, 300);
    r.value->place(6960, top, 4920, 300);
    r.label->set_caption(r.caption);
    set_heading_style(*r.label);
    r.value->set_fore_color(light_text);
    top += 345;
  }
  cmdback.place(4860, 5280, 2400, 450);

  lbltitle.set_caption("Quick Stats");
  set_title_style(lbltitle);
  lblname.set_caption("NAME");
  lblname.set_font_size(12);
  set_heading_style(lblname);
  lblstats.set_caption("STATS");
  lblstats.set_fore_color(light_text);
  lstwrestlers.set_sorted(true);
  cmdback.set_caption("Back");
  lstwrestlers.on_click([this] { lstwrestlers_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmQuickStat::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  side_screen_openers::set_opener_enabled(side_screen_openers::booking_cards, opened_from, false);
  // The result is not checked here; quick_stats_show searches this open file on every click.
  open_file(wres_stem);
  quick_stats_fill_list();
  show();
}

void frmQuickStat::quick_stats_fill_list() {
  // The shared wres_pos is the loop counter, so it ends at wres_count + 1.
  for (wres_pos = 1; wres_pos <= wres_count; ++wres_pos) {
    if (!read_record(wres_stem, wres_pos)) continue;
    const int16_t p = slot_position(player_fed_id);
    // Listed only when he works for the player, his status is "Nor" and his slot position is below
    // 7 or exactly 25 or 50.
    if (works_for_player() && wres_rec.status == "Nor" && (p < 7 || p == 25 || p == 50)) {
      // The stored name goes in untrimmed; quick_stats_show trims both sides before comparing.
      lstwrestlers.add_item(wres_rec.name);
    }
  }
  // Selecting the first shows him.
  if (lstwrestlers.list_count() > 0) lstwrestlers.set_list_index(0);
  else quick_stats_show();
}

void frmQuickStat::lstwrestlers_Click() { quick_stats_show(); }

void frmQuickStat::quick_stats_show() {
  // The worker is found again by trimmed name; the record that find_record matches becomes
  // wres_rec.
  const std::string wanted = trim(lstwrestlers.text());
  const bool found =
      !wanted.empty() &&
      find_record<WrestlerRecord>(wres_stem, [&](const WrestlerRecord& w) { return trim(w.name) == wanted; });
  if (!found) {
    lblname.set_caption("N\\A");
    lblstats.set_caption("N\\A");
    // txtcontract is not in this list, so it keeps whatever it showed before.
    for (forms::Label* value : {&txtbrawl, &txttech, &txtspeed, &txtover, &txtmorale, &txtcondition, &txtcharisma,
                                &txtdispo, &txtgimmick}) {
      value->set_caption("?");
    }
    return;
  }
  const WrestlerRecord& w = wres_rec;
  const int16_t p = slot_position(player_fed_id);
  lblname.set_caption(trim(w.name));
  lblstats.set_caption(roster_panel::quick_stats_line(w, p));
  txtbrawl.set_caption(std::to_string(w.brawl));
  txttech.set_caption(std::to_string(w.tech));
  txtspeed.set_caption(std::to_string(w.speed));
  txtcharisma.set_caption(std::to_string(w.charisma));
  txtover.set_caption(std::to_string(w.over));
  txtmorale.set_caption(difficulty >= 4 ? "???" : std::to_string(w.morale));
  txtcondition.set_caption(std::to_string(w.condition));
  // Disposition and gimmick are read from the worker's slot for the player's promotion, not from
  // the record's plain fields.
  txtdispo.set_caption(roster_panel::disposition_word(slot_disposition(player_fed_id)));
  txtgimmick.set_caption(gimmick_name(slot_gimmick(player_fed_id)));
  txtcontract.set_caption(roster_panel::quick_contract(w));
}

void frmQuickStat::cmdback_Click() {
  close_file(wres_stem);
  side_screen_openers::set_opener_enabled(side_screen_openers::booking_cards, opened_from, true);
  unload();
}
