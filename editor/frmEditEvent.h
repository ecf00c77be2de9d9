// The event editor: the events of "event.dat" one at a time, each held by a
// promotion once a year in one month or every week on one day. A promotion
// holds at most one event a month, and one with a weekly event holds no
// other.
#pragma once

#include <cstdint>
#include <string>

#include "core/globals.h"
#include "editor/record_editor_frame.h"
#include "forms/forms.h"

class frmEditEvent : public forms::Form, record_editor::RecordEditor<core::EventRecord> {
 public:
  frmEditEvent();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::ListBox lstevent{this, "lstevent"};
  forms::Label lblrecnum{this, "lblrecnum"};
  forms::Label lblname{this, "lblname"};
  forms::TextBox txtname{this, "txtname"};
  forms::Label lblfed{this, "lblfed"};
  forms::ComboBox cmbfed{this, "cmbfed"};
  forms::Label lblmonth{this, "lblmonth"};
  forms::ComboBox cmbmonth{this, "cmbmonth"};
  forms::Label lblday{this, "lblday"};
  forms::ComboBox cmbday{this, "cmbday"};
  forms::Label lbltype{this, "lbltype"};
  forms::ComboBox cmbtype{this, "cmbtype"};
  forms::CommandButton cmdfirst{this, "cmdfirst"};
  forms::CommandButton cmdprev{this, "cmdprev"};
  forms::CommandButton cmdnext{this, "cmdnext"};
  forms::CommandButton cmdlast{this, "cmdlast"};
  forms::CommandButton cmdnew{this, "cmdnew"};
  forms::CommandButton cmdel{this, "cmdel"};
  forms::CommandButton cmdback{this, "cmdback"};

  record_editor::Frame<core::EventRecord> frame{
      *this, *this,
      {lstevent, lblrecnum, txtname, cmdfirst, cmdprev, cmdnext, cmdlast, cmdnew, cmdel, cmdback},
      {core::event_stem, &core::EventRecord::name, 32, nullptr}};

  // The promotion of every new event: the first of "promos.dat", 0 when none.
  int16_t default_fed_id = 0;

 private:
  void show_fields(const core::EventRecord& rec) override;
  void show_empty() override;
  void take_fields(core::EventRecord& rec) override;
  bool check_record() override;
  core::EventRecord new_record() override;
  void load_lookups() override { fill_fed_list(); }

  void cmbmonth_Click();
  void fill_fed_list();
  void show_day(bool weekly);
};

namespace event_editor {

// The trimmed name of the first promotion with that id, "" when none.
std::string fed_id_to_name(int16_t id);
// The id of the first promotion whose trimmed name is the trimmed text, 0 when none.
int16_t fed_name_to_id(const std::string& name);
// "January" to "December" give 1 to 12; any other text 13 (weekly).
int16_t month_to_num(const std::string& text);
// "Pay-Per-View" 1, "Large" 2, "Medium" 3, "Small" 4; any other text 0.
int16_t type_to_num(const std::string& text);
// 1 to 4 give the type names; any other value "".
std::string type_to_name(int16_t type);

}  // namespace event_editor
