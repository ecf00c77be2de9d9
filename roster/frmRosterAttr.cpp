/*
 * Shows the stored attribute flags of the worker in wres_rec as nine check boxes and writes
 * nothing back. The constructor builds every box from one table of caption, tip and click handler.
 * Form_Load reads whichscreen to pick which of the three openers to pass to side_screen_openers
 * with false, titles the header from the worker's name and shows the flags. Every box click
 * redraws all nine boxes from wres_rec, so a tick the player makes is undone at once. Back passes
 * the same opener with true and unloads, so whichscreen must not change while the screen is open.
 */
#include "roster/frmRosterAttr.h"

#include <array>
#include <string_view>

#include "core/globals.h"
#include "core/text.h"
#include "games/skinning.h"
#include "roster/side_screen_openers.h"

using namespace core;

namespace frmRosterAttr_screen {

// The screens that open the attributes, by whichscreen.
constexpr std::array<std::string_view, 3> openers{"frmRoster", "frmOtherWres", "frmOtherBio"};

// A box is ticked only by a set flag; any other stored value shows it clear.
void show_flag(forms::CheckBox& box, int16_t flag) { box.set_value(flag == flag_true ? 1 : 0); }

}  // namespace frmRosterAttr_screen

// Only lays out and wires the controls; nothing about the worker is read until Form_Load.
frmRosterAttr::frmRosterAttr() : Form("frmRosterAttr") {
  set_caption("Tarnvale: Wrestler Attributes");
  set_size(8400, 3720);
  //  control              left   top  width  height
  imgback.place(0, 0, 8400, 3720);
  lblheader.place(240, 180, 7920, 720);
  chkhigh.place(360, 1200, 2400, 360);
  chkshooter.place(3000, 1200, 2400, 360);
  chkfonz.place(5640, 1200, 2400, 360);
  chklook.place(360, 1680, 2400, 360);
  chklooks.place(3000, 1680, 2400, 360);
  chkMenacing.place(5640, 1680, 2400, 360);
  chkannounce.place(360, 2160, 2400, 360);
  chkbooker.place(3000, 2160, 2400, 360);
  chktrainer.place(5640, 2160, 2400, 360);
  cmdback.place(3240, 2940, 1920, 450);

  lblheader.set_caption("Attributes");
  set_title_style(lblheader);

  // One row of the table: the box, its caption and tip, and the member handler that its click
  // calls.
  struct Box {
    forms::CheckBox& box;
    const char* caption;
    const char* tip;
    void (frmRosterAttr::*click)();
  };
  const std::array<Box, 9> boxes{{
      {chkhigh, "High Spots",
       "If this box is checked, the wrestler is willing to do high-risk \"spots\" such as big falls.",
       &frmRosterAttr::chkhigh_Click},
      {chkshooter, "Shooting Ability",
       "If this box is checked, the wrestler has previous shoot fighting experience.",
       &frmRosterAttr::chkshooter_Click},
      {chkfonz, "Natural Cool", "If this box is checked, the worker has natural cool.", &frmRosterAttr::chkfonz_Click},
      {chklook, "Superstar Look", "If this box is checked, this person has the \"superstar look\"",
       &frmRosterAttr::chklook_Click},
      {chklooks, "Diva", "If this box is checked, this person has sex appeal (women only)",
       &frmRosterAttr::chklooks_Click},
      {chkMenacing, "Menacing", "If this box is checked, the worker has a menacing look",
       &frmRosterAttr::chkMenacing_Click},
      {chkannounce, "Announcer", "If this box is checked, this person can work as an announcer.",
       &frmRosterAttr::chkannounce_Click},
      {chkbooker, "Booker", "If this box is checked, this person can also work as a booker.",
       &frmRosterAttr::chkbooker_Click},
      {chktrainer, "Trainer", "if this box is checked, this wrestler is an able trainer.",
       &frmRosterAttr::chktrainer_Click},
  }};
  // Gives all nine boxes the same colour and the same kind of click wiring, so adding a box needs
  // only a table row and a member.
  for (const Box& b : boxes) {
    b.box.set_caption(b.caption);
    b.box.set_tool_tip(b.tip);
    b.box.set_fore_color(light_text);
    // The member pointer is copied into the lambda because the table is local and is gone once the
    // constructor returns.
    b.box.on_click([this, click = b.click] { (this->*click)(); });
  }

  cmdback.set_caption("Back");
  cmdback.set_tool_tip("Return to the previous screen.");
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmRosterAttr::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  side_screen_openers::set_opener_enabled(frmRosterAttr_screen::openers, whichscreen, false);
  // wres_rec must already hold the worker when the screen loads, because both the header and the
  // boxes are read from it here.
  lblheader.set_caption(trim(wres_rec.name) + " Attributes");
  show_attributes();
  show();
}

// ---- Handlers ----------------------------------------------------------------

// The boxes cannot be changed here: a click shows the stored flags again.
void frmRosterAttr::chkannounce_Click() { show_attributes(); }
void frmRosterAttr::chkbooker_Click() { show_attributes(); }
void frmRosterAttr::chkfonz_Click() { show_attributes(); }
void frmRosterAttr::chkhigh_Click() { show_attributes(); }
void frmRosterAttr::chklook_Click() { show_attributes(); }
void frmRosterAttr::chklooks_Click() { show_attributes(); }
void frmRosterAttr::chkMenacing_Click() { show_attributes(); }
void frmRosterAttr::chkshooter_Click() { show_attributes(); }
void frmRosterAttr::chktrainer_Click() { show_attributes(); }

void frmRosterAttr::cmdback_Click() {
  // Uses whichscreen as it stands now, which must be the value it had at load so that the opener
  // disabled then is the one enabled again.
  side_screen_openers::set_opener_enabled(frmRosterAttr_screen::openers, whichscreen, true);
  unload();
}

// ---- Private routines -----------------------------------------------------------

void frmRosterAttr::show_attributes() {
  using frmRosterAttr_screen::show_flag;
  // A reference, so the boxes always reflect the current record and each click rereads it.
  const WrestlerRecord& w = wres_rec;
  show_flag(chkhigh, w.high_spots);
  show_flag(chkshooter, w.shooter);
  show_flag(chkMenacing, w.menacing);
  show_flag(chkbooker, w.booker);
  show_flag(chktrainer, w.trainer);
  show_flag(chklook, w.superstar_look);
  show_flag(chklooks, w.diva);
  show_flag(chkannounce, w.announcer);
  show_flag(chkfonz, w.fonz_factor);
}
