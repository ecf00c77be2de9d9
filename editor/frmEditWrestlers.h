// The worker editor: the workers of "wrestler.dat" one at a time, with their
// personal and professional details and the stables and tag teams they are in,
// a list narrowed by contract or employer, and three dialogs over the same
// worker: his skills, his employment and his picture.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "core/globals.h"
#include "editor/record_editor_frame.h"
#include "forms/forms.h"

class frmEditWrestlers : public forms::Form, record_editor::RecordEditor<core::WrestlerRecord> {
 public:
  frmEditWrestlers();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lblfilter{this, "lblfilter"};
  forms::ComboBox cmbfedmask{this, "cmbfedmask"};
  forms::ListBox lstwrestlers{this, "lstwrestlers"};
  forms::Label lblrecnum{this, "lblrecnum"};
  forms::Label lbluid{this, "lbluid"};

  forms::Label lblpersonal{this, "lblpersonal"};
  forms::Label lblname{this, "lblname"};
  forms::TextBox txtname{this, "txtname"};
  forms::Label lblshort{this, "lblshort"};
  forms::TextBox txtshort{this, "txtshort"};
  forms::Label lblmonth{this, "lblmonth"};
  forms::ComboBox cmbmonth{this, "cmbmonth"};
  forms::Label lblagecap{this, "lblagecap"};
  forms::HScrollBar hsage{this, "hsage"};
  forms::Label lblage{this, "lblage"};
  forms::Label lblgender{this, "lblgender"};
  forms::ComboBox cmbgender{this, "cmbgender"};
  forms::Label lblnationality{this, "lblnationality"};
  forms::ComboBox cmbnationality{this, "cmbnationality"};
  forms::Label lblpiccap{this, "lblpiccap"};
  forms::Label txtpic{this, "txtpic"};
  forms::CommandButton cmdpic{this, "cmdpic"};

  forms::Label lblpro{this, "lblpro"};
  forms::Label lblweight{this, "lblweight"};
  forms::ComboBox cmbweight{this, "cmbweight"};
  forms::Label lblwagecap{this, "lblwagecap"};
  forms::HScrollBar hswage{this, "hswage"};
  forms::Label lblwage{this, "lblwage"};
  forms::Label lblspeaks{this, "lblspeaks"};
  forms::ComboBox cmbspeaks{this, "cmbspeaks"};
  forms::Label lblfin1{this, "lblfin1"};
  forms::TextBox txtfin1{this, "txtfin1"};
  forms::ComboBox cmbfin1{this, "cmbfin1"};
  forms::Label lblfin2{this, "lblfin2"};
  forms::TextBox txtfin2{this, "txtfin2"};
  forms::ComboBox cmbfin2{this, "cmbfin2"};

  forms::Label lblother{this, "lblother"};
  forms::Label lblstable{this, "lblstable"};
  forms::ComboBox cmbstable{this, "cmbstable"};
  forms::Label lbltagteam{this, "lbltagteam"};
  forms::ComboBox cmbtagteam{this, "cmbtagteam"};
  forms::CommandButton cmdattributes{this, "cmdattributes"};
  forms::CommandButton cmdemployee{this, "cmdemployee"};

  forms::CommandButton cmdfirst{this, "cmdfirst"};
  forms::CommandButton cmdprev{this, "cmdprev"};
  forms::CommandButton cmdnext{this, "cmdnext"};
  forms::CommandButton cmdlast{this, "cmdlast"};
  forms::CommandButton cmdnew{this, "cmdnew"};
  forms::CommandButton cmdel{this, "cmdel"};
  forms::CommandButton cmdback{this, "cmdback"};

  record_editor::Frame<core::WrestlerRecord> frame{
      *this, *this,
      {lstwrestlers, lblrecnum, txtname, cmdfirst, cmdprev, cmdnext, cmdlast, cmdnew, cmdel, cmdback},
      {core::wres_stem, &core::WrestlerRecord::name, 25,
       "Sorry, there must be at least one worker on the file."}};

  // The id the last New gave since the editor opened: 0 at opening, 1 after
  // the limit was reached.
  int32_t last_new_id = 0;

  void create_mask_list();
  void create_wrestler_list();

 private:
  void show_fields(const core::WrestlerRecord& rec) override;
  void show_empty() override;
  void take_fields(core::WrestlerRecord& rec) override;
  bool check_record() override;
  core::WrestlerRecord new_record() override;
  void load_lookups() override { create_mask_list(); }
  void list_filled() override { create_wrestler_list(); }

  void lstwrestlers_Click();
  void cmdnew_Click();
  void hsage_Change();
  void hswage_Change();
  void enable_dialogs(bool enabled);
};

namespace worker_editor {

// The highest worker id New gives.
inline constexpr int32_t highest_id = 30000;

// The id New gives with these ids on file: after `last_new_id` (not 0) the
// first free id above it; at the editor's first New the first free id of 1,
// 101, 201, ..., then down to just above the highest id used below it. A
// result above highest_id means the file is full.
int32_t new_wrestler_id(const std::set<int32_t>& used, int32_t last_new_id);

// The texts and codes of the editor's pick lists.
int16_t birth_month_number(const std::string& text);
std::string birth_month_text(int16_t number);
std::string weight_to_code(const std::string& text);
std::string weight_to_text(const std::string& code);
int16_t nat_number(const std::string& text);

// The wage as the editor writes it: "$0", else "$" and the thousands.
std::string wage_text(int wage);

}  // namespace worker_editor
