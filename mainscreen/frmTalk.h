// The staff meeting: the player talks with the personal assistant or one of
// the department heads, or looks at a list of contracts, conditions and
// morale; the remarks fill one list. The assistant can also look up a
// worker's profile or the alter egos of a name. Nothing here changes the game.
// Opened by the main screen's meeting button, which it disables until Back.
#pragma once

#include <functional>
#include <string>

#include "forms/forms.h"
#include "mainscreen/staff_advice.h"

class frmTalk : public forms::Form {
 public:
  frmTalk();
  void Form_Load() override;

  // The gimmick encyclopedia, a screen of the roster's that the meeting
  // opens; it disables the meeting while it is open. Unset, the button opens
  // nothing.
  static inline std::function<void()> open_gimmick_help;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblheads{this, "lblheads"};
  forms::CommandButton cmdpa{this, "cmdpa"};
  forms::CommandButton cmdfinance{this, "cmdfinance"};
  forms::CommandButton cmdmedical{this, "cmdmedical"};
  forms::CommandButton cmddev{this, "cmddev"};
  forms::CommandButton cmdtrain{this, "cmdtrain"};
  forms::CommandButton cmdtalent{this, "cmdtalent"};
  forms::CommandButton cmdwriter{this, "cmdwriter"};
  forms::Label lblinfo{this, "lblinfo"};
  forms::CommandButton cmdallcontracts{this, "cmdallcontracts"};
  forms::CommandButton cmdwrescontract{this, "cmdwrescontract"};
  forms::CommandButton cmdwresverbal{this, "cmdwresverbal"};
  forms::CommandButton cmdwrescondition{this, "cmdwrescondition"};
  forms::CommandButton cmdwreshurt{this, "cmdwreshurt"};
  forms::CommandButton cmdwresunhappy{this, "cmdwresunhappy"};
  forms::CommandButton cmdstaffcontract{this, "cmdstaffcontract"};
  forms::CommandButton cmdstaffwritten{this, "cmdstaffwritten"};
  forms::CommandButton cmdstaffverbal{this, "cmdstaffverbal"};
  forms::Label lbldivider{this, "lbldivider"};
  forms::Label lbltalkwith{this, "lbltalkwith"};
  forms::ListBox lstcomments{this, "lstcomments"};
  forms::CommandButton cmdgimmick{this, "cmdgimmick"};
  forms::Image imgmaelis{this, "imgmaelis"};
  forms::Label lblaskmaelis{this, "lblaskmaelis"};
  forms::TextBox txtaskmaelis{this, "txtaskmaelis"};
  forms::CommandButton cmdmaelisprofile{this, "cmdmaelisprofile"};
  forms::CommandButton cmdmaelisalterego{this, "cmdmaelisalterego"};
  forms::CommandButton cmdback{this, "cmdback"};

  // What the meeting learnt when it opened.
  const staff_meeting::MeetingState& state() const { return state_; }
  const staff_meeting::TopFive& face_top() const { return faces_; }
  const staff_meeting::TopFive& heel_top() const { return heels_; }

 private:
  void cmdback_Click();
  void cmdgimmick_Click();
  void cmdmaelisalterego_Click();
  void cmdmaelisprofile_Click();
  void cmdpa_Click();
  void cmdfinance_Click();
  void cmdmedical_Click();
  void cmddev_Click();
  void cmdtrain_Click();
  void cmdtalent_Click();
  void cmdwriter_Click();
  void cmdallcontracts_Click();
  void cmdwrescontract_Click();
  void cmdwresverbal_Click();
  void cmdwrescondition_Click();
  void cmdwreshurt_Click();
  void cmdwresunhappy_Click();
  void cmdstaffcontract_Click();
  void cmdstaffwritten_Click();
  void cmdstaffverbal_Click();

  void add_comment(const std::string& text);
  void show_extras(bool gimmick_button, bool ask_panel);
  void set_up_meeting();
  // The frame of every talk and list button: extras, an empty list, the caption.
  void start_talk(const std::string& caption, bool gimmick_button, bool ask_panel);
  void add_comments(const staff_meeting::Remarks& remarks);

  staff_meeting::MeetingState state_;
  staff_meeting::TopFive faces_;
  staff_meeting::TopFive heels_;
};
