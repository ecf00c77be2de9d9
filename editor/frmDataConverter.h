// The data converter, over the editor menu: rewrites each database file of
// the previous data version in today's layout, one file per button or all
// ten at once. Only the files that still need converting are offered.
#pragma once

#include "core/data_tools.h"
#include "forms/forms.h"

class frmDataConverter : public forms::Form {
 public:
  frmDataConverter();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblreadme{this, "lblreadme"};
  forms::CommandButton cmdbelt{this, "cmdbelt"};
  forms::CommandButton cmdevent{this, "cmdevent"};
  forms::CommandButton cmdnetwork{this, "cmdnetwork"};
  forms::CommandButton cmdpromos{this, "cmdpromos"};
  forms::CommandButton cmdsponsor{this, "cmdsponsor"};
  forms::CommandButton cmdstables{this, "cmdstables"};
  forms::CommandButton cmdstaff{this, "cmdstaff"};
  forms::CommandButton cmdteams{this, "cmdteams"};
  forms::CommandButton cmdtv{this, "cmdtv"};
  forms::CommandButton cmdwres{this, "cmdwres"};
  forms::CommandButton cmdall{this, "cmdall"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdbelt_Click();
  void cmdevent_Click();
  void cmdnetwork_Click();
  void cmdpromos_Click();
  void cmdsponsor_Click();
  void cmdstables_Click();
  void cmdstaff_Click();
  void cmdteams_Click();
  void cmdtv_Click();
  void cmdwres_Click();
  void cmdall_Click();
  void cmdback_Click();

  void mark_converted_files();
  // Converts the file and says so; false when it failed (already reported).
  bool convert_file(core::OldDataFile file);
  void convert_one(core::OldDataFile file);
  forms::CommandButton& button_of(core::OldDataFile file);
};
