// The training camp: its name, status, facilities, head trainer and the month
// of the next graduation, with the buttons that open, rename, improve, staff
// and close it. Opened from the business office, which it disables meanwhile.
#pragma once

#include "forms/forms.h"

class frmCamp : public forms::Form {
 public:
  frmCamp();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblstatus{this, "lblstatus"};
  forms::Label txtstatus{this, "txtstatus"};
  forms::Label lbltrainlevel{this, "lbltrainlevel"};
  forms::Label txttrainlevel{this, "txttrainlevel"};
  forms::Label lbltrainhead{this, "lbltrainhead"};
  forms::Label txttrainhead{this, "txttrainhead"};
  forms::Label lblnext{this, "lblnext"};
  forms::Label txtnext{this, "txtnext"};
  forms::Label lbldiv{this, "lbldiv"};
  forms::CommandButton cmdtrain1{this, "cmdtrain1"};
  forms::CommandButton cmdtrainhead{this, "cmdtrainhead"};
  forms::CommandButton cmdtrainrename{this, "cmdtrainrename"};
  forms::CommandButton cmdtrainclose{this, "cmdtrainclose"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdtrain1_Click();
  void cmdtrainhead_Click();
  void cmdtrainrename_Click();
  void cmdtrainclose_Click();
  void cmdback_Click();

  void show_camp();
  void open_camp();
  void improve_camp();
};
