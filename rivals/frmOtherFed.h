// The rival promotions office: every other promotion by a chosen view, and
// the one selected with its size, base, production, risk, image, owner,
// monthly trend, top five workers and sponsors.
//
// "promos.dat" stays open under promo_file from the load to Back; the
// selected promotion is record promo_pos, held in promo_rec. The office's
// dialogs take the rival from there and hand it back there.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/records.h"
#include "forms/forms.h"
#include "rivals/rival_deals.h"

class frmOtherFed : public forms::Form {
 public:
  frmOtherFed();
  void Form_Load() override;

  // Refills the list by the chosen view and shows its first promotion.
  void fill_roster();

  // The eight views, in the drop-down's order.
  static constexpr int view_count = 8;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblcompetition{this, "lblcompetition"};
  forms::Label lblview{this, "lblview"};
  forms::ComboBox cmbview{this, "cmbview"};
  forms::ListBox lstfeds{this, "lstfeds"};

  forms::Label lblname{this, "lblname"};
  forms::Label txtname{this, "txtname"};
  forms::Image imglogo{this, "imglogo"};
  forms::Label lblsize{this, "lblsize"};
  forms::Label txtsize{this, "txtsize"};
  forms::Label lblbase{this, "lblbase"};
  forms::Label txtbase{this, "txtbase"};
  forms::Label lblproduction{this, "lblproduction"};
  forms::Label txtproduction{this, "txtproduction"};
  forms::Label lblrisk{this, "lblrisk"};
  forms::Label txtrisk{this, "txtrisk"};
  forms::Label lblimage{this, "lblimage"};
  forms::Label txtimage{this, "txtimage"};
  forms::Label lblowner{this, "lblowner"};
  forms::Label txtowner{this, "txtowner"};
  forms::Image imgpic1{this, "imgpic1"};
  forms::Label lblperformance{this, "lblperformance"};
  forms::Label txtperformance{this, "txtperformance"};
  forms::Label lbltop5{this, "lbltop5"};
  forms::Label txttop51{this, "txttop51"};
  forms::Label txttop52{this, "txttop52"};
  forms::Label txttop53{this, "txttop53"};
  forms::Label txttop54{this, "txttop54"};
  forms::Label txttop55{this, "txttop55"};
  forms::Label lblsponsor{this, "lblsponsor"};
  forms::TextBox txtsponsor{this, "txtsponsor"};

  forms::Label lblcontrols{this, "lblcontrols"};
  forms::CommandButton cmdroster{this, "cmdroster"};
  forms::CommandButton cmdppv{this, "cmdppv"};
  forms::CommandButton cmdtv{this, "cmdtv"};
  forms::CommandButton cmdstatus{this, "cmdstatus"};
  forms::CommandButton cmdshared{this, "cmdshared"};
  forms::CommandButton cmdgoal{this, "cmdgoal"};
  forms::CommandButton cmdbuyout{this, "cmdbuyout"};
  forms::CommandButton cmdgivemoney{this, "cmdgivemoney"};
  forms::CommandButton cmdback{this, "cmdback"};

  // The selected rival back in promo_rec at `pos`, "promos.dat" open again
  // under promo_file when a failed change of the slot closed it.
  void hold_rival(int32_t pos);

  // The trend marks of a promotion: five marks of two characters, the
  // change from its last month-end standing to now leftmost, "? " for a
  // month without a standing.
  static std::string monthly_performance(const core::PromotionRecord& fed);

 private:
  void cmbview_Click();
  void lstfeds_Click();
  void imgpic1_Click();
  void cmdroster_Click();
  void cmdppv_Click();
  void cmdtv_Click();
  void cmdstatus_Click();
  void cmdshared_Click();
  void cmdgoal_Click();
  void cmdbuyout_Click();
  void cmdgivemoney_Click();
  void cmdback_Click();

  bool admitted(const core::PromotionRecord& fed, int16_t player_size) const;
  void show_fed_details();
  void show_no_fed();
  std::string find_owner();
  void fill_top_five();
  void fill_sponsors(int16_t fed_id);
  void set_deal_buttons(bool enabled);

  void build_status_table();

  bool no_fed_ = true;
  std::string owner_picture_;
  // Every promotion as it stood when the office opened.
  std::vector<rival_deals::StatusEntry> status_table_;
};
