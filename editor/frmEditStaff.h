// The staff editor: the staff members of "staff.dat" one at a time, with a
// list narrowed by employer and by role, and the picture dialog over the
// member shown. An owner's wage field holds the owner's preference, which the
// owner editor sets: the wage bar is hidden for an owner.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/globals.h"
#include "editor/record_editor_frame.h"
#include "forms/forms.h"

class frmEditStaff : public forms::Form, record_editor::RecordEditor<core::StaffRecord> {
 public:
  frmEditStaff();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lblfilter{this, "lblfilter"};
  forms::ComboBox cmbfedmask{this, "cmbfedmask"};
  forms::ComboBox cmbposmask{this, "cmbposmask"};
  forms::ListBox lststaff{this, "lststaff"};
  forms::Label lblrecnum{this, "lblrecnum"};
  forms::Label lbluid{this, "lbluid"};

  forms::Label lblpersonal{this, "lblpersonal"};
  forms::Label lblname{this, "lblname"};
  forms::TextBox txtname{this, "txtname"};
  forms::Label lblgender{this, "lblgender"};
  forms::ComboBox cmbgender{this, "cmbgender"};
  forms::Label lblpiccap{this, "lblpiccap"};
  forms::Label txtpic{this, "txtpic"};
  forms::CommandButton cmdpic{this, "cmdpic"};
  forms::Label lblmonth{this, "lblmonth"};
  forms::ComboBox cmbmonth{this, "cmbmonth"};
  forms::Label lblagecap{this, "lblagecap"};
  forms::HScrollBar hsage{this, "hsage"};
  forms::Label txtage{this, "txtage"};

  forms::Label lblpro{this, "lblpro"};
  forms::Label lblemployer{this, "lblemployer"};
  forms::ComboBox cmbemployer{this, "cmbemployer"};
  forms::Label lbltype{this, "lbltype"};
  forms::ComboBox cmbtype{this, "cmbtype"};
  forms::Label lblposition{this, "lblposition"};
  forms::ComboBox cmbposition{this, "cmbposition"};
  forms::Label lblwagecap{this, "lblwagecap"};
  forms::HScrollBar hswage{this, "hswage"};
  forms::Label txtwage{this, "txtwage"};
  forms::Label lbltalentcap{this, "lbltalentcap"};
  forms::HScrollBar hstalent{this, "hstalent"};
  forms::Label txttalent{this, "txttalent"};

  forms::Label lblmisc{this, "lblmisc"};
  forms::Label lblbackstagecap{this, "lblbackstagecap"};
  forms::HScrollBar hsbackstage{this, "hsbackstage"};
  forms::Label txtbackstage{this, "txtbackstage"};
  forms::CheckBox chkunsackable{this, "chkunsackable"};
  forms::CheckBox chkbooker{this, "chkbooker"};

  forms::CommandButton cmdfirst{this, "cmdfirst"};
  forms::CommandButton cmdprev{this, "cmdprev"};
  forms::CommandButton cmdnext{this, "cmdnext"};
  forms::CommandButton cmdlast{this, "cmdlast"};
  forms::CommandButton cmdnew{this, "cmdnew"};
  forms::CommandButton cmdel{this, "cmdel"};
  forms::CommandButton cmdback{this, "cmdback"};

  record_editor::Frame<core::StaffRecord> frame{
      *this, *this,
      {lststaff, lblrecnum, txtname, cmdfirst, cmdprev, cmdnext, cmdlast, cmdnew, cmdel, cmdback},
      {core::staff_stem, &core::StaffRecord::name, 25,
       "Sorry, there must be at least one staff member on the file."}};

  void fill_fed_mask();
  void fill_position_mask();
  void fill_staff_list();
  void fill_employer_list();

 private:
  void show_fields(const core::StaffRecord& rec) override;
  void show_empty() override;
  void take_fields(core::StaffRecord& rec) override;
  bool check_record() override;
  core::StaffRecord new_record() override;
  void load_lookups() override;
  void list_filled() override { fill_staff_list(); }

  void lststaff_Click();
  void cmdnew_Click();
  void hsage_Change();
  void hswage_Change();
  void hstalent_Change();
  void hsbackstage_Change();

  int16_t new_id_ = 0;
};

namespace staff_editor {

// The highest staff id New gives.
inline constexpr int32_t highest_id = 10000;

// The first id from 1 that no record carries; above highest_id when all are.
int32_t free_staff_id(const std::set<int32_t>& used);

// What a staff member brings to the check: the record's place in the file,
// its trimmed name, employer and role.
struct Entry {
  std::string name;
  int16_t employer = 0;
  int16_t role = 0;
};

// The verdict on the record at `pos` (from 1) with these typed values against
// every record of the file: 0 valid, else the code of the message that
// check_message gives. The later test and the later record win.
int check_verdict(const std::vector<Entry>& records, int32_t pos, const std::string& name, int16_t employer,
                  int16_t role);
std::string check_message(int verdict);

// The texts and codes of the form's pick lists.
std::string role_code_to_text(int16_t code);
int16_t role_text_to_code(const std::string& text);
std::string contract_code_to_text(const std::string& code);
std::string contract_text_to_code(const std::string& text);

}  // namespace staff_editor
