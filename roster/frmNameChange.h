// Renaming the worker shown on the roster: his full and short name. The name
// he had is kept with the new one in "alter.dat", where the assistant looks a
// person's other names up.
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"
#include "forms/forms.h"

class frmNameChange : public forms::Form {
 public:
  frmNameChange();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblprev{this, "lblprev"};
  forms::Label txtprev{this, "txtprev"};
  forms::Label lblnew{this, "lblnew"};
  forms::TextBox txtnew{this, "txtnew"};
  forms::TextBox txtnewshort{this, "txtnewshort"};
  forms::CommandButton cmdok{this, "cmdok"};
  forms::CommandButton cmdback{this, "cmdback"};
  forms::Label lblexp{this, "lblexp"};
  forms::ControlArray<forms::CommandButton> cmdprevname{this, "cmdprevname", 9};

 private:
  void cmdok_Click();
  void cmdback_Click();
  void cmdprevname_Click(int index);

  void fill_name_fields();
  bool name_change_allowed(const std::string& name);
  bool plan_alter_egos(const std::string& old_name, const std::string& new_name);
  void store_rename();
  void show_slot_choice(bool shown);
  void place_slot_choice(bool shown);

  // While the player chooses the slot to give up: the record of the worker's
  // names, where it stands in "alter.dat", and the name to put in.
  core::AlterEgoRecord waiting_record_;
  int32_t waiting_pos_ = 0;
  std::string waiting_name_;
  // The worker renamed, and the name he had.
  core::WrestlerRecord renamed_;
  std::string old_name_;
};
