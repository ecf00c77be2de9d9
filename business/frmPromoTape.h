// Promo tapes: the player picks one television network to send tapes of the
// promotion to. The network answers on the 1st of the next month; until
// then the tape waits in the game's info record.
#pragma once

#include "forms/forms.h"

class frmPromoTape : public forms::Form {
 public:
  frmPromoTape();
  // The television office has opened "gameinfo.dat" and read its record
  // into gameinfo_rec at gameinfo_pos; the dialog writes through that file
  // and closes it.
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblwho{this, "lblwho"};
  forms::ComboBox cmbnet{this, "cmbnet"};
  forms::CommandButton cmdsend{this, "cmdsend"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdsend_Click();
  void cmdback_Click();

  void fill_networks();
};
