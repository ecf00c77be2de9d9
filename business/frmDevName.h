// The development territory's name, asked for when a territory opens (which
// charges its admin costs) and when the player renames it.
#pragma once

#include "business/name_dialog.h"

class frmDevName : public NameDialog {
 public:
  frmDevName();
  void Form_Load() override;

  // Set before loading: true renames the open territory, false opens one.
  inline static bool rename = false;

 private:
  void cmdok_Click() override;
  void cmdback_Click() override;
};
