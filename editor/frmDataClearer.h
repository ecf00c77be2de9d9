// The data clearer, over the editor menu: cuts database files down to the
// least they may hold, one file per button or all twelve at once. Nine are
// left without any record; the promotion, staff and worker files keep their
// first record.
#pragma once

#include <cstddef>

#include "forms/forms.h"

class frmDataClearer : public forms::Form {
 public:
  frmDataClearer();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblreadme{this, "lblreadme"};
  forms::CommandButton cmdall{this, "cmdall"};
  forms::CommandButton cmdalter{this, "cmdalter"};
  forms::CommandButton cmdbelt{this, "cmdbelt"};
  forms::CommandButton cmdevent{this, "cmdevent"};
  forms::CommandButton cmdnetwork{this, "cmdnetwork"};
  forms::CommandButton cmdpromos{this, "cmdpromos"};
  forms::CommandButton cmdrelate{this, "cmdrelate"};
  forms::CommandButton cmdsponsor{this, "cmdsponsor"};
  forms::CommandButton cmdstables{this, "cmdstables"};
  forms::CommandButton cmdstaff{this, "cmdstaff"};
  forms::CommandButton cmdteams{this, "cmdteams"};
  forms::CommandButton cmdtv{this, "cmdtv"};
  forms::CommandButton cmdwres{this, "cmdwres"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdall_Click();
  void cmdalter_Click();
  void cmdbelt_Click();
  void cmdevent_Click();
  void cmdnetwork_Click();
  void cmdpromos_Click();
  void cmdrelate_Click();
  void cmdsponsor_Click();
  void cmdstables_Click();
  void cmdstaff_Click();
  void cmdteams_Click();
  void cmdtv_Click();
  void cmdwres_Click();
  void cmdback_Click();

  // Clears the file of row `row` of the file table and says so; false when
  // it failed (already reported).
  bool clear_file(std::size_t row);
};
