// The tag teams screen: the teams holding workers of the player's promotion,
// one shown at a time with its members, experience, finisher and active
// flag, and the buttons to split a team, form one, rename it, give it a new
// finisher, look at other promotions' teams and ask the writers for names.
// Opened from the main screen and from both show cards, it returns to
// whichever opened it.
#pragma once

#include <cstdint>
#include <vector>

#include "forms/forms.h"
#include "roster/tag_teams.h"

class frmTagTeams : public forms::Form {
 public:
  frmTagTeams();
  void Form_Load() override;

  // Refills the team list and shows its first team.
  void update_screen();
  // The ids held by lstwres.
  std::vector<int16_t> listed_worker_ids() const;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblcurrent{this, "lblcurrent"};
  forms::ListBox lstteams{this, "lstteams"};
  // The ids of every worker of the player's promotion, filled at opening.
  forms::ListBox lstwres{this, "lstwres"};
  forms::CheckBox chkboth{this, "chkboth"};
  forms::CheckBox chkactive{this, "chkactive"};
  forms::Label lblname{this, "lblname"};
  forms::CommandButton cmdchangename{this, "cmdchangename"};
  forms::Label lblmember1{this, "lblmember1"};
  forms::Label lblmember2{this, "lblmember2"};
  forms::Image imgpic1{this, "imgpic1"};
  forms::Image imgpic2{this, "imgpic2"};
  forms::Label lblexp{this, "lblexp"};
  forms::Label txtexp{this, "txtexp"};
  forms::Label lblfinisher{this, "lblfinisher"};
  forms::Label txtfinisher{this, "txtfinisher"};
  forms::CommandButton cmdchangefin{this, "cmdchangefin"};
  forms::CheckBox chkactive2{this, "chkactive2"};
  forms::CommandButton cmdsplit{this, "cmdsplit"};
  forms::CommandButton cmdadd{this, "cmdadd"};
  forms::CommandButton cmdother{this, "cmdother"};
  forms::CommandButton cmdwriters{this, "cmdwriters"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void lstteams_Click();
  void chkactive2_Click();
  void cmdsplit_Click();
  void cmdchangename_Click();
  void cmdchangefin_Click();
  void cmdadd_Click();
  void cmdother_Click();
  void cmdwriters_Click();
  void cmdback_Click();

  void fill_team_list();
  void show_team();
  void show_nothing();
  void place_rows(const tag_teams::Rows& rows);
  // Loads the shown team into team_rec, team_pos at its record.
  bool find_shown_team();

  tag_teams::Panel panel_{lblname, lblmember1, lblmember2, imgpic1, imgpic2, lblexp, txtexp, lblfinisher, txtfinisher};
  // Set while the screen itself sets the active box, which writes nothing.
  bool showing_ = false;
};
