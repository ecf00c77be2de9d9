// The stable editor: the stables of "stables.dat" one at a time, with their
// promotion, up to twenty members and the leader among them. An added member
// goes to the file at once; a removed one with the next store.
#pragma once

#include <cstdint>
#include <string>

#include "core/globals.h"
#include "editor/record_editor_frame.h"
#include "forms/forms.h"

class frmEditStable : public forms::Form, record_editor::RecordEditor<core::StableRecord> {
 public:
  frmEditStable();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::ListBox lststables{this, "lststables"};
  forms::Label txtrecnum{this, "txtrecnum"};
  forms::Label lblname{this, "lblname"};
  forms::TextBox txtname{this, "txtname"};
  forms::Label lblfed{this, "lblfed"};
  forms::ComboBox cmbfed{this, "cmbfed"};
  forms::Label lblleader{this, "lblleader"};
  forms::ComboBox cmbleader{this, "cmbleader"};
  forms::Label lblmembers{this, "lblmembers"};
  forms::ListBox lstmembers{this, "lstmembers"};
  forms::Label lbladd{this, "lbladd"};
  forms::ComboBox cmbadd{this, "cmbadd"};
  forms::CommandButton cmdadd{this, "cmdadd"};
  forms::Label lblremove{this, "lblremove"};
  forms::ComboBox cmbremove{this, "cmbremove"};
  forms::CommandButton cmdremove{this, "cmdremove"};
  forms::CommandButton cmdfirst{this, "cmdfirst"};
  forms::CommandButton cmdprev{this, "cmdprev"};
  forms::CommandButton cmdnext{this, "cmdnext"};
  forms::CommandButton cmdlast{this, "cmdlast"};
  forms::CommandButton cmdnew{this, "cmdnew"};
  forms::CommandButton cmddel{this, "cmddel"};
  forms::CommandButton cmdback{this, "cmdback"};

  record_editor::Frame<core::StableRecord> frame{
      *this, *this,
      {lststables, txtrecnum, txtname, cmdfirst, cmdprev, cmdnext, cmdlast, cmdnew, cmddel, cmdback},
      {core::stb_stem, &core::StableRecord::name, 25, nullptr}};

  // The promotion of every new stable: the first of "promos.dat".
  int16_t first_fed_id = 0;

  void cmdadd_Click();
  void cmdremove_Click();

 private:
  void show_fields(const core::StableRecord& rec) override;
  void show_empty() override;
  void take_fields(core::StableRecord& rec) override;
  bool check_record() override;
  core::StableRecord new_record() override;
  void load_lookups() override { fill_fed_list(); }

  void cmbfed_Click();
  void fill_fed_list();
  void fill_add_list();
  void show_members();
  bool leader_is_member();
};

namespace stable_editor {

// The id of the first worker whose trimmed name is the trimmed name, 0 when none.
int16_t find_wres_id(const std::string& name);
// The id of the first promotion whose trimmed name is the trimmed name, 0 when none.
int16_t find_fed_id(const std::string& name);
// The trimmed name of the first promotion with that id, "" when none has it.
std::string find_fed_name(int16_t id);

}  // namespace stable_editor
