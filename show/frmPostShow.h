// The recap sheet after the player's show: one numbered line per booked
// segment with its rating, the show's title and its overall rating. Finish
// stores the show in the history and moves the day on. The main screen stays
// out of use while it is open.
#pragma once

#include "forms/forms.h"
#include "simulation/show_recap.h"

// Opens the recap of the card just run; `event_card` for an event, else a TV show.
void open_recap(bool event_card);

class frmPostShow : public forms::Form {
 public:
  frmPostShow();
  void Form_Load() override;

  // Fills the lines from the recap.
  void set_up_book_screen();

  // What the sheet shows and Finish stores.
  const recap::ShowRecap& shown_recap() const { return recap_; }

  forms::Image imgback{this, "imgback"};
  forms::Image imglogo{this, "imglogo"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblsegment{this, "lblsegment"};
  forms::Label lbldescription{this, "lbldescription"};
  forms::Label lblratings{this, "lblratings"};
  // Line k of the recap is element k - 1 of each array.
  forms::ControlArray<forms::Label> lblsegnum{this, "lblsegnum", recap::max_lines};
  forms::ControlArray<forms::Label> lbldescnum{this, "lbldescnum", recap::max_lines};
  forms::ControlArray<forms::Label> lblrating{this, "lblrating", recap::max_lines};
  forms::Label lbloverall{this, "lbloverall"};
  forms::Label txtoverall{this, "txtoverall"};
  forms::Label lblbar{this, "lblbar"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdback_Click();

  void set_up_header();
  void show_logo();

  recap::ShowRecap recap_;
};
