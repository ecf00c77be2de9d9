// The options of a running game: the commentary voice of the match reports,
// the loading pictures and progress line of Next Day, and the four skin
// pictures. Everything lives in the slot's game-info record; Back stores it.
#pragma once

#include <string>

#include "forms/forms.h"

class frmOptions : public forms::Form {
 public:
  frmOptions();
  void Form_Load() override;

  // Whether a pick since opening changed the background picture, or one of
  // the three button pictures: the main screen is re-skinned on Back only then.
  bool background_changed() const;
  bool buttons_changed() const;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblgame{this, "lblgame"};
  forms::Label lblreport{this, "lblreport"};
  forms::ComboBox cmbreport{this, "cmbreport"};
  forms::CommandButton cmdmail{this, "cmdmail"};
  forms::Label lblgfx{this, "lblgfx"};
  forms::Label lblload{this, "lblload"};
  forms::ComboBox cmbload{this, "cmbload"};
  forms::CommandButton cmdview{this, "cmdview"};
  forms::Label lblprogress{this, "lblprogress"};
  forms::ComboBox cmbprogress{this, "cmbprogress"};
  forms::Label lblbackground{this, "lblbackground"};
  forms::FileListBox flBackground{this, "flBackground"};
  forms::Label txtbackground{this, "txtbackground"};
  forms::Label lblbutton{this, "lblbutton"};
  forms::FileListBox flButton{this, "flButton"};
  forms::Label txtbutton{this, "txtbutton"};
  forms::Label lblbuttonback{this, "lblbuttonback"};
  forms::FileListBox flButtonback{this, "flButtonback"};
  forms::Label txtbuttonback{this, "txtbuttonback"};
  forms::Label lblbuttoninactive{this, "lblbuttoninactive"};
  forms::FileListBox flButtoninactive{this, "flButtoninactive"};
  forms::Label txtbuttoninactive{this, "txtbuttoninactive"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void flBackground_Click();
  void flButton_Click();
  void flButtonback_Click();
  void flButtoninactive_Click();
  void cmdmail_Click();
  void cmdview_Click();
  void cmdback_Click();

  void show_options();
  void save_options();
  void preview_buttons(const std::string& face, const std::string& down, const std::string& off);

  // The skin globals as they stood when the screen opened (30 characters).
  std::string opened_back_;
  std::string opened_button_;
  std::string opened_button_down_;
  std::string opened_button_off_;
  bool record_loaded_ = false;
};
