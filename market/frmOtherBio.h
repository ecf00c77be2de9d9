// The roster of a rival promotion: every worker who works for it, in a
// sorted list, with the market's profile panel of the one selected and his
// card position, gimmick and disposition in that promotion. The player can
// shortlist him, look at his attributes, relationships and picture, and keep
// notes.
//
// The rival promotions office opens it with the viewed promotion in promo_rec
// (promo_pos its record) and "promos.dat" open under promo_file, and keeps
// both while this screen is open; the screen reads employers' initials
// through that open file and leaves promo_rec, promo_pos and the file as it
// found them. While a worker is shown, wres_rec holds his record.
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"
#include "forms/forms.h"
#include "market/worker_panel.h"

class frmOtherBio : public market::WorkerPanel {
 public:
  frmOtherBio();
  void Form_Load() override;

  // The office's "View Roster": reads record `promo_record` of the
  // "promos.dat" the office holds open (promo_file) into promo_rec, with
  // promo_pos at it, and opens the roster of that promotion, which hides the
  // office until Back. Nothing opens when the record cannot be read.
  static void view_roster(int32_t promo_record);

  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblwres{this, "lblwres"};
  forms::ListBox lstwres{this, "lstwres"};
  forms::Label lblposition{this, "lblposition"};
  forms::Label txtposition{this, "txtposition"};
  forms::Label lblgimmick{this, "lblgimmick"};
  forms::Label txtgimmick{this, "txtgimmick"};
  forms::Label lbldispo{this, "lbldispo"};
  forms::Label lblcontrol{this, "lblcontrol"};
  forms::CommandButton cmdshortlist{this, "cmdshortlist"};
  forms::CommandButton cmdattributes{this, "cmdattributes"};
  forms::CommandButton cmdrelations{this, "cmdrelations"};
  forms::CommandButton cmdnotepad{this, "cmdnotepad"};
  forms::CommandButton cmdback{this, "cmdback"};

 protected:
  std::string contract_text(const core::WrestlerRecord& w) override;
  std::string status_text(const core::WrestlerRecord& w) override;
  std::string condition_text(const core::WrestlerRecord& w) override;

 private:
  void lstwres_Click();
  void cmdback_Click();
  void cmdshortlist_Click();
  void cmdattributes_Click();
  void cmdrelations_Click();
  void imgpic_Click();
  void cmdnotepad_Click();

  void fill_rival_roster();
  void show_wres_profile();
  void show_slot_gimmick();
  std::string employer_list_text_open();
  std::string employer_initials_open(int16_t id);

  // The office, hidden while this screen is open (nullptr when it was not shown).
  forms::Form* office_ = nullptr;
};

namespace market {

// A card position as a rival's roster names it: "Main Eventer" ...
// "Jobber", "Non-wrestler", "Manager"; "Unknown" for any other number.
std::string position_title(int16_t position);

}  // namespace market
