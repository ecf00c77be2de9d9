// The worker market: the workers of other promotions and the free agents, in
// a list built with the search criteria or by one of three searches that
// ignore them (a name, a promotion, the shortlist), with the profile panel of
// the one selected and the ways to approach him: contract negotiations, an
// advance offer, the shortlist, and his attributes, relationships, picture
// and written profile. The player's own workers are never listed.
//
// While a worker is shown, wres_rec holds his record; the screens opened
// from here take him from there.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "forms/forms.h"
#include "market/market_search.h"
#include "market/worker_panel.h"

class frmOtherWres : public market::WorkerPanel, public market::SearchCriteria {
 public:
  frmOtherWres();
  void Form_Load() override;

  // Rebuilds the list with the criteria and shows its first worker.
  void cmdsearch_Click();

  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblwres{this, "lblwres"};
  forms::ListBox lstwres{this, "lstwres"};
  forms::CommandButton cmdcriteria{this, "cmdcriteria"};
  forms::Label lblcontrol{this, "lblcontrol"};
  forms::CommandButton cmdcontract{this, "cmdcontract"};
  forms::CommandButton cmdoffer{this, "cmdoffer"};
  forms::CommandButton cmdshortlist{this, "cmdshortlist"};
  forms::CommandButton cmdattributes{this, "cmdattributes"};
  forms::CommandButton cmdrelations{this, "cmdrelations"};
  forms::CommandButton cmddotcom{this, "cmddotcom"};
  forms::Label lblcontrols{this, "lblcontrols"};
  forms::Label lblperson{this, "lblperson"};
  forms::TextBox txtperson{this, "txtperson"};
  forms::CommandButton cmdgo{this, "cmdgo"};
  forms::Label lblfed{this, "lblfed"};
  forms::ComboBox cmbfed{this, "cmbfed"};
  forms::CommandButton cmdgofed{this, "cmdgofed"};
  forms::CommandButton cmdshowlist{this, "cmdshowlist"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void lstwres_Click();
  void cmdcriteria_Click();
  void cmdgo_Click();
  void cmdgofed_Click();
  void cmdshowlist_Click();
  void cmdback_Click();
  void cmdcontract_Click();
  void cmdoffer_Click();
  void cmdshortlist_Click();
  void cmdattributes_Click();
  void cmdrelations_Click();
  void imgpic_Click();
  void cmddotcom_Click();

  void show_wres_profile();
  void fill_fed_list();
  int16_t selected_fed_id();
  // Lists the names the scan admits, first name selected; the list is left
  // alone when nobody is admitted and `keep_when_empty` holds.
  bool list_workers(const std::function<bool()>& admits, bool keep_when_empty);
  bool hate_objection(int16_t other, const std::string& name);
  bool dislike_objection(int16_t other, const std::string& name);
  bool objection(int16_t other, const std::string& words);
};
