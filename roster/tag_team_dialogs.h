// The tag teams screen's dialogs: forming a new team of two of the
// promotion's workers, and the twin dialogs that rename the shown team or
// give it a new finisher. Each keeps the tag teams screen out of use while it
// is open and updates it after a change.
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"
#include "forms/forms.h"

class frmAddTeam : public forms::Form {
 public:
  frmAddTeam();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblname{this, "lblname"};
  forms::TextBox txtname{this, "txtname"};
  forms::Label lblmember1{this, "lblmember1"};
  forms::ListBox lstwres1{this, "lstwres1"};
  forms::Label lblmember2{this, "lblmember2"};
  forms::ListBox lstwres2{this, "lstwres2"};
  forms::Label lblfinisher{this, "lblfinisher"};
  forms::ComboBox cmbfinisher{this, "cmbfinisher"};
  forms::CommandButton cmdadd{this, "cmdadd"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdadd_Click();
  void cmdback_Click();
};

// One field of the team shown on the tag teams screen, edited in a text box.
class TeamFieldDialog : public forms::Form {
 public:
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lblinput{this, "lblinput"};
  forms::TextBox txtname{this, "txtname"};
  forms::CommandButton cmddone{this, "cmddone"};
  forms::CommandButton cmdback{this, "cmdback"};

 protected:
  TeamFieldDialog(const char* name, const char* caption, const char* prompt);
  // The field's value in the team.
  virtual std::string& field(core::TeamRecord& team) const = 0;
  // Stores the typed value; false keeps the dialog open.
  virtual bool store() = 0;
  void cmdback_Click();

  // The team being changed and its record in "teams.dat".
  core::TeamRecord team_;
  int32_t team_pos_ = 0;
};

class frmTagName : public TeamFieldDialog {
 public:
  frmTagName();

 private:
  std::string& field(core::TeamRecord& team) const override { return team.name; }
  bool store() override;
};

class frmTagFinisher : public TeamFieldDialog {
 public:
  frmTagFinisher();

 private:
  std::string& field(core::TeamRecord& team) const override { return team.finisher; }
  bool store() override;
};
