// The feuds screen: the eight feud slots of the player's promotion (three
// major, five others) with each feud's line and heat, and per slot the
// buttons to start a feud or ask Maelis about it, see its statistics, end it
// off camera, or make it a major feud. Opened from the main screen and from
// both show cards, it returns to whichever opened it.
#pragma once

#include <cstdint>
#include <string>

#include "forms/forms.h"

class frmFeuds : public forms::Form {
 public:
  frmFeuds();
  void Form_Load() override;

  // Rebuilds the eight slot rows from "feudinfo.dat", emptying the slots of
  // feuds that lost a worker.
  void update_screen();

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblmajor{this, "lblmajor"};
  forms::Label lblminor{this, "lblminor"};
  forms::ControlArray<forms::Label> lblfeud{this, "lblfeud", 8};
  forms::ControlArray<forms::Label> lblheat{this, "lblheat", 8};
  forms::ControlArray<forms::Label> txtheat{this, "txtheat", 8};
  forms::ControlArray<forms::Label> lbloptions{this, "lbloptions", 8};
  forms::ControlArray<forms::CommandButton> cmdstart{this, "cmdstart", 8};
  forms::ControlArray<forms::CommandButton> cmdstats{this, "cmdstats", 8};
  forms::ControlArray<forms::CommandButton> cmdend{this, "cmdend", 8};
  // Only the other feuds (indexes 3 to 7) have one; 0 to 2 stay hidden.
  forms::ControlArray<forms::CommandButton> cmdpromote{this, "cmdpromote", 8};
  forms::CommandButton cmdnotepad{this, "cmdnotepad"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdback_Click();
  void cmdnotepad_Click();
  void cmdstart_Click(int index);
  void cmdstats_Click(int index);
  void cmdend_Click(int index);
  void cmdpromote_Click(int index);

  void feud_advice(int slot);
  void end_feud(int slot);
  void make_major(int slot);
  bool off_camera_penalty(int16_t id);
  void end_feuds_that_lost_a_worker();
  // The line of the feud in feud_rec; "wrestler.dat" open.
  std::string feud_line();
  std::string feud_team_name(int16_t a, int16_t b);
};
