// The title belt editor: the titles of "belt.dat" one at a time, with their
// owner (by initials), holders picked from the workers who may hold them,
// restrictions, suspension and image. The history of reigns is kept as read.
#pragma once

#include <cstdint>
#include <string>

#include "core/globals.h"
#include "editor/record_editor_frame.h"
#include "forms/forms.h"

class frmEditBelt : public forms::Form, record_editor::RecordEditor<core::BeltRecord> {
 public:
  frmEditBelt();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::ListBox lstbelts{this, "lstbelts"};
  forms::Label lblrecnum{this, "lblrecnum"};
  forms::Label lblname{this, "lblname"};
  forms::TextBox txtname{this, "txtname"};
  forms::Label lblowner{this, "lblowner"};
  forms::ComboBox cmbowner{this, "cmbowner"};
  forms::CheckBox chksingle{this, "chksingle"};
  forms::Label lblholder1{this, "lblholder1"};
  forms::ListBox lstholder1{this, "lstholder1"};
  forms::Label lblholder2{this, "lblholder2"};
  forms::ListBox lstholder2{this, "lstholder2"};
  forms::CheckBox chklight{this, "chklight"};
  forms::CheckBox chkwoman{this, "chkwoman"};
  forms::CheckBox chksuspended{this, "chksuspended"};
  forms::Label lblimage{this, "lblimage"};
  forms::HScrollBar hsimage{this, "hsimage"};
  forms::Label txtimage{this, "txtimage"};
  forms::CommandButton cmdfirst{this, "cmdfirst"};
  forms::CommandButton cmdprev{this, "cmdprev"};
  forms::CommandButton cmdnext{this, "cmdnext"};
  forms::CommandButton cmdlast{this, "cmdlast"};
  forms::CommandButton cmdnew{this, "cmdnew"};
  forms::CommandButton cmdel{this, "cmdel"};
  forms::CommandButton cmdback{this, "cmdback"};

  record_editor::Frame<core::BeltRecord> frame{
      *this, *this,
      {lstbelts, lblrecnum, txtname, cmdfirst, cmdprev, cmdnext, cmdlast, cmdnew, cmdel, cmdback},
      {core::belt_stem, &core::BeltRecord::name, 30, nullptr}};

  // The owner given to a title without one: the first promotion of the file.
  int16_t default_fed_id = 0;

  // Promotions by initials and workers by name, as the lists show them.
  int16_t fed_to_num(const std::string& initials);
  std::string fed_to_name(int16_t id);
  int16_t wres_numb(const std::string& name);
  std::string wres_namer(int16_t id);

 private:
  void show_fields(const core::BeltRecord& rec) override;
  void show_empty() override;
  void take_fields(core::BeltRecord& rec) override;
  bool check_record() override;
  core::BeltRecord new_record() override;
  void load_lookups() override { fill_owner_list(); }

  void chksingle_Click();
  void hsimage_Change();
  void fill_owner_list();
  void fill_holder_lists();
  void select_holders();
};

namespace belt_editor {

// The worker may hold a title of the promotion under those restrictions: he
// works for it (on no development deal there), is an adult, a woman for a
// women's title and a lightweight for a lightweight title.
bool eligible(const core::WrestlerRecord& w, int16_t owner, bool womens, bool lightweight);

}  // namespace belt_editor
