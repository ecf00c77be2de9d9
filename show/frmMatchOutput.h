// The show screen: runs the booked card of the player's promotion one
// segment at a time. It owns the show engine, which rates and reports each
// segment, and shows what the engine wrote. Opening runs the first booked
// segment; Next runs the next one; the Next after the last closes the show
// and opens its recap.
#pragma once

#include "forms/forms.h"
#include "show/engine/show_engine.h"

// Opens the show screen on the card in "match.dat": an event (nine slots)
// or a TV show (eleven). The player's promotion is in promo_rec.
void start_show(bool ppv);

class frmMatchOutput : public forms::Form {
 public:
  frmMatchOutput();
  void Form_Load() override;

  // The show this screen runs; start_show sets its `ppv` before the screen
  // loads.
  show::ShowEngine engine;

  forms::Image imgback{this, "imgback"};
  forms::Image imglogo{this, "imglogo"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblreportedby{this, "lblreportedby"};
  forms::Label lblannouncers{this, "lblannouncers"};
  forms::Label txtannouncers{this, "txtannouncers"};
  forms::Label lblinfo{this, "lblinfo"};
  forms::Label lbltype{this, "lbltype"};
  forms::Label txttype{this, "txttype"};
  forms::Label lblstyle{this, "lblstyle"};
  forms::Label txtstyle{this, "txtstyle"};
  forms::Label lblstip{this, "lblstip"};
  forms::Label txtstip{this, "txtstip"};
  forms::Label lblbelt{this, "lblbelt"};
  forms::Label txtbelt{this, "txtbelt"};
  forms::Label lblwinner{this, "lblwinner"};
  forms::Label lblanalysis{this, "lblanalysis"};
  forms::Label lblquality{this, "lblquality"};
  forms::Label txtquality{this, "txtquality"};
  forms::Label lblcrowd{this, "lblcrowd"};
  forms::Label txtcrowd{this, "txtcrowd"};
  forms::Label lbloverall{this, "lbloverall"};
  forms::Label txtoverall{this, "txtoverall"};
  forms::Label lblroad{this, "lblroad"};
  forms::TextBox txtroad{this, "txtroad"};
  forms::TextBox txtreport{this, "txtreport"};
  forms::Label lbldiv{this, "lbldiv"};
  forms::CommandButton cmdnext{this, "cmdnext"};
  forms::CommandButton cmdnotepad{this, "cmdnotepad"};

 private:
  void cmdnext_Click();
  void cmdnotepad_Click();

  // The promotion's logo beside the header, or no logo.
  void show_logo();
  // Copies what the engine wrote onto the controls.
  void show_segment();
  // Lays the shown rows of the detail panel one under the other.
  void stack_details();
  // The show is over: the recap opens and the screen closes.
  void close_show();
};
