// The training camp's name, asked for when a camp opens (which charges its
// new facilities) and when the player renames it.
#pragma once

#include "business/name_dialog.h"

class frmTrainName : public NameDialog {
 public:
  frmTrainName();
  void Form_Load() override;

  // Set before loading: true renames the open camp, false opens one.
  inline static bool rename = false;

 private:
  void cmdok_Click() override;
  void cmdback_Click() override;
};
