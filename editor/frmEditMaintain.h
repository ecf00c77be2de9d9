// The editor's database tools, over the editor menu: the maintenance pass
// over the whole database, and the batch changes of every staff member's and
// every worker's picture (reset all to "None", or give those without one
// "Unknown.jpg").
#pragma once

#include "forms/forms.h"

class frmEditMaintain : public forms::Form {
 public:
  frmEditMaintain();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lblmaintain{this, "lblmaintain"};
  forms::Label lblbody{this, "lblbody"};
  forms::CommandButton cmdgo{this, "cmdgo"};
  forms::CommandButton cmdstaffblank{this, "cmdstaffblank"};
  forms::CommandButton cmdwresblank{this, "cmdwresblank"};
  forms::CommandButton cmdstaffpic{this, "cmdstaffpic"};
  forms::CommandButton cmdwrespic{this, "cmdwrespic"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdgo_Click();
  void cmdstaffblank_Click();
  void cmdstaffpic_Click();
  void cmdwresblank_Click();
  void cmdwrespic_Click();
  void cmdback_Click();
};
