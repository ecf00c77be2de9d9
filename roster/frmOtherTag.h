// The other promotions' tag teams: the teams of which the player's promotion
// employs neither member (free agents' teams included), within a range of
// experience, shown one at a time as on the tag teams screen, without any
// way to change them. Opened over the tag teams screen, whose list of the
// player's workers it uses.
#pragma once

#include "forms/forms.h"
#include "roster/tag_teams.h"

class frmOtherTag : public forms::Form {
 public:
  frmOtherTag();
  void Form_Load() override;

  // Refills the list and shows its first team.
  void update_screen();

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblcriteria{this, "lblcriteria"};
  forms::Label lblmin{this, "lblmin"};
  forms::HScrollBar hsmin{this, "hsmin"};
  forms::Label lblmax{this, "lblmax"};
  forms::HScrollBar hsmax{this, "hsmax"};
  forms::CheckBox chkactive{this, "chkactive"};
  forms::CommandButton cmdsearch{this, "cmdsearch"};
  forms::ListBox lstother{this, "lstother"};
  forms::Label lblcurrent{this, "lblcurrent"};
  forms::Label lblname{this, "lblname"};
  forms::Label lblmember1{this, "lblmember1"};
  forms::Label lblmember2{this, "lblmember2"};
  forms::Image imgpic1{this, "imgpic1"};
  forms::Image imgpic2{this, "imgpic2"};
  forms::Label lblexp{this, "lblexp"};
  forms::Label txtexp{this, "txtexp"};
  forms::Label lblfinisher{this, "lblfinisher"};
  forms::Label txtfinisher{this, "txtfinisher"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void hsmin_Change();
  void hsmax_Change();
  void lstother_Click();
  void cmdback_Click();

  void fill_other_list();
  void show_team();

  tag_teams::Panel panel_{lblname, lblmember1, lblmember2, imgpic1, imgpic2, lblexp, txtexp, lblfinisher, txtfinisher};
};
