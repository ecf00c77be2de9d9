// The roster: the player's own workers in a list narrowed by the roster
// criteria, with the profile panel of the one selected. The panel's split,
// manager and finishers are edited in place and stored when the player moves
// to another worker, opens a screen that works on him, or leaves.
//
// "wrestler.dat" stays open from the load to Back, with the worker shown in
// wres_rec at wres_pos; the screens opened from here work on that worker.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "forms/forms.h"

class frmRoster : public forms::Form {
 public:
  frmRoster();
  void Form_Load() override;

  // The roster criteria, set to their defaults by every load and changed by
  // the criteria dialog; read only by fill_roster.
  int16_t min_brawl = 0;
  int16_t min_tech = 0;
  int16_t min_speed = 0;
  int16_t min_charisma = 0;
  int16_t min_over = 0;
  int16_t max_over = 100;
  int16_t min_age = 16;
  int16_t max_age = 75;
  int16_t under_con = 0;     // 0 all, 1 written only, 2 open only, 3 unsackable only
  int16_t req_position = 0;  // see correct_position
  std::string req_split = "All";
  int16_t req_sex = 0;  // 0 both, 1 men, 2 women

  // Rebuilds the list from the criteria and shows the first listed worker.
  void fill_roster();
  // Redraws the panel from the stored record of the worker at wres_pos.
  void showcurrentrecord();
  // Stores the panel's split, manager and finishers into the worker shown,
  // as a change of the save slot (or part of the one running).
  bool savecurrentrecord();
  // The managers of the player's promotion and "None", showing "None".
  void create_manager_list();

  forms::Image imgback{this, "imgback"};
  forms::ListBox lstroster{this, "lstroster"};
  forms::Label lblname{this, "lblname"};
  forms::Label lbldetails{this, "lbldetails"};
  forms::Image imgpic{this, "imgpic"};
  forms::CommandButton cmdnamechange{this, "cmdnamechange"};

  forms::Label lblcontract{this, "lblcontract"};
  forms::Label txtcontract{this, "txtcontract"};
  forms::Label lblposition{this, "lblposition"};
  forms::Label txtposition{this, "txtposition"};
  forms::Label lblstatus{this, "lblstatus"};
  forms::Label txtstatus{this, "txtstatus"};
  forms::Label lblalso{this, "lblalso"};
  forms::Label txtalso{this, "txtalso"};
  forms::Label lblgimmick{this, "lblgimmick"};
  forms::Label txtgimmick{this, "txtgimmick"};
  forms::CommandButton cmdgimmickchange{this, "cmdgimmickchange"};
  forms::CommandButton cmdcontract{this, "cmdcontract"};

  forms::Label lblbrawl{this, "lblbrawl"};
  forms::Label txtbrawl{this, "txtbrawl"};
  forms::Label lbltech{this, "lbltech"};
  forms::Label txttech{this, "txttech"};
  forms::Label lblspeed{this, "lblspeed"};
  forms::Label txtspeed{this, "txtspeed"};
  forms::Label lblover{this, "lblover"};
  forms::Label txtover{this, "txtover"};
  forms::Label lblcharisma{this, "lblcharisma"};
  forms::Label txtcharisma{this, "txtcharisma"};
  forms::Label lbldispo{this, "lbldispo"};
  forms::Label txtdispo{this, "txtdispo"};
  forms::Label lblmorale{this, "lblmorale"};
  forms::Label txtmorale{this, "txtmorale"};
  forms::Label lblcondition{this, "lblcondition"};
  forms::Label txtcondition{this, "txtcondition"};
  forms::Label lblspeaks{this, "lblspeaks"};
  forms::Label txtspeaks{this, "txtspeaks"};
  forms::Label lblcreative{this, "lblcreative"};

  forms::Label lblmanager{this, "lblmanager"};
  forms::ComboBox cmbmanager{this, "cmbmanager"};
  forms::CommandButton cmdclients{this, "cmdclients"};
  forms::Label lblstable{this, "lblstable"};
  forms::ComboBox cmbstable{this, "cmbstable"};
  forms::Label lblteam{this, "lblteam"};
  forms::ComboBox cmbteam{this, "cmbteam"};
  forms::Label lblsplit{this, "lblsplit"};
  forms::ComboBox cmbsplit{this, "cmbsplit"};
  forms::Label lblfinisher{this, "lblfinisher"};
  forms::TextBox txtfin1{this, "txtfin1"};
  forms::ComboBox cmbfin1{this, "cmbfin1"};
  forms::Label lblfinisher2{this, "lblfinisher2"};
  forms::TextBox txtfin2{this, "txtfin2"};
  forms::ComboBox cmbfin2{this, "cmbfin2"};

  forms::Label lblcontrol{this, "lblcontrol"};
  forms::CommandButton cmdup{this, "cmdup"};
  forms::CommandButton cmddown{this, "cmddown"};
  forms::CommandButton cmdturn{this, "cmdturn"};
  forms::CommandButton cmdsuspend{this, "cmdsuspend"};
  forms::CommandButton cmdstate{this, "cmdstate"};
  forms::CommandButton cmddevelopment{this, "cmddevelopment"};
  forms::CommandButton cmdattributes{this, "cmdattributes"};
  forms::CommandButton cmdrelations{this, "cmdrelations"};
  forms::CommandButton cmdpicture{this, "cmdpicture"};

  forms::CommandButton cmdcriteria{this, "cmdcriteria"};
  forms::CommandButton cmdnotepad{this, "cmdnotepad"};
  forms::CommandButton cmdback{this, "cmdback"};

  // The picture of the worker in wres_rec in imgpic with the narrow layout of
  // the name lines, or no picture with the wide one (the picture picker shows
  // its choice through it).
  void show_worker_picture();

 private:
  // The actions that change the worker shown, each run as one change of the
  // save slot: false when a write failed.
  // The shown worker changed by `change` as one change of the save slot: a
  // dropped change puts him back, and the roster's file is open again.
  bool change_shown_worker(const std::function<bool()>& change);
  bool promote();
  bool demote(bool deserved);
  bool lift_suspension();
  bool send_down();
  void lstroster_Click();
  void imgpic_Click();
  void cmdback_Click();
  void cmdcriteria_Click();
  void cmdattributes_Click();
  void cmdrelations_Click();
  void cmdpicture_Click();
  void cmdnotepad_Click();
  void cmdcontract_Click();
  void cmdgimmickchange_Click();
  void cmdnamechange_Click();
  void cmdup_Click();
  void cmddown_Click();
  void cmdturn_Click();
  void cmdsuspend_Click();
  void cmdstate_Click();
  void cmddevelopment_Click();
  void cmdclients_Click();

  int16_t natural_position();
  bool above_natural_position();
  bool push_above_natural();
  void recall_from_development();
  void send_to_development();
  // Every employer slot of the worker shown that holds the player's
  // promotion: its position moved by `by`, or set to `to`.
  void move_player_slots(int16_t by);
  void set_player_slots(int16_t to);

  bool correct_sex(int16_t gender) const;
  bool correct_split(const std::string& split) const;
  bool correct_position(int16_t p) const;
  void validate_split();
  void find_selected_wrestler();
  std::string roster_position_text(int16_t position);
  void fill_team_list();
  void fill_stable_list();
  std::string current_manager_name();
  std::string roster_wres_name(int16_t id);
  void show_gimmick();
  std::string selected_manager_id();
  void draw_empty_panel();
  void set_name_layout(bool narrow);
};
