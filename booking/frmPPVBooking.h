// The event card: the player's promotion's event of today, booked in nine
// slots of "match.dat" (the first a dark match outside the show proper), with
// the event's announce team and a paid extra to spice it up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "booking/card_common.h"
#include "forms/forms.h"

// The extras a promotion of that size can pay for, after "None".
const std::vector<std::string>& event_extras(int16_t size);
// The cost in dollars of an extra, 0 for anything not offered.
int32_t extra_cost(const std::string& extra);
// Draws the bonus an extra adds to the show (0 for anything without one).
int16_t extra_bonus(const std::string& extra);

class frmPPVBooking : public forms::Form {
 public:
  frmPPVBooking();
  void Form_Load() override;

  // Redraws the card from "tv.dat", "event.dat" and "match.dat".
  void set_up_screen();

  forms::Image imgback{this, "imgback"};
  forms::Image imglogo{this, "imglogo"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblsplit{this, "lblsplit"};
  forms::ComboBox cmbsplit{this, "cmbsplit"};
  forms::Label lblspecial{this, "lblspecial"};
  forms::ComboBox cmbspecial{this, "cmbspecial"};
  forms::Label lblcost{this, "lblcost"};
  forms::Label lblbar{this, "lblbar"};
  forms::Label lbldarkmatch{this, "lbldarkmatch"};
  forms::Label lblsegment{this, "lblsegment"};
  forms::Label lbldescription{this, "lbldescription"};
  forms::Label lblcontrol{this, "lblcontrol"};
  forms::ControlArray<forms::Label> lblsegnum{this, "lblsegnum", 9};
  forms::ControlArray<forms::Label> lbldesc{this, "lbldesc", 9};
  forms::ControlArray<forms::CommandButton> cmdbook{this, "cmdbook", 9};
  forms::Label lblwarn{this, "lblwarn"};
  forms::Label lblbar2{this, "lblbar2"};
  forms::CommandButton cmddoshow{this, "cmddoshow"};
  forms::CommandButton cmdcancel{this, "cmdcancel"};
  forms::CommandButton cmdback{this, "cmdback"};
  forms::CommandButton cmdroster{this, "cmdroster"};
  forms::CommandButton cmdstats{this, "cmdstats"};
  forms::CommandButton cmdmanagers{this, "cmdmanagers"};
  forms::CommandButton cmddebut{this, "cmddebut"};
  forms::CommandButton cmdturns{this, "cmdturns"};
  forms::CommandButton cmdfeuds{this, "cmdfeuds"};
  forms::CommandButton cmdstables{this, "cmdstables"};
  forms::CommandButton cmdteams{this, "cmdteams"};
  forms::CommandButton cmdtitles{this, "cmdtitles"};
  forms::CommandButton cmdnotepad{this, "cmdnotepad"};

 private:
  friend struct cards::Events;

  void cmdbook_Click(int index);
  void cmddoshow_Click();
  void cmdcancel_Click();
  void cmdback_Click();
  void cmbspecial_Click();
  void cmddebut_Click();
  void cmdfeuds_Click();
  void cmdmanagers_Click();
  void cmdnotepad_Click();
  void cmdroster_Click();
  void cmdstables_Click();
  void cmdstats_Click();
  void cmdteams_Click();
  void cmdtitles_Click();
  void cmdturns_Click();

  void fill_extras();
  bool check_announce_team();
  void pay_for_extra();
};
