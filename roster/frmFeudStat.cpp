/*
 * Shows the tallies of feud slot whichfeud without changing them: for each side the wins by kind
 * and their total, then the heat and the start date. Loading reads the slot into the global
 * feud_rec, names the sides while wres.dat is open, and fills the value labels from a copy of the
 * record. The feuds screen stays disabled from load until Back. When the slot cannot be read the
 * screen still shows, with the constructor's captions and no values filled in.
 */
#include "roster/frmFeudStat.h"

#include <string>

#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "games/skinning.h"
#include "roster/feud_files.h"
#include "roster/frmFeuds.h"

using namespace core;

namespace frmFeudStat_screen {

// Rows of the two sides' tallies.
constexpr int first_row_top = 1200;
constexpr int row_step = 390;
constexpr int row_height = 330;
// Each tally row sits 390 below the previous one, for example row_top(2) is 1200 + 2 * 390 = 1980.
constexpr int row_top(int n) { return first_row_top + n * row_step; }

void set_feuds_enabled(bool enabled) {
  if (forms::is_loaded<frmFeuds>()) forms::instance<frmFeuds>().set_enabled(enabled);
}

// Every number gets one leading space, so 7 is shown as " 7".
std::string shown_number(int n) { return " " + std::to_string(n); }

}  // namespace frmFeudStat_screen

frmFeudStat::frmFeudStat() : Form("frmFeudStat") {
  using namespace frmFeudStat_screen;
  set_caption("Tarnvale : Feud Stats");
  set_size(6840, 5400);
  //  control            left   top  width  height
  imgback.place(0, 0, 6840, 5400);
  // The side labels are 780 high so that a tag side's two names, split over two lines, fit.
  lblteam1.place(240, 240, 3000, 780);
  lblteam2.place(3600, 240, 3000, 780);
  lbloneup1.place(240, row_top(0), 1980, row_height);
  txtwon1.place(2280, row_top(0), 960, row_height);
  lblclean1.place(240, row_top(1), 1980, row_height);
  txtclean1.place(2280, row_top(1), 960, row_height);
  lbldirty1.place(240, row_top(2), 1980, row_height);
  txtdirty1.place(2280, row_top(2), 960, row_height);
  lblint1.place(240, row_top(3), 1980, row_height);
  txtinter1.place(2280, row_top(3), 960, row_height);
  lblsneak1.place(240, row_top(4), 1980, row_height);
  txtsneak1.place(2280, row_top(4), 960, row_height);
  lbloneup2.place(3600, row_top(0), 1980, row_height);
  txtwon2.place(5640, row_top(0), 960, row_height);
  lblclean2.place(3600, row_top(1), 1980, row_height);
  txtclean2.place(5640, row_top(1), 960, row_height);
  lbldirty2.place(3600, row_top(2), 1980, row_height);
  txtdirty2.place(5640, row_top(2), 960, row_height);
  lblinter2.place(3600, row_top(3), 1980, row_height);
  txtinter2.place(5640, row_top(3), 960, row_height);
  lblsneak2.place(3600, row_top(4), 1980, row_height);
  txtsneak2.place(5640, row_top(4), 960, row_height);
  // Heat and start sit 240 below the slots that would follow the tallies: row_top(5) + 240 is 3390
  // and row_top(6) + 240 is 3780.
  lblheat.place(240, row_top(5) + 240, 1980, row_height);
  txtheat.place(2280, row_top(5) + 240, 960, row_height);
  lblstart.place(240, row_top(6) + 240, 1980, row_height);
  txtstart.place(2280, row_top(6) + 240, 4320, row_height);
  cmdback.place(2460, 4560, 1920, 450);

  lblteam1.set_caption("Team 1");
  lblteam1.set_tool_tip("The first person\\team in the feud.");
  lblteam2.set_caption("Team 2");
  lblteam2.set_tool_tip("The second person\\team in the feud.");
  for (forms::Label* team : {&lblteam1, &lblteam2}) {
    team->set_font_size(11);
    set_heading_style(*team);
    team->set_alignment(forms::Align::center);
  }
  struct Caption {
    forms::Label* label;
    const char* caption;
    const char* tool_tip;
  };
  // Both sides' labels get the same captions and tool tips; only the first-side and second-side
  // wording of Battles Won differs.
  for (const Caption& c : std::initializer_list<Caption>{
           {&lbloneup1, "Battles Won", "Overall battles won by wrestler\\team 1."},
           {&lbloneup2, "Battles Won", "Overall battles won by wrestler\\team 2."},
           {&lblclean1, "Clean Wins", "Clean wins are victories achieved without cheating."},
           {&lblclean2, "Clean Wins", "Clean wins are victories achieved without cheating."},
           {&lbldirty1, "Cheap Wins", "Cheap wins are achieved by cheating."},
           {&lbldirty2, "Cheap Wins", "Cheap wins are achieved by cheating."},
           {&lblint1, "Other Wins", "Other wins are victories achieved in interviews or angles."},
           {&lblinter2, "Other Wins", "Other wins are victories achieved in interviews or angles."},
           {&lblsneak1, "Ambush Wins", "Ambush wins are \"moral victories\" achieved during impromptu brawls."},
           {&lblsneak2, "Ambush Wins", "Ambush wins are \"moral victories\" achieved during impromptu brawls."},
           {&lblheat, "Heat", "How heated the feud is (the higher, the better)."},
           {&lblstart, "Started", "The date this feud was started."},
       }) {
    c.label->set_caption(c.caption);
    c.label->set_tool_tip(c.tool_tip);
    set_heading_style(*c.label);
  }
  for (forms::Label* value : {&txtwon1, &txtclean1, &txtdirty1, &txtinter1, &txtsneak1, &txtwon2, &txtclean2,
                              &txtdirty2, &txtinter2, &txtsneak2, &txtheat, &txtstart}) {
    value->set_fore_color(light_text);
  }
  cmdback.set_caption("Back");
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmFeudStat::Form_Load() {
  using frmFeudStat_screen::shown_number;
  skin_buttons(*this);
  skin_form(imgback);
  frmFeudStat_screen::set_feuds_enabled(false);
  // When the slot cannot be read, no caption or value is changed before the screen shows.
  if (feud_files::read_feud_slot(whichfeud)) {
    // The tallies are taken from this copy while the side names are looked up from feud_rec.
    const FeudRecord f = feud_rec;
    // If wres.dat does not open, the side labels keep "Team 1" and "Team 2".
    if (open_file(wres_stem)) {
      lblteam1.set_caption(side_text(1));
      lblteam2.set_caption(side_text(2));
      close_file(wres_stem);
    }
    // Battles won is the sum of the four kinds, for example 3 clean, 1 cheap, 0 other and 2 ambush
    // give 6.
    txtwon1.set_caption(shown_number(f.clean_wins1 + f.cheap_wins1 + f.other_wins1 + f.ambush_wins1));
    txtclean1.set_caption(shown_number(f.clean_wins1));
    txtdirty1.set_caption(shown_number(f.cheap_wins1));
    txtinter1.set_caption(shown_number(f.other_wins1));
    txtsneak1.set_caption(shown_number(f.ambush_wins1));
    txtwon2.set_caption(shown_number(f.clean_wins2 + f.cheap_wins2 + f.other_wins2 + f.ambush_wins2));
    txtclean2.set_caption(shown_number(f.clean_wins2));
    txtdirty2.set_caption(shown_number(f.cheap_wins2));
    txtinter2.set_caption(shown_number(f.other_wins2));
    txtsneak2.set_caption(shown_number(f.ambush_wins2));
    txtheat.set_caption(shown_number(f.heat));
    txtstart.set_caption(format_date(f.start_date, "dd mmmm yyyy"));
  }
  show();
}

void frmFeudStat::cmdback_Click() {
  // Gives the feuds screen back its input before the dialog unloads.
  frmFeudStat_screen::set_feuds_enabled(true);
  unload();
}

// ---- Private routines -----------------------------------------------------------

std::string frmFeudStat::side_text(int side) {
  const FeudRecord& f = feud_rec;
  // Singles sides are wres1 and wres2 alone; tag sides are the pairs wres1 with wres2 and wres3
  // with wres4, joined by "\n\r" so each pair spans two lines of the side label.
  if (feud_files::singles_feud(f)) return feud_files::feud_worker_name(side == 1 ? f.wres1 : f.wres2);
  return side == 1 ? feud_files::feud_pair_name(f.wres1, f.wres2, "\n\r")
                   : feud_files::feud_pair_name(f.wres3, f.wres4, "\n\r");
}
