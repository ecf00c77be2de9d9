// The TV card: today's television show of the player's promotion, booked
// segment by segment in eleven slots kept in "match.dat", then started,
// cancelled, left, or handed to a staff booker.
#pragma once

#include <cstdint>
#include <string>

#include "booking/card_common.h"
#include "forms/forms.h"

// The form's controls are public, while its click handlers are private and are wired through
// cards::Events.
class frmBooking : public forms::Form {
 public:
  frmBooking();
  void Form_Load() override;

  // Redraws the whole card from "tv.dat" and "match.dat".
  void set_up_screen();

  forms::Image imgback{this, "imgback"};
  forms::Image imglogo{this, "imglogo"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblsplit{this, "lblsplit"};
  forms::ComboBox cmbsplit{this, "cmbsplit"};
  forms::Label lblbar{this, "lblbar"};
  forms::Label lblsegment{this, "lblsegment"};
  forms::Label lbldescription{this, "lbldescription"};
  forms::Label lblcontrol{this, "lblcontrol"};
  // Row 0 of these three arrays is the opening credits and rows 1 to 11 are the bookable slots;
  // apply_time_slot greys the rows the time slot leaves out.
  forms::ControlArray<forms::Label> lblsegnum{this, "lblsegnum", 12};
  forms::ControlArray<forms::Label> lbldescnum{this, "lbldescnum", 12};
  forms::ControlArray<forms::CommandButton> cmdbook{this, "cmdbook", 12};
  forms::Label lblwarn{this, "lblwarn"};
  forms::Label lblbar2{this, "lblbar2"};
  forms::CommandButton cmddoshow{this, "cmddoshow"};
  forms::CommandButton cmdcancel{this, "cmdcancel"};
  forms::CommandButton cmdauto{this, "cmdauto"};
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
  // cards::Events is bound to this form in the constructor, and as a friend it can reach the
  // private handlers below.
  friend struct cards::Events;

  // index is the row; only 1 to tv_card_slots is acted on.
  void cmdbook_Click(int index);
  void cmddoshow_Click();
  void cmdcancel_Click();
  void cmdback_Click();
  void cmdauto_Click();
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

  // True when a worker of the player passes the booker's test; the result enables the Auto Booker
  // button.
  bool any_worker_for_the_booker();
  void apply_time_slot(const std::string& letter);

  // Set by apply_time_slot on every set_up_screen, from 4 and 8 for Prime Time down to 2 and 5 for
  // "G". Start needs both minimums reached.
  int16_t min_matches = 0;
  int16_t min_segments = 0;
};
