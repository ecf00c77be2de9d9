// The development territory: its name, status and head booker, with the
// buttons that open, rename, staff, list and close it. Opened from the
// business office, which it disables meanwhile.
#pragma once

#include "forms/forms.h"

class frmDev : public forms::Form {
 public:
  frmDev();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblstatus{this, "lblstatus"};
  forms::Label txtstatus{this, "txtstatus"};
  forms::Label lbltrainhead{this, "lbltrainhead"};
  forms::Label txttrainhead{this, "txttrainhead"};
  forms::Label lbldiv{this, "lbldiv"};
  forms::CommandButton cmdtrain1{this, "cmdtrain1"};
  forms::CommandButton cmdtrainhead{this, "cmdtrainhead"};
  forms::CommandButton cmdtrainrename{this, "cmdtrainrename"};
  forms::CommandButton cmdroster{this, "cmdroster"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdtrain1_Click();
  void cmdtrainhead_Click();
  void cmdtrainrename_Click();
  void cmdroster_Click();
  void cmdback_Click();

  void show_territory();
  void open_territory();
  void close_territory();
};
