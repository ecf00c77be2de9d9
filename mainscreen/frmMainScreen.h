// The main screen: the hub of a running game. It shows the date, the player
// and his promotion, opens every management screen and drives the calendar
// through its Next Day button.
#pragma once

#include <cstdint>

#include "forms/forms.h"
#include "mainscreen/game_globals.h"
#include "mainscreen/next_day.h"

// check_today as the Next Day button asks it: the month's end without an
// event asked in the "No Show!" message box.
int16_t check_today();

class frmMainScreen : public forms::Form {
 public:
  frmMainScreen();
  void Form_Load() override;

  // Moves the game on by one day, then refreshes the screen. show_cancelled
  // is true when the player cancelled today's card.
  void post_booking(bool& show_cancelled);
  // Puts the skin's button pictures on every button again.
  void update_my_buttons();
  // Refreshes everything the screen shows, puts it back in use and opens the
  // end of the game, the hidden event or the year-end top 100 when due.
  void update_main();

  // The year-end top 100 has been opened since the last day advance.
  bool top100_shown() const { return top100_shown_; }

  forms::Image imgback{this, "imgback"};
  forms::Image imglogo{this, "imglogo"};
  forms::Label lbldivider{this, "lbldivider"};
  forms::Label txtdate{this, "txtdate"};
  forms::CommandButton txtname{this, "txtname"};
  forms::CommandButton cmdfed{this, "cmdfed"};
  forms::CommandButton cmdnext{this, "cmdnext"};
  forms::CommandButton cmdnews{this, "cmdnews"};
  forms::CommandButton cmdhistory{this, "cmdhistory"};
  forms::CommandButton cmdroster{this, "cmdroster"};
  forms::CommandButton cmdquickroster{this, "cmdquickroster"};
  forms::CommandButton cmdstaff{this, "cmdstaff"};
  forms::CommandButton cmdfeud{this, "cmdfeud"};
  forms::CommandButton cmdstables{this, "cmdstables"};
  forms::CommandButton cmdtag{this, "cmdtag"};
  forms::CommandButton cmdbelt{this, "cmdbelt"};
  forms::CommandButton cmdevents{this, "cmdevents"};
  forms::CommandButton cmdtv{this, "cmdtv"};
  forms::CommandButton cmdfinance{this, "cmdfinance"};
  forms::CommandButton cmdotherwres{this, "cmdotherwres"};
  forms::CommandButton cmdotherstaff{this, "cmdotherstaff"};
  forms::CommandButton cmdotherfed{this, "cmdotherfed"};
  forms::CommandButton cmdjapan{this, "cmdjapan"};
  forms::CommandButton cmdmeeting{this, "cmdmeeting"};
  forms::CommandButton cmdnet{this, "cmdnet"};
  forms::CommandButton cmdnotepad{this, "cmdnotepad"};
  forms::CommandButton cmdoptions{this, "cmdoptions"};
  forms::CommandButton cmdquit{this, "cmdquit"};

 private:
  void cmdnext_Click();
  void cmdquit_Click();
  void txtname_Click();
  void cmdfed_Click();
  void cmdnews_Click();
  void cmdhistory_Click();
  void cmdroster_Click();
  void cmdquickroster_Click();
  void cmdstaff_Click();
  void cmdfeud_Click();
  void cmdstables_Click();
  void cmdtag_Click();
  void cmdbelt_Click();
  void cmdevents_Click();
  void cmdtv_Click();
  void cmdfinance_Click();
  void cmdotherwres_Click();
  void cmdotherstaff_Click();
  void cmdotherfed_Click();
  void cmdjapan_Click();
  void cmdmeeting_Click();
  void cmdnet_Click();
  void cmdnotepad_Click();
  void cmdoptions_Click();

  void repair_worker_ids();
  void show_logo();
  bool history_empty();
  void show_pending_incident();

  bool top100_shown_ = false;
};
