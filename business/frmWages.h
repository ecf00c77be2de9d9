// The wage bill: every worker of the player's promotion (those sitting out
// their contract at home aside) with his wage and what it is paid for, every
// staff member but the owner with his wage, and the monthly total. It only
// reads.
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"
#include "forms/forms.h"

class frmWages : public forms::Form {
 public:
  frmWages();
  void Form_Load() override;

  // A worker's entry, with his card position for the player's promotion.
  static std::string worker_entry(const core::WrestlerRecord& worker, int16_t position);
  // A staff member's entry.
  static std::string staff_entry(const core::StaffRecord& member);
  // The total of wages in thousands of dollars, in dollars.
  static std::string total_text(int64_t thousands);

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblwres{this, "lblwres"};
  forms::ListBox lstwages{this, "lstwages"};
  forms::Label lblstaff{this, "lblstaff"};
  forms::ListBox lststaff{this, "lststaff"};
  forms::Label lbltotal{this, "lbltotal"};
  forms::Label txttotal{this, "txttotal"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdback_Click();
  void fill_wages();
};
