// The events calendar of the player's promotion: twelve monthly rows, or one
// weekly row, each with its date, name and size and the buttons to alter it,
// move its date or remove it; the switch between the two models, the
// assistant's advice on sizes, the writers' name ideas, and the commentary
// team that announces the promotion's events. Opened from the main screen,
// to which Back returns after storing the commentary team.
#pragma once

#include <cstdint>
#include <string>

#include "forms/forms.h"

class frmEvent : public forms::Form {
 public:
  frmEvent();
  void Form_Load() override;

  // Rebuilds the rows, the title and the model button from "event.dat".
  void update_screen();
  // The date label of row i (lbljanuary to lbldec).
  forms::Label& month_label(int row);

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblmonth{this, "lblmonth"};
  forms::Label lbleventname{this, "lbleventname"};
  forms::Label lbleventsize{this, "lbleventsize"};
  forms::Label lbljanuary{this, "lbljanuary"};
  forms::Label lblfeb{this, "lblfeb"};
  forms::Label lblmarch{this, "lblmarch"};
  forms::Label lblapril{this, "lblapril"};
  forms::Label lblmay{this, "lblmay"};
  forms::Label lbljune{this, "lbljune"};
  forms::Label lbljuly{this, "lbljuly"};
  forms::Label lblaug{this, "lblaug"};
  forms::Label lblsep{this, "lblsep"};
  forms::Label lbloct{this, "lbloct"};
  forms::Label lblnov{this, "lblnov"};
  forms::Label lbldec{this, "lbldec"};
  forms::ControlArray<forms::Label> event_name{this, "event_name", 12};
  forms::ControlArray<forms::Label> event_size{this, "event_size", 12};
  forms::ControlArray<forms::CommandButton> cmdalter{this, "cmdalter", 12};
  forms::ControlArray<forms::CommandButton> cmddate{this, "cmddate", 12};
  forms::ControlArray<forms::CommandButton> cmdrev{this, "cmdrev", 12};
  forms::Label lblcontrols{this, "lblcontrols"};
  forms::Label lblwarning{this, "lblwarning"};
  forms::CommandButton cmdchange{this, "cmdchange"};
  forms::CommandButton cmdmaelis{this, "cmdmaelis"};
  forms::CommandButton cmdwriters{this, "cmdwriters"};
  forms::Label lblannouncer{this, "lblannouncer"};
  forms::ComboBox cmbannouncer{this, "cmbannouncer"};
  forms::Label lblcolour{this, "lblcolour"};
  forms::ComboBox cmbcolour{this, "cmbcolour"};
  forms::CheckBox chkcolour{this, "chkcolour"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdalter_Click(int index);
  void cmddate_Click(int index);
  void cmdrev_Click(int index);
  void cmdchange_Click();
  void cmdmaelis_Click();
  void cmdwriters_Click();
  void chkcolour_Click();
  void cmdback_Click();

  void fill_announcer_list();
  void fill_colour_list();
  // Shows `id` in the box when it is listed. Someone the box does not list
  // who still works for the player (staff of another role, a worker who
  // does not announce), named `name`, joins it and is shown, so that Back
  // keeps him; with no name (he has left) the box shows "None".
  static void show_listed(forms::ComboBox& box, int16_t id, const std::string& name);
  // The trimmed name of the player's staff member or worker of that id, ""
  // when the player employs nobody with it.
  static std::string player_staff_name(int16_t id);
  static std::string player_wres_name(int16_t id);
  // The id of the name the box shows (0 for "None" or nothing).
  static int16_t listed_id(const forms::ComboBox& box);
  // The twelve rows laid out for the monthly model, empty.
  void show_monthly_rows();
  // Only the first row, for the weekly model, with its date label empty.
  void show_weekly_row();
  // The player's events are all dropped from "event.dat" (other records kept
  // in their order) as one change of the save slot; true when the slot has
  // it, made or standing after a later failure.
  bool drop_player_events();
  // Blanks the player's records named `name` of month `month` or weekly.
  bool remove_events(const std::string& name, int16_t month);

  bool weekly_model = false;
};
