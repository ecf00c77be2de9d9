// The television office: the week's schedule of the player's own shows with
// their announce teams and last ratings, the next show to air, and the
// details of the show clicked, with the buttons that work on it.
//
// "tv.dat" stays open from the load to Back. A show click leaves the show in
// tv_rec at tv_pos and its name in lblshowname; the show dialogs work on it
// through the open file and call set_up_screen after a change, which redraws
// the schedule and ends the selection.
#pragma once

#include <cstdint>
#include <string>

#include "forms/forms.h"

class frmTelevision : public forms::Form {
 public:
  frmTelevision();
  void Form_Load() override;

  // Redraws the whole office from the files; no show is selected after it.
  void set_up_screen();
  // Finds the show named in lblshowname among the player's shows of the
  // open "tv.dat": true with it in tv_rec at tv_pos, false (tv_pos 0) when
  // no record of the player's bears that name.
  bool find_selected_show();
  // "Early Evening", "Prime Time", "Late Evening" or "Graveyard" for the
  // slot letters E, P, L and G; empty for any other text.
  static std::string slot_name(const std::string& slot);

  // The player's shows counted by the last redraw.
  int16_t number_of_shows = 0;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblnext{this, "lblnext"};
  forms::Label txtnext{this, "txtnext"};

  forms::Label lblday{this, "lblday"};
  forms::Label lblshow{this, "lblshow"};
  forms::Label lblannouncer{this, "lblannouncer"};
  forms::Label lblprev{this, "lblprev"};
  forms::Label lblmon{this, "lblmon"};
  forms::Label lbltue{this, "lbltue"};
  forms::Label lblwed{this, "lblwed"};
  forms::Label lblthu{this, "lblthu"};
  forms::Label lblfri{this, "lblfri"};
  forms::Label lblsat{this, "lblsat"};
  forms::Label lblsun{this, "lblsun"};
  forms::ControlArray<forms::CommandButton> cmdshow{this, "cmdshow", 7};
  forms::ControlArray<forms::Label> txtannouncer{this, "txtannouncer", 7};
  forms::ControlArray<forms::Label> txtcolour{this, "txtcolour", 7};
  forms::ControlArray<forms::Label> txtprev{this, "txtprev", 7};
  forms::Label lbldivider{this, "lbldivider"};
  forms::Label lbldividor{this, "lbldividor"};

  forms::Label lbldetails{this, "lbldetails"};
  forms::Label lblshowname{this, "lblshowname"};
  forms::Label lblhighest{this, "lblhighest"};
  forms::Label txthighest{this, "txthighest"};
  forms::Label lbllowest{this, "lbllowest"};
  forms::Label txtlowest{this, "txtlowest"};
  forms::Label lbllast{this, "lbllast"};
  forms::Label txtlast{this, "txtlast"};
  forms::Label lblnetwork{this, "lblnetwork"};
  forms::Label txtnetwork{this, "txtnetwork"};
  forms::Label lblcontract{this, "lblcontract"};
  forms::Label txtcontract{this, "txtcontract"};
  forms::Label lbltime{this, "lbltime"};
  forms::Label txttime{this, "txttime"};
  forms::CommandButton cmdmaelis{this, "cmdmaelis"};

  forms::Label lblshowcontrol{this, "lblshowcontrol"};
  forms::CommandButton cmdname{this, "cmdname"};
  forms::CommandButton cmdnegotiate{this, "cmdnegotiate"};
  forms::CommandButton cmdchangea{this, "cmdchangea"};
  forms::CommandButton cmdchangec{this, "cmdchangec"};
  forms::CommandButton cmdrivals{this, "cmdrivals"};

  forms::Label lblcontrols{this, "lblcontrols"};
  forms::CommandButton cmdranking{this, "cmdranking"};
  forms::CommandButton cmdshows{this, "cmdshows"};
  forms::CommandButton cmdnetworks{this, "cmdnetworks"};
  forms::CommandButton cmdpromo{this, "cmdpromo"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdshow_Click(int index);
  void cmdpromo_Click();
  void cmdmaelis_Click();
  void cmdchangea_Click();
  void cmdchangec_Click();
  void cmdname_Click();
  void cmdnetworks_Click();
  void cmdshows_Click();
  void cmdranking_Click();
  void cmdrivals_Click();
  void cmdnegotiate_Click();
  void cmdback_Click();

  void show_selection(bool shown);
  void fill_next_show();
  void fill_promo_button();
  void warn_of_weekly_event();

  static int day_number(const std::string& day);
  static bool find_staff_member(int16_t id);
  static bool find_worker(int16_t id);
  static std::string staff_name(int16_t id);
  static std::string colour_name(int16_t id, int16_t is_wrestler);
  static std::string tv_net_name(int16_t id);
  static int16_t expected_talent(int16_t size);
  static int16_t staff_talent(int16_t id);
  static int16_t colour_talent(int16_t id, int16_t is_wrestler);
  static void maelis_says(const char* title, const char* text, forms::Icon icon);
};
