// The TV show editor: the weekly shows of "tv.dat" one at a time, each with
// the promotion that runs it, its day, time slot and network, its announcer
// and its colour commentator (a staff announcer, or a worker who can call a
// match). A promotion runs one show a day; a network that is not generic
// airs one show in a slot on a day. The deal, the ratings and the strikes of
// a show belong to the game's television office: the editor keeps them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/globals.h"
#include "editor/record_editor_frame.h"
#include "forms/forms.h"

class frmEditTV : public forms::Form, record_editor::RecordEditor<core::TvShowRecord> {
 public:
  frmEditTV();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::ListBox lsttv{this, "lsttv"};
  forms::Label lblrecnum{this, "lblrecnum"};
  forms::Label lblname{this, "lblname"};
  forms::TextBox txtname{this, "txtname"};
  forms::Label lblfed{this, "lblfed"};
  forms::ComboBox cmbfed{this, "cmbfed"};
  forms::Label lblday{this, "lblday"};
  forms::ComboBox cmbday{this, "cmbday"};
  forms::Label lbltime{this, "lbltime"};
  forms::ComboBox cmbtime{this, "cmbtime"};
  forms::Label lblnetwork{this, "lblnetwork"};
  forms::ComboBox cmbnetwork{this, "cmbnetwork"};
  forms::Label lblannouncer{this, "lblannouncer"};
  forms::ComboBox cmbannouncer{this, "cmbannouncer"};
  forms::CheckBox chkcolour{this, "chkcolour"};
  forms::Label lblcolour{this, "lblcolour"};
  forms::ComboBox cmbcolour{this, "cmbcolour"};
  forms::CommandButton cmdfirst{this, "cmdfirst"};
  forms::CommandButton cmdprev{this, "cmdprev"};
  forms::CommandButton cmdnext{this, "cmdnext"};
  forms::CommandButton cmdlast{this, "cmdlast"};
  forms::CommandButton cmdnew{this, "cmdnew"};
  forms::CommandButton cmdel{this, "cmdel"};
  forms::CommandButton cmdback{this, "cmdback"};

  record_editor::Frame<core::TvShowRecord> frame{
      *this, *this,
      {lsttv, lblrecnum, txtname, cmdfirst, cmdprev, cmdnext, cmdlast, cmdnew, cmdel, cmdback},
      {core::tv_stem, &core::TvShowRecord::name, 20, nullptr}};

  // The promotion of every new show: the first of "promos.dat", 0 when none.
  int16_t default_fed_id = 0;
  // The first network of "network.dat", 0 when none.
  int16_t first_net_id = 0;

  // True only for a generic network of the box with that id.
  bool net_to_generic(int16_t id);

 private:
  void show_fields(const core::TvShowRecord& rec) override;
  void list_filled() override;
  void show_empty() override;
  void take_fields(core::TvShowRecord& rec) override;
  bool check_record() override;
  core::TvShowRecord new_record() override;

  void cmbfed_Click();
  void chkcolour_Click();
  void fill_fed_list();
  void fill_network_list();
  void fill_announcer_list();
  void fill_colour_list();
  void fill_staff_colour_list();
  void fill_wrestler_colour_list();
  int16_t shown_fed_id();
  void show_promotion(int16_t id);
  std::string staff_id_to_name(int16_t id);
  std::string colour_id_to_name(int16_t id);

  std::vector<int16_t> generic_net_ids;
  // The promotion box holds a "None" entry of its own, last.
  bool fed_none_listed = false;
};
