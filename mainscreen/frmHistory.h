// The show history: the recap sheets of the player's past shows, one at a
// time from the most recent, with paging and jumps to the best and the worst
// rated show. It sits over the main screen, which stays visible but out of
// use while it is open; "history.dat" stays open meanwhile and is only read.
#pragma once

#include "forms/forms.h"
#include "mainscreen/over_main.h"

class frmHistory : public forms::Form {
 public:
  frmHistory();
  void Form_Load() override;

  // Shows show history_pos.
  void showcurrentrecord();

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblbar{this, "lblbar"};
  forms::Label lblnum{this, "lblnum"};
  forms::Label txtnum{this, "txtnum"};
  forms::Label lbldate{this, "lbldate"};
  forms::Label txtdate{this, "txtdate"};
  forms::Label lblfed{this, "lblfed"};
  forms::Label txtfed{this, "txtfed"};
  forms::Label lbloverall{this, "lbloverall"};
  forms::Label txtoverall{this, "txtoverall"};
  forms::Label lblsegment{this, "lblsegment"};
  forms::Label lbldescription{this, "lbldescription"};
  forms::Label lblratings{this, "lblratings"};
  // One row per card slot: row k is element k - 1 of each array.
  forms::ControlArray<forms::Label> lblsegnum{this, "lblsegnum", 11};
  forms::ControlArray<forms::Label> lbldescnum{this, "lbldescnum", 11};
  forms::ControlArray<forms::Label> lblrating{this, "lblrating", 11};
  forms::CommandButton cmdfirst{this, "cmdfirst"};
  forms::CommandButton cmdprevious{this, "cmdprevious"};
  forms::CommandButton cmdnext{this, "cmdnext"};
  forms::CommandButton cmdlast{this, "cmdlast"};
  forms::CommandButton cmdbest{this, "cmdbest"};
  forms::CommandButton cmdworst{this, "cmdworst"};
  forms::CommandButton cmdclose{this, "cmdclose"};

 private:
  void cmdfirst_Click();
  void cmdprevious_Click();
  void cmdnext_Click();
  void cmdlast_Click();
  void cmdbest_Click();
  void cmdworst_Click();
  void cmdclose_Click();

  void browse(Browse step);
  void show_rated(bool best);
  void set_row_visible(int row, bool visible);
};
