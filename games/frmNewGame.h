// The new-game screen: the promotion to run, with what it starts with, the
// player's name, the difficulty and whether the roster goes on its ideal card
// positions. Begin hands the choices to the save-slot screen.
#pragma once

#include <cstdint>
#include <string>

#include "forms/forms.h"

// Each control is a public member built with this form and its name. The constructor wires the
// private handlers to clicks, and each show_fed_ routine fills one list and returns a count.
class frmNewGame : public forms::Form {
 public:
  frmNewGame();
  // Sets the difficulty to Medium, fills the promotion combo, shows the first promotion's details,
  // then hides the game menu when it is loaded.
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Image imglogo{this, "imglogo"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblpromo{this, "lblpromo"};
  forms::ComboBox cmbPromo{this, "cmbPromo"};
  forms::Label lblname{this, "lblname"};
  forms::TextBox txtname{this, "txtname"};
  forms::Label lbldiff{this, "lbldiff"};
  forms::ComboBox cmbdifficulty{this, "cmbdifficulty"};
  forms::CheckBox chkAutoPos{this, "chkAutoPos"};
  forms::Label lbldetails{this, "lbldetails"};
  forms::Label lblsize{this, "lblsize"};
  // The txt labels only display values; txtname is the one control the player types into.
  forms::Label txtsize{this, "txtsize"};
  forms::Label lblmoney{this, "lblmoney"};
  forms::Label txtmoney{this, "txtmoney"};
  forms::Label lblimage{this, "lblimage"};
  forms::Label txtimage{this, "txtimage"};
  forms::Label lblowner{this, "lblowner"};
  forms::Label txtowner{this, "txtowner"};
  forms::Label lblnumwres{this, "lblnumwres"};
  forms::Label txtnumwres{this, "txtnumwres"};
  forms::ListBox lstwres{this, "lstwres"};
  forms::Label lblnumstaff{this, "lblnumstaff"};
  forms::Label txtnumstaff{this, "txtnumstaff"};
  forms::ListBox lststaff{this, "lststaff"};
  forms::Label lblnumtv{this, "lblnumtv"};
  forms::Label txtnumtv{this, "txtnumtv"};
  forms::ListBox lsttv{this, "lsttv"};
  forms::Label lblbelts{this, "lblbelts"};
  forms::Label txtbelts{this, "txtbelts"};
  forms::ListBox lstbelts{this, "lstbelts"};
  forms::CommandButton cmdbegin{this, "cmdbegin"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  // Re-reads the promotion file and copies the promotion whose trimmed name matches into
  // promo_rec. With an empty combo it sets the values to "-" instead.
  void cmbPromo_Click();
  void cmdbegin_Click();
  void cmdback_Click();

  void fill_fed_combo();
  int16_t show_fed_roster(int16_t id);
  // The owner goes to txtowner and is not counted. Roles outside announcer to trainer are counted
  // but not listed, so the count can exceed the rows.
  int16_t show_fed_staff(int16_t id);
  int16_t show_fed_tv(int16_t id);
  int16_t show_fed_belts(int16_t id);
  // Returns 0 for a blank or unknown name, and Begin takes 0 as no promotion chosen.
  int16_t fed_name_to_id(const std::string& name);
  // The constructor passes true, so before any promotion is shown the layout leaves room for a
  // logo.
  void lay_out_details(bool with_logo);
};
