// The mail inbox: the messages every part of the game sends the player, one at
// a time from the newest, with paging, the sender's picture, and deleting one
// message or all of them. It sits over the main screen, which stays visible
// but out of use while the inbox is open; "news.dat" stays open meanwhile.
#pragma once

#include "forms/forms.h"
#include "mainscreen/over_main.h"

class frmNews : public forms::Form {
 public:
  frmNews();
  void Form_Load() override;

  // Shows message news_pos, or the empty inbox when there is none.
  void showcurrentrecord();
  // Writes the sender, date and (possibly edited) body on screen back into
  // message news_pos; nothing when the inbox is empty. False when the slot
  // did not take it (the player has been told): the message in memory is as
  // the slot has it, and the screen keeps what was typed.
  bool savecurrentrecord();

  forms::Image imgback{this, "imgback"};
  forms::Label lblbar{this, "lblbar"};
  forms::Label lblfrom{this, "lblfrom"};
  forms::Label txtfrom{this, "txtfrom"};
  forms::Label lblwhen{this, "lblwhen"};
  forms::Label txtwhen{this, "txtwhen"};
  forms::Label lblnumber{this, "lblnumber"};
  forms::Label txtnumber{this, "txtnumber"};
  forms::Label lblbody{this, "lblbody"};
  forms::Image imgpic{this, "imgpic"};
  forms::Image imgmaelis{this, "imgmaelis"};
  forms::TextBox txtbody{this, "txtbody"};
  forms::CommandButton cmdfirst{this, "cmdfirst"};
  forms::CommandButton cmdprevious{this, "cmdprevious"};
  forms::CommandButton cmdnext{this, "cmdnext"};
  forms::CommandButton cmdlast{this, "cmdlast"};
  forms::CommandButton cmddelete{this, "cmddelete"};
  forms::CommandButton cmdempty{this, "cmdempty"};
  forms::CommandButton cmdclose{this, "cmdclose"};

 private:
  void cmdfirst_Click();
  void cmdprevious_Click();
  void cmdnext_Click();
  void cmdlast_Click();
  void cmddelete_Click();
  void cmdempty_Click();
  void cmdclose_Click();
  void imgpic_Click();

  void browse(Browse step);
  bool open_inbox();
  bool keep_inbox_open();
  void place_body(int left, int width);
  void leave(bool refresh_main);
};
