// The player's titles: one title at a time with its holders, image,
// restrictions and last ten reigns. The player suspends, vacates, retires,
// renames and adds titles here, and asks the assistant about the champion.
// "belt.dat" stays open from the load to Back, with the title shown in
// belt_rec at belt_pos; the add and rename dialogs work through it.
#pragma once

#include <cstdint>
#include <string>

#include "forms/forms.h"

class frmBelts : public forms::Form {
 public:
  frmBelts();
  void Form_Load() override;

  // Refills the list and shows its first title.
  void create_belt_list();

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::ListBox lstbelts{this, "lstbelts"};
  forms::Label lblborder{this, "lblborder"};
  forms::Label lblname{this, "lblname"};
  forms::Label txtname{this, "txtname"};
  forms::Label lblholder{this, "lblholder"};
  forms::Label txtholder1{this, "txtholder1"};
  forms::Label txtholder2{this, "txtholder2"};
  forms::Label lblheat{this, "lblheat"};
  forms::Label txtheat{this, "txtheat"};
  forms::Label lbldetails{this, "lbldetails"};
  forms::Label lblprev{this, "lblprev"};
  forms::Label lblwho{this, "lblwho"};
  forms::Label lblfrom{this, "lblfrom"};
  forms::Label lblto{this, "lblto"};
  forms::ControlArray<forms::Label> lblholders{this, "lblholders", 10};
  forms::ControlArray<forms::Label> lblfroms{this, "lblfroms", 10};
  forms::ControlArray<forms::Label> lbltos{this, "lbltos", 10};
  forms::CommandButton cmdsuspend{this, "cmdsuspend"};
  forms::CommandButton cmdvacate{this, "cmdvacate"};
  forms::CommandButton cmddel{this, "cmddel"};
  forms::CommandButton cmdrename{this, "cmdrename"};
  forms::CommandButton cmdadd{this, "cmdadd"};
  forms::CommandButton cmdstaff{this, "cmdstaff"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void lstbelts_Click();
  void cmdsuspend_Click();
  void cmdvacate_Click();
  void cmddel_Click();
  void cmdadd_Click();
  void cmdrename_Click();
  void cmdstaff_Click();
  void cmdback_Click();

  void find_first_belt();
  int32_t players_belt_named(const std::string& name) const;
  void show_belt();
  std::string belt_holder_name(int16_t id);
  void retire_belt();
  void set_history_row(int row, const std::string& holder, const std::string& from, const std::string& to,
                       bool visible);
};
